// The print template of our own format: pages of bands, bands of objects placed in millimetres, read
// from and written to its XML text. Window-free.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>

#include <stdexcept>

namespace hx::tisk {

/// A template text that cannot be read; the message is Czech and names the place.
class ChybaSablony : public std::runtime_error {
public:
  explicit ChybaSablony(const QString &zprava);
  QString zprava() const { return m_zprava; }

private:
  QString m_zprava;
};

enum class TypObjektu { Text, Obrazek, Cara, Tvar, CarovyKod, RichText };
enum class TypPasu {
  ReportTitle,
  PageHeader,
  PageFooter,
  MasterData,
  DetailData,
  GroupHeader,
  GroupFooter,
  Child,
  ReportSummary,
  /// The heading of the data band that follows it: printed once before that band's first row, not at all
  /// when the band has no rows.
  Header
};

/// One object of a band. Positions are millimetres from the band's top left corner.
struct TObjekt {
  TypObjektu typ = TypObjektu::Text;
  QString nazev;
  double x = 0, y = 0, sirka = 0, vyska = 0;
  /// Text and rich text: the content with [expressions]; bar code: its data; picture: an expression
  /// giving the picture's bytes (empty: the embedded picture).
  QString obsah;
  QString viditelnost; ///< expression; empty = always shown
  // Text.
  QString pismo = QStringLiteral("Arial");
  double velikost = 10; ///< points
  bool tucne = false, kurziva = false, podtrzene = false;
  Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignTop;
  bool zalamovat = true;
  bool roztahovat = false; ///< the object grows with its text, and its band with it
  QColor barva = Qt::black;
  QColor pozadi; ///< invalid = transparent
  QString ramecek; ///< sides drawn: any of "L", "T", "R", "B"
  double tloustkaRamecku = 0.2; ///< mm
  // Picture.
  QByteArray obrazek; ///< embedded picture (PNG, BMP, JPEG)
  bool zachovatPomer = true;
  // Line and shape.
  QString tvar = QStringLiteral("obdelnik"); ///< obdelnik, elipsa, zaobleny
  double tloustka = 0.2; ///< mm
  bool vyplnit = false;
  // Bar code.
  QString kod = QStringLiteral("code128"); ///< code39, code128, qr
  bool zobrazitText = true;
  /// The group the object moves and is selected with; empty: none.
  QString skupina;
  /// The style of the template the object took its look from; empty: its own look.
  QString styl;
};

/// A named look of text objects, kept with the template and applied to objects in the designer.
struct TStyl {
  QString nazev;
  QString pismo = QStringLiteral("Arial");
  double velikost = 10; ///< points
  bool tucne = false, kurziva = false, podtrzene = false;
  QColor barva = Qt::black;
  QColor pozadi; ///< invalid = transparent
  QString ramecek;
  double tloustkaRamecku = 0.2;
};

/// Gives the object the style's look and remembers the style.
void pouzijStyl(TObjekt &o, const TStyl &s);

struct TPas {
  TypPasu typ = TypPasu::MasterData;
  QString nazev;
  double vyska = 10; ///< mm
  QString dataset;   ///< data bands: the dataset's user name
  /// Detail bands: "field=masterField", the detail rows whose field equals the master row's.
  QString vazba;
  QString podminka;    ///< group header: the expression whose change starts a group
  /// Group header: the expression of its outline entry (`OutlineText`); empty = the group's value.
  QString osnova;
  QString viditelnost; ///< expression; empty = always shown
  bool roztahovat = false;
  bool lzeRozdelit = false;    ///< a band taller than the rest of the page continues on the next one
  bool novaStrana = false;     ///< start a new page before the band (not on the first band of a page)
  bool naKazdeStrane = false;  ///< group header repeated at the top of each page of its group
  int pocetRadku = 0;          ///< data band without dataset: prints this many times
  /// Data bands: rows placed side by side across the page in this many columns, then the next line.
  int sloupce = 1;
  double sirkaSloupce = 0; ///< mm, the step from one column to the next
  QList<TObjekt> objekty;
};

struct TStranka {
  QString nazev;
  double sirka = 210, vyska = 297;            ///< mm, of the paper as it lies (landscape: wider)
  double levy = 10, horni = 10, pravy = 10, dolni = 10;
  bool viditelna = true;
  bool duplex = false;
  /// Expression (mm from the top margin) where the first band of the first page starts: forms
  /// printed from a position on a pre-printed sheet.
  QString pocatek;
  /// The page's outline text (`OutlineText`): which sheet of a form set it is, as a print asks for the sheet.
  QString osnova;
  QList<TPas> pasy;
};

struct TSablona {
  QString nazev;
  int kopie = 1;
  QStringList promenne;  ///< declared variables, with their defaults in `vychoziHodnoty`
  QMap<QString, QString> vychoziHodnoty;
  QStringList datasety;  ///< user names of the datasets the template reads
  /// Statements (expressions separated by ';') run before the pages are prepared, and after.
  QString predPripravou;
  QString poPripraveni;
  QList<TStyl> styly;
  QList<TStranka> stranky;

  /// The first object of that name in any page, or null.
  TObjekt *najdiObjekt(const QString &nazev);
};

/// Reads a template; throws ChybaSablony for a text that is not one.
TSablona nactiSablonu(const QByteArray &xml);
QByteArray ulozSablonu(const TSablona &sablona);

QString nazevTypuPasu(TypPasu typ);
QString nazevTypuObjektu(TypObjektu typ);
/// Whether the type stands for a band that prints dataset rows.
bool jeDatovyPas(TypPasu typ);

} // namespace hx::tisk
