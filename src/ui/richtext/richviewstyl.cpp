// The named styles of the rich-text editor.
#include "ui/richtext/richviewstyl.h"

#include "ui/richtext/rtfformat.h"

#include <QtGui/QBrush>
#include <QtGui/QFont>

#include <cmath>

namespace hx::ui {

namespace {

// The button face of the stored windows (clBtnFace on the platform the styles come from).
const QColor kButtonFace(0xF0, 0xF0, 0xF0);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);

// Members without a parameter keep the struct's defaults, among them `standardni` = true, so a
// style built here counts as one of the set's own.
TextovyStyl text(const char *nazev, double velikost, bool tucne, bool kurziva, bool podtrzene, QColor barva = Qt::black) {
  TextovyStyl s;
  s.nazev = QString::fromUtf8(nazev);
  s.pismo = QStringLiteral("Arial");
  s.velikost = velikost;
  s.tucne = tucne;
  s.kurziva = kurziva;
  s.podtrzene = podtrzene;
  s.barva = barva;
  return s;
}

OdstavcovyStyl odstavec(const char *nazev, Qt::Alignment zarovnani, double pred = 0, double za = 0, bool ramecek = false,
                        QColor pozadi = QColor()) {
  OdstavcovyStyl s;
  s.nazev = QString::fromUtf8(nazev);
  s.zarovnani = zarovnani;
  s.mezeraPred = pred;
  s.mezeraZa = za;
  s.ramecek = ramecek;
  s.pozadi = pozadi;
  return s;
}

} // namespace

// Rounding to whole twips comes before the conversion to pixels: 5 pt are 100 twips, 6.67 px at 15
// twips to a pixel, and 0.33 pt is first rounded from 6.6 to 7 twips.
double bodyNaPixely(double body) { return rtf::twipsToPx(std::llround(body * 20)); }

QTextCharFormat TextovyStyl::format() const {
  QTextCharFormat f;
  f.setFontFamilies({pismo});
  f.setFontPointSize(velikost);
  f.setFontWeight(tucne ? QFont::Bold : QFont::Normal);
  f.setFontItalic(kurziva);
  f.setFontUnderline(podtrzene);
  f.setFontStrikeOut(preskrtnute);
  // Black, like an invalid colour, leaves the foreground unset; zFormatu reads an unset foreground
  // as black, so the automatic colour survives the round trip.
  if (barva.isValid() && barva != QColor(Qt::black))
    f.setForeground(barva);
  else
    f.clearForeground();
  if (pozadi.isValid())
    f.setBackground(pozadi);
  else
    f.clearBackground();
  f.setVerticalAlignment(posunuti);
  return f;
}

TextovyStyl TextovyStyl::zFormatu(const QTextCharFormat &f, const QFont &vychozi) {
  TextovyStyl s;
  s.nazev.clear();
  const QStringList families = f.fontFamilies().toStringList();
  if (!families.isEmpty())
    s.pismo = families.first();
  else if (f.hasProperty(QTextFormat::FontFamily))
    s.pismo = f.stringProperty(QTextFormat::FontFamily);
  else
    s.pismo = vychozi.family();
  // An unset size reads as 0 and gives way to the default font's. That font must be sized in
  // points, since pointSizeF() is -1 for one sized in pixels.
  s.velikost = f.fontPointSize() > 0 ? f.fontPointSize() : vychozi.pointSizeF();
  // Weights above Medium (500) count as bold, so a DemiBold run (600) reads as bold and format()
  // writes it back as Bold (700).
  s.tucne = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() > QFont::Medium : vychozi.bold();
  s.kurziva = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : vychozi.italic();
  // Underline and strike-out do not fall back to `vychozi`: unset means none. Every underline
  // style counts, so a wavy one comes back from format() as a plain one.
  s.podtrzene = f.underlineStyle() != QTextCharFormat::NoUnderline || f.fontUnderline();
  s.preskrtnute = f.fontStrikeOut();
  s.barva = f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush ? f.foreground().color()
                                                                                                 : QColor(Qt::black);
  s.pozadi = f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush ? f.background().color()
                                                                                                  : QColor();
  s.posunuti = f.verticalAlignment();
  s.standardni = false;
  return s;
}

// rgb() ignores opacity and gives black for an invalid colour. For the text that matches format(),
// which treats both alike; for the background validity is compared first, or no background would
// equal a black one.
bool TextovyStyl::stejnePismo(const TextovyStyl &j) const {
  return pismo == j.pismo && qFuzzyCompare(velikost, j.velikost) && tucne == j.tucne && kurziva == j.kurziva &&
         podtrzene == j.podtrzene && preskrtnute == j.preskrtnute && barva.rgb() == j.barva.rgb() &&
         pozadi.isValid() == j.pozadi.isValid() && (!pozadi.isValid() || pozadi.rgb() == j.pozadi.rgb()) &&
         posunuti == j.posunuti;
}

QTextBlockFormat OdstavcovyStyl::format() const {
  QTextBlockFormat f;
  f.setAlignment(zarovnani);
  f.setTopMargin(bodyNaPixely(mezeraPred));
  f.setBottomMargin(bodyNaPixely(mezeraZa));
  // A QTextBlockFormat has no border of its own, so the frame is carried by the custom properties
  // that zFormatu reads back.
  if (ramecek) {
    f.setProperty(rtf::ParagraphBorderSides, int(rtf::BorderBox));
    f.setProperty(rtf::ParagraphBorderWidth, 1.0);
  } else {
    f.clearProperty(rtf::ParagraphBorderSides);
    f.clearProperty(rtf::ParagraphBorderWidth);
  }
  if (pozadi.isValid())
    f.setBackground(pozadi);
  else
    f.clearBackground();
  return f;
}

OdstavcovyStyl OdstavcovyStyl::zFormatu(const QTextBlockFormat &f) {
  OdstavcovyStyl s;
  s.zarovnani = f.alignment() & Qt::AlignHorizontal_Mask;
  // No horizontal flag at all means left, and left combined with another flag is reduced to plain
  // AlignLeft, so that stejnyOdstavec can compare by equality.
  if (s.zarovnani & Qt::AlignLeft || s.zarovnani == Qt::Alignment())
    s.zarovnani = Qt::AlignLeft;
  // The inverse of bodyNaPixely: pixels times 15 are twips, rounded to undo the floating-point
  // error, and 20 twips make a point. 6.67 px gives 100 twips, so 5 pt again.
  s.mezeraPred = std::round(f.topMargin() * 15) / 20;
  s.mezeraZa = std::round(f.bottomMargin() * 15) / 20;
  // A border on a single side is enough to count as a frame; format() then writes the whole box.
  s.ramecek = f.intProperty(rtf::ParagraphBorderSides) != 0;
  s.pozadi = f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush ? f.background().color()
                                                                                                  : QColor();
  s.standardni = false;
  return s;
}

// qFuzzyCompare is relative and useless next to zero, the usual spacing here; adding 1 to both
// sides gives it a scale to work with.
bool OdstavcovyStyl::stejnyOdstavec(const OdstavcovyStyl &j) const {
  return zarovnani == j.zarovnani && qFuzzyCompare(1 + mezeraPred, 1 + j.mezeraPred) &&
         qFuzzyCompare(1 + mezeraZa, 1 + j.mezeraZa) && ramecek == j.ramecek && pozadi.isValid() == j.pozadi.isValid() &&
         (!pozadi.isValid() || pozadi.rgb() == j.pozadi.rgb());
}

SadaStylu vychoziSadaStylu() {
  SadaStylu s;
  s.texty = {
      text("Normální text", 10, false, false, false),
      text("Zvýrazněný text", 10, true, false, false),
      text("Podtržený text", 10, false, false, true),
      text("Nadpis 1", 16, false, false, false),
      text("Nadpis 2", 14, true, true, false),
      text("Nadpis 3", 13, false, false, false),
      text("Header", 12, true, true, false, kNavy),
      text("Nadpis kapitoly", 10, true, true, true, kNavy),
      text("Footer", 10, true, true, false, kNavy),
      text("Footer error", 10, true, true, false, kRed),
      text("Prostý text", 9, false, false, false),
  };
  // "Header", "Footer" and "Nadpis kapitoly" name a text style as well, so a name identifies a
  // style only together with its list.
  s.odstavce = {
      odstavec("Left", Qt::AlignLeft),
      odstavec("Center", Qt::AlignHCenter),
      odstavec("Right", Qt::AlignRight),
      odstavec("Justify", Qt::AlignJustify),
      odstavec("Header", Qt::AlignLeft, 0, 5, true, kButtonFace),
      odstavec("Nadpis kapitoly", Qt::AlignLeft, 5, 0),
      odstavec("Footer", Qt::AlignLeft, 5, 5),
  };
  return s;
}

// Built on the first call and shared by reference, so a change made through it is seen by later
// callers, while copies taken earlier stay as they were.
SadaStylu &sadaStyluHlavnihoOkna() {
  static SadaStylu sada = vychoziSadaStylu();
  return sada;
}

} // namespace hx::ui
