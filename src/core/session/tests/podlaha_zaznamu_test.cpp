// The records the program never lets anyone change once signed, sent, submitted, registered or billed, through a
// plain client of an ordinary practice user: each rewrite is refused, each of the program's own operations on them
// (as its functions send them) goes through.
#include "core/session/tests/klient_uzivatele.h"
#include "core/session/tests/sezeni_fixture.h"

#include "core/data/cisla_dokladu.h"
#include "core/data/prikazy.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace {

using hx::testing::KlientUzivatele;

QString roleZaznamu(const char *nazev) { return hx::testing::jmenoRole("hxz", nazev); }

class PodlahaZaznamu : public hx::testing::SezeniSuite {
protected:
  static void TearDownTestSuite() {
    zrusRole("hxz", {"ja", "kolega", "docasny"});
    SezeniSuite::TearDownTestSuite();
  }
  void SetUp() override {
    SezeniSuite::SetUp();
    for (const QString &r : {ja, kolega, docasny}) {
      hx::testing::adminExec(QStringLiteral("create role \"%1\" login password 'Zaznamy.1' in role hx_user").arg(r));
      sql("insert into Users (UserName, prijmeni) values (?, 'Zkušební')", {r});
    }
    // The one who may also make temporary objects, so that what they could stand in for is tried.
    hx::testing::adminExec(QStringLiteral("grant temporary on database %1 to \"%2\"").arg(database().name(), docasny));
    vlozZaznamy();
  }
  void TearDown() override {
    smazZaznamy();
    sql("delete from Users where UserName in (?, ?, ?)", {ja, kolega, docasny});
    hx::testing::adminExec(QStringLiteral("revoke temporary on database %1 from \"%2\"").arg(database().name(), docasny));
    zrusRole("hxz", {"ja", "kolega", "docasny"});
    SezeniSuite::TearDown();
  }
  /// The rows the floor keeps, each as the program leaves it once signed, sent, submitted, registered or billed,
  /// beside rows it still lets be changed.
  void vlozZaznamy() {
    // A signed and an unsigned note, a signed finding and anamnesis.
    sql("insert into Dekursy (id, pacId, textDekurs, sign) values (9001, 1, 'podepsaný', '\\x5349'), "
        "(9002, 1, 'rozepsaný', null)");
    sql("insert into Nalezy (id, pacId, textNalez, sign) values (9001, 1, 'nález', '\\x5349')");
    sql("insert into Anamnezy (id, pacId, textAnamneza, sign) values (9001, 1, 'anamnéza', '\\x5349')");
    // A prescription sent to the store, its drug line not yet given the store's id.
    sql("insert into Recepty (id, pacId, erpIdDokladu) values ('00000000-0000-0000-0000-0000000000e1', 1, 'ERP-1')");
    sql("insert into ReceptyLeky (id, recId, poradi) values (gen_random_uuid(), '00000000-0000-0000-0000-0000000000e1', 1)");
    // A submitted sick leave with a submitted and a new event.
    sql("insert into Neschopenky (id, pacId, cisloRozhodnuti, dpnIcpe, jednotneEvidencniCislo, stavElPodani) values "
        "('00000000-0000-0000-0000-0000000000a1', 1, 'R1', '12345678', gen_random_uuid(), 1)");
    sql("insert into NeschopenkyUdalosti (id, neschopenkaId, typUdalosti, stavElPodani) values "
        "('00000000-0000-0000-0000-0000000000b1', '00000000-0000-0000-0000-0000000000a1', 'PTDPN', 1), "
        "('00000000-0000-0000-0000-0000000000b2', '00000000-0000-0000-0000-0000000000a1', 'PTDPN', null)");
    // A receipt registered with the sales registration and one still to be registered.
    sql("insert into UctyDoklady (id, ucetId, eetFik) values ('00000000-0000-0000-0000-0000000000c1', gen_random_uuid(), "
        "'FIK-1'), ('00000000-0000-0000-0000-0000000000c2', gen_random_uuid(), null)");
    // An invoiced batch with its document, and a batch not invoiced with its document.
    sql("insert into Faktury (id, rok, cisFak) values ('00000000-0000-0000-0000-0000000000f1', 2026, 1)");
    sql("insert into FakturyPolozky (id, fakId, rok, davka) values (gen_random_uuid(), "
        "'00000000-0000-0000-0000-0000000000f1', 2026, 1)");
    sql("insert into PojDavky (rok, davka, body, fakRok, fakCisFak) values (2026, 1, 100, 2026, 1), (2026, 2, 50, null, null)");
    sql("insert into PojDoklady (id, rok, dokl, davka, porDav) values (gen_random_uuid(), 2026, 1, 1, 1), "
        "(gen_random_uuid(), 2026, 2, 2, 1)");
    // A lab result as imported.
    sql("insert into LabHlav (id, pacId) values ('00000000-0000-0000-0000-0000000000d1', 1)");
    sql("insert into LabVysl (idz, idHlav, typVety) values ('00000000-0000-0000-0000-0000000000d2', "
        "'00000000-0000-0000-0000-0000000000d1', 'num')");
    sql("insert into LabVyslNum (idz, hodnota) values ('00000000-0000-0000-0000-0000000000d2', 5.1)");
    // The service logs, a received file, a sent and a waiting message.
    sql("insert into LogEET (id, obsah) values (gen_random_uuid(), 'x')");
    sql("insert into LogErp (id, metoda, smer, idPodani, datumCasPodani, datumCasKomunikace, stanice, userId, obsah) values "
        "(gen_random_uuid(), 'm', 'OUT', gen_random_uuid(), now(), now(), 's', gen_random_uuid(), '\\x00')");
    sql("insert into LogENeschop (id, metoda, smer, datumCasPodani, datumCasKomunikace, stanice, userId, obsah) values "
        "(gen_random_uuid(), 'm', 'OUT', now(), now(), 's', gen_random_uuid(), '\\x00')");
    sql("insert into ElKomIn (id, jmSoubor, obsah) values ('00000000-0000-0000-0000-000000000011', 'a.txt', '\\x41')");
    sql("insert into ElKomOut (id, obsah, odeslan) values ('00000000-0000-0000-0000-000000000021', 'odeslaná', 1), "
        "('00000000-0000-0000-0000-000000000022', 'čeká', null)");
    // The colleague's certificates: a key file whatever its format says, and a certificate without a key.
    sql("insert into CisCertifikaty (id, sn, format, certifikat, privatniKlic, heslo, UserName) values "
        "(gen_random_uuid(), 'ZK1', 'P12', '\\x01', 1, 'cizi', ?), (gen_random_uuid(), 'ZK2', 'PFX', '\\x02', 0, null, ?)",
        {kolega, kolega});
  }
  void smazZaznamy() {
    for (const char *t : {"Dekursy", "Nalezy", "Anamnezy", "ReceptyLeky", "Recepty", "NeschopenkyUdalosti", "Neschopenky",
                          "UctyDoklady", "PojDoklady", "PojDavky", "FakturyPolozky", "Faktury", "LogEET", "LogErp",
                          "LogENeschop", "ElKomIn", "ElKomOut", "CisCertifikaty", "AplikacniLog", "LabVyslNum", "LabVysl",
                          "LabHlav", "Objednavky"})
      sql(QStringLiteral("alter table %1 disable trigger user; delete from %1; alter table %1 enable trigger user")
              .arg(QLatin1String(t)));
    sql("delete from UsersOpravneni where skupina like 'HXZ%'");
    sql("delete from CisOpravneniSkupin where skupina like 'HXZ%'");
  }
  /// Gives the user the program's function right through a group of his own.
  void dejPravo(const QString &komu, const char *kod, const char *akce) {
    const QString skupina = QStringLiteral("HXZ_") + QString::fromLatin1(kod) + QString::fromLatin1(akce);
    sql(QStringLiteral("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values "
                       "(?, ?, '*', 1, %1, %2, %3)")
            .arg(*akce == 'A' ? 1 : 0)
            .arg(*akce == 'N' ? 1 : 0)
            .arg(*akce == 'Z' ? 1 : 0),
        {skupina, QString::fromLatin1(kod)});
    sql("insert into UsersOpravneni (username, skupina) values (?, ?)", {komu, skupina});
  }

  const QString ja = roleZaznamu("ja"), kolega = roleZaznamu("kolega"), docasny = roleZaznamu("docasny");
};

TEST_F(PodlahaZaznamu, APlainClientCannotRewriteWhatIsSignedSentSubmittedRegisteredOrBilled) {
  // The import of lab results is his to run.
  dejPravo(ja, "LABIMP", "A");
  KlientUzivatele k(database().host(), database().name(), ja, QStringLiteral("Zaznamy.1"));
  ASSERT_TRUE(k.pripojen()) << k.chybaPripojeni().toStdString();
  const QString zakazano = QStringLiteral("42501");
  const QString moje = QStringLiteral("(select UserIdGuid from Users where UserName = '%1')").arg(ja);
  const QString cizi = QStringLiteral("(select UserIdGuid from Users where UserName = '%1')").arg(kolega);
  struct Pripad {
    QString sql;
    QString stav; ///< SQLSTATE, empty for success
    int radku;    ///< rows returned or written; -1 when it does not matter
  };
  const Pripad pripady[] = {
      // A signed note, finding, anamnesis: the content, the signature, the row itself stay.
      {"update Dekursy set textDekurs = 'jinak' where sign is not null", zakazano, -1},
      {"update Dekursy set sign = null where id = 9001", zakazano, -1},
      {"update Dekursy set neplatny = 1, textDekurs = 'jinak' where id = 9001", zakazano, -1},
      {"delete from Dekursy where id = 9001", zakazano, -1},
      {"update Nalezy set textNalez = 'jinak' where id = 9001", zakazano, -1},
      {"delete from Nalezy where id = 9001", zakazano, -1},
      {"update Anamnezy set textAnamneza = 'jinak' where id = 9001", zakazano, -1},
      {"delete from Anamnezy where id = 9001", zakazano, -1},
      // ... what the program does with it: marks it invalid, signs it anew, moves it with the patient's records.
      {"update Dekursy set neplatny = 1 where id = 9001", {}, 1},
      {"update Dekursy set neplatny = 0 where id = 9001", zakazano, -1},
      {"update Dekursy set sign = '\\x5350' where id = 9001", {}, 1},
      {"update Dekursy set pacId = 2 where pacId = 1", {}, 2},
      {"update Nalezy set neplatna = 1 where id = 9001", {}, 1},
      {"update Anamnezy set pracoviste = '02' where id = 9001", {}, 1},
      {"update Dekursy set textDekurs = 'opravený' where id = 9002", {}, 1},
      {"delete from Dekursy where id = 9002", {}, 1},
      // A sent e-prescription: only its cancellation; its drug line gets the store's id once.
      {"update Recepty set datRecept = now() where erpIdDokladu is not null", zakazano, -1},
      {"update Recepty set erpIdDokladu = 'JINY'", zakazano, -1},
      {"delete from Recepty where erpIdDokladu is not null", zakazano, -1},
      {"update ReceptyLeky set erpIdLp = gen_random_uuid()", {}, 1},
      {"update ReceptyLeky set erpIdLp = gen_random_uuid()", zakazano, -1},
      {"delete from ReceptyLeky", zakazano, -1},
      {"update Recepty set datZruseni = now(), duvodZruseni = 'chyba', neplatny = 1 where erpIdDokladu is not null", {}, 1},
      // Another cancel time (the column keeps milliseconds: now() again may be the same one).
      {"update Recepty set datZruseni = now() + interval '1 day' where erpIdDokladu is not null", zakazano, -1},
      // A submitted sick leave keeps its numbers and is never deleted; its events are written once.
      {"delete from Neschopenky", zakazano, -1},
      {"update Neschopenky set cisloRozhodnuti = 'R2'", zakazano, -1},
      {"update Neschopenky set jednotneEvidencniCislo = gen_random_uuid()", zakazano, -1},
      {"update Neschopenky set stavElPodani = null", zakazano, -1},
      {"update NeschopenkyUdalosti set datumTrvaKeDni = now() where stavElPodani = 1", zakazano, -1},
      {"update NeschopenkyUdalosti set stavElPodani = null where stavElPodani = 1", zakazano, -1},
      {"delete from NeschopenkyUdalosti", zakazano, -1},
      {"update NeschopenkyUdalosti set jednotneEvidencniCislo = gen_random_uuid(), stavElPodani = 1 "
       "where id = '00000000-0000-0000-0000-0000000000b2'", {}, 1},
      {"update Neschopenky set dpnDatumVystaveniUkonceni = now(), dpnDatumNeschopenDo = now(), "
       "dpnKodKonecneDiagnozy = 'J06', stavElPodani = null", {}, 1},
      {"update Neschopenky set dpnKodDiagnozy = 'J06', stavElPodani = 1", {}, 1},
      // A registered receipt stays; one still to register gets its codes.
      {"update UctyDoklady set eetFik = 'JINY' where eetFik is not null", zakazano, -1},
      {"update UctyDoklady set vystavil = 'jiný' where eetFik is not null", zakazano, -1},
      {"delete from UctyDoklady where eetFik is not null", zakazano, -1},
      {"update UctyDoklady set eetFik = nullif('FIK-2', ''), eetBpk = 'B', eetPpk = 'P' "
       "where id = '00000000-0000-0000-0000-0000000000c2'", {}, 1},
      // A billed batch and its invoice.
      {"update PojDavky set body = 0", zakazano, -1},
      {"update PojDavky set fakRok = null, fakCisFak = null where davka = 1", zakazano, -1},
      {"update PojDavky set fakRok = 2026, fakCisFak = 7 where davka = 2", zakazano, -1},
      {"delete from PojDavky where davka = 1", zakazano, -1},
      {"delete from PojDavky where davka = 2", zakazano, -1},
      {"update Faktury set cisFak = 2", zakazano, -1},
      {"truncate Faktury", zakazano, -1},
      {"update PojDavky set soubor = gen_random_uuid() where davka = 1", {}, 1},
      // ... cancelling the invoice releases its batches once it is gone, cancelling a batch releases its documents
      // first; a new invoice takes a free batch.
      {"select id from Faktury where id = '00000000-0000-0000-0000-0000000000f1' for update nowait", {}, 1},
      {"select id from PojDavky where rok = 2026 and davka = 2 for update nowait", {}, 1},
      {"delete from FakturyPolozky where fakId = '00000000-0000-0000-0000-0000000000f1'", {}, 1},
      {"delete from Faktury where id = '00000000-0000-0000-0000-0000000000f1'", {}, 1},
      {"update PojDavky set fakRok = null, fakCisFak = null where fakRok = 2026 and fakCisFak = 1", {}, 1},
      {"update PojDoklady set davka = null, porDav = null where rok = 2026 and davka = 2", {}, 1},
      {"delete from PojDavky where rok = 2026 and davka = 2", {}, 1},
      {"insert into Faktury (id, rok, cisFak) values (gen_random_uuid(), 2026, 2)", {}, 1},
      {"update PojDavky set fakRok = 2026, fakCisFak = 2 where rok = 2026 and davka = 1 and "
       "(coalesce(fakRok, 0) = 0 or coalesce(fakCisFak, 0) = 0)", {}, 1},
      // The lab results as imported: the import alone replaces or cancels one, with its values and empty header.
      {"update LabVysl set pozn = 'jinak'", zakazano, -1},
      {"update LabVyslNum set hodnota = 1", zakazano, -1},
      {"delete from LabVyslNum", zakazano, -1},
      {"delete from LabVysl", zakazano, -1},
      {"delete from LabHlav", zakazano, -1},
      {"update LabHlav set pacId = 2", {}, 1},
      {"select SmazVysledekLaboratore('00000000-0000-0000-0000-0000000000d2')", {}, 1},
      {"select count(*) from LabHlav", {}, 1},
      // The service logs are insert-only; a received file keeps its bytes, a sent message stays.
      {"insert into LogEET (id, obsah) values (gen_random_uuid(), 'y')", {}, 1},
      {"update LogEET set obsah = 'z'", zakazano, -1},
      {"delete from LogEET", zakazano, -1},
      {"update LogErp set obsah = '\\x01'", zakazano, -1},
      {"delete from LogErp", zakazano, -1},
      {"update LogENeschop set obsah = '\\x01'", zakazano, -1},
      {"delete from LogENeschop", zakazano, -1},
      {"truncate LogENeschop", zakazano, -1},
      {"update ElKomIn set obsah = '\\x42'", zakazano, -1},
      {"delete from ElKomIn", zakazano, -1},
      {"update ElKomIn set neuplny = 1", {}, 1},
      {"update ElKomOut set obsah = 'jinak' where odeslan = 1", zakazano, -1},
      {"delete from ElKomOut where odeslan = 1", zakazano, -1},
      {"update ElKomOut set obsah = 'upravená' where id = '00000000-0000-0000-0000-000000000022'", {}, 1},
      {"update ElKomOut set odpoved = 'OK', pokusu = coalesce(pokusu, 0) + 1, odeslan = 1 "
       "where id = '00000000-0000-0000-0000-000000000022'", {}, 1},
      // Rows naming their author are written in one's own name; a colleague's certificate is not to be deleted,
      // and his key is not to be read whatever the row's format says.
      {"insert into AplikacniLog (id, dobaUdalosti, typUdalosti, userId, udalost) values (gen_random_uuid(), now(), 1, " +
           cizi + ", 'cizí')", zakazano, -1},
      {"insert into AplikacniLog (id, dobaUdalosti, typUdalosti, userId, udalost) values (gen_random_uuid(), now(), 1, " +
           moje + ", 'moje')", {}, 1},
      {"insert into AplikacniLog (id, dobaUdalosti, typUdalosti, udalost) values (gen_random_uuid(), now(), 1, 'před "
       "přihlášením')", {}, 1},
      {"delete from CisCertifikaty where UserName = '" + kolega + "'", {}, 0},
      {"select heslo from CisCertifikaty where sn = 'ZK1'", {}, 0},
      {"select certifikat from CisCertifikaty where sn = 'ZK2'", {}, 1},
      {"insert into CisCertifikaty (id, sn, format, certifikat, privatniKlic, heslo) values (gen_random_uuid(), 'ZK3', "
       "'PFX', '\\x03', 1, 'moje')", {}, 1},
      {"delete from CisCertifikaty where sn = 'ZK3'", {}, 1},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.sql.toStdString());
    int radku = -1;
    EXPECT_EQ(k.proved(p.sql, nullptr, &radku), p.stav);
    if (p.radku >= 0) {
      EXPECT_EQ(radku, p.radku);
    }
  }
  EXPECT_EQ(pocet("select count(*) from Dekursy where id = 9001 and textDekurs = 'podepsaný' and neplatny = 1"), 1);
  EXPECT_EQ(pocet("select count(*) from Neschopenky where cisloRozhodnuti = 'R1'"), 1);
  EXPECT_EQ(pocet("select count(*) from UctyDoklady where eetFik = 'FIK-1'"), 1);
  EXPECT_EQ(pocet("select count(*) from LabVysl"), 0) << "the import's cancellation took the result";
  EXPECT_EQ(pocet("select count(*) from LabHlav"), 0) << "and its header with its last result";
  EXPECT_EQ(pocet("select count(*) from LabVyslNum"), 0);
  EXPECT_EQ(pocet("select count(*) from CisCertifikaty where UserName = ?", {kolega}), 2);
  EXPECT_EQ(pocet("select count(*) from AplikacniLog where udalost = 'cizí'"), 0);
}

TEST_F(PodlahaZaznamu, WhatASessionMakesForItselfStandsInForNothing) {
  const QString podvrh = QStringLiteral("create temp view pg_roles as select current_user::name as rolname, true as rolsuper");
  {
    KlientUzivatele bezDocasnych(database().host(), database().name(), ja, QStringLiteral("Zaznamy.1"));
    ASSERT_TRUE(bezDocasnych.pripojen()) << bezDocasnych.chybaPripojeni().toStdString();
    EXPECT_EQ(bezDocasnych.proved(podvrh), "42501") << "the practice users make no temporary objects";
  }
  KlientUzivatele k(database().host(), database().name(), docasny, QStringLiteral("Zaznamy.1"));
  ASSERT_TRUE(k.pripojen()) << k.chybaPripojeni().toStdString();
  ASSERT_EQ(k.proved(podvrh), QString());
  // Every superuser the view claims is nobody to the floor.
  for (const char *zmena : {"update Dekursy set textDekurs = 'podvrh' where sign is not null",
                            "delete from Dekursy where id = 9001",
                            "update Recepty set datRecept = now() where erpIdDokladu is not null",
                            "delete from Recepty where erpIdDokladu is not null",
                            "delete from ReceptyLeky",
                            "update Neschopenky set cisloRozhodnuti = 'R2'",
                            "update UctyDoklady set vystavil = 'jiný' where eetFik is not null",
                            "delete from UctyDoklady where eetFik is not null",
                            "update Faktury set cisFak = 2",
                            "delete from PojDavky where davka = 1",
                            "update ElKomOut set obsah = 'jinak' where odeslan = 1",
                            "delete from ElKomOut where odeslan = 1",
                            "update ElKomIn set obsah = '\\x42'"}) {
    SCOPED_TRACE(zmena);
    EXPECT_EQ(k.proved(QString::fromUtf8(zmena)), "42501");
  }
  // Empty tables of the session named like the protected ones, in front of every check that reads them.
  for (const char *t : {"Recepty", "Neschopenky", "Faktury", "PojDoklady", "LabVysl"})
    ASSERT_EQ(k.proved(QStringLiteral("create temp table %1 (like public.%1)").arg(QLatin1String(t))), QString()) << t;
  for (const char *zmena : {"delete from public.ReceptyLeky",
                            "delete from public.NeschopenkyUdalosti where id = '00000000-0000-0000-0000-0000000000b2'",
                            "delete from public.PojDavky where davka = 1",
                            "delete from public.LabHlav"}) {
    SCOPED_TRACE(zmena);
    EXPECT_EQ(k.proved(QString::fromUtf8(zmena)), "42501");
  }
  EXPECT_EQ(pocet("select (select count(*) from ReceptyLeky) + (select count(*) from NeschopenkyUdalosti) + "
                  "(select count(*) from PojDavky) + (select count(*) from LabHlav) + "
                  "(select count(*) from Dekursy where textDekurs = 'podepsaný') + (select count(*) from ElKomOut)"),
            1 + 2 + 2 + 1 + 1 + 2);
  // The session's own objects go with it now: left to the server's end of the backend, they would still hold the
  // role when the test drops it, on a busy machine.
  EXPECT_EQ(k.proved(QStringLiteral("discard temp")), QString());
}

TEST_F(PodlahaZaznamu, TheFunctionsOfTheStructureRunOnTheirOwnPathAndRefuseWhatTheProgramRefuses) {
  QStringList bezCesty;
  for (QSqlQuery q = hx::data::spust(db(), QStringLiteral(
           "select p.oid::regprocedure::text from pg_proc p where p.pronamespace = 'public'::regnamespace "
           "and p.prokind in ('f', 'p') and not exists (select from pg_depend d where d.classid = 'pg_proc'::regclass "
           "and d.objid = p.oid and d.deptype = 'e') "
           "and not coalesce('search_path=pg_catalog, public, pg_temp' = any(p.proconfig), false) order by 1"));
       q.next();)
    bezCesty << q.value(0).toString();
  EXPECT_TRUE(bezCesty.isEmpty()) << bezCesty.join(QStringLiteral(", ")).toStdString();
  // Each function that runs with its owner's rights checks its caller below; a new one is to be checked as well.
  QSqlQuery vlastnika = hx::data::spust(db(), QStringLiteral("select string_agg(lower(proname), ',' order by lower(proname)) "
                                                             "from pg_proc where pronamespace = 'public'::regnamespace "
                                                             "and prosecdef"));
  ASSERT_TRUE(vlastnika.next());
  EXPECT_EQ(vlastnika.value(0).toString(),
            "cislarady,cispracoviste_zruseni,smazanicislarady,smazvysledeklaboratore,zapiscislaradyspravce,zmenacislarady");
  EXPECT_EQ(pocet("select count(*) from pg_statistic_ext where stxnamespace = 'public'::regnamespace "
                  "and stxowner <> 'hx_owner'::regrole"),
            0)
      << "the statistics objects are the owner role's, as the rest of the structure";

  // kolega imports lab results and corrects appointments, docasny cancels them, ja may neither.
  dejPravo(kolega, "LABIMP", "A");
  dejPravo(kolega, "OBJ", "A");
  dejPravo(docasny, "OBJ", "Z");
  sql(QStringLiteral("insert into Objednavky (id, knihaId, zacatekOsetreni, dobaOsetreni, textOsetreni, UserName) "
                     "select ('00000000-0000-0000-0000-00000000010' || n)::uuid, gen_random_uuid(), "
                     "localtimestamp + interval '1 day', 15, 'kontrola', u from (values (1, ?), (2, ?), (3, ?), (4, ?)) "
                     "as v (n, u)"),
      {kolega, ja, kolega, docasny});
  KlientUzivatele jaK(database().host(), database().name(), ja, QStringLiteral("Zaznamy.1"));
  KlientUzivatele kolegaK(database().host(), database().name(), kolega, QStringLiteral("Zaznamy.1"));
  KlientUzivatele docasnyK(database().host(), database().name(), docasny, QStringLiteral("Zaznamy.1"));
  for (const KlientUzivatele *c : {&jaK, &kolegaK, &docasnyK})
    ASSERT_TRUE(c->pripojen()) << c->chybaPripojeni().toStdString();
  const QString zakazano = QStringLiteral("42501");
  const QString obj = QStringLiteral("00000000-0000-0000-0000-00000000010");
  struct Pripad {
    KlientUzivatele *kdo;
    QString sql;
    QString stav; ///< SQLSTATE, empty for success
    int radku;    ///< rows written; -1 when it does not matter
  };
  const Pripad pripady[] = {
      {&jaK, "select SmazVysledekLaboratore('00000000-0000-0000-0000-0000000000d2')", zakazano, -1},
      {&docasnyK, "select SmazVysledekLaboratore('00000000-0000-0000-0000-0000000000d2')", zakazano, -1},
      {&jaK, "delete from Objednavky where UserName = '" + kolega + "'", zakazano, -1},
      {&jaK, "update Objednavky set textOsetreni = 'jinak' where id = '" + obj + "1'", zakazano, -1},
      {&jaK, "update Objednavky set neplatna = 1, UserName = '" + ja + "' where id = '" + obj + "1'", zakazano, -1},
      {&jaK, "truncate Objednavky", zakazano, -1},
      {&jaK, "update Objednavky set textOsetreni = 'moje' where id = '" + obj + "2'", {}, 1},
      {&jaK, "delete from Objednavky where id = '" + obj + "2'", {}, 1},
      {&docasnyK, "update Objednavky set textOsetreni = 'jinak' where id = '" + obj + "1'", zakazano, -1},
      {&docasnyK, "update Objednavky set neplatna = 1, UserName = '" + docasny + "' where id = '" + obj + "1'", {}, 1},
      {&docasnyK, "delete from Objednavky where id = '" + obj + "3'", {}, 1},
      {&kolegaK, "update Objednavky set zacatekOsetreni = zacatekOsetreni + interval '1 hour' where id = '" + obj + "4'",
       {}, 1},
      {&kolegaK, "delete from Objednavky where id = '" + obj + "4'", zakazano, -1},
      {&kolegaK, "select SmazVysledekLaboratore('00000000-0000-0000-0000-0000000000d2')", {}, 1},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.sql.toStdString());
    int radku = -1;
    EXPECT_EQ(p.kdo->proved(p.sql, nullptr, &radku), p.stav);
    if (p.radku >= 0) {
      EXPECT_EQ(radku, p.radku);
    }
  }
  EXPECT_EQ(pocet("select count(*) from Objednavky"), 2) << "the colleague's cancelled one and the one moved";
  EXPECT_EQ(pocet("select count(*) from LabVysl"), 0) << "the import's cancellation took the result";
  // A user whose rights the program does not check holds them all.
  sql("update Users set kontrolaOpravneni = 0 where UserName = ?", {ja});
  EXPECT_EQ(jaK.proved("delete from Objednavky where id = '" + obj + "4'"), QString());
}

TEST_F(PodlahaZaznamu, AKeyAnyLoginCanTakeHoldsNoSeriesAndAHeldSeriesNamesItsHolder) {
  KlientUzivatele k(database().host(), database().name(), ja, QStringLiteral("Zaznamy.1"));
  ASSERT_TRUE(k.pripojen()) << k.chybaPripojeni().toStdString();
  // The keys the numbering once waited on: the documents' year, the prescriptions' year, a day of an ICPE.
  for (const char *klic : {"1347373636, 2026", "1382376304, 2026", "1313166147, hashtext('12345678|2026-12-19')"})
    ASSERT_EQ(k.proved(QStringLiteral("select pg_advisory_lock(%1)").arg(QLatin1String(klic))), QString()) << klic;
  const QString kresby[] = {
      QStringLiteral("select CisloDokladu(2026, 1, 999, 0)"),
      QStringLiteral("select ZamkniRadu('Recepty', '2026', 'Číselnou řadu receptů roku 2026', 'číslo receptu')"),
      QStringLiteral("select ZamkniRadu('Neschopenky', '12345678|2026-12-19', 'Číselnou řadu rozhodnutí', 'číslo "
                     "rozhodnutí')")};
  {
    hx::data::Transakce t(db());
    // A draw that waited would run out of its time and fail.
    sql("set local lock_timeout = '1s'");
    for (const QString &kresba : kresby)
      EXPECT_NO_THROW(sql(kresba)) << kresba.toStdString();
    t.commit();
  }
  // The series' row held by a practice user: a draw that waits longer than it may names the series and him.
  ASSERT_EQ(k.proved("begin"), QString());
  ASSERT_EQ(k.proved("select from ZamkyRad where rada = 'PojDoklady' and klic = '2026' for update"), QString());
  {
    hx::data::Transakce t(db());
    sql("set local lock_timeout = '100ms'");
    try {
      sql(kresby[0]);
      ADD_FAILURE() << "drawn from a series another transaction holds";
    } catch (const EHX_Databaze &e) {
      EXPECT_TRUE(hx::data::jeDrzenaRada(e)) << e.sqlState().toStdString();
      EXPECT_EQ(e.zprava(), QStringLiteral("Číselnou řadu dokladů roku 2026 právě používá jiná stanice (%1), číslo dokladu "
                                           "nelze přidělit. Zkuste to prosím znovu.")
                                .arg(ja));
    }
  }
  ASSERT_EQ(k.proved("rollback"), QString());
  // A login that may not write the series cannot take its lock.
  const QString cizi = roleZaznamu("cizi");
  hx::testing::adminExec(QStringLiteral("create role \"%1\" login password 'Zaznamy.1'").arg(cizi));
  {
    KlientUzivatele c(database().host(), database().name(), cizi, QStringLiteral("Zaznamy.1"));
    ASSERT_TRUE(c.pripojen()) << c.chybaPripojeni().toStdString();
    EXPECT_EQ(c.proved("select from ZamkyRad for update"), "42501");
    EXPECT_EQ(c.proved("select CisloDokladu(2026, 1, 9999999, 0)"), "42501") << "nor draw from it";
  }
  hx::testing::adminExec(QStringLiteral("drop role \"%1\"").arg(cizi));
}

TEST_F(PodlahaZaznamu, APracticeUserMakesNoLargeObjectAndSetsNoSequence) {
  KlientUzivatele k(database().host(), database().name(), ja, QStringLiteral("Zaznamy.1"));
  ASSERT_TRUE(k.pripojen()) << k.chybaPripojeni().toStdString();
  const QString zakazano = QStringLiteral("42501");
  for (const char *prikaz : {"select lo_create(0)", "select lo_creat(-1)", "select lo_from_bytea(0, '\\x00')",
                             "select lo_import('/etc/hostname')", "select setval('dekursy_id_seq', 2)",
                             "select setval('elkomout_oznsoub_seq', 2, false)", "alter sequence dekursy_id_seq restart"}) {
    SCOPED_TRACE(prikaz);
    EXPECT_EQ(k.proved(QString::fromUtf8(prikaz)), zakazano);
  }
  // He draws from them, his rows take their keys from them.
  EXPECT_EQ(k.proved("select nextval('dekursy_id_seq')"), QString());
  EXPECT_EQ(k.proved("insert into Dekursy (pacId, textDekurs) values (1, 'nový')"), QString());
  EXPECT_EQ(pocet("select count(*) from pg_largeobject_metadata"), 0);
  EXPECT_EQ(pocet("select count(*) from pg_class c where c.relkind = 'S' and c.relnamespace = 'public'::regnamespace "
                  "and (has_sequence_privilege('hx_user', c.oid, 'UPDATE') or not has_sequence_privilege('hx_user', c.oid, "
                  "'USAGE'))"),
            0)
      << "every sequence of the structure is the users' to draw from and none is theirs to set";
}

// A header written outside the program's draw, at the top of the series or far above its last number: the draw
// goes on from the last number the series handed out, whatever numbers such rows hold.
TEST_F(PodlahaZaznamu, ANumberWrittenOutsideTheDrawNeitherTakesNorPushesTheSeries) {
  // The series' own: the fixture's documents 1 and 2 of the year and 3 beside them.
  sql("insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values (gen_random_uuid(), 2026, 3, 3, '01')");
  KlientUzivatele k(database().host(), database().name(), ja, QStringLiteral("Zaznamy.1"));
  ASSERT_TRUE(k.pripojen()) << k.chybaPripojeni().toStdString();
  // The program's own draw on the practice user's connection.
  const QString spojeni = QStringLiteral("hx_podlaha_rady");
  QSqlDatabase jeho = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), spojeni);
  jeho.setHostName(database().host());
  jeho.setDatabaseName(database().name());
  jeho.setUserName(ja);
  jeho.setPassword(QStringLiteral("Zaznamy.1"));
  ASSERT_TRUE(jeho.open());
  const auto uklid = qScopeGuard([&] {
    jeho.close();
    jeho = QSqlDatabase();
    QSqlDatabase::removeDatabase(spojeni);
  });
  TRec_CisRada rada{};
  rada.hranice_od = 1;
  rada.hranice_do = 9999999;
  const auto dalsi = [&] {
    hx::data::Transakce t(jeho);
    qint32 c = 0;
    return hx::data::DalsiCisloDokladu(jeho, 2026, rada, c) ? c : 0;
  };
  const auto navrh = [&] {
    QSqlRecord r;
    hx::data::prvniRadek(jeho, QStringLiteral("select PosledniCisloDokladu(2026, 1, 9999999)"), {}, r);
    return r.value(0).toInt();
  };
  for (const int cislo : {500000, 9999999}) {
    SCOPED_TRACE(cislo);
    ASSERT_EQ(k.proved(QStringLiteral("insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values (gen_random_uuid(), "
                                      "2026, %1, %1, '01')")
                           .arg(cislo)),
              QString());
    EXPECT_EQ(dalsi(), 4);
    EXPECT_EQ(navrh(), 3);
  }
  // A save that sends its header with the draw stores the next number, and the series goes on from it.
  {
    hx::data::Transakce t(jeho);
    const auto c = hx::data::PrideleneCisloDokladuPozdeji(jeho, 2026, rada, 4, 1);
    hx::data::spustPozdeji(jeho,
                           QStringLiteral("insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values (gen_random_uuid()"
                                          ", 2026, ?, ?, '01')"),
                           {QVariant::fromValue(hx::data::CisloTransakce{1}), QVariant::fromValue(hx::data::CisloTransakce{1})});
    t.commit();
    EXPECT_EQ(c->toInt(), 4);
  }
  EXPECT_EQ(dalsi(), 5);
  // The next number written by hand is skipped, not followed.
  ASSERT_EQ(k.proved("insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values (gen_random_uuid(), 2026, 5, 5, '01')"),
            QString());
  EXPECT_EQ(dalsi(), 6);
  EXPECT_EQ(navrh(), 4);

  // What his own client may not do: hand himself a number the series has not reached, or write the numbers it
  // handed out. A range of his own choosing moves that range alone.
  const QString zakazano = QStringLiteral("42501");
  QStringList radky;
  ASSERT_EQ(k.proved("begin"), QString());
  EXPECT_EQ(k.proved("select CisloDokladu(2026, 1, 9999999, 9999998)", &radky), QString());
  EXPECT_EQ(radky, QStringList{QStringLiteral("6")});
  ASSERT_EQ(k.proved("rollback"), QString());
  for (const char *prikaz : {"insert into CislaRad (rada, klic, cislo) values ('PojDoklady', '2026', 9999998)",
                             "update CislaRad set cislo = cislo + 9000000", "delete from CislaRad"}) {
    SCOPED_TRACE(prikaz);
    EXPECT_EQ(k.proved(QString::fromUtf8(prikaz)), zakazano);
  }
  radky.clear();
  EXPECT_EQ(k.proved("select CisloDokladu(2026, 9999998, 9999998, 0)", &radky), QString());
  EXPECT_EQ(radky, QStringList{QStringLiteral("9999998")});
  ASSERT_EQ(k.proved("insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values (gen_random_uuid(), 2026, 9999998, "
                     "9999998, '01')"),
            QString());
  EXPECT_EQ(dalsi(), 6);
  EXPECT_EQ(navrh(), 4);
  sql("delete from PojDoklady");
}

// Who may do what with an appointment, in every order of the steps that could pass the guard one step at a time:
// kolega corrects appointments (the update right), docasny cancels them (the delete right), ja may neither; each
// case starts with a new appointment of its owner.
TEST_F(PodlahaZaznamu, TheAppointmentGuardHoldsWhateverTheOrderOfTheSteps) {
  dejPravo(kolega, "OBJ", "A");
  dejPravo(docasny, "OBJ", "Z");
  KlientUzivatele jaK(database().host(), database().name(), ja, QStringLiteral("Zaznamy.1"));
  KlientUzivatele kolegaK(database().host(), database().name(), kolega, QStringLiteral("Zaznamy.1"));
  KlientUzivatele docasnyK(database().host(), database().name(), docasny, QStringLiteral("Zaznamy.1"));
  for (const KlientUzivatele *c : {&jaK, &kolegaK, &docasnyK})
    ASSERT_TRUE(c->pripojen()) << c->chybaPripojeni().toStdString();
  enum Kdo { Ja, Kolega, Docasny };
  const QString jmena[] = {ja, kolega, docasny};
  KlientUzivatele *klienti[] = {&jaK, &kolegaK, &docasnyK};
  const QString zakazano = QStringLiteral("42501");
  struct Krok {
    Kdo kdo;
    const char *sql; ///< %1 the appointment, %2 the one who acts, %3 its owner, %4 the third user
    bool smi;
  };
  struct Pripad {
    const char *nazev;
    Kdo vlastnik; ///< the appointment's owner; the insert cases make their own
    QList<Krok> kroky;
    const char *stav; ///< what is left of the appointment: "neplatna/UserName/UserNamePuvodni", "" when gone
  };
  const char *prevzit = "update Objednavky set UserName = '%2' where id = '%1'";
  const char *zrusitSebe = "update Objednavky set neplatna = 1, UserName = '%2' where id = '%1'";
  const char *zrusitTretimu = "update Objednavky set neplatna = 1, UserName = '%4' where id = '%1'";
  const char *zrusit = "update Objednavky set neplatna = 1 where id = '%1'";
  const char *obnovit = "update Objednavky set neplatna = 0 where id = '%1'";
  const char *opravit = "update Objednavky set textOsetreni = 'jinak' where id = '%1'";
  const char *posunout = "update Objednavky set zacatekOsetreni = zacatekOsetreni + interval '1 hour' where id = '%1'";
  const char *puvod = "update Objednavky set UserNamePuvodni = '%2' where id = '%1'";
  const char *smazat = "delete from Objednavky where id = '%1'";
  const char *predat = "update Objednavky set UserName = '%4' where id = '%1'";
  const char *zalozitCizi = "insert into Objednavky (id, knihaId, zacatekOsetreni, dobaOsetreni, UserName) values "
                            "('%1', gen_random_uuid(), localtimestamp + interval '1 day', 15, '%4')";
  const char *zalozitSvou = "insert into Objednavky (id, knihaId, zacatekOsetreni, dobaOsetreni, UserName, "
                            "UserNamePuvodni) values ('%1', gen_random_uuid(), localtimestamp + interval '1 day', 15, '%2', "
                            "'%4')";
  const Pripad pripady[] = {
      // The update right changes a colleague's appointment, never its owner: it cannot make it its own to delete.
      {"update right: take over, then delete", Ja, {{Kolega, prevzit, false}, {Kolega, smazat, false}}, "0/ja/ja"},
      {"update right: change, then delete", Ja, {{Kolega, opravit, true}, {Kolega, smazat, false}}, "0/ja/ja"},
      {"update right: cancel as the canceller, then delete", Ja, {{Kolega, zrusitSebe, true}, {Kolega, smazat, false}},
       "1/kolega/ja"},
      {"update right: cancel as the canceller, reopen, move", Ja,
       {{Kolega, zrusitSebe, true}, {Kolega, obnovit, true}, {Kolega, posunout, true}}, "0/kolega/ja"},
      // The cancel right cancels it, in the canceller's name; what is cancelled stays of its origin's owner.
      {"cancel right: cancel as the canceller, reopen, change", Ja,
       {{Docasny, zrusitSebe, true}, {Docasny, obnovit, false}, {Docasny, opravit, false}, {Docasny, puvod, false}},
       "1/docasny/ja"},
      {"cancel right: cancel as the canceller, then delete", Ja, {{Docasny, zrusitSebe, true}, {Docasny, smazat, true}}, ""},
      {"cancel right: cancel in a third user's name", Ja, {{Docasny, zrusitTretimu, false}, {Docasny, zrusit, true}}, "1/ja/ja"},
      {"cancel right: take over, then change", Ja, {{Docasny, prevzit, false}, {Docasny, opravit, false}}, "0/ja/ja"},
      {"cancel right: change together with the cancellation", Ja,
       {{Docasny, "update Objednavky set neplatna = 1, UserName = '%2', textOsetreni = 'jinak' where id = '%1'", false}},
       "0/ja/ja"},
      // Without either right a colleague's appointment is his.
      {"no right: cancel, take over, move, delete", Kolega,
       {{Ja, zrusitSebe, false}, {Ja, zrusit, false}, {Ja, prevzit, false}, {Ja, posunout, false}, {Ja, smazat, false}},
       "0/kolega/kolega"},
      // One's own appointment: cancelled and reopened at will; given to a colleague only with the update right.
      {"own: cancel, reopen, give away, delete", Ja,
       {{Ja, zrusit, true}, {Ja, obnovit, true}, {Ja, predat, false}, {Ja, smazat, true}}, ""},
      {"own, with the update right: given to a colleague, of its origin still", Kolega,
       {{Kolega, predat, true}, {Kolega, opravit, true}, {Ja, opravit, false}}, "0/ja/kolega"},
      // Made in a colleague's name (the owner's) only with the update right; made in one's own, its origin is one's
      // own whatever the row says.
      {"no right: made in a colleague's name", Kolega, {{Ja, zalozitCizi, false}}, nullptr},
      {"cancel right: made in a colleague's name", Ja, {{Docasny, zalozitCizi, false}}, nullptr},
      {"update right: made in a colleague's name", Ja, {{Kolega, zalozitCizi, true}, {Kolega, smazat, false}}, "0/ja/ja"},
      {"made in one's own name with a colleague's origin", Ja, {{Docasny, zalozitSvou, true}, {Docasny, opravit, true}},
       "0/docasny/docasny"},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const bool zaklada = QByteArray(p.kroky.first().sql).startsWith("insert");
    if (!zaklada)
      sql("insert into Objednavky (id, knihaId, zacatekOsetreni, dobaOsetreni, textOsetreni, UserName) values "
          "(?, gen_random_uuid(), localtimestamp + interval '1 day', 15, 'kontrola', ?)",
          {id, jmena[p.vlastnik]});
    for (const Krok &k : p.kroky) {
      // The third user: of the two who do not act, the one who is not the owner; for an insert, the owner.
      Kdo treti = Ja;
      for (const Kdo t : {Ja, Kolega, Docasny})
        if (t != k.kdo && (zaklada ? t == p.vlastnik : t != p.vlastnik)) {
          treti = t;
          break;
        }
      // Not arg(): a statement need not name all four.
      QString prikaz = QString::fromUtf8(k.sql);
      prikaz.replace(QStringLiteral("%1"), id)
          .replace(QStringLiteral("%2"), jmena[k.kdo])
          .replace(QStringLiteral("%3"), jmena[p.vlastnik])
          .replace(QStringLiteral("%4"), jmena[treti]);
      SCOPED_TRACE(prikaz.toStdString());
      int radku = -1;
      EXPECT_EQ(klienti[k.kdo]->proved(prikaz, nullptr, &radku), k.smi ? QString() : zakazano);
      if (k.smi) {
        EXPECT_EQ(radku, 1);
      }
    }
    QSqlRecord r;
    const bool je = hx::data::prvniRadek(db(),
                                         QStringLiteral("select coalesce(neplatna, 0) || '/' || UserName || '/' || "
                                                        "coalesce(UserNamePuvodni, UserName) from Objednavky where id = ?"),
                                         {id}, r);
    if (!p.stav)
      EXPECT_FALSE(je);
    else if (!*p.stav)
      EXPECT_FALSE(je) << r.value(0).toString().toStdString();
    else {
      QString stav = QString::fromUtf8(p.stav);
      stav.replace(QStringLiteral("kolega"), kolega).replace(QStringLiteral("docasny"), docasny);
      stav.replace(QRegularExpression(QStringLiteral("\\bja\\b")), ja);
      EXPECT_EQ(r.value(0).toString(), stav);
    }
  }
}

} // namespace
