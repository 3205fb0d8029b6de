// The types the run's reads hand the batch writer and the record writers: the selected documents, their rows
// in written order by document, and the loading of a year's batches.
#pragma once

#include "billing/run/vyuctovani.h"
#include "core/data/records_practice.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtCore/QVariantList>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlRecord>

#include <span>
#include <utility>

namespace hx::billing {

/// The documents whose rows are loaded: their numbers in one year, with the values of the condition.
struct TVyberDokladu {
  QVariantList hodnoty;
  TVyberDokladu(qint16 rok, const QList<qint32> &doklady) : hodnoty{PoleCisel(doklady), rok} {}
  /// A join of a table alias to the numbers: the numbers are a table of the join rather than a list to look each
  /// row up in, so that the server plans with as many documents as there are.
  QString pro(const QString &alias) const {
    return QStringLiteral("join unnest(?::int[]) as vyber_%1(dokl) on vyber_%1.dokl = %1.dokl and %1.rok = ?").arg(alias);
  }
  /// A condition of a table alias on the numbers, for the procedure lines: the server keeps the year's lines whose
  /// number is in the list, looked up by a hash of it, and sends them as they lie, where a join builds every line
  /// anew. The planner weighs each number of such a list, once per index it considers, which costs more than a join
  /// saves on tables of fewer rows or more indexes.
  QString kde(const QString &alias) const {
    return QStringLiteral("%1.dokl = any(?::int[]) and %1.rok = ?").arg(alias);
  }
};

/// The rows of a statement in its order, which puts each document's rows together, and where each
/// document's rows lie: one list for all of them rather than a list per document.
template <class R> class TRadkyPodleDokladu {
public:
  TRadkyPodleDokladu() = default;
  /// Rows in which the rows of each document come one after another.
  explicit TRadkyPodleDokladu(QList<R> &&radky) : m_radky(std::move(radky)) {
    const R *r = m_radky.constData();
    for (qsizetype i = 0, n = m_radky.size(); i < n;) {
      const qint32 dokl = r[i].dokl;
      qsizetype j = i + 1;
      while (j < n && r[j].dokl == dokl)
        ++j;
      Q_ASSERT_X(!m_useky.contains(dokl), "TRadkyPodleDokladu", "rows of a document not ordered together");
      m_useky.insert(dokl, {i, j - i});
      i = j;
    }
  }
  /// The document's rows in the statement's order; none for a document without rows.
  std::span<const R> value(qint32 dokl) const {
    const auto u = m_useky.constFind(dokl);
    return u == m_useky.cend() ? std::span<const R>() : std::span<const R>(m_radky.constData() + u->first, u->second);
  }

private:
  QList<R> m_radky;
  QHash<qint32, std::pair<qsizetype, qsizetype>> m_useky; ///< the first row and the count by document
};

/// The rows of the documents being written, loaded with one query per table for all of them and kept by
/// document number in their written order.
struct TRadkyDokladu {
  TRadkyPodleDokladu<TRec_PojVykony> vykony; ///< with the line's diagnosis
  TRadkyPodleDokladu<TRec_PojLeciva> leciva;
  QSet<QUuid> skupinyLeciv; ///< ids of the lines that are some document's indication group
  TRadkyPodleDokladu<TRec_PojDiagnozy> diagnozyO;
  TRadkyPodleDokladu<TRec_PojNahrady> nahradyH;
  TRadkyPodleDokladu<TRec_PojVykony05> vykony05;
  TRadkyPodleDokladu<TRec_PojVykony36> vykony36;
  TRadkyPodleDokladu<TRec_PojVykony80> vykony80;
  QHash<qint32, QSqlRecord> hlavy; ///< the rows of the headers that have one of their own (`kRozsireni`)

  void nacti(const QSqlDatabase &db, const TVyberDokladu &v, const QSet<QString> &typy);
};

/// The documents of the batches of one year by batch, in their written order, and the rows of all of them.
void nactiDokladyDavek(const QSqlDatabase &db, qint16 rok, const QList<qint32> &davky,
                       QHash<qint32, QList<TRec_PojDoklady>> &doklady, TRadkyDokladu &radky);

} // namespace hx::billing
