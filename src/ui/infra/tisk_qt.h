// The toolkit's print support as a library of its own, which the program loads with its first print job
// or printer list: print support stays out of the program's start.
#pragma once

#include "ui/infra/HX_U_FCE_Tiskarny.h"

#include <QtCore/QString>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace hx::ui {

/// One print job on a printer of the computer: its settings, the print dialog and the device that the
/// pages are painted on.
class TiskovaUloha {
public:
  virtual ~TiskovaUloha() = default;
  virtual void nastavTiskarnu(const QString &nazev) = 0;
  virtual QString tiskarna() const = 0;
  virtual void nastavNazevDokumentu(const QString &nazev) = 0;
  /// The page's painted area is the whole sheet, not the printable area within its margins.
  virtual void nastavCelouStranu(bool cela) = 0;
  virtual void nastavKopie(int kopie) = 0;
  virtual int kopie() const = 0;
  virtual void nastavOboustranne(bool oboustranne) = 0;
  virtual void nastavPapir(const QPageSize &papir, QPageLayout::Orientation orientace) = 0;
  /// The print dialog over `rodic`; true when the user chose to print.
  virtual bool dialog(QWidget *rodic) = 0;
  /// Where the pages are painted, for as long as the job lives.
  virtual QPagedPaintDevice *zarizeni() = 0;
  /// Dots per inch of the painted pages.
  virtual int rozliseni() const = 0;
};

/// What the library offers; it knows nothing else of the program.
class TiskQt {
public:
  virtual ~TiskQt() = default;
  /// The printers of the print system.
  virtual ZdrojTiskaren tiskovySystem() = 0;
  /// A new job; a job in high resolution paints at the printer's own resolution.
  virtual std::unique_ptr<TiskovaUloha> uloha(bool vysokeRozliseni) = 0;
};

/// The library, loaded with the first call and kept; null when it cannot be loaded, with the loader's
/// reason in `chyba`.
TiskQt *tiskQt(QString *chyba = nullptr);
/// A new print job; std::runtime_error with a Czech message when the library cannot be loaded.
std::unique_ptr<TiskovaUloha> novaTiskovaUloha(bool vysokeRozliseni = false);

} // namespace hx::ui

/// The library's one entry: its print support, which lives as long as the process.
extern "C" hx::ui::TiskQt *hx_tisk_qt();
