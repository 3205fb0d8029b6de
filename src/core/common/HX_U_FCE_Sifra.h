// Scrambling of the credentials the program keeps to use again: keyed, deterministic and reversible.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace hx::platform {
class Registry;
}

/// Scrambles an 8-bit text; the result has the same length and depends only on the text and the key.
/// Every output byte depends on every input byte, so a known password tells nothing of another one.
QByteArray ZakodujText(const QByteArray &text, const QByteArray &klic);
/// Restores what ZakodujText scrambled with the same key.
QByteArray DekodujText(const QByteArray &zakodovano, const QByteArray &klic);

/// The same with the installation's key.
QByteArray ZakodujText(const QByteArray &text);
QByteArray DekodujText(const QByteArray &zakodovano);

/// The registry value (under the base key, binary or text) that holds the installation's key.
inline constexpr char NazevHodnotyKlice[] = "KlicZakodovani";
/// The installation's key: the registry value when set, else the built-in key.
QByteArray KlicZakodovani(const hx::platform::Registry &registr);
/// The same from the program's registry file.
QByteArray KlicZakodovani();
/// The key of an installation that set none.
QByteArray VychoziKlicZakodovani();
