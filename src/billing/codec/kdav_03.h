// Drug documents 03 and 03s: the header line Z and the drug lines L in each release's layout.
#pragma once

#include "billing/codec/kdav.h"

/// Drug document header, 67 characters; 03 and 03s share it.
struct TRec_KDAV_Doklad_03 {
  QString typ;
  qint32 hcid = 0;
  qint32 hstr = 0;
  qint32 hpoc = 0;
  qint32 hpor = 0;
  QString hico;
  QString hvar;
  QString hodb;
  QString hrod;
  QString hzdg;
  QString hrez;
  Currency hccel;
  QString htyp;
  bool operator==(const TRec_KDAV_Doklad_03 &) const = default;
};
struct TRec_KDAV_Doklad_03s : TRec_KDAV_Doklad_03 {};

struct TRec_KDAVTXT_Doklad_03 {
  TKdavText<1> typ;
  TKdavText<7> hcid;
  TKdavText<1> hstr;
  TKdavText<1> hpoc;
  TKdavText<3> hpor;
  TKdavText<8> hico;
  TKdavText<6> hvar;
  TKdavText<3> hodb;
  TKdavText<10> hrod;
  TKdavText<5> hzdg;
  TKdavText<10> hrez;
  TKdavText<11> hccel;
  TKdavText<1> htyp;
};
struct TRec_KDAVTXT_Doklad_03s : TRec_KDAVTXT_Doklad_03 {};

#define HX_KDAVTXT_LECIVO_ZACATEK(sirkaKodu)                                                            \
  TKdavText<1> typ;                                                                                     \
  TKdavText<8> ldat;                                                                                    \
  TKdavText<1> ltpr;                                                                                    \
  TKdavText<1> lzvl;                                                                                    \
  TKdavText<sirkaKodu> lkod;                                                                            \
  TKdavText<11> lmno;                                                                                   \
  TKdavText<10> lfin;

/// Drug line of document 03 in the layouts DR6 (38 characters, five-character code) and DR6_072006
/// (40, seven-character code).
struct TRec_KDAV_Lecivo_03 {
  QString typ;
  TDateTime ldat;
  QString ltpr;
  QString lzvl;
  QString lkod;
  double lmno = 0;
  Currency lfin;
  QString ltyp;
  bool operator==(const TRec_KDAV_Lecivo_03 &) const = default;
};

template <int SirkaKodu> struct TRec_KDAVTXT_Lecivo_03_Sirka {
  HX_KDAVTXT_LECIVO_ZACATEK(SirkaKodu)
  TKdavText<1> ltyp;
};
struct TRec_KDAVTXT_Lecivo_03_DR6 : TRec_KDAVTXT_Lecivo_03_Sirka<5> {};
struct TRec_KDAVTXT_Lecivo_03_DR6_072006 : TRec_KDAVTXT_Lecivo_03_Sirka<7> {};

/// Drug line of document 03 with the item's diagnosis, 45 characters.
struct TRec_KDAV_Lecivo_03_DR62_042012 : TRec_KDAV_Lecivo_03 {
  QString lvdg;
  bool operator==(const TRec_KDAV_Lecivo_03_DR62_042012 &) const = default;
};

struct TRec_KDAVTXT_Lecivo_03_DR62_042012 {
  HX_KDAVTXT_LECIVO_ZACATEK(7)
  TKdavText<5> lvdg;
  TKdavText<1> ltyp;
};

/// Drug line of document 03s: quadrant, tooth and two reserved places before `ltyp`; 42 characters
/// in DR6, 44 in DR6_072006.
struct TRec_KDAV_Lecivo_03s : TRec_KDAV_Lecivo_03 {
  QString lkva;
  QString lzub;
  QString lr1;
  QString lr2;
  bool operator==(const TRec_KDAV_Lecivo_03s &) const = default;
};

template <int SirkaKodu> struct TRec_KDAVTXT_Lecivo_03s_Sirka {
  HX_KDAVTXT_LECIVO_ZACATEK(SirkaKodu)
  TKdavText<1> lkva;
  TKdavText<1> lzub;
  TKdavText<1> lr1;
  TKdavText<1> lr2;
  TKdavText<1> ltyp;
};
struct TRec_KDAVTXT_Lecivo_03s_DR6 : TRec_KDAVTXT_Lecivo_03s_Sirka<5> {};
struct TRec_KDAVTXT_Lecivo_03s_DR6_072006 : TRec_KDAVTXT_Lecivo_03s_Sirka<7> {};

HX_KDAV_CTE_I_PISE(Doklad_03, Doklad_03)
HX_KDAV_CTE_I_PISE(Doklad_03s, Doklad_03s)
HX_KDAV_CTE_I_PISE(Lecivo_03_DR6, Lecivo_03)
HX_KDAV_CTE_I_PISE(Lecivo_03_DR6_072006, Lecivo_03)
HX_KDAV_CTE_I_PISE(Lecivo_03_DR62_042012, Lecivo_03_DR62_042012)
HX_KDAV_CTE_I_PISE(Lecivo_03s_DR6, Lecivo_03s)
HX_KDAV_CTE_I_PISE(Lecivo_03s_DR6_072006, Lecivo_03s)
/// The drug line the releases DR62_072009 to DR62_012012 write: the DR6_072006 layout, joined the same way.
TRec_KDAVTXT SestavVetuKDAVTXT_Lecivo_03_DR62_072009(const TRec_KDAVTXT_Lecivo_03_DR6_072006 &txt);
