// What a new sick-leave certificate starts with.
#include "comm/services/nova_neschopenka.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "core/common/HX_U_FCE_Slova.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "core/data/records_practice.h"

#include <QtCore/QStringList>

namespace hx::neschopenky {

namespace {
// Fills a new certificate record in two independent steps, neither of which writes to the database
// here. The first takes the practice's values from the data module, then fills gaps from the
// doctors' codebook, so it has to set the ICP before the lookup. The second splits the register's
// one-line addresses into their parts and overwrites the target fields without looking at what
// they held.
const THX_F_Ciselnik &staty() { return hx::ciselniky::ciselnikShellu(QStringLiteral("CisStaty")); }
} // namespace

void PredvyplnNeschopenku(TRec_Neschopenky &r, const TRec_Kartoteka *pacient) {
  if (HX_F_DM) {
    r.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
    r.ordinace = HX_F_DM->Rec_Param_DokPoj.Ordinace;
    r.icp = HX_F_DM->Rec_Param_DokPoj.ICP;
    if (HX_F_DM->Akt_Parametry)
      r.kodSSZ = HX_F_DM->Akt_Parametry->Rec_Parametry.eNeschop.eNeschopKodSSZ;
  }
  TRec_CisLek lek;
  lek.kod_icl = r.icp;
  lek.datz = TDateTime::today();
  // The lookup needs an ICP; without one, or without a match for today, the fields stay as the
  // parameters left them.
  if (!r.icp.isEmpty() && NactiRec_CisLek(lek)) {
    if (r.ordinace.isEmpty())
      r.ordinace = lek.ordinace;
    if (r.pracoviste.isEmpty())
      r.pracoviste = lek.pracoviste;
  }
  r.spravcepojisteni = hx::ciselniky::ciselnikShellu(QStringLiteral("CisSpravcePojisteni")).VychoziKod;
  if (pacient) {
    const TRec_Kartoteka &k = *pacient;
    r.pacId = k.id;
    r.pojistenecJmeno = k.jmeno;
    r.pojistenecPrijmeni = k.prijmeni;
    r.pojistenecTitul = k.titul;
    r.pojistenecDatumNarozeni = k.datNar;
    r.pojistenecRodneCislo = k.rodCis;
    r.pojistenecCsszEcp = k.csszEcp;
  }
}

void DoplnNeschopenkuZKartoteky(TRec_Neschopenky &r, const TRec_Kartoteka &k) {
  const TRec_PodrobnaAdresa a = RozdelAdresu(k.tUlice, k.tObec, k.tPSC);
  r.pobytUlice = a.NazevUlice;
  r.pobytCisloPopisne = a.CisloPopisne;
  r.pobytCisloOrientacni = a.CisloOrientacni;
  r.pobytObec = a.NazevObce;
  r.pobytPSC = a.PSC;
  // Nationality stands in for the country: empty or "1" gives the default state, while "2" leaves
  // the code empty.
  r.pobytKodStatu = k.stPrislusnost.isEmpty() || k.stPrislusnost == QLatin1String("1") ? staty().VychoziKod : QString();
  r.pojistenecTelefon = k.tMobTelefon.isEmpty() ? k.tTelefon : k.tMobTelefon;
  // Empty parts are skipped, so a department alone gets no leading space.
  QStringList firma;
  for (const QString &s : {k.firma, k.stredisko})
    if (!s.isEmpty())
      firma << s;
  r.zamestnaniNazevZamestnavatele = firma.join(QLatin1Char(' '));
  r.zamestnaniProfese = k.povolani;
  const TRec_PodrobnaAdresa z = RozdelAdresu(k.zUlice, k.zObec, k.zPSC);
  r.zamestnaniAdresaUlice = z.NazevUlice;
  r.zamestnaniAdresaCisloPopisne = z.CisloPopisne;
  r.zamestnaniAdresaCisloOrientacni = z.CisloOrientacni;
  r.zamestnaniAdresaObec = z.NazevObce;
  r.zamestnaniAdresaPSC = z.PSC;
  r.zamestnaniAdresaKodStatu = staty().VychoziKod;
}

} // namespace hx::neschopenky
