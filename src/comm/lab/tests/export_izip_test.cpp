// The day's export to the health-record service: the file for IZIGATE byte for byte, what a day holds and
// what is preselected, the enabling rules and the checks, and the queue row with its number.
#include "comm/lab/export_izip.h"
#include "comm/lab/fronta_odeslani.h"
#include "definice_dasta.h"
#include "odesilani_fixture.h"

#include <gtest/gtest.h>

using namespace hx::lab;
using namespace labtest;

namespace {

// A day with a record of each kind. The dekurs exists but is not marked for sending, so the tests
// switch the poslat flags to choose what goes into the file.
TZaznamyDneIZip denSNalezem() {
  TZaznamyDneIZip z;
  z.Anamneza = {QStringLiteral("Alergie: 0"), true, true};
  TLekIZip lek;
  lek.kod = QStringLiteral("0012345");
  // Longer than the file takes: of these 44 characters the expected nazev_lek keeps the first 35.
  // The dosage below is likewise cut in rozpis_v.
  lek.naz = QStringLiteral("PARALEN 500MG TBL NOB 24X500MG BLISTR PVC/AL");
  lek.ds = QString(60, QLatin1Char('1'));
  lek.datRecept = TDateTime::fromDate(2026, 3, 4);
  lek.typKod = QStringLiteral("1");
  z.Leky.leky << lek;
  z.Leky.jsouLeky = z.Leky.poslatLeky = true;
  z.Nalez.oznaceni = QStringLiteral("N77");
  z.Nalez.datCas = TDateTime::fromDateTime(QDate(2026, 3, 4), QTime(10, 30));
  z.Nalez.nazevNalezu = QStringLiteral("Kontrola");
  // The carriage return is deliberate. An XML parser turns a plain CR LF into LF, so the writer
  // has to put it as a character reference, &#13;, for it to survive.
  z.Nalez.textNalezu = QStringLiteral("---------- ZAVER ----------\r\nzdráva");
  z.Nalez.jeNalez = z.Nalez.poslatNalez = true;
  z.Dekurs.oznaceni = QStringLiteral("D5");
  z.Dekurs.jeDekurs = true;
  z.Dekurs.textDekursu = QStringLiteral("nepodá se");
  return z;
}

// The code becomes id_garant, and the name appears as the guarantor and as the author of the drug
// and of the finding.
const TAutorIZip kAutor{QStringLiteral("IDC42"), QStringLiteral("MUDr. Karel Dvořák")};

} // namespace

TEST(ExportIZip, DayFileForTheGateway) {
  // The fixed source supplies the moment of creation and the program's identification, without
  // which a comparison of the whole text could not be repeated.
  auto d = SestavDastaExportuIZip(pacientka(), denSNalezem(), TDateTime::fromDate(2026, 3, 4), lekar(), kAutor, pevnyZdroj());
  // The number has to be given before the text is put together, since it enters id_soubor and
  // ozn_soub. It is written in hexadecimal: 31 is 1 * 16 + 15, so 1F, which also ends the file's
  // name.
  EXPECT_EQ(Dasta_Cisluj(d.get(), QStringLiteral("12345678"), Dasta_OznSoub(31)), QStringLiteral("TNN1F"));
  // The text is compared before its conversion, so this literal is UTF-8 although its declaration
  // names Windows-1250. The finding carries two times: dat_ab is midnight of the exported day and
  // dat_du the examination at 10:30. The dekurs is missing, as it was not marked for sending.
  const std::string ocekavano =
      "<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"no\"?>\r\n"
      "<!DOCTYPE dasta SYSTEM \"ds030101.dtd\">\r\n"
      "<dasta id_soubor=\"TARVIN__HX123456781F\" verze_ds=\"03.01.01\" verze_nclp=\"02.01.01\" bin_priloha=\"T\" ur=\"T\" "
      "typ_odesm=\"NN\" ozn_soub=\"1F\" potvrzeni=\"P\" dat_vb=\"2026-03-05T07:08:09\">"
      "<zdroj_is kod_firmy=\"TARVIN__\" kod_prog=\"HX\" verze_prog=\"1.92.2.1226\"/>"
      "<pm><as typ=\"I\"><vnitrni>IZIGATE</vnitrni></as></pm>"
      "<garant_dat id_garant=\"IDC42\" odbornost=\"001\">MUDr. Karel Dvořák</garant_dat>"
      "<is ico=\"12345678\" icz=\"12345000\" icp=\"12345001\"><as typ=\"I\"><vnitrni>IZIGATE</vnitrni></as>"
      "<ip id_pac=\"8553051232\"><rodcis>8553051232</rodcis><jmeno>Jana</jmeno><prijmeni>Nováková</prijmeni>"
      "<dat_dn format=\"D\">1985-03-05</dat_dn><sex>Z</sex><a typ=\"1\"><jmeno>Jana Nováková</jmeno><adr>Dlouhá 5</adr>"
      "<psc>11000</psc><mesto>Praha</mesto></a><p ind_oprav_sd=\"N\"><cispoj>8553051232</cispoj><kodpoj>111</kodpoj>"
      "<typpoj>1</typpoj></p>"
      "<an typ=\"SOUH\" dat_ab=\"2026-03-04T00:00:00\"><text><ptext xml:space=\"preserve\">Alergie: 0</ptext></text></an>"
      "<le><lez typ_med=\"P\" ind_oprav_sd=\"N\" kod_lek=\"0012345\" nazev_lek=\"PARALEN 500MG TBL NOB 24X500MG BLIS\">"
      "<dat_od format=\"D\">2026-03-04</dat_od><rozpis_v>11111111111111111111111111111111111111111111111111</rozpis_v>"
      "<autor>MUDr. Karel Dvořák</autor></lez></le>"
      "<z zadost=\"N\" vznik=\"A\" obsah=\"NL\" stav=\"K\" oznaceni_o=\"N77\" dat_ab=\"2026-03-04T00:00:00\">"
      "<dat_du format=\"DTS\" typ=\"A\">2026-03-04T10:30:00</dat_du><autor>MUDr. Karel Dvořák</autor><nazev>Kontrola</nazev>"
      "<text><ptext xml:space=\"preserve\">---------- ZAVER ----------&#13;\nzdráva</ptext></text></z>"
      "</ip></is></dasta>\r\n";
  EXPECT_EQ(Dasta_SestavSoubor(*d, QStringLiteral("03.01.01")).toStdString(), ocekavano);
  // A QString is passed so that the text is converted to its declared code page first; the UTF-8
  // bytes of the literal would not match the declaration.
  EXPECT_EQ(ChybyDleDefinice(QString::fromStdString(ocekavano)).toStdString(), "");
}

TEST(ExportIZip, DekursWithDiagnosesInsteadOfFinding) {
  TZaznamyDneIZip z = denSNalezem();
  // The records stay loaded and just their flags change, so this also shows that the file follows
  // the flags and not the mere presence of a record.
  z.Nalez.poslatNalez = false;
  z.Anamneza.poslatAnamnezu = false;
  z.Leky.poslatLeky = false;
  z.Dekurs.poslatDekurs = true;
  z.Dekurs.datCas = TDateTime::fromDateTime(QDate(2026, 3, 4), QTime(8, 0));
  z.Dekurs.diagnozyDekursu = {QStringLiteral("A01"), QStringLiteral("B02"), QStringLiteral("C03")};
  const auto d = SestavDastaExportuIZip(pacientka(), z, TDateTime::fromDate(2026, 3, 4), lekar(), kAutor, pevnyZdroj());
  // The patient's element is enough here; the header around it is covered by the test of the whole
  // file.
  const std::string ip = d->Dite(QStringLiteral("is"))->Dite(QStringLiteral("ip"))->Xml().toStdString();
  // Each diagnosis gets a dgz of its own, numbered from 1 through poradi. Here dat_ab is the
  // moment of creation, whereas the finding has the exported day. The closing tag of ip in the
  // searched text shows that no other record follows.
  EXPECT_NE(ip.find("<z zadost=\"N\" vznik=\"A\" obsah=\"D\" stav=\"K\" oznaceni_o=\"D5\" dat_ab=\"2026-03-05T07:08:09\">"
                    "<dat_du format=\"DTS\" typ=\"A\">2026-03-04T08:00:00</dat_du><autor>MUDr. Karel Dvořák</autor>"
                    "<dgz typ_dg=\"P\" ind_oprav_sd=\"N\"><diag poradi=\"1\">A01</diag></dgz>"
                    "<dgz typ_dg=\"P\" ind_oprav_sd=\"N\"><diag poradi=\"2\">B02</diag></dgz>"
                    "<dgz typ_dg=\"P\" ind_oprav_sd=\"N\"><diag poradi=\"3\">C03</diag></dgz>"
                    "<text><ptext xml:space=\"preserve\">nepodá se</ptext></text></z></ip>"),
            std::string::npos)
      << ip;
  // The anamnesis and the drugs were not marked, so not even their empty elements may appear.
  EXPECT_EQ(ip.find("<an"), std::string::npos);
  EXPECT_EQ(ip.find("<le>"), std::string::npos);
  EXPECT_EQ(ChybyDleDefinice(Dasta_SestavSoubor(*d, QStringLiteral("03.01.01"))).toStdString(), "");
}

// Every part of the day at once, for a patient without a birth number and a drug without a code: the file
// is one of the definition, the patient named by the program's number of the patient.
TEST(ExportIZip, EveryPartOfTheDayForAPatientWithoutBirthNumberIsAFileOfTheDefinition) {
  TZaznamyDneIZip z = denSNalezem();
  // The drug has no code, so the attribute kod_lek has to be left out, not written empty.
  z.Leky.leky.first().kod.clear();
  z.Nalez.poslatNalez = false;
  z.Dekurs.poslatDekurs = true;
  z.Dekurs.diagnozyDekursu = {QStringLiteral("J069")};
  TRec_Kartoteka k = pacientka();
  // With no birth number, id_pac falls back to the program's number and the rodcis element is
  // omitted: jmeno follows straight after the opening tag of ip.
  k.rodCis.clear();
  const auto d = SestavDastaExportuIZip(k, z, TDateTime::fromDate(2026, 3, 4), lekar(), kAutor, pevnyZdroj());
  const QString text = Dasta_SestavSoubor(*d, QStringLiteral("03.01.01"));
  EXPECT_EQ(ChybyDleDefinice(text).toStdString(), "");
  EXPECT_TRUE(text.contains(QStringLiteral("<ip id_pac=\"1\"><jmeno>")));
  // The name comes directly after ind_oprav_sd, which shows that no kod_lek stands between them.
  EXPECT_TRUE(text.contains(QStringLiteral("<lez typ_med=\"P\" ind_oprav_sd=\"N\" nazev_lek=")));
}

TEST(ExportIZip, PreselectionEnablingAndChecks) {
  TZaznamyDneIZip z;
  // The records exist but nothing is ticked yet; the preselection has to decide.
  z.Nalez.jeNalez = z.Dekurs.jeDekurs = z.Leky.jsouLeky = true;
  PredvyberZaznamyIZip(z);
  // The finding and the dekurs exclude each other, and when both exist the finding is preferred.
  EXPECT_TRUE(z.Nalez.poslatNalez);
  EXPECT_FALSE(z.Dekurs.poslatDekurs);
  TPovoleniIZip p = PovoleniIZip(z);
  EXPECT_TRUE(p.nalez);
  EXPECT_FALSE(p.dekurs) << "the dekurs needs the finding unticked first";
  EXPECT_TRUE(p.leky);
  z.Nalez.poslatNalez = false;
  // The permissions are a copy computed from the current ticks, so they have to be asked for again
  // after a change.
  p = PovoleniIZip(z);
  EXPECT_TRUE(p.dekurs);
  // Drugs go along with a finding or a dekurs. With the finding unticked and the dekurs not yet
  // ticked they have nothing to accompany, so neither they nor the sending is allowed.
  EXPECT_FALSE(p.leky);
  EXPECT_FALSE(p.odeslatIhned);
  EXPECT_EQ(KontrolaExportuIZip(z, TDateTime::today()), QStringLiteral("Není zadaný ani jeden typ záznamu pro odeslání!"));
  z.Dekurs.poslatDekurs = true;
  // The date is looked at once some record is chosen; a null date then stops the export. An empty
  // answer, as below, means that nothing stands in the way.
  EXPECT_EQ(KontrolaExportuIZip(z, TDateTime()), QStringLiteral("Datum podání musí být vyplněný!"));
  EXPECT_TRUE(KontrolaExportuIZip(z, TDateTime::today()).isEmpty());

  // A day with nothing but drugs can never be sent, for the same reason: the preselection does not
  // help and the check refuses it.
  TZaznamyDneIZip jenLeky;
  jenLeky.Leky.jsouLeky = true;
  PredvyberZaznamyIZip(jenLeky);
  EXPECT_FALSE(PovoleniIZip(jenLeky).odeslatIhned);
  EXPECT_FALSE(PovoleniIZip(jenLeky).leky);
  EXPECT_FALSE(KontrolaExportuIZip(jenLeky, TDateTime::today()).isEmpty());
}

class ExportIZipDne : public OdesilaniSuite {
protected:
  // The base class goes first, as it prepares the database that is emptied here. The drugs are
  // deleted before the prescriptions they refer to by recId.
  void SetUp() override {
    OdesilaniSuite::SetUp();
    for (const char *t : {"Anamnezy", "Nalezy", "Dekursy", "ReceptyLeky", "Recepty"})
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
  }
  static void sql(const QString &s, const QVariantList &h = {}) { hx::data::spust(db(), s, h); }
};

TEST_F(ExportIZipDne, LoadsTheDayWithoutInvalidRecords) {
  // Of the anamneses of one day the latest valid one counts: 9:00 replaces 8:00, and the one at
  // 10:00 is left out as invalid.
  sql("insert into Anamnezy (pacId, pracoviste, datAnamneza, textAnamneza) values (1, 'PRAK', '2026-03-04 08:00', 'starší')");
  sql("insert into Anamnezy (pacId, pracoviste, datAnamneza, textAnamneza) values (1, 'PRAK', '2026-03-04 09:00', 'novější')");
  sql("insert into Anamnezy (pacId, pracoviste, datAnamneza, textAnamneza, neplatny) values (1, 'PRAK', '2026-03-04 10:00', 'neplatná', 1)");
  // The two valid findings are joined into one. The first has no title, so the title has to come
  // from the second.
  sql("insert into Nalezy (id, pacId, pracoviste, datVysetreni, vysetreni, textNalez) values (70, 1, 'PRAK', '2026-03-04 11:00', '', 'Závěr: první')");
  sql("insert into Nalezy (id, pacId, pracoviste, datVysetreni, vysetreni, textNalez) values (71, 1, 'PRAK', '2026-03-04 12:00', 'Kontrola', 'druhý')");
  // This record and the next two must stay out: one is invalid, one belongs to another workplace,
  // and one lies at midnight of the following day, which is no longer part of the day asked for.
  sql("insert into Nalezy (id, pacId, pracoviste, datVysetreni, textNalez, neplatna) values (72, 1, 'PRAK', '2026-03-04 13:00', 'neplatný', 1)");
  sql("insert into Nalezy (id, pacId, pracoviste, datVysetreni, textNalez) values (73, 1, 'JINE', '2026-03-04 13:00', 'jinde')");
  sql("insert into Nalezy (id, pacId, pracoviste, datVysetreni, textNalez) values (74, 1, 'PRAK', '2026-03-05 00:00', 'zítra')");
  sql("insert into Dekursy (id, pacId, pracoviste, datDekurs, textDekurs, dia1, dia2) values (5, 1, 'PRAK', '2026-03-04 08:00', 'd1', 'A01', 'B02')");
  sql("insert into Dekursy (id, pacId, pracoviste, datDekurs, textDekurs, dia1) values (6, 1, 'PRAK', '2026-03-04 09:00', 'd2', 'C03')");
  sql("insert into Recepty (id, pacId, pracoviste, datRecept) values ('11111111-1111-1111-1111-111111111111', 1, 'PRAK', '2026-03-04')");
  sql("insert into Recepty (id, pacId, pracoviste, datRecept, neplatny) values ('22222222-2222-2222-2222-222222222222', 1, 'PRAK', '2026-03-04', 1)");
  sql("insert into ReceptyLeky (id, recId, typKod, kod, naz, ds) values ('33333333-3333-3333-3333-333333333333', "
      "'11111111-1111-1111-1111-111111111111', '0', '0000001', 'Mast', '2x denně')");
  // The drug carries no mark of its own; it is left out because its prescription is invalid.
  sql("insert into ReceptyLeky (id, recId, typKod, kod, naz, ds) values ('44444444-4444-4444-4444-444444444444', "
      "'22222222-2222-2222-2222-222222222222', '1', '0000002', 'Neplatný lék', '')");
  // A pair of the text to find and the heading to put in its place. "Závěr: první" becomes the
  // heading, a line break and "první".
  const QList<TRec_IZipKlice> zaver{{QStringLiteral("Závěr:"), QStringLiteral("---------- ZAVER ----------"), false}};
  TZaznamyDneIZip z = NactiZaznamyDneIZip(db(), 1, QStringLiteral("PRAK"), TDateTime::fromDate(2026, 3, 4), {}, zaver);
  EXPECT_EQ(z.Anamneza.textAnamnezy, QStringLiteral("novější"));
  EXPECT_TRUE(z.Nalez.jeNalez);
  // The joined record takes its number and its time from the first finding, 70 at 11:00, with the
  // letter N in front. The dekurs does the same with D and 5.
  EXPECT_EQ(z.Nalez.oznaceni, QStringLiteral("N70"));
  EXPECT_EQ(z.Nalez.nazevNalezu, QStringLiteral("Kontrola"));
  // The heading is followed by CR LF, while the texts of the two findings are joined by a plain
  // LF.
  EXPECT_EQ(z.Nalez.textNalezu, QStringLiteral("---------- ZAVER ----------\r\nprvní\ndruhý"));
  EXPECT_EQ(z.Nalez.datCas, TDateTime::fromDateTime(QDate(2026, 3, 4), QTime(11, 0)));
  EXPECT_EQ(z.Dekurs.oznaceni, QStringLiteral("D5"));
  EXPECT_EQ(z.Dekurs.textDekursu, QStringLiteral("d1\nd2"));
  // The diagnoses of both records are put together in the order of the records: A01 and B02 from
  // the first, C03 from the second.
  EXPECT_EQ(z.Dekurs.diagnozyDekursu, (QStringList{"A01", "B02", "C03"}));
  ASSERT_EQ(z.Leky.leky.size(), 1);
  EXPECT_EQ(z.Leky.leky.at(0).naz, QStringLiteral("Mast"));
  EXPECT_EQ(TypLekuIZip(z.Leky.leky.at(0).typKod), QStringLiteral("Mag."));
  PredvyberZaznamyIZip(z);
  EXPECT_TRUE(z.Anamneza.poslatAnamnezu && z.Nalez.poslatNalez && z.Leky.poslatLeky && !z.Dekurs.poslatDekurs);

  // Sets the counter so that the file gets the number 31, and with it the same name as in the test
  // of the whole file.
  dalsiCitac(31);
  const TRec_ElKomOut r = ZaradExportIZIP(db(), pacientka(), QStringLiteral("PRAK"), z, TDateTime::fromDate(2026, 3, 4),
                                          lekar(), kAutor, pevnyZdroj(), QStringLiteral("sestra"));
  // The row is read back from the database by its id, so the checks concern what was stored and
  // not the record returned by the call.
  TRec_ElKomOut ulozeny;
  ASSERT_TRUE(NactiVetuFronty(db(), r.id, ulozeny));
  EXPECT_EQ(ulozeny.jmSoubor, QStringLiteral("TNN1F"));
  EXPECT_EQ(ulozeny.idSoubor, QStringLiteral("TARVIN__HX123456781F"));
  EXPECT_EQ(ulozeny.prijemce, QStringLiteral("IZIGATE"));
  EXPECT_EQ(ulozeny.typKom, 1);
  EXPECT_TRUE(ulozeny.obsah.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"no\"?>\r\n")));
  EXPECT_TRUE(ulozeny.obsah.contains(QStringLiteral("<an typ=\"SOUH\" dat_ab=\"2026-03-04T00:00:00\">")));
  // The stored text still has to satisfy the definition after its way through the database.
  EXPECT_EQ(ChybyDleDefinice(ulozeny.obsah).toStdString(), "") << "the file as it is sent";
}

TEST_F(ExportIZipDne, ValuesReachTheServerBound) {
  // A workplace code that would end the statement's text is only a value: it matches no workplace.
  sql("insert into Anamnezy (pacId, pracoviste, datAnamneza, textAnamneza) values (1, 'PRAK', '2026-03-04 08:00', 'text')");
  // The anamnesis stored above belongs to the same patient and day. If the code were joined into
  // the statement, its condition would hold for every row and that record would turn up here.
  const TZaznamyDneIZip z =
      NactiZaznamyDneIZip(db(), 1, QStringLiteral("X') or (1=1"), TDateTime::fromDate(2026, 3, 4), {}, {});
  EXPECT_FALSE(z.Anamneza.jeAnamneza || z.Nalez.jeNalez || z.Dekurs.jeDekurs || z.Leky.jsouLeky);
}
