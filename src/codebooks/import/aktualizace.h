// The automatic codebook update: the kinds' switches, the search of a folder for difference files by their
// names, and the list of those newer than the register, in the order in which they are applied.
#pragma once

#include "codebooks/import/druhy.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QSqlDatabase;
struct TRec_Parametry;

namespace hx::ciselniky {

/// One found file (a row of `MD_AktSoubory`).
struct TAktSoubor {
  QString skupina;  ///< "VZP" or "SUKL"
  QString typ;
  qint32 verze = 0; ///< from the file name
  QString soubor;   ///< the name without the folder
  bool provedeno = false;
  qint64 time = 0;  ///< the file's modification time
  TRodina rodina() const { return skupina == QLatin1String("SUKL") ? TRodina::SUKL : TRodina::VZP; }
};

/// A kind's automatic-update switch; a kind without one is off.
bool JeZapnutaAktualizace(const TRec_Parametry &parametry, TRodina rodina, const QString &typ);
bool &PrepinacAktualizace(TRec_Parametry &parametry, TRodina rodina, const QString &typ);

/// The kind and version a file name of the family gives, matched as a name of the kind's difference
/// files; false for any other name.
bool JeSouborVZP(const QString &nazev, const QString &typ, qint32 &verze);
bool JeSouborSUKL(const QString &nazev, const QString &typ, qint32 &verze);

/// The difference files of the switched-on kinds in the folder: for one kind and version the file written
/// last, sorted by group (the drug agency's first), kind and version, and only those newer than every
/// version the kind's register holds. Kinds that travel in no difference file are not searched: nothing
/// could apply their files. Server errors are thrown.
QList<TAktSoubor> NactiAktSoubory(const QSqlDatabase &db, const QString &slozka, const TRec_Parametry &parametry);

} // namespace hx::ciselniky
