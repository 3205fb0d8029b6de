// A cryptographic token through its PKCS#11 library: the library opened, a read-only session on the first
// slot that holds a token, the user's login with a PIN, and the token's certificates with their keys.
#pragma once

#include "platform/crypto/certifikat.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace hx::crypto {

class TTokenPKCS11 {
public:
  explicit TTokenPKCS11(const QString &knihovna);
  /// Logs out and closes; errors are ignored.
  ~TTokenPKCS11();
  TTokenPKCS11(const TTokenPKCS11 &) = delete;
  TTokenPKCS11 &operator=(const TTokenPKCS11 &) = delete;

  QString knihovna() const { return m_knihovna; }
  /// Loads the library. Throws ECertifikat when it is missing or fails to start.
  void otevri();
  bool jeOtevreno() const;
  /// Opens the session on the first slot with a token; throws ECertifikat when there is none.
  void otevriRelaci(bool zapis = false);
  bool maRelaci() const;
  /// The user's login; false when the token refuses the PIN. The PIN is not kept.
  bool prihlas(const QByteArray &pin);
  bool jePrihlaseno() const;
  void odhlas();
  /// Ends the session and unloads the library.
  void zavri();

  /// The token's certificates; their private keys are used on the token while this object lives.
  QList<TCertifikat> certifikaty() const;
  /// The first certificate whose serial text, upper-cased, equals the serial upper-cased.
  bool NajdiCertifikatNaTokenu(const QString &serioveCislo, TCertifikat &cert) const;

private:
  struct Stav;
  QString m_knihovna;
  std::shared_ptr<Stav> m_stav;
};

} // namespace hx::crypto
