// Modal message boxes of the windows, with a hook through which tests give the user's answer.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QMessageBox>

#include <functional>

namespace hx::ui {

/// One message as the window asks it.
struct Zprava {
  QMessageBox::Icon ikona = QMessageBox::Information;
  QString titulek;
  QString text;
  QMessageBox::StandardButtons tlacitka = QMessageBox::Ok;
  QMessageBox::StandardButton vychozi = QMessageBox::NoButton;
};

/// Shows the message modally and returns the button chosen. With `odpovedZpravy` installed, the hook
/// answers instead and no window opens.
QMessageBox::StandardButton zobrazZpravu(QWidget *rodic, const Zprava &zprava);

/// How many warnings and errors were shown, and questions answered with anything but Yes or OK: a save
/// that showed one since the user's last change did not go through.
quint64 PocetOdmitnuti();

/// The test hook; empty in the program.
std::function<QMessageBox::StandardButton(const Zprava &)> &odpovedZpravy();

/// Yes/No question with a question icon; true for Yes.
bool dotaz(QWidget *rodic, const QString &titulek, const QString &text, bool vychoziNe = false);
/// Information box.
void informace(QWidget *rodic, const QString &titulek, const QString &text);

} // namespace hx::ui
