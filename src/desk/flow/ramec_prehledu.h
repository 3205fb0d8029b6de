// The base of the flow windows' overview frames (vaccinations, periodic checks, prosthetic labels): the list
// beside the detail with its stored grid settings and width, the frame's read and update connections with the row
// lock of an edit, the list's rights condition and load error, and the order and colours of recorded and planned rows.
#pragma once

#include "desk/strany.h"

#include "core/common/podminky.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

class QStandardItem;
class TVkDBGrid;

class TRamecPrehledu : public TStranaDesky {
  Q_OBJECT
public:
  /// `nazevOkna` keys the stored width ("HX_F_DESK0E"); `nazevSpojeni` names the connections ("desk0e").
  TRamecPrehledu(const QString &nazevOkna, const QString &nazevSpojeni, QWidget *parent);
  ~TRamecPrehledu() override;

protected:
  /// What every frame's `FrameCreate` does first: the read connection, the grid's stored settings and the list
  /// panel's stored width (`ulozenaVychozi` when none is stored; 0 leaves `sirkaBezUlozeni` at the first show).
  void otevriPrehled(TVkDBGrid *grid, QWidget *panel, int ulozenaVychozi, int sirkaBezUlozeni);
  /// The grid's settings and, once the frame was shown, the panel's width stored.
  void ulozPrehled();
  /// The edit's row lock released and both connections closed.
  void zavriSpojeni();
  /// The list's rights condition: for each data right the user does not hold whole (right code, column), its
  /// condition, joined by "and"; empty when all may be seen.
  TPodminka podminkaPrav(std::initializer_list<std::pair<const char *, const char *>> prava) const;
  /// The box "Při pokusu o načtení … došlo k chybě!" under the overview's caption.
  void chybaNacteni(const QString &titulek, const QString &co, const EHX_Databaze &e);
  void showEvent(QShowEvent *e) override;

  THX_Spojeni ADO_Spojeni;
  THX_Spojeni ADO_SpojeniUpdate;
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;

private:
  QString m_nazevOkna;
  TVkDBGrid *m_grid = nullptr;
  QWidget *m_panel = nullptr;
  int m_sirkaPrehledu = 0;
  int m_sirkaBezUlozeni = 0;
};

namespace hx::desk {

/// Recorded and planned rows of a plan's overview in date order, by name (ignoring case) within a day.
template <class R> void SeradPrehled(QList<R> &radky) {
  std::stable_sort(radky.begin(), radky.end(), [](const R &a, const R &b) {
    if (a.datum.datePart() != b.datum.datePart())
      return a.datum.datePart() < b.datum.datePart();
    return a.nazev.compare(b.nazev, Qt::CaseInsensitive) < 0;
  });
}

/// The practice's colour texts of a plan's overview: the rows done, missed and planned; off, no colour.
struct TBarvyPrehledu {
  bool zapnuto = false;
  QString provedene, zmeskane, planovane;
};
/// The row's cells in the colour of its kind: recorded (it has an id), else missed or planned.
void ObarviRadek(const QList<QStandardItem *> &bunky, const TBarvyPrehledu &barvy, bool zaznam, bool zmeskany);

/// The row to stand on after a rebuild: the record by id, else (with no id) the first row of its definition,
/// else the last row; -1 for an empty list. `definice` gives a row's definition.
template <class R, class D>
int RadekPrehledu(const QList<R> &radky, const QUuid &id, const QUuid &defId, D definice) {
  int radek = int(radky.size()) - 1;
  int podleDefinice = -1;
  for (int i = 0; i < radky.size(); ++i) {
    if (!id.isNull() && radky.at(i).id == id)
      radek = i;
    if (podleDefinice < 0 && !defId.isNull() && definice(radky.at(i)) == defId)
      podleDefinice = i;
  }
  if (id.isNull() && podleDefinice >= 0)
    radek = podleDefinice;
  return radek;
}

} // namespace hx::desk
