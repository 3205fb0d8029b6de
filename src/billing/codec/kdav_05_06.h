// Documents 05 (irregular care: P, V, N) and 06 (referral voucher: E, V).
#pragma once

#include "billing/codec/kdav.h"

/// Document 05 header, 49 characters.
struct TRec_KDAV_Doklad_05 {
  QString typ;
  qint32 pcid = 0;
  QString pcpo;
  QString pico;
  QString pvar;
  QString podb;
  Currency phcel;
  qint32 pcbod = 0;
  qint32 ppor = 0;
  QString dtyp;
  bool operator==(const TRec_KDAV_Doklad_05 &) const = default;
};

struct TRec_KDAVTXT_Doklad_05 {
  TKdavText<1> typ;
  TKdavText<7> pcid;
  TKdavText<3> pcpo;
  TKdavText<8> pico;
  TKdavText<6> pvar;
  TKdavText<3> podb;
  TKdavText<10> phcel;
  TKdavText<7> pcbod;
  TKdavText<3> ppor;
  TKdavText<1> dtyp;
};

/// Document 05 procedure line, 30 characters; each names the insured person it was given to.
struct TRec_KDAV_Vykon_05 {
  QString typ;
  TDateTime vdat;
  QString vrod;
  QString vkod;
  QString vdia;
  QString vtyp;
  bool operator==(const TRec_KDAV_Vykon_05 &) const = default;
};

struct TRec_KDAVTXT_Vykon_05 {
  TKdavText<1> typ;
  TKdavText<8> vdat;
  TKdavText<10> vrod;
  TKdavText<5> vkod;
  TKdavText<5> vdia;
  TKdavText<1> vtyp;
};

/// Document 05 compensation line, 13 characters: a compensation of one insured person.
struct TRec_KDAV_Nahrada_05 {
  QString typ;
  QString nrod;
  QString ntyp;
  QString typn;
  bool operator==(const TRec_KDAV_Nahrada_05 &) const = default;
};

struct TRec_KDAVTXT_Nahrada_05 {
  TKdavText<1> typ;
  TKdavText<10> nrod;
  TKdavText<1> ntyp;
  TKdavText<1> typn;
};

/// Document 06 header, 100 characters.
struct TRec_KDAV_Doklad_06 {
  QString typ;
  qint32 ecid = 0;
  qint32 estr = 0;
  qint32 epoc = 0;
  qint32 epor = 0;
  QString ecpo;
  QString etpp;
  QString eico;
  QString evar;
  QString eodb;
  QString erod;
  QString ezdg;
  QString ekon;
  QString eicz;
  qint32 ecdz = 0;
  TDateTime edat; ///< referral date; blank in the line when not set
  Currency eccel;
  qint32 ecbod = 0;
  QString eodz;
  QString evarz;
  QString dtyp;
  bool operator==(const TRec_KDAV_Doklad_06 &) const = default;
};

struct TRec_KDAVTXT_Doklad_06 {
  TKdavText<1> typ;
  TKdavText<7> ecid;
  TKdavText<1> estr;
  TKdavText<1> epoc;
  TKdavText<3> epor;
  TKdavText<3> ecpo;
  TKdavText<1> etpp;
  TKdavText<8> eico;
  TKdavText<6> evar;
  TKdavText<3> eodb;
  TKdavText<10> erod;
  TKdavText<5> ezdg;
  TKdavText<1> ekon;
  TKdavText<8> eicz;
  TKdavText<7> ecdz;
  TKdavText<8> edat;
  TKdavText<10> eccel;
  TKdavText<7> ecbod;
  TKdavText<3> eodz;
  TKdavText<6> evarz;
  TKdavText<1> dtyp;
};

/// Document 06 procedure line, 16 characters.
struct TRec_KDAV_Vykon_06 {
  QString typ;
  TDateTime vdat;
  QString vkod;
  qint32 vpoc = 0;
  QString vtyp;
  bool operator==(const TRec_KDAV_Vykon_06 &) const = default;
};

struct TRec_KDAVTXT_Vykon_06 {
  TKdavText<1> typ;
  TKdavText<8> vdat;
  TKdavText<5> vkod;
  TKdavText<1> vpoc;
  TKdavText<1> vtyp;
};

HX_KDAV_CTE_I_PISE(Doklad_05, Doklad_05)
HX_KDAV_CTE_I_PISE(Vykon_05, Vykon_05)
HX_KDAV_CTE_I_PISE(Nahrada_05, Nahrada_05)
HX_KDAV_CTE_I_PISE(Doklad_06, Doklad_06)
HX_KDAV_CTE_I_PISE(Vykon_06, Vykon_06)
