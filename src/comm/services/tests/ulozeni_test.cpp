// Certificates stored and submitted: a take-over with its "HOL" event in one transaction on the day number its
// decision number carries, a cancellation refused once the administration knows the certificate, the submissions
// and the refresh from the case detail against the local service, each landing on its own rows.
#include "comm/services/HX_U_IkreDpnVratDetailPripadu_v1_API_1_14.h"
#include "comm/services/podani_neschopenek.h"
#include "comm/services/tests/eneschop_fixture.h"
#include "comm/services/ulozeni_neschopenek.h"

using namespace hx::neschopenky;
using hx::eneschop::testing::EneschopSuite;
using hx::eneschop::testing::TChovaniSluzby;

namespace {

class UlozeniNeschopenek : public EneschopSuite {
protected:
  QUuid ulozNovou(TRec_Neschopenky r = vyplnena()) {
    hx::data::Transakce t(db());
    EXPECT_TRUE(UlozNovouNeschopenku(db(), r));
    t.commit();
    return r.id;
  }
  TRec_Neschopenky nacti(const QUuid &id) {
    TRec_Neschopenky r;
    EXPECT_TRUE(NactiNeschopenku(db(), id, r));
    return r;
  }
  int pocetPrijatych() const { return int(sluzba->prijate().size()); }
};

} // namespace

TEST_F(UlozeniNeschopenek, PrevzetiSUdalostiHolANaCisluDneZRozhodnuti) {
  TRec_Neschopenky r;
  r.pacId = 7;
  r.cisloRozhodnuti = QStringLiteral("000999992403050042");
  r.dpnIcpe = QStringLiteral("99999");
  r.dpnDatumVystaveni = hx::neschopenky::testing::den(5, 3, 2024);
  TRec_NeschopenkyUdalosti u;
  {
    hx::data::Transakce t(db());
    UlozPrevzetiNeschopenky(db(), r, QStringLiteral("MUDr. Přebírající"), u);
    t.commit();
  }
  EXPECT_EQ(r.cisloRozhodnutiIcpeDen, 42);
  EXPECT_EQ(u.neschopenkaId, r.id);
  const auto udalosti = NactiUdalostiNeschopenky(db(), r.id);
  ASSERT_EQ(udalosti.size(), 1);
  EXPECT_EQ(udalosti[0].typUdalosti, QStringLiteral("HOL"));
  EXPECT_TRUE(udalosti[0].prevzetiDoPece);
  EXPECT_EQ(udalosti[0].vystavilJmenoLekare, QStringLiteral("MUDr. Přebírající"));

  // The same case taken over again: no second certificate, one more event on the stored one.
  TRec_Neschopenky znovu;
  znovu.cisloRozhodnuti = r.cisloRozhodnuti;
  {
    hx::data::Transakce t(db());
    UlozPrevzetiNeschopenky(db(), znovu, QStringLiteral("MUDr. Přebírající"), u);
    t.commit();
  }
  EXPECT_EQ(znovu.id, r.id);
  EXPECT_EQ(pocet("select count(*) from Neschopenky"), 1);
  EXPECT_EQ(NactiUdalostiNeschopenky(db(), r.id).size(), 2);

  // A rolled-back take-over leaves neither the certificate nor its event.
  TRec_Neschopenky jina;
  jina.cisloRozhodnuti = QStringLiteral("000888882403050001");
  {
    hx::data::Transakce t(db());
    UlozPrevzetiNeschopenky(db(), jina, QString(), u);
  }
  EXPECT_EQ(pocet("select count(*) from Neschopenky"), 1);
  EXPECT_EQ(pocet("select count(*) from NeschopenkyUdalosti"), 2);
}

TEST_F(UlozeniNeschopenek, ZruseniPodaneOdmitnutoNepodanaJdeSUdalostmi) {
  const QUuid id = ulozNovou();
  sql(QStringLiteral("insert into NeschopenkyUdalosti (id, neschopenkaId, typUdalosti) values (gen_random_uuid(), ?, "
                     "'PTDPN')"),
      {id});
  sql(QStringLiteral("update Neschopenky set stavElPodani = 1 where id = ?"), {id});
  {
    hx::data::Transakce t(db());
    EXPECT_FALSE(ZrusNeschopenku(db(), nacti(id)));
    t.commit();
  }
  EXPECT_EQ(pocet("select count(*) from Neschopenky"), 1);
  sql(QStringLiteral("update Neschopenky set stavElPodani = null where id = ?"), {id});
  {
    hx::data::Transakce t(db());
    EXPECT_TRUE(ZrusNeschopenku(db(), nacti(id)));
    t.commit();
  }
  EXPECT_EQ(pocet("select count(*) from Neschopenky"), 0);
  EXPECT_EQ(pocet("select count(*) from NeschopenkyUdalosti"), 0);
}

TEST_F(UlozeniNeschopenek, PodaniUlozeneNaSvouNeschopenkuAChybaNicNemeni) {
  const QUuid id = ulozNovou();
  sluzba->chovani.druh = TChovaniSluzby::Chyba;
  EXPECT_FALSE(OdeslaniNeschopenky(db(), id, {}));
  EXPECT_FALSE(nacti(id).stavElPodani);
  EXPECT_EQ(zpravy.size(), 1);

  sluzba->chovani.druh = TChovaniSluzby::Ok;
  EXPECT_TRUE(OdeslaniNeschopenky(db(), id, {}));
  TRec_Neschopenky r = nacti(id);
  EXPECT_TRUE(r.stavElPodani);
  EXPECT_EQ(r.jednotneEvidencniCislo, QUuid::fromString(QStringLiteral("{6f7a1f6e-0d1e-4a53-9a8e-000000000001}")));
  EXPECT_NE(sluzba->prijate().back().telo.find(">N</OpravnePodani>"), std::string::npos);

  // Registered already: the corrective question; No sends nothing, Yes sends a corrective submission.
  const int predtim = pocetPrijatych();
  EXPECT_FALSE(OdeslaniNeschopenky(db(), id, [] { return false; }));
  EXPECT_EQ(pocetPrijatych(), predtim);
  EXPECT_TRUE(OdeslaniNeschopenky(db(), id, [] { return true; }));
  EXPECT_NE(sluzba->prijate().back().telo.find(">A</OpravnePodani>"), std::string::npos);

  // An end date without the ending's issue date is not submitted at all.
  sql(QStringLiteral("update Neschopenky set dpnDatumNeschopenDo = '2024-03-20', stavElPodani = null where id = ?"), {id});
  EXPECT_EQ(DruhPodani(nacti(id)), TDruhPodani::Zadne);
  EXPECT_FALSE(OdeslaniNeschopenky(db(), id, {}));
  sql(QStringLiteral("update Neschopenky set dpnDatumVystaveniUkonceni = '2024-03-20' where id = ?"), {id});
  EXPECT_TRUE(OdeslaniNeschopenky(db(), id, {}));
  EXPECT_NE(sluzba->prijate().back().telo.find("<IkreDpnPripravPodaniRdpn3"), std::string::npos);
}

TEST_F(UlozeniNeschopenek, PodaniUdalostiAJizPodanaOdmitnuta) {
  const QUuid id = ulozNovou();
  const QUuid uid = QUuid::createUuid();
  sql(QStringLiteral("insert into NeschopenkyUdalosti (id, neschopenkaId, typUdalosti, datumVystaveni, datumTrvaKeDni, "
                     "vystavilJmenoLekare) values (?, ?, 'PTDPN', '2024-03-10', '2024-03-10', 'MUDr. Potvrdil')"),
      {uid, id});
  EXPECT_TRUE(OdeslaniUdalosti(db(), id, uid));
  EXPECT_NE(sluzba->prijate().back().telo.find("<IkreDpnPripravPodaniPtdpn"), std::string::npos);
  EXPECT_EQ(pocet("select count(*) from NeschopenkyUdalosti where stavElPodani = 1 and jednotneEvidencniCislo is not null"),
            1);
  const int predtim = pocetPrijatych();
  EXPECT_FALSE(OdeslaniUdalosti(db(), id, uid));
  EXPECT_EQ(pocetPrijatych(), predtim);
  EXPECT_EQ(zpravy.last(), QStringLiteral("eNeschopenka - událost | Vybraná událost je již zaevidována v evidenci ČSSZ!"));
}

TEST_F(UlozeniNeschopenek, DetailPripaduPrepiseSkupinyKtereOdpovedObsahuje) {
  TRec_Neschopenky r = vyplnena();
  r.dpnPracovniUraz = true;
  r.dpnUraz = true;
  r.vychazkyOd5 = TDateTime::fromTime(QTime(9, 0));
  hx::eneschop::DetailPripaduDpnType d;
  auto &p = d.PracovniNeschopnost.emplace();
  p.KodDiagnozy = QStringLiteral("J20");
  auto &u = p.UpresneniNeschopnosti.emplace();
  u.PracovniUraz = hx::eneschop::simpleLSType::N;
  u.UrazJinaOsoba = hx::eneschop::simpleLSType::N;
  u.AlkoholOmamneLatky = hx::eneschop::simpleLSType::N;
  auto &v = p.Vychazky.emplace();
  for (const char *c : {"08:00:00", "10:00:00", "12:00:00"})
    v.IntervalVychazek.append({QString::fromLatin1(c), QStringLiteral("13:00:00")});
  QString chyba;
  ASSERT_TRUE(PrevezmiDetailPripadu(d, r, chyba)) << chyba.toStdString();
  EXPECT_FALSE(r.dpnPracovniUraz) << "the service's N wins";
  EXPECT_FALSE(r.dpnUraz);
  EXPECT_EQ(r.dpnKodDiagnozy, QStringLiteral("J20"));
  EXPECT_EQ(r.vychazkyOd3.toTime(), QTime(12, 0));
  EXPECT_EQ(r.vychazkyOd5.toTime(), QTime(9, 0)) << "pairs the answer leaves out stay";
  EXPECT_EQ(r.pobytUlice, QStringLiteral("Dlouhá")) << "no address in the answer: the stored one stays";

  d.AdresaPobytu.emplace().CisloPopisne = QStringLiteral("12a");
  const TRec_Neschopenky predtim = r;
  EXPECT_FALSE(PrevezmiDetailPripadu(d, r, chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("12a")));
  EXPECT_EQ(r.pobytUlice, predtim.pobytUlice);
}

TEST_F(UlozeniNeschopenek, AktualizaceZCsszPrepiseRadekAOznaciPodani) {
  const QUuid id = ulozNovou();
  sluzba->chovani.data = "<o:OdpovedData><o:DetailPripaduDpn><o:CisloRozhodnuti>X</o:CisloRozhodnuti><o:AdresaPobytu>"
                         "<m:Ulice>Nová</m:Ulice><m:CisloPopisne>40000</m:CisloPopisne><m:NazevObce>Brno</m:NazevObce>"
                         "</o:AdresaPobytu></o:DetailPripaduDpn></o:OdpovedData>";
  ASSERT_TRUE(AktualizaceZCSSZ(db(), id)) << zpravy.join(QLatin1Char('\n')).toStdString();
  const TRec_Neschopenky r = nacti(id);
  EXPECT_EQ(r.pobytUlice, QStringLiteral("Nová"));
  EXPECT_EQ(r.pobytCisloPopisne, 40000);
  EXPECT_TRUE(r.stavElPodani);
  EXPECT_EQ(r.zamestnaniProfese, QStringLiteral("Zedník"));
}
