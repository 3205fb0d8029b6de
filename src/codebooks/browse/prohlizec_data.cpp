// The codebook browsers' statements, cursor reading, dialog checks, structure gates and display formats.
#include "codebooks/browse/prohlizec_data.h"

#include "codebooks/practice/ciselnik_data.h"

#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"
#include "core/session/HX_U_DB01.h"
#include "ui/filtry/filtry.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlError>
#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>

#include <libpq-fe.h>

namespace hx::prohlizece {

// Builds the text of a list statement, runs it through a server cursor and keeps the fetched rows
// in memory. A statement text such as TDotaz::sql returns goes to TKurzor::otevri, which fills a
// TRadky with the first block; dalsi and najdi then append further blocks to the same object. The
// cursor lives in a transaction of the connection it was given, so anything that ends that
// transaction ends the reading too. The remaining functions hold no reading state: they check
// typed input, compare versions and turn values into display text.
bool jenCislice(const QString &text) {
  for (const QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return false;
  return true;
}

// Typed "asp" becomes the pattern "asp%", or "%asp%" with uprostred; an empty text matches every
// value that is not null. One arg call fills both markers, so a "%1" inside the typed text is not
// taken for a marker. The column name goes in unquoted and must come from the program.
QString podminkaHledani(const QString &sloupec, const QString &text, bool uprostred) {
  const QString vzor = (uprostred ? QStringLiteral("%") : QString()) + text + QLatin1Char('%');
  return QStringLiteral("(lower(%1) like lower(%2))").arg(sloupec, FormatujSQLRetezec(vzor));
}

// The conditions of podminky go in before those of pevnePodminky, so hodnoty must list its values
// in that order too. The values are not part of the text; whoever runs the statement has to pass
// them along.
QString TDotaz::sql() const {
  QString s = QStringLiteral("select ") + sloupce + QStringLiteral(" from ") + zdroj;
  QStringList c;
  // Empty conditions are dropped first, so a list holding nothing else produces no dangling
  // "where".
  for (const QString &p : podminky + pevnePodminky)
    if (!p.isEmpty())
      c << p;
  if (!c.isEmpty())
    s += QStringLiteral(" where ") + SpojPodminky(c);
  if (!poradi.isEmpty())
    s += QStringLiteral(" order by ") + poradi;
  if (limit > 0)
    s += QStringLiteral(" limit ") + QString::number(limit);
  return s;
}

// --- rows ------------------------------------------------------------------------------------------

void TRadky::vyprazdni() {
  m_sablona = QSqlRecord();
  m_index.clear();
  m_hodnoty.clear();
}

void TRadky::pridej(QSqlQuery &q) {
  // The columns are taken once, before any row is read, so even an empty result makes them known.
  // Later queries are stored by position and must return the same columns; vyprazdni has to come
  // before a different statement.
  if (m_sablona.isEmpty()) {
    m_sablona = q.record();
    // If two columns share a name, the later position replaces the earlier one in the index.
    for (int i = 0; i < m_sablona.count(); ++i)
      m_index.insert(m_sablona.fieldName(i).toLower(), i);
  }
  const int n = m_sablona.count();
  while (q.next()) {
    QVariantList r;
    r.reserve(n);
    for (int i = 0; i < n; ++i)
      r << q.value(i);
    m_hodnoty << r;
  }
}

int TRadky::sloupec(const QString &nazev) const { return m_index.value(nazev.toLower(), -1); }

QVariant TRadky::hodnota(int radek, int sloupec) const {
  if (radek < 0 || radek >= m_hodnoty.size() || sloupec < 0)
    return {};
  const QVariantList &r = m_hodnoty.at(radek);
  return sloupec < r.size() ? r.at(sloupec) : QVariant();
}

QSqlRecord TRadky::zaznam(int radek) const {
  if (radek < 0 || radek >= m_hodnoty.size())
    return {};
  QSqlRecord z = m_sablona;
  const QVariantList &r = m_hodnoty.at(radek);
  for (int i = 0; i < r.size(); ++i)
    z.setValue(i, r.at(i));
  return z;
}

// A negative od counts as 0, and one past the last row finds nothing.
int TRadky::najdi(const QString &sloupecKlice, const QVariant &klic, int od) const {
  const int s = sloupec(sloupecKlice);
  if (s < 0 || jePrazdnyKlic(klic))
    return -1;
  for (int i = qMax(0, od); i < m_hodnoty.size(); ++i)
    if (hx::ciselniky::stejnyKlic(m_hodnoty.at(i).value(s), klic))
      return i;
  return -1;
}

bool jePrazdnyKlic(const QVariant &klic) { return hx::ciselniky::jePrazdnyKlic(klic); }

// --- the cursor ------------------------------------------------------------------------------------

namespace {

// libpq answers from its own state, without a trip to the server. A failed transaction counts as
// well, because it still has to be ended before a new one can begin.
bool vTransakci(const QSqlDatabase &db) {
  PGconn *c = hx::data::pgSpojeni(db);
  if (!c)
    return false;
  const PGTransactionStatusType st = PQtransactionStatus(c);
  return st == PQTRANS_INTRANS || st == PQTRANS_INERROR;
}

} // namespace

// An exception leaving a destructor would terminate the program, so a server error stops here.
TKurzor::~TKurzor() {
  try {
    zavri();
  } catch (const EHX_Databaze &) {
    // The connection closes with the window; the server ends what was left open.
  }
}

void TKurzor::otevri(const QSqlDatabase &db, const QString &sql, TRadky &radky, const QVariantList &hodnoty) {
  // Must run before m_db changes: the old cursor has to be closed on the connection that holds it.
  zavri();
  radky.vyprazdni();
  m_db = db;
  // A transaction still open on the connection ends here; the list is read in one of its own.
  if (vTransakci(db))
    hx::data::spust(db, QStringLiteral("commit"));
  // PostgreSQL accepts a cursor without hold only inside a transaction block.
  hx::data::spust(db, QStringLiteral("begin"));
  try {
    // Run unnamed: a cursor's declaration is no statement to keep prepared, and its values bind all the same.
    hx::data::spustPrikaz(db, QStringLiteral("declare %1 no scroll cursor for %2").arg(m_nazev, sql), hodnoty, false);
    // Set before the first fetch, because cti may already close the cursor and zavri does nothing
    // while the flag is false. A list shorter than one block would otherwise leave its transaction
    // open.
    m_otevreny = true;
    cti(radky);
  } catch (const EHX_Databaze &) {
    m_otevreny = false;
    if (vTransakci(db))
      QSqlDatabase(db).rollback();
    throw;
  }
}

// A block that is not full marks the end. With 450 rows the blocks hold 200, 200 and 50, and the
// third closes the cursor. With exactly 400 the third fetch brings nothing and closes it, so an
// open cursor does not promise another row.
void TKurzor::cti(TRadky &radky) {
  QSqlQuery q = hx::data::spust(m_db, QStringLiteral("fetch %1 from %2").arg(kBlok).arg(m_nazev));
  const int pred = radky.pocet();
  radky.pridej(q);
  if (radky.pocet() - pred < kBlok)
    zavri();
}

// The last, shorter block still returns true although the cursor is closed by then; the next call
// returns false. After an error the rows already read stay in place.
bool TKurzor::dalsi(TRadky &radky) {
  if (!m_otevreny)
    return false;
  const int pred = radky.pocet();
  try {
    cti(radky);
  } catch (const EHX_Databaze &) {
    m_otevreny = false;
    if (vTransakci(m_db))
      QSqlDatabase(m_db).rollback();
    throw;
  }
  return radky.pocet() > pred;
}

int TKurzor::najdi(TRadky &radky, const QString &sloupecKlice, const QVariant &klic) {
  if (jePrazdnyKlic(klic))
    return -1;
  int od = 0;
  for (;;) {
    const int r = radky.najdi(sloupecKlice, klic, od);
    if (r >= 0)
      return r;
    // The next search starts behind the rows already compared. For a key in row 350 the first pass
    // covers rows 0 to 199, the second starts at 200. A key that is nowhere reads the whole list
    // into memory.
    od = radky.pocet();
    if (!dalsi(radky))
      return -1;
  }
}

void TKurzor::zavri() {
  if (!m_otevreny)
    return;
  // Cleared before the server is asked, so a failing close is not tried again by the destructor.
  m_otevreny = false;
  // If the transaction has already ended, the cursor went with it and closing it by name would be
  // an error.
  if (!m_db.isOpen() || !vTransakci(m_db))
    return;
  hx::data::spust(m_db, QStringLiteral("close %1").arg(m_nazev));
  hx::data::spust(m_db, QStringLiteral("commit"));
}

void TKurzor::odpoj() {
  try {
    zavri();
  } catch (const EHX_Databaze &) {
    // The connection closes; the server ends the cursor with it.
  }
  m_db = QSqlDatabase();
}

// --- settings, checks, texts -----------------------------------------------------------------------

TDateTime datumHodnoceni(const hx::ui::filtr::Platnost &platnost) {
  if (platnost.TypPlatnosti == 2 && !platnost.PlatnostDnes)
    return platnost.PlatnostDne;
  return hx::ui::filtr::dnes();
}

TChybaOdbornosti ZkontrolujOdbornosti(const QString &text) {
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    const bool povoleny = c == QLatin1Char(',') || c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                          (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    if (!povoleny)
      return {true, i};
  }
  // Ends of a range compare as text, not as numbers: "101-105" passes, "101-101" and "9-10" fail.
  // Empty pieces are skipped, so an empty text passes and "-5" counts as the single code "5".
  for (const QString &kus : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QStringList casti = kus.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (casti.size() > 2)
      return {true, -1};
    if (casti.size() == 2 && QString::compare(casti.at(0), casti.at(1), Qt::CaseSensitive) >= 0)
      return {true, -1};
  }
  return {};
}

QString verzeHodnoceniLeku() { return QStringLiteral("1.60.2.933"); }

bool jeStrukturaAktualni(qint64 verzeDatabaze, const QString &minimalni) {
  // Compared as numbers, since as text "1.9" would sort after "1.40". verzeDatabaze must use the
  // same encoding as VerzeNaCislo.
  return verzeDatabaze >= VerzeNaCislo(minimalni);
}

QString zpravaStaraStruktura(const QString &nazevCiselniku, const QString &minimalni) {
  return QStringLiteral("Minimální požadovaná verze databázové struktury pro %1 je %2.\n\n"
                        "Před prohlížením číselníku je nezbytné provést aktualizaci databázové struktury!")
      .arg(nazevCiselniku, minimalni);
}

QString textVerze(hx::ciselniky::TRodina rodina, qint32 verze) {
  if (rodina == hx::ciselniky::TRodina::VZP)
    return QStringLiteral("%1").arg(verze, 5, 10, QLatin1Char('0'));
  return QString::number(verze);
}

namespace {

const QLocale &cesky() {
  static const QLocale l(QLocale::Czech, QLocale::CzechRepublic);
  return l;
}

QString datum(const QVariant &v) {
  const QDate d = v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
  return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace

QString formatujHodnotu(const QVariant &hodnota, const QString &format) {
  if (hodnota.isNull() || !hodnota.isValid())
    return QString();
  const int typ = hodnota.metaType().id();
  const bool jeDatum = typ == QMetaType::QDateTime || typ == QMetaType::QDate;
  // Dates leave before the format is looked at, so every format gives them the same two-digit day
  // and month.
  if (jeDatum)
    return datum(hodnota);
  if (format.isEmpty())
    return typ == QMetaType::Double ? cesky().toString(hodnota.toDouble(), 'g', 15) : hodnota.toString();
  if (format == QLatin1String("#")) {
    // Rounding comes before the zero test: 0.4 shows nothing, 12.5 shows "13".
    const qint64 n = qRound64(hodnota.toDouble());
    return n == 0 ? QString() : QString::number(n);
  }
  if (format.startsWith(QLatin1Char(','))) {
    const int tecka = int(format.indexOf(QLatin1Char('.')));
    // The decimals are the characters after the dot: ",#0.00" has 6 with the dot at index 3, so 6
    // - 3 - 1 = 2. ",#0" has no dot and shows none.
    const int desetin = tecka < 0 ? 0 : int(format.size()) - tecka - 1;
    bool ok = false;
    const double d = hodnota.toDouble(&ok);
    if (!ok)
      return hodnota.toString();
    return cesky().toString(d, 'f', desetin);
  }
  return hodnota.toString();
}

TOpisCiselniku OpisCiselniku(const QString &report, const QString &dataset, const QString &nadpis,
                             const QString &tabulka, const TPodminka &filtr) {
  TOpisCiselniku o;
  o.report = report;
  o.dataset = dataset;
  o.nadpis = filtr.prazdna() ? nadpis : nadpis + QStringLiteral(" (výběr)");
  o.sql = QStringLiteral("select * from ") + tabulka;
  if (!filtr.prazdna())
    o.sql += QStringLiteral(" where ") + filtr.sql;
  o.hodnoty = filtr.hodnoty;
  o.sql += QStringLiteral(" order by kod, datz");
  return o;
}

} // namespace hx::prohlizece
