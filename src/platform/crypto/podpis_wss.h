// The WS-Security signature of a SOAP 1.1 envelope (X.509 token profile): the signer's certificate as a binary
// security token in the header and an XML signature of the Body over its exclusive canonical form (Exclusive XML
// Canonicalization 1.0 without comments, SHA-256 digest, RSA-SHA256) that refers to the token.
#pragma once

#include "platform/crypto/certifikat.h"

#include <QtCore/QByteArray>

namespace hx::crypto {

/// The envelope with a `wsse:Security` header (made when the envelope has no header) holding the certificate and
/// the signature of the Body, which gets a `wsu:Id` for it; in UTF-8, the Body's content unchanged. Throws
/// ECertifikat when the envelope cannot be read (a document type declaration is refused), the certificate has no
/// private key or the signature fails.
QByteArray PodepisWsSecurity(const QByteArray &obalka, const TCertifikat &cert);

/// The exclusive canonical form (without comments) of the first element named `nazev` in the namespace `ns`, taken
/// in its document; empty when the document cannot be read, declares a document type or has no such element.
QByteArray ExkluzivniKanonickyTvar(const QByteArray &dokument, const char *ns, const char *nazev);

} // namespace hx::crypto
