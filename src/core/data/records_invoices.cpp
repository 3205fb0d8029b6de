// Economic records, the submission loader on its own connection and the account and travel-log editor readers.
#include "core/data/records_invoices.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlRecord>

HX_RECORD_INFO(Faktury, "Faktury", TRec_Faktury_FIELDS)
HX_RECORD_INFO(FakturyPolozky, "FakturyPolozky", TRec_FakturyPolozky_FIELDS)
HX_RECORD_INFO(Podani, "Podani", TRec_Podani_FIELDS)
HX_RECORD_INFO(PodaniPolozky, "PodaniPolozky", TRec_PodaniPolozky_FIELDS)
HX_RECORD_INFO(PodaniPolozkyOdpoved, "PodaniPolozkyOdpoved", TRec_PodaniPolozkyOdpoved_FIELDS)
HX_RECORD_INFO(Ucty, "Ucty", TRec_Ucty_FIELDS)
HX_RECORD_INFO(UctyDoklady, "UctyDoklady", TRec_UctyDoklady_FIELDS)
HX_RECORD_INFO(UctyPolozky, "UctyPolozky", TRec_UctyPolozky_FIELDS)
HX_RECORD_INFO(UctyDokladyPolozky, "UctyDokladyPolozky", TRec_UctyDokladyPolozky_FIELDS)
HX_RECORD_INFO(VykazyJizd, "VykazyJizd", TRec_VykazyJizd_FIELDS)
HX_RECORD_INFO(VykazyJizdJizdy, "VykazyJizdJizdy", TRec_VykazyJizdJizdy_FIELDS)
HX_RECORD_INFO(TiskoveSablony, "TiskoveSablony", TRec_TiskoveSablony_FIELDS)
HX_RECORD_INFO(ProtChyby, "Chyby", TRec_ProtChyby_FIELDS)

bool NactiRec_Podani_Id(const QUuid &id, TRec_Podani &rec) {
  // Callers use it in the middle of their own work and treat false as "not available", so nothing
  // escapes: a lost connection or a failing statement gives false like a missing row.
  if (!HX_F_DM)
    return false;
  try {
    const hx::data::VypujceneSpojeni spojeni;
    QSqlRecord radek;
    bool nalezeno = false;
    {
      hx::data::Transakce transakce(spojeni.db());
      nalezeno = hx::data::prvniRadek(spojeni.db(), QStringLiteral("select * from Podani where id = ?"),
                                      {id.toString(QUuid::WithoutBraces)}, radek);
      transakce.commit();
    }
    TRec_Podani novy;
    if (!nalezeno || !NaplnRec_Podani(radek, novy))
      return false;
    rec = novy;
    return true;
  } catch (...) {
    return false;
  }
}

bool NaplnRec_UctyPolozky_MD(const QSqlRecord &row, TRec_UctyPolozky &rec, TRec_UctyDokladyPolozky &recDokl) {
  rec = VratPrazdnyRec_UctyPolozky();
  recDokl = VratPrazdnyRec_UctyDokladyPolozky();
  if (!NaplnRec_UctyPolozky(row, rec))
    return false;
  // The editor's duration column is its own; the line's duration is computed when it is saved.
  rec.trvaniPol = 0;
  const bool ok = NaplnRec_UctyDokladyPolozky(row, recDokl);
  // The row's keys are those of the line, not of a receipt line.
  recDokl.id = QUuid();
  recDokl.polozkaId = QUuid();
  return ok;
}

bool NaplnRec_VykazyJizdJizdy_MD(const QSqlRecord &row, TRec_VykazyJizdJizdy &rec, QString &pacient) {
  if (!NaplnRec_VykazyJizdJizdy(row, rec))
    return false;
  const int i = row.indexOf(QStringLiteral("pacient"));
  if (i >= 0)
    pacient = row.value(i).toString();
  return true;
}

namespace hx::data {

QList<const RecordInfo *> recordsInvoices() {
  return {&TRec_Faktury::recordInfo(),        &TRec_FakturyPolozky::recordInfo(),     &TRec_Podani::recordInfo(),
          &TRec_PodaniPolozky::recordInfo(),  &TRec_PodaniPolozkyOdpoved::recordInfo(), &TRec_Ucty::recordInfo(),
          &TRec_UctyDoklady::recordInfo(),    &TRec_UctyPolozky::recordInfo(),        &TRec_UctyDokladyPolozky::recordInfo(),
          &TRec_VykazyJizd::recordInfo(),     &TRec_VykazyJizdJizdy::recordInfo(),    &TRec_TiskoveSablony::recordInfo(),
          &TRec_ProtChyby::recordInfo()};
}

} // namespace hx::data
