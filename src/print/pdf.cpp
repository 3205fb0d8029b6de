// PDF through QPdfWriter, PDF/A-3b finished with qpdf (version, metadata, embedded files), and ZPL.
#include "print/pdf.h"

#include "platform/knihovna.h"
#include "print/kresleni.h"
#include "print/pdf_qpdf.h"

#include <QtCore/QBuffer>
#include <QtCore/QTimeZone>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <cmath>
#include <string>

namespace hx::tisk {

// Turns a prepared report into the bytes of a PDF or of label-printer commands. For PDF,
// exportujPdf fixes one moment in time, lets pdfQt paint the pages through QPdfWriter into memory,
// and passes that result to the qpdf library only when PDF/A or attachments are asked for. The
// same metadata and time go into the XMP packet and into the structure for qpdf, so both
// descriptions agree. For ZPL, exportujZpl reduces each page to one bit per dot and zplStitku
// wraps the bits as a label. Failures on the PDF path are thrown as ChybaPdf.
ChybaPdf::ChybaPdf(const QString &zprava) : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}

namespace {

QString xml(const QString &s) { return s.toHtmlEscaped(); }

// Converting to a fixed offset makes ISODate write the offset as well; a local time would be
// written without one.
QString datumXmp(const QDateTime &d) { return d.toOffsetFromUtc(d.offsetFromUtc()).toString(Qt::ISODate); }

// The sign is split off so that hours and minutes are computed from a positive number: an offset
// of -210 minutes gives -03'30', and 120 gives +02'00'.
std::string datumPdf(const QDateTime &d) {
  const int posun = d.offsetFromUtc() / 60;
  const QString znak = posun < 0 ? QStringLiteral("-") : QStringLiteral("+");
  const int a = std::abs(posun);
  return QStringLiteral("D:%1%2%3'%4'")
      .arg(d.toString(QStringLiteral("yyyyMMddHHmmss")), znak)
      .arg(a / 60, 2, 10, QLatin1Char('0'))
      .arg(a % 60, 2, 10, QLatin1Char('0'))
      .toStdString();
}

QByteArray xmp(const MetadataPdf &m, const QDateTime &kdy) {
  const QString s =
      QStringLiteral(
          "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
          "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
          " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
          "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
          "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
          "    xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
          "   <dc:format>application/pdf</dc:format>\n"
          "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
          "   <dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
          "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%3</rdf:li></rdf:Alt></dc:description>\n"
          "   <pdf:Producer>%4</pdf:Producer>\n"
          "   <xmp:CreatorTool>%5</xmp:CreatorTool>\n"
          "   <xmp:CreateDate>%6</xmp:CreateDate>\n"
          "   <xmp:ModifyDate>%6</xmp:ModifyDate>\n"
          "   <pdfaid:part>3</pdfaid:part>\n"
          "   <pdfaid:conformance>B</pdfaid:conformance>\n"
          "  </rdf:Description>\n"
          " </rdf:RDF>\n"
          "</x:xmpmeta>\n"
          "<?xpacket end=\"w\"?>")
          .arg(xml(m.title), xml(m.author), xml(m.subject), xml(m.producer), xml(m.creator), datumXmp(kdy));
  // The texts were filled in by one arg call, which replaces all places in a single pass, so a
  // title that itself contains "%2" stays as typed.
  return s.toUtf8();
}

QByteArray pdfQt(const TPripravenaSestava &r, const MetadataPdf &m, bool pdfa, const QDateTime &kdy) {
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  {
    QPdfWriter w(&buf);
    w.setResolution(1200);
    w.setCreator(m.creator);
    w.setTitle(m.title);
    if (pdfa) {
      // Qt's PDF/A-1b mode is only the base: the packet already declares part 3, and
      // hx_pdf_dokonci raises the file version to 1.7.
      w.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
      w.setDocumentXmpMetadata(xmp(m, kdy));
    }
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The size is given with the shorter side first and the orientation turns it: a page of 297 x
    // 210 mm becomes 210 x 297 in landscape.
    const auto velikost = [&w](const TPripravenaStrana &s) {
      w.setPageSize(QPageSize(QSizeF(std::min(s.sirka, s.vyska), std::max(s.sirka, s.vyska)),
                              QPageSize::Millimeter));
      w.setPageOrientation(s.sirka > s.vyska ? QPageLayout::Landscape : QPageLayout::Portrait);
      w.setPageMargins(QMarginsF(0, 0, 0, 0));
    };
    // The painter opens the first page in begin, so its size has to be set before that.
    if (!r.strany.isEmpty())
      velikost(r.strany.first());
    QPainter p;
    if (!p.begin(&w))
      throw ChybaPdf(QStringLiteral("Dokument PDF nelze vytvořit."));
    for (qsizetype i = 0; i < r.strany.size(); ++i) {
      if (i > 0) {
        // The new size applies to the page that newPage opens, so the order of these two calls
        // matters.
        velikost(r.strany[i]);
        w.newPage();
      }
      // Dots per mm, about 47.24; the 1200 must match the resolution set on the writer, or the
      // pages come out scaled.
      nakresliStranu(p, r.strany[i], 1200.0 / 25.4);
    }
    p.end();
  }
  return out;
}

} // namespace

QByteArray exportujPdf(const TPripravenaSestava &r, const MetadataPdf &m, bool pdfa, const QList<PrilohaPdf> &prilohy) {
  // Taken once, because two readings of the clock could differ and the XMP dates would no longer
  // match the document information.
  const QDateTime kdy = m.vytvoreno.isValid() ? m.vytvoreno : QDateTime::currentDateTime();
  const QByteArray qt = pdfQt(r, m, pdfa, kdy);
  if (!pdfa && prilohy.isEmpty())
    return qt;
  hx::tisk::DokonceniPdf v;
  // Copied with an explicit length, since a PDF may contain zero bytes.
  v.pdf.assign(qt.constData(), size_t(qt.size()));
  v.title = m.title.toStdString();
  v.author = m.author.toStdString();
  v.subject = m.subject.toStdString();
  v.creator = m.creator.toStdString();
  v.producer = m.producer.toStdString();
  v.datum = datumPdf(kdy);
  v.pdfa = pdfa;
  for (const PrilohaPdf &p : prilohy)
    v.prilohy.push_back({p.nazev.toStdString(), std::string(p.data.constData(), size_t(p.data.size())),
                         p.mime.toStdString(), p.popis.toStdString()});
  using Dokonci = bool (*)(const DokonceniPdf *, std::string *, std::string *);
  static QString duvod;
  // Looked up at the first need and kept for the run, a failed lookup included; the reason is
  // static too, so later calls can still report it. The cast hides any mismatch, so the Dokonci
  // type must follow the declaration in pdf_qpdf.h.
  static const auto dokonci =
      reinterpret_cast<Dokonci>(hx::platform::funkceModulu(QStringLiteral("hx_pdf_qpdf"), "hx_pdf_dokonci", &duvod));
  if (!dokonci)
    throw ChybaPdf(QStringLiteral("Dokument PDF/A nelze dokončit: %1").arg(duvod));
  std::string vysledek, chyba;
  if (!dokonci(&v, &vysledek, &chyba))
    throw ChybaPdf(QStringLiteral("Dokument PDF/A nelze dokončit: %1").arg(QString::fromStdString(chyba)));
  return QByteArray(vysledek.data(), qsizetype(vysledek.size()));
}

QByteArray zplStitku(const QByteArray &bitmapa, int bajtuRadku) {
  // Both counts are bytes of the bitmap, not hex characters: 100 rows of 58 bytes give 5800,
  // although 11600 characters follow.
  const QByteArray n = QByteArray::number(bitmapa.size());
  return "^XA^PW464^LS0^FO0,0^GFA," + n + "," + n + "," + QByteArray::number(bajtuRadku) + "," +
         bitmapa.toHex().toUpper() + "^FS^XZ";
}

QByteArray exportujZpl(const TPripravenaSestava &r) {
  QByteArray out;
  constexpr double kBodyNaMm = 8; // 203 dpi
  for (const TPripravenaStrana &s : r.strany) {
    const QImage img = obrazStrany(s, kBodyNaMm * 25.4, false).convertToFormat(QImage::Format_Grayscale8);
    const int sirka = img.width();
    // Rows are rounded up to whole bytes: 460 dots take 58 bytes, and the 4 spare bits stay zero,
    // which is white.
    const int bajtu = (sirka + 7) / 8;
    QByteArray bity(qsizetype(bajtu) * img.height(), '\0');
    for (int y = 0; y < img.height(); ++y) {
      const uchar *radek = img.constScanLine(y);
      // Grey below 128 becomes black. The leftmost dot is the highest bit: x = 10 sets 0x20 in
      // byte 1 of the row.
      for (int x = 0; x < sirka; ++x)
        if (radek[x] < 128)
          bity[qsizetype(y) * bajtu + x / 8] = char(uchar(bity[qsizetype(y) * bajtu + x / 8]) | (0x80 >> (x % 8)));
    }
    out += zplStitku(bity, bajtu);
  }
  return out;
}

} // namespace hx::tisk
