// The codebooks that the document checks read, a signed-in session over them and the messages the checks show.
#pragma once

#include "billing/documents/kontroly_dokladu.h"

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/Parametry.h"
#include "patients/register/tests/registr_fixture.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"

namespace hx::doklady::testing {

using hx::registr::testing::den;

  /// A valid header of the type in March 2026.
inline TRec_PojDoklady hlavicka(const QString &typ = QStringLiteral("01")) {
  // Value-initialising the record first gives every field not assigned below a defined starting
  // value, so a test only has to overwrite what it is about.
  TRec_PojDoklady h{};
  h.typdok = typ;
  h.rok = 2026;
  h.mesic = 3;
  h.icp = QStringLiteral("22223333");
  // This code, S1, J069 and the icp 22223333 all match rows inserted in SetUpTestSuite; change
  // them together. The requesting icp 11112222 is not among those rows.
  h.odb = QStringLiteral("001");
  h.stred = QStringLiteral("S1");
  h.kodpoj = QStringLiteral("111");
  h.cispojist = hx::registr::testing::rc("805512");
  h.dia = QStringLiteral("J069");
  h.icpZad = QStringLiteral("11112222");
  h.odbZad = QStringLiteral("001");
  // The request falls on 1 March, one day before the 2 March that vykon() and lecivo() use, and
  // all three dates lie in the header's period 3/2026.
  h.datZad = den(1, 3, 2026);
  return h;
}
inline TRec_PojVykony vykon(const QString &kod = QStringLiteral("01021")) {
  TRec_PojVykony v{};
  // A fresh id on each call keeps two rows built from the same code distinct.
  v.id = QUuid::createUuid();
  v.kod = kod;
  v.datVyk = den(2, 3, 2026);
  v.pocet = 1;
  return v;
}
// The default code 0000001 is a CisVZP_HVLP row. Codes 0000003, 0000004 and 0000005 sit in
// CisVZP_IVLP, CisVZP_PZT and CisVZP_STO, so a test that picks one of them has to choose typ to
// suit.
inline TRec_PojLeciva lecivo(const QString &typ = QStringLiteral("1"), const QString &kod = QStringLiteral("0000001")) {
  TRec_PojLeciva l{};
  l.id = QUuid::createUuid();
  l.typKod = typ;
  l.kod = kod;
  l.datLec = den(2, 3, 2026);
  l.mno = 1;
  return l;
}


// Codebook rows are inserted once and shared by the tests of a suite, while parameters, lists and
// message hooks are rebuilt for each test. A test that changes a codebook row therefore affects
// the tests that run after it.
class KontrolySuite : public hx::registr::testing::RegistrSuite {
protected:
  static void SetUpTestSuite() {
    RegistrSuite::SetUpTestSuite();
    // Each string is one insert, run separately. The rows are valid from 2000-01-01 to 9999-12-31,
    // which covers the March 2026 dates of the builders. Some rows work in pairs: S0001 to S0003
    // appear in both CisVZP_Vykony and CisVZP_Stomagvy, with A, Z and X in the latter. Code 77777
    // exists only as a contract row for 111, the header's default kodpoj.
    for (const char *s : {
             "insert into CisLekari (kod_icl, datz, datu, naz, kod_odb, kod_var) values ('22223333', '2000-01-01', "
             "'9999-12-31', 'MUDr. Jan Vykazující', '001', 'S1'), ('44445555', '2000-01-01', '9999-12-31', "
             "'MUDr. Ivan Druhý', '001', 'S1')",
             "insert into CisVZP_Odbornosti (kod, datz, datu, naz) values ('001', '2000-01-01', '9999-12-31', "
             "'Všeobecné praktické lékařství'), ('903', '2000-01-01', '9999-12-31', 'Klinická psychologie'), "
             "('925', '2000-01-01', '9999-12-31', 'Rehabilitace')",
             "insert into CisStrediska (kod, datz, datu, naz) values ('S1', '2000-01-01', '9999-12-31', 'Ambulance')",
             "insert into CisPomocneSymboly (kod, datz, datu, naz) values ('P1', '2000-01-01', '9999-12-31', 'Symbol')",
             "insert into CisVZP_Diagnozy (kod, datz, datu, zna, naz) values "
             "('J06', '2000-01-01', '9999-12-31', '', 'Akutní infekce'), ('J069', '2000-01-01', '9999-12-31', '', "
             "'Akutní infekce NS'), ('S010', '2000-01-01', '9999-12-31', '', 'Rána hlavy'), ('W010', '2000-01-01', "
             "'9999-12-31', '', 'Pád'), ('A170', '2000-01-01', '9999-12-31', '*', 'Meningitida'), "
             "('T140', '2000-01-01', '9999-12-31', '', 'Poranění')",
             "insert into CisVZP_Vykony (kod, datz, datu, naz, bod, ubo, pma) values ('01021', '2000-01-01', "
             "'9999-12-31', 'Komplexní vyšetření', 100, 1.2345, 10.5), ('09543', '2000-01-01', '9999-12-31', "
             "'Signální kód', 0, 0, 0), ('09555', '2000-01-01', '9999-12-31', 'Očkování', 0, 0, 0), "
             "('S0001', '2000-01-01', '9999-12-31', 'Stomatologický A', 10, 0, 0), ('S0002', '2000-01-01', "
             "'9999-12-31', 'Stomatologický Z', 10, 0, 0), ('S0003', '2000-01-01', '9999-12-31', 'Stomatologický ?', 10, 0, 0)",
             "insert into CisSmluvniVykony (kodPoj, kod, datz, datu, naz, bod, ubo, pma) values ('111', '77777', "
             "'2000-01-01', '9999-12-31', 'Smluvní výkon', 7, 0.5, 3)",
             "insert into CisVZP_Stomagvy (kod, datz, datu, naz, kva, zub) values ('S0001', '2000-01-01', '9999-12-31', "
             "'A', 'A', 'A'), ('S0002', '2000-01-01', '9999-12-31', 'Z', 'Z', 'Z'), ('S0003', '2000-01-01', "
             "'9999-12-31', 'bez', 'X', 'X')",
             "insert into CisVZP_Doprava (kod, datz, datu, naz, bod, cen, smsaz, smpau, smpmn) values ('31', "
             "'2000-01-01', '9999-12-31', 'Sanita', 12, 25.5, 'N', 'N', 'N'), ('32', '2000-01-01', '9999-12-31', "
             "'Sazba', 12, 25.5, 'A', 'N', 'N')",
             "insert into CisVZP_HVLP (kod, datz, datu, naz, orc, uhr1, uhr2, mfc, lim1) values ('0000001', "
             "'2000-01-01', '9999-12-31', 'Lék', 120, 80, 100, 130, 'K'), ('0000002', '2000-01-01', '9999-12-31', "
             "'Lék bez limitu', 50, 80, 80, 60, '')",
             "insert into CisVZP_IVLP (kod, datz, datu, naz, maxi, lim) values ('0000003', '2000-01-01', '9999-12-31', "
             "'Individuální', 33.333, 'O')",
             "insert into CisVZP_PZT (kod, datz, datu, naz, uhr1, mfc) values ('0000004', '2000-01-01', '9999-12-31', "
             "'Pomůcka', 10, 12)",
             "insert into CisVZP_STO (kod, datz, datu, naz, maxi, pvk, pvz) values ('0000005', '2000-01-01', "
             "'9999-12-31', 'Výrobek', 99, 'A', 'A'), ('0000006', '2000-01-01', '9999-12-31', 'Výrobek bez', 5, '', '')",
         })
      hx::data::spust(db(), QString::fromUtf8(s));
  }

  void SetUp() override {
    RegistrSuite::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // lines below would go on to use dm.
    if (HasFatalFailure())
      return;
    parametry = new TParametry(dm.get());
    dm->Akt_Parametry = parametry;
    parametry->Rec_Parametry.datoveRozhrani = DatoveRozhrani_DR62_012025;
    dm->Rec_Param_DokPoj.KontrolaDia5 = true;
    uhrada.Add(QStringLiteral("I"), QStringLiteral("Hradí pojišťovna"), true);
    uhrada.Add(QStringLiteral("C"), QStringLiteral("Spoluúčast pacienta"));
    uhrada.Add(QStringLiteral("P"), QStringLiteral("Hradí pacient"));
    nahrady.Add(QStringLiteral("KN"), QStringLiteral("Náhrada"));
    // The lookup hands out pointers to members of this fixture, so they are valid only while the
    // current test object lives. Any other name yields nullptr.
    hx::ui::sluzbyShellu().ciselnik = [this](const QString &n) -> THX_F_Ciselnik * {
      if (n == QLatin1String("CisUhrada"))
        return &uhrada;
      if (n == QLatin1String("CisAktNahrady"))
        return &nahrady;
      if (n == QLatin1String("CisAktDokladyPoj"))
        return &dokladyPoj;
      return nullptr;
    };
    texty.clear();
    // The hook answers in place of a user and records text and title together, so equal indexes in
    // texty and titulky belong to one message.
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      texty << z.text;
      titulky << z.titulek;
      return odpoved;
    };
  }
  // GoogleTest calls this even when SetUp stopped early. Both hooks capture this and live outside
  // the fixture, so they must be emptied before the object is destroyed.
  void TearDown() override {
    hx::ui::odpovedZpravy() = nullptr;
    hx::ui::sluzbyShellu().ciselnik = nullptr;
    RegistrSuite::TearDown();
  }

  TParametry *parametry = nullptr;
  // SetUp fills uhrada and nahrady but leaves dokladyPoj empty; a test that needs entries there
  // adds them itself.
  THX_F_Ciselnik uhrada, nahrady, dokladyPoj;
  QStringList texty, titulky;
  // Read at the moment a message is shown, so a test can set another button before it triggers the
  // check.
  QMessageBox::StandardButton odpoved = QMessageBox::Ok;
};

} // namespace hx::doklady::testing
