// The database upgrade: choosing the steps of the built-in script and running them one transaction each.
#include "core/session/HX_U_DB01.h"

#include "core/common/HX_U_FCE_Slova.h"
#include "core/data/HX_U_DM.h"
#include "core/session/vyhradni_rezim.h"
#include "core/common/HX_U_FCE_Cisla.h"

#include <QtCore/QFile>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtXml/QDomDocument>

#include <libpq-fe.h>

#include <algorithm>

namespace {

const QString kCaption = QStringLiteral("Aktualizace databázové struktury");

PGconn *nativniSpojeni(const QSqlDatabase &db) {
  const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
  return h.isValid() ? *static_cast<PGconn *const *>(h.constData()) : nullptr;
}

} // namespace

bool VerzeNaCislo(const QString &verze, qint64 &cislo) {
  qint32 a = 0, b = 0, c = 0, d = 0;
  try {
    RozdelCisloVerze(verze, a, b, c, d);
  } catch (const EHX_Konverze &) {
    return false;
  }
  if (a < 0 || b < 0 || c < 0 || d < 0)
    return false;
  cislo = VerzeNaCislo(a, b, c, d);
  return true;
}

qint64 VerzeNaCislo(const QString &verze) {
  qint64 c = 0;
  return VerzeNaCislo(verze, c) ? c : 0;
}

qint64 VerzeNaCislo(qint64 major, qint64 minor, qint64 release, qint64 build) {
  // Four digits each, joined: parts above 9999 widen their own slot, exactly as the joined text does.
  const QString text = QStringLiteral("%1%2%3%4")
                           .arg(major, 4, 10, QLatin1Char('0'))
                           .arg(minor, 4, 10, QLatin1Char('0'))
                           .arg(release, 4, 10, QLatin1Char('0'))
                           .arg(build, 4, 10, QLatin1Char('0'));
  return text.toLongLong();
}

bool NactiSkriptUpgradeDB(QList<TRec_VerzeDB> &kroky, QString *chyba, const QString &soubor) {
  kroky.clear();
  QFile f(soubor.isEmpty() ? QStringLiteral(":/db/VERZEDB.xml") : soubor);
  if (!f.open(QIODevice::ReadOnly)) {
    if (chyba)
      *chyba = f.errorString();
    return false;
  }
  QDomDocument doc;
  QString zprava;
  int radek = 0;
  if (!doc.setContent(&f, &zprava, &radek)) {
    if (chyba)
      *chyba = QStringLiteral("%1 (řádek %2)").arg(zprava).arg(radek);
    return false;
  }
  const QDomElement root = doc.documentElement();
  if (root.tagName() != QLatin1String("verzeDB")) {
    if (chyba)
      *chyba = QStringLiteral("Kořenový element není verzeDB.");
    return false;
  }
  for (QDomElement v = root.firstChildElement(QStringLiteral("verze")); !v.isNull();
       v = v.nextSiblingElement(QStringLiteral("verze"))) {
    TRec_VerzeDB k;
    k.verzeTxt = v.attribute(QStringLiteral("id"));
    k.verze = VerzeNaCislo(k.verzeTxt);
    k.predchoziVerze = VerzeNaCislo(v.attribute(QStringLiteral("predchoziVerze")));
    k.datum = TDateTime::fromDate(QDate::fromString(v.attribute(QStringLiteral("datum")), QStringLiteral("d.M.yyyy")));
    for (QDomElement o = v.firstChildElement(QStringLiteral("obsah")); !o.isNull();
         o = o.nextSiblingElement(QStringLiteral("obsah")))
      for (QDomElement s = o.firstChildElement(); !s.isNull(); s = s.nextSiblingElement())
        if (s.tagName() == QLatin1String("SQL")) // compared with case: other elements are notes
          k.sql << s.text();
    kroky << k;
  }
  return true;
}

QList<TRec_VerzeDB> VyberKroky(QList<TRec_VerzeDB> kroky, qint64 aktualni, qint64 pozadovana) {
  std::stable_sort(kroky.begin(), kroky.end(),
                   [](const TRec_VerzeDB &a, const TRec_VerzeDB &b) { return a.verze < b.verze; });
  while (!kroky.isEmpty() && kroky.first().predchoziVerze < aktualni)
    kroky.removeFirst();
  while (!kroky.isEmpty() && kroky.last().verze > pozadovana)
    kroky.removeLast();
  return kroky;
}

namespace {

// Replaces one kind of marker; false when a marker's content cannot be read.
bool nahrad(QString &text, const QString &zacatek, const QString &konec,
            const std::function<std::optional<QString>(const QString &)> &prevod) {
  const qsizetype i = text.indexOf(zacatek);
  if (i < 0)
    return true;
  const qsizetype j = text.indexOf(konec, i + zacatek.size());
  if (j < 0)
    return false;
  const auto literal = prevod(text.mid(i + zacatek.size(), j - i - zacatek.size()));
  if (!literal)
    return false;
  text.replace(i, j + konec.size() - i, *literal);
  return true;
}

} // namespace

QString NahradZastupneZnaky(const QString &sql) {
  static const QString dateBegin = QStringLiteral("#DATE_BEGIN#"), dateEnd = QStringLiteral("#DATE_END#");
  static const QString floatBegin = QStringLiteral("#FLOAT_BEGIN#"), floatEnd = QStringLiteral("#FLOAT_END#");
  const auto datum = [](const QString &s) -> std::optional<QString> {
    const QDate d = QDate::fromString(s.trimmed(), QStringLiteral("d.M.yyyy"));
    if (!d.isValid())
      return std::nullopt;
    return QLatin1Char('\'') + d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
  };
  const auto cislo = [](const QString &s) -> std::optional<QString> {
    const auto c = Currency::parse(s, QLatin1Char(','));
    if (!c)
      return std::nullopt;
    return c->toString(2, QLatin1Char('.'));
  };
  QString text = sql;
  while (text.contains(dateBegin) || text.contains(floatBegin)) {
    const bool ok = text.contains(dateBegin) ? nahrad(text, dateBegin, dateEnd, datum)
                                             : nahrad(text, floatBegin, floatEnd, cislo);
    if (!ok)
      return sql;
  }
  return text;
}

qint64 AktualniVerzeDB(const QSqlDatabase &db, QString *verzeTxt) {
  if (verzeTxt)
    verzeTxt->clear();
  QSqlRecord r;
  if (!hx::data::prvniRadek(db, QStringLiteral("select to_regclass('versions') is not null"), {}, r) ||
      !r.value(0).toBool())
    return 0;
  if (!hx::data::prvniRadek(db,
                            QStringLiteral("select versNr from Versions order by versNrMajor desc, versNrMinor desc, "
                                           "versNrRelease desc, versNrBuild desc limit 1"),
                            {}, r))
    return 0;
  if (verzeTxt)
    *verzeTxt = r.value(0).toString();
  return VerzeNaCislo(r.value(0).toString());
}

bool ExistujeAktualizaceDB(qint64 aktualni, qint64 pozadovana) {
  QList<TRec_VerzeDB> kroky;
  if (!NactiSkriptUpgradeDB(kroky))
    return false;
  const bool odAktualni = std::any_of(kroky.cbegin(), kroky.cend(),
                                      [&](const TRec_VerzeDB &k) { return k.predchoziVerze == aktualni; });
  const bool kPozadovane =
      std::any_of(kroky.cbegin(), kroky.cend(), [&](const TRec_VerzeDB &k) { return k.verze == pozadovana; });
  return odAktualni && kPozadovane;
}

namespace {

// The database and every table, view, sequence, function and statistics object of its public schema owned
// by hx_owner, which the step creates when missing. Sequences of identity and serial columns follow their
// table, what an extension made stays the extension's.
const char *const kVlastnikSql = R"(do $$
declare
  r record;
begin
  if not exists (select from pg_roles where rolname = 'hx_owner') then
    create role hx_owner nologin;
  end if;
  if (select datdba from pg_database where datname = current_database()) <> 'hx_owner'::regrole then
    execute format('alter database %I owner to hx_owner', current_database());
  end if;
  for r in
    select c.oid::regclass::text as nazev, c.relkind from pg_class c
    where c.relnamespace = 'public'::regnamespace and c.relkind in ('r', 'p', 'v', 'm', 'S')
      and c.relowner <> 'hx_owner'::regrole
      and not exists (select from pg_depend d where d.classid = 'pg_class'::regclass and d.objid = c.oid
                        and (d.refclassid = 'pg_class'::regclass and d.deptype in ('a', 'i') or d.deptype = 'e'))
  loop
    execute format('alter %s %s owner to hx_owner',
                   case r.relkind when 'S' then 'sequence' when 'v' then 'view' when 'm' then 'materialized view'
                   else 'table' end, r.nazev);
  end loop;
  for r in
    select p.oid::regprocedure::text as nazev, p.prokind from pg_proc p
    where p.pronamespace = 'public'::regnamespace and p.proowner <> 'hx_owner'::regrole
      and not exists (select from pg_depend d where d.classid = 'pg_proc'::regclass and d.objid = p.oid
                        and d.deptype = 'e')
  loop
    execute format('alter %s %s owner to hx_owner', case r.prokind when 'p' then 'procedure' else 'function' end, r.nazev);
  end loop;
  for r in
    select format('%I', s.stxname) as nazev from pg_statistic_ext s
    where s.stxnamespace = 'public'::regnamespace and s.stxowner <> 'hx_owner'::regrole
      and pg_has_role(current_user, s.stxowner, 'member')
      and not exists (select from pg_depend d where d.classid = 'pg_statistic_ext'::regclass and d.objid = s.oid
                        and d.deptype = 'e')
  loop
    execute format('alter statistics %s owner to hx_owner', r.nazev);
  end loop;
end
$$)";

} // namespace

namespace hx::session {

void UpgradeDB::zapis(const QString &radek) const {
  if (log)
    log(radek);
}

bool UpgradeDB::VyberPotrebneUpravy(const QSqlDatabase &db, const QString &skript) {
  kroky.clear();
  const qint64 pozadovana = VerzeNaCislo(QString::fromLatin1(PozadovanaVerzeDB));
  qint64 aktualni = 0;
  QList<TRec_VerzeDB> vse;
  QString duvod;
  bool ok = true;
  try {
    aktualni = AktualniVerzeDB(db);
    ok = NactiSkriptUpgradeDB(vse, &duvod, skript);
  } catch (const EHX_Databaze &e) {
    duvod = e.zprava();
    ok = false;
  }
  if (ok)
    kroky = VyberKroky(vse, aktualni, pozadovana);
  if (!ok || kroky.isEmpty()) {
    if (!duvod.isEmpty())
      zapis(duvod);
    if (chyba)
      chyba(QStringLiteral("Výběr potřebných úprav databázové struktury"),
            QStringLiteral("Pozor, během výběru potřebných úprav databázové struktury došlo k chybě!\n\n"
                           "V tuto chvíli nelze provést žádnou aktualizaci databázové struktury!"));
    return false;
  }
  return true;
}

bool UpgradeDB::kontrolaVyhradnosti(const QSqlDatabase &db) {
  KontrolaVyhradnosti k;
  k.titulek = kCaption;
  k.zaverecnaVeta = QStringLiteral("Aktualizace databázové struktury nelze provést!");
  k.cekaniSekund = cekaniSekund;
  k.pocetKontrol = pocetCekani + 1;
  k.log = log;
  k.chyba = chyba;
  k.cekani = cekani;
  return ZkontrolujVyhradnyRezim(db, db.databaseName(), k);
}

bool UpgradeDB::ProvedUpravy(const QSqlDatabase &db) {
  if (!bezKontrolyVyhradnosti && !kontrolaVyhradnosti(db))
    return false;
  PGconn *conn = nativniSpojeni(db);
  if (!conn)
    return false;
  // The server's notices ("already exists, skipping") belong in the run's log, not on the console. The
  // processors libpq and Qt install take no argument of their own, so the previous one is restored with none.
  struct Oznameni {
    PGconn *conn;
    PQnoticeProcessor puvodni;
    ~Oznameni() { PQsetNoticeProcessor(conn, puvodni, nullptr); }
  };
  const Oznameni obnova{conn, PQsetNoticeProcessor(
                                  conn,
                                  [](void *self, const char *text) {
                                    static_cast<UpgradeDB *>(self)->zapis(QString::fromUtf8(text).trimmed());
                                  },
                                  this)};
  for (TRec_VerzeDB &k : kroky) {
    zapis(QStringLiteral("Aktualizace databázové struktury - verze ") + k.verzeTxt);
    zapis(QString());
    // Each step in one transaction: a failed step leaves the structure and Versions as they were.
    QString serverChyba;
    PGresult *res = PQexec(conn, "begin");
    PQclear(res);
    for (const QString &item : std::as_const(k.sql)) {
      const QString text = NahradZastupneZnaky(item);
      zapis(text);
      res = PQexec(conn, text.toUtf8().constData());
      const ExecStatusType st = PQresultStatus(res);
      if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) {
        serverChyba = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
        PQclear(res);
        break;
      }
      const QString radky = QString::fromLatin1(PQcmdTuples(res));
      PQclear(res);
      if (!radky.isEmpty())
        zapis(PocetSlovem(radky.toLongLong(), QStringLiteral("záznam"), QStringLiteral("záznamy"), QStringLiteral("záznamů")));
      zapis(QStringLiteral("OK"));
      zapis(QString());
      if (cekani)
        cekani();
    }
    if (serverChyba.isEmpty()) {
      // What the step made belongs to the owner role of the practice databases, as everything a
      // restore makes does.
      res = PQexec(conn, kVlastnikSql);
      if (PQresultStatus(res) != PGRES_COMMAND_OK)
        serverChyba = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
      PQclear(res);
    }
    if (serverChyba.isEmpty()) {
      // A new database gets the register of applied steps with its first step.
      res = PQexec(conn, "create table if not exists Versions (versNr varchar(20), versNrMajor smallint, "
                         "versNrMinor smallint, versNrRelease smallint, versNrBuild smallint, versDate timestamp(3))");
      PQclear(res);
      const QStringList casti = k.verzeTxt.split(QLatin1Char('.'));
      const QByteArray sqlVerze =
          "insert into Versions (versNr, versNrMajor, versNrMinor, versNrRelease, versNrBuild, versDate) "
          "values ($1, $2, $3, $4, $5, localtimestamp)";
      QByteArray hodnoty[5] = {k.verzeTxt.toUtf8(), casti.value(0).toUtf8(), casti.value(1, QStringLiteral("0")).toUtf8(),
                               casti.value(2, QStringLiteral("0")).toUtf8(), casti.value(3, QStringLiteral("0")).toUtf8()};
      const char *param[5];
      for (int i = 0; i < 5; ++i)
        param[i] = hodnoty[i].constData();
      res = PQexecParams(conn, sqlVerze.constData(), 5, nullptr, param, nullptr, nullptr, 0);
      if (PQresultStatus(res) != PGRES_COMMAND_OK)
        serverChyba = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
      PQclear(res);
    }
    if (serverChyba.isEmpty()) {
      res = PQexec(conn, "commit");
      if (PQresultStatus(res) != PGRES_COMMAND_OK)
        serverChyba = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
      PQclear(res);
    }
    if (!serverChyba.isEmpty()) {
      PQclear(PQexec(conn, "rollback"));
      zapis(QString());
      zapis(QStringLiteral("Chyba při procesu aktualizace databázové struktury!"));
      k.provedeno = false;
      if (chyba)
        chyba(kCaption, QStringLiteral("Během procesu aktualizace databázové struktury došlo k chybě!\n\n") + serverChyba);
      return false;
    }
    zapis(QStringLiteral("Aktualizace databázové struktury - verze ") + k.verzeTxt);
    zapis(QStringLiteral("OK"));
    zapis(QString());
    k.provedeno = true;
  }
  return true;
}

} // namespace hx::session
