// The line checks of the insurer documents and the valuation of their lines from the codebooks.
#include "billing/documents/kontroly_dokladu.h"
#include "billing/documents/kontroly_spolecne.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "core/common/HX_U_FCE_RC.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/records_contract.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"

#include <QtCore/QDate>

#include <cmath>

namespace hx::doklady {

using namespace kontroly;

namespace {

// Until HX_F_DM exists, a shared default record is returned, so callers can read switches without
// a null check. Otherwise the reference leads to the live record, and a changed setting takes
// effect at the next call.
const TRec_Param_DokPoj &param() {
  static const TRec_Param_DokPoj prazdne{};
  return HX_F_DM ? HX_F_DM->Rec_Param_DokPoj : prazdne;
}

// Integer division does the grouping: April gives (4 + 2) / 3 = 2 and December (12 + 2) / 3 = 4.
int ctvrtleti(const QDate &d) { return (d.month() + 2) / 3; }
// Drops the time of day, so two moments of one day compare as equal. The floor matters below zero,
// where a plain cast would round up towards zero.
int den(TDateTime d) { return int(std::floor(d.days())); }

/// The date rules shared by procedure and drug lines; `texty`: too late, year, quarter, month.
bool kontrolaDatumu(const TRec_PojDoklady &h, TDateTime datum, TDateTime nejpozdejsi, TDateTime nejdrivejsi,
                    const QStringList &texty) {
  // Whole days are compared, so a line dated late on the last permitted day still passes.
  if (den(datum) > den(nejvyssiDatum()))
    return chyba(texty.at(0));
  // The period rules need both bounds; if either is null, only the highest date and the request
  // date are checked. The comparison itself is made against `nejpozdejsi`.
  if (!nejpozdejsi.isNull() && !nejdrivejsi.isNull()) {
    const QDate d = datum.toDate();
    const QDate p = nejpozdejsi.toDate();
    if (d.year() != p.year())
      return chyba(texty.at(1));
    // Relies on the year having matched already: February 2023 and February 2024 are both in
    // quarter 1 and would pass here.
    if (ctvrtleti(d) != ctvrtleti(p))
      return chyba(texty.at(2));
    // Stricter than the quarter rule and applied only when the setting asks for it: January
    // against March passes the quarter and fails here.
    if (param().PouzeJedenMesicNaDokladu && d.month() != p.month())
      return chyba(texty.at(3));
  }
  // Care on the very day of the request is accepted, whatever the times, because both sides are
  // cut to days.
  if (h.typdok == QLatin1String("06") && den(h.datZad) > den(datum))
    return chyba(QStringLiteral("Datum provedení výkonu nemůže být menší než datum vyžádání péče!"));
  return true;
}

/// The localisation kind of a code: 'A' must be given, 'N' may be, 'Z' must not be, ' ' none.
QChar druhLokalizace(const QString &a, const QString &b) {
  // Both flags merge into one kind that then governs quadrant and tooth alike. The order of the
  // tests sets the precedence A, N, Z: the pair 'N' and 'A' gives 'A', the pair 'Z' and 'N' gives
  // 'N'.
  const QString f = a.trimmed() + b.trimmed();
  if (f.contains(QLatin1Char('A')))
    return QLatin1Char('A');
  if (f.contains(QLatin1Char('N')))
    return QLatin1Char('N');
  if (f.contains(QLatin1Char('Z')))
    return QLatin1Char('Z');
  return QLatin1Char(' ');
}

// Only the first character decides, and only the ASCII digits count. The empty test must come
// first, since at(0) needs a character to read.
bool zacinaCislici(const QString &s) { return !s.isEmpty() && s.at(0) >= QLatin1Char('0') && s.at(0) <= QLatin1Char('9'); }

// Kind 'A' accepts a value that starts with a digit, 'Z' accepts only an empty one, and 'N'
// accepts either. Values must arrive trimmed, or a blank would count as neither.
bool lokalizaceHodnoty(QChar druh, const QString &hodnota) {
  const bool a = druh == QLatin1Char('A'), n = druh == QLatin1Char('N'), z = druh == QLatin1Char('Z');
  return ((a || n) && zacinaCislici(hodnota)) || ((n || z) && hodnota.isEmpty());
}

bool kontrolaLokalizace(QChar druh, const QString &kvaIn, const QString &zubIn) {
  const QString kva = kvaIn.trimmed(), zub = zubIn.trimmed();
  const QString spatne = QStringLiteral("Chybně zadaná lokalizace!");
  // An empty mandatory value is caught before the general test, which would also refuse it but
  // with the less precise message.
  if (druh == QLatin1Char('A') && kva.isEmpty())
    return chyba(QStringLiteral("Kvadrant musí být vyplněný!"));
  if (!lokalizaceHodnoty(druh, kva))
    return chyba(spatne);
  if (druh == QLatin1Char('A') && zub.isEmpty())
    return chyba(QStringLiteral("Zub musí být vyplněný!"));
  if (!lokalizaceHodnoty(druh, zub))
    return chyba(spatne);
  // By now each value is valid on its own, so this can only fail for kind 'N', where one may be
  // filled and the other not: quadrant "1" without a tooth is refused.
  if (kva.isEmpty() != zub.isEmpty())
    return chyba(spatne);
  return true;
}

// `prazdne` is the message for a blank value and `spatne` the one for a malformed value.
bool psc(const QString &hodnota, const QString &prazdne, const QString &spatne) {
  const QString t = hodnota.trimmed();
  if (t.isEmpty())
    return chyba(prazdne);
  bool cislo = false;
  hodnota.toLongLong(&cislo);
  // At least five characters that form one whole number: "1100" is too short, "11000" passes, and
  // "110 00" fails because the inner space stops the conversion. Spaces around the number do no
  // harm, as the length is taken from the trimmed text and the conversion skips them.
  if (t.size() <= 4 || !cislo)
    return chyba(spatne);
  return true;
}

// The short circuit matters: `chyba` is called only for a blank value, so a filled one raises no
// message.
bool vyplneno(const QString &hodnota, const QString &text) { return !hodnota.trimmed().isEmpty() || chyba(text); }

// A blank code is valid, as the compensation is optional; only a filled one has to be in the list.
bool nahrada(const QString &nah) {
  if (nah.trimmed().isEmpty())
    return true;
  if (!hx::ciselniky::ciselnikShellu(QStringLiteral("CisAktNahrady")).Kody.contains(nah.trimmed()))
    return chyba(QStringLiteral("Zadaný kód náhrady neexistuje!"));
  return true;
}

// The match is exact: "01" does not cover "01s", and surrounding spaces are not ignored, so
// callers trim the value where that matters.
bool jeTyp(const QString &t, std::initializer_list<const char *> typy) {
  for (const char *x : typy)
    if (t == QLatin1String(x))
      return true;
  return false;
}

/// `mno` × price, kept to the currency's four decimals, then cut toward zero to whole hundredths.
Currency krat(double mno, Currency cena) {
  // A quantity that cannot be held as Currency becomes zero, and so does the resulting price.
  const Currency m = Currency::fromDouble(mno).value_or(Currency());
  // Nothing is rounded up: 3 × 0.3333 is 0.9999 and yields 0.99, not 1.00.
  return (m * cena).rounded(2, Currency::Rounding::TowardZero);
}

} // namespace

// ---- procedure lines ----

bool KontrolaDatumuVykonu(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek, TDateTime nejpozdejsi,
                          TDateTime nejdrivejsi) {
  // The texts are picked by position in `kontrolaDatumu`, so their order must not change and all
  // four must be present.
  return kontrolaDatumu(hlavicka, radek.datVyk, nejpozdejsi, nejdrivejsi,
                        {QStringLiteral("Příliš vysoké datum provedení výkonu!"),
                         QStringLiteral("Na jednom individuálním dokladu mohou být řádky pouze z jednoho roku!"),
                         QStringLiteral("Na jednom individuálním dokladu mohou být řádky pouze z jednoho čtvrtletí!"),
                         QStringLiteral("Na jednom individuálním dokladu mohou být řádky pouze z jednoho měsíce!")});
}

// Stops at the first failed rule: the code must exist on the day of the procedure, then be on the
// contracted list if the setting asks for it, then suit the patient's age.
bool KontrolaKoduVykonu(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek, TDateTime datumNarozeni) {
  const QString kod = radek.kod.trimmed();
  if (kod.isEmpty())
    return chyba(QStringLiteral("Kód výkonu musí být vyplněný!"));
  TRec_CisVYK vyk{};
  vyk.kod = kod;
  vyk.datz = radek.datVyk;
  TRec_CisSmluvniVykony smv{};
  smv.kodPoj = hlavicka.kodpoj;
  smv.kod = kod;
  smv.datz = radek.datVyk;
  // Being in either codebook is enough, and the insurer's contracted one is read only when the
  // general one has no row. The rows serve only as proof that the code exists. A line without a
  // date is refused before any lookup, because the date is part of the key.
  if (radek.datVyk.isNull() || (!NactiRec_CisVYK(vyk) && !NactiRec_CisSmluvniVykony(smv)))
    return chyba(QStringLiteral("Zadaný kód výkonu neexistuje!"));
  if (param().IOVK_Vyk) {
    // The specialty of the line takes precedence; the header's is used only when the line leaves
    // it blank.
    const QString odb = radek.odb.trimmed().isEmpty() ? hlavicka.odb : radek.odb.trimmed();
    if (!smluvniKod(hlavicka.kodpoj, hlavicka.icp, odb, hlavicka.stred, QStringLiteral("VYK"), kod, radek.datVyk))
      return chyba(QStringLiteral("Zadaný kód výkonu není uveden na seznamu smluvních kódů výkonů!"));
  }
  // Without a birth date the age rules are skipped, not failed.
  if (!datumNarozeni.isNull()) {
    // The age is taken on the day of the procedure, not today, so checking an old document again
    // gives the same result.
    const double vek = SpocitejVekPresne(datumNarozeni, radek.datVyk);
    // The limits are treated differently at their edges: a patient of exactly 18 may have 09543
    // and one of exactly 6 may have 09555, but anything above 6 is refused. Header specialty 903
    // is exempt from the first rule.
    if (kod == QLatin1String("09543") && hlavicka.odb.trimmed() != QLatin1String("903") && vek < 18)
      return chyba(QStringLiteral("Výkon 09543 lze vykázat pouze u pacienta staršího 18ti let!"));
    if (kod == QLatin1String("09555") && vek > 6)
      return chyba(QStringLiteral("Výkon 09555 lze vykázat pouze u pacienta do věku 6ti let!"));
  }
  return true;
}

bool KontrolaKoduDopravy(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek) {
  const QString kod = radek.kod.trimmed();
  if (kod.isEmpty())
    return chyba(QStringLiteral("Kód dopravy musí být vyplněný!"));
  TRec_CisDOP dop{};
  dop.kod = kod;
  dop.datz = radek.datVyk;
  // Transport codes have a single codebook, so there is no contracted one to fall back on as there
  // is for procedures.
  if (radek.datVyk.isNull() || !NactiRec_CisDOP(dop))
    return chyba(QStringLiteral("Zadaný kód dopravy neexistuje!"));
  if (param().IOVK_Vyk) {
    const QString odb = radek.odb.trimmed().isEmpty() ? hlavicka.odb : radek.odb.trimmed();
    if (!smluvniKod(hlavicka.kodpoj, hlavicka.icp, odb, hlavicka.stred, QStringLiteral("DOP"), kod, radek.datVyk))
      return chyba(QStringLiteral("Zadaný kód dopravy není uveden na seznamu smluvních kódů dopravy!"));
  }
  return true;
}

bool KontrolaLokalizaceVykonu(const TRec_PojVykony &radek) {
  TRec_CisSVY svy{};
  svy.kod = radek.kod.trimmed();
  svy.datz = radek.datVyk;
  // With no date or no codebook row the localisation is optional: both values may be blank, or
  // both given.
  const QChar druh = (!radek.datVyk.isNull() && NactiRec_CisSVY(svy)) ? druhLokalizace(svy.kva, svy.zub) : QLatin1Char('N');
  return kontrolaLokalizace(druh, radek.kva, radek.zub);
}

bool KontrolaPoctuVykonu(const TRec_PojVykony &radek) {
  return radek.pocet != 0 || chyba(QStringLiteral("Počet provedení výkonu musí být vyplněný!"));
}

// A blank specialty is fine, since `KontrolaKoduVykonu` then takes the one from the header.
bool KontrolaOdbornostiRadku(const TRec_PojVykony &radek) {
  if (radek.odb.trimmed().isEmpty())
    return true;
  TRec_CisODB odb{};
  odb.kod = radek.odb.trimmed();
  odb.datz = radek.datVyk;
  if (radek.datVyk.isNull() || !NactiRec_CisODB(odb))
    return chyba(QStringLiteral("Zadaná odbornost neexistuje!"));
  return true;
}

bool KontrolaDiagnozyRadku(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek) {
  // A blank diagnosis fails only on document types 05 and 36. A filled one is verified on every
  // type, as of the date of the line.
  if (radek.dia.trimmed().isEmpty()) {
    if (jeTyp(hlavicka.typdok, {"05", "36"}))
      return chyba(QStringLiteral("Diagnóza musí být vyplněná!"));
    return true;
  }
  return kontrolaDiagnozy(radek.dia.trimmed(), radek.datVyk);
}

// A number in the header stands for all lines, so the line's own number is checked only when the
// header has none.
bool KontrolaCislaPojistence05(const TRec_PojDoklady &hlavicka, const TRec_PojVykony05 &radek) {
  return !hlavicka.cispojist.trimmed().isEmpty() || kontrolaCislaPojistence(radek.cisPojist);
}

bool KontrolaCislaPojistence36(const TRec_PojDoklady &hlavicka, const TRec_PojVykony36 &radek) {
  return !hlavicka.cispojist.trimmed().isEmpty() || kontrolaCislaPojistence(radek.cisPojist);
}

bool KontrolaNahrady05(const TRec_PojVykony05 &radek) { return nahrada(radek.nah); }
bool KontrolaNahrady36(const TRec_PojVykony36 &radek) { return nahrada(radek.nah); }

// The departure time is mandatory only in data interfaces older than DR62_012010; from that
// version on the check passes whatever the line holds.
bool KontrolaOdjezdu36(const TRec_PojVykony36 &radek) {
  if (rozhrani() >= DatoveRozhrani_DR62_012010 || !radek.odjezd.isNull())
    return true;
  return chyba(QStringLiteral("Chybně vyplněný čas odjezdu!\n(Čas odjezdu musí být vyplněný!)"));
}

bool KontrolaPrijezdu36(const TRec_PojVykony36 &radek) {
  if (rozhrani() >= DatoveRozhrani_DR62_012010 || !radek.prijezd.isNull())
    return true;
  return chyba(QStringLiteral("Chybně vyplněný čas příjezdu!\n(Čas příjezdu musí být vyplněný!)"));
}

// The insurer is looked up by code alone, without the date of the line.
bool KontrolaKoduPojistovny36(const TRec_PojDoklady &, const TRec_PojVykony36 &radek) {
  if (radek.kodPoj.trimmed().isEmpty())
    return chyba(QStringLiteral("Kód pojišťovny musí být vyplněný!"));
  TRec_CisPoj poj{};
  poj.kodpoj = radek.kodPoj.trimmed();
  if (!NactiRec_CisPoj(poj))
    return chyba(QStringLiteral("Zadaný kód pojišťovny neexistuje!"));
  return true;
}

// The start of the trip runs the other way round from the departure and arrival times: it becomes
// mandatory from DR62_012010 and is ignored before. These comparisons need the interface constants
// to rise from older to newer.
bool KontrolaZacatkuCestyUlice(const TRec_PojVykony36 &radek) {
  return rozhrani() < DatoveRozhrani_DR62_012010 ||
         vyplneno(radek.odkudUlice, QStringLiteral("Začátek cesty (ulice) musí být vyplněný!"));
}
bool KontrolaZacatkuCestyObce(const TRec_PojVykony36 &radek) {
  return rozhrani() < DatoveRozhrani_DR62_012010 ||
         vyplneno(radek.odkudObec, QStringLiteral("Začátek cesty (obec) musí být vyplněný!"));
}
bool KontrolaZacatkuCestyPSC(const TRec_PojVykony36 &radek) {
  return rozhrani() < DatoveRozhrani_DR62_012010 ||
         psc(radek.odkudPsc, QStringLiteral("Začátek cesty (PSČ) musí být vyplněný!"),
             QStringLiteral("Chybně vyplněný začátek cesty (PSČ)!"));
}
// The destination street is required in every interface version, while the town and postcode of
// the destination are required only from DR62_072009.
bool KontrolaCileCestyUlice(const TRec_PojVykony36 &radek) {
  return vyplneno(radek.cilUlice, QStringLiteral("Cíl cesty (ulice) musí být vyplněný!"));
}
bool KontrolaCileCestyObce(const TRec_PojVykony36 &radek) {
  return rozhrani() < DatoveRozhrani_DR62_072009 ||
         vyplneno(radek.cilObec, QStringLiteral("Cíl cesty (obec) musí být vyplněný!"));
}
bool KontrolaCileCestyPSC(const TRec_PojVykony36 &radek) {
  return rozhrani() < DatoveRozhrani_DR62_072009 ||
         psc(radek.cilPsc, QStringLiteral("Cíl cesty (PSČ) musí být vyplněný!"),
             QStringLiteral("Chybně vyplněný cíl cesty (PSČ)!"));
}

// From DR62_012010 on even a filled diagnosis is not verified here; in older interfaces it must be
// present and valid.
bool KontrolaDiagnozyRadku36(const TRec_PojVykony36 &radek) {
  if (rozhrani() >= DatoveRozhrani_DR62_012010)
    return true;
  if (radek.dia.trimmed().isEmpty())
    return chyba(QStringLiteral("Diagnóza musí být vyplněná!"));
  return kontrolaDiagnozy(radek.dia.trimmed(), radek.datVyk);
}

bool KontrolaPrijmeni80(const TRec_PojVykony80 &radek) {
  return vyplneno(radek.prijmeni, QStringLiteral("Příjmení pojištěnce musí být vyplněné!"));
}
bool KontrolaJmena80(const TRec_PojVykony80 &radek) {
  return vyplneno(radek.jmeno, QStringLiteral("Jméno pojištěnce musí být vyplněné!"));
}

// ---- drug and aid lines ----

bool KontrolaDatumuLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek, TDateTime nejpozdejsi,
                          TDateTime nejdrivejsi) {
  return kontrolaDatumu(hlavicka, radek.datLec, nejpozdejsi, nejdrivejsi,
                        {QStringLiteral("Příliš vysoké datum podání léčiva!"),
                         QStringLiteral("Na jednom individuálním dokladu smí být řádky pouze z jednoho roku!"),
                         QStringLiteral("Na jednom individuálním dokladu smí být řádky pouze z jednoho čtvrtletí!"),
                         QStringLiteral("Na jednom individuálním dokladu smí být řádky pouze z jednoho měsíce!")});
}

// The digits 1 to 4 select the codebooks HVL, IVL, PZT and STO in `KontrolaKoduLeciva` and
// `OcenLecivo`, so a new type must be added there too.
bool KontrolaTypuLeciva(const TRec_PojLeciva &radek) {
  const QString t = radek.typKod.trimmed();
  if (t.isEmpty())
    return chyba(QStringLiteral("Typ léčiva musí být vyplněný!"));
  if (!jeTyp(t, {"1", "2", "3", "4"}))
    return chyba(QStringLiteral("Chybně zadaný typ léčiva!"));
  return true;
}

// Raises no message itself: on failure it returns false and leaves the text in `zprava` for the
// caller to report. On success `zprava` is left untouched.
bool KontrolaLimituLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek, const QString &limit,
                          QString &zprava) {
  const QString &t = hlavicka.typdok;
  if (!jeTyp(t, {"01", "01s", "06"}))
    return true;
  const QDate d = radek.datLec.toDate();
  const bool od2007 = d.isValid() && d >= QDate(2007, 4, 1);
  // The permitted letters grow with the date of the line: OKBP, with A and D added from 1 April
  // 2007 and S from 1 April 2008. A limit of "S" is therefore refused on 31 March 2008 and passes
  // this step a day later. An invalid date gets the smallest set.
  QString sada = QStringLiteral("OKBP");
  if (od2007)
    sada += QStringLiteral("AD");
  if (d.isValid() && d >= QDate(2008, 4, 1))
    sada += QLatin1Char('S');
  bool nektere = false;
  // One shared letter is enough. An empty limit shares none and is refused on these document
  // types.
  for (QChar c : sada)
    nektere = nektere || limit.contains(c);
  QString konec;
  if (!nektere) {
    konec = QStringLiteral("Zadané léčivo nelze vykázat na tomto typu dokladu!");
  } else if (t == QLatin1String("06")) {
    const QString odb = hlavicka.odb;
    // The second character of the header specialty decides on type 06. A specialty shorter than
    // two characters gives a null character, which fits no rule and is refused.
    const QChar c2 = odb.size() >= 2 ? odb.at(1) : QChar();
    // isDigit also accepts digits of other scripts, hence the bound to ASCII.
    const bool cislice = c2.isDigit() && c2.unicode() < 128;
    auto ma = [&](char c) { return limit.contains(QLatin1Char(c)); };
    auto je = [&](const char *pismena) { return !c2.isNull() && QString::fromLatin1(pismena).contains(c2); };
    // Any one letter of the limit that suits the specialty is enough. For specialty "5F1" the
    // deciding character is F: limit "K" passes through the FH branch, while limit "O" wants a
    // digit and fails.
    const bool projde = (ma('O') && cislice) || (ma('K') && (cislice || je("FH"))) || (ma('B') && (cislice || je("FH"))) ||
                        (ma('U') && je("FHIT")) || (ma('T') && je("IT")) ||
                        (od2007 && ((ma('A') && cislice) || (ma('D') && (cislice || je("FH")))));
    if (!projde)
      konec = QStringLiteral("Zadané léčivo nelze vykázat na zadané odbornosti!");
  }
  if (konec.isEmpty())
    return true;
  // Works on a copy, because replace changes the string in place. Apostrophes inside the limit are
  // doubled to keep them apart from the quotes around it: A'B is shown as 'A''B'.
  QString l = limit;
  zprava = (limit.isEmpty() ? QStringLiteral("Limit - bez limitu")
                            : QStringLiteral("Limit - '") + l.replace(QLatin1Char('\''), QStringLiteral("''")) +
                                  QLatin1Char('\'')) +
           QStringLiteral("\n\n") + konec;
  return false;
}

// Unlike the procedure check, this one goes on after a failure, so a single line can raise several
// messages. `v_poradku` is only ever lowered, never set back to true.
bool KontrolaKoduLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek) {
  const QString kod = radek.kod.trimmed();
  if (kod.isEmpty())
    return chyba(QStringLiteral("Kód léčiva musí být vyplněný!"));
  const QString t = radek.typKod.trimmed();
  const TDateTime d = radek.datLec;
  bool v_poradku = true;
  QString limit;
  // Set only when an HVL or IVL row was found, which separates a product with an empty limit from
  // one with no limit to check. The empty limit still goes through `KontrolaLimituLeciva`.
  bool sLimitem = false;
  if (t == QLatin1String("1")) {
    TRec_CisHVL r{};
    r.kod = kod;
    r.datz = d;
    if (d.isNull() || !NactiRec_CisHVL(r))
      v_poradku = chyba(QStringLiteral("Zadaný kód HVL neexistuje!"));
    else
      limit = r.lim1, sLimitem = true;
  } else if (t == QLatin1String("2")) {
    TRec_CisIVL r{};
    r.kod = kod;
    r.datz = d;
    if (d.isNull() || !NactiRec_CisIVL(r))
      v_poradku = chyba(QStringLiteral("Zadaný kód IVL neexistuje!"));
    else
      limit = r.lim, sLimitem = true;
  } else if (t == QLatin1String("3")) {
    // PZT and STO rows bring no limit into the check, so `sLimitem` stays false for them.
    TRec_CisPZT r{};
    r.kod = kod;
    r.datz = d;
    if (d.isNull() || !NactiRec_CisPZT(r))
      v_poradku = chyba(QStringLiteral("Zadaný kód PZT neexistuje!"));
  } else if (t == QLatin1String("4")) {
    TRec_CisSTO r{};
    r.kod = kod;
    r.datz = d;
    if (d.isNull() || !NactiRec_CisSTO(r))
      v_poradku = chyba(QStringLiteral("Zadaný kód STO neexistuje!"));
  }
  if (sLimitem && param().LIM) {
    QString zprava;
    if (!KontrolaLimituLeciva(hlavicka, radek, limit.trimmed(), zprava))
      v_poradku = chyba(zprava);
  }
  if (param().IOVK_Lec) {
    static const QStringList typy = {QStringLiteral("HVL"), QStringLiteral("IVL"), QStringLiteral("PZT"), QStringLiteral("STO")};
    // Type "1" becomes index 0, HVL. Text that is not a number converts to 0 and gives -1, so the
    // range test below is what keeps `typy.at` within bounds.
    const int i = t.toInt() - 1;
    const QString typKod = i >= 0 && i < 4 ? typy.at(i) : QString();
    if (!smluvniKod(hlavicka.kodpoj, hlavicka.icp, hlavicka.odb, hlavicka.stred, typKod, kod, d))
      v_poradku = chyba(QStringLiteral("Zadaný kód léčiva není uveden na seznamu smluvních kódů léčiv!"));
  }
  return v_poradku;
}

bool KontrolaLokalizaceLeciva(const TRec_PojLeciva &radek) {
  // Optional by default; only type 4 with a date and a codebook row can change it.
  QChar druh = QLatin1Char('N');
  if (radek.typKod.trimmed() == QLatin1String("4")) {
    TRec_CisSTO sto{};
    sto.kod = radek.kod.trimmed();
    sto.datz = radek.datLec;
    if (!radek.datLec.isNull() && NactiRec_CisSTO(sto)) {
      druh = druhLokalizace(sto.pvk, sto.pvz);
      if (druh == QLatin1Char('Z'))
        druh = QLatin1Char(' '); // the products know must and may only
    }
  }
  return kontrolaLokalizace(druh, radek.kva, radek.zub);
}

bool KontrolaZvlastniPolozkyLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek) {
  const TDatoveRozhrani r = rozhrani();
  const QString zvl = radek.zvl.trimmed();
  if (jeTyp(hlavicka.typdok, {"01", "06"})) {
    // The interface version decides which marks are valid: Z and D from DR62_012012 to
    // DR62_012016, the wider set from DR62_072016. Older interfaces fall through and any mark
    // passes. A blank mark is valid in all of them.
    if (r >= DatoveRozhrani_DR62_012012 && r <= DatoveRozhrani_DR62_012016) {
      if (zvl.isEmpty() || jeTyp(zvl, {"Z", "D"}))
        return true;
      return chyba(QStringLiteral("Chybně zadaná zvláštní položka!\n\nZ - zvýšená úhrada\n"
                                  "D - dočasná úhrada inovativního léčivého přípravku"));
    }
    if (r >= DatoveRozhrani_DR62_072016) {
      if (zvl.isEmpty() || jeTyp(zvl, {"Z", "T", "D", "C", "B", "X"}))
        return true;
      return chyba(QStringLiteral("Chybně zadaná zvláštní položka!\n\n"
                                  "Z - zvýšená úhrada (druhá úhrada LP z číselníku HVLP)\n"
                                  "T - třetí úhrada LP z číselníku HVLP\n"
                                  "D - úhrada vysoce inovativního léčivého přípravku\n"
                                  "C - druhá úhrada vysoce inovativního léčivého přípravku\n"
                                  "B - třetí úhrada vysoce inovativního léčivého přípravku\n"
                                  "X - schválení úhrady revizním lékařem pojišťovny u ZULP, které mají nulovou úhradu"));
    }
    return true;
  }
  if (hlavicka.typdok == QLatin1String("14") && r >= DatoveRozhrani_DR62_012012) {
    if (zvl.isEmpty() || zvl == QLatin1String("X"))
      return true;
    return chyba(QStringLiteral("Chybně zadaná zvláštní položka!\n\nX - schváleno revizním lékařem"));
  }
  return true;
}

bool KontrolaDiagnozyLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek) {
  if (!jeTyp(hlavicka.typdok, {"01", "06"}) || rozhrani() < DatoveRozhrani_DR62_042012)
    return true;
  const QString dia = radek.dia.trimmed();
  // Diagnosis and special mark go together: both filled or both blank. One without the other is
  // refused, whichever is missing.
  if (dia.isEmpty() != radek.zvl.trimmed().isEmpty())
    return chyba(QStringLiteral("Diagnóza musí být vyplněná v závislosti na vyplnění Zvl.!"));
  return dia.isEmpty() || kontrolaDiagnozy(dia, radek.datLec);
}

bool KontrolaMnozstviLeciva(const TRec_PojLeciva &radek) {
  return radek.mno != 0 || chyba(QStringLiteral("Množství podaného léčiva musí být vyplněné!"));
}

// ---- valuation ----

namespace {

/// The procedure's row: the insurer's contracted one, else the general codebook's.
template <class Radek> void ocenVykon(const TRec_PojDoklady &hlavicka, Radek &radek, QString &nazev) {
  // A template because the ordinary and the 05 line are separate types that share the fields used
  // here.
  TRec_CisSmluvniVykony smv{};
  smv.kodPoj = hlavicka.kodpoj;
  smv.kod = radek.kod.trimmed();
  smv.datz = radek.datVyk;
  TRec_CisVYK vyk{};
  vyk.kod = radek.kod.trimmed();
  vyk.datz = radek.datVyk;
  // The order decides the price: a contracted row wins and the general codebook is then not read
  // at all.
  const bool smluvni = !radek.datVyk.isNull() && NactiRec_CisSmluvniVykony(smv);
  const bool obecny = !smluvni && !radek.datVyk.isNull() && NactiRec_CisVYK(vyk);
  // Everything is cleared so that a line whose code was changed to an unknown one does not keep
  // the points, price and name of the old code.
  if (!smluvni && !obecny) {
    radek.body = 0;
    radek.bodyCiste = 0;
    radek.pma = Currency();
    nazev.clear();
    return;
  }
  const qint32 bod = smluvni ? smv.bod : vyk.bod;
  const Currency ubo = smluvni ? smv.ubo : vyk.ubo;
  const Currency pma = smluvni ? smv.pma : vyk.pma;
  // The count is turned into double before multiplying, so a large product cannot overflow an
  // integer.
  radek.body = double(radek.pocet) * bod;
  // Net points keep the four decimals of the stored value: 1.2345 × 100 × 2 is 246.9, rounded half to even.
  radek.bodyCiste = double((ubo * qint64(100) * qint64(radek.pocet)).rounded(0, Currency::Rounding::HalfEven).trunc());
  // Multiplied by a whole count with no cut to hundredths, unlike the drug prices that go through
  // `krat`.
  radek.pma = pma * qint64(radek.pocet);
  nazev = smluvni ? smv.naz : vyk.naz;
}

// `dop` is handed back so that `OcenVykon36` can read the contract flags of the row. It is reset
// first, so nothing from an earlier use gets into the lookup.
template <class Radek> bool ocenDopravu(Radek &radek, QString &nazev, TRec_CisDOP &dop) {
  dop = {};
  dop.kod = radek.kod.trimmed();
  dop.datz = radek.datVyk;
  if (radek.datVyk.isNull() || !NactiRec_CisDOP(dop)) {
    radek.body = 0;
    radek.bodyCiste = 0;
    radek.pma = Currency();
    nazev.clear();
    return false;
  }
  radek.body = double(radek.pocet) * dop.bod;
  // Transport has no net points, so any value left on the line is overwritten with zero.
  radek.bodyCiste = 0;
  radek.pma = dop.cen * qint64(radek.pocet);
  nazev = dop.naz;
  return true;
}

} // namespace

void OcenVykon(const TRec_PojDoklady &hlavicka, TRec_PojVykony &radek, QString &nazev) { ocenVykon(hlavicka, radek, nazev); }
void OcenVykon05(const TRec_PojDoklady &hlavicka, TRec_PojVykony05 &radek, QString &nazev) {
  ocenVykon(hlavicka, radek, nazev);
}

// The loaded row and the result are not needed here, as an unknown code has already cleared the
// line.
void OcenDopravu34(TRec_PojVykony &radek, QString &nazev) {
  TRec_CisDOP dop{};
  ocenDopravu(radek, nazev, dop);
}

void OcenVykon36(TRec_PojVykony36 &radek, QString &nazev) {
  TRec_CisDOP dop{};
  // Must be saved before `ocenDopravu`, which overwrites `pma`. With 350 on the line, a rate of 20
  // and a count of 2, the call sets 40; a row flagged "A" then gets the 350 back and its points
  // cleared.
  const Currency smluvni = radek.pma;
  // One flag of the three is enough. For an unknown code the saved amount is not restored and the
  // line stays at zero.
  if (ocenDopravu(radek, nazev, dop) &&
      (dop.smsaz.trimmed() == QLatin1String("A") || dop.smpau.trimmed() == QLatin1String("A") ||
       dop.smpmn.trimmed() == QLatin1String("A"))) {
    // A contracted trip is paid the amount of the line (typed, or the rate's default), not by points.
    radek.body = 0;
    radek.bodyCiste = 0;
    radek.pma = smluvni;
  }
}

void OcenLecivo(TRec_PojLeciva &radek, QString &nazev) {
  const QString t = radek.typKod.trimmed();
  const QString kod = radek.kod.trimmed();
  const TDateTime d = radek.datLec;
  const double mno = radek.mno;
  if (t == QLatin1String("1")) {
    TRec_CisHVL r{};
    r.kod = kod;
    r.datz = d;
    if (!d.isNull() && NactiRec_CisHVL(r)) {
      // Only the mark Z selects the second reimbursement; any other mark, or none, uses the first.
      const Currency uhrada = radek.zvl.trimmed() == QLatin1String("Z") ? r.uhr2 : r.uhr1;
      // The lower of `orc` and the reimbursement is paid. For a quantity of 2 and a reimbursement
      // of 100, an `orc` of 80 gives 160 and one of 120 gives 200.
      radek.cena = r.orc <= uhrada ? krat(mno, r.orc) : krat(mno, uhrada);
      // The final price follows `mfc` alone and is not capped by the reimbursement.
      radek.konecnaCena = krat(mno, r.mfc);
      nazev = r.naz;
    } else {
      radek.cena = radek.konecnaCena = Currency();
      nazev.clear();
    }
  } else if (t == QLatin1String("2")) {
    TRec_CisIVL r{};
    r.kod = kod;
    r.datz = d;
    const bool je = !d.isNull() && NactiRec_CisIVL(r);
    radek.cena = je ? krat(mno, r.maxi) : Currency();
    // IVL products have no final price, so it is zeroed even when the row is found, which removes
    // the value of a former type.
    radek.konecnaCena = Currency();
    nazev = je ? r.naz : QString();
  } else if (t == QLatin1String("3")) {
    TRec_CisPZT r{};
    r.kod = kod;
    r.datz = d;
    // An undated line skips the lookup and is treated like an unknown code: zero prices and an
    // empty name.
    const bool je = !d.isNull() && NactiRec_CisPZT(r);
    radek.cena = je ? krat(mno, r.uhr1) : Currency();
    radek.konecnaCena = je ? krat(mno, r.mfc) : Currency();
    nazev = je ? r.naz : QString();
  } else if (t == QLatin1String("4")) {
    TRec_CisSTO r{};
    r.kod = kod;
    r.datz = d;
    const bool je = !d.isNull() && NactiRec_CisSTO(r);
    radek.cena = je ? krat(mno, r.maxi) : Currency();
    nazev = je ? r.naz : QString();
  }
}

} // namespace hx::doklady
