// The export formats of prepared reports: HTML of our own, spreadsheets through libxlsxwriter and our own
// OpenDocument writer over libzip, text documents, pictures.
#include "print/exporty.h"

#include "print/kresleni.h"
#include "print/nahled_sestavy.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryFile>
#include <QtCore/QXmlStreamWriter>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace hx::tisk {

namespace {

// Turns the laid-out pages of a prepared report into HTML, ODS, ODT, XLSX or PNG and hands the
// finished bytes to ulozExport. Exportuj is the entry that picks the builder by format. The
// formats that carry only text share one path: radkyTextu groups the texts of a page into lines,
// RadkyStrany joins those lines for ODT, and TabulkaSestavy gives them rows and columns for both
// spreadsheets. HTML keeps the page geometry in millimetres and embeds what is not text as
// pictures, while PNG renders whole pages. Both OpenDocument builders end in dokumentOpenDocument,
// which packs the parts with zabal. Failures of files and archives are thrown as
// std::runtime_error.
[[noreturn]] void chyba(const QString &soubor, const QString &proc) {
  throw std::runtime_error(QStringLiteral("Soubor „%1“ nelze zapsat: %2").arg(soubor, proc).toStdString());
}

/// The texts of a page with their line, sorted top to bottom, then left to right.
struct TextStrany {
  // Points into `polozky` of the page given to radkyTextu and is not owned: the page must outlive
  // the result, and its list must not change meanwhile.
  const TPolozka *p;
  QString text;
};
// Gathers the text items that hold more than blanks, sorts them, then cuts the sequence into
// lines. Items of other kinds are left out, so a page of pictures alone gives an empty list; a
// line in the result has at least one text.
QList<QList<TextStrany>> radkyTextu(const TPripravenaStrana &s) {
  QList<const TPolozka *> texty;
  for (const TPolozka &p : s.polozky)
    if (p.druh == TPolozka::Text && !p.radky.join(QString()).trimmed().isEmpty())
      texty << &p;
  std::stable_sort(texty.begin(), texty.end(), [](const TPolozka *a, const TPolozka *b) {
    if (std::fabs(a->r.top() - b->r.top()) > 1)
      return a->r.top() < b->r.top();
    return a->r.left() < b->r.left();
  });
  QList<QList<TextStrany>> out;
  double vrch = -1000;
  for (const TPolozka *p : texty) {
    // The top edge is compared with the first text of the line, not with the previous text, so a
    // line cannot creep downwards. Tops of 10.0, 10.8 and 11.2 mm coming in this order give one
    // line of two texts and a new line for the third.
    if (out.isEmpty() || std::fabs(p->r.top() - vrch) > 1) {
      out << QList<TextStrany>();
      vrch = p->r.top();
    }
    // A text wrapped into several lines inside its item becomes one string here, its lines parted
    // by spaces.
    out.last() << TextStrany{p, p->radky.join(u' ').trimmed()};
  }
  return out;
}

// A whole number or one with a decimal comma, with blanks between the thousands; codes with a leading zero
// stay texts.
const QRegularExpression &vzorCisla() {
  // Compiled once, because it is matched against each text of a report. The whole part is 0,
  // groups of three digits after a space or a no-break space, or plain digits: "1 234,50", "0,5"
  // and "-12" match, while "007", "1 23" and "12.5" stay texts.
  static const QRegularExpression v(
      QStringLiteral("^-?(?:0|[1-9][0-9]{0,2}(?:[ \u00a0][0-9]{3})+|[1-9][0-9]*)(?:,[0-9]+)?$"));
  return v;
}

/// An item that is not text, drawn alone on a transparent picture 1 mm larger on each side.
QByteArray obrazPolozky(const TPolozka &x, QRectF &oblast, double dpi = 150) {
  // Normalizing gives an item drawn leftwards or upwards a positive size. The margin also gives
  // area to a level line: 50 mm long and 0 mm high, it becomes 52 x 2 mm, which is 307 x 12 pixels
  // at 150 dpi.
  oblast = x.r.normalized().adjusted(-1, -1, 1, 1);
  TPripravenaStrana s;
  s.sirka = oblast.width();
  s.vyska = oblast.height();
  TPolozka p = x;
  // Moves the item from page coordinates to those of the small picture. An item at (20, 30) has
  // its area at (19, 29), so it is drawn at (1, 1).
  p.r.translate(-oblast.topLeft());
  s.polozky << p;
  const double pxNaMm = dpi / 25.4;
  QImage img(std::max(1, int(std::lround(s.sirka * pxNaMm))), std::max(1, int(std::lround(s.vyska * pxNaMm))),
             QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    // The inner block ends the painter before the image is saved; the drawing must be finished by
    // then.
    QPainter malir(&img);
    nakresliStranu(malir, s, pxNaMm);
  }
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  img.save(&b, "PNG");
  return png;
}

// A length for CSS, with two decimals and a decimal point whatever the locale: 12.5 becomes
// "12.50mm".
QString mm(double v) { return QString::number(v, 'f', 2) + QStringLiteral("mm"); }

/// An archive of the files in their order, the first stored as it is (the OpenDocument "mimetype").
QByteArray zabal(const QList<QPair<QString, QByteArray>> &soubory) {
  // The archive is built under a temporary path and read back into memory. The object `t` deletes
  // the file when the function ends, on the throwing paths too.
  QTemporaryFile t(QDir::tempPath() + QStringLiteral("/~hxXXXXXX.zip"));
  if (!t.open())
    throw std::runtime_error(QStringLiteral("Dočasný soubor nelze založit: %1").arg(t.errorString()).toStdString());
  const QByteArray cesta = QFile::encodeName(t.fileName());
  // Closing gives up the handle but keeps the file and its name, so libzip can write to that path.
  t.close();
  int kod = 0;
  // The temporary file already exists with no content; ZIP_TRUNCATE makes libzip start a new
  // archive instead of reading one from it.
  zip_t *z = zip_open(cesta.constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
  if (!z)
    throw std::runtime_error(QStringLiteral("Archiv dokumentu nelze založit (chyba %1).").arg(kod).toStdString());
  for (qsizetype i = 0; i < soubory.size(); ++i) {
    const QByteArray &data = soubory[i].second;
    // The final 0 leaves the buffer with the caller and libzip does not copy it. The data are read
    // only in zip_close, so `soubory` must stay unchanged until then.
    zip_source_t *zdroj = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
    const zip_int64_t index =
        zdroj ? zip_file_add(z, soubory[i].first.toUtf8().constData(), zdroj, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    // A successful zip_file_add takes over the source; after a failure it is still ours and has to
    // be freed. The error text is read before zip_discard, which destroys the archive object
    // holding it.
    if (index < 0) {
      if (zdroj)
        zip_source_free(zdroj);
      const QString text = QString::fromLocal8Bit(zip_strerror(z));
      zip_discard(z);
      throw std::runtime_error(text.toStdString());
    }
    // OpenDocument wants "mimetype" first and uncompressed, so that the kind of the document can
    // be read from the start of the file without unpacking.
    if (i == 0)
      zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_STORE, 0);
  }
  // The archive is really written here, so a full disk shows up at this point. A failed zip_close
  // does not free `z`, hence the discard.
  if (zip_close(z) != 0) {
    const QString text = QString::fromLocal8Bit(zip_strerror(z));
    zip_discard(z);
    throw std::runtime_error(text.toStdString());
  }
  // Declared after `t`, so it is destroyed first and its handle is closed before the temporary
  // file is deleted.
  QFile f(t.fileName());
  if (!f.open(QIODevice::ReadOnly))
    throw std::runtime_error(f.errorString().toStdString());
  return f.readAll();
}

// Lists the parts of the package for its reader. `typ` has to be the same string as in "mimetype",
// which dokumentOpenDocument ensures by passing one value to both.
QByteArray manifest(const char *typ) {
  QByteArray out;
  QXmlStreamWriter w(&out);
  w.writeStartDocument();
  w.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"), QStringLiteral("manifest"));
  const QString m = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
  w.writeStartElement(m, QStringLiteral("manifest"));
  w.writeAttribute(m, QStringLiteral("version"), QStringLiteral("1.2"));
  const auto polozka = [&](const QString &cesta, const QString &druh) {
    w.writeEmptyElement(m, QStringLiteral("file-entry"));
    w.writeAttribute(m, QStringLiteral("full-path"), cesta);
    // The entry "/" stands for the document as a whole, so it carries the document's type and the
    // format version.
    if (cesta == u"/")
      w.writeAttribute(m, QStringLiteral("version"), QStringLiteral("1.2"));
    w.writeAttribute(m, QStringLiteral("media-type"), druh);
  };
  polozka(QStringLiteral("/"), QLatin1String(typ));
  // These names must agree with the parts packed by dokumentOpenDocument; a part added there needs
  // its entry here.
  for (const char *s : {"content.xml", "styles.xml", "meta.xml"})
    polozka(QLatin1String(s), QStringLiteral("text/xml"));
  w.writeEndElement();
  w.writeEndDocument();
  return out;
}

// Elements and attributes are written by these addresses, and the writer finds the prefix from the
// declarations made in jmenneProstory. An address missing there would get a prefix invented by the
// writer.
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kMeta = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0");
const QString kDc = QStringLiteral("http://purl.org/dc/elements/1.1/");

// Call it after writeStartDocument and before the first element: the declarations are then written
// on the root and hold for the whole document.
void jmenneProstory(QXmlStreamWriter &w) {
  w.writeNamespace(kOffice, QStringLiteral("office"));
  w.writeNamespace(kStyle, QStringLiteral("style"));
  w.writeNamespace(kText, QStringLiteral("text"));
  w.writeNamespace(kTable, QStringLiteral("table"));
  w.writeNamespace(kFo, QStringLiteral("fo"));
  w.writeNamespace(kMeta, QStringLiteral("meta"));
  w.writeNamespace(kDc, QStringLiteral("dc"));
}

// Only the root element, because the few styles the exports use are automatic styles inside
// content.xml.
QByteArray prazdneStyly() {
  QByteArray out;
  QXmlStreamWriter w(&out);
  w.writeStartDocument();
  jmenneProstory(w);
  w.writeStartElement(kOffice, QStringLiteral("document-styles"));
  w.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
  w.writeEndElement();
  w.writeEndDocument();
  return out;
}

QByteArray metadata(const QString &nazev) {
  QByteArray out;
  QXmlStreamWriter w(&out);
  w.writeStartDocument();
  jmenneProstory(w);
  w.writeStartElement(kOffice, QStringLiteral("document-meta"));
  w.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
  w.writeStartElement(kOffice, QStringLiteral("meta"));
  w.writeTextElement(kMeta, QStringLiteral("generator"), QStringLiteral("HX"));
  w.writeTextElement(kDc, QStringLiteral("title"), nazev);
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  return out;
}

// Joins the content with the parts that both document kinds share. The order matters for the first
// entry alone, which zabal stores uncompressed.
QByteArray dokumentOpenDocument(const char *typ, const QByteArray &obsah, const QString &nazev) {
  return zabal({{QStringLiteral("mimetype"), QByteArray(typ)},
                {QStringLiteral("META-INF/manifest.xml"), manifest(typ)},
                {QStringLiteral("content.xml"), obsah},
                {QStringLiteral("styles.xml"), prazdneStyly()},
                {QStringLiteral("meta.xml"), metadata(nazev)}});
}

} // namespace

const QList<PopisFormatu> &FormatyExportu() {
  // Holds all seven values of FormatExportu. A new format needs a row here and a case in Exportuj.
  static const QList<PopisFormatu> f{
      {FormatExportu::PDF, "PDF", QStringLiteral("Dokument PDF"), QStringLiteral("Formát Adobe PDF (*.pdf);;Všechny soubory (*.*)"),
       QStringLiteral("pdf")},
      {FormatExportu::HTML, "HTML", QStringLiteral("Stránka HTML"), QStringLiteral("Stránka HTML (*.html);;Všechny soubory (*.*)"),
       QStringLiteral("html")},
      {FormatExportu::RTF, "RTF", QStringLiteral("Dokument RTF"), QStringLiteral("Formát RTF (*.rtf);;Všechny soubory (*.*)"),
       QStringLiteral("rtf")},
      {FormatExportu::XLSX, "XLSX", QStringLiteral("Sešit Excel (XLSX)"),
       QStringLiteral("Sešit Excel (*.xlsx);;Všechny soubory (*.*)"), QStringLiteral("xlsx")},
      {FormatExportu::ODS, "ODS", QStringLiteral("Tabulka OpenDocument (ODS)"),
       QStringLiteral("Tabulka OpenDocument (*.ods);;Všechny soubory (*.*)"), QStringLiteral("ods")},
      {FormatExportu::ODT, "ODT", QStringLiteral("Text OpenDocument (ODT)"),
       QStringLiteral("Text OpenDocument (*.odt);;Všechny soubory (*.*)"), QStringLiteral("odt")},
      {FormatExportu::PNG, "PNG", QStringLiteral("Obrázky PNG"), QStringLiteral("Obrázek PNG (*.png);;Všechny soubory (*.*)"),
       QStringLiteral("png")},
  };
  return f;
}

// Texts standing side by side are parted by a tab, which ExportujOdt splits on again to write tab
// elements.
QStringList RadkyStrany(const TPripravenaStrana &s) {
  QStringList out;
  for (const QList<TextStrany> &radek : radkyTextu(s)) {
    QStringList casti;
    for (const TextStrany &t : radek)
      casti << t.text;
    out << casti.join(u'\t');
  }
  return out;
}

QList<BunkaTabulky> TabulkaSestavy(const TPripravenaSestava &r) {
  QList<BunkaTabulky> out;
  int zacatek = 0;
  for (const TPripravenaStrana &s : r.strany) {
    const QList<QList<TextStrany>> radky = radkyTextu(s);
    // The columns of the page are the distinct left edges of its texts, to half a millimetre.
    std::map<long, int> sloupce;
    // The first pass only collects the edges, doubled and rounded: 20.1 and 20.2 mm both give key
    // 40 and share a column, 20.3 mm gives 41 and starts another.
    for (const QList<TextStrany> &radek : radky)
      for (const TextStrany &t : radek)
        sloupce.emplace(std::lround(t.p->r.left() * 2), 0);
    int i = 0;
    // The map is ordered by its key, so the numbers rise from left to right, starting at 0 on each
    // page. The same column number on two pages may therefore stand for different positions.
    for (auto &[okraj, index] : sloupce)
      index = i++;
    for (qsizetype ri = 0; ri < radky.size(); ++ri)
      for (const TextStrany &t : radky[ri]) {
        BunkaTabulky b;
        b.radek = zacatek + int(ri);
        // The rounding must be the same as in the pass that filled the map, or at() throws.
        b.sloupec = sloupce.at(std::lround(t.p->r.left() * 2));
        b.text = t.text;
        b.tucne = t.p->tucne;
        if (vzorCisla().match(t.text).hasMatch()) {
          QString c = t.text;
          c.remove(u' ').remove(QChar(0xa0)).replace(u',', u'.');
          b.hodnota = c.toDouble(&b.cislo);
        }
        // Two texts that fall into one cell join.
        if (!out.isEmpty() && out.last().radek == b.radek && out.last().sloupec == b.sloupec) {
          // The joined cell is a text even when both parts were numbers, so "12" and "ks" give the
          // text "12 ks". Boldness stays that of the first part.
          out.last().text += u' ' + b.text;
          out.last().cislo = false;
          continue;
        }
        out << b;
      }
    // A page with 3 lines takes rows 0 to 2 and the next page starts at row 4, leaving row 3
    // empty. A page without texts still adds one empty row.
    zacatek += int(radky.size()) + 1;
  }
  return out;
}

QByteArray ExportujHtml(const TPripravenaSestava &r) {
  QByteArray out;
  QXmlStreamWriter w(&out);
  // No indentation between tags: the text boxes use white-space:pre, where added blanks and line
  // ends would become visible.
  w.setAutoFormatting(false);
  out += "<!DOCTYPE html>\n";
  w.writeStartElement(QStringLiteral("html"));
  w.writeAttribute(QStringLiteral("lang"), QStringLiteral("cs"));
  w.writeStartElement(QStringLiteral("head"));
  w.writeEmptyElement(QStringLiteral("meta"));
  w.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
  w.writeTextElement(QStringLiteral("title"), r.nazev);
  w.writeTextElement(QStringLiteral("style"),
                     QStringLiteral("body{background:#d0d0d0;margin:0}"
                                    ".strana{position:relative;background:#fff;margin:8mm auto;overflow:hidden;"
                                    "page-break-after:always}"
                                    ".t{position:absolute;white-space:pre}.r{position:absolute;line-height:1}"
                                    ".o{position:absolute}@media print{body{background:#fff}.strana{margin:0}}"));
  w.writeEndElement();
  w.writeStartElement(QStringLiteral("body"));
  for (const TPripravenaStrana &s : r.strany) {
    w.writeStartElement(QStringLiteral("div"));
    w.writeAttribute(QStringLiteral("class"), QStringLiteral("strana"));
    w.writeAttribute(QStringLiteral("style"), QStringLiteral("width:%1;height:%2").arg(mm(s.sirka), mm(s.vyska)));
    // Items are written in page order, so a later one covers an earlier one where they overlap.
    for (const TPolozka &x : s.polozky) {
      if (x.druh != TPolozka::Text) {
        QRectF oblast;
        // Fills `oblast` with the enlarged area, and the image is placed by that, not by x.r;
        // otherwise the picture would be squeezed by its margin.
        const QByteArray png = obrazPolozky(x, oblast);
        w.writeEmptyElement(QStringLiteral("img"));
        w.writeAttribute(QStringLiteral("class"), QStringLiteral("o"));
        w.writeAttribute(QStringLiteral("alt"), QString());
        w.writeAttribute(QStringLiteral("style"), QStringLiteral("left:%1;top:%2;width:%3;height:%4")
                                                      .arg(mm(oblast.left()), mm(oblast.top()), mm(oblast.width()),
                                                           mm(oblast.height())));
        w.writeAttribute(QStringLiteral("src"), QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
        continue;
      }
      // The first arg call fills %1 to %5 at once, and the two after it take %6 and %7 in turn, so
      // their order must follow the numbering.
      QString styl = QStringLiteral("left:%1;top:%2;width:%3;height:%4;font-family:'%5';font-size:%6pt;color:%7")
                         .arg(mm(x.r.left()), mm(x.r.top()), mm(x.r.width()), mm(x.r.height()), x.rodinaPisma)
                         .arg(x.velikost)
                         .arg(x.barva.name());
      if (x.tucne)
        styl += QStringLiteral(";font-weight:bold");
      if (x.kurziva)
        styl += QStringLiteral(";font-style:italic");
      if (x.podtrzene)
        styl += QStringLiteral(";text-decoration:underline");
      if (x.pozadi.isValid())
        styl += QStringLiteral(";background:") + x.pozadi.name();
      const QString cara = QStringLiteral("%1 solid #000").arg(mm(x.tloustkaRamecku));
      // `ramecek` holds one letter per side that has a line: "LT" draws the left and the top one.
      // With box-sizing:border-box added below, the lines lie inside the item's width and height.
      for (const auto &[znak, strana] : {std::pair{u'L', "left"}, {u'T', "top"}, {u'R', "right"}, {u'B', "bottom"}})
        if (x.ramecek.contains(znak))
          styl += QStringLiteral(";border-%1:%2").arg(QLatin1String(strana), cara);
      w.writeStartElement(QStringLiteral("div"));
      w.writeAttribute(QStringLiteral("class"), QStringLiteral("t"));
      w.writeAttribute(QStringLiteral("style"), styl + QStringLiteral(";box-sizing:border-box"));
      // Each line where it was laid out: its baseline less the font's ascent.
      const double ascent = x.velikost * 25.4 / 72.0 * 0.9;
      // An empty line writes nothing, but the index still moves on, which keeps `radky` and
      // `poziceRadku` in step. For a 10 pt font the ascent comes to 10 * 25.4 / 72 * 0.9 = 3.175
      // mm, taken off the baseline to get the top of the span.
      for (qsizetype i = 0; i < x.radky.size(); ++i) {
        if (x.radky[i].isEmpty())
          continue;
        w.writeStartElement(QStringLiteral("span"));
        w.writeAttribute(QStringLiteral("class"), QStringLiteral("r"));
        w.writeAttribute(QStringLiteral("style"), QStringLiteral("left:%1;top:%2")
                                                      .arg(mm(x.poziceRadku[i].x()), mm(x.poziceRadku[i].y() - ascent)));
        w.writeCharacters(x.radky[i]);
        w.writeEndElement();
      }
      w.writeEndElement();
    }
    w.writeEndElement();
  }
  w.writeEndElement();
  w.writeEndElement();
  return out;
}

// Writes the cells of TabulkaSestavy as one sheet. The format has no cell addresses, a cell's
// place follows from what precedes it, so skipped cells and empty rows must be written too.
QByteArray ExportujOds(const TPripravenaSestava &r) {
  const QList<BunkaTabulky> bunky = TabulkaSestavy(r);
  int sloupcu = 1;
  for (const BunkaTabulky &b : bunky)
    sloupcu = std::max(sloupcu, b.sloupec + 1);
  QByteArray out;
  QXmlStreamWriter w(&out);
  w.writeStartDocument();
  jmenneProstory(w);
  w.writeStartElement(kOffice, QStringLiteral("document-content"));
  w.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
  w.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
  w.writeStartElement(kStyle, QStringLiteral("style"));
  w.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("tucne"));
  w.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("table-cell"));
  w.writeEmptyElement(kStyle, QStringLiteral("text-properties"));
  w.writeAttribute(kFo, QStringLiteral("font-weight"), QStringLiteral("bold"));
  w.writeEndElement();
  w.writeEndElement();
  w.writeStartElement(kOffice, QStringLiteral("body"));
  w.writeStartElement(kOffice, QStringLiteral("spreadsheet"));
  w.writeStartElement(kTable, QStringLiteral("table"));
  w.writeAttribute(kTable, QStringLiteral("name"), QStringLiteral("Sestava"));
  w.writeEmptyElement(kTable, QStringLiteral("table-column"));
  w.writeAttribute(kTable, QStringLiteral("number-columns-repeated"), QString::number(sloupcu));
  // Runs through `bunky` once across all rows, which relies on the cells coming in rising row
  // order.
  qsizetype i = 0;
  const int radku = bunky.isEmpty() ? 0 : bunky.last().radek + 1;
  for (int radek = 0; radek < radku; ++radek) {
    w.writeStartElement(kTable, QStringLiteral("table-row"));
    int sloupec = 0;
    for (; i < bunky.size() && bunky[i].radek == radek; ++i) {
      const BunkaTabulky &b = bunky[i];
      // One repeated empty cell fills the gap: with column 1 next and the cell in column 4, it is
      // repeated 3 times.
      if (b.sloupec > sloupec) {
        w.writeEmptyElement(kTable, QStringLiteral("table-cell"));
        w.writeAttribute(kTable, QStringLiteral("number-columns-repeated"), QString::number(b.sloupec - sloupec));
      }
      w.writeStartElement(kTable, QStringLiteral("table-cell"));
      if (b.tucne)
        w.writeAttribute(kTable, QStringLiteral("style-name"), QStringLiteral("tucne"));
      if (b.cislo) {
        w.writeAttribute(kOffice, QStringLiteral("value-type"), QStringLiteral("float"));
        // The value is machine-readable with a decimal point, while the paragraph below keeps the
        // number as printed.
        w.writeAttribute(kOffice, QStringLiteral("value"), QString::number(b.hodnota, 'g', 15));
      } else {
        w.writeAttribute(kOffice, QStringLiteral("value-type"), QStringLiteral("string"));
      }
      w.writeTextElement(kText, QStringLiteral("p"), b.text);
      w.writeEndElement();
      sloupec = b.sloupec + 1;
    }
    // The empty rows between pages have no cells of their own, and a row element needs at least
    // one.
    if (sloupec == 0)
      w.writeEmptyElement(kTable, QStringLiteral("table-cell"));
    w.writeEndElement();
  }
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  return dokumentOpenDocument("application/vnd.oasis.opendocument.spreadsheet", out, r.nazev);
}

// Writes each line of a page as a paragraph. Positions, fonts and pictures are not carried over;
// only tabs mark texts that stood side by side.
QByteArray ExportujOdt(const TPripravenaSestava &r) {
  QByteArray out;
  QXmlStreamWriter w(&out);
  w.writeStartDocument();
  jmenneProstory(w);
  w.writeStartElement(kOffice, QStringLiteral("document-content"));
  w.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
  w.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
  w.writeStartElement(kStyle, QStringLiteral("style"));
  w.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("NovaStrana"));
  w.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
  w.writeEmptyElement(kStyle, QStringLiteral("paragraph-properties"));
  w.writeAttribute(kFo, QStringLiteral("break-before"), QStringLiteral("page"));
  w.writeEndElement();
  w.writeEndElement();
  w.writeStartElement(kOffice, QStringLiteral("body"));
  w.writeStartElement(kOffice, QStringLiteral("text"));
  for (qsizetype i = 0; i < r.strany.size(); ++i) {
    QStringList radky = RadkyStrany(r.strany[i]);
    // A page without texts still gets a paragraph, since the page break is carried by the first
    // paragraph of a page.
    if (radky.isEmpty())
      radky << QString();
    for (qsizetype j = 0; j < radky.size(); ++j) {
      w.writeStartElement(kText, QStringLiteral("p"));
      // The first page has no break before it, or the document would open with a blank page.
      if (i > 0 && j == 0)
        w.writeAttribute(kText, QStringLiteral("style-name"), QStringLiteral("NovaStrana"));
      const QStringList casti = radky[j].split(u'\t');
      for (qsizetype k = 0; k < casti.size(); ++k) {
        if (k > 0)
          w.writeEmptyElement(kText, QStringLiteral("tab"));
        w.writeCharacters(casti[k]);
      }
      w.writeEndElement();
    }
  }
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  return dokumentOpenDocument("application/vnd.oasis.opendocument.text", out, r.nazev);
}

// The library collects the cells in memory and writes the file in workbook_close, so a path that
// cannot be written is reported there.
void ExportujXlsx(const TPripravenaSestava &r, const QString &soubor) {
  const QByteArray cesta = QFile::encodeName(soubor);
  lxw_workbook *wb = workbook_new(cesta.constData());
  if (!wb)
    chyba(soubor, QStringLiteral("sešit nelze založit."));
  lxw_worksheet *ws = workbook_add_worksheet(wb, "Sestava");
  lxw_format *tucne = workbook_add_format(wb);
  format_set_bold(tucne);
  QList<int> sirky;
  for (const BunkaTabulky &b : TabulkaSestavy(r)) {
    const auto radek = lxw_row_t(b.radek);
    const auto sloupec = lxw_col_t(b.sloupec);
    // A null format means the default look of the cell.
    lxw_format *f = b.tucne ? tucne : nullptr;
    if (b.cislo)
      worksheet_write_number(ws, radek, sloupec, b.hodnota, f);
    else
      worksheet_write_string(ws, radek, sloupec, b.text.toUtf8().constData(), f);
    if (sirky.size() <= b.sloupec)
      sirky.resize(b.sloupec + 1);
    sirky[b.sloupec] = std::max(sirky[b.sloupec], int(b.text.size()));
  }
  // The width is the longest text in characters plus 2, held between 6 and 60: 3 characters give
  // 6, 20 give 22, 100 give 60.
  for (qsizetype c = 0; c < sirky.size(); ++c)
    worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::clamp(sirky[c] + 2, 6, 60), nullptr);
  // Frees the workbook with its sheets and formats whether or not it succeeds, so none of them may
  // be used afterwards.
  const lxw_error e = workbook_close(wb);
  if (e != LXW_NO_ERROR)
    chyba(soubor, QString::fromUtf8(lxw_strerror(e)));
}

QList<QByteArray> ExportujPng(const TPripravenaSestava &r, double dpi) {
  QList<QByteArray> out;
  for (const TPripravenaStrana &s : r.strany) {
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    obrazStrany(s, dpi).save(&b, "PNG");
    out << png;
  }
  return out;
}

// The first page keeps the name as given: "Sestava.png" with 3 pages gives "Sestava.png",
// "Sestava_2.png" and "Sestava_3.png". Only the last extension is split off, so "a.b.png"
// continues as "a.b_2.png". The name itself is returned even for 0 pages.
QStringList SouboryObrazku(const QString &soubor, int stran) {
  const QFileInfo i(soubor);
  const QString zaklad = i.path() + u'/' + i.completeBaseName();
  const QString pripona = i.suffix().isEmpty() ? QStringLiteral("png") : i.suffix();
  QStringList out{soubor};
  for (int n = 2; n <= stran; ++n)
    out << QStringLiteral("%1_%2.%3").arg(zaklad).arg(n).arg(pripona);
  return out;
}

QString SlozkaDokumentu() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QString PripravSlozkuExportu(const QString &slozka) {
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(slozka))
    throw std::runtime_error(QStringLiteral("Složku „%1“ pro export sestavy nelze vytvořit.")
                                 .arg(QDir::toNativeSeparators(slozka))
                                 .toStdString());
  return slozka;
}

// "Plán 1/2" with "pdf" gives "Plán 1_2.pdf". With an empty extension no dot is added.
QString NazevSouboruExportu(const QString &nazevSestavy, const QString &pripona) {
  QString zaklad = nazevSestavy.trimmed();
  for (const QChar c : QStringLiteral("/\\:*?\"<>|"))
    zaklad.replace(c, u'_');
  if (zaklad.isEmpty())
    zaklad = QStringLiteral("Sestava");
  return pripona.isEmpty() ? zaklad : zaklad + u'.' + pripona;
}

// Each format is built whole in memory before ulozExport is called, so a failure while building
// leaves the target untouched. `metadata` is used by PDF alone.
void Exportuj(const TPripravenaSestava &r, FormatExportu format, const QString &soubor, const MetadataPdf &metadata) {
  switch (format) {
  case FormatExportu::PDF:
    ulozExport(soubor, exportujPdf(r, metadata, true));
    return;
  case FormatExportu::HTML:
    ulozExport(soubor, ExportujHtml(r));
    return;
  case FormatExportu::RTF:
    ulozExport(soubor, exportujRtf(r));
    return;
  case FormatExportu::ODS:
    ulozExport(soubor, ExportujOds(r));
    return;
  case FormatExportu::ODT:
    ulozExport(soubor, ExportujOdt(r));
    return;
  case FormatExportu::XLSX: {
    // The library writes a file of its own: beside, then over the old one whole.
    QTemporaryFile t(QDir::tempPath() + QStringLiteral("/~hxXXXXXX.xlsx"));
    if (!t.open())
      chyba(soubor, t.errorString());
    // The handle is given up so that the library can open the same path; the file is deleted when
    // `t` goes out of scope.
    t.close();
    ExportujXlsx(r, t.fileName());
    QFile f(t.fileName());
    if (!f.open(QIODevice::ReadOnly))
      chyba(soubor, f.errorString());
    ulozExport(soubor, f.readAll());
    return;
  }
  case FormatExportu::PNG: {
    // All pages are rendered before the first file is written. A report without pages writes
    // nothing.
    const QList<QByteArray> obrazky = ExportujPng(r);
    const QStringList soubory = SouboryObrazku(soubor, int(obrazky.size()));
    for (qsizetype i = 0; i < obrazky.size(); ++i)
      ulozExport(soubory[i], obrazky[i]);
    return;
  }
  }
}

} // namespace hx::tisk
