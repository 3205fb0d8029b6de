// Signatures of update manifests and the hashes of the files they list.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace hx::platform {
class Registry;
}

namespace hx::shell {

/// The registry value, directly under the base key, that holds the public key (PEM) of the update
/// signatures; without it the key built into the program applies.
inline constexpr char NazevHodnotyKliceAktualizace[] = "AktualizaceVerejnyKlic";

/// The key the program was built with.
QByteArray VychoziVerejnyKlicAktualizace();
/// The installation's key: the registry value when set, else the built-in key.
QByteArray VerejnyKlicAktualizace(const hx::platform::Registry &registr);
/// The same from the program's registry file.
QByteArray VerejnyKlicAktualizace();

/// True when `podpis` signs exactly `data` under the public key in PEM: Ed25519, or RSA-PSS over
/// SHA-256. `chyba` receives the reason of a refusal.
bool OverPodpis(const QByteArray &data, const QByteArray &podpis, const QByteArray &klicPem, QString *chyba = nullptr);

/// SHA-256 in lower-case hexadecimal; the file's is empty when it cannot be read.
QString Sha256(const QByteArray &data);
QString Sha256Souboru(const QString &soubor);

} // namespace hx::shell
