// The reopen window: opens again, after login, the windows the user had open at the last logout.
#pragma once

#include "ui/katalog/katalog_oken.h"

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QLabel;
class QProgressBar;
class QTimer;

class THX_F_AutoCreateForm : public QDialog {
  Q_OBJECT
public:
  explicit THX_F_AutoCreateForm(QWidget *parent = nullptr);

  /// Shows the window modally; it reopens the windows of the list "AutoCreateForms" of the user's
  /// settings document in their order and closes itself. With nothing to reopen it does not show.
  void VytvorFormulare();
  /// The registry names of the windows to reopen, in their order.
  static QStringList FormulareKZnovuotevreni();

  QLabel *Label1 = nullptr;
  QProgressBar *PB_AutoCreate = nullptr;
  QTimer *Timer1 = nullptr;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void Timer1Timer();
};

HX_FORMULAR_DEKLARACE(THX_F_AutoCreateForm, HX_F_AutoCreateForm)
