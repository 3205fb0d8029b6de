// The dialog of a capitation group's validity.
#include "codebooks/prices/dialog_skupiny_kapitace.h"

#include "codebooks/prices/seznam_kapitace.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/session/okna_spravy.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace hx::ceny {

// Edits the first and last day of one group, or creates a group from them. OpravaSkupiny and
// NovaSkupina prepare the fields and block in spust; Ulozit then has Seznam->MD check the days
// before it changes the table. Seznam must be set before either is called, otherwise they return
// false without showing the dialog.
TDialogSkupinyKapitace::TDialogSkupinyKapitace(const QString &nazev, const QString &titulek, const QString &hintZavrit,
                                               QWidget *parent)
    : TDialogKapitace(nazev, titulek, parent) {
  auto *f = new QFormLayout;
  E_PlatnostOd = new TVkDateEdit(this);
  E_PlatnostOd->setObjectName(QStringLiteral("E_PlatnostOd"));
  E_PlatnostDo = new TVkDateEdit(this);
  E_PlatnostDo->setObjectName(QStringLiteral("E_PlatnostDo"));
  // The width is measured in the field's own font from a sample one digit longer than a usual
  // date, plus 40 pixels.
  for (TVkDateEdit *e : {E_PlatnostOd, E_PlatnostDo})
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("31.12.99999")) + 40);
  auto *radek = new QHBoxLayout;
  radek->addWidget(E_PlatnostOd);
  radek->addWidget(new QLabel(QStringLiteral("do:"), this));
  radek->addWidget(E_PlatnostDo);
  f->addRow(QStringLiteral("Platnost od:"), radek);
  pridejTlacitka(f, hintZavrit);
}

TDialogSkupinyKapitace::~TDialogSkupinyKapitace() = default;

bool TDialogSkupinyKapitace::OpravaSkupiny(const QUuid &id) {
  const TRadekKapitace *r = Seznam ? Seznam->MD.Skupina(id) : nullptr;
  if (!r)
    return false;
  TypOperace = OperaceOprava;
  skupinaId = id;
  registrator = r->registrator;
  E_PlatnostOd->setDatum(r->datz);
  E_PlatnostDo->setDatum(r->datu);
  return spust(QStringLiteral(" - oprava"), E_PlatnostOd);
}

bool TDialogSkupinyKapitace::NovaSkupina(const QString &reg, QUuid &id) {
  if (!Seznam)
    return false;
  TypOperace = OperaceNovy;
  registrator = reg;
  // Null until Ulozit receives the id of the created group, which is then passed on to the caller.
  skupinaId = QUuid();
  E_PlatnostOd->Vyprazdni();
  E_PlatnostDo->Vyprazdni();
  const bool ok = spust(QStringLiteral(" - nová"), E_PlatnostOd);
  if (ok)
    id = skupinaId;
  return ok;
}

void TDialogSkupinyKapitace::Ulozit() {
  // An empty field becomes a null day, which KontrolaSkupiny reports as missing; datePart drops
  // the time so that whole days are compared.
  const TDateTime od = E_PlatnostOd->JePrazdne() ? TDateTime() : E_PlatnostOd->Datum().datePart();
  const TDateTime do_ = E_PlatnostDo->JePrazdne() ? TDateTime() : E_PlatnostDo->Datum().datePart();
  // The edited group must not collide with itself: shortening 1 January to 31 December to end on
  // 30 June would otherwise be refused over its own old days.
  const QUuid krome = TypOperace == OperaceOprava ? skupinaId : QUuid();
  if (!hx::session::ZobrazChybuZadani(this, Seznam->MD.KontrolaSkupiny(registrator, od, do_, krome)))
    return;
  if (TypOperace == OperaceOprava)
    Seznam->MD.OpravaSkupiny(skupinaId, od, do_);
  else
    skupinaId = Seznam->MD.NovaSkupina(registrator, od, do_);
  hotovo();
}

} // namespace hx::ceny
