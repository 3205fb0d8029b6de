// The bank file of the commissions.
#include "reports/prikaz_banky.h"

#include "core/common/HX_U_FCE_Slova.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QStringList>

#include <cmath>

namespace hx::sestavy {

namespace {

// Pads from the left and never cuts: "123" at width 6 becomes "000123", while a longer text passes
// whole and widens its field.
QString nuly(const QString &text, int sirka) { return text.rightJustified(sirka, QLatin1Char('0'), false); }

// The raw value is in ten-thousandths of a crown, so dividing by 100 leaves hundredths: 125 crowns
// are 1250000 raw and give "12500".
QString halere(const Currency &c) { return QString::number(c.raw() / 100); }

// The optional commission is tested before it is read, so a row without one is skipped and not
// dereferenced.
bool jePlatba(const TPlatbaProvize &z) {
  return !z.b_ucet.trimmed().isEmpty() && z.provize && *z.provize > Currency() && z.provizePrikUh;
}

} // namespace

// Days 6 and 7 are Saturday and Sunday. When the 15th is a Sunday the loop steps back twice, to
// Friday the 13th, so the result stays in the same month.
QDate DatumSplatnostiPrikazu(const QDate &dnes) {
  QDate d(dnes.year(), dnes.month(), 15);
  while (d.dayOfWeek() >= 6)
    d = d.addDays(-1);
  return d;
}

// The month is padded to two digits: March 2024 for the bank "0100" gives "prikaz_03_2024.kpc".
QString VychoziSouborPrikazu(const QString &kodBanky, int rok, int mesic) {
  return QStringLiteral("prikaz_%1_%2.%3")
      .arg(mesic, 2, 10, QLatin1Char('0'))
      .arg(rok)
      .arg(kodBanky == QLatin1String("0100") ? QStringLiteral("kpc") : QStringLiteral("cdf"));
}

QByteArray SouborPrikazu(const TPrikazce &prikazce, const QList<TPlatbaProvize> &zadatele, const QDate &dnes) {
  QString predcisli, cislo, banka;
  // The payer's account and bank code are kept apart, so they are joined with a slash to pass
  // through the same splitting as the recipients' accounts, which are handed over as one text.
  RozdelCisloUctu(prikazce.b_ucet.trimmed() + QLatin1Char('/') + prikazce.b_kod.trimmed(), predcisli, cislo, banka);
  // Holds pointers into `zadatele`, which must stay unchanged while the file is built. With no
  // payments the "UHL1" format still gets its header and closing lines, while the other format
  // gives an empty result.
  QList<const TPlatbaProvize *> platby;
  for (const TPlatbaProvize &z : zadatele)
    if (jePlatba(z))
      platby << &z;
  QStringList radky;
  if (banka == QLatin1String("0100")) {
    Currency soucet;
    for (const TPlatbaProvize *z : platby)
      soucet += *z->provize;
    radky << QStringLiteral("UHL1") + dnes.toString(QStringLiteral("ddMMyy")) +
                 prikazce.nazev.left(20).leftJustified(20, QLatin1Char(' ')) + QStringLiteral("0000000000001999");
    radky << QStringLiteral("1 1501 009000 ") + banka;
    // The total is taken over the same list as the lines below, so the two agree. Payments of 125
    // and 80 crowns give "020500".
    radky << QStringLiteral("2  ") + nuly(halere(soucet), 6) + QLatin1Char(' ') +
                 DatumSplatnostiPrikazu(dnes).toString(QStringLiteral("ddMMyy"));
    for (const TPlatbaProvize *z : platby) {
      QString p, c, b;
      RozdelCisloUctu(z->b_ucet.trimmed(), p, c, b);
      radky << nuly(predcisli, 6) + QLatin1Char('-') + nuly(cislo, 10) + QLatin1Char(' ') + nuly(p, 6) + QLatin1Char('-') +
                   nuly(c, 10) + QLatin1Char(' ') + nuly(halere(*z->provize), 6) + QStringLiteral(" 0 ") + b +
                   QStringLiteral("0308 0 ");
    }
    radky << QStringLiteral("3 +") << QStringLiteral("5 +");
  } else {
    // Numbers the records from 1 in the order of the payments.
    int poradi = 0;
    for (const TPlatbaProvize *z : platby) {
      QString p, c, b;
      RozdelCisloUctu(z->b_ucet.trimmed(), p, c, b);
      radky << QStringLiteral("HD:11 %1 %2 %3 %4").arg(dnes.toString(QStringLiteral("yyMMdd")), banka).arg(++poradi).arg(b);
      radky << QStringLiteral("KC:") + halere(*z->provize) + QStringLiteral(" 000000 CZK");
      radky << QStringLiteral("UD:") + predcisli + QLatin1Char(' ') + nuly(cislo, 10) + QLatin1Char(' ') +
                   prikazce.b_oznaceniUctuPrikazce;
      radky << QStringLiteral("AD:");
      radky << QStringLiteral("DI:") + prikazce.b_oznaceniPrikazce;
      radky << QStringLiteral("UK:") + p + QLatin1Char(' ') + nuly(c, 10) + QLatin1Char(' ') + z->naz;
      radky << QStringLiteral("AK:");
      radky << QStringLiteral("KI:") + z->naz;
      radky << QStringLiteral("EC:0308");
      radky << QStringLiteral("ZD:") + z->zadatel;
      radky << QStringLiteral("ZK:") + z->zadatel;
      radky << QStringLiteral("AV:PROVIZE-") + z->naz;
    }
  }
  QByteArray v;
  for (const QString &r : radky) {
    // Plain letters in place of the accented ones keep every field's width; what is left outside ASCII
    // cannot be read by the bank and becomes "?".
    v += TextBezDiakritiky(r).toLatin1();
    // The last line ends with CR LF too.
    v += "\r\n";
  }
  return v;
}

} // namespace hx::sestavy

namespace hx::sestavy {
// Rounds to whole crowns by hand. At 1 percent, 250 crowns give 2.5 and so 2, while 350 crowns
// give 3.5 and so 4.
Currency VypoctiProvizi(const Currency &castka, double procenta) {
  // In ten-thousandths of a crown, exactly: the amount has four decimals, the percent at most four.
  const long double presne = static_cast<long double>(castka.raw()) * static_cast<long double>(procenta) / 100.0L;
  const long double koruny = presne / 10000.0L;
  // floor() goes down for negative amounts as well, so the remainder is never below 0 and the same
  // test serves both signs: -2.5 splits into -3 and 0.5 and ends as -2.
  long double cele = std::floor(koruny);
  const long double zbytek = koruny - cele;
  // A percent such as 0.1 has no exact binary form, so a remainder within 1e-9 of one half is
  // treated as the half. Only then does the parity of the whole crowns decide.
  if (zbytek > 0.5L + 1e-9L || (std::fabs(zbytek - 0.5L) <= 1e-9L && std::fmod(cele, 2.0L) != 0))
    cele += 1;
  return Currency(int(cele));
}
} // namespace hx::sestavy
