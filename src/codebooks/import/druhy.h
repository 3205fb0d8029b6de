// The codebook kinds the loaders fill from the publishers' files, their right codes and the two version registers.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QSqlDatabase;

namespace hx::ciselniky {

/// The publisher a kind belongs to: the general health insurer or the drug agency.
enum class TRodina : quint8 { VZP, SUKL };

/// One kind that is loaded from its publisher's text file.
struct TDruhNacteni {
  TRodina rodina = TRodina::VZP;
  QString typ;   ///< the kind code
  QString pravo; ///< the right code whose "new" flag a load needs
};

/// The thirteen insurer kinds loaded from text files, then the three drug-agency kinds, in the order of
/// the kind tables. The two insurer kinds without a code column are not loaded from files.
const QList<TDruhNacteni> &DruhyNacteni();
/// The kind of the family with exactly this code; null for a code that is not loaded from a file.
const TDruhNacteni *NajdiDruhNacteni(TRodina rodina, const QString &typ);
/// The right code of a kind that travels in difference files; empty for any other code.
QString PravoDruhu(TRodina rodina, const QString &typ);

/// "VZP" or "SÚKL", as captions and messages name the family.
QString OznaceniRodiny(TRodina rodina);
/// The register of the family's loaded versions: "CisVZP" or "CisSUKL".
QString NazevRegistru(TRodina rodina);
/// The kind table's short title, table name and source-file base; empty for an unknown code.
QString ZkratkaDruhu(TRodina rodina, const QString &typ);
QString TabulkaDruhu(TRodina rodina, const QString &typ);
QString VstupniSouborDruhu(TRodina rodina, const QString &typ);
/// The kind's difference-file base (the drug agency's with "#VERZE#" where the version goes).
QString PrenosovySouborDruhu(TRodina rodina, const QString &typ);
/// The kinds whose codebook windows offer wiping: VYK, HVL, IVL, PZT, AMBULEKY and the drug agency's.
bool JeDruhVymazu(TRodina rodina, const QString &typ);

/// A column of a codebook table as the server describes it.
struct TSloupecTabulky {
  enum Druh : quint8 { Text, Numeric, Float, Cele, Datum, Uuid, Bool, Jiny };
  QString nazev;
  Druh druh = Jiny;
  int delka = 0;    ///< characters of a varchar; 0 unlimited
  int presnost = 0; ///< digits of a numeric; 0 unlimited
  int meritko = 0;  ///< decimals of a numeric
  qint64 minimum = 0; ///< the range of a whole number
  qint64 maximum = 0;
};

/// The table's columns in their order, from the server's catalogue; empty for a table that does not exist.
/// The table name comes from the program. Server errors are thrown.
QList<TSloupecTabulky> SloupceTabulky(const QSqlDatabase &db, const QString &tabulka);

/// One row of a version register.
struct TVerzeRegistru {
  qint32 verze = 0;
  TDateTime datz;
  TDateTime datu;
};

/// The kind's newest registered version (highest `verze`); false when the kind has none. Server errors
/// are thrown.
bool NejnovejsiVerze(const QSqlDatabase &db, TRodina rodina, const QString &typ, TVerzeRegistru &verze);
/// Every registered version of the kind, newest first.
QList<TVerzeRegistru> VerzeRegistru(const QSqlDatabase &db, TRodina rodina, const QString &typ);
/// Appends a version to the register inside the caller's transaction: the kind's newest row so far ends
/// on the day before `datz`, whatever its end was, and the new row runs from `datz` to `datu`.
void ZapisVerziRegistru(const QSqlDatabase &db, TRodina rodina, const QString &typ, qint32 verze, TDateTime datz,
                        TDateTime datu);

} // namespace hx::ciselniky
