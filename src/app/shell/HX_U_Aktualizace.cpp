// The update-source dialog "Aktualizace HX" and the main window's update action built on it.
#include "app/shell/HX_U_Aktualizace.h"

#include "app/shell/HX_U_KopieAktualizace.h"
#include "app/shell/HX_U_StazeniAktualizace.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_Aktualizace, HX_F_Aktualizace)

THX_F_Aktualizace::THX_F_Aktualizace(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_Aktualizace"), QStringLiteral("Aktualizace HX"));

  RB_Internet = new QRadioButton(QStringLiteral("Aktualizace aplikace, číselníků z internetu"), this);
  RB_Internet->setObjectName(QStringLiteral("RB_Internet"));
  E_CestaInternet = new TVkEdit(this);
  E_CestaInternet->setObjectName(QStringLiteral("E_CestaInternet"));
  RB_Adresar = new QRadioButton(QStringLiteral("Aktualizace aplikace, číselníků ze složky"), this);
  RB_Adresar->setObjectName(QStringLiteral("RB_Adresar"));
  E_CestaAdresar = new TVkDirectoryEdit(this);
  E_CestaAdresar->setObjectName(QStringLiteral("E_CestaAdresar"));

  Act_SpustAktualizaci = new QAction(QStringLiteral("Aktualizace"), this);
  Act_SpustAktualizaci->setObjectName(QStringLiteral("Act_SpustAktualizaci"));
  Act_SpustAktualizaci->setToolTip(QStringLiteral("Spuštění aktualizace aplikace, číselníků"));
  Act_Konec = new QAction(QStringLiteral("Konec"), this);
  Act_Konec->setObjectName(QStringLiteral("Act_Konec"));
  Act_Konec->setToolTip(QStringLiteral("Ukončení bez aktualizace"));
  Act_Konec->setShortcut(QKeySequence(Qt::Key_Escape));
  addAction(Act_Konec);
  B_Aktualizace = new QPushButton(Act_SpustAktualizaci->text(), this);
  B_Aktualizace->setObjectName(QStringLiteral("B_Aktualizace"));
  B_Aktualizace->setDefault(true);
  B_Konec = new QPushButton(Act_Konec->text(), this);
  B_Konec->setObjectName(QStringLiteral("B_Konec"));
  TlacitkoZrusit = B_Konec;

  auto *mrizka = new QGridLayout;
  mrizka->addWidget(RB_Internet, 0, 0, 1, 2);
  mrizka->addWidget(new QLabel(QStringLiteral("URL umístění aktualizace:"), this), 1, 0);
  mrizka->addWidget(E_CestaInternet, 1, 1);
  mrizka->addWidget(RB_Adresar, 2, 0, 1, 2);
  mrizka->addWidget(new QLabel(QStringLiteral("Složka umístění aktualizace:"), this), 3, 0);
  mrizka->addWidget(E_CestaAdresar, 3, 1);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(B_Aktualizace);
  tlacitka->addWidget(B_Konec);
  auto *hlavni = new QVBoxLayout(this);
  hlavni->addLayout(mrizka);
  hlavni->addLayout(tlacitka);
  resize(520, 170);

  TimerOnShow = new QTimer(this);
  TimerOnShow->setObjectName(QStringLiteral("TimerOnShow"));
  TimerOnShow->setSingleShot(true);
  TimerOnShow->setInterval(1);
  connect(TimerOnShow, &QTimer::timeout, this, &THX_F_Aktualizace::naplnPriZobrazeni);
  connect(RB_Internet, &QRadioButton::toggled, this, &THX_F_Aktualizace::povolCesty);
  connect(RB_Adresar, &QRadioButton::toggled, this, &THX_F_Aktualizace::povolCesty);
  connect(B_Aktualizace, &QPushButton::clicked, Act_SpustAktualizaci, &QAction::trigger);
  connect(B_Konec, &QPushButton::clicked, Act_Konec, &QAction::trigger);
  connect(Act_SpustAktualizaci, &QAction::triggered, this, &THX_F_Aktualizace::PotvrdVolbu);
  connect(Act_Konec, &QAction::triggered, this, [this] { setModalResult(mrCancel); });
}

bool THX_F_Aktualizace::VolbaAktualizace(TRec_VolbaAktualizace &rec) {
  Rec_VolbaAktualizace = rec;
  VysledekVolbaAktualizace = false;
  TimerOnShow->start();
  ShowModal();
  if (!VysledekVolbaAktualizace)
    return false;
  rec = Rec_VolbaAktualizace;
  return true;
}

void THX_F_Aktualizace::naplnPriZobrazeni() {
  if (Rec_VolbaAktualizace.typAktualizace == TypAktualizaceInternet) {
    if (!Rec_VolbaAktualizace.cestaAktualizace.isEmpty())
      E_CestaInternet->setText(Rec_VolbaAktualizace.cestaAktualizace);
    RB_Internet->setChecked(true);
  } else {
    E_CestaAdresar->setText(Rec_VolbaAktualizace.cestaAktualizace);
    RB_Adresar->setChecked(true);
  }
  if (E_CestaInternet->text().isEmpty() && HX_F_DM && !HX_F_DM->AktualizaceURL.isEmpty())
    E_CestaInternet->setText(HX_F_DM->AktualizaceURL);
  povolCesty();
  B_Aktualizace->setFocus();
}

void THX_F_Aktualizace::povolCesty() {
  E_CestaInternet->setEnabled(RB_Internet->isChecked());
  E_CestaAdresar->setEnabled(RB_Adresar->isChecked());
}

void THX_F_Aktualizace::PotvrdVolbu() {
  if (RB_Internet->isChecked()) {
    QString url = E_CestaInternet->text().trimmed();
    if (!url.isEmpty() && !url.endsWith(QLatin1Char('/')))
      url += QLatin1Char('/');
    Rec_VolbaAktualizace = {TypAktualizaceInternet, url};
  } else {
    Rec_VolbaAktualizace = {TypAktualizaceAdresar, E_CestaAdresar->text().trimmed()};
  }
  if (!KontrolaVolby())
    return;
  VysledekVolbaAktualizace = true;
  setModalResult(mrOk);
}

bool THX_F_Aktualizace::KontrolaVolby() {
  auto chyba = [this](const QString &text, QWidget *pole) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), text});
    pole->setFocus();
    return false;
  };
  const QString &cesta = Rec_VolbaAktualizace.cestaAktualizace;
  if (Rec_VolbaAktualizace.typAktualizace == TypAktualizaceInternet) {
    if (cesta.isEmpty())
      return chyba(QStringLiteral("URL umístění aktualizace musí být vyplněná!"), E_CestaInternet);
    return true;
  }
  if (cesta.isEmpty())
    return chyba(QStringLiteral("Adresář umístění aktualizace musí být vyplněný!"), E_CestaAdresar);
  if (!QFileInfo(QDir(cesta).absolutePath()).isDir())
    return chyba(QStringLiteral("Adresář umístění aktualizace neexistuje!"), E_CestaAdresar);
  return true;
}

void VyberZdrojeAktualizace(const std::function<void()> &spustProces) {
  TRec_VolbaAktualizace volba;
  while (true) {
    Vytvor_HX_F_Aktualizace();
    const bool zvoleno = HX_F_Aktualizace && HX_F_Aktualizace->VolbaAktualizace(volba);
    Uvolni_HX_F_Aktualizace();
    if (!zvoleno)
      return;
    bool nicNoveho = false;
    if (volba.typAktualizace == TypAktualizaceInternet) {
      Vytvor_HX_F_StazeniAktualizace();
      if (HX_F_StazeniAktualizace)
        HX_F_StazeniAktualizace->StazeniAktualizace(false, volba.cestaAktualizace, nicNoveho, spustProces);
      Uvolni_HX_F_StazeniAktualizace();
    } else {
      Vytvor_HX_F_KopieAktualizace();
      if (HX_F_KopieAktualizace)
        HX_F_KopieAktualizace->KopieAktualizace(volba.cestaAktualizace, nicNoveho, spustProces);
      Uvolni_HX_F_KopieAktualizace();
    }
    if (!nicNoveho)
      return;
  }
}
