// The workplaces' settings, checks, save and deletion, window-free.
#include "codebooks/practice/pracoviste.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Tabulky.h"

namespace hx::ciselniky {

namespace {

// Creates, loads, checks, saves and deletes the settings that hang on a workplace's code. One
// table, ParametryPracoviste, describes the named values, and the functions for a new, a loaded
// and a saved workplace walk it, so a setting is added there. NoveNastaveniPracoviste or
// NactiNastaveniPracoviste fills the structure, KontrolaPracoviste checks it with the row, and
// UlozPracoviste writes both. Neither saving nor deleting runs the checks itself: the caller asks
// KontrolaPracoviste, ZavislostiPracoviste and MaPracovisteUzivatele beforehand.
const QString kCiselnik = QStringLiteral("CisPracoviste");

} // namespace

// Built once and handed out by reference. Names must be unique across all groups, because
// TNastaveniPracoviste::hodnoty is keyed by the name alone.
const QList<TParametrPracoviste> &ParametryPracoviste() {
  using P = TParametrPracoviste;
  // After the kind come necitelny, novy, min, max and chybi. The first two are independent:
  // MOZNOST_RAD_ODB starts unchecked, yet an unreadable stored text reads as checked.
  // ERP_KON_UDAJU_PAC must stay ahead of ERP_KON_TELEFON_PAC, since loading takes the second from
  // the first when its row is missing.
  static const QList<P> p = {
      {"CISRAD_DOKPOJ", "DOKOD", P::Cislo, false, 1, 1, 9999999, 1},
      {"CISRAD_DOKPOJ", "DOKDO", P::Cislo, false, 9999999, 1, 9999999, 9999999},
      {"CISRAD_DAVPOJ", "DAVOD", P::Cislo, false, 1, 1, 999999, 1},
      {"CISRAD_DAVPOJ", "DAVDO", P::Cislo, false, 999999, 1, 999999, 999999},
      {"CISRAD_UCTY", "SAMOSTATNA_RADA_UCTU", P::Logicky, false, 0},
      {"CISRAD_UCTY", "UCETOD", P::Cislo, false, 1, 1, 9999999, 1},
      {"CISRAD_UCTY", "UCETDO", P::Cislo, false, 9999999, 1, 9999999, 9999999},
      {"CISRAD_UCTY", "BEZHOTOVOSTNI_DOKL", P::Logicky, false, 0},
      {"PORIZENI_DOKPOJ", "ICP", P::Text},
      {"PORIZENI_DOKPOJ", "IOVK_VYK", P::Logicky, true, 0},
      {"PORIZENI_DOKPOJ", "IOVK_LEC", P::Logicky, true, 0},
      {"PORIZENI_DOKPOJ", "LIM", P::Logicky, true, 0},
      {"PORIZENI_DOKPOJ", "VLASTNI_CENY_LECIV", P::Logicky, false, 0},
      {"PORIZENI_DOKPOJ", "EDITOVAT_ZVL", P::Logicky, false, 0},
      {"PORIZENI_DOKPOJ", "VICE_DOKLADU_LECIV", P::Logicky, false, 0},
      {"PORIZENI_DOKPOJ", "MOZNOST_RAD_ODB", P::Logicky, true, 0},
      {"PORIZENI_DOKPOJ", "OFR", P::Logicky, true, 0},
      {"PORIZENI_DOKPOJ", "NEOP_UDAJE_NOV_RADEK", P::Logicky, true, 0},
      {"PORIZENI_DOKPOJ", "POUZE_JEDEN_MES_DOK", P::Logicky, true, 0},
      {"PORIZENI_DOKPOJ", "VZDY_ZASTAVIT_NA_ICP", P::Logicky, true, 0},
      {"PORIZENI_DOKPOJ", "EDITOVAT_STREDISKO", P::Logicky, true, 1},
      {"PORIZENI_DOKPOJ", "EDITOVAT_PSYM", P::Logicky, false, 0},
      {"PORIZENI_DOKPOJ", "POV_VYPLNENI_PSYM", P::Logicky, false, 0},
      {"PORIZENI_DOKPOJ", "KOP_NEPRE_STRPSYM", P::Logicky, false, 0},
      {"PORIZENI_DOKPOJ", "KONTROLA_DIA5", P::Logicky, true, 1},
      {"PORIZENI_DOKPOJ", "VAZBA_DIAS", P::Logicky, false, 0},
      {"PORIZENI_DOKPOJ", "VAZBA_DIAS_DIA", P::Text},
      {"PORIZENI_DOKPOJ", "AUTDOP_VYK09543", P::Logicky, false, 1},
      {"PORIZENI_DOKPOJ", "AUTDOP_VYK09555", P::Logicky, false, 0},
      {"PORIZENI_DOKPOJ", "AUTDOP_VYK09615", P::Logicky, false, 0},
      {"DEKURSY", "EDITOVAT_CASDO", P::Logicky, true, 0},
      {"VYKAZY_JIZD", "EDITOVAT_CASY", P::Logicky, true, 0},
      {"VYKAZY_KONTROLY", "ERP_KON_UDAJU_PAC", P::Logicky, true, 0},
      {"VYKAZY_KONTROLY", "ERP_KON_TELEFON_PAC", P::Logicky, true, 0},
      {"VYKAZY_KONTROLY", "B2B_KON_POJ_EDI_PAC", P::Logicky, true, 0},
      {"VYKAZY_KONTROLY", "B2B_KON_POJ_VYB_PAC", P::Logicky, true, 0},
      {"VYKAZY_KONTROLY", "B2B_KON_REG_VYB_PAC", P::Logicky, false, 0},
      {"VYKAZY_KONTROLY", "B2B_KON_STAV_SML_ZAD", P::Logicky, true, 0},
      {"VYKAZY_KONTROLY", "B2B_KON_POJ_POUZE_PC", P::Text},
  };
  return p;
}

// Loading and saving go by these groups. A setting whose group is absent here would load as if its
// row were missing and would not be written.
QStringList SkupinyParametruPracoviste() {
  return {QStringLiteral("CISRAD_DOKPOJ"), QStringLiteral("CISRAD_DAVPOJ"), QStringLiteral("CISRAD_UCTY"),
          QStringLiteral("PORIZENI_DOKPOJ"), QStringLiteral("DEKURSY"), QStringLiteral("VYKAZY_JIZD"),
          QStringLiteral("VYKAZY_KONTROLY")};
}

// Loading walks this list, but UlozPracoviste names the four lists one by one, so a new list needs
// a call there too.
QStringList SeznamyPracoviste() {
  return {QStringLiteral("REG"), QStringLiteral("DOKPOJ"), QStringLiteral("NAHRADY"), QStringLiteral("STATSKUPINY")};
}

// The code lists and the default registrar stay empty; only the named values get a start state.
TNastaveniPracoviste NoveNastaveniPracoviste() {
  TNastaveniPracoviste n;
  for (const TParametrPracoviste &p : ParametryPracoviste()) {
    const QString nazev = QString::fromLatin1(p.nazev);
    switch (p.druh) {
    // The type put in matters: each kind goes in as bool, qint64 or QString, the same as after
    // loading.
    case TParametrPracoviste::Logicky: n.hodnoty.insert(nazev, p.novy != 0); break;
    case TParametrPracoviste::Cislo: n.hodnoty.insert(nazev, p.novy); break;
    case TParametrPracoviste::Text: n.hodnoty.insert(nazev, QString()); break;
    }
  }
  return n;
}

TNastaveniPracoviste NactiNastaveniPracoviste(const QSqlDatabase &db, const QString &kod) {
  TNastaveniPracoviste n;
  // REG alone carries a default registrar, so only its call gets a place to store one.
  for (const QString &s : SeznamyPracoviste())
    n.seznamy.insert(s, NactiCisNastaveni(db, kCiselnik, kod, s, s == QLatin1String("REG") ? &n.vychoziRegistrator : nullptr));
  // The groups are fetched first, with one call for each group instead of one for each setting.
  QMap<QString, QList<QPair<QString, QString>>> skupiny;
  for (const QString &s : SkupinyParametruPracoviste())
    skupiny.insert(s, NactiCisParametry(db, kCiselnik, kod, s));
  for (const TParametrPracoviste &p : ParametryPracoviste()) {
    const QString nazev = QString::fromLatin1(p.nazev);
    // An empty optional means that no row exists, which the cases below treat differently from a
    // row with unreadable text.
    const std::optional<QString> h = hodnotaParametru(skupiny.value(QString::fromLatin1(p.skupina)), nazev);
    switch (p.druh) {
    case TParametrPracoviste::Logicky: {
      bool stav = false;
      // A stored text that does not parse takes necitelny. A missing row reads as false whatever
      // necitelny says, except for the telephone check, which copies the value already loaded for
      // ERP_KON_UDAJU_PAC.
      if (h)
        stav = textNaBool(*h).value_or(p.necitelny);
      else if (nazev == QLatin1String("ERP_KON_TELEFON_PAC"))
        stav = n.hodnoty.value(QStringLiteral("ERP_KON_UDAJU_PAC")).toBool();
      n.hodnoty.insert(nazev, stav);
      break;
    }
    case TParametrPracoviste::Cislo: {
      bool ok = false;
      const qint64 v = h ? h->trimmed().toLongLong(&ok) : 0;
      // A number outside the range moves to the nearer limit: 0 in DOKOD becomes 1, 1000000 in
      // DAVDO becomes 999999. A missing, empty or non-numeric text leaves ok false and gives
      // chybi.
      n.hodnoty.insert(nazev, ok ? qBound(p.min, v, p.max) : p.chybi);
      break;
    }
    case TParametrPracoviste::Text: n.hodnoty.insert(nazev, h.value_or(QString())); break;
    }
  }
  return n;
}

// Stops at the first failed check and returns its message with the name of the control concerned;
// a default ChybaZadani means that all checks passed.
ChybaZadani KontrolaPracoviste(const QSqlDatabase &db, const TRec_CisPrac &rec, const TNastaveniPracoviste &n) {
  if (rec.kod.isEmpty())
    return chyba(QStringLiteral("Kód pracoviště musí být vyplněn!"), "E_Kod");
  // rec.id goes along so that an edited workplace does not count as a duplicate of itself.
  if (existujeJinyRadek(db, kCiselnik, {Podminka::rovno(QStringLiteral("kod"), rec.kod)}, rec.id))
    return chyba(QStringLiteral("Zadaný kód pracoviště již existuje!"), "E_Kod");
  if (rec.naz.isEmpty())
    return chyba(QStringLiteral("Název pracoviště musí být vyplněn!"), "E_Naz");
  const auto cislo = [&n](const char *nazev) { return n.hodnoty.value(QString::fromLatin1(nazev)).toLongLong(); };
  // Only a reversed range is refused here and in the two checks below.
  if (cislo("DOKOD") > cislo("DOKDO"))
    return chyba(QStringLiteral("Horní hranice číselné řady dokladů musí být větší než dolní hranice!"), "E_DokPoj_Do");
  if (cislo("DAVOD") > cislo("DAVDO"))
    return chyba(QStringLiteral("Horní hranice číselné řady dávek musí být větší než dolní hranice!"), "E_DavPoj_Do");
  if (cislo("UCETOD") > cislo("UCETDO"))
    return chyba(QStringLiteral("Horní hranice číselné řady účtů za ošetření musí být větší než dolní hranice!"), "E_Ucty_Do");
  const QString icp = n.hodnoty.value(QStringLiteral("ICP")).toString();
  // The field is optional, but once filled it must have exactly 8 characters.
  if (!icp.isEmpty() && icp.size() != 8)
    return chyba(QStringLiteral("IČL/IČP musí být zadané v celém rozsahu"), "E_ICP");
  return {};
}

// The code is written only for a new row; an update changes the name and description alone, since
// the settings and other tables refer to the workplace by its code.
QSqlRecord UlozPracoviste(const QSqlDatabase &db, const TRec_CisPrac &rec, const TNastaveniPracoviste &n, bool novy) {
  const QSqlRecord radek =
      novy ? vlozRadek(db, kCiselnik, hodnotyZaznamu(rec, {QStringLiteral("kod"), QStringLiteral("naz"), QStringLiteral("popis")}))
           : upravRadek(db, kCiselnik, rec.id, hodnotyZaznamu(rec, {QStringLiteral("naz"), QStringLiteral("popis")}));
  // Taken from the stored row and not from rec, so the settings go under the code that the
  // database holds even if rec carries a different one.
  const QString kod = radek.value(QStringLiteral("kod")).toString();
  const auto seznam = [&](const char *nazev) {
    const QString s = QString::fromLatin1(nazev);
    UlozCisNastaveni(db, kCiselnik, kod, s, n.seznamy.value(s),
                     s == QLatin1String("REG") ? n.vychoziRegistrator : QString());
  };
  // Collects the whole group as texts before one call stores it. A setting absent from n.hodnoty
  // is still written, as false, 0 or an empty text according to its kind.
  const auto skupina = [&](const QString &s) {
    QList<QPair<QString, QString>> hodnoty;
    for (const TParametrPracoviste &p : ParametryPracoviste()) {
      if (s != QLatin1String(p.skupina))
        continue;
      const QVariant v = n.hodnoty.value(QString::fromLatin1(p.nazev));
      const QString text = p.druh == TParametrPracoviste::Logicky ? boolNaText(v.toBool())
                           : p.druh == TParametrPracoviste::Cislo ? QString::number(v.toLongLong())
                                                                 : v.toString();
      hodnoty << qMakePair(QString::fromLatin1(p.nazev), text);
    }
    UlozCisParametry(db, kCiselnik, kod, s, hodnoty);
  };
  seznam("REG");
  seznam("DOKPOJ");
  for (const QString &s : SkupinyParametruPracoviste())
    skupina(s);
  seznam("NAHRADY");
  seznam("STATSKUPINY");
  return radek;
}

// Asks each table whether a row names the code; an empty result means that none of them does. A
// new table that refers to workplaces needs its pair here, or it will not show up in the usage
// check.
QStringList ZavislostiPracoviste(const QSqlDatabase &db, const QString &kod) {
  static const std::pair<const char *, const char *> odkazy[] = {
      {"CisLekari", "pracoviste"}, {"KartotekaEvidence", "pracoviste"}, {"TextoveVzory", "kod_prac"},
      {"Nalezy", "pracoviste"},    {"Anamnezy", "pracoviste"},          {"Dekursy", "pracoviste"},
      {"Recepty", "pracoviste"},   {"PojDoklady", "pracoviste"},        {"Zadanky", "pracoviste"},
      {"ElKomOut", "pracoviste"}};
  QStringList out;
  for (const auto &[tabulka, sloupec] : odkazy)
    if (hx::data::existujeZaznam(db, QString::fromLatin1(tabulka), QString::fromLatin1(sloupec), kod))
      out << ZjistiNazevTabulky(QString::fromLatin1(tabulka));
  return out;
}

// The empty id excludes no row, so the search for another row serves here as a plain existence
// test.
bool MaPracovisteUzivatele(const QSqlDatabase &db, const QString &kod) {
  return existujeJinyRadek(db, QStringLiteral("UsersNastaveni"),
                           {Podminka::rovno(QStringLiteral("typPar"), QStringLiteral("PRC")),
                            Podminka::rovno(QStringLiteral("par"), kod)},
                           {});
}

// Leaves the workplace's own row alone. Users' rows point to the workplace by its code in two
// tables, in par or in parName, so each needs its own statement.
void SmazNastaveniPracoviste(const QSqlDatabase &db, const QString &kod) {
  SmazNastaveniPolozky(db, kCiselnik, kod);
  hx::data::spust(db, QStringLiteral("delete from UsersNastaveni where typPar = 'PRC' and par = ?"), {kod});
  hx::data::spust(db, QStringLiteral("delete from UsersParametry where typPar = 'strediska_ICP' and parName = ?"), {kod});
  hx::data::spust(db, QStringLiteral("delete from UsersParametry where typPar = 'strediska_stredisko' and parName = ?"),
                  {kod});
}

} // namespace hx::ciselniky
