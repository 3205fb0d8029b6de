// Small pieces the fixed dialogs share when they build their controls.
#pragma once

#include <QtCore/QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TVkForm;

namespace hx::ui {

/// A fixed-size dialog centred on the screen, named and captioned.
void NastavPevnyDialog(TVkForm *form, const QString &nazev, const QString &titulek);
/// The same for a dialog that has its name already.
void NastavPevnyDialog(TVkForm *form, const QString &titulek);
/// The "OK" (default) and "Zavřít" (Esc) buttons at the bottom right, under the content `obsah`; the
/// buttons take the window's control names.
void PridejTlacitkaOkZavrit(TVkForm *form, QWidget *obsah, QPushButton *&ok, QPushButton *&zavrit,
                            const char *nazevOk = "B_OK", const char *nazevZavrit = "B_Zavrit");
/// "OK" (the default, result mrOk) and "Zavřít" (also Esc, result mrCancel), B_OK and B_Zavrit, in a row at
/// the end of the dialog's own layout.
void PridejTlacitkaOkZavrit(TVkForm *form, QVBoxLayout *layout);
/// An empty value label with its control name.
QLabel *VytvorPopisek(QWidget *rodic, const char *nazev);

} // namespace hx::ui
