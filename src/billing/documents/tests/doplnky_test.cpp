// The editor's side frames: the billed history of the patient and the code representatives usable for him, and
// the codebook names of the loaded lines.
#include "billing/documents/HX_U_DOKPOJ01.h"
#include "billing/documents/HX_U_HISDOKPOJ01.h"
#include "billing/documents/HX_U_ZASTUPCIDOKPOJ01.h"

#include "billing/documents/tests/kontroly_fixture.h"
#include "core/data/parametry_formularu.h"
#include "desk/zastupci_kodu.h"
#include "ui/infra/VkDBGrid.h"

#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

using namespace hx::doklady;

namespace {

// Starts each test from empty document tables with two patients of the same insurer. The second
// patient's rows act as bait: they must not turn up in what is loaded for the first.
class DoplnkySuite : public hx::doklady::testing::KontrolySuite {
protected:
  void SetUp() override {
    KontrolySuite::SetUp();
    if (HasFatalFailure())
      return;
    // The tests compare exact row counts, so rows left in these tables would break them.
    for (const char *t : {"PojDoklady", "PojVykony", "PojLeciva", "PojDiagnozy", "PojNahrady", "CisZastupciKodu"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    pacId = pacient(QStringLiteral("Horáková"), QStringLiteral("Eva"), hx::registr::testing::rc("715403"), QStringLiteral("111"));
    jiny = pacient(QStringLiteral("Malá"), QStringLiteral("Iva"), hx::registr::testing::rc("795802"), QStringLiteral("111"));
    dm->DatabaseVersion = QStringLiteral("1.88.5.1197");
    sql("insert into CisVZP_Vykony (kod, datz, datu, naz) values ('09513', '2020-01-01', '2030-12-31', 'TELEFONICKÁ KONZULTACE')");
    sql("insert into CisVZP_HVLP (kod, datz, datu, naz) values ('0012345', '2020-01-01', '2030-12-31', 'PARALEN')");
  }

  /// A procedure document with one line and a drug document of it with one line.
  void doklad(qint32 pac, int dokl, const char *datum, bool neplatnyRadek = false) {
    // The second document has the number dokl + 1 but keeps ldoklpo = dokl, which ties it to the
    // first. One call therefore uses up two numbers, and callers step by two: 1001, 1003, 1005.
    sql("insert into PojDoklady (id, pacId, pracoviste, rok, mesic, dokl, ldoklpo, typdok) values (gen_random_uuid(), ?, 'PRAK', "
        "2026, 2, ?, ?, '01'), (gen_random_uuid(), ?, 'PRAK', 2026, 2, ?, ?, '03')",
        {pac, dokl, dokl, pac, dokl + 1, dokl});
    // Lines belong to a document through rok and dokl, so the year here has to equal the header's
    // 2026.
    sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, kva, zub, neplatny) values (gen_random_uuid(), 2026, ?, ?, "
        "'09513', 2, '2', '4', ?)",
        {dokl, QString::fromLatin1(datum), neplatnyRadek ? 1 : 0});
    // Two rows share one code and differ in typKod, '1' and '4', so a call adds three lines in
    // total. Just the first kind is expected to get a codebook name.
    sql("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno) values (gen_random_uuid(), 2026, ?, ?, ?, '1', "
        "'0012345', 2.5), (gen_random_uuid(), 2026, ?, ?, ?, '4', '0012345', 1)",
        {dokl + 1, dokl, QString::fromLatin1(datum), dokl + 1, dokl, QString::fromLatin1(datum)});
  }

  qint32 pacId = 0, jiny = 0;
};

// A cell without data also yields an empty string. Check the row count first, otherwise a
// comparison with an empty text could pass on a row that does not exist.
QString bunka(const TVkDBGrid *g, int r, int c) { return g->model()->index(r, c).data().toString(); }

} // namespace

TEST_F(DoplnkySuite, HistorieVsechRadkuPacientaOdNejstarsiho) {
  // The later date is inserted first, so the expected order has to come from the load and not from
  // insertion. The other patient's line is the oldest and would take row 0 if it slipped in.
  doklad(pacId, 1001, "2026-02-10", true);
  doklad(pacId, 1003, "2026-02-03");
  doklad(jiny, 1005, "2026-02-01");
  THX_F_HISDOKPOJ01 f;
  f.FrameCreate(nullptr);
  f.NactiHisDokPoj();
  EXPECT_EQ(f.G_HisDokPoj->model()->rowCount(), 0) << "no patient, no lines";

  TRec_Kartoteka k{};
  k.id = pacId;
  f.SetAkt_Rec_Kartoteka(k);
  f.NactiHisDokPoj();
  const TVkDBGrid *g = f.G_HisDokPoj;
  // Two documents of three lines each give 6: rows 0 to 2 are 3 February and rows 3 to 5 are 10
  // February. The assertion is fatal because the cells below are read by these positions.
  ASSERT_EQ(g->model()->rowCount(), 6) << "valid and invalid lines alike, none of the other patient";
  EXPECT_EQ(bunka(g, 0, 1), QStringLiteral("03.02.2026"));
  EXPECT_EQ(bunka(g, 0, 3), QStringLiteral("09513")) << "the procedure (no kind) before the items of the day";
  // The stored '2' and '4' are shown joined as "24" in one column; the item in row 1 has neither,
  // so its cell is empty.
  EXPECT_EQ(bunka(g, 0, 4), QStringLiteral("24")) << "the quadrant and the tooth";
  EXPECT_EQ(bunka(g, 1, 4), QString());
  EXPECT_EQ(bunka(g, 0, 5), QStringLiteral("2")) << "a procedure's count is whole";
  EXPECT_EQ(bunka(g, 0, 6), QStringLiteral("TELEFONICKÁ KONZULTACE"));
  EXPECT_EQ(bunka(g, 1, 2), QStringLiteral("1"));
  EXPECT_EQ(bunka(g, 1, 5), QStringLiteral("2.500")) << "an item's amount has three decimals";
  EXPECT_EQ(bunka(g, 1, 6), QStringLiteral("PARALEN"));
  EXPECT_EQ(bunka(g, 3, 1), QStringLiteral("10.02.2026"));
  EXPECT_FALSE(g->JeSloupecViditelny(0)) << "the document number is hidden until the user shows it";
  // Rows run from the oldest day, so the newest line is the last of the six, at index 5.
  EXPECT_EQ(g->currentIndex().row(), 5) << "the newest line is current";

  // Calls the loader directly with false as its last argument: the same six rows come back, but
  // the name and the amount text stay empty.
  const QList<RadekHistorie> stare = NactiHistoriiDokladu(db(), pacId, false);
  ASSERT_EQ(stare.size(), 6);
  EXPECT_TRUE(stare.first().nazev.isEmpty() && stare.first().mno_txt.isEmpty()) << "an older database has no names";

  f.ClearAkt_Rec_Kartoteka();
  // The grid is checked after a new load, since clearing the patient and reading the lines are
  // separate calls.
  f.NactiHisDokPoj();
  EXPECT_EQ(g->model()->rowCount(), 0);
  f.FrameDestroy();
}

TEST_F(DoplnkySuite, ZastupciProVsechnyPredZastupciPacientaADvojklikJePouzije) {
  // Both null and 0 in pacId mean a representative for all patients. ZB is inserted before ZA to
  // show that the load sorts them, and P1 would precede both by code alone, yet it must follow
  // them as the patient's own.
  sql("insert into CisZastupciKodu (id, pacId, kod, nazev, typDok) values (gen_random_uuid(), null, 'ZB', 'Bez pacienta', '01'), "
      "(gen_random_uuid(), 0, 'ZA', 'Nula', '01'), (gen_random_uuid(), ?, 'P1', 'Vlastní', '06'), "
      "(gen_random_uuid(), ?, 'CIZI', 'Jiného pacienta', '01')",
      {pacId, jiny});
  QList<QPair<QString, qint32>> pouzite;
  THX_F_ZASTUPCIDOKPOJ01 f;
  // Stands in for the host's processing: it records the document type and the level it is given
  // and reports success, so the length of the list counts the uses.
  f.FrameCreate(nullptr, [&pouzite](TRec_CisZastupciKodu &z, qint32 uroven) {
    pouzite.append({z.typDok, uroven});
    return true;
  });
  f.NactiZastupciDokPoj();
  const TVkDBGrid *g = f.G_ZastupciDokPoj;
  ASSERT_EQ(g->model()->rowCount(), 2) << "without a patient only those for all patients";
  EXPECT_EQ(bunka(g, 0, 0), QStringLiteral("ZA"));
  EXPECT_EQ(bunka(g, 1, 0), QStringLiteral("ZB"));

  TRec_Kartoteka k{};
  k.id = pacId;
  f.SetAkt_Rec_Kartoteka(k);
  // Read at once, from the read sent ahead for the patient, and past one sent ahead for another patient.
  for (const qint32 predem : {0, pacId, jiny}) {
    SCOPED_TRACE(predem);
    // The value 0 means nothing is sent ahead, so the load has to do its own reading.
    if (predem != 0)
      f.OdesliZastupciDokPoj(predem);
    f.NactiZastupciDokPoj();
    ASSERT_EQ(g->model()->rowCount(), 3);
    EXPECT_EQ(bunka(g, 0, 0), QStringLiteral("ZA"));
    EXPECT_EQ(bunka(g, 1, 0), QStringLiteral("ZB"));
    // The row count cannot reveal a wrong result here, because the other patient's list would also
    // have three rows: ZA, ZB and CIZI. This cell is what proves that the read sent ahead for him
    // was not used.
    EXPECT_EQ(bunka(g, 2, 0), QStringLiteral("P1"));
    EXPECT_EQ(bunka(g, 2, 1), QStringLiteral("Vlastní"));
  }

  f.G_ZastupciDokPoj->setCurrentIndex(g->model()->index(2, 0));
  f.ProvedAktualnihoZastupce();
  ASSERT_EQ(pouzite.size(), 1);
  EXPECT_EQ(pouzite.first(), (QPair<QString, qint32>{QStringLiteral("06"), 0})) << "the stored representative at level 0";

  // The row is removed behind the frame's back and the grid is not reloaded, so P1 is still the
  // current row. That nothing is added to the list shows the stored record is looked up again at
  // the moment of use.
  sql("delete from CisZastupciKodu where kod = 'P1'");
  f.ProvedAktualnihoZastupce();
  EXPECT_EQ(pouzite.size(), 1) << "a representative deleted meanwhile does nothing";
  f.UvolniZastupciDokPoj();
  f.ProvedAktualnihoZastupce();
  EXPECT_EQ(pouzite.size(), 1);
  f.FrameDestroy();
}

TEST_F(DoplnkySuite, EditorNeseObaPostranniRamceANazvyRadku) {
  doklad(pacId, 1001, "2026-02-10");
  THX_F_DOKPOJ01 e;
  e.FrameCreate(nullptr);
  e.SetFunkcnostKarta();
  e.PacientOtevren = true;
  ASSERT_EQ(e.PC_Doplnky->count(), 2);
  EXPECT_EQ(e.PC_Doplnky->tabText(0), QStringLiteral("Historie výkonů, ZÚM"));
  EXPECT_EQ(e.PC_Doplnky->tabText(1), QStringLiteral("Zástupci výkonů, ZÚM"));
  EXPECT_GE(e.P_MainDoplnky->minimumWidth(), 1) << "the side panel never folds below its tab strip";

  TRec_Kartoteka k{};
  k.id = pacId;
  e.SetAkt_Rec_Kartoteka(k);
  e.NactiHisDokPoj();
  // One procedure and two drug rows make 3. The patient was set on the editor alone, so it is the
  // editor that passes him on to the embedded frame.
  EXPECT_EQ(e.HX_FR_HISDOKPOJ01->G_HisDokPoj->model()->rowCount(), 3) << "the patient reaches the history";

  TRec_PojDoklady h{};
  h.rok = 2026;
  // The header names document 1001, while the drug rows carry the number 1002. They are loaded
  // with it through the shared ldoklpo.
  h.dokl = h.ldoklpo = 1001;
  h.typdok = QStringLiteral("01");
  ASSERT_TRUE(e.NactiAktDoklad(h, false));
  EXPECT_EQ(e.Doklad().vykony->radek(0).value("naz").toString(), QStringLiteral("TELEFONICKÁ KONZULTACE"));
  ASSERT_EQ(e.Doklad().leciva->pocet(), 2);
  QStringList nazvy;
  // The order of the two drug rows is left open, so their names are collected and looked up by
  // value.
  for (int i = 0; i < 2; ++i)
    nazvy << e.Doklad().leciva->radek(i).value("naz").toString();
  EXPECT_TRUE(nazvy.contains(QStringLiteral("PARALEN")));
  EXPECT_TRUE(nazvy.contains(QString())) << "a dental product has no codebook name";
  EXPECT_EQ(e.G_Vykony->objectName(), QStringLiteral("G_Vykony01")) << "the grid keeps the layout of its table";
  e.FrameDestroy();
}

TEST_F(DoplnkySuite, SirkaPostrannihoPaneluNejmeneJehoZalozky) {
  // The case without a stored width has to come first: closing the frame stores the width, so
  // later rounds would no longer start without one. A stored 5 is raised to the minimum, and 250
  // is kept.
  for (const char *ulozeno : {"", "5", "250"}) {
    SCOPED_TRACE(ulozeno);
    if (*ulozeno) {
      ASSERT_TRUE(UlozParametr({QStringLiteral("HX_FR_DOKPOJ01"), QStringLiteral("Doplnky_Width"), QString::fromLatin1(ulozeno)}));
    }
    THX_F_DOKPOJ01 e;
    e.FrameCreate(nullptr);
    e.resize(1300, 700);
    // The panel's real width is known once the editor has been laid out on screen, so it is shown
    // before measuring.
    e.show();
    const int nejmensi = e.P_MainDoplnky->minimumWidth();
    EXPECT_EQ(e.P_MainDoplnky->width(), qstrcmp(ulozeno, "250") == 0 ? 250 : nejmensi);
    // Closing the frame writes the width, so the parameter is read after this call and the minimum
    // is taken before it.
    e.FrameDestroy();
    TRec_Params p{QStringLiteral("HX_FR_DOKPOJ01"), QStringLiteral("Doplnky_Width"), {}};
    ASSERT_TRUE(NactiParametr(p));
    EXPECT_EQ(p.paramValue.toInt(), qstrcmp(ulozeno, "250") == 0 ? 250 : nejmensi) << "the width is kept";
  }
}

TEST_F(DoplnkySuite, PolozkyZastupceZalozDokladAPridajiUlozeneRadky) {
  dm->Rec_CisRada_Doklady = {1000, 9999999};
  sql("insert into KartotekaPojisteni (pacId, datz, cisPojist, kodPoj, pojisteni, druhPojisteni) values (?, '2000-01-01', ?, '111', "
      "'1', '1')",
      {pacId, hx::registr::testing::rc("715403")});
  THX_F_DOKPOJ01 e;
  e.FrameCreate(nullptr);
  e.SetFunkcnostKarta();
  e.PacientOtevren = true;
  TRec_Kartoteka k{};
  k.id = pacId;
  k.kodPoj = QStringLiteral("111");
  e.SetAkt_Rec_Kartoteka(k);
  // The patient's diagnosis is the new document's main diagnosis, which its header needs.
  TRec_KartotekaEvidence evidence{};
  evidence.dia = QStringLiteral("J069");
  e.SetAkt_Rec_KartotekaEvidence(evidence);
  TRec_CisZastupciKodu z{};
  z.typDok = QStringLiteral("01");
  z.icp = QStringLiteral("22223333");
  z.odb = QStringLiteral("001");
  z.stred = QStringLiteral("S1");
  // A value that occurs nowhere else in this test, so finding it in the header could only mean it
  // was copied from the representative.
  z.psymbol = QStringLiteral("999999");
  const auto polozka = [](const char *typ, const char *kod, double mnozstvi) {
    TRec_CisZastupciKoduPolozky p{};
    p.typ = QString::fromLatin1(typ);
    p.kodVykZum = QString::fromLatin1(kod);
    p.mnozstvi = mnozstvi;
    return p;
  };
  const TDateTime dnes = TDateTime::today();
  EXPECT_FALSE(hx::desk::ZpracujPolozkuZastupce(e, z, polozka("UCT", "01021", 1), dnes)) << "an account item does nothing";
  // The refused item must not have opened a document either.
  EXPECT_FALSE(e.ZmenaDokladu_InProgress());
  // No document is open yet, so this first item creates one with the representative's header
  // values; the next item joins it.
  EXPECT_TRUE(hx::desk::ZpracujPolozkuZastupce(e, z, polozka("POJ", "01021", 2.5), dnes)) << texty.join(" | ").toStdString();
  EXPECT_TRUE(hx::desk::ZpracujPolozkuZastupce(e, z, polozka("POJ", "09513", 0), dnes));
  ASSERT_TRUE(e.ZmenaDokladu_InProgress());
  EXPECT_EQ(e.AktRezim(), RezimProhlizeniDokladu) << "each line is saved at once: " << texty.join(" | ").toStdString();
  EXPECT_EQ(e.Doklad().hlavicka.icp, QStringLiteral("22223333"));
  EXPECT_NE(e.Doklad().hlavicka.psymbol, QStringLiteral("999999")) << "the auxiliary symbol is not taken over";
  ASSERT_EQ(e.Doklad().vykony->pocet(), 2);
  EXPECT_EQ(e.Doklad().vykony->radek(0).value("pocet").toInt(), 2) << "2.5 rounds to the even count";
  EXPECT_EQ(e.Doklad().vykony->radek(1).value("pocet").toInt(), 1) << "an item without quantity counts 1";
  EXPECT_EQ(e.Doklad().vykony->radek(1).value("datVyk").toDate(), QDate::currentDate());

  // Applied while the document is changed, the items add lines and create no other document.
  EXPECT_TRUE(hx::desk::ZpracujPolozkuZastupce(e, z, polozka("POJ", "09513", 3.5), dnes));
  ASSERT_EQ(e.Doklad().vykony->pocet(), 3);
  // The two halves together pin down the rounding: 2.5 gives 2, which rules out rounding up, and
  // 3.5 gives 4, which rules out cutting off.
  EXPECT_EQ(e.Doklad().vykony->radek(2).value("pocet").toInt(), 4);
  // The line counts so far come from the editor's own tables. The counts below query the database,
  // so the document is saved first.
  ASSERT_TRUE(e.UlozeniDokladu());
  EXPECT_EQ(pocet("select count(*) from PojDoklady where pacId = ?", {pacId}), 1);
  EXPECT_EQ(pocet("select count(*) from PojVykony v join PojDoklady d on d.rok = v.rok and d.dokl = v.dokl where d.pacId = ?",
                  {pacId}),
            3);
  e.FrameDestroy();
}
