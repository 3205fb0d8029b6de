// Windows-1250 tables, built once from glibc's iconv.
#include "billing/codec/cp1250.h"

#include <array>
#include <iconv.h>

namespace hx::billing::kdav {

namespace {

struct Tabulky {
  std::array<char16_t, 256> dekodovani{};
  std::array<char, 0x10000> kodovani{};

  Tabulky() {
    kodovani.fill('?');
    iconv_t cd = iconv_open("UTF-16LE", "CP1250");
    Q_ASSERT_X(cd != iconv_t(-1), "cp1250", "glibc iconv has no CP1250");
    for (int b = 0; b < 256; ++b) {
      char16_t znak = char16_t(b);
      if (b >= 0x80 && cd != iconv_t(-1)) {
        char vstup = char(b);
        unsigned char vystup[4] = {};
        char *in = &vstup;
        char *out = reinterpret_cast<char *>(vystup);
        size_t inLeft = 1;
        size_t outLeft = sizeof(vystup);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != size_t(-1) && outLeft == 2)
          znak = char16_t(vystup[0] | (vystup[1] << 8));
      }
      dekodovani[size_t(b)] = znak;
    }
    if (cd != iconv_t(-1))
      iconv_close(cd);
    for (int b = 255; b >= 0; --b)
      kodovani[dekodovani[size_t(b)]] = char(b);
  }
};

const Tabulky &tabulky() {
  static const Tabulky t;
  return t;
}

} // namespace

char naWin1250(char16_t znak) {
  if (znak < 0x80)
    return char(znak);
  return tabulky().kodovani[znak];
}

QByteArray naWin1250(QStringView text) {
  const Tabulky &t = tabulky();
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t z = text[i].unicode();
    if (QChar::isHighSurrogate(z) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
      ++i;
    out.append(z < 0x80 ? char(z) : t.kodovani[z]);
  }
  return out;
}

QString zWin1250(QByteArrayView text) {
  const Tabulky &t = tabulky();
  QString out(text.size(), Qt::Uninitialized);
  char16_t *d = reinterpret_cast<char16_t *>(out.data());
  for (qsizetype i = 0; i < text.size(); ++i)
    d[i] = t.dekodovani[uchar(text[i])];
  return out;
}

} // namespace hx::billing::kdav
