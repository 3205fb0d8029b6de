// The insurer document kinds, the editor's in-memory line tables and their grid model.
#include "billing/documents/model_dokladu.h"

#include "ui/infra/VkDBGrid.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QUuid>
#include <QtSql/QSqlField>

namespace hx::doklady {

namespace {

// The values stand in the order of the fields of `TypDokladu`, so a new field must be added at the
// same place in each row. The row "01" ends `true, 4, true, true, false`: a main diagnosis, four
// other-diagnosis boxes, document compensations, a diagnosis on the line, no compensation on the
// line. The list is a function static, which lets `typDokladu` hand out pointers into it.
const QList<TypDokladu> &popisyTypu() {
  static const QList<TypDokladu> t = {
      {"01", "", "PojVykony", "", "03", "MD_Vykony01", "MD_Leciva03", "", true, 4, true, true, false},
      {"01s", "", "PojVykony", "", "03s", "MD_Vykony01s", "MD_Leciva03s", "", true, 4, true, true, false},
      {"05", "", "PojVykony", "PojVykony05", "", "MD_Vykony05", "", "", false, 0, false, true, true},
      {"06", "", "PojVykony", "", "03", "MD_Vykony06", "MD_Leciva03", "", true, 4, true, false, false},
      {"12", "PojDoklady12", "PojLeciva", "", "", "", "", "MD_Pomucky12", true, 0, false, false, false},
      {"14", "PojDoklady14", "PojLeciva", "", "", "", "", "MD_Pomucky14", true, 0, false, false, false},
      {"34", "PojDoklady34", "PojVykony", "", "", "MD_Vykony34", "", "", true, 2, true, false, false},
      {"36", "PojDoklady36", "PojVykony", "PojVykony36", "", "MD_Vykony36", "", "", false, 0, false, true, true},
      {"80", "", "PojVykony", "PojVykony80", "", "MD_Vykony80", "", "", false, 0, false, false, false},
      {"03", "", "PojLeciva", "", "", "", "MD_Leciva03", "", false, 0, false, true, false},
      {"03s", "", "PojLeciva", "", "", "", "MD_Leciva03s", "", false, 0, false, true, false},
  };
  return t;
}

using T = QMetaType::Type;

// The columns of each table after `new`, `puvId`, `id`; `ozn`, `neplatny`, `porCis` close every table.
QList<SloupecTabulky> vlastniSloupce(const QString &nazev) {
  // The same field can have several definitions that differ in caption or width: `kod` is 50, 30
  // or, below, 60 wide, and `pma` is captioned "P. mat." or "Kč". `kva` and `zub` have an empty
  // caption, which keeps them in the record but out of the grid.
  const SloupecTabulky datVyk{"datVyk", T::QDateTime, "Datum", 80}, kod5{"kod", T::QString, "Kód", 50},
      kod2{"kod", T::QString, "Kód", 30}, naz{"naz", T::QString, "Název", 250}, pocet{"pocet", T::Short, "Počet", 45},
      odb{"odb", T::QString, "Odb.", 35}, dia{"dia", T::QString, "Dia.", 50}, body{"body", T::Double, "Body", 60},
      bodyCiste{"bodyCiste", T::Double, "Č. body", 60}, pma{"pma", T::Double, "P. mat.", 70},
      pmaKc{"pma", T::Double, "Kč", 70}, cisPojist{"cisPojist", T::QString, "Č. pojišť.", 90},
      nah{"nah", T::QString, "Náh.", 35}, kva{"kva", T::QString, "", 0}, zub{"zub", T::QString, "", 0},
      lok{"lok", T::QString, "Lok.", 35};
  // `dokl` holds the drug document's number on the line and stays hidden. The visible `dokLec` is
  // derived from it by `precisluj`, so it should not be set by hand.
  const QList<SloupecTabulky> lekZaklad = {{"dokl", T::Int, "", 0}, {"dokLec", T::Int, "Doklad", 60}};
  const SloupecTabulky datLec{"datLec", T::QDateTime, "Datum", 80}, typKod{"typKod", T::QString, "Typ", 30},
      kod7{"kod", T::QString, "Kód", 60}, zvl{"zvl", T::QString, "Zvl.", 30}, mno{"mno", T::Double, "Množství", 70},
      cena{"cena", T::Double, "Cena", 70}, vlastniCena{"vlastniCena", T::Bool, "", 0},
      konecnaCena{"konecnaCena", T::Double, "Konečná cena", 90};
  // Kept in the line table for the panel and the save, but not a column of that grid.
  const auto skryty = [](SloupecTabulky s) {
    // The column arrives by value, so clearing its caption here leaves the shared definition above
    // unchanged for the other tables.
    s.titulek.clear();
    s.sirka = 0;
    return s;
  };
  if (nazev == QLatin1String("MD_Vykony01"))
    return {datVyk, kod5, naz, pocet, odb, dia, body, bodyCiste, pma};
  if (nazev == QLatin1String("MD_Vykony01s"))
    return {datVyk, kod5, naz, kva, zub, lok, pocet, odb, dia, body, bodyCiste, pma};
  if (nazev == QLatin1String("MD_Vykony06"))
    return {datVyk, kod5, naz, pocet, body, bodyCiste, pma};
  if (nazev == QLatin1String("MD_Vykony05"))
    return {datVyk, cisPojist, kod5, naz, dia, pocet, nah, body, bodyCiste, pma};
  if (nazev == QLatin1String("MD_Vykony34"))
    return {datVyk, kod2, naz, pocet, body, pmaKc};
  // The trips have no `datVyk` column, so a stored value of that name is dropped when a row is
  // copied in by field name. The order of this list is the order of the model's columns.
  if (nazev == QLatin1String("MD_Vykony36"))
    return {datVyk,
            cisPojist,
            {"kodPoj", T::QString, "Kód poj.", 50},
            {"odjezd", T::QDateTime, "", 0},
            {"prijezd", T::QDateTime, "", 0},
            {"odkudIdAdr", T::QString, "", 0},
            {"odkudTypAdr", T::QString, "", 0},
            {"odkudUlice", T::QString, "Odkud (ulice)", 120},
            {"odkudObec", T::QString, "Odkud (obec)", 120},
            {"odkudPsc", T::QString, "Odkud (PSČ)", 60},
            {"cilIdAdr", T::QString, "", 0},
            {"cilTypAdr", T::QString, "", 0},
            {"cilUlice", T::QString, "Cil (ulice)", 120},
            {"cilObec", T::QString, "Cil (obec)", 120},
            {"cilPsc", T::QString, "Cil (PSČ)", 60},
            skryty(kod2),
            skryty(naz),
            skryty(dia),
            pocet,
            nah,
            body,
            skryty(bodyCiste),
            pmaKc};
  if (nazev == QLatin1String("MD_Vykony80"))
    return {datVyk, cisPojist, {"prijmeni", T::QString, "Příjmení", 150}, {"jmeno", T::QString, "Jméno", 120}};
  if (nazev == QLatin1String("MD_Leciva03"))
    return lekZaklad + QList<SloupecTabulky>{datLec, typKod, kod7, naz, zvl, dia, mno, cena, vlastniCena, skryty(konecnaCena)};
  if (nazev == QLatin1String("MD_Leciva03s"))
    return lekZaklad +
           QList<SloupecTabulky>{datLec, typKod, kva, zub, kod7, naz, lok, zvl, skryty(dia), mno, cena, vlastniCena,
                                 skryty(konecnaCena)};
  if (nazev == QLatin1String("MD_Pomucky12"))
    return {datLec, typKod, kod7, naz, skryty(zvl), mno, cena, vlastniCena, skryty(konecnaCena)};
  if (nazev == QLatin1String("MD_Pomucky14"))
    return {datLec, typKod, kod7, naz, zvl, mno, cena, vlastniCena, konecnaCena, {"neuctovat", T::Bool, "", 0}};
  // An unknown name gives no columns of its own; such a table would hold just the common ones
  // added by the constructor.
  return {};
}

// Each name must match a branch of `vlastniSloupce` exactly and be the name used in `popisyTypu`.
// "MD_Leciva03" appears once although the types "01" and "06" both use it, so they share one
// table.
const QStringList &nazvyTabulek() {
  static const QStringList n = {"MD_Vykony01", "MD_Vykony01s", "MD_Vykony05", "MD_Vykony06",
                                "MD_Vykony34", "MD_Vykony36",  "MD_Vykony80", "MD_Leciva03",
                                "MD_Leciva03s", "MD_Pomucky12", "MD_Pomucky14"};
  return n;
}

} // namespace

const QStringList &typyEditoru() {
  static const QStringList t = {"01", "01s", "05", "06", "12", "14", "34", "36", "80"};
  return t;
}

// The comparison is exact, so "01" does not find "01s". The returned pointer leads into the static
// list and is not to be deleted.
const TypDokladu *typDokladu(const QString &typdok) {
  for (const TypDokladu &t : popisyTypu())
    if (t.typdok == typdok)
      return &t;
  return nullptr;
}

bool jeDokladLeciv(const QString &typdok) { return typdok == QLatin1String("03") || typdok == QLatin1String("03s"); }

QString nazevTypuDokladu(const QString &typdok) {
  static const QHash<QString, QString> n = {
      {"01", "Ambulantní péče"},          {"01s", "Ambulantní péče - stomatologie"},
      {"05", "Nepravidelná péče"},        {"06", "Poukaz na vyšetření/ošetření"},
      {"12", "Poukaz na brýle a optické pomůcky"}, {"14", "Poukaz na foniatrickou pomůcku"},
      {"34", "Příkaz ke zdravotnímu transportu"},  {"36", "Výjezdy lékaře"},
      {"80", "Registrace pojištěnců"}};
  // A type without a caption comes back as its own code: "03" gives "03".
  return n.value(typdok, typdok);
}

TPametovaTabulka::TPametovaTabulka(const QString &nazev, QObject *parent) : QAbstractTableModel(parent), m_nazev(nazev) {
  m_sloupce = {{"new", T::Bool, "", 0}, {"puvId", T::QUuid, "", 0}, {"id", T::QUuid, "", 0}};
  m_sloupce += vlastniSloupce(nazev);
  m_sloupce += {{"ozn", T::Bool, "Ozn.", 35}, {"neplatny", T::Bool, "Nepl.", 35}, {"porCis", T::Short, "Poř.č.", 40}};
  // `m_zobrazene` translates a grid column to an index in `m_sloupce`, because hidden columns are
  // not counted by the view. In "MD_Vykony80" the first three columns are hidden, so grid column 0
  // is index 3, `datVyk`, and the grid has seven columns out of ten.
  for (int i = 0; i < m_sloupce.size(); ++i)
    if (!m_sloupce.at(i).titulek.isEmpty())
      m_zobrazene << i;
  // `nastavMrizku` builds the grid's name, and with it the key of the stored layout, from this
  // object name.
  setObjectName(nazev);
}

// Each field gets its type but no value, so a column nobody fills reads as NULL and `data` shows
// it blank.
QSqlRecord TPametovaTabulka::prazdnyRadek() const {
  QSqlRecord r;
  for (const SloupecTabulky &s : m_sloupce)
    r.append(QSqlField(s.nazev, QMetaType(s.typ)));
  return r;
}

// Values are matched by field name: extra fields of the source are ignored and absent ones stay
// NULL, so the stored row keeps the table's own structure. A `porCis` brought by the source is
// overwritten by the renumbering at the end.
int TPametovaTabulka::pridej(const QSqlRecord &radek) {
  QSqlRecord r = prazdnyRadek();
  for (int i = 0; i < r.count(); ++i) {
    const int j = radek.indexOf(r.fieldName(i));
    if (j >= 0)
      r.setValue(i, radek.value(j));
  }
  beginInsertRows({}, m_radky.size(), m_radky.size());
  m_radky << r;
  endInsertRows();
  precisluj();
  return m_radky.size() - 1;
}

// `porCis` is skipped because it belongs to the row's position and not to the record being
// written. A NULL in the source does overwrite the old value. The index must be within the table;
// it is not checked.
void TPametovaTabulka::nahrad(int i, const QSqlRecord &radek) {
  QSqlRecord &r = m_radky[i];
  for (int k = 0; k < r.count(); ++k) {
    const int j = radek.indexOf(r.fieldName(k));
    if (j >= 0 && r.fieldName(k) != QLatin1String("porCis"))
      r.setValue(k, radek.value(j));
  }
  Q_EMIT dataChanged(index(i, 0), index(i, columnCount() - 1));
}

void TPametovaTabulka::odeber(int i) {
  beginRemoveRows({}, i, i);
  m_radky.removeAt(i);
  endRemoveRows();
  // The numbers close up after a removal: taking the second of 1, 2, 3 leaves 1, 2. In a drug
  // table the visible document number passes to the next line of the same document if its first
  // line went.
  precisluj();
}

void TPametovaTabulka::vyprazdni() {
  beginResetModel();
  m_radky.clear();
  endResetModel();
}

// The first match wins. A value that cannot be read as a UUID turns into the null one, so
// searching for a null `id` finds the first row without an identifier.
int TPametovaTabulka::najdi(const QUuid &id) const {
  for (int i = 0; i < m_radky.size(); ++i)
    if (m_radky.at(i).value(QStringLiteral("id")).toUuid() == id)
      return i;
  return -1;
}

void TPametovaTabulka::nastav(int i, const QString &sloupec, const QVariant &hodnota) {
  // A column name the table does not have is ignored by `QSqlRecord`. Nothing is renumbered here,
  // so setting `dokl` this way does not refresh `dokLec`.
  m_radky[i].setValue(sloupec, hodnota);
  // The whole row is announced, since the field's index in the record is not its column in the
  // grid.
  Q_EMIT dataChanged(index(i, 0), index(i, columnCount() - 1));
}

// Called after each insertion and removal to keep `porCis` running from 1. In drug tables it also
// fills `dokLec`: lines with `dokl` 7, 7, 9 show 7, nothing, 9. This relies on the lines of one
// drug document standing together, which the loading statement arranges by sorting on `dokl`. The
// starting value 0 means that a leading line with `dokl` 0 or NULL shows no number.
void TPametovaTabulka::precisluj() {
  const bool leky = m_nazev.startsWith(QLatin1String("MD_Leciva"));
  qint32 predchozi = 0;
  for (int i = 0; i < m_radky.size(); ++i) {
    m_radky[i].setValue(QStringLiteral("porCis"), i + 1);
    if (leky) {
      // The drug document's number shows on the first of its lines only.
      const qint32 d = m_radky.at(i).value(QStringLiteral("dokl")).toInt();
      m_radky[i].setValue(QStringLiteral("dokLec"), d != predchozi ? QVariant(d) : QVariant());
      predchozi = d;
    }
  }
  // With no rows there is no last index to announce.
  if (!m_radky.isEmpty())
    Q_EMIT dataChanged(index(0, 0), index(m_radky.size() - 1, columnCount() - 1));
}

int TPametovaTabulka::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_radky.size()); }
int TPametovaTabulka::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_zobrazene.size()); }

QVariant TPametovaTabulka::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole)
    return {};
  const SloupecTabulky &s = m_sloupce.at(m_zobrazene.at(index.column()));
  const QVariant v = m_radky.at(index.row()).value(s.nazev);
  // A NULL must leave here, otherwise the conversions below would show it as 0 or as an empty
  // flag.
  if (v.isNull())
    return {};
  const QLocale cz(QLocale::Czech);
  switch (s.typ) {
  case T::QDateTime:
    if (s.nazev == QLatin1String("odjezd") || s.nazev == QLatin1String("prijezd"))
      return v.toDateTime().toString(QStringLiteral("hh:mm"));
    return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy"));
  case T::Double: {
    // Points are shown whole except in the transport and trip tables, where they get two decimals
    // like prices; `mno` gets three. So 125 points read "125" in "MD_Vykony01" and "125,00" in
    // "MD_Vykony34", and a quantity of 1.5 reads "1,500".
    const bool body = s.nazev.startsWith(QLatin1String("body"));
    const bool desetiny = !body || m_nazev == QLatin1String("MD_Vykony34") || m_nazev == QLatin1String("MD_Vykony36");
    return cz.toString(v.toDouble(), 'f', s.nazev == QLatin1String("mno") ? 3 : (desetiny ? 2 : 0));
  }
  case T::Bool:
    // The flag painter of the grid tests only whether this text is empty, so false has to stay an
    // empty string.
    return v.toBool() ? QStringLiteral("A") : QString();
  default:
    return v;
  }
}

QVariant TPametovaTabulka::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= m_zobrazene.size())
    return {};
  // The stored grid layouts name their columns by field.
  if (role == hx::ui::RoleNazevPole)
    return m_sloupce.at(m_zobrazene.at(section)).nazev;
  if (role != Qt::DisplayRole)
    return {};
  return m_sloupce.at(m_zobrazene.at(section)).titulek;
}

// The row decides what is taken: a record field without a column of its name is skipped, and
// columns the record does not know keep their values.
void zapisDoRadku(const hx::data::RecordInfo &info, const void *rec, QSqlRecord &radek) {
  for (const hx::data::FieldInfo &f : info) {
    const int i = radek.indexOf(QString::fromLatin1(f.name));
    if (i < 0)
      continue;
    QVariant v = hx::data::fieldValue(f.type, f.constMember(rec));
    // An empty Guid is stored as a null `QUuid` instead of a NULL variant, so the column keeps
    // holding a value of the UUID type.
    if (f.type == hx::data::FieldType::Guid && v.isNull())
      v = QVariant::fromValue(QUuid());
    radek.setValue(i, v);
  }
}

// The tables are children of `vlastnik` and are deleted with it; this object only keeps pointers
// and must not be used after the owner is gone.
TTabulkyEditoru::TTabulkyEditoru(QObject *vlastnik) {
  for (const QString &n : nazvyTabulek())
    m_tabulky << new TPametovaTabulka(n, vlastnik);
}

// No table has an empty name, so the empty names in `popisyTypu` lead to null. `priradTypu`
// depends on this.
TPametovaTabulka *TTabulkyEditoru::tabulka(const QString &nazev) const {
  for (TPametovaTabulka *t : m_tabulky)
    if (t->nazev() == nazev)
      return t;
  return nullptr;
}

// For "01" this binds "MD_Vykony01" and "MD_Leciva03" and sets `pomucky` to null; an unknown type
// gets three nulls. Only pointers are set, so rows left from an earlier document remain until the
// caller empties them.
void TTabulkyEditoru::priradTypu(TDokladEditoru &doklad, const QString &typdok) const {
  const TypDokladu *t = typDokladu(typdok);
  doklad.vykony = t ? tabulka(t->tabulkaVykonu) : nullptr;
  doklad.leciva = t ? tabulka(t->tabulkaLeciv) : nullptr;
  doklad.pomucky = t ? tabulka(t->tabulkaPomucek) : nullptr;
}

} // namespace hx::doklady
