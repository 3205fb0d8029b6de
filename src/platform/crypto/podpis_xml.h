// The XML signature of the online services' requests: the request element of a SOAP envelope signed
// alone, as a document of its own, with an enveloped signature (inclusive Canonical XML 1.0, SHA-256,
// RSA-SHA256, the signer's certificate in X509Data) that becomes the element's last child.
#pragma once

#include "platform/crypto/certifikat.h"

#include <QtCore/QByteArray>

namespace hx::crypto {

/// The envelope with its request element (the first child of the Body) signed, in UTF-8 without a
/// byte-order mark; the rest of the envelope keeps its content. Throws ECertifikat when the envelope
/// cannot be read, the certificate has no private key or the signature fails.
QByteArray PodepisSoapPozadavek(const QByteArray &obalka, const TCertifikat &cert);

} // namespace hx::crypto
