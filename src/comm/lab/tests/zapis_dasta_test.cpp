// The DASTA writer, the queue's file numbering, the report to the requester and the text keys.
#include "comm/lab/fronta_odeslani.h"
#include "comm/lab/klice_izip.h"
#include "comm/lab/zprava_zadateli.h"
#include "definice_dasta.h"
#include "odesilani_fixture.h"

#include <gtest/gtest.h>

using namespace hx::lab;
using namespace labtest;

namespace {

// Gives the node's serialized form as a UTF-8 std::string, so a failed EXPECT_EQ prints both sides
// as readable text with the Czech letters.
std::string xml(const TDastaUzel &u) { return u.Xml().toStdString(); }

// The patient block of the fixture's patient, as the layouts compose it.
const char *kIpPacientky =
    "<ip id_pac=\"8553051232\"><rodcis>8553051232</rodcis><jmeno>Jana</jmeno><prijmeni>Nováková</prijmeni>"
    "<dat_dn format=\"D\">1985-03-05</dat_dn><sex>Z</sex><a typ=\"1\"><jmeno>Jana Nováková</jmeno><adr>Dlouhá 5</adr>"
    "<psc>11000</psc><mesto>Praha</mesto></a><p ind_oprav_sd=\"N\"><cispoj>8553051232</cispoj><kodpoj>111</kodpoj>"
    "<typpoj>1</typpoj></p>";

} // namespace

// The code picks how much of the moment is written, and the rest is cut off, not rounded: 17:08:09
// under "DT" becomes 17:08. Codes are case-sensitive, so "dts" gives the same empty text as the
// unknown "X" and the empty code; there is no fallback format.
TEST(DastaZapis, DateCodes) {
  const TDateTime t = TDateTime::fromDateTime(QDate(2026, 3, 5), QTime(17, 8, 9));
  const struct {
    const char *kod, *text;
  } pripady[] = {{"D", "2026-03-05"},          {"DT", "2026-03-05T17:08"}, {"DTS", "2026-03-05T17:08:09"},
                 {"MR", "2026-03"},            {"R", "2026"},             {"X", ""},
                 {"dts", ""},                  {"", ""}};
  // The code is streamed into the message because the rows share one assertion and would otherwise
  // be indistinguishable in a failure.
  for (const auto &p : pripady)
    EXPECT_EQ(Dasta_FormatDatCas(QLatin1String(p.kod), t).toStdString(), p.text) << p.kod;
}

// Two separate choices hang on the target. The exact text IZIGATE switches `ur` to T and
// `potvrzeni` to P, and the other targets get R and N. The addressee is internal (typ I) for
// IZIGATE and for LAB, where `vnitrni` stays empty, and external (typ E) with the target's text
// otherwise. The lower-case row proves that the comparison respects case: it is treated as an
// ordinary external address.
TEST(DastaZapis, HeaderAndAddresseeByTarget) {
  const struct {
    const char *cil, *ur, *potvrzeni, *as;
  } pripady[] = {
      {"IZIGATE", "T", "P", "<as typ=\"I\"><vnitrni>IZIGATE</vnitrni></as>"},
      {"LAB", "R", "N", "<as typ=\"I\"><vnitrni/></as>"},
      {"izigate", "R", "N", "<as typ=\"E\"><obsah>izigate</obsah></as>"},
      {"lekar@example.cz", "R", "N", "<as typ=\"E\"><obsah>lekar@example.cz</obsah></as>"},
  };
  for (const auto &p : pripady) {
    TDastaUzel d(QStringLiteral("dasta"));
    // The header goes in before the pm element because children are serialized in the order they
    // were added, and the expected text has zdroj_is first.
    Dasta_ZapisZahlavi(&d, QStringLiteral("03.01.01"), QLatin1String(p.cil), pevnyZdroj());
    Dasta_ZapisPM(d.PridejElement(QStringLiteral("pm")), QLatin1String(p.cil));
    // The whole text is compared, so the order of the attributes is pinned along with their
    // values. `id_soubor` and `ozn_soub` are present but empty at this stage; Dasta_Cisluj fills
    // them once the file has its number.
    EXPECT_EQ(xml(d), std::string("<dasta id_soubor=\"\" verze_ds=\"03.01.01\" verze_nclp=\"02.01.01\" bin_priloha=\"T\" "
                                  "ur=\"") + p.ur + "\" typ_odesm=\"NN\" ozn_soub=\"\" potvrzeni=\"" + p.potvrzeni +
                          "\" dat_vb=\"2026-03-05T07:08:09\"><zdroj_is kod_firmy=\"TARVIN__\" kod_prog=\"HX\" "
                          "verze_prog=\"1.92.2.1226\"/><pm>" + p.as + "</pm></dasta>")
        << p.cil;
  }
}

// Runs the patient writer over records that lack some of their data and pins which elements vanish
// and which stay empty.
TEST(DastaZapis, PatientBlockEdgeCases) {
  const TDastaZdroj zdroj = pevnyZdroj();
  // One case: a function that edits the patient, and the block expected afterwards. An empty
  // expectation stands for the complete block of the unchanged patient.
  struct Pripad {
    const char *nazev;
    std::function<void(TRec_Kartoteka &)> uprav;
    const char *ocekavano;
  } const pripady[] = {
      {"whole", [](TRec_Kartoteka &) {}, ""},
      {"no birth date, no permanent address, not insured, temporary address by town alone",
       [](TRec_Kartoteka &k) {
         // The new id must not show in the output: as long as the birth number is filled, `id_pac`
         // carries the birth number.
         k.id = 2;
         // A null birth date drops the dat_dn element entirely; no empty date is written.
         k.datNar = TDateTime();
         // With street and town both cleared the address of typ 1 disappears, while the town
         // alone, set below, is enough for an address of typ 2 that holds just the name and that
         // town.
         k.tUlice.clear();
         k.tObec.clear();
         k.pObec = QStringLiteral("Brno");
         k.pohlavi.clear();
       },
       "<ip id_pac=\"8553051232\"><rodcis>8553051232</rodcis><jmeno>Jana</jmeno><prijmeni>Nováková</prijmeni>"
       "<a typ=\"2\"><jmeno>Jana Nováková</jmeno><mesto>Brno</mesto></a></ip>"},
      {"no birth number, no names",
       [](TRec_Kartoteka &k) {
         // Without a birth number the patient is identified by this id, hence `id_pac` 3 in the
         // expected text, and the rodcis element is left out.
         k.id = 3;
         k.rodCis.clear();
         // The names behave differently from the other data: when empty they remain as the empty
         // elements jmeno and prijmeni.
         k.jmeno.clear();
         k.prijmeni.clear();
         k.datNar = TDateTime();
         k.tUlice.clear();
         k.tObec.clear();
         k.pohlavi.clear();
       },
       "<ip id_pac=\"3\"><jmeno/><prijmeni/></ip>"},
  };
  for (const auto &p : pripady) {
    // A new copy of the fixture's patient for each case, so the edits of one case do not reach the
    // next.
    TRec_Kartoteka k = pacientka();
    p.uprav(k);
    TDastaUzel ip(QStringLiteral("ip"));
    Dasta_ZapisIP(&ip, k, zdroj);
    // The shared constant ends before the closing tag because the report file further down puts
    // its z element inside the same ip block; here the tag has to be added.
    const std::string ocekavano = *p.ocekavano ? p.ocekavano : std::string(kIpPacientky) + "</ip>";
    EXPECT_EQ(xml(ip), ocekavano) << p.nazev;
  }
}

// The limit counts characters, not bytes, and nothing marks the cut. The sample name has 41
// characters and loses its last 6, so it ends in "primář i". The helpers append to one parent, so
// the expected text follows the order of the calls.
TEST(DastaZapis, NamesCutAt35AndDatedElements) {
  TDastaZdroj zdroj = pevnyZdroj();
  const QString dlouhe = QStringLiteral("MUDr. Karel Dvořák, Ph.D., primář interny");
  // Guards the sample itself: were the name shortened to 35 characters or fewer, the test would no
  // longer exercise the cut.
  ASSERT_GT(dlouhe.size(), 35);
  zdroj.podpis = dlouhe;
  TDastaUzel u(QStringLiteral("x"));
  // The empty last argument leaves the `odbornost` attribute out; the second call passes "001" and
  // gets it.
  Dasta_ZapisGarantaDat(&u, QStringLiteral("G1"), dlouhe, QString());
  Dasta_ZapisGarantaDat(&u, QStringLiteral("G2"), QStringLiteral("Krátké jméno"), QStringLiteral("001"));
  Dasta_ZapisAutora(&u, zdroj);
  Dasta_ZapisDatDU(&u, okamzikZapisu());
  TRec_CisLek l = lekar();
  // The requester's date is written with the DT code and so loses its seconds, while dat_du above
  // keeps them for the same moment.
  Dasta_ZapisZadatele(&u, l, okamzikZapisu());
  EXPECT_EQ(xml(u), "<x><garant_dat id_garant=\"G1\">MUDr. Karel Dvořák, Ph.D., primář i</garant_dat>"
                    "<garant_dat id_garant=\"G2\" odbornost=\"001\">Krátké jméno</garant_dat>"
                    "<autor>MUDr. Karel Dvořák, Ph.D., primář i</autor>"
                    "<dat_du format=\"DTS\" typ=\"A\">2026-03-05T07:08:09</dat_du>"
                    "<zadatel icp=\"12345001\" icl=\"12345001\" odb=\"001\"><jmeno>MUDr. Karel Dvořák</jmeno>"
                    "<dat_za format=\"DT\">2026-03-05T07:08</dat_za></zadatel></x>");
}

// Attributes and text are escaped by different rules. A quote is replaced in an attribute and left
// alone in text. A line feed in an attribute becomes &#10;, since an XML parser would turn a raw
// one into a space, and a carriage return in text becomes &#13;, since a parser would otherwise
// fold CR LF into LF.
TEST(DastaZapis, EscapingAndCodePage) {
  TDastaUzel u(QStringLiteral("x"));
  u.NastavAtribut(QStringLiteral("a"), QStringLiteral("\"R&D\" <1>\n"));
  u.PridejElement(QStringLiteral("t"), QStringLiteral("a < b & \"c\"\r\nα ř €"));
  // The version also names the DTD: 03.17.03 without its dots becomes ds031703.dtd.
  const QString text = Dasta_SestavSoubor(u, QStringLiteral("03.17.03"));
  // The Greek letter has no place in Windows-1250 and is already a numeric reference in this text,
  // whereas ř and € belong to the code page and stay as characters until the conversion to bytes.
  EXPECT_EQ(text.toStdString(), "<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"no\"?>\r\n"
                                "<!DOCTYPE dasta SYSTEM \"ds031703.dtd\">\r\n"
                                "<x a=\"&quot;R&amp;D&quot; &lt;1&gt;&#10;\"><t>a &lt; b &amp; \"c\"&#13;\n&#945; ř €</t>"
                                "</x>\r\n");
  // In the bytes ř is F8 and € is 80. Equal sizes show that one character gave one byte. In the
  // literal the space and the "<" end the hex escapes; a hex digit placed right after them would
  // be taken into the escape.
  const QByteArray bajty = Dasta_ObsahWin1250(text);
  EXPECT_TRUE(bajty.contains("&#945; \xF8 \x80</t>"));
  EXPECT_EQ(bajty.size(), text.size());
}

// The second argument is a minimum width filled with zeros: 31 gives 1F at width 1 and 0001F at
// width 5. A longer number is not cut, so 0xABCDEF keeps its six digits at width 5.
TEST(DastaZapis, FileNumbering) {
  const struct {
    qint32 citac;
    int cislic;
    const char *hex;
  } pripady[] = {{31, 1, "1F"}, {255, 1, "FF"}, {31, 5, "0001F"}, {1, 1, "1"}, {0xABCDEF, 5, "ABCDEF"}};
  for (const auto &p : pripady)
    EXPECT_EQ(Dasta_OznSoub(p.citac, p.cislic).toStdString(), p.hex);
  // A file name is the header's `ur` letter, then NN, then the company number if asked for, then
  // the hex number: R + NN + 12345678 + 0001F.
  const struct {
    const char *cil;
    bool sIc;
    int cislic;
    const char *jmeno;
  } soubory[] = {{"lekar@example.cz", false, 1, "RNN1F"}, {"IZIGATE", false, 1, "TNN1F"}, {"LAB", true, 5, "RNN123456780001F"}};
  for (const auto &s : soubory) {
    TDastaUzel d(QStringLiteral("dasta"));
    // Has to precede the numbering: Dasta_Cisluj is not given the target, so the first letter of
    // the name can come just from the header written here.
    Dasta_ZapisZahlavi(&d, QStringLiteral("03.01.01"), QLatin1String(s.cil), pevnyZdroj());
    const QString hex = Dasta_OznSoub(31, s.cislic);
    // The call returns the file name and also writes into the root element. The two checks after
    // it show that `id_soubor` contains the company number even when the name does not.
    EXPECT_EQ(Dasta_Cisluj(&d, QStringLiteral("12345678"), hex, s.sIc).toStdString(), s.jmeno);
    EXPECT_EQ(d.Atribut(QStringLiteral("id_soubor")), QStringLiteral("TARVIN__HX12345678") + hex);
    EXPECT_EQ(d.Atribut(QStringLiteral("ozn_soub")), hex);
  }
}

TEST(KliceIZip, CuttingTextByKeys) {
  // The three values are the heading searched for, the line that replaces it, and whether the key
  // is the default. This one has no replacement line, which makes its section drop out of the
  // result.
  const TRec_IZipKlice subj{QStringLiteral("Subjektivně:"), QString(), false};
  const TRec_IZipKlice zaver{QStringLiteral("Závěr:"), QStringLiteral("---------- ZAVER ----------"), false};
  const TRec_IZipKlice terapie{QStringLiteral("Terapie:"), QStringLiteral("---------- TERAPIE ----------"), false};
  // Differs from `zaver` just in the default flag, so the cases can show what the flag alone
  // changes.
  const TRec_IZipKlice vychozi{QStringLiteral("Závěr:"), QStringLiteral("---------- ZAVER ----------"), true};
  // A heading that is also the beginning of another word: it is found inside "Terapie", and the
  // section text starts with the remaining "apie".
  const TRec_IZipKlice ter{QStringLiteral("Ter"), QStringLiteral("---------- VYSETRENI ----------"), false};
  // A section runs from its heading to the next heading found. In "heading twice" the second
  // "Závěr:" therefore ends the text "t", but its own text "druhý" is not put out. Text before the
  // first heading is lost ("Něco"), and a heading with nothing behind it yields no section. When
  // no section results, the whole text is kept, under the default key's line if there is one.
  const struct {
    const char *nazev;
    QList<TRec_IZipKlice> klice;
    const char *text, *vysledek;
  } pripady[] = {
      {"the example", {subj, zaver, terapie}, "Subjektivně: bolí hlava\r\nZávěr: migréna\r\nTerapie: klid\r\n",
       "---------- ZAVER ----------\r\nmigréna\r\n---------- TERAPIE ----------\r\nklid"},
      {"no heading, default key", {subj, vychozi}, "jen text", "---------- ZAVER ----------\r\njen text"},
      {"no heading, no default key", {subj, zaver}, "jen text", "jen text"},
      {"heading at the very end", {zaver, terapie}, "Něco Závěr: x Terapie:", "---------- ZAVER ----------\r\nx"},
      {"only the heading, at the end: the default key heads the whole text", {vychozi}, "text Závěr:",
       "---------- ZAVER ----------\r\ntext Závěr:"},
      {"heading twice", {zaver, terapie}, "Závěr: první Terapie: t Závěr: druhý",
       "---------- ZAVER ----------\r\nprvní\r\n---------- TERAPIE ----------\r\nt"},
      {"heading contained in a word cuts the section short", {zaver, ter}, "Závěr: Terapie nasazena",
       "---------- VYSETRENI ----------\r\napie nasazena"},
      {"case matters", {zaver}, "ZÁVĚR: x", "ZÁVĚR: x"},
  };
  for (const auto &p : pripady) {
    // The function rewrites its argument in place, so each case needs its own string. The result
    // joins the parts with CR LF and has no line break at the end.
    QString t = QString::fromUtf8(p.text);
    ZpracujTextDleKlicu(t, p.klice);
    EXPECT_EQ(t.toStdString(), p.vysledek) << p.nazev;
  }
}

// Adds nothing to the fixture; it gives the tests of the report a suite name of their own.
class ZpravaZadateli : public OdesilaniSuite {};

// The report file of the fixture's finding, addressed to a requester by e-mail, counter 31.
const std::string kSouborZpravy =
    std::string("<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"no\"?>\r\n"
                "<!DOCTYPE dasta SYSTEM \"ds030101.dtd\">\r\n"
                "<dasta id_soubor=\"TARVIN__HX123456781F\" verze_ds=\"03.01.01\" verze_nclp=\"02.01.01\" bin_priloha=\"T\" "
                "ur=\"R\" typ_odesm=\"NN\" ozn_soub=\"1F\" potvrzeni=\"N\" dat_vb=\"2026-03-05T07:08:09\">"
                "<zdroj_is kod_firmy=\"TARVIN__\" kod_prog=\"HX\" verze_prog=\"1.92.2.1226\"/>"
                "<pm><as typ=\"E\"><obsah>lekar@example.cz</obsah></as></pm>"
                "<garant_dat id_garant=\"12345001\" odbornost=\"001\">MUDr. Karel Dvořák</garant_dat>"
                "<is ico=\"12345678\" icz=\"12345000\" icp=\"12345001\"><as typ=\"E\"><obsah>lekar@example.cz</obsah></as>") +
    kIpPacientky +
    "<z zadost=\"N\" vznik=\"A\" obsah=\"NL\" stav=\"K\" oznaceni_o=\"77\" dat_ab=\"2026-03-04T10:30:00\">"
    "<dat_du format=\"DTS\" typ=\"A\">2026-03-04T10:30:00</dat_du><autor>MUDr. Karel Dvořák</autor>"
    "<nazev>Kontrola</nazev><text><ptext xml:space=\"preserve\">Bez obtíží.&#13;\nKlid.</ptext></text></z></ip></is>"
    "</dasta>\r\n";

// The same finding is queued in three forms. The DASTA form takes its name from the file
// numbering, the other two are named ZPR plus the counter in hex, 255 giving ZPRFF. The RTF
// content carries Czech letters as Windows-1250 escapes, for example 9e for ž.
TEST_F(ZpravaZadateli, RowInEachForm) {
  const struct {
    qint16 forma;
    qint32 citac;
    const char *jmeno;
    std::string obsah;
  } pripady[] = {
      {RozhraniDasta, 31, "RNN1F", kSouborZpravy},
      {RozhraniTXT, 255, "ZPRFF", "Bez obtíží.\r\nKlid."},
      {RozhraniRTF, 255, "ZPRFF", "{\\rtf1\\ansi Bez obt\\'ed\\'9e\\'ed.}"},
  };
  for (const auto &p : pripady) {
    // Empties the queue so that the count at the end of the round finds just the row of this
    // round.
    hx::data::spust(db(), QStringLiteral("delete from ElKomOut"));
    // The number set here is expected back as the row's `oznSoub`, and in hex within the file
    // name.
    dalsiCitac(p.citac);
    TVetaZprava z = PripravZpravu(nalez(), okamzikZapisu());
    // Replaces the address and form that PripravZpravu proposed, so that the three rounds differ
    // in the form alone.
    z.komu = QStringLiteral("lekar@example.cz");
    z.komRozhrani = p.forma;
    const TRec_ElKomOut r = ZaradZpravu(db(), pacientka(), nalez(), z, lekar(), pevnyZdroj(), QStringLiteral("sestra"));
    TRec_ElKomOut ulozeny;
    // The checks use the row read back from the database, not the returned record, so they cover
    // what was really stored. ASSERT ends the test here, because the checks below would mean
    // nothing on an unread record.
    ASSERT_TRUE(NactiVetuFronty(db(), r.id, ulozeny));
    EXPECT_EQ(ulozeny.oznSoub, p.citac);
    EXPECT_EQ(ulozeny.jmSoubor.toStdString(), p.jmeno);
    EXPECT_EQ(ulozeny.obsah.toStdString(), p.obsah) << p.forma;
    EXPECT_EQ(ulozeny.typKom, p.forma);
    EXPECT_EQ(ulozeny.prijemce, QStringLiteral("lekar@example.cz"));
    // The subject bears the day of the finding, 4 March, without leading zeros, and not the day of
    // writing, which is 5 March.
    EXPECT_EQ(ulozeny.predmet, QStringLiteral("ZPR_RC8553051232_DAT4.3.2026"));
    EXPECT_EQ(ulozeny.UserName, QStringLiteral("sestra"));
    EXPECT_EQ(ulozeny.oznSoubHex, Dasta_OznSoub(p.citac));
    // Just the DASTA form has a file identification; for plain text and RTF the column stays
    // empty.
    EXPECT_EQ(ulozeny.idSoubor, p.forma == RozhraniDasta ? QStringLiteral("TARVIN__HX123456781F") : QString());
    EXPECT_FALSE(ulozeny.odeslan);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ElKomOut where zdrojDat is null and pacId = 1")), 1);
    // Comparing text with the expected constant does not prove that the structure is allowed, so
    // the DASTA content is also checked against the definition; an empty answer means no errors.
    if (p.forma == RozhraniDasta) {
      EXPECT_EQ(ChybyDleDefinice(ulozeny.obsah).toStdString(), "");
    }
  }
}

// The report of a patient without a birth number, an address or an insurance, from a program that names no
// version, of a practice without a company number, is still a file of the definition: the patient is named
// by the program's number of the patient, the empty name tokens are left out.
TEST_F(ZpravaZadateli, AReportWithTheLeastDataIsAFileOfTheDefinition) {
  TRec_Kartoteka k = pacientka();
  // This number is looked for in `id_pac` below, since the birth number is cleared on the next
  // line.
  k.id = 42;
  k.rodCis.clear();
  k.datNar = TDateTime();
  k.jmeno.clear();
  k.tUlice.clear();
  k.tObec = QStringLiteral("Praha");
  TDastaZdroj zdroj = pevnyZdroj();
  // An empty program version leaves out the `verze_prog` attribute, and the empty company number
  // together with the blank doctor record leaves `is` with no attributes.
  zdroj.verzeProgramu.clear();
  zdroj.ic.clear();
  TVetaZprava z = PripravZpravu(nalez(), okamzikZapisu());
  z.komu = QStringLiteral("lekar@example.cz");
  // Builds the tree directly, without going through the queue, so the file is checked before it
  // has any number.
  const auto d = SestavDastaZpravy(k, nalez(), z, TRec_CisLek{}, zdroj);
  const QString text = Dasta_SestavSoubor(*d, QLatin1String(DastaVerzeZpravy));
  EXPECT_EQ(ChybyDleDefinice(text).toStdString(), "");
  EXPECT_TRUE(text.contains(QStringLiteral("<ip id_pac=\"42\"><jmeno/><prijmeni>Nováková</prijmeni>")));
  EXPECT_TRUE(text.contains(QStringLiteral("<zdroj_is kod_firmy=\"TARVIN__\" kod_prog=\"HX\"/>")));
  EXPECT_TRUE(text.contains(QStringLiteral("<is><as typ=\"E\">")));
}

TEST_F(ZpravaZadateli, FindingWithoutTitleAndRequester) {
  TRec_Nalezy n = nalez();
  // An empty title must drop the nazev element; the last expectation looks for a null pointer in
  // its place.
  n.vysetreni.clear();
  const TVetaZprava z = PripravZpravu(n, okamzikZapisu());
  EXPECT_TRUE(z.komu.isEmpty());
  EXPECT_EQ(z.komRozhrani, RozhraniTXT);
  EXPECT_EQ(z.pacient, QStringLiteral("Ing. Jana Nováková"));
  // The chain below dereferences `is`, `ip` and `z` without a check, so it relies on these three
  // being present in the tree.
  const auto d = SestavDastaZpravy(pacientka(), n, z, lekar(), pevnyZdroj());
  EXPECT_EQ(d->Dite(QStringLiteral("is"))->Dite(QStringLiteral("ip"))->Dite(QStringLiteral("z"))->Dite(QStringLiteral("nazev")),
            nullptr);
}

TEST_F(ZpravaZadateli, RequesterPreselectsAddressAndForm) {
  // Clears the requester's code first, so that the row inserted next is the one the lookup finds.
  hx::data::spust(db(), QStringLiteral("delete from CisZadatele where kod_icl = '99887001'"));
  // The validity from 2000 to 9999 covers the dates of the fixture. The form is stored as 2, which
  // the last expectation reads back as RozhraniRTF.
  hx::data::spust(db(), QStringLiteral("insert into CisZadatele (kod_icl, datz, datu, komEmail, komRozhrani) values "
                                       "('99887001', '2000-01-01', '9999-12-31', 'zadatel@example.cz', 2)"));
  TRec_Nalezy n = nalez();
  // The finding's requester code is the link to the inserted row.
  n.osLekarICL = QStringLiteral("99887001");
  const TVetaZprava z = PripravZpravu(n, okamzikZapisu());
  EXPECT_EQ(z.komu, QStringLiteral("zadatel@example.cz"));
  EXPECT_EQ(z.komRozhrani, RozhraniRTF);
}

TEST_F(ZpravaZadateli, FailedRowLeavesNothing) {
  // The file identification is written after the row was stored: too long for its column, it fails the step.
  TVetaZprava z = PripravZpravu(nalez(), okamzikZapisu());
  z.komu = QStringLiteral("lekar@example.cz");
  z.komRozhrani = RozhraniDasta;
  TDastaZdroj zdroj = pevnyZdroj();
  // The company number becomes part of the file identification, so 300 digits overflow its column.
  zdroj.ic = QString(300, QLatin1Char('1'));
  EXPECT_THROW(ZaradZpravu(db(), pacientka(), nalez(), z, lekar(), zdroj, QStringLiteral("sestra")), EHX_Databaze);
  // Zero rows after the exception show that the row stored earlier in the same step was withdrawn
  // with it. The count has no condition, so it relies on an empty queue at the start.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from ElKomOut")), 0);
}
