// A single-line edit with a button at its right end, under the own pick and browse edits.
#pragma once

#include <QtWidgets/QLineEdit>

#include <functional>

class QAction;

namespace hx::ui {

/// The button is usable only while the edit is enabled and not read-only.
class VkEditSTlacitkem : public QLineEdit {
  Q_OBJECT
public:
  explicit VkEditSTlacitkem(QWidget *parent = nullptr);

  QAction *Tlacitko() const { return m_tlacitko; }
  /// Presses the button as a click would (nothing while it is unusable).
  void StiskniTlacitko();

Q_SIGNALS:
  void ButtonClick();

protected:
  /// Runs a pick dialog over the current text and takes its answer unless it is empty.
  void prevezmiVyber(const std::function<QString(const QString &)> &vyber);
  void changeEvent(QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  QAction *m_tlacitko;
};

} // namespace hx::ui
