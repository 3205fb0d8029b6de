// Storing, deleting and the manager's settings of print templates.
#include "print/sablony_data.h"

#include "core/data/HX_U_DM.h"
#include "print/katalog_sablon.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::tisk {

namespace {
// Runs the SQL behind stored user templates and the settings each user keeps for them. Saving and
// ZrusTiskovouSablonu open their own transaction, while ZamkniTiskovouSablonu and
// SmazTiskovouSablonu open none and work inside the caller's. For the settings,
// NactiSablonyFormulare first builds the list with default values, NactiNastaveniSablon fills it
// from the saved rows, and UlozNastaveniSablon replaces those rows. One table holds both kinds of
// settings, told apart by the column pc: null or empty is general, a name belongs to that
// computer.
QString guid(const QUuid &id) { return id.toString(QUuid::WithoutBraces); }
} // namespace

bool UlozTiskovouSablonu(const QSqlDatabase &db, TTypOperace typ, QUuid &id, const QString &formular,
                         const QString &jmeno, const QString &autor, const QDate &datum, const QByteArray &sablona) {
  hx::data::Transakce t(db);
  // Every operation type other than OperaceOprava ends in the insert below.
  if (typ == OperaceOprava) {
    QSqlRecord r;
    // The lock comes before the update, so a row that is gone is reported as false before anything
    // has been written.
    if (!hx::data::zamkniRadek(db, QStringLiteral("TiskoveSablony"), QStringLiteral("id"), guid(id), r))
      return false;
    hx::data::spust(db,
                    QStringLiteral("update TiskoveSablony set formular = ?, jmeno = ?, autor = ?, datum = ?, "
                                   "tiskovaSablona = ? where id = ?"),
                    {formular, jmeno, autor, datum.startOfDay(), sablona, guid(id)});
  } else {
    const QUuid nove = QUuid::createUuid();
    hx::data::spust(db,
                    QStringLiteral("insert into TiskoveSablony (id, formular, jmeno, autor, datum, tiskovaSablona) "
                                   "values (?, ?, ?, ?, ?, ?)"),
                    {guid(nove), formular, jmeno, autor, datum.startOfDay(), sablona});
    // Handed over only after the insert, so if that throws, the caller's id stays as it was.
    id = nove;
  }
  t.commit();
  return true;
}

bool ZamkniTiskovouSablonu(const QSqlDatabase &db, const QUuid &id) {
  QSqlRecord r;
  return hx::data::zamkniRadek(db, QStringLiteral("TiskoveSablony"), QStringLiteral("id"), guid(id), r);
}

// The settings rows refer to the template through sablonaId, so they go first and none is left
// pointing to a deleted template.
void SmazTiskovouSablonu(const QSqlDatabase &db, const QUuid &id) {
  hx::data::spust(db, QStringLiteral("delete from TiskoveSablonyNastaveni where sablonaId = ?"), {guid(id)});
  hx::data::spust(db, QStringLiteral("delete from TiskoveSablony where id = ?"), {guid(id)});
}

bool ZrusTiskovouSablonu(const QSqlDatabase &db, const QUuid &id) {
  hx::data::Transakce t(db);
  // Leaving here skips the commit; nothing has been changed at this point.
  if (!ZamkniTiskovouSablonu(db, id))
    return false;
  SmazTiskovouSablonu(db, id);
  t.commit();
  return true;
}

bool NactiDataSablony(const QSqlDatabase &db, const QUuid &id, QByteArray &sablona) {
  QSqlRecord r;
  if (!hx::data::prvniRadek(db, QStringLiteral("select tiskovaSablona from TiskoveSablony where id = ?"), {guid(id)}, r))
    return false;
  sablona = r.value(0).toByteArray();
  return true;
}

// An empty text also counts, as all_of is true for an empty range. NactiSeznamSablon therefore
// tests for emptiness first and then applies no filter.
bool JeFiltrKodu(const QString &hledani) {
  return std::all_of(hledani.cbegin(), hledani.cend(), [](QChar c) { return c.isDigit(); });
}

QList<TRadekSeznamuSablon> NactiSeznamSablon(const QSqlDatabase &db, const QString &hledani, int trideni) {
  QString sql = QStringLiteral("select id, formular, jmeno, autor, datum from TiskoveSablony");
  QVariantList h;
  if (!hledani.isEmpty()) {
    if (JeFiltrKodu(hledani)) {
      // Printout keys are a module's letters and number ("DESK12_…"): the digits match that number.
      sql += QStringLiteral(" where substring(formular from '^[A-Za-z]+([0-9]+)') like ? || '%'");
      // The match is on the beginning of the number: "1" finds keys numbered 1 as well as 12, but
      // not 21.
      h << hledani;
    } else {
      sql += QStringLiteral(" where lower(left(jmeno, char_length(?))) = lower(?)");
      // Bound twice, once for the length to cut the name to and once for the comparison. As this
      // is not a like pattern, % and _ in the text stand for themselves.
      h << hledani << hledani;
    }
  }
  sql += trideni == 0 ? QStringLiteral(" order by formular, jmeno, datum") : QStringLiteral(" order by jmeno, datum");
  QSqlQuery q = hx::data::spust(db, sql, h);
  QList<TRadekSeznamuSablon> out;
  while (q.next())
    out << TRadekSeznamuSablon{q.value(0).toUuid(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                               q.value(4).toDate()};
  return out;
}

// Built-in templates come first, in index order; the user's follow in whatever order the database
// returns them. Fields not set here keep the initial values of TNastaveniSablony, which hold for
// templates without saved settings.
QList<TNastaveniSablony> NactiSablonyFormulare(const QSqlDatabase &db, const QString &formular) {
  QList<TNastaveniSablony> out;
  for (const TSablonaIndexu &s : NactiIndexSablon())
    if (s.formular == formular) {
      TNastaveniSablony n;
      n.id = s.id;
      n.jmeno = s.jmeno;
      n.vestavena = true;
      out << n;
    }
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select id, jmeno from TiskoveSablony where formular = ?"), {formular});
  while (q.next()) {
    TNastaveniSablony n;
    n.id = q.value(0).toUuid();
    n.jmeno = q.value(1).toString();
    out << n;
  }
  return out;
}

bool NactiNastaveniSablon(const QSqlDatabase &db, const QString &userName, const QString &pc, const QString &formular,
                          bool moznostNastavitPozici, QList<TNastaveniSablony> &sablony) {
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select sablonaId, pc, poradi, pouziti, vychoziSablona, levyOkraj, horniOkraj from "
                     "TiskoveSablonyNastaveni where UserName = ? and formular = ? and (pc is null or pc = '' or pc = ?)"),
      {userName, formular, pc});
  bool pocitac = false;
  while (q.next()) {
    const QUuid id = q.value(0).toUuid();
    // Rows are paired with the list by id. A saved row whose template is not in the list is passed
    // over and does not count towards the result.
    for (TNastaveniSablony &s : sablony) {
      if (s.id != id)
        continue;
      // Decides which half of the entry the row fills, the general fields or those ending in PC;
      // the other half keeps its values.
      const bool proPc = !q.value(1).toString().isEmpty();
      (proPc ? s.pouzitiPC : s.pouziti) = q.value(3).toInt() != 0;
      (proPc ? s.vychoziSablonaPC : s.vychoziSablona) = q.value(4).toInt() != 0;
      (proPc ? s.poradiPC : s.poradi) = q.value(2).toInt();
      if (moznostNastavitPozici) {
        (proPc ? s.lOkrajPC : s.lOkraj) = q.value(5).toInt();
        (proPc ? s.hOkrajPC : s.hOkraj) = q.value(6).toInt();
      }
      pocitac = pocitac || proPc;
    }
  }
  return pocitac;
}

void UlozNastaveniSablon(const QSqlDatabase &db, const QString &userName, const QString &pc, const QString &formular,
                         bool moznostNastavitPozici, bool proPocitac, const QList<TNastaveniSablony> &sablony) {
  hx::data::Transakce t(db);
  // Uses the same condition as the reading, so rows of the user's other computers stay. This
  // computer's rows go even when proPocitac is false, and the next reading then returns false.
  hx::data::spust(db,
                  QStringLiteral("delete from TiskoveSablonyNastaveni where UserName = ? and formular = ? and "
                                 "(pc is null or pc = '' or pc = ?)"),
                  {userName, formular, pc});
  const QString sql = QStringLiteral("insert into TiskoveSablonyNastaveni (sablonaId, formular, UserName, poradi, "
                                     "pouziti, vychoziSablona, levyOkraj, horniOkraj, pc) values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // A null of type int, stored for both margins when the position cannot be set, so that no offset
  // is recorded.
  const QVariant prazdne(QMetaType::fromType<int>());
  for (const TNastaveniSablony &s : sablony) {
    // The null string at the end makes this the general row. The order is an integer division: 30
    // is stored as 3, 25 as 2 and the initial 999 as 99.
    hx::data::spust(db, sql,
                    {guid(s.id), formular, userName, s.poradi / 10, int(s.pouziti), int(s.vychoziSablona),
                     moznostNastavitPozici ? QVariant(s.lOkraj) : prazdne,
                     moznostNastavitPozici ? QVariant(s.hOkraj) : prazdne, QString()});
    if (proPocitac)
      hx::data::spust(db, sql,
                      {guid(s.id), formular, userName, s.poradiPC / 10, int(s.pouzitiPC), int(s.vychoziSablonaPC),
                       moznostNastavitPozici ? QVariant(s.lOkrajPC) : prazdne,
                       moznostNastavitPozici ? QVariant(s.hOkrajPC) : prazdne, pc});
  }
  t.commit();
}

} // namespace hx::tisk
