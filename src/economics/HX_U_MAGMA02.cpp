// The accounting export's progress window.
#include "economics/HX_U_MAGMA02.h"

#include "core/data/HX_U_DM.h"
#include "print/HX_U_REP01.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_MAGMA02, HX_F_MAGMA02)

namespace {
const QString kTitulek = QStringLiteral("Převod dat do účetního systému MAGMA");
}

THX_F_MAGMA02::THX_F_MAGMA02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_MAGMA02"));
  hx::ui::NastavPevnyDialog(this, kTitulek);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto *l = new QVBoxLayout(this);
  L_Info = hx::ui::VytvorPopisek(this, "L_Info");
  L_Info->setMinimumWidth(480);
  l->addWidget(L_Info);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  l->addWidget(ProgressBar1);
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, &THX_F_MAGMA02::ProvedExport);
  resize(520, sizeHint().height());
}

THX_F_MAGMA02::~THX_F_MAGMA02() = default;

bool THX_F_MAGMA02::VytvorExport(const THX_F_MAGMA02_Nastaveni &nastaveni, const hx::ekonomika::TNastaveniMagma &soubor) {
  m_nastaveni = nastaveni;
  m_soubor = soubor;
  m_zapsano = false;
  ShowModal();
  return m_zapsano;
}

void THX_F_MAGMA02::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  Timer1->start();
}

void THX_F_MAGMA02::ProvedExport() {
  const QString cesta = m_nastaveni.soubor;
  hx::ekonomika::TExportMagma v;
  try {
    QSqlDatabase db = Spojeni;
    if (!db.isValid()) {
      if (!m_spojeni)
        m_spojeni = std::make_unique<THX_Spojeni>(QStringLiteral("magma"));
      db = m_spojeni->db();
    }
    v = hx::ekonomika::VytvorExportMagma(db, m_nastaveni, m_soubor, Faktury, [this](int pozice, int pocet, qint64 cisFak) {
      ProgressBar1->setRange(0, qMax(pocet, 1));
      ProgressBar1->setValue(pozice);
      L_Info->setText(QStringLiteral("Strpení, probíhá příprava exportního souboru - faktura: ") + QString::number(cisFak));
      hx::session::zpracujUdalosti();
    });
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek,
                                QStringLiteral("Při přípravě exportního souboru '") + cesta +
                                    QStringLiteral("' došlo k chybě; soubor nebyl zapsán.\n") + QString::fromUtf8(e.what())});
    setModalResult(mrAbort);
    return;
  }
  ProgressBar1->setValue(ProgressBar1->maximum());
  L_Info->setText(QStringLiteral("Strpení, probíhá příprava exportního souboru...") + QString::number(v.posledniFaktura));
  hx::session::zpracujUdalosti();
  // The old file is replaced only by a whole new one.
  QSaveFile f(cesta);
  const bool ok = f.open(QIODevice::WriteOnly) && f.write(v.soubor) == v.soubor.size() && f.commit();
  L_Info->clear();
  if (!ok) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek,
                                QStringLiteral("Při zápisu exportního souboru '") + cesta + QStringLiteral("'") +
                                    QStringLiteral(" došlo k chybě.")});
  } else {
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
    HX_F_REP01->ZdrojDat = nullptr;
  }
  if (!otevreny)
    Uvolni_HX_F_REP01();
}
