// Colours as the stored settings write them: Windows colour numbers and the cl… colour names.
#include "ui/infra/barvy.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include <array>

namespace hx::ui {

namespace {

struct PojmenovanaBarva {
  const char *nazev;
  TColor barva;
};

// The names the options dialog writes, in the order the conversion looks them up.
constexpr std::array<PojmenovanaBarva, 52> kBarvy{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", clSystemColor | 10},
    {"clActiveCaption", clSystemColor | 2},
    {"clAppWorkSpace", clSystemColor | 12},
    {"clBackground", clSystemColor | 1},
    {"clBtnFace", clSystemColor | 15},
    {"clBtnHighlight", clSystemColor | 20},
    {"clBtnShadow", clSystemColor | 16},
    {"clBtnText", clSystemColor | 18},
    {"clCaptionText", clSystemColor | 9},
    {"clDefault", clDefault},
    {"clGradientActiveCaption", clSystemColor | 27},
    {"clGradientInactiveCaption", clSystemColor | 28},
    {"clGrayText", clSystemColor | 17},
    {"clHighlight", clSystemColor | 13},
    {"clHighlightText", clSystemColor | 14},
    {"clHotLight", clSystemColor | 26},
    {"clInactiveBorder", clSystemColor | 11},
    {"clInactiveCaption", clSystemColor | 3},
    {"clInactiveCaptionText", clSystemColor | 19},
    {"clInfoBk", clSystemColor | 24},
    {"clInfoText", clSystemColor | 23},
    {"clMenu", clSystemColor | 4},
    {"clMenuBar", clSystemColor | 30},
    {"clMenuHighlight", clSystemColor | 29},
    {"clMenuText", clSystemColor | 7},
    {"clNone", clNone},
    {"clScrollBar", clSystemColor | 0},
    {"cl3DDkShadow", clSystemColor | 21},
    {"cl3DLight", clSystemColor | 22},
    {"clWindow", clSystemColor | 5},
    {"clWindowFrame", clSystemColor | 6},
    {"clWindowText", clSystemColor | 8},
}};

// The palette role that paints each system colour index; -1 where Qt has no role of its own.
QPalette::ColorRole roleSystemoveBarvy(int index, QPalette::ColorGroup &skupina) {
  skupina = QPalette::Active;
  switch (index) {
  case 1: case 12: case 4: case 30: case 15: case 10: case 11: case 6: case 0: return QPalette::Window;
  case 2: case 27: case 13: case 29: case 26: return QPalette::Highlight;
  case 3: case 28: skupina = QPalette::Inactive; return QPalette::Highlight;
  case 9: case 14: return QPalette::HighlightedText;
  case 19: skupina = QPalette::Inactive; return QPalette::HighlightedText;
  case 7: return QPalette::WindowText;
  case 5: return QPalette::Base;
  case 8: return QPalette::Text;
  case 16: return QPalette::Mid;
  case 17: skupina = QPalette::Disabled; return QPalette::Text;
  case 18: return QPalette::ButtonText;
  case 20: return QPalette::Light;
  case 21: return QPalette::Shadow;
  case 22: return QPalette::Midlight;
  case 23: return QPalette::ToolTipText;
  case 24: return QPalette::ToolTipBase;
  default: return QPalette::NoRole;
  }
}

} // namespace

std::optional<TColor> barvaZTextu(const QString &text) {
  const QString t = text.trimmed();
  for (const auto &b : kBarvy)
    if (t.compare(QLatin1String(b.nazev), Qt::CaseInsensitive) == 0)
      return b.barva;
  bool ok = false;
  qint64 cislo = 0;
  if (t.startsWith(QLatin1Char('$')))
    cislo = t.mid(1).toLongLong(&ok, 16);
  else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
    cislo = t.mid(2).toLongLong(&ok, 16);
  else
    cislo = t.toLongLong(&ok, 10);
  if (!ok || cislo < INT32_MIN || cislo > UINT32_MAX)
    return std::nullopt;
  return static_cast<TColor>(static_cast<quint32>(cislo));
}

QString textBarvy(TColor barva) {
  for (const auto &b : kBarvy)
    if (b.barva == barva)
      return QLatin1String(b.nazev);
  return QStringLiteral("$%1").arg(static_cast<quint32>(barva), 8, 16, QLatin1Char('0')).toUpper();
}

QColor qtBarva(TColor barva, const QPalette &paleta) {
  if (barva == clNone || barva == clDefault)
    return {};
  const auto u = static_cast<quint32>(barva);
  if ((u & 0xFF000000u) == 0xFF000000u) {
    QPalette::ColorGroup skupina;
    const QPalette::ColorRole role = roleSystemoveBarvy(int(u & 0xFFu), skupina);
    if (role == QPalette::NoRole)
      return {};
    return paleta.color(skupina, role);
  }
  return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

QColor qtBarva(TColor barva) { return qtBarva(barva, QGuiApplication::palette()); }

TColor tBarva(const QColor &barva) {
  const QColor c = barva.toRgb();
  return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

QFont qtPismo(const TFontRecord &pismo) {
  QFont f;
  if (!pismo.Name.isEmpty())
    f.setFamily(pismo.Name);
  if (pismo.Size > 0)
    f.setPointSize(pismo.Size);
  f.setBold(pismo.Style.testFlag(fsBold));
  f.setItalic(pismo.Style.testFlag(fsItalic));
  f.setUnderline(pismo.Style.testFlag(fsUnderline));
  f.setStrikeOut(pismo.Style.testFlag(fsStrikeOut));
  return f;
}

TFontRecord pismoZQt(const QFont &pismo, TColor barva) {
  TFontRecord r;
  r.Name = pismo.family();
  r.Size = pismo.pointSize() > 0 ? pismo.pointSize() : qRound(pismo.pointSizeF());
  r.Color = barva;
  r.Charset = 1;
  TFontStyles s;
  s.setFlag(fsBold, pismo.bold());
  s.setFlag(fsItalic, pismo.italic());
  s.setFlag(fsUnderline, pismo.underline());
  s.setFlag(fsStrikeOut, pismo.strikeOut());
  r.Style = s;
  return r;
}

} // namespace hx::ui
