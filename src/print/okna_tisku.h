// The print framework's entry into the program: its windows in the window catalogue, the report host and
// the report datasets module created at start, and the catalogue's rebuild after login.
#pragma once

#include <QtCore/QObject>

#include <memory>

namespace hx::tisk {

/// Enters the print framework's windows in the window catalogue; called once at start.
void RegistrujOkna();
/// The report datasets module and the report host, created once at start and living for the run.
std::unique_ptr<QObject> VytvorDatovyModulSestav();
std::unique_ptr<QObject> VytvorHostitelSestav();
/// Rebuilds the template catalogue (after every login).
void ObnovKatalogSablon();
/// The /ladeni switch: built-in templates are read from files of their names in the current folder.
void NastavLadeni(bool ladeni);

} // namespace hx::tisk
