// The one progress window of the long jobs: a fixed dialog that shows the step in a status line, a bar or a log,
// offers "Konec" (Esc), keeps a connection of its own for the job and, where asked, starts the job once shown.
#pragma once

#include "ui/infra/VkForm.h"

#include <QtSql/QSqlDatabase>
#include <QtWidgets/QMessageBox>

#include <memory>

class QAction;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QVBoxLayout;
class THX_Spojeni;
class TVkMemo;

namespace hx::ui {

class TOknoPrubehu : public TVkForm {
  Q_OBJECT
public:
  /// The dialog under its registry name (none: the window names itself) and caption.
  TOknoPrubehu(const QString &nazev, const QString &titulek, QWidget *parent);
  ~TOknoPrubehu() override;

  /// The connection the job uses; unset, the window's own.
  QSqlDatabase Spojeni;

  QAction *Act_Konec = nullptr;
  QPushButton *B_Konec = nullptr;
  TVkMemo *E_Prubeh = nullptr;

  /// A box; during a run the normal cursor shows for it and the run's hourglass comes back after.
  void zprava(QMessageBox::Icon ikona, const QString &titulek, const QString &text);
  /// One line at the end of the log, scrolled into view; the window stays responsive.
  void zapisLog(const QString &radek);

protected:
  /// The window's column of controls, made with the first call.
  QVBoxLayout *rozvrzeni();
  /// The status line `oznam` writes, at the end of the column.
  QLabel *pridejPopisek(const char *nazev, int sirka = 0);
  /// The bar `posun` moves, at the end of the column.
  QProgressBar *pridejPruh(const char *nazev);
  /// The read-only log without word wrap, under its label.
  void pridejPrubeh(QBoxLayout *layout, const QString &popis);
  /// "Konec" (Esc) in a row of its own under the layout's controls: its action closes the window, the button
  /// (named `nazevTlacitka`) is centred or at the right. The row, for buttons put before it.
  QHBoxLayout *pridejKonec(QBoxLayout *layout, const QString &napoveda, const char *nazevTlacitka = "B_Konec",
                           bool naStred = true);
  /// The dialog's action in the row of "Konec", before it: its default button with the hint as its text, following
  /// the action's enabled state.
  QPushButton *pridejAkci(QHBoxLayout *radek, QAction *&akce, const char *nazevAkce, const char *nazevTlacitka,
                          const QString &text);
  /// Runs `proved` once the window is shown, after the timer's interval (the window has painted by then).
  QTimer *spustPoZobrazeni(int interval);
  /// The job started by `spustPoZobrazeni`.
  virtual void proved() {}

  /// The window's own connection opened now; a failure is reported by the job's first statement.
  void otevriSpojeni();
  /// `Spojeni`, else the window's own connection, opened with the first call.
  QSqlDatabase spojeni();

  /// The bar at the position, and the window repainted.
  void posun(int pozice, int pocet);
  /// The status line's text, and the window repainted.
  void oznam(const QString &text);
  /// Shows the hourglass while the job goes.
  template <class F> void behem(F &&prace) {
    zacniCekani();
    prace();
    skonciCekani();
  }

  void showEvent(QShowEvent *event) override;

private:
  void zacniCekani();
  void skonciCekani();

  QVBoxLayout *m_rozvrzeni = nullptr;
  QLabel *m_popisek = nullptr;
  QProgressBar *m_pruh = nullptr;
  QTimer *m_start = nullptr;
  std::unique_ptr<THX_Spojeni> m_spojeni;
};

} // namespace hx::ui
