// Numbers, dates, GUIDs and version numbers read and written with explicit formats, never the process locale.
#include "core/common/HX_U_FCE_Cisla.h"

#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QUuid>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

using i128 = __int128;

// The content comes from a function and not from the global itself, so that NastavFormatCZ can
// restore the same values later.
TFormatNastaveni obsahFormatCZ() { return TFormatNastaveni{}; }

// Differs from the Czech format in the decimal separator alone; date settings stay at the defaults
// of the structure.
TFormatNastaveni obsahFormatCisel() {
  TFormatNastaveni f;
  f.desetinnyOddelovac = QLatin1Char('.');
  return f;
}

QString obsahZnakyVyhledavani() {
  return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") +
         QString::fromUtf16(hx::text::CeskaPismena) + QStringLiteral("+-*\\/");
}

// Accepts ASCII digits only. QChar::isDigit would also let through digits of other scripts, and
// the subtraction of '0' used by the callers would turn those into nonsense.
bool jeCislice(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A decimal number as typed: sign, significant digits and the power of ten of the last one.
struct Desetinne {
  bool zaporne = false;
  QByteArray cislice; // without leading zeros; empty for zero
  // The value is cislice × 10^rad: "12,50" is held as 125 with rad -1, and "1200" as 12 with rad
  // 2.
  qint64 rad = 0;
};

// Blanks around, a sign, digits with one decimal separator, an optional exponent; nothing else, no
// thousands separator.
std::optional<Desetinne> ctiDesetinne(QStringView text, QChar oddelovac) {
  // Traced on "-012,50e3": the leading zero is skipped, the digits become 1250 with two decimals,
  // and the exponent 3 makes rad 1. Stripping the last zero leaves 125 with rad 2, which is
  // -12500.
  text = text.trimmed();
  Desetinne d;
  qsizetype i = 0;
  if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    d.zaporne = text[i] == QLatin1Char('-');
    ++i;
  }
  // Kept apart from cislice because zeros may leave that empty: "0" is a number, a lone separator
  // is not. "5," and ",5" both pass.
  bool cislo = false;
  bool zaOddelovacem = false;
  qint64 desetinnych = 0;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (jeCislice(c)) {
      cislo = true;
      // A leading zero is not stored, yet behind the separator it still counts as a decimal place.
      // That is how "0,05" becomes 5 with rad -2.
      if (!(d.cislice.isEmpty() && c == QLatin1Char('0')))
        d.cislice.append(char(c.unicode()));
      if (zaOddelovacem)
        ++desetinnych;
      continue;
    }
    // A second separator ends the loop here, and the check for leftover text then rejects input
    // such as "1,2,3".
    if (c == oddelovac && !zaOddelovacem) {
      zaOddelovacem = true;
      continue;
    }
    break;
  }
  if (!cislo)
    return std::nullopt;
  qint64 exponent = 0;
  if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    ++i;
    bool zapornyExp = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
      zapornyExp = text[i] == QLatin1Char('-');
      ++i;
    }
    bool cisliceExp = false;
    for (; i < text.size() && jeCislice(text[i]); ++i) {
      cisliceExp = true;
      // The cap at each step keeps a long run of exponent digits from overflowing the integer.
      exponent = qMin<qint64>(exponent * 10 + (text[i].unicode() - '0'), 100000);
    }
    if (!cisliceExp)
      return std::nullopt;
    if (zapornyExp)
      exponent = -exponent;
  }
  if (i != text.size())
    return std::nullopt;
  // Leading zeros were never taken; a zero after them is significant only once a digit came before.
  d.rad = exponent - desetinnych;
  // Gives equal values one form. naCurrency relies on it: with no trailing zeros, a digit behind a
  // dropped 5 is known to add something.
  while (!d.cislice.isEmpty() && d.cislice.endsWith('0')) {
    d.cislice.chop(1);
    ++d.rad;
  }
  // Zero has a single form without a sign, so "-0,00" does not become a negative zero.
  if (d.cislice.isEmpty()) {
    d.zaporne = false;
    d.rad = 0;
  }
  return d;
}

// The digits are written out in exponent form and parsed once, as in 125 with rad -1 → "125e-1" →
// 12.5. This avoids the errors that repeated multiplying by ten would add, and does not depend on
// the locale.
double naDouble(const Desetinne &d) {
  if (d.cislice.isEmpty())
    return 0.0;
  const QByteArray zapis = (d.zaporne ? QByteArrayLiteral("-") : QByteArray()) + d.cislice + 'e' + QByteArray::number(d.rad);
  double v = 0.0;
  const auto r = std::from_chars(zapis.constData(), zapis.constData() + zapis.size(), v);
  // PrevedTextNaCislo and PrevedTextSTeckouNaCislo recognise this infinity with isfinite; the
  // first returns zero for it, the second throws.
  if (r.ec == std::errc::result_out_of_range)
    return d.zaporne ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  return v;
}

// The value in ten-thousandths, rounded half to even; nothing beyond the 64-bit range.
std::optional<Currency> naCurrency(const Desetinne &d) {
  if (d.cislice.isEmpty())
    return Currency();
  // "12,5" is 125 with rad -1, so posun is 3 and the result 125000. "0,12345" has posun -1: one
  // digit is dropped, 1234 is kept, and as the dropped 5 is exactly a half and 1234 is even, the
  // result stays 1234.
  const qint64 posun = d.rad + 4; // power of ten of the last digit, counted in ten-thousandths
  // One more than the largest qint64, because the sign is applied at the end and the lowest
  // negative value has exactly this magnitude. The last check turns away the positive one.
  const auto limit = i128(std::numeric_limits<qint64>::max()) + 1;
  const qsizetype delka = d.cislice.size();
  const qint64 zahodit = posun < 0 ? -posun : 0;
  const qsizetype zachovat = zahodit >= delka ? 0 : delka - qsizetype(zahodit);
  i128 hodnota = 0;
  for (qsizetype i = 0; i < zachovat; ++i) {
    hodnota = hodnota * 10 + (d.cislice[i] - '0');
    // Testing after each digit keeps the 128-bit value far from its own overflow, however long the
    // input is.
    if (hodnota > limit)
      return std::nullopt;
  }
  // The value is not zero here, since digits are kept whole when posun is positive and the first
  // one is not 0. A huge exponent therefore leaves through the limit after a few rounds.
  for (qint64 i = 0; i < posun; ++i) {
    hodnota *= 10;
    if (hodnota > limit)
      return std::nullopt;
  }
  // The dropped digits decide: above a half up, below down, exactly a half to the even neighbour.
  // Trailing zeros were stripped, so any digit after a dropped 5 makes it more than a half.
  if (zahodit > 0 && zahodit <= delka) {
    // With zahodit larger than the number of digits, the first dropped place is an unwritten zero,
    // so the value is under a half and stays 0. "0,00006" does get here, keeps no digit and rounds
    // up to 1.
    const char prvni = d.cislice[zachovat];
    const bool nahoru = prvni > '5' || (prvni == '5' && (zachovat + 1 < delka || (hodnota % 2) != 0));
    if (nahoru)
      ++hodnota;
  }
  if (d.zaporne)
    hodnota = -hodnota;
  if (hodnota > std::numeric_limits<qint64>::max() || hodnota < std::numeric_limits<qint64>::min())
    return std::nullopt;
  return Currency::fromRaw(static_cast<qint64>(hodnota));
}

// Replaces the first occurrence and no more. In "1.234.5" the second dot remains, and ctiDesetinne
// then refuses the text instead of reading a wrong number.
QString nahradPrvni(const QString &text, QChar co, QChar cim) {
  QString vysledek = text;
  const qsizetype poz = vysledek.indexOf(co);
  if (poz >= 0)
    vysledek[poz] = cim;
  return vysledek;
}

// Being noreturn, it lets callers use the parsed value right after the check. They pass the text
// as typed, before the separator was swapped, so the message shows what the user wrote.
[[noreturn]] void chybaCisla(const QString &text) {
  throw EHX_Konverze(QStringLiteral("„%1“ není platné číslo.").arg(text));
}

// A run of exactly `delka` digits of the text from `od`, or -1.
int cisla(QStringView text, qsizetype od, qsizetype delka) {
  // Running past the end of the text also gives -1, so callers may ask for a field before they
  // have checked the length.
  int v = 0;
  for (qsizetype i = od; i < od + delka; ++i) {
    if (i >= text.size() || !jeCislice(text[i]))
      return -1;
    v = v * 10 + (text[i].unicode() - '0');
  }
  return v;
}

// Both failures leave a null date in vysledek. The test of the year is needed because QDate also
// accepts negative years.
bool datum(int rok, int mesic, int den, TDateTime &vysledek) {
  const QDate d(rok, mesic, den);
  if (rok < 1 || !d.isValid()) {
    vysledek = TDateTime();
    return false;
  }
  vysledek = TDateTime::fromDate(d);
  return true;
}

// Eight digits without separators, the year, month and day at the given positions.
bool osmCislic(const QString &text, int rokOd, int mesicOd, int denOd, TDateTime &vysledek) {
  const int r = cisla(text, rokOd, 4), m = cisla(text, mesicOd, 2), d = cisla(text, denOd, 2);
  // The length is tested as well because cisla looks only at its own stretch; a ninth character
  // would otherwise go unnoticed.
  if (text.size() != 8 || d < 0 || m < 0 || r < 0) {
    vysledek = TDateTime();
    return false;
  }
  return datum(r, m, d, vysledek);
}

// Order of the day, month and year fields in a short date format such as "d/M/yyyy".
QByteArray poradiPoli(const QString &format) {
  // Repeated letters count once, so "d/M/yyyy" gives "dmy" and "M/d/yyyy" gives "mdy". A format
  // that lacks one of the fields falls back to "dmy", so callers can index three positions without
  // a check.
  QByteArray poradi;
  for (QChar c : format) {
    const char pole = c == QLatin1Char('d') || c == QLatin1Char('D') ? 'd'
                      : c == QLatin1Char('m') || c == QLatin1Char('M') ? 'm'
                      : c == QLatin1Char('y') || c == QLatin1Char('Y') ? 'y'
                                                                       : 0;
    if (pole != 0 && !poradi.contains(pole))
      poradi.append(pole);
  }
  return poradi.size() == 3 ? poradi : QByteArrayLiteral("dmy");
}

int castVerze(const QString &cast, const QString &verze) {
  bool ok = false;
  // JeCeleCislo comes first because toInt by itself tolerates blanks around the number. For a
  // refused part ok stays false, so an empty part, as in "1..2", throws too. The message names the
  // whole version.
  const int v = JeCeleCislo(cast) ? cast.toInt(&ok) : 0;
  if (!ok)
    throw EHX_Konverze(QStringLiteral("„%1“ není platné číslo verze.").arg(verze));
  return v;
}

// Missing parts count as zero, so "5.2" becomes 5, 2, 0, 0. Parts beyond pocet are neither stored
// nor checked.
void rozdelVerzi(const QString &verze, qint32 *casti, int pocet) {
  for (int i = 0; i < pocet; ++i)
    casti[i] = 0;
  // Splitting an empty text gives one empty part, which castVerze would refuse, so an empty
  // version has to leave here as all zeros.
  if (verze.isEmpty())
    return;
  const QStringList kusy = verze.split(QLatin1Char('.'));
  for (int i = 0; i < pocet && i < kusy.size(); ++i)
    casti[i] = castVerze(kusy[i], verze);
}

} // namespace

EHX_Konverze::EHX_Konverze(const QString &zprava) : std::runtime_error(zprava.toStdString()) {}

// These are shared, changeable settings for the whole program. A change made in one place holds
// until the matching Nastav function puts the starting values back.
TFormatNastaveni FormatCZ = obsahFormatCZ();
TFormatNastaveni FormatCisel = obsahFormatCisel();
QString ZnakyVyhledavani = obsahZnakyVyhledavani();

void NastavFormatCZ() {
  FormatCZ = obsahFormatCZ();
  ZnakyVyhledavani = obsahZnakyVyhledavani();
}

void NastavFormatCisel() { FormatCisel = obsahFormatCisel(); }

std::optional<TBcd> TBcd::parse(QStringView text, QChar desetinnyOddelovac) {
  const auto d = ctiDesetinne(text, desetinnyOddelovac);
  if (!d || d->rad > 100000 || d->rad < -100000)
    return std::nullopt;
  TBcd b;
  b.m_zaporne = d->zaporne;
  b.m_cislice = d->cislice.isEmpty() ? QByteArrayLiteral("0") : d->cislice;
  b.m_rad = int(d->rad);
  return b;
}

// Writes the number out in full, with a dot and without an exponent. 125 with rad -1 gives "12.5"
// and 12 with rad 2 gives "1200".
QString TBcd::toString() const {
  QByteArray cele = m_cislice;
  QByteArray zapis;
  if (m_rad >= 0) {
    zapis = cele + QByteArray(m_cislice == "0" ? 0 : m_rad, '0');
  } else {
    const qsizetype desetinnych = -m_rad;
    // Zeros are added until one digit is left for the integer part: 5 with rad -3 becomes "0005"
    // and then "0.005".
    if (cele.size() <= desetinnych)
      cele.prepend(QByteArray(desetinnych - cele.size() + 1, '0'));
    zapis = cele.left(cele.size() - desetinnych) + '.' + cele.right(desetinnych);
  }
  return QString::fromLatin1((m_zaporne ? QByteArrayLiteral("-") : QByteArray()) + zapis);
}

double TBcd::toDouble() const {
  Desetinne d{m_zaporne, m_cislice == "0" ? QByteArray() : m_cislice, m_rad};
  return naDouble(d);
}

// Rounds to four decimal places, half to even; empty when the amount does not fit into Currency.
std::optional<Currency> TBcd::toCurrency() const {
  Desetinne d{m_zaporne, m_cislice == "0" ? QByteArray() : m_cislice, m_rad};
  return naCurrency(d);
}

// The forgiving reading: empty, unreadable and too large texts all give zero, so the caller cannot
// tell them from a typed 0. Where the difference matters, PrevedTextSTeckouNaCastku throws
// instead. Both oddelovac and the separator of the format are accepted in the text.
Currency PrevedTextNaCastku(const QString &text, QChar oddelovac, const TFormatNastaveni &format) {
  if (text.isEmpty())
    return Currency();
  const auto d = ctiDesetinne(nahradPrvni(text, oddelovac, format.desetinnyOddelovac), format.desetinnyOddelovac);
  if (!d)
    return Currency();
  return naCurrency(*d).value_or(Currency());
}

double PrevedTextNaCislo(const QString &text, QChar oddelovac, const TFormatNastaveni &format) {
  if (text.isEmpty())
    return 0.0;
  const auto d = ctiDesetinne(nahradPrvni(text, oddelovac, format.desetinnyOddelovac), format.desetinnyOddelovac);
  if (!d)
    return 0.0;
  const double v = naDouble(*d);
  // Keeps an infinity from naDouble out of later sums.
  return std::isfinite(v) ? v : 0.0;
}

// The strict reading: a dot is accepted beside the separator of the format, and an empty text is
// an error like any other unreadable one.
double PrevedTextSTeckouNaCislo(const QString &text, const TFormatNastaveni &format) {
  const auto d = ctiDesetinne(nahradPrvni(text, QLatin1Char('.'), format.desetinnyOddelovac), format.desetinnyOddelovac);
  if (!d)
    chybaCisla(text);
  const double v = naDouble(*d);
  if (!std::isfinite(v))
    chybaCisla(text);
  return v;
}

Currency PrevedTextSTeckouNaCastku(const QString &text, const TFormatNastaveni &format) {
  const auto d = ctiDesetinne(nahradPrvni(text, QLatin1Char('.'), format.desetinnyOddelovac), format.desetinnyOddelovac);
  if (!d)
    chybaCisla(text);
  const auto c = naCurrency(*d);
  if (!c)
    chybaCisla(text);
  return *c;
}

// Keeps the digits as typed, without the rounding to four places that PrevedTextSTeckouNaCastku
// applies.
TBcd PrevedTextSTeckouNaBcd(const QString &text, const TFormatNastaveni &format) {
  const auto b = TBcd::parse(nahradPrvni(text, QLatin1Char('.'), format.desetinnyOddelovac), format.desetinnyOddelovac);
  if (!b)
    chybaCisla(text);
  return *b;
}

// An empty text passes, so callers that need a digit have to test for emptiness themselves, as
// PrevedTextNaDatum does.
bool JeCiselnyText(QStringView text) {
  for (QChar c : text)
    if (!jeCislice(c))
      return false;
  return true;
}

// True means that the text fits a qint32, sign included, so toInt can follow it.
bool JeCeleCislo(QStringView text) {
  qsizetype i = 0;
  if (!text.isEmpty() && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')))
    i = 1;
  if (i == text.size())
    return false;
  qint64 v = 0;
  for (; i < text.size(); ++i) {
    if (!jeCislice(text[i]))
      return false;
    v = v * 10 + (text[i].unicode() - '0');
    // One above the largest qint32 is let through for now, since it is valid behind a minus:
    // "-2147483648" passes, while "2147483648" fails in the final test. Leaving early also keeps v
    // from overflowing on long texts.
    if (v > qint64(std::numeric_limits<qint32>::max()) + 1)
      return false;
  }
  return text[0] == QLatin1Char('-') || v <= std::numeric_limits<qint32>::max();
}

QString OdstranMezeryCisla(const QString &text) {
  QString bez = text;
  bez.remove(QLatin1Char(' '));
  // The text changes only if blanks were removed and nothing but digits remains: "123 456" becomes
  // "123456", while "12 kg" and "-1 000" come back untouched.
  if (bez.size() == text.size() || !JeCiselnyText(bez))
    return text;
  return bez;
}

Currency ZaokrouhliNaHalere(double x) {
  // In the default rounding mode a half goes to the even neighbour: 0.125 gives 12.5 and then 12,
  // while 0.375 gives 37.5 and then 38.
  const double haleru = std::nearbyint(x * 100.0);
  if (!std::isfinite(haleru) || std::fabs(haleru) >= 9.2e14)
    return Currency();
  // Currency counts in ten-thousandths, so one hundredth is 100 raw units. The bound above keeps
  // this product within qint64.
  return Currency::fromRaw(static_cast<qint64>(haleru) * 100);
}

QString FormatujCislo(double x, int desetinna, const TFormatNastaveni &format) {
  desetinna = qBound(0, desetinna, 18);
  if (!std::isfinite(x))
    return QString();
  // Fifteen significant digits, then commercial rounding on that decimal text. The digits are worked on in a
  // buffer of their own: a batch file formats a few numbers for every line it writes.
  char buf[64];
  // Fifteen digits hide the binary error of the double. 1.005 is stored slightly lower, but here
  // it reads 1.00500000000000, so two places give 1.01 and not 1.00.
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  const char *e = std::find(buf, r.ptr, 'e');
  std::string cislice(buf, size_t(e - buf));
  cislice.erase(1, 1); // the decimal point after the first digit
  int exponent = 0;    // the power of ten of the first digit
  // std::from_chars does not accept a leading plus, so it is stepped over; a minus is left for it
  // to read.
  const char *m = e + 1 < r.ptr && e[1] == '+' ? e + 2 : e + 1;
  std::from_chars(m, r.ptr, exponent);
  // Digits of the value × 10^desetinna: the integer part of the scaled number, then its rounding.
  const int celych = exponent + 1 + desetinna; // digits before the rounding point
  // For 1.005 and two places the exponent is 0 and celych is 3: "100" is kept, the next digit 5
  // rounds it up to "101", and the separator is put in before the last two digits.
  std::string vysledek;
  bool nahoru = false;
  if (celych <= 0) {
    // With celych at 0 the first digit lies right behind the rounding point and can still round
    // up: 0.05 to one place leaves no digits, then gets a 1 and ends as 0,1. Below 0 the value is
    // too small for that.
    nahoru = celych == 0 && cislice[0] >= '5';
  } else if (celych >= int(cislice.size())) {
    vysledek = cislice;
    vysledek.append(size_t(celych) - cislice.size(), '0');
  } else {
    vysledek.assign(cislice, 0, size_t(celych));
    nahoru = cislice[size_t(celych)] >= '5';
  }
  if (nahoru) {
    // Nines turn to zeros and carry to the left; if they run out, a new 1 goes in front. 9.99 to
    // one place goes from "99" to "00" to "100", which prints as 10,0. An empty result takes the
    // same way and becomes "1".
    qsizetype i = qsizetype(vysledek.size()) - 1;
    for (; i >= 0 && vysledek[size_t(i)] == '9'; --i)
      vysledek[size_t(i)] = '0';
    if (i < 0)
      vysledek.insert(vysledek.begin(), '1');
    else
      vysledek[size_t(i)] = char(vysledek[size_t(i)] + 1);
  }
  // Pads so that at least one digit stands before the decimal separator, also when nothing was
  // kept at all.
  if (int(vysledek.size()) <= desetinna)
    vysledek.insert(0, size_t(desetinna) - vysledek.size() + 1, '0');
  size_t zacatek = 0;
  while (vysledek.size() - zacatek > size_t(desetinna) + 1 && vysledek[zacatek] == '0')
    ++zacatek;
  // The sign depends on the rounded digits, so -0.001 to two places prints as 0,00 without a
  // minus.
  const bool nula = std::all_of(vysledek.cbegin() + qsizetype(zacatek), vysledek.cend(), [](char c) { return c == '0'; });
  const qsizetype celaCast = qsizetype(vysledek.size() - zacatek) - desetinna;
  QString text;
  text.reserve(celaCast + desetinna + 2);
  if (x < 0 && !nula)
    text += QLatin1Char('-');
  text += QLatin1StringView(vysledek.data() + zacatek, celaCast);
  if (desetinna > 0) {
    text += format.desetinnyOddelovac;
    text += QLatin1StringView(vysledek.data() + zacatek + celaCast, desetinna);
  }
  return text;
}

// The numbers are the positions of year, month and day: in "05032024" the year starts at 4, the
// month at 2 and the day at 0.
bool PrevedDDMMRRRRNaDatum(const QString &text, TDateTime &vysledek) { return osmCislic(text, 4, 2, 0, vysledek); }

bool PrevedRRRRMMDDNaDatum(const QString &text, TDateTime &vysledek) { return osmCislic(text, 0, 4, 6, vysledek); }

// Takes exactly four digits without a colon, from "0000" to "2359"; "2400" fails. On failure cas
// is cleared, not left as it was.
bool PrevedHHMMNaCas(const QString &text, TDateTime &cas) {
  const int h = cisla(text, 0, 2), m = cisla(text, 2, 2);
  if (text.size() != 4 || h < 0 || m < 0 || h > 23 || m > 59) {
    cas = TDateTime();
    return false;
  }
  cas = TDateTime::fromTime(QTime(h, m));
  return true;
}

bool PrevedTextNaDatum(const QString &text, TDateTime &vysledek, const TFormatNastaveni &format) {
  // Cleared at the start, so every early return below leaves a null date behind.
  vysledek = TDateTime();
  QStringList casti = text.trimmed().split(format.oddelovacData);
  if (casti.size() == 3 && casti[2].isEmpty())
    casti.removeLast(); // "5.3." is typed for a day of this year
  if (casti.size() < 2 || casti.size() > 3)
    return false;
  const QByteArray poradi = poradiPoli(format.kratkyFormatData);
  int den = -1, mesic = -1, rok = -1;
  int delkaRoku = 4;
  if (casti.size() == 2) {
    // Without the year the day and the month keep their order.
    const QByteArray bezRoku = QByteArray(poradi).replace("y", "");
    // The parts are trimmed one by one, so blanks after the separators, as in "5. 3.", do no harm.
    for (int i = 0; i < 2; ++i) {
      const QString c = casti[i].trimmed();
      if (c.isEmpty() || c.size() > 2 || !JeCiselnyText(c))
        return false;
      (bezRoku[i] == 'd' ? den : mesic) = c.toInt();
    }
    rok = QDate::currentDate().year();
  } else {
    for (int i = 0; i < 3; ++i) {
      const QString c = casti[i].trimmed();
      // The length limit also keeps toInt within range, and refuses a year of five digits.
      const int nejvic = poradi[i] == 'y' ? 4 : 2;
      if (c.isEmpty() || c.size() > nejvic || !JeCiselnyText(c))
        return false;
      const int v = c.toInt();
      if (poradi[i] == 'd')
        den = v;
      else if (poradi[i] == 'm')
        mesic = v;
      else {
        rok = v;
        delkaRoku = int(c.size());
      }
    }
    // The number of typed digits decides, not the value: "24" is moved into the window, while
    // "0024" stays the year 24.
    if (delkaRoku <= 2) {
      // A two-digit year lies within fifty years of this one.
      const int prah = QDate::currentDate().year() - 50;
      // In 2030 prah is 1980 and its century 1900: 85 gives 1985, while 30 gives 1930, which lies
      // below prah and so moves to 2030.
      rok += prah / 100 * 100;
      if (rok < prah)
        rok += 100;
    }
  }
  // The calendar is checked here, so 31.2. fails, and 29.2. without a year passes in a leap year
  // only.
  return datum(rok, mesic, den, vysledek);
}

bool JePlatneDatum(const QString &text, const TFormatNastaveni &format) {
  TDateTime d;
  return PrevedTextNaDatum(text, d, format);
}

QString FormatujDatum(TDateTime datum, const TFormatNastaveni &format) {
  if (datum.isNull())
    return QString();
  const QDate d = datum.toDate();
  QString vysledek;
  const QString &f = format.kratkyFormatData;
  for (qsizetype i = 0; i < f.size();) {
    const QChar c = f[i];
    qsizetype n = 1;
    // Equal characters are taken as one run, whose length sets the width. With a dot as separator,
    // 5 March 2024 comes out as "5.3.2024" from "d/M/yyyy" and as "05.03.24" from "dd/MM/yy".
    while (i + n < f.size() && f[i + n] == c)
      ++n;
    const int sirka = int(n);
    if (c == QLatin1Char('d'))
      vysledek += QString::number(d.day()).rightJustified(sirka >= 2 ? 2 : 1, QLatin1Char('0'));
    else if (c == QLatin1Char('M') || c == QLatin1Char('m'))
      vysledek += QString::number(d.month()).rightJustified(sirka >= 2 ? 2 : 1, QLatin1Char('0'));
    else if (c == QLatin1Char('y'))
      vysledek += sirka <= 2 ? QString::number(d.year() % 100).rightJustified(2, QLatin1Char('0'))
                             : QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
    else if (c == QLatin1Char('/'))
      vysledek += QString(sirka, format.oddelovacData);
    else
      vysledek += QString(sirka, c);
    i += n;
  }
  return vysledek;
}

TDateTime ZjistiPrvniDenMesice(int rok, int mesic) { return TDateTime::fromDate(rok, mesic, 1); }

TDateTime ZjistiPosledniDenMesice(int rok, int mesic) {
  const QDate prvni(rok, mesic, 1);
  // The length comes from the calendar, so February ends on the 29th in leap years.
  return TDateTime::fromDate(rok, mesic, prvni.daysInMonth());
}

TDateTime ZjistiPrvniDenRoku(int rok) { return TDateTime::fromDate(rok, 1, 1); }

TDateTime ZjistiPrvniDenTydne(int rok, int tyden) {
  // 4 January always lies in week 1.
  const QDate ctvrty(rok, 1, 4);
  // Goes back from 4 January to its Monday, which may fall in the previous year: in 2025 the 4th
  // is a Saturday, so week 1 begins on 30 December 2024. Further weeks are added as multiples of
  // seven days.
  const QDate pondeli = ctvrty.addDays(1 - ctvrty.dayOfWeek());
  return TDateTime::fromDate(pondeli.addDays(qint64(tyden - 1) * 7));
}

// The result is a bare time: the date part is dropped together with the seconds.
TDateTime OrizniCasNaMinuty(TDateTime cas) {
  const QTime t = cas.timePart().toTime();
  return TDateTime::fromTime(QTime(t.hour(), t.minute()));
}

TGUID VytvorGuid() { return QUuid::createUuid(); }

// Upper case without braces, whereas GuidNaText writes the braces; texts from the two do not
// compare as equal.
QString VytvorGuidText() { return VytvorGuid().toString(QUuid::WithoutBraces).toUpper(); }

TGUID VratPrazdnyGuid() { return QUuid(); }

bool JePrazdnyGuid(const TGUID &guid) { return guid.isNull(); }

QString GuidNaText(const TGUID &guid) { return guid.toString(QUuid::WithBraces).toUpper(); }

void RozdelCisloVerze(const QString &verze, qint32 &a, qint32 &b, qint32 &c, qint32 &d) {
  qint32 casti[4];
  // Parsing goes into a local array first, so the caller's variables stay untouched when a bad
  // part throws.
  rozdelVerzi(verze, casti, 4);
  a = casti[0];
  b = casti[1];
  c = casti[2];
  d = casti[3];
}

void RozdelCisloVerze3(const QString &verze, qint32 &a, qint32 &b, qint32 &c) {
  qint32 casti[3];
  rozdelVerzi(verze, casti, 3);
  a = casti[0];
  b = casti[1];
  c = casti[2];
}

int PorovnejVerze(const QString &prvni, const QString &druha) {
  qint32 p[4], d[4];
  rozdelVerzi(prvni, p, 4);
  rozdelVerzi(druha, d, 4);
  for (int i = 0; i < 4; ++i)
    if (p[i] != d[i])
      return p[i] < d[i] ? -1 : 1;
  return 0;
}

bool JeVerzeDatabazeAlespon(const QString &verze, const QString &verzeDatabaze) {
  // The arguments change places here: the database version has to be the left one for "at least"
  // to mean zero or more.
  return PorovnejVerze(verzeDatabaze, verze) >= 0;
}

std::function<QString()> &ZdrojVerzeDatabaze() {
  // A static inside the function is created on first use, so the source can be set even while
  // other globals are still being initialised.
  static std::function<QString()> zdroj;
  return zdroj;
}

bool JeVerzeDatabazeAlespon(const QString &verze) {
  const auto &zdroj = ZdrojVerzeDatabaze();
  // Until a source is set, every version requirement counts as met.
  if (!zdroj)
    return true;
  return JeVerzeDatabazeAlespon(verze, zdroj());
}

std::optional<bool> PrevedTextNaLogickou(const QString &text) {
  const QString t = text.trimmed();
  if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    return true;
  if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
    return false;
  bool ok = false;
  double cislo = t.toDouble(&ok);
  // The decimal comma is tried only after the dot form failed. "0" and "0,0" give false, "-1" and
  // "0,5" give true, and a word such as "ano" gives no value.
  if (!ok)
    cislo = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  if (!ok)
    return std::nullopt;
  return cislo != 0.0;
}
