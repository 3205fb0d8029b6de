// The line grids of the editor: one stored layout per document type and line kind, the designed order of the
// flag columns, and the fix-ups that put columns added after a layout was stored into their designed places.
#pragma once

#include <QtCore/QString>

class QWidget;
class TVkDBGrid;

namespace hx::doklady {

/// The grid's name for a type's table ("MD_Vykony01" -> "G_Vykony01").
QString nazevMrizky(const QString &tabulka);

/// A visible `porCis` standing last moves to the front.
void PresunSloupecPorCis(TVkDBGrid *grid);
/// Address columns of the trips appended last go to positions 5 to 10 in their designed order; `kodPoj` goes
/// right after `cisPojist`.
void UpravPoradiSloupcu36(TVkDBGrid *grid);
/// A `naz` standing last moves right after `kod`.
void PresunSloupecNaz(TVkDBGrid *grid);

/// Paints the flag columns `ozn` and `neplatny` of a line grid as check marks, centred, instead of their text.
void VykresliPriznakyRadku(TVkDBGrid *grid);

/// Names the grid after the table it shows, restores the user's stored layout under the host form, or the designed
/// order (`porCis`, `ozn` first), and applies the fix-ups.
void nastavMrizku(TVkDBGrid *grid, QWidget *form);

} // namespace hx::doklady
