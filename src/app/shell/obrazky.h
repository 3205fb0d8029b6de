// The main window's image list: the pictures of the actions and toolbar buttons by their image number.
#pragma once

#include <QtGui/QIcon>

namespace hx::shell {

/// The picture of an image number of the main window's image list; a null icon for a number the list
/// does not hold.
QIcon ObrazekAkce(int cislo);

} // namespace hx::shell
