// Modal message boxes of the windows, with a hook through which tests give the user's answer.
#include "ui/infra/zprava.h"

#include "ui/infra/rozmery.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>

namespace hx::ui {

std::function<QMessageBox::StandardButton(const Zprava &)> &odpovedZpravy() {
  static std::function<QMessageBox::StandardButton(const Zprava &)> hook;
  return hook;
}

namespace {
quint64 g_odmitnuti = 0;
} // namespace

quint64 PocetOdmitnuti() { return g_odmitnuti; }

QMessageBox::StandardButton zobrazZpravu(QWidget *rodic, const Zprava &zprava) {
  QMessageBox::StandardButton odpoved;
  if (const auto &hook = odpovedZpravy()) {
    odpoved = hook(zprava);
  } else {
    QMessageBox box(zprava.ikona, zprava.titulek, zprava.text, zprava.tlacitka, rodic);
    if (zprava.vychozi != QMessageBox::NoButton)
      box.setDefaultButton(zprava.vychozi);
    // The box takes the width of its text; a short text under a long caption would leave the window
    // manager to cut the caption.
    if (auto *mrizka = qobject_cast<QGridLayout *>(box.layout())) {
      const QMargins m = mrizka->contentsMargins();
      mrizka->addItem(new QSpacerItem(SirkaTitulku(&box, zprava.titulek) - m.left() - m.right(), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      mrizka->rowCount(), 0, 1, mrizka->columnCount());
    }
    odpoved = static_cast<QMessageBox::StandardButton>(box.exec());
  }
  if (zprava.ikona == QMessageBox::Warning || zprava.ikona == QMessageBox::Critical ||
      (zprava.ikona == QMessageBox::Question && odpoved != QMessageBox::Yes && odpoved != QMessageBox::Ok))
    ++g_odmitnuti;
  return odpoved;
}

bool dotaz(QWidget *rodic, const QString &titulek, const QString &text, bool vychoziNe) {
  return zobrazZpravu(rodic, {QMessageBox::Question, titulek, text, QMessageBox::Yes | QMessageBox::No,
                              vychoziNe ? QMessageBox::No : QMessageBox::Yes}) == QMessageBox::Yes;
}

void informace(QWidget *rodic, const QString &titulek, const QString &text) {
  zobrazZpravu(rodic, {QMessageBox::Information, titulek, text, QMessageBox::Ok, QMessageBox::Ok});
}

} // namespace hx::ui
