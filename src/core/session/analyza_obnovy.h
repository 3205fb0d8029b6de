// pg_restore of an archive with each table analysed as soon as the restore is done with it.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QProcess;
typedef struct pg_conn PGconn;

namespace hx::session {

/// A child program that writes its files for this account alone and dies with the program, so that a
/// program killed on its way leaves no pg_restore running against the server.
void PripravPotomka(QProcess &proces);

/// A name as the archive's statements write it, without the double quotes around it.
QString BezUvozovek(QString nazev);

/// What pg_restore's output and the table of contents say of the tables: which items of the archive
/// lock a table (its data, indexes, constraints, triggers, rules) or are filled by its analysis (its
/// extended statistics) and, from the index statements of the archive, which table an index or a
/// statistics object belongs to and which a foreign key refers to. A table is done when every item on
/// it has finished.
class PolozkyTabulek {
public:
  /// One table-of-contents entry: its kind ("TABLE DATA", "INDEX", ...) and its tag.
  void pridejPolozku(const QString &druh, const QString &tag);
  /// The archive's statements (pg_restore --schema-only); until they are read no table is done, as its
  /// indexes are not known.
  void nactiIndexy(const QByteArray &sql);
  /// One line of pg_restore's verbose output; the tables that this line made done.
  QStringList radek(const QByteArray &radek);
  /// An item that a run without parallel jobs, which reports none, has made; the tables it made done.
  QStringList hotovo(const QString &druh, const QString &tag);
  /// False when an index or a statistics object could not be placed: then no table is done before the
  /// restore ends, since analysing a table before its expression indexes or its extended statistics
  /// exist leaves their statistics out.
  bool uplne() const { return m_uplne; }

private:
  QStringList dokonci(const QStringList &tabulky);
  /// The tables an item locks; empty when an index could not be placed.
  QStringList tabulky(const QString &druh, const QString &tag) const;

  QList<std::pair<QString, QString>> m_polozky;
  QHash<QString, QString> m_indexy; ///< index -> table
  QHash<QString, QString> m_statistiky; ///< extended statistics -> table
  QHash<QString, QString> m_odkazy; ///< "table constraint" of a foreign key -> the table it refers to
  QHash<QString, QString> m_tabulky; ///< kind and tag of a constraint, trigger or rule -> its table
  QHash<QString, int> m_zbyva;      ///< table -> items not finished, once the indexes are known
  QList<std::pair<QString, QString>> m_hotove; ///< items finished before the indexes were known
  bool m_indexyZname = false;
  bool m_uplne = true;
};

/// One line of the archive's table of contents (pg_restore --list): the line as it stands, the item's
/// kind ("TABLE DATA", "INDEX", ...) and its tag (the object's name without schema and owner).
struct PolozkaObsahu {
  QString radek;
  QString druh;
  QString tag;
};

/// The restore in four runs of pg_restore, so that the long chain of one large table (its data, then
/// its indexes, the trigram one longest of all) starts once that table exists rather than once the
/// whole structure does: `uvod` makes the extensions, functions and the table with its sequences;
/// then the table's `data` (loaded by NahrajDataTabulky) and after them `tabulka` (its indexes,
/// constraints, triggers, extended statistics and row security) run beside `zbytek` (everything else);
/// `zaver` the foreign keys on the table or to it, its policies and its rights, which need both before.
struct RozdeleniObnovy {
  QStringList uvod, data, tabulka, zbytek, zaver;
  /// Why the contents could not be split: the item that could not be placed, or what the archive lacks.
  QString duvod;
};

/// Splits the contents around `tabulka`, with the archive's statements (pg_restore --schema-only) to
/// place its indexes, extended statistics, foreign keys, policies and sequences; false, with the reason,
/// when the table is not in the archive with its data or an item that may touch it cannot be placed.
bool RozdelObnovu(const QList<PolozkaObsahu> &obsah, const QByteArray &sql, const QString &tabulka, RozdeleniObnovy &out);

/// Closed sessions whose end is awaited: a rename of their database fails while they are on the server,
/// which they leave a moment after the client closed them. A session's server process closes its socket
/// only after it has left the server's list of sessions, so the end of that socket is the event.
class KonecSpojeni {
public:
  KonecSpojeni() = default;
  ~KonecSpojeni();
  KonecSpojeni(const KonecSpojeni &) = delete;
  KonecSpojeni &operator=(const KonecSpojeni &) = delete;

  /// Keeps a copy of the connection's socket; the caller closes the connection afterwards.
  void sleduj(PGconn *c);
  /// Waits until every watched session has ended, at most `ms` milliseconds; false when one has not.
  bool cekej(int ms);

private:
  std::vector<int> m_sokety;
};

/// The analysis of the restored tables on parallel connections of their own: tables are queued as they
/// become ready and each goes to the next free connection.
class AnalyzaTabulek {
public:
  /// `pripojeni` are libpq keywords and values of the restored database's connections.
  AnalyzaTabulek(QList<std::pair<QByteArray, QByteArray>> pripojeni, int spojeni);
  ~AnalyzaTabulek();
  AnalyzaTabulek(const AnalyzaTabulek &) = delete;
  AnalyzaTabulek &operator=(const AnalyzaTabulek &) = delete;

  /// Queues tables (of the public schema) that were not queued before.
  void zarad(const QStringList &tabulky);
  /// Queues every table of the database not queued yet, here or in `jinde`, the largest first.
  void zaradZbyle(const QSet<QString> &jinde = {});
  /// The tables queued so far.
  const QSet<QString> &zarazene() const { return m_zarazene; }
  /// While held, tables are only queued and no connection is opened; `spust` lets them go.
  void pozdrz() { m_pozdrzeno = true; }
  void spust();
  /// Waits until every queued table is analysed; the first failure is thrown (std::runtime_error).
  void dokonci(const std::function<void()> &cekani);
  /// Closes the connections; `konec` waits for their sessions to leave.
  void zavri(KonecSpojeni &konec);

private:
  struct Spojeni;
  void rozdel();
  Spojeni &otevri();
  /// A connection with nothing to do, opened when there are fewer than `nejvyse`; null when none is
  /// free or it cannot be opened (then `m_chyba` says why).
  Spojeni *volne(int nejvyse);
  void precti(Spojeni &s);

  QList<std::pair<QByteArray, QByteArray>> m_pripojeni;
  int m_max;
  bool m_pozdrzeno = false;
  std::vector<std::unique_ptr<Spojeni>> m_spojeni;
  QStringList m_fronta;
  QSet<QString> m_zarazene;
  QString m_chyba;
  std::function<void()> m_poZmene; ///< after a connection's statement ended, while `dokonci` waits
};

/// The data of one table loaded from the archive on `spojeni` connections at once, as one COPY would
/// load them on one: pg_restore (`program` with `argumenty`, which name the table's data item alone and
/// write to standard output) gives the item as a script, its COPY statement, the rows one to a line in
/// COPY's text format and the end mark; the rows go in blocks of about `blok` bytes to whichever
/// connection is free, each with a COPY of its own. `pripojeni` are libpq keywords and values of the
/// connections. Anything but a plain COPY of `tabulka` from stdin in UTF-8 loads nothing. Returns the
/// rows loaded; a failure, or `zrusit` set, is thrown (std::runtime_error) once every connection has
/// ended, and rows that other connections loaded stay: the caller drops the database.
/// `vsechnyKopiruji` is called, on a connection's thread, once every connection's COPY holds its lock
/// on the table: a statement that locks the table from then on waits for all the rows.
qint64 NahrajDataTabulky(const QString &program, const QStringList &argumenty, const QProcessEnvironment &prostredi,
                         const QString &tabulka, const QList<std::pair<QByteArray, QByteArray>> &pripojeni, int spojeni,
                         const std::atomic<bool> &zrusit, qsizetype blok = qsizetype(1) << 18,
                         const std::function<void()> &vsechnyKopiruji = {});

/// One run of pg_restore; with `predtim`, a step before it (the table's data before its indexes), done
/// on a thread of its own beside the other runs. The run starts when the step calls `muzeZacit` (from
/// any thread; the step goes on) or when it ends, whichever comes first; it counts as done when both
/// are. `predtim` ends early when its flag is set and reports a failure by throwing.
struct BehObnovy {
  using Krok = std::function<void(const std::atomic<bool> &zrusit, const std::function<void()> &muzeZacit)>;
  BehObnovy(QStringList a, Krok p = {}, QStringList analyzovat = {})
      : argumenty(std::move(a)), predtim(std::move(p)), analyzaPoBehu(std::move(analyzovat)) {}
  QStringList argumenty;
  Krok predtim;
  /// Tables handed to the analysis as soon as the run has ended well, before the items of later runs
  /// on them, which then wait for it.
  QStringList analyzaPoBehu;
};

/// Runs pg_restore (with --verbose added) once for each run, all at the same time, to their end, and
/// hands the tables they are done with to `analyza` meanwhile. An exit other than 0 or a failed step
/// before a run stops the other runs and is thrown (std::runtime_error) with that run's errors.
void ObnovSAnalyzou(const QString &program, const QList<BehObnovy> &behy, const QProcessEnvironment &prostredi,
                    PolozkyTabulek &polozky, AnalyzaTabulek &analyza, const std::function<void()> &cekani);

} // namespace hx::session
