// The sizing rules every window follows: whole tab captions and column headers, a window no smaller
// than its contents ask, and one that fits the screen, scrollable inside when its contents cannot.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>

class QHeaderView;
class QString;
class QWidget;

namespace hx::ui {

/// Columns keep their captions whole: a section narrower than its caption widens to it, now and whenever
/// the program (not the user's drag) sets the columns again. Sections of width 0 stay hidden.
void HlidejZahlavi(QHeaderView *zahlavi);

/// The room a window's contents may take: inside the MDI area (when it is shown) for a child of it,
/// else the screen's work area, less the window's frame.
QSize DostupnaPlocha(const QWidget *form, const QWidget *mdiArea = nullptr);

/// Moves the window so that it lies inside the area where it can (a placement that runs off the MDI
/// area or the screen); a window larger than the area keeps its top left corner in it.
void VlozDoPlochy(QWidget *okno, const QRect &plocha);

/// The width a top-level window needs for its caption to stand whole in the window manager's title bar, beside
/// its icon and buttons; no more than the screen's work area.
int SirkaTitulku(const QWidget *okno, const QString &titulek);

/// Applies the rules to a window before it is shown: tab captions and headers whole; the size at least
/// what its layout needs, at most `dostupna`; contents that do not fit go into a scroll area (the row of
/// buttons at the bottom stays outside it). Returns the size the window's frame should take.
QSize UpravRozmery(QWidget *form, QSize dostupna);

} // namespace hx::ui
