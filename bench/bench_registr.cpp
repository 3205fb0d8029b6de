// The patient register over 100 000 fictional patients: the type-ahead by surname and by birth number against
// the bare indexed query, first over 10 000 of them so that the ratio is seen not to grow with the register, and
// opening the detail of a patient with ten insurance and ten registration rows.
#include "bench_databaze.h"
#include "bench_main.h"
#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"
#include "patients/register/HX_U_REG03.h"
#include "patients/register/kartoteka.h"

#include <QtGui/QAction>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

qint32 g_pacient = 0;
// The register's two sizes; the short run's one register of the smaller size, which holds birth numbers of "7501".
const int kMaly = 10000, kVelky = hx::bench::rozsah(100000, kMaly);

// Patients up to `n`: a thousand surnames made of forty stems and twenty-five endings (one stem in forty, as with
// Novák and his kin among Czech names), sixteen first names, birth dates spread over 80 years, valid ten-digit birth
// numbers (the check digit by the remainder of eleven), every third one with a card at the workplace. The k-th
// patient is made from a number that steps through all 100 000 by a prime, so that the first 10 000 are spread over
// every name and year as the whole register is, and 100 000 are the same register however they were topped up.
void zajistiPacienty(int n) {
  const QSqlDatabase db = HX_F_DM->ADO_Spojeni();
  QSqlRecord r;
  hx::data::prvniRadek(db, "select count(*) from Kartoteka", {}, r);
  const int jich = r.value(0).toInt();
  if (jich >= n)
    return;
  hx::data::spust(db, R"(
    insert into Kartoteka (prijmeni, jmeno, rodCis, kodPoj, tUlice, tObec, tPSC, tTelefon, archiv)
    select p.prijmeni, p.jmeno, p.devet || ((p.devet::bigint % 11) % 10)::text, '111', 'Ulice ' || p.n, 'Praha', '11000',
           '603' || lpad(p.n::text, 6, '0'), 0
    from (
      select n,
             (array['Nov','Dvoř','Svob','Čern','Proch','Kuč','Ves','Hor','Něm','Pok','Mar','Posp','Háj','Jel','Král',
                    'Růž','Ben','Fial','Sedl','Dol','Zem','Kol','Navr','Čerm','Van','Urb','Blaž','Kříž','Kov','Krat',
                    'Bart','Vlč','Pol','Mus','Kop','Šim','Kon','Mal','Hol','Vít'])[1 + n % 40]
               || (array['ák','ek','ík','ec','an','ar','áček','ota','ina','ovský','íček','out','en','il','ánek',
                         'eš','ař','ínek','oun','ák','ura','ička','ouš','ál','ér'])[1 + (n / 40) % 25]
               || case when n % 2 = 1 then 'ová' else '' end as prijmeni,
             (array['Jan','Petr','Josef','Pavel','Martin','Tomáš','Jaroslav','Miroslav','Eva','Jana','Marie',
                    'Hana','Anna','Lenka','Kateřina','Lucie'])[1 + (n / 1000) % 16] as jmeno,
             to_char(date '1940-01-01' + (n % 29000), 'YY') ||
               lpad((extract(month from date '1940-01-01' + (n % 29000))::int + case when n % 2 = 1 then 50 else 0 end)::text, 2, '0') ||
               to_char(date '1940-01-01' + (n % 29000), 'DD') || lpad((n / 29000)::text, 3, '0') as devet
      from (select ((k::bigint * 7919) % 100000 + 1)::int as n from generate_series(?::int, ?::int) k) c) p)",
                  {jich + 1, n});
  hx::data::spust(db, "insert into KartotekaEvidence (pacId, pracoviste, pece, osLekar) select k.id, 'PRAK', 'A', "
                      "'MUDr. Lékař' from Kartoteka k where k.id % 3 = 0 and not exists (select 1 from KartotekaEvidence e "
                      "where e.pacId = k.id and e.pracoviste = 'PRAK')");
  hx::bench::analyzuj();
}

void prepare() {
  const QSqlDatabase db = hx::bench::pripravSezeni().ADO_Spojeni();
  zajistiPacienty(kMaly);
  QSqlRecord r;
  hx::data::prvniRadek(db, "select id from Kartoteka order by id limit 1", {}, r);
  g_pacient = r.value(0).toInt();
  for (int i = 0; i < 10; ++i) {
    const QString od = QStringLiteral("%1-01-01").arg(2000 + 2 * i), po = QStringLiteral("%1-12-31").arg(2001 + 2 * i);
    hx::data::spust(db, "insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, druhPojisteni) "
                        "values (?, ?, ?, '8001011007', '111', '1')",
                    {g_pacient, od, i == 9 ? QStringLiteral("9999-12-31") : po});
    hx::data::spust(db, "insert into KartotekaRegistrace (pacId, kodReg, datz, datu, cisPojist, kodPoj, kodICL, stavReg) "
                        "values (?, '001', ?, ?, '8001011007', '111', '12345678', '2')",
                    {g_pacient, od, i == 9 ? QStringLiteral("9999-12-31") : po});
  }
  hx::bench::analyzuj();
}

hx::registr::VyberKartoteky hledani(hx::registr::TTypFiltr typ, const QString &text) {
  hx::registr::VyberKartoteky v;
  v.typFiltr = typ;
  v.text = text;
  v.pracoviste = QStringLiteral("PRAK");
  return v;
}

void typeAhead(benchmark::State &state, hx::registr::TTypFiltr typ, const QString &text) {
  zajistiPacienty(kVelky);
  const hx::registr::VyberKartoteky v = hledani(typ, text);
  qint64 radky = 0;
  const auto nacti = [&] { return hx::registr::NactiKartoteku(HX_F_DM->ADO_Spojeni(), v).size(); };
  hx::bench::zahrej(nacti);
  for (auto _ : state)
    radky += nacti();
  hx::bench::over(radky > 0, "the register listed no patient");
  state.counters["rows"] = double(radky) / double(state.iterations());
}

void bare(benchmark::State &state, const char *sql, const QString &hodnota) {
  zajistiPacienty(kVelky);
  const auto nacti = [&] {
    QSqlQuery q = hx::data::spust(HX_F_DM->ADO_Spojeni(), QString::fromLatin1(sql), {hodnota});
    qint64 n = 0;
    while (q.next())
      ++n;
    return n;
  };
  hx::bench::zahrej(nacti);
  qint64 radky = 0;
  for (auto _ : state)
    radky += nacti();
  hx::bench::over(radky > 0, "the statement listed no patient");
  state.counters["rows"] = double(radky) / double(state.iterations());
}

// The register's statement as the list loads it (the card joined, the columns of the grid, the order and the
// limit of 1000 rows) for a typed surname beginning and a typed birth-number beginning.
void BM_RegisterTypeAheadSurname(benchmark::State &state) { typeAhead(state, hx::registr::TypFiltrPriJm, "Nov"); }
void BM_RegisterTypeAheadBirthNumber(benchmark::State &state) { typeAhead(state, hx::registr::TypFiltrRC, "7501"); }
// The same rows in the same order, straight from the table by its index: the least any list of them costs.
void BM_BareIndexedSurname(benchmark::State &state) {
  bare(state, "select id, prijmeni, jmeno from Kartoteka as Kar where Kar.hledani like ? "
              "order by Kar.prijmeni, Kar.jmeno, Kar.rodCis, Kar.id limit 1000",
       "%nov%");
}
void BM_BareIndexedBirthNumber(benchmark::State &state) {
  bare(state, "select id, prijmeni, jmeno from Kartoteka as Kar where Kar.rodCis like ? "
              "order by Kar.prijmeni, Kar.jmeno, Kar.rodCis, Kar.id limit 1000",
       "7501%");
}
// The index alone, unordered: the first thousand ids it gives.
void BM_IndexOnlySurname(benchmark::State &state) {
  bare(state, "select id from Kartoteka where hledani like ? limit 1000", "%nov%");
}
// The register's load into its rows beside its own statement run bare with the same values, every column of every
// row read: the same columns, the same card lookup, the same order and limit, kept prepared as the program keeps it
// (the surname's fragment of three letters; a birth number's beginning is planned for its text). Alternating
// rounds, the median round's ratio. The argument is the patients in the register.
void typeAheadPomer(benchmark::State &state, hx::registr::TTypFiltr typ, const QString &text) {
  const bool pripravit = typ == hx::registr::TypFiltrPriJm;
  zajistiPacienty(int(state.range(0)));
  const hx::registr::VyberKartoteky v = hledani(typ, text);
  QVariantList hodnoty;
  const QString sql = hx::registr::SestavDotazKartoteky(v, hodnoty);
  qint64 radky = 0, hodnot = 0;
  for (auto _ : state)
    hx::bench::zapisStridani(state, hx::bench::stridej(
                                        15, [&] { radky = hx::registr::NactiKartoteku(HX_F_DM->ADO_Spojeni(), v).size(); },
                                        [&] {
                                          QSqlQuery q = hx::data::spustPrikaz(HX_F_DM->ADO_Spojeni(), sql, hodnoty, pripravit);
                                          const int n = q.record().count();
                                          while (q.next())
                                            for (int i = 0; i < n; ++i)
                                              hodnot += q.value(i).isValid();
                                        }));
  benchmark::DoNotOptimize(hodnot);
  hx::bench::over(radky > 0 && hodnot > 0, "the register listed no patient");
  state.counters["rows"] = double(radky);
}
void BM_RegisterTypeAheadSurnameRatio(benchmark::State &state) { typeAheadPomer(state, hx::registr::TypFiltrPriJm, "Nov"); }
void BM_RegisterTypeAheadBirthNumberRatio(benchmark::State &state) { typeAheadPomer(state, hx::registr::TypFiltrRC, "7501"); }
// The smaller register first: it is only ever topped up.
BENCHMARK(BM_RegisterTypeAheadSurnameRatio)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(kMaly);
BENCHMARK(BM_RegisterTypeAheadBirthNumberRatio)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(kMaly);
BENCHMARK(BM_RegisterTypeAheadSurnameRatio)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(kVelky);
BENCHMARK(BM_RegisterTypeAheadBirthNumberRatio)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(kVelky);

BENCHMARK(BM_RegisterTypeAheadSurname)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareIndexedSurname)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexOnlySurname)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterTypeAheadBirthNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareIndexedBirthNumber)->Unit(benchmark::kMillisecond);

// The detail from its creation to its loaded form (two windows' worth of connection, codebooks, the patient, his
// card, insurance and registration), closed again.
void BM_OpenDetailTenHistoryRows(benchmark::State &state) {
  zajistiPacienty(kVelky);
  const auto kolo = [&] {
    Vytvor_HX_F_REG03();
    THX_F_REG03 *o = HX_F_REG03;
    QObject::connect(o, &THX_F_REG03::Nacteno, o, [o] { o->Act_Zavrit->trigger(); });
    TRec_Kartoteka rec;
    rec.id = g_pacient;
    o->DetailPacienta(rec);
    if (rec.id != g_pacient)
      state.SkipWithError("detail not loaded");
    Uvolni_HX_F_REG03();
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
}
BENCHMARK(BM_OpenDetailTenHistoryRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustNadDatabazi<QApplication>(argc, argv, &prepare); }
