// "Přehled neschopenek - výběr": the list filter of the desk's sick-leave page.
#include "comm/services/HX_U_DESK0C1.h"

#include "ui/infra/HX_U_FCE_Formulare.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Shows a short modal dialog with one sentence of text and reports whether the user confirmed it.
// Each button sets a modal result, which ends ShowModal and becomes the return value of
// FiltrVysledky. The window position is loaded at construction and stored at destruction, so it
// carries over between the short-lived instances the page creates.
THX_F_DESK0C1::THX_F_DESK0C1(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK0C1"));
  setFormCaption(QStringLiteral("Přehled neschopenek - výběr"));
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  auto *text = new QLabel(QStringLiteral("Přehled neschopenek obsahuje všechna potvrzení pracovní neschopnosti pacienta."),
                          this);
  text->setObjectName(QStringLiteral("L_Vyber"));
  l->addWidget(text);
  auto *t = new QHBoxLayout;
  auto *ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("B_OK"));
  ok->setDefault(true);
  auto *zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  TlacitkoZrusit = zavrit;
  t->addStretch();
  t->addWidget(ok);
  t->addWidget(zavrit);
  l->addLayout(t);
  connect(ok, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
  connect(zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  NactiPoziciOkna(this, false);
}

THX_F_DESK0C1::~THX_F_DESK0C1() { UlozPoziciOkna(this, false); }

// The filter passed in is left untouched, so after "OK" the caller reloads with the same
// conditions; closing in another way gives false.
bool THX_F_DESK0C1::FiltrVysledky(THX_F_DESK0C_Filtr &) { return ShowModal() == mrOk; }
