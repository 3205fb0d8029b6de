// The suite of the price and contract codebooks: the codebook windows' signed-in session with these windows
// in the catalogue, and a small fixture of the insurers' codebooks and the practice's doctors, centres and
// specialties that the checks look codes up in.
#pragma once

#include "codebooks/practice/tests/ciselnik_fixture.h"
#include "codebooks/prices/okna_cen.h"

namespace hx::ceny::testing {

inline TDateTime den(int d, int m, int r) { return TDateTime::fromDate(r, m, d); }

class CenySuite : public hx::ciselniky::testing::CiselnikSuite {
protected:
  static void SetUpTestSuite() {
    CiselnikSuite::SetUpTestSuite();
    static bool zapsano = false;
    if (!zapsano) {
      hx::ceny::RegistrujOkna();
      zapsano = true;
    }
  }

  /// Insurer 111, doctor 12345678 with centre 140010 and specialty 001, procedure 01021, transport code 12 in
  /// two versions, mass-produced drug 0012345 and dental product 0000001, all valid from 2000 on.
  void SetUp() override {
    CiselnikSuite::SetUp();
    for (const char *t : {"CisSmluvniKody", "CisSmluvniVykony", "CisSazbyDop", "CisOmezeniFrekvence", "CisPojistovny",
                          "CisLekari", "CisStrediska", "CisVZP_Odbornosti", "CisVZP_Vykony", "CisVZP_Doprava",
                          "CisVZP_HVLP", "CisVZP_STO"})
      sql(QStringLiteral("delete from %1").arg(QString::fromLatin1(t)));
    sql("insert into CisPojistovny (kodpoj, nazev) values ('111', 'Všeobecná'), ('207', 'Oborová')");
    sql("insert into CisStrediska (kod, datz, datu, naz) values ('140010', '2000-01-01', '9999-12-31', 'Ambulance')");
    sql("insert into CisLekari (kod_icl, datz, datu, kod_icz, naz, kod_odb, kod_var) values "
        "('12345678', '2000-01-01', '9999-12-31', '12345000', 'MUDr. Jana Nováková', '001', '140010')");
    sql("insert into CisVZP_Odbornosti (kod, datz, datu, naz) values ('001', '2000-01-01', '9999-12-31', 'Praktický lékař')");
    sql("insert into CisVZP_Vykony (kod, datz, datu, naz, ctn, pma) values "
        "('01021', '2000-01-01', '9999-12-31', 'Komplexní vyšetření', 40, 55.5)");
    sql("insert into CisVZP_Doprava (kod, datz, datu, naz) values ('12', '2000-01-01', '2020-06-30', 'Sanitka'), "
        "('12', '2020-07-01', '9999-12-31', 'Sanitní vůz')");
    sql("insert into CisVZP_HVLP (kod, datz, datu, naz) values ('0012345', '2000-01-01', '9999-12-31', 'Paralen')");
    sql("insert into CisVZP_STO (kod, datz, datu, naz, maxi) values ('0000001', '2000-01-01', '9999-12-31', 'Korunka', 1200)");
  }
};

} // namespace hx::ceny::testing
