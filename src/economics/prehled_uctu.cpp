// The accounts overview without windows.
#include "economics/prehled_uctu.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <utility>

namespace hx::ucty {

namespace {
// A column of the overview: the field name that sloupec() searches for and the heading shown.
struct Sloupec {
  const char *pole;
  const char *titulek;
};
// The position here is the column number, and data() repeats these numbers in its switch:
// "cispojist" stands at 11 and is case 11 there. A column added or moved needs the same change in
// both places.
const Sloupec sloupce[] = {{"neplatny", "Nepl."},       {"rok", "Rok"},           {"mesic", "Měsíc"},
                           {"radaDok", "Řada dok."},    {"cisDok", "Doklad"},     {"ordinace", "Ordinace"},
                           {"pracoviste", "Pracoviště"}, {"icp", "IČP"},          {"odb", "Odb."},
                           {"stred", "Středisko"},      {"psymbol", "P. symbol"}, {"cispojist", "Čís. pojištěnce"},
                           {"titul", "Titul před"},     {"prijmeni", "Příjmení"}, {"jmeno", "Jméno"},
                           {"titulZa", "Titul za"},     {"prijmtit", "Pacient"},  {"rodCis", "Rod. číslo"},
                           {"symbolMeny", "Měna"},      {"poznamka", "Poznámka"}};
} // namespace

// Joins just the parts that are filled: "A" and "12" give "A-12", "A" alone gives "A" without a
// dash, and two empty parts give an empty text.
QString TRadekPrehleduUctu::radaDok() const {
  QStringList c;
  for (const QString &t : {typRad, kodRad})
    if (!t.isEmpty())
      c << t;
  return c.join(u'-');
}

QString TRadekPrehleduUctu::prijmtit() const { return ucet.pacId == 0 ? QString() : SestavJmeno(titul, prijmeni, jmeno, titulZa); }

void NactiPrehledUctu(const QSqlDatabase &db, const TPodminka &podminka, qint32 limit, TTrideniPrehledu trideni,
                      QList<TRadekPrehleduUctu> &radky) {
  QString sql = QStringLiteral(
      "select Ucty.*, UctyDoklady.typRad, UctyDoklady.kodRad, UctyDoklady.cisDok, Kartoteka.prijmeni, Kartoteka.jmeno, "
      "Kartoteka.titul, Kartoteka.titulZa, Kartoteka.rodCis, CisMeny.symbol as symbolMeny from Ucty as Ucty left join "
      "UctyDoklady as UctyDoklady on Ucty.id = UctyDoklady.ucetId left join Kartoteka as Kartoteka on Ucty.pacId = "
      "Kartoteka.id left join CisMeny as CisMeny on Ucty.kodMeny = CisMeny.kodMeny");
  // The condition's text goes in as it stands, so it must name its columns by the aliases of the
  // select above.
  if (!podminka.prazdna())
    sql += QStringLiteral(" where ") + podminka.sql;
  // The receipts' number sorted with its empty values first, where the old server put them.
  const QString cislo = QStringLiteral("UctyDoklady.cisDok nulls first, Ucty.rok, UctyDoklady.typRad, UctyDoklady.kodRad");
  // In the two other orders the receipt order decides among equal insured numbers or equal names.
  // TrideniUcet takes the default branch.
  switch (trideni) {
  case TrideniCispojist: sql += QStringLiteral(" order by Ucty.cispojist, ") + cislo; break;
  case TrideniPacient: sql += QStringLiteral(" order by Kartoteka.prijmeni, Kartoteka.jmeno, ") + cislo; break;
  default: sql += QStringLiteral(" order by ") + cislo;
  }
  // Values are bound by position: the condition's come first, and the limit is added last because
  // its placeholder ends the statement.
  QVariantList h = podminka.hodnoty;
  if (limit > 0) {
    sql += QStringLiteral(" limit ?");
    h << limit;
  }
  QSqlQuery q = hx::data::spust(db, sql, h);
  const hx::data::MapaSloupcu m(TRec_Ucty::recordInfo(), q);
  // The positions are looked up once before the loop, which spares a search by name for each row.
  const QSqlRecord r = q.record();
  const int iTyp = r.indexOf(QStringLiteral("typrad")), iKod = r.indexOf(QStringLiteral("kodrad")),
            iCis = r.indexOf(QStringLiteral("cisdok")), iPr = r.indexOf(QStringLiteral("prijmeni")),
            iJm = r.indexOf(QStringLiteral("jmeno")), iTi = r.indexOf(QStringLiteral("titul")),
            iTz = r.indexOf(QStringLiteral("titulza")), iRc = r.indexOf(QStringLiteral("rodcis")),
            iSy = r.indexOf(QStringLiteral("symbolmeny"));
  // A hundred thousand rows: the list is sized once, and each row is filled where it stays.
  radky.clear();
  // QSqlQuery::size() is -1 when the driver cannot tell the number of rows; the list then grows as
  // it is read.
  if (q.size() > 0)
    radky.reserve(q.size());
  while (q.next()) {
    // The reference holds until the next emplaceBack, which may move the rows.
    TRadekPrehleduUctu &x = radky.emplaceBack();
    m.napln(q, &x.ucet);
    x.typRad = q.value(iTyp).toString();
    x.kodRad = q.value(iKod).toString();
    // An account without a receipt has null here, which becomes 0, and data() shows 0 as an empty
    // cell.
    x.cisDok = q.value(iCis).toLongLong();
    x.prijmeni = q.value(iPr).toString();
    x.jmeno = q.value(iJm).toString();
    x.titul = q.value(iTi).toString();
    x.titulZa = q.value(iTz).toString();
    x.rodCis = q.value(iRc).toString();
    x.symbolMeny = q.value(iSy).toString();
  }
}

// Looks for a receipt, locks the account, looks again, asks, and then deletes. Each refusal
// returns before the first delete, so nothing has been changed by then.
TZruseniUctu ZrusUcetBezDokladu(const QSqlDatabase &db, const QUuid &id, const std::function<bool()> &potvrzeni) {
  const QString g = id.toString(QUuid::WithoutBraces);
  hx::data::Transakce t(db);
  QSqlRecord r;
  // Asked before locking, so an account that already has a receipt is turned down without waiting
  // for its lock.
  if (hx::data::prvniRadek(db, QStringLiteral("select 1 from UctyDoklady where ucetId = ?"), {g}, r))
    return TZruseniUctu::MaDoklad;
  try {
    if (!hx::data::zamkniRadek(db, QStringLiteral("Ucty"), QStringLiteral("id"), g, r))
      return TZruseniUctu::Neexistuje;
  } catch (const EHX_Databaze &e) {
    // A row locked by someone else is an ordinary outcome for the caller; other database errors go
    // on up.
    if (e.jeZamceno())
      return TZruseniUctu::Zamceno;
    throw;
  }
  // Numbered since it was read: the receipt row now stands under the lock.
  if (hx::data::prvniRadek(db, QStringLiteral("select 1 from UctyDoklady where ucetId = ?"), {g}, r))
    return TZruseniUctu::MaDoklad;
  // An empty potvrzeni counts as consent. The row stays locked while the question is open.
  if (potvrzeni && !potvrzeni())
    return TZruseniUctu::Neexistuje;
  // The items go while their account still exists, and both deletions take effect together at the
  // commit.
  hx::data::spust(db, QStringLiteral("delete from UctyPolozky where ucetId = ?"), {g});
  hx::data::spust(db, QStringLiteral("delete from Ucty where id = ?"), {g});
  t.commit();
  return TZruseniUctu::Zruseno;
}

// The reset makes the views drop their old indexes and read anew; the rows are moved in, not
// copied.
void TModelPrehleduUctu::nastav(QList<TRadekPrehleduUctu> radky) {
  beginResetModel();
  m_radky = std::move(radky);
  endResetModel();
}

// Meant as a round: take the rows out, let NactiPrehledUctu refill them, and give them back by
// nastav(). The exchange leaves the model with a valid empty list, so a view painting in between
// finds no rows.
QList<TRadekPrehleduUctu> TModelPrehleduUctu::vyjmiRadky() {
  beginResetModel();
  QList<TRadekPrehleduUctu> r = std::exchange(m_radky, {});
  endResetModel();
  return r;
}

int TModelPrehleduUctu::columnCount(const QModelIndex &p) const { return p.isValid() ? 0 : int(std::size(sloupce)); }

// Compares the exact spelling, upper and lower case included; an unknown field gives -1, which the
// caller must expect.
int TModelPrehleduUctu::sloupec(const char *pole) {
  for (int i = 0; i < int(std::size(sloupce)); ++i)
    if (qstrcmp(sloupce[i].pole, pole) == 0)
      return i;
  return -1;
}

QVariant TModelPrehleduUctu::headerData(int s, Qt::Orientation o, int role) const {
  if (o == Qt::Horizontal && role == Qt::DisplayRole && s >= 0 && s < int(std::size(sloupce)))
    return QString::fromUtf8(sloupce[s].titulek);
  return QAbstractTableModel::headerData(s, o, role);
}

QVariant TModelPrehleduUctu::data(const QModelIndex &i, int role) const {
  if (!i.isValid() || i.row() >= m_radky.size())
    return {};
  const TRadekPrehleduUctu &r = m_radky.at(i.row());
  // The alignment has to be answered before the next test, which turns away whatever is not
  // display text.
  if (role == Qt::TextAlignmentRole && i.column() == 0)
    return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole)
    return {};
  const TRec_Ucty &u = r.ucet;
  switch (i.column()) {
  case 0: return u.neplatny ? QStringLiteral("✓") : QString();
  // Zero means not filled in, so year, month and receipt number show an empty cell instead of 0.
  case 1: return u.rok ? QString::number(u.rok) : QString();
  case 2: return u.mesic ? QString::number(u.mesic) : QString();
  case 3: return r.radaDok();
  case 4: return r.cisDok ? QString::number(r.cisDok) : QString();
  case 5: return u.ordinace;
  case 6: return u.pracoviste;
  case 7: return u.icp;
  case 8: return u.odb;
  case 9: return u.stred;
  case 10: return u.psymbol;
  case 11: return u.cispojist;
  case 12: return r.titul;
  case 13: return r.prijmeni;
  case 14: return r.jmeno;
  case 15: return r.titulZa;
  case 16: return r.prijmtit();
  case 17: return r.rodCis;
  case 18: return r.symbolMeny;
  case 19: return u.poznamka;
  }
  return {};
}

} // namespace hx::ucty
