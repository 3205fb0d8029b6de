// What the codebook browsers do without a window: the list statement, its rows read block by block
// through a server cursor, the checks of the selection dialogs, the structure gates, the texts of the
// version panel and the display formats of the grid.
#pragma once

#include "core/common/podminky.h"
#include "codebooks/import/druhy.h"
#include "core/types/datetime.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlRecord>

class QSqlQuery;

namespace hx::ui::filtr {
struct Platnost;
}

namespace hx::prohlizece {

/// Every character is a digit 0 to 9; an empty text counts as such (the search is then by code).
bool jenCislice(const QString &text);

/// The column begins with the typed text or, with `uprostred`, holds it anywhere; letter case does not
/// matter. The text enters as a literal and keeps the LIKE meaning of the "%" and "_" it holds.
QString podminkaHledani(const QString &sloupec, const QString &text, bool uprostred);

/// The parts of a browser's list statement.
struct TDotaz {
  QString sloupce = QStringLiteral("*"); ///< the select list
  QString zdroj;                         ///< the table or view, with its alias ("CisVZP_HVLP as CisHVL")
  QStringList podminky;                  ///< conditions that make the list count as filtered
  QStringList pevnePodminky;             ///< conditions that do not (a picker's fixed restriction)
  QString poradi;                        ///< the order by list
  int limit = 0;                         ///< rows at most; 0 without a limit
  QVariantList hodnoty;                  ///< the values of the conditions' placeholders, in their order

  QString sql() const;
};

/// The rows of a list read so far: the column names once and the values of each row.
class TRadky {
public:
  void vyprazdni();
  /// Appends every row of an active query, taking its columns from the first query read.
  void pridej(QSqlQuery &q);
  int pocet() const { return int(m_hodnoty.size()); }
  bool jePrazdny() const { return m_hodnoty.isEmpty(); }
  /// -1 for a column the statement does not return; names compare without regard to letter case.
  int sloupec(const QString &nazev) const;
  QVariant hodnota(int radek, int sloupec) const;
  QVariant hodnota(int radek, const QString &nazev) const { return hodnota(radek, sloupec(nazev)); }
  /// The row as a record for the row fillers; an empty record for a row that is not there.
  QSqlRecord zaznam(int radek) const;
  /// The first row from `od` on whose key column holds the key (integers and GUIDs alike); -1 when none does.
  int najdi(const QString &sloupecKlice, const QVariant &klic, int od = 0) const;

private:
  QSqlRecord m_sablona;
  QHash<QString, int> m_index;
  QList<QVariantList> m_hodnoty;
};

/// The key of a row is empty: 0, null, or the all-zero GUID.
bool jePrazdnyKlic(const QVariant &klic);

/// A list read through a server cursor in blocks, so that a list of a hundred thousand rows opens as
/// fast as one of a hundred: the grid asks for the next block when it scrolls to the end. The cursor
/// lives in a transaction of the window's connection, which ends once the last row is read.
class TKurzor {
public:
  static constexpr int kBlok = 200;

  explicit TKurzor(QString nazev = QStringLiteral("hx_prohlizec")) : m_nazev(std::move(nazev)) {}
  ~TKurzor();
  TKurzor(const TKurzor &) = delete;
  TKurzor &operator=(const TKurzor &) = delete;

  /// Ends the previous reading (its transaction is committed), begins a transaction, opens the cursor
  /// over the statement and reads the first block into the emptied rows. A server error is thrown, and
  /// nothing stays open.
  void otevri(const QSqlDatabase &db, const QString &sql, TRadky &radky, const QVariantList &hodnoty = {});
  /// Reads the next block; false when the cursor had nothing more. A server error is thrown.
  bool dalsi(TRadky &radky);
  /// Reads on until the key is found or the rows end; the row found, else -1.
  int najdi(TRadky &radky, const QString &sloupecKlice, const QVariant &klic);
  bool maDalsi() const { return m_otevreny; }
  /// Closes the cursor and commits its transaction.
  void zavri();
  /// Closes the cursor and lets go of the connection, which is about to close.
  void odpoj();

private:
  void cti(TRadky &radky);

  QString m_nazev;
  QSqlDatabase m_db;
  bool m_otevreny = false;
};

/// The validity date at which the drug lists rate their rows: the chosen day of a selection at one date
/// (today with "Dnes"), today for all validities or any other stored value.
TDateTime datumHodnoceni(const hx::ui::filtr::Platnost &platnost);

/// The specialty list of the procedures' selection: letters A to Z, digits, "," and "-" only; pieces
/// between commas of one code or of a range of two different codes in rising (ordinal) order.
struct TChybaOdbornosti {
  bool chyba = false;
  int pozice = -1; ///< the first character that is not allowed, -1 for an error of a piece
};
TChybaOdbornosti ZkontrolujOdbornosti(const QString &text);

/// The newest structure step whose objects the drug lists use: the rating functions and the insurer's
/// positive list.
QString verzeHodnoceniLeku();
/// The database's structure (as the data module read it at login) is at least that version.
bool jeStrukturaAktualni(qint64 verzeDatabaze, const QString &minimalni);
/// The warning of a structure too old for the list.
QString zpravaStaraStruktura(const QString &nazevCiselniku, const QString &minimalni);

/// "00125" for the insurer's versions, the plain number (yyyymmdd) for the drug agency's.
QString textVerze(hx::ciselniky::TRodina rodina, qint32 verze);

/// A value as the grid shows it under a display format of the list's design: "dd/mm/yyyy" the date with
/// the locale's dots, ",#0.00" and kin the number with the locale's grouping and that many decimals,
/// "#" a whole number without grouping and nothing for zero. Without a format dates show as d.M.yyyy.
QString formatujHodnotu(const QVariant &hodnota, const QString &format);

/// The printout "Opis číselníku": every row of the table that the selection's validity allows, ordered by
/// code and validity, whatever the search or the row limit.
struct TOpisCiselniku {
  QString report;  ///< the report's name, "R_CisDOP"
  QString dataset; ///< the user name of the rows in the report, "Q_CisDOP_Rep"
  QString nadpis;  ///< the title parameter "NadpisSestavy"
  QString sql;
  QVariantList hodnoty; ///< bound to the statement's placeholders
};
TOpisCiselniku OpisCiselniku(const QString &report, const QString &dataset, const QString &nadpis,
                             const QString &tabulka, const TPodminka &filtr);

} // namespace hx::prohlizece
