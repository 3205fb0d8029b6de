// Fixtures of the prescriptions' tests: the register's signed-in session at workplace PRAK, a doctor and a cost
// centre, diagnoses and small drug codebooks of both makers, a patient with insurance, and a written prescription.
#pragma once

#include "desk/prescriptions/recepty.h"

#include "patients/register/tests/registr_fixture.h"

namespace hx::recepty::testing {

using hx::registr::testing::den;

/// The codes of the fixture's drugs: the insurer's by the flag of its reimbursement, the drug agency's with and
/// without it, an individually prepared one of each and a drug whose ATC group is on the positive list.
inline const char *const kHvlpJ = "0000011", *const kHvlpU = "0000012", *const kHvlpN = "0000013",
                         *const kHvlpPrazdny = "0000014", *const kHvlpMimoList = "0000015", *const kSuklHrazeny = "0000021",
                         *const kSuklBezUhrady = "0000022", *const kSuklNehrazeny = "0000023", *const kIvlp = "0000031",
                         *const kIplp = "0000041";

class ReceptySuite : public hx::registr::testing::RegistrSuite {
protected:
  static void SetUpTestSuite() {
    RegistrSuite::SetUpTestSuite();
    for (const char *s : {
             "insert into CisLekari (kod_icl, datz, datu, naz, kod_odb, kod_var) values ('11111000', '2000-01-01', "
             "'9999-12-31', 'MUDr. Jana Předepisující', '001', '123456'), ('22222000', '2000-01-01', '9999-12-31', "
             "'MUDr. Bez Odbornosti', null, null)",
             "insert into CisStrediska (kod, datz, datu, naz) values ('123456', '2000-01-01', '9999-12-31', 'Ordinace'), "
             "('654321', '2000-01-01', '9999-12-31', 'Pohotovost')",
             "insert into CisVZP_Diagnozy (kod, datz, datu, naz) values ('J019', '2000-01-01', '9999-12-31', 'Akutní "
             "sinusitida'), ('I10', '2000-01-01', '9999-12-31', 'Hypertenze')",
             // Reimbursement 45.50 of a price 120.3450: the patient's share has four decimals of its own.
             "insert into CisVZP_HVLP (kod, datz, datu, naz, dop, uhr1, uhr2, mfc, puhr1, puhr2, lim1, ome1, lim2, ome2, atc) "
             "values ('0000011', '2000-01-01', '9999-12-31', 'ACIDUM J', 'TBL 20', 45.5, 0, 120.345, 'J', '', 'L1', 'O1', '', "
             "'', 'A01AA01'), ('0000012', '2000-01-01', '9999-12-31', 'ACIDUM U', 'TBL 30', 45.5, 80, 120.345, 'U', 'J', "
             "'L1', 'O1', 'L2', 'O2', 'A01AA01'), ('0000013', '2000-01-01', '9999-12-31', 'ACIDUM N', 'TBL 10', 0, 0, "
             "99.9999, 'N', '', '', '', '', '', 'A01AA01'), ('0000014', '2000-01-01', '9999-12-31', 'ACIDUM E', 'GTT', 45.5, "
             "0, 120.345, '', '', '', '', '', '', 'A01AA01'), ('0000015', '2000-01-01', '9999-12-31', 'BETA MIMO', 'TBL', "
             "10, 0, 20, '', '', '', '', '', '', 'B02BB02')",
             "insert into CisVZP_IVLP (kod, datz, datu, naz, dop, maxi, maxi1, mfc, lim, ome) values ('0000031', "
             "'2000-01-01', '9999-12-31', 'OBVAZ', 'STERILNI', 12.25, 20, 30.5, 'LI', 'OI')",
             "insert into CisSUKL_HrazeneLP (id, kod, datz, datu, naz, dop, uhr1, uhr2, mfc, puhr1, puhr2, lim1, ome1, "
             "atc) values (gen_random_uuid(), '0000021', '2000-01-01', '9999-12-31', 'SUKL HRAZENY', 'TBL 20', 45.5, 0, 100, 'X', '', 'S1', 'P', "
             "'A01AA01'), (gen_random_uuid(), '0000022', '2000-01-01', '9999-12-31', 'SUKL BEZ UHRADY', 'TBL 20', 0, 0, 100, 'X', '', '', '', "
             "'A01AA01')",
             "insert into CisSUKL_NehrazeneLP (id, kod, datz, datu, naz, dop, mfc) values (gen_random_uuid(), '0000023', '2000-01-01', "
             "'9999-12-31', 'SUKL NEHRAZENY', 'CRM', 55)",
             "insert into CisSUKL_IPLP (id, kod, datz, datu, naz, dop, uhr1, uhr2, mfc, lim1, ome1) values (gen_random_uuid(), "
             "'0000041', "
             "'2000-01-01', '9999-12-31', 'IPLP PRIPRAVEK', 'UNG', 10, 15, 40, 'IL', 'IO')",
             // The group A01AA01 has its preferred drug on the list; B02BB02 has none.
             "insert into PozitivniListy (id, atc, kod, poradi, datz, datu) values ('6f7a1f6e-0d1e-4a53-9a8e-000000000001', "
             "'A01AA01', '0000011', 1, '2000-01-01', '9999-12-31')",
         })
      hx::data::spust(db(), QString::fromUtf8(s));
  }

  void SetUp() override {
    RegistrSuite::SetUp();
    if (HasFatalFailure())
      return;
    for (const char *t : {"ReceptyCisla", "ReceptyLeky", "Recepty"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    dm->Rec_Param_DokPoj.ICP = QStringLiteral("11111000");
    dm->Rec_Param_DokPoj.Stredisko = QStringLiteral("123456");
    dm->Rec_CasoveTolerance = {0, 2};
  }

  /// A line of the fixture's drug, recomputed as the form does it.
  static TRec_ReceptyLeky lek(const char *kod, const char *typCis = "VZP", const char *typKod = "1", qint32 poc = 1) {
    TRec_ReceptyLeky l = VychoziLek(1, QString::fromLatin1(typCis));
    l.typKod = QString::fromLatin1(typKod);
    l.kod = QString::fromLatin1(kod);
    l.poc = poc;
    l.ds = QStringLiteral("1-0-1");
    return l;
  }

  /// A prescription dated today by the fixture's doctor with one line of the drug.
  static TRec_Recepty hlavicka(TDateTime datum = TDateTime::today()) {
    TRec_Recepty r{};
    r.datRecept = datum;
    r.platnostDo = datum.addDays(14);
    r.icp = QStringLiteral("11111000");
    r.stred = QStringLiteral("123456");
    r.kodPoj = QStringLiteral("111");
    r.prijmeni = QStringLiteral("Nováková");
    r.pocetVydani = 1;
    return r;
  }
};

} // namespace hx::recepty::testing
