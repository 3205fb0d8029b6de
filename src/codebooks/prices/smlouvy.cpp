// Contract codes, contracted procedure values, transport rates and frequency limits: checks, saves, look-ups.
#include "codebooks/prices/smlouvy.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>

#include <algorithm>

namespace hx::ceny {

using hx::ciselniky::chyba;
using hx::ciselniky::existujeJinyRadek;
using hx::ciselniky::hodnotyZaznamu;
using hx::data::Podminka;
using hx::data::Podminky;

namespace {

// Checks and stores the contract codebooks and works out how frequency limits are counted. Each
// check runs its tests in a fixed order and returns the first error together with the name of the
// control it belongs to; an empty result means the record may be saved. The saves run no checks of
// their own, so a caller has to check first and then save, with `novy` choosing between insert and
// update. The limits are used in two steps: a stored limit is turned into dated periods for a day,
// then a patient's lines are added up against one such period.
const QString kChybaObdobi = QStringLiteral("Chybně zadané období platnosti!");

/// The binding column equals the value, or is empty or NULL when the value is empty.
Podminka vazba(const QString &sloupec, const QString &hodnota) {
  // An empty value asks for rows whose own binding is empty; it does not mean that the column is
  // left out of the search. A row for all insurers therefore collides only with another row for
  // all insurers.
  return hodnota.isEmpty() ? Podminka::prazdne(sloupec) : Podminka::rovno(sloupec, hodnota);
}

// Compares whole days, so a period that starts and ends on the same day is valid whatever the
// times. A missing first or last day counts as wrong.
bool spatneObdobi(TDateTime datz, TDateTime datu) {
  return datz.isNull() || datu.isNull() || datu.datePart() < datz.datePart();
}

// Fills a record with just the code and the period as the search key and lets the loader look for
// it. What the loader reads into the record is dropped; only its success matters.
template <class Rec> bool existuje(const QString &kod, TDateTime datz, TDateTime datu, bool (*nacti)(Rec &)) {
  Rec r;
  r.kod = kod;
  r.datz = datz;
  r.datu = datu;
  return nacti(r);
}

/// The code in the insurer's list of its kind over the period (or on the day, with `datu` unset); the
/// message of a code that is not there.
QString chybaKoduTypu(const QString &typ, const QString &kod, TDateTime datz, TDateTime datu) {
  if (typ == QLatin1String("VYK"))
    return existuje<TRec_CisVYK>(kod, datz, datu, &NactiRec_CisVYK) ? QString() : QStringLiteral("Zadaný kód výkonu neexistuje!");
  if (typ == QLatin1String("DOP"))
    return existuje<TRec_CisDOP>(kod, datz, datu, &NactiRec_CisDOP) ? QString() : QStringLiteral("Zadaný kód dopravy neexistuje!");
  if (typ == QLatin1String("HVL"))
    return existuje<TRec_CisHVL>(kod, datz, datu, &NactiRec_CisHVL)
               ? QString()
               : QStringLiteral("Zadaný kód hromadně vyráběného LP neexistuje!");
  if (typ == QLatin1String("IVL"))
    return existuje<TRec_CisIVL>(kod, datz, datu, &NactiRec_CisIVL)
               ? QString()
               : QStringLiteral("Zadaný kód individuálně připravovaného LP neexistuje!");
  if (typ == QLatin1String("PZT"))
    return existuje<TRec_CisPZT>(kod, datz, datu, &NactiRec_CisPZT)
               ? QString()
               : QStringLiteral("Zadaný kód prostředku zdravotnické techniky neexistuje!");
  if (typ == QLatin1String("STO"))
    return existuje<TRec_CisSTO>(kod, datz, datu, &NactiRec_CisSTO)
               ? QString()
               : QStringLiteral("Zadaný kód stomatologického výrobku neexistuje!");
  // A kind outside the six gives an empty text, which the callers read as no error, so a kind
  // added to TypyKodu needs its branch here too.
  return {};
}

/// Insurer and provider number of a contract row or a rate (the provider over the period), in that order.
ChybaZadani kontrolaVazby(const QString &kodPoj, const QString &icp, TDateTime datz, TDateTime datu) {
  // An empty insurer or provider number means the row is not bound to one, so there is nothing to
  // look up.
  if (!kodPoj.isEmpty()) {
    TRec_CisPoj p;
    p.kodpoj = kodPoj;
    if (!NactiRec_CisPoj(p))
      return chyba(QStringLiteral("Zadaná pojišťovna neexistuje!"), "E_KodPoj");
  }
  if (!icp.isEmpty()) {
    TRec_CisLek l;
    l.kod_icl = icp;
    // Unlike the insurer, the provider is looked up with the period.
    l.datz = datz;
    l.datu = datu;
    if (!NactiRec_CisLek(l))
      return chyba(QStringLiteral("Zadané IČL/IČP neexistuje!"), "E_ICP");
  }
  return {};
}

// An empty centre is valid and stands for no binding to a centre.
ChybaZadani kontrolaStrediska(const QString &stred, TDateTime datz, TDateTime datu) {
  if (stred.isEmpty())
    return {};
  TRec_CisVar v;
  v.kod = stred;
  v.datz = datz;
  v.datu = datu;
  if (!NactiRec_CisVar(v))
    return chyba(QStringLiteral("Zadané středisko neexistuje!"), "E_Stred");
  return {};
}

/// Sets zero numbers of the write to NULL.
void nulyNaNull(hx::ciselniky::HodnotySloupcu &h, const QStringList &sloupce) {
  // Only numeric columns may be listed: a text that is not a number also converts to 0 and would
  // be lost. The NULL keeps the value's type, so the column is still bound with its proper type.
  for (auto &[s, v] : h)
    if (sloupce.contains(s, Qt::CaseInsensitive) && !v.isNull() && v.toDouble() == 0)
      v = QVariant(v.metaType());
}

} // namespace

const QList<TTypKodu> &TypyKodu() {
  // Built on the first call and shared by reference. The second number of each entry equals its
  // place in the list, so both have to change together when a kind is inserted.
  static const QList<TTypKodu> typy{{"VYK", 0, "Zdravotní výkony", 5},    {"HVL", 1, "Hrom. vyráběné LP", 7},
                                    {"IVL", 2, "Ind. připravované LP", 7}, {"PZT", 3, "Prostředky zdr. tech.", 7},
                                    {"STO", 4, "Stom. výrobky", 7},        {"DOP", 5, "Doprava", 2}};
  return typy;
}

// The comparison is case sensitive, so "vyk" gets the fallback length 7 and not 5.
int DelkaKodu(const QString &typKod) {
  for (const TTypKodu &t : TypyKodu())
    if (typKod == QLatin1String(t.kod))
      return t.delka;
  return 7;
}

// The tests stop at the first failure, and the overlap query comes last, when the kind, the code
// and the period are known to be filled in.
ChybaZadani KontrolaSmluvnihoKodu(const QSqlDatabase &db, const TRec_CisSmluvniKody &rec) {
  if (ChybaZadani c = kontrolaVazby(rec.kodPoj, rec.icp, rec.datz, rec.datu); !c.ok())
    return c;
  if (!rec.odb.isEmpty()) {
    TRec_CisODB o;
    o.kod = rec.odb;
    o.datz = rec.datz;
    o.datu = rec.datu;
    if (!NactiRec_CisODB(o))
      return chyba(QStringLiteral("Zadaný kód odbornosti neexistuje!"), "E_Odbornost");
  }
  if (ChybaZadani c = kontrolaStrediska(rec.stred, rec.datz, rec.datu); !c.ok())
    return c;
  if (spatneObdobi(rec.datz, rec.datu))
    return chyba(kChybaObdobi, "E_PlatnostOd");
  if (rec.typKod.isEmpty())
    return chyba(QStringLiteral("Typ kódu musí být vyplněn!"), "CB_TypKodu");
  if (rec.kod.isEmpty())
    return chyba(QStringLiteral("Kód výkonu/léčiva musí být vyplněn!"), "E_Kod");
  // The message is kept and not returned at once, because a procedure may still be accepted by the
  // second look-up below.
  QString zprava = chybaKoduTypu(rec.typKod, rec.kod, rec.datz, rec.datu);
  if (!zprava.isEmpty() && rec.typKod == QLatin1String("VYK")) {
    // A procedure of the practice's own contract with the insurer (or with all insurers) counts as well.
    TRec_CisSmluvniVykony v;
    v.kodPoj = rec.kodPoj;
    v.kod = rec.kod;
    v.datz = rec.datz;
    v.datu = rec.datu;
    // Clearing the message is what accepts the code; other kinds keep theirs and fail below.
    if (NactiRec_CisSmluvniVykony(v))
      zprava.clear();
  }
  if (!zprava.isEmpty())
    return chyba(zprava, "E_Kod");
  // An empty binding column meets an empty text and NULL alike; a period wholly around another overlaps it.
  const Podminky p{vazba(QStringLiteral("kodPoj"), rec.kodPoj), vazba(QStringLiteral("icp"), rec.icp),
                   vazba(QStringLiteral("odb"), rec.odb),       vazba(QStringLiteral("stred"), rec.stred),
                   Podminka::rovno(QStringLiteral("typkod"), rec.typKod), Podminka::rovno(QStringLiteral("kod"), rec.kod),
                   Podminka::prekryv(rec.datz, rec.datu)};
  // Passing the record's own id leaves its stored row out, so an edited row does not collide with
  // itself. With a row stored for 1 January to 30 June, the same binding and code from 1 June is
  // refused, while one from 1 July passes.
  if (existujeJinyRadek(db, QStringLiteral("CisSmluvniKody"), p, rec.id))
    return chyba(QStringLiteral("Zadaný kód v kombinaci s uvedenými údaji (pojišťovna, IČP/IČL, odbornost, středisko) již "
                                "existuje!"),
                 "E_Kod");
  return {};
}

// Only the listed columns are written, so a new column has to be added here to be stored. The id
// is not among them; an update uses it to find the row.
QSqlRecord UlozSmluvniKod(const QSqlDatabase &db, const TRec_CisSmluvniKody &rec, bool novy) {
  const auto h = hodnotyZaznamu(rec, {QStringLiteral("kodPoj"), QStringLiteral("icp"), QStringLiteral("odb"),
                                      QStringLiteral("stred"), QStringLiteral("datz"), QStringLiteral("datu"),
                                      QStringLiteral("typKod"), QStringLiteral("kod")});
  if (novy)
    return hx::ciselniky::vlozRadek(db, QStringLiteral("CisSmluvniKody"), h);
  return hx::ciselniky::upravRadek(db, QStringLiteral("CisSmluvniKody"), rec.id, h);
}

// The provider number is passed empty, which skips that test, as these rows are bound to an
// insurer only.
ChybaZadani KontrolaSmluvnihoVykonu(const QSqlDatabase &db, const TRec_CisSmluvniVykony &rec) {
  if (ChybaZadani c = kontrolaVazby(rec.kodPoj, {}, rec.datz, rec.datu); !c.ok())
    return c;
  if (spatneObdobi(rec.datz, rec.datu))
    return chyba(kChybaObdobi, "E_PlatnostOd");
  if (rec.kod.isEmpty())
    return chyba(QStringLiteral("Kód zdravotního výkonu musí být vyplněn!"), "E_Kod");
  // Uniqueness rests on insurer, code and period: the same code may be stored again for another
  // insurer or for a period that does not overlap.
  const Podminky p{vazba(QStringLiteral("kodPoj"), rec.kodPoj), Podminka::rovno(QStringLiteral("kod"), rec.kod),
                   Podminka::prekryv(rec.datz, rec.datu)};
  if (existujeJinyRadek(db, QStringLiteral("CisSmluvniVykony"), p, rec.id))
    return chyba(QStringLiteral("Zadaný kód výkonu již existuje!"), "E_Kod");
  return {};
}

QSqlRecord UlozSmluvniVykon(const QSqlDatabase &db, const TRec_CisSmluvniVykony &rec, bool novy) {
  QStringList sloupce;
  // The columns come from the record's description, so a field added there is written without a
  // change here. The id is left out because it identifies the row and is not an edited value.
  for (const hx::data::FieldInfo &f : TRec_CisSmluvniVykony::recordInfo())
    if (QLatin1String(f.name) != QLatin1String("id"))
      sloupce << QString::fromLatin1(f.name);
  auto h = hodnotyZaznamu(rec, sloupce);
  // A new numeric column has to be named here as well if its zero is to be stored as NULL.
  nulyNaNull(h, {QStringLiteral("tvy"), QStringLiteral("ctn"), QStringLiteral("pmz"), QStringLiteral("pma"),
                 QStringLiteral("bod"), QStringLiteral("uma"), QStringLiteral("ubo")});
  if (novy)
    return hx::ciselniky::vlozRadek(db, QStringLiteral("CisSmluvniVykony"), h);
  return hx::ciselniky::upravRadek(db, QStringLiteral("CisSmluvniVykony"), rec.id, h);
}

ChybaZadani KontrolaSazbyDopravy(const QSqlDatabase &db, const TRec_CisSazbyDOP &rec) {
  // Each missing day is reported at its own control before the look-ups use the period. The later
  // period test is then left with just the case of a last day before the first.
  if (rec.datz.isNull())
    return chyba(QStringLiteral("Datum platnosti od musí být zadán!"), "E_PlatnostOd");
  if (rec.datu.isNull())
    return chyba(QStringLiteral("Datum platnosti do musí být zadán!"), "E_PlatnostDo");
  if (ChybaZadani c = kontrolaVazby(rec.kodPoj, rec.icp, rec.datz, rec.datu); !c.ok())
    return c;
  if (ChybaZadani c = kontrolaStrediska(rec.stred, rec.datz, rec.datu); !c.ok())
    return c;
  if (spatneObdobi(rec.datz, rec.datu))
    return chyba(kChybaObdobi, "E_PlatnostOd");
  if (rec.kodDop.isEmpty())
    return chyba(QStringLiteral("Kód dopravy musí být vyplněn!"), "E_KodDop");
  if (!existuje<TRec_CisDOP>(rec.kodDop, rec.datz, rec.datu, &NactiRec_CisDOP))
    return chyba(QStringLiteral("Zadaný kód dopravy neexistuje!"), "E_KodDop");
  const Podminky p{vazba(QStringLiteral("kodPoj"), rec.kodPoj), vazba(QStringLiteral("icp"), rec.icp),
                   vazba(QStringLiteral("stred"), rec.stred), Podminka::rovno(QStringLiteral("kodDop"), rec.kodDop),
                   Podminka::prekryv(rec.datz, rec.datu)};
  if (existujeJinyRadek(db, QStringLiteral("CisSazbyDop"), p, rec.id))
    return chyba(QStringLiteral("Zadaný kód v kombinaci s uvedenými údaji (pojišťovna, IČP/IČL, středisko) již existuje!"),
                 "E_KodDop");
  return {};
}

// Works on a copy because a new rate gets its id here; the caller's record keeps the old one and
// must take the new id from the returned row.
QSqlRecord UlozSazbuDopravy(const QSqlDatabase &db, const TRec_CisSazbyDOP &rec, bool novy) {
  TRec_CisSazbyDOP r = rec;
  QStringList sloupce{QStringLiteral("kodPoj"), QStringLiteral("icp"),    QStringLiteral("stred"),  QStringLiteral("datz"),
                      QStringLiteral("datu"),   QStringLiteral("kodDop"), QStringLiteral("smBody"), QStringLiteral("smCena")};
  if (novy) {
    r.id = QUuid::createUuid();
    // The id is written for a new row only; an update uses it to find the row and leaves it
    // unchanged.
    sloupce.prepend(QStringLiteral("id"));
  }
  auto h = hodnotyZaznamu(r, sloupce);
  nulyNaNull(h, {QStringLiteral("smBody"), QStringLiteral("smCena")});
  if (novy)
    return hx::ciselniky::vlozRadek(db, QStringLiteral("CisSazbyDop"), h);
  return hx::ciselniky::upravRadek(db, QStringLiteral("CisSazbyDop"), r.id, h);
}

Currency GetSaz_CisSazbyDop(const QSqlDatabase &db, const QString &kodPoj, const QString &icp, const QString &stred,
                            const QString &kodDop, TDateTime den) {
  QSqlRecord r;
  // The values are bound by position, so their order must follow the arguments of the server
  // function.
  hx::data::prvniRadek(db, QStringLiteral("select GetSaz_CisSazbyDop(?, ?, ?, ?, cast(? as timestamp))"),
                       {kodPoj, icp, stred, kodDop, hx::data::zacatekDneSql(den)}, r);
  // A missing row, a NULL and an amount that Currency cannot take all end as zero, so the caller
  // cannot tell them from a price of 0.
  return Currency::fromDouble(r.value(0).toDouble()).value_or(Currency());
}

// The rates table is known in the query as CisSazDop, so conditions and ordering that qualify a
// column must use that alias, and CisDOP for the name. The left join keeps a rate that has no
// matching version of its code, with a NULL name.
hx::ciselniky::DotazSeznamu DotazSazebDopravy(const Podminky &podminky, const QString &poradi, int limit) {
  hx::ciselniky::DotazSeznamu d;
  // One name per rate: the transport code's version valid on the rate's first day, else the latest version
  // that meets the rate's validity, so that a rate is listed once whatever versions its code went through.
  d.sql = QStringLiteral("select CisSazDop.*, CisDOP.naz as naz from CisSazbyDop as CisSazDop left join lateral ("
                         "select v.naz from CisVZP_Doprava as v where v.kod = CisSazDop.kodDop and v.datz <= CisSazDop.datu "
                         "and v.datu >= CisSazDop.datz order by (v.datz <= CisSazDop.datz and v.datu >= CisSazDop.datz) desc, "
                         "v.datz desc limit 1) as CisDOP on true");
  QStringList casti;
  for (const Podminka &p : podminky) {
    // A condition without text is skipped together with its values. The others add text and values
    // in the same order, which keeps each placeholder paired with its value; the brackets keep an
    // "or" inside one condition from mixing with the joining "and".
    if (p.sql.isEmpty())
      continue;
    casti << QLatin1Char('(') + p.sql + QLatin1Char(')');
    d.hodnoty << p.hodnoty;
  }
  if (!casti.isEmpty())
    d.sql += QStringLiteral(" where ") + casti.join(QStringLiteral(" and "));
  // The ordering is inserted as it stands and must not be empty, or the statement would end in a
  // bare "order by".
  d.sql += QStringLiteral(" order by ") + poradi;
  if (limit > 0)
    d.sql += QStringLiteral(" limit ") + QString::number(limit);
  return d;
}

ChybaZadani KontrolaOmezeniFrekvence(const QSqlDatabase &db, const TRec_CisOmezeniFrekvence &rec, TDateTime dnes) {
  if (rec.typKod.isEmpty())
    return chyba(QStringLiteral("Typ kódu musí být vyplněn!"), "CB_TypKodu");
  if (rec.kod.isEmpty())
    return chyba(QStringLiteral("Kód výkonu/léčiva musí být vyplněn!"), "E_Kod");
  // The unset last day asks for validity on the single day `dnes`, as a limit has no period of its
  // own.
  if (const QString z = chybaKoduTypu(rec.typKod, rec.kod, dnes, TDateTime()); !z.isEmpty())
    return chyba(z, "E_Kod");
  // With no binding and no period in the key, a second limit for the same kind and code is refused
  // outright.
  const Podminky p{Podminka::rovno(QStringLiteral("typkod"), rec.typKod), Podminka::rovno(QStringLiteral("kod"), rec.kod)};
  if (existujeJinyRadek(db, QStringLiteral("CisOmezeniFrekvence"), p, rec.id))
    return chyba(QStringLiteral("Zadaný kód (výkonu, ZÚM) již existuje!"), "E_Kod");
  return {};
}

// ObdobiOmezeniFrekvence skips a period whose length is 0 even when the calendar flag is set, so
// the length of 1 keeps a calendar limit in force. The counts are left alone; a count of 0 still
// means no limit.
void NormalizujOmezeniFrekvence(TRec_CisOmezeniFrekvence &rec) {
  if (rec.kalendarniRoky)
    rec.roky = 1;
  if (rec.kalendarniMesice)
    rec.mesice = 1;
}

QSqlRecord UlozOmezeniFrekvence(const QSqlDatabase &db, const TRec_CisOmezeniFrekvence &rec, bool novy) {
  TRec_CisOmezeniFrekvence r = rec;
  // Has to run before the values are taken, or a calendar limit with length 0 would be stored with
  // a NULL length.
  NormalizujOmezeniFrekvence(r);
  const QStringList cisla{QStringLiteral("pocRoky"),   QStringLiteral("roky"),   QStringLiteral("pocMesice"),
                          QStringLiteral("mesice"),    QStringLiteral("pocDny"), QStringLiteral("dny")};
  QStringList sloupce{QStringLiteral("typKod"), QStringLiteral("kod"), QStringLiteral("rozlisovatLekare"),
                      QStringLiteral("kalendarniRoky"), QStringLiteral("kalendarniMesice")};
  sloupce << cisla;
  auto h = hodnotyZaznamu(r, sloupce);
  // Only the six numbers are turned to NULL; the flags stay out of the list so that an unset flag
  // is stored as false.
  nulyNaNull(h, cisla);
  if (novy)
    return hx::ciselniky::vlozRadek(db, QStringLiteral("CisOmezeniFrekvence"), h);
  return hx::ciselniky::upravRadek(db, QStringLiteral("CisOmezeniFrekvence"), r.id, h);
}

QList<TRec_KontrolyOFR> ObdobiOmezeniFrekvence(const TRec_CisOmezeniFrekvence &rec, TDateTime den) {
  QList<TRec_KontrolyOFR> out;
  const QDate d = den.toDate();
  // Makes one period from its first day, the allowed count and the text naming it. The last day is
  // not stored: the caller passes the tested day again when counting.
  const auto pridej = [&](const QDate &od, qint16 pocet, const QString &text) {
    out << TRec_KontrolyOFR{TDateTime::fromDate(od), double(pocet), text, rec.rozlisovatLekare};
  };
  // The tested day is itself one of the days, hence the 1: with 7 days on 10 March the period
  // starts on 4 March and covers seven days.
  if (rec.pocDny != 0 && rec.dny != 0)
    pridej(d.addDays(1 - rec.dny), rec.pocDny, QStringLiteral("dny %1/%2").arg(rec.pocDny).arg(rec.dny));
  if (rec.pocMesice != 0 && rec.mesice != 0) {
    if (rec.kalendarniMesice)
      pridej(QDate(d.year(), d.month(), 1), rec.pocMesice, QStringLiteral("%1x v kal. měsíci").arg(rec.pocMesice));
    else
      pridej(d.addMonths(-rec.mesice).addDays(1), rec.pocMesice,
             QStringLiteral("měsíce %1/%2").arg(rec.pocMesice).arg(rec.mesice));
  }
  if (rec.pocRoky != 0 && rec.roky != 0) {
    if (rec.kalendarniRoky)
      pridej(QDate(d.year(), 1, 1), rec.pocRoky, QStringLiteral("%1x v kal. roku").arg(rec.pocRoky));
    else
      pridej(d.addMonths(-12 * rec.roky).addDays(1), rec.pocRoky, QStringLiteral("roky %1/%2").arg(rec.pocRoky).arg(rec.roky));
  }
  return out;
}

// Sorts places instead of the lines, so the result is an index into the caller's own list. With a
// limit of 2 and lines of count 1 on the 10th, 3rd and 5th, the order is 1, 2, 0, the sum reaches
// 3 at the last, and the result is 0.
int PrekroceniOmezeniFrekvence(QList<TPolozkaOFR> polozky, const TRec_KontrolyOFR &obdobi, TDateTime den) {
  QList<int> poradi;
  for (int i = 0; i < polozky.size(); ++i)
    poradi << i;
  // The stable sort keeps lines of the same day in their list order, so the later one in the list
  // is the one reported.
  std::stable_sort(poradi.begin(), poradi.end(),
                   [&polozky](int a, int b) { return polozky.at(a).den.datePart() < polozky.at(b).den.datePart(); });
  double soucet = 0;
  for (const int i : std::as_const(poradi)) {
    const TDateTime d = polozky.at(i).den.datePart();
    // Both end days belong to the period; lines outside it add nothing to the sum.
    if (d < obdobi.dat.datePart() || d > den.datePart())
      continue;
    soucet += polozky.at(i).pocet;
    // Reaching the limit exactly is allowed; the first line that takes the sum above it is
    // returned.
    if (soucet > obdobi.pocet)
      return i;
  }
  return -1;
}

} // namespace hx::ceny
