// The check and valuation of a typed line.
#include "billing/documents/ulozeni_radku.h"

#include "billing/documents/kontroly_dokladu.h"

#include <QtCore/QUuid>

namespace hx::doklady {

namespace {

// Checks a typed procedure line by its type, values it and settles the price of drug and aid
// lines. Each branch turns the row into the type's record, runs that type's check and stops there
// on failure, so a refused line leaves the row as typed. Types 01, 01s and 06 hand the valued
// record back to the caller, while the others change the row itself.
bool maZapisVykonu(const QString &t) { return t == QLatin1String("01") || t == QLatin1String("01s") || t == QLatin1String("06"); }

} // namespace

TOcenenyVykon ocenRadekVykonu(const QString &typ, const TDokladEditoru &d, QSqlRecord &radek, const KontextRadku &k,
                              bool oprava) {
  const TRec_PojDoklady &h = d.hlavicka;
  TOcenenyVykon o;
  if (maZapisVykonu(typ) || typ == QLatin1String("34")) {
    TRec_PojVykony r = zRadku<TRec_PojVykony>(radek);
    o.kontrola = KontrolaRadkyVykonu(typ, h, r, k);
    if (!o.kontrola.ok)
      return o;
    if (typ == QLatin1String("34")) {
      OcenDopravu34(r, o.naz);
      zapisDoRadku(r, radek);
    } else {
      OcenVykon(h, r, o.naz);
      if (!oprava)
        r.id = QUuid(); // the table gives a new row its own id
      o.sVazbami = true;
      o.vykon = r;
      return o;
    }
  } else if (typ == QLatin1String("05")) {
    // The fee procedure is converted only after valuation, so it carries the valued fields, and
    // only for a new line, so a correction yields none.
    TRec_PojVykony05 r = zRadku<TRec_PojVykony05>(radek);
    o.kontrola = KontrolaRadkyVykonu05(h, r, k);
    if (!o.kontrola.ok)
      return o;
    OcenVykon05(h, r, o.naz);
    zapisDoRadku(r, radek);
    if (!oprava) {
      TRec_PojVykony p{};
      PrevedRec_PojVykony05NaPojVykony(r, p);
      o.regulacni = p;
    }
  } else if (typ == QLatin1String("36")) {
    TRec_PojVykony36 r = zRadku<TRec_PojVykony36>(radek);
    // Set before the check so that the check and the valuation both see the header's code,
    // whatever the row held.
    r.kod = d.hlavicka36.kodDop;
    o.kontrola = KontrolaRadkyVykonu36(h, r, k);
    if (!o.kontrola.ok)
      return o;
    OcenVykon36(r, o.naz);
    zapisDoRadku(r, radek);
  } else {
    // Any type not named above lands here and is only checked, with no valuation.
    const TRec_PojVykony80 r = zRadku<TRec_PojVykony80>(radek);
    o.kontrola = KontrolaRadkyVykonu80(h, r, k);
    if (!o.kontrola.ok)
      return o;
  }
  radek.setValue(QStringLiteral("naz"), o.naz);
  return o;
}

// Both end days count whatever their time of day; outside them `c` stays untouched and no lookup
// runs. Inside, `c` is overwritten even when the answer is false.
bool maRegulacniPoplatek(const TRec_PojVykony &v, TRec_Cenik &c) {
  const QDate d = v.datVyk.toDate();
  if (!d.isValid() || d < QDate(2008, 1, 1) || d > QDate(2014, 12, 31))
    return false;
  c = {};
  c.typ = QStringLiteral("V");
  c.kod = v.kod;
  c.datz = v.datVyk;
  return NactiRec_Cenik(c) && c.regPopl;
}

void rozhodniCenu(TRec_PojLeciva &radek, Currency cenik, bool vlastniCeny, const std::function<bool()> &zachovat) {
  if (radek.cena == cenik) {
    radek.vlastniCena = false;
    return;
  }
  // The callback is asked only when the prices differ and own prices are allowed. With 120 typed
  // against 100 in the codebook, a yes keeps 120 with the flag and a no gives 100 without it.
  if (vlastniCeny && zachovat()) {
    radek.vlastniCena = true;
    return;
  }
  radek.cena = cenik;
  radek.vlastniCena = false;
}

QString ocenPolozku(TRec_PojLeciva &radek, bool vlastniCeny, const std::function<bool()> &zachovat) {
  TRec_PojLeciva cenik = radek;
  QString naz;
  // Valuing a copy keeps the typed price in `radek` for the comparison.
  OcenLecivo(cenik, naz);
  rozhodniCenu(radek, cenik.cena, vlastniCeny, zachovat);
  return naz;
}

} // namespace hx::doklady
