// Reading and writing a clinical text of one megabyte of RTF: paragraphs of mixed formatting, lists,
// tables and a picture, as long progress notes grow to.
#include "bench_main.h"
#include "ui/richtext/rtfreader.h"
#include "ui/richtext/rtfwriter.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>
#include <QtGui/QTextTable>

#include <benchmark/benchmark.h>

namespace {

// The weight stays unset unless `bold`, while the italic property is set either way, to false as
// well.
QTextCharFormat font(double size, bool bold = false, bool italic = false) {
  QTextCharFormat f;
  f.setFontFamilies({QStringLiteral("Arial")});
  f.setFontPointSize(size);
  if (bold)
    f.setFontWeight(QFont::Bold);
  f.setFontItalic(italic);
  return f;
}

// One visit's note; repeated until the RTF reaches the size asked for.
void appendVisit(QTextCursor &c, int n, const QString &picture) {
  QTextBlockFormat heading;
  heading.setTopMargin(8);
  c.insertBlock(heading, font(13, true));
  c.insertText(QStringLiteral("Kontrola č. %1 – 5. 3. 2024").arg(n));
  // A fresh block format drops the heading's top margin, which a plain insertBlock() would carry
  // over to the body text.
  c.insertBlock(QTextBlockFormat(), font(10));
  c.insertText(QStringLiteral("Pacient přichází pro bolesti zad trvající "), font(10));
  c.insertText(QStringLiteral("třetí týden"), font(10, true));
  c.insertText(QStringLiteral(", bez úrazu, bolest vystřeluje do levé dolní končetiny. Objektivně: "), font(10));
  c.insertText(QStringLiteral("Lasègue vlevo pozitivní při 40°"), font(10, false, true));
  c.insertText(QStringLiteral(", reflexy symetrické, čití bez poruchy. TK 135/85, P 76/min, SpO₂ 97 %."), font(10));
  c.insertBlock();
  // The current empty block becomes the first list item; the plain insertBlock() after its text
  // inherits the list and gives the second, and the one with a new QTextBlockFormat leaves it.
  c.createList(QTextListFormat::ListDisc);
  c.insertText(QStringLiteral("Ibuprofen 400 mg 1-1-1 po jídle"), font(10));
  c.insertBlock();
  c.insertText(QStringLiteral("Myorelaxans na noc, klidový režim, rehabilitace"), font(10));
  c.insertBlock(QTextBlockFormat(), font(10));
  QTextTableFormat tf;
  tf.setBorder(1);
  tf.setCellSpacing(0);
  tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 200), QTextLength(QTextLength::FixedLength, 300)});
  QTextTable *t = c.insertTable(3, 2, tf);
  const QStringList cells{QStringLiteral("CRP"), QStringLiteral("12 mg/l"), QStringLiteral("Leukocyty"),
                          QStringLiteral("9,8 × 10⁹/l"), QStringLiteral("Glykémie"), QStringLiteral("5,4 mmol/l")};
  // Cells run row by row: k = 3 goes to row 1, column 1. Even k is the first column, the bold
  // label.
  for (int k = 0; k < cells.size(); ++k)
    t->cellAt(k / 2, k % 2).firstCursorPosition().insertText(cells.at(k), font(10, k % 2 == 0));
  // insertTable() left the cursor in the first cell. One past the table's last position is the
  // block behind it; without this step the picture and each later visit would nest inside the
  // table.
  c.setPosition(t->lastPosition() + 1);
  c.insertText(QStringLiteral("Snímek: "), font(10));
  QTextImageFormat image;
  image.setName(picture);
  c.insertImage(image);
}

// Builds the document on the first call and returns the same one afterwards, so `bytes` counts
// only then. The static keeps ownership; callers must not delete it.
QTextDocument *bigDocument(qsizetype bytes) {
  static QTextDocument doc;
  if (!doc.isEmpty())
    return &doc;
  QImage photo(64, 48, QImage::Format_RGB32);
  photo.fill(QColor(180, 200, 220));
  const QUrl url = hx::rtf::addEncodedPicture(doc, hx::rtf::encodeImage(photo), QStringLiteral("png"));
  QTextCursor c(&doc);
  int n = 0;
  // Measuring the size means writing the whole document, so it is done once per 50 visits; the
  // result may exceed `bytes` by up to that many.
  do {
    for (int k = 0; k < 50; ++k)
      appendVisit(c, ++n, url.toString());
  } while (hx::rtf::writeRtf(doc).size() < bytes);
  return &doc;
}

const QByteArray &bigRtf() {
  static const QByteArray rtf = hx::rtf::writeRtf(*bigDocument(1 << 20));
  return rtf;
}

void BM_ReadRtf1MB(benchmark::State &state) {
  const QByteArray &rtf = bigRtf();
  bool precteno = false;
  qsizetype znaku = 0;
  const auto kolo = [&] {
    // A new document each round, so its construction and destruction are part of the measured
    // time.
    QTextDocument doc;
    benchmark::DoNotOptimize(precteno = hx::rtf::readRtf(rtf, doc).ok());
    znaku = doc.characterCount();
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  // An empty QTextDocument already counts one character, its closing paragraph separator, hence
  // more than 1.
  hx::bench::over(precteno && znaku > 1, "the RTF was not read");
  state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadRtf1MB)->Unit(benchmark::kMillisecond);

void BM_WriteRtf1MB(benchmark::State &state) {
  const QTextDocument *doc = bigDocument(1 << 20);
  qsizetype size = 0;
  const auto kolo = [&] {
    const QByteArray rtf = hx::rtf::writeRtf(*doc);
    size = rtf.size();
    benchmark::DoNotOptimize(rtf.data());
  };
  hx::bench::zahrej(kolo);
  for (auto _ : state)
    kolo();
  hx::bench::over(size > 0, "no RTF was written");
  // Every round writes the same unchanged document, so the last size holds for all iterations.
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_WriteRtf1MB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return hx::bench::spustBenchmarky<QGuiApplication>(argc, argv); }
