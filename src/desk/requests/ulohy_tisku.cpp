// The variables each request type hands its templates, and the sheets it prints.
#include "desk/requests/ulohy_tisku.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_RC.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/records_practice.h"
#include "desk/requests/zadanky_xml.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtCore/QLocale>

#include <cmath>

namespace hx::desk::zadanky::tisk {

namespace {

using Promenne = QMap<QString, QVariant>;

// Collects one print job: a builder function below parses the request's XML, creates a Tisk with
// the type's code and sheet mode, writes the parsed fields into it as named variables and returns
// the finished TUloha. The variables live in one map keyed by name, so a second write under the
// same name replaces the first, and the order of the calls matters only then. UlohaTypu at the end
// of the file picks the builder for a type code. The builders catch nothing, so an exception from
// reading the XML passes straight to whoever called the builder.
class Tisk {
public:
  // The code given here is stored as the job's type and also yields the report's name through
  // NazevTypuZadanky, so it must be a valid type code. A builder that names no sheet mode gets
  // Listy::Prvni.
  Tisk(const char *typ, Listy listy = Listy::Prvni) {
    m_u.typ = QLatin1String(typ);
    m_u.promenne.nazevReportu = NazevTypuZadanky(m_u.typ);
    m_u.listy = listy;
  }
  // The value goes in as a QString. Names pass through QLatin1String, so they have to be plain
  // Latin-1 literals.
  void text(const char *nazev, const QString &hodnota) { m_u.promenne.promenne.insert(QLatin1String(nazev), hodnota); }
  // Stores a real bool for templates that test the value; krizek is the counterpart that stores a
  // printable "X".
  void logicka(const char *nazev, bool hodnota) { m_u.promenne.promenne.insert(QLatin1String(nazev), hodnota); }
  // Takes a variant of whatever type, so a date or time can keep its type, and an invalid QVariant
  // can stand for a missing value, as BAK1 does with the sampling time.
  void hodnota(const char *nazev, const QVariant &v) { nastav(QLatin1String(nazev), v); }
  // For names put together at run time, such as the eye prefixes in OPT or the "Skrt" suffix in
  // DP; the other setters take literals.
  void nastav(const QString &nazev, const QVariant &v) { m_u.promenne.promenne.insert(nazev, v); }
  /// "X" for a ticked box, else empty.
  void krizek(const char *nazev, bool zaskrtnuto) { text(nazev, zaskrtnuto ? QStringLiteral("X") : QString()); }
  // The date reaches the template as text already formatted by DatumZadanky, not as a date value.
  void datum(const char *nazev, TDateTime d) { text(nazev, DatumZadanky(d)); }
  /// The digits of a number of 1 or more, else empty.
  void kladne(const char *nazev, qint32 n) { text(nazev, n >= 1 ? QString::number(n) : QString()); }

  // Works for whichever request record has these five members; a record lacking one of them does
  // not compile here. Builders that need only some of them, such as VYM and BAK, set the variables
  // one by one instead.
  template <class R> void hlavicka(const R &z) {
    text("kodPoj", z.kodPoj);
    text("icpZad", z.icpZad);
    text("odbZad", z.odbZad);
    text("stredZad", z.stredZad);
    datum("datZad", z.datZad);
  }
  /// The header of the insurers' forms: requester, date, the patient's line, the open patient's birth number and
  /// the request's insured number.
  template <class R> void doporuceni(const R &z, const TRec_Kartoteka &pacient) {
    // The birth number is read from the open patient while the other values come from the request,
    // so the caller must pass the patient to whom the request belongs.
    hlavicka(z);
    text("pacient", z.pacient);
    rodneCislo(pacient.rodCis);
    pojistenec("cisPojist", z.cisPojist);
  }
  /// The birth number: padded to ten characters, its boxes, the display form and the stored form for a bar code.
  void rodneCislo(const QString &rc, const QString &carovyKod) {
    // Writes rodCis, rodCis_01 to rodCis_10, rodCisTxt and rodCisBC. The boxes are given the raw
    // number because NastavZnakovePromenneReportu pads or cuts it to ten itself: a nine-digit
    // number still fills ten variables, one of them blank.
    text("rodCis", DoplnMezerami(rc, 10));
    NastavZnakovePromenneReportu(m_u.promenne.promenne, QStringLiteral("rodCis"), rc);
    text("rodCisTxt", FormatujRodneCislo(rc));
    // The bar code has its own parameter because the forms differ: BAK and BAK1 pass the number
    // padded to ten, the others pass it as stored.
    text("rodCisBC", carovyKod);
  }
  // The usual case: the bar code holds the same unpadded text as the number itself.
  void rodneCislo(const QString &rc) { rodneCislo(rc, rc); }
  /// An insured number: its boxes, the spaced display form and the stored form; padded unless `jakJe`.
  void pojistenec(const char *nazev, const QString &cislo, bool jakJe = false) {
    // The name is a prefix: "cisPojist" gives cisPojist, cisPojist_01 to cisPojist_10,
    // cisPojistTxt and cisPojistBC. That lets LAZ print a second insured number under
    // "zasCisPojist" without overwriting the first. `jakJe` affects only the plain variable; the
    // boxes are filled to ten in either case.
    const QString n = QLatin1String(nazev);
    m_u.promenne.promenne.insert(n, jakJe ? cislo : DoplnMezerami(cislo, 10));
    NastavZnakovePromenneReportu(m_u.promenne.promenne, n, cislo);
    m_u.promenne.promenne.insert(n + QStringLiteral("Txt"), FormatujRodneCisloMezery(cislo));
    m_u.promenne.promenne.insert(n + QStringLiteral("BC"), cislo);
  }
  // Tells whether there is something to print on the second sheet. Only K sets it, from its
  // clinical texts; the other builders leave the flag at the default of TUloha.
  void druhyList(bool ano) { m_u.druhyList = ano; }
  TUloha uloha() const { return m_u; }

private:
  TUloha m_u;
};

// One shared format, built on the first call and kept for the life of the program, so the returned
// reference stays valid. The comma is fixed here and does not follow the system's locale. sTisici
// looks for that comma and sSignem compares with "0,00", so changing the separator would break
// both.
const TFormatNastaveni &formatCisel() {
  static const TFormatNastaveni f = [] {
    TFormatNastaveni n;
    n.desetinnyOddelovac = QLatin1Char(',');
    return n;
  }();
  return f;
}

/// Two decimals with the decimal comma and the Czech thousands separator ("#,##0.00").
QString sTisici(double x) {
  // The separators go in from the right, so an insertion never shifts a position still to be
  // visited. For "1234567,00" the comma is at 7: the loop inserts at 4, then at 1, and stops at
  // -2, giving groups 1, 234 and 567.
  QString s = FormatujCislo(x, 2, formatCisel());
  const qsizetype carka = s.indexOf(QLatin1Char(','));
  // A minus sign moves the left limit by one, so that "-123,00" gets no separator between the sign
  // and the first digit: the comma is at 4, i starts at 1 and 1 > 1 fails.
  const qsizetype zacatek = s.startsWith(QLatin1Char('-')) ? 1 : 0;
  for (qsizetype i = carka - 3; i > zacatek; i -= 3)
    s.insert(i, QLocale(QLocale::Czech, QLocale::CzechRepublic).groupSeparator());
  return s;
}

// The record serves as both key and result: the provider number and the day are filled in, and a
// successful load supplies the name. The time is cut off because the lookup goes by day. When
// nothing is found the result is empty and the form prints without a name.
QString vyzadanyLekar(const QString &icp, TDateTime datum) {
  TRec_CisZad z;
  z.kod_icl = icp;
  z.datz = datum.datePart();
  return NactiRec_CisZad(z) ? z.naz : QString();
}

// The loop pairs each template variable with a pointer to its field, a pattern repeated in the
// builders below. Pointers avoid copying the strings, and the explicit std::pair on the first item
// fixes the type for the whole list, so one list can hold fields of one type only. The pointers
// refer to the local `z`, which outlives the loop.
TUloha OB(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_OB(zadanka.dataZadanky);
  Tisk t("DESK16_OB");
  t.doporuceni(z, pacient);
  for (const auto &[n, v] : {std::pair{"dia", &z.dia}, {"oDia1", &z.oDia1}, {"oDia2", &z.oDia2}, {"oDia3", &z.oDia3},
                             {"oDia4", &z.oDia4}, {"nah1", &z.nah1}, {"nah2", &z.nah2}, {"odeslanAd", &z.odeslanAd},
                             {"pozadovano", &z.pozadovano}, {"poznamka", &z.poznamka}})
    t.text(n, *v);
  return t.uloha();
}

// Uses the mode that asks about the second sheet, and supplies the flag that says whether the
// question makes sense.
TUloha K(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_K(zadanka.dataZadanky);
  Tisk t("DESK16_K", Listy::DruhyPoDotazu);
  t.doporuceni(z, pacient);
  for (const auto &[n, v] : {std::pair{"dia", &z.dia}, {"oDia1", &z.oDia1}, {"oDia2", &z.oDia2}, {"nah1", &z.nah1},
                             {"nah2", &z.nah2}, {"odeslanAd", &z.odeslanAd}})
    t.text(n, *v);
  // The boxes and the texts beside them are independent: textVysetreni, for example, is handed
  // over even when vysetreni is not ticked.
  t.krizek("konsVys", z.konsVys);
  t.krizek("vysetreni", z.vysetreni);
  t.krizek("osetreni", z.osetreni);
  t.krizek("prevzeti", z.prevzeti);
  t.krizek("hospitalizace", z.hospitalizace);
  for (const auto &[n, v] : {std::pair{"textVysetreni", &z.textVysetreni}, {"textOsetreni", &z.textOsetreni},
                             {"textPrevzeti", &z.textPrevzeti}, {"textHospitalizace", &z.textHospitalizace},
                             {"duvod", &z.duvod}, {"anamneza", &z.anamneza}, {"vysledky", &z.vysledky},
                             {"rozvaha", &z.rozvaha}, {"lecba", &z.lecba}, {"dokumentace", &z.dokumentace}})
    t.text(n, *v);
  // The back side holds the clinical texts: without any of them it is not asked for.
  t.druhyList(!(z.anamneza + z.vysledky + z.rozvaha + z.lecba + z.dokumentace).isEmpty());
  // The flag was computed by joining the five clinical texts, so a single non-empty one is enough
  // to set it, even if it holds just a space.
  return t.uloha();
}

TUloha Z(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_Z(zadanka.dataZadanky);
  Tisk t("DESK16_Z");
  t.doporuceni(z, pacient);
  for (const auto &[n, v] : {std::pair{"dia", &z.dia}, {"oDia1", &z.oDia1}, {"oDia2", &z.oDia2}, {"nah1", &z.nah1},
                             {"nah2", &z.nah2}, {"odeslanAd", &z.odeslanAd}})
    t.text(n, *v);
  t.krizek("pozadRTG", z.pozadRTG);
  t.krizek("pozadCT", z.pozadCT);
  t.krizek("pozadMR", z.pozadMR);
  t.krizek("pozadNM", z.pozadNM);
  t.krizek("pozadUS", z.pozadUS);
  t.krizek("pozadOst", z.pozadOst);
  // The free text is printed only together with its ticked box; text left in the request after the
  // box was cleared does not reach the form.
  t.text("pozadOstText", z.pozadOst ? z.pozadOstText : QString());
  for (const auto &[n, v] : {std::pair{"specifikace", &z.specifikace}, {"specialniPozadavek", &z.specialniPozadavek},
                             {"klinickaDiagnoza", &z.klinickaDiagnoza}, {"duvodPozadavku", &z.duvodPozadavku},
                             {"adresaPojistence", &z.adresaPojistence}})
    t.text(n, *v);
  t.datum("posVysKdy", z.posVysKdy);
  t.text("posVysKde", z.posVysKde);
  t.text("posVysVykon", z.posVysVykon);
  // "Ne" is tested first and wins if both flags are set. With neither set the variable is empty,
  // so an unanswered question stays visibly unanswered. The walking mark below follows the same
  // order, with "Nechodí" first.
  t.text("zapujcenaDokumAnoNe", z.zapujcenaDokumNe   ? QStringLiteral("Ne")
                                : z.zapujcenaDokumAno ? QStringLiteral("Ano")
                                                      : QString());
  t.text("pacientChodiNechodi", z.pacientNechodi ? QStringLiteral("Nechodí")
                                : z.pacientChodi ? QStringLiteral("Chodí")
                                                 : QString());
  // Weight and height of 0 or less mean nothing was filled in and print as blanks, not as "0".
  t.kladne("hmotnost", z.hmotnost);
  t.kladne("vyska", z.vyska);
  t.text("alergieVAnamneze", z.alergieVAnamneze);
  t.text("dalsiInformace", z.dalsiInformace);
  return t.uloha();
}

// Writes the same header variables as doporuceni, one by one, and adds lekarZad, the requester's
// name, which is not part of the shared header.
TUloha FT(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_FT(zadanka.dataZadanky);
  Tisk t("DESK16_FT");
  t.text("kodPoj", z.kodPoj);
  t.text("icpZad", z.icpZad);
  // The name is looked up for the date of the request and not for today, so a reprint shows the
  // name valid when the request was written.
  t.text("lekarZad", vyzadanyLekar(z.icpZad, z.datZad));
  t.text("odbZad", z.odbZad);
  t.text("stredZad", z.stredZad);
  t.datum("datZad", z.datZad);
  t.text("pacient", z.pacient);
  t.rodneCislo(pacient.rodCis);
  t.pojistenec("cisPojist", z.cisPojist);
  for (const auto &[n, v] : {std::pair{"dia", &z.dia}, {"oDia1", &z.oDia1}, {"oDia2", &z.oDia2}, {"nah1", &z.nah1},
                             {"nah2", &z.nah2}, {"adresaPoskytnuti", &z.adresaPoskytnuti}})
    t.text(n, *v);
  t.datum("kontrolaDne", z.kontrolaDne);
  for (const auto &[n, v] : {std::pair{"odeslanAd", &z.odeslanAd}, {"stav", &z.stav}, {"cil", &z.cil},
                             {"upozorneni", &z.upozorneni}, {"kod1", &z.kod1}, {"popis1", &z.popis1},
                             {"kod2", &z.kod2}, {"popis2", &z.popis2}, {"kod3", &z.kod3}, {"popis3", &z.popis3},
                             {"kod4", &z.kod4}, {"popis4", &z.popis4}, {"kod5", &z.kod5}, {"popis5", &z.popis5},
                             {"kod6", &z.kod6}, {"popis6", &z.popis6}})
    t.text(n, *v);
  return t.uloha();
}

TUloha RTG(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_RTG(zadanka.dataZadanky);
  // The back side is the X-ray department's: a template that has it always asks for it.
  Tisk t("DESK16_RTG", Listy::DruhyPoDotazu);
  // One stored code is spread over four boxes. The comparison is exact, so at most one box gets
  // its "X", and an empty or different code leaves all four blank.
  t.krizek("druhVysetreniRTG", z.druhVysetreni == u"RTG");
  t.krizek("druhVysetreniSONO", z.druhVysetreni == u"SONO");
  t.krizek("druhVysetreniMMG", z.druhVysetreni == u"MMG");
  t.krizek("druhVysetreniCT", z.druhVysetreni == u"CT");
  t.hlavicka(z);
  t.text("prijmeni", z.prijmeni);
  t.text("jmeno", z.jmeno);
  // As in doporuceni, the birth number is the open patient's, while the name printed above it is
  // the one kept in the request.
  t.rodneCislo(pacient.rodCis);
  t.pojistenec("cisPojist", z.cisPojist);
  for (const auto &[n, v] : {std::pair{"bydliste", &z.bydliste}, {"vyskaVaha", &z.vyskaVaha}, {"dia", &z.dia},
                             {"textVysetreni", &z.textVysetreni}, {"textKlinickeUdaje", &z.textKlinickeUdaje}})
    t.text(n, *v);
  return t.uloha();
}

TUloha OKB(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_OKB(zadanka.dataZadanky);
  Tisk t("DESK16_OKB");
  t.doporuceni(z, pacient);
  // The four diagnoses reach the template only as this one joined text; no separate dia1 to dia4
  // variables are set.
  t.text("diagnozy", SpojTexty({z.dia1, z.dia2, z.dia3, z.dia4}, QStringLiteral(", ")));
  return t.uloha();
}

// Takes the birth number from the request but the address from the open patient. The choice of
// address depends on pUlice alone: if it is filled, pUlice, pObec and pPSC are used; if it is
// empty, the three t fields are used, even when pObec or pPSC holds something. The two sets are
// never mixed.
TUloha OKBEUC(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_OKBEUC(zadanka.dataZadanky);
  Tisk t("DESK16_OKBEUC");
  t.hlavicka(z);
  t.rodneCislo(z.rodCis);
  t.pojistenec("cisPojist", z.cisPojist);
  t.text("pohlavi", z.pohlavi);
  t.datum("datNar", z.datNar);
  // These three marks are handed over as true or false, not as "X", so this type's templates have
  // to test them instead of printing them.
  t.logicka("samoplatce", z.samoplatce);
  t.logicka("statim", z.statim);
  t.logicka("vysledkyOsobne", z.vysledkyOsobne);
  for (const auto &[n, v] : {std::pair{"prijmeni", &z.prijmeni}, {"jmeno", &z.jmeno}, {"titul", &z.titul},
                             {"titulZa", &z.titulZa}, {"dia1", &z.dia1}, {"dia2", &z.dia2}, {"telefon", &z.telefon},
                             {"fax", &z.fax}})
    t.text(n, *v);
  // Both diagnoses are available twice, separately as dia1 and dia2 and joined here, so a template
  // can use either form.
  t.text("diagnozy", SpojTexty({z.dia1, z.dia2}, QStringLiteral(", ")));
  // The address is not kept with the request: the patient's current one is printed.
  t.text("bydliste", !pacient.pUlice.isEmpty() ? SestavAdresu(pacient.pUlice, pacient.pObec, pacient.pPSC)
                                               : SestavAdresu(pacient.tUlice, pacient.tObec, pacient.tPSC));
  return t.uloha();
}

// Listy::Vsechny is used by this type alone; the other builders choose the first sheet, a question
// about the second, or the five-part mode.
TUloha TRANS(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_TRANS(zadanka.dataZadanky);
  Tisk t("DESK16_TRANS", Listy::Vsechny);
  t.doporuceni(z, pacient);
  for (const auto &[n, v] : {std::pair{"dia", &z.dia}, {"oDia1", &z.oDia1}, {"oDia2", &z.oDia2}, {"nah1", &z.nah1},
                             {"nah2", &z.nah2}})
    t.text(n, *v);
  t.datum("den", z.den);
  t.text("hodina", HodinaZadanky(z.hodina));
  for (const auto &[n, v] : {std::pair{"duvod", &z.duvod}, {"trvalyPobyt", &z.trvalyPobyt}, {"odkud", &z.odkud},
                             {"nejblizsiSzz", &z.nejblizsiSzz}, {"kam", &z.kam}})
    t.text(n, *v);
  t.krizek("odkudHradiZp", z.odkudHradiZp);
  t.krizek("nejblizsiSzzHradiZp", z.nejblizsiSzzHradiZp);
  t.krizek("kamHradiZp", z.kamHradiZp);
  // Each variable holds the very words to print, or an empty text when its flag is off. The flags
  // are independent, so several phrases can appear at once.
  t.text("dojde", z.dojde ? QStringLiteral("dojde") : QString());
  t.text("dojdeSPomoci", z.dojdeSPomoci ? QStringLiteral("dojde s pomocí") : QString());
  t.text("odnestVsede", z.odnestVsede ? QStringLiteral("odnést vsedě") : QString());
  t.text("odnestVleze", z.odnestVleze ? QStringLiteral("odnést vleže") : QString());
  t.text("dvouposadka", z.dvouposadka ? QStringLiteral("dvouposádka") : QString());
  // Printed only when jinePokyny is set, like the other-examination text in Z.
  t.text("jinePokynyText", z.jinePokyny ? z.jinePokynyText : QString());
  // Here "Ano" is tested first and wins if both flags are set, the reverse of the order used in Z.
  t.text("doprovod", z.doprovodAno  ? QStringLiteral("doprovod - Ano")
                     : z.doprovodNe ? QStringLiteral("doprovod - Ne")
                                    : QString());
  t.text("duvodDoprovodu", z.duvodDoprovodu);
  return t.uloha();
}

TUloha SCHV(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_SCHV(zadanka.dataZadanky);
  Tisk t("DESK16_SCHV");
  t.hlavicka(z);
  t.rodneCislo(pacient.rodCis);
  t.pojistenec("cisPojist", z.cisPojist);
  for (const auto &[n, v] : {std::pair{"textPro", &z.textPro}, {"skupina", &z.skupina}, {"kod", &z.kod},
                             {"naz", &z.naz}, {"specifikace", &z.specifikace}, {"zduvodneni", &z.zduvodneni}})
    t.text(n, *v);
  // These four counts are always printed, so a zero appears as "0"; ORT, by contrast, leaves its
  // zero values blank.
  t.text("pocProvedeni", QString::number(z.pocProvedeni));
  t.text("pocBaleni", QString::number(z.pocBaleni));
  t.text("pocKs", QString::number(z.pocKs));
  t.text("pocKm", QString::number(z.pocKm));
  t.datum("platnostDo", z.platnostDo);
  return t.uloha();
}

TUloha ORT(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_ORT(zadanka.dataZadanky);
  Tisk t("DESK16_ORT", Listy::DruhyPoDotazu);
  t.doporuceni(z, pacient);
  t.text("bydliste", z.bydliste);
  // The payment code is stored as one letter and compared exactly; a value other than I, C or P
  // leaves the three boxes empty.
  t.krizek("uhrada_I", z.uhrada == u"I");
  t.krizek("uhrada_C", z.uhrada == u"C");
  t.krizek("uhrada_P", z.uhrada == u"P");
  t.text("dia", z.dia);
  // Twenty hyphens strike out the printed word that does not apply.
  const QString skrt(20, QLatin1Char('-'));
  // Each flag crosses out the opposite word: with trvala set, skrtDocasna gets the hyphens and
  // skrtTrvala stays empty. If neither flag is set, neither word is crossed out. The nova and
  // repasovana pair below works the same way.
  t.text("skrtTrvala", z.docasna ? skrt : QString());
  t.text("skrtDocasna", z.trvala ? skrt : QString());
  t.text("mesice", z.mesice != 0 ? QString::number(z.mesice) : QString());
  t.text("skrtNova", z.repasovana ? skrt : QString());
  t.text("skrtRepasovana", z.nova ? skrt : QString());
  t.text("skupina", z.skupina);
  t.text("kod", z.kod);
  t.text("naz", z.naz);
  // A count of 1234.5 prints with two decimals and a separator after the 1, and exactly 0 prints
  // as a blank. The test is made before rounding, so a tiny non-zero count would still be printed,
  // as "0,00".
  t.text("pocet", z.pocet != 0.0 ? sTisici(z.pocet) : QString());
  return t.uloha();
}

TUloha VYM(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_VYM(zadanka.dataZadanky);
  Tisk t("DESK16_VYM");
  // Of the shared header this type passes on only the insurer's code and the date, which is why
  // hlavicka is not called.
  t.text("kodPoj", z.kodPoj);
  t.datum("datZad", z.datZad);
  t.text("pacient", z.pacient);
  t.rodneCislo(pacient.rodCis);
  t.pojistenec("cisPojist", z.cisPojist);
  t.kladne("rokNar", z.rokNar);
  for (const auto &[n, v] : {std::pair{"bydliste", &z.bydliste}, {"zamestnavatel", &z.zamestnavatel},
                             {"subjektivniPotize", &z.subjektivniPotize}, {"objektivniNalez", &z.objektivniNalez},
                             {"dia", &z.dia}, {"dosavadniLecba", &z.dosavadniLecba}, {"pozadovano", &z.pozadovano}})
    t.text(n, *v);
  return t.uloha();
}

// The patient parameter is there only so that the signature fits the table in UlohaTypu; all the
// values come from the request.
TUloha BAK(const TRec_Zadanky &zadanka, const TRec_Kartoteka &) {
  const auto z = NactiZadankuXML_DESK16_BAK(zadanka.dataZadanky);
  Tisk t("DESK16_BAK", Listy::DruhyPoDotazu);
  t.text("kodPoj", z.kodPoj);
  t.datum("datZad", z.datZad);
  t.text("pacient", z.pacient);
  // Every form of the number comes from the request, so that one sheet shows one number.
  t.rodneCislo(z.rodCis, DoplnMezerami(z.rodCis, 10));
  // Below 1 the variable is empty, so an age stored as 0 prints as a blank.
  t.kladne("stari", z.stari);
  for (const auto &[n, v] : {std::pair{"bydliste", &z.bydliste}, {"diagnoza", &z.diagnoza}, {"material", &z.material},
                             {"antibiotika", &z.antibiotika}})
    t.text(n, *v);
  // The three examination flags become their printed words, while vysBacilonosicstvi is already a
  // text and is passed on unchanged.
  t.text("vysMikroskopicke", z.vysMikroskopicke ? QStringLiteral("Mikroskopické") : QString());
  t.text("vysKultivacni", z.vysKultivacni ? QStringLiteral("Kultivační") : QString());
  t.text("vysCitlivost", z.vysCitlivost ? QStringLiteral("Citlivost") : QString());
  t.text("vysBacilonosicstvi", z.vysBacilonosicstvi);
  return t.uloha();
}

// The patient's details, including the birth number and the address, come from the request; the
// open patient is not used. The address is given both in parts and joined as bydliste.
TUloha BAK1(const TRec_Zadanky &zadanka, const TRec_Kartoteka &) {
  const auto z = NactiZadankuXML_DESK16_BAK1(zadanka.dataZadanky);
  Tisk t("DESK16_BAK1", Listy::DruhyPoDotazu);
  t.text("icpZad", z.icpZad);
  t.text("odbZad", z.odbZad);
  t.text("stredZad", z.stredZad);
  t.rodneCislo(z.rodCis, DoplnMezerami(z.rodCis, 10));
  t.text("kodPoj", z.kodPoj);
  t.logicka("samoplatce", z.samoplatce);
  t.datum("datZad", z.datZad);
  for (const auto &[n, v] : {std::pair{"prijmeni", &z.prijmeni}, {"jmeno", &z.jmeno}, {"titul", &z.titul},
                             {"titulZa", &z.titulZa}, {"ulice", &z.ulice}, {"obec", &z.obec}, {"psc", &z.psc}})
    t.text(n, *v);
  t.text("bydliste", SestavAdresu(z.ulice, z.obec, z.psc));
  t.text("diaKMaterialu", z.diaKMaterialu);
  t.text("diaZakladni", z.diaZakladni);
  t.text("klinickeUdaje", z.klinickeUdaje);
  const TDateTime odber = z.datCasOdberu;
  // An absent sampling time is handed over as an invalid QVariant, so the template gets no value
  // at all. The date depends on the date part alone, whereas the time needs only a non-null whole:
  // a value with a time but no date gives casOdberu and leaves datOdberu without a value.
  t.hodnota("datCasOdberu", odber.isNull() ? QVariant() : QVariant(odber.toDateTime()));
  t.hodnota("datOdberu", odber.datePart().isNull() ? QVariant() : QVariant(odber.toDate()));
  t.hodnota("casOdberu", odber.isNull() ? QVariant() : QVariant(odber.toTime()));
  // The same moment as ready text for templates that do not format dates themselves. The
  // conditions match those above, so the typed and the text variables are filled or empty
  // together; 7:05 becomes "07:05".
  const QString den = odber.datePart().isNull() ? QString() : odber.toDate().toString(QStringLiteral("dd.MM.yyyy"));
  const QString cas = odber.isNull() ? QString() : odber.toTime().toString(QStringLiteral("HH:mm"));
  t.text("datCasOdberuTxt", SpojTexty({den, cas}, QStringLiteral(" ")));
  t.text("datOdberuTxt", den);
  t.text("casOdberuTxt", cas);
  t.text("odebral", z.odebral);
  return t.uloha();
}

TUloha LAZ(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_LAZ(zadanka.dataZadanky);
  Tisk t("DESK16_LAZ", Listy::PetDilu);
  t.doporuceni(z, pacient);
  t.text("bydliste", z.bydliste);
  t.text("zamest", z.zamest);
  t.text("zasPriJm", z.zasPriJm);
  // Passing true keeps the plain variable as stored, so with no number filled in it stays empty
  // and a template can test for that.
  t.pojistenec("zasCisPojist", z.zasCisPojist, true);
  for (const auto &[n, v] : {std::pair{"zasZamest", &z.zasZamest}, {"zasBydliste", &z.zasBydliste},
                             {"diaSlovy", &z.diaSlovy}, {"indikace", &z.indikace}, {"dia", &z.dia},
                             {"dopMisto1", &z.dopMisto1}, {"dopMisto2", &z.dopMisto2}, {"zprava", &z.zprava}})
    t.text(n, *v);
  return t.uloha();
}

/// "+#0.00;-#0.00;": an explicit sign, two decimals, empty for 0.
QString sSignem(double x) {
  // The number is formatted without its sign so that the sign can be put in front by hand: 2 gives
  // "+2,00" and -1.25 gives "-1,25". Zero is recognised on the rounded text, so 0.004 also prints
  // as a blank and never as "+0,00".
  const QString s = FormatujCislo(std::fabs(x), 2, formatCisel());
  if (s == u"0,00")
    return {};
  return (x < 0 ? QLatin1Char('-') : QLatin1Char('+')) + s;
}

TUloha OPT(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_OPT(zadanka.dataZadanky);
  Tisk t("DESK16_OPT", Listy::DruhyPoDotazu);
  t.hlavicka(z);
  t.text("prijmeni", z.prijmeni);
  t.text("jmeno", z.jmeno);
  t.text("bydliste", z.bydliste);
  t.text("dia", z.dia);
  t.rodneCislo(pacient.rodCis);
  t.pojistenec("cisPojist", z.cisPojist);
  // The same payment codes as in ORT, but handed over as true or false instead of "X".
  t.logicka("uhrada_I", z.uhrada == u"I");
  t.logicka("uhrada_C", z.uhrada == u"C");
  t.logicka("uhrada_P", z.uhrada == u"P");
  // Four lens records times five values give twenty variables, named by the record and the value,
  // for example dalkaPraveOko_sferaDioptrie. The names are part of what the templates rely on, so
  // renaming a prefix or a suffix here empties the matching box on the form.
  for (const auto &[oko, b] : {std::pair{"dalkaPraveOko", &z.dalkaPraveOko}, {"dalkaLeveOko", &z.dalkaLeveOko},
                               {"blizkoPraveOko", &z.blizkoPraveOko}, {"blizkoLeveOko", &z.blizkoLeveOko}}) {
    const QString o = QLatin1String(oko);
    // Adds the degree sign: 90 gives "90°". Zero stands for not filled in, so an axis or a base of
    // 0 prints as a blank.
    const auto stupne = [](qint16 v) { return v != 0 ? QString::number(v) + QChar(0x00B0) : QString(); };
    Promenne p;
    p.insert(o + QStringLiteral("_sferaDioptrie"), sSignem(b->sferaDioptrie));
    p.insert(o + QStringLiteral("_cylindrDp"), sSignem(b->cylindrDp));
    p.insert(o + QStringLiteral("_cylindrOsa"), stupne(b->cylindrOsa));
    // The prism carries no plus sign, unlike the sphere and the cylinder, and 0 is left blank.
    p.insert(o + QStringLiteral("_prismaDp"), b->prismaDp != 0.0 ? FormatujCislo(b->prismaDp, 2, formatCisel()) : QString());
    p.insert(o + QStringLiteral("_prismaBasis"), stupne(b->prismaBasis));
    for (auto it = p.cbegin(); it != p.cend(); ++it)
      t.nastav(it.key(), it.value());
  }
  t.text("jinaOptickaPomucka", z.jinaOptickaPomucka);
  t.text("vykony", z.vykony);
  t.text("posledniJinaOptickaPomuckaText", z.posledniJinaOptickaPomuckaText);
  for (const auto &[n, v] : {std::pair{"bifokalniZatavene", z.bifokalniZatavene}, {"bifokalniFranklin", z.bifokalniFranklin},
                             {"obruba", z.obruba}, {"vymenaSkel", z.vymenaSkel}, {"tvrzeni", z.tvrzeni},
                             {"brylePoprve", z.brylePoprve}, {"posledniBryle", z.posledniBryle},
                             {"posledniVymenaSkel", z.posledniVymenaSkel},
                             {"posledniJinaOptickaPomucka", z.posledniJinaOptickaPomucka}})
    t.logicka(n, v);
  // Numbers, so the list holds values and not pointers as for the strings; 0 means not given and
  // prints as a blank.
  for (const auto &[n, v] : {std::pair{"absorpcniVrstva", z.absorpcniVrstva}, {"posledniBryleVRoce", z.posledniBryleVRoce},
                             {"posledniVymenaSkelVRoce", z.posledniVymenaSkelVRoce},
                             {"posledniJinaOptickaPomuckaVRoce", z.posledniJinaOptickaPomuckaVRoce}})
    t.text(n, v != 0 ? QString::number(v) : QString());
  return t.uloha();
}

// The care texts common to OP and DP, written into the caller's job. The record must have all six
// members under these names, so a change to them in one of the two request types has to be made in
// the other as well.
template <class R> void osetrovatelskaPece(Tisk &t, const R &z) {
  for (const auto &[n, v] : {std::pair{"mobilita", &z.mobilita}, {"smyslovaOmezeni", &z.smyslovaOmezeni},
                             {"sebeobsluha", &z.sebeobsluha}})
    t.text(n, *v);
  for (const auto &[n, v] : {std::pair{"medikace", &z.medikace}, {"dalsiInformace", &z.dalsiInformace}, {"cil", &z.cil}})
    t.text(n, *v);
}

TUloha OP(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_OP(zadanka.dataZadanky);
  Tisk t("DESK16_OP");
  t.doporuceni(z, pacient);
  for (const auto &[n, v] : {std::pair{"dia", &z.dia}, {"oDia1", &z.oDia1}, {"oDia2", &z.oDia2}, {"nah1", &z.nah1},
                             {"nah2", &z.nah2}})
    t.text(n, *v);
  t.datum("platnostDo", z.platnostDo);
  // The document number is printed even when it is 0.
  t.text("cisDok", QString::number(z.cisDok));
  t.text("adresaPoskytnuti", z.adresaPoskytnuti);
  // The flags of a pair are not checked against each other: with both set both words print, with
  // neither set both variables are empty. DP uses the same four names and adds strike-outs to
  // them.
  t.text("mobilitaPlna", z.mobilitaPlna ? QStringLiteral("Plná") : QString());
  t.text("mobilitaOmezena", z.mobilitaOmezena ? QStringLiteral("Omezená") : QString());
  t.text("sebeobsluhaPlna", z.sebeobsluhaPlna ? QStringLiteral("Plná") : QString());
  t.text("sebeobsluhaOmezena", z.sebeobsluhaOmezena ? QStringLiteral("Omezená") : QString());
  t.text("stupenZavislosti", z.stupenZavislosti);
  osetrovatelskaPece(t, z);
  for (const auto &[n, v] : {std::pair{"kod1", &z.kod1}, {"textKod1", &z.textKod1}, {"kod2", &z.kod2},
                             {"textKod2", &z.textKod2}, {"kod3", &z.kod3}, {"textKod3", &z.textKod3}, {"kod4", &z.kod4},
                             {"textKod4", &z.textKod4}, {"kod5", &z.kod5}, {"textKod5", &z.textKod5}, {"kod6", &z.kod6},
                             {"textKod6", &z.textKod6}, {"kod7", &z.kod7}, {"textKod7", &z.textKod7}, {"kod8", &z.kod8},
                             {"textKod8", &z.textKod8}, {"kod9", &z.kod9}, {"textKod9", &z.textKod9}})
    t.text(n, *v);
  return t.uloha();
}

TUloha DP(const TRec_Zadanky &zadanka, const TRec_Kartoteka &pacient) {
  const auto z = NactiZadankuXML_DESK16_DP(zadanka.dataZadanky);
  Tisk t("DESK16_DP");
  t.hlavicka(z);
  t.text("pacient", z.pacient);
  // As in FT, the name is the one valid on the date of the request.
  t.text("lekarZad", vyzadanyLekar(z.icpZad, z.datZad));
  t.rodneCislo(pacient.rodCis);
  t.pojistenec("cisPojist", z.cisPojist);
  for (const auto &[n, v] : {std::pair{"dia", &z.dia}, {"oDia1", &z.oDia1}, {"oDia2", &z.oDia2}, {"oDia3", &z.oDia3},
                             {"oDia4", &z.oDia4}, {"nah1", &z.nah1}, {"nah2", &z.nah2}})
    t.text(n, *v);
  // An open validity is printed as the form's "three months".
  t.datum("platnostDo", z.platnostDo);
  // Exactly one case sets the words: a null platnostDo. With a date filled in this variable is
  // empty, so the form never shows both a date and the three months.
  t.text("platnostTriMesice", z.platnostDo.isNull() ? QStringLiteral("3 měsíce") : QString());
  for (const auto &[n, v] : {std::pair{"adZarizeniDP", &z.adZarizeniDP}, {"adresaPoskytnuti", &z.adresaPoskytnuti},
                             {"kontaktProDP", &z.kontaktProDP}})
    t.text(n, *v);
  // A mark is its word when true; its strike-out crosses the printed word when false.
  for (const auto &[n, v, slovo] :
       {std::tuple{"dalsiPrislusniciAno", z.dalsiPrislusniciAno, "Ano"}, {"dalsiPrislusniciNe", z.dalsiPrislusniciNe, "Ne"},
        {"vPeciOsSluzbyAno", z.vPeciOsSluzbyAno, "Ano"}, {"vPeciOsSluzbyNe", z.vPeciOsSluzbyNe, "Ne"},
        {"mobilitaPlna", z.mobilitaPlna, "Plná"}, {"mobilitaOmezena", z.mobilitaOmezena, "Omezená"},
        {"sebeobsluhaPlna", z.sebeobsluhaPlna, "Plná"}, {"sebeobsluhaOmezena", z.sebeobsluhaOmezena, "Omezená"}}) {
    // The words contain accented letters in UTF-8, hence fromUtf8; QLatin1String would garble
    // them.
    t.text(n, v ? QString::fromUtf8(slovo) : QString());
    // The strike-out is the exact opposite of the word: with mobilitaPlna true, mobilitaPlna is
    // "Plná" and mobilitaPlnaSkrt is empty; with it false, the word is empty and the strike-out is
    // ten hyphens. When both flags of a pair are false, both printed words are therefore crossed
    // out, unlike in ORT.
    t.nastav(QLatin1String(n) + QLatin1String("Skrt"), v ? QString() : QString(10, QLatin1Char('-')));
  }
  osetrovatelskaPece(t, z);
  for (const auto &[n, v] : {std::pair{"kod1", &z.kod1}, {"textKod1", &z.textKod1}, {"kod2", &z.kod2},
                             {"textKod2", &z.textKod2}, {"kod3", &z.kod3}, {"textKod3", &z.textKod3}, {"kod4", &z.kod4},
                             {"textKod4", &z.textKod4}, {"kod5", &z.kod5}, {"textKod5", &z.textKod5}})
    t.text(n, *v);
  return t.uloha();
}

TUloha HIS(const TRec_Zadanky &zadanka, const TRec_Kartoteka &) {
  const auto z = NactiZadankuXML_DESK16_HIS(zadanka.dataZadanky);
  // Only the first sheet, whatever the template holds.
  Tisk t("DESK16_HIS");
  t.text("kodPoj", z.kodPoj);
  t.text("icpZad", z.icpZad);
  // The requester's name comes from the doctors' codebook for the request's date, under the name
  // icpZadTxt and not lekarZad as in FT and DP.
  t.text("icpZadTxt", ZjistiNazevLekareZadatele(z.icpZad, z.datZad));
  t.text("odbZad", z.odbZad);
  t.text("stredZad", z.stredZad);
  t.datum("datZad", z.datZad);
  t.text("pacient", z.pacient);
  // Every form of the number comes from the request; the bar code holds exactly its digits.
  t.rodneCislo(z.rodCis);
  t.kladne("stari", z.stari);
  for (const auto &[n, v] : {std::pair{"bydliste", &z.bydliste}, {"cisloChorobopisu", &z.cisloChorobopisu},
                             {"predmetVysetreni", &z.predmetVysetreni}, {"trvaniNemoci", &z.trvaniNemoci},
                             {"predchoziOzarovani", &z.predchoziOzarovani},
                             {"predchoziHisVysetreni", &z.predchoziHisVysetreni},
                             {"fixacniTekutina", &z.fixacniTekutina}, {"klinickaDiagnoza", &z.klinickaDiagnoza}})
    t.text(n, *v);
  return t.uloha();
}

} // namespace

// Returns the builder without running it, or null for an unknown type, so the caller has to test
// the result before calling it. The comparison is exact and case-sensitive.
SestavUlohu UlohaTypu(const QString &typ) {
  // The table is the only way to the builders, which are local to this file: a new type needs a
  // builder and a row here. The code in the row must equal the one the builder gives to Tisk,
  // otherwise the job would carry a different type from the one asked for.
  static const std::pair<const char *, SestavUlohu> kUlohy[] = {
      {"DESK16_OB", &OB},   {"DESK16_K", &K},         {"DESK16_Z", &Z},         {"DESK16_FT", &FT},
      {"DESK16_RTG", &RTG}, {"DESK16_OKB", &OKB},     {"DESK16_OKBEUC", &OKBEUC}, {"DESK16_TRANS", &TRANS},
      {"DESK16_SCHV", &SCHV}, {"DESK16_ORT", &ORT},   {"DESK16_VYM", &VYM},     {"DESK16_BAK", &BAK},
      {"DESK16_BAK1", &BAK1}, {"DESK16_LAZ", &LAZ},   {"DESK16_OPT", &OPT},     {"DESK16_OP", &OP},
      {"DESK16_DP", &DP},   {"DESK16_HIS", &HIS},
  };
  for (const auto &[kod, u] : kUlohy)
    if (typ == QLatin1String(kod))
      return u;
  return nullptr;
}

} // namespace hx::desk::zadanky::tisk
