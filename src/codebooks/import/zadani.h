// What the load dialogs propose and check before a codebook file is loaded: the version, the file name and
// its filter, the database structure the kind and version need, and the column count of the first line.
#pragma once

#include "codebooks/import/druhy.h"
#include "core/session/kontrola.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QDate>
#include <QtCore/QString>

class QSqlDatabase;

namespace hx::ciselniky {

/// The insurer version proposed on a day: 90 and 10 more for every quarter day (1.4.1994, 1.7.1994, …)
/// before it, and 20 more once that reaches 770.
qint32 NavrhVerzeVZP(const QDate &dnes);
/// The drug-agency version proposed on a day: the first of its month as yyyymmdd.
qint32 NavrhVerzeSUKL(const QDate &dnes);
/// The version as the edit shows it: five digits for the insurer, eight for the drug agency.
QString TextVerzeDialogu(TRodina rodina, qint32 verze);

/// The drug-agency file name of a version: the kind's source-file base with the version's characters 3
/// to 8 (yymmdd) in place of "#VERZE#"; the pattern has "??????" there.
QString NazevSouboruSUKL(const QString &typ, const QString &verze);
QString VzorSouboruSUKL(const QString &typ);
/// The file dialog's filter in the "text|pattern|text|pattern" form of the dialogs.
QString FiltrSouboru(TRodina rodina, const QString &typ, const QString &verze);
/// The file proposed when the dialog opens: the file name in the exchange folder (with its trailing separator).
QString NavrhSouboru(TRodina rodina, const QString &typ, const QString &verze, const QString &slozka);
/// The file name after the version changed, while the user has not edited it; the name itself when the
/// version does not yet make one.
QString SouborPoZmeneVerze(TRodina rodina, const QString &typ, const QString &soubor, const QString &verze);

/// Columns of a first line: commas outside double quotes of an insurer file, semicolons of the positive
/// list (both with one more when the line ends with a comma that separates nothing), "|" of a drug-agency
/// file.
int ZjistiPocetSloupcu(QByteArrayView radek);
int ZjistiPocetSloupcuStrednik(QByteArrayView radek);
int ZjistiPocetSloupcuSUKL(QByteArrayView radek);
/// The column count a file of the kind and version has.
int OcekavanyPocetSloupcu(TRodina rodina, const QString &typ, qint32 verze);

/// The first structure rule that a database of structure `struktura` (a.b.c.d as a×10^12 + b×10^8 +
/// c×10^4 + d) fails for the kind and version; empty when it passes them all. The difference import
/// names the first rule's subject for both of its kinds alike.
QString KontrolaStruktury(TRodina rodina, const QString &typ, qint32 verze, qint64 struktura,
                          bool importRozdilu = false);

/// The values a load dialog is confirmed with.
struct TZadaniDialogu {
  TRodina rodina = TRodina::VZP;
  QString typ;
  QString verze; ///< the version as typed
  TDateTime platnostOd;
  TDateTime platnostDo;
  QString soubor;
};

/// The dialog's checks in their order, the first failure with its message and the control to focus:
/// the version, the validity, the version order against the register read on `db`, the file, the database
/// structure and the first line's column count. Server errors are thrown.
hx::session::ChybaZadani KontrolaZadaniNacteni(const QSqlDatabase &db, const TZadaniDialogu &z, qint64 struktura);

} // namespace hx::ciselniky
