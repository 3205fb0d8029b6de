// The documents overview's list statement, its model, reading a group's main document, and the locked
// cancellation and the invalidation of a group.
#include "billing/documents/prehled_dokladu.h"

#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/bunky_vysledku.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkDBGrid.h"

#include <QtCore/QDate>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

namespace hx::doklady {

namespace {

// Builds and runs the overview's list statement, holds its rows for the grid, and reads or locks
// the main document of a group. SestavDotazPrehledu yields the text together with its values,
// which nacti runs to replace the model's rows; the finders and data() then work on those rows
// without asking the server again. The model's columns are known by position, so the field names,
// the captions and the switch in data() must keep one order. ZamkniKZruseni builds on
// NactiHlavniDoklad and relies on this statement for the main diagnosis, which is not a column of
// the document's own row.
const QString kHlavniDiagnoza = QStringLiteral(
    "select Doklady.*, Diagnozy.dia from PojDoklady as Doklady left join PojDiagnozy as Diagnozy on Doklady.rok = "
    "Diagnozy.rok and Doklady.dokl = Diagnozy.dokl and Diagnozy.typ = 'H' ");

/// Digits only: the quick-find edits carry the birth-number mask's dash.
QString bezMasky(const QString &s) {
  QString r;
  for (QChar c : s)
    if (c != QLatin1Char('-') && c != QLatin1Char('/') && !c.isSpace())
      r += c;
  return r;
}

} // namespace

// Conditions and their values are appended in step, data rights first and the filter last, because
// the placeholders are bound by position. A condition added between them must add its values at
// the same point.
DotazPrehledu SestavDotazPrehledu(const THX_F_DOK_Filtr &filtr, TTrideni trideni, const QString &uzivatel) {
  DotazPrehledu d;
  QStringList podminky;
  static const std::pair<const char *, const char *> prava[] = {
      {"OPRICP", "Doklady.icp"},     {"OPRSTRED", "Doklady.stred"},          {"OPRPSYM", "Doklady.psymbol"},
      {"OPRODB", "Doklady.odb"},     {"OPRPRAC", "Doklady.pracoviste"},      {"OPRORD", "Doklady.ordinace"}};
  // Without the rights module no data-right condition is added at all.
  if (HX_F_DMOPR)
    for (const auto &[kod, sloupec] : prava)
      if (!HX_F_DMOPR->OpravneniDataVse(uzivatel, QString::fromLatin1(kod), OpravneniProhlizeni)) {
        const TPodminka pravo = HX_F_DMOPR->OpravneniDataListSQLPodminka(uzivatel, QString::fromLatin1(kod),
                                                                         OpravneniProhlizeni, QString::fromLatin1(sloupec));
        podminky << pravo.sql;
        d.hodnoty << pravo.hodnoty;
      }
  const TPodminka podminkaFiltru = filtr.SestavFiltrSQL();
  if (!podminkaFiltru.prazdna()) {
    podminky << podminkaFiltru.sql;
    d.hodnoty << podminkaFiltru.hodnoty;
    // Only the filter and the row limit mark the list as a selection; conditions from data rights
    // do not.
    d.vyber = true;
  }
  // Blank conditions would leave a gap in the joined where clause.
  podminky.removeAll(QString());
  QString poradi;
  switch (trideni) {
  // Each order ends with rok, ldoklpo and dokl, so within one insured number or birth number the
  // documents of a group stay next to each other.
  case TrideniCispojist:
    poradi = QStringLiteral("order by Doklady.cispojist, Doklady.rok, Doklady.ldoklpo, Doklady.dokl");
    break;
  case TrideniRodCis:
    poradi = QStringLiteral("order by Kartoteka.rodcis, Doklady.rok, Doklady.ldoklpo, Doklady.dokl");
    break;
  default:
    poradi = QStringLiteral("order by Doklady.rok, Doklady.ldoklpo, Doklady.dokl");
  }
  // Both joins are left joins: a document without a main diagnosis or without a patient still has
  // its row. The "typ = 'H'" test belongs to the join for that reason; in the where clause it
  // would drop documents without such a diagnosis.
  d.sql = QStringLiteral(
      "select Doklady.*, Diagnozy.dia, Kartoteka.prijmeni, Kartoteka.jmeno, Kartoteka.titul, Kartoteka.titulZa, "
      "Kartoteka.rodCis from PojDoklady as Doklady left join PojDiagnozy as Diagnozy on Doklady.rok = Diagnozy.rok "
      "and Doklady.dokl = Diagnozy.dokl and Diagnozy.typ = 'H' left join Kartoteka as Kartoteka on Doklady.pacId = "
      "Kartoteka.id");
  if (!podminky.isEmpty())
    d.sql += QStringLiteral(" where ") + SpojPodminky(podminky);
  d.sql += QLatin1Char(' ') + poradi;
  // The server's row limit stands where the statement ends.
  if (filtr.OmezenyPocetVet) {
    // A limit of 0 or less becomes 1, so the statement stays valid and still returns a row if
    // there is one.
    d.sql += QStringLiteral(" limit ") + QString::number(qMax(1, filtr.PocetVet));
    d.vyber = true;
  }
  return d;
}

// The answer is read completely into a local vector before the model is touched, so an error
// thrown on the way leaves the old rows on display.
void ModelPrehleduDokladu::nacti(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  const QSqlRecord z = q.record();
  const auto i = [&z](const char *n) { return z.indexOf(QLatin1String(n)); };
  // Columns are looked up once by name, outside the row loop. QSqlRecord::indexOf ignores case, so
  // the lower-case names also find mixed-case columns.
  const int cId = i("id"), cPac = i("pacid"), cPrac = i("pracoviste"), cRok = i("rok"), cMes = i("mesic"), cDokl = i("dokl"),
            cLdokl = i("ldoklpo"), cTyp = i("typdok"), cIcp = i("icp"), cOdb = i("odb"), cDia = i("dia"),
            cStred = i("stred"), cPoj = i("kodpoj"), cCis = i("cispojist"), cIcpZ = i("icpzad"), cOdbZ = i("odbzad"),
            cStredZ = i("stredzad"), cDatZ = i("datzad"), cMin = i("mindat"), cMax = i("maxdat"), cDav = i("davka"),
            cPor = i("pordav"), cNep = i("neplatny"), cChar = i("chardok"), cKodP = i("kodpojisteni"),
            cDruh = i("druhpojisteni"), cPri = i("prijmeni"), cJm = i("jmeno"), cTit = i("titul"), cTitZa = i("titulza"),
            cRc = i("rodcis");
  // Tens of thousands of rows: each cell is read from the server's text, not through a variant, and the texts
  // that repeat (workplace, type, doctor, insurer) are made once.
  hx::data::BunkyVysledku b(q);
  std::vector<RadekPrehledu> radky;
  // A negative count is taken as 0, since its conversion to size_t would ask for an enormous
  // reserve.
  radky.reserve(std::size_t(std::max(b.pocet(), 0)));
  while (b.dalsi()) {
    RadekPrehledu r;
    r.id = b.cti<QUuid>(cId);
    r.pacId = b.cti<qint32>(cPac);
    r.pracoviste = b.text(cPrac);
    r.rok = b.cti<qint16>(cRok);
    r.mesic = b.cti<qint16>(cMes);
    r.dokl = b.cti<qint32>(cDokl);
    r.ldoklpo = b.cti<qint32>(cLdokl);
    r.typdok = b.text(cTyp);
    r.icp = b.text(cIcp);
    r.odb = b.text(cOdb);
    r.dia = b.text(cDia);
    r.stred = b.text(cStred);
    r.kodpoj = b.text(cPoj);
    r.cispojist = b.cti<QString>(cCis);
    r.icpZad = b.text(cIcpZ);
    r.odbZad = b.text(cOdbZ);
    r.stredZad = b.text(cStredZ);
    r.datZad = b.cti<TDateTime>(cDatZ);
    r.minDat = b.cti<TDateTime>(cMin);
    r.maxDat = b.cti<TDateTime>(cMax);
    r.davka = b.cti<qint32>(cDav);
    r.porDav = b.cti<qint16>(cPor);
    r.neplatny = b.cti<qint32>(cNep) == 1;
    r.charDok = b.text(cChar).trimmed();
    r.kodPojisteni = b.text(cKodP);
    r.druhPojisteni = b.text(cDruh);
    // Documents without a patient keep an empty name instead of one assembled from the empty cells
    // of the join.
    if (r.pacId != 0)
      r.prijmtit = SestavJmeno(b.text(cTit), b.cti<QString>(cPri), b.text(cJm), b.text(cTitZa));
    r.rodCis = b.cti<QString>(cRc);
    radky.push_back(std::move(r));
  }
  // The swap stands between the two reset calls, so views drop their indexes and selection; a
  // caller that wants the same document current again must look it up by id with najdi.
  beginResetModel();
  m_radky = std::move(radky);
  endResetModel();
}

void ModelPrehleduDokladu::vyprazdni() {
  beginResetModel();
  m_radky.clear();
  endResetModel();
}

int ModelPrehleduDokladu::najdi(const QUuid &id) const {
  for (size_t i = 0; i < m_radky.size(); ++i)
    if (m_radky[i].id == id)
      return int(i);
  return -1;
}

// The rows are scanned in list order and the first match wins, so "12" finds 12, 120 or 1205,
// whichever is listed first. The order passed in should be the one the list was loaded with, as it
// selects the compared key. In number order an empty value finds the first row of the year.
int ModelPrehleduDokladu::najdiKlic(TTrideni trideni, int rok, const QString &hodnota) const {
  // Only the searched value loses its mask ("123-45" becomes "12345"); the rows' keys are compared
  // as loaded.
  const QString h = bezMasky(hodnota.trimmed());
  for (size_t i = 0; i < m_radky.size(); ++i) {
    const RadekPrehledu &r = m_radky[i];
    if (r.rok != rok)
      continue;
    QString klic;
    switch (trideni) {
    case TrideniCispojist:
      klic = r.cispojist;
      break;
    case TrideniRodCis:
      klic = r.rodCis;
      break;
    default:
      klic = QString::number(r.dokl);
    }
    if (klic.startsWith(h, Qt::CaseInsensitive))
      return int(i);
  }
  return -1;
}

// The position in this list is the column number used by the switch in data() and by the captions
// in headerData. Moving, adding or removing a name means changing all three together.
const QStringList &ModelPrehleduDokladu::sloupce() {
  static const QStringList s = {"neplatny", "dokVyk", "dokLec", "prijmtit", "rodCis",   "cispojist", "kodpoj",
                                "rok",      "mesic",  "typdok", "charDokTxt", "icp",    "odb",       "stred",
                                "icpZad",   "odbZad", "stredZad", "davka",  "porDav"};
  return s;
}

// The list is flat, so a valid parent has no rows or columns beneath it.
int ModelPrehleduDokladu::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : pocet(); }
int ModelPrehleduDokladu::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(sloupce().size()); }

QVariant ModelPrehleduDokladu::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= pocet())
    return {};
  const RadekPrehledu &r = m_radky[size_t(index.row())];
  const QString &pole = sloupce().at(index.column());
  // The invalid flag has no text: the overview draws it as the check image.
  if (pole == QLatin1String("neplatny"))
    return role == Qt::CheckStateRole ? QVariant(r.neplatny ? Qt::Checked : Qt::Unchecked) : QVariant();
  if (role != Qt::DisplayRole)
    return {};
  switch (index.column()) {
  case 1:
    // The document number appears in just one of the two columns: here for the main document of a
    // group, in the next column for the others.
    return r.jeHlavni() ? QVariant(r.dokl) : QVariant();
  case 2:
    return r.jeHlavni() ? QVariant() : QVariant(r.dokl);
  case 3:
    return r.prijmtit;
  case 4:
    return r.rodCis;
  case 5:
    // A dash goes in after the sixth character, so "1234567890" shows as "123456-7890"; six
    // characters or fewer stay as they are.
    return r.cispojist.size() > 6 ? r.cispojist.left(6) + QLatin1Char('-') + r.cispojist.mid(6) : r.cispojist;
  case 6:
    return r.kodpoj;
  case 7:
    return r.rok;
  case 8:
    return r.mesic;
  case 9:
    return r.typdok;
  case 10:
    // Only "2" reads as a correction; an empty or unknown value shows as an original.
    return r.charDok == QLatin1String("2") ? QStringLiteral("Opravný") : QStringLiteral("Původní");
  case 11:
    return r.icp;
  case 12:
    return r.odb;
  case 13:
    return r.stred;
  case 14:
    return r.icpZad;
  case 15:
    return r.odbZad;
  case 16:
    return r.stredZad;
  case 17:
    // Batch 0 is shown as a "0", while position 0 in the next column is left blank.
    return r.davka == 0 ? QVariant(QStringLiteral("0")) : QVariant(r.davka);
  case 18:
    return r.porDav == 0 ? QVariant() : QVariant(r.porDav);
  }
  return {};
}

QVariant ModelPrehleduDokladu::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(sloupce().size()))
    return {};
  // This role gives the field name instead of the caption, so a column can be recognised whatever
  // its title says.
  if (role == hx::ui::RoleNazevPole)
    return sloupce().at(section);
  if (role != Qt::DisplayRole)
    return {};
  static const QStringList titulky = {"Nepl.",     "Dok. výk.",  "Dok. léč.", "Pacient",      "Rod. číslo",
                                      "Čís. pojištěnce", "Poj.", "Rok",       "Měsíc",        "Typ",
                                      "Char. dok.", "IČL/IČP",   "Odb.",      "Středisko",    "IČP/IČL žad.",
                                      "Odb. žad.",  "Střed. žad.", "Dávka",   "Poř. v dáv."};
  return titulky.at(section);
}

bool NactiHlavniDoklad(const QSqlDatabase &db, qint16 rok, qint32 ldoklpo, TRec_PojDoklady &rec) {
  // Clearing first means that a miss does not leave the previous document's data in the caller's
  // record.
  rec = TRec_PojDoklady{};
  QSqlRecord r;
  if (!hx::data::prvniRadek(db, kHlavniDiagnoza + QStringLiteral("where Doklady.rok = ? and Doklady.dokl = ? and "
                                                                 "Doklady.ldoklpo = ?"),
                            {rok, ldoklpo, ldoklpo}, r))
    return false;
  NaplnRec_PojDoklady(r, rec);
  return true;
}

// The first read only finds the id and the diagnosis; the row is then locked by that id and the
// record refilled from the locked row, so changes made between the two steps are seen. When the
// lock fails, rec still holds the unlocked read and must not be taken as current.
ZamekZruseni ZamkniKZruseni(const QSqlDatabase &db, qint16 rok, qint32 ldoklpo, hx::data::ZamekRadku &zamek,
                            TRec_PojDoklady &rec) {
  if (!NactiHlavniDoklad(db, rok, ldoklpo, rec))
    return ZamekZruseni::Nenalezen;
  const QString id = rec.id.toString(QUuid::WithoutBraces);
  QSqlRecord r;
  if (zamek.zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("PojDoklady"), QStringLiteral("id"), id, r); })) {
    // The diagnosis comes from the join of the first read, so it is carried over the refill from
    // the locked row.
    const QString dia = rec.dia;
    NaplnRec_PojDoklady(r, rec);
    rec.dia = dia;
    return ZamekZruseni::Zamceno;
  }
  QSqlRecord jeste;
  // A failed lock has two causes: the row still exists and someone else holds it, or it was
  // deleted after the first read.
  return hx::data::prvniRadek(db, QStringLiteral("select 1 from PojDoklady where id = ?"), {id}, jeste) ? ZamekZruseni::Zamcen
                                                                                                       : ZamekZruseni::Nenalezen;
}

} // namespace hx::doklady
