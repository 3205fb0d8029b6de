// The settings document: an empty one for a new user, the three nodes, storing and reloading whole.
#include "core/data/HX_U_DM.h"

#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace {

class SettingsDocument : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    dm.NastavSpojeni({}, {});
    hx::data::spust(dm.ADO_Spojeni(), "create table if not exists Settings (UserID integer, xmlSettings text)");
  }
  THX_F_DM dm;
};

TEST_F(SettingsDocument, NewUserStartsWithTheThreeNodes) {
  dm.NactiNastaveniDokument(4711);
  EXPECT_EQ(dm.SettingsNode.tagName(), "Settings");
  EXPECT_EQ(dm.FormsNode.tagName(), "Forms");
  EXPECT_EQ(dm.ParamsNode.tagName(), "Parameters");
  EXPECT_EQ(dm.FormsNode.parentNode(), dm.SettingsNode);
  EXPECT_TRUE(dm.XML_Settings.toString().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
}

// Qt's warnings while the block runs.
QStringList varovaniBehem(const std::function<void()> &blok) {
  static QStringList *zachycene = nullptr;
  QStringList varovani;
  zachycene = &varovani;
  const QtMessageHandler puvodni = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext &, const QString &m) {
    if (typ == QtWarningMsg && zachycene)
      zachycene->append(m);
  });
  blok();
  qInstallMessageHandler(puvodni);
  zachycene = nullptr;
  return varovani;
}

TEST_F(SettingsDocument, AnOlderDocumentDeclaredAsWindows1250IsReadAndWrittenBackAsUnicode) {
  hx::data::spust(dm.ADO_Spojeni(), "insert into Settings (UserID, xmlSettings) values (9, ?)",
                  {"<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?><Settings><Forms/>"
                   "<Parameters><Poznamka>Žluťoučký kůň</Poznamka></Parameters></Settings>"});
  const QStringList varovani = varovaniBehem([&] {
    dm.NactiNastaveniDokument(9);
    EXPECT_EQ(dm.ParamsNode.firstChildElement("Poznamka").text(), "Žluťoučký kůň");
    dm.UlozNastaveniDokument(9);
  });
  EXPECT_TRUE(varovani.isEmpty()) << varovani.join('\n').toStdString();
  QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(), "select xmlSettings from Settings where UserID = 9");
  ASSERT_TRUE(q.next());
  const QString ulozeno = q.value(0).toString();
  EXPECT_TRUE(ulozeno.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
  EXPECT_FALSE(ulozeno.contains("Windows-1250"));
  EXPECT_EQ(ulozeno.count("<?xml"), 1);
  EXPECT_TRUE(ulozeno.contains("Žluťoučký kůň"));
}

TEST_F(SettingsDocument, StoredDocumentComesBackWithForeignNodes) {
  dm.NactiNastaveniDokument(7);
  QDomElement okno = dm.XML_Settings.createElement("HX_F_REG01");
  okno.setAttribute("Left", 10);
  dm.FormsNode.appendChild(okno);
  QDomElement lab = dm.XML_Settings.createElement("ImpDastaXML_Parameters");
  lab.appendChild(dm.XML_Settings.createTextNode("Žluťoučký kůň"));
  dm.SettingsNode.appendChild(lab);
  dm.UlozNastaveniDokument(7);
  dm.UlozNastaveniDokument(7); // a second save replaces the row

  THX_F_DM again;
  again.DataSource = dm.DataSource;
  again.DatabaseName = dm.DatabaseName;
  again.LoginType = 2;
  again.NastavSpojeni({}, {});
  again.NactiNastaveniDokument(7);
  EXPECT_EQ(again.FormsNode.firstChildElement("HX_F_REG01").attribute("Left"), "10");
  EXPECT_EQ(again.SettingsNode.firstChildElement("ImpDastaXML_Parameters").text(), "Žluťoučký kůň");
  QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(), "select count(*) from Settings where UserID = 7");
  q.next();
  EXPECT_EQ(q.value(0).toInt(), 1);

  // Another user's document replaces the whole document and the node references.
  again.NactiNastaveniDokument(8);
  EXPECT_TRUE(again.FormsNode.firstChildElement("HX_F_REG01").isNull());
}

TEST_F(SettingsDocument, BrokenDocumentIsReportedNotReplaced) {
  hx::data::spust(dm.ADO_Spojeni(), "insert into Settings (UserID, xmlSettings) values (19, '<Settings><Forms>')");
  EXPECT_THROW(dm.NactiNastaveniDokument(19), EHX_Databaze);
}

} // namespace

#include "core/data/UzivatelParametry.h"

namespace {

class UserOptions : public SettingsDocument {};

TEST_F(UserOptions, NewUserGetsTheDefaults) {
  TUzivatelParametry u;
  u.EnterAsTab = false;
  u.IODisk = "X";
  dm.UzivatelParametry = &u;
  dm.Rec_Akt_Uzivatel.UserID = 500;
  bool pushed = false;
  dm.poNacteniNastaveni = [&](const TUzivatelParametry &) { pushed = true; };
  dm.NactiNastaveni();
  EXPECT_TRUE(u.EnterAsTab);
  EXPECT_TRUE(u.TransakcniZpracovani);
  EXPECT_TRUE(u.StorageForms && u.StorageGrids && u.StoragePageControls);
  EXPECT_FALSE(u.SpecialGridsFont);
  EXPECT_FALSE(u.SpecialTextsFont);
  EXPECT_EQ(u.SpecialGridsRowsColor, "clNone");
  EXPECT_EQ(u.SpecialGridsRowsAlternateColor, "clNone");
  EXPECT_TRUE(u.EmphasisingObjects);
  EXPECT_EQ(u.EmphasisingObjectsColor, "clInfoBk");
  EXPECT_EQ(u.IODisk, "A");
  EXPECT_EQ(u.PoradiJmenoPrijmeni, 1);
  EXPECT_EQ(u.PoradiAdresa, 1);
  EXPECT_TRUE(pushed);
}

TEST_F(UserOptions, FontBlocksApplyOnlyWhenComplete) {
  hx::data::spust(dm.ADO_Spojeni(), "insert into Settings (UserID, xmlSettings) values (501, ?)",
                  {"<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?><Settings><Parameters>"
                   "<SpecialGridsFont On=\"True\">"
                   "<SpecialGridsFontHeader><FontName>Arial</FontName><FontSize>12</FontSize><FontColor>255</FontColor></SpecialGridsFontHeader>"
                   "<SpecialGridsFontData><FontName>Verdana</FontName><FontSize>9</FontSize><FontColor>-16777208</FontColor>"
                   "<FontCharset>238</FontCharset><FontStyles Bold=\"True\" Underline=\"True\"/></SpecialGridsFontData>"
                   "</SpecialGridsFont><SpecialGridsRowsColor></SpecialGridsRowsColor><Transakce>False</Transakce>"
                   "<EnterAsTab>0</EnterAsTab><PoradiAdresa>2</PoradiAdresa></Parameters></Settings>"});
  TUzivatelParametry u;
  u.SpecialGridsRowsColor = "clYellow";
  dm.UzivatelParametry = &u;
  dm.Rec_Akt_Uzivatel.UserID = 501;
  dm.NactiNastaveni();
  EXPECT_TRUE(u.SpecialGridsFont);
  EXPECT_NE(u.SpecialGridsFontHeader_Data.Name, "Arial"); // lacks FontCharset: keeps its default
  EXPECT_EQ(u.SpecialGridsFontData_Data.Name, "Verdana");
  EXPECT_EQ(u.SpecialGridsFontData_Data.Charset, 238);
  EXPECT_EQ(u.SpecialGridsFontData_Data.Style, fsBold | fsUnderline);
  EXPECT_EQ(u.SpecialGridsRowsColor, "clYellow"); // present but empty: unchanged
  EXPECT_FALSE(u.TransakcniZpracovani);
  EXPECT_FALSE(u.EnterAsTab);
  EXPECT_EQ(u.PoradiAdresa, 2);

  u.SpecialTextsFont = false;
  u.SpecialGridsFont = false;
  dm.UlozNastaveni();
  dm.NactiNastaveniDokument(501);
  const QDomElement texty = dm.ParamsNode.firstChildElement("SpecialTextsFont");
  EXPECT_EQ(texty.attribute("On"), "False");
  EXPECT_FALSE(texty.hasChildNodes());
  EXPECT_EQ(dm.ParamsNode.firstChildElement("Transakce").text(), "False");
  EXPECT_EQ(dm.ParamsNode.firstChildElement("PoradiAdresa").text(), "2");
}

} // namespace
