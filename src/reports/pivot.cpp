// The pivot of the insurer data analysis.
#include "reports/pivot.h"

#include <QtCore/QCollator>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QVarLengthArray>

#include <xlsxwriter.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace hx::sestavy {

// Turns loaded rows into coded columns, lays them out as a cross table and writes that table as
// CSV or XLSX. Data must come in order: zacni, pridejRadek for each row, then dokonci, because
// filters, headers and node paths use the texts made there. SestavPivot lets postav build a tree
// of values for each axis while TSoucty adds every passing row into its cells; projdi then
// flattens the trees into lines, and zahlavi and vypln fill the grid. The two exports read only
// the finished grid.
void TDataPivotu::vyprazdni() {
  m_sloupce.clear();
  m_kodyTextu.clear();
  m_kodyCisel.clear();
  m_radku = 0;
}

void TDataPivotu::zacni(const QStringList &pole, const QList<TTyp> &typy) {
  vyprazdni();
  for (qsizetype i = 0; i < pole.size(); ++i) {
    TSloupec s;
    s.nazev = pole[i];
    // A field without a given type is treated as text.
    s.typ = typy.value(i, Text);
    // Code 0 of every field stands for the empty value. The values and their numbers grow
    // together, so a code is an index into both.
    s.hodnoty << QVariant();
    s.cisla << 0.0;
    m_sloupce << s;
  }
  m_kodyTextu.resize(pole.size());
  m_kodyCisel.resize(pole.size());
}

// Returns the code of a value, giving it the next free one when first seen. Equal values of a
// field share a code, so the pivot groups by small integers instead of comparing variants.
qint32 TDataPivotu::kod(int pole, const QVariant &v) {
  if (!v.isValid() || v.isNull())
    return 0;
  TSloupec &s = m_sloupce[pole];
  auto nova = [&s](const QVariant &h, double cislo) {
    s.hodnoty << h;
    s.cisla << cislo;
    return qint32(s.hodnoty.size() - 1);
  };
  switch (s.typ) {
  case Cele:
  case Desetinne: {
    const double c = v.toDouble();
    // The bits of the double are the key, so only exactly equal numbers share a code, not those
    // that merely look the same once rounded for display.
    auto it = m_kodyCisel[pole].constFind(std::bit_cast<qint64>(c));
    if (it != m_kodyCisel[pole].constEnd())
      return it.value();
    const qint32 k = nova(QVariant(c), c);
    m_kodyCisel[pole].insert(std::bit_cast<qint64>(c), k);
    return k;
  }
  case Datum: {
    // Date-times are shown as their day, so that they group by it.
    const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    // A value that gives no valid day counts as empty.
    if (!d.isValid())
      return 0;
    // Days use the same map as numbers; a field has a single type, so the two sorts of keys do not
    // meet in one map.
    auto it = m_kodyCisel[pole].constFind(d.toJulianDay());
    if (it != m_kodyCisel[pole].constEnd())
      return it.value();
    // Days and texts carry the number 0, so their sum is 0 and only a count of them tells
    // anything.
    const qint32 k = nova(QVariant(d), 0);
    m_kodyCisel[pole].insert(d.toJulianDay(), k);
    return k;
  }
  case Text:
    break;
  }
  const QString t = v.toString();
  auto it = m_kodyTextu[pole].constFind(t);
  if (it != m_kodyTextu[pole].constEnd())
    return it.value();
  const qint32 k = nova(QVariant(t), 0);
  m_kodyTextu[pole].insert(t, k);
  return k;
}

// A row shorter than the field list is filled with empty values, so every column keeps one code
// per row.
void TDataPivotu::pridejRadek(const QVariantList &radek) {
  for (int i = 0; i < pocetPoli(); ++i)
    m_sloupce[i].kody.append(kod(i, radek.value(i)));
  ++m_radku;
}

// Formats each distinct value once rather than once per row. It must run again after more rows are
// added, because the texts are indexed by code and would be too few for the new ones.
void TDataPivotu::dokonci() {
  for (TSloupec &s : m_sloupce) {
    s.texty.clear();
    s.texty.reserve(s.hodnoty.size());
    for (const QVariant &v : s.hodnoty)
      s.texty << text(s.typ, v);
  }
}

// Letter case is ignored and the first match wins; -1 means there is no such field.
int TDataPivotu::pole(const QString &nazev) const {
  for (int i = 0; i < pocetPoli(); ++i)
    if (m_sloupce[i].nazev.compare(nazev, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

QStringList TDataPivotu::nazvyPoli() const {
  QStringList v;
  for (const TSloupec &s : m_sloupce)
    v << s.nazev;
  return v;
}

QString TDataPivotu::text(TTyp typ, const QVariant &v) {
  if (!v.isValid() || v.isNull())
    return {};
  switch (typ) {
  case Desetinne:
    return QLocale(QLocale::Czech).toString(v.toDouble(), 'f', 2);
  case Cele:
    // Up to 15 significant digits without a trailing decimal part, so 1200.0 reads 1200.
    return QString::number(v.toDouble(), 'g', 15);
  case Datum: {
    const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    return d.toString(QStringLiteral("d. M. yyyy"));
  }
  case Text:
    break;
  }
  return v.toString();
}

QString PopisHodnoty(const TDataPivotu &d, const THodnotaPivotu &h) {
  return (h.mira == TMira::Soucet ? QStringLiteral("Součet ") : QStringLiteral("Počet ")) + d.sloupec(h.pole).nazev;
}

namespace {

// A control character not expected in values, so that the path of "a" and "bc" differs from that
// of "ab" and "c".
constexpr QChar kOddelovac(0x1f);

// The nodes of one axis: the root (all rows) and a node per distinct path of values of the axis' fields.
struct TOsa {
  // Nodes refer to each other by index, not by pointer, because the list moves as it grows. A
  // parent is always added before its children and so has the lower index.
  struct TUzel {
    int rodic = -1;
    int uroven = 0; ///< 0 the root, n the n-th field
    qint32 kod = 0;
    QList<int> deti;
    QString cesta; ///< the key of `sbalene`
  };
  QList<int> pole;
  // The root is there from the start at index 0.
  QList<TUzel> uzly{TUzel{}};
  QHash<quint64, int> podle;

  // Finds the child of a node with the given value, or adds it. The key holds the parent in the
  // upper 32 bits and the code in the lower: parent 3 and code 5 give 3 * 2^32 + 5. The same value
  // under two parents thus makes two nodes.
  int dite(int rodic, qint32 kod) {
    const quint64 klic = (quint64(quint32(rodic)) << 32) | quint32(kod);
    auto it = podle.constFind(klic);
    if (it != podle.constEnd())
      return it.value();
    TUzel u;
    u.rodic = rodic;
    u.uroven = uzly[rodic].uroven + 1;
    u.kod = kod;
    uzly << u;
    const int id = int(uzly.size() - 1);
    // The parent is indexed again here, since the append above may have moved the list.
    uzly[rodic].deti << id;
    podle.insert(klic, id);
    return id;
  }
};

// Which rows the filters let through.
QVector<bool> propustene(const TDataPivotu &d, const TRozvrzeniPivotu &r) {
  // A row must pass every filter; one hidden value is enough to drop it.
  QVector<bool> v(d.pocetRadku(), true);
  for (const TFiltrPivotu &f : r.filtry) {
    if (f.pole < 0 || f.skryte.isEmpty())
      continue;
    const TDataPivotu::TSloupec &s = d.sloupec(f.pole);
    // Hiding is decided once per distinct value, and the rows then only look up their code. Values
    // that are shown alike are hidden together.
    QVector<bool> skryty(s.texty.size());
    for (qsizetype k = 0; k < s.texty.size(); ++k)
      skryty[k] = f.skryte.contains(s.texty[k]);
    for (int i = 0; i < d.pocetRadku(); ++i)
      if (skryty[s.kody[i]])
        v[i] = false;
  }
  return v;
}

// The order of a field's values: the empty value first, numbers and days by value, texts as Czech sorts them.
QVector<int> poradiHodnot(const TDataPivotu::TSloupec &s) {
  QVector<int> kody(s.hodnoty.size());
  std::iota(kody.begin(), kody.end(), 0);
  QCollator c(QLocale(QLocale::Czech));
  c.setNumericMode(true);
  // Sorting starts behind the first element, which keeps the empty value in front; zacni
  // guarantees that it exists.
  std::sort(kody.begin() + 1, kody.end(), [&](int a, int b) {
    switch (s.typ) {
    case TDataPivotu::Cele:
    case TDataPivotu::Desetinne:
      return s.cisla[a] < s.cisla[b];
    case TDataPivotu::Datum:
      return s.hodnoty[a].toDate() < s.hodnoty[b].toDate();
    case TDataPivotu::Text:
      break;
    }
    return c.compare(s.hodnoty[a].toString(), s.hodnoty[b].toString()) < 0;
  });
  // Turns the sorted list of codes into a rank per code: the order 0, 2, 3, 1 becomes the ranks 0,
  // 3, 1, 2.
  QVector<int> poradi(kody.size());
  for (int i = 0; i < kody.size(); ++i)
    poradi[kody[i]] = i;
  return poradi;
}

void seradDeti(TOsa &o, const TDataPivotu &d, const TRozvrzeniPivotu &r, const char *predpona) {
  QList<QVector<int>> poradi;
  for (int p : o.pole)
    poradi << poradiHodnot(d.sloupec(p));
  // Going by rising index ensures that the parent's path is ready when a child extends it.
  for (int i = 0; i < o.uzly.size(); ++i) {
    TOsa::TUzel &u = o.uzly[i];
    if (u.rodic >= 0) {
      const QString text = d.sloupec(o.pole[u.uroven - 1]).texty[u.kod];
      // The prefix keeps row and column paths apart, as both are looked up in one set of collapsed
      // nodes. Under the row value Praha the value 2024 gets "rPraha", the separator and "2024".
      // Paths hold texts, since codes depend on the order in which values were loaded.
      u.cesta = (u.rodic == 0 ? QString::fromLatin1(predpona) : o.uzly[u.rodic].cesta + kOddelovac) + text;
    }
    if (u.deti.isEmpty())
      continue;
    // Level 1 holds the first field, so the children of a node at level n hold values of the field
    // with index n.
    const QVector<int> &p = poradi[u.uroven];
    // A descending field reverses the whole order, so its empty value comes last.
    const bool sestupne = r.sestupne.contains(o.pole[u.uroven]);
    std::sort(u.deti.begin(), u.deti.end(), [&](int a, int b) {
      const int pa = p[o.uzly[a].kod], pb = p[o.uzly[b].kod];
      return sestupne ? pa > pb : pa < pb;
    });
  }
}

// One line of an axis as shown: a node's own values, the subtotal of an open node, or the total.
struct TPolozkaOsy {
  int uzel = 0;
  enum Druh : quint8 { List, Sbaleny, Mezisoucet, Celkem } druh = List;
};

void projdi(const TOsa &o, const QSet<QString> &sbalene, int uzel, QList<TPolozkaOsy> &v) {
  const TOsa::TUzel &u = o.uzly[uzel];
  if (uzel == 0) {
    for (int d : u.deti)
      projdi(o, sbalene, d, v);
    v << TPolozkaOsy{0, TPolozkaOsy::Celkem};
    return;
  }
  if (u.deti.isEmpty()) {
    v << TPolozkaOsy{uzel, TPolozkaOsy::List};
    return;
  }
  if (sbalene.contains(u.cesta)) {
    v << TPolozkaOsy{uzel, TPolozkaOsy::Sbaleny};
    return;
  }
  for (int d : u.deti)
    projdi(o, sbalene, d, v);
  v << TPolozkaOsy{uzel, TPolozkaOsy::Mezisoucet};
}

// Walks the rows the filters let through, building both axes; `navstiv` gets each row with its paths.
template <class Navsteva>
void postav(const TDataPivotu &d, const TRozvrzeniPivotu &r, TOsa &radky, TOsa &sloupce, Navsteva navstiv) {
  radky.pole = r.radky;
  sloupce.pole = r.sloupce;
  const QVector<bool> ok = propustene(d, r);
  // A path has one node per level including the root, hence one more than there are fields.
  QVarLengthArray<int, 8> cestaR(r.radky.size() + 1), cestaS(r.sloupce.size() + 1);
  cestaR[0] = 0;
  cestaS[0] = 0;
  for (int i = 0; i < d.pocetRadku(); ++i) {
    if (!ok[i])
      continue;
    for (qsizetype k = 0; k < r.radky.size(); ++k)
      cestaR[k + 1] = radky.dite(cestaR[k], d.sloupec(r.radky[k]).kody[i]);
    for (qsizetype k = 0; k < r.sloupce.size(); ++k)
      cestaS[k + 1] = sloupce.dite(cestaS[k], d.sloupec(r.sloupce[k]).kody[i]);
    navstiv(i, cestaR, cestaS);
  }
  // Sorting comes after the walk, when all nodes are known. It reorders only the lists of
  // children, so the node indexes that the visitor has stored stay valid.
  seradDeti(radky, d, r, "r");
  seradDeti(sloupce, d, r, "s");
}

QString textHodnoty(double v, bool desetinne) {
  return desetinne ? QLocale(QLocale::Czech).toString(v, 'f', 2) : QString::number(v, 'g', 15);
}

// The path's value at a level (1…) of a node's line.
int predek(const TOsa &o, int uzel, int uroven) {
  // Climbs from a node to its ancestor at the wanted level; a node already at or above that level
  // is returned as it is.
  while (uzel > 0 && o.uzly[uzel].uroven > uroven)
    uzel = o.uzly[uzel].rodic;
  return uzel;
}

// Per (row node, column node) the measures, in one array.
struct TSoucty {
  // Maps a pair of nodes to the start of its block in the arrays below, with one slot per measure.
  QHash<quint64, qsizetype> bunky;
  QVector<double> hodnoty;
  QVector<qint64> pocty; ///< rows summed into a cell per measure, so that a sum over no value stays empty

  // Adds row i of the data into the cells of all the nodes along its paths.
  template <class Cesta>
  void pricti(const TDataPivotu &d, const TRozvrzeniPivotu &r, int i, const Cesta &cestaR, const Cesta &cestaS) {
    const qsizetype M = r.hodnoty.size();
    // With two row fields and one column field a row is added to 3 * 2 = 6 cells. Subtotals and
    // totals are thus complete after the walk, and a collapsed node has its sum ready.
    for (int a : cestaR)
      for (int b : cestaS) {
        const quint64 klic = (quint64(quint32(a)) << 32) | quint32(b);
        auto it = bunky.find(klic);
        if (it == bunky.end()) {
          it = bunky.insert(klic, hodnoty.size());
          hodnoty.resize(hodnoty.size() + M);
          pocty.resize(pocty.size() + M);
        }
        for (qsizetype m = 0; m < M; ++m) {
          const TDataPivotu::TSloupec &s = d.sloupec(r.hodnoty[m].pole);
          const qint32 k = s.kody[i];
          // Empty values enter neither the sum nor the count.
          if (k == 0)
            continue;
          hodnoty[it.value() + m] += r.hodnoty[m].mira == TMira::Soucet ? s.cisla[k] : 1.0;
          ++pocty[it.value() + m];
        }
      }
  }

  // The value cells of the grid from the sums.
  void vypln(TMrizkaPivotu &g, const TDataPivotu &d, const TRozvrzeniPivotu &r, const QList<TPolozkaOsy> &osaR,
             const QList<TPolozkaOsy> &osaS) const {
    const qsizetype M = r.hodnoty.size();
    // Without measures each column line still takes one grid column, so that its header has a
    // place.
    const int Mx = int(qMax<qsizetype>(M, 1));
    for (qsizetype a = 0; a < osaR.size(); ++a)
      for (qsizetype e = 0; e < osaS.size(); ++e) {
        const quint64 klic = (quint64(quint32(osaR[a].uzel)) << 32) | quint32(osaS[e].uzel);
        auto it = bunky.constFind(klic);
        // The total takes precedence over a subtotal when the two cross. A collapsed node counts
        // as an ordinary value.
        const TBunkaPivotu::Druh druh = osaR[a].druh == TPolozkaOsy::Celkem || osaS[e].druh == TPolozkaOsy::Celkem
                                            ? TBunkaPivotu::Celkem
                                        : osaR[a].druh == TPolozkaOsy::Mezisoucet || osaS[e].druh == TPolozkaOsy::Mezisoucet
                                            ? TBunkaPivotu::Mezisoucet
                                            : TBunkaPivotu::Hodnota;
        for (qsizetype m = 0; m < M; ++m) {
          TBunkaPivotu &b = g.bunka(g.radkuZahlavi + int(a), g.sloupcuZahlavi + int(e) * Mx + int(m));
          b.druh = druh;
          // The cell keeps its kind but stays blank, which tells "no value" apart from a sum of 0.
          if (it == bunky.constEnd() || pocty[it.value() + m] == 0)
            continue;
          const double v = hodnoty[it.value() + m];
          // Only sums of decimal fields keep decimals; counts and whole sums are stored as
          // integers, and XlsxPivotu picks the number format by that type.
          const bool desetinne =
              r.hodnoty[m].mira == TMira::Soucet && d.sloupec(r.hodnoty[m].pole).typ == TDataPivotu::Desetinne;
          b.hodnota = desetinne ? QVariant(v) : QVariant(qint64(std::llround(v)));
          b.text = textHodnoty(v, desetinne);
        }
      }
  }
};

// The header of one axis line: the values of its path, each written where it first appears.
template <class Bunka>
void zahlavi(const TDataPivotu &d, const TOsa &o, const QList<TPolozkaOsy> &osa, int pocetUrovni, Bunka bunka) {
  // The node last written at each level; -1 forces the next one to be written.
  QVector<int> posledni(pocetUrovni + 1, -1);
  for (qsizetype e = 0; e < osa.size(); ++e) {
    const TPolozkaOsy &p = osa[e];
    if (p.druh == TPolozkaOsy::Celkem) {
      TBunkaPivotu &b = bunka(int(e), 0);
      b.druh = TBunkaPivotu::Celkem;
      b.text = QStringLiteral("Celkem");
      continue;
    }
    const int L = o.uzly[p.uzel].uroven;
    for (int u = 1; u <= L; ++u) {
      const int n = predek(o, p.uzel, u);
      const QString text = d.sloupec(o.pole[u - 1]).texty[o.uzly[n].kod];
      TBunkaPivotu &b = bunka(int(e), u - 1);
      // A subtotal names its value again with " celkem" on its own level, even though the value
      // already stands above it.
      if (u == L && p.druh == TPolozkaOsy::Mezisoucet) {
        b.druh = TBunkaPivotu::Mezisoucet;
        b.text = text + QStringLiteral(" celkem");
        continue;
      }
      if (posledni[u] == n)
        continue;
      posledni[u] = n;
      // A new value at this level makes the deeper ones appear again.
      for (int v = u + 1; v <= pocetUrovni; ++v)
        posledni[v] = -1;
      b.druh = TBunkaPivotu::Zahlavi;
      b.text = text;
      // The innermost level has nothing beneath it, so it gets no path to collapse by.
      if (u < pocetUrovni) {
        b.uzel = o.uzly[n].cesta;
        b.sbaleny = p.druh == TPolozkaOsy::Sbaleny && u == L;
      }
    }
  }
}

} // namespace

TMrizkaPivotu SestavPivot(const TDataPivotu &d, const TRozvrzeniPivotu &r) {
  TOsa radky, sloupce;
  const qsizetype M = r.hodnoty.size();
  TSoucty soucty;
  postav(d, r, radky, sloupce,
         [&](int i, const auto &cestaR, const auto &cestaS) { soucty.pricti(d, r, i, cestaR, cestaS); });

  QList<TPolozkaOsy> osaR, osaS;
  projdi(radky, r.sbalene, 0, osaR);
  projdi(sloupce, r.sbalene, 0, osaS);
  const int R = int(r.radky.size()), C = int(r.sloupce.size());
  const int Mx = int(qMax<qsizetype>(M, 1));
  TMrizkaPivotu g;
  // One header row per column field and one more for the names of the row fields and measures.
  // With two row fields, one column field, two measures and four column lines the grid has 2
  // header rows, 2 header columns and 2 + 4 * 2 = 10 columns.
  g.radkuZahlavi = C + 1;
  // At least one header column, so that the total has a place for its caption when there are no
  // row fields.
  g.sloupcuZahlavi = qMax(R, 1);
  g.radku = g.radkuZahlavi + int(osaR.size());
  g.sloupcu = g.sloupcuZahlavi + int(osaS.size()) * Mx;
  g.bunky.resize(qsizetype(g.radku) * g.sloupcu);

  auto pole = [&](int rr, int ss, int p) {
    TBunkaPivotu &b = g.bunka(rr, ss);
    b.druh = TBunkaPivotu::Pole;
    b.text = d.sloupec(p).nazev;
  };
  // Column field names stand at the right edge of the header columns, above the row with the row
  // field names, so the two never share a cell.
  for (int i = 0; i < C; ++i)
    pole(i, g.sloupcuZahlavi - 1, r.sloupce[i]);
  for (int i = 0; i < R; ++i)
    pole(C, i, r.radky[i]);

  zahlavi(d, radky, osaR, R, [&](int e, int u) -> TBunkaPivotu & { return g.bunka(g.radkuZahlavi + e, u); });
  // A column header goes to the first column of its block of measures.
  zahlavi(d, sloupce, osaS, C, [&](int e, int u) -> TBunkaPivotu & { return g.bunka(u, g.sloupcuZahlavi + e * Mx); });
  for (qsizetype e = 0; e < osaS.size(); ++e)
    for (qsizetype m = 0; m < M; ++m) {
      TBunkaPivotu &b = g.bunka(C, g.sloupcuZahlavi + int(e) * Mx + int(m));
      b.druh = TBunkaPivotu::Pole;
      b.text = PopisHodnoty(d, r.hodnoty[m]);
    }

  soucty.vypln(g, d, r, osaR, osaS);
  return g;
}

QStringList HodnotyPole(const TDataPivotu &d, int pole) {
  const TDataPivotu::TSloupec &s = d.sloupec(pole);
  const QVector<int> poradi = poradiHodnot(s);
  QStringList v(s.texty.size());
  for (qsizetype k = 0; k < s.texty.size(); ++k)
    v[poradi[k]] = s.texty[k];
  // Different values can share a text, as 1.001 and 1.002 both read 1,00. Filters go by text, so
  // one entry is enough.
  v.removeDuplicates();
  return v;
}

// Collects the paths of all nodes that have children, on both axes, in the form that `sbalene`
// holds. Filters apply here too, so a node whose rows are all hidden is not listed.
QSet<QString> VsechnyUzly(const TDataPivotu &d, const TRozvrzeniPivotu &r) {
  TOsa radky, sloupce;
  postav(d, r, radky, sloupce, [](int, const auto &, const auto &) {});
  QSet<QString> v;
  for (const TOsa *o : {&radky, &sloupce})
    for (const TOsa::TUzel &u : o->uzly)
      if (u.rodic >= 0 && !u.deti.isEmpty())
        v.insert(u.cesta);
  return v;
}

QByteArray CsvPivotu(const TMrizkaPivotu &m) {
  // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding.
  QByteArray v("\xEF\xBB\xBF");
  for (int r = 0; r < m.radku; ++r) {
    QStringList radek;
    for (int s = 0; s < m.sloupcu; ++s) {
      const TBunkaPivotu &b = m.bunka(r, s);
      if (b.hodnota.isValid()) {
        // Numbers are written from the value, not from the rounded text, without digit grouping.
        // The decimal comma needs no quotes because fields are split by semicolons.
        radek << QString::number(b.hodnota.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        continue;
      }
      QString t = b.text;
      // Texts with a separator, a quote, a line break or outer spaces are quoted, with inner
      // quotes doubled: a;b becomes "a;b".
      if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n')) ||
          t.contains(QLatin1Char('\r')) || t != t.trimmed())
        t = QLatin1Char('"') + t.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
      radek << t;
    }
    v += radek.join(QLatin1Char(';')).toUtf8() + "\r\n";
  }
  return v;
}

void XlsxPivotu(const TMrizkaPivotu &m, const QString &soubor) {
  auto chyba = [&soubor] {
    return std::runtime_error(QStringLiteral("Soubor \"%1\" nelze zapsat.").arg(soubor).toStdString());
  };
  const QByteArray cesta = QFile::encodeName(soubor);
  lxw_workbook *wb = workbook_new(cesta.constData());
  if (!wb)
    throw chyba();
  lxw_worksheet *ws = workbook_add_worksheet(wb, "Analýza dat");
  lxw_format *tucne = workbook_add_format(wb);
  format_set_bold(tucne);
  // Formats cannot be combined at the cell, so each pairing of decimal or whole with plain or bold
  // has its own.
  lxw_format *desetinne = workbook_add_format(wb);
  format_set_num_format(desetinne, "#,##0.00");
  lxw_format *desetinneTucne = workbook_add_format(wb);
  format_set_num_format(desetinneTucne, "#,##0.00");
  format_set_bold(desetinneTucne);
  lxw_format *cele = workbook_add_format(wb);
  format_set_num_format(cele, "0");
  lxw_format *celeTucne = workbook_add_format(wb);
  format_set_num_format(celeTucne, "0");
  format_set_bold(celeTucne);
  // A failed sheet skips the writing but not the closing below, which also frees the workbook.
  if (ws) {
    worksheet_set_column(ws, 0, lxw_col_t(qMax(0, m.sloupcuZahlavi - 1)), 18, nullptr);
    for (int r = 0; r < m.radku; ++r)
      for (int s = 0; s < m.sloupcu; ++s) {
        const TBunkaPivotu &b = m.bunka(r, s);
        const bool souhrn = b.druh == TBunkaPivotu::Celkem || b.druh == TBunkaPivotu::Mezisoucet;
        if (b.hodnota.isValid()) {
          // The stored type, not the value, decides: a decimal sum of 5 is still shown as 5.00.
          const bool d = b.hodnota.typeId() == QMetaType::Double;
          worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(s), b.hodnota.toDouble(),
                                 d ? (souhrn ? desetinneTucne : desetinne) : (souhrn ? celeTucne : cele));
        } else if (!b.text.isEmpty()) {
          worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(s), b.text.toUtf8().constData(),
                                 b.druh == TBunkaPivotu::Hodnota ? nullptr : tucne);
        }
      }
  }
  // The file is written only on closing, so write errors appear here. The close must stay first in
  // the condition, so that it runs even when there is no sheet.
  if (workbook_close(wb) != LXW_NO_ERROR || !ws)
    throw chyba();
}

} // namespace hx::sestavy
