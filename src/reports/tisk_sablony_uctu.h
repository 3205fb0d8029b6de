// The print step of the template reports on accounts and fees: the first template of the printout key,
// without the user's offsets, its variables and the program functions the template calls during the run.
#pragma once

#include "print/vyrazy.h"

#include <QtCore/QMap>
#include <QtCore/QVariant>

class QWidget;
class TDatasetSestavy;

namespace hx::sestavy {
/// Runs the preview; false with a message when the key has no template. The functions answer only during
/// the run.
bool TiskPrvniSablony(QWidget *okno, const QString &titulek, const QString &klic, const QMap<QString, QVariant> &promenne,
                      const QList<hx::tisk::FunkceProgramu> &funkce = {});

/// The groups (by `kodTri` and `nazTri`) of the dataset's rows and those of more than one row: the templates
/// print the report's totals only where more than one group has them.
struct TSkupinySablony {
  qint32 skupin = 0;
  qint32 skupinSVice = 0;
};
TSkupinySablony SpocitejSkupiny(TDatasetSestavy &d);
} // namespace hx::sestavy
