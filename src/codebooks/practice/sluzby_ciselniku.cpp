// The slots of later modules, the insurer's contract check with its boxes, and the main window's codebooks.
#include "codebooks/practice/sluzby_ciselniku.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "ui/infra/sluzby.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include <memory>

namespace hx::ciselniky {

namespace {

// Checks a provider's contract through an installed service slot and serves in-memory codebooks by
// name. Both parts prefer what another module has plugged in: the contract check needs its slot in
// the shared slot object, while the codebook lookup falls back to fixed lists or the database.
// Slots are looked up at each call, so one installed later takes effect at the next call. Results
// of the check reach the user as message boxes and the caller as a bool.
const QString kTitulekKontroly = QStringLiteral("VZP B2B - Kontrola stavu smlouvy");

// Always returns false, so that a failing path can show the box and leave in one statement. The
// caller's `odpoved` stays untouched on these paths.
bool kontrolaNeprovedena() {
  hx::session::Zprava(nullptr, QMessageBox::Warning, kTitulekKontroly,
                      QStringLiteral("Během kontroly stavu smlouvy došlo k chybě, kontrola nebyla provedena."));
  return false;
}

} // namespace

// Built on first use, so a module may install its slots at start whatever the order of static
// initialisation. The reference is writable and everyone shares the one object.
SluzbyCiselniku &sluzbyCiselniku() {
  static SluzbyCiselniku s;
  return s;
}

// `odpoved` is written only when the service gave a non-empty state that is not accepted. On the
// earlier failures it keeps the caller's value.
bool KontrolaStavuSmlouvyB2B(const QString &icp, const QString &odbornost, QMessageBox::StandardButtons tlacitka,
                             QMessageBox::StandardButton &odpoved, const QDate &den) {
  const auto &sluzba = sluzbyCiselniku().stavSmlouvyB2B;
  bool cislo = false;
  // Only the success flag counts. The number is discarded and the trimmed text is sent, so leading
  // zeros survive: " 01234567 " goes out as "01234567".
  icp.trimmed().toLongLong(&cislo);
  if (!cislo || !sluzba)
    return kontrolaNeprovedena();
  TChybaB2B chyba;
  const std::optional<TStavSmlouvyB2B> stav = sluzba(icp.trimmed(), den, chyba);
  if (!stav) {
    if (chyba.bezCertifikatu) {
      hx::session::Zprava(nullptr, QMessageBox::Warning, kTitulekKontroly, QStringLiteral("Chyba SSL certifikátu!"));
      return false;
    }
    // A fault answered by the service skips this box and shows just the general one; other call
    // failures show both, the detail first.
    if (!chyba.soapFault)
      hx::session::Zprava(nullptr, QMessageBox::Critical, QStringLiteral("Funkce StavSmlouvyICPICPPB2B"),
                          QStringLiteral("Při pokusu o provedení funkce StavSmlouvyICPICPPB2B došlo k chybě!\n\n") + chyba.text);
    return kontrolaNeprovedena();
  }
  const QString &s = stav->stavVyrizeniPozadavku;
  if (s.isEmpty())
    return kontrolaNeprovedena();
  // An empty `odbornost` accepts any specialty; otherwise the two texts must match exactly.
  if (s == QLatin1String("1") && (odbornost.isEmpty() || odbornost == stav->odbornost))
    return true;
  const QString udaje = QStringLiteral("\n\nIČP: ") + icp + QStringLiteral("\nDatum: ") + den.toString(QStringLiteral("dd.MM.yyyy"));
  QString text;
  // State "1" gets here only with a differing specialty. A state such as "12" falls to the last
  // branch, without the number and date.
  if (s == QLatin1String("1"))
    text = QStringLiteral("IČP nalezeno v evidenci, neshoda odbornosti.") + udaje +
           QStringLiteral("\n\nRegistr smluv VZP uvádí odbornost: ") + stav->odbornost;
  else if (s == QLatin1String("0"))
    text = QStringLiteral("IČP nenalezeno v evidenci.") + udaje;
  else if (s == QLatin1String("2"))
    text = QStringLiteral("Chybná vstupní data.") + udaje;
  else
    text = QStringLiteral("Při kontrole stavu smlouvy došlo k technické chybě.");
  const bool otazka = tlacitka.testFlag(QMessageBox::Yes);
  if (otazka)
    text += QStringLiteral("\n\nPokračovat?");
  odpoved = hx::session::Zprava(nullptr, QMessageBox::Warning, kTitulekKontroly + QStringLiteral(" IČP"), text,
                                otazka ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                                otazka ? QMessageBox::No : QMessageBox::NoButton);
  // False even after Yes: a caller that offers to continue must read `odpoved`.
  return false;
}

const THX_F_Ciselnik &ciselnikShellu(const QString &nazev) {
  if (const auto &slot = hx::ui::sluzbyShellu().ciselnik)
    if (THX_F_Ciselnik *c = slot(nazev))
      return *c;
  // Read again at each call into the same object, so that a caller's earlier reference stays valid.
  static QHash<QString, std::shared_ptr<THX_F_Ciselnik>> nactene;
  // The hash holds pointers, so its growth moves those and not the codebooks. Clearing below also
  // empties what earlier callers still refer to, until the refill.
  std::shared_ptr<THX_F_Ciselnik> &c = nactene[nazev];
  if (!c)
    c = std::make_shared<THX_F_Ciselnik>();
  c->Clear();
  const auto pevny = [&c](std::initializer_list<std::pair<const char *, const char *>> polozky) {
    for (const auto &[k, h] : polozky)
      c->Add(QString::fromUtf8(k), QString::fromUtf8(h));
  };
  try {
    if (nazev == QLatin1String("CisTypyOckovani") || nazev == QLatin1String("CisTypyProhlidek")) {
      pevny({{"T", "Termín"}, {"P", "Perioda"}});
    } else if (nazev == QLatin1String("CisTypyFormularuProhlidek")) {
      pevny({{"{292EC19F-9E17-4DD3-8266-47FABE73AA92}", "Obecný formulář"},
             {"{89237B42-8DD1-48C0-95E4-8CACC952543A}", "Předškolní prohlídka"},
             {"{B5B5447F-AA6C-4D47-B093-788C8799A771}", "Školní prohlídka"}});
    } else if (nazev == QLatin1String("CisTypyCenikovychPolozek")) {
      pevny({{"", "Vlastní ceníková položka"}, {"V", "Zdravotní výkon"}, {"4", "Stomatologický výrobek"}});
    } else if (nazev == QLatin1String("CisMeny")) {
      // Without a connection this name ends here with an empty codebook; it does not go on to the
      // general branch, whose column names differ.
      if (HX_F_DM && HX_F_DM->jePripojeno())
        c->NactiCiselnik(nazev, QStringLiteral("kodMeny"), QStringLiteral("nazMeny"));
    } else if (nazev == QLatin1String("CisOkresyCSSZ")) {
      if (HX_F_DM && HX_F_DM->jePripojeno()) {
        QSqlQuery q = hx::data::spust(HX_F_DM->ADO_Spojeni(),
                                      QStringLiteral("select kod, nazev as hodnota from CisOkresyCSSZ order by nazev"));
        c->NactiCiselnikDataSet(q, QStringLiteral("kod"), QStringLiteral("hodnota"));
      }
    } else if (HX_F_DM && HX_F_DM->jePripojeno() && hx::data::jeIdentifikator(nazev)) {
      c->NactiCiselnik(nazev, QStringLiteral("kod"), QStringLiteral("hodnota"));
    }
  } catch (const EHX_Databaze &) {
    // A codebook that cannot be read stays empty, as the main window's would.
  }
  return *c;
}

} // namespace hx::ciselniky
