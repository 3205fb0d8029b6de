// Patient accounts and price plans without windows.
#include "economics/ucty.h"

#include "core/common/HX_U_FCE_RC.h"
#include "core/data/HX_U_DM.h"
#include "core/data/cisla_dokladu.h"
#include "core/data/Parametry.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"
#include "core/session/HX_U_DMOPR.h"

#include <QtCore/QSysInfo>
#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

namespace hx::ucty {

namespace {

using i128 = __int128;

/// num / den rounded to the nearest whole number, an exact half to the even one; den > 0.
i128 delPolovinaSude(i128 num, i128 den) {
  // The sign is taken off first, so halves round alike on both sides of zero: 5/2 gives 2, 7/2
  // gives 4 and -5/2 gives -2.
  const bool zaporne = num < 0;
  if (zaporne)
    num = -num;
  i128 q = num / den;
  const i128 r = num % den;
  // The test uses 2 * r rather than den / 2, which would lose the half of an odd denominator.
  if (2 * r > den || (2 * r == den && (q % 2) != 0))
    ++q;
  return zaporne ? -q : q;
}

/// A rate in percent as ten-thousandths (21 -> 210000); rates have at most four decimals.
i128 sazba(double dph) { return i128(Currency::fromDouble(dph).value_or(Currency()).raw()); }

// Builds a plain refusal tied to one input field; the question fields stay empty. The message is
// read as UTF-8 because the texts carry Czech letters, while field names are plain ASCII.
TChybaUctu chyba(const char *zprava, const char *pole) {
  return TChybaUctu{QString::fromUtf8(zprava), QString::fromLatin1(pole), {}, {}};
}

// Sends an amount through the same conversion that vloz uses for record columns, so hand-written
// statements store money the same way as record inserts.
QVariant penize(const Currency &c) { return hx::data::fieldValue(hx::data::FieldType::Currency, &c); }

/// Inserts a record's columns into its table, with extra columns after them.
void vloz(const QSqlDatabase &db, const hx::data::RecordInfo &info, const void *rec,
          const QList<QPair<QString, QVariant>> &dalsi = {}) {
  QStringList sloupce, otazniky;
  QVariantList hodnoty;
  for (const auto &f : info) {
    // Record members without a column are skipped, so names, placeholders and values stay equal in
    // number and order.
    if (!f.column)
      continue;
    sloupce << QString::fromLatin1(f.name);
    otazniky << QStringLiteral("?");
    hodnoty << hx::data::fieldValue(f.type, f.constMember(rec));
  }
  for (const auto &[s, v] : dalsi) {
    sloupce << s;
    otazniky << QStringLiteral("?");
    hodnoty << v;
  }
  // Only the table and column names are put into the text of the statement; the values are bound,
  // in the order in which the columns were collected.
  hx::data::spust(db,
                  QStringLiteral("insert into %1 (%2) values (%3)")
                      .arg(QLatin1String(info.tableName), sloupce.join(u','), otazniky.join(u',')),
                  hodnoty);
}

/// The condition of a series on `UctyDoklady` with its two values.
QString podminkaRady(const TRadaUctu &rada, QVariantList &hodnoty) {
  hodnoty << rada.typRad << rada.kodRad;
  return QStringLiteral("coalesce(typRad, '') = ? and coalesce(kodRad, '') = ?");
}

// Inserts the items and, with sCenami, one price row for each. It deletes nothing, so a caller
// saving an existing account must remove the old rows first. The items need their ids and ucetId
// by then, which pripravZahlavi provides.
void ulozPolozky(const QSqlDatabase &db, const TUcet &ucet, bool sCenami) {
  for (const TPolozkaUctu &p : ucet.Polozky) {
    vloz(db, TRec_UctyPolozky::recordInfo(), &p.Polozka);
    if (!sCenami)
      continue;
    // The price row gets its id in a copy, so the account in memory keeps its own Doklad keys
    // unchanged.
    TRec_UctyDokladyPolozky d = p.Doklad;
    d.id = QUuid::createUuid();
    d.polozkaId = p.Polozka.id;
    hx::data::spust(db,
                    QStringLiteral("insert into UctyDokladyPolozky (id, polozkaId, cenaDphPol, cenaCelkemPol) values (?, ?, ?, ?)"),
                    {d.id.toString(QUuid::WithoutBraces), d.polozkaId.toString(QUuid::WithoutBraces), penize(d.cenaDphPol),
                     penize(d.cenaCelkemPol)});
  }
}

/// The header as the new account stores it: its id, the period of its latest item, the dates of the items.
void pripravZahlavi(TUcet &ucet, bool novy) {
  // A new account gets a fresh id even when the header already carries one, for example when it
  // was filled from another account.
  if (novy || ucet.Zahlavi.id.isNull())
    ucet.Zahlavi.id = QUuid::createUuid();
  for (TPolozkaUctu &p : ucet.Polozky) {
    // Items are tied to the header only after its id is final; ids they already have are kept.
    p.Polozka.ucetId = ucet.Zahlavi.id;
    if (p.Polozka.id.isNull())
      p.Polozka.id = QUuid::createUuid();
  }
  ucet.UpdateDatesZahlavi();
  // With no dated item the year and month stay as the caller set them. Otherwise the latest item
  // decides: items of 28 January and 3 February put the account into February.
  if (!ucet.Zahlavi.maxDat.isNull()) {
    const QDate d = ucet.Zahlavi.maxDat.toDate();
    ucet.Zahlavi.rok = qint16(d.year());
    ucet.Zahlavi.mesic = qint8(d.month());
  }
}

// A new header is inserted with all its record columns, while an existing one has only the listed
// columns updated. Other columns, such as neplatny, keep their stored value on an update, so a new
// editable column has to be added to the list too.
void zapisZahlavi(const QSqlDatabase &db, const TRec_Ucty &z, bool novy) {
  TRec_Ucty h = z;
  if (novy) {
    vloz(db, TRec_Ucty::recordInfo(), &h);
  } else {
    hx::data::spust(db,
                    QStringLiteral("update Ucty set pacId = ?, typUcet = ?, pracoviste = ?, ordinace = ?, rok = ?, mesic = ?, "
                                   "icp = ?, odb = ?, stred = ?, cispojist = ?, minDat = ?, maxDat = ?, kodMeny = ?, "
                                   "poznamka = ?, cenaPrace = ?, cenaMaterial = ?, zaloha = ? where id = ?"),
                    {h.pacId, h.typUcet, h.pracoviste, h.ordinace, qint32(h.rok), qint32(h.mesic), h.icp, h.odb,
                     h.stred.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(h.stred), h.cispojist,
                     hx::data::fieldValue(hx::data::FieldType::DateTime, &h.minDat),
                     hx::data::fieldValue(hx::data::FieldType::DateTime, &h.maxDat), h.kodMeny, h.poznamka,
                     penize(h.cenaPrace), penize(h.cenaMaterial), qint32(h.zaloha ? 1 : 0),
                     h.id.toString(QUuid::WithoutBraces)});
    return;
  }
  // The insert writes a blank centre as text, so it is turned into NULL here to match what the
  // update branch stores.
  if (h.stred.trimmed().isEmpty())
    hx::data::spust(db, QStringLiteral("update Ucty set stred = null where id = ?"), {h.id.toString(QUuid::WithoutBraces)});
}

// Writes the receipt row in two steps: the record insert with the recording user added as an extra
// column, then an update that turns empty values into NULL. Both steps belong together, since the
// row has its final form only after the second.
void vlozDoklad(const QSqlDatabase &db, const TRec_UctyDoklady &d, const TVystavitel &v) {
  QVariant rad = d.typRad.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(d.typRad);
  QVariant kod = d.kodRad.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(d.kodRad);
  TRec_UctyDoklady r = d;
  vloz(db, TRec_UctyDoklady::recordInfo(), &r,
       {{QStringLiteral("UserNameZapsal"), v.zapsal.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v.zapsal)}});
  // The record writes empty texts; a series' kind and code, a cash receipt's flag and an unnumbered receipt's
  // number are NULL as the overview's and the series' conditions expect them.
  hx::data::spust(db,
                  QStringLiteral("update UctyDoklady set typRad = ?, kodRad = ?, cisDok = nullif(cisDok, 0), "
                                 "bezhotovostniDoklad = nullif(bezhotovostniDoklad, 0), rok = nullif(rok, 0), "
                                 "eetProvozovna = nullif(eetProvozovna, ''), eetPokladna = nullif(eetPokladna, ''), "
                                 "eetCisloUctenky = nullif(eetCisloUctenky, ''), eetPpk = nullif(eetPpk, ''), "
                                 "eetBpk = nullif(eetBpk, ''), eetFik = nullif(eetFik, '') where id = ?"),
                  {rad, kod, d.id.toString(QUuid::WithoutBraces)});
}

} // namespace

// Resets to an empty header and no items; an index of -1 means that no item is current.
void TUcet::Clear() {
  Zahlavi = TRec_Ucty{};
  Polozky.clear();
  Polozky.reserve(10);
  PolozkyInd = -1;
}

// The item takes over the header's current id, so the header should be set before items are added.
// An advance item marks the whole account as an advance, and adding ordinary items later does not
// clear the mark. The added item becomes the current one.
void TUcet::AddPolozka(const TRec_UctyPolozky &polozka, const TRec_UctyDokladyPolozky &doklad) {
  TPolozkaUctu p{polozka, doklad};
  p.Polozka.ucetId = Zahlavi.id;
  if (p.Polozka.zaloha)
    Zahlavi.zaloha = true;
  Polozky << p;
  PolozkyInd = qint32(Polozky.size()) - 1;
}

// Recomputes both dates from nothing, so removed or redated items leave no trace. Items without a
// date are passed over, and with no dated item both dates end up null.
void TUcet::UpdateDatesZahlavi() {
  Zahlavi.minDat = TDateTime();
  Zahlavi.maxDat = TDateTime();
  for (const TPolozkaUctu &p : Polozky) {
    if (p.Polozka.datPol.isNull())
      continue;
    if (Zahlavi.minDat.isNull() || p.Polozka.datPol < Zahlavi.minDat)
      Zahlavi.minDat = p.Polozka.datPol;
    if (Zahlavi.maxDat.isNull() || Zahlavi.maxDat < p.Polozka.datPol)
      Zahlavi.maxDat = p.Polozka.datPol;
  }
}

QString TitulekChyby() { return QStringLiteral("Chyba zadaných údajů"); }

// The last day of the account's month, on which the code lists are looked up: year 2024 and month
// 2 give 1 March less one day, 29 February 2024. A month outside 1 to 12 is pulled into the range;
// a year that makes no valid date gives null, which the callers report as a code that does not
// exist.
TDateTime KonecMesiceUctu(const TRec_Ucty &z) {
  const QDate d(z.rok, std::clamp<int>(z.mesic, 1, 12), 1);
  return d.isValid() ? TDateTime::fromDate(d.addMonths(1).addDays(-1)) : TDateTime();
}

// A blank workplace passes; only a filled one has to be found in the code list.
TChybaUctu KontrolaPracovisteUctu(const TRec_Ucty &z) {
  if (z.pracoviste.trimmed().isEmpty())
    return {};
  TRec_CisPrac p{};
  p.kod = z.pracoviste.trimmed();
  return NactiRec_CisPrac(p) ? TChybaUctu{} : chyba("Zadané pracoviště neexistuje!", "pracoviste");
}

TChybaUctu KontrolaOrdinaceUctu(const TRec_Ucty &z) {
  if (z.ordinace.trimmed().isEmpty())
    return {};
  TRec_CisOrd o{};
  o.kod = z.ordinace.trimmed();
  return NactiRec_CisOrd(o) ? TChybaUctu{} : chyba("Zadaná ordinace neexistuje!", "ordinace");
}

// Has two degrees of failure. A missing required number or one under nine characters is refused
// outright, while a number that fails the detailed check comes back as a question, so that the
// user may keep it.
TChybaUctu KontrolaCislaPojistenceUctu(bool povinne, const TRec_Ucty &z) {
  const QString c = z.cispojist.trimmed();
  if (c.isEmpty())
    return povinne ? chyba("Chybně vyplněné číslo pojištěnce!", "cispojist") : TChybaUctu{};
  if (c.size() < 9)
    return chyba("Chybně vyplněné číslo pojištěnce!", "cispojist");
  QStringList zpravy;
  // A failed check that gives no message is accepted too, as there would be nothing to show in the
  // question.
  if (ZkontrolujRodneCislo(c, zpravy) || zpravy.isEmpty())
    return {};
  TChybaUctu ch;
  ch.pole = QStringLiteral("cispojist");
  ch.titulekOtazky = QStringLiteral("Chyba v čísle pojištěnce");
  ch.otazka = QStringLiteral("Při kontrole čísla pojištěnce byly zjištěny chyby,\n\n") + zpravy.join(u'\n') +
              QStringLiteral("\n\n") + QStringLiteral("Přejete si jej přesto ponechat?");
  return ch;
}

TChybaUctu KontrolaICPUctu(const TRec_Ucty &z) {
  const QString icp = z.icp.trimmed();
  if (icp.isEmpty())
    return chyba("IČL/IČP musí být vyplněné!", "icp");
  TRec_CisLek lek{};
  // The lookup is made with the code and the end of the account's month, not with today's date, so
  // an older account is checked against its own period.
  lek.kod_icl = icp;
  lek.datz = KonecMesiceUctu(z);
  if (lek.datz.isNull() || !NactiRec_CisLek(lek))
    return chyba("Zadané IČL/IČP neexistuje!", "icp");
  // A record found with neither kod_odb nor kod_var is still refused; one of the two is enough.
  if (lek.kod_odb.trimmed().isEmpty() && lek.kod_var.trimmed().isEmpty())
    return chyba("Chybně zadané IČL/IČP!", "icp");
  return {};
}

TChybaUctu KontrolaOdbornostiUctu(const TRec_Ucty &z) {
  if (z.odb.trimmed().isEmpty())
    return chyba("Odbornost musí být vyplněná!", "odb");
  TRec_CisODB o{};
  o.kod = z.odb.trimmed();
  o.datz = KonecMesiceUctu(z);
  if (o.datz.isNull() || !NactiRec_CisODB(o))
    return chyba("Zadaná odbornost neexistuje!", "odb");
  return {};
}

TChybaUctu KontrolaStrediskaUctu(const TRec_Ucty &z) {
  if (z.stred.trimmed().isEmpty())
    return chyba("Středisko musí být vyplněné!", "stred");
  TRec_CisVar v{};
  v.kod = z.stred.trimmed();
  v.datz = KonecMesiceUctu(z);
  if (v.datz.isNull() || !NactiRec_CisVar(v))
    return chyba("Zadané středisko neexistuje!", "stred");
  return {};
}

// Runs the checks in a fixed order and returns the first one that is not ok, so the user deals
// with one field at a time. Workplace and surgery are checked only with samostatny, and the
// insured person's number may be blank here.
TChybaUctu KontrolaZahlaviUctu(const TRec_Ucty &z, bool samostatny) {
  if (samostatny) {
    if (auto c = KontrolaPracovisteUctu(z); !c.ok())
      return c;
    if (auto c = KontrolaOrdinaceUctu(z); !c.ok())
      return c;
  }
  if (auto c = KontrolaCislaPojistenceUctu(false, z); !c.ok())
    return c;
  if (auto c = KontrolaICPUctu(z); !c.ok())
    return c;
  if (auto c = KontrolaOdbornostiUctu(z); !c.ok())
    return c;
  return KontrolaStrediskaUctu(z);
}

// Finds the one price list row valid on the given day. On false the output is a blank record,
// never a leftover from an earlier search.
bool NajdiCenikovouPolozku(const QSqlDatabase &db, const QString &typ, const QString &kod, const QString &var,
                           TDateTime datum, TRec_Cenik &cenik) {
  cenik = TRec_Cenik{};
  if (kod.trimmed().isEmpty())
    return false;
  // The time of day is dropped, so an item entered in the afternoon still matches a row whose
  // validity ends that day at midnight. A null date means today.
  const TDateTime d = datum.isNull() ? TDateTime::today() : TDateTime::fromDate(datum.toDate());
  // Two rows are enough to tell a unique match from an ambiguous one. No row and two overlapping
  // rows both count as not found, so no price is picked by chance. Missing typ and kodVar in the
  // table are compared as empty text.
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select * from Cenik where coalesce(typ, '') = ? and kod = ? and "
                                               "coalesce(kodVar, '') = ? and datz <= ? and datu >= ? limit 2"),
                                {typ.trimmed(), kod.trimmed(), var.trimmed(), d.toDateTime(), d.toDateTime()});
  const QList<TRec_Cenik> radky = hx::data::nactiRadky<TRec_Cenik>(q);
  if (radky.size() != 1)
    return false;
  cenik = radky.first();
  return true;
}

// Checks run from the date to the currency, because the price list lookup needs a date and a code
// and the currency test needs the row found. Once the lookup succeeds, cenik stays filled even
// when the quantity or currency check then fails.
TChybaUctu KontrolaPolozkyUctu(const QSqlDatabase &db, const TRec_Ucty &z, const TRec_UctyPolozky &p,
                               const TOstatniPolozky &ostatni, qint32 toleranceVpred, TDateTime dnes, TRec_Cenik &cenik) {
  const bool plan = z.typUcet == QLatin1String("P");
  cenik = TRec_Cenik{};
  if (p.datPol.isNull())
    return plan ? chyba("Datum položky cenového plánu ošetření musí být zadaný!", "datum")
                : chyba("Datum položky účtu za ošetření musí být zadaný!", "datum");
  // Plans may lie in the future and span several years; only accounts have these two date limits.
  if (!plan) {
    // With today 10 May and a tolerance of 2 days, 12 May passes and 13 May is refused.
    if (dnes.addDays(toleranceVpred).toDate() < p.datPol.toDate())
      return chyba("Příliš vysoké datum položky účtu za ošetření!", "datum");
    // The year is compared only when the other items have dates, so the first dated item is free
    // to set the year.
    if (!ostatni.minDat.isNull() && !ostatni.maxDat.isNull() &&
        p.datPol.toDate().year() != ostatni.maxDat.toDate().year())
      return chyba("Na jednom účtu za ošetření mohou být řádky pouze z jednoho roku!", "datum");
  }
  if (p.kodPol.trimmed().isEmpty())
    return chyba("Kód položky musí být vyplněný!", "kod");
  if (!NajdiCenikovouPolozku(db, p.typPol, p.kodPol, p.varPol, p.datPol, cenik))
    return chyba("Zadaná ceníková položka neexistuje!", "kod");
  // Only zero is refused; a negative quantity passes this check.
  if (p.mnoPol == 0)
    return chyba("Množství musí být vyplněné!", "mnozstvi");
  const QString mena = z.kodMeny.trimmed();
  // The currency may change while the edited item is the only one on the account. A new item, or
  // one of several, must match the header's currency if that is filled.
  if (!mena.isEmpty() && cenik.kodMeny.trimmed() != mena && (ostatni.nova || ostatni.pocet > 1))
    return plan ? chyba("Na jednom cenovém plánu ošetření nelze kombinovat více měn!", "kod")
                : chyba("Na jednom účtu nelze kombinovat více měn!", "kod");
  return {};
}

// Rounds the tax to whole haléře, an exact half to the even one: 100.50 at 21 % gives raw 1005000
// × 210000 / 100000000 = 2110.5, so 2110 haléře, that is 21.10. The product is formed in 128 bits,
// as it could overflow 64.
Currency DphPolozky(Currency cenaPol, double dphPol) {
  // price (1e-4) × rate (1e-4) / 100 in haléře: the product over 1e8.
  const i128 halere = delPolovinaSude(i128(cenaPol.raw()) * sazba(dphPol), i128(100000000));
  return Currency::fromRaw(qint64(halere * 100));
}

// Here cenaPol is the price without tax and the total is that price plus the rounded tax.
// ZaokrouhliCenyDokladu later works the other way and takes the tax out of the changed total.
void SpocitejCenyPolozky(const TRec_UctyPolozky &p, TRec_UctyDokladyPolozky &d) {
  d.cenaDphPol = DphPolozky(p.cenaPol, p.dphPol);
  d.cenaCelkemPol = p.cenaPol + d.cenaDphPol;
}

namespace {
/// The VAT inside a price that includes it: price × (1 − 100 / (100 + rate)), to the ten-thousandth.
Currency dphZCeny(Currency cenaCelkem, double dph) {
  // Works on whole numbers: 121.00 at 21 % gives 1210000 × 210000 / 1210000 = 210000, that is
  // 21.00. A rate of -100 % or lower would make the divisor zero or negative, so it gives no tax.
  const i128 s = sazba(dph);
  const i128 den = i128(1000000) + s;
  if (den <= 0)
    return {};
  return Currency::fromRaw(qint64(delPolovinaSude(i128(cenaCelkem.raw()) * s, den)));
}
} // namespace

void ZaokrouhliCenyDokladu(TUcet &ucet) {
  if (ucet.Polozky.isEmpty())
    return;
  qint64 t = 0;
  for (const TPolozkaUctu &p : ucet.Polozky)
    t += p.Doklad.cenaCelkemPol.raw();
  // Only receipts in CZK are rounded. A zero total stops here too, since it is the divisor of the
  // shares below.
  if (ucet.Zahlavi.kodMeny.trimmed().compare(QLatin1String("CZK"), Qt::CaseInsensitive) != 0 || t == 0)
    return;
  const qint64 r = qint64(delPolovinaSude(t, Currency::Scale)) * Currency::Scale;
  const qint64 d = r - t;
  if (d == 0)
    return;
  const qint64 absD = d < 0 ? -d : d;
  qint64 soucet = 0, soucetAbs = 0;
  for (TPolozkaUctu &p : ucet.Polozky) {
    // share = D × item / T in haléře, half to even, as ten-thousandths
    qint64 podil = qint64(delPolovinaSude(i128(d) * p.Doklad.cenaCelkemPol.raw(), i128(t) * 100)) * 100;
    const qint64 podilAbs = podil < 0 ? -podil : podil;
    // Shares rounded upwards could together exceed the difference, so the last one is cut to what
    // is left. Three items of 0.65 make 1.95 and need 0.05; each share rounds to 0.02, so the
    // third gets only 0.01.
    if (soucetAbs + podilAbs > absD)
      podil = (absD - soucetAbs) * (d < 0 ? -1 : 1);
    p.Doklad.cenaCelkemPol += Currency::fromRaw(podil);
    p.Doklad.cenaDphPol = dphZCeny(p.Doklad.cenaCelkemPol, p.Polozka.dphPol);
    soucet += podil;
    soucetAbs += podil < 0 ? -podil : podil;
    // Once the whole difference is handed out, the remaining items keep their prices and tax as
    // they were.
    if (soucet == d)
      return;
  }
  // Shares rounded downwards leave a remainder, which goes to the last item. Three items of 33.30
  // need 0.10 and get 0.03 each, so the last takes another 0.01 and ends at 33.34. Its tax is
  // worked out again from the final total.
  TPolozkaUctu &posledni = ucet.Polozky.last();
  posledni.Doklad.cenaCelkemPol += Currency::fromRaw(d - soucet);
  posledni.Doklad.cenaDphPol = dphZCeny(posledni.Doklad.cenaCelkemPol, posledni.Polozka.dphPol);
}

TRadaUctu RadaUctu(const TRec_Param_Ucty &param, const TRec_CisRada &hranice, const QString &ordinace,
                   const QString &pracoviste) {
  TRadaUctu r;
  // A series per surgery wins when both settings are on. With neither, the kind and code stay
  // empty and all receipts share one series.
  if (param.SamostatnaCiselnaRadaUctuProOrdinaci) {
    r.typRad = QStringLiteral("O");
    r.kodRad = ordinace.trimmed();
  } else if (param.SamostatnaCiselnaRadaUctuProPracoviste) {
    r.typRad = QStringLiteral("P");
    r.kodRad = pracoviste.trimmed();
  }
  r.od = hranice.hranice_od;
  r.do_ = hranice.hranice_do;
  return r;
}

TRadaUctu AktualniRadaUctu() {
  return RadaUctu(HX_F_DM->Rec_Param_Ucty, HX_F_DM->Rec_CisRada_Ucty, HX_F_DM->Rec_Param_DokPoj.Ordinace,
                  HX_F_DM->Rec_Akt_Pracoviste.kod);
}

// The text of the exception is technical; the wording for the user comes from
// TextChybyCiselneRadyUctu.
EHX_RadaUctuVycerpana::EHX_RadaUctuVycerpana() : std::runtime_error("account number series exhausted") {}

QString TextChybyCiselneRadyUctu() {
  return QStringLiteral("Není možně přidělit číslo účtu.\n\nPravděpodobně došlo k překročení nastavené číselné řady účtů!");
}
QString TitulekChybyCiselneRadyUctu() { return QStringLiteral("Přidělení čísla účtu"); }

EHX_RadaUctuZamcena::EHX_RadaUctuZamcena(const QString &drzitele)
    : std::runtime_error("account number series held"),
      m_zprava(QStringLiteral("Číselnou řadu účtů právě používá jiná stanice%1, číslo dokladu nelze přidělit. Zkuste to "
                              "prosím znovu.")
                   .arg(drzitele)) {}

namespace {

// The receipts' series as the server keeps it: the year, the kind and the code of the series.
QString klicRady(const TRadaUctu &rada, qint32 rok) {
  // The year is part of the key, so each year has its own run of numbers within the series. Year
  // 2024, kind O and code A1 give 2024|O|A1, and the common series gives 2024||.
  return QString::number(rok) + QLatin1Char('|') + rada.typRad + QLatin1Char('|') + rada.kodRad;
}

// The next number of the series, drawn (`vydat`, under the series' lock) or proposed: a receipt written with a number
// of its own outside the draw neither takes nor pushes it.
bool dalsiCisloDokladu(const QSqlDatabase &db, const TRadaUctu &rada, qint32 rok, qint64 &cislo, bool vydat) {
  cislo = 0;
  qint64 kandidat = 0;
  const QString klic = klicRady(rada, rok);
  // A range with its bounds reversed fails before the server is asked. Otherwise vydat alone
  // decides whether the number is really taken or only suggested.
  if (rada.od > rada.do_ ||
      !(vydat ? hx::data::VydejCisloRady(db, QStringLiteral("UctyDoklady"), klic, rada.od, rada.do_, kandidat)
              : hx::data::NavrhCislaRady(db, QStringLiteral("UctyDoklady"), klic, rada.od, rada.do_, kandidat)))
    return false;
  // Zero is never handed out as a number, because UlozUcet reads it as no receipt.
  if (kandidat == 0)
    return false;
  cislo = kandidat;
  return true;
}

} // namespace

// Only a proposal for display: it takes no series lock here, so another workstation may draw the
// same number first. The binding number comes from PridelCisloRady.
bool ZjistiDalsiCisloDokladu(const QSqlDatabase &db, const TRadaUctu &rada, qint32 rok, qint64 &cislo) {
  return dalsiCisloDokladu(db, rada, rok, cislo, false);
}

// Returns a drawn number or throws: one exception type for a series held by another workstation,
// where a retry may help, and another when no number can be given. It must run inside the
// transaction that also stores the receipt.
qint64 PridelCisloRady(const QSqlDatabase &db, const TRadaUctu &rada, qint32 rok) {
  // Every workstation drawing a receipt number waits here until the one before it has committed or rolled back,
  // then reads the number that one stored.
  QString drzitele;
  if (!hx::data::zamkniRaduTabulky(db, QStringLiteral("UctyDoklady"), drzitele))
    throw EHX_RadaUctuZamcena(drzitele);
  qint64 cislo = 0;
  if (!dalsiCisloDokladu(db, rada, rok, cislo, true))
    throw EHX_RadaUctuVycerpana();
  return cislo;
}

QString PravoJinyVystavitel() { return QStringLiteral("UCTY_JinyVystavitel"); }

// The third member, zapsal, stays empty when users issue under their own name; vlozDoklad then
// stores NULL for it.
TVystavitel AktualniVystavitel() {
  return TVystavitel{HX_F_DM->Rec_Akt_Uzivatel.UserName, HX_F_DM->Rec_Akt_Uzivatel.podpis, {}};
}

// An empty name or the user's own name, in any letter case, needs no right. Another issuer needs
// the right from PravoJinyVystavitel and an existing user record, and the logged-in user is then
// kept in zapsal. On false the output is left untouched.
bool VystavitelDleVolby(const QString &userName, TVystavitel &vystavitel) {
  const TRec_CisUzi &ja = HX_F_DM->Rec_Akt_Uzivatel;
  if (userName.trimmed().isEmpty() || userName.compare(ja.UserName, Qt::CaseInsensitive) == 0) {
    vystavitel = AktualniVystavitel();
    return true;
  }
  if (!HX_F_DMOPR || !HX_F_DMOPR->OpravneniFce(ja.UserName, PravoJinyVystavitel()).a)
    return false;
  TRec_CisUzi u{};
  u.UserName = userName;
  if (!NactiRec_CisUzi(u))
    return false;
  vystavitel = TVystavitel{u.UserName, u.podpis, ja.UserName};
  return true;
}

// Copies the provider's details into the receipt itself, so a later change of the parameters does
// not alter receipts already stored.
void DoplnPoskytovateleDokladu(TRec_UctyDoklady &d, const TRec_Parametry &par, const TVystavitel &v, TDateTime ted) {
  d.datVys = ted;
  d.poskytIc = par.ic;
  d.poskytDic = par.dic;
  d.poskytNaz1 = par.nazev;
  d.poskytNaz2 = par.doplnujiciNazev;
  d.poskytUlice = par.ulice;
  d.poskytPsc = par.psc;
  d.poskytObec = par.obec;
  d.poskytStat = par.stat;
  d.poskytRejstrik = par.rejstrik;
  d.UserName = v.userName;
  d.vystavil = v.podpis;
}

// Joins the parts without a separator: kind O, code A1 and number 125 give OA1125.
QString EetCisloUctenky(const TRec_UctyDoklady &d) { return d.typRad + d.kodRad + QString::number(d.cisDok); }

void DoplnEetDokladu(TRec_UctyDoklady &d, const TRec_Parametry &par, TTypUcetDoklad typ, const QString &pokladna) {
  // The fields are cleared first, so a receipt that is not to be registered leaves them empty and
  // vlozDoklad stores them as NULL.
  d.eetProvozovna.clear();
  d.eetPokladna.clear();
  d.eetCisloUctenky.clear();
  if (!par.eet.eetTrzbyAutomatickyRegistrovat)
    return;
  if (typ == UcetDoklad_Bezhotovostni && !par.eet.eetRegistrovatBezhotovostniPlatby)
    return;
  d.eetProvozovna = par.eet.eetProvozovna;
  // The register's mark is at most 20 characters (the column and the standard's `id_pokl`); a longer host name
  // would make the issue fail.
  d.eetPokladna = (pokladna.isEmpty() ? QSysInfo::machineHostName() : pokladna).left(20);
  // Built from typRad, kodRad and cisDok, so these must be set before this function is called.
  d.eetCisloUctenky = EetCisloUctenky(d);
}

// The left join keeps items that have no receipt prices yet. Rows come ordered by date, kind, code
// and lokPol, and that order decides which item takes the rounding remainder in
// PridelCisloDokladuUctu.
QList<TPolozkaUctu> NactiPolozkyUctu(const QSqlDatabase &db, const QUuid &ucetId) {
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select UctyPolozky.*, UctyDokladyPolozky.cenaDphPol, UctyDokladyPolozky.cenaCelkemPol from UctyPolozky "
                     "as UctyPolozky left join UctyDokladyPolozky as UctyDokladyPolozky on UctyPolozky.id = "
                     "UctyDokladyPolozky.polozkaId where ucetId = ? order by datPol, typPol, kodPol, lokPol"),
      {ucetId.toString(QUuid::WithoutBraces)});
  const hx::data::MapaSloupcu mp(TRec_UctyPolozky::recordInfo(), q);
  const hx::data::MapaSloupcu md(TRec_UctyDokladyPolozky::recordInfo(), q);
  QList<TPolozkaUctu> radky;
  while (q.next()) {
    TPolozkaUctu p;
    mp.napln(q, &p.Polozka);
    // the join's id column is the item's; the receipt prices keep no keys of their own here
    md.napln(q, &p.Doklad);
    p.Doklad.id = QUuid();
    p.Doklad.polozkaId = p.Polozka.id;
    radky << p;
  }
  return radky;
}

// False means a null id or no such account. An account without a receipt still gives true with a
// blank doklad, so callers have to look at the receipt itself to tell.
bool NactiUcet(const QSqlDatabase &db, QUuid id, TRec_Ucty &zahlavi, TRec_UctyDoklady &doklad) {
  zahlavi = TRec_Ucty{};
  doklad = TRec_UctyDoklady{};
  const QString g = id.toString(QUuid::WithoutBraces);
  if (id.isNull() || !hx::data::nactiPrvniRadek(db, QStringLiteral("select * from Ucty where id = ?"), {g},
                                                TRec_Ucty::recordInfo(), &zahlavi))
    return false;
  hx::data::nactiPrvniRadek(db, QStringLiteral("select * from UctyDoklady where ucetId = ?"), {g},
                            TRec_UctyDoklady::recordInfo(), &doklad);
  return true;
}

// Saves an account and, for a new one on request, issues its receipt at once. It opens no
// transaction of its own, so the caller's has to cover both the number and the writes. Without a
// drawn number doklad comes back blank and no price rows are written.
void UlozUcet(const QSqlDatabase &db, TUcet_Ucet &ucet, bool novy, const TUlozeniUctu &u, TRec_UctyDoklady &doklad) {
  doklad = TRec_UctyDoklady{};
  // Must come before the number is drawn, because it sets the year from the latest item and the
  // series is counted by year.
  pripravZahlavi(ucet, novy);
  qint64 cislo = 0;
  if (novy && u.pridelitCislo)
    cislo = PridelCisloRady(db, u.rada, ucet.Zahlavi.rok);
  const QString g = ucet.Zahlavi.id.toString(QUuid::WithoutBraces);
  // Items are replaced as a whole: the old rows go here and ulozPolozky inserts the current ones
  // at the end.
  if (!novy)
    hx::data::spust(db, QStringLiteral("delete from UctyPolozky where ucetId = ?"), {g});
  zapisZahlavi(db, ucet.Zahlavi, novy);
  if (cislo != 0) {
    doklad.id = QUuid::createUuid();
    doklad.ucetId = ucet.Zahlavi.id;
    doklad.typRad = u.rada.typRad;
    doklad.kodRad = u.rada.kodRad;
    doklad.rok = ucet.Zahlavi.rok;
    doklad.cisDok = cislo;
    doklad.bezhotovostniDoklad = u.typ == UcetDoklad_Bezhotovostni;
    DoplnPoskytovateleDokladu(doklad, HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry : TRec_Parametry{},
                              u.vystavitel);
    DoplnEetDokladu(doklad, HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry : TRec_Parametry{}, u.typ,
                    u.pokladna);
    vlozDoklad(db, doklad, u.vystavitel);
    // Prices are computed for all items before rounding, since the rounding needs the complete
    // total.
    for (TPolozkaUctu &p : ucet.Polozky)
      SpocitejCenyPolozky(p.Polozka, p.Doklad);
    ZaokrouhliCenyDokladu(ucet);
  }
  ulozPolozky(db, ucet, cislo != 0);
}

// A plan has its prices and a receipt row without a number from the start, and both are rebuilt on
// each save. Unlike UlozUcet it does not compute the item prices; it rounds those already in the
// plan, so the caller fills them in.
void UlozPlan(const QSqlDatabase &db, TUcet_Plan &plan, bool novy, const TVystavitel &vystavitel) {
  pripravZahlavi(plan, novy);
  const QString g = plan.Zahlavi.id.toString(QUuid::WithoutBraces);
  if (!novy) {
    // The price rows are found through their items, so they must go before the items are deleted.
    hx::data::spust(db,
                    QStringLiteral("delete from UctyDokladyPolozky where polozkaId in (select id from UctyPolozky where "
                                   "ucetId = ?)"),
                    {g});
    hx::data::spust(db, QStringLiteral("delete from UctyDoklady where ucetId = ?"), {g});
    hx::data::spust(db, QStringLiteral("delete from UctyPolozky where ucetId = ?"), {g});
  }
  zapisZahlavi(db, plan.Zahlavi, novy);
  TRec_UctyDoklady d{};
  d.id = QUuid::createUuid();
  d.ucetId = plan.Zahlavi.id;
  DoplnPoskytovateleDokladu(d, HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry : TRec_Parametry{},
                            vystavitel);
  vlozDoklad(db, d, vystavitel);
  ZaokrouhliCenyDokladu(plan);
  ulozPolozky(db, plan, true);
}

// Deletes from the dependent rows up to the header. Receipt and price rows are removed only for a
// plan, the price rows first because they are looked up through the items.
void ZrusUcetPlan(const QSqlDatabase &db, const TRec_Ucty &z) {
  const QString g = z.id.toString(QUuid::WithoutBraces);
  if (z.typUcet == QLatin1String("P")) {
    hx::data::spust(db,
                    QStringLiteral("delete from UctyDokladyPolozky where polozkaId in (select id from UctyPolozky where "
                                   "ucetId = ?)"),
                    {g});
    hx::data::spust(db, QStringLiteral("delete from UctyDoklady where ucetId = ?"), {g});
  }
  hx::data::spust(db, QStringLiteral("delete from UctyPolozky where ucetId = ?"), {g});
  hx::data::spust(db, QStringLiteral("delete from Ucty where id = ?"), {g});
}

// Issues a receipt for an account already stored, in its own transaction. False means that the
// account's row could not be locked; a wrong kind, an invalid account or an existing receipt
// throws logic_error, and the series exceptions pass through. In these cases commit is not
// reached.
bool PridelCisloDokladuUctu(const QSqlDatabase &db, const TRec_Ucty &zahlavi, TTypUcetDoklad typ, const TUlozeniUctu &u,
                            TRec_UctyDoklady &doklad) {
  doklad = TRec_UctyDoklady{};
  hx::data::Transakce t(db);
  QSqlRecord radek;
  if (!hx::data::zamkniRadek(db, QStringLiteral("Ucty"), QStringLiteral("id"), zahlavi.id.toString(QUuid::WithoutBraces),
                             radek))
    return false;
  // From here on the freshly locked row is used, not the caller's header, which may be out of
  // date.
  TRec_Ucty z{};
  hx::data::NaplnRec(radek, z);
  if (z.typUcet != QLatin1String("U"))
    throw std::logic_error("Číslo příjmového pokladního dokladu lze přidělit pouze účtům za ošetření!");
  if (z.neplatny)
    throw std::logic_error("Účet za ošetření/cenový plán ošetření je neplatný, nelze provádět žádné jeho změny!");
  QSqlRecord r;
  // Checked while the account's row is locked, so two workstations cannot both find no receipt and
  // issue one each.
  if (hx::data::prvniRadek(db, QStringLiteral("select 1 from UctyDoklady where ucetId = ?"),
                           {z.id.toString(QUuid::WithoutBraces)}, r))
    throw std::logic_error("Číslo příjmového pokladního dokladu nelze přidělit, již bylo přiděleno!");
  // Drawn only after all the checks, so a refused request takes no number and does not hold up the
  // series.
  const qint64 cislo = PridelCisloRady(db, u.rada, z.rok);
  TUcet_Ucet ucet;
  ucet.SetZahlavi(z);
  for (TPolozkaUctu &p : NactiPolozkyUctu(db, z.id)) {
    // Prices are computed anew from the stored unit price and rate before the total is rounded.
    SpocitejCenyPolozky(p.Polozka, p.Doklad);
    ucet.AddPolozka(p.Polozka, p.Doklad);
  }
  ucet.Zahlavi = z; // AddPolozka marks advances; the stored header stays as it is
  ZaokrouhliCenyDokladu(ucet);
  doklad.id = QUuid::createUuid();
  doklad.ucetId = z.id;
  doklad.typRad = u.rada.typRad;
  doklad.kodRad = u.rada.kodRad;
  doklad.rok = z.rok;
  doklad.cisDok = cislo;
  doklad.bezhotovostniDoklad = typ == UcetDoklad_Bezhotovostni;
  const TRec_Parametry par = HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry : TRec_Parametry{};
  DoplnPoskytovateleDokladu(doklad, par, u.vystavitel);
  DoplnEetDokladu(doklad, par, typ, u.pokladna);
  vlozDoklad(db, doklad, u.vystavitel);
  // The items are already stored, so only their price rows are added; ulozPolozky would insert the
  // items a second time.
  for (const TPolozkaUctu &p : ucet.Polozky) {
    hx::data::spust(db,
                    QStringLiteral("insert into UctyDokladyPolozky (id, polozkaId, cenaDphPol, cenaCelkemPol) values (?, ?, ?, ?)"),
                    {QUuid::createUuid().toString(QUuid::WithoutBraces), p.Polozka.id.toString(QUuid::WithoutBraces),
                     penize(p.Doklad.cenaDphPol), penize(p.Doklad.cenaCelkemPol)});
  }
  t.commit();
  return true;
}

} // namespace hx::ucty
