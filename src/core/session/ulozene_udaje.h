// Stored credentials in the settings file: scrambled values written as binary data and read back from
// binary data or from text.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace hx::platform {
class Registry;
}

namespace hx::session {

/// The scrambled 8-bit text (the system code page) of a value, as binary data to be written: a mark and
/// the bytes scrambled with the installation's own key, which the first call makes.
QByteArray zakodujUdaj(hx::platform::Registry &registry, const QString &text);
/// The value stored either as binary data or as text (older installations), unscrambled; empty when
/// the value is missing. Values without the mark were scrambled with the key of older installations.
QString dekodujUdaj(const hx::platform::Registry &registry, const QString &key, const QString &name);

} // namespace hx::session
