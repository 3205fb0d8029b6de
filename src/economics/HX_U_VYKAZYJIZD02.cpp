// The day change of a copied travel log.
#include "economics/HX_U_VYKAZYJIZD02.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/dialogy.h"

#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Asks for one day in a modal dialog and hands it back through the caller's variable; no journey
// is changed here. DatumProKopiiVykazuJizd stores the starting day in DatumFormular, the timer
// started by showEvent copies it into the editor, and the accepting button writes the answer back
// for reading once ShowModal returns.
HX_FORMULAR(THX_F_VYKAZYJIZD02, HX_F_VYKAZYJIZD02)

THX_F_VYKAZYJIZD02::THX_F_VYKAZYJIZD02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_VYKAZYJIZD02"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Hromadná změna dne jízdy na celém výkazu jízd"));
  auto *l = new QVBoxLayout(this);
  auto *r = new QHBoxLayout;
  r->addWidget(new QLabel(QStringLiteral("Datum jízd:"), this));
  E_Datum = new TVkDateEdit(this);
  E_Datum->setObjectName(QStringLiteral("E_Datum"));
  r->addWidget(E_Datum);
  r->addStretch();
  l->addLayout(r);
  auto *b = new QHBoxLayout;
  b->addStretch();
  B_ZmenitDatum = new QPushButton(QStringLiteral("Změnit datum všech jízd"), this);
  B_ZmenitDatum->setObjectName(QStringLiteral("B_ZmenitDatum"));
  B_ZmenitDatum->setToolTip(QStringLiteral("Změnit datum všech jízd"));
  B_ZmenitDatum->setDefault(true);
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  B_Zavrit->setToolTip(QStringLiteral("Zpět bez uložení"));
  B_Zavrit->setAutoDefault(false);
  b->addWidget(B_ZmenitDatum);
  b->addWidget(B_Zavrit);
  l->addLayout(b);
  TlacitkoZrusit = B_Zavrit;
  TimerOnShow = new QTimer(this);
  TimerOnShow->setSingleShot(true);
  TimerOnShow->setInterval(1);
  // Runs from the event loop after showing, so DatumFormular must be set beforehand; each show
  // overwrites what the editor held.
  connect(TimerOnShow, &QTimer::timeout, this, [this] {
    E_Datum->setDatum(DatumFormular);
    E_Datum->setFocus();
    VysledekFormular = false;
  });
  connect(B_ZmenitDatum, &QPushButton::clicked, this, [this] {
    // An empty date still closes the form with mrOk, but VysledekFormular stays false, so the
    // caller sees the same as after B_Zavrit.
    if (!E_Datum->Datum().isNull()) {
      DatumFormular = E_Datum->Datum();
      VysledekFormular = true;
    }
    setModalResult(mrOk);
  });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  NactiPoziciOkna(this, true);
}

THX_F_VYKAZYJIZD02::~THX_F_VYKAZYJIZD02() { UlozPoziciOkna(this, true); }

void THX_F_VYKAZYJIZD02::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  TimerOnShow->start();
}

// The flag is ignored. VysledekFormular decides, not the modal result, so closing without an
// accepted day leaves `datum` untouched.
bool THX_F_VYKAZYJIZD02::DatumProKopiiVykazuJizd(bool, TDateTime &datum) {
  DatumFormular = datum;
  // Cleared before showing, so a day accepted in an earlier call cannot count again.
  VysledekFormular = false;
  ShowModal();
  if (!VysledekFormular)
    return false;
  datum = DatumFormular;
  return true;
}
