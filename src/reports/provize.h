// The commissions from requested care: for one billing month, the requesters marked for commission, the points
// without overhead of the care they requested valued at the commission rate, and the commission of the step
// of their commission group.
#pragma once

#include "reports/prikaz_banky.h"
#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtSql/QSqlDatabase>

namespace hx::sestavy {

struct TPodminkyProvize {
  quint16 Rok = 0;
  quint16 Mesic = 0;
  QString Lekari;
  bool sKody = false;
  bool VygenerovatSouborProBanku = false;
  QString SouborProBanku;
  QDate DatumUctovani() const { return QDate(Rok, Mesic, 1).addMonths(1).addDays(-1); }
};

struct TZadatelProvize {
  qint16 typ = 1; ///< 1 requesting centre (`kod_var`), 2 requesting facility (`kod_icz`)
  QString zadatel;
  QString pro_tab;
  QString naz;
  QString b_ucet;
  std::optional<double> bodyCiste;
  std::optional<Currency> kc_bodyCiste;
  std::optional<double> procenta;
  std::optional<Currency> provize;
  bool provizePrikUh = false;
};

/// The requesters valid at the month's end that are paid a commission: centres, then facilities.
QList<TZadatelProvize> ZadateleProvize(const QSqlDatabase &db, const TPodminkyProvize &p,
                                       const std::function<void(int, int)> &prubeh = {});
/// The points without overhead of the requester's lines and their money at the commission rate.
void SectiProvizi(const QSqlDatabase &db, const TPodminkyProvize &p, TZadatelProvize &z);
/// The step of the requester's commission group that covers its amount, and the commission.
void VypoctiProviziZadatele(const QSqlDatabase &db, TZadatelProvize &z);
/// The requester's condition on the documents and its bound values.
TPodminka PodminkaZadateleProvize(const QSqlDatabase &db, const TPodminkyProvize &p, const TZadatelProvize &z);
/// The rows as payments of the bank file.
QList<TPlatbaProvize> PlatbyProvize(const QList<TZadatelProvize> &zadatele);

} // namespace hx::sestavy
