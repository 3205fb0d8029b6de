// Prepared reports into PDF, PDF/A-3b with embedded files and document metadata, and ZPL for label
// printers. Window-free.
#pragma once

#include "print/sestava.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <stdexcept>

namespace hx::tisk {

/// What the document properties say: creator, subject, producer, title and author.
struct MetadataPdf {
  QString creator;
  QString subject;
  QString producer;
  QString title;
  QString author;
  QDateTime vytvoreno; ///< invalid = now
};

/// A file embedded in a PDF/A-3 document.
struct PrilohaPdf {
  QString nazev; ///< file name
  QByteArray data;
  QString mime = QStringLiteral("application/octet-stream");
  QString popis;
};

class ChybaPdf : public std::runtime_error {
public:
  explicit ChybaPdf(const QString &zprava);
  QString zprava() const { return m_zprava; }

private:
  QString m_zprava;
};

/// The report as PDF; with `pdfa` as PDF/A-3b (PDF 1.7, fonts embedded, sRGB output intent, XMP
/// metadata matching the document information) with the attachments embedded. Throws ChybaPdf.
QByteArray exportujPdf(const TPripravenaSestava &r, const MetadataPdf &m, bool pdfa,
                       const QList<PrilohaPdf> &prilohy = {});

/// The report for a label printer: each page one label of one bitmap at 8 dots per mm, opened by
/// "^XA^PW464^LS0" and closed by "^XZ".
QByteArray exportujZpl(const TPripravenaSestava &r);
/// One label's ZPL from its 1-bit picture (set bits black), rows of `bajtuRadku` bytes.
QByteArray zplStitku(const QByteArray &bitmapa, int bajtuRadku);

} // namespace hx::tisk
