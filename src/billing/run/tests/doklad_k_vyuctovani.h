// One document of March 2024 with the codebooks and the rate that the billing windows need to show it.
#pragma once

namespace hx::billing::testing {

inline constexpr const char *kDokladKVyuctovani[] = {
    // In place of the codebooks of a new database, so that the windows list exactly these.
    "delete from CisDokladyPoj",
    "delete from CisDruhPojisteni",
    "insert into CisDokladyPoj (kod, hodnota) values ('01', 'Ambulantní péče'), ('03', 'Léčiva')",
    "insert into CisDruhPojisteni (druhPojisteni, nazDruhPojisteni) values ('1', 'Veřejné')",
    "insert into CisSazby (kod_poj, datz, datu, sazBod, sazBodDoprava, typSaz, icz, pozn) values "
    "('111', '2000-01-01', '9999-12-31', 1.1, 2, 1, '12345000', 'Obecná')",
    "insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, kodpoj, cispojist, maxDat, druhPojisteni) "
    "values (gen_random_uuid(), 2024, 3, 51, 51, '01', '12345678', '001', '111', '7103150005', '2024-03-12', '1')",
};

} // namespace hx::billing::testing
