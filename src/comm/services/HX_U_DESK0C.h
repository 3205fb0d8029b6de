// The desk's sick-leave page: the open patient's certificates within the user's data rights on the left, the page of
// one certificate on the right, the list actions that start its edits, and the question before an unsaved
// certificate is left with the patient.
#pragma once

#include "comm/services/HX_U_NESCHOP01.h"
#include "desk/strany.h"
#include "ui/filtry/HX_F_DESK0C_Filtr.h"

#include <QtCore/QAbstractTableModel>

class QLabel;
class QMenu;
class QSplitter;

namespace hx::neschopenky {

/// The list's model: one row per certificate.
class TModelNeschopenek : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  void nastav(const QList<TRec_Neschopenky> &radky);
  const QList<TRec_Neschopenky> &radky() const { return m_radky; }
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QList<TRec_Neschopenky> m_radky;
};

/// The conditions of the user's data rights on the list (doctor, workplace and surgery) joined with and, their
/// values bound; empty where the user may see every value.
TPodminka PodminkyPravNeschopenek();

} // namespace hx::neschopenky

class THX_F_DESK0C : public TStranaDesky {
  Q_OBJECT
public:
  explicit THX_F_DESK0C(QWidget *parent = nullptr);
  ~THX_F_DESK0C() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override;
  bool Deaktivace() override;
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override;
  QMenu *MenuStrany() const override { return PABar_Neschopenky; }

  /// Reloads the list and stands on the certificate, or on the last one.
  void ZobrazNeschopenky(const TRec_Neschopenky &rec);
  void NastavAktRezim();
  void UmozniZakazFunkce();
  void NovaNeschopenka();

  THX_F_NESCHOP01 *HX_FR_NESCHOP01 = nullptr;
  TVkDBGrid *G_Neschopenky = nullptr;
  QLabel *L_PrehledNeschopenek = nullptr;
  QWidget *P_Left = nullptr;
  QWidget *P_Main = nullptr;
  QSplitter *S_Panely = nullptr;
  QMenu *PABar_Neschopenky = nullptr;
  QAction *Act_Neschopenky_OpravaNeschopenky = nullptr, *Act_Neschopenky_NovaNeschopenka = nullptr,
          *Act_Neschopenky_PrevzetiNeschopenky = nullptr, *Act_Neschopenky_ZruseniNeschopenky = nullptr,
          *Act_Neschopenky_Nastaveni = nullptr, *Act_Neschopenky_Filtr = nullptr, *Act_Neschopenky_Aktualizace = nullptr;
  TRec_Neschopenky Akt_Rec_Neschopenky;
  bool NacitaniPrehleduNeschopenek = false;
  THX_F_DESK0C_Filtr HX_F_DESK0C_Filtr;
  hx::neschopenky::TModelNeschopenek *model() const { return m_model; }

protected:
  /// The certificate's frame keeps the page's patient.
  void PacientPredan() override;
  void resizeEvent(QResizeEvent *e) override;

private:
  void predejAktualniRadek();
  hx::desk::TPujcenaTlacitka pujcenaTlacitka() const;
  QList<QAction *> akceStrany() const;
  THX_Spojeni ADO_Spojeni{QStringLiteral("desk0c")};
  hx::neschopenky::TModelNeschopenek *m_model = nullptr;
  QString L_PrehledNeschopenekCaption;
  bool m_aktivni = false;
};

namespace hx::neschopenky {
/// Enters the page among the desk's pages.
void RegistrujStranuNeschopenek();
} // namespace hx::neschopenky
