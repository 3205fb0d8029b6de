// The birth-number check file export: the file dialog and the paced export window.
#include "patients/register/HX_F_REG04.h"

#include "patients/register/kontrola_rc.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QShowEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

// Exports birth numbers to a text file in two windows: a dialog that yields the file name and a
// modal progress window that writes the file. ExportRodnychCisel() runs them one after the other.
// Showing the progress window starts a worker that calls krok() repeatedly: the first step loads
// the numbers and opens the file, later ones write a batch each until krok() returns false.
HX_FORMULAR(THX_F_REG04, HX_F_REG04)
HX_FORMULAR(THX_F_REG05, HX_F_REG05)

namespace {

const QString kTitulek = QStringLiteral("Export rodných čísel pro kontrolu ve VZP");

} // namespace

THX_F_REG04::THX_F_REG04(QWidget *parent)
    : TDialogSouboru(QStringLiteral("HX_F_REG04"), kTitulek, Ulozit, QStringLiteral("Exportovat"), "Act_Exportovat",
                     QStringLiteral("Export rodných čísel"), parent) {}

bool THX_F_REG04::ZadaniExport(THX_F_REG04_Nastaveni &n) {
  QString soubor;
  if (!zadej(QStringLiteral("REG04"), hx::registr::NavrhSouboruIcp(QStringLiteral(".I01")), soubor))
    return false;
  Nastaveni.soubor = soubor;
  n = Nastaveni;
  return true;
}

bool THX_F_REG04::KontrolaSouboru(const QString &soubor) {
  return lzeZapsatSoubor(soubor);
}

THX_F_REG05::THX_F_REG05(QWidget *parent) : TOknoPrubehu(QStringLiteral("HX_F_REG05"), kTitulek, parent) {
  L_Stav = pridejPopisek("L_Stav", 440);
  PB_Strpeni = pridejPruh("PB_Strpeni");
  otevriSpojeni();
  PB_Strpeni->hide();
  pridejKonec(rozvrzeni(), QStringLiteral("Konec exportu rodných čísel"));
  // The flag has to be set before Zavri(), because FormCloseQuery() would otherwise ask whether to
  // stop an export that has already ended.
  m_vlakno = std::make_unique<hx::registr::TVlaknoKroku>(this, [this] { return krok(); }, [this] {
    ExportDokoncen = true;
    zavriSoubor();
    Zavri();
  });
}

// The worker goes first: its callbacks use this window, the file and the list, and as the member
// declared before them it would otherwise be destroyed after them.
THX_F_REG05::~THX_F_REG05() {
  m_vlakno.reset();
  zavriSoubor();
}

void THX_F_REG05::VyexportujRC(const QString &soubor) {
  Nastaveni.soubor = soubor;
  ShowModal();
  // ExportDokoncen only says that the worker came to its end; an empty selection and an error have
  // their own flags and must not be followed by the success message.
  if (ExportDokoncen && !EmptyResult && !m_chyba)
    hx::session::Zprava(nullptr, QMessageBox::Information, QStringLiteral("Export rodných čísel"),
                        QStringLiteral("Export rodných čísel byl úspěšně dokončen."));
}

void THX_F_REG05::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (!m_vlakno->isRunning() && !m_vlakno->isFinished())
    m_vlakno->start();
}

// The first call writes no lines. It reads the numbers before opening the file with Truncate, so a
// failed or empty query leaves an existing file as it was. Later calls write up to RadkuNaKrok
// lines: 450 numbers at 200 a step go out as 200, 200 and 50, and the last call returns false.
bool THX_F_REG05::krok() {
  if (!m_otevreno) {
    m_otevreno = true;
    try {
      m_rodnaCisla = hx::registr::NactiRodnaCislaProKontrolu(spojeni());
    } catch (const EHX_Databaze &e) {
      m_chyba = true;
      hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Export rodných čísel"), e.zprava());
      return false;
    }
    if (m_rodnaCisla.isEmpty()) {
      EmptyResult = true;
      hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Export rodných čísel"),
                          QStringLiteral("Nebylo vybráno žádné rodné číslo pro kontrolu ve VZP."));
      return false;
    }
    vystSoubor.setFileName(Nastaveni.soubor);
    if (!vystSoubor.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      m_chyba = true;
      hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Export rodných čísel"),
                          QStringLiteral("Soubor \"%1\" nelze vytvořit.").arg(Nastaveni.soubor));
      return false;
    }
    L_Stav->setText(QStringLiteral("Exportuji rodná čísla..."));
    return true;
  }
  const auto nelzeZapisovat = [this] {
    m_chyba = true;
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Export rodných čísel"),
                        QStringLiteral("Do souboru \"%1\" nelze zapisovat.").arg(Nastaveni.soubor));
    return false;
  };
  for (int i = 0; i < RadkuNaKrok && m_radka < m_rodnaCisla.size(); ++i, ++m_radka)
    if (!hx::registr::ZapisRadkuI01(vystSoubor, m_rodnaCisla.at(m_radka)))
      return nelzeZapisovat();
  // The lines wait in the file's buffer: only its flush tells whether they reached the disk.
  if (m_radka >= m_rodnaCisla.size() && !vystSoubor.flush())
    return nelzeZapisovat();
  if (PoKroku)
    PoKroku(m_radka);
  return m_radka < m_rodnaCisla.size();
}

void THX_F_REG05::zavriSoubor() {
  if (vystSoubor.isOpen())
    vystSoubor.close();
}

bool THX_F_REG05::FormCloseQuery() {
  if (ExportDokoncen)
    return true;
  // The worker is paused while the question is open and resumed whatever the answer; after a yes,
  // FormClose() stops it for good.
  m_vlakno->Pozastav(true);
  const bool konec = hx::session::Zprava(this, QMessageBox::Question, QStringLiteral("Ukončení exportu rodných čísel"),
                                         QStringLiteral("Opravdu si přejete ukončit průběh exportu rodných čísel?"),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  m_vlakno->Pozastav(false);
  return konec;
}

// The worker is stopped before the file is closed, so that no step writes into a closed file.
void THX_F_REG05::FormClose() {
  // The file keeps what was written before the stop.
  m_vlakno->Zastav();
  zavriSoubor();
}

namespace hx::registr {

// The dialog is released before the export window opens; only the file name in `n` passes between
// them.
void ExportRodnychCisel() {
  THX_F_REG04_Nastaveni n;
  Vytvor_HX_F_REG04();
  const bool ok = HX_F_REG04 && HX_F_REG04->ZadaniExport(n);
  Uvolni_HX_F_REG04();
  if (!ok)
    return;
  Vytvor_HX_F_REG05();
  if (HX_F_REG05)
    HX_F_REG05->VyexportujRC(n.soubor);
  Uvolni_HX_F_REG05();
}

} // namespace hx::registr
