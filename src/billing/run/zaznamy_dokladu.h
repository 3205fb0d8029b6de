// The data-interface records of the documents in memory: each writer builds the typed record of a header,
// line, other diagnosis or compensation and returns it converted to its fixed-width record.
#pragma once

#include "billing/codec/kdav_01.h"
#include "billing/codec/kdav_03.h"
#include "billing/codec/kdav_05_06.h"
#include "billing/codec/kdav_12_14.h"
#include "billing/codec/kdav_34_36.h"
#include "billing/codec/kdav_80.h"
#include "billing/run/doklady_poj.h"

#include <QtCore/QStringList>

namespace hx::billing {

/// What the writers take from outside the document: the practice's identification number, whether batches
/// carry price attributes, and the compensation codebook as parallel lists of practice and batch codes.
struct TKontextZaznamu {
  QString ic;
  bool kdavkyVcetneCenovychAtributu = false;
  QStringList Kody;
  QStringList KodyNah;
  /// The batch code of a practice compensation code; empty when unknown or without one.
  QString kodNahradyDavky(const QString &nah) const;
};

// Headers. `porDok` is the document's place in its batch; `icInsteadIcp` writes the practice's number.
TRec_KDAVTXT_Doklad_01 GetZahlavi_KDAVTXT(const TDokladPoj_01 &d, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k);
TRec_KDAVTXT_Doklad_01s GetZahlavi_KDAVTXT(const TDokladPoj_01s &d, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k);
TRec_KDAVTXT_Doklad_06 GetZahlavi_KDAVTXT(const TDokladPoj_06 &d, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k);
TRec_KDAVTXT_Doklad_03 GetZahlavi_KDAVTXT(const TDokladPoj_03 &d, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k);
TRec_KDAVTXT_Doklad_03s GetZahlavi_KDAVTXT(const TDokladPoj_03s &d, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k);
TRec_KDAVTXT_Doklad_05 GetZahlavi_KDAVTXT(const TDokladPoj_05 &d, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k);
TRec_KDAVTXT_Doklad_12 GetZahlavi_KDAVTXT(const TDokladPoj_12 &d, qint16 porDok);
TRec_KDAV_Doklad_14_DR62_092021 ZahlaviDokladu14(const TDokladPoj_14 &d, qint16 porDok);
TRec_KDAV_Doklad_34_DR62_042018 ZahlaviDokladu34(const TDokladPoj_34 &d, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k);
TRec_KDAV_Doklad_36_DR62_012010 ZahlaviDokladu36(const TDokladPoj_36 &d, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k);
TRec_KDAVTXT_Doklad_80 GetZahlavi_KDAVTXT(const TDokladPoj_80 &d, bool icInsteadIcp, const TKontextZaznamu &k);

// Lines, in the typed form shared by the layouts of the record.
TRec_KDAV_Vykon_01s VykonDokladu01(const TDokladPoj_Vyk &d, qint32 vykId, bool zubni);
TRec_KDAVTXT_Vykon_06 GetVykon_KDAVTXT(const TDokladPoj_06 &d, qint32 vykId);
TRec_KDAV_Lecivo_03_DR62_042012 LecivoDokladu03(const TDokladPoj_Lec &d, qint32 lecId, bool sZvlastnimPriznakem);
TRec_KDAV_Lecivo_03s LecivoDokladu03s(const TDokladPoj_Lec &d, qint32 lecId);
TRec_KDAVTXT_Vykon_05 GetVykon_KDAVTXT(const TDokladPoj_05 &d, qint32 vykId);
/// False when the line has no compensation or its code has no batch code.
bool GetNahrada_KDAVTXT(const TDokladPoj_05 &d, qint32 vykId, const TKontextZaznamu &k, TRec_KDAVTXT_Nahrada_05 &rec);
TRec_KDAVTXT_Pomucka_12 GetPomucka_KDAVTXT(const TDokladPoj_12 &d, qint32 pomId);
TRec_KDAV_Pomucka_14 PomuckaDokladu14(const TDokladPoj_14 &d, qint32 pomId);
TRec_KDAVTXT_Vykon_34 GetVykon_KDAVTXT(const TDokladPoj_34 &d, qint32 vykId);
TRec_KDAV_Vykon_36_DR62_072009 VykonDokladu36(const TDokladPoj_36 &d, qint32 vykId);
TRec_KDAV_Vykon_36_DR62_012010 VykonDokladu36_DR62_012010(const TDokladPoj_36 &d, qint32 vykId);
TRec_KDAVTXT_Vykon_80 GetVykon_KDAVTXT(const TDokladPoj_80 &d, qint32 vykId);

TRec_KDAVTXT_ODiagnoza GetODiagnoza_KDAVTXT(const TDokladPoj_ODiagnozy &d, qint32 diaId);
/// False, with `rec` left as it was, when the code has no batch code.
bool GetNahrada_KDAVTXT(const TDokladPoj_Nahrady &d, qint32 nahId, const TKontextZaznamu &k, TRec_KDAVTXT_Nahrada &rec);

} // namespace hx::billing
