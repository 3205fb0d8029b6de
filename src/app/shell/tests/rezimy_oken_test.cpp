// The modes of the accounts frame, the sick-leave frame and the picture window side by side: each unit names
// its modes within its own class, so that one source may include all three.
#include "comm/services/HX_U_NESCHOP01.h"
#include "economics/HX_U_UCTY01.h"
#include "ui/multimedia/HX_U_IMG01.h"

#include <type_traits>

static_assert(!std::is_same_v<THX_F_UCTY01::TAktRezim, THX_F_NESCHOP01::TAktRezim> &&
              !std::is_same_v<THX_F_UCTY01::TAktRezim, THX_F_IMG01::TAktRezim> &&
              !std::is_same_v<THX_F_NESCHOP01::TAktRezim, THX_F_IMG01::TAktRezim>);
