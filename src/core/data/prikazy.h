// Statements on the libpq connection under a Qt connection: prepared once per connection, results read by index.
#pragma once

#include "core/data/record.h"

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtSql/QSqlResult>

#include <functional>
#include <memory>

struct pg_conn;
struct pg_result;

namespace hx::data {

/// The columns of a result: names, types and the record Qt callers ask for. A prepared statement always
/// returns the same columns, so its results share one description, and a record's column positions are
/// resolved against it once.
struct SloupceVysledku {
  QList<unsigned int> typy; ///< type oids
  QSqlRecord zaznam;        ///< names and types, without values
  /// Column positions per record description (fills without a prefix), filled on first use.
  mutable QHash<const RecordInfo *, QList<int>> mapy;
};

/// A whole result of the server as Qt's query result: every row is held, so it can be read in any order
/// and while other statements run on the same connection. Values convert as the QPSQL driver converts them.
class PgVysledek final : public QSqlResult {
public:
  PgVysledek(const QSqlDriver *driver, pg_result *vysledek, std::shared_ptr<const SloupceVysledku> sloupce);
  ~PgVysledek() override;

  const SloupceVysledku &sloupce() const { return *m_sloupce; }
  pg_result *pgVysledek() const { return m_vysledek; }
  int radek() const { return at(); }
  bool jeNaRadku() const { return at() >= 0 && at() < m_radku; }
  QSql::NumericalPrecisionPolicy presnost() const { return numericalPrecisionPolicy(); }
  /// The cell of the current row as the server wrote it; null for SQL NULL or no such cell.
  const char *text(int sloupec) const;
  int delka(int sloupec) const;
  /// The cell of the current row as the QPSQL driver would give it.
  QVariant hodnota(int sloupec) const;
  /// The cell as the text of that value (`QVariant::toString`); empty for NULL.
  QString textBunky(int sloupec) const;
  /// The statement text the result came from, as the driver's own results keep it.
  void nastavText(const QString &sql) { setQuery(sql); }
  QVariant handle() const override;

protected:
  QVariant data(int i) override;
  bool isNull(int i) override;
  bool reset(const QString &sql) override;
  bool fetch(int i) override;
  bool fetchFirst() override;
  bool fetchLast() override;
  int size() override;
  int numRowsAffected() override;
  QSqlRecord record() const override;

private:
  void prevezmi(pg_result *vysledek, std::shared_ptr<const SloupceVysledku> sloupce);

  pg_result *m_vysledek = nullptr;
  std::shared_ptr<const SloupceVysledku> m_sloupce;
  int m_radku = 0;
};

/// The libpq connection under an open QPSQL connection; null for any other.
pg_conn *pgSpojeni(const QSqlDatabase &db);
/// The libpq connection under a QPSQL connection whatever state the server left it in; null for another
/// driver.
pg_conn *pgSpojeniVzdy(const QSqlDatabase &db);

/// Before an operation on `db`: a connection the server dropped (a restart of the server, its administrator
/// ending the session) is opened again, once, with the same login and options; its prepared statements are
/// forgotten and `poObnoveni` runs. Throws EHX_Databaze with the Czech text of an unreachable server when it
/// cannot be opened. A transaction the server dropped is lost whole: until its caller ends it, each of its
/// further statements fails with the Czech text of a cut connection, and the connection opened again holds
/// a transaction the server refuses in its place, so that nothing of it is stored alone and its commit fails.
void obnovPreruseneSpojeni(const QSqlDatabase &db);
/// On a connection outside any statement: the server has ended the session (its administrator, a restart) and
/// said so, or closed it; what waits on it is looked at, not read. A connection that waits for nothing gets nothing
/// but the server's last words, as the program listens for no notifications.
bool serverUkoncilSpojeni(const QSqlDatabase &db);
/// What the session does after one of its connections was opened again (its login guard is taken anew).
std::function<void(const QSqlDatabase &)> &poObnoveniSpojeni();
/// The server dropped `db` and this thread could not open it again yet: the next operation tries.
bool cekaNaObnoveni(const QSqlDatabase &db);
/// The server dropped `db` inside a transaction that its caller has not ended: what the transaction wrote is
/// lost, its further statements are refused and its commit must fail.
bool jePrerusenaTransakce(const QSqlDatabase &db);
/// The caller has ended its transaction on `db` (committed, rolled back or given it up): a connection that the
/// server dropped inside it is from now on opened again as any other.
void ukoncenaTransakce(const QSqlDatabase &db);

/// Runs a statement as `spust` does. `pripravit` false runs a statement with values as one unnamed round
/// trip that leaves nothing prepared behind (row locks, which the server refuses often).
QSqlQuery spustPrikaz(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, bool pripravit = true);

/// A write whose result nobody reads, run as `spust` runs it; inside a transaction it is held back and sent with
/// the next statement on the connection, its commit included, all of them in one round trip, so that a save of a
/// dozen rows waits for the server once. The first held write that fails is thrown by the statement that sent it,
/// and nothing after it runs. Outside a transaction, for values only the driver writes, and for a text of several
/// statements or one that changes the structure, it runs at once. A rollback forgets what is held
/// (`zahodOdlozeneZapisy`).
void spustPozdeji(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty);
/// In place of a value of `spustPrikaz` or `spustPozdeji`: the whole number the server keeps for the open
/// transaction as the setting `hx.cislo_<poradi>`, set by a statement that runs before it (a number the server
/// draws), so that statements sent with the draw use a number the workstation learns only once they come back.
struct CisloTransakce {
  int poradi = 0;
};

/// A statement held back as `spustPozdeji` holds a write, whose first cell the caller reads from the value given
/// back once the held statements went to the server (it stays null until then, and when one sent before it or
/// itself failed). Run at once where `spustPozdeji` would run it at once, with its cell read at once.
std::shared_ptr<const QVariant> spustPozdejiSHodnotou(const QSqlDatabase &db, const QString &sql,
                                                      const QVariantList &hodnoty);
/// Sends the writes held back on the connection now, for work that reaches the server past this layer (a COPY);
/// the first that fails is thrown.
void odesliOdlozeneZapisy(const QSqlDatabase &db);
/// Whether writes are held back on the connection.
bool maOdlozeneZapisy(const QSqlDatabase &db);
/// Forgets the writes held back on the connection, whose transaction is rolled back (to a savepoint or whole).
void zahodOdlozeneZapisy(const QSqlDatabase &db);

/// A reading statement sent now and its answer taken later (`vysledek`), so that the server works on it while the
/// workstation builds what it read before; on a connection of its own, the server works on it beside the other
/// connections' statements. It goes out as a prepared statement, on a connection outside any transaction that waits
/// for nothing, or behind the statements sent ahead on it and not read in yet, in the same round trip and each with
/// its own end, so that one failing fails alone; else `vysledek` runs it as `spust` runs it. Taking an answer, or
/// another statement run on the connection meanwhile, first reads in the answers of all that were sent ahead on it,
/// and an answer never taken is read and dropped with the object.
class OdeslanyDotaz {
public:
  OdeslanyDotaz(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty);
  ~OdeslanyDotaz();
  OdeslanyDotaz(const OdeslanyDotaz &) = delete;
  OdeslanyDotaz &operator=(const OdeslanyDotaz &) = delete;

  /// The connection, by its name: the object holds no handle of it, so that it may close meanwhile.
  const QString &nazevSpojeni() const { return m_nazevSpojeni; }
  const QString &sql() const { return m_sql; }
  const QVariantList &hodnoty() const { return m_hodnoty; }
  /// Whether it went to the server ahead (else `vysledek` runs it).
  bool odeslan() const { return m_stav != nullptr; }
  /// Milliseconds since it was made: how old its answer may be.
  qint64 stari() const { return m_vznik.elapsed(); }
  /// The answer as `spust` gives it, a failure thrown as `spust` throws it (a cut connection's text included);
  /// taken once.
  QSqlQuery vysledek();

  struct Stav;

private:
  QString m_nazevSpojeni;
  QString m_sql;
  QVariantList m_hodnoty;
  QElapsedTimer m_vznik;
  std::unique_ptr<Stav> m_stav;
};

/// Reads in the answer of a statement sent ahead on `db` (`OdeslanyDotaz`), which frees the connection.
void prectiOdeslane(const QSqlDatabase &db);

/// Statements this thread has prepared on the connection and still holds.
int pocetPripravenychPrikazu(const QSqlDatabase &db);
/// Forgets the statements prepared on a connection that is about to close.
void zapomenPrikazy(const QSqlDatabase &db);

/// A cell into a record member, straight from the server's text where the types allow it, else as
/// `assignField` converts the driver's value; false when the value does not convert.
bool prevedBunku(const pg_result *vysledek, int radek, int sloupec, unsigned int typSloupce,
                 QSql::NumericalPrecisionPolicy presnost, FieldType typ, void *clen);
/// The same for the current row of a result.
bool prevedBunku(const PgVysledek &vysledek, int sloupec, FieldType typ, void *clen);
/// A text cell into a text member as `text` itself, shared, when the cell holds the same ASCII letters, and a NULL
/// as the empty text; false when it holds anything else (the caller converts it).
bool prevezmiText(const pg_result *vysledek, int radek, int sloupec, unsigned int typSloupce, const QString &text,
                  void *clen);

} // namespace hx::data
