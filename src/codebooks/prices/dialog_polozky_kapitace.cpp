// The dialog of one item of a capitation group.
#include "codebooks/prices/dialog_polozky_kapitace.h"

#include "codebooks/prices/seznam_kapitace.h"
#include "ui/session/okna_spravy.h"

#include <QtWidgets/QVBoxLayout>

namespace hx::ceny {

// Runs the editing or creation of one item, leaving the fields to the derived form. oprava and
// novy set the operation and the ids, fill the form through napln and block in spust. Meanwhile
// Ulozit reads the form with cti, checks it with KontrolaUdaju and writes to Seznam->MD. Seznam
// must be set first, otherwise both entries return false.
TDialogPolozkyKapitace::TDialogPolozkyKapitace(const QString &nazev, const QString &titulek, const QString &hintZavrit,
                                               QWidget *parent)
    : TDialogKapitace(nazev, titulek, parent), m_hintZavrit(hintZavrit) {}

TDialogPolozkyKapitace::~TDialogPolozkyKapitace() = default;

void TDialogPolozkyKapitace::rozvrzeni(QWidget *obsah) {
  auto *l = new QVBoxLayout;
  l->addWidget(obsah);
  pridejTlacitka(l, m_hintZavrit);
}

bool TDialogPolozkyKapitace::oprava(const QUuid &id) {
  const TRadekKapitace *r = Seznam ? Seznam->MD.Polozka(id) : nullptr;
  if (!r)
    return false;
  TypOperace = OperaceOprava;
  polozkaId = id;
  // All that is needed from r is copied before the modal run, because a save re-sorts the list r
  // points into.
  skupinaId = r->skupinaId;
  registrator = r->registrator;
  napln(r->od, r->do_, r->hodnota);
  return spust(QStringLiteral(" - oprava"), prvniPole());
}

bool TDialogPolozkyKapitace::novy(const QString &reg, const QUuid &skupina, QUuid &id) {
  if (!Seznam || !Seznam->MD.Skupina(skupina))
    return false;
  TypOperace = OperaceNovy;
  registrator = reg;
  skupinaId = skupina;
  // Null until Ulozit stores the new item; the caller's id is written only after a successful run.
  polozkaId = QUuid();
  napln(0, 0, 0);
  const bool ok = spust(QStringLiteral(" - nový"), prvniPole());
  if (ok)
    id = polozkaId;
  return ok;
}

void TDialogPolozkyKapitace::Ulozit() {
  qint32 od = 0;
  qint32 do_ = 0;
  double hodnota = 0;
  cti(od, do_, hodnota);
  // A failed check returns before hotovo, so the dialog stays open and the table unchanged.
  if (!hx::session::ZobrazChybuZadani(this, KontrolaUdaju(od, do_, hodnota)))
    return;
  if (TypOperace == OperaceOprava)
    Seznam->MD.OpravaPolozky(polozkaId, od, do_, hodnota);
  else
    polozkaId = Seznam->MD.NovaPolozka(skupinaId, od, do_, hodnota);
  hotovo();
}

} // namespace hx::ceny
