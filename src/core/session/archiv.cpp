// The database archive: pg_dump into a dated ZIP file, the check before it and the removal of old archives.
#include "core/session/archiv.h"

#include "core/session/nastroje_archivu.h"
#include "platform/system.h"

#include "core/session/HX_U_DB01.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

#include <algorithm>
#include <memory>

namespace hx::session {

using namespace nastroje;

namespace {

const QString kTitulekArchivace = QStringLiteral("Vytvoření archivu databáze");

// The archive copied to the target. Written beside the target and renamed when complete: a broken copy never
// carries an archive's name.
void zkopirujArchiv(const QString &zip, const QString &cil, const std::function<void()> &cekani) {
  QFile in(zip);
  if (!in.open(QIODevice::ReadOnly))
    throw ChybaKroku(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(zip, in.errorString()));
  // Takes the file as an argument so that errorString is read at the moment of the failure.
  // Opening, writing and the final confirmation share this one sentence.
  const auto chybaZapisu = [&](const QSaveFile &f) {
    return ChybaKroku(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cil, f.errorString()));
  };
  // Until it is confirmed at the end, out writes to a temporary file, which the QSaveFile
  // destructor discards. A throw below therefore leaves an older file of the same name as it was.
  QSaveFile out(cil);
  if (!out.open(QIODevice::WriteOnly))
    throw chybaZapisu(out);
  // The archive holds the patients' data: for this account alone, wherever it lies.
  out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // One block is at most 1 MiB (1 << 20 bytes), so memory use does not grow with the archive. The
  // waiting call runs once per block, about five times for a 5 MiB file.
  QByteArray buf(1 << 20, Qt::Uninitialized);
  for (qint64 n; (n = in.read(buf.data(), buf.size())) > 0;) {
    // A count below n is a failure too, since the rest of the block would be missing from the
    // copy.
    if (out.write(buf.constData(), n) != n)
      throw chybaZapisu(out);
    if (cekani)
      cekani();
  }
  if (!hx::platform::potvrdSoubor(out))
    throw chybaZapisu(out);
}

} // namespace

// Two other places depend on the fixed digit counts: MaskaArchivu looks for eight characters, T
// and six more, and OdstranStareArchivy reads the age back from these 15. The digits are the clock
// reading of cas, with no time zone in the name. Change the format in all three together.
QString NazevArchivu(const QString &databaze, const QDateTime &cas) {
  return databaze + QStringLiteral("_D") + cas.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("T") +
         cas.toString(QStringLiteral("HHmmss")) + QStringLiteral(".ZIP");
}

// Each ? matches any one character, so names with letters in place of digits pass as well;
// OdstranStareArchivy tests the digits itself.
QString MaskaArchivu(const QString &databaze) { return databaze + QStringLiteral("_D????????T??????.ZIP"); }

QString NazevZalohy(const QString &databaze) { return (databaze + QStringLiteral(".bak")).toUpper(); }

// Collects folders in order of preference and returns the first hit. With verzeServeru 10 and
// folders 10 and 16 installed, the order is HX_PGBIN, 10, 16, 10 again and then PATH; the repeat
// changes nothing.
QString NajdiProgramPostgreSQL(const QString &program, qint32 verzeServeru) {
  QStringList adresare;
  const QString vlastni = qEnvironmentVariable("HX_PGBIN");
  // The folder from the environment gets no version check, so it overrides whatever is installed.
  if (!vlastni.isEmpty())
    adresare << vlastni;
  if (verzeServeru > 0)
    adresare << QStringLiteral("/usr/lib/postgresql/%1/bin").arg(verzeServeru);
  // A newer client reads and writes the dumps of an older server; an older one does not.
  QDir koren(QStringLiteral("/usr/lib/postgresql"));
  QStringList verze = koren.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  // Compared as numbers, because as text 9 would sort above 10. A folder name that is not a whole
  // number gives 0, so it comes last and passes the test below only when verzeServeru is 0 or
  // less.
  std::sort(verze.begin(), verze.end(), [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
  for (const QString &v : std::as_const(verze))
    if (v.toInt() >= verzeServeru)
      adresare << koren.filePath(v + QStringLiteral("/bin"));
  for (const QString &a : std::as_const(adresare)) {
    const QFileInfo fi(QDir(a).filePath(program));
    if (fi.isExecutable())
      return fi.absoluteFilePath();
  }
  return QStandardPaths::findExecutable(program);
}

// Returns the first problem found, as a message and the name of the field it concerns; an empty
// result means the settings can be used. Trimming serves the emptiness test only, and the path
// itself is used as entered.
ChybaZadani KontrolaZadaniArchivace(const TRec_Archivace &zadani) {
  if (zadani.cilArchivu.trimmed().isEmpty())
    return {QStringLiteral("Cílový adresář pro export archivu musí být zadaný!"), QStringLiteral("E_CilArchivu")};
  if (!QFileInfo(zadani.cilArchivu).isDir())
    return {QStringLiteral("Cílový adresář pro export archivu neexistuje!"), QStringLiteral("E_CilArchivu")};
  // Age and unit matter only when old files are to be removed. The default dobaTyp of -1 is
  // refused here, which OdstranStareArchivy relies on.
  if (zadani.odstranitStareSoubory) {
    if (zadani.dobaPocet <= 0)
      return {QStringLiteral("Stáří souborů k odstranění musí být vyplněné!"), QStringLiteral("E_DobaPocet")};
    if (zadani.dobaTyp < 0 || zadani.dobaTyp > 2)
      return {QStringLiteral("Stáří souborů k odstranění musí být vyplněné!"), QStringLiteral("CB_DobaTyp")};
  }
  return {};
}

ChybaZadani KontrolaZadaniObnovy(const TRec_Obnova &zadani) {
  if (zadani.zdrojObnovy.isEmpty() || !QFileInfo(zadani.zdrojObnovy).isFile())
    return {QStringLiteral("Zadaný zdroj archivu databáze neexistuje!"), QStringLiteral("E_ZdrojObnovy")};
  return {};
}

// Returns nothing: a normal return means the database passed, and a problem leaves as an
// exception, which Archivace::krok turns into log lines and a box. The log function may be empty.
void ZkontrolujDatabazi(const QSqlDatabase &db, const std::function<void(const QString &)> &log) {
  auto zapis = [&](const QString &r) {
    if (log)
      log(r);
  };
  overStrankyDatabaze(db, zapis);
  zapis(QStringLiteral("ANALYZE"));
  hx::data::spust(db, QStringLiteral("analyze"));
  QString verze;
  if (AktualniVerzeDB(db, &verze) <= 0)
    throw ChybaKroku(QStringLiteral("Databáze neobsahuje verzi databázové struktury (tabulka Versions)."));
  zapis(QStringLiteral("Verze databázové struktury: ") + verze);
}

void OdstranStareArchivy(const QString &adresar, const QString &databaze, const QDateTime &reference, qint32 pocet,
                         qint32 typ, const QString &novyArchiv, const Prubeh &prubeh) {
  QDir dir(adresar);
  const QFileInfoList soubory =
      dir.entryInfoList({MaskaArchivu(databaze)}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  QList<QFileInfo> kandidati;
  // The new archive is left out only when both name and folder agree. The name is compared without
  // regard to case.
  for (const QFileInfo &fi : soubory)
    if (fi.fileName().compare(QFileInfo(novyArchiv).fileName(), Qt::CaseInsensitive) != 0 ||
        fi.absoluteDir() != QFileInfo(novyArchiv).absoluteDir())
      kandidati << fi;
  if (kandidati.isEmpty())
    return;
  const QDateTime ref = stenaHodin(reference);
  // The limit counts back from ref: pocet 2 gives 2 days for typ 0, 14 days for typ 1 and 2
  // calendar months for typ 2. The typ must have passed KontrolaZadaniArchivace, because another
  // value leaves the limit at ref itself.
  QDateTime mez = ref;
  if (typ == 0)
    mez = ref.addDays(-pocet);
  else if (typ == 1)
    mez = ref.addDays(-7 * qint64(pocet));
  else if (typ == 2)
    mez = ref.addMonths(-pocet);
  const QString znacka = databaze + QStringLiteral("_D");
  for (const QFileInfo &fi : std::as_const(kandidati)) {
    const QString nazev = fi.fileName();
    const qsizetype p = nazev.indexOf(znacka, 0, Qt::CaseInsensitive);
    // The 15 characters after the mark are 8 for the date, the T and 6 for the time.
    const QString s = p < 0 ? QString() : nazev.mid(p + znacka.size(), 15);
    static const QRegularExpression vzor(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})[tT](\\d{2})(\\d{2})(\\d{2})$"));
    const QRegularExpressionMatch m = vzor.match(s);
    const QDate d = m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
    const QTime t = m.hasMatch() ? QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()) : QTime();
    // Digits alone are not enough: month 13 or hour 25 matches the pattern but gives an invalid
    // date or time. The throw ends the whole pass, and files handled earlier in name order stay
    // deleted.
    if (!d.isValid() || !t.isValid())
      throw ChybaKroku(QStringLiteral("Název souboru %1 neobsahuje platné datum a čas archivu.").arg(nazev));
    // The digits of the name are read as UTC, which has no daylight-saving gaps, so each valid
    // date and time is a valid moment. An archive exactly at the limit is kept.
    if (mez > QDateTime(d, t, Qt::UTC)) {
      if (prubeh.log)
        prubeh.log(fi.absoluteFilePath());
      smazSoubor(fi.absoluteFilePath(), prubeh);
    }
  }
}

void Archivace::zapis(const QString &radek) const {
  if (prubeh.log)
    prubeh.log(radek);
  if (prubeh.cekani)
    prubeh.cekani();
}

// Runs one step of the archive and turns its exception into a false result, so that
// ProvedArchivaci can skip the later steps and still finish its report. The log gets an empty
// line, the short error line and any detail; the box gets the longer text followed by the reason.
bool Archivace::krok(const QString &chybaRadek, const QString &chybaText, const std::function<void()> &prace) {
  try {
    prace();
  } catch (const std::exception &e) {
    zapis(QString());
    zapis(chybaRadek);
    // What a child program said in its own words is for the log; the box gets the Czech sentence.
    if (const QString podrobnost = podrobnostVyjimky(e); !podrobnost.isEmpty())
      zapis(podrobnost);
    if (prubeh.chyba)
      prubeh.chyba(kTitulekArchivace, chybaText + zpravaVyjimky(e));
    return false;
  }
  zapis(QStringLiteral("OK"));
  zapis(QString());
  return true;
}

// Each step runs only while ok is true, so the first failure skips the others and control still
// reaches the removal of the working folder and the final report. archiv is emptied first, so a
// failed run cannot show the path of an earlier one.
bool Archivace::ProvedArchivaci(const QSqlDatabase &db, const TRec_Archivace &zadani) {
  archiv.clear();
  const Prihlaseni prihlaseni = Prihlaseni::z(db);
  const QString databaze = prihlaseni.databaze;
  std::unique_ptr<PracovniAdresar> pracovni;
  QString zaloha;
  QString zip;
  QString cil;
  QDateTime cas;

  bool ok = true;
  if (ok && zadani.kontrolaDatabaze) {
    zapis(QStringLiteral("Kontrola databáze..."));
    ok = krok(QStringLiteral("Chyba při kontrole databáze!"),
              QStringLiteral("Během procesu kontroly databáze došlo k chybě!") + kDvaRadky,
              [&] { ZkontrolujDatabazi(db, [&](const QString &r) { zapis(r); }); });
  }
  if (ok && zadani.komprimaceDatabaze) {
    zapis(QStringLiteral("Komprimace databáze..."));
    ok = krok(QStringLiteral("Chyba při komprimaci databáze!"),
              QStringLiteral("Během procesu komprimace databáze došlo k chybě!") + kDvaRadky, [&] {
                // Plain VACUUM gives free space back while the others keep working; VACUUM FULL would
                // lock every table for the whole run.
                zapis(QStringLiteral("VACUUM (ANALYZE)"));
                // PostgreSQL refuses VACUUM inside a transaction block, so db must have no open
                // transaction here.
                hx::data::spust(db, QStringLiteral("vacuum (analyze)"));
              });
  }
  if (ok) {
    zapis(QStringLiteral("Pracovní kopie databáze na disku..."));
    // The folder is made ahead of the step because the error text passed to krok contains the path
    // in zaloha, and that text is put together before the work runs.
    try {
      pracovni = std::make_unique<PracovniAdresar>(pracovniZaklad);
      zaloha = pracovni->soubor(NazevZalohy(databaze));
      zip = pracovni->soubor((databaze + QStringLiteral(".zip")).toUpper());
    } catch (const ChybaKroku &) {
    }
    ok = krok(QStringLiteral("Chyba při vytváření pracovní kopie databáze na disku!"),
              QStringLiteral("Během procesu vytváření pracovní kopie databáze na disku došlo k chybě!") + kDvaRadky +
                  QStringLiteral("Soubor: ") + zaloha + kDvaRadky,
              [&] {
                if (!pracovni)
                  pracovni = std::make_unique<PracovniAdresar>(pracovniZaklad);
                // The users' own rows and the certificates stand under row policies; the archive operators'
                // policies show them every row, which pg_dump reads only with the policies on.
                QStringList argumenty{QStringLiteral("--format=custom"), QStringLiteral("--enable-row-security")};
                // The structure has no large objects: one that a user made where the server let him is not the
                // practice's, and its owner alone could read it, which would stop every archive.
                const qint32 verze = verzeServeru(db);
                if (verze >= 10)
                  argumenty << QStringLiteral("-B"); // --no-blobs, named --no-large-objects from version 16 on
                argumenty << QStringLiteral("--file=") + zaloha;
                // The logged command shows the options and the database name only; the login is
                // handed over separately in prihlaseni.
                zapis(QStringLiteral("pg_dump ") + argumenty.join(QLatin1Char(' ')) + QLatin1Char(' ') + databaze);
                spustProgram(QStringLiteral("pg_dump"), argumenty, prihlaseni, verze, prubeh.cekani);
              });
  }
  if (ok) {
    zapis(QStringLiteral("Komprese pracovní kopie databáze..."));
    ok = krok(QStringLiteral("Chyba při kompresi pracovní kopie databáze!"),
              QStringLiteral("Během komprese pracovní kopie databáze došlo k chybě!") + kDvaRadky, [&] {
                zapis(zaloha + QStringLiteral(" -> ") + zip);
                zabal(zaloha, zip, NazevZalohy(databaze), prubeh.cekani);
              });
  }
  if (ok) {
    zapis(QStringLiteral("Kopie archivu databáze do cílového prostoru..."));
    // The time is taken once, after the dump and the compression. It names the archive and is also
    // the moment from which the age of old archives is counted.
    cas = ted ? ted() : QDateTime::currentDateTime();
    cil = QDir(zadani.cilArchivu).filePath(NazevArchivu(databaze, cas));
    ok = krok(QStringLiteral("Chyba při kopírování archivu databáze do cílového prostoru!"),
              QStringLiteral("Během kopírování archivu databáze do cílového prostoru došlo k chybě!") + kDvaRadky, [&] {
                zapis(zip + QStringLiteral(" -> ") + cil);
                zkopirujArchiv(zip, cil, prubeh.cekani);
                smazSoubor(zaloha, prubeh);
                smazSoubor(zip, prubeh);
              });
  }
  if (ok && zadani.odstranitStareSoubory) {
    zapis(QStringLiteral("Rušení starých archivů databáze..."));
    ok = krok(QStringLiteral("Chyba při rušení starých archivů databáze!"),
              QStringLiteral("Během rušení starých archivů databáze došlo k chybě!") + kDvaRadky, [&] {
                OdstranStareArchivy(zadani.cilArchivu, databaze, cas, zadani.dobaPocet, zadani.dobaTyp, cil, prubeh);
              });
  }
  pracovni.reset();

  if (ok) {
    archiv = cil;
    zapis(QString());
    zapis(QStringLiteral("Vytvoření archivu databáze bylo úspěšně dokončeno."));
    if (prubeh.informace)
      prubeh.informace(kTitulekArchivace, QStringLiteral("Archiv databáze byl úspěšně vytvořen."));
    return true;
  }
  zapis(QString());
  zapis(QStringLiteral("Během pokusu o vytvoření archivu databáze došlo k chybě!"));
  zapis(QStringLiteral("Archiv nebyl vytvořen!"));
  if (prubeh.chyba)
    prubeh.chyba(kTitulekArchivace, QStringLiteral("Během pokusu o vytvoření archivu databáze došlo k chybě!") + kDvaRadky +
                                        QStringLiteral("Archiv databáze nebyl vytvořen!"));
  return false;
}

} // namespace hx::session
