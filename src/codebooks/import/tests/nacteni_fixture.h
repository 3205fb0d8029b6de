// Shared fixture of the codebook import tests: loads of the fixture files on the suite's database and the
// reads of the rows and the register they leave.
#pragma once

#include "codebooks/import/nacteni.h"
#include "core/common/tests/tisk.h"
#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

namespace hx::ciselniky::testing {

inline TDateTime den(int d, int m, int r) { return TDateTime::fromDate(r, m, d); }

inline QString fixture(const QString &nazev) { return QStringLiteral(HX_CISELNIKY_FIXTURES "/") + nazev; }

class NacteniSuite : public hx::testing::DatabaseSuite {
protected:
  /// Empties the kind's table and its register rows, so that each test starts from a first load.
  static void vymaz(TRodina rodina, const QString &typ) {
    hx::data::spust(db(), QStringLiteral("delete from %1").arg(TabulkaDruhu(rodina, typ)));
    hx::data::spust(db(), QStringLiteral("delete from %1 where typ = ?").arg(NazevRegistru(rodina)), {typ});
  }

  static TZadaniNacteni zadani(TRodina rodina, const QString &typ, qint32 verze, TDateTime od, const QString &soubor,
                               const QString &kodovani = QStringLiteral("CP1250")) {
    return {rodina, typ, verze, od, TDateTime::openEnd(), soubor, kodovani};
  }

  /// Loads and expects success; the message of a refused file fails the test.
  static TVysledekNacteni nacti(const TZadaniNacteni &z) {
    TPrubehNacteni prubeh;
    TVysledekNacteni v;
    try {
      EXPECT_TRUE(NactiCiselnik(db(), z, prubeh, &v));
    } catch (const EHX_NacteniCiselniku &e) {
      ADD_FAILURE() << e.zprava().toStdString();
    } catch (const EHX_Databaze &e) {
      ADD_FAILURE() << e.zprava().toStdString();
    }
    return v;
  }

  /// The message a refused load gives.
  static QString odmitnuti(const TZadaniNacteni &z) {
    TPrubehNacteni prubeh;
    try {
      NactiCiselnik(db(), z, prubeh);
    } catch (const EHX_NacteniCiselniku &e) {
      return e.zprava();
    } catch (const EHX_Databaze &e) {
      return QStringLiteral("server: ") + e.zprava();
    }
    return {};
  }

  /// Every row of the table as "kod datz..datu", ordered by code and start.
  static QStringList radky(const QString &tabulka) {
    QSqlQuery q = hx::data::spust(
        db(), QStringLiteral("select kod, to_char(datz, 'DD.MM.YYYY'), to_char(datu, 'DD.MM.YYYY') from %1 "
                             "order by kod, datz")
                  .arg(tabulka));
    QStringList r;
    while (q.next())
      r << QStringLiteral("%1 %2..%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return r;
  }

  /// The register rows of the kind as "verze datz..datu", newest first.
  static QStringList registr(TRodina rodina, const QString &typ) {
    QSqlQuery q = hx::data::spust(db(),
                                  QStringLiteral("select verze, to_char(datz, 'DD.MM.YYYY'), to_char(datu, 'DD.MM.YYYY') "
                                                 "from %1 where typ = ? order by verze desc")
                                      .arg(NazevRegistru(rodina)),
                                  {typ});
    QStringList r;
    while (q.next())
      r << QStringLiteral("%1 %2..%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return r;
  }

  /// A column of the code's row that is valid on the day, as text; "NULL" for an empty column.
  static QString hodnota(const QString &tabulka, const QString &kod, const QString &sloupec,
                         TDateTime den = TDateTime::openEnd()) {
    QSqlRecord r;
    if (!hx::data::prvniRadek(db(),
                              QStringLiteral("select coalesce(%1::text, 'NULL') from %2 where kod = ? and datz <= ? "
                                             "and datu >= ?")
                                  .arg(sloupec, tabulka),
                              {kod, den.toDate(), den.toDate()}, r))
      return QStringLiteral("<žádný řádek>");
    return r.value(0).toString();
  }

  /// A file of the test's own in a folder removed with the suite object.
  QString soubor(const QString &nazev, const QByteArray &obsah) {
    const QString cesta = m_slozka.filePath(nazev);
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(obsah);
    return cesta;
  }

  /// The fixture's lines (without their line ends).
  static QList<QByteArray> radkySouboru(const QString &cesta) {
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
    QList<QByteArray> r = f.readAll().split('\n');
    if (!r.isEmpty() && r.last().isEmpty())
      r.removeLast();
    for (QByteArray &l : r)
      if (l.endsWith('\r'))
        l.chop(1);
    return r;
  }

  static QByteArray spoj(const QList<QByteArray> &radky) {
    QByteArray b;
    for (const QByteArray &r : radky)
      b += r + "\r\n";
    return b;
  }

  QTemporaryDir m_slozka;
};

} // namespace hx::ciselniky::testing
