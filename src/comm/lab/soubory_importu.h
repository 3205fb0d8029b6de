// The files of a lab-import batch: the candidates found in the import folders and their archive names.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TParametryImpXML;

namespace hx::lab {

/// One candidate file of a batch.
struct TSouborDavky {
  QString impSoubor;
  QString impTypSouboru;
  QString bakSoubor;
  TDateTime datCas;
  qint64 velikost = 0;
  bool naimportovat = true;
};

/// The archive copy's name: the file's name + ".bak" when it has lower-case letters, else + ".BAK".
QString JmenoArchivu(const QString &jmeno);

/// The files of one folder entry "import;archive;type": the import folder's files of the type's mask (not hidden,
/// not folders), sorted by path, each with its archive path when an archive folder exists (the entry's own,
/// else the common one) and archiving is on.
QList<TSouborDavky> SouboryVeSlozce(const QString &zaznam, const QString &slozkaProArchivaci, bool archivovat);

/// The candidates of a batch: from the chosen folder (the settings' last folder and type), else from every
/// folder entry of the settings in order.
QList<TSouborDavky> KandidatiDavky(const TParametryImpXML &parametry, bool zeZvoleneSlozky);

/// The rows as the file list hands them on: "impSoubor;bakSoubor;impTypSouboru".
QStringList ZaznamySouboru(const QList<TSouborDavky> &soubory);

} // namespace hx::lab
