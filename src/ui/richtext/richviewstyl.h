// The named text and paragraph styles of the rich-text editor: the system-wide set the main window
// holds and every editor frame copies, and how a style meets the formats of a QTextDocument.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QTextFormat>

class QFont;

namespace hx::ui {

/// A text style: the font properties a run of text has.
struct TextovyStyl {
  QString nazev;
  QString pismo;
  double velikost = 10;
  bool tucne = false;
  bool kurziva = false;
  bool podtrzene = false;
  bool preskrtnute = false;
  /// Text colour; black is the automatic colour and is not written into the format.
  QColor barva = QColor(Qt::black);
  /// Background of the text; invalid for none.
  QColor pozadi;
  QTextCharFormat::VerticalAlignment posunuti = QTextCharFormat::AlignNormal;
  /// One of the set's own styles (shown in the style list); styles that formatting creates are not.
  bool standardni = true;

  /// Every font property set, so that applying the style replaces what a run had.
  QTextCharFormat format() const;
  /// The style a run's format shows; properties the format leaves unset come from `vychozi`.
  static TextovyStyl zFormatu(const QTextCharFormat &format, const QFont &vychozi);
  /// The same font properties (name and the standard mark do not count).
  bool stejnePismo(const TextovyStyl &jiny) const;
};

/// A paragraph style.
struct OdstavcovyStyl {
  QString nazev;
  Qt::Alignment zarovnani = Qt::AlignLeft;
  /// Space before and after the paragraph, in points.
  double mezeraPred = 0;
  double mezeraZa = 0;
  /// A single line around the paragraph.
  bool ramecek = false;
  /// Background of the paragraph; invalid for none.
  QColor pozadi;
  bool standardni = true;

  QTextBlockFormat format() const;
  static OdstavcovyStyl zFormatu(const QTextBlockFormat &format);
  bool stejnyOdstavec(const OdstavcovyStyl &jiny) const;
};

struct SadaStylu {
  QList<TextovyStyl> texty;
  QList<OdstavcovyStyl> odstavce;
};

/// The system's own set: eleven text styles and seven paragraph styles, all standard.
SadaStylu vychoziSadaStylu();

/// The set the main window holds (its default is `vychoziSadaStylu`); editor frames copy it when
/// they are created.
SadaStylu &sadaStyluHlavnihoOkna();

/// A length in points as a document length (pixels at 96 dpi), in whole twips as RTF keeps it.
double bodyNaPixely(double body);

} // namespace hx::ui
