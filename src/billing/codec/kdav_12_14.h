// Aid vouchers: document 12 (optical aids: B, M) and document 14 (phoniatric aids: F, M) in each release's layout.
#pragma once

#include "billing/codec/kdav.h"

/// Document 12 header, 47 characters; its `dtyp` stands before the last field.
struct TRec_KDAV_Doklad_12 {
  QString typ;
  qint32 bpor = 0;
  QString brod;
  TDateTime bdat;
  QString blek;
  QString bpri;
  QString bhra;
  QString bzvl;
  QString bdg1;
  QString dtyp;
  TDateTime bdne; ///< request date; blank in the line when not set
  bool operator==(const TRec_KDAV_Doklad_12 &) const = default;
};

struct TRec_KDAVTXT_Doklad_12 {
  TKdavText<1> typ;
  TKdavText<3> bpor;
  TKdavText<10> brod;
  TKdavText<8> bdat;
  TKdavText<8> blek;
  TKdavText<1> bpri;
  TKdavText<1> bhra;
  TKdavText<1> bzvl;
  TKdavText<5> bdg1;
  TKdavText<1> dtyp;
  TKdavText<8> bdne;
};

/// Document 12 aid line, 16 characters.
struct TRec_KDAV_Pomucka_12 {
  QString typ;
  QString mko1;
  Currency mfi1;
  QString mtyp;
  bool operator==(const TRec_KDAV_Pomucka_12 &) const = default;
};

struct TRec_KDAVTXT_Pomucka_12 {
  TKdavText<1> typ;
  TKdavText<7> mko1;
  TKdavText<7> mfi1;
  TKdavText<1> mtyp;
};

#define HX_KDAVTXT_DOKLAD_14_ZACATEK                                                                    \
  TKdavText<1> typ;                                                                                     \
  TKdavText<3> fpor;                                                                                    \
  TKdavText<10> frod;                                                                                   \
  TKdavText<8> fdat;                                                                                    \
  TKdavText<8> flek;                                                                                    \
  TKdavText<1> fpri;                                                                                    \
  TKdavText<1> fhra;                                                                                    \
  TKdavText<1> fzvl;                                                                                    \
  TKdavText<7> mko2;                                                                                    \
  TKdavText<5> fdg1;

/// Document 14 header, base layout of 46 characters.
struct TRec_KDAV_Doklad_14 {
  QString typ;
  qint32 fpor = 0;
  QString frod;
  TDateTime fdat;
  QString flek;
  QString fpri;
  QString fhra;
  QString fzvl;
  QString mko2;
  QString fdg1;
  QString dtyp;
  bool operator==(const TRec_KDAV_Doklad_14 &) const = default;
};

struct TRec_KDAVTXT_Doklad_14 {
  HX_KDAVTXT_DOKLAD_14_ZACATEK
  TKdavText<1> dtyp;
};

/// Document 14 header with the request date, 54 characters; DR62_012017 has the same fields and
/// writes `fhra` blank.
struct TRec_KDAV_Doklad_14_DR62_062013 : TRec_KDAV_Doklad_14 {
  TDateTime fdatvy; ///< request date; blank in the line when not set
  bool operator==(const TRec_KDAV_Doklad_14_DR62_062013 &) const = default;
};
struct TRec_KDAV_Doklad_14_DR62_012017 : TRec_KDAV_Doklad_14_DR62_062013 {};

struct TRec_KDAVTXT_Doklad_14_DR62_062013 {
  HX_KDAVTXT_DOKLAD_14_ZACATEK
  TKdavText<8> fdatvy;
  TKdavText<1> dtyp;
};
struct TRec_KDAVTXT_Doklad_14_DR62_012017 : TRec_KDAVTXT_Doklad_14_DR62_062013 {};

/// Document 14 header with the date of issue again and two e-identifiers, 134 characters.
struct TRec_KDAV_Doklad_14_DR62_092021 : TRec_KDAV_Doklad_14_DR62_062013 {
  TDateTime fvyd;
  QString eide;
  QString eidv;
  bool operator==(const TRec_KDAV_Doklad_14_DR62_092021 &) const = default;
};

struct TRec_KDAVTXT_Doklad_14_DR62_092021 {
  HX_KDAVTXT_DOKLAD_14_ZACATEK
  TKdavText<8> fdatvy;
  TKdavText<1> dtyp;
  TKdavText<8> fvyd;
  TKdavText<36> eide;
  TKdavText<36> eidv;
};

/// Document 14 aid line, one internal record for the three layouts (17, 19 and 20 characters).
struct TRec_KDAV_Pomucka_14 {
  QString typ;
  QString mko1;
  Currency mfi1;
  QString mtyp;
  QString rpzu1; ///< the line's `zvl`; only the layout DR62_102019 carries it
  bool operator==(const TRec_KDAV_Pomucka_14 &) const = default;
};

template <int SirkaCeny> struct TRec_KDAVTXT_Pomucka_14_Sirka {
  TKdavText<1> typ;
  TKdavText<7> mko1;
  TKdavText<SirkaCeny> mfi1;
  TKdavText<1> mtyp;
};
struct TRec_KDAVTXT_Pomucka_14 : TRec_KDAVTXT_Pomucka_14_Sirka<8> {};
struct TRec_KDAVTXT_Pomucka_14_DR62_012015 : TRec_KDAVTXT_Pomucka_14_Sirka<10> {};

struct TRec_KDAVTXT_Pomucka_14_DR62_102019 {
  TKdavText<1> typ;
  TKdavText<7> mko1;
  TKdavText<10> mfi1;
  TKdavText<1> mtyp;
  TKdavText<1> rpzu1;
};

HX_KDAV_PISE_A_PREVADI(Doklad_12, Doklad_12)
HX_KDAV_PISE_A_PREVADI(Pomucka_12, Pomucka_12)
HX_KDAV_PISE_A_PREVADI(Doklad_14, Doklad_14)
HX_KDAV_PISE_A_PREVADI(Doklad_14_DR62_062013, Doklad_14_DR62_062013)
HX_KDAV_PISE(Doklad_14_DR62_012017, Doklad_14_DR62_012017)
HX_KDAV_PISE(Doklad_14_DR62_092021, Doklad_14_DR62_092021)
HX_KDAV_PISE_A_PREVADI(Pomucka_14, Pomucka_14)
HX_KDAV_PISE(Pomucka_14_DR62_012015, Pomucka_14)
HX_KDAV_PISE(Pomucka_14_DR62_102019, Pomucka_14)
