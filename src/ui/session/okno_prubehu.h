// The base of the archive and restore dialogs: a run shown line by line in a log, its boxes and its actions.
#pragma once

#include "ui/infra/VkForm.h"

#include <QtWidgets/QMessageBox>

class QAction;
class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class TVkMemo;

namespace hx::session {

struct Prubeh;

class OknoPrubehu : public TVkForm {
  Q_OBJECT
public:
  explicit OknoPrubehu(QWidget *parent = nullptr);

  TVkMemo *E_Prubeh = nullptr;
  QAction *Act_Konec = nullptr;
  QPushButton *B_Konec = nullptr;

protected:
  /// The read-only log without word wrap, under its label.
  void vytvorPrubeh(QBoxLayout *layout, const QString &popis);
  /// The dialog's action (its default button, hint the same as its text) and "Konec" (Esc) in a row of
  /// buttons; each button follows its action's enabled state.
  QPushButton *vytvorTlacitka(QBoxLayout *layout, QAction *&akce, const char *nazevAkce, const char *nazevTlacitka,
                              const QString &text);
  /// Only "Konec" (Esc) in the row of buttons, for a dialog whose run starts by itself.
  void vytvorTlacitkoKonec(QBoxLayout *layout);
  /// Log lines and boxes of a run go to this dialog; the dialog stays responsive between them.
  void napojPrubeh(Prubeh &prubeh);
  /// A box; during a run the normal cursor shows for it and the run's hourglass comes back after.
  void zprava(QMessageBox::Icon ikona, const QString &titulek, const QString &text);
  /// One line at the end of the log, scrolled into view.
  void zapisLog(const QString &radek);
  /// Shows the hourglass while the run goes.
  template <class F> void behem(F &&prace) {
    zacniCekani();
    prace();
    skonciCekani();
  }

private:
  QPushButton *tlacitko(QAction *&akce, const char *nazevAkce, const char *nazevTlacitka, const QString &text,
                        const QString &napoveda);
  QHBoxLayout *radekTlacitek(QBoxLayout *layout);
  void zacniCekani();
  void skonciCekani();
};

} // namespace hx::session
