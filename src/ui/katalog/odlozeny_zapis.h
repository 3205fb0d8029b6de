// The modules' entry of their windows put off past the program's start, until the catalogue is first needed.
#pragma once

#include <functional>

namespace hx::session {

/// The modules enter their windows later than the program starts: `zapis` runs at the first query of
/// the catalogue or of the windows' typed entries, or at `zapisOdlozenaOkna`, whichever comes first.
void odlozZapisOken(std::function<void()> zapis);

/// Runs the entry put off by `odlozZapisOken`, once; nothing when none waits.
void zapisOdlozenaOkna();

} // namespace hx::session
