// Reading the data-interface records back into the documents in memory: each reader converts a fixed-width
// record to its typed record and sets the header or appends a line, optionally re-pricing from the codebooks.
#pragma once

#include "billing/codec/kdav_davka.h"
#include "billing/run/zaznamy_dokladu.h"

#include <QtSql/QSqlDatabase>

namespace hx::billing {

/// What the readers take from outside the record: the compensation codebook (`Kody`, `KodyNah` of the
/// context), and, when `Aktualizovat` is on, the connection the codebooks are read on, so that points and
/// prices come from the codebooks valid on each line's date instead of from the file.
struct TKontextCteni {
  TKontextZaznamu Zaznamy;
  bool Aktualizovat = false;
  QSqlDatabase Ciselniky;
  /// The practice code of a batch compensation code; empty when unknown or without one.
  QString kodNahradyPraxe(const QString &kodNah) const;
};

/// A drug code as the release of its date stores it: after 30 June 2006 seven characters ("00" put in front
/// of a shorter code), on or before that day the last five of a longer one.
QString NormalizujKodLeciva(const QString &kod, TDateTime datLec);

// Headers. Every reader converts first, so that a record that does not convert leaves the document as it was.
void SetZahlavi_KDAVTXT(TDokladPoj_01 &d, const TRec_KDAVTXT_Doklad_01 &txt, const TRec_KDAV_CommDavka &davka);
void SetZahlavi_KDAVTXT(TDokladPoj_01s &d, const TRec_KDAVTXT_Doklad_01s &txt, const TRec_KDAV_CommDavka &davka);
void SetZahlavi_KDAVTXT(TDokladPoj_06 &d, const TRec_KDAVTXT_Doklad_06 &txt, const TRec_KDAV_CommDavka &davka);
void SetZahlavi_KDAVTXT(TDokladPoj_05 &d, const TRec_KDAVTXT_Doklad_05 &txt, const TRec_KDAV_CommDavka &davka);
/// A drug document takes its lead number and insurer from the header of the document it hangs on.
void SetZahlavi_KDAVTXT(TDokladPoj_03 &d, const TRec_KDAVTXT_Doklad_03 &txt, const TRec_KDAV_CommDavka &davka,
                        const TRec_PojDoklady &DoklPo_Zahlavi);
void SetZahlavi_KDAVTXT(TDokladPoj_03s &d, const TRec_KDAVTXT_Doklad_03s &txt, const TRec_KDAV_CommDavka &davka,
                        const TRec_PojDoklady &DoklPo_Zahlavi);

// Lines; nothing is added to the header's totals.
void AddVykon_KDAVTXT(TDokladPoj_01 &d, const TRec_KDAVTXT_Vykon_01 &txt, const TKontextCteni &k);
void AddVykon_KDAVTXT_DR62_072018(TDokladPoj_01 &d, const TRec_KDAVTXT_Vykon_01_DR62_072018 &txt, const TKontextCteni &k);
void AddVykon_KDAVTXT(TDokladPoj_01s &d, const TRec_KDAVTXT_Vykon_01s &txt, const TKontextCteni &k);
void AddVykon_KDAVTXT_DR62_072018(TDokladPoj_01s &d, const TRec_KDAVTXT_Vykon_01s_DR62_072018 &txt,
                                  const TKontextCteni &k);
void AddVykon_KDAVTXT(TDokladPoj_06 &d, const TRec_KDAVTXT_Vykon_06 &txt, const TKontextCteni &k);
void AddVykon_KDAVTXT(TDokladPoj_05 &d, const TRec_KDAVTXT_Vykon_05 &txt, const TKontextCteni &k);
void AddLecivo_KDAVTXT_DR6(TDokladPoj_03 &d, const TRec_KDAVTXT_Lecivo_03_DR6 &txt, const TKontextCteni &k);
void AddLecivo_KDAVTXT_DR6_072006(TDokladPoj_03 &d, const TRec_KDAVTXT_Lecivo_03_DR6_072006 &txt, const TKontextCteni &k);
void AddLecivo_KDAVTXT_DR62_042012(TDokladPoj_03 &d, const TRec_KDAVTXT_Lecivo_03_DR62_042012 &txt,
                                   const TKontextCteni &k);
void AddLecivo_KDAVTXT_DR6(TDokladPoj_03s &d, const TRec_KDAVTXT_Lecivo_03s_DR6 &txt, const TKontextCteni &k);
void AddLecivo_KDAVTXT_DR6_072006(TDokladPoj_03s &d, const TRec_KDAVTXT_Lecivo_03s_DR6_072006 &txt,
                                  const TKontextCteni &k);

// Vouchers, transport and registrations: their headers carry no document number of their own where the writer
// writes none (12, 14).
void SetZahlavi_KDAVTXT(TDokladPoj_12 &d, const TRec_KDAVTXT_Doklad_12 &txt, const TRec_KDAV_CommDavka &davka);
void SetZahlavi_KDAVTXT(TDokladPoj_14 &d, const TRec_KDAVTXT_Doklad_14 &txt, const TRec_KDAV_CommDavka &davka);
void SetZahlavi_KDAVTXT_DR62_062013(TDokladPoj_14 &d, const TRec_KDAVTXT_Doklad_14_DR62_062013 &txt,
                                    const TRec_KDAV_CommDavka &davka);
void SetZahlavi_KDAVTXT_DR6(TDokladPoj_34 &d, const TRec_KDAVTXT_Doklad_34_DR6 &txt, const TRec_KDAV_CommDavka &davka);
void SetZahlavi_KDAVTXT_DR62_072009(TDokladPoj_34 &d, const TRec_KDAVTXT_Doklad_34_DR62_072009 &txt,
                                    const TRec_KDAV_CommDavka &davka);
void SetZahlavi_KDAVTXT_DR62_042018(TDokladPoj_34 &d, const TRec_KDAVTXT_Doklad_34_DR62_042018 &txt,
                                    const TRec_KDAV_CommDavka &davka);
void SetZahlavi_KDAVTXT_DR6(TDokladPoj_36 &d, const TRec_KDAVTXT_Doklad_36_DR6 &txt, const TRec_KDAV_CommDavka &davka);
void SetZahlavi_KDAVTXT_DR62(TDokladPoj_36 &d, const TRec_KDAVTXT_Doklad_36_DR62 &txt, const TRec_KDAV_CommDavka &davka);
void SetZahlavi_KDAVTXT_DR62_012010(TDokladPoj_36 &d, const TRec_KDAVTXT_Doklad_36_DR62_012010 &txt,
                                    const TRec_KDAV_CommDavka &davka);
void SetZahlavi_KDAVTXT(TDokladPoj_80 &d, const TRec_KDAVTXT_Doklad_80 &txt, const TRec_KDAV_CommDavka &davka);

/// An aid of the voucher; re-priced as one piece of the aids codebook's price, the record carrying no quantity.
void AddPomucka_KDAVTXT(TDokladPoj_12 &d, const TRec_KDAVTXT_Pomucka_12 &txt, const TKontextCteni &k);
void AddPomucka_KDAVTXT(TDokladPoj_14 &d, const TRec_KDAVTXT_Pomucka_14 &txt, const TKontextCteni &k);
/// A transport line, dated on the day of the transport and re-priced from the transport tariff.
void AddVykon_KDAVTXT(TDokladPoj_34 &d, const TRec_KDAVTXT_Vykon_34 &txt, const TKontextCteni &k);
/// A trip; re-priced from the tariff of the document's transport code, which the line does not carry.
void AddVykon_KDAVTXT_DR6(TDokladPoj_36 &d, const TRec_KDAVTXT_Vykon_36_DR6 &txt, const TKontextCteni &k);
void AddVykon_KDAVTXT_DR62_072009(TDokladPoj_36 &d, const TRec_KDAVTXT_Vykon_36_DR62_072009 &txt, const TKontextCteni &k);
void AddVykon_KDAVTXT_DR62_012010(TDokladPoj_36 &d, const TRec_KDAVTXT_Vykon_36_DR62_012010 &txt, const TKontextCteni &k);
void AddVykon_KDAVTXT_DR62_072024(TDokladPoj_36 &d, const TRec_KDAVTXT_Vykon_36_DR62_072024 &txt, const TKontextCteni &k);
void AddVykon_KDAVTXT(TDokladPoj_80 &d, const TRec_KDAVTXT_Vykon_80 &txt);

// Other records.
void AddODiagnoza_KDAVTXT(TDokladPoj_ODiagnozy &d, const TRec_KDAVTXT_ODiagnoza &txt);
/// Nothing is appended when the batch code is unknown or stands for no practice code.
void AddNahrada_KDAVTXT(TDokladPoj_Nahrady &d, const TRec_KDAVTXT_Nahrada &txt, const TKontextCteni &k);
/// The compensation goes to the first line of the insured number that has none yet.
void AddNahrada_KDAVTXT(TDokladPoj_05 &d, const TRec_KDAVTXT_Nahrada_05 &txt, const TKontextCteni &k);

} // namespace hx::billing
