// The documents overview driven by its control names: the list statement, calculated columns, data rights and
// filter, quick find, the new-document button, the refusals, cancelling and invalidating a group from a drug
// document's row, a row another workstation holds; the filter dialog and the standalone document window.
#include "billing/documents/HX_U_DOK01.h"
#include "billing/documents/HX_U_DOK02.h"
#include "billing/documents/HX_U_DOK03.h"
#include "billing/documents/HX_U_DOKPOJ01.h"
#include "billing/documents/tests/kontroly_fixture.h"
#include "ui/infra/tests/ui_fixture.h"
#include "codebooks/browse/tests/zaskrtnuti.h"

#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/tests/rozlozeni.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace hx::doklady;
using namespace hx::doklady::testing;

namespace {

// Runs the documents overview and its windows against stored rows and checks the result in the
// list model, in the recorded message texts and by SQL counts. A test stores its documents, opens
// the list with `otevri`, moves to a row with `stoupniNa` and calls the command, which works on
// that current row. Message boxes are answered from `odpoved`, and their texts collect in `texty`.
// Document windows block their caller, so a timer started before the call plays the user and
// closes them. `TearDown` closes the overview before the base fixture goes down.
class PrehledSuite : public KontrolySuite {
protected:
  void SetUp() override {
    KontrolySuite::SetUp();
    // A fatal failure in the base `SetUp` only leaves that function, so without this check the
    // lines below would run on a half-built fixture.
    if (HasFatalFailure())
      return;
    // Rights are off by default; the test of data rights switches them on before it opens the
    // list.
    dmopr->nekontrolovat = true;
    // The same month as the stored documents, which carry year 2026 and month 3.
    dm->Rec_Akt_Obdobi = {2026, 3};
    for (const char *t : {"PojDoklady", "PojDoklady12", "PojVykony", "PojLeciva", "PojDiagnozy", "PojNahrady"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    pacId = pacient(QStringLiteral("Veselá"), QStringLiteral("Marie"), hx::registr::testing::rc("855512"),
                    QStringLiteral("111"));
    // Questions are confirmed unless a test sets another answer first.
    odpoved = QMessageBox::Yes;
  }
  void TearDown() override {
    // Null in tests that never opened the overview. The events are processed so that the closing
    // is finished before the base fixture is taken down.
    if (okno) {
      okno->Zavri();
      zpracuj();
    }
    KontrolySuite::TearDown();
  }

  /// A stored header; drug documents hang on `ldoklpo`.
  QUuid doklad(qint32 dokl, const char *typ, qint32 ldoklpo = 0, qint32 davka = 0, const char *charDok = "1",
               qint32 pac = -1, const char *icp = "22223333") {
    const QUuid id = QUuid::createUuid();
    // With `ldoklpo` 0 the document heads its own group, and a negative `pac` means the fixture's
    // patient while 0 is stored as no patient. So `doklad(5002, "03", 5001)` stores number 5002 in
    // group 5001 for the fixture's patient.
    sql(QStringLiteral("insert into PojDoklady (id, pacId, rok, mesic, dokl, ldoklpo, typdok, charDok, icp, kodpoj, "
                       "cispojist, davka, neplatny) values (?, ?, 2026, 3, ?, ?, ?, ?, ?, '111', ?, ?, 0)"),
        {id.toString(QUuid::WithoutBraces), pac < 0 ? pacId : pac, dokl, ldoklpo ? ldoklpo : dokl, QString::fromLatin1(typ),
         QString::fromLatin1(charDok), QString::fromLatin1(icp), hx::registr::testing::rc("855512"), davka});
    // One procedure line per document, of whatever type, lets the cancelling test see that lines
    // go with their header.
    sql(QStringLiteral("insert into PojVykony (id, rok, dokl, kod, pocet) values (?, 2026, ?, '01021', 1)"),
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl});
    return id;
  }
  /// A procedure document 5001 with its drug documents 5002 and 5003, a 12 of 5010 and a 05 without a patient.
  void skupiny(qint32 davka = 0) {
    // The batch reaches only the group of 5001; 5010 and 5020 stay unbilled whatever is passed.
    // That makes five documents, three of them in one group, and the counts in the tests rest on
    // this.
    doklad(5001, "01", 0, davka);
    doklad(5002, "03", 5001, davka);
    doklad(5003, "03", 5001, davka);
    doklad(5010, "12", 0, 0, "2");
    doklad(5020, "05", 0, 0, "1", 0);
  }

  /// The groups, and a fresh standalone window for the main document 5001 read into `rec`.
  THX_F_DOK03 *oknoDokladu5001(TRec_PojDoklady &rec) {
    skupiny();
    // `EXPECT` and not `ASSERT`, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(NactiHlavniDoklad(db(), 2026, 5001, rec));
    Vytvor_HX_F_DOK03();
    return HX_F_DOK03;
  }

  // Call it after the rows and rights are stored, because the list is read here. It also sets
  // `okno`, which the row helpers below use unchecked.
  THX_F_DOK01 *otevri() {
    Vytvor_HX_F_DOK01();
    okno = HX_F_DOK01;
    okno->ZobrazPrehled();
    return okno;
  }
  // Gives -1 for a number not in the list, which the tests also use to show that a row has gone.
  int radekDokladu(qint32 dokl) const {
    for (int i = 0; i < okno->Model().pocet(); ++i)
      if (okno->Model().radek(i).dokl == dokl)
        return i;
    return -1;
  }
  void stoupniNa(qint32 dokl) {
    const int i = radekDokladu(dokl);
    // Leaves only this helper on failure; the calling test goes on with the row that was current
    // before.
    ASSERT_GE(i, 0) << dokl;
    okno->G_Doklady->setCurrentIndex(okno->Model().index(i, 0));
  }
  // Finds the column by its field name and returns the text shown to the user, so calculated
  // columns are read like stored ones. The document must be in the list.
  QString bunka(qint32 dokl, const char *pole) const {
    const int i = radekDokladu(dokl);
    const int s = int(ModelPrehleduDokladu::sloupce().indexOf(QString::fromLatin1(pole)));
    return okno->Model().data(okno->Model().index(i, s), Qt::DisplayRole).toString();
  }
  QAction *akce(const char *nazev) { return okno->findChild<QAction *>(QString::fromLatin1(nazev)); }
  int pocetDokladu() { return pocet(QStringLiteral("select count(*) from PojDoklady")); }

  qint32 pacId = 0;
  THX_F_DOK01 *okno = nullptr;
};

} // namespace

TEST_F(PrehledSuite, DotazBezPodminekSRadkovymLimitemAFiltrem) {
  THX_F_DOK_Filtr f;
  // The restriction to the current year would itself be a condition, so it has to be off for a
  // statement without `where`.
  f.PouzeAktualniRok = false;
  DotazPrehledu d = SestavDotazPrehledu(f, TrideniDokl, uzivatel());
  EXPECT_FALSE(d.sql.contains(QLatin1String(" where ")));
  EXPECT_TRUE(d.sql.endsWith(QLatin1String("order by Doklady.rok, Doklady.ldoklpo, Doklady.dokl")));
  EXPECT_FALSE(d.vyber);
  f.OmezenyPocetVet = true;
  f.PocetVet = 2;
  d = SestavDotazPrehledu(f, TrideniRodCis, uzivatel());
  // A row limit alone makes the list a selection, although it adds no condition.
  EXPECT_TRUE(d.vyber);
  EXPECT_FALSE(d.sql.contains(QLatin1String(" where ")));
  EXPECT_TRUE(d.sql.contains(QLatin1String("order by Kartoteka.rodcis")));
  skupiny();
  ModelPrehleduDokladu m;
  hx::ui::testing::hlidejModel(&m);
  m.nacti(db(), d.sql);
  // Five documents are stored and the limit is 2, so the limit works in the statement itself.
  EXPECT_EQ(m.pocet(), 2);
  f.OmezenyPocetVet = false;
  f.Platnost = 2;
  d = SestavDotazPrehledu(f, TrideniCispojist, uzivatel());
  EXPECT_TRUE(d.vyber);
  EXPECT_TRUE(d.sql.contains(QLatin1String(" where ")));
}

TEST_F(PrehledSuite, DatovaOpravneniOmeziSeznam) {
  skupiny();
  // Differs from the others in its `icp`, the one value the group's `OPRICP` right restricts.
  doklad(5030, "01", 0, 0, "1", -1, "44445555");
  sql(QStringLiteral("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values "
                     "('SESTRA', 'DOK', '*', 1, 1, 1, 1), ('SESTRA', 'OPRICP', '22223333', 1, 0, 0, 0)"));
  // The remaining kinds of data right are opened with `*`, so a document missing from the list can
  // only be the work of `OPRICP`.
  for (const char *k : {"OPRSTRED", "OPRPSYM", "OPRODB", "OPRPRAC", "OPRORD"})
    sql(QStringLiteral("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values "
                       "('SESTRA', ?, '*', 1, 0, 0, 0)"),
        {QString::fromLatin1(k)});
  sql(QStringLiteral("insert into UsersOpravneni (username, skupina) values (?, 'SESTRA')"), {uzivatel()});
  // Must come before `otevri`, or the list would be read without the restriction.
  dmopr->nekontrolovat = false;
  otevri();
  EXPECT_EQ(radekDokladu(5030), -1) << "another doctor's document";
  EXPECT_GE(radekDokladu(5001), 0);
  // `SetUp` does not clear the rights tables, so the test removes its own rows.
  sql(QStringLiteral("delete from UsersOpravneni"));
  sql(QStringLiteral("delete from CisOpravneniSkupin where skupina = 'SESTRA'"));
}

TEST_F(PrehledSuite, SloupceVypocteneATitulekVyberu) {
  skupiny();
  otevri();
  ASSERT_EQ(okno->Model().pocet(), 5);
  // The document number appears in one of two columns by type: 5001 of type 01 under `dokVyk`,
  // 5002 of type 03 under `dokLec`, with the other column empty.
  EXPECT_EQ(bunka(5001, "dokVyk"), QStringLiteral("5001"));
  EXPECT_TRUE(bunka(5001, "dokLec").isEmpty());
  EXPECT_TRUE(bunka(5002, "dokVyk").isEmpty());
  EXPECT_EQ(bunka(5002, "dokLec"), QStringLiteral("5002"));
  EXPECT_EQ(bunka(5010, "charDokTxt"), QStringLiteral("Opravný"));
  EXPECT_EQ(bunka(5001, "charDokTxt"), QStringLiteral("Původní"));
  EXPECT_EQ(bunka(5001, "prijmtit"), QStringLiteral("Marie Veselá"));
  // 5020 was stored with patient 0, so there is no name to compose.
  EXPECT_TRUE(bunka(5020, "prijmtit").isEmpty());
  // Only the current year is a selection; no condition at all is none.
  okno->HX_F_DOK01_Filtr.PouzeAktualniRok = true;
  okno->AktualizacePrehledu();
  EXPECT_TRUE(okno->FormCaption().endsWith(QStringLiteral(" (výběr)")));
  okno->HX_F_DOK01_Filtr = THX_F_DOK_Filtr{};
  // A fresh filter is not taken as free of conditions; the year restriction is switched off
  // explicitly.
  okno->HX_F_DOK01_Filtr.PouzeAktualniRok = false;
  okno->AktualizacePrehledu();
  EXPECT_EQ(okno->FormCaption(), QStringLiteral("Přehled individuálních dokladů pro zdravotní pojišťovny"));
  // Opening names no document: the list stands on the last one of the nine types.
  EXPECT_EQ(okno->AktualniRadek().dokl, 5020);
  okno->HX_F_DOK01_Filtr.Charakter = 2;
  okno->AktualizacePrehledu();
  // Only 5010 was stored with character 2.
  EXPECT_EQ(okno->Model().pocet(), 1);
  EXPECT_TRUE(okno->FormCaption().endsWith(QStringLiteral(" (výběr)")));
  // A filter the server refuses keeps the caption and says so.
  okno->HX_F_DOK01_Filtr.Charakter = 0;
  // Not a year, so the statement built from it fails on the server.
  okno->HX_F_DOK01_Filtr.Roky = QStringLiteral("x");
  // Emptied so that the count below covers this one refresh only.
  texty.clear();
  okno->AktualizacePrehledu();
  ASSERT_EQ(texty.size(), 1);
  EXPECT_TRUE(texty.first().startsWith(QStringLiteral("Při pokusu o výběr dat došlo k chybě!")));
  // The caption still carries the suffix from the selection by character, the last one that
  // succeeded.
  EXPECT_TRUE(okno->FormCaption().endsWith(QStringLiteral(" (výběr)")));
  // The patient card of a document without a patient is refused.
  okno->HX_F_DOK01_Filtr.Roky.clear();
  okno->AktualizacePrehledu();
  stoupniNa(5020);
  texty.clear();
  okno->KartaPacienta();
  EXPECT_EQ(texty, QStringList{QStringLiteral(
                       "Vybraný doklad není přiřazen k žádnému konkrétnímu pacientovi.\n\nKarta pacienta nelze zobrazit!")});
}

TEST_F(PrehledSuite, RychleHledaniPodleTrideni) {
  skupiny();
  otevri();
  // The beginning of a number is enough: of the five documents only 5010 starts with 501.
  okno->E_NastavDokl->setText(QStringLiteral("501"));
  EXPECT_TRUE(okno->Nastav());
  EXPECT_EQ(okno->AktualniRadek().dokl, 5010);
  okno->E_Rok_NastavDokl->setValue(2025);
  // The year is part of the search, and no document is stored for 2025.
  EXPECT_FALSE(okno->Nastav());
  okno->ZmenaTrideni(TrideniRodCis);
  // Each sort order has its own search panel, so changing the order swaps the panels and moves the
  // check mark in the menu.
  EXPECT_TRUE(okno->P_NastavRodCis->isVisibleTo(okno));
  EXPECT_FALSE(okno->P_NastavDokl->isVisibleTo(okno));
  EXPECT_TRUE(akce("Act_DokPoj_TriRodCis")->isChecked());
  // The panel has a year box of its own; the 2025 typed in the other one does not carry over.
  okno->E_Rok_NastavRodCis->setValue(2026);
  // Six leading digits of the insured number suffice here as well.
  okno->E_NastavRodCis->setText(hx::registr::testing::rc("855512").left(6));
  EXPECT_TRUE(okno->Nastav());
  EXPECT_EQ(okno->AktualniRadek().pacId, pacId);
}

TEST_F(PrehledSuite, TlacitkoNovehoDokladuPodlePovolenychTypu) {
  otevri();
  // With no document type permitted there is nothing the button could create.
  EXPECT_FALSE(okno->TB_NovyDoklad->isEnabled());
  // The button is set up from the permitted types when the window opens, so the window is closed
  // and opened again after each change of them.
  okno->Zavri();
  zpracuj();
  dokladyPoj.Add(QStringLiteral("01"), QStringLiteral("Ambulantní péče"));
  otevri();
  EXPECT_TRUE(okno->TB_NovyDoklad->isEnabled());
  // A single type needs no choice: the button has no menu and F4 belongs directly to that type's
  // action.
  EXPECT_EQ(okno->TB_NovyDoklad->menu(), nullptr);
  EXPECT_EQ(okno->TB_NovyDoklad->text(), QStringLiteral("Nový doklad"));
  EXPECT_EQ(akce("Act_DokPoj_NovyDok01")->shortcut(), QKeySequence(Qt::Key_F4));
  okno->Zavri();
  zpracuj();
  dokladyPoj.Add(QStringLiteral("06"), QStringLiteral("Poukaz"));
  otevri();
  // With two types the button offers a menu, and the shortcut is taken off the single type again.
  ASSERT_NE(okno->TB_NovyDoklad->menu(), nullptr);
  EXPECT_EQ(okno->TB_NovyDoklad->menu()->actions().size(), 2);
  EXPECT_TRUE(akce("Act_DokPoj_NovyDok01")->shortcut().isEmpty());
}

TEST_F(PrehledSuite, ZruseniZRadkuLecivaRusiCelouSkupinu) {
  skupiny();
  otevri();
  // No keeps everything.
  stoupniNa(5002);
  odpoved = QMessageBox::No;
  okno->ZruseniDokladu();
  // The answer No leaves the five documents of `skupiny` in place.
  EXPECT_EQ(pocetDokladu(), 5);
  odpoved = QMessageBox::Yes;
  stoupniNa(5002);
  texty.clear();
  okno->ZruseniDokladu();
  // The current row is drug document 5002, yet the question names 5001, the head of its group.
  EXPECT_EQ(texty, QStringList{QStringLiteral("Opravdu si přejete zrušit individuální doklad číslo 5001")});
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from PojDoklady where ldoklpo = 5001")), 0);
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from PojVykony where dokl = 5001")), 0);
  // Five documents less the group of three leaves 5010 and 5020.
  EXPECT_EQ(pocetDokladu(), 2);
  EXPECT_EQ(radekDokladu(5001), -1);
  // The last row: the list is left without it.
  stoupniNa(5020);
  okno->ZruseniDokladu();
  EXPECT_EQ(radekDokladu(5020), -1);
  // Only 5010 is left.
  EXPECT_EQ(okno->Model().pocet(), 1);
}

TEST_F(PrehledSuite, ZruseniOdmitneVyuctovanyAZamcenyRadek) {
  // Batch 7 marks the group of 5001 as billed, while 5040 below stays unbilled. Cancelling 5040
  // therefore gets past the billing check and as far as the row lock.
  skupiny(7);
  doklad(5040, "01");
  otevri();
  stoupniNa(5003);
  texty.clear();
  okno->ZruseniDokladu();
  // The refusal is the only message: a billed document is turned down before the question is
  // asked.
  EXPECT_EQ(texty, QStringList{QStringLiteral("Doklad byl již vyúčtován, nelze zrušit!")});
  EXPECT_EQ(pocetDokladu(), 6);
  // Another workstation holds the row: nothing is deleted and the list moves on by one row.
  QSqlDatabase jina = database().open(QStringLiteral("jina-stanice"));
  {
    // The lock is held until this block ends, so the cancelling below meets it for certain.
    hx::data::Transakce t(jina);
    QSqlRecord r;
    ASSERT_TRUE(hx::data::zamkniRadek(jina, QStringLiteral("PojDoklady"), QStringLiteral("dokl"), 5040, r));
    stoupniNa(5040);
    // Remembered beforehand, because the command itself moves the list.
    const int pred = radekDokladu(5040);
    zamceno.clear();
    okno->ZruseniDokladu();
    EXPECT_EQ(zamceno.size(), 1);
    EXPECT_EQ(pocetDokladu(), 6);
    // The bound covers a locked row at the end of the list: at index 5 of six rows, the smaller of
    // 6 and 5 keeps the list on 5.
    EXPECT_EQ(okno->G_Doklady->currentIndex().row(), qMin(pred + 1, okno->Model().pocet() - 1));
  }
  jina.close();
  // The handle is dropped before the connection is removed, since Qt expects none to be in use
  // then.
  jina = {};
  QSqlDatabase::removeDatabase(QStringLiteral("jina-stanice"));
}

TEST_F(PrehledSuite, ZneplatneniAPreuctovaniSkupiny) {
  skupiny();
  otevri();
  stoupniNa(5003);
  texty.clear();
  // The group has batch 0, so both commands refuse at once and neither asks its question.
  okno->ZneplatneniDokladu();
  okno->PreuctovaniDokladu();
  EXPECT_EQ(texty, (QStringList{QStringLiteral("Doklad ještě nebyl vyúčtován, nelze zneplatnit!"),
                                QStringLiteral("Doklad nebyl ještě vyúčtován, nelze jej přeúčtovat!")}));
  // Bills the whole group by SQL, from outside the window.
  sql(QStringLiteral("update PojDoklady set davka = 9 where ldoklpo = 5001"));
  stoupniNa(5003);
  texty.clear();
  okno->ZneplatneniDokladu();
  EXPECT_EQ(texty, QStringList{QStringLiteral("Opravdu si přejete zneplatnit individuální doklad číslo 5001")});
  // The command was given on 5003 but marks the three documents of the group, as cancelling does.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from PojDoklady where ldoklpo = 5001 and neplatny = 1")), 3);
  // "Nepl." shows the main window's check image and no text.
  const int nepl = int(ModelPrehleduDokladu::sloupce().indexOf(QStringLiteral("neplatny")));
  stoupniNa(5002);
  EXPECT_TRUE(bunka(5002, "neplatny").isEmpty());
  // 5002 and 5003 are both invalid and both cells show the check; 5010 is valid and shows none.
  // The last argument is true only for 5002, the row the list stands on.
  EXPECT_TRUE(hx::prohlizece::testing::neseZaskrtnuti(okno->G_Doklady, radekDokladu(5002), nepl, true));
  EXPECT_TRUE(hx::prohlizece::testing::neseZaskrtnuti(okno->G_Doklady, radekDokladu(5003), nepl, false));
  EXPECT_FALSE(hx::prohlizece::testing::neseZaskrtnuti(okno->G_Doklady, radekDokladu(5010), nepl, false));
  texty.clear();
  okno->ZneplatneniDokladu();
  okno->PreuctovaniDokladu();
  // An invalid document is refused by both commands without a question, although its batch is
  // still 9.
  EXPECT_EQ(texty, (QStringList{QStringLiteral("Doklad je neplatný!"),
                                QStringLiteral("Doklad je neplatný, nelze jej přeúčtovat!")}));
}

TEST_F(PrehledSuite, ZneplatneniPrectePodZamkemCoMezitimZmenilJiny) {
  skupiny();
  sql(QStringLiteral("update PojDoklady set davka = 9 where ldoklpo = 5001"));
  otevri();
  stoupniNa(5003);
  // While the question is shown, the batch is cancelled at another workstation: the group is no longer billed.
  texty.clear();
  // The answer to the question is also the moment of the foreign change: the update runs after the
  // first check has passed and before Yes is returned. The test of the first word keeps the later
  // refusal from running it again.
  hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
    texty << z.text;
    if (z.text.startsWith(QStringLiteral("Opravdu")))
      sql(QStringLiteral("update PojDoklady set davka = 0 where ldoklpo = 5001"));
    return QMessageBox::Yes;
  };
  okno->ZneplatneniDokladu();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from PojDoklady where ldoklpo = 5001 and neplatny = 1")), 0);
  // The order proves the second check: first the question, for which the document was still
  // billed, then the refusal found after the answer.
  EXPECT_EQ(texty, (QStringList{QStringLiteral("Opravdu si přejete zneplatnit individuální doklad číslo 5001"),
                                QStringLiteral("Doklad ještě nebyl vyúčtován, nelze zneplatnit!")}));
}

TEST_F(PrehledSuite, FiltrNactiUlozAVybery) {
  THX_F_DOK_Filtr f;
  f.PouzeAktualniRok = true;
  f.Roky = QStringLiteral("2020-2021");
  // Matches no choice in the dialog's radio group, which therefore shows nothing selected, index
  // -1.
  f.Charakter = 7;
  f.PocetVet = 10;
  f.OmezenyPocetVet = false;
  f.Lekari = QStringLiteral("11111111-");
  auto *d = new THX_F_DOK02;
  // The dialog works on the caller's filter through this pointer: `NactiFiltr` fills the controls
  // from it and `UlozFiltr` writes them back, so `f` has to outlive both calls.
  d->HX_F_DOK02_Filtr = &f;
  d->NactiFiltr();
  EXPECT_FALSE(d->E_Roky->isEnabled());
  // The years are filled in although the box is disabled, so clearing the check box brings back
  // the user's earlier text.
  EXPECT_EQ(d->E_Roky->text(), QStringLiteral("2020-2021"));
  EXPECT_EQ(d->RG_CharDok->itemIndex(), -1);
  EXPECT_FALSE(d->E_PocetVet->isEnabled());
  d->E_PocetVet->setValue(25);
  d->CB_AktualniRok->setChecked(false);
  EXPECT_TRUE(d->E_Roky->isEnabled());
  d->UlozFiltr();
  EXPECT_EQ(f.PocetVet, 25) << "stored with the limit off as well";
  EXPECT_EQ(f.Charakter, 7) << "nothing chosen keeps the stored character";
  EXPECT_FALSE(f.PouzeAktualniRok);
  EXPECT_EQ(f.Platnost, 1);
  zpracuj();
  // Zavřít leaves the filter as it was.
  THX_F_DOK_Filtr g = f;
  d = new THX_F_DOK02;
  // `FiltrDoklady` blocks until the dialog is closed, so the typing and the click are queued first
  // and run inside its event loop.
  QTimer::singleShot(0, d, [d] {
    d->E_Mesice->setText(QStringLiteral("1-3"));
    d->Button2->click();
  });
  // False tells the caller that the filter was not confirmed; the months typed above must not
  // reach it.
  EXPECT_FALSE(d->FiltrDoklady(f));
  EXPECT_TRUE(f.Mesice.isEmpty());
  EXPECT_EQ(f.Lekari, g.Lekari);
  zpracuj();
}

TEST_F(PrehledSuite, SamostatneOknoDetailuVratiDokladBezZmeny) {
  TRec_PojDoklady rec{};
  THX_F_DOK03 *o = oknoDokladu5001(rec);
  ASSERT_TRUE(o);
  // Once the editor shows the document, the user closes the window.
  auto *hlidac = new QTimer(o);
  // `DetailDokladu` returns only when the window is closed, so this timer looks every 10 ms
  // whether the editor has loaded the type 01 document. Closing sooner would test a window still
  // being filled.
  QObject::connect(hlidac, &QTimer::timeout, o, [o, hlidac] {
    if (o->HX_FR_DOKPOJ01 && o->HX_FR_DOKPOJ01->Akt_TypDok() == QLatin1String("01")) {
      // Stopped before closing, so that a further tick during the closing does not close the
      // window again.
      hlidac->stop();
      o->Zavri();
    }
  });
  hlidac->start(10);
  // The window gets a copy, which leaves `rec` to compare with afterwards.
  TRec_PojDoklady vraceny = rec;
  o->DetailDokladu(vraceny);
  EXPECT_EQ(vraceny.id, rec.id);
  EXPECT_EQ(o->AktRezim, THX_F_DOK03::RezimDetailDokladu);
  Uvolni_HX_F_DOK03();
  zpracuj();
  // A further document whose previous one is gone starts from an empty header, closed by the border icon.
  Vytvor_HX_F_DOK03();
  o = HX_F_DOK03;
  ASSERT_TRUE(o);
  auto *zavri = new QTimer(o);
  QObject::connect(zavri, &QTimer::timeout, o, [o, zavri] {
    // No document is loaded here, so the modal and visible window itself is the sign that it can
    // be closed.
    if (o->JeModalni() && o->isVisible()) {
      zavri->stop();
      o->Zavri();
    }
  });
  zavri->start(10);
  TRec_PojDoklady pryc{};
  pryc.rok = 2026;
  // No stored group has the number 9999, which stands for a previous document that is gone.
  pryc.ldoklpo = 9999;
  // The window was closed without saving, so no further document came of it.
  EXPECT_FALSE(o->DalsiDoklad(QStringLiteral("01"), pryc));
  Uvolni_HX_F_DOK03();
  zpracuj();
}

TEST_F(PrehledSuite, ZavreniOknaSRozepsanymDoklademSeZepta) {
  TRec_PojDoklady rec{};
  THX_F_DOK03 *o = oknoDokladu5001(rec);
  ASSERT_TRUE(o);
  // The user starts a change of the shown document and closes the window by its border: No keeps the window
  // and the change, Yes leaves both.
  bool zmena = false, poNe = false, zmenaPoNe = false;
  QStringList otazky;
  auto *hlidac = new QTimer(o);
  // The results are written to locals by reference. That holds because `DetailDokladu` below does
  // not return before the window is closed, while they are still in scope.
  QObject::connect(hlidac, &QTimer::timeout, o, [&, o, hlidac] {
    THX_F_DOKPOJ01 *e = o->HX_FR_DOKPOJ01;
    if (!e || e->Akt_TypDok() != QLatin1String("01") || !o->isVisible())
      return;
    // Stopped before the questions start, so that this step runs only once.
    hlidac->stop();
    e->findChild<QAction *>(QStringLiteral("Act_Pojistovna_OpravaZahlavi"))->trigger();
    // Recorded here and asserted after the window has closed; had no change begun, closing would
    // have nothing to ask about.
    zmena = e->ZmenaDokladu_InProgress();
    texty.clear();
    odpoved = QMessageBox::No;
    o->Zavri();
    // Copied between the two attempts, because the second `Zavri` asks again and would add its own
    // question.
    otazky = texty;
    poNe = o->isVisible();
    zmenaPoNe = e->ZmenaDokladu_InProgress();
    odpoved = QMessageBox::Yes;
    o->Zavri();
  });
  hlidac->start(10);
  TRec_PojDoklady vraceny = rec;
  o->DetailDokladu(vraceny);
  // Fatal, since the checks below mean nothing unless the change had really begun.
  ASSERT_TRUE(zmena);
  EXPECT_EQ(otazky, QStringList{QStringLiteral("Opravdu si přejete uzavřít rozepsaný doklad bez uložení?")});
  EXPECT_TRUE(poNe);
  EXPECT_TRUE(zmenaPoNe);
  Uvolni_HX_F_DOK03();
  zpracuj();
}

TEST_F(PrehledSuite, RadaNovychDokladuKonciOknemBezUlozeni) {
  // The number range from which saving gives new documents their numbers.
  dm->Rec_CisRada_Doklady = {1000, 9999999};
  dokladyPoj.Add(QStringLiteral("01"), QStringLiteral("Ambulantní péče"));
  otevri();
  // Each window of the series once its editor is in the new header: the first is typed and saved, the second
  // is closed without saving.
  int oken = 0;
  // A `QPointer` turns null when its window is destroyed, so a later window created at the same
  // address is not mistaken for the one already handled.
  QPointer<THX_F_DOK03> posledni;
  // Belongs to no window, because the series opens more than one and the timer has to outlast the
  // first.
  QTimer hlidac;
  QObject::connect(&hlidac, &QTimer::timeout, [&] {
    THX_F_DOK03 *o = HX_F_DOK03;
    if (!o || o == posledni || !o->JeModalni() || !o->HX_FR_DOKPOJ01 || !o->HX_FR_DOKPOJ01->ZmenaDokladu_InProgress())
      return;
    // Noted before acting, so that a tick during the saving does not handle the same window twice.
    posledni = o;
    ++oken;
    THX_F_DOKPOJ01 *e = o->HX_FR_DOKPOJ01;
    // Closing the second window unsaved ends the series; otherwise `NovyDoklad` would not return.
    if (oken > 1) {
      o->Zavri();
      return;
    }
    const auto napis = [e](const char *pole, const QString &text) {
      if (auto *b = e->findChild<QLineEdit *>(QString::fromLatin1(pole)))
        b->setText(text);
    };
    // The standalone window's header names the insured person and passes the header checks.
    napis("E_CisPojist01", hx::registr::testing::rc("855512"));
    napis("E_KodPoj01", QStringLiteral("111"));
    napis("E_ICP01", QStringLiteral("22223333"));
    napis("E_Odb01", QStringLiteral("001"));
    napis("E_Stred01", QStringLiteral("S1"));
    napis("E_Dia01", QStringLiteral("J069"));
    // The header has to be accepted first; the line's code and date are typed only after that.
    e->findChild<QAction *>(QStringLiteral("Act_Pojistovna_UlozeniZahlavi"))->trigger();
    napis("E_RKod01", QStringLiteral("01021"));
    napis("E_RDat01", QStringLiteral("02.03.2026"));
    e->UlozeniDokladu();
  });
  hlidac.start(10);
  okno->NovyDoklad(QStringLiteral("01"));
  hlidac.stop();
  EXPECT_EQ(oken, 2);
  // Two windows but one document: the second left nothing in the database.
  ASSERT_EQ(pocet(QStringLiteral("select count(*) from PojDoklady where typdok = '01'")), 1);
  const int ulozeny = hodnota(QStringLiteral("select dokl from PojDoklady where typdok = '01'")).toInt();
  // Back in the overview, the list stands on the document just saved and not on the abandoned one.
  EXPECT_EQ(okno->AktualniRadek().dokl, ulozeny);
}

TEST_F(PrehledSuite, ZnakVSeznamuPrejdeDoHledaniEscZpet) {
  skupiny();
  otevri();
  okno->ZmenaTrideni(TrideniCispojist);
  okno->Okno()->activateWindow();
  // Keyboard focus works only in an active window, so the test waits for it before sending keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno->Okno()));
  okno->G_Doklady->setFocus();
  QTest::keyClick(okno->G_Doklady, Qt::Key_8);
  EXPECT_TRUE(okno->E_NastavCisPojist->hasFocus());
  // The key that moved the focus is not lost; it becomes the first character of the search text.
  EXPECT_TRUE(okno->E_NastavCisPojist->text().startsWith(QLatin1Char('8')));
  EXPECT_FALSE(okno->Act_DokPoj_DetailDok->isEnabled()) << "Enter searches while the panel holds the focus";
  QTest::keyClick(okno->E_NastavCisPojist, Qt::Key_Escape);
  EXPECT_TRUE(okno->isVisible());
  // The first Escape only leaves the panel; the window stays open and Enter opens the detail
  // again.
  EXPECT_TRUE(okno->G_Doklady->hasFocus());
  EXPECT_TRUE(okno->Act_DokPoj_DetailDok->isEnabled());
  // Enter in the panel finds the row instead of opening the detail.
  stoupniNa(5020);
  okno->E_Rok_NastavCisPojist->setValue(2026);
  okno->E_NastavCisPojist->setFocus();
  okno->E_NastavCisPojist->setText(hx::registr::testing::rc("855512"));
  QTest::keyClick(okno->E_NastavCisPojist, Qt::Key_Return);
  EXPECT_TRUE(okno->G_Doklady->hasFocus());
  EXPECT_EQ(okno->AktualniRadek().dokl, 5001) << "the first document of the insured number in the year";
  // Enter was used up by the search, so no document window was opened.
  EXPECT_EQ(HX_F_DOK03, nullptr);
}

TEST_F(PrehledSuite, PreuctovaniAKopieZahlaviUlozeneVOkneDokladu) {
  dm->Rec_CisRada_Doklady = {1000, 9999999};
  dokladyPoj.Add(QStringLiteral("01"), QStringLiteral("Ambulantní péče"));
  sql(QStringLiteral("insert into KartotekaPojisteni (pacId, datz, cisPojist, kodPoj, pojisteni, druhPojisteni) values "
                     "(?, '2000-01-01', ?, '111', '1', '1')"),
      {pacId, hx::registr::testing::rc("855512")});
  // Batch 4 makes the document billed, without which rebilling would be refused.
  doklad(5001, "01", 0, 4);
  otevri();
  // Whatever the window opens, the user saves it as soon as the editor holds the new document.
  QTimer ukladac;
  // One timer serves both commands below. It looks the window up through the global pointer at
  // each tick, because each command opens a window of its own.
  QObject::connect(&ukladac, &QTimer::timeout, [] {
    THX_F_DOK03 *o = HX_F_DOK03;
    if (o && o->JeModalni() && o->HX_FR_DOKPOJ01 && o->HX_FR_DOKPOJ01->NovyDoklad_InProgress()) {
      THX_F_DOKPOJ01 *e = o->HX_FR_DOKPOJ01;
      if (e->AktRezim() == hx::doklady::RezimUpravaZahlaviDokladu) {
        // The user completes what the header checks want: the standalone window's insured person among them.
        const std::pair<const char *, QString> pole[] = {{"E_CisPojist01", hx::registr::testing::rc("855512")},
                                                         {"E_KodPoj01", QStringLiteral("111")},
                                                         {"E_Odb01", QStringLiteral("001")},
                                                         {"E_Stred01", QStringLiteral("S1")},
                                                         {"E_Dia01", QStringLiteral("J069")}};
        // Only empty fields are filled, so values taken over from the source document stay as they
        // came. The dashes of an input mask are removed before the test, as they would make an
        // empty box look filled.
        for (const auto &[nazev, text] : pole)
          // A masked box that is empty still shows its separators.
          if (auto *b = e->findChild<QLineEdit *>(QString::fromLatin1(nazev)); b && QString(b->text()).remove(QLatin1Char('-')).trimmed().isEmpty())
            b->setText(text);
        // Accepting the header may move the editor on to the procedure line; the mode is read
        // again below, so the line can be typed in the same tick.
        e->findChild<QAction *>(QStringLiteral("Act_Pojistovna_UlozeniZahlavi"))->trigger();
      }
      // A document is stored with a line.
      if (e->AktRezim() == hx::doklady::RezimUpravaRadkyVykonu)
        for (const auto &[nazev, text] : {std::pair{"E_RDat01", QStringLiteral("02.03.2026")}, std::pair{"E_RKod01", QStringLiteral("01021")}})
          if (auto *b = e->findChild<QLineEdit *>(QString::fromLatin1(nazev)))
            b->setText(text);
      // If the document is still in progress after this, the next tick tries again.
      e->UlozeniDokladu();
    }
  });
  ukladac.start(10);
  stoupniNa(5001);
  okno->PreuctovaniDokladu();
  // Rebilling does two things: it marks the original invalid and creates a corrective document
  // with character 2.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from PojDoklady where dokl = 5001 and neplatny = 1")), 1);
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from PojDoklady where charDok = '2'")), 1);
  // Counted after the rebilling, so that the difference below is the copy alone.
  const int pred = pocetDokladu();
  stoupniNa(5001);
  okno->NovyDokladKopie();
  ukladac.stop();
  EXPECT_EQ(pocetDokladu(), pred + 1);
  EXPECT_NE(okno->AktualniRadek().dokl, 5001);
  // The timer does not type this field, so the value can only have come from the copied header.
  EXPECT_EQ(okno->AktualniRadek().icp, QStringLiteral("22223333"));
}

TEST_F(PrehledSuite, OknaDokladuSeVejdouNaObrazovkuSPrvkyCelymi) {
  // The overview as an MDI child of the main window on a 1366 × 768 screen; the standalone document window in its
  // modal dialog, looked at once the editor shows the document, for a procedure and a voucher document.
  skupiny();
  // Returns the layout faults found in the window for one document; an empty list means the window
  // passed. A document that cannot be read is returned as a finding, so it fails the test too.
  const auto okno03 = [this](qint32 dokl) {
    TRec_PojDoklady rec{};
    if (!NactiHlavniDoklad(db(), 2026, dokl, rec))
      return QStringList{QStringLiteral("no document %1").arg(dokl)};
    Vytvor_HX_F_DOK03();
    THX_F_DOK03 *o = HX_F_DOK03;
    QStringList n;
    auto *hlidac = new QTimer(o);
    // `n` is filled by reference while `DetailDokladu` blocks; the type is captured by value.
    QObject::connect(hlidac, &QTimer::timeout, o, [o, hlidac, &n, typ = rec.typdok] {
      if (o->isVisible() && o->HX_FR_DOKPOJ01 && o->HX_FR_DOKPOJ01->Akt_TypDok() == typ) {
        hlidac->stop();
        // The offscreen screen is smaller than a nurse's: the dialog takes the size it gets on 1366 × 768, the
        // screen less the task bar and the window manager's frame.
        QWidget *ram = o->Okno();
        // The preferred size is raised to the minimum and then cut to 1350 × 728. If the minimum
        // is larger than that, the cut leaves the dialog below it, which the comparison below
        // reports.
        ram->resize(ram->sizeHint().expandedTo(ram->minimumSizeHint()).boundedTo(QSize(1366 - 16, 768 - 40)));
        // Lets the layout settle in the new size before it is measured.
        QCoreApplication::sendPostedEvents();
        if (ram->width() < ram->minimumSizeHint().width() || ram->height() < ram->minimumSizeHint().height())
          n << QStringLiteral("the dialog does not fit the screen");
        // Pictures are saved only when the variable names a folder; an ordinary run writes none.
        if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
          o->grab().save(cil + QStringLiteral("/HX_F_DOK03-") + typ + QStringLiteral(".png"));
        // Has to come before `Zavri`, while the controls still stand in their places.
        n << hx::ui::testing::nalezyOkna(o);
        o->Zavri();
      }
    });
    hlidac->start(10);
    o->DetailDokladu(rec);
    Uvolni_HX_F_DOK03();
    zpracuj();
    return n;
  };
  // Each entry opens, inspects and closes its own window, so the cases run one after another
  // without sharing one.
  const struct {
    const char *nazev;
    std::function<QStringList()> nalezy;
  } okna[] = {
      {"HX_F_DOK01",
       [this] {
         hx::ui::testing::Obrazovka1366 obrazovka;
         Vytvor_HX_F_DOK01();
         if (!obrazovka.zobraz(HX_F_DOK01))
           return QStringList{QStringLiteral("not shown")};
         HX_F_DOK01->ZobrazPrehled();
         const QStringList n = obrazovka.nalezy(HX_F_DOK01, QStringLiteral("HX_F_DOK01"));
         // The window leaves with the screen it stands on.
         HX_F_DOK01->Zavri();
         zpracuj();
         return n;
       }},
      {"HX_F_DOK03 01", [&] { return okno03(5001); }},
      {"HX_F_DOK03 12", [&] { return okno03(5010); }},
  };
  for (const auto &r : okna) {
    SCOPED_TRACE(r.nazev);
    // Compared as one string, so that a failure prints the findings themselves and not just their
    // number.
    EXPECT_EQ(r.nalezy().join(QLatin1Char('\n')).toStdString(), std::string());
  }
}
