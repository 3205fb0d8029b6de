// The check of written DASTA files against the published document type definition, by xmllint.
#pragma once

#include "comm/lab/dasta_zapis.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace labtest {

/// The definition of the data standard, copied unchanged beside the fixtures.
inline QString DefiniceDasta() { return QStringLiteral(HX_LAB_FIXTURES "/DS032002.DTD"); }

/// What xmllint finds against the definition in the file's bytes as they are sent; empty when it is valid.
inline QString ChybyDleDefinice(const QByteArray &bajty) {
  QTemporaryDir slozka;
  const QString cesta = slozka.filePath(QStringLiteral("soubor.xml"));
  QFile f(cesta);
  if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size())
    return QStringLiteral("the file could not be written");
  f.close();
  QProcess xmllint;
  // The document type line names the definition by its own file name: only the given copy is read.
  xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                                            QStringLiteral("--dtdvalid"), DefiniceDasta(), cesta});
  if (!xmllint.waitForStarted(-1))
    return QStringLiteral("xmllint does not start (Debian package libxml2-utils)");
  xmllint.waitForFinished(-1);
  if (xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0)
    return {};
  return QString::fromUtf8(xmllint.readAllStandardError());
}

/// The same for a file text of the writers, converted to its declared code page.
inline QString ChybyDleDefinice(const QString &text) { return ChybyDleDefinice(hx::lab::Dasta_ObsahWin1250(text)); }

} // namespace labtest
