// The boxes of the insurer document editor as data: which field of the header or of a line each box of a type
// shows, under which label, and the box texts of a document's header and of a line row, read back into them.
#pragma once

#include "billing/documents/model_dokladu.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlRecord>

#include <functional>
#include <utility>

namespace hx::doklady {

/// One box of a panel: the name prefix (the type follows it), its label and the field it shows.
struct TPopisPole {
  const char *prefix;
  const char *popisek;
  const char *pole; ///< empty: the box shows no field of the record
  QStringList typy; ///< empty: every type
};

/// The header boxes and the line boxes of all types, in the order of their panels.
const QList<TPopisPole> &poleZahlavi();
const QList<TPopisPole> &poleRadku();
bool proTyp(const TPopisPole &p, const QString &t);
/// A box's label, where a type names it apart.
QString popisekPole(const TPopisPole &p, const QString &t);

/// A box's name and its text.
using TTextPole = std::pair<QString, QString>;
/// The texts of the type's header boxes for the document's header, other diagnoses, compensations and number.
QList<TTextPole> textyZahlavi(const TDokladEditoru &d, const QString &t);
/// The header boxes of the type read into the document's header records and its other diagnoses.
void prectiZahlavi(TDokladEditoru &d, const QString &t, const std::function<QString(const QString &)> &hodnota);
/// The texts of the type's line boxes for a row of a line table.
QList<TTextPole> textyRadku(const QSqlRecord &r, const QString &t);
/// The type's line boxes read into the row (the tooth's quadrant and number follow the location).
QSqlRecord prectiRadek(QSqlRecord r, const QString &t, const std::function<QString(const QString &)> &hodnota);

} // namespace hx::doklady
