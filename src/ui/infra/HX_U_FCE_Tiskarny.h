// The printers of the computer: lists in combo boxes, the default printer, the chosen printer and duplex.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>

#include <functional>

class QComboBox;

namespace hx::ui {

/// What the print system tells of one printer for the printer set-up dialog.
struct VlastnostiTiskarny {
  QString stav;
  QString typ;      ///< make and model
  QString umisteni;
  QString komentar;
  QList<QPageSize> papiry; ///< the paper sizes the driver offers, empty when it tells none
  QPageSize vychoziPapir;
};

/// Where the printer facts come from: the print system, or a test's list.
struct ZdrojTiskaren {
  std::function<QStringList()> nazvy;               ///< installed printers, in the print system's order
  std::function<QString()> vychozi;                 ///< the default printer; empty with none
  std::function<bool(const QString &nazev)> duplex; ///< the driver offers two-sided printing
  std::function<VlastnostiTiskarny(const QString &nazev)> vlastnosti; ///< may be empty: nothing known
};

/// The process's source; the print system's unless a test replaced it.
ZdrojTiskaren &zdrojTiskaren();

/// The program's current printer with the settings the printer set-up dialog chose; the print
/// framework prints with them. An invalid paper size leaves the printer's own default.
struct NastaveniTisku {
  QString tiskarna; ///< empty until a printer is made current
  QPageSize papir;
  QPageLayout::Orientation orientace = QPageLayout::Portrait;
  bool oboustranne = false;
};
NastaveniTisku &nastaveniTisku();
/// The printer NastavTiskarnu or the set-up dialog made current; empty before.
QString aktualniTiskarna();

} // namespace hx::ui

/// Clears the combo box and fills it with the installed printers.
void NaplnTiskarny(QComboBox *comboBox);
/// Chooses the printer's item, or no item when it is not installed.
void VyberTiskarnu(QComboBox *comboBox, const QString &nazevTiskarny);
/// Index in the printer list, -1 when not installed (exact comparison).
int NajdiTiskarnu(const QString &nazevTiskarny);
/// The default printer; empty when none is installed.
QString ZjistiVychoziTiskarnu();
/// Makes the default printer (`vychozi`) or the named one current; false when it is not installed.
/// A printer whose name contains "Duplex" and whose driver offers duplex sets `duplex`; nothing here
/// clears it.
bool NastavTiskarnu(bool vychozi, const QString &nazevTiskarny, bool &duplex);
