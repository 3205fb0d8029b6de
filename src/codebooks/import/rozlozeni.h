// The line syntax of the publishers' codebook files, the conversions of their fields and every layout
// with the versions it applies to.
#pragma once

#include "codebooks/import/druhy.h"
#include "core/types/currency.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace hx::ciselniky {

/// How the text of a field becomes a column value.
enum class TKonverze : quint8 {
  Text,          ///< the field as split; a drug-agency layout may cut it
  Castka,        ///< an amount with four decimals; empty or unreadable gives 0
  Cislo,         ///< a floating number; empty or unreadable gives 0
  CeleStriktni,  ///< a whole number; anything else refuses the file
  Cele,          ///< a whole number; empty or unreadable gives 0
  Logicka,       ///< True/False in any case or a number (0 false); anything else gives false
  Datum,         ///< ddmmyyyy; anything else gives no date
  Kod7,          ///< exactly seven characters, shorter codes padded on the left with zeros
  Tecka,         ///< text in which every character 7 becomes a full stop
  CisloNaCastku, ///< read as a floating number, kept as an amount at the nearest four decimals
  CastkaNaCislo, ///< read as an amount, kept as a floating number
};

/// One field a layout reads: the field number in the line, the table column it fills, its conversion.
struct TPoleRozlozeni {
  int pole = 0;
  QString sloupec;
  TKonverze konverze = TKonverze::Text;
  int orez = 0;        ///< texts cut to this many characters; 0 keeps them whole
  bool vzdy = false;   ///< written also when empty or zero (the flags of the transport and positive lists)
  qint64 minimum = 0;  ///< the range of a whole number when it is narrower than its column's
  qint64 maximum = 0;
};

/// The fields of one layout, in the order the layout reads them.
struct TRozlozeni {
  QString nazev; ///< the conversion routine's name ("PrevedRadekHVL_1051")
  QList<TPoleRozlozeni> pole;
  /// The number of fields a line must have at least: the highest field read, plus one.
  int minimumPoli() const;
};

/// The layout an insurer kind's file of version `verze` is read with; null for the kinds without one
/// (VYKFROM, OMEODB) and for unknown codes.
const TRozlozeni *RozlozeniVZP(const QString &typ, qint32 verze);
/// The layout of a drug-agency file of version `verze` (yyyymmdd); null for an unknown code and for a
/// version that falls between the ranges of the layouts.
const TRozlozeni *RozlozeniSUKL(const QString &typ, qint32 verze);
const TRozlozeni *Rozlozeni(TRodina rodina, const QString &typ, qint32 verze);

/// The fields of a line as ranges of its Windows-1250 bytes. A comma line of an insurer file: a double quote
/// opens and the next closes a quoted part, commas outside quoted parts end fields, and each field loses a
/// quote at either end and then its blanks and control characters at both ends. A semicolon line of the
/// positive list and a "|" line of the drug agency are cut at every separator, nothing removed; empty
/// fields are kept, also after a separator at the end.
enum class TSyntaxe : quint8 { Carky, Stredniky, Svislice };
void RozdelRadek(TSyntaxe syntaxe, QByteArrayView radek, QList<QByteArrayView> &pole);
TSyntaxe SyntaxeSouboru(TRodina rodina, const QString &typ);
/// The same fields read as Windows-1250 text.
QStringList RozdelRadekCSV(QByteArrayView radek);
QStringList RozdelRadekStrednik(QByteArrayView radek);
QStringList RozdelRadekSUKL(QByteArrayView radek);

/// One converted value.
struct THodnota {
  enum Druh : quint8 { Text, Castka, Cislo, Cele, Logicka, Datum } druh = Text;
  QByteArray text; ///< Windows-1250 bytes
  Currency castka;
  double cislo = 0.0;
  qint64 cele = 0;
  bool logicka = false;
  TDateTime datum;
  /// An empty text, a zero, false or no date: what a new row leaves empty.
  bool jePrazdna() const;
  QString textUnicode() const;
};

/// The field's value by the conversion of the family: insurer amounts and numbers are written with a
/// decimal point, the drug agency's with a decimal comma. A text value may point into the field's bytes.
/// False only for a whole number that a strict conversion refuses.
bool PrevedPole(TRodina rodina, const TPoleRozlozeni &pole, QByteArrayView bajty, THodnota &hodnota);

} // namespace hx::ciselniky
