// The price list's checks, saves and look-ups: items with their dependent rows, group assignments, groups.
#include "codebooks/prices/cenik.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>

#include <algorithm>

namespace hx::ceny {

using hx::ciselniky::chyba;
using hx::ciselniky::existujePrekryvPlatnosti;
using hx::ciselniky::hodnotyZaznamu;
using hx::data::Podminka;

namespace {

// Checks, stores and reads price list items together with their laboratory prices, materials and
// group assignments. A dialog's data first goes through the Kontrola functions, which return
// messages tied to a named field, and then through the Uloz functions, which write the main row
// before the rows that refer to it. Nothing is kept between calls: the connection, the record and
// the lists come in as arguments, though the NactiRec look-ups take no connection. GUIDs are
// written to the database without braces, so ids are converted before they are bound.
const QString kChybaObdobi = QStringLiteral("Chybně zadané období platnosti!");

// Multiplies in double and converts back; a product that Currency cannot take becomes the default
// Currency instead of an error.
Currency krat(Currency cena, double mnoz) { return Currency::fromDouble(cena.toDouble() * mnoz).value_or(Currency()); }

} // namespace

TDateTime DenMaterialu(const TRec_Cenik &rec) {
  // An open-ended item is priced at today's prices even when it began long ago; a closed one keeps
  // the prices of its first day, so an item that ran only last year does not drift with later
  // price changes.
  if (rec.datu.isOpenEnd() || rec.datz.isNull())
    return TDateTime::today();
  return rec.datz.datePart();
}

TDateTime DenPredvyplneni(const TRec_Cenik &rec) {
  // A last day equal to the first still counts as in order. With the first day on the 10th and the
  // last on the 5th, the period is unusable and today is taken.
  if (!rec.datz.isNull() && !rec.datu.isNull() && rec.datu.datePart() >= rec.datz.datePart())
    return rec.datz.datePart();
  return TDateTime::today();
}

QList<TCenaLaboratore> NactiCenyLaboratori(const QSqlDatabase &db, const QUuid &cenId) {
  // The left join keeps a price whose laboratory is not in the codebook; its name then comes out
  // empty. The values are read by position, so the select order must match the fields of
  // TCenaLaboratore.
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select cenVyr.kodLab as kodLab, cisLab.nazev as nazLab, cenVyr.cena as cena "
                                               "from CenikVyr as cenVyr left join CisLaboratore as cisLab on cisLab.kod = "
                                               "cenVyr.kodLab where cenVyr.cenId = ? order by cenVyr.kodLab"),
                                {cenId.toString(QUuid::WithoutBraces)});
  QList<TCenaLaboratore> out;
  while (q.next())
    out << TCenaLaboratore{q.value(0).toString(), q.value(1).toString(),
                           Currency::fromDouble(q.value(2).toDouble()).value_or(Currency())};
  return out;
}

QList<TMaterialPolozky> NactiMaterialPolozky(const QSqlDatabase &db, const QUuid &cenId, TDateTime den) {
  // The validity test stands in the join, not in the where clause: there it would drop a material
  // with no row valid on the day, while here the material stays with an empty name and no price.
  // Comparing with the end and the start of the day lets a row that begins or ends on that very
  // day count. The bound values follow the question marks: end of day, start of day, item id.
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select cenMat.kodMat as kodMat, cisMat.naz as nazMat, cenMat.mnoz as mnoz, cisMat.cena as cenaMat "
                     "from CenikMat as cenMat left join CisMaterial as cisMat on cisMat.kod = cenMat.kodMat "
                     "and cisMat.datz <= ? and cisMat.datu >= ? where cenMat.cenId = ? order by cenMat.kodMat"),
      {hx::data::konecDneSql(den), hx::data::zacatekDneSql(den), cenId.toString(QUuid::WithoutBraces)});
  QList<TMaterialPolozky> out;
  while (q.next()) {
    TMaterialPolozky m{q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), {}};
    // The price is that of the whole quantity: 12.50 per unit and a quantity of 3 give 37.50. A
    // null price leaves the default Currency.
    if (!q.value(3).isNull())
      m.cena = krat(Currency::fromDouble(q.value(3).toDouble()).value_or(Currency()), m.mnoz);
    out << m;
  }
  return out;
}

bool NajdiMaterial(const QString &kodMat, TDateTime den, TRec_CisMaterial &mat) {
  // The look-up fills a local record, so the caller's mat stays untouched when nothing is found.
  TRec_CisMaterial m;
  m.kod = kodMat;
  m.datz = den;
  if (!NactiRec_CisMaterial(m))
    return false;
  mat = m;
  return true;
}

QList<ChybaZadani> KontrolaPolozkyCeniku(const QSqlDatabase &db, const TRec_Cenik &rec) {
  QList<ChybaZadani> out;
  // These first checks return at once with a single message, because the database look-ups below
  // depend on a usable code.
  if (rec.kod.isEmpty())
    return {chyba(QStringLiteral("Kód ceníkové položky musí být vyplněn!"), "E_Kod")};
  // The code takes digits only; a letter typed stays in the box until the user mends it, never dropped unseen.
  if (!JeCiselnyText(rec.kod))
    return {chyba(QStringLiteral("Kód ceníkové položky smí obsahovat pouze číslice!"), "E_Kod")};
  // The type takes no part: an item without a variant meets every row of its code, one with a variant only
  // the rows of that variant; an interval wholly around another one overlaps it too.
  hx::data::Podminky kod{Podminka::rovno(QStringLiteral("kod"), rec.kod)};
  if (!rec.kodVar.isEmpty())
    kod << Podminka::rovno(QStringLiteral("kodVar"), rec.kodVar);
  // The item's own id is passed along so that saving an edited item again does not collide with
  // its own stored row.
  if (existujePrekryvPlatnosti(db, QStringLiteral("Cenik"), kod, rec.datz, rec.datu, rec.id))
    return {chyba(QStringLiteral("Ceníková položka s uvedeným kódem (variantou) již existuje!"), "E_Kod")};
  // Both ends of the period go into the key, since the insurer's row has to cover the whole of it.
  // The message is only appended here, so a "V" item with an unknown code and an empty name yields
  // two messages, first for E_Kod and then for E_Naz.
  if (rec.typ == QLatin1String("V")) {
    TRec_CisVYK v;
    v.kod = rec.kod;
    v.datz = rec.datz;
    v.datu = rec.datu;
    if (!NactiRec_CisVYK(v))
      out << chyba(QStringLiteral("Zadaný kód výkonu neexistuje, nebo nepokrývá rozsah zadané platnosti"), "E_Kod");
  } else if (rec.typ == QLatin1String("4")) {
    TRec_CisSTO s;
    s.kod = rec.kod;
    s.datz = rec.datz;
    s.datu = rec.datu;
    if (!NactiRec_CisSTO(s))
      out << chyba(QStringLiteral("Zadaný kód stomatologického výrobku neexistuje, nebo nepokrývá rozsah zadané platnosti"),
                   "E_Kod");
  }
  // Ends the checks while keeping a message already collected about the insurer's code.
  const auto konec = [&out](ChybaZadani c) {
    out << c;
    return out;
  };
  if (rec.naz.isEmpty())
    return konec(chyba(QStringLiteral("Název ceníkové položky musí být vyplněn!"), "E_Naz"));
  // The variant's code and name go together: both filled or both empty.
  if (rec.kodVar.isEmpty() && !rec.nazVar.isEmpty())
    return konec(chyba(QStringLiteral("Kód varianty ceníkové položky musí být vyplněn!"), "E_KodVar"));
  if (!rec.kodVar.isEmpty() && rec.nazVar.isEmpty())
    return konec(chyba(QStringLiteral("Název varianty ceníkové položky musí být vyplněn!"), "E_NazVar"));
  if (rec.zaloha) {
    if (rec.kodVyuctovaniZalohy.isEmpty())
      return konec(chyba(QStringLiteral("Kód pro vyúčtování zálohy musí být vyplněn!"), "E_KodVyuctovaniZalohy"));
    // The settlement code must itself be found in the price list; it is looked up by the first day
    // of this item's validity.
    TRec_Cenik vlastni;
    vlastni.kod = rec.kodVyuctovaniZalohy;
    vlastni.datz = rec.datz;
    if (!NactiRec_Cenik(vlastni))
      return konec(chyba(QStringLiteral("Chybně vyplněný kód vyúčtování zálohy!"), "E_KodVyuctovaniZalohy"));
  }
  if (rec.datz.isNull())
    return konec(chyba(kChybaObdobi, "E_Datz"));
  if (rec.datu.isNull())
    return konec(chyba(kChybaObdobi, "E_Datu"));
  // Compares days without their time, after both are known to be set. From the 5th to the 5th
  // passes as a one-day item.
  if (rec.datu.datePart() < rec.datz.datePart())
    return konec(chyba(kChybaObdobi, "E_Datz"));
  return out;
}

ChybaZadani KontrolaCenyLaboratore(const TCenaLaboratore &c, const QList<TCenaLaboratore> &seznam, int radek) {
  if (c.kodLab.isEmpty())
    return chyba(QStringLiteral("Kód laboratoře musí být vyplněn!"), "E_KodLab");
  TRec_CisLab lab;
  lab.kod = c.kodLab;
  if (!NactiRec_CisLab(lab))
    return chyba(QStringLiteral("Zadaný kód laboratoře neexistuje!"), "E_KodLab");
  // The edited row is skipped so that it does not count as its own duplicate; -1 for a new row
  // matches no index, so the whole list is compared.
  for (int i = 0; i < seznam.size(); ++i)
    if (i != radek && seznam.at(i).kodLab == c.kodLab)
      return chyba(QStringLiteral("Zadaný kód laboratoře již v seznamu existuje!"), "E_KodLab");
  if (c.cena.isZero())
    return chyba(QStringLiteral("Cena výrobku musí být vyplněna!"), "E_CenaLab");
  return {};
}

ChybaZadani KontrolaMaterialuPolozky(const TMaterialPolozky &m, const QList<TMaterialPolozky> &seznam, int radek,
                                    const TRec_Cenik &polozka) {
  if (m.kodMat.isEmpty())
    return chyba(QStringLiteral("Kód materiálu musí být vyplněn!"), "E_KodMat");
  TRec_CisMaterial mat;
  mat.kod = m.kodMat;
  // Missing days are replaced by today. If the first day lies next month and the last is empty,
  // today would come before the start, so the last day is raised to the first and the material is
  // looked up for that single day.
  mat.datz = polozka.datz.isNull() ? TDateTime::today() : polozka.datz.datePart();
  mat.datu = polozka.datu.isNull() ? TDateTime::today() : polozka.datu.datePart();
  if (mat.datu < mat.datz)
    mat.datu = mat.datz;
  if (!NactiRec_CisMaterial(mat))
    return chyba(QStringLiteral("Zadaný kód materiálu neexistuje, nebo nepokrývá rozsah zadané platnosti!"), "E_KodMat");
  for (int i = 0; i < seznam.size(); ++i)
    if (i != radek && seznam.at(i).kodMat == m.kodMat)
      return chyba(QStringLiteral("Zadaný kód materiálu již v seznamu existuje!"), "E_KodMat");
  // Checked last, so a wrong or repeated code is reported before a missing quantity.
  if (m.mnoz == 0)
    return chyba(QStringLiteral("Množství materiálu musí být vyplněné!"), "E_MnozMat");
  return {};
}

QSqlRecord UlozPolozkuCeniku(const QSqlDatabase &db, const TRec_Cenik &rec, const QList<TCenaLaboratore> &laboratore,
                             const QList<TMaterialPolozky> &materialy, bool novy) {
  // The columns written by both insert and update. The id is left out so that an update cannot
  // touch it, and the insert adds it. A new stored column of the item must be listed here to be
  // saved.
  const QStringList sloupce{QStringLiteral("typ"),    QStringLiteral("regPopl"), QStringLiteral("kod"),
                            QStringLiteral("datz"),   QStringLiteral("datu"),    QStringLiteral("naz"),
                            QStringLiteral("kodVar"), QStringLiteral("nazVar"),  QStringLiteral("trvani"),
                            QStringLiteral("cena"),   QStringLiteral("dph"),     QStringLiteral("zaloha"),
                            QStringLiteral("kodVyuctovaniZalohy"), QStringLiteral("kodMeny")};
  QSqlRecord radek;
  // The new id goes into a copy; the caller's rec keeps its old one, so a caller must take the new
  // id from the returned record.
  TRec_Cenik r = rec;
  if (novy) {
    r.id = QUuid::createUuid();
    QStringList s = sloupce;
    s.prepend(QStringLiteral("id"));
    radek = hx::ciselniky::vlozRadek(db, QStringLiteral("Cenik"), hodnotyZaznamu(r, s));
  } else {
    radek = hx::ciselniky::upravRadek(db, QStringLiteral("Cenik"), r.id, hodnotyZaznamu(r, sloupce));
  }
  // Read only after the branch above, because a new item has its final id only then.
  const QString id = r.id.toString(QUuid::WithoutBraces);
  // Dependent rows are replaced as a whole rather than compared: a row removed in the dialog
  // disappears, and an empty list clears them. Each row gets a fresh GUID on every save, so
  // nothing should hold on to the ids of these rows. The laboratory's name is not written, as it
  // is read from the codebook on loading.
  hx::data::spust(db, QStringLiteral("delete from CenikVyr where cenId = ?"), {id});
  for (const TCenaLaboratore &c : laboratore)
    hx::data::spust(db, QStringLiteral("insert into CenikVyr (id, cenId, kodLab, cena) values (?, ?, ?, ?)"),
                    {QUuid::createUuid().toString(QUuid::WithoutBraces), id, c.kodLab, c.cena.toDouble()});
  hx::data::spust(db, QStringLiteral("delete from CenikMat where cenId = ?"), {id});
  for (const TMaterialPolozky &m : materialy)
    hx::data::spust(db, QStringLiteral("insert into CenikMat (id, cenId, kodMat, mnoz) values (?, ?, ?, ?)"),
                    {QUuid::createUuid().toString(QUuid::WithoutBraces), id, m.kodMat, m.mnoz});
  return radek;
}

void SmazZavisleRadkyCeniku(const QSqlDatabase &db, const QUuid &cenId) {
  const QString id = cenId.toString(QUuid::WithoutBraces);
  hx::data::spust(db, QStringLiteral("delete from CenikVyr where cenId = ?"), {id});
  hx::data::spust(db, QStringLiteral("delete from CenikMat where cenId = ?"), {id});
  // This table names the item's key cenikId, while the two above call it cenId.
  hx::data::spust(db, QStringLiteral("delete from CenikZarazeniPolozek where cenikId = ?"), {id});
}

QStringList NactiZarazeniPolozky(const QSqlDatabase &db, const QUuid &cenikId) {
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select cenikoveSkupinyId from CenikZarazeniPolozek where cenikId = ?"),
                                {cenikId.toString(QUuid::WithoutBraces)});
  QStringList out;
  while (q.next())
    out << QUuid::fromString(q.value(0).toString()).toString();
  return out;
}

void UlozZarazeniPolozky(const QSqlDatabase &db, const QUuid &cenikId, const QStringList &skupiny) {
  // The delete and the inserts belong to one transaction, so the item is not left with half of its
  // groups. An empty list simply removes it from all groups.
  hx::data::Transakce t(db);
  const QString id = cenikId.toString(QUuid::WithoutBraces);
  hx::data::spust(db, QStringLiteral("delete from CenikZarazeniPolozek where cenikId = ?"), {id});
  for (const QString &s : skupiny)
    hx::data::spust(db, QStringLiteral("insert into CenikZarazeniPolozek (cenikId, cenikoveSkupinyId) values (?, ?)"),
                    {id, QUuid::fromString(s).toString(QUuid::WithoutBraces)});
  t.commit();
}

ChybaZadani KontrolaCenikoveSkupiny(const TRec_CenikoveSkupiny &rec) {
  if (rec.nazev.isEmpty())
    return chyba(QStringLiteral("Název ceníkové skupiny musí být vyplněn!"), "E_Nazev");
  return {};
}

QSqlRecord UlozCenikovouSkupinu(const QSqlDatabase &db, const TRec_CenikoveSkupiny &rec, bool novy) {
  // An edit writes only the name, found by the group's id. A new group gets its id in a copy, so
  // the caller learns it from the returned record.
  if (!novy)
    return hx::ciselniky::upravRadek(db, QStringLiteral("CenikoveSkupiny"), rec.id, hodnotyZaznamu(rec, {QStringLiteral("nazev")}));
  TRec_CenikoveSkupiny r = rec;
  r.id = QUuid::createUuid();
  return hx::ciselniky::vlozRadek(db, QStringLiteral("CenikoveSkupiny"),
                                  hodnotyZaznamu(r, {QStringLiteral("id"), QStringLiteral("nazev")}));
}

void SmazZarazeniSkupiny(const QSqlDatabase &db, const QUuid &skupinaId) {
  // Deletes by group, where SmazZavisleRadkyCeniku deletes by item; only the links go.
  hx::data::spust(db, QStringLiteral("delete from CenikZarazeniPolozek where cenikoveSkupinyId = ?"),
                  {skupinaId.toString(QUuid::WithoutBraces)});
}

TKodPojistovny NajdiKodPojistovny(const QString &typ, const QString &kod, TDateTime den) {
  TKodPojistovny out;
  // The length is tested before the database is asked, so a half-typed code costs no query: "V"
  // with four characters returns at once with nalezeno false.
  if (typ == QLatin1String("V") && kod.size() == 5) {
    TRec_CisVYK v;
    v.kod = kod;
    v.datz = den;
    if (NactiRec_CisVYK(v)) {
      out.nalezeno = true;
      out.naz = v.naz;
      // Rounded to a whole number, 12.5 becoming 13. maTrvani is set even when the result is 0,
      // which tells a known zero duration from a dental product, which has none.
      out.trvani = qRound(v.ctn);
      out.maTrvani = true;
      out.cena = v.pma;
    }
  } else if (typ == QLatin1String("4") && kod.size() == 7) {
    TRec_CisSTO s;
    s.kod = kod;
    s.datz = den;
    if (NactiRec_CisSTO(s)) {
      out.nalezeno = true;
      out.naz = s.naz;
      out.cena = s.maxi;
    }
  }
  return out;
}

QString TextUrceniCeny(qint32 trvani, Currency cena) {
  // The duration takes precedence: 15 with a price of 300 gives the duration note, 0 with 300
  // gives the price note, and two zeros give an empty text.
  if (trvani != 0)
    return QStringLiteral("Cenu položky určuje doba trvání ord. fáze násobená cenou za minutu.");
  if (!cena.isZero())
    return QStringLiteral("Cenu položky určuje cena ord. fáze.");
  return {};
}

} // namespace hx::ceny
