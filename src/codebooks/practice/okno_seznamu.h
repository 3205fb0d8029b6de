// The plumbing every codebook list window shares, the practice's lists and the browsers alike: its actions, the
// grid, the pick's modal run and first fill, the MDI activation, the search field's keys and completion.
#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QString>
#include <QtGui/QKeySequence>
#include <QtSql/QSqlRecord>

#include <functional>

class QAbstractItemModel;
class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class THX_Spojeni;
class QObject;
class QTimer;
class QWidget;
class TVkDBGrid;
class TVkEdit;
class TVkForm;

namespace hx::ciselniky {

/// The timer "TimerFormShow" of the pick's first fill once its modal window has shown: `povoleno` checks what the
/// pick needs (the window closes without it), then `naplneni` fills the list.
QTimer *VytvorCasovacZobrazeni(TVkForm *okno, std::function<bool()> povoleno, std::function<void()> naplneni);

/// A list's grid over its model: whole rows, one at a time, read-only.
void NastavGridSeznamu(TVkDBGrid *grid, QAbstractItemModel *model);
/// The grid's pop-up menu on a right click.
void PripojMenuGridu(TVkDBGrid *grid, QMenu *menu);
/// The window made ready to show its list: the menus' look, its connection (a failure leaves the list empty; its
/// refresh tells why), its kept position and the grid's kept layout.
void PripravOknoSeznamu(TVkForm *okno, TVkDBGrid *grid, THX_Spojeni &spojeni, bool modalni);
/// The grid's current row when it is one of the `pocet` rows read, else -1.
int AktualniRadekSeznamu(const TVkDBGrid *grid, int pocet);

/// The state of a list window's pick.
struct TStavVyberu {
  bool &rezimVyberu;
  bool &modalForm;
  bool &vybrano;
  QSqlRecord &vybrany;
};
/// The pick: the window modal until a row is chosen or it closes; true with the chosen row.
bool VyberModalne(TVkForm *okno, const TStavVyberu &stav, QSqlRecord &radek);
/// The row chosen: kept for the caller and the window closed.
void ZvolRadek(TVkForm *okno, const TStavVyberu &stav, const QSqlRecord &radek);

/// The window's lent toolbar buttons follow the MDI area's activation: `pujcit(true)` when the window became the
/// active child, then `aktivace`, and `pujcit(false)` when another did; at once `pujcit` of whether it is active
/// now. Connected once per window; `spojeni` holds the connection.
void SledujAktivaci(TVkForm *okno, QMetaObject::Connection &spojeni, const std::function<void(bool)> &pujcit,
                    const std::function<void()> &aktivace);
/// The list shown as the active MDI child, restored when minimised, its lent buttons following the activation
/// (`SledujAktivaci`) from now on.
void ZobrazOknoSeznamu(TVkForm *okno, QMetaObject::Connection &spojeni, const std::function<void(bool)> &pujcit,
                       const std::function<void()> &aktivace);
/// The window is the MDI area's active child.
bool JeAktivniOkno(const TVkForm *okno);
/// An MDI child brought to the front again, after a dialog took it.
void AktivujOkno(TVkForm *okno);

/// A search panel `nazev`: the label, the field `nazevPole` at least `sirka` wide, then the stretch; inside the
/// margins of a panel of its own, or none when `okraje` is false.
QWidget *PanelHledani(QWidget *rodic, const char *nazev, const QString &popis, TVkEdit *&pole, const QString &nazevPole,
                      int sirka, bool okraje);
/// The completion of a search field from the first row's value: the typed text kept and the rest selected; a
/// beep when no row matched.
void DoplnPole(QLineEdit *pole, bool zadnyRadek, const QString &hodnota);
/// A key of a search field handed to the grid, which takes the focus; false, with nothing done, when the grid has
/// no rows.
bool PredejDoGridu(TVkDBGrid *grid, int klavesa);
/// A search character typed in the grid (no Ctrl or Alt) goes to the search field `cil` when it can take it.
bool ZnakGriduDoPole(const QKeyEvent *k, QLineEdit *cil, bool viditelne);
/// The last key typed in a search field was a search character: the refresh that follows completes the field.
bool JeZnakHledani(const QKeyEvent *k);

/// "Nastavení přehledu": the order and widths of the grid's columns.
void NastaveniPrehleduGridu(TVkDBGrid *grid);

} // namespace hx::ciselniky
