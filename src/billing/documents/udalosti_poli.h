// The focus and key events of a form's boxes and buttons handed to plain functions, for windows that attach their
// field routines to boxes they make by table.
#pragma once

#include <QtCore/Qt>

#include <functional>

class QLineEdit;
class QWidget;

namespace hx::doklady {

/// Runs `f` at each focus change of the widget: true as it is entered, false as it is left.
void priZmeneFokusu(QWidget *w, std::function<void(bool vstup)> f);
/// Runs `f` as the user enters the box while it may be typed into, once the box's own focus handling is done.
void priVstupu(QLineEdit *e, std::function<void()> f);
/// Runs `f` as the widget gets the focus, with the reason it got it.
void priVstupuSDuvodem(QWidget *w, std::function<void(Qt::FocusReason)> f);
/// Runs `f` at Enter in the widget; the key goes no further when `f` returns true.
void priEnteru(QWidget *w, std::function<bool()> f);
/// Runs `f` as a mouse button is pressed on the widget, before the press moves the focus there; the press goes no
/// further when `f` returns true.
void priStiskuMysi(QWidget *w, std::function<bool()> f);

} // namespace hx::doklady
