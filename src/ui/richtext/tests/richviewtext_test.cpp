// The rich-text frame's plain text and file bytes over a bare document, without the frame.
#include "ui/richtext/richviewtext.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QFile>
#include <QtGui/QTextBlock>
#include <QtGui/QTextBlockFormat>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextDocument>

namespace {

TEST(RichViewText, PlainTextInAndOut) {
  struct Pripad {
    const char *vstup;
    int odstavcu;
    const char *vystup;
  };
  // CR LF, a lone CR and a lone LF each end a paragraph on the way in, and all come out as CR LF.
  // Control characters are dropped except the tab. A final line break leaves an empty last
  // paragraph, so "konec\n" counts 2, and empty input still counts 1 because a QTextDocument
  // always has a block.
  const Pripad pripady[] = {
      {"", 1, ""},
      {"jeden", 1, "jeden"},
      {"a\r\nb\rc\nd", 4, "a\r\nb\r\nc\r\nd"},
      {"tab\tzůstane\x01\x1f", 1, "tab\tzůstane"},
      {"konec\n", 2, "konec\r\n"},
  };
  for (const Pripad &p : pripady) {
    QTextDocument doc;
    QTextCharFormat text;
    text.setFontWeight(QFont::Bold);
    hx::ui::VlozProstyText(doc, QString::fromUtf8(p.vstup), QTextBlockFormat(), text);
    EXPECT_EQ(doc.blockCount(), p.odstavcu) << p.vstup;
    EXPECT_EQ(hx::ui::ProstyText(doc), QString::fromUtf8(p.vystup)) << p.vstup;
    // An empty block has no fragment to read a format from. For the others, the last paragraph
    // must carry the given format too.
    if (!doc.lastBlock().text().isEmpty()) {
      EXPECT_EQ(doc.lastBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold) << p.vstup;
    }
  }
}

TEST(RichViewText, ReadOutTurnsBreaksAndHardBlanksIntoPlainText) {
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("a") + QChar::LineSeparator + QStringLiteral("b") + QChar::Nbsp +
                   QStringLiteral("c") + QChar::ObjectReplacementCharacter);
  // A line separator reads out like a paragraph end, a hard blank as an ordinary one, and the
  // placeholder of an embedded object disappears.
  EXPECT_EQ(hx::ui::ProstyText(doc), QStringLiteral("a\r\nb c"));
}

TEST(RichViewText, TheFilesExtensionChoosesRtfOrWindows1250) {
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("Žluťoučký kůň €\n😀 ∑"));
  for (const char *nazev : {"zprava.rtf", "ZPRAVA.RTF"})
    EXPECT_TRUE(hx::ui::DataSouboru(doc, QString::fromLatin1(nazev)).startsWith("{\\rtf1")) << nazev;
  // Characters outside Windows-1250 become a question mark. The emoji is two UTF-16 units but must
  // give a single one.
  const QByteArray cekany = QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 \x80\r\n? ?");
  for (const char *nazev : {"zprava.txt", "zprava", "zprava.doc"})
    EXPECT_EQ(hx::ui::DataSouboru(doc, QString::fromLatin1(nazev)), cekany) << nazev;

  QTemporaryDir adresar;
  const QString soubor = adresar.filePath(QStringLiteral("text.txt"));
  ASSERT_TRUE(hx::ui::UlozDoSouboru(doc, soubor));
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), cekany);
  // The parent directory does not exist, so the file cannot be opened and the call has to return
  // false.
  EXPECT_FALSE(hx::ui::UlozDoSouboru(doc, adresar.filePath(QStringLiteral("chybi/text.txt"))))
      << "a file that cannot be written is refused, not half written";
}

} // namespace
