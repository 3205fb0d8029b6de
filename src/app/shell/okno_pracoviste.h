// What the workplace steps ask of the main window.
#pragma once

#include "app/shell/okno_kroku.h"

class QMdiArea;

class IOknoPracoviste : public virtual IOknoKroku {
public:
  /// The module windows, told of a new workplace.
  virtual QMdiArea *mdiArea() const = 0;
  virtual void NactiCiselnikyPracoviste() = 0;
  virtual void NastavPanelUzivatele() = 0;
  virtual void NastavMenuPrihlasen() = 0;
};
