// The report engine: expressions, groups with totals over many rows, page numbers, splits, the PDF's
// text where the preview has it, PDF/A-3b with an attachment, ZPL, bar codes and the template format.
#include "print/kresleni.h"
#include "print/pdf.h"
#include "print/sablona.h"
#include "print/sestava.h"
#include "print/vyrazy.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>

using namespace hx::tisk;

namespace {

// Runs the report engine from end to end on templates and rows built in memory. Small helpers make
// objects, bands and a grouped template; TSestavovac lays them out over a TPametovyDataset, and
// the tests compare the texts and positions of the placed items with values worked out separately.
// The PDF tests write the export to a temporary folder and read it back with pdftotext and qpdf,
// so both programs must be installed. Expressions are tested without a report, through this class
// as their source of variables and fields. Functions registered by a test work on that test's
// local variables.
class Promenne : public KontextVyrazu {
public:
  QMap<QString, QVariant> v;
  TPametovyDataset *ds = nullptr;
  // The key is compared exactly as written. False marks the name as unknown, which the evaluator
  // turns into a ChybaVyrazu, as the `Neznama` case shows.
  bool promenna(const QString &n, QVariant &h) const override {
    if (!v.contains(n))
      return false;
    h = v.value(n);
    return true;
  }
  // Answers for one dataset name, "Pacienti", and reads the row that is current, so the test moves
  // to a row before it evaluates anything. Without a dataset every field is unknown.
  bool pole(const QString &d, const QString &p, QVariant &h) const override {
    return ds && d == u"Pacienti" && ds->hodnota(p, h);
  }
};

// The position is in millimetres from the band's corner, not the page's; fields not set here keep
// the defaults of TObjekt.
TObjekt text(double x, double y, double w, double h, const QString &obsah) {
  TObjekt o;
  o.x = x;
  o.y = y;
  o.sirka = w;
  o.vyska = h;
  o.obsah = obsah;
  return o;
}

// The name comes from the type, so two bands of one type, such as two group headers, share a name.
TPas pas(TypPasu typ, double vyska, QList<TObjekt> objekty = {}) {
  TPas p;
  p.typ = typ;
  p.nazev = nazevTypuPasu(typ);
  p.vyska = vyska;
  p.objekty = objekty;
  return p;
}

/// A list of 300 procedures in two group levels (insurer, then doctor) with totals and page numbers.
TSablona sablonaSeSkupinami() {
  TSablona t;
  t.nazev = QStringLiteral("Přehled výkonů");
  TStranka s;
  s.pasy << pas(TypPasu::ReportTitle, 12, {text(0, 0, 190, 10, QStringLiteral("Přehled výkonů"))});
  s.pasy << pas(TypPasu::PageHeader, 8, {text(0, 0, 100, 6, QStringLiteral("Výkon")), text(150, 0, 40, 6, QStringLiteral("Body"))});
  // A group header prints when the value of its `podminka` changes. The field is written with
  // quotes here and without them in the footer; both forms have to reach the same column.
  TPas g1 = pas(TypPasu::GroupHeader, 7, {text(0, 0, 190, 6, QStringLiteral("Pojišťovna [<Vykony.\"poj\">]"))});
  g1.podminka = QStringLiteral("<Vykony.\"poj\">");
  TPas g2 = pas(TypPasu::GroupHeader, 7, {text(5, 0, 185, 6, QStringLiteral("Lékař [<Vykony.lekar>]"))});
  g2.podminka = QStringLiteral("<Vykony.lekar>");
  TPas m = pas(TypPasu::MasterData, 5, {text(10, 0, 100, 5, QStringLiteral("[<Vykony.kod>]")),
                                        text(150, 0, 40, 5, QStringLiteral("[<Vykony.body>]"))});
  m.dataset = QStringLiteral("Vykony");
  // The footers are added in the reverse order of the headers, the doctor's before the insurer's,
  // because the inner group closes first.
  TPas f2 = pas(TypPasu::GroupFooter, 7, {text(5, 0, 185, 6, QStringLiteral("Celkem lékař [<Vykony.lekar>]: [SUM(<Vykony.body>)] bodů, [COUNT()] výkonů"))});
  TPas f1 = pas(TypPasu::GroupFooter, 7, {text(0, 0, 190, 6, QStringLiteral("Celkem pojišťovna [<Vykony.poj>]: [SUM(<Vykony.body>)]"))});
  s.pasy << g1 << g2 << m << f2 << f1;
  s.pasy << pas(TypPasu::ReportSummary, 8, {text(0, 0, 190, 6, QStringLiteral("Celkem: [SUM(<Vykony.body>)]"))});
  // The number of pages is known only when the layout is complete, so this line depends on the
  // second pass.
  s.pasy << pas(TypPasu::PageFooter, 8, {text(0, 0, 190, 6, QStringLiteral("Strana [Page] / [TotalPages]"))});
  t.stranky << s;
  return t;
}

// Makes rows whose groups can be worked out by hand. Integer division cuts the rows into thirds:
// for 300, rows 0 to 99 get insurer 111, the next hundred 211, the last 311. The doctor changes
// every 20 rows from A to D and starts again, so rows 80 to 99 are A once more and form a second
// group of that doctor under 111. The code is padded to five digits, 09000 for row 0, and the
// points run from 1 to 7.
TPametovyDataset vykony(int n) {
  TPametovyDataset d({QStringLiteral("poj"), QStringLiteral("lekar"), QStringLiteral("kod"), QStringLiteral("body")});
  for (int i = 0; i < n; ++i)
    d.pridej({QStringLiteral("%1").arg(111 + 100 * (i * 3 / n)), QStringLiteral("MUDr. %1").arg(QChar(u'A' + (i / 20) % 4)),
              QStringLiteral("%1").arg(9000 + i, 5, 10, QLatin1Char('0')), double(i % 7 + 1)});
  return d;
}

// Gives one string per text item in the order of placement, its laid-out lines joined by line
// feeds; pictures, shapes and codes are passed over.
QStringList textyStrany(const TPripravenaStrana &s) {
  QStringList out;
  for (const TPolozka &p : s.polozky)
    if (p.druh == TPolozka::Text)
      out << p.radky.join(u'\n');
  return out;
}

// Runs a program to its end, without a time limit, and returns what it wrote to standard error, so
// an empty result means it started and had no complaint. If it cannot start, the returned text
// says so and `stdoutData` and `rc` stay untouched, which is why a caller sets `rc` to -1
// beforehand.
QString spust(const QString &program, const QStringList &args, QByteArray *stdoutData = nullptr, int *rc = nullptr) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForStarted())
    return QStringLiteral("%1 did not start").arg(program);
  p.waitForFinished(-1);
  if (stdoutData)
    *stdoutData = p.readAllStandardOutput();
  if (rc)
    *rc = p.exitCode();
  return QString::fromUtf8(p.readAllStandardError());
}

} // namespace

TEST(Vyrazy, EvaluatesOperatorsFieldsAndFunctions) {
  TPametovyDataset d({QStringLiteral("prijmeni"), QStringLiteral("datnar"), QStringLiteral("castka"), QStringLiteral("prijem")});
  d.pridej({QStringLiteral("Nováková"), QDate(1985, 3, 4), 1234.5, QDateTime(QDate(1985, 3, 4), QTime(9, 5, 7))});
  // Fields are read from the current row, so the move has to come before the first expression.
  d.presun(0);
  Promenne k;
  k.ds = &d;
  k.v.insert(QStringLiteral("Pocet"), 3);
  struct Pripad {
    const char *vyraz;
    const char *vysledek;
  };
  // Each result is compared as text in Czech form: a decimal comma and a no-break space between
  // thousands. `7 div 2 + 7 mod 2` is 3 + 1. In a date format `mm` means the month in `dd.mm.yyyy`
  // but minutes after `hh`, hence 09:05. Copy counts characters from 1, so four characters of
  // Nováková give Nová.
  const Pripad pripady[] = {
      {"1 + 2 * 3", "7"},
      {"(1 + 2) * 3", "9"},
      {"7 div 2 + 7 mod 2", "4"},
      {"'Pan' + 'í ' + <Pacienti.\"prijmeni\">", "Paní Nováková"},
      {"IIF(Pocet > 2, 'víc', 'méně')", "víc"},
      {"Pocet = 3 and not (Pocet <> 3)", "True"},
      {"FormatFloat('#,##0.00', <Pacienti.castka>)", "1\u00a0234,50"},
      // Halves of the last shown digit round up, though 1.005 and 12.705 are stored a hair below them.
      {"FormatFloat('0.00', 1.005) + ' ' + FormatFloat('#,##0.00', 12.705) + ' ' + FormatFloat('0.0', -2.25)", "1,01 12,71 -2,3"},
      // A '#' decimal shows only when it is not a trailing zero: a count of 3 reads 3, not 3,000.
      {"FormatFloat('#,##0.###', 3) + ' ' + FormatFloat('#,##0.###', 2.5) + ' ' + FormatFloat('#,##0.###', 1234.0625) + ' ' + "
       "FormatFloat('0.0#', 2)",
       "3 2,5 1\u00a0234,063 2,0"},
      {"FormatDateTime('dd.mm.yyyy', <Pacienti.datnar>)", "04.03.1985"},
      {"FormatDateTime('d.m.yyyy hh:mm', <Pacienti.prijem>)", "4.3.1985 09:05"},
      {"FormatDateTime('h:nn:ss', <Pacienti.prijem>)", "9:05:07"},
      {"DateToStr(<Pacienti.datnar>)", "4.3.1985"},
      {"Copy(<Pacienti.prijmeni>, 1, 4) + IntToStr(Length('abc'))", "Nová3"},
      {"UpperCase(Trim('  ab '))", "AB"},
      {"ZeroPad(7, 3)", "007"},
  };
  // The literals are UTF-8; reading them as Latin-1 would break the accented letters and the
  // no-break spaces.
  for (const Pripad &p : pripady)
    EXPECT_EQ(jakoText(vyhodnot(QString::fromUtf8(p.vyraz), k)), QString::fromUtf8(p.vysledek)) << p.vyraz;
  // A doubled opening bracket stands for one literal bracket, so `[[kód]` prints as [kód] and is
  // not evaluated, while `[Pocet]` after it is.
  EXPECT_EQ(dosad(QStringLiteral("Pacient [<Pacienti.prijmeni>], [[kód] [Pocet]"), k), QStringLiteral("Pacient Nováková, [kód] 3"));
}

TEST(Vyrazy, ReachesNothingButItsFunctions) {
  Promenne k;
  // What a script language could do is not in the expression language: each is an unknown name.
  for (const char *v : {"LoadFromFile('/etc/passwd')", "Exec('rm -rf /')", "ExecSQL('delete from Users')",
                        "CreateOleObject('x')"})
    EXPECT_THROW(vyhodnot(QString::fromLatin1(v), k), ChybaVyrazu) << v;
  // In turn: a missing operand, a string without its closing quote, an open parenthesis, an
  // unknown name and a division by zero. Each has to end as the same exception type, which a
  // caller can catch in one place.
  for (const char *v : {"1 +", "'neukončený", "(1", "Neznama", "1 / 0"})
    EXPECT_THROW(vyhodnot(QString::fromLatin1(v), k), ChybaVyrazu) << v;
  // The program's own functions are the only way out, and only those it installs.
  int volano = 0;
  zapisFunkci({QStringLiteral("UlozPDF"), QStringLiteral("procedure UlozPDF()"), [&volano](const QVariantList &) {
                 ++volano;
                 return QVariant();
               }});
  // Two statements in one text, separated by a semicolon. The lower-case spelling must find the
  // function too, hence two calls.
  proved(QStringLiteral("ulozpdf(); UlozPDF()"), k);
  EXPECT_EQ(volano, 2);
}

TEST(Sestava, GroupsTotalsAndPageNumbersOverThreeHundredRows) {
  const TSablona t = sablonaSeSkupinami();
  TPametovyDataset d = vykony(300);
  TZdrojDat zdroj;
  // The source keeps a bare pointer, so the dataset has to outlive the layout.
  zdroj.pridej(QStringLiteral("Vykony"), &d);
  const TPripravenaSestava r = TSestavovac(t, &zdroj, {}).priprav();
  const int n = int(r.strany.size());
  ASSERT_GT(n, 5);
  // The expected sums repeat the formula of `vykony` instead of asking the engine. 300 rows are 42
  // full cycles of 28 points and six more rows worth 21, together 1197; the insurers get 395, 399
  // and 403.
  double celkem = 0;
  QMap<QString, double> zaPojistovnu;
  for (int i = 0; i < 300; ++i) {
    celkem += i % 7 + 1;
    zaPojistovnu[QStringLiteral("%1").arg(111 + 100 * (i * 3 / 300))] += i % 7 + 1;
  }
  QStringList vse;
  for (int i = 0; i < n; ++i) {
    const QStringList texty = textyStrany(r.strany[i]);
    // The first page must already name the final count, which a single pass could not know.
    EXPECT_TRUE(texty.contains(QStringLiteral("Strana %1 / %2").arg(i + 1).arg(n))) << i;
    vse << texty;
    // Nothing is placed below the page footer's top or over the bottom margin.
    for (const TPolozka &p : r.strany[i].polozky)
      EXPECT_LE(p.r.bottom(), 297 - 10 + 1e-6);
  }
  EXPECT_TRUE(vse.contains(QStringLiteral("Celkem: %1").arg(celkem)));
  for (auto it = zaPojistovnu.cbegin(); it != zaPojistovnu.cend(); ++it)
    EXPECT_TRUE(vse.contains(QStringLiteral("Celkem pojišťovna %1: %2").arg(it.key()).arg(it.value()))) << it.key().toStdString();
  // Every row once, and each doctor's group closed with its own count.
  EXPECT_EQ(vse.filter(QRegularExpression(QStringLiteral("^09\\d{3}$"))).size(), 300);
  // Adding up the counts printed by the doctors' footers must give 300 again. A count that ran on
  // from group to group would give more, and a lost row less.
  const QStringList soucty = vse.filter(QStringLiteral("Celkem lékař"));
  int vykonu = 0;
  for (const QString &s : soucty)
    vykonu += QRegularExpression(QStringLiteral("(\\d+) výkonů")).match(s).captured(1).toInt();
  EXPECT_EQ(vykonu, 300);
  // The search respects case: the headers start with a capital letter, while the insurer footers
  // have the word in lower case and are not counted. Three matches therefore mean one header per
  // insurer.
  EXPECT_EQ(vse.filter(QStringLiteral("Pojišťovna ")).size(), 3);
}

namespace {

/// One line per row of "Vykony" and a closing band of `typ` over it, prepared.
TPripravenaSestava radkySeZaverem(TPametovyDataset &d, const QString &radek, TypPasu typ, const QString &zaver) {
  TSablona t;
  TStranka s;
  TPas m = pas(TypPasu::MasterData, 6, {text(0, 0, 100, 5, radek)});
  m.dataset = QStringLiteral("Vykony");
  s.pasy << m << pas(typ, 8, {text(0, 0, 190, 6, zaver)});
  t.stranky << s;
  TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("Vykony"), &d);
  // The engine holds a reference to the template and a pointer to the source, so both must live
  // until priprav() returns. The prepared report holds its pages by value and can leave the
  // function.
  return TSestavovac(t, &zdroj, {}).priprav();
}

} // namespace

TEST(Sestava, PageFooterTotalsTheRowsPrintedOnItsPage) {
  TPametovyDataset d = vykony(120);
  // 120 rows of 6 mm take 720 mm, more than two A4 pages can hold, so there is a page in the
  // middle as well as a first and a last one.
  const TPripravenaSestava r = radkySeZaverem(d, QStringLiteral("Řádek [<Vykony.body>]"), TypPasu::PageFooter,
                                               QStringLiteral("Na straně: [SUM(<Vykony.body>)], [COUNT()]"));
  ASSERT_GT(r.strany.size(), 2);
  for (qsizetype i = 0; i < r.strany.size(); ++i) {
    double soucet = 0;
    int pocet = 0;
    QString paticka;
    for (const QString &x : textyStrany(r.strany[i]))
      if (x.startsWith(QStringLiteral("Řádek "))) {
        // The prefix "Řádek " is six characters long and the rest is the number. The expected
        // total is thus built from what stands on the page, not from the dataset, and shows a
        // footer that counted a row moved to the next page.
        soucet += x.mid(6).toDouble();
        ++pocet;
      } else if (x.startsWith(QStringLiteral("Na straně: "))) {
        paticka = x;
      }
    EXPECT_EQ(paticka, QStringLiteral("Na straně: %1, %2").arg(soucet).arg(pocet)) << "page " << i + 1;
  }
}

TEST(Sestava, MinAndMaxOrderDatesByTheCalendar) {
  TPametovyDataset d({QStringLiteral("den")});
  // The dates are chosen so that other orders fail: as text, 1.7.2024 would be the smallest and
  // 5.3.2024 the largest. The true extremes are the second and third rows, so taking the first and
  // last row fails too.
  for (const QDate &den : {QDate(2024, 3, 5), QDate(2023, 12, 31), QDate(2024, 7, 1), QDate(2024, 1, 2)})
    d.pridej({den});
  const TPripravenaSestava r = radkySeZaverem(d, QStringLiteral("[<Vykony.den>]"), TypPasu::ReportSummary,
                                               QStringLiteral("Od [MIN(<Vykony.den>)] do [MAX(<Vykony.den>)]"));
  ASSERT_EQ(r.strany.size(), 1);
  EXPECT_TRUE(textyStrany(r.strany[0]).contains(QStringLiteral("Od 31.12.2023 do 1.7.2024"))) << textyStrany(r.strany[0]).join(u'|').toStdString();
}

TEST(Sestava, StretchedTextSplitsAcrossPagesWithoutLosingLines) {
  TSablona t;
  TStranka s;
  s.vyska = 100; // a small page: 80 mm between the margins
  TObjekt dlouhy = text(0, 0, 100, 5, QString());
  QStringList radky;
  for (int i = 1; i <= 60; ++i)
    radky << QStringLiteral("Řádek %1").arg(i);
  dlouhy.obsah = radky.join(u'\n');
  // Three settings work together: the object may grow with its text, the band may grow with the
  // object, and the band may be divided between pages.
  dlouhy.roztahovat = true;
  TPas p = pas(TypPasu::MasterData, 5, {dlouhy});
  p.roztahovat = true;
  p.lzeRozdelit = true;
  s.pasy << pas(TypPasu::ReportTitle, 20, {text(0, 0, 100, 5, QStringLiteral("Záhlaví"))}) << p;
  t.stranky << s;
  // No source is needed, because the data band names no dataset; it prints once.
  const TPripravenaSestava r = TSestavovac(t, nullptr, {}).priprav();
  ASSERT_GE(r.strany.size(), 3);
  QStringList vse;
  for (const TPripravenaStrana &st : r.strany)
    for (const TPolozka &x : st.polozky) {
      // The lower limit is 100 mm less the 10 mm margin. The baselines are checked besides the
      // rectangle, since a line could hang out of a rectangle that itself fits.
      vse << x.radky;
      EXPECT_LE(x.r.bottom(), 90 + 1e-6);
      for (const QPointF &b : x.poziceRadku)
        EXPECT_LE(x.r.top() + b.y(), 90 + 1e-6);
    }
  // With the title taken out, the lines of all pages must equal the input in order, so a line
  // lost, repeated or swapped at a page break fails.
  vse.removeAll(QStringLiteral("Záhlaví"));
  EXPECT_EQ(vse, radky);
}

TEST(Sestava, StartPositionVisibilityAndDetailRows) {
  TSablona t;
  TStranka s;
  // With PoziceTisku 3 the expression gives (3 - 1) * 10 = 20 mm, added below the 10 mm top
  // margin.
  s.pocatek = QStringLiteral("(PoziceTisku - 1) * 10");
  TPas m = pas(TypPasu::MasterData, 6, {text(0, 0, 50, 5, QStringLiteral("[<Master.id>]"))});
  m.dataset = QStringLiteral("Master");
  TPas d = pas(TypPasu::DetailData, 5, {text(10, 0, 50, 5, QStringLiteral("[<Detail.polozka>]"))});
  d.dataset = QStringLiteral("Detail");
  // The detail's field stands left of the equals sign and the master's field right of it.
  d.vazba = QStringLiteral("masterId=id");
  TPas skryty = pas(TypPasu::Child, 5, {text(0, 0, 50, 5, QStringLiteral("skryto"))});
  // The condition is asked for each master row, so the child is left out after master 1 and
  // printed after master 2.
  skryty.viditelnost = QStringLiteral("<Master.id> = 2");
  s.pasy << m << skryty << d;
  t.stranky << s;
  TPametovyDataset master({QStringLiteral("id")});
  master.pridej({1});
  master.pridej({2});
  TPametovyDataset detail({QStringLiteral("masterId"), QStringLiteral("polozka")});
  // The rows of the two masters are mixed, so each master has to pick its own; b1 and b2 keep
  // their order.
  detail.pridej({2, QStringLiteral("b1")});
  detail.pridej({1, QStringLiteral("a1")});
  detail.pridej({2, QStringLiteral("b2")});
  TZdrojDat z;
  z.pridej(QStringLiteral("Master"), &master);
  z.pridej(QStringLiteral("Detail"), &detail);
  const TPripravenaSestava r = TSestavovac(t, &z, {{QStringLiteral("PoziceTisku"), 3}}).priprav();
  ASSERT_EQ(r.strany.size(), 1);
  EXPECT_EQ(textyStrany(r.strany[0]), (QStringList{"1", "a1", "2", "skryto", "b1", "b2"}));
  EXPECT_NEAR(r.strany[0].polozky.first().r.top(), 10 + 20, 1e-6) << "the first band starts 2 cm lower";
}

TEST(Sestava, AHeadingPrintsOnceAboveItsDataBandsRowsAndNotForNone) {
  // Two masters, one with two details and one without: the heading of the details (and its child) stands above
  // the first detail only; the master's own heading once above the first master; a note band without a
  // dataset once per master.
  TSablona t;
  TStranka s;
  TPas hm = pas(TypPasu::Header, 5, {text(0, 0, 50, 5, QStringLiteral("Dekursy"))});
  TPas m = pas(TypPasu::MasterData, 6, {text(0, 0, 50, 5, QStringLiteral("[<Master.id>]"))});
  m.dataset = QStringLiteral("Master");
  TPas poznamka = pas(TypPasu::DetailData, 5, {text(0, 0, 50, 5, QStringLiteral("záznam [<Master.id>]"))});
  TPas hd = pas(TypPasu::Header, 5, {text(0, 0, 50, 5, QStringLiteral("Předepsané léky"))});
  TPas dite = pas(TypPasu::Child, 5, {text(0, 0, 50, 5, QStringLiteral("Rp. Poč. Lék"))});
  TPas d = pas(TypPasu::DetailData, 5, {text(10, 0, 50, 5, QStringLiteral("[<Detail.polozka>]"))});
  d.dataset = QStringLiteral("Detail");
  d.vazba = QStringLiteral("masterId=id");
  s.pasy << hm << m << poznamka << hd << dite << d;
  t.stranky << s;
  TPametovyDataset master({QStringLiteral("id")});
  master.pridej({1});
  master.pridej({2});
  TPametovyDataset detail({QStringLiteral("masterId"), QStringLiteral("polozka")});
  // Both rows belong to master 2. After "záznam 1" neither the heading nor its child may appear.
  detail.pridej({2, QStringLiteral("b1")});
  detail.pridej({2, QStringLiteral("b2")});
  TZdrojDat z;
  z.pridej(QStringLiteral("Master"), &master);
  z.pridej(QStringLiteral("Detail"), &detail);
  const TPripravenaSestava r = TSestavovac(t, &z, {}).priprav();
  ASSERT_EQ(r.strany.size(), 1);
  EXPECT_EQ(textyStrany(r.strany[0]),
            (QStringList{"Dekursy", "1", "záznam 1", "2", "záznam 2", "Předepsané léky", "Rp. Poč. Lék", "b1", "b2"}));
  // The band type is kept by the template file.
  EXPECT_EQ(nazevTypuPasu(TypPasu::Header), QStringLiteral("Header"));
}

TEST(Sestava, BandsCallTheProgramAndFootersPrintTheirTotalsRows) {
  // Rows of two groups; the data band adds each row to a total per currency that the group header empties
  // (both from their visibility, asked once as the band prints), and the group footer lists that total's rows
  // two to a line.
  TSablona t;
  TStranka s;
  TPas h = pas(TypPasu::GroupHeader, 5, {text(0, 0, 50, 5, QStringLiteral("[<Radky.skupina>]"))});
  h.podminka = QStringLiteral("<Radky.skupina>");
  // The function is called for its effect and returns an empty value; `or true` keeps the band
  // visible whatever it returns.
  h.viditelnost = QStringLiteral("Vynuluj() or true");
  TPas m = pas(TypPasu::MasterData, 5);
  m.dataset = QStringLiteral("Radky");
  m.viditelnost = QStringLiteral("Pricti() or true");
  TPas f = pas(TypPasu::GroupFooter, 5, {text(0, 0, 50, 5, QStringLiteral("Celkem"))});
  TPas meny = pas(TypPasu::DetailData, 5, {text(0, 0, 30, 5, QStringLiteral("[<Meny.castka>] [<Meny.mena>]"))});
  meny.dataset = QStringLiteral("Meny");
  // The totals run across in two columns of 40 mm before a new line starts, which the positions at
  // the end check.
  meny.sloupce = 2;
  meny.sirkaSloupce = 40;
  s.pasy << h << m << f << meny;
  t.stranky << s;
  TPametovyDataset radky({QStringLiteral("skupina"), QStringLiteral("mena"), QStringLiteral("castka")});
  radky.pridej({QStringLiteral("A"), QStringLiteral("CZK"), 10});
  radky.pridej({QStringLiteral("A"), QStringLiteral("EUR"), 2});
  radky.pridej({QStringLiteral("A"), QStringLiteral("CZK"), 5});
  radky.pridej({QStringLiteral("B"), QStringLiteral("USD"), 1});
  TPametovyDataset meny_({QStringLiteral("mena"), QStringLiteral("castka")});
  QMap<QString, double> soucty;
  // Rebuilds the dataset from the map, whose keys are sorted, so CZK comes before EUR whatever
  // order the rows arrive in.
  const auto obnov = [&] {
    meny_.vyprazdni();
    for (auto i = soucty.cbegin(); i != soucty.cend(); ++i)
      meny_.pridej({i.key(), i.value()});
  };
  // Both functions capture locals by reference and may be called only while this test is running.
  zapisFunkci({QStringLiteral("Vynuluj"), QStringLiteral("procedure Vynuluj()"), [&](const QVariantList &) {
                 soucty.clear();
                 obnov();
                 return QVariant();
               }});
  // Reads the current row of `radky`, so the engine must have moved to a row before it asks
  // whether the band is visible. Asking twice for one row would add its amount twice.
  zapisFunkci({QStringLiteral("Pricti"), QStringLiteral("procedure Pricti()"), [&](const QVariantList &) {
                 QVariant mena, castka;
                 radky.hodnota(QStringLiteral("mena"), mena);
                 radky.hodnota(QStringLiteral("castka"), castka);
                 soucty[mena.toString()] += castka.toDouble();
                 obnov();
                 return QVariant();
               }});
  TZdrojDat z;
  z.pridej(QStringLiteral("Radky"), &radky);
  z.pridej(QStringLiteral("Meny"), &meny_);
  const TPripravenaSestava r = TSestavovac(t, &z, {}).priprav();
  ASSERT_EQ(r.strany.size(), 1);
  // Group A adds 10 and 5 to 15 CZK beside 2 EUR; the header of B empties the map, so just 1 USD
  // is left. The data band has no objects and adds no text.
  EXPECT_EQ(textyStrany(r.strany[0]), (QStringList{"A", "Celkem", "15 CZK", "2 EUR", "B", "Celkem", "1 USD"}));
  const QList<TPolozka> &p = r.strany[0].polozky;
  EXPECT_NEAR(p[3].r.left() - p[2].r.left(), 40, 1e-6) << "two totals side by side";
  EXPECT_NEAR(p[3].r.top(), p[2].r.top(), 1e-6);
}

TEST(Sestava, ThePageHeadersChildrenFollowItOnEveryPage) {
  // The selection of a report prints under the page header on every page, after the report title.
  TSablona t = sablonaSeSkupinami();
  QList<TPas> &p = t.stranky[0].pasy;
  TPas vyber = pas(TypPasu::Child, 6, {text(0, 0, 190, 5, QStringLiteral("Nastavené výběry"))});
  vyber.viditelnost = QStringLiteral("TiskVyberu = 'true'");
  // Index 2 is right behind the report title and the page header, which makes the band a child of
  // the page header.
  p.insert(2, vyber);
  TPametovyDataset d = vykony(300);
  TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("Vykony"), &d);
  // The condition compares with the text 'true', so the variable is passed as a string and not as
  // a bool.
  for (const bool tisk : {true, false}) {
    const TPripravenaSestava r =
        TSestavovac(t, &zdroj, {{QStringLiteral("TiskVyberu"), tisk ? QStringLiteral("true") : QStringLiteral("false")}})
            .priprav();
    ASSERT_GT(r.strany.size(), 1);
    for (const TPripravenaStrana &s : r.strany) {
      const QStringList texty = textyStrany(s);
      const qsizetype h = texty.indexOf(QStringLiteral("Výkon"));
      ASSERT_GE(h, 0);
      // "Výkon" is followed by "Body", so the child is two places on. value() gives an empty
      // string past the end, which keeps a short page from failing on the index.
      EXPECT_EQ(texty.value(h + 2) == QStringLiteral("Nastavené výběry"), tisk) << "under the header's two captions";
    }
    EXPECT_EQ(textyStrany(r.strany[0]).first(), QStringLiteral("Přehled výkonů")) << "the title comes first";
  }
}

TEST(Pdf, TextStandsWhereThePreviewHasIt) {
  const TSablona t = sablonaSeSkupinami();
  TPametovyDataset d = vykony(300);
  TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("Vykony"), &d);
  const TPripravenaSestava r = TSestavovac(t, &zdroj, {}).priprav();
  QTemporaryDir dir;
  const QString soubor = dir.filePath(QStringLiteral("sestava.pdf"));
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(exportujPdf(r, {QStringLiteral("HX"), QStringLiteral("Přehled"), {}, {}, {}, {}}, false));
  f.close();
  const QString html = dir.filePath(QStringLiteral("slova.html"));
  // With -bbox pdftotext writes each word with its box in points, grouped by page. The comparison
  // with an empty string covers a failed start as well as a reported error.
  ASSERT_EQ(spust(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), soubor, html}), QString());
  QFile h(html);
  ASSERT_TRUE(h.open(QIODevice::ReadOnly));
  // The PDF's pages and, for each page-number text, its word positions against the prepared page.
  QXmlStreamReader x(h.readAll());
  QList<QList<QPair<QString, QPointF>>> strany;
  while (!x.atEnd()) {
    x.readNext();
    if (!x.isStartElement())
      continue;
    if (x.name() == u"page")
      strany.append(QList<QPair<QString, QPointF>>());
    else if (x.name() == u"word") {
      // The left edge and the bottom edge of the word's box; y grows downwards, as on the prepared
      // page.
      const double xmin = x.attributes().value(QLatin1String("xMin")).toDouble();
      const double ymax = x.attributes().value(QLatin1String("yMax")).toDouble();
      strany.last().append({x.readElementText(), QPointF(xmin, ymax)});
    }
  }
  ASSERT_EQ(strany.size(), r.strany.size());
  const double ptNaMm = 72.0 / 25.4;
  for (qsizetype i = 0; i < r.strany.size(); ++i) {
    // The page number's line: "Strana", n, "/", N.
    const TPolozka *cislo = nullptr;
    for (const TPolozka &p : r.strany[i].polozky)
      if (p.druh == TPolozka::Text && p.radky.value(0).startsWith(QLatin1String("Strana ")))
        cislo = &p;
    ASSERT_NE(cislo, nullptr);
    // A line's position is relative to its item, so the item's corner is added before millimetres
    // become points.
    const QPointF nahled = (cislo->r.topLeft() + cislo->poziceRadku[0]) * ptNaMm;
    bool nalezeno = false;
    // The PDF gives the line as four separate words, so the search stops where three more would
    // not follow.
    for (qsizetype w = 0; w + 3 < strany[i].size(); ++w)
      if (strany[i][w].first == u"Strana") {
        nalezeno = true;
        EXPECT_EQ(strany[i][w + 1].first, QString::number(i + 1));
        EXPECT_EQ(strany[i][w + 3].first, QString::number(r.strany.size()));
        EXPECT_NEAR(strany[i][w].second.x(), nahled.x(), 1.0);
        EXPECT_NEAR(strany[i][w].second.y(), nahled.y(), 3.0) << "baseline and descent apart";
      }
    EXPECT_TRUE(nalezeno) << i;
    // The same rows on the same page, each where the preview put it.
    const QRegularExpression kod(QStringLiteral("^09\\d{3}$"));
    QStringList vPdf, vNahledu;
    for (const auto &slovo : strany[i])
      if (kod.match(slovo.first).hasMatch())
        vPdf << slovo.first;
    for (const TPolozka &p : r.strany[i].polozky)
      if (p.druh == TPolozka::Text && kod.match(p.radky.value(0)).hasMatch()) {
        vNahledu << p.radky[0];
        // Each code occurs in one row of the report, so the first match is the right word.
        const auto it = std::find_if(strany[i].cbegin(), strany[i].cend(), [&p](const auto &s) { return s.first == p.radky[0]; });
        ASSERT_NE(it, strany[i].cend()) << p.radky[0].toStdString();
        EXPECT_NEAR(it->second.x(), (p.r.left() + p.poziceRadku[0].x()) * ptNaMm, 1.0);
        EXPECT_NEAR(it->second.y(), (p.r.top() + p.poziceRadku[0].y()) * ptNaMm, 3.0);
      }
    // Comparing the lists also catches rows that the PDF has in another order or on another page,
    // which the position checks alone would miss.
    EXPECT_EQ(vPdf, vNahledu) << "page " << i + 1;
  }
}

TEST(Pdf, PdfA3bWithAnAttachmentPassesQpdfAndKeepsTheFileExact) {
  TSablona t;
  TStranka s;
  s.pasy << pas(TypPasu::ReportTitle, 20, {text(0, 0, 190, 10, QStringLiteral("Zpráva pro pacienta Příliš žluťoučký kůň"))});
  t.stranky << s;
  const TPripravenaSestava r = TSestavovac(t, nullptr, {}).priprav();
  QByteArray priloha;
  // 37 is odd, so the values run through all 256 bytes, zero and line ends included. Any
  // conversion of text on the way would change the attachment.
  for (int i = 0; i < 5000; ++i)
    priloha.append(char(i * 37 % 256));
  MetadataPdf m{QStringLiteral("HX"), QStringLiteral("Dekurs"), QStringLiteral("Ordinace Nová"), QStringLiteral("MUDr."),
                QStringLiteral("Nováková Jana"), QDateTime(QDate(2026, 1, 2), QTime(10, 0))};
  const QByteArray pdf = exportujPdf(r, m, true, {{QStringLiteral("vysledky.bin"), priloha, QStringLiteral("application/octet-stream"), QStringLiteral("Výsledky")}});
  ASSERT_TRUE(pdf.startsWith("%PDF-1.7"));
  QTemporaryDir dir;
  const QString soubor = dir.filePath(QStringLiteral("a3.pdf"));
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(pdf);
  f.close();
  // Stays -1 if qpdf cannot be started, and the check for 0 then fails.
  int rc = -1;
  QByteArray out;
  spust(QStringLiteral("qpdf"), {QStringLiteral("--check"), soubor}, &out, &rc);
  EXPECT_EQ(rc, 0) << out.toStdString();
  EXPECT_TRUE(out.contains("No syntax or stream encoding errors")) << out.toStdString();
  spust(QStringLiteral("qpdf"), {QStringLiteral("--show-attachment=vysledky.bin"), soubor}, &out, &rc);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(out, priloha);
  // The metadata say PDF/A-3b and agree with the document information.
  spust(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), soubor, dir.filePath(QStringLiteral("q.pdf"))});
  QFile q(dir.filePath(QStringLiteral("q.pdf")));
  ASSERT_TRUE(q.open(QIODevice::ReadOnly));
  const QByteArray text = q.readAll();
  EXPECT_TRUE(text.contains("<pdfaid:part>3</pdfaid:part>"));
  EXPECT_TRUE(text.contains("<pdfaid:conformance>B</pdfaid:conformance>"));
  EXPECT_TRUE(text.contains("/OutputIntents"));
  EXPECT_TRUE(text.contains("/AFRelationship /Data"));
  EXPECT_TRUE(text.contains("<pdf:Producer>Ordinace Nová</pdf:Producer>"));
  // The search ends at the seconds, because a time zone that may follow depends on the machine.
  EXPECT_TRUE(text.contains("/CreationDate (D:20260102100000"));
}

TEST(Zpl, LabelsAreWrittenByteExact) {
  // Two labels of 58 × 1 mm (464 × 8 dots), the left 4 mm of each black.
  TSablona t;
  TStranka s;
  s.sirka = 58;
  s.vyska = 1;
  // Without margins the shape starts at the very first dot of the label.
  s.levy = s.horni = s.pravy = s.dolni = 0;
  TObjekt cerna;
  cerna.typ = TypObjektu::Tvar;
  cerna.sirka = 4;
  cerna.vyska = 1;
  cerna.vyplnit = true;
  cerna.tloustka = 0;
  TPas m = pas(TypPasu::MasterData, 1, {cerna});
  // The band has no dataset; the fixed row count makes it print once.
  m.pocetRadku = 1;
  s.pasy << m;
  t.stranky << s << s;
  const TPripravenaSestava r = TSestavovac(t, nullptr, {}).priprav();
  ASSERT_EQ(r.strany.size(), 2);
  // 4 mm are 32 dots, or 4 bytes, written as eight hex digits F. The other 54 of the row's 58
  // bytes are white, two zeros each.
  const QByteArray radek = "FFFFFFFF" + QByteArray(2 * (58 - 4), '0');
  QByteArray bitmapa;
  for (int i = 0; i < 8; ++i)
    bitmapa += radek;
  // 464 stands for two things: the width in dots after ^PW, and in ^GFA the size of the bitmap, 58
  // bytes times 8 rows.
  const QByteArray stitek = "^XA^PW464^LS0^FO0,0^GFA,464,464,58," + bitmapa + "^FS^XZ";
  EXPECT_EQ(exportujZpl(r), stitek + stitek);
}

TEST(CarovyKod, KnownSymbols) {
  // Code 128 "HX": start B (104), H (40), X (56), checksum (104 + 40 + 2 * 56) % 103 = 50, stop.
  const QList<quint8> b = pruhyCode128(QStringLiteral("HX"));
  QList<quint8> ocekavane;
  // Each digit is the width of one bar or gap in modules. Four symbols have six elements and the
  // stop has seven, 31 in all.
  for (const char *vzor : {"211214", "231113", "331121", "231131", "2331112"})
    for (const char *c = vzor; *c; ++c)
      ocekavane << quint8(*c - '0');
  EXPECT_EQ(b, ocekavane);
  // Code 39: start, one character and stop with their gaps; lower case folds, other signs cannot.
  EXPECT_EQ(pruhyCode39(QStringLiteral("a")).size(), 3 * 9 + 2);
  // A character outside the set empties the whole result instead of being left out, so a caller
  // can tell that there is nothing to draw.
  EXPECT_TRUE(pruhyCode39(QStringLiteral("ř")).isEmpty());
  int strana = 0;
  // Ten digits fit the smallest QR symbol, 21 modules a side; the list is flat, 441 modules.
  EXPECT_EQ(modulyQR(QStringLiteral("8501011234"), strana).size(), 21 * 21);
  EXPECT_EQ(strana, 21);
}

TEST(Sablona, RoundTripsAndRejectsWhatIsNotATemplate) {
  TSablona t = sablonaSeSkupinami();
  // Fills in parts that the grouped template lacks: variables with a default, a dataset name, a
  // bold text, a picture and columns.
  t.promenne << QStringLiteral("TextCopyright");
  t.vychoziHodnoty.insert(QStringLiteral("TextCopyright"), QStringLiteral("HX"));
  t.datasety << QStringLiteral("Vykony");
  t.stranky[0].pasy[0].objekty[0].tucne = true;
  TObjekt obr;
  obr.typ = TypObjektu::Obrazek;
  obr.nazev = QStringLiteral("Podpis");
  // The length is given for the four bytes, which are no complete picture: the format must carry
  // them as they are, without decoding them.
  obr.obrazek = QByteArray("\x89PNG", 4);
  t.stranky[0].pasy[0].objekty << obr;
  t.stranky[0].pasy[1].sloupce = 4;
  t.stranky[0].pasy[1].sirkaSloupce = 52.5;
  const QByteArray xml = ulozSablonu(t);
  const TSablona zpet = nactiSablonu(xml);
  // Saving again and comparing the text covers each value that was written. A value the writer
  // leaves out would pass unnoticed, hence the separate checks of fields below.
  EXPECT_EQ(ulozSablonu(zpet), xml);
  EXPECT_EQ(zpet.stranky[0].pasy[1].sloupce, 4);
  EXPECT_EQ(zpet.stranky[0].pasy[1].sirkaSloupce, 52.5);
  EXPECT_EQ(zpet.stranky[0].pasy.size(), t.stranky[0].pasy.size());
  EXPECT_EQ(zpet.stranky[0].pasy[2].podminka, t.stranky[0].pasy[2].podminka);
  EXPECT_EQ(zpet.stranky[0].pasy[0].objekty[1].obrazek, obr.obrazek);
  // In turn: empty input, a foreign root element, a width that is no number, an unknown band type
  // and elements left open. Each must throw rather than give a partly filled template.
  for (const char *chybna : {"", "<Report/>", "<Sablona><Stranka sirka='x'/></Sablona>",
                             "<Sablona><Stranka><Pas typ='Nic'/></Stranka></Sablona>", "<Sablona><Stranka>"})
    EXPECT_THROW(nactiSablonu(QByteArray(chybna)), ChybaSablony) << chybna;
}
