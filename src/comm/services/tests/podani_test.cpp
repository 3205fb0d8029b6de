// The content of the submissions built from a certificate and its event, and the look-ups' readers: what is sent,
// what is left out, and when the user has to choose.
#include "comm/services/HX_U_eNeschop_Odpovedi.h"
#include "comm/services/HX_U_eNeschop_PripravPodani.h"

#include <gtest/gtest.h>

using namespace hx::eneschop;

namespace {

// Gives the tests fixed provider settings and lets them replace the selection dialog by a
// function. Both hooks are reached through accessor functions and outlive a single test, so they
// are set before and emptied after each one.
class EneschopPodani : public ::testing::Test {
protected:
  void SetUp() override {
    TParametryENeschop p;
    p.eNeschopICPE = QStringLiteral("12345");
    p.ic = QStringLiteral("11223344");
    p.nazev = QStringLiteral("Ordinace");
    // The settings are captured by value because the source is called after this method has
    // returned and its local variable is gone.
    ZdrojParametruENeschop() = [p] { return p; };
  }
  // The dialog function of a test captures that test's local variables by reference, so it must
  // not stay installed once the test has ended.
  void TearDown() override {
    ZdrojParametruENeschop() = {};
    VyberPolozkyENeschop() = {};
  }
  static TDateTime cas(int h, int m) { return TDateTime::fromTime(QTime(h, m)); }
};

} // namespace

// The code has to match exactly. An unknown 200 falls back to 101, and so does " 102", since the
// leading blank is not trimmed.
TEST_F(EneschopPodani, SpravcePojisteniMimoSeznamJde101) {
  const struct {
    const char *kod;
    SpravcePojisteniType wire;
  } pripady[] = {{"199", SpravcePojisteniType::_199}, {"103", SpravcePojisteniType::_103},
                 {"", SpravcePojisteniType::_101},    {"200", SpravcePojisteniType::_101},
                 {" 102", SpravcePojisteniType::_101}};
  for (const auto &p : pripady)
    EXPECT_EQ(PrevedSpravcePojisteni(QString::fromLatin1(p.kod)), p.wire) << p.kod;
}

// One identification is sent: the CSSZ number if present, else the birth number, and the date of
// birth when both are missing.
TEST_F(EneschopPodani, PojistenecCisloCsszPredRodnymCislemADatumJenBezObou) {
  TRec_Neschopenky n;
  n.pojistenecRodneCislo = QStringLiteral("8001011234");
  n.pojistenecCsszEcp = QStringLiteral("9876543210");
  n.pojistenecDatumNarozeni = TDateTime::fromDate(1980, 1, 1);
  // Comparing an optional field with a plain value is false when the field is empty, so a number
  // left out fails the expectation without being dereferenced.
  EXPECT_EQ(VytvorPojistence(n).RodneCislo, QStringLiteral("9876543210"));
  EXPECT_FALSE(VytvorPojistence(n).DatumNarozeni);
  n.pojistenecCsszEcp.clear();
  EXPECT_EQ(VytvorPojistence(n).RodneCislo, QStringLiteral("8001011234"));
  n.pojistenecRodneCislo.clear();
  EXPECT_FALSE(VytvorPojistence(n).RodneCislo);
  EXPECT_EQ(VytvorPojistence(n).DatumNarozeni, QDate(1980, 1, 1));
  EXPECT_FALSE(VytvorPojistence(n).Kontakt);
  n.pojistenecTelefon = QStringLiteral("777 111 222");
  EXPECT_EQ(VytvorPojistence(n).Kontakt->Telefon, QStringLiteral("777 111 222"));
}

// The three injury answers are left out for an illness. For an injury they are sent as an explicit
// N even when nothing was filled in.
TEST_F(EneschopPodani, UrazAVychazky) {
  TRec_Neschopenky n;
  UpresneniNeschopnostiType u = VytvorUpresneniNeschopnosti(n);
  EXPECT_EQ(u.KodDruhuNemoci, KodDruhuNemociType::NEM);
  EXPECT_FALSE(u.PracovniUraz || u.UrazJinaOsoba || u.AlkoholOmamneLatky);
  n.dpnUraz = true;
  u = VytvorUpresneniNeschopnosti(n);
  EXPECT_EQ(u.KodDruhuNemoci, KodDruhuNemociType::URZ);
  EXPECT_EQ(u.PracovniUraz, simpleLSType::N);
  EXPECT_EQ(u.UrazJinaOsoba, simpleLSType::N);
  EXPECT_EQ(u.AlkoholOmamneLatky, simpleLSType::N);

  // Outing times without their first day send nothing.
  n.vychazkyOd1 = cas(10, 0);
  // The first pair has a start time at this point, yet without the first day the whole element is
  // left out.
  EXPECT_FALSE(VytvorVychazky(n));
  n.vychazkyDatumOd = TDateTime::fromDate(2024, 3, 5);
  n.vychazkyOd1 = cas(8, 5);
  n.vychazkyDo1 = cas(10, 0);
  n.vychazkyDo2 = {}; // pair 2 empty: skipped
  // The third pair has an end but no start and is still sent, with its start as 00:00:00. Together
  // with 08:05 to 10:00 this makes two intervals, the third pair moving up to index 1.
  n.vychazkyDo3 = cas(14, 30);
  const auto v = VytvorVychazky(n);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->DatumVychazkyOd, QDate(2024, 3, 5));
  EXPECT_FALSE(v->DatumVychazkyDo);
  // Stops the test on a wrong count, as the lines below index both intervals.
  ASSERT_EQ(v->IntervalVychazek.size(), 2);
  EXPECT_EQ(v->IntervalVychazek[0].CasOd, QStringLiteral("08:05:00"));
  EXPECT_EQ(v->IntervalVychazek[0].CasDo, QStringLiteral("10:00:00"));
  EXPECT_EQ(v->IntervalVychazek[1].CasOd, QStringLiteral("00:00:00"));
  EXPECT_EQ(v->IntervalVychazek[1].CasDo, QStringLiteral("14:30:00"));
}

// Each submission takes its doctor's name from a different field, so the names in the test all
// differ and a mix-up would show.
TEST_F(EneschopPodani, PodaniNesouSvaPoleALekareDleVarianty) {
  TRec_Neschopenky n;
  n.kodSSZ = QStringLiteral("SSZ1");
  n.spravcepojisteni = QStringLiteral("199");
  n.cisloRozhodnuti = QStringLiteral("000123452403050007");
  n.pobytUlice = QStringLiteral("Dlouhá");
  n.pobytCisloPopisne = 40123;
  n.pobytObec = QStringLiteral("Praha");
  n.dpnKodDiagnozy = QStringLiteral("J06");
  n.dpnDatumVystaveni = TDateTime::fromDateTime(QDate(2024, 3, 5), QTime(10, 30));
  n.dpnVystavilJmenoLekare = QStringLiteral("MUDr. Vystavil");
  n.dpnRozhodlJmenoLekare = QStringLiteral("MUDr. Rozhodl");
  n.dpnKodKonecneDiagnozy = QStringLiteral("J069");
  n.stavElPodani = true;

  const PodaniRdpn1Type r1 = VytvorPodaniRdpn1(n);
  EXPECT_EQ(r1.SpravcePojisteni, SpravcePojisteniType::_199);
  EXPECT_EQ(r1.OpravnePodani, simpleLSType::A); // already registered: a corrective submission
  // The house number goes out as text, so 40123 passes although it is above the 16-bit limit. The
  // orientation number was not filled and is left out.
  EXPECT_EQ(r1.AdresaMistaPobytu->CisloPopisne, QStringLiteral("40123"));
  EXPECT_FALSE(r1.AdresaMistaPobytu->CisloOrientacni);
  EXPECT_EQ(r1.PracovniNeschopnost->DatumVystaveni, QDate(2024, 3, 5)); // the date part only
  EXPECT_EQ(r1.PracovniNeschopnost->LekarVystavil->JmenoLekare, QStringLiteral("MUDr. Vystavil"));
  // The provider's numbers come from the settings installed in SetUp and not from the certificate.
  // The one that the settings do not hold is left out.
  EXPECT_EQ(r1.PracovniNeschopnost->LekarVystavil->Icpe, QStringLiteral("12345"));
  EXPECT_EQ(r1.PracovniNeschopnost->LekarVystavil->IcoPzs, QStringLiteral("11223344"));
  EXPECT_FALSE(r1.PracovniNeschopnost->LekarVystavil->IczPzs);
  // The employment element itself is present; just its identifier, which the certificate lacks, is
  // left out.
  EXPECT_FALSE(r1.Zamestnani->IdZamestnani);

  // The ending names two doctors, the one who decided and the one who issued it, each from its own
  // field of the certificate.
  const PodaniRdpn3Type r3 = VytvorPodaniRdpn3(n);
  EXPECT_EQ(r3.PracovniNeschopnost->KodKonecneDiagnozy, QStringLiteral("J069"));
  EXPECT_EQ(r3.PracovniNeschopnost->LekarRozhodl->JmenoLekare, QStringLiteral("MUDr. Rozhodl"));
  EXPECT_EQ(r3.PracovniNeschopnost->LekarVystavil->JmenoLekare, QStringLiteral("MUDr. Vystavil"));
  // Without an earlier registration the same content goes out as a first submission, marked N.
  n.stavElPodani = false;
  EXPECT_EQ(VytvorPodaniRdpn3(n).OpravnePodani, simpleLSType::N);

  // The confirmation and the hand-over take the doctor from the event, not from the certificate.
  // The event's two dates differ by a day, so the check for 11 March shows which one is sent.
  TRec_NeschopenkyUdalosti u;
  u.vystavilJmenoLekare = QStringLiteral("MUDr. Potvrdil");
  u.datumVystaveni = TDateTime::fromDate(2024, 3, 12);
  u.datumTrvaKeDni = TDateTime::fromDate(2024, 3, 11);
  const PodaniPtdpnType pt = VytvorPodaniPtdpn(n, u);
  EXPECT_EQ(pt.PracovniNeschopnost->LekarPotvrdil->JmenoLekare, QStringLiteral("MUDr. Potvrdil"));
  EXPECT_EQ(pt.PracovniNeschopnost->DatumVystaveniKeDni, QDate(2024, 3, 11));
  PodaniHolType hol = VytvorPodaniHol(n, u);
  // The take-over element is left out until the event says so. Once sent, it omits the date of
  // change and the handing doctor, as the event has neither.
  EXPECT_FALSE(hol.PrevzetiDoPece);
  u.prevzetiDoPece = true;
  hol = VytvorPodaniHol(n, u);
  ASSERT_TRUE(hol.PrevzetiDoPece);
  EXPECT_EQ(hol.PrevzetiDoPece->PrevzetiDoPece, simpleLSType::A);
  EXPECT_FALSE(hol.PrevzetiDoPece->DatumZmeny || hol.PrevzetiDoPece->LekarPredal);
  EXPECT_EQ(hol.LekarVystavil->JmenoLekare, QStringLiteral("MUDr. Potvrdil"));
}

TEST_F(EneschopPodani, JednaRegistraceBezDialoguJednoZamestnaniSDialogem) {
  int dialogu = 0;
  // The dialog's answer counts rows from 1, and 0 means closed without a choice. The function
  // captures the variable by reference, so later assignments change what the next dialog answers.
  int volba = 2;
  TTabulkaVyberu posledni;
  VyberPolozkyENeschop() = [&](const TTabulkaVyberu &t) {
    ++dialogu;
    posledni = t;
    return volba;
  };
  IkrDpnVratIcpeVystupDataType data;
  RegistraceIcpeVystupType a, b;
  a.Icpe = QStringLiteral("111");
  a.KodSSZ = QStringLiteral("SSZ1");
  b.Icpe = QStringLiteral("222");
  b.KodSSZ = QStringLiteral("SSZ2");
  b.DatumRegistrace = QDate(2020, 1, 1);
  data.RegistraceIcpe = {a};
  TRec_eNeschop_RegistraceIcpe r;
  EXPECT_TRUE(ZvolRegistraciIcpe(data, r));
  EXPECT_EQ(r.Icpe, QStringLiteral("111"));
  EXPECT_EQ(dialogu, 0);
  data.RegistraceIcpe = {a, b};
  EXPECT_TRUE(ZvolRegistraciIcpe(data, r));
  EXPECT_EQ(dialogu, 1);
  // Answer 2 picks the second registration, the one at position 1 of the list.
  EXPECT_EQ(r.Icpe, QStringLiteral("222"));
  EXPECT_EQ(r.KodSSZ, QStringLiteral("SSZ2"));
  ASSERT_EQ(posledni.radky.size(), 2);
  EXPECT_EQ(posledni.sloupce.first(), QStringLiteral("index"));
  // The index column counts from 0, so the second row holds 1 while the dialog's answer for the
  // same row is 2.
  EXPECT_EQ(posledni.radky[1][0].toInt(), 1);
  EXPECT_EQ(posledni.radky[1][6].toDate(), QDate(2020, 1, 1));
  // No list, or an empty one: false without a dialog, the record cleared.
  EXPECT_FALSE(ZvolRegistraciIcpe(std::nullopt, r));
  EXPECT_TRUE(r.Icpe.isEmpty());
  EXPECT_FALSE(ZvolRegistraciIcpe(IkrDpnVratIcpeVystupDataType{}, r));
  EXPECT_EQ(dialogu, 1);

  IkrDpnVratZamestnavatelePojistenceVystupDataType zam;
  ZamestnaniZamestnavatelemDpnType z;
  z.Zamestnani.emplace().NazevDruhuCinnosti = QStringLiteral("Zedník");
  // The identifier is a decimal built from text and is expected back in the record as the same
  // text, 42.
  z.Zamestnani->IdZamestnani = hx::soap::TDecimal{QStringLiteral("42")};
  z.Zamestnavatel.emplace().NazevZamestnavatele = QStringLiteral("Stavby");
  zam.ZamestnaniZamestnavatelem = {z};
  volba = 1;
  TRec_eNeschop_ZamestnaniZamestnavatelem rz;
  EXPECT_TRUE(ZvolZamestnani(zam, rz));
  EXPECT_EQ(dialogu, 2); // a single employment is still shown
  EXPECT_EQ(rz.Zamestnani.IdZamestnani, QStringLiteral("42"));
  EXPECT_EQ(rz.Zamestnavatel.NazevZamestnavatele, QStringLiteral("Stavby"));
  EXPECT_EQ(posledni.radky[0][5].toString(), QString()); // no address: the address columns empty
  volba = 0; // closed without a choice
  // Closing the dialog returns false and empties the record, so the employer chosen just before
  // does not stay in it.
  EXPECT_FALSE(ZvolZamestnani(zam, rz));
  EXPECT_TRUE(rz.Zamestnavatel.NazevZamestnavatele.isEmpty());

  IkrDpnVratPripadyVystupDataType pripady;
  PripadDpnType p;
  p.CisloRozhodnuti = QStringLiteral("000999992403050001");
  pripady.PripadDpn = {p};
  volba = 1;
  TRec_eNeschop_PripadDpn rp;
  EXPECT_TRUE(ZvolPripad(pripady, rp));
  // One dialog for the registrations, two for the employments and one here make four, so a single
  // case is shown to the user as a single employment is.
  EXPECT_EQ(dialogu, 4);
  EXPECT_EQ(rp.CisloRozhodnuti, QStringLiteral("000999992403050001"));
}

// The record's house number has 16 bits. 32767 still fits, while 40123 and the non-numeric "12a"
// become 0 instead of a wrapped or partly read number.
TEST_F(EneschopPodani, AdresaSCislemPopisnymMimo16Bitu) {
  AdresaUplnaType a;
  a.NazevObce = QStringLiteral("Praha");
  const struct {
    const char *cislo;
    qint16 ocekavane;
  } pripady[] = {{"123", 123}, {"", 0}, {"12a", 0}, {"40123", 0}, {"32767", 32767}};
  for (const auto &p : pripady) {
    a.CisloPopisne = QString::fromLatin1(p.cislo);
    TRec_eNeschop_AdresaUplna r;
    NaplnRec_eNeschop_AdresaUplna(a, r);
    EXPECT_EQ(r.CisloPopisne, p.ocekavane) << p.cislo;
  }
  IkrDpnVratAdresuPojistenceVystupDataType data;
  data.Adresa = {a};
  TRec_eNeschop_AdresaUplna r;
  // No dialog function is installed in this test, so the address cannot come from a user's choice.
  EXPECT_TRUE(ZvolAdresu(data, r)); // one address: taken without the dialog
  EXPECT_EQ(r.NazevObce, QStringLiteral("Praha"));
}
