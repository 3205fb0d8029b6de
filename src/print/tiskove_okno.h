// The common frame of the document printouts' print windows: the printout runs from a one-shot timer
// once the window shows; success closes the window, a failure is told with the printout's caption and the
// window stays open with its close button.
#pragma once

#include "ui/infra/VkForm.h"

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

class TTiskoveOkno : public TVkForm {
  Q_OBJECT
public:
  /// `titulek` is the printout's caption ("Tisk účtu za ošetření"), used for its messages too.
  explicit TTiskoveOkno(const QString &titulek, QWidget *parent = nullptr);
  ~TTiskoveOkno() override;

  /// Shows the window modally and runs the printout 200 ms later. True when it ran without error
  /// (printing nothing, as a printout may, is not an error); a failure leaves the window open with the
  /// message until the user closes it.
  bool SpustTisk(const std::function<void()> &tisk);

  QLabel *L_Tisk = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QTimer *T_Tisk = nullptr;
  bool Vytisteno = false;

private:
  void tiskni();
  std::function<void()> m_tisk;
};
