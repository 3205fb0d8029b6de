// Line tables without the window: the order of direct writes, new-line prefill, what the lines take over from an
// accepted header, the indication group's price, the "Neúčtovat" rule of the phoniatric vouchers and the price
// decision of a drug or aid line.
#include "billing/documents/pole_dokladu.h"
#include "billing/documents/pomucky_dokladu.h"
#include "billing/documents/radky_dokladu.h"
#include "billing/documents/ulozeni_radku.h"
#include "billing/documents/zahlavi_dokladu.h"

#include <QtCore/QObject>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

using namespace hx::doklady;

namespace {

// These tests exercise the line tables and the decisions around them in memory, with no database.
// A test asks for a document of some type, writes lines into its tables, calls one of the document
// functions and reads back the columns or header fields it changed. The tables belong to the
// fixture, not to the document, and creating a document empties them all. A test that makes
// several documents must therefore finish with the lines of one before asking for the next.
class RadkySuite : public ::testing::Test {
protected:
  // The tables are assigned before they are emptied, and the type is also written into the header,
  // where functions that receive only the document can find it.
  TDokladEditoru doklad(const QString &typ) {
    TDokladEditoru d;
    tabulky.priradTypu(d, typ);
    for (TPametovaTabulka *t : tabulky.vsechny())
      t->vyprazdni();
    d.hlavicka.typdok = typ;
    return d;
  }
  // Starts from the table's empty row, so columns left out of the map keep their blank values.
  // QSqlRecord::setValue ignores a name it does not know, so a mistyped column is dropped without
  // an error.
  static QSqlRecord radek(const TPametovaTabulka &t, const QVariantMap &hodnoty) {
    QSqlRecord r = t.prazdnyRadek();
    for (auto it = hodnoty.begin(); it != hodnoty.end(); ++it)
      r.setValue(it.key(), it.value());
    return r;
  }
  // Reads one column from top to bottom as text, which is why numbers are compared as "1" and
  // flags as "true" or "false".
  static QStringList sloupec(const TPametovaTabulka &t, const char *pole) {
    QStringList s;
    for (int i = 0; i < t.pocet(); ++i)
      s << t.radek(i).value(QString::fromLatin1(pole)).toString();
    return s;
  }
  // Must stay declared before tabulky: members are constructed in this order, and tabulky takes
  // the owner's address.
  QObject vlastnik;
  TTabulkyEditoru tabulky{&vlastnik};
  const QDateTime den{QDate(2026, 3, 2), QTime(0, 0)};
};

TEST_F(RadkySuite, PrimyZapisRadiNovyRadekNaZacatek) {
  TDokladEditoru d = doklad("05");
  TPametovaTabulka &t = *d.vykony;
  // Index -1 asks for a new line; an index of 0 or more replaces the line at that place.
  zapisRadekPrimo(t, radek(t, {{"kod", "09513"}, {"datVyk", den}}), -1);
  zapisRadekPrimo(t, radek(t, {{"kod", "09511"}, {"datVyk", den}}), -1);
  const int i = zapisRadekPrimo(t, radek(t, {{"kod", "09512"}, {"datVyk", den.addDays(5)}}), -1);
  EXPECT_EQ(i, 0);
  // 09511 has the same day as 09513 but was written later, so it stands above it; 09512, five days
  // newer, comes first.
  EXPECT_EQ(sloupec(t, "kod"), (QStringList{"09512", "09511", "09513"}));
  // The numbers follow the position, not the order of entry: 09513 was written first and ends up
  // as 3.
  EXPECT_EQ(sloupec(t, "porCis"), (QStringList{"1", "2", "3"}));
  // A corrected row keeps its place.
  EXPECT_EQ(zapisRadekPrimo(t, radek(t, {{"kod", "09999"}, {"datVyk", den}}), 1), 1);
  EXPECT_EQ(sloupec(t, "kod"), (QStringList{"09512", "09999", "09513"}));
}

TEST_F(RadkySuite, PredvyplneniNovehoVykonu) {
  TDokladEditoru d = doklad("05");
  d.hlavicka.cispojist = QStringLiteral("7801011234");
  // The "x" in cisPojist is a marker that shows whether the number is copied from the line or
  // taken from the header.
  zapisRadekPrimo(*d.vykony,
                  radek(*d.vykony, {{"kod", "09513"}, {"datVyk", den}, {"pocet", 1}, {"dia", "J06"}, {"cisPojist", "x"}}), -1);
  PredvyplneniVykonu p;
  // Today is 9 March and the line is dated 2 March, so the date of the new line reveals its
  // source.
  p.dnes = TDateTime::fromDate(2026, 3, 9);
  p.AutRad = true;
  QSqlRecord r = novyVykon(*d.vykony, 0, d, {}, {}, p);
  EXPECT_EQ(r.value("kod").toString(), QStringLiteral("09513"));
  EXPECT_EQ(r.value("dia").toString(), QStringLiteral("J06"));
  EXPECT_EQ(r.value("datVyk").toDateTime(), den);
  // The insured number comes from the header even when the rest is copied, so the "x" of the line
  // does not appear.
  EXPECT_EQ(r.value("cisPojist").toString(), QStringLiteral("7801011234"));
  // With neopisovat on, the code stays blank, the date falls back to dnes and the count to 1.
  p.neopisovat = true;
  r = novyVykon(*d.vykony, 0, d, {}, {}, p);
  EXPECT_TRUE(r.value("kod").toString().isEmpty());
  EXPECT_EQ(r.value("datVyk").toDateTime().date(), QDate(2026, 3, 9));
  EXPECT_EQ(r.value("pocet").toInt(), 1);
  // A caller's preset count of 1 keeps the line's count; another replaces it.
  p.neopisovat = false;
  // The new line has the same day and goes to the top, so index 0 below means this line with the
  // count 3.
  zapisRadekPrimo(*d.vykony, radek(*d.vykony, {{"kod", "09511"}, {"datVyk", den}, {"pocet", 3}}), -1);
  p.aut.kod = QStringLiteral("01021");
  p.aut.pocet = 1;
  EXPECT_EQ(novyVykon(*d.vykony, 0, d, {}, {}, p).value("pocet").toInt(), 3);
  p.aut.pocet = 2;
  EXPECT_EQ(novyVykon(*d.vykony, 0, d, {}, {}, p).value("pocet").toInt(), 2);

  // Type 80 copies the date even with the parameter on; the first 36 line goes to the patient's address.
  TDokladEditoru d80 = doklad("80");
  // This line has only a date, so the surname checked below cannot have been copied from it; it
  // comes from the patient record.
  zapisRadekPrimo(*d80.vykony, radek(*d80.vykony, {{"datVyk", den}}), -1);
  p.neopisovat = true;
  p.kartaPacienta = true;
  TRec_Kartoteka pacient{};
  pacient.prijmeni = QStringLiteral("Nováková");
  pacient.tObec = QStringLiteral("Brno");
  r = novyVykon(*d80.vykony, 0, d80, pacient, {}, p);
  EXPECT_EQ(r.value("datVyk").toDateTime(), den);
  EXPECT_EQ(r.value("prijmeni").toString(), QStringLiteral("Nováková"));
  TDokladEditoru d36 = doklad("36");
  d36.hlavicka36.kodDop = QStringLiteral("31");
  TRec_KartotekaEvidence karta{};
  karta.dia = QStringLiteral("I10");
  // Index -1 means there is no line to copy. The town then comes from the patient, the diagnosis
  // from the card and the code from the header; "31" also wins over the preset "01021" still held
  // in p.aut.
  r = novyVykon(*d36.vykony, -1, d36, pacient, karta, p);
  EXPECT_EQ(r.value("cilObec").toString(), QStringLiteral("Brno"));
  EXPECT_EQ(r.value("dia").toString(), QStringLiteral("I10"));
  EXPECT_EQ(r.value("kod").toString(), QStringLiteral("31"));
}

TEST_F(RadkySuite, LimityRadku) {
  EXPECT_EQ(limitRadku("01"), 99);
  EXPECT_EQ(limitRadku("34"), 5);
  EXPECT_EQ(limitRadku("12"), 10);
  EXPECT_EQ(limitRadku("14"), 6);
  // Only the opening sentence, with the limit filled in, and the blank line after it are fixed
  // here; the text that follows may change freely.
  EXPECT_TRUE(textLimituVykonu(99).startsWith(
      QStringLiteral("Při založení nové řádky výkonu byl překročen maximální počet výkonů (99) na dokladu.\n\n")));
  EXPECT_TRUE(textLimituPomucek(6).contains(QStringLiteral("pomůcek (6) na dokladu.")));
}

TEST_F(RadkySuite, RadkyPrebirajiZahlavi) {
  TDokladEditoru d = doklad("05");
  // Both lines are written while the header has no insured number yet.
  zapisRadekPrimo(*d.vykony, radek(*d.vykony, {{"kod", "09513"}, {"datVyk", den}}), -1);
  zapisRadekPrimo(*d.vykony, radek(*d.vykony, {{"kod", "09511"}, {"datVyk", den}}), -1);
  // The number typed into the header for the first time reaches every line.
  d.hlavicka.cispojist = QStringLiteral("7801011234");
  prevezmiZahlaviDoRadku(d, "05", QString());
  EXPECT_EQ(sloupec(*d.vykony, "cisPojist"), (QStringList{"7801011234", "7801011234"}));
  // Nothing to rewrite when neither number is filled.
  d.vykony->nastav(0, "cisPojist", "x");
  d.hlavicka.cispojist.clear();
  prevezmiZahlaviDoRadku(d, "05", QString());
  EXPECT_EQ(sloupec(*d.vykony, "cisPojist").first(), QStringLiteral("x"));

  TDokladEditoru d36 = doklad("36");
  zapisRadekPrimo(*d36.vykony, radek(*d36.vykony, {{"kod", "31"}, {"datVyk", den}}), -1);
  d36.hlavicka36.kodDop = QStringLiteral("32");
  // For type 36 the header's kodDop replaces the code of a line that already had one, 31 becoming
  // 32.
  prevezmiZahlaviDoRadku(d36, "36", QString());
  EXPECT_EQ(sloupec(*d36.vykony, "kod"), QStringList{"32"});

  TDokladEditoru d34 = doklad("34");
  zapisRadekPrimo(*d34.vykony, radek(*d34.vykony, {{"kod", "01"}, {"datVyk", den}}), -1);
  d34.hlavicka34.datTrans = TDateTime::fromDate(2026, 3, 20);
  // For type 34 the line date follows datTrans, moving from 2 March to 20 March.
  prevezmiZahlaviDoRadku(d34, "34", QString());
  EXPECT_EQ(d34.vykony->radek(0).value("datVyk").toDateTime().date(), QDate(2026, 3, 20));

  TDokladEditoru d14 = doklad("14");
  zapisRadekPrimo(*d14.pomucky, radek(*d14.pomucky, {{"kod", "0001234"}, {"datLec", den}}), -1);
  d14.hlavicka14.datVyd = TDateTime::fromDate(2026, 3, 21);
  // Type 14 keeps its lines in the aids table, and there datLec follows the header's datVyd.
  prevezmiZahlaviDoRadku(d14, "14", QString());
  EXPECT_EQ(d14.pomucky->radek(0).value("datLec").toDateTime().date(), QDate(2026, 3, 21));
}

TEST_F(RadkySuite, CenaIndikacniSkupiny) {
  const Currency cenik(1200), typed(1500);
  // Each case gives the typed price, whether own prices are allowed and what the user would
  // answer, then the expected price and own-price flag.
  struct Pripad {
    Currency typed;
    bool vlastniCeny, odpoved;
    Currency cena;
    bool vlastni;
  } pripady[] = {
      {cenik, true, true, cenik, false}, // equal: the flag is cleared
      {typed, true, true, typed, true},  {typed, true, false, cenik, false}, {typed, false, true, cenik, false},
  };
  for (const Pripad &p : pripady) {
    TRec_PojDoklady14 h{};
    h.indSkupinaCena = p.typed;
    // The flag starts as true in every case, so a false at the end proves that the function
    // cleared it.
    h.indSkupinaVlastniCena = true;
    bool ptal = false;
    // The question is a callback so that it is asked only when needed. A typed 1500 against the
    // list price 1200 is asked about if own prices are allowed, and a "no" brings back 1200; if
    // they are not allowed, 1200 is set without asking.
    urciCenuIndSkupiny(h, cenik, p.vlastniCeny, [&] {
      ptal = true;
      return p.odpoved;
    });
    EXPECT_EQ(h.indSkupinaCena, p.cena);
    EXPECT_EQ(h.indSkupinaVlastniCena, p.vlastni);
    EXPECT_EQ(ptal, p.vlastniCeny && p.typed != cenik);
  }
  // The first header field of type 14 depends on the data interface passed in, so the two calls
  // differ only in that argument.
  EXPECT_EQ(polePrvniZahlavi("14", DatoveRozhrani_DR62_012025), QStringLiteral("E_Dia14"));
  EXPECT_EQ(polePrvniZahlavi("14", DatoveRozhrani_DR62_072016), QStringLiteral("CB_Uhrada14"));
  EXPECT_EQ(polePrvniZahlavi("06", DatoveRozhrani_DR62_012025), QStringLiteral("E_ICPZad06"));

  // After creation: the diagnosis once the doctor is complete, else the doctor; the insured number when standalone.
  TRec_PojDoklady h{};
  h.icp = QStringLiteral("22223333");
  h.odb = QStringLiteral("001");
  // The predicate tells whether a field can take the focus; this one accepts every field.
  const auto vse = [](const QString &) { return true; };
  // The doctor still counts as incomplete here, because icp and odb are filled but stred is not.
  EXPECT_EQ(poleFokusuZalozeni("01", false, h, DatoveRozhrani_DR62_012025, false, vse), QStringLiteral("E_ICP01"));
  h.stred = QStringLiteral("S1");
  EXPECT_EQ(poleFokusuZalozeni("01", false, h, DatoveRozhrani_DR62_012025, false, vse), QStringLiteral("E_Dia01"));
  // With the fifth argument true the focus goes to the doctor's field even though the doctor is
  // complete.
  EXPECT_EQ(poleFokusuZalozeni("01", false, h, DatoveRozhrani_DR62_012025, true, vse), QStringLiteral("E_ICP01"));
  EXPECT_EQ(poleFokusuZalozeni("06", false, h, DatoveRozhrani_DR62_012025, false, vse), QStringLiteral("E_ICPZad06"));
  // The predicate accepts only E_Stred80, so the search has to pass over the other candidates
  // until it reaches that field.
  EXPECT_EQ(poleFokusuZalozeni("80", false, h, DatoveRozhrani_DR62_012025, false, [](const QString &n) { return n == "E_Stred80"; }),
            QStringLiteral("E_Stred80"));
  EXPECT_EQ(poleFokusuZalozeni("36", true, h, DatoveRozhrani_DR62_012025, false, vse), QStringLiteral("E_CisPojist36"));
}

TEST_F(RadkySuite, PoleKontrolyAPrvniPoleVykonu) {
  // A check names the field; the focus goes to the box that shows it.
  const std::pair<const char *, const char *> kontroly[] = {
      {"E_RDatVyk01", "E_RDat01"}, {"E_RDatLec03s", "E_RDat03s"}, {"E_RCispojist05", "E_RCisPojist05"},
      {"E_RKod01", "E_RKod01"},    {"E_Dia01", "E_Dia01"}};
  for (const auto &[pole, box] : kontroly)
    EXPECT_EQ(poleKontroly(QString::fromLatin1(pole)), QString::fromLatin1(box)) << pole;
  // The flag tells a new line from an existing one. It matters for type 80, which starts at the
  // date only on a new line, but not for type 34.
  const std::tuple<const char *, bool, const char *> prvni[] = {
      {"01", true, "E_RDat01"}, {"34", true, "E_RKod34"}, {"34", false, "E_RKod34"},
      {"80", true, "E_RDat80"}, {"80", false, "E_RCisPojist80"}};
  for (const auto &[typ, novy, box] : prvni)
    EXPECT_EQ(polePrvniVykonu(QString::fromLatin1(typ), novy), QString::fromLatin1(box)) << typ << novy;
}

TEST_F(RadkySuite, NeuctovatSkupiny14) {
  // Devices "S1" and "S2" are of group "S", "S1" without a maker; "X" of another group.
  const TSkupinaPomucky skupina = [](const QString &kod, TDateTime, QString &skp, QString &vyr) {
    skp = kod.startsWith('S') ? QStringLiteral("S") : QStringLiteral("A");
    vyr = kod == QLatin1String("S1") ? QString() : QStringLiteral("V");
    return true;
  };
  TDokladEditoru d = doklad("14");
  d.hlavicka14.datVyd = TDateTime::fromDate(2026, 3, 2);
  d.hlavicka14.indSkupinaCena = Currency(10000);
  zapisRadekPrimo(*d.pomucky, radek(*d.pomucky, {{"kod", "S2"}, {"cena", 5000.0}, {"datLec", den}}), -1);
  zapisRadekPrimo(*d.pomucky, radek(*d.pomucky, {{"kod", "S1"}, {"cena", 6000.0}, {"datLec", den}}), -1);
  const CenyPomucek14 c = ZjistiCenyPomucek14(*d.pomucky, skupina);
  // Both lines belong to group "S", so the total is 5000 + 6000.
  EXPECT_EQ(c.Celkem, Currency(11000));
  EXPECT_EQ(c.Prvni, Currency(6000));

  // An adult: the group is billed, the aids are not.
  UrciNeuctovat14(d, skupina, TDateTime::fromDate(1970, 1, 1));
  EXPECT_FALSE(d.hlavicka14.indSkupinaNeuctovat);
  // The flag means "do not bill", so "true" on both lines leaves only the group price to be
  // billed.
  EXPECT_EQ(sloupec(*d.pomucky, "neuctovat"), (QStringList{"true", "true"}));
  // A child of ten: 11000 < 10000 + 6000, so both aids are billed and the group is not.
  UrciNeuctovat14(d, skupina, TDateTime::fromDate(2016, 1, 1));
  EXPECT_TRUE(d.hlavicka14.indSkupinaNeuctovat);
  EXPECT_EQ(sloupec(*d.pomucky, "neuctovat"), (QStringList{"false", "false"}));

  // Deleting every aid leaves no group aid, so the group is not billed; no stale flag stays.
  UrciNeuctovat14(d, skupina, TDateTime::fromDate(1970, 1, 1));
  d.pomucky->odeber(0);
  // Index 0 again, because the remaining line moved up after the first removal.
  d.pomucky->odeber(0);
  UrciNeuctovat14(d, skupina, TDateTime::fromDate(1970, 1, 1));
  EXPECT_TRUE(d.hlavicka14.indSkupinaNeuctovat);

  // One group aid: Prvni is 0.
  zapisRadekPrimo(*d.pomucky, radek(*d.pomucky, {{"kod", "S1"}, {"cena", 6000.0}, {"datLec", den}}), -1);
  // A single aid is enough to report the group as present, although Prvni stays at zero.
  EXPECT_TRUE(ZjistiCenyPomucek14(*d.pomucky, skupina).skupinaS);
  EXPECT_EQ(ZjistiCenyPomucek14(*d.pomucky, skupina).Prvni, Currency());
  // Exactly 18 years on the issue date is no longer a child.
  EXPECT_FALSE(JePacientDite(TDateTime::fromDate(2008, 3, 2), TDateTime::fromDate(2026, 3, 2)));
  // A birth date equal to the issue date does not count as a child either, so an age of zero days
  // is excluded.
  EXPECT_FALSE(JePacientDite(TDateTime::fromDate(2026, 3, 2), TDateTime::fromDate(2026, 3, 2)));
  // The 18th birthday falls on the day after issue, so the patient is still a child.
  EXPECT_TRUE(JePacientDite(TDateTime::fromDate(2008, 3, 3), TDateTime::fromDate(2026, 3, 2)));
}

} // namespace

namespace {

TEST_F(RadkySuite, RozsahDatAObdobiDokladu) {
  TDokladEditoru d = doklad("01");
  zapisRadekPrimo(*d.vykony, radek(*d.vykony, {{"kod", "1"}, {"datVyk", QDateTime(QDate(2026, 3, 3), QTime())}}), -1);
  zapisRadekPrimo(*d.vykony, radek(*d.vykony, {{"kod", "2"}, {"datVyk", QDateTime(QDate(2026, 3, 28), QTime())}}), -1);
  // The drug line lies between the two procedure dates, so at first it does not affect either end
  // of the range.
  zapisRadekPrimo(*d.leciva, radek(*d.leciva, {{"kod", "3"}, {"datLec", QDateTime(QDate(2026, 3, 10), QTime())}}), -1);
  TDateTime od, do_;
  ASSERT_TRUE(ZjistiRozsahDatRadek(d, {}, od, do_));
  EXPECT_EQ(od.toDate(), QDate(2026, 3, 3));
  EXPECT_EQ(do_.toDate(), QDate(2026, 3, 28));
  // The corrected line is left out.
  const int i = d.vykony->pocet() - 1;
  ASSERT_TRUE(ZjistiRozsahDatRadek(d, d.vykony->radek(i).value("id").toUuid(), od, do_));
  EXPECT_EQ(do_.toDate(), QDate(2026, 3, 10));
  d.hlavicka.rok = 2025;
  d.hlavicka.mesic = 12;
  // A stored document keeps the year its rows are stored under; the save moves it.
  NastavObdobiDokladu(d, true);
  EXPECT_EQ(d.hlavicka.rok, 2025);
  EXPECT_EQ(d.hlavicka.mesic, 3);
  // Without the second argument the year follows the lines too, giving 3/2026.
  NastavObdobiDokladu(d);
  EXPECT_EQ(d.hlavicka.rok, 2026);
  EXPECT_EQ(d.hlavicka.mesic, 3);
  // Without lines the period stays.
  TDokladEditoru prazdny = doklad("12");
  prazdny.hlavicka.mesic = 1;
  NastavObdobiDokladu(prazdny);
  EXPECT_EQ(prazdny.hlavicka.mesic, 1);
  // False is how the range function reports that there are no dated lines; od and do_ should not
  // be used after it.
  EXPECT_FALSE(ZjistiRozsahDatRadek(prazdny, {}, od, do_));
}

TEST(PoleDokladu, RutinyPoli) {
  // The expected pair is the start and the length of the run of zeros at the end: in "12345000" it
  // starts at position 5 and has 3 characters. The pair -1 and 0 means no such run, and also a
  // number that is not 8 characters long, such as "1200000".
  const struct {
    const char *icp;
    int od, delka;
  } icp[] = {{"12000000", 2, 6}, {"12345000", 5, 3}, {"12345678", -1, 0}, {"1200000", -1, 0}};
  for (const auto &p : icp)
    EXPECT_EQ(nulovyKonecICP(QString::fromLatin1(p.icp)), qMakePair(p.od, p.delka)) << p.icp;
  // Five digits are padded to seven with zeros, while six digits are left as they are.
  EXPECT_EQ(doplnKodNa7("12345"), QStringLiteral("0012345"));
  EXPECT_EQ(doplnKodNa7("123456"), QStringLiteral("123456"));
  EXPECT_EQ(NastavCharDok("1"), QStringLiteral("P"));
  EXPECT_EQ(NastavCharDok("2"), QStringLiteral("O"));
  // An unknown value gives an empty text rather than a default, and the reverse function treats
  // empty input the same way.
  EXPECT_EQ(NastavCharDok("3"), QString());
  EXPECT_EQ(ZjistiCharDok("O"), QStringLiteral("2"));
  EXPECT_EQ(ZjistiCharDok(""), QString());
  // With "1" the amount is multiplied, 3 × 250 = 750; with "0" the count is ignored and 250 stays.
  EXPECT_EQ(castkaDopravy36("1", 3, Currency(250)), Currency(750));
  EXPECT_EQ(castkaDopravy36("0", 3, Currency(250)), Currency(250));
}

TEST_F(RadkySuite, NoveLecivoOpisujeAktualniRadek) {
  TDokladEditoru d = doklad(QStringLiteral("01s"));
  TPametovaTabulka &l = *d.leciva;
  const TDateTime dnes = TDateTime::fromDate(2026, 3, 9);
  // An empty table: today and the document's own kind.
  for (const char *typ : {"03", "03s"}) {
    const QSqlRecord r = noveLecivo(l, -1, QString::fromLatin1(typ), true, dnes);
    EXPECT_EQ(r.value("datLec").toDateTime(), dnes.toDateTime());
    // On an empty table the type decides typKod: "03s" gives 4 and "03" gives 1.
    EXPECT_EQ(r.value("typKod").toString(), qstrcmp(typ, "03s") == 0 ? QStringLiteral("4") : QStringLiteral("1"));
  }
  // The lines are added with pridej, and the first one stays at index 0, so the copy below comes
  // from the line with code 0000003.
  l.pridej(radek(l, {{"datLec", den}, {"typKod", "2"}, {"kod", "0000003"}, {"dokl", 7}}));
  l.pridej(radek(l, {{"datLec", den}, {"typKod", "1"}, {"kod", "0000001"}, {"dokl", 8}}));
  const QSqlRecord opis = noveLecivo(l, 0, QStringLiteral("03s"), true, dnes);
  EXPECT_EQ(opis.value("datLec").toDateTime(), den);
  // The copied line's 2 wins over the 4 that "03s" gives on an empty table.
  EXPECT_EQ(opis.value("typKod").toString(), QStringLiteral("2"));
  EXPECT_EQ(opis.value("kod").toString(), QStringLiteral("0000003"));
  // With the fourth argument false the code is not copied, even though index 0 points to a filled
  // line.
  EXPECT_EQ(noveLecivo(l, 0, QStringLiteral("03s"), false, dnes).value("kod").toString(), QString());
  // Lines are counted by their dokl value, so the line of document 8 in the same table is left
  // out.
  EXPECT_EQ(pocetLecivDokladu(l, 7), 1);
  EXPECT_EQ(pocetLecivDokladu(l, 9), 0);
}

TEST(CenaPolozky, VlastniCenaJenPovolenaAPotvrzena) {
  struct Pripad {
    const char *popis;
    int cena;
    bool povoleno, potvrzeno;
    int vysledna;
    bool vlastni, dotaz;
  };
  // The list price is 100 in every case. The second and third cases differ only in the answer: 120
  // is kept when confirmed and falls back to 100 when refused. In the last case the prepared "yes"
  // must have no effect, because own prices are not allowed.
  const Pripad pripady[] = {
      {"cena číselníku", 100, true, true, 100, false, false},
      {"vlastní cena potvrzena", 120, true, true, 120, true, true},
      {"vlastní cena odmítnuta", 120, true, false, 100, false, true},
      {"vlastní ceny nepovoleny", 120, false, true, 100, false, false},
  };
  for (const Pripad &p : pripady) {
    // Adds the name of the case to a failure message, since all cases share the same assertions.
    SCOPED_TRACE(p.popis);
    TRec_PojLeciva r{};
    r.cena = Currency(p.cena);
    // Set in advance so that the cases expecting false prove the flag is actively cleared.
    r.vlastniCena = true;
    bool dotaz = false;
    // The callback records that it was called, which separates a refused price from one replaced
    // without a question; both end at 100.
    rozhodniCenu(r, Currency(100), p.povoleno, [&] {
      dotaz = true;
      return p.potvrzeno;
    });
    EXPECT_EQ(r.cena, Currency(p.vysledna));
    EXPECT_EQ(r.vlastniCena, p.vlastni);
    EXPECT_EQ(dotaz, p.dotaz);
  }
}

} // namespace
