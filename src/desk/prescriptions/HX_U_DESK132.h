// The picker of the drugs prescribed earlier to the patient at the workplace, with type-ahead by code or name.
#pragma once

#include "desk/prescriptions/recepty.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QAbstractTableModel>

class QAction;
class QLineEdit;
class TVkDBGrid;

namespace hx::recepty {
/// The picker's list.
class TModelDrivePredepsanych : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  void nastav(const QList<TDrivePredepsanyLek> &radky);
  const QList<TDrivePredepsanyLek> &radky() const { return m_radky; }
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QList<TDrivePredepsanyLek> m_radky;
};
} // namespace hx::recepty

class THX_F_DESK132 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK132(QWidget *parent = nullptr);
  ~THX_F_DESK132() override;

  /// Shows the picker modally; true with the line chosen.
  bool ZobrazLeky(TRec_ReceptyLeky &lek);
  /// Reloads the list by the search text in the current order, keeping the current line when it is still listed.
  void NactiLeky();

  qint32 pacId = 0;
  QString pracoviste;
  QLineEdit *E_Hledani = nullptr;
  TVkDBGrid *G_Leky = nullptr;
  QAction *Act_VyberLeku = nullptr, *Act_TrideniKod = nullptr, *Act_TrideniNazev = nullptr, *Act_NastaveniPrehledu = nullptr;
  bool PodleKodu = false;

protected:
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  void ZmenaHledani();
  void Vyber();
  void NastavTrideni(bool podleKodu);
  THX_Spojeni ADO_Spojeni{QStringLiteral("desk132")};
  hx::recepty::TModelDrivePredepsanych *m_model = nullptr;
  TRec_ReceptyLeky m_vybrany{};
  bool m_vybrano = false;
  bool m_doplnovat = false;
  bool m_meniText = false;
  bool m_modalni = false;
};
