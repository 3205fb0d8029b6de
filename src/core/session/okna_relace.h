// The windows of the session module in the window catalogue: their shared instances and helpers.
#pragma once

#include "core/session/katalog_oken.h"

class THX_F_DB01;
class THX_F_DMOPR;

HX_FORMULAR_DEKLARACE(THX_F_DB01, HX_F_DB01)
HX_FORMULAR_DEKLARACE(THX_F_DMOPR, HX_F_DMOPR)

namespace hx::session {

/// Enters the session module's windows in the catalogue; called once from the program's start.
void RegistrujOkna();

} // namespace hx::session
