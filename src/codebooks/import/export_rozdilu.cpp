// The section selections of the difference export and the items they become.
#include "codebooks/import/export_rozdilu.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QFileInfo>
#include <QtSql/QSqlQuery>

namespace hx::ciselniky {

namespace {

// Writes one version of a codebook as a Table in the difference document. A caller first picks the
// versions with VerzeExportu, prepares the document once with PripravDokumentExportu and then
// calls ExportujVerzi for each version. Sections are found purely by validity dates: rows ending
// the day before the version starts are the old state, rows starting on its first day the new one.
// Progress and stopping go through the shared progress object, and a stop ends the remaining
// sections as well.
QString identifikator(const QString &nazev) { return QLatin1Char('"') + nazev + QLatin1Char('"'); }

bool jeDatovy(const QString &s) {
  // The key travels as the item's attribute and the validity belongs to the whole Table, so these
  // columns are neither compared nor exported as values.
  return s != QLatin1String("id") && s != QLatin1String("kod") && s != QLatin1String("datz") &&
         s != QLatin1String("datu");
}

// Lives for one ExportujVerzi call. It holds references to the Table description and the progress
// object, so both must outlive it.
class Export {
public:
  Export(const QSqlDatabase &db, TXmlUzel koren, const TTabulkaExportu &t, TPrubehNacteni &p)
      : m_db(db), m_koren(koren), m_t(t), m_p(p) {}

  bool proved();

private:
  // The order matters: the values index the element names and progress texts in sekce().
  enum Sekce { Ukoncene, Zmenene, Nove, Vsechny };
  bool sekce(Sekce s);
  void pridejHodnotu(TXmlUzel &item, const TSloupecTabulky &s, const QVariant &hodnota, Sekce sekce);

  QSqlDatabase m_db;
  TXmlUzel m_koren;
  TXmlUzel m_tabulka;
  const TTabulkaExportu &m_t;
  TPrubehNacteni &m_p;
  QString m_nazevTabulky;
  QList<TSloupecTabulky> m_sloupce; ///< the data columns in table order
};

void Export::pridejHodnotu(TXmlUzel &item, const TSloupecTabulky &s, const QVariant &hodnota, Sekce sekce) {
  if (hodnota.isNull()) {
    // Only a changed item says that a column became empty.
    if (sekce == Zmenene)
      item.pridejText(s.nazev, {});
    return;
  }
  const QString text = hodnota.toString();
  // The drug agency's full and new items write the zero date as an empty element.
  if (m_t.rodina == TRodina::SUKL && sekce != Zmenene && s.druh == TSloupecTabulky::Datum &&
      text.startsWith(QLatin1String("1899-12-30"))) {
    item.pridejText(s.nazev, {});
    return;
  }
  // When the conversion yields no text, the element is left out altogether.
  if (const std::optional<QString> t = TextHodnotyRozdilu(m_t.rodina, s.druh, text))
    item.pridejText(s.nazev, *t);
}

bool Export::sekce(Sekce s) {
  // For a version valid from 1 July, d is 1 July and d1 is 30 June; all section queries are built
  // on these two days.
  const QDate d = m_t.verze.datz.toDate();
  const QDate d1 = d.addDays(-1);
  QStringList hodnoty;
  for (const TSloupecTabulky &c : std::as_const(m_sloupce))
    hodnoty << QStringLiteral("n.%1::text").arg(identifikator(c.nazev));
  QString sql;
  QVariantList parametry;
  switch (s) {
  case Ukoncene:
    // A code has ended when its row stops on d1 and no row of the same code starts on d.
    sql = QStringLiteral("select n.kod from %1 n where n.datu = ? and not exists (select 1 from %1 o where o.kod = "
                         "n.kod and o.datz = ?) order by n.kod");
    parametry = {d1, d};
    break;
  case Zmenene: {
    // The server compares each pair of columns; NULL against a value differs, two NULLs do not.
    QStringList rozdily;
    for (const TSloupecTabulky &c : std::as_const(m_sloupce))
      rozdily << QStringLiteral("(n.%1 is distinct from o.%1)").arg(identifikator(c.nazev));
    // Rows are paired by code and dates alone; the comparison flags only decide which columns are
    // written. The %1 is put back as itself, because the table name is filled in later for all
    // sections together.
    sql = QStringLiteral("select n.kod, %2, %3 from %1 n join %1 o on o.kod = n.kod and o.datu = ? where n.datz = ? "
                         "order by n.kod")
              .arg(QStringLiteral("%1"), hodnoty.join(u", "), rozdily.join(u", "));
    parametry = {d1, d};
    break;
  }
  // The mirror image of the ended items, so the dates are bound in the opposite order, following
  // the placeholders.
  case Nove:
    sql = QStringLiteral("select n.kod, %2 from %1 n where n.datz = ? and not exists (select 1 from %1 o where o.kod "
                         "= n.kod and o.datu = ?) order by n.kod")
              .arg(QStringLiteral("%1"), hodnoty.join(u", "));
    parametry = {d, d1};
    break;
  case Vsechny:
    // Full export takes rows valid on the version's first day, including those that started
    // earlier and did not change with it.
    sql = QStringLiteral("select n.kod, %2 from %1 n where n.datz <= ? and n.datu >= ? order by n.kod")
              .arg(QStringLiteral("%1"), hodnoty.join(u", "));
    parametry = {d, d};
    break;
  }
  static const char *const kNazvy[] = {"DeletedItems", "ChangedItems", "NewItems", "Items"};
  static const char *const kFaze[] = {"Exportuji ukončené položky číselníku ", "Exportuji změněné položky číselníku ",
                                      "Exportuji nové položky číselníku ", "Exportuji položky číselníku "};
  if (!m_p.pokracovat())
    return false;
  m_p.zacniFazi(TFazeNacteni::NacteniPolozek,
                QString::fromUtf8(kFaze[s]) + OznaceniRodiny(m_t.rodina) + QStringLiteral(" - ") +
                    ZkratkaDruhu(m_t.rodina, m_t.typ) + QStringLiteral(" v. ") + QString::number(m_t.verze.verze) +
                    QStringLiteral("..."),
                1);
  // The phase was opened with a total of 1 since the number of rows is known only after the query;
  // it is reopened below with the real count.
  QSqlQuery q = hx::data::spust(m_db, sql.arg(m_nazevTabulky), parametry);
  const int pocet = q.size();
  // A section without rows leaves no element in the document.
  if (pocet <= 0) {
    m_p.ukonciFazi();
    return true;
  }
  m_p.zacniFazi(TFazeNacteni::NacteniPolozek, m_p.stav().text, pocet);
  TXmlUzel sekceUzel = m_tabulka.pridej(QString::fromLatin1(kNazvy[s]));
  sekceUzel.nastavAtribut(QStringLiteral("Count"), QString::number(pocet));
  const qsizetype n = m_sloupce.size();
  int pozice = 1;
  while (q.next()) {
    if (!m_p.pokracovat())
      return false;
    const QString kod = q.value(0).toString();
    TXmlUzel item = sekceUzel.pridej(QStringLiteral("Item"));
    item.nastavAtribut(QStringLiteral("kod"), kod);
    if (s != Ukoncene)
      for (qsizetype i = 0; i < n; ++i)
        if (s != Zmenene || q.value(int(1 + n + i)).toBool())
          pridejHodnotu(item, m_sloupce.at(i), q.value(int(1 + i)), s);
    m_p.posun(QStringLiteral("Kód - ") + kod, ++pozice);
  }
  m_p.ukonciFazi();
  return true;
}

bool Export::proved() {
  m_nazevTabulky = TabulkaDruhu(m_t.rodina, m_t.typ);
  for (const TSloupecTabulky &s : SloupceTabulky(m_db, m_nazevTabulky))
    if (jeDatovy(s.nazev))
      m_sloupce << s;
  m_tabulka = m_koren.pridej(QStringLiteral("Table"));
  m_tabulka.nastavAtribut(QStringLiteral("Type"), m_t.typ);
  m_tabulka.nastavAtribut(QStringLiteral("Version"), TextVerzeRozdilu(m_t.rodina, m_t.verze.verze));
  m_tabulka.nastavAtribut(QStringLiteral("Validity"), TextPlatnosti(m_t.verze.datz.toDate()));
  if (!m_t.plna) {
    QSqlQuery q = hx::data::spust(
        m_db, QStringLiteral("select max(verze) from %1 where typ = ? and verze < ?").arg(NazevRegistru(m_t.rodina)),
        {m_t.typ, m_t.verze.verze});
    // max() returns one row even when nothing matches, so NULL is what marks a first version,
    // which gets no PreviousVersion.
    if (q.next() && !q.value(0).isNull())
      m_tabulka.nastavAtribut(QStringLiteral("PreviousVersion"), TextVerzeRozdilu(m_t.rodina, q.value(0).toInt()));
    return sekce(Ukoncene) && sekce(Zmenene) && sekce(Nove);
  }
  return sekce(Vsechny);
}

} // namespace

QList<TVerzeRegistru> VerzeExportu(const QSqlDatabase &db, TRodina rodina, const QString &typ, qint32 verze,
                                   int typExport) {
  QList<TVerzeRegistru> v;
  const QList<TVerzeRegistru> vsechny = VerzeRegistru(db, rodina, typ);
  // The register is read newest first, so it is walked backwards. With versions 12, 11 and 10 and
  // 11 chosen, type 1 gives 11 and type 0 gives 11, 12.
  for (auto it = vsechny.crbegin(); it != vsechny.crend(); ++it)
    if (typExport == 1 ? it->verze == verze : it->verze >= verze)
      v.append(*it);
  return v;
}

bool PripravDokumentExportu(TXmlDokument &dokument, TRodina rodina, const QString &typ, const QString &soubor,
                            bool prepsatSoubor, QString &chyba) {
  const QString koren = KorenRozdilu(rodina);
  if (prepsatSoubor || !QFileInfo::exists(soubor)) {
    dokument.novy();
    dokument.vytvorKoren(koren);
    return true;
  }
  if (!dokument.nacti(soubor, chyba))
    return false;
  TXmlUzel k = dokument.koren();
  if (!k.platny()) {
    dokument.vytvorKoren(koren);
    return true;
  }
  if (k.nazev() != koren) {
    chyba = QStringLiteral("Soubor obsahuje rozdíly číselníků %1, ne číselníků %2.")
                .arg(k.nazev() == QLatin1String("CisVZP") ? QStringLiteral("VZP") : k.nazev() == QLatin1String("CisSUKL") ? QStringLiteral("SÚKL") : k.nazev(),
                     OznaceniRodiny(rodina));
    return false;
  }
  // Tables of other kinds stay, so one file can collect several kinds. Because all versions of
  // this kind are removed, this has to run once before the first ExportujVerzi, not between
  // versions.
  for (TXmlUzel t : k.potomci())
    if (t.nazev() == QLatin1String("Table") && t.atribut(QStringLiteral("Type")) == typ)
      t.odeber();
  return true;
}

bool ExportujVerzi(const QSqlDatabase &db, TXmlUzel koren, const TTabulkaExportu &tabulka, TPrubehNacteni &prubeh) {
  Export e(db, koren, tabulka, prubeh);
  return e.proved();
}

} // namespace hx::ciselniky
