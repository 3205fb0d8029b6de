// The editor's creation of a new document: the patient's insurance, the number of the series and the header of
// the creation mode.
#include "billing/documents/HX_U_DOKPOJ01.h"
#include "billing/documents/zalozeni_dokladu.h"
#include "billing/documents/zruseni_dokladu.h"

#include "desk/rozhrani_desky.h"
#include "ui/infra/zprava.h"

using namespace hx::doklady;

namespace {

// Steps from the first of the month to the first of the next and back one day, so month lengths
// and leap years need no table: 2024/2 goes 1 March, then 29 February; 2024/12 goes 1 January
// 2025, then 31 December. Starting at day 1 matters, because adding a month to a 31st could be
// clamped to a shorter month.
TDateTime posledniDen(qint16 rok, qint8 mesic) {
  const QDate d = QDate(rok, mesic, 1).addMonths(1).addDays(-1);
  return TDateTime::fromDate(d.year(), d.month(), d.day());
}

} // namespace

// Works in the patient card mode alone and asks the desk for today's diagnosis. `Dia` keeps its
// old value when the mode, the desk or the read fails, but a successful read overwrites it even
// when the trimmed text is empty and the result is false.
bool THX_F_DOKPOJ01::NactiDiagnozuDekursu(QString &Dia) {
  if (m_funkcnost != FunkcnostKartaPacienta)
    return false;
  hx::desk::TRozhraniDesky *deska = hx::desk::RozhraniDesky(m_parentForm);
  QString dia;
  if (!deska || !deska->NactiDiaDekursu(TDateTime::today(), dia))
    return false;
  Dia = dia.trimmed();
  return !Dia.isEmpty();
}

// Gathers the context, checks the insurance, obtains the number and then lets `ZalozHlavicku`
// build the header. Each failure is shown to the user here, so the caller needs no message of its
// own; `novy` is assigned in the last step and keeps its content on every false return.
bool THX_F_DOKPOJ01::pripravZalozeni(qint32 funkce, const TRec_PojDoklady &zadany, TDokladEditoru &novy) {
  KontextZalozeni k;
  k.funkcnost = m_funkcnost;
  k.pacId = Akt_Rec_Kartoteka.id;
  k.evidence = Akt_Rec_KartotekaEvidence;
  const QDate dnes = QDate::currentDate();
  k.dnes = TDateTime::fromDate(dnes.year(), dnes.month(), dnes.day());
  k.rok = qint16(dnes.year());
  k.mesic = qint8(dnes.month());
  if (HX_F_DM) {
    k.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
    // The active accounting period replaces the calendar's year and month together, while `k.dnes`
    // stays the real day. With today in February 2025 and the period 2025/1, the document belongs
    // to January and `den` becomes 31 January 2025.
    if (HX_F_DM->Rec_Akt_Obdobi.rok != 0) {
      k.rok = HX_F_DM->Rec_Akt_Obdobi.rok;
      k.mesic = HX_F_DM->Rec_Akt_Obdobi.mesic;
    }
    k.vychozi = HX_F_DM->Rec_Param_DokPoj;
  }
  k.datoveRozhrani = parametry().datoveRozhrani;
  // This one date decides which insurance and which codebook entries are valid for the new
  // document, so it must be taken after the period has replaced the calendar values.
  const TDateTime den = posledniDen(k.rok, k.mesic);
  const QString typ = typZalozeni(zadany.typdok, Akt_Rec_KartotekaEvidence);
  // The result is ignored on purpose of the flow: a missing diagnosis does not stop the creation,
  // `k.diagnozaDne` then simply has nothing to offer.
  if (typ == QLatin1String("01") || typ == QLatin1String("01s") || typ == QLatin1String("06"))
    NactiDiagnozuDekursu(k.diagnozaDne);
  qint32 dokl = 0;
  try {
    const QSqlDatabase db = ADO_Spojeni.db();
    if (m_funkcnost == FunkcnostKartaPacienta) {
      TRec_KartotekaPojisteni p{};
      // The insurance is checked before a number is requested, so a patient without insurance for
      // the period leaves the number series untouched.
      if (!PojisteniPacienta(db, k.pacId, den, p)) {
        hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Pojištění pacienta"),
                                    QStringLiteral("Pacient nemá nastavené pojištění pro dané období!")});
        return false;
      }
      k.pojisteni = p;
    }
    // A false result means the series could not give a number and has its own text; a database
    // failure arrives as an exception and is reported below.
    if (!PridelCisloDokladu(db, k.rok, rada(), dokl)) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přidělení čísla dokladu"), textCiselneRady()});
      if (m_funkcnost == FunkcnostSamostatnyDoklad && ParentObject_ZpetDoklad)
        zavolej(ParentObject_ZpetDoklad);
      return false;
    }
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Založení dokladu"), e.zprava()});
    return false;
  }
  // The lookups handed to the header builder capture `den` by value, so they stay valid
  // independently of this method's locals. The record serves as both key and result: code and date
  // go in, and the loaded record comes back, or nullopt when there is no entry.
  k.lekar = [den](const QString &icl) -> std::optional<TRec_CisLek> {
    TRec_CisLek l{};
    l.kod_icl = icl;
    l.datz = den;
    return NactiRec_CisLek(l) ? std::optional(l) : std::nullopt;
  };
  k.zadatel = [den](const QString &icl) -> std::optional<TRec_CisZad> {
    TRec_CisZad z{};
    z.kod_icl = icl;
    z.datz = den;
    return NactiRec_CisZad(z) ? std::optional(z) : std::nullopt;
  };
  // An empty code is answered with false before the codebook is queried.
  k.stredisko = [den](const QString &kod) {
    TRec_CisVar v{};
    v.kod = kod;
    v.datz = den;
    return !kod.isEmpty() && NactiRec_CisVar(v);
  };
  // Unlike the lookups above, this one has no validity date; an unknown insurer gives an empty
  // transport code.
  k.kodDopPojistovny = [](const QString &kodpoj) {
    TRec_CisPoj p{};
    p.kodpoj = kodpoj;
    return NactiRec_CisPoj(p) ? p.vychoziKodDop : QString();
  };
  TDokladEditoru dany;
  dany.hlavicka = zadany;
  TDokladEditoru zdroj;
  // The shown document serves as a source only when its type equals the resolved one; otherwise
  // the builder receives a default document and nothing of a different type is carried over.
  if (m_doklad.hlavicka.typdok == typ)
    zdroj = m_doklad;
  try {
    // `funkce` is a set of bit flags, so this test works together with other flags. The extension
    // has to be read into `dany` before the header is built from it.
    if (funkce & hx::desk::ZalozDokladDalsiDoklad)
      NactiRozsireniPredchoziho(ADO_Spojeni.db(), typ, dany);
    novy = ZalozHlavicku(typ, funkce, zdroj, dany, k, dokl);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Založení dokladu"), e.zprava()});
    return false;
  }
  return true;
}
