// The client of the repository's doctor service.
#include "desk/prescriptions/HX_U_eRecept_Lekar.h"

#include "core/common/HX_U_FCE_Slova.h"
#include "core/data/records_practice.h"
#include "core/data/records_sukl.h"
#include "core/data/records_vzp.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/zprava.h"

namespace hx::recepty {

using namespace hx::erp::lekar;

namespace {

// An empty value leaves the optional as it was, which in a freshly built request type means unset,
// so "no value" and "empty text" stay distinct. Use it for optional fields only; plain QString
// members are assigned directly.
template <class T> void nastavNeprazdny(std::optional<QString> &cil, const T &hodnota) {
  if (!hodnota.isEmpty())
    cil = hodnota;
}

} // namespace

// The base is constructed before the members, so m_klient already exists when m_rozhrani binds to
// it. The qualified call names this class's own version, the one that would run here anyway, since
// a constructor does not dispatch to a further derived class.
TeRp_Lekar::TeRp_Lekar() : TeRp(Rozhrani()), m_rozhrani(m_klient) { TeRp_Lekar::Clear_Akt_Udaje(); }

void TeRp_Lekar::Clear_Akt_Udaje() {
  Akt_recId = QUuid();
  TeRp::Clear_Akt_Udaje();
}

// The arguments come title first, while TRec_eRp_JmenoOsoby is filled by position in the order
// surname, first name, title before, title after. All four are QString, so a swapped pair here or
// a reordered struct would still compile and send the wrong name.
jmeno_osoby_type TeRp_Lekar::Dopln_JmenoOsoby(const QString &titulPred, const QString &prijmeni, const QString &jmeno,
                                               const QString &titulZa) {
  return Dopln_JmenoOsoby(TRec_eRp_JmenoOsoby{prijmeni, jmeno, titulPred, titulZa});
}

jmeno_osoby_type TeRp_Lekar::Dopln_JmenoOsoby(const TRec_eRp_JmenoOsoby &rec) {
  // The repository takes no titles.
  return jmeno_osoby_type{rec.Prijmeni, rec.Jmena};
}

// Street, the two further house numbers, town part and district stay unset when empty.
// CisloPopisne, NazevObce and PSC are assigned even when they are empty.
adresa_type TeRp_Lekar::Dopln_Adresa(const TRec_eRp_Adresa &rec) {
  adresa_type a;
  nastavNeprazdny(a.NazevUlice, rec.NazevUlice);
  a.CisloPopisne = rec.CisloPopisne;
  nastavNeprazdny(a.CisloEvidencni, rec.CisloEvidencni);
  nastavNeprazdny(a.CisloOrientacni, rec.CisloOrientacni);
  a.NazevObce = rec.NazevObce;
  nastavNeprazdny(a.NazevCastiObce, rec.NazevCastiObce);
  nastavNeprazdny(a.NazevOkresu, rec.NazevOkresu);
  a.PSC = rec.Psc;
  return a;
}

adresa_type TeRp_Lekar::Dopln_Adresa(const QString &Ulice, const QString &Obec, const QString &Psc) {
  return Dopln_Adresa(RozdelAdresu_eRp(Ulice, Obec, Psc));
}

QString TeRp_Lekar::Dopln_KontaktniAdresa(const QString &Ulice, const QString &Obec, const QString &Psc) {
  return SestavAdresu(Ulice, Obec, Psc, hx::ui::poradiUdaju());
}

// Identity and address come from the patient's card, insurance data and the notification choice
// from the prescription. The contact details fall back in steps: the phone for the SMS, then the
// card's mobile, then its other phone, and only without any of them a postal contact address.
ulozeni_pacient_type TeRp_Lekar::Dopln_Pacient(const TRec_Kartoteka &k, const TRec_Recepty &r) {
  ulozeni_pacient_type p;
  nastavNeprazdny(p.CP, r.cisPojist);
  // The optional must hold a value before the lines below write through it; dereferencing an empty
  // one is undefined behaviour.
  p.Totoznost.emplace();
  p.Totoznost->Jmeno = Dopln_JmenoOsoby(QString(), k.prijmeni, k.jmeno, QString());
  if (!k.datNar.isNull())
    p.Totoznost->DatumNarozeni = Dopln_Datum(k.datNar);
  nastavNeprazdny(p.ZP, r.kodPoj);
  bool telefon = false;
  // SMS takes the number stored with the prescription and settles the phone question, so the
  // card's numbers are not consulted. EMAIL does not: with an e-mail and a card mobile the patient
  // gets both Email and Telefon. Any other value sets no notification.
  if (r.eRpPruvodka == QLatin1String("SMS")) {
    p.Notifikace = notifikace::SMS;
    p.Telefon = r.mobTelefon;
    telefon = true;
  } else if (r.eRpPruvodka == QLatin1String("EMAIL")) {
    p.Notifikace = notifikace::EMAIL;
    p.Email = r.email;
  }
  p.Totoznost->Adresa = Dopln_Adresa(k.tUlice, k.tObec, k.tPSC);
  if (!telefon) {
    if (!k.tMobTelefon.isEmpty()) {
      p.Telefon = k.tMobTelefon;
      telefon = true;
    } else if (!k.tTelefon.isEmpty()) {
      p.Telefon = k.tTelefon;
      telefon = true;
    }
  }
  // The p-address is used only when street, town and postcode are all filled; if one is missing,
  // the whole t-address is used, so the two are never mixed. Example: pUlice and pObec filled but
  // pPSC empty gives tUlice, tObec, tPSC.
  if (!telefon) {
    const bool kontaktni = !k.pUlice.isEmpty() && !k.pObec.isEmpty() && !k.pPSC.isEmpty();
    p.KontaktniAdresa = kontaktni ? Dopln_KontaktniAdresa(k.pUlice, k.pObec, k.pPSC)
                                  : Dopln_KontaktniAdresa(k.tUlice, k.tObec, k.tPSC);
  }
  return p;
}

// The account and ICP are set before the register lookup, so they are present even when ICP is
// empty or has no register row; the fields after the lookup are then left at their defaults.
ulozeni_predepisujici_type TeRp_Lekar::Dopln_Predepisujici(const TRec_Recepty &r) {
  const TParametryErp par = ParametryErp();
  ulozeni_predepisujici_type p;
  p.Lekar = par.ErpUcetLekare;
  p.ICP = r.icp;
  TRec_CisLek lek;
  lek.kod_icl = r.icp;
  // The register is asked with the date of the prescription, not with today's, so refilling an
  // older prescription uses the same key.
  lek.datz = r.datRecept;
  if (r.icp.isEmpty() || !NactiRec_CisLek(lek))
    return p;
  nastavNeprazdny(p.ICZ, lek.kod_icz);
  p.PZS = par.eRpKodAmbulantnihoPracoviste;
  // The phone from the user's settings takes precedence; the register's phone serves only when
  // that setting is empty.
  p.Telefon = !par.ErpTelefonLekare.isEmpty() ? par.ErpTelefonLekare : lek.eRecept.eRpTelefon;
  nastavNeprazdny(p.Odbornost, lek.kod_odb);
  return p;
}

identifikace_pristupujiciho_type TeRp_Lekar::Dopln_Pristupujici() {
  const TParametryErp par = ParametryErp();
  return identifikace_pristupujiciho_type{par.ErpUcetLekare, par.eRpKodAmbulantnihoPracoviste};
}

// The target is reset first, so a reused plp carries nothing over from the previous line, and
// after a false return it is empty. Kind "0" describes a preparation by text in IPLP, kinds "1"
// and "2" go through HVLPReg.
bool TeRp_Lekar::Dopln_PLP(const TRec_Recepty &r, const TRec_ReceptyLeky &l, ulozeni_predepsany_lp_erp_type &plp) {
  plp = {};
  if (l.typKod == QLatin1String("0")) {
    plp.Mnozstvi = 1;
    plp.Navod = l.ds;
    plp.Uhrada = Dopln_Uhrada(l);
    plp.IPLP.emplace();
    // The first line of the text becomes the name and the whole text the procedure. Example:
    // "Mast\r\nsmichat" gives Nazev "Mast" and PostupPripravy with both lines; a text without a
    // line break serves as both.
    plp.IPLP->Nazev = l.naz.section(QStringLiteral("\r\n"), 0, 0);
    plp.IPLP->PostupPripravy = l.naz;
    return true;
  }
  if (l.typKod != QLatin1String("1") && l.typKod != QLatin1String("2"))
    return false;
  plp.Mnozstvi = l.poc;
  plp.Navod = l.ds;
  nastavNeprazdny(plp.Diagnoza, l.dia);
  plp.Uhrada = Dopln_Uhrada(l);
  // Only kind "1" gets the drug's data; for kind "2" HVLPReg is present but its fields are not
  // filled.
  plp.HVLPReg = Dopln_HVLPReg(r, l);
  if (l.nezamenovat)
    plp.Nezamenovat = true;
  return true;
}

// "P" is tested first and wins: a line with uhrada "P" and zvysenaUhrada set still gives PACIENT.
// Every other code, an empty one included, ends as ZVYSENA or ZAKLADNI by the flag.
uhrada TeRp_Lekar::Dopln_Uhrada(const TRec_ReceptyLeky &l) {
  if (l.uhrada == QLatin1String("P"))
    return uhrada::PACIENT;
  return l.zvysenaUhrada ? uhrada::ZVYSENA : uhrada::ZAKLADNI;
}

// Code and name come from the prescription line itself, so they are sent even when the catalogue
// has no row for the drug; the lookup only adds the five descriptive fields. typCisLec picks the
// catalogue, and anything but "SUKL" means the CisHVL one.
hvlp_type TeRp_Lekar::Dopln_HVLPReg(const TRec_Recepty &r, const TRec_ReceptyLeky &l) {
  hvlp_type h;
  if (l.typKod != QLatin1String("1"))
    return h;
  nastavNeprazdny(h.Kod, l.kod);
  h.Nazev = l.naz;
  const auto prevezmi = [&h](const QString &atc, const QString &forma, const QString &sila, const QString &cesta,
                             const QString &baleni) {
    nastavNeprazdny(h.ATC, atc);
    nastavNeprazdny(h.Forma, forma);
    nastavNeprazdny(h.Sila, sila);
    nastavNeprazdny(h.CestaPodani, cesta);
    nastavNeprazdny(h.Baleni, baleni);
  };
  if (l.typCisLec == QLatin1String("SUKL")) {
    TRec_CisSLP s;
    s.kod = l.kod;
    s.datz = r.datRecept;
    if (NactiRec_CisSLP(s))
      prevezmi(s.atc, s.forma, s.sila, s.cesta, s.baleni);
  } else {
    TRec_CisHVL v;
    v.kod = l.kod;
    v.datz = r.datRecept;
    if (NactiRec_CisHVL(v))
      prevezmi(v.atc, v.forma, v.sila, v.cesta, v.baleni);
  }
  return h;
}

stav_elektronickeho_receptu TeRp_Lekar::Dopln_Stav_Predepsany() { return stav_elektronickeho_receptu::PREDEPSANY; }

// Each call makes a new message ID. The ID and time are also handed back, so that the caller can
// put the very values sent into Akt_idPodani and Akt_datumCasPodani.
zprava_dotaz_type TeRp_Lekar::Dopln_Zprava_Dotaz(QUuid &Zprava_ID, TDateTime &Zprava_DatCas) {
  Zprava_ID = QUuid::createUuid();
  Zprava_DatCas = TDateTime::now();
  zprava_dotaz_type z;
  z.ID_Zpravy = Zprava_ID.toString(QUuid::WithoutBraces);
  z.Verze = QString::fromLatin1(hx::erp::kVerzeRozhrani);
  z.Odeslano = Dopln_DatumCas(Zprava_DatCas);
  z.SW_Klienta = Dopln_SW_Klienta();
  return z;
}

bool TeRp_Lekar::Url(QString &Url, bool STestem, bool SPodpisem, bool ZobrazitChybu) {
  return UrlSekce(QString::fromLatin1(kSekceLekar), Url, STestem,
                  [this, SPodpisem](const QString &u) { return OverDostupnostErp_Lekar(u, SPodpisem); }, ZobrazitChybu);
}

// An empty request is enough, as ping fills the message header itself. The answer's content is
// dropped; an endpoint passes when the call ends without a SOAP failure.
bool TeRp_Lekar::OverDostupnostErp_Lekar(const QString &Url, bool SPodpisem) {
  if (SPodpisem) {
    AppPingZEPOdpoved o;
    return AppPingZEP(Url, AppPingZEPDotaz{}, o);
  }
  AppPingOdpoved o;
  return AppPing(Url, AppPingDotaz{}, o);
}

// The one path of the doctor service's calls. The answer is assigned only after Volej returns, so
// on failure odpoved keeps its former content. Both kinds of failure end in a box and false; other
// exceptions pass through to the caller.
template <class D, class O> bool TeRp_Lekar::operace(const QString &nazev, const QString &Url, const D &dotaz, O &odpoved) {
  m_klient.prenos().URL = Url;
  try {
    odpoved = m_klient.Volej<D, O>(nazev, dotaz);
    return true;
  } catch (const Chyba &e) {
    Zobraz_eRpChyba(nazev, e);
  } catch (const hx::soap::ESoap &e) {
    ZobrazChybuOperace(nazev, e.zprava());
  }
  return false;
}

template <class D, class O> bool TeRp_Lekar::ping(const QString &nazev, const QString &Url, const D &dotaz, O &odpoved) {
  // Works on a copy, because the header is replaced whatever the caller put in Zprava.
  D d = dotaz;
  TDateTime cas;
  QUuid id;
  d.Zprava = Dopln_Zprava_Dotaz(id, cas);
  // The Akt_ fields must be set before the call, since both log rows read them. A ping belongs to
  // no prescription, so its record ID is null, and one left from an earlier call must not remain.
  Akt_recId = QUuid();
  Akt_idPodani = id;
  Akt_datumCasPodani = cas;
  return operace(nazev, Url, d, odpoved);
}

bool TeRp_Lekar::AppPing(const QString &Url, const AppPingDotaz &dotaz, AppPingOdpoved &odpoved) {
  return ping(QStringLiteral("AppPing"), Url, dotaz, odpoved);
}

bool TeRp_Lekar::AppPingZEP(const QString &Url, const AppPingZEPDotaz &dotaz, AppPingZEPOdpoved &odpoved) {
  return ping(QStringLiteral("AppPingZEP"), Url, dotaz, odpoved);
}

// Unlike a ping, this sends the request as it stands: the caller fills Zprava and sets the Akt_
// fields beforehand. The same holds for reading and cancelling.
bool TeRp_Lekar::ZalozeniPredpisu(const QString &Url, const ZalozeniPredpisuDotaz &dotaz, ZalozeniPredpisuOdpoved &odpoved) {
  return operace(QStringLiteral("ZalozitPredpis"), Url, dotaz, odpoved);
}

bool TeRp_Lekar::NacteniPredpisu(const QString &Url, const NacteniPredpisuDotaz &dotaz, NacteniPredpisuOdpoved &odpoved) {
  return operace(QStringLiteral("NacistPredpis"), Url, dotaz, odpoved);
}

bool TeRp_Lekar::ZruseniPredpisu(const QString &Url, const ZruseniPredpisuDotaz &dotaz, ZruseniPredpisuOdpoved &odpoved) {
  return operace(QStringLiteral("ZrusitPredpis"), Url, dotaz, odpoved);
}

// The parameter Url hides the method of the same name, hence this->.
bool TeRp_Lekar::SekceLekar_AppPing(QString &Url, bool ZobrazitChybu) { return this->Url(Url, true, false, ZobrazitChybu); }

bool TeRp_Lekar::SekceLekar_AppPingZEP(QString &Url, bool ZobrazitChybu) { return this->Url(Url, true, true, ZobrazitChybu); }

// Runs the same endpoint selection as real work, with the test switched on, and reports the
// outcome in a box either way.
bool TeRp_Lekar::testSpojeni(bool sPodpisem) {
  const QString operace = sPodpisem ? QStringLiteral("AppPingZEP") : QStringLiteral("AppPing");
  QString url;
  const bool ok = sPodpisem ? SekceLekar_AppPingZEP(url, true) : SekceLekar_AppPing(url, true);
  const QString titulek = QStringLiteral("Funkce %1 v úložišti SUKL").arg(operace);
  if (ok)
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Information, titulek,
                                   QStringLiteral("Pokus o provedení funkce %1 v úložišti SUKL proběhl v pořádku.\n\n%2")
                                       .arg(operace, url)});
  else
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, titulek,
                                   QStringLiteral("Pokus o provedení funkce %1 v úložišti SUKL se nezdařil!\n\n%2")
                                       .arg(operace, url)});
  return ok;
}

bool TeRp_Lekar::TestSpojeni_AppPing() { return testSpojeni(false); }

bool TeRp_Lekar::TestSpojeni_AppPingZEP() { return testSpojeni(true); }

} // namespace hx::recepty
