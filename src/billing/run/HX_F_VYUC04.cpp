// The batch file export window and the existing-file dialog.
#include "billing/run/HX_F_VYUC04.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/data/HX_U_DM.h"
#include "print/HX_U_REP114.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_VYUC04, HX_F_VYUC04)
HX_FORMULAR(THX_F_VYUC08, HX_F_VYUC08)

using namespace hx::billing;

namespace {

/// "A:" of a target "A:\"; the folder itself on this system.
QString jednotka(const QString &cil) {
  return cil.size() >= 2 && cil.at(1) == QLatin1Char(':') ? cil.left(2).toUpper() : cil;
}

} // namespace

THX_F_VYUC08::THX_F_VYUC08(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_VYUC08"));
  setFormCaption(QStringLiteral("Uložení souboru dávek"));
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  L_Upozorneni = new QLabel(this);
  L_Upozorneni->setObjectName(QStringLiteral("L_Upozorneni"));
  L_Upozorneni->setWordWrap(true);
  L_Upozorneni->setMinimumWidth(420);
  l->addWidget(L_Upozorneni);
  const auto akce = [this](const char *nazev, const QString &text, const QString &napoveda) {
    return hx::ui::akceOkna(this, nazev, text, napoveda);
  };
  Act_Prepsat = akce("Act_Prepsat", QStringLiteral("Přepsat"), QStringLiteral("Přepsat soubor"));
  Act_UlozitJinam = akce("Act_UlozitJinam", QStringLiteral("Uložit jinam"),
                         QStringLiteral("Uložit soubor do jiného místa, pod jiným jménem"));
  Act_Prerusit = akce("Act_Prerusit", QStringLiteral("Přerušit"), QStringLiteral("Přerušit proces vyúčtování"));
  Act_Prerusit->setShortcut(Qt::Key_Escape);
  auto *t = new QHBoxLayout;
  t->addStretch();
  for (QAction *a : {Act_Prepsat, Act_UlozitJinam, Act_Prerusit}) {
    auto *b = new QPushButton(a->text(), this);
    b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
    b->setToolTip(a->toolTip());
    b->setDefault(a == Act_UlozitJinam);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    t->addWidget(b);
  }
  l->addLayout(t);
  vyberSouboru = [this](const QString &soubor, const QString &kodPoj) {
    return QFileDialog::getSaveFileName(
        this, FormCaption(), soubor,
        QStringLiteral("Soubory dávek/faktur pro ZP %1 (*.%1);;Všechny soubory (*.*)").arg(kodPoj), nullptr,
        QFileDialog::DontConfirmOverwrite);
  };
  connect(Act_Prepsat, &QAction::triggered, this, [this] {
    m_akce = AkcePrepsat;
    Zavri();
  });
  connect(Act_UlozitJinam, &QAction::triggered, this, [this] {
    const QString novy = vyberSouboru ? vyberSouboru(m_soubor, m_kodPoj) : QString();
    if (novy.isEmpty())
      return;
    m_soubor = novy;
    m_akce = AkceUlozitJinam;
    Zavri();
  });
  connect(Act_Prerusit, &QAction::triggered, this, [this] {
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Přerušení uložení souboru dávek/faktur"),
                                    QStringLiteral("Opravdu si přejete přerušit uložení souboru dávek/faktur?"),
                                    QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
      return;
    m_akce = AkcePrerusit;
    Zavri();
  });
}

void THX_F_VYUC08::UpozorneniExistenceSouboru(const QString &KodPoj, QString &Soubor, THX_F_VYUC08_Akce &Akce) {
  m_kodPoj = KodPoj;
  m_soubor = Soubor;
  m_akce = AkcePrerusit;
  L_Upozorneni->setText(QStringLiteral("Pozor, exportní soubor dávek/faktur \"") + QDir::toNativeSeparators(Soubor) +
                        QStringLiteral("\" již existuje."));
  QApplication::beep();
  ShowModal();
  Akce = m_akce;
  if (m_akce == AkceUlozitJinam)
    Soubor = m_soubor;
}

THX_F_VYUC08_Akce ZeptejSeNaExistujiciSoubor(const QString &kodPoj, QString &soubor) {
  THX_F_VYUC08_Akce a = AkcePrerusit;
  Vytvor_HX_F_VYUC08();
  if (HX_F_VYUC08)
    HX_F_VYUC08->UpozorneniExistenceSouboru(kodPoj, soubor, a);
  Uvolni_HX_F_VYUC08();
  return a;
}

THX_F_VYUC04::THX_F_VYUC04(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_VYUC04"));
  setFormCaption(QStringLiteral("Export dávek dokladů"));
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  L_Prubeh = new QLabel(this);
  L_Prubeh->setObjectName(QStringLiteral("L_Prubeh"));
  PB_Prubeh = new QProgressBar(this);
  PB_Prubeh->setObjectName(QStringLiteral("PB_Prubeh"));
  l->addWidget(L_Prubeh);
  l->addWidget(PB_Prubeh);
  setMinimumWidth(420);
  vyberSlozky = [this] {
    return QFileDialog::getExistingDirectory(this, QStringLiteral("Vyberte disk/adresář pro export souboru dávek"));
  };
}

std::function<void(const QList<QUuid> &)> &THX_F_VYUC04::TiskPruvodnihoListu() {
  static std::function<void(const QList<QUuid> &)> tisk = [](const QList<QUuid> &soubory) {
    THX_F_REP114_Nastaveni p;
    p.tisteneProtokoly = soubory;
    hx::tisk::TiskProtokolu(p, true);
  };
  return tisk;
}

bool THX_F_VYUC04::pripravDisketu(const QString &cil) {
  const QString mechanika = jednotka(cil);
  while (!JeDiskPripraven(cil))
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Zápis souboru dávek"),
                                    QStringLiteral("Vložte disketu do mechaniky ") + mechanika,
                                    QMessageBox::Retry | QMessageBox::Cancel}) != QMessageBox::Retry)
      return false;
  // Plain folders do not make a diskette full; hidden entries are not counted either. This system formats no
  // diskette, so the question is whether to write beside what is there.
  if (!QDir(cil).entryList(QDir::Files | QDir::System).isEmpty() &&
      hx::ui::zobrazZpravu(this, {QMessageBox::Question, QStringLiteral("Zápis souboru dávek na disketu"),
                                  QStringLiteral("Vložená disketa (") + mechanika +
                                      QStringLiteral(") není prázdná.\n\nPřejete si pokračovat v zápisu souboru dávek na "
                                                     "disketu?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return false;
  return true;
}

bool THX_F_VYUC04::ExportDavek(THX_F_VYUC04_Nastaveni &n, QIODevice *stream) {
  PoleVyexportovanychSouboru.clear();
  show();
  L_Prubeh->setText(QStringLiteral("Test výstupního zařízení..."));
  PB_Prubeh->setRange(0, 0);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (n.CilDavek.trimmed().isEmpty() && n.TypVystupuSouboru != VystupSouboruStream) {
    n.CilDavek = vyberSlozky ? vyberSlozky() : QString();
    if (n.CilDavek.isEmpty()) {
      hide();
      return false;
    }
  }
  const QSqlDatabase db = HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase();
  bool ok = false;
  try {
    TZapisDavek z(db, NactiKontextZaznamu(db), DatoveRozhraniPraxe());
    z.chyba = [this](const QString &t, const QString &x) { hx::ui::zobrazZpravu(this, {QMessageBox::Critical, t, x}); };
    z.existujiciSoubor = ZeptejSeNaExistujiciSoubor;
    z.opakovat = [this](const QString &t, const QString &x) {
      return hx::ui::zobrazZpravu(this, {QMessageBox::Critical, t, x, QMessageBox::Retry | QMessageBox::Cancel}) ==
             QMessageBox::Retry;
    };
    z.pripravMedium = [this](const QString &cil) { return pripravDisketu(cil); };
    z.prubeh = [this](int hotovo, int celkem) {
      L_Prubeh->setText(QStringLiteral("Export dávek dokladů... (doklad %1 z %2)").arg(hotovo).arg(celkem));
      PB_Prubeh->setRange(0, celkem);
      PB_Prubeh->setValue(hotovo);
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    ok = z.ExportDavek(n, stream);
    PoleVyexportovanychSouboru = z.PoleVyexportovanychSouboru;
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba při exportu souboru dávek"),
                                QString::fromUtf8(e.what())});
    ok = false;
  }
  if (ok && n.TypVystupuSouboru == VystupSouboruNaDisketu && !n.moznostExportuFaktury)
    hx::ui::informace(this, QStringLiteral("Zápis souboru dávek"),
                      QStringLiteral("Soubor dávek byl úspěšně zapsán.\n\nVyjměte disketu z disketové mechaniky ") +
                          jednotka(n.CilDavek));
  // A file that went into a stream (an e-submission) has no data carrier to send a cover sheet with.
  if (ok && !n.NetisknoutPruvodniList && n.TypVystupuSouboru != VystupSouboruStream &&
      !PoleVyexportovanychSouboru.isEmpty() && TiskPruvodnihoListu())
    TiskPruvodnihoListu()(PoleVyexportovanychSouboru);
  hide();
  return ok;
}
