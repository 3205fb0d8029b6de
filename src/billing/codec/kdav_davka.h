// The batch header line (letter D, two layouts) and the four lines of the invoice file.
#pragma once

#include "billing/codec/kdav.h"

#define HX_KDAVTXT_DAVKA_ZACATEK                                                                        \
  TKdavText<1> typ;                                                                                     \
  TKdavText<1> char_;                                                                                   \
  TKdavText<2> dtyp;                                                                                    \
  TKdavText<8> dico;                                                                                    \
  TKdavText<4> dpob;                                                                                    \
  TKdavText<4> drok;                                                                                    \
  TKdavText<2> dmes;                                                                                    \
  TKdavText<6> dcid;                                                                                    \
  TKdavText<3> dpoc;                                                                                    \
  TKdavText<11> dbody;                                                                                  \
  TKdavText<18> dfin;                                                                                   \
  TKdavText<1> ddpp;

/// Batch header, 62 characters.
struct TRec_KDAV_Davka {
  QString typ;
  QString char_; ///< batch character "P" or "O" (`char` in the interface)
  QString dtyp;
  QString dico;
  QString dpob;
  qint32 drok = 0;
  qint32 dmes = 0;
  qint32 dcid = 0;
  qint32 dpoc = 0;
  qint32 dbody = 0;
  Currency dfin;
  QString ddpp;
  QString ddtyp;
  bool operator==(const TRec_KDAV_Davka &) const = default;
};

struct TRec_KDAVTXT_Davka {
  HX_KDAVTXT_DAVKA_ZACATEK
  TKdavText<1> ddtyp;
};

/// Batch header with the two version texts, 88 characters.
struct TRec_KDAV_Davka_DR62_012012 : TRec_KDAV_Davka {
  QString dvdr1;
  QString dvdr2;
  bool operator==(const TRec_KDAV_Davka_DR62_012012 &) const = default;
};

struct TRec_KDAVTXT_Davka_DR62_012012 {
  HX_KDAVTXT_DAVKA_ZACATEK
  TKdavText<13> dvdr1;
  TKdavText<13> dvdr2;
  TKdavText<1> ddtyp;
};

/// The current batch header of the import in the one shape both layouts fit; `dvdr1` and `dvdr2` stay
/// empty for a header read in the base layout.
struct TRec_KDAV_CommDavka : TRec_KDAV_Davka_DR62_012012 {};

HX_KDAV_CTE_I_PISE(Davka, Davka)
HX_KDAV_CTE_I_PISE(Davka_DR62_012012, Davka_DR62_012012)
TRec_KDAV_CommDavka PrevedKDAVNaCommDavka_Davka(const TRec_KDAV_Davka &rec);
TRec_KDAV_CommDavka PrevedKDAVNaCommDavka_Davka_DR62_012012(const TRec_KDAV_Davka_DR62_012012 &rec);

/// Invoice-file header, 69 characters.
struct TRec_KDAV_Faktura_Zahlavi {
  QString typ;
  double fverze = 0;
  QString ficz;
  QString fico;
  QString ficox;
  QString fplatce;
  QString fpob;
  qint32 fpocv = 0;
  qint32 fpocz = 0;
  QString fbnkod;
  QString fspec;
  QString fbnpred; ///< written "0" when empty
  QString fbnucet;
  QString rtyp;
  QString ntyp;
  bool operator==(const TRec_KDAV_Faktura_Zahlavi &) const = default;
};

struct TRec_KDAVTXT_Faktura_Zahlavi {
  TKdavText<1> typ;
  TKdavText<4> fverze;
  TKdavText<8> ficz;
  TKdavText<8> fico;
  TKdavText<2> ficox;
  TKdavText<3> fplatce;
  TKdavText<4> fpob;
  TKdavText<2> fpocv;
  TKdavText<2> fpocz;
  TKdavText<4> fbnkod;
  TKdavText<10> fspec;
  TKdavText<6> fbnpred;
  TKdavText<10> fbnucet;
  TKdavText<1> rtyp;
  TKdavText<4> ntyp;
};

/// Request for payment, 168 characters. The invoice number is 64-bit as in the invoice itself, so
/// that a number too long for its ten characters is refused rather than wrapped on the way in.
struct TRec_KDAV_Faktura_ZadostOVyuctovani {
  QString typ;
  qint64 vcis = 0;
  TDateTime vvyst;
  TDateTime vsplat;
  qint32 vmes = 0;
  qint32 vrok = 0;
  Currency vfinc;
  qint32 vfinbod = 0;
  Currency vfinkc;
  qint32 vpdav = 0;
  QString vdpoj;
  QString vdpece;
  QString vpoz;
  bool operator==(const TRec_KDAV_Faktura_ZadostOVyuctovani &) const = default;
};

struct TRec_KDAVTXT_Faktura_ZadostOVyuctovani {
  TKdavText<1> typ;
  TKdavText<10> vcis;
  TKdavText<8> vvyst;
  TKdavText<8> vsplat;
  TKdavText<2> vmes;
  TKdavText<4> vrok;
  TKdavText<18> vfinc;
  TKdavText<16> vfinbod;
  TKdavText<18> vfinkc;
  TKdavText<6> vpdav;
  TKdavText<2> vdpoj;
  TKdavText<2> vdpece;
  TKdavText<73> vpoz;
};

/// Batch line of a request for payment, 48 characters.
struct TRec_KDAV_Faktura_Davka {
  QString typ;
  qint32 dcis = 0;
  qint32 dmes = 0;
  qint32 drok = 0;
  QString duhr;
  qint32 dbody = 0;
  Currency dkc;
  bool operator==(const TRec_KDAV_Faktura_Davka &) const = default;
};

struct TRec_KDAVTXT_Faktura_Davka {
  TKdavText<1> typ;
  TKdavText<6> dcis;
  TKdavText<2> dmes;
  TKdavText<4> drok;
  TKdavText<1> duhr;
  TKdavText<16> dbody;
  TKdavText<18> dkc;
};

/// Request for advance payment, 128 characters.
struct TRec_KDAV_Faktura_ZadostOPredbeznouUhradu {
  QString typ;
  qint64 zcis = 0;
  TDateTime zvyst;
  TDateTime zsplat;
  qint32 zmes = 0;
  qint32 zrok = 0;
  Currency zfinc;
  QString zpoj;
  QString zuhr;
  QString ztpece;
  QString zpece;
  QString zpoz;
  bool operator==(const TRec_KDAV_Faktura_ZadostOPredbeznouUhradu &) const = default;
};

struct TRec_KDAVTXT_Faktura_ZadostOPredbeznouUhradu {
  TKdavText<1> typ;
  TKdavText<10> zcis;
  TKdavText<8> zvyst;
  TKdavText<8> zsplat;
  TKdavText<2> zmes;
  TKdavText<4> zrok;
  TKdavText<18> zfinc;
  TKdavText<2> zpoj;
  TKdavText<1> zuhr;
  TKdavText<1> ztpece;
  TKdavText<2> zpece;
  TKdavText<71> zpoz;
};

HX_KDAV_PISE(Faktura_Zahlavi, Faktura_Zahlavi)
HX_KDAV_PISE(Faktura_ZadostOVyuctovani, Faktura_ZadostOVyuctovani)
HX_KDAV_PISE(Faktura_Davka, Faktura_Davka)
HX_KDAV_PISE(Faktura_ZadostOPredbeznouUhradu, Faktura_ZadostOPredbeznouUhradu)
