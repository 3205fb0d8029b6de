// Insurer document lines and batches, the fillers with the item's name, the editor's line readers and
// the conversions of layout lines.
#include "core/data/records_lines.h"

#include "core/data/records_fill.h"

#include <QtSql/QSqlRecord>

HX_RECORD_INFO(PojVykony, "PojVykony", TRec_PojVykony_FIELDS)
// The layout lines are rows of a join of the line with its extension table, not of one table.
HX_RECORD_INFO(PojVykony05, "", TRec_PojVykony05_FIELDS)
HX_RECORD_INFO(PojVykony36, "", TRec_PojVykony36_FIELDS)
HX_RECORD_INFO(PojVykony80, "", TRec_PojVykony80_FIELDS)
HX_RECORD_INFO(PojLeciva, "PojLeciva", TRec_PojLeciva_FIELDS)
HX_RECORD_INFO(PojDiagnozy, "PojDiagnozy", TRec_PojDiagnozy_FIELDS)
HX_RECORD_INFO(PojNahrady, "PojNahrady", TRec_PojNahrady_FIELDS)
HX_RECORD_INFO(PojDavky, "PojDavky", TRec_PojDavky_FIELDS)

using hx::data::FieldType;

// A stored line has no `puvId`, and a procedure line of the common kind no compensation code: only
// the joined diagnosis is taken besides the table's columns.
bool NaplnRec_PojVykony(const QSqlRecord &row, TRec_PojVykony &rec) {
  return hx::data::NaplnRec(row, rec) && hx::data::naplnZeSloupce(row, QStringLiteral("dia"), FieldType::String, &rec.dia);
}

bool NaplnRec_PojLeciva(const QSqlRecord &row, TRec_PojLeciva &rec) {
  return hx::data::NaplnRec(row, rec) && hx::data::naplnZeSloupce(row, QStringLiteral("dia"), FieldType::String, &rec.dia);
}

namespace {

template <class Rec, class Plnic>
bool naplnSNazvem(const QSqlRecord &row, Rec &rec, QString &nazPolCis, Plnic plnic) {
  if (!plnic(row, rec))
    return false;
  const int i = row.indexOf(QStringLiteral("nazPolCis"));
  if (i >= 0)
    nazPolCis = row.value(i).toString();
  return true;
}

} // namespace

bool NaplnRec_PojVykony_NazPolCis(const QSqlRecord &row, TRec_PojVykony &rec, QString &nazPolCis) {
  return naplnSNazvem(row, rec, nazPolCis, NaplnRec_PojVykony);
}
bool NaplnRec_PojLeciva_NazPolCis(const QSqlRecord &row, TRec_PojLeciva &rec, QString &nazPolCis) {
  return naplnSNazvem(row, rec, nazPolCis, NaplnRec_PojLeciva);
}
bool NaplnRec_PojVykony05_NazPolCis(const QSqlRecord &row, TRec_PojVykony05 &rec, QString &nazPolCis) {
  return naplnSNazvem(row, rec, nazPolCis, NaplnRec_PojVykony05);
}
bool NaplnRec_PojVykony36_NazPolCis(const QSqlRecord &row, TRec_PojVykony36 &rec, QString &nazPolCis) {
  return naplnSNazvem(row, rec, nazPolCis, NaplnRec_PojVykony36);
}

// The editor's line tables carry every field of the record under its own name, `puvId` included.
bool NaplnRec_PojVykony_MD(const QSqlRecord &row, TRec_PojVykony &rec) { return hx::data::naplnVcetneOdvozenych(row, rec); }
bool NaplnRec_PojLeciva_MD(const QSqlRecord &row, TRec_PojLeciva &rec) { return hx::data::naplnVcetneOdvozenych(row, rec); }
bool NaplnRec_PojVykony05_MD(const QSqlRecord &row, TRec_PojVykony05 &rec) {
  return hx::data::naplnVcetneOdvozenych(row, rec);
}
bool NaplnRec_PojVykony36_MD(const QSqlRecord &row, TRec_PojVykony36 &rec) {
  return hx::data::naplnVcetneOdvozenych(row, rec);
}
bool NaplnRec_PojVykony80_MD(const QSqlRecord &row, TRec_PojVykony80 &rec) {
  return hx::data::naplnVcetneOdvozenych(row, rec);
}

namespace {

// The fields a layout line shares with the common procedure line; `kva`, `zub` and `odb` stay empty.
template <class Z> TRec_PojVykony spolecnaPole(const Z &z) {
  TRec_PojVykony v{};
  v.id = z.id;
  v.puvId = z.puvId;
  v.rok = z.rok;
  v.dokl = z.dokl;
  v.datVyk = z.datVyk;
  v.neplatny = z.neplatny;
  v.porCis = z.porCis;
  return v;
}

template <class Z> TRec_PojVykony vykonovaPole(const Z &z) {
  TRec_PojVykony v = spolecnaPole(z);
  v.kod = z.kod;
  v.pocet = z.pocet;
  v.dia = z.dia;
  v.nah = z.nah;
  v.body = z.body;
  v.bodyCiste = z.bodyCiste;
  v.pma = z.pma;
  return v;
}

} // namespace

void PrevedRec_PojVykony05NaPojVykony(const TRec_PojVykony05 &z, TRec_PojVykony &rec) { rec = vykonovaPole(z); }
void PrevedRec_PojVykony36NaPojVykony(const TRec_PojVykony36 &z, TRec_PojVykony &rec) { rec = vykonovaPole(z); }
void PrevedRec_PojVykony80NaPojVykony(const TRec_PojVykony80 &z, TRec_PojVykony &rec) { rec = spolecnaPole(z); }

namespace hx::data {

QList<const RecordInfo *> recordsLines() {
  return {&TRec_PojVykony::recordInfo(),   &TRec_PojVykony05::recordInfo(), &TRec_PojVykony36::recordInfo(),
          &TRec_PojVykony80::recordInfo(), &TRec_PojLeciva::recordInfo(),   &TRec_PojDiagnozy::recordInfo(),
          &TRec_PojNahrady::recordInfo(),  &TRec_PojDavky::recordInfo()};
}

} // namespace hx::data
