// The registered-patients check without its windows: the insurer's list in code page 852 and its differences
// from the card file both ways.
#include "patients/register/kontrola_registraci.h"

#include "registr_fixture.h"


namespace {

using hx::registr::testing::den;
using hx::registr::testing::fixture;
using hx::registr::testing::rc;

// Reads the insurer's list of registered patients and compares it with the card file on the day
// given in the list's header. NactiSeznamRegistrovanych fills the list, and PorovnejSeznam returns
// the differences and also marks the items of the list it was given. The expected rows therefore
// depend on the fixture's day, 31.5.2024, and on its insurer 111.
const TDateTime Konec = TDateTime::openEnd();

class KontrolaRegistraci : public hx::registr::testing::RegistrSuite {};

TEST_F(KontrolaRegistraci, ListIsReadFromCodePage852WithTheFirstHeaderAndTheFirstInsurer) {
  hx::registr::TSeznamRegistrovanych s;
  QString chyba;
  ASSERT_TRUE(hx::registr::NactiSeznamRegistrovanych(fixture("seznam_registrovanych.txt"), s, chyba)) << chyba.toStdString();
  EXPECT_EQ(s.zahlavi.Hicp, "12345678");
  EXPECT_EQ(s.den, den(31, 5, 2024)) << "the second header changes nothing";
  EXPECT_EQ(s.pojistovna, "111");
  ASSERT_EQ(s.polozky.size(), 3) << "the item of insurer 207 is left out";
  EXPECT_EQ(s.polozky.at(0).pri, "Dvořák");
  EXPECT_EQ(s.polozky.at(2).pri, "Šťastná");
  EXPECT_EQ(s.polozky.at(2).jme, "Růžena");
  // The number comes from the file and not from the position: the third item kept has number 4,
  // because the one of insurer 207 is gone.
  EXPECT_EQ(s.polozky.at(2).por, 4);
  EXPECT_EQ(s.polozky.at(2).icp, 12345678);
  EXPECT_EQ(s.polozky.at(1).duod, den(1, 1, 2021));

  EXPECT_FALSE(hx::registr::NactiSeznamRegistrovanych(fixture("seznam_chybny.txt"), s, chyba));
  // The message names both the line and the field, so the user can find the place in the file.
  EXPECT_EQ(chyba, "Řádek 3: pole Ipor neobsahuje číslo.");
}

TEST_F(KontrolaRegistraci, DifferencesGoBothWaysOnTheListsDay) {
  const QString A = rc("800101"), B = rc("855305"), D = rc("650303"), X = rc("010101"), Y = rc("020202");
  const qint32 a = pacient("Dvořák", "Jan", A);
  registrace(a, "001", den(1, 1, 2020), Konec, A, "111");                       // on the list and registered
  const qint32 b = pacient("Nováková", "Eva", B);
  // Ends on 30.5.2024, one day short of the list's day, which is enough to make it a difference.
  registrace(b, "001", den(1, 1, 2020), den(30, 5, 2024), B, "111");            // ended the day before: "1"
  const qint32 d = pacient("Šťastná", "Růžena", D);
  registrace(d, "001", den(1, 1, 2020), Konec, D, "111", "12345678", "1");      // not accepted: "1"
  const qint32 x = pacient("Adámek", "Tomáš", X);
  registrace(x, "001", den(1, 1, 2023), Konec, X, "111");                       // not on the list: "2"
  const qint32 y = pacient("Archivní", "Jiří", Y);
  registrace(y, "001", den(1, 1, 2023), Konec, Y, "111");
  // Registered and not on the list, like the patient above, but an archived card gives no
  // difference.
  sql("update Kartoteka set archiv = 1 where id = ?", {y});
  // Ended in 2011, so it must not add a second line "2" for the same patient.
  registrace(x, "001", den(1, 1, 2010), den(31, 12, 2011), X, "111");            // not valid on the day

  hx::registr::TSeznamRegistrovanych s;
  QString chyba;
  ASSERT_TRUE(hx::registr::NactiSeznamRegistrovanych(fixture("seznam_registrovanych.txt"), s, chyba));
  const QList<hx::registr::TRozdilRegistrace> r = hx::registr::PorovnejSeznam(db(), s);
  QStringList radky;
  // The date comes from the side that has the registration: 1.1.2021 from the list for "1",
  // 1.1.2023 from the card file for "2".
  for (const auto &x : r)
    radky << x.chyba + " " + x.prijmeni + " " + x.rodcis + " " + x.duod.toDate().toString("d.M.yyyy");
  EXPECT_EQ(radky, (QStringList{"1 Nováková " + B + " 1.1.2021", "1 Šťastná " + D + " 1.1.2022",
                                "2 Adámek " + X + " 1.1.2023"}));
  EXPECT_EQ(r.last().kodIcl, 12345678);
  // The comparison writes its mark into the list too, and only the patient found on both sides
  // stays without one.
  for (const hx::registr::TPolozkaSeznamu &p : s.polozky)
    EXPECT_EQ(p.chyba.isEmpty(), p.cip == A) << p.cip.toStdString();
}

} // namespace
