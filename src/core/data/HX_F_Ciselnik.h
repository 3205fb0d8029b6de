// An in-memory codebook: codes, values and display texts, loaded from a table or a query.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QSqlQuery;
class QSqlRecord;

/// A small codebook held as three parallel lists in loading order; item i of `Kody`, `Hodnoty` and
/// `PolozkyCiselniku` belong together. Codes need not be unique: a search by code takes the first item, and
/// codes compare exactly, letter case included. Controls filled by the `Napln_` operations without a selection
/// hold the items at the codebook's positions, which is how their chosen position is turned back into a code.
/// List views are tree widgets with the columns caption (empty), code and value.
class THX_F_Ciselnik : public QObject {
  Q_OBJECT
public:
  explicit THX_F_Ciselnik(QObject *owner = nullptr);

  QStringList Kody;
  QStringList Hodnoty;
  QStringList PolozkyCiselniku; ///< the code, " - " and the value
  QString VychoziKod;

  void Clear();
  void Empty() { Clear(); }
  /// Appends one item; a default item makes its code the default, a later default replacing an earlier one.
  void Add(const QString &kod, const QString &hodnota, bool vychozi = false);

  /// The whole table ordered by the code column, on the data module's connection; the first row whose
  /// "vychozi" is true gives the default. False, with the codebook empty, for an empty table. Table and column
  /// names come from the program; a column the table lacks throws EHX_Databaze, as do server errors.
  virtual bool NactiCiselnik(const QString &Ciselnik_TableName, const QString &kod_name, const QString &hodnota_name);
  /// As NactiCiselnik, with the value joined by one blank from the non-empty texts of the named columns, in the
  /// order the columns have in the table.
  bool NactiCiselnikHodnoty(const QString &Ciselnik_TableName, const QString &kod_name, const QStringList &hodnoty_name);
  /// Every row of an open query, from its first row to its end; false for a query that is not active or has no
  /// row.
  bool NactiCiselnikDataSet(QSqlQuery &DS_Ciselnik, const QString &kod_name, const QString &hodnota_name);

  bool IsEmpty() const { return Kody.isEmpty(); }
  qint32 PocetPolozek() const { return qint32(Kody.size()); }
  /// The item at a position; false, with the outputs unchanged, when there is no item there.
  bool Get(qint32 ItemIndex, QString &Kod, QString &Hodnota) const;
  QString ZjistiKod_Index(qint32 ItemIndex) const;
  QString ZjistiHodnotu_Kod(const QString &Kod) const;
  bool KontrolaKod(const QString &Kod) const;
  /// The position of the first item of the code, -1 when there is none.
  qint32 indexKodu(const QString &kod) const;

protected:
  /// Runs "select * from <table> order by <kod_name>" on the data module's connection; `pridejRadky` with
  /// `podleCisel` then puts codes of digits only first, in the order of their numbers.
  static QSqlQuery dotazTabulky(const QString &tabulka, const QString &kodName);
  /// Positions an open query on its first row; false when it has none.
  static bool naPrvniRadek(QSqlQuery &q);
  /// The position of a column of the query (names compared without regard to case), or EHX_Databaze when
  /// the query has no such column.
  static int indexSloupce(const QSqlQuery &q, const QString &sloupec);
  /// The current row's column as text; empty for NULL.
  static QString textBunky(const QSqlQuery &q, int index);
  static bool logickaHodnota(const QSqlQuery &q, int index);
  /// Adds the rows from the current one to the end; `vychoziSloupec` true takes the default from "vychozi".
  /// `navic` is called for every added row, for the lists of the descendants. Column positions are found
  /// once, before the first row. `podleCisel` moves the added codes of one to eighteen digits 0–9 before all
  /// others, by their number, keeping the rows' order among codes of one number and among the others (so
  /// 1, 2, … 10, 99, then the rest as the server sorted them); `navicSeznam`, the list `navic` fills, moves
  /// with them.
  void pridejRadky(QSqlQuery &q, const QString &kodName, const QStringList &hodnotaSloupce, bool slozenaHodnota,
                   bool vychoziSloupec, const std::function<void(const QSqlQuery &)> &navic = {},
                   QStringList *navicSeznam = nullptr, bool podleCisel = false);
};

/// A codebook with a replacement code per item (the code the insurers' files use for it).
class THX_F_CisNahrady : public THX_F_Ciselnik {
  Q_OBJECT
public:
  explicit THX_F_CisNahrady(QObject *owner = nullptr);

  QStringList KodyNah;

  using THX_F_Ciselnik::NactiCiselnik;
  /// As the base loader, filling `KodyNah` from the column `kodNah_name`; through a reference of the base the
  /// three-argument loader runs and leaves `KodyNah` alone.
  bool NactiCiselnik(const QString &Ciselnik_TableName, const QString &kod_name, const QString &hodnota_name,
                     const QString &kodNah_name);
};

/// A codebook with a default flag per item, as "True" or "False".
class THX_F_CisNalezyUkony : public THX_F_Ciselnik {
  Q_OBJECT
public:
  explicit THX_F_CisNalezyUkony(QObject *owner = nullptr);

  QStringList VychoziUkony;

  using THX_F_Ciselnik::NactiCiselnikDataSet;
  /// Every row of an open query with its flag from the column `vychozi_name`; the default code is left alone.
  bool NactiCiselnikDataSet(QSqlQuery &DS_Ciselnik, const QString &kod_name, const QString &hodnota_name,
                            const QString &vychozi_name);
};
