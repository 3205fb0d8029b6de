// The administration windows of the session (users, archive, restore, upgrade): the catalogue entries,
// and what their handlers share.
#pragma once

#include "core/session/HX_U_DMOPR.h"
#include "core/session/kontrola.h"

#include <QtCore/QString>
#include <QtWidgets/QMessageBox>

class QWidget;
namespace hx::ui {
class TOknoPrubehu;
}

namespace hx::session {

struct Prubeh;

/// Enters the users list and detail, the archive, restore and upgrade dialogs in the window catalogue and
/// installs the archive, restore and upgrade entries the shell calls; called once from the program's start.
void RegistrujOknaSpravy();

/// The signed-in user's right of the kind on the code; without it the rights error with the window's
/// caption. Without the permission service (nobody signed in) there is no right.
bool MaPravo(const QString &kod, TTypOpravneni typ, const QString &titulek);

/// A message box of a window; tests answer it through the forms infrastructure's hook.
QMessageBox::StandardButton Zprava(QWidget *okno, QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                   QMessageBox::StandardButtons tlacitka = QMessageBox::Ok,
                                   QMessageBox::StandardButton vychozi = QMessageBox::NoButton);

/// True for a passed check; otherwise the box "Chyba zadaných údajů" with its text, and the focus on its
/// field, the page that holds the field shown first.
bool ZobrazChybuZadani(QWidget *okno, const ChybaZadani &chyba);

/// Log lines and boxes of an archive or restore run go to its dialog; the dialog stays responsive between them.
void NapojPrubeh(hx::ui::TOknoPrubehu &okno, Prubeh &prubeh);

} // namespace hx::session
