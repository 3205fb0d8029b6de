// The insured-number check files of the insurer documents without their windows: the numbers sent ("*.I01"),
// the insurance periods read back ("*.O01"), the corrections of the documents' insurer and kind of insurance
// from them, and the numbers the insurer did not confirm.
#pragma once

#include "patients/register/kontrola_rc.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

namespace hx::billing {

/// The distinct insured numbers of the year's documents without a patient link and without a batch, in
/// ascending order; each is written with `hx::registr::ZapisRadkuI01` (numbers under 9 characters are not).
QStringList NactiCislaPojistencuProKontrolu(const QSqlDatabase &db, int rok);

/// The periods of one run of lines of an insured number.
struct TSkupinaCP {
  QString cisPojist; ///< trimmed
  QList<hx::registr::TObdobiPojisteni> pojisteni;
};

/// The answer as read: the groups in file order and the numbers not confirmed, once per such line.
struct TOdpovedCP {
  QList<TSkupinaCP> skupiny;
  QStringList chybnaCisla;
};

/// Reads the answer line by line: a usable line (insurer other than "110" and "990", insured mark above "0")
/// adds its period to the group of its number, or starts a new group when the previous usable line had another
/// number; an unusable line only reports its number. An end after 31.12.2099 is the open end. False at the
/// first usable line whose dates are no DDMMYYYY dates, or for an empty file, with a message naming the file
/// and the line; nothing of the answer is then to be used.
bool NactiOdpovedCP(const QByteArray &obsah, const QString &soubor, TOdpovedCP &odpoved, QString &chyba);

/// Sets the insurer and kind of insurance of the group's documents of the year (without a patient link and
/// without a batch) from the first period covering each one's latest date, in one transaction; the count of
/// documents changed; `nepokryte`, when given, grows by the documents whose latest date no period covers, which
/// stay as they are. A document held by another workstation or a server error is thrown (EHX_Databaze) with
/// the group rolled back.
int OpravDokladyCP(const QSqlDatabase &db, int rok, const TSkupinaCP &skupina, int *nepokryte = nullptr);

} // namespace hx::billing
