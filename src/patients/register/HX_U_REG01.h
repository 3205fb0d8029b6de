// The patient register "Kartotéka pacientů": the list of patients with their card at the workplace, the
// type-ahead search, the filter, and every operation on the chosen patient.
#pragma once

#include "patients/register/ciselniky_registru.h"
#include "patients/register/kartoteka.h"
#include "patients/register/model_kartoteky.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/filtry/HX_F_REG_Filtr.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class TVkDBGrid;
class TVkEdit;

class THX_F_REG01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_REG01(QWidget *parent = nullptr);
  ~THX_F_REG01() override;

  /// The main window's entry: the view right on "REG", the window in the MDI area, the list on `Rec_Kartoteka`.
  void ZobrazKartoteku();
  /// The entry after login: the same.
  void AutoCreateForm() { ZobrazKartoteku(); }
  /// After a workplace change: the list again on its current patient, with the new workplace's cards.
  bool ZmenaPracoviste();
  /// Every reload of the list: on the patient of the id when he is listed, else on the first row.
  void KartotekaShow(qint32 pacId);
  /// The searching that the timer starts once typing pauses.
  void Hledej();

  /// The patient of the current row (only the list's columns), id 0 without a row.
  TRec_Kartoteka AktualniPacient() const;
  int PocetRadku() const;

  QString FormCaptionNavrh;
  hx::registr::TTrideni Trideni = hx::registr::TrideniPriJm;
  hx::registr::TTypFiltr TypFiltr = hx::registr::TypFiltrRC;
  QString FiltrRC;
  QString FiltrPriJm;
  TRec_Kartoteka Rec_Kartoteka;
  bool RefreshKartoteka = false;
  bool KartotekaRefreshProgress = false;
  THX_F_REG_Filtr HX_F_REG01_Filtr;
  bool HledatDleOsLekare = false;
  bool HledatDleTelefonu = false;
  hx::registr::CiselnikyRegistru Ciselniky;

  TVkDBGrid *G_Kartoteka = nullptr;
  TVkEdit *E_Vyber = nullptr;
  QLabel *L_PocetZaznamu = nullptr;
  QTimer *T_Hledani = nullptr;
  QMenuBar *MM_Kartoteka = nullptr;
  QMenu *PM_Kartoteka = nullptr;
  QToolBar *TB_Kartoteka = nullptr;

  QAction *Act_Kartoteka_Karta = nullptr;
  QAction *Act_Kartoteka_Detail = nullptr;
  QAction *Act_Kartoteka_Oprava = nullptr;
  QAction *Act_Kartoteka_Novy = nullptr;
  QAction *Act_Kartoteka_Zrus = nullptr;
  QAction *Act_Kartoteka_Odstran = nullptr;
  QAction *Act_Kartoteka_Obnova = nullptr;
  QAction *Act_Kartoteka_TiskRegistracnihoListu = nullptr;
  QAction *Act_Kartoteka_PoslatSMS = nullptr;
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
  QAction *Act_Kartoteka_ExportRC = nullptr;
  QAction *Act_Kartoteka_ImportRC = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void FormClose() override;

private:
  QAction *akce(const char *nazev, const QString &text, const QKeySequence &klavesa = {});
  void naplnMenu(QMenu *menu, bool kontextove);
  void opravPoradiSloupcu();
  void ZobrazTrideni();
  void NastavTrideni(hx::registr::TTrideni trideni);
  void NastavAkce();
  void pujcTlacitka(bool pujcit);
  void doplneni();

  void Detail();
  void Oprava();
  void Novy();
  void Zrus();
  void Odstran();
  void Obnova();
  void Archivuj(const TRec_Kartoteka &pacient);
  void Smaz(const TRec_Kartoteka &pacient);
  void HistoriePojisteni();
  void HistorieRegistraci();
  void KontrolaPojisteni();
  void Filtr();
  void NastaveniPrehledu();
  void Navazujici(const char *okno);
  /// The patient of the row after the current one (the current one when it is the last).
  qint32 DalsiPacient() const;
  bool pravo(TTypOpravneni typ);

  QSqlDatabase db() const { return ADO_SpojeniUpdate.db(); }

  THX_Spojeni ADO_Spojeni{QStringLiteral("kartoteka")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("kartoteka_zmeny")};
  hx::registr::ModelKartoteky *m_model = nullptr;
  hx::registr::SeznamKartoteky m_seznam;
  bool m_adresy = true;
  bool m_tlacitkaPujcena = false;
  QMetaObject::Connection m_aktivaceOkna;
};

HX_FORMULAR_DEKLARACE(THX_F_REG01, HX_F_REG01)
