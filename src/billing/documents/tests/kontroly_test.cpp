// The header and line checks of the insurer documents: a valid document of every type passes its whole sequence,
// and a table of bad documents reaches every message; the questions, the cause diagnosis and the valuation.
#include "billing/documents/tests/kontroly_fixture.h"

#include "core/data/Obj_Anamneza.h"

#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

using namespace hx::doklady;
using namespace hx::doklady::testing;

namespace {

// The tests run the document checks of the billing code on valid records and on records with one
// spoiled field, and compare what the user would be shown. The builders below give a record that
// passes; a table row changes one thing in a fresh copy and holds the check as a function, so
// nothing runs until the loop calls it. Messages gather in the fixture's texty and titulky, and
// odpoved is the answer a question receives. The code tables, switches and release of the data
// interface live in dm and parametry, which the rows of a test share, so whatever a row changes
// there it must put back before it returns.
struct Pripad {
  const char *popis;
  std::function<bool()> kontrola;
  QString zprava; ///< the one message the failed check shows
};

// The conversion from the common header comes first and the fields particular to the type are set
// after it, so the values written here are the ones the checks see. The issue date has to stay on
// or after the request date taken from the common header, which the 14 check compares it with.
TRec_PojDoklady12 h12() {
  TRec_PojDoklady12 h{};
  PrevedRec_PojDokladyNaPojDoklady12(hlavicka(QStringLiteral("12")), h);
  h.uhrada = QStringLiteral("I");
  h.datVyd = den(5, 3, 2026);
  return h;
}
// The group code must be a known one, yet it is deliberately absent from the contracted list: the
// row "group not contracted" uses this record unchanged and merely turns IOVK_Lec on.
TRec_PojDoklady14 h14() {
  TRec_PojDoklady14 h{};
  PrevedRec_PojDokladyNaPojDoklady14(hlavicka(QStringLiteral("14")), h);
  h.uhrada = QStringLiteral("I");
  h.datVyd = den(5, 3, 2026);
  h.indSkupina = QStringLiteral("0000004");
  return h;
}
// Start and destination share the same address on purpose, which still passes because the checks
// look at one field at a time and do not compare the two ends.
TRec_PojDoklady34 h34() {
  TRec_PojDoklady34 h{};
  PrevedRec_PojDokladyNaPojDoklady34(hlavicka(QStringLiteral("34")), h);
  h.spz = QStringLiteral("1A2 3456");
  h.datTrans = den(2, 3, 2026);
  // A TDateTime counts days, so a time is a fraction of one: 8.0 / 24 added to the day number is
  // 08:00 on that day. The day alone means midnight, which the departure check takes as not filled
  // in, as the row "departure midnight" shows.
  h.odjezd = TDateTime(h.datTrans.days() + 8.0 / 24);
  h.prijezd = TDateTime(h.datTrans.days() + 9.0 / 24);
  h.odkudUlice = h.kamUlice = QStringLiteral("Nádražní 1");
  h.odkudObec = h.kamObec = QStringLiteral("Brno");
  h.odkudPsc = h.kamPsc = QStringLiteral("60200");
  return h;
}
// The transport code sits in the header here, while the lines built by cesta() carry a code of
// their own. Code 31 must exist in the transport table for the valid case.
TRec_PojDoklady36 h36() {
  TRec_PojDoklady36 h{};
  PrevedRec_PojDokladyNaPojDoklady36(hlavicka(QStringLiteral("36")), h);
  h.kodDop = QStringLiteral("31");
  return h;
}
// The person's number, diagnosis and compensation code stay empty, and several rows rely on that:
// the number row needs the line to have none, and the row "36 diagnosis before 2010" passes this
// record unchanged and expects the missing diagnosis to be reported.
TRec_PojVykony36 cesta() {
  TRec_PojVykony36 v{};
  v.datVyk = den(2, 3, 2026);
  v.kod = QStringLiteral("31");
  v.pocet = 1;
  v.kodPoj = QStringLiteral("111");
  v.odkudUlice = v.cilUlice = QStringLiteral("Lesní 2");
  v.odkudObec = v.cilObec = QStringLiteral("Jihlava");
  // Five digits without a space are required: "5860" and "586 01" are both refused in the line
  // table.
  v.odkudPsc = v.cilPsc = QStringLiteral("58601");
  // These times are a bare fraction with no day in front, unlike those of h34(), where the
  // transport date is added.
  v.odjezd = TDateTime(8.0 / 24);
  v.prijezd = TDateTime(9.0 / 24);
  return v;
}

} // namespace

// Guards against checks that are too strict: the whole sequence runs on valid data and must
// neither fail nor show a message nor collect a warning. EXPECT is used instead of ASSERT, so one
// failing check does not hide those after it.
TEST_F(KontrolySuite, PlatnyDokladKazdehoTypuProjdeVsemiKontrolami) {
  QStringList varovani;
  // KontrolaZadatele takes both flags by reference and reports through them what to do about an
  // unknown requester, apart from its return value.
  bool pokracovat = true, zalozit = false;
  int index = 0;
  // J06 is refused by KontrolaOstatnichDiagnoz because it has sub-codes, but
  // KontrolaPricinyDiagnozy looks just for a cause and does not judge the codes, so it may stand
  // here. The other check gets J069 instead.
  const QStringList ostatni = {QStringLiteral("J06"), QString()};
  // Types 12, 14 and 34 have header records of their own and are handled after the loop; 36
  // appears in both places, since part of its checks take the common header.
  for (const QString t : {"01", "01s", "05", "06", "36", "80"}) {
    // Adds the type to a failure report, as the same lines run once for each type.
    SCOPED_TRACE(t.toStdString());
    TRec_PojDoklady h = hlavicka(t);
    // A 06 document must name a requester of eight characters that differs from its own ICP. The
    // code also has to be known, otherwise the check would ask a question and the empty texty at
    // the end would not hold.
    if (t == "06")
      h.icpZad = QStringLiteral("11112222");
    EXPECT_TRUE(KontrolaCislaPojistence(h, true));
    EXPECT_TRUE(KontrolaKoduPojistovny(h));
    EXPECT_TRUE(KontrolaICP(h));
    EXPECT_TRUE(KontrolaOdbornosti(h));
    EXPECT_TRUE(KontrolaStrediska(h));
    EXPECT_TRUE(KontrolaPomocnehoSymbolu(h));
    EXPECT_TRUE(KontrolaHlavniDiagnozy(h));
    EXPECT_TRUE(KontrolaOstatnichDiagnoz(h, {QStringLiteral("J069")}, index));
    EXPECT_TRUE(KontrolaPricinyDiagnozy(h, ostatni));
    EXPECT_TRUE(KontrolaZadatele(h, varovani, pokracovat, zalozit));
    EXPECT_TRUE(KontrolaOdbornostiZadatele(h));
    EXPECT_TRUE(KontrolaDatumuVyzadani(h));
    TRec_PojVykony v = vykon();
    v.odb = QStringLiteral("001");
    // The diagnosis is needed for type 05, whose lines may not leave it empty; on the other types
    // it must simply be a valid code.
    v.dia = QStringLiteral("J069");
    // The last two arguments are the latest and the earliest date of the document's other lines.
    // Both fall in March 2026, so the rules on one year and one quarter have something to compare
    // with and are met.
    EXPECT_TRUE(KontrolaDatumuVykonu(h, v, den(3, 3, 2026), den(1, 3, 2026)));
    // The birth date matters for the codes with an age limit only; 1980 gives an adult.
    EXPECT_TRUE(KontrolaKoduVykonu(h, v, den(1, 1, 1980)));
    EXPECT_TRUE(KontrolaPoctuVykonu(v));
    EXPECT_TRUE(KontrolaOdbornostiRadku(v));
    EXPECT_TRUE(KontrolaDiagnozyRadku(h, v));
    TRec_PojLeciva l = lecivo();
    // A filled special item makes the diagnosis compulsory, so these two fields have to be set
    // together.
    l.zvl = QStringLiteral("Z");
    l.dia = QStringLiteral("J069");
    // Zero dates stand for a document without other lines, where the rules on year, quarter and
    // month have nothing to compare with.
    EXPECT_TRUE(KontrolaDatumuLeciva(h, l, {}, {}));
    EXPECT_TRUE(KontrolaTypuLeciva(l));
    EXPECT_TRUE(KontrolaKoduLeciva(h, l));
    EXPECT_TRUE(KontrolaZvlastniPolozkyLeciva(h, l));
    EXPECT_TRUE(KontrolaDiagnozyLeciva(h, l));
    EXPECT_TRUE(KontrolaMnozstviLeciva(l));
  }
  // This code is of kind A, which demands both a quadrant and a tooth, and each must be a digit.
  // Setting only one of them leads to a message, as the table of line errors shows.
  TRec_PojVykony zub = vykon(QStringLiteral("S0001"));
  zub.kva = QStringLiteral("1");
  zub.zub = QStringLiteral("4");
  EXPECT_TRUE(KontrolaLokalizaceVykonu(zub));
  // A drug of type 1 passes with no location given; the failing rows for this check use products
  // of type 4.
  EXPECT_TRUE(KontrolaLokalizaceLeciva(lecivo()));
  const TRec_PojDoklady12 a = h12();
  // The && chain stops at the first failing check and the report names the whole expression, so it
  // is the texts printed at the end of the test that tell which one refused.
  EXPECT_TRUE(KontrolaHradi12(a) && KontrolaZvlastniPolozky12(a) && KontrolaRodinnehoPrislusnika12(a) &&
              KontrolaDatumuVydani12(a));
  const TRec_PojDoklady14 b = h14();
  EXPECT_TRUE(KontrolaHradi14(b) && KontrolaZvlastniPolozky14(b) && KontrolaRodinnehoPrislusnika14(b) &&
              KontrolaDatumuVydani14(b) && KontrolaIndikacniSkupiny(b));
  const TRec_PojDoklady34 c = h34();
  EXPECT_TRUE(KontrolaZadatele34(c, varovani, pokracovat, zalozit) && KontrolaOdkudUlice(c) && KontrolaOdkudObce(c) &&
              KontrolaOdkudPSC(c) && KontrolaKamUlice(c) && KontrolaKamObce(c) && KontrolaKamPSC(c) && KontrolaSPZ(c) &&
              KontrolaDatumuTransportu(c) && KontrolaCasuOdjezdu(c) && KontrolaCasuPrijezdu(c));
  // For type 34 the transport code travels in an ordinary line record, so the line builder is used
  // with a transport code in place of a procedure code.
  TRec_PojVykony doprava = vykon(QStringLiteral("31"));
  EXPECT_TRUE(KontrolaKoduDopravy(hlavicka(QStringLiteral("34")), doprava));
  EXPECT_TRUE(KontrolaKoduDopravy36(h36()));
  const TRec_PojVykony36 j = cesta();
  // On types 05 and 36 the header may lack the insured number, and then the number on the line is
  // examined. Clearing it here forces the check to read the line; with the header's number left
  // in, a line without one passes, as the 05 record below does.
  TRec_PojDoklady bezCisla = hlavicka(QStringLiteral("36"));
  bezCisla.cispojist.clear();
  TRec_PojVykony36 j2 = j;
  // The part 805512 reads as 12 May 1980 for a woman, whose month is raised by 50 in a Czech birth
  // number: 05 + 50 = 55. The finished number has to pass the same check as one in a header.
  j2.cisPojist = hx::registr::testing::rc("805512");
  EXPECT_TRUE(KontrolaOdjezdu36(j) && KontrolaPrijezdu36(j) && KontrolaZacatkuCestyUlice(j) &&
              KontrolaZacatkuCestyObce(j) && KontrolaZacatkuCestyPSC(j) && KontrolaCileCestyUlice(j) &&
              KontrolaCileCestyObce(j) && KontrolaCileCestyPSC(j) && KontrolaCislaPojistence36(bezCisla, j2) &&
              KontrolaKoduPojistovny36(bezCisla, j) && KontrolaDiagnozyRadku36(j) && KontrolaNahrady36(j));
  TRec_PojVykony80 p{};
  p.prijmeni = QStringLiteral("Nováková");
  p.jmeno = QStringLiteral("Eva");
  EXPECT_TRUE(KontrolaPrijmeni80(p) && KontrolaJmena80(p));
  TRec_PojVykony05 v05{};
  // KN is an existing compensation code, in contrast to the ZZ of the failing rows; the person's
  // number stays empty because the header brings one.
  v05.nah = QStringLiteral("KN");
  EXPECT_TRUE(KontrolaCislaPojistence05(hlavicka(QStringLiteral("05")), v05) && KontrolaNahrady05(v05));
  // An unknown requester would still return true and leave its trace here, so the return values
  // alone would not prove that the codes were found.
  EXPECT_TRUE(varovani.isEmpty());
  // Catches a check that returns true but shows something, such as a question that was answered
  // with Yes. The collected texts are printed to identify the culprit.
  EXPECT_TRUE(texty.isEmpty()) << texty.join(QLatin1String(" | ")).toStdString();
}

// Each row must be refused for exactly one reason, so the other fields stay valid and the text
// shows which rule stopped it.
TEST_F(KontrolySuite, KazdaChybaZahlaviMaSvouZpravu) {
  QStringList varovani;
  bool pokracovat = true, zalozit = false;
  int index = 0;
  // Builds a new header on every call and applies the change to it, so rows cannot influence each
  // other through the record. The type is a parameter because the requester and ICP rules depend
  // on it.
  const auto s = [](const char *typ, const std::function<void(TRec_PojDoklady &)> &zmena) {
    TRec_PojDoklady h = hlavicka(QString::fromLatin1(typ));
    zmena(h);
    return h;
  };
  // The types with their own header record need their own helper, as the change has to reach
  // fields that the common header lacks.
  const auto s12 = [](const std::function<void(TRec_PojDoklady12 &)> &zmena) {
    TRec_PojDoklady12 h = h12();
    zmena(h);
    return h;
  };
  const auto s14 = [](const std::function<void(TRec_PojDoklady14 &)> &zmena) {
    TRec_PojDoklady14 h = h14();
    zmena(h);
    return h;
  };
  const auto s34 = [](const std::function<void(TRec_PojDoklady34 &)> &zmena) {
    TRec_PojDoklady34 h = h34();
    zmena(h);
    return h;
  };
  // Taken from the clock because the checks refuse dates later than today; a fixed date would stop
  // being in the future one day.
  const TDateTime zitra = TDateTime(TDateTime::today().days() + 1);
  // The lambdas capture the locals above by reference and run in the loop below, so those locals
  // must live until it ends. In the first row the padding brings the text to ten characters, but
  // the eight digits are still refused. Two ICP rows differ on purpose: 99999999 is not found at
  // all, while 12345678 gets another message because it has no specialty and centre.
  const std::vector<Pripad> pripady = {
      {"insured number of 8", [&] { return KontrolaCislaPojistence(s("01", [](auto &h) { h.cispojist = " 12345678 "; }), true); },
       "Chybně vyplněné číslo pojištěnce!"},
      {"insurer empty", [&] { return KontrolaKoduPojistovny(s("01", [](auto &h) { h.kodpoj.clear(); })); },
       "Kód pojišťovny musí být vyplněný!"},
      {"insurer unknown", [&] { return KontrolaKoduPojistovny(s("01", [](auto &h) { h.kodpoj = "999"; })); },
       "Zadaný kód pojišťovny neexistuje!"},
      {"06 requester empty",
       [&] { return KontrolaZadatele(s("06", [](auto &h) { h.icpZad.clear(); }), varovani, pokracovat, zalozit); },
       "IČL/IČP žadatele musí být vyplněné!"},
      {"06 requester of 7",
       [&] { return KontrolaZadatele(s("06", [](auto &h) { h.icpZad = "1111222"; }), varovani, pokracovat, zalozit); },
       "Chybně vyplněné IČL/IČP žadatele!"},
      {"36 requester of 7",
       [&] { return KontrolaZadatele(s("36", [](auto &h) { h.icpZad = "1111222"; }), varovani, pokracovat, zalozit); },
       "Chybně vyplněné IČL/IČP žadatele!"},
      {"34 requester empty",
       [&] { return KontrolaZadatele34(s34([](auto &h) { h.icpZad.clear(); }), varovani, pokracovat, zalozit); },
       "IČL/IČP žadatele musí být vyplněné!"},
      {"34 requester of 9",
       [&] { return KontrolaZadatele34(s34([](auto &h) { h.icpZad = "111122223"; }), varovani, pokracovat, zalozit); },
       "Chybně vyplněné IČL/IČP žadatele!"},
      {"requester specialty empty", [&] { return KontrolaOdbornostiZadatele(s("06", [](auto &h) { h.odbZad.clear(); })); },
       "Odbornost žadatele musí být vyplněná!"},
      {"requester specialty unknown", [&] { return KontrolaOdbornostiZadatele(s("06", [](auto &h) { h.odbZad = "999"; })); },
       "Zadaná odbornost žadatele neexistuje!"},
      {"request date zero", [&] { return KontrolaDatumuVyzadani(s("06", [](auto &h) { h.datZad = {}; })); },
       "Datum vyžádání péče/předepsání pomůcky musí být vyplněné!"},
      {"request date tomorrow", [&] { return KontrolaDatumuVyzadani(s("06", [&](auto &h) { h.datZad = zitra; })); },
       "Příliš vysoké datum vyžádání péče/předepsání pomůcky!"},
      {"ICP empty", [&] { return KontrolaICP(s("01", [](auto &h) { h.icp.clear(); })); }, "IČL/IČP musí být vyplněné!"},
      {"06 ICP equals requester",
       [&] { return KontrolaICP(s("06", [](auto &h) { h.icpZad = h.icp; })); },
       "IČL/IČP musí být odlišné od IČL/IČP žadatele, lékař nemůže žádat sám sebe!"},
      {"ICP unknown", [&] { return KontrolaICP(s("01", [](auto &h) { h.icp = "99999999"; })); }, "Zadané IČL/IČP neexistuje!"},
      {"ICP without specialty and centre", [&] { return KontrolaICP(s("01", [](auto &h) { h.icp = "12345678"; })); },
       "Chybně zadané IČL/IČP!"},
      {"specialty empty", [&] { return KontrolaOdbornosti(s("01", [](auto &h) { h.odb.clear(); })); },
       "Odbornost musí být vyplněná!"},
      {"specialty unknown", [&] { return KontrolaOdbornosti(s("01", [](auto &h) { h.odb = "999"; })); },
       "Zadaná odbornost neexistuje!"},
      {"centre empty", [&] { return KontrolaStrediska(s("01", [](auto &h) { h.stred.clear(); })); },
       "Středisko musí být vyplněné!"},
      {"centre unknown", [&] { return KontrolaStrediska(s("01", [](auto &h) { h.stred = "XX"; })); },
       "Zadané středisko neexistuje!"},
      {"symbol compulsory",
       [&] {
         // The plain header has no symbol, which is allowed while this switch is off. The result
         // is kept in a variable so that the switch can go back before returning; left on, it
         // would change the outcome of later checks of headers without a symbol.
         dm->Rec_Param_DokPoj.PovinneVyplneniPSymbolu = true;
         const bool r = KontrolaPomocnehoSymbolu(hlavicka());
         dm->Rec_Param_DokPoj.PovinneVyplneniPSymbolu = false;
         return r;
       },
       "Pomocný symbol musí být vyplněný"},
      {"symbol unknown", [&] { return KontrolaPomocnehoSymbolu(s("01", [](auto &h) { h.psymbol = "ZZ"; })); },
       "Zadaný pomocný symbol neexistuje!"},
      {"main diagnosis empty", [&] { return KontrolaHlavniDiagnozy(s("01", [](auto &h) { h.dia.clear(); })); },
       "Hlavní diagnóza musí být vyplněná!"},
      {"main diagnosis unknown", [&] { return KontrolaHlavniDiagnozy(s("01", [](auto &h) { h.dia = "Q999"; })); },
       "Zadaná diagnóza neexistuje!"},
      {"main diagnosis with sub-codes", [&] { return KontrolaHlavniDiagnozy(s("01", [](auto &h) { h.dia = "J06"; })); },
       "Zadaná diagnóza nemůže být použita!"},
      {"main diagnosis double scheme", [&] { return KontrolaHlavniDiagnozy(s("01", [](auto &h) { h.dia = "A170"; })); },
       "Nepřípustné použití zadané diagnózy (dvojí klasifikační schéma)!"},
      {"other diagnosis unknown",
       [&] { return KontrolaOstatnichDiagnoz(hlavicka(), {QStringLiteral("J069"), QString(), QStringLiteral("Q999")}, index); },
       "Zadaná diagnóza neexistuje!"},
      {"other diagnosis with sub-codes",
       [&] { return KontrolaOstatnichDiagnoz(hlavicka(), {QStringLiteral("J06")}, index); },
       "Zadaná diagnóza nemůže být použita!"},
      {"injury without cause",
       [&] { return KontrolaPricinyDiagnozy(s("01", [](auto &h) { h.dia = "s010"; }), {QStringLiteral("J069"), QString()}); },
       "Zadaná hlavní diagnóza s010 vyžaduje zadání příčiny - diagnózy s 1. znakem V-Y v ostatních diagnózách!"},
      {"12 payer empty", [&] { return KontrolaHradi12(s12([](auto &h) { h.uhrada.clear(); })); },
       "Údaj \"Hradí\" musí být vyplněný!"},
      {"12 payer unknown", [&] { return KontrolaHradi12(s12([](auto &h) { h.uhrada = "Q"; })); },
       "Chybně vyplněný údaj \"Hradí\"!"},
      {"14 payer unknown under 2012",
       [&] {
         // The 14 payer is not examined under the release the other rows use, where Q would pass,
         // so an older one is set for this single call. The 12 payer is refused without such a
         // switch. The release is put back because the injury row and others depend on it.
         parametry->Rec_Parametry.datoveRozhrani = DatoveRozhrani_DR62_012012;
         const bool r = KontrolaHradi14(s14([](auto &h) { h.uhrada = "Q"; }));
         parametry->Rec_Parametry.datoveRozhrani = DatoveRozhrani_DR62_012025;
         return r;
       },
       "Chybně vyplněný údaj \"Hradí\"!"},
      {"12 special item", [&] { return KontrolaZvlastniPolozky12(s12([](auto &h) { h.zvlPol = "Y"; })); },
       "Chybně vyplněný údaj \"Zvláštní položka\"!"},
      {"14 special item", [&] { return KontrolaZvlastniPolozky14(s14([](auto &h) { h.zvlPol = "Y"; })); },
       "Chybně vyplněný údaj \"Zvláštní položka\"!"},
      {"12 family member", [&] { return KontrolaRodinnehoPrislusnika12(s12([](auto &h) { h.rodPris = "A"; })); },
       "Chybně vyplněný údaj \"Rodinný příslušník\"!"},
      {"14 family member", [&] { return KontrolaRodinnehoPrislusnika14(s14([](auto &h) { h.rodPris = "A"; })); },
       "Chybně vyplněný údaj \"Rodinný příslušník\"!"},
      {"12 issue date zero", [&] { return KontrolaDatumuVydani12(s12([](auto &h) { h.datVyd = {}; })); },
       "Datum vydání pomůcky musí být vyplněn!"},
      {"14 issue before request", [&] { return KontrolaDatumuVydani14(s14([](auto &h) { h.datVyd = den(28, 2, 2026); })); },
       "Datum vydání pomůcky nemůže být menší než datum vystavení žádanky!"},
      {"group empty", [&] { return KontrolaIndikacniSkupiny(s14([](auto &h) { h.indSkupina.clear(); })); },
       "Indikační skupina musí být vyplněna!"},
      {"group unknown", [&] { return KontrolaIndikacniSkupiny(s14([](auto &h) { h.indSkupina = "9999999"; })); },
       "Zadaný kód indikační skupiny neexistuje!"},
      {"group not contracted",
       [&] {
         // The group itself is valid; with the switch on it must also be among the contracted
         // codes, and this one is not. The same switch governs drug codes on the lines, hence the
         // message about a drug.
         dm->Rec_Param_DokPoj.IOVK_Lec = true;
         const bool r = KontrolaIndikacniSkupiny(h14());
         dm->Rec_Param_DokPoj.IOVK_Lec = false;
         return r;
       },
       "Zadaný kód léčiva není uveden na seznamu smluvních kódů léčiv!"},
      {"from street", [&] { return KontrolaOdkudUlice(s34([](auto &h) { h.odkudUlice = " "; })); },
       "Údaj \"Odkud - ulice\" musí být vyplněný!"},
      {"from town", [&] { return KontrolaOdkudObce(s34([](auto &h) { h.odkudObec.clear(); })); },
       "Údaj \"Odkud - obec\" musí být vyplněný!"},
      {"from postcode", [&] { return KontrolaOdkudPSC(s34([](auto &h) { h.odkudPsc.clear(); })); },
       "Údaj \"Odkud - PSČ\" musí být vyplněný!"},
      {"to street", [&] { return KontrolaKamUlice(s34([](auto &h) { h.kamUlice.clear(); })); },
       "Údaj \"Kam - ulice\" musí být vyplněný!"},
      {"to town", [&] { return KontrolaKamObce(s34([](auto &h) { h.kamObec.clear(); })); },
       "Údaj \"Kam - obec\" musí být vyplněný!"},
      {"to postcode", [&] { return KontrolaKamPSC(s34([](auto &h) { h.kamPsc.clear(); })); },
       "Údaj \"Kam - PSČ\" musí být vyplněný!"},
      {"plate", [&] { return KontrolaSPZ(s34([](auto &h) { h.spz.clear(); })); },
       "Státní poznávací značka musí být vyplněná!"},
      {"transport tomorrow", [&] { return KontrolaDatumuTransportu(s34([&](auto &h) { h.datTrans = zitra; })); },
       "Příliš vysoké datum uskutečnění transportu!"},
      {"departure midnight", [&] { return KontrolaCasuOdjezdu(s34([](auto &h) { h.odjezd = h.datTrans; })); },
       "Čas odjezdu musí být vyplněný!"},
      {"arrival zero", [&] { return KontrolaCasuPrijezdu(s34([](auto &h) { h.prijezd = {}; })); },
       "Čas příjezdu musí být vyplněný!"},
      {"transport code empty",
       [&] {
         // Written out because only two rows need a changed 36 header. An empty code and an
         // unknown one have separate messages, so the empty test must come before the lookup.
         TRec_PojDoklady36 h = h36();
         h.kodDop.clear();
         return KontrolaKoduDopravy36(h);
       },
       "Kód dopravy musí být vyplněný!"},
      {"transport code unknown",
       [&] {
         TRec_PojDoklady36 h = h36();
         h.kodDop = "99";
         return KontrolaKoduDopravy36(h);
       },
       "Zadaný kód dopravy neexistuje!"},
  };
  // The rows run in table order on one fixture.
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.popis);
    // Must come before the check, otherwise the texts of earlier rows would still be in the list
    // and the comparison below would fail.
    texty.clear();
    EXPECT_FALSE(p.kontrola());
    // Comparing the whole list demands one message and no more: a check that goes on after its
    // first error and reports a second one fails here, as does one that refuses silently.
    EXPECT_EQ(texty, QStringList{p.zprava});
  }
  // The titles are not cleared between rows, so this is the title of the first message of the
  // table.
  EXPECT_EQ(titulky.first(), QStringLiteral("Chyba zadaných údajů"));
}

// Works like the header table, but the rules here also depend on the document type, the release
// and the switches, so two helpers change those settings around a single call.
TEST_F(KontrolySuite, KazdaChybaRadkuMaSvouZpravu) {
  const TRec_PojDoklady h = hlavicka();
  // The code is a separate parameter because it decides which rules apply, for instance the kind
  // of location; the change is applied last and can still overwrite it, as the row with the empty
  // code does.
  const auto v = [](const std::function<void(TRec_PojVykony &)> &zmena, const QString &kod = QStringLiteral("01021")) {
    TRec_PojVykony r = vykon(kod);
    zmena(r);
    return r;
  };
  // The type picks the table in which the code is looked up, so the two belong together: the same
  // 9999999 gives four different messages for types 1 to 4.
  const auto l = [](const std::function<void(TRec_PojLeciva &)> &zmena, const QString &typ = QStringLiteral("1"),
                    const QString &kod = QStringLiteral("0000001")) {
    TRec_PojLeciva r = lecivo(typ, kod);
    zmena(r);
    return r;
  };
  // Starts from the valid trip, so the one changed field is what the message must be about.
  const auto j = [](const std::function<void(TRec_PojVykony36 &)> &zmena) {
    TRec_PojVykony36 r = cesta();
    zmena(r);
    return r;
  };
  // Runs one check under another release. The result is stored first because the release has to be
  // back before the next row; the value put back is written out and must agree with the one the
  // remaining rows expect.
  const auto rozhrani = [this](TDatoveRozhrani r, const std::function<bool()> &f) {
    parametry->Rec_Parametry.datoveRozhrani = r;
    const bool vysledek = f();
    parametry->Rec_Parametry.datoveRozhrani = DatoveRozhrani_DR62_012025;
    return vysledek;
  };
  // The pointer to member lets one helper serve any of the bool switches. It sets the switch to
  // false afterwards rather than to its earlier value, so it suits only switches that are off to
  // begin with.
  const auto nastaveni = [this](bool TRec_Param_DokPoj::*volba, const std::function<bool()> &f) {
    dm->Rec_Param_DokPoj.*volba = true;
    const bool vysledek = f();
    dm->Rec_Param_DokPoj.*volba = false;
    return vysledek;
  };
  const TDateTime zitra = TDateTime(TDateTime::today().days() + 1);
  // Type 06 adds the rule that a line may not be older than the request, and type 05 makes the
  // line diagnosis compulsory.
  const TRec_PojDoklady h06 = hlavicka(QStringLiteral("06"));
  const TRec_PojDoklady h05 = hlavicka(QStringLiteral("05"));
  // Without a number in the header the number on the line is examined; with one there, the rows
  // about a short or empty number would not reach their message.
  TRec_PojDoklady bezCisla = h05;
  bezCisla.cispojist.clear();
  // One text serves several different faults: a letter in place of a digit, a location given where
  // the kind takes none, a kind missing altogether and a tooth without its quadrant. Only the row
  // name separates them in a report.
  const QString chybnaLokalizace = QStringLiteral("Chybně zadaná lokalizace!");
  // The order of rules shows in the texts. A line of 20 December 2025 beside one of 5 January 2026
  // breaks both the year and the quarter rule but gets the year message, so the year is compared
  // first. A line of 2 April beside 2 March is in the same year and fails on the quarter.
  const std::vector<Pripad> pripady = {
      {"date tomorrow", [&] { return KontrolaDatumuVykonu(h, v([&](auto &r) { r.datVyk = zitra; }), {}, {}); },
       "Příliš vysoké datum provedení výkonu!"},
      {"December after January",
       [&] { return KontrolaDatumuVykonu(h, v([](auto &r) { r.datVyk = den(20, 12, 2025); }), den(5, 1, 2026), den(10, 12, 2025)); },
       "Na jednom individuálním dokladu mohou být řádky pouze z jednoho roku!"},
      {"another quarter", [&] { return KontrolaDatumuVykonu(h, v([](auto &r) { r.datVyk = den(2, 4, 2026); }), den(2, 3, 2026), den(2, 3, 2026)); },
       "Na jednom individuálním dokladu mohou být řádky pouze z jednoho čtvrtletí!"},
      {"another month, one month a document",
       [&] {
         // February and March lie in the same quarter, so it is the one-month switch alone that
         // refuses this line; the boundary test shows such a pair passing with it off.
         return nastaveni(&TRec_Param_DokPoj::PouzeJedenMesicNaDokladu, [&] {
           return KontrolaDatumuVykonu(h, v([](auto &r) { r.datVyk = den(2, 2, 2026); }), den(2, 3, 2026), den(2, 3, 2026));
         });
       },
       "Na jednom individuálním dokladu mohou být řádky pouze z jednoho měsíce!"},
      {"06 line before request", [&] { return KontrolaDatumuVykonu(h06, v([](auto &r) { r.datVyk = den(28, 2, 2026); }), {}, {}); },
       "Datum provedení výkonu nemůže být menší než datum vyžádání péče!"},
      {"code empty", [&] { return KontrolaKoduVykonu(h, v([](auto &r) { r.kod.clear(); }), {}); }, "Kód výkonu musí být vyplněný!"},
      {"code unknown", [&] { return KontrolaKoduVykonu(h, vykon(QStringLiteral("99999")), {}); }, "Zadaný kód výkonu neexistuje!"},
      {"code not contracted",
       [&] { return nastaveni(&TRec_Param_DokPoj::IOVK_Vyk, [&] { return KontrolaKoduVykonu(h, vykon(), {}); }); },
       "Zadaný kód výkonu není uveden na seznamu smluvních kódů výkonů!"},
      {"09543 at 17", [&] { return KontrolaKoduVykonu(h, vykon(QStringLiteral("09543")), den(1, 1, 2009)); },
       "Výkon 09543 lze vykázat pouze u pacienta staršího 18ti let!"},
      {"09555 at 7", [&] { return KontrolaKoduVykonu(h, vykon(QStringLiteral("09555")), den(1, 1, 2019)); },
       "Výkon 09555 lze vykázat pouze u pacienta do věku 6ti let!"},
      {"transport empty", [&] { return KontrolaKoduDopravy(h, v([](auto &r) { r.kod.clear(); })); }, "Kód dopravy musí být vyplněný!"},
      {"transport unknown", [&] { return KontrolaKoduDopravy(h, vykon(QStringLiteral("99"))); }, "Zadaný kód dopravy neexistuje!"},
      {"transport not contracted",
       [&] { return nastaveni(&TRec_Param_DokPoj::IOVK_Vyk, [&] { return KontrolaKoduDopravy(h, vykon(QStringLiteral("31"))); }); },
       "Zadaný kód dopravy není uveden na seznamu smluvních kódů dopravy!"},
      {"kind A without quadrant", [&] { return KontrolaLokalizaceVykonu(vykon(QStringLiteral("S0001"))); }, "Kvadrant musí být vyplněný!"},
      {"kind A with a letter", [&] { return KontrolaLokalizaceVykonu(v([](auto &r) { r.kva = "x"; }, QStringLiteral("S0001"))); },
       chybnaLokalizace},
      {"kind A without tooth", [&] { return KontrolaLokalizaceVykonu(v([](auto &r) { r.kva = "1"; }, QStringLiteral("S0001"))); },
       "Zub musí být vyplněný!"},
      {"kind A tooth a letter",
       [&] { return KontrolaLokalizaceVykonu(v([](auto &r) { r.kva = "1", r.zub = "x"; }, QStringLiteral("S0001"))); },
       chybnaLokalizace},
      {"kind Z with quadrant", [&] { return KontrolaLokalizaceVykonu(v([](auto &r) { r.kva = "1"; }, QStringLiteral("S0002"))); },
       chybnaLokalizace},
      {"no kind, nothing given", [&] { return KontrolaLokalizaceVykonu(vykon(QStringLiteral("S0003"))); }, chybnaLokalizace},
      {"kind N, only the tooth", [&] { return KontrolaLokalizaceVykonu(v([](auto &r) { r.zub = "4"; })); }, chybnaLokalizace},
      {"count zero", [&] { return KontrolaPoctuVykonu(v([](auto &r) { r.pocet = 0; })); }, "Počet provedení výkonu musí být vyplněný!"},
      {"line specialty unknown", [&] { return KontrolaOdbornostiRadku(v([](auto &r) { r.odb = "999"; })); },
       "Zadaná odbornost neexistuje!"},
      {"05 line diagnosis empty", [&] { return KontrolaDiagnozyRadku(h05, vykon()); }, "Diagnóza musí být vyplněná!"},
      {"line diagnosis unknown", [&] { return KontrolaDiagnozyRadku(h, v([](auto &r) { r.dia = "Q999"; })); },
       "Zadaná diagnóza neexistuje!"},
      {"line diagnosis with sub-codes", [&] { return KontrolaDiagnozyRadku(h, v([](auto &r) { r.dia = "J06"; })); },
       "Zadaná diagnóza nemůže být použita!"},
      {"line diagnosis double scheme", [&] { return KontrolaDiagnozyRadku(h, v([](auto &r) { r.dia = "A170"; })); },
       "Nepřípustné použití zadané diagnózy (dvojí klasifikační schéma)!"},
      {"05 person's number short",
       [&] {
         // Four characters are plainly wrong in form, so the check refuses them outright instead
         // of asking whether to keep the number.
         TRec_PojVykony05 r{};
         r.cisPojist = QStringLiteral("1234");
         return KontrolaCislaPojistence05(bezCisla, r);
       },
       "Chybně vyplněné číslo pojištěnce!"},
      {"36 person's number empty", [&] { return KontrolaCislaPojistence36(bezCisla, cesta()); },
       "Chybně vyplněné číslo pojištěnce!"},
      {"05 compensation unknown",
       [&] {
         // An empty compensation code is allowed, so the unknown one has to be filled in to reach
         // the lookup.
         TRec_PojVykony05 r{};
         r.nah = QStringLiteral("ZZ");
         return KontrolaNahrady05(r);
       },
       "Zadaný kód náhrady neexistuje!"},
      {"36 compensation unknown", [&] { return KontrolaNahrady36(j([](auto &r) { r.nah = "ZZ"; })); },
       "Zadaný kód náhrady neexistuje!"},
      {"36 departure before 2010",
       [&] { return rozhrani(DatoveRozhrani_DR62_072009, [&] { return KontrolaOdjezdu36(j([](auto &r) { r.odjezd = {}; })); }); },
       "Chybně vyplněný čas odjezdu!\n(Čas odjezdu musí být vyplněný!)"},
      {"36 arrival before 2010",
       [&] { return rozhrani(DatoveRozhrani_DR62, [&] { return KontrolaPrijezdu36(j([](auto &r) { r.prijezd = {}; })); }); },
       "Chybně vyplněný čas příjezdu!\n(Čas příjezdu musí být vyplněný!)"},
      {"36 insurer empty", [&] { return KontrolaKoduPojistovny36(h, j([](auto &r) { r.kodPoj.clear(); })); },
       "Kód pojišťovny musí být vyplněný!"},
      {"36 insurer unknown", [&] { return KontrolaKoduPojistovny36(h, j([](auto &r) { r.kodPoj = "999"; })); },
       "Zadaný kód pojišťovny neexistuje!"},
      {"start street", [&] { return KontrolaZacatkuCestyUlice(j([](auto &r) { r.odkudUlice = " "; })); },
       "Začátek cesty (ulice) musí být vyplněný!"},
      {"start town", [&] { return KontrolaZacatkuCestyObce(j([](auto &r) { r.odkudObec.clear(); })); },
       "Začátek cesty (obec) musí být vyplněný!"},
      {"start postcode empty", [&] { return KontrolaZacatkuCestyPSC(j([](auto &r) { r.odkudPsc.clear(); })); },
       "Začátek cesty (PSČ) musí být vyplněný!"},
      {"start postcode of four", [&] { return KontrolaZacatkuCestyPSC(j([](auto &r) { r.odkudPsc = "5860"; })); },
       "Chybně vyplněný začátek cesty (PSČ)!"},
      {"destination street", [&] { return KontrolaCileCestyUlice(j([](auto &r) { r.cilUlice.clear(); })); },
       "Cíl cesty (ulice) musí být vyplněný!"},
      {"destination town from 07/2009",
       [&] { return rozhrani(DatoveRozhrani_DR62_072009, [&] { return KontrolaCileCestyObce(j([](auto &r) { r.cilObec.clear(); })); }); },
       "Cíl cesty (obec) musí být vyplněný!"},
      {"destination postcode empty", [&] { return KontrolaCileCestyPSC(j([](auto &r) { r.cilPsc.clear(); })); },
       "Cíl cesty (PSČ) musí být vyplněný!"},
      {"destination postcode with a space", [&] { return KontrolaCileCestyPSC(j([](auto &r) { r.cilPsc = "586 01"; })); },
       "Chybně vyplněný cíl cesty (PSČ)!"},
      {"36 diagnosis before 2010",
       [&] { return rozhrani(DatoveRozhrani_DR62, [&] { return KontrolaDiagnozyRadku36(cesta()); }); },
       "Diagnóza musí být vyplněná!"},
      {"36 diagnosis unknown before 2010",
       [&] { return rozhrani(DatoveRozhrani_DR62, [&] { return KontrolaDiagnozyRadku36(j([](auto &r) { r.dia = "Q999"; })); }); },
       "Zadaná diagnóza neexistuje!"},
      {"80 surname",
       [&] {
         // The other name is filled in, which proves that the check reads the surname and is not
         // satisfied by any name at all. The next row does the same the other way round.
         TRec_PojVykony80 r{};
         r.jmeno = QStringLiteral("Eva");
         return KontrolaPrijmeni80(r);
       },
       "Příjmení pojištěnce musí být vyplněné!"},
      {"80 first name",
       [&] {
         TRec_PojVykony80 r{};
         r.prijmeni = QStringLiteral("Nová");
         return KontrolaJmena80(r);
       },
       "Jméno pojištěnce musí být vyplněné!"},
      {"drug date tomorrow", [&] { return KontrolaDatumuLeciva(h, l([&](auto &r) { r.datLec = zitra; }), {}, {}); },
       "Příliš vysoké datum podání léčiva!"},
      {"drug another year",
       [&] { return KontrolaDatumuLeciva(h, l([](auto &r) { r.datLec = den(2, 3, 2025); }), den(2, 3, 2026), den(2, 3, 2026)); },
       "Na jednom individuálním dokladu smí být řádky pouze z jednoho roku!"},
      {"drug another quarter",
       [&] { return KontrolaDatumuLeciva(h, l([](auto &r) { r.datLec = den(2, 7, 2026); }), den(2, 3, 2026), den(2, 3, 2026)); },
       "Na jednom individuálním dokladu smí být řádky pouze z jednoho čtvrtletí!"},
      {"drug another month",
       [&] {
         // January and March share a quarter, so again only the switch refuses. The drug texts say
         // "smí být" where the procedure texts say "mohou být", and the table keeps the two
         // wordings apart.
         return nastaveni(&TRec_Param_DokPoj::PouzeJedenMesicNaDokladu, [&] {
           return KontrolaDatumuLeciva(h, l([](auto &r) { r.datLec = den(2, 1, 2026); }), den(2, 3, 2026), den(2, 3, 2026));
         });
       },
       "Na jednom individuálním dokladu smí být řádky pouze z jednoho měsíce!"},
      {"06 drug before request", [&] { return KontrolaDatumuLeciva(h06, l([](auto &r) { r.datLec = den(1, 2, 2026); }), {}, {}); },
       "Datum provedení výkonu nemůže být menší než datum vyžádání péče!"},
      {"drug type empty", [&] { return KontrolaTypuLeciva(l([](auto &r) { r.typKod.clear(); })); }, "Typ léčiva musí být vyplněný!"},
      {"drug type 5", [&] { return KontrolaTypuLeciva(l([](auto &r) { r.typKod = "5"; })); }, "Chybně zadaný typ léčiva!"},
      {"drug code empty", [&] { return KontrolaKoduLeciva(h, l([](auto &r) { r.kod.clear(); })); }, "Kód léčiva musí být vyplněný!"},
      {"HVL unknown", [&] { return KontrolaKoduLeciva(h, lecivo(QStringLiteral("1"), QStringLiteral("9999999"))); },
       "Zadaný kód HVL neexistuje!"},
      {"IVL unknown", [&] { return KontrolaKoduLeciva(h, lecivo(QStringLiteral("2"), QStringLiteral("9999999"))); },
       "Zadaný kód IVL neexistuje!"},
      {"PZT unknown", [&] { return KontrolaKoduLeciva(h, lecivo(QStringLiteral("3"), QStringLiteral("9999999"))); },
       "Zadaný kód PZT neexistuje!"},
      {"STO unknown", [&] { return KontrolaKoduLeciva(h, lecivo(QStringLiteral("4"), QStringLiteral("9999999"))); },
       "Zadaný kód STO neexistuje!"},
      {"K on a 06 of specialty 2M0",
       [&] {
         // Works on a copy because h06 is shared with other rows. With limit K the outcome turns
         // on the specialty: 2M0 is refused here, while 2F0 passes in the boundary test with the
         // same drug and type.
         TRec_PojDoklady x = h06;
         x.odb = QStringLiteral("2M0");
         return nastaveni(&TRec_Param_DokPoj::LIM, [&] { return KontrolaKoduLeciva(x, lecivo()); });
       },
       "Limit - 'K'\n\nZadané léčivo nelze vykázat na zadané odbornosti!"},
      {"no limit on a 01",
       [&] { return nastaveni(&TRec_Param_DokPoj::LIM, [&] { return KontrolaKoduLeciva(h, lecivo(QStringLiteral("1"), QStringLiteral("0000002"))); }); },
       "Limit - bez limitu\n\nZadané léčivo nelze vykázat na tomto typu dokladu!"},
      {"drug not contracted",
       [&] { return nastaveni(&TRec_Param_DokPoj::IOVK_Lec, [&] { return KontrolaKoduLeciva(h, lecivo(QStringLiteral("3"), QStringLiteral("0000004"))); }); },
       "Zadaný kód léčiva není uveden na seznamu smluvních kódů léčiv!"},
      {"product kind A without quadrant", [&] { return KontrolaLokalizaceLeciva(lecivo(QStringLiteral("4"), QStringLiteral("0000005"))); },
       "Kvadrant musí být vyplněný!"},
      {"product without kind", [&] { return KontrolaLokalizaceLeciva(lecivo(QStringLiteral("4"), QStringLiteral("0000006"))); },
       chybnaLokalizace},
      {"special item under 2012",
       [&] { return rozhrani(DatoveRozhrani_DR62_012014, [&] { return KontrolaZvlastniPolozkyLeciva(h, l([](auto &r) { r.zvl = "T"; })); }); },
       "Chybně zadaná zvláštní položka!\n\nZ - zvýšená úhrada\nD - dočasná úhrada inovativního léčivého přípravku"},
      {"special item from 07/2016", [&] { return KontrolaZvlastniPolozkyLeciva(h, l([](auto &r) { r.zvl = "Q"; })); },
       "Chybně zadaná zvláštní položka!\n\nZ - zvýšená úhrada (druhá úhrada LP z číselníku HVLP)\n"
       "T - třetí úhrada LP z číselníku HVLP\nD - úhrada vysoce inovativního léčivého přípravku\n"
       "C - druhá úhrada vysoce inovativního léčivého přípravku\nB - třetí úhrada vysoce inovativního léčivého přípravku\n"
       "X - schválení úhrady revizním lékařem pojišťovny u ZULP, které mají nulovou úhradu"},
      {"14 aid special item", [&] { return KontrolaZvlastniPolozkyLeciva(hlavicka(QStringLiteral("14")), l([](auto &r) { r.zvl = "Z"; })); },
       "Chybně zadaná zvláštní položka!\n\nX - schváleno revizním lékařem"},
      {"special item without diagnosis", [&] { return KontrolaDiagnozyLeciva(h, l([](auto &r) { r.zvl = "Z"; })); },
       "Diagnóza musí být vyplněná v závislosti na vyplnění Zvl.!"},
      {"drug diagnosis unknown", [&] { return KontrolaDiagnozyLeciva(h, l([](auto &r) { r.zvl = "Z", r.dia = "Q999"; })); },
       "Zadaná diagnóza neexistuje!"},
      {"quantity zero", [&] { return KontrolaMnozstviLeciva(l([](auto &r) { r.mno = 0; })); },
       "Množství podaného léčiva musí být vyplněné!"},
  };
  // Same procedure as for the headers; a setting left changed by one row would show up as a wrong
  // result in a later one.
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.popis);
    texty.clear();
    EXPECT_FALSE(p.kontrola());
    EXPECT_EQ(texty, QStringList{p.zprava});
  }
}

// Holds the other side of the tables: values just inside a rule, and rules that a release, a type
// or a specialty turns off. The release is changed here without being put back, so each step runs
// under the last one set and the order of the steps matters.
TEST_F(KontrolySuite, HraniceDatumuVekuLimituARozhrani) {
  const TRec_PojDoklady h = hlavicka();
  // The year rule compares with the latest other line only.
  TRec_PojVykony leden = vykon();
  // The earliest other line, 10 December 2025, is of another year and another quarter, yet the
  // line passes since the latest one, 5 January 2026, agrees with it in both.
  leden.datVyk = den(3, 1, 2026);
  EXPECT_TRUE(KontrolaDatumuVykonu(h, leden, den(5, 1, 2026), den(10, 12, 2025)));
  // Another month of the same quarter passes while the one-month rule is off.
  leden.datVyk = den(3, 2, 2026);
  EXPECT_TRUE(KontrolaDatumuVykonu(h, leden, den(3, 3, 2026), den(3, 3, 2026)));
  // 09543 under 18: allowed for psychology and for an unknown birth date.
  TRec_PojDoklady psych = h;
  psych.odb = QStringLiteral("903");
  // The birth date is the one refused in the table, where it makes the patient 17; only the
  // specialty differs.
  EXPECT_TRUE(KontrolaKoduVykonu(psych, vykon(QStringLiteral("09543")), den(1, 1, 2009)));
  // Without a birth date no age can be worked out, and the check then lets the code pass instead
  // of refusing it.
  EXPECT_TRUE(KontrolaKoduVykonu(h, vykon(QStringLiteral("09543")), {}));
  // A procedure found only among the insurer's contracted ones exists.
  EXPECT_TRUE(KontrolaKoduVykonu(h, vykon(QStringLiteral("77777")), {}));
  // K on a 06 document passes for specialty F; with LIM off nothing is examined.
  TRec_PojDoklady h06 = hlavicka(QStringLiteral("06"));
  h06.odb = QStringLiteral("2F0");
  QString zprava;
  // Called directly, the limit check gives its text back in zprava instead of showing it, which is
  // why the refused call below leaves texty empty.
  EXPECT_TRUE(KontrolaLimituLeciva(h06, lecivo(), QStringLiteral("K"), zprava));
  // An empty limit passes on type 12, whereas the line table sees a drug without a limit refused
  // on type 01.
  EXPECT_TRUE(KontrolaLimituLeciva(hlavicka(QStringLiteral("12")), lecivo(), QString(), zprava));
  // The call refuses although LIM is off: that switch is consulted by KontrolaKoduLeciva before it
  // examines the limit, not by this function.
  EXPECT_FALSE(KontrolaLimituLeciva(h, lecivo(), QStringLiteral("it's"), zprava));
  // The limit is shown in single quotes and a quote inside it is doubled, so it's becomes 'it''s'.
  // An empty limit reads "bez limitu" instead.
  EXPECT_EQ(zprava, QStringLiteral("Limit - 'it''s'\n\nZadané léčivo nelze vykázat na tomto typu dokladu!"));
  h06.odb = QStringLiteral("2M0");
  // The same header and drug fail in the line table with LIM on; with it off the limit is not
  // looked at.
  EXPECT_TRUE(KontrolaKoduLeciva(h06, lecivo()));
  // The injury rule by release; T passes; a lower-case cause counts.
  TRec_PojDoklady uraz = h;
  uraz.dia = QStringLiteral("S010");
  // The last release here that accepts an injury without a cause; the next one set, 012016,
  // already demands it.
  parametry->Rec_Parametry.datoveRozhrani = DatoveRozhrani_DR62_012015;
  EXPECT_TRUE(KontrolaPricinyDiagnozy(uraz, {}));
  parametry->Rec_Parametry.datoveRozhrani = DatoveRozhrani_DR62_012016;
  // The blank entry is skipped and the lower-case w is accepted as a cause from the range V to Y.
  EXPECT_TRUE(KontrolaPricinyDiagnozy(uraz, {QString(), QStringLiteral("w010")}));
  uraz.dia = QStringLiteral("T140");
  // Run under the release that does demand a cause for S010, so it is the letter T that exempts
  // this diagnosis and not the release.
  EXPECT_TRUE(KontrolaPricinyDiagnozy(uraz, {}));
  // "Hradí" of 14 is examined only from 2010 to 07/2016.
  TRec_PojDoklady14 b = h14();
  b.uhrada = QStringLiteral("Q");
  // Q is refused under 012012 in the header table; this release is past the end of the period in
  // which the field is examined.
  parametry->Rec_Parametry.datoveRozhrani = DatoveRozhrani_DR62_012017;
  EXPECT_TRUE(KontrolaHradi14(b));
  // 36: destination town from 07/2009, start town from 2010 on.
  TRec_PojVykony36 j = cesta();
  j.odkudObec.clear();
  j.cilObec.clear();
  // The two towns became compulsory at different times, so each needs its own release. Under this
  // one the missing start town still passes, while the line table shows the missing destination
  // being refused.
  parametry->Rec_Parametry.datoveRozhrani = DatoveRozhrani_DR62_072009;
  EXPECT_TRUE(KontrolaZacatkuCestyObce(j));
  // One release earlier the destination may be empty too. This release stays in force for the rest
  // of the test.
  parametry->Rec_Parametry.datoveRozhrani = DatoveRozhrani_DR62;
  EXPECT_TRUE(KontrolaCileCestyObce(j));
  // Type 12 takes a requester code of any length, 36 an empty one.
  QStringList varovani;
  bool pokracovat = true, zalozit = false;
  TRec_PojDoklady a = hlavicka(QStringLiteral("12"));
  a.icpZad = QStringLiteral("11112222");
  EXPECT_TRUE(KontrolaZadatele(a, varovani, pokracovat, zalozit));
  a = hlavicka(QStringLiteral("36"));
  // Empty is accepted on type 36, but a code that is filled in must still be complete: seven
  // characters are refused in the header table.
  a.icpZad.clear();
  EXPECT_TRUE(KontrolaZadatele(a, varovani, pokracovat, zalozit));
  // 06 may ask itself for rehabilitation.
  TRec_PojDoklady r = hlavicka(QStringLiteral("06"));
  r.icpZad = r.icp;
  // The specialty is what lifts the ban on asking oneself; with the header's own one the same pair
  // of codes is refused in the header table.
  r.odb = QStringLiteral("925");
  EXPECT_TRUE(KontrolaICP(r));
  EXPECT_TRUE(texty.isEmpty()) << texty.join(QLatin1String(" | ")).toStdString();
}

// Covers the checks that ask instead of refusing. The answer is set in odpoved before each call
// and remains in force until changed.
TEST_F(KontrolySuite, OtazkyCislaPojistenceAZadatele) {
  TRec_PojDoklady h = hlavicka();
  // The first six digits are a valid birth date, so just the divisibility fails: 8055121234 leaves
  // a remainder of 6 when divided by 11.
  h.cispojist = QStringLiteral("8055121234"); // ten digits that do not divide by 11
  odpoved = QMessageBox::No;
  EXPECT_FALSE(KontrolaCislaPojistence(h, true));
  // ASSERT is needed because first() below must not be called on an empty list.
  ASSERT_EQ(titulky.size(), 1);
  EXPECT_EQ(titulky.first(), QStringLiteral("Chyba v čísle pojištěnce"));
  // Only the start and end of the question are fixed; the description of the errors between them
  // is left open.
  EXPECT_TRUE(texty.first().startsWith(QStringLiteral("Při kontrole čísla pojištěnce byly zjištěny chyby,\n\n")));
  EXPECT_TRUE(texty.first().endsWith(QStringLiteral("\n\nPřejete si jej přesto ponechat?")));
  // Yes keeps the faulty number, so the very same header now passes.
  odpoved = QMessageBox::Yes;
  EXPECT_TRUE(KontrolaCislaPojistence(h, true));
  h.cispojist.clear();
  // With false as the second argument the number is not compulsory and an empty one passes.
  EXPECT_TRUE(KontrolaCislaPojistence(h, false));

  // An unknown requester: Yes stops the sequence to create it, No goes on with a warning.
  TRec_PojDoklady z = hlavicka(QStringLiteral("06"));
  // Eight characters, so the code passes the test of its form and fails only in the lookup, where
  // the question is asked.
  z.icpZad = QStringLiteral("55556666");
  QStringList varovani;
  bool pokracovat = true, zalozit = true;
  texty.clear();
  odpoved = QMessageBox::Yes;
  // The return value is true even though the sequence must stop: it says merely that the field is
  // not wrong. A caller has to read pokracovat as well, or it would go on without creating the
  // requester.
  EXPECT_TRUE(KontrolaZadatele(z, varovani, pokracovat, zalozit));
  EXPECT_FALSE(pokracovat);
  EXPECT_TRUE(zalozit);
  EXPECT_TRUE(varovani.isEmpty());
  EXPECT_EQ(texty, QStringList{QStringLiteral("IČL/IČP žadatele nebylo nalezeno v číselníku!\n\nPřejete si jej založit?")});
  // The previous call left the flag false, so it is raised again to see that the answer No does
  // not lower it.
  pokracovat = true;
  odpoved = QMessageBox::No;
  EXPECT_TRUE(KontrolaZadatele(z, varovani, pokracovat, zalozit));
  EXPECT_TRUE(pokracovat);
  // The flag was still true from the previous answer, so this shows that No actively clears it.
  EXPECT_FALSE(zalozit);
  // A single entry also proves that the answer Yes added no warning.
  EXPECT_EQ(varovani, QStringList{QStringLiteral("IČL/IČP žadatele nebylo nalezeno v číselníku žadatelů péče!")});
  // A requester found among the doctors needs no question.
  texty.clear();
  // Not finding the code among requesters is not the end of the search: the doctors are looked
  // through too, and a hit there suppresses both the question and the warning.
  z.icpZad = QStringLiteral("44445555");
  EXPECT_TRUE(KontrolaZadatele(z, varovani, pokracovat, zalozit));
  EXPECT_TRUE(texty.isEmpty());
  // The failing other diagnosis is named by its place.
  int index = 0;
  odpoved = QMessageBox::Ok;
  EXPECT_FALSE(KontrolaOstatnichDiagnoz(h, {QStringLiteral("J069"), QString(), QStringLiteral("Q999")}, index));
  // The place counts from one and includes blank entries: J069 is 1, the empty one 2 and Q999 3.
  EXPECT_EQ(index, 3);
}

// First the automatic cause diagnosis for an injury, as a position and then in real edit fields;
// after it the taking over of diagnoses from the anamnesis.
TEST_F(KontrolySuite, DiagnozaPricinyAZAnamnezy) {
  // The cause is filled in only with this switch on, as the last call of this part shows. The code
  // to insert is set beside it, and its first letter is what existing causes are compared with.
  dm->Rec_Param_DokPoj.VazbaDiaS = true;
  dm->Rec_Param_DokPoj.VazbaDiaSDia = QStringLiteral("X599");
  // The position is the zero-based slot where the cause belongs, and -1 means that nothing is to
  // be inserted.
  struct Vstup {
    const char *hlavni;
    QStringList ostatni;
    int pozice;
  };
  // The first blank slot wins: with J069 and J06 in slots 0 and 1 the answer is 2. Four filled
  // slots give -1, so no diagnosis is overwritten. The lower-case x01 counts as a cause of the
  // letter X, and a lower-case s010 still counts as an injury. T140 and an empty main diagnosis
  // ask for no cause.
  const Vstup pripady[] = {
      {"S010", {"J069", "J06", "", ""}, 2},
      {"S010", {"A", "B", "C", ""}, 3},
      {"S010", {"A", "B", "C", "D"}, -1},
      {"S010", {"", "x01", "", ""}, -1}, // a cause of the same letter is there already
      {"s010", {"", "", "", ""}, 0},
      {"T140", {"", "", "", ""}, -1},
      {"", {"", "", "", ""}, -1},
  };
  for (const Vstup &p : pripady) {
    SCOPED_TRACE(p.hlavni);
    EXPECT_EQ(poziceDiagnozyPriciny(QString::fromLatin1(p.hlavni), p.ostatni), p.pozice);
  }
  // The fields are widgets, so a QApplication has to exist before they are created.
  QLineEdit hlavni, o1, o2, o3, o4;
  hlavni.setText(QStringLiteral("S010"));
  o1.setText(QStringLiteral("J069"));
  // Spaces alone count as a blank slot, so the cause goes here and not into the next field.
  o2.setText(QStringLiteral("  "));
  DoplnDiagnozuPriciny(&hlavni, &o1, &o2, &o3, &o4);
  EXPECT_EQ(o2.text(), QStringLiteral("X599"));
  // Just one slot may be filled, even though the following ones are free.
  EXPECT_TRUE(o3.text().isEmpty());
  dm->Rec_Param_DokPoj.VazbaDiaS = false;
  EXPECT_EQ(poziceDiagnozyPriciny(QStringLiteral("S010"), {"", "", "", ""}), -1);

  // A recognisable value that must survive a call which brings no diagnosis.
  QString dia = QStringLiteral("puvodni");
  QStringList ostatni;
  // The function passed in plays the selection: it says true but adds no row. An empty selection
  // therefore counts as nothing taken, and the result is false with dia untouched.
  EXPECT_FALSE(DoplnDiagnozyZAnamnezy([](TObj_Anamneza *) { return true; }, dia, ostatni));
  EXPECT_EQ(dia, QStringLiteral("puvodni"));
  // The first row added becomes the main diagnosis and replaces the old one; the rest go to the
  // other diagnoses in the order in which they were added.
  EXPECT_TRUE(DoplnDiagnozyZAnamnezy(
      [](TObj_Anamneza *a) {
        for (const char *d : {"J069", "I10", "E119"}) {
          TRec_AnamnezyDiagnozy r{};
          r.dia = QString::fromLatin1(d);
          a->Rec_AnamnezyDiagnozy << r;
        }
        return true;
      },
      dia, ostatni));
  EXPECT_EQ(dia, QStringLiteral("J069"));
  EXPECT_EQ(ostatni, (QStringList{QStringLiteral("I10"), QStringLiteral("E119")}));
}

// Valuation writes points, amounts and the name into the line it is given, so the tests also look
// at what happens to values already there.
TEST_F(KontrolySuite, OceneniVykonuDopravyALeciv) {
  const TRec_PojDoklady h = hlavicka();
  QString nazev;
  TRec_PojVykony v = vykon();
  // A count above one shows that the totals are multiplied, and that rounding happens on the
  // product: 246.9 gives 247, whereas rounding 123.45 first would give 246.
  v.pocet = 2;
  OcenVykon(h, v, nazev);
  EXPECT_EQ(v.body, 200);
  EXPECT_EQ(v.bodyCiste, 247); // 1.2345 × 100 × 2 = 246.9
  EXPECT_EQ(v.pma, Currency::fromUnits(21));
  EXPECT_EQ(nazev, QStringLiteral("Komplexní vyšetření"));
  // The insurer's contracted row goes first.
  v = vykon(QStringLiteral("77777"));
  // With a count of three, 21 and 150 correspond to 7 and 50 for one procedure.
  v.pocet = 3;
  OcenVykon(h, v, nazev);
  EXPECT_EQ(v.body, 21);
  EXPECT_EQ(v.bodyCiste, 150);
  EXPECT_EQ(nazev, QStringLiteral("Smluvní výkon"));
  v = vykon(QStringLiteral("99999"));
  // Filled beforehand so that the zero proves an unknown code clears old points instead of leaving
  // them; the name from the previous call must vanish as well.
  v.body = 5;
  OcenVykon(h, v, nazev);
  EXPECT_EQ(v.body, 0);
  EXPECT_TRUE(nazev.isEmpty());

  TRec_PojVykony d = vykon(QStringLiteral("31"));
  // Two transports give 24 points and 51 units, twice the 12 points and 25.50 that a single trip
  // of the same code gets below.
  d.pocet = 2;
  OcenDopravu34(d, nazev);
  EXPECT_EQ(d.body, 24);
  EXPECT_EQ(d.pma, Currency::fromUnits(51));
  // A trip of a code with a contracted amount keeps the line's amount; one without is priced as a transport.
  TRec_PojVykony36 j = cesta();
  j.kod = QStringLiteral("32");
  // The amount is set before the call because for this code it must survive; the points are
  // nevertheless zero.
  j.pma = Currency::fromUnits(100);
  OcenVykon36(j, nazev);
  EXPECT_EQ(j.body, 0);
  EXPECT_EQ(j.pma, Currency::fromUnits(100));
  // Starts again from a fresh trip with code 31, which has no contracted amount, so the 100 set
  // next has to be replaced.
  j = cesta();
  j.pma = Currency::fromUnits(100);
  OcenVykon36(j, nazev);
  EXPECT_EQ(j.body, 12);
  // The second argument counts ten-thousandths of a unit, so 5000 is 0.50 and the amount is 25.50.
  EXPECT_EQ(j.pma, Currency::fromUnits(25, 5000));

  // A row holds the drug and quantity going in and the two prices expected back.
  struct Lek {
    const char *typ, *kod, *zvl;
    double mno;
    Currency cena, konecna;
  };
  // The special item Z raises the price from 120 to 150 but leaves the final price at 195, which
  // is 130 for each of the 1.5 units. Type 2 ends with a final price of zero, type 4 keeps what
  // the line had, and an unknown code clears both prices.
  const Lek leky[] = {
      {"1", "0000001", "", 1.5, Currency::fromUnits(120), Currency::fromUnits(195)},
      {"1", "0000001", "Z", 1.5, Currency::fromUnits(150), Currency::fromUnits(195)},
      {"1", "0000002", "", 1, Currency::fromUnits(50), Currency::fromUnits(60)},
      {"2", "0000003", "", 1, Currency::fromUnits(33, 3300), Currency()}, // 33.333 cut to hundredths
      {"3", "0000004", "", 2, Currency::fromUnits(20), Currency::fromUnits(24)},
      {"4", "0000005", "", 1, Currency::fromUnits(99), Currency::fromUnits(7)}, // the final price stays
      {"1", "9999999", "", 1, Currency(), Currency()},
  };
  for (const Lek &p : leky) {
    SCOPED_TRACE(p.kod);
    TRec_PojLeciva l = lecivo(QString::fromLatin1(p.typ), QString::fromLatin1(p.kod));
    l.zvl = QString::fromLatin1(p.zvl);
    l.mno = p.mno;
    // The starting 7 separates a final price that was left alone from one that was set to zero: it
    // must remain for type 4 and disappear for the unknown drug.
    l.konecnaCena = Currency::fromUnits(7);
    OcenLecivo(l, nazev);
    EXPECT_EQ(l.cena, p.cena);
    EXPECT_EQ(l.konecnaCena, p.konecna);
  }
}
