// Facts about the computer and the signed-in account that the Windows API used to answer.
#pragma once

#include <QtCore/QString>

class QSaveFile;

namespace hx::platform {

/// The computer's name as other workstations see it (the host name without the domain).
QString computerName();
/// The fully qualified host name when the resolver knows it, else the computer name.
QString dnsHostName();
/// The operating-system account the program runs under.
QString osUserName();
/// The folder for temporary files, without a trailing separator.
QString tempFolder();
/// The account's data folder of the program (`HX_DATA_DIR`, else the XDG data folder + "/hx", as
/// ./run.sh uses it), created for the account alone (0700) when missing; empty when it cannot be had.
QString dataFolder();
/// A folder for files of the running program that only this account may enter: the session's runtime
/// folder when the system gives one that is the account's and private, else "run" in the data folder
/// (0700). Never the shared temporary folder, where another account could put a file first.
QString runtimeFolder();
/// Fixes the process's time zone once, at start. Without TZ the C library looks at the zone file
/// again on every conversion of a local time; TZ naming that same file has it read once. A TZ that
/// the user set stays as it is.
void nastavCasovePasmo();
/// Puts a file written through QSaveFile in its target's place only when every byte reached the disk:
/// commit() alone reports success, and replaces the target with the cut file, when the disk refuses the
/// bytes still in the buffer. False leaves the target as it was (the error in `f.errorString()`).
bool potvrdSoubor(QSaveFile &f);

} // namespace hx::platform
