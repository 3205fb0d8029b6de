// Lab result and consult-report records and the conversions of the results overview.
#include "core/data/records_lab.h"

// Each record is described from the field list macro that also goes to `HX_RECORD` in the header,
// so the struct and its description keep the same fields in the same order.
HX_RECORD_INFO(Vysledky, "", TRec_Vysledky_FIELDS)
HX_RECORD_INFO(LabHlav, "LabHlav", TRec_LabHlav_FIELDS)
HX_RECORD_INFO(LabVysl, "LabVysl", TRec_LabVysl_FIELDS)
HX_RECORD_INFO(LabVyslNum, "LabVyslNum", TRec_LabVyslNum_FIELDS)
HX_RECORD_INFO(LabVyslForm, "LabVyslForm", TRec_LabVyslForm_FIELDS)
HX_RECORD_INFO(LabVyslText, "LabVyslText", TRec_LabVyslText_FIELDS)
HX_RECORD_INFO(LabVyslMbio, "LabVyslMbio", TRec_LabVyslMbio_FIELDS)
HX_RECORD_INFO(LabVyslMbioA, "LabVyslMbioA", TRec_LabVyslMbioA_FIELDS)
HX_RECORD_INFO(LabVyslMbioV, "LabVyslMbioV", TRec_LabVyslMbioV_FIELDS)
HX_RECORD_INFO(CisLabBloky, "CisLabBloky", TRec_CisLabBloky_FIELDS)
HX_RECORD_INFO(KonzZpravy, "KonzZpravy", TRec_KonzZpravy_FIELDS)
HX_RECORD_INFO(ProtetickeStitky, "ProtetickeStitky", TRec_ProtetickeStitky_FIELDS)
HX_RECORD_INFO(ProtetickeStitkyProtetika, "ProtetickeStitkyProtetika", TRec_ProtetickeStitkyProtetika_FIELDS)

namespace {

/// What a results-overview line shares with the rows it stands for; the date has a name of its own in each.
template <class Z, class Do> Do prevedSpolecne(const Z &z) {
  // The braces value-initialise the target: whatever is not copied below or by the caller stays at
  // 0 or empty instead of holding leftovers.
  Do cil{};
  cil.id = z.id;
  cil.pacId = z.pacId;
  cil.icpZprac = z.icpZprac;
  cil.icpZad = z.icpZad;
  cil.pracoviste = z.pracoviste;
  return cil;
}

} // namespace

void PrevedRec_LabHlavNaVysledky(TRec_LabHlav rec, TRec_Vysledky &vysledky) {
  // The whole target is replaced, so anything set in it earlier is gone, and `typVysledku` has to
  // be filled after this call.
  vysledky = prevedSpolecne<TRec_LabHlav, TRec_Vysledky>(rec);
  vysledky.datVysledku = rec.datOdberu;
  // The format travels with the date: 1 May with "MR" means just the month of May, and without the
  // format it would read as an exact day.
  vysledky.datVysledkuFormat = rec.datOdberuFormat;
}

void PrevedRec_VysledkyNaLabHlav(TRec_Vysledky rec, TRec_LabHlav &labHlav) {
  labHlav = prevedSpolecne<TRec_Vysledky, TRec_LabHlav>(rec);
  labHlav.datOdberu = rec.datVysledku;
  // Restores the precision of the sampling date, so a date known by its year alone keeps its "R"
  // on the way back.
  labHlav.datOdberuFormat = rec.datVysledkuFormat;
}

void PrevedRec_KonzZpravyNaVysledky(TRec_KonzZpravy rec, TRec_Vysledky &vysledky) {
  vysledky = prevedSpolecne<TRec_KonzZpravy, TRec_Vysledky>(rec);
  // A consult report has no date format field, so `datVysledkuFormat` stays empty and the date
  // counts as a full one.
  vysledky.datVysledku = rec.datZpravy;
}

void PrevedRec_VysledkyNaKonzZpravy(TRec_Vysledky rec, TRec_KonzZpravy &konzZpravy) {
  konzZpravy = prevedSpolecne<TRec_Vysledky, TRec_KonzZpravy>(rec);
  // `datVysledkuFormat` has no counterpart in the target and is dropped here.
  konzZpravy.datZpravy = rec.datVysledku;
}

namespace hx::data {

QList<const RecordInfo *> recordsLab() {
  // The list holds plain pointers and owns nothing; a new record needs its own entry here besides
  // its `HX_RECORD_INFO` line above.
  return {&TRec_Vysledky::recordInfo(),     &TRec_LabHlav::recordInfo(),       &TRec_LabVysl::recordInfo(),
          &TRec_LabVyslNum::recordInfo(),   &TRec_LabVyslForm::recordInfo(),   &TRec_LabVyslText::recordInfo(),
          &TRec_LabVyslMbio::recordInfo(),  &TRec_LabVyslMbioA::recordInfo(), &TRec_LabVyslMbioV::recordInfo(),
          &TRec_CisLabBloky::recordInfo(),  &TRec_KonzZpravy::recordInfo(),   &TRec_ProtetickeStitky::recordInfo(),
          &TRec_ProtetickeStitkyProtetika::recordInfo()};
}

} // namespace hx::data
