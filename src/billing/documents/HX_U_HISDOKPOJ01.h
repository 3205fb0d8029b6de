// The billed-procedure history beside the document editor: every procedure and item line of all the patient's
// insurer documents, oldest first, for looking up when something was last billed.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/odpoved_predem.h"
#include "core/data/records_patients.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QDate>
#include <QtWidgets/QWidget>

class QAction;
class QAbstractItemModel;
class TVkDBGrid;

namespace hx::doklady {

/// One line of the history.
struct RadekHistorie {
  qint16 rok = 0;
  qint32 dokl = 0;
  qint32 ldoklpo = 0;
  QDate datRad;
  QString typKod; ///< empty for a procedure line
  QString kod;
  QString lok; ///< quadrant followed by tooth
  QString nazev;
  double mno = 0;
  QString mno_txt; ///< a procedure's count whole, an item's amount with three decimals
};

/// The patient's lines of every year, workplace and document, valid or not, in date, kind and code order.
/// Without `sNazvy` (a database older than the line names) the name and quantity stay empty.
QList<RadekHistorie> NactiHistoriiDokladu(const QSqlDatabase &db, qint32 pacId, bool sNazvy);
/// The statement of `NactiHistoriiDokladu`, which takes the patient's id as its value.
QString SqlHistorieDokladu();
/// The lines of the answer to `SqlHistorieDokladu`.
QList<RadekHistorie> PrevedHistoriiDokladu(QSqlQuery q, bool sNazvy);

/// The read-only grid of a side frame over its model, filling the frame, with the stored layout of `form` and
/// the popup action that changes and stores it.
TVkDBGrid *vytvorGridDoplnku(QWidget *ramec, const char *nazev, QAbstractItemModel *model, QWidget *form, QAction *&nastaveni);

/// The history's in-memory table: the lines as read, one row each.
class TModelHistorie : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  void nastav(QList<RadekHistorie> radky);
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QList<RadekHistorie> m_radky;
};

} // namespace hx::doklady

class THX_F_HISDOKPOJ01 : public QWidget {
  Q_OBJECT
public:
  explicit THX_F_HISDOKPOJ01(QWidget *parent = nullptr);
  ~THX_F_HISDOKPOJ01() override;

  void FrameCreate(QWidget *ParentForm);
  void FrameDestroy();
  void SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec) { Akt_Rec_Kartoteka = rec; }
  void ClearAkt_Rec_Kartoteka() { Akt_Rec_Kartoteka = {}; }
  /// Reloads the list; the newest line becomes current.
  void NactiHisDokPoj();
  /// Sends the statement of the next `NactiHisDokPoj` for the patient now, so that the server reads the lines on this
  /// frame's connection while the document list is built.
  void OdesliHisDokPoj(qint32 pacId);
  void UvolniHisDokPoj();
  void AktivaceDOKPOJ();
  void DeaktivaceDOKPOJ();

  TVkDBGrid *G_HisDokPoj = nullptr;
  QAction *Act_HisDokPoj_NastaveniPrehledu = nullptr;

private:
  QWidget *m_parentForm = nullptr;
  hx::doklady::TModelHistorie *MD_HisDokPoj = nullptr;
  THX_Spojeni ADO_Spojeni{QStringLiteral("hisdokpoj")};
  TRec_Kartoteka Akt_Rec_Kartoteka{};
  hx::data::OdpovedPredem m_predem;
};
