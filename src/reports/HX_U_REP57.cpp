// The conditions dialog of the results of procedure, transport and material codes.
#include "reports/HX_U_REP57.h"

#include "reports/obdobi_sestav.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/radiogroup.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

// Collects the conditions for the code results report and starts its generation. The constructor
// builds the controls, fills the two check lists from the database and puts starting values into
// HX_F_REP57_Nastaveni, which zobrazNastaveni copies to the controls. On a run, vytvorSestavu goes
// the other way: it reads the controls into the same structure, checks it and hands it to an
// HX_F_REP58 window created for that one run. A failed check reports its message with the control
// concerned and leaves before that window is created.
HX_FORMULAR(THX_F_REP57, HX_F_REP57)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Výsledky kódů výkonů, dopravy a ZÚM");

// Returns the widget with its own type, so a control can be created, named and assigned to its
// member in one expression.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}
} // namespace

THX_F_REP57::THX_F_REP57(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP57"), kTitulek, QStringLiteral("REP57"), parent) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *stred = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(stred);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);

  const hx::sestavy::TObdobiMesicu obdobi =
      hx::sestavy::BoxObdobiMesicu(this, QStringLiteral("Období"), QStringLiteral("Výběr dle data provedení výkonu"));
  // Tab goes from the box straight to its first choice here.
  obdobi.GB_Obdobi->setFocusPolicy(Qt::NoFocus);
  // The box comes back as a structure of pointers. They are copied to members because the later
  // period calls rebuild that structure from them in obdobi().
  RB_Obdobi = obdobi.RB_Obdobi;
  RB_Datum = obdobi.RB_Datum;
  E_Rok = obdobi.E_Rok;
  E_MesicOd = obdobi.E_MesicOd;
  E_MesicDo = obdobi.E_MesicDo;
  E_DatumOd = obdobi.E_DatumOd;
  E_DatumDo = obdobi.E_DatumDo;
  levy->addWidget(obdobi.GB_Obdobi);

  auto *typy = new QGroupBox(QStringLiteral("Výběr typů dokladů"), this);
  (new QVBoxLayout(typy))->addWidget(LV_DokladyPoj = SeznamKodu(typy, "LV_DokladyPoj", QStringLiteral("Popis dokladu")));
  levy->addWidget(typy);
  auto *druhy = new QGroupBox(QStringLiteral("Výběr druhů pojištění"), this);
  (new QVBoxLayout(druhy))
      ->addWidget(LV_DruhyPojisteni = SeznamKodu(druhy, "LV_DruhyPojisteni", QStringLiteral("Popis druhu pojištění")));
  levy->addWidget(druhy);

  RG_Trideni = pojmenuj(new hx::ui::RadioGroup(this), "RG_Trideni");
  RG_Trideni->setTitle(QStringLiteral("Výběr třídění"));
  RG_Trideni->setColumns(3);
  // The position of a choice is the number stored in trideni, counted from 0 for the whole
  // facility. Inserting or reordering items changes the meaning of that number for the report as
  // well.
  RG_Trideni->setItems({QStringLiteral("Celé zařízení"), QStringLiteral("Kód pojišťovny"), QStringLiteral("IČL/IČP"),
                        QStringLiteral("Středisko"), QStringLiteral("Pomocný symbol"), QStringLiteral("Kód odbornosti"),
                        QStringLiteral("Druh dokladu"), QStringLiteral("Číslo dávky"), QStringLiteral("Období v roce")});
  levy->addWidget(RG_Trideni);
  CB_SestavaSKody = pojmenuj(new QCheckBox(QStringLiteral("Sestava s kódy výkonů, dopravy a ZUM"), this), "CB_SestavaSKody");
  CB_PouzeOznaceneDoklady =
      pojmenuj(new QCheckBox(QStringLiteral("Sestava pouze z označených dokladů"), this), "CB_PouzeOznaceneDoklady");
  CB_PouzeOznaceneDoklady->setEnabled(false);
  CB_TiskVyberu = pojmenuj(new QCheckBox(QStringLiteral("Tisk výběrových informací"), this), "CB_TiskVyberu");
  levy->addStretch();

  stred->addWidget(BoxKodu(this, "Výběr pojišťoven", E_Pojistovny, "E_Pojistovny", "Například 111,207-217,222"));
  stred->addWidget(BoxKodu(this, "Výběr lékařů", E_Lekari, "E_Lekari", "Například 32000001,32100001-32100999,32102002"));
  stred->addWidget(BoxKodu(this, "Výběr středisek", E_Strediska, "E_Strediska", "Například 140010,140015-140020,140030"));
  stred->addWidget(
      BoxKodu(this, "Výběr pomocných symbolů", E_PSymboly, "E_PSymboly", "Například 140010,140015-140020,140030"));
  stred->addStretch();
  pravy->addWidget(BoxKodu(this, "Výběr odborností", E_Odbornosti, "E_Odbornosti", "Například 001,002-101,501"));
  auto *davky = new QGroupBox(QStringLiteral("Výběr dávek"), this);
  auto *ld = new QVBoxLayout(davky);
  ld->setSpacing(1);
  CB_PouzeNevyuctovane = pojmenuj(new QCheckBox(QStringLiteral("Pouze nevyúčtované doklady"), davky), "CB_PouzeNevyuctovane");
  E_Davky = pojmenuj(new QLineEdit(davky), "E_Davky");
  ld->addWidget(CB_PouzeNevyuctovane);
  ld->addWidget(E_Davky);
  ld->addWidget(new QLabel(QStringLiteral("Zadejte čísla nebo rozsahy čísel oddělené čárkou.\nNapříklad 1,5-10,100030"), davky));
  pravy->addWidget(davky);
  pravy->addWidget(CB_SestavaSKody);
  pravy->addWidget(CB_PouzeOznaceneDoklady);
  pravy->addWidget(CB_TiskVyberu);
  pravy->addStretch();
  // Batch numbers make no sense together with the choice of unbilled documents, so ticking the one
  // disables the other. The text in E_Davky is kept and comes back into use when the box is
  // cleared.
  connect(CB_PouzeNevyuctovane, &QCheckBox::toggled, E_Davky, [this](bool b) { E_Davky->setEnabled(!b); });

  // Binds the dialog itself, so that the calls below pair just a field with the codebook picker
  // that serves it.
  auto pripoj = [this](TVkComboEdit *e, bool (*vyber)(QLineEdit *)) { PripojVyber(this, e, vyber); };
  pripoj(E_Pojistovny, hx::ciselniky::PridejKodCisPoj_ComboEdit);
  pripoj(E_Lekari, hx::ciselniky::PridejKodCisLek_ComboEdit);
  pripoj(E_Strediska, hx::ciselniky::PridejKodCisVar_ComboEdit);
  pripoj(E_PSymboly, hx::ciselniky::PridejKodCisPSym_ComboEdit);
  pripoj(E_Odbornosti, hx::ciselniky::PridejKodCisODB_ComboEdit);

  // Without the data module an invalid default connection is passed on, and the dialog is still
  // built.
  const QSqlDatabase db = HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase();
  // Document types not flagged as countable are left out of the list, so they cannot be chosen
  // here.
  NaplnSeznam(LV_DokladyPoj, db, QStringLiteral("select kod, hodnota from CisDokladyPoj where pocitatelny = 1 order by kod"));
  NaplnSeznam(LV_DruhyPojisteni, db,
              QStringLiteral("select druhPojisteni, nazDruhPojisteni from CisDruhPojisteni order by druhPojisteni"));

  THX_F_REP58_Nastaveni &n = HX_F_REP57_Nastaveni;
  const TRec_Obdobi o = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  const QDate dnes = QDate::currentDate();
  // Year and month fall back to today separately, each when its own value in the current period is
  // 0.
  n.rok = o.rok > 0 ? o.rok : quint16(dnes.year());
  n.mesicOd = n.mesicDo = o.mesic > 0 ? o.mesic : quint8(dnes.month());
  n.datumOd = QDate(n.rok, n.mesicOd, 1);
  // The last day is found by stepping a month ahead and one day back: 1 February 2024 gives 1
  // March, then 29 February. This way month lengths and leap years need no table.
  n.datumDo = n.datumOd.addMonths(1).addDays(-1);
  // Everything starts ticked. The codes are taken from the lists themselves, so both lists have to
  // be filled before this point.
  n.dokladyPoj = VsechnyKody(LV_DokladyPoj);
  n.druhyPojisteni = VsechnyKody(LV_DruhyPojisteni);
  // Needs the finished controls as well as the starting values, hence its place after both.
  zobrazNastaveni();
  dokonci();
}

THX_F_REP57::~THX_F_REP57() = default;

// Follows the chosen kind of period: the first month when the month range is selected, the first
// date otherwise.
QWidget *THX_F_REP57::prvniOvladac() { return RB_Obdobi->isChecked() ? static_cast<QWidget *>(E_MesicOd) : E_DatumOd; }

void THX_F_REP57::nastavObdobi() { hx::sestavy::NastavObdobiMesicu(obdobi()); }

// Packs the members for the shared period functions. The values are given by position and must
// keep the order of the structure's fields; the group box is not stored in this class, so its
// place is null.
hx::sestavy::TObdobiMesicu THX_F_REP57::obdobi() const {
  return {nullptr, RB_Obdobi, RB_Datum, E_Rok, E_MesicOd, E_MesicDo, E_DatumOd, E_DatumDo};
}

// Counterpart of prectiNastaveni: a condition added to one has to be added to the other, or it
// will be lost between the screen and the structure.
void THX_F_REP57::zobrazNastaveni() {
  THX_F_REP58_Nastaveni &n = HX_F_REP57_Nastaveni;
  hx::sestavy::ZobrazObdobiMesicu(obdobi(), hx::sestavy::PoleObdobi(n));
  ZaskrtniKody(LV_DokladyPoj, n.dokladyPoj);
  ZaskrtniKody(LV_DruhyPojisteni, n.druhyPojisteni);
  RG_Trideni->setItemIndex(n.trideni);
  E_Pojistovny->setText(n.pojistovny);
  E_Lekari->setText(n.lekari);
  E_Strediska->setText(n.strediska);
  E_PSymboly->setText(n.psymboly);
  E_Odbornosti->setText(n.odbornosti);
  CB_PouzeNevyuctovane->setChecked(n.pouzeNevyuctovane);
  E_Davky->setText(n.davky);
  // Set explicitly because toggled is emitted just on a change. If the box already had the wanted
  // state, the setChecked above would not run the connected handler.
  E_Davky->setEnabled(!n.pouzeNevyuctovane);
  CB_SestavaSKody->setChecked(n.sestavaSKody);
  CB_PouzeOznaceneDoklady->setChecked(n.pouzeOznaceneDoklady);
  CB_TiskVyberu->setChecked(n.tiskVyberu);
}

void THX_F_REP57::prectiNastaveni() {
  THX_F_REP58_Nastaveni &n = HX_F_REP57_Nastaveni;
  hx::sestavy::NactiObdobiMesicu(obdobi(), hx::sestavy::PoleObdobi(n), true);
  n.dokladyPoj = ZaskrtnuteKody(LV_DokladyPoj);
  n.druhyPojisteni = ZaskrtnuteKody(LV_DruhyPojisteni);
  // With no choice selected a negative index would come back; it is turned into 0, the whole
  // facility.
  n.trideni = qMax(0, RG_Trideni->itemIndex());
  n.pojistovny = E_Pojistovny->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.psymboly = E_PSymboly->text();
  n.odbornosti = E_Odbornosti->text();
  n.pouzeNevyuctovane = CB_PouzeNevyuctovane->isChecked();
  n.davky = E_Davky->text();
  n.sestavaSKody = CB_SestavaSKody->isChecked();
  n.pouzeOznaceneDoklady = CB_PouzeOznaceneDoklady->isChecked();
  n.tiskVyberu = CB_TiskVyberu->isChecked();
}

void THX_F_REP57::vytvorSestavu() {
  // The structure is refreshed first, since the checks below, apart from the period one, look at
  // it and not at the controls.
  prectiNastaveni();
  THX_F_REP58_Nastaveni &n = HX_F_REP57_Nastaveni;
  QString zprava;
  // The result is the control to blame, with the message in zprava; null means that the period
  // passed.
  if (QWidget *pole = hx::sestavy::ChybaObdobiMesicu(obdobi(), hx::sestavy::PoleObdobi(n), zprava)) {
    chyba(zprava, pole);
    return;
  }
  // An empty selection is refused here, not taken to mean all types. The same holds for the kinds
  // of insurance below.
  if (n.dokladyPoj.isEmpty()) {
    chyba(QStringLiteral("Alespoň jeden typ dokladu musí být vybraný!"), LV_DokladyPoj);
    return;
  }
  if (n.druhyPojisteni.isEmpty()) {
    chyba(QStringLiteral("Alespoň jeden druh pojištění musí být vybraný!"), LV_DruhyPojisteni);
    return;
  }
  // The batch text is checked just when it applies. With unbilled documents chosen the field is
  // disabled, and a leftover bad list in it must not block the report.
  if (!n.pouzeNevyuctovane && !ZkontrolujRozsahCisel(n.davky, zprava)) {
    // A batch list that is no list of numbers would fail on the server.
    chyba(zprava, E_Davky);
    return;
  }
  // Creates the generation window through its global pointer, which is tested before use.
  Vytvor_HX_F_REP58();
  if (HX_F_REP58) {
    // The connection has to be set before VytvorSestavu, because that call runs the whole
    // generation and returns after the window has closed.
    HX_F_REP58->Spojeni = Spojeni;
    HX_F_REP58->VytvorSestavu(n);
  }
  // Released on both paths, so the next run starts with a new window and empty datasets.
  Uvolni_HX_F_REP58();
  (RB_Obdobi->isChecked() ? RB_Obdobi : RB_Datum)->setFocus();
}
