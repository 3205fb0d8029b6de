// The load of a busy practice: workstations, each a thread with a connection of its own, search the register of
// 100 000 patients, open a patient with the desk's reads, save a daily note, an insurer document of two lines and a
// booking, in a loop for a bounded time; one workstation first, then fifty at once. Printed: p50/p95/p99 of each
// operation, the errors and the lock refusals against the attempts, the fifty's p95 beside the one's, and the rows
// counted after each run against what the workstations saved. An error of any step, a step never attempted or rows
// that do not match fail the run.
//
// HX_BENCH_ZATEZ_SEKUND sets the timed seconds of each run (120), HX_BENCH_ZATEZ_STANIC the workstations at once (50);
// each workstation first works a tenth of that (one to ten seconds) on the same connection untimed.
// Without pauses between its steps a workstation is a processor-bound job, and many of them measure the machine:
// HX_BENCH_ZATEZ_TEMPO_MS sets a workstation's pace as staff work, a pause of about that many milliseconds (half
// to one and a half times, at random) after each step, and adds the runs at that pace beside those without pauses.
// The short run: a few workstations for a second each, over 3 000 patients, at 20 ms beside the loop without pauses.
//
// The daily note is stored as its page stores it once its checks passed: the checks look the doctor and the
// diagnosis up in the codebooks through the signed-in data module's connection, which is one per process and is
// not to be used from a workstation's thread. Every other step is the program's own window-free function.
//
// The loop's saves write new rows: the only lock they meet is the number series' lock of the year, which waits; a
// refusal would be a row another workstation holds, and is counted apart from the errors.
#include "bench_databaze.h"
#include "bench_main.h"

#include "billing/documents/HX_U_DESK14.h"
#include "billing/documents/HX_U_HISDOKPOJ01.h"
#include "billing/documents/HX_U_ZASTUPCIDOKPOJ01.h"
#include "billing/documents/ulozeni_dokladu.h"
#include "core/data/HX_U_DM.h"
#include "desk/flow/objednavky.h"
#include "desk/pacient_desky.h"
#include "desk/records/dekursy.h"
#include "desk/records/nalezy.h"
#include "patients/register/kartoteka.h"
#include "testing/pgtest.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QThread>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

namespace {

const QString kPracoviste = QStringLiteral("PRAK");

enum Operace { Hledani, Otevreni, Dekurs, Doklad, Objednavka, PocetOperaci };
const char *const kNazvy[PocetOperaci] = {"register search", "open patient (desk reads)", "daily note save",
                                          "insurer document save", "appointment booking"};

int nastaveni(const char *promenna, int vychozi) {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue(promenna, &ok);
  return ok && n > 0 ? n : vychozi;
}
const int g_sekund = nastaveni("HX_BENCH_ZATEZ_SEKUND", hx::bench::rozsah(120, 1));
/// The untimed seconds each workstation works on its connection before the timed ones: a tenth of the run, one to
/// ten; none in the short run.
const int g_sekundZahrati = hx::bench::kratkyBeh() ? 0 : std::clamp(g_sekund / 10, 1, 10);
const int g_stanic = nastaveni("HX_BENCH_ZATEZ_STANIC", hx::bench::rozsah(50, 3));
/// The pause after a step, ms; 0 runs only the loop without pauses.
const int g_tempo = nastaveni("HX_BENCH_ZATEZ_TEMPO_MS", hx::bench::rozsah(0, 20));
const int g_pacientu = hx::bench::rozsah(100000, 3000);

QString uzivatel(int stanice) { return QStringLiteral("stanice%1").arg(stanice + 1, 2, 10, QLatin1Char('0')); }
// Each workstation is a doctor of the practice: his own provider number and his own appointment book.
QString icpStanice(int stanice) { return QString::number(20000000 + stanice + 1); }

/// A patient in care at the workplace, as the receptionist knows him: his id and surname.
struct Pacient {
  qint32 id = 0;
  QString prijmeni;
};
std::vector<Pacient> g_pacienti;

/// What one workstation keeps across the runs: its book with its hours, the day it books into, and what it saved.
struct Stanice {
  QUuid kniha;
  QDate den;
  qint64 dekursu = 0, dokladu = 0, radku = 0, objednavek = 0;
};
std::vector<Stanice> g_stanice;

/// One run's results of one workstation.
struct Vysledek {
  std::array<std::vector<double>, PocetOperaci> casy;
  std::array<qint64, PocetOperaci> pokusy{}, chyby{}, odmitnuti{};
  qint64 smycek = 0, precteno = 0, dekursu = 0, dokladu = 0, radku = 0, objednavek = 0;
  QStringList zpravy;
};

/// A run of all its workstations merged, and what the count of rows after it found.
struct Beh {
  int stanic = 0;
  int tempo = 0;
  QByteArray zatizeniPred, zatizeniPo;
  std::array<std::vector<double>, PocetOperaci> casy;
  std::array<qint64, PocetOperaci> pokusy{}, chyby{}, odmitnuti{};
  qint64 smycek = 0, dekursu = 0, dokladu = 0, radku = 0, objednavek = 0;
  QStringList zpravy;
  QStringList nesouhlasi;
  /// What the server's sessions of the workstations were doing, on average over the run.
  QList<QPair<QString, double>> sezeni;
};
std::vector<Beh> g_behy;

qint64 cislo(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty = {}) {
  QSqlRecord r;
  hx::data::prvniRadek(db, sql, hodnoty, r);
  return r.value(0).toLongLong();
}

/// The load average of the last 1, 5 and 15 minutes.
QByteArray zatizeni() {
  QFile f(QStringLiteral("/proc/loadavg"));
  if (!f.open(QIODevice::ReadOnly))
    return "?";
  const QList<QByteArray> casti = f.readLine().split(' ');
  return casti.size() >= 3 ? casti[0] + ' ' + casti[1] + ' ' + casti[2] : QByteArray("?");
}

QString g(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }

// The register: 100 000 patients under 600 surnames (30 stems, 20 endings), a woman's form for every second one,
// ten-digit birth numbers divisible by eleven over 82 years; every third one in care at the workplace, with a
// history there: insurance, five daily notes, two findings and four billed documents of two procedures. The
// workstations' users, and a book for each with the hours 07:00–19:00 every day.
void prepare() {
  hx::bench::otevriSpojeni(QStringLiteral("zatez"));
  const QSqlDatabase db = hx::bench::spojeni();
  hx::data::spust(db, R"(
    insert into Kartoteka (prijmeni, jmeno, rodCis, kodPoj, tObec, tTelefon, archiv)
    select s.prijmeni || case when s.n % 2 = 0 then 'ová' else '' end, s.jmeno, s.rc || lpad(((11 - (s.rc::bigint * 10) % 11) % 11 % 10)::text, 1, '0'),
           '111', 'Brno', '777' || lpad(s.n::text, 6, '0'), 0
    from (select n,
                 (array['Mach','Bláh','Šťast','Kaf','Jireš','Zedn','Tich','Odeh','Pavl','Rybá','Straka','Vondr','Sýkor',
                        'Holub','Bartoš','Kubí','Lukeš','Brož','Musil','Doležal','Hrub','Kadl','Matouš','Cihl','Kovář',
                        'Beneš','Král','Vávr','Šimek','Sláma'])[1 + n % 30]
                   || (array['', 'ek', 'ík', 'an', 'ec', 'ák', 'ička', 'oun', 'ek', 'íř', 'ota', 'ůrek', 'el', 'in',
                             'ař', 'ina', 'ánek', 'ouš', 'eš', 'ál'])[1 + (n / 30) % 20] as prijmeni,
                 (array['Jiří','Karel','Lukáš','Ondřej','Zdeněk','Alena','Věra','Tereza','Ivana','Zuzana'])[1 + n % 10] as jmeno,
                 to_char(date '1935-01-01' + n % 30000, 'YY') ||
                   lpad((extract(month from date '1935-01-01' + n % 30000)::int + case when n % 2 = 0 then 50 else 0 end)::text, 2, '0') ||
                   to_char(date '1935-01-01' + n % 30000, 'DD') || lpad((n / 30000 * 250 + n % 250)::text, 3, '0') as rc
          from generate_series(1, ?) n) s)",
                  {g_pacientu});
  hx::data::spust(db, "insert into KartotekaEvidence (pacId, pracoviste, pece, osLekar) select id, ?, 'A', 'MUDr. Lékař' "
                      "from Kartoteka where id % 3 = 1",
                  {kPracoviste});
  hx::data::spust(db, "insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, druhPojisteni) select pacId, "
                      "'2015-01-01', '9999-12-31', '8001011007', '111', '1' from KartotekaEvidence");
  hx::data::spust(db, "insert into Dekursy (pacId, pracoviste, icp, datDekurs, dia1, textDekursRTF, UserName) select e.pacId, "
                      "e.pracoviste, '12345678', timestamp '2021-02-01 09:00' + (e.pacId % 97 + 70 * s) * interval '1 day', "
                      "'J06', convert_to('{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Subj.: bolest v krku ' || s "
                      "|| '. den.\\par Obj.: hrdlo zarudlé, plíce čisté.\\par Th.: klid, tekutiny.\\par}', 'UTF8'), "
                      "'lekar' from KartotekaEvidence e, generate_series(1, 5) s");
  hx::data::spust(db, "insert into Nalezy (typNalez, pacId, pracoviste, icp, datVysetreni, diagnoza, vysetreni, osLekarICL, "
                      "osLekar, textNalezRTF, UserName) select ?, e.pacId, e.pracoviste, '12345678', timestamp "
                      "'2022-03-01 10:00' + (e.pacId % 89 + 200 * s) * interval '1 day', 'I10', 'Interní vyšetření', "
                      "'87654321', 'MUDr. Internista', convert_to('{\\rtf1\\ansi EKG: sinusový rytmus.\\par}', 'UTF8'), "
                      "'lekar' from KartotekaEvidence e, generate_series(1, 2) s",
                  {hx::desk::nalezy::kTypNalez});
  hx::data::spust(db, "insert into PojDoklady (id, pacId, pracoviste, rok, mesic, dokl, ldoklpo, typdok, icp, odb, kodpoj, "
                      "cispojist, minDat, maxDat, davka) select gen_random_uuid(), e.pacId, e.pracoviste, 2020 + s, 1 + e.pacId "
                      "% 12, e.pacId, e.pacId, '01', '12345678', '001', '111', '8001011007', make_date(2020 + s, 1 + e.pacId % 12, 3), "
                      "make_date(2020 + s, 1 + e.pacId % 12, 3), 1 from KartotekaEvidence e, generate_series(1, 4) s");
  hx::data::spust(db, "insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body) select gen_random_uuid(), d.rok, d.dokl, "
                      "d.minDat, k, 1, 150 from PojDoklady d, unnest(array['01021', '09543']) k");
  hx::data::spust(db, "insert into PojDiagnozy (id, rok, dokl, typ, dia) select gen_random_uuid(), rok, dokl, 'H', 'J06' "
                      "from PojDoklady");
  QSqlQuery q = hx::data::spust(db, "select k.id, k.prijmeni from Kartoteka k join KartotekaEvidence e on e.pacId = k.id "
                                    "order by k.id");
  while (q.next())
    g_pacienti.push_back({q.value(0).toInt(), q.value(1).toString()});
  g_stanice.resize(std::size_t(g_stanic));
  for (int s = 0; s < g_stanic; ++s) {
    hx::data::spust(db, "insert into Users (UserName, prijmeni, jmeno, podpis, kontrolaOpravneni) values (?, ?, 'Stanice', ?, 0)",
                    {uzivatel(s), QStringLiteral("Lékař %1").arg(s + 1), QStringLiteral("MUDr. Lékař %1").arg(s + 1)});
    Stanice &st = g_stanice[std::size_t(s)];
    st.kniha = QUuid::createUuid();
    st.den = QDate::currentDate().addDays(1);
    hx::data::spust(db, "insert into CisObjednaciKnihy (id, kod, nazev) values (?, ?, ?)",
                    {g(st.kniha), QStringLiteral("K%1").arg(s + 1), QStringLiteral("Ordinace %1").arg(s + 1)});
    for (int den = 1; den <= 7; ++den)
      hx::data::spust(db, "insert into CisObjednaciKnihyPracovniDoba (id, objednaciKnihaId, tyden, den, od, \"do\") values "
                          "(?, ?, 0, ?, '1899-12-30 07:00', '1899-12-30 19:00')",
                      {g(QUuid::createUuid()), g(st.kniha), den});
  }
  hx::bench::analyzuj();
}

/// Times one operation of the loop: a server error that is a row held elsewhere counts as a lock refusal, any
/// other as an error with its message kept. Not `mereno`: a step of the untimed start, its errors counted all
/// the same.
template <class F> void zmer(Vysledek &v, Operace o, bool mereno, const F &f) {
  if (mereno)
    ++v.pokusy[o];
  const auto zacatek = std::chrono::steady_clock::now();
  try {
    if (!f()) {
      ++v.chyby[o];
      return;
    }
  } catch (const EHX_Databaze &e) {
    if (e.jeZamceno()) {
      ++v.odmitnuti[o];
    } else {
      ++v.chyby[o];
      if (v.zpravy.size() < 5)
        v.zpravy << QStringLiteral("%1: %2").arg(QLatin1String(kNazvy[o]), e.zprava());
    }
    return;
  } catch (const std::exception &e) {
    ++v.chyby[o];
    if (v.zpravy.size() < 5)
      v.zpravy << QStringLiteral("%1: %2").arg(QLatin1String(kNazvy[o]), QString::fromUtf8(e.what()));
    return;
  }
  if (mereno)
    v.casy[o].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacatek).count());
}

/// The desk opening the patient and filling its record pages: his row and card, his bookings and notes mark, the
/// daily notes, the findings with the newest one's diagnoses and acts, the documents with the newest one in the
/// editor, the billed lines' history and the codes' representatives.
/// `radku` grows by the rows read.
bool otevriPacienta(const QSqlDatabase &db, qint32 pacId, const hx::doklady::TTabulkyEditoru &tabulky, qint64 &radku) {
  TRec_Kartoteka pacient;
  if (!hx::desk::NactiPacienta(db, pacId, pacient))
    return false;
  TRec_KartotekaEvidence karta;
  hx::desk::NactiKartu(db, pacId, kPracoviste, karta);
  radku += hx::desk::NactiObjednavkyPacienta(db, pacId, TDateTime::today()).size();
  radku += hx::desk::ExistujePoznamka(db, pacId, kPracoviste);
  const QString podminkaDekursu = hx::desk::dekursy::PodminkaPacienta();
  radku += hx::desk::dekursy::NactiDekursy(db, podminkaDekursu, hx::desk::dekursy::HodnotyPacienta(pacId, kPracoviste, podminkaDekursu)).size();
  const QList<hx::desk::nalezy::TRadekNalezu> nalezy =
      hx::desk::nalezy::NactiNalezy(db, hx::desk::nalezy::PodminkaPacienta(), {pacId, kPracoviste});
  radku += nalezy.size();
  if (!nalezy.isEmpty()) {
    hx::desk::nalezy::TNalez n;
    n.rec = nalezy.last().rec;
    hx::desk::nalezy::NactiPodrizene(db, n);
  }
  const QList<TRec_PojDoklady> doklady = hx::doklady::NactiDokladyPacienta(
      db, pacId, {QStringLiteral("((Doklady.neplatny = 0) or (Doklady.neplatny is null)) and (Doklady.pracoviste = '%1')")
                      .arg(kPracoviste)});
  radku += doklady.size();
  if (!doklady.isEmpty()) {
    hx::doklady::TDokladEditoru d;
    if (!hx::doklady::NactiDoklad(db, doklady.last().rok, doklady.last().dokl, tabulky, d))
      return false;
    radku += d.vykony ? d.vykony->pocet() : 0;
  }
  radku += hx::doklady::NactiHistoriiDokladu(db, pacId, false).size();
  radku += hx::doklady::NactiZastupceKodu(db, pacId).size();
  return true;
}

/// The first free quarter of an hour in the workstation's book from its day on, booked for the patient as the
/// booking dialog stores a new one.
bool objednej(const QSqlDatabase &db, Stanice &st, const hx::objednavky::TTabPracovniDoba &doba, qint32 pacId,
              const QString &user, Vysledek &v) {
  using namespace hx::objednavky;
  for (int dni = 0; dni < 3; ++dni, st.den = st.den.addDays(1)) {
    const TTabObjednavky den = SestavDen(db, st.kniha, st.den, doba);
    for (const TRadekObjednavky &r : den) {
      if (!r.jeVolnyCas() || r.konec - r.zacatekMinuta() < 15)
        continue;
      TRec_Objednavky o{};
      o.knihaId = st.kniha;
      o.pacId = pacId;
      o.zacatekOsetreni = TDateTime::fromDateTime(r.zacatek);
      o.dobaOsetreni = 15;
      o.textOsetreni = QStringLiteral("kontrola");
      o.datCasObjednani = TDateTime::today();
      o.UserName = user;
      if (!KontrolaObjednavky(o, true, QDate::currentDate()).ok())
        return false;
      hx::data::Transakce t(db);
      const TRec_Objednavky ulozena = UlozObjednavku(db, o, QUuid(), user);
      t.commit();
      ++v.objednavek;
      return !ulozena.id.isNull();
    }
  }
  return false;
}

/// One workstation's loop until the end of the run, `tempo` ms (about) between its steps, its loops timed from
/// `odMereni` on.
void pracuj(QSqlDatabase &db, int s, std::chrono::steady_clock::time_point odMereni,
            std::chrono::steady_clock::time_point konec, int tempo, Vysledek &v) {
  Stanice &st = g_stanice[std::size_t(s)];
  const QString user = uzivatel(s), icp = icpStanice(s);
  std::mt19937 nahoda(quint32(1000 + s + 7919 * int(g_behy.size())));
  std::uniform_int_distribution<std::size_t> kdo(0, g_pacienti.size() - 1);
  // Staff do not work in step: each pause half to one and a half times the pace, never past the run's end.
  std::uniform_real_distribution<double> rozptyl(0.5, 1.5);
  const auto pauza = [&] {
    if (tempo <= 0)
      return;
    const auto do_ = std::min(konec, std::chrono::steady_clock::now() +
                                         std::chrono::microseconds(qint64(1000.0 * tempo * rozptyl(nahoda))));
    std::this_thread::sleep_until(do_);
  };
  hx::doklady::TTabulkyEditoru tabulky(nullptr);
  hx::objednavky::TTabPracovniDoba doba;
  try {
    doba = hx::objednavky::NactiPracovniDobu(db, st.kniha);
  } catch (const EHX_Databaze &e) {
    v.zpravy << e.zprava();
  }
  TRec_CisRada rada;
  rada.hranice_od = 1;
  rada.hranice_do = 99999999;
  while (std::chrono::steady_clock::now() < konec) {
    const bool mereno = std::chrono::steady_clock::now() >= odMereni;
    if (mereno)
      ++v.smycek;
    const Pacient &p = g_pacienti[kdo(nahoda)];
    zmer(v, Hledani, mereno, [&] {
      hx::registr::VyberKartoteky vyber;
      vyber.typFiltr = hx::registr::TypFiltrPriJm;
      vyber.text = p.prijmeni.left(4);
      vyber.pracoviste = kPracoviste;
      return !hx::registr::NactiKartoteku(db, vyber).isEmpty();
    });
    pauza();
    zmer(v, Otevreni, mereno, [&] { return otevriPacienta(db, p.id, tabulky, v.precteno); });
    pauza();
    zmer(v, Dekurs, mereno, [&] {
      TRec_Dekursy rec{};
      rec.icp = icp;
      rec.datDekurs = TDateTime::now();
      rec.dia1 = QStringLiteral("J06");
      rec.textDekursRTF = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Subj.: kontrola, %1 #%2.\\par "
                                         "Obj.: bez nálezu.\\par Závěr: zhojeno.\\par}")
                              .arg(user)
                              .arg(st.dekursu + v.dekursu + 1);
      hx::data::ZamekRadku zamek(db);
      zamek.zahaj();
      hx::desk::dekursy::ZapisDekurs(db, rec, p.id, kPracoviste, user, QString());
      zamek.potvrd();
      ++v.dekursu;
      return rec.id != 0;
    });
    pauza();
    zmer(v, Doklad, mereno, [&] {
      hx::doklady::TDokladEditoru d;
      TRec_PojDoklady &h = d.hlavicka;
      h.typdok = QStringLiteral("01");
      h.pacId = p.id;
      h.pracoviste = kPracoviste;
      h.rok = qint16(QDate::currentDate().year());
      h.icp = icp;
      h.odb = QStringLiteral("001");
      h.kodpoj = QStringLiteral("111");
      h.cispojist = QStringLiteral("8001011007");
      h.charDok = QStringLiteral("1");
      h.dia = QStringLiteral("J06");
      tabulky.priradTypu(d, h.typdok);
      d.vykony->vyprazdni();
      for (const char *kod : {"01021", "09543"}) {
        QSqlRecord r = d.vykony->prazdnyRadek();
        r.setValue("new", true);
        r.setValue("id", QUuid::createUuid());
        r.setValue("datVyk", QDateTime(QDate::currentDate(), QTime()));
        r.setValue("kod", QString::fromLatin1(kod));
        r.setValue("pocet", 1);
        r.setValue("body", 150.0);
        d.vykony->pridej(r);
      }
      const hx::doklady::VysledekUlozeni u = hx::doklady::UlozDoklad(db, d, {true}, rada);
      if (!u.ok()) {
        if (v.zpravy.size() < 5)
          v.zpravy << QStringLiteral("%1: %2").arg(QLatin1String(kNazvy[Doklad]),
                                                   u.chyba == hx::doklady::ChybaUlozeni::CiselnaRada
                                                       ? hx::doklady::textCiselneRady()
                                                       : u.zprava);
        return false;
      }
      ++v.dokladu;
      v.radku += 2;
      return true;
    });
    pauza();
    zmer(v, Objednavka, mereno, [&] { return objednej(db, st, doba, p.id, user, v); });
    pauza();
  }
  for (hx::doklady::TPametovaTabulka *t : tabulky.vsechny())
    delete t;
}

/// Samples what the workstations' sessions are doing on the server ten times a second until it is stopped: running
/// or waiting (and on what), or idle inside a transaction while the workstation works.
class Vzorkovani {
public:
  Vzorkovani() {
    m_vlakno = QThread::create([this] {
      const QString nazev = QStringLiteral("zatez_vzorky");
      {
        QSqlDatabase db = hx::bench::databaze().open(nazev);
        while (!m_konec.load()) {
          QSqlQuery q = hx::data::spust(
              db, "select case when state = 'active' then coalesce(wait_event_type || ': ' || wait_event, 'running') else "
                  "state end, count(*) from pg_stat_activity where datname = current_database() and pid <> "
                  "pg_backend_pid() and backend_type = 'client backend' and state <> 'idle' group by 1");
          while (q.next())
            m_pocty[q.value(0).toString()] += q.value(1).toLongLong();
          ++m_vzorku;
          QThread::msleep(100);
        }
        db.close();
      }
      QSqlDatabase::removeDatabase(nazev);
    });
    m_vlakno->start();
  }
  ~Vzorkovani() { zastav(); }
  /// Stops the sampling; the average sessions in each state, the most first.
  QList<QPair<QString, double>> zastav() {
    if (m_vlakno) {
      m_konec = true;
      m_vlakno->wait();
      delete m_vlakno;
      m_vlakno = nullptr;
    }
    QList<QPair<QString, double>> v;
    for (auto i = m_pocty.cbegin(); i != m_pocty.cend(); ++i)
      v << qMakePair(i.key(), m_vzorku ? double(i.value()) / double(m_vzorku) : 0.0);
    std::sort(v.begin(), v.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    return v;
  }

private:
  QThread *m_vlakno = nullptr;
  std::atomic<bool> m_konec{false};
  QMap<QString, qint64> m_pocty;
  qint64 m_vzorku = 0;
};

double percentil(const std::vector<double> &serazene, double q) {
  if (serazene.empty())
    return 0;
  const std::size_t i = std::size_t(std::ceil(q * double(serazene.size())));
  return serazene[std::min(serazene.size() - 1, i == 0 ? 0 : i - 1)];
}

/// The rows after a run against what the workstations say they saved, every workstation on its own, and nothing
/// twice: no document number twice in a year, no document without its two lines, no note text twice, no two
/// valid bookings of one book overlapping.
QStringList spoctiRadky() {
  const QSqlDatabase db = hx::bench::spojeni();
  QStringList nesouhlasi;
  const auto porovnej = [&nesouhlasi](const QString &co, qint64 ulozeno, qint64 nalezeno) {
    if (ulozeno != nalezeno)
      nesouhlasi << QStringLiteral("%1: saved %2, found %3").arg(co).arg(ulozeno).arg(nalezeno);
  };
  for (int s = 0; s < g_stanic; ++s) {
    const Stanice &st = g_stanice[std::size_t(s)];
    const QString kdo = uzivatel(s);
    porovnej(kdo + QStringLiteral(" notes"), st.dekursu, cislo(db, "select count(*) from Dekursy where UserName = ?", {kdo}));
    porovnej(kdo + QStringLiteral(" documents"), st.dokladu,
             cislo(db, "select count(*) from PojDoklady where icp = ?", {icpStanice(s)}));
    porovnej(kdo + QStringLiteral(" lines"), st.radku,
             cislo(db, "select count(*) from PojVykony v join PojDoklady d on d.rok = v.rok and d.dokl = v.dokl where d.icp = ?",
                   {icpStanice(s)}));
    porovnej(kdo + QStringLiteral(" bookings"), st.objednavek,
             cislo(db, "select count(*) from Objednavky where knihaId = ? and coalesce(neplatna, 0) = 0", {g(st.kniha)}));
  }
  porovnej(QStringLiteral("document numbers used twice"), 0,
           cislo(db, "select count(*) from (select 1 from PojDoklady group by rok, dokl having count(*) > 1) x"));
  porovnej(QStringLiteral("documents without two lines"), 0,
           cislo(db, "select count(*) from PojDoklady d where d.icp like '2%' and (select count(*) from PojVykony v where "
                     "v.rok = d.rok and v.dokl = d.dokl) <> 2"));
  porovnej(QStringLiteral("notes saved twice"), 0,
           cislo(db, "select count(*) - count(distinct textDekursRTF) from Dekursy where UserName like 'stanice%'"));
  porovnej(QStringLiteral("overlapping bookings"), 0,
           cislo(db, "select count(*) from Objednavky a join Objednavky b on b.knihaId = a.knihaId and b.id <> a.id and "
                     "b.zacatekOsetreni >= a.zacatekOsetreni and b.zacatekOsetreni < a.zacatekOsetreni + a.dobaOsetreni * "
                     "interval '1 minute' where coalesce(a.neplatna, 0) = 0 and coalesce(b.neplatna, 0) = 0"));
  return nesouhlasi;
}

void BM_BusyPractice(benchmark::State &state) {
  const int stanic = int(state.range(0));
  const int tempo = int(state.range(1));
  Beh beh;
  beh.stanic = stanic;
  beh.tempo = tempo;
  beh.zatizeniPred = zatizeni();
  for (auto _ : state) {
    std::vector<Vysledek> vysledky(static_cast<std::size_t>(stanic));
    // The timed seconds follow the untimed ones on the same connections: the server has planned their
    // statements and the program's caches are full as at a practice at work.
    const auto odMereni = std::chrono::steady_clock::now() + std::chrono::seconds(g_sekundZahrati);
    const auto konec = odMereni + std::chrono::seconds(g_sekund);
    Vzorkovani vzorky;
    hx::testing::naStanicich(hx::bench::databaze(), stanic, [&](QSqlDatabase &db, int s) {
      pracuj(db, s, odMereni, konec, tempo, vysledky[std::size_t(s)]);
    });
    beh.sezeni = vzorky.zastav();
    for (int s = 0; s < stanic; ++s) {
      const Vysledek &v = vysledky[std::size_t(s)];
      Stanice &st = g_stanice[std::size_t(s)];
      st.dekursu += v.dekursu;
      st.dokladu += v.dokladu;
      st.radku += v.radku;
      st.objednavek += v.objednavek;
      beh.smycek += v.smycek;
      beh.dekursu += v.dekursu;
      beh.dokladu += v.dokladu;
      beh.radku += v.radku;
      beh.objednavek += v.objednavek;
      for (int o = 0; o < PocetOperaci; ++o) {
        beh.casy[o].insert(beh.casy[o].end(), v.casy[o].begin(), v.casy[o].end());
        beh.pokusy[o] += v.pokusy[o];
        beh.chyby[o] += v.chyby[o];
        beh.odmitnuti[o] += v.odmitnuti[o];
      }
      beh.zpravy << v.zpravy;
    }
  }
  beh.zatizeniPo = zatizeni();
  for (auto &c : beh.casy)
    std::sort(c.begin(), c.end());
  beh.nesouhlasi = spoctiRadky();
  qint64 chyb = 0, odmitnuti = 0;
  for (int o = 0; o < PocetOperaci; ++o) {
    chyb += beh.chyby[o];
    odmitnuti += beh.odmitnuti[o];
  }
  state.counters["loops"] = double(beh.smycek);
  state.counters["errors"] = double(chyb);
  state.counters["lock_refusals"] = double(odmitnuti);
  state.counters["rows_wrong"] = double(beh.nesouhlasi.size());
  static const char *const kKratce[PocetOperaci] = {"search", "open", "note", "document", "booking"};
  for (int o = 0; o < PocetOperaci; ++o)
    state.counters[std::string(kKratce[o]) + "_p95_ms"] = percentil(beh.casy[o], 0.95);
  // A run whose saves failed measured nothing: it fails (the summary still shows why).
  QStringList vady;
  for (int o = 0; o < PocetOperaci; ++o) {
    if (beh.pokusy[o] == 0)
      vady << QStringLiteral("%1 never attempted").arg(QLatin1String(kNazvy[o]));
    else if (beh.chyby[o] > 0)
      vady << QStringLiteral("%1: %2 errors of %3 attempts").arg(QLatin1String(kNazvy[o])).arg(beh.chyby[o]).arg(beh.pokusy[o]);
  }
  if (!beh.nesouhlasi.isEmpty())
    vady << QStringLiteral("rows counted after the run do not match what was saved");
  g_behy.push_back(std::move(beh));
  if (!vady.isEmpty())
    state.SkipWithError(vady.join(QStringLiteral("; ")).toStdString().c_str());
}

void vypis() {
  std::printf("\nBusy practice: %d s a run after %d s untimed, %zu patients in care of %d, %d cores\n", g_sekund,
              g_sekundZahrati, g_pacienti.size(), g_pacientu, QThread::idealThreadCount());
  for (const Beh &b : g_behy) {
    std::printf("\n%d workstation(s), %s, load average before %s, after %s\n", b.stanic,
                b.tempo > 0 ? qPrintable(QStringLiteral("a pause of about %1 ms after each step").arg(b.tempo))
                            : "no pause between steps",
                b.zatizeniPred.constData(), b.zatizeniPo.constData());
    std::printf("  %lld loops timed; saved, the untimed seconds' too, %lld notes, %lld documents (%lld lines), %lld "
                "bookings\n",
                qlonglong(b.smycek), qlonglong(b.dekursu), qlonglong(b.dokladu), qlonglong(b.radku),
                qlonglong(b.objednavek));
    std::printf("  %-28s %8s %8s %7s %9s %9s %9s %7s %8s\n", "operation", "attempts", "count", "per s", "p50 ms",
                "p95 ms", "p99 ms", "errors", "refused");
    for (int o = 0; o < PocetOperaci; ++o)
      std::printf("  %-28s %8lld %8zu %7.1f %9.2f %9.2f %9.2f %7lld %8lld\n", kNazvy[o], qlonglong(b.pokusy[o]),
                  b.casy[o].size(), double(b.casy[o].size()) / g_sekund, percentil(b.casy[o], 0.5),
                  percentil(b.casy[o], 0.95), percentil(b.casy[o], 0.99), qlonglong(b.chyby[o]),
                  qlonglong(b.odmitnuti[o]));
    for (const QString &z : b.zpravy)
      std::printf("  error: %s\n", qPrintable(z));
    std::printf("  server sessions on average:");
    for (const auto &[stav, kolik] : b.sezeni)
      std::printf(" %s %.1f;", qPrintable(stav), kolik);
    std::printf("\n  rows counted after the run: %s\n", b.nesouhlasi.isEmpty() ? "all saved, none twice" : "MISMATCH");
    for (const QString &n : b.nesouhlasi)
      std::printf("    %s\n", qPrintable(n));
  }
  // Each run of many beside the one workstation's at the same pace.
  for (const Beh &vse : g_behy) {
    const auto jedna = std::find_if(g_behy.begin(), g_behy.end(),
                                    [&vse](const Beh &b) { return b.stanic == 1 && b.tempo == vse.tempo; });
    if (vse.stanic == 1 || jedna == g_behy.end())
      continue;
    std::printf("\np95 of %d workstations beside one, %s (goal <= 2x):\n", vse.stanic,
                vse.tempo > 0 ? qPrintable(QStringLiteral("at a pace of %1 ms").arg(vse.tempo)) : "without pauses");
    for (int o = 0; o < PocetOperaci; ++o) {
      const double a = percentil(jedna->casy[o], 0.95), b = percentil(vse.casy[o], 0.95);
      std::printf("  %-28s %9.2f / %9.2f ms = %5.2fx %s\n", kNazvy[o], b, a, a > 0 ? b / a : 0.0,
                  a > 0 && b / a <= 2 ? "ok" : "OVER");
    }
  }
}

} // namespace

int main(int argc, char **argv) {
  return hx::bench::spustNadDatabazi<QApplication>(
      argc, argv,
      [] {
        prepare();
        // The single workstation first, then all of them: the one's figures are what the many are held to; without
        // pauses, then at the pace.
        std::vector<int> tempa{0};
        if (g_tempo > 0)
          tempa.push_back(g_tempo);
        for (const int tempo : tempa)
          for (const int n : {1, g_stanic})
            benchmark::RegisterBenchmark("BM_BusyPractice", BM_BusyPractice)
                ->Args({n, tempo})
                ->Iterations(1)
                ->UseRealTime()
                ->Unit(benchmark::kSecond);
      },
      &vypis);
}
