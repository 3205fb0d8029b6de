// Invoices, submissions, accounts, travel logs, templates and error lines; the submission loader on its own
// connection; the account and travel-log editor readers; the rights answer as one number.
#include "core/data/records_invoices.h"

#include "records_fixture.h"

namespace {

using hx::testing::den;
using hx::testing::guid;
using hx::testing::radekEditoru;


class Ekonomika : public hx::testing::ZaznamySuite {};

TEST_F(Ekonomika, SubmissionIsReadOnItsOwnConnectionAndLeftAloneWhenMissing) {
  const QUuid id = QUuid::createUuid();
  sql("insert into Podani (id, kodPoj, typ, datCasVytvoreni) values (?, '205', 'VYU', '2024-06-01 09:00')", {guid(id)});
  // The caller's own transaction holds the shared connection; the loader works beside it.
  hx::data::Transakce otevrena(dm.ADO_Spojeni());
  TRec_Podani rec;
  ASSERT_TRUE(NactiRec_Podani_Id(id, rec));
  EXPECT_EQ(rec.kodPoj, "205");
  EXPECT_EQ(rec.typ, "VYU");
  EXPECT_TRUE(rec.datCasPodani.isNull());
  EXPECT_TRUE(rec.souborOdpovedPodani.isEmpty());
  EXPECT_TRUE(rec.obsahOdpovedPodani.isEmpty());

  TRec_Podani jiny;
  jiny.kodPoj = "111";
  EXPECT_FALSE(NactiRec_Podani_Id(QUuid::createUuid(), jiny));
  EXPECT_EQ(jiny.kodPoj, "111");
}

TEST_F(Ekonomika, SubmissionLoaderAnswersFalseWithoutADatabase) {
  const QUuid id = QUuid::createUuid();
  sql("insert into Podani (id, kodPoj, typ, datCasVytvoreni) values (?, '111', 'VYU', '2024-06-01')", {guid(id)});
  TRec_Podani rec;
  rec.typ = "ORL";
  // A statement the server refuses, then no session at all.
  sql("alter table Podani rename to PodaniJinde");
  EXPECT_FALSE(NactiRec_Podani_Id(id, rec));
  sql("alter table PodaniJinde rename to Podani");
  dm.UkonciSpojeni();
  EXPECT_FALSE(NactiRec_Podani_Id(id, rec));
  EXPECT_EQ(rec.typ, "ORL");
}

TEST_F(Ekonomika, InvoiceHasNoClosingAndItsNumberIsGivenOncePerYear) {
  const QUuid id = QUuid::createUuid();
  sql("insert into Faktury (id, typFak, rok, mesic, cisFak, celkem, srazky, celkemKUhrade, poznamka) values "
      "(?, 1, 2024, 5, 20240000123, 12345.67, 0, 12346, 'Předmět fakturace')",
      {guid(id)});
  TRec_Faktury rec;
  ASSERT_TRUE(NaplnRec_Faktury(radek("select * from Faktury"), rec));
  EXPECT_EQ(rec.cisFak, 20240000123LL);
  EXPECT_EQ(rec.celkem.raw(), 123456700);
  EXPECT_TRUE(rec.uzaverkaId.isNull());
  EXPECT_THROW(sql("insert into Faktury (id, rok, cisFak) values (gen_random_uuid(), 2024, 20240000123)"), EHX_Databaze);
}

TEST_F(Ekonomika, AccountsAndJourneysReadTheirFlagsAndLog) {
  const QUuid ucet = QUuid::createUuid(), vykaz = QUuid::createUuid();
  sql("insert into Ucty (id, pacId, rok, mesic, typUcet, zaloha, cenaPrace) values (?, 3, 2024, 7, 'U', 1, 500)",
      {guid(ucet)});
  sql("insert into VykazyJizd (id, rok, mesic, pracoviste) values (?, 2024, 7, 'PRAK')", {guid(vykaz)});
  sql("insert into VykazyJizdJizdy (id, vykazId, datCasPol, porPol, pacId, pocetKm, posledniJizda) values "
      "(gen_random_uuid(), ?, '2024-07-02 10:00', 1, 3, 12, 1)",
      {guid(vykaz)});
  TRec_Ucty u;
  ASSERT_TRUE(NaplnRec_Ucty(radek("select * from Ucty"), u));
  EXPECT_TRUE(u.zaloha);
  EXPECT_EQ(u.mesic, 7);
  EXPECT_EQ(u.cenaPrace.raw(), 5000000);
  TRec_VykazyJizdJizdy j;
  ASSERT_TRUE(NaplnRec_VykazyJizdJizdy(radek("select * from VykazyJizdJizdy"), j));
  EXPECT_EQ(j.vykazJizdId, vykaz);
  EXPECT_EQ(j.pocetKm, 12);
  EXPECT_TRUE(j.posledniJizda);
  EXPECT_THROW(sql("insert into VykazyJizdJizdy (id, vykazId) values (gen_random_uuid(), gen_random_uuid())"),
               EHX_Databaze);
  // A second receipt of one account is refused.
  sql("insert into UctyDoklady (id, ucetId, rok, cisDok) values (gen_random_uuid(), ?, 2024, 1)", {guid(ucet)});
  EXPECT_THROW(sql("insert into UctyDoklady (id, ucetId, rok, cisDok) values (gen_random_uuid(), ?, 2024, 2)",
                   {guid(ucet)}),
               EHX_Databaze);
}

TEST_F(Ekonomika, StoredFilesAndTemplatesKeepTheirBytes) {
  const QByteArray davka("\x01KDAVKA\xe8\x9a\x00\r\n", 12);
  sql("insert into PodaniPolozky (id, idPodani, typ, idTyp, obsah) values (gen_random_uuid(), gen_random_uuid(), "
      "'KDAVKA', gen_random_uuid(), ?)",
      {davka});
  sql("insert into TiskoveSablony (id, formular, jmeno, tiskovaSablona) values (gen_random_uuid(), 'DESK10_Tisk', "
      "'Zpráva', ?)",
      {davka});
  TRec_PodaniPolozky pol;
  ASSERT_TRUE(NaplnRec_PodaniPolozky(radek("select * from PodaniPolozky"), pol));
  EXPECT_EQ(pol.obsah, davka);
  TRec_TiskoveSablony sab;
  ASSERT_TRUE(NaplnRec_TiskoveSablony(radek("select * from TiskoveSablony"), sab));
  EXPECT_EQ(sab.tiskovaSablona, davka);
}

TEST(EditorUctu, LineKeepsNoDurationAndTheReceiptPricesNoKeys) {
  const QUuid id = QUuid::createUuid();
  TRec_UctyPolozky pol;
  TRec_UctyDokladyPolozky dokl;
  dokl.id = QUuid::createUuid();
  ASSERT_TRUE(NaplnRec_UctyPolozky_MD(radekEditoru({{"id", id.toString()},
                                                    {"kodPol", "0001"},
                                                    {"mnoPol", 2.0},
                                                    {"trvaniPol", 30},
                                                    {"cenaPol", 200.0},
                                                    {"cenaDphPol", 42.0},
                                                    {"cenaCelkemPol", 242.0},
                                                    {"podlehajiciDph", true},
                                                    {"regPopl", false}}),
                                      pol, dokl));
  EXPECT_EQ(pol.id, id);
  EXPECT_EQ(pol.trvaniPol, 0);
  EXPECT_EQ(pol.cenaPol.raw(), 2000000);
  EXPECT_EQ(dokl.cenaCelkemPol.raw(), 2420000);
  EXPECT_TRUE(dokl.podlehajiciDph);
  EXPECT_TRUE(dokl.id.isNull());
  EXPECT_TRUE(dokl.polozkaId.isNull());
}

TEST(EditorVykazuJizd, JourneyAndThePatientsShownName) {
  TRec_VykazyJizdJizdy j;
  QString pacient = "předchozí";
  ASSERT_TRUE(NaplnRec_VykazyJizdJizdy_MD(radekEditoru({{"porPol", 2}, {"pacId", 5}}), j, pacient));
  EXPECT_EQ(pacient, "předchozí");
  EXPECT_TRUE(j.vykazJizdId.isNull());
  ASSERT_TRUE(NaplnRec_VykazyJizdJizdy_MD(radekEditoru({{"porPol", 2}, {"pacient", "Novák Jan"}}), j, pacient));
  EXPECT_EQ(pacient, "Novák Jan");
  EXPECT_EQ(j.porPol, 2);
}

TEST(PravaPANZ, AnswerIsOneByteAFlag) {
  EXPECT_EQ((TRec_PANZ{true, true, true, true}.hodnota()), 0x01010101u);
  EXPECT_EQ((TRec_PANZ{true, false, false, false}.hodnota()), 0x00000001u);
  EXPECT_EQ((TRec_PANZ{false, false, false, true}.hodnota()), 0x01000000u);
  EXPECT_EQ(TRec_PANZ::zHodnoty(0x00010100u), (TRec_PANZ{false, true, true, false}));
  EXPECT_EQ(TRec_PANZ{}.hodnota(), 0u);
}

} // namespace
