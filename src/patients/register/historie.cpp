// A patient's insurance and registration histories: the rows, their checks, and the current insurer they give.
#include "patients/register/historie.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::registr {

using hx::data::Podminka;

namespace {

template <class Rec> QList<Rec> nactiRadky(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  QList<Rec> radky;
  const hx::data::MapaSloupcu mapa(Rec::recordInfo(), q);
  while (q.next()) {
    Rec r;
    if (!mapa.napln(q, &r))
      throw EHX_Databaze(QStringLiteral("Řádek tabulky %1 nelze přečíst.").arg(QLatin1String(Rec::recordInfo().tableName)));
    radky << r;
  }
  return radky;
}

template <class Rec> bool prvni(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty, Rec &rec) {
  const QList<Rec> radky = nactiRadky<Rec>(db, sql, hodnoty);
  if (radky.isEmpty())
    return false;
  rec = radky.first();
  return true;
}

// Another row of the table shares a day with the period: it begins not after the period's last day and ends
// not before its first.
bool prekryva(const QSqlDatabase &db, const QString &tabulka, const QString &navic, QVariantList hodnoty, qint32 id,
              qint32 pacId, TDateTime datz, TDateTime datu) {
  QSqlRecord r;
  hodnoty.prepend(pacId);
  hodnoty << id << hx::data::konecDneSql(datu) << hx::data::zacatekDneSql(datz);
  return hx::data::prvniRadek(db,
                              QStringLiteral("select id from %1 where pacId = ?%2 and id <> ? and datz <= ? and datu >= ? "
                                             "limit 1")
                                  .arg(tabulka, navic),
                              hodnoty, r);
}

ChybaZadani chyba(const char *text, const char *pole) { return {QString::fromUtf8(text), QString::fromLatin1(pole)}; }

} // namespace

QVariant hodnotaData(TDateTime datum) {
  return datum.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(datum.datePart().toDateTime());
}

QVariant hodnotaTextu(const QString &text) {
  return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

QList<TRec_KartotekaPojisteni> NactiPojisteni(const QSqlDatabase &db, qint32 pacId) {
  return nactiRadky<TRec_KartotekaPojisteni>(db, QStringLiteral("select * from KartotekaPojisteni where pacId = ? order by datz, id"),
                                             {pacId});
}

QList<TRec_KartotekaRegistrace> NactiRegistrace(const QSqlDatabase &db, qint32 pacId, const QString &kodReg) {
  return nactiRadky<TRec_KartotekaRegistrace>(
      db, QStringLiteral("select * from KartotekaRegistrace where pacId = ? and kodReg = ? order by datz, id"), {pacId, kodReg});
}

bool NactiPosledniPojisteni(const QSqlDatabase &db, qint32 pacId, TRec_KartotekaPojisteni &rec) {
  return prvni(db, QStringLiteral("select * from KartotekaPojisteni where pacId = ? order by datz desc, id desc limit 1"),
               {pacId}, rec);
}

bool NactiOtevrenouRegistraci(const QSqlDatabase &db, qint32 pacId, const QString &kodReg, TRec_KartotekaRegistrace &rec) {
  TRec_KartotekaRegistrace r;
  if (!prvni(db,
             QStringLiteral("select * from KartotekaRegistrace where kodReg = ? and pacId = ? order by datz desc, id desc limit 1"),
             {kodReg, pacId}, r) ||
      !r.datu.isOpenEnd())
    return false;
  rec = r;
  return true;
}

bool PrekryvaPojisteni(const QSqlDatabase &db, const TRec_KartotekaPojisteni &rec) {
  return prekryva(db, QStringLiteral("KartotekaPojisteni"), {}, {}, rec.id, rec.pacId, rec.datz, rec.datu);
}

bool PrekryvaRegistrace(const QSqlDatabase &db, const TRec_KartotekaRegistrace &rec) {
  return prekryva(db, QStringLiteral("KartotekaRegistrace"), QStringLiteral(" and kodReg = ?"), {rec.kodReg}, rec.id,
                  rec.pacId, rec.datz, rec.datu);
}

bool JeRegistraceKryta(const QSqlDatabase &db, const TRec_KartotekaRegistrace &rec) {
  const hx::data::Podminky klic{Podminka::rovno(QStringLiteral("pacId"), rec.pacId),
                                Podminka::rovno(QStringLiteral("kodPoj"), rec.kodPoj),
                                Podminka::rovno(QStringLiteral("cisPojist"), rec.cisPojist)};
  return hx::data::jeSouvislaPlatnost(
      hx::data::platnostiVIntervalu(db, QStringLiteral("KartotekaPojisteni"), klic, rec.datz, rec.datu), rec.datz,
      rec.datu);
}

ChybaZadani KontrolaPojisteni(const QSqlDatabase &db, const TRec_KartotekaPojisteni &rec) {
  if (rec.datz.isNull())
    return chyba("Datum pojištění musí být vyplněn!", "E_Datz");
  if (rec.datu.isNull())
    return chyba("Datum ukončení pojištění musí být vyplněn!", "E_Datu");
  if (!(rec.datz < rec.datu))
    return chyba("Datum ukončení pojištění musí větší než datum začátku pojištění!", "E_Datu");
  if (PrekryvaPojisteni(db, rec))
    return chyba("V zadaném období již pojištění existuje!", "E_Datz");
  if (rec.cisPojist.trimmed().isEmpty())
    return chyba("Číslo pojištěnce musí být vyplněné!", "E_CisPojist");
  if (rec.kodPoj.trimmed().isEmpty())
    return chyba("Kód pojišťovny musí být vyplněný!", "E_KodPoj");
  if (!rec.druhPojisteni.isEmpty() && (rec.druhPojisteni < QLatin1String("1") || rec.druhPojisteni > QLatin1String("4")))
    return chyba("Chybný kód druhu pojištění!", "E_DruhPojisteni");
  return {};
}

ChybaZadani KontrolaRegistrace(const QSqlDatabase &db, const TRec_KartotekaRegistrace &rec) {
  if (rec.datz.isNull())
    return chyba("Datum registrace musí být vyplněn!", "E_Datz");
  if (rec.datu.isNull())
    return chyba("Datum ukončení registrace musí být vyplněn!", "E_Datu");
  if (!(rec.datz < rec.datu))
    return chyba("Datum ukončení registrace musí větší než datum začátku registrace!", "E_Datu");
  if (PrekryvaRegistrace(db, rec))
    return chyba("V zadaném období již registrace existuje!", "E_Datz");
  if (rec.cisPojist.trimmed().isEmpty())
    return chyba("Číslo pojištěnce musí být vyplněné!", "E_CisPojist");
  if (rec.kodPoj.trimmed().isEmpty())
    return chyba("Kód pojišťovny musí být vyplněný!", "E_KodPoj");
  if (!JeRegistraceKryta(db, rec))
    return chyba("Zadaná platnost registrace není kryta příslušným pojištěním!", "");
  if (rec.kodICL.trimmed().isEmpty())
    return chyba("Identifikační číslo registrujícího lékaře musí být vyplněné!", "E_RegICL");
  return {};
}

void UlozPojisteni(const QSqlDatabase &db, TRec_KartotekaPojisteni &rec) {
  const QVariantList hodnoty{rec.pacId,
                             hodnotaData(rec.datz),
                             hodnotaData(rec.datu),
                             hodnotaTextu(rec.cisPojist),
                             hodnotaTextu(rec.kodPoj),
                             hodnotaTextu(rec.pojisteni),
                             hodnotaTextu(rec.druhPojisteni)};
  if (rec.id != 0) {
    hx::data::spust(db,
                    QStringLiteral("update KartotekaPojisteni set pacId = ?, datz = ?, datu = ?, cisPojist = ?, kodPoj = ?, "
                                   "pojisteni = ?, druhPojisteni = ? where id = ?"),
                    QVariantList(hodnoty) << rec.id);
    return;
  }
  QSqlRecord r;
  hx::data::prvniRadek(db,
                       QStringLiteral("insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, pojisteni, "
                                      "druhPojisteni) values (?, ?, ?, ?, ?, ?, ?) returning id"),
                       hodnoty, r);
  rec.id = r.value(0).toInt();
}

void UlozRegistraci(const QSqlDatabase &db, TRec_KartotekaRegistrace &rec) {
  const QVariantList hodnoty{rec.pacId,
                             hodnotaData(rec.datz),
                             hodnotaData(rec.datu),
                             hodnotaTextu(rec.kodReg),
                             hodnotaTextu(rec.cisPojist),
                             hodnotaTextu(rec.kodPoj),
                             hodnotaTextu(rec.kodICL),
                             hodnotaTextu(rec.stavReg)};
  if (rec.id != 0) {
    hx::data::spust(db,
                    QStringLiteral("update KartotekaRegistrace set pacId = ?, datz = ?, datu = ?, kodReg = ?, cisPojist = ?, "
                                   "kodPoj = ?, kodICL = ?, stavReg = ? where id = ?"),
                    QVariantList(hodnoty) << rec.id);
    return;
  }
  QSqlRecord r;
  hx::data::prvniRadek(db,
                       QStringLiteral("insert into KartotekaRegistrace (pacId, datz, datu, kodReg, cisPojist, kodPoj, kodICL, "
                                      "stavReg) values (?, ?, ?, ?, ?, ?, ?, ?) returning id"),
                       hodnoty, r);
  rec.id = r.value(0).toInt();
}

void ZrusPojisteni(const QSqlDatabase &db, qint32 id) {
  hx::data::spust(db, QStringLiteral("delete from KartotekaPojisteni where id = ?"), {id});
}

void ZrusRegistraci(const QSqlDatabase &db, qint32 id) {
  hx::data::spust(db, QStringLiteral("delete from KartotekaRegistrace where id = ?"), {id});
}

QString PojistovnaOtevrenehoPojisteni(const QSqlDatabase &db, qint32 pacId) {
  QSqlRecord r;
  if (!hx::data::prvniRadek(db,
                            QStringLiteral("select kodPoj from KartotekaPojisteni where pacId = ? and datu >= ? "
                                           "order by datz desc, id desc limit 1"),
                            {pacId, hx::data::zacatekDneSql(TDateTime::openEnd())}, r))
    return {};
  return r.value(0).toString();
}

void OdvodPojistovnuPacienta(const QSqlDatabase &db, qint32 pacId, bool kontrolaPoj) {
  const QString kodPoj = PojistovnaOtevrenehoPojisteni(db, pacId);
  if (kontrolaPoj)
    hx::data::spust(db, QStringLiteral("update Kartoteka set kodPoj = ?, kontrolaPoj = 1 where id = ?"),
                    {hodnotaTextu(kodPoj), pacId});
  else
    hx::data::spust(db, QStringLiteral("update Kartoteka set kodPoj = ? where id = ?"), {hodnotaTextu(kodPoj), pacId});
}

} // namespace hx::registr
