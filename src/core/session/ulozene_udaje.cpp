// Scrambled values of the settings file, with the installation's key of stored credentials.
#include "core/session/ulozene_udaje.h"

#include "platform/registry.h"
#include "core/common/HX_U_FCE_Sifra.h"
#include "core/common/HX_U_FCE_Text.h"

namespace hx::session {

QByteArray zakodujUdaj(const hx::platform::Registry &registry, const QString &text) {
  return ZakodujText(text.toLocal8Bit(), KlicZakodovani(registry));
}

QString dekodujUdaj(const hx::platform::Registry &registry, const QString &key, const QString &name) {
  QByteArray bajty;
  switch (registry.valueKind(key, name)) {
  case hx::platform::Registry::Kind::Binary:
    bajty = registry.readBinary(key, name);
    break;
  case hx::platform::Registry::Kind::None:
    return {};
  default:
    // Older installations stored the scrambled bytes as text of the Windows code page.
    bajty = hx::text::zakoduj(registry.readString(key, name), hx::text::KodovaStranka::Win1250);
  }
  return QString::fromLocal8Bit(DekodujText(bajty, KlicZakodovani(registry)));
}

} // namespace hx::session
