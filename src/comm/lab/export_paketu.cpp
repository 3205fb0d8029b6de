// The export of the received lab files of one year.
#include "comm/lab/export_paketu.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <stdexcept>

namespace hx::lab {

TVysledekExportu ExportujPakety(const QSqlDatabase &db, const THX_F_ExpElKomIn_Nastaveni &n,
                                const std::function<void(qint32, qint32)> &krok) {
  TVysledekExportu v;
  QSqlQuery bez = hx::data::spust(
      db, QStringLiteral("select count(*) from LabHlav h left join ElKomIn e on h.souborId = e.id "
                         "where extract(year from h.datPrijmu) = ? and e.id is null"),
      {n.rok});
  if (bez.next())
    v.hlavicekBezPaketu = bez.value(0).toInt();
  // A packet shared by several headers (patients, sampling times) of the year is one file.
  QSqlQuery q = hx::data::spust(
      db, QStringLiteral("select e.jmSoubor, e.obsah from ElKomIn e where e.id in (select h.souborId from LabHlav h "
                         "where extract(year from h.datPrijmu) = ?) order by e.jmSoubor, e.id"),
      {n.rok});
  QList<QPair<QString, QByteArray>> pakety;
  while (q.next())
    pakety << qMakePair(q.value(0).toString(), q.value(1).toByteArray());
  const qint32 pocet = qint32(pakety.size());
  const QDir cil(n.slozka);
  for (const auto &[jmeno, obsah] : pakety) {
    // Only the name: a stored name never leads the file out of the chosen folder.
    const QString zaklad = QFileInfo(QString(jmeno).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (zaklad.isEmpty() || zaklad == QLatin1String(".") || zaklad == QLatin1String(".."))
      throw std::runtime_error(QStringLiteral("Paket bez platného názvu souboru (\"%1\").").arg(jmeno).toStdString());
    QSaveFile f(cil.filePath(zaklad));
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
      throw std::runtime_error(QStringLiteral("Soubor \"%1\" nelze zapsat: %2")
                                   .arg(QDir::toNativeSeparators(cil.filePath(zaklad)), f.errorString())
                                   .toStdString());
    ++v.paketu;
    if (krok)
      krok(v.paketu, pocet);
  }
  return v;
}

} // namespace hx::lab
