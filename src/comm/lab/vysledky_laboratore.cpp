// What the patient card shows of one lab report: kinds, blocks, the rows of each kind and the copy text.
#include "comm/lab/vysledky_laboratore.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QCollator>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <cmath>

namespace hx::lab {

namespace {


// The ids are bound as text without braces, the form used in the conditions and in the
// microbiology queries.
QString g(const QUuid &id) { return id.toString(QUuid::WithoutBraces); }

/// The statement's condition on the report and the block, with its values. A header with the all-zero id
/// stands for every header of the patient of that sampling day, lab and requester (the page's day groups).
struct Podminka {
  // Speaks of the results table by the alias LV, so a statement that uses the condition must name
  // LabVysl that way.
  QString sql;
  // One value per question mark, in the order in which the marks stand in `sql`; a condition added
  // to one must be added to the other.
  QVariantList hodnoty;
};

// Chooses between one header and a day group. For a group sampled on 5 March at 17:08 the range
// runs from 5 March 00:00 up to, but without, 6 March 00:00, so the time of day does not matter.
Podminka podminkaHlavicky(const TRec_LabHlav &hlav) {
  if (!hlav.id.isNull())
    return {QStringLiteral("LV.idHlav = ?"), {g(hlav.id)}};
  const QDate den = hlav.datOdberu.toDate();
  // A missing sampling date falls back to 30 December 1899, day zero of TDateTime, so the range
  // still has valid limits.
  const QDateTime od(den.isValid() ? den : QDate(1899, 12, 30), QTime(0, 0));
  // The coalesce lets a stored NULL lab or requester be compared as an empty text; a plain
  // comparison with NULL would not match.
  return {QStringLiteral("LV.datOdberu >= ? and LV.datOdberu < ? and LV.idHlav in (select LH.id from LabHlav LH "
                         "where LH.pacId = ? and coalesce(LH.icpZprac, '') = ? and coalesce(LH.icpZad, '') = ?)"),
          {od, od.addDays(1), hlav.pacId, hlav.icpZprac, hlav.icpZad}};
}

// Extends the header's condition by the block and, if given, the kind. The values are appended in
// the same steps as the text, which keeps them in line with the marks. A block with a null id that
// is not the "others" block adds nothing, so it selects all methods.
Podminka podminka(const TRec_LabHlav &hlav, const TRadekBloku &blok, const QString &typ = {}) {
  Podminka p = podminkaHlavicky(hlav);
  // The membership is tested by a subquery, not a join, so a result cannot be repeated by several
  // matching block rows. The "others" branch uses not exists because "not in" would give no true
  // answer for a method whose code is NULL.
  if (!blok.id.isNull()) {
    p.sql += QStringLiteral(" and LV.klicNCLP in (select BN.kodNclp from CisLabBlokyNclp BN where BN.blokId = ?)");
    p.hodnoty << g(blok.id);
  } else if (blok.jeOstatni()) {
    // A method without a code is in no block either.
    p.sql += QStringLiteral(" and not exists (select 1 from CisLabBlokyNclp BN where BN.kodNclp = LV.klicNCLP)");
  }
  if (!typ.isEmpty()) {
    p.sql += QStringLiteral(" and LV.typVety = ?");
    p.hodnoty << typ;
  }
  return p;
}

/// Each read is one statement, and so one transaction of the server that sees committed rows only.
QSqlQuery cti(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  return hx::data::spust(db, sql, hodnoty);
}

// Limits a text to a width in characters; a shorter one passes unchanged.
QString orez(const QString &text, int sirka) { return text.left(sirka); }
// Removes the breaks without putting a space in their place, so words separated by a line break
// alone end up joined.
QString bezKonceRadku(QString text) { return text.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')); }

// Built once and shared by the sorts. Czech rules place letters such as č or ch where a reader
// expects them, which a comparison by character codes would not do, and case is ignored.
const QCollator &razeni() {
  static const QCollator c = [] {
    QCollator k(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    k.setCaseSensitivity(Qt::CaseInsensitive);
    return k;
  }();
  return c;
}

/// Sorts on a name, then the time, keeping the order of the query among equals.
template <class Radek> void seradPodleNazvu(QList<Radek> &radky, QString Radek::*nazev, bool sCasem) {
  // Stability matters: rows with equal keys keep the order by method code that the queries ask
  // for. When `sCasem` is false, equal names compare as equal and the time has no influence.
  std::stable_sort(radky.begin(), radky.end(), [&](const Radek &a, const Radek &b) {
    const int c = razeni().compare(a.*nazev, b.*nazev);
    if (c != 0)
      return c < 0;
    return sCasem && a.cas < b.cas;
  });
}

// Keeps a database NULL as a null time, which the formatting functions turn into an empty text.
TDateTime datum(const QVariant &v) { return v.isNull() ? TDateTime() : TDateTime::fromDateTime(v.toDateTime()); }

/// The trailing zeros of a fraction, and a bare decimal point, away.
QString bezNul(QString s) {
  // Without a decimal point the zeros belong to the number itself: "100" must stay, while "1.500"
  // becomes "1.5" and "2.000" becomes "2".
  if (!s.contains(QLatin1Char('.')))
    return s;
  while (s.endsWith(QLatin1Char('0')))
    s.chop(1);
  if (s.endsWith(QLatin1Char('.')))
    s.chop(1);
  return s;
}

/// Scientific notation: `cislic` significant digits, the exponent with its sign always (`znamenko`) or only
/// when negative, padded to `delkaExponentu` digits; trailing zeros of the mantissa away when `zkratit`.
QString vedecky(double v, int cislic, int delkaExponentu, bool znamenko, bool zkratit) {
  // Example: 1234 with 8 digits, exponent length 4, sign shown and no shortening is first
  // "1.2340000e+03" and comes out as "1.2340000E+0003". One digit stands before the point, hence
  // the precision of `cislic` minus one.
  const QString e = QString::number(v, 'e', cislic - 1);
  const qsizetype i = e.indexOf(QLatin1Char('e'));
  QString mantisa = e.left(i);
  if (zkratit)
    mantisa = bezNul(mantisa);
  const int exponent = e.mid(i + 1).toInt();
  // The absolute value is padded first and the sign put in front afterwards, so the sign does not
  // count towards the width.
  QString exp = QString::number(std::abs(exponent)).rightJustified(delkaExponentu, QLatin1Char('0'));
  if (exponent < 0)
    exp.prepend(QLatin1Char('-'));
  else if (znamenko)
    exp.prepend(QLatin1Char('+'));
  return mantisa + QLatin1Char('E') + exp;
}

/// The shortest form of up to 15 significant digits: fixed from 0.00001 up to 15 digits before the point.
QString obecny(double v) {
  // Zero has to leave before the logarithm below, and infinities and non-numbers are shown as zero
  // too.
  if (v == 0 || !std::isfinite(v))
    return QStringLiteral("0");
  // Rounding to 15 digits comes before the exponent is taken, because it can raise it:
  // 999999999999999.9 rounds to 1E15 and so gets the scientific form. It also removes binary
  // noise, so 0.1 + 0.2 prints as 0.3.
  const double zaokrouhleno = QString::number(v, 'g', 15).toDouble();
  const int exponent = int(std::floor(std::log10(std::abs(zaokrouhleno))));
  // The number of decimals completes 15 significant digits. For 12.5 the exponent is 1, so 13
  // decimals are written and the surplus zeros are then cut off.
  if (std::abs(zaokrouhleno) >= 0.00001 && exponent < 15)
    return bezNul(QString::number(zaokrouhleno, 'f', std::max(0, 14 - exponent)));
  return vedecky(zaokrouhleno, 15, 1, false, true);
}

// The format stored with the result itself takes precedence; the code list's `formh` is used when
// that one is empty.
QString cisloNum(const TVstupNum &v, const QString &priznak, double cislo) {
  return FormatujCisloVysledku(priznak, v.typpolFh.isEmpty() ? v.formh : v.typpolFh, cislo);
}

// Reads the columns by name, so their position in the select is free but their names and aliases
// are not. A NULL number becomes 0, and the functions below treat a 0 in limits, scale and
// uncertainty as not given.
TVstupNum vstupNum(const QSqlQuery &q) {
  const QSqlRecord r = q.record();
  auto t = [&](const char *pole) { return q.value(r.indexOf(QLatin1String(pole))).toString(); };
  auto d = [&](const char *pole) { return q.value(r.indexOf(QLatin1String(pole))).toDouble(); };
  TVstupNum v;
  v.typCispol = t("typCispol");
  v.typpolFh = t("typpolFh");
  v.formh = t("formh");
  v.formrm = t("formrm");
  v.njedn = t("njedn");
  v.priznakKvant = t("priznakKvant");
  v.jednotka = t("jednotka");
  v.hodnota = d("hodnota");
  v.nejistotaV1Hnejist = d("nejistotaV1Hnejist");
  v.nejistotaV2HnejistN = d("nejistotaV2HnejistN");
  v.nejistotaV2KAnalN = d("nejistotaV2KAnalN");
  v.nejistotaV2HnejistV = d("nejistotaV2HnejistV");
  v.nejistotaV2KAnalV = d("nejistotaV2KAnalV");
  // The array counts from 0 and the columns from 1: skala[3] is skalaS4 and skala[4] is skalaS5,
  // the pair MezeVysledku works with.
  for (int i = 0; i < 8; ++i)
    v.skala[i] = q.value(r.indexOf(QStringLiteral("skalaS%1").arg(i + 1))).toDouble();
  v.skalaSHodnO = t("skalaSHodnO");
  return v;
}

} // namespace

// The one list of kinds, built on first use. Its codes are compared with the `typVety` column, and
// its order is the order in which the kinds are offered and printed.
const QList<TTypVysledku> &TypyVysledku() {
  static const QList<TTypVysledku> typy{
      {QStringLiteral("num"), 1, QStringLiteral("Numerické výsledky")},
      {QStringLiteral("mbio"), 2, QStringLiteral("Mikrobiologie")},
      {QStringLiteral("form"), 3, QStringLiteral("Formalizovaný text")},
      {QStringLiteral("sest"), 4, QStringLiteral("Volný text (sestava)")},
      {QStringLiteral("pozn"), 5, QStringLiteral("Poznámky")},
  };
  return typy;
}

// Gives the blocks that occur in the report, headed by the row for all methods. That row stays
// first because it is outside the sort; SestavTextPrepisu relies on finding it at position 0.
QList<TRadekBloku> NactiBlokyVysledku(const QSqlDatabase &db, const TRec_LabHlav &hlav) {
  QList<TRadekBloku> bloky{{0, QUuid(), QStringLiteral("*"), QStringLiteral("Všechny metody")}};
  const Podminka p = podminkaHlavicky(hlav);
  // The inner joins pass just methods that belong to a block, and distinct reduces the many
  // results of a block to one row.
  QSqlQuery q = cti(db,
                    QStringLiteral("select distinct B.id, B.kod, B.nazev from LabVysl LV join CisLabBlokyNclp BN on "
                                   "LV.klicNCLP = BN.kodNclp join CisLabBloky B on B.id = BN.blokId where ") +
                        p.sql,
                    p.hodnoty);
  QList<TRadekBloku> nalezene;
  while (q.next())
    nalezene << TRadekBloku{1, QUuid(q.value(0).toString()), orez(q.value(1).toString(), 10),
                            orez(q.value(2).toString(), 50)};
  // The "others" row makes sense just beside a real block; with none found it would repeat the row
  // for all methods. It is added if at least one result of the report lies outside the blocks.
  if (!nalezene.isEmpty()) {
    const Podminka o = podminka(hlav, {2, QUuid(), QStringLiteral("-"), {}});
    QSqlQuery n = cti(db, QStringLiteral("select count(*) as pocetNezarazenychMetod from LabVysl LV where ") + o.sql,
                      o.hodnoty);
    if (n.next() && n.value(0).toLongLong() > 0)
      nalezene << TRadekBloku{2, QUuid(), QStringLiteral("-"), QStringLiteral("Ostatní metody")};
  }
  // The order number comes first, which keeps the "others" block (2) behind the named ones (1)
  // whatever its name; then the name decides, then the code.
  std::stable_sort(nalezene.begin(), nalezene.end(), [](const TRadekBloku &a, const TRadekBloku &b) {
    if (a.poradi != b.poradi)
      return a.poradi < b.poradi;
    const int c = razeni().compare(a.nazev, b.nazev);
    return c != 0 ? c < 0 : razeni().compare(a.kod, b.kod) < 0;
  });
  return bloky + nalezene;
}

// Returns the full list of kinds in every case and marks the ones that occur, so callers can rely
// on its order and length.
QList<TRec_ExistujiciTypyVysledku> ZjistiExistujiciTypyVysledku(const QSqlDatabase &db, const TRec_LabHlav &hlav,
                                                               const TRadekBloku &blok) {
  QList<TRec_ExistujiciTypyVysledku> typy;
  for (const TTypVysledku &t : TypyVysledku())
    typy << TRec_ExistujiciTypyVysledku{t, false};
  // Without a patient the flags stay false and the database is not asked.
  if (hlav.pacId <= 0)
    return typy;
  const Podminka p = podminka(hlav, blok);
  QSqlQuery q = cti(db, QStringLiteral("select distinct LV.typVety from LabVysl LV where ") + p.sql, p.hodnoty);
  while (q.next())
    for (TRec_ExistujiciTypyVysledku &t : typy)
      if (t.TypVysledku.typ == q.value(0).toString())
        t.VysledekExistuje = true;
  return typy;
}

// Writes a value by its format code: a whole number below 7 is the count of decimals, T is a
// ratio, E is the scientific form, and the rest, the empty code and numbers from 7 up included,
// take the general form. The mark M puts "< " in front and V puts "> "; others, such as the R used
// for limits, add nothing. Mark M, code "1" and 0.5 give "< 0,5".
QString FormatujCisloVysledku(const QString &priznak, const QString &kodFormatu, double cislo) {
  const QString p = priznak.toUpper();
  QString text = p == QLatin1String("M") ? QStringLiteral("< ") : p == QLatin1String("V") ? QStringLiteral("> ") : QString();
  bool cele = false;
  const int desetin = kodFormatu.trimmed().toInt(&cele);
  if (cele && desetin < 7) {
    // The value is first rounded to 8 significant digits, so later decimals may be mere zeros:
    // 1234567.891 with two decimals prints as 1234567,90. From 100 million up there is no room for
    // a fixed form, and 123456789 prints as 1,2345679E8.
    const double zaokrouhleno = QString::number(cislo, 'g', 8).toDouble();
    if (zaokrouhleno != 0 && std::floor(std::log10(std::abs(zaokrouhleno))) >= 8)
      text += vedecky(zaokrouhleno, 8, 1, false, true);
    else
      text += QString::number(zaokrouhleno, 'f', std::max(0, desetin));
  } else if (kodFormatu == QLatin1String("T")) {
    // A value of 80 is written as "1: 80"; decimals are rounded away.
    text += QStringLiteral("1: ") + QString::number(cislo, 'f', 0);
  } else if (kodFormatu == QLatin1String("E")) {
    text += vedecky(cislo, 8, 4, true, false);
  } else {
    text += obecny(cislo);
  }
  // The conversions above work with a decimal point, which bezNul depends on, so the Czech comma
  // is put in at the very end.
  return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Turns the stored degree into signs and a colour. A negative degree fills `hodM` with "<", a
// positive one `hodP` with ">", and zero puts "*" into `hod`; -2 gives "<<" and the second colour.
// A text that is not a whole number leaves the four outputs empty.
void HodnoceniVysledku(const QString &skalaSHodnO, const TRec_Param_HodnoceniLabVys &barvy, QString &hodM, QString &hod,
                       QString &hodP, QString &barva) {
  // The outputs are references and may hold the previous row's values, so they are cleared before
  // the first return.
  hodM.clear();
  hod.clear();
  hodP.clear();
  barva.clear();
  bool cele = false;
  const int n = skalaSHodnO.trimmed().toInt(&cele);
  if (!cele)
    return;
  if (n == 0) {
    hod = QStringLiteral("*");
    if (barvy.BarevneHodnoceniLabVys)
      barva = barvy.BarevneHodnoceniLabVys_NormHod;
    return;
  }
  // The signs stop at 10 and the colours at 4: a degree of 6 shows six signs but no colour.
  const int stupen = std::abs(n);
  (n < 0 ? hodM : hodP) = QString(std::min(stupen, 10), n < 0 ? QLatin1Char('<') : QLatin1Char('>'));
  if (!barvy.BarevneHodnoceniLabVys)
    return;
  const QString *urovne[] = {&barvy.BarevneHodnoceniLabVys_MimoHod1, &barvy.BarevneHodnoceniLabVys_MimoHod2,
                             &barvy.BarevneHodnoceniLabVys_MimoHod3, &barvy.BarevneHodnoceniLabVys_MimoHod4};
  if (stupen <= 4)
    barva = *urovne[stupen - 1];
}

// Prints the reference limits from S4 and S5 in the form given by `formrm`. If that is empty, the
// form follows from the limits present: both give 1 (a range), S4 alone 2 ("> "), S5 alone 3 ("<
// "). An unknown form or two zero limits print nothing.
QString MezeVysledku(const TVstupNum &v) {
  const double s4 = v.skala[3], s5 = v.skala[4];
  QString forma = v.formrm;
  if (forma.isEmpty())
    forma = s4 != 0 && s5 != 0 ? QStringLiteral("1") : s4 != 0 ? QStringLiteral("2") : s5 != 0 ? QStringLiteral("3") : QString();
  if (forma != QLatin1String("1") && forma != QLatin1String("2") && forma != QLatin1String("3"))
    return {};
  if (s4 == 0 && s5 == 0)
    return {};
  const QString r = QStringLiteral("R");
  // With form 1 given explicitly, one limit may be zero and is printed as a number: limits 0 and 5
  // with one decimal give "0,0 - 5,0".
  if (forma == QLatin1String("1"))
    return cisloNum(v, r, s4) + QStringLiteral(" - ") + cisloNum(v, r, s5);
  if (forma == QLatin1String("2"))
    return QStringLiteral("> ") + cisloNum(v, r, s4);
  return QStringLiteral("< ") + cisloNum(v, r, s5);
}

// Joins the single uncertainty with up to two pairs of uncertainty and concentration. With one
// decimal, the pair 0.5 and 10 prints as "+/- 0,5 pro konc. 10,0".
QString NejistotaVysledku(const TVstupNum &v) {
  const QString r = QStringLiteral("R");
  QStringList casti;
  if (v.nejistotaV1Hnejist > 0)
    casti << cisloNum(v, r, v.nejistotaV1Hnejist);
  const std::pair<double, double> dvojice[] = {{v.nejistotaV2HnejistN, v.nejistotaV2KAnalN},
                                               {v.nejistotaV2HnejistV, v.nejistotaV2KAnalV}};
  // A pair needs both numbers above zero, since an uncertainty without its concentration says
  // nothing.
  for (const auto &[h, k] : dvojice)
    if (h > 0 && k > 0)
      casti << QStringLiteral("+/- ") + cisloNum(v, r, h) + QStringLiteral(" pro konc. ") + cisloNum(v, r, k);
  return casti.join(QLatin1Char(' '));
}

// The stored precision overrides the caller's format: with MR or R just the month and year, or the
// year, are printed, so a day that was not reported does not appear.
QString TextDataOdberu(TDateTime datum, const QString &jenMesicRok, const QString &format) {
  if (datum.isNull())
    return {};
  if (jenMesicRok == QLatin1String("MR"))
    return datum.toDate().toString(QStringLiteral("MM.yyyy"));
  if (jenMesicRok == QLatin1String("R"))
    return datum.toDate().toString(QStringLiteral("yyyy"));
  return datum.toDateTime().toString(format);
}

QString SkalaVysledku(const TVstupNum &v) {
  // The limits S4 and S5 alone make no scale.
  if (v.skala[0] == 0 && v.skala[1] == 0 && v.skala[2] == 0 && v.skala[5] == 0 && v.skala[6] == 0 && v.skala[7] == 0)
    return {};
  QStringList casti;
  // Once there is a scale, its eight values are written, zeros included, because a value is
  // recognized by its place among the semicolons.
  for (double s : v.skala)
    casti << cisloNum(v, QStringLiteral("R"), s);
  return casti.join(QStringLiteral("; "));
}

// Turns one result into the texts of the list, without touching the database. It formats first and
// cuts to the column width afterwards, so a cut can shorten a long number or limit but does not
// alter the calculation.
TRadekNum SestavRadekNum(const QString &kodMetody, const QString &nazLCLP, const QString &nazNCLP, TDateTime cas,
                         const QString &interpret, const TVstupNum &v, const TRec_Param_HodnoceniLabVys &barvy) {
  TRadekNum r;
  r.typCispol = orez(v.typCispol, 1);
  r.kodMetody = orez(kodMetody, 5);
  r.nazevMetodyLCLP = orez(nazLCLP, 120);
  r.nazevMetodyNCLP = orez(nazNCLP, 120);
  r.cas = cas;
  r.cislo = orez(cisloNum(v, v.priznakKvant, v.hodnota), 20);
  // Type N may borrow the code list's unit when the result has none; type L shows its own unit or
  // nothing, and for other types the unit stays empty.
  if (v.typCispol == QLatin1String("N"))
    r.jedn = v.jednotka.isEmpty() ? v.njedn : v.jednotka;
  else if (v.typCispol == QLatin1String("L"))
    r.jedn = v.jednotka;
  r.jedn = orez(r.jedn, 20);
  HodnoceniVysledku(v.skalaSHodnO, barvy, r.hodM, r.hod, r.hodP, r.barva);
  r.hodM = orez(r.hodM, 12);
  r.hodP = orez(r.hodP, 12);
  r.barva = orez(r.barva, 50);
  r.meze = orez(MezeVysledku(v), 20);
  r.interpret_g_z = orez(interpret, 35);
  r.nejist = orez(NejistotaVysledku(v), 100);
  for (int i = 0; i < 8; ++i)
    r.s[i] = orez(cisloNum(v, QStringLiteral("R"), v.skala[i]), 20);
  r.skala = orez(SkalaVysledku(v), 100);
  return r;
}

// Reads the numeric results of the report and block, ready for display. The first three columns
// are read by position and must keep their places; the others are found by name. The left joins
// keep a result even without a numeric row or a code list entry.
QList<TRadekNum> NactiVysledkyNum(const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok,
                                  const TRec_Param_HodnoceniLabVys &barvy) {
  const Podminka p = podminka(hlav, blok, QStringLiteral("num"));
  QSqlQuery q = cti(db,
                    QStringLiteral("select LV.klicNCLP, LV.nazLCLP, LV.datOdberu, LV.typCispol, LV.typpolFh, "
                                   "LVN.hodnota, LVN.jednotka, LVN.priznakKvant, LVN.nejistotaV1Hnejist, "
                                   "LVN.nejistotaV2HnejistN, LVN.nejistotaV2KAnalN, LVN.nejistotaV2HnejistV, "
                                   "LVN.nejistotaV2KAnalV, LVN.skalaS1, LVN.skalaS2, LVN.skalaS3, LVN.skalaS4, "
                                   "LVN.skalaS5, LVN.skalaS6, LVN.skalaS7, LVN.skalaS8, LVN.skalaSHodnO, "
                                   "LVN.interpret_g_z, NCLP.nazev as nazevNCLP, NCLP.njedn, NCLP.formrm, NCLP.formh, "
                                   "LV.datOdberuFormat from LabVysl LV left join LabVyslNum LVN on LVN.idz = LV.idz left join CisLabNCLP "
                                   "NCLP on LV.klicNCLP = NCLP.klic where ") +
                        p.sql + QStringLiteral(" order by LV.typVety, LV.klicNCLP"),
                    p.hodnoty);
  QList<TRadekNum> radky;
  while (q.next()) {
    radky << SestavRadekNum(q.value(0).toString(), q.value(1).toString(), q.value(QStringLiteral("nazevNCLP")).toString(),
                            datum(q.value(2)), q.value(QStringLiteral("interpret_g_z")).toString(), vstupNum(q), barvy);
    // SestavRadekNum has no parameter for the precision of the date, so it is added to the
    // finished row; the print uses it to suppress the time.
    radky.last().jenMesicRok = q.value(QStringLiteral("datOdberuFormat")).toString();
  }
  seradPodleNazvu(radky, &TRadekNum::nazevMetodyLCLP, true);
  return radky;
}

QList<TRadekForm> NactiVysledkyForm(const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok) {
  const Podminka p = podminka(hlav, blok, QStringLiteral("form"));
  QSqlQuery q = cti(db,
                    QStringLiteral("select LV.klicNCLP, LV.nazLCLP, LV.datOdberu, LVF.hodnotaKod, LVF.hodnotaText, LVF.pozn, "
                                   "LVF.SHodnKo, LVF.hodnota2Klic, LVF.hodnota2Text, LVF.priznak2Kvant, LVF.hodnota2Cislo, "
                                   "LV.datOdberuFormat from LabVysl LV left join LabVyslForm LVF on LVF.idz = LV.idz where ") +
                        p.sql + QStringLiteral(" order by LV.typVety, LV.klicNCLP"),
                    p.hodnoty);
  QList<TRadekForm> radky;
  while (q.next())
    radky << TRadekForm{orez(q.value(0).toString(), 5),  orez(q.value(1).toString(), 120),
                        datum(q.value(2)),               orez(q.value(3).toString(), 8),
                        orez(q.value(4).toString(), 32), orez(q.value(5).toString(), 255),
                        q.value(QStringLiteral("datOdberuFormat")).toString()};
  // Sorted by name alone: results of one method keep the order of the query whatever their time,
  // unlike in the other kinds.
  seradPodleNazvu(radky, &TRadekForm::nazevMetody, false);
  return radky;
}

// The author is cut to 35 characters, but the report's text itself is passed on whole.
QList<TRadekSest> NactiVysledkySest(const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok) {
  const Podminka p = podminka(hlav, blok, QStringLiteral("sest"));
  QSqlQuery q = cti(db,
                    QStringLiteral("select LV.klicNCLP, LV.nazLCLP, LV.datOdberu, LVT.textAutor, LVT.textPtext, "
                                   "LV.datOdberuFormat from LabVysl LV left join LabVyslText LVT on LVT.idz = LV.idz where ") +
                        p.sql + QStringLiteral(" order by LV.typVety, LV.klicNCLP"),
                    p.hodnoty);
  QList<TRadekSest> radky;
  while (q.next())
    radky << TRadekSest{orez(q.value(0).toString(), 5), orez(q.value(1).toString(), 120), datum(q.value(2)),
                        orez(q.value(3).toString(), 35), q.value(4).toString(), q.value(5).toString()};
  seradPodleNazvu(radky, &TRadekSest::nazevMetody, true);
  return radky;
}

// The note is a column of the result itself, so no second table is joined. Its line breaks are
// removed before the cut, so they do not use up any of the 100 characters.
QList<TRadekPozn> NactiVysledkyPozn(const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok) {
  const Podminka p = podminka(hlav, blok, QStringLiteral("pozn"));
  QSqlQuery q = cti(db,
                    QStringLiteral("select LV.klicNCLP, LV.nazLCLP, LV.datOdberu, LV.pozn, LV.datOdberuFormat from LabVysl LV "
                                   "where ") +
                        p.sql + QStringLiteral(" order by LV.typVety, LV.klicNCLP"),
                    p.hodnoty);
  QList<TRadekPozn> radky;
  while (q.next())
    radky << TRadekPozn{orez(q.value(0).toString(), 5), orez(q.value(1).toString(), 120), datum(q.value(2)),
                        orez(bezKonceRadku(q.value(3).toString()), 100), q.value(4).toString()};
  seradPodleNazvu(radky, &TRadekPozn::nazevMetody, true);
  return radky;
}

// Prefers the text to the code and adds the subspecification, leaving out whatever is empty.
QString TRadekMbio::specifikace() const {
  QStringList c;
  for (const QString &t : {mbio.specText.isEmpty() ? mbio.specKod : mbio.specText, mbio.subspecText})
    if (!t.isEmpty())
      c << t;
  return c.join(QLatin1Char(' '));
}

QString TRadekMbio::material() const {
  QStringList c;
  for (const QString &t : {mbio.ziskmatText.isEmpty() ? mbio.ziskmatKod : mbio.ziskmatText, mbio.stavMat})
    if (!t.isEmpty())
      c << t;
  return c.join(QStringLiteral(", "));
}

// Joins three of the findings, one to a line. `vrMmn` is not among them, so callers that want it
// add it in front themselves.
QString TRadekMbio::hodnoceni() const {
  QStringList c;
  for (const QString &t : {mbio.vrMahn, mbio.vrMlpn, mbio.vrMzhl})
    if (!t.isEmpty())
      c << t;
  return c.join(QLatin1Char('\n'));
}

// Loads results, agents and properties on three levels. The main query is read to its end first,
// then one query per result brings its agents and one per agent its properties, so the number of
// statements grows with the data.
QList<TRadekMbio> NactiVysledkyMbio(const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok) {
  const Podminka p = podminka(hlav, blok, QStringLiteral("mbio"));
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select LV.klicNCLP as kodMetody, LV.nazLCLP as nazevMetody, LV.datOdberu "
                                               "as cas, LV.datOdberuFormat as casJenMesicRok, M.* from LabVysl LV left join LabVyslMbio M on M.idz = LV.idz "
                                               "where ") +
                                    p.sql + QStringLiteral(" order by LV.typVety, LV.klicNCLP"),
                                p.hodnoty);
  QList<TRadekMbio> radky;
  while (q.next()) {
    TRadekMbio r;
    r.kodMetody = orez(q.value(0).toString(), 5);
    r.nazevMetody = orez(q.value(1).toString(), 120);
    r.cas = datum(q.value(2));
    r.jenMesicRok = q.value(3).toString();
    NaplnRec_LabVyslMbio(q.record(), r.mbio);
    radky << r;
  }
  for (TRadekMbio &r : radky) {
    // The left join leaves the id null when a result has no microbiology row; there is then
    // nothing to look up agents by, but the method stays in the list.
    if (r.mbio.idz.isNull())
      continue;
    // The id at the end of the order settles agents of equal name, so the list does not change
    // between two reads.
    QSqlQuery a = hx::data::spust(db, QStringLiteral("select * from LabVyslMbioA where idz = ? order by agensText, ida"),
                                  {g(r.mbio.idz)});
    while (a.next()) {
      TAgensMbio agens;
      NaplnRec_LabVyslMbioA(a.record(), agens.agens);
      QSqlQuery v = hx::data::spust(db, QStringLiteral("select * from LabVyslMbioV where ida = ? order by vlText, "
                                                       "latkaText, idv"),
                                    {g(agens.agens.ida)});
      while (v.next()) {
        TRec_LabVyslMbioV vl;
        NaplnRec_LabVyslMbioV(v.record(), vl);
        agens.vlastnosti << vl;
      }
      r.agens << agens;
    }
  }
  // Sorting comes after the agents are attached; they are part of the row and move with it.
  seradPodleNazvu(radky, &TRadekMbio::nazevMetody, true);
  return radky;
}

namespace {

// Writes "method number [unit]" and joins the items with semicolons. A row without a method name
// is skipped, since its number would stand there without meaning.
QString textNum(const QList<TRadekNum> &radky) {
  QStringList polozky;
  for (const TRadekNum &r : radky) {
    if (r.nazevMetodyLCLP.isEmpty())
      continue;
    QString p = r.nazevMetodyLCLP;
    if (!r.cislo.isEmpty())
      p += QLatin1Char(' ') + r.cislo;
    if (!r.jedn.isEmpty())
      p += QStringLiteral(" [") + r.jedn + QLatin1Char(']');
    polozky << p;
  }
  return polozky.join(QStringLiteral("; "));
}

QString textForm(const QList<TRadekForm> &radky) {
  QStringList polozky;
  for (const TRadekForm &r : radky) {
    // Skipped when name and code are both missing; a row with a code alone is kept, though the
    // code itself is not written.
    if (r.nazevMetody.isEmpty() && r.kodMetody.isEmpty())
      continue;
    QString p = r.nazevMetody;
    if (!r.hodnotaText.isEmpty())
      p += QLatin1Char(' ') + r.hodnotaText;
    if (!r.pozn.isEmpty())
      p += QLatin1Char(' ') + bezKonceRadku(r.pozn);
    polozky << p;
  }
  return polozky.join(QStringLiteral("; "));
}

// Puts the method on a line of its own with the text below it. The texts can have many lines, so
// their breaks are kept and the items are separated by CR LF instead of a semicolon.
QString textSest(const QList<TRadekSest> &radky) {
  QStringList polozky;
  for (const TRadekSest &r : radky)
    polozky << (r.text.isEmpty() ? r.nazevMetody : r.nazevMetody + QStringLiteral("\r\n") + r.text);
  return polozky.join(QStringLiteral("\r\n"));
}

QString textPozn(const QList<TRadekPozn> &radky) {
  QStringList polozky;
  for (const TRadekPozn &r : radky)
    polozky << (r.poznamka.isEmpty() ? r.nazevMetody : r.nazevMetody + QLatin1Char(' ') + bezKonceRadku(r.poznamka));
  return polozky.join(QStringLiteral("; "));
}

// Microbiology as the page shows it: the method, what it was taken for and the material, the agents with their
// presence and their sensitivities, then the finding and the evaluation, line breaks removed.
QString textMbio(const QList<TRadekMbio> &radky) {
  QStringList polozky;
  for (const TRadekMbio &r : radky) {
    if (r.nazevMetody.isEmpty() && r.kodMetody.isEmpty())
      continue;
    // The code replaces a missing name, so the item has something at its head.
    QStringList casti{r.nazevMetody.isEmpty() ? r.kodMetody : r.nazevMetody};
    if (const QString s = r.specifikace(); !s.isEmpty())
      casti << s;
    if (const QString m = r.material(); !m.isEmpty())
      casti << m;
    for (const TAgensMbio &a : r.agens) {
      QString t = a.agens.agensText.isEmpty() ? a.agens.agensKod : a.agens.agensText;
      if (!a.agens.pritomnost.isEmpty())
        t += QLatin1Char(' ') + a.agens.pritomnost;
      if (!a.agens.kvantita.isEmpty())
        t += QLatin1Char(' ') + a.agens.kvantita + (a.agens.jednotka.isEmpty() ? QString() : QLatin1Char(' ') + a.agens.jednotka);
      QStringList vlastnosti;
      for (const TRec_LabVyslMbioV &v : a.vlastnosti) {
        const QString latka = v.latkaText.isEmpty() ? v.latkaKod : v.latkaText;
        const QString vlastnost = v.vlText.isEmpty() ? v.vlKod : v.vlText;
        // The substance names the property, or the property's own name if no substance is given.
        // The sensitivity follows, or the presence where there is none, and a property left empty
        // is dropped.
        QString w = latka.isEmpty() ? vlastnost : latka;
        if (const QString c = v.hodCitlivosti.isEmpty() ? v.pritomnost : v.hodCitlivosti; !c.isEmpty())
          w += QLatin1Char(' ') + c;
        if (!w.isEmpty())
          vlastnosti << w;
      }
      // The properties stand in brackets behind their agent, which keeps their commas apart from
      // the commas between agents: "agent ++ (substance C, substance R)".
      if (!vlastnosti.isEmpty())
        t += QStringLiteral(" (") + vlastnosti.join(QStringLiteral(", ")) + QLatin1Char(')');
      // The text begins with a space when the agent has no name and no code, hence the trim; an
      // agent with no data at all leaves no empty item.
      if (!t.trimmed().isEmpty())
        casti << t.trimmed();
    }
    for (const QString &t : {r.mbio.vrMmn, r.mbio.vrMahn, r.mbio.vrMlpn, r.mbio.vrMzhl})
      if (!t.isEmpty())
        casti << bezKonceRadku(t);
    polozky << casti.join(QStringLiteral(", "));
  }
  return polozky.join(QStringLiteral("; "));
}

/// The chosen kinds' texts of one block, joined by line feeds.
QString textBloku(const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok,
                  const QSet<QString> &typy, const TRec_Param_HodnoceniLabVys &barvy) {
  // The texts follow the order of the kinds in TypyVysledku. `typy` is a set without an order of
  // its own, so the sequence of these tests decides.
  QStringList texty;
  if (typy.contains(QStringLiteral("num")))
    texty << textNum(NactiVysledkyNum(db, hlav, blok, barvy));
  if (typy.contains(QStringLiteral("mbio")))
    texty << textMbio(NactiVysledkyMbio(db, hlav, blok));
  if (typy.contains(QStringLiteral("form")))
    texty << textForm(NactiVysledkyForm(db, hlav, blok));
  if (typy.contains(QStringLiteral("sest")))
    texty << textSest(NactiVysledkySest(db, hlav, blok));
  if (typy.contains(QStringLiteral("pozn")))
    texty << textPozn(NactiVysledkyPozn(db, hlav, blok));
  // A chosen kind without results gives an empty text, which would otherwise leave a blank line in
  // the copy.
  texty.removeAll(QString());
  return texty.join(QLatin1Char('\n'));
}

} // namespace

// Builds the copy text either block by block, with the block's name above its results, or as one
// text without block headings, and puts the sampling date above it.
QString SestavTextPrepisu(const QSqlDatabase &db, const TRec_LabHlav &hlav, const QList<TRadekBloku> &bloky,
                          const TVolbyPrepisu &volby, const TRec_Param_HodnoceniLabVys &barvy) {
  QStringList texty;
  // Splitting needs more than one row in `bloky`, because the first one stands for all methods and
  // alone offers nothing to split by. A particular chosen block with the restriction to it also
  // leads to the other branch.
  if (volby.poBlocich && (volby.blok.jeVse() || !volby.pouzeZvolenyBlok) && bloky.size() > 1) {
    for (const TRadekBloku &b : bloky) {
      // The row for all methods would repeat what the blocks below it contain. A method that
      // belongs to two blocks is still written under both.
      if (b.jeVse())
        continue;
      const QString t = textBloku(db, hlav, b, volby.typy, barvy);
      if (!t.isEmpty())
        texty << b.nazev + QStringLiteral(":\n") + t;
    }
  } else {
    // The chosen block counts just when the copy is limited to it; otherwise the first row, all
    // methods, is taken. An empty list gives a blank block without a code, which is replaced by a
    // row for all methods.
    const TRadekBloku blok = !volby.blok.jeVse() && volby.pouzeZvolenyBlok ? volby.blok : bloky.value(0);
    texty << textBloku(db, hlav, blok.kod.isEmpty() ? TRadekBloku{0, QUuid(), QStringLiteral("*"), {}} : blok,
                       volby.typy, barvy);
  }
  texty.removeAll(QString());
  // With no results the answer is empty, so the caller does not get a heading with nothing below
  // it.
  if (texty.isEmpty())
    return {};
  // The date is cut to its day and obeys the stored precision, so a sampling known by its month is
  // headed 03.2026 and not by a made-up day. The line feeds at both ends separate the passage from
  // the text around it.
  return QStringLiteral("\nLaboratorní vyšetření (") +
         TextDataOdberu(hlav.datOdberu.datePart(), hlav.datOdberuFormat, QStringLiteral("dd.MM.yyyy")) +
         QStringLiteral("):\n") + texty.join(QLatin1Char('\n')) + QStringLiteral("\n");
}

} // namespace hx::lab
