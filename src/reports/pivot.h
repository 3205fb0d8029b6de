// The pivot of the insurer data analysis: rows held column by column with each distinct value stored once,
// fields arranged into rows, columns, filters and measures (sum, count), nodes that expand and collapse,
// subtotals and totals, and the grid of cells that the window shows, exports and prints. Window-free.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

namespace hx::sestavy {

/// The loaded rows: per field the code of each row's value and the distinct values (code 0 is the empty
/// value), so that grouping compares whole numbers and a value is formatted once.
class TDataPivotu {
public:
  enum TTyp : quint8 { Text, Cele, Desetinne, Datum };
  struct TSloupec {
    QString nazev;
    TTyp typ = Text;
    bool cislo() const { return typ == Cele || typ == Desetinne; } ///< a number: it may be summed
    QVector<qint32> kody;    ///< per row
    QList<QVariant> hodnoty; ///< per code; [0] the empty value
    QVector<double> cisla;   ///< per code, for the sums
    QStringList texty;       ///< per code, as shown
  };

  void vyprazdni();
  /// Starts the columns, each with its kind.
  void zacni(const QStringList &pole, const QList<TTyp> &typy);
  /// Appends one row (one value per field; an invalid or null value is the empty value).
  void pridejRadek(const QVariantList &radek);
  /// Formats the distinct values; called once after the last row.
  void dokonci();

  int pocetRadku() const { return m_radku; }
  int pocetPoli() const { return int(m_sloupce.size()); }
  const TSloupec &sloupec(int pole) const { return m_sloupce[pole]; }
  int pole(const QString &nazev) const;
  QStringList nazvyPoli() const;
  /// A value as shown: decimals "%2.2n", whole numbers "%g", dates "d. M. yyyy".
  static QString text(TTyp typ, const QVariant &v);

  /// Adds a value to a column and gives its code (for loaders that read values themselves).
  qint32 kod(int pole, const QVariant &v);
  void pridejKod(int pole, qint32 kod) { m_sloupce[pole].kody.append(kod); }
  void dalsiRadek() { ++m_radku; }

private:
  QList<TSloupec> m_sloupce;
  // Per column: value keys to codes. Texts, days and numbers each have their own key form.
  QList<QHash<QString, qint32>> m_kodyTextu;
  QList<QHash<qint64, qint32>> m_kodyCisel;
  int m_radku = 0;
};

enum class TMira : quint8 { Soucet, Pocet };

struct THodnotaPivotu {
  int pole = -1;
  TMira mira = TMira::Soucet;
};

struct TFiltrPivotu {
  int pole = -1;
  QStringList skryte; ///< shown texts of the values left out
};

/// What the user arranged; fields by their index in the data.
struct TRozvrzeniPivotu {
  QList<int> radky, sloupce;
  QList<TFiltrPivotu> filtry;
  QList<THodnotaPivotu> hodnoty;
  QSet<int> sestupne; ///< fields sorted descending
  /// Collapsed nodes by their path of shown values ("r" or "s", the level's values joined by U+001F).
  QSet<QString> sbalene;
};

/// One cell of the grid.
struct TBunkaPivotu {
  enum Druh : quint8 { Prazdna, Pole, Zahlavi, Hodnota, Mezisoucet, Celkem };
  Druh druh = Prazdna;
  QString text;     ///< as exported: without the expand mark
  QVariant hodnota; ///< the number of a value cell: double for decimals, qint64 for whole numbers
  QString uzel;     ///< the path of a header that expands or collapses, empty otherwise
  bool sbaleny = false;
};

/// The grid: header rows on top, row headers on the left, then the values.
struct TMrizkaPivotu {
  int radkuZahlavi = 0, sloupcuZahlavi = 0;
  int radku = 0, sloupcu = 0;
  QVector<TBunkaPivotu> bunky;
  const TBunkaPivotu &bunka(int r, int s) const { return bunky[r * sloupcu + s]; }
  TBunkaPivotu &bunka(int r, int s) { return bunky[r * sloupcu + s]; }
};

/// The caption of a measure: "Součet rad_body", "Počet rad_kod".
QString PopisHodnoty(const TDataPivotu &d, const THodnotaPivotu &h);
/// Sums and counts per row and column node over the rows the filters let through.
TMrizkaPivotu SestavPivot(const TDataPivotu &d, const TRozvrzeniPivotu &r);
/// The distinct shown values of a field, in the pivot's order (the empty value first).
QStringList HodnotyPole(const TDataPivotu &d, int pole);
/// Every node of the arrangement's row and column fields collapsed (its subtotal shown in its place).
QSet<QString> VsechnyUzly(const TDataPivotu &d, const TRozvrzeniPivotu &r);
/// The grid as CSV: semicolons, numbers with a decimal comma, texts quoted where they need it, CR LF.
QByteArray CsvPivotu(const TMrizkaPivotu &m);
/// Writes the grid as an XLSX sheet; throws std::runtime_error with the Czech message naming the file.
void XlsxPivotu(const TMrizkaPivotu &m, const QString &soubor);

} // namespace hx::sestavy
