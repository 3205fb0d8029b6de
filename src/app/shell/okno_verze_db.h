// What the database version check asks of the main window.
#pragma once

#include "app/shell/okno_kroku.h"

class QMdiArea;

class IOknoVerzeDB : public virtual IOknoKroku {
public:
  /// The information labels show the version read.
  virtual void zobrazVerziDB(const QString &verze) = 0;
  /// The module windows, which an upgrade asks the user to close.
  virtual QMdiArea *mdiArea() const = 0;
  virtual bool OdhlaseniUzivatele(bool archivace, bool neodeslane) = 0;
  virtual bool NactiAktNastaveni() = 0;
  virtual bool AutomatickePrihlaseniUzivatele(const QString &userName, const QString &password,
                                              const QString &pracoviste, bool kontrolaVerze, bool bezNastaveni) = 0;
  /// The restore from an archive, offered after an upgrade that did not finish.
  virtual void ObnovaArchivu() = 0;
};
