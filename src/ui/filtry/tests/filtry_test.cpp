// The list filters without a database: stored values, defaults, parameters round-tripping through the
// settings document, and the condition texts of the cases the filters are known by.
#include "ui/filtry/HX_F_AMBULEKY_Filtr.h"
#include "ui/filtry/HX_F_CEK11_Filtr.h"
#include "ui/filtry/HX_F_CEN_Filtr.h"
#include "ui/filtry/HX_F_DAV_Filtr.h"
#include "ui/filtry/HX_F_DESK0A_Filtr.h"
#include "ui/filtry/HX_F_DESK0B_Filtr.h"
#include "ui/filtry/HX_F_DESK0C_Filtr.h"
#include "ui/filtry/HX_F_DESK0E_Filtr.h"
#include "ui/filtry/HX_F_DESK0F_Filtr.h"
#include "ui/filtry/HX_F_DESK10_Filtr.h"
#include "ui/filtry/HX_F_DESK12_Filtr.h"
#include "ui/filtry/HX_F_DESK13_Filtr.h"
#include "ui/filtry/HX_F_DESK14_Filtr.h"
#include "ui/filtry/HX_F_DESK15_Filtr.h"
#include "ui/filtry/HX_F_DESK16_Filtr.h"
#include "ui/filtry/HX_F_DESK18_Filtr.h"
#include "ui/filtry/HX_F_DESK19_Filtr.h"
#include "ui/filtry/HX_F_DESK21_Filtr.h"
#include "ui/filtry/HX_F_DESK23_Filtr.h"
#include "ui/filtry/HX_F_DOK_Filtr.h"
#include "ui/filtry/HX_F_FAK_Filtr.h"
#include "ui/filtry/HX_F_HVL_Filtr.h"
#include "ui/filtry/HX_F_JIZDY_Filtr.h"
#include "ui/filtry/HX_F_LEK_Filtr.h"
#include "ui/filtry/HX_F_LOGENESCHOP_Filtr.h"
#include "ui/filtry/HX_F_LOGERP_Filtr.h"
#include "ui/filtry/HX_F_OFR_Filtr.h"
#include "ui/filtry/HX_F_POD_Filtr.h"
#include "ui/filtry/HX_F_REG_Filtr.h"
#include "ui/filtry/HX_F_SAZDOP_Filtr.h"
#include "ui/filtry/HX_F_SIPLP_Filtr.h"
#include "ui/filtry/HX_F_SLP_Filtr.h"
#include "ui/filtry/HX_F_SMLVYK_Filtr.h"
#include "ui/filtry/HX_F_SML_Filtr.h"
#include "ui/filtry/HX_F_UCT_Filtr.h"
#include "ui/filtry/HX_F_VYK_Filtr.h"

#include "filtry_fixture.h"

#include <functional>

namespace {

using namespace hx::ui::testing;
using namespace hx::ui::filtr;

// Window names serve as keys below FormsNode in the settings document. Tests that have already
// stored something under the first name use the second as a window with nothing stored, or as a
// place for a different set of values.
const QString kOknoFiltru = QStringLiteral("HX_F_TEST01");
const QString kKopie = QStringLiteral("HX_F_TEST02");

// The day comes first and the month second, the reverse of TDateTime::fromDate: den(7, 5) is 7 May
// 2024.
TDateTime den(int d, int m, int r = 2024) { return TDateTime::fromDate(r, m, d); }

// GoogleTest builds a new object of this class for each TEST_F, so settings, session values and
// the fixed today do not leak between tests. Blocks within one test do share them.
class Filtry : public ::testing::Test {
protected:
  // Its constructor hooks today and the registration codes into the global filter context, and its
  // destructor unhooks them. The hook for the codes points back to this object, so it must outlive
  // the filters a test works with.
  SezeniFiltru s;

  /// Stores `vzor`, loads a fresh object from it and stores that one under another name: the two
  /// windows must hold the same parameters. Returns their names in the order stored.
  template <typename F> QStringList obeh(const F &vzor) {
    // Several blocks of one test call this in turn with different filters. Without the clearing,
    // parameters of the previous filter would still be in the document and would show up in the
    // returned names.
    prazdnyDokument(s.dm);
    vzor.UlozParametry(kOknoFiltru);
    F kopie;
    // The copy starts as a default object, so a value that is stored but not read back shows up as
    // a difference in the second window. A field that is not stored at all makes no difference
    // here; the name lists expected by the callers cover that side.
    kopie.NactiParametry(kOknoFiltru);
    kopie.UlozParametry(kKopie);
    EXPECT_EQ(s.parametry(kOknoFiltru), s.parametry(kKopie));
    return nazvy(s.parametry(kOknoFiltru));
  }
};

// --- stored values -------------------------------------------------------------------------------

TEST(HodnotyParametru, TextyBooleanuCiselADat) {
  // Numbers count as true unless they are zero, fractions included, and "0,0" shows that a decimal
  // comma is read too. The words are read without regard to case. An empty or unreadable text
  // gives no value instead of false, which leaves the choice of a default to the filter that loads
  // it.
  const struct {
    const char *text;
    std::optional<bool> hodnota;
  } booleany[] = {{"-1", true},   {"0", false}, {"1", true}, {"2", true},    {"True", true}, {"FALSE", false},
                  {"true", true}, {"x", {}},    {"", {}},    {"0,0", false}, {"1.5", true}};
  for (const auto &b : booleany)
    EXPECT_EQ(textNaBool(QString::fromUtf8(b.text)), b.hodnota) << b.text;
  // Writing has one form for each value, -1 and 0, although reading accepts more; both forms are
  // rows of the table above, so they read back as the same value.
  EXPECT_EQ(boolNaText(true), "-1");
  EXPECT_EQ(boolNaText(false), "0");

  // Blanks around a whole number are accepted, but a fraction is refused and not rounded. The same
  // text "1.5" does count as true when it is read as a boolean.
  EXPECT_EQ(textNaCislo(QStringLiteral("1000")), 1000);
  EXPECT_EQ(textNaCislo(QStringLiteral(" -3 ")), -3);
  EXPECT_EQ(textNaCislo(QStringLiteral("1.5")), std::nullopt);
  EXPECT_EQ(textNaCislo(QStringLiteral("x")), std::nullopt);

  // Days and months are written without leading zeros. A day that does not exist, such as 31
  // February, gives no value and does not roll over into March, and an empty date is written as an
  // empty text.
  EXPECT_EQ(datumNaText(den(7, 5)), "7.5.2024");
  EXPECT_EQ(textNaDatum(QStringLiteral("7.5.2024")), den(7, 5));
  EXPECT_EQ(textNaDatum(QStringLiteral("31.2.2024")), std::nullopt);
  EXPECT_EQ(datumNaText(TDateTime()), QString());
}

// Settings are found again by parameter name, so renaming one would orphan the values users have
// already stored. The order is compared as well, because the names come back in document order.
TEST_F(Filtry, UlozeneNazvyAPoradiParametru) {
  {
    THX_F_LEK_Filtr f;
    f.TypPlatnosti = 2;
    f.PlatnostDne = den(1, 1, 2025);
    // PlatnostDnes is not set above, yet it is stored, as 0. A switch that is off is written out
    // and not skipped.
    EXPECT_EQ(obeh(f), QStringList({"Vyber_TypPlatnosti", "Vyber_PlatnostDnes", "Vyber_PlatnostDne"}));
    // On a string list, contains looks for a whole entry, so this checks the name and the complete
    // value together.
    EXPECT_TRUE(s.parametry(kOknoFiltru).contains("Vyber_PlatnostDne=1.1.2025"));
    EXPECT_TRUE(s.parametry(kOknoFiltru).contains("Vyber_PlatnostDnes=0"));
  }
  {
    THX_F_AMBULEKY_Filtr f;
    f.TypPlatnosti = 1;
    f.OmezenyPocetVet = true;
    f.PocetVet = 250;
    EXPECT_EQ(obeh(f), QStringList({"Vyber_TypPlatnosti", "Vyber_PlatnostDnes", "Vyber_PlatnostDne", "OmezenyPocetVet",
                                    "PocetVet"}));
  }
  {
    THX_F_VYK_Filtr f;
    f.Odbornosti = QStringLiteral("001,002-101");
    EXPECT_EQ(obeh(f), QStringList({"Vyber_TypPlatnosti", "Vyber_PlatnostDnes", "Vyber_PlatnostDne", "Vyber_Odbornosti",
                                    "OmezenyPocetVet", "PocetVet"}));
  }
  {
    THX_F_HVL_Filtr f; // the ATC ranges are never stored
    // Both fields are filled on purpose: if they were written whenever they held something, their
    // names would appear in the list below.
    f.atc = QStringLiteral("A01AA01");
    f.atc3 = QStringLiteral("A01");
    EXPECT_EQ(obeh(f), QStringList({"Vyber_TypPlatnosti", "Vyber_PlatnostDnes", "Vyber_PlatnostDne", "OmezenyPocetVet",
                                    "PocetVet"}));
  }
  {
    THX_F_SMLVYK_Filtr f;
    f.Pojistovny = QStringLiteral("111,207-217");
    EXPECT_EQ(obeh(f),
              QStringList({"Vyber_TypPlatnosti", "Vyber_PlatnostDnes", "Vyber_PlatnostDne", "Vyber_Pojistoven"}));
  }
  {
    THX_F_SML_Filtr f;
    // Two kinds are switched on, but the list below holds six: the kinds left off are stored as
    // well, so a later load can tell "off" from "not stored".
    f.VYK = f.STO = true;
    f.Lekari = QStringLiteral("12345678");
    EXPECT_EQ(obeh(f),
              QStringList({"Vyber_TypPlatnosti", "Vyber_PlatnostDnes", "Vyber_PlatnostDne", "VYK", "DOP", "HVL", "IVL",
                           "PZT", "STO", "Vyber_Pojistoven", "Vyber_Lekaru", "Vyber_Odbornosti", "Vyber_Stredisek"}));
  }
  {
    THX_F_OFR_Filtr f;
    // This filter shares the kinds with the previous one but has neither DOP nor the validity
    // parameters.
    f.HVL = true;
    EXPECT_EQ(obeh(f), QStringList({"VYK", "HVL", "IVL", "PZT", "STO"}));
  }
}

TEST_F(Filtry, UlozeneParametryKartotekyAStranek) {
  {
    THX_F_REG_Filtr f;
    f.Registrace = QStringLiteral("1");
    f.Evidence = true;
    f.Platnost = QStringLiteral("0");
    f.PlatnostPojisteni = QStringLiteral("1");
    f.Pojistovny = QStringLiteral("111,207-211");
    f.Pohlavi = QStringLiteral("Z");
    // The switch for care is on in period mode, while the fields of the day mode keep their
    // initial values. Both groups are still stored, so the names of the day mode are expected
    // below too.
    f.OsetreniPac = f.OsetreniPacObdobi = f.OsetreniNevykazaniPac = true;
    f.OsetreniPacDne = den(2, 3);
    f.OsetreniPacObdobiOd = den(1, 3);
    f.OsetreniPacObdobiDo = den(31, 3);
    f.PocetVet = 50;
    EXPECT_EQ(obeh(f),
              QStringList({"Vyber_Registrace", "Vyber_Evidence", "Vyber_Platnost", "Vyber_PlatnostPojisteni",
                           "Vyber_Pojistovny", "Vyber_Pohlavi", "Vyber_Osetreni", "Vyber_OsetreniDen",
                           "Vyber_OsetreniDnes", "Vyber_OsetreniDne", "Vyber_OsetreniObdobi", "Vyber_OsetreniObdobiOd",
                           "Vyber_OsetreniObdobiDo", "Vyber_OsetreniNevykazaniPac", "OmezenyPocetVet", "PocetVet"}));
  }
  {
    THX_F_CEK11_Filtr f;
    f.PouzeNeosetreni = true;
    EXPECT_EQ(obeh(f), QStringList({"Vyber_TypPlatnosti", "Vyber_PlatnostDnes", "Vyber_PlatnostDne", "Vyber_Neosetreni",
                                    "OmezenyPocetVet", "PocetVet"}));
  }
  {
    THX_F_DESK12_Filtr f;
    f.TypStari = 3;
    // The count has to be one that loading accepts, otherwise the copy would store a different
    // number and the comparison in obeh would fail. DekursyNejnovejsiZaznamy shows a stored 10
    // coming back as 30.
    f.StariPocet = 50;
    f.Platnost = 2;
    EXPECT_EQ(obeh(f), QStringList({"Vyber_Stari", "Stari_Dni", "Stari_Pocet", "Vyber_Platnosti"}));
  }
  {
    THX_F_DESK14_Filtr f;
    f.Charakter = 2;
    f.PSymboly = QStringLiteral("A1");
    EXPECT_EQ(obeh(f),
              QStringList({"Vyber_Stari", "Vyber_Platnosti", "Vyber_CharDok", "Vyber_Lekaru", "Vyber_Stredisek",
                           "Vyber_PSymbolu", "Vyber_PouzeAktualniPracoviste", "Vyber_Pracovist"}));
  }
  {
    THX_F_DESK19_Filtr f;
    f.PouzeAktualniPracoviste = true;
    f.Pracoviste = QStringLiteral("AMB2");
    EXPECT_EQ(obeh(f), QStringList({"Vyber_PouzeAktualniPracoviste", "Vyber_Pracovist", "Vyber_NerozlisovatCas"}));
  }
  {
    THX_F_DESK21_Filtr f;
    f.Typ = 2;
    f.Platnost = 4;
    f.UserName = QStringLiteral("novak");
    EXPECT_EQ(obeh(f), QStringList({"Vyber_Typu", "Vyber_Platnosti", "Vyber_UserName", "Vyber_Pracoviste"}));
  }
  {
    THX_F_DESK23_Filtr f;
    // Typ is set, but the expected names have no Vyber_Typu: this filter does not store it, unlike
    // the one in the block before.
    f.Typ = 7;
    f.Platnost = 3;
    EXPECT_EQ(obeh(f), QStringList({"Vyber_Platnosti", "Vyber_UserName", "Vyber_Pracoviste"}));
  }
  {
    THX_F_DESK0E_Filtr f;
    f.TypHraniceOckovani = 9;
    f.HraniceOckovani = den(30, 6);
    f.DobaZmeskanychOckovani = 60;
    EXPECT_EQ(obeh(f), QStringList({"Vyber_TypHranice", "Vyber_HraniceOckovani", "Vyber_ZobrazovatZmeskane",
                                    "Vyber_DobaZmeskani"}));
  }
  // Nothing is written for these two, so the window has no element at all. Walking down from a
  // missing QDomElement gives null elements, which is why parametry returns an empty list instead
  // of failing.
  EXPECT_EQ(obeh(THX_F_DESK16_Filtr()), QStringList());
  EXPECT_EQ(obeh(THX_F_LOGERP_Filtr()), QStringList());
}

TEST_F(Filtry, UlozeneParametryUctovani) {
  {
    THX_F_DOK_Filtr f;
    f.Roky = QStringLiteral("2023-2024");
    // Lists and ranges are kept as the text the user typed. They are taken apart when the
    // condition is built, as DokladyRokyADavky shows for these same batches.
    f.Davky = QStringLiteral("1,5-10");
    f.Platnost = 2;
    EXPECT_EQ(obeh(f),
              QStringList({"Vyber_PouzeAktualniRok", "Vyber_Roku", "Vyber_Mesicu", "Vyber_Platnosti", "Vyber_CharDok",
                           "Vyber_Pojistoven", "Vyber_Pracovist", "Vyber_Lekaru", "Vyber_Stredisek",
                           "Vyber_PouzeNevyuctovane", "Vyber_Davek", "OmezenyPocetVet", "PocetVet"}));
  }
  {
    THX_F_DAV_Filtr f;
    f.Zarizeni = QStringLiteral("32000001");
    EXPECT_EQ(obeh(f), QStringList({"Vyber_PouzeAktualniRok", "Vyber_Roku", "Vyber_Mesicu", "Vyber_CharDav",
                                    "Vyber_Pojistoven", "Vyber_Zarizeni", "OmezenyPocetVet", "PocetVet"}));
  }
  {
    THX_F_FAK_Filtr f;
    f.Pojistovny = QStringLiteral("111,211");
    EXPECT_EQ(obeh(f), QStringList({"Vyber_PouzeAktualniRok", "Vyber_Roku", "Vyber_Mesicu", "Vyber_Pojistoven",
                                    "OmezenyPocetVet", "PocetVet"}));
    THX_F_FAK_Filtr znovu; // the insurers come back at the next opening
    znovu.NactiParametry(kOknoFiltru);
    EXPECT_EQ(znovu.Pojistovny, "111,211");
  }
  {
    THX_F_POD_Filtr f;
    f.PodaniDleVzniku = f.PodaniDleVznikuObdobi = true;
    f.PodaniDleVznikuObdobiOd = den(1, 3);
    f.PodaniDleVznikuObdobiDo = den(31, 3);
    // The empty text has to be told apart from a parameter that is missing: with nothing stored,
    // this filter loads a state that picks rows where datCasPodani is null, as
    // UctovaniBezUlozenehoNastaveni shows.
    f.Stav = QString();
    EXPECT_EQ(obeh(f),
              QStringList({"Vyber_PodaniDleVzniku", "Vyber_PodaniDleVznikuDen", "Vyber_PodaniDleVznikuDnes",
                           "Vyber_PodaniDleVznikuDne", "Vyber_PodaniDleVznikuObdobi", "Vyber_PodaniDleVznikuObdobiOd",
                           "Vyber_PodaniDleVznikuObdobiDo", "Vyber_Pojistoven", "Vyber_Zarizeni", "Stav_Podani",
                           "OmezenyPocetVet", "PocetVet"}));
    THX_F_POD_Filtr znovu; // "all states" is an empty text, kept as stored
    znovu.NactiParametry(kOknoFiltru);
    EXPECT_EQ(znovu.Stav, QString());
    EXPECT_EQ(znovu.PodaniDleVznikuObdobiDo, den(31, 3));
  }
  {
    THX_F_UCT_Filtr f;
    f.Platnost = 2;
    EXPECT_EQ(obeh(f),
              QStringList({"Vyber_PouzeAktualniRok", "Vyber_Roku", "Vyber_Mesicu", "Vyber_Platnosti", "Vyber_Pracovist",
                           "Vyber_Lekaru", "Vyber_Stredisek", "OmezenyPocetVet", "PocetVet"}));
  }
  {
    THX_F_JIZDY_Filtr f;
    f.VyberDleData = true;
    f.DatumOd = den(1, 3);
    f.DatumDo = den(31, 3);
    EXPECT_EQ(obeh(f),
              QStringList({"Vyber_PouzeAktualniRok", "Vyber_Roku", "Vyber_Mesicu", "Vyber_DleData", "Vyber_DatumOd",
                           "Vyber_DatumDo", "Vyber_PouzeNezpracovane", "Vyber_JizdySChybejicimVykonem",
                           "Vyber_Pracovist", "Vyber_Lekaru", "Vyber_Stredisek", "OmezenyPocetVet", "PocetVet"}));
  }
}

// --- codebook filters ----------------------------------------------------------------------------

TEST_F(Filtry, CiselnikBezUlozenehoNastaveni) {
  // Loading from a window without settings is what sets the starting values: validity as of today,
  // with no limit on the number of rows. Today is the fixed 15 March 2024, so a row passes if datz
  // is on or before that day and datu on or after it.
  THX_F_AMBULEKY_Filtr f;
  f.NactiParametry(kOknoFiltru);
  EXPECT_EQ(f.TypPlatnosti, 2);
  EXPECT_TRUE(f.PlatnostDnes);
  EXPECT_FALSE(f.OmezenyPocetVet);
  EXPECT_EQ(f.PocetVet, 1000);
  EXPECT_EQ(jakoText(f.SestavFiltrSQL()), "(((datz <= '2024-03-15') and (datu >= '2024-03-15')))");
}

TEST_F(Filtry, CiselnikOmezeniPoctuZeZapisu) {
  // A null pointer stands for a parameter that is not stored. The two doubtful cases differ: an
  // unreadable value turns the limit on, while a missing one leaves it off.
  const struct {
    const char *ulozeno;
    bool omezeno;
  } pripady[] = {{"-1", true}, {"0", false}, {"x", true}, {"True", true}, {nullptr, false}};
  for (const auto &p : pripady) {
    // Each row needs an empty document. The last one stores nothing, so without this it would read
    // the "True" left by the row before it.
    prazdnyDokument(s.dm);
    if (p.ulozeno)
      s.uloz(kOknoFiltru, QStringLiteral("OmezenyPocetVet"), QString::fromUtf8(p.ulozeno));
    THX_F_AMBULEKY_Filtr f;
    f.NactiParametry(kOknoFiltru);
    EXPECT_EQ(f.OmezenyPocetVet, p.omezeno) << (p.ulozeno ? p.ulozeno : "absent");
  }
}

TEST_F(Filtry, CiselnikPlatnostKDni) {
  THX_F_LEK_Filtr f;
  f.TypPlatnosti = 2;
  // The time of day must not reach the condition: 15:30 on 1 January 2025 is compared as the bare
  // date '2025-01-01'.
  f.PlatnostDne = TDateTime::fromDateTime(QDate(2025, 1, 1), QTime(15, 30));
  EXPECT_EQ(jakoText(f.SestavFiltrSQL()), "(((datz <= '2025-01-01') and (datu >= '2025-01-01')))");
  // PlatnostDne still holds 1 January 2025 here. The switch for today takes precedence over it, so
  // the condition moves to 15 March 2024.
  f.PlatnostDnes = true;
  EXPECT_EQ(jakoText(f.SestavFiltrSQL()), "(((datz <= '2024-03-15') and (datu >= '2024-03-15')))");
  // Of the kinds 0 to 3, 2 is the one that produces a condition; the others give an empty text,
  // which means no restriction.
  for (qint32 typ : {0, 1, 3}) {
    f.TypPlatnosti = typ;
    EXPECT_EQ(jakoText(f.SestavFiltrSQL()), QString()) << typ;
  }
  // A stored kind of validity without its day keeps the day as it was.
  s.uloz(kOknoFiltru, QStringLiteral("Vyber_TypPlatnosti"), QStringLiteral("1"));
  // With the kind stored, the missing switch for today stays off as in a new object. It is turned
  // on by default when nothing is stored for the window, as in CiselnikBezUlozenehoNastaveni.
  THX_F_LEK_Filtr nacteny;
  nacteny.NactiParametry(kOknoFiltru);
  EXPECT_EQ(nacteny.TypPlatnosti, 1);
  EXPECT_FALSE(nacteny.PlatnostDnes);
}

TEST_F(Filtry, CiselnikyPrefixyARozsahy) {
  THX_F_SAZDOP_Filtr saz;
  saz.TypPlatnosti = 2;
  saz.PlatnostDnes = true;
  EXPECT_EQ(jakoText(saz.SestavFiltrSQL(QStringLiteral("CisSazDop"))),
            "(((CisSazDop.datz <= '2024-03-15') and (CisSazDop.datu >= '2024-03-15')))");

  // Here the three-character group is matched against the first three characters of the atc
  // column. The next filter has separate columns, atc3 and atc7, and compares those directly.
  THX_F_SLP_Filtr slp;
  slp.atc3 = QStringLiteral("A01");
  EXPECT_EQ(jakoText(slp.SestavFiltrSQL(QStringLiteral("slp"))), "(((substring(slp.atc, 1, 3) = 'A01')))");

  THX_F_SIPLP_Filtr iplp;
  // The fields are set in the opposite order to the one expected: the order of the parts is fixed
  // by the filter, with the atc7 part first.
  iplp.atc3 = QStringLiteral("A01");
  iplp.atc = QStringLiteral("A01AA01");
  EXPECT_EQ(jakoText(iplp.SestavFiltrSQL()), "(((atc7 = 'A01AA01')) and ((atc3 = 'A01')))");

  // The prefix is passed with its dot here and without one to the filters above, and both ways
  // give a single dot before the column name.
  THX_F_SMLVYK_Filtr sv;
  sv.TypPlatnosti = 2;
  sv.PlatnostDnes = true;
  sv.Pojistovny = QStringLiteral("111");
  EXPECT_EQ(jakoText(sv.SestavFiltrSQL(QStringLiteral("sv."))),
            "(((sv.datz <= '2024-03-15') and (sv.datu >= '2024-03-15')) and ((sv.kodPoj = '111')))");
}

TEST_F(Filtry, SmluvniKodyADruhyKodu) {
  THX_F_SML_Filtr f;
  f.VYK = f.HVL = true;
  // The chosen kinds are joined with "or", since a row has one typkod and joining them with "and"
  // would match nothing. Validity kind 1 adds no part of its own.
  f.TypPlatnosti = 1;
  EXPECT_EQ(jakoText(f.SestavFiltrSQL({})), "(((typkod = 'VYK') or (typkod = 'HVL')))");
  // With no kind chosen the part falls away completely, so the list is not narrowed by kind; it
  // does not become empty.
  f.VYK = f.HVL = false;
  EXPECT_EQ(jakoText(f.SestavFiltrSQL({})), QString());
  f.TypPlatnosti = 2;
  f.PlatnostDnes = true;
  f.Strediska = QStringLiteral("S1");
  EXPECT_EQ(jakoText(f.SestavFiltrSQL({})), "((((datz <= '2024-03-15') and (datu >= '2024-03-15'))) and ((stred = 'S1')))");

  THX_F_SML_Filtr novy; // without stored settings every kind is listed
  // Loading turns the six kinds on. A new object has them off, which is why the first condition
  // above names just the two that were set.
  novy.NactiParametry(kOknoFiltru);
  EXPECT_TRUE(novy.VYK && novy.DOP && novy.HVL && novy.IVL && novy.PZT && novy.STO);

  THX_F_OFR_Filtr ofr;
  EXPECT_EQ(jakoText(ofr.SestavFiltrSQL()), QString());
  ofr.PZT = ofr.STO = true;
  EXPECT_EQ(jakoText(ofr.SestavFiltrSQL()), "((typkod = 'PZT') or (typkod = 'STO'))");
}

TEST_F(Filtry, CenikoveSkupinyVUzlu) {
  const QString g1 = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
  const QString g2 = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
  THX_F_CEN_Filtr f;
  // The order of the two groups matters to the test, because the loaded list is compared with them
  // element by element.
  f.CenikoveSkupiny = {g1, g2};
  f.UlozParametry(kOknoFiltru);
  EXPECT_EQ(nazvy(s.parametry(kOknoFiltru)), QStringList({"Vyber_TypPlatnosti", "Vyber_PlatnostDnes", "Vyber_PlatnostDne",
                                                    "Vyber_VsechnyCenikovePolozky", "VybraneCenikoveSkupiny"}));
  THX_F_CEN_Filtr nacteny;
  nacteny.NactiParametry(kOknoFiltru);
  EXPECT_EQ(nacteny.CenikoveSkupiny, QStringList({g1, g2}));
  EXPECT_FALSE(nacteny.VyberVsechCenikovychPolozek);

  // Children of other names are skipped.
  QDomElement uzel = s.dm.FormsNode.firstChildElement(kOknoFiltru)
                         .firstChildElement("Parameters")
                         .firstChildElement("VybraneCenikoveSkupiny");
  // The foreign element goes in front, so the loader meets it first. A loader that stopped there,
  // or took it for a group, would return a different list.
  uzel.insertBefore(s.dm.XML_Settings.createElement("Jiny"), uzel.firstChild());
  nacteny.NactiParametry(kOknoFiltru);
  EXPECT_EQ(nacteny.CenikoveSkupiny, QStringList({g1, g2}));

  // An empty list leaves no node behind, and loads as an empty list.
  f.CenikoveSkupiny.clear();
  // The node from the first store is still in the document, so storing an empty list has to remove
  // it. Otherwise the old groups would return at the next opening.
  f.UlozParametry(kOknoFiltru);
  EXPECT_FALSE(nazvy(s.parametry(kOknoFiltru)).contains("VybraneCenikoveSkupiny"));
  // This object still holds two groups from the previous load, so loading has to empty the list
  // even though there is no node to read.
  nacteny.NactiParametry(kOknoFiltru);
  EXPECT_TRUE(nacteny.CenikoveSkupiny.isEmpty());

  THX_F_CEN_Filtr novy;
  // Nothing is stored under this name, so the defaults apply: all price list items, valid as of
  // today.
  novy.NactiParametry(kKopie);
  EXPECT_TRUE(novy.VyberVsechCenikovychPolozek);
  EXPECT_EQ(jakoText(novy.SestavFiltrSQL()), "(((datz <= '2024-03-15') and (datu >= '2024-03-15')))");
  // A chosen group has no effect while the switch for all items is on; the condition stays the
  // same as before.
  novy.CenikoveSkupiny = {g1};
  EXPECT_EQ(jakoText(novy.SestavFiltrSQL()), "(((datz <= '2024-03-15') and (datu >= '2024-03-15')))");
  novy.VyberVsechCenikovychPolozek = false;
  // Validity kind 1 drops the date part, which leaves the group condition alone in the expected
  // text.
  novy.TypPlatnosti = 1;
  EXPECT_EQ(jakoText(novy.SestavFiltrSQL()),
            "((id in (select cenikId from CenikZarazeniPolozek where ((cenikoveSkupinyId = '" + g1 + "')))))");
  // With the switch off and no group chosen, the filter picks the items that are in no group. This
  // is different from the switch being on, where grouping is not looked at.
  novy.CenikoveSkupiny.clear();
  EXPECT_EQ(jakoText(novy.SestavFiltrSQL()), "((id not in (select cenikId from CenikZarazeniPolozek)))");
}

TEST_F(Filtry, DveOknaJednohoFiltruSiNastaveniNepletou) {
  // One filter class serves both windows, so the name passed in is all that keeps their settings
  // apart. The second window must load the default 2 and not the 1 just stored for the first.
  THX_F_SLP_Filtr hrazene, nehrazene;
  hrazene.TypPlatnosti = 1;
  hrazene.UlozParametry(QStringLiteral("HX_F_SHLP01"));
  nehrazene.NactiParametry(QStringLiteral("HX_F_SNLP01"));
  EXPECT_EQ(nehrazene.TypPlatnosti, 2);
  THX_F_SLP_Filtr znovu;
  znovu.NactiParametry(QStringLiteral("HX_F_SHLP01"));
  EXPECT_EQ(znovu.TypPlatnosti, 1);
}

// --- patient register --------------------------------------------------------------------------

TEST_F(Filtry, KartotekaBezUlozenehoNastaveni) {
  THX_F_REG_Filtr f;
  f.NactiParametry(kOknoFiltru);
  EXPECT_EQ(jakoText(f.SestavFiltrSQL()), QString());
  // The register starts with the limit on, unlike the codebook filter tested above, which starts
  // with it off.
  EXPECT_TRUE(f.OmezenyPocetVet);
  EXPECT_EQ(f.PocetVet, 1000);
  EXPECT_FALSE(f.OsetreniPac);
  EXPECT_TRUE(f.OsetreniPacDen && f.OsetreniPacDnes);
  EXPECT_EQ(f.OsetreniPacDne, dnesTestu());
  EXPECT_EQ(f.OsetreniPacObdobiOd, dnesTestu());
  EXPECT_EQ(f.OsetreniPacObdobiDo, dnesTestu());

  // A stored switch with neither mode puts the day mode on; an unreadable limit turns the limit on.
  s.uloz(kOknoFiltru, QStringLiteral("Vyber_Osetreni"), QStringLiteral("-1"));
  s.uloz(kOknoFiltru, QStringLiteral("PocetVet"), QStringLiteral("x"));
  s.uloz(kOknoFiltru, QStringLiteral("OmezenyPocetVet"), QStringLiteral("0"));
  THX_F_REG_Filtr g;
  g.NactiParametry(kOknoFiltru);
  EXPECT_TRUE(g.OsetreniPac);
  EXPECT_TRUE(g.OsetreniPacDen);
  EXPECT_FALSE(g.OsetreniPacObdobi);
  EXPECT_TRUE(g.OsetreniPacDnes);
  // The limit stays off because its own stored 0 is readable and decides. The unreadable PocetVet
  // affects the number alone, which goes back to 1000.
  EXPECT_FALSE(g.OmezenyPocetVet);
  EXPECT_EQ(g.PocetVet, 1000);

  // The day mode is now explicitly off and the period mode unreadable, which again leaves the care
  // switch on with no mode. The same object is loaded a second time, so its earlier values must
  // not hide the result.
  s.uloz(kOknoFiltru, QStringLiteral("Vyber_OsetreniDen"), QStringLiteral("0"));
  s.uloz(kOknoFiltru, QStringLiteral("Vyber_OsetreniObdobi"), QStringLiteral("x"));
  g.NactiParametry(kOknoFiltru);
  EXPECT_TRUE(g.OsetreniPacDen) << "an unreadable period choice is off, so the day mode comes back";
  EXPECT_FALSE(g.OsetreniPacObdobi);
}

TEST_F(Filtry, KartotekaRegistraceVylucujeArchivAEvidenci) {
  THX_F_REG_Filtr f;
  // Registration takes precedence: Platnost and Evidence are set as well, but the text must
  // mention neither archiv nor KarEvi. The registration codes come from the session, R01 and R02.
  f.Registrace = QStringLiteral("1");
  f.Platnost = QStringLiteral("0");
  f.Evidence = true;
  const QString sql = jakoText(f.SestavFiltrSQL());
  EXPECT_TRUE(sql.contains("KarReg.stavreg = '0' or KarReg.stavreg = '1' or KarReg.stavreg = '2'")) << sql.toStdString();
  EXPECT_TRUE(sql.contains("((KarReg.kodReg = 'R01') or (KarReg.kodReg = 'R02'))")) << sql.toStdString();
  EXPECT_FALSE(sql.contains("archiv")) << sql.toStdString();
  EXPECT_FALSE(sql.contains("KarEvi")) << sql.toStdString();

  // The codes are fetched each time the condition is built, so emptying the list affects a filter
  // that already exists. Without codes the condition turns false and matches no row, where leaving
  // the part out would match patients of other registrations.
  s.registrace.clear();
  EXPECT_TRUE(jakoText(f.SestavFiltrSQL()).contains("and (false) limit 1")) << jakoText(f.SestavFiltrSQL()).toStdString();
}

TEST_F(Filtry, KartotekaPeceVeDniBezVykazanych) {
  THX_F_REG_Filtr f;
  f.OsetreniPac = f.OsetreniPacDen = f.OsetreniPacDnes = f.OsetreniNevykazaniPac = true;
  const QString sql = jakoText(f.SestavFiltrSQL());
  // The text is split at the exclusion: what comes before it finds patients with care on the day,
  // and what follows removes those already reported. PojVykony may therefore appear in the second
  // half but not in the first.
  const QString prvni = sql.section(QStringLiteral("(Kar.id not in ("), 0, 0);
  EXPECT_EQ(prvni.count(QStringLiteral("select ")), 7) << sql.toStdString();
  EXPECT_FALSE(prvni.contains("PojVykony")) << sql.toStdString();
  const QString druhy = sql.section(QStringLiteral("(Kar.id not in ("), 1);
  EXPECT_TRUE(druhy.contains("PojVykony") && druhy.contains("PojLeciva")) << sql.toStdString();
  // Whole days, for every kind of care.
  EXPECT_EQ(sql.count(QStringLiteral(">= '2024-03-15' and ")), 9) << sql.toStdString();
  // The counts run over the whole text, on both sides of the split. The upper bound is the next
  // day and excludes it, so a record from 23:59 on 15 March counts and one from midnight on the
  // 16th does not.
  EXPECT_EQ(sql.count(QStringLiteral("< '2024-03-16'")), 9) << sql.toStdString();
}

TEST_F(Filtry, KartotekaPeceVObdobi) {
  THX_F_REG_Filtr f;
  f.OsetreniPac = f.OsetreniPacObdobi = f.OsetreniNevykazaniPac = true;
  f.OsetreniPacDen = false;
  f.OsetreniPacObdobiOd = den(1, 3);
  // The end carries a time on purpose. The bound must be the day after, '2024-04-01', or records
  // made after eight on the last day would drop out.
  f.OsetreniPacObdobiDo = TDateTime::fromDateTime(QDate(2024, 3, 31), QTime(8, 0));
  const QString sql = jakoText(f.SestavFiltrSQL());
  EXPECT_EQ(sql.count(QStringLiteral(">= '2024-03-01' and ")), 11) << sql.toStdString();
  EXPECT_EQ(sql.count(QStringLiteral("< '2024-04-01'")), 11) << sql.toStdString();
  EXPECT_FALSE(sql.contains("<= '2024-03-31'")) << sql.toStdString();
  // In period mode the reported items are left out with "not exists" over the collected rows,
  // where day mode excludes patients with "Kar.id not in".
  EXPECT_TRUE(sql.contains(") ukony\nwhere not exists (")) << sql.toStdString();
}

TEST_F(Filtry, KartotekaPojistovnyAPohlavi) {
  THX_F_REG_Filtr f;
  f.Pojistovny = QStringLiteral("111, 207");
  // The apostrophe checks quoting: jakoText prints it doubled, so Z' reads 'Z''' in the expected
  // text.
  f.Pohlavi = QStringLiteral("Z'");
  EXPECT_EQ(jakoText(f.SestavFiltrSQL()), "(((Kar.kodPoj = '111') or (Kar.kodPoj = ' 207')) and (Kar.pohlavi = 'Z'''))");
}

// --- desk pages ----------------------------------------------------------------------------------

TEST_F(Filtry, StrankyKartyBezUlozenehoNastaveni) {
  THX_F_DESK10_Filtr nalezy;
  nalezy.NactiParametry(kOknoFiltru);
  EXPECT_EQ(nalezy.TypStari, 1);
  EXPECT_EQ(nalezy.StariDni, 365);
  // The loaded 365 days have no effect here, because age kind 1 adds no condition.
  EXPECT_EQ(jakoText(nalezy.SestavFiltrSQL()), QString());
  THX_F_DESK13_Filtr recepty;
  recepty.NactiParametry(kOknoFiltru);
  EXPECT_EQ(jakoText(recepty.SestavFiltrSQL()), QString());

  THX_F_DESK14_Filtr doklady;
  doklady.NactiParametry(kOknoFiltru);
  EXPECT_EQ(jakoText(doklady.SestavFiltrSQL()),
            "(((Doklady.neplatny = 0) or (Doklady.neplatny is null)) and (Doklady.pracoviste = 'AMB1'))");
  THX_F_DESK0A_Filtr ucty;
  ucty.NactiParametry(kOknoFiltru);
  // The values must stand in the order of the question marks: first the year from the accounting
  // period, then the workplace. A row whose neplatny is null counts as valid.
  const TPodminka u = ucty.SestavFiltr();
  EXPECT_EQ(u.sql, "((Ucty.rok = ?) and ((Ucty.neplatny = 0) or (Ucty.neplatny is null)) and (Ucty.pracoviste = ?))");
  EXPECT_EQ(u.hodnoty, (QVariantList{qint16(2024), QStringLiteral("AMB1")}));

  // Without a chosen workplace the workplace element falls away.
  s.dm.Rec_Akt_Pracoviste.kod.clear();
  EXPECT_EQ(jakoText(doklady.SestavFiltrSQL()), "(((Doklady.neplatny = 0) or (Doklady.neplatny is null)))");
  THX_F_DESK19_Filtr lab;
  lab.NactiParametry(kOknoFiltru);
  EXPECT_FALSE(lab.PouzeAktualniPracoviste);
  EXPECT_TRUE(lab.NerozlisovatCas);
  lab.PouzeAktualniPracoviste = true;
  EXPECT_EQ(jakoText(lab.SestavFiltrSQL(QStringLiteral("lab"))), QString());

  THX_F_DESK18_Filtr disp;
  disp.NactiParametry(kOknoFiltru);
  EXPECT_EQ(disp.TypPlatnosti, 1);
  EXPECT_TRUE(disp.PlatnostDnes);

  THX_F_CEK11_Filtr cekarna;
  cekarna.NactiParametry(kOknoFiltru);
  // By default the waiting room shows those who arrived today and have not left; the arrival is
  // bounded by the next day, so the time of arrival does not matter.
  EXPECT_EQ(jakoText(cekarna.SestavFiltrSQL()), "((odchod is null) and (prichod >= '2024-03-15' and prichod < '2024-03-16'))");
  EXPECT_TRUE(cekarna.OmezenyPocetVet);
}

TEST_F(Filtry, DekursyNejnovejsiZaznamy) {
  s.uloz(kOknoFiltru, QStringLiteral("Vyber_Stari"), QStringLiteral("3"));
  // A stored count of 10 is not kept and loads as 30. The 50 assigned directly to the field
  // further down is used as it is.
  s.uloz(kOknoFiltru, QStringLiteral("Stari_Pocet"), QStringLiteral("10"));
  THX_F_DESK12_Filtr f;
  f.NactiParametry(kOknoFiltru);
  EXPECT_EQ(f.StariPocet, 30);
  f.StariPocet = 50;
  f.Platnost = 2;
  // The caller's condition and the validity are repeated inside the subquery because the limit is
  // applied there. Without them the newest 50 records could belong to other patients or be
  // invalid, and fewer than 50 would be left for patient 7.
  EXPECT_EQ(jakoText(f.SestavFiltrSQL(QStringLiteral("(pacId = 7)"))),
            "((id in (select id from Dekursy where (pacId = 7) and ((neplatny = 0) or (neplatny is null)) order by "
            "datDekurs desc limit 50)) and ((neplatny = 0) or (neplatny is null)))");
  f.TypStari = 2;
  // Thirty days back from 15 March 2024 is 14 February, because that February has 29 days.
  f.StariDni = 30;
  EXPECT_EQ(jakoText(f.SestavFiltrSQL({})), "((datDekurs >= '2024-02-14') and ((neplatny = 0) or (neplatny is null)))");
}

TEST_F(Filtry, VzoryARecepturyRozsahPlatnosti) {
  THX_F_DESK21_Filtr vzory;
  // Kind 2 means not the default one. The null test is needed because "vychozi != 1" does not hold
  // for null in SQL, so such rows would be lost.
  vzory.Typ = 2;
  // The workplace compared is the filter's own field, which is unset here; the session's AMB1 does
  // not get in.
  vzory.Platnost = 3;
  EXPECT_EQ(jakoText(vzory.SestavFiltrSQL()), "(((vychozi is null) or (vychozi != 1)) and ((platnost = 1) and (kod_prac = '')))");
  vzory.Typ = 3;
  vzory.Platnost = 4;
  vzory.UserName = QStringLiteral("o'neill");
  EXPECT_EQ(jakoText(vzory.SestavFiltrSQL()), "((vychozi = 1) and ((platnost = 2) and (Vzory.UserName = 'o''neill')))");
  THX_F_DESK23_Filtr recepty;
  recepty.Platnost = 4;
  EXPECT_EQ(jakoText(recepty.SestavFiltrSQL()), "(((platnost = 2) and (Magistr.UserName = '')))");
  // A value beyond the known scopes adds no condition, so nothing is left out.
  recepty.Platnost = 5;
  EXPECT_EQ(jakoText(recepty.SestavFiltrSQL()), QString());
}

TEST_F(Filtry, HraniceOckovaniAProhlidek) {
  // The unreadable kind falls back to 1, while the stored 0 is respected and keeps missed
  // vaccinations hidden. The check-up filter below loads a window with nothing stored and shows
  // missed ones.
  s.uloz(kOknoFiltru, QStringLiteral("Vyber_TypHranice"), QStringLiteral("x"));
  s.uloz(kOknoFiltru, QStringLiteral("Vyber_ZobrazovatZmeskane"), QStringLiteral("0"));
  THX_F_DESK0E_Filtr ock;
  ock.NactiParametry(kOknoFiltru);
  EXPECT_EQ(ock.TypHraniceOckovani, 1);
  EXPECT_EQ(ock.HraniceOckovani, dnesTestu());
  EXPECT_FALSE(ock.ZobrazovatZmeskanaOckovani);
  EXPECT_EQ(ock.DobaZmeskanychOckovani, 30);
  THX_F_DESK0F_Filtr proh;
  proh.NactiParametry(kKopie);
  EXPECT_EQ(proh.TypHraniceProhlidek, 1);
  EXPECT_TRUE(proh.ZobrazovatZmeskaneProhlidky);
}

TEST_F(Filtry, FiltrySNicemNecoNeukladaji) {
  THX_F_DESK16_Filtr z;
  THX_F_DESK0B_Filtr l;
  THX_F_DESK0C_Filtr n;
  THX_F_LOGERP_Filtr e;
  THX_F_LOGENESCHOP_Filtr ne;
  z.UlozParametry(kOknoFiltru);
  l.UlozParametry(kOknoFiltru);
  n.UlozParametry(kOknoFiltru);
  e.UlozParametry(kOknoFiltru);
  ne.UlozParametry(kOknoFiltru);
  // Not even an empty element may be created for the window, although five filters have stored
  // under its name.
  EXPECT_TRUE(s.dm.FormsNode.firstChildElement(kOknoFiltru).isNull());
  for (const QString &sql :
       {jakoText(z.SestavFiltrSQL()), jakoText(l.SestavFiltrSQL()), jakoText(n.SestavFiltrSQL()), jakoText(e.SestavFiltrSQL()), jakoText(ne.SestavFiltrSQL())})
    EXPECT_EQ(sql, QString());
}

// --- billing -----------------------------------------------------------------------------------

TEST_F(Filtry, UctovaniBezUlozenehoNastaveni) {
  // These filters all load the same window name, which works because nothing is stored in this
  // test until the last part, and that uses the other name.
  THX_F_DOK_Filtr dok;
  dok.NactiParametry(kOknoFiltru);
  EXPECT_EQ(jakoText(dok.SestavFiltrSQL()), "((Doklady.rok = 2024))");
  EXPECT_FALSE(dok.OmezenyPocetVet);
  EXPECT_EQ(dok.PocetVet, 1000);
  THX_F_DAV_Filtr dav;
  dav.NactiParametry(kOknoFiltru);
  EXPECT_EQ(jakoText(dav.SestavFiltrSQL()), "((rok = 2024))");
  THX_F_FAK_Filtr fak;
  fak.NactiParametry(kOknoFiltru);
  EXPECT_EQ(jakoText(fak.SestavFiltrSQL()), "((Faktury.rok = 2024))");
  THX_F_UCT_Filtr uct;
  uct.NactiParametry(kOknoFiltru);
  EXPECT_EQ(uct.SestavFiltr().sql, "((Ucty.rok = ?))");
  EXPECT_EQ(uct.SestavFiltr().hodnoty, QVariantList{qint16(2024)});
  THX_F_POD_Filtr pod;
  pod.NactiParametry(kOknoFiltru);
  EXPECT_EQ(jakoText(pod.SestavFiltrSQL()), "((Podani.datCasPodani is null))");
  EXPECT_TRUE(pod.PodaniDleVznikuDen && pod.PodaniDleVznikuDnes);
  EXPECT_EQ(pod.PodaniDleVznikuDne, dnesTestu());
  THX_F_JIZDY_Filtr jizdy;
  jizdy.NactiParametry(kOknoFiltru);
  EXPECT_EQ(jakoText(jizdy.SestavFiltrSQL()), "((VykazyJizd.rok = 2024) and (VykazyJizd.datCasZpracovani is null))");
  EXPECT_EQ(jizdy.DatumOd, dnesTestu());

  // Unreadable values are not treated like missing ones throughout: the limit turns on here, while
  // it stays off for the documents filter above, which finds nothing stored. The year switch and
  // the date end up at their usual defaults.
  s.uloz(kKopie, QStringLiteral("OmezenyPocetVet"), QStringLiteral("x"));
  s.uloz(kKopie, QStringLiteral("Vyber_PouzeAktualniRok"), QStringLiteral("x"));
  s.uloz(kKopie, QStringLiteral("Vyber_DatumOd"), QStringLiteral("x"));
  THX_F_JIZDY_Filtr necitelny;
  necitelny.NactiParametry(kKopie);
  EXPECT_TRUE(necitelny.OmezenyPocetVet);
  EXPECT_TRUE(necitelny.PouzeAktualniRok);
  EXPECT_EQ(necitelny.DatumOd, dnesTestu());
}

TEST_F(Filtry, DokladyRokyADavky) {
  THX_F_DOK_Filtr f;
  f.Roky = QStringLiteral("2023-2024");
  // Unbilled documents take precedence over the batch list, which is filled but absent from the
  // expected text. A null batch counts as 0, so documents without a batch are included.
  f.PouzeNevyuctovane = true;
  f.Davky = QStringLiteral("1,5-10");
  EXPECT_EQ(jakoText(f.SestavFiltrSQL()),
            "(((Doklady.rok >= '2023' and Doklady.rok <= '2024')) and (coalesce(Doklady.davka, 0) = 0))");
  f.PouzeNevyuctovane = false;
  // The list "1,5-10" becomes an equality for 1 and a range for 5 to 10 with both ends included,
  // joined with "or".
  EXPECT_TRUE(
      jakoText(f.SestavFiltrSQL()).endsWith(" and ((Doklady.davka = '1') or (Doklady.davka >= '5' and Doklady.davka <= '10')))"))
      << jakoText(f.SestavFiltrSQL()).toStdString();
}

TEST_F(Filtry, PodaniDenAObdobiVznikuCeleDny) {
  THX_F_POD_Filtr f;
  f.PodaniDleVzniku = f.PodaniDleVznikuDen = true;
  // A single day becomes a range from 4 March up to but not including 5 March, since the column
  // holds a time as well.
  f.PodaniDleVznikuDne = den(4, 3);
  EXPECT_EQ(jakoText(f.SestavFiltrSQL()), "((Podani.datCasVytvoreni >= '2024-03-04' and Podani.datCasVytvoreni < '2024-03-05'))");
  f.PodaniDleVznikuDen = false;
  f.PodaniDleVznikuObdobi = true;
  f.PodaniDleVznikuObdobiOd = den(1, 3);
  f.PodaniDleVznikuObdobiDo = den(31, 3);
  // State "1" asks for rows where datCasPodani is filled. The first condition has no such part,
  // because a new filter that was not loaded does not restrict the state.
  f.Stav = QStringLiteral("1");
  EXPECT_EQ(jakoText(f.SestavFiltrSQL()), "((Podani.datCasVytvoreni >= '2024-03-01' and Podani.datCasVytvoreni < "
                                "'2024-04-01') and (Podani.datCasPodani is not null))");
}

} // namespace
