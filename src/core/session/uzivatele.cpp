// The users codebook's database work: list, logins, deletion, and the detail's load and save.
#include "core/session/uzivatele.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Loginy.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/HX_U_FCE_Tabulky.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Sifra.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::session {

namespace {

// A secret scrambled with the database's own key carries this mark; older rows hold the hexadecimal
// text of bytes scrambled with the installation's key.
const QString kZnackaKliceDatabaze = QStringLiteral("K:");

// Both a missing row and an empty key end in an exception, so no secret is scrambled or
// unscrambled here with an empty key. The key is queried again on each call: loading a user with
// three marked secrets reads it three times.
QByteArray klicDatabaze(const QSqlDatabase &db) {
  QSqlRecord r;
  if (!hx::data::prvniRadek(db, QStringLiteral("select klic from KlicZakodovani"), {}, r) || r.value(0).toByteArray().isEmpty())
    throw EHX_Databaze(QStringLiteral("Databáze nemá klíč uložených hesel (tabulka KlicZakodovani)."));
  return r.value(0).toByteArray();
}

} // namespace

// The text goes through UTF-8 bytes, scrambling and hexadecimal digits, and gets the mark in
// front. Empty text returns before the key is read, so a user without secrets can be saved even
// when the database has no key; `textNeboNull` then turns the empty result into a database null.
QString ZakodujHesloUzivatele(const QSqlDatabase &db, const QString &heslo) {
  if (heslo.isEmpty())
    return {};
  return kZnackaKliceDatabaze + PrevedRetezecNaHex(ZakodujText(heslo.toUtf8(), klicDatabaze(db)));
}

// Reads three stored forms: marked text, bare hexadecimal text and raw scrambled characters. The
// reverse of `ZakodujHesloUzivatele` is the first branch alone; the other two serve older rows,
// which get the marked form at the next save of the detail.
QString DekodujHesloUzivatele(const QSqlDatabase &db, const QString &ulozeno) {
  if (ulozeno.isEmpty())
    return {};
  // The mark has to be cut off before the conversion: "K:4A6F" passes on "4A6F". Neither "K" nor
  // ":" is a hexadecimal digit, so bare hexadecimal text cannot be taken for a marked value.
  if (JeHesloKlicemDatabaze(ulozeno))
    return QString::fromUtf8(DekodujText(PrevedHexNaRetezec(ulozeno.mid(kZnackaKliceDatabaze.size())), klicDatabaze(db)));
  // Only whole pairs of digits count as hexadecimal. "4A6F" becomes two bytes, while "4A6" has an
  // odd digit left over and is taken character by character as Latin-1.
  static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})+$"));
  const QByteArray bajty = hex.match(ulozeno).hasMatch() ? PrevedHexNaRetezec(ulozeno) : ulozeno.toLatin1();
  // No key is passed here, unlike in the marked branch, so the database's own key plays no part in
  // reading older values.
  return QString::fromUtf8(DekodujText(bajty));
}

// Looks at the beginning of the text only, with case respected; it does not check that the rest is
// hexadecimal or that the key fits.
bool JeHesloKlicemDatabaze(const QString &ulozeno) { return ulozeno.startsWith(kZnackaKliceDatabaze); }

// The left join keeps a user for whom V_UsersHesla gives no row; the three secrets are then null
// and load as empty text. The statement ends without a condition so that a caller can append one
// using the alias `u`, as `NactiDetailUzivatele` does.
QString DotazUsers() {
  return QStringLiteral("select u.UserID, u.UserIdGuid, u.prijmeni, u.jmeno, u.titul, u.titulZa, u.UserName, u.tel, u.email, "
                        "u.podpis, u.elKom, u.komEmail, u.komUserName, u.komPOP3, u.komSMTP, u.iZip, u.iZipIdcZp, "
                        "u.okruh_MUDR, u.duplicitniLogin, u.zablokovany, u.kontrolaOpravneni, h.komPassword, "
                        "h.iZipPristHeslo, h.iZipOsobniHeslo from Users u left join V_UsersHesla h on h.UserID = u.UserID");
}

// Builds a LIKE pattern for "begins with the text". The wildcards typed by the user are escaped to
// match themselves: `5%_a` gives `5\%\_a%`. Empty text gives a lone `%`, which
// `NactiSeznamUzivatelu` recognises by its length.
QString VzorZacatku(const QString &text) {
  QString vzor;
  vzor.reserve(text.size() + 1);
  for (const QChar c : text) {
    // A text value of PostgreSQL cannot hold a zero character, so it is dropped instead of making
    // the query fail.
    if (c == QChar(0))
      continue;
    // The backslash must be escaped too, being the server's default escape character in LIKE; left
    // alone it would change the meaning of the character after it.
    if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
      vzor += QLatin1Char('\\');
    vzor += c;
  }
  return vzor + QLatin1Char('%');
}

namespace {

// The null keeps the string type, so the parameter is bound as a missing text and the column holds
// null, not an empty string.
QVariant textNeboNull(const QString &text) { return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text); }

// "True"/"False" as written by this editor, -1/0 as written by the older keys; anything else keeps
// the value shown without a row.
bool cteniLogicke(const QString &text, bool chybi) { return PrevedTextNaLogickou(text).value_or(chybi); }

} // namespace

QList<RadekUzivatele> NactiSeznamUzivatelu(const QSqlDatabase &db, TTrideni trideni, const QString &filtr, bool sLoginy) {
  const bool prijmeni = trideni == TrideniPrijmeni;
  // The column name is put straight into the SQL text, which is possible because it is one of two
  // literals. The filter comes from outside and is therefore bound as a parameter.
  const QString sloupec = prijmeni ? QStringLiteral("prijmeni") : QStringLiteral("UserName");
  // The membership is asked of the server once for the whole list, not twice per row.
  // The list needs no secrets. The membership is asked of the server once for the whole list, not
  // twice per row; a blocked user's role keeps its membership without the right to log in.
  QString sql = QStringLiteral("select u.UserID, u.UserIdGuid, u.prijmeni, u.jmeno, u.titul, u.titulZa, u.UserName, u.tel, "
                               "u.email, u.podpis, u.elKom, u.komEmail, u.komUserName, u.komPOP3, u.komSMTP, u.iZip, "
                               "u.iZipIdcZp, u.okruh_MUDR, u.duplicitniLogin, u.zablokovany, u.kontrolaOpravneni, ") +
                (sLoginy ? QStringLiteral("exists (select 1 from pg_roles r where r.rolname = u.UserName and "
                                          "pg_has_role(r.oid, 'hx_user', 'member')) as hx_haslogin ")
                         : QStringLiteral("false as hx_haslogin ")) +
                QStringLiteral("from Users u");
  QVariantList hodnoty;
  const QString vzor = VzorZacatku(filtr);
  // A pattern of one character is the lone `%` of an empty filter. The condition is left out then,
  // which also keeps rows whose column is null, since `ilike` would not match them.
  if (vzor.size() > 1) {
    sql += QStringLiteral(" where (u.%1 ilike ?)").arg(sloupec);
    hodnoty << vzor;
  }
  // UserID decides between equal names, so that two users named alike keep the same order at each
  // reading.
  sql += QStringLiteral(" order by u.%1, u.UserID").arg(sloupec);
  QList<RadekUzivatele> out;
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  // The columns are matched to the record's fields once for the result, and the map is then reused
  // for each row.
  const hx::data::MapaSloupcu mapa(TRec_CisUzi::recordInfo(), q);
  // Both variants of the statement name this column, with a constant false when logins are not
  // asked for, so the index is found either way.
  const int hasLogin = q.record().indexOf(QStringLiteral("hx_haslogin"));
  while (q.next()) {
    RadekUzivatele r;
    mapa.napln(q, &r.rec);
    r.hasLogin = q.value(hasLogin).toBool();
    out << r;
  }
  return out;
}

// True needs a login, a database user and the same identifier on both. The comparison comes last
// because the two strings have values worth comparing only after both lookups succeed.
bool MaLoginUzivatele(const QSqlDatabase &db, const QString &userName) {
  QString sidLogin;
  QString sidDB;
  return ZjistiSIDLoginu(db, userName, sidLogin) && ZjistiSIDUzivateleDB(db, userName, sidDB) && sidLogin == sidDB;
}

// Completes whatever is missing: the login, the database user and the link between them. The
// result tells only whether the login itself was created, so false also covers an existing login
// that has just received its database user.
bool VytvorLoginUzivatele(const QSqlDatabase &db, const QString &userName, const QString &databaze) {
  QString sid;
  bool vytvoren = false;
  if (!ZjistiSIDLoginu(db, userName, sid)) {
    // The login is made with an empty password argument; this function has no password to pass on.
    VytvorLoginSQL(db, userName, QStringLiteral("čeština"), databaze, QString());
    vytvoren = true;
  }
  QString sidDB;
  if (!ZjistiSIDUzivateleDB(db, userName, sidDB))
    VytvorUzivateleDB(db, userName, QStringLiteral("hx_user"));
  SparujUzivateleDB(db, userName);
  QSqlRecord r;
  // Only a login created by this call takes over the block from the Users row: 0 permits logging
  // in, 1 forbids it. An existing login keeps its state, and a name without a row changes nothing.
  // Names are compared regardless of case.
  if (vytvoren && hx::data::prvniRadek(db, QStringLiteral("select zablokovany from Users where lower(UserName) = lower(?)"),
                                       {userName}, r))
    NastavPovoleniLoginu(db, userName, r.value(0).toInt() == 0);
  return vytvoren;
}

// The database user goes before the login it belongs to. Each is looked up first, so a name with
// only one of them, or neither, passes through; `sid` merely receives the lookup's output.
void ZrusLoginUzivatele(const QSqlDatabase &db, const QString &userName) {
  QString sid;
  if (ZjistiSIDUzivateleDB(db, userName, sid))
    ZrusUzivateleDB(db, userName);
  if (ZjistiSIDLoginu(db, userName, sid))
    ZrusLoginSQL(db, userName);
}

// Returns the names from `ZjistiNazevTabulky` for those listed tables that hold a record of the
// user name. An empty list means that none of these tables refers to the user; a new table with a
// UserName column has to be added here to be noticed.
QStringList ZavislostiUzivatele(const QString &userName) {
  QStringList tabulky;
  for (const char *t : {"TextoveVzory", "Nalezy", "Anamnezy", "Dekursy", "Recepty", "Zadanky", "Objednavky", "ElKomOut"})
    if (ExistujeZaznam(QStringLiteral("UserName"), userName, QString::fromLatin1(t)))
      PridejNeprazdny(tabulky, ZjistiNazevTabulky(QString::fromLatin1(t)));
  return tabulky;
}

namespace {

// A statement whose failure the role functions swallow would still abort the transaction around it;
// the savepoint keeps the rest of the transaction alive.
template <class F> void bezChybyVTransakci(const QSqlDatabase &db, F &&prace) {
  // An exception thrown by `prace` itself is not caught here. It passes to the caller, which then
  // has to give up the whole transaction.
  hx::data::spust(db, QStringLiteral("savepoint hx_role"));
  prace();
  try {
    // In an aborted transaction PostgreSQL refuses the release, and that refusal is the sign that
    // a statement inside failed silently. Returning to the savepoint undoes the work of `prace`
    // alone and makes the transaction usable again.
    hx::data::spust(db, QStringLiteral("release savepoint hx_role"));
  } catch (const EHX_Databaze &) {
    hx::data::spust(db, QStringLiteral("rollback to savepoint hx_role"));
  }
}

} // namespace

// Construction does not lock the row. The caller has to get true from `zamkni` before it calls
// `proved`.
ZruseniUzivatele::ZruseniUzivatele(const QSqlDatabase &db, qint32 userId) : m_db(db), m_userId(userId), m_zamek(db) {}

ZruseniUzivatele::~ZruseniUzivatele() = default;

bool ZruseniUzivatele::zamkni() { return m_zamek.zamkni(m_userId); }

// Only the existence matters; the identifier found is thrown away.
bool ZruseniUzivatele::maUzivateleDB(const QString &userName) const {
  QString sid;
  return ZjistiSIDUzivateleDB(m_db, userName, sid);
}

// `zrusitLogin` removes the database user as well as the login, so `zrusitUzivateleDB` matters
// only when the login is to stay. Any exception releases the lock and goes on to the caller.
void ZruseniUzivatele::proved(const QString &userName, bool zrusitLogin, bool zrusitUzivateleDB) {
  // The assertion is compiled out of release builds, so holding the lock is a duty of the caller.
  Q_ASSERT_X(m_zamek.aktivni(), "ZruseniUzivatele::proved", "the row must be locked first");
  try {
    // The row is found by its id, the dependent tables by the user name, so the caller must pass
    // the name that belongs to the locked row.
    hx::data::spust(m_db, QStringLiteral("delete from Users where UserID = ?"), {m_userId});
    hx::data::spust(m_db, QStringLiteral("delete from UsersNastaveni where UserName = ?"), {userName});
    hx::data::spust(m_db, QStringLiteral("delete from UsersParametry where UserName = ?"), {userName});
    // A later user of the same name must not inherit the rights groups.
    hx::data::spust(m_db, QStringLiteral("delete from UsersOpravneni where UserName = ?"), {userName});
    // Roles are transactional on this server: the login goes with the row or not at all.
    if (zrusitLogin) {
      QString sid;
      // The check keeps a missing database user from being dropped, and the savepoint keeps a
      // failed drop from spoiling the deletes above.
      if (ZjistiSIDUzivateleDB(m_db, userName, sid))
        bezChybyVTransakci(m_db, [&] { ZrusUzivateleDB(m_db, userName); });
      if (ZjistiSIDLoginu(m_db, userName, sid))
        ZrusLoginSQL(m_db, userName);
    } else if (zrusitUzivateleDB) {
      bezChybyVTransakci(m_db, [&] { ZrusUzivateleDB(m_db, userName); });
    }
    // The deletes and the role changes become permanent together at this point, so nothing that
    // may still fail should follow it.
    m_zamek.potvrd();
  } catch (...) {
    m_zamek.uvolni();
    throw;
  }
}

// The detail.

namespace {

// One statement for a group of keys: `typPar = any(?)` with the keys as one array literal of the
// server, bound as text.
QString poleKlicu(const QStringList &k) {
  // Two keys give `{"PRC","CEK"}` and an empty list gives `{}`, which matches no row. The keys are
  // quoted but not escaped, so they must not contain a quotation mark or a backslash.
  QStringList s;
  for (const QString &x : k)
    s << QLatin1Char('"') + x + QLatin1Char('"');
  return QLatin1Char('{') + s.join(QLatin1Char(',')) + QLatin1Char('}');
}

// One settings row in memory. `parHex` is filled from a separate view and stays empty when the
// session gets no secret for the key.
struct RadekNastaveni {
  QString par;
  QString parHex;
  bool vychozi = false;
};

// The user's rows of the keys: the first row of each key, as the detail has always read them.
QMap<QString, RadekNastaveni> nactiNastaveni(const QSqlDatabase &db, const QString &userName, const QStringList &k) {
  QMap<QString, RadekNastaveni> out;
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select typPar, par, vychozi from UsersNastaveni where UserName = ? "
                                               "and typPar = any(?::text[])"),
                                {userName, poleKlicu(k)});
  while (q.next())
    if (!out.contains(q.value(0).toString()))
      out.insert(q.value(0).toString(), {q.value(1).toString(), QString(), q.value(2).toInt() != 0});
  // The secrets as far as the session may read them.
  q = hx::data::spust(db,
                      QStringLiteral("select typPar, parHex from V_UsersNastaveniHesla where UserName = ? "
                                     "and typPar = any(?::text[]) and parHex is not null"),
                      {userName, poleKlicu(k)});
  // Remembers the keys whose secret was taken. An empty `parHex` could not tell that, because the
  // first row read may itself hold empty text.
  QSet<QString> precteno;
  while (q.next()) {
    const QString typ = q.value(0).toString();
    auto it = out.find(typ);
    // A secret counts only for a key that the first query found; the first one read wins.
    if (it != out.end() && !precteno.contains(typ)) {
      it->parHex = q.value(1).toString();
      precteno << typ;
    }
  }
  return out;
}

// The codes of a list key in the order read, and the default one.
QStringList nactiSeznam(const QSqlDatabase &db, const QString &userName, const QString &typPar, QString *vychozi) {
  QStringList out;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select par, vychozi from UsersNastaveni where UserName = ? and typPar = ?"),
                                {userName, typPar});
  while (q.next()) {
    out << q.value(0).toString();
    // The first flagged code that is not empty becomes the default. The caller must therefore pass
    // an empty string, or a null pointer for a list that has no default.
    if (vychozi && q.value(1).toInt() != 0 && vychozi->isEmpty())
      *vychozi = q.value(0).toString();
  }
  return out;
}

// When a name occurs in more than one row, the value read last stays, as `insert` replaces the
// earlier one.
QMap<QString, QString> nactiParametry(const QSqlDatabase &db, const QString &userName, const QString &typPar) {
  QMap<QString, QString> out;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select parName, parValue from UsersParametry where UserName = ? and typPar = ?"),
                                {userName, typPar});
  while (q.next())
    out.insert(q.value(0).toString(), q.value(1).toString());
  return out;
}

// Reads the keys group by group, with one settings query each. An option whose key has no row
// keeps the value that `m` came with, so the caller's preset acts as the default.
void nactiMoznosti(const QSqlDatabase &db, const QString &userName, MoznostiUzivatele &m) {
  for (const QList<KlicNastaveni> &skupina : SkupinyNastaveniUzivatele()) {
    // `zapisMoznosti` picks the names with the same call, so the keys deleted at a save are the
    // same ones that are read here.
    const QStringList nazvy = NazvyKlicu(skupina, true);
    if (nazvy.isEmpty())
      continue;
    const auto radky = nactiNastaveni(db, userName, nazvy);
    for (const KlicNastaveni &k : skupina) {
      const auto it = radky.constFind(k.nazev());
      if (!k.upravujeDetail() || it == radky.cend())
        continue;
      switch (k.druh) {
      case DruhNastaveni::Logicka:
      case DruhNastaveni::LogickaMinusJedna:
        // The present value is passed as the fallback, so a text that is neither form of true or
        // false leaves the option unchanged. The key's entry holds a pointer to the member it
        // belongs to.
        m.*k.volbaLogicka = cteniLogicke(it->par, m.*k.volbaLogicka);
        break;
      case DruhNastaveni::Text:
      case DruhNastaveni::Cislo:
        m.*k.volbaText = it->par;
        break;
      case DruhNastaveni::TextOrez:
        m.*k.volbaText = it->par.trimmed();
        break;
      case DruhNastaveni::Heslo:
        // Rows written before the hexadecimal column held the scrambled text in `par`.
        m.*k.volbaText = DekodujHesloUzivatele(db, it->parHex.isEmpty() ? it->par : it->parHex);
        break;
      }
    }
  }
}

// Maps a position in `kVazbyPracoviste` to the map of the detail, for loading and saving alike.
// The order of the cases must follow that array; otherwise values would be stored under another
// kind. It returns a reference because loading assigns through it.
QMap<QString, QString> &parametry(DetailUzivatele &d, int i) {
  switch (i) {
  case 0:
    return d.icp;
  case 1:
    return d.strediska;
  case 2:
    return d.ordinace;
  default:
    return d.psymboly;
  }
}

} // namespace

DetailUzivatele NovyDetailUzivatele() {
  DetailUzivatele d;
  d.rec.kontrolaOpravneni = false;
  d.moznosti = MoznostiUzivatele::proNovehoUzivatele();
  return d;
}

// Everything is read into a local detail and handed over at the end, so a missing user or an
// exception midway leaves the caller's `detail` as it was.
bool NactiDetailUzivatele(const QSqlDatabase &db, qint32 userId, DetailUzivatele &detail) {
  QSqlRecord r;
  if (!hx::data::prvniRadek(db, DotazUsers() + QStringLiteral(" where u.UserID = ?"), {userId}, r))
    return false;
  DetailUzivatele d;
  NaplnRec_CisUzi(r, d.rec);
  // The settings, parameters and rights groups are tied to the user name, not to the id, so the
  // row has to be read before them.
  const QString jmeno = d.rec.UserName;
  d.rec.komPassword = DekodujHesloUzivatele(db, d.rec.komPassword);
  d.rec.iZip.pristHeslo = DekodujHesloUzivatele(db, d.rec.iZip.pristHeslo);
  d.rec.iZip.osobniHeslo = DekodujHesloUzivatele(db, d.rec.iZip.osobniHeslo);
  // Without the global data module the two server roles cannot be asked for, and the flags keep
  // their initial values.
  if (HX_F_DM) {
    d.administrator = HX_F_DM->IsUserSysAdmin(jmeno);
    d.backupOperator = HX_F_DM->IsUserDBBackupOperator(jmeno);
  }
  d.pracoviste = nactiSeznam(db, jmeno, QStringLiteral("PRC"), &d.vychoziPracoviste);
  for (int i = 0; i < 4; ++i)
    parametry(d, i) = nactiParametry(db, jmeno, QString::fromLatin1(kVazbyPracoviste[i]));
  d.cekarny = nactiSeznam(db, jmeno, QStringLiteral("CEK"), nullptr);
  d.knihy = nactiSeznam(db, jmeno, QStringLiteral("OBJKNIHY"), &d.vychoziKniha);
  nactiMoznosti(db, jmeno, d.moznosti);
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select skupina from UsersOpravneni where UserName = ?"), {jmeno});
  while (q.next())
    d.skupiny << q.value(0).toString();
  const auto provoz = nactiNastaveni(db, jmeno, {QString::fromLatin1(kObdobiZData), QString::fromLatin1(kToleranceVpred),
                                                 QString::fromLatin1(kToleranceVzad)});
  const auto obdobi = provoz.constFind(QString::fromLatin1(kObdobiZData));
  // True is the default twice over: for a missing row and for a text that cannot be read. A stored
  // "0" or "False" turns it off.
  d.obdobiZData = obdobi == provoz.cend() || cteniLogicke(obdobi->par, true);
  // A missing row gives 10, "15" gives 15, and an empty or non-numeric text gives 10 again. `ok`
  // stays false for a missing row, which is why that case is tested separately in the result.
  auto tolerance = [&](const QString &klic) {
    bool ok = false;
    const auto it = provoz.constFind(klic);
    const qint32 n = it == provoz.cend() ? 10 : it->par.trimmed().toInt(&ok);
    return ok || it == provoz.cend() ? n : 10;
  };
  d.toleranceVpred = tolerance(QString::fromLatin1(kToleranceVpred));
  d.toleranceVzad = tolerance(QString::fromLatin1(kToleranceVzad));
  detail = d;
  return true;
}

// Names differing only in case count as the same, so "Novak" collides with "novak". `krome` leaves
// out the user's own row, which would otherwise collide with itself at each correction.
bool ExistujeJinyUzivatel(const QSqlDatabase &db, const QString &userName, qint32 krome) {
  QSqlRecord r;
  return hx::data::prvniRadek(db, QStringLiteral("select UserID from Users where lower(UserName) = lower(?) and UserID <> ? limit 1"),
                              {userName, krome}, r);
}

// Stops at the first problem and returns its message with the name of the field concerned; a
// default-constructed result means that the data passed. The database is asked only once the
// surname and user name are filled in.
ChybaZadani KontrolaUdajuUzivatele(const QSqlDatabase &db, const DetailUzivatele &detail, bool novy) {
  const TRec_CisUzi &u = detail.rec;
  if (u.prijmeni.isEmpty())
    return {QStringLiteral("Příjmení musí být vyplněné!"), QStringLiteral("E_Prijmeni")};
  if (u.UserName.isEmpty())
    return {QStringLiteral("Uživatelské jméno musí být vyplněné!"), QStringLiteral("E_UserName")};
  // A new user has no id to leave out yet, so 0 is passed and whatever id the record carries is
  // ignored.
  if (ExistujeJinyUzivatel(db, u.UserName, novy ? 0 : u.UserID))
    return {QStringLiteral("Uživatel se zadaným uživatelským jménem již existuje!"), QStringLiteral("E_UserName")};
  // The mail fields are required only while electronic communication is switched on; otherwise
  // they may stay empty.
  if (u.elKom) {
    if (u.komEmail.isEmpty())
      return {QStringLiteral("E-mail pro elektronickou komunikaci musí být vyplněn!"), QStringLiteral("E_KomEmail")};
    if (u.komUserName.isEmpty())
      return {QStringLiteral("Uživatelské jméno pro elektronickou komunikaci musí být vyplněné!"), QStringLiteral("E_KomUserName")};
    if (u.komPOP3.isEmpty())
      return {QStringLiteral("Server pro příchozí poštu (POP3) musí být vyplněn!"), QStringLiteral("E_KomPOP3")};
    if (u.komSMTP.isEmpty())
      return {QStringLiteral("Server pro odchozí poštu (SMTP) musí být vyplněn!"), QStringLiteral("E_KomSMTP")};
  }
  return {};
}

ZamekUzivatele::ZamekUzivatele(const QSqlDatabase &db) : m_db(db), m_zamek(std::make_unique<hx::data::ZamekRadku>(db)) {}

ZamekUzivatele::~ZamekUzivatele() = default;

// The previous lock is given up first, so one object holds at most one row. A failed attempt thus
// leaves no lock and the id at 0, even if another user was locked before.
bool ZamekUzivatele::zamkni(qint32 userId) {
  uvolni();
  QSqlRecord r;
  if (!m_zamek->zamkni([&] { return hx::data::zamkniRadek(m_db, QStringLiteral("Users"), QStringLiteral("UserID"), userId, r); }))
    return false;
  m_userId = userId;
  return true;
}

void ZamekUzivatele::uvolni() {
  m_zamek->uvolni();
  m_userId = 0;
}

bool ZamekUzivatele::aktivni() const { return m_zamek->aktivni(); }

void ZamekUzivatele::obnov() { m_zamek->obnov(); }

// The id is cleared before the commit, so the object names no user afterwards even when the commit
// throws.
void ZamekUzivatele::potvrd() {
  m_userId = 0;
  m_zamek->potvrd();
}

namespace {

// `parHex` defaults to null because only secrets use it, and `nactiNastaveni` leaves out rows
// where it is null.
void pridejNastaveni(const QSqlDatabase &db, const QString &userName, const QString &typPar, const QVariant &par,
                     bool vychozi = false, const QVariant &parHex = QVariant(QMetaType(QMetaType::QString))) {
  hx::data::spust(db, QStringLiteral("insert into UsersNastaveni (UserName, typPar, par, vychozi, parHex) values (?, ?, ?, ?, ?)"),
                  {userName, typPar, par, vychozi ? 1 : 0, parHex});
}

void smazNastaveni(const QSqlDatabase &db, const QString &userName, const QStringList &k) {
  hx::data::spust(db, QStringLiteral("delete from UsersNastaveni where UserName = ? and typPar = any(?::text[])"),
                  {userName, poleKlicu(k)});
}

// Replaces the whole list. With codes A and B and the default B, row A gets 0 and row B gets 1. A
// default that is not among the codes is not stored, and an empty one flags no row.
void ulozSeznam(const QSqlDatabase &db, const QString &userName, const QString &typPar, const QStringList &kody,
                const QString &vychozi) {
  smazNastaveni(db, userName, {typPar});
  for (const QString &kod : kody)
    pridejNastaveni(db, userName, typPar, kod, !vychozi.isEmpty() && kod == vychozi);
}

// Inserts or updates the row and then fills `u` from what the server returned, so after an insert
// the caller has the new UserID.
void zapisRadek(const QSqlDatabase &db, TRec_CisUzi &u, bool novy) {
  // The columns the detail edits; the database password column stays empty.
  const QVariantList hodnoty{textNeboNull(u.titul),
                             textNeboNull(u.jmeno),
                             textNeboNull(u.prijmeni),
                             textNeboNull(u.titulZa),
                             textNeboNull(u.podpis),
                             textNeboNull(u.UserName),
                             textNeboNull(u.tel),
                             textNeboNull(u.email),
                             textNeboNull(u.komEmail),
                             textNeboNull(u.komUserName),
                             textNeboNull(ZakodujHesloUzivatele(db, u.komPassword)),
                             textNeboNull(u.komPOP3),
                             textNeboNull(u.komSMTP),
                             textNeboNull(u.iZip.idcZp),
                             textNeboNull(ZakodujHesloUzivatele(db, u.iZip.pristHeslo)),
                             textNeboNull(ZakodujHesloUzivatele(db, u.iZip.osobniHeslo)),
                             u.duplicitniLogin ? 1 : 0,
                             u.zablokovany ? 1 : 0,
                             u.kontrolaOpravneni ? 1 : 0,
                             u.elKom ? 1 : 0,
                             u.iZip.iZip ? 1 : 0};
  // The names must stay in the same order as `hodnoty`, 21 of each, because they are paired by
  // position alone. The separator has to remain a comma and one space, since the update splits the
  // text by it.
  const QString sloupce = QStringLiteral("titul, jmeno, prijmeni, titulZa, podpis, UserName, tel, email, komEmail, komUserName, "
                                         "komPassword, komPOP3, komSMTP, iZipIdcZp, iZipPristHeslo, iZipOsobniHeslo, "
                                         "duplicitniLogin, zablokovany, kontrolaOpravneni, elKom, iZip");
  QSqlRecord r;
  if (novy) {
    QVariantList h = hodnoty;
    // The new identifier goes to the front because its placeholder precedes those of the shared
    // columns. Those get 20 times "?, " and a final "?".
    h.prepend(VytvorGuid().toString(QUuid::WithoutBraces));
    hx::data::prvniRadek(db,
                         QStringLiteral("insert into Users (UserIdGuid, Password, %1) values (?, null, %2) returning *")
                             .arg(sloupce, QStringLiteral("?, ").repeated(hodnoty.size() - 1) + QLatin1Char('?')),
                         h, r);
  } else {
    QStringList prirazeni;
    for (const QString &s : sloupce.split(QStringLiteral(", ")))
      prirazeni << s + QStringLiteral(" = ?");
    QVariantList h = hodnoty;
    // The id comes last, matching the placeholder in the condition behind the assignments.
    h << u.UserID;
    // The update returns the row it changed. No row means that the user no longer exists, and the
    // exception stops the dependent tables from being written for nobody.
    if (!hx::data::prvniRadek(db,
                              QStringLiteral("update Users set Password = null, %1 where UserID = ? returning *")
                                  .arg(prirazeni.join(QStringLiteral(", "))),
                              h, r))
      throw EHX_Databaze(QStringLiteral("Uživatel byl mezitím zrušen."));
  }
  // The row as written, with the secrets in plain text again.
  TRec_CisUzi zapsany;
  NaplnRec_CisUzi(r, zapsany);
  zapsany.komPassword = u.komPassword;
  zapsany.iZip.pristHeslo = u.iZip.pristHeslo;
  zapsany.iZip.osobniHeslo = u.iZip.osobniHeslo;
  u = zapsany;
}

// Each group is deleted and written anew, which leaves one row per edited key even if there were
// duplicates. It relies on the caller's transaction: a failure between the two steps would
// otherwise lose the settings.
void zapisMoznosti(const QSqlDatabase &db, const QString &jmeno, const MoznostiUzivatele &m) {
  for (const QList<KlicNastaveni> &skupina : SkupinyNastaveniUzivatele()) {
    const QStringList nazvy = NazvyKlicu(skupina, true);
    if (nazvy.isEmpty())
      continue;
    smazNastaveni(db, jmeno, nazvy);
    for (const KlicNastaveni &k : skupina) {
      if (!k.upravujeDetail())
        continue;
      const QString klic = k.nazev();
      // Two kinds of logical keys differ only in the text written, "True"/"False" or "-1"/"0";
      // `cteniLogicke` accepts both, but the form of each key is kept.
      switch (k.druh) {
      case DruhNastaveni::Logicka:
        pridejNastaveni(db, jmeno, klic, m.*k.volbaLogicka ? QStringLiteral("True") : QStringLiteral("False"));
        break;
      case DruhNastaveni::LogickaMinusJedna:
        pridejNastaveni(db, jmeno, klic, m.*k.volbaLogicka ? QStringLiteral("-1") : QStringLiteral("0"));
        break;
      case DruhNastaveni::Text:
      case DruhNastaveni::Cislo:
        pridejNastaveni(db, jmeno, klic, m.*k.volbaText);
        break;
      case DruhNastaveni::TextOrez:
        pridejNastaveni(db, jmeno, klic, (m.*k.volbaText).trimmed());
        break;
      case DruhNastaveni::Heslo:
        // The secret goes to `parHex` alone and `par` becomes null, so an older row with the
        // secret in `par` is converted by the save. An empty secret leaves both null and loads as
        // empty text.
        pridejNastaveni(db, jmeno, klic, QVariant(QMetaType(QMetaType::QString)), false,
                        textNeboNull(ZakodujHesloUzivatele(db, m.*k.volbaText)));
        break;
      }
    }
  }
}

// Must run inside a transaction, which `UlozDetailUzivatele` provides, because it replaces rows in
// several tables by deleting and inserting.
void zapisDetail(const QSqlDatabase &db, DetailUzivatele &d, bool novy) {
  // The row goes first: it can still reveal that the user was deleted, and the name used below is
  // the one the server returned.
  zapisRadek(db, d.rec, novy);
  const QString jmeno = d.rec.UserName;
  // A blocked user's role cannot log in, with the row's block or not at all; roles are transactional.
  NastavPovoleniLoginu(db, jmeno, !d.rec.zablokovany);
  // A new user is written after the same deletes as a correction: rows an earlier user of the same
  // name left behind would otherwise be inherited or collide with the new ones.
  ulozSeznam(db, jmeno, QStringLiteral("PRC"), d.pracoviste, d.vychoziPracoviste);
  for (int i = 0; i < 4; ++i) {
    const QString typ = QString::fromLatin1(kVazbyPracoviste[i]);
    hx::data::spust(db, QStringLiteral("delete from UsersParametry where UserName = ? and typPar = ?"), {jmeno, typ});
    const QMap<QString, QString> &hodnoty = parametry(d, i);
    for (auto it = hodnoty.cbegin(); it != hodnoty.cend(); ++it)
      if (!it.key().isEmpty() && !it.value().isEmpty())
        hx::data::spust(db, QStringLiteral("insert into UsersParametry (UserName, typPar, parName, parValue) values (?, ?, ?, ?)"),
                        {jmeno, typ, it.key(), it.value()});
  }
  ulozSeznam(db, jmeno, QStringLiteral("CEK"), d.cekarny, {});
  ulozSeznam(db, jmeno, QStringLiteral("OBJKNIHY"), d.knihy, d.vychoziKniha);
  zapisMoznosti(db, jmeno, d.moznosti);
  hx::data::spust(db, QStringLiteral("delete from UsersOpravneni where UserName = ?"), {jmeno});
  // The groups of an existing user are written back only while the checking of rights is on; with
  // it off, the delete above leaves none. A new user's groups are stored in either case.
  if (novy || d.rec.kontrolaOpravneni) {
    QStringList zapsane;
    for (const QString &s : std::as_const(d.skupiny))
      if (!zapsane.contains(s)) {
        hx::data::spust(db, QStringLiteral("insert into UsersOpravneni (UserName, skupina) values (?, ?)"), {jmeno, s});
        zapsane << s;
      }
  }
  smazNastaveni(db, jmeno, {QString::fromLatin1(kObdobiZData)});
  pridejNastaveni(db, jmeno, QString::fromLatin1(kObdobiZData), d.obdobiZData ? QStringLiteral("-1") : QStringLiteral("0"));
  smazNastaveni(db, jmeno, {QString::fromLatin1(kToleranceVpred), QString::fromLatin1(kToleranceVzad)});
  // An empty field writes no row, so the default applies, as it does for a user who never had one.
  if (d.toleranceVpred)
    pridejNastaveni(db, jmeno, QString::fromLatin1(kToleranceVpred), QString::number(*d.toleranceVpred));
  // The two tolerances are independent: with only one filled in, the other has no row and loads as
  // 10.
  if (d.toleranceVzad)
    pridejNastaveni(db, jmeno, QString::fromLatin1(kToleranceVzad), QString::number(*d.toleranceVzad));
}

} // namespace

// Works on a copy and hands it back after the commit, so a failed save leaves the caller's
// `detail` unchanged, without a new id or half-written data.
void UlozDetailUzivatele(const QSqlDatabase &db, DetailUzivatele &detail, bool novy, ZamekUzivatele &zamek) {
  DetailUzivatele d = detail;
  if (novy) {
    // A new user has no row that could be locked, so the write gets a transaction of its own;
    // `zamek` is not used on this path.
    hx::data::Transakce t(db);
    zapisDetail(db, d, true);
    t.commit();
    detail = d;
    return;
  }
  // The lock must belong to this very user. Holding one for another row would let a correction
  // overwrite a record that someone else has open.
  if (!zamek.aktivni() || zamek.userId() != d.rec.UserID)
    throw EHX_Databaze(QStringLiteral("Záznam uživatele není uzamčen pro opravu."));
  try {
    zamek.obnov();
    zapisDetail(db, d, false);
    // Ends the lock together with the write, so a further correction has to call `zamkni` again.
    zamek.potvrd();
  } catch (...) {
    // A failed save gives up the lock too, and the caller must lock the row again before another
    // attempt.
    zamek.uvolni();
    throw;
  }
  detail = d;
}

// Brings the server's logins and roles in line with the detail, and for a new user asks before
// creating a login or a database user. It does not write to the tables of users and opens no
// transaction.
void NastavServerUzivatele(const QSqlDatabase &db, THX_F_DM *dm, const DetailUzivatele &d, bool novy,
                           const DotazAnoNe &dotaz) {
  const QString jmeno = d.rec.UserName;
  if (novy) {
    QString sid;
    if (ZjistiSIDLoginu(db, jmeno, sid)) {
      // No password is kept in the row any more, so a password typed for an existing login goes to it
      // now or is lost.
      if (!d.noveHeslo.isEmpty())
        ZmenHesloLoginu(db, jmeno, d.noveHeslo);
      QString sidDB;
      // The question is asked only when the database user is missing, as the lookup is evaluated
      // first.
      if (!ZjistiSIDUzivateleDB(db, jmeno, sidDB) &&
          dotaz(QStringLiteral("Nový uživatel"), QStringLiteral("V evidenci databáze není uživatel oprávněn pracovat s daty.") +
                                                    QStringLiteral("\n\n") + QStringLiteral("Přejete si nastavit oprávnění?")))
        VytvorUzivateleDB(db, jmeno, QStringLiteral("hx_user"));
    } else if (dotaz(QStringLiteral("Nový uživatel"),
                     QStringLiteral("V evidenci databáze dosud neexistuje login uvedeného uživatelského jména.") +
                         QStringLiteral("\n\n") +
                         QStringLiteral("Přejete si vložit login do databáze a nastavit oprávnění pracovat s daty?"))) {
      // Without a data module the login is created with an empty database name.
      VytvorLoginSQL(db, jmeno, QStringLiteral("čeština"), dm ? dm->DatabaseName : QString(), d.noveHeslo);
      VytvorUzivateleDB(db, jmeno, QStringLiteral("hx_user"));
      // A user saved as blocked gets a login that cannot log in.
      NastavPovoleniLoginu(db, jmeno, !d.rec.zablokovany);
    }
    // For a new user the server roles are only added, never taken away, so an existing login keeps
    // those it already had.
    if (dm && d.administrator)
      dm->SetUserSysAdmin(jmeno);
    if (dm && d.backupOperator)
      dm->SetUserDBBackupOperator(jmeno);
    return;
  }
  // An empty field means that the password stays as it is, not that it is to be cleared.
  if (!d.noveHeslo.isEmpty())
    ZmenHesloLoginu(db, jmeno, d.noveHeslo);
  if (dm) {
    // A correction sets each role in both directions: an unchecked flag removes the membership.
    // The flags must therefore come from a loaded detail, or the roles would be dropped by
    // mistake.
    d.administrator ? dm->SetUserSysAdmin(jmeno) : dm->DropUserSysAdmin(jmeno);
    d.backupOperator ? dm->SetUserDBBackupOperator(jmeno) : dm->DropUserDBBackupOperator(jmeno);
  }
}

} // namespace hx::session
