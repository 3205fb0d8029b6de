// The patient detail: its controls and their layout, the loads of its three modes, the behaviour of its fields,
// the checks before the save and the save itself.
#include "patients/register/HX_U_REG03.h"

#include "patients/register/HX_F_HISPOJ01.h"
#include "patients/register/HX_F_HISREG01.h"
#include "patients/register/historie.h"
#include "patients/register/kartoteka.h"
#include "patients/register/kontrola_detailu.h"
#include "patients/register/ovladace_detailu.h"
#include "patients/register/sluzby_registru.h"

#include "codebooks/practice/sluzby_ciselniku.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_RC.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/records_practice.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"
#include "ui/infra/maska.h"
#include "ui/session/okna_spravy.h"

#include "core/data/UzivatelParametry.h"

#include <algorithm>

#include <QtCore/QTimer>
#include <QtSql/QSqlRecord>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

// Shows one patient for viewing, correction or entry and saves him with his insurance,
// registration and workplace card in the form's own transaction. An entry method sets TypOperace
// and opens the window; a short timer then runs Nacti, which loads the mode's data, sets the
// enabled states and takes a fingerprint of the form. Switching between viewing and correcting
// goes through the same timer and load. m_plneni silences the field handlers during a load, and
// m_nacteno blocks saving until it is done. Uloz reads the form, has it checked, writes and
// commits; after a failure it restores the transaction or the row lock.
HX_FORMULAR(THX_F_REG03, HX_F_REG03)

using namespace hx::registr;

namespace {

const QString kTitulek = QStringLiteral("Identifikační údaje pacienta");
const QString kChybaUdaju = QStringLiteral("Chyba zadaných údajů");

// Returns the widget it was given, so creating and naming fit in one expression. The names matter:
// failed checks find their field by object name.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QString::fromLatin1(nazev));
  return w;
}

// Answers no while the rights or data module does not exist, so a part of the form that depends on
// a right stays closed then.
bool maPravo(const QString &kod, TTypOpravneni typ) {
  if (!HX_F_DMOPR || !HX_F_DM)
    return false;
  const TRec_PANZ p = HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, kod);
  return typ == OpravneniProhlizeni ? p.p : typ == OpravneniAktualizace ? p.a : typ == OpravneniNovy ? p.n : p.z;
}

// An empty code means that no workplace is set; the card is then neither loaded, shown nor
// editable.
QString pracoviste() { return HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(); }

// Goes through the record's own field description, so a field added to recordInfo takes part in
// the comparison of changes without any edit here.
template <class Rec> void pridejOtisk(QStringList &o, const Rec &rec) {
  for (const hx::data::FieldInfo &f : Rec::recordInfo())
    o << hx::data::fieldValue(f.type, f.constMember(&rec)).toString();
}

} // namespace

// The order counts: the user's options are read before the controls because they decide the
// layout, the codebooks are loaded before the lists are filled from them, and the handlers are
// connected last so that filling the lists does not run them.
THX_F_REG03::THX_F_REG03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_REG03"));
  setFormCaption(kTitulek);
  setBorderStyle(bsSingle);
  setMinMaxIkony(false);
  setAttribute(Qt::WA_DeleteOnClose);
  // Loading starts from a single-shot timer, after the show event has been handled, so messages
  // and lock waits happen with the window already opened.
  TimerOnShow = new QTimer(this);
  TimerOnShow->setObjectName(QStringLiteral("TimerOnShow"));
  TimerOnShow->setSingleShot(true);
  TimerOnShow->setInterval(1);
  connect(TimerOnShow, &QTimer::timeout, this, &THX_F_REG03::TimerOnShowTimer);
  // Opens the doctor's picker from the event loop and not from inside the key event that
  // EnterOsLekarICL is still handling.
  Timer_OsLekarICL = new QTimer(this);
  Timer_OsLekarICL->setObjectName(QStringLiteral("Timer_OsLekarICL"));
  Timer_OsLekarICL->setSingleShot(true);
  Timer_OsLekarICL->setInterval(1);
  connect(Timer_OsLekarICL, &QTimer::timeout, this, [this] {
    E_OsLekarICL->setFocus();
    E_OsLekarICL->StiskniTlacitko();
  });

  const TUzivatelParametry &volby = hx::ui::UzivatelParametry();
  // The two options have opposite defaults: any value but 2 puts the surname first, while the town
  // comes first only with 2.
  m_prijmeniPrvni = volby.PoradiJmenoPrijmeni != 2;
  m_mestoPrvni = volby.PoradiAdresa == 2;
  vytvorOvladace();
  // A database error is reported, but the window is still built, with whatever codebooks were read
  // by then.
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
      Ciselniky.nacti(HX_F_DM->ADO_Spojeni());
    } catch (const EHX_Databaze &e) {
      hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
    }
  }
  NactiPoziciOkna(this, true);
  naplnSeznamy(Ciselniky, this);
  PC_Udaje->setCurrentIndex(0);
  propojChovani();
}

THX_F_REG03::~THX_F_REG03() {
  UlozPoziciOkna(this, true);
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
}

void THX_F_REG03::vytvorOvladace() {
  auto *hlavni = new QVBoxLayout(this);
  hlavni->addWidget(vytvorIdentifikaci(this, m_prijmeniPrvni));
  auto *stred = new QHBoxLayout;
  stred->addWidget(vytvorPojisteni(this), 1);
  stred->addWidget(vytvorRegistraci(this), 1);
  hlavni->addLayout(stred);
  auto *dole = new QHBoxLayout;
  dole->addWidget(vytvorStranky(this, m_mestoPrvni), 1);
  dole->addWidget(vytvorKartu(this), 1);
  hlavni->addLayout(dole, 1);

  const auto akce = [this](QAction *&a, const char *nazev, const QString &text, Qt::Key klavesa) {
    a = hx::ui::akceOkna(this, nazev, text, {}, klavesa, hx::ui::VolbaAkce::KlavesaCelehoOkna);
  };
  akce(Act_Oprava, "Act_Oprava", QStringLiteral("Oprava"), Qt::Key_F3);
  akce(Act_Uloz, "Act_Uloz", QStringLiteral("Uložení"), Qt::Key_F2);
  akce(Act_Zavrit, "Act_Zavrit", QStringLiteral("Zavřít"), Qt::Key_Escape);
  // Escape is bound to both Act_Zavrit and Act_Zpet. NastavRezim keeps exactly one of them
  // enabled; with both enabled the shortcut would be ambiguous and trigger neither.
  akce(Act_Zpet, "Act_Zpet", QStringLiteral("Zpět"), Qt::Key_Escape);
  const auto tlacitko = [this](QPushButton *&b, const char *nazev, QAction *a) {
    b = pojmenuj(new QPushButton(a->text(), this), nazev);
    // Without this a focused button would become the default one and take Enter; NastavRezim makes
    // B_Uloz the default instead.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
  };
  tlacitko(B_Oprava, "B_Oprava", Act_Oprava);
  tlacitko(B_Uloz, "B_Uloz", Act_Uloz);
  tlacitko(B_Zavrit, "B_Zavrit", Act_Zavrit);
  tlacitko(B_Zpet, "B_Zpet", Act_Zpet);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  for (QPushButton *b : {B_Oprava, B_Uloz, B_Zavrit, B_Zpet})
    tlacitka->addWidget(b);
  hlavni->addLayout(tlacitka);
  connect(Act_Oprava, &QAction::triggered, this, &THX_F_REG03::Oprava);
  connect(Act_Uloz, &QAction::triggered, this, &THX_F_REG03::Uloz);
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  connect(Act_Zpet, &QAction::triggered, this, &THX_F_REG03::Zpet);
  resize(1060, 690);
}

void THX_F_REG03::propojChovani() {
  // The first letter of names, streets and towns is made upper case while typing.
  for (QLineEdit *e : std::initializer_list<QLineEdit *>{E_Jmeno, E_Prijmeni, E_Rozeny, E_TUlice, E_TObec, E_PUlice,
                                                           E_PObec, E_ZUlice, E_ZObec})
    connect(e, &QLineEdit::textEdited, this, [e](const QString &text) {
      const QString velke = VelkePrvniPismeno(text);
      if (velke == text)
        return;
      // Calling setText moves the cursor to the end, so the position is kept and put back. It
      // emits textChanged but not textEdited, so this handler does not call itself.
      const int kurzor = e->cursorPosition();
      e->setText(velke);
      e->setCursorPosition(kurzor);
    });
  // These fields offer values on entry or react to Enter, which no signal of the line edit covers;
  // eventFilter serves them.
  for (QWidget *w : std::initializer_list<QWidget *>{E_RodCis, E_DatNar, E_DatUmrt, E_Rozeny, E_KomHeslo, E_OsLekar,
                                                       E_OsLekarICL})
    w->installEventFilter(this);
  // ZmenaRodCis listens to textChanged, so it also runs when Nacti puts a typed number back by
  // setText. The next connection uses textEdited, because only real typing may mark the number as
  // typed before the load.
  connect(E_RodCis, &QLineEdit::textChanged, this, &THX_F_REG03::ZmenaRodCis);
  connect(E_RodCis, &QLineEdit::textEdited, this, [this] { m_psanoPredNactenim = m_psanoPredNactenim || !m_nacteno; });
  connect(E_CisPojist, &QLineEdit::textChanged, this, [this] {
    if (!m_plneni)
      NastavPovoleni();
  });
  connect(E_PojistenOd, &QDateEdit::dateChanged, this, &THX_F_REG03::ZmenaPojistenOd);
  connect(CB_Zaregistrovan, &QCheckBox::clicked, this, &THX_F_REG03::KlikZaregistrovan);
  connect(CB_Registratori, &QComboBox::currentIndexChanged, this, &THX_F_REG03::ZmenaRegistratora);
  connect(CB_PacientVPeci, &QCheckBox::clicked, this, &THX_F_REG03::NastavPovoleniKarty);
  connect(B_HistoriePoj, &QPushButton::clicked, this, &THX_F_REG03::HistoriePojisteni);
  connect(B_HistorieReg, &QPushButton::clicked, this, &THX_F_REG03::HistorieRegistraci);
  connect(B_KontrolaReg, &QPushButton::clicked, this, &THX_F_REG03::KontrolaRegistrace);
  connect(E_Dia, &QLineEdit::textEdited, this, [this](const QString &t) {
    if (t != t.toUpper()) {
      const int k = E_Dia->cursorPosition();
      E_Dia->setText(t.toUpper());
      E_Dia->setCursorPosition(k);
    }
  });

  pripojVybery(this);
}

// Entry operations.

bool THX_F_REG03::otevri(TRec_Kartoteka &rec, TTypOperace operace, TTypOpravneni pravo) {
  // Both results are cleared before the right is checked, so a refused opening returns false and
  // no result of an earlier use remains. For a new patient the caller's record is ignored and an
  // empty one is used. ShowModal then leads through showEvent and the timer to Nacti.
  RezimDetailPacienta = false;
  VysledekFormular = false;
  if (!hx::session::MaPravo(QStringLiteral("REG"), pravo, kTitulek))
    return false;
  TypOperace = operace;
  Akt_Rec_Kartoteka = operace == OperaceNovy ? TRec_Kartoteka{} : rec;
  m_zobrazitAdresy = maPravo(QStringLiteral("REG_Bydliste"), OpravneniProhlizeni);
  // The right to change addresses counts only together with the right to see them: hidden
  // addresses are shown as empty fields, and those must not be saved as values.
  m_zmenaAdres = m_zobrazitAdresy && maPravo(QStringLiteral("REG_Bydliste"), OpravneniAktualizace);
  ShowModal();
  return VysledekFormular;
}

// A save made from the detail returns to the detail and leaves the result false, so a finished
// load decides here as well. The caller then gets the record as last read or saved; when nothing
// was loaded, his record stays as it was.
void THX_F_REG03::DetailPacienta(TRec_Kartoteka &Rec_Kartoteka) {
  if (!otevri(Rec_Kartoteka, OperaceDetail, OpravneniProhlizeni) && !m_nacteno)
    return;
  Rec_Kartoteka = Akt_Rec_Kartoteka;
}

bool THX_F_REG03::OpravaPacienta(TRec_Kartoteka &Rec_Kartoteka) {
  const bool ulozeno = otevri(Rec_Kartoteka, OperaceOprava, OpravneniAktualizace);
  if (ulozeno)
    Rec_Kartoteka = Akt_Rec_Kartoteka;
  return ulozeno;
}

// The record returned can be a patient who already existed: ZmenaRodCis may turn the entry into
// his correction when the birth number is found.
bool THX_F_REG03::NovyPacient(TRec_Kartoteka &Rec_Kartoteka) {
  const bool ulozeno = otevri(Rec_Kartoteka, OperaceNovy, OpravneniNovy);
  if (ulozeno)
    Rec_Kartoteka = Akt_Rec_Kartoteka;
  return ulozeno;
}

// Works only while this form holds the row lock. The insurer is written and committed at once,
// apart from the rest of the form, and since the commit or rollback ends the transaction with its
// lock, the row is locked again afterwards. That also reads the new value into Akt_Rec_Kartoteka.
void THX_F_REG03::AktualizacePojisteni(const QString &KodPoj) {
  if (!m_zamceno)
    return;
  try {
    hx::data::spust(db(), QStringLiteral("update Kartoteka set kodPoj = ? where id = ?"),
                    {hodnotaTextu(KodPoj), Akt_Rec_Kartoteka.id});
    HX_F_DM->TransakceCommitForm(ADO_SpojeniUpdate);
    m_zamceno = false;
  } catch (const EHX_Databaze &e) {
    HX_F_DM->TransakceRollbackForm(ADO_SpojeniUpdate);
    m_zamceno = false;
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
  }
  if (!zamkni())
    HX_F_DM->ZobrazInfZamceno();
}

// Loading.

void THX_F_REG03::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  // Showing a window that is already loaded, for example after it was minimised, must not load it
  // again over typed values.
  if (!m_nacteno) {
    // Keys typed while the window opens go where a new patient or a correction starts, not into the first
    // box of the window.
    if (TypOperace != OperaceDetail)
      E_RodCis->setFocus();
    TimerOnShow->start();
  }
}

void THX_F_REG03::TimerOnShowTimer() {
  TimerOnShow->stop();
  VysledekFormular = false;
  Nacti();
}

// The common end of every load. The handlers are silenced first, the loader of the current mode
// runs, and only then are the enabled states, the fingerprint and m_nacteno set. Each early exit
// clears m_plneni, otherwise the field handlers would stay silent.
void THX_F_REG03::Nacti() {
  // A birth number typed before the new patient's empty form was loaded is his: it is typed in again once the
  // form stands, so that the insured number and the duplicate look-up follow it as they follow typing.
  const bool psano = m_psanoPredNactenim && TypOperace == OperaceNovy;
  const QString napsano = psano ? E_RodCis->text() : QString();
  const int kurzor = E_RodCis->cursorPosition();
  m_psanoPredNactenim = false;
  m_nacteno = false;
  m_plneni = true;
  try {
    switch (TypOperace) {
    case OperaceOprava:
      // False means that NactiOpravu has already settled the outcome, either by showing the detail
      // or by ending the dialog, so nothing more is done here.
      if (!NactiOpravu()) {
        m_plneni = false;
        return;
      }
      break;
    case OperaceNovy:
      NactiNovy();
      break;
    default:
      NactiDetail();
      break;
    }
  } catch (const EHX_Databaze &e) {
    m_plneni = false;
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
    setModalResult(mrCancel);
    return;
  }
  m_plneni = false;
  NastavPovoleni();
  RodCis_PredEditaci = rodneCislo();
  // The fingerprint is taken before a number typed early is put back, so that number counts as
  // unsaved work and closing the window asks about it.
  m_otisk = otisk(CtiFormular());
  m_nacteno = true;
  // Comes after m_plneni is cleared, because ZmenaRodCis ignores changes made during a load.
  if (psano) {
    E_RodCis->setText(napsano);
    E_RodCis->setCursorPosition(kurzor);
  }
  Q_EMIT Nacteno();
}

// Locks the patient's row in a new transaction and replaces Akt_Rec_Kartoteka with the row as
// locked, so older values do not survive. False covers both a row that could not be locked and a
// database error, which is reported here; the record then stays unchanged.
bool THX_F_REG03::zamkni() {
  m_zamceno = false;
  try {
    TRec_Kartoteka rec;
    if (!ZamkniPacientaVNoveTransakci(ADO_SpojeniUpdate, Akt_Rec_Kartoteka.id, rec))
      return false;
    Akt_Rec_Kartoteka = rec;
    m_zamceno = true;
    return true;
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
    return false;
  }
}

// Ends the transaction by a commit and so frees the row. The form's own writes, in Uloz and
// AktualizacePojisteni, are committed or rolled back where they are made.
void THX_F_REG03::uvolniZamek() {
  m_zamceno = false;
  if (HX_F_DM)
    HX_F_DM->TransakceCommitForm(ADO_SpojeniUpdate);
}

// The row is read into a local record first, so a missing row or a failed conversion leaves
// Akt_Rec_Kartoteka as it was.
bool THX_F_REG03::nactiPacienta() {
  QSqlRecord r;
  TRec_Kartoteka p;
  if (!hx::data::prvniRadek(db(), QStringLiteral("select * from Kartoteka where id = ?"), {Akt_Rec_Kartoteka.id}, r) ||
      !NaplnRec_Kartoteka(r, p))
    return false;
  Akt_Rec_Kartoteka = p;
  return true;
}

void THX_F_REG03::nactiKartu() {
  // The old card is dropped before the query. A patient without a card at this workplace thus ends
  // with an empty record, which ZobrazKartu shows as not in care.
  Rec_KartotekaEvidence = TRec_KartotekaEvidence{};
  if (pracoviste().isEmpty())
    return;
  QSqlRecord r;
  TRec_KartotekaEvidence k;
  if (hx::data::prvniRadek(db(), QStringLiteral("select * from KartotekaEvidence where pacId = ? and pracoviste = ?"),
                           {Akt_Rec_Kartoteka.id, pracoviste()}, r) &&
      NaplnRec_KartotekaEvidence(r, k))
    Rec_KartotekaEvidence = k;
  ZobrazKartu();
}

void THX_F_REG03::NactiDetail() {
  // Records that this window has shown the detail. Later it makes a correction offer \"Zpět\" and
  // makes a save return to the detail.
  RezimDetailPacienta = true;
  PresetRegistratoru();
  uvolniZamek();
  // A patient deleted in the meantime is raised as a database error; Nacti catches it, shows the
  // text and ends the dialog.
  if (!nactiPacienta())
    throw EHX_Databaze(QStringLiteral("Pacient nebyl v kartotéce nalezen."));
  ZobrazPacienta(Akt_Rec_Kartoteka);
  nactiKartu();
  NactiPojisteni();
  NactiRegistraci();
  NastavRezim();
  B_Zavrit->setFocus();
}

bool THX_F_REG03::NactiOpravu() {
  PresetRegistratoru();
  // The row is locked before it is read, so that the form shows what the save will change.
  setEnabled(false);
  const bool zamceno = zamkni();
  setEnabled(true);
  if (!zamceno) {
    HX_F_DM->ZobrazInfZamceno();
    // When the patient cannot be locked, a window that showed the detail goes back to it, while
    // one opened directly for a correction has nothing to show and closes.
    if (RezimDetailPacienta) {
      TypOperace = OperaceDetail;
      NactiDetail();
      m_plneni = false;
      // Nacti leaves at once after a false result, so the loaded state is set here; without it
      // DetailPacienta would not hand the record back.
      m_nacteno = true;
    } else {
      setModalResult(mrCancel);
    }
    return false;
  }
  // The spaces are removed before the fields are filled and the fingerprint taken, so this tidying
  // alone does not count as a change by the user.
  Akt_Rec_Kartoteka.tTelefon = OdstranMezeryCisla(Akt_Rec_Kartoteka.tTelefon);
  Akt_Rec_Kartoteka.tMobTelefon = OdstranMezeryCisla(Akt_Rec_Kartoteka.tMobTelefon);
  ZobrazPacienta(Akt_Rec_Kartoteka);
  nactiKartu();
  NactiPojisteni();
  NactiRegistraci();
  NastavRezim();
  E_RodCis->setFocus();
  return true;
}

void THX_F_REG03::NactiNovy() {
  uvolniZamek();
  // A new patient has no row to lock, but the save still needs an open transaction; the previous
  // one is ended first.
  HX_F_DM->TransakceBeginForm(ADO_SpojeniUpdate);
  PresetRegistratoru();
  Akt_Rec_Kartoteka = TRec_Kartoteka{};
  ZobrazPacienta(Akt_Rec_Kartoteka);
  Rec_KartotekaEvidence = TRec_KartotekaEvidence{};
  if (!pracoviste().isEmpty()) {
    Rec_KartotekaEvidence.zalKar = TDateTime::today();
    // If the codebook has a default care code, ZobrazKartu ticks the care box from it, so a new
    // patient starts with a card at the workplace.
    Rec_KartotekaEvidence.pece = Ciselniky.CisPece.VychoziKod;
  }
  ZobrazKartu();
  StavPojisteni = false;
  Akt_Rec_KartotekaPojisteni = TRec_KartotekaPojisteni{};
  E_CisPojist->clear();
  TRec_CisPoj poj;
  E_KodPoj->setText(NactiRec_CisPoj_Vychozi(poj) ? poj.kodpoj : QString());
  NastavKod_ComboBox(Ciselniky.CisDruhPojisteni, CB_DruhPojisteni, QStringLiteral("1"));
  E_PojistenOd->setDatum(TDateTime::fromDate(1992, 1, 1));
  StavRegistrace = false;
  Akt_Rec_KartotekaRegistrace = TRec_KartotekaRegistrace{};
  CB_Zaregistrovan->setChecked(false);
  E_RegDat->setDatum(TDateTime::today());
  E_RegICL->setText(HX_F_DM->Rec_Param_DokPoj.ICP);
  NastavKod_ComboBox(Ciselniky.CisStavReg, CB_RegStav, Ciselniky.CisStavReg.VychoziKod);
  NastavRezim();
  E_RodCis->setFocus();
}

void THX_F_REG03::PresetRegistratoru() {
  const bool jsou = !Ciselniky.CisAktRegistratori.IsEmpty();
  GB_Registrace->setEnabled(jsou);
  if (!jsou)
    return;
  // The previous value is put back rather than false, because this runs inside Nacti too: clearing
  // the flag here would wake the field handlers in the middle of a load.
  const bool puvodni = m_plneni;
  m_plneni = true;
  NastavKod_ComboBox(Ciselniky.CisAktRegistratori, CB_Registratori,
                     CiselnikyRegistru::vychoziNeboPrvni(Ciselniky.CisAktRegistratori));
  m_plneni = puvodni;
}

// Takes the patient's last insurance and remembers in StavPojisteni whether there is one. It also
// runs after the history window closes, so it guards the handlers itself and does not rely on
// Nacti.
void THX_F_REG03::NactiPojisteni() {
  TRec_KartotekaPojisteni rec;
  StavPojisteni = NactiPosledniPojisteni(db(), Akt_Rec_Kartoteka.id, rec);
  Akt_Rec_KartotekaPojisteni = StavPojisteni ? rec : TRec_KartotekaPojisteni{};
  const bool puvodni = m_plneni;
  m_plneni = true;
  E_CisPojist->setText(Akt_Rec_KartotekaPojisteni.cisPojist);
  E_KodPoj->setText(Akt_Rec_KartotekaPojisteni.kodPoj);
  NastavKod_ComboBox(Ciselniky.CisDruhPojisteni, CB_DruhPojisteni, Akt_Rec_KartotekaPojisteni.druhPojisteni.trimmed());
  E_PojistenOd->setDatum(Akt_Rec_KartotekaPojisteni.datz);
  m_plneni = puvodni;
}

void THX_F_REG03::NactiRegistraci() {
  const QString kod = ZjistiKod_ComboBox(Ciselniky.CisAktRegistratori, CB_Registratori);
  TRec_KartotekaRegistrace rec;
  // The registration belongs to the registrator chosen in the box, so that choice must be set
  // before the call. Without a registrator, or for a new patient, the database is not asked and
  // the registration fields are emptied.
  StavRegistrace = !kod.isEmpty() && TypOperace != OperaceNovy && NactiOtevrenouRegistraci(db(), Akt_Rec_Kartoteka.id, kod, rec);
  Akt_Rec_KartotekaRegistrace = StavRegistrace ? rec : TRec_KartotekaRegistrace{};
  const bool puvodni = m_plneni;
  m_plneni = true;
  CB_Zaregistrovan->setChecked(StavRegistrace);
  E_RegDat->setDatum(Akt_Rec_KartotekaRegistrace.datz);
  E_RegICL->setText(Akt_Rec_KartotekaRegistrace.kodICL);
  NastavKod_ComboBox(Ciselniky.CisStavReg, CB_RegStav, Akt_Rec_KartotekaRegistrace.stavReg);
  m_plneni = puvodni;
}

void THX_F_REG03::ZobrazPacienta(const TRec_Kartoteka &p) {
  const bool puvodni = m_plneni;
  m_plneni = true;
  E_RodCis->setText(p.rodCis);
  E_Jmeno->setText(p.jmeno);
  E_Prijmeni->setText(p.prijmeni);
  E_Titul->setText(p.titul);
  E_TitulZa->setText(p.titulZa);
  E_DatNar->setDatum(p.datNar);
  E_Rozeny->setText(p.rodnePrijmeni);
  E_CisOP->setText(p.cisOP);
  E_CsszEcp->setText(p.csszEcp);
  NastavKod_ComboBox(Ciselniky.CisPohlavi, CB_Pohlavi, p.pohlavi);
  NastavKod_ComboBox(Ciselniky.CisStavy, CB_Stav, p.stav);
  NastavKod_ComboBox(Ciselniky.CisNarodnosti, CB_Narodnost, p.narodnost);
  NastavKod_ComboBox(Ciselniky.CisStPrislusnosti, CB_StPrislusnost, p.stPrislusnost);
  E_DatUmrt->setDatum(p.datUmrt);
  CB_Izip->setChecked(p.izip);
  CB_Archiv->setChecked(p.archiv);
  // Addresses and contacts are shown only to a user with the view right on them.
  const bool a = m_zobrazitAdresy;
  E_TUlice->setText(a ? p.tUlice : QString());
  E_TPSC->setText(a ? p.tPSC : QString());
  E_TObec->setText(a ? p.tObec : QString());
  E_TTelefon->setText(a ? p.tTelefon : QString());
  E_TMobTelefon->setText(a ? p.tMobTelefon : QString());
  E_TEmail->setText(a ? p.tEmail : QString());
  E_PUlice->setText(a ? p.pUlice : QString());
  E_PPSC->setText(a ? p.pPSC : QString());
  E_PObec->setText(a ? p.pObec : QString());
  E_PTelefon->setText(a ? p.pTelefon : QString());
  NastavKod_ComboBox(Ciselniky.CisErpPruvodka, CB_ErpPruvodka, p.eRpPruvodka);
  E_MatkaPriJm->setText(p.matkaPriJm);
  // A year of 0 stands for not entered and is shown as an empty field, not as the digit 0.
  E_MatkaRokNar->setText(p.matkaRokNar ? QString::number(p.matkaRokNar) : QString());
  E_MatkaPovolani->setText(p.matkaPovolani);
  E_OtecPriJm->setText(p.otecPriJm);
  E_OtecRokNar->setText(p.otecRokNar ? QString::number(p.otecRokNar) : QString());
  E_OtecPovolani->setText(p.otecPovolani);
  E_Skola->setText(p.skola);
  E_Trida->setText(p.trida);
  NastavKod_ComboBox(Ciselniky.CisZamestnani, CB_Zamestnani, p.zamestnani);
  E_ZFirma->setText(p.firma);
  E_ZPovolani->setText(p.povolani);
  E_ZStredisko->setText(p.stredisko);
  E_ZUlice->setText(p.zUlice);
  E_ZPSC->setText(p.zPSC);
  E_ZObec->setText(p.zObec);
  E_ZTelefon->setText(p.zTelefon);
  E_KomHeslo->setText(p.komHeslo);
  E_InterniPoznamka->setPlainText(p.interniPoznamka);
  m_plneni = puvodni;
}

void THX_F_REG03::ZobrazKartu() {
  if (pracoviste().isEmpty())
    return;
  const TRec_KartotekaEvidence &k = Rec_KartotekaEvidence;
  // A card stored without a care code is still the patient's card: it is shown as in care, so that a save
  // without a change keeps it.
  const bool vPeci = !k.pece.isEmpty() || k.id != 0;
  CB_PacientVPeci->setChecked(vPeci);
  if (!vPeci) {
    NastavKod_RadioGroup(Ciselniky.CisPece, RG_Pece, Ciselniky.CisPece.VychoziKod);
    return;
  }
  E_ZalKar->setDatum(k.zalKar);
  E_Kontakt->setText(k.kontakt);
  E_OsLekarICL->setText(k.osLekarICL);
  E_OsLekar->setText(k.osLekar);
  E_Poznamka->setPlainText(k.poznamka);
  E_Skupina->setText(k.skupina);
  E_Dia->setText(k.dia);
  NastavKod_RadioGroup(Ciselniky.CisPece, RG_Pece, k.pece);
}

// Goes through every nested widget. Text and date fields become read-only, so their content can
// still be selected and copied; combo boxes, check boxes and radio groups have no such state and
// are disabled. Buttons are left to NastavRezim.
void THX_F_REG03::nastavCteni(bool cteni) {
  const QList<QWidget *> vse = findChildren<QWidget *>();
  for (QWidget *w : vse) {
    if (auto *e = qobject_cast<QLineEdit *>(w))
      e->setReadOnly(cteni);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
      m->setReadOnly(cteni);
    else if (auto *d = qobject_cast<QDateEdit *>(w))
      d->setReadOnly(cteni);
    else if (qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<hx::ui::RadioGroup *>(w))
      w->setEnabled(!cteni);
  }
}

void THX_F_REG03::NastavRezim() {
  static const char *const kPripony[] = {" - detail pacienta", " - oprava", " - nový pacient"};
  const int i = TypOperace == OperaceOprava ? 1 : TypOperace == OperaceNovy ? 2 : 0;
  setWindowTitle(kTitulek + QString::fromUtf8(kPripony[i]));
  if (QWidget *okno = Okno(); okno != this)
    okno->setWindowTitle(windowTitle());
  const bool detail = TypOperace == OperaceDetail;
  // Must come before the finer rules below, because it switches all controls together and would
  // otherwise undo the settings of the care box.
  nastavCteni(detail);
  B_HistoriePoj->setEnabled(TypOperace == OperaceOprava);
  B_HistorieReg->setEnabled(TypOperace == OperaceOprava);
  B_Oprava->setVisible(detail);
  Act_Oprava->setEnabled(detail);
  B_Uloz->setVisible(!detail);
  Act_Uloz->setEnabled(!detail);
  B_Uloz->setDefault(!detail);
  // A correction started from the detail offers \"Zpět\"; one opened directly offers \"Zavřít\".
  // The visible button, its action and TlacitkoZrusit follow the same value, so Escape and the
  // cancel button agree.
  const bool zpet = !detail && RezimDetailPacienta;
  B_Zpet->setVisible(zpet);
  Act_Zpet->setEnabled(zpet);
  B_Zavrit->setVisible(!zpet);
  Act_Zavrit->setEnabled(!zpet);
  TlacitkoZrusit = zpet ? B_Zpet : B_Zavrit;
  CB_PacientVPeci->setEnabled(!detail && !pracoviste().isEmpty());
  // Addresses and contacts: shown with the view right, editable only with the update right.
  for (QWidget *w : std::initializer_list<QWidget *>{E_TUlice, E_TPSC, E_TObec, E_TTelefon, E_TMobTelefon, E_TEmail,
                                                       E_PUlice, E_PPSC, E_PObec, E_PTelefon})
    w->setEnabled(m_zobrazitAdresy && (detail || m_zmenaAdres));
}

// Most insurance and registration fields need an insured number. The dates are the exception: with
// the number erased, E_PojistenOd stays open when an insurance is stored and E_RegDat when a
// registration is. In the detail nothing is done, because nastavCteni has already closed the
// fields and this would open some again.
void THX_F_REG03::NastavPovoleni() {
  if (TypOperace == OperaceDetail)
    return;
  const bool cislo = !cisloPojistence().isEmpty();
  E_KodPoj->setEnabled(cislo);
  CB_DruhPojisteni->setEnabled(cislo);
  E_PojistenOd->setEnabled(cislo || StavPojisteni);
  if (!Ciselniky.CisAktRegistratori.IsEmpty()) {
    const bool zaregistrovan = CB_Zaregistrovan->isChecked();
    CB_Zaregistrovan->setEnabled(cislo);
    E_RegDat->setEnabled(cislo ? zaregistrovan || StavRegistrace : StavRegistrace);
    E_RegICL->setEnabled(cislo && zaregistrovan);
    CB_RegStav->setEnabled(cislo && zaregistrovan);
  }
  NastavPovoleniKarty();
}

void THX_F_REG03::NastavPovoleniKarty() {
  if (TypOperace == OperaceDetail)
    return;
  // Card fields open only when the care box is ticked and a workplace is set, since a card is
  // stored under the workplace's code.
  const bool karta = CB_PacientVPeci->isChecked() && !pracoviste().isEmpty();
  for (QWidget *w : std::initializer_list<QWidget *>{RG_Pece, E_ZalKar, E_Kontakt, E_OsLekarICL, E_OsLekar, E_Dia,
                                                       E_Poznamka, E_Skupina})
    w->setEnabled(karta);
}

// Field behaviour.


QString THX_F_REG03::kodZ(const THX_F_Ciselnik &cis, const TVkComboBox *box) const { return ZjistiKod_ComboBox(cis, box); }

bool THX_F_REG03::eventFilter(QObject *watched, QEvent *event) {
  // Focus changes during a load are ignored, because the loaders move the focus themselves and
  // would set off the offers for fields only partly filled.
  if (event->type() == QEvent::FocusIn && !m_plneni) {
    if (watched == E_RodCis)
      RodCis_PredEditaci = rodneCislo();
    else if (watched == E_DatNar || watched == E_DatUmrt)
      VstupDatNar();
    else if (watched == E_Rozeny || watched == E_KomHeslo)
      VstupRozeny();
    else if (watched == E_OsLekar)
      VstupOsLekar();
  } else if (watched == E_OsLekarICL && event->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent *>(event)->key();
    // Returning true consumes Enter, so it does not go on to the default save button. When
    // EnterOsLekarICL declines, the key takes its usual way.
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && EnterOsLekarICL())
      return true;
  }
  return TVkForm::eventFilter(watched, event);
}

void THX_F_REG03::ZmenaRodCis() {
  if (m_plneni)
    return;
  const QString rc = rodneCislo();
  // An insured number equal to the birth number follows its edits.
  if (cisloPojistence() == RodCis_PredEditaci) {
    E_CisPojist->setText(rc);
    RodCis_PredEditaci = rc;
  }
  // The look-up is for new patients only and starts at nine characters, so a partly typed number
  // does not query the database.
  if (TypOperace != OperaceNovy || rc.size() <= 8)
    return;
  TRec_Kartoteka jiny;
  try {
    if (!NactiPacientaRC(db(), rc, jiny))
      return;
  } catch (const EHX_Databaze &) {
    return;
  }
  const QString adresa = jiny.pUlice.trimmed().isEmpty() ? SestavAdresu(jiny.tUlice, jiny.tObec, jiny.tPSC)
                                                          : SestavAdresu(jiny.pUlice, jiny.pObec, jiny.pPSC);
  const QString text = QStringLiteral("Pod uvedeným rodným číslem je v registru zapsán jiný pacient.\n\n") +
                       SestavJmeno(jiny.titul, jiny.prijmeni, jiny.jmeno, jiny.titulZa) + QLatin1Char('\n') + adresa +
                       QStringLiteral("\n\nPřejete si upravit jeho údaje?");
  if (hx::session::Zprava(this, QMessageBox::Warning, QStringLiteral("Duplicitní rodné číslo"), text,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  // The new patient's empty transaction ends; the found patient is corrected instead.
  HX_F_DM->TransakceRollbackForm(ADO_SpojeniUpdate);
  TypOperace = OperaceOprava;
  RezimDetailPacienta = false;
  Akt_Rec_Kartoteka = jiny;
  // Marks the form as not loaded, so the half-entered new patient can neither be saved nor asked
  // about while the found one is awaited.
  m_nacteno = false;
  // The reload is put off until the text change that led here has been fully handled; it then
  // loads the found patient the way a correction is opened.
  QTimer::singleShot(0, this, [this] { TimerOnShow->start(); });
}

// Offers the sex and birth date taken from the birth number, each only when it is still empty. It
// runs on entry to the date fields and again from Uloz, so repeated calls must not overwrite what
// the user chose.
void THX_F_REG03::VstupDatNar() {
  if (TypOperace == OperaceDetail || rodneCislo().isEmpty())
    return;
  // The sex comes from the same decoding of the birth number; a sex the user chose stays.
  if (CB_Pohlavi->currentIndex() < 0)
    if (const QString pohlavi = ZjistiPohlaviRC(rodneCislo()); !pohlavi.isEmpty())
      NastavKod_ComboBox(Ciselniky.CisPohlavi, CB_Pohlavi, pohlavi);
  if (!E_DatNar->JePrazdne())
    return;
  TDateTime d;
  if (ZjistiDatumNarozeni(rodneCislo(), d))
    E_DatNar->setDatum(d);
}

void THX_F_REG03::VstupRozeny() {
  // Only a new patient with an empty birth name and a filled surname gets an offer, so a stored or
  // typed name is not replaced.
  if (TypOperace != OperaceNovy || !E_Rozeny->text().isEmpty() || E_Prijmeni->text().trimmed().isEmpty())
    return;
  const QString rc = rodneCislo();
  if (rc.isEmpty())
    return;
  const QString pohlavi = ZjistiPohlaviRC(rc);
  // Men of any age and girls under 18 get the surname as their birth name. A woman of 17 gets it,
  // at 18 the field stays empty for the user to fill in.
  if (pohlavi == QLatin1String("M") || (pohlavi == QLatin1String("F") && ZjistiVekRC(rc, TDateTime::today()) < 18))
    E_Rozeny->setText(E_Prijmeni->text());
}

void THX_F_REG03::ZmenaPojistenOd() {
  if (m_plneni || TypOperace != OperaceOprava || !StavPojisteni || !StavRegistrace || E_PojistenOd->JePrazdne())
    return;
  // A registration that began with the current insurance moves with the new insurance period.
  const TDateTime od = E_PojistenOd->Datum();
  // Example: insurance and registration both began on 1 January 2020. Setting the insurance to 1
  // July 2021 moves the registration to the same day with the default state. A registration from 1
  // March 2020 is left alone, and so is every registration when the date moves backwards.
  if (od > Akt_Rec_KartotekaPojisteni.datz && Akt_Rec_KartotekaRegistrace.datz == Akt_Rec_KartotekaPojisteni.datz) {
    E_RegDat->setDatum(od);
    NastavKod_ComboBox(Ciselniky.CisStavReg, CB_RegStav, Ciselniky.CisStavReg.VychoziKod);
  }
}

void THX_F_REG03::KlikZaregistrovan() {
  NastavPovoleni();
  if (!CB_Zaregistrovan->isChecked())
    return;
  // Ticking the box again over a stored registration brings back only its state; the date and
  // E_RegICL keep what they show. Without a stored registration all three are offered afresh
  // below.
  if (StavRegistrace) {
    NastavKod_ComboBox(Ciselniky.CisStavReg, CB_RegStav, Akt_Rec_KartotekaRegistrace.stavReg);
    return;
  }
  E_RegDat->setDatum(TDateTime::today());
  E_RegICL->setText(HX_F_DM ? HX_F_DM->Rec_Param_DokPoj.ICP : QString());
  NastavKod_ComboBox(Ciselniky.CisStavReg, CB_RegStav, Ciselniky.CisStavReg.VychoziKod);
}

void THX_F_REG03::ZmenaRegistratora() {
  // A load chooses the registrator itself and then reads the registration, so only a choice made
  // by the user on a loaded form is handled here.
  if (m_plneni || !m_nacteno)
    return;
  try {
    NactiRegistraci();
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
  }
  NastavPovoleni();
}

void THX_F_REG03::VstupOsLekar() {
  // The name is looked up only when it is empty and E_OsLekarICL is filled, so a name typed by
  // hand stays.
  if (TypOperace == OperaceDetail || !E_OsLekar->text().isEmpty() || E_OsLekarICL->text().trimmed().isEmpty())
    return;
  E_OsLekar->setText(JmenoOsetrujicihoLekare(E_OsLekarICL->text().trimmed(), TDateTime::today()));
}

// Returns whether Enter has been used up. An empty field or a number is declined. Other text is
// searched as a name: a single match is entered directly, while none or several lead to the
// picker.
bool THX_F_REG03::EnterOsLekarICL() {
  const QString text = E_OsLekarICL->text().trimmed();
  if (TypOperace == OperaceDetail || text.isEmpty() || JeCiselnyText(text))
    return false;
  QStringList nalezene;
  try {
    // A database error leaves the list empty and is treated like no match, so the picker opens.
    nalezene = ZadateleDleNazvu(db(), text);
  } catch (const EHX_Databaze &) {
  }
  if (nalezene.size() == 1) {
    E_OsLekarICL->setText(nalezene.first());
    return true;
  }
  Timer_OsLekarICL->start();
  return true;
}

void THX_F_REG03::HistoriePojisteni() {
  if (TypOperace != OperaceOprava)
    return;
  Vytvor_HX_F_HISPOJ01();
  if (HX_F_HISPOJ01)
    HX_F_HISPOJ01->HistoriePojisteni(Akt_Rec_Kartoteka, true);
  Uvolni_HX_F_HISPOJ01();
  try {
    // The history window may have changed the last insurance, so it is read again before the
    // enabled states are worked out from StavPojisteni.
    NactiPojisteni();
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
  }
  NastavPovoleni();
}

void THX_F_REG03::HistorieRegistraci() {
  if (TypOperace != OperaceOprava)
    return;
  Vytvor_HX_F_HISREG01();
  if (HX_F_HISREG01)
    HX_F_HISREG01->HistorieRegistraci(Akt_Rec_Kartoteka, true);
  Uvolni_HX_F_HISREG01();
  try {
    // Read again for the registrator now chosen, because his open registration may have been
    // changed or ended in the history window.
    NactiRegistraci();
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
  }
  NastavPovoleni();
}

void THX_F_REG03::KontrolaRegistrace() {
  TRec_Kartoteka p;
  p.rodCis = rodneCislo();
  if (sluzbyRegistru().kontrolaRegistraci)
    sluzbyRegistru().kontrolaRegistraci(p);
}

void THX_F_REG03::Oprava() {
  // The window may have been opened with the view right alone.
  if (TypOperace != OperaceDetail || !hx::session::MaPravo(QStringLiteral("REG"), OpravneniAktualizace, kTitulek))
    return;
  TypOperace = OperaceOprava;
  // The correction goes through a full load, so the row is locked and read afresh instead of
  // reusing the values shown. RezimDetailPacienta stays true, which is what offers \"Zpět\".
  m_nacteno = false;
  TimerOnShow->start();
}

void THX_F_REG03::Zpet() {
  // Back to showing ends the correction as closing would: typed work is not dropped without the question.
  if (!RezimDetailPacienta || !zahoditZmeny())
    return;
  uvolniZamek();
  TypOperace = OperaceDetail;
  m_nacteno = false;
  TimerOnShow->start();
}

bool THX_F_REG03::FormCloseQuery() {
  // Typed work the window's close has just asked about (to save it or drop it) is not asked about twice.
  return NeulozeneZmeny() || zahoditZmeny();
}

// True means that the form may be left. There is no question in the detail, before a load has
// finished, after a successful save, or when the form equals its fingerprint; a value changed and
// then typed back counts as unchanged.
bool THX_F_REG03::zahoditZmeny() {
  // Typed work is not dropped without a question.
  if (TypOperace == OperaceDetail || !m_nacteno || VysledekFormular || otisk(CtiFormular()) == m_otisk)
    return true;
  return otazka(kTitulek, QStringLiteral("Změny identifikačních údajů pacienta nebyly uloženy.\n\n"
                                         "Přejete si okno přesto zavřít?"));
}

void THX_F_REG03::FormClose() {
  // A load still waiting on the timer must not start after the window has closed and open another
  // transaction.
  TimerOnShow->stop();
  m_zamceno = false;
  // What the window began and did not save is discarded with its transaction.
  if (HX_F_DM)
    HX_F_DM->TransakceRollbackForm(ADO_SpojeniUpdate);
}

// Reading, checking and saving.

FormularDetailu THX_F_REG03::CtiFormular() {
  // Collects the form into one value for the checks, the save and the fingerprint. It also
  // refreshes NovyStavRegistrace as a side effect, so that member matches the last reading.
  FormularDetailu f;
  ctiPacienta(f.pacient, Ciselniky, m_zmenaAdres);
  // Without the right to change them the addresses come from the loaded record, not from the
  // fields, which may be blank because they are hidden. The save then keeps the stored values.
  if (!m_zmenaAdres)
    PrevezmiAdresy(f.pacient, Akt_Rec_Kartoteka);
  f.karta = Rec_KartotekaEvidence;
  if (!pracoviste().isEmpty()) {
    // With a workplace set the card is built anew: an unticked care box gives an empty card.
    // Without a workplace the loaded record is passed on unchanged.
    f.karta = TRec_KartotekaEvidence{};
    if (CB_PacientVPeci->isChecked()) {
      f.karta.pracoviste = pracoviste();
      ctiKartu(f.karta, Ciselniky);
    }
  }
  ctiPojisteni(f.pojisteni, Ciselniky, StavPojisteni);
  const QString cislo = cisloPojistence();
  NovyStavRegistrace = !Ciselniky.CisAktRegistratori.IsEmpty() && CB_Zaregistrovan->isChecked() && !cislo.isEmpty();
  f.NovyStavRegistrace = NovyStavRegistrace;
  // The registration is read when one exists or is to begin. Ending one thus still carries its
  // date: StavRegistrace is true and NovyStavRegistrace false.
  if (StavRegistrace || NovyStavRegistrace)
    ctiRegistraci(f.registrace, Ciselniky, cislo);
  return f;
}

// Turns the form into a list of texts in a fixed order, which makes two readings comparable. The
// registration flag is added separately because it is not part of any record.
QStringList THX_F_REG03::otisk(const FormularDetailu &f) {
  QStringList o;
  pridejOtisk(o, f.pacient);
  pridejOtisk(o, f.karta);
  pridejOtisk(o, f.pojisteni);
  pridejOtisk(o, f.registrace);
  o << QString::number(f.NovyStavRegistrace);
  return o;
}

// Gathers the values as loaded, the counterpart of CtiFormular; the checks and the write get both
// and can tell what has changed.
StavDetailu THX_F_REG03::stavDetailu() const {
  StavDetailu s;
  s.TypOperace = TypOperace;
  s.Akt_Rec_Kartoteka = Akt_Rec_Kartoteka;
  s.Rec_KartotekaEvidence = Rec_KartotekaEvidence;
  s.StavPojisteni = StavPojisteni;
  s.Akt_Rec_KartotekaPojisteni = Akt_Rec_KartotekaPojisteni;
  s.StavRegistrace = StavRegistrace;
  s.Akt_Rec_KartotekaRegistrace = Akt_Rec_KartotekaRegistrace;
  s.pracoviste = pracoviste();
  s.zmenaAdres = m_zmenaAdres;
  return s;
}

// Its constant false lets a check report and fail in one return statement. The tab page is
// switched before the focus is set, because a field on a hidden page cannot take it visibly.
bool THX_F_REG03::chyba(const QString &text, QWidget *pole, const QString &titulek) {
  hx::session::Zprava(this, QMessageBox::Critical, titulek.isEmpty() ? kChybaUdaju : titulek, text);
  if (!pole)
    return false;
  // The page that holds the field is shown first.
  for (QWidget *w = pole; w && w != this; w = w->parentWidget())
    if (PC_Udaje->indexOf(w) >= 0)
      PC_Udaje->setCurrentWidget(w);
  pole->setFocus();
  return false;
}

bool THX_F_REG03::otazka(const QString &titulek, const QString &text, bool vychoziNe) {
  return hx::session::Zprava(this, QMessageBox::Warning, titulek, text, QMessageBox::Yes | QMessageBox::No,
                             vychoziNe ? QMessageBox::No : QMessageBox::Yes) == QMessageBox::Yes;
}

bool THX_F_REG03::KontrolaUdaju(const FormularDetailu &f) {
  const StavDetailu stav = stavDetailu();
  // The rules are outside the window and get only plain values. Fields are passed and returned as
  // object names, and questions go back to the user through the zeptej callback.
  KontrolaDetailu k{db(), stav, f};
  k.pole.tPSC = hx::ui::HodnotaMasky(E_TPSC);
  k.pole.pPSC = hx::ui::HodnotaMasky(E_PPSC);
  k.pole.zPSC = hx::ui::HodnotaMasky(E_ZPSC);
  k.pole.pacientVPeci = CB_PacientVPeci->isChecked();
  // Picks the first enabled field in this order as the place for registration errors, since a
  // disabled one could not take the focus.
  for (QWidget *w : std::initializer_list<QWidget *>{E_RegICL, E_RegDat, CB_Zaregistrovan})
    if (k.pole.poleRegistrace.isEmpty() && w->isEnabled())
      k.pole.poleRegistrace = w->objectName();
  k.pole.prvniJmeno = (m_prijmeniPrvni ? static_cast<QWidget *>(E_Prijmeni) : E_Jmeno)->objectName();
  k.zeptej = [this](const OtazkaKontroly &o) { return otazka(o.titulek, o.text, o.vychoziNe); };
  const VysledekKontroly v = hx::registr::KontrolaUdaju(k);
  m_znovuUlozit = v.znovu;
  if (v.ok)
    return true;
  QWidget *pole = v.pole.isEmpty() ? nullptr : findChild<QWidget *>(v.pole);
  // A failed check without a text shows no message and at most moves the focus to the field it
  // names.
  if (!v.text.isEmpty())
    return chyba(v.text, pole);
  if (pole)
    pole->setFocus();
  return false;
}

void THX_F_REG03::Uloz() {
  if (TypOperace == OperaceDetail || !m_nacteno)
    return;
  // A patient saved straight from his birth number, the birth-date field never entered, still gets the
  // birth date and sex the number gives.
  VstupDatNar();
  // A check can fail and yet ask for another pass through m_znovuUlozit. The form is then read
  // again and checked from the start; a plain failure leaves the loop and the save.
  for (;;) {
    m_znovuUlozit = false;
    const FormularDetailu f = CtiFormular();
    if (KontrolaUdaju(f))
      break;
    if (!m_znovuUlozit)
      return;
  }
  const FormularDetailu f = CtiFormular();
  if (!pracoviste().isEmpty())
    Rec_KartotekaEvidence = f.karta;
  const StavDetailu stav = stavDetailu();
  try {
    // A last check against the database runs before the write. Its failure keeps the transaction
    // open, so the user can correct the field and save again.
    const ChybaZadani ch = KontrolaZapisu(db(), stav, f);
    if (!ch.ok()) {
      chyba(ch.text, ch.pole.isEmpty() ? nullptr : findChild<QWidget *>(ch.pole));
      return;
    }
    const TRec_Kartoteka ulozeny = ZapisPacienta(db(), stav, f);
    HX_F_DM->TransakceCommitForm(ADO_SpojeniUpdate);
    m_zamceno = false;
    // The saved record is taken over only after the commit, so a failed save does not leave values
    // in memory that the database does not hold.
    Akt_Rec_Kartoteka = ulozeny;
  } catch (const EHX_Databaze &e) {
    // The rollback ends the row lock as well, which is why it is taken again below.
    HX_F_DM->TransakceRollbackForm(ADO_SpojeniUpdate);
    m_zamceno = false;
    if (jeDuplicitniRodneCislo(e))
      chyba(QStringLiteral("Pacient se zadaným rodným číslem již existuje!"), E_RodCis);
    else
      hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Uložení identifikačních údajů pacienta"),
                          QStringLiteral("Při pokusu o uložení identifikačních údajů pacienta došlo k chybě!\n") + e.zprava() +
                              QStringLiteral("\n\nIdentifikační údaje pacienta nebyly uloženy!"));
    // The next attempt needs the transaction, and a correction its lock, again.
    if (TypOperace == OperaceNovy) {
      HX_F_DM->TransakceBeginForm(ADO_SpojeniUpdate);
    } else if (!zamkni()) {
      HX_F_DM->ZobrazInfZamceno();
      if (RezimDetailPacienta) {
        TypOperace = OperaceDetail;
        m_nacteno = false;
        TimerOnShow->start();
      } else {
        setModalResult(mrCancel);
      }
    }
    return;
  }
  // A save started from the detail returns there and reloads it instead of closing.
  // VysledekFormular stays false, so DetailPacienta relies on m_nacteno.
  if (RezimDetailPacienta) {
    TypOperace = OperaceDetail;
    m_nacteno = false;
    TimerOnShow->start();
    return;
  }
  // Set before the dialog ends, because zahoditZmeny lets the window close without a question once
  // the result is true.
  VysledekFormular = true;
  setModalResult(mrOk);
}
