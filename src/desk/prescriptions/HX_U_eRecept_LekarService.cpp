// The client of the repository's drug-record service.
#include "desk/prescriptions/HX_U_eRecept_LekarService.h"

#include "desk/prescriptions/HX_U_eRecept_Lekar.h"

#include <algorithm>

namespace hx::recepty {

using namespace hx::erp::lekarservice;

namespace {

// An empty part brings no separator: "Eva" with an empty surname gives "Eva" without a trailing
// space, and two empty parts give an empty string.
QString spoj(const QString &jmeno, const QString &prijmeni) {
  QStringList casti;
  for (const QString &c : {jmeno, prijmeni})
    if (!c.isEmpty())
      casti << c;
  return casti.join(QLatin1Char(' '));
}

// Hands the drug's fields over in a fixed order: code, ATC, name, form, strength, route, package.
// The receiving lambdas must list them in the same order, as a swapped pair of texts would still
// compile. Without a drug nastav is not called at all, so the target keeps what it had.
template <class H> void hvlp(const std::optional<hvlp_type> &h, H &&nastav) {
  if (h)
    nastav(h->Kod.value_or(QString()), h->ATC.value_or(QString()), h->Nazev, h->Forma.value_or(QString()),
           h->Sila.value_or(QString()), h->CestaPodani.value_or(QString()), h->Baleni.value_or(QString()));
}

} // namespace

QString TRec_LekovyZaznam::predepisujici_lekar() const { return spoj(predepisujici_lekar_jmeno, predepisujici_lekar_prijmeni); }

QString TRec_LekovyZaznam::vydavajici_lekarnik() const { return spoj(vydavajici_lekarnik_jmeno, vydavajici_lekarnik_prijmeni); }

TeRp_LekarService::TeRp_LekarService() : TeRp(Rozhrani()), m_rozhrani(m_klient) {}

// The identification type belongs to this service's own namespace, so the doctor client's filler
// of the same name cannot be used in its place.
identifikace_pristupujiciho_type TeRp_LekarService::Dopln_Pristupujici() {
  const TParametryErp p = ParametryErp();
  return identifikace_pristupujiciho_type{p.ErpUcetLekare, p.eRpKodAmbulantnihoPracoviste};
}

lz_pacient_dotaz_type TeRp_LekarService::Dopln_Pacient(const TRec_Kartoteka &k) {
  lz_pacient_dotaz_type p;
  // The optional is filled before it is dereferenced below.
  p.Totoznost.emplace();
  p.Totoznost->Jmeno = jmeno_osoby_type{k.prijmeni, k.jmeno};
  // Without a birth date the zero date goes, as the repository has always been sent.
  p.Totoznost->DatumNarozeni = k.datNar.isNull() ? QDate(1899, 12, 30) : k.datNar.toDate();
  return p;
}

// Leaves the ID, time, version and program name to the doctor client, so both services send the
// same kind of header. The two header types are distinct, hence the copy field by field; a new
// header field must be added here too.
zprava_dotaz_type TeRp_LekarService::Dopln_Zprava_Dotaz(QUuid &Zprava_ID, TDateTime &Zprava_DatCas) {
  const hx::erp::lekar::zprava_dotaz_type l = TeRp_Lekar::Dopln_Zprava_Dotaz(Zprava_ID, Zprava_DatCas);
  zprava_dotaz_type z;
  z.ID_Zpravy = l.ID_Zpravy;
  z.Verze = l.Verze;
  z.Odeslano = l.Odeslano;
  z.SW_Klienta = l.SW_Klienta;
  return z;
}

// The third parameter is unnamed and has no effect: the test here is AppPing whatever the caller
// asks for.
bool TeRp_LekarService::Url(QString &Url, bool STestem, bool, bool ZobrazitChybu) {
  return UrlSekce(QString::fromLatin1(kSekceLekarService), Url, STestem,
                  [this](const QString &u) { return OverDostupnostErp_LekarService(u); }, ZobrazitChybu);
}

bool TeRp_LekarService::OverDostupnostErp_LekarService(const QString &Url) {
  AppPingOdpoved o;
  return AppPing(Url, AppPingDotaz{}, o);
}

// Replaces the header in a copy of the request and sets the Akt_ fields before calling, because
// the log rows of the call take them from there. The null record ID marks a call without a
// prescription.
bool TeRp_LekarService::AppPing(const QString &Url, const AppPingDotaz &dotaz, AppPingOdpoved &odpoved) {
  AppPingDotaz d = dotaz;
  QUuid id;
  TDateTime cas;
  d.Zprava = Dopln_Zprava_Dotaz(id, cas);
  Akt_recId = QUuid();
  Akt_idPodani = id;
  Akt_datumCasPodani = cas;
  m_klient.prenos().URL = Url;
  try {
    odpoved = m_rozhrani.AppPing(d);
    return true;
  } catch (const hx::soap::ESoap &e) {
    ZobrazChybuOperace(QStringLiteral("AppPing"), e.zprava());
    return false;
  }
}

// Sets the URL before each call, as the transport is shared by all calls of this object and would
// otherwise keep the previous endpoint. The Akt_ fields are not touched, so the caller sets them
// for the log. On failure odpoved is left unchanged.
bool TeRp_LekarService::NacteniLekovehoZaznamu(const QString &Url, const NacistLekovyZaznamLekarDotaz &dotaz,
                                               NacistLekovyZaznamOdpoved &odpoved) {
  m_klient.prenos().URL = Url;
  try {
    odpoved = m_rozhrani.NacistLekovyZaznam(dotaz);
    return true;
  } catch (const hx::soap::ESoap &e) {
    ZobrazChybuOperace(QStringLiteral("NacistLekovyZaznam"), e.zprava());
    return false;
  }
}

// The message ID and time are not handed back separately; a caller that needs them for the Akt_
// fields finds them in the returned Zprava.
NacistLekovyZaznamLekarDotaz DotazLekovehoZaznamu(const TRec_Kartoteka &pacient) {
  NacistLekovyZaznamLekarDotaz d;
  d.Doklad.emplace();
  d.Doklad->Pristupujici = TeRp_LekarService::Dopln_Pristupujici();
  d.Doklad->PocetMesicu = 60;
  d.Doklad->Pacient = TeRp_LekarService::Dopln_Pacient(pacient);
  QUuid id;
  TDateTime cas;
  d.Zprava = TeRp_LekarService::Dopln_Zprava_Dotaz(id, cas);
  return d;
}

// The order of the passes matters: prescribed items create the rows, dispensings join them or add
// their own, then prescribers and pharmacists are matched by code against the finished rows, and
// sorting comes last. A list missing from the answer counts as empty.
QList<TRec_LekovyZaznam> SloucLekovyZaznam(const NacistLekovyZaznamOdpovedDoklad &doklad) {
  QList<TRec_LekovyZaznam> t;
  for (const lz_nacteni_predepsany_lp_erp_type &p : doklad.PredpisSeznam.value_or(QList<lz_nacteni_predepsany_lp_erp_type>{})) {
    TRec_LekovyZaznam r;
    r.predpis_id = p.ID_LP_Predpis;
    r.predpis_kodPredepisujiciho = p.KodPredepisujiciho;
    r.predpis_datumVystaveni = p.DatumVystaveni.value_or(QDate());
    r.predpis_mnozstvi = p.Mnozstvi;
    r.predpis_navod = p.Navod;
    hvlp(p.HVLPReg, [&r](auto kod, auto atc, auto nazev, auto forma, auto sila, auto cesta, auto baleni) {
      r.predpis_kod = kod, r.predpis_ATC = atc, r.predpis_nazev = nazev, r.predpis_forma = forma;
      r.predpis_sila = sila, r.predpis_cestaPodani = cesta, r.predpis_baleni = baleni;
    });
    r.predpis_modryPruh = p.ModryPruh.value_or(false);
    // The prescribing date is only the starting sort key; a dispensing joined to the row replaces
    // it.
    r.datTri = r.predpis_datumVystaveni;
    t << r;
  }
  for (const lz_nacteni_vydany_lp_erp_type &v : doklad.VydejSeznam.value_or(QList<lz_nacteni_vydany_lp_erp_type>{})) {
    // A dispensing names its prescribed item; one that names none stands in a row of its own (it must
    // not take the row of another such dispensing, whose prescribed item is empty too).
    TRec_LekovyZaznam *r = nullptr;
    if (v.ID_LP_Predpis && !v.ID_LP_Predpis->isEmpty())
      for (TRec_LekovyZaznam &x : t)
        if (x.predpis_id == *v.ID_LP_Predpis) {
          r = &x;
          break;
        }
    if (!r) {
      // Adding a row may move the list's storage, so the pointer is taken after the insertion and
      // is valid only within this pass of the loop. The new row has no predpis_id, so later
      // dispensings cannot match it.
      t.emplaceBack();
      r = &t.back();
    }
    r->maVydej = true;
    r->vydej_id = v.ID_LP_Vydej;
    r->vydej_kodVydavajiciho = v.KodVydavajiciho;
    r->vydej_datumVydeje = v.DatumVydeje.value_or(QDate());
    r->vydej_mnozstvi = v.Mnozstvi ? v.Mnozstvi->hodnota() : 0;
    r->vydej_navod = v.Navod;
    r->vydej_sarze = v.Sarze;
    r->vydej_pozn = v.Pozn.value_or(QString());
    // The row may already hold another dispensing of the same item, and hvlp writes nothing when
    // this one names no drug. Without the clearing, the earlier drug would appear beside the new
    // date and quantity.
    r->vydej_kod = r->vydej_ATC = r->vydej_nazev = r->vydej_forma = r->vydej_sila = r->vydej_cestaPodani =
        r->vydej_baleni = QString();
    hvlp(v.HVLPReg, [r](auto kod, auto atc, auto nazev, auto forma, auto sila, auto cesta, auto baleni) {
      r->vydej_kod = kod, r->vydej_ATC = atc, r->vydej_nazev = nazev, r->vydej_forma = forma;
      r->vydej_sila = sila, r->vydej_cestaPodani = cesta, r->vydej_baleni = baleni;
    });
    // An item prescribed on 1 March and dispensed on 5 March is therefore sorted under 5 March.
    r->datTri = r->vydej_datumVydeje;
  }
  for (const lz_nacteni_predepisujici_type &p :
       doklad.PredepisujiciSeznam.value_or(QList<lz_nacteni_predepisujici_type>{})) {
    const QString kod = p.Lekar ? p.Lekar->Kod.value_or(QString()) : QString();
    // All rows are walked without stopping at the first match, because one prescriber may have
    // written several items.
    for (TRec_LekovyZaznam &r : t) {
      // A prescriber without a code fills no row: the rows of dispensings alone have no code either.
      if (kod.isEmpty() || r.predpis_kodPredepisujiciho != kod)
        continue;
      if (p.Lekar && p.Lekar->Jmeno) {
        r.predepisujici_lekar_prijmeni = p.Lekar->Jmeno->Prijmeni;
        r.predepisujici_lekar_jmeno = p.Lekar->Jmeno->Jmena;
      }
      r.predepisujici_PZS = p.PZS ? p.PZS->Nazev : QString();
      r.predepisujici_telefon = p.Telefon.value_or(QString());
    }
  }
  for (const lz_nacteni_vydavajici_type &v : doklad.VydavajiciSeznam.value_or(QList<lz_nacteni_vydavajici_type>{})) {
    const QString kod = v.Lekarnik ? v.Lekarnik->Kod.value_or(QString()) : QString();
    for (TRec_LekovyZaznam &r : t) {
      // Rows without a dispensing are passed over, so pharmacist data appear only where maVydej is
      // set.
      if (kod.isEmpty() || !r.maVydej || r.vydej_kodVydavajiciho != kod)
        continue;
      if (v.Lekarnik && v.Lekarnik->Jmeno) {
        r.vydavajici_lekarnik_prijmeni = v.Lekarnik->Jmeno->Prijmeni;
        r.vydavajici_lekarnik_jmeno = v.Lekarnik->Jmeno->Jmena;
      }
      r.vydavajici_PZS = v.PZS ? v.PZS->Nazev : QString();
      r.vydavajici_telefon = v.PZS ? v.PZS->Telefon.value_or(QString()) : QString();
    }
  }
  // Null dates compare as the lowest, so undated rows end up last. On the same date a row without
  // a dispensing has an empty vydej_nazev and comes before the dispensed ones; rows equal in both
  // keys keep the order in which they were merged.
  std::stable_sort(t.begin(), t.end(), [](const TRec_LekovyZaznam &a, const TRec_LekovyZaznam &b) {
    if (a.datTri != b.datTri)
      return a.datTri > b.datTri;
    return a.vydej_nazev.localeAwareCompare(b.vydej_nazev) < 0;
  });
  return t;
}

} // namespace hx::recepty
