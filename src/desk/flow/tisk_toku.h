// The printouts of the labels and checks windows: the print-settings dialog, then the print, through a slot that
// tests may replace to see what would be printed.
#pragma once

#include "core/data/records_flow.h"

#include <QtCore/QUuid>

#include <functional>

class QWidget;

namespace hx::objednavky {

/// The prosthetic label by its id: the settings dialog of the label printout, then the printout.
std::function<void(QWidget *okno, const QUuid &stitekId)> &tiskProtStitku();
/// The check: the settings dialog offering the templates of its form type, then the printout.
std::function<void(QWidget *okno, const TRec_Prohlidky &prohlidka)> &tiskProhlidky();

} // namespace hx::objednavky
