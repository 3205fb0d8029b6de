// The aids of the vouchers 12 and 14: child test, group totals and the "Neúčtovat" rule.
#include "billing/documents/pomucky_dokladu.h"

#include "core/common/HX_U_FCE_RC.h"
#include "core/data/records_vzp.h"

namespace hx::doklady {

namespace {
// Totals the prices of the "S" aids of voucher 14 and settles whether the indication group or the
// single aids carry the "not billed" flag. UrciNeuctovat14 drives it: the totals come first, the
// child test picks the threshold, the header flag follows from both, and the row flags are then
// derived from that header flag. A row belongs to the group by what the passed lookup answers for
// its code and day.
Currency cenaRadku(const QSqlRecord &r, const char *pole) {
  return Currency::fromDouble(r.value(QString::fromLatin1(pole)).toDouble()).value_or(Currency());
}
TDateTime denRadku(const QSqlRecord &r) { return TDateTime::fromDateTime(r.value(QStringLiteral("datLec")).toDateTime()); }
} // namespace

bool JePacientDite(TDateTime datumNarozeni, TDateTime Datum) {
  if (datumNarozeni.days() <= 0)
    return false;
  const double vek = SpocitejVekPresne(datumNarozeni, Datum);
  return vek > 0 && vek < 18;
}

TSkupinaPomucky skupinaZCiselniku() {
  return [](const QString &kod, TDateTime dat, QString &skp, QString &vyr) {
    TRec_CisPZT r{};
    r.kod = kod;
    r.datz = r.datu = dat;
    if (!NactiRec_CisPZT(r))
      return false;
    skp = r.skp;
    vyr = r.vyr;
    return true;
  };
}

CenyPomucek14 ZjistiCenyPomucek14(const TPametovaTabulka &t, const TSkupinaPomucky &skupina) {
  CenyPomucek14 c;
  for (int i = 0; i < t.pocet(); ++i) {
    const QSqlRecord &r = t.radek(i);
    QString skp, vyr;
    if (!skupina || !skupina(r.value(QStringLiteral("kod")).toString(), denRadku(r), skp, vyr) || skp != QLatin1String("S"))
      continue;
    c.skupinaS = true;
    Currency hodnota = cenaRadku(r, "cena");
    if (hodnota.isZero())
      hodnota = cenaRadku(r, "konecnaCena");
    c.Celkem += hodnota;
    // A first aid priced 0 leaves Prvni at zero, so the next one without a maker can still fill
    // it.
    if (vyr.isEmpty() && c.Prvni.isZero())
      c.Prvni = hodnota;
  }
  // Counts all rows of the table, not just the "S" ones.
  if (t.pocet() < 2)
    c.Prvni = {};
  return c;
}

bool neuctovatIndSkupinu(const CenyPomucek14 &c, Currency G, bool dite) {
  if (!c.skupinaS || G.isZero())
    return true;
  // With G 500, Prvni 120 and Celkem 600 an adult's group is billed (600 >= 500), a child's is not
  // (600 < 620).
  return !(c.Celkem >= (dite ? G + c.Prvni : G));
}

void UrciNeuctovat14(TDokladEditoru &d, const TSkupinaPomucky &skupina, TDateTime datumNarozeni) {
  if (!d.pomucky)
    return;
  const CenyPomucek14 c = ZjistiCenyPomucek14(*d.pomucky, skupina);
  const bool dite = JePacientDite(datumNarozeni, d.hlavicka14.datVyd);
  d.hlavicka14.indSkupinaNeuctovat = neuctovatIndSkupinu(c, d.hlavicka14.indSkupinaCena, dite);
  // Without "S" aids the header flag has just become true, and the rows keep their flags.
  if (!c.skupinaS)
    return;
  const bool skupinaUctovana = !d.hlavicka14.indSkupinaNeuctovat;
  for (int i = 0; i < d.pomucky->pocet(); ++i) {
    const QSqlRecord &r = d.pomucky->radek(i);
    QString skp, vyr;
    // The lookup needs no test for being empty: an empty one leaves skupinaS false, and the method
    // has returned by now.
    if (!skupina(r.value(QStringLiteral("kod")).toString(), denRadku(r), skp, vyr) || skp != QLatin1String("S"))
      continue;
    const bool uctovat = dite && cenaRadku(r, "cena") == c.Prvni;
    d.pomucky->nastav(i, QStringLiteral("neuctovat"), uctovat ? false : skupinaUctovana);
  }
}

} // namespace hx::doklady
