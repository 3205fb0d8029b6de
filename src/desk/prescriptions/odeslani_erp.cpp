// The prescriptions page's traffic with the state e-prescription repository: submitting, the guide sheet's channel,
// reading the state, the electronic half of cancelling and the connection tests.
#include "desk/prescriptions/odeslani_erp.h"

#include "desk/prescriptions/recepty.h"

#include "desk/prescriptions/HX_U_eRecept_Lekar.h"
#include "desk/prescriptions/udaje_pacienta_erp.h"

#include "ui/infra/zprava.h"

#include <QtSql/QSqlRecord>

using namespace hx::recepty;
namespace erpl = hx::erp::lekar;

namespace {

/// The request's message header; the client learns the prescription, the message and its time for its log.
template <class Dotaz> void zprava(TeRp_Lekar &klient, Dotaz &dotaz, const QUuid &recId) {
  QUuid idZpravy;
  TDateTime casZpravy;
  dotaz.Zprava = TeRp_Lekar::Dopln_Zprava_Dotaz(idZpravy, casZpravy);
  // Callers run Clear_Akt_Udaje before this helper, so the values set here are the ones in place
  // when the request goes out.
  klient.Akt_recId = recId;
  klient.Akt_idPodani = idZpravy;
  klient.Akt_datumCasPodani = casZpravy;
}

} // namespace

namespace hx::recepty {

TOdeslaniERp::TOdeslaniERp(QWidget *okno) : m_okno(okno) {}

// The destructor is defined here because the header only forward-declares TeRp_Lekar, and
// unique_ptr needs the complete type to delete it.
TOdeslaniERp::~TOdeslaniERp() = default;

void TOdeslaniERp::Otevri() {
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni_eRecept, true);
  eRp_Lekar = std::make_unique<TeRp_Lekar>();
}

// Without a client UrlERecept returns false, so later submissions, readings and cancellations stop
// before they touch the pointer.
void TOdeslaniERp::Zavri() { eRp_Lekar.reset(); }

void TOdeslaniERp::ZobrazChybu(const QString &titulek, const QString &text) {
  hx::ui::zobrazZpravu(m_okno, {QMessageBox::Critical, titulek, text});
}

bool TOdeslaniERp::UrlERecept(QString &url) {
  // This is the null check for the whole class: the methods that send a request call UrlERecept
  // first and dereference eRp_Lekar only after it succeeded.
  if (!eRp_Lekar)
    return false;
  // The setting says "do not test", hence the negation.
  return eRp_Lekar->Url(url, !ParametryErp().eRpNeprovadetAutKontroluDostupnostiPortalu, false, true);
}

// Expects the channel exactly as ZalozeniEReceptu filled it; an empty one falls through to false.
bool TOdeslaniERp::OznamPruvodku(const QString &kanal, const QString &adresa) {
  const QString titulek = QStringLiteral("Průvodka eReceptu");
  if (kanal == QLatin1String("EMAIL"))
    hx::ui::zobrazZpravu(m_okno, {QMessageBox::Information, titulek,
                                  QStringLiteral("eRecept byl uložen do CÚER, průvodka eReceptu bude zaslána emailem na adresu ") +
                                      adresa + QLatin1Char('.')});
  else if (kanal == QLatin1String("SMS"))
    hx::ui::zobrazZpravu(m_okno, {QMessageBox::Information, titulek,
                                  QStringLiteral("eRecept byl uložen do CÚER, průvodka eReceptu bude zaslána v SMS na telefon ") +
                                      adresa + QLatin1Char('.')});
  else
    return false;
  return true;
}

// Works in a fixed order: lock and reread the row, check it, build the request, send it, store the
// returned identifiers, confirm the lock. The result is true only when both the sending and the
// local write succeeded.
bool TOdeslaniERp::ZalozeniEReceptu(const QUuid &recId, const TRec_Kartoteka &karta, QString &kanal, QString &adresa) {
  kanal.clear();
  adresa.clear();
  const QString titulek = QStringLiteral("eRecept");
  const QSqlDatabase db = ADO_Spojeni_eRecept.db();
  // Declared outside the try blocks so that one lock object spans the check, the network call and
  // the final write.
  hx::data::ZamekRadku zamek(db);
  QSqlRecord radek;
  TRec_Recepty rec{};
  TLekyReceptu leky{};
  try {
    if (!zamek.zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("Recepty"), QStringLiteral("id"), recId, radek); })) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      return false;
    }
    hx::data::NaplnRec(radek, rec);
    // Tested on the row just read under the lock, not on what the page displays, so a prescription
    // submitted meanwhile from elsewhere is not sent twice.
    if (!rec.erpIdDokladu.isEmpty()) {
      hx::ui::zobrazZpravu(m_okno, {QMessageBox::Warning, titulek,
                                  QStringLiteral("Vybraný recept je již zaevidován v centrálním úložišti receptů SUKL!")});
      return false;
    }
    leky = NactiLekyReceptu(db, rec.id);
  } catch (const EHX_Databaze &e) {
    ZobrazChybu(titulek, e.zprava());
    return false;
  }
  QString url;
  if (!UrlERecept(url))
    return false;
  QStringList zpravy;
  // The question appears only when the check failed, and any answer but Yes ends the submission
  // before anything is sent.
  if (!ZkontrolujUdajePacienta_eRp(karta, zpravy) &&
      ZobrazDotazChybyUdajuPacienta_eRp(m_okno, zpravy, QStringLiteral("Pokusit se odeslat eRecept i přes uvedené chyby?")) !=
          QMessageBox::Yes)
    return false;

  eRp_Lekar->Clear_Akt_Udaje();
  erpl::ZalozeniPredpisuDotaz dotaz;
  erpl::zalozeni_predpisu_erp_doklad_dotaz_type doklad;
  doklad.DatumVystaveni = TeRp::Dopln_Datum(rec.datRecept.datePart());
  doklad.PlatnostDo = TeRp::Dopln_Datum(rec.platnostDo.datePart());
  // The repeat count is left out for a single dispensing: 3 is sent as 3, while 1 or 0 leaves the
  // element unset.
  if (rec.pocetVydani > 1)
    doklad.Opakovani = rec.pocetVydani;
  doklad.Pacient = TeRp_Lekar::Dopln_Pacient(karta, rec);
  doklad.Predepisujici = TeRp_Lekar::Dopln_Predepisujici(rec);
  for (const TRec_ReceptyLeky &l : leky) {
    erpl::ulozeni_predepsany_lp_erp_type plp;
    // An unused slot comes from NactiLekyReceptu with a null id and is skipped here.
    if (!l.id.isNull() && TeRp_Lekar::Dopln_PLP(rec, l, plp))
      doklad.PLP << plp;
  }
  doklad.Stav = TeRp_Lekar::Dopln_Stav_Predepsany();
  dotaz.Doklad = doklad;
  zprava(*eRp_Lekar, dotaz, rec.id);
  // Doklad and Pacient were both filled above, so they can be dereferenced; p points into dotaz
  // and lives no longer than it.
  const erpl::ulozeni_pacient_type &p = *dotaz.Doklad->Pacient;
  // The channel is judged by the contact actually placed in the request. If SMS was chosen but the
  // request carries no phone, kanal stays empty and the sheet is to be printed.
  if (rec.eRpPruvodka == QLatin1String("SMS") && p.Telefon && !p.Telefon->isEmpty()) {
    kanal = QStringLiteral("SMS");
    adresa = *p.Telefon;
  } else if (rec.eRpPruvodka == QLatin1String("EMAIL") && p.Email && !p.Email->isEmpty()) {
    kanal = QStringLiteral("EMAIL");
    adresa = *p.Email;
  }
  erpl::ZalozeniPredpisuOdpoved odpoved;
  // kanal and adresa may already be filled here, so the caller may use them only when the method
  // returns true.
  if (!eRp_Lekar->ZalozeniPredpisu(url, dotaz, odpoved))
    return false;
  try {
    QStringList lp;
    // The identifiers keep the order of the answer, because ZapisZalozeniEReceptu assigns them to
    // the stored lines by position.
    if (odpoved.Doklad)
      for (const erpl::ulozeni_lp_odpoved_type &l : odpoved.Doklad->LP)
        lp << l.ID_LP;
    ZapisZalozeniEReceptu(db, rec.id, odpoved.Doklad ? odpoved.Doklad->ID_Dokladu : QString(),
                          odpoved.Zprava ? odpoved.Zprava->ID_Podani : QString(), karta, lp);
    zamek.potvrd();
  } catch (const EHX_Databaze &e) {
    // At this point the repository already holds the prescription, so the message includes its
    // identifier; otherwise the user would have no trace of it.
    ZobrazChybu(titulek, QStringLiteral("eRecept byl uložen do CÚER, ale jeho identifikátor se nepodařilo zapsat do receptu!\n") +
                             e.zprava() + QStringLiteral("\n\neRecept ID - ") +
                             (odpoved.Doklad ? odpoved.Doklad->ID_Dokladu : QString()));
    return false;
  }
  return true;
}

// True means that the call succeeded; odpoved.Doklad can still be empty, so both callers test it
// before reading the state.
bool TOdeslaniERp::NacteniEReceptu(const TRec_Recepty &rec, erpl::NacteniPredpisuOdpoved &odpoved) {
  QString url;
  if (!UrlERecept(url))
    return false;
  eRp_Lekar->Clear_Akt_Udaje();
  erpl::NacteniPredpisuDotaz dotaz;
  erpl::nacteni_dokladu_doklad_dotaz_type doklad;
  doklad.Pristupujici = TeRp_Lekar::Dopln_Pristupujici();
  doklad.Identifikator = TeRp::Dopln_IdentifikatorPredpisu(rec.erpIdDokladu);
  dotaz.Doklad = doklad;
  zprava(*eRp_Lekar, dotaz, rec.id);
  return eRp_Lekar->NacteniPredpisu(url, dotaz, odpoved);
}

void TOdeslaniERp::StavEReceptu(const TRec_Recepty &rec) {
  const QString titulek = QStringLiteral("Stav receptu");
  if (rec.erpIdDokladu.isEmpty()) {
    hx::ui::zobrazZpravu(m_okno, {QMessageBox::Information, titulek,
                                QStringLiteral("Vybraný recept nebyl odeslán do centrálního úložiště receptů SUKL, nemá "
                                               "přidělený identifikátor eReceptu.")});
    return;
  }
  erpl::NacteniPredpisuOdpoved odpoved;
  // A failed reading shows nothing further here.
  if (NacteniEReceptu(rec, odpoved) && odpoved.Doklad)
    hx::ui::zobrazZpravu(m_okno, {QMessageBox::Information, titulek,
                                QStringLiteral("Aktuální stav receptu v centrálním úložišti SUKL...\n\n") +
                                    TextStavuPredpisu_eRp(odpoved.Doklad->Stav)});
}

// Refuses only when a state was actually read and it differs from PREDEPSANY.
bool TOdeslaniERp::LzeZrusitEReceptem(const TRec_Recepty &rec) {
  erpl::NacteniPredpisuOdpoved odpoved;
  // A failed read has told the user; the cancellation goes on and the repository decides.
  if (!NacteniEReceptu(rec, odpoved) || !odpoved.Doklad || odpoved.Doklad->Stav == erpl::stav_elektronickeho_receptu::PREDEPSANY)
    return true;
  hx::ui::zobrazZpravu(m_okno, {QMessageBox::Warning, QStringLiteral("Zrušení receptu"),
                              QStringLiteral("Vybraný recept byl odeslán do úložiště SUKL, nelze zrušit!\n\nAktuální stav receptu: ") +
                                  TextStavuPredpisu_eRp(odpoved.Doklad->Stav)});
  return false;
}

// Cancels at the repository only; the local row is marked separately by OznacZrusenyEReceptem.
bool TOdeslaniERp::ZrusEReceptVUlozisti(const TRec_Recepty &rec, TDateTime casZruseni) {
  QString url;
  if (!UrlERecept(url))
    return false;
  eRp_Lekar->Clear_Akt_Udaje();
  // One copy of the parameters is taken, so the account and the workplace come from the same
  // reading.
  const TParametryErp par = ParametryErp();
  erpl::ZruseniPredpisuDotaz dotaz;
  erpl::zruseni_dokladu_doklad_dotaz_type doklad;
  doklad.Uzivatel = par.ErpUcetLekare;
  doklad.Pracoviste = par.eRpKodAmbulantnihoPracoviste;
  doklad.ID_Dokladu = rec.erpIdDokladu;
  // The submission identifier stored by ZapisZalozeniEReceptu goes back as plain text without the
  // braces that QUuid adds by default.
  doklad.AutorizacniID = rec.erpIdPodani.toString(QUuid::WithoutBraces);
  doklad.DatumZruseni = TeRp::Dopln_Datum(casZruseni.datePart());
  // The same reason text is written to the local row by OznacZrusenyEReceptem.
  doklad.DuvodZruseni = QStringLiteral("chyba");
  dotaz.Doklad = doklad;
  zprava(*eRp_Lekar, dotaz, rec.id);
  erpl::ZruseniPredpisuOdpoved odpoved;
  return eRp_Lekar->ZruseniPredpisu(url, dotaz, odpoved);
}

void TOdeslaniERp::TestSpojeniCUER(bool sPodpisem) {
  // Does nothing while the client is closed.
  if (eRp_Lekar)
    sPodpisem ? eRp_Lekar->TestSpojeni_AppPingZEP() : eRp_Lekar->TestSpojeni_AppPing();
}

} // namespace hx::recepty
