// The invoice cost allocation: each insurer invoice divided among the practice's units, the separately billed
// amounts kept with the unit that billed them and the rest shared by the money value of the units' points,
// rounded to hellers with the remainder to the last unit. Window-free.
#pragma once

#include "core/types/currency.h"
#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

/// The conditions of the invoice cost allocation.
struct THX_F_REP88_Nastaveni {
  qint32 typ_vyber = 0; ///< 0 invoices by issue date, 1 individual invoices of one year
  QDate datVysOd;
  QDate datVysDo;
  qint16 rok = 0;
  QString faktury;
  QString pojistovny;
  qint32 trideni = 1; ///< 0 to 4, the allocation unit
  bool tiskVyberu = true;
};

namespace hx::sestavy {

QString TextTrideniRozuctovani(int trideni);
QString TextNazvuTrideniRozuctovani(int trideni);

struct TFakturaRozuctovani {
  QUuid id;
  qint64 cisFak = 0;
  qint16 rok = 0;
  qint16 mesic = 0;
  Currency celkem;
  QDate datVys;
  QString platceKodPoj;
  QString platceNaz1;
  QString platceNaz2;
  QString platceNazev;
};

/// The invoices of the conditions that have batches, by number.
QList<TFakturaRozuctovani> FakturyRozuctovani(const QSqlDatabase &db, const THX_F_REP88_Nastaveni &n);

/// One unit's share of an invoice.
struct TPolozkaRozuctovani {
  QString kodTri;
  QString nazTri;
  qint64 body = 0;
  Currency kcBody;
  Currency pma;
  Currency zum;
  Currency prepocteneKcBody;
  Currency celkemKc;
};

/// Divides `celkem` among the units in their order: method A (the separately billed amounts as billed, the
/// rest by points) when `celkem` equals the batches' total or the insurer pays them in full, else method B
/// (the whole amount by points).
void RozdelFakturu(Currency celkem, Currency soucetDavek, bool zumVPlneVysi, QList<TPolozkaRozuctovani> &polozky);
/// The units of the invoice's valid lines with their shares.
QList<TPolozkaRozuctovani> RozuctujFakturu(const QSqlDatabase &db, const THX_F_REP88_Nastaveni &n,
                                           const TFakturaRozuctovani &faktura);
QString TextVyberuRozuctovani(const THX_F_REP88_Nastaveni &n);

} // namespace hx::sestavy
