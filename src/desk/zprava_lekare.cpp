// The doctor's plain-text report of a patient.
#include "desk/zprava_lekare.h"

#include "core/common/HX_U_FCE_Slova.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtSql/QSqlRecord>

namespace hx::desk {

namespace {
// The circle is bound twice, once for the test and once for the comparison. An empty one matches
// both NULL and an empty string; a plain equality would miss the NULL that ZapisZpravuLekare
// stores.
const QString PodminkaOkruhu = QStringLiteral("(case when ? = '' then coalesce(okruh_MUDR, '') = '' else okruh_MUDR = ? end)");
}

bool NactiZpravuLekare(const QSqlDatabase &db, qint32 pacId, const QString &rodCis, const QString &okruh,
                       TZpravaLekare &zprava) {
  QSqlRecord r;
  const QString rc = rodCis.trimmed();
  // Both the patient's own report and one known just by the birth number may match. Sorting NULL
  // last prefers the one tied to the patient, and the lowest id decides among equals.
  const bool nalezeno = hx::data::prvniRadek(
      db,
      QStringLiteral("select id, ttt from TZprava where (pacId = ? or (pacId is null and ? <> '' and rodCis = ?)) and ") +
          PodminkaOkruhu + QStringLiteral(" order by pacId nulls last, id limit 1"),
      {pacId, rc, rc, okruh, okruh}, r);
  // A miss resets the record, so the id of a report read earlier cannot lead a later save to the
  // wrong row.
  zprava = nalezeno ? TZpravaLekare{r.value(0).toInt(), r.value(1).toString()} : TZpravaLekare{};
  return nalezeno;
}

bool ZamkniZpravuLekare(const QSqlDatabase &db, qint32 id) {
  QSqlRecord r;
  try {
    return hx::data::zamkniRadek(db, QStringLiteral("TZprava"), QStringLiteral("id"), id, r);
  } catch (const EHX_Databaze &e) {
    // Only a row held by another session turns into false; other database errors go on to the
    // caller unchanged.
    if (!e.jeZamceno())
      throw;
    return false;
  }
}

void ZapisZpravuLekare(const QSqlDatabase &db, TZpravaLekare &zprava, qint32 pacId, const QString &rodCis,
                       const QString &okruh, const QString &text) {
  const QVariant okruhSQL = okruh.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(okruh);
  // An empty text with nothing stored touches no row. After a delete the id is 0 again, so the
  // next text is inserted as a new report.
  if (text.isEmpty()) {
    if (zprava.id)
      hx::data::spust(db, QStringLiteral("delete from TZprava where id = ?"), {zprava.id});
    zprava = {};
  } else if (zprava.id) {
    // A report found by the birth number is tied to its patient from now on.
    hx::data::spust(db, QStringLiteral("update TZprava set ttt = ?, pacId = ?, rodCis = ? where id = ?"),
                    {text, pacId, rodCis.trimmed(), zprava.id});
    zprava.ttt = text;
  } else {
    QSqlQuery q = hx::data::spust(
        db, QStringLiteral("insert into TZprava (pacId, rodCis, okruh_MUDR, ttt) values (?, ?, ?, ?) returning id"),
        {pacId, rodCis.trimmed(), okruhSQL, text});
    // Keeping the new id makes the next save update this row instead of adding a second one.
    zprava = {q.next() ? q.value(0).toInt() : 0, text};
  }
}

// Any format other than 2 gives A4. Format 2 with a header makes "DESK17_MUDR_Header_A5".
QString NazevSestavyZpravy(qint32 format, bool hlavicka) {
  return QStringLiteral("DESK17_MUDR_") + (hlavicka ? QStringLiteral("Header") : QStringLiteral("NoHeader")) +
         (format == 2 ? QStringLiteral("_A5") : QStringLiteral("_A4"));
}

QMap<QString, QVariant> ParametryTiskuZpravy(const TRec_Kartoteka &p, qint32 pozice, const QString &kodPoj,
                                             const QString &text) {
  const TPoradiUdaju poradi = hx::ui::poradiUdaju();
  // The street decides for the whole address: if `pUlice` is blank, town and postcode also come
  // from the other set, so the two are never mixed.
  const bool pobyt = !p.pUlice.trimmed().isEmpty();
  // Position 1 means nothing to skip, hence the subtraction. The birth number gets a dash after
  // its sixth character, so ten characters print as six, the dash and four.
  return {{QStringLiteral("PoziceTisku"), pozice - 1},
          {QStringLiteral("Pacient"), SestavJmeno(p.titul, p.prijmeni, p.jmeno, p.titulZa, poradi)},
          {QStringLiteral("Bydliste"), pobyt ? SestavAdresu(p.pUlice, p.pObec, p.pPSC, poradi)
                                             : SestavAdresu(p.tUlice, p.tObec, p.tPSC, poradi)},
          {QStringLiteral("RodCis"), p.rodCis.left(6) + QLatin1Char('-') + p.rodCis.mid(6)},
          {QStringLiteral("KodPoj"), kodPoj},
          {QStringLiteral("TextMUDR"), text}};
}

} // namespace hx::desk
