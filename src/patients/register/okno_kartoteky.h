// The base of the patient search windows: the register's list with its type-ahead search and completion, the
// orders, the filter and the kept layout, and the register's operations on the chosen patient.
#pragma once

#include "patients/register/ciselniky_registru.h"
#include "patients/register/kartoteka.h"
#include "patients/register/model_kartoteky.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/filtry/HX_F_REG_Filtr.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class TVkDBGrid;
class TVkEdit;

/// A window over the patient register. A window makes its own actions, calls `sestav` at the end of its
/// constructor and `ulozStav` in its destructor, and keeps only its menus, its entry and what a chosen patient
/// does.
class TOknoKartoteky : public TVkForm {
  Q_OBJECT
public:
  ~TOknoKartoteky() override;

  /// Reloads the list and stands on the patient of the id when he is listed, else on the first row.
  void ObnovSeznam(qint32 pacId);
  /// The search the timer starts once typing pauses: the mode from the typed text, the list, the completion.
  void Hledej();
  /// The patient of the current row (only the list's columns), id 0 without a row.
  TRec_Kartoteka AktualniPacient() const;
  int PocetRadku() const;
  /// The user's waiting rooms or workplaces were saved: the window takes the main window's codebooks anew, and
  /// its actions follow.
  void ZmenaPrirazeni();

  QString FormCaptionNavrh;
  hx::registr::TTrideni Trideni = hx::registr::TrideniPriJm;
  hx::registr::TTypFiltr TypFiltr = hx::registr::TypFiltrRC;
  QString FiltrRC;
  QString FiltrPriJm;
  bool HledatDleOsLekare = false;
  bool HledatDleTelefonu = false;
  bool RefreshKartoteka = false;
  bool KartotekaRefreshProgress = false;
  hx::registr::CiselnikyRegistru Ciselniky;

  TVkDBGrid *G_Kartoteka = nullptr;
  TVkEdit *E_Vyber = nullptr;
  QLabel *L_PocetZaznamu = nullptr;
  QTimer *T_Hledani = nullptr;
  QMenuBar *MM_Kartoteka = nullptr;
  QMenu *PM_Kartoteka = nullptr;
  QToolBar *TB_Kartoteka = nullptr;

  QAction *Act_Kartoteka_Detail = nullptr;
  QAction *Act_Kartoteka_Oprava = nullptr;
  QAction *Act_Kartoteka_Novy = nullptr;
  QAction *Act_Kartoteka_Zrus = nullptr;
  QAction *Act_Kartoteka_Odstran = nullptr;
  QAction *Act_Kartoteka_Obnova = nullptr;
  QAction *Act_Kartoteka_TiskRegistracnihoListu = nullptr;
  QAction *Act_Kartoteka_PridatDoCekarny = nullptr;
  QAction *Act_Kartoteka_HisPoj = nullptr;
  QAction *Act_Kartoteka_HisReg = nullptr;
  QAction *Act_Kartoteka_KontrolaPojisteni = nullptr;
  QAction *Act_Kartoteka_KontrolaRegistrace = nullptr;
  QAction *Act_Kartoteka_TriPriJm = nullptr;
  QAction *Act_Kartoteka_TriRC = nullptr;
  QAction *Act_Kartoteka_Filtr = nullptr;
  QAction *Act_Kartoteka_Nastaveni = nullptr;
  QAction *Act_Kartoteka_HledatDleOsLekare = nullptr;
  QAction *Act_Kartoteka_HledatDleTelefonu = nullptr;

protected:
  /// `formular` names the window and its kept settings, `titulek` its caption and the list's error boxes,
  /// `prazdny` the box of a history asked for on an empty list, `spojeni` its connections.
  TOknoKartoteky(QWidget *parent, const QString &formular, const QString &titulek, const QString &prazdny,
                 const QString &spojeni);

  QAction *akce(const char *nazev, const QString &text, const QKeySequence &klavesa = {});
  /// The window's menu bar, toolbar and pop-up menu, the list, the search timer, the shared actions' handlers,
  /// the connections and the kept settings. `hlavni` is the row's main action (Enter and double-click);
  /// `modalni` tells which kept position applies.
  void sestav(const QString &titulekMenu, QAction *hlavni, bool modalni);
  /// Stores what `sestav` read; the window's destructor calls it while its filter still lives.
  void ulozStav();
  /// Connects an action that opens a window for the current patient through the window entries.
  void proPacienta(QAction *a, std::function<void(qint32)> hx::session::TVstupyOken::*vstup);
  /// Whether the user may see addresses: without it the telephone search is off.
  void nactiPravoAdres();
  /// Clears the list and releases the windows opened from it; the window's close calls it.
  void uvolniSeznam();

  virtual THX_F_REG_Filtr &filtr() = 0;
  virtual void naplnMenu(QMenu *menu, bool kontextove) = 0;
  virtual void naplnNastroje(QToolBar *nastroje) = 0;
  /// After a correction or a new patient in the detail window; `ulozeno` when it was saved.
  virtual void poUpravePacienta(const TRec_Kartoteka &p, bool ulozeno) = 0;
  /// The current row changed, or the list was read again.
  virtual void zmenaRadku() { NastavAkce(); }

  void NastavAkce();
  void ZobrazTrideni();
  void NastavTrideni(hx::registr::TTrideni trideni);
  void Detail();
  void Oprava();
  void Novy();
  void Zrus();
  void Odstran();
  void Obnova();
  void Historie(bool registrace);
  void KontrolaPojisteni();
  void Filtr();
  void NastaveniPrehledu();
  /// The patient of the row after the current one (the current one when it is the last).
  qint32 DalsiPacient() const;

  bool eventFilter(QObject *watched, QEvent *event) override;

  QSqlDatabase db() const { return ADO_SpojeniUpdate.db(); }

  const QString m_formular;
  const QString m_titulek;
  THX_Spojeni ADO_Spojeni;
  THX_Spojeni ADO_SpojeniUpdate;
  hx::registr::ModelKartoteky *m_model = nullptr;
  hx::registr::SeznamKartoteky m_seznam;
  bool m_adresy = true;

private:
  void opravPoradiSloupcu();
  void doplneni();
  void Archivuj(const TRec_Kartoteka &pacient);
  void Smaz(const TRec_Kartoteka &pacient);
  bool pravo(TTypOpravneni typ);
  /// A patient stands on the current row; else the box under `titulek`.
  bool jeVybran(const TRec_Kartoteka &p, const QString &titulek);

  const QString m_prazdny;
  QAction *m_hlavni = nullptr;
  bool m_modalni = false;
};
