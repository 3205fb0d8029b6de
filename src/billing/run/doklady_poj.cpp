// Insurer documents held in memory: appends with their stamps and totals, clearing and the header.
#include "billing/run/doklady_poj.h"

namespace hx::billing {

namespace {

/// A line carries its document's year and number, whatever the caller put in it.
template <class T, class H> T orazitkovany(const T &radek, const H &hlavicka) {
  // The copy leaves the caller's record as it was. The year and number come from the header as it
  // stands at this moment, so SetZahlavi has to run before the first line is added; setting a
  // header later does not restamp lines already held.
  T r = radek;
  r.rok = hlavicka.rok;
  r.dokl = hlavicka.dokl;
  return r;
}

// Size, count and index must be reset together, because pripojRadek grows the array by comparing
// its size with the count. After eleven appends they are 20, 11 and 10; afterwards they are 0, 0
// and -1, where -1 means no line. clear() alone would keep the allocated memory, which
// shrink_to_fit asks to give back.
template <class T> void vyprazdni(std::vector<T> &pole, qint32 &pocet, qint32 &ind) {
  pole.clear();
  pole.shrink_to_fit();
  pocet = 0;
  ind = -1;
}

} // namespace

// The billing mark is tested first and beats both prices. An unmarked aid with cena 100 and
// konecnaCena 120 gives 100, one with cena 0 and konecnaCena 120 gives 120, and a marked one gives
// zero in either case.
Currency cenaPomucky14(const TRec_PojLeciva &rec) {
  if (rec.neuctovat)
    return {};
  if (!rec.cena.isZero())
    return rec.cena;
  return rec.konecnaCena;
}

void TDokladPoj_Vyk::Clear() {
  Zahlavi = {};
  vyprazdni(Vykony, VykonyPocet, VykonyInd);
  // The two lists keep their own count and index, which resetting the header and the procedure
  // lines does not reach.
  ODiagnozy.Clear();
  Nahrady.Clear();
}
void TDokladPoj_Vyk::SetZahlavi(const TRec_PojDoklady &rec) {
  Zahlavi.Rec_PojDoklady = rec;
  // Totals restart from zero whatever the row brings, while lines already held stay and are not
  // summed again. A document being reused therefore needs Clear, then SetZahlavi, then its lines.
  Zahlavi.BodyCelkem = 0;
  Zahlavi.KcCelkem = {};
}
void TDokladPoj_Vyk::AddVykon(const TRec_PojVykony &rec) {
  pripojRadek(Vykony, VykonyPocet, VykonyInd, orazitkovany(rec, Zahlavi.Rec_PojDoklady));
  // The sums run along with each append, but minDat and maxDat do not move here;
  // UpdateDatesZahlavi has to be called after the last line.
  Zahlavi.BodyCelkem += rec.body;
  Zahlavi.KcCelkem += rec.pma;
}

void TDokladPoj_Lec::Clear() {
  Zahlavi = {};
  vyprazdni(Leciva, LecivaPocet, LecivaInd);
}
void TDokladPoj_Lec::SetZahlavi(const TRec_PojDoklady &rec) {
  Zahlavi.Rec_PojDoklady = rec;
  Zahlavi.KcCelkem = {};
}
void TDokladPoj_Lec::AddLecivo(const TRec_PojLeciva &rec) {
  pripojRadek(Leciva, LecivaPocet, LecivaInd, orazitkovany(rec, Zahlavi.Rec_PojDoklady));
  Zahlavi.KcCelkem += rec.cena;
}

void TDokladPoj_05::Clear() {
  Zahlavi = {};
  vyprazdni(Vykony, VykonyPocet, VykonyInd);
}
void TDokladPoj_05::SetZahlavi(const TRec_PojDoklady &rec) {
  Zahlavi.Rec_PojDoklady = rec;
  Zahlavi.BodyCelkem = 0;
  Zahlavi.KcCelkem = {};
}
void TDokladPoj_05::AddVykon(const TRec_PojVykony05 &rec) {
  pripojRadek(Vykony, VykonyPocet, VykonyInd, orazitkovany(rec, Zahlavi.Rec_PojDoklady));
  Zahlavi.BodyCelkem += rec.body;
  Zahlavi.KcCelkem += rec.pma;
}

void TDokladPoj_12::Clear() {
  Zahlavi = {};
  vyprazdni(Pomucky, PomuckyPocet, PomuckyInd);
}
void TDokladPoj_12::SetZahlavi(const TRec_PojDoklady12 &rec) {
  Zahlavi.Rec_PojDoklady12 = rec;
  Zahlavi.KcCelkem = {};
}
void TDokladPoj_12::AddPomucka(const TRec_PojLeciva &rec) {
  // The row type of this kind differs from the common one; the stamping template asks of it only
  // the fields rok and dokl.
  pripojRadek(Pomucky, PomuckyPocet, PomuckyInd, orazitkovany(rec, Zahlavi.Rec_PojDoklady12));
  Zahlavi.KcCelkem += rec.cena;
}

void TDokladPoj_14::Clear() {
  Zahlavi = {};
  vyprazdni(Pomucky, PomuckyPocet, PomuckyInd);
}
void TDokladPoj_14::SetZahlavi(const TRec_PojDoklady14 &rec) {
  Zahlavi.Rec_PojDoklady14 = rec;
  Zahlavi.KcCelkem = {};
}
void TDokladPoj_14::AddPomucka(const TRec_PojLeciva &rec) {
  pripojRadek(Pomucky, PomuckyPocet, PomuckyInd, orazitkovany(rec, Zahlavi.Rec_PojDoklady14));
  // A line marked neuctovat is still stored, counted and used for the header dates, it just adds
  // zero. Summing cena over Pomucky may therefore differ from KcCelkem.
  Zahlavi.KcCelkem += cenaPomucky14(rec);
}

void TDokladPoj_34::Clear() {
  Zahlavi = {};
  vyprazdni(Vykony, VykonyPocet, VykonyInd);
  ODiagnozy.Clear();
  Nahrady.Clear();
}
void TDokladPoj_34::SetZahlavi(const TRec_PojDoklady34 &rec) {
  Zahlavi.Rec_PojDoklady34 = rec;
  Zahlavi.BodyCelkem = 0;
  Zahlavi.KcCelkem = {};
}
void TDokladPoj_34::AddVykon(const TRec_PojVykony &rec) {
  pripojRadek(Vykony, VykonyPocet, VykonyInd, orazitkovany(rec, Zahlavi.Rec_PojDoklady34));
  Zahlavi.BodyCelkem += rec.body;
  Zahlavi.KcCelkem += rec.pma;
}

void TDokladPoj_36::Clear() {
  Zahlavi = {};
  vyprazdni(Vykony, VykonyPocet, VykonyInd);
}
void TDokladPoj_36::SetZahlavi(const TRec_PojDoklady36 &rec) {
  Zahlavi.Rec_PojDoklady36 = rec;
  Zahlavi.BodyCelkem = 0;
  Zahlavi.KcCelkem = {};
}
void TDokladPoj_36::AddVykon(const TRec_PojVykony36 &rec) {
  pripojRadek(Vykony, VykonyPocet, VykonyInd, orazitkovany(rec, Zahlavi.Rec_PojDoklady36));
  Zahlavi.BodyCelkem += rec.body;
  Zahlavi.KcCelkem += rec.pma;
}

void TDokladPoj_80::Clear() {
  Zahlavi = {};
  vyprazdni(Vykony, VykonyPocet, VykonyInd);
}
// This header holds no sums, so there is nothing to reset beside the row.
void TDokladPoj_80::SetZahlavi(const TRec_PojDoklady &rec) { Zahlavi.Rec_PojDoklady = rec; }
void TDokladPoj_80::AddVykon(const TRec_PojVykony80 &rec) {
  pripojRadek(Vykony, VykonyPocet, VykonyInd, orazitkovany(rec, Zahlavi.Rec_PojDoklady));
}

} // namespace hx::billing
