// Small pieces the shell's own dialogs share when they build their controls.
#include "app/shell/dialogy.h"

#include "ui/infra/VkForm.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::shell {

void NastavPevnyDialog(TVkForm *form, const QString &nazev, const QString &titulek) {
  form->setObjectName(nazev);
  form->setFormCaption(titulek);
  form->setBorderStyle(TVkForm::bsDialog);
  form->setMinMaxIkony(false);
  form->setPosition(TVkForm::poScreenCenter);
}

void PridejTlacitkaOkZavrit(TVkForm *form, QWidget *obsah, QPushButton *&ok, QPushButton *&zavrit) {
  ok = new QPushButton(QStringLiteral("OK"), form);
  ok->setObjectName(QStringLiteral("B_OK"));
  ok->setDefault(true);
  zavrit = new QPushButton(QStringLiteral("Zavřít"), form);
  zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  form->TlacitkoZrusit = zavrit;
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(ok);
  tlacitka->addWidget(zavrit);
  auto *hlavni = new QVBoxLayout(form);
  hlavni->addWidget(obsah);
  hlavni->addLayout(tlacitka);
}

QLabel *VytvorPopisek(QWidget *rodic, const char *nazev) {
  auto *l = new QLabel(rodic);
  l->setObjectName(QLatin1String(nazev));
  return l;
}

} // namespace hx::shell
