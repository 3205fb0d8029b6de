// Clinical records and text templates: the user, workplace and global precedence, rich texts and objects.
#include "core/data/records_clinical.h"

#include "records_fixture.h"

namespace {

using hx::data::RozsahVzoru;

class TextoveVzory : public hx::testing::ZaznamySuite {
protected:
  void SetUp() override {
    ZaznamySuite::SetUp();
    sql("delete from TextoveVzory");
    hx::data::aktualniRozsahVzoru = [] { return RozsahVzoru{"novak", "PRAK"}; };
  }
  void TearDown() override { hx::data::aktualniRozsahVzoru = nullptr; }

  int vzor(int platnost, const QVariant &user, const QVariant &prac, const QString &nazev, const QVariant &klavesa,
           const QVariant &slovo = {}, int vychozi = 0, const QVariant &identifikace = {}) {
    const auto nic = [](const QVariant &v) { return v.isValid() ? v : QVariant(QMetaType(QMetaType::QString)); };
    QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(),
                                  "insert into TextoveVzory (platnost, UserName, kod_prac, nazev, klavesa, klicoveSlovo, "
                                  "vychozi, identifikace, textVzor, textVzorRTF) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                  "returning id",
                                  {platnost, nic(user), nic(prac), nazev, nic(klavesa), nic(slovo), vychozi,
                                   nic(identifikace), "text " + nazev,
                                   QByteArray("{\\rtf1\\ansi ") + nazev.toUtf8() + "}"});
    q.next();
    return q.value(0).toInt();
  }
};

TEST_F(TextoveVzory, HotKeyTakesTheUsersOwnThenTheWorkplacesThenAGlobalOne) {
  const int vlastni = vzor(2, "novak", {}, "vlastní", "F5");
  vzor(2, "svoboda", {}, "cizího uživatele", "F5");
  const int pracoviste = vzor(1, {}, "PRAK", "pracoviště", "F5");
  vzor(1, {}, "CHIR", "jiného pracoviště", "F5");
  const int globalni = vzor(0, {}, {}, "globální", "F5");

  TRec_Vzory rec;
  ASSERT_TRUE(NactiRec_Vzory_Klavesa("F5", rec));
  EXPECT_EQ(rec.nazev, "vlastní");
  EXPECT_EQ(rec.textVzorRTF, "{\\rtf1\\ansi vlastní}");
  sql("delete from TextoveVzory where id = ?", {vlastni});
  ASSERT_TRUE(NactiRec_Vzory_Klavesa("F5", rec));
  EXPECT_EQ(rec.nazev, "pracoviště");
  sql("delete from TextoveVzory where id = ?", {pracoviste});
  ASSERT_TRUE(NactiRec_Vzory_Klavesa("F5", rec));
  EXPECT_EQ(rec.nazev, "globální");
  sql("delete from TextoveVzory where id = ?", {globalni});
  // What remains belongs to another user and another workplace.
  rec.nazev = "předchozí";
  EXPECT_FALSE(NactiRec_Vzory_Klavesa("F5", rec));
  EXPECT_TRUE(rec.nazev.isEmpty()) << "the record is emptied first";

  // The same rows seen by the other user at the other workplace.
  ASSERT_TRUE(hx::data::nactiVzorKlavesa("F5", RozsahVzoru{"SVOBODA", "CHIR"}, rec));
  EXPECT_EQ(rec.nazev, "cizího uživatele") << "user names compare without regard to case";
  ASSERT_TRUE(hx::data::nactiVzorKlavesa("F5", RozsahVzoru{"kral", "CHIR"}, rec));
  EXPECT_EQ(rec.nazev, "jiného pracoviště");
}

TEST_F(TextoveVzory, DefaultTemplateIsOnlyAMarkedOneOfTheKind) {
  vzor(0, {}, {}, "globální dekurs", {}, {}, 1, "dekurs");
  vzor(2, "novak", {}, "nevýchozí", {}, {}, 0, "dekurs");
  vzor(1, {}, "PRAK", "výchozí zpráva", {}, {}, 1, "zprava");
  TRec_Vzory rec;
  ASSERT_TRUE(NactiRec_Vzory_Vychozi("dekurs", rec));
  EXPECT_EQ(rec.nazev, "globální dekurs");
  EXPECT_TRUE(rec.vychozi);
  ASSERT_TRUE(NactiRec_Vzory_Vychozi("zprava", rec));
  EXPECT_EQ(rec.nazev, "výchozí zpráva");
  EXPECT_EQ(rec.platnost, 1);
  EXPECT_FALSE(NactiRec_Vzory_Vychozi("anamneza", rec));
}

TEST_F(TextoveVzory, KeywordCallbackFillsBothTextsOrLeavesThemAlone) {
  vzor(1, {}, "PRAK", "anamnéza", {}, "anam");
  TRec_VkGlobVzory rec;
  ASSERT_TRUE(NactiRec_VkGlobVzory_KlicoveSlovo("ANAM", rec));
  EXPECT_EQ(rec.textVzor, "text anamnéza");
  EXPECT_EQ(rec.textVzorRTF, "{\\rtf1\\ansi anamnéza}");

  rec = {"napsaný text", "{\\rtf1 napsaný}"};
  EXPECT_FALSE(NactiRec_VkGlobVzory_KlicoveSlovo("neexistuje", rec));
  EXPECT_EQ(rec.textVzor, "napsaný text");
  EXPECT_EQ(rec.textVzorRTF, "{\\rtf1 napsaný}");

  // Without a session only global templates are found.
  hx::data::aktualniRozsahVzoru = nullptr;
  EXPECT_FALSE(NactiRec_VkGlobVzory_KlicoveSlovo("anam", rec));
}

TEST_F(TextoveVzory, TemplateWithoutRichTextGivesItsPlainText) {
  sql("insert into TextoveVzory (platnost, nazev, klicoveSlovo, textVzor) values (0, 'starý', 'old', 'jen text')");
  TRec_Vzory rec;
  ASSERT_TRUE(NactiRec_Vzory_KlicoveSlovo("old", rec));
  EXPECT_EQ(rec.textVzor, "jen text");
  EXPECT_TRUE(rec.textVzorRTF.isEmpty());
}

// A template whose row cannot be read used to be reported as found, half filled. A column widened in
// this suite's own database holds such a row.
class NecitelnyVzor : public hx::testing::ZaznamySuite {};

TEST_F(NecitelnyVzor, UnreadableTemplateIsNotFoundAndDoesNotFallBackToALowerLevel) {
  sql("alter table TextoveVzory alter column id type bigint");
  sql("insert into TextoveVzory (id, platnost, UserName, nazev, klavesa) values (5000000000, 2, 'novak', 'vadný', 'F9')");
  sql("insert into TextoveVzory (platnost, nazev, klavesa) values (0, 'globální', 'F9')");
  TRec_Vzory rec;
  rec.nazev = "předchozí";
  EXPECT_FALSE(hx::data::nactiVzorKlavesa("F9", RozsahVzoru{"novak", "PRAK"}, rec));
  EXPECT_TRUE(rec.nazev.isEmpty());
  ASSERT_TRUE(hx::data::nactiVzorKlavesa("F9", RozsahVzoru{"jiny", "PRAK"}, rec));
  EXPECT_EQ(rec.nazev, "globální");
}

class KlinickeZaznamy : public hx::testing::ZaznamySuite {};

TEST_F(KlinickeZaznamy, FindingThroughAJoinKeepsItsRichTextAndAnEmptySignature) {
  const qint32 id = pacient("Horák");
  const QByteArray rtf = "{\\rtf1\\ansi\\deff0 N\\'e1lez: \\b klidn\\'fd\\b0\\par}";
  QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(),
                                "insert into Nalezy (typNalez, pacId, pracoviste, datVysetreni, textNalezRTF, "
                                "UserName, neplatna) values ('001', ?, 'PRAK', '2024-04-10 10:30', ?, 'novak', null) "
                                "returning id",
                                {id, rtf});
  q.next();
  const int nalez = q.value(0).toInt();
  sql("insert into NalezyDiagnozy (nalezId, porDia, dia) values (?, 1, 'J06')", {nalez});

  TRec_Nalezy rec;
  ASSERT_TRUE(NaplnRec_Nalezy(radek("select Nal.*, Kar.prijmeni as pacPrijmeni, 'MUDr. Novák' as podpis "
                                    "from Nalezy Nal join Kartoteka Kar on Kar.id = Nal.pacId where Nal.id = ?",
                                    {nalez}),
                              rec));
  EXPECT_EQ(rec.textNalezRTF, QString::fromLatin1(rtf));
  EXPECT_TRUE(rec.sign.isEmpty());
  EXPECT_FALSE(rec.neplatna);
  EXPECT_EQ(rec.datVysetreni, TDateTime::fromDateTime(QDate(2024, 4, 10), QTime(10, 30)));

  TRec_NalezyDiagnozy dia;
  ASSERT_TRUE(NaplnRec_NalezyDiagnozy(radek("select * from NalezyDiagnozy where nalezId = ?", {nalez}), dia));
  EXPECT_EQ(dia.dia, "J06");
  EXPECT_EQ(dia.porDia, 1);
  // The diagnoses hang on their finding.
  EXPECT_THROW(sql("insert into NalezyDiagnozy (nalezId, porDia, dia) values (-1, 1, 'J06')"), EHX_Databaze);
}

TEST_F(KlinickeZaznamy, PictureBytesSurviveTheRoundTrip) {
  QByteArray jpeg;
  for (int i = 0; i < 256; ++i)
    jpeg.append(char(i));
  const QUuid id = QUuid::createUuid();
  sql("insert into MultimDok (id, pacId, pracoviste, typObjektu, objekt, puvodniObjekt) values (?, 1, 'PRAK', 'IMG', ?, ?)",
      {id.toString(QUuid::WithoutBraces), jpeg, jpeg.left(3)});
  TRec_MultimDok rec;
  ASSERT_TRUE(NaplnRec_MultimDok(radek("select * from MultimDok where id = ?", {id.toString(QUuid::WithoutBraces)}), rec));
  EXPECT_EQ(rec.objekt, jpeg);
  EXPECT_EQ(rec.puvodniObjekt, jpeg.left(3));
  EXPECT_TRUE(rec.poznamkaRTF.isEmpty());
  EXPECT_TRUE(rec.idVazbyGuid.isNull());
}

} // namespace
