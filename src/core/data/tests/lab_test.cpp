// Lab results and consult reports: records against their tables, the DASTA columns whose spelling differs,
// the step number of the sci block, partial rows, labels and the results-overview conversions.
#include "core/data/records_lab.h"

#include "codebook_fixture.h"

#include <QtSql/QSqlField>

namespace {

using hx::testing::den;

class Lab : public hx::testing::CodebookSuite {
protected:
  static QString novyGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
};

TEST_F(Lab, RecordsAgreeWithTheirTables) {
  roundTrip<TRec_LabHlav>(&NaplnRec_LabHlav);
  roundTrip<TRec_LabVysl>(&NaplnRec_LabVysl);
  roundTrip<TRec_LabVyslNum>(&NaplnRec_LabVyslNum);
  roundTrip<TRec_LabVyslForm>(&NaplnRec_LabVyslForm);
  roundTrip<TRec_LabVyslText>(&NaplnRec_LabVyslText);
  roundTrip<TRec_LabVyslMbio>(&NaplnRec_LabVyslMbio);
  roundTrip<TRec_LabVyslMbioA>(&NaplnRec_LabVyslMbioA);
  roundTrip<TRec_LabVyslMbioV>(&NaplnRec_LabVyslMbioV);
  roundTrip<TRec_CisLabBloky>(&NaplnRec_CisLabBloky);
  roundTrip<TRec_KonzZpravy>(&NaplnRec_KonzZpravy);
  roundTrip<TRec_ProtetickeStitky>(&NaplnRec_ProtetickeStitky);
  roundTrip<TRec_ProtetickeStitkyProtetika>(&NaplnRec_ProtetickeStitkyProtetika);
  EXPECT_EQ(hx::data::recordsLab().size(), 13);
}

TEST_F(Lab, ResultItemReadsPastTheStepNumber) {
  const QString hlav = novyGuid(), idz = novyGuid();
  sql("insert into LabVysl (idz, idHlav, klicNCLP, typVety, sciKrok, sciPrubeh, poznPac, pozn, duverne) "
      "values (?, ?, '03079', 'num', 3, 'A', 'pro pacienta', 'poznámka laboratoře', 1)",
      {idz, hlav});
  TRec_LabVysl rec;
  ASSERT_TRUE(NaplnRec_LabVysl(radek("select * from LabVysl where idz = ?", {idz}), rec));
  EXPECT_EQ(rec.klicNclp, "03079");
  EXPECT_EQ(rec.sciKrok, 3);
  EXPECT_EQ(rec.sciprubeh, "A");
  EXPECT_EQ(rec.poznPac, "pro pacienta");
  EXPECT_EQ(rec.pozn, "poznámka laboratoře");
  EXPECT_TRUE(rec.duverne);
  EXPECT_EQ(rec.idHlav, QUuid::fromString(hlav));

  TRec_LabVysl cast;
  cast.pozn = "z dřívějška";
  ASSERT_TRUE(NaplnRec_LabVysl(radek("select idz, typVety from LabVysl where idz = ?", {idz}), cast));
  EXPECT_EQ(cast.typVety, "num");
  EXPECT_TRUE(cast.pozn.isEmpty());
  EXPECT_TRUE(cast.idHlav.isNull());
}

TEST_F(Lab, ValueColumnsSpelledOtherwise) {
  const QString idz = novyGuid();
  sql("insert into LabVyslNum (idz, hodnota, nejistotaV2TNejistN, nejistotaV2HNejistN, nejistotaV2TNejistV, "
      "nejistotaV2HNejistV, skalaS8) values (?, 5.4, 1, 0.2, 2, 0.3, 8.5)",
      {idz});
  TRec_LabVyslNum num;
  ASSERT_TRUE(NaplnRec_LabVyslNum(radek("select * from LabVyslNum where idz = ?", {idz}), num));
  EXPECT_EQ(num.nejistotaV2TnejistN, 1);
  EXPECT_DOUBLE_EQ(num.nejistotaV2HnejistN, 0.2);
  EXPECT_EQ(num.nejistotaV2TnejistV, 2);
  EXPECT_DOUBLE_EQ(num.nejistotaV2HnejistV, 0.3);
  EXPECT_DOUBLE_EQ(num.skalaS8, 8.5);

  sql("insert into LabVyslForm (idf, idz, hodnotaKod, SHodnKo) values (?, ?, 'POZ', 'A1')", {novyGuid(), idz});
  TRec_LabVyslForm form;
  ASSERT_TRUE(NaplnRec_LabVyslForm(radek("select * from LabVyslForm where idz = ?", {idz}), form));
  EXPECT_EQ(form.sHodnKo, "A1");
  EXPECT_EQ(form.hodnotaKod, "POZ");
}

TEST_F(Lab, ConsultReportAndOverviewLine) {
  const QString id = novyGuid();
  sql("insert into KonzZpravy (id, pacId, pracoviste, datZpravy, icpZprac, icpZad, nazevZpravy, textZpravy) "
      "values (?, 7, 'PRAC1', ?, 'AAAAAAAA', 'BBBBBBBB', 'Kardiologie', ?)",
      {id, QDateTime(QDate(2024, 3, 5), QTime(9, 15)), QByteArray("Nález bez patologie.")});
  TRec_KonzZpravy zprava;
  ASSERT_TRUE(NaplnRec_KonzZpravy(radek("select * from KonzZpravy where id = ?", {id}), zprava));
  EXPECT_EQ(zprava.icpZprac, "AAAAAAAA");
  EXPECT_EQ(zprava.icpZad, "BBBBBBBB");
  EXPECT_EQ(zprava.textZpravy, "Nález bez patologie.");

  TRec_Vysledky radekPrehledu;
  radekPrehledu.typVysledku = "LabHlav";
  PrevedRec_KonzZpravyNaVysledky(zprava, radekPrehledu);
  EXPECT_TRUE(radekPrehledu.typVysledku.isEmpty()); // the caller sets it
  EXPECT_EQ(radekPrehledu.datVysledku, zprava.datZpravy);
  EXPECT_EQ(radekPrehledu.icpZprac, "AAAAAAAA");
  EXPECT_EQ(radekPrehledu.icpZad, "BBBBBBBB");
  TRec_KonzZpravy zpet;
  PrevedRec_VysledkyNaKonzZpravy(radekPrehledu, zpet);
  EXPECT_EQ(zpet.id, zprava.id);
  EXPECT_EQ(zpet.pacId, 7);
  EXPECT_EQ(zpet.pracoviste, "PRAC1");
  EXPECT_TRUE(zpet.nazevZpravy.isEmpty());
  EXPECT_TRUE(zpet.textZpravy.isEmpty());
}

TEST(LabOverview, LineOfTheInMemoryList) {
  QSqlRecord radek;
  const std::pair<const char *, QVariant> pole[] = {
      {"typVysledku", QStringLiteral("KonzZpravy")}, {"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
      {"pacId", 9}, {"datVysledku", QDateTime(QDate(2024, 5, 6), QTime(10, 0))}, {"icpZad", QStringLiteral("22222222")}};
  for (const auto &[nazev, hodnota] : pole) {
    QSqlField f(QString::fromLatin1(nazev), hodnota.metaType());
    f.setValue(hodnota);
    radek.append(f);
  }
  TRec_Vysledky rec;
  rec.pracoviste = "z dřívějška";
  ASSERT_TRUE(NaplnRec_Vysledky(radek, rec));
  EXPECT_EQ(rec.typVysledku, "KonzZpravy");
  EXPECT_EQ(rec.pacId, 9);
  EXPECT_EQ(rec.datVysledku, TDateTime::fromDateTime(QDate(2024, 5, 6), QTime(10, 0)));
  EXPECT_EQ(rec.icpZad, "22222222");
  EXPECT_TRUE(rec.pracoviste.isEmpty());
}

TEST_F(Lab, LabHeaderThroughTheOverviewKeepsOnlyTheSharedFields) {
  TRec_LabHlav hlavicka;
  hlavicka.id = QUuid::createUuid();
  hlavicka.pacId = 12;
  hlavicka.datOdberu = TDateTime::fromDateTime(QDate(2024, 2, 1), QTime(7, 30));
  hlavicka.typOdberu = "K";
  hlavicka.icpZprac = "11111111";
  hlavicka.icpZad = "22222222";
  hlavicka.souborId = QUuid::createUuid();
  hlavicka.datPrijmu = den(2, 2, 2024);
  hlavicka.procedura = "BIOCHEMIE";
  hlavicka.pracoviste = "PRAC1";
  TRec_Vysledky radekPrehledu;
  PrevedRec_LabHlavNaVysledky(hlavicka, radekPrehledu);
  TRec_LabHlav zpet;
  zpet.procedura = "předchozí";
  PrevedRec_VysledkyNaLabHlav(radekPrehledu, zpet);
  EXPECT_EQ(zpet.id, hlavicka.id);
  EXPECT_EQ(zpet.pacId, 12);
  EXPECT_EQ(zpet.datOdberu, hlavicka.datOdberu);
  EXPECT_EQ(zpet.icpZprac, "11111111");
  EXPECT_EQ(zpet.icpZad, "22222222");
  EXPECT_EQ(zpet.pracoviste, "PRAC1");
  EXPECT_TRUE(zpet.typOdberu.isEmpty());
  EXPECT_TRUE(zpet.souborId.isNull());
  EXPECT_TRUE(zpet.datPrijmu.isNull());
  EXPECT_TRUE(zpet.procedura.isEmpty());
}

TEST_F(Lab, LabelLeavesTheYearOfItsNumberEmpty) {
  const QString id = novyGuid();
  sql("insert into ProtetickeStitky (id, pacId, rok, cisloStitku, barva, datObj, datZk5, popis) "
      "values (?, 3, 2024, 17, 'A2', ?, ?, 'Korunka 16')",
      {id, d(4, 3, 2024), d(20, 3, 2024)});
  TRec_ProtetickeStitky stitek;
  stitek.rok = 1999;
  ASSERT_TRUE(NaplnRec_ProtetickeStitky(radek("select * from ProtetickeStitky where id = ?", {id}), stitek));
  EXPECT_EQ(stitek.rok, 0);
  EXPECT_EQ(stitek.cisloStitku, 17);
  EXPECT_EQ(stitek.datZk5, den(20, 3, 2024));
  EXPECT_EQ(stitek.popis, "Korunka 16");
}

} // namespace
