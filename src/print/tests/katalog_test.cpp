// The template catalogue: the built-in templates and their index, the precedence of the user's and the
// computer's choices, the lookups and the load errors.
#include "print/HX_U_DM_REP.h"
#include "print/katalog_sablon.h"
#include "print/sablona.h"
#include "print/sestava.h"

#include "core/session/tests/sezeni_fixture.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDir>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

using namespace hx::tisk;

namespace {

/// A dataset of no rows that knows every field: templates prepare over it as over an empty result.
class PrazdnyDataset : public IDatasetSestavy {
public:
  int pocetRadku() const override { return 0; }
  void presun(int) override {}
  bool hodnota(const QString &, QVariant &v) const override {
    v = QVariant();
    return true;
  }
};
class PrazdnyZdroj : public IZdrojDat {
public:
  // Every name gets the same member, still owned by the source, so the pointer holds only as long
  // as the PrazdnyZdroj object does.
  IDatasetSestavy *dataset(const QString &) override { return &d; }
  PrazdnyDataset d;
};

// Scans the index for the exact file name and returns a null id when no row has it, so a mistyped
// name gives no error here.
QUuid idSablony(const QString &soubor) {
  for (const TSablonaIndexu &s : NactiIndexSablon())
    if (s.soubor == soubor)
      return s.id;
  return {};
}

} // namespace

// One pass over the index checks each row and fills klice, ids and vychozich along the way; the
// totals that need all rows are compared after the loop.
TEST(VestaveneSablony, EveryIndexRowHasATemplateThatPreparesWithItsVariables) {
  const QList<TSablonaIndexu> index = NactiIndexSablon();
  ASSERT_EQ(index.size(), 121);
  const THX_F_DM_REP modul;
  const QStringList datasetyModulu = modul.UzivatelskaJmena();
  EXPECT_EQ(datasetyModulu.size(), 62);
  EXPECT_EQ(modul.PocetKomponent(TDatasetSestavy::Dotaz), 50);
  EXPECT_EQ(modul.PocetKomponent(TDatasetSestavy::Pametova), 30);
  QSet<QString> klice;
  QSet<QUuid> ids;
  QMap<QString, int> vychozich;
  for (const TSablonaIndexu &s : index) {
    klice << s.formular;
    ids << s.id;
    // A key seen for the first time starts at 0 and each default row adds 1, so two defaults under
    // one key give 2 and fail the limit below; a key without a default passes.
    vychozich[s.formular] += s.vychozi;
    SCOPED_TRACE(s.soubor.toStdString());
    EXPECT_TRUE(s.datum.isValid());
    const TSablona t = nactiSablonu(NactiVestavenouSablonu(s.soubor));
    QMap<QString, QVariant> promenne;
    for (const QString &p : t.promenne)
      promenne.insert(p, QString());
    PrazdnyZdroj zdroj;
    EXPECT_NO_THROW(TSestavovac(t, &zdroj, promenne).priprav());
    // The datasets a template reads are the module's, by the names of the contract.
    QStringList datasety = t.datasety;
    // Adds the datasets the bands name themselves to the declared list; a band without one is
    // skipped, as an empty name is no dataset.
    for (const TStranka &st : t.stranky)
      for (const TPas &p : st.pasy)
        if (!p.dataset.isEmpty())
          datasety << p.dataset;
    for (const QString &d : datasety)
      EXPECT_TRUE(datasetyModulu.contains(d)) << d.toStdString();
  }
  EXPECT_EQ(klice.size(), 52);
  // Every key a user template can be saved under is one a printout looks its templates up by.
  for (const TTiskovyFormular &k : CisTiskoveFormulare())
    EXPECT_TRUE(klice.contains(k.kod)) << k.kod.toStdString();
  EXPECT_EQ(ids.size(), 121) << "every id once";
  for (auto it = vychozich.cbegin(); it != vychozich.cend(); ++it)
    EXPECT_LE(it.value(), 1) << it.key().toStdString();
  // Settings rows refer to a template by sablonaId, so a built-in id that changed would cut loose
  // the choices already stored for it.
  EXPECT_EQ(idSablony(QStringLiteral("DESK10_TiskNalezuA4.hxs")), QUuid::fromString(QStringLiteral("{EBC68766-22B3-4DD6-AF0A-307FD4386F28}")));
  EXPECT_EQ(idSablony(QStringLiteral("REP82_TiskUctuZaOsetreniA5.hxs")), QUuid::fromString(QStringLiteral("{98A5BA21-83E7-4CEA-9FFA-0D6AAC01D319}")));
}

// Points the global catalogue source at the fixture's own fields, so a test plays another user or
// computer by assigning uzivatel or pocitac and calling NactiTiskoveSablony again.
class KatalogSuite : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    sql("delete from TiskoveSablonyNastaveni");
    sql("delete from TiskoveSablony");
    zdroj = zdrojKatalogu();
    zdrojKatalogu().uzivatel = [this] { return uzivatel; };
    zdrojKatalogu().pocitac = [this] { return pocitac; };
    zdrojKatalogu().ladeni = [this] { return ladeni; };
    // Messages are recorded as title|text and answered with Ok, so no dialog blocks the run and a
    // test can count them.
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.titulek + QLatin1Char('|') + z.text;
      return QMessageBox::Ok;
    };
  }
  void TearDown() override {
    // The lambdas hold this, so they have to leave the global source and the message hook before
    // the fixture is destroyed.
    zdrojKatalogu() = zdroj;
    hx::ui::odpovedZpravy() = nullptr;
    SezeniSuite::TearDown();
  }
  // The key is fixed to DESK12_TiskDekursu, so this serves only templates of that key; pc is the
  // third argument but is bound last, in the order of the columns.
  static void nastaveni(const QUuid &id, const QString &user, const QVariant &pc, int poradi, bool pouziti, bool vychozi,
                        int levy = 0, int horni = 0) {
    sql("insert into TiskoveSablonyNastaveni (sablonaId, formular, UserName, poradi, pouziti, vychoziSablona, levyOkraj, "
        "horniOkraj, pc) values (?, 'DESK12_TiskDekursu', ?, ?, ?, ?, ?, ?, ?)",
        {id.toString(QUuid::WithoutBraces), user, poradi, int(pouziti), int(vychozi), levy, horni, pc});
  }
  // Lists the offer in combo box order with a star before the current item; without a current
  // item, index -1, no star appears.
  QStringList nabidka(const QString &klic) {
    QComboBox cb;
    NaplnTiskoveSablonyFormulare(klic, &cb);
    QStringList out;
    for (int i = 0; i < cb.count(); ++i)
      out << (i == cb.currentIndex() ? QStringLiteral("*") : QString()) + cb.itemText(i);
    return out;
  }

  ZdrojKatalogu zdroj;
  QString uzivatel = QStringLiteral("novakova");
  QString pocitac = QStringLiteral("AMBULANCE1");
  bool ladeni = false;
  QStringList zpravy;
};

TEST_F(KatalogSuite, PrecedenceOfTheUsersAndTheComputersChoices) {
  const QUuid a4 = idSablony(QStringLiteral("DESK12_TiskDekursuA4.hxs"));
  const QUuid a5 = idSablony(QStringLiteral("DESK12_TiskDekursuA5.hxs"));
  NactiTiskoveSablony();
  EXPECT_EQ(nabidka(QStringLiteral("DESK12_TiskDekursu")), (QStringList{"*Dekurs (A4)", "Dekurs (A5)"}))
      << "no settings: all offered, by name, the index default chosen";
  EXPECT_EQ(nabidka(QStringLiteral("DESK13_TiskReceptu")), QStringList()) << "prescriptions wait for the user's choice";

  // General rows: A5 first and default; rows for computer AMBULANCE1: only A4, with offsets.
  nastaveni(a4, uzivatel, QString(), 2, true, false);
  // A null computer here and an empty string in the row above both make a general row: on RECEPCE
  // below the two are used together.
  nastaveni(a5, uzivatel, QVariant(), 1, true, true);
  nastaveni(a4, uzivatel, pocitac, 1, true, true, 5, 7);
  // Computer rows win over general ones for the same template: A5 is first and default in general,
  // yet pouziti false here removes it from the offer on AMBULANCE1.
  nastaveni(a5, uzivatel, pocitac, 2, false, false);
  // Another user's rows are never read.
  nastaveni(a4, QStringLiteral("svoboda"), QString(), 1, false, true);
  NactiTiskoveSablony();
  EXPECT_EQ(nabidka(QStringLiteral("DESK12_TiskDekursu")), QStringList{"*Dekurs (A4)"});
  QByteArray s;
  qint32 levy = 0, horni = 0;
  ASSERT_TRUE(NactiVychoziTiskovouSablonu(QStringLiteral("DESK12_TiskDekursu"), s, levy, horni));
  // The offsets 5 and 7 come from the row for AMBULANCE1; the general row of A4 carries 0 and 0.
  EXPECT_EQ(levy, 5);
  EXPECT_EQ(horni, 7);
  EXPECT_NO_THROW(nactiSablonu(s));

  pocitac = QStringLiteral("RECEPCE");
  NactiTiskoveSablony();
  EXPECT_EQ(nabidka(QStringLiteral("DESK12_TiskDekursu")), (QStringList{"*Dekurs (A5)", "Dekurs (A4)"}));
  uzivatel = QStringLiteral("svoboda");
  NactiTiskoveSablony();
  // The single row of this user has A4 unused but default. A5 has no row, stays offered and is
  // chosen as the only item left.
  EXPECT_EQ(nabidka(QStringLiteral("DESK12_TiskDekursu")), QStringList{"*Dekurs (A5)"}) << "A4 is the default but not offered";
  // The default is found even when it is not offered; the key's first template likewise.
  ASSERT_TRUE(NactiVychoziTiskovouSablonu(QStringLiteral("DESK12_TiskDekursu"), s, levy, horni));
  EXPECT_EQ(nactiSablonu(s).stranky[0].dolni, 20) << "A4";
  ASSERT_TRUE(NactiTiskovouSablonuFormulare(QStringLiteral("DESK12_TiskDekursu"), s, levy, horni));
  EXPECT_EQ(nactiSablonu(s).stranky[0].dolni, 158) << "A5, the first by order";
  EXPECT_TRUE(zpravy.isEmpty());
}

TEST_F(KatalogSuite, UserTemplatesOverrideForTheirUserAndLoadFromTheDatabase) {
  const QUuid vlastni = QUuid::createUuid();
  const QByteArray obsah = "<Sablona nazev=\"Můj dekurs\"><Stranka/></Sablona>";
  sql("insert into TiskoveSablony (id, formular, jmeno, autor, datum, tiskovaSablona) values (?, 'DESK12_TiskDekursu', "
      "'Můj dekurs', 'novakova', localtimestamp, ?)",
      {vlastni.toString(QUuid::WithoutBraces), obsah});
  nastaveni(vlastni, uzivatel, QString(), 1, true, true);
  nastaveni(idSablony(QStringLiteral("DESK12_TiskDekursuA4.hxs")), uzivatel, QString(), 2, true, false);
  NactiTiskoveSablony();
  // A5 has no settings row: order 0 puts it first.
  EXPECT_EQ(nabidka(QStringLiteral("DESK12_TiskDekursu")), (QStringList{"Dekurs (A5)", "*Můj dekurs", "Dekurs (A4)"}));
  EXPECT_TRUE(SouborTiskoveSablony(vlastni).isEmpty());
  EXPECT_EQ(FormularTiskoveSablony(vlastni), QStringLiteral("DESK12_TiskDekursu"));
  QByteArray s;
  qint32 l = 0, h = 0;
  ASSERT_TRUE(NactiVychoziTiskovouSablonu(QStringLiteral("DESK12_TiskDekursu"), s, l, h));
  EXPECT_EQ(s, obsah);
  // For another user the built-in default stays; the user template is offered but not chosen.
  uzivatel = QStringLiteral("svoboda");
  NactiTiskoveSablony();
  // This user has no settings rows, so the order is by name and the star follows the index default
  // again.
  EXPECT_EQ(nabidka(QStringLiteral("DESK12_TiskDekursu")), (QStringList{"*Dekurs (A4)", "Dekurs (A5)", "Můj dekurs"}));
  // An id the catalogue lost: nothing, no message.
  EXPECT_FALSE(NactiTiskovouSablonu(QUuid::createUuid(), s));
  EXPECT_TRUE(SouborTiskoveSablony(QUuid::createUuid()).isEmpty());
  sql("delete from TiskoveSablony");
  // The catalogue is not reloaded after the delete; the failure shows that the content is read
  // from the table at the time of the call.
  EXPECT_FALSE(NactiTiskovouSablonu(vlastni, s)) << "deleted meanwhile";
  EXPECT_TRUE(zpravy.isEmpty());
}

TEST_F(KatalogSuite, DebugSwitchReadsTheFileFromTheCurrentFolderAndNamesAMissingOne) {
  NactiTiskoveSablony();
  QTemporaryDir dir;
  // The current folder belongs to the whole process, so it is kept here and put back at the end,
  // which also leaves the temporary folder before its removal.
  const QString predtim = QDir::currentPath();
  QDir::setCurrent(dir.path());
  ladeni = true;
  QByteArray s;
  const QUuid a4 = idSablony(QStringLiteral("DESK12_TiskDekursuA4.hxs"));
  // The folder is still empty, so the load fails although the template is also built in: with the
  // switch on there is no fallback.
  EXPECT_FALSE(NactiTiskovouSablonu(a4, s));
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("Načtení tiskové šablony|Při pokusu o načtení tiskové šablony došlo k chybě!\n")));
  EXPECT_TRUE(zpravy[0].contains(QStringLiteral("DESK12_TiskDekursuA4.hxs")));
  EXPECT_TRUE(zpravy[0].endsWith(QStringLiteral("\n\nTisková šablona nebyla načtena!")));
  QFile f(dir.filePath(QStringLiteral("DESK12_TiskDekursuA4.hxs")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<Sablona nazev=\"ladění\"/>");
  f.close();
  EXPECT_TRUE(NactiTiskovouSablonu(a4, s));
  // The content differs from the built-in template, which proves that the file was read.
  EXPECT_EQ(s, QByteArray("<Sablona nazev=\"ladění\"/>"));
  QDir::setCurrent(predtim);
}
