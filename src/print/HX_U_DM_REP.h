// The report datasets module: the named datasets the templates read (queries and memory tables), with
// their calculated fields and the events the owning printouts handle.
#pragma once

#include "print/sestava.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <memory>

/// One dataset of the module: a query that a printout gives a connection and SQL, or a memory table
/// that it fills. Calculated fields are computed for every row by `OnCalcFields` as the rows are read.
class TDatasetSestavy : public hx::tisk::IDatasetSestavy {
public:
  enum Druh { Dotaz, Pametova };
  TDatasetSestavy(QString komponenta, Druh druh, QStringList pole = {}, QStringList vypocitanaPole = {});

  QString Komponenta() const { return m_komponenta; }
  Druh druh() const { return m_druh; }
  /// Field names: the query's columns (after opening) or the memory table's, then the calculated ones.
  QStringList Pole() const;
  QStringList VypocitanaPole() const { return m_vypocitana; }

  // Queries: the printout's own connection (a connection name), its SQL and bound values.
  QString Connection;
  QString SQL;
  QVariantList Parametry;

  /// Opens the dataset: a query runs its SQL (server errors are thrown); a memory table shows its rows.
  void Open();
  void Close();
  bool Active() const { return m_aktivni; }
  /// Memory tables: appends a row by field name; unknown names are ignored.
  void Append(const QVariantMap &radek);
  void EmptyTable();

  /// The current row's field value; a calculated-fields handler sets its fields with `NastavPole`.
  QVariant FieldByName(const QString &pole) const;
  void NastavPole(const QString &pole, const QVariant &hodnota);
  int RecNo() const { return m_aktualni; }

  /// The events, forwarded to the printout that owns the dataset.
  std::function<void(TDatasetSestavy &)> OnCalcFields;
  std::function<void(TDatasetSestavy &)> AfterScroll;

  int pocetRadku() const override { return int(m_radky.size()); }
  void presun(int radek) override;
  bool hodnota(const QString &pole, QVariant &v) const override;

private:
  int index(const QString &pole) const;
  void spocitej();

  QString m_komponenta;
  Druh m_druh;
  QStringList m_pole;
  QStringList m_vypocitana;
  QList<QVariantList> m_radky;
  int m_aktualni = -1;
  bool m_aktivni = false;
};

class THX_F_DM_REP : public QObject, public hx::tisk::IZdrojDat {
  Q_OBJECT
public:
  explicit THX_F_DM_REP(QObject *parent = nullptr);
  ~THX_F_DM_REP() override;

  /// A dataset by its component name ("REP82_Q_UctyTisk"); null for an unknown name.
  TDatasetSestavy *Komponenta(const QString &nazev) const;
  /// The report datasets by the user names the templates know them by.
  QStringList UzivatelskaJmena() const { return m_jmena.keys(); }
  QString UzivatelskeJmeno(const QString &komponenta) const;
  int PocetKomponent(TDatasetSestavy::Druh druh) const;

  hx::tisk::IDatasetSestavy *dataset(const QString &jmeno) override;

private:
  QList<std::shared_ptr<TDatasetSestavy>> m_komponenty;
  QMap<QString, TDatasetSestavy *> m_jmena; ///< user name → dataset
};

/// The one instance, created at program start.
extern THX_F_DM_REP *HX_F_DM_REP;
