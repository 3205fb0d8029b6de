// Scrambled values of the settings file, with the installation's key of stored credentials.
#include "core/session/ulozene_udaje.h"

#include "platform/registry.h"
#include "core/common/HX_U_FCE_Sifra.h"
#include "core/common/HX_U_FCE_Text.h"

namespace hx::session {

namespace {

// The mark of a value scrambled with the installation's own key; no older value begins with it.
QByteArray znacka() { return QByteArray("\0HXK2", 5); }

} // namespace

QByteArray zakodujUdaj(hx::platform::Registry &registry, const QString &text) {
  return znacka() + ZakodujText(text.toLocal8Bit(), ZajistiKlicInstalace(registry));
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
  if (bajty.startsWith(znacka())) {
    const QByteArray klic = KlicInstalace(registry);
    return klic.isEmpty() ? QString() : QString::fromLocal8Bit(DekodujText(bajty.mid(znacka().size()), klic));
  }
  return QString::fromLocal8Bit(DekodujText(bajty, KlicZakodovani(registry)));
}

} // namespace hx::session
