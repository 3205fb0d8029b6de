// Text helpers: Czech code pages, diacritics, splitting, joining, padding, trimming, bytes and hex.
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QBuffer>
#include <QtCore/QIODevice>

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace {

using hx::text::KodovaStranka;

// Converts Czech text between Unicode and three code pages, strips diacritics, and splits, joins,
// pads and trims texts. `stranka` builds full tables for each page, which `dekoduj` and
// `zakodujDo` use for whole texts. The byte-to-byte conversions use 256-byte tables derived from
// those pages, where only the 40 letters of `CeskaPismena` move. All tables are built on first use
// and are constant afterwards. In-place, copying and appending forms share the same tables, so
// they give the same bytes.
constexpr int PocetPismen = 40;
static_assert(std::size(hx::text::CeskaPismena) == PocetPismen + 1);
static_assert(std::size(hx::text::CeskaPismenaBezDiakritiky) == PocetPismen + 1);

// Kamenický from 0x80 to 0xAF: the Czech and Slovak letters. From 0xB0 on it is code page 437.
constexpr char16_t KamenickyHorni[48] = {
    0x010C, 0x00FC, 0x00E9, 0x010F, 0x00E4, 0x010E, 0x0164, 0x010D, // 80
    0x011B, 0x011A, 0x0139, 0x00CD, 0x013E, 0x013A, 0x00C4, 0x00C1, // 88
    0x00C9, 0x017E, 0x017D, 0x00F4, 0x00F6, 0x00D3, 0x016F, 0x00DA, // 90
    0x00FD, 0x00D6, 0x00DC, 0x0160, 0x013D, 0x00DD, 0x0158, 0x0165, // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0148, 0x0147, 0x016E, 0x00D4, // A0
    0x0161, 0x0159, 0x0155, 0x0154, 0x00BC, 0x00A7, 0x00AB, 0x00BB, // A8
};

// Every character of the three code pages lies below this; the reverse tables stay small and flat.
constexpr char16_t HraniceZnaku = 0x2600;

// Both directions of one page: a byte indexes the first table, a character below `HraniceZnaku`
// the second.
struct Stranka {
  std::array<char16_t, 256> naUnicode{};
  std::array<unsigned char, HraniceZnaku> zUnicode{}; // 0 = the page lacks the character
};

// One byte through glibc's converter; the C1 control of the same number where the page is silent.
char16_t znakIconv(iconv_t cd, unsigned char bajt) {
  char vstup[1] = {char(bajt)};
  char16_t vystup[2] = {};
  char *in = vstup;
  size_t inLeft = 1;
  char *out = reinterpret_cast<char *>(vystup);
  size_t outLeft = sizeof vystup;
  // Resets the converter, so that a byte refused earlier cannot affect this one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // Exactly one UTF-16 unit must come out, which leaves 2 of the 4 output bytes free. Anything
  // else counts as a byte the page does not define.
  if (iconv(cd, &in, &inLeft, &out, &outLeft) == size_t(-1) || outLeft != sizeof vystup - 2)
    return bajt;
  return vystup[0];
}

Stranka sestavStranku(KodovaStranka kod) {
  Stranka s;
  // The lower half is ASCII in all three pages and needs no converter.
  for (int b = 0; b < 0x80; ++b)
    s.naUnicode[b] = char16_t(b);
  // Kamenický starts as code page 437; its 48 letter positions are written over further down.
  const char *nazev = kod == KodovaStranka::Win1250 ? "CP1250" : kod == KodovaStranka::Latin2 ? "CP852" : "CP437";
  iconv_t cd = iconv_open("UTF-16LE", nazev);
  Q_ASSERT_X(cd != iconv_t(-1), "HX_U_FCE_Text", "glibc iconv lacks a Czech code page");
  // Where assertions are compiled out and the converter is missing, each upper byte stands for the
  // character of the same number.
  for (int b = 0x80; b < 0x100; ++b)
    s.naUnicode[b] = cd == iconv_t(-1) ? char16_t(b) : znakIconv(cd, static_cast<unsigned char>(b));
  if (cd != iconv_t(-1))
    iconv_close(cd);
  if (kod == KodovaStranka::Kamenicky) {
    for (int i = 0; i < 48; ++i)
      s.naUnicode[0x80 + i] = KamenickyHorni[i];
  }
  // Walk downward so that a character held by two bytes encodes to the lower one.
  for (int b = 0xFF; b >= 1; --b) {
    // Byte 0 is left out of the walk because 0 marks a missing character; `zakodujDo` writes NUL
    // through its ASCII branch.
    const char16_t u = s.naUnicode[b];
    if (u < HraniceZnaku)
      s.zUnicode[u] = static_cast<unsigned char>(b);
  }
  return s;
}

const Stranka &stranka(KodovaStranka kod) {
  // The first call builds all three pages, whichever is asked for. C++ makes the initialization of
  // local statics thread-safe.
  static const Stranka win = sestavStranku(KodovaStranka::Win1250);
  static const Stranka latin2 = sestavStranku(KodovaStranka::Latin2);
  static const Stranka kamenicky = sestavStranku(KodovaStranka::Kamenicky);
  switch (kod) {
  case KodovaStranka::Latin2:
    return latin2;
  case KodovaStranka::Kamenicky:
    return kamenicky;
  case KodovaStranka::Win1250:
    break;
  }
  return win;
}

// Byte of one of the 40 letters in a page; ë and Ë, missing in Kamenický, keep their Windows-1250 bytes.
unsigned char bajtPismene(KodovaStranka kod, char16_t pismeno) {
  // The letter indexes the table unchecked, so it must lie below `HraniceZnaku`.
  const unsigned char b = stranka(kod).zUnicode[pismeno];
  if (b != 0)
    return b;
  return stranka(KodovaStranka::Win1250).zUnicode[pismeno];
}

using Prevod = std::array<unsigned char, 256>;

Prevod sestavPrevod(KodovaStranka z, KodovaStranka na) {
  Prevod p;
  // Starts from identity, so bytes that are none of the 40 letters pass through unchanged, even
  // where the two pages give them different characters. For š from Kamenický to Windows-1250,
  // entry 0xA8 becomes 0x9A.
  for (int b = 0; b < 256; ++b)
    p[b] = static_cast<unsigned char>(b);
  for (int i = 0; i < PocetPismen; ++i) {
    const char16_t pismeno = hx::text::CeskaPismena[i];
    p[bajtPismene(z, pismeno)] = bajtPismene(na, pismeno);
  }
  return p;
}

Prevod sestavBezDiakritiky() {
  Prevod p;
  for (int b = 0; b < 256; ++b)
    p[b] = static_cast<unsigned char>(b);
  // Letters are paired by position: entry i of one list is replaced by entry i of the other. The
  // assertions at the top guard the lengths, not the order.
  for (int i = 0; i < PocetPismen; ++i)
    p[bajtPismene(KodovaStranka::Win1250, hx::text::CeskaPismena[i])] =
        static_cast<unsigned char>(hx::text::CeskaPismenaBezDiakritiky[i]);
  return p;
}

// Like the four accessors below, this builds its table at the first call and then hands out the
// same one.
const Prevod &latin2NaWin() {
  static const Prevod p = sestavPrevod(KodovaStranka::Latin2, KodovaStranka::Win1250);
  return p;
}
const Prevod &winNaLatin2() {
  static const Prevod p = sestavPrevod(KodovaStranka::Win1250, KodovaStranka::Latin2);
  return p;
}
const Prevod &kamenickyNaWin() {
  static const Prevod p = sestavPrevod(KodovaStranka::Kamenicky, KodovaStranka::Win1250);
  return p;
}
const Prevod &winNaKamenicky() {
  static const Prevod p = sestavPrevod(KodovaStranka::Win1250, KodovaStranka::Kamenicky);
  return p;
}
const Prevod &bezDiakritiky() {
  static const Prevod p = sestavBezDiakritiky();
  return p;
}

// One byte becomes one byte, so the length stays. The cast to unsigned matters where `char` is
// signed: bytes from 0x80 on would give a negative index.
void preved(QByteArray &text, const Prevod &p) {
  for (char &c : text)
    c = static_cast<char>(p[static_cast<unsigned char>(c)]);
}

// The target must have room for `text.size()` bytes; no terminating zero is written.
void prevedDo(QByteArrayView text, const Prevod &p, char *na) {
  const auto *z = reinterpret_cast<const unsigned char *>(text.data());
  for (qsizetype i = 0; i < text.size(); ++i)
    na[i] = static_cast<char>(p[z[i]]);
}

QByteArray kopie(QByteArrayView text, const Prevod &p) {
  // The bytes may start uninitialized because `prevedDo` writes each of them.
  QByteArray vysledek(text.size(), Qt::Uninitialized);
  prevedDo(text, p, vysledek.data());
  return vysledek;
}

bool jeBilyZnak(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Moves the two ends inward and copies what lies between. The right end stops at the left one, so
// a text made up wholly of trimmed characters gives an empty result.
template <typename Test>
QString orizni(const QString &text, bool vlevo, bool vpravo, Test jeOrezavany) {
  qsizetype zacatek = 0;
  qsizetype konec = text.size();
  if (vlevo)
    while (zacatek < konec && jeOrezavany(text[zacatek]))
      ++zacatek;
  if (vpravo)
    while (konec > zacatek && jeOrezavany(text[konec - 1]))
      --konec;
  return text.mid(zacatek, konec - zacatek);
}

// Returns -1 for a character that is no hex digit, which ends the reading in `PrevedHexNaRetezec`.
int hodnotaHex(char16_t c) {
  if (c >= u'0' && c <= u'9')
    return c - u'0';
  if (c >= u'A' && c <= u'F')
    return c - u'A' + 10;
  if (c >= u'a' && c <= u'f')
    return c - u'a' + 10;
  return -1;
}

} // namespace

namespace hx::text {

QString dekoduj(QByteArrayView bajty, KodovaStranka kod) {
  const Stranka &s = stranka(kod);
  // Each byte gives exactly one UTF-16 unit, so the result is as long as the input and is filled
  // completely below.
  QString vysledek(bajty.size(), Qt::Uninitialized);
  char16_t *na = reinterpret_cast<char16_t *>(vysledek.data());
  const auto *z = reinterpret_cast<const unsigned char *>(bajty.data());
  for (qsizetype i = 0; i < bajty.size(); ++i)
    na[i] = s.naUnicode[z[i]];
  return vysledek;
}

// Writes to `na`, which must have room for `text.size()` bytes, and returns the number written.
// That number is smaller only when surrogate pairs occur, as a pair becomes a single '?'. A
// character the page lacks and a lone surrogate also become '?'.
qsizetype zakodujDo(QStringView text, KodovaStranka kod, char *na) {
  const Stranka &s = stranka(kod);
  const char16_t *z = text.utf16();
  const qsizetype delka = text.size();
  qsizetype n = 0;
  for (qsizetype i = 0; i < delka; ++i) {
    // Eight characters of ASCII at a time: most of a file's text is.
    while (i + 8 <= delka) {
      quint64 a = 0, b = 0;
      // Each copy takes four UTF-16 units; `memcpy` avoids any demand on the alignment of the
      // text.
      std::memcpy(&a, z + i, 8);
      std::memcpy(&b, z + i + 4, 8);
      // The mask covers bits 7 to 15 of each unit, so one character of 0x80 or above in either
      // half ends the fast loop.
      if ((a | b) & 0xFF80FF80FF80FF80ULL)
        break;
      for (int k = 0; k < 8; ++k)
        na[n + k] = char(z[i + k]);
      i += 8;
      n += 8;
    }
    // A text of 16 ASCII characters is used up by the fast loop, and reading `z[i]` would then go
    // past its end.
    if (i == delka)
      break;
    // One character is handled here, then the outer loop tries the next eight together again.
    const char16_t u = z[i];
    if (u < 0x80) {
      na[n++] = char(u);
      continue;
    }
    // A pair of surrogates is one character the code page lacks.
    if (QChar::isHighSurrogate(u) && i + 1 < delka && QChar::isLowSurrogate(z[i + 1]))
      ++i;
    const unsigned char b = u < HraniceZnaku ? s.zUnicode[u] : 0;
    na[n++] = b != 0 ? char(b) : '?';
  }
  return n;
}

QByteArray zakoduj(QStringView text, KodovaStranka kod) {
  QByteArray vysledek(text.size(), Qt::Uninitialized);
  // Room was made for one byte per UTF-16 unit; the cut removes what surrogate pairs left over.
  vysledek.truncate(zakodujDo(text, kod, vysledek.data()));
  return vysledek;
}

void pripojZakodovane(QStringView text, KodovaStranka kod, QByteArray &cil) {
  const qsizetype od = cil.size();
  // The buffer grows geometrically, so a file of many lines is moved a few times, not once a line.
  cil.resize(od + text.size());
  cil.truncate(od + zakodujDo(text, kod, cil.data() + od));
}

} // namespace hx::text

void PrevedLatin2NaWin1250(QByteArray &text) { preved(text, latin2NaWin()); }
QByteArray TextLatin2NaWin1250(QByteArrayView text) { return kopie(text, latin2NaWin()); }
void PrevedWin1250NaLatin2(QByteArray &text) { preved(text, winNaLatin2()); }
QByteArray TextWin1250NaLatin2(QByteArrayView text) { return kopie(text, winNaLatin2()); }
// `text` must not be a view into `cil`, because the resize may move the buffer it points to.
void PripojWin1250NaLatin2(QByteArrayView text, QByteArray &cil) {
  const qsizetype od = cil.size();
  // The buffer grows geometrically, so a file of many lines is moved a few times, not once a line.
  cil.resize(od + text.size());
  prevedDo(text, winNaLatin2(), cil.data() + od);
}
void PrevedKamenickyNaWin1250(QByteArray &text) { preved(text, kamenickyNaWin()); }
QByteArray TextKamenickyNaWin1250(QByteArrayView text) { return kopie(text, kamenickyNaWin()); }
void PrevedWin1250NaKamenicky(QByteArray &text) { preved(text, winNaKamenicky()); }
QByteArray TextWin1250NaKamenicky(QByteArrayView text) { return kopie(text, winNaKamenicky()); }

// The bytes are taken as Windows-1250, so text in another page has to be converted first. The
// QString overload compares Unicode characters instead.
void OdstranDiakritiku(QByteArray &text) { preved(text, bezDiakritiky()); }
QByteArray TextBezDiakritiky(QByteArrayView text) { return kopie(text, bezDiakritiky()); }

void OdstranDiakritiku(QString &text) {
  for (QChar &c : text)
    PrevedZnakBezDiakritiky(c);
}

QString TextBezDiakritiky(QStringView text) {
  QString vysledek = text.toString();
  OdstranDiakritiku(vysledek);
  return vysledek;
}

void PrevedZnakBezDiakritiky(char &znak) { znak = static_cast<char>(bezDiakritiky()[static_cast<unsigned char>(znak)]); }
char ZnakBezDiakritiky(char znak) {
  PrevedZnakBezDiakritiky(znak);
  return znak;
}

void PrevedZnakBezDiakritiky(QChar &znak) {
  // Characters below U+00C0, ASCII among them, leave at once without searching the list.
  if (znak.unicode() < 0xC0)
    return;
  for (int i = 0; i < PocetPismen; ++i) {
    if (hx::text::CeskaPismena[i] == znak.unicode()) {
      znak = QChar(hx::text::CeskaPismenaBezDiakritiky[i]);
      return;
    }
  }
}

QChar ZnakBezDiakritiky(QChar znak) {
  PrevedZnakBezDiakritiky(znak);
  return znak;
}

void RozdelText(const QString &text, const QString &oddelovac, QStringList &seznam, bool ponechatPrazdne) {
  // The list is emptied before `text` is read, so `text` must not refer to one of its items.
  seznam.clear();
  // An empty separator would be found at every position without moving on, so the whole text
  // becomes the one item.
  if (oddelovac.isEmpty()) {
    if (!text.isEmpty())
      seznam.append(text);
    return;
  }
  qsizetype od = 0;
  for (qsizetype poz = text.indexOf(oddelovac); poz >= 0; poz = text.indexOf(oddelovac, od)) {
    const QString kus = text.mid(od, poz - od);
    if (!kus.isEmpty() || ponechatPrazdne)
      seznam.append(kus);
    od = poz + oddelovac.size();
  }
  // The rest after the last separator. With `ponechatPrazdne`, "a," gives "a" and an empty item;
  // an empty text still gives an empty list, because no separator was passed and `od` is 0.
  const QString zbytek = text.mid(od);
  if (!zbytek.isEmpty())
    seznam.append(zbytek);
  else if (ponechatPrazdne && od > 0)
    seznam.append(QString());
}

QStringList RozdelTextNaSeznam(const QString &text, const QString &oddelovac, bool ponechatPrazdne) {
  QStringList seznam;
  RozdelText(text, oddelovac, seznam, ponechatPrazdne);
  return seznam;
}

QString ZjistiTextPred(const QString &text, const QString &oddelovac) {
  // An empty or absent separator gives the whole text, here and in `ZjistiTextZa`. The first
  // occurrence counts: "a=b=c" gives "a" here and "b=c" there.
  const qsizetype poz = oddelovac.isEmpty() ? -1 : text.indexOf(oddelovac);
  return poz < 0 ? text : text.left(poz);
}

QString ZjistiTextZa(const QString &text, const QString &oddelovac) {
  const qsizetype poz = oddelovac.isEmpty() ? -1 : text.indexOf(oddelovac);
  return poz < 0 ? text : text.mid(poz + oddelovac.size());
}

QString SpojTexty(const QStringList &texty, const QString &oddelovac, bool ponechatPrazdne) {
  QString vysledek;
  // A flag rather than a test for an empty result: with empty texts kept, "" and "a" joined by ","
  // must give ",a".
  bool prvni = true;
  for (const QString &t : texty) {
    if (t.isEmpty() && !ponechatPrazdne)
      continue;
    if (!prvni)
      vysledek += oddelovac;
    vysledek += t;
    prvni = false;
  }
  return vysledek;
}

QString SpojRadkySeznamu(const QStringList &seznam, const QString &oddelovac) { return SpojTexty(seznam, oddelovac); }

QString SpojDvaTexty(const QString &prvni, const QString &druhy, const QString &oddelovac) {
  return SpojTexty({prvni, druhy}, oddelovac);
}

void PridejNeprazdny(QStringList &seznam, const QString &text) {
  if (!text.isEmpty())
    seznam.append(text);
}

QString PripojSeznamKeZprave(const QString &zprava, const QStringList &seznam) {
  constexpr int NejvyseRadku = 10;
  QString vysledek = zprava;
  for (qsizetype i = 0; i < seznam.size(); ++i) {
    // The eleventh item is replaced by dots, so 12 items show the first ten and one line "...".
    if (i == NejvyseRadku) {
      vysledek += QStringLiteral("\n...");
      break;
    }
    // A blank line sets the list off from the message; without items the message stays as it is.
    vysledek += i == 0 ? QStringLiteral("\n\n") : QStringLiteral("\n");
    vysledek += seznam[i];
  }
  return vysledek;
}

QString DoplnMezerami(const QString &text, int delka, const QString &zarovnani) {
  if (delka < 0)
    delka = 0;
  // A longer text is cut from the right whatever the alignment, so the result has exactly `delka`
  // characters: "abcdef" to 4 gives "abcd".
  if (text.size() >= delka)
    return text.left(delka);
  // Every value other than "R" aligns to the left.
  return zarovnani == QLatin1String("R") ? text.rightJustified(delka) : text.leftJustified(delka);
}

// The width counts bytes, which equals characters only in a single-byte code page.
QByteArray DoplnMezerami(const QByteArray &text, int delka, const QString &zarovnani) {
  if (delka < 0)
    delka = 0;
  if (text.size() >= delka)
    return text.left(delka);
  return zarovnani == QLatin1String("R") ? text.rightJustified(delka) : text.leftJustified(delka);
}

QString VelkePrvniPismeno(const QString &text) {
  if (text.isEmpty())
    return text;
  // The rest of the text keeps its case.
  return text.left(1).toUpper() + text.mid(1);
}

QString OrizniZnakVlevo(const QString &text, QChar znak) {
  return orizni(text, true, false, [znak](QChar c) { return c == znak; });
}
QString OrizniZnakVpravo(const QString &text, QChar znak) {
  return orizni(text, false, true, [znak](QChar c) { return c == znak; });
}
QString OrizniZnak(const QString &text, QChar znak) {
  return orizni(text, true, true, [znak](QChar c) { return c == znak; });
}
QString OrizniBileZnakyVlevo(const QString &text) { return orizni(text, true, false, jeBilyZnak); }
QString OrizniBileZnakyVpravo(const QString &text) { return orizni(text, false, true, jeBilyZnak); }
QString OrizniBileZnaky(const QString &text) { return orizni(text, true, true, jeBilyZnak); }

QString OdstranZnak(const QString &text, QChar znak) {
  QString vysledek = text;
  vysledek.remove(znak);
  return vysledek;
}

QString OdstranText(const QString &text, const QString &co) {
  if (co.isEmpty())
    return text;
  // After a removal the search steps back by one less than the length of `co`. Removing "ab" from
  // "aabb" leaves "ab", which is found again at 0, and the result is empty. Each removal shortens
  // the text, so the loop ends.
  QString vysledek = text;
  // Removing may join the pieces around it into a new occurrence; that one goes as well.
  for (qsizetype poz = vysledek.indexOf(co); poz >= 0; poz = vysledek.indexOf(co, qMax<qsizetype>(0, poz - co.size() + 1)))
    vysledek.remove(poz, co.size());
  return vysledek;
}

QByteArray PrevedStreamNaRetezec(QIODevice &stream) {
  if (!stream.isOpen())
    stream.open(QIODevice::ReadOnly);
  // Reads from the start whatever the current position. A device that cannot seek gives an empty
  // result, and a stream opened here stays open.
  if (!stream.seek(0))
    return {};
  return stream.readAll();
}

std::unique_ptr<QBuffer> PrevedRetezecNaStream(const QByteArray &bajty) {
  auto buffer = std::make_unique<QBuffer>();
  buffer->setData(bajty);
  buffer->open(QIODevice::ReadWrite);
  // The position is at the end, so writing appends; a reader has to seek to 0 first, as
  // `PrevedStreamNaRetezec` does itself.
  buffer->seek(bajty.size());
  return buffer;
}

QString PrevedRetezecNaHex(QByteArrayView bajty) {
  return QString::fromLatin1(bajty.toByteArray().toHex().toUpper());
}

QByteArray PrevedHexNaRetezec(QStringView hex) {
  QByteArray vysledek;
  vysledek.reserve(hex.size() / 2);
  // Takes whole pairs, so a last odd digit is ignored. The first pair with a wrong character ends
  // the reading and keeps the bytes before it: "41ZZ42" gives the single byte 0x41.
  for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
    const int h = hodnotaHex(hex[i].unicode());
    const int l = hodnotaHex(hex[i + 1].unicode());
    if (h < 0 || l < 0)
      break;
    vysledek.append(char(h * 16 + l));
  }
  return vysledek;
}
