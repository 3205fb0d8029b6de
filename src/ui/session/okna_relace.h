// The session module's own catalogue entry: the permission service's shared instance and its helpers.
#pragma once

#include "ui/katalog/katalog_oken.h"

class THX_F_DMOPR;

HX_FORMULAR_DEKLARACE(THX_F_DMOPR, HX_F_DMOPR)

namespace hx::session {

/// Enters the session module's entries in the catalogue; called once from the program's start.
void RegistrujOkna();

} // namespace hx::session
