// The settings document: an empty one for a new user, the three nodes, storing and reloading whole.
#include "core/data/HX_U_DM.h"

#include "testing/pgtest.h"

#include <gtest/gtest.h>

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
  EXPECT_TRUE(dm.XML_Settings.toString().contains("encoding=\"Windows-1250\""));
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
  hx::data::spust(dm.ADO_Spojeni(), "insert into Settings (UserID, xmlSettings) values (9, '<Settings><Forms>')");
  EXPECT_THROW(dm.NactiNastaveniDokument(9), EHX_Databaze);
}

} // namespace
