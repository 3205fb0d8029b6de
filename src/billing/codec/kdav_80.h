// Document 80 (registrations: H, I), the other-diagnosis line G and the compensation line N.
#pragma once

#include "billing/codec/kdav.h"

/// Document 80 header, 29 characters.
struct TRec_KDAV_Doklad_80 {
  QString typ;
  QString hcpo;
  QString hicp;
  qint32 hcid = 0;
  qint16 hrok = 0;
  qint8 hmes = 0;
  QString hodb;
  QString dtyp;
  bool operator==(const TRec_KDAV_Doklad_80 &) const = default;
};

struct TRec_KDAVTXT_Doklad_80 {
  TKdavText<1> typ;
  TKdavText<3> hcpo;
  TKdavText<8> hicp;
  TKdavText<7> hcid;
  TKdavText<4> hrok;
  TKdavText<2> hmes;
  TKdavText<3> hodb;
  TKdavText<1> dtyp;
};

/// Document 80 line, 78 characters, one per registered person.
struct TRec_KDAV_Vykon_80 {
  QString typ;
  qint32 ipor = 0;
  QString ipri; ///< a longer surname keeps its first 30 characters
  QString ijme; ///< a longer first name keeps its first 24 characters
  QString icip;
  TDateTime idat;
  QString ityp;
  bool operator==(const TRec_KDAV_Vykon_80 &) const = default;
};

struct TRec_KDAVTXT_Vykon_80 {
  TKdavText<1> typ;
  TKdavText<4> ipor;
  TKdavText<30> ipri;
  TKdavText<24> ijme;
  TKdavText<10> icip;
  TKdavText<8> idat;
  TKdavText<1> ityp;
};

/// Other-diagnosis line, 7 characters.
struct TRec_KDAV_ODiagnoza {
  QString typ;
  QString gcis;
  QString gtyp;
  bool operator==(const TRec_KDAV_ODiagnoza &) const = default;
};

struct TRec_KDAVTXT_ODiagnoza {
  TKdavText<1> typ;
  TKdavText<5> gcis;
  TKdavText<1> gtyp;
};

/// Compensation line of a document, 3 characters.
struct TRec_KDAV_Nahrada {
  QString typ;
  QString ntyp;
  QString typn;
  bool operator==(const TRec_KDAV_Nahrada &) const = default;
};

struct TRec_KDAVTXT_Nahrada {
  TKdavText<1> typ;
  TKdavText<1> ntyp;
  TKdavText<1> typn;
};

HX_KDAV_PISE_A_PREVADI(Doklad_80, Doklad_80)
HX_KDAV_PISE_A_PREVADI(Vykon_80, Vykon_80)
HX_KDAV_CTE_I_PISE(ODiagnoza, ODiagnoza)
HX_KDAV_CTE_I_PISE(Nahrada, Nahrada)
