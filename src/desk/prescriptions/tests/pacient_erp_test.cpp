// The e-prescription's check of the patient's data and the split of an address into the repository's parts.
#include "desk/prescriptions/udaje_pacienta_erp.h"

#include "core/data/HX_U_DM.h"
#include "patients/register/sluzby_registru.h"
#include "ui/infra/zprava.h"

#include <gtest/gtest.h>

namespace {

// Checks the patient data test and the address split on records built in memory, without a
// database fixture. `uplny` gives a record that passes with both switches on, and the tests spoil
// one field of it at a time or start from an empty record. Of the two switches at the end of the
// check's call, the first covers the postcode and the second the phones. The last test replaces
// process-wide hooks and sets them back to null.
TRec_Kartoteka uplny() {
  TRec_Kartoteka p{};
  p.jmeno = QStringLiteral("Eva");
  p.prijmeni = QStringLiteral("Horáková");
  p.datNar = TDateTime::fromDate(1971, 4, 3);
  p.tUlice = QStringLiteral("Na Výsluní 12/5");
  p.tObec = QStringLiteral("Praha");
  p.tPSC = QStringLiteral("11000");
  p.tMobTelefon = QStringLiteral("603 123 456");
  return p;
}

TEST(AdresaErp, RozdeleniUliceAObce) {
  // Of two numbers the first is the `popisne`, so 12/5 gives 12 and 5, but one with a letter is
  // the `orientacni` wherever it stands: 5a/12 gives 12 and 5a. A street of just "12" stays a
  // name. When the street yields no number, the municipality's is taken, as in "Lhota 25"; "a/b"
  // has no digits and stays in the name.
  struct {
    const char *ulice, *obec, *nazevUlice, *popisne, *orientacni, *nazevObce;
  } pripady[] = {
      {"Na Výsluní 12/5", "Praha", "Na Výsluní", "12", "5", "Praha"},
      {"Na Výsluní 5a/12", "Praha", "Na Výsluní", "12", "5a", "Praha"},
      {"Nádražní 1234", "Brno", "Nádražní", "1234", "", "Brno"},
      {"12", "Praha", "12", "", "", "Praha"},
      {"", "Lhota 25", "", "25", "", "Lhota"},
      {"Dlouhá a/b", "Horní Lhota 7/3", "Dlouhá a/b", "7", "3", "Horní Lhota"},
      {"Krátká", "Lhota", "Krátká", "", "", "Lhota"},
  };
  for (const auto &p : pripady) {
    const TRec_eRp_Adresa a = RozdelAdresu_eRp(QString::fromUtf8(p.ulice), QString::fromUtf8(p.obec), QStringLiteral("11000"));
    EXPECT_EQ(a.NazevUlice, QString::fromUtf8(p.nazevUlice)) << p.ulice;
    EXPECT_EQ(a.CisloPopisne, QString::fromUtf8(p.popisne)) << p.ulice;
    EXPECT_EQ(a.CisloOrientacni, QString::fromUtf8(p.orientacni)) << p.ulice;
    EXPECT_EQ(a.NazevObce, QString::fromUtf8(p.nazevObce)) << p.ulice;
    EXPECT_EQ(a.Psc, QStringLiteral("11000"));
  }
}

TEST(KontrolaPacientaErp, NalezyVPoradi) {
  QStringList z;
  EXPECT_TRUE(ZkontrolujUdajePacienta_eRp(uplny(), z, true, true));
  EXPECT_TRUE(z.isEmpty());

  TRec_Kartoteka p{};
  // The split leaves "12" as the street's name, so this one value brings two findings: the street
  // probably lacks a name, and the `popisne` is missing.
  p.tUlice = QStringLiteral("12");
  EXPECT_FALSE(ZkontrolujUdajePacienta_eRp(p, z, true, true));
  // The whole list is compared, so the order of the findings is part of the expected result.
  EXPECT_EQ(z, QStringList({"Jméno - nevyplněný údaj", "Příjmení - nevyplněný údaj", "Datum narození - nevyplněný údaj",
                            "Ulice - údaj pravděpodobně neobsahuje název ulice", "Číslo popisné - nevyplněný údaj",
                            "Obec - nevyplněný údaj", "PSČ - nevyplněný údaj",
                            "Telefon (kontakt na pacienta) - nevyplněný údaj"}));
}

TEST(KontrolaPacientaErp, PscATelefony) {
  struct {
    const char *psc;
    // The number of findings, not a yes or no. "1234x" has the right length but a letter, "123456"
    // has digits but is too long, and "123 45" is both six characters long and not all digits, so
    // the same text comes twice.
    int radku;
  } psc[] = {{"1234x", 1}, {"123456", 1}, {"123 45", 2}, {"11000", 0}};
  for (const auto &c : psc) {
    TRec_Kartoteka p = uplny();
    p.tPSC = QString::fromLatin1(c.psc);
    QStringList z;
    ZkontrolujUdajePacienta_eRp(p, z, true, false);
    EXPECT_EQ(z.size(), c.radku) << c.psc;
    for (const QString &r : z)
      EXPECT_EQ(r, QStringLiteral("PSČ - chybně vyplněný údaj \"%1\"").arg(QString::fromLatin1(c.psc)));
  }
  // A good mobile ends the phone check: a malformed landline is not looked at.
  TRec_Kartoteka p = uplny();
  p.tTelefon = QStringLiteral("není");
  QStringList z;
  EXPECT_TRUE(ZkontrolujUdajePacienta_eRp(p, z, false, true));
  // With the mobile malformed the check goes on to the landline, so both are reported.
  p.tMobTelefon = QStringLiteral("603-123");
  EXPECT_FALSE(ZkontrolujUdajePacienta_eRp(p, z, false, true));
  // `z` is shared with the passing call before; the exact two entries show that nothing from it
  // remains.
  EXPECT_EQ(z, QStringList({"Mobilní telefon (kontakt na pacienta) - chybně vyplněný údaj",
                            "Telefon (kontakt na pacienta) - chybně vyplněný údaj"}));
  // Both settings off: nothing is looked at.
  z.clear();
  EXPECT_TRUE(ZkontrolujUdajePacienta_eRp(TRec_Kartoteka{}, z, false, false));
  EXPECT_TRUE(z.isEmpty());
}

TEST(KontrolaPacientaErp, TextyAOtazkaASlotRegistru) {
  EXPECT_EQ(TextStavuPredpisu_eRp(stav_elektronickeho_receptu::PLNE_VYDANY), QStringLiteral("Plně vydaný"));
  EXPECT_EQ(TextStavuPredpisu_eRp(stav_elektronickeho_receptu::PREDEPSANY), QStringLiteral("Předepsaný"));
  // The empty finding is left out and makes no blank line between A and B.
  EXPECT_EQ(SestavTextChybUdajuPacienta_eRp({"A", "", "B"}),
            QStringLiteral("Pozor, při kontrole identifikačních údajů pacienta byly nalezeny následující chyby...\n\nA\nB"));
  hx::ui::Zprava videna;
  // Answers in place of a message box and keeps the message for the checks below.
  hx::ui::odpovedZpravy() = [&videna](const hx::ui::Zprava &z) {
    videna = z;
    return QMessageBox::No;
  };
  EXPECT_EQ(ZobrazDotazChybyUdajuPacienta_eRp(nullptr, {"A"}, QStringLiteral("Pokusit se odeslat eRecept i přes uvedené chyby?")),
            QMessageBox::No);
  // The handler holds a reference to the local `videna`, so it must not outlive this test.
  hx::ui::odpovedZpravy() = nullptr;
  EXPECT_EQ(videna.titulek, QStringLiteral("eRecept - kontrola identifikačních údajů pacienta"));
  // No is the default button, so confirming without reading does not send the prescription.
  EXPECT_EQ(videna.vychozi, QMessageBox::No);
  EXPECT_TRUE(videna.text.endsWith(QStringLiteral("elektronických receptů.\n\nPokusit se odeslat eRecept i přes uvedené chyby?")));

  // Installed, the slot the register and the desk call runs the check with the workplace's settings.
  hx::recepty::InstalujKontroluPacienta();
  ASSERT_TRUE(hx::registr::sluzbyRegistru().zkontrolujUdajePacienta_eRp);
  QStringList z;
  // An empty record gets through here, just as it does above with both switches off.
  EXPECT_TRUE(hx::registr::sluzbyRegistru().zkontrolujUdajePacienta_eRp(TRec_Kartoteka{}, z));
  // The slot is process-wide; cleared so that the tests after this one do not run the installed
  // check.
  hx::registr::sluzbyRegistru().zkontrolujUdajePacienta_eRp = nullptr;
}

} // namespace
