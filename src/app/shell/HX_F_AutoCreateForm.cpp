// The reopen window.
#include "app/shell/HX_F_AutoCreateForm.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_AutoCreateForm, HX_F_AutoCreateForm)

THX_F_AutoCreateForm::THX_F_AutoCreateForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("HX_F_AutoCreateForm"));
  setWindowTitle(QStringLiteral("Uživatelské formuláře"));
  Label1 = new QLabel(QStringLiteral("Strpení, probíhá vytváření uživatelských formulářů..."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  PB_AutoCreate = new QProgressBar(this);
  PB_AutoCreate->setObjectName(QStringLiteral("PB_AutoCreate"));
  PB_AutoCreate->setRange(0, 0);
  auto *l = new QVBoxLayout(this);
  l->addWidget(Label1);
  l->addWidget(PB_AutoCreate);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &THX_F_AutoCreateForm::Timer1Timer);
}

void THX_F_AutoCreateForm::VytvorFormulare() {
  if (!FormulareKZnovuotevreni().isEmpty())
    exec();
}

QStringList THX_F_AutoCreateForm::FormulareKZnovuotevreni() {
  QStringList nazvy;
  if (HX_F_DM) {
    const QDomElement seznam = HX_F_DM->SettingsNode.firstChildElement(QStringLiteral("AutoCreateForms"));
    for (QDomElement e = seznam.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
      nazvy << e.tagName();
  }
  return nazvy;
}

void THX_F_AutoCreateForm::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  Timer1->start();
}

void THX_F_AutoCreateForm::Timer1Timer() {
  Timer1->stop();
  const QStringList nazvy = FormulareKZnovuotevreni();
  PB_AutoCreate->setRange(0, int(nazvy.size()));
  PB_AutoCreate->setValue(0);
  for (const QString &nazev : nazvy) {
    VytvorFormularDleJmena(nazev);
    hx::session::zpracujUdalosti();
    PB_AutoCreate->setValue(PB_AutoCreate->value() + 1);
  }
  accept();
}
