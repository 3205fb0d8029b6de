// The registered-patients check: the file dialog and the window that reads, compares and prints.
#include "patients/register/HX_F_REG08.h"

#include "core/data/records_practice.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

// A chosen path goes from a dialog, freed at once, to a modal progress window that does its work
// from a timer started on showing. Reading fills Seznam and sets ImportDokoncen, the comparison
// fills Rozdily inside a transaction, and printing runs only when differences were found. A failed
// reading or comparison shows its message and skips the steps after it. The window then closes
// itself, which lets the modal call in NaimportujSeznam return.
HX_FORMULAR(THX_F_REG08, HX_F_REG08)
HX_FORMULAR(THX_F_REG09, HX_F_REG09)

namespace {

const QString kTitulek = QStringLiteral("Kontrola registrací pacientů");

} // namespace

THX_F_REG08::THX_F_REG08(QWidget *parent)
    : TDialogSouboru(QStringLiteral("HX_F_REG08"), kTitulek, Otevrit, QStringLiteral("Kontrola"), "Act_Kontrola",
                     QStringLiteral("Kontrola registrací pacientů"), parent) {}

// Nastaveni and the caller's n are written only after zadej succeeds, so a refused or cancelled
// dialog leaves both as they were.
bool THX_F_REG08::ZadaniKontrola(THX_F_REG09_Nastaveni &n) {
  QString soubor;
  if (!zadej(QStringLiteral("REG07"), hx::registr::KorenIODisku(), soubor))
    return false;
  Nastaveni.soubor = soubor;
  n = Nastaveni;
  return true;
}

bool THX_F_REG08::KontrolaSouboru(const QString &soubor) { return existujeSoubor(soubor); }

THX_F_REG09::THX_F_REG09(QWidget *parent) : TOknoPrubehu(QStringLiteral("HX_F_REG09"), kTitulek, parent) {
  L_Stav = pridejPopisek("L_Stav", 440);
  PB_Strpeni = pridejPruh("PB_Strpeni");
  otevriSpojeni();
  TimerStart = new QTimer(this);
  TimerStart->setObjectName(QStringLiteral("TimerStart"));
  // The timer fires once per start, and only when an event loop runs again, so the window is on
  // its way to the screen before the reading blocks the thread.
  TimerStart->setSingleShot(true);
  TimerStart->setInterval(1);
  connect(TimerStart, &QTimer::timeout, this, [this] { ProvedKontrolu(); });
}

THX_F_REG09::~THX_F_REG09() = default;

void THX_F_REG09::NaimportujSeznam(const QString &soubor) {
  Nastaveni.soubor = soubor;
  ShowModal();
  // ImportDokoncen tells a list that was read and is empty from a reading that failed and has
  // already shown its own message.
  if (ImportDokoncen && Seznam.polozky.isEmpty())
    hx::session::Zprava(nullptr, QMessageBox::Information, QStringLiteral("Import seznamu pojištěnců"),
                        QStringLiteral("Nebyla naimportována žádná položka seznamu"));
}

void THX_F_REG09::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (JeModalni())
    TimerStart->start();
}

bool THX_F_REG09::OtevriSoubor() {
  QFile f(Nastaveni.soubor);
  if (!f.open(QIODevice::ReadOnly)) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Import seznamu registrovaných pacientů"),
                        QStringLiteral("Chyba při otevření souboru"));
    return false;
  }
  L_Stav->setText(QStringLiteral("Strpení, načítám vstupní soubor..."));
  // The progress bar counts in int, so the byte size is capped at INT_MAX; for a larger file the
  // bar stays full once that many bytes are read.
  PB_Strpeni->setRange(0, int(qMin<qint64>(f.size(), INT_MAX)));
  hx::registr::CteniSeznamu cteni;
  qint64 precteno = 0;
  while (!f.atEnd()) {
    QByteArray radka = f.readLine();
    // Bytes are counted before the line end is cut, to match the file size: "abc" with CR LF adds
    // 5 to the progress, while the parser gets 3 bytes.
    precteno += radka.size();
    while (radka.endsWith('\n') || radka.endsWith('\r'))
      radka.chop(1);
    QString chyba;
    if (!cteni.pridejRadku(radka, chyba)) {
      hx::session::Zprava(this, QMessageBox::Critical, kTitulek,
                          QStringLiteral("Chybný obsah souboru \"%1\".\n%2\n\nKontrola nebyla provedena.").arg(Nastaveni.soubor, chyba));
      return false;
    }
    PB_Strpeni->setValue(int(qMin<qint64>(precteno, PB_Strpeni->maximum())));
    // Lets the window repaint inside the loop; user input is held back, so a click or key cannot
    // reach the window in the middle of reading.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  Seznam = cteni.seznam();
  ImportDokoncen = true;
  return true;
}

void THX_F_REG09::ProvedKontrolu() {
  if (OtevriSoubor() && !Seznam.polozky.isEmpty()) {
    L_Stav->setText(QStringLiteral("Strpení, probíhá porovnání seznamu s kartotékou pacientů..."));
    try {
      hx::data::Transakce t(spojeni());
      // The callback switches the bar from bytes of the file to compared items, i out of n.
      Rozdily = hx::registr::PorovnejSeznam(spojeni(), Seznam, [this](int i, int n) {
        PB_Strpeni->setRange(0, n);
        PB_Strpeni->setValue(i);
      });
      t.commit();
    } catch (const EHX_Databaze &e) {
      hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
      // A commit can fail after Rozdily was filled; clearing it keeps the differences of a failed
      // comparison from being printed.
      Rozdily.clear();
    }
    if (!Rozdily.isEmpty())
      TiskKontroly();
  }
  Zavri();
}

void THX_F_REG09::TiskKontroly() {
  L_Stav->setText(QStringLiteral("Příprava tisku..."));
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The bare codes are the fallback: a name is added only when its code list has the record.
  QString pojistovna = Seznam.pojistovna, lekar = Seznam.zahlavi.Hicp;
  TRec_CisPoj p;
  p.kodpoj = Seznam.pojistovna;
  if (NactiRec_CisPoj(p))
    pojistovna += QStringLiteral(" - ") + p.nazev;
  TRec_CisLek l;
  l.kod_icl = Seznam.zahlavi.Hicp;
  // The doctor's record is looked up for the day of the list, not for today; without that day the
  // lookup is skipped.
  l.datz = Seznam.den;
  if (!Seznam.den.isNull() && NactiRec_CisLek(l))
    lekar += QStringLiteral(" - ") + l.naz;
  QByteArray sablona;
  qint32 levy = 0, horni = 0;
  if (!NactiTiskovouSablonuFormulare(QStringLiteral("REG09_KontrolaRegistraci"), sablona, levy, horni) || !HX_F_FastRep ||
      !HX_F_DM_REP)
    return;
  TDatasetSestavy *tabulka = HX_F_DM_REP->Komponenta(QStringLiteral("REG09_MD_PacientiTisk"));
  if (!tabulka)
    return;
  // The table belongs to HX_F_DM_REP and not to this window, so rows of an earlier print must go
  // before the new ones are added.
  tabulka->EmptyTable();
  for (const hx::registr::TRozdilRegistrace &r : std::as_const(Rozdily))
    tabulka->Append({{QStringLiteral("prijmeni"), r.prijmeni},
                     {QStringLiteral("jmeno"), r.jmeno},
                     {QStringLiteral("rodcis"), r.rodcis},
                     {QStringLiteral("duod"), r.duod.isNull() ? QVariant() : QVariant(r.duod.toDate())},
                     {QStringLiteral("kodpoj"), r.kodpoj},
                     {QStringLiteral("kodIcl"), r.kodIcl},
                     {QStringLiteral("dats"), r.dats.isNull() ? QVariant() : QVariant(r.dats.toDate())},
                     {QStringLiteral("chyba"), r.chyba}});
  try {
    HX_F_FastRep->NastavTiskovouSablonu(sablona);
    HX_F_FastRep->DoplnUdajeOrganizace();
    HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("Pojistovna"), pojistovna);
    HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("Lekar"), lekar);
    HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), QStringLiteral("Copyright © Tarvin"));
    HX_F_FastRep->FR_Report.Name = kTitulek;
    tabulka->Open();
    HX_F_FastRep->VytvorReport(AkceReportShow, 1, QString());
  } catch (const std::exception &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek,
                        QStringLiteral("Sestavu se nepodařilo vytvořit.\n") + QString::fromUtf8(e.what()));
  }
}

namespace hx::registr {

// The path is kept in the local n because the dialog is freed before the check window is created.
void KontrolaRegistraciPacientu() {
  THX_F_REG09_Nastaveni n;
  Vytvor_HX_F_REG08();
  const bool ok = HX_F_REG08 && HX_F_REG08->ZadaniKontrola(n);
  Uvolni_HX_F_REG08();
  if (!ok)
    return;
  Vytvor_HX_F_REG09();
  if (HX_F_REG09)
    HX_F_REG09->NaimportujSeznam(n.soubor);
  Uvolni_HX_F_REG09();
}

} // namespace hx::registr
