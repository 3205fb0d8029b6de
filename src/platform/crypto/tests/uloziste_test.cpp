// The stores: lookups by serial and by name in their order, the database behind them, the installation's
// CA certificates, the issuer chain, and the checks of configured certificates at login.
#include "platform/crypto/HX_U_FCE_CERT.h"

#include "certifikaty_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace hx::crypto;
using namespace hx::crypto::testing;

// Exercises the certificate lookups, the chain builder and the login checks against store folders
// filled by each test and a database replaced by a list. SetUp installs two callbacks: one answers
// serial queries from databaze and logs them in dotazyDatabaze, the other collects message boxes
// in zpravy instead of showing them. Tests place certificates in the folders or the list, call the
// lookup or check, and then compare the result with those logs. So a test can prove both which
// source answered and that a later source was not asked.
class Uloziste : public PKISuite {
protected:
  void SetUp() override {
    // The serial is logged before the search, so failed queries count too. The comparison is
    // exact, unlike the store lookup, which upper-cases both sides.
    ZdrojDatabaze().nactiCertifikat = [this](const QString &sn, TCertifikat &c) {
      dotazyDatabaze << sn;
      for (const TCertifikat &d : databaze)
        if (d.serioveCislo() == sn) {
          c = d;
          return true;
        }
      return false;
    };
    SluzbyCertifikatu().zprava = [this](TSluzbyCertifikatu::Ikona i, const QString &t, const QString &x) {
      zpravy.push_back({i, t, x});
    };
  }
  // Both callbacks capture this, and the database source is a static that outlives the fixture.
  // Without the reset a later lookup would call into a destroyed test object.
  void TearDown() override {
    ZdrojDatabaze() = {};
    SluzbyCertifikatu() = {};
  }

  struct Zprava {
    TSluzbyCertifikatu::Ikona ikona;
    QString titulek, text;
  };
  QList<TCertifikat> databaze;
  QStringList dotazyDatabaze;
  std::vector<Zprava> zpravy;
};

TEST_F(Uloziste, SerialLookupWalksMyRootCaThenTheDatabase) {
  // The same serial in "MY" (with the key) and "ROOT": the personal one wins.
  slozky.pridej("duveryhodne", "a.pem", pki->lekar);
  slozky.pridej("osobni", "b.pem", pki->lekar, true);
  slozky.pridej("mezilehle", "mezi.pem", pki->mezi);
  TCertifikat c;
  // The serial is passed in lower case on purpose: the store lookup upper-cases it together with
  // each certificate's serial before comparing.
  ASSERT_TRUE(NactiCertifikatBySn(pki->lekar.serioveCislo().toLower(), c)) << "lower case finds the stores' certificate";
  EXPECT_TRUE(c.stejny(pki->lekar));
  // The copy in ROOT was added without a key, so a private key here shows that MY was searched
  // first.
  EXPECT_TRUE(c.maPrivatniKlic()) << "taken from MY";
  ASSERT_TRUE(NactiCertifikatBySn(pki->mezi.serioveCislo(), c));
  EXPECT_TRUE(c.stejny(pki->mezi));
  // Both hits came from the stores, and a store hit ends the lookup before the database callback
  // runs.
  EXPECT_TRUE(dotazyDatabaze.isEmpty());

  // This certificate is in none of the folders, so the lookup has to fall through to the database.
  // It has expired, and the lookup still returns it: validity is not part of finding.
  databaze << pki->proslyLekar;
  ASSERT_TRUE(NactiCertifikatBySn(pki->proslyLekar.serioveCislo(), c));
  EXPECT_TRUE(c.stejny(pki->proslyLekar));
  TCertifikat nic = pki->koren;
  EXPECT_FALSE(NactiCertifikatBySn(QStringLiteral("ABCDEF"), nic));
  EXPECT_TRUE(nic.stejny(pki->koren)) << "nothing found leaves the caller's certificate";
  // Exactly two queries: the serial the stores lacked, and the one that exists nowhere.
  EXPECT_EQ(dotazyDatabaze, QStringList({pki->proslyLekar.serioveCislo(), "ABCDEF"}));

  EXPECT_TRUE(NajdiCertifikatVeWindowsDleJmena(QStringLiteral("HX Test Issuing CA"), c));
  // Serials ignore case, but subject names do not. The chain builder depends on this name lookup,
  // so loosening it would change which issuers are picked.
  EXPECT_FALSE(NajdiCertifikatVeWindowsDleJmena(QStringLiteral("hx test issuing ca"), c)) << "names compare exactly";
}

TEST_F(Uloziste, ChainComesFromTheStoresAndTheInstallationsCertificates) {
  // The root is one of the installation's files, named after its common name with blanks as "_".
  zapisSoubor(slozky.soubor("vestavene", "hx_test_ROOT_ca.der"), pki->koren.der());
  slozky.pridej("mezilehle", "mezi.pem", pki->mezi);
  TCertifikat c = pki->lekar.kopie();
  // Attached certificates are searched before the stores. Emptying the list forces the walk to
  // take the intermediate from its folder and the root from the installation's files.
  c.nastavPripojene({});
  SestavRetezecCertifikatu(c);
  // Three links: the leaf, its issuer from the folder, and the self-issued root, where the walk
  // stops because issuer and subject names are equal.
  ASSERT_EQ(c.retezec().size(), 3);
  EXPECT_TRUE(c.retezec().at(0).stejny(pki->lekar));
  EXPECT_TRUE(c.retezec().at(1).stejny(pki->mezi));
  EXPECT_TRUE(c.retezec().at(2).stejny(pki->koren));

  // Without the intermediate the error names it, and the chain keeps what was found.
  TCertifikat bezMezi = pki->ciziLekar.kopie();
  try {
    SestavRetezecCertifikatu(bezMezi);
    ADD_FAILURE() << "the issuer is nowhere";
  } catch (const ECertifikat &e) {
    EXPECT_TRUE(e.zprava().contains("Cizí Root CA")) << e.zprava().toStdString();
  }
  // The one entry is the leaf itself: the partial chain is stored before the exception is thrown.
  EXPECT_EQ(bezMezi.retezec().size(), 1);

  // The stores' lookup with the chain flag; a self-signed certificate looks for no issuer at all.
  databaze << pki->lekar;
  TCertifikat s;
  ASSERT_TRUE(NactiCertifikatBySn(pki->lekar.serioveCislo(), s, true));
  EXPECT_EQ(s.retezec().size(), 3);
  slozky.pridej("osobni", "koren.pem", pki->ciziKoren);
  // The earlier call left a chain of three in s. The empty chain below shows that s was replaced
  // as a whole and that the builder was not run for a self-signed certificate.
  ASSERT_TRUE(NajdiCertifikatVeWindowsBySn(pki->ciziKoren.serioveCislo(), s, true));
  EXPECT_TRUE(s.retezec().isEmpty());
}

TEST_F(Uloziste, IssuersNamingEachOtherEndTheChainWithAnError) {
  const QDateTime ted = QDateTime::currentDateTime();
  // The self-signed a0 exists just to issue "Kruh B" and is put in no store, so a search for "Kruh
  // A" finds the a made below.
  TCertifikat a0 = vytvorCertifikat({QStringLiteral("Kruh A"), nullptr, 0, {}, ted.addDays(-1), ted.addDays(10), KeyCertSign, true});
  const TCertifikat b = vytvorCertifikat({QStringLiteral("Kruh B"), &a0, 1, {}, ted.addDays(-1), ted.addDays(10), KeyCertSign, true});
  // "Kruh A" issued by "Kruh B": each names the other.
  const TCertifikat a = vytvorCertifikat({QStringLiteral("Kruh A"), &b, 0, {}, ted.addDays(-1), ted.addDays(10), KeyCertSign, true});
  slozky.pridej("mezilehle", "a.pem", a);
  slozky.pridej("mezilehle", "b.pem", b);
  TCertifikat c = vytvorCertifikat({QStringLiteral("List"), &a, 2});
  // The walk goes List, Kruh A, Kruh B and then finds Kruh A again. Meeting a certificate already
  // visited ends it with the exception; without that test this call would not return.
  EXPECT_THROW(SestavRetezecCertifikatu(c), ECertifikat);
}

TEST_F(Uloziste, LoginCheckReportsMissingInvalidAndExpiringCertificates) {
  const QDateTime ted = QDateTime::currentDateTime();
  // The extra 60 seconds keep the remaining time above 20 full days while the test runs, so the
  // text below can expect "20 dnů".
  const TCertifikat brzy = vytvorCertifikat({QStringLiteral("Brzy končí"), &pki->mezi, 2, {}, ted.addDays(-100), ted.addDays(20).addSecs(60)});
  const TCertifikat dlouho = vytvorCertifikat({QStringLiteral("Dlouho platí"), &pki->mezi, 2});
  databaze << brzy << dlouho << pki->proslyLekar;

  // The same three outputs are passed to all four calls, so each call must also overwrite what the
  // previous one left.
  bool konec = false, chyba = false;
  QString text;
  EXPECT_TRUE(KontrolaCertifikatu("Popis", "0BAD", konec, text, chyba));
  EXPECT_TRUE(chyba);
  EXPECT_EQ(text, "Popis\nCertifikát SN: 0BAD - nepodařilo se načíst certifikát\n\nNastavte dostupný certifikát");
  KontrolaCertifikatu("Popis", pki->proslyLekar.serioveCislo(), konec, text, chyba);
  EXPECT_TRUE(chyba);
  EXPECT_EQ(text, "Popis\nCertifikát SN: " + pki->proslyLekar.serioveCislo() + " - neplatný certifikát (platnost certifikátu " +
                      TextDatumCasu(pki->proslyLekar.platnostOd()) + " - " + TextDatumCasu(pki->proslyLekar.platnostDo()) +
                      ")\n\nNastavte nový certifikát.");
  KontrolaCertifikatu("Popis", brzy.serioveCislo(), konec, text, chyba);
  EXPECT_TRUE(konec);
  // chyba was true after the expired certificate. An approaching end sets konec alone.
  EXPECT_FALSE(chyba);
  EXPECT_EQ(text, "Popis\nCertifikát SN: " + brzy.serioveCislo() +
                      " - blíží se konec platnosti certifikátu (20 dnů).\n\nProveďte obnovu certifikátu.");
  KontrolaCertifikatu("Popis", dlouho.serioveCislo(), konec, text, chyba);
  // konec and text still held the previous warning, so this also checks that a certificate without
  // problems resets them.
  EXPECT_FALSE(konec || chyba);
  EXPECT_TRUE(text.isEmpty());

  // One box for the whole check: warnings only give the warning icon.
  EXPECT_FALSE(KontrolaCertifikatuUzivatele({{"A", dlouho.serioveCislo()}}));
  EXPECT_TRUE(zpravy.empty());
  // The result is true for warnings as well as errors. B has nothing to report and must leave no
  // gap: the text of C follows that of A after four line breaks.
  EXPECT_TRUE(KontrolaCertifikatuUzivatele({{"A", brzy.serioveCislo()}, {"B", dlouho.serioveCislo()}, {"C", brzy.serioveCislo()}}));
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_EQ(zpravy.back().ikona, TSluzbyCertifikatu::Ikona::Varovani);
  EXPECT_EQ(zpravy.back().titulek, "Kontrola certifikátů");
  EXPECT_EQ(zpravy.back().text.count("\n\n\n\nC\n"), 1) << zpravy.back().text.toStdString();
  // A warning and an error in one check: the error decides the icon, although the warning comes
  // first.
  KontrolaCertifikatuUzivatele({{"A", brzy.serioveCislo()}, {"B", "0BAD"}});
  EXPECT_EQ(zpravy.back().ikona, TSluzbyCertifikatu::Ikona::Chyba);
}

TEST_F(Uloziste, LoginCheckTableSkipsUnsetAndRepeatedSerials) {
  // One row of the table: six serials in the parameter order of RadkyKontrolyCertifikatu, and the
  // descriptions expected back in that order.
  struct Pripad {
    QStringList sn; // e-prescription, sick-leave, B2B, qualified, general insurer's portal, other portals
    QStringList popisy;
  };
  const QString erp = "Šifrovací SUKL SSL certifikát pro přístup k CÚER (eRecepty)";
  const QString kval = "Kvalifikovaný certifikát pro elektronický podpis";
  const QString vzp = "Komerční certifikát pro přístup k VZP Point";
  const QString ost = "Komerční certifikát pro přístup k portálům ZP";
  // A lone first serial gives no row, while the same serial beside a qualified one does. In the
  // second case "04" stands in three places and is listed once, under the qualified description.
  // In the third "05" is listed under the first of its two uses, and in the fourth the serials
  // differ, so both rows stay.
  for (const Pripad &p : {Pripad{{"01", "", "", "", "", ""}, {}},
                          Pripad{{"01", "", "", "04", "04", "04"}, {erp, kval}},
                          Pripad{{"", "", "", "04", "05", "05"}, {kval, vzp}},
                          Pripad{{"", "", "", "", "05", "06"}, {vzp, ost}}}) {
    QStringList popisy;
    for (const auto &r : RadkyKontrolyCertifikatu(p.sn[0], p.sn[1], p.sn[2], p.sn[3], p.sn[4], p.sn[5]))
      popisy << r.first;
    EXPECT_EQ(popisy, p.popisy) << p.sn.join(',').toStdString();
  }
}

TEST_F(Uloziste, InformationBoxWarnsOfInvalidAndMissingCertificates) {
  databaze << pki->lekar << pki->proslyLekar;
  // An empty serial returns false without a box; an unknown serial further down returns false but
  // does show one.
  EXPECT_FALSE(ZobrazInformaceOCertifikatu(QString()));
  EXPECT_TRUE(zpravy.empty());
  EXPECT_TRUE(ZobrazInformaceOCertifikatu(pki->lekar.serioveCislo()));
  EXPECT_EQ(zpravy.back().ikona, TSluzbyCertifikatu::Ikona::Informace);
  EXPECT_EQ(zpravy.back().text, PopisCertifikatu(pki->lekar, true));
  // An expired certificate was still found, so the result is true; the icon and the last line of
  // the text carry the warning.
  EXPECT_TRUE(ZobrazInformaceOCertifikatu(pki->proslyLekar.serioveCislo()));
  EXPECT_EQ(zpravy.back().ikona, TSluzbyCertifikatu::Ikona::Varovani);
  EXPECT_TRUE(zpravy.back().text.endsWith("\n\n!!! POZOR - Certifikát není platný !!!"));
  EXPECT_FALSE(ZobrazInformaceOCertifikatu("0BAD"));
  EXPECT_EQ(zpravy.back().text, "!!! POZOR - Certifikát SN - 0BAD nebyl nalezen !!!");
  // The box count is taken first because this variant must report a missing certificate by its
  // return value alone.
  const size_t pocet = zpravy.size();
  EXPECT_FALSE(ZobrazInformaceONalezenemCertifikatu("0BAD"));
  EXPECT_EQ(zpravy.size(), pocet) << "the caller's own message";
}

} // namespace
