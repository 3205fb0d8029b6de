// What the session services ask of the windows without knowing them: the shell installs these at start.
#pragma once

#include <QtCore/QString>

#include <functional>

namespace hx::session {

struct HookyRelace {
  /// A modal error box with the operation's caption; without it the text goes to the error output.
  std::function<void(const QString &titulek, const QString &text)> zobrazChybu;
  /// The wait cursor on (true) and off again (false) around a wait the user cannot shorten.
  std::function<void(bool)> kurzorCekani;
};

HookyRelace &hookyRelace();

} // namespace hx::session
