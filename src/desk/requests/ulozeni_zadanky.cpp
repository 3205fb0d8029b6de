// The head of a new request, its row and its write.
#include "desk/requests/ulozeni_zadanky.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "desk/requests/obsah_typu.h"
#include "desk/requests/radky_zadanek.h"
#include "desk/requests/vychozi_zadanek.h"

#include <stdexcept>

namespace hx::desk::zadanky {

// The content changes only after the insurance is found. On false, both fields keep what they
// held, which matters for a copy that already carries another insurer. A zero patient id is
// refused before the database is asked.
bool DoplnPojisteniZadanky(TObsahZadanky &obsah, qint32 pacId) {
  TRec_KartotekaPojisteni poj;
  poj.pacId = pacId;
  poj.datz = TDateTime::today();
  if (poj.pacId == 0 || !NactiRec_KartotekaPojisteni(poj))
    return false;
  obsah.NastavText(u"kodPoj", poj.kodPoj);
  obsah.NastavText(u"cisPojist", poj.cisPojist);
  return true;
}

// The number is written even when it is empty or no doctor is found for it. The specialty and cost
// centre are replaced only by a doctor found today, and otherwise stay as the content had them.
void DoplnZadateleZadanky(TObsahZadanky &obsah, const QString &icp) {
  obsah.NastavText(u"icpZad", icp);
  TRec_CisLek lek;
  lek.kod_icl = icp;
  lek.datz = TDateTime::today();
  if (!icp.isEmpty() && NactiRec_CisLek(lek)) {
    obsah.NastavText(u"odbZad", lek.kod_odb);
    obsah.NastavText(u"stredZad", lek.kod_var);
  }
}

void DoplnIdentituZadanky(TObsahZadanky &obsah, const TRec_Kartoteka &pacient) {
  obsah.NastavText(u"rodCis", pacient.rodCis);
  obsah.NastavText(u"pacient", JmenoPacienta(pacient));
  obsah.NastavText(u"bydliste", AdresaPrechodna(pacient));
  // `Pole` gives null when the content has no such number, so the age goes just to types that
  // carry it.
  if (qint32 *s = obsah.Pole<qint32>(u"stari"))
    *s = StariPacienta(pacient.datNar, TDateTime::today());
}

TRec_Zadanky SestavRadekZadanky(const TObsahZadanky &obsah, const QString &typ, qint32 pacId, const QString &pracoviste) {
  TRec_Zadanky r;
  r.pacId = pacId;
  r.pracoviste = pracoviste;
  r.typ = typ;
  r.nazev = NazevTypuZadanky(typ);
  // Every type with a requester keeps it in its row, the hospital bacteriology and histology lists too.
  if (obsah.Typ().maZadatele) {
    r.icpZad = obsah.Text(u"icpZad");
    r.odbZad = obsah.Text(u"odbZad");
    r.stredZad = obsah.Text(u"stredZad");
  }
  // The row keeps the day without its time.
  if (const TDateTime *d = obsah.Pole<TDateTime>(u"datZad"))
    r.datZad = d->datePart();
  r.dataZadanky = obsah.Zapis();
  return r;
}

void ZapisZadanky(const QSqlDatabase &db, TRec_Zadanky &radek, TTypOperace operace, const TRec_Zadanky &puvodni,
                  std::unique_ptr<hx::data::ZamekRadku> &zamek, bool sZadatelem) {
  try {
    if (operace == OperaceOprava) {
      if (!zamek || !zamek->aktivni())
        throw std::runtime_error("Žádanka již není uzamčena pro opravu.");
      zamek->obnov();
      // The row built from the content has neither an id nor the invalid mark, so the correction
      // takes them from the stored request before the update.
      radek.id = puvodni.id;
      radek.pacId = puvodni.pacId;
      radek.pracoviste = puvodni.pracoviste;
      radek.neplatna = puvodni.neplatna;
      UpravZadanku(db, radek, sZadatelem);
      zamek->potvrd();
      // The emptied pointer tells the caller that the correction is finished and nothing is held.
      zamek.reset();
    } else {
      hx::data::Transakce t(db);
      VlozZadanku(db, radek);
      t.commit();
    }
  } catch (const std::exception &) {
    // This also runs when the check above throws with an expired lock, which is then taken again.
    if (operace == OperaceOprava && zamek) {
      zamek->uvolni();
      TRec_Zadanky zamceny;
      const QUuid id = puvodni.id;
      try {
        if (!zamek->zamkni([&] { return ZamkniZadanku(db, id, zamceny); }))
          zamek.reset();
      } catch (const std::exception &) {
        // Swallowed so that the `throw;` below passes on the error that made the save fail, not
        // that of the second locking.
        zamek.reset();
      }
    }
    throw;
  }
}

} // namespace hx::desk::zadanky
