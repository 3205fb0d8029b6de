// The pictures of the codebook browsers: the four ratings of the insurer's positive list and the main window's
// check images, drawn in code, with the grid column that shows a flag as a check image.
#pragma once

#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyledItemDelegate>

namespace hx::prohlizece {

/// An image of `IL_HodnoceniPL_VZP` (16 by 16): 0 positive list, 1 preferred, 2 not recommended,
/// 3 costly; a null pixmap for any other index.
QPixmap ObrazekHodnoceniPL_VZP(int index);
/// The legend's name of the image: "Pozitivní list", "Preferovaný lék", "Nedoporučovaný lék", "Nákladný lék".
QString NazevHodnoceniPL_VZP(int index);
/// An image of `IL_Check` or, with `vybrany`, of `IL_Check_Selected` (19 by 15): 0 an empty box,
/// 1 a ticked box, 2 a box of the third state.
QPixmap ObrazekZaskrtnuti(int index, bool vybrany);

/// A grid column whose flag (the cell's `Qt::CheckStateRole`) is drawn as check image `obrazek` centred in the
/// cell where it is checked, the selected image on a selected row; the cell shows no text and no check box of its own.
class TKresbaZaskrtnuti : public QStyledItemDelegate {
public:
  TKresbaZaskrtnuti(int obrazek, QObject *parent);
  void paint(QPainter *painter, const QStyleOptionViewItem &volby, const QModelIndex &index) const override;

private:
  int m_obrazek;
};

} // namespace hx::prohlizece
