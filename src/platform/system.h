// Facts about the computer and the signed-in account that the Windows API used to answer.
#pragma once

#include <QtCore/QString>

namespace hx::platform {

/// The computer's name as other workstations see it (the host name without the domain).
QString computerName();
/// The fully qualified host name when the resolver knows it, else the computer name.
QString dnsHostName();
/// The operating-system account the program runs under.
QString osUserName();
/// The folder for temporary files, without a trailing separator.
QString tempFolder();
/// Fixes the process's time zone once, at start. Without TZ the C library looks at the zone file
/// again on every conversion of a local time; TZ naming that same file has it read once. A TZ that
/// the user set stays as it is.
void nastavCasovePasmo();

} // namespace hx::platform
