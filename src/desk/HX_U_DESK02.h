// The modal patient search "Registr pacientů": the register's patients with their card at the workplace, the
// search by name, birth number or telephone with completion, the orders and the filter, and the register's
// maintenance of the chosen patient. Choosing, creating or correcting a patient hands him back to the caller.
#pragma once

#include "patients/register/ciselniky_registru.h"
#include "patients/register/kartoteka.h"
#include "patients/register/model_kartoteky.h"

#include "core/data/HX_U_DM.h"
#include "ui/filtry/HX_F_REG_Filtr.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class TVkDBGrid;
class TVkEdit;

class THX_F_DESK02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK02(QWidget *parent = nullptr);
  ~THX_F_DESK02() override;

  /// The only entry: the list positioned on the given patient; true and the chosen patient with
  /// `DotazUpravaKarta` when one was chosen. Without the view right on "REG" the rights box and false.
  bool VyhledaniKartotekaModal(TRec_Kartoteka &Rec_Kartoteka, bool &DotazUpravaKarta);
  /// The search the timer starts once typing pauses.
  void HledaniPacienta();
  /// Reloads the list and stands on the patient of the id when he is listed, else on the first row.
  void ZobrazSeznamPacientu(qint32 pacId);
  /// The patient of the current row, id 0 without one.
  TRec_Kartoteka AktualniPacient() const;
  int PocetRadku() const;

  TRec_Kartoteka Akt_Rec_Kartoteka;
  bool Vybrano = false;
  bool DotazUpravaKarta = true;
  bool modalForm = false;
  hx::registr::TTrideni Trideni = hx::registr::TrideniPriJm;
  hx::registr::TTypFiltr TypFiltr = hx::registr::TypFiltrRC;
  QString FiltrRC;
  QString FiltrPriJm;
  bool HledatDleOsLekare = false;
  bool HledatDleTelefonu = false;
  bool RefreshKartoteka = false;
  bool KartotekaRefreshProgress = false;
  THX_F_REG_Filtr HX_F_DESK02_Filtr;
  hx::registr::CiselnikyRegistru Ciselniky;

  TVkDBGrid *G_Kartoteka = nullptr;
  TVkEdit *E_Vyber = nullptr;
  QLabel *L_PocetZaznamu = nullptr;
  QTimer *T_Hledani = nullptr;
  QMenuBar *MM_Kartoteka = nullptr;
  QMenu *PM_Kartoteka = nullptr;
  QToolBar *TB_Kartoteka = nullptr;

  QAction *Act_Kartoteka_Vyber = nullptr;
  QAction *Act_Kartoteka_Zavrit = nullptr;
  QAction *Act_Kartoteka_Detail = nullptr;
  QAction *Act_Kartoteka_Oprava = nullptr;
  QAction *Act_Kartoteka_Novy = nullptr;
  QAction *Act_Kartoteka_Zrus = nullptr;
  QAction *Act_Kartoteka_Obnova = nullptr;
  QAction *Act_Kartoteka_Odstran = nullptr;
  QAction *Act_Kartoteka_HisPoj = nullptr;
  QAction *Act_Kartoteka_HisReg = nullptr;
  QAction *Act_Kartoteka_KontrolaPojisteni = nullptr;
  QAction *Act_Kartoteka_KontrolaRegistrace = nullptr;
  QAction *Act_Kartoteka_PridatDoCekarny = nullptr;
  QAction *Act_Kartoteka_PridatDoCekarnyNaTermin = nullptr;
  QAction *Act_Kartoteka_TiskRegistracnihoListu = nullptr;
  QAction *Act_Kartoteka_OdeslatSMS = nullptr;
  QAction *Act_Kartoteka_VolbaPracoviste = nullptr;
  QAction *Act_Kartoteka_Filtr = nullptr;
  QAction *Act_Kartoteka_Nastaveni = nullptr;
  QAction *Act_Kartoteka_TriPriJm = nullptr;
  QAction *Act_Kartoteka_TriRC = nullptr;
  QAction *Act_Kartoteka_HledatDleOsLekare = nullptr;
  QAction *Act_Kartoteka_HledatDleTelefonu = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void FormClose() override;

private:
  QAction *akce(const char *nazev, const QString &text, const QKeySequence &klavesa = {});
  void naplnMenu(QMenu *menu, bool kontextove);
  void opravPoradiSloupcu();
  void ZobrazTrideni();
  void NastavAkce();
  void doplneni();
  void vyber(const TRec_Kartoteka &p, bool dotaz);
  void Detail();
  void Oprava();
  void Novy();
  void Zrus();
  void Odstran();
  void Obnova();
  void Historie(bool registrace);
  void VolbaPracoviste();
  void Filtr();
  void NastaveniPrehledu();
  qint32 DalsiPacient() const;
  QSqlDatabase db() const { return ADO_SpojeniUpdate.db(); }

  THX_Spojeni ADO_Spojeni{QStringLiteral("vyhledani_pacienta")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("vyhledani_pacienta_zmeny")};
  hx::registr::ModelKartoteky *m_model = nullptr;
  hx::registr::SeznamKartoteky m_seznam;
  bool m_adresy = true;
  QString m_navrhTitulku;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK02, HX_F_DESK02)
