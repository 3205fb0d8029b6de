// Units, picture resources and the RTF text of the hosts' columns.
#include "ui/richtext/rtfformat.h"

#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtGui/QImage>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFragment>
#include <QtGui/QTextFrame>

#include <cmath>

namespace hx::rtf {

// Rounds to the nearest twip, halves away from zero: 10.5 px is 157.5 and becomes 158. The result
// is held within ±2000000000 because a double outside the range of qint32 has no defined
// conversion to it.
qint32 pxToTwips(double px) {
  const double t = std::round(px * kTwipsPerPixel);
  if (t > 2e9)
    return 2000000000;
  if (t < -2e9)
    return -2000000000;
  return qint32(t);
}

// The name is the first 20 hexadecimal digits of the SHA-1 of the bytes, with the kind as suffix.
// The same bytes under another kind therefore get another name.
QUrl pictureUrl(const QByteArray &data, const QString &kind) {
  const QByteArray hash = QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex().left(20);
  return QUrl(QStringLiteral("hx-rtf:picture/") + QString::fromLatin1(hash) + QLatin1Char('.') + kind);
}

QUrl encodedPictureUrl(const QUrl &picture) {
  return QUrl(QStringLiteral("hx-rtf:encoded/") + picture.toString(QUrl::FullyEncoded));
}

QVariantMap encodedPicture(const QTextDocument &document, const QUrl &picture) {
  const QUrl url = encodedPictureUrl(picture);
  // resource() would ask the document's loader for a name it does not hold; only stored ones count.
  const QVariant stored = document.resource(kPictureResource, url);
  // A missing entry, or one of another type, becomes an empty map.
  return stored.userType() == QMetaType::QVariantMap ? stored.toMap() : QVariantMap();
}

void addPicture(QTextDocument &document, const QUrl &picture, const QImage &image, const QVariantMap &encoded) {
  document.addResource(QTextDocument::ImageResource, picture, image);
  document.addResource(kPictureResource, encodedPictureUrl(picture), encoded);
}

// The bytes are decoded before anything is stored, so a failure leaves the document as it was. The
// map keeps the bytes as they came, not the image encoded anew; picw and pich are pixels here.
QUrl addEncodedPicture(QTextDocument &document, const QByteArray &data, const QString &kind) {
  QImage image;
  if (!image.loadFromData(data))
    return {};
  const QUrl url = pictureUrl(data, kind);
  addPicture(document, url, image,
             QVariantMap{{QStringLiteral("kind"), kind},
                         {QStringLiteral("data"), data},
                         {QStringLiteral("picw"), image.width()},
                         {QStringLiteral("pich"), image.height()}});
  return url;
}

QByteArray encodeImage(const QImage &image, const char *format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return data;
}

namespace {

// Tables are frames too, so the recursion reaches pictures in their cells. A picture shown twice
// is listed twice; the caller removes the duplicates.
void collectImageNames(const QTextFrame *frame, QStringList &names) {
  for (auto it = frame->begin(); !it.atEnd(); ++it) {
    if (const QTextFrame *child = it.currentFrame()) {
      collectImageNames(child, names);
      continue;
    }
    const QTextBlock block = it.currentBlock();
    for (auto f = block.begin(); !f.atEnd(); ++f) {
      const QTextCharFormat format = f.fragment().charFormat();
      if (format.isImageFormat())
        names.append(format.toImageFormat().name());
    }
  }
}

} // namespace

void copyPictureResources(const QTextDocument &source, QTextDocument &target) {
  QStringList names;
  collectImageNames(source.rootFrame(), names);
  names.removeDuplicates();
  for (const QString &name : std::as_const(names)) {
    const QUrl url(name);
    // A picture without an encoded form still gets its decoded image copied below, under the name
    // that the inserted text refers to.
    const QVariant encoded = source.resource(kPictureResource, encodedPictureUrl(url));
    if (encoded.isValid())
      target.addResource(kPictureResource, encodedPictureUrl(url), encoded);
    const QVariant image = source.resource(QTextDocument::ImageResource, url);
    if (image.isValid())
      target.addResource(QTextDocument::ImageResource, url, image);
  }
}

QByteArray rtfBytes(const QString &text) {
  qsizetype siroke = 0;
  for (const QChar ch : text)
    siroke += ch.unicode() >= 0x80;
  if (!siroke)
    return text.toLatin1();
  // Every note of the desk passes here on its way to the reader: the bytes are written in place, each character
  // beyond ASCII as at most the fifteen of "{\uc0\u-32768 }".
  QByteArray out(text.size() + siroke * 14, Qt::Uninitialized);
  char *p = out.data();
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u < 0x80) {
      *p++ = char(u);
      continue;
    }
    // A group of its own with no fallback character, so nothing after it is skipped.
    for (const char c : {'{', '\\', 'u', 'c', '0', '\\', 'u'})
      *p++ = c;
    int v = qint16(u);
    if (v < 0) {
      *p++ = '-';
      // An int can hold the negation of -32768; 32768 has five digits, the most that cislice must
      // take.
      v = -v;
    }
    char cislice[5];
    int n = 0;
    do {
      cislice[n++] = char('0' + v % 10);
      v /= 10;
    } while (v);
    while (n)
      *p++ = cislice[--n];
    *p++ = ' ';
    *p++ = '}';
  }
  out.truncate(p - out.constData());
  return out;
}

QString rtfText(const QByteArray &rtf) { return QString::fromLatin1(rtf); }

} // namespace hx::rtf
