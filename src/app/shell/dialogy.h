// Small pieces the shell's own dialogs share when they build their controls.
#pragma once

#include <QtCore/QString>

class QLabel;
class QPushButton;
class QWidget;
class TVkForm;

namespace hx::shell {

/// A fixed-size dialog centred on the screen, named and captioned.
void NastavPevnyDialog(TVkForm *form, const QString &nazev, const QString &titulek);
/// The "OK" (default) and "Zavřít" (Esc) buttons at the bottom right, under the page control `obsah`.
void PridejTlacitkaOkZavrit(TVkForm *form, QWidget *obsah, QPushButton *&ok, QPushButton *&zavrit);
/// An empty value label with its control name.
QLabel *VytvorPopisek(QWidget *rodic, const char *nazev);

} // namespace hx::shell
