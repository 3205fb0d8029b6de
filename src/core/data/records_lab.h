// Lab result and consult-report records: report headers and result items with their values, lab blocks,
// consult reports, dental laboratory labels, the results-overview line and its conversions.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>

/// One line of the patient's results overview: a lab report (`typVysledku` 'LabHlav') or a consult
/// report ('KonzZpravy'); `datVysledkuFormat` is "MR" or "R" for a lab's date sent as a month or a year alone.
#define TRec_Vysledky_FIELDS(F, C, N)                                                               \
  F(QString, typVysledku)                                                                           \
  F(QUuid, id)                                                                                      \
  F(qint32, pacId)                                                                                  \
  F(TDateTime, datVysledku)                                                                         \
  F(QString, icpZprac)                                                                              \
  F(QString, icpZad)                                                                                \
  F(QString, pracoviste)                                                                            \
  F(QString, datVysledkuFormat)
// The list above takes three macros as parameters and is expanded twice: here for the record type
// and in records_lab.cpp for its `HX_RECORD_INFO`. A field is therefore added or moved in one
// place. Every line of the list but the last must end in a backslash, and a `//` comment inside it
// would run on over the backslash and swallow the fields that follow. `id` is the key of the row
// the line stands for, either a lab report header or a consult report, so it can be looked up only
// together with `typVysledku`.
HX_RECORD(Vysledky, TRec_Vysledky_FIELDS)

/// A lab report header (table `LabHlav`); `souborId` is the received file in `ElKomIn`; `datOdberuFormat` is "MR"
/// or "R" when the sampling date came as a month or a year alone (`datOdberu` its first day).
#define TRec_LabHlav_FIELDS(F, C, N)                                                                \
  F(QUuid, id)                                                                                      \
  F(qint32, pacId)                                                                                  \
  F(TDateTime, datOdberu)                                                                           \
  F(QString, typOdberu)                                                                             \
  F(QString, icpZprac)                                                                              \
  F(QString, icpZad)                                                                                \
  F(QUuid, souborId)                                                                                \
  F(TDateTime, datPrijmu)                                                                           \
  F(QString, procedura)                                                                             \
  F(QString, pracoviste)                                                                            \
  F(QString, datOdberuFormat)
HX_RECORD(LabHlav, TRec_LabHlav_FIELDS)

/// One result item of a lab report (table `LabVysl`). The members carry the DASTA values of the same
/// names (`klicNclp` = klic_nclp, `datZt` = dat_zt, `typSdelVys` = typ_sdel_vys, `sciKrok` = sci.krok ...).
#define TRec_LabVysl_FIELDS(F, C, N)                                                                \
  F(QUuid, idz)                                                                                     \
  F(QUuid, idHlav)                                                                                  \
  F(QString, klicNclp)                                                                              \
  F(QString, nazLCLP)                                                                               \
  F(QString, typVety)                                                                               \
  F(TDateTime, datOdberu)                                                                           \
  F(TDateTime, datZt)                                                                               \
  F(TDateTime, datPl)                                                                               \
  F(TDateTime, datVv)                                                                               \
  F(QString, autorJmeno)                                                                            \
  F(QString, autorOdbornost)                                                                        \
  F(QString, odeslalJmeno)                                                                          \
  F(QString, odeslalFunkce)                                                                         \
  F(QString, poznPac)                                                                               \
  F(QString, typCispol)                                                                             \
  F(QString, typpolFh)                                                                              \
  F(QString, stavVys)                                                                               \
  F(QString, urgInfo)                                                                               \
  F(QString, urgZprac)                                                                              \
  F(QString, typSdelVys)                                                                            \
  F(QString, indVazbFv)                                                                             \
  F(QString, indOpravSd)                                                                            \
  F(QString, indTestNf)                                                                             \
  F(QString, idLis)                                                                                 \
  F(QString, idLoIs)                                                                                \
  F(QString, kolize)                                                                                \
  F(bool, duverne)                                                                                  \
  F(QString, sciIdIs)                                                                               \
  F(QString, sciKlicNclp)                                                                           \
  F(qint16, sciKrok)                                                                                \
  F(QString, sciprubeh)                                                                             \
  F(QString, pozn)
HX_RECORD(LabVysl, TRec_LabVysl_FIELDS)

/// The numeric value of a result item (table `LabVyslNum`, key `idz` = the item).
#define TRec_LabVyslNum_FIELDS(F, C, N)                                                             \
  F(QUuid, idz)                                                                                     \
  F(QString, priznakKvant)                                                                          \
  F(QString, jednotka)                                                                              \
  F(double, hodnota)                                                                                \
  F(QString, prepocetJednotLclp)                                                                    \
  F(QString, prepocetPrepfak)                                                                       \
  F(QString, prepocetTyppolFhLclp)                                                                  \
  F(qint32, nejistotaV1Tnejist)                                                                     \
  F(double, nejistotaV1Hnejist)                                                                     \
  F(qint32, nejistotaV2TnejistN)                                                                    \
  F(double, nejistotaV2HnejistN)                                                                    \
  F(double, nejistotaV2KAnalN)                                                                      \
  F(qint32, nejistotaV2TnejistV)                                                                    \
  F(double, nejistotaV2HnejistV)                                                                    \
  F(double, nejistotaV2KAnalV)                                                                      \
  F(double, skalaS1)                                                                                \
  F(double, skalaS2)                                                                                \
  F(double, skalaS3)                                                                                \
  F(double, skalaS4)                                                                                \
  F(double, skalaS5)                                                                                \
  F(double, skalaS6)                                                                                \
  F(double, skalaS7)                                                                                \
  F(double, skalaS8)                                                                                \
  F(QString, interpret_g_z)                                                                         \
  F(QString, skalaTyp)                                                                              \
  F(QString, skalaAtribut)                                                                          \
  F(QString, skalaSHodnO)                                                                           \
  F(QString, skalaTHodnO)
HX_RECORD(LabVyslNum, TRec_LabVyslNum_FIELDS)

/// A coded value of a result item (table `LabVyslForm`; `sHodnKo` is the column `SHodnKo`).
#define TRec_LabVyslForm_FIELDS(F, C, N)                                                            \
  F(QUuid, idf)                                                                                     \
  F(QUuid, idz)                                                                                     \
  F(QString, hodnotaKod)                                                                            \
  F(QString, hodnotaText)                                                                           \
  F(QString, sHodnKo)                                                                               \
  F(QString, hodnota2Klic)                                                                          \
  F(QString, hodnota2Text)                                                                          \
  F(QString, priznak2Kvant)                                                                         \
  F(double, hodnota2Cislo)                                                                          \
  F(QString, pozn)
HX_RECORD(LabVyslForm, TRec_LabVyslForm_FIELDS)

/// The text of a result item (table `LabVyslText`).
#define TRec_LabVyslText_FIELDS(F, C, N)                                                            \
  F(QUuid, idz)                                                                                     \
  F(QString, typVzniku)                                                                             \
  F(QString, mistoVzniku)                                                                           \
  F(bool, autorizace)                                                                               \
  F(qint16, radZahlavi)                                                                             \
  F(qint16, radPaty)                                                                                \
  F(qint16, pocStran)                                                                               \
  F(QString, textAutor)                                                                             \
  F(QString, textPtext)                                                                             \
  F(QString, textPrilohaTyp)                                                                        \
  F(QString, textPrilohaText)
HX_RECORD(LabVyslText, TRec_LabVyslText_FIELDS)

/// The microbiology header of a result item (table `LabVyslMbio`).
#define TRec_LabVyslMbio_FIELDS(F, C, N)                                                            \
  F(QUuid, idz)                                                                                     \
  F(QString, specKod)                                                                               \
  F(QString, specText)                                                                              \
  F(QString, subspecText)                                                                           \
  F(QString, ziskmatKod)                                                                            \
  F(QString, ziskmatText)                                                                           \
  F(QString, stavMat)                                                                               \
  F(QString, stavZprac)                                                                             \
  F(QString, vrMmn)                                                                                 \
  F(QString, vrMahn)                                                                                \
  F(QString, vrMlpn)                                                                                \
  F(QString, vrMzhl)
HX_RECORD(LabVyslMbio, TRec_LabVyslMbio_FIELDS)

/// One agent found (table `LabVyslMbioA`).
#define TRec_LabVyslMbioA_FIELDS(F, C, N)                                                           \
  F(QUuid, ida)                                                                                     \
  F(QUuid, idz)                                                                                     \
  F(QString, agensKod)                                                                              \
  F(QString, agensText)                                                                             \
  F(QString, dalsiVys)                                                                              \
  F(QString, pritomnost)                                                                            \
  F(QString, priznak)                                                                               \
  F(QString, kvantita)                                                                              \
  F(QString, druhVeliciny)                                                                          \
  F(QString, jednotka)                                                                              \
  F(QString, dourceni)                                                                              \
  F(QString, vrMahn)                                                                                \
  F(QString, vrMlpn)                                                                                \
  F(QString, vrMzhl)
HX_RECORD(LabVyslMbioA, TRec_LabVyslMbioA_FIELDS)

/// One property of an agent, such as its sensitivity to a substance (table `LabVyslMbioV`).
#define TRec_LabVyslMbioV_FIELDS(F, C, N)                                                           \
  F(QUuid, idv)                                                                                     \
  F(QUuid, ida)                                                                                     \
  F(QString, vlKod)                                                                                 \
  F(QString, vlText)                                                                                \
  F(QString, pritomnost)                                                                            \
  F(QString, dodatek)                                                                               \
  F(QString, latkaKod)                                                                              \
  F(QString, latkaText)                                                                             \
  F(QString, hodCitlivosti)                                                                         \
  F(QString, priznak)                                                                               \
  F(QString, kvantita)
HX_RECORD(LabVyslMbioV, TRec_LabVyslMbioV_FIELDS)

/// A block of lab items shown together (table `CisLabBloky`).
#define TRec_CisLabBloky_FIELDS(F, C, N)                                                            \
  F(QUuid, id)                                                                                      \
  F(QString, kod)                                                                                   \
  F(QString, nazev)
HX_RECORD(CisLabBloky, TRec_CisLabBloky_FIELDS)

/// A consultation report (table `KonzZpravy`); the text is stored as bytes.
#define TRec_KonzZpravy_FIELDS(F, C, N)                                                             \
  F(QUuid, id)                                                                                      \
  F(qint32, pacId)                                                                                  \
  F(QString, pracoviste)                                                                            \
  F(TDateTime, datZpravy)                                                                           \
  F(QString, icpZprac)                                                                              \
  F(QString, icpZad)                                                                                \
  F(QString, nazevZpravy)                                                                           \
  F(QString, textZpravy)                                                                            \
  F(QString, autorZpravy)                                                                           \
  F(QUuid, souborId)
HX_RECORD(KonzZpravy, TRec_KonzZpravy_FIELDS)

/// A dental laboratory order label (table `ProtetickeStitky`). The filler does not read `rok` (the year of
/// the number series); it stays 0.
#define TRec_ProtetickeStitky_FIELDS(F, C, N)                                                       \
  F(QUuid, id)                                                                                      \
  F(qint32, pacId)                                                                                  \
  F(QString, icp)                                                                                   \
  F(QString, pracoviste)                                                                            \
  F(QString, ordinace)                                                                              \
  F(QString, laborator)                                                                             \
  C(qint16, rok)                                                                                    \
  F(qint32, cisloStitku)                                                                            \
  F(QString, barva)                                                                                 \
  F(QString, slitina)                                                                               \
  F(QString, laborant)                                                                              \
  F(TDateTime, datObj)                                                                              \
  F(TDateTime, datNas)                                                                              \
  F(TDateTime, datZk1)                                                                              \
  F(TDateTime, datZk2)                                                                              \
  F(TDateTime, datZk3)                                                                              \
  F(TDateTime, datZk4)                                                                              \
  F(TDateTime, datZk5)                                                                              \
  F(QString, popis)
HX_RECORD(ProtetickeStitky, TRec_ProtetickeStitky_FIELDS)

/// One item of a label (table `ProtetickeStitkyProtetika`).
#define TRec_ProtetickeStitkyProtetika_FIELDS(F, C, N)                                              \
  F(QUuid, id)                                                                                      \
  F(QUuid, stitekId)                                                                                \
  F(QString, typ)                                                                                   \
  F(QString, kod)                                                                                   \
  F(QString, varianta)                                                                              \
  F(QString, zuby)                                                                                  \
  F(double, mnoz)                                                                                   \
  F(QString, mjd)                                                                                   \
  F(QString, popis)
HX_RECORD(ProtetickeStitkyProtetika, TRec_ProtetickeStitkyProtetika_FIELDS)

// A results-overview line to or from a lab report header or a consult report: `id`, `pacId`, the date
// (`datOdberu` or `datZpravy` as `datVysledku`), `icpZprac`, `icpZad` and `pracoviste`; everything else of
// the target stays empty, `typVysledku` included (the caller sets it).
void PrevedRec_LabHlavNaVysledky(TRec_LabHlav rec, TRec_Vysledky &vysledky);
// Goes the other way and also carries `datVysledkuFormat` into `datOdberuFormat`: a line dated 1
// May 2023 with "MR" gives a header with the same date and "MR", still meaning May 2023 as a
// whole. The result is a partial header. `typOdberu`, `souborId`, `datPrijmu` and `procedura` have
// no place in an overview line, so they come out empty even if the line was itself made from a
// full header. Use the copied `id` to find the stored row when those are needed. `typVysledku` is
// not checked, so the caller must know that the line stands for a lab report.
void PrevedRec_VysledkyNaLabHlav(TRec_Vysledky rec, TRec_LabHlav &labHlav);
// Replaces the whole line, so the order matters: convert first, then set `typVysledku` to
// 'KonzZpravy'; a value set before the call is lost. The title, text, author and `souborId` of the
// report are not carried over, because an overview line has no fields for them.
// `datVysledkuFormat` ends up empty as well, also when the same variable held a lab line with "MR"
// just before, so a reused variable does not pass its old format on to the report. The source is
// taken by value and stays as it was.
void PrevedRec_KonzZpravyNaVysledky(TRec_KonzZpravy rec, TRec_Vysledky &vysledky);
// The result identifies a report but does not contain it: `nazevZpravy`, `textZpravy`,
// `autorZpravy` and `souborId` come out empty, so saving it over the stored report as it stands
// would lose the text. `typVysledku` is not looked at, and a lab line is converted without
// complaint; its `id` would then be that of a lab report header, and a date of 1 May 2023 with
// "MR" would turn into the exact day, since the format is dropped. Check the type of the line
// before calling.
void PrevedRec_VysledkyNaKonzZpravy(TRec_Vysledky rec, TRec_KonzZpravy &konzZpravy);

/// Print settings of a consult report, exchanged with its print-settings dialog.
struct TRec_KONZVYS02 {
  // The initial value makes an untouched object mean A4 portrait. The range is not enforced here:
  // a 0 or a 7 is kept in the member as it is, so code that compares with 1 to recognise A4 would
  // miss those values, while a comparison with 2 picks out A5 and leaves all the rest to A4.
  qint32 Format = 1; ///< 1 A4 portrait, 2 A5 landscape; any other value is shown as A4
  // The initialiser is needed because the struct has no constructor of its own: without it a local
  // object would hold an indeterminate value here until somebody assigned one.
  bool ZobrazeniNahledu = false;
  // Independent of `ZvolenaTiskarna` as far as this struct goes: setting one does not change the
  // other. A fresh object has false here and an empty printer name, which means that it neither
  // asks for the default printer nor names another one. Code that reads the settings has to allow
  // for that combination as well as for true together with a name left from an earlier choice.
  bool TiskNaVychoziTiskarnu = false;
  // Needs no initialiser, as a `QString` starts out null, which also counts as empty. Test it with
  // `isEmpty()` rather than `isNull()`: a name that was assigned as an empty text is not null, yet
  // it names no printer either.
  QString ZvolenaTiskarna;
};

/// The user's colour evaluation of lab values (`UsersNastaveni` keys "BarHodLabVys", "BarHodLabVysNormHod",
/// "BarHodLabVysMimoHod1" to "BarHodLabVysMimoHod4"); a colour is a name or a number, empty = default.
struct TRec_Param_HodnoceniLabVys {
  // Off until set, so a default-constructed object means no colour evaluation. The switch and the
  // colours are separate values: turning it off does not clear the colours below, and they are
  // still there when it is turned on again. A colour being filled in therefore does not tell that
  // the evaluation is on; this member has to be asked first. It belongs to the key "BarHodLabVys",
  // the one without a suffix.
  bool BarevneHodnoceniLabVys = false;
  // Colours are kept as text because one member has to hold three different cases: a name, a
  // number written in digits, or nothing at all. An integer could not hold a name and would need a
  // reserved value to mean "default". The text is not checked or converted here, so code that uses
  // it has to tell the cases apart, testing for empty first. This one goes with the key
  // "BarHodLabVysNormHod".
  QString BarevneHodnoceniLabVys_NormHod;
  // The four numbered colours pair with the keys by their number, this one with
  // "BarHodLabVysMimoHod1". The member names are longer than the keys, with
  // `BarevneHodnoceniLabVys_` where the key has "BarHodLabVys", so a key cannot be formed from the
  // member name by just dropping the underscore.
  QString BarevneHodnoceniLabVys_MimoHod1;
  // Each colour falls back to its default on its own: with this one empty and
  // `BarevneHodnoceniLabVys_MimoHod1` filled in, only this one takes the default, and it does not
  // inherit its neighbour's colour by anything in this struct.
  QString BarevneHodnoceniLabVys_MimoHod2;
  // Goes with "BarHodLabVysMimoHod3". All the colour members have the same type, so the compiler
  // does not notice two of them being swapped when they are loaded or saved; check the number on
  // both sides of each assignment.
  QString BarevneHodnoceniLabVys_MimoHod3;
  // The last of the numbered colours. Another one would need a member here and a key of its own in
  // `UsersNastaveni`, as the members are separate and not an array that a loop could extend.
  QString BarevneHodnoceniLabVys_MimoHod4;
};

namespace hx::data {

// Gives the descriptions of the records declared with `HX_RECORD` above, thirteen in all, from
// `TRec_Vysledky` to `TRec_ProtetickeStitkyProtetika`. The two settings structs are plain types
// without a field list and are not among them. A new record takes three steps: its list and
// `HX_RECORD` here, its `HX_RECORD_INFO` in records_lab.cpp and its entry in this function. The
// last is easy to miss, because without it everything still compiles and only code that walks this
// list does not see the record. The list is returned by value, so a caller may reorder or filter
// its copy, but the descriptions it points to are const and shared and must not be deleted.
QList<const RecordInfo *> recordsLab();

} // namespace hx::data
