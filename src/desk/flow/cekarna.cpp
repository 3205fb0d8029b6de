// The waiting rooms' reads and writes.
#include "desk/flow/cekarna.h"

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "ui/filtry/HX_F_CEK11_Filtr.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

namespace hx::objednavky {

namespace {
// Reads and writes waiting-room entries as plain functions over a given connection, with no state
// kept between calls. An arrival typically looks up the day's entry with NajdiZaznamDne and hands
// it to ZapisZaznamCekarny, which inserts or updates depending on whether the id is null. The
// overview builds one statement from optional conditions, and TypHledani supplies the search kind
// it expects. Typed texts and codes travel as bound values, so each list of values must follow the
// order of the question marks.
QVariant guid(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }
// A null time becomes a typed null, so the column is stored as NULL and not as some default
// moment.
QVariant datum(TDateTime d) { return d.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(d.toDateTime()); }
} // namespace

// The left join keeps a code that the codebook does not know; it is added with an empty name.
void NactiCekarnyUzivatele(const QSqlDatabase &db, const QString &userName, THX_F_Ciselnik &cis) {
  cis.Clear();
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select u.par, c.naz from UsersNastaveni u left join CisCekarny c on c.kod = "
                                               "u.par where u.typPar = 'CEK' and u.UserName = ? order by u.par"),
                                {userName});
  while (q.next())
    cis.Add(q.value(0).toString(), q.value(1).toString());
}

// The day is the half-open span from its midnight to the next one, so an arrival at 00:00 belongs
// to the day that begins. With several arrivals the earliest is taken.
bool NajdiZaznamDne(const QSqlDatabase &db, const QString &cekarna, qint32 pacId, QDate den, TRec_Cekarna &rec) {
  QSqlRecord r;
  if (!hx::data::prvniRadek(db,
                            QStringLiteral("select * from Cekarna where cekarna = ? and pacId = ? and prichod >= ? and "
                                           "prichod < ? order by prichod limit 1"),
                            {cekarna, pacId, QDateTime(den, QTime(0, 0)), QDateTime(den.addDays(1), QTime(0, 0))}, r))
    return false;
  // Filled aside first: on failure the caller's rec stays as it was.
  TRec_Cekarna c;
  if (!NaplnRec_Cekarna(r, c))
    return false;
  rec = c;
  return true;
}

// An update leaves pacId alone, and without smazatOdchod the stored departure stays too. The
// result is read back from the table; if the row is not found there, an empty record is returned.
TRec_Cekarna ZapisZaznamCekarny(const QSqlDatabase &db, TRec_Cekarna rec, bool smazatOdchod) {
  if (rec.id.isNull()) {
    rec.id = QUuid::createUuid();
    hx::data::spust(db, QStringLiteral("insert into Cekarna (id, cekarna, pacId, prichod, odchod) values (?, ?, ?, ?, ?)"),
                    {guid(rec.id), rec.cekarna, rec.pacId, datum(rec.prichod), datum(rec.odchod)});
  } else if (smazatOdchod) {
    hx::data::spust(db, QStringLiteral("update Cekarna set cekarna = ?, prichod = ?, odchod = null where id = ?"),
                    {rec.cekarna, datum(rec.prichod), guid(rec.id)});
  } else {
    hx::data::spust(db, QStringLiteral("update Cekarna set cekarna = ?, prichod = ? where id = ?"),
                    {rec.cekarna, datum(rec.prichod), guid(rec.id)});
  }
  QSqlRecord r;
  TRec_Cekarna ulozeny;
  if (hx::data::prvniRadek(db, QStringLiteral("select * from Cekarna where id = ?"), {guid(rec.id)}, r))
    NaplnRec_Cekarna(r, ulozeny);
  return ulozeny;
}

// Any character other than 0 to 9 makes it a name search: "8501" searches birth numbers, "85 01"
// names. An empty text passes the test for all characters and so counts as a birth number.
TTypHledaniCekarny TypHledani(const QString &text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); })
             ? HledaniRC
             : HledaniPriJm;
}

QList<TRec_CekarnaKartoteka> NactiCekarnu(const QSqlDatabase &db, const QStringList &kody,
                                         const THX_F_CEK11_Filtr &filtr, TTypHledaniCekarny typ, const QString &text,
                                         TTrideniCekarny trideni, bool *vyber) {
  // Conditions and their values grow side by side: rooms first, then the search. The filter
  // between them brings no values of its own.
  QStringList podminky;
  QVariantList hodnoty;
  if (!kody.isEmpty()) {
    QStringList k;
    for (const QString &kod : kody) {
      k << QStringLiteral("(cekarna = ?)");
      hodnoty << kod;
    }
    podminky << QLatin1Char('(') + k.join(QStringLiteral(" or ")) + QLatin1Char(')');
  }
  // The filter's condition holds only date literals the program wrote.
  const QString f = filtr.SestavFiltrSQL();
  if (!f.isEmpty())
    podminky << f;
  const QString t = text.trimmed();
  if (!t.isEmpty()) {
    QString vzor = t;
    // The backslash must be doubled first, otherwise the ones put before "%" and "_" would be
    // doubled as well. "a_b" becomes "a\_b" and matches a real underscore.
    vzor.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    // A name matches anywhere and in both orders, surname first or given name first, hence the
    // same value twice. A birth number matches from its beginning.
    if (typ == HledaniPriJm) {
      podminky << QStringLiteral("((lower(trim(coalesce(prijmeni, '')) || ' ' || trim(coalesce(jmeno, ''))) like lower(?)) or "
                                 "(lower(trim(coalesce(jmeno, '')) || ' ' || trim(coalesce(prijmeni, ''))) like lower(?)))");
      hodnoty << QLatin1Char('%') + vzor + QLatin1Char('%') << QLatin1Char('%') + vzor + QLatin1Char('%');
    } else {
      podminky << QStringLiteral("(rodCis like ?)");
      hodnoty << vzor + QLatin1Char('%');
    }
  }
  // The row limit does not count as a narrowing condition.
  if (vyber)
    *vyber = !podminky.isEmpty();
  const QString kde = podminky.isEmpty() ? QString() : QStringLiteral(" where ") + podminky.join(QStringLiteral(" and "));
  // The id as last key gives rows with equal values a fixed order. With a row limit this sort is
  // applied outside, to the rows already chosen; a limit of 0 or less is raised to 1.
  const QString poradi = trideni == TrideniRC       ? QStringLiteral("rodCis, prijmeni, id")
                         : trideni == TrideniPriJm ? QStringLiteral("prijmeni, jmeno, prichod, id")
                                                   : QStringLiteral("prichod, prijmeni, jmeno, id");
  // With the limit the latest arrivals stay, whatever the sort, so that today's patients never drop out.
  const QString sql = filtr.OmezenyPocetVet
                          ? QStringLiteral("select * from (select * from V_CekarnaKartoteka%1 order by prichod desc, id "
                                           "limit %2) posledni order by %3")
                                .arg(kde)
                                .arg(std::max(1, filtr.PocetVet))
                                .arg(poradi)
                          : QStringLiteral("select * from V_CekarnaKartoteka%1 order by %2").arg(kde, poradi);
  QList<TRec_CekarnaKartoteka> out;
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  while (q.next()) {
    TRec_CekarnaKartoteka r;
    NaplnRec_CekarnaKartoteka(q.record(), r);
    out << r;
  }
  return out;
}

bool OdstranStareZaznamy(const QSqlDatabase &db, const QStringList &kody, QDate den) {
  // Without rooms of the user the purge would reach every room of the practice.
  if (kody.isEmpty())
    return false;
  // One question mark for each room, followed by the day as the last value.
  QStringList k;
  QVariantList hodnoty;
  for (const QString &kod : kody) {
    k << QStringLiteral("?");
    hodnoty << kod;
  }
  // Midnight of the day is the bound, so arrivals on den itself stay.
  hodnoty << QDateTime(den, QTime(0, 0));
  hx::data::spust(db,
                  QStringLiteral("delete from Cekarna where cekarna in (%1) and prichod < ?").arg(k.join(QStringLiteral(", "))),
                  hodnoty);
  return true;
}

// An edited room passes its own id as krome, so that its unchanged code is not taken for a
// duplicate.
bool ExistujeKodCekarny(const QSqlDatabase &db, const QString &kod, qint32 krome) {
  QSqlRecord r;
  return hx::data::prvniRadek(db, QStringLiteral("select 1 from CisCekarny where kod = ? and id <> ?"), {kod, krome}, r);
}

// The outer select yields one row or none, however many entries or settings hold the code.
bool CekarnaPouzita(const QSqlDatabase &db, const QString &kod) {
  QSqlRecord r;
  return hx::data::prvniRadek(db,
                              QStringLiteral("select 1 where exists (select 1 from Cekarna where cekarna = ?) or exists "
                                             "(select 1 from UsersNastaveni where typPar = 'CEK' and par = ?)"),
                              {kod, kod}, r);
}

} // namespace hx::objednavky
