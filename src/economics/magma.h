// The export of a month's insurer invoices to the accounting system: its settings file, the split of each
// invoice into postings by cost centre and auxiliary symbol, and the whole import file.
#pragma once

#include "core/types/currency.h"
#include "core/types/datetime.h"
#include "print/sestava.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTime>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

/// What the conditions dialog hands the run.
struct THX_F_MAGMA02_Nastaveni {
  qint16 rok = 0;
  qint16 mesic = 0;
  TDateTime datExport;
  QTime casExport;
  qint16 cisloExport = 1;
  QString soubor;
};

namespace hx::ekonomika {

/// The settings file "HX_MAGMA.xml"; a part it lacks reads as empty (no entries, empty text).
struct TNastaveniMagma {
  struct Pojistovna {
    QString kod, ucet, ucetZum;
  };
  struct PSymbol {
    QString kod, ucet, ucetZum, nakJedn;
  };
  struct Stredisko {
    QString kod;
    bool maPojistovny = false;
    QList<Pojistovna> pojistovny;
    bool maPsymboly = false;
    QList<PSymbol> psymboly;
  };
  QString verze, mandant, klient, ucetMD;
  QList<Stredisko> strediska;
  /// Cost centre code → its export code, the first entry of a code winning.
  QList<std::pair<QString, QString>> prevodStredisek;

  /// The entry of the code, else the one with an empty code; null when neither exists.
  const Stredisko *stredisko(const QString &kod) const;
  QString exportniKod(const QString &stred) const;
};

/// Reads the settings file; false with a Czech message naming the file when it cannot be read as XML
/// or its document element is not `magma`.
bool NactiNastaveniMagma(const QString &soubor, TNastaveniMagma &n, QString &chyba);
/// "uct_" + mandant + "_" + year + two-digit month + ".txt".
QString VychoziSouborMagma(const QString &mandant, int rok, int mesic);

/// One part of an amount split by points: a cost centre of an invoice, or an auxiliary symbol of a centre.
struct TCastRozuctovani {
  QString kod;
  qint64 body = 0;
  Currency kcBody, pma, zum, prepocteneKcBody, celkemKc;
};

/// Splits `castka` over the parts in order, each but the last its points' share rounded to hellers (half to
/// even), the last what is left. `podleBodu`: the points' share is `prepocteneKcBody` and `celkemKc` adds
/// material and fees to it; otherwise the share is `celkemKc` itself, parts without points taking their own
/// material and fees.
void RozdelCastku(QList<TCastRozuctovani> &casti, Currency castka, bool podleBodu);

struct TPolozkaMagma {
  QString kod, stred, ucet, ucetZum, nakJedn;
  qint64 body = 0;
  Currency kcBody, pma, zum, prepocteneKcBody, celkemKc;
};

/// An invoice as the export reads it, with its payer insurer.
struct TFakturaMagma {
  qint16 rok = 0;
  qint64 cisFak = 0;
  qint16 typFak = 0;
  QString poskytIcz, platceKodPoj, poskytPoznamka, vydFond;
  TDateTime datVys, datDan, datSpl;
  Currency celkem, celkemKUhrade;
};

/// The batches that invoices cover, their lines summed by cost centre and by centre and auxiliary symbol, and
/// the providing doctors' centres of invoices without batches: a month of invoices is read in a few statements
/// rather than a few per invoice. Server errors are thrown.
class TDavkyFaktur {
public:
  struct Davky {
    int pocet = 0;
    /// (points + capitation points) × rate + material + fees + flat payments, over the batches.
    Currency celkem;
    /// By the centre's code, in its order.
    QList<TCastRozuctovani> strediska;
    /// The centre's code as the batches carry it → its auxiliary symbols in their order.
    QHash<QString, QList<TCastRozuctovani>> symboly;
  };

  /// A centre's auxiliary symbol's share of the amount, with the centre's code as the batches carry it.
  struct Symbol {
    QString stred;
    TCastRozuctovani cast;
  };
  /// What was read of an invoice's batches, in place: their number and total, its centres' shares in their order,
  /// and its centres' symbols (by centre, each centre's in their order; none of a line without a centre).
  struct Souhrn {
    int pocet = 0;
    Currency celkem;
    std::span<const TCastRozuctovani> strediska;
    std::span<const Symbol> symboly;
  };

  /// The invoices of the month (`Faktury.rok`, `Faktury.mesic`).
  static TDavkyFaktur mesice(const QSqlDatabase &db, qint16 rok, qint16 mesic);
  /// One invoice.
  static TDavkyFaktur faktury(const QSqlDatabase &db, qint16 rok, qint64 cisFak);

  /// The batches of the invoice (none when it has no batch).
  Davky davky(qint16 rok, qint64 cisFak) const;
  /// The same without a copy, valid while this lives.
  Souhrn souhrn(qint16 rok, qint64 cisFak) const;
  /// The cost centre of the doctor who provided an invoice without batches: by `poskytIcz`, or the capitation
  /// doctor when it is empty, valid on the tax date; false when there is none. Asked once per doctor and date.
  bool strediskoLekare(const QString &poskytIcz, TDateTime datDan, QString &stred) const;

private:
  // A month's invoices are tens of thousands: their shares lie in three flat lists rather than in lists and tables
  // of their own, which took longer to make and to free than the file took to write.
  using Klic = std::pair<qint16, qint64>;
  struct Faktura {
    Klic klic;
    int pocet = 0;
    Currency celkem;
    qsizetype strediskaOd = 0, strediskaPocet = 0, symbolyOd = 0, symbolyPocet = 0;
  };
  void nacti(const QString &podminka, const QVariantList &hodnoty);
  /// The invoices of the batches under the condition, each with its batches' count and total.
  void nactiDavky(const QString &podminka, const QVariantList &hodnoty);
  /// The invoice's place among those with batches; their number for one without.
  std::size_t najdi(const Klic &k) const;

  QSqlDatabase m_db;
  /// By year and number.
  std::vector<Faktura> m_faktury;
  mutable std::size_t m_dalsi = 0;
  std::vector<TCastRozuctovani> m_strediska;
  std::vector<Symbol> m_symboly;
  mutable QHash<QPair<QString, double>, std::optional<QString>> m_lekari;
};

/// The invoice's postings by cost centre (and auxiliary symbol where the settings say so), from its batches.
QList<TPolozkaMagma> RozuctujFakturu(const TDavkyFaktur &davky, const TFakturaMagma &f, bool zumVPlneVysi,
                                     const TNastaveniMagma &n);
/// The same, reading the one invoice's batches.
QList<TPolozkaMagma> RozuctujFakturu(const QSqlDatabase &db, const TFakturaMagma &f, bool zumVPlneVysi,
                                     const TNastaveniMagma &n);

/// The import file of the month, and the exported invoices for the printed overview.
struct TExportMagma {
  QByteArray soubor;
  qint32 faktur = 0;
  qint64 posledniFaktura = 0;
};

/// Fields of the overview's dataset, in its column order.
QStringList PoleRozuctovaniFaktur();

/// Reads the month's invoices, their batches and payers in one read-only transaction (each statement limited to
/// 120 s) and writes the file's bytes in Windows-1250 with CR LF; `prubeh` gets each invoice's position, count
/// and number. Server errors are thrown.
TExportMagma VytvorExportMagma(const QSqlDatabase &db, const THX_F_MAGMA02_Nastaveni &nastaveni,
                               const TNastaveniMagma &n, hx::tisk::TPametovyDataset &faktury,
                               const std::function<void(int pozice, int pocet, qint64 cisFak)> &prubeh = {});

} // namespace hx::ekonomika
