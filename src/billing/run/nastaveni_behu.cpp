// The billing run's settings and what it checks before it starts: the default settings, the months whose
// registrations and trip logs can be taken, the rates the documents need and which of them are missing, and when
// a batch begins a file of its own.
#include "billing/run/vyuctovani.h"

#include "billing/codec/podani.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::billing {

// Prepares and checks a billing run without keeping any state of its own: results depend on the
// arguments and, where a connection is passed, on the database. The rate functions share one
// document selection and one rate rule, so `NactiSazby` lists the rates that selected documents
// use, while `ChybejiciSazby` reports the documents for which the same rule finds none.
// `TextChybejicichSazeb` then turns that report into the user's message. The file split compares a
// new batch with the last one collected only, so batches that belong together must arrive next to
// each other.
bool JeNovySouborDavek(const QList<TRec_PojDavky> &pole, const TRec_PojDavky &nova, TTypDeleniSouboru typ) {
  // The first batch has nothing before it to be separated from, so it is no file boundary.
  if (pole.isEmpty())
    return false;
  const TRec_PojDavky &p = pole.last();
  // A change of year splits the file whatever `typ` says, while a change of month does so only as
  // `ZmenaObdobi` decides for that `typ`. Batch types are compared by their inner type, so two
  // different types that map to the same one stay in one file.
  const bool stejny = nova.rok == p.rok && !ZmenaObdobi(typ, nova.mesic, p.mesic) && nova.kodpoj == p.kodpoj &&
                      nova.icz == p.icz && nova.druhpoj == p.druhpoj && nova.charakter == p.charakter &&
                      nova.vydFond == p.vydFond && nova.druhPece == p.druhPece && nova.druhUhrady == p.druhUhrady &&
                      nova.pobocka == p.pobocka && nova.typSaz == p.typSaz && nova.pozn == p.pozn &&
                      ZjistiVnitrniTypDavky(nova.typ) == ZjistiVnitrniTypDavky(p.typ);
  return !stejny;
}

// Defaults for the settings, with `akt` as the processed period unless the date calls for the
// previous month.
THX_F_VYUC01_Nastaveni VychoziNastaveniVyuctovani(TDateTime dnes, TRec_Obdobi akt, bool obdobiZData,
                                                  const QStringList &typyDokladu, const QStringList &druhyPojisteni,
                                                  const QString &slozkaVymeny) {
  THX_F_VYUC01_Nastaveni n;
  n.obdZprac = akt;
  const QDate d = dnes.toDateTime().date();
  // Up to and including the 15th the previous month is taken: 10 March 2024 goes to 1 March, then
  // back a day to 29 February, giving 2024/2. Going through the first of the month also carries
  // January over to December of the year before. From the 16th on, `akt` stays.
  if (obdobiZData && d.day() <= 15) {
    const QDate predtim = QDate(d.year(), d.month(), 1).addDays(-1);
    n.obdZprac = {qint16(predtim.year()), qint8(predtim.month())};
  }
  // Year and last month are read after the shift above, so a run on 10 January 2024 covers months
  // 1 to 12 of 2023. They also agree with `obdZprac`, which `LzeZpracovatVykazyJizd` demands.
  n.rok = n.obdZprac.rok;
  n.mesicOd = 1;
  n.mesicDo = n.obdZprac.mesic;
  n.dokladyPoj = typyDokladu;
  n.druhyPojisteni = druhyPojisteni;
  n.charDokPuvodni = n.charDokOpravne = true;
  n.typDeleniDavek = TypDeleniDavekMesice;
  n.automatickyExportovat = true;
  n.cilDavek = slozkaVymeny;
  n.typDeleniSouboru = TypDeleniSouboruRoky;
  n.automatickyFakturovat = true;
  n.automatickyFakturovatKapitaci = false;
  n.pripocitavatKapitaci = true;
  n.automatickyCislovat = false;
  n.zpracRegDok = n.zpracCestDok = true;
  n.datVyuct = dnes;
  return n;
}

namespace {

// Callers test this before building dates, as a month outside 1 to 12 would give an invalid
// `QDate`.
bool platneMesice(int od, int po) { return 1 <= od && od <= po && po <= 12; }

QDateTime prvniDen(int rok, int mesic) { return QDateTime(QDate(rok, mesic, 1), QTime()); }
// The last millisecond of the month, since the queries use an inclusive `between`. Adding a month
// and taking a day off finds the length of the month: 2024/2 gives 29 February 23:59:59.999.
QDateTime konecMesice(int rok, int mesic) {
  return QDateTime(QDate(rok, mesic, 1).addMonths(1).addDays(-1), QTime(23, 59, 59, 999));
}

} // namespace

// True when two things exist together: a registering doctor valid on the last day of `mesicDo`,
// and a qualifying registration of a patient who is not archived. Registrations 001 and 002 must
// begin within the chosen months, whereas 014 counts whenever it began, up to their end.
bool LzeZpracovatRegistrace(const QSqlDatabase &db, int rok, int mesicOd, int mesicDo) {
  if (!platneMesice(mesicOd, mesicDo))
    return false;
  const QDateTime od = prvniDen(rok, mesicOd), po = konecMesice(rok, mesicDo), den = prvniDen(rok, mesicDo).addMonths(1).addDays(-1);
  QSqlRecord r;
  // The values are bound by position: the doctor's validity day twice, then the range for 001 and
  // 002, then the upper limit for 014. A change to the order of the conditions must be repeated in
  // this list.
  return hx::data::prvniRadek(
      db,
      QStringLiteral("select 1 where exists (select 1 from CisLekari l where l.registrator in ('001', '002', '014') and "
                     "l.datz <= ? and (l.datu is null or l.datu >= ?)) and exists (select 1 from KartotekaRegistrace r "
                     "join Kartoteka k on k.id = r.pacId where coalesce(k.archiv, 0) = 0 and coalesce(r.kodICL, '') <> '' "
                     "and r.stavReg = '0' and ((r.kodReg in ('001', '002') and r.datz between ? and ?) or (r.kodReg = "
                     "'014' and r.datz <= ?)))"),
      {den, den, od, po, po}, r);
}

// Trip logs are offered only when the chosen range ends in the processed period itself; for a
// period of 2024/5 that means year 2024 and `mesicDo` 5, with any valid first month. One log not
// yet processed, with its last date in the range, is enough.
bool LzeZpracovatVykazyJizd(const QSqlDatabase &db, const TRec_Obdobi &obdZprac, int rok, int mesicOd, int mesicDo) {
  if (!platneMesice(mesicOd, mesicDo) || obdZprac.rok != rok || obdZprac.mesic != mesicDo)
    return false;
  QSqlRecord r;
  return hx::data::prvniRadek(db,
                              QStringLiteral("select 1 from VykazyJizd where datCasZpracovani is null and maxDat between "
                                             "? and ? limit 1"),
                              {prvniDen(rok, mesicOd), konecMesice(rok, mesicDo)}, r);
}

namespace {

/// The selected documents with what their rate depends on, as `x` for `kSazbaDokladu`.
TPodminka dokladyKSazbam(const THX_F_VYUC01_Nastaveni &n) {
  const TPodminka vyber = PodminkaDokladuVyuctovani(n);
  // A blank or null insurance kind counts as '1'. The left join keeps documents whose `ldoklpo`
  // leads to no other document. The values travel with the SQL text, so whoever embeds the text
  // must bind them too.
  return {QStringLiteral("select dok.kodpoj, dok.icp, dok.odb, dok.maxDat, coalesce(nullif(trim(dok.druhPojisteni), ''), "
                         "'1') as druhPoj from PojDoklady dok left join PojDoklady dok1 on dok1.rok = dok.rok and dok1.dokl "
                         "= dok.ldoklpo where ") +
              vyber.sql,
          vyber.hodnoty};
}

// The rate a document `x` uses: of its insurer and valid on the day of its last date, the doctor's for the
// specialty, else the doctor's, else the specialty's, else the insurer's. Days are compared, so that a time
// stored with a date never moves a rate out of its first or last day.
const char *const kSazbaDokladu =
    "select * from CisSazby c where c.kod_poj = x.kodpoj and c.datz::date <= x.maxDat::date and (c.datu is null or "
    "x.maxDat::date <= c.datu::date) and ((c.kod_icl = x.icp and c.kod_odb = x.odb) or (c.kod_icl = x.icp and "
    "coalesce(c.kod_odb, '') = '') or (coalesce(c.kod_icl, '') = '' and c.kod_odb = x.odb) or (coalesce(c.kod_icl, '') "
    "= '' and coalesce(c.kod_odb, '') = '')) order by case when c.kod_icl = x.icp and c.kod_odb = x.odb then 1 when "
    "c.kod_icl = x.icp then 2 when c.kod_odb = x.odb then 3 else 4 end, c.datz, c.id limit 1";

QString den(const QVariant &d) {
  return d.isNull() ? QStringLiteral("(bez data)") : d.toDate().toString(QStringLiteral("d.M.yyyy"));
}

} // namespace

// The rates the selected documents really use, each once per insurance kind of those documents.
QList<TRec_Sazby> NactiSazby(const QSqlDatabase &db, const THX_F_VYUC01_Nastaveni &n) {
  const TPodminka doklady = dokladyKSazbam(n);
  // The lateral join runs the rate query for each document and takes its single best rate; a
  // document without a rate drops out here and is found by `ChybejiciSazby` instead. `distinct`
  // folds the repeats, but a rate used by documents of two insurance kinds comes back twice.
  QSqlQuery q = hx::data::spustPrikaz(
      db, QStringLiteral("select distinct s.*, x.druhPoj as druhPojDokladu from (") + doklady.sql +
              QStringLiteral(") x cross join lateral (") + QLatin1String(kSazbaDokladu) +
              QStringLiteral(") s order by s.kod_poj, s.poradiZprac, s.kod_odb, s.kod_icl, druhPojDokladu, s.datz"),
      doklady.hodnoty, false);
  QList<TRec_Sazby> t;
  while (q.next()) {
    TRec_Sazby s;
    NaplnRec_CisSaz(q.record(), s.Rec_CisSazby);
    s.druhPoj = q.value(QStringLiteral("druhPojDokladu")).toString();
    s.stav = true;
    t << s;
  }
  return t;
}

TChybejiciSazby ChybejiciSazby(const QSqlDatabase &db, const THX_F_VYUC01_Nastaveni &n) {
  TChybejiciSazby v;
  const TPodminka doklady = dokladyKSazbam(n);
  // The total is kept apart from the groups so that `TextChybejicichSazeb` can tell a selection
  // with no documents from one in which no rate is missing.
  if (QSqlQuery pocet = hx::data::spustPrikaz(db, QStringLiteral("select count(*) from (") + doklady.sql +
                                                      QStringLiteral(") x"),
                                              doklady.hodnoty, false);
      pocet.next())
    v.dokladu = pocet.value(0).toInt();
  // Groups by insurer, doctor and specialty, with the first and last day of each group. A document
  // without `maxDat` fails the date comparisons, so it always lands here; a group made only of
  // such documents has null days.
  QSqlQuery q = hx::data::spustPrikaz(
      db, QStringLiteral("select x.kodpoj, x.icp, x.odb, count(*), min(x.maxDat)::date, max(x.maxDat)::date from (") +
              doklady.sql + QStringLiteral(") x where not exists (") + QLatin1String(kSazbaDokladu) +
              QStringLiteral(") group by 1, 2, 3 order by 1, 2, 3"),
      doklady.hodnoty, false);
  while (q.next()) {
    TDokladyBezSazby d;
    d.kodPoj = q.value(0).toString();
    d.icp = q.value(1).toString();
    d.odb = q.value(2).toString();
    d.pocet = q.value(3).toInt();
    d.od = q.value(4);
    d.po = q.value(5);
    v.skupiny << d;
  }
  // Every rate of the insurer, with what keeps it from these documents: its validity against their days, or the
  // doctor and specialty it is limited to. This is what the user looks for in the codebook.
  for (TDokladyBezSazby &d : v.skupiny) {
    QSqlQuery s = hx::data::spust(
        db,
        QStringLiteral("select coalesce(kod_icl, ''), coalesce(kod_odb, ''), datz::date, datu::date from CisSazby where "
                       "kod_poj = ? order by datz, id"),
        {d.kodPoj});
    // Null days become invalid dates, which the `isValid` tests below leave out of the comparison.
    const QDate prvni = d.od.toDate();
    const QDate posledni = d.po.toDate();
    const QString dny = d.od == d.po ? QStringLiteral("doklad je z ") + den(d.od)
                                     : QStringLiteral("doklady jsou z ") + den(d.od) + QStringLiteral(" až ") + den(d.po);
    while (s.next()) {
      const QString icl = s.value(0).toString().trimmed();
      const QString odb = s.value(1).toString().trimmed();
      const QDate od = s.value(2).toDate();
      // An open end becomes a far date, so the comparisons need no case of their own for it; the
      // text shows it as 31.12.9999.
      const QDate po = s.value(3).isNull() ? QDate(9999, 12, 31) : s.value(3).toDate();
      QStringList k;
      k << (icl.isEmpty() ? QStringLiteral("bez IČL/IČP") : QStringLiteral("IČL/IČP ") + icl);
      k << (odb.isEmpty() ? QStringLiteral("bez odbornosti") : QStringLiteral("odbornost ") + odb);
      QString r = k.join(QStringLiteral(", ")) + QStringLiteral(" platná od ") + den(s.value(2)) + QStringLiteral(" do ") +
                  den(po);
      QStringList proc;
      // A blank doctor or specialty on the rate means no restriction, as in `kSazbaDokladu`, so
      // only a filled one that differs is given as a reason.
      if (!icl.isEmpty() && icl != d.icp.trimmed())
        proc << QStringLiteral("je jen pro jiné IČL/IČP");
      if (!odb.isEmpty() && odb != d.odb.trimmed())
        proc << QStringLiteral("je jen pro jinou odbornost");
      // The order goes from no overlap to partial overlap. For documents from 5.3. to 20.3., a
      // rate from 1.4. starts too late, one ending 28.2. ended too early, and one from 10.3.
      // reaches the third case because it covers only some of the days.
      if (od.isValid() && posledni.isValid() && od > posledni)
        proc << QStringLiteral("platí až od ") + den(s.value(2)) + QStringLiteral(", ") + dny;
      else if (po.isValid() && prvni.isValid() && po < prvni)
        proc << QStringLiteral("platila jen do ") + den(po) + QStringLiteral(", ") + dny;
      else if (od.isValid() && prvni.isValid() && (od > prvni || po < posledni))
        proc << QStringLiteral("neplatí ke dni všech dokladů, ") + dny;
      if (!proc.isEmpty())
        r += QStringLiteral(" (") + proc.join(QStringLiteral("; ")) + QLatin1Char(')');
      d.sazby << r;
    }
  }
  return v;
}

// An empty text means that every selected document has a rate. An empty selection gets its own
// message, because its group list is empty as well.
QString TextChybejicichSazeb(const TChybejiciSazby &v) {
  if (v.dokladu == 0)
    return QStringLiteral("Vybraným podmínkám neodpovídá žádný nevyúčtovaný doklad. Zkontrolujte v kroku „Výběr dokladů "
                          "pro vyúčtování“ období, typy dokladů, druhy pojištění, charakter, pojišťovny a lékaře.");
  if (v.skupiny.isEmpty())
    return {};
  QStringList t;
  t << QStringLiteral("Pro tyto doklady neplatí žádná sazba pojišťovny (sazba musí platit k poslednímu dni dokladu):");
  constexpr int kNejvic = 6;
  for (qsizetype i = 0; i < v.skupiny.size() && i < kNejvic; ++i) {
    const TDokladyBezSazby &d = v.skupiny[i];
    // The first `arg` fills %1 to %3 in one pass and leaves %4 for the count.
    QString r = QStringLiteral("• pojišťovna %1, IČL/IČP %2, odbornost %3: dokladů %4, poslední den ")
                    .arg(d.kodPoj, d.icp.isEmpty() ? QStringLiteral("–") : d.icp, d.odb.isEmpty() ? QStringLiteral("–") : d.odb)
                    .arg(d.pocet);
    r += d.od == d.po ? den(d.od) : den(d.od) + QStringLiteral(" až ") + den(d.po);
    r += d.sazby.isEmpty() ? QStringLiteral("; pojišťovna nemá v číselníku žádnou sazbu.")
                           : QStringLiteral("; sazby pojišťovny: ") + d.sazby.join(QStringLiteral("; ")) + QLatin1Char('.');
    t << r;
  }
  // The number given is the total, not the remainder: with 8 groups, six are listed and this line
  // says 8.
  if (v.skupiny.size() > kNejvic)
    t << QStringLiteral("• a další (%1 skupin dokladů celkem).").arg(v.skupiny.size());
  t << QStringLiteral("Založte nebo upravte sazbu platnou k těmto dnům – pro IČL/IČP a odbornost dokladu, jen pro IČL/IČP, "
                      "jen pro odbornost, nebo bez obou – v číselníku pojišťoven, akcí „Nastavení zpracování, bodové a "
                      "kapitační hodnoty“.");
  return t.join(QLatin1Char('\n'));
}

} // namespace hx::billing
