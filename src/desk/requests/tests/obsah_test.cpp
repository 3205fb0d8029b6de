// The content documents of the eighteen request types: each written from a fixture record byte for byte as the
// document composed by hand, and read back equal; then the reader's rules over a table of element texts.
#include "desk/requests/zadanky_xml.h"

#include <QtCore/QDate>

#include <gtest/gtest.h>

namespace hx::desk::zadanky {
namespace {

// Checks that each request record is written as exactly the expected XML text and that reading
// this text gives an equal record. A test fills a record, often through hlavicka, and composes the
// expected text from HLAVA7 and its own elements wrapped by dokument. overZapisACteni then runs
// the writer and the reader over the pair. A few tests go on to alter the text or the record, to
// pin down element order, missing parts and empty values. The last test checks the table of types
// that lists the documents. The tests share only constants and helpers, so they can run in any
// order.
const QString kDeklarace = QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?>\r\n");

// Line ends stand only after the declaration and after the closing root tag. The elements follow
// each other with nothing between them, so a writer that indented its output would fail the
// comparison.
QString dokument(const char *prvky) {
  return kDeklarace + QStringLiteral("<Zadanka>") + QString::fromUtf8(prvky) + QStringLiteral("</Zadanka>\r\n");
}

// Takes day, month, year, the reverse of QDate's order: den(7, 1, 2025) is 7 January. A day of
// zero or less passes a null QDate on instead of a real one.
TDateTime den(int d, int m, int r) { return TDateTime::fromDate(d > 0 ? QDate(r, m, d) : QDate()); }

/// The header the insurers' forms share, filled as a request of 7 January 2025.
template <class R> void hlavicka(R &r, const char *typ, const char *nazev) {
  // Being a template, this fits any record with these seven fields, whatever their order in the
  // document. Tests whose request has no requester, or leaves part of the header empty, fill
  // theirs by hand.
  r.typ = QString::fromUtf8(typ);
  r.nazev = QString::fromUtf8(nazev);
  r.kodPoj = QStringLiteral("111");
  r.icpZad = QStringLiteral("12345678");
  // The codes are texts, so the leading zeros of 001 must come through unchanged.
  r.odbZad = QStringLiteral("001");
  r.stredZad = QStringLiteral("123456");
  r.datZad = den(7, 1, 2025);
}
// Has to agree with hlavicka value for value: changing one without the other breaks every test
// that uses both. Both arguments must be string literals, since the macro relies on the joining of
// adjacent literals. It suits only documents whose first seven elements come in this order; the
// X-ray request, for one, puts druhVysetreni before kodPoj and spells its header out.
#define HLAVA7(typ, nazev)                                                                                       \
  "<typ>" typ "</typ><nazev>" nazev "</nazev><kodPoj>111</kodPoj><icpZad>12345678</icpZad><odbZad>001</odbZad>" \
  "<stredZad>123456</stredZad><datZad>7.1.2025</datZad>"

// R is deduced from the record, the writer and the reader together, so pairing the functions of
// two different types does not compile.
template <class R> void overZapisACteni(const R &r, QString (*zapis)(const R &), R (*cti)(const QString &),
                                         const QString &rucne) {
  const QString d = zapis(r);
  // The two texts are compared before reading, so a mistake made alike by writer and reader cannot
  // cancel itself out. Converting to std::string lets the test framework print both texts when
  // they differ.
  EXPECT_EQ(d.toStdString(), rucne.toStdString());
  // Reads the writer's own output, not the hand-made text. The record's operator== decides, so a
  // field that the reader drops shows up here if the fixture gave it a value other than the
  // default.
  EXPECT_TRUE(cti(d) == r) << "read back differs";
}

TEST(ObsahZadanky, GeneralReferralWithEscapedTextsAndEmptyElements) {
  TRec_Zadanka_DESK16_OB r;
  hlavicka(r, "DESK16_OB", "Poukaz na vyšetření/ošetření");
  r.pacient = QStringLiteral("Novák Jan; Lesní 4, Brno");
  r.cisPojist = QStringLiteral("8001011007");
  r.dia = QStringLiteral("J06");
  r.oDia1 = QStringLiteral("I10");
  // Ampersand and angle brackets are markup in XML, so the text has to come out as &amp;
  // &lt;kardio&gt; and be turned back on reading.
  r.odeslanAd = QStringLiteral("Interna & <kardio>");
  // Mixes a bare line feed with a CR LF pair. XML parsers turn a literal CR LF into a single LF,
  // so the carriage return is written as &#13; to survive the way back, while the line feeds stay
  // as they are.
  r.pozadovano = QStringLiteral("EKG\nECHO\r\nkontrola");
  overZapisACteni(r, &VytvorZadankuXML_DESK16_OB, &NactiZadankuXML_DESK16_OB,
                  dokument(HLAVA7("DESK16_OB", "Poukaz na vyšetření/ošetření")
                           "<pacient>Novák Jan; Lesní 4, Brno</pacient><cisPojist>8001011007</cisPojist><dia>J06</dia>"
                           "<oDia1>I10</oDia1><oDia2/><oDia3/><oDia4/><nah1/><nah2/>"
                           "<odeslanAd>Interna &amp; &lt;kardio&gt;</odeslanAd>"
                           "<pozadovano>EKG\nECHO&#13;\nkontrola</pozadovano><poznamka/>"));
}

// Shows that nothing is left out of the document: an unset mark is written as false and an unset
// text as an empty element.
TEST(ObsahZadanky, KReferral) {
  TRec_Zadanka_DESK16_K r;
  hlavicka(r, "DESK16_K", "Poukaz na vyšetření/ošetření K");
  r.pacient = QStringLiteral("Nováková Eva");
  r.cisPojist = QStringLiteral("8551011234");
  r.dia = QStringLiteral("M54");
  // The second slot is filled while the first stays empty. The gap has to be kept as <oDia1/>, and
  // the code must not move up.
  r.oDia2 = QStringLiteral("E11");
  r.odeslanAd = QStringLiteral("neurologie");
  r.vysetreni = true;
  r.textVysetreni = QStringLiteral("EMG");
  // A mark and its text are independent: this one is true while textHospitalizace stays empty,
  // whereas vysetreni above has both.
  r.hospitalizace = true;
  r.duvod = QStringLiteral("bolesti zad");
  r.dokumentace = QStringLiteral("RTG snímky");
  overZapisACteni(r, &VytvorZadankuXML_DESK16_K, &NactiZadankuXML_DESK16_K,
                  dokument(HLAVA7("DESK16_K", "Poukaz na vyšetření/ošetření K")
                           "<pacient>Nováková Eva</pacient><cisPojist>8551011234</cisPojist><dia>M54</dia><oDia1/>"
                           "<oDia2>E11</oDia2><nah1/><nah2/><odeslanAd>neurologie</odeslanAd><konsVys>false</konsVys>"
                           "<vysetreni>true</vysetreni><textVysetreni>EMG</textVysetreni><osetreni>false</osetreni>"
                           "<textOsetreni/><prevzeti>false</prevzeti><textPrevzeti/><hospitalizace>true</hospitalizace>"
                           "<textHospitalizace/><duvod>bolesti zad</duvod><anamneza/><vysledky/><rozvaha/><lecba/>"
                           "<dokumentace>RTG snímky</dokumentace>"));
}

TEST(ObsahZadanky, ImagingReferralWithNumbersAndASecondDate) {
  TRec_Zadanka_DESK16_Z r;
  hlavicka(r, "DESK16_Z", "Poukaz na vyšetření/ošetření Z");
  r.pacient = QStringLiteral("Dvořák Petr");
  r.cisPojist = QStringLiteral("7003031234");
  r.dia = QStringLiteral("M170");
  r.pozadRTG = true;
  r.specifikace = QStringLiteral("koleno vpravo");
  // A date other than the request's own, written in the same form, day first and without padding:
  // 20.11.2024.
  r.posVysKdy = den(20, 11, 2024);
  r.posVysKde = QStringLiteral("FN Brno");
  // The yes and no answers are two separate marks, each with its own element, so neither is
  // derived from the other. Here Ano is written as false and Ne as true.
  r.zapujcenaDokumNe = true;
  r.pacientChodi = true;
  r.hmotnost = 82;
  // A negative number is written as it stands, <vyska>-1</vyska>, and must read back as -1,
  // neither as zero nor as an empty element.
  r.vyska = -1;
  overZapisACteni(r, &VytvorZadankuXML_DESK16_Z, &NactiZadankuXML_DESK16_Z,
                  dokument(HLAVA7("DESK16_Z", "Poukaz na vyšetření/ošetření Z")
                           "<pacient>Dvořák Petr</pacient><cisPojist>7003031234</cisPojist><dia>M170</dia><oDia1/>"
                           "<oDia2/><nah1/><nah2/><odeslanAd/><pozadRTG>true</pozadRTG><pozadUS>false</pozadUS>"
                           "<pozadCT>false</pozadCT><pozadMR>false</pozadMR><pozadNM>false</pozadNM>"
                           "<pozadOst>false</pozadOst><pozadOstText/><specifikace>koleno vpravo</specifikace>"
                           "<specialniPozadavek/><klinickaDiagnoza/><duvodPozadavku/><adresaPojistence/>"
                           "<posVysKdy>20.11.2024</posVysKdy><posVysKde>FN Brno</posVysKde><posVysVykon/>"
                           "<zapujcenaDokumAno>false</zapujcenaDokumAno><zapujcenaDokumNe>true</zapujcenaDokumNe>"
                           "<pacientChodi>true</pacientChodi><pacientNechodi>false</pacientNechodi>"
                           "<hmotnost>82</hmotnost><vyska>-1</vyska><alergieVAnamneze/><dalsiInformace/>"));
}

// Six groups of kod, naz and popis make eighteen elements, all of them written even where a group
// is empty.
TEST(ObsahZadanky, PhysiotherapyWithSixProcedureTriples) {
  TRec_Zadanka_DESK16_FT r;
  hlavicka(r, "DESK16_FT", "Poukaz na vyšetření/ošetření FT");
  r.pacient = QStringLiteral("Horák Jan");
  r.cisPojist = QStringLiteral("8001011007");
  r.dia = QStringLiteral("M545");
  r.adresaPoskytnuti = QStringLiteral("Rehabilitace Brno");
  r.kontrolaDne = den(1, 2, 2025);
  r.stav = QStringLiteral("lumbago");
  r.kod1 = QStringLiteral("21221");
  r.popis1 = QStringLiteral("Cvičení 10x");
  // Only the first and the last group have a code. The four empty groups between them must stay in
  // place, or this code would read back under a lower number.
  r.kod6 = QStringLiteral("21315");
  overZapisACteni(r, &VytvorZadankuXML_DESK16_FT, &NactiZadankuXML_DESK16_FT,
                  dokument(HLAVA7("DESK16_FT", "Poukaz na vyšetření/ošetření FT")
                           "<pacient>Horák Jan</pacient><cisPojist>8001011007</cisPojist><dia>M545</dia><oDia1/>"
                           "<oDia2/><nah1/><nah2/><adresaPoskytnuti>Rehabilitace Brno</adresaPoskytnuti>"
                           "<kontrolaDne>1.2.2025</kontrolaDne><odeslanAd/><stav>lumbago</stav><cil/><upozorneni/>"
                           "<kod1>21221</kod1><naz1/><popis1>Cvičení 10x</popis1><kod2/><naz2/><popis2/><kod3/><naz3/>"
                           "<popis3/><kod4/><naz4/><popis4/><kod5/><naz5/><popis5/><kod6>21315</kod6><naz6/><popis6/>"));
}

// druhVysetreni stands between the title and the insurer's code, so the expected text is written
// in full. hlavicka still serves, as the order in which a record is filled does not affect the
// document.
TEST(ObsahZadanky, XRayRequestBeginsWithItsKind) {
  TRec_Zadanka_DESK16_RTG r;
  hlavicka(r, "DESK16_RTG", "RTG Medipont");
  r.druhVysetreni = QStringLiteral("SONO");
  r.prijmeni = QStringLiteral("Malá");
  r.jmeno = QStringLiteral("Jana");
  r.bydliste = QStringLiteral("Brno");
  r.vyskaVaha = QStringLiteral("170/65");
  r.textVysetreni = QStringLiteral("břicho");
  overZapisACteni(r, &VytvorZadankuXML_DESK16_RTG, &NactiZadankuXML_DESK16_RTG,
                  dokument("<typ>DESK16_RTG</typ><nazev>RTG Medipont</nazev><druhVysetreni>SONO</druhVysetreni>"
                           "<kodPoj>111</kodPoj><icpZad>12345678</icpZad><odbZad>001</odbZad>"
                           "<stredZad>123456</stredZad><datZad>7.1.2025</datZad><prijmeni>Malá</prijmeni>"
                           "<jmeno>Jana</jmeno><cisPojist/><bydliste>Brno</bydliste><vyskaVaha>170/65</vyskaVaha>"
                           "<dia/><textVysetreni>břicho</textVysetreni><textKlinickeUdaje/>"));
}

// Covers two record types in turn, each with its own writer and reader. The first numbers its
// diagnoses dia1 to dia4 instead of using dia and oDia, and the empty dia2 keeps its place between
// the two filled ones.
TEST(ObsahZadanky, BiochemistryRequests) {
  TRec_Zadanka_DESK16_OKB o;
  hlavicka(o, "DESK16_OKB", "OKB Medipont");
  o.pacient = QStringLiteral("Malá Jana, Brno");
  o.dia1 = QStringLiteral("E11");
  o.dia3 = QStringLiteral("I10");
  overZapisACteni(o, &VytvorZadankuXML_DESK16_OKB, &NactiZadankuXML_DESK16_OKB,
                  dokument(HLAVA7("DESK16_OKB", "OKB Medipont")
                           "<pacient>Malá Jana, Brno</pacient><cisPojist/><dia1>E11</dia1><dia2/><dia3>I10</dia3><dia4/>"));

  TRec_Zadanka_DESK16_OKBEUC e;
  hlavicka(e, "DESK16_OKBEUC", "OKB Euroclinicum");
  e.rodCis = QStringLiteral("8551011234");
  e.pohlavi = QStringLiteral("Z");
  // A date of birth takes the same form as the request's date: 1.1.1985.
  e.datNar = den(1, 1, 1985);
  e.samoplatce = true;
  e.prijmeni = QStringLiteral("Malá");
  e.titulZa = QStringLiteral("Ph.D.");
  e.statim = true;
  // A plain text, so the plus sign and the space must come back unchanged.
  e.fax = QStringLiteral("+420 123");
  overZapisACteni(e, &VytvorZadankuXML_DESK16_OKBEUC, &NactiZadankuXML_DESK16_OKBEUC,
                  dokument(HLAVA7("DESK16_OKBEUC", "OKB Euroclinicum")
                           "<rodCis>8551011234</rodCis><cisPojist/><pohlavi>Z</pohlavi><datNar>1.1.1985</datNar>"
                           "<samoplatce>true</samoplatce><prijmeni>Malá</prijmeni><jmeno/><titul/>"
                           "<titulZa>Ph.D.</titulZa><dia1/><dia2/><statim>true</statim>"
                           "<vysledkyOsobne>false</vysledkyOsobne><telefon/><fax>+420 123</fax>"));
}

TEST(ObsahZadanky, TransportKeepsATypedMidnightApartFromNoHour) {
  TRec_Zadanka_DESK16_TRANS r;
  hlavicka(r, "DESK16_TRANS", "Příkaz ke zdravotnímu transportu");
  r.den = den(20, 3, 2025);
  // The hour is kept as a TDateTime built from a time. 7:05 is written as 7:05:00, with seconds
  // but without a leading zero in the hour.
  r.hodina = CasZadanky(QTime(7, 5));
  r.pacient = QStringLiteral("Horák Jan");
  r.duvod = QStringLiteral("imobilní");
  r.odkud = QStringLiteral("domov");
  r.kamHradiZp = true;
  r.dvouposadka = true;
  r.doprovodNe = true;
  overZapisACteni(r, &VytvorZadankuXML_DESK16_TRANS, &NactiZadankuXML_DESK16_TRANS,
                  dokument(HLAVA7("DESK16_TRANS", "Příkaz ke zdravotnímu transportu")
                           "<den>20.3.2025</den><hodina>7:05:00</hodina><pacient>Horák Jan</pacient><cisPojist/><dia/>"
                           "<oDia1/><oDia2/><nah1/><nah2/><duvod>imobilní</duvod><trvalyPobyt/><odkud>domov</odkud>"
                           "<odkudHradiZp>false</odkudHradiZp><nejblizsiSzz/><nejblizsiSzzHradiZp>false</nejblizsiSzzHradiZp>"
                           "<kam/><kamHradiZp>true</kamHradiZp><dojde>false</dojde><dojdeSPomoci>false</dojdeSPomoci>"
                           "<odnestVsede>false</odnestVsede><odnestVleze>false</odnestVleze>"
                           "<dvouposadka>true</dvouposadka><jinePokyny>false</jinePokyny><jinePokynyText/>"
                           "<doprovodAno>false</doprovodAno><doprovodNe>true</doprovodNe><duvodDoprovodu/>"));
  // Midnight is the value most easily taken for an empty one. It must be written as 0:00:00, while
  // a null value gives <hodina/>.
  r.hodina = CasZadanky(QTime(0, 0));
  // Makes sure that midnight is not already null in the record; otherwise the checks below would
  // not be testing a typed hour.
  EXPECT_FALSE(r.hodina.isNull());
  const QString pulnoc = VytvorZadankuXML_DESK16_TRANS(r);
  EXPECT_TRUE(pulnoc.contains(QStringLiteral("<hodina>0:00:00</hodina>")));
  // For display the hour has two digits and no seconds, so 0:00:00 in the document becomes 00:00.
  // The value goes through the reader first, which shows that midnight survives the whole way.
  EXPECT_EQ(HodinaZadanky(NactiZadankuXML_DESK16_TRANS(pulnoc).hodina), QStringLiteral("00:00"));
  // Only the hour is reset and the other fields keep their values, so the change in the output
  // comes from this one field.
  r.hodina = TDateTime();
  const QString bez = VytvorZadankuXML_DESK16_TRANS(r);
  EXPECT_TRUE(bez.contains(QStringLiteral("<hodina/>")));
  // The empty element must come back as a null value, not as midnight, or a request without an
  // hour would gain one after being saved and opened.
  EXPECT_TRUE(NactiZadankuXML_DESK16_TRANS(bez).hodina.isNull());
}

// The header is set by hand because the two marks come before kodPoj and the three requester codes
// stay empty, which gives <icpZad/>, <odbZad/> and <stredZad/>.
TEST(ObsahZadanky, ApprovalRequest) {
  TRec_Zadanka_DESK16_SCHV r;
  r.typ = QStringLiteral("DESK16_SCHV");
  r.nazev = QStringLiteral("Žádanka o schválení (povolení)");
  r.proPacienta = true;
  r.kodPoj = QStringLiteral("111");
  r.datZad = den(7, 1, 2025);
  r.textPro = QStringLiteral("Horák Jan");
  r.skupina = QStringLiteral("1");
  // Kept as text: as a number, 0012345 would lose its two leading zeros.
  r.kod = QStringLiteral("0012345");
  r.naz = QStringLiteral("Lék");
  // Of the four amounts only this one is set. The others are written as 0, not as empty elements,
  // unlike texts and dates without a value.
  r.pocBaleni = 2;
  r.platnostDo = den(31, 12, 2025);
  overZapisACteni(r, &VytvorZadankuXML_DESK16_SCHV, &NactiZadankuXML_DESK16_SCHV,
                  dokument("<typ>DESK16_SCHV</typ><nazev>Žádanka o schválení (povolení)</nazev>"
                           "<proPacienta>true</proPacienta><proZarizeni>false</proZarizeni><kodPoj>111</kodPoj><icpZad/>"
                           "<odbZad/><stredZad/><datZad>7.1.2025</datZad><textPro>Horák Jan</textPro><cisPojist/>"
                           "<skupina>1</skupina><kod>0012345</kod><naz>Lék</naz><specifikace/><zduvodneni/>"
                           "<pocProvedeni>0</pocProvedeni><pocBaleni>2</pocBaleni><pocKs>0</pocKs><pocKm>0</pocKm>"
                           "<platnostDo>31.12.2025</platnostDo>"));
}

TEST(ObsahZadanky, AidsVoucherWritesTheGroupAfterTheRefurbishedMarkAndAmountsWithAPoint) {
  TRec_Zadanka_DESK16_ORT r;
  hlavicka(r, "DESK16_ORT", "Poukaz na léčebnou a ortopedickou pomůcku");
  r.pacient = QStringLiteral("Horák Jan");
  r.uhrada = QStringLiteral("C");
  r.docasna = true;
  r.mesice = 3;
  r.nova = true;
  r.skupina = QStringLiteral("04");
  r.kod = QStringLiteral("1234567");
  r.naz = QStringLiteral("Pás");
  // A fractional amount is written with a decimal point, 1.5, whatever the Czech custom. The
  // spectacles' document uses a comma, so the two forms must not be unified.
  r.pocet = 1.5;
  // The second argument counts ten-thousandths: 150 and 2500 make 150.25, and the closing zeros
  // are not written.
  r.cena = Currency::fromUnits(150, 2500);
  // The fraction takes the sign of the whole part: -2 and 5000 make -2.5, not -1.5.
  r.doplatek = Currency::fromUnits(-2, 5000);
  overZapisACteni(r, &VytvorZadankuXML_DESK16_ORT, &NactiZadankuXML_DESK16_ORT,
                  dokument(HLAVA7("DESK16_ORT", "Poukaz na léčebnou a ortopedickou pomůcku")
                           "<pacient>Horák Jan</pacient><cisPojist/><bydliste/><uhrada>C</uhrada><dia/>"
                           "<trvala>false</trvala><docasna>true</docasna><mesice>3</mesice><nova>true</nova>"
                           "<repasovana>false</repasovana><skupina>04</skupina><kod>1234567</kod><naz>Pás</naz>"
                           "<pocet>1.5</pocet><cena>150.25</cena><doplatek>-2.5</doplatek>"));
}

// Neither document has icpZad, odbZad or stredZad, so hlavicka and HLAVA7 do not fit here. This
// agrees with maZadatele being false for both types in the last test.
TEST(ObsahZadanky, ExchangeListAndBacteriologyHaveNoRequester) {
  TRec_Zadanka_DESK16_VYM v;
  v.typ = QStringLiteral("DESK16_VYM");
  v.nazev = QStringLiteral("Výměnný list - poukaz");
  v.kodPoj = QStringLiteral("211");
  v.datZad = den(7, 1, 2025);
  v.rodCis = QStringLiteral("8001011007");
  v.rokNar = 1980;
  // A line feed inside a diagnosis is written as it is and must be kept on reading.
  v.dia = QStringLiteral("J06\nakutní");
  overZapisACteni(v, &VytvorZadankuXML_DESK16_VYM, &NactiZadankuXML_DESK16_VYM,
                  dokument("<typ>DESK16_VYM</typ><nazev>Výměnný list - poukaz</nazev><kodPoj>211</kodPoj>"
                           "<datZad>7.1.2025</datZad><pacient/><rodCis>8001011007</rodCis><cisPojist/>"
                           "<rokNar>1980</rokNar><bydliste/><zamestnavatel/><subjektivniPotize/><objektivniNalez/>"
                           "<dia>J06\nakutní</dia><dosavadniLecba/><pozadovano/>"));

  TRec_Zadanka_DESK16_BAK b;
  b.typ = QStringLiteral("DESK16_BAK");
  b.nazev = QStringLiteral("Žádanka o bakteriologické vyšetření");
  // kodPoj is left unset here and has to appear as an empty element, not vanish from the document.
  b.datZad = den(7, 1, 2025);
  b.rodCis = QStringLiteral("805101123");
  b.stari = 44;
  b.material = QStringLiteral("výtěr");
  b.vysKultivacni = true;
  // A text field, although the three vys fields before it in the document are true or false marks.
  b.vysBacilonosicstvi = QStringLiteral("salmonely");
  overZapisACteni(b, &VytvorZadankuXML_DESK16_BAK, &NactiZadankuXML_DESK16_BAK,
                  dokument("<typ>DESK16_BAK</typ><nazev>Žádanka o bakteriologické vyšetření</nazev><kodPoj/>"
                           "<datZad>7.1.2025</datZad><pacient/><rodCis>805101123</rodCis><stari>44</stari>"
                           "<bydliste/><diagnoza/><material>výtěr</material><antibiotika/>"
                           "<vysMikroskopicke>false</vysMikroskopicke><vysKultivacni>true</vysKultivacni>"
                           "<vysCitlivost>false</vysCitlivost><vysBacilonosicstvi>salmonely</vysBacilonosicstvi>"));
}

TEST(ObsahZadanky, HospitalBacteriologySplitsTheSamplingMoment) {
  TRec_Zadanka_DESK16_BAK1 r;
  r.typ = QStringLiteral("DESK16_BAK1");
  r.nazev = QStringLiteral("Žádanka o bakteriologické vyšetření (Nem.ČB)");
  r.rodCis = QStringLiteral("8001011007");
  r.kodPoj = QStringLiteral("111");
  r.icpZad = QStringLiteral("12345678");
  r.datZad = den(7, 1, 2025);
  r.samoplatce = true;
  r.prijmeni = QStringLiteral("Horák");
  r.psc = QStringLiteral("60200");
  // One field of the record feeds two elements: the date goes to datOdberu as 7.1.2025 and the
  // time to casOdberu as 14:05:00. The reader has to join them again.
  r.datCasOdberu = TDateTime::fromDateTime(QDate(2025, 1, 7), QTime(14, 5));
  r.odebral = QStringLiteral("sestra Nová");
  const QString d = dokument("<typ>DESK16_BAK1</typ><nazev>Žádanka o bakteriologické vyšetření (Nem.ČB)</nazev>"
                             "<rodCis>8001011007</rodCis><kodPoj>111</kodPoj><icpZad>12345678</icpZad><odbZad/>"
                             "<stredZad/><datZad>7.1.2025</datZad><samoplatce>true</samoplatce>"
                             "<prijmeni>Horák</prijmeni><jmeno/><titul/><titulZa/><ulice/><obec/><psc>60200</psc>"
                             "<diaKMaterialu/><diaZakladni/><klinickeUdaje/><datOdberu>7.1.2025</datOdberu>"
                             "<casOdberu>14:05:00</casOdberu><odebral>sestra Nová</odebral>");
  overZapisACteni(r, &VytvorZadankuXML_DESK16_BAK1, &NactiZadankuXML_DESK16_BAK1, d);
  // Without its time the moment is midnight of its day; the elements may come in any order.
  QString bezCasu = d;
  // Takes out the whole element, so the reader meets a missing time, not an empty one.
  bezCasu.remove(QStringLiteral("<casOdberu>14:05:00</casOdberu>"));
  EXPECT_EQ(NactiZadankuXML_DESK16_BAK1(bezCasu).datCasOdberu, den(7, 1, 2025));
  QString obracene = d;
  // Moves the date to the front, far from its time, and writes it with leading zeros. 07.01.2025
  // must mean the same as 7.1.2025, and the time, met later, must still be added to it.
  obracene.remove(QStringLiteral("<datOdberu>7.1.2025</datOdberu>")).replace(QStringLiteral("<rodCis>"),
                                                                               QStringLiteral("<datOdberu>07.01.2025</datOdberu><rodCis>"));
  EXPECT_EQ(NactiZadankuXML_DESK16_BAK1(obracene).datCasOdberu, r.datCasOdberu);
}

TEST(ObsahZadanky, SpaProposalWritesTheEmployerAfterTheAddressAndReadsEitherOrder) {
  TRec_Zadanka_DESK16_LAZ r;
  hlavicka(r, "DESK16_LAZ", "Návrh na lázeňskou péči");
  r.pacient = QStringLiteral("Horák Jan");
  r.bydliste = QStringLiteral("Brno");
  r.zamest = QStringLiteral("Zbrojovka");
  r.zasCisPojist = QStringLiteral("5001011234");
  r.dopMisto1 = QStringLiteral("Luhačovice");
  r.zprava = QStringLiteral("stav po operaci");
  const QString d = dokument(HLAVA7("DESK16_LAZ", "Návrh na lázeňskou péči")
                             "<pacient>Horák Jan</pacient><cisPojist/><bydliste>Brno</bydliste><zamest>Zbrojovka</zamest>"
                             "<zasPriJm/><zasCisPojist>5001011234</zasCisPojist><zasZamest/><zasBydliste/><diaSlovy/>"
                             "<indikace/><dia/><dopMisto1>Luhačovice</dopMisto1><dopMisto2/>"
                             "<zprava>stav po operaci</zprava>");
  overZapisACteni(r, &VytvorZadankuXML_DESK16_LAZ, &NactiZadankuXML_DESK16_LAZ, d);
  // Builds the same content with the employer directly after the patient, ahead of cisPojist and
  // the address. The writer uses just one order, but the reader must accept both.
  QString poradiZaznamu = d;
  poradiZaznamu.remove(QStringLiteral("<zamest>Zbrojovka</zamest>"))
      .replace(QStringLiteral("</pacient>"), QStringLiteral("</pacient><zamest>Zbrojovka</zamest>"));
  // The whole record is compared, so the moved element may not disturb its neighbours either.
  EXPECT_TRUE(NactiZadankuXML_DESK16_LAZ(poradiZaznamu) == r);
}

TEST(ObsahZadanky, SpectaclesKeepLensValuesWithADecimalComma) {
  TRec_Zadanka_DESK16_OPT r;
  hlavicka(r, "DESK16_OPT", "Poukaz na brýle a optickou pomůcku");
  r.prijmeni = QStringLiteral("Horák");
  r.uhrada = QStringLiteral("P");
  // The values follow the order of the elements: sferaDioptrie, cylindrDp, cylindrOsa, prismaDp,
  // prismaBasis. So -1.25 and 0.5 are written as -1,25 and 0,5 with a decimal comma, and 90
  // without decimals.
  r.dalkaPraveOko = {-1.25, 0.5, 90, 0, 0};
  r.dalkaLeveOko = {0.75, 0, 0, 2, 180};
  // Sets one member alone. The other four, and all five of blizkoPraveOko, are written as 0, so an
  // unused lens still takes up its five elements.
  r.blizkoLeveOko.sferaDioptrie = 2;
  r.obruba = true;
  r.absorpcniVrstva = 15;
  r.posledniBryle = true;
  // A year is a plain number; the years left unset are written as 0, not as empty elements.
  r.posledniBryleVRoce = 2020;
  overZapisACteni(
      r, &VytvorZadankuXML_DESK16_OPT, &NactiZadankuXML_DESK16_OPT,
      dokument(HLAVA7("DESK16_OPT", "Poukaz na brýle a optickou pomůcku")
               "<prijmeni>Horák</prijmeni><jmeno/><cisPojist/><bydliste/><dia/><uhrada>P</uhrada>"
               "<dalkaPraveOko_sferaDioptrie>-1,25</dalkaPraveOko_sferaDioptrie><dalkaPraveOko_cylindrDp>0,5</dalkaPraveOko_cylindrDp>"
               "<dalkaPraveOko_cylindrOsa>90</dalkaPraveOko_cylindrOsa><dalkaPraveOko_prismaDp>0</dalkaPraveOko_prismaDp>"
               "<dalkaPraveOko_prismaBasis>0</dalkaPraveOko_prismaBasis>"
               "<dalkaLeveOko_sferaDioptrie>0,75</dalkaLeveOko_sferaDioptrie><dalkaLeveOko_cylindrDp>0</dalkaLeveOko_cylindrDp>"
               "<dalkaLeveOko_cylindrOsa>0</dalkaLeveOko_cylindrOsa><dalkaLeveOko_prismaDp>2</dalkaLeveOko_prismaDp>"
               "<dalkaLeveOko_prismaBasis>180</dalkaLeveOko_prismaBasis>"
               "<blizkoPraveOko_sferaDioptrie>0</blizkoPraveOko_sferaDioptrie><blizkoPraveOko_cylindrDp>0</blizkoPraveOko_cylindrDp>"
               "<blizkoPraveOko_cylindrOsa>0</blizkoPraveOko_cylindrOsa><blizkoPraveOko_prismaDp>0</blizkoPraveOko_prismaDp>"
               "<blizkoPraveOko_prismaBasis>0</blizkoPraveOko_prismaBasis>"
               "<blizkoLeveOko_sferaDioptrie>2</blizkoLeveOko_sferaDioptrie><blizkoLeveOko_cylindrDp>0</blizkoLeveOko_cylindrDp>"
               "<blizkoLeveOko_cylindrOsa>0</blizkoLeveOko_cylindrOsa><blizkoLeveOko_prismaDp>0</blizkoLeveOko_prismaDp>"
               "<blizkoLeveOko_prismaBasis>0</blizkoLeveOko_prismaBasis>"
               "<jinaOptickaPomucka/><bifokalniZatavene>false</bifokalniZatavene><bifokalniFranklin>false</bifokalniFranklin>"
               "<vykony/><obruba>true</obruba><vymenaSkel>false</vymenaSkel><tvrzeni>false</tvrzeni>"
               "<absorpcniVrstva>15</absorpcniVrstva><brylePoprve>false</brylePoprve><posledniBryle>true</posledniBryle>"
               "<posledniBryleVRoce>2020</posledniBryleVRoce><posledniVymenaSkel>false</posledniVymenaSkel>"
               "<posledniVymenaSkelVRoce>0</posledniVymenaSkelVRoce><posledniJinaOptickaPomucka>false</posledniJinaOptickaPomucka>"
               "<posledniJinaOptickaPomuckaText/><posledniJinaOptickaPomuckaVRoce>0</posledniJinaOptickaPomuckaVRoce>"));
}

TEST(ObsahZadanky, NursingAndHomeCareReferrals) {
  TRec_Zadanka_DESK16_OP o;
  hlavicka(o, "DESK16_OP", "Poukaz na vyšetření/ošetření OP");
  // This number comes between the shared header and the patient, so it follows HLAVA7 directly in
  // the expected text.
  o.cisDok = 1;
  o.pacient = QStringLiteral("Horák Jan");
  o.platnostDo = den(6, 4, 2025);
  o.mobilitaOmezena = true;
  o.medikace = QStringLiteral("inzulín\nmetformin");
  // The ninth of ten pairs of code and text. The eight empty pairs before it and the one after it
  // are all written, and the leading zero of the code is kept.
  o.kod9 = QStringLiteral("06313");
  o.textKod9 = QStringLiteral("2x denně");
  overZapisACteni(o, &VytvorZadankuXML_DESK16_OP, &NactiZadankuXML_DESK16_OP,
                  dokument(HLAVA7("DESK16_OP", "Poukaz na vyšetření/ošetření OP")
                           "<cisDok>1</cisDok><pacient>Horák Jan</pacient><cisPojist/><dia/><oDia1/><oDia2/><nah1/>"
                           "<nah2/><platnostDo>6.4.2025</platnostDo><adresaPoskytnuti/><mobilitaPlna>false</mobilitaPlna>"
                           "<mobilitaOmezena>true</mobilitaOmezena><mobilita/><smyslovaOmezeni/>"
                           "<sebeobsluhaPlna>false</sebeobsluhaPlna><sebeobsluhaOmezena>false</sebeobsluhaOmezena>"
                           "<sebeobsluha/><stupenZavislosti/><medikace>inzulín\nmetformin</medikace><dalsiInformace/>"
                           "<cil/><kod1/><textKod1/><kod2/><textKod2/><kod3/><textKod3/><kod4/><textKod4/><kod5/>"
                           "<textKod5/><kod6/><textKod6/><kod7/><textKod7/><kod8/><textKod8/><kod9>06313</kod9>"
                           "<textKod9>2x denně</textKod9><kod10/><textKod10/>"));

  TRec_Zadanka_DESK16_DP d;
  hlavicka(d, "DESK16_DP", "Poukaz na vyšetření/ošetření DP");
  d.pacient = QStringLiteral("Horák Jan");
  // The last of four further diagnoses is filled alone, so the three empty ones before it must be
  // written to hold its position.
  d.oDia4 = QStringLiteral("Z99");
  d.adZarizeniDP = QStringLiteral("Agentura Pečovatel");
  d.adresaPoskytnuti = QStringLiteral("Lesní 4");
  d.dalsiPrislusniciNe = true;
  d.vPeciOsSluzbyAno = true;
  // This form has five pairs of code and text against ten in the one above, so this is its last.
  // Its text stays empty, which shows that a code can stand without one.
  d.kod5 = QStringLiteral("06129");
  overZapisACteni(d, &VytvorZadankuXML_DESK16_DP, &NactiZadankuXML_DESK16_DP,
                  dokument(HLAVA7("DESK16_DP", "Poukaz na vyšetření/ošetření DP")
                           "<pacient>Horák Jan</pacient><cisPojist/><dia/><oDia1/><oDia2/><oDia3/><oDia4>Z99</oDia4>"
                           "<nah1/><nah2/><platnostDo/><adresaPoskytnuti>Lesní 4</adresaPoskytnuti>"
                           "<adZarizeniDP>Agentura Pečovatel</adZarizeniDP><dalsiPrislusniciAno>false</dalsiPrislusniciAno>"
                           "<dalsiPrislusniciNe>true</dalsiPrislusniciNe><kontaktProDP/>"
                           "<vPeciOsSluzbyAno>true</vPeciOsSluzbyAno><vPeciOsSluzbyNe>false</vPeciOsSluzbyNe>"
                           "<mobilitaPlna>false</mobilitaPlna><mobilitaOmezena>false</mobilitaOmezena><mobilita/>"
                           "<smyslovaOmezeni/><sebeobsluhaPlna>false</sebeobsluhaPlna>"
                           "<sebeobsluhaOmezena>false</sebeobsluhaOmezena><sebeobsluha/><medikace/><dalsiInformace/>"
                           "<cil/><kod1/><textKod1/><kod2/><textKod2/><kod3/><textKod3/><kod4/><textKod4/>"
                           "<kod5>06129</kod5><textKod5/>"));
}

TEST(ObsahZadanky, HistologyDispatchList) {
  TRec_Zadanka_DESK16_HIS r;
  hlavicka(r, "DESK16_HIS", "Průvodní list k zásilce histologického materiálu");
  r.pacient = QStringLiteral("Horák Jan");
  // Nine digits, kept as text. This document has rodCis and no cisPojist, unlike most of the
  // referrals above.
  r.rodCis = QStringLiteral("800101100");
  r.stari = 45;
  r.fixacniTekutina = QStringLiteral("formol");
  overZapisACteni(r, &VytvorZadankuXML_DESK16_HIS, &NactiZadankuXML_DESK16_HIS,
                  dokument(HLAVA7("DESK16_HIS", "Průvodní list k zásilce histologického materiálu")
                           "<pacient>Horák Jan</pacient><rodCis>800101100</rodCis><stari>45</stari><bydliste/>"
                           "<cisloChorobopisu/><predmetVysetreni/><trvaniNemoci/><predchoziOzarovani/>"
                           "<predchoziHisVysetreni/><fixacniTekutina>formol</fixacniTekutina><klinickaDiagnoza/>"));
}

TEST(ObsahZadanky, EveryTypeHasItsTableAndTitle) {
  // An assertion that ends the test, because the next two lines index positions 0 and 17 and would
  // read past the end of a shorter table.
  ASSERT_EQ(TypyZadanek().size(), 18u);
  EXPECT_STREQ(TypyZadanek()[0].kod, "DESK16_OB");
  EXPECT_STREQ(TypyZadanek()[17].kod, "DESK16_HIS");
  // Counts elements, not fields of the record. DESK16_OB has the seven of the header and twelve of
  // its own, 19 in all; DESK16_BAK1 reaches 22 with the sampling moment counted twice, once as
  // date and once as time. Adding an element to a document means raising its number here.
  const std::pair<const char *, size_t> pocty[] = {{"DESK16_OB", 19},     {"DESK16_K", 30},    {"DESK16_Z", 38},
                                                   {"DESK16_FT", 38},     {"DESK16_RTG", 16},  {"DESK16_OKB", 13},
                                                   {"DESK16_OKBEUC", 22}, {"DESK16_TRANS", 34}, {"DESK16_SCHV", 21},
                                                   {"DESK16_ORT", 23},    {"DESK16_VYM", 15},  {"DESK16_BAK", 15},
                                                   {"DESK16_BAK1", 22},   {"DESK16_LAZ", 21},  {"DESK16_OPT", 49},
                                                   {"DESK16_OP", 48},     {"DESK16_DP", 44},   {"DESK16_HIS", 18}};
  for (const auto &[kod, pocet] : pocty) {
    const TTypZadanky *t = TypZadanky(QString::fromLatin1(kod));
    // Has to stop the test, as the lines below go through the pointer.
    ASSERT_NE(t, nullptr) << kod;
    EXPECT_EQ(t->popis->prvky.size(), pocet) << kod;
    // The type named in the description must equal the code it was found under, which catches a
    // table row joined to another type's description.
    EXPECT_STREQ(t->popis->typ, kod);
  }
  // An unknown code gives a null pointer, so callers have to test the result before using it.
  EXPECT_EQ(TypZadanky(QStringLiteral("DESK16_X")), nullptr);
  EXPECT_FALSE(TypZadanky(QStringLiteral("DESK16_VYM"))->maZadatele);
  EXPECT_FALSE(TypZadanky(QStringLiteral("DESK16_BAK"))->maZadatele);
}

} // namespace
} // namespace hx::desk::zadanky
