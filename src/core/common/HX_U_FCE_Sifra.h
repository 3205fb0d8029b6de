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

/// The registry value (under the base key, binary or text) that holds the key older installations
/// scrambled with.
inline constexpr char NazevHodnotyKlice[] = "KlicZakodovani";
/// The key of the values older installations stored: the registry value when set, else the built-in
/// key. Nothing new is scrambled with it.
QByteArray KlicZakodovani(const hx::platform::Registry &registr);
/// The same from the program's registry file.
QByteArray KlicZakodovani();
/// The key of an installation that set none.
QByteArray VychoziKlicZakodovani();

/// The registry value (under the base key, binary) of the installation's own key, made at random when
/// the installation stores its first secret.
inline constexpr char NazevHodnotyKliceInstalace[] = "KlicInstalace";
/// The installation's own key; empty when it has none yet.
QByteArray KlicInstalace(const hx::platform::Registry &registr);
/// The installation's own key, made and stored when there is none yet.
QByteArray ZajistiKlicInstalace(hx::platform::Registry &registr);
