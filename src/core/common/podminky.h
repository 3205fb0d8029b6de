// Conditions with bound values: the typed range lists and code lists of the selections become SQL with `?`
// placeholders and the values bound to them, so that no typed text is ever part of a statement.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtCore/QVariant>

/// A condition: SQL with `?` placeholders and the values bound to them in order.
struct TPodminka {
  QString sql;
  QVariantList hodnoty;
  bool prazdna() const { return sql.isEmpty(); }
};

/// Conditions joined with " and " (or " or "), each present only when not empty.
class TPodminky {
public:
  void pridej(const TPodminka &p);
  void pridej(const QString &sql, const QVariantList &hodnoty = {}) { pridej(TPodminka{sql, hodnoty}); }
  /// The parenthesised join; empty when no condition was added.
  TPodminka spoj(int typSpojeni = 0) const;

private:
  QList<TPodminka> m_podminky;
};

/// A range list ("001,002-101,501") on a text column: items split at ',' (empty ones dropped, none trimmed),
/// an item of exactly two non-empty parts around '-' an inclusive range, any other item (5-, -5, 1-5-7)
/// compared whole; joined by " or "; empty for a list without an item. The values are bound as texts of no
/// declared type, so the server compares them as it compared the quoted literals of old.
TPodminka PodminkaRozsahuText(const QString &rozsah, const QString &sloupec);
/// The same on a numeric column: whole numbers bound without their blanks, any other value as its text, which
/// the server refuses (checked before by `ZkontrolujRozsahCisel`).
TPodminka PodminkaRozsahuCislo(const QString &rozsah, const QString &sloupec);
/// One equality per value, joined by " or "; empty for no value.
TPodminka PodminkaSeznamu(const QStringList &hodnoty, const QString &sloupec);
/// The same for GUIDs, each bound in its text form with braces.
TPodminka PodminkaSeznamuGuid(const QList<QUuid> &hodnoty, const QString &sloupec);

/// Checks a range text of codes: every item one code or two joined by one '-', none of them empty. False with
/// a Czech message naming the wrong item.
bool ZkontrolujRozsahKodu(const QString &rozsah, QString &chyba);
