// The base of the flow windows' overview frames (vaccinations, periodic checks, prosthetic labels): the list
// beside the detail with its stored grid settings and width, the frame's read and update connections with the row
// lock of an edit, the edit cycle's lock, write, cancellation and close, the list's rights condition and load error,
// and the order and colours of recorded and planned rows.
#pragma once

#include "desk/strany.h"

#include "core/common/podminky.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QSqlDatabase;
class QStandardItem;
class TVkDBGrid;
namespace hx::desk {
struct ChybaUdaju;
}
namespace hx::objednavky {
struct THlavickaZaznamu;
}

namespace hx::desk {

/// What the edit cycle of a frame asks of one kind of row: its data steps and the texts of its boxes (UTF-8).
template <class R> struct TDruhRadku {
  bool (*zamkni)(const QSqlDatabase &, const QUuid &, R &); ///< locks the row and reads it
  void (*zapis)(const QSqlDatabase &, R &, bool novy, const QString &uzivatel);
  void (*zrus)(const QSqlDatabase &, const QUuid &);
  void (*zneplatni)(const QSqlDatabase &, const QUuid &);
  const char *oprava;                       ///< the title of a failed lock
  const char *ulozeni, *chybaUlozeni, *neulozeno; ///< a failed write: title, the text before and after the error
  const char *zruseni, *dotazZruseni;       ///< the question before a row of today is deleted
  const char *zneplatneni, *dotazZneplatneni; ///< the question before a row of an earlier day is marked invalid
  const char *chybaZruseni, *uvodChybyZruseni;
};

} // namespace hx::desk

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

  /// The box "Chyba zadaných údajů" with the fault's text, the cursor then in the field it names.
  void chybaUdaju(const hx::desk::ChybaUdaju &ch);
  /// The header of a vaccination or a check checked (`zaznam` names it: "očkování", "prohlídky"); a fault shows as
  /// chybaUdaju, a database that does not answer at the date. False when the header does not pass.
  bool platnaHlavicka(const hx::objednavky::THlavickaZaznamu &h, const QString &zaznam);
  /// A new record's doctor: the surgery, doctor and centre of the user's document settings, the doctor's specialty
  /// (and, when none is set, centre) from the doctors' codebook today; `ordinaceLekare`: an unset surgery is the
  /// doctor's as well. Only those four fields are set.
  hx::objednavky::THlavickaZaznamu hlavickaLekare(bool ordinaceLekare) const;

  /// Locks (and reads) one row on a connection; false when the row is gone or another session holds it.
  using TZamceniRadku = std::function<bool(const QSqlDatabase &)>;
  /// The edited row locked under `m_zamek` on the update connection. A row another workstation holds shows the
  /// practice's box, then `drzeno` (when given); a failed lock the box `titulek` with `uvod` before the database's
  /// text. False when the row is not locked.
  bool zamkniUpravu(const TZamceniRadku &zamkni, const QString &titulek, const QString &uvod,
                    const std::function<void()> &drzeno = {});
  /// The edited row written: a new one in a transaction of its own on the update connection, a correction under
  /// its lock. A failed write locks the correction's row again with `zamkniZnovu`, so that it can be saved once
  /// more, and shows the box `titulek`: `uvod`, the error, `zaver`. False when nothing was written.
  bool zapisUpravu(bool novy, const std::function<void(const QSqlDatabase &)> &zapis, const TZamceniRadku &zamkniZnovu,
                   const QString &titulek, const QString &uvod, const QString &zaver);
  /// The edit's lock released and its update connection closed.
  void uvolniUpravu();
  /// The patient closing over a started edit: the window comes forward (`aktivovat`: and takes the keys) and
  /// `zpet` drops the edit, then `vycisti` empties the detail. True when the patient may close.
  bool uzavriUpravu(bool rozepsano, bool aktivovat, const std::function<bool()> &zpet,
                    const std::function<void()> &vycisti);
  /// A warning asked Yes/No, No the default; true for Yes.
  bool varovaniAno(const QString &titulek, const QString &text);
  /// A started edit dropped unsaved when the user says Yes to `dotaz`: `ukonci` closes it. True when nothing is
  /// left started.
  bool zpetUpravy(bool rozepsano, const QString &titulek, const QString &dotaz, const std::function<void()> &ukonci);

  /// A row's cancellation: one of today is deleted, one of an earlier day only marked invalid.
  struct TZruseniRadku {
    TZamceniRadku zamkni;                          ///< locks the row and reads it
    std::function<bool()> zJinychDni;              ///< the row read is of an earlier day
    std::function<void(const QSqlDatabase &)> zrus; ///< deletes the row (and forgets the row read)
    std::function<void(const QSqlDatabase &)> zneplatni;
    QString titulekZruseni, dotazZruseni;           ///< the question before the delete
    QString titulekZneplatneni, dotazZneplatneni;   ///< the question before the invalidation
    QString titulekChyby, uvodChyby;               ///< the box of a failure, the database's text after `uvodChyby`
  };
  /// The current row cancelled under a lock of its own on the update connection, which is closed after.
  void zrusRadek(const TZruseniRadku &z);

  /// The edit cycle over one kind of row: the row `id` locked for a correction into `zamceny` (zamkniUpravu),
  /// the edited row written (zapisUpravu), the row `id` cancelled (zrusRadek; `radek` keeps the row read, empty
  /// once deleted).
  template <class R>
  bool zamkniRadek(const hx::desk::TDruhRadku<R> &d, QUuid id, R &zamceny, const std::function<void()> &drzeno) {
    return zamkniUpravu([&](const QSqlDatabase &db) { return d.zamkni(db, id, zamceny); }, QString::fromUtf8(d.oprava),
                        {}, drzeno);
  }
  template <class R> bool zapisRadek(const hx::desk::TDruhRadku<R> &d, R &r, bool novy) {
    const QString uzivatel = HX_F_DM->Rec_Akt_Uzivatel.UserName;
    R zamceny;
    return zapisUpravu(
        novy, [&](const QSqlDatabase &db) { d.zapis(db, r, novy, uzivatel); },
        [&](const QSqlDatabase &db) { return d.zamkni(db, r.id, zamceny); }, QString::fromUtf8(d.ulozeni),
        QString::fromUtf8(d.chybaUlozeni), QString::fromUtf8(d.neulozeno));
  }
  template <class R> void zrusRadek(const hx::desk::TDruhRadku<R> &d, QUuid id, R &radek) {
    zrusRadek(TZruseniRadku{[&](const QSqlDatabase &db) { return d.zamkni(db, id, radek); },
                            [&] { return zJinychDni(radek.datum); },
                            [&](const QSqlDatabase &db) {
                              d.zrus(db, id);
                              radek = {};
                            },
                            [&](const QSqlDatabase &db) { d.zneplatni(db, id); }, QString::fromUtf8(d.zruseni),
                            QString::fromUtf8(d.dotazZruseni), QString::fromUtf8(d.zneplatneni),
                            QString::fromUtf8(d.dotazZneplatneni), QString::fromUtf8(d.chybaZruseni),
                            QString::fromUtf8(d.uvodChybyZruseni)});
  }
  /// A record of a day before today minus the practice's back tolerance: it is not corrected, and is marked invalid
  /// instead of deleted.
  static bool zJinychDni(TDateTime datum);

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
