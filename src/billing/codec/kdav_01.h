// Documents 01 (ambulatory) and 01s (dental): the header line A and the procedure lines V.
#pragma once

#include "billing/codec/kdav.h"

/// Document header, 93 characters; 01 and 01s share it.
struct TRec_KDAV_Doklad_01 {
  QString typ;
  qint32 hcid = 0;
  qint32 hstr = 0;
  qint32 hpoc = 0;
  qint32 hpor = 0;
  QString hcpo;
  QString htpp;
  QString hico;
  QString hvar;
  QString hodb;
  QString hrod;
  QString hzdg;
  QString hkon;
  QString hicz;
  qint32 hcdz = 0;
  QString hrez;
  Currency hccel;
  qint32 hcbod = 0;
  QString dtyp;
  bool operator==(const TRec_KDAV_Doklad_01 &) const = default;
};
struct TRec_KDAV_Doklad_01s : TRec_KDAV_Doklad_01 {};

struct TRec_KDAVTXT_Doklad_01 {
  TKdavText<1> typ;
  TKdavText<7> hcid;
  TKdavText<1> hstr;
  TKdavText<1> hpoc;
  TKdavText<3> hpor;
  TKdavText<3> hcpo;
  TKdavText<1> htpp;
  TKdavText<8> hico;
  TKdavText<6> hvar;
  TKdavText<3> hodb;
  TKdavText<10> hrod;
  TKdavText<5> hzdg;
  TKdavText<1> hkon;
  TKdavText<8> hicz;
  TKdavText<7> hcdz;
  TKdavText<10> hrez;
  TKdavText<10> hccel;
  TKdavText<7> hcbod;
  TKdavText<1> dtyp;
};
struct TRec_KDAVTXT_Doklad_01s : TRec_KDAVTXT_Doklad_01 {};

#define HX_KDAVTXT_VYKON_01_ZACATEK(sirkaBodu)                                                          \
  TKdavText<1> typ;                                                                                     \
  TKdavText<8> vdat;                                                                                    \
  TKdavText<5> vkod;                                                                                    \
  TKdavText<1> vpoc;                                                                                    \
  TKdavText<3> vodb;                                                                                    \
  TKdavText<5> vdia;                                                                                    \
  TKdavText<sirkaBodu> vbod;

/// Procedure line of document 01: 29 characters, 31 in the layout DR62_072018 (wider points).
struct TRec_KDAV_Vykon_01 {
  QString typ;
  TDateTime vdat;
  QString vkod;
  qint32 vpoc = 0;
  QString vodb;
  QString vdia;
  qint32 vbod = 0;
  QString vtyp;
  bool operator==(const TRec_KDAV_Vykon_01 &) const = default;
};
struct TRec_KDAV_Vykon_01_DR62_072018 : TRec_KDAV_Vykon_01 {};

template <int SirkaBodu> struct TRec_KDAVTXT_Vykon_01_Sirka {
  HX_KDAVTXT_VYKON_01_ZACATEK(SirkaBodu)
  TKdavText<1> vtyp;
};
struct TRec_KDAVTXT_Vykon_01 : TRec_KDAVTXT_Vykon_01_Sirka<5> {};
struct TRec_KDAVTXT_Vykon_01_DR62_072018 : TRec_KDAVTXT_Vykon_01_Sirka<7> {};

/// Procedure line of document 01s: the 01 line with quadrant, tooth and two reserved places before
/// `vtyp`; 33 characters, 35 in DR62_072018.
struct TRec_KDAV_Vykon_01s : TRec_KDAV_Vykon_01 {
  QString vkva;
  QString vzub;
  QString vre1;
  QString vre2;
  bool operator==(const TRec_KDAV_Vykon_01s &) const = default;
};
struct TRec_KDAV_Vykon_01s_DR62_072018 : TRec_KDAV_Vykon_01s {};

template <int SirkaBodu> struct TRec_KDAVTXT_Vykon_01s_Sirka {
  HX_KDAVTXT_VYKON_01_ZACATEK(SirkaBodu)
  TKdavText<1> vkva;
  TKdavText<1> vzub;
  TKdavText<1> vre1;
  TKdavText<1> vre2;
  TKdavText<1> vtyp;
};
struct TRec_KDAVTXT_Vykon_01s : TRec_KDAVTXT_Vykon_01s_Sirka<5> {};
struct TRec_KDAVTXT_Vykon_01s_DR62_072018 : TRec_KDAVTXT_Vykon_01s_Sirka<7> {};

HX_KDAV_CTE_I_PISE(Doklad_01, Doklad_01)
HX_KDAV_CTE_I_PISE(Doklad_01s, Doklad_01s)
HX_KDAV_CTE_I_PISE(Vykon_01, Vykon_01)
HX_KDAV_CTE_I_PISE(Vykon_01_DR62_072018, Vykon_01_DR62_072018)
HX_KDAV_CTE_I_PISE(Vykon_01s, Vykon_01s)
HX_KDAV_CTE_I_PISE(Vykon_01s_DR62_072018, Vykon_01s_DR62_072018)
