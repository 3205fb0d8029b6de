// The findings' database work.
#include "desk/records/nalezy.h"

#include "desk/records/seznam_podepsanych.h"
#include "core/data/records_practice.h"

#include <QtSql/QSqlQuery>
#include <algorithm>
#include <QtSql/QSqlRecord>

namespace hx::desk::nalezy {

namespace {

// Reads and writes the rows of Nalezy together with their child rows in NalezyDiagnozy and
// NalezyUkony, which only documents of type "002" get on saving. Saving goes parent first, because
// the child rows need the id of a new row, and ends by reading the stored row back into the
// caller's record. Cancelling is decided from the record alone and then carried out by separate
// statements. Nothing here opens a transaction, so the writes of several statements hold together
// only inside the caller's. The small helpers at the top decide which empty values reach the
// database as null.
QVariant textNeboNull(const QString &s) {
  return s.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.trimmed());
}
// Unlike `textNeboNull` it neither trims nor drops an empty text: only a null QString is bound as
// null.
QVariant text(const QString &s) { return s.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s); }
// Binds the text as its UTF-8 bytes; a null and an empty text both become a null of the byte-array
// type.
QVariant blob(const QString &s) {
  return s.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(s.toUtf8());
}
QVariant datumCas(TDateTime d) { return QVariant(d.toDateTime()); }

// Inserts without looking for rows already there, so the old ones must be deleted first, as
// `ZapisNalez` does. `n.rec.id` must already be the id of the stored row.
void zapisPodrizene(const QSqlDatabase &db, const TNalez &n) {
  if (!JeOsDokum(n.rec))
    return;
  // The position counts the rows written, not the list's own `porDia`: the codes "A", " ", "B" are
  // stored as A = 1 and B = 2, with no gap for the blank one.
  qint32 por = 0;
  for (const TRec_NalezyDiagnozy &d : n.diagnozy.Diagnozy)
    if (!d.dia.trimmed().isEmpty())
      hx::data::spust(db, QStringLiteral("insert into NalezyDiagnozy (nalezId, porDia, dia) values (?, ?, ?)"),
                      {n.rec.id, ++por, d.dia.trimmed()});
  for (const TRec_NalezyUkony &u : n.ukony.Ukony)
    hx::data::spust(db, QStringLiteral("insert into NalezyUkony (nalezId, ukonId) values (?, ?)"),
                    {n.rec.id, u.ukonId.toString(QUuid::WithoutBraces)});
}

void smazPodrizene(const QSqlDatabase &db, qint32 id) {
  hx::data::spust(db, QStringLiteral("delete from NalezyDiagnozy where nalezId = ?"), {id});
  hx::data::spust(db, QStringLiteral("delete from NalezyUkony where nalezId = ?"), {id});
}

} // namespace

bool JeOsDokum(const TRec_Nalezy &rec) { return rec.typNalez == kTypOsDokum; }

// The position is the count before the append plus one, so the first diagnosis gets 1. In an
// unsaved document `nalezId` is still 0; that does no harm, as storing takes the id from `rec` and
// numbers the diagnoses again.
void PridejDiagnozu(TNalez &nalez, const QString &dia) {
  TRec_NalezyDiagnozy d;
  d.nalezId = nalez.rec.id;
  d.porDia = nalez.diagnozy.Pocet + 1;
  d.dia = dia;
  nalez.diagnozy.AddDiagnoza(d);
}

void PridejUkon(TNalez &nalez, const QUuid &ukonId) {
  TRec_NalezyUkony u;
  u.nalezId = nalez.rec.id;
  u.ukonId = ukonId;
  nalez.ukony.AddUkon(u);
}

bool MaUkon(const TNalez &nalez, const QUuid &ukonId) {
  return std::any_of(nalez.ukony.Ukony.cbegin(), nalez.ukony.Ukony.cend(),
                     [&ukonId](const TRec_NalezyUkony &u) { return u.ukonId == ukonId; });
}

// The outer parentheses keep the two tests one term when the text is joined with further
// conditions.
QString PodminkaPacienta() { return QStringLiteral("((Nalezy.pacId = ?) and (Nalezy.pracoviste = ?))"); }

QString SqlNalezu(const QString &podminky) { return zaznamy::SqlPodepsanych("Nalezy", "datVysetreni", podminky); }

QList<TRadekNalezu> NactiNalezy(const QSqlDatabase &db, const QString &podminky, const QVariantList &hodnoty,
                                hx::data::OdpovedPredem *predem) {
  return zaznamy::NactiPodepsane<TRadekNalezu, &TRec_Nalezy::textNalezRTF>(db, SqlNalezu(podminky), hodnoty, predem);
}

namespace {

// Both statements are shared by `PodrizenePredem::odesli` and `NactiPodrizene`, so the text sent
// ahead and the text asked for later stay the same. Change them only here.
const QString kSqlDiagnoz = QStringLiteral("select * from NalezyDiagnozy where nalezId = ? order by porDia");
const QString kSqlUkonu = QStringLiteral("select * from NalezyUkony where nalezId = ?");

} // namespace

void PodrizenePredem::odesli(const QSqlDatabase &db, qint32 nalezId) {
  diagnozy.odesli(db, kSqlDiagnoz, {nalezId});
  ukony.odesli(db, kSqlUkonu, {nalezId});
}

// Loads by `n.rec.id`, which must be set. The lists are emptied first, otherwise a second load of
// the same document would append its rows again.
void NactiPodrizene(const QSqlDatabase &db, TNalez &n, PodrizenePredem *predem) {
  n.diagnozy.Clear();
  n.ukony.Clear();
  QSqlQuery d = hx::data::spustPredem(db, kSqlDiagnoz, {n.rec.id}, predem ? &predem->diagnozy : nullptr);
  for (const TRec_NalezyDiagnozy &r : hx::data::nactiRadky<TRec_NalezyDiagnozy>(d))
    n.diagnozy.AddDiagnoza(r);
  QSqlQuery u = hx::data::spustPredem(db, kSqlUkonu, {n.rec.id}, predem ? &predem->ukony : nullptr);
  for (const TRec_NalezyUkony &r : hx::data::nactiRadky<TRec_NalezyUkony>(u))
    n.ukony.AddUkon(r);
}

// `n` is reset before the query, so after false the caller holds an empty document and not its
// former content. Of two documents with the same examination time the one with the higher id wins.
bool NactiPosledniNalez(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, const QString &typ,
                        TNalez &n) {
  n = TNalez{};
  if (!hx::data::nactiPrvniRadek(db,
                                 QStringLiteral("select * from Nalezy where pacId = ? and pracoviste = ? and typNalez = ? "
                                                "order by datVysetreni desc, id desc limit 1"),
                                 {pacId, pracoviste, typ}, TRec_Nalezy::recordInfo(), &n.rec))
    return false;
  NactiPodrizene(db, n);
  return true;
}

// A null `neaktivni` counts as active, and activities of equal `poradi` follow by name.
QList<TUkon> NactiUkony(const QSqlDatabase &db) {
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select id, nazev, vychozi from CisNalezyUkony where "
                                                   "coalesce(neaktivni, 0) = 0 order by poradi, nazev"));
  QList<TUkon> u;
  while (q.next())
    u << TUkon{QUuid(q.value(0).toString()), q.value(1).toString(), q.value(2).toInt() != 0};
  return u;
}

// Steps to the first of the next month and one day back, which covers leap years and December:
// 2024 and 2 give 1 March 2024, then 29 February. A month such as 13 makes no valid date and
// yields a default TDateTime.
TDateTime PosledniDenObdobi(qint32 rok, qint32 mesic) {
  const QDate prvni(rok, mesic, 1);
  return prvni.isValid() ? TDateTime::fromDate(prvni.addMonths(1).addDays(-1)) : TDateTime();
}

// Both types pass through the same check; the type only selects the field names handed to it.
TChybaZaznamu KontrolaNalezu(const TRec_Nalezy &rec, qint32 toleranceVpred, TDateTime dnes) {
  const bool os = JeOsDokum(rec);
  return KontrolaLekareADne(rec.icp, rec.datVysetreni, toleranceVpred,
                            os ? QStringLiteral("E_OsDokum_ICP") : QStringLiteral("E_Nalez_ICP"),
                            os ? QStringLiteral("E_OsDokum_DatVysetreni") : QStringLiteral("E_Nalez_DatVysetreni"), dnes);
}

// The row is read inside the lock's callback, so `rec` gets the content found while locking. It is
// reset only after the lock succeeded: on false the caller's record is unchanged.
bool ZamkniNalez(hx::data::ZamekRadku &zamek, const QSqlDatabase &db, qint32 id, TRec_Nalezy &rec) {
  QSqlRecord radek;
  if (!zamek.zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("Nalezy"), QStringLiteral("id"), id, radek); }))
    return false;
  rec = TRec_Nalezy{};
  hx::data::NaplnRec(radek, rec);
  return true;
}

void ZapisNalez(const QSqlDatabase &db, TNalez &n, const TRec_Kartoteka &p, const QString &pracoviste,
                const QString &userName, const QString &podpis) {
  const TRec_Nalezy &r = n.rec;
  // The order must match the placeholders of both statements below. `stred` and `textNalez` are
  // written as literal nulls there and have no value here, so a new column has to be added to this
  // list and to both texts at the same place.
  QVariantList h{r.typNalez, p.id, pracoviste, textNeboNull(r.icp), text(p.rodCis), text(p.kodPoj),
                 text(p.prijmeni), text(p.jmeno), text(p.titul), text(p.titulZa), text(p.tUlice), text(p.tObec),
                 text(p.tPSC), text(r.osLekarICL), text(r.osLekar), datumCas(r.datIndikace), text(r.casovyRozvrhPece),
                 text(r.osetrovatelskyPlan), datumCas(r.datVysetreni), text(r.diagnoza), text(r.vysetreni),
                 blob(r.textNalezRTF), userName, blob(podpis)};
  if (n.rec.id == 0) {
    QSqlQuery q = hx::data::spust(
        db,
        QStringLiteral("insert into Nalezy (typNalez, pacId, pracoviste, icp, stred, rodCis, kodPoj, prijmeni, jmeno, "
                       "titul, titulZa, ulice, obec, psc, osLekarICL, osLekar, datIndikace, casovyRozvrhPece, "
                       "osetrovatelskyPlan, datVysetreni, diagnoza, vysetreni, textNalez, textNalezRTF, UserName, sign) "
                       "values (?, ?, ?, ?, null, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, null, ?, ?, ?) "
                       "returning id"),
        h);
    // The insert returns one row with the new id, which the child rows and the final reading need.
    q.next();
    n.rec.id = q.value(0).toInt();
  } else {
    // Runs whatever the type is now, so a document changed from "002" to another type keeps no old
    // child rows.
    smazPodrizene(db, n.rec.id);
    // The id comes last, for the `where` at the end of the update.
    h << n.rec.id;
    hx::data::spust(db,
                    QStringLiteral("update Nalezy set typNalez = ?, pacId = ?, pracoviste = ?, icp = ?, stred = null, "
                                   "rodCis = ?, kodPoj = ?, prijmeni = ?, jmeno = ?, titul = ?, titulZa = ?, ulice = ?, "
                                   "obec = ?, psc = ?, osLekarICL = ?, osLekar = ?, datIndikace = ?, casovyRozvrhPece = ?, "
                                   "osetrovatelskyPlan = ?, datVysetreni = ?, diagnoza = ?, vysetreni = ?, textNalez = "
                                   "null, textNalezRTF = ?, UserName = ?, sign = ? where id = ?"),
                    h);
  }
  zapisPodrizene(db, n);
  hx::data::nactiPrvniRadek(db, QStringLiteral("select * from Nalezy where id = ?"), {n.rec.id},
                            TRec_Nalezy::recordInfo(), &n.rec);
}

// Age is tested before the signature, so an old signed document gives NeplatnyStary. Smazat is
// left for one that is neither too old nor signed.
TZruseni ZpusobZruseni(const TRec_Nalezy &rec, qint32 toleranceVzad, TDateTime dnes) {
  if (JePredToleranciVzad(rec.datVysetreni, toleranceVzad, dnes))
    return TZruseni::NeplatnyStary;
  if (!rec.sign.trimmed().isEmpty())
    return TZruseni::NeplatnyPodepsany;
  return TZruseni::Smazat;
}

void OznacNeplatny(const QSqlDatabase &db, qint32 id) {
  hx::data::spust(db, QStringLiteral("update Nalezy set neplatna = 1 where id = ?"), {id});
}

// The child rows go first, so that none is left pointing to a document that no longer exists.
void SmazNalez(const QSqlDatabase &db, qint32 id) {
  smazPodrizene(db, id);
  hx::data::spust(db, QStringLiteral("delete from Nalezy where id = ?"), {id});
}

// An empty signature is stored as null, which makes the document unsigned again.
void UlozPodpis(const QSqlDatabase &db, qint32 id, const QString &podpis) {
  hx::data::spust(db, QStringLiteral("update Nalezy set sign = ? where id = ?"), {blob(podpis), id});
}

bool NavrhRozsahuTisku(const QSqlDatabase &db, const TRec_Nalezy &akt, TRozsahTiskuNalezu &rozsah) {
  // The limit is the start of the shown document's day: for one examined at 14:30, another from
  // 8:00 the same day is also in the range.
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select typNalez, datVysetreni from Nalezy where pacId = ? and pracoviste = ? and "
                     "coalesce(typNalez, '') = ? and datVysetreni >= ? order by datVysetreni, id"),
      {akt.pacId, akt.pracoviste, akt.typNalez, akt.datVysetreni.datePart().toDateTime()});
  bool prvni = true;
  while (q.next()) {
    const TDateTime d = TDateTime::fromDateTime(q.value(1).toDateTime());
    // Rows come in ascending order, so the first sets the type and `datOd`, while every row
    // overwrites `datDo` and the last one stays. A single row gives the same value to both; with
    // no row `rozsah` is left untouched.
    if (prvni) {
      rozsah.typNalez = q.value(0).toString().isEmpty() ? kTypNalez : q.value(0).toString();
      rozsah.datOd = d;
      prvni = false;
    }
    rozsah.datDo = d;
  }
  return !prvni;
}

// The upper limit is the midnight after `do_`, exclusive: for 1 to 3 March the query takes times
// from 1 March 00:00 to before 4 March 00:00, so a document from 3 March 23:50 is included.
QList<qint32> NalezyKTisku(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime od, TDateTime do_) {
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select id from Nalezy where pacId = ? and pracoviste = ? and "
                                               "datVysetreni >= ? and datVysetreni < ? order by datVysetreni, id"),
                                {pacId, pracoviste, od.datePart().toDateTime(), do_.datePart().addDays(1).toDateTime()});
  QList<qint32> ids;
  while (q.next())
    ids << q.value(0).toInt();
  return ids;
}

// One instance for the whole program, created on the first call and returned by reference, so a
// function set by one caller is seen by the others.
TOdeslaniNalezu &odeslaniNalezu() {
  static TOdeslaniNalezu o;
  return o;
}

// The tests that need no database come first; the requester is looked up by the trimmed code and
// the day of `dnes`, and a failed lookup means no offer.
bool NabidnoutOdeslani(const TRec_Nalezy &rec, bool uzivatelElKom, TDateTime dnes) {
  if (!uzivatelElKom || rec.osLekarICL.trimmed().isEmpty())
    return false;
  TRec_CisZad zadatel;
  zadatel.kod_icl = rec.osLekarICL.trimmed();
  zadatel.datz = dnes.datePart();
  return NactiRec_CisZad(zadatel) && zadatel.elKom;
}

} // namespace hx::desk::nalezy
