// The volume of requested care: for one billing month, per requester (doctor, or centre and doctor), the
// points of the lines it requested and their money at the point rate and at the commission rate.
#pragma once

#include "core/types/currency.h"
#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtSql/QSqlDatabase>

namespace hx::sestavy {

/// The conditions of the volume of requested care.
struct TPodminkyObjemu {
  quint16 Rok = 0;
  quint16 Mesic = 0;
  QString Lekari;
  qint8 TypZad = 0; ///< 0 doctors only, 1 doctors and centres
  bool sKody = false;
  /// The last day of the month: codebook rows valid on it name the requesters and codes.
  QDate DatumUctovani() const { return QDate(Rok, Mesic, 1).addMonths(1).addDays(-1); }
};

struct TZadatel {
  qint16 typ = 2; ///< 1 requesting centre, 2 requesting doctor
  QString zadatel;
  QString naz;
  double body = 0;
  Currency kc_body;
  double bodyCiste = 0;
  Currency kc_bodyCiste;
};

struct TKodZadatele {
  QString zadatel;
  QString kod;
  QString naz;
  qint32 pocet = 0;
};

/// The requesters of the month, named.
QList<TZadatel> ZadateleObjemu(const QSqlDatabase &db, const TPodminkyObjemu &p,
                               const std::function<void(int, int)> &prubeh = {});
void SectiZadatele(const QSqlDatabase &db, const TPodminkyObjemu &p, TZadatel &z);
/// The requester's procedure codes valid at the month's end with their counts.
QList<TKodZadatele> KodyZadatele(const QSqlDatabase &db, const TPodminkyObjemu &p, const TZadatel &z);

} // namespace hx::sestavy
