// The editing of a prosthetic label in the labels frame: the frame's modes and which actions they allow, a
// new label's number and header, the items edited in memory (their order, a new item's defaults, the store
// of an edited item) and the rows of the label list and the item table.
#pragma once

#include "desk/flow/HX_U_FCE_PROTSTITKY.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_contract.h"
#include "core/data/records_practice.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <memory>

enum TAktRezimProtStitku { RezimProhlizeniProtStitku = 0, RezimUpravaZahlavi = 1, RezimUpravaPolozky = 2 };

/// One row of the frame's in-memory item table.
struct TRadekProtetiky {
  TRec_ProtetickeStitkyProtetika rec;
  bool novy = false;
  qint16 porCis = 0;
};

namespace hx::objednavky {

/// What the frame's actions are decided by.
struct TStavProtStitku {
  bool pacient = false;        ///< a patient is open
  TAktRezimProtStitku rezim = RezimProhlizeniProtStitku;
  TTypOperace operace = OperaceOprava;
  bool seznam = false;         ///< the list shows labels
  bool zmena = false;          ///< a change of a label is open
  bool novy = false;           ///< the open change is a new label
  bool polozky = false;        ///< the current label has items
};

/// The frame's actions that are on.
struct TAkceProtStitku {
  bool novyStitek = false, opravaZahlavi = false, zruseniStitku = false, ulozeniStitku = false, zpetStitek = false,
       tiskStitku = false, ulozeniZahlavi = false, zpetZahlavi = false, opravaRadku = false, novyRadek = false,
       zruseniRadku = false, ulozeniRadku = false, zpetRadek = false;
};

/// Nothing without a patient; the header's or the item's own store and back while they are edited (with
/// the label's store for a new item and its print); the label's work while the list shows labels or a
/// new label is open; else only a new label.
TAkceProtStitku DostupneAkceProtStitku(const TStavProtStitku &stav);

/// The number of a new label of the year: the next of the year's series, or past the label on the screen
/// when that one of the same year is not in the series yet. False when the series is used up; server
/// errors are thrown.
bool CisloNovehoProtStitku(const QSqlDatabase &db, qint16 rok, const TRec_ProtetickeStitky &naObrazovce, qint32 &cislo);
/// The surgery of the provider's doctor row valid on the day; empty when there is none or it cannot be read
/// (the proposal is a help only: the check of the header reports a lost connection).
QString OrdinaceLekareProtStitku(const QString &icp, TDateTime den);
/// The description a priced item proposes: the item's name and its variant's, at most 50 characters.
QString PopisCenikovePolozky(const TRec_Cenik &cenik);
/// The header a new label starts with: the year and number, the patient, the session's provider and
/// workplace, today as the order date, and the surgery of the provider's doctor row valid at the end of
/// the month (left empty when the row cannot be read).
TRec_ProtetickeStitky NoveZahlaviProtStitku(qint32 pacId, qint16 rok, int mesic, qint32 cislo, const QString &icp,
                                            const QString &pracoviste);

/// A quantity as the item table and the quantity field show it: three decimals, Czech separator.
QString MnozstviTextem(double mnozstvi);
/// A typed quantity; a dot is taken for the decimal comma.
double MnozstviZTextu(QString text);

/// The cells of a label's row in the list: year, number, surgery, workplace, provider, lab and the two dates.
QStringList BunkySeznamuProtStitku(const TRec_ProtetickeStitky &stitek);
/// The cells of an item's row: code, variant, teeth, unit, quantity and description.
QStringList BunkyPolozkyProtStitku(const TRec_ProtetickeStitkyProtetika &polozka);

/// Orders the items by code, keeping the order of equal codes, and numbers them from 1.
void SeradPolozkyProtStitku(QList<TRadekProtetiky> &polozky);
/// What a new item starts with: quantity 1, or, after an item was accepted, the code and variant of the
/// current item (`aktualni`, -1 for none) with no quantity.
TRec_ProtetickeStitkyProtetika NovaPolozkaProtStitku(const QList<TRadekProtetiky> &polozky, int aktualni,
                                                     bool poUlozeni);
/// Stores an accepted item: over the current one (`aktualni`) when it was a change, keeping its
/// identity and its label, else appended as a new row with a new identity. Returns the item's id.
QUuid UlozPolozkuProtStitku(QList<TRadekProtetiky> &polozky, int aktualni, bool oprava,
                            const TRec_ProtetickeStitkyProtetika &polozka);
/// Writes the label: a stored one under the lock of its open change, a new one under a lock opened now
/// on the update connection; the lock is confirmed once the label is written. False when the year's
/// series is used up; errors are thrown and leave the lock open.
bool UlozProtStitekPodZamkem(THX_Spojeni &spojeni, std::unique_ptr<hx::data::ZamekRadku> &zamek, TProtStitek &stitek,
                             bool novy);
/// The label as it is written: the header and the items in their order.
TProtStitek ProtStitekKUlozeni(const TRec_ProtetickeStitky &zahlavi, const QList<TRadekProtetiky> &polozky);

} // namespace hx::objednavky
