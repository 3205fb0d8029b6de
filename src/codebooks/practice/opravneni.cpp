// The access rights and rights groups, window-free: checks, values syntax, save.
#include "codebooks/practice/opravneni.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>

#include <algorithm>

namespace hx::ciselniky {

// Checks, loads and saves rights and the groups that hold them. A check returns the first broken
// rule with its control, or an empty result; the saves repeat no checks, so they have to be run
// first. A group's rows are loaded with their right's name and type, edited through
// KontrolaRadkuOpravneni, which normalises the values with KontrolaHodnotOpravneni, ordered by
// SeradOpravneni, and written as a whole by UlozSkupinuOpravneni. The leading digit of these type
// texts matters: KontrolaOpravneni reads the type from it.
QStringList TypyOpravneni() {
  return {QStringLiteral("0 základní - činnosti"), QStringLiteral("1 oprávnění ke střediskům"),
          QStringLiteral("2 oprávnění k IČZ"), QStringLiteral("3 oprávnění k odbornosti"),
          QStringLiteral("4 oprávnění k pracovišti")};
}

ChybaZadani KontrolaOpravneni(const QSqlDatabase &db, const TRec_CisOpravneni &rec, const QString &typText) {
  // A code of blanks is no code, though it would be stored as typed.
  if (rec.kod.trimmed().isEmpty())
    return chyba(QStringLiteral("Kód musí být vyplněn!"), "E_kod");
  // Passing rec.id leaves the record itself out of the search, so a correction that keeps its code
  // is not reported as a duplicate.
  if (existujeJinyRadek(db, QStringLiteral("CisOpravneni"), {Podminka::rovno(QStringLiteral("kod"), rec.kod)}, rec.id))
    return chyba(QStringLiteral("Kód už existuje!"), "E_kod");
  if (rec.nazev.isEmpty())
    return chyba(QStringLiteral("Název musí být vyplněn!"), "E_nazev");
  // The empty test has to come first, since at(0) needs a character. Only the text is judged: "2
  // oprávnění k IČZ" passes by its 2, while rec.typOpr, the value saved, is not looked at.
  if (typText.isEmpty() || typText.at(0) < QLatin1Char('0') || typText.at(0) > QLatin1Char('4'))
    return chyba(QStringLiteral("Chybný kód typu oprávnění"), "ECB_typopr");
  return {};
}

QSqlRecord UlozOpravneni(const QSqlDatabase &db, const TRec_CisOpravneni &rec, bool novy) {
  // Only the columns named here are written; another field of the record has to be added to the
  // list to be saved.
  const HodnotySloupcu h = hodnotyZaznamu(rec, {QStringLiteral("kod"), QStringLiteral("nazev"), QStringLiteral("typOpr")});
  return novy ? vlozRadek(db, QStringLiteral("CisOpravneni"), h) : upravRadek(db, QStringLiteral("CisOpravneni"), rec.id, h);
}

bool JeDatovePravo(const QString &kod) {
  static const QStringList datova = {QStringLiteral("OPRICP"), QStringLiteral("OPRODB"), QStringLiteral("OPRSTRED"),
                                     QStringLiteral("OPRPSYM"), QStringLiteral("OPRPRAC"), QStringLiteral("OPRORD")};
  // Blanks around the code and its letter case do not matter: " opricp " counts as OPRICP.
  return datova.contains(kod.trimmed().toUpper());
}

// Reads the text once: od and do_ collect the ends of the current item, vystup the normalised
// text, and uzavri checks an item at each comma and at the end. For type 1, "ab1 - ab9, c" gives
// "AB1-AB9,C". On failure vysledek keeps its old content.
bool KontrolaHodnotOpravneni(const QString &text, int typOpr, QString &chyba, QString &vysledek) {
  // The kinds: whether only digits are values, and the longest value.
  static const std::pair<bool, int> druhy[] = {{false, 0}, {false, 6}, {true, 8}, {false, 3}, {false, 10}, {false, 10}, {true, 6}};
  // The type is the index, clamped to the table: 9 is treated as 6, and -1 as 0, whose longest
  // value is 0 characters, so that it accepts nothing but "*".
  const auto [cislice, delka] = druhy[qBound(0, typOpr, 6)];
  const QString t = text.trimmed();
  // Handled before the loop, which would refuse the star as a character that is not allowed.
  if (t.contains(QLatin1Char('*'))) {
    if (t != QLatin1String("*")) {
      chyba = QStringLiteral("Znak * musí být na řádce samotný");
      return false;
    }
    vysledek = t;
    return true;
  }
  const auto oddelovac = [](QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('-'); };
  if (!t.isEmpty() && oddelovac(t.front())) {
    chyba = QStringLiteral("Na začátku řádky nesmí být znak ") + t.front();
    return false;
  }
  // uzavri does not test whether a range has its upper end. This check and the one on neighbouring
  // separators ensure it: "A-" is refused here, "A-,B" in the loop.
  if (!t.isEmpty() && oddelovac(t.back())) {
    chyba = QStringLiteral("Na konci řádky nesmí být znak ") + t.back();
    return false;
  }
  QString od, do_, vystup;
  bool pomlcka = false;
  QChar predchozi;
  const auto uzavri = [&]() {
    // Separators at the start and side by side are refused elsewhere, so this is reached by a text
    // that is empty or all blanks.
    if (od.isEmpty()) {
      chyba = QStringLiteral("Před čárkou musí být hodnoty");
      return false;
    }
    // The limit applies to each end of a range, not to the whole item: for type 3, with at most 3
    // characters, "AB1-AB9" passes and "ABCD" does not.
    if (od.size() > delka || do_.size() > delka) {
      chyba = QStringLiteral("Max. počet znaků v položce: ") + QString::number(delka);
      return false;
    }
    od.clear();
    do_.clear();
    pomlcka = false;
    return true;
  };
  for (const QChar c : t) {
    // Blanks are skipped before predchozi is set, so "A, ,B" is refused like "A,,B", and "1 2"
    // becomes the single value "12".
    if (c == QLatin1Char(' '))
      continue;
    const bool cislo = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const bool pismeno = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    if (!cislo && !oddelovac(c) && (!pismeno || cislice)) {
      chyba = QStringLiteral("Nepřípustný znak ") + c;
      return false;
    }
    if (oddelovac(c) && !predchozi.isNull() && oddelovac(predchozi)) {
      chyba = QStringLiteral("Nesmí být za sebou znaky ") + predchozi + c;
      return false;
    }
    predchozi = c;
    if (c == QLatin1Char('-')) {
      // One dash per item: "A-B-C" is refused, while "A-B,C-D" passes because uzavri clears the
      // flag at the comma.
      if (pomlcka) {
        chyba = QStringLiteral("Chybně použit znak pomlčka");
        return false;
      }
      pomlcka = true;
    } else if (c == QLatin1Char(',')) {
      if (!uzavri())
        return false;
    } else {
      (pomlcka ? do_ : od) += c.toUpper();
    }
    vystup += c.toUpper();
  }
  // No comma follows the last item, so its length would go unchecked without this call.
  if (!uzavri())
    return false;
  vysledek = vystup;
  return true;
}

QList<TRadekOpravneni> NactiOpravneniSkupiny(const QSqlDatabase &db, const QString &skupina) {
  // The left join keeps a row whose right is missing from CisOpravneni; it comes back with an
  // empty name and type 0, because a null value converts to those.
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select OprSkup.*, Opr.nazev as nazopr, Opr.typopr as typopr from CisOpravneniSkupin "
                                               "as OprSkup left join CisOpravneni as Opr on OprSkup.opravneni = Opr.kod "
                                               "where skupina = ? order by OprSkup.id"),
                                {skupina});
  QList<TRadekOpravneni> out;
  const hx::data::MapaSloupcu mapa(TRec_CisOpravneniSkupin::recordInfo(), q);
  const int nazopr = q.record().indexOf(QStringLiteral("nazopr"));
  const int typopr = q.record().indexOf(QStringLiteral("typopr"));
  while (q.next()) {
    TRadekOpravneni r;
    mapa.napln(q, &r.pravo);
    r.nazopr = q.value(nazopr).toString();
    r.typOpr = q.value(typopr).toInt();
    out << r;
  }
  return out;
}

ChybaZadani KontrolaRadkuOpravneni(TRadekOpravneni &radek, const QList<TRadekOpravneni> &seznam, int upravovany) {
  TRec_CisOpravneniSkupin &p = radek.pravo;
  if (p.opravneni.trimmed().isEmpty())
    return chyba(QStringLiteral("Kód oprávnění musí být zadaný!"), "E_Opravneni");
  TRec_CisOpravneni o;
  o.kod = p.opravneni;
  if (!NactiRec_CisOpravneni(o))
    return chyba(QStringLiteral("Chybný kód oprávnění!"), "E_Opravneni");
  // Name and type are filled in as soon as the right is found, so they are changed even when a
  // later check fails.
  radek.nazopr = o.nazev;
  radek.typOpr = o.typOpr;
  // Rights of type 0 carry no checked values: whatever stands in hodnoty is left as it is.
  if (o.typOpr > 0) {
    if (p.hodnoty.trimmed().isEmpty())
      return chyba(QStringLiteral("Pole hodnot musí být vyplněné!"), "E_Hodnoty");
    QString zprava, hodnoty;
    if (!KontrolaHodnotOpravneni(p.hodnoty, o.typOpr, zprava, hodnoty))
      return chyba(QStringLiteral("Formální chyba v poli hodnot: ") + zprava, "E_Hodnoty");
    p.hodnoty = hodnoty;
  }
  if (!p.actP && !p.actA && !p.actN && !p.actZ)
    return chyba(QStringLiteral("Alespoň jedno z oprávnění musí být zadáno!"), "CB_Aktualizace");
  // A data right may repeat, each row with its own values. Other rights may stand in the list
  // once, whatever their letter case; the edited row is skipped, and -1 for a new row equals no
  // index, so it is compared with all of them.
  if (!JeDatovePravo(p.opravneni))
    for (int i = 0; i < seznam.size(); ++i)
      if (i != upravovany && seznam.at(i).pravo.opravneni.compare(p.opravneni, Qt::CaseInsensitive) == 0)
        return chyba(QStringLiteral("Zadané oprávnění již v seznamu existuje!"), "E_Opravneni");
  return {};
}

void SeradOpravneni(QList<TRadekOpravneni> &seznam) {
  std::stable_sort(seznam.begin(), seznam.end(), [](const TRadekOpravneni &a, const TRadekOpravneni &b) {
    // Codes and values are compared as text by character code, so "10" comes before "9" and
    // capitals before small letters. Rows equal in both keep their order.
    if (a.pravo.opravneni != b.pravo.opravneni)
      return a.pravo.opravneni < b.pravo.opravneni;
    return a.pravo.hodnoty < b.pravo.hodnoty;
  });
}

ChybaZadani KontrolaSkupinyOpravneni(const QSqlDatabase &db, const TRec_CisSkupinyOpravneni &rec) {
  if (rec.kod.trimmed().isEmpty())
    return chyba(QStringLiteral("Kód skupiny musí být zadaný!"), "E_Kod");
  // Searches for the trimmed code because UlozSkupinuOpravneni stores it trimmed; the row's own id
  // is left out.
  if (existujeJinyRadek(db, QStringLiteral("CisSkupinyOpravneni"), {Podminka::rovno(QStringLiteral("kod"), rec.kod.trimmed())},
                        rec.id))
    return chyba(QStringLiteral("Zadaný kód skupiny oprávnění již existuje!"), "E_Kod");
  if (rec.nazev.trimmed().isEmpty())
    return chyba(QStringLiteral("Název skupiny musí být zadaný!"), "E_Nazev");
  return {};
}

QSqlRecord UlozSkupinuOpravneni(const QSqlDatabase &db, const QString &puvodniKod, const TRec_CisSkupinyOpravneni &rec,
                                const QList<TRadekOpravneni> &prava, bool novy) {
  TRec_CisSkupinyOpravneni r = rec;
  // Groups, rights and memberships are linked by this text, so the same trimmed form has to go
  // into all three tables.
  r.kod = r.kod.trimmed();
  QSqlRecord radek;
  if (novy) {
    radek = vlozRadek(db, QStringLiteral("CisSkupinyOpravneni"), hodnotyZaznamu(r, {QStringLiteral("kod"), QStringLiteral("nazev")}));
  } else {
    // The stored rows still carry the old code, so they are removed under puvodniKod and inserted
    // below under the new one; without this the rights would double on each correction. For a new
    // group puvodniKod is not used.
    hx::data::spust(db, QStringLiteral("delete from CisOpravneniSkupin where skupina = ?"), {puvodniKod});
    // Renaming "ADM" to "ADMIN" takes the users' memberships along; without it they would point to
    // a code that no longer exists. With an unchanged code it writes the same value back.
    hx::data::spust(db, QStringLiteral("update UsersOpravneni set skupina = ? where skupina = ?"), {r.kod, puvodniKod});
    radek = upravRadek(db, QStringLiteral("CisSkupinyOpravneni"), r.id,
                       hodnotyZaznamu(r, {QStringLiteral("kod"), QStringLiteral("nazev")}));
  }
  for (const TRadekOpravneni &p : prava) {
    TRec_CisOpravneniSkupin s = p.pravo;
    // Overrides whatever group the row carried, so rows just added in the dialog and rows loaded
    // under the old code end up under the same one.
    s.skupina = r.kod;
    HodnotySloupcu h = hodnotyZaznamu(s, {QStringLiteral("skupina"), QStringLiteral("opravneni"), QStringLiteral("hodnoty"),
                                          QStringLiteral("actP"), QStringLiteral("actA"), QStringLiteral("actN"),
                                          QStringLiteral("actZ")});
    vlozRadek(db, QStringLiteral("CisOpravneniSkupin"), h);
  }
  return radek;
}

bool JeSkupinaPouzita(const QSqlDatabase &db, const QString &kod) {
  return hx::data::existujeZaznam(db, QStringLiteral("UsersOpravneni"), QStringLiteral("skupina"), kod);
}

void SmazSkupinuOpravneni(const QSqlDatabase &db, const TRec_CisSkupinyOpravneni &rec) {
  // The rights go by code and the group by id, so rec has to hold the code as stored. Memberships
  // in UsersOpravneni are not touched, which is why JeSkupinaPouzita is to be asked beforehand.
  hx::data::spust(db, QStringLiteral("delete from CisOpravneniSkupin where skupina = ?"), {rec.kod});
  smazRadek(db, QStringLiteral("CisSkupinyOpravneni"), rec.id);
}

} // namespace hx::ciselniky
