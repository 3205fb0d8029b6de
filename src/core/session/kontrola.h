// A failed check of a dialog's values: the message and the control to focus.
#pragma once

#include <QtCore/QString>

namespace hx::session {

struct ChybaZadani {
  QString text;
  QString pole; ///< object name of the control to focus
  bool ok() const { return text.isEmpty(); }
};

} // namespace hx::session
