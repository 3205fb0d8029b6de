// The states of an electronic prescription at the central repository, as its doctor service names them; the
// prescriptions page and the service's wire types share this one list.
#pragma once

namespace hx::erp::lekar {

enum class stav_elektronickeho_receptu { KE_SCHVALENI, ZAMITNUTY, PREDEPSANY, PRIPRAVOVANY, CASTECNE_VYDANY, PLNE_VYDANY, NEDOKONCENY_VYDEJ, UZAVRENY };

} // namespace hx::erp::lekar
