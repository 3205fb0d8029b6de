// The modes and functionalities of the accounts frame, the sick-leave frame, the picture window, the laboratory
// page's frames and the document editor side by side: each unit names them within its own class or namespace, so
// that one source may include them all.
#include "billing/documents/rezimy_dokladu.h"
#include "comm/lab/ramec_laboratore.h"
#include "comm/services/HX_U_NESCHOP01.h"
#include "economics/HX_U_UCTY01.h"
#include "ui/multimedia/HX_U_IMG01.h"

#include <type_traits>

static_assert(!std::is_same_v<THX_F_UCTY01::TAktRezim, THX_F_NESCHOP01::TAktRezim> &&
              !std::is_same_v<THX_F_UCTY01::TAktRezim, THX_F_IMG01::TAktRezim> &&
              !std::is_same_v<THX_F_NESCHOP01::TAktRezim, THX_F_IMG01::TAktRezim>);
static_assert(!std::is_same_v<THX_F_UCTY01::TAktFunkcnost, TRamecLaboratore::TAktFunkcnostLabVys> &&
              !std::is_same_v<THX_F_UCTY01::TAktFunkcnost, hx::doklady::TAktFunkcnost> &&
              !std::is_same_v<TRamecLaboratore::TAktFunkcnostLabVys, hx::doklady::TAktFunkcnost>);
