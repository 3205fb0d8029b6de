// The checks and writes of the codebook details, window-free.
#include "codebooks/practice/kontroly.h"

namespace hx::ciselniky {

ChybaZadani KontrolaKoduSPlatnosti(const QSqlDatabase &db, const QString &tabulka, const QString &sloupecKod,
                                   const QString &kod, TDateTime datz, TDateTime datu, const QString &naz,
                                   const QVariant &krome, const TextyPlatnosti &texty) {
  if (kod.isEmpty())
    return chyba(texty.prazdnyKod, "E_Kod");
  if (datz.isNull() || datu.isNull() || datu.datePart() < datz.datePart())
    return chyba(QStringLiteral("Chybně zadané období platnosti!"), "E_PlatnostOd");
  if (existujePrekryvPlatnosti(db, tabulka, {Podminka::rovno(sloupecKod, kod)}, datz, datu, krome))
    return chyba(texty.existuje, "E_Kod");
  if (!texty.prazdnyNazev.isEmpty() && naz.isEmpty())
    return chyba(texty.prazdnyNazev, "E_Naz");
  return {};
}

ChybaZadani KontrolaStrediska(const QSqlDatabase &db, const TRec_CisVar &rec) {
  return KontrolaKoduSPlatnosti(db, QStringLiteral("CisStrediska"), QStringLiteral("kod"), rec.kod, rec.datz, rec.datu,
                                rec.naz, rec.id,
                                {QStringLiteral("Kód střediska musí být vyplněn!"),
                                 QStringLiteral("Zadaný kód střediska již existuje!"),
                                 QStringLiteral("Název střediska musí být vyplněn!")});
}

ChybaZadani KontrolaPomocnehoSymbolu(const QSqlDatabase &db, const TRec_CisPSym &rec) {
  return KontrolaKoduSPlatnosti(db, QStringLiteral("CisPomocneSymboly"), QStringLiteral("kod"), rec.kod, rec.datz,
                                rec.datu, rec.naz, rec.id,
                                {QStringLiteral("Kód pomocného symbolu musí být vyplněn!"),
                                 QStringLiteral("Zadaný kód pomocného symbolu již existuje!"),
                                 QStringLiteral("Název pomocného symbolu musí být vyplněn!")});
}

QSqlRecord UlozStredisko(const QSqlDatabase &db, const QString &tabulka, const TRec_CisVar &rec, bool novy) {
  if (novy)
    return vlozRadek(db, tabulka, hodnotyZaznamu(rec, {QStringLiteral("kod"), QStringLiteral("datz"), QStringLiteral("datu"),
                                                       QStringLiteral("naz")}));
  return upravRadek(db, tabulka, rec.id,
                    hodnotyZaznamu(rec, {QStringLiteral("datz"), QStringLiteral("datu"), QStringLiteral("naz")}));
}

} // namespace hx::ciselniky
