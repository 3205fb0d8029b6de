// The patient card desk: its pages and tabs, the menu merge, actions and toolbar, opening, switching and closing
// the patient (the checks around it are in kontroly_karty, the menus in nabidky_karty), and the workplace change.
#include "desk/HX_U_DESK01.h"

#include "desk/HX_U_DESK01G.h"
#include "desk/HX_U_DESK02.h"
#include "desk/HX_U_DESK05.h"
#include "desk/HX_U_DESK07.h"
#include "desk/kontroly_karty.h"
#include "desk/nabidky_karty.h"
#include "desk/rozhrani_okna_desky.h"
#include "desk/sluzby_desky.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/record.h"
#include "core/data/records_contract.h"
#include "patients/register/HX_U_REG03.h"
#include "patients/register/sluzby_registru.h"
#include "ui/infra/ikona.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/HX_U_SYS05.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QScopeGuard>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

// Runs the desk window, which holds one open patient and shows one page at a time. Requests from
// the search, the waiting room or other windows first close the open card through UzavreniKarty,
// then NactiPacienta fills Akt_Rec_Kartoteka and Akt_Rec_KartotekaEvidence and sets
// PacientOtevren. Pages learn of the change through the PacientZmenen signal of m_rozhrani, side
// windows through direct IBocniOkno calls. TB_Karta selects the page, while m_aktualniZalozka
// remembers the one really shown, so a page can refuse to be left. After PacientOtevren, the code
// lists or the workplace change, UmozniZakazFunkceKarty has to run again to bring the actions into
// line.
HX_FORMULAR(THX_F_DESK01, HX_F_DESK01)

using hx::desk::sluzbyDesky;

namespace {

const QString kTitulek = QStringLiteral("Karta pacienta");

QMessageBox::StandardButton zprava(QWidget *okno, QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                   QMessageBox::StandardButtons tlacitka = QMessageBox::Ok,
                                   QMessageBox::StandardButton vychozi = QMessageBox::NoButton) {
  return hx::ui::zobrazZpravu(okno, {ikona, titulek, text, tlacitka, vychozi});
}

// AktivaceStrany uses this to leave these three pages alone while they are not visible. The
// comparison is by exact title, so renaming one of these pages in its description must be repeated
// here, or the page loses that exception without any error.
bool jeTextovaStrana(const QString &titulek) {
  return titulek == QLatin1String("Zprávy, nálezy") || titulek == QLatin1String("Anamnéza") ||
         titulek == QLatin1String("Dekurs");
}

// Returns null when the catalogue has no such row. A row may also exist without its opening
// function, so callers test both the row and the function they want to call.
const hx::session::TOknoKatalogu *radekKatalogu(const char *nazev) {
  return hx::session::KatalogOken::instance().najdi(QString::fromLatin1(nazev));
}

} // namespace

QAction *THX_F_DESK01::akce(const char *nazev, const QString &text, const QString &napoveda, const QKeySequence &klavesa) {
  return hx::ui::akceOkna(this, nazev, text, napoveda, klavesa, hx::ui::VolbaAkce::TipZTitulku | hx::ui::VolbaAkce::StavovyTip);
}

// The order of steps matters. The actions come first because the menu and the toolbar take them by
// pointer, and the page menus must exist before VytvorStranky merges the pages' own menus into
// them. The saved tab settings are applied once the tabs exist. The tab signals are connected
// last, so none of this building reaches zmenaZalozky.
THX_F_DESK01::THX_F_DESK01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK01"));
  setAttribute(Qt::WA_DeleteOnClose);
  m_navrhTitulku = kTitulek;
  setFormCaption(kTitulek);
  setFormStyle(fsMDIChild);
  m_rozhrani = new TRozhraniOknaDesky(*this);

  vytvorAkce();
  propojAkce();
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->setSpacing(0);
  A_MainMenu = new QMenuBar(this);
  A_MainMenu->setObjectName(QStringLiteral("A_MainMenu"));
  hlavni->setMenuBar(A_MainMenu);
  m_menuStran = hx::desk::VytvorMenuKarty(*this);
  vytvorNastrojovouListu();
  hlavni->addWidget(ToolBar1);

  TB_Karta = new QTabBar(this);
  TB_Karta->setObjectName(QStringLiteral("TB_Karta"));
  TB_Karta->setExpanding(false);
  TB_Karta->setUsesScrollButtons(true);
  TB_Karta->setElideMode(Qt::ElideNone);
  hlavni->addWidget(TB_Karta);
  MainPanel = new QWidget(this);
  MainPanel->setObjectName(QStringLiteral("MainPanel"));
  auto *panel = new QGridLayout(MainPanel);
  panel->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(MainPanel, 1);
  // The desk is where the practice works all day: without a size of the user's it opens on all the room the
  // main window has for it (the room bounds the size), so that its pages have their lists and editors whole.
  resize(1920, 1200);

  vytvorCasovace();

  NastavVzhledMenu(this);
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      Ciselniky.nacti(HX_F_DM->ADO_Spojeni());
    } catch (const EHX_Databaze &) {
      // Each later read reports its own failure.
    }
  }
  NactiPoziciOkna(this, false);
  VytvorStranky();
  {
    const QSignalBlocker b(TB_Karta);
    NactiNastaveniZalozek(this, TB_Karta);
    // The restored selection can point at a tab that is hidden, or disabled because its page is
    // not available. The first tab that is both visible and enabled then takes over; if there is
    // none, the selection stays as it was.
    const int vybrana = TB_Karta->currentIndex();
    if (vybrana < 0 || !TB_Karta->isTabEnabled(vybrana) || !TB_Karta->isTabVisible(vybrana))
      for (int i = 0; i < TB_Karta->count(); ++i)
        if (TB_Karta->isTabEnabled(i) && TB_Karta->isTabVisible(i)) {
          TB_Karta->setCurrentIndex(i);
          break;
        }
  }
  // The tab signal is not connected yet, so the remembered index and the visible page are set by
  // hand; VytvorStranky left the pages hidden. The page is only shown here, its activation waits
  // for aktivaceDesky.
  m_aktualniZalozka = TB_Karta->currentIndex();
  if (TStranaDesky *s = stranaZalozky(m_aktualniZalozka))
    s->show();
  connect(TB_Karta, &QTabBar::currentChanged, this, &THX_F_DESK01::zmenaZalozky);
  // Keeps m_aktualniZalozka on the same page while the user drags tabs. With the current tab at 2,
  // dragging it to 0 gives 0, dragging tab 0 to 3 shifts it to 1, and dragging tab 4 to 1 shifts
  // it to 3. A move entirely on one side of it changes nothing. Without this, the next switch
  // would deactivate and hide the wrong page.
  connect(TB_Karta, &QTabBar::tabMoved, this, [this](int z, int na) {
    if (m_aktualniZalozka == z)
      m_aktualniZalozka = na;
    else if (z < m_aktualniZalozka && na >= m_aktualniZalozka)
      --m_aktualniZalozka;
    else if (z > m_aktualniZalozka && na <= m_aktualniZalozka)
      ++m_aktualniZalozka;
  });
  NastavViditelnostMenuStran();
}

// Needs both the actions and the two drop-down menus from vytvorAkce, so it must run after it.
void THX_F_DESK01::vytvorNastrojovouListu() {
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (QAction *a : {Act_DeskUdaje, Act_DeskOprava, Act_DeskNovy, Act_DeskUzavreni})
    ToolBar1->addAction(a);
  ToolBar1->addSeparator();
  ToolBar1->addAction(Act_DeskVyhledani);
  ToolBar1->addAction(Act_DeskVyberZCekarny);
  ToolBar1->addAction(Act_DeskPridatDoCekarny);
  // The toolbar creates its button when the action is added, so it can be looked up only now. With
  // MenuButtonPopup the body of the button still triggers the action, and just the arrow opens the
  // menu with the variant for a chosen date.
  if (auto *b = qobject_cast<QToolButton *>(ToolBar1->widgetForAction(Act_DeskPridatDoCekarny))) {
    b->setMenu(PM_ZaraditDoCekarny);
    b->setPopupMode(QToolButton::MenuButtonPopup);
  }
  ToolBar1->addSeparator();
  ToolBar1->addAction(Act_DeskObjednavky);
  if (auto *b = qobject_cast<QToolButton *>(ToolBar1->widgetForAction(Act_DeskObjednavky))) {
    b->setMenu(PM_Objednavky);
    b->setPopupMode(QToolButton::MenuButtonPopup);
  }
  ToolBar1->addSeparator();
  ToolBar1->addAction(Act_DeskPoznamky);
  ToolBar1->addAction(Act_DeskTiskStitku);
}

void THX_F_DESK01::vytvorCasovace() {
  // A patient asked for from elsewhere opens on a short timer, after the caller's own work has returned.
  T_KartaPacienta = new QTimer(this);
  T_KartaPacienta->setObjectName(QStringLiteral("T_KartaPacienta"));
  T_KartaPacienta->setSingleShot(true);
  T_KartaPacienta->setInterval(100);
  connect(T_KartaPacienta, &QTimer::timeout, this, [this] {
    T_KartaPacienta->stop();
    otevriZadanehoPacienta();
  });
  // Opens the patient edit a moment after the user agreed to it, instead of calling it from within
  // the load. It goes through the action's trigger, which Qt ignores on a disabled action: if the
  // card is closed meanwhile, UmozniZakazFunkceKarty has disabled Act_DeskOprava and nothing
  // opens.
  T_OpravaPacienta = new QTimer(this);
  T_OpravaPacienta->setObjectName(QStringLiteral("T_OpravaPacienta"));
  T_OpravaPacienta->setSingleShot(true);
  T_OpravaPacienta->setInterval(100);
  connect(T_OpravaPacienta, &QTimer::timeout, Act_DeskOprava, &QAction::trigger);
}

// Takes the desk down in dependency order: pending deletions and timers first, so nothing starts
// on a half-destroyed desk, then the tabs, then the pages, and the database connection last, once
// no page is left that could use it.
THX_F_DESK01::~THX_F_DESK01() {
  // A page's release turns the event loop (its editors leave the register of open windows): neither a second
  // deletion of the desk still waiting in the queue nor that of its MDI frame, which would delete the desk with
  // its children, may run inside this one and free the pages under it.
  QCoreApplication::removePostedEvents(this, QEvent::DeferredDelete);
  if (parentWidget())
    setParent(nullptr);
  T_KartaPacienta->stop();
  T_OpravaPacienta->stop();
  UlozPoziciOkna(this, false);
  {
    // Removing the selected tab makes Qt select another one. Unblocked, that would run
    // zmenaZalozky and activate pages that are about to be deleted.
    const QSignalBlocker b(TB_Karta);
    while (TB_Karta->count() > 0)
      TB_Karta->removeTab(0);
  }
  // The pages are deleted here and not left to their Qt parent, so that FrameDestroy runs while
  // the desk is still a complete object. Clearing the field after the delete makes Strana answer
  // null for a page already gone, should something ask while the remaining pages are being
  // released.
  for (const QString &trida : hx::desk::poradiVytvareniStran())
    if (TStranaDesky **pole = poleStrany(trida); pole && *pole) {
      (*pole)->FrameDestroy();
      delete *pole;
      *pole = nullptr;
    }
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

// Creates the actions and the two drop-down menus, but sets no enabled state; that comes from
// UmozniZakazFunkceKarty when the desk is shown. propojAkce must follow, because it connects these
// pointers.
void THX_F_DESK01::vytvorAkce() {
  Act_DeskUdaje = akce("Act_DeskUdaje", QStringLiteral("Identifikační údaje"), QStringLiteral("Identifikační údaje pacienta"),
                       QKeySequence(Qt::CTRL | Qt::Key_I));
  Act_DeskOprava = akce("Act_DeskOprava", QStringLiteral("Oprava pacienta"),
                        QStringLiteral("Oprava identifikačních údajů pacienta"), QKeySequence(Qt::CTRL | Qt::Key_O));
  Act_DeskNovy = akce("Act_DeskNovy", QStringLiteral("Nový pacient"), QStringLiteral("Založení nového pacienta"),
                      QKeySequence(Qt::CTRL | Qt::Key_N));
  Act_DeskUzavreni = akce("Act_DeskUzavreni", QStringLiteral("Uzavření karty"), QStringLiteral("Uzavření karty pacienta"),
                          QKeySequence(Qt::CTRL | Qt::Key_U));
  Act_DeskKontrolaPojisteni = akce("Act_DeskKontrolaPojisteni", QStringLiteral("Kontrola pojištění"),
                                   QStringLiteral("Kontrola pojištění pacienta v registru VZP"));
  Act_DeskKontrolaRegistrace = akce("Act_DeskKontrolaRegistrace", QStringLiteral("Kontrola registrace"),
                                    QStringLiteral("Kontrola registrace pacienta v registru VZP"));
  Act_DeskTiskUdajuPacienta = akce("Act_DeskTiskUdajuPacienta", QStringLiteral("Tisk identifikačních údajů"),
                                   QStringLiteral("Tisk identifikačních údajů pacienta"));
  Act_DeskTiskRegistracnihoListu = akce("Act_DeskTiskRegistracnihoListu", QStringLiteral("Tisk registračního listu"),
                                        QStringLiteral("Tisk registračního listu"));
  Act_DeskOdeslatSMS = akce("Act_DeskOdeslatSMS", QStringLiteral("Odeslat SMS"), QStringLiteral("Odeslání SMS"));
  Act_DeskProhlidky = akce("Act_DeskProhlidky", QStringLiteral("Periodické prohlídky"), QStringLiteral("Periodické prohlídky"));
  Act_DeskOckovani = akce("Act_DeskOckovani", QStringLiteral("Očkování"), QStringLiteral("Očkování"));
  Act_DeskProtStitky = akce("Act_DeskProtStitky", QStringLiteral("Protetické štítky"), QStringLiteral("Protetické štítky"));
  Act_DeskTiskStitku = akce("Act_DeskTiskStitku", QStringLiteral("Tisk štítků"), QStringLiteral("Tisk štítků"),
                            QKeySequence(Qt::CTRL | Qt::Key_T));
  Act_DeskVysetreni_EKG = akce("Act_DeskVysetreni_EKG", QStringLiteral("EKG"), QStringLiteral("Vyšetření EKG"),
                               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_G));
  Act_DeskVysetreni_RVG = akce("Act_DeskVysetreni_RVG", QStringLiteral("RVG"), QStringLiteral("Vyšetření RVG"),
                               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H));
  Act_DeskVyhledani = akce("Act_DeskVyhledani", QStringLiteral("Vyhledání pacienta"), QStringLiteral("Vyhledání pacienta"),
                           QKeySequence(Qt::CTRL | Qt::Key_H));
  Act_DeskPridatDoCekarny = akce("Act_DeskPridatDoCekarny", QStringLiteral("Pac. do čekárny"),
                                 QStringLiteral("Zařadit pacienta do čekárny"), QKeySequence(Qt::Key_F8));
  Act_DeskPridatDoCekarnyNaTermin =
      akce("Act_DeskPridatDoCekarnyNaTermin", QStringLiteral("Pac. do čekárny na určitý termín"),
           QStringLiteral("Zařadit pacienta do čekárny na určitý termín"), QKeySequence(Qt::SHIFT | Qt::Key_F8));
  Act_DeskVyberZCekarny = akce("Act_DeskVyberZCekarny", QStringLiteral("Pac. z čekárny"),
                               QStringLiteral("Výběr pacienta z čekárny"), QKeySequence(Qt::CTRL | Qt::Key_K));
  Act_DeskPresunZaznamuPac = akce("Act_DeskPresunZaznamuPac", QStringLiteral("Přesun záznamů jinému pacientovi"),
                                  QStringLiteral("Přesun záznamů jinému pacientovi"));
  Act_DeskPresunZaznamuPrac = akce("Act_DeskPresunZaznamuPrac", QStringLiteral("Přesun záznamů na jiné pracoviště"),
                                   QStringLiteral("Přesun záznamů na jiné pracoviště"));
  Act_DeskNastaveniStranek = akce("Act_DeskNastaveniStranek", QStringLiteral("Nastavení stránek"),
                                  QStringLiteral("Nastavení pořadí a viditelnosti stránek"));
  Act_DeskObjednavky = akce("Act_DeskObjednavky", QStringLiteral("Objednávky"), QStringLiteral("Objednávky pacientů"));
  Act_DeskNoveObjednani = akce("Act_DeskNoveObjednani", QStringLiteral("Nové objednání"),
                               QStringLiteral("Nové objednání pacienta"));
  Act_DeskPoznamky = akce("Act_DeskPoznamky", QStringLiteral("Poznámky"), {});

  // The drop-down menus are made here and not with the toolbar, since VytvorMenuKarty and
  // NaplnMenuObjednavek are handed the whole desk and the toolbar is built after the first of
  // them.
  PM_Objednavky = new QMenu(this);
  PM_Objednavky->setObjectName(QStringLiteral("PM_Objednavky"));
  PM_Objednavky->addAction(Act_DeskNoveObjednani);
  PM_ZaraditDoCekarny = new QMenu(this);
  PM_ZaraditDoCekarny->setObjectName(QStringLiteral("PM_ZaraditDoCekarny"));
  PM_ZaraditDoCekarny->addAction(Act_DeskPridatDoCekarnyNaTermin);
}

// Connects the actions to their work. Functions supplied by other modules are tested when the
// action fires, not when it is connected, so one registered later still works and an absent one
// makes the action do nothing.
void THX_F_DESK01::propojAkce() {
  // Hands out a copy of the open patient, or an empty record with id 0. Dialogs therefore work on
  // their own copy, and the desk takes changes over through AktualizacePacienta, which ignores id
  // 0 apart from activating the page.
  const auto pacient = [this] { return PacientOtevren ? Akt_Rec_Kartoteka : TRec_Kartoteka{}; };
  // The desk refreshes after the detail whatever the user did there, because this call returns no
  // result to judge by. The edit below returns whether it saved, and refreshes the desk just in
  // that case.
  connect(Act_DeskUdaje, &QAction::triggered, this, [this, pacient] {
    TRec_Kartoteka p = pacient();
    Vytvor_HX_F_REG03();
    if (HX_F_REG03)
      HX_F_REG03->DetailPacienta(p);
    Uvolni_HX_F_REG03();
    AktualizacePacienta(p);
  });
  connect(Act_DeskOprava, &QAction::triggered, this, [this, pacient] {
    TRec_Kartoteka p = pacient();
    Vytvor_HX_F_REG03();
    const bool ulozeno = HX_F_REG03 && HX_F_REG03->OpravaPacienta(p);
    Uvolni_HX_F_REG03();
    if (ulozeno)
      AktualizacePacienta(p);
  });
  // The open card is closed before the new patient is entered. If the user then abandons the
  // entry, the desk stays without a patient; the previous one is not reopened.
  connect(Act_DeskNovy, &QAction::triggered, this, [this] {
    if (!UzavreniKarty())
      return;
    TRec_Kartoteka p;
    Vytvor_HX_F_REG03();
    const bool ulozeno = HX_F_REG03 && HX_F_REG03->NovyPacient(p);
    Uvolni_HX_F_REG03();
    if (ulozeno)
      AktualizacePacienta(p);
  });
  connect(Act_DeskUzavreni, &QAction::triggered, this, [this] { UzavreniKarty(); });
  connect(Act_DeskKontrolaPojisteni, &QAction::triggered, this, &THX_F_DESK01::kontrolaPojisteni);
  connect(Act_DeskKontrolaRegistrace, &QAction::triggered, this, [this, pacient] {
    if (hx::registr::sluzbyRegistru().kontrolaRegistraci)
      hx::registr::sluzbyRegistru().kontrolaRegistraci(pacient());
  });
  connect(Act_DeskTiskUdajuPacienta, &QAction::triggered, this, [this] {
    if (PacientOtevren && sluzbyDesky().tiskIdentifikacnichUdaju)
      sluzbyDesky().tiskIdentifikacnichUdaju(Akt_Rec_Kartoteka);
  });
  // Takes a pointer to a member of TVstupyOken and not the function itself, so the current entry
  // is looked up on each trigger. The pointer is captured by value, which keeps the handler valid
  // after propojAkce has returned.
  const auto proPacienta = [this](QAction *a, std::function<void(qint32)> hx::session::TVstupyOken::*slot) {
    connect(a, &QAction::triggered, this, [this, slot] {
      const auto &vstup = hx::session::vstupyOken().*slot;
      if (PacientOtevren && vstup)
        vstup(Akt_Rec_Kartoteka.id);
    });
  };
  proPacienta(Act_DeskTiskRegistracnihoListu, &hx::session::TVstupyOken::tiskRegistracnihoListu);
  proPacienta(Act_DeskOdeslatSMS, &hx::session::TVstupyOken::novaSMS);
  proPacienta(Act_DeskPridatDoCekarny, &hx::session::TVstupyOken::pridejDoCekarny);
  connect(Act_DeskPridatDoCekarnyNaTermin, &QAction::triggered, this, [this] {
    if (PacientOtevren && sluzbyDesky().pridejPacientaNaTermin)
      sluzbyDesky().pridejPacientaNaTermin(Akt_Rec_Kartoteka);
  });
  connect(Act_DeskProhlidky, &QAction::triggered, this, [this] { zobrazBocniOkno("HX_F_DESK01F"); });
  connect(Act_DeskOckovani, &QAction::triggered, this, [this] { zobrazBocniOkno("HX_F_DESK01E"); });
  connect(Act_DeskProtStitky, &QAction::triggered, this, [this] { zobrazBocniOkno("HX_F_DESK01B"); });
  // Label printing also works with no card open. It then gets two empty records, which is why
  // UmozniZakazFunkceKarty does not tie this action to PacientOtevren.
  connect(Act_DeskTiskStitku, &QAction::triggered, this, [this, pacient] {
    if (sluzbyDesky().tiskStitku)
      sluzbyDesky().tiskStitku(pacient(), PacientOtevren ? Akt_Rec_KartotekaEvidence : TRec_KartotekaEvidence{});
  });
  connect(Act_DeskVysetreni_EKG, &QAction::triggered, this, [this] {
    if (PacientOtevren && sluzbyDesky().vysetreniEKG)
      sluzbyDesky().vysetreniEKG(Akt_Rec_Kartoteka);
  });
  connect(Act_DeskVysetreni_RVG, &QAction::triggered, this, [this] {
    if (PacientOtevren && sluzbyDesky().vysetreniRVG)
      sluzbyDesky().vysetreniRVG(Akt_Rec_Kartoteka);
  });
  connect(Act_DeskVyhledani, &QAction::triggered, this, &THX_F_DESK01::VyhledaniPacienta);
  connect(Act_DeskVyberZCekarny, &QAction::triggered, this, &THX_F_DESK01::VyberPacientaZCekarny);
  connect(Act_DeskPresunZaznamuPac, &QAction::triggered, this, [this] { presunZaznamu(false); });
  connect(Act_DeskPresunZaznamuPrac, &QAction::triggered, this, [this] { presunZaznamu(true); });
  connect(Act_DeskNastaveniStranek, &QAction::triggered, this, &THX_F_DESK01::nastaveniStranek);
  connect(Act_DeskObjednavky, &QAction::triggered, this, [] {
    if (sluzbyDesky().ukazObjednavky)
      sluzbyDesky().ukazObjednavky();
  });
  connect(Act_DeskNoveObjednani, &QAction::triggered, this, [this] {
    if (PacientOtevren && sluzbyDesky().objednaniPacienta)
      sluzbyDesky().objednaniPacienta();
  });
  connect(Act_DeskPoznamky, &QAction::triggered, this, [] {
    Vytvor_HX_F_DESK01G();
    if (HX_F_DESK01G)
      HX_F_DESK01G->ZobrazPoznamky();
  });
}

// Maps a page class name to the address of the desk's field for it, so that creation, lookup and
// destruction share one table. An unknown name gives null. VytvorStranky dereferences the result
// unchecked, so a class added to the creation order or to the page descriptions must be added here
// too.
TStranaDesky **THX_F_DESK01::poleStrany(const QString &trida) {
  static const QHash<QString, TStranaDesky *THX_F_DESK01::*> pole = {
      {QStringLiteral("THX_F_DESK10"), &THX_F_DESK01::HX_FR_DESK10}, {QStringLiteral("THX_F_DESK11"), &THX_F_DESK01::HX_FR_DESK11},
      {QStringLiteral("THX_F_DESK12"), &THX_F_DESK01::HX_FR_DESK12}, {QStringLiteral("THX_F_DESK13"), &THX_F_DESK01::HX_FR_DESK13},
      {QStringLiteral("THX_F_DESK14"), &THX_F_DESK01::HX_FR_DESK14}, {QStringLiteral("THX_F_DESK15"), &THX_F_DESK01::HX_FR_DESK15},
      {QStringLiteral("THX_F_DESK16"), &THX_F_DESK01::HX_FR_DESK16}, {QStringLiteral("THX_F_DESK17"), &THX_F_DESK01::HX_FR_DESK17},
      {QStringLiteral("THX_F_DESK18"), &THX_F_DESK01::HX_FR_DESK18}, {QStringLiteral("THX_F_DESK19"), &THX_F_DESK01::HX_FR_DESK19},
      {QStringLiteral("THX_F_DESK20"), &THX_F_DESK01::HX_FR_DESK20}, {QStringLiteral("THX_F_DESK0A"), &THX_F_DESK01::HX_FR_DESK0A},
      {QStringLiteral("THX_F_DESK0C"), &THX_F_DESK01::HX_FR_DESK0C}};
  const auto i = pole.constFind(trida);
  return i == pole.constEnd() ? nullptr : &(this->*(i.value()));
}

// Works in two passes because two orders apply: pages are created in the order of
// poradiVytvareniStran, while tabs follow popisyStran. The second pass relies on the first having
// filled the field of each described page.
void THX_F_DESK01::VytvorStranky() {
  auto *panel = static_cast<QGridLayout *>(MainPanel->layout());
  for (const QString &trida : hx::desk::poradiVytvareniStran()) {
    const hx::desk::PopisStrany *popis = nullptr;
    for (const hx::desk::PopisStrany &s : hx::desk::popisyStran())
      if (s.Trida == trida)
        popis = &s;
    // A page without a factory, or whose factory returns null, is replaced by TStranaNedostupna.
    // The field therefore holds an object either way, and the second pass can ask JeDostupna
    // without a null test. The description found above is used unchecked, so each class in the
    // creation order needs one.
    const hx::desk::TovarnaStrany tovarna = hx::desk::tovarnyStran().value(trida);
    TStranaDesky *strana = tovarna ? tovarna(MainPanel) : nullptr;
    if (!strana)
      strana = new hx::desk::TStranaNedostupna(MainPanel);
    strana->setParent(MainPanel);
    strana->setObjectName(popis->Pole);
    strana->NastavTitulek(popis->Titulek);
    *poleStrany(trida) = strana;
    // The field is filled before this call, so the desk can already find the page by its title
    // while the page sets itself up. All pages then share grid cell 0,0 and start hidden; showing
    // two at once would lay them over each other.
    strana->FrameCreate(this);
    strana->hide();
    panel->addWidget(strana, 0, 0);
    // The page reaches the desk through these callbacks. They capture the desk's pointer, so they
    // hold only as long as the desk lives, which the destructor ensures by deleting the pages
    // itself.
    strana->SetFunction_ParentObject_GetPacientOtevren([this] { return GetPacientOtevren(); });
    // The page hears of each change through the desk's interface; one created while the desk holds a patient
    // starts with him.
    if (Akt_Rec_Kartoteka.id != 0)
      strana->PrevezmiPacienta(Akt_Rec_Kartoteka, Akt_Rec_KartotekaEvidence);
    strana->SetFunction_ParentObject_DeaktivaceAktualniStrany([this] { return DeaktivaceAktualniStrany(); });
    strana->SetProcedure_ParentObject_SkrytiAktualniStrany([this] { SkrytiAktualniStrany(); });
    strana->SetProcedure_ParentObject_ZobrazeniStrany([this](const QString &t) { ZobrazeniStrany(t); });
    strana->SetProcedure_ParentObject_AktivaceStrany([this](const QString &t) { AktivaceStrany(t); });
  }
  const QSignalBlocker b(TB_Karta);
  for (const hx::desk::PopisStrany &s : hx::desk::popisyStran()) {
    const int i = TB_Karta->addTab(s.Titulek);
    TB_Karta->setTabData(i, s.Tag);
    TStranaDesky *strana = *poleStrany(s.Trida);
    // A page whose module is not built shows its tab, disabled.
    TB_Karta->setTabEnabled(i, strana->JeDostupna());
    pripojMenuStrany(s, strana);
  }
}

// Links a page with the main menu entry of the same title. Ampersands are removed from the menu
// title alone, so a menu "&Dekurs" matches the description "Dekurs", and a description title
// containing an ampersand would match nothing. The menu of an unavailable page is disabled, and a
// page without a menu of its own leaves the entry's contents as they were.
void THX_F_DESK01::pripojMenuStrany(const hx::desk::PopisStrany &popis, TStranaDesky *strana) {
  for (QMenu *m : std::as_const(m_menuStran)) {
    if (OdstranAmpersandy(m->title()) != popis.Titulek)
      continue;
    m->setEnabled(strana->JeDostupna());
    if (QMenu *zdroj = strana->MenuStrany())
      KopirujMenu(m, zdroj);
  }
}

// Shows the menu belonging to the selected page and hides those of the other pages. A menu whose
// title matches no tab is general and is left untouched. The visibility of a tab plays no part
// here, so this has to run after each change of selection.
void THX_F_DESK01::NastavViditelnostMenuStran() {
  QStringList zalozky;
  for (int i = 0; i < TB_Karta->count(); ++i)
    zalozky << OdstranAmpersandy(TB_Karta->tabText(i));
  const QString vybrana = OdstranAmpersandy(VybranaStrana());
  for (QMenu *m : std::as_const(m_menuStran)) {
    const QString t = OdstranAmpersandy(m->title());
    if (zalozky.contains(t))
      m->menuAction()->setVisible(t == vybrana);
  }
}

// Compares the full tab text, ampersands included, and returns -1 when no tab has it.
int THX_F_DESK01::indexZalozky(const QString &titulek) const {
  for (int i = 0; i < TB_Karta->count(); ++i)
    if (TB_Karta->tabText(i) == titulek)
      return i;
  return -1;
}

// Goes from the position to the page by way of the tab's text, because the user can reorder tabs
// and a position alone says nothing about which page it is. An index out of range, such as -1 for
// no selection, gives null.
TStranaDesky *THX_F_DESK01::stranaZalozky(int index) const {
  return index < 0 || index >= TB_Karta->count() ? nullptr : Strana(TB_Karta->tabText(index));
}

// Gives null for an unknown title as well as for a page not created yet or already destroyed, so
// callers must test it. The casts are needed because poleStrany returns a writable field address;
// this method only reads through it.
TStranaDesky *THX_F_DESK01::Strana(const QString &pageCaption) const {
  const hx::desk::PopisStrany *s = hx::desk::najdiStranu(pageCaption);
  if (!s)
    return nullptr;
  return const_cast<THX_F_DESK01 *>(this)->poleStrany(s->Trida) ? *const_cast<THX_F_DESK01 *>(this)->poleStrany(s->Trida)
                                                                  : nullptr;
}

QString THX_F_DESK01::VybranaStrana() const {
  const int i = TB_Karta->currentIndex();
  return i < 0 ? QString() : TB_Karta->tabText(i);
}

// Qt has already moved the selection when this runs, so the page being left is found through
// m_aktualniZalozka and not through the tab bar. That index is updated only after the old page has
// agreed to go.
void THX_F_DESK01::zmenaZalozky(int index) {
  if (m_prepinani)
    return;
  TStranaDesky *stara = stranaZalozky(m_aktualniZalozka);
  if (stara && m_aktualniZalozka != index) {
    // A page that refuses to be left stays the shown and selected one.
    if (!stara->Deaktivace()) {
      // The signal is blocked while the selection is put back; otherwise the correction would
      // enter this method again as if the user had switched tabs.
      const QSignalBlocker b(TB_Karta);
      TB_Karta->setCurrentIndex(m_aktualniZalozka);
      NastavViditelnostMenuStran();
      return;
    }
    stara->hide();
  }
  m_aktualniZalozka = index;
  // The page is shown before it is activated, since AktivaceStrany passes over a text page that is
  // not visible.
  if (TStranaDesky *nova = stranaZalozky(index)) {
    nova->show();
    AktivaceStrany(nova->Titulek());
  }
  NastavViditelnostMenuStran();
}

// A title with no page behind it counts as consent, so a missing page cannot hold the user on the
// desk.
bool THX_F_DESK01::DeaktivaceStrany(const QString &pageCaption) {
  TStranaDesky *s = Strana(pageCaption);
  return !s || s->Deaktivace();
}

bool THX_F_DESK01::DeaktivaceAktualniStrany() { return DeaktivaceStrany(VybranaStrana()); }

void THX_F_DESK01::SkrytiStrany(const QString &pageCaption) {
  if (TStranaDesky *s = Strana(pageCaption); s && s->isVisible())
    s->hide();
}

void THX_F_DESK01::SkrytiAktualniStrany() { SkrytiStrany(VybranaStrana()); }

// Brings a page to the front on the request of a page or another part of the desk, also when the
// user has hidden its tab. If that page is already selected, it is just made visible.
void THX_F_DESK01::ZobrazeniStrany(const QString &pageCaption) {
  TStranaDesky *s = Strana(pageCaption);
  const int i = indexZalozky(pageCaption);
  // The stand-in of a page not built is never shown.
  if (!s || i < 0 || !TB_Karta->isTabEnabled(i))
    return;
  if (s->isHidden())
    s->show();
  if (TB_Karta->currentIndex() >= 0 && VybranaStrana() != pageCaption) {
    // A hidden tab is shown again: the page asks the user about its work, so he must see it.
    TB_Karta->setTabVisible(i, true);
    // This runs zmenaZalozky before returning. If the page in front refuses to be left, the
    // selection is back at its old tab by the next line, and the requested page, shown a moment
    // ago, must be hidden again so that it does not cover the other.
    TB_Karta->setCurrentIndex(i);
    if (TB_Karta->currentIndex() != i)
      s->hide();
  }
}

void THX_F_DESK01::AktivaceStrany(const QString &pageCaption) {
  TStranaDesky *s = Strana(pageCaption);
  if (!s || (jeTextovaStrana(pageCaption) && !s->isVisible()))
    return;
  s->Aktivace();
}

// Rereads the open patient's row and returns the record the desk then holds. PacientZmenen goes
// out only when the row really differs, which spares the pages a pointless reload. The signal is
// sent before the return, so a page calling this may be told of the change while its own call is
// still running.
TRec_Kartoteka THX_F_DESK01::GetAkt_Rec_Kartoteka_Refresh() {
  try {
    TRec_Kartoteka p;
    if (PacientOtevren && hx::desk::NactiPacienta(db(), Akt_Rec_Kartoteka.id, p) &&
        !hx::data::StejneZaznamy(p, Akt_Rec_Kartoteka)) {
      Akt_Rec_Kartoteka = p;
      obnovTitulek();
      Q_EMIT m_rozhrani->PacientZmenen(Akt_Rec_Kartoteka, Akt_Rec_KartotekaEvidence);
    }
  } catch (const EHX_Databaze &) {
    // The page goes on with the copy it had.
  }
  return Akt_Rec_Kartoteka;
}

// Returns false when there is no workplace to work at. The desk has then been told to close, and
// it deletes itself on closing, so the caller must not go on using it; KartaPacienta returns at
// once for that reason.
bool THX_F_DESK01::ShowDesk() {
  if (!HX_F_DM || HX_F_DM->Rec_Akt_Pracoviste.kod.isEmpty()) {
    zprava(this, QMessageBox::Critical, kTitulek,
           QStringLiteral("Není zvoleno žádné pracoviště!\n\nNelze pracovat s kartami pacientů!"));
    close();
    return false;
  }
  ZobrazMDI();
  // The connection is remembered in m_aktivaceOkna, so showing the desk repeatedly does not add a
  // second handler.
  if (QMdiArea *area = MdiArea()) {
    if (!m_aktivaceOkna)
      m_aktivaceOkna = connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *okno) {
        // A window losing the focus to a dialog is no switch of windows.
        if (okno)
          aktivaceDesky(okno == mdiSubWindow());
      });
    // If the desk already is the active window, its activation signal may have passed before the
    // connection was made. The state is therefore set directly; aktivaceDesky ignores the call
    // when nothing changes.
    if (area->activeSubWindow() == mdiSubWindow())
      aktivaceDesky(true);
  } else {
    aktivaceDesky(true);
  }
  UmozniZakazFunkceKarty();
  return true;
}

// Repeated calls with the same state stop at the first test, so a page is not activated or
// deactivated twice in a row. On the way out the page's answer is ignored: a page can refuse a
// change of tab, but not a change of window.
void THX_F_DESK01::aktivaceDesky(bool aktivni) {
  if (aktivni == m_aktivni)
    return;
  m_aktivni = aktivni;
  if (aktivni) {
    // The device titles and hints are fetched on each activation and not once in the constructor,
    // so a device changed while another window was active shows its right name on return.
    NastavButton_NastaveniStranek(Act_DeskNastaveniStranek);
    if (sluzbyDesky().titulekEKG)
      Act_DeskVysetreni_EKG->setText(sluzbyDesky().titulekEKG());
    if (sluzbyDesky().titulekRVG)
      Act_DeskVysetreni_RVG->setText(sluzbyDesky().titulekRVG());
    if (sluzbyDesky().napovedaEKG)
      Act_DeskVysetreni_EKG->setToolTip(sluzbyDesky().napovedaEKG());
    if (sluzbyDesky().napovedaRVG)
      Act_DeskVysetreni_RVG->setToolTip(sluzbyDesky().napovedaRVG());
    AktivaceStrany(VybranaStrana());
  } else {
    ZrusButton_NastaveniStranek(Act_DeskNastaveniStranek);
    DeaktivaceAktualniStrany();
  }
}

// Derives the enabled state from scratch from the open patient, the code lists, the workplace's
// devices and the functions registered by other modules. For example, with a patient open but an
// empty CisAktCekarny, both actions adding him to the waiting room stay disabled. It reads the
// state without watching it, so whoever changes one of these inputs must call it.
void THX_F_DESK01::UmozniZakazFunkceKarty() {
  const bool cekarny = !Ciselniky.CisAktCekarny.IsEmpty();
  const hx::session::TVstupyOken &v = hx::session::vstupyOken();
  const hx::desk::SluzbyDesky &s = sluzbyDesky();
  const TRec_Implementace implementace = HX_F_DM ? HX_F_DM->Rec_Akt_Implementace : TRec_Implementace{};
  // What acts on the open patient needs one; what a module not built yet would do stays disabled.
  Act_DeskNovy->setEnabled(true);
  Act_DeskOprava->setEnabled(PacientOtevren);
  Act_DeskUdaje->setEnabled(PacientOtevren);
  Act_DeskUzavreni->setEnabled(PacientOtevren);
  Act_DeskKontrolaPojisteni->setEnabled(PacientOtevren);
  Act_DeskTiskUdajuPacienta->setEnabled(PacientOtevren && bool(s.tiskIdentifikacnichUdaju));
  Act_DeskTiskRegistracnihoListu->setEnabled(PacientOtevren && bool(v.tiskRegistracnihoListu));
  Act_DeskOdeslatSMS->setEnabled(PacientOtevren && bool(v.novaSMS));
  Act_DeskNoveObjednani->setEnabled(PacientOtevren && bool(s.objednaniPacienta));
  Act_DeskPridatDoCekarny->setEnabled(PacientOtevren && cekarny && bool(v.pridejDoCekarny));
  Act_DeskPridatDoCekarnyNaTermin->setEnabled(PacientOtevren && cekarny && bool(s.pridejPacientaNaTermin));
  Act_DeskVysetreni_EKG->setEnabled(PacientOtevren && implementace.ImplementaceEKG && bool(s.vysetreniEKG));
  Act_DeskVysetreni_RVG->setEnabled(PacientOtevren && implementace.ImplementaceRVG && bool(s.vysetreniRVG));
  // Choosing from the waiting room needs a waiting room and the selection function but no open
  // patient, since choosing is one way to open one.
  Act_DeskVyberZCekarny->setEnabled(cekarny && bool(s.vyberCekarna));
  Act_DeskKontrolaRegistrace->setEnabled(bool(hx::registr::sluzbyRegistru().kontrolaRegistraci));
  Act_DeskTiskStitku->setEnabled(bool(s.tiskStitku));
  Act_DeskObjednavky->setEnabled(bool(s.ukazObjednavky));
  // These side windows depend on their catalogue row and opening function, not on the patient;
  // zobrazBocniOkno makes the same test before it opens them.
  const auto maOkno = [](const char *nazev) {
    const hx::session::TOknoKatalogu *r = radekKatalogu(nazev);
    return r && r->otevri;
  };
  Act_DeskProhlidky->setEnabled(maOkno("HX_F_DESK01F"));
  Act_DeskOckovani->setEnabled(maOkno("HX_F_DESK01E"));
  Act_DeskProtStitky->setEnabled(maOkno("HX_F_DESK01B"));
}

void THX_F_DESK01::obnovTitulek() {
  setFormCaption(PacientOtevren ? m_navrhTitulku + QStringLiteral(" - ") + PopisPacienta(Akt_Rec_Kartoteka) : m_navrhTitulku);
}

// Collects the side windows that exist at this moment; an unregistered function or a null answer
// is skipped. The list holds plain pointers that it does not own and the windows can go at any
// time, so callers ask for a new list each time instead of keeping one.
QList<hx::desk::IBocniOkno *> THX_F_DESK01::bocniOkna() const {
  QList<hx::desk::IBocniOkno *> okna;
  const hx::desk::SluzbyDesky &s = sluzbyDesky();
  for (const auto *slot : {&s.protetickeStitky, &s.ockovani, &s.prohlidky})
    if (*slot)
      if (hx::desk::IBocniOkno *o = (*slot)())
        okna << o;
  if (HX_F_DESK01G)
    okna << HX_F_DESK01G;
  return okna;
}

void THX_F_DESK01::zobrazBocniOkno(const char *nazev) {
  if (const hx::session::TOknoKatalogu *r = radekKatalogu(nazev); r && r->otevri)
    r->otevri({});
}

// --- opening and closing

void THX_F_DESK01::KartaPacienta(const TRec_Kartoteka &rec, bool ihned) {
  if (!ShowDesk())
    return;
  setFocus();
  // The old card is closed already here, not when the timer fires, so a refusal leaves the open
  // patient and drops the new request.
  if (!UzavreniKarty())
    return;
  // The request waits in this field for the timer. A second one arriving within the 100 ms
  // overwrites it and restarts the timer, so just the last patient asked for is opened.
  OtevriPacienta_Rec_Kartoteka = rec;
  if (ihned)
    otevriZadanehoPacienta();
  else
    T_KartaPacienta->start();
}

// Reads the patient's row before the load, because the workplace info shown first needs his name
// and the caller may have given no more than his id. The result is passed on as nacteny, which
// saves NactiPacienta from reading the row again. When the read fails, the load gets false and
// does the reading and the error message itself.
void THX_F_DESK01::otevriZadanehoPacienta() {
  TRec_Kartoteka rec = OtevriPacienta_Rec_Kartoteka;
  bool nacteny = false;
  // The row goes with the rest of the opening's reads, which the load below takes.
  m_cteni.odesli(db(), rec.id, HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(), TDateTime::today(), true);
  try {
    nacteny = hx::desk::NactiPacienta(db(), rec.id, rec, &m_cteni.pacient);
  } catch (const EHX_Databaze &) {
    // The load below reads the row again and reports what fails.
  }
  // The workplace info names the patient from the row just read, whoever asked for him by his id alone.
  if (nacteny)
    OtevriPacienta_Rec_Kartoteka = rec;
  ZobrazInfoPracoviste();
  NactiPacienta(rec, true, nacteny);
  AktivaceStrany(VybranaStrana());
}

void THX_F_DESK01::VyhledaniPacienta() {
  // The open patient stays open while the user searches: only the choice of another one closes him.
  TRec_Kartoteka p = PacientOtevren ? Akt_Rec_Kartoteka : TRec_Kartoteka{};
  bool dotazUpravaKarta = true;
  Vytvor_HX_F_DESK02();
  const bool vybrano = HX_F_DESK02 && HX_F_DESK02->VyhledaniKartotekaModal(p, dotazUpravaKarta);
  Uvolni_HX_F_DESK02();
  if (vybrano)
    PacientVyhledan(p, dotazUpravaKarta);
}

// If the user refuses to close the open card, the previous patient stays and nothing is loaded.
// The page in front is activated either way, because the focus has just returned to the desk from
// the search.
void THX_F_DESK01::PacientVyhledan(const TRec_Kartoteka &rec, bool DotazUpravaKarta) {
  ZobrazMDI();
  setFocus();
  if (UzavreniKarty()) {
    ZobrazInfoPracoviste();
    NactiPacienta(rec, DotazUpravaKarta);
  }
  AktivaceStrany(VybranaStrana());
}

// Unlike the search, this closes the open card before the choice is offered. Leaving the choice
// without picking anyone therefore ends with an empty desk.
void THX_F_DESK01::VyberPacientaZCekarny() {
  if (!sluzbyDesky().vyberCekarna || (PacientOtevren && !UzavreniKarty()))
    return;
  TRec_Kartoteka p;
  if (!sluzbyDesky().vyberCekarna(p))
    return;
  ZobrazInfoPracoviste();
  NactiPacienta(p, true);
  AktivaceStrany(VybranaStrana());
}

void THX_F_DESK01::PacientZCekarnyVybran(const TRec_CekarnaKartoteka &rec) {
  ZobrazMDI();
  setFocus();
  TRec_Kartoteka p;
  bool nacteny = false;
  try {
    nacteny = hx::desk::NactiPacienta(db(), rec.pacId, p);
  } catch (const EHX_Databaze &) {
    // The opening reads the row again and reports what fails.
  }
  // Without the row the id alone is enough: nacteny stays false, and NactiPacienta then reads the
  // patient itself and reports a missing row or a failure.
  if (!nacteny)
    p.id = rec.pacId;
  if (UzavreniKarty()) {
    ZobrazInfoPracoviste();
    NactiPacienta(p, true, nacteny);
  }
  AktivaceStrany(VybranaStrana());
}

// Three cases are told apart. An id of 0 loads nothing. The patient already open is reread in
// place, with no closing questions and no side windows reopened. Another patient is opened after
// the current card has been closed, with dotaz false, so the user is not offered an edit of the
// data he has just come from.
void THX_F_DESK01::AktualizacePacienta(const TRec_Kartoteka &rec) {
  ZobrazMDI();
  if (rec.id != 0) {
    if (PacientOtevren && rec.id == Akt_Rec_Kartoteka.id) {
      try {
        // Both reads in one round trip.
        const QString pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
        m_cteni.odesliPacientaAKartu(db(), rec.id, pracoviste);
        // Discards the batched reads on each way out of this block, including an exception, so
        // that a later opening cannot pick up answers meant for this one.
        const auto zahod = qScopeGuard([this] { m_cteni.zahod(); });
        TRec_Kartoteka p;
        // If the row is no longer found, the desk keeps the record it has instead of taking over
        // an empty one.
        if (hx::desk::NactiPacienta(db(), rec.id, p, &m_cteni.pacient))
          Akt_Rec_Kartoteka = p;
        obnovTitulek();
        hx::desk::NactiKartu(db(), rec.id, pracoviste, Akt_Rec_KartotekaEvidence, &m_cteni.karta);
        Q_EMIT m_rozhrani->PacientZmenen(Akt_Rec_Kartoteka, Akt_Rec_KartotekaEvidence);
      } catch (const EHX_Databaze &e) {
        zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
      }
    } else if (!PacientOtevren || UzavreniKarty()) {
      NactiPacienta(rec, false);
    }
  }
  AktivaceStrany(VybranaStrana());
}

// The info window makes sense only where there is a choice of workplaces, so with one or none it
// is skipped. It prefers the patient about to be opened over the current one, which is why callers
// show it before NactiPacienta, whose first step clears that request.
void THX_F_DESK01::ZobrazInfoPracoviste() {
  const THX_F_Ciselnik *pracoviste = hx::ui::sluzbyShellu().ciselnik ? hx::ui::sluzbyShellu().ciselnik(QStringLiteral("CisAktPracoviste")) : nullptr;
  if (!pracoviste || pracoviste->PocetPolozek() <= 1)
    return;
  Vytvor_HX_F_DESK05();
  if (HX_F_DESK05)
    HX_F_DESK05->ZobrazInfo(OtevriPacienta_Rec_Kartoteka.id != 0 ? OtevriPacienta_Rec_Kartoteka : Akt_Rec_Kartoteka);
  Uvolni_HX_F_DESK05();
}

// Opens a patient; the callers have closed the previous one before. The record is taken by value
// because reading the row writes into it. The current patient and PacientOtevren change only after
// both the row and the card have been read, so a failure or a missing row ends with a message and
// without an open patient. Pass nacteny as true only with a record that was really read, since the
// row is then not checked again.
void THX_F_DESK01::NactiPacienta(TRec_Kartoteka rec, bool dotaz, bool nacteny) {
  OtevriPacienta_Rec_Kartoteka = TRec_Kartoteka{};
  const QString pracoviste = HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString();
  bool karta = false;
  // The desk's own reads go to the server together, and the pages' reads beside them on the pages' connections: the
  // server works on all of them while the desk takes its answers and builds the page in front.
  m_cteni.odesli(db(), rec.id, pracoviste, TDateTime::today(), !nacteny);
  predctiStrany(rec.id);
  try {
    if (!nacteny && !hx::desk::NactiPacienta(db(), rec.id, rec, &m_cteni.pacient)) {
      m_cteni.zahod();
      zprava(this, QMessageBox::Warning, kTitulek, QStringLiteral("Vybraný pacient nebyl v kartotéce nalezen."));
      return;
    }
    // A false result means that the patient has no card at this workplace, which is no error: he
    // is opened anyway and only the question below depends on it. A database failure arrives as an
    // exception instead.
    karta = hx::desk::NactiKartu(db(), rec.id, pracoviste, Akt_Rec_KartotekaEvidence, &m_cteni.karta);
  } catch (const EHX_Databaze &e) {
    m_cteni.zahod();
    zprava(this, QMessageBox::Critical, kTitulek,
           QStringLiteral("Při pokusu o otevření karty pacienta došlo k chybě!\n") + e.zprava());
    return;
  }
  Akt_Rec_Kartoteka = rec;
  PacientOtevren = true;
  obnovTitulek();
  UmozniZakazFunkceKarty();
  if (!karta && dotaz &&
      zprava(this, QMessageBox::Warning, kTitulek,
             QStringLiteral("Vybraný pacient nemá založenou kartu.\n\nPřejete si upravit identifikační údaje pacienta?"),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
    T_OpravaPacienta->start();
  const TRec_Param_Kontroly kontroly = HX_F_DM ? HX_F_DM->Rec_Param_Kontroly : TRec_Param_Kontroly{};
  hx::desk::KontrolaUdajuPacientaERp(this, Akt_Rec_Kartoteka);
  // Side windows are told here by a direct call, the pages by the signal at the end. By then the
  // title, the actions, the orders menu and the notes mark already belong to the new patient, so a
  // page that looks at the desk from its handler finds it consistent.
  for (hx::desk::IBocniOkno *o : bocniOkna())
    o->OtevriPacienta(Akt_Rec_Kartoteka);
  Akt_Objednavky = hx::desk::NaplnMenuObjednavek(*this, db(), &m_cteni.objednavky);
  nastavZnackuPoznamek();
  // One of the two parameters is enough to start the check, but this computer must also be
  // permitted to do it. The permission function is tested for presence first, since calling an
  // empty std::function throws.
  if ((kontroly.VZPB2BKontrolaPojisteniPriVyberuPacienta || kontroly.VZPB2BKontrolaRegistracePriVyberuPacienta) &&
      hx::registr::sluzbyRegistru().jeKontrolaB2BPovolenaNaPC && hx::registr::sluzbyRegistru().jeKontrolaB2BPovolenaNaPC())
    hx::desk::KontrolaB2BPriVyberuPacienta(this, Akt_Rec_Kartoteka, Ciselniky);
  // Nothing of the opening's reads outlives it.
  m_cteni.zahod();
  Q_EMIT m_rozhrani->PacientZmenen(Akt_Rec_Kartoteka, Akt_Rec_KartotekaEvidence);
  Q_EMIT PacientNacten();
}

// Lets pages send their reads early. Hidden and disabled tabs are passed over to spare the server
// work for pages the user does not see, and the cast skips pages that do not offer early reading.
void THX_F_DESK01::predctiStrany(qint32 pacId) {
  for (int i = 0; i < TB_Karta->count(); ++i)
    if (TB_Karta->isTabVisible(i) && TB_Karta->isTabEnabled(i))
      if (auto *s = dynamic_cast<hx::desk::IPredcteniStrany *>(stranaZalozky(i)))
        s->PredctiPacienta(pacId);
}

// The mark is cleared first, so a closed card and a failed read both end with no icon.
// UzavreniKarty relies on this: it calls the method after clearing PacientOtevren to remove the
// mark of the patient just closed.
void THX_F_DESK01::nastavZnackuPoznamek() {
  ZnackaPoznamek = false;
  if (PacientOtevren && HX_F_DM) {
    try {
      ZnackaPoznamek =
          hx::desk::ExistujePoznamka(db(), Akt_Rec_Kartoteka.id, HX_F_DM->Rec_Akt_Pracoviste.kod, &m_cteni.poznamka);
    } catch (const EHX_Databaze &) {
      // Without the mark the notes are still one click away.
    }
  }
  Act_DeskPoznamky->setIcon(ZnackaPoznamek ? hx::ui::IkonaStylu(QStyle::SP_FileDialogInfoView) : QIcon());
}

// Asks whether the patient may be closed and changes nothing on the desk itself. Both
// UzavreniKarty and the workplace change use it, and each does its own clearing after a true
// result.
bool THX_F_DESK01::PozadavekUzavreni() {
  if (!PacientOtevren)
    return true;
  // Every tab is asked, in the user's order, also one the user has hidden: its page may hold typed work.
  bool souhlas = true;
  for (int i = 0; i < TB_Karta->count() && souhlas; ++i)
    if (TStranaDesky *s = stranaZalozky(i))
      souhlas = s->UzavreniPacienta();
  // The first refusing page ends the round of pages, yet the side windows are still asked, up to
  // the first of them that refuses. Closing needs the consent of both groups.
  bool bocni = true;
  for (hx::desk::IBocniOkno *o : bocniOkna())
    if (!(bocni = o->UzavreniPacienta()))
      break;
  return souhlas && bocni;
}

// Returns true when no patient is open afterwards, also when none was open before. Callers must
// stop on false, because then the card is still open with its data untouched.
bool THX_F_DESK01::UzavreniKarty() {
  if (!PacientOtevren)
    return true;
  // The checks ask their question before any page is asked to drop its work: a No then keeps everything.
  if (!hx::desk::KontrolyPredUzavrenimKarty(this, db(), Akt_Rec_Kartoteka))
    return false;
  if (!PozadavekUzavreni())
    return false;
  // These three steps work with the patient being closed, so they must come after the last
  // possible refusal and before his record is cleared.
  hx::desk::NabidkaExportuIZIP(this, db(), Akt_Rec_Kartoteka);
  hx::desk::OznaceniKontrolyPojisteni(this, db(), Akt_Rec_Kartoteka);
  hx::desk::OdchodZCekarny(this, db(), Akt_Rec_Kartoteka, Ciselniky);
  // The flag goes down before the refreshes that follow, since obnovTitulek and
  // nastavZnackuPoznamek decide by it whether they still show the patient.
  PacientOtevren = false;
  obnovTitulek();
  Akt_Objednavky.clear();
  Akt_Objednavky = hx::desk::NaplnMenuObjednavek(*this, db());
  nastavZnackuPoznamek();
  // Nothing of the closed patient outlives him, his card included.
  Akt_Rec_Kartoteka = TRec_Kartoteka{};
  Akt_Rec_KartotekaEvidence = TRec_KartotekaEvidence{};
  // Told before the refresh below, so that the page in front shows its empty view with nothing of him left.
  Q_EMIT m_rozhrani->PacientZmenen(Akt_Rec_Kartoteka, Akt_Rec_KartotekaEvidence);
  for (hx::desk::IBocniOkno *o : bocniOkna())
    o->ZavriPacienta();
  UmozniZakazFunkceKarty();
  // Just the page in front redraws its empty view now; the others were told by the signal above
  // that there is no patient.
  if (TStranaDesky *s = Strana(VybranaStrana()))
    s->AktualizaceKarty();
  return true;
}

// First half of a workplace change, run while the old workplace still applies. Unlike
// UzavreniKarty it keeps Akt_Rec_Kartoteka and sets ZmenaPracoviste_OtevritPacienta, so that
// ZmenaPracoviste can reopen the same patient. The card record is dropped because it belongs to
// the workplace being left. On false nothing has been changed here and the change should not go
// on.
bool THX_F_DESK01::Priprava_ZmenaPracoviste() {
  if (!PacientOtevren)
    return true;
  if (!PozadavekUzavreni())
    return false;
  ZmenaPracoviste_OtevritPacienta = true;
  PacientOtevren = false;
  Akt_Rec_KartotekaEvidence = TRec_KartotekaEvidence{};
  for (hx::desk::IBocniOkno *o : bocniOkna())
    o->ZavriPacienta();
  if (TStranaDesky *s = Strana(VybranaStrana()))
    s->AktualizaceKarty();
  return true;
}

// Second half, run once the new workplace is set in HX_F_DM. The patient row is not read again, as
// it does not depend on the workplace; only his card is. Returns true if something here called for
// the user's attention: a missing card, or a side window that reported so.
bool THX_F_DESK01::ZmenaPracoviste() {
  ZobrazMDI();
  bool pozornost = false;
  if (ZmenaPracoviste_OtevritPacienta) {
    ZmenaPracoviste_OtevritPacienta = false;
    // The request is filled just for the info window, which looks there first, and emptied
    // straight after. Left set, it would make a later info window name this patient instead of the
    // one being opened.
    OtevriPacienta_Rec_Kartoteka = Akt_Rec_Kartoteka;
    ZobrazInfoPracoviste();
    OtevriPacienta_Rec_Kartoteka = TRec_Kartoteka{};
    bool karta = false;
    try {
      karta = hx::desk::NactiKartu(db(), Akt_Rec_Kartoteka.id, HX_F_DM->Rec_Akt_Pracoviste.kod, Akt_Rec_KartotekaEvidence);
    } catch (const EHX_Databaze &e) {
      zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
    }
    PacientOtevren = true;
    UmozniZakazFunkceKarty();
    // The same patient with his card at the new workplace.
    Q_EMIT m_rozhrani->PacientZmenen(Akt_Rec_Kartoteka, Akt_Rec_KartotekaEvidence);
    if (!karta) {
      pozornost = true;
      if (zprava(this, QMessageBox::Warning, kTitulek,
                 QStringLiteral("Vybraný pacient nemá založenou kartu.\n\nPřejete si upravit identifikační údaje pacienta?"),
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
        T_OpravaPacienta->start();
    }
  } else {
    UmozniZakazFunkceKarty();
  }
  AktivaceStrany(VybranaStrana());
  const hx::desk::SluzbyDesky &s = sluzbyDesky();
  // The call stands before the "or" on purpose. Written the other way round, a pozornost that is
  // already true would skip the call, and that window would stay at the old workplace.
  for (const auto *slot : {&s.ockovani, &s.prohlidky})
    if (*slot)
      if (hx::desk::IBocniOkno *o = (*slot)())
        pozornost = o->ZmenaPracoviste() || pozornost;
  if (HX_F_DESK01G)
    pozornost = HX_F_DESK01G->ZmenaPracoviste() || pozornost;
  if (HX_FR_DESK15)
    HX_FR_DESK15->ZmenaPracoviste();
  if (HX_FR_DESK12)
    HX_FR_DESK12->ZmenaPracoviste();
  return pozornost;
}

// Reloads the code lists after a change of assignments. The actions are recomputed even when the
// reload fails, because the waiting room actions depend on whether CisAktCekarny is empty.
void THX_F_DESK01::ZmenaPrirazeni() {
  try {
    Ciselniky.nacti(HX_F_DM->ADO_Spojeni());
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
  }
  UmozniZakazFunkceKarty();
}

void THX_F_DESK01::kontrolaPojisteni() {
  if (PacientOtevren)
    hx::registr::KontrolaPojisteniPacienta(this, Akt_Rec_Kartoteka);
}

// Both transfers can start without an open patient; the dialog then gets an empty record instead
// of a preselected one. For the transfer to another workplace only the code of the current one is
// filled in, the other fields of prac keep their defaults.
void THX_F_DESK01::presunZaznamu(bool naPracoviste) {
  const TRec_Kartoteka p = PacientOtevren ? Akt_Rec_Kartoteka : TRec_Kartoteka{};
  Vytvor_HX_F_DESK07();
  if (HX_F_DESK07) {
    if (naPracoviste) {
      TRec_CisPrac prac;
      prac.kod = HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString();
      HX_F_DESK07->PresunZaznamuNaJinePracoviste(p, prac);
    } else {
      HX_F_DESK07->PresunZaznamuJinemuPacientovi(p);
    }
  }
  Uvolni_HX_F_DESK07();
}

void THX_F_DESK01::nastaveniStranek() {
  Vytvor_HX_F_SYS05();
  if (HX_F_SYS05)
    HX_F_SYS05->ZmenaNastaveniStranek(TB_Karta);
  Uvolni_HX_F_SYS05();
  // A hidden selected tab leaves its page: the first visible one takes over.
  const int i = TB_Karta->currentIndex();
  // Selecting the replacement goes through zmenaZalozky, so the page being left can still refuse
  // and stay in front.
  if (i >= 0 && !TB_Karta->isTabVisible(i))
    for (int j = 0; j < TB_Karta->count(); ++j)
      if (TB_Karta->isTabVisible(j) && TB_Karta->isTabEnabled(j)) {
        TB_Karta->setCurrentIndex(j);
        break;
      }
  // Called even when no other tab was selected, because zmenaZalozky, which normally refreshes the
  // menus, has then not run.
  NastavViditelnostMenuStran();
}

// A hidden desk is shown first, so that the questions asked while closing the card appear over the
// window they concern. The answer of UzavreniKarty decides about the closing.
bool THX_F_DESK01::FormCloseQuery() {
  if (!isVisible())
    ZobrazMDI();
  return UzavreniKarty();
}

// Runs after the card has been closed. The active flag is cleared directly, so a deactivation
// signal arriving later finds nothing to change and does not deactivate the page again.
void THX_F_DESK01::FormClose() {
  if (TB_Karta->count() > 0)
    DeaktivaceAktualniStrany();
  m_aktivni = false;
  ZrusButton_NastaveniStranek(Act_DeskNastaveniStranek);
  // The test for an open form comes before the release, so windows that the user has not opened
  // are left alone. Rows missing from the catalogue or without a release function are skipped.
  for (const char *nazev : {"HX_F_DESK21", "HX_F_DESK23", "HX_F_DESK01B", "HX_F_DESK01E", "HX_F_DESK01F"})
    if (const hx::session::TOknoKatalogu *r = radekKatalogu(nazev); r && r->uvolni && JeOtevrenyFormular(QString::fromLatin1(nazev)))
      r->uvolni();
  Uvolni_HX_F_DESK01G();
  if (sluzbyDesky().ukonciVysetreni)
    sluzbyDesky().ukonciVysetreni();
  // The order and visibility of the tabs are saved here and not in the destructor, which empties
  // the tab bar.
  UlozNastaveniZalozek(this, TB_Karta);
}
