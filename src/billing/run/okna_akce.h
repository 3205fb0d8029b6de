// The actions of the exchange windows: named, with their hint and key, entered in the window.
#pragma once

#include "ui/infra/akce_okna.h"

namespace hx::billing {

/// The hint, or else the caption, as the tool tip and the hint in the status bar; the key acts anywhere in the
/// top-level window.
inline QAction *akceOkna(QWidget *okno, const char *nazev, const QString &text, const QString &napoveda = {},
                         const QKeySequence &klavesa = {}) {
  using hx::ui::VolbaAkce;
  return hx::ui::akceOkna(okno, nazev, text, napoveda, klavesa,
                          VolbaAkce::TipZTitulku | VolbaAkce::StavovyTip | VolbaAkce::KlavesaCelehoOkna);
}

} // namespace hx::billing
