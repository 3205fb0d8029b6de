// The codebook windows' database work: list statements and rows, row locks, overlap and uniqueness checks, writes.
#include "codebooks/practice/ciselnik_data.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>

namespace hx::ciselniky {

namespace {

// Names of tables and columns cannot be bound as "?" values and are pasted into the statement, so
// they must pass here first. Values are always bound instead.
void overNazev(const QString &nazev) {
  if (!hx::data::jeIdentifikator(nazev))
    throw EHX_Databaze(QStringLiteral("Neplatný název tabulky nebo sloupce: %1").arg(nazev));
}

// Joins the conditions and appends their values in the same order, which the positional "?" relies
// on. Conditions "a = ?" with 1 and "b = ? or c = ?" with 2 and 3 give " where (a = ?) and (b = ?
// or c = ?)" and the values 1, 2, 3. The parentheses keep an "or" inside its own condition.
QString where(const Podminky &podminky, QVariantList &hodnoty) {
  QStringList casti;
  for (const Podminka &p : podminky) {
    // An empty condition is skipped together with its values, so the count of "?" and of values
    // stays equal.
    if (p.sql.isEmpty())
      continue;
    casti << QLatin1Char('(') + p.sql + QLatin1Char(')');
    hodnoty << p.hodnoty;
  }
  return casti.isEmpty() ? QString() : QStringLiteral(" where ") + casti.join(QStringLiteral(" and "));
}

// The pointer leads into info and is valid only as long as info is. Null means that no field has
// the name.
const hx::data::FieldInfo *najdiPole(const hx::data::RecordInfo &info, const QString &pole) {
  for (const hx::data::FieldInfo &f : info)
    if (QString::fromLatin1(f.name).compare(pole, Qt::CaseInsensitive) == 0)
      return &f;
  return nullptr;
}

// Both "returning *" statements end here. An update whose key matches no row returns nothing, and
// that becomes an exception, so a correction cannot silently write nowhere.
QSqlRecord zapis(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  QSqlRecord r;
  if (!hx::data::prvniRadek(db, sql, hodnoty, r))
    throw EHX_Databaze(QStringLiteral("Záznam nebyl zapsán."));
  return r;
}

} // namespace

bool jePrazdnyKlic(const QVariant &klic) {
  if (!klic.isValid() || klic.isNull())
    return true;
  if (klic.typeId() == QMetaType::QUuid)
    return klic.toUuid().isNull();
  // A text key counts only as a GUID. The number 12 is a key, but the text "12" does not parse as
  // a GUID and is taken as empty, so integer keys must arrive as numbers.
  if (klic.typeId() == QMetaType::QString)
    return klic.toString().isEmpty() || QUuid::fromString(klic.toString()).isNull();
  return klic.toLongLong() == 0;
}

QVariant hodnotaKlice(const QVariant &klic) {
  if (klic.typeId() == QMetaType::QUuid)
    return klic.toUuid().toString(QUuid::WithoutBraces);
  return klic;
}

bool stejnyKlic(const QVariant &a, const QVariant &b) {
  // Two empty keys are equal whatever their form, for example 0 and the all-zero GUID; an empty
  // key never equals a filled one.
  if (jePrazdnyKlic(a) || jePrazdnyKlic(b))
    return jePrazdnyKlic(a) && jePrazdnyKlic(b);
  const auto guid = [](const QVariant &v) {
    return v.typeId() == QMetaType::QUuid ? v.toUuid() : QUuid::fromString(v.toString());
  };
  const QUuid ga = guid(a), gb = guid(b);
  // One side that reads as a GUID is enough to compare both as GUIDs, so a GUID never matches an
  // integer key. Only when neither does are they compared as numbers.
  if (!ga.isNull() || !gb.isNull())
    return ga == gb;
  return a.toLongLong() == b.toLongLong();
}

Podminka zacinaNa(const QString &sloupec, const QString &text) {
  // The column goes into the statement as text and is checked; the searched text is bound and
  // needs no check.
  overNazev(sloupec);
  return {QStringLiteral("lower(%1) like lower(?)").arg(sloupec), {text + QLatin1Char('%')}};
}

Podminka obsahuje(const QString &sloupec, const QString &text) {
  overNazev(sloupec);
  return {QStringLiteral("lower(%1) like lower(?)").arg(sloupec), {QLatin1Char('%') + text + QLatin1Char('%')}};
}

// The text enters the statement as it stands and brings no values. It must not contain a "?",
// which would take the value meant for a later condition.
Podminka textPodminky(const QString &sql) { return {sql, {}}; }

// The table name is checked, but poradi is inserted unchanged, which allows an order such as
// "platnostDo desc". It must therefore be the program's own text and never something typed in.
DotazSeznamu sestavDotazSeznamu(const QString &tabulka, const Podminky &podminky, const QString &poradi) {
  overNazev(tabulka);
  DotazSeznamu d;
  const QString w = where(podminky, d.hodnoty);
  d.sql = QStringLiteral("select * from ") + tabulka + w;
  // Taken from the finished clause, not from the number of conditions: a list made up only of
  // empty conditions does not count as narrowing.
  d.vyber = !w.isEmpty();
  if (!poradi.isEmpty())
    d.sql += QStringLiteral(" order by ") + poradi;
  return d;
}

// The query must have been executed and not yet stepped, because the loop begins with next() and
// would miss rows already passed. Earlier contents are dropped first.
void RadkySeznamu::nacti(QSqlQuery &q) {
  vyprazdni();
  m_sablona = q.record();
  // Names are indexed in lower case, which makes sloupec() ignore letter case. Should a statement
  // return one name twice, the later column takes the index.
  for (int i = 0; i < m_sablona.count(); ++i)
    m_index.insert(m_sablona.fieldName(i).toLower(), i);
  const int n = m_sablona.count();
  while (q.next()) {
    QList<QVariant> radek;
    radek.reserve(n);
    for (int i = 0; i < n; ++i)
      radek << q.value(i);
    m_hodnoty << std::move(radek);
  }
}

void RadkySeznamu::vyprazdni() {
  m_sablona = QSqlRecord();
  m_index.clear();
  m_hodnoty.clear();
}

int RadkySeznamu::sloupec(const QString &nazev) const { return m_index.value(nazev.toLower(), -1); }

// The -1 that sloupec() gives for an unknown name may be passed straight in: it yields an invalid
// variant, as does a row or column beyond the end. That is what the overload by name relies on.
QVariant RadkySeznamu::hodnota(int radek, int sloupec) const {
  if (radek < 0 || radek >= m_hodnoty.size() || sloupec < 0)
    return {};
  return m_hodnoty.at(radek).value(sloupec);
}

QSqlRecord RadkySeznamu::zaznam(int radek) const {
  QSqlRecord r = m_sablona;
  // A row out of range still gives a record with all the column names, only with null values, so
  // code that looks up fields by name finds them.
  if (radek < 0 || radek >= m_hodnoty.size()) {
    r.clearValues();
    return r;
  }
  const QList<QVariant> &h = m_hodnoty.at(radek);
  for (int i = 0; i < h.size(); ++i)
    r.setValue(i, h.at(i));
  return r;
}

int RadkySeznamu::najdi(const QString &sloupecKlice, const QVariant &klic) const {
  const int s = sloupec(sloupecKlice);
  // An empty key finds nothing, even if some row holds an empty key itself. Otherwise the rows are
  // walked from the top, so the cost grows with the list.
  if (s < 0 || jePrazdnyKlic(klic))
    return -1;
  for (int i = 0; i < m_hodnoty.size(); ++i)
    if (stejnyKlic(m_hodnoty.at(i).value(s), klic))
      return i;
  return -1;
}

void nactiSeznam(const QSqlDatabase &db, const DotazSeznamu &dotaz, RadkySeznamu &radky) {
  QSqlQuery q(db);
  // Has to be set before the statement runs. The rows are read once from start to end and kept in
  // RadkySeznamu, so the driver need not hold them for going back.
  q.setForwardOnly(true);
  if (!q.prepare(dotaz.sql))
    throw EHX_Databaze::zChyby(q.lastError(), dotaz.sql);
  for (const QVariant &v : dotaz.hodnoty)
    q.addBindValue(v);
  if (!q.exec())
    throw EHX_Databaze::zChyby(q.lastError(), dotaz.sql);
  // The last step on purpose of order: when prepare or exec fails, the exception leaves before
  // radky is touched and the earlier rows remain.
  radky.nacti(q);
}

ZamekRadku::ZamekRadku(const QSqlDatabase &db) : m_db(db) {}

ZamekRadku::~ZamekRadku() = default;

bool ZamekRadku::zamkni(const QString &tabulka, const QVariant &klic, QSqlRecord *radek) {
  // One object holds at most one row, so an earlier transaction is rolled back first, with any
  // writes not yet confirmed. The name check stands outside the try: a bad table name is thrown
  // and not reported as a locked row.
  zrus();
  overNazev(tabulka);
  try {
    m_transakce = std::make_unique<hx::data::Transakce>(m_db);
    QSqlRecord r;
    // On success the transaction stays open in m_transakce after the return, and it is what keeps
    // the row locked. Writes through db() belong to it until potvrd(), zrus() or the end of this
    // object.
    if (hx::data::zamkniRadek(m_db, tabulka, QStringLiteral("id"), hodnotaKlice(klic), r)) {
      if (radek)
        *radek = r;
      return true;
    }
  } catch (const EHX_Databaze &) {
    // Another workstation holds the row, or the server refused the lock: the user sees the
    // locked-row message either way, and the transaction does not stay open.
  }
  // Reached when the row was not found as well as after an exception; both end the transaction.
  m_transakce.reset();
  return false;
}

// Unlike zamkni(), an error at the beginning of the transaction goes on to the caller.
void ZamekRadku::zahaj() {
  zrus();
  m_transakce = std::make_unique<hx::data::Transakce>(m_db);
}

bool ZamekRadku::aktivni() const { return m_transakce != nullptr; }

void ZamekRadku::potvrd() {
  if (!m_transakce)
    return;
  // Moved out before the commit, so aktivni() is already false if commit() throws, and the failed
  // transaction ends with the local t.
  std::unique_ptr<hx::data::Transakce> t = std::move(m_transakce);
  t->commit();
}

void ZamekRadku::zrus() { m_transakce.reset(); }

bool existujeJinyRadek(const QSqlDatabase &db, const QString &tabulka, const Podminky &podminky, const QVariant &krome,
                       const QString &sloupecKlice) {
  overNazev(tabulka);
  overNazev(sloupecKlice);
  Podminky p = podminky;
  // An empty krome, as with a new row, excludes nothing and every row counts. With key 7 the
  // condition "(id <> ?)" is added, so a corrected row is not found as its own duplicate.
  if (!jePrazdnyKlic(krome))
    p << Podminka{sloupecKlice + QStringLiteral(" <> ?"), {hodnotaKlice(krome)}};
  QVariantList hodnoty;
  const QString sql = QStringLiteral("select 1 from ") + tabulka + where(p, hodnoty) + QStringLiteral(" limit 1");
  QSqlRecord r;
  return hx::data::prvniRadek(db, sql, hodnoty, r);
}

// The overlap joins the conditions of the code, so rows of other codes do not count. The corrected
// row is left out through its "id", the default key column.
bool existujePrekryvPlatnosti(const QSqlDatabase &db, const QString &tabulka, const Podminky &kod, TDateTime datz,
                              TDateTime datu, const QVariant &krome) {
  Podminky p = kod;
  p << Podminka::prekryv(datz, datu);
  return existujeJinyRadek(db, tabulka, p, krome);
}

HodnotySloupcu hodnotyZaznamu(const void *zaznam, const hx::data::RecordInfo &info, const QStringList &sloupce) {
  HodnotySloupcu out;
  for (const QString &s : sloupce) {
    // The written name comes from the record's description and not from the list, so the list's
    // letter case does not matter. An unknown name throws before any statement is run.
    const hx::data::FieldInfo *f = najdiPole(info, s);
    if (!f)
      throw EHX_Databaze(QStringLiteral("Neznámý sloupec záznamu: %1").arg(s));
    QVariant v = hx::data::fieldValue(f->type, f->constMember(zaznam));
    // An empty text is replaced by a null variant of the string type, so the column gets NULL and
    // not ''. Conditions on such columns have to ask for null.
    if (f->type == hx::data::FieldType::String && v.toString().isEmpty())
      v = QVariant(QMetaType(QMetaType::QString));
    out << qMakePair(QString::fromLatin1(f->name), v);
  }
  return out;
}

// Names, "?" and values grow together in one loop, so their positions agree: columns kod and naz
// give "(kod, naz) values (?, ?)". At least one column is needed for a valid statement.
QSqlRecord vlozRadek(const QSqlDatabase &db, const QString &tabulka, const HodnotySloupcu &hodnoty) {
  overNazev(tabulka);
  QStringList sloupce, otazniky;
  QVariantList h;
  for (const auto &[s, v] : hodnoty) {
    overNazev(s);
    sloupce << s;
    otazniky << QStringLiteral("?");
    h << v;
  }
  const QString sql = QStringLiteral("insert into %1 (%2) values (%3) returning *")
                          .arg(tabulka, sloupce.join(QStringLiteral(", ")), otazniky.join(QStringLiteral(", ")));
  return zapis(db, sql, h);
}

QSqlRecord upravRadek(const QSqlDatabase &db, const QString &tabulka, const QVariant &klic, const HodnotySloupcu &hodnoty,
                      const QString &sloupecKlice) {
  overNazev(tabulka);
  overNazev(sloupecKlice);
  QStringList sady;
  QVariantList h;
  for (const auto &[s, v] : hodnoty) {
    overNazev(s);
    sady << s + QStringLiteral(" = ?");
    h << v;
  }
  // The key is bound last because its "?" stands in the where clause, after those of the set list.
  h << hodnotaKlice(klic);
  const QString sql = QStringLiteral("update %1 set %2 where %3 = ? returning *")
                          .arg(tabulka, sady.join(QStringLiteral(", ")), sloupecKlice);
  return zapis(db, sql, h);
}

// Unlike upravRadek(), nothing here checks whether a row was hit, so a key without a row passes
// through this function unnoticed.
void smazRadek(const QSqlDatabase &db, const QString &tabulka, const QVariant &klic, const QString &sloupecKlice) {
  overNazev(tabulka);
  overNazev(sloupecKlice);
  hx::data::spust(db, QStringLiteral("delete from %1 where %2 = ?").arg(tabulka, sloupecKlice), {hodnotaKlice(klic)});
}

// Gives values for use in the program, where hodnotyZaznamu() gives them for the driver: a date
// comes as its number of days, a GUID as QUuid, an amount as double. nastavPole() takes the same
// forms back.
QVariant hodnotaPole(const void *zaznam, const hx::data::RecordInfo &info, const QString &pole) {
  const hx::data::FieldInfo *f = najdiPole(info, pole);
  if (!f)
    return {};
  const void *m = f->constMember(zaznam);
  switch (f->type) {
  case hx::data::FieldType::Bool: return *static_cast<const bool *>(m);
  case hx::data::FieldType::DateTime: return QVariant::fromValue(static_cast<const TDateTime *>(m)->days());
  case hx::data::FieldType::Guid: return *static_cast<const QUuid *>(m);
  case hx::data::FieldType::Currency: return static_cast<const Currency *>(m)->toDouble();
  default: return hx::data::fieldValue(f->type, m);
  }
}

bool nastavPole(void *zaznam, const hx::data::RecordInfo &info, const QString &pole, const QVariant &hodnota) {
  const hx::data::FieldInfo *f = najdiPole(info, pole);
  if (!f)
    return false;
  void *m = f->member(zaznam);
  switch (f->type) {
  case hx::data::FieldType::DateTime:
    *static_cast<TDateTime *>(m) = TDateTime(hodnota.toDouble());
    return true;
  case hx::data::FieldType::Guid:
    *static_cast<QUuid *>(m) = hodnota.typeId() == QMetaType::QUuid ? hodnota.toUuid() : QUuid::fromString(hodnota.toString());
    return true;
  case hx::data::FieldType::Currency: {
    const std::optional<Currency> c = Currency::fromDouble(hodnota.toDouble());
    // An amount that Currency cannot take leaves the member as it was and reports false.
    if (!c)
      return false;
    *static_cast<Currency *>(m) = *c;
    return true;
  }
  default: return hx::data::assignField(f->type, m, hodnota);
  }
}

QList<QPair<QString, QString>> NactiCisParametry(const QSqlDatabase &db, const QString &ciselnik, const QString &kod,
                                                const QString &typPar) {
  QSqlQuery q = hx::data::spust(
      db, QStringLiteral("select parName, parValue from CisParametry where ciselnik = ? and kod = ? and typPar = ?"),
      {ciselnik, kod, typPar});
  QList<QPair<QString, QString>> out;
  while (q.next())
    out << qMakePair(q.value(0).toString(), q.value(1).toString());
  return out;
}

// Names are compared exactly, with letter case. An empty optional means no row, which differs from
// a row that stores an empty text.
std::optional<QString> hodnotaParametru(const QList<QPair<QString, QString>> &parametry, const QString &nazev) {
  for (const auto &[n, h] : parametry)
    if (n == nazev)
      return h;
  return std::nullopt;
}

// The old rows go first and the new ones are inserted one by one, so the caller needs an open
// transaction: without it, a failure midway would leave the group partly written. An empty list
// just clears the group.
void UlozCisParametry(const QSqlDatabase &db, const QString &ciselnik, const QString &kod, const QString &typPar,
                      const QList<QPair<QString, QString>> &hodnoty) {
  hx::data::spust(db, QStringLiteral("delete from CisParametry where ciselnik = ? and kod = ? and typPar = ?"),
                  {ciselnik, kod, typPar});
  for (const auto &[n, h] : hodnoty)
    hx::data::spust(db,
                    QStringLiteral("insert into CisParametry (ciselnik, kod, typPar, parName, parValue) values (?, ?, ?, ?, ?)"),
                    {ciselnik, kod, typPar, n, h});
}

// The codes come back sorted by par, not in the order they were saved.
QStringList NactiCisNastaveni(const QSqlDatabase &db, const QString &ciselnik, const QString &kod, const QString &typPar,
                              QString *vychozi) {
  QSqlQuery q = hx::data::spust(
      db, QStringLiteral("select par, vychozi from CisNastaveni where ciselnik = ? and kod = ? and typPar = ? order by par"),
      {ciselnik, kod, typPar});
  QStringList out;
  while (q.next()) {
    out << q.value(0).toString();
    // Written only when a row is marked, so the caller should set *vychozi beforehand to recognise
    // a missing default. If more rows were marked, the last in par order would count.
    if (vychozi && q.value(1).toInt() != 0)
      *vychozi = q.value(0).toString();
  }
  return out;
}

void UlozCisNastaveni(const QSqlDatabase &db, const QString &ciselnik, const QString &kod, const QString &typPar,
                      const QStringList &kody, const QString &vychozi) {
  hx::data::spust(db, QStringLiteral("delete from CisNastaveni where ciselnik = ? and kod = ? and typPar = ?"),
                  {ciselnik, kod, typPar});
  // The default is marked by exact comparison with each code. If vychozi is empty or not among
  // kody, no row is marked and no error is raised. As in UlozCisParametry(), the delete and the
  // inserts belong in one transaction.
  for (const QString &k : kody)
    hx::data::spust(db,
                    QStringLiteral("insert into CisNastaveni (ciselnik, kod, typPar, par, vychozi) values (?, ?, ?, ?, ?)"),
                    {ciselnik, kod, typPar, k, qint16(!vychozi.isEmpty() && k == vychozi ? 1 : 0)});
}

// There is no condition on typPar, so the settings of all the item's groups go, not just one.
void SmazNastaveniPolozky(const QSqlDatabase &db, const QString &ciselnik, const QString &kod) {
  hx::data::spust(db, QStringLiteral("delete from CisNastaveni where ciselnik = ? and kod = ?"), {ciselnik, kod});
  hx::data::spust(db, QStringLiteral("delete from CisParametry where ciselnik = ? and kod = ?"), {ciselnik, kod});
}

// Words are tried before numbers, and any number but 0 is true: " true " and "-1" give true, "0"
// gives false. "ano" or an empty text gives nothing, which leaves the choice of a default to the
// caller.
std::optional<bool> textNaBool(const QString &text) {
  const QString t = text.trimmed();
  if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
    return true;
  if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
    return false;
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  if (ok)
    return n != 0;
  return std::nullopt;
}

QString boolNaText(bool hodnota) { return hodnota ? QStringLiteral("True") : QStringLiteral("False"); }

TDateTime posloupnostTerminu(qint32 roky, qint32 mesice, qint32 tydny) {
  // Months are added before weeks, and the order changes the result. One month and 4 weeks give 1
  // February and then 1 March 1900; weeks first would give 29 January and then 28 February.
  // Starting on the first of a month, the month steps never have to shorten a day. 1 year, 2
  // months and 3 weeks give 22 March 1901.
  const QDate d = QDate(1900, 1, 1).addMonths(12 * roky).addMonths(mesice).addDays(7 * qint64(tydny));
  return TDateTime::fromDate(d);
}

} // namespace hx::ciselniky
