// Contract, price and limit codebook records: contracted codes and procedures, binding rules, code
// representatives, holidays, transport rates, frequency limits, materials, the price list, calculations.
#pragma once

#include "core/data/record.h"
#include "core/data/records_vzp.h"

#include <QtCore/QList>

// In contract and rate rows an empty (or NULL) insurer, provider number, specialty or centre stands for
// every value; the loaders try the exact row first and relax the keys in a fixed order.

/// A code contracted with an insurer (table `CisSmluvniKody`, column `typkod`); an empty insurer,
/// provider number, specialty or centre matches any.
#define TRec_CisSmluvniKody_FIELDS(F, C, N)                                                         \
  F(qint32, id)                                                                                     \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, kodPoj)                                                                                \
  F(QString, icp)                                                                                   \
  F(QString, odb)                                                                                   \
  F(QString, stred)                                                                                 \
  F(QString, psymbol)                                                                               \
  F(QString, typKod)                                                                                \
  F(QString, kod)
HX_RECORD(CisSmluvniKody, TRec_CisSmluvniKody_FIELDS)

/// A procedure defined by the contract with an insurer (table `CisSmluvniVykony`); an empty insurer
/// stands for every insurer.
#define TRec_CisSmluvniVykony_FIELDS(F, C, N)                                                       \
  F(qint32, id)                                                                                     \
  F(QString, kodPoj)                                                                                \
  F(QString, kod)                                                                                   \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  TRec_VykonVZP_SLOUPCE(F, C, N)
HX_RECORD(CisSmluvniVykony, TRec_CisSmluvniVykony_FIELDS)

/// A binding rule (table `CisVykonyVazby`, read through `V_CisVykonyVazby`): a list type is 0 (no
/// condition), 1 (the value must be in the list) or 2 (must not be).
#define TRec_CisVykonyVazby_FIELDS(F, C, N)                                                         \
  F(QUuid, id)                                                                                      \
  F(qint32, kodpoj_typSeznamu)                                                                      \
  F(QString, kodpoj_seznam)                                                                         \
  F(qint32, druhpoj_typSeznamu)                                                                     \
  F(QString, druhpoj_seznam)                                                                        \
  F(qint32, pracoviste_typSeznamu)                                                                  \
  F(QString, pracoviste_seznam)                                                                     \
  F(qint32, icp_typSeznamu)                                                                         \
  F(QString, icp_seznam)                                                                            \
  F(qint32, odb_typSeznamu)                                                                         \
  F(QString, odb_seznam)                                                                            \
  F(qint32, stred_typSeznamu)                                                                       \
  F(QString, stred_seznam)                                                                          \
  F(qint32, psymbol_typSeznamu)                                                                     \
  F(QString, psymbol_seznam)                                                                        \
  F(qint32, zdia_typSeznamu)                                                                        \
  F(QString, zdia_seznam)                                                                           \
  F(qint32, odia_typSeznamu)                                                                        \
  F(QString, odia_seznam)                                                                           \
  F(bool, kontrolaVeku)                                                                             \
  F(qint16, vekOd)                                                                                  \
  F(qint16, vekDo)                                                                                  \
  F(bool, pouzeNepracDny)                                                                           \
  F(bool, vykKlinVys)                                                                               \
  F(QString, typVykZum)                                                                             \
  F(QString, kodVykZum)                                                                             \
  F(QString, vazebnyTypVykZum)                                                                      \
  F(QString, vazebnyKodVykZum)                                                                      \
  F(double, mnozstvi)                                                                               \
  F(bool, doplnovat)                                                                                \
  F(double, maximalnimnozstvi)
HX_RECORD(CisVykonyVazby, TRec_CisVykonyVazby_FIELDS)

/// A representative code that enters a set of items at once (table `CisZastupciKodu`).
#define TRec_CisZastupciKodu_FIELDS(F, C, N)                                                        \
  F(QUuid, id)                                                                                      \
  F(qint32, pacId)                                                                                  \
  F(QString, kod)                                                                                   \
  F(QString, nazev)                                                                                 \
  F(QString, typDok)                                                                                \
  F(QString, icp)                                                                                   \
  F(QString, odb)                                                                                   \
  F(QString, stred)                                                                                 \
  F(QString, psymbol)                                                                               \
  F(QString, icpZad)                                                                                \
  F(QString, odbZad)                                                                                \
  F(QString, stredZad)
HX_RECORD(CisZastupciKodu, TRec_CisZastupciKodu_FIELDS)

/// One item of a representative code (table `CisZastupciKoduPolozky`).
#define TRec_CisZastupciKoduPolozky_FIELDS(F, C, N)                                                 \
  F(QUuid, id)                                                                                      \
  F(QUuid, zastupceId)                                                                              \
  F(QString, typ)                                                                                   \
  F(QString, typVykZum)                                                                             \
  F(QString, kodVykZum)                                                                             \
  F(QString, kodCen)                                                                                \
  F(QString, kodVarCen)                                                                             \
  F(double, mnozstvi)
HX_RECORD(CisZastupciKoduPolozky, TRec_CisZastupciKoduPolozky_FIELDS)

/// A public holiday (table `CisSvatky`); `datum` is the day without a time.
#define TRec_CisSvatky_FIELDS(F, C, N)                                                              \
  F(QUuid, id)                                                                                      \
  F(TDateTime, datum)                                                                               \
  F(QString, popis)
HX_RECORD_STRUCT(CisSvatky, TRec_CisSvatky_FIELDS)
/// Stores the day of `datum` without its time.
bool NaplnRec_CisSvatky(const QSqlRecord &row, TRec_CisSvatky &rec);

/// A contracted transport rate (table `CisSazbyDop`).
#define TRec_CisSazbyDOP_FIELDS(F, C, N)                                                            \
  F(QUuid, id)                                                                                      \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, kodPoj)                                                                                \
  F(QString, icp)                                                                                   \
  F(QString, stred)                                                                                 \
  F(QString, kodDop)                                                                                \
  F(qint32, smBody)                                                                                 \
  F(Currency, smCena)
HX_RECORD(CisSazbyDOP, TRec_CisSazbyDOP_FIELDS)

/// A frequency limit of one code (table `CisOmezeniFrekvence`); a pair with a zero count or a zero period
/// sets no limit.
#define TRec_CisOmezeniFrekvence_FIELDS(F, C, N)                                                    \
  F(qint32, id)                                                                                     \
  F(QString, typKod)                                                                                \
  F(QString, kod)                                                                                   \
  F(qint16, pocRoky)                                                                                \
  F(qint16, roky)                                                                                   \
  F(qint16, pocMesice)                                                                              \
  F(qint16, mesice)                                                                                 \
  F(qint16, pocDny)                                                                                 \
  F(qint16, dny)                                                                                    \
  F(bool, kalendarniMesice)                                                                         \
  F(bool, kalendarniRoky)                                                                           \
  F(bool, rozlisovatLekare)
HX_RECORD(CisOmezeniFrekvence, TRec_CisOmezeniFrekvence_FIELDS)

/// A frequency limit with the name of its code (view `V_CisOmezeniFrekvence`).
#define TRec_CisOmezeniFrekvView_FIELDS(F, C, N)                                                    \
  F(qint32, id)                                                                                     \
  F(QString, typKod)                                                                                \
  F(QString, kod)                                                                                   \
  F(QString, naz)                                                                                   \
  F(qint16, pocRoky)                                                                                \
  F(qint16, roky)                                                                                   \
  F(qint16, pocMesice)                                                                              \
  F(qint16, mesice)                                                                                 \
  F(qint16, pocDny)                                                                                 \
  F(qint16, dny)                                                                                    \
  F(bool, kalendarniRoky)                                                                           \
  F(bool, kalendarniMesice)                                                                         \
  F(bool, rozlisovatLekare)
HX_RECORD(CisOmezeniFrekvView, TRec_CisOmezeniFrekvView_FIELDS)

/// A material of the practice (table `CisMaterial`).
#define TRec_CisMaterial_FIELDS(F, C, N)                                                            \
  F(qint32, id)                                                                                     \
  F(QString, kod)                                                                                   \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, naz)                                                                                   \
  F(QString, mjd)                                                                                   \
  F(Currency, cena)
HX_RECORD(CisMaterial, TRec_CisMaterial_FIELDS)

/// An item of the price list for services paid by the patient (table `Cenik`).
#define TRec_Cenik_FIELDS(F, C, N)                                                                  \
  F(QUuid, id)                                                                                      \
  F(QString, typ)                                                                                   \
  F(QString, kod)                                                                                   \
  F(bool, regPopl)                                                                                  \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(QString, naz)                                                                                   \
  F(QString, kodVar)                                                                                \
  F(QString, nazVar)                                                                                \
  F(qint32, trvani)                                                                                 \
  F(Currency, cena)                                                                                 \
  F(double, dph)                                                                                    \
  F(QString, kodMeny)                                                                               \
  F(QString, mjd)                                                                                   \
  F(bool, zaloha)                                                                                   \
  F(QString, kodVyuctovaniZalohy)
HX_RECORD(Cenik, TRec_Cenik_FIELDS)

/// A price-list group (table `CenikoveSkupiny`).
#define TRec_CenikoveSkupiny_FIELDS(F, C, N)                                                        \
  F(QUuid, id)                                                                                      \
  F(QString, nazev)
HX_RECORD(CenikoveSkupiny, TRec_CenikoveSkupiny_FIELDS)

/// A per-minute cost calculation of a surgery (table `Kalkulace`); `platnost` 1 = in force.
#define TRec_Kalkulace_FIELDS(F, C, N)                                                              \
  F(QUuid, id)                                                                                      \
  F(QString, kodOrd)                                                                                \
  F(TDateTime, platnost_od)                                                                         \
  F(TDateTime, platnost_do)                                                                         \
  F(qint32, prac_dny)                                                                               \
  F(double, prac_doba)                                                                              \
  F(qint16, dovolena)                                                                               \
  F(qint16, platnost)                                                                               \
  F(Currency, cenaMin)
HX_RECORD(Kalkulace, TRec_Kalkulace_FIELDS)

/// A cost item of a calculation (table `KalkulacePolozky`); `kalk_id` is the column `kalkId`.
#define TRec_KPolozky_FIELDS(F, C, N)                                                               \
  F(QUuid, id)                                                                                      \
  N(QUuid, kalk_id, "kalkId")                                                                       \
  F(qint16, cislo)                                                                                  \
  F(QString, polozka)                                                                               \
  F(Currency, hodnota)
HX_RECORD(KPolozky, TRec_KPolozky_FIELDS)

/// One window of a frequency check, built by the check of the insurer documents from a limit and the date
/// under test; no loader fills it.
struct TRec_KontrolyOFR {
  TDateTime dat;    ///< first day of the window that ends on the date under test
  double pocet = 0; ///< times allowed in the window
  QString omezeni;  ///< the limit as a short text ("dny 2/30", "1x v kal. měsíci")
  bool rozlisovatLekare = false;
};

/// The contracted code for the record's insurer (or any), code kind `typKod` and code `kod`, looked up by
/// the record's provider number `icp`, specialty `odb` and centre `stred`. Point mode (at `datz`) tries
/// seven key combinations, from the exact row to the row that leaves all three empty, and reads the first
/// row found. Interval mode (`datu` set, not before `datz`) takes the first of four combinations that has
/// any row over `datz`..`datu` and returns the gap-free test over those rows alone; the record is kept.
bool NactiRec_CisSmluvniKody(TRec_CisSmluvniKody &rec);
/// The contracted procedure `kod` of the record's insurer or of all insurers (without an insurer: only the
/// rows for all insurers), in point or interval mode.
bool NactiRec_CisSmluvniVykony(TRec_CisSmluvniVykony &rec);
bool NactiRec_CisZastupciKodu_Id(TRec_CisZastupciKodu &rec);
/// Whether `datum` is a holiday; the stored day is compared whatever time of day it carries.
bool NactiRec_CisSvatky(TRec_CisSvatky &rec);
/// The rate of the transport code `kodDop` for the record's insurer (or any) valid at `datz`: the row for
/// the provider number and centre, then for the provider number alone, then for the centre alone, then
/// for neither. An empty `icp` or `stred` of the record matches rows whose value is an empty text.
bool NactiRec_CisSazbyDOP(TRec_CisSazbyDOP &rec);
bool NactiRec_CisOmezeniFrekvence(TRec_CisOmezeniFrekvence &rec);
bool NactiRec_CisMaterial(TRec_CisMaterial &rec);
/// The price-list item of kind `typ`, code `kod` and variant `kodVar` valid at `datz`; an empty variant
/// finds only the item without variants.
bool NactiRec_Cenik(TRec_Cenik &rec);
bool NactiRec_CenikoveSkupiny_Id(TRec_CenikoveSkupiny &rec);

namespace hx::data {

QList<const RecordInfo *> recordsContract();

} // namespace hx::data
