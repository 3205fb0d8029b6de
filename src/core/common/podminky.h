// Conditions with bound values: the typed range lists and code lists of the selections become SQL with `?`
// placeholders and the values bound to them, so that no typed text is ever part of a statement.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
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

/// A range list ("001,002-101,501") on a text column: each item with one hyphen an inclusive range,
/// any other item an equality, joined by " or "; empty for an empty list. Items are not trimmed.
TPodminka PodminkaRozsahuText(const QString &rozsah, const QString &sloupec);
/// The same on a numeric column; every value a whole number (checked by `ZkontrolujRozsahCisel`).
TPodminka PodminkaRozsahuCislo(const QString &rozsah, const QString &sloupec);
/// One equality per value, joined by " or "; empty for no value.
TPodminka PodminkaSeznamu(const QStringList &hodnoty, const QString &sloupec);

/// Checks a range text of codes: every item one code or two joined by one '-', none of them empty. False with
/// a Czech message naming the wrong item.
bool ZkontrolujRozsahKodu(const QString &rozsah, QString &chyba);
