// "Přehled komunikace s CÚER": the messages of one prescription exchanged with the repository, oldest
// first, and the current message shown as an XML tree straight from the row (no file is written).
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/records_prescriptions.h"
#include "ui/filtry/HX_F_LOGERP_Filtr.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QAbstractTableModel>

class QAction;
class QSplitter;
class QTreeWidget;
class TVkDBGrid;

namespace hx::recepty {

/// One message of the list with the server's texts of its two times.
struct TRadekLogErp {
  TRec_LogErp rec;
  QString datumCasPodaniTxt;
  QString datumCasKomunikaceTxt;
};

/// The messages of the prescription in the order the viewer lists them.
QList<TRadekLogErp> NactiLogErp(const QSqlDatabase &db, const QUuid &recId, const QString &podminka = {});
/// "Dotaz" for "out", "Odpověď" for "in", the stored value otherwise.
QString TextSmeru(const QString &smer);

class TModelLogErp : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  void nastav(const QList<TRadekLogErp> &radky);
  const QList<TRadekLogErp> &radky() const { return m_radky; }
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QList<TRadekLogErp> m_radky;
};

} // namespace hx::recepty

class THX_F_LOGERP01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_LOGERP01(QWidget *parent = nullptr);
  ~THX_F_LOGERP01() override;

  /// Shows the viewer modally for the prescription; the list loads right after it is shown.
  void ZobrazLogErp(const TRec_Recepty &Rec_Recepty);
  /// Loads the prescription's messages, keeping the current one by its id.
  void NactiSeznam(const QUuid &recId);

  TVkDBGrid *G_LogErp = nullptr;
  QTreeWidget *TV_Obsah = nullptr;
  QSplitter *S_Panely = nullptr;
  QAction *Act_Aktualizovat = nullptr, *Act_NastaveniPrehledu = nullptr, *Act_NastaveniVyberu = nullptr,
          *Act_Konec = nullptr;
  hx::recepty::TModelLogErp *model() const { return m_model; }

private:
  void ZobrazObsah();
  THX_Spojeni ADO_Spojeni{QStringLiteral("logerp01")};
  THX_F_LOGERP_Filtr m_filtr;
  QUuid m_recId;
  QString m_titulek;
  hx::recepty::TModelLogErp *m_model = nullptr;
};

/// The message as a tree of elements, attributes and texts; a message that is no XML shows as its text.
void ZobrazXmlStromem(QTreeWidget *strom, const QByteArray &xml);

HX_FORMULAR_DEKLARACE(THX_F_LOGERP01, HX_F_LOGERP01)
