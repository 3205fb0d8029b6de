// The database work of opening and closing a patient on the desk.
#include "desk/pacient_desky.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlRecord>

namespace hx::desk {

namespace {

// Runs the queries and updates around opening and closing a patient, on a connection the caller
// passes in. For an opening, the odesli methods may send the reads ahead, and the read functions
// then take the rows from those answers; called without one, they query the server themselves. The
// closing side looks for records of one day, gathers messages for those it misses, and writes the
// insurance mark and the departures. No state is kept here between calls apart from the answers in
// CteniOtevreni, and the day always comes from the caller.
QVariant zacatekDne(TDateTime den) { return den.datePart().toDateTime(); }
// The excluded end of a day range: for 5 March 2026 14:30 the pair gives 5 March 00:00 up to, but
// not including, 6 March 00:00. A record at 23:59:59 is therefore still found, whatever fraction
// of a second it carries.
QVariant zacatekDalsihoDne(TDateTime den) { return den.datePart().addDays(1).toDateTime(); }

// Only the presence of a row counts, so the queries passed here select little and end with "limit
// 1".
bool existuje(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  QSqlRecord r;
  return hx::data::prvniRadek(db, sql, hodnoty, r);
}

// These texts are shared by the sending ahead and by the reads below. An answer sent ahead belongs
// to the same query and values, so a change to a text or to the order of its values has to reach
// both sides.
const QString kSqlPacienta = QStringLiteral("select * from Kartoteka where id = ? limit 1");
const QString kSqlKarty =
    QStringLiteral("select * from KartotekaEvidence where pacId = ? and pracoviste = ? order by id limit 1");
// Bookings from earlier today are included, since the bound is midnight and not the current time.
// A null neplatna counts as valid. The reader takes the columns by position, so their order
// matters.
const QString kSqlObjednavek = QStringLiteral(
    "select id, knihaId, zacatekOsetreni, dobaOsetreni from Objednavky where pacId = ? and zacatekOsetreni >= ? and "
    "coalesce(neplatna, 0) = 0 order by zacatekOsetreni, id");
const QString kSqlPoznamky = QStringLiteral("select 1 from Poznamky where pacId = ? and pracoviste = ? limit 1");

// The first row into the record as `nactiPrvniRadek` fills it, from the answer sent ahead when it serves.
bool prvniZaznam(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, const hx::data::RecordInfo &info,
                 void *record, hx::data::OdpovedPredem *predem) {
  if (!predem)
    return hx::data::nactiPrvniRadek(db, sql, hodnoty, info, record);
  // The answer is consumed as an ordinary query. No row gives false before anything is written to
  // the record.
  QSqlQuery q = predem->spust(db, sql, hodnoty);
  return q.next() && hx::data::MapaSloupcu(info, q).napln(q, record);
}

} // namespace

void CteniOtevreni::odesli(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime dnes,
                           bool sPacientem) {
  // Without the patient's row, the pacient answer is not requested here and the other three reads
  // still go out.
  if (sPacientem)
    pacient.odesli(db, kSqlPacienta, {pacId});
  karta.odesli(db, kSqlKarty, {pacId, pracoviste});
  objednavky.odesli(db, kSqlObjednavek, {pacId, zacatekDne(dnes)});
  poznamka.odesli(db, kSqlPoznamky, {pacId, pracoviste});
}

// The bookings and the notes mark are not requested, so their two answers are left as they were.
void CteniOtevreni::odesliPacientaAKartu(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste) {
  pacient.odesli(db, kSqlPacienta, {pacId});
  karta.odesli(db, kSqlKarty, {pacId, pracoviste});
}

void CteniOtevreni::zahod() {
  // A read added to the struct has to be added to this list as well, or its answer would be left
  // out.
  for (hx::data::OdpovedPredem *p : {&pacient, &karta, &objednavky, &poznamka})
    p->zahod();
}

bool NactiPacienta(const QSqlDatabase &db, qint32 id, TRec_Kartoteka &rec, hx::data::OdpovedPredem *predem) {
  // Read into a local record first, so that rec keeps its previous content when the patient is not
  // found. NactiKartu differs: it resets rec in that case.
  TRec_Kartoteka p;
  if (!prvniZaznam(db, kSqlPacienta, {id}, TRec_Kartoteka::recordInfo(), &p, predem))
    return false;
  rec = p;
  return true;
}

bool NactiKartu(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TRec_KartotekaEvidence &rec,
                hx::data::OdpovedPredem *predem) {
  TRec_KartotekaEvidence k;
  const bool nalezeno = prvniZaznam(db, kSqlKarty, {pacId, pracoviste}, TRec_KartotekaEvidence::recordInfo(), &k, predem);
  rec = nalezeno ? k : TRec_KartotekaEvidence{};
  return nalezeno;
}

QList<ObjednavkaPacienta> NactiObjednavkyPacienta(const QSqlDatabase &db, qint32 pacId, TDateTime dnes,
                                                  hx::data::OdpovedPredem *predem) {
  // The same midnight value as in odesli, so any time within one day leads to the same read.
  const QVariantList h{pacId, zacatekDne(dnes)};
  QSqlQuery q = hx::data::spustPredem(db, kSqlObjednavek, h, predem);
  QList<ObjednavkaPacienta> out;
  while (q.next())
    out << ObjednavkaPacienta{QUuid(q.value(0).toString()), QUuid(q.value(1).toString()),
                              TDateTime::fromDateTime(q.value(2).toDateTime()), q.value(3).toInt()};
  return out;
}

QString TextObjednavky(const ObjednavkaPacienta &o) {
  // Czech whatever the workstation's locale: the day reads 05.03.2026 čt.
  const QLocale l(QLocale::Czech, QLocale::CzechRepublic);
  const QDateTime t = o.zacatekOsetreni.toDateTime();
  const QString datum = QStringList{QStringLiteral("%1").arg(t.date().day(), 2, 10, QLatin1Char('0')),
                                    QStringLiteral("%1").arg(t.date().month(), 2, 10, QLatin1Char('0')),
                                    QString::number(t.date().year())}
                            .join(FormatCZ.oddelovacData);
  // Hours and minutes are padded to two digits: a 30-minute booking at 9:05 ends with "09:05 (30
  // min)".
  const QString cas = QStringLiteral("%1:%2").arg(t.time().hour(), 2, 10, QLatin1Char('0')).arg(t.time().minute(), 2, 10, QLatin1Char('0'));
  return datum + QLatin1Char(' ') + l.dayName(t.date().dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') + cas +
         QStringLiteral(" (") + QString::number(o.dobaOsetreni) + QStringLiteral(" min)");
}

bool ExistujePoznamka(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, hx::data::OdpovedPredem *predem) {
  if (!predem)
    return existuje(db, kSqlPoznamky, {pacId, pracoviste});
  return predem->spust(db, kSqlPoznamky, {pacId, pracoviste}).next();
}

QStringList KontrolaRegulacnihoPoplatku(const QSqlDatabase &db, const KontrolyUzavreni &k, bool *chyba) {
  if (chyba)
    *chyba = false;
  QStringList zpravy;
  const QDate den = k.dnes.toDate();
  const QVariant od = zacatekDne(k.dnes);
  const QVariant po = zacatekDalsihoDne(k.dnes);
  // The common part of two checks, each adding its own ending. The conditions on D also drop the
  // lines that have no matching document, despite the left join.
  const QString vykony = QStringLiteral(
      "select 1 from PojVykony as V left join PojDoklady as D on V.rok = D.rok and V.dokl = D.dokl where D.pacId = ? "
      "and D.pracoviste = ? and V.datVyk >= ? and V.datVyk < ?");
  try {
    if (den >= QDate(2008, 1, 1) && k.kontrolovatRegulacniVykony &&
        !existuje(db, vykony + QStringLiteral(" and V.kod in ('09543', '09544', '09545', '09547') limit 1"),
                  {k.pacId, k.pracoviste, od, po}))
      zpravy << QStringLiteral("K dnešnímu dni nebyl nalezen žádný regulační výkon vykázaný pojišťovně.");
    // Both end days are included. On 1 January 2015 this check is skipped, while the one above
    // still runs if it is switched on.
    if (den >= QDate(2008, 1, 1) && den <= QDate(2014, 12, 31) && k.kontrolovatRegulacniPoplatky) {
      // A null variant and an empty one are treated as equal, so items without a variant still
      // find their price-list row.
      QString sql = QStringLiteral(
          "select 1 from UctyPolozky as P left join Ucty as U on P.ucetId = U.id left join Cenik as C on P.typPol = "
          "C.typ and P.kodPol = C.kod and coalesce(P.varPol, '') = coalesce(C.kodVar, '') where U.pacId = ? and "
          "U.pracoviste = ? and P.datPol >= ? and P.datPol < ? and C.regPopl = 1");
      QVariantList hodnoty{k.pacId, k.pracoviste, od, po};
      // The condition and its value are both appended last, which keeps the values in step with
      // the question marks; "limit 1" must follow after them.
      if (!k.ordinace.isEmpty()) {
        sql += QStringLiteral(" and U.ordinace = ?");
        hodnoty << k.ordinace;
      }
      if (!existuje(db, sql + QStringLiteral(" limit 1"), hodnoty))
        zpravy << QStringLiteral("K dnešnímu dni nebyl nalezen žádný účet za ošetření s regulačními poplatky.");
    }
    if (k.kontrolovatVykony && !existuje(db, vykony + QStringLiteral(" limit 1"), {k.pacId, k.pracoviste, od, po}))
      zpravy << QStringLiteral("K dnešnímu dni nebyl nalezen žádný výkon vykázaný pojišťovně.");
  } catch (const EHX_Databaze &) {
    if (chyba)
      *chyba = true;
  }
  return zpravy;
}

QString OtazkaKontrolPredUzavrenim(const QStringList &zpravy) {
  // Messages are separated by a blank line, and the question follows after another one.
  return zpravy.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n") + QStringLiteral("Pokračovat uzavřením karty pacienta?");
}

bool MaDnesniZaznamy(const QSqlDatabase &db, qint32 pacId, TDateTime dnes) {
  const QVariantList h{pacId, zacatekDne(dnes), zacatekDalsihoDne(dnes)};
  // The three searches run in turn and stop at the first hit. A null validity flag counts as
  // valid.
  return existuje(db, QStringLiteral("select 1 from Nalezy where pacId = ? and datVysetreni >= ? and datVysetreni < ? and "
                                     "coalesce(neplatna, 0) <> 1 limit 1"),
                  h) ||
         existuje(db, QStringLiteral("select 1 from Anamnezy where pacId = ? and datAnamneza >= ? and datAnamneza < ? and "
                                     "coalesce(neplatny, 0) <> 1 limit 1"),
                  h) ||
         existuje(db, QStringLiteral("select 1 from Dekursy where pacId = ? and datDekurs >= ? and datDekurs < ? and "
                                     "coalesce(neplatny, 0) <> 1 limit 1"),
                  h);
}

bool OznacKontroluPojisteni(const QSqlDatabase &db, qint32 pacId) {
  // A null davka is treated as 0, that is, not yet in a batch.
  if (!existuje(db, QStringLiteral("select 1 from PojDoklady where pacId = ? and coalesce(davka, 0) = 0 limit 1"), {pacId}))
    return false;
  // The condition on kontrolaPoj makes the row count tell whether this call set the mark: an
  // already marked patient gives 0 rows and false.
  const QSqlQuery q = hx::data::spust(
      db, QStringLiteral("update Kartoteka set kontrolaPoj = 1 where id = ? and coalesce(kontrolaPoj, 0) = 0"), {pacId});
  return q.numRowsAffected() > 0;
}

QList<TRec_Cekarna> NactiCekajiciDnes(const QSqlDatabase &db, qint32 pacId, const QStringList &cekarny, TDateTime dnes) {
  // Without codes the "in ()" list would be empty, which is not valid SQL, so no query is sent.
  if (cekarny.isEmpty())
    return {};
  QString mista;
  QVariantList hodnoty;
  for (const QString &c : cekarny) {
    // One question mark per code: three codes give "?, ?, ?". The codes themselves travel as bound
    // values.
    mista += mista.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
    hodnoty << c;
  }
  // The codes come first in the query, so these three must be added after them.
  hodnoty << pacId << zacatekDne(dnes) << zacatekDalsihoDne(dnes);
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select * from Cekarna where cekarna in (%1) and pacId = ? and prichod >= ? and "
                                               "prichod < ? and odchod is null order by prichod, id")
                                    .arg(mista),
                                hodnoty);
  return hx::data::nactiRadky<TRec_Cekarna>(q);
}

bool HlidatOdchod(const QSqlDatabase &db, const QString &cekarna) {
  return existuje(db, QStringLiteral("select 1 from CisCekarny where kod = ? and coalesce(hlidatOdchod, 0) <> 0 limit 1"),
                  {cekarna});
}

void ZapisOdchod(const QSqlDatabase &db, const QList<TRec_Cekarna> &radky, TDateTime cas) {
  // The commit comes only after the last row, so the departures are stored together, all with the
  // same time.
  hx::data::Transakce t(db);
  for (const TRec_Cekarna &r : radky)
    hx::data::spust(db, QStringLiteral("update Cekarna set odchod = ? where id = ?"),
                    {cas.toDateTime(), r.id.toString(QUuid::WithoutBraces)});
  t.commit();
}

} // namespace hx::desk
