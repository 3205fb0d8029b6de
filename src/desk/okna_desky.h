// The desk's windows in the window catalogue.
#pragma once

namespace hx::desk {

/// Enters the desk, its search, notes, splash, information, record moves, text templates and magistraliter
/// windows in the window catalogue with the main menu's entries, the desk's workplace change, the register's
/// "Karta pacienta" and the template pick of the record editors; called once from the program's start.
void RegistrujOknaDesky();

} // namespace hx::desk
