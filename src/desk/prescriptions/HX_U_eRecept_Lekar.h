// The client of the repository's doctor service: the access point (primary, then secondary, tested or
// not), the fillers of the requests from the patient, the prescription, its drug lines and the doctor,
// the two availability pings and the operations that submit, read and cancel a prescription.
#pragma once

#include "core/data/records_patients.h"
#include "core/data/records_prescriptions.h"
#include "desk/prescriptions/HX_U_eRecept.h"
#include "desk/prescriptions/udaje_pacienta_erp.h"

#include <QtCore/QStringList>

namespace hx::recepty {

/// A person's name as the repository takes it.
struct TRec_eRp_JmenoOsoby {
  QString Prijmeni, Jmena, TitulPred, TitulZa;
};

class TeRp_Lekar : public TeRp {
public:
  TeRp_Lekar();
  void Clear_Akt_Udaje() override;

  static hx::erp::lekar::jmeno_osoby_type Dopln_JmenoOsoby(const QString &titulPred, const QString &prijmeni,
                                                            const QString &jmeno, const QString &titulZa);
  static hx::erp::lekar::jmeno_osoby_type Dopln_JmenoOsoby(const TRec_eRp_JmenoOsoby &rec);
  static hx::erp::lekar::adresa_type Dopln_Adresa(const TRec_eRp_Adresa &rec);
  static hx::erp::lekar::adresa_type Dopln_Adresa(const QString &Ulice, const QString &Obec, const QString &Psc);
  static QString Dopln_KontaktniAdresa(const QString &Ulice, const QString &Obec, const QString &Psc);
  static hx::erp::lekar::ulozeni_pacient_type Dopln_Pacient(const TRec_Kartoteka &Rec_Kartoteka,
                                                            const TRec_Recepty &Rec_Recepty);
  static hx::erp::lekar::ulozeni_predepisujici_type Dopln_Predepisujici(const TRec_Recepty &Rec_Recepty);
  static hx::erp::lekar::identifikace_pristupujiciho_type Dopln_Pristupujici();
  /// False for a line of a kind the repository cannot take (none of "0", "1", "2").
  static bool Dopln_PLP(const TRec_Recepty &Rec_Recepty, const TRec_ReceptyLeky &Rec_ReceptyLeky,
                        hx::erp::lekar::ulozeni_predepsany_lp_erp_type &plp);
  static hx::erp::lekar::uhrada Dopln_Uhrada(const TRec_ReceptyLeky &Rec_ReceptyLeky);
  static hx::erp::lekar::hvlp_type Dopln_HVLPReg(const TRec_Recepty &Rec_Recepty, const TRec_ReceptyLeky &Rec_ReceptyLeky);
  static hx::erp::lekar::stav_elektronickeho_receptu Dopln_Stav_Predepsany();
  static hx::erp::lekar::zprava_dotaz_type Dopln_Zprava_Dotaz(QUuid &Zprava_ID, TDateTime &Zprava_DatCas);

  /// The endpoint to use: primary, then secondary; with `STestem` only one that answers the ping (signed
  /// with `SPodpisem`). False, with the access-point box when `ZobrazitChybu`, when none is left.
  bool Url(QString &Url, bool STestem, bool SPodpisem, bool ZobrazitChybu);
  bool OverDostupnostErp_Lekar(const QString &Url, bool SPodpisem);
  bool AppPing(const QString &Url, const hx::erp::lekar::AppPingDotaz &dotaz, hx::erp::lekar::AppPingOdpoved &odpoved);
  bool AppPingZEP(const QString &Url, const hx::erp::lekar::AppPingZEPDotaz &dotaz,
                  hx::erp::lekar::AppPingZEPOdpoved &odpoved);
  bool ZalozeniPredpisu(const QString &Url, const hx::erp::lekar::ZalozeniPredpisuDotaz &dotaz,
                        hx::erp::lekar::ZalozeniPredpisuOdpoved &odpoved);
  bool NacteniPredpisu(const QString &Url, const hx::erp::lekar::NacteniPredpisuDotaz &dotaz,
                       hx::erp::lekar::NacteniPredpisuOdpoved &odpoved);
  bool ZruseniPredpisu(const QString &Url, const hx::erp::lekar::ZruseniPredpisuDotaz &dotaz,
                       hx::erp::lekar::ZruseniPredpisuOdpoved &odpoved);
  bool SekceLekar_AppPing(QString &Url, bool ZobrazitChybu);
  bool SekceLekar_AppPingZEP(QString &Url, bool ZobrazitChybu);
  bool TestSpojeni_AppPing();
  bool TestSpojeni_AppPingZEP();

private:
  template <class D, class O> bool operace(const QString &nazev, const QString &Url, const D &dotaz, O &odpoved);
  template <class D, class O> bool ping(const QString &nazev, const QString &Url, const D &dotaz, O &odpoved);
  hx::erp::lekar::CUERLekar m_rozhrani;
  bool testSpojeni(bool sPodpisem);
};

} // namespace hx::recepty
