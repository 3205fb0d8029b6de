// The insurer's B2B client and the checks with their texts.
#include "comm/services/HX_U_VZP_B2B.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/data/HX_U_DM.h"
#include "desk/sluzby_desky.h"
#include "platform/crypto/uloziste.h"
#include "ui/infra/zprava.h"

namespace hx::b2b {

using hx::ciselniky::TChybaB2B;

namespace {

// Asks the insurer's B2B portal about insurance, contracts and registrations and turns the answers
// into yes or no with a message for the user. A check takes its session client from `KlientB2B`,
// and the client's `volej` re-reads the parameters, requires a certificate and sends the SOAP
// request. Failures come back in `TChybaB2B`, and each check decides whether they become a box, a
// message or an empty result. The session's clients are shared statics, made at first use or by
// `VytvorKlientyB2B`. `InstalujSlotyB2B` has to run before the register, desk and codebooks can
// reach the checks through their slots.
const QString kTitulekPojisteni = QStringLiteral("VZP B2B - Kontrola stavu pojištění");
const QString kChybaCertifikatu = QStringLiteral("Chyba SSL certifikátu!");
const QString kNeshoda = QStringLiteral("Při kontrole stavu pojištění byla nalezena neshoda.\n\n");
constexpr int kPokusuRegistrace = 6;

// The position is the service's index everywhere: in `RozhraniB2B`, in `m_klienti` and in the
// calls of `volej`. These names end the service's address, while `kFunkce` holds the names for the
// error boxes; the second entry differs in its first letter.
const char *const kSluzby[3] = {"PrubehPojisteniDruhB2B", "stavSmlouvyICPICPPB2B", "RegistracePojistencePZSB2B"};
const char *const kFunkce[3] = {"PrubehPojisteniDruhB2B", "StavSmlouvyICPICPPB2B", "RegistracePojistencePZSB2B"};

// Tolerates a session that is only partly set up: without `HX_F_DM` everything stays empty, and
// without `Akt_Parametry` only the list of computers is filled. An empty serial number then makes
// the clients refuse to call.
TParametryB2B zRelace() {
  TParametryB2B p;
  if (!HX_F_DM)
    return p;
  if (HX_F_DM->Akt_Parametry) {
    const TRec_Parametry_VZPB2B &v = HX_F_DM->Akt_Parametry->Rec_Parametry.VZPB2B;
    p.VZPB2BURL = v.VZPB2BURL;
    p.VZPB2BSerioveCisloCertifikatu = v.VZPB2BSerioveCisloCertifikatu;
    p.VZPB2BTimeout = v.VZPB2BTimeout;
  }
  p.VZPB2BKontrolaPojisteniPouzeNaStanicich = HX_F_DM->Rec_Param_Kontroly.VZPB2BKontrolaPojisteniPouzeNaStanicich;
  return p;
}

// A source that was replaced by an empty function gives empty parameters instead of throwing.
TParametryB2B parametry() { return ZdrojParametruB2B() ? ZdrojParametruB2B()() : TParametryB2B{}; }

/// Days in the texts: "dd/mm/yyyy" with the Czech date separator.
QString textDne(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// The insurer's code must match exactly, the kind of insurance only in its first character, so "1"
// agrees with "12" from the register. When the caller gives no kind, the register's must begin
// with "1". An empty kind in the register never agrees.
bool zboziPojisteni(const prubehPojisteni &p, const QString &kodPoj, const QString &druh) {
  if (p.kodPojistovny != kodPoj)
    return false;
  const QString prvni = p.druhPojisteni.left(1);
  return (!druh.isEmpty() && prvni == druh.left(1)) || (druh.isEmpty() && prvni == QLatin1String("1"));
}

QString blokRegistru(const prubehPojisteni &p) {
  return QStringLiteral("Registr pojištěnců VZP uvádí...\nKód pojišťovny ") + p.kodPojistovny +
         QStringLiteral("\nDruh pojištění ") + p.druhPojisteni;
}

void boxNeprovedena() {
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Warning, kTitulekPojisteni,
                                 QStringLiteral("Během kontroly stavu pojištění došlo k chybě, kontrola nebyla provedena.")});
}

// The enum's value is the index, so a new member of `TKlientB2B` needs a larger array and a place
// in the loops that make and free the clients.
std::unique_ptr<TVZP_B2B> &klientRelace(TKlientB2B k) {
  static std::unique_ptr<TVZP_B2B> klienti[3];
  return klienti[int(k)];
}

} // namespace

// Returned by reference so that the source can be replaced. The replacement takes effect at the
// next check, since the parameters are read again each time.
std::function<TParametryB2B()> &ZdrojParametruB2B() {
  static std::function<TParametryB2B()> z = zRelace;
  return z;
}

// ---- the client ----

TVZP_B2B::TVZP_B2B() : m_parametry(parametry()) {
  // Runs before the SOAP clients exist, which is why `SetAktSSLCert` skips null entries. The loop
  // below then gives each new client the certificate found here.
  SetAktSSLCert();
  for (int i = 0; i < 3; ++i) {
    m_klienti[i] = std::make_unique<hx::soap::TSoapKlient>(RozhraniB2B(i));
    // The parameter is in seconds and the socket wants milliseconds: 45 becomes 45000, while 0 or
    // a negative value gives the default of 30000.
    m_klienti[i]->prenos().SocketTimeout =
        m_parametry.VZPB2BTimeout > 0 ? m_parametry.VZPB2BTimeout * 1000 : kVychoziTimeoutMs;
    m_klienti[i]->prenos().NastavKlientskyCertifikat(ElSSLCert);
  }
}

TVZP_B2B::~TVZP_B2B() = default;

void TVZP_B2B::SetAktSSLCert() {
  // Cleared first, so a lookup that fails leaves no certificate instead of the previous one.
  ElSSLCert = {};
  m_parametry = parametry();
  if (!m_parametry.VZPB2BSerioveCisloCertifikatu.isEmpty()) {
    crypto::TCertifikat c;
    // A certificate without its private key cannot authenticate the client, so it counts as not
    // found.
    if (crypto::NactiCertifikatBySn(m_parametry.VZPB2BSerioveCisloCertifikatu, c, false) && c.maPrivatniKlic())
      ElSSLCert = c;
  }
  // An empty certificate is passed on as well, otherwise the SOAP clients would go on using the
  // one they were given before.
  for (auto &k : m_klienti)
    if (k)
      k->prenos().NastavKlientskyCertifikat(ElSSLCert);
}

void TVZP_B2B::obnovParametry() {
  // The new values go to a local first because the serial number must be compared with the one the
  // held certificate was looked up by. Clearing the number in the parameters counts as a change
  // too and drops the certificate.
  const TParametryB2B p = parametry();
  // The certificate is looked up again only when its serial number changed or it was not found before.
  if (p.VZPB2BSerioveCisloCertifikatu != m_parametry.VZPB2BSerioveCisloCertifikatu ||
      (ElSSLCert.jePrazdny() && !p.VZPB2BSerioveCisloCertifikatu.isEmpty()))
    SetAktSSLCert();
  else
    m_parametry = p;
  // Repeated after both branches because the time-out may have changed without the certificate. No
  // null test is needed, as this runs only once the constructor has filled the array.
  for (auto &k : m_klienti)
    k->prenos().SocketTimeout = m_parametry.VZPB2BTimeout > 0 ? m_parametry.VZPB2BTimeout * 1000 : kVychoziTimeoutMs;
}

// Lets a check report a missing certificate before it builds a request. `chyba` is left untouched
// on success.
bool TVZP_B2B::KontrolaCertifikatu(QString &chyba) {
  obnovParametry();
  if (!ElSSLCert.jePrazdny())
    return true;
  chyba = kChybaCertifikatu;
  return false;
}

// Accepts the base with or without its final slash: "base" and "base/" with the service "S" both
// give "base/S".
QString TVZP_B2B::AdresaSluzby(const QString &zaklad, const QString &sluzba) {
  return zaklad + (zaklad.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + sluzba;
}

hx::soap::TSoapKlient &TVZP_B2B::klient(int i) { return *m_klienti[i]; }

// The one path of all three services to the network. It resets `chyba`, so nothing from an earlier
// call survives, and writes `odpoved` only on success. Only the two SOAP exceptions are turned
// into an error; any other passes to the caller.
template <class D, class O>
bool TVZP_B2B::volej(int i, const char *sluzba, const char * /*element*/, const D &dotaz, O &odpoved, TChybaB2B &chyba) {
  chyba = {};
  obnovParametry();
  // Refused before any connection is made. The separate flag lets callers tell this from a failed
  // call, so that they neither repeat it nor show a box.
  if (ElSSLCert.jePrazdny()) {
    chyba.bezCertifikatu = true;
    chyba.text = kChybaCertifikatu;
    return false;
  }
  hx::soap::TSoapKlient &k = klient(i);
  // Set for each call because `obnovParametry` may just have brought a new base address.
  k.prenos().URL = AdresaSluzby(m_parametry.VZPB2BURL, QString::fromLatin1(sluzba));
  k.prenos().PoleAdresy = QStringLiteral("Primární přístupový bod VZP B2B (URL)");
  try {
    // Every service has the one operation "process", which is also its SOAP action.
    odpoved = k.Volej<D, O>(QStringLiteral("process"), dotaz);
    return true;
  } catch (const hx::soap::EVzdalenaChyba &e) {
    // A fault reported by the service itself is marked, since `ZobrazChybuVolani` keeps silent
    // about it, whereas the other SOAP errors get a box.
    chyba.soapFault = true;
    chyba.text = e.zprava();
  } catch (const hx::soap::ESoap &e) {
    chyba.text = e.zprava();
  }
  return false;
}

// The index picks the SOAP client with its interface and also the service name; here and in the
// two methods below, both numbers must stay the same.
bool TVZP_B2B::PrubehPojisteniDruhB2B(const prubehPojisteniDruhB2BPozadavek &dotaz,
                                      prubehPojisteniDruhB2BOdpoved &odpoved, TChybaB2B &chyba) {
  return volej(0, kSluzby[0], "", dotaz, odpoved, chyba);
}

bool TVZP_B2B::StavSmlouvyICPICPPB2B(const stavSmlouvyICPICPPB2BZadost &dotaz, stavSmlouvyICPICPPB2BOdpoved &odpoved,
                                     TChybaB2B &chyba) {
  return volej(1, kSluzby[1], "", dotaz, odpoved, chyba);
}

bool TVZP_B2B::RegistracePojistencePZSB2B(const registracePojistencePZSB2B &dotaz,
                                          registracePojistencePZSB2BOdpoved &odpoved, TChybaB2B &chyba) {
  return volej(2, kSluzby[2], "", dotaz, odpoved, chyba);
}

// The reference is valid until `VytvorKlientyB2B` or `UvolniKlientyB2B` replaces or frees the
// client, so fetch it for each use and do not store it.
TVZP_B2B &KlientB2B(TKlientB2B k) {
  std::unique_ptr<TVZP_B2B> &c = klientRelace(k);
  if (!c)
    c = std::make_unique<TVZP_B2B>();
  return *c;
}

// Replaces clients that already exist, so one made before the login does not carry over into the
// session.
void VytvorKlientyB2B() {
  for (TKlientB2B k : {TKlientB2B::Pojisteni, TKlientB2B::Smlouva, TKlientB2B::Registrace})
    klientRelace(k) = std::make_unique<TVZP_B2B>();
}

void UvolniKlientyB2B() {
  for (TKlientB2B k : {TKlientB2B::Pojisteni, TKlientB2B::Smlouva, TKlientB2B::Registrace})
    klientRelace(k).reset();
}

void ZobrazChybuVolani(const QString &funkce, const TChybaB2B &chyba) {
  // Neither case gets a box here, so a caller that wants the user to know must pass on the text
  // itself.
  if (chyba.soapFault || chyba.bezCertifikatu)
    return;
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, QStringLiteral("Funkce ") + funkce,
                                 QStringLiteral("Při pokusu o provedení funkce ") + funkce +
                                     QStringLiteral(" došlo k chybě!\n\n") + chyba.text});
}

// ---- the checks ----

bool JeKontrolaB2BPovolenaNaPC(const QString &stanice, const QString &pocitac) {
  // No list means no restriction: the checks may run on every computer.
  if (stanice.isEmpty())
    return true;
  // The items are compared as typed: a blank after the ";" is part of the next name.
  const QStringList polozky = stanice.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  // The whole name must match: "PC1;PC2" allows "pc2" but not "PC". A list holding nothing but
  // separators has no items and so allows no computer.
  return std::any_of(polozky.begin(), polozky.end(),
                     [&](const QString &p) { return p.compare(pocitac, Qt::CaseInsensitive) == 0; });
}

// Reads the parameters directly, so asking for permission creates no client and looks up no
// certificate.
bool JeKontrolaB2BPovolenaNaPC() {
  return JeKontrolaB2BPovolenaNaPC(parametry().VZPB2BKontrolaPojisteniPouzeNaStanicich, ZjistiNazevPocitace());
}

namespace {

/// One insurance call; false (with its error box) when it failed.
bool dotazPojisteni(const QString &rodCis, const QString &prijmeni, const QDate &den, prubehPojisteniDruhB2BOdpoved &o) {
  // An empty surname is a valid input: the second question of `OverPojisteniB2B` uses it to ask by
  // the number alone.
  prubehPojisteniDruhB2BPozadavek d;
  d.cisloPojistence = rodCis;
  d.prijmeni = prijmeni.trimmed();
  d.kDatu = den;
  TChybaB2B chyba;
  if (KlientB2B(TKlientB2B::Pojisteni).PrubehPojisteniDruhB2B(d, o, chyba))
    return true;
  ZobrazChybuVolani(QString::fromLatin1(kFunkce[0]), chyba);
  return false;
}

} // namespace

// Asks up to twice: first with the surname, then, if the person is not found insured, by the
// number alone. True comes only from the first answer. A failed call or an incomplete answer
// leaves `zprava` empty.
bool OverPojisteniB2B(const QString &rodCis, const QString &kodPoj, const QString &druhPojisteni, QString &zprava,
                      const QDate &den, const QString &prijmeni) {
  zprava.clear();
  TVZP_B2B &k = KlientB2B(TKlientB2B::Pojisteni);
  // Tested ahead of the call because `ZobrazChybuVolani` shows nothing for a missing certificate;
  // this way the reason reaches the caller in `zprava`.
  if (!k.KontrolaCertifikatu(zprava))
    return false;
  prubehPojisteniDruhB2BOdpoved o;
  if (!dotazPojisteni(rodCis, prijmeni, den, o))
    return false;
  // The check reads the insurance record alone; without it (or its state) nothing was checked.
  if (!o.prubehPojisteni_ || !o.prubehPojisteni_->stav) {
    boxNeprovedena();
    return false;
  }
  const prubehPojisteni &p = *o.prubehPojisteni_;
  if (*p.stav == TStavTyp::pojisten) {
    // Being insured is not enough: the insurer and the kind on the patient's card must agree as
    // well, otherwise the message quotes what the register holds.
    if (zboziPojisteni(p, kodPoj, druhPojisteni))
      return true;
    zprava = kNeshoda + blokRegistru(p);
    return false;
  }
  // Not insured under this surname: asked again without it, to tell a wrong number from a wrong name.
  prubehPojisteniDruhB2BOdpoved o2;
  if (!dotazPojisteni(rodCis, QString(), den, o2))
    return false;
  if (!o2.prubehPojisteni_ || !o2.prubehPojisteni_->stav) {
    boxNeprovedena();
    return false;
  }
  const prubehPojisteni &p2 = *o2.prubehPojisteni_;
  // Unknown even without the surname, so it is the number that the register does not have.
  if (*p2.stav == TStavTyp::nepojisten) {
    zprava = kNeshoda + QStringLiteral("Uvedené číslo pojištěnce ") + rodCis + QStringLiteral(" nebylo v registru nalezeno.");
    return false;
  }
  // The number is insured, so only the surname kept the first question from succeeding. The result
  // stays false even if insurer and kind agree.
  zprava = kNeshoda +
           QStringLiteral("Podle registru pojištěnců VZP je pacient pojištěn, v registru je však uvedeno jiné příjmení.");
  // Adds the second difference to the first: with 111 on the card and 207 in the register, the
  // user sees both the surname notice and the register's data.
  if (!zboziPojisteni(p2, kodPoj, druhPojisteni))
    zprava += QStringLiteral("\n\n") + blokRegistru(p2);
  return false;
}

bool KontrolaStavuPojisteniB2B(const QString &rodCis, const QString &kodPoj, const QString &druhPojisteni,
                               QMessageBox::StandardButton &odpoved, QMessageBox::StandardButtons tlacitka,
                               const QDate &den, const QString &prijmeni) {
  // Stays so when the check succeeds, as no button is pressed then.
  odpoved = QMessageBox::NoButton;
  QString zprava;
  if (OverPojisteniB2B(rodCis, kodPoj, druhPojisteni, zprava, den, prijmeni))
    return true;
  // Only the presence of Yes matters in `tlacitka`: with it the box asks whether to continue and
  // offers Yes and No, with any other set it offers OK alone.
  const bool otazka = tlacitka.testFlag(QMessageBox::Yes);
  if (otazka)
    zprava += QStringLiteral("\n\nPokračovat?");
  odpoved = hx::ui::zobrazZpravu(nullptr, {QMessageBox::Warning, kTitulekPojisteni, zprava,
                                           otazka ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok});
  return false;
}

namespace {

/// The registration call repeated while the portal answers "-1", six calls at most; with `opakovatChybu` a
/// failed call is repeated too (each failure shows its box).
bool dotazRegistrace(const registracePojistencePZSB2B &d, registracePojistencePZSB2BOdpoved &o, bool opakovatChybu,
                     TChybaB2B &chyba) {
  bool vratilo = false;
  for (int pokus = 0; pokus < kPokusuRegistrace; ++pokus) {
    // Emptied before each attempt, so data from an earlier answer cannot mix with the next one.
    o = {};
    vratilo = KlientB2B(TKlientB2B::Registrace).RegistracePojistencePZSB2B(d, o, chyba);
    if (!vratilo) {
      ZobrazChybuVolani(QString::fromLatin1(kFunkce[2]), chyba);
      // Without a certificate the next attempt would end the same way, so the loop stops even when
      // errors are to be repeated.
      if (!opakovatChybu || chyba.bezCertifikatu)
        return false;
      continue;
    }
    // An answer with no state at all also differs from `_12` and ends the loop as a success; the
    // caller has to test for the missing state.
    if (o.stavVyrizeniPozadavku != TStavVyrizeni::_12)
      return true;
  }
  // Reached after the sixth attempt. It is true when that last call was answered, so the caller
  // may still receive the state `_12` and must handle it.
  return vratilo;
}

// A missing date becomes an invalid `QDate`, which the callers test with `isValid` and `textDne`
// prints as empty text.
QDate bezCasu(const std::optional<QDate> &d) { return d ? *d : QDate(); }

} // namespace

// Agrees only when an item of the answer has the wanted specialisation, is valid on `den` and
// names the doctor's own `kodICL`. Each state that rules this out gets its own message, with the
// patient's number and the date added.
bool OverRegistraciB2B(const TRec_Kartoteka &pacient, const TRec_KartotekaRegistrace &registrace, QString &zprava,
                       const QDate &den) {
  zprava.clear();
  if (!KlientB2B(TKlientB2B::Registrace).KontrolaCertifikatu(zprava))
    return false;
  // The service takes only the specialisations that `KodOdbornosti` can translate, so an unknown
  // code is explained to the user without a call.
  const std::optional<TKodOdbornosti> kod = KodOdbornosti(registrace.kodReg);
  const QString udaje = QStringLiteral("\n - RČ: ") + pacient.rodCis + QStringLiteral("\n - Datum: ") + textDne(den);
  if (!kod) {
    zprava = QStringLiteral("Registrace pojištěnce nebyla ověřena, služba VZP B2B nezná odbornost ") + registrace.kodReg +
             QStringLiteral(" (zná odbornosti 001, 002, 014 a 603).") + udaje;
    return false;
  }
  registracePojistencePZSB2B d;
  d.cisloPojistence = pacient.rodCis;
  d.seznamOdbornosti = QList<TKodOdbornosti>{*kod};
  d.kDatu = den;
  registracePojistencePZSB2BOdpoved o;
  TChybaB2B chyba;
  // Here `zprava` stays empty: a failed call has been through `ZobrazChybuVolani`, and an answer
  // without a state gives nothing to explain.
  if (!dotazRegistrace(d, o, false, chyba) || !o.stavVyrizeniPozadavku)
    return false;
  const TStavVyrizeni s = *o.stavVyrizeniPozadavku;
  if (s == TStavVyrizeni::_2) {
    zprava = QStringLiteral("Chybná vstupní data.") + udaje;
    return false;
  }
  if (s == TStavVyrizeni::_0) {
    zprava = QStringLiteral("Registrace pojištěnce nebyla nalezena, RČ nebylo nalezeno v evidenci.") + udaje;
    return false;
  }
  // Only `_1` and `_9` go on to the list of registrations. Any other state is quoted as text,
  // including `_12` when six attempts brought nothing better.
  if (s != TStavVyrizeni::_1 && s != TStavVyrizeni::_9) {
    zprava = QStringLiteral("Registrace pojištěnce nebyla ověřena, portál VZP B2B odpověděl stavem ") + TextStavu(s) +
             QLatin1Char('.') + udaje;
    return false;
  }
  const polozkaOdbornostiTyp *posledni = nullptr;
  for (const polozkaOdbornostiTyp &p : o.seznamOdbornosti.value_or(QList<polozkaOdbornostiTyp>{})) {
    // An item without a start is not known to be valid; one without an end runs on.
    const QDate od = bezCasu(p.datumZahajeni), doDne = bezCasu(p.datumUkonceni);
    // Both ends of the validity count: a registration that starts or ends on `den` itself still
    // applies.
    if (!p.odbornost || p.odbornost->kod != registrace.kodReg || !od.isValid() || den < od ||
        (doDne.isValid() && den > doDne))
      continue;
    if (p.ICP == registrace.kodICL)
      return true;
    posledni = &p;
  }
  zprava = QStringLiteral("Registrace pojištěnce nebyla ověřena.") + udaje + QStringLiteral("\n\nAktuálně platná registrace:\n");
  if (!posledni)
    zprava += QStringLiteral(" - registrace nezjištěna");
  else
    zprava += QStringLiteral(" - IČP ") + posledni->ICP + QStringLiteral(" - ") + posledni->nazevSZZ + QStringLiteral(" (") +
              posledni->nazevICP + QStringLiteral(")\n - Registrace od: ") + textDne(bezCasu(posledni->datumZahajeni)) +
              QStringLiteral(" do: ") + textDne(bezCasu(posledni->datumUkonceni)) +
              QStringLiteral("\n - Registrace dne: ") + textDne(bezCasu(posledni->datumRegistrace));
  return false;
}

std::optional<hx::ciselniky::TStavSmlouvyB2B> StavSmlouvyB2B(const QString &icp, const QDate &den, TChybaB2B &chyba) {
  bool cislo = false;
  stavSmlouvyICPICPPB2BZadost d;
  // Blanks around the code are accepted. The service takes a number, so leading zeros are not
  // sent: "00123" goes out as 123.
  d.ICP_ICPP = icp.trimmed().toLongLong(&cislo);
  d.kDatu = den;
  if (!cislo) {
    // The call that would normally reset `chyba` is not reached on this path, so an old error has
    // to be cleared here.
    chyba = {};
    chyba.text = QStringLiteral("IČP %1 není číslo, službě je nelze poslat.").arg(icp);
    return std::nullopt;
  }
  stavSmlouvyICPICPPB2BOdpoved o;
  if (!KlientB2B(TKlientB2B::Smlouva).StavSmlouvyICPICPPB2B(d, o, chyba))
    return std::nullopt;
  // An answer without a state or without a contract is still returned, with those fields left
  // empty; `nullopt` means only that no answer was obtained.
  hx::ciselniky::TStavSmlouvyB2B s;
  if (o.stavVyrizeniPozadavku) {
    // The codebooks know the technical error as "12", the member's name.
    s.stavVyrizeniPozadavku =
        *o.stavVyrizeniPozadavku == TStavVyrizeni::_12 ? QStringLiteral("12") : TextStavu(*o.stavVyrizeniPozadavku);
  }
  if (o.stavSmlouvyPZP_) {
    const stavSmlouvyPZP &p = *o.stavSmlouvyPZP_;
    // Written back from a number, so it carries no leading zeros; a missing code gives empty text
    // instead of "0".
    s.ICP = p.ICP ? QString::number(*p.ICP) : QString();
    s.odbornost = p.odbornost;
    s.datumOd = bezCasu(p.datumOd);
    s.datumDo = bezCasu(p.datumDo);
    s.nazevZZ = p.nazevZZ;
    s.nazevP = p.nazevP;
  }
  return s;
}

// Passes the answer on without judging it: one call, no repetition and no box. A missing
// certificate is reported through `chyba` like any other failure.
std::optional<hx::registr::TOdpovedRegistraceB2B> RegistracePojistenceB2B(const QString &cisloPojistence,
                                                                          const QString &odbornost, const QDate &den,
                                                                          TChybaB2B &chyba) {
  registracePojistencePZSB2B d;
  d.cisloPojistence = cisloPojistence;
  // An empty specialisation leaves the list out of the request; one the service does not know is
  // refused here without a call.
  if (!odbornost.isEmpty()) {
    const std::optional<TKodOdbornosti> kod = KodOdbornosti(odbornost);
    if (!kod) {
      chyba = {};
      chyba.text = QStringLiteral("Odbornost %1 služba VZP B2B nezná.").arg(odbornost);
      return std::nullopt;
    }
    d.seznamOdbornosti = QList<TKodOdbornosti>{*kod};
  }
  // An invalid date is not put into the request, so the field stays unset.
  if (den.isValid())
    d.kDatu = den;
  registracePojistencePZSB2BOdpoved o;
  if (!KlientB2B(TKlientB2B::Registrace).RegistracePojistencePZSB2B(d, o, chyba))
    return std::nullopt;
  hx::registr::TOdpovedRegistraceB2B r;
  if (o.stavVyrizeniPozadavku)
    r.stavVyrizeniPozadavku = TextStavu(*o.stavVyrizeniPozadavku);
  // Takes over all items, also expired ones and those of other doctors, whereas
  // `OverRegistraciB2B` filters them. Insurer and specialisation may be missing and then stay
  // empty.
  for (const polozkaOdbornostiTyp &p : o.seznamOdbornosti.value_or(QList<polozkaOdbornostiTyp>{})) {
    hx::registr::TRegistraceB2B x;
    x.icz = p.ICZ;
    x.icp = p.ICP;
    x.nazevIcp = p.nazevICP;
    x.nazevSZZ = p.nazevSZZ;
    if (p.zdravotniPojistovna) {
      x.kodZP = p.zdravotniPojistovna->kod;
      x.zkratkaZP = p.zdravotniPojistovna->zkratka;
    }
    if (p.odbornost) {
      x.kodOdb = p.odbornost->kod;
      x.nazevOdb = p.odbornost->nazev;
    }
    x.datumRegistrace = bezCasu(p.datumRegistrace);
    x.datumZahajeni = bezCasu(p.datumZahajeni);
    x.datumUkonceni = bezCasu(p.datumUkonceni);
    r.registrace << x;
  }
  return r;
}

// Connects the checks with modules that know only their slots. The lambdas adapt the arguments,
// mainly `TDateTime` to a plain date; functions whose signature already fits are assigned
// directly. Calling it again just sets the same slots anew.
void InstalujSlotyB2B() {
  hx::registr::SluzbyRegistru &r = hx::registr::sluzbyRegistru();
  r.jeKontrolaB2BPovolenaNaPC = [] { return JeKontrolaB2BPovolenaNaPC(); };
  r.kontrolaStavuPojisteniB2B = [](const QString &cisPojist, const QString &kodPoj, const QString &druh, bool sOtazkou,
                                   TDateTime den, const QString &prijmeni, bool &odmitnuto) {
    QMessageBox::StandardButton odpoved = QMessageBox::NoButton;
    const bool ok = KontrolaStavuPojisteniB2B(cisPojist, kodPoj, druh, odpoved,
                                              sOtazkou ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                                              den.toDate(), prijmeni);
    // Tells a refusal from a mere mismatch: after Yes the result is false and `odmitnuto` is false
    // too, so the caller may continue; only No sets it.
    odmitnuto = !ok && odpoved == QMessageBox::No;
    return ok;
  };
  r.registracePojistenceB2B = RegistracePojistenceB2B;
  hx::ciselniky::sluzbyCiselniku().stavSmlouvyB2B = StavSmlouvyB2B;
  hx::desk::SluzbyDesky &d = hx::desk::sluzbyDesky();
  d.zjistiStavPojisteniB2B = [](const QString &cisPojist, const QString &kodPoj, const QString &druh, QString &zprava,
                                TDateTime den, const QString &prijmeni) {
    return OverPojisteniB2B(cisPojist, kodPoj, druh, zprava, den.toDate(), prijmeni);
  };
  d.zjistiStavRegistraceB2B = [](const TRec_Kartoteka &p, const TRec_KartotekaRegistrace &reg, QString &zprava,
                                 TDateTime den) { return OverRegistraciB2B(p, reg, zprava, den.toDate()); };
}

} // namespace hx::b2b
