// The billed-items history: every item charged to the patient on his valid accounts, shown beside the account
// being written.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"

#include <QtWidgets/QWidget>

class QStandardItemModel;
class TVkDBGrid;

class THX_F_HISUCTY01 : public QWidget {
  Q_OBJECT
public:
  explicit THX_F_HISUCTY01(QWidget *parent = nullptr);
  ~THX_F_HISUCTY01() override;

  void FrameCreate(QWidget *hostForm);
  void FrameDestroy();
  void SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec) { Akt_Rec_Kartoteka = rec; }
  void ClearAkt_Rec_Kartoteka() { Akt_Rec_Kartoteka = {}; }
  void NactiHisUcty();
  void UvolniHisUcty();

  TRec_Kartoteka Akt_Rec_Kartoteka;
  TVkDBGrid *G_HisUcty = nullptr;

private:
  QStandardItemModel *MD_HisUcty = nullptr;
  THX_Spojeni ADO_Spojeni{QStringLiteral("hisucty01")};
};

namespace hx::ucty {
/// One row of the history: the item's date, codes, text and quantity, and where it was billed.
struct TRadekHistorie {
  TDateTime datPol;
  QString typPol, kodPol, varPol, lokPol, textPol;
  double mnoPol = 0;
  qint16 rok = 0;
  qint8 mesic = 0;
  QString ordinace, pracoviste, icp, odb, stred, psymbol;
};
/// The items of the patient's valid accounts (not plans) in date and code order.
QList<TRadekHistorie> NactiHistoriiUctu(const QSqlDatabase &db, qint32 pacId);
} // namespace hx::ucty
