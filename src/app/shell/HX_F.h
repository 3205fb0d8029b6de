// The main window: the MDI frame in which every module window opens, its menus and toolbars, the
// real start of the program, login and logout, the workplace and the session's parameters and codebooks.
#pragma once

#include "app/shell/okno_akci.h"
#include "app/shell/okno_pracoviste.h"
#include "app/shell/okno_sezeni.h"
#include "app/shell/okno_verze_db.h"
#include "app/shell/stav_hlavniho_okna.h"
#include "app/shell/vybaveni_hlavniho_okna.h"
#include "core/session/ciselniky_sezeni.h"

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
class QMenuBar;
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
class TAkceHlavnihoOkna;
class TKontrolaVerzeDB;
class TPracovisteHlavnihoOkna;
class TSezeniHlavnihoOkna;

/// What the program knows of this computer (read by many modules).
struct TCompInfo {
  QString ComputerName;
  QString UserName;  ///< the operating-system account, without a domain
  QString OSVersion; ///< the product name of the operating system
};

/// The window carries its session's state and codebooks, its menus and toolbars, and answers what its steps
/// ask of it; the steps themselves live in their own units and never see the window.
class THX_F : public QMainWindow,
              public hx::session::TCiselnikySezeni,
              public TStavHlavnihoOkna,
              public TNabidkyHlavnihoOkna,
              public TNastrojoveListy,
              public IOknoAkci,
              public IOknoSezeni,
              public IOknoPracoviste,
              public IOknoVerzeDB {
  Q_OBJECT
public:
  /// When the menus and toolbars are built and the status bar panels and the information labels take
  /// their places: with the window, or once the login dialog stands (the program's own start, so that the
  /// dialog does not wait for them).
  enum class Vybaveni { sOknem, sPrihlasenim };
  explicit THX_F(QWidget *parent = nullptr, Vybaveni vybaveni = Vybaveni::sOknem);
  ~THX_F() override;

  QMdiArea *mdiArea() const override { return m_mdi; }

  /// A later copy of the program for this session asked to be replaced by this one: restore the
  /// window and bring it to the front.
  void ZpracujZpravu();

  // --- the start and the close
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
  THX_SmsKomunikace *SmsKomunikace() const override { return m_sms.get(); }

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

  void NastavMenuOdhlasen() override;
  void NastavMenuPrihlasen() override;
  void NastaveniAplikace() override;
  void PoinstalacniNastaveni();
  void KontrolaDokumentace();
  void KontrolaVerzeOS();
  /// Windows builds the program no longer supports (below 7601, and 9200).
  static bool JeZastaralyOS(int build);
  void AktualizujStavKlavesnice();
  void ZrusHintTlacitka(QToolButton *tlacitko);
  void VyberZdrojeAktualizace() override;
  /// The callback of the download and copy windows: the prepared update runs 2 s later.
  void SpustProcesAktualizaceAplikace();
  /// Reads the connection settings of the session's key into the data module; false when the key
  /// holds no `LoginType` (then the data module has the defaults). The credentials stay while signed in.
  bool NactiAktNastaveni() override;
  /// Where the settings name no database server, the private cluster of this computer: true when
  /// the session is set to it (creating its database on first use).
  bool PouzijVychoziDatabazi();

  // --- login, logout and the session
  bool PrihlaseniUzivatele() override;
  bool AutomatickePrihlaseniUzivatele(const QString &userName, const QString &password, const QString &pracoviste,
                                      bool kontrolaVerze, bool bezNastaveni) override;
  void ZahajeniSezeni();
  void NastaveniSezeni(const QString &pracoviste);
  bool OdhlaseniUzivatele(bool archivace, bool neodeslane) override;
  void ZmenaHesla() override;
  void ZmenaParametru() override;
  void KontrolaNeodeslanychZaznamu();
  /// Releases the event-log writers and ends the data module's session, before the program restarts.
  void UvolniSpojeni();
  /// The main window's own connection.
  THX_Spojeni *ADO_Spojeni() const { return spojeniOkna.get(); }

  // --- the database structure version
  void KontrolaVerzeDB() override;
  static bool ExistujeAktualizaceDB(qint64 aktualni, qint64 pozadovana);
  void NactiVerziDB() override;

  // --- the workplace and the session's parameters
  void VolbaPracoviste(const QString &Pracoviste) override;
  void NactiParametryPracoviste();
  void NactiNastaveniPracovisteUzivatele();
  void NactiParametryUzivatele();
  void NastavObdobiZpracovani() override;
  /// The signed-in user's workplaces, waiting rooms or appointment books were saved: the session reads
  /// them again, chooses a workplace when it has none it may use, and the menus and the open windows
  /// that keep copies of them follow.
  void ZmenaPrirazeniUzivatele();

  // --- the session codebooks (the fields of TCiselnikySezeni)
  void VytvorCiselniky() override;
  void NactiCiselnikyPracoviste() override;
  void UvolniCiselniky() override;

  // --- actions, menus and the lent toolbar buttons
  /// Builds the actions, menus and toolbars and lays out the status bar and the information labels, where
  /// that is not done yet; every use of the menus' items below asks for it first. The program's own start builds
  /// the top menus, the toolbars and the status bar behind the login dialog, and the menus' items when first
  /// asked for.
  void zajistiVybaveni();
  /// The action of that name, null when there is none.
  QAction *akce(const QString &nazev);
  /// Every action of the window in the order of its menus.
  QList<QAction *> vsechnyAkce() {
    zajistiVybaveni();
    return m_stavAkci.akce;
  }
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
  void NastavPanelUzivatele() override;

  /// Message boxes of the main window; tests answer them.
  std::function<QMessageBox::StandardButton(QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                            QMessageBox::StandardButtons tlacitka, QMessageBox::StandardButton vychozi)>
      zprava;
  QMessageBox::StandardButton Zprava(QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                     QMessageBox::StandardButtons tlacitka = QMessageBox::Ok,
                                     QMessageBox::StandardButton vychozi = QMessageBox::NoButton) override;

protected:
  void showEvent(QShowEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  // The steps of the window's actions, session, workplace and database version, over its state and
  // through what it answers them.
  TAkceHlavnihoOkna krokyAkci();
  TSezeniHlavnihoOkna krokySezeni();
  TPracovisteHlavnihoOkna krokyPracoviste();
  TKontrolaVerzeDB krokyVerzeDB();

  // What the steps ask of the window.
  void nastavPanel(TPanelStavu panel, const QString &text) override;
  QMenuBar *listaNabidek() override;
  QToolBar *pridejNastrojovouListu(const QString &nazev) override;
  void pridejAkciOkna(QAction *a) override;
  void odeberAkciOkna(QAction *a) override;
  void zajistiAkce() override;
  QString titulekOkna() const override;
  void zavriOkno() override;
  void nastaveniTisku() override;
  QByteArray umisteniOkna() const override { return saveGeometry(); }
  void nastavUmisteniOkna(const QByteArray &umisteni) override { restoreGeometry(umisteni); }
  QObject *vlastnikRelace() override;
  void obnovVelikostOkna() override;
  void nactiPoziciOkna() override;
  void ulozPoziciOkna() override;
  void zobrazVerziDB(const QString &verze) override;
  void skryjVerziDB() override;
  void nabidniAktualizaciCiselniku() override;
  void ObnovaArchivu() override;

  void vytvorStavovyRadek();
  void rozvrhniStavovyRadek();
  /// Builds the top menus with the actions the window needs from the first, the toolbars and the status bar's
  /// panels where they are not yet, leaving their state to the caller; true when they were built now.
  bool postavRam();
  /// The same, with the state the window is in.
  void zajistiRam();
  void vytvorAktualizaci();
  void vytvorInformace();
  void rozmistiInformace();
  void TimerZacatekTimer();
  void TimerKonecTimer();
  void spustAkci(const QString &nazev) override;
  /// Runs a step of the event loop; an error that escapes it is shown and the program goes on.
  void chranene(const QString &titulek, const std::function<void()> &krok);
  void pujcTlacitko(QToolButton *b, QAction *a);
  void vratTlacitko(QToolButton *b);
  void umozniTlacitko(QToolButton *b);

  QMdiArea *m_mdi = nullptr;
  bool m_zobrazeno = false;
  bool m_ram = false;
  bool m_vybaveni = false;
  /// The window of the catalogue is built and the signed-in user may open it.
  bool MuzeOtevrit(const QString &nazev) const;
  QWidget *m_informace = nullptr;
  std::unique_ptr<TVkBarvyNastaveni> m_barvy;
  std::unique_ptr<TVkOvladaniNastaveni> m_ovladani;
  // Destroyed before the status bar that holds its panel; its thread ends with it.
  std::unique_ptr<THX_SmsKomunikace> m_sms;
  QPointer<TVkGlobTextoveVzory> m_vzory;
  TStavAkci m_stavAkci;
};

/// The one main window.
extern THX_F *HX_F;
