// The main window's image list over symbolic icons of the Adwaita theme (the GNOME Project, licensed
// CC-BY-SA-3.0 or LGPL-3), which the build takes from Debian's adwaita-icon-theme into the program.
#include "app/shell/obrazky.h"

#include "ui/infra/ikona.h"

#include <QtCore/QString>

namespace hx::shell {

namespace {

struct Obrazek {
  int cislo;
  const char *ikona; ///< the icon's path in the theme, without its size folder and suffix
};

// The numbers the actions and the toolbar buttons carry.
constexpr Obrazek kObrazky[] = {
    {1, "actions/document-new-symbolic"},       // new record
    {2, "actions/document-edit-symbolic"},      // edit record
    {3, "actions/edit-delete-symbolic"},        // delete record
    {4, "actions/application-exit-symbolic"},   // end the program
    {5, "actions/view-list-symbolic"},          // overview (grid) settings
    {10, "actions/edit-find-symbolic"},         // filter settings
    {12, "actions/document-page-setup-symbolic"}, // page settings
    {14, "devices/printer-symbolic"},           // printer set-up
    {22, "actions/view-refresh-symbolic"},      // refresh the overview
    {36, "status/network-transmit-receive-symbolic"}, // e-prescription service diagnostics
    {37, "legacy/preferences-desktop-remote-desktop-symbolic"}, // remote support
};

} // namespace

QIcon ObrazekAkce(int cislo) {
  for (const Obrazek &o : kObrazky) {
    if (o.cislo != cislo)
      continue;
    // Read when first drawn, not when the actions are made.
    QList<std::pair<int, QString>> soubory;
    for (const int velikost : {16, 32})
      soubory.append(
          {velikost, QStringLiteral(":/ikony/%1x%1/%2.symbolic.argb").arg(velikost).arg(QLatin1String(o.ikona))});
    return hx::ui::OdlozenaIkona(soubory);
  }
  return {};
}

} // namespace hx::shell
