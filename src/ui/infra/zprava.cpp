// Modal message boxes of the windows, with a hook through which tests give the user's answer.
#include "ui/infra/zprava.h"

namespace hx::ui {

std::function<QMessageBox::StandardButton(const Zprava &)> &odpovedZpravy() {
  static std::function<QMessageBox::StandardButton(const Zprava &)> hook;
  return hook;
}

QMessageBox::StandardButton zobrazZpravu(QWidget *rodic, const Zprava &zprava) {
  if (const auto &hook = odpovedZpravy())
    return hook(zprava);
  QMessageBox box(zprava.ikona, zprava.titulek, zprava.text, zprava.tlacitka, rodic);
  if (zprava.vychozi != QMessageBox::NoButton)
    box.setDefaultButton(zprava.vychozi);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool dotaz(QWidget *rodic, const QString &titulek, const QString &text, bool vychoziNe) {
  return zobrazZpravu(rodic, {QMessageBox::Question, titulek, text, QMessageBox::Yes | QMessageBox::No,
                              vychoziNe ? QMessageBox::No : QMessageBox::Yes}) == QMessageBox::Yes;
}

void informace(QWidget *rodic, const QString &titulek, const QString &text) {
  zobrazZpravu(rodic, {QMessageBox::Information, titulek, text, QMessageBox::Ok, QMessageBox::Ok});
}

} // namespace hx::ui
