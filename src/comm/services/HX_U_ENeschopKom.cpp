// The small window that says a call to the administration runs.
#include "comm/services/HX_U_ENeschopKom.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace hx::eneschop {

QPointer<THX_F_ENeschopKom> HX_F_ENeschopKom;

namespace {
bool komunikaceProbiha = false;
}

bool KomunikaceProbiha() { return komunikaceProbiha; }

void ZacniKomunikaci() {
  komunikaceProbiha = true;
  // A window still showing the previous message (it lingers until its timer sees the end) serves the next one:
  // messages sent one after another get one window, not one stacked over the other.
  if (!HX_F_ENeschopKom || !HX_F_ENeschopKom->isVisible())
    HX_F_ENeschopKom = new THX_F_ENeschopKom;
  HX_F_ENeschopKom->ZacatekKomunikace();
}

void UkonciKomunikaci() { komunikaceProbiha = false; }

THX_F_ENeschopKom::THX_F_ENeschopKom(QWidget *parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("THX_F_ENeschopKom"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Nothing else of the program takes input while the administration is asked.
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(390, 90);
  auto *panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(5);
  auto *text = new QLabel(QStringLiteral("Komunikace s ČSSZ..."), panel);
  text->setObjectName(QStringLiteral("Label1"));
  text->setAlignment(Qt::AlignCenter);
  auto *vp = new QVBoxLayout(panel);
  vp->addWidget(text);
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(panel);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, &THX_F_ENeschopKom::Timer1Timer);
  if (const QScreen *s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
}

void THX_F_ENeschopKom::ZacatekKomunikace() {
  show();
  QApplication::processEvents();
}

void THX_F_ENeschopKom::KonecKomunikace() { close(); }

void THX_F_ENeschopKom::showEvent(QShowEvent *e) {
  QWidget::showEvent(e);
  Timer1->start();
  activateWindow();
}

void THX_F_ENeschopKom::Timer1Timer() {
  if (komunikaceProbiha)
    return;
  Timer1->stop();
  close();
}

} // namespace hx::eneschop
