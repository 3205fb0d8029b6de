// Shared fixture of the difference file tests: three versions of a codebook loaded from the fixture
// files, their export through the engine and the contents of a table and a register to compare.
#pragma once

#include "codebooks/import/export_rozdilu.h"
#include "codebooks/import/import_rozdilu.h"
#include "core/session/HX_U_DB01.h"
#include "nacteni_fixture.h"

namespace hx::ciselniky::testing {

/// One kind with the separator of its files and the fields the second version changes in item 11: a
/// text, a decimal, a money amount and a date.
struct TDruhRozdilu {
  TRodina rodina;
  const char *typ;
  const char *soubor;
  char oddelovac;
  qint32 verze[3];
  QList<std::pair<int, QByteArray>> zmeny; ///< the first is the name, which item 14 changes and then clears
};

/// The helpers over any suite of the loads (`Zaklad` is NacteniSuite or a suite derived from it).
template <class Zaklad> class RozdilyNad : public Zaklad {
protected:
  using Zaklad::db;
  using Zaklad::nacti;
  using Zaklad::radkySouboru;
  using Zaklad::spoj;
  using Zaklad::vymaz;
  using Zaklad::zadani;

  /// Three versions: the fixture's items 11, 12, 13; then 11 changed, 12 gone, 13 as it was and 14 new;
  /// then 12 back and 14 changed again.
  void nactiTriVerze(const TDruhRozdilu &d) {
    vymaz(d.rodina, QString::fromLatin1(d.typ));
    const QList<QByteArray> radky = radkySouboru(fixture(QString::fromLatin1(d.soubor)));
    const auto zmen = [&d](QByteArray radek, const QByteArray &kod, QList<std::pair<int, QByteArray>> zmeny) {
      QList<QByteArray> pole = radek.split(d.oddelovac);
      pole[0] = kod;
      for (const auto &[i, hodnota] : zmeny)
        pole[i] = hodnota;
      return pole.join(d.oddelovac);
    };
    const int naz = d.zmeny.first().first;
    const QList<QByteArray> druha{zmen(radky.at(0), "0000011", d.zmeny), radky.at(2),
                                  zmen(radky.at(2), "0000014", {{naz, "Novy"}})};
    const QList<QByteArray> treti{druha.at(0), radky.at(1), radky.at(2), zmen(radky.at(2), "0000014", {{naz, ""}})};
    const TDateTime od[] = {den(1, 1, 2024), den(1, 4, 2024), den(1, 7, 2024)};
    const QList<QByteArray> verze[] = {radky, druha, treti};
    for (int i = 0; i < 3; ++i)
      nacti(zadani(d.rodina, QString::fromLatin1(d.typ), d.verze[i], od[i],
                   this->soubor(QStringLiteral("v%1.txt").arg(i), spoj(verze[i]))));
  }

  /// The export of the versions from `verze` on (or only it) into the file, the first one full when asked.
  static bool exportuj(const QSqlDatabase &z, TRodina rodina, const QString &typ, qint32 verze, bool plna,
                       const QString &cesta, int typExport = 0, bool prepsat = true) {
    TXmlDokument d;
    QString chyba;
    if (!PripravDokumentExportu(d, rodina, typ, cesta, prepsat, chyba)) {
      ADD_FAILURE() << chyba.toStdString();
      return false;
    }
    const QList<TVerzeRegistru> v = VerzeExportu(z, rodina, typ, verze, typExport);
    for (qsizetype i = 0; i < v.size(); ++i) {
      TPrubehNacteni p;
      if (!ExportujVerzi(z, d.koren(), {rodina, typ, v.at(i), plna && i == 0}, p))
        return false;
    }
    EXPECT_TRUE(d.uloz(cesta, chyba)) << chyba.toStdString();
    return true;
  }

  /// The import on the connection; the refusal's or failure's message, empty on success.
  static QString importuj(const QSqlDatabase &do_, TRodina rodina, const QString &typ, const QString &cesta,
                          TVysledekImportu *vysledek = nullptr, qint64 struktura = VerzeNaCislo("9.0.0.0")) {
    TPrubehNacteni p;
    TVysledekImportu v;
    try {
      EXPECT_TRUE(ImportujRozdily(do_, {rodina, typ, cesta, struktura}, p, v));
    } catch (const EHX_NacteniCiselniku &e) {
      return e.zprava();
    } catch (const EHX_Databaze &e) {
      return QStringLiteral("server: ") + e.zprava();
    }
    if (vysledek)
      *vysledek = v;
    return {};
  }

  /// Every row of the table, every column but the key, as text, ordered by code and start.
  static QStringList obsah(const QSqlDatabase &z, const QString &tabulka) {
    QStringList sloupce;
    for (const TSloupecTabulky &s : SloupceTabulky(z, tabulka))
      if (s.nazev != QLatin1String("id"))
        sloupce << QStringLiteral("coalesce(\"%1\"::text, '∅')").arg(s.nazev);
    QSqlQuery q = hx::data::spust(
        z, QStringLiteral("select %1 from %2 order by kod, datz").arg(sloupce.join(QStringLiteral(" || '|' || ")), tabulka));
    QStringList r;
    while (q.next())
      r << q.value(0).toString();
    return r;
  }

  static QStringList registrDb(const QSqlDatabase &z, TRodina rodina, const QString &typ) {
    QSqlQuery q = hx::data::spust(
        z,
        QStringLiteral("select verze || ' ' || to_char(datz, 'DD.MM.YYYY') || '..' || to_char(datu, 'DD.MM.YYYY') from "
                       "%1 where typ = ? order by verze")
            .arg(NazevRegistru(rodina)),
        {typ});
    QStringList r;
    while (q.next())
      r << q.value(0).toString();
    return r;
  }

  static QByteArray cti(const QString &cesta) {
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
    return f.readAll();
  }
};

using RozdilySuite = RozdilyNad<NacteniSuite>;

} // namespace hx::ciselniky::testing
