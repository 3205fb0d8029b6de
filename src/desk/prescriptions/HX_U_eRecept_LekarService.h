// The client of the repository's drug-record service: its access point, the request for a patient's drug
// record of the last 60 months, and the record merged into one list of prescribed items with their
// dispensings, prescribers and pharmacies.
#pragma once

#include "core/data/records_patients.h"
#include "desk/prescriptions/HX_U_ERP_LekarService_202501A.h"
#include "desk/prescriptions/HX_U_eRecept.h"

#include <QtCore/QList>

namespace hx::recepty {

class TeRp_LekarService : public TeRp {
public:
  TeRp_LekarService();

  static hx::erp::lekarservice::identifikace_pristupujiciho_type Dopln_Pristupujici();
  static hx::erp::lekarservice::lz_pacient_dotaz_type Dopln_Pacient(const TRec_Kartoteka &Rec_Kartoteka);
  static hx::erp::lekarservice::zprava_dotaz_type Dopln_Zprava_Dotaz(QUuid &Zprava_ID, TDateTime &Zprava_DatCas);

  /// As the doctor service's: primary, then secondary of the section "Lekar2"; the test is always the
  /// unsigned ping.
  bool Url(QString &Url, bool STestem, bool SPodpisem, bool ZobrazitChybu);
  bool OverDostupnostErp_LekarService(const QString &Url);
  bool AppPing(const QString &Url, const hx::erp::lekarservice::AppPingDotaz &dotaz,
               hx::erp::lekarservice::AppPingOdpoved &odpoved);
  bool NacteniLekovehoZaznamu(const QString &Url, const hx::erp::lekarservice::NacistLekovyZaznamLekarDotaz &dotaz,
                              hx::erp::lekarservice::NacistLekovyZaznamOdpoved &odpoved);

private:
  hx::erp::lekarservice::CUERLekarServiceSoap m_rozhrani;
};

/// One row of the viewer: a prescribed item with the dispensing merged into it, or a dispensing alone.
struct TRec_LekovyZaznam {
  QDate datTri;
  QString predpis_id, predpis_kodPredepisujiciho;
  QDate predpis_datumVystaveni;
  qint32 predpis_mnozstvi = 0;
  QString predpis_navod, predpis_kod, predpis_ATC, predpis_nazev, predpis_forma, predpis_sila, predpis_cestaPodani,
      predpis_baleni;
  bool predpis_modryPruh = false;
  QString vydej_id, vydej_kodVydavajiciho;
  QDate vydej_datumVydeje;
  double vydej_mnozstvi = 0;
  bool maVydej = false;
  QString vydej_navod, vydej_sarze, vydej_pozn, vydej_kod, vydej_ATC, vydej_nazev, vydej_forma, vydej_sila,
      vydej_cestaPodani, vydej_baleni;
  QString predepisujici_lekar_prijmeni, predepisujici_lekar_jmeno, predepisujici_PZS, predepisujici_telefon;
  QString vydavajici_lekarnik_prijmeni, vydavajici_lekarnik_jmeno, vydavajici_PZS, vydavajici_telefon;
  /// First name and surname, the non-empty ones joined by one space.
  QString predepisujici_lekar() const;
  QString vydavajici_lekarnik() const;
};

/// The answer's record as the viewer's rows, newest first (then by the dispensed drug's name).
QList<TRec_LekovyZaznam> SloucLekovyZaznam(const hx::erp::lekarservice::NacistLekovyZaznamOdpovedDoklad &doklad);

/// The request of the patient's record: 60 months, the doctor as the accessing user.
hx::erp::lekarservice::NacistLekovyZaznamLekarDotaz DotazLekovehoZaznamu(const TRec_Kartoteka &pacient);

} // namespace hx::recepty
