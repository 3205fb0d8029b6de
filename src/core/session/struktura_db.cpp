// The structure of a practice database as its catalog holds it, compared with what the upgrade script makes.
#include "core/session/struktura_db.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>

namespace hx::session {

namespace {

// Not a member of an extension: what an extension made is the extension's and is compared with it.
QString mimoRozsireni(const char *katalog, const char *oid) {
  return QStringLiteral("not exists (select from pg_depend e where e.classid = '%1'::regclass and e.objid = %2 "
                        "and e.deptype = 'e')")
      .arg(QLatin1String(katalog), QLatin1String(oid));
}

// The rights of an object other than its owner's, as "role=PRIVILEGE" (with * when it may be passed on),
// sorted; the default rights of the kind (`vychozi`, an acldefault call) where the catalog holds none.
QString prava(const char *acl, const QString &vychozi, const char *vlastnik) {
  return QStringLiteral("(select string_agg(case when a.grantee = 0 then 'public' else a.grantee::regrole::text end "
                        "|| '=' || a.privilege_type || case when a.is_grantable then '*' else '' end, ',' order by 1) "
                        "from aclexplode(coalesce(%1, %2)) a where a.grantee <> %3)")
      .arg(QLatin1String(acl), vychozi, QLatin1String(vlastnik));
}

QString prava(const char *acl, const char *druh, const char *vlastnik) {
  return prava(acl, QStringLiteral("acldefault('%1', %2)").arg(QLatin1String(druh), QLatin1String(vlastnik)), vlastnik);
}

// The public schema, where every object of the structure lives.
const QString &verejneSchema() {
  static const QString v = QStringLiteral("'public'::regnamespace");
  return v;
}

// Tables, views, sequences and what hangs on them: columns, rights, constraints, indexes, rules, triggers,
// row policies, sequence parameters, inheritance.
void castiRelaci(QStringList &casti) {
  const QString rel = QStringLiteral(
      "case c.relkind when 'r' then 'tabulka' when 'p' then 'tabulka' when 'v' then 'pohled' when 'm' then "
      "'materializovaný pohled' when 'S' then 'sekvence' when 'f' then 'cizí tabulka' when 'c' then 'složený typ' end");
  const QString verejne = verejneSchema();
  const QString tabulkyMimo = mimoRozsireni("pg_class", "c.oid");
  // Tables, views, sequences and their kind of storage and row security.
  casti << QStringLiteral("select %1 || ' ' || c.relname, concat_ws(' ', c.relkind::text, c.relpersistence::text, 'rls=' || "
                          "c.relrowsecurity, 'vynucena=' || c.relforcerowsecurity, 'volby=' || "
                          "array_to_string(c.reloptions, ','), 'identita=' || c.relreplident::text) from pg_class c "
                          "where c.relnamespace = %2 and c.relkind in ('r', 'p', 'v', 'm', 'S', 'f', 'c') and %3")
               .arg(rel, verejne, tabulkyMimo);
  casti << QStringLiteral("select 'definice pohledu ' || c.relname, pg_get_viewdef(c.oid, true) from pg_class c "
                          "where c.relnamespace = %1 and c.relkind in ('v', 'm') and %2")
               .arg(verejne, tabulkyMimo);
  casti << QStringLiteral("select 'práva ' || %1 || ' ' || c.relname, %2 from pg_class c where c.relnamespace = %3 "
                          "and c.relkind in ('r', 'p', 'v', 'm', 'S', 'f') and %4")
               .arg(rel,
                    prava("c.relacl",
                          QStringLiteral("acldefault(case when c.relkind = 'S' then 's' else 'r' end::\"char\", c.relowner)"),
                          "c.relowner"),
                    verejne, tabulkyMimo);
  // Columns, their types, defaults, identity and collation, and their own rights.
  casti << QStringLiteral("select 'sloupec ' || c.relname || '.' || a.attname, concat_ws(' ', "
                          "format_type(a.atttypid, a.atttypmod), case when a.attnotnull then 'not null' end, "
                          "'default ' || pg_get_expr(d.adbin, d.adrelid), 'identity=' || nullif(a.attidentity::text, ''), "
                          "'generated=' || nullif(a.attgenerated::text, ''), "
                          "case when a.attcollation <> t.typcollation then 'collate ' || co.collname end) "
                          "from pg_attribute a join pg_class c on c.oid = a.attrelid join pg_type t on t.oid = a.atttypid "
                          "left join pg_attrdef d on d.adrelid = a.attrelid and d.adnum = a.attnum "
                          "left join pg_collation co on co.oid = a.attcollation "
                          "where c.relnamespace = %1 and c.relkind in ('r', 'p', 'v', 'm', 'f', 'c') and a.attnum > 0 "
                          "and not a.attisdropped and %2")
               .arg(verejne, tabulkyMimo);
  casti << QStringLiteral("select 'práva sloupce ' || c.relname || '.' || a.attname, %1 from pg_attribute a "
                          "join pg_class c on c.oid = a.attrelid where c.relnamespace = %2 and a.attacl is not null "
                          "and cardinality(a.attacl) > 0 and a.attnum > 0 and %3")
               .arg(prava("a.attacl", QStringLiteral("a.attacl"), "c.relowner"), verejne, tabulkyMimo);
  // Constraints of tables and of domains: checks, keys, foreign keys, exclusions.
  casti << QStringLiteral("select 'omezení ' || coalesce(c.relname, 'typu ' || t.typname) || '.' || k.conname, "
                          "pg_get_constraintdef(k.oid, true) from pg_constraint k left join pg_class c on c.oid = k.conrelid "
                          "left join pg_type t on t.oid = k.contypid where k.connamespace = %1 and (c.oid is null or %2)")
               .arg(verejne, tabulkyMimo);
  casti << QStringLiteral("select 'index ' || ci.relname, pg_get_indexdef(i.indexrelid) from pg_index i "
                          "join pg_class ci on ci.oid = i.indexrelid join pg_class c on c.oid = i.indrelid "
                          "where ci.relnamespace = %1 and %2")
               .arg(verejne, tabulkyMimo);
  casti << QStringLiteral("select 'pravidlo ' || c.relname || '.' || r.rulename, pg_get_ruledef(r.oid, true) || "
                          "' zapnuto=' || r.ev_enabled::text from pg_rewrite r join pg_class c on c.oid = r.ev_class "
                          "where c.relnamespace = %1 and r.rulename <> '_RETURN' and %2")
               .arg(verejne, tabulkyMimo);
  casti << QStringLiteral("select 'spouštěč ' || c.relname || '.' || g.tgname, pg_get_triggerdef(g.oid, true) || "
                          "' zapnuto=' || g.tgenabled::text from pg_trigger g join pg_class c on c.oid = g.tgrelid "
                          "where c.relnamespace = %1 and not g.tgisinternal and %2")
               .arg(verejne, tabulkyMimo);
  casti << QStringLiteral("select 'zásada ' || c.relname || '.' || p.polname, concat_ws(' ', p.polcmd::text, case when "
                          "p.polpermissive then 'permissive' else 'restrictive' end, 'to ' || (select string_agg(case "
                          "when r = 0 then 'public' else r::regrole::text end, ',' order by 1) from unnest(p.polroles) r), "
                          "'using ' || pg_get_expr(p.polqual, p.polrelid), 'check ' || pg_get_expr(p.polwithcheck, "
                          "p.polrelid)) from pg_policy p join pg_class c on c.oid = p.polrelid where c.relnamespace = %1")
               .arg(verejne);
  casti << QStringLiteral("select 'parametry sekvence ' || c.relname, concat_ws(' ', format_type(s.seqtypid, null), "
                          "s.seqstart, s.seqincrement, s.seqmin, s.seqmax, s.seqcache, s.seqcycle, 'patří ' || (select "
                          "o.relname || '.' || a.attname from pg_depend d join pg_class o on o.oid = d.refobjid join "
                          "pg_attribute a on a.attrelid = d.refobjid and a.attnum = d.refobjsubid where d.classid = "
                          "'pg_class'::regclass and d.objid = s.seqrelid and d.refclassid = 'pg_class'::regclass and "
                          "d.deptype in ('a', 'i') limit 1)) from pg_sequence s join pg_class c on c.oid = s.seqrelid "
                          "where c.relnamespace = %1 and %2")
               .arg(verejne, tabulkyMimo);
  casti << QStringLiteral("select 'dědičnost ' || c.relname || ' z ' || p.relname, '' from pg_inherits h "
                          "join pg_class c on c.oid = h.inhrelid join pg_class p on p.oid = h.inhparent "
                          "where c.relnamespace = %1")
               .arg(verejne);
}

// Functions, types of their own, and the rights of the schema and of the database.
void castiFunkciATypu(QStringList &casti) {
  const QString verejne = verejneSchema();
  // Functions with their whole definition (body, language, security, settings) and rights.
  const QString funkceMimo = mimoRozsireni("pg_proc", "p.oid");
  casti << QStringLiteral("select 'funkce ' || p.oid::regprocedure::text, case when p.prokind = 'a' then 'agregace' "
                          "else pg_get_functiondef(p.oid) end from pg_proc p where p.pronamespace = %1 and %2")
               .arg(verejne, funkceMimo);
  casti << QStringLiteral("select 'práva funkce ' || p.oid::regprocedure::text, %1 from pg_proc p "
                          "where p.pronamespace = %2 and %3")
               .arg(prava("p.proacl", "f", "p.proowner"), verejne, funkceMimo);
  // Types of their own: domains, enumerations, ranges and the like (their arrays go with them).
  casti << QStringLiteral("select 'typ ' || t.typname, concat_ws(' ', t.typtype::text, format_type(t.typbasetype, t.typtypmod), "
                          "t.typnotnull, t.typdefault, (select string_agg(e.enumlabel, ',' order by e.enumsortorder) "
                          "from pg_enum e where e.enumtypid = t.oid), %1) from pg_type t where t.typnamespace = %2 "
                          "and t.typrelid = 0 and not exists (select from pg_type x where x.typarray = t.oid) and %3")
               .arg(prava("t.typacl", "T", "t.typowner"), verejne, mimoRozsireni("pg_type", "t.oid"));
  casti << QStringLiteral("select 'práva schématu public', %1 from pg_namespace n where n.oid = %2")
               .arg(prava("n.nspacl", "n", "n.nspowner"), verejne);
  casti << QStringLiteral("select 'práva databáze', concat_ws(' ', %1, 'spojení=' || d.datconnlimit, 'povoleno=' || "
                          "d.datallowconn) from pg_database d where d.datname = current_database()")
               .arg(prava("d.datacl", "d", "d.datdba"));
}

// What lies around the public schema, and objects of kinds the structure never makes itself.
void castiOkoli(QStringList &casti) {
  const QString verejne = verejneSchema();
  // What lies around the public schema.
  casti << QStringLiteral("select 'schéma ' || nspname, '' from pg_namespace where nspname not in ('public', "
                          "'information_schema') and nspname !~ '^pg_'");
  casti << QStringLiteral("select 'rozšíření ' || extname, extversion || ' ' || extnamespace::regnamespace::text "
                          "from pg_extension");
  casti << QStringLiteral("select 'jazyk ' || lanname, lanpltrusted::text from pg_language where lanname not in "
                          "('internal', 'c', 'sql')");
  casti << QStringLiteral("select 'spouštěč událostí ' || evtname, evtevent from pg_event_trigger");
  casti << QStringLiteral("select 'publikace ' || pubname, '' from pg_publication");
  casti << QStringLiteral("select 'přetypování ' || format_type(k.castsource, null) || ' -> ' || "
                          "format_type(k.casttarget, null), k.castfunc::regprocedure::text from pg_cast k "
                          "where k.oid >= 16384 and %1")
               .arg(mimoRozsireni("pg_cast", "k.oid"));
  casti << QStringLiteral("select 'výchozí práva ' || defaclrole::regrole::text || ' ' || defaclobjtype::text, "
                          "defaclacl::text from pg_default_acl");
  casti << QStringLiteral("select 'nastavení v databázi pro ' || case when s.setrole = 0 then 'všechny' else "
                          "s.setrole::regrole::text end, array_to_string(s.setconfig, ',') from pg_db_role_setting s "
                          "where s.setdatabase = (select oid from pg_database where datname = current_database())");
  // Objects of kinds the structure never makes itself.
  for (const auto &[popis, katalog, nazev, schema] :
       {std::tuple{"operátor", "pg_operator", "oid::regoperator::text", "oprnamespace"},
        std::tuple{"třída operátorů", "pg_opclass", "opcname", "opcnamespace"},
        std::tuple{"rodina operátorů", "pg_opfamily", "opfname", "opfnamespace"},
        std::tuple{"kolace", "pg_collation", "collname", "collnamespace"},
        std::tuple{"konverze", "pg_conversion", "conname", "connamespace"},
        std::tuple{"konfigurace hledání", "pg_ts_config", "cfgname", "cfgnamespace"},
        std::tuple{"slovník hledání", "pg_ts_dict", "dictname", "dictnamespace"},
        std::tuple{"statistika", "pg_statistic_ext", "stxname", "stxnamespace"}})
    casti << QStringLiteral("select '%1 ' || %3, '' from %2 o where o.%4 = %5 and %6")
                 .arg(QString::fromUtf8(popis), QLatin1String(katalog), QLatin1String(nazev), QLatin1String(schema), verejne,
                      mimoRozsireni(katalog, "o.oid"));
  casti << QStringLiteral("select 'cizí server ' || srvname, '' from pg_foreign_server");
  casti << QStringLiteral("select 'obal cizích dat ' || w.fdwname, '' from pg_foreign_data_wrapper w where %1")
               .arg(mimoRozsireni("pg_foreign_data_wrapper", "w.oid"));
}

QString popisDotaz() {
  QStringList casti;
  castiRelaci(casti);
  castiFunkciATypu(casti);
  castiOkoli(casti);
  return casti.join(QStringLiteral(" union all "));
}

} // namespace

QMap<QString, QString> PopisStruktury(const QSqlDatabase &db) {
  static const QString dotaz = popisDotaz();
  QMap<QString, QString> out;
  QSqlQuery q = hx::data::spust(db, dotaz);
  while (q.next())
    out.insert(q.value(0).toString(), q.value(1).toString());
  return out;
}

QStringList RozdilyStruktury(const QMap<QString, QString> &obnovena, const QMap<QString, QString> &vzor) {
  QStringList out;
  for (auto it = obnovena.cbegin(); it != obnovena.cend(); ++it) {
    const auto v = vzor.constFind(it.key());
    if (v == vzor.cend())
      out << QStringLiteral("navíc: ") + it.key();
    else if (v.value() != it.value())
      out << QStringLiteral("jinak: ") + it.key();
  }
  for (auto it = vzor.cbegin(); it != vzor.cend(); ++it)
    if (!obnovena.contains(it.key()))
      out << QStringLiteral("chybí: ") + it.key();
  return out;
}

QStringList PrikazyPrav(const QByteArray &sql) {
  QStringList out;
  static const QRegularExpression prikaz(QStringLiteral("^(GRANT|REVOKE|ALTER DEFAULT PRIVILEGES) "));
  for (const QString &r : QString::fromUtf8(sql).split(QLatin1Char('\n'))) {
    const QString radek = r.trimmed();
    if (prikaz.match(radek).hasMatch())
      out << radek;
  }
  out.removeDuplicates();
  return out;
}

} // namespace hx::session
