// The database work of the template windows: storing and deleting user templates, and the user's
// settings of one printout key's templates as the template manager reads and writes them.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

namespace hx::tisk {

/// Stores a template in one transaction: a correction overwrites row `id` under a row lock (false when the
/// row is gone; a row another workstation holds throws EHX_Databaze with `jeZamceno()`), a new template is
/// appended with a new id made here and returned in `id`. Server errors are thrown.
bool UlozTiskovouSablonu(const QSqlDatabase &db, TTypOperace typ, QUuid &id, const QString &formular,
                         const QString &jmeno, const QString &autor, const QDate &datum, const QByteArray &sablona);
/// Deletes the template and every user's settings rows of it in one transaction; false when it is gone.
bool ZrusTiskovouSablonu(const QSqlDatabase &db, const QUuid &id);

/// One row of the template codebook's list (the template's bytes not read).
struct TRadekSeznamuSablon {
  QUuid id;
  QString formular, jmeno, autor;
  QDate datum;
};
/// The user templates for the codebook window. `hledani` of digits only keeps the templates whose printout
/// key carries that number ("12" finds DESK12_…), other text those whose name starts with it (case-insensitive);
/// `trideni` 0 orders by key, 1 by name.
QList<TRadekSeznamuSablon> NactiSeznamSablon(const QSqlDatabase &db, const QString &hledani, int trideni);
/// Whether a search text is a code filter (digits only, or empty).
bool JeFiltrKodu(const QString &hledani);
/// Locks the template's row for the transaction open on `db`; false when it is gone.
bool ZamkniTiskovouSablonu(const QSqlDatabase &db, const QUuid &id);
/// Deletes the locked template and every user's settings rows of it, in the open transaction.
void SmazTiskovouSablonu(const QSqlDatabase &db, const QUuid &id);
/// The stored bytes of a user template; false when it is gone.
bool NactiDataSablony(const QSqlDatabase &db, const QUuid &id, QByteArray &sablona);

/// One template of a key in the template manager, with its general and its computer settings.
struct TNastaveniSablony {
  QUuid id;
  QString jmeno;
  bool vestavena = false;
  bool pouziti = true, vychoziSablona = false;
  qint32 poradi = 999, hOkraj = 0, lOkraj = 0;
  bool pouzitiPC = true, vychoziSablonaPC = false;
  qint32 poradiPC = 999, hOkrajPC = 0, lOkrajPC = 0;
};

/// The key's built-in and user templates, every one offered, none default, order 999, offsets 0.
QList<TNastaveniSablony> NactiSablonyFormulare(const QSqlDatabase &db, const QString &formular);
/// Fills the list from the user's rows for the key (general and this computer's); true when a row of
/// this computer was found.
bool NactiNastaveniSablon(const QSqlDatabase &db, const QString &userName, const QString &pc,
                          const QString &formular, bool moznostNastavitPozici, QList<TNastaveniSablony> &sablony);
/// Replaces the user's rows of the key (general and this computer's) in one transaction: a general row per
/// template, and with `proPocitac` one more per template for this computer. Orders are stored divided by 10.
void UlozNastaveniSablon(const QSqlDatabase &db, const QString &userName, const QString &pc, const QString &formular,
                         bool moznostNastavitPozici, bool proPocitac, const QList<TNastaveniSablony> &sablony);

} // namespace hx::tisk
