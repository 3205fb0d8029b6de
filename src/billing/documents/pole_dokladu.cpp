// The date range of a document's lines, the header period and code completion.
#include "billing/documents/pole_dokladu.h"

#include <QtCore/QDateTime>
#include <QtCore/QUuid>

namespace hx::doklady {

// Derives the date range of a document's lines and the header period, and converts values and box
// names for the edits. NastavObdobiDokladu passes a null id to ZjistiRozsahDatRadek, so no line is
// left out, and takes the period from the latest date. The other functions depend only on their
// arguments.
bool ZjistiRozsahDatRadek(const TDokladEditoru &d, const QUuid &Id, TDateTime &Nejdrivejsi, TDateTime &Nejpozdejsi) {
  Nejdrivejsi = Nejpozdejsi = TDateTime();
  const auto projdi = [&](const TPametovaTabulka *t, const QString &pole) {
    if (!t)
      return;
    for (int i = 0; i < t->pocet(); ++i) {
      const QSqlRecord &r = t->radek(i);
      // With a null Id no row is skipped, not even one whose own id is null.
      if (!Id.isNull() && r.value(QStringLiteral("id")).toUuid() == Id)
        continue;
      const QDateTime v = r.value(pole).toDateTime();
      if (!v.isValid())
        continue;
      const TDateTime den = TDateTime::fromDateTime(v);
      // The first dated line sets both ends; lines of 5, 2 and 9 March end as 2 and 9 March.
      if (Nejdrivejsi.isNull() || den < Nejdrivejsi)
        Nejdrivejsi = den;
      if (Nejpozdejsi.isNull() || den > Nejpozdejsi)
        Nejpozdejsi = den;
    }
  };
  projdi(d.vykony, QStringLiteral("datVyk"));
  projdi(d.leciva, QStringLiteral("datLec"));
  projdi(d.pomucky, QStringLiteral("datLec"));
  return !Nejdrivejsi.isNull() && !Nejpozdejsi.isNull();
}

void NastavObdobiDokladu(TDokladEditoru &d, bool ulozeny) {
  TDateTime od, do_;
  if (!ZjistiRozsahDatRadek(d, QUuid(), od, do_))
    return;
  const QDate den = do_.toDate();
  // For a stored document of December 2023 whose latest line is in January 2024, rok stays 2023
  // while mesic becomes 1.
  if (!ulozeny)
    d.hlavicka.rok = qint16(den.year());
  d.hlavicka.mesic = qint8(den.month());
  // The typed headers carry the same period.
  d.hlavicka12.rok = d.hlavicka14.rok = d.hlavicka34.rok = d.hlavicka36.rok = d.hlavicka.rok;
  d.hlavicka12.mesic = d.hlavicka14.mesic = d.hlavicka34.mesic = d.hlavicka36.mesic = d.hlavicka.mesic;
}

QPair<int, int> nulovyKonecICP(const QString &icp) {
  if (icp.size() != 8)
    return {-1, 0};
  // The longer tail is tested first because it also ends in three zeros: "12000000" gives (2, 6),
  // "12345000" gives (5, 3).
  if (icp.mid(2) == QLatin1String("000000"))
    return {2, 6};
  if (icp.mid(5) == QLatin1String("000"))
    return {5, 3};
  return {-1, 0};
}

QString NastavCharDok(const QString &hodnota) {
  if (hodnota == QLatin1String("1"))
    return QStringLiteral("P");
  if (hodnota == QLatin1String("2"))
    return QStringLiteral("O");
  return {};
}

QString ZjistiCharDok(const QString &vybrany) {
  if (vybrany == QLatin1String("P"))
    return QStringLiteral("1");
  if (vybrany == QLatin1String("O"))
    return QStringLiteral("2");
  return {};
}

Currency castkaDopravy36(const QString &vakm, int pocet, Currency smCena) {
  // With code "1", 12 units at 6.50 give 78.00; any other code gives 6.50.
  return vakm == QLatin1String("1") ? smCena * pocet : smCena;
}

QString doplnKodNa7(const QString &kod) { return kod.size() == 5 ? QStringLiteral("00") + kod : kod; }

QString poleKontroly(const QString &nazev) {
  QString n = nazev;
  // Only the middle of the name changes, so the type suffix survives: E_RDatVyk01 becomes
  // E_RDat01.
  n.replace(QLatin1String("E_RDatVyk"), QLatin1String("E_RDat")).replace(QLatin1String("E_RDatLec"), QLatin1String("E_RDat"));
  return n.replace(QLatin1String("E_RCispojist"), QLatin1String("E_RCisPojist"));
}

QString polePrvniVykonu(const QString &typ, bool novy) {
  if (typ == QLatin1String("34"))
    return QStringLiteral("E_RKod34");
  if (typ == QLatin1String("80") && !novy)
    return QStringLiteral("E_RCisPojist80");
  return QStringLiteral("E_RDat") + typ;
}

} // namespace hx::doklady
