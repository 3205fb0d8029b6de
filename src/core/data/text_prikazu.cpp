// The text of a statement as the data layer sends it: Qt's placeholders numbered for the server, the numbers the
// server keeps for a transaction written in, and what a text tells of how it may be sent.
#include "core/data/text_prikazu.h"

#include "core/data/prikazy.h"

#include <algorithm>

namespace hx::data {

namespace {

// The statement's text with each of Qt's positional placeholders, outside quoted text as Qt itself counts them,
// written by `zaOtaznik` (given its index); false for a statement Qt binds otherwise (named placeholders).
template <class F> bool prepisParametry(const QString &sql, QString &t, F &&zaOtaznik) {
  t.reserve(sql.size() + 16);
  QChar uzaviraci;
  qsizetype n = 0;
  for (qsizetype i = 0; i < sql.size(); ++i) {
    const QChar ch = sql.at(i);
    if (!uzaviraci.isNull()) {
      if (ch == uzaviraci)
        uzaviraci = QChar();
      t += ch;
      continue;
    }
    if (ch == QLatin1Char('?')) {
      zaOtaznik(n++, t);
      continue;
    }
    if (ch == QLatin1Char('\'') || ch == QLatin1Char('"') || ch == QLatin1Char('`'))
      uzaviraci = ch;
    else if (ch == QLatin1Char(':') && i + 1 < sql.size() && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_')) &&
             (i == 0 || sql.at(i - 1) != QLatin1Char(':')))
      return false;
    t += ch;
  }
  return true;
}

bool jeCisloTransakce(const QVariant &v) { return v.metaType() == QMetaType::fromType<CisloTransakce>(); }

} // namespace

// Qt's positional placeholders as the server's numbered ones. False for a statement Qt binds otherwise or whose
// count does not match.
bool cislovaneParametry(const QString &sql, qsizetype pocet, QByteArray &vystup) {
  QString t;
  qsizetype n = 0;
  if (!prepisParametry(sql, t, [&n](qsizetype i, QString &text) {
        text += QLatin1Char('$') + QString::number(i + 1);
        ++n;
      }) ||
      n != pocet)
    return false;
  vystup = t.toUtf8();
  return true;
}

bool maCislaTransakce(const QVariantList &hodnoty) {
  return std::any_of(hodnoty.cbegin(), hodnoty.cend(), jeCisloTransakce);
}

// The numbers kept by the server for the transaction written into the statement's text in place of their
// placeholders, as the setting they are read from; the other values stay bound. A text whose placeholders do not
// match its values is left as it is, to fail where it would.
void vlozCislaTransakce(QString &sql, QVariantList &hodnoty) {
  QString t;
  QVariantList zbyle;
  qsizetype n = 0;
  const bool ok = prepisParametry(sql, t, [&](qsizetype i, QString &text) {
    n = i + 1;
    if (i < hodnoty.size() && jeCisloTransakce(hodnoty.at(i))) {
      text += QStringLiteral("current_setting('hx.cislo_%1')::integer")
                  .arg(static_cast<const CisloTransakce *>(hodnoty.at(i).constData())->poradi);
      return;
    }
    text += QLatin1Char('?');
    if (i < hodnoty.size())
      zbyle << hodnoty.at(i);
  });
  if (!ok || n != hodnoty.size())
    return;
  sql = t;
  hodnoty = zbyle;
}

// A statement without values goes in a pipeline only when it is one statement, as the pipeline's protocol takes
// no more: a text with a semicolon anywhere but at its end may hold several and runs apart.
bool jedinyPrikaz(const QString &sql) {
  const QString t = sql.trimmed();
  const qsizetype i = t.indexOf(QLatin1Char(';'));
  return !t.isEmpty() && (i < 0 || i == t.size() - 1);
}

// A statement that may change the structure, after which the connection's statements are prepared anew.
bool meniStrukturu(const QString &sql) {
  return sql.contains(QLatin1String("alter"), Qt::CaseInsensitive) ||
         sql.contains(QLatin1String("drop"), Qt::CaseInsensitive) ||
         sql.contains(QLatin1String("create"), Qt::CaseInsensitive);
}

} // namespace hx::data
