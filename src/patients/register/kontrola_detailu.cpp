// The patient detail's checks before the save, one function each, run from a table in their order.
#include "patients/register/kontrola_detailu.h"

#include "patients/register/kartoteka.h"
#include "patients/register/sluzby_registru.h"

#include "codebooks/practice/sluzby_ciselniku.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_RC.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"

#include <optional>

namespace hx::registr {

namespace {

using Kontrola = VysledekKontroly (*)(const KontrolaDetailu &);

// The initializer is positional: `text` and `pole` are neighbouring strings in VysledekKontroly,
// so swapping those fields would compile and put the control's name into the message.
VysledekKontroly chyba(const QString &text, const QString &pole) { return {false, text, pole, false}; }

/// Refused where a question or an online check has already spoken: only the control is focused.
VysledekKontroly jenFokus(const QString &pole) { return {false, QString(), pole, false}; }

VysledekKontroly jmenaADatumNarozeni(const KontrolaDetailu &k) {
  const TRec_Kartoteka &p = k.form.pacient;
  if (p.jmeno.isEmpty())
    return chyba(QStringLiteral("Jméno pacienta musí být vyplněné!"), QStringLiteral("E_Jmeno"));
  if (p.prijmeni.isEmpty())
    return chyba(QStringLiteral("Příjmení pacienta musí být vyplněné!"), QStringLiteral("E_Prijmeni"));
  // `dnes` is midnight of the current day unless the caller sets it otherwise, so a child born
  // today passes and tomorrow's date is refused.
  if (p.datNar > k.dnes)
    return chyba(QStringLiteral("Chybně zadané datum narození!"), QStringLiteral("E_DatNar"));
  return {};
}

// An empty number passes here, because bezRodnehoCisla asks about it near the end of the table. A
// filled one goes through three stages: its form, which is refused outright, its validity, which
// the user may override, and its uniqueness, which he may not.
VysledekKontroly rodneCislo(const KontrolaDetailu &k) {
  const TRec_Kartoteka &p = k.form.pacient;
  if (p.rodCis.isEmpty())
    return {};
  if (p.rodCis.size() < 9 || !JeCiselnyText(p.rodCis))
    return chyba(QStringLiteral("Chybně vyplněné rodné číslo!"), QStringLiteral("E_RodCis"));
  QStringList zpravy;
  // The question is reached only when the check fails. Yes keeps the number and goes on to the
  // duplicate lookup below; No returns without a text, since the question has already listed the
  // faults.
  if (!ZkontrolujRodneCislo(p.rodCis, zpravy) &&
      !k.zeptej({QStringLiteral("Chyba v rodném čísle"),
                 QStringLiteral("Při kontrole rodného čísla byly zjištěny chyby.\n\n") + SpojRadkySeznamu(zpravy, QStringLiteral("\n")) +
                     QStringLiteral("\n\nPřejete si jej přesto ponechat?")}))
    return jenFokus(QStringLiteral("E_RodCis"));
  TRec_Kartoteka jiny;
  // For a new patient, finding the number at all is a duplicate. For an existing one the lookup
  // may return his own row, which the comparison of ids lets through.
  if (NactiPacientaRC(k.db, p.rodCis, jiny) && (k.stav.TypOperace == OperaceNovy || jiny.id != k.stav.Akt_Rec_Kartoteka.id))
    return chyba(QStringLiteral("Pacient se zadaným rodným číslem již existuje!"), QStringLiteral("E_RodCis"));
  return {};
}

// On what the form gives for the save: without an insured number the insurer and kind it still shows do not count.
VysledekKontroly uplnostPojisteni(const KontrolaDetailu &k) {
  const TRec_KartotekaPojisteni &poj = k.form.pojisteni;
  const bool cislo = !poj.cisPojist.isEmpty();
  const bool kodPoj = !poj.kodPoj.isEmpty();
  const bool druh = !poj.druhPojisteni.isEmpty();
  const bool datum = !poj.datz.isNull();
  const bool uplne = cislo && kodPoj && datum;
  // The kind of insurance is not needed for a complete entry, but it must be empty when the number
  // and insurer are. The date decides the rest: with number, insurer and kind empty, a date alone
  // passes if `StavPojisteni` is set and is refused if not, while a wholly empty entry does the
  // opposite. A number with an insurer but no date is refused in both cases.
  const bool uplnost = k.stav.StavPojisteni ? ((!cislo && !kodPoj && !druh && datum) || uplne)
                                            : ((!cislo && !kodPoj && !druh && !datum) || uplne);
  if (!uplnost)
    return chyba(QStringLiteral("Neúplně vyplněné údaje o pojištění!"), QStringLiteral("E_CisPojist"));
  return {};
}

// Without an insured number there is nothing to verify, and uplnostPojisteni has already judged
// that state. The local checks and codebook lookups come before the online one, so a fault found
// here costs no remote call.
VysledekKontroly pojisteni(const KontrolaDetailu &k) {
  const TRec_KartotekaPojisteni &poj = k.form.pojisteni;
  if (poj.cisPojist.isEmpty())
    return {};
  if (poj.cisPojist.size() < 9 || !JeCiselnyText(poj.cisPojist))
    return chyba(QStringLiteral("Chybně vyplněné číslo pojištěnce!"), QStringLiteral("E_CisPojist"));
  QStringList zpravy;
  // The birth number goes in as well, because the insured number is judged together with it. As in
  // rodneCislo, the user may keep a number that fails.
  if (!ZkontrolujCisloPojistence(poj.cisPojist, k.form.pacient.rodCis, zpravy) &&
      !k.zeptej({QStringLiteral("Chyba v čísle pojištěnce"),
                 QStringLiteral("Při kontrole čísla pojištěnce byly zjištěny chyby.\n\n") +
                     SpojRadkySeznamu(zpravy, QStringLiteral("\n")) + QStringLiteral("\n\nPřejete si jej přesto ponechat?")}))
    return jenFokus(QStringLiteral("E_CisPojist"));
  // The record serves as its own search key: the code is set first and the lookup tells whether
  // such a row exists. The other codebook lookups of these checks work the same way.
  TRec_CisPoj cisPoj;
  cisPoj.kodpoj = poj.kodPoj;
  if (!NactiRec_CisPoj(cisPoj))
    return chyba(QStringLiteral("Chybně vyplněný kód zdravotní pojišťovny!"), QStringLiteral("E_KodPoj"));
  if (!poj.druhPojisteni.isEmpty()) {
    TRec_CisDruhPojisteni d;
    d.druhPojisteni = poj.druhPojisteni;
    if (!NactiRec_CisDruhPojisteni(d))
      return chyba(QStringLiteral("Chybně vyplněný kód druhu pojištění!"), QStringLiteral("CB_DruhPojisteni"));
  }
  if (poj.datz.isNull())
    return chyba(QStringLiteral("Datum počátku pojištění pacienta musí být vyplněný!"), QStringLiteral("E_PojistenOd"));
  // Both hooks are tested for being set before either is called, and the test of this PC comes
  // last. Keep that order: without the services installed the online check is simply skipped.
  const SluzbyRegistru &s = sluzbyRegistru();
  if (HX_F_DM->Rec_Param_Kontroly.VZPB2BKontrolaPojisteniPriEditaciPacienta && s.jeKontrolaB2BPovolenaNaPC &&
      s.kontrolaStavuPojisteniB2B && s.jeKontrolaB2BPovolenaNaPC()) {
    // A failed online check alone does not stop the save. It is refused only when the call returns
    // false and also sets `odmitnuto`, so the flag has to start as false.
    bool odmitnuto = false;
    if (!s.kontrolaStavuPojisteniB2B(poj.cisPojist, poj.kodPoj, poj.druhPojisteni, true, k.dnes, k.form.pacient.prijmeni,
                                     odmitnuto) &&
        odmitnuto)
      return jenFokus(QStringLiteral("E_CisPojist"));
  }
  return {};
}

/// The registrator as the codebook of registrators names it ("001 - Praktický lékař"), the code alone when it has no row.
QString nazevRegistratora(const QSqlDatabase &db, const QString &kod) {
  QSqlRecord r;
  // The name only decorates a message. A server error is swallowed here so that the refusal itself
  // still reaches the user, with the bare code in place of the name.
  try {
    if (hx::data::prvniRadek(db, QStringLiteral("select hodnota from CisRegistratori where kod = ?"), {kod}, r) &&
        !r.value(0).toString().trimmed().isEmpty())
      return kod + QStringLiteral(" - ") + r.value(0).toString().trimmed();
  } catch (const EHX_Databaze &) {
  }
  return kod;
}

// The modal detail cannot open the doctors' codebook: the message says whose setting differs and where it is set.
QString jinyRegistrator(const QSqlDatabase &db, const TRec_CisLek &lek, const QString &zvoleny) {
  const QString lekar = (lek.naz.trimmed().isEmpty() ? QStringLiteral("Lékař")
                                                      : QStringLiteral("Lékař „%1“").arg(lek.naz.trimmed())) +
                        QStringLiteral(" (IČL ") + lek.kod_icl + QLatin1Char(')');
  const QString jeho = lek.registrator.trimmed().isEmpty()
                           ? QStringLiteral(" nemá v číselníku lékařů vyplněného registrátora")
                           : QStringLiteral(" má v číselníku lékařů registrátora „%1“").arg(nazevRegistratora(db, lek.registrator));
  // `arg` binds to the last literal only, not to the joined text, so a "%1" inside the doctor's or
  // registrator's name in the earlier parts is not replaced.
  return QStringLiteral("\n\n") + lekar + jeho +
         QStringLiteral(", v detailu pacienta je zvolen registrátor „%1“.\n\nRegistrátora lékaře nastavíte v "
                        "Číselníky → Lékaři (Oprava lékaře, pole „Registrátor:“), nebo zde zvolte jiného registrátora "
                        "či IČL jiného lékaře.")
             .arg(nazevRegistratora(db, zvoleny));
}

VysledekKontroly registrace(const KontrolaDetailu &k) {
  const FormularDetailu &f = k.form;
  const TRec_KartotekaRegistrace &reg = f.registrace;
  const bool uplnaRegistrace = f.NovyStavRegistrace && !reg.kodReg.isEmpty() && !reg.datz.isNull() &&
                               !reg.kodICL.isEmpty() && !reg.cisPojist.isEmpty() && !reg.kodPoj.isEmpty() &&
                               !reg.stavReg.isEmpty();
  // A registration that is switched on must be complete in either case. Switched off, it passes
  // freely if `StavRegistrace` was not set, but needs its `datz` if it was.
  const bool registraceOk = k.stav.StavRegistrace ? (uplnaRegistrace || (!f.NovyStavRegistrace && !reg.datz.isNull()))
                                                  : (uplnaRegistrace || !f.NovyStavRegistrace);
  if (!registraceOk)
    return chyba(QStringLiteral("Neúplně vyplněné údaje o registraci!"), k.pole.poleRegistrace);
  // The doctor is looked up with the registration's own start date, not today's, so a registration
  // dated back is matched against that day. His registrator must then equal the chosen one
  // exactly; the trimming in jinyRegistrator affects only the message.
  if (f.NovyStavRegistrace) {
    TRec_CisLek lek;
    lek.kod_icl = reg.kodICL;
    lek.datz = reg.datz;
    if (!NactiRec_CisLek(lek))
      return chyba(QStringLiteral("Chybně zadané IČL registrujícího lékaře!"), QStringLiteral("E_RegICL"));
    if (lek.registrator != reg.kodReg)
      return chyba(QStringLiteral("Zadaný lékař nemůže registrovat pacienty jako zvolený registrátor!") +
                       jinyRegistrator(k.db, lek, reg.kodReg),
                   QStringLiteral("E_RegICL"));
  }
  return {};
}

VysledekKontroly psc(const KontrolaDetailu &k) {
  // The order of the rows decides which postcode is reported when several are wrong. The messages
  // are narrow literals with Czech letters and therefore need fromUtf8, while the control names
  // are plain ASCII.
  const struct {
    QString text;
    const char *pole;
    const char *zprava;
  } kody[] = {{k.pole.tPSC, "E_TPSC", "Chybně zadané PSČ trvalého bydliště!"},
              {k.pole.pPSC, "E_PPSC", "Chybně zadané PSČ přechodného bydliště!"},
              {k.pole.zPSC, "E_ZPSC", "Chybně zadané PSČ zaměstnavatele!"}};
  for (const auto &kod : kody) {
    // The addresses not shown keep what is stored; the employer's postcode is always the form's.
    if (!k.stav.zmenaAdres && qstrcmp(kod.pole, "E_ZPSC") != 0)
      continue;
    if (!PlatnePSC(kod.text))
      return chyba(QString::fromUtf8(kod.zprava), QString::fromLatin1(kod.pole));
  }
  return {};
}

VysledekKontroly karta(const KontrolaDetailu &k) {
  const TRec_KartotekaEvidence &karta = k.form.karta;
  // Ticked with nothing the card keeps, the save would write no card and the patient would not be in the
  // workplace's care: the care is what it needs.
  if (k.pole.pacientVPeci && !k.stav.pracoviste.isEmpty() && !KartaSeZapise(karta, k.stav.TypOperace == OperaceNovy))
    return chyba(QStringLiteral("Pacient v péči musí mít zvolenou péči!"), QStringLiteral("RG_Pece"));
  // The group is searched by its code together with the workplace, so a code that exists only at
  // another workplace is refused.
  if (!karta.skupina.isEmpty()) {
    TRec_CisSkupPac sk;
    sk.kod = karta.skupina;
    sk.pracoviste = k.stav.pracoviste;
    if (!NactiRec_CisSkupPac(sk))
      return chyba(QStringLiteral("Zadaná skupina pacientů neexistuje!"), QStringLiteral("E_Skupina"));
  }
  return {};
}

// An unknown doctor does not block the save: No, or an empty number, lets it go on. Yes calls
// NovyZadatel and returns a refusal without text or control, whose `znovu` carries that call's
// result.
VysledekKontroly osetrujiciLekar(const KontrolaDetailu &k) {
  const QString icl = k.form.karta.osLekarICL.trimmed();
  if (icl.isEmpty())
    return {};
  TRec_CisZad zad;
  zad.kod_icl = icl;
  zad.datz = k.dnes;
  const bool nalezen = NactiRec_CisZad(zad);
  // The question is asked only when the lookup failed. The last value makes Yes the default
  // answer, unlike in the other questions here.
  if (!nalezen && k.zeptej({QStringLiteral("Kontrola ošetřujícího lékaře"),
                            QStringLiteral("IČL/IČP ošetřujícího lékaře nebylo nalezeno v číselníku žadatelů péče!\n\n"
                                           "Přejete si jej založit?"),
                            false}))
    return {false, QString(), QString(), NovyZadatel(icl, k.form.karta.osLekar)};
  return {};
}

// Skipped for an empty number, with the parameter off, or for a requester marked as exempt. A
// requester missing from the codebook has no such mark and is still checked.
VysledekKontroly smlouvaOsetrujicihoLekare(const KontrolaDetailu &k) {
  const QString icl = k.form.karta.osLekarICL.trimmed();
  if (icl.isEmpty() || !HX_F_DM->Rec_Param_Kontroly.VZPB2BKontrolaStavuSmlouvyZadatele)
    return {};
  TRec_CisZad zad;
  zad.kod_icl = icl;
  zad.datz = k.dnes;
  if (NactiRec_CisZad(zad) && zad.nekontrolovat_VZP_B2B)
    return {};
  // Only an explicit No refuses. Starting from NoButton means that a failed check which put no
  // question to the user lets the save continue.
  QMessageBox::StandardButton odpoved = QMessageBox::NoButton;
  if (!hx::ciselniky::KontrolaStavuSmlouvyB2B(icl, QString(), QMessageBox::Yes | QMessageBox::No, odpoved,
                                              k.dnes.toDate()) &&
      odpoved == QMessageBox::No)
    return jenFokus(QStringLiteral("E_OsLekarICL"));
  return {};
}

// Stands late in the table so that the user is asked to confirm the missing number only after the
// checks that refuse outright have passed.
VysledekKontroly bezRodnehoCisla(const KontrolaDetailu &k) {
  if (k.form.pacient.rodCis.isEmpty() &&
      !k.zeptej({QStringLiteral("Pacient bez rodného čísla"),
                 QStringLiteral("Pozor, pokoušíte se zapsat pacienta bez rodného čísla!\nTento krok je možný v případě že "
                                "pacient skutečně nemá přidělené rodné číslo!\n\nOpravdu si přejete zapsat pacienta bez "
                                "rodného čísla?")}))
    return jenFokus(QStringLiteral("E_RodCis"));
  return {};
}

// Either parameter switches on the whole check, and a missing service skips it. The faults are
// only a warning: Yes saves the patient with them.
VysledekKontroly udajeProERecept(const KontrolaDetailu &k) {
  const TRec_Param_Kontroly &param = HX_F_DM->Rec_Param_Kontroly;
  if (!(param.eReceptKontrolaUdajuPacienta || param.eReceptKontrolaTelefonuPacienta) ||
      !sluzbyRegistru().zkontrolujUdajePacienta_eRp)
    return {};
  QStringList zpravy;
  if (!sluzbyRegistru().zkontrolujUdajePacienta_eRp(k.form.pacient, zpravy) &&
      !k.zeptej({QStringLiteral("eRecept - kontrola identifikačních údajů pacienta"),
                 QStringLiteral("Pozor, při kontrole identifikačních údajů pacienta byly nalezeny následující chyby...\n\n") +
                     zpravy.join(QLatin1Char('\n')) +
                     QStringLiteral("\n\nUvedené chyby se mohou negativně projevit při pokusu o zápis eReceptu do centrálního "
                                    "úložiště elektronických receptů.\n\nZapsat pacienta s uvedenými chybami?")}))
    return jenFokus(k.pole.prvniJmeno);
  return {};
}

/// A check whose refusal lets the checks after it still ask their questions before the save is refused.
struct KrokKontroly {
  Kontrola kontrola;
  bool dalsiSePtaji = false;
};

// The order is part of the behaviour: it decides which fault is shown first and which questions
// come up at all. uplnostPojisteni has to precede pojisteni, which accepts an empty insured number
// without looking at the other fields.
const KrokKontroly kKontroly[] = {{jmenaADatumNarozeni},
                                  {rodneCislo},
                                  {uplnostPojisteni},
                                  {pojisteni},
                                  {registrace},
                                  {psc},
                                  {karta},
                                  {osetrujiciLekar},
                                  {smlouvaOsetrujicihoLekare, true},
                                  {bezRodnehoCisla},
                                  {udajeProERecept}};

} // namespace

// The mask's characters are removed first: "110 00" becomes "11000" and passes, an untouched "___
// __" becomes empty and passes, and "110 0_" leaves four digits and is refused.
bool PlatnePSC(const QString &psc) {
  const QString t = QString(psc).remove(QLatin1Char(' ')).remove(QLatin1Char('_')).trimmed();
  return t.isEmpty() || (t.size() == 5 && JeCiselnyText(t));
}

// `zeptej` must be set beforehand, as calling an empty std::function throws. `stav` and `form` are
// held by reference and must outlive the call.
VysledekKontroly KontrolaUdaju(const KontrolaDetailu &k) {
  // The first refusal decides the save and its field; one that lets the rest ask is kept while they do.
  std::optional<VysledekKontroly> odmitnuti;
  for (const KrokKontroly &krok : kKontroly) {
    VysledekKontroly v = krok.kontrola(k);
    if (v.ok)
      continue;
    // A second refusal ends the run but does not replace the first. If the contract check is
    // refused and the user then also answers No about the missing birth number, the e-prescription
    // check is not run and the focus goes to E_OsLekarICL.
    if (odmitnuti)
      break;
    if (!krok.dalsiSePtaji)
      return v;
    odmitnuti = v;
  }
  // A kept refusal is returned even when all later checks passed; with none, the default result
  // has `ok` set.
  return odmitnuti.value_or(VysledekKontroly{});
}

} // namespace hx::registr
