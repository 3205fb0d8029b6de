// The small modal progress window of the module's long jobs: a label for the step, a bar, and a one-shot timer
// that starts the job once the window is shown; the job runs on the window's own connection.
#pragma once

#include "ui/infra/VkForm.h"

#include <QtSql/QSqlDatabase>

#include <memory>

class QLabel;
class QProgressBar;
class QTimer;
class THX_Spojeni;

class TOknoPrubehu : public TVkForm {
  Q_OBJECT
public:
  TOknoPrubehu(const QString &nazev, const QString &titulek, QWidget *parent);
  ~TOknoPrubehu() override;

  /// The connection the job uses; unset, the window's own.
  QSqlDatabase Spojeni;

  QLabel *L_Info = nullptr;
  QProgressBar *ProgressBar1 = nullptr;
  QTimer *Timer1 = nullptr;

protected:
  void showEvent(QShowEvent *event) override;
  /// The job, run once by the timer; it ends the modal state itself.
  virtual void proved() = 0;
  /// `Spojeni`, else the window's own connection opened with the first call.
  QSqlDatabase spojeni();
  /// The bar at the position, and the window repainted.
  void posun(int pozice, int pocet);
  /// The label's text, and the window repainted.
  void oznam(const QString &text);

private:
  std::unique_ptr<THX_Spojeni> m_spojeni;
};
