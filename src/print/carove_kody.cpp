// The bars and modules of the codes a report prints: Code 39, Code 128 and QR.
#include "print/carove_kody.h"

#include "platform/knihovna.h"

#include <qrencode.h>

#include <cstring>

namespace hx::tisk {

namespace {

// Code 39: nine elements per character, wide ones marked 1; narrow 1 module, wide 3.
const char kZnaky39[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
// The patterns stand in the order of kZnaky39, since a character's position there is the index
// here. Three of the nine elements are wide, so a character takes 6 * 1 + 3 * 3 = 15 modules.
const char *const kVzory39[] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
    "100100100", "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000",
    "000001101", "100001100", "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110", "110000001", "011000001",
    "111000000", "010010001", "110010000", "011010000", "010000101", "110000100", "011000100", "010101000",
    "010100010", "010001010", "000101010", "010010100"};

// Code 128 element widths of the 107 symbols (bar, space, ...), the stop symbol with its final bar.
const char *const kVzory128[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};


} // namespace

// Returns the widths of bars and spaces in turn, starting with a bar. "A" becomes "*A*": 3 * 9
// elements and 2 gaps, 29 in all. An unsupported character, or an asterisk within the data, gives
// an empty list.
QList<quint8> pruhyCode39(const QString &data) {
  QList<quint8> out;
  const QString s = QLatin1Char('*') + data.toUpper() + QLatin1Char('*');
  for (qsizetype i = 0; i < s.size(); ++i) {
    // A character outside Latin-1 becomes 0. It must not reach strchr, which would find the
    // terminating zero and give an index past the last pattern.
    const char c = s[i].toLatin1();
    const char *p = c ? std::strchr(kZnaky39, c) : nullptr;
    if (!p || (c == '*' && i != 0 && i != s.size() - 1))
      return {};
    const char *vzor = kVzory39[p - kZnaky39];
    for (int j = 0; j < 9; ++j)
      out << quint8(vzor[j] == '1' ? 3 : 1);
    if (i + 1 < s.size())
      out << 1; // the gap between characters
  }
  return out;
}

QList<quint8> pruhyCode128(const QString &data) {
  QList<int> kody;
  // Digits are paired only when their count is even and at least two; this needs half the data
  // symbols. Other text uses one symbol per character.
  bool jenCislice = data.size() >= 2 && data.size() % 2 == 0;
  for (const QChar c : data) {
    if (c.unicode() < 32 || c.unicode() > 126)
      return {};
    if (!c.isDigit())
      jenCislice = false;
  }
  if (data.isEmpty())
    return {};
  if (jenCislice) {
    kody << 105; // start C: digits in pairs
    for (qsizetype i = 0; i < data.size(); i += 2)
      kody << data.mid(i, 2).toInt();
  } else {
    kody << 104; // start B
    for (const QChar c : data)
      kody << (c.unicode() - 32);
  }
  // The start symbol counts once and each further symbol by its position. "1234" gives 105, 12,
  // 34: 105 + 12 * 1 + 34 * 2 = 185, and 185 % 103 = 82 is the check symbol, followed by the stop
  // symbol 106.
  int suma = kody[0];
  for (qsizetype i = 1; i < kody.size(); ++i)
    suma += kody[i] * int(i);
  kody << suma % 103 << 106;
  QList<quint8> out;
  for (const int k : kody)
    for (const char *p = kVzory128[k]; *p; ++p)
      out << quint8(*p - '0');
  return out;
}

// libqrencode loads with the first QR code, not with the program.
struct Qrencode {
  decltype(&::QRcode_encodeData) encodeData = nullptr;
  decltype(&::QRcode_free) free = nullptr;
};

const Qrencode *qrencode() {
  // Loading is tried once, on the first call; a failure is remembered too, so QR codes then stay
  // unavailable until the program ends.
  static const Qrencode *const q = [] {
    static Qrencode n;
    using hx::platform::symbol;
    return hx::platform::otevriKnihovnu(QStringLiteral("qrencode"), 4,
                                        {symbol("QRcode_encodeData", n.encodeData), symbol("QRcode_free", n.free)})
               ? &n
               : nullptr;
  }();
  return q;
}

// Returns the modules row by row, so column x of row y is at y * strana + x; a side of 21 gives
// 441 values. On failure the list is empty and strana is 0.
QList<bool> modulyQR(const QString &data, int &strana) {
  strana = 0;
  const Qrencode *q = qrencode();
  if (!q)
    return {};
  const QByteArray utf8 = data.toUtf8();
  // Version 0 lets the library choose the smallest size that fits; it returns null when the data
  // cannot be encoded, for example when they are too long.
  QRcode *qr = q->encodeData(int(utf8.size()), reinterpret_cast<const unsigned char *>(utf8.constData()), 0, QR_ECLEVEL_M);
  if (!qr)
    return {};
  QList<bool> out;
  out.reserve(qr->width * qr->width);
  for (int i = 0; i < qr->width * qr->width; ++i)
    out << bool(qr->data[i] & 1);
  strana = qr->width;
  // The library allocated the code, so its own function releases it, after the width has been
  // read.
  q->free(qr);
  return out;
}

} // namespace hx::tisk
