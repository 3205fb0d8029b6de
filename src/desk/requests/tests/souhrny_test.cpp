// The text summaries of the request types, each from a document written by the type's writer, against the
// texts the types give: labels, the order of the lines, line feeds turned to blanks, the title line.
#include "desk/requests/souhrny_zadanek.h"
#include "desk/requests/zadanky_xml.h"

#include <gtest/gtest.h>

namespace hx::desk::zadanky {
namespace {

// Checks the texts over a full round: a test fills a record, the VytvorZadankuXML function of its
// type writes the document, and the matching SestavTextZadanky function reads it back into a
// summary, compared as a string. A field lost in writing therefore fails here just as a wrong
// label does. Where a test compares both values of the second argument, true drops the title line
// and false puts it in front, except for OKB, which returns its title either way. The date helper
// den takes day, month and year in that order.
TDateTime den(int d, int m, int r) { return TDateTime::fromDate(QDate(r, m, d)); }

TEST(SouhrnZadanky, KReferralListsItsTextsButNotItsTicks) {
  TRec_Zadanka_DESK16_K r;
  r.nazev = QStringLiteral("Poukaz na vyšetření/ošetření K");
  // With no text filled, true gives an empty string but false still gives the title and a line
  // feed, so that line feed belongs to the title and does not wait for a line to follow.
  const QString prazdny = VytvorZadankuXML_DESK16_K(r);
  EXPECT_EQ(SestavTextZadanky_DESK16_K(prazdny, true), QString());
  EXPECT_EQ(SestavTextZadanky_DESK16_K(prazdny, false), QStringLiteral("Poukaz na vyšetření/ošetření K\n"));
  r.vysetreni = true; // a tick without its text gives no line
  r.odeslanAd = QStringLiteral("neurologie");
  r.duvod = QStringLiteral("bolesti\nzad");
  // Only the line feed becomes a blank: "DM\r\nII" comes out as "DM\r II". The carriage return has
  // to survive the document, because XML parsing folds a raw CR LF pair into one line feed, which
  // would give "DM II".
  r.anamneza = QStringLiteral("DM\r\nII");
  r.dokumentace = QStringLiteral("RTG");
  EXPECT_EQ(SestavTextZadanky_DESK16_K(VytvorZadankuXML_DESK16_K(r), true),
            QStringLiteral("Odeslán ad: neurologie\nDůvod požadavku (doporučení): bolesti zad\n"
                           "Závažná anamnestická data: DM\r II\nZapůjčená dokumentace: RTG"));
}

TEST(SouhrnZadanky, PhysiotherapyWithProcedureLinesAndAnEarlierEditionsName) {
  TRec_Zadanka_DESK16_FT r;
  r.nazev = QStringLiteral("Poukaz na vyšetření/ošetření FT");
  r.kontrolaDne = den(1, 2, 2025);
  r.cil = QStringLiteral("chůze");
  // Three shapes of a row: a code with a description is joined by "; ", while a description or a
  // code alone stands without a separator. Row 2 is empty and leaves no blank line.
  r.kod1 = QStringLiteral("21221");
  r.popis1 = QStringLiteral("LTV 10x");
  r.popis3 = QStringLiteral("jen popis");
  r.kod4 = QStringLiteral("21315");
  EXPECT_EQ(SestavTextZadanky_DESK16_FT(VytvorZadankuXML_DESK16_FT(r), true),
            QStringLiteral("Lékařská kontrola dne: 1.2.2025\nCíl: chůze\nPožadováno:\n21221; LTV 10x\njen popis\n21315"));
  // A document of an earlier edition keeps the name beside the description until it is saved again.
  TRec_Zadanka_DESK16_FT s;
  // popis2 holds just "10x", yet the line reads "21221 - LTV; LTV 10x": the name follows the code
  // and has also been put in front of the description on the way through the document.
  s.kod2 = QStringLiteral("21221");
  s.naz2 = QStringLiteral("LTV");
  s.popis2 = QStringLiteral("10x");
  EXPECT_EQ(SestavTextZadanky_DESK16_FT(VytvorZadankuXML_DESK16_FT(s), true), QStringLiteral("Požadováno:\n21221 - LTV; LTV 10x"));
  auto ulozeno = NactiZadankuXML_DESK16_FT(VytvorZadankuXML_DESK16_FT(s));
  // Clearing the name after reading still gives "21221; LTV 10x", so the prefix sits in the loaded
  // popis2 itself and is not taken from naz2 while the line is built.
  ulozeno.naz2.clear();
  EXPECT_EQ(SestavTextZadanky_DESK16_FT(VytvorZadankuXML_DESK16_FT(ulozeno), true), QStringLiteral("Požadováno:\n21221; LTV 10x"));
  EXPECT_EQ(SestavRadekVykonuFT(QString(), QString(), QStringLiteral("popis")), QStringLiteral("popis"));
  EXPECT_EQ(SestavRadekVykonuFT(QStringLiteral("1"), QStringLiteral("n"), QString()), QStringLiteral("1 - n"));
  EXPECT_EQ(SestavTextZadanky_DESK16_FT(VytvorZadankuXML_DESK16_FT({}), false), QStringLiteral("\n"));
}

TEST(SouhrnZadanky, XRayAndBiochemistry) {
  TRec_Zadanka_DESK16_RTG r;
  r.nazev = QStringLiteral("RTG Medipont");
  r.druhVysetreni = QStringLiteral("SONO");
  // Line feeds are turned to blanks field by field: height and weight keep theirs, so "170\n65"
  // takes two lines of the summary, while the clinical data "a\nb" become "a b".
  r.vyskaVaha = QStringLiteral("170\n65");
  r.textKlinickeUdaje = QStringLiteral("a\nb");
  EXPECT_EQ(SestavTextZadanky_DESK16_RTG(VytvorZadankuXML_DESK16_RTG(r), true),
            QStringLiteral("Druh vyšetření: SONO\nVýška / váha: 170\n65\nBližší klinické údaje: a b"));
  EXPECT_EQ(SestavTextZadanky_DESK16_RTG(VytvorZadankuXML_DESK16_RTG({}), true), QString());

  TRec_Zadanka_DESK16_OKB o;
  o.nazev = QStringLiteral("OKB Medipont");
  o.dia1 = QStringLiteral("E11");
  EXPECT_EQ(SestavTextZadanky_DESK16_OKB(VytvorZadankuXML_DESK16_OKB(o), true), QStringLiteral("OKB Medipont"));
  EXPECT_EQ(SestavTextZadanky_DESK16_OKB(VytvorZadankuXML_DESK16_OKB(o), false), QStringLiteral("OKB Medipont"));
  TRec_Zadanka_DESK16_OKBEUC e;
  e.dia1 = QStringLiteral("E11");
  e.statim = true;
  // This record has no nazev, so the empty result also means that no line feed is written for a
  // missing title; an empty FT record gives "\n" in the same case.
  EXPECT_EQ(SestavTextZadanky_DESK16_OKBEUC(VytvorZadankuXML_DESK16_OKBEUC(e), false), QString());
}

TEST(SouhrnZadanky, TransportDayHourCrewAndEscort) {
  struct Pripad {
    std::function<void(TRec_Zadanka_DESK16_TRANS &)> vypln;
    const char *souhrn;
  };
  // The rows fix the precedence: day and hour share one line when both are set, midnight counts as
  // a filled hour and gives 00:00, and doprovodNe wins when both escort marks are on. The marks
  // dojde and kamHradiZp give no text, and jinePokyny gives none until jinePokynyText is filled.
  const Pripad pripady[] = {
      {[](auto &r) { r.den = den(20, 3, 2025); }, "Den: 20.3.2025"},
      {[](auto &r) { r.den = den(20, 3, 2025); r.hodina = CasZadanky(QTime(7, 5)); }, "Den: 20.3.2025 Hodina: 07:05"},
      {[](auto &r) { r.hodina = CasZadanky(QTime(7, 5)); }, "Hodina: 07:05"},
      {[](auto &r) { r.hodina = CasZadanky(QTime(0, 0)); }, "Hodina: 00:00"},
      {[](auto &r) { r.dvouposadka = true; }, "Pokyny pro posádku: dvouposádka"},
      {[](auto &r) { r.dojde = true; r.odnestVleze = true; }, "Pokyny pro posádku: odnést vleže"},
      {[](auto &r) { r.jinePokyny = true; r.jinePokynyText = QStringLiteral("s kyslíkem"); }, "Pokyny pro posádku: s kyslíkem"},
      {[](auto &r) { r.dojde = true; r.jinePokyny = true; }, ""},
      {[](auto &r) { r.doprovodAno = true; r.doprovodNe = true; }, "Doprovod: ne"},
      {[](auto &r) { r.doprovodAno = true; r.duvodDoprovodu = QStringLiteral("dítě"); }, "Doprovod: ano\nDůvod doprovodu: dítě"},
      {[](auto &r) { r.duvod = QStringLiteral("po\noperaci"); r.kamHradiZp = true; r.nejblizsiSzz = QStringLiteral("FN"); },
       "Důvod k transportu: po operaci\nNejbližší SZZ: FN"},
      {[](auto &r) { r.trvalyPobyt = QStringLiteral("Brno"); r.odkud = QStringLiteral("domov"); r.kam = QStringLiteral("FN"); },
       "Trvalý pobyt: Brno\nOdkud: domov\nKam: FN"},
  };
  for (const Pripad &p : pripady) {
    // The record is made anew for each row, or marks set by an earlier row would add lines to the
    // later ones.
    TRec_Zadanka_DESK16_TRANS r;
    r.nazev = QStringLiteral("Příkaz ke zdravotnímu transportu");
    p.vypln(r);
    EXPECT_EQ(SestavTextZadanky_DESK16_TRANS(VytvorZadankuXML_DESK16_TRANS(r), true), QString::fromUtf8(p.souhrn)) << p.souhrn;
  }
  TRec_Zadanka_DESK16_TRANS r;
  r.nazev = QStringLiteral("Příkaz ke zdravotnímu transportu");
  EXPECT_EQ(SestavTextZadanky_DESK16_TRANS(VytvorZadankuXML_DESK16_TRANS(r), false), QStringLiteral("Příkaz ke zdravotnímu transportu\n"));
}

TEST(SouhrnZadanky, ApprovalItemLines) {
  struct Pripad {
    const char *skupina, *kod, *naz;
    qint32 provedeni, baleni, ks, km;
    const char *radek;
  };
  // Groups 1, 2 and 3 give the prefixes HVLP, IVLP and PZT; an empty group or 9 gives none. The
  // third row has 2 packages and 10 pieces but names only the pieces. With nothing but 3 pieces
  // given, the line starts at the amount, without a leading "; ".
  const Pripad pripady[] = {
      {"1", "0012345", "Lék", 0, 2, 0, 0, "HVLP 0012345 - Lék; počet balení: 2"},
      {"1", "0012345", "Lék", 0, 0, 0, 0, "HVLP 0012345 - Lék"},
      {"2", "0012345", "Lék", 0, 2, 10, 0, "IVLP 0012345 - Lék; počet kusů: 10"},
      {"3", "", "Vozík", 1, 0, 0, 120, "PZT - Vozík; počet kilometrů: 120"},
      {"", "", "Jen název", 0, 0, 0, 0, "Jen název"},
      {"9", "123", "", 0, 0, 0, 0, "123"},
      {"", "", "", 0, 0, 3, 0, "počet kusů: 3"},
      {"", "", "", 0, 0, 0, 0, ""},
  };
  for (const Pripad &p : pripady)
    EXPECT_EQ(SestavRadekPolozkySCHV(QString::fromUtf8(p.skupina), QString::fromUtf8(p.kod), QString::fromUtf8(p.naz), p.provedeni,
                                     p.baleni, p.ks, p.km),
              QString::fromUtf8(p.radek));

  TRec_Zadanka_DESK16_SCHV r;
  r.nazev = QStringLiteral("Žádanka o schválení (povolení)");
  r.proPacienta = true;
  // With both marks on, the facility label is taken; once this one is turned off below, the same
  // text appears under the patient label.
  r.proZarizeni = true;
  r.textPro = QStringLiteral("MUDr. Dobrý\nambulance");
  r.skupina = QStringLiteral("1");
  r.kod = QStringLiteral("0012345");
  r.specifikace = QStringLiteral("dvě\nřádky");
  r.platnostDo = den(31, 12, 2025);
  EXPECT_EQ(SestavTextZadanky_DESK16_SCHV(VytvorZadankuXML_DESK16_SCHV(r), true),
            QStringLiteral("Pro zařízení: MUDr. Dobrý ambulance\nHVLP 0012345\nSpecifikace požadavku: dvě řádky\nPlatnost do: 31.12.2025"));
  r.proZarizeni = false;
  r.platnostDo = {};
  EXPECT_TRUE(SestavTextZadanky_DESK16_SCHV(VytvorZadankuXML_DESK16_SCHV(r), false)
                  .startsWith(QStringLiteral("Žádanka o schválení (povolení)\nPro pacienta: MUDr. Dobrý ambulance\n")));
  TRec_Zadanka_DESK16_SCHV bez;
  // A text with neither of the two marks has no label to stand under, so it is left out.
  bez.textPro = QStringLiteral("nikdo");
  EXPECT_EQ(SestavTextZadanky_DESK16_SCHV(VytvorZadankuXML_DESK16_SCHV(bez), true), QString());
}

TEST(SouhrnZadanky, AidsVoucherLine) {
  struct Pripad {
    const char *kod, *naz;
    double pocet;
    const char *radek;
  };
  // A whole count prints without decimals, a fraction with two and a comma: 1.5 gives "1,50" and
  // 1234.5 gives "1234,50", with no thousands separator. Zero counts as not given. The " x "
  // appears only when a code or a name follows it.
  const Pripad pripady[] = {{"1234567", "Pás", 2, "2 x 1234567 - Pás"},   {"1234567", "Pás", 1.5, "1,50 x 1234567 - Pás"},
                            {"1234567", "Pás", 0, "1234567 - Pás"},      {"", "Pás", 3, "3 x Pás"},
                            {"", "", 1234.5, "1234,50"},                  {"", "", 0, ""}};
  for (const Pripad &p : pripady) {
    TRec_Zadanka_DESK16_ORT r;
    r.nazev = QStringLiteral("Poukaz na léčebnou a ortopedickou pomůcku");
    r.kod = QString::fromUtf8(p.kod);
    r.naz = QString::fromUtf8(p.naz);
    r.pocet = p.pocet;
    EXPECT_EQ(SestavTextZadanky_DESK16_ORT(VytvorZadankuXML_DESK16_ORT(r), true), QString::fromUtf8(p.radek)) << p.radek;
    EXPECT_EQ(SestavTextZadanky_DESK16_ORT(VytvorZadankuXML_DESK16_ORT(r), false),
              QStringLiteral("Poukaz na léčebnou a ortopedickou pomůcku\n") + QString::fromUtf8(p.radek));
  }
}

TEST(SouhrnZadanky, ExchangeListBacteriologyAndSpaProposal) {
  TRec_Zadanka_DESK16_VYM v;
  v.dia = QStringLiteral("J06\nakutní\r");
  v.pozadovano = QStringLiteral("ORL");
  EXPECT_EQ(SestavTextZadanky_DESK16_VYM(VytvorZadankuXML_DESK16_VYM(v), true), QStringLiteral("Dg.: J06 akutní\r\nPožadováno: ORL"));
  EXPECT_EQ(SestavTextZadanky_DESK16_VYM(VytvorZadankuXML_DESK16_VYM({}), true), QString());

  TRec_Zadanka_DESK16_BAK b;
  b.nazev = QStringLiteral("Žádanka o bakteriologické vyšetření");
  EXPECT_EQ(SestavTextZadanky_DESK16_BAK(VytvorZadankuXML_DESK16_BAK(b), false), QStringLiteral("Žádanka o bakteriologické vyšetření\n"));
  b.diagnoza = QStringLiteral("angína\nstrep.");
  b.vysMikroskopicke = true;
  b.vysCitlivost = true;
  // Blanks are not trimmed and count as a filled text: the expected line ends in three blanks, one
  // from the label and two from the value.
  b.vysBacilonosicstvi = QStringLiteral("  ");
  EXPECT_EQ(SestavTextZadanky_DESK16_BAK(VytvorZadankuXML_DESK16_BAK(b), true),
            QStringLiteral("Diagnóza: angína strep.\nMikroskopické vyšetření\nCitlivost\nVyšetření na bacilonosičství:   "));

  TRec_Zadanka_DESK16_LAZ l;
  // Only the second place is filled, so no "; " may stand before it; when dopMisto1 is added
  // below, the two are joined in field order on one line.
  l.dopMisto2 = QStringLiteral("Luhačovice");
  l.zprava = QStringLiteral("stav\npo operaci");
  EXPECT_EQ(SestavTextZadanky_DESK16_LAZ(VytvorZadankuXML_DESK16_LAZ(l), true),
            QStringLiteral("Doporučené místo pro lázeňskou léčbu: Luhačovice\nLékařská zpráva: stav po operaci"));
  l.dopMisto1 = QStringLiteral("Jeseník");
  l.diaSlovy = QStringLiteral("artróza");
  EXPECT_EQ(SestavTextZadanky_DESK16_LAZ(VytvorZadankuXML_DESK16_LAZ(l), true),
            QStringLiteral("Diagnóza pro lázeňskou péči (slovy): artróza\nDoporučené místo pro lázeňskou léčbu: Jeseník; Luhačovice\n"
                           "Lékařská zpráva: stav po operaci"));
}

TEST(SouhrnZadanky, SpectaclesHaveOnlyTheirTitle) {
  TRec_Zadanka_DESK16_OPT r;
  r.nazev = QStringLiteral("Poukaz na brýle a optickou pomůcku");
  r.obruba = true;
  EXPECT_EQ(SestavTextZadanky_DESK16_OPT(VytvorZadankuXML_DESK16_OPT(r), true), QString());
  EXPECT_EQ(SestavTextZadanky_DESK16_OPT(VytvorZadankuXML_DESK16_OPT(r), false), QStringLiteral("Poukaz na brýle a optickou pomůcku\n"));
  // "ano" is not an accepted value of a tick. Although this type yields no text with true, the
  // document is still read, so bad content throws instead of passing as an empty summary.
  EXPECT_THROW(SestavTextZadanky_DESK16_OPT(QStringLiteral("<Zadanka><obruba>ano</obruba></Zadanka>"), true), EHX_Zadanka);
}

TEST(SouhrnZadanky, NursingAndHomeCareEachWithItsOwnGoalLabel) {
  TRec_Zadanka_DESK16_OP o;
  o.nazev = QStringLiteral("Poukaz na vyšetření/ošetření OP");
  o.mobilitaOmezena = true; // the mark alone gives no line
  // Each line feed in the text is replaced, not only the first. The code in kod1, filled below,
  // has no line in this summary.
  o.medikace = QStringLiteral("inzulín\nmetformin\ndieta");
  o.stupenZavislosti = QStringLiteral("II");
  o.cil = QStringLiteral("hojení");
  o.kod1 = QStringLiteral("06313");
  EXPECT_EQ(SestavTextZadanky_DESK16_OP(VytvorZadankuXML_DESK16_OP(o), true),
            QStringLiteral("Přiznaný stupeň závislosti: II\nVýznamné údaje o současné medikaci: inzulín metformin dieta\n"
                           "Cíl předepsané péče: hojení"));
  EXPECT_EQ(SestavTextZadanky_DESK16_OP(VytvorZadankuXML_DESK16_OP({}), false), QStringLiteral("\n"));

  TRec_Zadanka_DESK16_DP d;
  d.adZarizeniDP = QStringLiteral("Agentura");
  d.adresaPoskytnuti = QStringLiteral("Lesní 4");
  d.kontaktProDP = QStringLiteral("dcera");
  d.cil = QStringLiteral("soběstačnost");
  d.platnostDo = den(6, 4, 2025);
  EXPECT_EQ(SestavTextZadanky_DESK16_DP(VytvorZadankuXML_DESK16_DP(d), true),
            QStringLiteral("Ad zařízení domácí péče: Agentura\nAdresa poskytnutí: Lesní 4\nKontaktní osoba pro DP: dcera\n"
                           "Cíl předepsané DP: soběstačnost"));
}

TEST(SouhrnZadanky, TheDailyNotesGetTheSummaryOrAMessageNamingTheRequest) {
  TRec_Zadanka_DESK16_VYM v;
  v.pozadovano = QStringLiteral("ORL");
  EXPECT_EQ(TextZadankyKZaznamu(QStringLiteral("DESK16_VYM"), den(7, 1, 2025), VytvorZadankuXML_DESK16_VYM(v)),
            QStringLiteral("Požadováno: ORL"));
  // These codes have no summary, and the caller gets an empty string for them rather than an error
  // or a title.
  for (const char *bez : {"DESK16_OB", "DESK16_Z", "DESK16_BAK1", "DESK16_HIS", "DESK16_NIC"})
    EXPECT_EQ(TextZadankyKZaznamu(QString::fromLatin1(bez), den(7, 1, 2025), QStringLiteral("<Zadanka/>")), QString()) << bez;
  // An unreadable document is reported in the returned text, not by an exception. The comparison
  // stops before the column number, which depends on where the parser gives up, and the time 9:30
  // is dropped from the date.
  EXPECT_TRUE(TextZadankyKZaznamu(QStringLiteral("DESK16_K"), TDateTime::fromDateTime(QDate(2025, 1, 7), QTime(9, 30)),
                                  QStringLiteral("<Zadanka><duvod>"))
                  .startsWith(QStringLiteral("Žádanku „Poukaz na vyšetření/ošetření K“ ze dne 7.1.2025 nelze přečíst: obsah není "
                                             "platný dokument XML (řádek 1, sloupec ")));
}

} // namespace
} // namespace hx::desk::zadanky
