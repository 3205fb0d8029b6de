// What the RTF reader and writer agree on: units, the document properties RTF carries beyond Qt's own,
// picture resources and the page set-up.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <QtGui/QTextFormat>

class QImage;
class QTextDocument;

namespace hx::rtf {

/// Lengths in a QTextDocument are pixels at 96 dpi; RTF counts twips (1/1440 inch), so one pixel is
/// 15 twips. Reading divides exactly, so a length read and written again gives the same twips.
inline constexpr double kTwipsPerPixel = 15.0;
inline double twipsToPx(qint64 twips) { return double(twips) / kTwipsPerPixel; }
qint32 pxToTwips(double px);

/// Format properties of ours: what RTF keeps and QTextFormat has no property for.
enum Property : int {
  /// QString: the name of the paragraph style (\s) of a block.
  ParagraphStyleName = QTextFormat::UserProperty + 0x4801,
  /// QString: the name of the character style (\cs) of a run.
  CharacterStyleName,
  /// int: the sides of a paragraph border (BorderSide flags); the width and colour follow.
  ParagraphBorderSides,
  /// double: the paragraph border's width in pixels.
  ParagraphBorderWidth,
  /// QColor: the paragraph border's colour; missing means the text colour.
  ParagraphBorderColor,
};

enum BorderSide : int { BorderTop = 1, BorderLeft = 2, BorderBottom = 4, BorderRight = 8, BorderBox = 15 };

/// The resource type under which a picture keeps its encoded form beside the decoded QImage: a
/// QVariantMap with "kind" (png, jpeg, emf, wmf), "data" (the bytes), "picw", "pich" and, for
/// metafiles, "mapmode". The writer stores pictures in that form again, so PNG stays PNG, JPEG stays
/// JPEG and a metafile the editor cannot draw is kept unchanged.
inline constexpr int kPictureResource = 100 + 0x48;

/// The resource name of a picture: derived from its bytes, so the same picture read twice is one
/// resource.
QUrl pictureUrl(const QByteArray &data, const QString &kind);
/// The name under which the encoded form of the picture `picture` is kept. QTextDocument keys its
/// resources by name alone, so the encoded form needs a name of its own.
QUrl encodedPictureUrl(const QUrl &picture);
/// The encoded form of a picture (empty for a picture that came from elsewhere).
QVariantMap encodedPicture(const QTextDocument &document, const QUrl &picture);
/// Adds a decoded picture and its encoded form to the document.
void addPicture(QTextDocument &document, const QUrl &picture, const QImage &image, const QVariantMap &encoded);
/// Adds a PNG or JPEG picture ("png", "jpeg") by its bytes and returns its resource name for a
/// QTextImageFormat; an empty URL when the bytes do not decode.
QUrl addEncodedPicture(QTextDocument &document, const QByteArray &data, const QString &kind);
/// The image encoded in the given format ("PNG", "JPEG").
QByteArray encodeImage(const QImage &image, const char *format = "PNG");

/// Copies the picture resources of the images in `source` into `target`, before `source`'s content is
/// inserted there.
void copyPictureResources(const QTextDocument &source, QTextDocument &target);

/// Page size and margins in twips; A4 with the editor's margins (10 mm left and right, 5 mm top and
/// bottom) unless a document says otherwise.
struct PageSetup {
  qint32 paperWidth = 11906;
  qint32 paperHeight = 16838;
  qint32 marginLeft = 567;
  qint32 marginRight = 567;
  qint32 marginTop = 283;
  qint32 marginBottom = 283;
  qint32 textWidth() const { return paperWidth - marginLeft - marginRight; }
  bool operator==(const PageSetup &) const = default;
};

/// A text held as QString that carries RTF (as the hosts store it) to the bytes the reader takes.
/// RTF is ASCII; characters beyond it are taken as what they are and written as \u escapes.
QByteArray rtfBytes(const QString &text);
/// The writer's bytes as text for a host's RTF column (the writer only writes ASCII).
QString rtfText(const QByteArray &rtf);

} // namespace hx::rtf
