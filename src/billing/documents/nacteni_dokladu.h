// A stored insurer document loaded into the editor's tables, its reads sent to the server ahead when the caller
// knows which document comes next.
#pragma once

#include "billing/documents/model_dokladu.h"

#include "core/data/odpoved_predem.h"
#include "core/data/records_patients.h"

#include <QtCore/QtGlobal>
#include <QtSql/QSqlDatabase>

namespace hx::doklady {

/// The reads of a stored document sent to the server together, in one round trip, before it is loaded: its header,
/// other diagnoses and compensation codes, and, when the caller holds the header (`hlavicka`, as a list read it),
/// its type's extension and lines; `NactiDoklad` takes each as `OdpovedPredem` serves it, so a header of another
/// type or id than the one held reads the rest anew.
struct DokladPredem {
  hx::data::OdpovedPredem hlavicka, rozsireni, diagnozy, nahrady, vykony, leciva, pomucky;
  void odesli(const QSqlDatabase &db, qint16 rok, qint32 dokl, const TRec_PojDoklady *hlavicka,
              const TTabulkyEditoru &tabulky);
  void zahod();
};

/// The stored document of (`rok`, `dokl`) with its extension, diagnoses, compensation codes and lines into the
/// document (whose tables are bound by `tabulky`); false when there is no such header. With `kopie` every line
/// gets a new `id` (the copy of a re-billing; invalid lines are left out). Server errors are thrown. With `predem`,
/// the answers it sent ahead.
bool NactiDoklad(const QSqlDatabase &db, qint16 rok, qint32 dokl, const TTabulkyEditoru &tabulky, TDokladEditoru &doklad,
                 bool kopie = false, DokladPredem *predem = nullptr);

/// The typed header of the types with an extension, with its common part from the common header.
template <class Rec> void spojHlavicku(const TRec_PojDoklady &h, Rec &typova) {
  const hx::data::RecordInfo &iz = TRec_PojDoklady::recordInfo();
  const hx::data::RecordInfo &ic = Rec::recordInfo();
  for (const hx::data::FieldInfo &fz : iz)
    for (const hx::data::FieldInfo &fc : ic)
      if (qstrcmp(fz.name, fc.name) == 0) {
        hx::data::assignField(fc.type, fc.member(&typova), hx::data::fieldValue(fz.type, fz.constMember(&h)));
        break;
      }
}

} // namespace hx::doklady
