// The checks and writes of the codebook details, window-free.
#include "codebooks/practice/kontroly.h"

#include "core/data/records_vzp.h"

#include <QtCore/QUuid>

namespace hx::ciselniky {

// Checks the records of the codebook details and writes them to their tables. Each check stops at
// the first failure and returns its message with the name of the control concerned, or an empty
// result when all is well, so the order of the tests decides what the user sees first. The writing
// functions test nothing themselves and rely on the matching check having run. They insert or
// update according to `novy`, return the stored row and leave the transaction to the caller.
ChybaZadani KontrolaKoduSPlatnosti(const QSqlDatabase &db, const QString &tabulka, const QString &sloupecKod,
                                   const QString &kod, TDateTime datz, TDateTime datu, const QString &naz,
                                   const QVariant &krome, const TextyPlatnosti &texty) {
  if (kod.isEmpty())
    return chyba(texty.prazdnyKod, "E_Kod");
  // Only the date parts count, and a period of a single day passes, because the end must be
  // earlier than the start to fail.
  if (datz.isNull() || datu.isNull() || datu.datePart() < datz.datePart())
    return chyba(QStringLiteral("Chybně zadané období platnosti!"), "E_PlatnostOd");
  // A code may repeat as long as its periods don't overlap, such as one row for January to June
  // and another for July to December. `krome` is the record's own id, so an edited row doesn't
  // clash with itself.
  if (existujePrekryvPlatnosti(db, tabulka, {Podminka::rovno(sloupecKod, kod)}, datz, datu, krome))
    return chyba(texty.existuje, "E_Kod");
  // An empty `prazdnyNazev` switches the name test off, for codebooks where the name may stay
  // blank.
  if (!texty.prazdnyNazev.isEmpty() && naz.isEmpty())
    return chyba(texty.prazdnyNazev, "E_Naz");
  return {};
}

// The texts go in the order empty code, existing code, empty name; swapping them would still
// compile and show the wrong message.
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

// The code is written only with a new row. An edit leaves `kod` out, so a changed `rec.kod` would
// not reach the table.
QSqlRecord UlozStredisko(const QSqlDatabase &db, const QString &tabulka, const TRec_CisVar &rec, bool novy) {
  if (novy)
    return vlozRadek(db, tabulka, hodnotyZaznamu(rec, {QStringLiteral("kod"), QStringLiteral("datz"), QStringLiteral("datu"),
                                                       QStringLiteral("naz")}));
  return upravRadek(db, tabulka, rec.id,
                    hodnotyZaznamu(rec, {QStringLiteral("datz"), QStringLiteral("datu"), QStringLiteral("naz")}));
}

namespace {

/// The code's rows cover `datz`..`datu` without a gap (a loader in interval mode).
template <class Rec> bool pokryva(const QString &kod, TDateTime datz, TDateTime datu, bool (*nacti)(Rec &), QString Rec::*pole) {
  // The query record carries just the code and the period. The member pointer names the code
  // field, so one template serves record types of different codebooks; the row the loader finds is
  // thrown away and only its yes or no is used.
  Rec r{};
  r.*pole = kod;
  r.datz = datz;
  r.datu = datu;
  return nacti(r);
}

} // namespace

ChybaZadani KontrolaLekare(const QSqlDatabase &db, const TRec_CisLek &rec) {
  if (rec.kod_icl.isEmpty())
    return chyba(QStringLiteral("Kód lékaře/pracoviště musí být vyplněn!"), "E_Kod");
  // Only the length is tested here, not which characters the code holds.
  if (rec.kod_icl.size() != 8)
    return chyba(QStringLiteral("Chybně vyplněný kód lékaře/pracoviště!"), "E_Kod");
  if (rec.datz.isNull() || rec.datu.isNull() || rec.datu.datePart() < rec.datz.datePart())
    return chyba(QStringLiteral("Chybně zadané období platnosti!"), "E_PlatnostOd");
  if (existujePrekryvPlatnosti(db, QStringLiteral("CisLekari"), {Podminka::rovno(QStringLiteral("kod_icl"), rec.kod_icl)},
                               rec.datz, rec.datu, rec.id))
    return chyba(QStringLiteral("Zadaný kód IČL/IČP již existuje!"), "E_Kod");
  if (rec.kod_icz.isEmpty())
    return chyba(QStringLiteral("Kód IČZ musí být vyplněn!"), "E_ICZ");
  // A row whose two codes are equal is the facility itself; differing codes make it a workplace of
  // that facility. With `kod_icl` 12345001 and `kod_icz` 12345000 the facility row must exist and
  // centre and specialty are required; with 12345000 in both, all three demands fall away.
  const bool pracoviste = rec.kod_icz != rec.kod_icl;
  if (pracoviste) {
    // Only the facility code and the period are filled in, so the search asks for a facility valid
    // over the whole period of the new row.
    TRec_CisLek icz;
    icz.kod_icz = rec.kod_icz;
    icz.datz = rec.datz;
    icz.datu = rec.datu;
    // A new practice meets this first: its facility is a row of this same codebook, which says how to make it.
    if (!NactiRec_CisLek_ICZ(icz))
      return chyba(QStringLiteral("Zadaný kód IČZ neexistuje, nebo nepokrývá rozsah zadané platnosti!\n\n"
                                  "Nejprve založte řádek zdravotnického zařízení: nový lékař s IČL/IČP i IČZ %1, "
                                  "platný po celé zadané období.")
                       .arg(rec.kod_icz),
                   "E_ICZ");
  }
  if (rec.naz.isEmpty())
    return chyba(QStringLiteral("Jméno lékaře/název pracoviště musí být vyplněn!"), "E_Naz");
  if (pracoviste && rec.kod_var.isEmpty())
    return chyba(QStringLiteral("Kód střediska musí být vyplněn!"), "E_Stredisko");
  // A facility may leave the centre blank, but one that is filled in must cover the period for
  // either kind of row. The specialty below follows the same rule.
  if (!rec.kod_var.isEmpty() && !pokryva<TRec_CisVar>(rec.kod_var, rec.datz, rec.datu, &NactiRec_CisVar, &TRec_CisVar::kod))
    return chyba(QStringLiteral("Zadaný kód střediska neexistuje, nebo nepokrývá rozsah zadané platnosti!"), "E_Stredisko");
  if (pracoviste && rec.kod_odb.isEmpty())
    return chyba(QStringLiteral("Kód odbornosti musí být vyplněn!"), "E_Odbornost");
  if (!rec.kod_odb.isEmpty() && !pokryva<TRec_CisODB>(rec.kod_odb, rec.datz, rec.datu, &NactiRec_CisODB, &TRec_CisODB::kod)) {
    // The specialties come with the insurers' codebook package, which a new practice has not loaded yet.
    const QString text = QStringLiteral("Zadaný kód odbornosti neexistuje, nebo nepokrývá rozsah zadané platnosti!");
    // With no conditions and no excluded row this asks whether the table holds anything at all,
    // which tells an unloaded codebook from a mistyped code.
    if (!existujeJinyRadek(db, QStringLiteral("CisVZP_Odbornosti"), {}, {}))
      return chyba(text + QStringLiteral("\n\nČíselník odborností je prázdný: načtěte číselníky VZP "
                                         "(Číselníky → Aktualizace číselníků VZP, SÚKL)."),
                   "E_Odbornost");
    return chyba(text, "E_Odbornost");
  }
  // Looked up by code alone: `pracoviste` and `ordinace` are not tied to the validity period. Both
  // are optional.
  if (!rec.pracoviste.isEmpty()) {
    TRec_CisPrac p;
    p.kod = rec.pracoviste;
    if (!NactiRec_CisPrac(p))
      return chyba(QStringLiteral("Zadaný kód pracoviště neexistuje!"), "E_Pracoviste");
  }
  if (!rec.ordinace.isEmpty()) {
    TRec_CisOrd o;
    o.kod = rec.ordinace;
    if (!NactiRec_CisOrd(o))
      return chyba(QStringLiteral("Zadaný kód ordinace neexistuje!"), "E_Ordinace");
  }
  // A symbol that exists but leaves part of the period uncovered is refused here as well.
  if (!rec.psymbol.isEmpty() &&
      !pokryva<TRec_CisPSym>(rec.psymbol, rec.datz, rec.datu, &NactiRec_CisPSym, &TRec_CisPSym::kod))
    return chyba(QStringLiteral("Zadaný kód pomocného symbolu neexistuje!"), "E_PSymbol");
  // The workload matters only together with `kapitace`; without it `UlozLekare` stores null
  // whatever was entered.
  if (rec.kapitace && rec.uvazek == 0.0)
    return chyba(QStringLiteral("Úvazek musí být vyplněn!"), "E_Uvazek");
  if (!rec.vychoziKodDop.isEmpty() &&
      !pokryva<TRec_CisDOP>(rec.vychoziKodDop, rec.datz, rec.datu, &NactiRec_CisDOP, &TRec_CisDOP::kod))
    return chyba(QStringLiteral("Zadaný kód dopravy neexistuje, nebo nepokrývá rozsah zadané platnosti!"),
                 "E_VychoziKodDop");
  return {};
}

// The check for codebooks without validity periods: the code must be unique in the whole table
// apart from row `krome`. `poleNazvu` is the control blamed for an empty name, as the dialogs
// don't all call it the same.
ChybaZadani KontrolaKoduANazvu(const QSqlDatabase &db, const QString &tabulka, const QString &kod, const QString &nazev,
                               const QVariant &krome, const TextyKodu &texty, const char *poleNazvu) {
  if (kod.isEmpty())
    return chyba(texty.prazdnyKod, "E_Kod");
  if (existujeJinyRadek(db, tabulka, {Podminka::rovno(QStringLiteral("kod"), kod)}, krome))
    return chyba(texty.existuje, "E_Kod");
  if (nazev.isEmpty())
    return chyba(texty.prazdnyNazev, poleNazvu);
  return {};
}

QSqlRecord UlozKodNazevPopis(const QSqlDatabase &db, const QString &tabulka, const TRec_CisOrd &rec, bool novy) {
  // An edit doesn't write `kod`, so the stored code stays as it was when the row was created.
  if (!novy)
    return upravRadek(db, tabulka, rec.id, hodnotyZaznamu(rec, {QStringLiteral("nazev"), QStringLiteral("popis")}));
  // `rec` is const, so the id is given to a copy. An id already present is kept; only a null one
  // is replaced.
  TRec_CisOrd r = rec;
  if (r.id.isNull())
    r.id = QUuid::createUuid();
  return vlozRadek(db, tabulka,
                   hodnotyZaznamu(r, {QStringLiteral("id"), QStringLiteral("kod"), QStringLiteral("nazev"), QStringLiteral("popis")}));
}

// Reads the settings that `UlozOrdinaci` writes; the parameter names and the group must match in
// both places.
TUctyOrdinace NactiUctyOrdinace(const QSqlDatabase &db, const QString &kod) {
  const auto p = NactiCisParametry(db, QStringLiteral("CisOrdinace"), kod, QStringLiteral("CISRAD_UCTY"));
  TUctyOrdinace u;
  // A missing parameter means false, while one that is present but can't be read as a yes or no
  // counts as true.
  const auto logicka = [&p](const char *nazev) {
    const std::optional<QString> h = hodnotaParametru(p, QString::fromLatin1(nazev));
    return h ? textNaBool(*h).value_or(true) : false;
  };
  // A missing value becomes an empty text, whose conversion fails just as "abc" or a number too
  // large for 32 bits does, and the default is returned. "500" gives 500.
  const auto cislo = [&p](const char *nazev, qint32 vychozi) {
    bool ok = false;
    const qint32 n = hodnotaParametru(p, QString::fromLatin1(nazev)).value_or(QString()).toInt(&ok);
    return ok ? n : vychozi;
  };
  u.samostatnaRada = logicka("SAMOSTATNA_RADA_UCTU");
  // Without stored bounds the series runs from 1 to 9999999.
  u.od = cislo("UCETOD", 1);
  u.do_ = cislo("UCETDO", 9999999);
  u.bezhotovostni = logicka("BEZHOTOVOSTNI_DOKL");
  return u;
}

ChybaZadani KontrolaOrdinace(const QSqlDatabase &db, const TRec_CisOrd &rec, const TUctyOrdinace &ucty) {
  // The initializer keeps the result inside the `if`: a failure is returned at once, and a pass
  // goes on to the account bounds.
  if (ChybaZadani c = KontrolaKoduANazvu(db, QStringLiteral("CisOrdinace"), rec.kod, rec.nazev, rec.id,
                                         {QStringLiteral("Kód ordinace musí být vyplněn!"),
                                          QStringLiteral("Zadaný kód ordinace již existuje!"),
                                          QStringLiteral("Název ordinace musí být vyplněn!")});
      !c.ok())
    return c;
  // The bounds are compared even when `samostatnaRada` is off. Only a lower bound above the upper
  // one fails, so 500 to 500 passes.
  if (ucty.od > ucty.do_)
    return chyba(QStringLiteral("Horní hranice číselné řady účtů za ošetření musí být větší než dolní hranice!"), "E_Ucty_Do");
  return {};
}

QSqlRecord UlozOrdinaci(const QSqlDatabase &db, const TRec_CisOrd &rec, const TUctyOrdinace &ucty, bool novy) {
  // The row and its parameters are two separate writes. The caller must keep them in one
  // transaction, or a failure of the second would leave the row without its new settings.
  const QSqlRecord r = UlozKodNazevPopis(db, QStringLiteral("CisOrdinace"), rec, novy);
  // The parameters hang on the code, not on the id. That holds together because an edit never
  // changes the stored `kod`.
  UlozCisParametry(db, QStringLiteral("CisOrdinace"), rec.kod, QStringLiteral("CISRAD_UCTY"),
                   {{QStringLiteral("SAMOSTATNA_RADA_UCTU"), boolNaText(ucty.samostatnaRada)},
                    {QStringLiteral("UCETOD"), QString::number(ucty.od)},
                    {QStringLiteral("UCETDO"), QString::number(ucty.do_)},
                    {QStringLiteral("BEZHOTOVOSTNI_DOKL"), boolNaText(ucty.bezhotovostni)}});
  return r;
}

// Only two fields are required and no database is needed: towns are not tested for duplicates, so
// the same name and postcode can be entered twice.
ChybaZadani KontrolaObce(const TRec_CisObce &rec) {
  if (rec.nazObce.isEmpty())
    return chyba(QStringLiteral("Název obce musí být vyplněn!"), "E_NazObce");
  if (rec.psc.isEmpty())
    return chyba(QStringLiteral("Kód PSČ musí být vyplněn!"), "E_PSC");
  return {};
}

QSqlRecord UlozObec(const QSqlDatabase &db, const TRec_CisObce &rec, bool novy) {
  // Insert and update write the same columns; the id serves only to find the row being edited.
  const HodnotySloupcu h = hodnotyZaznamu(rec, {QStringLiteral("nazObce"), QStringLiteral("psc"), QStringLiteral("nazPost"),
                                                QStringLiteral("kodOkresu"), QStringLiteral("nazOkresu")});
  return novy ? vlozRadek(db, QStringLiteral("CisObce"), h) : upravRadek(db, QStringLiteral("CisObce"), rec.id, h);
}

ChybaZadani KontrolaDispSkupiny(const QSqlDatabase &db, const TRec_CisDispSkup &rec) {
  return KontrolaKoduANazvu(db, QStringLiteral("CisDispenzarniSkupiny"), rec.kod, rec.naz, rec.id,
                            {QStringLiteral("Kód dispenzární skupiny musí být vyplněn!"),
                             QStringLiteral("Zadaný kód dispenzární skupiny již existuje!"),
                             QStringLiteral("Název dispenzární skupiny musí být vyplněn!")});
}

QSqlRecord UlozDispSkupinu(const QSqlDatabase &db, const TRec_CisDispSkup &rec, bool novy) {
  // `kod` is among the columns of an edit too, so here a changed code is stored.
  // `KontrolaDispSkupiny` has to confirm first that it is still unique.
  HodnotySloupcu h = hodnotyZaznamu(rec, {QStringLiteral("kod"), QStringLiteral("naz"), QStringLiteral("dia"),
                                          QStringLiteral("perioda"), QStringLiteral("poznamka")});
  // A period of 0 is stored as null. The value is reached by position: `kod` is 0, `naz` 1, `dia`
  // 2 and `perioda` 3, so a column added or moved before it in the list above must change this
  // index as well.
  if (rec.perioda == 0)
    h[3].second = QVariant(QMetaType(QMetaType::Int));
  const QString t = QStringLiteral("CisDispenzarniSkupiny");
  return novy ? vlozRadek(db, t, h) : upravRadek(db, t, rec.id, h);
}

ChybaZadani KontrolaStatSkupiny(const QSqlDatabase &db, const TRec_CisStatSkup &rec) {
  // The name control of this dialog is `E_Nazev`, hence the explicit last argument.
  return KontrolaKoduANazvu(db, QStringLiteral("CisStatistickeSkupiny"), rec.kod, rec.nazev, rec.id,
                            {QStringLiteral("Kód statistické skupiny musí být vyplněn!"),
                             QStringLiteral("Zadaný kód statistické skupiny již existuje!"),
                             QStringLiteral("Název statistické skupiny musí být vyplněn!")},
                            "E_Nazev");
}

QSqlRecord UlozStatSkupinu(const QSqlDatabase &db, const TRec_CisStatSkup &rec, bool novy) {
  const QString t = QStringLiteral("CisStatistickeSkupiny");
  // The common columns of both writes. A new row only puts `id` in front of them, and an edit may
  // change the code.
  const QStringList sloupce{QStringLiteral("kod"), QStringLiteral("nazev"), QStringLiteral("moznostDenniDuplicity")};
  if (!novy)
    return upravRadek(db, t, rec.id, hodnotyZaznamu(rec, sloupce));
  TRec_CisStatSkup r = rec;
  // A new id always replaces the one in `rec`, so a new row that started as a copy of another
  // can't take over its id.
  r.id = QUuid::createUuid();
  return vlozRadek(db, t, hodnotyZaznamu(r, QStringList{QStringLiteral("id")} + sloupce));
}

ChybaZadani KontrolaObjednaciKnihy(const QSqlDatabase &db, const TRec_CisObjednaciKnihy &rec) {
  return KontrolaKoduANazvu(db, QStringLiteral("CisObjednaciKnihy"), rec.kod, rec.nazev, rec.id,
                            {QStringLiteral("Kód objednací knihy musí být vyplněn!"),
                             QStringLiteral("Zadaný kód objednací knihy již existuje!"),
                             QStringLiteral("Název objednací knihy musí být vyplněn!")});
}

QSqlRecord UlozObjednaciKnihu(const QSqlDatabase &db, const TRec_CisObjednaciKnihy &rec, bool novy) {
  const QString t = QStringLiteral("CisObjednaciKnihy");
  // An edit writes the name and the SMS template only; the code is fixed once the book exists.
  if (!novy)
    return upravRadek(db, t, rec.id, hodnotyZaznamu(rec, {QStringLiteral("nazev"), QStringLiteral("vzorSms")}));
  TRec_CisObjednaciKnihy r = rec;
  // As with the statistical groups, an id brought in by `rec` is not used.
  r.id = QUuid::createUuid();
  return vlozRadek(db, t,
                   hodnotyZaznamu(r, {QStringLiteral("id"), QStringLiteral("kod"), QStringLiteral("nazev"), QStringLiteral("vzorSms")}));
}

ChybaZadani KontrolaZadatele(const QSqlDatabase &db, const TRec_CisZad &rec) {
  // One of the two identifiers is enough. The rules below depend on which of them was filled in.
  if (rec.kod_icl.isEmpty() && rec.kod_var.isEmpty())
    return chyba(QStringLiteral("IČL/IČP nebo Var. sym. žadatele péče musí být vyplněn!"), "E_Kod");
  if (!rec.kod_icl.isEmpty() && rec.kod_icl.size() != 8)
    return chyba(QStringLiteral("Chybně vyplněné IČL/IČP žadatele péče!"), "E_Kod");
  if (rec.datz.isNull() || rec.datu.isNull() || rec.datu.datePart() < rec.datz.datePart())
    return chyba(QStringLiteral("Chybně vyplněné období platnosti!"), "E_PlatnostOd");
  const QString t = QStringLiteral("CisZadatele");
  // When `kod_icl` is given, it alone decides on duplicates; `kod_var` is then not compared.
  if (!rec.kod_icl.isEmpty() &&
      existujePrekryvPlatnosti(db, t, {Podminka::rovno(QStringLiteral("kod_icl"), rec.kod_icl)}, rec.datz, rec.datu, rec.id))
    return chyba(QStringLiteral("Zadaný kód IČL/IČP žadatele péče již existuje!"), "E_Kod");
  // The variable symbol identifies an applicant only where `kod_icl` is empty, and it is compared
  // just with rows that lack `kod_icl` too. Two applicants with different `kod_icl` may therefore
  // share one symbol, and a row without `kod_icl` may repeat the symbol of a row that has it.
  if (!rec.kod_var.isEmpty() && rec.kod_icl.isEmpty() &&
      existujePrekryvPlatnosti(db, t, {Podminka::rovno(QStringLiteral("kod_var"), rec.kod_var), Podminka::prazdne(QStringLiteral("kod_icl"))},
                               rec.datz, rec.datu, rec.id))
    return chyba(QStringLiteral("Zadaný var. sym. žadatele péče již existuje!"), "E_Var");
  if (rec.naz.isEmpty())
    return chyba(QStringLiteral("Jméno lékaře/název pracoviště žadatele péče musí být vyplněn!"), "E_Naz");
  // The specialty is optional here, but one that is entered must cover the whole validity period.
  if (!rec.kod_odb.isEmpty() && !pokryva<TRec_CisODB>(rec.kod_odb, rec.datz, rec.datu, &NactiRec_CisODB, &TRec_CisODB::kod))
    return chyba(QStringLiteral("Zadaný kód odbornosti neexistuje!"), "E_Odbornost");
  // The address is required only when electronic communication is switched on.
  if (rec.elKom && rec.komEmail.isEmpty())
    return chyba(QStringLiteral("E-mail pro elektronickou komunikaci musí být vyplněn!"), "E_KomEmail");
  if (!rec.icpZad.isEmpty() && rec.icpZad.size() != 8)
    return chyba(QStringLiteral("Chybně vyplněné IČP oprávněného žadatele péče!"), "E_IcpZad");
  return {};
}

// The contract is checked only when the workplace setting is on, the applicant isn't exempted and
// `dnes` lies in the validity. Both ends count: a validity from the 1st to the 10th gives true on
// the 10th and false on the 11th. The day is a parameter, so the result doesn't depend on the
// clock.
bool KontrolovatSmlouvuZadatele(const TRec_CisZad &rec, bool nastaveniPracoviste, const QDate &dnes) {
  const TDateTime d = TDateTime::fromDate(dnes);
  return nastaveniPracoviste && !rec.nekontrolovat_VZP_B2B && rec.datz.datePart() <= d && d <= rec.datu.datePart();
}

QSqlRecord UlozZadatele(const QSqlDatabase &db, const TRec_CisZad &rec, bool novy) {
  // One list for insert and update, including both codes, so an edit can change what identifies
  // the applicant. The loop below alters its values in place through references and finds the
  // columns by name, so their order is free.
  HodnotySloupcu h = hodnotyZaznamu(
      rec, {QStringLiteral("kod_icl"), QStringLiteral("datz"), QStringLiteral("datu"), QStringLiteral("naz"),
            QStringLiteral("kod_icz"), QStringLiteral("kod_odb"), QStringLiteral("kod_var"), QStringLiteral("provize"),
            QStringLiteral("pro_tab"), QStringLiteral("b_ucet"), QStringLiteral("elKom"), QStringLiteral("komEmail"),
            QStringLiteral("komRozhrani"), QStringLiteral("telefon"), QStringLiteral("poznamka"), QStringLiteral("icpZad"),
            QStringLiteral("provizePrikUh"), QStringLiteral("nekontrolovat_VZP_B2B")});
  // The contact texts are kept as typed, empty ones too.
  for (auto &[s, v] : h)
    if (v.isNull() && (s == QLatin1String("telefon") || s == QLatin1String("poznamka") || s == QLatin1String("icpZad")))
      v = QString(QLatin1String(""));
  const QString t = QStringLiteral("CisZadatele");
  return novy ? vlozRadek(db, t, h) : upravRadek(db, t, rec.id, h);
}

ChybaZadani KontrolaMaterialu(const QSqlDatabase &db, const TRec_CisMaterial &rec) {
  if (rec.kod.isEmpty())
    return chyba(QStringLiteral("Kód materiálu musí být vyplněn!"), "E_Kod");
  // The duplicate test comes before the dates are checked, hence the guard: with either date
  // missing there is no period to compare, and the missing date is reported further down.
  if (!rec.datz.isNull() && !rec.datu.isNull() &&
      existujePrekryvPlatnosti(db, QStringLiteral("CisMaterial"), {Podminka::rovno(QStringLiteral("kod"), rec.kod)}, rec.datz,
                               rec.datu, rec.id))
    return chyba(QStringLiteral("Zadaný kód materiálu již existuje!"), "E_Kod");
  if (rec.naz.isEmpty())
    return chyba(QStringLiteral("Název materiálu musí být vyplněn!"), "E_naz");
  // Unlike the other checks, the period is tested in three steps, so that the focus goes to the
  // date that is missing; a reversed period points to the start.
  if (rec.datz.isNull())
    return chyba(QStringLiteral("Chybně zadané období platnosti!"), "E_Datz");
  if (rec.datu.isNull())
    return chyba(QStringLiteral("Chybně zadané období platnosti!"), "E_Datu");
  // Equal dates pass, so a material may be valid for a single day.
  if (rec.datz.datePart() > rec.datu.datePart())
    return chyba(QStringLiteral("Chybně zadané období platnosti!"), "E_Datz");
  if (rec.mjd.isEmpty())
    return chyba(QStringLiteral("Měrná jednotka musí být vyplněna!"), "CB_Mjd");
  // A price of zero counts as not filled in, so a free material can't be entered.
  if (rec.cena.raw() == 0)
    return chyba(QStringLiteral("Cena materiálu musí být vyplněna!"), "E_Cena");
  return {};
}

QSqlRecord UlozMaterial(const QSqlDatabase &db, const TRec_CisMaterial &rec, bool novy) {
  const HodnotySloupcu h = hodnotyZaznamu(rec, {QStringLiteral("kod"), QStringLiteral("naz"), QStringLiteral("datz"),
                                                QStringLiteral("datu"), QStringLiteral("mjd"), QStringLiteral("cena")});
  const QString t = QStringLiteral("CisMaterial");
  return novy ? vlozRadek(db, t, h) : upravRadek(db, t, rec.id, h);
}

ChybaZadani KontrolaSkupinyPacientu(const QSqlDatabase &db, const TRec_CisSkupPac &rec) {
  if (rec.pracoviste.isEmpty())
    return chyba(QStringLiteral("Kód pracoviště musí být vyplněn!"), "E_Pracoviste");
  // The workplace is looked up by code alone, before the group's own code is tested, because that
  // code has meaning only within a workplace.
  TRec_CisPrac p;
  p.kod = rec.pracoviste;
  if (!NactiRec_CisPrac(p))
    return chyba(QStringLiteral("Zadaný kód pracoviště neexistuje!"), "E_Pracoviste");
  if (rec.kod.isEmpty())
    return chyba(QStringLiteral("Kód skupiny pacientů musí být vyplněn!"), "E_Kod");
  // The pair must be unique, not the code: group A may exist under workplace 1 and again under
  // workplace 2, but not twice under 1.
  if (existujeJinyRadek(db, QStringLiteral("CisSkupinyPacientu"),
                        {Podminka::rovno(QStringLiteral("pracoviste"), rec.pracoviste), Podminka::rovno(QStringLiteral("kod"), rec.kod)},
                        rec.id))
    return chyba(QStringLiteral("Zadaný kód skupiny pacientů již existuje v kombinaci se zadaným pracovištěm!"), "E_Kod");
  if (rec.naz.isEmpty())
    return chyba(QStringLiteral("Název skupiny pacientů musí být vyplněn!"), "E_Naz");
  return {};
}

QSqlRecord UlozSkupinuPacientu(const QSqlDatabase &db, const TRec_CisSkupPac &rec, bool novy) {
  // Both parts of the unique pair are written on an edit too, so a group can move to another
  // workplace; `KontrolaSkupinyPacientu` tests the new pair.
  const HodnotySloupcu h = hodnotyZaznamu(rec, {QStringLiteral("pracoviste"), QStringLiteral("kod"), QStringLiteral("naz")});
  const QString t = QStringLiteral("CisSkupinyPacientu");
  return novy ? vlozRadek(db, t, h) : upravRadek(db, t, rec.id, h);
}

QSqlRecord UlozLekare(const QSqlDatabase &db, const TRec_CisLek &rec, bool novy) {
  HodnotySloupcu h = hodnotyZaznamu(
      rec, {QStringLiteral("kod_icl"), QStringLiteral("datz"), QStringLiteral("datu"), QStringLiteral("kod_icz"),
            QStringLiteral("naz"), QStringLiteral("kod_odb"), QStringLiteral("kod_var"), QStringLiteral("registrator"),
            QStringLiteral("kapitace"), QStringLiteral("uvazek"), QStringLiteral("vychoziKodDop"),
            QStringLiteral("pracoviste"), QStringLiteral("ordinace"), QStringLiteral("psymbol"),
            QStringLiteral("eRpPrijmeni"), QStringLiteral("eRpJmena"), QStringLiteral("eRpTitulPred"),
            QStringLiteral("eRpTitulZa"), QStringLiteral("eRpTelefon"), QStringLiteral("specPreOme")});
  // The workload is stored only with `kapitace` on and a value above zero; otherwise the column
  // gets a null of type double. With `kapitace` off, an entered 0.5 is stored as null, so no
  // leftover value remains after the option is turned off. The column is found by name, so the
  // list above may be reordered.
  for (auto &[sloupec, hodnota] : h)
    if (sloupec == QLatin1String("uvazek") && !(rec.kapitace && rec.uvazek > 0))
      hodnota = QVariant(QMetaType(QMetaType::Double));
  return novy ? vlozRadek(db, QStringLiteral("CisLekari"), h) : upravRadek(db, QStringLiteral("CisLekari"), rec.id, h);
}

} // namespace hx::ciselniky
