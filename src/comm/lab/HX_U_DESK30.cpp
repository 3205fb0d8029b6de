// The window that sends the outgoing queue's rows.
#include "comm/lab/HX_U_DESK30.h"

#include "comm/lab/odesilani.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Sends outgoing rows while a modal window is open. OdesliZpravu and OdesliNeodeslane set the mode
// flags and call ShowModal; showEvent starts a timer, and Timer1Timer does the sending, leaves the
// outcome in vysledekOdeslani and ends the window. The work blocks the event loop, so its
// callbacks process events themselves, which is what lets a click on "Konec" set the stop flag.
HX_FORMULAR(THX_F_DESK30, HX_F_DESK30)

THX_F_DESK30::THX_F_DESK30(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_DESK30"), QStringLiteral("Odeslání záznamů"));
  auto *l = new QVBoxLayout(this);
  L_Odeslani = hx::ui::VytvorPopisek(this, "L_Odeslani");
  L_Odeslani->setMinimumWidth(360);
  l->addWidget(L_Odeslani);
  Act_Konec = new QAction(QStringLiteral("Konec"), this);
  Act_Konec->setObjectName(QStringLiteral("Act_Konec"));
  Act_Konec->setToolTip(QStringLiteral("Ukončení odesílání záznamů"));
  B_Konec = new QPushButton(Act_Konec->text(), this);
  B_Konec->setObjectName(QStringLiteral("B_Konec"));
  B_Konec->setToolTip(Act_Konec->toolTip());
  // The plain button does not follow the action by itself: its enabled state is copied here and
  // its click is passed on below. Code that switches Act_Konec therefore switches the button too.
  connect(Act_Konec, &QAction::changed, B_Konec, [this] { B_Konec->setEnabled(Act_Konec->isEnabled()); });
  connect(B_Konec, &QPushButton::clicked, Act_Konec, &QAction::trigger);
  // "Konec" only asks to stop: the row being sent is finished first.
  connect(Act_Konec, &QAction::triggered, this, [this] { ukoncitHromadneZpracovani = true; });
  auto *dole = new QHBoxLayout;
  dole->addStretch();
  dole->addWidget(B_Konec);
  l->addLayout(dole);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  // The event loop gets 200 ms to show and paint the window before the blocking work starts.
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, &THX_F_DESK30::Timer1Timer);
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(m_spojeni);
  resize(420, sizeHint().height());
}

THX_F_DESK30::~THX_F_DESK30() {
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(m_spojeni);
}

bool THX_F_DESK30::OdesliZpravu(const TRec_ElKomOut &rec) {
  hromadneZpracovani = false;
  // A single row has no point at which it could be stopped, so "Konec" is off.
  Act_Konec->setEnabled(false);
  Rec_ElKomOut = rec;
  vysledekOdeslani = false;
  ShowModal();
  return vysledekOdeslani;
}

bool THX_F_DESK30::OdesliNeodeslane() {
  hromadneZpracovani = true;
  // A stop left over from an earlier batch would otherwise end this one at its first question.
  ukoncitHromadneZpracovani = false;
  Act_Konec->setEnabled(true);
  vysledekOdeslani = false;
  ShowModal();
  return vysledekOdeslani;
}

void THX_F_DESK30::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  // Events are processed during sending, so a second show event can arrive then; it must not start
  // another run.
  if (!m_probiha)
    Timer1->start();
}

bool THX_F_DESK30::FormCloseQuery() {
  // The window closes itself when the work is done; in between, closing it means "Konec".
  if (m_probiha) {
    ukoncitHromadneZpracovani = true;
    return false;
  }
  return true;
}

void THX_F_DESK30::Timer1Timer() {
  Timer1->stop();
  // Has to be set before the first processing of events, because showEvent and FormCloseQuery rely
  // on it.
  m_probiha = true;
  const hx::lab::TKontextOdeslani k = hx::lab::KontextOdeslaniRelace(m_spojeni.db(), this);
  try {
    if (hromadneZpracovani) {
      vysledekOdeslani = hx::lab::OdesliHromadne(
          k,
          [this](int n, int pocet) {
            L_Odeslani->setText(QStringLiteral("Probíhá odesílání záznamu %1 z %2...").arg(n).arg(pocet));
            hx::session::zpracujUdalosti();
          },
          [this] {
            // Waiting events go first, so a click made during the last row is already seen in the
            // answer.
            hx::session::zpracujUdalosti();
            return ukoncitHromadneZpracovani;
          });
    } else {
      L_Odeslani->setText(QStringLiteral("Probíhá odeslání záznamu..."));
      hx::session::zpracujUdalosti();
      vysledekOdeslani = hx::lab::OdesliZaznam(k, Rec_ElKomOut);
    }
  } catch (const EHX_Databaze &e) {
    vysledekOdeslani = false;
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Odeslání záznamů"), e.zprava()});
  }
  // Cleared before the window is ended, since FormCloseQuery refuses closing while it is set.
  m_probiha = false;
  setModalResult(mrOk);
}

bool OdesliZaznamIhned(const TRec_ElKomOut &rec) {
  Vytvor_HX_F_DESK30();
  // When the window could not be created the answer is false. The result is taken into a local
  // before the window is released.
  const bool odeslano = HX_F_DESK30 && HX_F_DESK30->OdesliZpravu(rec);
  Uvolni_HX_F_DESK30();
  return odeslano;
}
