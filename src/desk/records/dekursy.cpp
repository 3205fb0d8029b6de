// The daily notes' database work.
#include "desk/records/dekursy.h"

#include "desk/records/seznam_podepsanych.h"
#include "core/data/records_vzp.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::desk::dekursy {

namespace {

// Holds the queries and rules for the daily notes: listing, checking, storing, cancelling,
// signing, and finding the notes of a day or a print range. List conditions are built as text, and
// HodnotyPacienta supplies the values matching their placeholders. A save goes through
// KontrolaDekursu and ZapisDekurs, a cancel through ZpusobZruseni and then OznacNeplatny or
// SmazDekurs. Day limits are half-open, from midnight up to the next midnight, so times within the
// day need no special care.
QVariant datumCas(TDateTime d) {
  return d.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(d.toDateTime());
}
QVariant textNeboNull(const QString &s) {
  return s.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.trimmed());
}
// Stored untrimmed as UTF-8 bytes, so that the RTF and the signature come back exactly as written.
QVariant blob(const QString &s) {
  return s.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(s.toUtf8());
}

// The time is cut off, so the code is looked up for the day of the note.
bool diagnozaPlati(const QString &dia, TDateTime den) {
  TRec_CisMKN mkn;
  mkn.kod = dia.trimmed();
  mkn.datz = den.datePart();
  return NactiRec_CisMKN(mkn);
}

/// The newest valid note of the patient at the workplace dated from `od` up to (not including) `doKdy`.
bool nactiPosledni(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime od, TDateTime doKdy,
                   TRec_Dekursy &rec) {
  // Two notes with the same time are decided by the higher id, which keeps the result stable. A
  // null `neplatny` counts as valid, as the insert in ZapisDekurs does not fill that column.
  return hx::data::nactiPrvniRadek(
      db,
      QStringLiteral("select * from Dekursy where pacId = ? and pracoviste = ? and datDekurs >= ? and datDekurs < ? "
                     "and (neplatny is null or neplatny = 0) order by datDekurs desc, id desc limit 1"),
      {pacId, pracoviste, od.toDateTime(), doKdy.toDateTime()}, TRec_Dekursy::recordInfo(), &rec);
}

} // namespace

// HodnotyPacienta searches for this exact text, so conditions must take it from here and not spell
// it out again. The order of the two placeholders must match the order in which the values are
// added there.
QString PodminkaPacienta() { return QStringLiteral("((pacId = ?) and (pracoviste = ?))"); }

QVariantList HodnotyPacienta(qint32 pacId, const QString &pracoviste, const QString &podminky) {
  // The list filter takes the condition into its own sub-select of the newest notes: each place binds the pair.
  QVariantList hodnoty;
  // Binding is positional, so each occurrence needs its own pair: a condition holding the text
  // twice for patient 7 at workplace "A" gives 7, "A", 7, "A". Values for other placeholders are
  // not added here.
  for (qsizetype i = podminky.count(PodminkaPacienta()); i > 0; --i)
    hodnoty << pacId << pracoviste;
  return hodnoty;
}

QString SqlDekursu(const QString &podminky) { return zaznamy::SqlPodepsanych("Dekursy", "datDekurs", podminky); }

QList<TRadekDekursu> NactiDekursy(const QSqlDatabase &db, const QString &podminky, const QVariantList &hodnoty,
                                  hx::data::OdpovedPredem *predem) {
  return zaznamy::NactiPodepsane<TRadekDekursu, &TRec_Dekursy::textDekursRTF>(db, SqlDekursu(podminky), hodnoty, predem);
}

// The date is checked before the diagnoses because they are looked up for that date. Rules 6 and 7
// share one message; the rule number and the field name tell which of the two is wrong. Empty
// diagnoses are allowed.
TChybaZaznamu KontrolaDekursu(const TRec_Dekursy &rec, qint32 toleranceVpred, TDateTime dnes) {
  TChybaZaznamu chyba = KontrolaLekareADne(rec.icp, rec.datDekurs, toleranceVpred, QStringLiteral("E_ICP"),
                                          QStringLiteral("E_DatDekurs"), dnes);
  if (!chyba.ok())
    return chyba;
  if (!rec.dia1.trimmed().isEmpty() && !diagnozaPlati(rec.dia1, rec.datDekurs))
    return {6, QStringLiteral("Chybně zadaná diagnóza!"), QStringLiteral("E_Dia1")};
  if (!rec.dia2.trimmed().isEmpty() && !diagnozaPlati(rec.dia2, rec.datDekurs))
    return {7, QStringLiteral("Chybně zadaná diagnóza!"), QStringLiteral("E_Dia2")};
  return {};
}

// The lock object belongs to the caller, so the lock can outlast this call and cover the work that
// follows. When the lock is not obtained, `rec` keeps its old content.
bool ZamkniDekurs(hx::data::ZamekRadku &zamek, const QSqlDatabase &db, qint32 id, TRec_Dekursy &rec) {
  QSqlRecord radek;
  if (!zamek.zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("Dekursy"), QStringLiteral("id"), id, radek); }))
    return false;
  // `rec` is emptied first, so that nothing of an earlier note remains in fields the row does not
  // fill.
  rec = TRec_Dekursy{};
  hx::data::NaplnRec(radek, rec);
  return true;
}

// A save rewrites the whole note: `stred` and the plain text become null, which moves an old plain
// note to RTF, and an empty `podpis` removes the signature. The patient and workplace come from
// the parameters and not from `rec`.
void ZapisDekurs(const QSqlDatabase &db, TRec_Dekursy &rec, qint32 pacId, const QString &pracoviste,
                 const QString &userName, const QString &podpis) {
  // Ten values for ten placeholders, in the same order in the insert and the update; the columns
  // written as a literal null take no value.
  const QVariantList hodnoty{pacId,
                             pracoviste,
                             textNeboNull(rec.icp),
                             datumCas(rec.datDekurs),
                             datumCas(rec.casDekursDo),
                             textNeboNull(rec.dia1),
                             textNeboNull(rec.dia2),
                             blob(rec.textDekursRTF),
                             userName,
                             blob(podpis)};
  if (rec.id == 0) {
    QSqlQuery q = hx::data::spust(
        db,
        QStringLiteral("insert into Dekursy (pacId, pracoviste, icp, stred, datDekurs, casDekursDo, dia1, dia2, "
                       "textDekurs, textDekursRTF, UserName, sign) values (?, ?, ?, null, ?, ?, ?, ?, null, ?, ?, ?) "
                       "returning id"),
        hodnoty);
    q.next();
    // The new id is put into `rec` at once, because the read-back below needs it and a later save
    // must then update this row and not insert another.
    rec.id = q.value(0).toInt();
  } else {
    QVariantList h = hodnoty;
    h << rec.id;
    hx::data::spust(db,
                    QStringLiteral("update Dekursy set pacId = ?, pracoviste = ?, icp = ?, stred = null, datDekurs = ?, "
                                   "casDekursDo = ?, dia1 = ?, dia2 = ?, textDekurs = null, textDekursRTF = ?, "
                                   "UserName = ?, sign = ? where id = ?"),
                    h);
  }
  // Replaces the editor's values with the stored ones, such as trimmed codes.
  hx::data::nactiPrvniRadek(db, QStringLiteral("select * from Dekursy where id = ?"), {rec.id},
                            TRec_Dekursy::recordInfo(), &rec);
}

// The age is tested first, so an old signed note gives NeplatnyStary and a recent signed one
// NeplatnyPodepsany. Both differ from Smazat, which is left for a recent unsigned note.
TZruseni ZpusobZruseni(const TRec_Dekursy &rec, qint32 toleranceVzad, TDateTime dnes) {
  if (JePredToleranciVzad(rec.datDekurs, toleranceVzad, dnes))
    return TZruseni::NeplatnyStary;
  if (!rec.sign.trimmed().isEmpty())
    return TZruseni::NeplatnyPodepsany;
  return TZruseni::Smazat;
}

void OznacNeplatny(const QSqlDatabase &db, qint32 id) {
  hx::data::spust(db, QStringLiteral("update Dekursy set neplatny = 1 where id = ?"), {id});
}

// One statement is enough here: the diagnoses are the columns dia1 and dia2 of the note itself,
// with no rows of their own.
void SmazDekurs(const QSqlDatabase &db, qint32 id) {
  hx::data::spust(db, QStringLiteral("delete from Dekursy where id = ?"), {id});
}

// Touches the signature alone, leaving the text and the user name as saved; an empty `podpis` sets
// the column to null.
void UlozPodpis(const QSqlDatabase &db, qint32 id, const QString &podpis) {
  hx::data::spust(db, QStringLiteral("update Dekursy set sign = ? where id = ?"), {blob(podpis), id});
}

// With several journeys on the day, the one that starts first is taken, and porPol decides between
// equal starts. Without a journey the two times stay as the caller set them.
bool NactiJizdu(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den, TDateTime &od,
                TDateTime &doKdy) {
  // The patient belongs to the journey, the workplace to its travel log.
  QSqlRecord r;
  if (!hx::data::prvniRadek(db,
                            QStringLiteral("select j.datCasPol, j.datCasPolDo from VykazyJizdJizdy j join VykazyJizd v "
                                           "on v.id = j.vykazId where j.pacId = ? and v.pracoviste = ? and "
                                           "cast(j.datCasPol as date) = ? order by j.datCasPol, j.porPol limit 1"),
                            {pacId, pracoviste, den.toDate()}, r))
    return false;
  od = TDateTime::fromDateTime(r.value(0).toDateTime());
  doKdy = TDateTime::fromDateTime(r.value(1).toDateTime());
  return true;
}

bool NactiTextDekursuDne(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den,
                         QString &text, bool &plainText) {
  // Only a note of that very day: an older day's note would put the wrong day's findings into a report.
  TRec_Dekursy rec;
  if (!nactiPosledni(db, pacId, pracoviste, den.datePart(), den.datePart().addDays(1), rec))
    return false;
  // A note without RTF is treated as plain text, so the caller must look at the flag before
  // inserting the text. A note with neither gives an empty text with the flag true.
  plainText = rec.textDekursRTF.isEmpty();
  text = plainText ? rec.textDekurs : rec.textDekursRTF;
  return true;
}

bool NactiDiaDekursuDne(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den, QString &dia) {
  TRec_Dekursy rec;
  if (!nactiPosledni(db, pacId, pracoviste, den.datePart(), den.datePart().addDays(1), rec))
    return false;
  // The second diagnosis is used when the first is blank: dia1 "" and dia2 "I10" give "I10".
  const QString d = (rec.dia1.trimmed().isEmpty() ? rec.dia2 : rec.dia1).trimmed();
  // A note without diagnoses leaves the caller's `dia` as it was and still returns true: the
  // result says that a note was found, not that `dia` was set.
  if (!d.isEmpty())
    dia = d;
  return true;
}

QString KostraDekursu() {
  return QStringLiteral("Subjektivně:\t\r\nObjektivně:\t\r\nVyšetření:\t\t\r\nZávěr:\t\r\nDoporučená terapie:\t\r\n");
}

// Proposes the span from the first to the last valid note since the start of `den`, with no upper
// limit. For notes on the 3rd, 5th and 9th and `den` on the 5th, it gives the 5th to the 9th; a
// single note gives both ends the same. With none found, `od` and `do_` keep their values.
bool NavrhRozsahuTisku(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den, TDateTime &od,
                       TDateTime &do_) {
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select datDekurs from Dekursy where pracoviste = ? and pacId = ? and "
                                               "(neplatny is null or neplatny = 0) and datDekurs >= ? order by datDekurs, id"),
                                {pracoviste, pacId, den.datePart().toDateTime()});
  bool nalezeno = false;
  while (q.next()) {
    const TDateTime d = TDateTime::fromDateTime(q.value(0).toDateTime());
    // The rows come oldest first, so the first one sets the start and each later one moves the
    // end.
    if (!nalezeno)
      od = d;
    do_ = d;
    nalezeno = true;
  }
  return nalezeno;
}

// Both ends are taken as whole days: from the 5th at 14:00 to the 7th covers the 5th at 0:00 up
// to, but not including, the 8th at 0:00. A range with its ends swapped by a day or more gives an
// empty list.
QList<qint32> DekursyKTisku(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime od, TDateTime do_) {
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select id from Dekursy where pacId = ? and pracoviste = ? and "
                                               "datDekurs >= ? and datDekurs < ? order by datDekurs, id"),
                                {pacId, pracoviste, od.datePart().toDateTime(), do_.datePart().addDays(1).toDateTime()});
  QList<qint32> ids;
  while (q.next())
    ids << q.value(0).toInt();
  return ids;
}

// The day as "dd.MM.yyyy" (`nuly`) or "d.M.yyyy" shows it, put together digit by digit: years of notes are listed
// and headed without Qt reading the pattern anew for each of them.
QString textDne(const QDate &den, bool nuly) {
  int rok = 0, mesic = 0, d = 0;
  den.getDate(&rok, &mesic, &d);
  // The digit loop writes exactly four places for the year, so other years and invalid dates go to
  // Qt, which returns an empty text for an invalid one.
  if (!den.isValid() || rok < 1000 || rok > 9999)
    return den.toString(nuly ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("d.M.yyyy"));
  // Ten characters are the longest result, "dd.MM.yyyy"; the shorter form fills fewer and `n`
  // keeps the real length.
  QChar znaky[10];
  int n = 0;
  for (const int cast : {d, mesic}) {
    // The tens digit is left out only for a one-digit part without `nuly`: 5 gives "05." with it
    // and "5." without, while 12 gives "12." both ways.
    if (nuly || cast >= 10)
      znaky[n++] = QChar(u'0' + cast / 10);
    znaky[n++] = QChar(u'0' + cast % 10);
    znaky[n++] = QChar(u'.');
  }
  // Takes the digits from the left: for 2024 the divisors 1000, 100, 10 and 1 give 2, 0, 2 and 4.
  for (int delitel = 1000; delitel > 0; delitel /= 10)
    znaky[n++] = QChar(u'0' + rok / delitel % 10);
  return QString(znaky, n);
}

} // namespace hx::desk::dekursy
