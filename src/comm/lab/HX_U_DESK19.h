// The desk's laboratory page "Laboratorní vyšetření": the open patient's lab results and consult reports in one
// overview, the electronic lab requests below it, and on the right the frame of the chosen line.
#pragma once

#include "comm/lab/prehledy_laboratore.h"
#include "core/data/HX_U_DM.h"
#include "desk/strany.h"
#include "ui/filtry/HX_F_DESK19_Filtr.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QStackedWidget;
class THX_F_KONZVYS01;
class THX_F_LABVYS01;
class THX_F_LABZAD01;
class TVkDBGrid;

namespace hx::lab {
class TModelPrehleduVysledku;
class TModelPrehleduZadanek;
} // namespace hx::lab

class THX_F_DESK19 : public TStranaDesky {
  Q_OBJECT
public:
  explicit THX_F_DESK19(QWidget *parent = nullptr);
  ~THX_F_DESK19() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override { AktivaceVysledky(); }
  bool Deaktivace() override { return DeaktivaceVysledky(); }
  /// Asks when a request is being written: "No" keeps the patient and the request.
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override;
  QMenu *MenuStrany() const override { return PABar_Vysledky; }

  void AktivaceVysledky();
  bool DeaktivaceVysledky();
  /// Rebuilds the results overview and stands on that line.
  void ZobrazVysledky(const TRec_Vysledky &rec);
  /// Rebuilds the requests overview and stands on that request.
  void ZobrazElZadanky(const TRec_ElZadanky &rec);
  void NacteniVysledku();
  void NovaLabElZadanka();
  void DefiniceLabZadanky();
  void FiltrVysledku();
  void NastaveniPrehledu();
  void UmozniZakazFunkce();

  const QList<hx::lab::TRec_VysledkyPrehledu> &Vysledky() const;
  const QList<hx::lab::TRadekZadanky> &Zadanky() const;

  /// Which frame the right side shows: "LabHlav", "KonzZpravy", "ElZadanky" or empty.
  QString Akt_TypZobrazenychDat;
  TRec_Vysledky Akt_Rec_Vysledky;
  TRec_ElZadanky Akt_Rec_ElZadanky;
  THX_F_DESK19_Filtr HX_F_DESK19_Filtr;

  QLabel *L_PrehledVysledku = nullptr;
  QLabel *L_PrehledZadanek = nullptr;
  TVkDBGrid *G_Vysledky = nullptr;
  TVkDBGrid *G_Zadanky = nullptr;
  QSplitter *P_Left = nullptr;
  QWidget *P_Vysledky = nullptr;
  QStackedWidget *P_Right = nullptr;
  /// The panels of the three frames, at most one shown.
  QWidget *P_LabVys = nullptr;
  QWidget *P_KonzVys = nullptr;
  QWidget *P_LabZad = nullptr;
  THX_F_LABVYS01 *HX_FR_LABVYS01 = nullptr;
  THX_F_KONZVYS01 *HX_FR_KONZVYS01 = nullptr;
  THX_F_LABZAD01 *HX_FR_LABZAD01 = nullptr;
  QMenu *PABar_Vysledky = nullptr;
  QAction *Act_Vysledky_Nacteni = nullptr;
  QAction *Act_Vysledky_Aktualizovat = nullptr;
  QAction *Act_Vysledky_Filtr = nullptr;
  QAction *Act_Vysledky_Nastaveni = nullptr;
  QAction *Act_Zadanky_Nova = nullptr;
  QAction *Act_Zadanky_Aktualizovat = nullptr;
  QAction *Act_Zadanky_Definice = nullptr;

protected:
  /// The request and consultation frames keep the page's patient.
  void PacientPredan() override;
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  hx::lab::TPodminkyPrehledu podminky(bool &vyber) const;
  void PrepniZobrazenaData(const QString &typ);
  void SkryjZobrazenaData();
  void UvolniZobrazenaData();
  void ZobrazAktVysledek();
  void ZobrazAktZadanku();
  void nastavPacientaRamcu();
  void aktivujZobrazeny(bool aktivovat);

  hx::lab::TModelPrehleduVysledku *m_vysledky = nullptr;
  hx::lab::TModelPrehleduZadanek *m_zadanky = nullptr;
  QString L_PrehledVysledkuCaption;
  QString L_PrehledZadanekCaption;
  bool NacitaniPrehleduVysledku = false;
  bool NacitaniPrehleduZadanek = false;
  bool m_aktivni = false;
  int m_sirkaPrehledu = 0;
  int m_vyskaVysledku = 0;
  THX_Spojeni ADO_SpojeniVysledky{QStringLiteral("desk19_vysledky")};
  THX_Spojeni ADO_SpojeniZadanky{QStringLiteral("desk19_zadanky")};
};

namespace hx::lab {
/// Enters the page's factory for the desk.
void RegistrujStranuLaboratore();
} // namespace hx::lab
