// The accounting export's progress window.
#include "economics/HX_U_MAGMA02.h"

#include "core/data/HX_U_DM.h"
#include "print/HX_U_REP01.h"
#include "ui/infra/zprava.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

// Runs one accounting export inside a modal window. VytvorExport only stores copies of the
// settings and opens the window; the work starts once it is shown and arrives through proved() in
// ProvedExport. There the whole content is built in memory, saved, reported and, if wanted,
// printed from Faktury. Setting the modal result ends the wait, and VytvorExport returns
// m_zapsano.
HX_FORMULAR(THX_F_MAGMA02, HX_F_MAGMA02)

namespace {
const QString kTitulek = QStringLiteral("Převod dat do účetního systému MAGMA");
}

THX_F_MAGMA02::THX_F_MAGMA02(QWidget *parent) : TOknoPrubehu(QStringLiteral("HX_F_MAGMA02"), kTitulek, parent) {
  // The title bar offers no close button, as the window ends itself through its modal result.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  L_Info = pridejPopisek("L_Info", 520);
  ProgressBar1 = pridejPruh("ProgressBar1");
  Timer1 = spustPoZobrazeni(200);
  resize(560, sizeHint().height());
}

THX_F_MAGMA02::~THX_F_MAGMA02() = default;

bool THX_F_MAGMA02::VytvorExport(const THX_F_MAGMA02_Nastaveni &nastaveni, const hx::ekonomika::TNastaveniMagma &soubor) {
  m_nastaveni = nastaveni;
  m_soubor = soubor;
  // Cleared before each run, so an earlier success is not returned for a run that fails.
  m_zapsano = false;
  ShowModal();
  return m_zapsano;
}

void THX_F_MAGMA02::ProvedExport() {
  const QString cesta = m_nastaveni.soubor;
  hx::ekonomika::TExportMagma v;
  try {
    v = hx::ekonomika::VytvorExportMagma(spojeni(), m_nastaveni, m_soubor, Faktury, [this](int pozice, int pocet, qint64 cisFak) {
      posun(pozice, pocet);
      oznam(QStringLiteral("Strpení, probíhá příprava exportního souboru - faktura: ") + QString::number(cisFak));
    });
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek,
                                QStringLiteral("Při přípravě exportního souboru '") + cesta +
                                    QStringLiteral("' došlo k chybě; soubor nebyl zapsán.\n") + QString::fromUtf8(e.what())});
    // The exception path leaves before the target is opened for writing below.
    setModalResult(mrAbort);
    return;
  }
  ProgressBar1->setValue(ProgressBar1->maximum());
  oznam(QStringLiteral("Strpení, probíhá příprava exportního souboru...") + QString::number(v.posledniFaktura));
  // The old file is replaced only by a whole new one.
  QSaveFile f(cesta);
  // The chain stops at the first failure. If the disk fills up, write does not return the full
  // size, commit is not reached, and QSaveFile drops its temporary file while the old one stays.
  const bool ok = f.open(QIODevice::WriteOnly) && f.write(v.soubor) == v.soubor.size() && f.commit();
  L_Info->clear();
  if (!ok) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek,
                                QStringLiteral("Při zápisu exportního souboru '") + cesta + QStringLiteral("'") +
                                    QStringLiteral(" došlo k chybě.")});
  } else {
    // Set before the message and the printing, so the result speaks of the file alone.
    m_zapsano = true;
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, kTitulek,
                                QStringLiteral("Exportní soubor '") + cesta + QStringLiteral("'") +
                                    QStringLiteral(" byl úspěšně zapsán.")});
    if (TiskRozuctovani)
      tiskRozuctovani();
  }
  setModalResult(ok ? mrOk : mrAbort);
}

void THX_F_MAGMA02::tiskRozuctovani() {
  // Remembers whether the report window was open already; one the user had open must not be
  // released at the end.
  const bool otevreny = JeOtevrenyFormular(QStringLiteral("HX_F_REP01"));
  Vytvor_HX_F_REP01();
  if (HX_F_REP01 && HX_F_REP01->VyberSestavu(QStringLiteral("MAGMA02_RozuctovaniFaktur"))) {
    hx::tisk::TZdrojDat zdroj;
    zdroj.pridej(QStringLiteral("DS_RozuctovaniFaktur"), &Faktury);
    HX_F_REP01->ZdrojDat = &zdroj;
    HX_F_REP01->Parametry.insert(QStringLiteral("PrevodniSoubor"),
                                 QStringLiteral("Soubor - ") + QFileInfo(m_nastaveni.soubor).fileName());
    HX_F_REP01->VytvorSestavu(AkceSestavaProhlizeni, false, QString(), 1, false);
    HX_F_REP01->Parametry.clear();
    // ZdrojDat points to the local zdroj, so it has to be cleared before this block ends.
    HX_F_REP01->ZdrojDat = nullptr;
  }
  if (!otevreny)
    Uvolni_HX_F_REP01();
}
