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
  NastavPevnyDialog(form, titulek);
}

void NastavPevnyDialog(TVkForm *form, const QString &titulek) {
  form->setFormCaption(titulek);
  form->setBorderStyle(TVkForm::bsDialog);
  form->setMinMaxIkony(false);
  form->setPosition(TVkForm::poScreenCenter);
}

namespace {

// "OK" (the default) and "Zavřít" (the window's cancel, Esc) at the right of a row.
QHBoxLayout *radaOkZavrit(TVkForm *form, QPushButton *&ok, QPushButton *&zavrit, const char *nazevOk,
                          const char *nazevZavrit) {
  ok = new QPushButton(QStringLiteral("OK"), form);
  ok->setObjectName(QLatin1String(nazevOk));
  ok->setDefault(true);
  zavrit = new QPushButton(QStringLiteral("Zavřít"), form);
  zavrit->setObjectName(QLatin1String(nazevZavrit));
  form->TlacitkoZrusit = zavrit;
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(ok);
  tlacitka->addWidget(zavrit);
  return tlacitka;
}

} // namespace

void PridejTlacitkaOkZavrit(TVkForm *form, QWidget *obsah, QPushButton *&ok, QPushButton *&zavrit,
                            const char *nazevOk, const char *nazevZavrit) {
  QHBoxLayout *tlacitka = radaOkZavrit(form, ok, zavrit, nazevOk, nazevZavrit);
  zavrit->setAutoDefault(false);
  auto *hlavni = new QVBoxLayout(form);
  hlavni->addWidget(obsah);
  hlavni->addLayout(tlacitka);
}

void PridejTlacitkaOkZavrit(TVkForm *form, QVBoxLayout *layout) {
  QPushButton *ok = nullptr, *zavrit = nullptr;
  layout->addLayout(radaOkZavrit(form, ok, zavrit, "B_OK", "B_Zavrit"));
  QObject::connect(ok, &QPushButton::clicked, form, [form] { form->setModalResult(TVkForm::mrOk); });
  QObject::connect(zavrit, &QPushButton::clicked, form, [form] { form->setModalResult(TVkForm::mrCancel); });
}

QLabel *VytvorPopisek(QWidget *rodic, const char *nazev) {
  auto *l = new QLabel(rodic);
  l->setObjectName(QLatin1String(nazev));
  return l;
}

} // namespace hx::ui
