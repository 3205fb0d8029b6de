// The registration sheet and the identification data: which row is printed, and the page-by-page flow
// with the form question.
#include "doklady_fixture.h"
#include "print/HX_U_REP104.h"

#include <gtest/gtest.h>

using namespace hx::tisk;
using namespace hx::tisk::testing;

// Runs the registration sheet and the identification sheet against real table rows and reads the
// result from what the base suite records. SetUp leaves one patient with two registrations but no
// card; each test adds the card through karta, because its workplace decides whether the
// registration sheet prints. A test then fills a settings record, calls the print entry and checks
// the jobs in tisky, the messages in texty and the printed text in vse. Where a test prints twice,
// tisky is cleared in between so that the counts belong to one run.
class RegistraceSuite : public DokladySuite {
protected:
  void SetUp() override {
    DokladySuite::SetUp();
    // Rows that carry a pacId go before the patients, an order that also holds where a foreign key
    // ties them.
    for (const char *t : {"KartotekaRegistrace", "KartotekaEvidence", "Kartoteka"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // A card made with karta("PRAK") matches this workplace; one made with "ZUB" does not.
    dm.Rec_Akt_Pracoviste.kod = QStringLiteral("PRAK");
    pac = pacient(QStringLiteral("Horák"), QStringLiteral("Jan"), QStringLiteral("8001011007"), QString(), QStringLiteral("Lesní 4"));
    // The street was already passed empty, so nothing of the permanent address is left and the
    // other address has to be used.
    sql("update Kartoteka set tObec = null, tPSC = null where id = ?", {pac});
    sql("insert into KartotekaRegistrace (pacId, datz, cisPojist, kodPoj) values (?, '2020-01-01', '8001011007', '111'), "
        "(?, '2024-05-01', '8001011007', '211')",
        {pac, pac});
  }
  void karta(const char *pracoviste) {
    sql("insert into KartotekaEvidence (pacId, pracoviste, osLekar) values (?, ?, 'MUDr. Dobrý')", {pac, QString::fromLatin1(pracoviste)});
  }
  qint32 pac = 0;
};

TEST_F(RegistraceSuite, PlainPaperSheetPrintsPageOneAsksForTheFormThenPageTwo) {
  karta("PRAK");
  THX_F_REP104_Nastaveni n;
  n.Rec_Kartoteka.id = pac;
  n.IdSablony = sablona(QStringLiteral("REP104_TiskRegistracnihoListu_Podtisk.hxs"));
  n.TiskNaVychoziTiskarnu = false;
  n.ZvolenaTiskarna = QStringLiteral("Zebra");
  ASSERT_TRUE(TiskRegistracnihoListu(n));
  ulozPdf(QStringLiteral("REP104_II"));
  EXPECT_EQ(texty(QStringLiteral("Tisk formuláře")), QStringList{QStringLiteral("Vložte prosím formulář...")});
  ASSERT_EQ(tisky.size(), 2u);
  for (const Tisk &t : tisky) {
    EXPECT_EQ(t.tiskarna, QStringLiteral("Zebra"));
    EXPECT_EQ(t.kopie, 1);
    EXPECT_EQ(t.stran, 1);
    EXPECT_FALSE(t.dialog);
  }
  // The newest registration; the second page printed last.
  EXPECT_TRUE(vse().contains(QStringLiteral("REGISTRAČNÍ LIST II")));
  EXPECT_TRUE(vse().contains(QStringLiteral("01.05.2024")));

  // Cancel at the question prints the first page only.
  tisky.clear();
  // This answer is taken before the default one, which would accept the question and print page
  // two.
  odpovedi = {QMessageBox::Cancel};
  ASSERT_TRUE(TiskRegistracnihoListu(n));
  EXPECT_EQ(tisky.size(), 1u);
  // The line break matters: without it the text would also match the heading of page two, "LIST
  // II".
  EXPECT_TRUE(vse().contains(QStringLiteral("REGISTRAČNÍ LIST I\n")));
}

TEST_F(RegistraceSuite, WithoutACardAtThisWorkplaceThePatientIsNotRegistered) {
  karta("ZUB");
  THX_F_REP104_Nastaveni n;
  n.Rec_Kartoteka.id = pac;
  n.IdSablony = sablona(QStringLiteral("REP104_TiskRegistracnihoListu_VZP_30_2006.hxs"));
  // An unregistered patient is reported by a message; the call still returns true.
  ASSERT_TRUE(TiskRegistracnihoListu(n));
  EXPECT_TRUE(tisky.empty());
  EXPECT_EQ(texty(QStringLiteral("Tisk registračního listu")), QStringList{QStringLiteral("Pacient není zaregistrován!")});
}

TEST_F(RegistraceSuite, IdentificationPrintsTheTemporaryAddressWhenThePermanentIsEmptyAndNeverAThirdPage) {
  karta("PRAK");
  THX_F_REP110_Nastaveni n;
  n.IdSablony = sablona(QStringLiteral("REP110_TiskIdentifikacnichUdaju.hxs"));
  n.TiskNaVychoziTiskarnu = true;
  ASSERT_TRUE(TiskIdentifikacnichUdaju(n, pac));
  ulozPdf(QStringLiteral("REP110"));
  ASSERT_EQ(tisky.size(), 1u);
  EXPECT_EQ(tisky[0].tiskarna, QStringLiteral("Kancelář"));
  EXPECT_TRUE(vse().contains(QStringLiteral("Lesní 4, Tišnov, 66601"))) << vse().toStdString();
  EXPECT_TRUE(vse().contains(QStringLiteral("MUDr. Dobrý")));
  EXPECT_TRUE(texty(QStringLiteral("Tisk formuláře")).isEmpty());

  // A user template of three pages: two prints, one question.
  TSablona t;
  for (int i = 1; i <= 3; ++i) {
    TStranka s;
    TPas p;
    p.dataset = QStringLiteral("Identifikační údaje");
    TObjekt o;
    o.sirka = 100;
    o.vyska = 6;
    // Only %1 is filled here; the bracketed field is left for the report to evaluate.
    o.obsah = QStringLiteral("Strana %1 [<Identifikační údaje.\"prijmeni\">]").arg(i);
    p.objekty << o;
    s.pasy << p;
    t.stranky << s;
  }
  const QUuid id = QUuid::createUuid();
  sql("insert into TiskoveSablony (id, formular, jmeno, tiskovaSablona) values (?, 'REP110_TiskIdentifikacnichUdaju', 'Tři strany', ?)",
      {id, ulozSablonu(t)});
  // The catalogue has to be read again before the new template's id can be chosen.
  NactiTiskoveSablony();
  tisky.clear();
  n.IdSablony = id;
  ASSERT_TRUE(TiskIdentifikacnichUdaju(n, pac));
  ASSERT_EQ(tisky.size(), 2u);
  EXPECT_EQ(vse(), QStringLiteral("Strana 2 Horák"));
  EXPECT_EQ(texty(QStringLiteral("Tisk formuláře")).size(), 1);
}
