// Insurer document headers, their layouts and the conversions between them.
#include "core/data/records_documents.h"

#include "core/data/records_fill.h"

#include <QtSql/QSqlRecord>

HX_RECORD_INFO(PojDoklady, "PojDoklady", TRec_PojDoklady_FIELDS)
// The layouts are rows of a join of the header with its extension table, not of one table.
HX_RECORD_INFO(PojDoklady12, "", TRec_PojDoklady12_FIELDS)
HX_RECORD_INFO(PojDoklady14, "", TRec_PojDoklady14_FIELDS)
HX_RECORD_INFO(PojDoklady34, "", TRec_PojDoklady34_FIELDS)
HX_RECORD_INFO(PojDoklady36, "", TRec_PojDoklady36_FIELDS)

bool NaplnRec_PojDoklady(const QSqlRecord &row, TRec_PojDoklady &rec) {
  return hx::data::naplnVcetneOdvozenych(row, rec);
}

namespace {

#define HX_KOPIRUJ_POLE(type, name) novy.name = z.name;

// The 28 fields of the common header, copied by name; everything else of the target stays empty.
template <class Cil, class Zdroj> Cil kopirujHlavu(const Zdroj &z) {
  Cil novy{};
  HX_POJDOKLADY_HLAVA(HX_KOPIRUJ_POLE, HX_KOPIRUJ_POLE)
  HX_POJDOKLADY_PATA(HX_KOPIRUJ_POLE)
  return novy;
}

#undef HX_KOPIRUJ_POLE

} // namespace

void PrevedRec_PojDoklady12NaPojDoklady(const TRec_PojDoklady12 &z, TRec_PojDoklady &rec) {
  rec = kopirujHlavu<TRec_PojDoklady>(z);
}
void PrevedRec_PojDoklady14NaPojDoklady(const TRec_PojDoklady14 &z, TRec_PojDoklady &rec) {
  rec = kopirujHlavu<TRec_PojDoklady>(z);
}
void PrevedRec_PojDoklady34NaPojDoklady(const TRec_PojDoklady34 &z, TRec_PojDoklady &rec) {
  rec = kopirujHlavu<TRec_PojDoklady>(z);
}
void PrevedRec_PojDoklady36NaPojDoklady(const TRec_PojDoklady36 &z, TRec_PojDoklady &rec) {
  rec = kopirujHlavu<TRec_PojDoklady>(z);
}
void PrevedRec_PojDokladyNaPojDoklady12(const TRec_PojDoklady &z, TRec_PojDoklady12 &rec) {
  rec = kopirujHlavu<TRec_PojDoklady12>(z);
}
void PrevedRec_PojDokladyNaPojDoklady14(const TRec_PojDoklady &z, TRec_PojDoklady14 &rec) {
  rec = kopirujHlavu<TRec_PojDoklady14>(z);
}
void PrevedRec_PojDokladyNaPojDoklady34(const TRec_PojDoklady &z, TRec_PojDoklady34 &rec) {
  rec = kopirujHlavu<TRec_PojDoklady34>(z);
}
void PrevedRec_PojDokladyNaPojDoklady36(const TRec_PojDoklady &z, TRec_PojDoklady36 &rec) {
  rec = kopirujHlavu<TRec_PojDoklady36>(z);
}

namespace hx::data {

QList<const RecordInfo *> recordsDocuments() {
  return {&TRec_PojDoklady::recordInfo(), &TRec_PojDoklady12::recordInfo(), &TRec_PojDoklady14::recordInfo(),
          &TRec_PojDoklady34::recordInfo(), &TRec_PojDoklady36::recordInfo()};
}

} // namespace hx::data
