// Transport documents: 34 (transport order: T, V) and 36 (doctor's trips: J, V) in each release's layout.
#pragma once

#include "billing/codec/kdav.h"

namespace hx::billing::kdav {

/// Positions 1 to 97 of every document 34 header.
struct ZahlaviDokladu34 {
  QString typ;
  qint32 tcid = 0;
  qint32 tstr = 0;
  qint32 tpoc = 0;
  qint32 tpor = 0;
  QString tcpo;
  QString ttpp;
  QString tico;
  QString tvar;
  QString todb;
  QString trod;
  QString tzdg;
  QString tkon;
  QString ticz;
  qint32 tcdz = 0;
  Currency tccel;
  qint32 tcbod = 0;
  QString tspz;
  TDateTime tdut;
  bool operator==(const ZahlaviDokladu34 &) const = default;
};

/// The addresses and times of the later document 34 headers, positions 98 to 253.
struct AdresyDokladu34 {
  TDateTime todj;
  TDateTime tpri;
  QString oidadr;
  QString otypadr; ///< written "0" when empty, read back empty from "0"
  QString odk1;
  QString odk2;
  QString opsc;
  QString tidadr;
  QString ttypadr;
  QString tadr1;
  QString tadr2;
  QString tpsc;
  bool tdopr = false;
  bool operator==(const AdresyDokladu34 &) const = default;
};

/// What every document 36 trip line begins with in its internal record.
struct ZacatekVykonu36 {
  QString typ;
  TDateTime vdat;
  QString vrod;
  qint32 vkm = 0;
  Currency vkc;
  QString vdia;
  QString vkn;
  bool operator==(const ZacatekVykonu36 &) const = default;
};

} // namespace hx::billing::kdav

#define HX_KDAVTXT_DOKLAD_34_ZACATEK                                                                    \
  TKdavText<1> typ;                                                                                      \
  TKdavText<7> tcid;                                                                                     \
  TKdavText<1> tstr;                                                                                     \
  TKdavText<1> tpoc;                                                                                     \
  TKdavText<3> tpor;                                                                                     \
  TKdavText<3> tcpo;                                                                                     \
  TKdavText<1> ttpp;                                                                                     \
  TKdavText<8> tico;                                                                                     \
  TKdavText<6> tvar;                                                                                     \
  TKdavText<3> todb;                                                                                     \
  TKdavText<10> trod;                                                                                    \
  TKdavText<5> tzdg;                                                                                     \
  TKdavText<1> tkon;                                                                                     \
  TKdavText<8> ticz;                                                                                     \
  TKdavText<7> tcdz;                                                                                     \
  TKdavText<10> tccel;                                                                                   \
  TKdavText<7> tcbod;                                                                                    \
  TKdavText<7> tspz;                                                                                     \
  TKdavText<8> tdut;

#define HX_KDAVTXT_DOKLAD_34_ADRESY                                                                     \
  TKdavText<4> todj;                                                                                     \
  TKdavText<4> tpri;                                                                                     \
  TKdavText<8> oidadr;                                                                                   \
  TKdavText<1> otypadr;                                                                                  \
  TKdavText<30> odk1;                                                                                    \
  TKdavText<30> odk2;                                                                                    \
  TKdavText<5> opsc;                                                                                     \
  TKdavText<8> tidadr;                                                                                   \
  TKdavText<1> ttypadr;                                                                                  \
  TKdavText<30> tadr1;                                                                                   \
  TKdavText<30> tadr2;                                                                                   \
  TKdavText<5> tpsc;                                                                                     \
  TKdavText<1> tdopr;

/// Document 34 header, base layout of 149 characters.
struct TRec_KDAV_Doklad_34_DR6 : hx::billing::kdav::ZahlaviDokladu34 {
  QString todk;
  QString tkam;
  bool tdopr = false;
  QString tpsco; ///< always written blank
  QString tpsck; ///< always written blank
  QString dtyp;
  bool operator==(const TRec_KDAV_Doklad_34_DR6 &) const = default;
};

struct TRec_KDAVTXT_Doklad_34_DR6 {
  HX_KDAVTXT_DOKLAD_34_ZACATEK
  TKdavText<20> todk;
  TKdavText<20> tkam;
  TKdavText<1> tdopr;
  TKdavText<5> tpsco;
  TKdavText<5> tpsck;
  TKdavText<1> dtyp;
};

/// Document 34 header with addresses and times, 255 characters, ending with `dtyp`.
struct TRec_KDAV_Doklad_34_DR62_072009 : hx::billing::kdav::ZahlaviDokladu34, hx::billing::kdav::AdresyDokladu34 {
  QString dtyp;
  bool operator==(const TRec_KDAV_Doklad_34_DR62_072009 &) const = default;
};

struct TRec_KDAVTXT_Doklad_34_DR62_072009 {
  HX_KDAVTXT_DOKLAD_34_ZACATEK
  HX_KDAVTXT_DOKLAD_34_ADRESY
  TKdavText<1> dtyp;
};

/// The same 255 characters ending with the immobile-patient flag in place of `dtyp`.
struct TRec_KDAV_Doklad_34_DR62_042018 : hx::billing::kdav::ZahlaviDokladu34, hx::billing::kdav::AdresyDokladu34 {
  bool ipac = false;
  bool operator==(const TRec_KDAV_Doklad_34_DR62_042018 &) const = default;
};

struct TRec_KDAVTXT_Doklad_34_DR62_042018 {
  HX_KDAVTXT_DOKLAD_34_ZACATEK
  HX_KDAVTXT_DOKLAD_34_ADRESY
  TKdavText<1> ipac;
};

/// Document 34 procedure line, 16 characters, without a date.
struct TRec_KDAV_Vykon_34 {
  QString typ;
  QString vkod;
  qint32 vpoc = 0;
  qint32 vbod = 0;
  QString vtyp;
  bool operator==(const TRec_KDAV_Vykon_34 &) const = default;
};

struct TRec_KDAVTXT_Vykon_34 {
  TKdavText<1> typ;
  TKdavText<5> vkod;
  TKdavText<4> vpoc;
  TKdavText<5> vbod;
  TKdavText<1> vtyp;
};

#define HX_KDAVTXT_DOKLAD_36_ZACATEK                                                                    \
  TKdavText<1> typ;                                                                                      \
  TKdavText<7> hcid;                                                                                     \
  TKdavText<3> hcpo;                                                                                     \
  TKdavText<8> hico;                                                                                     \
  TKdavText<6> hvar;                                                                                     \
  TKdavText<3> hodb;                                                                                     \
  TKdavText<10> hcel;                                                                                    \
  TKdavText<7> hbod;                                                                                     \
  TKdavText<3> hpor;                                                                                     \
  TKdavText<2> hkod;                                                                                     \
  TKdavText<1> dtyp;

/// Document 36 header: 51 characters in DR6, 59 in DR62 (with `hicp`), 68 in DR62_012010 (with `vkc`).
struct TRec_KDAV_Doklad_36_DR6 {
  QString typ;
  qint32 hcid = 0;
  QString hcpo;
  QString hico;
  QString hvar;
  QString hodb;
  Currency hcel;
  qint32 hbod = 0;
  qint32 hpor = 0;
  QString hkod;
  QString dtyp;
  bool operator==(const TRec_KDAV_Doklad_36_DR6 &) const = default;
};
struct TRec_KDAV_Doklad_36_DR62 : TRec_KDAV_Doklad_36_DR6 {
  QString hicp;
  bool operator==(const TRec_KDAV_Doklad_36_DR62 &) const = default;
};
struct TRec_KDAV_Doklad_36_DR62_012010 : TRec_KDAV_Doklad_36_DR62 {
  Currency vkc;
  bool operator==(const TRec_KDAV_Doklad_36_DR62_012010 &) const = default;
};

struct TRec_KDAVTXT_Doklad_36_DR6 {
  HX_KDAVTXT_DOKLAD_36_ZACATEK
};
struct TRec_KDAVTXT_Doklad_36_DR62 {
  HX_KDAVTXT_DOKLAD_36_ZACATEK
  TKdavText<8> hicp;
};
struct TRec_KDAVTXT_Doklad_36_DR62_012010 {
  HX_KDAVTXT_DOKLAD_36_ZACATEK
  TKdavText<8> hicp;
  TKdavText<9> vkc;
};

/// Document 36 trip line, base layout of 68 characters.
struct TRec_KDAV_Vykon_36_DR6 : hx::billing::kdav::ZacatekVykonu36 {
  TDateTime vodj;
  TDateTime vpri;
  QString vcil;
  QString vtyp;
  bool operator==(const TRec_KDAV_Vykon_36_DR6 &) const = default;
};

#define HX_KDAVTXT_VYKON_36_ZACATEK                                                                     \
  TKdavText<1> typ;                                                                                      \
  TKdavText<8> vdat;                                                                                     \
  TKdavText<10> vrod;                                                                                    \
  TKdavText<4> vkm;                                                                                      \
  TKdavText<9> vkc;                                                                                      \
  TKdavText<5> vdia;                                                                                     \
  TKdavText<2> vkn;                                                                                      \
  TKdavText<4> vodj;                                                                                     \
  TKdavText<4> vpri;

struct TRec_KDAVTXT_Vykon_36_DR6 {
  HX_KDAVTXT_VYKON_36_ZACATEK
  TKdavText<20> vcil;
  TKdavText<1> vtyp;
};

/// Document 36 trip line with the destination address, 122 characters; the address identifier and
/// type are always written as blanks and "0".
struct TRec_KDAV_Vykon_36_DR62_072009 : TRec_KDAV_Vykon_36_DR6 {
  QString idadr;
  QString typadr;
  QString vadr;
  QString vpsc;
  bool operator==(const TRec_KDAV_Vykon_36_DR62_072009 &) const = default;
};

struct TRec_KDAVTXT_Vykon_36_DR62_072009 {
  HX_KDAVTXT_VYKON_36_ZACATEK
  TKdavText<8> idadr;
  TKdavText<1> typadr;
  TKdavText<30> vcil;
  TKdavText<30> vadr;
  TKdavText<5> vpsc;
  TKdavText<1> vtyp;
};

/// Document 36 trip line with both addresses and the insurer: 177 characters in DR62_012010, 176 in
/// DR62_072024 (one-character `vkn`). The amount and the diagnosis are not in these lines.
struct TRec_KDAV_Vykon_36_DR62_012010 : hx::billing::kdav::ZacatekVykonu36 {
  QString oidadr;
  QString otypadr;
  QString odkud1;
  QString odkud2;
  QString opsc;
  QString kidadr;
  QString ktypadr;
  QString kam1;
  QString kam2;
  QString kpsc;
  QString vtyp;
  QString vcpo;
  bool operator==(const TRec_KDAV_Vykon_36_DR62_012010 &) const = default;
};
struct TRec_KDAV_Vykon_36_DR62_072024 : TRec_KDAV_Vykon_36_DR62_012010 {};

template <int SirkaNahrady> struct TRec_KDAVTXT_Vykon_36_Adresy {
  TKdavText<1> typ;
  TKdavText<8> vdat;
  TKdavText<10> vrod;
  TKdavText<4> vkm;
  TKdavText<SirkaNahrady> vkn;
  TKdavText<8> oidadr;
  TKdavText<1> otypadr;
  TKdavText<30> odkud1;
  TKdavText<30> odkud2;
  TKdavText<5> opsc;
  TKdavText<8> kidadr;
  TKdavText<1> ktypadr;
  TKdavText<30> kam1;
  TKdavText<30> kam2;
  TKdavText<5> kpsc;
  TKdavText<1> vtyp;
  TKdavText<3> vcpo;
};
struct TRec_KDAVTXT_Vykon_36_DR62_012010 : TRec_KDAVTXT_Vykon_36_Adresy<2> {};
struct TRec_KDAVTXT_Vykon_36_DR62_072024 : TRec_KDAVTXT_Vykon_36_Adresy<1> {};

HX_KDAV_PISE_A_PREVADI(Doklad_34_DR6, Doklad_34_DR6)
HX_KDAV_PISE_A_PREVADI(Doklad_34_DR62_072009, Doklad_34_DR62_072009)
HX_KDAV_PISE_A_PREVADI(Doklad_34_DR62_042018, Doklad_34_DR62_042018)
HX_KDAV_PISE_A_PREVADI(Vykon_34, Vykon_34)
HX_KDAV_PISE_A_PREVADI(Doklad_36_DR6, Doklad_36_DR6)
HX_KDAV_PISE_A_PREVADI(Doklad_36_DR62, Doklad_36_DR62)
HX_KDAV_PISE_A_PREVADI(Doklad_36_DR62_012010, Doklad_36_DR62_012010)
HX_KDAV_PISE_A_PREVADI(Vykon_36_DR6, Vykon_36_DR6)
HX_KDAV_PISE_A_PREVADI(Vykon_36_DR62_072009, Vykon_36_DR62_072009)
HX_KDAV_PISE_A_PREVADI(Vykon_36_DR62_012010, Vykon_36_DR62_012010)
HX_KDAV_PISE_A_PREVADI(Vykon_36_DR62_072024, Vykon_36_DR62_072024)
