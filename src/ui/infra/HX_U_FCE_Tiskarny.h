// The printers of the computer: lists in combo boxes, the default printer, the chosen printer and duplex.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QComboBox;

namespace hx::ui {

/// Where the printer facts come from: the print system, or a test's list.
struct ZdrojTiskaren {
  std::function<QStringList()> nazvy;               ///< installed printers, in the print system's order
  std::function<QString()> vychozi;                 ///< the default printer; empty with none
  std::function<bool(const QString &nazev)> duplex; ///< the driver offers two-sided printing
};

/// The process's source; the print system's unless a test replaced it.
ZdrojTiskaren &zdrojTiskaren();
/// The printer NastavTiskarnu made current; empty before. The print framework prints on it.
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
