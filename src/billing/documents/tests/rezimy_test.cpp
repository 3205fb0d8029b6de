// The editor's action matrix walked row by row for every document type, and the editable boxes that depend on the
// hosting, the workplace switches and the interface version.
#include "billing/documents/model_dokladu.h"
#include "billing/documents/rezimy_dokladu.h"

#include <gtest/gtest.h>

using namespace hx::doklady;

namespace {

// One row of the matrix. The expectation is a function of the document type because some flags
// differ between types; captureless lambdas convert to this pointer. The state leaves typdok
// unset, and the test fills it in for each type it runs.
struct Radek {
  const char *nazev;
  StavEditoru stav;
  DostupnostAkci (*ocekavane)(const QString &typ);
};

// Dereferences the result of typDokladu unchecked, so it must be given a type the model knows.
bool vykony(const QString &t) { return typDokladu(t)->tabulkaVykonu.size() > 0; }

// Baseline for browsing a displayed document; the rows for billed documents add their own flags on
// top. A pending change switches saving and going back on together. aclV is expected because
// stav() selects the procedures tab, so a browsing row with another tab would need a different
// baseline.
DostupnostAkci prohlizeni(const QString &t, bool zmena) {
  DostupnostAkci a;
  a.opravaZahlavi = true;
  a.ulozeniDokladu = a.zpetDokladu = zmena;
  // The five flags are given by position, so reordering the members of their type would change the
  // meaning of these expectations.
  a.vykony = {true, true, true, false, false};
  a.leciva = {true, false, false, false, false};
  a.pomucky = {true, false, false, false, false};
  a.prepnout = maPrepnuti(t);
  a.aclV = true;
  return a;
}

// Takes four or five adjacent bools, which are easy to swap at the call. The fields not set here,
// such as typdok, funkcnost, pacientOtevren, typOperace and maPomucky, keep their defaults. Rows
// that need something else change the returned copy.
StavEditoru stav(TAktRezim rezim, bool zmena, bool novy, bool radek, bool vyuctovan, bool oznacen = false) {
  StavEditoru s;
  s.rezim = rezim;
  s.zmena = zmena;
  s.novy = novy;
  s.radekPrehledu = radek;
  s.vyuctovan = vyuctovan;
  s.oznacenRadek = oznacen;
  s.maVykony = true;
  s.zalozka = ZalozkaRadku::Vykony;
  return s;
}

// Rows whose state needs more than stav() offers build it in a lambda called on the spot, so each
// row stores a finished state. An expectation starts from an empty DostupnostAkci and names just
// what should be enabled.
const Radek kRadky[] = {
    {"bez pacienta",
     [] {
       StavEditoru s = stav(RezimProhlizeniDokladu, false, false, true, true);
       // The sole difference from the billed row without a mark further down. It is enough to turn
       // off everything, even the procedures list.
       s.pacientOtevren = false;
       return s;
     }(),
     [](const QString &) { return DostupnostAkci{}; }},
    {"zmena rozpracovana", stav(RezimProhlizeniDokladu, true, false, true, false),
     [](const QString &t) { return prohlizeni(t, true); }},
    {"vyuctovany bez oznaceni", stav(RezimProhlizeniDokladu, false, false, true, true),
     [](const QString &t) {
       DostupnostAkci a = prohlizeni(t, false);
       a.preuctovaniDokladu = a.oznaceni = true;
       return a;
     }},
    {"vyuctovany s oznacenim", stav(RezimProhlizeniDokladu, false, false, true, true, true),
     [](const QString &t) {
       DostupnostAkci a = prohlizeni(t, false);
       // Marking a line adds preuctovaniRadku to what the unmarked billed row already allows.
       a.preuctovaniDokladu = a.preuctovaniRadku = a.oznaceni = true;
       return a;
     }},
    {"nevyuctovany", stav(RezimProhlizeniDokladu, false, false, true, false),
     [](const QString &t) { return prohlizeni(t, false); }},
    {"bez radku prehledu, novy doklad", stav(RezimProhlizeniDokladu, true, true, false, false),
     [](const QString &t) { return prohlizeni(t, true); }},
    {"bez radku prehledu, nic", stav(RezimProhlizeniDokladu, false, false, false, false),
     [](const QString &) {
       DostupnostAkci a;
       // With neither an overview row nor a new document there is nothing to act on, and even
       // prepnout is off. The active tab still keeps its list enabled, unlike in the row without a
       // patient.
       a.aclV = true;
       return a;
     }},
    {"uprava zahlavi", stav(RezimUpravaZahlaviDokladu, true, false, true, false),
     [](const QString &) {
       DostupnostAkci a;
       // The header edit blocks everything but its own save and back. aclV stays off although the
       // state still has the procedures tab selected.
       a.ulozeniZahlavi = a.zpetZahlavi = true;
       return a;
     }},
    {"novy vykon", stav(RezimUpravaRadkyVykonu, true, false, true, false),
     [](const QString &t) {
       DostupnostAkci a;
       // While a new line is being entered, the whole document can be saved directly from the line
       // edit, provided it already has procedures; the row for the first line of a new document
       // shows the opposite.
       a.ulozeniDokladu = true;
       a.vykony.ulozeni = a.vykony.zpet = true;
       a.prepnout = maPrepnuti(t);
       a.aclV = a.aclV1 = true;
       return a;
     }},
    {"oprava vykonu",
     [] {
       StavEditoru s = stav(RezimUpravaRadkyVykonu, true, false, true, false);
       // Changing the operation alone separates this row from the new procedure above, and it
       // takes away both ulozeniDokladu and prepnout.
       s.typOperace = OperaceOprava;
       return s;
     }(),
     [](const QString &) {
       DostupnostAkci a;
       a.vykony.ulozeni = a.vykony.zpet = true;
       a.aclV = a.aclV1 = true;
       return a;
     }},
    {"prvni vykon noveho dokladu",
     [] {
       StavEditoru s = stav(RezimUpravaRadkyVykonu, true, true, false, false);
       // Overrides the true set by stav(). A new document without any procedure yet offers just
       // the save and back of the line, the same set as a correction.
       s.maVykony = false;
       return s;
     }(),
     [](const QString &) {
       DostupnostAkci a;
       a.vykony.ulozeni = a.vykony.zpet = true;
       a.aclV = a.aclV1 = true;
       return a;
     }},
    {"oprava leciva",
     [] {
       StavEditoru s = stav(RezimUpravaRadkyLeciva, true, false, true, false);
       s.typOperace = OperaceOprava;
       // stav() always picks the procedures tab, so drug and aid rows have to move it along with
       // the mode; the expected lists are then aclL and aclL1.
       s.zalozka = ZalozkaRadku::Leciva;
       return s;
     }(),
     [](const QString &) {
       DostupnostAkci a;
       a.leciva.ulozeni = a.leciva.zpet = true;
       a.aclL = a.aclL1 = true;
       return a;
     }},
    {"nove lecivo",
     [] {
       StavEditoru s = stav(RezimUpravaRadkyLeciva, true, false, true, false);
       s.zalozka = ZalozkaRadku::Leciva;
       return s;
     }(),
     [](const QString &t) {
       DostupnostAkci a;
       a.ulozeniDokladu = true;
       a.leciva.ulozeni = a.leciva.zpet = true;
       // Comes out true wherever this row runs, because the test skips drug rows for types where
       // maPrepnuti is false.
       a.prepnout = maPrepnuti(t);
       a.aclL = a.aclL1 = true;
       return a;
     }},
    {"nova pomucka bez pomucek",
     [] {
       StavEditoru s = stav(RezimUpravaRadkyPomucky, true, true, false, false);
       s.maVykony = false;
       s.zalozka = ZalozkaRadku::Pomucky;
       return s;
     }(),
     [](const QString &) {
       DostupnostAkci a;
       a.pomucky.ulozeni = a.pomucky.zpet = true;
       a.aclP = a.aclP1 = true;
       return a;
     }},
    {"nova pomucka",
     [] {
       StavEditoru s = stav(RezimUpravaRadkyPomucky, true, false, true, false);
       // Having aids allows saving the document here, in contrast to the row before. Switching
       // stays off, unlike for a new procedure or drug.
       s.maPomucky = true;
       s.zalozka = ZalozkaRadku::Pomucky;
       return s;
     }(),
     [](const QString &) {
       DostupnostAkci a;
       a.ulozeniDokladu = true;
       a.pomucky.ulozeni = a.pomucky.zpet = true;
       a.aclP = a.aclP1 = true;
       return a;
     }},
};

// Takes the actual value first and the expected one second. EXPECT macros let one run report all
// differing flags of a row. The members are listed by hand, so a flag added to DostupnostAkci has
// to be added here to be compared.
void porovnej(const DostupnostAkci &a, const DostupnostAkci &o, const std::string &kde) {
  EXPECT_EQ(a.opravaZahlavi, o.opravaZahlavi) << kde;
  EXPECT_EQ(a.ulozeniZahlavi, o.ulozeniZahlavi) << kde;
  EXPECT_EQ(a.zpetZahlavi, o.zpetZahlavi) << kde;
  EXPECT_EQ(a.ulozeniDokladu, o.ulozeniDokladu) << kde;
  EXPECT_EQ(a.zpetDokladu, o.zpetDokladu) << kde;
  EXPECT_EQ(a.preuctovaniDokladu, o.preuctovaniDokladu) << kde;
  EXPECT_EQ(a.preuctovaniRadku, o.preuctovaniRadku) << kde;
  EXPECT_EQ(a.oznaceni, o.oznaceni) << kde;
  EXPECT_TRUE(a.vykony == o.vykony) << kde << " (procedure line actions)";
  EXPECT_TRUE(a.leciva == o.leciva) << kde << " (drug line actions)";
  EXPECT_TRUE(a.pomucky == o.pomucky) << kde << " (aid line actions)";
  EXPECT_EQ(a.prepnout, o.prepnout) << kde;
  // Six flags share one check, so a failure names the group and not the flag.
  EXPECT_TRUE(a.aclV == o.aclV && a.aclV1 == o.aclV1 && a.aclL == o.aclL && a.aclL1 == o.aclL1 && a.aclP == o.aclP &&
              a.aclP1 == o.aclP1)
      << kde << " (action lists)";
}

} // namespace

TEST(MaticeAkci, KazdyRadekProKazdyTypDokladu) {
  for (const QString &t : typyEditoru())
    for (const Radek &r : kRadky) {
      // The table is const and shared by all types, so the type is written into a copy.
      StavEditoru s = r.stav;
      s.typdok = t;
      // Line edit rows only apply to the types that have that kind of lines.
      if ((s.rezim == RezimUpravaRadkyVykonu && !vykony(t)) ||
          (s.rezim == RezimUpravaRadkyLeciva && !maPrepnuti(t)) ||
          (s.rezim == RezimUpravaRadkyPomucky && typDokladu(t)->tabulkaPomucek.isEmpty()))
        continue;
      // The label joins type and row, for example "01: novy vykon", to tell apart failures from
      // the same row under different types.
      porovnej(dostupnostAkci(s), r.ocekavane(t), (t + QStringLiteral(": ") + QString::fromUtf8(r.nazev)).toStdString());
    }
}

TEST(MaticeAkci, VSamostatnemOkneJeDokladVzdyZobrazen) {
  StavEditoru s = stav(RezimProhlizeniDokladu, false, false, false, true);
  // The state has no open patient and no overview row, conditions that disable these actions in
  // the matrix. The standalone hosting must outweigh both.
  s.funkcnost = FunkcnostSamostatnyDoklad;
  s.pacientOtevren = false;
  s.typdok = QStringLiteral("01");
  const DostupnostAkci a = dostupnostAkci(s);
  EXPECT_TRUE(a.opravaZahlavi);
  EXPECT_TRUE(a.preuctovaniDokladu);
}

TEST(MaticeAkci, ZalozkaAktivujePraveJedenSeznam) {
  const struct {
    ZalozkaRadku z;
    bool v, l, p;
  } pripady[] = {{ZalozkaRadku::Vykony, true, false, false},
                 {ZalozkaRadku::Leciva, false, true, false},
                 {ZalozkaRadku::Pomucky, false, false, true},
                 {ZalozkaRadku::Zadna, false, false, false}};
  for (const auto &c : pripady) {
    StavEditoru s = stav(RezimProhlizeniDokladu, false, false, true, false);
    s.typdok = QStringLiteral("01");
    s.zalozka = c.z;
    const DostupnostAkci a = dostupnostAkci(s);
    EXPECT_EQ(a.aclV, c.v);
    EXPECT_EQ(a.aclL, c.l);
    EXPECT_EQ(a.aclP, c.p);
    // The second list of each pair belongs to line editing, so browsing leaves it off whichever
    // tab is selected.
    EXPECT_FALSE(a.aclV1 || a.aclL1 || a.aclP1);
  }
}

// The parameters are changed step by step and carried on, so the order of the blocks matters: the
// type 05 checks still run with the interface and workplace switch set for type 14.
TEST(EditovatelnaPole, HlavickaPodleTypuHostovaniAParametru) {
  ParametryRezimu p;
  p.datoveRozhrani = DatoveRozhrani_DR62_012017;
  QSet<QString> e = editovatelnaPoleZahlavi(QStringLiteral("14"), FunkcnostKartaPacienta, p);
  EXPECT_FALSE(e.contains("CB_Uhrada14")) << "payer box of 14 from the 2017 interface on";
  EXPECT_FALSE(e.contains("E_Stred14"));
  EXPECT_FALSE(e.contains("E_CisPojist14")) << "the insured number comes from the patient on the desk";
  // Three inputs change before the next call: the interface version, editovatStredisko and the
  // hosting. Each should open one of the three boxes that were closed above.
  p.datoveRozhrani = DatoveRozhrani_DR62_072016;
  p.editovatStredisko = true;
  e = editovatelnaPoleZahlavi(QStringLiteral("14"), FunkcnostSamostatnyDoklad, p);
  EXPECT_TRUE(e.contains("CB_Uhrada14"));
  EXPECT_TRUE(e.contains("E_Stred14"));
  EXPECT_TRUE(e.contains("E_CisPojist14"));
  EXPECT_EQ(stavUhrady14(DatoveRozhrani_DR62_072009), -1);

  // A type-05 header without an insured number keeps it read-only and lets each line take its own.
  p.hlavickaMaCisPojist = false;
  EXPECT_FALSE(editovatelnaPoleZahlavi(QStringLiteral("05"), FunkcnostSamostatnyDoklad, p).contains("E_CisPojist05"));
  EXPECT_TRUE(editovatelnaPoleRadku(QStringLiteral("05"), FunkcnostSamostatnyDoklad, p).contains("E_RCisPojist05"));
  p.hlavickaMaCisPojist = true;
  EXPECT_TRUE(editovatelnaPoleZahlavi(QStringLiteral("05"), FunkcnostSamostatnyDoklad, p).contains("E_CisPojist05"));
  EXPECT_FALSE(editovatelnaPoleRadku(QStringLiteral("05"), FunkcnostSamostatnyDoklad, p).contains("E_RCisPojist05"));
}

TEST(EditovatelnaPole, Radek36PodleVerzeRozhrani) {
  ParametryRezimu p;
  // The two versions expect opposite boxes: 012010 has the street and no departure or E_RDia36,
  // while 072009 has departure, arrival and E_RDia36 but no street.
  p.datoveRozhrani = DatoveRozhrani_DR62_012010;
  QSet<QString> e = editovatelnaPoleRadku(QStringLiteral("36"), FunkcnostKartaPacienta, p);
  EXPECT_TRUE(e.contains("E_ROdkudUlice36"));
  EXPECT_FALSE(e.contains("E_ROdjezd36") || e.contains("E_RDia36"));
  p.datoveRozhrani = DatoveRozhrani_DR62_072009;
  e = editovatelnaPoleRadku(QStringLiteral("36"), FunkcnostKartaPacienta, p);
  EXPECT_FALSE(e.contains("E_ROdkudUlice36"));
  EXPECT_TRUE(e.contains("E_ROdjezd36") && e.contains("E_RPrijezd36") && e.contains("E_RDia36"));
  EXPECT_FALSE(editovatelnaPoleRadku(QStringLiteral("03"), FunkcnostKartaPacienta, p).contains("E_RCena03"));
  // Nothing else changes between the two type 03 checks, so the price box depends on this switch
  // alone.
  p.vlastniCenyLeciv = true;
  EXPECT_TRUE(editovatelnaPoleRadku(QStringLiteral("03"), FunkcnostKartaPacienta, p).contains("E_RCena03"));
}
