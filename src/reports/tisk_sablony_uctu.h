// The print step of the template reports on accounts and fees: the first template of the printout key,
// without the user's offsets, its variables and the program functions the template calls during the run.
#pragma once

#include "print/vyrazy.h"
#include "reports/ramec_sestav.h"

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
/// Leaves the rows of a report datasets module's query closed, without the window's handlers or connection.
void OdpojRadky(TDatasetSestavy *d);
} // namespace hx::sestavy

/// The generation window of a template whose totals per currency the template itself builds, calling the
/// window's three functions as it walks the rows.
class TOknoSablonySouctu : public TOknoGenerovani {
  Q_OBJECT
public:
  using TOknoGenerovani::TOknoGenerovani;

  /// The template's function "ZapocitejPolozkuDoSouctu": the current row into its totals.
  virtual void ZapocitejPolozkuDoSouctu() = 0;
  virtual void VynulujSoucetSkupiny() = 0;
  virtual void VynulujSoucetCelkem() = 0;

protected:
  /// Opens the query in `d`, previews the first template of `klic` with the variables, the group counts and
  /// the three functions, and closes the rows again.
  void tiskniSablonu(TDatasetSestavy *d, const hx::sestavy::TPodminka &dotaz, const QString &klic,
                     QMap<QString, QVariant> promenne);
};
