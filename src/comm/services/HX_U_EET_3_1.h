// The messages of the sales registration interface EET v3: the request `Trzba` with its header, sale data and
// control codes, and the answer `Odpoved` with its confirmation, error and warnings.
#pragma once

#include "platform/soap/soap.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace hx::eet {

/// The schema namespace of the messages.
inline constexpr char kNsEET[] = "http://fs.mfcr.cz/eet/schema/v3";
/// The SOAP action of `OdeslaniTrzby`.
inline constexpr char kAkceOdeslaniTrzby[] = "http://fs.mfcr.cz/eet/OdeslaniTrzby";

/// `dateTime` as the standard writes it: seconds, with the offset of the local time ("2016-08-05T00:30:12+02:00").
QString TextDataCasuEET(const QDateTime &d);

struct TrzbaHlavickaType {
  QString uuid_zpravy;
  QString dat_odesl;
  std::optional<bool> prvni_zaslani;
  std::optional<bool> overeni;
  HX_SOAP_TYP
};

/// The amounts are texts in the standard's form (two decimal places, "."); empty ones are not written.
struct TrzbaDataType {
  QString dic_popl;
  QString dic_poverujiciho;
  std::optional<qint32> id_provoz;
  QString id_pokl;
  QString porad_cis;
  QString dat_trzby;
  QString celk_trzba;
  QString zakl_nepodl_dph, zakl_dan1, dan1, zakl_dan2, dan2, zakl_dan3, dan3, cest_sluz, pouzit_zboz1, pouzit_zboz2,
      pouzit_zboz3, urceno_cerp_zuct, cerp_zuct;
  std::optional<qint32> rezim;
  HX_SOAP_TYP
};

struct PkpElementType {
  QString digest, cipher, encoding;
  QString hodnota;
  HX_SOAP_TYP
};
struct BkpElementType {
  QString digest, encoding;
  QString hodnota;
  HX_SOAP_TYP
};
struct TrzbaKontrolniKodyType {
  PkpElementType pkp;
  BkpElementType bkp;
  HX_SOAP_TYP
};

struct Trzba {
  TrzbaHlavickaType Hlavicka;
  TrzbaDataType Data;
  TrzbaKontrolniKodyType KontrolniKody;
  HX_SOAP_TYP
};

struct OdpovedHlavickaType {
  QString uuid_zpravy, bkp, dat_prij, dat_odmit;
  HX_SOAP_TYP
};
struct OdpovedPotvrzeniType {
  QString fik;
  std::optional<bool> test;
  HX_SOAP_TYP
};
struct OdpovedChybaType {
  std::optional<qint32> kod;
  std::optional<bool> test;
  QString text;
  HX_SOAP_TYP
};
struct OdpovedVarovaniType {
  std::optional<qint32> kod_varov;
  QString text;
  HX_SOAP_TYP
};
struct Odpoved {
  std::optional<OdpovedHlavickaType> Hlavicka;
  std::optional<OdpovedPotvrzeniType> Potvrzeni;
  std::optional<OdpovedChybaType> Chyba;
  QList<OdpovedVarovaniType> Varovani;
  HX_SOAP_TYP
};

/// The interface of `OdeslaniTrzby` for the SOAP client.
const ::hx::soap::TRozhrani &RozhraniEET();

} // namespace hx::eet
