// The check that nobody else works with a database before its structure is changed or it is replaced.
#pragma once

#include <QtCore/QString>

#include <functional>

class QSqlDatabase;

namespace hx::session {

struct KontrolaVyhradnosti {
  QString titulek;       ///< the caption of the error boxes
  QString zaverecnaVeta; ///< the last sentence of the refusal: what cannot be done
  int cekaniSekund = 10; ///< between two checks
  int pocetKontrol = 21;
  std::function<void(const QString &)> log;
  std::function<void(const QString &titulek, const QString &text)> chyba;
  std::function<void()> cekani;
};

/// The number of other client sessions on the database, counted on `db` (any database of the server).
qint32 PocetJinychSpojeni(const QSqlDatabase &db, const QString &databaze);

/// Checks up to `pocetKontrol` times, waiting between, that at most one other session works with the
/// database (one has always been tolerated); logs and reports as the upgrade and the restore do.
bool ZkontrolujVyhradnyRezim(const QSqlDatabase &db, const QString &databaze, const KontrolaVyhradnosti &k);

} // namespace hx::session
