// The designer's dialog "Styly šablony": the template's named styles in a table to add, delete and change.
#pragma once

#include "print/sablona.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class QWidget;

namespace hx::tisk {

/// Shows the styles modally: `nastav` takes the table's styles at OK and before "Použít na vybrané objekty", which
/// then hands `pouzijNaVybrane` the name of the style the cursor is on (a row without a name is left out).
void DialogStyluNavrhu(QWidget *rodic, const QList<TStyl> &styly, const std::function<void(const QList<TStyl> &)> &nastav,
                       const std::function<void(const QString &)> &pouzijNaVybrane);

} // namespace hx::tisk
