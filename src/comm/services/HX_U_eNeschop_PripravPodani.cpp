// The content of the four submissions the practice sends to the administration.
#include "comm/services/HX_U_eNeschop_PripravPodani.h"

#include "comm/services/HX_U_eNeschop_Common.h"

namespace hx::eneschop {

namespace {

// Turns a stored certificate, and for two of the submissions also its event, into the request data
// of the four submissions. Control runs from the VytvorPozadavekData_ functions through the
// VytvorPodani ones down to the small builders of person, address, employment, doctor and injury.
// The templates zaklad, zacatek and hlavniCast fill members that several submission types share by
// name, so those names must stay the same across the types. Text that may be missing passes
// through kdyz, which leaves the target untouched when the source is empty.
void kdyz(std::optional<QString> &cil, const QString &hodnota) {
  if (!hodnota.isEmpty())
    cil = hodnota;
}
// The same rule for members that are plain strings, so a builder can call kdyz without caring
// which kind the target is.
void kdyz(QString &cil, const QString &hodnota) {
  if (!hodnota.isEmpty())
    cil = hodnota;
}
// Zero counts as no number and becomes an empty string, which kdyz then skips: 0 leaves
// CisloPopisne unset, 12 gives "12".
QString cislo(qint32 c) { return c ? QString::number(c) : QString(); }
simpleLSType an(bool b) { return b ? simpleLSType::A : simpleLSType::N; }

QString cas(TDateTime t) {
  // A time of 0 is midnight; the day part of the value does not count.
  return t.isNull() ? QStringLiteral("00:00:00") : t.toTime().toString(QStringLiteral("HH:mm:ss"));
}

// The confirmation and the report call this directly, the two decisions get it through hlavniCast.
template <class T> void zaklad(T &p, const TRec_Neschopenky &n) {
  p.KodSSZ = n.kodSSZ;
  p.SpravcePojisteni = PrevedSpravcePojisteni(n.spravcepojisteni);
  p.CisloRozhodnuti = n.cisloRozhodnuti;
}

// Serves both the start and the end type, because the closing decision repeats the whole start
// before adding its own members.
template <class T> void zacatek(T &pn, const TRec_Neschopenky &n) {
  pn.DatumVystaveni = VytvorXSDate(n.dpnDatumVystaveni);
  pn.DatumNeschopenOd = VytvorXSDate(n.dpnDatumNeschopenOd);
  pn.KodDiagnozy = n.dpnKodDiagnozy;
  pn.LekarVystavil = VytvorLekare(n.dpnVystavilJmenoLekare);
  pn.UpresneniNeschopnosti = VytvorUpresneniNeschopnosti(n);
}

template <class T> void hlavniCast(T &p, const TRec_Neschopenky &n) {
  zaklad(p, n);
  // A certificate already registered goes again as a correction.
  p.OpravnePodani = an(n.stavElPodani);
  p.Pojistenec = VytvorPojistence(n);
  p.AdresaMistaPobytu = VytvorAdresuPobytu(n);
  p.Zamestnani = VytvorZamestnani(n);
}

} // namespace

SpravcePojisteniType PrevedSpravcePojisteni(const QString &kod) {
  static const QList<QPair<QString, SpravcePojisteniType>> kody = {
      {QStringLiteral("101"), SpravcePojisteniType::_101}, {QStringLiteral("102"), SpravcePojisteniType::_102},
      {QStringLiteral("103"), SpravcePojisteniType::_103}, {QStringLiteral("104"), SpravcePojisteniType::_104},
      {QStringLiteral("105"), SpravcePojisteniType::_105}, {QStringLiteral("199"), SpravcePojisteniType::_199}};
  // The comparison is exact and nothing is trimmed: "104" matches the fourth pair, while " 104"
  // matches none and falls through to the default below.
  for (const auto &[k, v] : kody)
    if (k == kod)
      return v;
  return SpravcePojisteniType::_101;
}

PojistenecDpnType VytvorPojistence(const TRec_Neschopenky &n) {
  PojistenecDpnType p;
  p.Jmeno = n.pojistenecJmeno;
  p.Prijmeni = n.pojistenecPrijmeni;
  kdyz(p.Titul, n.pojistenecTitul);
  // The administration's own number of the insured person goes before the birth number.
  kdyz(p.RodneCislo, n.pojistenecCsszEcp.isEmpty() ? n.pojistenecRodneCislo : n.pojistenecCsszEcp);
  // The birth date is the last resort, used when neither number is known. With either number
  // present RodneCislo carries it and DatumNarozeni stays unset.
  if (n.pojistenecCsszEcp.isEmpty() && n.pojistenecRodneCislo.isEmpty() && !n.pojistenecDatumNarozeni.isNull())
    p.DatumNarozeni = VytvorXSDate(n.pojistenecDatumNarozeni);
  // The contact exists only to hold the phone, so without a phone it is not created at all.
  if (!n.pojistenecTelefon.isEmpty())
    p.Kontakt.emplace().Telefon = n.pojistenecTelefon;
  return p;
}

AdresaDpnType VytvorAdresuPobytu(const TRec_Neschopenky &n) {
  AdresaDpnType a;
  kdyz(a.Ulice, n.pobytUlice);
  kdyz(a.CisloPopisne, cislo(n.pobytCisloPopisne));
  kdyz(a.CisloOrientacni, n.pobytCisloOrientacni);
  kdyz(a.NazevObce, n.pobytObec);
  kdyz(a.Dodatek, n.pobytDodatek);
  kdyz(a.PostovniSmerovaciCislo, n.pobytPSC);
  kdyz(a.KodStatu, n.pobytKodStatu);
  return a;
}

IdentifikaceZamestnaniType VytvorZamestnani(const TRec_Neschopenky &n) {
  IdentifikaceZamestnaniType z;
  kdyz(z.Nazev, n.zamestnaniNazevZamestnavatele);
  kdyz(z.VariabilniSymbol, n.zamestnaniVariabilniSymbol);
  kdyz(z.Profese, n.zamestnaniProfese);
  // The address is created before its parts are looked at, so an employment without any address
  // data still carries an address object with nothing filled in.
  AdresaDpnType &a = z.Adresa.emplace();
  kdyz(a.Ulice, n.zamestnaniAdresaUlice);
  kdyz(a.CisloPopisne, cislo(n.zamestnaniAdresaCisloPopisne));
  kdyz(a.CisloOrientacni, n.zamestnaniAdresaCisloOrientacni);
  kdyz(a.NazevObce, n.zamestnaniAdresaObec);
  kdyz(a.PostovniSmerovaciCislo, n.zamestnaniAdresaPSC);
  kdyz(a.KodStatu, n.zamestnaniAdresaKodStatu);
  return z;
}

LekarType VytvorLekare(const QString &jmenoLekare) {
  // The practice's name and numbers come from the parameters at the time of the call, not from the
  // certificate; only the doctor's name is the caller's. Icpe and JmenoLekare are assigned even
  // when empty, unlike the two members above them.
  const TParametryENeschop p = ParametryENeschop();
  LekarType l;
  kdyz(l.NazevPzs, p.nazev);
  kdyz(l.IcoPzs, p.ic);
  l.Icpe = p.eNeschopICPE;
  l.JmenoLekare = jmenoLekare;
  return l;
}

UpresneniNeschopnostiType VytvorUpresneniNeschopnosti(const TRec_Neschopenky &n) {
  UpresneniNeschopnostiType u;
  // For an illness the three injury answers stay unset, even if the record still has their flags
  // on; for an injury all three are answered, with N where the flag is off.
  if (!n.dpnUraz) {
    u.KodDruhuNemoci = KodDruhuNemociType::NEM;
    return u;
  }
  u.KodDruhuNemoci = KodDruhuNemociType::URZ;
  u.PracovniUraz = an(n.dpnPracovniUraz);
  u.UrazJinaOsoba = an(n.dpnUrazJinaOsoba);
  u.AlkoholOmamneLatky = an(n.dpnAlkoholOmamneLatky);
  return u;
}

std::optional<VychazkyType> VytvorVychazky(const TRec_Neschopenky &n) {
  if (n.vychazkyDatumOd.isNull())
    return std::nullopt;
  VychazkyType v;
  v.DatumVychazkyOd = VytvorXSDate(n.vychazkyDatumOd);
  v.DatumVychazkyDo = VytvorXSDate(n.vychazkyDatumDo);
  const TDateTime pary[6][2] = {{n.vychazkyOd1, n.vychazkyDo1}, {n.vychazkyOd2, n.vychazkyDo2},
                                {n.vychazkyOd3, n.vychazkyDo3}, {n.vychazkyOd4, n.vychazkyDo4},
                                {n.vychazkyOd5, n.vychazkyDo5}, {n.vychazkyOd6, n.vychazkyDo6}};
  for (const auto &par : pary) {
    // A window is dropped only when both ends are null. 10:00 to 12:00 becomes "10:00:00" and
    // "12:00:00"; a start of 14:00 with a null end becomes "14:00:00" and "00:00:00".
    if (par[0].isNull() && par[1].isNull())
      continue;
    v.IntervalVychazek.append({cas(par[0]), cas(par[1])});
  }
  return v;
}

PodaniRdpn1Type VytvorPodaniRdpn1(const TRec_Neschopenky &n) {
  PodaniRdpn1Type p;
  hlavniCast(p, n);
  PracovniNeschopnostZacatekType &pn = p.PracovniNeschopnost.emplace();
  zacatek(pn, n);
  pn.Vychazky = VytvorVychazky(n);
  return p;
}

PodaniRdpn3Type VytvorPodaniRdpn3(const TRec_Neschopenky &n) {
  PodaniRdpn3Type p;
  hlavniCast(p, n);
  PracovniNeschopnostUkonceniType &pn = p.PracovniNeschopnost.emplace();
  zacatek(pn, n);
  pn.DatumVystaveniUkonceni = VytvorXSDate(n.dpnDatumVystaveniUkonceni);
  pn.DatumNeschopenDo = VytvorXSDate(n.dpnDatumNeschopenDo);
  pn.KodKonecneDiagnozy = n.dpnKodKonecneDiagnozy;
  // The doctor who ended the leave is built apart from the one who issued it in zacatek, as the
  // two names are stored separately and may differ.
  pn.LekarRozhodl = VytvorLekare(n.dpnRozhodlJmenoLekare);
  return p;
}

PodaniPtdpnType VytvorPodaniPtdpn(const TRec_Neschopenky &n, const TRec_NeschopenkyUdalosti &u) {
  PodaniPtdpnType p;
  zaklad(p, n);
  p.Pojistenec = VytvorPojistence(n);
  PracovniNeschopnostTrvaniType &pn = p.PracovniNeschopnost.emplace();
  // The dates and the doctor belong to the event; the certificate supplies just the common part
  // and the insured person.
  pn.DatumVystaveni = VytvorXSDate(u.datumVystaveni);
  pn.DatumVystaveniKeDni = VytvorXSDate(u.datumTrvaKeDni);
  pn.LekarPotvrdil = VytvorLekare(u.vystavilJmenoLekare);
  return p;
}

PodaniHolType VytvorPodaniHol(const TRec_Neschopenky &n, const TRec_NeschopenkyUdalosti &u) {
  PodaniHolType p;
  zaklad(p, n);
  p.Pojistenec = VytvorPojistence(n);
  p.LekarVystavil = VytvorLekare(u.vystavilJmenoLekare);
  // Taking into care is stated by presence: the element is created with A when the flag is set and
  // left out otherwise, so N is not sent.
  if (u.prevzetiDoPece)
    p.PrevzetiDoPece.emplace().PrevzetiDoPece = simpleLSType::A;
  return p;
}

IkrDpnPripravPodaniRdpn1VstupDataType VytvorPozadavekData_Rdpn1(const TRec_Neschopenky &n) {
  IkrDpnPripravPodaniRdpn1VstupDataType d;
  d.PodaniRdpn1 = VytvorPodaniRdpn1(n);
  return d;
}

IkrDpnPripravPodaniRdpn3VstupDataType VytvorPozadavekData_Rdpn3(const TRec_Neschopenky &n) {
  IkrDpnPripravPodaniRdpn3VstupDataType d;
  d.PodaniRdpn3 = VytvorPodaniRdpn3(n);
  return d;
}

IkrDpnPripravPodaniPtdpnVstupDataType VytvorPozadavekData_Ptdpn(const TRec_Neschopenky &n, const TRec_NeschopenkyUdalosti &u) {
  IkrDpnPripravPodaniPtdpnVstupDataType d;
  d.PodaniPtdpn = VytvorPodaniPtdpn(n, u);
  return d;
}

IkrDpnPripravPodaniHolVstupDataType VytvorPozadavekData_Hol(const TRec_Neschopenky &n, const TRec_NeschopenkyUdalosti &u) {
  IkrDpnPripravPodaniHolVstupDataType d;
  d.PodaniHol = VytvorPodaniHol(n, u);
  return d;
}

} // namespace hx::eneschop
