// Internal batch types and the duplicate-submission checks over the lookups the billing module lends.
#include "billing/codec/podani.h"

#include <array>
#include <exception>

using hx::billing::TIkonaZpravy;
using hx::billing::TSluzbyPodani;
using hx::billing::TVolbaZpravy;
using hx::billing::TZpravaPodani;

namespace {

// Five groups of ten cells; the empty cells take part in the search.
constexpr std::array<std::array<const char *, 10>, 5> kVnitrniTypyDavek = {{
    {"80", "", "", "", "", "", "", "", "", ""},
    {"98", "81", "05", "90", "34", "36", "", "", "", ""},
    {"12", "", "", "", "", "", "", "", "", ""},
    {"13", "", "", "", "", "", "", "", "", ""},
    {"14", "", "", "", "", "", "", "", "", ""},
}};

QString obdobi(qint16 rok, qint16 mesic) {
  return QStringLiteral("%1/%2").arg(rok).arg(mesic, 2, 10, QLatin1Char('0'));
}

// Both items are feminine nouns ("faktura", "dávka"), so one set of sentences serves both.
bool zkontroluj(const TGUID &idTyp, const QString &titulek, const QString &polozka, qint64 cislo, qint16 rok,
                qint16 mesic, const TSluzbyPodani &sluzby) {
  const QString jaka = QStringLiteral("%1 č. %2 z období %3").arg(polozka).arg(cislo).arg(obdobi(rok, mesic));
  const QString mala = polozka.toLower();
  for (;;) {
    TZpravaPodani zprava{titulek, QString(), TIkonaZpravy::Varovani};
    try {
      TGUID idPodani;
      if (!ZjistiPodaniPolozky(idTyp, idPodani, sluzby))
        return true;
      zprava.text = jaka + QStringLiteral(" již byla zahrnuta do jiného podání.\n\nTato ") + mala +
                    QStringLiteral(" nelze zahrnout do dalšího elektronického podání zdravotní pojišťovně.");
    } catch (const std::exception &e) {
      zprava.ikona = TIkonaZpravy::Chyba;
      zprava.text = QStringLiteral("Nelze ověřit, zda ") + jaka.left(1).toLower() + jaka.mid(1) +
                    QStringLiteral(" již nebyla zahrnuta do jiného podání, a proto nebude zahrnuta do "
                                   "elektronického podání.\n\n") +
                    QString::fromUtf8(e.what());
    }
    if (!sluzby.zobrazZpravu || sluzby.zobrazZpravu(zprava) != TVolbaZpravy::Opakovat)
      return false;
  }
}

} // namespace

QString ZjistiVnitrniTypDavky(const QString &typDav) {
  for (size_t radek = 0; radek < kVnitrniTypyDavek.size(); ++radek) {
    for (const char *bunka : kVnitrniTypyDavek[radek]) {
      if (typDav == QLatin1String(bunka))
        return QString::number(radek);
    }
  }
  return QString();
}

bool ZjistiElektronickePodaniPojistovny(const QString &kodpoj, const TSluzbyPodani &sluzby) {
  if (!sluzby.elektronickePodaniPojistovny)
    throw std::logic_error("ZjistiElektronickePodaniPojistovny: no insurer lookup installed");
  return sluzby.elektronickePodaniPojistovny(kodpoj).value_or(false);
}

bool ZjistiPodaniPolozky(const TGUID &idTyp, TGUID &idPodani, const TSluzbyPodani &sluzby) {
  if (!sluzby.najdiPodaniPolozky)
    throw std::logic_error("ZjistiPodaniPolozky: no submission lookup installed");
  const std::optional<TGUID> nalezeno = sluzby.najdiPodaniPolozky(idTyp);
  if (!nalezeno)
    return false;
  idPodani = *nalezeno;
  return true;
}

bool ZkontrolujPodaniFaktury(const TGUID &id, qint64 cisFak, qint16 rok, qint16 mesic, const TSluzbyPodani &sluzby) {
  return zkontroluj(id, QStringLiteral("Vytvoření elektronického podání faktury zdravotní pojišťovně"),
                    QStringLiteral("Faktura"), cisFak, rok, mesic, sluzby);
}

bool ZkontrolujPodaniDavky(const TGUID &soubor, qint32 davka, qint16 rok, qint16 mesic, const TSluzbyPodani &sluzby) {
  return zkontroluj(soubor, QStringLiteral("Vytvoření elektronického podání dávek zdravotní pojišťovně"),
                    QStringLiteral("Dávka"), davka, rok, mesic, sluzby);
}
