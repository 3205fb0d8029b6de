// The kinds of contract code (procedures, transport, drugs, aids, dental products) as the contract
// codes and frequency limits filters select them: one flag and one stored parameter per kind.
#pragma once

#include "ui/filtry/filtry.h"

#include <QtCore/QStringList>

#include <span>

namespace hx::ui::filtr {

/// A kind: its code, which is also its parameter name, and the filter's flag.
template <typename F> struct DruhKodu {
  const char *kod;
  bool F::*pole;
};

/// Each flag from its parameter; an absent one is on.
template <typename F> void nactiDruhy(const Cteni &c, F &filtr, std::span<const DruhKodu<F>> druhy) {
  for (const DruhKodu<F> &d : druhy)
    c.ctiBool(QLatin1String(d.kod), filtr.*d.pole, true);
}

template <typename F> void ulozDruhy(const Zapis &z, const F &filtr, std::span<const DruhKodu<F>> druhy) {
  for (const DruhKodu<F> &d : druhy)
    z.ulozBool(QLatin1String(d.kod), filtr.*d.pole);
}

/// ((typkod = 'VYK') or ...) over the flags that are on; an empty text when none is.
template <typename F>
QString podminkaDruhu(const F &filtr, std::span<const DruhKodu<F>> druhy, const QString &prefix = {}) {
  QStringList prvky;
  for (const DruhKodu<F> &d : druhy)
    if (filtr.*d.pole)
      prvky.append(QStringLiteral("(%1typkod = '%2')").arg(prefix, QLatin1String(d.kod)));
  return spojNeprazdne(prvky, 1);
}

} // namespace hx::ui::filtr
