// The price list's work with the database, without its windows: an item's checks and its save with its
// laboratory prices and materials, the rows a deletion takes along, the assignment to price groups, the
// price groups themselves, and what the insurers' codebooks give a new item.
#pragma once

#include "codebooks/practice/ciselnik_data.h"
#include "core/data/records_contract.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

namespace hx::ceny {

using hx::ciselniky::ChybaZadani;

/// A laboratory's price of an item (`CenikVyr`), with the laboratory's name as the dialog shows it.
struct TCenaLaboratore {
  QString kodLab;
  QString nazLab;
  Currency cena;
};

/// A material an item consumes (`CenikMat`): the quantity keeps the three decimals it is entered with; name
/// and price come from the materials codebook on the item's day.
struct TMaterialPolozky {
  QString kodMat;
  QString nazMat;
  double mnoz = 0;
  Currency cena;
};

/// The day an item's materials are priced on: today for an open-ended item, else its first day (today when
/// that is empty).
TDateTime DenMaterialu(const TRec_Cenik &rec);
/// The day the insurers' codebooks are read on for an item: its first day when both days are set in order,
/// else today.
TDateTime DenPredvyplneni(const TRec_Cenik &rec);

/// The item's laboratory prices, sorted by laboratory code.
QList<TCenaLaboratore> NactiCenyLaboratori(const QSqlDatabase &db, const QUuid &cenId);
/// The item's materials with the name and price of the material valid on the day (none when it has no row
/// valid then), sorted by material code.
QList<TMaterialPolozky> NactiMaterialPolozky(const QSqlDatabase &db, const QUuid &cenId, TDateTime den);
/// The material's row valid on the day; false when there is none.
bool NajdiMaterial(const QString &kodMat, TDateTime den, TRec_CisMaterial &mat);

/// The checks of an item in their order. A failure ends them, except that of the insurer's code (types "V"
/// and "4"), after which they go on, so that two messages may come. Empty: the item passes.
QList<ChybaZadani> KontrolaPolozkyCeniku(const QSqlDatabase &db, const TRec_Cenik &rec);
/// A laboratory price row against the list; `radek` is the edited row's place, -1 for a new row.
ChybaZadani KontrolaCenyLaboratore(const TCenaLaboratore &c, const QList<TCenaLaboratore> &seznam, int radek);
/// A material row against the list and the item's period; `radek` as above.
ChybaZadani KontrolaMaterialuPolozky(const TMaterialPolozky &m, const QList<TMaterialPolozky> &seznam, int radek,
                                    const TRec_Cenik &polozka);

/// The item (a new one gets its GUID) and its laboratory prices and materials in place of the stored ones,
/// in the caller's transaction; the item as stored.
QSqlRecord UlozPolozkuCeniku(const QSqlDatabase &db, const TRec_Cenik &rec, const QList<TCenaLaboratore> &laboratore,
                             const QList<TMaterialPolozky> &materialy, bool novy);
/// The rows that go with an item and go before it: laboratory prices, materials, group assignments.
void SmazZavisleRadkyCeniku(const QSqlDatabase &db, const QUuid &cenId);

/// The price groups of an item, as GUID texts in braces.
QStringList NactiZarazeniPolozky(const QSqlDatabase &db, const QUuid &cenikId);
/// The item's assignments replaced by these groups, in one transaction of the connection.
void UlozZarazeniPolozky(const QSqlDatabase &db, const QUuid &cenikId, const QStringList &skupiny);

/// A price group needs a name; names need not be unique.
ChybaZadani KontrolaCenikoveSkupiny(const TRec_CenikoveSkupiny &rec);
QSqlRecord UlozCenikovouSkupinu(const QSqlDatabase &db, const TRec_CenikoveSkupiny &rec, bool novy);
/// A deleted group leaves every item it held; the items stay.
void SmazZarazeniSkupiny(const QSqlDatabase &db, const QUuid &skupinaId);

/// What the insurers' codebooks give an item of type "V" (a procedure: name, duration, price `pma`) or "4"
/// (a dental product: name, price `maxi`) on a day.
struct TKodPojistovny {
  bool nalezeno = false;
  QString naz;
  qint32 trvani = 0;
  bool maTrvani = false;
  Currency cena;
};
/// The procedure of a 5-character code or the dental product of a 7-character code; nothing for other
/// types and lengths.
TKodPojistovny NajdiKodPojistovny(const QString &typ, const QString &kod, TDateTime den);

/// The note on what sets the item's price.
QString TextUrceniCeny(qint32 trvani, Currency cena);

} // namespace hx::ceny
