// Numbers, dates, GUIDs and version numbers read and written with explicit formats, never the process locale.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <functional>
#include <optional>
#include <stdexcept>

/// A text that should have been a number, a date or a version and is none; the message is Czech.
class EHX_Konverze : public std::runtime_error {
public:
  explicit EHX_Konverze(const QString &zprava);
  QString zprava() const { return QString::fromUtf8(what()); }
};

/// How numbers and dates are written in one context: the Czech screen, the insurers' files, SQL.
struct TFormatNastaveni {
  QChar desetinnyOddelovac = QLatin1Char(',');
  QChar oddelovacTisicu;                          ///< null: none is written or read
  QChar oddelovacData = QLatin1Char('.');
  QChar oddelovacCasu = QLatin1Char(':');
  QString kratkyFormatData = QStringLiteral("d/M/yyyy"); ///< '/' stands for `oddelovacData`
};

/// Czech settings of the screen: decimal comma, dates as 5.3.2024.
extern TFormatNastaveni FormatCZ;
/// Czech settings with a decimal point and no thousands separator, for the insurers' batch records.
extern TFormatNastaveni FormatCisel;
/// The characters that start a search when typed into a list (Latin letters, digits, the 40 Czech
/// letters and + - * \ /).
extern QString ZnakyVyhledavani;

/// Sets `FormatCZ` and `ZnakyVyhledavani` to their contents (both start with them).
void NastavFormatCZ();
/// Sets `FormatCisel` to its contents.
void NastavFormatCisel();

/// An exact decimal number as the text-to-BCD conversion gives it.
class TBcd {
public:
  TBcd() = default;
  /// Reads an optional sign, digits with one optional decimal separator and an optional exponent.
  static std::optional<TBcd> parse(QStringView text, QChar desetinnyOddelovac);
  /// Shortest exact form with '.' as the decimal point ("-12.5", "0").
  QString toString() const;
  double toDouble() const;
  /// Rounded half to even to four decimals; nothing when out of range.
  std::optional<Currency> toCurrency() const;
  bool operator==(const TBcd &) const = default;

private:
  bool m_zaporne = false;
  QByteArray m_cislice = QByteArrayLiteral("0"); ///< no leading zeros
  int m_rad = 0;                                 ///< the value is m_cislice × 10^m_rad
};

// Numbers.

/// The first `oddelovac` becomes the decimal comma, then the text is read with `format`; an empty or
/// unreadable text gives 0.
Currency PrevedTextNaCastku(const QString &text, QChar oddelovac, const TFormatNastaveni &format = FormatCZ);
double PrevedTextNaCislo(const QString &text, QChar oddelovac, const TFormatNastaveni &format = FormatCZ);
/// The first '.' becomes the decimal comma, then the text is read with `format`; throws
/// EHX_Konverze for a text that is no number.
double PrevedTextSTeckouNaCislo(const QString &text, const TFormatNastaveni &format = FormatCZ);
/// As above, rounded to four decimals half to even.
Currency PrevedTextSTeckouNaCastku(const QString &text, const TFormatNastaveni &format = FormatCZ);
TBcd PrevedTextSTeckouNaBcd(const QString &text, const TFormatNastaveni &format = FormatCZ);
/// Digits only; an empty text is numeric.
bool JeCiselnyText(QStringView text);
/// An optional sign and digits within the 32-bit range.
bool JeCeleCislo(QStringView text);
/// A stored Boolean: "True"/"False" in any letter case, or a number where 0 is false (older writers stored
/// -1 and 0); nothing for any other text.
std::optional<bool> PrevedTextNaLogickou(const QString &text);
/// The text without blanks when that leaves digits only and some blank went; else the text itself.
QString OdstranMezeryCisla(const QString &text);
/// Round(x × 100) / 100 with halves to even, as the processor rounded.
Currency ZaokrouhliNaHalere(double x);

/// A number written with fixed decimals, rounded half away from zero on its decimal value (15
/// significant digits, as the platform's float formatting did).
QString FormatujCislo(double x, int desetinna, const TFormatNastaveni &format);

// Dates and times.

/// "ddmmyyyy" to a date; false and 0 when it is not eight digits of a valid date.
bool PrevedDDMMRRRRNaDatum(const QString &text, TDateTime &datum);
/// "yyyymmdd" to a date, the same way.
bool PrevedRRRRMMDDNaDatum(const QString &text, TDateTime &datum);
/// "hhmm" to a time of day (the fraction only); false and 0 when invalid.
bool PrevedHHMMNaCas(const QString &text, TDateTime &cas);
/// Reads a date as users type it under `format` (5.3.2024, 05.03.2024, 5.3.24, 5.3 for this year).
bool PrevedTextNaDatum(const QString &text, TDateTime &datum, const TFormatNastaveni &format = FormatCZ);
bool JePlatneDatum(const QString &text, const TFormatNastaveni &format = FormatCZ);
/// The date as `format` writes it (5.3.2024 under FormatCZ); empty for a date not set.
QString FormatujDatum(TDateTime datum, const TFormatNastaveni &format = FormatCZ);
TDateTime ZjistiPrvniDenMesice(int rok, int mesic);
TDateTime ZjistiPosledniDenMesice(int rok, int mesic);
TDateTime ZjistiPrvniDenRoku(int rok);
/// The Monday of the ISO 8601 week.
TDateTime ZjistiPrvniDenTydne(int rok, int tyden);
/// The time of day with seconds and milliseconds dropped; the date part goes as well.
TDateTime OrizniCasNaMinuty(TDateTime cas);

// GUIDs.
TGUID VytvorGuid();
/// 36 upper-case hexadecimal characters in 8-4-4-4-12 groups, without braces.
QString VytvorGuidText();
TGUID VratPrazdnyGuid();
bool JePrazdnyGuid(const TGUID &guid);
/// Upper-case hexadecimal in braces, as the stored GUID texts are written.
QString GuidNaText(const TGUID &guid);

// Version numbers.

/// a.b.c.d; missing parts are 0, parts after the fourth are ignored; throws EHX_Konverze for a part
/// that is no number.
void RozdelCisloVerze(const QString &verze, qint32 &a, qint32 &b, qint32 &c, qint32 &d);
/// a.b.c, the same rules (versions of the laboratory data interface).
void RozdelCisloVerze3(const QString &verze, qint32 &a, qint32 &b, qint32 &c);
/// Compares the four parts in turn; -1, 0 or 1. Throws as RozdelCisloVerze.
int PorovnejVerze(const QString &prvni, const QString &druha);
/// True when the database structure version is at least `verze`.
bool JeVerzeDatabazeAlespon(const QString &verze, const QString &verzeDatabaze);
/// The same against the version the data module read at login (installed by it through
/// `ZdrojVerzeDatabaze`); with no source installed the structure is taken as the newest, since the
/// upgrade script builds every database at the top version.
bool JeVerzeDatabazeAlespon(const QString &verze);
std::function<QString()> &ZdrojVerzeDatabaze();
