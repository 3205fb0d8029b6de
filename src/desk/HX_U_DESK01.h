// The patient card desk "Karta pacienta": one open patient at the current workplace, the thirteen record pages
// driven through the page protocol, the menu with the current page's submenu, the actions and toolbar, opening,
// switching and closing the patient, the workplace change, and the interface its pages use.
#pragma once

#include "desk/pacient_desky.h"
#include "desk/strany.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_flow.h"
#include "patients/register/ciselniky_registru.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QList>

class QAction;
class QMenu;
class QMenuBar;
class QTabBar;
class QTimer;
class QToolBar;

namespace hx::desk {
class IBocniOkno;
class TRozhraniDesky;
}

class THX_F_DESK01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK01(QWidget *parent = nullptr);
  ~THX_F_DESK01() override;

  /// Shows the desk; without a current workplace it refuses with its message and closes.
  bool ShowDesk();
  void AutoCreateForm() { ShowDesk(); }

  // --- the callback the pages receive, and the patient as the desk holds him
  bool GetPacientOtevren() const { return PacientOtevren; }
  /// Re-reads the open patient's row and makes it the desk's patient, told to the pages when it changed; a failed
  /// read keeps the copy.
  TRec_Kartoteka GetAkt_Rec_Kartoteka_Refresh();
  TRec_KartotekaEvidence GetAkt_Rec_KartotekaEvidence() const { return Akt_Rec_KartotekaEvidence; }
  bool DeaktivaceAktualniStrany();
  void SkrytiAktualniStrany();
  void ZobrazeniStrany(const QString &pageCaption);
  void AktivaceStrany(const QString &pageCaption);
  /// The deactivation of the page of the caption; true for a caption that names no page.
  bool DeaktivaceStrany(const QString &pageCaption);
  void SkrytiStrany(const QString &pageCaption);

  /// The page of the caption; null when none has it.
  TStranaDesky *Strana(const QString &pageCaption) const;
  /// The caption of the selected tab, empty when none is.
  QString VybranaStrana() const;

  // --- the patient
  /// Opens the patient on the desk (other modules): the open one is closed first, the patient loads on a
  /// short timer, or at once (`ihned`) for a caller that is a timer's work itself.
  void KartaPacienta(const TRec_Kartoteka &rec, bool ihned = false);
  /// Opens a patient chosen in the search; `DotazUpravaKarta` allows the missing-card question.
  void PacientVyhledan(const TRec_Kartoteka &rec, bool DotazUpravaKarta);
  void PacientZCekarnyVybran(const TRec_CekarnaKartoteka &rec);
  /// The action "Vyhledání pacienta": the search opens on the open patient, who stays open until another one is
  /// chosen.
  void VyhledaniPacienta();
  void VyberPacientaZCekarny();
  /// After an identity dialog: the same patient re-read, another one opened.
  void AktualizacePacienta(const TRec_Kartoteka &rec);
  /// True when no patient is open afterwards.
  bool UzavreniKarty();
  bool Priprava_ZmenaPracoviste();
  bool ZmenaPracoviste();
  /// The user's waiting rooms or workplaces were saved: the desk takes the main window's codebooks anew, and
  /// its actions follow.
  void ZmenaPrirazeni();
  void ZobrazInfoPracoviste();
  /// Loads the patient; `dotaz` allows the missing-card question. His row is read unless `nacteny` says it was
  /// read just now for this opening.
  void NactiPacienta(TRec_Kartoteka rec, bool dotaz, bool nacteny = false);
  /// The close request: every tab's page in bar order (hidden ones too), then the side windows.
  bool PozadavekUzavreni();
  /// The action states.
  void UmozniZakazFunkceKarty();

  /// What the pages and frames the desk hosts use of it (they find it on the form they were created on).
  hx::desk::TRozhraniDesky *Rozhrani() const { return m_rozhrani; }

  // --- state
  bool PacientOtevren = false;
  TRec_Kartoteka Akt_Rec_Kartoteka;
  TRec_KartotekaEvidence Akt_Rec_KartotekaEvidence;
  QList<hx::desk::ObjednavkaPacienta> Akt_Objednavky;
  bool ZmenaPracoviste_OtevritPacienta = false;
  TRec_Kartoteka OtevriPacienta_Rec_Kartoteka;
  /// The notes mark of `Act_DeskPoznamky` is shown.
  bool ZnackaPoznamek = false;

  TStranaDesky *HX_FR_DESK10 = nullptr;
  TStranaDesky *HX_FR_DESK11 = nullptr;
  TStranaDesky *HX_FR_DESK12 = nullptr;
  TStranaDesky *HX_FR_DESK13 = nullptr;
  TStranaDesky *HX_FR_DESK14 = nullptr;
  TStranaDesky *HX_FR_DESK15 = nullptr;
  TStranaDesky *HX_FR_DESK16 = nullptr;
  TStranaDesky *HX_FR_DESK17 = nullptr;
  TStranaDesky *HX_FR_DESK18 = nullptr;
  TStranaDesky *HX_FR_DESK19 = nullptr;
  TStranaDesky *HX_FR_DESK20 = nullptr;
  TStranaDesky *HX_FR_DESK0A = nullptr;
  TStranaDesky *HX_FR_DESK0C = nullptr;

  QMenuBar *A_MainMenu = nullptr;
  QMenu *MI_Karta = nullptr;
  QToolBar *ToolBar1 = nullptr;
  QTabBar *TB_Karta = nullptr;
  QWidget *MainPanel = nullptr;
  QMenu *PM_Objednavky = nullptr;
  QMenu *PM_ZaraditDoCekarny = nullptr;
  QTimer *T_KartaPacienta = nullptr;
  QTimer *T_OpravaPacienta = nullptr;

  QAction *Act_DeskUdaje = nullptr;
  QAction *Act_DeskOprava = nullptr;
  QAction *Act_DeskNovy = nullptr;
  QAction *Act_DeskUzavreni = nullptr;
  QAction *Act_DeskKontrolaPojisteni = nullptr;
  QAction *Act_DeskKontrolaRegistrace = nullptr;
  QAction *Act_DeskTiskUdajuPacienta = nullptr;
  QAction *Act_DeskTiskRegistracnihoListu = nullptr;
  QAction *Act_DeskOdeslatSMS = nullptr;
  QAction *Act_DeskProhlidky = nullptr;
  QAction *Act_DeskOckovani = nullptr;
  QAction *Act_DeskProtStitky = nullptr;
  QAction *Act_DeskTiskStitku = nullptr;
  QAction *Act_DeskVysetreni_EKG = nullptr;
  QAction *Act_DeskVysetreni_RVG = nullptr;
  QAction *Act_DeskVyhledani = nullptr;
  QAction *Act_DeskPridatDoCekarny = nullptr;
  QAction *Act_DeskPridatDoCekarnyNaTermin = nullptr;
  QAction *Act_DeskVyberZCekarny = nullptr;
  QAction *Act_DeskPresunZaznamuPac = nullptr;
  QAction *Act_DeskPresunZaznamuPrac = nullptr;
  QAction *Act_DeskNastaveniStranek = nullptr;
  QAction *Act_DeskObjednavky = nullptr;
  QAction *Act_DeskNoveObjednani = nullptr;
  QAction *Act_DeskPoznamky = nullptr;

  /// The waiting rooms and registrars of the session, read when the desk is created.
  hx::registr::CiselnikyRegistru Ciselniky;

  /// The desk holds no typed work of its own: each page guards its record and asks when the patient is
  /// closed (`UzavreniKarty`), and the pages' saves are not the desk's, so a change typed on a page and saved
  /// there would stay counted against the desk.
  bool NeulozeneZmeny() const override { return false; }

Q_SIGNALS:
  /// A patient was loaded (tests wait for it).
  void PacientNacten();

protected:
  bool FormCloseQuery() override;
  void FormClose() override;

private:
  friend class TRozhraniOknaDesky;

  QAction *akce(const char *nazev, const QString &text, const QString &napoveda, const QKeySequence &klavesa = {});
  void vytvorAkce();
  void propojAkce();
  void vytvorNastrojovouListu();
  void vytvorCasovace();
  /// Loads the patient `KartaPacienta` was asked for.
  void otevriZadanehoPacienta();
  void VytvorStranky();
  void pripojMenuStrany(const hx::desk::PopisStrany &popis, TStranaDesky *strana);
  void NastavViditelnostMenuStran();
  void zmenaZalozky(int index);
  void aktivaceDesky(bool aktivni);
  void nastavZnackuPoznamek();
  void predctiStrany(qint32 pacId);
  void kontrolaPojisteni();
  void presunZaznamu(bool naPracoviste);
  void nastaveniStranek();
  void zobrazBocniOkno(const char *nazev);
  QList<hx::desk::IBocniOkno *> bocniOkna() const;
  void obnovTitulek();
  int indexZalozky(const QString &titulek) const;
  TStranaDesky *stranaZalozky(int index) const;
  TStranaDesky **poleStrany(const QString &trida);
  QSqlDatabase db() const { return ADO_Spojeni.db(); }

  THX_Spojeni ADO_Spojeni{QStringLiteral("karta_pacienta")};
  /// The reads of the opening sent together; what the opening did not take is read anew when asked for later.
  hx::desk::CteniOtevreni m_cteni;
  hx::desk::TRozhraniDesky *m_rozhrani = nullptr;
  QString m_navrhTitulku;
  /// The tab whose page is the working page: a refused switch returns the bar to it.
  int m_aktualniZalozka = -1;
  bool m_prepinani = false;
  bool m_aktivni = false;
  bool m_dotazKarta = true;
  QMetaObject::Connection m_aktivaceOkna;
  QList<QMenu *> m_menuStran;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK01, HX_F_DESK01)
