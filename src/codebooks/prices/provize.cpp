// Commission groups and levels: checks, saves, usage and deletion.
#include "codebooks/prices/provize.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Tabulky.h"

namespace hx::ceny {

using hx::ciselniky::chyba;
using hx::ciselniky::hodnotyZaznamu;
using hx::data::Podminka;

// The first failed check is returned with the name of the field it belongs to; an empty result
// means the group may be saved. The row with the record's own id is left out of the duplicate
// search, so saving a group under its unchanged code passes.
ChybaZadani KontrolaProvizniSkupiny(const QSqlDatabase &db, const TRec_CisProvize &rec) {
  if (rec.kod.isEmpty())
    return chyba(QStringLiteral("Kód provizní skupiny musí být vyplněn!"), "E_Kod");
  if (hx::ciselniky::existujeJinyRadek(db, QStringLiteral("CisProvize"), {Podminka::rovno(QStringLiteral("kod"), rec.kod)},
                                       rec.id))
    return chyba(QStringLiteral("Zadaný kód provizní skupiny již existuje!"), "E_Kod");
  if (rec.nazev.isEmpty())
    return chyba(QStringLiteral("Název provizní skupiny musí být vyplněn!"), "E_Nazev");
  return {};
}

QSqlRecord UlozProvizniSkupinu(const QSqlDatabase &db, const TRec_CisProvize &rec, bool novy) {
  const auto h = hodnotyZaznamu(rec, {QStringLiteral("kod"), QStringLiteral("nazev")});
  if (novy)
    return hx::ciselniky::vlozRadek(db, QStringLiteral("CisProvize"), h);
  return hx::ciselniky::upravRadek(db, QStringLiteral("CisProvize"), rec.id, h);
}

// The result holds table titles for display, not table names; an empty list means no requester
// uses the code.
QStringList ZavislostiProvizniSkupiny(const QSqlDatabase &db, const QString &kod) {
  QStringList tabulky;
  if (hx::data::existujeZaznam(db, QStringLiteral("CisZadatele"), QStringLiteral("pro_tab"), kod)) {
    tabulky << ZjistiNazevTabulky(QStringLiteral("CisZadatele"));
  }
  return tabulky;
}

void SmazProvizniSkupinu(const QSqlDatabase &db, const TRec_CisProvize &rec) {
  // Levels are tied to the group by its code, not its id, so `rec.kod` must be the stored code and
  // not one just typed.
  hx::data::spust(db, QStringLiteral("delete from CisProvizniStupne where kod = ?"), {rec.kod});
  hx::ciselniky::smazRadek(db, QStringLiteral("CisProvize"), rec.id);
}

// Equal ends are allowed, so 100 to 100 is a valid level for a single amount.
ChybaZadani KontrolaProviznihoStupne(const QSqlDatabase &db, const TRec_CisProvizniStupne &rec) {
  if (rec.castkaDo < rec.castkaOd)
    return chyba(QStringLiteral("Chybně zadaný limit platnosti!"), "E_CastkaOd");
  // Any shared amount is a conflict, a range wholly around another one included.
  const hx::data::Podminky p{Podminka::rovno(QStringLiteral("kod"), rec.kod),
                             {QStringLiteral("castkaOd <= ? and castkaDo >= ?"),
                              {rec.castkaDo.toString(4, QLatin1Char('.')), rec.castkaOd.toString(4, QLatin1Char('.'))}}};
  // The new upper end is bound first, then the lower. Against a stored 100 to 200, a new 200 to
  // 300 gives 100 <= 300 and 200 >= 200, a conflict; starting at 200.0001 makes the second test
  // false and passes. The amounts are written with four decimals and a dot, whatever the locale.
  if (hx::ciselniky::existujeJinyRadek(db, QStringLiteral("CisProvizniStupne"), p, rec.id))
    return chyba(QStringLiteral("Rozmezí provizního stupně již existuje!"), "E_CastkaOd");
  return {};
}

QSqlRecord UlozProviznistupen(const QSqlDatabase &db, const TRec_CisProvizniStupne &rec, bool novy) {
  QSqlRecord skupina;
  // The shared row lock lasts until the transaction ends. Outside a transaction it would be gone
  // before the level is written, and the group could be deleted in between.
  if (!hx::data::prvniRadek(db, QStringLiteral("select id from CisProvize where kod = ? for share"), {rec.kod}, skupina))
    throw EHX_Databaze(QStringLiteral("Provizní skupina %1 již neexistuje.").arg(rec.kod));
  const auto h = hodnotyZaznamu(rec, {QStringLiteral("kod"), QStringLiteral("castkaOd"), QStringLiteral("castkaDo"),
                                      QStringLiteral("procenta")});
  if (novy)
    return hx::ciselniky::vlozRadek(db, QStringLiteral("CisProvizniStupne"), h);
  return hx::ciselniky::upravRadek(db, QStringLiteral("CisProvizniStupne"), rec.id, h);
}

} // namespace hx::ceny
