// The main window's frame: creation, the status bar and information labels, the real start run by the
// start timer, the first-run set-up, the two-pass close, the entries of its action, session, workplace and
// version steps with what it answers them, and the toolbar buttons lent to module windows.
#include "app/shell/HX_F.h"

#include "app/shell/akce_hlavniho_okna.h"
#include "app/shell/aktualizace.h"
#include "app/shell/kontrola_verze_db.h"
#include "app/shell/obrazky.h"
#include "app/shell/po_vykresleni.h"
#include "app/shell/pracoviste_hlavniho_okna.h"
#include "app/shell/sezeni_hlavniho_okna.h"
#include "app/shell/sluzby_shellu.h"
#include "app/shell/smsovladani.h"
#include "app/shell/startup.h"
#include "app/shell/verzeprogramu.h"
#include "core/data/HX_U_DM.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/UzivatelParametry.h"
#include "core/data/records_clinical.h"
#include "core/session/HX_LOGAPP.h"
#include "core/session/obnova.h"
#include "core/session/HX_U_DB01.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/katalog/odlozeny_zapis.h"
#include "platform/registry.h"
#include "platform/system.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkNastaveni.h"
#include "ui/infra/nastaveni_tisku.h"
#include "ui/richtext/VkTextoveVzory.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSysInfo>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

THX_F *HX_F = nullptr;

namespace {

/// The SMS state panel; its label shows texts such as "Čeká se 10 minut".
constexpr int kSirkaPaneluSms = 170;

// The toggle keys as the program saw them pressed; the platform offers no portable query of them.
struct StavKlavesnice {
  bool insert = true;
  bool caps = false;
  bool num = false;
};

StavKlavesnice &stavKlavesnice() {
  static StavKlavesnice s;
  return s;
}

} // namespace

THX_F::THX_F(QWidget *parent, Vybaveni vybaveni) : QMainWindow(parent) {
  setObjectName(QStringLiteral("HX_F"));
  if (!HX_F)
    HX_F = this;
  const TStartupState &start = StartupState();

  m_mdi = new QMdiArea(this);
  m_mdi->setObjectName(QStringLiteral("MDIArea"));
  m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A window that closes hands the work back to the one the user came from (the desk a request was written
  // on), not to the one opened first.
  m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  setCentralWidget(m_mdi);

  vytvorStavovyRadek();
  NastavFormatCZ();
  setWindowTitle(TitulekHlavnihoOkna(start));
  QApplication::setApplicationDisplayName(windowTitle());
  vytvorInformace();

  CompInfo.ComputerName = hx::platform::computerName();
  CompInfo.UserName = hx::platform::osUserName();
  CompInfo.OSVersion = QSysInfo::prettyProductName();

  QApplication::setStartDragDistance(5);
  UzivatelParametry = new TUzivatelParametry(this);
  m_barvy = std::make_unique<TVkBarvyNastaveni>();
  m_ovladani = std::make_unique<TVkOvladaniNastaveni>();
  VkBarvyNastaveni = m_barvy.get();
  VkOvladaniNastaveni = m_ovladani.get();
  PrevezmiVolbyOvladani(*UzivatelParametry);
  // The keyword expander of the own edit controls: the user's template first, then the workplace's,
  // then the global one.
  if (HX_F_DM && !VkGlobTextoveVzory) {
    m_vzory = new TVkGlobTextoveVzory(HX_F_DM);
    m_vzory->SetFunction_Nacti_Rec_VkGlobVzory_KlicoveSlovo(&NactiRec_VkGlobVzory_KlicoveSlovo);
  }
  if (HX_F_DM) {
    HX_F_DM->UzivatelParametry = UzivatelParametry;
    HX_F_DM->poNacteniNastaveni = &PrevezmiVolbyOvladani;
    // The data module's locked-row notice as a box of the one main window.
    if (HX_F == this)
      HX_F_DM->zobrazInformaci = [this](const QString &titulek, const QString &text) {
        Zprava(QMessageBox::Information, titulek, text);
      };
    if (!start.RezimAktualizace) {
      const QString slozka = QCoreApplication::applicationDirPath();
      HX_F_DM->SouborSestav = slozka.isEmpty() ? QStringLiteral("sestavy.rav")
                                               : QDir(slozka).filePath(QStringLiteral("sestavy.rav"));
      // The older reports' project comes with the program; a file beside the program replaces it.
      if (!QFile::exists(HX_F_DM->SouborSestav) && QFile::exists(QStringLiteral(":/sestavy/sestavy.rav")))
        HX_F_DM->SouborSestav = QStringLiteral(":/sestavy/sestavy.rav");
    }
  }
  HX_LogovatInformace = start.Ladeni;

  // The real start runs in the first turn of the message loop after the window is shown: a delay
  // would only keep the user waiting.
  TimerZacatek = new QTimer(this);
  TimerZacatek->setObjectName(QStringLiteral("TimerZacatek"));
  TimerZacatek->setInterval(0);
  TimerZacatek->setSingleShot(true);
  connect(TimerZacatek, &QTimer::timeout, this,
          [this] { chranene(QStringLiteral("Chyba během startu aplikace"), [this] { TimerZacatekTimer(); }); });
  TimerKonec = new QTimer(this);
  TimerKonec->setObjectName(QStringLiteral("TimerKonec"));
  TimerKonec->setInterval(100);
  TimerKonec->setSingleShot(true);
  connect(TimerKonec, &QTimer::timeout, this, &THX_F::TimerKonecTimer);
  vytvorAktualizaci();

  if (vybaveni == Vybaveni::sOknem)
    zajistiVybaveni();
  if (HX_F == this) {
    // What the forms infrastructure asks of the main window.
    hx::ui::SluzbyShellu &ui = hx::ui::sluzbyShellu();
    ui.mdiArea = [this] { return m_mdi; };
    ui.uzivatelParametry = [this] { return UzivatelParametry; };
    ui.nastavButtonAktualizacePrehledu = [this](QAction *a) { NastavButton_AktualizacePrehledu(a); };
    ui.nastavButtonNastaveniPrehledu = [this](QAction *a) { NastavButton_NastaveniPrehledu(a); };
    ui.nastavButtonChangeItem = [this](QAction *a) { NastavButton_ChangeItem(a); };
    ui.nastavButtonNewItem = [this](QAction *a) { NastavButton_NewItem(a); };
    ui.nastavButtonDeleteItem = [this](QAction *a) { NastavButton_DeleteItem(a); };
    ui.nastavButtonNastaveniFiltru = [this](QAction *a) { NastavButton_NastaveniFiltru(a); };
    ui.nastavButtonNastaveniStranek = [this](QAction *a) { NastavButton_NastaveniStranek(a); };
    ui.ciselnik = [this](const QString &nazev) { return ciselnikDleJmena(nazev); };
    ui.volbaPracoviste = [this] { VolbaPracoviste({}); };
    ui.zmenaPrirazeniUzivatele = [this] { chranene(QStringLiteral("Volba pracoviště"), [this] { ZmenaPrirazeniUzivatele(); }); };
  }
  qApp->installEventFilter(this);
  KonecPrvniPruchod = true;
  resize(1024, 720);
}

THX_F::~THX_F() {
  qApp->removeEventFilter(this);
  hx::ui::SluzbyShellu &ui = hx::ui::sluzbyShellu();
  if (HX_F == this)
    ui = hx::ui::SluzbyShellu{};
  delete m_vzory.data();
  if (VkBarvyNastaveni == m_barvy.get())
    VkBarvyNastaveni = nullptr;
  if (VkOvladaniNastaveni == m_ovladani.get())
    VkOvladaniNastaveni = nullptr;
  if (HX_F_DM && HX_F_DM->UzivatelParametry == UzivatelParametry)
    HX_F_DM->UzivatelParametry = nullptr;
  if (HX_F == this) {
    if (HX_F_DM)
      HX_F_DM->zobrazInformaci = nullptr;
    HX_F = nullptr;
  }
}

void THX_F::vytvorStavovyRadek() {
  QStatusBar *sb = statusBar();
  sb->setObjectName(QStringLiteral("SB_HX"));
  sb->setSizeGripEnabled(false);
  struct Panel {
    QLabel **pole;
    const char *jmeno;
    int sirka;
    const char *text;
  };
  const Panel panely[] = {
      {&StBar_Panel_Main, "StBar_Panel_Main", 240, ""},
      {&StBar_Panel_Uzivatel, "StBar_Panel_Uzivatel", 130, "Uživatel:"},
      {&StBar_Panel_Obdobi, "StBar_Panel_Obdobi", 100, "Období:"},
      {&StBar_Panel_Pracoviste, "StBar_Panel_Pracoviste", 190, "Pracoviště:"},
      {&StBar_Panel_ICP, "StBar_Panel_ICP", 85, "IČP:"},
      {&StBar_Panel_InsOvr, "StBar_Panel_InsOvr", 35, ""},
      {&StBar_Panel_Cap, "StBar_Panel_Cap", 35, ""},
      {&StBar_Panel_Num, "StBar_Panel_Num", 35, ""},
  };
  for (const Panel &p : panely) {
    auto *l = new QLabel(QString::fromUtf8(p.text), sb);
    l->setObjectName(QString::fromLatin1(p.jmeno));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(p.sirka);
    l->setProperty("hx_sirka", p.sirka);
    // Shown once the bar lays the panels out.
    l->hide();
    *p.pole = l;
  }
  m_sms = std::make_unique<THX_SmsKomunikace>();
  m_sms->vytvorVlakno = VlaknoModuluSms(m_sms.get());
  PripojOknoSms(m_sms.get());
  m_sms->StBar_Panel_Sms->setFixedWidth(kSirkaPaneluSms);
  sb->installEventFilter(this);
}

// Each panel the bar takes lays the bar out again, and the first one loads the bar's font: done with
// the menus, so that the login dialog does not wait for it.
void THX_F::rozvrhniStavovyRadek() {
  QStatusBar *sb = statusBar();
  for (QLabel *l : {StBar_Panel_Main, StBar_Panel_Uzivatel, StBar_Panel_Obdobi, StBar_Panel_Pracoviste, StBar_Panel_ICP,
                    StBar_Panel_InsOvr, StBar_Panel_Cap, StBar_Panel_Num}) {
    sb->addWidget(l);
    l->show();
  }
  // The SMS state at the right end, beside the eight panels.
  sb->addPermanentWidget(m_sms->StBar_Panel_Sms);
  SB_HXResize();
}

void THX_F::vytvorAktualizaci() {
  Aktualizace = new THX_AktualizaceAplikace(this);
  TimerAktualizace = Aktualizace->TimerAktualizace;
  Aktualizace->uzivatelPrihlasen = [this] { return UzivatelPrihlasen; };
  Aktualizace->odhlaseniUzivatele = [this] { return OdhlaseniUzivatele(false, false); };
  Aktualizace->uvolniSpojeni = [this] { UvolniSpojeni(); };
  Aktualizace->zavriHlavniOkno = [this] { close(); };
  // The codebook import installs the update over the folder when it registers its windows.
  Aktualizace->aktualizujCiselniky = [](const QString &slozka) {
    if (const auto &f = hx::session::vstupyOken().aktualizujCiselniky)
      f(slozka);
  };
  // An update that did not start leaves the program running; whoever was signed out signs in again.
  Aktualizace->neprovedeno = [this] {
    if (!UzivatelPrihlasen)
      PrihlaseniUzivatele();
  };
}

void THX_F::UvolniSpojeni() {
  if (const auto &f = hx::shell::SluzbyShellu().UvolniLogySluzeb)
    f();
  delete HX_LOGAPP;
  HX_LOGAPP = nullptr;
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeni();
}

void THX_F::SB_HXResize() {
  // The SMS panel lies beside the status bar's own panels and takes its share first.
  int ostatni = m_sms ? m_sms->StBar_Panel_Sms->width() : 0;
  for (const QLabel *l : {StBar_Panel_Uzivatel, StBar_Panel_Obdobi, StBar_Panel_Pracoviste, StBar_Panel_ICP,
                          StBar_Panel_InsOvr, StBar_Panel_Cap, StBar_Panel_Num})
    ostatni += l->minimumWidth();
  const int sirka = std::max(1, statusBar()->width() - ostatni);
  StBar_Panel_Main->setMinimumWidth(sirka);
  StBar_Panel_Main->setMaximumWidth(sirka);
}

void THX_F::nastavPanel(QLabel *panel, const QString &text) {
  panel->setText(text);
  // The designed width; a text the font makes wider widens the panel rather than being cut.
  const int navrh = panel->property("hx_sirka").toInt();
  panel->setMinimumWidth(std::max(navrh, panel->sizeHint().width()));
  SB_HXResize();
}

void THX_F::NastavPanelUzivatele() {
  TRec_CisUzi &u = HX_F_DM->Rec_Akt_Uzivatel;
  // Only the names are taken from the row: the rest of the session's user record holds what the sign-in set.
  TRec_CisUzi r;
  r.UserName = u.UserName;
  try {
    if (!u.UserName.isEmpty() && NactiRec_CisUzi(r)) {
      u.prijmeni = r.prijmeni;
      u.jmeno = r.jmeno;
      u.titul = r.titul;
      u.titulZa = r.titulZa;
      u.podpis = r.podpis;
    }
  } catch (const EHX_Databaze &) {
    // The panel keeps the names read at the sign-in.
  }
  const QString jmeno = SestavJmeno(u.titul, u.prijmeni, u.jmeno, u.titulZa);
  nastavPanel(StBar_Panel_Uzivatel, QStringLiteral("Uživatel: ") + (jmeno.isEmpty() ? u.UserName : jmeno));
}

void THX_F::vytvorInformace() {
  // The labels lie on the MDI area's background, below any module window.
  m_informace = new QWidget(m_mdi->viewport());
  m_informace->setObjectName(QStringLiteral("P_Informace"));
  m_informace->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Shown once the labels have their places, not piled up in the corner before.
  m_informace->hide();
  const auto stitek = [this](QLabel *&pole, const char *jmeno, const QString &text) {
    pole = new QLabel(text, m_informace);
    pole->setObjectName(QString::fromLatin1(jmeno));
  };
  stitek(L_Copyright, "L_Copyright", QStringLiteral("© Tarvin"));
  stitek(L_FirmaWeb, "L_FirmaWeb", QString());
  stitek(L_VerzeNadpis, "L_VerzeNadpis", QStringLiteral("Verze:"));
  stitek(L_Verze, "L_Verze", hx::shell::VerzeProgramu());
  const QFileInfo program(QCoreApplication::applicationFilePath());
  stitek(L_Date, "L_Date", program.lastModified().date().toString(QStringLiteral("d.M.yyyy")));
  stitek(L_VerzeDBNadpis, "L_VerzeDBNadpis", QStringLiteral("Verze DB:"));
  stitek(L_VerzeDB, "L_VerzeDB", QString());
  stitek(L_VerzeRozhraniEReceptuNadpis, "L_VerzeRozhraniEReceptuNadpis", QStringLiteral("Verze rozhraní eReceptu:"));
  stitek(L_VerzeRozhraniEReceptu, "L_VerzeRozhraniEReceptu", QString::fromLatin1(hx::shell::VerzeRozhraniEReceptu));
  L_VerzeDBNadpis->hide();
  L_VerzeDB->hide();
  m_mdi->viewport()->installEventFilter(this);
  rozmistiInformace();
}

void THX_F::rozmistiInformace() {
  // The labels take their places with the menus; measuring their texts would make the login dialog wait.
  if (!m_informace || !m_ram)
    return;
  const QWidget *plocha = m_mdi->viewport();
  m_informace->setGeometry(plocha->rect());
  m_informace->lower();
  m_informace->show();
  // Each label's top edge lies a fixed distance above the bottom of the client area.
  struct Radek {
    QLabel *nadpis;
    QLabel *hodnota;
    int odspodu;
  };
  const Radek radky[] = {{L_Copyright, nullptr, 142}, {L_FirmaWeb, nullptr, 125}, {L_VerzeNadpis, L_Verze, 108},
                         {L_Date, nullptr, 91},       {L_VerzeDBNadpis, L_VerzeDB, 74},
                         {L_VerzeRozhraniEReceptuNadpis, L_VerzeRozhraniEReceptu, 57}};
  const int vpravo = plocha->width() - 16;
  for (const Radek &r : radky) {
    const int y = plocha->height() - r.odspodu;
    if (r.hodnota) {
      r.hodnota->adjustSize();
      r.hodnota->move(vpravo - r.hodnota->width(), y);
      r.nadpis->adjustSize();
      r.nadpis->move(vpravo - r.hodnota->width() - 6 - r.nadpis->width(), y);
    } else {
      r.nadpis->adjustSize();
      r.nadpis->move(vpravo - r.nadpis->width(), y);
    }
  }
}

bool THX_F::eventFilter(QObject *o, QEvent *e) {
  if (o == m_mdi->viewport() && e->type() == QEvent::Resize)
    rozmistiInformace();
  else if (o == statusBar() && e->type() == QEvent::Resize)
    SB_HXResize();
  else if (e->type() == QEvent::ToolTip && qobject_cast<QMenu *>(o)) {
    // A menu item that is off cannot be highlighted, so its status tip never shows: the reason it is off comes
    // as its tip where the pointer rests, and in the status bar.
    auto *menu = static_cast<QMenu *>(o);
    const auto *h = static_cast<QHelpEvent *>(e);
    if (const QAction *a = menu->actionAt(h->pos()); a && !a->isEnabled()) {
      const QString duvod = a->property("hx_duvod").toString();
      if (!duvod.isEmpty()) {
        QToolTip::showText(h->globalPos(), duvod, menu);
        statusBar()->showMessage(duvod);
        return true;
      }
    }
  } else if (e->type() == QEvent::KeyPress && o->isWidgetType()) {
    const auto *k = static_cast<QKeyEvent *>(e);
    if (!k->isAutoRepeat()) {
      StavKlavesnice &s = stavKlavesnice();
      bool zmena = true;
      switch (k->key()) {
      case Qt::Key_Insert:
        s.insert = !s.insert;
        break;
      case Qt::Key_CapsLock:
        s.caps = !s.caps;
        break;
      case Qt::Key_NumLock:
        s.num = !s.num;
        break;
      default:
        zmena = false;
      }
      if (zmena)
        AktualizujStavKlavesnice();
    }
  }
  return QMainWindow::eventFilter(o, e);
}

void THX_F::AktualizujStavKlavesnice() {
  const StavKlavesnice &s = stavKlavesnice();
  nastavPanel(StBar_Panel_InsOvr, s.insert ? QStringLiteral("INS") : QStringLiteral("OVR"));
  nastavPanel(StBar_Panel_Cap, s.caps ? QStringLiteral("CAP") : QString());
  nastavPanel(StBar_Panel_Num, s.num ? QStringLiteral("NUM") : QString());
}

QMessageBox::StandardButton THX_F::Zprava(QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                          QMessageBox::StandardButtons tlacitka, QMessageBox::StandardButton vychozi) {
  if (zprava)
    return zprava(ikona, titulek, text, tlacitka, vychozi);
  return hx::ui::zobrazZpravu(this, {ikona, titulek, text, tlacitka, vychozi});
}

void THX_F::chranene(const QString &titulek, const std::function<void()> &krok) {
  try {
    krok();
  } catch (const EHX_Databaze &e) {
    ZapisUdalostAplikace(Log_Error, titulek, e.zprava().left(200));
    Zprava(QMessageBox::Critical, titulek, e.zprava());
  } catch (const std::exception &e) {
    ZapisUdalostAplikace(Log_Error, titulek, QString::fromUtf8(e.what()).left(200));
    Zprava(QMessageBox::Critical, titulek, QString::fromUtf8(e.what()));
  }
}

void THX_F::ZpracujZpravu() {
  if (isMinimized())
    showNormal();
  raise();
  activateWindow();
  // A modal window on top (the login dialog, a question) is what the user must answer: it comes forward
  // over the main window, not behind it.
  if (QWidget *modalni = QApplication::activeModalWidget(); modalni && modalni != this) {
    modalni->raise();
    modalni->activateWindow();
  }
}

void THX_F::showEvent(QShowEvent *e) {
  QMainWindow::showEvent(e);
  if (m_zobrazeno)
    return;
  m_zobrazeno = true;
  AktualizujStavKlavesnice();
  // A session signed in before the window first showed has its start behind it.
  if (UzivatelPrihlasen)
    return;
  // Menus still to be built take the signed-out state when they are.
  if (m_ram)
    NastavMenuOdhlasen();
  TimerZacatek->start();
}

void THX_F::KontrolaDokumentace() {
  // Menus still to be built check the manual when they are.
  if (!m_vybaveni)
    return;
  if (QAction *a = akce(QStringLiteral("Act_HelpDokumentace")))
    a->setEnabled(QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("HX.pdf"))));
}

bool THX_F::JeZastaralyOS(int build) { return build < 7601 || build == 9200; }

void THX_F::KontrolaVerzeOS() {
  // The support limit concerns Windows builds; other systems have no build number to compare.
  if (QSysInfo::productType() != QLatin1String("windows"))
    return;
  const int build = QSysInfo::kernelVersion().section(QLatin1Char('.'), 2, 2).toInt();
  if (!JeZastaralyOS(build))
    return;
  Zprava(QMessageBox::Warning, QStringLiteral("Operační systém"),
         QStringLiteral("POZOR!\nVerze Vámi provozovaného operačního systému je zastaralá!\n\nOperační systém: ") +
             CompInfo.OSVersion +
             QStringLiteral("\n\nTato verze operačního systému není pro běh aplikace HX od 1.1.2022 podporována. "
                            "Kontaktujte prosím autory aplikace, pro možnost prodloužení podpory tohoto operačního "
                            "systému.\n\nTarvin"));
}

void THX_F::NastavMenuOdhlasen() {
  postavRam();
  krokyAkci().nastavMenuOdhlasen();
}

void THX_F::NastavMenuPrihlasen() {
  postavRam();
  krokyAkci().nastavMenuPrihlasen();
}

void THX_F::TimerZacatekTimer() {
  TimerZacatek->stop();
  // The modules' windows, the menus not built yet and the clean-up come once whatever the start shows
  // next stands painted, the login dialog while the user types, or else once the start is over.
  TPoVykresleni::naplanuj(this, [this] {
    hx::session::zapisOdlozenaOkna();
    zajistiRam();
    // Working folders of an archive or a restore that was killed hold the patients' data; no archive
    // or restore starts before the user has signed in.
    hx::session::UklidPracovnichAdresaru();
  });
  const TStartupState &start = StartupState();
  hx::shell::TSluzbyShellu &s = hx::shell::SluzbyShellu();
  KontrolaDokumentace();
  bool nastaveni = NactiAktNastaveni();
  if (HX_F_DM->DataSource.isEmpty() && !qEnvironmentVariableIsEmpty("HX_DEFAULT_PGHOST"))
    nastaveni = PouzijVychoziDatabazi() || nastaveni;
  if (s.NactiAktImplementace)
    s.NactiAktImplementace();
  // The project of the older report engine matters only where that engine is built.
  const auto maStarsiSestavy = [] {
    const hx::session::TOknoKatalogu *rep01 = hx::session::KatalogOken::instance().najdi(QStringLiteral("HX_F_REP01"));
    return rep01 && rep01->jeZapsano();
  };
  if (!start.RezimAktualizace && !HX_F_DM->NactiSouborSestav() && maStarsiSestavy())
    Zprava(QMessageBox::Critical, QStringLiteral("Chyba během startu aplikace"),
           QStringLiteral("Během startu aplikace došlo k chybě. \n\nSoubor sestav \"") + HX_F_DM->SouborSestav +
               QStringLiteral("\" nebyl nalezen.\n\nKontaktujte technickou podporu."));

  if (start.RezimAktualizace) {
    QCoreApplication::processEvents();
    // A copy that went through has started the installed program and closed this window; one that
    // did not leaves nothing to do in a program started only for the copy.
    if (Aktualizace->ProvedKopiiAktualizace() != THX_AktualizaceAplikace::TVysledekKopie::Nakopirovano)
      close();
    return;
  }
  if (start.RezimDokonceniAktualizace) {
    Aktualizace->DokonciAktualizaci();
    PrihlaseniUzivatele();
  } else if (TRec_Verze verze; Aktualizace->ZjistiExistenciStazeniAktualizace(verze)) {
    SpustProcesAktualizaceAplikace();
    return;
  } else {
    KontrolaVerzeOS();
    if (!nastaveni) {
      Zprava(QMessageBox::Warning, QStringLiteral("Nastavení aplikace"),
             QStringLiteral("Během spuštění aplikace nebylo nalezeno základní nastavení, které je nutné pro správný "
                            "běh aplikace.\n\nZadejte prosím základní parametry aplikace."));
      NastaveniAplikace();
    } else if (HX_F_DM->AktualizaceAut) {
      if (PrihlaseniUzivatele() && s.AutomatickaAktualizace)
        s.AutomatickaAktualizace(HX_F_DM->AktualizaceURL);
    } else {
      PrihlaseniUzivatele();
    }
  }
  if (UzivatelPrihlasen && !PouzeSpravaUzivatelu && HX_F_DM->Akt_Parametry->Rec_Parametry.ic.isEmpty() &&
      HX_F_DM->Akt_Parametry->Rec_Parametry.nazev.isEmpty())
    PoinstalacniNastaveni();
}

void THX_F::NastaveniAplikace() {
  const auto &f = hx::shell::SluzbyShellu().Nastaveni;
  if (!f)
    return;
  bool restart = false;
  if (!f(UzivatelPrihlasen, restart))
    return;
  if (!restart) {
    NactiAktNastaveni();
    return;
  }
  if (UzivatelPrihlasen && !OdhlaseniUzivatele(false, false))
    return;
  HX_F_DM->UkonciSpojeni();
  NactiAktNastaveni();
  PrihlaseniUzivatele();
}

bool THX_F::MuzeOtevrit(const QString &nazev) const {
  const hx::session::TOknoKatalogu *r = hx::session::KatalogOken::instance().najdi(nazev);
  if (!r || !r->otevri)
    return false;
  const THX_F_DM &dm = *HX_F_DM;
  // The users codebook is kept by administrators of the database only; its window says so itself, but
  // the first run does not open it for anybody else.
  if (nazev == QLatin1String("HX_F_UZI01") && !HX_F_DM->IsUserSysAdmin(dm.Rec_Akt_Uzivatel.UserName))
    return false;
  return r->pravo.isEmpty() || (HX_F_DMOPR && HX_F_DMOPR->OpravneniFce(dm.Rec_Akt_Uzivatel.UserName, r->pravo).p);
}

void THX_F::PoinstalacniNastaveni() {
  showMaximized();
  // The codebooks to check, as the message lists them; they open in the reverse order, so that the
  // users codebook comes first and the surgeries end on top.
  struct Ciselnik {
    const char *nazev;
    const char *text;
  };
  static const Ciselnik ciselniky[] = {
      {"HX_F_ORD01", "Číselník ordinací"}, {"HX_F_PRC01", "Číselník pracovišť"},
      {"HX_F_VAR01", "Číselník středisek"}, {"HX_F_LEK01", "Číselník lékařů"},
      {"HX_F_POJ01", "Číselník zdravotních pojišťoven"}, {"HX_F_UZI01", "Číselník uživatelů"},
  };
  // The practice parameters are changed with the update right of "PARAMETRY", as their dialog checks.
  const bool parametry = bool(hx::session::vstupyOken().zmenaParametru) && HX_F_DMOPR &&
                         HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("PARAMETRY")).a;
  QStringList seznam;
  if (parametry)
    seznam << QStringLiteral("Uživatelské parametry");
  QStringList otevrit;
  for (const Ciselnik &c : ciselniky) {
    const QString nazev = QString::fromLatin1(c.nazev);
    if (!MuzeOtevrit(nazev)) {
      // Codebooks of modules not built yet, or that this user may not open, are left out; the log says which.
      ZapisUdalostAplikace(Log_Warning, QStringLiteral("Poinstalační nastavení"),
                           QStringLiteral("Číselník %1 (%2) nelze nyní otevřít.").arg(QString::fromUtf8(c.text), nazev));
      continue;
    }
    seznam << QString::fromUtf8(c.text);
    otevrit.prepend(nazev);
  }
  const QString uvod = QStringLiteral("Během spuštění aplikace nebylo nalezeno základní uživatelské nastavení, které je "
                                      "nezbytné pro správný běh aplikace.\n\n");
  if (seznam.isEmpty()) {
    Zprava(QMessageBox::Warning, QStringLiteral("Poinstalační proces nastavení"),
           uvod + QStringLiteral("Nastavení číselníků a parametrů provede uživatel s potřebnými oprávněními "
                                 "(administrátor databáze)."));
    return;
  }
  Zprava(QMessageBox::Warning, QStringLiteral("Poinstalační proces nastavení"),
         uvod + QStringLiteral("Proveďte nastavení, kontrolu níže uvedených číselníků, parametrů!\n\n") +
             seznam.join(QLatin1Char('\n')));
  // The codebooks open one after another, each a title bar lower and to the right of the one before: each
  // would take its own centred place over the others, and only the last one's title would show.
  int poradi = 0;
  for (const QString &nazev : otevrit) {
    const qsizetype pred = m_mdi ? m_mdi->subWindowList().size() : 0;
    hx::session::KatalogOken::instance().najdi(nazev)->otevri(QString());
    hx::session::zpracujUdalosti();
    if (!m_mdi || m_mdi->subWindowList().size() <= pred)
      continue;
    QMdiSubWindow *o = m_mdi->subWindowList(QMdiArea::CreationOrder).constLast();
    const int krok = o->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, o) + 4;
    const QRect plocha = m_mdi->viewport()->rect();
    const QPoint misto(plocha.left() + poradi * krok, plocha.top() + poradi * krok);
    o->setGeometry(QRect(misto, o->size().boundedTo(QSize(plocha.right() + 1 - misto.x(), plocha.bottom() + 1 - misto.y()))));
    ++poradi;
  }
  if (parametry)
    ZmenaParametru();
  else
    ZapisUdalostAplikace(Log_Warning, QStringLiteral("Poinstalační nastavení"),
                         QStringLiteral("Parametry organizace (HX_F_PAR01) nelze nyní otevřít."));
  // A workplace made in the walk is nobody's until a user is given it; the desk needs one. The user's
  // own workplaces are taken over as soon as his row is saved.
  if (otevrit.contains(QStringLiteral("HX_F_UZI01")) && (!CisAktPracoviste || CisAktPracoviste->IsEmpty()))
    Zprava(QMessageBox::Information, QStringLiteral("Poinstalační proces nastavení"),
           QStringLiteral("Pro práci s kartou pacienta potřebujete pracoviště. Založte je v číselníku pracovišť a "
                          "přiřaďte si je v číselníku uživatelů:\n\nČíselníky → Uživatelé → Oprava uživatele → "
                          "stránka „Pracoviště“ → Uložit.\n\nPřiřazené pracoviště se zvolí hned po uložení, "
                          "nové přihlášení není potřeba."));
}

void THX_F::closeEvent(QCloseEvent *e) {
  e->ignore();
  if (KonecPrvniPruchod) {
    // The real close runs from a fresh turn of the event loop.
    KonecPrvniPruchod = false;
    TimerKonec->start();
    activateWindow();
    return;
  }
  if (UzivatelPrihlasen && !OdhlaseniUzivatele(true, true)) {
    activateWindow();
    return;
  }
  m_sms->UkonciSmsKomunikaci();
  e->accept();
}

void THX_F::TimerKonecTimer() {
  TimerKonec->stop();
  close();
}

void THX_F::VyberZdrojeAktualizace() {
  if (const auto &f = hx::shell::SluzbyShellu().VyberZdrojeAktualizace)
    f();
}

void THX_F::SpustProcesAktualizaceAplikace() { Aktualizace->SpustProcesAktualizaceAplikace(); }

// The session, the workplace and the database version are steps of their own units; the window keeps
// the entries the other modules and the tests call.

bool THX_F::PrihlaseniUzivatele() { return krokySezeni().PrihlaseniUzivatele(); }

bool THX_F::AutomatickePrihlaseniUzivatele(const QString &userName, const QString &password, const QString &pracoviste,
                                           bool kontrolaVerze, bool bezNastaveni) {
  return krokySezeni().AutomatickePrihlaseniUzivatele(userName, password, pracoviste, kontrolaVerze, bezNastaveni);
}

void THX_F::ZahajeniSezeni() { krokySezeni().ZahajeniSezeni(); }

void THX_F::NastaveniSezeni(const QString &pracoviste) { krokySezeni().NastaveniSezeni(pracoviste); }

bool THX_F::OdhlaseniUzivatele(bool archivace, bool neodeslane) {
  return krokySezeni().OdhlaseniUzivatele(archivace, neodeslane);
}

void THX_F::ZmenaHesla() { krokySezeni().ZmenaHesla(); }

void THX_F::ZmenaParametru() { krokySezeni().ZmenaParametru(); }

void THX_F::KontrolaNeodeslanychZaznamu() { krokySezeni().KontrolaNeodeslanychZaznamu(); }

void THX_F::KontrolaVerzeDB() { krokyVerzeDB().KontrolaVerzeDB(); }

bool THX_F::ExistujeAktualizaceDB(qint64 aktualni, qint64 pozadovana) {
  return ::ExistujeAktualizaceDB(aktualni, pozadovana);
}

void THX_F::NactiVerziDB() { krokyVerzeDB().NactiVerziDB(); }

void THX_F::VolbaPracoviste(const QString &Pracoviste) { krokyPracoviste().VolbaPracoviste(Pracoviste); }

void THX_F::ZmenaPrirazeniUzivatele() { krokyPracoviste().ZmenaPrirazeniUzivatele(); }

void THX_F::NactiParametryPracoviste() { krokyPracoviste().NactiParametryPracoviste(); }

void THX_F::NactiNastaveniPracovisteUzivatele() { krokyPracoviste().NactiNastaveniPracovisteUzivatele(); }

void THX_F::NactiParametryUzivatele() { krokyPracoviste().NactiParametryUzivatele(); }

void THX_F::NastavObdobiZpracovani() { krokyPracoviste().NastavObdobiZpracovani(); }

void THX_F::VytvorCiselniky() { vytvor(spojeni(), HX_F_DM->Rec_Akt_Uzivatel.UserName); }

void THX_F::NactiCiselnikyPracoviste() {
  THX_F_DM &dm = *HX_F_DM;
  nactiPracoviste(spojeni(), dm.Rec_Akt_Uzivatel.UserName, dm.Rec_Akt_Pracoviste.kod,
                  dm.IsUserSysAdmin(dm.Rec_Akt_Uzivatel.UserName));
}

void THX_F::UvolniCiselniky() { uvolni(); }

// The actions, menus and the toolbar buttons lent to module windows.

QAction *THX_F::akce(const QString &nazev) {
  zajistiVybaveni();
  return m_stavAkci.najdi(nazev);
}

bool THX_F::postavRam() {
  if (m_ram)
    return false;
  m_ram = true;
  TAkceHlavnihoOkna vybaveni = krokyAkci();
  vybaveni.vytvorHlavniNabidky(*this);
  vybaveni.vytvorNastrojoveListy(*this);
  rozvrhniStavovyRadek();
  rozmistiInformace();
  m_sms->NastavAkciParametru(m_stavAkci.najdi(QStringLiteral("Act_OrdSmsParametry")));
  return true;
}

void THX_F::zajistiRam() {
  if (!postavRam())
    return;
  // Built after the window showed, signed out: the state the window's show left to them.
  if (m_zobrazeno && !UzivatelPrihlasen)
    NastavMenuOdhlasen();
  else
    krokyAkci().nastavSluzbyModulu();
}

void THX_F::zajistiVybaveni() {
  zajistiRam();
  if (m_vybaveni)
    return;
  m_vybaveni = true;
  krokyAkci().vytvorAkce(*this);
  PrinterSetupDialog = new TPrinterSetupDialog(this);
  // Built after the window showed: the manual's check of the start is taken up here.
  if (m_zobrazeno)
    KontrolaDokumentace();
}

void THX_F::spustAkci(const QString &nazev) {
  const QAction *a = akce(nazev);
  chranene(a ? a->iconText() : windowTitle(), [this, nazev] { krokyAkci().provedAkci(nazev); });
}

void THX_F::ZrusHintTlacitka(QToolButton *tlacitko) {
  if (tlacitko)
    tlacitko->setToolTip(QString());
}

void THX_F::pujcTlacitko(QToolButton *b, QAction *a) {
  if (!a) {
    vratTlacitko(b);
    return;
  }
  // A lent action without a picture of its own shows the button's, the picture of its function.
  if (a->icon().isNull())
    a->setIcon(hx::shell::ObrazekAkce(b->property("ImageIndex").toInt()));
  b->setEnabled(true);
  b->setDefaultAction(a);
}

void THX_F::vratTlacitko(QToolButton *b) {
  const QString text = b->property("hx_vychozi_text").toString();
  if (QAction *a = b->defaultAction())
    b->removeAction(a);
  b->setDefaultAction(nullptr);
  b->setEnabled(false);
  ZrusHintTlacitka(b);
  if (!text.isEmpty())
    b->setText(text);
  b->setIcon(hx::shell::ObrazekAkce(b->property("ImageIndex").toInt()));
}

void THX_F::umozniTlacitko(QToolButton *b) {
  QAction *a = b->defaultAction();
  Q_ASSERT_X(a, "THX_F::UmozniButton", "the lent button holds no action");
  if (!a)
    return;
  // The action's update step decides, as the action itself would show it.
  if (a->isEnabled())
    b->setEnabled(true);
}

#define HX_PUJCOVANE_TLACITKO(Funkce, Tlacitko, Zakaz)                                                      \
  void THX_F::NastavButton_##Funkce(QAction *a) {                                                               \
    zajistiRam();                                                                                               \
    pujcTlacitko(Tlacitko, a);                                                                                 \
  }                                                                                                            \
  void THX_F::ZrusButton_##Funkce() {                                                                           \
    zajistiRam();                                                                                               \
    vratTlacitko(Tlacitko);                                                                                    \
  }                                                                                                            \
  void THX_F::UmozniButton_##Funkce() {                                                                         \
    zajistiRam();                                                                                               \
    umozniTlacitko(Tlacitko);                                                                                  \
  }                                                                                                            \
  void THX_F::Zakaz() {                                                                                         \
    zajistiRam();                                                                                               \
    Tlacitko->setEnabled(false);                                                                               \
  }

HX_PUJCOVANE_TLACITKO(ChangeItem, B_ChangeItem, ZakazButton_ChangeItem)
HX_PUJCOVANE_TLACITKO(NewItem, B_NewItem, ZakazButton_NewItem)
HX_PUJCOVANE_TLACITKO(DeleteItem, B_DeleteItem, ZakazButton_DeleteItem)
HX_PUJCOVANE_TLACITKO(AktualizacePrehledu, B_AktualizacePrehledu, ZakazButtom_AktualizacePrehledu)
HX_PUJCOVANE_TLACITKO(NastaveniPrehledu, B_NastaveniPrehledu, ZakazButton_NastaveniPrehledu)
HX_PUJCOVANE_TLACITKO(NastaveniFiltru, B_NastaveniFiltru, ZakazButton_NastaveniFiltru)
HX_PUJCOVANE_TLACITKO(NastaveniStranek, B_NastaveniStranek, ZakazButton_NastaveniStranek)

bool THX_F::NactiAktNastaveni() { return krokySezeni().NactiAktNastaveni(); }

bool THX_F::PouzijVychoziDatabazi() { return krokySezeni().PouzijVychoziDatabazi(); }

// What the steps ask of the window.

TAkceHlavnihoOkna THX_F::krokyAkci() { return {m_stavAkci, *this, *this, *this}; }

TSezeniHlavnihoOkna THX_F::krokySezeni() { return {*this, *this, *this}; }

TPracovisteHlavnihoOkna THX_F::krokyPracoviste() { return {*this, *this, *this}; }

TKontrolaVerzeDB THX_F::krokyVerzeDB() { return {*this, *this}; }

void THX_F::nastavPanel(TPanelStavu panel, const QString &text) {
  // In the order of the panels' kinds.
  QLabel *const panely[] = {StBar_Panel_Uzivatel, StBar_Panel_Obdobi, StBar_Panel_Pracoviste, StBar_Panel_ICP};
  nastavPanel(panely[static_cast<int>(panel)], text);
}

QMenuBar *THX_F::listaNabidek() { return menuBar(); }

QToolBar *THX_F::pridejNastrojovouListu(const QString &nazev) { return addToolBar(nazev); }

void THX_F::pridejAkciOkna(QAction *a) { addAction(a); }

void THX_F::odeberAkciOkna(QAction *a) { removeAction(a); }

void THX_F::zajistiAkce() { zajistiVybaveni(); }

QString THX_F::titulekOkna() const { return windowTitle(); }

void THX_F::zavriOkno() { close(); }

void THX_F::nastaveniTisku() {
  zajistiVybaveni();
  PrinterSetupDialog->Execute();
}

QObject *THX_F::vlastnikRelace() { return this; }

void THX_F::obnovVelikostOkna() {
  if (isMaximized())
    showNormal();
}

void THX_F::nactiPoziciOkna() { NactiPoziciOkna(this, false); }

void THX_F::ulozPoziciOkna() { UlozPoziciOkna(this, false); }

void THX_F::zobrazVerziDB(const QString &verze) {
  L_VerzeDB->setText(verze);
  L_VerzeDBNadpis->show();
  L_VerzeDB->show();
  rozmistiInformace();
}

void THX_F::skryjVerziDB() {
  L_VerzeDBNadpis->hide();
  L_VerzeDB->clear();
  L_VerzeDB->hide();
}

void THX_F::nabidniAktualizaciCiselniku() { Aktualizace->NabidniAktualizaciCiselniku(); }

void THX_F::ObnovaArchivu() { krokyAkci().Act_ObnovaArchivuExecute(); }
