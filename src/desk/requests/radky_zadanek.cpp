// The request rows, the request types in use and the stored print settings of the request types.
#include "desk/requests/radky_zadanek.h"

#include "core/data/HX_U_DM.h"
#include "core/data/bunky_vysledku.h"
#include "core/data/parametry_formularu.h"
#include "desk/dispenzarizace.h"
#include "desk/requests/zadanky_xml.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::desk::zadanky {

namespace {

// The form in which ids are bound to the statements below: 36 characters without braces.
QString idText(const QUuid &id) { return id.toString(QUuid::WithoutBraces); }

// Sets je only when the child exists and holds more than white space, so a caller can keep its
// default for a missing or blank element.
QString hodnotaDitete(const QDomElement &e, const QString &nazev, bool &je) {
  const QDomElement d = e.firstChildElement(nazev);
  je = !d.isNull() && !d.text().trimmed().isEmpty();
  return d.text().trimmed();
}

bool jePravda(const QString &t) { return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == u"1"; }

} // namespace

// Fills the list completely or leaves it empty: a failure halfway clears the rows already read and
// passes the exception on.
void TSeznamZadanek::Nacti(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste) {
  Vyprazdni();
  try {
    nacti(db, pacId, pracoviste);
  } catch (...) {
    Vyprazdni();
    throw;
  }
}

void TSeznamZadanek::nacti(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste) {
  // The query is kept in a member because Zadanka may read contents from its result long after
  // this method ends. The id closes the ordering, so requests of one date and type come in a
  // stable order.
  m_q = hx::data::spust(
      db, QStringLiteral("select * from Zadanky where pacId = ? and pracoviste = ? order by datZad, typ, id"),
      {pacId, pracoviste});
  // A patient may have hundreds of requests: the cells are read straight from the server's text, without a
  // variant or a date object per cell, and the texts that repeat from row to row are made once. The content
  // documents stay in the result until a request is taken from the list, unless it can be read only forward.
  // The eighteen types with their titles, and a few more.
  hx::data::BunkyVysledku b(m_q, 24);
  const QSqlRecord sloupce = m_q.record();
  // Columns are found by name because "select *" returns them in whatever order the table has.
  const auto sloupec = [&sloupce](const char *nazev) { return sloupce.indexOf(QLatin1StringView(nazev)); };
  const int id = sloupec("id"), pac = sloupec("pacId"), prac = sloupec("pracoviste"), typ = sloupec("typ"),
            nazev = sloupec("nazev"), icp = sloupec("icpZad"), odb = sloupec("odbZad"), stred = sloupec("stredZad"),
            dat = sloupec("datZad"), nepl = sloupec("neplatna"), user = sloupec("UserName");
  m_sloupecObsahu = sloupec("dataZadanky");
  m_obsahVeVysledku = b.celyVysledek();
  m_radky.reserve(b.pocet());
  while (b.dalsi()) {
    // Each result row adds exactly one entry, so an index into m_radky is also the row number in
    // m_q. Zadanka relies on this; skipping a row here would join a request with the content of
    // another.
    TRec_Zadanky &r = m_radky.emplace_back();
    r.id = b.cti<QUuid>(id);
    r.pacId = b.cti<qint32>(pac);
    r.pracoviste = b.text(prac);
    r.typ = b.text(typ);
    r.nazev = b.text(nazev);
    r.icpZad = b.text(icp);
    r.odbZad = b.text(odb);
    r.stredZad = b.text(stred);
    r.datZad = b.cti<TDateTime>(dat);
    if (!m_obsahVeVysledku)
      r.dataZadanky = b.cti<QString>(m_sloupecObsahu);
    r.neplatna = b.cti<bool>(nepl);
    r.UserName = b.text(user);
  }
}

// The result is released together with the rows, since neither is usable alone. Zadanka then finds
// no row and returns before it touches the query.
void TSeznamZadanek::Vyprazdni() {
  m_radky.clear();
  m_q = QSqlQuery();
  m_sloupecObsahu = -1;
}

// Returns a copy completed with its content document; the list's own row stays without it when the
// contents remain in the result. An index out of range gives an empty record.
TRec_Zadanky TSeznamZadanek::Zadanka(qsizetype radek) const {
  if (radek < 0 || radek >= m_radky.size())
    return {};
  TRec_Zadanky r = m_radky.at(radek);
  if (m_obsahVeVysledku) {
    hx::data::BunkyVysledku b(m_q);
    if (b.naRadek(int(radek)))
      r.dataZadanky = b.cti<QString>(m_sloupecObsahu);
  }
  return r;
}

// Takes every request with its content out of a temporary list, whose query result ends with this
// function.
QList<TRec_Zadanky> NactiZadankyPacienta(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste) {
  TSeznamZadanek seznam;
  seznam.Nacti(db, pacId, pracoviste);
  QList<TRec_Zadanky> out;
  out.reserve(seznam.Radky().size());
  for (qsizetype i = 0; i < seznam.Radky().size(); ++i)
    out << seznam.Zadanka(i);
  return out;
}

// False when there is no such row or when the row does not convert into the record; rec is not
// touched if the row is not found.
bool NactiZadanku(const QSqlDatabase &db, const QUuid &id, TRec_Zadanky &rec) {
  QSqlRecord r;
  return hx::data::prvniRadek(db, QStringLiteral("select * from Zadanky where id = ?"), {idText(id)}, r) &&
         NaplnRec_Zadanky(r, rec);
}

bool ZamkniZadanku(const QSqlDatabase &db, const QUuid &id, TRec_Zadanky &rec) {
  QSqlRecord r;
  return hx::desk::ZamkniRadekStrany(db, QStringLiteral("Zadanky"), id, r) && NaplnRec_Zadanky(r, rec);
}

// The id is always made here and written back to rec, replacing one the caller may have set. The
// statement does not name neplatna, so the stored value comes from the column's default.
void VlozZadanku(const QSqlDatabase &db, TRec_Zadanky &rec) {
  rec.id = QUuid::createUuid();
  rec.neplatna = false;
  hx::data::spust(db,
                  QStringLiteral("insert into Zadanky (id, pacId, pracoviste, typ, nazev, icpZad, odbZad, stredZad, "
                                 "datZad, dataZadanky, UserName) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {idText(rec.id), rec.pacId, rec.pracoviste, rec.typ, rec.nazev, sqlText(rec.icpZad),
                   sqlText(rec.odbZad), sqlText(rec.stredZad), sqlDatum(rec.datZad.datePart()), rec.dataZadanky,
                   rec.UserName});
}

// Without sZadatelem the columns icpZad, odbZad and stredZad keep their stored values, whatever
// rec holds. Neither form changes the patient, the workplace or the invalid mark.
void UpravZadanku(const QSqlDatabase &db, const TRec_Zadanky &rec, bool sZadatelem) {
  if (sZadatelem)
    hx::data::spust(db,
                    QStringLiteral("update Zadanky set typ = ?, nazev = ?, icpZad = ?, odbZad = ?, stredZad = ?, "
                                   "datZad = ?, dataZadanky = ?, UserName = ? where id = ?"),
                    {rec.typ, rec.nazev, sqlText(rec.icpZad), sqlText(rec.odbZad), sqlText(rec.stredZad),
                     sqlDatum(rec.datZad.datePart()), rec.dataZadanky, rec.UserName, idText(rec.id)});
  else
    hx::data::spust(db,
                    QStringLiteral("update Zadanky set typ = ?, nazev = ?, datZad = ?, dataZadanky = ?, UserName = ? "
                                   "where id = ?"),
                    {rec.typ, rec.nazev, sqlDatum(rec.datZad.datePart()), rec.dataZadanky, rec.UserName,
                     idText(rec.id)});
}

void SmazZadanku(const QSqlDatabase &db, const QUuid &id) {
  hx::data::spust(db, QStringLiteral("delete from Zadanky where id = ?"), {idText(id)});
}

// The row and its content stay in the table, unlike with SmazZadanku.
void OznacZadankuNeplatnou(const QSqlDatabase &db, const QUuid &id) {
  hx::data::spust(db, QStringLiteral("update Zadanky set neplatna = 1 where id = ?"), {idText(id)});
}

// Icons come in pairs: the even number is for a valid request, the next odd one for an invalid
// one. DESK16_RTG gives 4, or 5 when invalid; a type not in the table gives 0 or 1. New entries
// must therefore be even.
int IkonaZadanky(const QString &typ, bool neplatna) {
  static const QList<std::pair<const char *, int>> ikony = {
      {"DESK16_K", 2},     {"DESK16_RTG", 4},  {"DESK16_OKB", 6},  {"DESK16_OKBEUC", 6}, {"DESK16_FT", 8},
      {"DESK16_DP", 10},   {"DESK16_TRANS", 12}, {"DESK16_SCHV", 14}, {"DESK16_ORT", 16}, {"DESK16_VYM", 18},
      {"DESK16_BAK", 20},  {"DESK16_BAK1", 20}, {"DESK16_LAZ", 22}, {"DESK16_OPT", 24},  {"DESK16_OP", 26},
      {"DESK16_Z", 28},    {"DESK16_HIS", 30}};
  int ikona = 0;
  for (const auto &[kod, i] : ikony)
    if (typ == QLatin1String(kod))
      ikona = i;
  return ikona + (neplatna ? 1 : 0);
}

// Whole days are compared. With a tolerance of 3 and today 10.1., a request of 7.1. gives -3 and
// passes, one of 6.1. gives -4 and does not. Later dates always pass for a tolerance of 0 or more,
// and without the data module the tolerance is 0.
bool JeVTolerenciVzad(TDateTime datZad, TDateTime dnes) {
  const qint32 vzad = HX_F_DM ? HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad : 0;
  return dnes.datePart().daysTo(datZad.datePart()) >= -vzad;
}

// This type ignores the tolerance: it can be corrected only while its date is today or later.
bool LzeOpravitZadanku(const QString &typ, TDateTime datZad, TDateTime dnes) {
  if (typ == QLatin1String("DESK16_OPT"))
    return dnes.datePart().daysTo(datZad.datePart()) >= 0;
  return JeVTolerenciVzad(datZad, dnes);
}

// The result is the last day of a month, or a null date. The date decides which month; rok and
// mesic step in only when it is missing or too far from rok.
TDateTime VypocitejPlatnostDo(TDateTime datum, qint32 rok, qint32 mesic) {
  // The first of the month plus a month less a day finds the end for any length: 2/2024 goes over
  // 1.3. to 29.2.2024.
  const auto konec = [](int r, int m) {
    const QDate d(r, m, 1);
    return TDateTime::fromDate(d.addMonths(1).addDays(-1));
  };
  // A month outside 1 to 12 gives a null date even when datum is set.
  if (datum.isNull() || mesic < 1 || mesic > 12)
    return mesic >= 1 && mesic <= 12 ? konec(rok, mesic) : TDateTime();
  const QDate d = datum.toDate();
  // A date more than one year away from rok is passed over: 15.3.2020 with rok 2025 and mesic 1
  // gives 31.1.2025.
  if (d.year() > rok + 1 || d.year() < rok - 1)
    return konec(rok, mesic);
  // A date on the last day of its month runs to the end of the next one, as otherwise it would end
  // the same day: 31.12.2024 gives 31.1.2025, while 15.1.2025 gives 31.1.2025 from its own month.
  if (d.day() == d.daysInMonth()) {
    const QDate dalsi = d.addMonths(1);
    return konec(dalsi.year(), dalsi.month());
  }
  return konec(d.year(), d.month());
}

QString UzelNastaveniPC(const QString &pocitac) { return QStringLiteral("NastaveniZadanekPC_") + pocitac; }

QDomElement NactiNastaveniZadanek(const QString &pocitac) {
  const QString formular = QStringLiteral("HX_F_DESK16");
  QDomElement uzel;
  // The workstation's own node counts only when it has at least one child element; an empty one
  // falls back to the settings shared by all workstations.
  if (NactiParametrUzel(formular, UzelNastaveniPC(pocitac), uzel) && !uzel.firstChildElement().isNull())
    return uzel;
  // The first attempt may have left an empty node here, which must not pass for the shared one.
  uzel = {};
  NactiParametrUzel(formular, QStringLiteral("NastaveniZadanek"), uzel);
  return uzel;
}

// The codes come in the order of TypyZadanek, and a type with no stored element is decided by the
// default of TNastaveniTypu.
QStringList AktivniTypyZadanek(const QDomElement &uzel) {
  QStringList out;
  for (const TTypZadanky &t : TypyZadanek())
    if (CtiNastaveniTypu(uzel, QString::fromLatin1(t.kod)).pouziti)
      out << QString::fromLatin1(t.kod);
  return out;
}

// A missing node, type element or value keeps the default of TNastaveniTypu, so older or partial
// settings can be read.
TNastaveniTypu CtiNastaveniTypu(const QDomElement &uzel, const QString &typ) {
  TNastaveniTypu n;
  const QDomElement e = uzel.isNull() ? QDomElement() : uzel.firstChildElement(typ);
  if (e.isNull())
    return n;
  bool je = false;
  if (const QString p = hodnotaDitete(e, QStringLiteral("pouziti"), je); je)
    n.pouziti = jePravda(p);
  if (const QString v = hodnotaDitete(e, QStringLiteral("tiskNaVychoziTiskarnu"), je); je)
    n.tiskNaVychoziTiskarnu = jePravda(v);
  n.zvolenaTiskarna = hodnotaDitete(e, QStringLiteral("zvolenaTiskarna"), je);
  // Printing to a chosen printer needs its name; without one the default printer is used.
  // SestavUzelNastaveni applies the same rule when writing.
  if (!n.tiskNaVychoziTiskarnu && n.zvolenaTiskarna.isEmpty())
    n.tiskNaVychoziTiskarnu = true;
  return n;
}

// The settings are matched to the types by position, so typy must follow the order of TypyZadanek;
// a shorter list writes only the types it reaches. The node is created in the document but not
// attached to it, which is left to the caller.
QDomElement SestavUzelNastaveni(QDomDocument &dokument, const QString &nazev, const QList<TNastaveniTypu> &typy) {
  QDomElement uzel = dokument.createElement(nazev);
  const auto pridej = [&dokument](QDomElement &rodic, const QString &jmeno, const QString &text) {
    QDomElement e = dokument.createElement(jmeno);
    e.appendChild(dokument.createTextNode(text));
    rodic.appendChild(e);
  };
  const auto logicka = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
  const std::span<const TTypZadanky> vsechny = TypyZadanek();
  for (qsizetype i = 0; i < qsizetype(vsechny.size()) && i < typy.size(); ++i) {
    const TNastaveniTypu &n = typy.at(i);
    QDomElement e = dokument.createElement(QString::fromLatin1(vsechny[size_t(i)].kod));
    pridej(e, QStringLiteral("pouziti"), logicka(n.pouziti));
    // A stored "false" always comes with a printer name.
    pridej(e, QStringLiteral("tiskNaVychoziTiskarnu"),
           logicka(n.tiskNaVychoziTiskarnu || n.zvolenaTiskarna.isEmpty()));
    pridej(e, QStringLiteral("zvolenaTiskarna"), n.zvolenaTiskarna);
    uzel.appendChild(e);
  }
  return uzel;
}

// Reads the user's rows valid on all workstations (pc null or empty) and those of this
// workstation, but not those of others.
QList<TNastaveniSablony> NactiNastaveniSablonZadanek(const QSqlDatabase &db, const QString &uzivatel,
                                                     const QString &pocitac) {
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select sablonaId, formular, pc, pouziti, levyOkraj, horniOkraj from TiskoveSablonyNastaveni "
                     "where UserName = ? and formular like 'DESK16%' and (pc is null or pc = '' or pc = ?)"),
      {uzivatel, pocitac});
  QList<TNastaveniSablony> out;
  while (q.next()) {
    TNastaveniSablony r;
    r.sablonaId = QUuid::fromString(q.value(0).toString());
    r.formular = q.value(1).toString();
    r.pc = q.value(2).toString();
    r.pouziti = q.value(3).toInt() != 0;
    r.levyOkraj = q.value(4).toInt();
    r.horniOkraj = q.value(5).toInt();
    out << r;
  }
  return out;
}

// Replaces the whole set that NactiNastaveniSablonZadanek reads, as both use the same condition.
// The list must therefore hold the shared rows as well as this workstation's: a row left out is
// deleted, and an empty list deletes them all.
void UlozNastaveniSablonZadanek(const QSqlDatabase &db, const QString &uzivatel, const QString &pocitac,
                                const QList<TNastaveniSablony> &radky) {
  hx::data::Transakce t(db);
  hx::data::spust(db,
                  QStringLiteral("delete from TiskoveSablonyNastaveni where UserName = ? and formular like 'DESK16%' "
                                 "and (pc is null or pc = '' or pc = ?)"),
                  {uzivatel, pocitac});
  for (const TNastaveniSablony &r : radky)
    hx::data::spust(db,
                    QStringLiteral("insert into TiskoveSablonyNastaveni (sablonaId, formular, UserName, pc, pouziti, "
                                   "vychoziSablona, levyOkraj, horniOkraj) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {idText(r.sablonaId), r.formular, uzivatel, sqlText(r.pc), r.pouziti ? 1 : 0, r.pouziti ? 1 : 0,
                     r.levyOkraj, r.horniOkraj});
  // Committed only after the last insert, so that the deletion never takes effect without the new
  // rows.
  t.commit();
}

void SmazSablonuZadanky(const QSqlDatabase &db, const QUuid &id) {
  hx::data::Transakce t(db);
  // Removes the settings of every user and workstation before the template itself, so that none is
  // left pointing to a template that no longer exists.
  hx::data::spust(db, QStringLiteral("delete from TiskoveSablonyNastaveni where sablonaId = ?"), {idText(id)});
  hx::data::spust(db, QStringLiteral("delete from TiskoveSablony where id = ?"), {idText(id)});
  t.commit();
}

} // namespace hx::desk::zadanky
