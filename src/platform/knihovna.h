// Shared libraries that only some windows need, opened on their first use rather than with the program.
#pragma once

#include <QtCore/QString>

#include <initializer_list>

namespace hx::platform {

/// A symbol of a library and the function pointer it goes into.
struct Symbol {
  const char *nazev;
  void **cil;
};

template <class F> Symbol symbol(const char *nazev, F &funkce) { return {nazev, reinterpret_cast<void **>(&funkce)}; }

/// Opens the library of that name and major version and points every slot at its symbol, all of them
/// or none; the library then stays for the life of the process. False, with the loader's reason in
/// `chyba`, when the library or one of its symbols is missing.
bool otevriKnihovnu(const QString &nazev, int verze, std::initializer_list<Symbol> symboly, QString *chyba = nullptr);

/// A function of one of the program's own libraries (built beside the program, as `nazev`.so): looked
/// for beside the program, then where the build put it; the library stays once opened. Null, with the
/// reason in `chyba`, when neither place has it.
void *funkceModulu(const QString &nazev, const char *funkce, QString *chyba = nullptr);

} // namespace hx::platform
