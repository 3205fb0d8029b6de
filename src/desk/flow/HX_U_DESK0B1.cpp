// The prosthetic labels list's filter dialog, which only says what the list shows.
#include "desk/flow/HX_U_DESK0B1.h"

#include "ui/infra/dialogy.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

THX_F_DESK0B1::THX_F_DESK0B1(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK0B1"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Přehled protetických štítků - výběr"));
  auto *l = new QVBoxLayout(this);
  auto *popis = new QLabel(QStringLiteral("Přehled ukazuje všechny protetické štítky pacienta."), this);
  l->addWidget(popis);
  hx::ui::PridejTlacitkaOkZavrit(this, l);
}

bool THX_F_DESK0B1::FiltrVysledky(THX_F_DESK0B_Filtr &) { return ShowModal() == mrOk; }
