// An in-memory codebook: codes, values and display texts that fill combo boxes, radio groups and list views.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QComboBox;
class QSqlQuery;
class QSqlRecord;
class QTreeWidget;

namespace hx::data {
class RadioGroup;
}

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

  void Napln_ComboBox(QComboBox *box) const;
  void NaplnHodnota_ComboBox(QComboBox *box) const;
  /// The display texts of the items whose codes are listed, in the order of the list; every item of a listed
  /// code is added.
  void NaplnVyber_ComboBox(QComboBox *box, const QStringList &VyberKodu) const;
  void NaplnVyberHodnota_ComboBox(QComboBox *box, const QStringList &VyberKodu) const;
  void NastavKod_ComboBox(QComboBox *box, const QString &kod) const;
  /// Empty when the box has no items, shows no text or has no chosen position.
  QString ZjistiKod_ComboBox(const QComboBox *box) const;

  void Napln_RadioGroup(hx::data::RadioGroup *group) const;
  void NastavKod_RadioGroup(hx::data::RadioGroup *group, const QString &kod) const;
  QString ZjistiKod_RadioGroup(const hx::data::RadioGroup *group) const;

  /// One item per codebook item with the sub-items code and value; check boxes when the view's property
  /// "checkBoxes" is true.
  void Napln_ListView(QTreeWidget *view) const;
  /// The same, with a check box on every item.
  void Napln_CheckListView(QTreeWidget *view) const;
  /// One checkable item per value, the value its only sub-item.
  void Napln_CheckListView_Hodnoty(QTreeWidget *view) const;
  /// One checkable item for the first codebook item of each listed code, in the order of the list; codes the
  /// codebook lacks add nothing.
  void NaplnVyber_CheckListView(QTreeWidget *view, const QStringList &VyberKodu) const;
  void NastavKody_CheckListView(QTreeWidget *view, const QStringList &kody) const;
  void NastavKod_CheckListView(QTreeWidget *view, const QString &Kod) const;
  /// Checks the item of the code and leaves the other check marks as they are.
  void NastavDoplnKod_CheckListView(QTreeWidget *view, const QString &Kod) const;
  void NastavKod_ListView(QTreeWidget *view, const QString &Kod) const;
  /// The codes at the positions of the checked items, in item order.
  QStringList ZjistiKody_ListView(const QTreeWidget *view) const;
  QString ZjistiKod_CheckListView(const QTreeWidget *view) const;
  /// The code of the selected item, else of the current one, else empty.
  QString ZjistiKod_ListView(const QTreeWidget *view) const;

protected:
  qint32 indexKodu(const QString &kod) const;
  /// Runs "select * from <table> order by <kod_name>" on the data module's connection.
  static QSqlQuery dotazTabulky(const QString &tabulka, const QString &kodName);
  /// Positions an open query on its first row; false when it has none.
  static bool naPrvniRadek(QSqlQuery &q);
  /// The column's text, or EHX_Databaze when the row has no such column.
  static QString textSloupce(const QSqlRecord &radek, const QString &sloupec);
  static bool logickaHodnota(const QSqlRecord &radek, int index);
  /// Adds the rows from the current one to the end; `vychoziSloupec` true takes the default from "vychozi".
  /// `navic` is called for every added row, for the lists of the descendants.
  void pridejRadky(QSqlQuery &q, const QString &kodName, const QStringList &hodnotaSloupce, bool slozenaHodnota,
                   bool vychoziSloupec, const std::function<void(const QSqlRecord &)> &navic = {});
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
