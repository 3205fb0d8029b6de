// The main window: the MDI frame in which every module window opens, its menus and toolbars, the
// real start of the program, login and logout, the workplace and the session's parameters and codebooks.
#pragma once

#include "core/session/ciselniky_sezeni.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMessageBox>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;
class THX_AktualizaceAplikace;
class THX_SmsKomunikace;
class TPrinterSetupDialog;
class THX_Spojeni;
class TUzivatelParametry;
class TVkBarvyNastaveni;
class TVkOvladaniNastaveni;
class TVkGlobTextoveVzory;
class QSqlDatabase;

/// What the program knows of this computer (read by many modules).
struct TCompInfo {
  QString ComputerName;
  QString UserName;  ///< the operating-system account, without a domain
  QString OSVersion; ///< the product name of the operating system
};

class THX_F : public QMainWindow, public hx::session::TCiselnikySezeni {
  Q_OBJECT
public:
  /// When the menus and toolbars are built and the status bar panels and the information labels take
  /// their places: with the window, or once the login dialog stands (the program's own start, so that the
  /// dialog does not wait for them).
  enum class Vybaveni { sOknem, sPrihlasenim };
  explicit THX_F(QWidget *parent = nullptr, Vybaveni vybaveni = Vybaveni::sOknem);
  ~THX_F() override;

  QMdiArea *mdiArea() const { return m_mdi; }

  /// A later copy of the program for this session asked to be replaced by this one: restore the
  /// window and bring it to the front.
  void ZpracujZpravu();

  // --- the start and the close
  bool UzivatelPrihlasen = false;
  bool KonecPrvniPruchod = true;
  TCompInfo CompInfo;
  TUzivatelParametry *UzivatelParametry = nullptr;
  QTimer *TimerZacatek = nullptr;
  QTimer *TimerKonec = nullptr;
  /// The update's one-shot timer; it belongs to `Aktualizace`.
  QTimer *TimerAktualizace = nullptr;
  /// The main window's half of the program update, with the window's services in its slots.
  THX_AktualizaceAplikace *Aktualizace = nullptr;
  /// The SMS control; its panel is the right end of the status bar.
  THX_SmsKomunikace *SmsKomunikace() const { return m_sms.get(); }

  QLabel *StBar_Panel_Main = nullptr;
  QLabel *StBar_Panel_Uzivatel = nullptr;
  QLabel *StBar_Panel_Obdobi = nullptr;
  QLabel *StBar_Panel_Pracoviste = nullptr;
  QLabel *StBar_Panel_ICP = nullptr;
  QLabel *StBar_Panel_InsOvr = nullptr;
  QLabel *StBar_Panel_Cap = nullptr;
  QLabel *StBar_Panel_Num = nullptr;
  QLabel *L_Copyright = nullptr;
  QLabel *L_FirmaWeb = nullptr;
  QLabel *L_VerzeNadpis = nullptr;
  QLabel *L_Verze = nullptr;
  QLabel *L_Date = nullptr;
  QLabel *L_VerzeDBNadpis = nullptr;
  QLabel *L_VerzeDB = nullptr;
  QLabel *L_VerzeRozhraniEReceptuNadpis = nullptr;
  QLabel *L_VerzeRozhraniEReceptu = nullptr;

  void NastavMenuOdhlasen();
  void NastavMenuPrihlasen();
  void NastaveniAplikace();
  void PoinstalacniNastaveni();
  void KontrolaDokumentace();
  void KontrolaVerzeOS();
  /// Windows builds the program no longer supports (below 7601, and 9200).
  static bool JeZastaralyOS(int build);
  void AktualizujStavKlavesnice();
  void ZrusHintTlacitka(QToolButton *tlacitko);
  void VyberZdrojeAktualizace();
  /// The callback of the download and copy windows: the prepared update runs 2 s later.
  void SpustProcesAktualizaceAplikace();
  /// Reads the connection settings of the session's key into the data module; false when the key
  /// holds no `LoginType` (then the data module has the defaults). The credentials stay while signed in.
  bool NactiAktNastaveni();
  /// Where the settings name no database server, the private cluster of this computer: true when
  /// the session is set to it (creating its database on first use).
  bool PouzijVychoziDatabazi();

  // --- login, logout and the session
  bool PrihlaseniUzivatele();
  bool AutomatickePrihlaseniUzivatele(const QString &userName, const QString &password, const QString &pracoviste,
                                      bool kontrolaVerze, bool bezNastaveni);
  void ZahajeniSezeni();
  void NastaveniSezeni(const QString &pracoviste);
  bool OdhlaseniUzivatele(bool archivace, bool neodeslane);
  void ZmenaHesla();
  void ZmenaParametru();
  void KontrolaNeodeslanychZaznamu();
  /// Releases the event-log writers and ends the data module's session, before the program restarts.
  void UvolniSpojeni();
  /// The session serves only to set up users (an administrator without a `Users` row).
  bool PouzeSpravaUzivatelu = false;
  /// The main window's own connection.
  THX_Spojeni *ADO_Spojeni() const { return m_spojeni.get(); }

  // --- the database structure version
  void KontrolaVerzeDB();
  static bool ExistujeAktualizaceDB(qint64 aktualni, qint64 pozadovana);
  void NactiVerziDB();

  // --- the workplace and the session's parameters
  void VolbaPracoviste(const QString &Pracoviste);
  void NactiParametryPracoviste();
  void NactiNastaveniPracovisteUzivatele();
  void NactiParametryUzivatele();
  void NastavObdobiZpracovani();
  /// The signed-in user's workplaces, waiting rooms or appointment books were saved: the session reads
  /// them again, chooses a workplace when it has none it may use, and the menus and the open windows
  /// that keep copies of them follow.
  void ZmenaPrirazeniUzivatele();
  /// The keys whose values could not be read at the last load, each with its group.
  QStringList ChybneParametry;

  // --- the session codebooks (the fields of TCiselnikySezeni)
  void VytvorCiselniky();
  void NactiCiselnikyPracoviste();
  void UvolniCiselniky();

  // --- actions, menus and the lent toolbar buttons
  /// Builds the actions, menus and toolbars and lays out the status bar and the information labels, where
  /// that is not done yet; every use of the menus and toolbars below asks for it first.
  void zajistiVybaveni();
  /// The action of that name, null when there is none.
  QAction *akce(const QString &nazev);
  /// Every action of the window in the order of its menus.
  QList<QAction *> vsechnyAkce() {
    zajistiVybaveni();
    return m_akce;
  }
  QMenu *MI_Aplikace = nullptr;
  QMenu *MI_Ordinace = nullptr;
  QMenu *MI_Pojistovna = nullptr;
  QMenu *MI_Sestavy = nullptr;
  QMenu *MI_Ciselniky = nullptr;
  QMenu *MI_Okna = nullptr;
  QMenu *MI_Napoveda = nullptr;
  QToolBar *ToolBar1 = nullptr;
  QToolBar *ToolBar2 = nullptr;
  QToolButton *B_ChangeItem = nullptr;
  QToolButton *B_NewItem = nullptr;
  QToolButton *B_DeleteItem = nullptr;
  QToolButton *B_AktualizacePrehledu = nullptr;
  QToolButton *B_NastaveniPrehledu = nullptr;
  QToolButton *B_NastaveniFiltru = nullptr;
  QToolButton *B_NastaveniStranek = nullptr;
  /// `Act_Nastaveni_Tisku` shows it; its choice becomes the program's current printer.
  TPrinterSetupDialog *PrinterSetupDialog = nullptr;

  void NastavButton_ChangeItem(QAction *a);
  void ZrusButton_ChangeItem();
  void UmozniButton_ChangeItem();
  void ZakazButton_ChangeItem();
  void NastavButton_NewItem(QAction *a);
  void ZrusButton_NewItem();
  void UmozniButton_NewItem();
  void ZakazButton_NewItem();
  void NastavButton_DeleteItem(QAction *a);
  void ZrusButton_DeleteItem();
  void UmozniButton_DeleteItem();
  void ZakazButton_DeleteItem();
  void NastavButton_AktualizacePrehledu(QAction *a);
  void ZrusButton_AktualizacePrehledu();
  void UmozniButton_AktualizacePrehledu();
  void ZakazButtom_AktualizacePrehledu();
  void NastavButton_NastaveniPrehledu(QAction *a);
  void ZrusButton_NastaveniPrehledu();
  void UmozniButton_NastaveniPrehledu();
  void ZakazButton_NastaveniPrehledu();
  void NastavButton_NastaveniFiltru(QAction *a);
  void ZrusButton_NastaveniFiltru();
  void UmozniButton_NastaveniFiltru();
  void ZakazButton_NastaveniFiltru();
  void NastavButton_NastaveniStranek(QAction *a);
  void ZrusButton_NastaveniStranek();
  void UmozniButton_NastaveniStranek();
  void ZakazButton_NastaveniStranek();

  void SB_HXResize();
  /// Sets a status-bar panel's text; the panel widens when the text needs it.
  void nastavPanel(QLabel *panel, const QString &text);
  /// The user panel names the signed-in user by the name of his row in the users codebook, read anew (the
  /// row may just have been corrected); by his login while the row has no name.
  void NastavPanelUzivatele();

  /// Message boxes of the main window; tests answer them.
  std::function<QMessageBox::StandardButton(QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                            QMessageBox::StandardButtons tlacitka, QMessageBox::StandardButton vychozi)>
      zprava;
  QMessageBox::StandardButton Zprava(QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                     QMessageBox::StandardButtons tlacitka = QMessageBox::Ok,
                                     QMessageBox::StandardButton vychozi = QMessageBox::NoButton);

  /// How long the exit window waits for the module windows to be released.
  int CekaniNaUvolneniMs = 10000;

protected:
  void showEvent(QShowEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  // The helpers the window calls for its actions, its session, its workplace and the database version
  // work on its menus, panels and connection.
  friend class TAkceHlavnihoOkna;
  friend class TSezeniHlavnihoOkna;
  friend class TPracovisteHlavnihoOkna;
  friend class TKontrolaVerzeDB;

  void vytvorStavovyRadek();
  void rozvrhniStavovyRadek();
  /// Builds the menus, toolbars and panels where they are not yet, leaving their state to the caller;
  /// true when they were built now.
  bool postavVybaveni();
  void vytvorAktualizaci();
  void vytvorInformace();
  void rozmistiInformace();
  void TimerZacatekTimer();
  void TimerKonecTimer();
  void spustAkci(const QString &nazev);
  /// Runs a step of the event loop; an error that escapes it is shown and the program goes on.
  void chranene(const QString &titulek, const std::function<void()> &krok);
  /// The main window's own connection while it is open, else the data module's.
  QSqlDatabase spojeni() const;
  void pujcTlacitko(QToolButton *b, QAction *a);
  void vratTlacitko(QToolButton *b);
  void umozniTlacitko(QToolButton *b);
  void usporadejIkony();

  QMdiArea *m_mdi = nullptr;
  bool m_zobrazeno = false;
  bool m_vybaveni = false;
  // The private cluster the session was set to at start; every later read of the settings keeps it.
  QString m_vychoziServer;
  QString m_vychoziDatabaze;
  // The last sign-in failed: the login action stays available whatever the login type, so that the user
  // can try again without a restart.
  bool m_prihlaseniSelhalo = false;
  void nastavVychoziDatabazi();
  void prihlaseniSelhalo(bool selhalo);
  /// The window of the catalogue is built and the signed-in user may open it.
  bool MuzeOtevrit(const QString &nazev) const;
  QWidget *m_informace = nullptr;
  std::unique_ptr<THX_Spojeni> m_spojeni;
  std::unique_ptr<TVkBarvyNastaveni> m_barvy;
  std::unique_ptr<TVkOvladaniNastaveni> m_ovladani;
  // Destroyed before the status bar that holds its panel; its thread ends with it.
  std::unique_ptr<THX_SmsKomunikace> m_sms;
  QPointer<TVkGlobTextoveVzory> m_vzory;
  QList<QAction *> m_akce;
  QHash<QString, QAction *> m_akcePodleJmena;
  QHash<QString, QString> m_oknaAkci; ///< action → catalogue window it opens
};

/// The one main window.
extern THX_F *HX_F;
