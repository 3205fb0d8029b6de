// Small pieces the fixed dialogs share when they build their controls.
#include "ui/infra/dialogy.h"

#include "ui/infra/VkForm.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::ui {

void NastavPevnyDialog(TVkForm *form, const QString &nazev, const QString &titulek) {
  form->setObjectName(nazev);
  form->setFormCaption(titulek);
  form->setBorderStyle(TVkForm::bsDialog);
  form->setMinMaxIkony(false);
  form->setPosition(TVkForm::poScreenCenter);
}

void PridejTlacitkaOkZavrit(TVkForm *form, QWidget *obsah, QPushButton *&ok, QPushButton *&zavrit,
                            const char *nazevOk, const char *nazevZavrit) {
  ok = new QPushButton(QStringLiteral("OK"), form);
  ok->setObjectName(QLatin1String(nazevOk));
  ok->setDefault(true);
  zavrit = new QPushButton(QStringLiteral("Zavřít"), form);
  zavrit->setObjectName(QLatin1String(nazevZavrit));
  zavrit->setAutoDefault(false);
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

} // namespace hx::ui
