// A drug line priced from its codebook: the payment kind by the codebook's flag and reimbursement, chosen by hand or
// not, the amounts to the haléř, the increased reimbursement, complete codes and the positive list.
#include "desk/prescriptions/tests/recepty_fixture.h"

#include <gtest/gtest.h>

using namespace hx::recepty;
using namespace hx::recepty::testing;

namespace {

class CenySuite : public ReceptySuite {};

// The parsed value is dereferenced unchecked, so each literal must be one Currency::parse accepts;
// the cases write a decimal comma, as in "45,5".
Currency kc(const char *t) { return *Currency::parse(QString::fromLatin1(t)); }

// The cases below fill this by position, so a field added or moved here shifts each of them. The
// fields up to `predtim` set the line up and the rest are what PrepocitejLek and CastkyLeku must
// give back.
struct PripadCeny {
  const char *popis;
  const char *kod, *typCis, *typKod;
  qint32 poc;
  bool zvysena, rucne;
  const char *predtim;  ///< payment kind before the recomputation
  const char *uhrada;   ///< payment kind after it
  // Both `maxi` and `mfc` are for the whole count: two packages at 45,5 and 120,345 give 91 and
  // 240,69. The other two are the split of `mfc` between insurer and patient.
  const char *maxi, *mfc, *pojistovna, *doplatek;
  // Differs from `zvysena` where the codebook row has no increased reimbursement and the
  // recomputation clears the tick.
  bool zvysenaPo;
  const char *lim;
};

TEST_F(CenySuite, PrepocetLekuUrciUhraduACastkyNaHaler) {
  // The split follows the payment kind: "I" puts all of `mfc` on the insurer, "P" all of it on the
  // patient, and "C" gives the insurer `maxi` and the patient the rest, so 120,345 with 45,5
  // reimbursed leaves 74,845. A choice by hand holds only where the codebook allows it: "P" stays,
  // while "I" becomes "C" with an empty flag and "P" with flag N.
  const PripadCeny pripady[] = {
      {"VZP J: pojišťovna hradí celou cenu", kHvlpJ, "VZP", "1", 1, false, false, "C", "I", "45,5", "120,345", "120,345", "0", false, "L1"},
      {"VZP U, dvě balení", kHvlpU, "VZP", "1", 2, false, false, "C", "I", "91", "240,69", "240,69", "0", false, "L1"},
      {"VZP U se zvýšenou úhradou bere příznak a limit zvýšené", kHvlpU, "VZP", "1", 1, true, false, "C", "I", "80", "120,345",
       "120,345", "0", true, "L2"},
      {"zvýšená úhrada bez částky se odškrtne", kHvlpJ, "VZP", "1", 1, true, false, "C", "I", "45,5", "120,345", "120,345", "0",
       false, "L1"},
      {"VZP N: hradí pacient", kHvlpN, "VZP", "1", 1, false, false, "C", "P", "0", "99,9999", "0", "99,9999", false, ""},
      {"VZP prázdný příznak: spoluúčast", kHvlpPrazdny, "VZP", "1", 1, false, false, "I", "C", "45,5", "120,345", "45,5",
       "74,845", false, ""},
      {"ručně P u prázdného příznaku zůstává", kHvlpPrazdny, "VZP", "1", 3, false, true, "P", "P", "136,5", "361,035", "0",
       "361,035", false, ""},
      {"ručně I u prázdného příznaku je C", kHvlpPrazdny, "VZP", "1", 1, false, true, "I", "C", "45,5", "120,345", "45,5",
       "74,845", false, ""},
      {"ručně I u příznaku N je P", kHvlpN, "VZP", "1", 1, false, true, "I", "P", "0", "99,9999", "0", "99,9999", false, ""},
      {"ručně C u příznaku N je P", kHvlpN, "VZP", "1", 1, false, true, "C", "P", "0", "99,9999", "0", "99,9999", false, ""},
      {"ručně P u příznaku J zůstává", kHvlpJ, "VZP", "1", 1, false, true, "P", "P", "45,5", "120,345", "0", "120,345", false, "L1"},
      {"SÚKL s úhradou 45,50, dvě balení: spoluúčast", kSuklHrazeny, "SUKL", "1", 2, false, false, "I", "C", "91", "200", "91",
       "109", false, "S1"},
      {"SÚKL bez úhrady: hradí pacient", kSuklBezUhrady, "SUKL", "1", 1, false, false, "C", "P", "0", "100", "0", "100", false, ""},
      {"SÚKL z neuhrazovaného seznamu", kSuklNehrazeny, "SUKL", "1", 1, false, false, "C", "P", "0", "55", "0", "55", false, ""},
      {"SÚKL ručně I bez úhrady je P", kSuklBezUhrady, "SUKL", "1", 1, false, true, "I", "P", "0", "100", "0", "100", false, ""},
      {"SÚKL ručně I s úhradou a příznakem zůstává", kSuklHrazeny, "SUKL", "1", 1, false, true, "I", "I", "45,5", "100", "100",
       "0", false, "S1"},
      {"IVLP drží zvolenou úhradu, částky podle počtu", kIvlp, "VZP", "2", 3, false, false, "P", "P", "36,75", "91,5", "0",
       "91,5", false, "LI"},
      {"IPLP se zvýšenou úhradou", kIplp, "SUKL", "2", 1, true, false, "C", "C", "15", "40", "15", "25", true, "IL"},
  };
  for (const PripadCeny &p : pripady) {
    // All cases share the same checks, so the trace is what tells which one failed.
    SCOPED_TRACE(p.popis);
    TRec_ReceptyLeky l = lek(p.kod, p.typCis, p.typKod, p.poc);
    l.zvysenaUhrada = p.zvysena;
    // Set before the recomputation because it matters there: kind "2" keeps it, and a choice by
    // hand is judged from it.
    l.uhrada = QString::fromLatin1(p.predtim);
    PrepocitejLek(l, den(10, 3, 2025), p.rucne);
    EXPECT_EQ(l.uhrada, QString::fromLatin1(p.uhrada));
    // Compared unrounded, so a price such as 99,9999 must come through with all four decimals.
    EXPECT_EQ(l.maxi, kc(p.maxi));
    EXPECT_EQ(l.mfc, kc(p.mfc));
    const TCastkyLeku c = CastkyLeku(l);
    EXPECT_EQ(c.pojistovna, kc(p.pojistovna));
    EXPECT_EQ(c.doplatek, kc(p.doplatek));
    EXPECT_EQ(l.zvysenaUhrada, p.zvysenaPo);
    EXPECT_EQ(l.lim, QString::fromLatin1(p.lim));
    // An unknown code would leave the name empty, so this confirms that the codebook row was
    // really found.
    EXPECT_FALSE(l.naz.isEmpty());
  }
}

TEST_F(CenySuite, NeznamyKodMagistraliterAPrazdnyDruh) {
  TRec_ReceptyLeky l = lek("9999999");
  // Stale values are planted first; without them the checks below would pass even if nothing were
  // cleared.
  l.naz = QStringLiteral("staré");
  l.maxi = kc("5");
  l.zvysenaUhrada = true;
  PrepocitejLek(l, den(10, 3, 2025), false);
  EXPECT_TRUE(l.naz.isEmpty());
  EXPECT_TRUE(l.uhrada.isEmpty());
  EXPECT_TRUE(l.maxi.isZero() && l.mfc.isZero());
  EXPECT_FALSE(l.zvysenaUhrada);

  // The code is one the codebook knows, so a lookup made by mistake for kind "0" would overwrite
  // the typed name and fail the last check.
  TRec_ReceptyLeky m = lek(kHvlpJ, "VZP", "0", 4);
  m.naz = QStringLiteral("Rp. Acidi salicylici 2,0");
  m.lim = QStringLiteral("L");
  m.mfc = kc("7");
  PrepocitejLek(m, den(10, 3, 2025), false);
  EXPECT_EQ(m.poc, 0);
  EXPECT_TRUE(m.mfc.isZero() && m.lim.isEmpty());
  EXPECT_EQ(m.naz, QStringLiteral("Rp. Acidi salicylici 2,0"));

  // An empty kind must stop the recomputation early: the code is known, yet the name stays empty
  // and "P" is kept.
  TRec_ReceptyLeky b = lek(kHvlpJ, "VZP", "");
  b.uhrada = QStringLiteral("P");
  PrepocitejLek(b, den(10, 3, 2025), false);
  EXPECT_EQ(b.uhrada, QStringLiteral("P"));
  EXPECT_TRUE(b.naz.isEmpty());
}

TEST_F(CenySuite, ObnovaNemeniUhraduACastkaDisplejeNaHalere) {
  TRec_ReceptyLeky l = lek(kHvlpN, "VZP", "1", 1);
  // With flag N, PrepocitejLek would turn this "C" into "P"; ObnovLek must refresh the name and
  // supplement and leave it alone.
  l.uhrada = QStringLiteral("C");
  ObnovLek(l, den(10, 3, 2025));
  EXPECT_EQ(l.uhrada, QStringLiteral("C"));
  EXPECT_EQ(l.naz, QStringLiteral("ACIDUM N"));
  EXPECT_EQ(l.dop, QStringLiteral("TBL 10"));
  // 99,9999 to the hellers shown on the form.
  EXPECT_EQ(CastkyLeku(l).doplatek.toString(2), QStringLiteral("100,00"));
}

TEST_F(CenySuite, UplnostKoduPodleData) {
  // The pairs sit on both sides of the change between 30.6.2006 and 1.7.2006: a code too long for
  // its date is as incomplete as one too short, and a letter spoils the right length.
  struct {
    const char *kod;
    TDateTime datum;
    bool uplny;
  } pripady[] = {
      {"123456", den(10, 3, 2025), false}, {"1234567", den(10, 3, 2025), true}, {"12345", den(30, 6, 2006), true},
      {"12345", den(1, 7, 2006), false},   {"1234567", den(30, 6, 2006), false}, {"12a4567", den(10, 3, 2025), false},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(JeUplnyKodLeku(QString::fromLatin1(p.kod), p.datum), p.uplny) << p.kod;
}

TEST_F(CenySuite, PozitivniList) {
  const TDateTime d = den(10, 3, 2025);
  QString atc;
  EXPECT_EQ(ZjistiPozitivniList(lek(kHvlpJ), d), 0);
  EXPECT_EQ(ZjistiPozitivniList(lek(kHvlpU), d, &atc), 1);
  EXPECT_EQ(atc, QStringLiteral("A01AA01"));
  EXPECT_EQ(ZjistiPozitivniList(lek(kHvlpMimoList), d), 2);
  EXPECT_EQ(ZjistiPozitivniList(lek(kIvlp, "VZP", "2"), d), -1);
  EXPECT_EQ(ZjistiPozitivniList(lek(kSuklHrazeny, "SUKL"), d), 1);
  // Without the parameter's row the check counts as off; the row is deleted again afterwards so
  // that the setting does not outlive these two checks.
  EXPECT_FALSE(KontrolaPozitivnihoListu(db()));
  sql("insert into Parametry (parName, parValue) values ('KontrolaPozitivnihoListu', '1')");
  EXPECT_TRUE(KontrolaPozitivnihoListu(db()));
  sql("delete from Parametry where parName = 'KontrolaPozitivnihoListu'");

  // The names are set by hand because the text is built from the lines alone, with no date to look
  // a code up by.
  TRec_ReceptyLeky a = lek(kHvlpU), b = lek(kHvlpMimoList);
  a.naz = QStringLiteral("ACIDUM U");
  b.naz = QStringLiteral("BETA MIMO");
  // One line gets the singular sentence and two the plural one, with a blank line before each
  // drug.
  EXPECT_EQ(TextKontrolyPozitivnihoListuKopie({a}),
            QStringLiteral("Byl vybrán přípravek, který není umístěn na pozitivním listu!\n\n0000012 - ACIDUM U"));
  EXPECT_EQ(TextKontrolyPozitivnihoListuKopie({a, b}),
            QStringLiteral("Byly vybrány přípravky, které nejsou umístěny na pozitivním listu!\n\n0000012 - ACIDUM U\n\n0000015 - "
                           "BETA MIMO"));
}

} // namespace
