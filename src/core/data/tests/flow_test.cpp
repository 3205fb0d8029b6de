// Sick leave, appointments, vaccinations and checks: records against their tables, the outing windows, the
// service log, the prefixed definition fillers, the definition loaders and the capitation tables of a new database.
#include "core/data/records_flow.h"

#include "codebook_fixture.h"

namespace {

using hx::testing::den;

class Flow : public hx::testing::CodebookSuite {
protected:
  static QString novyGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
};

TEST_F(Flow, RecordsAgreeWithTheirTables) {
  // The generic filler: the certificate's own keeps only the times of the outing windows (tested below).
  roundTrip<TRec_Neschopenky>([](const QSqlRecord &r, TRec_Neschopenky &rec) { return hx::data::NaplnRec(r, rec); });
  roundTrip<TRec_NeschopenkyUdalosti>(&NaplnRec_NeschopenkyUdalosti);
  roundTrip<TRec_LogEET>(&NaplnRec_LogEET);
  roundTrip<TRec_Objednavky>(&NaplnRec_Objednavky);
  roundTrip<TRec_Ockovani>(&NaplnRec_Ockovani);
  roundTrip<TRec_Prohlidky>(&NaplnRec_Prohlidky);
  roundTrip<TRec_Statistika>(&NaplnRec_Statistika);
  roundTrip<TRec_CisProhlidky>(&NaplnRec_CisProhlidky);
  roundTrip<TRec_CisObce>(&NaplnRec_CisObce);
  sql("delete from CisOckoTerm");
  roundTrip<TRec_CisOckoDef>(
      [](const QSqlRecord &r, TRec_CisOckoDef &rec) { return NaplnRec_CisOckoDef(r, rec); });
  EXPECT_EQ(hx::data::recordsFlow().size(), 14);
}

TEST_F(Flow, TablesWithRequiredOrForeignColumns) {
  // The service log requires every column but the two references; a term requires its definition.
  const QString log = novyGuid(), def = novyGuid(), term = novyGuid();
  sql("insert into LogENeschop (id, neschopenkaId, metoda, smer, datumCasPodani, datumCasKomunikace, stanice, userId, "
      "obsah) values (?, null, 'IkreDpnPripravPodaniRdpn1', 'out', ?, ?, 'PC-SESTRA', ?, ?)",
      {log, d(1, 3, 2024), d(1, 3, 2024), novyGuid(), QByteArray("<soap:Envelope>ž</soap:Envelope>")});
  TRec_LogENeschop zprava;
  ASSERT_TRUE(NaplnRec_LogENeschop(radek("select * from LogENeschop where id = ?", {log}), zprava));
  EXPECT_TRUE(zprava.metoda.isEmpty()); // written by the log writer, not read back
  EXPECT_EQ(zprava.smer, "out");
  EXPECT_EQ(zprava.stanice, "PC-SESTRA");
  EXPECT_EQ(zprava.obsah, "<soap:Envelope>ž</soap:Envelope>");
  EXPECT_TRUE(zprava.neschopenkaId.isNull());

  sql("insert into CisOckoDef (id, nazev, typ, pracoviste, aktivni, dobrovolne, neplatne) "
      "values (?, 'Tetanus', 'P', '', 1, 0, null)",
      {def});
  sql("insert into CisOckoTerm (id, defId, nazev, roky, mesice, tydny, posloupnost, odRoku, doRoku, dobaOsetreni, davka, "
      "typOckoMZ) values (?, ?, 'přeočkování', 15, 0, 0, ?, 14.75, 0, 10, '1', 'T')",
      {term, def, d(1, 1, 1915)});
  EXPECT_THROW(sql("insert into CisOckoTerm (id, defId) values (?, ?)", {novyGuid(), novyGuid()}), EHX_Databaze);
  EXPECT_THROW(sql("insert into CisOckoDef (id, nazev) values (?, 'Tetanus')", {novyGuid()}), EHX_Databaze);

  // A definition and its term side by side, each filled from its own columns.
  const QSqlRecord spojeny = radek(
      "select d.id as def_id, d.nazev as def_nazev, d.typ as def_typ, d.aktivni as def_aktivni, "
      "t.id as term_id, t.defId as term_defId, t.nazev as term_nazev, t.roky as term_roky, t.odRoku as term_odRoku, "
      "t.davka as term_davka from CisOckoDef d join CisOckoTerm t on t.defId = d.id where d.id = ?",
      {def});
  TRec_CisOckoDef definice;
  TRec_CisOckoTerm termin;
  ASSERT_TRUE(NaplnRec_CisOckoDef(spojeny, definice, "def_"));
  ASSERT_TRUE(NaplnRec_CisOckoTerm(spojeny, termin, "term_"));
  EXPECT_EQ(definice.id, QUuid::fromString(def));
  EXPECT_EQ(definice.nazev, "Tetanus");
  EXPECT_TRUE(definice.aktivni);
  EXPECT_EQ(termin.id, QUuid::fromString(term));
  EXPECT_EQ(termin.defId, definice.id);
  EXPECT_EQ(termin.nazev, "přeočkování");
  EXPECT_EQ(termin.roky, 15);
  EXPECT_DOUBLE_EQ(termin.odRoku, 14.75);
  EXPECT_EQ(termin.davka, "1");

  TRec_CisOckoTerm nacteny;
  nacteny.id = QUuid::fromString(term);
  ASSERT_TRUE(NactiRec_CisOckoTerm_Id(nacteny));
  EXPECT_EQ(nacteny.posloupnost, den(1, 1, 1915));
  TRec_CisOckoDef nactenaDef;
  nactenaDef.id = QUuid::fromString(def);
  ASSERT_TRUE(NactiRec_CisOckoDef_Id(nactenaDef));
  EXPECT_EQ(nactenaDef.typ, "P");
  TRec_CisOckoTerm zadny;
  zadny.id = QUuid::createUuid();
  zadny.nazev = "volající";
  zadny.roky = 3;
  EXPECT_FALSE(NactiRec_CisOckoTerm_Id(zadny));
  EXPECT_EQ(zadny.nazev, "volající");
  EXPECT_EQ(zadny.roky, 3);
}

TEST_F(Flow, SickLeaveOutingWindowsAreTimesOfDay) {
  const QString s = novyGuid(), bez = novyGuid();
  sql("insert into Neschopenky (id, pacId, cisloRozhodnuti, spravcePojisteni, vychazkyDatumOd, vychazkyOd1, vychazkyDo1, "
      "vychazkyOd6, pobytCisloPopisne) values (?, 5, 'ABC1234567890123', 'CSSZ', ?, ?, ?, ?, 123)",
      {s, QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(1900, 1, 1), QTime(14, 0)),
       QDateTime(QDate(2024, 3, 1), QTime(16, 30)), QDateTime(QDate(1899, 12, 30), QTime(9, 0))});
  sql("insert into Neschopenky (id, pacId) values (?, 6)", {bez});
  TRec_Neschopenky rec;
  ASSERT_TRUE(NaplnRec_Neschopenky(radek("select * from Neschopenky where id = ?", {s}), rec));
  EXPECT_NEAR(rec.vychazkyOd1.days(), 14.0 / 24.0, 1e-9); // 14:00 without its date
  EXPECT_EQ(rec.vychazkyDo1.toTime(), QTime(16, 30));
  EXPECT_LT(rec.vychazkyDo1.days(), 1.0);
  EXPECT_EQ(rec.vychazkyOd6.toTime(), QTime(9, 0));
  EXPECT_EQ(rec.vychazkyDatumOd, TDateTime::fromDateTime(QDate(2024, 3, 1), QTime(8, 0))); // the full value
  EXPECT_EQ(rec.spravcepojisteni, "CSSZ");
  EXPECT_EQ(rec.pobytCisloPopisne, 123);

  TRec_Neschopenky bezVychazek;
  ASSERT_TRUE(NaplnRec_Neschopenky(radek("select * from Neschopenky where id = ?", {bez}), bezVychazek));
  for (const TDateTime *cas : {&bezVychazek.vychazkyOd1, &bezVychazek.vychazkyDo1, &bezVychazek.vychazkyOd2,
                               &bezVychazek.vychazkyDo2, &bezVychazek.vychazkyOd3, &bezVychazek.vychazkyDo3,
                               &bezVychazek.vychazkyOd4, &bezVychazek.vychazkyDo4, &bezVychazek.vychazkyOd5,
                               &bezVychazek.vychazkyDo5, &bezVychazek.vychazkyOd6, &bezVychazek.vychazkyDo6})
    EXPECT_TRUE(cas->isNull());
}

TEST_F(Flow, CheckDefinitionWithItsTemplate) {
  const QString id = novyGuid();
  sql("insert into CisProhlidky (id, typFormulareProhlidky, nazev, typ, roky, mesice, tydny, posloupnost, aktivni, "
      "neplatna, sablona) values (?, '292EC19F-9E17-4DD3-8266-47FABE73AA92', 'Preventivní prohlídka 5 let', 'T', 5, 0, 0, "
      "?, 1, 0, ?)",
      {id, d(1, 1, 1905), QByteArray("{\\rtf1 Výška: }")});
  TRec_CisProhlidky rec;
  rec.id = QUuid::fromString(id);
  ASSERT_TRUE(NactiRec_CisProhlidky_Id(rec));
  EXPECT_EQ(rec.typFormulareProhlidky, QUuid("{292EC19F-9E17-4DD3-8266-47FABE73AA92}"));
  EXPECT_EQ(rec.sablona, "{\\rtf1 Výška: }");
  EXPECT_EQ(rec.roky, 5);
  TRec_CisProhlidky zadna;
  zadna.id = QUuid::createUuid();
  EXPECT_FALSE(NactiRec_CisProhlidky_Id(zadna));
  EXPECT_TRUE(zadna.nazev.isEmpty());
}

class FlowSeed : public hx::testing::CodebookSuite {};

TEST_F(FlowSeed, AgeIndexesOfANewDatabase) {
  const QSqlRecord pocet = radek("select count(*) as n, count(distinct registrator) as r from CisVekoveIndexy");
  EXPECT_EQ(pocet.value("n").toInt(), 36);
  EXPECT_EQ(pocet.value("r").toInt(), 2);
  const struct {
    const char *registrator;
    int vekOd, vekDo;
    double index;
  } pripady[] = {{"001", 0, 4, 3.91}, {"001", 20, 24, 0.90}, {"002", 85, 999, 3.40}, {"002", 15, 19, 1.00}};
  for (const auto &p : pripady) {
    SCOPED_TRACE(std::string(p.registrator) + " " + std::to_string(p.vekOd));
    TRec_CisVekoveIndexy rec;
    ASSERT_TRUE(NaplnRec_CisVekoveIndexy(
        radek("select * from CisVekoveIndexy where registrator = ? and vekOd = ?", {p.registrator, p.vekOd}), rec));
    EXPECT_EQ(rec.vekDo, p.vekDo);
    EXPECT_DOUBLE_EQ(rec.vekIndex, p.index);
    EXPECT_EQ(rec.datz, den(1, 1, 2011));
    EXPECT_TRUE(rec.datu.isOpenEnd());
  }
  roundTrip<TRec_CisVekoveIndexy>(&NaplnRec_CisVekoveIndexy);
  roundTrip<TRec_CisDegresniKoeficienty>(&NaplnRec_CisDegresniKoeficienty);
}

} // namespace
