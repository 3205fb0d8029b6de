// What the two lab imports share: look-ups, the received-file row and the archive/delete step.
#include "comm/lab/import_spolecne.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QUuid>

#include <utility>

namespace hx::lab {

// Formats the closing summary of a batch, reads and writes the rows that record received files
// with their handled patient blocks, and archives or deletes source files. The database functions
// work on the caller's connection and open no transaction themselves, so the caller decides what
// is stored together. A received-file row has to exist before ZapisVyrizenePacienty can change its
// flag, because that is an update by id. KrokSouboru changes the disk, which no rollback undoes,
// so it belongs after the commit.
QString TextDokonceniImportu(const TPocetZpracovanychVysledku &p) {
  QString t = QStringLiteral("Import laboratorních výsledků byl dokončen.\n\nPočet naimportovaných souborů: %1\n"
                             "Počet zpracovaných pacientů: %2\nPočet zpracovaných vyšetření: %3")
                  .arg(p.Souboru)
                  .arg(p.Pacientu)
                  .arg(p.Vysetreni);
  // What the protocol names as left out is counted too, so that the summary does not read as all stored.
  const std::pair<const char *, qint32> vynechane[] = {{"Počet neuložených výsledků: ", p.NeulozenychVysledku},
                                                      {"Počet nenaimportovaných pacientů: ", p.NeimportovanychPacientu},
                                                      {"Počet nenaimportovaných souborů: ", p.NeimportovanychSouboru}};
  // Tracks whether a count has been printed yet: the first non-zero one is set off by a blank
  // line, later ones follow on the next line. With counts 0, 2, 1 the patient line comes after a
  // blank line, the file line directly below it, and then the pointer to the protocol; with 0, 0,
  // 0 nothing is added.
  bool prvni = true;
  for (const auto &[text, pocet] : vynechane) {
    if (pocet == 0)
      continue;
    t += (prvni ? QStringLiteral("\n\n") : QStringLiteral("\n")) + QString::fromUtf8(text) + QString::number(pocet);
    prvni = false;
  }
  if (!prvni)
    t += QStringLiteral("\n\nPodrobnosti uvádí protokol importu.");
  return t;
}

QString JmenoSouboru(const QString &cesta) { return QFileInfo(cesta).fileName(); }

// The row is read into a local record and copied out only on success, so `rec` keeps its contents
// when nobody matches. Ordering by id makes the choice repeatable when several patients share a
// birth number.
bool NactiPacientaDleRodCis(const QSqlDatabase &db, const QString &rodcis, TRec_Kartoteka &rec) {
  TRec_Kartoteka k;
  if (!hx::data::nactiPrvniRadek(db, QStringLiteral("select * from Kartoteka where rodCis = ? order by id limit 1"),
                                 {rodcis}, TRec_Kartoteka::recordInfo(), &k))
    return false;
  rec = k;
  return true;
}

bool NactiElKomInDleIdSouboru(const QSqlDatabase &db, const QString &idSoubor, TRec_ElKomIn &rec) {
  TRec_ElKomIn r;
  if (!hx::data::nactiPrvniRadek(db, QStringLiteral("select * from ElKomIn where idSoubor = ? order by id limit 1"),
                                 {idSoubor}, TRec_ElKomIn::recordInfo(), &r))
    return false;
  rec = r;
  return true;
}

// The new id is written back into the caller's record, so that rows stored afterwards can refer to
// this one. It only inserts; a row already present is not updated here.
void ZapisElKomIn(const QSqlDatabase &db, TRec_ElKomIn &rec) {
  if (rec.id.isNull())
    rec.id = QUuid::createUuid();
  hx::data::spust(db,
                  QStringLiteral("insert into ElKomIn (id, jmSoubor, obsah, idSoubor, neuplny) values (?, ?, ?, ?, ?)"),
                  {rec.id.toString(QUuid::WithoutBraces), rec.jmSoubor, QVariant::fromValue(hx::data::BajtyHodnoty{rec.obsah}),
                   rec.idSoubor, rec.neuplny ? 1 : 0});
}

// The returned record carries the generated id, which the text import stores as `souborId` of the
// consult report.
TRec_ElKomIn ZapisNovyElKomIn(const QSqlDatabase &db, const QString &jmSoubor, const QByteArray &obsah,
                              const QString &idSoubor) {
  TRec_ElKomIn rec;
  rec.jmSoubor = jmSoubor;
  rec.obsah = obsah;
  rec.idSoubor = idSoubor;
  ZapisElKomIn(db, rec);
  return rec;
}

// A file with no marked blocks gives an empty set.
QSet<qint32> NactiVyrizenePacienty(const QSqlDatabase &db, const QUuid &elKomInId) {
  QSet<qint32> s;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select poradi from ElKomInPacienti where elKomInId = ?"),
                                {elKomInId.toString(QUuid::WithoutBraces)});
  while (q.next())
    s.insert(q.value(0).toInt());
  return s;
}

void ZapisVyrizenePacienty(const QSqlDatabase &db, const QUuid &elKomInId, const QList<QPair<qint32, qint32>> &vyrizeni,
                           bool neuplny, bool novyUplny) {
  const QString id = elKomInId.toString(QUuid::WithoutBraces);
  // One statement for the whole file, a file holds hundreds of patients; a block named twice keeps its last
  // patient, as one statement a block would leave it.
  QMap<qint32, qint32> posledni;
  // Later pairs overwrite earlier ones: (1,10), (2,0), (1,12) leave 1 with 12 and 2 with 0. The
  // places must be unique because PostgreSQL refuses an "on conflict do update" that would touch
  // the same row twice in one statement.
  for (const auto &[poradi, pacId] : vyrizeni)
    posledni.insert(poradi, pacId);
  if (!posledni.isEmpty()) {
    QStringList poradi, pacienti;
    // Both lists grow in the same pass, since unnest pairs the two arrays by position. The example
    // above is sent as {1,2} and {12,0}, and nullif turns the 0 of a thrown-away block into a null
    // pacId.
    for (auto it = posledni.cbegin(); it != posledni.cend(); ++it) {
      poradi << QString::number(it.key());
      pacienti << QString::number(it.value());
    }
    hx::data::spust(db, QStringLiteral("insert into ElKomInPacienti (elKomInId, poradi, pacId) "
                                       "select cast(? as uuid), p.poradi, nullif(p.pacId, 0) "
                                       "from unnest(cast(? as integer[]), cast(? as integer[])) as p (poradi, pacId) "
                                       "on conflict (elKomInId, poradi) do update set pacId = excluded.pacId"),
                    {id, QLatin1Char('{') + poradi.join(QLatin1Char(',')) + QLatin1Char('}'),
                     QLatin1Char('{') + pacienti.join(QLatin1Char(',')) + QLatin1Char('}')});
  }
  // The update is skipped only when nothing is left over and this transaction wrote the row whole;
  // in the other three combinations the flag is written, also to clear one set by an earlier
  // partial import.
  if (neuplny || !novyUplny)
    hx::data::spust(db, QStringLiteral("update ElKomIn set neuplny = ? where id = ?"), {neuplny ? 1 : 0, id});
}

QString JmenoProProtokol(const TRec_Kartoteka &k, const TPoradiUdaju &poradi) {
  return SestavJmeno(k.titul, k.prijmeni, k.jmeno, k.titulZa, poradi);
}

QString JmenoProPopisek(const QString &titul, const QString &jmeno, const QString &prijmeni) {
  QStringList casti;
  // Parts that are empty or only blanks add no separator: "MUDr.", "" and " Novák " give "MUDr.
  // Novák".
  for (const QString &c : {titul, jmeno, prijmeni})
    if (!c.trimmed().isEmpty())
      casti << c.trimmed();
  return casti.join(QLatin1Char(' '));
}

namespace {

// A file is deleted as the user's file manager would after making it writable, so that a read-only
// source or archive copy does not stop the step.
bool smazSoubor(const QString &cesta, QStringList &chyby, QString *duvod = nullptr) {
  QFile f(cesta);
  // The write bits are added to the existing permissions. The outcome of this call is not checked,
  // since the removal below decides success.
  f.setPermissions(f.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
  if (f.remove())
    return true;
  // The full sentence with the path goes to the list for the message box; the bare reason goes to
  // `duvod`, from which the caller builds its own protocol note.
  chyby << QStringLiteral("Soubor \"%1\" se nepodařilo vymazat: %2").arg(QDir::toNativeSeparators(cesta), f.errorString());
  if (duvod)
    *duvod = f.errorString();
  return false;
}

} // namespace

TKrokSouboru KrokSouboru(const TSouborImportu &soubor, bool archivovat, bool mazat) {
  TKrokSouboru krok;
  // Why no archive copy was made though one was asked for.
  QString nearchivovan;
  bool zkopirovano = false;
  if (archivovat) {
    const QString bak = soubor.bakSoubor.trimmed();
    const QString slozka = QDir::toNativeSeparators(QFileInfo(bak).absolutePath());
    QString chyba;
    // The order of these tests matters. An empty path is handled first so that the note names the
    // setting and not a folder, and an old copy is deleted, as a side effect of the condition,
    // only once its folder is known to exist.
    if (bak.isEmpty()) {
      nearchivovan = QStringLiteral("archivní složka není nastavena nebo neexistuje");
    } else if (!QFileInfo(bak).absoluteDir().exists()) {
      nearchivovan = QStringLiteral("archivní složka „%1“ neexistuje").arg(slozka);
    } else if (QFileInfo::exists(bak) && !smazSoubor(bak, krok.chybyMazani, &chyba)) {
      nearchivovan = QStringLiteral("dřívější archivní kopii „%1“ nelze vymazat: %2").arg(QDir::toNativeSeparators(bak), chyba);
    } else {
      // QFile::copy does not overwrite, so this point is reached only when the target was absent
      // or has just been removed.
      QFile zdroj(soubor.impSoubor);
      zkopirovano = zdroj.copy(bak);
      if (!zkopirovano)
        nearchivovan = QStringLiteral("archivní kopii „%1“ nelze vytvořit: %2")
                           .arg(QDir::toNativeSeparators(bak), zdroj.errorString());
    }
  }
  // A requested but failed archive copy blocks the deletion, otherwise the only copy on disk would
  // be lost. The next branch therefore runs only with archiving off or the copy made.
  if (mazat && archivovat && !zkopirovano) {
    krok.poznamka = QStringLiteral("Zdrojový soubor ponechán, nebyl archivován: ") + nearchivovan + QLatin1Char('.');
  } else if (mazat) {
    QString chyba;
    if (!smazSoubor(soubor.impSoubor, krok.chybyMazani, &chyba))
      krok.poznamka = QStringLiteral("Zdrojový soubor ponechán, nelze jej vymazat: ") + chyba + QLatin1Char('.');
  } else if (archivovat && !zkopirovano) {
    krok.poznamka = QStringLiteral("Zdrojový soubor nearchivován: ") + nearchivovan + QLatin1Char('.');
  }
  return krok;
}

// Deletion takes precedence: with both settings on, the note says that the source was kept, not
// that it was not archived.
QString PoznamkaPonechanehoSouboru(bool archivovat, bool mazat, const QString &duvod) {
  if (mazat)
    return QStringLiteral("Zdrojový soubor ponechán: ") + duvod + QLatin1Char('.');
  if (archivovat)
    return QStringLiteral("Zdrojový soubor nearchivován: ") + duvod + QLatin1Char('.');
  return {};
}

} // namespace hx::lab
