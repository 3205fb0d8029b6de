// The fictional-patient builder of the tests.
#include "testing/pacienti.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <stdexcept>

namespace hx::testing {

// Makes fictional patients for the tests. RodneCislo puts a serial number after the date digits
// and looks for a last digit that makes the whole divisible by 11. VlozPacienta inserts a row into
// Kartoteka from the set fields alone and returns its id.
QString RodneCislo(const char *datum6, int poradi) {
  // The serial goes up when no last digit fits: for "900101", 100 gives 9001011008, but 102 would
  // need a 10 at the end, so 103 is used and gives 9001011030. The last serial tried is 998; after
  // it the result is empty.
  for (int p = poradi; p < 999; ++p) {
    // A leading zero of the year is lost in the number and padded back in the result.
    const qint64 devet = (QString::fromLatin1(datum6) + QString::number(p)).toLongLong();
    for (int c = 0; c <= 9; ++c)
      if ((devet * 10 + c) % 11 == 0)
        return QString::number(devet * 10 + c).rightJustified(10, QLatin1Char('0'));
  }
  return {};
}

qint32 VlozPacienta(const QSqlDatabase &db, const FiktivniPacient &p) {
  QStringList sloupce;
  QVariantList hodnoty;
  // Name and value are added together, so the two lists stay in step for the placeholders.
  const auto pole = [&](const char *sloupec, const auto &hodnota) {
    if (hodnota) {
      sloupce << QLatin1String(sloupec);
      hodnoty << QVariant::fromValue(*hodnota);
    }
  };
  pole("id", p.id);
  pole("prijmeni", p.prijmeni);
  pole("jmeno", p.jmeno);
  pole("titul", p.titul);
  pole("titulZa", p.titulZa);
  pole("rodCis", p.rodCis);
  pole("kodPoj", p.kodPoj);
  pole("pohlavi", p.pohlavi);
  if (p.datNar) {
    sloupce << QStringLiteral("datNar");
    hodnoty << QDateTime(*p.datNar, QTime(0, 0));
  }
  pole("archiv", p.archiv);
  pole("kontrolaPoj", p.kontrolaPoj);
  pole("tUlice", p.tUlice);
  pole("tObec", p.tObec);
  pole("tPSC", p.tPSC);
  // These names go into the SQL text as they are, and none may repeat a field set above, as
  // PostgreSQL refuses a column named twice.
  for (const auto &[sloupec, hodnota] : p.dalsi) {
    sloupce << sloupec;
    hodnoty << hodnota;
  }
  // SQL has no insert with an empty column list, hence the separate form for a patient with no
  // field set.
  const QString sql = sloupce.isEmpty()
                          ? QStringLiteral("insert into Kartoteka default values returning id")
                          : QStringLiteral("insert into Kartoteka (%1) values (%2) returning id")
                                .arg(sloupce.join(QStringLiteral(", ")),
                                     QStringList(sloupce.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
  QSqlQuery q(db);
  if (!q.prepare(sql))
    throw std::runtime_error(q.lastError().text().toStdString());
  for (const QVariant &h : hodnoty)
    q.addBindValue(h);
  if (!q.exec() || !q.next())
    throw std::runtime_error(("Kartoteka: " + q.lastError().text()).toStdString());
  return q.value(0).toInt();
}

} // namespace hx::testing
