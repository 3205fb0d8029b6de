// "Lékový záznam pacienta": the patient's drug record of the last 60 months read from the repository and
// shown as one list of prescribed items with their dispensings, and the current row's two panels.
#pragma once

#include "core/data/records_patients.h"
#include "desk/prescriptions/HX_U_eRecept_LekarService.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QAbstractTableModel>

#include <memory>

class QAction;
class QLineEdit;
class TVkDBGrid;

namespace hx::recepty {
/// The viewer's list.
class TModelLekovehoZaznamu : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  void nastav(const QList<TRec_LekovyZaznam> &radky);
  const QList<TRec_LekovyZaznam> &radky() const { return m_radky; }
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QList<TRec_LekovyZaznam> m_radky;
};
} // namespace hx::recepty

class THX_F_LEKZAZ01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_LEKZAZ01(QWidget *parent = nullptr);
  ~THX_F_LEKZAZ01() override;

  /// Keeps the patient and shows the viewer modally; the record loads right after it is shown.
  void ZobrazLekovyZaznam(const TRec_Kartoteka &Rec_Kartoteka);
  void NastavPacienta(const TRec_Kartoteka &Rec_Kartoteka) { m_pacient = Rec_Kartoteka; }
  /// Reads the record of the kept patient; an unreachable service or a failed call leaves the list empty.
  void NactiLekovyZaznam();

  TVkDBGrid *G_LekovyZaznam = nullptr;
  QAction *Act_NastaveniPrehledu = nullptr, *Act_Konec = nullptr;
  QLineEdit *E_PredpisLek = nullptr, *E_PredpisKod = nullptr, *E_PredpisMnozstvi = nullptr, *E_PredpisZZ = nullptr,
            *E_PredpisLekar = nullptr, *E_PredpisTelefon = nullptr, *E_PredpisNavod = nullptr;
  QLineEdit *E_VydejLek = nullptr, *E_VydejKod = nullptr, *E_VydejMnozstvi = nullptr, *E_VydejZZ = nullptr,
            *E_VydejLekar = nullptr, *E_VydejTelefon = nullptr, *E_VydejNavod = nullptr, *E_VydejPoznamka = nullptr;
  hx::recepty::TModelLekovehoZaznamu *model() const { return m_model; }

private:
  void ZobrazRadek();
  TRec_Kartoteka m_pacient{};
  std::unique_ptr<hx::recepty::TeRp_LekarService> m_klient;
  hx::recepty::TModelLekovehoZaznamu *m_model = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_LEKZAZ01, HX_F_LEKZAZ01)
