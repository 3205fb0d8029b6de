// A year of billed care for the report benchmarks: documents of ten procedure lines each, spread over the months of
// 2024 and five insurers, written by the server; topped up from `od` lines to `radku` for a larger year.
#pragma once

#include "bench_databaze.h"
#include "core/data/HX_U_DM.h"

namespace hx::bench {

inline void vlozRokDokladu(int radku, int od = 0) {
  hx::data::spust(spojeni(),
                  QStringLiteral("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, kodpoj, icp, odb, "
                                 "druhPojisteni, neplatny, maxDat) select gen_random_uuid(), 2024, 1 + i % 12, i, i, '01', "
                                 "(array['111', '201', '205', '207', '211'])[1 + i % 5], '12345678', '001', '1', 0, "
                                 "date '2024-01-28' + (i % 12) * interval '1 month' from generate_series(%2, %1) i")
                      .arg(radku / 10)
                      .arg(od / 10 + 1));
  hx::data::spust(spojeni(),
                  QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body, bodyCiste, pma, neplatny) "
                                 "select gen_random_uuid(), 2024, 1 + i / 10, date '2024-01-01' + (i % 360), "
                                 "lpad((1 + i % 500)::text, 5, '0'), 1, 100 + i % 7, 80, 0.5, 0 from generate_series(%2, %1) i")
                      .arg(radku - 1)
                      .arg(od));
}

} // namespace hx::bench
