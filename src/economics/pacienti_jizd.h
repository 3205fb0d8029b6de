// The patient look-ups of the travel log's row editor: the patient insured under a number at the day, the day's
// consultation times at the workplace, and the patients whose birth number or name begins with what was typed.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTime>
#include <QtSql/QSqlDatabase>

namespace hx::ekonomika {

/// An insured number as typed, without its dashes and outer spaces.
QString CisloBezPomlcek(const QString &s);

/// The patient of a journey: his insurer at the day, his name parts and the journey's destination, the contact
/// address when it has a street or a town, else the permanent one.
struct TPacientJizdy {
  QString kodPoj;
  qint32 pacId = 0;
  QString titul, prijmeni, jmeno, titulZa;
  QString ulice, obec, psc;
};
/// The patient insured under `cisPojist` at the day (the latest insurance starting by it); false for none.
bool NactiPacientaJizdy(const QSqlDatabase &db, const QString &cisPojist, TDateTime den, TPacientJizdy &p);

/// The start and end of the patient's first consultation of the day at the workplace, when both are times of day.
bool NactiCasyDekurzu(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den, QTime &od, QTime &do_);

/// A patient of the search list with the address shown: the contact one when it has a street, else the permanent.
struct TNalezenyPacientJizdy {
  QString prijmeni, jmeno, rodCis, kodPoj;
  QString ulice, obec, psc;
};
/// Up to 200 patients out of the archive whose birth number (digits typed) or "surname name" begins with `text`.
QList<TNalezenyPacientJizdy> HledejPacientyJizd(const QSqlDatabase &db, const QString &text);

} // namespace hx::ekonomika
