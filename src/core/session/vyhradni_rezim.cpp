// Waiting for exclusive use of a database, with the texts the upgrade and the restore share.
#include "core/session/vyhradni_rezim.h"

#include "core/data/HX_U_DM.h"
#include "core/session/hooky_relace.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtSql/QSqlRecord>

namespace hx::session {

// Counts client sessions on the named database from the server's activity view. The querying
// session is left out by its pid, and background processes by their type. The aggregate yields a
// row even when nothing matches, so an unknown name gives 0.
qint32 PocetJinychSpojeni(const QSqlDatabase &db, const QString &databaze) {
  QSqlRecord r;
  hx::data::prvniRadek(db,
                       QStringLiteral("select count(*) from pg_stat_activity where datname = ? and pid <> pg_backend_pid() "
                                      "and backend_type = 'client backend'"),
                       {databaze}, r);
  return r.value(0).toInt();
}

// Polls the count until it is low enough or the checks run out. Both failure paths return false
// after reporting through the log and the error callback, each of which may be unset.
bool ZkontrolujVyhradnyRezim(const QSqlDatabase &db, const QString &databaze, const KontrolaVyhradnosti &k) {
  const auto zapis = [&](const QString &radek) {
    if (k.log)
      k.log(radek);
  };
  const QString dvaRadky = QStringLiteral("\n\n");
  zapis(QStringLiteral("Kontrola možnosti výhradního režimu..."));
  try {
    for (int kontrola = 1;; ++kontrola) {
      // One other connection still passes: counts 0 and 1 succeed, 2 goes on to wait.
      if (PocetJinychSpojeni(db, databaze) < 2) {
        zapis(QStringLiteral("OK"));
        zapis(QString());
        return true;
      }
      // Tested before waiting, so no wait follows the last check: with pocetKontrol 3 there are
      // three checks and two waits, with 1 or less a single check.
      if (kontrola >= k.pocetKontrol)
        break;
      const auto &kurzor = hookyRelace().kurzorCekani;
      if (kurzor)
        kurzor(true);
      QElapsedTimer t;
      t.start();
      // Widened to 64 bits before multiplying, so a large number of seconds cannot overflow int.
      while (t.elapsed() < qint64(k.cekaniSekund) * 1000) {
        // Runs about every 50 ms, letting the caller act during the blocking wait; its own running
        // time counts towards the limit.
        if (k.cekani)
          k.cekani();
        QThread::msleep(50);
      }
      if (kurzor)
        kurzor(false);
    }
  } catch (const EHX_Databaze &e) {
    zapis(QString());
    zapis(QStringLiteral("Chyba při kontrole možnosti výhradního režimu!"));
    if (k.chyba)
      k.chyba(k.titulek, QStringLiteral("Během procesu kontroly možnosti výhradního režimu došlo k chybě!") + dvaRadky + e.zprava());
    return false;
  }
  const QString v1 = QStringLiteral("Chyba, databáze nelze přepnout do výhradního režimu!");
  const QString v2 = QStringLiteral("Pro přepnutí databáze do výhradního režimu je nezbytné, aby nebyli přihlášeni jiní uživatelé!");
  zapis(v1);
  zapis(v2);
  zapis(k.zaverecnaVeta);
  zapis(QString());
  if (k.chyba)
    k.chyba(k.titulek, v1 + dvaRadky + v2 + dvaRadky + k.zaverecnaVeta);
  return false;
}

} // namespace hx::session
