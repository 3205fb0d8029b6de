// The insurer data analysis over a small set of documents: the pivot against SQL's GROUP BY with its
// grouping sets (subtotals and totals), collapsing, order and filters, the data rights and the personal
// data of a restricted user, the exports, the print, and the window by its control names.
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "print/exporty.h"
#include "reports/HX_U_ANA01.h"
#include "reports/analyza.h"
#include "reports/pivot.h"
#include "testing/pacienti.h"
#include "ui/infra/tests/rozlozeni.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtTest/QTest>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

// Loads the valid document lines of a date range, folds them into a pivot grid and compares that
// grid cell by cell with what PostgreSQL computes for the same rows. The fixture writes a small
// set of documents, and bunky() turns a grid into a map from path to number. groupBy() builds the
// same map from a CUBE query, and porovnej() demands equal keys and values. Tests that call omez()
// do so before loading, because it replaces the rights service. The window tests drive the same
// pivot through the form's controls, with dialogs, file choice and printing replaced by callbacks.
const THX_F_ANA01_Nastaveni kBrezen{QDate(2026, 3, 1), QDate(2026, 3, 31)};

class Analyza : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    // Every count below is absolute, so rows left by another suite would change the sums.
    for (const char *t : {"PojVykony", "PojDoklady", "Kartoteka", "CisLekari", "UsersOpravneni", "CisOpravneniSkupin"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // omez() writes the group membership under this user name, so it is taken from the database
    // login itself.
    QSqlRecord r;
    hx::data::prvniRadek(db(), "select current_user", {}, r);
    dm.Rec_Akt_Uzivatel.UserName = r.value(0).toString();
    dmopr = std::make_unique<THX_F_DMOPR>();
    // Tests that do not call omez() run with this service and see the documents of both doctors.
    dmopr->nekontrolovat = true;
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    hx::testing::VlozPacienta(db(), {.id = 1, .prijmeni = QStringLiteral("Nováková"), .jmeno = QStringLiteral("Eva"),
                                     .rodCis = QStringLiteral("8001011230")});
    hx::testing::VlozPacienta(db(), {.id = 2, .prijmeni = QStringLiteral("Dvořák"), .jmeno = QStringLiteral("Jan"),
                                     .rodCis = QStringLiteral("7503151234")});
    // Two insurers, two doctors, two months; an invalid document and an invalid line, a line of April.
    doklad(1, 2, "111", "11111111");
    // The only line of document 1 outside March. The document belongs to month 2 while its other
    // two lines are dated in March, so they are loaded and stand in the pivot's column 2: the line
    // date selects, the document's month only groups.
    vykon(1, "01021", 100, "10.5", "2026-02-27");
    vykon(1, "01021", 50, "0", "2026-03-02");
    vykon(1, "09513", 12.5, "0", "2026-03-03");
    doklad(2, 3, "111", "22222222");
    vykon(2, "01021", 100, "2.25", "2026-03-10");
    // Dated on the last day of the range, so it counts only if the end date is inclusive.
    vykon(2, "09513", 7, "0", "2026-03-31");
    doklad(3, 3, "201", "11111111", 2);
    vykon(3, "01021", 40, "1.25", "2026-03-15");
    vykon(3, "01022", 60, "0", "2026-03-16", 1);
    vykon(3, "01022", 99, "0", "2026-04-01");
    doklad(4, 3, "201", "22222222", 1, 1);
    // Large on purpose: one stray line of the invalid document would swamp the expected points, 50
    // + 12.5 + 100 + 7 + 40 = 209.5 over five lines.
    vykon(4, "01021", 1000, "0", "2026-03-20");
  }
  void TearDown() override {
    // Pending events run first, while the window registry and the rights service still exist for
    // any window that is being closed.
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    // The handler a test installs captures its local variables by reference, so it must not
    // outlive the test.
    hx::ui::odpovedZpravy() = nullptr;
    // The global is a plain pointer to the object dmopr owns, so it is cleared before the object
    // goes.
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }
  // Inserts one document of 2026. Every document carries the insured number of patient 1, also
  // those of patient 2, so the patients are told apart by pacId alone.
  static void doklad(int dokl, int mesic, const char *kodpoj, const char *icp, int pacId = 1, int neplatny = 0) {
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, kodpoj, icp, odb, pacId, cisPojist, neplatny) "
        "values (?, 2026, ?, ?, ?, '01', ?, ?, '001', ?, '8001011230', ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), mesic, dokl, dokl, QString::fromLatin1(kodpoj),
         QString::fromLatin1(icp), pacId, neplatny});
  }
  // Inserts one line with quantity 1. It refers to its document only by year and number, so `dokl`
  // must be unique among the test's documents. Amounts and dates go in as text and the database
  // converts them.
  static void vykon(int dokl, const char *kod, double body, const char *pma, const char *datum, int neplatny = 0) {
    sql("insert into PojVykony (id, rok, dokl, kod, pocet, body, pma, neplatny, datVyk) values (?, 2026, ?, ?, 1, ?, ?, ?, ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, QString::fromLatin1(kod), body, QString::fromLatin1(pma),
         neplatny, QString::fromLatin1(datum)});
  }
  /// Restricts the user: the doctor 11111111 only, every other data value, and the functions given.
  void omez(std::initializer_list<const char *> funkce) {
    sql("insert into CisLekari (kod_icl, naz, datz, datu) values ('11111111', 'MUDr. A', '2020-01-01', '2099-12-31'), "
        "('22222222', 'MUDr. B', '2020-01-01', '2099-12-31')");
    // The one narrowing right: of the two doctors just inserted, only 11111111 is listed.
    sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values "
        "('SESTRA', 'OPRICP', '11111111', 1, 0, 0, 0)");
    // The other data rights get "*", so the doctor is the only thing that can reduce the loaded
    // lines.
    for (const char *k : {"OPRSTRED", "OPRPSYM", "OPRODB", "OPRPRAC", "OPRORD"})
      sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values ('SESTRA', ?, '*', 1, 0, 0, 0)",
          {QString::fromLatin1(k)});
    for (const char *k : funkce)
      sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values ('SESTRA', ?, '*', 1, 0, 0, 0)",
          {QString::fromLatin1(k)});
    // The rights above belong to the group and reach the user only through this membership.
    sql("insert into UsersOpravneni (username, skupina) values (?, 'SESTRA')", {dm.Rec_Akt_Uzivatel.UserName});
    // The service reads at its creation whether the user's rights are checked.
    dm.Rec_Akt_Uzivatel.kontrolaOpravneni = true;
    // The assignment destroys the earlier service, which leaves the global pointer dangling until
    // the next statement sets it. Anything a test hooks onto the service must therefore be set
    // after omez().
    dmopr = std::make_unique<THX_F_DMOPR>();
    HX_F_DMOPR = dmopr.get();
  }

  /// The grid's values by the paths of their row and column, "*" for a level summed over:
  /// "111/11111111|3|Součet rad_body", "111/*|*|Počet rad_kod".
  static QMap<QString, double> bunky(const TMrizkaPivotu &m, int urovniRadku, int urovniSloupcu) {
    auto cesty = [](int pocet, int urovni, auto bunka) {
      QStringList v;
      QStringList nosic(urovni);
      for (int e = 0; e < pocet; ++e) {
        QStringList cesta(urovni, QStringLiteral("*"));
        for (int u = 0; u < urovni; ++u) {
          const TBunkaPivotu &b = bunka(e, u);
          if (b.druh == TBunkaPivotu::Zahlavi) {
            // A new value on an outer level ends the groups inside it, so the deeper carried texts
            // are dropped.
            nosic[u] = b.text;
            for (int k = u + 1; k < urovni; ++k)
              nosic[k].clear();
          }
          // The path still holds only "*" here, which is the key of the grand total.
          if (b.druh == TBunkaPivotu::Celkem)
            break;
          if (b.druh == TBunkaPivotu::Mezisoucet) {
            // Cuts the 7 characters of " celkem", so "111 celkem" gives "111"; the deeper levels
            // stay "*".
            cesta[u] = QString(b.text).chopped(7);
            break;
          }
          cesta[u] = nosic[u];
          // A collapsed node shows its subtotal on its own line, so it gets the same path as the
          // subtotal line would.
          if (!b.uzel.isEmpty() && b.sbaleny)
            break;
        }
        v << cesta.join(u'/');
      }
      return v;
    };
    // The columns right of the row headers, one for each measure under each column value and under
    // the total.
    const int mer = m.sloupcu - m.sloupcuZahlavi;
    const QStringList radky = cesty(m.radku - m.radkuZahlavi, urovniRadku,
                                    [&](int e, int u) -> const TBunkaPivotu & { return m.bunka(m.radkuZahlavi + e, u); });
    // Every measure column repeats its column's path; the header cells stand above its first measure.
    QStringList sloupce;
    QStringList nosic(urovniSloupcu);
    // Kept across the columns, because the second and third measure of a value have no header cell
    // of their own and must reuse the depth set above the first.
    int hloubka = 0; // levels of the path that name values; the rest are summed over
    for (int c = 0; c < mer; ++c) {
      for (int u = 0; u < urovniSloupcu; ++u) {
        const TBunkaPivotu &b = m.bunka(u, m.sloupcuZahlavi + c);
        if (b.druh == TBunkaPivotu::Zahlavi) {
          nosic[u] = b.text;
          hloubka = b.sbaleny ? u + 1 : urovniSloupcu;
        } else if (b.druh == TBunkaPivotu::Mezisoucet) {
          nosic[u] = QString(b.text).chopped(7);
          hloubka = u + 1;
        } else if (b.druh == TBunkaPivotu::Celkem) {
          hloubka = 0;
        }
      }
      QStringList cesta(urovniSloupcu, QStringLiteral("*"));
      for (int u = 0; u < hloubka; ++u)
        cesta[u] = nosic[u];
      // The last header row names the measure. Month 3 with points gives "3|Součet rad_body", and
      // the total column gives "*|Součet rad_body".
      sloupce << cesta.join(u'/') + u'|' + m.bunka(m.radkuZahlavi - 1, m.sloupcuZahlavi + c).text;
    }
    QMap<QString, double> v;
    for (int r = 0; r < radky.size(); ++r)
      for (int c = 0; c < mer; ++c) {
        const TBunkaPivotu &b = m.bunka(m.radkuZahlavi + r, m.sloupcuZahlavi + c);
        // A combination without lines, such as insurer 201 in month 2, has no value and gets no
        // key, just as SQL returns no row for it.
        if (b.hodnota.isValid())
          v.insert(radky[r] + u'|' + sloupce[c], b.hodnota.toDouble());
      }
    return v;
  }

  /// The same from SQL's grouping sets over the view.
  static QMap<QString, double> groupBy(const QString &kde = QStringLiteral("true")) {
    QMap<QString, double> v;
    // CUBE returns all eight combinations of the three columns. The pivot nests doctors under
    // insurers, so six remain: insurer with doctor, insurer alone and everything, each by month
    // and over all months. grouping() marks a column that was summed over, which becomes "*" as in
    // bunky().
    QSqlQuery q = hx::data::spust(
        db(), QStringLiteral("select case when grouping(dok_kodpoj) = 1 then '*' else dok_kodpoj end, "
                             "case when grouping(dok_icp) = 1 then '*' else dok_icp end, "
                             "case when grouping(dok_mesic) = 1 then '*' else dok_mesic::text end, "
                             "sum(rad_body), count(rad_kod), sum(rad_pma) from V_DokRadPac "
                             "where rad_dat::date between '2026-03-01' and '2026-03-31' and %1 "
                             "group by cube (dok_kodpoj, dok_icp, dok_mesic)")
                  .arg(kde));
    while (q.next()) {
      if (q.value(0).toString() == u'*' && q.value(1).toString() != u'*')
        continue; // a doctor over all insurers is no line of the pivot's rows
      const QString k = q.value(0).toString() + u'/' + q.value(1).toString() + u'|' + q.value(2).toString() + u'|';
      v.insert(k + QStringLiteral("Součet rad_body"), q.value(3).toDouble());
      v.insert(k + QStringLiteral("Počet rad_kod"), q.value(4).toDouble());
      v.insert(k + QStringLiteral("Součet rad_pma"), q.value(5).toDouble());
    }
    return v;
  }

  // Insurers and doctors in rows, document months in columns, three measures. The fields are
  // indexes looked up in `d`, so the layout is built anew for each loaded data set.
  static TRozvrzeniPivotu rozvrzeni(const TDataPivotu &d) {
    TRozvrzeniPivotu r;
    r.radky = {d.pole(QStringLiteral("dok_kodpoj")), d.pole(QStringLiteral("dok_icp"))};
    r.sloupce = {d.pole(QStringLiteral("dok_mesic"))};
    r.hodnoty = {{d.pole(QStringLiteral("rad_body")), TMira::Soucet},
                 {d.pole(QStringLiteral("rad_kod")), TMira::Pocet},
                 {d.pole(QStringLiteral("rad_pma")), TMira::Soucet}};
    return r;
  }

  // The keys are compared first because value() gives 0 for a missing key. Without that check, an
  // absent cell would pass wherever SQL has a zero, as in the rad_pma sum of doctor 11111111 in
  // month 2.
  static void porovnej(const QMap<QString, double> &pivot, const QMap<QString, double> &sql) {
    EXPECT_EQ(pivot.keys(), sql.keys());
    for (auto it = sql.cbegin(); it != sql.cend(); ++it)
      EXPECT_DOUBLE_EQ(pivot.value(it.key()), it.value()) << it.key().toStdString();
  }

  // The texts of the first header column only; a further doctor of the same insurer shows as an
  // empty text.
  static QStringList hlavickyRadku(const TMrizkaPivotu &m) {
    QStringList v;
    for (int r = m.radkuZahlavi; r < m.radku; ++r)
      v << m.bunka(r, 0).text;
    return v;
  }

  // Owns the service behind HX_F_DMOPR; omez() replaces it in the middle of a test.
  std::unique_ptr<THX_F_DMOPR> dmopr;
};

TEST_F(Analyza, ThePivotGivesTheSumsOfGroupBy) {
  TDataPivotu d;
  ASSERT_EQ(NactiAnalyzu(db(), kBrezen, true, d), 5) << "the valid lines of March";
  const TMrizkaPivotu m = SestavPivot(d, rozvrzeni(d));
  porovnej(bunky(m, 2, 1), groupBy());
  EXPECT_EQ(m.bunka(m.radku - 1, 0).text, QStringLiteral("Celkem"));
  // The last three columns are the measures of the total column: points, count and rad_pma. The
  // text is formatted with a decimal comma, while the value beside it stays a number, a double for
  // a sum and a 64-bit integer for a count.
  EXPECT_EQ(m.bunka(m.radku - 1, m.sloupcu - 3).text, QStringLiteral("209,50"));
  EXPECT_EQ(m.bunka(m.radku - 1, m.sloupcu - 3).hodnota.typeId(), QMetaType::Double);
  EXPECT_EQ(m.bunka(m.radku - 1, m.sloupcu - 2).hodnota, QVariant(qint64(5)));

  // A filter leaves the values out of every sum, subtotals and totals too.
  TRozvrzeniPivotu r = rozvrzeni(d);
  // A filter lists the values to hide, not those to keep, hence the "<>" on the SQL side.
  r.filtry = {{d.pole(QStringLiteral("rad_kod")), {QStringLiteral("09513")}}};
  porovnej(bunky(SestavPivot(d, r), 2, 1), groupBy(QStringLiteral("rad_kod <> '09513'")));
  // The list opens with an empty text although each of the five lines has a code. 01022 is absent
  // because its two lines are invalid or dated in April.
  EXPECT_EQ(HodnotyPole(d, d.pole(QStringLiteral("rad_kod"))),
            QStringList({QString(), QStringLiteral("01021"), QStringLiteral("09513")}));

  // A date range without lines leaves the loaded data as they were.
  EXPECT_EQ(NactiAnalyzu(db(), {QDate(2025, 1, 1), QDate(2025, 1, 31)}, true, d), 0);
  EXPECT_EQ(d.pocetRadku(), 5);
}

TEST_F(Analyza, NodesCollapseAndFieldsSortBothWays) {
  TDataPivotu d;
  NactiAnalyzu(db(), kBrezen, true, d);
  TRozvrzeniPivotu r = rozvrzeni(d);
  // The empty text is the second doctor of insurer 111. Insurer 201 has a single doctor and still
  // gets a subtotal line.
  EXPECT_EQ(hlavickyRadku(SestavPivot(d, r)),
            QStringList({"111", "", "111 celkem", "201", "201 celkem", "Celkem"}));
  // A node's key is here "r", for the row side, followed by its value.
  r.sbalene = {QStringLiteral("r111")};
  TMrizkaPivotu m = SestavPivot(d, r);
  EXPECT_EQ(hlavickyRadku(m), QStringList({"111", "201", "201 celkem", "Celkem"}));
  EXPECT_TRUE(m.bunka(m.radkuZahlavi, 0).sbaleny);
  // Collapsing removes just the doctor lines of 111. Its subtotal keeps its key and values, now
  // read from the line "111" itself.
  porovnej(bunky(m, 2, 1), [] {
    QMap<QString, double> v = groupBy();
    for (const QString &k : v.keys())
      if (k.startsWith(QStringLiteral("111/")) && !k.startsWith(QStringLiteral("111/*")))
        v.remove(k);
    return v;
  }());
  r.sbalene = VsechnyUzly(d, r);
  // Only the insurers are nodes. The doctors are the innermost level and the months the only
  // column level, so neither has anything to collapse.
  EXPECT_EQ(r.sbalene, QSet<QString>({QStringLiteral("r111"), QStringLiteral("r201")}));
  EXPECT_EQ(hlavickyRadku(SestavPivot(d, r)), QStringList({"111", "201", "Celkem"}));
  r.sbalene.clear();
  // Descending order turns the insurers round, but each subtotal stays below its group and the
  // grand total stays last.
  r.sestupne = {d.pole(QStringLiteral("dok_kodpoj"))};
  EXPECT_EQ(hlavickyRadku(SestavPivot(d, r)),
            QStringList({"201", "201 celkem", "111", "", "111 celkem", "Celkem"}));
}

TEST_F(Analyza, ARestrictedUserSeesOnlyTheAllowedDocumentsWithoutPersonalData) {
  omez({"ANA01"});
  EXPECT_FALSE(SmiOsobniUdaje());
  TDataPivotu d;
  // Three of the five March lines belong to doctor 11111111: two of document 1 and one of document
  // 3.
  ASSERT_EQ(NactiAnalyzu(db(), kBrezen, SmiOsobniUdaje(), d), 3);
  // Without the right to personal data these fields are not merely blank but absent from the data,
  // so looking them up gives -1. The patient's number remains for grouping.
  for (const char *p : {"pac_rodCis", "pac_prijmeni", "pac_jmeno", "pac_cispojist", "pac_tUlice", "pac_datNar"})
    EXPECT_EQ(d.pole(QLatin1String(p)), -1) << p;
  EXPECT_GE(d.pole(QStringLiteral("pac_pacid")), 0);
  TRozvrzeniPivotu r = rozvrzeni(d);
  porovnej(bunky(SestavPivot(d, r), 2, 1), groupBy(QStringLiteral("dok_icp = '11111111'")));
}

// REG adds the personal fields but no documents: the doctor's restriction still leaves three
// lines.
TEST_F(Analyza, TheRegistersRightShowsThePatients) {
  omez({"ANA01", "REG"});
  EXPECT_TRUE(SmiOsobniUdaje());
  TDataPivotu d;
  ASSERT_EQ(NactiAnalyzu(db(), kBrezen, SmiOsobniUdaje(), d), 3);
  // Doctor 11111111's documents are those of both patients.
  EXPECT_EQ(HodnotyPole(d, d.pole(QStringLiteral("pac_prijmeni"))),
            QStringList({QString(), QStringLiteral("Dvořák"), QStringLiteral("Nováková")}));
}

TEST_F(Analyza, ExportsAndPrint) {
  TDataPivotu d;
  NactiAnalyzu(db(), kBrezen, true, d);
  TRozvrzeniPivotu r;
  r.radky = {d.pole(QStringLiteral("dok_kodpoj"))};
  r.hodnoty = {{d.pole(QStringLiteral("rad_pma")), TMira::Soucet}};
  const TMrizkaPivotu m = SestavPivot(d, r);
  // UTF-8 with a byte order mark, semicolons, decimal commas and CRLF. The literal is split after
  // the mark because "d" is a hexadecimal digit and would otherwise be read as part of the \xBF
  // escape. The export writes 3,5 where the print below has 3,50.
  EXPECT_EQ(CsvPivotu(m), QByteArray("\xEF\xBB\xBF"
                                     "dok_kodpoj;Součet rad_pma\r\n"
                                     "111;2,25\r\n"
                                     "201;1,25\r\n"
                                     "Celkem;3,5\r\n"));
  QTemporaryDir dir;
  const QString xlsx = dir.filePath(QStringLiteral("a.xlsx"));
  XlsxPivotu(m, xlsx);
  QFile f(xlsx);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // An XLSX file is a ZIP archive, which begins with "PK".
  EXPECT_TRUE(f.read(2) == "PK");
  // The folder does not exist, so the file cannot be written, and the caller learns of it by an
  // exception.
  EXPECT_THROW(XlsxPivotu(m, dir.filePath(QStringLiteral("chybi/a.xlsx"))), std::runtime_error);

  const hx::tisk::TPripravenaSestava s = TiskPivotu(m, QStringLiteral("Analýza"), QStringLiteral("Výběr"));
  ASSERT_EQ(s.strany.size(), 1);
  const QString text = hx::tisk::RadkyStrany(s.strany[0]).join(u'\n');
  for (const char *t : {"Analýza", "Výběr", "Součet rad_pma", "111", "2,25", "Celkem", "3,50", "Strana: 1 / 1"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
}

TEST_F(Analyza, TheWindowValidatesLoadsAndArrangesThePivot) {
  QList<hx::ui::Zprava> zpravy;
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  Vytvor_HX_F_ANA01();
  // Turns null once the window is destroyed, which the end of the test waits for.
  QPointer<THX_F_ANA01> okno = HX_F_ANA01;
  ASSERT_TRUE(okno);
  okno->Spojeni = db();
  okno->PodminkyAnalyzy();
  EXPECT_EQ(okno->focusWidget(), okno->E_DatumOd);
  EXPECT_FALSE(okno->Act_ExportCSV->isEnabled()) << "nothing loaded";

  okno->E_DatumOd->setDate(QDate(2026, 4, 1));
  okno->E_DatumDo->setDate(QDate(2026, 3, 1));
  okno->B_Zpracovat->click();
  // Dates in the wrong order give a single message and load nothing; the focus goes to the end
  // date.
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].titulek, QStringLiteral("Chyba zadaných údajů"));
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Datum do musí být větší nebo roven datumu od!"));
  EXPECT_EQ(okno->focusWidget(), okno->E_DatumDo);
  EXPECT_EQ(okno->E_DatumOd->date(), QDate(2026, 4, 1)) << "the window keeps the dates";

  okno->E_DatumOd->setDate(kBrezen.datumOd);
  okno->E_DatumDo->setDate(kBrezen.datumDo);
  okno->B_Zpracovat->click();
  EXPECT_EQ(okno->L_Pocet->text(), QStringLiteral("Počet řádků: 5"));
  EXPECT_EQ(okno->G_Data->model()->rowCount(), 5);
  // The order of placing is the order of nesting: insurers outside, doctors within them.
  okno->UmistiPole(QStringLiteral("dok_kodpoj"), TZonaPivotu::Radky);
  okno->UmistiPole(QStringLiteral("dok_icp"), TZonaPivotu::Radky);
  okno->UmistiPole(QStringLiteral("dok_mesic"), TZonaPivotu::Sloupce);
  okno->UmistiPole(QStringLiteral("rad_body"), TZonaPivotu::Hodnoty);
  // A sum is asked for, but the field holds text, so the window falls back to a count.
  okno->UmistiPole(QStringLiteral("rad_kod"), TZonaPivotu::Hodnoty, TMira::Soucet);
  okno->UmistiPole(QStringLiteral("rad_pma"), TZonaPivotu::Hodnoty);
  EXPECT_EQ(okno->LB_Hodnoty->item(1)->text(), QStringLiteral("Počet rad_kod")) << "a text is counted";
  EXPECT_EQ(okno->LB_Radky->item(0)->text(), QStringLiteral("dok_kodpoj ▲"));
  hx::ui::testing::snimekOkna(okno);
  porovnej(bunky(okno->Mrizka(), 2, 1), groupBy());
  EXPECT_EQ(okno->G_Pivot->model()->rowCount(), okno->Mrizka().radku);
  // A double click on the node's header collapses it into its subtotal.
  const QModelIndex uzel = okno->G_Pivot->model()->index(okno->Mrizka().radkuZahlavi, 0);
  EXPECT_EQ(uzel.data().toString(), QStringLiteral("▾ 111"));
  // A real double click: press and release, then the double click on the same cell.
  const QPoint bod = okno->G_Pivot->visualRect(uzel).center();
  QTest::mouseClick(okno->G_Pivot->viewport(), Qt::LeftButton, {}, bod);
  QTest::mouseDClick(okno->G_Pivot->viewport(), Qt::LeftButton, {}, bod);
  EXPECT_EQ(hlavickyRadku(okno->Mrizka()), QStringList({"111", "201", "201 celkem", "Celkem"}));
  okno->Act_RozbalitVse->trigger();
  // All six lines are back: two doctors and a subtotal for 111, one doctor and a subtotal for 201,
  // and the total.
  EXPECT_EQ(okno->Mrizka().radku - okno->Mrizka().radkuZahlavi, 6);
  // A field stands in one zone at a time, so moving rad_kod to the filters takes its count out of
  // the measures.
  okno->UmistiPole(QStringLiteral("rad_kod"), TZonaPivotu::Filtry);
  // Stands in for the filter dialog: it receives the field's values, returns those to hide, and
  // true confirms the choice.
  okno->zadejFiltr = [](const QString &, const QStringList &hodnoty, QStringList &skryte) {
    EXPECT_TRUE(hodnoty.contains(QStringLiteral("09513")));
    skryte = {QStringLiteral("09513")};
    return true;
  };
  const QPoint filtr = okno->LB_Filtry->visualItemRect(okno->LB_Filtry->item(0)).center();
  QTest::mouseClick(okno->LB_Filtry->viewport(), Qt::LeftButton, {}, filtr);
  QTest::mouseDClick(okno->LB_Filtry->viewport(), Qt::LeftButton, {}, filtr);
  EXPECT_EQ(okno->LB_Filtry->item(0)->text(), QStringLiteral("rad_kod (výběr)"));
  QMap<QString, double> ocekavane = groupBy(QStringLiteral("rad_kod <> '09513'"));
  // SQL still counts rad_kod, which the pivot no longer shows, so those keys are taken out before
  // comparing.
  for (const QString &k : ocekavane.keys())
    if (k.endsWith(QStringLiteral("Počet rad_kod")))
      ocekavane.remove(k);
  porovnej(bunky(okno->Mrizka(), 2, 1), ocekavane);

  QTemporaryDir dir;
  okno->zvolSoubor = [&](const QString &, const QString &pripona) { return dir.filePath(QStringLiteral("p.") + pripona); };
  okno->Act_ExportCSV->trigger();
  QFile csv(dir.filePath(QStringLiteral("p.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_EQ(csv.readAll(), CsvPivotu(okno->Mrizka()));
  okno->Act_ExportXLSX->trigger();
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("p.xlsx"))));
  int stran = 0;
  QString vytisteno;
  // Receives the prepared pages in place of the printer.
  okno->tisk = [&](const hx::tisk::TPripravenaSestava &s) {
    stran = int(s.strany.size());
    vytisteno = hx::tisk::RadkyStrany(s.strany.value(0)).join(u'\n');
  };
  // The selection prints its days the Czech way on an English workstation too.
  const QLocale puvodni;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  okno->Act_Tisk->trigger();
  // Restored at once, since the default locale is shared by the whole process and later tests
  // format numbers and dates too.
  QLocale::setDefault(puvodni);
  EXPECT_EQ(stran, 1);
  EXPECT_TRUE(vytisteno.contains(QStringLiteral("Datum provedení výkonů od: 1.3.2026 do: 31.3.2026"))) << vytisteno.toStdString();
  // The one message is still that of the wrong dates, so loading, exporting and printing were
  // silent.
  EXPECT_EQ(zpravy.size(), 1) << "no further message";

  // An empty range leaves the grids as they were.
  okno->E_DatumOd->setDate(QDate(2025, 1, 1));
  okno->E_DatumDo->setDate(QDate(2025, 1, 31));
  okno->B_Zpracovat->click();
  EXPECT_EQ(okno->G_Data->model()->rowCount(), 5);
  okno->Zavri();
  // The window may be destroyed only once the event loop runs, so its end is waited for.
  QTRY_VERIFY(okno.isNull());
}

TEST_F(Analyza, TheArrangedWindowFitsTheScreen) {
  hx::ui::testing::Obrazovka1366 obrazovka;
  Vytvor_HX_F_ANA01();
  QPointer<THX_F_ANA01> okno = HX_F_ANA01;
  okno->Spojeni = db();
  ASSERT_TRUE(obrazovka.zobraz(okno));
  okno->E_DatumOd->setDate(kBrezen.datumOd);
  okno->E_DatumDo->setDate(kBrezen.datumDo);
  okno->B_Zpracovat->click();
  // The zones are filled before measuring, so the layout is judged with fields, filters and a
  // pivot in place.
  okno->UmistiPole(QStringLiteral("dok_kodpoj"), TZonaPivotu::Radky);
  okno->UmistiPole(QStringLiteral("dok_mesic"), TZonaPivotu::Sloupce);
  okno->UmistiPole(QStringLiteral("rad_kod"), TZonaPivotu::Filtry);
  okno->UmistiPole(QStringLiteral("rad_body"), TZonaPivotu::Hodnoty);
  // Each finding is one text about a control that does not fit; they are joined so a failure shows
  // them all.
  const QStringList nalezy = obrazovka.nalezy(okno, QStringLiteral("HX_F_ANA01"));
  EXPECT_TRUE(nalezy.isEmpty()) << nalezy.join(u'\n').toStdString();
  okno->Zavri();
  QTRY_VERIFY(okno.isNull());
}

TEST_F(Analyza, WithoutTheRightTheWindowCloses) {
  omez({"REG"});
  QStringList chyby;
  // Set after omez(), which created the service the window will ask.
  dmopr->zobrazChybu = [&](const QString &, const QString &t) { chyby << t; };
  Vytvor_HX_F_ANA01();
  QPointer<THX_F_ANA01> okno = HX_F_ANA01;
  AutoCreateForm_HX_F_ANA01();
  // ANA01 was not granted, so opening the window reports one error and the window closes by
  // itself.
  EXPECT_EQ(chyby, QStringList{QStringLiteral("K této operaci nemáte oprávnění.")});
  QTRY_VERIFY(okno.isNull());
}

} // namespace
