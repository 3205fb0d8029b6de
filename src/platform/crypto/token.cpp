// The PKCS#11 token through libp11.
#include "platform/crypto/token.h"

#include <libp11.h>
#include <openssl/err.h>
#include <openssl/x509.h>

#include <QtCore/QFileInfo>

namespace hx::crypto {

// Keeps a libp11 context, its slot list and the login in one shared state, and offers the token's
// certificates with keys that are fetched when used. The order is library, session, login:
// otevriRelaci() loads the library itself, while prihlas() needs an open session. slot is set
// after a session has opened, so it doubles as the sign that one exists. Certificates hold a weak
// reference to the state, so they may outlive the token object but then yield no key.
struct TTokenPKCS11::Stav {
  PKCS11_CTX *ctx = nullptr;
  bool nacteno = false;
  PKCS11_SLOT *sloty = nullptr;
  unsigned int pocetSlotu = 0;
  PKCS11_SLOT *slot = nullptr;
  bool prihlaseno = false;

  ~Stav() { zavri(); }

  // Logs out first, because slot points into the array released below. With sloty set and slot
  // still null, as after a failed opening, it just releases the array.
  void zavriRelaci() {
    if (slot && prihlaseno)
      PKCS11_logout(slot);
    prihlaseno = false;
    slot = nullptr;
    if (sloty)
      PKCS11_release_all_slots(ctx, sloty, pocetSlotu);
    sloty = nullptr;
    pocetSlotu = 0;
  }

  // Unwinds in reverse order: session, library, context. Unloading is done only after a successful
  // load. The members are reset, so a second call, or the destructor after it, has nothing left to
  // release.
  void zavri() {
    zavriRelaci();
    if (ctx) {
      if (nacteno)
        PKCS11_CTX_unload(ctx);
      PKCS11_CTX_free(ctx);
    }
    ctx = nullptr;
    nacteno = false;
    ERR_clear_error();
  }

  // The token's certificate objects, listed by the library once per session.
  QList<PKCS11_CERT *> certifikaty() const {
    // The pointers lead into memory owned by libp11 and are valid until the slots are released;
    // callers must not keep them beyond the session.
    QList<PKCS11_CERT *> out;
    if (!slot || !slot->token)
      return out;
    PKCS11_CERT *certs = nullptr;
    unsigned int n = 0;
    if (PKCS11_enumerate_certs(slot->token, &certs, &n) != 0) {
      ERR_clear_error();
      return out;
    }
    for (unsigned int i = 0; i < n; ++i)
      if (certs[i].x509)
        out << &certs[i];
    return out;
  }
};

namespace {

QString chyba(const QString &text) {
  const QString o = ChybaOpenSSL();
  return o.isEmpty() ? text : text + QStringLiteral(" (") + o + QLatin1Char(')');
}

} // namespace

TTokenPKCS11::TTokenPKCS11(const QString &knihovna) : m_knihovna(knihovna), m_stav(std::make_shared<Stav>()) {}

TTokenPKCS11::~TTokenPKCS11() = default;

void TTokenPKCS11::otevri() {
  // Makes repeated calls harmless, which otevriRelaci() relies on.
  if (m_stav->nacteno)
    return;
  if (!QFileInfo(m_knihovna).isFile())
    throw ECertifikat(QStringLiteral("Knihovna PKCS#11 pro přístup k tokenu nebyla nalezena: ") + m_knihovna);
  if (!m_stav->ctx)
    m_stav->ctx = PKCS11_CTX_new();
  if (PKCS11_CTX_load(m_stav->ctx, QFile::encodeName(m_knihovna).constData()) != 0) {
    // The text is composed before zavri(), which clears the OpenSSL error queue.
    const QString text = chyba(QStringLiteral("Knihovnu PKCS#11 pro přístup k tokenu nelze otevřít: ") + m_knihovna);
    m_stav->zavri();
    throw ECertifikat(text);
  }
  m_stav->nacteno = true;
}

bool TTokenPKCS11::jeOtevreno() const { return m_stav->nacteno; }

void TTokenPKCS11::otevriRelaci(bool zapis) {
  otevri();
  // An open session is kept as it is, so zapis has no effect on a second call.
  if (m_stav->slot)
    return;
  if (PKCS11_enumerate_slots(m_stav->ctx, &m_stav->sloty, &m_stav->pocetSlotu) != 0)
    throw ECertifikat(chyba(QStringLiteral("Sloty tokenu nelze načíst.")));
  PKCS11_SLOT *slot = PKCS11_find_token(m_stav->ctx, m_stav->sloty, m_stav->pocetSlotu);
  if (!slot || !slot->token) {
    // Releases the slot list, so the next attempt enumerates again and can see a token inserted
    // meanwhile.
    m_stav->zavriRelaci();
    throw ECertifikat(QStringLiteral("Token s certifikátem není připojen."));
  }
  if (PKCS11_open_session(slot, zapis ? 1 : 0) != 0) {
    const QString text = chyba(QStringLiteral("Relaci s tokenem nelze otevřít."));
    m_stav->zavriRelaci();
    throw ECertifikat(text);
  }
  m_stav->slot = slot;
}

bool TTokenPKCS11::maRelaci() const { return m_stav->slot != nullptr; }

bool TTokenPKCS11::prihlas(const QByteArray &pin) {
  if (!m_stav->slot)
    return false;
  // The 0 selects the normal user's login rather than the security officer's. A refused PIN leaves
  // the session open, so the caller can try another.
  const bool ok = PKCS11_login(m_stav->slot, 0, pin.constData()) == 0;
  ERR_clear_error();
  m_stav->prihlaseno = ok;
  return ok;
}

bool TTokenPKCS11::jePrihlaseno() const { return m_stav->prihlaseno; }

// Ends the login but not the session: slot stays set and prihlas() can be called again.
void TTokenPKCS11::odhlas() {
  if (m_stav->slot && m_stav->prihlaseno)
    PKCS11_logout(m_stav->slot);
  m_stav->prihlaseno = false;
  ERR_clear_error();
}

void TTokenPKCS11::zavri() { m_stav->zavri(); }

QList<TCertifikat> TTokenPKCS11::certifikaty() const {
  QList<TCertifikat> out;
  // A strong reference here would keep the library loaded for as long as some copy of a
  // certificate exists.
  const std::weak_ptr<Stav> slaby = m_stav;
  for (PKCS11_CERT *c : m_stav->certifikaty()) {
    TCertifikat cert(c->x509, nullptr);
    // The id is copied because the key source may run after the object behind c has been released.
    const QByteArray id(reinterpret_cast<const char *>(c->id), qsizetype(c->id_len));
    // The key stays on the token and is looked up when it is used: a token that is gone by then, or
    // not logged in, gives none.
    cert.nastavZdrojKlice([slaby, id]() -> EVP_PKEY * {
      const std::shared_ptr<Stav> s = slaby.lock();
      if (!s || !s->slot)
        return nullptr;
      // The objects are listed anew and matched by id. The first match decides, even when it has
      // no key.
      for (PKCS11_CERT *k : s->certifikaty()) {
        if (QByteArray(reinterpret_cast<const char *>(k->id), qsizetype(k->id_len)) != id)
          continue;
        PKCS11_KEY *klic = PKCS11_find_key(k);
        EVP_PKEY *p = klic ? PKCS11_get_private_key(klic) : nullptr;
        ERR_clear_error();
        return p;
      }
      return nullptr;
    });
    out << cert;
  }
  return out;
}

bool TTokenPKCS11::NajdiCertifikatNaTokenu(const QString &serioveCislo, TCertifikat &cert) const {
  const QString hledane = serioveCislo.toUpper();
  // On no match cert stays as the caller set it.
  for (const TCertifikat &c : certifikaty())
    if (c.serioveCislo().toUpper() == hledane) {
      cert = c;
      return true;
    }
  return false;
}

} // namespace hx::crypto
