// A typed line checked and valued before it is written: a procedure line of each type, whose check names the box
// to mend, and the price decision of a drug or aid line against the codebook.
#pragma once

#include "billing/documents/sekvence_kontrol.h"

#include "core/data/records_contract.h"

#include <QtSql/QSqlRecord>

#include <functional>
#include <optional>

namespace hx::doklady {

/// What the check and valuation of a procedure line came to.
struct TOcenenyVykon {
  VysledekKontroly kontrola;
  /// 01, 01s and 06: the line goes through the binding rules' write as `vykon`, named `naz`; the other types
  /// write the valued row directly.
  bool sVazbami = false;
  TRec_PojVykony vykon{};
  QString naz;
  /// A new line of 05: the procedure whose regulatory fee is recorded.
  std::optional<TRec_PojVykony> regulacni;
};

/// Checks the type's procedure line `radek` (a new one with `oprava` false) and values it; a directly written
/// type gets its valued fields and name in `radek`. A 36 line takes the header's transport code.
TOcenenyVykon ocenRadekVykonu(const QString &typ, const TDokladEditoru &d, QSqlRecord &radek, const KontextRadku &k,
                              bool oprava);

/// A written procedure line of 2008 to 2014 whose price-list row `c` carries a regulatory fee; false otherwise.
bool maRegulacniPoplatek(const TRec_PojVykony &v, TRec_Cenik &c);

/// The line's price against the codebook's: an equal one clears the own-price flag; a different one is kept, with
/// the flag, only when own prices are allowed and `zachovat` says so; else the codebook's is taken.
void rozhodniCenu(TRec_PojLeciva &radek, Currency cenik, bool vlastniCeny, const std::function<bool()> &zachovat);
/// A drug or aid line valued by the codebook and its price decided; the codebook's name of the item.
QString ocenPolozku(TRec_PojLeciva &radek, bool vlastniCeny, const std::function<bool()> &zachovat);

} // namespace hx::doklady
