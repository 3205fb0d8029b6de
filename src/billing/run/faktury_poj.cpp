// Invoices to insurers held in memory: totals of the batches and items and their invoice-file records.
#include "billing/run/faktury_poj.h"

#include "billing/run/doklady_poj.h"

#include <cmath>

namespace hx::billing {

// Collects the batches or items of one invoice in memory and turns them into the records of the
// invoice file. Each row added also raises the running totals, and the record getters read those
// totals as they stand, so they belong after the last row. Points are rounded batch by batch
// before they are summed, which keeps the V total in step with the D records of the real batches.
// Clearing readies the same object for another invoice.
qint32 bodyDavky(const TRec_PojDavky &d) { return qint32(std::nearbyint(d.body + d.katb)); }

void TFaktura_ZadostOVyuctovani::Clear() {
  Zahlavi = {};
  Davky.clear();
  Davky.shrink_to_fit();
  DavkyPocet = 0;
  DavkyInd = -1;
  CelkemBody = 0;
  CelkemKc = {};
  CelkemDavek = 0;
}

void TFaktura_ZadostOVyuctovani::AddDavku(const TRec_PojDavky &rec) {
  pripojRadek(Davky, DavkyPocet, DavkyInd, rec);
  // Batches 0 and 999998 bring no points or crowns into the totals, yet their rows stay in the
  // list and can be written as D records.
  if (!jePseudoDavka(rec.davka)) {
    CelkemBody += bodyDavky(rec);
    CelkemKc += kcDavky(rec);
  }
  ++CelkemDavek;
}

TRec_KDAVTXT_Faktura_ZadostOVyuctovani TFaktura_ZadostOVyuctovani::GetZahlavi_KDAVTXT() const {
  TRec_KDAV_Faktura_ZadostOVyuctovani v;
  v.typ = QStringLiteral("V");
  v.vcis = Zahlavi.cisFak;
  v.vvyst = Zahlavi.datVys;
  v.vsplat = Zahlavi.datSpl;
  qint32 obdobi = 0;
  for (qint32 i = 0; i < DavkyPocet; ++i)
    obdobi = std::max(obdobi, qint32(Davky[size_t(i)].rok) * 100 + Davky[size_t(i)].mesic);
  // The latest period wins: 12/2023 and 1/2024 give 202312 and 202401, so the record carries year
  // 2024 and month 1. Without batches both stay 0.
  v.vrok = obdobi / 100;
  v.vmes = obdobi % 100;
  v.vfinc = Zahlavi.celkemKUhrade;
  v.vfinbod = CelkemBody;
  v.vfinkc = CelkemKc;
  v.vpdav = CelkemDavek;
  if (DavkyPocet > 0) {
    v.vdpoj = Davky[0].druhpoj;
    v.vdpece = Davky[0].druhPece;
  }
  v.vpoz = Zahlavi.poskytPoznamka;
  return PrevedKDAVNaKDAVTXT_Faktura_ZadostOVyuctovani(v);
}

TRec_KDAVTXT_Faktura_Davka TFaktura_ZadostOVyuctovani::GetDavku_KDAVTXT(qint32 davkaId) const {
  // The argument is a zero-based position in the list, not a batch number; a position outside it
  // makes `at` throw.
  const TRec_PojDavky &b = Davky.at(size_t(davkaId));
  TRec_KDAV_Faktura_Davka d;
  d.typ = QStringLiteral("D");
  d.dcis = b.davka;
  d.dmes = b.mesic;
  d.drok = b.rok;
  d.duhr = b.druhUhrady;
  d.dbody = bodyDavky(b);
  d.dkc = kcDavky(b);
  return PrevedKDAVNaKDAVTXT_Faktura_Davka(d);
}

void TFaktura_ZadostOPredbeznouUhradu::Clear() {
  Zahlavi = {};
  Polozky.clear();
  Polozky.shrink_to_fit();
  PolozkyPocet = 0;
  PolozkyInd = -1;
  CelkemKc = {};
}

void TFaktura_ZadostOPredbeznouUhradu::AddPolozku(const TRec_FakturyPolozky &rec) {
  pripojRadek(Polozky, PolozkyPocet, PolozkyInd, rec);
  CelkemKc += rec.kcBDph;
}

TRec_KDAVTXT_Faktura_ZadostOPredbeznouUhradu TFaktura_ZadostOPredbeznouUhradu::GetZahlavi_KDAVTXT() const {
  TRec_KDAV_Faktura_ZadostOPredbeznouUhradu z;
  z.typ = QStringLiteral("Z");
  z.zcis = Zahlavi.cisFak;
  z.zvyst = Zahlavi.datVys;
  z.zsplat = Zahlavi.datSpl;
  z.zmes = Zahlavi.mesic;
  z.zrok = Zahlavi.rok;
  z.zfinc = CelkemKc;
  z.zpoj = Zahlavi.druhPojisteni;
  if (PolozkyPocet > 0)
    z.zuhr = Polozky[0].druhUhrady;
  z.ztpece = QStringLiteral("M");
  z.zpece = Zahlavi.druhPece;
  z.zpoz = Zahlavi.poskytPoznamka;
  return PrevedKDAVNaKDAVTXT_Faktura_ZadostOPredbeznouUhradu(z);
}

} // namespace hx::billing
