// Each request type printed with each of its built-in templates from a fixture: the variables the printer got
// are the type's list, the sheets are the template's, what the sheets show; the biochemistry forms at their
// positions, the transport order's sheet questions, the marks the templates show by the variables.
#include "desk/requests/tests/tisk_fixture.h"

#include "desk/requests/zadanky_xml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace hx::desk::zadanky::testing {
namespace {

// Prints filled requests with chosen templates and compares the recorded jobs with expectations
// written out by hand. The small list builders here feed promenneTypu(), which gives the variable
// names expected for a type, while fixture() gives the type's document as XML.
// TiskTypuSuite::vytiskni() joins the two sides: it makes a template the default, empties the
// recorders, prints and returns the page texts. The tests then look at the names and number of
// sheets, the visible texts, the positions, the questions asked between sheets, and finally the
// variables without any printing. The values in fixture() are tied to the expected texts in all of
// these tests, so changing one means checking the others.
QStringList s(std::initializer_list<const char *> n) {
  QStringList out;
  for (const char *x : n)
    out << QString::fromLatin1(x);
  return out;
}
// Gives the plain name followed by ten numbered ones with two digits each: boxed("rodCis") yields
// rodCis, rodCis_01 and so on up to rodCis_10, eleven names in all. The zero padding matters
// because the names are compared as text.
QStringList boxed(const char *n) {
  QStringList out{QString::fromLatin1(n)};
  for (int i = 1; i <= 10; ++i)
    out << QStringLiteral("%1_%2").arg(QLatin1String(n)).arg(i, 2, 10, QLatin1Char('0'));
  return out;
}
// Thirteen names: the eleven from boxed() and the Txt and BC forms. The order within these lists
// is free, because the comparison sorts both sides first.
const QStringList RC = boxed("rodCis") + s({"rodCisTxt", "rodCisBC"});
const QStringList CP = boxed("cisPojist") + s({"cisPojistTxt", "cisPojistBC"});
// The header names shared by many types. Types that lack some of them, such as DESK16_VYM or
// DESK16_BAK, spell out their own.
const QStringList H = s({"kodPoj", "icpZad", "odbZad", "stredZad", "datZad"});
// Numbered pairs side by side, counted from 1 without padding: dvojice("kod", "popis", 2) gives
// kod1, popis1, kod2, popis2. The count n is the number of rows the type offers: 6 for DESK16_FT,
// 9 for DESK16_OP and 5 for DESK16_DP.
QStringList dvojice(const char *a, const char *b, int n) {
  QStringList out;
  for (int i = 1; i <= n; ++i)
    out << QString::fromLatin1(a) + QString::number(i) << QString::fromLatin1(b) + QString::number(i);
  return out;
}

/// The variables of each type's print as its Part lists them.
QStringList promenneTypu(const QString &typ) {
  // Built once, on the first call, when the constants above are already initialised. Names must
  // not repeat within a type: they are compared with the keys of a map, which are unique, so a
  // name listed twice would make the test fail.
  static const std::map<QString, QStringList> v = {
      {"DESK16_OB", H + s({"pacient"}) + RC + CP +
                        s({"dia", "oDia1", "oDia2", "oDia3", "oDia4", "nah1", "nah2", "odeslanAd", "pozadovano", "poznamka"})},
      {"DESK16_K", H + s({"pacient"}) + RC + CP +
                       s({"dia", "oDia1", "oDia2", "nah1", "nah2", "odeslanAd", "konsVys", "vysetreni", "osetreni", "prevzeti",
                          "hospitalizace", "textVysetreni", "textOsetreni", "textPrevzeti", "textHospitalizace", "duvod",
                          "anamneza", "vysledky", "rozvaha", "lecba", "dokumentace"})},
      {"DESK16_Z", H + s({"pacient"}) + RC + CP +
                       s({"dia", "oDia1", "oDia2", "nah1", "nah2", "odeslanAd", "pozadRTG", "pozadCT", "pozadMR", "pozadNM",
                          "pozadUS", "pozadOst", "pozadOstText", "specifikace", "specialniPozadavek", "klinickaDiagnoza",
                          "duvodPozadavku", "adresaPojistence", "posVysKdy", "posVysKde", "posVysVykon",
                          "zapujcenaDokumAnoNe", "pacientChodiNechodi", "hmotnost", "vyska", "alergieVAnamneze",
                          "dalsiInformace"})},
      {"DESK16_FT", s({"kodPoj", "icpZad", "lekarZad", "odbZad", "stredZad", "datZad", "pacient"}) + RC + CP +
                        s({"dia", "oDia1", "oDia2", "nah1", "nah2", "adresaPoskytnuti", "kontrolaDne", "odeslanAd", "stav",
                           "cil", "upozorneni"}) +
                        dvojice("kod", "popis", 6)},
      {"DESK16_RTG", s({"druhVysetreniRTG", "druhVysetreniSONO", "druhVysetreniMMG", "druhVysetreniCT"}) + H +
                         s({"prijmeni", "jmeno"}) + RC + CP + s({"bydliste", "vyskaVaha", "dia", "textVysetreni", "textKlinickeUdaje"})},
      {"DESK16_OKB", H + s({"pacient"}) + RC + CP + s({"diagnozy"})},
      {"DESK16_OKBEUC", H + RC + CP +
                            s({"pohlavi", "datNar", "samoplatce", "statim", "vysledkyOsobne", "prijmeni", "jmeno", "titul",
                               "titulZa", "dia1", "dia2", "diagnozy", "telefon", "fax", "bydliste"})},
      {"DESK16_TRANS", H + s({"pacient"}) + RC + CP +
                           s({"dia", "oDia1", "oDia2", "nah1", "nah2", "den", "hodina", "duvod", "trvalyPobyt", "odkud",
                              "nejblizsiSzz", "kam", "odkudHradiZp", "nejblizsiSzzHradiZp", "kamHradiZp", "dojde",
                              "dojdeSPomoci", "odnestVsede", "odnestVleze", "dvouposadka", "jinePokynyText", "doprovod",
                              "duvodDoprovodu"})},
      {"DESK16_SCHV", H + RC + CP +
                          s({"textPro", "skupina", "kod", "naz", "specifikace", "zduvodneni", "pocProvedeni", "pocBaleni",
                             "pocKs", "pocKm", "platnostDo"})},
      {"DESK16_ORT", H + s({"pacient"}) + RC + CP +
                         s({"bydliste", "uhrada_I", "uhrada_C", "uhrada_P", "dia", "skrtTrvala", "skrtDocasna", "mesice",
                            "skrtNova", "skrtRepasovana", "skupina", "kod", "naz", "pocet"})},
      {"DESK16_VYM", s({"kodPoj", "datZad", "pacient"}) + RC + CP +
                         s({"rokNar", "bydliste", "zamestnavatel", "subjektivniPotize", "objektivniNalez", "dia",
                            "dosavadniLecba", "pozadovano"})},
      {"DESK16_BAK", s({"kodPoj", "datZad", "pacient"}) + RC +
                         s({"stari", "bydliste", "diagnoza", "material", "antibiotika", "vysMikroskopicke", "vysKultivacni",
                            "vysCitlivost", "vysBacilonosicstvi"})},
      {"DESK16_BAK1", s({"icpZad", "odbZad", "stredZad"}) + RC +
                          s({"kodPoj", "samoplatce", "datZad", "prijmeni", "jmeno", "titul", "titulZa", "ulice", "obec", "psc",
                             "bydliste", "diaKMaterialu", "diaZakladni", "klinickeUdaje", "datCasOdberu", "datOdberu",
                             "casOdberu", "datCasOdberuTxt", "datOdberuTxt", "casOdberuTxt", "odebral"})},
      {"DESK16_LAZ", H + s({"pacient"}) + RC + CP + s({"bydliste", "zamest", "zasPriJm"}) + boxed("zasCisPojist") +
                         s({"zasCisPojistTxt", "zasCisPojistBC", "zasZamest", "zasBydliste", "diaSlovy", "indikace", "dia",
                            "dopMisto1", "dopMisto2", "zprava"})},
      {"DESK16_OP", H + s({"pacient"}) + RC + CP +
                        s({"dia", "oDia1", "oDia2", "nah1", "nah2", "platnostDo", "cisDok", "adresaPoskytnuti", "mobilitaPlna",
                           "mobilitaOmezena", "mobilita", "smyslovaOmezeni", "sebeobsluhaPlna", "sebeobsluhaOmezena",
                           "sebeobsluha", "stupenZavislosti", "medikace", "dalsiInformace", "cil"}) +
                        dvojice("kod", "textKod", 9)},
      {"DESK16_HIS", s({"kodPoj", "icpZad", "icpZadTxt", "odbZad", "stredZad", "datZad", "pacient"}) + RC +
                         s({"stari", "bydliste", "cisloChorobopisu", "predmetVysetreni", "trvaniNemoci", "predchoziOzarovani",
                            "predchoziHisVysetreni", "fixacniTekutina", "klinickaDiagnoza"})},
  };
  if (typ == u"DESK16_OPT") {
    QStringList mrizka;
    // Four eye and distance groups with five values each give twenty names, for example
    // dalkaPraveOko_sferaDioptrie.
    for (const char *o : {"dalkaPraveOko", "dalkaLeveOko", "blizkoPraveOko", "blizkoLeveOko"})
      for (const char *f : {"sferaDioptrie", "cylindrDp", "cylindrOsa", "prismaDp", "prismaBasis"})
        mrizka << QStringLiteral("%1_%2").arg(QLatin1String(o), QLatin1String(f));
    return H + s({"prijmeni", "jmeno", "bydliste", "dia"}) + RC + CP + s({"uhrada_I", "uhrada_C", "uhrada_P"}) + mrizka +
           s({"jinaOptickaPomucka", "vykony", "posledniJinaOptickaPomuckaText", "bifokalniZatavene", "bifokalniFranklin",
              "obruba", "vymenaSkel", "tvrzeni", "brylePoprve", "posledniBryle", "posledniVymenaSkel",
              "posledniJinaOptickaPomucka", "absorpcniVrstva", "posledniBryleVRoce", "posledniVymenaSkelVRoce",
              "posledniJinaOptickaPomuckaVRoce"});
  }
  if (typ == u"DESK16_DP") {
    QStringList znacky;
    // Each mark comes with a partner that strikes it out, so eight marks make sixteen names.
    // DESK16_OP uses four of the same marks but has no Skrt partners.
    for (const char *m : {"dalsiPrislusniciAno", "dalsiPrislusniciNe", "vPeciOsSluzbyAno", "vPeciOsSluzbyNe", "mobilitaPlna",
                          "mobilitaOmezena", "sebeobsluhaPlna", "sebeobsluhaOmezena"})
      znacky << QString::fromLatin1(m) << QString::fromLatin1(m) + QStringLiteral("Skrt");
    return H + s({"pacient", "lekarZad"}) + RC + CP +
           s({"dia", "oDia1", "oDia2", "oDia3", "oDia4", "nah1", "nah2", "platnostDo", "platnostTriMesice", "adZarizeniDP",
              "adresaPoskytnuti", "kontaktProDP"}) +
           znacky + s({"mobilita", "smyslovaOmezeni", "sebeobsluha", "medikace", "dalsiInformace", "cil"}) +
           dvojice("kod", "textKod", 5);
  }
  // Throws for a type without an entry, so a type added to TypyZadanek() fails the test loudly
  // instead of being compared with an empty list. The result is a copy that the caller may sort.
  return v.at(typ);
}

// A template, so any record with these members can be passed without a common base. The VYM and
// BAK branches of fixture() set their type, name, insurer code and date themselves.
template <class R> void hlavicka(R &r, const char *typ) {
  r.typ = QString::fromLatin1(typ);
  // Reads the type set on the line before, so the two assignments must stay in this order.
  r.nazev = NazevTypuZadanky(r.typ);
  r.kodPoj = QStringLiteral("111");
  // Must equal the kod_icl inserted in TiskTypuSuite::SetUp(); otherwise the names MUDr. Žadatel
  // and MUDr. Lékař would not be found.
  r.icpZad = QStringLiteral("12345678");
  r.odbZad = QStringLiteral("001");
  r.stredZad = QStringLiteral("123456");
  r.datZad = TDateTime::fromDate(2025, 1, 7);
}

/// A filled request of each type, as its editor would store it.
QString fixture(const QString &typ) {
  const QString pacient = QStringLiteral("Nováková Eva; Lesní 4, Tišnov");
  // Equal to the birth number on the patient's card, so with this value a sheet cannot tell which
  // of the two was printed. Where the source matters, the branches below store a different number.
  const QString cp = QStringLiteral("8551011234");
  if (typ == u"DESK16_OB") {
    TRec_Zadanka_DESK16_OB r;
    hlavicka(r, "DESK16_OB");
    r.pacient = pacient, r.cisPojist = cp, r.dia = QStringLiteral("J06"), r.oDia1 = QStringLiteral("I10");
    // The line break is deliberate. textyUlohy() joins the lines of one item with a space, so the
    // sheet is searched for "EKG ECHO".
    r.odeslanAd = QStringLiteral("interna"), r.pozadovano = QStringLiteral("EKG\nECHO"), r.poznamka = QStringLiteral("spěchá");
    return VytvorZadankuXML_DESK16_OB(r);
  }
  if (typ == u"DESK16_K") {
    TRec_Zadanka_DESK16_K r;
    hlavicka(r, "DESK16_K");
    r.pacient = pacient, r.cisPojist = cp, r.dia = QStringLiteral("M54"), r.odeslanAd = QStringLiteral("neurologie");
    r.vysetreni = true, r.textVysetreni = QStringLiteral("EMG"), r.duvod = QStringLiteral("bolesti zad");
    // The one filled field that makes the K form need its second sheet.
    // SecondSheetsAskedAsEachTypeDecides clears it and then expects a single sheet.
    r.dokumentace = QStringLiteral("RTG snímky");
    return VytvorZadankuXML_DESK16_K(r);
  }
  if (typ == u"DESK16_Z") {
    TRec_Zadanka_DESK16_Z r;
    hlavicka(r, "DESK16_Z");
    r.pacient = pacient, r.cisPojist = cp, r.dia = QStringLiteral("M170"), r.pozadCT = true;
    // Both answers are set at once to pin which one wins: the variable must read "Ne".
    r.specifikace = QStringLiteral("koleno vpravo"), r.zapujcenaDokumAno = true, r.zapujcenaDokumNe = true;
    r.pacientChodi = true, r.hmotnost = 75, r.posVysKdy = TDateTime::fromDate(2024, 11, 20);
    return VytvorZadankuXML_DESK16_Z(r);
  }
  if (typ == u"DESK16_FT") {
    TRec_Zadanka_DESK16_FT r;
    hlavicka(r, "DESK16_FT");
    r.pacient = pacient, r.cisPojist = cp, r.dia = QStringLiteral("M545"), r.stav = QStringLiteral("lumbago");
    // The first and the last of six rows are filled. One FT template is expected to leave the
    // sixth row out and the A4 one to show it, so the last row tells them apart.
    r.kod1 = QStringLiteral("21221"), r.popis1 = QStringLiteral("LTV 10x"), r.kod6 = QStringLiteral("21315");
    r.popis6 = QStringLiteral("šestý výkon");
    return VytvorZadankuXML_DESK16_FT(r);
  }
  if (typ == u"DESK16_RTG") {
    TRec_Zadanka_DESK16_RTG r;
    hlavicka(r, "DESK16_RTG");
    // One text selects the kind of examination, while the printer gets four separate druhVysetreni
    // variables. No insured number is set, so the number expected on the sheet comes from the
    // patient's card.
    r.druhVysetreni = QStringLiteral("SONO"), r.prijmeni = QStringLiteral("Nováková"), r.jmeno = QStringLiteral("Eva");
    r.bydliste = QStringLiteral("Tišnov"), r.vyskaVaha = QStringLiteral("170/65"), r.textVysetreni = QStringLiteral("břicho");
    return VytvorZadankuXML_DESK16_RTG(r);
  }
  if (typ == u"DESK16_OKB") {
    TRec_Zadanka_DESK16_OKB r;
    hlavicka(r, "DESK16_OKB");
    // The second diagnosis stays empty on purpose. The sheet must read "E11, I10", without a blank
    // entry between the two.
    r.pacient = QStringLiteral("Nováková Eva"), r.dia1 = QStringLiteral("E11"), r.dia3 = QStringLiteral("I10");
    return VytvorZadankuXML_DESK16_OKB(r);
  }
  if (typ == u"DESK16_OKBEUC") {
    TRec_Zadanka_DESK16_OKBEUC r;
    hlavicka(r, "DESK16_OKBEUC");
    // Differs from the card in the last three digits, so 85 51 01/1111 on the form proves that the
    // stored number is printed. The sex and the urgent flag further down produce the two "|" marks
    // that the position test looks for.
    r.rodCis = QStringLiteral("8551011111"), r.pohlavi = QStringLiteral("Z"), r.datNar = TDateTime::fromDate(1985, 1, 1);
    r.prijmeni = QStringLiteral("Nováková"), r.jmeno = QStringLiteral("Eva"), r.dia1 = QStringLiteral("E11");
    r.statim = true, r.telefon = QStringLiteral("603123456");
    return VytvorZadankuXML_DESK16_OKBEUC(r);
  }
  if (typ == u"DESK16_TRANS") {
    TRec_Zadanka_DESK16_TRANS r;
    hlavicka(r, "DESK16_TRANS");
    // Single-digit hour and minute, so the expected "07:05" also checks the zero padding.
    r.pacient = pacient, r.cisPojist = cp, r.den = TDateTime::fromDate(2025, 3, 20), r.hodina = CasZadanky(QTime(7, 5));
    r.odkud = QStringLiteral("domov"), r.kam = QStringLiteral("FN Brno"), r.kamHradiZp = true, r.dvouposadka = true;
    // Both flags are set again, but here the result must be "doprovod - Ano". In DESK16_Z the
    // negative answer wins, so the two types cannot share one rule.
    r.doprovodAno = true, r.doprovodNe = true;
    return VytvorZadankuXML_DESK16_TRANS(r);
  }
  if (typ == u"DESK16_SCHV") {
    TRec_Zadanka_DESK16_SCHV r;
    hlavicka(r, "DESK16_SCHV");
    r.proPacienta = true, r.textPro = pacient, r.cisPojist = cp, r.skupina = QStringLiteral("1");
    // The leading zeros show that the code is carried as text. Of the counts only pocBaleni is
    // filled; the untouched pocKm is expected as "0", not as an empty text.
    r.kod = QStringLiteral("0012345"), r.naz = QStringLiteral("Lék"), r.pocBaleni = 2;
    return VytvorZadankuXML_DESK16_SCHV(r);
  }
  if (typ == u"DESK16_ORT") {
    TRec_Zadanka_DESK16_ORT r;
    hlavicka(r, "DESK16_ORT");
    r.pacient = pacient, r.cisPojist = cp, r.uhrada = QStringLiteral("C"), r.trvala = true, r.nova = true;
    // The amount needs both a thousands separator and a second decimal: 1234.5 is expected as 1
    // 234,50.
    r.kod = QStringLiteral("1234567"), r.naz = QStringLiteral("Pás"), r.pocet = 1234.5, r.skupina = QStringLiteral("04");
    return VytvorZadankuXML_DESK16_ORT(r);
  }
  if (typ == u"DESK16_VYM") {
    TRec_Zadanka_DESK16_VYM r;
    r.typ = typ, r.nazev = NazevTypuZadanky(typ), r.kodPoj = QStringLiteral("111"), r.datZad = TDateTime::fromDate(2025, 1, 7);
    // A birth number unlike the card's. The sheet must show the card's 85 51 01/1234 and must not
    // show 80 01 01/1007.
    r.pacient = pacient, r.rodCis = QStringLiteral("8001011007"), r.rokNar = 1985, r.dia = QStringLiteral("J06");
    r.pozadovano = QStringLiteral("ORL vyšetření");
    return VytvorZadankuXML_DESK16_VYM(r);
  }
  if (typ == u"DESK16_BAK") {
    TRec_Zadanka_DESK16_BAK r;
    r.typ = typ, r.nazev = NazevTypuZadanky(typ), r.kodPoj = QStringLiteral("111"), r.datZad = TDateTime::fromDate(2025, 1, 7);
    // Nine digits and unlike the card's number. Here the content wins over the card, and the tenth
    // box has to be filled with a blank.
    r.pacient = pacient, r.rodCis = QStringLiteral("805101123"), r.stari = 44, r.material = QStringLiteral("výtěr");
    r.vysKultivacni = true;
    return VytvorZadankuXML_DESK16_BAK(r);
  }
  if (typ == u"DESK16_BAK1") {
    TRec_Zadanka_DESK16_BAK1 r;
    hlavicka(r, "DESK16_BAK1");
    r.rodCis = QStringLiteral("805101123"), r.samoplatce = true, r.prijmeni = QStringLiteral("Nováková");
    r.ulice = QStringLiteral("Lesní 4"), r.obec = QStringLiteral("Tišnov"), r.psc = QStringLiteral("66601");
    // One moment feeds several variables. The sheet shows it as the date 07.01.2025 and the time
    // 14:05, both with leading zeros.
    r.datCasOdberu = TDateTime::fromDateTime(QDate(2025, 1, 7), QTime(14, 5)), r.odebral = QStringLiteral("sestra Nová");
    return VytvorZadankuXML_DESK16_BAK1(r);
  }
  if (typ == u"DESK16_LAZ") {
    TRec_Zadanka_DESK16_LAZ r;
    hlavicka(r, "DESK16_LAZ");
    // The second insured number has nine digits, so it can be told from the patient's own
    // ten-digit one on the same sheet.
    r.pacient = pacient, r.cisPojist = cp, r.zasCisPojist = QStringLiteral("500101123"), r.dopMisto1 = QStringLiteral("Jeseník");
    r.zprava = QStringLiteral("stav po operaci");
    return VytvorZadankuXML_DESK16_LAZ(r);
  }
  if (typ == u"DESK16_OPT") {
    TRec_Zadanka_DESK16_OPT r;
    hlavicka(r, "DESK16_OPT");
    r.prijmeni = QStringLiteral("Nováková"), r.jmeno = QStringLiteral("Eva"), r.cisPojist = cp, r.uhrada = QStringLiteral("P");
    // The five values follow the order of the names in promenneTypu(): -1.25, -0.5, 180, 2 and 90
    // appear as -1,25, -0,50, 180°, 2,00 and 90°. The left eye gets only its first value, a
    // positive one, so that the plus sign of +0,75 is checked too.
    r.dalkaPraveOko = {-1.25, -0.5, 180, 2, 90}, r.dalkaLeveOko.sferaDioptrie = 0.75, r.obruba = true;
    r.absorpcniVrstva = 15, r.posledniBryle = true, r.posledniBryleVRoce = 2020;
    return VytvorZadankuXML_DESK16_OPT(r);
  }
  if (typ == u"DESK16_OP") {
    TRec_Zadanka_DESK16_OP r;
    hlavicka(r, "DESK16_OP");
    r.cisDok = 1, r.pacient = QStringLiteral("Nováková Eva"), r.cisPojist = cp, r.mobilitaOmezena = true;
    // The ninth row is the last one the type has, so a template or variable loop that stops early
    // is noticed.
    r.medikace = QStringLiteral("inzulín"), r.kod9 = QStringLiteral("06313"), r.textKod9 = QStringLiteral("2x denně");
    return VytvorZadankuXML_DESK16_OP(r);
  }
  if (typ == u"DESK16_DP") {
    TRec_Zadanka_DESK16_DP r;
    hlavicka(r, "DESK16_DP");
    // Of each answer pair at most one side is set, so the sheet has something to strike out. The
    // validity date stays unset, which is what brings up "3 měsíce".
    r.pacient = QStringLiteral("Nováková Eva"), r.cisPojist = cp, r.dalsiPrislusniciNe = true, r.mobilitaPlna = true;
    r.adZarizeniDP = QStringLiteral("Agentura Pečovatel"), r.kod1 = QStringLiteral("06129");
    return VytvorZadankuXML_DESK16_DP(r);
  }
  // Every code not matched above ends here, not only DESK16_HIS. A new type needs its own branch
  // before this point, or it would be printed with a histology document.
  TRec_Zadanka_DESK16_HIS r;
  hlavicka(r, "DESK16_HIS");
  r.pacient = pacient, r.rodCis = QStringLiteral("805101123"), r.stari = 44, r.fixacniTekutina = QStringLiteral("formol");
  return VytvorZadankuXML_DESK16_HIS(r);
}

class TiskTypuSuite : public TiskZadanekSuite {
protected:
  void SetUp() override {
    // The base must run first: it empties CisZadatele and CisLekari and would delete the rows
    // inserted below.
    TiskZadanekSuite::SetUp();
    // The same code gets a different name in each table, so a printed name reveals which table was
    // read. The validity range covers the request date 7 January 2025.
    sql("insert into CisZadatele (kod_icl, datz, datu, naz) values ('12345678', '2020-01-01', '9999-12-31', 'MUDr. Žadatel')");
    sql("insert into CisLekari (kod_icl, datz, datu, naz) values ('12345678', '2020-01-01', '9999-12-31', 'MUDr. Lékař')");
  }
  /// Prints the type's fixture with the template of that file; the texts of the jobs' pages.
  QStringList vytiskni(const QString &typ, const QString &soubor, const QString &dokument = {}) {
    // VytiskniZadanku() takes no template argument, so the template is chosen through the default
    // flag in the catalogue. The choice remains after this call.
    vychozi(soubor);
    // Emptied so that the results, including the messages the tests read afterwards, belong to
    // this print alone. Prepared answers in odpovedi are left untouched, so a test can set them
    // before calling.
    ulohy.clear();
    tisky.clear();
    zpravy.clear();
    // An empty dokument means the type's fixture. The check is an EXPECT because a fatal assertion
    // cannot be used in a function that returns a value; after a failure the returned list may
    // therefore be empty. A print cancelled at a later sheet still has to return true.
    EXPECT_TRUE(VytiskniZadanku(radek(typ, dokument.isEmpty() ? fixture(typ) : dokument), pacientKarty(), {}, nullptr)) << soubor.toStdString();
    // The name comes from the template alone, so a second print with the same template replaces
    // the earlier PDF.
    ulozUlohy(QFileInfo(soubor).completeBaseName());
    QStringList out;
    for (const Uloha &u : ulohy)
      out << textyUlohy(u);
    return out;
  }
  // Joins all sheets into one text, for checks that do not care which sheet carries the words.
  static QString jedna(const QStringList &texty) { return texty.join(u'\n'); }
};

TEST_F(TiskTypuSuite, EveryTemplateOfEveryTypePrintsItsSheetsWithTheTypesVariables) {
  // Sheets per template as the type prints them, the questions answered OK.
  const std::map<QString, int> listu = {
      {"DESK16_K.hxs", 2}, {"DESK16_K_VZP06k1999_Podtisk.hxs", 2}, {"DESK16_K_Podtisk.hxs", 2}, {"DESK16_K_DITIS11500613.hxs", 2},
      {"DESK16_RTG_Podtisk.hxs", 2}, {"DESK16_TRANS_VZP_34_1999_Podtisk.hxs", 2}, {"DESK16_TRANS_Podtisk.hxs", 3},
      {"DESK16_ORT_VZP_13_Podtisk.hxs", 2}, {"DESK16_ORT_Podtisk_II.hxs", 2}, {"DESK16_ORT_Podtisk_I.hxs", 2},
      {"DESK16_BAK_Podtisk.hxs", 2}, {"DESK16_LAZ_VZP_15_Podtisk.hxs", 5}, {"DESK16_OPT_Podtisk_II.hxs", 2},
      {"DESK16_OPT_Podtisk_I.hxs", 2}, {"DESK16_OPT_VZP_12_2009_II.hxs", 2}, {"DESK16_OPT_VZP_12_2009_I.hxs", 2},
      {"DESK16_OPT_SEVT_24902_II.hxs", 2}, {"DESK16_OPT_SEVT_24902_I.hxs", 2}};
  // Counts the templates really visited. The loops run over the catalogue itself, so without the
  // total at the end a template lost from it would go unnoticed.
  int sablon = 0;
  for (const TTypZadanky &t : TypyZadanek()) {
    const QString typ = QString::fromLatin1(t.kod);
    QStringList ocekavane = promenneTypu(typ);
    std::sort(ocekavane.begin(), ocekavane.end());
    const QStringList soubory = sablonyTypu(typ);
    // Without this check a type with no built-in template would skip the inner loop and pass
    // untested.
    ASSERT_FALSE(soubory.isEmpty()) << t.kod;
    for (const QString &soubor : soubory) {
      ++sablon;
      vytiskni(typ, soubor);
      const auto it = listu.find(soubor);
      // Fatal for the test, so a wrong number of sheets stops here instead of being followed by
      // comparisons on the wrong jobs.
      ASSERT_EQ(int(ulohy.size()), it == listu.end() ? 1 : it->second) << soubor.toStdString();
      for (const Uloha &u : ulohy) {
        // Sheets go to the printer as separate jobs of one page each, never as one job with
        // several pages.
        EXPECT_EQ(u.sestava.strany.size(), 1) << soubor.toStdString();
        EXPECT_EQ(u.sestava.nazev, NazevTypuZadanky(typ));
        EXPECT_EQ(u.tiskarna, QStringLiteral("Kancelář"));
        QStringList jmena = u.promenne.keys();
        std::sort(jmena.begin(), jmena.end());
        // Comparing complete lists catches a variable too many as well as one too few. It is done
        // for each job, so the variables must still be set when the last sheet goes out.
        EXPECT_EQ(jmena, ocekavane) << soubor.toStdString();
        EXPECT_FALSE(hx::tisk::exportujPdf(u.sestava, {}, false).isEmpty());
      }
      // Only messages titled "Tisk žádanky" count as trouble. The requests to insert another sheet
      // carry the title "Tisk formuláře" and are expected for several templates.
      EXPECT_TRUE(texty(QStringLiteral("Tisk žádanky")).isEmpty()) << soubor.toStdString();
    }
  }
  // Has to be changed together with the set of built-in templates.
  EXPECT_EQ(sablon, 59);
}

TEST_F(TiskTypuSuite, WhatTheSheetsShow) {
  struct Pripad {
    const char *soubor;
    // Texts that must appear somewhere on the sheets, and texts that must not. The second list
    // tells apart similar layouts and the two possible sources of a number.
    std::vector<const char *> ano, ne;
  };
  // Expected texts use plain spaces, since textyUlohy() replaces the non-breaking ones; "1 234,50"
  // would otherwise not match. Spacing around the slash is significant: the DESK16_OP row demands
  // "85 51 01 / 1234" and forbids "85 51 01/1234".
  const Pripad pripady[] = {
      {"DESK16_OB_VZP06x2009.hxs", {"Nováková Eva; Lesní 4, Tišnov", "85 51 01 / 1234", "J06", "I10", "interna", "EKG ECHO", "7.1.2025"}, {"POUKAZ"}},
      {"DESK16_K_Podtisk.hxs", {"EMG", "X", "bolesti zad", "RTG snímky", "Závažná anamnestická data"}, {"V. symbol"}},
      {"DESK16_Z_VZP06z_2009_Podtisk.hxs", {"Ne", "Chodí", "75", "20.11.2024", "koleno vpravo"}, {"Nechodí"}},
      {"DESK16_FT_VZP06ft.hxs", {"LTV 10x", "21221", "lumbago"}, {"šestý výkon", "MUDr. Žadatel"}},
      {"DESK16_FT_VZP06ft_Podtisk_A4.hxs", {"šestý výkon", "21315"}, {}},
      {"DESK16_RTG_Zjednodusena_Podtisk.hxs", {"Nováková", "85 51 01/1234"}, {"170/65"}},
      {"DESK16_RTG.hxs", {"X", "170/65", "břicho"}, {}},
      {"DESK16_SCHV_DITIS_11502106.hxs", {"0012345", "Lék", "2", "85 51 01 / 1234"}, {}},
      {"DESK16_ORT_TENA.hxs", {"1 234,50", "--------------------", "1234567", "Pás", "X"}, {}},
      {"DESK16_VYM_Podtisk.hxs", {"85 51 01/1234", "1985", "ORL vyšetření", "VÝMĚNNÝ LIST - POUKAZ"}, {"80 01 01/1007"}},
      {"DESK16_BAK_SEVT_147991.hxs", {"80 51 01/123", "44", "Kultivační", "výtěr"}, {"85 51 01"}},
      {"DESK16_BAK1_F0214_Leden_2012.hxs", {"NOVÁKOVÁ", "80 51 01/123", "Lesní 4, Tišnov, 66601", "07.01.2025", "14:05", "sestra Nová", "\u2713"}, {}},
      {"DESK16_LAZ_DITIS_1150150.hxs", {"85 51 01 / 1234", "50 01 01 / 123", "Jeseník", "stav po operaci"}, {}},
      {"DESK16_OP.hxs", {"85 51 01 / 1234", "Omezená", "06313", "2x denně", "123456", "1"}, {"85 51 01/1234"}},
      {"DESK16_DP_VZP06dp1999.hxs", {"3 měsíce", "Agentura Pečovatel", "----------", "MUDr. Žadatel", "Plná"}, {}},
      {"DESK16_HIS_Podtisk.hxs", {"IČP: 12345678  Odb:001", "MUDr. Lékař", "80 51 01/123", "44", "formol"}, {"85 51 01"}},
  };
  for (const Pripad &p : pripady) {
    const QString soubor = QString::fromLatin1(p.soubor);
    // The type is the first two parts of the file name: DESK16_OB_VZP06x2009.hxs gives DESK16_OB.
    // With just two parts the extension is still attached, so DESK16_RTG.hxs needs the removal to
    // become DESK16_RTG.
    QString typ = soubor.section(u'_', 0, 1).remove(QStringLiteral(".hxs"));
    const QString vse = jedna(vytiskni(typ, soubor));
    for (const char *a : p.ano)
      EXPECT_TRUE(vse.contains(QString::fromUtf8(a))) << p.soubor << ": " << a << "\n" << vse.toStdString();
    for (const char *n : p.ne)
      EXPECT_FALSE(vse.contains(QString::fromUtf8(n))) << p.soubor << ": " << n;
  }
}

/// The item printed with that text, by its position in mm from the page's corner.
const hx::tisk::TPolozka *polozka(const Uloha &u, const QString &text) {
  // Looks at the first page only and needs the whole text of an item to match; the first hit wins.
  // The returned pointer leads into the job, so it must not be used after ulohy is cleared, which
  // each vytiskni() does.
  for (const hx::tisk::TPolozka &p : u.sestava.strany.at(0).polozky)
    if (p.radky.join(u' ') == text)
      return &p;
  // Callers assert on this before reading the position.
  return nullptr;
}

TEST_F(TiskTypuSuite, BiochemistryFormsPrintAtTheirPositions) {
  vytiskni(QStringLiteral("DESK16_OKB"), QStringLiteral("DESK16_OKB.hxs"));
  ASSERT_EQ(ulohy.size(), 1u);
  // The page measures 148 by 210 mm, the A5 size, and the positions below count from its corner
  // with nothing added.
  EXPECT_NEAR(ulohy[0].sestava.strany[0].sirka, 148, 0.01);
  EXPECT_NEAR(ulohy[0].sestava.strany[0].vyska, 210, 0.01);
  struct Misto {
    const char *text;
    double x, y, w;
  };
  for (const Misto &m : {Misto{"Nováková Eva", 20, 18.5, 50}, Misto{"85 51 01/1234", 20, 27, 50}, Misto{"E11, I10", 22, 35.5, 48},
                         Misto{"111", 30, 44, 12}, Misto{"7.1.2025", 21, 53.5, 25}}) {
    const hx::tisk::TPolozka *p = polozka(ulohy[0], QString::fromUtf8(m.text));
    ASSERT_NE(p, nullptr) << m.text;
    EXPECT_NEAR(p->r.left(), m.x, 0.5) << m.text;
    EXPECT_NEAR(p->r.top(), m.y, 0.5) << m.text;
    EXPECT_NEAR(p->r.width(), m.w, 0.5) << m.text;
    EXPECT_NEAR(p->r.height(), 5, 0.5) << m.text;
  }
  // No null check is needed here, because the loop above has already asserted that this item
  // exists.
  EXPECT_TRUE(polozka(ulohy[0], QStringLiteral("Nováková Eva"))->tucne);

  // The older Euroclinicum form: the stored birth number, the female and urgent marks; 6 mm margins.
  vytiskni(QStringLiteral("DESK16_OKBEUC"), QStringLiteral("DESK16_OKBEUC.hxs"));
  ASSERT_EQ(ulohy.size(), 1u);
  EXPECT_NEAR(ulohy[0].sestava.strany[0].sirka, 297, 0.01);
  // These positions lie inside the margins, so 6 is added to both: the birth number given as 30,
  // 12 must be printed at 36, 18. The widths are listed but not compared for this form.
  for (const Misto &m : {Misto{"85 51 01/1111", 30, 12, 41.5}, Misto{"1.1.1985", 38.5, 17.7, 41}, Misto{"Nováková", 21.5, 23.4, 84},
                         Misto{"Eva", 21.5, 29.1, 46}, Misto{"111", 93.5, 29.1, 12}, Misto{"E11", 21.5, 34.8, 16},
                         Misto{"603123456", 67.5, 34.8, 38}, Misto{"IČP:", 180, 23, 13}, Misto{"12345678", 193, 23, 20},
                         Misto{"7.1.2025", 193, 35, 20}}) {
    const hx::tisk::TPolozka *p = polozka(ulohy[0], QString::fromUtf8(m.text));
    ASSERT_NE(p, nullptr) << m.text;
    EXPECT_NEAR(p->r.left(), 6 + m.x, 0.5) << m.text;
    EXPECT_NEAR(p->r.top(), 6 + m.y, 0.5) << m.text;
  }
  // The marks have no text of their own to search for, so every item reading "|" is collected,
  // with the margin taken off again.
  std::vector<std::pair<double, double>> znacky;
  for (const hx::tisk::TPolozka &p : ulohy[0].sestava.strany[0].polozky)
    if (p.radky.join(QString()) == u"|")
      znacky.push_back({p.r.left() - 6, p.r.top() - 6});
  // An exact comparison, unlike the tolerances above. It holds because whole and half millimetres
  // are exact in a double. It also fixes the number of marks and their order on the page, so an
  // extra mark for another box would fail.
  EXPECT_EQ(znacky, (std::vector<std::pair<double, double>>{{83.5, 12}, {21, 40.5}})) << "female and urgent";

  // The 2014 form: the surname in capitals, the patient's current temporary address.
  vytiskni(QStringLiteral("DESK16_OKBEUC"), QStringLiteral("DESK16_OKBEUC_I.hxs"));
  // The address is not part of the stored document; it comes from the card's pUlice, pObec and
  // pPSC.
  for (const Misto &m : {Misto{"NOVÁKOVÁ", 15, 19.7, 35}, Misto{"Lesní 4, Tišnov, 66601", 27, 42.5, 79}, Misto{"7.1.2025", 121, 48.2, 20}}) {
    const hx::tisk::TPolozka *p = polozka(ulohy.at(0), QString::fromUtf8(m.text));
    ASSERT_NE(p, nullptr) << m.text;
    EXPECT_NEAR(p->r.left(), 6 + m.x, 0.5) << m.text;
    EXPECT_NEAR(p->r.top(), 6 + m.y, 0.5) << m.text;
  }
}

TEST_F(TiskTypuSuite, TransportAsksBeforeEachFurtherSheetWithItsOutlineText) {
  vytiskni(QStringLiteral("DESK16_TRANS"), QStringLiteral("DESK16_TRANS_Podtisk.hxs"));
  ASSERT_EQ(ulohy.size(), 3u);
  // Three sheets need two questions, as the first sheet prints without asking. The list comparison
  // also fixes their order.
  EXPECT_EQ(texty(QStringLiteral("Tisk formuláře")),
            (QStringList{QStringLiteral("Vložte prosím formulář...\n\nList 2/2, Strana 1/2"),
                         QStringLiteral("Vložte prosím formulář...\n\nList 2/2, Strana 2/2")}));
  EXPECT_TRUE(textyUlohy(ulohy[2])[0].contains(QStringLiteral("POUČENÍ POJIŠTĚNCE")));
  EXPECT_TRUE(textyUlohy(ulohy[0])[0].contains(QStringLiteral("07:05")));
  EXPECT_TRUE(textyUlohy(ulohy[0])[0].contains(QStringLiteral("dvouposádka")));
  // Cancel at the first question prints page 1 only.
  odpovedi = {QMessageBox::Cancel};
  vytiskni(QStringLiteral("DESK16_TRANS"), QStringLiteral("DESK16_TRANS_Podtisk.hxs"));
  EXPECT_EQ(ulohy.size(), 1u);
  // Cancel ends the whole print: there is no second question, although a third sheet would have
  // followed.
  EXPECT_EQ(texty(QStringLiteral("Tisk formuláře")).size(), 1);
  // The older blank-paper form asks without an outline text; a one-sheet form never asks.
  vytiskni(QStringLiteral("DESK16_TRANS"), QStringLiteral("DESK16_TRANS_VZP_34_1999_Podtisk.hxs"));
  EXPECT_EQ(texty(QStringLiteral("Tisk formuláře")), QStringList{QStringLiteral("Vložte prosím formulář...")});
  EXPECT_TRUE(jedna(textyUlohy(ulohy.at(1))).contains(QStringLiteral("doprovod - Ano")));
  vytiskni(QStringLiteral("DESK16_TRANS"), QStringLiteral("DESK16_TRANS_DITIS_1150340_III.hxs"));
  EXPECT_TRUE(texty(QStringLiteral("Tisk formuláře")).isEmpty());
}

TEST_F(TiskTypuSuite, SecondSheetsAskedAsEachTypeDecides) {
  // K asks only when a back-side text is filled.
  TRec_Zadanka_DESK16_K k = NactiZadankuXML_DESK16_K(fixture(QStringLiteral("DESK16_K")));
  k.dokumentace.clear();
  vytiskni(QStringLiteral("DESK16_K"), QStringLiteral("DESK16_K_Podtisk.hxs"), VytvorZadankuXML_DESK16_K(k));
  EXPECT_EQ(ulohy.size(), 1u);
  EXPECT_TRUE(texty(QStringLiteral("Tisk formuláře")).isEmpty());
  // RTG always asks with its two-page edition; Cancel keeps the first sheet.
  odpovedi = {QMessageBox::Cancel};
  // The document is written from an untouched record, so the question cannot depend on any filled
  // field. It is passed explicitly because an empty argument would bring in the fixture.
  vytiskni(QStringLiteral("DESK16_RTG"), QStringLiteral("DESK16_RTG_Podtisk.hxs"),
           VytvorZadankuXML_DESK16_RTG(TRec_Zadanka_DESK16_RTG{}));
  EXPECT_EQ(ulohy.size(), 1u);
  EXPECT_EQ(texty(QStringLiteral("Tisk formuláře")).size(), 1);
  // The spectacles: the marks of the ticked boxes only, the declaration on the second sheet.
  vytiskni(QStringLiteral("DESK16_OPT"), QStringLiteral("DESK16_OPT_Podtisk_II.hxs"));
  ASSERT_EQ(ulohy.size(), 2u);
  // Counts items consisting of a single "X". An "X" inside a longer text is not counted, so labels
  // on the sheet do not disturb the result.
  const auto znacek = [](const Uloha &u) {
    int n = 0;
    for (const hx::tisk::TPolozka &p : u.sestava.strany[0].polozky)
      n += p.radky.join(QString()) == u"X";
    return n;
  };
  // The two marks come from uhrada "P" and obruba in the fixture; any mark printed for an unticked
  // box would raise the count.
  EXPECT_EQ(znacek(ulohy[0]), 2) << "hradí pacient, obruba";
  EXPECT_EQ(znacek(ulohy[1]), 1) << "posledni brýle";
  const QString prvni = textyUlohy(ulohy[0])[0];
  // The last pattern is the ten-digit insured number with one item per box, on consecutive lines
  // of the page text.
  for (const char *t : {"-1,25", "-0,50", "180°", "2,00", "90°", "+0,75", "15", "8\n5\n5\n1\n0\n1\n1\n2\n3\n4"})
    EXPECT_TRUE(prvni.contains(QString::fromUtf8(t))) << t;
  EXPECT_TRUE(textyUlohy(ulohy[1])[0].contains(QStringLiteral("2020")));
  // A user template of two pages prints the histology list's first page only, without asking.
  hx::tisk::TSablona dve = hx::tisk::nactiSablonu(hx::tisk::NactiVestavenouSablonu(QStringLiteral("DESK16_HIS_Podtisk.hxs")));
  dve.stranky << dve.stranky.first();
  const QUuid id = QUuid::createUuid();
  sql("insert into TiskoveSablony (id, formular, jmeno, tiskovaSablona) values (?, 'DESK16_HIS', 'Dvě strany', ?)",
      {id, hx::tisk::ulozSablonu(dve)});
  // The reload has to come between the insert and the loop, because the loop marks the new row as
  // default among the rows already loaded.
  NactiTiskoveSablony();
  for (TRadekKatalogu &r : MD_TiskoveSablony())
    if (r.formular == u"DESK16_HIS")
      r.vychoziSablona = r.id == id;
  // vytiskni() selects a template by its built-in file name, which does not fit this inserted one.
  // The recorders are therefore cleared and the print called directly.
  ulohy.clear();
  zpravy.clear();
  ASSERT_TRUE(VytiskniZadanku(radek(QStringLiteral("DESK16_HIS"), fixture(QStringLiteral("DESK16_HIS"))), pacientKarty(), {}, nullptr));
  EXPECT_EQ(ulohy.size(), 1u);
  EXPECT_TRUE(texty(QStringLiteral("Tisk formuláře")).isEmpty());
}

TEST_F(TiskTypuSuite, VariablesTakenFromTheContentOrThePatientAsEachTypeSays) {
  const TRec_Kartoteka p = pacientKarty();
  // Computes the variables without printing, so no template or sheet question plays a part. Each
  // call builds the fixture anew, which is why results checked several times are kept in a
  // variable.
  const auto v = [&](const char *typ) {
    return PromenneTiskuZadanky(radek(QString::fromLatin1(typ), fixture(QString::fromLatin1(typ))), p).promenne;
  };
  // The patient's birth number on the referrals, the content's on the bacteriology and histology requests.
  EXPECT_EQ(v("DESK16_OB").value(QStringLiteral("rodCis_10")).toString(), QStringLiteral("4"));
  EXPECT_EQ(v("DESK16_OB").value(QStringLiteral("rodCisBC")).toString(), QStringLiteral("8551011234"));
  const auto bak = v("DESK16_BAK");
  // Nine digits are filled up to ten characters, so the value ends with a space. The bar code
  // variable keeps that space for bacteriology, while for histology below it must be the bare nine
  // digits.
  EXPECT_EQ(bak.value(QStringLiteral("rodCis")).toString(), QStringLiteral("805101123 "));
  EXPECT_EQ(bak.value(QStringLiteral("rodCis_01")).toString(), QStringLiteral("8"));
  EXPECT_EQ(bak.value(QStringLiteral("rodCis_10")).toString(), QStringLiteral(" "));
  EXPECT_EQ(bak.value(QStringLiteral("rodCisBC")).toString(), QStringLiteral("805101123 "));
  const auto his = v("DESK16_HIS");
  EXPECT_EQ(his.value(QStringLiteral("rodCis")).toString(), QStringLiteral("805101123 "));
  // The second digit of 805101123; the card's number would give "5".
  EXPECT_EQ(his.value(QStringLiteral("rodCis_02")).toString(), QStringLiteral("0"));
  EXPECT_EQ(his.value(QStringLiteral("rodCisBC")).toString(), QStringLiteral("805101123"));
  EXPECT_EQ(his.value(QStringLiteral("icpZadTxt")).toString(), QStringLiteral("MUDr. Lékař"));
  // Marks and their strike-outs, "3 months" for an open validity, Booleans as values.
  const auto dp = v("DESK16_DP");
  EXPECT_EQ(dp.value(QStringLiteral("dalsiPrislusniciNe")).toString(), QStringLiteral("Ne"));
  // A chosen answer has its text and no strike-out, the other one has ten dashes and no text. An
  // unknown name would give an empty string here as well; that the names exist is proved by the
  // comparison of the full lists in the first test.
  EXPECT_EQ(dp.value(QStringLiteral("dalsiPrislusniciNeSkrt")).toString(), QString());
  EXPECT_EQ(dp.value(QStringLiteral("dalsiPrislusniciAno")).toString(), QString());
  EXPECT_EQ(dp.value(QStringLiteral("dalsiPrislusniciAnoSkrt")).toString(), QStringLiteral("----------"));
  EXPECT_EQ(dp.value(QStringLiteral("platnostTriMesice")).toString(), QStringLiteral("3 měsíce"));
  EXPECT_EQ(dp.value(QStringLiteral("lekarZad")).toString(), QStringLiteral("MUDr. Žadatel"));
  const auto okbeuc = v("DESK16_OKBEUC");
  // The type is checked because a text "true" would look the same once converted to a string,
  // while templates receive a real Boolean.
  EXPECT_EQ(okbeuc.value(QStringLiteral("statim")).typeId(), QMetaType::Bool);
  EXPECT_EQ(okbeuc.value(QStringLiteral("bydliste")).toString(), QStringLiteral("Lesní 4, Tišnov, 66601"));
  TRec_Kartoteka bezPrechodne = p;
  // Emptying the street alone is enough. The temporary town and postcode are still filled, yet the
  // whole address must change to the permanent one and not mix the two.
  bezPrechodne.pUlice.clear();
  EXPECT_EQ(PromenneTiskuZadanky(radek(QStringLiteral("DESK16_OKBEUC"), fixture(QStringLiteral("DESK16_OKBEUC"))), bezPrechodne)
                .promenne.value(QStringLiteral("bydliste"))
                .toString(),
            QStringLiteral("Nádražní 1, Brno, 60200"));
  const auto z = v("DESK16_Z");
  EXPECT_EQ(z.value(QStringLiteral("zapujcenaDokumAnoNe")).toString(), QStringLiteral("Ne"));
  // An unfilled height becomes an empty text and not "0". The counts of DESK16_SCHV behave the
  // other way round, as pocKm below shows.
  EXPECT_EQ(z.value(QStringLiteral("vyska")).toString(), QString());
  EXPECT_EQ(z.value(QStringLiteral("pozadOstText")).toString(), QString());
  const auto ort = v("DESK16_ORT");
  // Twenty dashes, twice as many as the strike-outs of DESK16_DP. The permanent option is ticked,
  // so the temporary one is struck out.
  EXPECT_EQ(ort.value(QStringLiteral("skrtDocasna")).toString(), QString(20, u'-'));
  EXPECT_EQ(ort.value(QStringLiteral("skrtTrvala")).toString(), QString());
  EXPECT_EQ(ort.value(QStringLiteral("uhrada_C")).toString(), QStringLiteral("X"));
  // The raw variable holds a non-breaking space between the thousands, unlike the page texts in
  // the other tests, where it has been replaced.
  EXPECT_EQ(ort.value(QStringLiteral("pocet")).toString(), QStringLiteral("1\u00A0234,50"));
  EXPECT_EQ(v("DESK16_SCHV").value(QStringLiteral("pocKm")).toString(), QStringLiteral("0"));
  // Nine digits without a trailing space, so the padding seen on the bacteriology birth number
  // does not apply to this variable.
  EXPECT_EQ(v("DESK16_LAZ").value(QStringLiteral("zasCisPojist")).toString(), QStringLiteral("500101123"));
  EXPECT_EQ(v("DESK16_LAZ").value(QStringLiteral("cisPojist")).toString(), QStringLiteral("8551011234"));
  const auto bak1 = v("DESK16_BAK1");
  EXPECT_EQ(bak1.value(QStringLiteral("datCasOdberuTxt")).toString(), QStringLiteral("07.01.2025 14:05"));
  EXPECT_EQ(bak1.value(QStringLiteral("samoplatce")).typeId(), QMetaType::Bool);
  EXPECT_EQ(v("DESK16_TRANS").value(QStringLiteral("doprovod")).toString(), QStringLiteral("doprovod - Ano"));
  EXPECT_EQ(v("DESK16_OP").value(QStringLiteral("mobilitaOmezena")).toString(), QStringLiteral("Omezená"));
  // The rows end at nine, so no tenth name may be created.
  EXPECT_FALSE(v("DESK16_OP").contains(QStringLiteral("kod10")));
}

} // namespace
} // namespace hx::desk::zadanky::testing
