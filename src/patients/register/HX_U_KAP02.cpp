// The capitation computation dialog: the insurer shown, the computation run 200 ms after showing, the result.
#include "patients/register/HX_U_KAP02.h"

#include "core/data/records_practice.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

// Runs one capitation computation inside a modal progress dialog and hands the result back to the
// caller. ZpracujKapitaci stores the request, clears the last outcome and blocks in ShowModal;
// showing the dialog starts a single-shot timer, whose handler computes, marks success and closes
// the dialog. The request, the result and the success flag are members, because the timer handler
// has no other way to exchange them with the waiting call.
HX_FORMULAR(THX_F_KAP02, HX_F_KAP02)

THX_F_KAP02::THX_F_KAP02(QWidget *parent)
    : TOknoPrubehu(QStringLiteral("HX_F_KAP02"), QStringLiteral("Výpočet kapitační platby"), parent) {
  L_Stav = pridejPopisek("L_Stav", 440);
  PB_Strpeni = pridejPruh("PB_Strpeni");
  otevriSpojeni();
  L_Stav->setText(QStringLiteral("Probíhá výpočet výše kapitační platby..."));
  L_Pojistovna = new QLabel(this);
  L_Pojistovna->setObjectName(QStringLiteral("L_Pojistovna"));
  rozvrzeni()->insertWidget(1, L_Pojistovna);
  TimerStart = new QTimer(this);
  TimerStart->setObjectName(QStringLiteral("TimerStart"));
  TimerStart->setSingleShot(true);
  // The computation runs on the GUI thread, so the delay lets the dialog be painted first.
  TimerStart->setInterval(200);
  connect(TimerStart, &QTimer::timeout, this, [this] { zpracuj(); });
}

THX_F_KAP02::~THX_F_KAP02() = default;

bool THX_F_KAP02::ZpracujKapitaci(const hx::registr::THX_F_KAP02_Nastaveni &n, hx::registr::THX_F_KAP02_Vysledek &v) {
  Nastaveni = n;
  Vysledek = {};
  // Cleared before showing, so that an error or an early close reads as failure and the caller's
  // `v` stays untouched.
  vysledekZpracovaniKapitace = false;
  ShowModal();
  if (vysledekZpracovaniKapitace)
    v = Vysledek;
  return vysledekZpracovaniKapitace;
}

void THX_F_KAP02::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  PB_Strpeni->setRange(0, 10);
  PB_Strpeni->setValue(0);
  // A non-modal show only resets the bar, as no caller is waiting for a result then.
  if (JeModalni())
    TimerStart->start();
}

void THX_F_KAP02::zpracuj() {
  try {
    TRec_CisPoj p;
    p.kodpoj = Nastaveni.kodPoj;
    if (NactiRec_CisPoj(p))
      L_Pojistovna->setText(p.kodpoj + QStringLiteral(" - ") + p.nazev);
    Vysledek = hx::registr::SpocitejKapitaci(spojeni(), Nastaveni, [this](int i, int n) {
      PB_Strpeni->setRange(0, n);
      PB_Strpeni->setValue(i);
      // Repaints the bar between steps; user input stays queued until the computation is over.
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Reached only when SpocitejKapitaci did not throw, so a partial result is never handed out.
    vysledekZpracovaniKapitace = true;
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
  }
  Zavri();
}
