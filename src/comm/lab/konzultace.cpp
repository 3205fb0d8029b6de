// Consult reports of other providers as the laboratory page shows and prints them.
#include "comm/lab/konzultace.h"

#include "comm/lab/HX_U_LABVYS02.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_requestforms.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::lab {

// Turns consult reports into what is shown and printed: a one-line description, the stored row,
// the print settings and the name of the print layout. The callers pass the X-ray flag to the
// description themselves. Print settings make a round trip: the user's parameters become a record
// with Format 1 or 2, and a changed record is written back as text settings. Nothing is kept
// between calls.
QString PopisKonzZpravy(const QString &nazevZpravy, bool zpravaRtg) {
  if (zpravaRtg)
    return nazevZpravy.isEmpty() ? QStringLiteral("RTG") : QStringLiteral("RTG - ") + nazevZpravy;
  return nazevZpravy.isEmpty() ? QStringLiteral("Konziliární zpráva") : nazevZpravy;
}

bool JeZpravaRtg(const QSqlDatabase &db, const QUuid &souborId) {
  if (souborId.isNull())
    return false;
  // The name is lowered before the comparison, so "A.TXT" counts as well; no row, or another
  // extension, gives false.
  QSqlQuery q = hx::data::spust(
      db, QStringLiteral("select 1 from ElKomIn E where E.id = ? and lower(E.jmSoubor) like '%.txt'"),
      {souborId.toString(QUuid::WithoutBraces)});
  return q.next();
}

bool NactiKonzZpravu(const QSqlDatabase &db, const QUuid &id, TRec_KonzZpravy &rec) {
  QSqlRecord radek;
  if (!hx::data::prvniRadek(db, QStringLiteral("select * from KonzZpravy where id = ?"),
                            {id.toString(QUuid::WithoutBraces)}, radek))
    return false;
  // False here also when the found row cannot be turned into the record.
  return NaplnRec_KonzZpravy(radek, rec);
}

TRec_KONZVYS02 VychoziTiskKonzultace(const TRec_Param_TiskDokum &p) {
  TRec_KONZVYS02 r;
  // The comparison is exact: "A5" gives 2, while "A4", an empty text or "a5" gives 1.
  r.Format = p.KonzVysTiskFormatA4A5 == QLatin1String("A5") ? 2 : 1;
  r.ZobrazeniNahledu = p.KonzVysTiskZobrazeniNahledu;
  r.TiskNaVychoziTiskarnu = p.KonzVysTiskNaVychoziTiskarnu;
  r.ZvolenaTiskarna = p.KonzVysTiskZvolenaTiskarna;
  return r;
}

void UlozVychoziTiskKonzultace(const QSqlDatabase &db, const QString &userName, const TRec_KONZVYS02 &rec) {
  const auto logicka = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
  // Format 2 goes out as "A5" and any other value as "A4", so what is stored reads back to the
  // same choice.
  NahradNastaveniUzivatele(db, userName,
                           {{QStringLiteral("KonzVysTiskZobNah"), logicka(rec.ZobrazeniNahledu)},
                            {QStringLiteral("KonzVysTiskVychTis"), logicka(rec.TiskNaVychoziTiskarnu)},
                            {QStringLiteral("KonzVysTiskZvolTis"), rec.ZvolenaTiskarna},
                            {QStringLiteral("KonzVysTiskFormA4/A5"), rec.Format == 2 ? QStringLiteral("A5") : QStringLiteral("A4")}});
}

QString NazevSestavyKonzultace(qint32 format) {
  return format == 2 ? QStringLiteral("KONZVYS_A5") : QStringLiteral("KONZVYS_A4");
}

} // namespace hx::lab
