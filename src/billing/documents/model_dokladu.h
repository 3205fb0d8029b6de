// The insurer document model: the eleven document kinds with their tables and rules, the editor's in-memory line
// tables and the open document as the editor holds it while it is changed.
#pragma once

#include "core/data/records_documents.h"
#include "core/data/records_fill.h"
#include "core/data/records_lines.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlRecord>

namespace hx::doklady {

/// The line kinds of a document: procedures, drugs (the drug documents under a procedure document) and aids.
enum class DruhRadku { Vykony, Leciva, Pomucky };

/// What one document type is made of.
struct TypDokladu {
  QString typdok;        ///< "01", "01s", "05", "06", "12", "14", "34", "36", "80", "03", "03s"
  QString rozsireni;     ///< header extension table, empty for none
  QString tabulkaRadku;  ///< "PojVykony" or "PojLeciva"
  QString rozsireniRadku; ///< line extension table, empty for none
  QString typLeciv;      ///< the type of its drug documents, empty for none
  QString tabulkaVykonu; ///< in-memory procedure table, empty for none
  QString tabulkaLeciv;  ///< in-memory drug table
  QString tabulkaPomucek; ///< in-memory aid table
  bool hlavniDiagnoza = false;
  int ostatnichDiagnoz = 0; ///< other-diagnosis boxes of the header
  bool nahradyDokladu = false;
  bool diagnozaRadku = false;
  bool nahradaRadku = false;
};

/// The nine types the editor handles, in the order of the editor's panels.
const QStringList &typyEditoru();
/// The type's description; null for an unknown type.
const TypDokladu *typDokladu(const QString &typdok);
/// True for the drug documents "03" and "03s", which hang on a main document.
bool jeDokladLeciv(const QString &typdok);
/// The caption of a kind of document for the desk's new-document menu ("Ambulantní péče", ...).
QString nazevTypuDokladu(const QString &typdok);

/// A stored row counts as valid when its `neplatny` is NULL or not 1.
inline bool jePlatny(const QVariant &neplatny) { return neplatny.isNull() || neplatny.toInt() != 1; }

/// One column of an in-memory line table.
struct SloupecTabulky {
  QString nazev;
  QMetaType::Type typ;
  QString titulek; ///< empty: not shown
  int sirka = 0;
};

/// An in-memory line table of the editor (`MD_Vykony01` ...). Every row carries the common columns `new`,
/// `puvId`, `id`, `ozn`, `neplatny`, `porCis` and the table's own; rows are records that the `NaplnRec_..._MD`
/// readers take. It is also the model of the table's grid.
class TPametovaTabulka : public QAbstractTableModel {
  Q_OBJECT
public:
  /// The table of that name with its columns (`MD_Vykony01` ... `MD_Pomucky14`).
  explicit TPametovaTabulka(const QString &nazev, QObject *parent = nullptr);

  QString nazev() const { return m_nazev; }
  const QList<SloupecTabulky> &sloupce() const { return m_sloupce; }
  /// An empty row of the table's columns.
  QSqlRecord prazdnyRadek() const;

  int pocet() const { return m_radky.size(); }
  bool prazdna() const { return m_radky.isEmpty(); }
  const QSqlRecord &radek(int i) const { return m_radky.at(i); }
  /// Appends a row (taking the values of the columns the table has); numbers the rows again.
  int pridej(const QSqlRecord &radek);
  void nahrad(int i, const QSqlRecord &radek);
  void odeber(int i);
  void vyprazdni();
  /// The index of the row with that `id`, or -1.
  int najdi(const QUuid &id) const;
  /// Sets one column of one row (marking, invalidation).
  void nastav(int i, const QString &sloupec, const QVariant &hodnota);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  void precisluj();
  QString m_nazev;
  QList<SloupecTabulky> m_sloupce;
  QList<int> m_zobrazene;
  QList<QSqlRecord> m_radky;
};

/// A record's fields into the row's columns of the same name (columns the record lacks keep their values).
void zapisDoRadku(const hx::data::RecordInfo &info, const void *rec, QSqlRecord &radek);
template <class Rec> void zapisDoRadku(const Rec &rec, QSqlRecord &radek) { zapisDoRadku(Rec::recordInfo(), &rec, radek); }
/// A row into a record (every field of the record from the column of its name; missing columns leave it empty).
template <class Rec> Rec zRadku(const QSqlRecord &radek) {
  Rec r{};
  hx::data::naplnVcetneOdvozenych(radek, r);
  return r;
}

/// The open document as the editor holds it: the header (with the typed extension of types 12, 14, 34, 36), the
/// other diagnoses, the compensation codes and the line tables of its type.
struct TDokladEditoru {
  TRec_PojDoklady hlavicka{};
  TRec_PojDoklady12 hlavicka12{};
  TRec_PojDoklady14 hlavicka14{};
  TRec_PojDoklady34 hlavicka34{};
  TRec_PojDoklady36 hlavicka36{};
  QStringList ostatniDiagnozy; ///< "O", in order
  QStringList nahrady;         ///< document compensation codes ("H"), in order
  TPametovaTabulka *vykony = nullptr; ///< null for a type without procedures
  TPametovaTabulka *leciva = nullptr;
  TPametovaTabulka *pomucky = nullptr;
};

/// The eleven in-memory tables of the editor, made once and shared by its types.
class TTabulkyEditoru {
public:
  explicit TTabulkyEditoru(QObject *vlastnik);
  TPametovaTabulka *tabulka(const QString &nazev) const;
  /// Binds the document's line tables to its type; the tables of other types are left as they are.
  void priradTypu(TDokladEditoru &doklad, const QString &typdok) const;
  QList<TPametovaTabulka *> vsechny() const { return m_tabulky; }

private:
  QList<TPametovaTabulka *> m_tabulky;
};

} // namespace hx::doklady
