// The text summaries of the requests.
#include "desk/requests/souhrny_zadanek.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_FCE_Tabulky.h"
#include "desk/requests/zadanky_xml.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>

#include <cmath>

namespace hx::desk::zadanky {

namespace {

/// The summary's lines: a label and the value with its line feeds turned to blanks, when that is not empty.
class Radky {
public:
  void pridej(const char *popisek, const QString &hodnota) { pridejJakJe(popisek, NahradKonceRadku(hodnota)); }
  void pridejJakJe(const char *popisek, const QString &hodnota) {
    if (!hodnota.isEmpty())
      m_radky << QString::fromUtf8(popisek) + hodnota;
  }
  void pridejRadek(const QString &radek) {
    if (!radek.isEmpty())
      m_radky << radek;
  }
  QString text(const QString &nazev, bool bezTitulku) const {
    const QString t = m_radky.join(QLatin1Char('\n'));
    return bezTitulku ? t : nazev + QLatin1Char('\n') + t;
  }

private:
  QStringList m_radky;
};

} // namespace

QString SestavTextZadanky_DESK16_K(const QString &dokument, bool bezTitulku) {
  const auto z = NactiZadankuXML_DESK16_K(dokument);
  Radky r;
  r.pridej("Odeslán ad: ", z.odeslanAd);
  r.pridej("Vyšetření: ", z.textVysetreni);
  r.pridej("Ošetření: ", z.textOsetreni);
  r.pridej("Převzetí do péče: ", z.textPrevzeti);
  r.pridej("Hospitalizace: ", z.textHospitalizace);
  r.pridej("Důvod požadavku (doporučení): ", z.duvod);
  r.pridej("Závažná anamnestická data: ", z.anamneza);
  r.pridej("Výsledky provedených vyšetření: ", z.vysledky);
  r.pridej("Diferenciálně diagnostická rozvaha: ", z.rozvaha);
  r.pridej("Současná léčba, medikace včetně dávkování: ", z.lecba);
  r.pridej("Zapůjčená dokumentace: ", z.dokumentace);
  return r.text(z.nazev, bezTitulku);
}

QString SestavRadekVykonuFT(const QString &kod, const QString &naz, const QString &popis) {
  return SpojTexty({SpojTexty({kod, naz}, QStringLiteral(" - ")), popis}, QStringLiteral("; "));
}

QString SestavTextZadanky_DESK16_FT(const QString &dokument, bool bezTitulku) {
  const auto z = NactiZadankuXML_DESK16_FT(dokument);
  Radky r;
  r.pridej("Odeslán ad: ", z.odeslanAd);
  r.pridej("Adresa poskytnutí FT: ", z.adresaPoskytnuti);
  r.pridejJakJe("Lékařská kontrola dne: ", DatumZadanky(z.kontrolaDne));
  r.pridej("Stav vyžadující FT: ", z.stav);
  r.pridej("Cíl: ", z.cil);
  r.pridej("Upozornění: ", z.upozorneni);
  QStringList vykony;
  for (const auto &[kod, naz, popis] : {std::tuple{&z.kod1, &z.naz1, &z.popis1}, {&z.kod2, &z.naz2, &z.popis2},
                                        {&z.kod3, &z.naz3, &z.popis3}, {&z.kod4, &z.naz4, &z.popis4},
                                        {&z.kod5, &z.naz5, &z.popis5}, {&z.kod6, &z.naz6, &z.popis6}})
    PridejNeprazdny(vykony, SestavRadekVykonuFT(*kod, *naz, *popis));
  if (!vykony.isEmpty())
    r.pridejRadek(QStringLiteral("Požadováno:\n") + vykony.join(QLatin1Char('\n')));
  return r.text(z.nazev, bezTitulku);
}

QString SestavTextZadanky_DESK16_RTG(const QString &dokument, bool bezTitulku) {
  const auto z = NactiZadankuXML_DESK16_RTG(dokument);
  Radky r;
  r.pridejJakJe("Druh vyšetření: ", z.druhVysetreni);
  r.pridejJakJe("Výška / váha: ", z.vyskaVaha);
  r.pridej("Žádané vyšetření: ", z.textVysetreni);
  r.pridej("Bližší klinické údaje: ", z.textKlinickeUdaje);
  return r.text(z.nazev, bezTitulku);
}

QString SestavTextZadanky_DESK16_OKB(const QString &dokument, bool) { return NactiZadankuXML_DESK16_OKB(dokument).nazev; }

QString SestavTextZadanky_DESK16_OKBEUC(const QString &, bool) { return {}; }

QString SestavTextZadanky_DESK16_TRANS(const QString &dokument, bool bezTitulku) {
  const auto z = NactiZadankuXML_DESK16_TRANS(dokument);
  Radky r;
  QStringList kdy;
  if (!z.den.isNull())
    kdy << QStringLiteral("Den: ") + DatumZadanky(z.den);
  if (!z.hodina.isNull())
    kdy << QStringLiteral("Hodina: ") + HodinaZadanky(z.hodina);
  r.pridejRadek(kdy.join(QLatin1Char(' ')));
  r.pridej("Důvod k transportu: ", z.duvod);
  r.pridej("Trvalý pobyt: ", z.trvalyPobyt);
  r.pridej("Odkud: ", z.odkud);
  r.pridej("Nejbližší SZZ: ", z.nejblizsiSzz);
  r.pridej("Kam: ", z.kam);
  // With more than one instruction ticked the last one in this order stands.
  QString pokyny;
  for (const auto &[zaskrtnuto, text] :
       {std::pair{z.dojde, QStringLiteral("dojde")}, {z.dojdeSPomoci, QStringLiteral("dojde s pomocí")},
        {z.odnestVsede, QStringLiteral("odnést vsedě")}, {z.odnestVleze, QStringLiteral("odnést vleže")},
        {z.dvouposadka, QStringLiteral("dvouposádka")}, {z.jinePokyny, z.jinePokynyText}})
    if (zaskrtnuto)
      pokyny = text;
  r.pridej("Pokyny pro posádku: ", pokyny);
  r.pridejJakJe("Doprovod: ", z.doprovodNe ? QStringLiteral("ne") : z.doprovodAno ? QStringLiteral("ano") : QString());
  r.pridej("Důvod doprovodu: ", z.duvodDoprovodu);
  return r.text(z.nazev, bezTitulku);
}

QString SestavRadekPolozkySCHV(const QString &skupina, const QString &kod, const QString &naz, qint32 pocProvedeni,
                               qint32 pocBaleni, qint32 pocKs, qint32 pocKm) {
  const QString nazevSkupiny = skupina == u"1"   ? QStringLiteral("HVLP")
                               : skupina == u"2" ? QStringLiteral("IVLP")
                               : skupina == u"3" ? QStringLiteral("PZT")
                                                 : QString();
  const QString hlava = SpojTexty({SpojTexty({nazevSkupiny, kod}, QStringLiteral(" ")), naz}, QStringLiteral(" - "));
  QString pocty;
  for (const auto &[pocet, popisek] : {std::pair{pocProvedeni, "počet provedení: "}, {pocBaleni, "počet balení: "},
                                       {pocKs, "počet kusů: "}, {pocKm, "počet kilometrů: "}})
    if (pocet != 0)
      pocty = QString::fromUtf8(popisek) + QString::number(pocet);
  return SpojTexty({hlava, pocty}, QStringLiteral("; "));
}

QString SestavTextZadanky_DESK16_SCHV(const QString &dokument, bool bezTitulku) {
  const auto z = NactiZadankuXML_DESK16_SCHV(dokument);
  Radky r;
  if (z.proZarizeni)
    r.pridej("Pro zařízení: ", z.textPro);
  else if (z.proPacienta)
    r.pridej("Pro pacienta: ", z.textPro);
  r.pridejRadek(SestavRadekPolozkySCHV(z.skupina, z.kod, z.naz, z.pocProvedeni, z.pocBaleni, z.pocKs, z.pocKm));
  r.pridej("Specifikace požadavku: ", z.specifikace);
  r.pridej("Zdůvodnění: ", z.zduvodneni);
  r.pridejJakJe("Platnost do: ", DatumZadanky(z.platnostDo));
  return r.text(z.nazev, bezTitulku);
}

QString SestavTextZadanky_DESK16_ORT(const QString &dokument, bool bezTitulku) {
  const auto z = NactiZadankuXML_DESK16_ORT(dokument);
  const QString polozka = SpojTexty({z.kod, z.naz}, QStringLiteral(" - "));
  QString pocet;
  if (z.pocet != 0.0) {
    const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
    pocet = std::floor(z.pocet) == z.pocet ? QString::number(z.pocet, 'f', 0)
                                           : cz.toString(z.pocet, 'f', 2).remove(cz.groupSeparator());
  }
  Radky r;
  r.pridejRadek(SpojTexty({pocet, polozka}, QStringLiteral(" x ")));
  return r.text(z.nazev, bezTitulku);
}

QString SestavTextZadanky_DESK16_VYM(const QString &dokument, bool bezTitulku) {
  const auto z = NactiZadankuXML_DESK16_VYM(dokument);
  Radky r;
  r.pridej("Subjektivní potíže: ", z.subjektivniPotize);
  r.pridej("Objektivní nález: ", z.objektivniNalez);
  r.pridej("Dg.: ", z.dia);
  r.pridej("Dosavadní léčba: ", z.dosavadniLecba);
  r.pridej("Požadováno: ", z.pozadovano);
  return r.text(z.nazev, bezTitulku);
}

QString SestavTextZadanky_DESK16_BAK(const QString &dokument, bool bezTitulku) {
  const auto z = NactiZadankuXML_DESK16_BAK(dokument);
  Radky r;
  r.pridej("Diagnóza: ", z.diagnoza);
  r.pridej("Materiál: ", z.material);
  r.pridej("Léčen antibiotiky: ", z.antibiotika);
  if (z.vysMikroskopicke)
    r.pridejRadek(QStringLiteral("Mikroskopické vyšetření"));
  if (z.vysKultivacni)
    r.pridejRadek(QStringLiteral("Kultivační vyšetření"));
  if (z.vysCitlivost)
    r.pridejRadek(QStringLiteral("Citlivost"));
  r.pridej("Vyšetření na bacilonosičství: ", z.vysBacilonosicstvi);
  return r.text(z.nazev, bezTitulku);
}

QString SestavTextZadanky_DESK16_LAZ(const QString &dokument, bool bezTitulku) {
  const auto z = NactiZadankuXML_DESK16_LAZ(dokument);
  Radky r;
  r.pridej("Diagnóza pro lázeňskou péči (slovy): ", z.diaSlovy);
  r.pridej("Indikace: ", z.indikace);
  r.pridej("Diagnóza: ", z.dia);
  r.pridejJakJe("Doporučené místo pro lázeňskou léčbu: ",
                SpojTexty({NahradKonceRadku(z.dopMisto1), NahradKonceRadku(z.dopMisto2)}, QStringLiteral("; ")));
  r.pridej("Lékařská zpráva: ", z.zprava);
  return r.text(z.nazev, bezTitulku);
}

QString SestavTextZadanky_DESK16_OPT(const QString &dokument, bool bezTitulku) {
  return Radky().text(NactiZadankuXML_DESK16_OPT(dokument).nazev, bezTitulku);
}

QString SestavTextZadanky_DESK16_OP(const QString &dokument, bool bezTitulku) {
  const auto z = NactiZadankuXML_DESK16_OP(dokument);
  Radky r;
  r.pridej("Adresa poskytnutí: ", z.adresaPoskytnuti);
  r.pridej("Mobilita pacienta: ", z.mobilita);
  r.pridej("Smyslová omezení: ", z.smyslovaOmezeni);
  r.pridej("Schopnost základní sebeobsluhy: ", z.sebeobsluha);
  r.pridej("Přiznaný stupeň závislosti: ", z.stupenZavislosti);
  r.pridej("Významné údaje o současné medikaci: ", z.medikace);
  r.pridej("Další informace: ", z.dalsiInformace);
  r.pridej("Cíl předepsané péče: ", z.cil);
  return r.text(z.nazev, bezTitulku);
}

QString SestavTextZadanky_DESK16_DP(const QString &dokument, bool bezTitulku) {
  const auto z = NactiZadankuXML_DESK16_DP(dokument);
  Radky r;
  r.pridej("Ad zařízení domácí péče: ", z.adZarizeniDP);
  r.pridej("Adresa poskytnutí: ", z.adresaPoskytnuti);
  r.pridej("Kontaktní osoba pro DP: ", z.kontaktProDP);
  r.pridej("Mobilita pacienta: ", z.mobilita);
  r.pridej("Smyslová omezení: ", z.smyslovaOmezeni);
  r.pridej("Schopnost základní sebeobsluhy: ", z.sebeobsluha);
  r.pridej("Významné údaje o současné medikaci: ", z.medikace);
  r.pridej("Další informace: ", z.dalsiInformace);
  r.pridej("Cíl předepsané DP: ", z.cil);
  return r.text(z.nazev, bezTitulku);
}

QString SestavTextZadanky(const QString &typ, const QString &dokument, bool bezTitulku) {
  using Souhrn = QString (*)(const QString &, bool);
  static const std::pair<const char *, Souhrn> kSouhrny[] = {
      {"DESK16_K", &SestavTextZadanky_DESK16_K},         {"DESK16_FT", &SestavTextZadanky_DESK16_FT},
      {"DESK16_RTG", &SestavTextZadanky_DESK16_RTG},     {"DESK16_OKB", &SestavTextZadanky_DESK16_OKB},
      {"DESK16_OKBEUC", &SestavTextZadanky_DESK16_OKBEUC}, {"DESK16_TRANS", &SestavTextZadanky_DESK16_TRANS},
      {"DESK16_SCHV", &SestavTextZadanky_DESK16_SCHV},   {"DESK16_ORT", &SestavTextZadanky_DESK16_ORT},
      {"DESK16_VYM", &SestavTextZadanky_DESK16_VYM},     {"DESK16_BAK", &SestavTextZadanky_DESK16_BAK},
      {"DESK16_LAZ", &SestavTextZadanky_DESK16_LAZ},     {"DESK16_OPT", &SestavTextZadanky_DESK16_OPT},
      {"DESK16_OP", &SestavTextZadanky_DESK16_OP},       {"DESK16_DP", &SestavTextZadanky_DESK16_DP},
  };
  for (const auto &[kod, souhrn] : kSouhrny)
    if (typ == QLatin1String(kod))
      return souhrn(dokument, bezTitulku);
  return {};
}

QString TextZadankyKZaznamu(const QString &typ, TDateTime datZad, const QString &dokument) {
  try {
    return SestavTextZadanky(typ, dokument, true);
  } catch (EHX_Zadanka &e) {
    e.doplnDatum(datZad);
    return e.zprava();
  }
}

} // namespace hx::desk::zadanky
