// The desk's laboratory page and its request frame by control names under the offscreen platform: a request written,
// saved and printed to PDF, a save broken after its items, the patient's close held by a request being written, the
// day groups and report titles of the results overview, the wheel over the form.
#include "comm/lab/HX_U_DESK19.h"
#include "comm/lab/HX_U_DESK191.h"
#include "comm/lab/HX_U_LABZAD01.h"
#include "comm/lab/HX_U_LABZ01.h"
#include "comm/lab/prehledy_laboratore.h"
#include "comm/lab/vysledky_laboratore.h"
#include "ezadanka_fixture.h"

#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"

#include "ui/infra/tests/ui_fixture.h"

#include <QtGui/QAction>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabWidget>

#include <set>
#include <stdexcept>
#include <tuple>

namespace labtest {
namespace {

// Builds the page for each test: created, given a patient, shown at 1366 × 768 and activated. The
// tests then reach its controls by object name.
class StranaLaboratore : public EZadankaSuite {
protected:
  void SetUp() override {
    EZadankaSuite::SetUp();
    strana = std::make_unique<THX_F_DESK19>();
    strana->FrameCreate(nullptr);
    hx::ui::testing::hlidejModelyOkna(strana.get());
    // The page asks through this callback whether the patient is open; it reads the fixture's
    // field at each call, so a test could change the answer.
    strana->SetFunction_ParentObject_GetPacientOtevren([this] { return otevren; });
    strana->PrevezmiPacienta(pacient, {});
    strana->resize(1366, 768);
    strana->show();
    strana->Aktivace();
    ramec = strana->HX_FR_LABZAD01;
  }
  void TearDown() override {
    // The page is destroyed before the base tear-down, while the base suite it was built on is
    // still in place.
    strana->FrameDestroy();
    strana.reset();
    EZadankaSuite::TearDown();
  }
  // Looks for a child by both type and name; a wrong name or type is reported with the name asked
  // for.
  template <class T = QWidget> T *prvek(const char *nazev) const {
    T *w = strana->findChild<T *>(QString::fromLatin1(nazev));
    EXPECT_NE(w, nullptr) << nazev;
    return w;
  }
  void spust(const char *akce) const { prvek<QAction>(akce)->trigger(); }
  /// A new request with a diagnosis, Urea ticked and the weight 12.
  void napisZadanku() {
    spust("Act_Zadanky_Nova");
    ASSERT_TRUE(ramec->ZmenaZadanky_InProgress);
    // Typed key by key in lower case; the field turns it into I10, which the tests check.
    QTest::keyClicks(prvek<QLineEdit>("E_Diag"), "i10");
    prvek<QCheckBox>("Metoda1")->setChecked(true);
    prvek<QLineEdit>("Metoda2")->setText("12");
  }

  std::unique_ptr<THX_F_DESK19> strana;
  THX_F_LABZAD01 *ramec = nullptr;
  bool otevren = true;
};

TEST_F(StranaLaboratore, ARequestWrittenByControlNamesIsSavedAndPrintedToPdf) {
  QByteArray pdf;
  QString text;
  // The preview hook keeps the PDF bytes and the text of the prepared report, so the test can
  // check them after printing.
  vystupSestavy().nahled = [&](THX_F_FastRep &h) {
    pdf = h.PdfA();
    text = vse();
  };
  napisZadanku();
  EXPECT_EQ(prvek<QLineEdit>("E_ICP")->text(), "12345678");
  EXPECT_EQ(prvek<QLineEdit>("E_Odb")->text(), "001");
  EXPECT_EQ(prvek<QLineEdit>("E_Stred")->text(), "123456");
  EXPECT_EQ(prvek<QLineEdit>("E_Ordinace")->text(), "ORD1");
  EXPECT_EQ(prvek<QLineEdit>("E_Pracoviste")->text(), "01");
  EXPECT_EQ(prvek<QLineEdit>("E_Diag")->text(), "I10");
  EXPECT_FALSE(prvek<QAction>("Act_Zadanky_Nova")->isEnabled()) << "the page is held while a request is written";
  EXPECT_FALSE(prvek<QWidget>("G_Zadanky")->isEnabled());
  hx::tisk::testing::snimek(strana.get());

  // Printing a request that is still being written saves it first: one request, two items (the
  // ticked Urea and the weight) and one outgoing message.
  spust("Act_TiskZadanky");
  EXPECT_FALSE(ramec->ZmenaZadanky_InProgress) << texty("Chyba zadaných údajů").join(u'|').toStdString()
                                               << texty("Uložení elektronické žádanky").join(u'|').toStdString();
  EXPECT_EQ(pocetRadku("ElZadanky"), 1);
  EXPECT_EQ(pocetRadku("ElZadankyPolozky"), 2);
  EXPECT_EQ(pocetRadku("ElKomOut"), 1);
  ASSERT_TRUE(pdf.startsWith("%PDF")) << "the preview got no prepared request";
  EXPECT_TRUE(text.contains("Elektronická žádanka")) << text.toStdString();
  EXPECT_TRUE(text.contains("Urea"));
  EXPECT_TRUE(text.contains("Váha (kg): 12"));
  EXPECT_TRUE(text.contains("Nováková"));
  ulozPdf(QStringLiteral("ezadanka"));

  ASSERT_EQ(strana->Zadanky().size(), 1);
  EXPECT_FALSE(strana->Zadanky().at(0).odeslan);
  EXPECT_EQ(strana->Akt_TypZobrazenychDat, "ElZadanky");
  EXPECT_EQ(ramec->Akt_Rec_ElZadanky.id, strana->Zadanky().at(0).zadanka.id);
  EXPECT_TRUE(prvek<QCheckBox>("Metoda1")->isChecked()) << "the saved request is shown";
  EXPECT_TRUE(prvek<QAction>("Act_Zadanky_Nova")->isEnabled());
}

TEST_F(StranaLaboratore, ACheckFailureIsToldAndNothingIsStored) {
  spust("Act_Zadanky_Nova");
  prvek<QLineEdit>("E_ICP")->setText("11111111");
  // Called directly rather than through an action, to get the return value. A refused check keeps
  // the request in edit, so what was written is not lost.
  EXPECT_FALSE(ramec->UlozeniZadanky());
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList{"Zadané IČL/IČP neexistuje!"});
  EXPECT_TRUE(ramec->ZmenaZadanky_InProgress);
  EXPECT_EQ(pocetRadku("ElZadanky"), 0);
}

TEST_F(StranaLaboratore, ASaveBrokenAfterItsItemsLeavesNothingAndTheRequestInEdit) {
  napisZadanku();
  // The save calls this hook after its steps and names the step; throwing after "polozky" acts as
  // a connection lost once the items have been written.
  ramec->poKrokuUlozeni = [](const char *krok) {
    if (qstrcmp(krok, "polozky") == 0)
      throw std::runtime_error("Spojení se serverem bylo přerušeno.");
  };
  spust("Act_UlozeniZadanky");
  EXPECT_EQ(texty("Uložení elektronické žádanky"),
            QStringList{"Při pokusu o uložení elektronické žádanky došlo k chybě!\nSpojení se serverem bylo přerušeno."
                        "\n\nElektronická žádanka nebyla uložena!"});
  // The whole save has to be undone, the number series and the outgoing message included, not the
  // request row alone.
  for (const char *t : {"ElZadanky", "ElZadankyCisla", "ElZadankyPolozky", "ElKomOut"})
    EXPECT_EQ(pocetRadku(t), 0) << t;
  EXPECT_TRUE(ramec->ZmenaZadanky_InProgress);
  EXPECT_TRUE(prvek<QCheckBox>("Metoda1")->isChecked());
  ramec->poKrokuUlozeni = nullptr;
  // The second try gets number 0001 of the year, for example 20260001 in 2026, so the failed one
  // used up no number.
  spust("Act_UlozeniZadanky");
  EXPECT_EQ(pocetRadku("ElZadanky"), 1);
  EXPECT_EQ(hodnota("select idElZadanky from ElZadankyCisla").toString(),
            QStringLiteral("%1%2").arg(QDate::currentDate().year()).arg("0001"));
}

TEST_F(StranaLaboratore, ClosingThePatientAsksAndNoKeepsThePatientAndTheRequest) {
  EXPECT_TRUE(strana->UzavreniPacienta()) << "nothing written, nothing asked";
  EXPECT_TRUE(zpravy.empty());
  strana->AktualizaceKarty();
  napisZadanku();
  odpovedi = {QMessageBox::No};
  // The false result holds the patient's close, and the request stays as it was written. After Yes
  // the close goes on and the page shows no data type.
  EXPECT_FALSE(strana->UzavreniPacienta());
  EXPECT_EQ(texty("Uzavření rozepsané žádanky"), QStringList{"Opravdu si přejete uzavřít rozepsanou žádanku bez uložení?"});
  EXPECT_TRUE(ramec->ZmenaZadanky_InProgress);
  EXPECT_EQ(prvek<QLineEdit>("E_Diag")->text(), "I10");
  EXPECT_TRUE(prvek<QCheckBox>("Metoda1")->isChecked());
  odpovedi = {QMessageBox::Yes};
  EXPECT_TRUE(strana->UzavreniPacienta());
  EXPECT_FALSE(ramec->ZmenaZadanky_InProgress);
  EXPECT_EQ(pocetRadku("ElZadanky"), 0);
  EXPECT_TRUE(strana->Akt_TypZobrazenychDat.isEmpty());
}

TEST_F(StranaLaboratore, CancellingAsksWithNoAsDefault) {
  napisZadanku();
  odpovedi = {QMessageBox::No};
  // The same action is run twice: No leaves the request in edit, Yes drops it without a stored row
  // and gives back the action for a new one.
  spust("Act_ZpetZadanka");
  EXPECT_TRUE(ramec->ZmenaZadanky_InProgress);
  odpovedi = {QMessageBox::Yes};
  spust("Act_ZpetZadanka");
  EXPECT_FALSE(ramec->ZmenaZadanky_InProgress);
  EXPECT_EQ(pocetRadku("ElZadanky"), 0);
  EXPECT_TRUE(prvek<QAction>("Act_Zadanky_Nova")->isEnabled());
}

TEST_F(StranaLaboratore, ANewRequestForAPatientWithoutBirthDateIsRefused) {
  // The page got the patient in SetUp, so the record without the birth date has to be handed over
  // again.
  pacient.datNar = {};
  strana->PrevezmiPacienta(pacient, {});
  spust("Act_Zadanky_Nova");
  EXPECT_FALSE(ramec->ZmenaZadanky_InProgress);
  EXPECT_EQ(texty("Nová elektronická žádanka"),
            QStringList{"Není možné založit novou elektronickou žádanku!\n\nV identifikačních údajích pacienta není "
                        "uveden, nebo je chybně uveden datum narození pacienta."});
}

TEST_F(StranaLaboratore, DayGroupsAreByDayLabAndRequesterAndOnlyTextReportsAreRtg) {
  const auto hlavicka = [this](const char *cas, const char *lab) {
    sql("insert into LabHlav (id, pacId, datOdberu, icpZprac, icpZad, pracoviste) values (gen_random_uuid(), ?, ?, ?, "
        "'12345678', '01')",
        {pacient.id, QString::fromLatin1(cas), QString::fromLatin1(lab)});
  };
  // Four headers make three day groups: 08:00 and 10:00 on 4 March share a lab and merge although
  // 09:00 of another lab lies between them. With the two reports that is five rows by day and six
  // with times.
  hlavicka("2025-03-04 08:00", "11111111");
  hlavicka("2025-03-04 09:00", "22222222");
  hlavicka("2025-03-04 10:00", "11111111");
  hlavicka("2025-03-05 08:00", "11111111");
  // The file name ends in upper-case .TXT, so the test for a text report must ignore case. The
  // second report has no file and gets no RTG prefix.
  sql("insert into ElKomIn (id, jmSoubor) values ('5b1c33f4-0c35-4a4b-9d37-1f2f0a0b0c01', '8551011238_202503061000.TXT')");
  sql("insert into KonzZpravy (id, pacId, datZpravy, nazevZpravy, souborId) values "
      "(gen_random_uuid(), ?, '2025-03-06 10:00', 'Snímek hrudníku', '5b1c33f4-0c35-4a4b-9d37-1f2f0a0b0c01'), "
      "(gen_random_uuid(), ?, '2025-03-07 10:00', 'Kardiologické vyšetření', null)",
      {pacient.id, pacient.id});
  // One line per row: a day group shows 00:00, a report its own time. The reports have no lab,
  // hence the two spaces after the time in the expected lines.
  const auto popisy = [](const QList<hx::lab::TRec_VysledkyPrehledu> &r) {
    QStringList out;
    for (const hx::lab::TRec_VysledkyPrehledu &v : r)
      out << v.datVysledku.toDateTime().toString("dd.MM. HH:mm ") + v.icpZprac + u' ' + v.popisVysledku;
    return out;
  };
  const hx::lab::TPodminkyPrehledu bez;
  EXPECT_EQ(popisy(hx::lab::NactiPrehledVysledku(db(), pacient.id, bez, true)),
            (QStringList{"04.03. 00:00 11111111 Laboratorní vyšetření", "04.03. 00:00 22222222 Laboratorní vyšetření",
                         "05.03. 00:00 11111111 Laboratorní vyšetření", "06.03. 10:00  RTG - Snímek hrudníku",
                         "07.03. 10:00  Kardiologické vyšetření"}));
  const QList<hx::lab::TRec_VysledkyPrehledu> sCasem = hx::lab::NactiPrehledVysledku(db(), pacient.id, bez, false);
  EXPECT_EQ(sCasem.size(), 6);
  EXPECT_FALSE(sCasem.at(0).id.isNull());

  // The grid is filtered by workplace 01, which the four headers have; grouped by day they give
  // three rows.
  strana->HX_F_DESK19_Filtr.NerozlisovatCas = true;
  strana->HX_F_DESK19_Filtr.PouzeAktualniPracoviste = false;
  strana->HX_F_DESK19_Filtr.Pracoviste = QStringLiteral("01");
  TRec_Vysledky den;
  // A record holding just the date is enough to find the row again: 5 March is the third group,
  // index 2.
  den.datVysledku = TDateTime::fromDate(2025, 3, 5);
  strana->ZobrazVysledky(den);
  EXPECT_EQ(strana->Vysledky().size(), 3) << "the workplace's headers; the reports have none";
  EXPECT_EQ(prvek<QLabel>("L_PrehledVysledku")->text(), "Přehled výsledků (výběr)");
  EXPECT_EQ(prvek<TVkDBGrid>("G_Vysledky")->currentIndex().row(), 2) << "the day group of that date found again";
  EXPECT_EQ(prvek<TVkDBGrid>("G_Vysledky")->model()->index(2, 0).data().toString(), "05.03.2025");
}

// A sampling date the laboratory sent as a month or a year alone shows as that month or year in the overview, in
// the list of results and in the text copied into the daily note, never as a day of it.
TEST_F(StranaLaboratore, ASamplingDateOfAMonthOrAYearAloneShowsAsItsMonthOrYear) {
  // The first day of the period is stored and the format column says how much of it counts: MR for
  // month and year, R for the year. The fixed id ties the February header to its note row in
  // LabVysl.
  sql("insert into LabHlav (id, pacId, datOdberu, icpZprac, icpZad, pracoviste, datOdberuFormat) values "
      "('6a1c33f4-0c35-4a4b-9d37-1f2f0a0b0c01', ?, '2025-02-01', '11111111', '12345678', '01', 'MR'), "
      "(gen_random_uuid(), ?, '2024-01-01', '11111111', '12345678', '01', 'R'), "
      "(gen_random_uuid(), ?, '2025-03-04 08:15', '11111111', '12345678', '01', null)",
      {pacient.id, pacient.id, pacient.id});
  sql("insert into LabVysl (idz, idHlav, klicNCLP, nazLCLP, typVety, datOdberu, pozn, datOdberuFormat) values "
      "(gen_random_uuid(), '6a1c33f4-0c35-4a4b-9d37-1f2f0a0b0c01', '00001', 'Poznámka', 'pozn', '2025-02-01', "
      "'Vzorek z února', 'MR')");
  strana->HX_F_DESK19_Filtr.PouzeAktualniPracoviste = false;
  for (const bool jenDen : {false, true}) {
    SCOPED_TRACE(jenDen ? "days only" : "with times");
    strana->HX_F_DESK19_Filtr.NerozlisovatCas = jenDen;
    strana->ZobrazVysledky(TRec_Vysledky{});
    QStringList data;
    const QAbstractItemModel *m = prvek<TVkDBGrid>("G_Vysledky")->model();
    for (int r = 0; r < m->rowCount(); ++r)
      data << m->index(r, 0).data().toString();
    // Rows come oldest first, and the day switch changes just the row with a full date.
    EXPECT_EQ(data, QStringList({"2024", "02.2025", jenDen ? "04.03.2025" : "04.03.2025 08:15"}));
    // A picture is saved just when the variable names a directory, and in the pass with times.
    if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty() && !jenDen)
      strana->grab().save(cil + QStringLiteral("/DESK19-mesic-rok.png"));
  }
  TRec_LabHlav hlav;
  hlav.id = QUuid(QStringLiteral("6a1c33f4-0c35-4a4b-9d37-1f2f0a0b0c01"));
  hlav.pacId = pacient.id;
  hlav.datOdberu = TDateTime::fromDate(2025, 2, 1);
  hlav.datOdberuFormat = QStringLiteral("MR");
  const QList<hx::lab::TRadekPozn> pozn =
      hx::lab::NactiVysledkyPozn(db(), hlav, hx::lab::TRadekBloku{0, QUuid(), QStringLiteral("*"), {}});
  ASSERT_EQ(pozn.size(), 1);
  // The month format wins over the day pattern passed in: 1 February 2025 comes out as 02.2025.
  EXPECT_EQ(hx::lab::TextDataOdberu(pozn[0].cas, pozn[0].jenMesicRok, QStringLiteral("dd.MM.yyyy HH:mm")), "02.2025");
  hx::lab::TVolbyPrepisu volby;
  volby.typy = {QStringLiteral("pozn")};
  EXPECT_TRUE(hx::lab::SestavTextPrepisu(db(), hlav, {}, volby, {}).startsWith("\nLaboratorní vyšetření (02.2025):\n"));
}

// The overview as a whole sort of both lists gives it: rows read in the statements' order, the day groups by a set
// over all rows, the headers before the reports, then a stable sort on patient, time, requester and lab.
QStringList prehledTridenimCelku(const QSqlDatabase &db, qint32 pacId, bool nerozlisovatCas) {
  struct Radek {
    QString typ, id, icpZad, icpZprac;
    qint32 pacId = 0;
    TDateTime cas;
  };
  QList<Radek> radky;
  // A null time becomes a default TDateTime instead of the conversion of an invalid one.
  const auto cas = [](const QVariant &v) { return v.isNull() ? TDateTime() : TDateTime::fromDateTime(v.toDateTime()); };
  // The statements the page runs, so that the server orders rows of equal keys alike.
  QSqlQuery q = hx::data::spust(db,
                                QString::fromLatin1(nerozlisovatCas ? "select distinct pacId, datOdberu, icpZad, icpZprac"
                                                                    : "select id, pacId, datOdberu, icpZad, icpZprac, "
                                                                      "pracoviste") +
                                    " from LabHlav where ((pacId = ?)) order by datOdberu, icpZprac, icpZad",
                                {pacId});
  // The distinct statement has no id column, so its columns lie one to the left: icpZad is column
  // 3 with times and 3 - 1 = 2 by day.
  const int posun = nerozlisovatCas ? 1 : 0;
  // The set covers all rows and not just the previous one, because labs can alternate within a
  // day: lab A at 7, B at 9 and A at 10 must give two groups.
  std::set<std::tuple<qint32, double, QString, QString>> dny;
  while (q.next()) {
    Radek r{"LabHlav", nerozlisovatCas ? QString() : q.value(0).toString(), q.value(3 - posun).toString(),
            q.value(4 - posun).toString(), q.value(1 - posun).toInt(), cas(q.value(2 - posun))};
    if (nerozlisovatCas) {
      // Distinct compares full times, so rows of one day are still apart here; cut to the date,
      // the second of them fails the insert and is skipped.
      r.cas = r.cas.datePart();
      if (!dny.insert({r.pacId, r.cas.days(), r.icpZprac, r.icpZad}).second)
        continue;
    }
    radky << r;
  }
  q = hx::data::spust(db,
                      "select KonzZpravy.id, KonzZpravy.pacId, KonzZpravy.datZpravy, KonzZpravy.icpZad, "
                      "KonzZpravy.icpZprac, KonzZpravy.pracoviste, KonzZpravy.nazevZpravy, "
                      "coalesce(lower(ElKomIn.jmSoubor) like '%.txt', false) from KonzZpravy left join ElKomIn on "
                      "ElKomIn.id = KonzZpravy.souborId where ((KonzZpravy.pacId = ?)) order by KonzZpravy.datZpravy, "
                      "KonzZpravy.icpZprac, KonzZpravy.icpZad",
                      {pacId});
  while (q.next())
    radky << Radek{"KonzZpravy", q.value(0).toString(), q.value(3).toString(), q.value(4).toString(), q.value(1).toInt(),
                   cas(q.value(2))};
  // The statements order by lab before requester, this sort by requester before lab. Header a3 of
  // the test below is read after a1 and a2 but, with requester 11111111, comes before them.
  std::stable_sort(radky.begin(), radky.end(), [](const Radek &a, const Radek &b) {
    return std::make_tuple(a.pacId, a.cas.days(), a.icpZad, a.icpZprac) <
           std::make_tuple(b.pacId, b.cas.days(), b.icpZad, b.icpZprac);
  });
  QStringList out;
  for (const Radek &r : radky)
    out << r.typ + u' ' + r.id + u' ' + QString::number(r.cas.toMsecs()) + u' ' + r.icpZad + u'/' + r.icpZprac;
  return out;
}

TEST_F(StranaLaboratore, TheMergedOverviewKeepsTheOrderOfASortOfBothListsAmongEqualKeys) {
  // The ids are given rather than generated, so rows with equal keys can be told apart in the
  // compared text.
  const auto hlavicka = [this](const char *id, const QVariant &cas, const QVariant &lab, const QVariant &zad) {
    sql("insert into LabHlav (id, pacId, datOdberu, icpZprac, icpZad) values (?, ?, ?, ?, ?)",
        {QString::fromLatin1(id), pacient.id, cas, lab, zad});
  };
  const auto zprava = [this](const char *id, const QVariant &cas, const QVariant &lab, const QVariant &zad) {
    sql("insert into KonzZpravy (id, pacId, datZpravy, icpZprac, icpZad) values (?, ?, ?, ?, ?)",
        {QString::fromLatin1(id), pacient.id, cas, lab, zad});
  };
  // A typed null, stored as NULL, in contrast to the empty string used for the requester of b4.
  const QVariant bez(QMetaType(QMetaType::QString));
  // Two headers alike in all but their ids, and one of the same time with lab and requester the other way round.
  hlavicka("00000000-0000-0000-0000-0000000000a2", "2025-03-04 08:00", "11111111", "22222222");
  hlavicka("00000000-0000-0000-0000-0000000000a1", "2025-03-04 08:00", "11111111", "22222222");
  hlavicka("00000000-0000-0000-0000-0000000000a3", "2025-03-04 08:00", "22222222", "11111111");
  // A day of two labs in turn, one of them under two requesters, and a header without requester or lab.
  hlavicka("00000000-0000-0000-0000-0000000000b1", "2025-03-05 07:00", "22222222", "12345678");
  hlavicka("00000000-0000-0000-0000-0000000000b2", "2025-03-05 09:00", "11111111", "12345678");
  hlavicka("00000000-0000-0000-0000-0000000000b3", "2025-03-05 10:00", "22222222", "12345678");
  hlavicka("00000000-0000-0000-0000-0000000000b4", "2025-03-05 11:00", "22222222", "");
  hlavicka("00000000-0000-0000-0000-0000000000b5", "2025-03-05 12:00", bez, bez);
  // Headers without a sampling time, which the server reads last and the overview puts first.
  hlavicka("00000000-0000-0000-0000-0000000000c1", QVariant(QMetaType(QMetaType::QDateTime)), "11111111", "12345678");
  hlavicka("00000000-0000-0000-0000-0000000000c2", QVariant(QMetaType(QMetaType::QDateTime)), "11111111", "12345678");
  // Reports equal to a header in time and providers, one at the midnight of a day group, one without a date.
  zprava("00000000-0000-0000-0000-0000000000d1", "2025-03-04 08:00", "11111111", "22222222");
  // Its time is the midnight that header b1 gets as a day group, with the same lab and requester,
  // so the group must come first.
  zprava("00000000-0000-0000-0000-0000000000d2", "2025-03-05 00:00", "22222222", "12345678");
  zprava("00000000-0000-0000-0000-0000000000d3", "2025-03-05 00:00", "11111111", "12345678");
  zprava("00000000-0000-0000-0000-0000000000d4", QVariant(QMetaType(QMetaType::QDateTime)), bez, bez);
  const auto prehled = [this](bool nerozlisovatCas) {
    QStringList out;
    // Builds the same text as prehledTridenimCelku(), with an empty id for a day group, so the two
    // lists compare directly.
    for (const hx::lab::TRec_VysledkyPrehledu &r : hx::lab::NactiPrehledVysledku(db(), pacient.id, {}, nerozlisovatCas))
      out << r.typVysledku + u' ' + (r.id.isNull() ? QString() : r.id.toString(QUuid::WithoutBraces)) + u' ' +
                 QString::number(r.datVysledku.toMsecs()) + u' ' + r.icpZad + u'/' + r.icpZprac;
    return out;
  };
  for (const bool nerozlisovatCas : {false, true}) {
    const QStringList p = prehled(nerozlisovatCas);
    EXPECT_EQ(p, prehledTridenimCelku(db(), pacient.id, nerozlisovatCas)) << "nerozlisovatCas " << nerozlisovatCas;
    // With times there are 10 headers and 4 reports, 14 rows. By day the headers shrink to 7: two
    // groups on 4 March, four on 5 March and one without a time; with the reports 11.
    EXPECT_EQ(p.size(), nerozlisovatCas ? 11 : 14);
  }

  // Without the rows of no date, the lists come in time order and are merged as they are read.
  sql("delete from LabHlav where datOdberu is null");
  sql("delete from KonzZpravy where datZpravy is null");
  for (const bool nerozlisovatCas : {false, true})
    EXPECT_EQ(prehled(nerozlisovatCas), prehledTridenimCelku(db(), pacient.id, nerozlisovatCas))
        << "nerozlisovatCas " << nerozlisovatCas;
}

TEST_F(StranaLaboratore, TheFilterDialogStoresItsValuesAndBothOverviewsTakeThem) {
  // The header belongs to workplace 02, so it shows at first and has to vanish once the filter
  // keeps the current workplace.
  sql("insert into LabHlav (id, pacId, datOdberu, icpZprac, icpZad, pracoviste) values (gen_random_uuid(), ?, "
      "'2025-03-04 08:00', '11111111', '12345678', '02')",
      {pacient.id});
  strana->AktualizaceKarty();
  ASSERT_EQ(strana->Vysledky().size(), 1);
  // The step is given before the action, because the trigger returns after the dialog has closed.
  hx::tisk::testing::poOtevreni<THX_F_DESK191>(HX_F_DESK191, [](THX_F_DESK191 *o) {
    hx::tisk::testing::snimek(o, false);
    EXPECT_TRUE(o->E_Pracoviste->isEnabled());
    // With the current workplace ticked the field for another one is disabled, so the two choices
    // cannot conflict.
    o->CB_AktualniPracoviste->setChecked(true);
    EXPECT_FALSE(o->E_Pracoviste->isEnabled());
    o->CB_NerozlisovatCas->setChecked(true);
    o->findChild<QPushButton *>("B_OK")->click();
  });
  spust("Act_Vysledky_Filtr");
  EXPECT_TRUE(strana->HX_F_DESK19_Filtr.PouzeAktualniPracoviste);
  EXPECT_TRUE(strana->HX_F_DESK19_Filtr.NerozlisovatCas);
  EXPECT_TRUE(strana->Vysledky().isEmpty()) << "the header of workplace 02 is left out";
  EXPECT_EQ(prvek<QLabel>("L_PrehledVysledku")->text(), "Přehled výsledků (výběr)");
  EXPECT_EQ(prvek<QLabel>("L_PrehledZadanek")->text(), "Přehled žádanek (výběr)");
}

TEST_F(StranaLaboratore, TheWheelOverAMethodScrollsTheVisibleTab) {
  strana->resize(500, 300);
  spust("Act_Zadanky_Nova");
  QScrollArea *s = ramec->AktivniScrollBox;
  ASSERT_NE(s, nullptr);
  // The content is made larger than the 500 × 300 page both ways, so both scroll bars have room;
  // processing events lets the layout set their ranges.
  s->widget()->setFixedSize(1200, 1500);
  QCoreApplication::processEvents();
  QScrollBar *svisly = s->verticalScrollBar();
  ASSERT_GT(svisly->maximum(), 0);
  auto *urea = prvek<QCheckBox>("Metoda1");
  const QPoint bod = urea->rect().center();
  QWheelEvent dolu(bod, urea->mapToGlobal(bod), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // The event goes to the check box, not to the scroll area, as it does with the pointer over a
  // method.
  QCoreApplication::sendEvent(urea, &dolu);
  // One notch of -120 moves the form by one step more than the system's line count: with 3 lines
  // it is 4 single steps.
  EXPECT_EQ(svisly->value(), (QApplication::wheelScrollLines() + 1) * svisly->singleStep());
  svisly->setValue(0);
  // The same notch with Shift held must move the form sideways.
  QWheelEvent vpravo(bod, urea->mapToGlobal(bod), {}, {0, -120}, Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(urea, &vpravo);
  EXPECT_GT(s->horizontalScrollBar()->value(), 0);
  // The request is given up with Yes, so none is left in edit when the page is torn down.
  odpovedi = {QMessageBox::Yes};
  spust("Act_ZpetZadanka");
}

TEST_F(StranaLaboratore, TheDefinitionEditorStoresTheTextAndThePageRebuildsItsForm) {
  hx::tisk::testing::poOtevreni<THX_F_LABZ01>(HX_F_LABZ01, [](THX_F_LABZ01 *o) {
    hx::tisk::testing::snimek(o);
    o->E_ObsahDefinice->setPlainText("<eZadanka><strana nazev=\"Jediná\"><sloupec sirka=\"220\"><skupina nazev=\"S\">"
                                     "<metoda lclp=\"9\" nclp=\"09999\" typ=\"boolean\" nazev=\"Jiná metoda\"/>"
                                     "</skupina></sloupec></strana></eZadanka>");
    o->Act_Ulozeni->trigger();
  });
  spust("Act_Zadanky_Definice");
  EXPECT_EQ(pocetRadku("ElZadanky_Definice"), 1);
  auto *karty = prvek<QTabWidget>("PC_Formular");
  ASSERT_EQ(karty->count(), 1);
  EXPECT_EQ(karty->tabText(0), "Jediná");
  // The control is looked up again, as the form was rebuilt. Its name follows the place in the
  // definition: the method has lclp 9 and is still Metoda1.
  EXPECT_EQ(prvek<QCheckBox>("Metoda1")->text(), "Jiná metoda");
}

} // namespace
} // namespace labtest
