// The anamneses' database work.
#include "desk/records/anamnezy.h"

#include "core/data/records_vzp.h"
#include "ui/infra/zprava.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::desk::anamnezy {

namespace {

// Checks, stores, cancels, loads and signs anamneses, whose diagnoses live in the separate table
// AnamnezyDiagnozy. KontrolaAnamnezy works on a record before it is saved, and ZapisAnamnezu
// writes the row with its diagnoses and reads it back. ZpusobZruseni decides how a cancel may go,
// while SmazAnamnezu and OznacNeplatnou carry it out without checking again. Signing works on the
// stored row under a lock and not on a record passed in. The small converters turn empty values
// into typed nulls for binding.
QVariant textNeboNull(const QString &s) {
  return s.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.trimmed());
}
// Zero stands for "not given": a height, weight or pressure of 0 is stored as null.
QVariant cisloNeboNull(qint32 n) { return n == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(n); }
QVariant datumNeboNull(TDateTime d) {
  return d.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(d.toDateTime());
}
// Unlike textNeboNull this does not trim, since the text must be stored exactly as it is; a text
// of spaces alone is therefore kept and not turned into null.
QVariant blob(const QString &s) {
  return s.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(s.toUtf8());
}

const QString kTitulekPodpisu = QStringLiteral("Digitální podpis anamnézy");

} // namespace

// The doctor and date check shared with the daily notes runs first, and the diagnoses are looked
// up once it passes, because the lookup depends on the date. The first failure ends the check.
zaznamy::TChybaZaznamu KontrolaAnamnezy(const TRec_Anamnezy &rec, const QStringList &sloty, qint32 toleranceVpred,
                                        TDateTime dnes) {
  zaznamy::TChybaZaznamu chyba = zaznamy::KontrolaLekareADne(rec.icp, rec.datAnamneza, toleranceVpred,
                                                             QStringLiteral("E_ICP"), QStringLiteral("E_DatAnamneza"), dnes);
  // Just the wording is replaced for rules 4 and 5; the rule number and the field to focus stay as
  // the shared check set them.
  if (chyba.pravidlo == 4)
    chyba.zprava = QStringLiteral("Datum úpravy anamnézy musí být vyplněn!");
  else if (chyba.pravidlo == 5)
    chyba.zprava = QStringLiteral("Příliš vysoké datum anamnézy!");
  if (!chyba.ok())
    return chyba;
  for (int i = 0; i < sloty.size(); ++i) {
    if (sloty.at(i).trimmed().isEmpty())
      continue;
    TRec_CisMKN mkn;
    mkn.kod = sloty.at(i).trimmed();
    // The code is looked up for the day of the anamnesis and not for `dnes`, so a backdated record
    // is checked against its own day.
    mkn.datz = rec.datAnamneza.datePart();
    // The slots count from 0 and the fields from 1: a wrong code in sloty[2] points to "E_Dia3".
    if (!NactiRec_CisMKN(mkn))
      return {6, QStringLiteral("Chybně zadaná diagnóza!"), QStringLiteral("E_Dia%1").arg(i + 1)};
  }
  return {};
}

QString KostraAnamnezy() { return QStringLiteral("RA:\t\r\nOA:\t\r\nLA:\t\r\nAA:\t\r\nPA:\t\r\nSA:\t\r\n"); }

// All three conditions must hold. An unsigned anamnesis stored at 8:00 today may be corrected at
// 17:00, as the time is cut off; one from yesterday may not, signed or not.
bool OpravitNaMiste(const TRec_Anamnezy &rec, TDateTime dnes) {
  return rec.id != 0 && rec.datAnamneza.datePart() == dnes.datePart() && rec.sign.trimmed().isEmpty();
}

// Patient, workplace, user and signature come from the parameters; the values in `rec` for them
// are ignored. An empty `podpis` writes null, so saving a changed text also removes the earlier
// signature.
void ZapisAnamnezu(const QSqlDatabase &db, TRec_Anamnezy &rec, const QStringList &diagnozy, qint32 pacId,
                   const QString &pracoviste, const QString &userName, const QString &podpis) {
  // These 17 values are bound by position in both statements below, so a new column must be added
  // at the same place here, in the insert and in the update.
  QVariantList h{pacId,
                 pracoviste,
                 textNeboNull(rec.icp),
                 textNeboNull(rec.stred),
                 datumNeboNull(rec.datAnamneza),
                 cisloNeboNull(rec.vyska),
                 cisloNeboNull(rec.vaha),
                 textNeboNull(rec.krevSkup),
                 cisloNeboNull(rec.tlak1),
                 cisloNeboNull(rec.tlak2),
                 textNeboNull(rec.duchod),
                 textNeboNull(rec.bezmocnost),
                 textNeboNull(rec.prukaz),
                 datumNeboNull(rec.prukazDne),
                 blob(rec.textAnamnezaRTF),
                 userName,
                 blob(podpis)};
  if (rec.id == 0) {
    QSqlQuery q = hx::data::spust(
        db,
        QStringLiteral("insert into Anamnezy (pacId, pracoviste, icp, stred, datAnamneza, vyska, vaha, krevSkup, tlak1, "
                       "tlak2, duchod, bezmocnost, prukaz, prukazDne, textAnamneza, textAnamnezaRTF, UserName, sign) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, null, ?, ?, ?) returning id"),
        h);
    q.next();
    rec.id = q.value(0).toInt();
  } else {
    // The id goes last, matching the `where id = ?` that closes the update.
    h << rec.id;
    hx::data::spust(db,
                    QStringLiteral("update Anamnezy set pacId = ?, pracoviste = ?, icp = ?, stred = ?, datAnamneza = ?, "
                                   "vyska = ?, vaha = ?, krevSkup = ?, tlak1 = ?, tlak2 = ?, duchod = ?, bezmocnost = ?, "
                                   "prukaz = ?, prukazDne = ?, textAnamneza = null, textAnamnezaRTF = ?, UserName = ?, "
                                   "sign = ? where id = ?"),
                    h);
    // The old diagnoses are removed first, since the loop below only inserts; without this a
    // second save would store them twice.
    hx::data::spust(db, QStringLiteral("delete from AnamnezyDiagnozy where anamnezaId = ?"), {rec.id});
  }
  // Counts stored diagnoses and not slots: "I10", "", "E11" get the numbers 1 and 2 without a gap.
  qint16 poradi = 0;
  for (const QString &d : diagnozy)
    if (!d.trimmed().isEmpty())
      hx::data::spust(db, QStringLiteral("insert into AnamnezyDiagnozy (anamnezaId, poradi, dia) values (?, ?, ?)"),
                      {rec.id, ++poradi, d.trimmed()});
  // Reading the row back gives the caller what the table now holds, including trimmed texts and
  // columns not written here.
  hx::data::nactiPrvniRadek(db, QStringLiteral("select * from Anamnezy where id = ?"), {rec.id},
                            TRec_Anamnezy::recordInfo(), &rec);
}

// The signature is tested before the age, so a signed anamnesis gives Nelze however old it is. An
// unsigned one is deleted within the tolerance and marked invalid beyond it.
TZruseni ZpusobZruseni(const TRec_Anamnezy &rec, qint32 toleranceVzad, TDateTime dnes) {
  if (!rec.sign.trimmed().isEmpty())
    return TZruseni::Nelze;
  return zaznamy::JePredToleranciVzad(rec.datAnamneza, toleranceVzad, dnes) ? TZruseni::Neplatna : TZruseni::Smazat;
}

void SmazAnamnezu(const QSqlDatabase &db, qint32 id) {
  // The diagnoses go with their anamnesis: left behind they would belong to nothing.
  hx::data::spust(db, QStringLiteral("delete from AnamnezyDiagnozy where anamnezaId = ?"), {id});
  hx::data::spust(db, QStringLiteral("delete from Anamnezy where id = ?"), {id});
}

// The row and its diagnoses stay in the tables; NactiAnamnezuDne passes over it from then on.
void OznacNeplatnou(const QSqlDatabase &db, qint32 id) {
  hx::data::spust(db, QStringLiteral("update Anamnezy set neplatny = 1 where id = ?"), {id});
}

// There is no lower date limit, so an anamnesis from years ago is found when nothing newer exists.
// The upper limit is the next midnight: for the 5th at 14:00 a record of the 5th at 23:50 still
// counts. With equal times the higher id wins, and a null `neplatny` means valid.
bool NactiAnamnezuDne(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den,
                      TObj_Anamneza &anamneza) {
  // Cleared before the query, so that a miss does not leave the previous patient's data in the
  // object.
  anamneza = TObj_Anamneza{};
  if (!hx::data::nactiPrvniRadek(db,
                                 QStringLiteral("select * from Anamnezy where pacId = ? and pracoviste = ? and "
                                                "datAnamneza < ? and (neplatny is null or neplatny = 0) "
                                                "order by datAnamneza desc, id desc limit 1"),
                                 {pacId, pracoviste, den.datePart().addDays(1).toDateTime()},
                                 TRec_Anamnezy::recordInfo(), &anamneza.Rec_Anamnezy))
    return false;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from AnamnezyDiagnozy where anamnezaId = ? order by poradi"),
                                {anamneza.Rec_Anamnezy.id});
  anamneza.Rec_AnamnezyDiagnozy = hx::data::nactiRadky<TRec_AnamnezyDiagnozy>(q);
  return true;
}

// The row is read again under the lock and the checks use that copy, so a change made by someone
// else meanwhile is seen. Refusals return before zamek.potvrd(), which is reached after the
// signature has been written.
bool PodepisUlozenouAnamnezu(QWidget *rodic, const QSqlDatabase &db, qint32 id) {
  try {
    hx::data::ZamekRadku zamek(db);
    QSqlRecord radek;
    if (!zamek.zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("Anamnezy"), QStringLiteral("id"), id, radek); })) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      return false;
    }
    TRec_Anamnezy rec;
    hx::data::NaplnRec(radek, rec);
    // Permission depends on the user name in the row, which ZapisAnamnezu sets to whoever saved it
    // last.
    if (!zaznamy::SmiPodepsat(rec.UserName)) {
      zaznamy::ZobrazZakazPodpisu(rodic, kTitulekPodpisu);
      return false;
    }
    // The signature covers the RTF column, so a row holding only plain text has nothing to sign.
    // Saving through ZapisAnamnezu clears the plain text, so such a row stops matching this test
    // once it is saved again.
    if (rec.textAnamnezaRTF.isEmpty() && !rec.textAnamneza.isEmpty()) {
      hx::ui::zobrazZpravu(rodic, {QMessageBox::Warning, kTitulekPodpisu,
                                   QStringLiteral("Zvolená anamnéza je uložena ve starém formátu (prostý text). Takto "
                                                  "uložené anamnézy není možné digitálně podepsat!")});
      return false;
    }
    // The question appears only for a row that already has a signature; No is the default button,
    // so Enter does not replace it.
    if (!rec.sign.trimmed().isEmpty() &&
        hx::ui::zobrazZpravu(rodic, {QMessageBox::Warning, kTitulekPodpisu,
                                     QStringLiteral("Pozor, zvolená anamnéza je již digitálně podepsaná.\n\nSkutečně si "
                                                    "přejete vytvořit nový digitální podpis?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
      return false;
    const zaznamy::TPodpisTextu p = zaznamy::PodepisText(
        rodic, rec.textAnamnezaRTF, kTitulekPodpisu,
        QStringLiteral("Obsah anamnézy bude podepsán následujícím digitálním podpisem...\n\n\n"),
        QStringLiteral("Digitální podpis anamnézy"), zaznamy::TDotazPodpisu::OkZrusit);
    // An empty result means no signature was made, and storing it would overwrite an existing one
    // with null.
    if (p.podpis.isEmpty())
      return false;
    hx::data::spust(db, QStringLiteral("update Anamnezy set sign = ? where id = ?"), {blob(p.podpis), id});
    zamek.potvrd();
    return true;
  } catch (const EHX_Databaze &e) {
    // Shown once: starting the signing again by itself could repeat the same failure without end.
    hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, kTitulekPodpisu,
                                 QStringLiteral("Při pokusu o digitální podpis anamnézy došlo k chybě!\n") + e.zprava() +
                                     QStringLiteral("\n\nAnamnéza nebyla digitálně podepsána!")});
    return false;
  }
}

} // namespace hx::desk::anamnezy
