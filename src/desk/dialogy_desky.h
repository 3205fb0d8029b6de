// What the desk's small fixed dialogs share: a centred dialog border with its caption, and the "OK" and
// "Zavřít" buttons ending them.
#pragma once

class QString;
class QVBoxLayout;
class TVkForm;

namespace hx::desk {

/// A fixed border without minimise and maximise, centred on the screen, with the caption.
void NastavPevnyDialog(TVkForm *dialog, const QString &titulek);
/// "OK" (the default, result mrOk) and "Zavřít" (also Esc, result mrCancel) in a row at the end of the layout.
void PridejTlacitkaOkZavrit(TVkForm *dialog, QVBoxLayout *layout);

} // namespace hx::desk
