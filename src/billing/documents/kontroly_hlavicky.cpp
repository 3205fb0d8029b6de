// The header checks of the insurer documents, the shared check helpers and the two diagnosis procedures of a
// header.
#include "billing/documents/kontroly_dokladu.h"
#include "billing/documents/kontroly_spolecne.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "core/common/HX_U_FCE_RC.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/Obj_Anamneza.h"
#include "core/data/Parametry.h"
#include "core/data/records_contract.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"
#include "ui/infra/zprava.h"

#include <QtWidgets/QLineEdit>

namespace hx::doklady {

namespace kontroly {

// The date by which header checks search the codebooks. A year of 0 or less, or a month outside 1
// to 12, gives a null date, which the callers treat as not found. For 2024/2 the path is 1
// February, 1 March, 29 February.
TDateTime konecMesice(int rok, int mesic) {
  if (rok <= 0 || mesic < 1 || mesic > 12)
    return {};
  const QDate d(rok, mesic, 1);
  return TDateTime::fromDate(d.addMonths(1).addDays(-1));
}

// The latest date a record may carry: today plus the configured tolerance in days, or today itself
// without the data module. With a tolerance of 3 on 10 May the limit is 13 May.
TDateTime nejvyssiDatum() {
  const int tol = HX_F_DM ? HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVpred : 0;
  return TDateTime(TDateTime::today().days() + tol);
}

// The result is compared with `<` and `>` by the checks below, so the order of the enum values
// matters. Without the data module or its parameters a fixed interface is assumed and the
// dependent rules still get a definite answer.
TDatoveRozhrani rozhrani() {
  return HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry.datoveRozhrani
                                            : DatoveRozhrani_DR62_012025;
}

// Always returns false, so a check can report and fail in one expression, as `return chyba(...)`
// or after `||`.
bool chyba(const QString &text) {
  ZobrazChybuUdaju(text);
  return false;
}

// Tests in order that the code exists on `den`, that it may be used, and, with `dvojiSchema`, that
// it does not carry the asterisk mark. The first failure shows its message and ends the check, so
// the user sees one box. A null `den` counts as not existing.
bool kontrolaDiagnozy(const QString &dia, TDateTime den, bool dvojiSchema) {
  TRec_CisMKN mkn{};
  mkn.kod = dia;
  mkn.datz = den;
  if (den.isNull() || !NactiRec_CisMKN(mkn))
    return chyba(QStringLiteral("Zadaná diagnóza neexistuje!"));
  // The second test gets a fresh record holding just the key; `mkn` keeps what was loaded, because
  // its mark is read afterwards.
  TRec_CisMKN dotaz{};
  dotaz.kod = dia;
  dotaz.datz = den;
  if (!KontrolaDiagnozy(dotaz, HX_F_DM ? HX_F_DM->Rec_Param_DokPoj.KontrolaDia5 : true))
    return chyba(QStringLiteral("Zadaná diagnóza nemůže být použita!"));
  if (dvojiSchema && mkn.zna.trimmed() == QLatin1String("*"))
    return chyba(QStringLiteral("Nepřípustné použití zadané diagnózy (dvojí klasifikační schéma)!"));
  return true;
}

// Fewer than 9 characters is a hard error. From 9 on, the findings of the number check lead to a
// question and the user may keep the number.
bool kontrolaCislaPojistence(const QString &cislo) {
  const QString c = cislo.trimmed();
  if (c.size() < 9)
    return chyba(QStringLiteral("Chybně vyplněné číslo pojištěnce!"));
  QStringList zpravy;
  // A failed check without any finding passes as well, since there would be nothing to show in the
  // question.
  if (ZkontrolujRodneCislo(c, zpravy) || zpravy.isEmpty())
    return true;
  hx::ui::Zprava z;
  z.ikona = QMessageBox::Warning;
  z.titulek = QStringLiteral("Chyba v čísle pojištěnce");
  z.text = QStringLiteral("Při kontrole čísla pojištěnce byly zjištěny chyby,\n\n") + zpravy.join(QLatin1Char('\n')) +
           QStringLiteral("\n\nPřejete si jej přesto ponechat?");
  z.tlacitka = QMessageBox::Yes | QMessageBox::No;
  z.vychozi = QMessageBox::No;
  // Every answer other than No keeps the number; No is also the preselected button.
  return hx::ui::zobrazZpravu(nullptr, z) != QMessageBox::No;
}

// Shows no message itself, so the caller chooses the wording. Insurer, workplace, specialty,
// department, code type, code and date are all handed over as the search key.
bool smluvniKod(const QString &kodpoj, const QString &icp, const QString &odb, const QString &stred, const QString &typKod,
                const QString &kod, TDateTime den) {
  TRec_CisSmluvniKody r{};
  r.kodPoj = kodpoj;
  r.icp = icp;
  r.odb = odb;
  r.stred = stred;
  r.typKod = typKod;
  r.kod = kod;
  r.datz = den;
  return NactiRec_CisSmluvniKody(r);
}

} // namespace kontroly

using namespace kontroly;

// The box is opened without a parent window, because the checks do not know the editor that calls
// them.
void ZobrazChybuUdaju(const QString &text) {
  hx::ui::Zprava z;
  z.ikona = QMessageBox::Critical;
  z.titulek = QStringLiteral("Chyba zadaných údajů");
  z.text = text;
  hx::ui::zobrazZpravu(nullptr, z);
}

namespace {

// The fallback is static because a reference is returned and callers keep it. Without the data
// module they read a value-initialised record instead of dereferencing null.
const TRec_Param_DokPoj &param() {
  static const TRec_Param_DokPoj prazdne{};
  return HX_F_DM ? HX_F_DM->Rec_Param_DokPoj : prazdne;
}

TDateTime konec(const TRec_PojDoklady &h) { return konecMesice(h.rok, h.mesic); }

// `nalezeny` is optional and is written on success alone, so after false it still holds the
// caller's value.
bool lekarExistuje(const QString &icl, TDateTime den, TRec_CisLek *nalezeny = nullptr) {
  TRec_CisLek lek{};
  lek.kod_icl = icl;
  lek.datz = den;
  if (den.isNull() || !NactiRec_CisLek(lek))
    return false;
  if (nalezeny)
    *nalezeny = lek;
  return true;
}

bool odbornostExistuje(const QString &kod, TDateTime den) {
  TRec_CisODB r{};
  r.kod = kod;
  r.datz = den;
  return !den.isNull() && NactiRec_CisODB(r);
}

/// The requester steps after the emptiness and length rules: the codebooks, then the question.
bool zadatelVCiselniku(const QString &icpZad, TDateTime denZad, TDateTime konecObdobi, QStringList &varovani,
                       bool &pokracovat, bool &zalozit) {
  TRec_CisZad zad{};
  zad.kod_icl = icpZad;
  zad.datz = denZad;
  // The two codebooks use different dates: requesters are searched on the request date, doctors at
  // the end of the document's period. A null request date skips the first search only, and a hit
  // in either one avoids the question.
  if ((!denZad.isNull() && NactiRec_CisZad(zad)) || lekarExistuje(icpZad, konecObdobi))
    return true;
  hx::ui::Zprava z;
  z.ikona = QMessageBox::Warning;
  z.titulek = QStringLiteral("Kontrola žadatele");
  z.text = QStringLiteral("IČL/IČP žadatele nebylo nalezeno v číselníku!\n\nPřejete si jej založit?");
  z.tlacitka = QMessageBox::Yes | QMessageBox::No;
  z.vychozi = QMessageBox::Yes;
  // Both answers end in true, so the result alone does not tell whether to go on. Yes clears
  // `pokracovat` and sets `zalozit`, No adds a warning. `pokracovat` is not set to true anywhere
  // here, so the caller must do that beforehand.
  if (hx::ui::zobrazZpravu(nullptr, z) == QMessageBox::Yes) {
    pokracovat = false;
    zalozit = true;
  } else {
    varovani << QStringLiteral("IČL/IČP žadatele nebylo nalezeno v číselníku žadatelů péče!");
  }
  return true;
}

// An empty value and a value missing from the `CisUhrada` list are both refused, with different
// messages.
bool hradi(const QString &uhrada) {
  if (uhrada.trimmed().isEmpty())
    return chyba(QStringLiteral("Údaj \"Hradí\" musí být vyplněný!"));
  if (!hx::ciselniky::ciselnikShellu(QStringLiteral("CisUhrada")).Kody.contains(uhrada.trimmed()))
    return chyba(QStringLiteral("Chybně vyplněný údaj \"Hradí\"!"));
  return true;
}

// The comparison is case-sensitive after trimming: " X " passes, "x" is refused.
bool prazdneNeboX(const QString &hodnota, const QString &nazev) {
  const QString h = hodnota.trimmed();
  if (h.isEmpty() || h == QLatin1String("X"))
    return true;
  return chyba(QStringLiteral("Chybně vyplněný údaj \"%1\"!").arg(nazev));
}

// Compares whole days, so the time of day does not matter: issued on 3 May at 8:00 against a
// request from 3 May at 14:00 passes, issued on 2 May fails.
bool datumVydani(TDateTime datVyd, TDateTime datZad) {
  if (datVyd.isNull())
    return chyba(QStringLiteral("Datum vydání pomůcky musí být vyplněn!"));
  if (int(datVyd.days()) < int(datZad.days()))
    return chyba(QStringLiteral("Datum vydání pomůcky nemůže být menší než datum vystavení žádanky!"));
  return true;
}

// `nazev` is a plain char literal with Czech letters, hence the conversion from UTF-8 before it
// enters the message.
bool vyplneno(const QString &hodnota, const char *nazev) {
  if (!hodnota.trimmed().isEmpty())
    return true;
  return chyba(QStringLiteral("Údaj \"%1\" musí být vyplněný!").arg(QString::fromUtf8(nazev)));
}

bool casVyplnen(TDateTime cas) {
  // Midnight is how an empty time edit stores itself.
  const double zlomek = cas.days() - std::floor(cas.days());
  // Subtracting the whole days leaves the time of day alone, so the date part has no influence.
  // The one-second threshold absorbs rounding of the floating-point value: 0:00 gives 0 ms and
  // counts as empty, 0:01 gives about 60 000 ms and counts as filled.
  return std::abs(zlomek) * TDateTime::MsecsPerDay >= 1000.0;
}

} // namespace

// An empty number that is required is not handled separately: its length 0 fails the 9-character
// rule of the helper, which shows the message.
bool KontrolaCislaPojistence(const TRec_PojDoklady &hlavicka, bool povinne) {
  if (hlavicka.cispojist.trimmed().isEmpty() && !povinne)
    return true;
  return kontrolaCislaPojistence(hlavicka.cispojist);
}

bool KontrolaKoduPojistovny(const TRec_PojDoklady &hlavicka) {
  if (hlavicka.kodpoj.trimmed().isEmpty())
    return chyba(QStringLiteral("Kód pojišťovny musí být vyplněný!"));
  // The insurer is searched by code alone, so the document's month plays no part.
  TRec_CisPoj poj{};
  poj.kodpoj = hlavicka.kodpoj;
  if (!NactiRec_CisPoj(poj))
    return chyba(QStringLiteral("Zadaný kód pojišťovny neexistuje!"));
  return true;
}

// The requester is required for types 06, 12 and 14 and may be empty elsewhere. True does not yet
// mean that the editor may continue; `pokracovat` has to be tested too, and it must be true on
// entry.
bool KontrolaZadatele(const TRec_PojDoklady &hlavicka, QStringList &varovani, bool &pokracovat, bool &zalozit) {
  zalozit = false;
  const QString &t = hlavicka.typdok;
  const QString icp = hlavicka.icpZad.trimmed();
  const bool povinny = t == QLatin1String("06") || t == QLatin1String("12") || t == QLatin1String("14");
  if (icp.isEmpty()) {
    if (povinny)
      return chyba(QStringLiteral("IČL/IČP žadatele musí být vyplněné!"));
    return true;
  }
  // The exact length applies to types 06 and 36. A type 36 document may thus leave the requester
  // empty, but 7 characters are refused, while a type 12 document with 7 characters goes on to the
  // codebooks.
  if ((t == QLatin1String("06") || t == QLatin1String("36")) && icp.size() != 8)
    return chyba(QStringLiteral("Chybně vyplněné IČL/IČP žadatele!"));
  return zadatelVCiselniku(icp, hlavicka.datZad, konec(hlavicka), varovani, pokracovat, zalozit);
}

// Here the requester is required without exception and has exactly 8 characters. The transport
// date takes the place of the request date in the search; when it is null, the doctors' codebook
// alone decides.
bool KontrolaZadatele34(const TRec_PojDoklady34 &hlavicka, QStringList &varovani, bool &pokracovat, bool &zalozit) {
  zalozit = false;
  const QString icp = hlavicka.icpZad.trimmed();
  if (icp.isEmpty())
    return chyba(QStringLiteral("IČL/IČP žadatele musí být vyplněné!"));
  if (icp.size() != 8)
    return chyba(QStringLiteral("Chybně vyplněné IČL/IČP žadatele!"));
  return zadatelVCiselniku(icp, hlavicka.datTrans, konecMesice(hlavicka.rok, hlavicka.mesic), varovani, pokracovat,
                           zalozit);
}

bool KontrolaOdbornostiZadatele(const TRec_PojDoklady &hlavicka) {
  if (hlavicka.odbZad.trimmed().isEmpty())
    return chyba(QStringLiteral("Odbornost žadatele musí být vyplněná!"));
  if (!odbornostExistuje(hlavicka.odbZad.trimmed(), konec(hlavicka)))
    return chyba(QStringLiteral("Zadaná odbornost žadatele neexistuje!"));
  return true;
}

bool KontrolaDatumuVyzadani(const TRec_PojDoklady &hlavicka) {
  if (hlavicka.datZad.isNull())
    return chyba(QStringLiteral("Datum vyžádání péče/předepsání pomůcky musí být vyplněné!"));
  // Whole days are compared, so a request dated on the last permitted day passes whatever its
  // time.
  if (int(hlavicka.datZad.days()) > int(nejvyssiDatum().days()))
    return chyba(QStringLiteral("Příliš vysoké datum vyžádání péče/předepsání pomůcky!"));
  return true;
}

// A requester whose entry valid today carries the exemption flag skips the contract query
// altogether.
bool KontrolaSmlouvyZadateleB2B(const TRec_PojDoklady &hlavicka) {
  TRec_CisZad zad{};
  zad.kod_icl = hlavicka.icpZad.trimmed();
  zad.datz = TDateTime::today();
  if (NactiRec_CisZad(zad) && zad.nekontrolovat_VZP_B2B)
    return true;
  // Starting from NoButton means the check passes when the query leaves the answer unset; No is
  // the single answer that stops it.
  QMessageBox::StandardButton odpoved = QMessageBox::NoButton;
  hx::ciselniky::KontrolaStavuSmlouvyB2B(hlavicka.icpZad.trimmed(), hlavicka.odbZad.trimmed(),
                                         QMessageBox::Yes | QMessageBox::No, odpoved, hlavicka.datZad.toDate());
  return odpoved != QMessageBox::No;
}

// The entry is searched at the end of the document's month, and being found is not enough: it must
// also have a specialty or a department.
bool KontrolaICP(const TRec_PojDoklady &hlavicka) {
  const QString icp = hlavicka.icp.trimmed();
  if (icp.isEmpty())
    return chyba(QStringLiteral("IČL/IČP musí být vyplněné!"));
  // On type 06 a doctor may not request from himself; specialty 925 is the exception. Equal
  // numbers with 001 fail, with 925 they go on to the codebook.
  if (hlavicka.typdok == QLatin1String("06") && icp == hlavicka.icpZad.trimmed() &&
      hlavicka.odb.trimmed() != QLatin1String("925"))
    return chyba(QStringLiteral("IČL/IČP musí být odlišné od IČL/IČP žadatele, lékař nemůže žádat sám sebe!"));
  TRec_CisLek lek{};
  if (!lekarExistuje(icp, konec(hlavicka), &lek))
    return chyba(QStringLiteral("Zadané IČL/IČP neexistuje!"));
  if (lek.kod_odb.trimmed().isEmpty() && lek.kod_var.trimmed().isEmpty())
    return chyba(QStringLiteral("Chybně zadané IČL/IČP!"));
  return true;
}

bool KontrolaOdbornosti(const TRec_PojDoklady &hlavicka) {
  if (hlavicka.odb.trimmed().isEmpty())
    return chyba(QStringLiteral("Odbornost musí být vyplněná!"));
  if (!odbornostExistuje(hlavicka.odb.trimmed(), konec(hlavicka)))
    return chyba(QStringLiteral("Zadaná odbornost neexistuje!"));
  return true;
}

// A header with an invalid year or month has a null search date and fails as a department that
// does not exist.
bool KontrolaStrediska(const TRec_PojDoklady &hlavicka) {
  if (hlavicka.stred.trimmed().isEmpty())
    return chyba(QStringLiteral("Středisko musí být vyplněné!"));
  TRec_CisVar r{};
  r.kod = hlavicka.stred.trimmed();
  r.datz = konec(hlavicka);
  if (r.datz.isNull() || !NactiRec_CisVar(r))
    return chyba(QStringLiteral("Zadané středisko neexistuje!"));
  return true;
}

// The setting decides only about an empty symbol; a filled one must exist in the codebook even
// when it is optional.
bool KontrolaPomocnehoSymbolu(const TRec_PojDoklady &hlavicka) {
  if (hlavicka.psymbol.trimmed().isEmpty()) {
    if (param().PovinneVyplneniPSymbolu)
      return chyba(QStringLiteral("Pomocný symbol musí být vyplněný"));
    return true;
  }
  TRec_CisPSym r{};
  r.kod = hlavicka.psymbol.trimmed();
  r.datz = konec(hlavicka);
  if (r.datz.isNull() || !NactiRec_CisPSym(r))
    return chyba(QStringLiteral("Zadaný pomocný symbol neexistuje!"));
  return true;
}

bool KontrolaHlavniDiagnozy(const TRec_PojDoklady &hlavicka) {
  if (hlavicka.dia.trimmed().isEmpty())
    return chyba(QStringLiteral("Hlavní diagnóza musí být vyplněná!"));
  // The third argument is left to its default here, whereas the other diagnoses pass false and so
  // skip the test of the double classification.
  return kontrolaDiagnozy(hlavicka.dia.trimmed(), konec(hlavicka));
}

// Empty entries are skipped but still counted, so `index` matches the position in the form: with
// "", a valid code and an invalid one it becomes 3. The check stops at the first failure, and
// `index` stays unwritten on success.
bool KontrolaOstatnichDiagnoz(const TRec_PojDoklady &hlavicka, const QStringList &diagnozy, int &index) {
  for (int i = 0; i < diagnozy.size(); ++i) {
    const QString d = diagnozy.at(i).trimmed();
    if (d.isEmpty())
      continue;
    if (!kontrolaDiagnozy(d, konec(hlavicka), false)) {
      index = i + 1;
      return false;
    }
  }
  return true;
}

// Applies from one data interface on and to main diagnoses beginning with S, in either letter
// case. S52 with W01 among the others passes; S52 with I10 alone is refused.
bool KontrolaPricinyDiagnozy(const TRec_PojDoklady &hlavicka, const QStringList &diagnozy) {
  if (rozhrani() < DatoveRozhrani_DR62_012016)
    return true;
  if (!hlavicka.dia.trimmed().toUpper().startsWith(QLatin1Char('S')))
    return true;
  for (const QString &d : diagnozy) {
    const QString u = d.trimmed().toUpper();
    if (!u.isEmpty() && QStringLiteral("VWXY").contains(u.at(0)))
      return true;
  }
  return chyba(QStringLiteral("Zadaná hlavní diagnóza ") + hlavicka.dia +
               QStringLiteral(" vyžaduje zadání příčiny - diagnózy s 1. znakem V-Y v ostatních diagnózách!"));
}

bool KontrolaHradi12(const TRec_PojDoklady12 &hlavicka) { return hradi(hlavicka.uhrada); }

// The payer is checked within a closed range of data interfaces; outside it the field is not
// looked at and any content passes.
bool KontrolaHradi14(const TRec_PojDoklady14 &hlavicka) {
  const TDatoveRozhrani r = rozhrani();
  if (r < DatoveRozhrani_DR62_012010 || r > DatoveRozhrani_DR62_072016)
    return true;
  return hradi(hlavicka.uhrada);
}

bool KontrolaZvlastniPolozky12(const TRec_PojDoklady12 &hlavicka) {
  return prazdneNeboX(hlavicka.zvlPol, QStringLiteral("Zvláštní položka"));
}
bool KontrolaZvlastniPolozky14(const TRec_PojDoklady14 &hlavicka) {
  return prazdneNeboX(hlavicka.zvlPol, QStringLiteral("Zvláštní položka"));
}
bool KontrolaRodinnehoPrislusnika12(const TRec_PojDoklady12 &hlavicka) {
  return prazdneNeboX(hlavicka.rodPris, QStringLiteral("Rodinný příslušník"));
}
bool KontrolaRodinnehoPrislusnika14(const TRec_PojDoklady14 &hlavicka) {
  return prazdneNeboX(hlavicka.rodPris, QStringLiteral("Rodinný příslušník"));
}
bool KontrolaDatumuVydani12(const TRec_PojDoklady12 &hlavicka) { return datumVydani(hlavicka.datVyd, hlavicka.datZad); }
bool KontrolaDatumuVydani14(const TRec_PojDoklady14 &hlavicka) { return datumVydani(hlavicka.datVyd, hlavicka.datZad); }

// Searches on the issue date, not at the end of the month as most header checks do, so a null
// issue date fails as an unknown code.
bool KontrolaIndikacniSkupiny(const TRec_PojDoklady14 &hlavicka) {
  const QString kod = hlavicka.indSkupina.trimmed();
  if (kod.isEmpty())
    return chyba(QStringLiteral("Indikační skupina musí být vyplněna!"));
  TRec_CisPZT pzt{};
  pzt.kod = kod;
  pzt.datz = hlavicka.datVyd;
  if (hlavicka.datVyd.isNull() || !NactiRec_CisPZT(pzt))
    return chyba(QStringLiteral("Zadaný kód indikační skupiny neexistuje!"));
  // The list of contracted codes is consulted only when the setting asks for it, and after the
  // code was found in the general codebook.
  if (param().IOVK_Lec &&
      !smluvniKod(hlavicka.kodpoj, hlavicka.icp, hlavicka.odb, hlavicka.stred, QStringLiteral("PZT"), kod, hlavicka.datVyd))
    return chyba(QStringLiteral("Zadaný kód léčiva není uveden na seznamu smluvních kódů léčiv!"));
  return true;
}

bool KontrolaOdkudUlice(const TRec_PojDoklady34 &hlavicka) { return vyplneno(hlavicka.odkudUlice, "Odkud - ulice"); }
bool KontrolaOdkudObce(const TRec_PojDoklady34 &hlavicka) { return vyplneno(hlavicka.odkudObec, "Odkud - obec"); }
bool KontrolaOdkudPSC(const TRec_PojDoklady34 &hlavicka) { return vyplneno(hlavicka.odkudPsc, "Odkud - PSČ"); }
bool KontrolaKamUlice(const TRec_PojDoklady34 &hlavicka) { return vyplneno(hlavicka.kamUlice, "Kam - ulice"); }
bool KontrolaKamObce(const TRec_PojDoklady34 &hlavicka) { return vyplneno(hlavicka.kamObec, "Kam - obec"); }
bool KontrolaKamPSC(const TRec_PojDoklady34 &hlavicka) { return vyplneno(hlavicka.kamPsc, "Kam - PSČ"); }

bool KontrolaSPZ(const TRec_PojDoklady34 &hlavicka) {
  if (hlavicka.spz.trimmed().isEmpty())
    return chyba(QStringLiteral("Státní poznávací značka musí být vyplněná!"));
  return true;
}

// An empty transport date passes this check; just a date beyond the tolerance is refused.
bool KontrolaDatumuTransportu(const TRec_PojDoklady34 &hlavicka) {
  if (!hlavicka.datTrans.isNull() && int(hlavicka.datTrans.days()) > int(nejvyssiDatum().days()))
    return chyba(QStringLiteral("Příliš vysoké datum uskutečnění transportu!"));
  return true;
}

bool KontrolaCasuOdjezdu(const TRec_PojDoklady34 &hlavicka) {
  // `chyba` is evaluated only when the time is missing, so a filled time shows no box.
  return casVyplnen(hlavicka.odjezd) || chyba(QStringLiteral("Čas odjezdu musí být vyplněný!"));
}
bool KontrolaCasuPrijezdu(const TRec_PojDoklady34 &hlavicka) {
  return casVyplnen(hlavicka.prijezd) || chyba(QStringLiteral("Čas příjezdu musí být vyplněný!"));
}

// The date comes from the header's year and month; out of range values make it null and the code
// counts as not existing.
bool KontrolaKoduDopravy36(const TRec_PojDoklady36 &hlavicka) {
  if (hlavicka.kodDop.trimmed().isEmpty())
    return chyba(QStringLiteral("Kód dopravy musí být vyplněný!"));
  TRec_CisDOP dop{};
  dop.kod = hlavicka.kodDop.trimmed();
  dop.datz = konecMesice(hlavicka.rok, hlavicka.mesic);
  if (dop.datz.isNull() || !NactiRec_CisDOP(dop))
    return chyba(QStringLiteral("Zadaný kód dopravy neexistuje!"));
  return true;
}

// With the rule on, cause W19 and main diagnosis S52, the others {I10, "", "", ""} give 1, and
// {W01, "", "", ""} give -1 because a W is already there. Four filled fields also give -1, so
// nothing entered by the user is overwritten.
int poziceDiagnozyPriciny(const QString &hlavni, const QStringList &ostatni) {
  const TRec_Param_DokPoj &p = param();
  const QString pricina = p.VazbaDiaSDia.trimmed().toUpper();
  if (!p.VazbaDiaS || pricina.isEmpty() || !hlavni.toUpper().startsWith(QLatin1Char('S')))
    return -1;
  for (const QString &o : ostatni) {
    const QString u = o.trimmed().toUpper();
    if (!u.isEmpty() && u.at(0) == pricina.at(0))
      return -1;
  }
  // The search for a free place ends at the fourth entry, because the caller uses the index in an
  // array of four fields.
  for (int i = 0; i < ostatni.size() && i < 4; ++i)
    if (ostatni.at(i).trimmed().isEmpty())
      return i;
  return -1;
}

void DoplnDiagnozuPriciny(QLineEdit *hlavni, QLineEdit *ostatni1, QLineEdit *ostatni2, QLineEdit *ostatni3,
                          QLineEdit *ostatni4) {
  if (!hlavni)
    return;
  QLineEdit *pole[4] = {ostatni1, ostatni2, ostatni3, ostatni4};
  QStringList texty;
  // A missing field is represented by a non-empty text, so it is not chosen as free and the
  // positions in `texty` stay aligned with `pole`.
  for (QLineEdit *e : pole)
    texty << (e ? e->text() : QStringLiteral("?"));
  const int i = poziceDiagnozyPriciny(hlavni->text(), texty);
  if (i >= 0 && pole[i])
    pole[i]->setText(param().VazbaDiaSDia.trimmed());
}

// Both outputs are written after all the tests, which is why false leaves them alone. `dia` is
// replaced, while `diagnozy` is extended without being cleared, so a caller wanting just the
// anamnesis must pass an empty list.
bool DoplnDiagnozyZAnamnezy(const std::function<bool(TObj_Anamneza *)> &nactiPosledni, QString &dia,
                            QStringList &diagnozy) {
  if (!nactiPosledni)
    return false;
  TObj_Anamneza anamneza;
  // The reader runs first and fills the local anamnesis; the emptiness test behind it protects the
  // access to the first diagnosis.
  if (!nactiPosledni(&anamneza) || anamneza.Rec_AnamnezyDiagnozy.isEmpty())
    return false;
  dia = anamneza.Rec_AnamnezyDiagnozy.first().dia;
  for (int i = 1; i < anamneza.Rec_AnamnezyDiagnozy.size(); ++i)
    diagnozy << anamneza.Rec_AnamnezyDiagnozy.at(i).dia;
  return true;
}

} // namespace hx::doklady
