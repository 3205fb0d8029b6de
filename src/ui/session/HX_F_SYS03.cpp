// The database archive dialog: its settings per user, the checks, and the run with its log.
#include "ui/session/HX_F_SYS03.h"

#include "ui/session/okna_spravy.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/VkSpinEdit.h"
#include "core/common/HX_U_FCE_Cisla.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Collects the settings of a database archive, checks them and runs the archiving with its log in
// a modal window. The constructor loads the stored settings into Rec_Archivace,
// ZobrazZadaniArchivace puts them into the fields, and NactiZadaniArchivace reads the fields back
// before a run and in the destructor, which stores them. ArchivaceDatabaze is the entry and shows
// the window only after its checks of the computer, the user and the connection.
// NastavStavArchivace locks the inputs and the closing during a run.
HX_FORMULAR(THX_F_SYS03, HX_F_SYS03)

namespace {

const QString kTitulek = QStringLiteral("Vytvoření archivu databáze");
const QString kFormular = QStringLiteral("HX_F_SYS03");

// The default applies only to a parameter that is not found; one whose text cannot be read as a
// logical value gives false.
bool parametrLogicky(const QString &nazev, bool chybi) {
  TRec_Params p{kFormular, nazev, {}};
  if (!NactiParametr(p))
    return chybi;
  return PrevedTextNaLogickou(p.paramValue).value_or(false);
}

// Both a missing and an unreadable number give the default: " 12 " is read as 12, while "12x"
// falls back to chybi.
qint32 parametrCislo(const QString &nazev, qint32 chybi) {
  TRec_Params p{kFormular, nazev, {}};
  if (!NactiParametr(p))
    return chybi;
  bool ok = false;
  const qint32 n = p.paramValue.trimmed().toInt(&ok);
  return ok ? n : chybi;
}

void ulozParametr(const QString &nazev, const QString &hodnota) { UlozParametr(TRec_Params{kFormular, nazev, hodnota}); }

// These texts have to stay readable for PrevedTextNaLogickou, through which parametrLogicky loads
// them at the next start.
QString logicky(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }

} // namespace

THX_F_SYS03::THX_F_SYS03(QWidget *parent) : TOknoPrubehu(QStringLiteral("HX_F_SYS03"), kTitulek, parent) {

  auto *hlavni = new QVBoxLayout(this);
  GB_Zadani = new QGroupBox(QStringLiteral("Kroky před archivací databáze"), this);
  GB_Zadani->setObjectName(QStringLiteral("GB_Zadani"));
  auto *kroky = new QVBoxLayout(GB_Zadani);
  CB_KontrolaDatabaze = new QCheckBox(QStringLiteral("Kontrola databáze"), GB_Zadani);
  CB_KontrolaDatabaze->setObjectName(QStringLiteral("CB_KontrolaDatabaze"));
  CB_KomprimaceDatabaze = new QCheckBox(QStringLiteral("Komprimace databáze"), GB_Zadani);
  CB_KomprimaceDatabaze->setObjectName(QStringLiteral("CB_KomprimaceDatabaze"));
  kroky->addWidget(CB_KontrolaDatabaze);
  kroky->addWidget(CB_KomprimaceDatabaze);
  hlavni->addWidget(GB_Zadani);

  GB_Zadani1 = new QGroupBox(QStringLiteral("Nastavení tvorby archivu databáze"), this);
  GB_Zadani1->setObjectName(QStringLiteral("GB_Zadani1"));
  auto *nastaveni = new QFormLayout(GB_Zadani1);
  E_CilArchivu = new TVkDirectoryEdit(GB_Zadani1);
  E_CilArchivu->setObjectName(QStringLiteral("E_CilArchivu"));
  E_CilArchivu->DialogTitle = QStringLiteral("Vyberte disk/adresář pro export souboru dávek");
  nastaveni->addRow(QStringLiteral("Cíl pro archiv databáze:"), E_CilArchivu);
  CB_OdstranitStareSoubory = new QCheckBox(QStringLiteral("Odstranit soubory starší než:"), GB_Zadani1);
  CB_OdstranitStareSoubory->setObjectName(QStringLiteral("CB_OdstranitStareSoubory"));
  E_DobaPocet = new TVkSpinEdit(GB_Zadani1);
  E_DobaPocet->setObjectName(QStringLiteral("E_DobaPocet"));
  E_DobaPocet->setRange(1, 999);
  CB_DobaTyp = new TVkComboBox(GB_Zadani1);
  CB_DobaTyp->setObjectName(QStringLiteral("CB_DobaTyp"));
  // The position in this list is the stored dobaTyp: 0 days, 1 weeks, 2 months. Reordering the
  // items would change the meaning of settings already saved.
  CB_DobaTyp->addItems({QStringLiteral("Dny"), QStringLiteral("Týdny"), QStringLiteral("Měsíce")});
  auto *stari = new QHBoxLayout;
  stari->addWidget(CB_OdstranitStareSoubory);
  stari->addWidget(E_DobaPocet);
  stari->addWidget(CB_DobaTyp);
  stari->addStretch();
  nastaveni->addRow(stari);
  hlavni->addWidget(GB_Zadani1);

  pridejPrubeh(hlavni, QStringLiteral("Průběh vytvoření archivu databáze:"));
  B_Archivace = pridejAkci(pridejKonec(hlavni, {}, "B_Konec", false), Act_Archivace, "Act_Archivace", "B_Archivace", kTitulek);
  resize(560, 520);

  connect(Act_Archivace, &QAction::triggered, this, &THX_F_SYS03::Act_ArchivaceExecute);
  // The signal also comes from setChecked, so plneniPoli mutes it while the fields are being
  // filled; ArchivaceDatabaze then sets the age fields once itself.
  connect(CB_OdstranitStareSoubory, &QCheckBox::toggled, this, [this] {
    if (!plneniPoli)
      NastavPoleStariSouboru();
  });

  Rec_Archivace.kontrolaDatabaze = parametrLogicky(QStringLiteral("kontrolaDatabaze"), false);
  Rec_Archivace.komprimaceDatabaze = parametrLogicky(QStringLiteral("komprimaceDatabaze"), false);
  TRec_Params cil{kFormular, QStringLiteral("cilArchivu"), {}};
  if (NactiParametr(cil))
    Rec_Archivace.cilArchivu = cil.paramValue;
  Rec_Archivace.odstranitStareSoubory = parametrLogicky(QStringLiteral("odstranitStareSoubory"), false);
  Rec_Archivace.dobaPocet = parametrCislo(QStringLiteral("dobaPocet"), 1);
  // The default -1 means that no unit is chosen yet.
  Rec_Archivace.dobaTyp = parametrCislo(QStringLiteral("dobaTyp"), -1);

  NapojPrubeh(*this, m_archivace.prubeh);
  if (HX_F_DM) {
    try {
      // The window keeps this connection from its construction until the destructor ends it. An
      // exception let out of here would prevent the window from being created at all.
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    } catch (const EHX_Databaze &) {
      // Reported when the dialog is asked to run.
    }
  }
}

THX_F_SYS03::~THX_F_SYS03() {
  // The fields can still be read here, since the child widgets are deleted only by the base class
  // after this body.
  NactiZadaniArchivace();
  ulozParametr(QStringLiteral("kontrolaDatabaze"), logicky(Rec_Archivace.kontrolaDatabaze));
  ulozParametr(QStringLiteral("komprimaceDatabaze"), logicky(Rec_Archivace.komprimaceDatabaze));
  ulozParametr(QStringLiteral("cilArchivu"), Rec_Archivace.cilArchivu);
  ulozParametr(QStringLiteral("odstranitStareSoubory"), logicky(Rec_Archivace.odstranitStareSoubory));
  ulozParametr(QStringLiteral("dobaPocet"), QString::number(Rec_Archivace.dobaPocet));
  ulozParametr(QStringLiteral("dobaTyp"), QString::number(Rec_Archivace.dobaTyp));
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

// Each failed check shows its reason or returns before the window opens, with the result still
// false. The first test must stay first, because the following ones use HX_F_DM without asking
// whether it exists.
bool THX_F_SYS03::ArchivaceDatabaze() {
  VysledekArchivaceDatabaze = false;
  if (!HX_F_DM || !HX_F_DM->IsSQLServerOnLocal()) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek,
                        QStringLiteral("Vytvoření archivu databáze lze provádět pouze na počítači, kde běží databázové jádro!"));
    return false;
  }
  const QString uzivatel = HX_F_DM->Rec_Akt_Uzivatel.UserName;
  // Kept in a member because the administrators' steps are set again whenever a run ends. A user
  // who is neither administrator nor backup operator gets no further.
  m_administrator = HX_F_DM->IsUserSysAdmin(uzivatel);
  if (!m_administrator && !HX_F_DM->IsUserDBBackupOperator(uzivatel)) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek,
                        QStringLiteral("Vytvoření archivu databáze mohou provádět pouze backup operátoři, nebo administrátoři databáze!"));
    return false;
  }
  if (!hx::session::MaPravo(QStringLiteral("SYS03"), OpravneniAktualizace, kTitulek))
    return false;
  if (!ADO_Spojeni.jePripojeno()) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, QStringLiteral("Spojení s databází není navázáno."));
    return false;
  }
  // The order matters: the stored values go in first and the administrators' steps are cut
  // afterwards. The other way round, a stored tick would reappear for a backup operator.
  ZobrazZadaniArchivace();
  NastavPoleStariSouboru();
  NastavKrokyAdministratora();
  NastavStavArchivace(ZadaniArchivace);
  ShowModal();
  return VysledekArchivaceDatabaze;
}

void THX_F_SYS03::ZobrazZadaniArchivace() {
  plneniPoli = true;
  CB_KontrolaDatabaze->setChecked(Rec_Archivace.kontrolaDatabaze);
  CB_KomprimaceDatabaze->setChecked(Rec_Archivace.komprimaceDatabaze);
  E_CilArchivu->setText(Rec_Archivace.cilArchivu);
  CB_OdstranitStareSoubory->setChecked(Rec_Archivace.odstranitStareSoubory);
  E_DobaPocet->setValue(Rec_Archivace.dobaPocet);
  // An index outside 0 to 2 shows an empty choice: a stored 3 becomes -1, as does -1 itself.
  CB_DobaTyp->setCurrentIndex(Rec_Archivace.dobaTyp >= 0 && Rec_Archivace.dobaTyp <= 2 ? Rec_Archivace.dobaTyp : -1);
  plneniPoli = false;
}

// The reverse of ZobrazZadaniArchivace. An empty choice of unit comes back as -1, and the target
// loses its outer spaces.
void THX_F_SYS03::NactiZadaniArchivace() {
  Rec_Archivace.kontrolaDatabaze = CB_KontrolaDatabaze->isChecked();
  Rec_Archivace.komprimaceDatabaze = CB_KomprimaceDatabaze->isChecked();
  Rec_Archivace.cilArchivu = E_CilArchivu->text().trimmed();
  Rec_Archivace.odstranitStareSoubory = CB_OdstranitStareSoubory->isChecked();
  Rec_Archivace.dobaPocet = E_DobaPocet->value();
  Rec_Archivace.dobaTyp = CB_DobaTyp->currentIndex();
}

// Tests the record and not the fields, so NactiZadaniArchivace has to run before it. True lets the
// run start.
bool THX_F_SYS03::KontrolaZadaniArchivace() { return hx::session::ZobrazChybuZadani(this, hx::session::KontrolaZadaniArchivace(Rec_Archivace)); }

void THX_F_SYS03::NastavPoleStariSouboru() {
  const bool zapnuto = CB_OdstranitStareSoubory->isChecked();
  E_DobaPocet->setEnabled(zapnuto);
  CB_DobaTyp->setEnabled(zapnuto);
}

void THX_F_SYS03::NastavKrokyAdministratora() {
  // The check and the shrink are the administrators' steps; a backup operator only archives.
  CB_KontrolaDatabaze->setEnabled(m_administrator);
  CB_KomprimaceDatabaze->setEnabled(m_administrator);
  // Disabling a check box does not untick it, and NactiZadaniArchivace reads the tick alone.
  // Without clearing it, a disabled step would still be passed to the run.
  if (!m_administrator) {
    CB_KontrolaDatabaze->setChecked(false);
    CB_KomprimaceDatabaze->setChecked(false);
  }
}

// The state and the enabled controls change together here, so FormCloseQuery and the buttons
// agree. Disabling a group box also disables what is inside it.
void THX_F_SYS03::NastavStavArchivace(TTypOperaceArchivace stav) {
  TypOperaceArchivace = stav;
  const bool zadani = stav == ZadaniArchivace;
  GB_Zadani->setEnabled(zadani);
  GB_Zadani1->setEnabled(zadani);
  Act_Archivace->setEnabled(zadani);
  Act_Konec->setEnabled(zadani);
  if (zadani)
    NastavKrokyAdministratora();
}

bool THX_F_SYS03::FormCloseQuery() { return TypOperaceArchivace == ZadaniArchivace; }

void THX_F_SYS03::Act_ArchivaceExecute() {
  // Backs up the disabled action: a trigger that still arrives during a run must not start a
  // second one.
  if (TypOperaceArchivace != ZadaniArchivace)
    return;
  NactiZadaniArchivace();
  if (!KontrolaZadaniArchivace())
    return;
  ProvedArchivaci();
}

void THX_F_SYS03::ProvedArchivaci() {
  // Has to come before the run, so that no input, new start or closing gets through if events are
  // processed meanwhile.
  NastavStavArchivace(PrubehArchivace);
  E_Prubeh->clear();
  // The result is that of the last run: a failed run after a good one has not archived the
  // database's present state, and the caller (an upgrade about to start) must know it.
  bool ok = false;
  behem([&] { ok = m_archivace.ProvedArchivaci(ADO_Spojeni.db(), Rec_Archivace); });
  // Unlocks the window whether the run succeeded or not. The dialog stays open, so the log can be
  // read and another run started.
  NastavStavArchivace(ZadaniArchivace);
  VysledekArchivaceDatabaze = ok;
}
