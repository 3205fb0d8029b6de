// The checks before a save with their messages and focus, the number series and its allocator (eight workstations at
// once, an exhausted series), and writing a new prescription and a correction in one transaction.
#include "desk/prescriptions/tests/recepty_fixture.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QMutex>
#include <QtSql/QSqlError>

#include <gtest/gtest.h>

#include <thread>

using namespace hx::recepty;
using namespace hx::recepty::testing;

namespace {

// Tests build a header with hlavicka and two line slots with lek or VychoziLek, change what the
// case needs, and pass them to KontrolaReceptu or to uloz. The latter opens a transaction on the
// fixture's connection, writes through ZapisRecept and commits; the test then compares the
// returned number and the rows it finds by SQL. The numbering parameters come from cislovani, and
// cislo plants an existing number so that a series can start at a chosen point. Tests that need
// another session open a connection of their own and call ZapisRecept or plain SQL on it.
class UlozeniSuite : public ReceptySuite {
protected:
  // With the year on, rozsah is the digit count of the running part: 6 gives 2025000001, 5 gives
  // 202500001. With the year off the number is not padded, so 6 still yields RP18.
  static TRec_Parametry_Recepty cislovani(bool rok, qint32 rozsah, const char *prefix = "RP") {
    TRec_Parametry_Recepty p;
    p.recAutomatickyCislovat = true;
    p.recRok = rok;
    p.recRozsah = rozsah;
    p.recPrefix = QString::fromLatin1(prefix);
    return p;
  }
  // The two texts are the workplace and the user. They come back from the stored header as
  // PRAK/sestra, and NactiRecepty finds the prescription under PRAK only.
  static TUlozeniReceptu ulozeni(const TRec_Parametry_Recepty &p) { return {QStringLiteral("PRAK"), QStringLiteral("sestra"), p}; }
  // The random recId belongs to no prescription, so the row counts in ReceptyCisla but not in
  // Recepty. Its idReceptu is the bare digits without a prefix.
  void cislo(qint64 c) {
    sql("insert into ReceptyCisla (recId, cisloReceptu, idReceptu) values (gen_random_uuid(), ?, ?)", {c, QString::number(c)});
  }
  // r is taken by reference because a new prescription gets its id during the save, and the tests
  // look up rows by it. The patient is fixed at 7. When ZapisRecept throws, tx.commit() is never
  // reached; the exhausted-series test relies on that leaving no rows behind.
  TRec_ReceptyCisla uloz(TRec_Recepty &r, const TLekyReceptu &l, const TRec_Parametry_Recepty &p, bool novy = true) {
    TRec_ReceptyCisla c{};
    hx::data::Transakce tx(db());
    ZapisRecept(db(), r, l, novy, 7, ulozeni(p), c);
    tx.commit();
    return c;
  }
};

// One way to spoil a valid prescription: uprav makes the change, zprava is the message expected
// and pole the control to get the focus. A trailing digit in pole is the line of the prescription,
// so E_Kod2 is the code on the second line.
struct PripadKontroly {
  const char *popis;
  std::function<void(TRec_Recepty &, TLekyReceptu &)> uprav;
  const char *zprava;
  const char *pole;
};

// KontrolaReceptu returns a single message, so a case that breaks two rules also pins down which
// of them is checked first. Keep each change as small as it can be, or another message will
// answer.
TEST_F(UlozeniSuite, KazdaKontrolaMaSvouZpravuAPole) {
  const PripadKontroly pripady[] = {
      {"bez data", [](TRec_Recepty &r, TLekyReceptu &) { r.datRecept = {}; }, "Datum vystavení receptu musí být vyplněn!",
       "E_DatRecept"},
      {"zítra při nulové toleranci", [](TRec_Recepty &r, TLekyReceptu &) { r.datRecept = TDateTime::today().addDays(1); },
       "Příliš vysoké datum vystavení receptu!", "E_DatRecept"},
      {"bez IČP", [](TRec_Recepty &r, TLekyReceptu &) { r.icp.clear(); }, "IČL/IČP musí být vyplněné!", "E_ICP"},
      {"neznámé IČP", [](TRec_Recepty &r, TLekyReceptu &) { r.icp = QStringLiteral("99999999"); }, "Zadané IČL/IČP neexistuje!",
       "E_ICP"},
      {"lékař bez odbornosti a střediska", [](TRec_Recepty &r, TLekyReceptu &) { r.icp = QStringLiteral("22222000"); },
       "Chybně zadané IČL/IČP!", "E_ICP"},
      {"bez střediska", [](TRec_Recepty &r, TLekyReceptu &) { r.stred.clear(); }, "Středisko musí být vyplněné!", "E_Stred"},
      {"neznámé středisko", [](TRec_Recepty &r, TLekyReceptu &) { r.stred = QStringLiteral("999999"); },
       "Zadané středisko neexistuje!", "E_Stred"},
      {"bez léku", [](TRec_Recepty &, TLekyReceptu &l) { l[0].kod.clear(); }, "Na receptu musí být zadán alespoň jeden lék!",
       "E_Kod1"},
      {"bez léku, první řádek magistraliter",
       [](TRec_Recepty &, TLekyReceptu &l) {
         // Only typKod differs from the case above. A line of type 0 carries a name instead of a
         // code, so the same message sends the focus to E_Naz1 and not to E_Kod1.
         l[0].kod.clear();
         l[0].typKod = QStringLiteral("0");
       },
       "Na receptu musí být zadán alespoň jeden lék!", "E_Naz1"},
      {"magistraliter bez složení",
       [](TRec_Recepty &, TLekyReceptu &l) {
         // The good line is copied to the second slot before the first is spoiled. Without it the
         // prescription would hold no medicine at all and the check for at least one would answer
         // first, as in the case above.
         l[1] = l[0];
         l[0].typKod = QStringLiteral("0");
         l[0].naz.clear();
       },
       "Název, složení léku musí být vyplněné!", "E_Naz1"},
      {"HVLP se jménem bez kódu",
       [](TRec_Recepty &, TLekyReceptu &l) {
         // Copy first, clear afterwards: in the other order both slots would be without a code and
         // the check for at least one medicine would take over.
         l[1] = l[0];
         l[0].kod.clear();
         l[0].naz = QStringLiteral("ACIDUM");
       },
       "Kód léku musí být vyplněn!", "E_Kod1"},
      {"neznámý HLP", [](TRec_Recepty &, TLekyReceptu &l) { l[0].typCisLec = QStringLiteral("SUKL"); l[0].kod = QStringLiteral("7777777"); },
       "Zadaný kód HLP neexistuje!", "E_Kod1"},
      {"neznámý HVLP", [](TRec_Recepty &, TLekyReceptu &l) { l[0].kod = QStringLiteral("7777777"); }, "Zadaný kód HVLP neexistuje!",
       "E_Kod1"},
      {"druhý řádek IVLP neznámý, ať je první jakýkoli",
       [](TRec_Recepty &, TLekyReceptu &l) {
         // The first line is a valid composition with a name, so nothing but the second can fail.
         // Type 2 under VZP selects the IVLP message; the same type under SUKL selects IPLP in the
         // next case.
         l[0].typKod = QStringLiteral("0");
         l[0].naz = QStringLiteral("Rp.");
         l[1] = lek(kHvlpJ, "VZP", "2");
         l[1].poradi = 2;
       },
       "Zadaný kód IVLP neexistuje!", "E_Kod2"},
      {"neznámý IPLP", [](TRec_Recepty &, TLekyReceptu &l) { l[0] = lek(kHvlpJ, "SUKL", "2"); }, "Zadaný kód IPLP neexistuje!",
       "E_Kod1"},
      {"nulový počet", [](TRec_Recepty &, TLekyReceptu &l) { l[0].poc = 0; }, "Předepsané množství léku musí být vyplněné!",
       "E_Poc1"},
      {"nezaměňovat bez diagnózy", [](TRec_Recepty &, TLekyReceptu &l) { l[0].nezamenovat = true; },
       "V případě požadavku \"nezaměňovat\" musí být vyplněná diagnóza!", "E_Dia1"},
      {"zvýšená úhrada bez diagnózy", [](TRec_Recepty &, TLekyReceptu &l) { l[0].zvysenaUhrada = true; },
       "V případě zvýšené úhrady musí být vyplněná diagnóza!", "E_Dia1"},
      {"neznámá diagnóza", [](TRec_Recepty &, TLekyReceptu &l) { l[0].dia = QStringLiteral("X999"); }, "Zadaná diagnóza neexistuje!",
       "E_Dia1"},
      {"bez dávkování na druhém řádku",
       [](TRec_Recepty &, TLekyReceptu &l) {
         // Both lines are filled and only the second lacks its dosage, which shows that the lines
         // after the first are checked in full too.
         l[1] = lek(kHvlpU);
         l[1].poradi = 2;
         l[1].ds.clear();
       },
       "Dávkování musí být vyplněné!", "E_Ds2"},
      {"SMS bez telefonu", [](TRec_Recepty &r, TLekyReceptu &) { r.eRpPruvodka = QStringLiteral("SMS"); },
       "Telefonní číslo musí být zadané!", "E_ErpPruvodka_MobTelefon"},
      {"SMS, devět číslic se dvěma mezerami",
       [](TRec_Recepty &r, TLekyReceptu &) {
         // Eleven characters with nine digits. Spaces are not dropped before the check, so the
         // number is refused although 603123456 passes in the next test.
         r.eRpPruvodka = QStringLiteral("SMS");
         r.mobTelefon = QStringLiteral("603 123 456");
       },
       "Chybně zadané telefonní číslo!", "E_ErpPruvodka_MobTelefon"},
      {"SMS, třináct znaků s písmenem",
       [](TRec_Recepty &r, TLekyReceptu &) {
         // Thirteen characters, as long as the accepted +420603123456, so the length alone is not
         // enough: the letter at the end has to be noticed.
         r.eRpPruvodka = QStringLiteral("SMS");
         r.mobTelefon = QStringLiteral("+42060312345a");
       },
       "Chybně zadané telefonní číslo!", "E_ErpPruvodka_MobTelefon"},
      {"e-mail bez adresy", [](TRec_Recepty &r, TLekyReceptu &) { r.eRpPruvodka = QStringLiteral("EMAIL"); },
       "Email musí být zadaný!", "E_ErpPruvodka_Email"},
  };
  // Header and lines are built anew for each case, so one change cannot leak into the next.
  // SCOPED_TRACE adds the case's description to a failure, which would otherwise point at the same
  // line for the whole table.
  for (const PripadKontroly &p : pripady) {
    SCOPED_TRACE(p.popis);
    TRec_Recepty r = hlavicka();
    TLekyReceptu l{lek(kHvlpJ), VychoziLek(2, QStringLiteral("VZP"))};
    p.uprav(r, l);
    // The last argument is the forward tolerance in days. Zero makes tomorrow's date fail here;
    // the next test passes the same date with 1.
    const TChybaReceptu c = KontrolaReceptu(r, l, 0);
    EXPECT_EQ(c.zprava, QString::fromUtf8(p.zprava));
    EXPECT_EQ(c.pole, QString::fromLatin1(p.pole));
  }
}

TEST_F(UlozeniSuite, SpravnyReceptProjde) {
  TRec_Recepty r = hlavicka();
  TLekyReceptu l{lek(kHvlpJ), VychoziLek(2, QStringLiteral("VZP"))};
  // A diagnosis in lower case is accepted. It also meets the condition of nezamenovat, which is
  // refused in the table above when dia is empty.
  l[0].dia = QStringLiteral("j019");
  l[0].nezamenovat = true;
  EXPECT_TRUE(KontrolaReceptu(r, l, 0).ok());
  r.eRpPruvodka = QStringLiteral("SMS");
  for (const char *tel : {"603123456", "+420603123456", "00420603123456"}) {
    r.mobTelefon = QString::fromLatin1(tel);
    // Nine digits and the form with +420 pass, the fourteen characters with 00 do not. QByteArray
    // makes the comparison go by content; two plain const char pointers would be compared by
    // address.
    EXPECT_EQ(KontrolaReceptu(r, l, 0).ok(), QByteArray(tel) != "00420603123456") << tel;
  }
  // The forward tolerance lets tomorrow pass.
  r = hlavicka(TDateTime::today().addDays(1));
  EXPECT_TRUE(KontrolaReceptu(r, l, 1).ok());
}

TEST_F(UlozeniSuite, CislaRadyRokuABezRoku) {
  TRec_Recepty r = hlavicka(den(10, 3, 2025));
  TLekyReceptu l{lek(kHvlpJ), {}};
  // An empty series starts at 1: the year 2025, then 000001 in six digits. The prefix appears in
  // idReceptu only, while cisloReceptu holds the bare number, as the next save shows.
  EXPECT_EQ(uloz(r, l, cislovani(true, 6)).idReceptu, QStringLiteral("RP2025000001"));
  TRec_Recepty r2 = hlavicka(den(11, 3, 2025));
  EXPECT_EQ(uloz(r2, l, cislovani(true, 6)).cisloReceptu, 2025000002LL);
  // Dated in the old year, saved in the new: the old year's series.
  cislo(2024000041);
  TRec_Recepty r3 = hlavicka(den(31, 12, 2024));
  EXPECT_EQ(uloz(r3, l, cislovani(true, 6)).cisloReceptu, 2024000042LL);
  // Without the year one common series, no leading zeros.
  sql("delete from ReceptyCisla");
  cislo(17);
  TRec_Recepty r4 = hlavicka();
  EXPECT_EQ(uloz(r4, l, cislovani(false, 6)).idReceptu, QStringLiteral("RP18"));
  // Numbering off: no number.
  TRec_Recepty r5 = hlavicka();
  TRec_Parametry_Recepty vyp = cislovani(false, 6);
  vyp.recAutomatickyCislovat = false;
  EXPECT_TRUE(uloz(r5, l, vyp).idReceptu.isEmpty());
  // r5.id was filled in by the save. With numbering off there is to be no row in ReceptyCisla, not
  // a row with an empty number.
  EXPECT_EQ(pocet("select count(*) from ReceptyCisla where recId = ?", {r5.id}), 0);
}

// Numbers a practice user wrote with a client of his own, at the top of the series, far above its last number and
// at its next: the next prescription takes the series' next free number, and nothing says the series is spent.
TEST_F(UlozeniSuite, CisloZapsaneMimoProgramRaduNebereANeposouva) {
  cislo(2025000005);
  {
    const hx::testing::KlientPraxe jeho(database(), QStringLiteral("recepty"));
    hx::data::spust(jeho.db(), QStringLiteral("insert into ReceptyCisla (recId, cisloReceptu, idReceptu) values "
                                              "(gen_random_uuid(), 2025999999, 'X1'), (gen_random_uuid(), 2025500000, 'X2'), "
                                              "(gen_random_uuid(), 2025000006, 'X3')"));
  }
  TRec_Recepty r = hlavicka(den(10, 3, 2025));
  TLekyReceptu l{lek(kHvlpJ), {}};
  // The series stands at 5 and X3 already holds 6, so the save gets 7 and the one after it 8. The
  // highest number plus one would leave the six digits after 2025999999, and the last number plus
  // one would collide with X3.
  EXPECT_EQ(uloz(r, l, cislovani(true, 6)).cisloReceptu, 2025000007LL);
  TRec_Recepty r2 = hlavicka(den(11, 3, 2025));
  EXPECT_EQ(uloz(r2, l, cislovani(true, 6)).cisloReceptu, 2025000008LL);
}

TEST_F(UlozeniSuite, VycerpanaRadaDaPosledniCisloJednouPakZpravuANicNeulozi) {
  // With five digits the series of 2025 ends at 202599999, so this seed leaves exactly one number
  // to give out.
  cislo(202599998);
  TRec_Recepty r = hlavicka(den(10, 3, 2025));
  TLekyReceptu l{lek(kHvlpJ), {}};
  EXPECT_EQ(uloz(r, l, cislovani(true, 5)).cisloReceptu, 202599999LL);
  // Counted after the last save that succeeds, so an equal count later means the refused one left
  // no header.
  const int predtim = pocet("select count(*) from Recepty");
  TRec_Recepty dalsi = hlavicka(den(11, 3, 2025));
  try {
    uloz(dalsi, l, cislovani(true, 5));
    // ADD_FAILURE does not leave the test, so the row counts below are still checked when no
    // exception comes.
    ADD_FAILURE() << "vyčerpaná řada přidělila číslo";
  } catch (const EHX_RadaVycerpana &e) {
    EXPECT_TRUE(e.zprava().contains(QStringLiteral("\"RP\" roku 2025"))) << e.zprava().toStdString();
    EXPECT_TRUE(e.zprava().contains(QStringLiteral("vyčerpána")));
  }
  EXPECT_EQ(pocet("select count(*) from Recepty"), predtim);
  EXPECT_EQ(pocet("select count(*) from ReceptyLeky where recId = ?", {dalsi.id}), 0);
  // The next year's series is untouched.
  TRec_Recepty novy = hlavicka(den(2, 1, 2026));
  EXPECT_EQ(uloz(novy, l, cislovani(true, 5)).cisloReceptu, 202600001LL);
}

TEST_F(UlozeniSuite, OsmStanicUkladaNaraz) {
  constexpr int kStanic = 8;
  // Guards cisla and chyby, the two lists that the threads write to.
  QMutex m;
  QList<qint64> cisla;
  QStringList chyby;
  std::vector<std::thread> vlakna;
  // Read before the threads start, so that none of them has to call database().
  const QString host = database().host(), nazev = database().name();
  for (int i = 0; i < kStanic; ++i)
    vlakna.emplace_back([&, i] {
      // Qt keeps connections in one register for the whole process and ties each to the thread
      // that opened it, hence a connection per thread under a name of its own.
      const QString jmeno = QStringLiteral("stanice%1").arg(i);
      {
        // An exception that left the thread's function would end the whole test program. It is
        // kept as text instead and reported after the join.
        try {
          QSqlDatabase s = hx::data::OtevriSpojeni(jmeno, host, -1, nazev, {}, {});
          TRec_Recepty r = hlavicka(den(10, 3, 2025));
          TLekyReceptu l{lek(kHvlpJ), {}};
          TRec_ReceptyCisla c{};
          {
            hx::data::Transakce tx(s);
            ZapisRecept(s, r, l, true, 7, ulozeni(cislovani(true, 6)), c);
            tx.commit();
          }
          // Taken after the commit, so the list holds committed numbers only and the lock on it
          // does not stretch over the database work, which would put the saves in a queue.
          QMutexLocker z(&m);
          cisla << c.cisloReceptu;
        } catch (const std::exception &e) {
          QMutexLocker z(&m);
          chyby << QString::fromUtf8(e.what());
        }
      }
      // Called outside the block in which s lives: Qt wants no QSqlDatabase copy left when a
      // connection is removed.
      QSqlDatabase::removeDatabase(jmeno);
    });
  // From the join on the lists are read without the mutex, so no thread may still be running.
  for (std::thread &v : vlakna)
    v.join();
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
  // The order in which the stations finish is open, so the numbers are sorted first. Equality with
  // 2025000001 to 2025000008 then excludes both a duplicate and a gap.
  std::sort(cisla.begin(), cisla.end());
  QList<qint64> ocekavana;
  for (int i = 1; i <= kStanic; ++i)
    ocekavana << 2025000000LL + i;
  EXPECT_EQ(cisla, ocekavana);
  EXPECT_EQ(pocet("select count(distinct cisloReceptu) from ReceptyCisla"), kStanic);
}

TEST_F(UlozeniSuite, NovyAOpravaZapisujiHlavickuRadkyACislo) {
  TRec_Recepty r = hlavicka(den(10, 3, 2025));
  // An empty text is expected in the table as null, which the isNull check on jmeno below reads.
  r.jmeno.clear();
  r.eRpPruvodka = QStringLiteral("SMS");
  r.mobTelefon = QStringLiteral("603123456");
  // Slot 1 empty, slot 2 filled: one line, first in order.
  TLekyReceptu l{VychoziLek(1, QStringLiteral("VZP")), lek(kHvlpU, "VZP", "1", 2)};
  PrepocitejLek(l[1], r.datRecept, false);
  const TRec_ReceptyCisla c = uloz(r, l, cislovani(true, 6));
  // ASSERT ends the test here, because the queries that follow look up their rows by this id.
  ASSERT_FALSE(r.id.isNull());
  EXPECT_EQ(hodnota("select pacId from Recepty where id = ?", {r.id}).toInt(), 7);
  EXPECT_EQ(hodnota("select pracoviste || '/' || userName from Recepty where id = ?", {r.id}).toString(), QStringLiteral("PRAK/sestra"));
  EXPECT_TRUE(hodnota("select jmeno from Recepty where id = ?", {r.id}).isNull());
  EXPECT_EQ(hodnota("select prijmeni from Recepty where id = ?", {r.id}).toString(), QStringLiteral("Nováková"));
  EXPECT_EQ(hodnota("select poradi from ReceptyLeky where recId = ?", {r.id}).toInt(), 1);
  EXPECT_EQ(pocet("select count(*) from ReceptyLeky where recId = ? and maxi = 91 and mfc = 240.69", {r.id}), 1);

  // A correction: keeps the number, rewrites the lines without repository ids.
  sql("update ReceptyLeky set erpIdLp = gen_random_uuid() where recId = ?", {r.id});
  // Written straight to the table, so r in memory knows nothing of these two values. The
  // correction must leave both columns alone, which the count on erpIdPodani and psymbol confirms.
  sql("update Recepty set erpIdPodani = gen_random_uuid(), psymbol = 'X' where id = ?", {r.id});
  TLekyReceptu oprava{lek(kHvlpJ), lek(kSuklHrazeny, "SUKL")};
  PrepocitejLek(oprava[0], r.datRecept, false);
  // The copy keeps the id, and with novy false the save works on the existing prescription.
  TRec_Recepty ro = r;
  ro.icp = QStringLiteral("11111000");
  // Zero is expected in the table as null.
  ro.pocetVydani = 0;
  uloz(ro, oprava, cislovani(true, 6), false);
  EXPECT_EQ(pocet("select count(*) from ReceptyLeky where recId = ?", {r.id}), 2);
  EXPECT_EQ(pocet("select count(*) from ReceptyLeky where recId = ? and erpIdLp is not null", {r.id}), 0);
  // Automatic numbering was on for the correction as well, yet no second number may be drawn.
  EXPECT_EQ(pocet("select count(*) from ReceptyCisla"), 1);
  EXPECT_EQ(hodnota("select cisloReceptu from ReceptyCisla where recId = ?", {r.id}).toLongLong(), c.cisloReceptu);
  EXPECT_TRUE(hodnota("select pocetVydani from Recepty where id = ?", {r.id}).isNull());
  EXPECT_EQ(pocet("select count(*) from Recepty where id = ? and erpIdPodani is not null and psymbol = 'X'", {r.id}), 1);

  const QList<TRadekReceptu> seznam = NactiRecepty(db(), 7, QStringLiteral("PRAK"), {});
  ASSERT_EQ(seznam.size(), 1);
  EXPECT_EQ(seznam[0].cislo.idReceptu, c.idReceptu);
  // The name is that of the corrected first line, kHvlpJ, and no longer of the kHvlpU line saved
  // first.
  EXPECT_EQ(seznam[0].naz1, QStringLiteral("ACIDUM J"));
  EXPECT_TRUE(NactiRecepty(db(), 7, QStringLiteral("JINE"), {}).isEmpty());
}

TEST_F(UlozeniSuite, OdpovedUlozisteZapiseIdentifikatoryAZruseni) {
  TRec_Recepty r = hlavicka(den(10, 3, 2025));
  TLekyReceptu l{lek(kHvlpJ), lek(kHvlpU)};
  // Gives the second line its own place, by which the query below orders the stored ids.
  l[1].poradi = 2;
  uloz(r, l, cislovani(true, 6));
  // The card carries another surname than the header made by hlavicka. Its first name and its
  // tUlice are to end up in the stored prescription.
  TRec_Kartoteka k{};
  k.jmeno = QStringLiteral("Eva");
  k.prijmeni = QStringLiteral("Horáková");
  k.tUlice = QStringLiteral("Lesní 4");
  // Three line ids for two lines: as many as both have.
  ZapisZalozeniEReceptu(db(), r.id, QStringLiteral("ABCD1234EFGH"), QStringLiteral("6f7a1f6e-0d1e-4a53-9a8e-0000000000aa"), k,
                        {QStringLiteral("6f7a1f6e-0d1e-4a53-9a8e-0000000000b1"), QStringLiteral("6f7a1f6e-0d1e-4a53-9a8e-0000000000b2"),
                         QStringLiteral("6f7a1f6e-0d1e-4a53-9a8e-0000000000b3")});
  EXPECT_EQ(hodnota("select erpIdDokladu || '/' || erpIdPodani::text || '/' || jmeno || '/' || ulice from Recepty where id = ?",
                    {r.id})
                .toString(),
            QStringLiteral("ABCD1234EFGH/6f7a1f6e-0d1e-4a53-9a8e-0000000000aa/Eva/Lesní 4"));
  EXPECT_EQ(hodnota("select string_agg(erpIdLp::text, ',' order by poradi) from ReceptyLeky where recId = ?", {r.id}).toString(),
            QStringLiteral("6f7a1f6e-0d1e-4a53-9a8e-0000000000b1,6f7a1f6e-0d1e-4a53-9a8e-0000000000b2"));
  const TDateTime cas = TDateTime::fromDateTime(QDate(2025, 3, 11), QTime(9, 30));
  // Only the id and the time are handed over; the neplatny flag and the reason 'chyba' are set by
  // the function itself.
  OznacZrusenyEReceptem(db(), r.id, cas);
  EXPECT_EQ(pocet("select count(*) from Recepty where id = ? and neplatny = 1 and duvodZruseni = 'chyba' and datZruseni = "
                  "'2025-03-11 09:30'",
                  {r.id}),
            1);
}

TEST_F(UlozeniSuite, CiziKlicNedrziCislovaniADrzenaRadaJmenujeDrzitele) {
  QSqlDatabase jine = database().open(QStringLiteral("recepty_jine"));
  // The key the year's numbering once waited on, held by any login, holds no save.
  hx::data::spust(jine, QStringLiteral("select pg_advisory_lock(?, 2025)"), {qint32(0x52656370)});
  const int pred = pocet("select count(*) from ReceptyCisla");
  {
    TRec_Recepty r = hlavicka(den(10, 3, 2025));
    TLekyReceptu l{lek(kHvlpJ), {}};
    TRec_ReceptyCisla c{};
    hx::data::Transakce tx(db());
    // Valid for this transaction only. If the save did wait for the advisory lock, it would fail
    // after a second instead of hanging the test.
    hx::data::spust(db(), QStringLiteral("set local lock_timeout = '1s'"));
    ZapisRecept(db(), r, l, true, 7, ulozeni(cislovani(true, 6)), c);
    tx.commit();
  }
  EXPECT_EQ(pocet("select count(*) from ReceptyCisla"), pred + 1);
  hx::data::spust(jine, QStringLiteral("select pg_advisory_unlock_all()"));
  // The year's series held by another transaction: the save that waited too long says whose, and writes nothing.
  hx::data::spust(jine, QStringLiteral("begin"));
  // FOR UPDATE locks only rows it finds, so the 2025 row has to exist; the save above has just
  // used that series. The explicit begin keeps the lock until the rollback, where a lone statement
  // would drop it at once.
  hx::data::spust(jine, QStringLiteral("select from ZamkyRad where rada = 'Recepty' and klic = '2025' for update"));
  {
    TRec_Recepty r = hlavicka(den(10, 3, 2025));
    TLekyReceptu l{lek(kHvlpJ), {}};
    TRec_ReceptyCisla c{};
    // tx lives in this block and is never committed. PostgreSQL refuses further statements in a
    // transaction after an error, so it has to be over before the count at the end runs on the
    // same connection.
    hx::data::Transakce tx(db());
    hx::data::spust(db(), QStringLiteral("set local lock_timeout = '100ms'"));
    try {
      ZapisRecept(db(), r, l, true, 7, ulozeni(cislovani(true, 6)), c);
      ADD_FAILURE() << "numbered from a series another transaction holds";
    } catch (const EHX_Databaze &e) {
      EXPECT_TRUE(hx::data::jeDrzenaRada(e)) << e.sqlState().toStdString();
      // Only the fixed beginning is compared, since the part in the bracket describes the holder
      // and depends on the run.
      EXPECT_TRUE(e.zprava().startsWith(QStringLiteral("Číselnou řadu receptů \"RP\" roku 2025 právě používá jiná stanice (")))
          << e.zprava().toStdString();
    }
  }
  hx::data::spust(jine, QStringLiteral("rollback"));
  jine.close();
  EXPECT_EQ(pocet("select count(*) from ReceptyCisla"), pred + 1);
}

} // namespace
