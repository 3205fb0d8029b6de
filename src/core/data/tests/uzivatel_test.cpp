// User options, the health-record export keys, the validation result list and the lab-import node.
#include "core/data/HX_F_VysledekKontroly.h"
#include "core/data/HX_U_DM.h"
#include "core/data/IZipKlice.h"
#include "core/data/Obj_Anamneza.h"
#include "core/data/ParametryImpXML.h"
#include "core/data/UzivatelParametry.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace {

TEST(UzivatelParametry, ValuesOfANewObject) {
  TUzivatelParametry p;
  EXPECT_TRUE(p.EnterAsTab);
  EXPECT_TRUE(p.TransakcniZpracovani);
  EXPECT_TRUE(p.StorageForms && p.StorageGrids && p.StoragePageControls);
  EXPECT_FALSE(p.SpecialGridsFont);
  EXPECT_FALSE(p.SpecialTextsFont);
  EXPECT_EQ(p.SpecialGridsRowsColor, "clNone");
  EXPECT_EQ(p.SpecialGridsRowsAlternateColor, "clNone");
  EXPECT_TRUE(p.EmphasisingObjects);
  EXPECT_TRUE(p.EmphasisingObjectsColor.isEmpty());
  EXPECT_EQ(p.IODisk, "A");
  EXPECT_EQ(p.PoradiJmenoPrijmeni, 0);
  EXPECT_EQ(p.PoradiAdresa, 0);
  EXPECT_TRUE(p.SpecialTextsFont_Data.Name.isEmpty());
}

class IZipKlice : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    dm.DataSource = database().host();
    dm.DatabaseName = database().name();
    dm.LoginType = 2;
    ASSERT_TRUE(dm.NastavSpojeni({}, {}));
    hx::data::spust(dm.ADO_Spojeni(), "delete from UsersIZipKlice");
  }
  THX_F_DM dm;
};

TEST_F(IZipKlice, BuiltInKeysUntilTheUserStoresHisOwn) {
  TIZipKlice k;
  k.NastavIZipKlice(TypKlicuIZipNalez, "novak");
  EXPECT_EQ(k.TypKlicuIZipTxt, "NALEZ");
  ASSERT_EQ(k.Tab_IZipKlice.size(), 5);
  EXPECT_EQ(k.Tab_IZipKlice[0].text, "Závěr:");
  EXPECT_EQ(k.Tab_IZipKlice[0].hodnota, "---------- ZAVER ----------");
  EXPECT_TRUE(k.Tab_IZipKlice[0].vychozi);
  EXPECT_EQ(k.Tab_IZipKlice[4].text, "Subjektivně:");
  EXPECT_TRUE(k.Tab_IZipKlice[4].hodnota.isEmpty());
  EXPECT_FALSE(k.NactiKlice());
  EXPECT_EQ(k.Tab_IZipKlice.size(), 5);
}

TEST_F(IZipKlice, StoredKeysComeBackInOrderAndOnlyForTheirKind) {
  TIZipKlice dekurs;
  dekurs.NastavIZipKlice(TypKlicuIZipDekurs, "novak");
  dekurs.Tab_IZipKlice = {{"Nynější onemocnění:", "NO", false}, {"Závěr:", "Z", true}, {"Plán:", "", false}};
  ASSERT_TRUE(dekurs.UlozKlice());
  QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(), "select poradi, typ from UsersIZipKlice order by poradi");
  QList<int> poradi;
  while (q.next()) {
    poradi << q.value(0).toInt();
    EXPECT_EQ(q.value(1).toString(), "DEKURS");
  }
  EXPECT_EQ(poradi, QList<int>({1, 2, 3}));

  TIZipKlice znovu;
  znovu.NastavIZipKlice(TypKlicuIZipDekurs, "novak");
  ASSERT_TRUE(znovu.NactiKlice());
  ASSERT_EQ(znovu.Tab_IZipKlice.size(), 3);
  EXPECT_EQ(znovu.Tab_IZipKlice[0].text, "Nynější onemocnění:");
  EXPECT_TRUE(znovu.Tab_IZipKlice[1].vychozi);
  EXPECT_EQ(znovu.Tab_IZipKlice[2].text, "Plán:");

  TIZipKlice nalez;
  nalez.NastavIZipKlice(TypKlicuIZipNalez, "novak");
  EXPECT_FALSE(nalez.NactiKlice());
  TIZipKlice jiny;
  jiny.NastavIZipKlice(TypKlicuIZipDekurs, "svoboda");
  EXPECT_FALSE(jiny.NactiKlice());

  // A save replaces the stored keys; a failing save leaves them as they were.
  dekurs.Tab_IZipKlice.removeLast();
  ASSERT_TRUE(dekurs.UlozKlice());
  ASSERT_TRUE(znovu.NactiKlice());
  EXPECT_EQ(znovu.Tab_IZipKlice.size(), 2);
  dekurs.Tab_IZipKlice = {{QString(101, QChar('x')), "", false}};
  EXPECT_FALSE(dekurs.UlozKlice());
  ASSERT_TRUE(znovu.NactiKlice());
  EXPECT_EQ(znovu.Tab_IZipKlice.size(), 2);
}

TEST(VysledekKontroly, TextsAndTheCombinedStyle) {
  struct Pripad {
    QList<std::pair<QString, int>> nalezy;
    QString text;
    int flag;
  } pripady[] = {
      {{}, "", 0},
      {{{"A", 48}, {"B", 16}}, "A\n\nB", 16},
      {{{"A", 48}, {"", 16}, {"C", 48}}, "A\n\nC", 16},
      {{{"A", 16}, {"B", 0}, {"C", 48}}, "A\n\nB\n\nC", 48},
      {{{"A", 48}, {"B", 48}}, "A\n\nB", 48},
  };
  for (const Pripad &p : pripady) {
    THX_F_VysledekKontroly v;
    for (const auto &[text, flag] : p.nalezy)
      v.PridejChybu(text, flag);
    EXPECT_EQ(v.SestavTextChyby(), p.text);
    EXPECT_EQ(v.GetFlagChyby(), p.flag);
    v.Clear();
    EXPECT_EQ(v.SestavTextChyby(), "");
    EXPECT_EQ(v.GetFlagChyby(), 0);
  }
}

TEST(ObjAnamneza, ClearEmptiesTheRowAndItsDiagnoses) {
  TObj_Anamneza a;
  EXPECT_TRUE(a.Rec_AnamnezyDiagnozy.isEmpty());
  a.Rec_Anamnezy.id = 5;
  a.Rec_AnamnezyDiagnozy.append(VratPrazdnyRec_AnamnezyDiagnozy());
  a.Clear();
  EXPECT_EQ(a.Rec_Anamnezy.id, 0);
  EXPECT_TRUE(a.Rec_AnamnezyDiagnozy.isEmpty());
}

QDomElement koren(QDomDocument &doc, const QString &xml) {
  EXPECT_TRUE(doc.setContent(xml));
  return doc.documentElement();
}

TEST(ParametryImpXML, MissingNodeLeavesTheDefaults) {
  QDomDocument doc;
  QDomElement k = koren(doc, "<Settings><Forms/></Settings>");
  TParametryImpXML p;
  EXPECT_FALSE(p.NactiParametry(k));
  EXPECT_TRUE(p.VzdyVybiratSlozku);
  EXPECT_FALSE(p.PredImportemZobrazitSoubory);
  EXPECT_TRUE(p.VynechatDuplicitniSoubory);
  EXPECT_FALSE(p.ArchivovatZdrojoveSoubory);
  EXPECT_TRUE(p.MazatZdrojoveSoubory);
  EXPECT_TRUE(p.VynechatNeznamePacienty);
  EXPECT_TRUE(p.ImpSlozky.isEmpty());
  EXPECT_FALSE(p.NactiParametry(QDomElement()));
}

TEST(ParametryImpXML, FoldersGetTheirDelimiterAndTheDefaultType) {
  QDomDocument doc;
  QDomElement k = koren(doc, "<Settings><ImpDastaXML_Parameters>"
                             "<VzdyVybiratSlozku>false</VzdyVybiratSlozku><MazatZdrojoveSoubory>0</MazatZdrojoveSoubory>"
                             "<PredImportemZobrazitSoubory/><SlozkaProArchivaci>/srv/archiv</SlozkaProArchivaci>"
                             "<Folders><Folder><ImpFolder>C:\\Lab</ImpFolder></Folder><Jiny/>"
                             "<Folder><ImpFolder>/data/lab</ImpFolder><BakFolder>/data/zaloha/</BakFolder>"
                             "<FilesType>2</FilesType></Folder></Folders>"
                             "</ImpDastaXML_Parameters></Settings>");
  TParametryImpXML p;
  ASSERT_TRUE(p.NactiParametry(k));
  EXPECT_FALSE(p.VzdyVybiratSlozku);
  EXPECT_FALSE(p.MazatZdrojoveSoubory);
  EXPECT_FALSE(p.PredImportemZobrazitSoubory); // an empty element leaves the field alone
  EXPECT_EQ(p.SlozkaProArchivaci, "/srv/archiv");
  EXPECT_EQ(p.ImpSlozky, QStringList({"C:\\Lab\\;;1", "/data/lab/;/data/zaloha/;2"}));

  QDomDocument spatny;
  QDomElement s = koren(spatny, "<Settings><ImpDastaXML_Parameters><VzdyVybiratSlozku>možná</VzdyVybiratSlozku>"
                                "</ImpDastaXML_Parameters></Settings>");
  EXPECT_FALSE(p.NactiParametry(s));
}

TEST(ParametryImpXML, WrittenNodeReadsBackTheSame) {
  QDomDocument doc;
  QDomElement k = koren(doc, "<Settings><Forms/><ImpDastaXML_Parameters><Stare/></ImpDastaXML_Parameters></Settings>");
  TParametryImpXML p;
  p.ArchivovatZdrojoveSoubory = true;
  p.PosledniVybranaSlozka = "/home/lab/";
  p.PosledniVybranyTypSouboru = "2";
  p.ImpSlozky = {"C:\\Lab\\;;1", "/a/;/b/;2"};
  ASSERT_TRUE(p.UlozParametry(k));
  EXPECT_EQ(k.elementsByTagName("ImpDastaXML_Parameters").size(), 1);
  EXPECT_TRUE(k.firstChildElement("ImpDastaXML_Parameters").firstChildElement("Stare").isNull());
  const QDomElement prvni = k.firstChildElement("ImpDastaXML_Parameters").firstChildElement("Folders").firstChildElement("Folder");
  EXPECT_TRUE(prvni.firstChildElement("BakFolder").isNull());
  EXPECT_EQ(prvni.firstChildElement("FilesType").text(), "1");
  EXPECT_EQ(k.firstChildElement("ImpDastaXML_Parameters").firstChildElement("ArchivovatZdrojoveSoubory").text(), "True");

  TParametryImpXML q;
  ASSERT_TRUE(q.NactiParametry(k));
  EXPECT_EQ(q.ImpSlozky, p.ImpSlozky);
  EXPECT_TRUE(q.ArchivovatZdrojoveSoubory);
  EXPECT_EQ(q.PosledniVybranaSlozka, "/home/lab/");
  EXPECT_EQ(q.PosledniVybranyTypSouboru, "2");

  QDomElement prazdny;
  EXPECT_FALSE(p.UlozParametry(prazdny));
}

} // namespace
