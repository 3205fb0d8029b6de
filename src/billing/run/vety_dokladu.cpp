// The record writers: each document kind's lines in the layout of the interface release, from the rows loaded
// for its batch.
#include "billing/run/zapis_davek.h"
#include "billing/run/zapis_davek_typy.h"

#include "billing/codec/datove_rozhrani.h"
#include "billing/codec/kdav_davka.h"
#include "billing/run/vyuctovani.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/bunky_vysledku.h"
#include "core/data/prikazy.h"
#include "platform/system.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QStorageInfo>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

namespace hx::billing {

using namespace hx::billing::kdav;

namespace {

/// The header of a kind with a row of its own: the row loaded for the document, else its common row converted.
template <class H>
H hlavickaDruhu(const TRadkyDokladu &radky, const TRec_PojDoklady &dok, const QString &kodPoj,
                void (*preved)(const TRec_PojDoklady &, H &)) {
  H h;
  if (const auto r = radky.hlavy.constFind(dok.dokl); r != radky.hlavy.cend())
    hx::data::NaplnRec(*r, h);
  else
    preved(dok, h);
  // Set after either branch, so the insurer code passed in replaces the one the loaded or
  // converted row brought.
  h.kodpoj = kodPoj;
  return h;
}

// Fills only the lists that hang on the document; its lines are added by the caller. A document
// without rows in a map gets an empty list from `value`, so nothing is added and no check is
// needed.
template <class D> void seznamy(const TRadkyDokladu &r, const TRec_PojDoklady &dok, D &d) {
  for (const TRec_PojDiagnozy &g : r.diagnozyO.value(dok.dokl))
    d.ODiagnozy.AddODiagnoza(g);
  for (const TRec_PojNahrady &n : r.nahradyH.value(dok.dokl))
    d.Nahrady.AddNahrada(n);
}

/// The first two compensations the codebook knows and the first `maxDiagnoz` other diagnoses. A code without a
/// batch code writes no line and takes no place, so a known code after it is not dropped.
template <class D> void pripojSeznamy(const D &d, int maxDiagnoz, const TKontextZaznamu &k, QList<TRec_KDAVTXT> &vety) {
  // Counts the lines written, not the positions passed. With three compensations of which the
  // first has no batch code, i = 0 writes nothing and i = 1 and 2 write the two allowed.
  int zapsano = 0;
  for (qint32 i = 0; i < d.Nahrady.Pocet && zapsano < 2; ++i) {
    TRec_KDAVTXT_Nahrada n;
    if (GetNahrada_KDAVTXT(d.Nahrady, i, k, n)) {
      vety << SestavVetuKDAVTXT_Nahrada(n);
      ++zapsano;
    }
  }
  // The diagnoses are cut by position: a limit of 4 writes four of six, and both of two. They
  // follow the compensations in the output.
  for (qint32 i = 0; i < std::min<qint32>(maxDiagnoz, d.ODiagnozy.Pocet); ++i)
    vety << SestavVetuKDAVTXT_ODiagnoza(GetODiagnoza_KDAVTXT(d.ODiagnozy, i));
}

} // namespace

// Outpatient care (01, 01s for dental care) and its transport variant 06, with the lists of the document.
void TZapisDavek::zapisDoklad01(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                                QList<TRec_KDAVTXT> &vety) {
  const QString &typ = dok.typdok;
  TDokladPoj_01 d; // 01, 01s and 06 hold the same fields
  d.SetZahlavi(dok);
  // Has to come after the header is filled from `dok`, so that the code passed in stands even
  // where it differs from the document's own.
  d.Zahlavi.Rec_PojDoklady.kodpoj = kodPoj;
  seznamy(radky, dok, d);
  for (const TRec_PojVykony &v : radky.vykony.value(dok.dokl))
    d.AddVykon(v);
  // Kind 06 has a header and a line layout of its own, and neither is chosen by the release here.
  if (typ == QLatin1String("06")) {
    vety << SestavVetuKDAVTXT_Doklad_06(GetZahlavi_KDAVTXT(static_cast<const TDokladPoj_06 &>(
                                                               static_cast<const TDokladPoj_Vyk &>(d)),
                                                           porDok, iczico, m_k));
    for (qint32 i = 0; i < d.VykonyPocet; ++i)
      vety << SestavVetuKDAVTXT_Vykon_06(
          GetVykon_KDAVTXT(static_cast<const TDokladPoj_06 &>(static_cast<const TDokladPoj_Vyk &>(d)), i));
  } else {
    // Two independent choices: the kind picks the plain or the dental layouts, the release picks
    // only the layout of the lines. A "01s" document under the newer version thus gets the header
    // Doklad_01s followed by lines Vykon_01s_DR62_072018.
    const bool zubni = typ == QLatin1String("01s");
    const bool nove = verzeVykonu01(m_dr) == VerzeVykonu01::DR62_072018;
    vety << (zubni ? SestavVetuKDAVTXT_Doklad_01s(GetZahlavi_KDAVTXT(
                         static_cast<const TDokladPoj_01s &>(static_cast<const TDokladPoj_Vyk &>(d)), porDok, iczico, m_k))
                   : SestavVetuKDAVTXT_Doklad_01(GetZahlavi_KDAVTXT(d, porDok, iczico, m_k)));
    for (qint32 i = 0; i < d.VykonyPocet; ++i) {
      // The dental record serves both kinds, as it contains the plain one; for "01" the cast below
      // narrows it to that part before the newer layout is built.
      const TRec_KDAV_Vykon_01s v = VykonDokladu01(d, i, zubni);
      if (zubni)
        vety << (nove ? SestavVetuKDAVTXT_Vykon_01s_DR62_072018(
                            PrevedKDAVNaKDAVTXT_Vykon_01s_DR62_072018(TRec_KDAV_Vykon_01s_DR62_072018{v}))
                      : SestavVetuKDAVTXT_Vykon_01s(PrevedKDAVNaKDAVTXT_Vykon_01s(v)));
      else
        vety << (nove ? SestavVetuKDAVTXT_Vykon_01_DR62_072018(PrevedKDAVNaKDAVTXT_Vykon_01_DR62_072018(
                            TRec_KDAV_Vykon_01_DR62_072018{static_cast<const TRec_KDAV_Vykon_01 &>(v)}))
                      : SestavVetuKDAVTXT_Vykon_01(PrevedKDAVNaKDAVTXT_Vykon_01(v)));
    }
  }
  // The limit of 4 also stands in `prispevek` (vyuctovani.cpp), which counts the batch size before
  // anything is written, so the two must change together. Six diagnoses and three compensations
  // with batch codes count there as 9 * 4 + 5 * 2 = 46.
  pripojSeznamy(d, 4, m_k, vety);
}

// Prescribed drugs (03, 03s for dental care).
void TZapisDavek::zapisDoklad03(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                                QList<TRec_KDAVTXT> &vety) {
  const QString &typ = dok.typdok;
  TDokladPoj_03 d;
  d.SetZahlavi(dok);
  d.Zahlavi.Rec_PojDoklady.kodpoj = kodPoj;
  for (const TRec_PojLeciva &l : radky.leciva.value(dok.dokl))
    d.AddLecivo(l);
  if (typ == QLatin1String("03")) {
    vety << SestavVetuKDAVTXT_Doklad_03(GetZahlavi_KDAVTXT(d, porDok, iczico, m_k));
    const VerzeLeciva03 v = verzeLeciva03(m_dr);
    for (qint32 i = 0; i < d.LecivaPocet; ++i) {
      // Each drug is read into the widest record and then converted down to the version's own. The
      // flag passed is true for the two latest layouts only.
      const TRec_KDAV_Lecivo_03_DR62_042012 l =
          LecivoDokladu03(d, i, v == VerzeLeciva03::DR62_072009 || v == VerzeLeciva03::DR62_042012);
      // There is no default branch: a version added to the enumeration needs a case here, or the
      // header already written would stand without its drug lines.
      switch (v) {
      case VerzeLeciva03::DR6: vety << SestavVetuKDAVTXT_Lecivo_03_DR6(PrevedKDAVNaKDAVTXT_Lecivo_03_DR6(l)); break;
      case VerzeLeciva03::DR6_072006:
        vety << SestavVetuKDAVTXT_Lecivo_03_DR6_072006(PrevedKDAVNaKDAVTXT_Lecivo_03_DR6_072006(l));
        break;
      case VerzeLeciva03::DR62_072009:
        // Shares the converter of the 072006 layout and differs only in how the line is put
        // together, so a change to that converter reaches both versions.
        vety << SestavVetuKDAVTXT_Lecivo_03_DR62_072009(PrevedKDAVNaKDAVTXT_Lecivo_03_DR6_072006(l));
        break;
      case VerzeLeciva03::DR62_042012:
        vety << SestavVetuKDAVTXT_Lecivo_03_DR62_042012(PrevedKDAVNaKDAVTXT_Lecivo_03_DR62_042012(l));
        break;
      }
    }
  } else {
    // Only "03s" comes this way, since `zapisDoklad` sends no kinds but "03" and "03s" here.
    const TDokladPoj_03s &ds = static_cast<const TDokladPoj_03s &>(static_cast<const TDokladPoj_Lec &>(d));
    vety << SestavVetuKDAVTXT_Doklad_03s(GetZahlavi_KDAVTXT(ds, porDok, iczico, m_k));
    for (qint32 i = 0; i < d.LecivaPocet; ++i) {
      const TRec_KDAV_Lecivo_03s l = LecivoDokladu03s(d, i);
      vety << (verzeLeciva03s(m_dr) == VerzeLeciva03s::DR6
                   ? SestavVetuKDAVTXT_Lecivo_03s_DR6(PrevedKDAVNaKDAVTXT_Lecivo_03s_DR6(l))
                   : SestavVetuKDAVTXT_Lecivo_03s_DR6_072006(PrevedKDAVNaKDAVTXT_Lecivo_03s_DR6_072006(l)));
    }
  }
}

// Care of the insured abroad, with the compensations.
void TZapisDavek::zapisDoklad05(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                                QList<TRec_KDAVTXT> &vety) {
  TDokladPoj_05 d;
  d.SetZahlavi(dok);
  d.Zahlavi.Rec_PojDoklady.kodpoj = kodPoj;
  for (const TRec_PojVykony05 &v : radky.vykony05.value(dok.dokl))
    d.AddVykon(v);
  vety << SestavVetuKDAVTXT_Doklad_05(GetZahlavi_KDAVTXT(d, porDok, iczico, m_k));
  for (qint32 i = 0; i < d.VykonyPocet; ++i)
    vety << SestavVetuKDAVTXT_Vykon_05(GetVykon_KDAVTXT(d, i));
  // A second pass, so that all the lines stand before the first compensation. Here a compensation
  // belongs to a line, not to the document, hence no `pripojSeznamy`. Three lines, one with a
  // coded compensation, give a header, three lines and one compensation, which `prispevek` counts
  // as 51 + 3 * 32 + 15 = 162.
  for (qint32 i = 0; i < d.VykonyPocet; ++i) {
    TRec_KDAVTXT_Nahrada_05 n;
    if (GetNahrada_KDAVTXT(d, i, m_k, n))
      vety << SestavVetuKDAVTXT_Nahrada_05(n);
  }
}

// Prescribed aids.
void TZapisDavek::zapisDoklad12(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool,
                                QList<TRec_KDAVTXT> &vety) {
  TDokladPoj_12 d;
  // The converter passed in is used only when no kind-12 row was loaded for the document.
  const TRec_PojDoklady12 h = hlavickaDruhu(radky, dok, kodPoj, PrevedRec_PojDokladyNaPojDoklady12);
  d.SetZahlavi(h);
  // Aids lie in the same `leciva` rows as the drugs of kind 03; unlike kind 14, none is left out.
  for (const TRec_PojLeciva &l : radky.leciva.value(dok.dokl))
    d.AddPomucka(l);
  vety << SestavVetuKDAVTXT_Doklad_12(GetZahlavi_KDAVTXT(d, porDok));
  for (qint32 i = 0; i < d.PomuckyPocet; ++i)
    vety << SestavVetuKDAVTXT_Pomucka_12(GetPomucka_KDAVTXT(d, i));
}

// Aids prescribed on the aids' document, in its version.
void TZapisDavek::zapisDoklad14(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool,
                                QList<TRec_KDAVTXT> &vety) {
  TDokladPoj_14 d;
  const TRec_PojDoklady14 h = hlavickaDruhu(radky, dok, kodPoj, PrevedRec_PojDokladyNaPojDoklady14);
  d.SetZahlavi(h);
  // A row listed in `skupinyLeciv` gets no line. The size in `nactiSouhrny` likewise counts no
  // line for an indication group, so both must leave out the same rows: of three rows with one
  // such group, two are written and `radku14` is 2.
  for (const TRec_PojLeciva &l : radky.leciva.value(dok.dokl))
    if (!radky.skupinyLeciv.contains(l.id))
      d.AddPomucka(l);
  // Built once in the widest form; each version below converts from it, and those that must blank
  // a field do so on a copy.
  const TRec_KDAV_Doklad_14_DR62_092021 z = ZahlaviDokladu14(d, porDok);
  switch (verzeDokladu14(m_dr)) {
  case VerzeDokladu14::Zakladni:
    vety << SestavVetuKDAVTXT_Doklad_14(PrevedKDAVNaKDAVTXT_Doklad_14(z));
    break;
  case VerzeDokladu14::DR62_062013:
    vety << SestavVetuKDAVTXT_Doklad_14_DR62_062013(PrevedKDAVNaKDAVTXT_Doklad_14_DR62_062013(z));
    break;
  case VerzeDokladu14::DR62_012017: {
    TRec_KDAV_Doklad_14_DR62_012017 y{z};
    // `fhra` is blanked for this version and the next one; the two older versions convert the
    // header as it came.
    y.fhra.clear();
    vety << SestavVetuKDAVTXT_Doklad_14_DR62_012017(PrevedKDAVNaKDAVTXT_Doklad_14_DR62_012017(y));
    break;
  }
  case VerzeDokladu14::DR62_092021: {
    TRec_KDAV_Doklad_14_DR62_092021 y = z;
    y.fhra.clear();
    vety << SestavVetuKDAVTXT_Doklad_14_DR62_092021(PrevedKDAVNaKDAVTXT_Doklad_14_DR62_092021(y));
    break;
  }
  }
  for (qint32 i = 0; i < d.PomuckyPocet; ++i) {
    TRec_KDAV_Pomucka_14 p = PomuckaDokladu14(d, i);
    // The line layout has its own version, chosen apart from the header's, so a release may change
    // one and leave the other.
    switch (verzePomucky14(m_dr)) {
    case VerzePomucky14::Zakladni:
      // Only the latest line layout keeps `rpzu1`. The record is made anew for each aid, so
      // clearing it touches this line alone.
      p.rpzu1.clear();
      vety << SestavVetuKDAVTXT_Pomucka_14(PrevedKDAVNaKDAVTXT_Pomucka_14(p));
      break;
    case VerzePomucky14::DR62_012015:
      p.rpzu1.clear();
      vety << SestavVetuKDAVTXT_Pomucka_14_DR62_012015(PrevedKDAVNaKDAVTXT_Pomucka_14_DR62_012015(p));
      break;
    case VerzePomucky14::DR62_102019:
      vety << SestavVetuKDAVTXT_Pomucka_14_DR62_102019(PrevedKDAVNaKDAVTXT_Pomucka_14_DR62_102019(p));
      break;
    }
  }
}

// Transport, in its version.
void TZapisDavek::zapisDoklad34(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                                QList<TRec_KDAVTXT> &vety) {
  TDokladPoj_34 d;
  const TRec_PojDoklady34 h = hlavickaDruhu(radky, dok, kodPoj, PrevedRec_PojDokladyNaPojDoklady34);
  d.SetZahlavi(h);
  seznamy(radky, dok, d);
  // The transport lines carry no diagnosis of their own.
  for (TRec_PojVykony v : radky.vykony.value(dok.dokl)) {
    // The loop takes each row by value, so the loaded rows keep their diagnosis and only the
    // written copy loses it.
    v.dia.clear();
    d.AddVykon(v);
  }
  // The qualified name is needed: the using directive also brings in the type
  // `kdav::ZahlaviDokladu34`, and the bare name would be ambiguous between it and this function.
  const TRec_KDAV_Doklad_34_DR62_042018 z = hx::billing::ZahlaviDokladu34(d, porDok, iczico, m_k);
  switch (verzeDokladu34(m_dr)) {
  case VerzeDokladu34::DR6: {
    TRec_KDAV_Doklad_34_DR6 y;
    // Assigns only the part common to the versions. This layout has no address part, so the two
    // streets and the escort are taken from the row `h` instead.
    static_cast<kdav::ZahlaviDokladu34 &>(y) = z;
    y.todk = h.odkudUlice;
    y.tkam = h.kamUlice;
    y.tdopr = h.doprovod;
    vety << SestavVetuKDAVTXT_Doklad_34_DR6(PrevedKDAVNaKDAVTXT_Doklad_34_DR6(y));
    break;
  }
  case VerzeDokladu34::DR62_072009: {
    TRec_KDAV_Doklad_34_DR62_072009 y;
    // The common part and the address part are copied one after the other; a field of `y` outside
    // these two keeps its initial value.
    static_cast<kdav::ZahlaviDokladu34 &>(y) = z;
    static_cast<kdav::AdresyDokladu34 &>(y) = z;
    vety << SestavVetuKDAVTXT_Doklad_34_DR62_072009(PrevedKDAVNaKDAVTXT_Doklad_34_DR62_072009(y));
    break;
  }
  case VerzeDokladu34::DR62_042018:
    vety << SestavVetuKDAVTXT_Doklad_34_DR62_042018(PrevedKDAVNaKDAVTXT_Doklad_34_DR62_042018(z));
    break;
  }
  for (qint32 i = 0; i < d.VykonyPocet; ++i)
    vety << SestavVetuKDAVTXT_Vykon_34(GetVykon_KDAVTXT(d, i));
  // Two other diagnoses at most, against four for outpatient care; `prispevek` uses the same limit
  // for kind 34.
  pripojSeznamy(d, 2, m_k, vety);
}

// Transport by the emergency service, in its version.
void TZapisDavek::zapisDoklad36(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                                QList<TRec_KDAVTXT> &vety) {
  TDokladPoj_36 d;
  const TRec_PojDoklady36 h = hlavickaDruhu(radky, dok, kodPoj, PrevedRec_PojDokladyNaPojDoklady36);
  d.SetZahlavi(h);
  for (const TRec_PojVykony36 &v : radky.vykony36.value(dok.dokl))
    d.AddVykon(v);
  const TRec_KDAV_Doklad_36_DR62_012010 z = ZahlaviDokladu36(d, porDok, iczico, m_k);
  switch (verzeDokladu36(m_dr)) {
  case VerzeDokladu36::DR6:
    vety << SestavVetuKDAVTXT_Doklad_36_DR6(PrevedKDAVNaKDAVTXT_Doklad_36_DR6(z));
    break;
  case VerzeDokladu36::DR62:
    vety << SestavVetuKDAVTXT_Doklad_36_DR62(PrevedKDAVNaKDAVTXT_Doklad_36_DR62(z));
    break;
  case VerzeDokladu36::DR62_012010: {
    // `z` is constant, so the copy is what allows `vkc` to be emptied for this version.
    TRec_KDAV_Doklad_36_DR62_012010 y = z;
    y.vkc = {};
    vety << SestavVetuKDAVTXT_Doklad_36_DR62_012010(PrevedKDAVNaKDAVTXT_Doklad_36_DR62_012010(y));
    break;
  }
  }
  for (qint32 i = 0; i < d.VykonyPocet; ++i) {
    // Chosen apart from the header's version, and with four layouts against its three. The size of
    // a line in `prispevek` follows the same choice.
    switch (verzeVykonu36(m_dr)) {
    case VerzeVykonu36::DR6:
      vety << SestavVetuKDAVTXT_Vykon_36_DR6(PrevedKDAVNaKDAVTXT_Vykon_36_DR6(VykonDokladu36(d, i)));
      break;
    case VerzeVykonu36::DR62_072009: {
      TRec_KDAV_Vykon_36_DR62_072009 v = VykonDokladu36(d, i);
      // Taken straight from the document's line at the same index, over whatever `VykonDokladu36`
      // left in the field; the DR6 case writes that record as it is.
      v.vcil = d.Vykony[size_t(i)].cilObec;
      vety << SestavVetuKDAVTXT_Vykon_36_DR62_072009(PrevedKDAVNaKDAVTXT_Vykon_36_DR62_072009(v));
      break;
    }
    case VerzeVykonu36::DR62_012010:
      vety << SestavVetuKDAVTXT_Vykon_36_DR62_012010(PrevedKDAVNaKDAVTXT_Vykon_36_DR62_012010(VykonDokladu36_DR62_012010(d, i)));
      break;
    case VerzeVykonu36::DR62_072024:
      // Wraps the record of the 012010 layout, so a change in `VykonDokladu36_DR62_012010` reaches
      // both versions.
      vety << SestavVetuKDAVTXT_Vykon_36_DR62_072024(
          PrevedKDAVNaKDAVTXT_Vykon_36_DR62_072024(TRec_KDAV_Vykon_36_DR62_072024{VykonDokladu36_DR62_012010(d, i)}));
      break;
    }
  }
}

// Care of the insured of other states.
void TZapisDavek::zapisDoklad80(const TRec_PojDoklady &dok, const QString &kodPoj,
                                const TRadkyDokladu &radky, qint16, bool iczico,
                                QList<TRec_KDAVTXT> &vety) {
  TDokladPoj_80 d;
  d.SetZahlavi(dok);
  d.Zahlavi.Rec_PojDoklady.kodpoj = kodPoj;
  for (const TRec_PojVykony80 &v : radky.vykony80.value(dok.dokl))
    d.AddVykon(v);
  // The header takes no place of the document in the batch, which is why that parameter is
  // unnamed. Neither layout depends on the release: three lines count as 31 + 80 * 3 = 271 in
  // `prispevek`.
  vety << SestavVetuKDAVTXT_Doklad_80(GetZahlavi_KDAVTXT(d, iczico, m_k));
  for (qint32 i = 0; i < d.VykonyPocet; ++i)
    vety << SestavVetuKDAVTXT_Vykon_80(GetVykon_KDAVTXT(d, i));
}

void TZapisDavek::ZapisDoklad(const TRec_PojDoklady &dok, const TRadkyDokladu &radky, qint16 porDok, bool iczico,
                              QList<TRec_KDAVTXT> &vety) {
  // The entry for a document written under its own insurer; the overload below lets a caller name
  // another one.
  zapisDoklad(dok, dok.kodpoj, radky, porDok, iczico, vety);
}

// Picks the writer by an exact match of the kind and only appends to `vety`. Each writer puts the
// header first, then the lines, then any compensations and diagnoses.
void TZapisDavek::zapisDoklad(const TRec_PojDoklady &dok, const QString &kodPoj, const TRadkyDokladu &radky,
                              qint16 porDok, bool iczico, QList<TRec_KDAVTXT> &vety) {
  const QString &typ = dok.typdok;
  if (typ == QLatin1String("01") || typ == QLatin1String("01s") || typ == QLatin1String("06")) {
    zapisDoklad01(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("03") || typ == QLatin1String("03s")) {
    zapisDoklad03(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("05")) {
    zapisDoklad05(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("12")) {
    zapisDoklad12(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("14")) {
    zapisDoklad14(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("34")) {
    zapisDoklad34(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("36")) {
    zapisDoklad36(dok, kodPoj, radky, porDok, iczico, vety);
  } else if (typ == QLatin1String("80")) {
    // A kind that matches nothing writes no line and raises no error. The run keeps such documents
    // out beforehand through `JeUctovanyTypDokladu`, so a new kind has to be added here, to
    // `kDruhyDokladu`, to `kSouctyDruhu` and to `prispevek`.
    zapisDoklad80(dok, kodPoj, radky, porDok, iczico, vety);
  }
}

} // namespace hx::billing
