// Keyboard texts, search characters, files, drives, secure-protocol sets and the computer's name.
#pragma once

#include <QtCore/QFlags>
#include <QtCore/QString>
#include <QtCore/Qt>

// Keyboard.

/// The character starts a search when typed into a list (`ZnakyVyhledavani`).
bool JeZnakVyhledavani(QChar znak);
/// "Ctrl+K", "Shift+Ctrl+1", "F5", "Shift+F11" for a Qt key code; empty unless it is a function key
/// or a search character together with Ctrl or Alt.
QString SestavTextKlavesy(int klavesa, Qt::KeyboardModifiers shift);
/// Ctrl+A, Ctrl+C and Ctrl+V are left to the editor itself.
bool JeVyhrazenaKlavesa(const QString &textKlavesy);
/// The caption without its accelerator marks.
QString OdstranAmpersandy(const QString &titulek);

// Files and drives.

namespace hx::infra {
/// Deletes a file, also a read-only one; a missing file counts as deleted. On failure false with the
/// system's reason in `chyba`.
bool smazSoubor(const QString &cesta, QString *chyba = nullptr);
/// Medium type by its facts: 2 (diskette) for the root of a removable drive below 1,500,000 bytes
/// or of unknown size (-1), else 1.
int typMedia(bool jeKorenem, bool vyjimatelny, qint64 velikost);
} // namespace hx::infra

/// The file system holding the path answers and has a size. A removable medium is woken first by
/// opening "KDAVKA.TMP" in its root, all errors ignored.
bool JeDiskPripraven(const QString &cesta);
/// 2 when the folder is the root of a removable drive holding a diskette-sized medium or none, 1
/// otherwise. Always true.
bool ZjistiTypMedia(const QString &cilovyAdresar, qint32 &typMedia);

// Secure protocols: the SOAP transport's setting and the TLS client's version set hold the same six
// flags in the same bit order.
enum TProtokolTLS : quint8 {
  ProtokolSSL2 = 0x01,
  ProtokolSSL3 = 0x02,
  ProtokolTLS1 = 0x04,
  ProtokolTLS11 = 0x08,
  ProtokolTLS12 = 0x10,
  ProtokolTLS13 = 0x20,
};
Q_DECLARE_FLAGS(TProtokolyTLS, TProtokolTLS)
Q_DECLARE_OPERATORS_FOR_FLAGS(TProtokolyTLS)
using TProtokolySOAP = TProtokolyTLS;
using TVerzeTLSSet = TProtokolyTLS;

/// Each of the six flags carries over.
TVerzeTLSSet PrevedProtokolyTLS(TProtokolySOAP protokoly);

/// The computer's DNS host name; empty when it cannot be read.
QString ZjistiNazevPocitace();
