// What every e-sick-leave call shares.
#include "comm/services/HX_U_eNeschop_Common.h"

#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"

namespace hx::eneschop {

namespace {

// Supplies what surrounds a call: fresh parameter values before it, the request header, and the
// verdict on the answer after it. ParametryENeschop asks a replaceable source, by default the
// session's data module, and returns a copy, so one call works on a consistent set.
// VytvorPozadavekHlavicku builds the header from that copy and hands back its time stamp for the
// log. ZkontrolujOdpoved reduces the answer's status to a yes or no with texts for a box.
TParametryENeschop zRelace() {
  TParametryENeschop p;
  if (!HX_F_DM)
    return p;
  const THX_F_DM &dm = *HX_F_DM;
  if (dm.Akt_Parametry) {
    const TRec_Parametry &r = dm.Akt_Parametry->Rec_Parametry;
    p.eNeschopURL = r.eNeschop.eNeschopURL;
    p.eNeschopICPE = r.eNeschop.eNeschopICPE;
    p.eNeschopSslCertifikatSN = r.eNeschop.eNeschopSslCertifikatSN;
    p.eNeschopPodaniElektronickyPodepisovat = r.eNeschop.eNeschopPodaniElektronickyPodepisovat;
    p.eNeschopTimeout = r.eNeschop.eNeschopTimeout;
    p.ic = r.ic;
    p.nazev = r.nazev;
  }
  p.JmenoUzivatele = dm.Rec_Akt_Uzivatel.jmeno + QLatin1Char(' ') + dm.Rec_Akt_Uzivatel.prijmeni;
  p.DigPodSerioveCislo = dm.Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu;
  return p;
}

QString nazevKodu(AplikacniStatusKodType k) {
  switch (k) {
  case AplikacniStatusKodType::OK:
    return QStringLiteral("OK");
  case AplikacniStatusKodType::CHYBA:
    return QStringLiteral("CHYBA");
  case AplikacniStatusKodType::VAROVANI:
    return QStringLiteral("VAROVANI");
  }
  return {};
}

void PridejRadekDetailu(QStringList &radky, const QString &popis, const std::optional<QString> &hodnota) {
  if (hodnota && !hodnota->isEmpty())
    radky << popis + *hodnota;
}

} // namespace

// Returned by reference so that another source can be assigned; an empty function makes
// ParametryENeschop return default values.
std::function<TParametryENeschop()> &ZdrojParametruENeschop() {
  static std::function<TParametryENeschop()> z = zRelace;
  return z;
}

TParametryENeschop ParametryENeschop() { return ZdrojParametruENeschop() ? ZdrojParametruENeschop()() : TParametryENeschop{}; }

std::optional<QDate> VytvorXSDate(TDateTime datum) {
  if (datum.isNull())
    return std::nullopt;
  return datum.toDate();
}

// With a local offset of two hours, 14:30 stays 14:30 and carries +02:00.
std::optional<QDateTime> VytvorXSDateTime(TDateTime datumCas) {
  if (datumCas.isNull())
    return std::nullopt;
  const QDateTime d = datumCas.toDateTime();
  // The local time with its offset written out, as the administration compares it with its own clock.
  return d.toOffsetFromUtc(d.offsetFromUtc());
}

IkreDpnPozadavekHlavickaType VytvorPozadavekHlavicku(const QString &operace, TDateTime &cas, bool icoJakoKlient) {
  const TParametryENeschop p = ParametryENeschop();
  cas = TDateTime::now();
  IkreDpnPozadavekHlavickaType h;
  h.KodSluzby = operace;
  PozadavekInfoType &pi = h.PozadavekInfo.emplace();
  pi.Cas = VytvorXSDateTime(cas);
  pi.Popis = operace;
  pi.VstupniKanalId = KanalIdType::B2B;
  pi.PozadovanyVystupniKanalId = KanalIdType::B2B;
  KlientInfoType &ki = h.KlientInfo.emplace();
  ki.TypKlienta = TypKlientaType::PZS;
  ki.KlientId = icoJakoKlient ? p.ic : p.eNeschopICPE;
  ki.JmenoUzivatele = p.JmenoUzivatele;
  OrganizaceInfo &o = ki.OrganizaceInfo.emplace();
  o.NazevOrganizace = p.nazev;
  o.ICO = p.ic;
  return h;
}

bool ZkontrolujOdpoved(const IkreDpnOdpovedAbstractType *odpoved, QString &vysledekKod, QString &detail) {
  vysledekKod.clear();
  detail.clear();
  // An answer without a status counts as failed, with both texts empty.
  if (!odpoved || !odpoved->AplikacniStatus)
    return false;
  const AplikacniStatus &s = *odpoved->AplikacniStatus;
  // Only OK passes; VAROVANI is refused like CHYBA.
  if (s.VysledekKod == AplikacniStatusKodType::OK)
    return true;
  vysledekKod = nazevKodu(s.VysledekKod);
  if (s.VysledekDetail.isEmpty())
    return false;
  // Absent or empty values get no line: an error code E1 with the description X gives "Kód chyby -
  // E1", a blank line, then "Popis:" with X below it.
  const VysledekDetailType &d = s.VysledekDetail.first();
  QStringList radky;
  PridejRadekDetailu(radky, QStringLiteral("Kód varování - "), d.VarovaniSubKod);
  PridejRadekDetailu(radky, QStringLiteral("Kód chyby - "), d.ChybaSubKod);
  PridejRadekDetailu(radky, QStringLiteral("Kód výsledku - "), d.VysledekSubKod);
  PridejRadekDetailu(radky, QStringLiteral("Popis:\n"), d.Popis);
  detail = radky.join(QStringLiteral("\n\n"));
  return false;
}

} // namespace hx::eneschop
