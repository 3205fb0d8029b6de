// The prescribed medicines overview: per group the insurers' reimbursement and the final price of the
// prescribed mass-produced and individually prepared medicines, each line times the prescription's number of
// dispensings, with the number of prescriptions, and on request each group's breakdown by product code.
#pragma once

#include "core/types/currency.h"
#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtSql/QSqlDatabase>

#include <functional>

/// The conditions of the prescribed medicines overview.
struct THX_F_REP62_Nastaveni {
  QDate datumOd;
  QDate datumDo;
  qint32 trideni = 0; ///< 0 to 5, the grouping
  QString pojistovny;
  QString pracoviste;
  QString lekari;
  QString strediska;
  QString odbornosti;
  bool sestavaSKody = false;
  bool tiskVyberu = true;
};

namespace hx::sestavy {

/// One group, or one product code of a group's breakdown.
struct TSouctyLeku {
  QString typKod;
  QString kod;
  QString nazev;
  double mno = 0;
  Currency maxi;
  Currency mfc;
  qint32 pocRec = 0;
  /// The group's code is a missing value ("(nevyplněno)").
  bool prazdnyKod = false;
};

QString TextTrideniLeku(int trideni);
QString TextNazvuTrideniLeku(int trideni);
/// The groups of the conditions with zero sums, named on the last day, in code order.
QList<TSouctyLeku> SkupinyLeku(const QSqlDatabase &db, const THX_F_REP62_Nastaveni &n,
                               const std::function<void(int, int)> &prubeh = {});
/// Adds the group's reimbursement, price and number of prescriptions.
void SectiSkupinuLeku(const QSqlDatabase &db, const THX_F_REP62_Nastaveni &n, TSouctyLeku &skupina);
/// The group's breakdown by product code, sorted by type, name and code.
QList<TSouctyLeku> KodySkupinyLeku(const QSqlDatabase &db, const THX_F_REP62_Nastaveni &n, const TSouctyLeku &skupina);
QString TextVyberuLeku(const THX_F_REP62_Nastaveni &n);

} // namespace hx::sestavy
