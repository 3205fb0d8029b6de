// The report to the requesting doctor.
#include "comm/lab/zprava_zadateli.h"

#include "comm/lab/fronta_odeslani.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

namespace hx::lab {

// Turns a medical finding into a message for the requesting doctor and puts it in the outgoing
// queue. PripravZpravu collects recipient, subject and text, and its komRozhrani later decides in
// ZaradZpravu which form of the content is queued. LekarPraxe supplies the sender that
// SestavDastaZpravy writes into the DASTA tree. If the finding names no requester or the lookup
// fails, komu and komRozhrani keep their defaults and the message is still returned.
TVetaZprava PripravZpravu(const TRec_Nalezy &nalez, TDateTime dnes) {
  TVetaZprava z;
  z.pacient = SestavJmeno(nalez.titul, nalez.prijmeni, nalez.jmeno, nalez.titulZa);
  z.rodCis = nalez.rodCis;
  if (!nalez.osLekarICL.isEmpty()) {
    TRec_CisZad zad;
    zad.kod_icl = nalez.osLekarICL;
    zad.datz = dnes;
    if (NactiRec_CisZad(zad)) {
      z.komu = zad.komEmail;
      z.komRozhrani = zad.komRozhrani;
    }
  }
  z.datum = TDateTime::fromDate(nalez.datVysetreni.toDate());
  // Day and month carry no leading zero: 5 March 2024 ends the subject with "_DAT5.3.2024".
  z.predmet = QStringLiteral("ZPR_RC%1_DAT%2").arg(z.rodCis, z.datum.toDate().toString(QStringLiteral("d.M.yyyy")));
  z.textNalez = nalez.textNalez;
  z.textNalezRTF = nalez.textNalezRTF;
  return z;
}

// Without a data module, an ICP or a matching record the result is a default record, so a failed
// lookup never hands back the half-filled search key.
TRec_CisLek LekarPraxe(TDateTime dnes) {
  TRec_CisLek lekar;
  if (!HX_F_DM)
    return lekar;
  lekar.kod_icl = HX_F_DM->Rec_Param_DokPoj.ICP;
  lekar.datz = dnes;
  if (lekar.kod_icl.isEmpty() || !NactiRec_CisLek(lekar))
    return TRec_CisLek{};
  return lekar;
}

std::unique_ptr<TDastaUzel> SestavDastaZpravy(const TRec_Kartoteka &pacient, const TRec_Nalezy &nalez,
                                              const TVetaZprava &zprava, const TRec_CisLek &lekar,
                                              const TDastaZdroj &zdroj) {
  auto dasta = std::make_unique<TDastaUzel>(QStringLiteral("dasta"));
  const QString &cil = zprava.komu;
  Dasta_ZapisZahlavi(dasta.get(), QLatin1String(DastaVerzeZpravy), cil, zdroj);
  Dasta_ZapisPM(dasta->PridejElement(QStringLiteral("pm")), cil);
  Dasta_ZapisGarantaDat(dasta.get(), lekar.kod_icl, lekar.naz, lekar.kod_odb);
  TDastaUzel *is = dasta->PridejElement(QStringLiteral("is"));
  Dasta_ZapisIS(is, cil, lekar.kod_icz, lekar.kod_icl, QString(), zdroj);
  TDastaUzel *ip = is->PridejElement(QStringLiteral("ip"));
  Dasta_ZapisIP(ip, pacient, zdroj);
  TDastaUzel *z = ip->PridejElement(QStringLiteral("z"));
  z->NastavAtribut(QStringLiteral("zadost"), QStringLiteral("N"));
  z->NastavAtribut(QStringLiteral("vznik"), QStringLiteral("A"));
  z->NastavAtribut(QStringLiteral("obsah"), QStringLiteral("NL"));
  z->NastavAtribut(QStringLiteral("stav"), QStringLiteral("K"));
  z->NastavAtribut(QStringLiteral("oznaceni_o"), QString::number(nalez.id));
  z->NastavAtribut(QStringLiteral("dat_ab"), Dasta_FormatDatCas(QStringLiteral("DTS"), nalez.datVysetreni));
  Dasta_ZapisDatDU(z, nalez.datVysetreni);
  Dasta_ZapisAutora(z, zdroj);
  // The title is cut to 80 characters and the element is left out when there is none.
  if (!nalez.vysetreni.isEmpty())
    z->PridejElement(QStringLiteral("nazev"), nalez.vysetreni.left(80));
  TDastaUzel *ptext = z->PridejElement(QStringLiteral("text"))->PridejElement(QStringLiteral("ptext"), zprava.textNalez);
  // Tells XML readers to keep the line breaks and runs of spaces that lay out the plain text.
  ptext->NastavAtribut(QStringLiteral("xml:space"), QStringLiteral("preserve"));
  return dasta;
}

TRec_ElKomOut ZaradZpravu(const QSqlDatabase &db, const TRec_Kartoteka &pacient, const TRec_Nalezy &nalez,
                          const TVetaZprava &zprava, const TRec_CisLek &lekar, const TDastaZdroj &zdroj,
                          const QString &userName) {
  // The file is built before the row, so that a failure to build it stores nothing.
  std::unique_ptr<TDastaUzel> dasta;
  // For other interfaces the pointer stays null, so this condition must match the RozhraniDasta
  // case below, which dereferences it.
  if (zprava.komRozhrani == RozhraniDasta)
    dasta = SestavDastaZpravy(pacient, nalez, zprava, lekar, zdroj);
  TRec_ElKomOut rec;
  rec.pacId = pacient.id;
  rec.pracoviste = nalez.pracoviste;
  rec.typKom = zprava.komRozhrani;
  rec.prijemce = zprava.komu;
  rec.predmet = zprava.predmet;
  rec.UserName = userName;
  hx::data::Transakce t(db);
  // File names and content depend on r.oznSoub, which is not set here, so they are filled in the
  // callback and not beforehand.
  ZaradDoFronty(db, rec, [&](TRec_ElKomOut &r) {
    r.oznSoubHex = Dasta_OznSoub(r.oznSoub);
    switch (zprava.komRozhrani) {
    case RozhraniDasta:
      // Numbering comes first: id_soubor is read from the tree and the tree is written out only
      // afterwards.
      r.jmSoubor = Dasta_Cisluj(dasta.get(), zdroj.ic, r.oznSoubHex);
      r.idSoubor = dasta->Atribut(QStringLiteral("id_soubor"));
      r.obsah = Dasta_SestavSoubor(*dasta, QLatin1String(DastaVerzeZpravy));
      break;
    case RozhraniRTF:
      r.jmSoubor = QStringLiteral("ZPR") + r.oznSoubHex;
      r.obsah = zprava.textNalezRTF;
      break;
    // Any other interface value queues the plain text.
    default:
      r.jmSoubor = QStringLiteral("ZPR") + r.oznSoubHex;
      r.obsah = zprava.textNalez;
      break;
    }
  });
  t.commit();
  return rec;
}

} // namespace hx::lab
