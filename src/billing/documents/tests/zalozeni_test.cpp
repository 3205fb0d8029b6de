// The header of a new document in each creation mode: defaults, doctors no longer valid, copies, series and
// code representatives.
#include "billing/documents/zalozeni_dokladu.h"

#include "desk/sluzby_desky.h"

#include <gtest/gtest.h>

using namespace hx::doklady;
using namespace hx::desk;

namespace {

// Calls ZalozHlavicku with different type codes and creation flags and compares the header it
// returns. SetUp refills the context k and the source document zdroj for each test, while zadany
// stays blank until a test fills it. The lookups in k are lambdas over fixed records, so no
// database is involved. Competing origins carry different values, such as PZ in the source and P1
// with its doctor, so an expected value shows where it came from. Changes to k, zdroj and zadany
// add up within a test, so its steps depend on their order.
TRec_CisLek lekarZ(const char *icl, const char *odb, const char *var, const char *psym, const char *dop = "") {
  TRec_CisLek l{};
  l.kod_icl = QString::fromLatin1(icl);
  l.kod_odb = QString::fromLatin1(odb);
  l.kod_var = QString::fromLatin1(var);
  l.psymbol = QString::fromLatin1(psym);
  l.vychoziKodDop = QString::fromLatin1(dop);
  return l;
}

class Zalozeni : public ::testing::Test {
protected:
  void SetUp() override {
    k.pacId = 7;
    k.pracoviste = QStringLiteral("PRAK");
    k.rok = 2026;
    k.mesic = 3;
    k.dnes = TDateTime::fromDate(2026, 3, 16);
    TRec_KartotekaPojisteni p{};
    p.kodPoj = QStringLiteral("111");
    p.cisPojist = QStringLiteral("8055121234");
    p.pojisteni = QStringLiteral("1");
    k.pojisteni = p;
    k.evidence.dia = QStringLiteral("I10");
    k.vychozi.ICP = QStringLiteral("22222222");
    k.vychozi.Stredisko = QStringLiteral("SD");
    k.diagnozaDne = QStringLiteral("J06");
    // Two numbers are known and the rest give nullopt, which is how 99999999 later plays the
    // doctor no longer valid. Only 11111111 has a vychoziKodDop, and the type 36 check needs that
    // difference.
    k.lekar = [](const QString &icl) -> std::optional<TRec_CisLek> {
      if (icl == "11111111")
        return lekarZ("11111111", "001", "S1", "P1", "32");
      if (icl == "22222222")
        return lekarZ("22222222", "002", "S2", "P2");
      return std::nullopt;
    };
    k.zadatel = [](const QString &icl) -> std::optional<TRec_CisZad> {
      TRec_CisZad z{};
      z.kod_odb = QStringLiteral("603");
      return icl == "33333333" ? std::optional(z) : std::nullopt;
    };
    // SD is in neither doctor's record, so finding it in a header means it came from k.vychozi.
    k.stredisko = [](const QString &s) { return s == "S1" || s == "S2" || s == "SD"; };
    k.kodDopPojistovny = [](const QString &) { return QStringLiteral("31"); };
    zdroj.hlavicka.icp = QStringLiteral("11111111");
    zdroj.hlavicka.odb = QStringLiteral("001");
    zdroj.hlavicka.stred = QStringLiteral("S1");
    zdroj.hlavicka.psymbol = QStringLiteral("PZ");
    zdroj.hlavicka.dia = QStringLiteral("K29");
    zdroj.ostatniDiagnozy = {QStringLiteral("E11")};
  }
  KontextZalozeni k;
  TDokladEditoru zdroj, zadany;
};

TEST_F(Zalozeni, NovyDokladZPojisteniAVychozichHodnot) {
  const TDokladEditoru d = ZalozHlavicku(QStringLiteral("01"), 0, zdroj, zadany, k, 5000);
  const TRec_PojDoklady &h = d.hlavicka;
  EXPECT_EQ(h.dokl, 5000);
  EXPECT_EQ(h.ldoklpo, 5000);
  EXPECT_EQ(h.charDok, "1");
  EXPECT_EQ(h.kodpoj, "111");
  EXPECT_EQ(h.cispojist, "8055121234");
  EXPECT_EQ(h.druhPojisteni, "1");
  EXPECT_EQ(h.icp, "22222222");
  EXPECT_EQ(h.odb, "002");
  // The default SD wins over the doctor's own S2, but vychozi.PSymbol is unset, so psymbol comes
  // from his record.
  EXPECT_EQ(h.stred, "SD");
  EXPECT_EQ(h.psymbol, "P2");
  EXPECT_EQ(h.dia, "J06");
  EXPECT_TRUE(d.ostatniDiagnozy.isEmpty());
  // Without a diagnosis of the day the one in k.evidence steps in, so J06 gives way to I10.
  k.diagnozaDne.clear();
  EXPECT_EQ(ZalozHlavicku(QStringLiteral("01"), 0, zdroj, zadany, k, 1).hlavicka.dia, "I10");

  // Standalone: no insurance, no diagnosis.
  k.funkcnost = FunkcnostSamostatnyDoklad;
  // k.pojisteni is still set and evidence.dia is still I10, so the blanks below come from
  // funkcnost and not from missing data.
  const TRec_PojDoklady s = ZalozHlavicku(QStringLiteral("01"), 0, zdroj, zadany, k, 1).hlavicka;
  EXPECT_TRUE(s.kodpoj.isEmpty());
  EXPECT_TRUE(s.cispojist.isEmpty());
  EXPECT_EQ(s.druhPojisteni, "1");
  EXPECT_TRUE(s.dia.isEmpty());
}

TEST_F(Zalozeni, KopieSeZdrojemANeplatnymLekarem) {
  const qint32 kopie = ZalozDokladKopieDokladu;
  TRec_PojDoklady h = ZalozHlavicku(QStringLiteral("01"), kopie, zdroj, zadany, k, 1).hlavicka;
  EXPECT_EQ(h.icp, "11111111");
  // The source's S1 beats the default SD, and its PZ beats the P1 of its doctor.
  EXPECT_EQ(h.stred, "S1");
  EXPECT_EQ(h.psymbol, "PZ");
  EXPECT_EQ(h.dia, "K29");
  EXPECT_EQ(ZalozHlavicku(QStringLiteral("01"), kopie, zdroj, zadany, k, 1).ostatniDiagnozy, zdroj.ostatniDiagnozy);

  // With this switch on, type 01 takes both columns from the defaults, while type 05 below still
  // keeps those of the source.
  k.vychozi.PriKopiiNeprebiratStrediskoPSymbol = true;
  k.vychozi.PSymbol = QStringLiteral("PD");
  h = ZalozHlavicku(QStringLiteral("01"), kopie, zdroj, zadany, k, 1).hlavicka;
  EXPECT_EQ(h.stred, "SD");
  EXPECT_EQ(h.psymbol, "PD");
  h = ZalozHlavicku(QStringLiteral("05"), kopie, zdroj, zadany, k, 1).hlavicka;
  EXPECT_EQ(h.stred, "S1");
  EXPECT_EQ(h.psymbol, "PZ");
  // Type 05 gets no diagnosis even though the source has K29.
  EXPECT_TRUE(h.dia.isEmpty());

  // A doctor no longer valid: the defaults, the specialty of the default doctor, the source's diagnosis.
  zdroj.hlavicka.icp = QStringLiteral("99999999");
  // Blank defaults let the next origin show: S2 and P2 come from the record of doctor 22222222.
  k.vychozi.Stredisko.clear();
  k.vychozi.PSymbol.clear();
  h = ZalozHlavicku(QStringLiteral("01"), kopie, zdroj, zadany, k, 1).hlavicka;
  EXPECT_EQ(h.icp, "22222222");
  EXPECT_EQ(h.odb, "002");
  EXPECT_EQ(h.stred, "S2");
  EXPECT_EQ(h.psymbol, "P2");
  EXPECT_EQ(h.dia, "K29");
}

TEST_F(Zalozeni, DalsiDokladAZastupceKodu) {
  zadany.hlavicka.kodpoj = QStringLiteral("205");
  zadany.hlavicka.icp = QStringLiteral("11111111");
  // 999 is in no doctor's record, so a header that copied it would be noticed: type 12 must end
  // blank and type 01 with 001.
  zadany.hlavicka.odb = QStringLiteral("999");
  zadany.hlavicka.stred = QStringLiteral("S1");
  zadany.hlavicka.psymbol = QStringLiteral("PX");
  zadany.hlavicka12.uhrada = QStringLiteral("1");
  const TDokladEditoru d = ZalozHlavicku(QStringLiteral("12"), ZalozDokladDalsiDoklad, zdroj, zadany, k, 1);
  // The entered 205 beats the 111 of k.pojisteni.
  EXPECT_EQ(d.hlavicka.kodpoj, "205");
  EXPECT_EQ(d.hlavicka.icp, "11111111");
  EXPECT_TRUE(d.hlavicka.odb.isEmpty());
  EXPECT_EQ(d.hlavicka.psymbol, "PX");
  // The entered value is carried over instead of the C that a plain new document of type 12 starts
  // with.
  EXPECT_EQ(d.hlavicka12.uhrada, "1");

  // A representative's doctor ends with his own specialty.
  const TRec_PojDoklady z = ZalozHlavicku(QStringLiteral("01"), ZalozDokladZeZastupceKodu, zdroj, zadany, k, 1).hlavicka;
  EXPECT_EQ(z.icp, "11111111");
  EXPECT_EQ(z.odb, "001");
  EXPECT_EQ(z.psymbol, "PX");
  // 01s ignores the representative's columns.
  EXPECT_EQ(ZalozHlavicku(QStringLiteral("01s"), ZalozDokladZeZastupceKodu, zdroj, zadany, k, 1).hlavicka.icp, "22222222");
}

TEST_F(Zalozeni, VlastniSloupceTypu) {
  // A representative without a type makes a referral voucher when the card names a doctor.
  EXPECT_EQ(typZalozeni({}, k.evidence), "01");
  k.evidence.osLekarICL = QStringLiteral("33333333");
  EXPECT_EQ(typZalozeni({}, k.evidence), "06");
  // osLekarICL stays set for the rest of the test; 603 comes from the zadatel lookup.
  const TRec_PojDoklady h06 = ZalozHlavicku(QStringLiteral("06"), 0, zdroj, zadany, k, 1).hlavicka;
  EXPECT_EQ(h06.icpZad, "33333333");
  EXPECT_EQ(h06.odbZad, "603");
  EXPECT_EQ(h06.datZad, k.dnes);

  const TDokladEditoru d34 = ZalozHlavicku(QStringLiteral("34"), 0, zdroj, zadany, k, 1);
  // Type 34 takes the diagnosis from k.evidence although diagnozaDne is J06.
  EXPECT_EQ(d34.hlavicka.dia, "I10");
  EXPECT_EQ(d34.hlavicka34.datTrans, k.dnes);
  EXPECT_TRUE(d34.hlavicka.odb.isEmpty());

  EXPECT_EQ(ZalozHlavicku(QStringLiteral("36"), 0, zdroj, zadany, k, 1).hlavicka36.kodDop, "31");
  k.kodDopPojistovny = [](const QString &) { return QString(); };
  // Once the insurer's lookup returns nothing, the doctor's vychoziKodDop is expected. The default
  // doctor has to change as well, because 22222222 has none.
  k.vychozi.ICP = QStringLiteral("11111111");
  EXPECT_EQ(ZalozHlavicku(QStringLiteral("36"), 0, zdroj, zadany, k, 1).hlavicka36.kodDop, "32");

  EXPECT_EQ(ZalozHlavicku(QStringLiteral("12"), 0, zdroj, zadany, k, 1).hlavicka12.uhrada, "C");
  // For type 14 the result depends on datoveRozhrani: C under the first value, blank under the
  // second.
  k.datoveRozhrani = DatoveRozhrani_DR62_072016;
  EXPECT_EQ(ZalozHlavicku(QStringLiteral("14"), 0, zdroj, zadany, k, 1).hlavicka14.uhrada, "C");
  k.datoveRozhrani = DatoveRozhrani_DR62_012017;
  EXPECT_TRUE(ZalozHlavicku(QStringLiteral("14"), 0, zdroj, zadany, k, 1).hlavicka14.uhrada.isEmpty());
}

} // namespace
