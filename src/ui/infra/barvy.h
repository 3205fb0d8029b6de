// Colours as the stored settings write them: Windows colour numbers and the cl… colour names.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include <optional>

class QPalette;

namespace hx::ui {

/// A colour in the Windows encoding of the stored settings: 0x00BBGGRR for a plain colour, the high
/// byte 0xFF plus an index for a system colour (window, window text, tool-tip background, …).
using TColor = qint32;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;
inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clInfoBk = clSystemColor | 24;

/// A colour text as the options dialog writes it: a colour name ("clInfoBk", case-insensitive), a
/// decimal number or a "$"-prefixed hexadecimal number. Nothing for any other text.
std::optional<TColor> barvaZTextu(const QString &text);
/// The colour's name when it has one, else "$" and eight hexadecimal digits.
QString textBarvy(TColor barva);

/// The colour to paint: system colours come from the palette's matching role; clNone and clDefault
/// give an invalid colour.
QColor qtBarva(TColor barva, const QPalette &paleta);
QColor qtBarva(TColor barva);
/// A painted colour in the Windows encoding (always a plain colour).
TColor tBarva(const QColor &barva);

/// A font of the user options as a Qt font; the colour is not part of a QFont (see `qtBarva`).
QFont qtPismo(const TFontRecord &pismo);
/// A Qt font and its colour as a font of the user options (character set 1, the default one).
TFontRecord pismoZQt(const QFont &pismo, TColor barva = clWindowText);

} // namespace hx::ui
