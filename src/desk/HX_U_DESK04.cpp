// The label dialog: its two pages, the label rows of the report datasets and the sheet and roll printouts.
#include "desk/HX_U_DESK04.h"

#include "desk/rozhrani_desky.h"
#include "ui/infra/dialogy.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "core/common/HX_U_FCE_RC.h"
#include "core/data/HX_U_DM.h"
#include "core/data/parametry_formularu.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/HX_U_FastRep01.h"
#include "print/katalog_sablon.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/zprava.h"
#include "ui/infra/maska.h"

#include <QtGui/QAction>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

// Collects the six texts of a label on two pages, one for sheets and one for a roll, and prints
// the page in front. TiskStitku fills the template and printer lists, restores the remembered
// settings, fills both pages and runs the dialog; the settings are stored once it closes. Tisk
// goes the other way: it reads the page's fields, refills the label table of HX_F_DM_REP and hands
// the chosen template to HX_F_FastRep. Both pages come from one builder and are passed about as
// Strana, so the same code serves either.
HX_FORMULAR(THX_F_DESK04, HX_F_DESK04)

namespace {
// Each page has its own template key. The same key fills its list, reads its choice and opens its
// template maintenance, so the two lists stay apart.
const QString kArch = QStringLiteral("DESK04_TiskStitku");
const QString kKotouc = QStringLiteral("DESK04_TiskStitku_Kotouc");
const QString kTabulka = QStringLiteral("DESK04_MD_Stitky");

// Throws instead of returning null, also when the report module does not exist, so callers use the
// table unchecked. During a print the handler of Act_Tisk turns the exception into a message.
TDatasetSestavy *tabulkaStitku() {
  TDatasetSestavy *t = HX_F_DM_REP ? HX_F_DM_REP->Komponenta(kTabulka) : nullptr;
  if (!t)
    throw std::runtime_error("label table missing");
  return t;
}

// False means that there is no usable stored value, and `hodnota` then keeps what it held.
bool nactiParametr(const QString &nazev, QString &hodnota) {
  TRec_Params p{QStringLiteral("HX_F_DESK04"), nazev, {}};
  try {
    if (!NactiParametr(p))
      return false;
  } catch (...) {
    // A failed read counts as a missing setting, so the dialog still opens, with its defaults.
    return false;
  }
  hodnota = p.paramValue;
  return true;
}
} // namespace

namespace hx::desk {

TUdajeStitku VychoziUdajeStitku(const TRec_Kartoteka &p, const TRec_KartotekaEvidence &karta, bool pacientOtevren,
                                const QString &pracoviste) {
  TUdajeStitku u;
  // Without an open patient these four texts stay empty; TiskStitku then has vypln leave the
  // matching fields alone.
  if (pacientOtevren) {
    u.priJmTit = SestavJmeno(p.titul, p.prijmeni, p.jmeno, p.titulZa);
    u.rodCis = p.rodCis;
    u.kodPoj = p.kodPoj;
    // pUlice alone decides which address is used, and blanks count as empty. The parts of the two
    // addresses are never mixed.
    u.bydliste = !p.pUlice.trimmed().isEmpty() ? SestavAdresu(p.pUlice, p.pObec, p.pPSC) : SestavAdresu(p.tUlice, p.tObec, p.tPSC);
  }
  u.diagnoza = karta.dia;
  u.pracoviste = pracoviste;
  return u;
}

// The table is emptied first, so no rows of an earlier print remain; a count of zero leaves it
// empty.
void NaplnStitky(const TUdajeStitku &u, int pocet) {
  TDatasetSestavy *t = tabulkaStitku();
  t->EmptyTable();
  // The cut comes after formatting, so a prefix uses up part of the length: "Poj.: " takes 6 of
  // the 10 characters and leaves 4, enough for a three-digit code ("Poj.: 123" has 9).
  QVariantMap radek{{QStringLiteral("priJmTit"), u.priJmTit.left(50)},
                    {QStringLiteral("rodCis"), FormatujRodneCislo(u.rodCis).left(15)},
                    {QStringLiteral("kodPoj"), (QStringLiteral("Poj.: ") + u.kodPoj).left(10)},
                    {QStringLiteral("bydliste"), u.bydliste.left(50)}};
  // An empty diagnosis gets no value at all, so the label does not show a bare "Dg.: ". The prefix
  // takes 5 of the 10 characters, and the field allows 4 more.
  if (!u.diagnoza.isEmpty())
    radek.insert(QStringLiteral("diagnoza"), (QStringLiteral("Dg.: ") + u.diagnoza).left(10));
  if (!u.pracoviste.isEmpty())
    radek.insert(QStringLiteral("pracoviste"), u.pracoviste.left(30));
  for (int i = 0; i < pocet; ++i)
    t->Append(radek);
}

} // namespace hx::desk

THX_F_DESK04::THX_F_DESK04(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK04"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Tisk štítků"));
  auto *l = new QVBoxLayout(this);
  PC_TypStitku = new QTabWidget(this);
  PC_TypStitku->setObjectName(QStringLiteral("PC_TypStitku"));
  // These two only carry the new fields out of the builder. Their pointers are copied to the
  // members below, from which arch() and kotouc() put the groups together again.
  Strana a{}, k{};
  TS_Stitky_Arch = vytvorStranu(QStringLiteral("_Arch"), a, CB_Sestava_Arch, Act_Sablony_Arch, kArch);
  TS_Stitky_Kotouc = vytvorStranu(QStringLiteral("_Kotouc"), k, CB_Sestava_Kotouc, Act_Sablony_Kotouc, kKotouc);
  E_PriJmTit_Arch = a.jmeno, E_RodCis_Arch = a.rodCis, E_KodPoj_Arch = a.kodPoj;
  E_Bydliste_Arch = a.bydliste, E_Dia_Arch = a.dia, E_Pracoviste_Arch = a.pracoviste;
  E_PriJmTit_Kotouc = k.jmeno, E_RodCis_Kotouc = k.rodCis, E_KodPoj_Kotouc = k.kodPoj;
  E_Bydliste_Kotouc = k.bydliste, E_Dia_Kotouc = k.dia, E_Pracoviste_Kotouc = k.pracoviste;
  // Item 1 of the page's layout is the form with the template row; item 0 is the group of label
  // fields. The index depends on the order in which vytvorStranu adds them: with another order the
  // cast gives null and the addRow calls below fail.
  auto *fk = qobject_cast<QFormLayout *>(TS_Stitky_Kotouc->layout()->itemAt(1)->layout());
  CB_Tiskarny_Kotouc = new QComboBox(TS_Stitky_Kotouc);
  CB_Tiskarny_Kotouc->setObjectName(QStringLiteral("CB_Tiskarny_Kotouc"));
  CB_Tiskarny_Kotouc->setMinimumWidth(300);
  E_PocetStitku_Kotouc = new QSpinBox(TS_Stitky_Kotouc);
  E_PocetStitku_Kotouc->setObjectName(QStringLiteral("E_PocetStitku_Kotouc"));
  // The spin box also clamps values set by code: a stored count of 50 becomes 20, a stored 0
  // becomes 1.
  E_PocetStitku_Kotouc->setRange(1, 20);
  E_PocetStitku_Kotouc->setValue(1);
  E_PocetStitku_Kotouc->setMaximumWidth(70);
  fk->addRow(QStringLiteral("Tisknout na tiskárnu:"), CB_Tiskarny_Kotouc);
  fk->addRow(QStringLiteral("Počet štítků:"), E_PocetStitku_Kotouc);
  // The order of the tabs is part of the logic: index 1 means the roll in Tisk and showEvent, and
  // the index is what gets stored as typStitku.
  PC_TypStitku->addTab(TS_Stitky_Arch, QStringLiteral("Štítky na archu"));
  PC_TypStitku->addTab(TS_Stitky_Kotouc, QStringLiteral("Štítky na kotouči"));
  l->addWidget(PC_TypStitku);

  Act_Tisk = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_Tisk"), QStringLiteral("Tisk"));
  Act_Zavrit = hx::ui::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"), {}, Qt::Key_Escape,
                                hx::ui::VolbaAkce::KlavesaCelehoOkna);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  for (QAction *a : {Act_Tisk, Act_Zavrit}) {
    auto *b = new QToolButton(this);
    b->setDefaultAction(a);
    // Drops the "Act_" prefix, so Act_Tisk gives the button B_Tisk.
    b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(90);
    tlacitka->addWidget(b);
  }
  l->addLayout(tlacitka);
  // Tisk may throw, for instance when the label table is missing. Qt does not support exceptions
  // leaving a slot, so they end here as a message and the dialog stays open.
  connect(Act_Tisk, &QAction::triggered, this, [this] {
    try {
      Tisk();
    } catch (const std::exception &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Tisk štítků"),
                                  QStringLiteral("Tisk štítků se nezdařil: %1").arg(QString::fromUtf8(e.what())),
                                  QMessageBox::Ok, QMessageBox::Ok});
    }
  });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { setModalResult(mrCancel); });
  NaplnTiskarny(CB_Tiskarny_Kotouc);
  // The table belongs to the report module, not to this dialog, so it may be open already.
  if (HX_F_DM_REP)
    if (TDatasetSestavy *t = HX_F_DM_REP->Komponenta(kTabulka); t && !t->Active())
      t->Open();
}

THX_F_DESK04::~THX_F_DESK04() = default;

// Builds one page and returns its parts through the reference parameters. `pripona` keeps the
// object names of the two pages distinct, as in E_Dia_Arch and E_Dia_Kotouc.
QWidget *THX_F_DESK04::vytvorStranu(const QString &pripona, Strana &s, QComboBox *&sestava, QAction *&sablony,
                                    const QString &klic) {
  auto *strana = new QWidget(this);
  strana->setObjectName(QStringLiteral("TS_Stitky") + pripona);
  auto *l = new QVBoxLayout(strana);
  auto *skupina = new QGroupBox(QStringLiteral("Údaje na štítku"), strana);
  auto *f = new QFormLayout(skupina);
  // Adds one labelled field. A width below 200 is fixed, as minimum and maximum are then equal,
  // while a wider field may grow. When `tlacitko` is given, a "..." button is placed beside the
  // field and returned through it.
  const auto pole = [&](const char *nazev, const QString &popis, int sirka, QToolButton **tlacitko = nullptr) {
    auto *e = new QLineEdit(skupina);
    e->setObjectName(QLatin1String(nazev) + pripona);
    e->setMinimumWidth(sirka);
    if (sirka < 200)
      e->setMaximumWidth(sirka);
    if (!tlacitko) {
      f->addRow(popis, e);
      return e;
    }
    auto *radek = new QHBoxLayout;
    radek->addWidget(e);
    *tlacitko = new QToolButton(skupina);
    (*tlacitko)->setText(QStringLiteral("..."));
    radek->addWidget(*tlacitko);
    radek->addStretch();
    f->addRow(popis, radek);
    return e;
  };
  QToolButton *bPoj = nullptr, *bDia = nullptr;
  s.jmeno = pole("E_PriJmTit", QStringLiteral("Pacient:"), 320);
  s.rodCis = pole("E_RodCis", QStringLiteral("Rodné číslo:"), 120);
  // The dash shows only in the mask; the value keeps the digits.
  hx::ui::NastavMasku(s.rodCis, u"000000-0000;0;_");
  s.kodPoj = pole("E_KodPoj", QStringLiteral("Zdravotní pojišťovna:"), 50, &bPoj);
  // The validator only restrains typing. A text set by vypln is not checked against it, merely cut
  // to the maximum length.
  s.kodPoj->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), s.kodPoj));
  s.kodPoj->setMaxLength(3);
  s.bydliste = pole("E_Bydliste", QStringLiteral("Bydliště:"), 320);
  s.dia = pole("E_Dia", QStringLiteral("Diagnóza:"), 60, &bDia);
  s.dia->setMaxLength(4);
  // textEdited comes only from the user's edits, so the setText inside does not call this again.
  // setText moves the cursor to the end, hence the saved position: "a" typed after the "J" of
  // "J06" gives "JA06" with the cursor still at 2, not at 4.
  connect(s.dia, &QLineEdit::textEdited, s.dia, [e = s.dia](const QString &t) {
    if (t != t.toUpper()) {
      const int k = e->cursorPosition();
      e->setText(t.toUpper());
      e->setCursorPosition(k);
    }
  });
  s.pracoviste = pole("E_Pracoviste", QStringLiteral("Pracoviště:"), 240);
  bPoj->setObjectName(QStringLiteral("B_KodPoj") + pripona);
  bDia->setObjectName(QStringLiteral("B_Dia") + pripona);
  // The lambdas capture the field pointer itself, not `s`, which refers to a local of the
  // constructor and is gone by the time of a click.
  connect(bPoj, &QToolButton::clicked, this, [e = s.kodPoj] { hx::ciselniky::VyberKodCisPoj_ComboEdit(e); });
  connect(bDia, &QToolButton::clicked, this, [e = s.dia] { hx::ciselniky::VyberKodCisMKN_ComboEdit(e); });
  l->addWidget(skupina);
  auto *fs = new QFormLayout;
  auto *radek = new QHBoxLayout;
  sestava = new QComboBox(strana);
  sestava->setObjectName(QStringLiteral("CB_Sestava") + pripona);
  sestava->setMinimumWidth(340);
  sablony = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_Sablony") + pripona, QStringLiteral("..."),
                                    QStringLiteral("Údržba tiskových šablon"));
  // A button's text drops a trailing ellipsis unless it is given as its own.
  sablony->setIconText(QStringLiteral("..."));
  auto *b = new QToolButton(strana);
  b->setDefaultAction(sablony);
  b->setObjectName(QStringLiteral("B_Sablony") + pripona);
  radek->addWidget(sestava);
  radek->addWidget(b);
  radek->addStretch();
  fs->addRow(QStringLiteral("Šablona sestavy:"), radek);
  l->addLayout(fs);
  l->addStretch();
  // The capture copies the pointer held in `sestava` at this moment, so the combo box must have
  // been created before. `this->` is needed because the parameter `sablony` hides the method of
  // that name.
  connect(sablony, &QAction::triggered, this, [this, klic, sestava] { this->sablony(klic, sestava); });
  return strana;
}

// The values are matched to Strana by position. All six have the same type, so the compiler would
// not notice two swapped fields.
THX_F_DESK04::Strana THX_F_DESK04::arch() const {
  return {E_PriJmTit_Arch, E_RodCis_Arch, E_KodPoj_Arch, E_Bydliste_Arch, E_Dia_Arch, E_Pracoviste_Arch};
}
THX_F_DESK04::Strana THX_F_DESK04::kotouc() const {
  return {E_PriJmTit_Kotouc, E_RodCis_Kotouc, E_KodPoj_Kotouc, E_Bydliste_Kotouc, E_Dia_Kotouc, E_Pracoviste_Kotouc};
}

// Matched by position too, in the order of TUdajeStitku. The birth number is read through
// HodnotaMasky to get the value without the dash of the mask; NaplnStitky formats it again for the
// label.
hx::desk::TUdajeStitku THX_F_DESK04::udaje(const Strana &s) {
  return {s.jmeno->text(), hx::ui::HodnotaMasky(s.rodCis), s.kodPoj->text(), s.bydliste->text(), s.dia->text(), s.pracoviste->text()};
}

// With `jenKarta` the four patient fields keep their present texts and only the diagnosis and the
// workplace are replaced.
void THX_F_DESK04::vypln(const Strana &s, const hx::desk::TUdajeStitku &u, bool jenKarta) {
  if (!jenKarta) {
    s.jmeno->setText(u.priJmTit);
    s.rodCis->setText(u.rodCis);
    s.kodPoj->setText(u.kodPoj);
    s.bydliste->setText(u.bydliste);
  }
  // The upper-casing handler of the field does not run for setText, so the text is converted here.
  s.dia->setText(u.diagnoza.toUpper());
  s.pracoviste->setText(u.pracoviste);
}

void THX_F_DESK04::TiskStitku(const TRec_Kartoteka &Rec_Kartoteka, const TRec_KartotekaEvidence &Rec_KartotekaEvidence) {
  // The lists must be filled before the stored settings are applied, since the stored printer is
  // selected from the filled list.
  NaplnTiskoveSablonyFormulare(kArch, CB_Sestava_Arch);
  NaplnTiskoveSablonyFormulare(kKotouc, CB_Sestava_Kotouc);
  NaplnTiskarny(CB_Tiskarny_Kotouc);
  QString h;
  bool ok = false;
  // Only the index of an existing tab is accepted: "1" opens the roll, while "2" or a text that is
  // no number leaves the current tab.
  if (nactiParametr(QStringLiteral("typStitku"), h))
    if (const int i = h.toInt(&ok); ok && i >= 0 && i < PC_TypStitku->count())
      PC_TypStitku->setCurrentIndex(i);
  if (nactiParametr(QStringLiteral("pocetStitkuKotouc"), h))
    if (const int n = h.toInt(&ok); ok)
      E_PocetStitku_Kotouc->setValue(n);
  // The printer is looked up by its stored name; without one the list stands on no printer instead
  // of the first.
  if (nactiParametr(QStringLiteral("tiskarnaKotouc"), h))
    VyberTiskarnu(CB_Tiskarny_Kotouc, h);
  else
    CB_Tiskarny_Kotouc->setCurrentIndex(-1);
  Akt_Rec_Kartoteka = Rec_Kartoteka;
  Akt_Rec_KartotekaEvidence = Rec_KartotekaEvidence;
  // A desk that is not open counts the same as a desk without a patient.
  const hx::desk::TRozhraniDesky *deska = hx::desk::RozhraniOtevreneDesky();
  const bool otevren = deska && deska->PacientOtevren();
  const auto u = hx::desk::VychoziUdajeStitku(Rec_Kartoteka, Rec_KartotekaEvidence, otevren,
                                              HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.naz : QString());
  vypln(arch(), u, !otevren);
  vypln(kotouc(), u, !otevren);
  ShowModal();
  // Runs however the dialog was used, as printing does not close it and several prints may be made
  // in one showing.
  ulozParametry();
}

void THX_F_DESK04::Tisk() {
  const bool naKotouci = PC_TypStitku->currentIndex() == 1;
  const QUuid id = naKotouci ? VybranaTiskovaSablona(kKotouc, CB_Sestava_Kotouc) : VybranaTiskovaSablona(kArch, CB_Sestava_Arch);
  // The sheet template places as many of the rows as its pages hold; the user prints the pages wanted.
  hx::desk::NaplnStitky(udaje(naKotouci ? kotouc() : arch()), naKotouci ? E_PocetStitku_Kotouc->value() : 1000);
  QByteArray sablona;
  // Without a template the print ends here without a message. The report still holds its former
  // content, because it is cleared only afterwards.
  if (!NactiTiskovouSablonu(id, sablona))
    return;
  HX_F_FastRep->FR_Report.Clear();
  HX_F_FastRep->FR_Report.LoadFromStream(sablona);
  if (naKotouci) {
    HX_F_FastRep->FR_Report.Name = QStringLiteral("Tisk štítků v kotouči");
    HX_F_FastRep->VytvorReportZPL(CB_Tiskarny_Kotouc->currentText());
  } else {
    HX_F_FastRep->FR_Report.Name = QStringLiteral("Tisk štítků");
    HX_F_FastRep->VytvorReport(AkceReportShow, 0, QString());
  }
}

// The choice is remembered by its id before the maintenance, because refilling the list loses the
// selection. The templates are reloaded before the refill, so that the list shows what was
// changed.
void THX_F_DESK04::sablony(const QString &klic, QComboBox *sestava) {
  const QUuid zvolena = VybranaTiskovaSablona(klic, sestava);
  Vytvor_HX_F_FastRep01();
  if (HX_F_FastRep01)
    HX_F_FastRep01->NastavTiskoveSablonyFormulare(klic, false);
  Uvolni_HX_F_FastRep01();
  NactiTiskoveSablony();
  NaplnTiskoveSablonyFormulare(klic, sestava);
  NastavVybranouTiskovouSablonu(klic, sestava, zvolena);
}

void THX_F_DESK04::showEvent(QShowEvent *event) {
  // TiskStitku may have switched the tab before showing, so the field to focus is picked only now.
  TVkForm::showEvent(event);
  (PC_TypStitku->currentIndex() == 1 ? E_PriJmTit_Kotouc : E_PriJmTit_Arch)->setFocus();
}

// Each setting is saved on its own, so one failed save does not stop the next. The names must
// match those TiskStitku reads.
void THX_F_DESK04::ulozParametry() {
  const auto uloz = [](const QString &nazev, const QString &hodnota) {
    try {
      UlozParametr(TRec_Params{QStringLiteral("HX_F_DESK04"), nazev, hodnota});
    } catch (const EHX_Databaze &) {
      // Settings are a convenience: a lost save must not turn a finished print into an error.
    }
  };
  uloz(QStringLiteral("typStitku"), QString::number(PC_TypStitku->currentIndex()));
  uloz(QStringLiteral("pocetStitkuKotouc"), QString::number(E_PocetStitku_Kotouc->value()));
  uloz(QStringLiteral("tiskarnaKotouc"), CB_Tiskarny_Kotouc->currentText());
}
