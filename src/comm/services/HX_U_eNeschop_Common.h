// What every e-sick-leave call shares: the values it reads of the practice and the user, the request header, the
// check of the answer's application status, the records the look-ups return, and the date values of the wire.
#pragma once

#include "codebooks/practice/sluzby_ciselniku.h"
#include "comm/services/HX_U_IkreDpnSpolecne_v1_API_1_14.h"
#include "core/types/datetime.h"

#include <QtCore/QString>

#include <functional>
#include <optional>

namespace hx::eneschop {

/// What the client reads of the practice parameters and the signed-in user at the moment of a call.
struct TParametryENeschop {
  QString eNeschopURL;
  QString eNeschopICPE;
  QString eNeschopSslCertifikatSN;
  bool eNeschopPodaniElektronickyPodepisovat = false;
  qint32 eNeschopTimeout = 0; ///< seconds
  QString ic;
  QString nazev;
  /// The signed-in user's first name and surname, as the header names the user.
  QString JmenoUzivatele;
  /// The serial of the user's qualified certificate that signs.
  QString DigPodSerioveCislo;
};
/// The source of the values: the session's data module unless something else is installed.
std::function<TParametryENeschop()> &ZdrojParametruENeschop();
TParametryENeschop ParametryENeschop();

/// The practice's ICPE registration (the practice codebooks' record, which their parameters window fills).
using TRec_eNeschop_RegistraceIcpe = hx::ciselniky::TRec_eNeschop_RegistraceIcpe;

struct TRec_eNeschop_AdresaUplna {
  QString Ulice;
  qint16 CisloPopisne = 0;
  QString CisloOrientacni;
  QString CisloDomu;
  QString NazevCastiObce;
  QString NazevMestskeCasti;
  QString NazevObce;
  QString PostovniSmerovaciCislo;
  QString KodStatu;
  QString NazevStatu;
  QString NazevTypuAdresy;
};
struct TRec_eNeschop_Zamestnani {
  QDate ZacatekVztahu;
  QDate KonecVztahu;
  QString NazevDruhuCinnosti;
  QString IdZamestnani;
};
struct TRec_eNeschop_Zamestnavatel {
  QString IdentifikacniCisloOrganizace;
  QString NazevZamestnavatele;
  QString VariabilniSymbol;
};
struct TRec_eNeschop_ZamestnaniZamestnavatelem {
  TRec_eNeschop_Zamestnani Zamestnani;
  TRec_eNeschop_Zamestnavatel Zamestnavatel;
  TRec_eNeschop_AdresaUplna AdresaUplna;
};
struct TRec_eNeschop_PripadDpn {
  QString CisloRozhodnuti;
  QString Icpe;
  QString NazevPzs;
  QString JmenoLekare;
  QString RodneCislo;
  QString Jmeno;
  QString Prijmeni;
  QDate DatumVystaveni;
  QDate DatumPotvrzeniTrvani;
  QDate DatumUkonceni;
  QString StavPripadu;
};

/// The date of the wire from a program date (its date part); none for 0.
std::optional<QDate> VytvorXSDate(TDateTime datum);
/// The date-time of the wire, with the local offset; none for 0.
std::optional<QDateTime> VytvorXSDateTime(TDateTime datumCas);

/// The header of a request of the operation, stamped now; `cas` gets the stamp. The ICPE look-up names the
/// practice by its identification number (`icoJakoKlient`), since the ICPE is what it asks for.
IkreDpnPozadavekHlavickaType VytvorPozadavekHlavicku(const QString &operace, TDateTime &cas, bool icoJakoKlient = false);

/// The check of an answer's application status: true for "OK"; else false with the status code's name and
/// the detail lines of its first detail (warning, error and result codes, the description), blank-line apart.
bool ZkontrolujOdpoved(const IkreDpnOdpovedAbstractType *odpoved, QString &vysledekKod, QString &detail);

} // namespace hx::eneschop
