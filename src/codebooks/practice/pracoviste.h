// The workplaces without their windows: the workplace's settings (code lists and named values with their
// groups, defaults and read rules), the detail's checks, the save in one transaction, and the deletion with
// its usage check over the tables that name a workplace.
#pragma once

#include "codebooks/practice/ciselnik_data.h"
#include "core/data/records_practice.h"

#include <QtCore/QMap>

namespace hx::ciselniky {

/// One named setting of a workplace (`CisParametry`, `ciselnik` "CisPracoviste").
struct TParametrPracoviste {
  enum Druh { Logicky, Cislo, Text };
  const char *skupina; ///< `typPar`
  const char *nazev;   ///< `parName`
  Druh druh;
  bool necitelny = false; ///< a stored text that is not a Boolean reads as this
  qint64 novy = 0;        ///< the state of a new workplace (Booleans 0/1, numbers their value)
  qint64 min = 0;         ///< numbers: the range; a missing row reads as `chybi`
  qint64 max = 0;
  qint64 chybi = 0;
};

/// Every setting in the order in which they are written.
const QList<TParametrPracoviste> &ParametryPracoviste();
/// The groups in the order of reading and writing, and the code lists.
QStringList SkupinyParametruPracoviste();
QStringList SeznamyPracoviste(); ///< "REG", "DOKPOJ", "NAHRADY", "STATSKUPINY"

/// Everything of a workplace beyond its row.
struct TNastaveniPracoviste {
  QMap<QString, QStringList> seznamy; ///< by list name, the chosen codes
  QString vychoziRegistrator;
  QMap<QString, QVariant> hodnoty; ///< by setting name: bool, qint64 or QString
};

/// A new workplace's settings.
TNastaveniPracoviste NoveNastaveniPracoviste();
/// The stored settings with the read rules: a missing number its lower or upper limit, a missing Boolean
/// unchecked (the telephone check of the e-prescription that of the completeness check), an unreadable
/// Boolean its own state.
TNastaveniPracoviste NactiNastaveniPracoviste(const QSqlDatabase &db, const QString &kod);

ChybaZadani KontrolaPracoviste(const QSqlDatabase &db, const TRec_CisPrac &rec, const TNastaveniPracoviste &n);
/// The row and all its lists and groups, in the caller's transaction (the lists and groups replaced whole).
QSqlRecord UlozPracoviste(const QSqlDatabase &db, const TRec_CisPrac &rec, const TNastaveniPracoviste &n, bool novy);

/// The Czech titles of the tables with rows that name the workplace, in their order.
QStringList ZavislostiPracoviste(const QSqlDatabase &db, const QString &kod);
/// A user is bound to the workplace.
bool MaPracovisteUzivatele(const QSqlDatabase &db, const QString &kod);
/// The workplace's settings and the users' bindings to it, in the caller's transaction.
void SmazNastaveniPracoviste(const QSqlDatabase &db, const QString &kod);

} // namespace hx::ciselniky
