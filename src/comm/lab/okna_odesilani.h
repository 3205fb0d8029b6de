// The registration of the outgoing messages' windows and the slots of the desk, the findings page and the shell.
#pragma once

namespace hx::lab {

/// Enters the sender, the report to the requester, the day's export and the key editor, and installs them
/// where the desk, the findings page and the shell's logout call them; called once at start.
void RegistrujOknaOdesilani();

} // namespace hx::lab
