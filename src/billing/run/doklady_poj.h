// Insurer documents held in memory: one class per document kind with its lines, other diagnoses,
// compensations and the header's totals and dates.
#pragma once

#include "core/data/records_documents.h"
#include "core/data/records_lines.h"

#include <vector>

namespace hx::billing {

/// Appends `radek` to a growable array whose capacity grows in steps of ten (entries above the count hold
/// zero); returns the index of the new entry. A line stamped for the document is moved in, not copied again.
template <class T> qint32 pripojRadek(std::vector<T> &pole, qint32 &pocet, qint32 &ind, T radek) {
  ++pocet;
  if (qint32(pole.size()) < pocet)
    pole.resize(pole.size() + 10);
  ind = pocet - 1;
  pole[size_t(ind)] = std::move(radek);
  return ind;
}

/// The date of a line: `datVyk` of procedures, `datLec` of drugs and aids.
inline TDateTime datumRadku(const TRec_PojVykony &r) { return r.datVyk; }
inline TDateTime datumRadku(const TRec_PojVykony05 &r) { return r.datVyk; }
inline TDateTime datumRadku(const TRec_PojVykony36 &r) { return r.datVyk; }
inline TDateTime datumRadku(const TRec_PojVykony80 &r) { return r.datVyk; }
inline TDateTime datumRadku(const TRec_PojLeciva &r) { return r.datLec; }

/// The earliest and latest line date into the header. A line without a date is passed over, so that
/// one undated line cannot make the document look as if it started on day zero.
template <class H, class T> void nastavDatumyZahlavi(H &hlavicka, const std::vector<T> &pole, qint32 pocet) {
  TDateTime min, max;
  for (qint32 i = 0; i < pocet; ++i) {
    const TDateTime d = datumRadku(pole[size_t(i)]);
    if (d.isNull())
      continue;
    if (min.isNull() || min > d)
      min = d;
    if (max.isNull() || max < d)
      max = d;
  }
  hlavicka.minDat = min;
  hlavicka.maxDat = max;
}

/// The document's other diagnoses (`PojDiagnozy` rows of `typ` 'O').
class TDokladPoj_ODiagnozy {
public:
  qint32 Pocet = 0;
  qint32 Ind = -1;
  std::vector<TRec_PojDiagnozy> ODiagnozy;

  void AddODiagnoza(const TRec_PojDiagnozy &rec) { pripojRadek(ODiagnozy, Pocet, Ind, rec); }
  void Clear() { Pocet = 0; Ind = -1; ODiagnozy.clear(); }
};

/// The document's compensation codes (`PojNahrady` rows of `typ` 'H').
class TDokladPoj_Nahrady {
public:
  qint32 Pocet = 0;
  qint32 Ind = -1;
  std::vector<TRec_PojNahrady> Nahrady;

  void AddNahrada(const TRec_PojNahrady &rec) { pripojRadek(Nahrady, Pocet, Ind, rec); }
  void Clear() { Pocet = 0; Ind = -1; Nahrady.clear(); }
};

/// Header of the kinds on the common header row, with points and crowns.
struct TZahlaviPoj_Vyk {
  TRec_PojDoklady Rec_PojDoklady;
  double BodyCelkem = 0;
  Currency KcCelkem;
};

/// Kinds 01, 01s and 06: procedure lines, other diagnoses and compensations.
class TDokladPoj_Vyk {
public:
  TZahlaviPoj_Vyk Zahlavi;
  qint32 VykonyPocet = 0;
  qint32 VykonyInd = -1;
  std::vector<TRec_PojVykony> Vykony;
  TDokladPoj_ODiagnozy ODiagnozy;
  TDokladPoj_Nahrady Nahrady;

  void Clear();
  void SetZahlavi(const TRec_PojDoklady &rec);
  void AddVykon(const TRec_PojVykony &rec);
  void UpdateDatesZahlavi() { nastavDatumyZahlavi(Zahlavi.Rec_PojDoklady, Vykony, VykonyPocet); }
};
class TDokladPoj_01 : public TDokladPoj_Vyk {};
class TDokladPoj_01s : public TDokladPoj_Vyk {};
class TDokladPoj_06 : public TDokladPoj_Vyk {};

struct TZahlaviPoj_Lec {
  TRec_PojDoklady Rec_PojDoklady;
  Currency KcCelkem;
};

/// Kinds 03 and 03s: drug and material lines attached to a lead document.
class TDokladPoj_Lec {
public:
  TZahlaviPoj_Lec Zahlavi;
  qint32 LecivaPocet = 0;
  qint32 LecivaInd = -1;
  std::vector<TRec_PojLeciva> Leciva;

  void Clear();
  void SetZahlavi(const TRec_PojDoklady &rec);
  void AddLecivo(const TRec_PojLeciva &rec);
  void UpdateDatesZahlavi() { nastavDatumyZahlavi(Zahlavi.Rec_PojDoklady, Leciva, LecivaPocet); }
};
class TDokladPoj_03 : public TDokladPoj_Lec {};
class TDokladPoj_03s : public TDokladPoj_Lec {};

/// Kind 05: irregular care, lines of more than one insured person.
class TDokladPoj_05 {
public:
  TZahlaviPoj_Vyk Zahlavi;
  qint32 VykonyPocet = 0;
  qint32 VykonyInd = -1;
  std::vector<TRec_PojVykony05> Vykony;

  void Clear();
  void SetZahlavi(const TRec_PojDoklady &rec);
  void AddVykon(const TRec_PojVykony05 &rec);
  void UpdateDatesZahlavi() { nastavDatumyZahlavi(Zahlavi.Rec_PojDoklady, Vykony, VykonyPocet); }
};

struct TZahlaviPoj_12 {
  TRec_PojDoklady12 Rec_PojDoklady12;
  Currency KcCelkem;
};
/// Kind 12: optical aids voucher.
class TDokladPoj_12 {
public:
  TZahlaviPoj_12 Zahlavi;
  qint32 PomuckyPocet = 0;
  qint32 PomuckyInd = -1;
  std::vector<TRec_PojLeciva> Pomucky;

  void Clear();
  void SetZahlavi(const TRec_PojDoklady12 &rec);
  void AddPomucka(const TRec_PojLeciva &rec);
  void UpdateDatesZahlavi() { nastavDatumyZahlavi(Zahlavi.Rec_PojDoklady12, Pomucky, PomuckyPocet); }
};

struct TZahlaviPoj_14 {
  TRec_PojDoklady14 Rec_PojDoklady14;
  Currency KcCelkem;
};
/// Kind 14: phoniatric aids voucher; an aid marked not to be billed adds nothing.
class TDokladPoj_14 {
public:
  TZahlaviPoj_14 Zahlavi;
  qint32 PomuckyPocet = 0;
  qint32 PomuckyInd = -1;
  std::vector<TRec_PojLeciva> Pomucky;

  void Clear();
  void SetZahlavi(const TRec_PojDoklady14 &rec);
  void AddPomucka(const TRec_PojLeciva &rec);
  void UpdateDatesZahlavi() { nastavDatumyZahlavi(Zahlavi.Rec_PojDoklady14, Pomucky, PomuckyPocet); }
};
/// The amount an aid of kind 14 bills: its price, else its final price; nothing when not to be billed.
Currency cenaPomucky14(const TRec_PojLeciva &rec);

struct TZahlaviPoj_34 {
  TRec_PojDoklady34 Rec_PojDoklady34;
  double BodyCelkem = 0;
  Currency KcCelkem;
};
/// Kind 34: patient transport order.
class TDokladPoj_34 {
public:
  TZahlaviPoj_34 Zahlavi;
  qint32 VykonyPocet = 0;
  qint32 VykonyInd = -1;
  std::vector<TRec_PojVykony> Vykony;
  TDokladPoj_ODiagnozy ODiagnozy;
  TDokladPoj_Nahrady Nahrady;

  void Clear();
  void SetZahlavi(const TRec_PojDoklady34 &rec);
  void AddVykon(const TRec_PojVykony &rec);
  void UpdateDatesZahlavi() { nastavDatumyZahlavi(Zahlavi.Rec_PojDoklady34, Vykony, VykonyPocet); }
};

struct TZahlaviPoj_36 {
  TRec_PojDoklady36 Rec_PojDoklady36;
  double BodyCelkem = 0;
  Currency KcCelkem;
};
/// Kind 36: the doctor's trips of the visiting service.
class TDokladPoj_36 {
public:
  TZahlaviPoj_36 Zahlavi;
  qint32 VykonyPocet = 0;
  qint32 VykonyInd = -1;
  std::vector<TRec_PojVykony36> Vykony;

  void Clear();
  void SetZahlavi(const TRec_PojDoklady36 &rec);
  void AddVykon(const TRec_PojVykony36 &rec);
  void UpdateDatesZahlavi() { nastavDatumyZahlavi(Zahlavi.Rec_PojDoklady36, Vykony, VykonyPocet); }
};

struct TZahlaviPoj_80 {
  TRec_PojDoklady Rec_PojDoklady;
};
/// Kind 80: registration of insured persons; no totals.
class TDokladPoj_80 {
public:
  TZahlaviPoj_80 Zahlavi;
  qint32 VykonyPocet = 0;
  qint32 VykonyInd = -1;
  std::vector<TRec_PojVykony80> Vykony;

  void Clear();
  void SetZahlavi(const TRec_PojDoklady &rec);
  void AddVykon(const TRec_PojVykony80 &rec);
  void UpdateDatesZahlavi() { nastavDatumyZahlavi(Zahlavi.Rec_PojDoklady, Vykony, VykonyPocet); }
};

} // namespace hx::billing
