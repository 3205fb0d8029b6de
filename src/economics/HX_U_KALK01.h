// The per-minute cost calculation of a surgery "Minutová nákladová kalkulace": the surgery's calculations by
// period, the formula of the shown one, its cost items, new calculations after the latest, corrections under a row
// lock, deletion, and the save of a calculation with its items in one transaction of the window's connection.
#pragma once

#include "economics/kalkulace.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QStandardItemModel;
class TVkDBGrid;
class TVkDateEdit;
class TVkEdit;

class THX_F_KALK01 : public TVkForm {
  Q_OBJECT
public:
  enum TTrideni { TrideniCislo, TrideniText };

  explicit THX_F_KALK01(QWidget *parent = nullptr);
  ~THX_F_KALK01() override;

  /// Shows the surgery's calculations; without the view right of "KALK" the window closes.
  void ZobrazKalkulaci(const TRec_CisOrd &ordinace);
  void ZobrazSeznamKalkulaci();
  void NovaKalkulace();
  void OpravKalkulaci();
  void ZrusKalkulaci();
  bool UlozKalkulaci();
  void Prerus();
  void NovaPolozka();
  void OpravaPolozky();
  void PotvrzeniPolozky();
  void PrerusPolozky();
  void ZrusPolozku();

  TRec_CisOrd Akt_Rec_Cisord;
  TRec_Kalkulace Rec_Kalkulace;
  TRec_Kalkulace Akt_Rec_Kalkulace;
  TTrideni Trideni = TrideniCislo;
  int Rezim = 0; ///< 0 browsing, 1 correcting a stored calculation, 2 a new one
  QString Stav;  ///< "zaklad", "kalkul", "kpol"
  bool Zmeny = false;
  QList<TRec_KPolozky> MD_Kpol;

  QLabel *L_Ordinace = nullptr, *L_Plat = nullptr;
  TVkDBGrid *G_Kalkulace = nullptr, *G_KPolozky = nullptr;
  QGroupBox *Pan_kalkulace = nullptr, *Pan_Kpol = nullptr;
  TVkDateEdit *ED_Od = nullptr, *ED_Do = nullptr;
  TVkEdit *EV_Dny = nullptr, *EV_Dovolena = nullptr, *EV_Doba = nullptr, *EV_MinRok = nullptr, *EV_NaklCel = nullptr,
          *EV_MinCena = nullptr, *EV_KpolCislo = nullptr, *E_KpolPolozka = nullptr, *EV_KpolHodnota = nullptr;
  QCheckBox *ChB_Plat = nullptr;
  QAction *Act_Oprava = nullptr, *Act_Novy = nullptr, *Act_Zrus = nullptr, *Act_TriCislo = nullptr, *Act_TriText = nullptr,
          *Act_Nastaveni = nullptr, *Act_Uloz = nullptr, *Act_Prerus = nullptr, *Act_KpolOprava = nullptr,
          *Act_KpolNovy = nullptr, *Act_KpolZrus = nullptr, *Act_KpolPotvrzeni = nullptr, *Act_KpolPrerus = nullptr;

protected:
  bool FormCloseQuery() override;

private:
  bool pravo(TTypOpravneni typ) const;
  void nastavStav(const QString &stav);
  void radekKalkulace();
  void zobrazPolozky(int vybrany = 0);
  void naplnEditace(const TRec_Kalkulace &r);
  TRec_Kalkulace nactiEditace() const;
  void zobrazCenu();
  Currency celkem() const;
  bool zamkni(const QUuid &id);
  void chyba(const hx::kalkulace::TChybaKalkulace &c);
  QList<TRec_Kalkulace> m_seznam;
  QStandardItemModel *m_kalkulace = nullptr, *m_polozky = nullptr;
  QString m_rezimPolozky; ///< "nov", "opr"
  bool m_potvrzeniPlatne = false;
  QUuid m_pozice;
  THX_Spojeni m_spojeni{QStringLiteral("kalk01")};
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
};
HX_FORMULAR_DEKLARACE(THX_F_KALK01, HX_F_KALK01)
