// The access rights and the rights groups without their windows: the checks of a right code, the syntax of a
// data right's values, the checks of a group's rows, and the group's save in one transaction.
#pragma once

#include "codebooks/practice/ciselnik_data.h"
#include "core/data/records_practice.h"

namespace hx::ciselniky {

/// The right's type as its list shows it: "0 základní - činnosti" … "4 oprávnění k pracovišti".
QStringList TypyOpravneni();
/// A right code: not empty (blanks count as empty), unique, a name, a type 0 to 4 (the type text's first
/// character). Controls `E_kod`, `E_nazev`, `ECB_typopr`.
ChybaZadani KontrolaOpravneni(const QSqlDatabase &db, const TRec_CisOpravneni &rec, const QString &typText);
QSqlRecord UlozOpravneni(const QSqlDatabase &db, const TRec_CisOpravneni &rec, bool novy);

/// The six data rights that a group may hold more than once, each with its own values.
bool JeDatovePravo(const QString &kod);
/// The values of a data right of the type (cost centres, provider numbers, specialties, workplaces,
/// surgeries, auxiliary symbols): "*" alone, or items of a value or a range "from-to" separated by ",".
/// False with the check's message; true with the values without blanks, letters in upper case.
bool KontrolaHodnotOpravneni(const QString &text, int typOpr, QString &chyba, QString &vysledek);

/// One right of a group as the dialog edits it, with the right's name and type.
struct TRadekOpravneni {
  TRec_CisOpravneniSkupin pravo;
  QString nazopr;
  qint32 typOpr = 0;
};
QList<TRadekOpravneni> NactiOpravneniSkupiny(const QSqlDatabase &db, const QString &skupina);
/// The row editor's checks; `upravovany` is the position of the edited row in the list, -1 for a new one.
/// The values are normalised on success. Controls `E_Opravneni`, `E_Hodnoty`, `CB_Aktualizace`.
ChybaZadani KontrolaRadkuOpravneni(TRadekOpravneni &radek, const QList<TRadekOpravneni> &seznam, int upravovany);
/// The list's order after a row was saved: by right code, then by values.
void SeradOpravneni(QList<TRadekOpravneni> &seznam);

ChybaZadani KontrolaSkupinyOpravneni(const QSqlDatabase &db, const TRec_CisSkupinyOpravneni &rec);
/// A correction replaces the group's rights and moves its rights and the users' memberships to a changed
/// code; a new group is appended. One transaction: the caller's.
QSqlRecord UlozSkupinuOpravneni(const QSqlDatabase &db, const QString &puvodniKod, const TRec_CisSkupinyOpravneni &rec,
                                const QList<TRadekOpravneni> &prava, bool novy);
/// A user belongs to the group.
bool JeSkupinaPouzita(const QSqlDatabase &db, const QString &kod);
/// The group and its rights, in the caller's transaction.
void SmazSkupinuOpravneni(const QSqlDatabase &db, const TRec_CisSkupinyOpravneni &rec);

} // namespace hx::ciselniky
