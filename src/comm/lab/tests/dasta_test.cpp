// The DASTA reader: the file model, the value readers, the item blocks, and files that must not be read.
#include "comm/lab/HX_U_FCE_DASTA.h"
#include "definice_dasta.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array. The reader refuses an empty document, so a
// missing fixture surfaces as a failed load in the calling test rather than as a separate error
// here.
QByteArray fixture(const char *nazev) {
  QFile f(QStringLiteral(HX_LAB_FIXTURES "/") + QLatin1String(nazev));
  if (!f.open(QIODevice::ReadOnly))
    return {};
  return f.readAll();
}

// A document made of one element whose inner XML is given, for the reader cases.
struct Fragment {
  // The r wrapper lets a case hold several sibling elements, or an element of another name, and
  // still be one document. The error text is dropped, so a test has to check ok before it goes on
  // to the nodes.
  explicit Fragment(const QByteArray &vnitrek) {
    QString chyba;
    ok = xml.Nacti("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>" + vnitrek + "</r>", chyba);
  }
  // Gives the r wrapper, not the element under test: the readers look for a named child of the
  // node they get. The nodes belong to the document in xml, so they must not be used once the
  // Fragment is gone.
  _xmlNode *koren() const { return xml.Koren(); }
  TDastaXml xml;
  bool ok = false;
};

/// The items of the first patient's first result group; none when the file does not parse.
QList<_xmlNode *> polozkyPrvnihoPacienta(TDastaXml &xml, const QByteArray &obsah) {
  // The document is the caller's because the returned nodes point into its tree; with a local
  // TDastaXml here they would dangle on return.
  QString chyba;
  if (!xml.Nacti(obsah, chyba))
    return {};
  // The path goes from the root to the first is, its first ip, that patient's first v, and then
  // takes the children of v in document order.
  return Dasta_Potomci(Dasta_PrvniPotomek(Dasta_PrvniPotomek(Dasta_PrvniPotomek(xml.Koren(), "is"), "ip"), "v"));
}

// Without a time the value is midnight, which is also what the reader makes of a bare date:
// dt(2024, 3, 5) equals "2024-03-05" read with the format D.
TDateTime dt(int r, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return TDateTime::fromDateTime(QDate(r, m, d), QTime(h, mi, s));
}

} // namespace

TEST(DastaModel, HeaderPatientsAndWindows1250Texts) {
  TDastaXml xml;
  QString chyba;
  ASSERT_TRUE(xml.Nacti(fixture("ctecka.xml"), chyba)) << chyba.toStdString();
  TDasta dasta;
  dasta.NactiZahlavi(xml.Koren());
  EXPECT_EQ(dasta.Rec_DastaZahlavi.id_soubor, "LAB-2024-0001");
  EXPECT_EQ(dasta.Rec_DastaZahlavi.verze_ds, "03.01.01");
  EXPECT_EQ(dasta.Rec_DastaZahlavi.verze_nclp, "01.12.2023");
  EXPECT_EQ(dasta.Rec_DastaZahlavi.pm_icp, "12345678");
  EXPECT_EQ(dasta.Rec_DastaZahlavi.is_icp, "87654321");

  // A QPointer turns null when its object is destroyed. Kept beside the list, these show after
  // Clear() that the patients were deleted and not merely taken off the list.
  QList<QPointer<TDastaPacient>> pacienti;
  // NovyPacient both returns the patient and adds it to dasta.Pacienti, which the size check below
  // relies on, since the loop itself adds nothing there.
  for (_xmlNode *ip : Dasta_Potomci(Dasta_PrvniPotomek(xml.Koren(), "is")))
    pacienti << dasta.NovyPacient(ip);
  ASSERT_EQ(dasta.Pacienti.size(), 3);
  const TRec_DastaPacient &p = dasta.Pacienti.at(0)->Rec_DastaPacient;
  EXPECT_EQ(p.id_pac, "7501011234");
  // Letters outside ASCII are compared as Unicode, so a file decoded by the wrong code page fails
  // here even though the ASCII fields would still match.
  EXPECT_EQ(p.prijmeni, QString::fromUtf8("Šťastná"));
  EXPECT_EQ(p.jmeno, QString::fromUtf8("Růžena"));
  EXPECT_EQ(p.titul_pred, "Ing.");
  EXPECT_EQ(p.titul_za, "CSc.");
  EXPECT_EQ(p.rod_prijm, QString::fromUtf8("Dvořáková"));
  EXPECT_TRUE(p.jine_idu.isEmpty());
  // The patient's own document outlives the file's.
  ASSERT_NE(dasta.Pacienti.at(0)->XMLPacient(), nullptr);
  // The root of the patient's document is the ip element itself, not a wrapper, and its result
  // group v can be reached from there.
  EXPECT_EQ(Dasta_Nazev(dasta.Pacienti.at(0)->XMLPacient()), "ip");
  EXPECT_NE(Dasta_PrvniPotomek(dasta.Pacienti.at(0)->XMLPacient(), "v"), nullptr);

  // Clear() has to reset the header record as well as the patients, otherwise the next file would
  // start with the former file's identification.
  dasta.Clear();
  EXPECT_TRUE(dasta.Pacienti.isEmpty());
  EXPECT_TRUE(dasta.Rec_DastaZahlavi.id_soubor.isEmpty());
  for (const auto &z : pacienti)
    EXPECT_TRUE(z.isNull());
}

TEST(DastaModel, ItemsByTheirFirstValueBlock) {
  TDastaXml xml;
  const QList<_xmlNode *> vr = polozkyPrvnihoPacienta(xml, fixture("ctecka.xml"));
  ASSERT_EQ(vr.size(), 4);

  // One record serves the items in turn, so a successful read has to replace what the previous
  // item left in the fields checked next.
  TDastaPolozka p;
  ASSERT_TRUE(Dasta_NactiPolozku(vr[0], p));
  // vrf stands before vrn in the item, yet a numeric block wins.
  EXPECT_EQ(p.Vysl.typVety, "num");
  EXPECT_EQ(p.Vysl.ind_oprav_sd, "A");
  EXPECT_EQ(p.Vysl.duverne, "a");
  EXPECT_EQ(p.Vysl.id_lo_is, "LO7");
  EXPECT_EQ(p.Vysl.dat_du.dat_du, dt(2024, 3, 5, 8, 15));
  EXPECT_EQ(p.Vysl.dat_du.typ, "O");
  // A date without a time is read as midnight, while dat_pl just below keeps its 8:15.
  EXPECT_EQ(p.Vysl.dat_zt, dt(2024, 3, 5));
  EXPECT_EQ(p.Vysl.dat_pl, dt(2024, 3, 5, 8, 15));
  EXPECT_EQ(p.Vysl.dat_vv, dt(2024, 3, 6, 10, 0, 30)); // no format: DTS
  EXPECT_EQ(p.Vysl.autor.jmeno, QString::fromUtf8("MUDr. Černý"));
  EXPECT_EQ(p.Vysl.autor.odbornost, "801");
  EXPECT_EQ(p.Vysl.nazev_lclp, QString::fromUtf8("Glukóza"));
  EXPECT_EQ(p.Vysl.sci.id_sci_is, "S1");
  EXPECT_EQ(p.Vysl.sci.krok, 3);
  EXPECT_EQ(p.Vysl.pozn, QString::fromUtf8("nalačno"));
  EXPECT_DOUBLE_EQ(p.Num.hodnota, 5.4);
  EXPECT_EQ(p.Num.jednotka, "mmol/l"); // from nazvy when the element is missing
  EXPECT_EQ(p.Num.priznak_kvant, "=");
  EXPECT_DOUBLE_EQ(p.Num.prepocet.prepfak, 0.5);
  EXPECT_EQ(p.Num.nejistota.nejist_var1.t_nejist, 1);
  EXPECT_DOUBLE_EQ(p.Num.nejistota.nejist_var1.h_nejist, 0.2);
  EXPECT_DOUBLE_EQ(p.Num.skala.s3, 3.9);
  EXPECT_DOUBLE_EQ(p.Num.skala.s4, 6.1);
  EXPECT_EQ(p.Num.skala.typ, "N");
  // The vrf block that lost to vrn is not read into the record at all, so its code stays empty.
  EXPECT_TRUE(p.Form.hodnota_kod.isEmpty());

  ASSERT_TRUE(Dasta_NactiPolozku(vr[1], p));
  EXPECT_EQ(p.Vysl.typVety, "sest");
  EXPECT_EQ(p.Vysl.dat_du.dat_du, dt(2024, 3, 1)); // a month alone is its first day
  // Only the content between the lines matters to a reader of a printed report: the indentation of
  // the second line and the closing line break have to survive.
  EXPECT_EQ(p.Text.text_ptext, QString::fromUtf8("Řádek jedna\n  odsazený řádek\n"));
  EXPECT_EQ(p.Text.autorizace, "A");
  EXPECT_EQ(p.Text.typ_vzniku, "L");

  ASSERT_TRUE(Dasta_NactiPolozku(vr[2], p));
  EXPECT_EQ(p.Vysl.typVety, "pozn");
  EXPECT_EQ(p.Vysl.pozn, QString::fromUtf8("Hemolýza"));
  EXPECT_EQ(p.Vysl.dat_du.dat_du, dt(2024, 1, 1)); // a year alone is its first day

  EXPECT_FALSE(Dasta_NactiPolozku(vr[3], p)); // no value block
}

TEST(DastaReaders, ElementTextAndTheCdataRule) {
  // A plain text loses its outer spaces, and so does a CDATA section that is the only content of
  // the element. A CDATA section with line breaks around it is taken exactly, so " x\n y " keeps
  // its spaces. Any child element makes the text unreadable, and of two elements of one name the
  // first counts.
  struct Pripad {
    const char *xml;
    bool ok;
    const char *text;
  } const pripady[] = {
      {"<a>  text  </a>", true, "text"},
      {"<a><![CDATA[ raw ]]></a>", true, "raw"},
      {"<a>\n<![CDATA[ x\n y ]]>\n</a>", true, " x\n y "},
      {"<a>před<b/>za</a>", false, ""},
      {"<a><b>x</b></a>", false, ""},
      {"<a/>", false, ""},
      {"<b>x</b>", false, ""},
      {"<a>prvni</a><a>druhy</a>", true, "prvni"},
      {"<a>x &amp; y</a>", true, "x & y"},
  };
  for (const Pripad &c : pripady) {
    Fragment f(c.xml);
    ASSERT_TRUE(f.ok) << c.xml;
    // The starting text is not empty, so a refused case passes only when the reader clears its
    // output instead of leaving it as it was.
    QString t = QStringLiteral("neprázdné");
    EXPECT_EQ(Dasta_NactiText(f.koren(), "a", t), c.ok) << c.xml;
    EXPECT_EQ(t, QString::fromUtf8(c.text)) << c.xml;
  }
}

TEST(DastaReaders, AttributesAndNumbers) {
  // One element carries a padded text, a whole number, a number with a stray letter, a decimal
  // comma, an exponent and a number with a space inside.
  Fragment f("<e a=\" A \" i=\"42\" j=\"4x\" r=\"1,25\" s=\"-0.5e1\" t=\"1 000\"/>");
  ASSERT_TRUE(f.ok);
  _xmlNode *e = Dasta_PrvniPotomek(f.koren(), "e");
  QString s;
  EXPECT_TRUE(Dasta_NactiAtribut(e, "a", s));
  EXPECT_EQ(s, "A");
  // A missing attribute is not an error: the call succeeds and empties s, which still holds "A"
  // from the read before.
  EXPECT_TRUE(Dasta_NactiAtribut(e, "chybi", s));
  EXPECT_TRUE(s.isEmpty());
  qint32 i = -1;
  EXPECT_TRUE(Dasta_NactiAtributInt(e, "i", i));
  EXPECT_EQ(i, 42);
  // "4x" is refused as a whole, not read as 4, and the 42 left from the previous call is reset to
  // 0.
  EXPECT_FALSE(Dasta_NactiAtributInt(e, "j", i));
  EXPECT_EQ(i, 0);
  EXPECT_TRUE(Dasta_NactiAtributInt(e, "chybi", i));
  double d = -1;
  EXPECT_TRUE(Dasta_NactiAtributReal(e, "r", d));
  EXPECT_DOUBLE_EQ(d, 1.25);
  EXPECT_TRUE(Dasta_NactiAtributReal(e, "s", d));
  // The exponent counts: -0.5 times 10 is -5.
  EXPECT_DOUBLE_EQ(d, -5.0);
  // A space between digits is not taken for a thousands separator, and the refusal leaves zero,
  // not the former -5.
  EXPECT_FALSE(Dasta_NactiAtributReal(e, "t", d));
  EXPECT_EQ(d, 0.0);

  // Either a comma or a point may separate the decimals, once. Digits may be missing on one side
  // of it, as in ".5" or "-3,", but not on both. An exponent needs digits before and after it, and
  // 1e999 is refused because a double ends near 1.8e308. Unlike a missing attribute, an empty text
  // is no number.
  struct Cislo {
    const char *text;
    bool ok;
    double hodnota;
  } const cisla[] = {{"5.4", true, 5.4}, {"5,4", true, 5.4},  {" 12 ", true, 12},  {".5", true, 0.5},
                     {"-3,", true, -3},  {"1.2.3", false, 0}, {"1,2,3", false, 0}, {"", false, 0},
                     {"nan", false, 0},  {"1e999", false, 0}, {"0x10", false, 0},  {"1 000", false, 0},
                     {"+5", true, 5},    {"1e3", true, 1000},  {"2,5E-2", true, 0.025}, {"1e1234", false, 0},
                     {"e5", false, 0},   {".", false, 0},      {"-", false, 0},     {"5e", false, 0},
                     {"٣", false, 0},    {"+-1", false, 0}};
  for (const Cislo &c : cisla) {
    // Starting from -1 shows that a refused text sets the value to 0.
    double v = -1;
    EXPECT_EQ(Dasta_PrevedCislo(QString::fromUtf8(c.text), v), c.ok) << c.text;
    EXPECT_DOUBLE_EQ(v, c.hodnota) << c.text;
  }
}

TEST(DastaReaders, DatesByFormatCode) {
  // The code is compared without regard to case and an empty one means DTS. An unknown code or an
  // empty text succeeds with a null date, so true alone does not prove that there is a date.
  // Months and days may have one digit but the year exactly four. A fraction of a second may have
  // up to three digits: ".5" is 500 ms and ".1234" is refused, as is a time zone offset.
  struct Pripad {
    const char *format, *text;
    bool ok;
    TDateTime hodnota;
  } const pripady[] = {
      {"DTS", "2024-03-05T08:15:00", true, dt(2024, 3, 5, 8, 15)},
      {"", "2024-03-05T08:15:00", true, dt(2024, 3, 5, 8, 15)},
      {"dts", "2024-03-05T08:15:07", true, dt(2024, 3, 5, 8, 15, 7)},
      {"D", "2024-03-05", true, dt(2024, 3, 5)},
      {"DT", "2024-03-05T08:15", true, dt(2024, 3, 5, 8, 15)},
      {"R", "2024", true, dt(2024, 1, 1)},
      {"MR", "2024-03", true, dt(2024, 3, 1)},
      {"mr", " 2024-3 ", true, dt(2024, 3, 1)},
      {"MR", "2024-13", false, TDateTime()},
      {"MR", "2024", false, TDateTime()},
      {"R", "2024-03", false, TDateTime()},
      {"MR", "", true, TDateTime()},
      {"X", "2024-03-05", true, TDateTime()},
      {"D", "2024-02-30", false, TDateTime()},
      {"D", "05.03.2024", false, TDateTime()},
      {"DT", "2024-03-05T25:00", false, TDateTime()},
      {"DTS", "2024-03-05T08:15:00+01:00", false, TDateTime()},
      {"DTS", "", true, TDateTime()},
      {"D", "2024-3-5", true, dt(2024, 3, 5)},
      {"D", " 2024-03-05 ", true, dt(2024, 3, 5)},
      {"D", "02024-03-05", false, TDateTime()},
      {"DT", "2024-03-05T8:5", true, dt(2024, 3, 5, 8, 5)},
      {"DTS", "2024-03-05T08:15:00.5", true, TDateTime::fromDateTime(QDate(2024, 3, 5), QTime(8, 15, 0, 500))},
      {"DTS", "2024-03-05T08:15:00.1234", false, TDateTime()},
      {"DTS", "2024-03-05T08:15:", false, TDateTime()},
  };
  for (const Pripad &c : pripady) {
    // A valid date to start with, so a refused or empty text has to overwrite it with a null one.
    TDateTime v = dt(2000, 1, 1);
    EXPECT_EQ(Dasta_NactiDatCas(QString::fromUtf8(c.format), QString::fromUtf8(c.text), v), c.ok) << c.text;
    EXPECT_EQ(v, c.hodnota) << c.format << " " << c.text;
  }
  TDateTime v;
  // Both texts lack the T between date and time. These cases throw instead of returning false, so
  // a caller has to be ready for the exception as well as for the result.
  EXPECT_THROW(Dasta_NactiDatCas(QStringLiteral("DT"), QStringLiteral("2024-03-05 08:15"), v), EHX_Dasta);
  EXPECT_THROW(Dasta_NactiDatCas(QStringLiteral("DTS"), QStringLiteral("2024-03-05"), v), EHX_Dasta);
}

// Each refusal says in Czech what is wrong and where; the parser's English is the detail for the event log only.
TEST(DastaFile, RefusedWithoutBeingRead) {
  // duvod is a part the message must contain, not the whole of it. In the first case the column is
  // one past the end of the text: 21 characters of declaration, 7 of dasta, 4 of is and 8 of the
  // closing tag make 40, so the end is met at column 41. The oversized content is one byte above
  // the limit.
  struct Pripad {
    const char *nazev;
    QByteArray obsah;
    const char *duvod;
  } const pripady[] = {
      {"tags that do not match", "<?xml version=\"1.0\"?><dasta><is></dasta>",
       "Soubor není platný dokument XML: chyba zápisu na řádku 1, ve sloupci 41 – element „dasta“ není uzavřen (soubor "
       "končí předčasně)."},
      {"a closing tag of another element", "<dasta><is></ip></dasta>",
       "koncová značka neodpovídá počáteční značce elementu „is“."},
      {"cut short", "<dasta><is>", "element „is“ není uzavřen (soubor končí předčasně)."},
      {"an attribute given twice", "<dasta a=\"1\" a=\"2\"/>", "atribut „a“ je u elementu uveden dvakrát."},
      {"an entity never declared", "<dasta>&x;</dasta>", "odkaz na znak nebo entitu (&…;) „x“ není platný."},
      {"content after the root", "<dasta/><dasta/>", "mimo kořenový element dokumentu je další obsah."},
      {"bytes that are no UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><dasta>\xff\xfe</dasta>", "ve sloupci"},
      {"empty", "", "Soubor není platný dokument XML"},
      {"too big", QByteArray(MaxVelikostDasta + 1, ' '), "Soubor je větší než 64 MiB."},
  };
  for (const Pripad &c : pripady) {
    // The trace names the case in a failure, as some of the contents are not printable or are far
    // too long to show.
    SCOPED_TRACE(c.nazev);
    TDastaXml xml;
    QString chyba;
    QString podrobnost;
    EXPECT_FALSE(xml.Nacti(c.obsah, chyba, &podrobnost));
    EXPECT_TRUE(chyba.contains(QString::fromUtf8(c.duvod))) << chyba.toStdString();
    // Every string contains the empty one, so an empty detail has to be excluded before asking
    // whether the message repeats it.
    EXPECT_FALSE(!podrobnost.isEmpty() && chyba.contains(podrobnost)) << chyba.toStdString();
    EXPECT_FALSE(chyba.contains(QLatin1String("libxml2"))) << chyba.toStdString();
    // A parser can have built part of the tree before it met the error; none of it may be left for
    // the caller.
    EXPECT_EQ(xml.Koren(), nullptr);
  }
}

TEST(DastaFile, ExternalEntitiesAreNotLoaded) {
  // The entity is declared properly and points to a file outside the document, so a parser that
  // resolved it would put that file's text into jmeno.
  const QByteArray obsah = "<?xml version=\"1.0\"?><!DOCTYPE dasta [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
                           "<dasta><jmeno>&x;</jmeno><prijmeni>A</prijmeni></dasta>";
  TDastaXml xml;
  QString chyba;
  // The unresolved entity does not make the document invalid: it loads, and the element beside the
  // reference is still readable.
  ASSERT_TRUE(xml.Nacti(obsah, chyba)) << chyba.toStdString();
  QString t;
  // The reference stays a reference node, so the element is not a plain text and nothing of the file shows.
  EXPECT_FALSE(Dasta_NactiText(xml.Koren(), "jmeno", t));
  EXPECT_TRUE(t.isEmpty());
  EXPECT_TRUE(Dasta_NactiText(xml.Koren(), "prijmeni", t));
}

// A file written to the published definition reads its request number, its conversion factor, its month
// date and its microbiology by the definition's names; the spellings some peers write are read as well.
TEST(DastaModel, TheDefinitionsNamesAndThePeersSpellings) {
  const QByteArray obsah = fixture("definice.xml");
  // The fixture is checked against the definition first, so the names read below are shown to be
  // the definition's own. The comparison with an empty text makes a failure print what xmllint
  // found.
  ASSERT_EQ(labtest::ChybyDleDefinice(obsah).toStdString(), "");
  TDastaXml xml;
  const QList<_xmlNode *> vr = polozkyPrvnihoPacienta(xml, obsah);
  ASSERT_EQ(vr.size(), 3);
  TDastaPolozka p;
  ASSERT_TRUE(Dasta_NactiPolozku(vr[0], p));
  EXPECT_EQ(p.Vysl.id_lo_is, "20250007");
  EXPECT_DOUBLE_EQ(p.Num.prepocet.prepfak, 0.0555);
  EXPECT_TRUE(p.Nectene.isEmpty());
  ASSERT_TRUE(Dasta_NactiPolozku(vr[1], p));
  EXPECT_EQ(p.Vysl.dat_du.dat_du, dt(2024, 2, 1));
  EXPECT_TRUE(p.Nectene.isEmpty());
  ASSERT_TRUE(Dasta_NactiPolozku(vr[2], p));
  ASSERT_EQ(p.MBioA.size(), 1);
  EXPECT_EQ(p.MBioA[0].kvantita, "100000");
  EXPECT_EQ(p.MBioA[0].priznak, "R");
  // Properties of different kinds share one list in document order: the first is known by vl_kod,
  // the second by latka_kod.
  ASSERT_EQ(p.MBioA[0].vlastnosti.size(), 2);
  EXPECT_EQ(p.MBioA[0].vlastnosti[0].vl_kod, "ESBL");
  EXPECT_EQ(p.MBioA[0].vlastnosti[0].pritomnost, "N");
  EXPECT_EQ(p.MBioA[0].vlastnosti[1].latka_kod, "AMP");
  EXPECT_EQ(p.MBioA[0].vlastnosti[1].kvantita, "32");
  EXPECT_EQ(p.MBioA[0].vlastnosti[1].priznak, "V");

  // The same fields under the other spellings: id_lo_lis for the request number, prefak for the
  // factor, and the elements vprav and vprac for the properties. They have to end up in the same
  // members as above, with "0,5" read as 0.5.
  Fragment f("<vr klic_nclp=\"1\" id_lo_lis=\"LO7\"><dat_du>2024-03-05T08:15:00</dat_du><vrn><prepocet prefak=\"0,5\"/>"
             "<hodnota>1</hodnota></vrn></vr><vr klic_nclp=\"2\"><dat_du>2024-03-05T08:15:00</dat_du><vrk><vrkpa>"
             "<vprav vl_kod=\"X\"/><vprac latka_kod=\"Y\" kvantita=\"4\"/></vrkpa></vrk></vr>");
  ASSERT_TRUE(f.ok);
  const QList<_xmlNode *> starsi = Dasta_Potomci(f.koren());
  ASSERT_TRUE(Dasta_NactiPolozku(starsi[0], p));
  EXPECT_EQ(p.Vysl.id_lo_is, "LO7");
  EXPECT_DOUBLE_EQ(p.Num.prepocet.prepfak, 0.5);
  ASSERT_TRUE(Dasta_NactiPolozku(starsi[1], p));
  ASSERT_EQ(p.MBioA.size(), 1);
  ASSERT_EQ(p.MBioA[0].vlastnosti.size(), 2);
  EXPECT_EQ(p.MBioA[0].vlastnosti[0].vl_kod, "X");
  EXPECT_EQ(p.MBioA[0].vlastnosti[1].latka_kod, "Y");
  EXPECT_EQ(p.MBioA[0].vlastnosti[1].kvantita, "4");
}
