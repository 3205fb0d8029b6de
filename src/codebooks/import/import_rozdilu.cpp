// Reading, checking and applying a codebook difference file.
#include "codebooks/import/import_rozdilu.h"

#include "codebooks/import/ruseni.h"
#include "codebooks/import/zadani.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>

#include <algorithm>

namespace hx::ciselniky {

namespace {

// The name goes between the quotes unchanged, so it must come from the table's own column list, as
// it does in each call here, and not from the text of the file. Quoting makes PostgreSQL match the
// name letter for letter, including its case.
QString identifikator(const QString &nazev) { return QLatin1Char('"') + nazev + QLatin1Char('"'); }

} // namespace

// Returns the message to show, or an empty string when the file can be used. It only looks for one
// table of the kind under the root element of the family; versions, dates and duplicates are left
// to VerzeRozdilu.
QString KontrolaSouboruRozdilu(TRodina rodina, const QString &typ, const QString &soubor) {
  if (!QFileInfo(soubor).isFile())
    return QStringLiteral("Zadaný soubor neexistuje!");
  TXmlDokument d;
  QString chyba;
  if (!d.nacti(soubor, chyba))
    return QStringLiteral("Zadaný soubor není v požadovaném formátu!\n\n") + chyba;
  const TXmlUzel koren = d.koren();
  if (koren.nazev() == KorenRozdilu(rodina))
    for (const TXmlUzel &t : koren.potomci())
      if (t.nazev() == QLatin1String("Table") && t.atribut(QStringLiteral("Type")) == typ)
        return {};
  return QStringLiteral("Zadaný soubor neobsahuje požadované informace!");
}

// The result has at least one version, ascending and without duplicates, or the call throws.
// KontrolaVerziRozdilu relies on that when it takes first() and last() without asking whether the
// list is empty.
QList<TVerzeCiselnik> VerzeRozdilu(const TXmlDokument &dokument, TRodina rodina, const QString &typ) {
  const TXmlUzel koren = dokument.koren();
  if (koren.nazev() != KorenRozdilu(rodina))
    throw EHX_NacteniCiselniku(
        QStringLiteral("Soubor neobsahuje rozdíly číselníků %1 (element %2).").arg(OznaceniRodiny(rodina), KorenRozdilu(rodina)));
  QList<TVerzeCiselnik> verze;
  for (const TXmlUzel &t : koren.potomci()) {
    if (t.nazev() != QLatin1String("Table") || t.atribut(QStringLiteral("Type")) != typ)
      continue;
    TVerzeCiselnik v;
    const std::optional<qint64> cislo = CtiCeleRozdilu(t.atribut(QStringLiteral("Version")));
    v.PlatnostOd = CtiDatumRozdilu(t.atribut(QStringLiteral("Validity")));
    // A missing PreviousVersion counts as 0, which marks a full version. An attribute that is
    // present but unreadable gives an empty optional instead and is refused below, so a damaged
    // value is not taken for a full version.
    std::optional<qint64> predchozi = qint64(0);
    if (t.maAtribut(QStringLiteral("PreviousVersion")))
      predchozi = CtiCeleRozdilu(t.atribut(QStringLiteral("PreviousVersion")));
    // The optionals are tested before they are dereferenced, and the range before the narrowing to
    // qint32 below: a version must lie in 1 to 2147483647, a previous version in 0 to 2147483647.
    if (!cislo || !predchozi || !v.PlatnostOd.isValid() || *cislo <= 0 || *cislo > std::numeric_limits<qint32>::max() ||
        *predchozi < 0 || *predchozi > std::numeric_limits<qint32>::max())
      throw EHX_NacteniCiselniku(QStringLiteral("Tabulka číselníku %1 s verzí „%2“ má chybně uvedenou verzi, platnost "
                                                "nebo předchozí verzi (Version „%2“, Validity „%3“, PreviousVersion „%4“).")
                                     .arg(typ, t.atribut(QStringLiteral("Version")), t.atribut(QStringLiteral("Validity")),
                                          t.atribut(QStringLiteral("PreviousVersion"))));
    v.Verze = qint32(*cislo);
    v.PredchoziVerze = qint32(*predchozi);
    v.Node = t;
    verze.append(v);
  }
  if (verze.isEmpty())
    throw EHX_NacteniCiselniku(QStringLiteral("Soubor neobsahuje žádnou verzi číselníku %1.").arg(typ));
  // Sorting puts equal versions side by side, so the loop below need only compare neighbours: 5,
  // 3, 5 becomes 3, 5, 5 and the last pair is reported. The import also needs this order to apply
  // the versions one after another.
  std::stable_sort(verze.begin(), verze.end(),
                   [](const TVerzeCiselnik &a, const TVerzeCiselnik &b) { return a.Verze < b.Verze; });
  for (qsizetype i = 1; i < verze.size(); ++i)
    if (verze.at(i).Verze == verze.at(i - 1).Verze)
      throw EHX_NacteniCiselniku(QStringLiteral("Soubor obsahuje verzi %1 číselníku %2 dvakrát.")
                                     .arg(TextVerze(rodina, verze.at(i).Verze), typ));
  return verze;
}

// Compares the file with the register and returns the versions still to be applied, at least one;
// every refusal is an EHX_KontrolaRozdilu with its own text. `verze` must not be empty and must be
// ascending, as VerzeRozdilu returns it.
QList<TVerzeCiselnik> KontrolaVerziRozdilu(const QSqlDatabase &db, TRodina rodina, const QString &typ,
                                           const QList<TVerzeCiselnik> &verze, qint64 struktura) {
  const QList<TVerzeRegistru> registr = VerzeRegistru(db, rodina, typ);
  const bool prvniVerzePlna = verze.first().PredchoziVerze <= 0;
  const auto drzi = [&registr](qint32 v) {
    return std::any_of(registr.cbegin(), registr.cend(), [v](const TVerzeRegistru &r) { return r.verze == v; });
  };
  // A full VZP version is accepted only into an empty register. For SUKL the same file passes,
  // because Import::proved erases the codebook itself before it loads a full version.
  if (rodina == TRodina::VZP && !registr.isEmpty() && prvniVerzePlna)
    throw EHX_KontrolaRozdilu(QStringLiteral("Před načtením zvoleného rozdílového souboru je nutné provést výmaz obsahu číselníku!"));
  if (registr.isEmpty() && !prvniVerzePlna)
    throw EHX_KontrolaRozdilu(QStringLiteral("Načtení nelze provést do prázdného číselníku!"));
  // Only the first entry of the register is compared, so the test depends on the order
  // VerzeRegistru returns. An equal version passes: with 7 first in the register and 7 last in the
  // file, the skipping below decides what remains.
  if (!registr.isEmpty() && registr.first().verze > verze.last().Verze)
    throw EHX_KontrolaRozdilu(QStringLiteral("Načtení nelze provést!\n\nSoučasný číselník obsahuje novější verzi než "
                                             "načítaný rozdílový soubor."));
  const qint32 p = verze.first().PredchoziVerze;
  // Any held version at or above the required one is enough. With a PreviousVersion of 10, a
  // register of 8 and 9 is refused, while one with 10 or 12 passes. A full version has 0 here and
  // skips the test.
  if (p >= 1 && std::none_of(registr.cbegin(), registr.cend(), [p](const TVerzeRegistru &r) { return r.verze >= p; }))
    throw EHX_KontrolaRozdilu(QStringLiteral("Načtení nelze provést!\n\nSoučasný číselník neobsahuje minimální předchozí "
                                             "verzi číselníku (%1) pro daný načítaný rozdílový soubor.")
                                  .arg(p));
  if (const QString chyba = KontrolaStruktury(rodina, typ, verze.last().Verze, struktura, true); !chyba.isEmpty())
    throw EHX_KontrolaRozdilu(chyba);
  QList<TVerzeCiselnik> zbyva = verze;
  // Only the leading versions already held are dropped. For a file with 5, 6 and 7, a register of
  // 5 and 6 leaves 7, but a register of 5 and 7 leaves both 6 and 7, since the skipping stops at
  // the first gap.
  while (!zbyva.isEmpty() && drzi(zbyva.first().Verze))
    zbyva.removeFirst();
  if (zbyva.isEmpty())
    throw EHX_KontrolaRozdilu(QStringLiteral("Vstupní soubor neobsahuje žádné nové informace!"));
  return zbyva;
}

namespace {

// Carries out one import. `proved` fills the table name, the columns and the current version,
// which `sekce`, `hodnoty` and `zavri` then read, so none of these may run before it has done so.
// The settings and the progress are held by reference and must outlive the object.
class Import {
public:
  Import(const QSqlDatabase &db, const TZadaniImportu &z, TPrubehNacteni &p) : m_db(db), m_z(z), m_p(p) {}

  bool proved(TVysledekImportu &v);

private:
  // A stop leaves as an exception, so from any depth it skips the rest of `proved`, including the
  // commit.
  void dal() {
    if (!m_p.pokracovat())
      throw TZastaveno{};
  }
  // The text names `m_verze`, so this is meant for errors inside the loop over versions, where
  // that field is set.
  [[noreturn]] void chyba(const QString &kod, const QString &popis) const {
    throw EHX_NacteniCiselniku(QStringLiteral("Verze %1, položka %2: %3.").arg(TextVerze(m_z.rodina, m_verze), kod, popis));
  }
  // The values index kNazvy and kFaze in `sekce`; all three must keep the same order.
  enum Sekce { Ukoncene, Zmenene, Nove, Vsechny };
  void sekce(const TXmlUzel &tabulka, Sekce s, QDate d);
  /// The item's column values by column, in table order; an unknown column or value stops the import.
  QList<std::pair<const TSloupecTabulky *, QVariant>> hodnoty(const TXmlUzel &item, const QString &kod) const;
  /// Ends the code's open row on the day before `d`; its key.
  QVariant zavri(const QString &kod, QDate d);

  QSqlDatabase m_db;
  const TZadaniImportu &m_z;
  TPrubehNacteni &m_p;
  QString m_tabulka;
  QString m_oznaceni;
  qint32 m_verze = 0;
  QList<TSloupecTabulky> m_sloupce;
  QHash<QString, const TSloupecTabulky *> m_podleJmena; ///< data columns by lower-case name
};

// The pairs follow the order of the item's child elements, and a column the item does not name is
// missing from them. A changed item thus keeps its former value there, and a new item leaves the
// column to the table's default.
QList<std::pair<const TSloupecTabulky *, QVariant>> Import::hodnoty(const TXmlUzel &item, const QString &kod) const {
  QList<std::pair<const TSloupecTabulky *, QVariant>> h;
  for (const TXmlUzel &c : item.potomci()) {
    // The map has no id, kod, datz or datu, so an item that tries to set one of them is refused
    // like an unknown column.
    const TSloupecTabulky *s = m_podleJmena.value(c.nazev().toLower());
    if (!s)
      chyba(kod, QStringLiteral("tabulka %1 nemá sloupec %2 (před načtením číselníku je nezbytné provést aktualizaci "
                                "databázové struktury)")
                     .arg(m_tabulka, c.nazev()));
    const QString text = c.text();
    const std::optional<QVariant> v = HodnotaZRozdilu(*s, text);
    if (!v)
      chyba(kod, QStringLiteral("hodnota „%1“ sloupce %2 není platná").arg(text, c.nazev()));
    h.append({s, *v});
  }
  return h;
}

// A row is open when its datu is the open end date. For a version valid from 1 March 2024 the row
// ends on 29 February 2024. The row then no longer counts as open, so a code listed twice among
// the ended items fails at the second one.
QVariant Import::zavri(const QString &kod, QDate d) {
  QSqlQuery q = hx::data::spust(m_db, QStringLiteral("update %1 set datu = ? where kod = ? and datu = ? returning id").arg(m_tabulka),
                                {d.addDays(-1), kod, TDateTime::openEnd().toDate()});
  // The file continues the register's chain, so the item must be open; anything else is a file of
  // another codebook state, and applying it would leave the chain broken.
  if (!q.next())
    chyba(kod, QStringLiteral("v číselníku není platná položka tohoto kódu, kterou by verze ukončila nebo změnila"));
  return q.value(0).toString();
}

// Applies one section of one version, with `d` as the first day of its validity. Ended items are
// only closed, changed ones are closed and copied into a new open row, and the items of the other
// two sections are inserted.
void Import::sekce(const TXmlUzel &tabulka, Sekce s, QDate d) {
  static const char *const kNazvy[] = {"DeletedItems", "ChangedItems", "NewItems", "Items"};
  static const char *const kFaze[] = {"Import ukončených položek číselníku ", "Import změněných položek číselníku ",
                                      "Import nových položek číselníku ", "Import položek číselníku "};
  const TXmlUzel sekceUzel = tabulka.potomek(QString::fromLatin1(kNazvy[s]));
  const QList<TXmlUzel> polozky = sekceUzel.potomci();
  dal();
  // An empty section still gets a range of 1 instead of 0.
  m_p.zacniFazi(TFazeNacteni::NacteniPolozek,
                QString::fromUtf8(kFaze[s]) + m_oznaceni + QStringLiteral(" v. ") + TextVerze(m_z.rodina, m_verze) +
                    QStringLiteral("..."),
                std::max<int>(1, int(polozky.size())));
  // SUKL rows get their id from here; for VZP the column is left out of the inserts and the table
  // supplies it.
  const bool guid = m_z.rodina == TRodina::SUKL;
  const QDate otevreno = TDateTime::openEnd().toDate();
  int pozice = 1;
  for (const TXmlUzel &item : polozky) {
    dal();
    if (item.nazev() != QLatin1String("Item"))
      continue;
    const QString kod = item.atribut(QStringLiteral("kod"));
    if (kod.isEmpty())
      chyba(kod, QStringLiteral("chybí kód položky"));
    if (s == Ukoncene) {
      zavri(kod, d);
    } else if (s == Zmenene) {
      // The values are read before the old row is closed, so an unknown column or a bad value is
      // reported before this item writes anything.
      const auto h = hodnoty(item, kod);
      const QVariant stary = zavri(kod, d);
      QStringList sloupce;
      for (const TSloupecTabulky &c : std::as_const(m_sloupce))
        sloupce << identifikator(c.nazev);
      const QString seznam = sloupce.join(u", ");
      // The order must match the placeholders of the statement below: the new datz and datu, then
      // the id for SUKL, and last the key of the row to copy.
      QVariantList p{d, otevreno};
      if (guid)
        p << QUuid::createUuid().toString(QUuid::WithoutBraces);
      p << stary;
      // The closed row is copied whole under the new validity, because a changed item need not
      // name every column. The update that follows overwrites just the named ones: if the item
      // gives only a new price, the other columns come from the old row.
      QSqlQuery q = hx::data::spust(
          m_db,
          QStringLiteral("insert into %1 (kod, datz, datu%2, %3) select kod, cast(? as timestamp), cast(? as timestamp)%4, %3 "
                         "from %1 where id = ? returning id")
              .arg(m_tabulka, guid ? QStringLiteral(", id") : QString(), seznam,
                   guid ? QStringLiteral(", cast(? as uuid)") : QString()),
          p);
      q.next();
      const QVariant novy = q.value(0).toString();
      // An item without values still gets its new row, equal to the old one; an update with an
      // empty set list would not be valid SQL.
      if (!h.isEmpty()) {
        QStringList nastav;
        QVariantList hodnotyZmeny;
        for (const auto &[sloupec, hodnota] : h) {
          nastav << identifikator(sloupec->nazev) + QStringLiteral(" = ?");
          hodnotyZmeny << hodnota;
        }
        hodnotyZmeny << novy;
        hx::data::spust(m_db, QStringLiteral("update %1 set %2 where id = ?").arg(m_tabulka, nastav.join(u", ")),
                        hodnotyZmeny);
      }
    } else {
      const auto h = hodnoty(item, kod);
      // Names and values are matched by position, so each addition to `sloupce` needs one to `p`
      // at the same place.
      QStringList sloupce{QStringLiteral("kod"), QStringLiteral("datz"), QStringLiteral("datu")};
      QVariantList p{kod, d, otevreno};
      if (guid) {
        sloupce << QStringLiteral("id");
        p << QUuid::createUuid().toString(QUuid::WithoutBraces);
      }
      for (const auto &[sloupec, hodnota] : h) {
        sloupce << identifikator(sloupec->nazev);
        p << hodnota;
      }
      // A code that is open already would get a second row valid on the same days.
      if (hx::data::spust(m_db, QStringLiteral("select 1 from %1 where kod = ? and datu = ?").arg(m_tabulka),
                          {kod, otevreno})
              .next())
        chyba(kod, QStringLiteral("položka tohoto kódu je v číselníku již platná"));
      QStringList otazniky;
      for (qsizetype i = 0; i < sloupce.size(); ++i)
        otazniky << QStringLiteral("?");
      hx::data::spust(m_db, QStringLiteral("insert into %1 (%2) values (%3)").arg(m_tabulka, sloupce.join(u", "), otazniky.join(u", ")),
                      p);
    }
    m_p.posun(QStringLiteral("Kód - ") + kod, ++pozice);
  }
  m_p.ukonciFazi();
}

// Reads the file, then checks, clears and loads within one transaction. It returns true or leaves
// by an exception, for a stop as well as for an error, and in both cases before the commit.
bool Import::proved(TVysledekImportu &v) {
  m_tabulka = TabulkaDruhu(m_z.rodina, m_z.typ);
  if (!NajdiDruhNacteni(m_z.rodina, m_z.typ) || m_tabulka.isEmpty())
    throw EHX_NacteniCiselniku(QStringLiteral("Číselník %1 se rozdílovými soubory nepřenáší.").arg(m_z.typ));
  m_oznaceni = OznaceniRodiny(m_z.rodina) + QStringLiteral(" - ") + ZkratkaDruhu(m_z.rodina, m_z.typ);

  m_p.zacniFazi(TFazeNacteni::CteniSouboru, QStringLiteral("Načítám vstupní soubor..."), 1);
  TXmlDokument dokument;
  QString chybaXml;
  if (!dokument.nacti(m_z.soubor, chybaXml))
    throw EHX_NacteniCiselniku(QStringLiteral("Soubor „%1“ není v požadovaném formátu.\n\n%2")
                                   .arg(QFileInfo(m_z.soubor).fileName(), chybaXml));
  // The file is parsed before the transaction starts, so an unusable file is refused without
  // locking the codebook.
  const QList<TVerzeCiselnik> verze = VerzeRozdilu(dokument, m_z.rodina, m_z.typ);
  dal();

  // The checks, the removals and the versions see one state of the codebook: the kind's table is held
  // against other writers from the checks to the commit.
  hx::data::Transakce transakce(m_db);
  ZamkniCiselnik(m_db, m_z.rodina, m_z.typ);
  m_p.zacniFazi(TFazeNacteni::KontrolaSouboru, QStringLiteral("Kontroluji vstupní soubor..."), 1);
  const QList<TVerzeCiselnik> zbyva = KontrolaVerziRozdilu(m_db, m_z.rodina, m_z.typ, verze, m_z.struktura);
  // Judged by the first version still to be applied, not by the first in the file. If the register
  // already holds the file's full version, the rest are differences and the codebook must not be
  // erased.
  const bool prvniPlna = zbyva.first().PredchoziVerze <= 0;

  // These four columns are set by `sekce` itself; everything else in the table counts as data that
  // is copied and may be changed.
  for (const TSloupecTabulky &s : SloupceTabulky(m_db, m_tabulka))
    if (s.nazev != QLatin1String("id") && s.nazev != QLatin1String("kod") && s.nazev != QLatin1String("datz") &&
        s.nazev != QLatin1String("datu"))
      m_sloupce << s;
  // The map points into `m_sloupce`, so that list must not be changed from here on. It is walked
  // as const to keep the shared list from detaching and moving its elements.
  for (const TSloupecTabulky &s : std::as_const(m_sloupce))
    m_podleJmena.insert(s.nazev.toLower(), &s);

  dal();
  if (m_z.rodina == TRodina::SUKL && prvniPlna) {
    m_p.zacniFazi(TFazeNacteni::UkonceniPlatnosti, QStringLiteral("Výmaz obsahu číselníku..."), 1);
    VymazObsah(m_db, m_z.rodina, m_z.typ);
  }
  m_p.zacniFazi(TFazeNacteni::UkonceniPlatnosti, QStringLiteral("Odstraňování předchozí verze..."), 1);
  // Removes, latest first, each registered version that starts on or after the first new one. With
  // 5 from January, 6 from February and 7 from March, a file valid from the start of February
  // removes 7, then 6, and keeps 5. The query is repeated after each removal, so a version that
  // could not be removed must throw or the loop would not end.
  for (;;) {
    dal();
    QSqlQuery q = hx::data::spust(
        m_db, QStringLiteral("select verze from %1 where typ = ? and datz >= ? order by datz desc limit 1").arg(NazevRegistru(m_z.rodina)),
        {m_z.typ, zbyva.first().PlatnostOd});
    if (!q.next())
      break;
    const qint32 rusena = q.value(0).toInt();
    if (ZrusVerzi(m_db, m_z.rodina, m_z.typ, rusena) == TRozsahRuseni::Zadny)
      throw EHX_NacteniCiselniku(QStringLiteral("Verzi %1 číselníku %2, kterou soubor nahrazuje, nelze zrušit: "
                                                "není nejstarší ani nejnovější verzí číselníku.")
                                     .arg(TextVerze(m_z.rodina, rusena), m_oznaceni));
  }

  // Taken once, so that all versions are compared with the same day even if the import runs past
  // midnight.
  const QDate dnes = QDate::currentDate();
  for (qsizetype i = 0; i < zbyva.size(); ++i) {
    const TVerzeCiselnik &e = zbyva.at(i);
    m_verze = e.Verze;
    const QDate d = e.PlatnostOd;
    // Only the first applied version can be full; later ones are read as differences whatever
    // their PreviousVersion says.
    const bool plna = i == 0 && prvniPlna;
    // Endings and changes run before the new items because an insert is refused while the code has
    // an open row. A code that one version both ends and introduces again passes only in this
    // order.
    if (!plna) {
      sekce(e.Node, Ukoncene, d);
      sekce(e.Node, Zmenene, d);
    }
    sekce(e.Node, plna ? Vsechny : Nove, d);
    dal();
    const QString registr = NazevRegistru(m_z.rodina);
    // The register entry of the preceding version ends the day before this one starts, as the
    // items do. A full version names no predecessor and has nothing to close.
    if (e.PredchoziVerze != 0)
      hx::data::spust(m_db, QStringLiteral("update %1 set datu = ? where typ = ? and verze = ?").arg(registr),
                      {d.addDays(-1), m_z.typ, e.PredchoziVerze});
    if (m_z.rodina == TRodina::VZP)
      hx::data::spust(m_db, QStringLiteral("insert into CisVZP (typ, verze, datz, datu) values (?, ?, ?, ?)"),
                      {m_z.typ, e.Verze, d, TDateTime::openEnd().toDate()});
    else
      hx::data::spust(m_db, QStringLiteral("insert into CisSUKL (id, typ, verze, datz, datu) values (?, ?, ?, ?, ?)"),
                      {QUuid::createUuid().toString(QUuid::WithoutBraces), m_z.typ, e.Verze, d,
                       TDateTime::openEnd().toDate()});
    // A version that starts today already counts as late.
    if (dnes >= d)
      v.opozdenaAktualizace = true;
    if (!v.minDatPlatnosti.isValid() || d < v.minDatPlatnosti)
      v.minDatPlatnosti = d;
    v.verze << e.Verze;
  }
  // The last point at which a stop still discards the whole import.
  dal();
  transakce.commit();
  return true;
}

} // namespace

bool ImportujRozdily(const QSqlDatabase &db, const TZadaniImportu &zadani, TPrubehNacteni &prubeh,
                     TVysledekImportu &vysledek) {
  // The result is collected apart and handed over only after a completed run, so when false is
  // returned the caller's `vysledek` is unchanged.
  TVysledekImportu v;
  if (!ProvedZastavitelne(prubeh, [&] {
        Import i(db, zadani, prubeh);
        i.proved(v);
      }))
    return false;
  vysledek = v;
  return true;
}

} // namespace hx::ciselniky
