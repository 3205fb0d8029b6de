// What every take-over shares: its protocol, its result, and the deletion of an earlier take-over.
#include "takeover/prevod.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "takeover/soubory_dos.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <QtCore/QFile>
#include <QtCore/QMutexLocker>
#include <QtSql/QSqlQuery>

namespace hx::prevzeti {

// The run adds lines on its worker thread while others may read them, so the list and its change
// counter are handled under one lock and move together.
void ProtokolPrevodu::Pridej(const QString &radek) {
  QMutexLocker z(&m_zamek);
  m_radky << radek;
  ++m_zmena;
}

// On an empty protocol the line is added instead. The counter grows although the number of lines
// does not, so a reader must go by the counter and not by the length.
void ProtokolPrevodu::NahradPosledni(const QString &radek) {
  QMutexLocker z(&m_zamek);
  if (m_radky.isEmpty())
    m_radky << radek;
  else
    m_radky.last() = radek;
  ++m_zmena;
}

// The copy is taken under the lock, so the caller can go through it while the run adds more.
QStringList ProtokolPrevodu::radky() const {
  QMutexLocker z(&m_zamek);
  return m_radky;
}

// A line may arrive between this call and radky(). Reading the counter first costs at worst one
// needless refresh; in the other order the line could be missed.
quint64 ProtokolPrevodu::zmena() const {
  QMutexLocker z(&m_zamek);
  return m_zmena;
}

// Works on the copy from radky(), so the lock is not held during the disk write. An existing file
// is replaced, and the last line gets its line end too.
bool ProtokolPrevodu::Uloz(const QString &cesta) const {
  QFile f(cesta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  const QByteArray obsah = hx::text::zakoduj(radky().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                                             hx::text::KodovaStranka::Win1250);
  // A short write or a failed flush counts as a failure, so a full disk is not taken for a saved
  // protocol.
  return f.write(obsah) == obsah.size() && f.flush();
}

namespace {

// `zdroj` is bound to each question mark, so the statement may have no other parameter and no
// question mark inside a literal. No row gives 0.
qint64 pocet(const QSqlDatabase &db, const QString &sql, const QString &zdroj) {
  QSqlQuery q = hx::data::spust(db, sql, QVariantList(sql.count(QLatin1Char('?')), zdroj));
  return q.next() ? q.value(0).toLongLong() : 0;
}

// Brings its own question mark into a statement each time it replaces %1.
const char kPacienti[] = "(select id from Kartoteka where prevod = ?)";

} // namespace

// An exact match wins. Otherwise the folder is searched, so PACIENTI.DBF finds pacienti.dbf; only
// the file name may differ in case, not the folders. With no match the path comes back unchanged.
QString CestaBezOhleduNaVelikost(const QString &cesta) {
  const QFileInfo info(cesta);
  if (info.exists())
    return cesta;
  const QDir adresar = info.dir();
  for (const QString &soubor : adresar.entryList(QDir::Files))
    if (soubor.compare(info.fileName(), Qt::CaseInsensitive) == 0)
      return adresar.filePath(soubor);
  return cesta;
}

// Runs `prace` and the commit in one transaction and turns the two known exceptions into a result;
// others pass through before the protocol is saved. `potvrzeno` tells whether the data was
// committed, `ok` whether the protocol was saved as well.
VysledekPrevodu ProvedVTransakci(const QSqlDatabase &db, ProtokolPrevodu &protokol, const QString &souborProtokolu,
                                 const std::function<void()> &prace) {
  VysledekPrevodu v;
  try {
    hx::data::Transakce transakce(db);
    prace();
    transakce.commit();
    v.ok = v.potvrzeno = true;
  } catch (const ChybaSouboruDos &e) {
    v.chyba = e.zprava();
  } catch (const EHX_Databaze &e) {
    v.chyba = e.zprava();
  }
  // Added before the saving below, so the file also names the reason of the stop.
  if (!v.ok) {
    protokol.Pridej(QStringLiteral("Převod byl přerušen, databáze zůstala beze změny:"));
    protokol.Pridej(v.chyba);
  }
  // `v.ok` is tested last on purpose: the protocol is saved after a failed run too, but a failed
  // save then does not replace the first error. After a commit `potvrzeno` stays true.
  if (!souborProtokolu.isEmpty() && !protokol.Uloz(souborProtokolu) && v.ok) {
    v.ok = false;
    v.chyba = QStringLiteral("Data byla převedena, ale protokol %1 nelze uložit.").arg(QDir::toNativeSeparators(souborProtokolu));
  }
  return v;
}

// Fills only the patients, records and findings; the other counts are left as they start. A row
// that matches both by patient and by its own mark is counted once.
PoctyMazani SpoctiMazaniKartoteky(const QSqlDatabase &db, const QString &zdroj) {
  PoctyMazani p;
  const QString pac = QString::fromLatin1(kPacienti);
  p.pacientu = pocet(db, QStringLiteral("select count(*) from Kartoteka where prevod = ?"), zdroj);
  // After %1 is replaced, this statement has 16 question marks, which pocet() fills with the same
  // source.
  p.zaznamu = pocet(db, QStringLiteral(
      "select (select count(*) from KartotekaEvidence where pacId in %1 or prevod = ?) + "
      "(select count(*) from KartotekaPojisteni where pacId in %1 or prevod = ?) + "
      "(select count(*) from KartotekaRegistrace where pacId in %1 or prevod = ?) + "
      "(select count(*) from Anamnezy where pacId in %1) + (select count(*) from Recepty where pacId in %1) + "
      "(select count(*) from Zadanky where pacId in %1) + (select count(*) from MultimDok where pacId in %1) + "
      "(select count(*) from LabHlav where pacId in %1) + (select count(*) from ElKomOut where pacId in %1) + "
      "(select count(*) from Ockovani where pacId in %1 or prevod = ?) + "
      "(select count(*) from Prohlidky where pacId in %1 or prevod = ?)").arg(pac), zdroj);
  p.nalezu = pocet(db, QStringLiteral("select (select count(*) from Nalezy where pacId in %1 or prevod = ?) + "
                                      "(select count(*) from Dekursy where pacId in %1 or prevod = ?)").arg(pac), zdroj);
  return p;
}

// Rows go before the rows they are found through: diagnoses before findings, medicines before
// prescriptions. Kartoteka must be last, since the other statements find the patients in it. No
// transaction is opened here, so undoing a half-done deletion is up to the caller's.
void SmazKartotekuPrevodu(const QSqlDatabase &db, const QString &zdroj) {
  const QString p = QString::fromLatin1(kPacienti);
  const QString hlav = QStringLiteral("(select id from LabHlav where pacId in %1)").arg(p);
  const QStringList prikazy = {
      QStringLiteral("delete from NalezyDiagnozy where nalezId in (select id from Nalezy where pacId in %1 or prevod = ?)").arg(p),
      QStringLiteral("delete from NalezyUkony where nalezId in (select id from Nalezy where pacId in %1 or prevod = ?)").arg(p),
      QStringLiteral("delete from Nalezy where pacId in %1 or prevod = ?").arg(p),
      QStringLiteral("delete from Dekursy where pacId in %1 or prevod = ?").arg(p),
      QStringLiteral("delete from Anamnezy where pacId in %1").arg(p),
      QStringLiteral("delete from ReceptyLeky where recId in (select id from Recepty where pacId in %1)").arg(p),
      QStringLiteral("delete from Recepty where pacId in %1").arg(p),
      QStringLiteral("delete from Zadanky where pacId in %1").arg(p),
      QStringLiteral("delete from MultimDok where pacId in %1").arg(p),
      // Lab results are removed only by the database's own function, which takes their value rows along.
      QStringLiteral("select SmazVysledekLaboratore(idz) from LabVysl where idHlav in %1").arg(hlav),
      QStringLiteral("delete from LabHlav where pacId in %1").arg(p),
      QStringLiteral("delete from ElKomOut where pacId in %1").arg(p),
      QStringLiteral("delete from Ockovani where pacId in %1 or prevod = ?").arg(p),
      QStringLiteral("delete from Prohlidky where pacId in %1 or prevod = ?").arg(p),
      QStringLiteral("delete from KartotekaPojisteni where pacId in %1 or prevod = ?").arg(p),
      QStringLiteral("delete from KartotekaRegistrace where pacId in %1 or prevod = ?").arg(p),
      QStringLiteral("delete from KartotekaEvidence where pacId in %1 or prevod = ?").arg(p),
      QStringLiteral("delete from Kartoteka where prevod = ?"),
  };
  // The number of parameters differs, two for Nalezy and one for Kartoteka, so it is counted for
  // each statement.
  for (const QString &sql : prikazy)
    hx::data::spust(db, sql, QVariantList(sql.count(QLatin1Char('?')), zdroj));
}

// Counts of zero get no line: with 12 patients and nothing else, the question lists just the
// patients.
QString OtazkaMazani(const QString &program, const PoctyMazani &p) {
  QStringList co;
  if (p.pacientu)
    co << QStringLiteral("pacienti z předchozího převodu: %1").arg(p.pacientu);
  if (p.zaznamu)
    co << QStringLiteral("jejich karty, pojištění, registrace a záznamy: %1").arg(p.zaznamu);
  if (p.nalezu)
    co << QStringLiteral("převedené nálezy a dekurzy: %1").arg(p.nalezu);
  if (p.registraci)
    co << QStringLiteral("převedené registrace (nahradí je nové): %1").arg(p.registraci);
  if (p.dokladu)
    co << QStringLiteral("převedené doklady pojišťovnám (nahradí je nové): %1").arg(p.dokladu);
  if (p.ostatnich)
    co << QStringLiteral("další převedené záznamy: %1").arg(p.ostatnich);
  // An empty result tells the caller there is nothing to ask about.
  if (co.isEmpty())
    return {};
  return QStringLiteral("Před převodem budou smazány záznamy předchozích převodů z programu %1:\n\n").arg(program) +
         co.join(QLatin1Char('\n')) + QStringLiteral("\n\nZáznamy pořízené v HX zůstanou zachovány. Pokračovat?");
}

} // namespace hx::prevzeti
