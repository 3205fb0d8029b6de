// The data module: the session's connections, the windows' own connections, transactions and row locks.
#pragma once

#include "core/data/HX_U_DM_Param.h"
#include "core/data/Parametry.h"
#include "core/data/records_practice.h"
#include "core/data/records_requestforms.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

/// A server error, carrying the server's message and SQLSTATE; what loaders and writers throw.
class EHX_Databaze : public std::runtime_error {
public:
  EHX_Databaze(const QString &zprava, const QString &sqlState = {}, const QString &prikaz = {});
  /// From a failed statement or connection; `prikaz` is kept for the log, never shown to users.
  static EHX_Databaze zChyby(const QSqlError &chyba, const QString &prikaz = {});
  /// From the server's (or libpq's) text and SQLSTATE: the common errors get their Czech text, and the
  /// server's own text goes to the event log.
  static EHX_Databaze zeServeru(const QString &text, const QString &sqlState, const QString &prikaz = {});

  /// What users are shown: a Czech text for the common errors, else the server's text.
  QString zprava() const { return m_zprava; }
  /// The server's (or libpq's) own text, for the event log.
  QString zpravaServeru() const { return m_zpravaServeru.isEmpty() ? m_zprava : m_zpravaServeru; }
  QString sqlState() const { return m_sqlState; }
  QString prikaz() const { return m_prikaz; }
  /// The row is locked by another session (lock_not_available).
  bool jeZamceno() const { return m_sqlState == QLatin1String("55P03"); }

private:
  QString m_zprava;
  QString m_zpravaServeru;
  QString m_sqlState;
  QString m_prikaz;
};

/// A window's own connection to the practice database. It holds a named Qt connection that is
/// closed and removed with the object; the login is the session's, copied from the main connection
/// so that the password never leaves the driver's own settings. A connection of the session's own
/// services may instead stand for the session's main connection (`THX_F_DM::NastavSpojeniRelace`).
class THX_Spojeni {
public:
  explicit THX_Spojeni(const QString &ucel = QStringLiteral("spojeni"));
  ~THX_Spojeni();
  THX_Spojeni(const THX_Spojeni &) = delete;
  THX_Spojeni &operator=(const THX_Spojeni &) = delete;

  QString nazev() const { return m_nazev; }
  QSqlDatabase db() const;
  bool jePripojeno() const;

private:
  friend class THX_F_DM;
  QString m_nazev;
  QString m_sdilene; ///< the session connection this one stands for; empty for a connection of its own
};

/// The single-login guard: a session-level advisory lock keyed by the user's row id, so that a second
/// copy of the program cannot sign the same user in while the first one runs. It holds one user at a
/// time; locking another user releases the previous one. A key held by a session of another role than
/// the user's own does not keep the user out: any role may take any advisory lock.
class THX_ZamekUzivatele {
public:
  /// False when a session of the user's role (`role`, the login name) holds the user, or on any
  /// error. True with the key held, or true without it when a session of another role took the key.
  bool zamkni(const QSqlDatabase &db, qint32 userId, const QString &role);
  void uvolni();
  bool jeAktivni() const { return m_userId != 0; }
  qint32 userId() const { return m_userId; }

private:
  QString m_spojeni;
  qint32 m_userId = 0;
};

class QAbstractItemModel;
class TIZipKlice;
class TUzivatelParametry;
namespace hx::data {
class VypujceneSpojeni;
}

class THX_F_DM : public QObject {
  Q_OBJECT
public:
  explicit THX_F_DM(QObject *parent = nullptr);
  ~THX_F_DM() override;

  // Connection settings, filled by the shell from the registry before login.
  QString DataProvider;
  QString DataSource;   ///< server host name, or the folder of its Unix socket
  QString DatabaseName;
  QString DatabaseVersion;
  qint64 DatabaseVersionInt = 0;
  qint32 LoginType = 0; ///< 0 login dialog, 1 stored credentials, 2 operating-system account
  QString Domena;
  bool NezobrazovatSQLWait = false;
  bool AktualizaceAut = false;
  QString AktualizaceURL;

  // The session: filled by the login and the shell's set-up after it, read by the modules.
  TParametry *Akt_Parametry = nullptr;      ///< the practice parameters, owned
  TRec_CisUzi Rec_Akt_Uzivatel;             ///< the signed-in user
  TRec_CisPrac Rec_Akt_Pracoviste;          ///< the current workplace
  TRec_Obdobi Rec_Akt_Obdobi;               ///< the current billing period
  TRec_Implementace Rec_Akt_Implementace;   ///< device programs of this computer
  TRec_CisRada Rec_CisRada_Doklady;
  TRec_CisRada Rec_CisRada_Davky;
  TRec_CisRada Rec_CisRada_Ucty;
  TRec_Param_TiskDokum Rec_Param_TiskDokum;
  TRec_Param_HodnoceniLabVys Rec_Param_HodnoceniLabVys;
  TRec_Param_HodnoceniObjednavek Rec_Param_HodnoceniObjednavek;
  TRec_Param_HodnoceniProhlidek Rec_Param_HodnoceniProhlidek;
  TRec_Param_HodnoceniOckovani Rec_Param_HodnoceniOckovani;
  TRec_ProvozniParam Rec_ProvozniParam;
  TRec_CasoveTolerance Rec_CasoveTolerance;
  TRec_Param_DokPoj Rec_Param_DokPoj;
  TRec_Param_Ucty Rec_Param_Ucty;
  TRec_Param_Dekursy Rec_Param_Dekursy;
  TRec_Param_VykazyJizd Rec_Param_VykazyJizd;
  TRec_Param_Kontroly Rec_Param_Kontroly;
  TRec_Param_DigitalniPodpis Rec_Param_DigitalniPodpis;
  TRec_Param_eRecept Rec_Param_eRecept;
  /// The user's key sets of the health-record export, while the user uses the gateway.
  TIZipKlice *IZipKliceDekurs = nullptr;
  TIZipKlice *IZipKliceNalez = nullptr;

  /// Reads the practice parameters into `Akt_Parametry`.
  bool NactiUParametry();
  /// Creates and loads the user's gateway key sets when the user uses the gateway; frees them again.
  void AktivujIZipKlice();
  void DeaktivujIZipKlice();

  /// The user option that once switched transactions off. It is kept and shown, but a save of several
  /// statements always runs in one transaction, so it can no longer leave half a save behind.
  bool TransakcniZpracovani = true;

  /// A description of the session's connection ("host=… dbname=… user=…"); it never holds the password.
  QString SestavConnectionString(const QString &userName, const QString &password) const;

  /// Opens the session's main connection with the given login; server errors are thrown.
  bool NastavSpojeni(const QString &userName, const QString &password);
  void UkonciSpojeni();
  /// The session's main connection (used by the loaders and the settings document).
  QSqlDatabase ADO_Spojeni() const;
  bool jePripojeno() const;

  /// (Re)opens a window's connection with the session's login; server errors are thrown. A window
  /// connection waits at most `CasZamkuMs` for a row another session holds, then the statement ends
  /// with the locked-row error (`EHX_Databaze::jeZamceno`).
  bool NastavSpojeniForm(THX_Spojeni &spojeni, bool nezobrazovatSQLWait = false);
  /// Closes a window's connection; it needs no session, so window-free units call it without the module.
  static void UkonciSpojeniForm(THX_Spojeni &spojeni);
  qint32 CasZamkuMs = 5000;
  /// Lets a service of the session itself (the main window's reads, the permission service) use the
  /// session's main connection instead of opening one of its own; false when the session is not connected.
  bool NastavSpojeniRelace(THX_Spojeni &spojeni);

  void TransakceBegin();
  void TransakceCommit();
  void TransakceRollback();
  /// A transaction on a connection of its own: it involves only that connection, never the session's.
  static void TransakceBeginForm(THX_Spojeni &spojeni);
  static void TransakceCommitForm(THX_Spojeni &spojeni);
  static void TransakceRollbackForm(THX_Spojeni &spojeni);

  /// Factories of a window's connection (opened with the session's login) and of its queries; they
  /// return nothing instead of throwing. Reading and updating connections are alike on PostgreSQL,
  /// which reads committed rows only.
  std::unique_ptr<THX_Spojeni> VytvorADOConnection();
  std::unique_ptr<THX_Spojeni> VytvorADOConnectionUpdate();
  static QSqlQuery VytvorADOQuery(const THX_Spojeni *spojeni);
  static QSqlQuery VytvorADOQueryUpdate(const THX_Spojeni *spojeni);

  /// Server roles of the users (administrator, backup operator, role manager) and server questions.
  /// Look-ups answer false on any error; the changes ignore errors of the server, as they always have.
  bool IsUserSysAdmin(const QString &userName);
  void SetUserSysAdmin(const QString &userName);
  void DropUserSysAdmin(const QString &userName);
  bool IsUserDBBackupOperator(const QString &userName);
  void SetUserDBBackupOperator(const QString &userName);
  void DropUserDBBackupOperator(const QString &userName);
  bool IsUserSecurityAdmin(const QString &userName);
  bool IsSQLServerOnLocal();
  bool GetSQLServerVersion(qint16 &version);
  /// The login name of a user: with a domain set, domain + "\" + user name.
  QString jmenoLoginu(const QString &userName) const;

  /// The single-login guard of the signed-in user (and the user editor's check of a user); the name
  /// alone is looked up in `Users` (false without a row).
  bool NastavZamekUsersLock(qint32 userId, const QString &userName);
  bool NastavZamekUsersLock(const QString &userName);
  void UvolniZamekUsersLock();
  THX_ZamekUzivatele Q_UsersLock;

  /// The report project of the older reports, read at start from `SouborSestav`.
  QString SouborSestav;
  std::optional<QByteArray> SestavyStream;
  bool NactiSouborSestav();

  /// Writes the rows of a model into an XLSX workbook of one sheet: a header row of the column
  /// titles, whole numbers with 0 decimals, fractional and money values with 2, everything else as its
  /// display text. False when the model has no rows or the file cannot be written.
  static bool ExportDataSetToExcelFile(const QAbstractItemModel &data, const QString &sheetName, const QString &fileName);

  /// The signed-in user's settings document (window state, options, windows to reopen) and its three
  /// main nodes; valid from one `NactiNastaveni` until the next.
  QDomDocument XML_Settings;
  QDomElement SettingsNode;
  QDomElement FormsNode;
  QDomElement ParamsNode;
  /// The signed-in user's options, owned by the main window; `NactiNastaveni` fills them from the
  /// "Parameters" node, `UlozNastaveni` writes them back.
  TUzivatelParametry *UzivatelParametry = nullptr;
  /// The settings document of the signed-in user: read after login, its options applied; written at logout.
  void NactiNastaveni();
  void UlozNastaveni();
  /// The font a new grid shows its titles in, the default of the special fonts; installed by the forms
  /// infrastructure.
  std::function<TFontRecord()> vychoziPismoMrizky;
  /// Hands the options to the control set's global settings after they were read.
  std::function<void(const TUzivatelParametry &)> poNacteniNastaveni;

  /// Loads the settings document of a user (an empty one when the user has none yet); server and
  /// parser errors are thrown.
  void NactiNastaveniDokument(qint32 userId);
  /// Stores the document for a user, replacing the row the user had; server errors are thrown.
  void UlozNastaveniDokument(qint32 userId);

  /// The locked-row message. Windows install `zobrazInformaci` to show it as a message box.
  void ZobrazInfZamceno();
  std::function<void(const QString &titulek, const QString &text)> zobrazInformaci;

private:
  friend class hx::data::VypujceneSpojeni;
  QSqlDatabase otevri(const QString &nazev, const QString &userName, const QString &password);
  QString pujcSpojeni();
  void vratSpojeni(const QString &nazev);
  void zavriFond();

  QString m_nazevSpojeni; ///< the Qt name of this module's main connection
  QSqlDatabase m_hlavni;  ///< the main connection while it is open, so that loaders need not look it up
  bool m_hlavniPujceno = false;
  QStringList m_volnaSpojeni;   ///< the pool's connections that nobody uses
  QStringList m_pujcenaSpojeni; ///< the pool's connections out on loan
};

/// The one instance, created first at start and living until the program ends.
extern THX_F_DM *HX_F_DM;

namespace hx::data {

/// The server of the settings' `DataSource` as host (a name, an address or a socket folder) and port
/// ("server:5433" or "server,5433"); -1 for the default port.
std::pair<QString, int> RozdelZdrojDat(const QString &zdroj);

/// The connect options of every connection the program opens: its name in the server's lists, a connect
/// timeout, text literals read as written (standard_conforming_strings on) and, when `casZamkuMs` is set,
/// the longest wait of a statement for a row another session holds (lock_timeout).
QString volbySpojeni(qint32 casZamkuMs = 0);

/// A connection for the session's own short work (the practice parameters, a user's row, an event of the
/// log): the session's main connection while nobody else uses it and no transaction is open on it, else one
/// of a small pool opened with the session's login, kept for the next loan. Any transaction left open is
/// rolled back when the loan ends. On another thread than the data module's, a connection of its own that
/// closes with the object. Throws EHX_Databaze when the session is not connected.
class VypujceneSpojeni {
public:
  VypujceneSpojeni();
  ~VypujceneSpojeni();
  VypujceneSpojeni(const VypujceneSpojeni &) = delete;
  VypujceneSpojeni &operator=(const VypujceneSpojeni &) = delete;
  QSqlDatabase db() const;

private:
  QString m_nazev;
  bool m_vlastni = false;
};

/// Opens a named connection of its own to a database of the server with the login (an empty user for the
/// operating-system account); a failure is thrown (EHX_Databaze) and leaves no connection behind.
QSqlDatabase OtevriSpojeni(const QString &nazev, const QString &host, int port, const QString &databaze,
                           const QString &uzivatel, const QString &heslo);

/// A value of `spust` sent as its bytes rather than as text, for a bytea column only: a file of megabytes would
/// otherwise travel as twice as many hexadecimal digits, which the server then reads back.
struct BajtyHodnoty {
  QByteArray bajty;
};

/// Runs a statement with bound values (`?` placeholders) and returns the active query; a server error
/// is thrown as EHX_Databaze. A statement with values is prepared once per connection and then only
/// executed (one round trip); the query holds its whole result, readable in any order and while other
/// statements run on the connection.
QSqlQuery spust(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty = {});

/// The first row of a statement into `radek`; false when there is none. Server errors are thrown.
bool prvniRadek(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, QSqlRecord &radek);

/// Locks one row of a table for the transaction that is open on `db`, without waiting: true with the
/// row when locked, false when the row does not exist; a row held by another session throws
/// EHX_Databaze with `jeZamceno()` and leaves no prepared statement behind. The table and column names
/// come from the program.
bool zamkniRadek(const QSqlDatabase &db, const QString &tabulka, const QString &sloupec, const QVariant &klic,
                 QSqlRecord &radek);

/// Takes the lock under which the numbers of one series (a table's) are drawn one after the other, held to
/// the end of the transaction open on `db`: the table in share row exclusive mode, which only a role that may
/// write the table can take (an advisory key any login could take and keep). A connection without a lock
/// time-out of its own waits a minute. False when the wait ran out, with the transaction still usable and
/// `drzitele` naming who holds the table (" (novak (hx), sestra)", or empty); other errors are thrown. The
/// table name comes from the program.
bool zamkniRaduTabulky(const QSqlDatabase &db, const QString &tabulka, QString &drzitele);

/// Takes the lock of one number series of a key (a year, a day) for the transaction open on `db`: the series'
/// row of ZamkyRad, which only a role that may write the series can lock. A connection without a lock time-out of
/// its own waits a minute; a wait that ran out throws EHX_Databaze (`jeDrzenaRada`) with a text naming the series
/// (`nazev`, "Číselnou řadu receptů roku 2026"), who holds it and what cannot be drawn (`co`, "číslo receptu").
void zamkniRaduCisel(const QSqlDatabase &db, const QString &rada, const QString &klic, const QString &nazev,
                     const QString &co);
/// The error of a series another transaction held longer than the wait.
bool jeDrzenaRada(const EHX_Databaze &chyba);

/// A transaction on one connection that rolls back when it goes out of scope uncommitted.
class Transakce {
public:
  explicit Transakce(const QSqlDatabase &db);
  ~Transakce();
  Transakce(const Transakce &) = delete;
  Transakce &operator=(const Transakce &) = delete;
  void commit();

private:
  QSqlDatabase m_db;
  bool m_aktivni = false;
};

/// A row held for an edit: the lock lives in a transaction of the edit's connection, in which the
/// edit's writes then run, and ends committed (`potvrd`) or rolled back (`uvolni`, the destructor).
class ZamekRadku {
public:
  explicit ZamekRadku(const QSqlDatabase &db);
  ~ZamekRadku();
  ZamekRadku(const ZamekRadku &) = delete;
  ZamekRadku &operator=(const ZamekRadku &) = delete;

  /// Ends a lock held before, opens the transaction and runs `zamceni` in it, which locks the row (for
  /// example with zamkniRadek) and tells whether the row exists. False, with nothing held, when the row
  /// is gone or another session holds it; other server errors end the lock and are thrown.
  bool zamkni(const std::function<bool()> &zamceni);
  /// Opens the transaction for a row that does not exist yet (a new record).
  void zahaj();
  void uvolni();
  bool aktivni() const { return m_transakce != nullptr || m_ztracen; }
  /// At the start of a save under the lock: a lock whose transaction the server dropped (a cut connection, a
  /// restart) is taken again in a new transaction, when the row locked with zamkniRadek is still as it was read
  /// then (a new record's transaction is simply begun again). A row another session holds, changed or deleted meanwhile, or a server that cannot be reached, is thrown
  /// with its Czech text, and the lock stays lost for the user's next save; nothing written under the lost one is
  /// sent again. A lock whose transaction lives is left as it is.
  void obnov();
  /// Commits what was written under the lock; the lock ends. A failed commit is thrown.
  void potvrd();

  /// The row zamkniRadek locked under this lock: what it read then, to tell a row changed meanwhile.
  struct ZamcenyRadek {
    QString tabulka, sloupec;
    QVariant klic;
    QSqlRecord obraz;
  };

private:
  bool drziTransakci() const;

  QSqlDatabase m_db;
  std::unique_ptr<Transakce> m_transakce;
  QList<ZamcenyRadek> m_radky;
  int m_proces = 0;      ///< the server process that holds the lock
  bool m_ztracen = false; ///< the transaction went with the connection; taken again at the next save
  bool m_novy = false;    ///< opened for a record that does not exist yet (`zahaj`)
};

} // namespace hx::data
