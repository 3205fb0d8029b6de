// Numbers in words (Czech, Latin, Roman), weekday names, names, addresses and their splitters.
#include "core/common/HX_U_FCE_Slova.h"

#include "core/common/HX_U_FCE_Cisla.h"

#include <QtCore/QDate>
#include <QtCore/QStringList>

#include <iterator>

namespace {

// Turns numbers into Roman numerals and Latin or Czech words, picks Czech plural forms, and joins
// or splits names, addresses and account numbers. The Roman and Latin texts come from walking a
// descending table and subtracting each value that fits. Czech words are built by
// `PrevedCisloNaSlova`, which splits off millions, thousands and hundreds; `rad` calls it again
// for counts of 20 and more. Address splitting rests on `rozdelCisla`, tried on the street first
// and then on the municipality. The functions share constant tables and no changing state.
struct Radek {
  qint32 hodnota;
  const char *rimske;
  const char *latinsky;
};

// Searched from the largest value not above the remaining number.
constexpr Radek RimskaALatinska[] = {
    {1000, "M", "mile"},          {900, "CM", "nongenti"},     {800, "DCCC", "octingenti"},
    {700, "DCC", "septingenti"},  {600, "DC", "sescenti"},     {500, "D", "quingenti"},
    {400, "CD", "quadringenti"},  {300, "CCC", "trecenti"},    {200, "CC", "ducenti"},
    {100, "C", "centum"},         {90, "XC", "nonaginta"},     {80, "LXXX", "octoginta"},
    {70, "LXX", "septuaginta"},   {60, "LX", "sexaginta"},     {50, "L", "quinquaginta"},
    {40, "XL", "quadraginta"},    {30, "XXX", "triginta"},     {20, "XX", "viginti"},
    {19, "XIX", "undeviginti"},   {18, "XVIII", "duodeviginti"}, {17, "XVII", "septemdecim"},
    {16, "XVI", "sedecim"},       {15, "XV", "quindecim"},     {14, "XIV", "quattuordecim"},
    {13, "XIII", "tredecim"},     {12, "XII", "duodecim"},     {11, "XI", "undecim"},
    {10, "X", "decem"},           {9, "IX", "novem"},          {8, "VIII", "octo"},
    {7, "VII", "septem"},         {6, "VI", "sex"},            {5, "V", "quinque"},
    {4, "IV", "quattuor"},        {3, "III", "tres"},          {2, "II", "duas"},
    {1, "I", "unam"},
};
// 1000, nine hundreds, eight tens from 90 to 20 and the numbers 19 to 1 make 37 rows. A missing
// row would not fail at run time but give a longer, wrong form, such as two words where one is
// due.
static_assert(std::size(RimskaALatinska) == 37);

// One row of the table below. The rows must stay in descending order, because
// `PrevedCisloNaLatinskyPocetKrat` takes the first value that fits.
struct Prislovce {
  qint32 hodnota;
  const char *slovo;
};

// Multiplicative adverbs, also past ten, so that 12 reads duodecies and not decies and bis.
constexpr Prislovce PocetKrat[] = {
    {1000, "milies"},      {900, "nongenties"},    {800, "octingenties"}, {700, "septingenties"},
    {600, "sescenties"},   {500, "quingenties"},   {400, "quadringenties"}, {300, "trecenties"},
    {200, "ducenties"},    {100, "centies"},       {90, "nonagies"},      {80, "octogies"},
    {70, "septuagies"},    {60, "sexagies"},       {50, "quinquagies"},   {40, "quadragies"},
    {30, "tricies"},       {20, "vicies"},         {19, "undevicies"},    {18, "duodevicies"},
    {17, "septiesdecies"}, {16, "sedecies"},       {15, "quindecies"},    {14, "quaterdecies"},
    {13, "terdecies"},     {12, "duodecies"},      {11, "undecies"},      {10, "decies"},
    {9, "nonies"},         {8, "octies"},          {7, "septies"},        {6, "sexies"},
    {5, "quinquies"},      {4, "quater"},          {3, "ter"},            {2, "bis"},
    {1, "semel"},
};

// Index 0 is five, so a number n is read at n - 5, and 19 sits at index 14.
constexpr const char *PetAzDevatenact[] = {"pět",     "šest",     "sedm",     "osm",       "devět",
                                           "deset",   "jedenáct", "dvanáct",  "třináct",   "čtrnáct",
                                           "patnáct", "šestnáct", "sedmnáct", "osmnáct",   "devatenáct"};
// Index 0 is twenty, hence the `n / 10 - 2` where it is read.
constexpr const char *Desitky[] = {"dvacet",    "třicet",    "čtyřicet", "padesát",
                                   "šedesát",   "sedmdesát", "osmdesát", "devadesát"};
// The words are glued together with no blanks, as amounts in words are written on money documents so that
// nothing can be slipped in between: "dvěstě" and "pětset" are the glued forms of "dvě stě" and "pět set".
constexpr const char *Stovky[] = {"sto", "dvěstě", "třista", "čtyřista"};
// Whole words for one to four, since both the numeral and the noun change with the count. `rad`
// reads them at count - 1.
constexpr const char *Tisice[] = {"jedentisíc", "dvatisíce", "třitisíce", "čtyřitisíce"};
constexpr const char *Miliony[] = {"jedenmilion", "dvamiliony", "třimiliony", "čtyřimiliony"};

QString u8(const char *s) { return QString::fromUtf8(s); }

// Valid for 1 to 19 only: 0 or 20 would index outside the array. The callers sort out zero and the
// tens beforehand. `muzsky` changes nothing but the word for 1.
QString slovoJednotek(int n, bool muzsky) {
  switch (n) {
  case 1:
    return muzsky ? QStringLiteral("jeden") : QStringLiteral("jedna");
  case 2:
    return QStringLiteral("dvě");
  case 3:
    return QStringLiteral("tři");
  case 4:
    return QStringLiteral("čtyři");
  default:
    return u8(PetAzDevatenact[n - 5]);
  }
}

// A count of thousands or millions: 1-4 with their own words, 5-19 the unit word and the plural,
// 20 and more spelled out.
QString rad(qint32 pocet, const char *const *prvniCtyri, const char *mnozne) {
  // The count must be at least 1, which the callers ensure by calling only for a quotient above
  // zero.
  if (pocet <= 4)
    return u8(prvniCtyri[pocet - 1]);
  if (pocet < 20)
    return slovoJednotek(pocet, true) + u8(mnozne);
  // 21 thousand gives "dvacetjeden" and "tisíc". The recursion is shallow: a qint32 holds at most
  // 2147 millions, and the 2 thousands in that count take the fixed word above.
  return PrevedCisloNaSlova(pocet, true) + u8(mnozne);
}

// Nine digits at most, so that `toInt` stays within qint32.
bool jeCisloDomu(const QString &slovo) { return !slovo.isEmpty() && slovo.size() <= 9 && JeCiselnyText(slovo); }

// The house numbers at the end of a street or village text.
struct CislaDomu {
  // While this is false, `nazev` holds the whole text unchanged and the numbers are empty.
  bool nalezeno = false;
  QString nazev;
  qint32 popisne = 0;
  QString orientacni;
};

CislaDomu rozdelCisla(const QString &text) {
  CislaDomu v;
  v.nazev = text;
  const QStringList slova = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // One word alone stays a name even when it is a number; a house number needs something before
  // it.
  if (slova.size() < 2)
    return v;
  const QString posledni = slova.last();
  // Cut from the original text rather than joined from the words, so blanks inside the name stay
  // as typed.
  const QString bezPosledniho = text.left(text.lastIndexOf(posledni)).trimmed();
  if (jeCisloDomu(posledni)) {
    v = {true, bezPosledniho, posledni.toInt(), QString()};
    return v;
  }
  const QStringList casti = posledni.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  // Empty parts are skipped, so "12/" gives one part and is left in the name.
  if (casti.size() != 2)
    return v;
  // The first numeric part becomes `popisne`: "1234/5a" gives 1234 and "5a". The other branch
  // takes "5a/1234" to the same result. With two numbers, as in "12/34", the first one wins.
  if (jeCisloDomu(casti[0]))
    v = {true, bezPosledniho, casti[0].toInt(), casti[1]};
  else if (jeCisloDomu(casti[1]))
    v = {true, bezPosledniho, casti[1].toInt(), casti[0]};
  return v;
}

QString spoj(const QStringList &casti, const QString &oddelovac) {
  QStringList neprazdne;
  for (const QString &c : casti) {
    // A part of blanks counts as empty, so it leaves no doubled separator.
    const QString t = c.trimmed();
    if (!t.isEmpty())
      neprazdne.append(t);
  }
  return neprazdne.join(oddelovac);
}

} // namespace

QString PrevedCisloNaRimske(qint32 cislo, bool latinsky) {
  QString text;
  for (const Radek &r : RimskaALatinska) {
    // Repeats in practice for 1000 alone, because the lower rows cover each decimal place. 3000
    // gives MMM, and 1999 gives M, CM, XC, IX.
    while (cislo >= r.hodnota) {
      text += QLatin1String(latinsky ? r.latinsky : r.rimske);
      cislo -= r.hodnota;
    }
  }
  return text;
}

QString PrevedCisloNaLatinskyPocetKrat(qint32 cislo) {
  QString text;
  for (const Prislovce &p : PocetKrat) {
    // 1012 takes "milies" and then "duodecies", 23 takes "vicies" and "ter".
    while (cislo >= p.hodnota) {
      text += QLatin1String(p.slovo);
      cislo -= p.hodnota;
    }
  }
  return text;
}

QString PrevedCisloNaSlova(qint32 n, bool muzsky) {
  if (n <= 0)
    return QString();
  QString text;
  // Each step leaves the remainder in `n` for the next, so the order from millions down to units
  // matters.
  if (const qint32 m = n / 1000000; m > 0) {
    n %= 1000000;
    text += rad(m, Miliony, "milionů");
  }
  if (const qint32 t = n / 1000; t > 0) {
    n %= 1000;
    text += rad(t, Tisice, "tisíc");
  }
  if (const qint32 h = n / 100; h > 0) {
    n %= 100;
    // From five hundred on the unit word and "set" are glued: 500 gives "pětset".
    text += h <= 4 ? u8(Stovky[h - 1]) : slovoJednotek(h, true) + QStringLiteral("set");
  }
  // Numbers below 20 skip this step because they have words of their own; 45 gives "čtyřicet" here
  // and "pět" below.
  if (n / 10 >= 2) {
    text += u8(Desitky[n / 10 - 2]);
    n %= 10;
  }
  // The caller's gender matters just here, as counts of thousands and millions are always passed
  // as masculine. A round 40 has no remainder and adds nothing.
  if (n > 0)
    text += slovoJednotek(n, muzsky);
  return text;
}

int CeskyTvarPoctu(qint64 pocet) {
  const qint64 n = pocet < 0 ? -pocet : pocet;
  if (n == 1)
    return 0;
  return n >= 2 && n <= 4 ? 1 : 2;
}

QString PocetSlovem(qint64 pocet, const QString &jeden, const QString &dvaAzCtyri, const QString &pet) {
  // The order must match the results 0, 1 and 2 of `CeskyTvarPoctu`.
  const QString *tvary[] = {&jeden, &dvaAzCtyri, &pet};
  return QString::number(pocet) + QLatin1Char(' ') + *tvary[CeskyTvarPoctu(pocet)];
}

QString ZjistiNazevDne(TDateTime datum) {
  static const char *const Dny[] = {"pondělí", "úterý", "středa", "čtvrtek", "pátek", "sobota", "neděle"};
  const QDate d = datum.toDate();
  if (!d.isValid())
    return QString();
  // Qt counts the days from 1 for Monday to 7 for Sunday.
  return u8(Dny[d.dayOfWeek() - 1]);
}

QString SestavJmeno(const QString &titul, const QString &prijmeni, const QString &jmeno, const QString &titulZa,
                    const TPoradiUdaju &poradi) {
  // Any value other than 1 puts the first name before the surname.
  if (poradi.PoradiJmenoPrijmeni == 1)
    return spoj({titul, prijmeni, jmeno, titulZa}, QStringLiteral(" "));
  return spoj({titul, jmeno, prijmeni, titulZa}, QStringLiteral(" "));
}

QString SestavAdresu(const QString &ulice, const QString &obec, const QString &psc, const TPoradiUdaju &poradi) {
  if (poradi.PoradiAdresa == 1)
    return spoj({ulice, psc, obec}, QStringLiteral(", "));
  return spoj({ulice, obec, psc}, QStringLiteral(", "));
}

TRec_PodrobnaAdresa RozdelAdresu(const QString &ulice, const QString &obec, const QString &psc) {
  TRec_PodrobnaAdresa a;
  const CislaDomu uliceCisla = rozdelCisla(ulice);
  a.NazevUlice = uliceCisla.nazev;
  // With a number in the street, the municipality is taken over unsplit, so "Praha 4" keeps its 4
  // as part of the name.
  if (uliceCisla.nalezeno) {
    a.CisloPopisne = uliceCisla.popisne;
    a.CisloOrientacni = uliceCisla.orientacni;
    a.NazevObce = obec;
  } else {
    // Villages without streets carry the house number in the municipality.
    const CislaDomu obecCisla = rozdelCisla(obec);
    // When neither text ends in a number, both names stay whole and the numbers are 0 and empty.
    a.NazevObce = obecCisla.nazev;
    a.CisloPopisne = obecCisla.popisne;
    a.CisloOrientacni = obecCisla.orientacni;
  }
  a.PSC = psc;
  return a;
}

void RozdelCisloUctu(const QString &ucet, QString &predcisli, QString &cisloUctu, QString &kodBanky) {
  // The results are cleared before `ucet` is read, so none of them may be the same string as
  // `ucet`. Empty input leaves all three empty.
  predcisli.clear();
  cisloUctu.clear();
  kodBanky.clear();
  const QStringList casti = ucet.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (casti.isEmpty())
    return;
  if (casti.size() > 1)
    kodBanky = casti[1];
  const QStringList ucetCasti = casti[0].split(QLatin1Char('-'), Qt::SkipEmptyParts);
  if (ucetCasti.size() == 1) {
    cisloUctu = ucetCasti[0];
  } else if (ucetCasti.size() == 2) {
    // The dash separates a prefix only when at most six characters stand before it and more than
    // three after it. Otherwise it is taken as a dash within the number: "1234567-89" gives
    // "123456789" and no prefix.
    if (ucetCasti[1].size() > 3 && ucetCasti[0].size() <= 6) {
      predcisli = ucetCasti[0];
      cisloUctu = ucetCasti[1];
    } else {
      cisloUctu = ucetCasti[0] + ucetCasti[1];
    }
  } else if (ucetCasti.size() > 2) {
    // With several dashes the first part is the prefix and the rest is glued: "12-34-56" gives
    // "12" and "3456".
    predcisli = ucetCasti[0];
    cisloUctu = ucetCasti.mid(1).join(QString());
  }
}
