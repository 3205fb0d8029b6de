// The rich-text frame's plain text and files, over a document alone.
#include "ui/richtext/richviewtext.h"

#include "platform/system.h"
#include "ui/richtext/rtfcodepage.h"
#include "ui/richtext/rtfwriter.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStringList>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace hx::ui {

// Moves plain text into and out of a QTextDocument and turns a document into the bytes of a file.
// Text coming in is normalised to LF and inserted line by line; text going out is collected block
// by block and joined by CR LF. Saving picks RTF or Windows-1250 by the file name's extension,
// builds all the bytes in memory and then writes them through a QSaveFile.
void VlozProstyText(QTextDocument &doc, const QString &obsah, const QTextBlockFormat &odstavec,
                    const QTextCharFormat &text) {
  QString upraveny = obsah;
  upraveny.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // This must follow the line-end conversion: CR is below 0x20 too, and a text with bare CRs would
  // run together into one line.
  upraveny.removeIf([](QChar ch) { return ch.unicode() < 0x20 && ch != QLatin1Char('\n') && ch != QLatin1Char('\t'); });
  QTextCursor c(&doc);
  const QStringList radky = upraveny.split(QLatin1Char('\n'));
  for (qsizetype k = 0; k < radky.size(); ++k) {
    // The first line goes into the block the document already has and keeps that block's format; a
    // trailing line end yields an empty last paragraph.
    if (k > 0)
      c.insertBlock(odstavec, text);
    c.insertText(radky.at(k), text);
  }
}

QString ProstyText(const QTextDocument &doc) {
  QStringList radky;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QString text = b.text();
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    radky.append(text);
  }
  return radky.join(QLatin1String("\r\n"));
}

QByteArray DataSouboru(const QTextDocument &doc, const QString &soubor) {
  if (QFileInfo(soubor).suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0)
    return hx::rtf::writeRtf(doc);
  // Plain text in Windows-1250; a character the code page lacks becomes "?".
  const hx::rtf::CodePage &cp = hx::rtf::CodePage::get(1250);
  const QString text = ProstyText(doc);
  QByteArray data;
  data.reserve(text.size());
  for (qsizetype k = 0; k < text.size(); ++k) {
    const QChar ch = text.at(k);
    // A surrogate pair is one character, so its second half is skipped and the pair gives one "?",
    // not two.
    if (ch.isHighSurrogate() && k + 1 < text.size() && text.at(k + 1).isLowSurrogate())
      ++k;
    const uchar b = ch.isSurrogate() ? 0 : cp.encode(ch.unicode());
    data.append(b ? char(b) : '?');
  }
  return data;
}

bool UlozDoSouboru(const QTextDocument &doc, const QString &soubor) {
  const QByteArray data = DataSouboru(doc, soubor);
  // Written whole or not at all: an existing file stays as it was when the write fails.
  QSaveFile file(soubor);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  file.write(data);
  return hx::platform::potvrdSoubor(file);
}

} // namespace hx::ui
