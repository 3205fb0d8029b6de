// The shell's own windows in the window catalogue, and every module's.
#pragma once

namespace hx::shell {

/// Enters the shell's windows in the catalogue, with the main window's steps of `NastavSluzbyShellu`.
void RegistrujOkna();

/// The main window's steps that the shell's update, settings, integration and about windows provide:
/// the start needs them before any module enters its windows.
void NastavSluzbyShellu();

/// Every module's windows in the catalogue, the shell's last; once, before any window opens. A new
/// module's registration goes here, so that the program and its tests enter the same windows.
void RegistrujOknaModulu();

} // namespace hx::shell
