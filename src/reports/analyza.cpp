// The insurer data analysis: loading the lines and printing the pivot.
#include "reports/analyza.h"

#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"
#include "core/session/HX_U_DMOPR.h"
#include "print/tisk_dokladu.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtGui/QFontMetricsF>
#include <QtSql/QSqlQuery>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hx::sestavy {

// Reads billed lines from a database view into a pivot and, separately, lays a finished pivot grid
// out into printable pages. One field table drives both the select list and the pivot's columns,
// with the same test for personal fields, so result column i is pivot column i. NactiAnalyzu gets
// its query from DotazAnalyzy and must be given the same personal-data flag for both uses.
// TiskPivotu needs no database: it works from the grid, the title and the selection text alone.
const QList<TPoleAnalyzy> &PoleAnalyzy() {
  using T = TDataPivotu;
  // A new entry reaches the query and the pivot together. The order decides the column positions,
  // and the type tells the pivot how to treat the values.
  static const QList<TPoleAnalyzy> v = {
      {"pac_pacid", T::Cele, false},       {"dok_rok", T::Cele, false},           {"dok_mesic", T::Cele, false},
      {"dok_dokl", T::Cele, false},        {"dok_typdok", T::Text, false},        {"dok_chardok", T::Text, false},
      {"dok_pracoviste", T::Text, false},  {"dok_icp", T::Text, false},           {"dok_odb", T::Text, false},
      {"dok_stred", T::Text, false},       {"dok_ordinace", T::Text, false},      {"dok_psymbol", T::Text, false},
      {"dok_kodpoj", T::Text, false},      {"pac_cispojist", T::Text, true},      {"dok_druhPojisteni", T::Text, false},
      {"dok_icpZad", T::Text, false},      {"dok_odbZad", T::Text, false},        {"dok_stredZad", T::Text, false},
      {"dok_datZad", T::Datum, false},     {"dok_davka", T::Cele, false},         {"dok_datum", T::Datum, false},
      {"rad_dat", T::Datum, false},        {"rad_kod", T::Text, false},           {"rad_kva", T::Text, false},
      {"rad_zub", T::Text, false},         {"rad_mno", T::Cele, false},           {"rad_body", T::Desetinne, false},
      {"rad_pma", T::Desetinne, false},    {"pac_rodCis", T::Text, true},         {"pac_kodPoj", T::Text, false},
      {"pac_prijmeni", T::Text, true},     {"pac_jmeno", T::Text, true},          {"pac_titul", T::Text, true},
      {"pac_titulZa", T::Text, true},      {"pac_datNar", T::Datum, true},        {"pac_pohlavi", T::Text, false},
      {"pac_tUlice", T::Text, true},       {"pac_tObec", T::Text, true},          {"pac_tPSC", T::Text, true},
  };
  return v;
}

// Without the HX_F_DMOPR object the answer is yes; with it, the flag p of the right "REG" decides.
bool SmiOsobniUdaje() { return !HX_F_DMOPR || HX_F_DMOPR->OpravneniFce(Uzivatel(), QStringLiteral("REG")).p; }

// The personal columns are left out of the select itself, so without the flag their values do not
// leave the database.
TPodminka DotazAnalyzy(const THX_F_ANA01_Nastaveni &n, bool osobni) {
  QStringList sloupce;
  for (const TPoleAnalyzy &p : PoleAnalyzy())
    if (osobni || !p.osobni)
      sloupce << QLatin1String(p.nazev);
  TPodminky c;
  // Both ends belong to the range. The cast to a date drops the time of day, so a line from the
  // evening of the last day still counts.
  c.pridej(QStringLiteral("(rad_dat::date >= ? and rad_dat::date <= ?)"), {n.datumOd, n.datumDo});
  // The view names the document's columns with the prefix "dok_"; the rights of the reports apply to them.
  for (const TDatovePravo &p : kDatovaPrava)
    c.pridej(PodminkaDatovehoPrava(QLatin1String(p.kod), QString::fromLatin1(p.sloupec).replace(QLatin1String("dok."), QLatin1String("dok_"))));
  const TPodminka w = c.spoj();
  return {QStringLiteral("select %1 from V_DokRadPac where %2").arg(sloupce.join(QLatin1String(", ")), w.sql), w.hodnoty};
}

namespace {

// Lets the map be searched with a string_view, without building a std::string for each cell.
// Stored keys and searched views go through the same hash, which the lookup depends on.
struct HashTextu {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
/// A column's cell texts as the server wrote them, each with its value's code.
using KodyTextu = std::unordered_map<std::string, qint32, HashTextu, std::equal_to<>>;

} // namespace

// The pivot is filled in a fixed order: zacni with the columns, one code per column and dalsiRadek
// for each line, then dokonci. An empty result returns before zacni, which is why `d` stays
// untouched.
int NactiAnalyzu(const QSqlDatabase &db, const THX_F_ANA01_Nastaveni &n, bool osobni, TDataPivotu &d) {
  const TPodminka q = DotazAnalyzy(n, osobni);
  QSqlQuery r = hx::data::spust(db, q.sql, q.hodnoty);
  // This call to next already stands on the first line, hence the do-while below; a plain while
  // loop would skip that line. A size other than zero is not enough, since Qt reports -1 when the
  // size is unknown.
  if (r.size() == 0 || !r.next())
    return 0;
  QStringList pole;
  QList<TDataPivotu::TTyp> typy;
  for (const TPoleAnalyzy &p : PoleAnalyzy())
    if (osobni || !p.osobni) {
      pole << QLatin1String(p.nazev);
      typy << p.typ;
    }
  d.zacni(pole, typy);
  const int n_ = int(pole.size());
  // A year holds a million lines of a few thousand distinct values per column: a cell whose text the column met
  // before takes that text's code, and only a new text is converted and coded by its value (texts of one value,
  // such as the times of one day, share its code).
  const auto *v = dynamic_cast<const hx::data::PgVysledek *>(r.result());
  // One map for each column, because a code has meaning only within its column. Without the direct
  // result the vector is empty, and the loop never reaches the line that indexes it.
  std::vector<KodyTextu> kodyTextu(std::size_t(v ? n_ : 0));
  int radku = 0;
  do {
    for (int i = 0; i < n_; ++i) {
      const char *t = v ? v->text(i) : nullptr;
      if (!t) {
        // With the direct result a missing text is stored as code 0; without it the value is coded
        // the ordinary way.
        d.pridejKod(i, v ? 0 : d.kod(i, r.value(i)));
        continue;
      }
      KodyTextu &kody = kodyTextu[std::size_t(i)];
      // The view only points into the result, so a new key is stored as a std::string of its own.
      const std::string_view text(t, std::size_t(v->delka(i)));
      auto it = kody.find(text);
      // If 1000 lines carry the same text in a column, d.kod runs once and the other 999 lines
      // take the code from the map.
      if (it == kody.end())
        it = kody.emplace(std::string(text), d.kod(i, r.value(i))).first;
      d.pridejKod(i, it->second);
    }
    d.dalsiRadek();
    ++radku;
  } while (r.next());
  d.dokonci();
  return radku;
}

namespace {

// A4 landscape in millimetres; the layout below stays in millimetres and converts only where font
// metrics are involved.
constexpr double kSirka = 297, kVyska = 210, kOkraj = 10;
constexpr double kPismo = 8;
const QString kRodina = QStringLiteral("Arial");

// Measures and places the texts of the pages. The fonts must stay declared before the metrics,
// since members are initialised in the order of declaration and the metrics are built from the
// fonts.
struct TSazec {
  QFont pismo = hx::tisk::pismoObjektu(kRodina, kPismo, false, false, false);
  QFont tucne = hx::tisk::pismoObjektu(kRodina, kPismo, true, false, false);
  QFontMetricsF fm{pismo, hx::tisk::merneZarizeni()};
  QFontMetricsF fmTucne{tucne, hx::tisk::merneZarizeni()};
  // The bold font sets the height for plain rows too, so that all rows are equally high and the
  // rows per page can be computed by division.
  double vyskaRadku() const { return fmTucne.height() / hx::tisk::kJednotekNaMm + 1.2; }
  double sirka(const QString &t, bool tucny) const {
    return (tucny ? fmTucne : fm).horizontalAdvance(t) / hx::tisk::kJednotekNaMm;
  }

  // A text in a cell, cut to its width, right-aligned for numbers.
  hx::tisk::TPolozka text(const QRectF &r, QString t, bool tucny, bool vpravo, const QString &ramecek = {}) const {
    hx::tisk::TPolozka p;
    p.druh = hx::tisk::TPolozka::Text;
    p.r = r;
    p.rodinaPisma = kRodina;
    p.velikost = kPismo;
    p.tucne = tucny;
    p.ramecek = ramecek;
    p.tloustkaRamecku = 0.1;
    const QFontMetricsF &m = tucny ? fmTucne : fm;
    // Half a millimetre stays free on each side of the cell.
    const double volno = (r.width() - 1.0) * hx::tisk::kJednotekNaMm;
    t = m.elidedText(t, Qt::ElideRight, volno);
    // Measured after the shortening, since right alignment needs the width of the text that is
    // really printed. A 12 mm text in a 30 mm cell starts at 30 - 0.5 - 12 = 17.5 mm.
    const double w = m.horizontalAdvance(t) / hx::tisk::kJednotekNaMm;
    const double x = vpravo ? r.width() - 0.5 - w : 0.5;
    p.radky << t;
    // The vertical position is the baseline of the text: a small gap from the top plus the font's
    // ascent.
    p.poziceRadku << QPointF(x, 0.6 + m.ascent() / hx::tisk::kJednotekNaMm);
    return p;
  }
};

} // namespace

// Splits the columns into bands and the data rows into blocks and makes one page for each pair,
// all blocks of one band before the next band. Widths, bands and blocks are settled first, because
// the footer of the first page already prints the total number of pages.
hx::tisk::TPripravenaSestava TiskPivotu(const TMrizkaPivotu &m, const QString &titulek, const QString &vyber) {
  using hx::tisk::TPolozka;
  const TSazec s;
  hx::tisk::TPripravenaSestava v;
  v.nazev = titulek;
  // Column widths from their longest text, within bounds, so that a long name does not take the page.
  QVector<double> sirky(m.sloupcu, 12.0);
  for (int r = 0; r < m.radku; ++r)
    for (int c = 0; c < m.sloupcu; ++c) {
      const TBunkaPivotu &b = m.bunka(r, c);
      const bool tucny = b.druh != TBunkaPivotu::Hodnota && b.druh != TBunkaPivotu::Prazdna;
      // A text above several measure columns may run over its neighbours: it is not measured.
      if (r < m.radkuZahlavi - 1 && c >= m.sloupcuZahlavi)
        continue;
      // The width only grows, from 12 mm up to 60 mm. A text of 20 mm asks for 22 mm; one of 75 mm
      // gets 60 mm and is shortened when printed.
      sirky[c] = qBound(sirky[c], s.sirka(b.text, tucny) + 2.0, 60.0);
    }
  const double sirkaStrany = kSirka - 2 * kOkraj;
  double zahlavi = 0;
  for (int c = 0; c < m.sloupcuZahlavi; ++c)
    zahlavi += sirky[c];
  // The column bands: the value columns that fit beside the row headers.
  QList<QPair<int, int>> pasy;
  // With row headers of 60 mm and value columns of 40 mm, five columns make 260 mm and fit into
  // 277 mm; the sixth would make 300 mm and opens a new band. The test k == c accepts the first
  // column even when it is too wide, otherwise the loop would never advance.
  for (int c = m.sloupcuZahlavi; c < m.sloupcu;) {
    double w = zahlavi;
    int k = c;
    while (k < m.sloupcu && (k == c || w + sirky[k] <= sirkaStrany))
      w += sirky[k++];
    pasy << qMakePair(c, k);
    c = k;
  }
  // A grid without value columns still gets one band, which holds just the row headers.
  if (pasy.isEmpty())
    pasy << qMakePair(m.sloupcuZahlavi, m.sloupcuZahlavi);
  const double h = s.vyskaRadku();
  // The top leaves three row heights for the title, the selection and a gap; the bottom leaves one
  // for the footer.
  const double horni = kOkraj + 3 * h, dolni = kVyska - kOkraj - h;
  // Counts data rows only, as the header rows repeat on every page. At least one is kept, so the
  // division below cannot be by zero.
  const int radkuNaStranu = qMax(1, int((dolni - horni) / h) - m.radkuZahlavi);
  const int datovych = m.radku - m.radkuZahlavi;
  // Rounds up: 101 rows at 40 per page give (101 + 39) / 40 = 3 blocks. A grid without data rows
  // still gets one page.
  const int pocetBloku = qMax(1, (datovych + radkuNaStranu - 1) / radkuNaStranu);
  const int stran = pocetBloku * int(pasy.size());
  const QString pata = hx::tisk::TextCopyright();
  for (const QPair<int, int> &pas : pasy)
    for (int blok = 0; blok < pocetBloku; ++blok) {
      hx::tisk::TPripravenaStrana strana;
      strana.sirka = kSirka;
      strana.vyska = kVyska;
      const int cislo = int(v.strany.size()) + 1;
      strana.polozky << s.text(QRectF(kOkraj, kOkraj, sirkaStrany, h), titulek, true, false);
      strana.polozky << s.text(QRectF(kOkraj, kOkraj + h, sirkaStrany, h), vyber, false, false);
      strana.polozky << s.text(QRectF(kOkraj, dolni, sirkaStrany / 2, h), pata, false, false);
      strana.polozky << s.text(QRectF(kOkraj + sirkaStrany / 2, dolni, sirkaStrany / 2, h),
                               QStringLiteral("Strana: %1 / %2").arg(cislo).arg(stran), false, true);
      QList<int> radky;
      for (int r = 0; r < m.radkuZahlavi; ++r)
        radky << r;
      // The test against m.radku ends the last block early when fewer rows remain.
      for (int r = 0; r < radkuNaStranu; ++r)
        if (m.radkuZahlavi + blok * radkuNaStranu + r < m.radku)
          radky << m.radkuZahlavi + blok * radkuNaStranu + r;
      QList<int> sloupce;
      for (int c = 0; c < m.sloupcuZahlavi; ++c)
        sloupce << c;
      for (int c = pas.first; c < pas.second; ++c)
        sloupce << c;
      double y = horni;
      for (int r : radky) {
        double x = kOkraj;
        for (int c : sloupce) {
          const TBunkaPivotu &b = m.bunka(r, c);
          const bool tucny = b.druh != TBunkaPivotu::Hodnota && b.druh != TBunkaPivotu::Prazdna;
          // Cells that hold a value are aligned to the right, the others to the left.
          const bool cislo_ = b.hodnota.isValid();
          // A header above several measure columns runs over them when its own is too narrow.
          double w = sirky[c];
          // Widens over the empty cells that follow and stops at the next filled one or at the
          // edge of the band: 12 mm with two empty neighbours of 14 mm gives 40 mm.
          if (r < m.radkuZahlavi - 1 && c >= m.sloupcuZahlavi)
            for (int k = c + 1; k < pas.second && m.bunka(r, k).text.isEmpty() && m.bunka(r, k).druh == TBunkaPivotu::Prazdna; ++k)
              w += sirky[k];
          if (!b.text.isEmpty())
            strana.polozky << s.text(QRectF(x, y, w, h), b.text, tucny, cislo_);
          // Advances by the column's own width even after a widened header, so that the columns
          // stay aligned between rows.
          x += sirky[c];
        }
        // Drawn after the row's cells, when x has reached the right edge of the last column; the
        // line is therefore as long as the table.
        if (r == m.radkuZahlavi - 1) {
          TPolozka cara;
          cara.druh = TPolozka::Cara;
          cara.r = QRectF(QPointF(kOkraj, y + h), QPointF(x, y + h));
          cara.tloustka = 0.2;
          strana.polozky << cara;
        }
        y += h;
      }
      v.strany << strana;
    }
  return v;
}

} // namespace hx::sestavy
