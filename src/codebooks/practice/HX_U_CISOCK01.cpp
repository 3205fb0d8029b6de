// The vaccination codebook: list, definition dialog with its terms, term dialog.
#include "codebooks/practice/HX_U_CISOCK01.h"

#include "codebooks/practice/ockovani.h"
#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_FCE_Tabulky.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/dialogy.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

// Three nested dialogs maintain the vaccination definitions: the list opens the definition dialog
// for a row, and that one opens the term dialog for a single term. Terms are edited in memory, in
// MD_Terminy, and reach the database only together with their definition, when zapis passes both
// to UlozDefiniciOckovani. A definition of type "T" has a list of terms, while type "P" has one
// nameless term whose fields lie directly in the definition dialog. Every dialog is created just
// before its use and released after it. Results come back through reference parameters that take
// the edited values only after a successful save.
HX_FORMULAR(THX_F_CISOCK01, HX_F_CISOCK01)
HX_FORMULAR(THX_F_CISOCK02, HX_F_CISOCK02)
HX_FORMULAR(THX_F_CISOCK03, HX_F_CISOCK03)

using namespace hx::ciselniky;

namespace {

// The right named here is read back by Zrus through Popis().pravo. The definition and term dialogs
// repeat the same string as a literal, so a change of the right has to be made in all three
// places.
TPopisSeznamu popisOckovani() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_CISOCK01");
  p.titulek = QStringLiteral("Číselník očkování");
  p.pravo = QStringLiteral("CISOCKODEF");
  p.tabulka = QStringLiteral("CisOckoDef");
  p.slovo = QStringLiteral("CisOckoDef");
  p.menu = QStringLiteral("&Očkování");
  p.genitiv = QStringLiteral("očkování");
  p.sloupecNazev = QStringLiteral("nazev");
  p.popisHledani.clear();
  p.sloupce = {{QStringLiteral("aktivni"), QStringLiteral("Aktivní"), 60, false, TSloupecSeznamu::Zaskrtnuti},
               {QStringLiteral("dobrovolne"), QStringLiteral("Dobrovolné"), 75, false, TSloupecSeznamu::Zaskrtnuti},
               {QStringLiteral("neplatne"), QStringLiteral("Neplatné"), 65, false, TSloupecSeznamu::Neplatnost},
               {QStringLiteral("pracoviste"), QStringLiteral("Pracoviště"), 80},
               {QStringLiteral("nazev"), QStringLiteral("Název"), 300},
               {QStringLiteral("typ"), QStringLiteral("Typ"), 40}};
  p.oprava = QStringLiteral("Oprava očkování");
  p.novy = QStringLiteral("Nové očkování");
  p.zrus = QStringLiteral("Zrušení očkování");
  p.triKod = QStringLiteral("Typ očkování");
  p.triNazev = QStringLiteral("Název očkování");
  p.ulozitTrideni = false;
  p.vyberEnterem = false;
  p.zavritBezPravaZruseni = true;
  p.poradiTrideni = {QStringLiteral("typ, nazev"), QStringLiteral("nazev")};
  return p;
}

/// The fields of a term under the form, their names with the prefix ("E_", "E_Term_").
TPoleTerminu vytvorPoleTerminu(QWidget *rodic, QFormLayout *f, const char *prefix, bool sNazvem) {
  // The prefix keeps the object names of the two sets of fields apart: "E_Term_" with "Davka"
  // gives "E_Term_Davka", "E_" gives "E_Davka".
  const auto n = [prefix](const char *pole) { return QByteArray(prefix) + pole; };
  TPoleTerminu p;
  // A period has no name, so its field is not created; napln and cti test the pointer for that
  // reason.
  if (sNazvem) {
    p.nazev = new TVkEdit(rodic);
    p.nazev->setObjectName(QString::fromLatin1(n("Nazev")));
    p.nazev->setMaxLength(50);
    p.nazev->setMinimumWidth(300);
    f->addRow(QStringLiteral("Název:"), p.nazev);
  }
  pridejInterval(rodic, f, prefix, p.roky, p.mesice, p.tydny);
  p.typOckoMZ = new TVkComboEdit(rodic);
  p.typOckoMZ->setObjectName(QString::fromLatin1(n("TypOckoMZ")));
  p.typOckoMZ->setMaxLength(4);
  p.typOckoMZ->setFixedWidth(100);
  f->addRow(QStringLiteral("Typ očk. MZ:"), p.typOckoMZ);
  pridejVeky(rodic, f, prefix, p.odRoku, p.doRoku);
  p.davka = new TVkEdit(rodic);
  p.davka->setObjectName(QString::fromLatin1(n("Davka")));
  p.davka->setMaxLength(1);
  p.davka->setFixedWidth(40);
  f->addRow(QStringLiteral("Dávka:"), p.davka);
  // The temporary byte array lives until the end of this statement, which is long enough because
  // poleCelehoCisla copies the name into a QString.
  p.dobaOsetreni = poleCelehoCisla(rodic, n("DobaOsetreni").constData());
  f->addRow(QStringLiteral("Doba trvání ošetření (min):"), p.dobaOsetreni);
  return p;
}

} // namespace

// The spin boxes limit what they are given: a stored 1000 weeks would show, and be read back, as
// 999.
void TPoleTerminu::napln(const TRec_CisOckoTerm &t) {
  if (nazev)
    nazev->setText(t.nazev);
  roky->setValue(t.roky);
  mesice->setValue(t.mesice);
  tydny->setValue(t.tydny);
  typOckoMZ->setText(t.typOckoMZ);
  odRoku->setValue(t.odRoku);
  doRoku->setValue(t.doRoku);
  davka->setText(t.davka);
  dobaOsetreni->setValue(t.dobaOsetreni);
}

// Overwrites only the values that have a field. The id, defId and posloupnost of the record stay
// as the caller passed them, so a caller must work out posloupnost itself after this call, as
// terminy() and Ulozit() do.
void TPoleTerminu::cti(TRec_CisOckoTerm &t) const {
  if (nazev)
    t.nazev = nazev->text();
  t.roky = roky->value();
  t.mesice = mesice->value();
  t.tydny = tydny->value();
  t.typOckoMZ = typOckoMZ->text();
  t.odRoku = odRoku->value();
  t.doRoku = doRoku->value();
  t.davka = davka->text();
  t.dobaOsetreni = dobaOsetreni->value();
}

// The range excludes negative numbers, so zero is the one value that means "no interval" when
// terminy() tests the years, months and weeks.
QSpinBox *hx::ciselniky::poleCelehoCisla(QWidget *rodic, const char *nazev) {
  auto *s = new QSpinBox(rodic);
  s->setObjectName(QString::fromLatin1(nazev));
  s->setRange(0, 999);
  s->setFixedWidth(80);
  return s;
}

// Hands the three new fields back through the pointer references. They share one form row without
// a label of its own, each with its caption in front.
void hx::ciselniky::pridejInterval(QWidget *rodic, QFormLayout *f, const char *prefix, QSpinBox *&roky, QSpinBox *&mesice,
                                   QSpinBox *&tydny) {
  const QByteArray p(prefix);
  roky = poleCelehoCisla(rodic, (p + "Roky").constData());
  mesice = poleCelehoCisla(rodic, (p + "Mesice").constData());
  tydny = poleCelehoCisla(rodic, (p + "Tydny").constData());
  // Created without a parent because addRow gives it to the form; the fields themselves belong to
  // rodic from the start.
  auto *interval = new QHBoxLayout;
  // The list copies the pointers, so the three fields must exist before this loop. The captions
  // are plain UTF-8 literals, hence fromUtf8.
  for (auto [popis, s] : {std::pair{"Roky:", roky}, std::pair{"Měsíce:", mesice}, std::pair{"Týdny:", tydny}}) {
    interval->addWidget(new QLabel(QString::fromUtf8(popis), rodic));
    interval->addWidget(s);
  }
  interval->addStretch();
  f->addRow(interval);
}

// Both bounds take 0 to 150 with two decimals: 1.25 is kept exactly as typed, a finer value is
// rounded to hundredths. The term table shows the same precision.
void hx::ciselniky::pridejVeky(QWidget *rodic, QFormLayout *f, const char *prefix, QDoubleSpinBox *&odRoku, QDoubleSpinBox *&doRoku) {
  const auto vek = [rodic, prefix](const char *nazev, const QString &napoveda) {
    auto *s = new QDoubleSpinBox(rodic);
    s->setObjectName(QString::fromLatin1(QByteArray(prefix) + nazev));
    s->setDecimals(2);
    s->setRange(0, 150);
    s->setFixedWidth(90);
    s->setToolTip(napoveda);
    return s;
  };
  odRoku = vek("OdRoku", QStringLiteral("Dolní věková hranice, pro kterou platí perioda. Uvádí se rok, za des.čárkou pak čtvrtiny roku."));
  doRoku = vek("DoRoku", QStringLiteral("Horní věková hranice, pro kterou platí perioda. Uvádí se rok, za des.čárkou pak čtvrtiny roku."));
  auto *veky = new QHBoxLayout;
  veky->addWidget(new QLabel(QStringLiteral("Věk od:"), rodic));
  veky->addWidget(odRoku);
  veky->addWidget(new QLabel(QStringLiteral("Věk do:"), rodic));
  veky->addWidget(doRoku);
  veky->addStretch();
  f->addRow(veky);
}

// --- the list --------------------------------------------------------------------------------------

THX_F_CISOCK01::THX_F_CISOCK01(QWidget *parent) : TSeznamCiselniku(popisOckovani(), parent) {
  Act_CisOckoDef_Detail = akce(QStringLiteral("Act_CisOckoDef_Detail"), QStringLiteral("Detail očkování"),
                               QStringLiteral("Detail položky číselníku očkování"));
  connect(Act_CisOckoDef_Detail, &QAction::triggered, this, &THX_F_CISOCK01::Detail);
  // Comes last, once the detail action exists, because naplnMenu uses that pointer. Called from
  // this constructor, virtual calls already reach the overrides of this class, which they would
  // not do from the base constructor.
  sestav();
}

void THX_F_CISOCK01::naplnMenu(QMenu *menu, bool popup) { naplnMenuSDetailem(menu, popup, Act_CisOckoDef_Detail); }

// Deliberately empty: this list adds nothing to the conditions.
void THX_F_CISOCK01::podminky(Podminky &) const {}

// There is no row to return to yet, hence the empty key. The modal pick and the ordinary list are
// filled alike.
void THX_F_CISOCK01::prvniNaplneni(bool) { Obnov(QVariant()); }

// Rec is touched only when a row was picked and could be converted; the local record keeps a
// cancelled pick from changing the caller's data.
bool THX_F_CISOCK01::VyberCiselnik(TRec_CisOckoDef &Rec) {
  QSqlRecord r;
  const bool v = vyberModal(r);
  TRec_CisOckoDef d;
  if (!v || !NaplnRec_CisOckoDef(r, d))
    return false;
  Rec = d;
  return true;
}

void THX_F_CISOCK01::Detail() {
  NaplnRec_CisOckoDef(AktualniRadek(), rec_CisOckoDef);
  // A null id after the conversion is taken as the sign that the list has no current row.
  if (rec_CisOckoDef.id.isNull()) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Prohlížení položky číselníku definic očkování"),
                        QStringLiteral("Číselník definic očkování je prázdný."));
    return;
  }
  Vytvor_HX_F_CISOCK02();
  // The dialog gets the record by value, so viewing cannot change the list's copy. The pointer is
  // tested because the dialog may not have been created.
  if (HX_F_CISOCK02)
    HX_F_CISOCK02->DetailOckovani(rec_CisOckoDef);
  Uvolni_HX_F_CISOCK02();
}

// Puts its own message for an empty list in front of the common edit of the base class.
void THX_F_CISOCK01::Oprava() {
  NaplnRec_CisOckoDef(AktualniRadek(), rec_CisOckoDef);
  if (rec_CisOckoDef.id.isNull()) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Oprava položky číselníku definice očkování"),
                        QStringLiteral("Číselník definice očkování je prázdný."));
    return;
  }
  TSeznamCiselniku::Oprava();
}

// The key is set even after a cancelled edit. It is still the id of the same row then, because the
// dialog changes the record only on success.
bool THX_F_CISOCK01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisOckoDef(radek, rec_CisOckoDef);
  const bool ok = spustDetail(HX_F_CISOCK02, &Vytvor_HX_F_CISOCK02, &Uvolni_HX_F_CISOCK02, &THX_F_CISOCK02::OpravaOckovani,
                              rec_CisOckoDef);
  klic = rec_CisOckoDef.id;
  return ok;
}

// After a save the record holds the stored row, so the key is the new id. After a cancel it is
// still the empty record that NoveOckovani prepared, and the key names no row.
bool THX_F_CISOCK01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  TRec_CisOckoDef rec;
  const bool ok = spustDetail(HX_F_CISOCK02, &Vytvor_HX_F_CISOCK02, &Uvolni_HX_F_CISOCK02, &THX_F_CISOCK02::NoveOckovani, rec);
  klic = rec.id;
  return ok;
}

// Replaces the common deletion, since here the definition dialog itself tests the use of the row,
// asks the question and deletes. Without the delete right the whole list closes, not just this
// operation.
void THX_F_CISOCK01::Zrus() {
  if (!hx::session::MaPravo(Popis().pravo, OpravneniZruseni, FormCaption())) {
    Zavri();
    return;
  }
  NaplnRec_CisOckoDef(AktualniRadek(), rec_CisOckoDef);
  if (rec_CisOckoDef.id.isNull())
    return;
  // The current key is the fallback: when the deletion is refused or declined, the refresh below
  // returns to the same row.
  QVariant klic = AktualniKlic();
  Vytvor_HX_F_CISOCK02();
  const bool zruseno = HX_F_CISOCK02 && HX_F_CISOCK02->ZruseniOckovani(rec_CisOckoDef);
  // The substitute key has to be found before Obnov reloads the list.
  if (zruseno)
    klic = KlicPoZruseni(rec_CisOckoDef.id);
  Uvolni_HX_F_CISOCK02();
  Obnov(klic);
  G_Ciselnik->setFocus();
}

// --- the definition dialog -------------------------------------------------------------------------

THX_F_CISOCK02::THX_F_CISOCK02(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_CISOCK02"), QStringLiteral("Číselník očkování"), QStringLiteral("CISOCKODEF"),
                        QStringLiteral("CisOckoDef"), QStringLiteral("definice očkování"), QStringLiteral("položka nebyla uložena!"),
                        QStringLiteral("Uložení definice očkování")},
                       parent),
      m_titulekNavrh(QStringLiteral("Číselník očkování")) {
  Act_Ulozit->setToolTip(QStringLiteral("Uložit definici očkování"));
  E_Def_Nazev = pridej(QStringLiteral("Název:"), textovePole(50), "E_Def_Nazev");
  CB_Def_Typ = pridej(QStringLiteral("Typ:"), seznamCiselniku(ciselnikShellu(QStringLiteral("CisTypyOckovani"))), "CB_Def_Typ");
  E_Def_Pracoviste = pridej(QStringLiteral("Pracoviště:"),
                            kodovePoleSTlacitkem(10, ZnakyKodu::Alfanumericke, [](QLineEdit *e) { VyberKodCisPrac_ComboEdit(e); }),
                            "E_Def_Pracoviste");
  CB_Def_Aktivni = pridej(QString(), new QCheckBox(QStringLiteral("Aktivní očkování"), this), "CB_Def_Aktivni");
  CB_Def_Neplatne = pridej(QString(), new QCheckBox(QStringLiteral("Neplatné očkování"), this), "CB_Def_Neplatne");
  CB_Def_Dobrovolne = pridej(QString(), new QCheckBox(QStringLiteral("Dobrovolné očkování"), this), "CB_Def_Dobrovolne");
  // The type is missing from these bindings on purpose: the combo box shows a text but the record
  // keeps a code, so naplnNovy and definice() convert it by hand.
  vaz(E_Def_Nazev, QStringLiteral("nazev"));
  vaz(E_Def_Pracoviste, QStringLiteral("pracoviste"), true);
  vaz(CB_Def_Aktivni, QStringLiteral("aktivni"));
  vaz(CB_Def_Neplatne, QStringLiteral("neplatne"));
  vaz(CB_Def_Dobrovolne, QStringLiteral("dobrovolne"));
  // The definition has no code field, so the name stands in for both.
  m_poleKodu = E_Def_Nazev;
  m_poleNazvu = E_Def_Nazev;

  P_Terminy = new QWidget(this);
  P_Terminy->setObjectName(QStringLiteral("P_Terminy"));
  auto *lt = new QVBoxLayout(P_Terminy);
  lt->setContentsMargins(0, 0, 0, 0);
  lt->addWidget(new QLabel(QStringLiteral("Termíny očkování"), P_Terminy));
  auto *tlacitka = new QHBoxLayout;
  // Makes an action with its key and a button that only triggers it, so both run the same slot.
  // The button follows the action through enabledChanged, so enable or disable the action, not the
  // button. Dropping the first four characters turns "Act_NovyTermin" into "B_NovyTermin".
  const auto akceTerminu = [this, tlacitka](const char *nazev, const QString &text, const QString &napoveda, Qt::Key k) {
    QAction *a = hx::ui::akceOkna(this, nazev, text, napoveda, k);
    auto *b = new QPushButton(text, P_Terminy);
    b->setObjectName(QStringLiteral("B_") + QString::fromLatin1(nazev).mid(4));
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    connect(a, &QAction::enabledChanged, b, &QWidget::setEnabled);
    tlacitka->addWidget(b);
    return a;
  };
  Act_OpravaTerminu = akceTerminu("Act_OpravaTerminu", QStringLiteral("Oprava termínu"), QStringLiteral("Oprava termínu očkování"), Qt::Key_F3);
  Act_NovyTermin = akceTerminu("Act_NovyTermin", QStringLiteral("Nový termín"), QStringLiteral("Nový termín očkování"), Qt::Key_F4);
  Act_ZruseniTerminu = akceTerminu("Act_ZruseniTerminu", QStringLiteral("Zrušení termínu"), QStringLiteral("Zrušení termínu očkování"),
                                   Qt::Key_F5);
  tlacitka->addStretch();
  lt->addLayout(tlacitka);
  // The seven columns must keep the order in which obnovTerminy lists the values of a term. The
  // dose and the treatment time are not shown here, only in the term dialog.
  G_Terminy = new QTableWidget(0, 7, P_Terminy);
  G_Terminy->setObjectName(QStringLiteral("G_Terminy"));
  G_Terminy->setHorizontalHeaderLabels({QStringLiteral("Název"), QStringLiteral("Roky"), QStringLiteral("Měsíce"),
                                        QStringLiteral("Týdny"), QStringLiteral("Typ MZ"), QStringLiteral("Věk od"),
                                        QStringLiteral("Věk do")});
  G_Terminy->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Terminy->setSelectionMode(QAbstractItemView::SingleSelection);
  // The table is just a view of MD_Terminy, and its row number serves as the index into that list.
  // Editing in cells, or sorting by the table itself, would break this match.
  G_Terminy->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Terminy->verticalHeader()->hide();
  G_Terminy->horizontalHeader()->setDefaultSectionSize(60);
  G_Terminy->horizontalHeader()->resizeSection(0, 220);
  SirkaPodleSloupcu(G_Terminy);
  G_Terminy->setMinimumHeight(200);
  G_Terminy->setContextMenuPolicy(Qt::ActionsContextMenu);
  G_Terminy->addActions({Act_OpravaTerminu, Act_NovyTermin, Act_ZruseniTerminu});
  lt->addWidget(G_Terminy);
  obsah()->addWidget(P_Terminy, 1);

  P_Perioda = new QWidget(this);
  P_Perioda->setObjectName(QStringLiteral("P_Perioda"));
  auto *lp = new QVBoxLayout(P_Perioda);
  lp->setContentsMargins(0, 0, 0, 0);
  lp->addWidget(new QLabel(QStringLiteral("Perioda očkování"), P_Perioda));
  auto *fp = new QFormLayout;
  lp->addLayout(fp);
  // The period gets the same fields as a term, only without the name.
  Perioda = vytvorPoleTerminu(P_Perioda, fp, "E_Term_", false);
  obsah()->addWidget(P_Perioda);

  connect(Act_OpravaTerminu, &QAction::triggered, this, &THX_F_CISOCK02::OpravaTerminu);
  connect(Act_NovyTermin, &QAction::triggered, this, &THX_F_CISOCK02::NovyTermin);
  connect(Act_ZruseniTerminu, &QAction::triggered, this, &THX_F_CISOCK02::ZruseniTerminu);
  // The signal comes only when the index really changes, which is why naplnNovy also calls
  // nastavPanely directly.
  connect(CB_Def_Typ, &QComboBox::currentIndexChanged, this, [this] { nastavPanely(); });
  for (QCheckBox *c : {CB_Def_Dobrovolne, CB_Def_Neplatne})
    connect(c, &QCheckBox::toggled, this, [this] { nastavPriznaky(); });
  // Sized for both panels before either is hidden: the type chosen later shows one of them.
  resize(sizeHint());
}

// The common path of all four operations. The caption is composed from the saved title each time,
// so suffixes do not pile up. The record is stored before otevri because naplnNovy fills the form
// from it, and the caller's Rec is replaced only when otevri succeeds.
bool THX_F_CISOCK02::spust(TTypOperace operace, const QString &pripona, TRec_CisOckoDef &Rec) {
  setFormCaption(m_titulekNavrh + pripona);
  Akt_Rec_CisOckoDef = Rec;
  if (!otevri(operace, operace == OperaceNovy ? QVariant() : QVariant(Rec.id)))
    return false;
  Rec = Akt_Rec_CisOckoDef;
  return true;
}

void THX_F_CISOCK02::DetailOckovani(TRec_CisOckoDef Rec) { spust(OperaceDetail, QStringLiteral(" - Detail očkování"), Rec); }
bool THX_F_CISOCK02::OpravaOckovani(TRec_CisOckoDef &Rec) { return spust(OperaceOprava, QStringLiteral(" - Oprava očkování"), Rec); }
// The record is emptied even if the user then cancels. The preset type "T" makes a new definition
// start with the panel of terms.
bool THX_F_CISOCK02::NoveOckovani(TRec_CisOckoDef &Rec) {
  Rec = TRec_CisOckoDef{};
  Rec.typ = QStringLiteral("T");
  return spust(OperaceNovy, QStringLiteral(" - Nové očkování"), Rec);
}
bool THX_F_CISOCK02::ZruseniOckovani(TRec_CisOckoDef Rec) { return spust(OperaceZruseni, QStringLiteral(" - Zrušení očkování"), Rec); }

void THX_F_CISOCK02::nastavRezim() {
  const bool upravy = TypOperace == OperaceOprava || TypOperace == OperaceNovy;
  Act_Ulozit->setEnabled(upravy);
  nastavPanely();
}

// Shows the panel that belongs to the chosen type; with no type chosen both are hidden. The term
// actions belong to the dialog, not to the panel, so hiding the panel is not enough to stop their
// keys: for type "P" they must be disabled too.
void THX_F_CISOCK02::nastavPanely() {
  const QString typ = ZjistiKod_ComboBox(ciselnikShellu(QStringLiteral("CisTypyOckovani")), CB_Def_Typ);
  P_Terminy->setVisible(typ == QLatin1String("T"));
  P_Perioda->setVisible(typ == QLatin1String("P"));
  const bool upravy = TypOperace == OperaceOprava || TypOperace == OperaceNovy;
  if (!typ.isEmpty())
    for (QAction *a : {Act_OpravaTerminu, Act_NovyTermin, Act_ZruseniTerminu})
      a->setEnabled(upravy && typ == QLatin1String("T"));
  // Detail and deletion are read-only, so the actions go off here even when no type is chosen and
  // the condition above was skipped.
  if (!upravy)
    for (QAction *a : {Act_OpravaTerminu, Act_NovyTermin, Act_ZruseniTerminu})
      a->setEnabled(false);
}

// Invalid outranks voluntary, and voluntary outranks active: ticking "Neplatné" greys out both
// other boxes, ticking "Dobrovolné" only "Aktivní". Just the enabling changes; a box that was
// ticked stays ticked.
void THX_F_CISOCK02::nastavPriznaky() {
  CB_Def_Aktivni->setEnabled(!CB_Def_Dobrovolne->isChecked() && !CB_Def_Neplatne->isChecked());
  CB_Def_Dobrovolne->setEnabled(!CB_Def_Neplatne->isChecked());
}

// Rebuilds the table from MD_Terminy and moves to the given row. A row outside the list, such as
// -1 after the last term was removed, leaves the current cell alone. The table owns the items and
// deletes those replaced.
void THX_F_CISOCK02::obnovTerminy(int radek) {
  G_Terminy->setRowCount(int(MD_Terminy.size()));
  for (int i = 0; i < MD_Terminy.size(); ++i) {
    const TRec_CisOckoTerm &t = MD_Terminy.at(i);
    const QStringList h{t.nazev, QString::number(t.roky), QString::number(t.mesice), QString::number(t.tydny), t.typOckoMZ,
                        QString::number(t.odRoku, 'f', 2), QString::number(t.doRoku, 'f', 2)};
    for (int s = 0; s < h.size(); ++s)
      G_Terminy->setItem(i, s, new QTableWidgetItem(h.at(s)));
  }
  if (radek >= 0 && radek < MD_Terminy.size())
    G_Terminy->setCurrentCell(radek, 0);
}

// The record must be converted first, because naplnNovy shows Akt_Rec_CisOckoDef.
void THX_F_CISOCK02::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisOckoDef(radek, Akt_Rec_CisOckoDef);
  naplnNovy();
  const QList<TRec_CisOckoTerm> t = NactiTerminy(dbCteni(), Akt_Rec_CisOckoDef.id);
  if (Akt_Rec_CisOckoDef.typ == QLatin1String("P")) {
    // value(0) gives an empty term when none is stored. Its null id then makes terminy() create a
    // new one at the save.
    Akt_Rec_CisOckoTerm = t.value(0);
    Perioda.napln(Akt_Rec_CisOckoTerm);
    MD_Terminy.clear();
  } else {
    MD_Terminy = t;
    // Clears the period's term so that a switch to type "P" starts with a new id.
    Akt_Rec_CisOckoTerm = TRec_CisOckoTerm{};
  }
  obnovTerminy(0);
}

// Serves existing rows as well, through naplnZeZaznamu. The combo box is cleared before the code
// is set, so no earlier choice remains. The last two calls are needed because the signals stay
// silent when a value does not change.
void THX_F_CISOCK02::naplnNovy() {
  naplnOvladace(Akt_Rec_CisOckoDef);
  CB_Def_Typ->setCurrentIndex(-1);
  NastavKod_ComboBox(ciselnikShellu(QStringLiteral("CisTypyOckovani")), CB_Def_Typ, Akt_Rec_CisOckoDef.typ);
  nastavPriznaky();
  nastavPanely();
}

// The whole deletion happens here: the dialog opens with the row, tests its use, asks, deletes and
// closes again without waiting for a button.
void THX_F_CISOCK02::poOtevreni() {
  nastavRezim();
  if (TypOperace != OperaceZruseni)
    return;
  // Given vaccinations keep their definition and its terms: the deletion is refused before anything goes.
  try {
    if (JeOckovaniPouzito(dbZapisu(), Akt_Rec_CisOckoDef.id)) {
      hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Zrušení očkování"),
                          PripojSeznamKeZprave(QStringLiteral("Vybranou definici očkování nelze zrušit z důvodu závislosti "
                                                              "dalších záznamů!"),
                                               {ZjistiNazevTabulky(QStringLiteral("Ockovani"))}));
    } else if (hx::session::Zprava(this, QMessageBox::Warning, QStringLiteral("Zrušení očkování"),
                                   QStringLiteral("Opravdu si přejete zrušit vybrané očkování?"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
      SmazDefiniciOckovani(dbZapisu(), Akt_Rec_CisOckoDef.id);
      VysledekFormular = true;
    }
    // Reached after a refusal and after the answer "No" as well; in those cases nothing was
    // deleted.
    zamek().potvrd();
  } catch (const EHX_Databaze &e) {
    // The result may already be true when the confirmation of the lock throws, so it has to be
    // taken back before the dialog closes.
    VysledekFormular = false;
    zamek().zrus();
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Zrušení očkování"), e.zprava());
  }
  Zavri();
}

// Starts from the loaded record, so the id and whatever has no field in the form survive the save.
TRec_CisOckoDef THX_F_CISOCK02::definice() {
  TRec_CisOckoDef d = Akt_Rec_CisOckoDef;
  ctiOvladace(d);
  d.typ = ZjistiKod_ComboBox(ciselnikShellu(QStringLiteral("CisTypyOckovani")), CB_Def_Typ);
  return d;
}

// Gives the terms to be checked and saved. For any type but "P" this is the edited list; for "P"
// it is one term read from the period fields. MD_Terminy is not cleared by a change of type, so
// switching to "P" and back before saving loses no term.
QList<TRec_CisOckoTerm> THX_F_CISOCK02::terminy() const {
  if (ZjistiKod_ComboBox(ciselnikShellu(QStringLiteral("CisTypyOckovani")), CB_Def_Typ) != QLatin1String("P"))
    return MD_Terminy;
  TRec_CisOckoTerm t;
  // A stored period keeps its id. A new one gets a fresh id at each call, so the check and the
  // write see different ones, and the one passed to the write counts.
  t.id = Akt_Rec_CisOckoTerm.id.isNull() ? QUuid::createUuid() : Akt_Rec_CisOckoTerm.id;
  Perioda.cti(t);
  t.nazev.clear();
  // A period without any interval, 0/0/0, has an empty posloupnost; with 0 years, 6 months and 0
  // weeks it is computed from those three numbers.
  t.posloupnost = (t.roky || t.mesice || t.tydny) ? posloupnostTerminu(t.roky, t.mesice, t.tydny) : TDateTime();
  return {t};
}

// Checks the values assembled just as zapis assembles them, on the write connection.
ChybaZadani THX_F_CISOCK02::kontroluj() {
  const TRec_CisOckoDef d = definice();
  return KontrolaDefiniceOckovani(dbZapisu(), d, terminy());
}

QSqlRecord THX_F_CISOCK02::zapis(const QSqlDatabase &db) { return UlozDefiniciOckovani(db, definice(), terminy(), !jeOprava()); }

// Takes over the row as stored. From here spust returns it to the list, which needs the id of a
// new definition.
void THX_F_CISOCK02::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisOckoDef(radek, Akt_Rec_CisOckoDef); }

void THX_F_CISOCK02::seradTerminyNaTerminu(const QUuid &id) {
  // Once a term was entered the list goes by name, standing on that term.
  std::stable_sort(MD_Terminy.begin(), MD_Terminy.end(),
                   [](const TRec_CisOckoTerm &a, const TRec_CisOckoTerm &b) { return a.nazev < b.nazev; });
  // Sorting may have moved the term, so it is looked up by its id, which must therefore be set
  // before this method is called. If the id is not found, the first row is used.
  int pozice = 0;
  for (int k = 0; k < MD_Terminy.size(); ++k)
    if (MD_Terminy.at(k).id == id)
      pozice = k;
  obnovTerminy(pozice);
  G_Terminy->setFocus();
}

void THX_F_CISOCK02::OpravaTerminu() {
  const int i = G_Terminy->currentRow();
  if (i < 0 || i >= MD_Terminy.size())
    return;
  TRec_CisOckoTerm t = MD_Terminy.at(i);
  Vytvor_HX_F_CISOCK03();
  // The definition is read from the form, not from the loaded record, so the term is checked
  // against the "Dobrovolné" box as it stands now, saved or not.
  const bool ok = HX_F_CISOCK03 && HX_F_CISOCK03->OpravaTerminu(definice(), t);
  Uvolni_HX_F_CISOCK03();
  if (!ok)
    return;
  // Keeps the identity of the edited term, whatever the dialog returned in these two fields.
  t.id = MD_Terminy.at(i).id;
  t.defId = MD_Terminy.at(i).defId;
  MD_Terminy[i] = t;
  seradTerminyNaTerminu(t.id);
}

void THX_F_CISOCK02::NovyTermin() {
  TRec_CisOckoTerm t;
  Vytvor_HX_F_CISOCK03();
  const bool ok = HX_F_CISOCK03 && HX_F_CISOCK03->NovyTermin(definice(), t);
  Uvolni_HX_F_CISOCK03();
  if (!ok)
    return;
  // The id is assigned now, not at the save, because the sorting below finds the new row by it.
  t.id = QUuid::createUuid();
  MD_Terminy << t;
  seradTerminyNaTerminu(t.id);
}

// Removes the term only from memory; the database stays unchanged until the definition is saved.
void THX_F_CISOCK02::ZruseniTerminu() {
  const int i = G_Terminy->currentRow();
  if (i < 0 || i >= MD_Terminy.size())
    return;
  if (hx::session::Zprava(this, QMessageBox::Warning, QStringLiteral("Zrušení termínu"),
                          QStringLiteral("Opravdu si přejete zrušit vybraný termín očkování?"), QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::No) != QMessageBox::Yes)
    return;
  MD_Terminy.removeAt(i);
  // Stays at the same position, or moves to the new last row: removing index 2 of three terms
  // selects index 1. Removing the only term gives -1 and selects nothing.
  obnovTerminy(qMin(i, int(MD_Terminy.size()) - 1));
}

// --- the term dialog -------------------------------------------------------------------------------

THX_F_CISOCK03::THX_F_CISOCK03(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_CISOCK03"), QStringLiteral("Termín očkování"));
  auto *obsah = new QWidget(this);
  auto *f = new QFormLayout(obsah);
  Pole = vytvorPoleTerminu(obsah, f, "E_", true);
  Act_Ulozit = hx::ui::akceOkna(this, "Act_Ulozit", QStringLiteral("Uložit"), {}, Qt::Key_F2);
  Act_Zavrit = hx::ui::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"));
  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_Ulozit, B_Zavrit, "B_Ulozit", "B_Zavrit");
  B_Ulozit->setText(QStringLiteral("Uložit"));
  // The buttons go through the actions, so a click and the F2 key end in the same Ulozit.
  connect(B_Ulozit, &QPushButton::clicked, Act_Ulozit, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  connect(Act_Ulozit, &QAction::triggered, this, &THX_F_CISOCK03::Ulozit);
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
}

// The right is tested before anything is changed. The result is reset before the dialog is shown,
// so closing it without saving returns false and leaves Term as it was.
bool THX_F_CISOCK03::spust(TTypOperace operace, TTypOpravneni pravo, const TRec_CisOckoDef &Def, TRec_CisOckoTerm &Term) {
  if (!hx::session::MaPravo(QStringLiteral("CISOCKODEF"), pravo, FormCaption()))
    return false;
  TypOperace = operace;
  Rec_CisOckoDef = Def;
  Akt_Rec_CisOckoterm = Term;
  VysledekFormular = false;
  Pole.napln(Akt_Rec_CisOckoterm);
  // No test of the pointer is needed, because this dialog creates its fields with the name.
  Pole.nazev->setFocus();
  VelikostPodleObsahu(this);
  ShowModal();
  if (VysledekFormular)
    Term = Akt_Rec_CisOckoterm;
  return VysledekFormular;
}

bool THX_F_CISOCK03::OpravaTerminu(const TRec_CisOckoDef &Def, TRec_CisOckoTerm &Term) {
  return spust(OperaceOprava, OpravneniAktualizace, Def, Term);
}

bool THX_F_CISOCK03::NovyTermin(const TRec_CisOckoDef &Def, TRec_CisOckoTerm &Term) {
  // Begins from an empty term, so nothing the caller passed appears in the fields.
  Term = TRec_CisOckoTerm{};
  return spust(OperaceNovy, OpravneniNovy, Def, Term);
}

// Works on a draft copied from the current term, which keeps the values that have no field. The
// draft replaces the term only after the check passes; on an error the dialog stays open with what
// the user typed.
void THX_F_CISOCK03::Ulozit() {
  Rec_CisOckoterm = Akt_Rec_CisOckoterm;
  Pole.cti(Rec_CisOckoterm);
  // Must follow cti, which supplies the three numbers, and precede the check, which gets the
  // finished record.
  Rec_CisOckoterm.posloupnost = posloupnostTerminu(Rec_CisOckoterm.roky, Rec_CisOckoterm.mesice, Rec_CisOckoterm.tydny);
  if (!hx::session::ZobrazChybuZadani(this, KontrolaTerminu(Rec_CisOckoterm, Rec_CisOckoDef.dobrovolne)))
    return;
  Akt_Rec_CisOckoterm = Rec_CisOckoterm;
  VysledekFormular = true;
  Zavri();
}
