// Tests of the doctor's report page: reports per patient and circle, the lock taken at the first keystroke,
// saving, removing by an empty text, and the veto of a close with an unsaved change.
#include "desk/HX_U_DESK17.h"
#include "desk/HX_U_DESK172.h"
#include "desk/zprava_lekare.h"

#include "desk/tests/desk_fixture.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtGui/QAction>
#include <QtWidgets/QPlainTextEdit>

#include <gtest/gtest.h>

namespace hx::desk::testing {
namespace {

using hx::ui::testing::Odpovedi;

class ZpravaLekareSuite : public DeskSuite {
protected:
  void SetUp() override {
    DeskSuite::SetUp();
    if (HasFatalFailure())
      return;
    sql(QStringLiteral("delete from TZprava"));
    pacient1 = pacientSKartou(QStringLiteral("Dvořáková"), QStringLiteral("Eva"), "605512");
    rc1 = rodneCislo(pacient1);
  }

  static QString rodneCislo(qint32 pacId) {
    QSqlQuery q = sql(QStringLiteral("select rodCis from Kartoteka where id = ?"), {pacId});
    return q.next() ? q.value(0).toString() : QString();
  }

  static QString uloz(qint32 pacId, const QString &rodCis, const QString &okruh, const QString &text) {
    TZpravaLekare z;
    NactiZpravuLekare(db(), pacId, rodCis, okruh, z);
    hx::data::Transakce t(db());
    ZapisZpravuLekare(db(), z, pacId, rodCis, okruh, text);
    t.commit();
    return z.ttt;
  }
  static QString cti(qint32 pacId, const QString &rodCis, const QString &okruh) {
    TZpravaLekare z;
    NactiZpravuLekare(db(), pacId, rodCis, okruh, z);
    return z.ttt;
  }

  THX_F_DESK17 *strana() {
    auto *s = new THX_F_DESK17;
    s->FrameCreate(nullptr);
    s->SetFunction_ParentObject_GetPacientOtevren([] { return true; });
    s->SetFunction_ParentObject_GetAkt_Rec_Kartoteka([this] {
      TRec_Kartoteka p;
      p.id = pacient1;
      p.rodCis = rc1;
      return p;
    });
    s->resize(800, 500);
    s->show();
    s->Aktivace();
    return s;
  }

  static int pocet(const char *kde = "true") {
    QSqlQuery q = sql(QStringLiteral("select count(*) from TZprava where %1").arg(QString::fromUtf8(kde)));
    return q.next() ? q.value(0).toInt() : -1;
  }

  qint32 pacient1 = 0;
  QString rc1;
};

TEST_F(ZpravaLekareSuite, ReportsBelongToThePatientAndTheCircle) {
  uloz(pacient1, rc1, QStringLiteral("INT"), QStringLiteral("internista"));
  uloz(pacient1, rc1, {}, QStringLiteral("bez okruhu"));
  EXPECT_EQ(cti(pacient1, rc1, QStringLiteral("INT")), QStringLiteral("internista"));
  EXPECT_EQ(cti(pacient1, rc1, QStringLiteral("CHIR")), QString());
  EXPECT_EQ(cti(pacient1, rc1, {}), QStringLiteral("bez okruhu"));
  // Patients without a birth number keep reports of their own.
  uloz(501, {}, {}, QStringLiteral("první"));
  uloz(502, {}, {}, QStringLiteral("druhý"));
  EXPECT_EQ(cti(501, {}, {}), QStringLiteral("první"));
  EXPECT_EQ(cti(502, {}, {}), QStringLiteral("druhý"));
  // A corrected birth number keeps the report.
  EXPECT_EQ(cti(pacient1, QStringLiteral("6055120000"), QStringLiteral("INT")), QStringLiteral("internista"));
  // A report stored by the birth number alone is found and tied to the patient at its next save.
  sql(QStringLiteral("insert into TZprava (rodCis, okruh_MUDR, ttt) values ('7001011234', 'ORL', 'stará')"));
  EXPECT_EQ(cti(503, QStringLiteral("7001011234"), QStringLiteral("ORL")), QStringLiteral("stará"));
  uloz(503, QStringLiteral("7001011234"), QStringLiteral("ORL"), QStringLiteral("nová"));
  EXPECT_EQ(pocet("pacId = 503 and okruh_MUDR = 'ORL' and ttt = 'nová'"), 1);
  EXPECT_EQ(pocet("okruh_MUDR = 'ORL'"), 1);
  // An empty text removes it.
  uloz(503, QStringLiteral("7001011234"), QStringLiteral("ORL"), {});
  EXPECT_EQ(pocet("okruh_MUDR = 'ORL'"), 0);
}

TEST_F(ZpravaLekareSuite, FirstKeystrokeLocksTheReportAndTheChangeIsSavedOrVetoesTheClose) {
  uloz(pacient1, rc1, {}, QStringLiteral("Anamnéza: "));
  std::unique_ptr<THX_F_DESK17> s(strana());
  EXPECT_EQ(s->E_TextNalez->toPlainText(), QStringLiteral("Anamnéza: "));
  EXPECT_FALSE(s->Act_Nalez_Ulozeni->isEnabled());
  QTest::keyClicks(s->E_TextNalez, QStringLiteral("bez obtizi"));
  EXPECT_EQ(s->AktRezim, 1);
  EXPECT_TRUE(s->Act_Nalez_Ulozeni->isEnabled());
  {
    hx::data::ZamekRadku jiny(db());
    QSqlQuery q = sql(QStringLiteral("select id from TZprava"));
    ASSERT_TRUE(q.next());
    const qint32 id = q.value(0).toInt();
    EXPECT_FALSE(jiny.zamkni([&] { return ZamkniZpravuLekare(db(), id); })) << "held by the change";
  }
  Odpovedi odpovedi;
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(s->UzavreniPacienta());
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Uzavření změněného nálezu"));
  EXPECT_EQ(s->AktRezim, 1);
  EXPECT_TRUE(s->UlozeniNalezu());
  EXPECT_EQ(pocet("ttt = 'Anamnéza: bez obtizi'"), 1);
  EXPECT_EQ(s->AktRezim, 0);

  // Removing the whole text and saving removes the report; the next keystroke starts a new one.
  s->E_TextNalez->selectAll();
  QTest::keyClick(s->E_TextNalez, Qt::Key_Delete);
  EXPECT_TRUE(s->UlozeniNalezu());
  EXPECT_EQ(pocet(), 0);
  QTest::keyClicks(s->E_TextNalez, QStringLiteral("Novy"));
  EXPECT_TRUE(s->UlozeniNalezu());
  EXPECT_EQ(pocet("ttt = 'Novy'"), 1);
  s->FrameDestroy();
}

TEST_F(ZpravaLekareSuite, ReportHeldElsewhereUndoesTheKeystroke) {
  uloz(pacient1, rc1, {}, QStringLiteral("text"));
  std::unique_ptr<THX_F_DESK17> s(strana());
  hx::data::ZamekRadku jiny(db());
  QSqlQuery q = sql(QStringLiteral("select id from TZprava"));
  ASSERT_TRUE(q.next());
  const qint32 id = q.value(0).toInt();
  ASSERT_TRUE(jiny.zamkni([&] { return ZamkniZpravuLekare(db(), id); }));
  QTest::keyClicks(s->E_TextNalez, QStringLiteral("x"));
  EXPECT_EQ(zamceno.size(), 1);
  EXPECT_EQ(s->AktRezim, 0);
  EXPECT_EQ(s->E_TextNalez->toPlainText(), QStringLiteral("text"));
  jiny.uvolni();
  s->FrameDestroy();
}

TEST(TiskZpravyLekare, ReportNameAndParameters) {
  EXPECT_EQ(NazevSestavyZpravy(1, true), QStringLiteral("DESK17_MUDR_Header_A4"));
  EXPECT_EQ(NazevSestavyZpravy(1, false), QStringLiteral("DESK17_MUDR_NoHeader_A4"));
  EXPECT_EQ(NazevSestavyZpravy(2, true), QStringLiteral("DESK17_MUDR_Header_A5"));
  EXPECT_EQ(NazevSestavyZpravy(2, false), QStringLiteral("DESK17_MUDR_NoHeader_A5"));
  TRec_Kartoteka p;
  p.titul = QStringLiteral("Ing.");
  p.prijmeni = QStringLiteral("Malá");
  p.jmeno = QStringLiteral("Ema");
  p.rodCis = QStringLiteral("555315123");
  p.tUlice = QStringLiteral("Dlouhá 5");
  p.tObec = QStringLiteral("Brno");
  p.tPSC = QStringLiteral("60200");
  p.pUlice = QStringLiteral("  ");
  auto par = ParametryTiskuZpravy(p, 1, QStringLiteral("111"), QStringLiteral("text"));
  EXPECT_EQ(par.value(QStringLiteral("PoziceTisku")).toInt(), 0);
  EXPECT_EQ(par.value(QStringLiteral("RodCis")).toString(), QStringLiteral("555315-123"));
  EXPECT_EQ(par.value(QStringLiteral("Pacient")).toString(), QStringLiteral("Ing. Ema Malá"));
  EXPECT_TRUE(par.value(QStringLiteral("Bydliste")).toString().startsWith(QStringLiteral("Dlouhá 5")));
  EXPECT_EQ(par.value(QStringLiteral("KodPoj")).toString(), QStringLiteral("111"));
  p.pUlice = QStringLiteral("Krátká 1");
  p.pObec = QStringLiteral("Zlín");
  par = ParametryTiskuZpravy(p, 12, {}, {});
  EXPECT_EQ(par.value(QStringLiteral("PoziceTisku")).toInt(), 11);
  EXPECT_TRUE(par.value(QStringLiteral("Bydliste")).toString().startsWith(QStringLiteral("Krátká 1")));
}

TEST_F(ZpravaLekareSuite, PrintTakesTheSelectionOrTheTextFromTheCaret) {
  uloz(pacient1, rc1, {}, QStringLiteral("první řádek\ndruhý řádek"));
  std::unique_ptr<THX_F_DESK17> s(strana());
  QTextCursor c = s->E_TextNalez->textCursor();
  c.setPosition(12);
  s->E_TextNalez->setTextCursor(c);
  EXPECT_EQ(s->TextKTisku(), QStringLiteral("druhý řádek"));
  c.setPosition(0);
  c.setPosition(5, QTextCursor::KeepAnchor);
  s->E_TextNalez->setTextCursor(c);
  EXPECT_EQ(s->TextKTisku(), QStringLiteral("první"));
  s->FrameDestroy();
}

TEST_F(ZpravaLekareSuite, PrintDefaultsReplaceTheUsersEarlierOnes) {
  TRec_DESK172 rec;
  rec.Format = 2;
  rec.TiskNaVychoziTiskarnu = true;
  UlozVychoziTiskZpravy(db(), dm->Rec_Akt_Uzivatel.UserName, rec);
  rec.Format = 1;
  rec.ZvolenaTiskarna = QStringLiteral("Štítky");
  UlozVychoziTiskZpravy(db(), dm->Rec_Akt_Uzivatel.UserName, rec);
  QSqlQuery q = sql(QStringLiteral("select typPar, par from UsersNastaveni where UserName = ? and typPar like 'MUDr%' "
                                   "order by typPar"),
                    {dm->Rec_Akt_Uzivatel.UserName});
  QStringList radky;
  while (q.next())
    radky << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
  EXPECT_EQ(radky, (QStringList{QStringLiteral("MUDrTiskFormA4/A5=A4"), QStringLiteral("MUDrTiskVychTis=True"),
                                QStringLiteral("MUDrTiskZobNah=False"), QStringLiteral("MUDrTiskZvolTis=Štítky")}));
}

} // namespace
} // namespace hx::desk::testing
