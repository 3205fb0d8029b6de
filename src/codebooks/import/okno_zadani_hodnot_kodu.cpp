// The settings dialog of the recomputation of code values.
#include "codebooks/import/okno_zadani_hodnot_kodu.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "codebooks/prices/sluzby_cen.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/session/okna_spravy.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::ciselniky {

namespace {

// Builds a fixed dialog and runs it modally to gather which records, dates and code lists a
// recomputation should cover. ZadaniAktualizaceKodu checks the user's right, lets FormShow put
// back the defaults and then blocks in ShowModal. The confirming button leads to
// B_AktualizovatClick, which reads the fields into a local structure, checks it and only then
// stores it in Nastaveni and raises Aktualizovat. These two members carry the result back, and the
// caller's structure is written only after a confirmed run.
const QString kTitulek = QStringLiteral("Aktualizace hodnot kódů");

// A group of one code list: the edit under its hint and the example; its button appends a code picked from the
// codebook's list, and shows only while a picker stands behind it.
TVkComboEdit *skupinaVyberu(QWidget *rodic, QGridLayout *mrizka, int radek, int sloupec, const QString &titulek,
                            const char *nazev, const QString &priklad, bool (*pridej)(QLineEdit *), bool dostupny) {
  auto *g = new QGroupBox(titulek, rodic);
  auto *v = new QVBoxLayout(g);
  v->addWidget(new QLabel(QStringLiteral("Zadejte kódy nebo rozsahy kódů oddělené čárkou."), g));
  auto *e = new TVkComboEdit(g);
  e->setObjectName(QString::fromLatin1(nazev));
  // The edit is also the context object, so the connection ends with it. The lambda copies both
  // pointers, because the function's parameters are gone by the time the button is clicked. The
  // result of the picker call is not used.
  QObject::connect(e, &TVkComboEdit::ButtonClick, e, [e, pridej] { pridej(e); });
  hx::ceny::NastavTlacitko(e, dostupny);
  v->addWidget(e);
  v->addWidget(new QLabel(priklad, g));
  mrizka->addWidget(g, radek, sloupec);
  return e;
}

} // namespace

OknoZadaniHodnotKodu::OknoZadaniHodnotKodu(const QString &nazev, QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, nazev, kTitulek);
  auto *obsah = new QWidget(this);
  auto *svisle = new QVBoxLayout(obsah);
  svisle->setContentsMargins(0, 0, 0, 0);
  auto *horni = new QHBoxLayout;
  auto *typy = new QVBoxLayout;
  CB_Vykony = new QCheckBox(QStringLiteral("Aktualizovat hodnoty dokladů výkonů"), obsah);
  CB_Vykony->setObjectName(QStringLiteral("CB_Vykony"));
  CB_Leciva = new QCheckBox(QStringLiteral("Aktualizovat hodnoty dokladů léčiv"), obsah);
  CB_Leciva->setObjectName(QStringLiteral("CB_Leciva"));
  CB_Recepty = new QCheckBox(QStringLiteral("Aktualizovat recepty"), obsah);
  CB_Recepty->setObjectName(QStringLiteral("CB_Recepty"));
  for (QCheckBox *cb : {CB_Vykony, CB_Leciva, CB_Recepty})
    typy->addWidget(cb);
  horni->addLayout(typy);
  auto *obdobi = new QGroupBox(QStringLiteral("Aktualizovat hodnoty kódů v období"), obsah);
  auto *o = new QHBoxLayout(obdobi);
  E_DatumOd = new TVkDateEdit(obdobi);
  E_DatumOd->setObjectName(QStringLiteral("E_DatumOd"));
  E_DatumOd->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  E_DatumDo = new TVkDateEdit(obdobi);
  E_DatumDo->setObjectName(QStringLiteral("E_DatumDo"));
  E_DatumDo->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  o->addWidget(new QLabel(QStringLiteral("Datum od:"), obdobi));
  o->addWidget(E_DatumOd);
  o->addWidget(new QLabel(QStringLiteral("do:"), obdobi));
  o->addWidget(E_DatumDo);
  horni->addWidget(obdobi);
  svisle->addLayout(horni);

  auto *mrizka = new QGridLayout;
  // The last argument is read once, while the dialog is being built. A picker registered later
  // does not bring the button up in a dialog that already exists.
  E_Pojistovny = skupinaVyberu(obsah, mrizka, 0, 0, QStringLiteral("Výběr pojišťoven"), "E_Pojistovny",
                               QStringLiteral("Například 111,207-217,222"), &hx::ceny::PridejKodCisPoj_ComboEdit,
                               bool(hx::ceny::sluzbyCen().vyberCisPoj));
  E_Lekari = skupinaVyberu(obsah, mrizka, 0, 1, QStringLiteral("Výběr lékařů"), "E_Lekari",
                           QStringLiteral("Například 32000001,32100001-32100999,32102002"), &PridejKodCisLek_ComboEdit, true);
  E_Strediska = skupinaVyberu(obsah, mrizka, 1, 0, QStringLiteral("Výběr středisek"), "E_Strediska",
                              QStringLiteral("Například 140010,140015-140020,140030"), &PridejKodCisVar_ComboEdit, true);
  E_PSymboly = skupinaVyberu(obsah, mrizka, 1, 1, QStringLiteral("Výběr pomocných symbolů"), "E_PSymboly",
                             QStringLiteral("Například 140010,140015-140020,140030"), &PridejKodCisPSym_ComboEdit, true);
  E_Odbornosti = skupinaVyberu(obsah, mrizka, 2, 0, QStringLiteral("Výběr odborností"), "E_Odbornosti",
                               QStringLiteral("Například 001,002-101,501"), &hx::ceny::PridejKodCisODB_ComboEdit,
                               bool(hx::ciselniky::sluzbyCiselniku().vyberCisODB));
  svisle->addLayout(mrizka);

  auto *vyuctovane = new QGroupBox(QStringLiteral("Aktualizace již vyúčtovaných dokladů"), obsah);
  auto *vv = new QVBoxLayout(vyuctovane);
  L_Upozorneni = new QLabel(QStringLiteral("POZOR, aktualizace již vyúčtovaných dokladů může změnit ohodnocení "
                                           "dokladů, které byly již odeslány ke zpracování do zdravotní pojišťovny."),
                            vyuctovane);
  L_Upozorneni->setObjectName(QStringLiteral("L_Upozorneni"));
  L_Upozorneni->setWordWrap(true);
  CB_VyuctovaneDoklady = new QCheckBox(QStringLiteral("Aktualizovat již vyúčtované doklady"), vyuctovane);
  CB_VyuctovaneDoklady->setObjectName(QStringLiteral("CB_VyuctovaneDoklady"));
  // Focus comes by click only, so Tab passes over this box and a space typed while moving through
  // the form cannot tick it.
  CB_VyuctovaneDoklady->setFocusPolicy(Qt::ClickFocus);
  vv->addWidget(L_Upozorneni);
  vv->addWidget(CB_VyuctovaneDoklady);
  svisle->addWidget(vyuctovane);
  // The signal toggled fires on a change made by code too, so the reset in FormShow also takes the
  // red colour off the warning when the previous run left the box ticked.
  connect(CB_VyuctovaneDoklady, &QCheckBox::toggled, this, [this](bool ano) {
    L_Upozorneni->setStyleSheet(ano ? QStringLiteral("color: red;") : QString());
  });

  // The helper hands both buttons back through its arguments, so it has to run before their text
  // is set and their clicks are connected.
  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_Aktualizovat, B_Zavrit, "B_Aktualizovat", "B_Zavrit");
  B_Aktualizovat->setText(QStringLiteral("Aktualizovat"));
  connect(B_Aktualizovat, &QPushButton::clicked, this, &OknoZadaniHodnotKodu::B_AktualizovatClick);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] {
    Aktualizovat = false;
    Zavri();
  });
  // Widens the dialog to at least 640 pixels; the zero height leaves the height at the layout's
  // own hint.
  resize(sizeHint().expandedTo(QSize(640, 0)));
}

// Returns false both without the right and after a cancelled dialog, and in either case the
// caller's structure keeps its former content.
bool OknoZadaniHodnotKodu::ZadaniAktualizaceKodu(THX_F_AKTKODY02_Nastaveni &nastaveni) {
  if (!hx::session::MaPravo(QStringLiteral("AKTKODY"), OpravneniAktualizace, FormCaption()))
    return false;
  // The flag would otherwise survive from an earlier confirmed run, and closing the window without
  // pressing either button would then count as a confirmation.
  Aktualizovat = false;
  FormShow();
  ShowModal();
  if (Aktualizovat)
    nastaveni = Nastaveni;
  return Aktualizovat;
}

// Runs before every showing, so nothing typed in a previous run is carried over: all three record
// types ticked, one whole month, empty code lists and billed records left out.
void OknoZadaniHodnotKodu::FormShow() {
  CB_Vykony->setChecked(true);
  CB_Leciva->setChecked(true);
  CB_Recepty->setChecked(true);
  QDate prvni = QDate::currentDate();
  // The active period applies only when the data module exists and both its year and month are
  // set; otherwise the month of today's date is used.
  if (HX_F_DM && HX_F_DM->Rec_Akt_Obdobi.rok > 0 && HX_F_DM->Rec_Akt_Obdobi.mesic > 0)
    prvni = QDate(HX_F_DM->Rec_Akt_Obdobi.rok, HX_F_DM->Rec_Akt_Obdobi.mesic, 1);
  // Matters for the fallback, where today may be any day of the month; a date taken from the
  // active period is already the first.
  prvni = QDate(prvni.year(), prvni.month(), 1);
  E_DatumOd->setDatum(TDateTime::fromDate(prvni));
  // Going to the next month and one day back gives the right month end without a table of lengths:
  // 1.2.2024 becomes 1.3.2024 and then 29.2.2024.
  E_DatumDo->setDatum(TDateTime::fromDate(prvni.addMonths(1).addDays(-1)));
  for (TVkComboEdit *e : {E_Pojistovny, E_Lekari, E_Strediska, E_PSymboly, E_Odbornosti})
    e->clear();
  CB_VyuctovaneDoklady->setChecked(false);
  E_DatumOd->setFocus();
}

void OknoZadaniHodnotKodu::B_AktualizovatClick() {
  // Filled locally, so a failed check leaves the Nastaveni of the last confirmed run as it was.
  THX_F_AKTKODY02_Nastaveni n;
  n.vykony = CB_Vykony->isChecked();
  n.leciva = CB_Leciva->isChecked();
  n.recepty = CB_Recepty->isChecked();
  n.datumOd = E_DatumOd->Datum().toDate();
  n.datumDo = E_DatumDo->Datum().toDate();
  n.vyuctovaneDoklady = CB_VyuctovaneDoklady->isChecked();
  // The code lists are only trimmed here. Their syntax is not checked, and an empty list goes on
  // as empty text.
  n.pojistovny = E_Pojistovny->text().trimmed();
  n.lekari = E_Lekari->text().trimmed();
  n.strediska = E_Strediska->text().trimmed();
  n.psymboly = E_PSymboly->text().trimmed();
  n.odbornosti = E_Odbornosti->text().trimmed();
  hx::session::ChybaZadani chyba;
  // The chain keeps just the first failure, and the null dates are sorted out before the two are
  // compared. Equal dates pass, so a single day is a valid period. The second text of each error
  // is the object name given to the field in the constructor.
  if (!n.vykony && !n.leciva && !n.recepty)
    chyba = {QStringLiteral("Vyberte alespoň jeden typ záznamů (výkony/léčiva/recepty) k aktualizaci!"),
             QStringLiteral("CB_Vykony")};
  else if (E_DatumOd->Datum().isNull())
    chyba = {QStringLiteral("Datum od musí být vyplněn!"), QStringLiteral("E_DatumOd")};
  else if (E_DatumDo->Datum().isNull())
    chyba = {QStringLiteral("Datum do musí být vyplněn!"), QStringLiteral("E_DatumDo")};
  else if (n.datumDo < n.datumOd)
    chyba = {QStringLiteral("Datum do musí být větší nebo roven datumu od!"), QStringLiteral("E_DatumDo")};
  if (!hx::session::ZobrazChybuZadani(this, chyba))
    return;
  // Both members are set before the modal result, since ZadaniAktualizaceKodu reads them as soon
  // as ShowModal returns.
  Nastaveni = n;
  Aktualizovat = true;
  setModalResult(mrOk);
}

} // namespace hx::ciselniky
