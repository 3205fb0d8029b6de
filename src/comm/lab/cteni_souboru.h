// The read of one source file of a lab batch: its bytes from the disk, parsed as its type says, or the Czech reason
// it cannot be imported.
#pragma once

#include "comm/lab/HX_U_FCE_DASTA.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

namespace hx::lab {

/// One source file read: its bytes and, for a DASTA file, its document; or why it failed.
struct TNactenySoubor {
  bool ok = false;
  bool precteno = false;           ///< the bytes were read (a parse may still have failed)
  QByteArray obsah;
  std::unique_ptr<TDastaXml> xml;  ///< the document of a DASTA file (type "1"), parsed when `ok`
  QString chyba;                   ///< the Czech reason of a failure
  QString podrobnost;              ///< the parser's own words of the fault, for the event log
};

/// The bytes of a file of type `typ` ("1" a DASTA file, parsed; "2" a text report, taken as they are).
TNactenySoubor RozeberSouborImportu(const QString &typ, const QByteArray &obsah);
/// The file at `cesta` read (refused over MaxVelikostDasta) and taken as RozeberSouborImportu.
TNactenySoubor NactiSouborImportu(const QString &cesta, const QString &typ);
/// The box of a file that failed: "Při pokusu o import vstupního souboru došlo k chybě!", the file and the reason.
QString ZpravaChybySouboru(const QString &cesta, const QString &chyba);

} // namespace hx::lab
