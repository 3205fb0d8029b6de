// The selection dialogs of the vaccinations and periodic checks lists.
#include "desk/flow/dialog_hranice.h"

#include "ui/infra/dialogy.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDateEdit.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Builds one dialog for choosing a horizon and a span of missed days, with captions and control
// names supplied by the caller. Zadej carries the whole exchange: it loads the values into the
// controls, runs the dialog modally and writes them back after OK. The two toggle connections keep
// the date and the number of days editable just while their choices are on. The window position is
// read at the end of construction and stored by the destructor.
TDialogHranice::TDialogHranice(QWidget *parent, const TTextyHranice &t, const char *rb1, const char *rb9,
                               const char *datum, const char *zmeskane, const char *doba)
    : TVkForm(parent) {
  setObjectName(t.nazev);
  hx::ui::NastavPevnyDialog(this, t.titulek);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  auto *g = new QGroupBox(t.skupina, this);
  auto *gl = new QVBoxLayout(g);
  RB_Typ1 = new QRadioButton(t.rokDopredu, g);
  RB_Typ1->setObjectName(QString::fromLatin1(rb1));
  RB_Typ9 = new QRadioButton(t.kDni, g);
  RB_Typ9->setObjectName(QString::fromLatin1(rb9));
  E_Hranice = new TVkDateEdit(g);
  E_Hranice->setObjectName(QString::fromLatin1(datum));
  auto *den = new QHBoxLayout;
  den->addSpacing(20);
  den->addWidget(new QLabel(t.keDni, g));
  den->addWidget(E_Hranice);
  den->addStretch();
  gl->addWidget(RB_Typ1);
  gl->addWidget(RB_Typ9);
  gl->addLayout(den);
  l->addWidget(g);
  CB_Zmeskane = new QCheckBox(t.zmeskane, this);
  CB_Zmeskane->setObjectName(QString::fromLatin1(zmeskane));
  E_Doba = new QSpinBox(this);
  E_Doba->setObjectName(QString::fromLatin1(doba));
  // The spin box holds its value within this range: a doba of 12000 is shown, and after OK
  // returned, as 9999.
  E_Doba->setRange(0, 9999);
  l->addWidget(CB_Zmeskane);
  auto *d = new QHBoxLayout;
  d->addWidget(new QLabel(t.pocetDni, this));
  d->addWidget(E_Doba);
  d->addStretch();
  l->addLayout(d);
  hx::ui::PridejTlacitkaOkZavrit(this, l);
  // A fixed dialog as small as its controls.
  l->setSizeConstraint(QLayout::SetFixedSize);
  connect(RB_Typ9, &QRadioButton::toggled, E_Hranice, &QWidget::setEnabled);
  connect(CB_Zmeskane, &QCheckBox::toggled, E_Doba, &QWidget::setEnabled);
  NactiPoziciOkna(this, true);
}

TDialogHranice::~TDialogHranice() { UlozPoziciOkna(this, true); }

bool TDialogHranice::Zadej(qint32 &typ, TDateTime &hranice, bool &zobrazitZmeskane, qint32 &doba) {
  // A typ of 1 or 9 checks its button; with another value neither is asked to be checked.
  RB_Typ1->setChecked(typ == 1);
  RB_Typ9->setChecked(typ == 9);
  // Set by hand because toggled is sent on a change alone; a button already in the wanted state
  // would leave the date field as it was.
  E_Hranice->setEnabled(typ == 9);
  E_Hranice->setDatum(hranice.isNull() ? TDateTime::today() : hranice);
  CB_Zmeskane->setChecked(zobrazitZmeskane);
  E_Doba->setValue(doba);
  E_Doba->setEnabled(zobrazitZmeskane);
  // Leaving without OK returns before the first write, so the caller's four values stay untouched.
  if (ShowModal() != mrOk)
    return false;
  if (RB_Typ1->isChecked())
    typ = 1;
  else if (RB_Typ9->isChecked())
    typ = 9;
  // Written back for type 1 as well; a null hranice was shown as today and returns as the date in
  // the field.
  hranice = E_Hranice->Datum();
  zobrazitZmeskane = CB_Zmeskane->isChecked();
  doba = E_Doba->value();
  return true;
}
