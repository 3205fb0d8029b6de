// The splash window: a borderless panel with "Start aplikace..." in the middle of the screen.
#include "app/shell/HX_F_Start.h"

#include <QtGui/QScreen>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

THX_F_Start::THX_F_Start(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::SplashScreen) {
  setObjectName(QStringLiteral("HX_F_Start"));
  setFixedSize(303, 50);
  auto *panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  auto *label = new QLabel(QStringLiteral("Start aplikace..."), panel);
  label->setObjectName(QStringLiteral("Label1"));
  label->setAlignment(Qt::AlignCenter);
  auto *inner = new QVBoxLayout(panel);
  inner->addWidget(label);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel);
}

void THX_F_Start::StartAplikace() {
  if (const QScreen *s = screen())
    move(s->availableGeometry().center() - rect().center());
  show();
  // Painted now: the message loop runs only once the long-lived windows exist.
  repaint();
}
