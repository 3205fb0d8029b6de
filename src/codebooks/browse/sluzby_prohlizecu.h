// What the codebook browsers take from modules built after them: the print of a codebook through the
// print framework, and the pickers of the insurers and of the price list. Those modules install the slots
// when they register their windows; an empty slot leaves its command disabled or its pick unanswered.
#pragma once

#include "codebooks/browse/prohlizec_data.h"
#include "core/data/records_contract.h"
#include "core/data/records_practice.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>

#include <functional>

class QWidget;

namespace hx::prohlizece {

struct SluzbyProhlizecu {
  /// "Opis číselníku": previews the named report of the print framework over the rows of `opis.sql`, read
  /// on the window's connection, with the report parameter "NadpisSestavy" set to `opis.nadpis`; a missing
  /// report shows nothing.
  std::function<void(QWidget *okno, const QSqlDatabase &db, const TOpisCiselniku &opis)> opisCiselniku;
  /// `THX_F_POJ01.VyberCiselnikModal`: the insurers' list as a modal picker, which the register installs.
  std::function<bool(TRec_CisPoj &rec)> vyberCisPoj;
};

SluzbyProhlizecu &sluzbyProhlizecu();

/// The named reports of the codebook prints ("R_CisDOP", "R_CisFON") in the print template format, which the
/// print framework carries among its older reports.
QMap<QString, QByteArray> SestavyCiselniku();

} // namespace hx::prohlizece
