// The designer's property table without its window: the editable properties of the template, a page, a band or an
// object, each read as text and set from typed text, and the text forms of numbers and yes/no.
#pragma once

#include "print/sablona.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace hx::tisk {

/// One editable property: its name, its value as text, and how a typed text sets it.
struct TVlastnostNavrhu {
  QString nazev;
  std::function<QString(const TSablona &)> cti;
  std::function<void(TSablona &, const QString &)> pis;
};

/// The properties of what is selected: the template and its page `s` (band `pa` < 0), the band (object `ob` < 0)
/// or the object.
QList<TVlastnostNavrhu> VlastnostiNavrhu(const TSablona &navrh, int s, int pa, int ob);

/// A number as the table shows it, and a typed one (either decimal mark; the former value where it is no number).
QString CisloVlastnosti(double d);
double NaCisloVlastnosti(const QString &s, double puvodni);
/// Yes/no as the table shows it ("ano", "ne") and as typed ("1", "ano", "true" in any case are yes).
QString ZAnoNe(bool b);
bool NaAnoNe(const QString &s);

} // namespace hx::tisk
