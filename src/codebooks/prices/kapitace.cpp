// The capitation codebooks in memory: reading, groups and items, the dialogs' checks, the save and the lock.
#include "codebooks/prices/kapitace.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QAtomicInt>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

namespace hx::ceny {

using hx::ciselniky::chyba;

namespace {

// Keeps one capitation table in memory as a flat sorted list of rows, where rows with the same
// skupinaId form a group. NactiZDatabaze fills the list and remembers a fingerprint; the dialogs
// check their input and then change rows, which sets ciselnikZmenen. UlozDoDatabaze compares the
// fingerprint again and rewrites the table. The changing methods do not validate, so the matching
// Kontrola method has to run first. TZamekKapitace separately holds a row lock on its own
// connection, independent of the save's transaction.
TDateTime den(const QVariant &v) {
  if (v.isNull())
    return {};
  return TDateTime::fromDateTime(v.toDateTime()).datePart();
}

// The order is a contract: NactiZDatabaze reads by these positions and UlozDoDatabaze binds values
// in the same order. Age indexes have six columns, coefficients five.
QStringList sloupce(const TPopisKapitace &p) {
  QStringList s{QStringLiteral("registrator"), QStringLiteral("datz"), QStringLiteral("datu"), p.sloupecOd};
  if (!p.sloupecDo.isEmpty())
    s << p.sloupecDo;
  s << p.sloupecHodnota;
  return s;
}

const QString kJinaSkupina = QStringLiteral("V zadaném rozsahu platnosti již existuje jiná skupina!");
const QString kJinyIndex = QStringLiteral("V zadaném věkovém rozmezí již existuje jiný index!");

} // namespace

const TPopisKapitace &PopisVekovychIndexu() {
  static const TPopisKapitace p{QStringLiteral("CisVekoveIndexy"), QStringLiteral("vekOd"), QStringLiteral("vekDo"),
                                QStringLiteral("vekIndex"), 1};
  return p;
}

// The empty sloupecDo is what the other methods test to leave out the upper bound. The lock key
// differs from that of the age indexes, so the two codebooks can be edited at the same time.
const TPopisKapitace &PopisDegresnichKoeficientu() {
  static const TPopisKapitace p{QStringLiteral("CisDegresniKoeficienty"), QStringLiteral("procenta"), QString(),
                                QStringLiteral("degKoef"), 2};
  return p;
}

// Rows are aggregated in the order of all their columns, so the result does not depend on how the
// server stores them. string_agg gives null for a table without rows; coalesce lets that state
// have a fingerprint too.
QString OtiskTabulkyKapitace(const QSqlDatabase &db, const TPopisKapitace &popis) {
  const QString s = sloupce(popis).join(QStringLiteral(", "));
  QSqlRecord r;
  hx::data::prvniRadek(db,
                       QStringLiteral("select md5(coalesce(string_agg(concat_ws('|', %1), ';' order by %1), '')) from %2")
                           .arg(s, popis.tabulka),
                       {}, r);
  return r.value(0).toString();
}

// Group and item ids are created anew on each load, so ids kept from before it no longer find
// anything.
void TCiselnikKapitace::NactiZDatabaze(const QSqlDatabase &db) {
  const QStringList s = sloupce(m_popis);
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select %1 from %2 order by registrator, datz, %3")
                                        .arg(s.join(QStringLiteral(", ")), m_popis.tabulka, m_popis.sloupecOd));
  QList<TRadekKapitace> radky;
  const bool sDo = !m_popis.sloupecDo.isEmpty();
  while (q.next()) {
    TRadekKapitace r;
    r.registrator = q.value(0).toString();
    r.datz = den(q.value(1));
    r.datu = den(q.value(2));
    r.od = q.value(3).toInt();
    r.do_ = sDo ? q.value(4).toInt() : 0;
    r.hodnota = q.value(sDo ? 5 : 4).toDouble();
    // Works because the query returns rows of one doctor and first day next to each other. Rows
    // starting 1 January, 1 January and 1 July for one doctor make two groups, the first with two
    // rows.
    const bool novaSkupina = radky.isEmpty() || radky.last().registrator != r.registrator || radky.last().datz != r.datz;
    r.skupinaId = novaSkupina ? QUuid::createUuid() : radky.last().skupinaId;
    if (r.jePolozka())
      r.polozkaId = QUuid::createUuid();
    radky << r;
  }
  m_radky = radky;
  // The server sorts text by its collation, QString by code units, so the order is set again by
  // the rule the later changes use.
  serad();
  m_otisk = OtiskTabulkyKapitace(db, m_popis);
  ciselnikZmenen = false;
}

// Needed after each change of a sort key or an added row. It keeps a group's rows adjacent, since
// they share doctor and first day and KontrolaSkupiny refuses a second group on the same day. Rows
// move, so pointers from Skupina or Polozka must not be used afterwards.
void TCiselnikKapitace::serad() {
  std::stable_sort(m_radky.begin(), m_radky.end(), [](const TRadekKapitace &a, const TRadekKapitace &b) {
    if (a.registrator != b.registrator)
      return a.registrator < b.registrator;
    if (a.datz != b.datz)
      return a.datz < b.datz;
    return a.od < b.od;
  });
}

QList<TSkupinaKapitace> TCiselnikKapitace::Skupiny(const QString &registrator) const {
  QList<TSkupinaKapitace> out;
  // Comparing with the last group suffices to list each one once, because its rows are adjacent.
  for (const TRadekKapitace &r : m_radky)
    if (r.registrator == registrator && (out.isEmpty() || out.last().skupinaId != r.skupinaId))
      out << TSkupinaKapitace{r.skupinaId, r.registrator, r.datz, r.datu};
  return out;
}

QList<TRadekKapitace> TCiselnikKapitace::Polozky(const QUuid &skupinaId) const {
  QList<TRadekKapitace> out;
  for (const TRadekKapitace &r : m_radky)
    if (r.skupinaId == skupinaId && r.jePolozka())
      out << r;
  return out;
}

const TRadekKapitace *TCiselnikKapitace::Skupina(const QUuid &skupinaId) const {
  for (const TRadekKapitace &r : m_radky)
    if (r.skupinaId == skupinaId)
      return &r;
  return nullptr;
}

TRadekKapitace *TCiselnikKapitace::najdiSkupinu(const QUuid &skupinaId) {
  return const_cast<TRadekKapitace *>(Skupina(skupinaId));
}

const TRadekKapitace *TCiselnikKapitace::Polozka(const QUuid &polozkaId) const {
  // Placeholder rows carry a null id, so without this test a null argument would find the first of
  // them.
  if (polozkaId.isNull())
    return nullptr;
  for (const TRadekKapitace &r : m_radky)
    if (r.polozkaId == polozkaId)
      return &r;
  return nullptr;
}

QList<TSkupinaKapitace> TCiselnikKapitace::SkupinyBezPolozek() const {
  QList<TSkupinaKapitace> out;
  for (const TRadekKapitace &r : m_radky) {
    if (!out.isEmpty() && out.last().skupinaId == r.skupinaId)
      continue;
    if (Polozky(r.skupinaId).isEmpty())
      out << TSkupinaKapitace{r.skupinaId, r.registrator, r.datz, r.datu};
  }
  return out;
}

// Both ends of a validity belong to it. With an existing group from 1 March to 30 June, a start on
// 30 June fails the first overlap test, and 1 February to 1 March the second. 1 February to 31
// July has both ends outside and is caught only by the third. A start on 1 July passes.
ChybaZadani TCiselnikKapitace::KontrolaSkupiny(const QString &registrator, TDateTime datz, TDateTime datu,
                                               const QUuid &krome) const {
  if (datz.isNull())
    return chyba(QStringLiteral("Datum začátku platnosti musí být vyplněn!"), "E_PlatnostOd");
  if (datu.isNull())
    return chyba(QStringLiteral("Datum ukončení platnosti musí být vyplněn!"), "E_PlatnostDo");
  if (datz > datu)
    return chyba(QStringLiteral("Chybně zadané období platnosti!"), "E_PlatnostOd");
  const auto jine = [&](const std::function<bool(const TRadekKapitace &)> &test) {
    for (const TRadekKapitace &r : m_radky)
      if (r.registrator == registrator && (krome.isNull() || r.skupinaId != krome) && test(r))
        return true;
    return false;
  };
  if (jine([&](const TRadekKapitace &r) { return r.datz <= datz && datz <= r.datu; }))
    return chyba(kJinaSkupina, "E_PlatnostOd");
  if (jine([&](const TRadekKapitace &r) { return r.datz <= datu && datu <= r.datu; }))
    return chyba(kJinaSkupina, "E_PlatnostDo");
  if (jine([&](const TRadekKapitace &r) { return datz <= r.datz && r.datu <= datu; }))
    return chyba(kJinaSkupina, "E_PlatnostOd");
  return {};
}

// Ages are inclusive too. Beside a band 6–10, 10–15 fails on its lower age, 0–6 on its upper one
// and 5–11 because it encloses the band; 11–15 passes.
ChybaZadani TCiselnikKapitace::KontrolaIndexu(const QUuid &skupinaId, qint32 vekOd, qint32 vekDo, const QUuid &krome) const {
  // Zero counts as not filled in for the upper age only: a band 0–5 is valid, and its nonzero
  // upper age makes the row an item.
  if (vekDo == 0)
    return chyba(QStringLiteral("Horní věková hranice musí být vyplněna!"), "E_VekDo");
  if (vekDo < vekOd)
    return chyba(QStringLiteral("Chybně zadané věkové rozmezí!"), "E_VekOd");
  const QList<TRadekKapitace> pasma = Polozky(skupinaId);
  const auto jine = [&](const std::function<bool(const TRadekKapitace &)> &test) {
    return std::any_of(pasma.begin(), pasma.end(),
                       [&](const TRadekKapitace &r) { return (krome.isNull() || r.polozkaId != krome) && test(r); });
  };
  if (jine([&](const TRadekKapitace &r) { return r.od <= vekOd && vekOd <= r.do_; }))
    return chyba(kJinyIndex, "E_VekOd");
  if (jine([&](const TRadekKapitace &r) { return r.od <= vekDo && vekDo <= r.do_; }))
    return chyba(kJinyIndex, "E_VekDo");
  if (jine([&](const TRadekKapitace &r) { return vekOd <= r.od && r.do_ <= vekDo; }))
    return chyba(kJinyIndex, "E_VekDo");
  return {};
}

ChybaZadani TCiselnikKapitace::KontrolaKoeficientu(const QUuid &skupinaId, qint32 procenta, double koef,
                                                   const QUuid &krome) const {
  // A coefficient has no upper bound, so a zero percentage would make its row a placeholder
  // instead of an item.
  if (procenta == 0)
    return chyba(QStringLiteral("Přepočtený počet jednicových pojištěnců musí být vyplněn!"), "E_Procenta");
  if (koef == 0)
    return chyba(QStringLiteral("Hodnota degresního koeficientu musí být vyplněna!"), "E_DegKoef");
  for (const TRadekKapitace &r : Polozky(skupinaId))
    if ((krome.isNull() || r.polozkaId != krome) && r.od == procenta)
      return chyba(QStringLiteral("Pro zadaný přepočtený počet jednicových pojištěnců již existuje degresní koeficient!"),
                   "E_Procenta");
  return {};
}

// Both bounds stay 0, which makes the row a placeholder: the group is visible in memory but is not
// written by a save until it gets an item.
QUuid TCiselnikKapitace::NovaSkupina(const QString &registrator, TDateTime datz, TDateTime datu) {
  TRadekKapitace r;
  r.registrator = registrator;
  r.skupinaId = QUuid::createUuid();
  r.datz = datz;
  r.datu = datu;
  m_radky << r;
  serad();
  ciselnikZmenen = true;
  return r.skupinaId;
}

void TCiselnikKapitace::OpravaSkupiny(const QUuid &skupinaId, TDateTime datz, TDateTime datu) {
  // The days are repeated in every row of the group. Rows left with the old first day would come
  // back as a separate group at the next load.
  for (TRadekKapitace &r : m_radky)
    if (r.skupinaId == skupinaId) {
      r.datz = datz;
      r.datu = datu;
    }
  serad();
  ciselnikZmenen = true;
}

void TCiselnikKapitace::ZrusSkupinu(const QUuid &skupinaId) {
  m_radky.removeIf([&skupinaId](const TRadekKapitace &r) { return r.skupinaId == skupinaId; });
  ciselnikZmenen = true;
}

QUuid TCiselnikKapitace::NovaPolozka(const QUuid &skupinaId, qint32 od, qint32 do_, double hodnota) {
  TRadekKapitace *prvni = najdiSkupinu(skupinaId);
  if (!prvni)
    return {};
  const QUuid id = QUuid::createUuid();
  // A placeholder must not remain beside real items. In a new group the item 0–5 overwrites it,
  // and a following 6–10 is added as a second row.
  if (!prvni->jePolozka()) {
    prvni->polozkaId = id;
    prvni->od = od;
    prvni->do_ = do_;
    prvni->hodnota = hodnota;
  } else {
    // Copied before the append, which may reallocate the list and leave prvni dangling.
    TRadekKapitace r = *prvni;
    r.polozkaId = id;
    r.od = od;
    r.do_ = do_;
    r.hodnota = hodnota;
    m_radky << r;
  }
  serad();
  ciselnikZmenen = true;
  return id;
}

void TCiselnikKapitace::OpravaPolozky(const QUuid &polozkaId, qint32 od, qint32 do_, double hodnota) {
  if (auto *r = const_cast<TRadekKapitace *>(Polozka(polozkaId))) {
    r->od = od;
    r->do_ = do_;
    r->hodnota = hodnota;
  }
  serad();
  ciselnikZmenen = true;
}

void TCiselnikKapitace::ZrusPolozku(const QUuid &polozkaId) {
  const TRadekKapitace *p = Polozka(polozkaId);
  if (!p)
    return;
  const QUuid skupina = p->skupinaId;
  // Removing the last row would lose the group with its doctor and days, so the row is emptied
  // instead. Zero bounds and a null id turn it back into a placeholder.
  if (Polozky(skupina).size() == 1) {
    auto *r = const_cast<TRadekKapitace *>(p);
    r->polozkaId = QUuid();
    r->od = 0;
    r->do_ = 0;
    r->hodnota = 0;
  } else {
    m_radky.removeIf([&polozkaId](const TRadekKapitace &r) { return r.polozkaId == polozkaId; });
  }
  serad();
  ciselnikZmenen = true;
}

// The fingerprint and the change flag are updated only after the commit, so a failed save leaves
// the edits marked as unsaved.
void TCiselnikKapitace::UlozDoDatabaze(const QSqlDatabase &db) {
  hx::data::Transakce t(db);
  // Nobody else may have written the table since it was read: the editing lock keeps other workstations of
  // the program out, and this test anything that wrote without it.
  hx::data::spust(db, QStringLiteral("lock table %1 in exclusive mode").arg(m_popis.tabulka));
  // Compared under the table lock, so no writer can get in between the test and the delete. Plain
  // reads by others still go through in this lock mode.
  if (OtiskTabulkyKapitace(db, m_popis) != m_otisk)
    throw EHX_Databaze(QStringLiteral("Číselník mezitím změnil jiný uživatel."));
  hx::data::spust(db, QStringLiteral("delete from %1").arg(m_popis.tabulka));
  const QStringList s = sloupce(m_popis);
  // Five parameters are fixed and the sixth is added only where there is an upper bound column,
  // matching the list built below.
  const QString sql = QStringLiteral("insert into %1 (%2) values (?, ?, ?, ?, ?%3)")
                          .arg(m_popis.tabulka, s.join(QStringLiteral(", ")),
                               m_popis.sloupecDo.isEmpty() ? QString() : QStringLiteral(", ?"));
  for (const TRadekKapitace &r : std::as_const(m_radky)) {
    if (!r.jePolozka())
      continue;
    QVariantList h{r.registrator, hx::data::zacatekDneSql(r.datz), hx::data::zacatekDneSql(r.datu), r.od};
    if (!m_popis.sloupecDo.isEmpty())
      h << r.do_;
    h << r.hodnota;
    hx::data::spust(db, sql, h);
  }
  // Taken before the commit, while the lock still keeps writers out. Read afterwards, it could
  // include another writer's change and hide it from the next save.
  const QString otisk = OtiskTabulkyKapitace(db, m_popis);
  t.commit();
  m_otisk = otisk;
  // What the database now holds: groups without items are not among it.
  m_radky.removeIf([this](const TRadekKapitace &r) { return !r.jePolozka() && Polozky(r.skupinaId).isEmpty(); });
  ciselnikZmenen = false;
}

TZamekKapitace::~TZamekKapitace() { Uvolni(); }

bool TZamekKapitace::Zamkni(const QSqlDatabase &db, QString *drzitel) {
  if (m_drzen)
    return true;
  // The lock lives in a transaction of a connection of its own, so that the table's save and its failure on the
  // window's connection leave it held until the window lets go.
  static QAtomicInt citac;
  // The counter keeps connection names distinct within the process, so two locks never share a
  // connection.
  m_nazev = QStringLiteral("hx_zamek_kapitace_%1").arg(citac.fetchAndAddRelaxed(1));
  try {
    // The clone exists only as an argument, so no handle to it is left here when Uvolni removes
    // the connection.
    m_drzen = zamkniNaSpojeni(QSqlDatabase::cloneDatabase(db.connectionName(), m_nazev), drzitel);
  } catch (const EHX_Databaze &) {
    Uvolni();
    throw;
  }
  if (!m_drzen)
    Uvolni();
  return m_drzen;
}

bool TZamekKapitace::zamkniNaSpojeni(QSqlDatabase z, QString *drzitel) const {
  if (!z.open())
    throw EHX_Databaze::zChyby(z.lastError());
  const QString klic = QString::number(m_popis.klicZamku);
  // Runs before begin and so commits by itself. Inside the long transaction, an uncommitted new
  // row would make another workstation's insert wait instead of being refused at once.
  hx::data::spust(z, QStringLiteral("insert into ZamkyRad (rada, klic) values ('Kapitace', ?) on conflict do nothing"),
                  {klic});
  // On success the transaction is deliberately left open, as the row lock lasts only as long as it
  // does.
  hx::data::spust(z, QStringLiteral("begin"));
  try {
    hx::data::spust(z, QStringLiteral("select from ZamkyRad where rada = 'Kapitace' and klic = ? for update nowait"), {klic});
    return true;
  } catch (const EHX_Databaze &e) {
    if (!e.jeZamceno())
      throw;
  }
  // The refused lock has aborted the transaction, and the server rejects further queries until it
  // is rolled back.
  hx::data::spust(z, QStringLiteral("rollback"));
  QSqlRecord k;
  // A locked row carries the locker's transaction id in xmax, and each such transaction holds an
  // exclusive lock on its own id; joining these leads to the session and its user. When nothing is
  // found, drzitel stays as it was.
  if (drzitel && hx::data::prvniRadek(z,
                                      QStringLiteral("select a.usename from pg_locks l join pg_stat_activity a on a.pid = "
                                                     "l.pid where l.locktype = 'transactionid' and l.mode = 'ExclusiveLock' "
                                                     "and l.granted and l.transactionid = (select xmax from ZamkyRad where "
                                                     "rada = 'Kapitace' and klic = ?) limit 1"),
                                      {klic}, k))
    *drzitel = k.value(0).toString();
  return false;
}

void TZamekKapitace::Uvolni() {
  m_drzen = false;
  if (m_nazev.isEmpty())
    return;
  {
    // Closing the connection ends its transaction and the lock with it.
    QSqlDatabase z = QSqlDatabase::database(m_nazev, false);
    z.close();
  }
  // The handle z went out of scope above; Qt expects none in use when a connection is removed.
  // Clearing the name then makes a repeated Uvolni harmless.
  QSqlDatabase::removeDatabase(m_nazev);
  m_nazev.clear();
}

} // namespace hx::ceny
