// A PostgreSQL server of one test alone: the private cluster script in a temporary folder.
#include "testing/soukromy_server.h"

#include <QtCore/QProcess>

#include <stdexcept>

namespace hx::testing {

namespace {

QString skript(const QString &prikaz, const QString &adresar) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(QStringLiteral(HX_SOURCE_DIR "/scripts/db-cluster.sh"), {prikaz, adresar});
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    throw std::runtime_error(("scripts/db-cluster.sh " + prikaz + QStringLiteral(" failed")).toStdString());
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

SoukromyServer::SoukromyServer() {
  if (!m_adresar.isValid())
    throw std::runtime_error("no temporary folder for the private server");
  m_host = skript(QStringLiteral("start"), m_adresar.path());
}

SoukromyServer::~SoukromyServer() {
  try {
    zastav();
  } catch (const std::exception &) {
    // The folder goes with the object; a server that did not stop is ended with the run.
  }
}

void SoukromyServer::vytvorDatabaziPraxe(const QString &nazev) {
  const QString nastroj = QStringLiteral(HX_TEMPLATE_TOOL);
  if (nastroj.isEmpty())
    throw std::runtime_error("the upgrade runner is not built (HX_TEMPLATE_TOOL)");
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start(QStringLiteral("psql"), {QStringLiteral("-h"), m_host, QStringLiteral("-d"), QStringLiteral("postgres"),
                                   QStringLiteral("-qAt"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                   QStringLiteral("-c"), QStringLiteral("create database ") + nazev});
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    throw std::runtime_error(("cannot create the database " + nazev).toStdString());
  p.start(nastroj, {QStringLiteral("--host"), m_host, QStringLiteral("--database"), nazev});
  if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    throw std::runtime_error(("the upgrade script failed on " + nazev).toStdString());
}

void SoukromyServer::zastav() { skript(QStringLiteral("stop"), m_adresar.path()); }

void SoukromyServer::spust() { skript(QStringLiteral("start"), m_adresar.path()); }

} // namespace hx::testing
