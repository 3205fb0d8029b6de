// The line splitting, the field conversions and the layouts of the insurer and drug-agency codebook files.
#include "codebooks/import/rozlozeni.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Text.h"

#include <charconv>
#include <cstdio>

#include <algorithm>

namespace hx::ciselniky {

namespace {

// Insurer layouts as the publisher documents them: "field column [conversion]" joined by ";".
TRozlozeni zTextu(const char *nazev, std::initializer_list<const char *> casti) {
  // Each layout is given as one or more pieces, so a shared macro can be followed by the fields a
  // later version adds. Every piece gets a ";" at its end, which keeps the last field of one piece
  // apart from the first field of the next.
  TRozlozeni r;
  r.nazev = QString::fromLatin1(nazev);
  QString vse;
  for (const char *c : casti)
    vse += QString::fromLatin1(c) + QLatin1Char(';');
  // The closing ";" leaves an empty last part, which is skipped; otherwise it would reach
  // slova.at(1) with a single word. A part of blanks is not empty and would not be skipped, so no
  // piece may end in "; ".
  for (const QString &polozka : vse.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QStringList slova = polozka.simplified().split(QLatin1Char(' '));
    Q_ASSERT_X(slova.size() >= 2, "zTextu", qPrintable(polozka));
    TPoleRozlozeni p;
    // Field numbers count from zero. "12 bod whole strict" gives field 12, column bod and
    // CeleStriktni; "0 kod" has no third word and stays at the default Text.
    p.pole = slova.at(0).toInt();
    p.sloupec = slova.at(1);
    // Everything after the column name is joined again because a conversion can be two words, as
    // "whole strict" is. A word that matches no branch below leaves the field as Text and stops a
    // build with assertions enabled.
    const QString konverze = slova.mid(2).join(QLatin1Char(' '));
    if (konverze == QLatin1String("money"))
      p.konverze = TKonverze::Castka;
    else if (konverze == QLatin1String("decimal"))
      p.konverze = TKonverze::Cislo;
    else if (konverze == QLatin1String("whole strict"))
      p.konverze = TKonverze::CeleStriktni;
    else if (konverze == QLatin1String("whole"))
      p.konverze = TKonverze::Cele;
    else if (konverze == QLatin1String("boolean"))
      p.konverze = TKonverze::Logicka;
    else if (konverze == QLatin1String("date"))
      p.konverze = TKonverze::Datum;
    else if (konverze == QLatin1String("code7"))
      p.konverze = TKonverze::Kod7;
    else if (konverze == QLatin1String("dot"))
      p.konverze = TKonverze::Tecka;
    else
      Q_ASSERT_X(konverze.isEmpty(), "zTextu", qPrintable(polozka));
    // The flag of the transport list and the positive list's two small numbers are always written.
    p.vzdy = p.sloupec == QLatin1String("minuh") || p.sloupec == QLatin1String("pl") ||
             p.sloupec == QLatin1String("kat_pocet");
    if (p.sloupec == QLatin1String("pl") || p.sloupec == QLatin1String("kat_pocet")) {
      // Their row record holds 8-bit numbers.
      p.minimum = -128;
      p.maximum = 127;
    }
    r.pole.append(p);
  }
  // The fields stay in the order they were written, with no sorting here, so the layout texts
  // themselves must list them by rising number.
  return r;
}

// The layouts below are string literals, so a longer one can be built by writing a macro and
// further text side by side. The numbers are positions in the split line; changing one here
// changes every layout built on the macro.
#define VZP_VYK "0 kod; 1 odb; 2 ome; 3 omo; 4 naz; 5 vys; 6 zum; 7 tvy decimal; 8 ctn decimal; 9 pmz money; " \
                "10 pma money; 11 pjp; 12 bod whole strict; 13 kat; 14 uma money; 15 ubo money"
// Used as it stands from version 0, and with the added field 22 maxkm from version 700.
#define VZP_DOP "0 kod; 1 naz; 2 txt; 3 tle decimal; 4 tos decimal; 5 pmn money; 6 pzn money; 7 ren money; " \
                "8 cen money; 9 bod decimal; 10 dokl; 11 pvkm; 12 pvkc; 13 vakm; 14 vakc; 15 smsaz; 16 smbod; " \
                "17 smpau; 18 smpmn; 19 minuh boolean; 20 drun whole; 21 druk whole"
// Shared by the layouts from 590 and 650; the later one continues with field 24, straight after 23
// ng1.
#define VZP_IVL_590 "0 kod; 1 naz; 2 dop; 3 cesta; 4 forma; 5 baleni; 6 sila; 7 obal; 8 typ; 9 mjd; 10 mno; " \
                    "11 maxi money; 12 mfc money; 13 lim; 14 ome; 15 ind; 16 zvl; 17 upo; 18 uhp decimal; 19 txl; " \
                    "20 tax money; 21 ngn; 22 ng3; 23 ng1"
#define VZP_PZT "0 kod; 1 naz dot; 2 dop dot; 3 pro; 4 typ; 5 mjd; 6 vyr; 7 zem; 8 uhr1 money; 9 mfc money; " \
                "10 reu money; 11 lim; 12 ome; 13 upo; 14 uhp money; 15 zvl; 16 udo; 17 skp"
#define VZP_HVL_590 "0 kod; 1 naz; 2 dop; 3 cesta; 4 forma; 5 baleni; 6 sila; 7 obal; 8 vyr; 9 zem; 10 drz; " \
                    "11 zemdrz; 12 uhr1 money; 13 orc money; 14 mfc money; 15 lim1; 16 ome1; 17 ind1; 18 puhr1; " \
                    "19 uhrproc decimal; 20 zvl; 21 dnc; 22 txl; 23 tax money; 24 atc; 25 atc3; 26 atc1; " \
                    "27 s_reg; 28 ddm; 29 ddj; 30 ddp decimal; 31 ekv1 money; 32 end_"
// Field 33 is skipped on purpose by the numbering: it is not read, yet it still takes its place in
// the line. The highest number is 38, so a line needs at least 39 fields.
#define VZP_HVL_650 VZP_HVL_590 "; 34 zap1 money; 35 uhr2 money; 36 zap2 money; 37 nezap1; 38 zpvyd"
// Serves HVL from version 660 and also NLEKY from version 0, so an edit here, or in the two macros
// it is built on, changes both kinds.
#define VZP_HVL_660 VZP_HVL_650 "; 39 lim2; 40 ome2; 41 ind2; 42 puhr2"
// Written out in full, not built on the earlier macros, because the positions move after field 12:
// orc is field 13 in the 590 layout and field 35 here. HVL and NLEKY both use it from version 860.
#define VZP_HVL_860                                                                                              \
  "0 kod; 1 naz; 2 dop; 3 cesta; 4 forma; 5 baleni; 6 sila; 7 obal; 8 vyr; 9 zem; 10 drz; 11 zemdrz; "           \
  "12 uhr1 money; 13 leg_juhr1; 14 lim1; 15 ome1; 16 ind1; 17 puhr1; 18 juhr1_platdo date; "                     \
  "19 uhrproc decimal; 20 dnc; "                                                                                 \
  "21 uhr2 money; 22 leg_juhr2; 23 lim2; 24 ome2; 25 ind2; 26 puhr2; 27 juhr2_platdo date; "                     \
  "28 uhr3 money; 29 leg_juhr3; 30 lim3; 31 ome3; 32 ind3; 33 puhr3; 34 juhr3_platdo date; "                     \
  "35 orc money; 36 mfc money; 37 ennv money; 38 pocdav decimal; 39 zvl; 40 txl; 41 tax money; "                 \
  "42 atc; 43 atc3; 44 atc1; "                                                                                   \
  "45 odtd1 money; 46 odtdj1; 47 odtdbal1 decimal; 48 odtd2 money; 49 odtdj2; 50 odtdbal2 decimal; "             \
  "51 odtd3 money; 52 odtdj3; 53 odtdbal3 decimal; "                                                             \
  "54 ekv1 money; 55 ekv2 money; 56 ekv3 money; "                                                                \
  "57 zap1 money; 58 nezap1; 59 zap2 money; 60 nezap2; 61 zap3 money; 62 nezap3; "                               \
  "63 s_reg; 64 tcr; 65 end_; 66 dat date; 67 zpvyd"
// Fields 68 to 70 are passed over, so the one added column raises the required length of a line
// from 68 to 72 fields.
#define VZP_HVL_1010 VZP_HVL_860 "; 71 naz_reg"

// One row of the version table: a kind, the version from which the layout holds, and the layout.
// There is no end version; a row holds until a later row of the same kind takes over.
struct RozlozeniVerze {
  const char *typ;
  qint32 odVerze; ///< the first version the layout applies to
  TRozlozeni rozlozeni;
};

// The list is built on the first call and then stays unchanged for the rest of the program, which
// is why RozlozeniVZP can hand out pointers into it. Rows of one kind must stand in rising order
// of odVerze, since the search there keeps the last row that fits.
const QList<RozlozeniVerze> &tabulkaVZP() {
  static const QList<RozlozeniVerze> t = {
      {"VYK", 0, zTextu("PrevedRadekVYK", {VZP_VYK})},
      {"SVY", 0, zTextu("PrevedRadekSVY", {"0 kod; 1 naz; 2 kva; 3 zub; 4 lok; 5 rez2"})},
      {"ODB", 0,
       zTextu("PrevedRadekODB", {"0 kod; 1 naz; 2 ph1 money; 3 ph2 money; 4 ph3 money; 5 ph4 money; 6 ph5 money; "
                                 "7 pa1 money; 8 pa2 money; 9 sodb"})},
      {"MKN", 0, zTextu("PrevedRadekMKN", {"0 kod; 1 zna; 2 poh; 3 vod; 4 vdo; 5 naz"})},
      {"DOP", 0, zTextu("PrevedRadekDOP", {VZP_DOP})},
      {"DOP", 700, zTextu("PrevedRadekDOP_700", {VZP_DOP, "22 maxkm whole"})},
      {"HVL", 0,
       zTextu("PrevedRadekHVL",
              {"0 kod; 1 naz; 2 dop; 3 pro; 4 vyr; 5 zem; 6 uhr1 money; 7 orc money; 8 mfc money; 9 lim1; 10 ome1; "
               "11 puhr1; 12 uhrproc decimal; 13 zvl; 14 dnc; 15 txl; 16 tax money; 17 atc; 18 atc3; 19 atc1; "
               "20 s_reg; 21 ola; 22 ddm; 23 ddj; 24 ddp decimal"})},
      {"HVL", 590, zTextu("PrevedRadekHVL_590", {VZP_HVL_590})},
      {"HVL", 650, zTextu("PrevedRadekHVL_650", {VZP_HVL_650})},
      {"HVL", 660, zTextu("PrevedRadekHVL_660", {VZP_HVL_660})},
      {"HVL", 860, zTextu("PrevedRadekHVL_860", {VZP_HVL_860})},
      {"HVL", 1010, zTextu("PrevedRadekHVL_1010", {VZP_HVL_1010})},
      {"HVL", 1051, zTextu("PrevedRadekHVL_1051", {VZP_HVL_1010, "74 poc_uhr decimal"})},
      {"NLEKY", 0, zTextu("PrevedRadekNLEKY", {VZP_HVL_660})},
      {"NLEKY", 860, zTextu("PrevedRadekNLEKY_860", {VZP_HVL_860})},
      {"NLEKY", 1010, zTextu("PrevedRadekNLEKY_1010", {VZP_HVL_1010})},
      {"AMBULEKY", 0,
       zTextu("PrevedRadekAMBULEKY",
              {"0 kod code7; 1 naz; 2 dop; 3 sila decimal; 4 jedn; 5 drz; 6 zemdrz; 7 orc money; 8 lim1; 9 ome; "
               "10 ind1; 11 dnc; 12 atc; 13 zap1 money; 14 uhr2 money; 15 zap2 money; 16 lim2; 17 ome2; 18 ind2; "
               "19 ekv_uhr2 money; 20 lf; 21 uhr_vzp money; 22 ekvt money; 23 pl whole strict; 24 kat; "
               "25 kat_pocet whole strict"})},
      {"IVL", 0,
       zTextu("PrevedRadekIVL", {"0 kod; 1 naz; 2 dop; 3 typ; 4 mjd; 5 mno; 6 maxi money; 7 mfc money; 8 lim; "
                                 "9 ome; 10 zvl; 11 upo; 12 uhp decimal; 13 txl; 14 tax money; 15 ngn; 16 ng3; 17 ng1"})},
      {"IVL", 590, zTextu("PrevedRadekIVL_590", {VZP_IVL_590})},
      {"IVL", 650,
       zTextu("PrevedRadekIVL_650",
              {VZP_IVL_590, "24 zap money; 25 maxi1 money; 26 zap1 money; 27 nezap; 28 zpvyd"})},
      {"PZT", 0, zTextu("PrevedRadekPZT", {VZP_PZT})},
      {"PZT", 590, zTextu("PrevedRadekPZT_590", {VZP_PZT, "19 kat"})},
      {"PZT", 730, zTextu("PrevedRadekPZT_730", {VZP_PZT, "19 kat; 20 rp1"})},
      {"PZT", 1022,
       zTextu("PrevedRadekPZT_1022",
              {"0 kod; 1 pkod; 2 naz dot; 3 dop dot; 4 pro; 5 typ; 6 mjd; 7 mj; 8 tbal; 9 vyr; 10 zem; 11 ohl; "
               "12 uhr1 money; 13 lim1; 14 ome1; 15 uhr2 money; 16 lim2; 17 ome2; 18 uhr3 money; 19 lim3; 20 ome3; "
               "21 mfc money; 22 dnc; 23 uhs; 24 upo; 25 uhp money; 26 udoks whole; 27 udo; 28 skp; 29 dat date; "
               "30 kat; 31 rp1"})},
      {"STO", 0,
       zTextu("PrevedRadekSTO",
              {"0 kod; 1 naz; 2 pro; 3 typ; 4 mjd; 5 vyr; 6 zem; 7 maxi money; 8 orc money; 9 kal money; "
               "10 kao money; 11 upo; 12 uhp decimal; 13 zvl; 14 ziv; 15 sli; 16 ort; 17 mam whole; 18 szi; "
               "19 pvk; 20 pvz; 21 lok; 22 rez2"})},
      {"FON", 0, zTextu("PrevedRadekFON", {"0 kod; 1 naz; 2 hod money; 3 cin; 4 typVF"})},
      {"DPECE", 0, zTextu("PrevedRadekDPECE", {"0 kod; 1 vyznam"})},
  };
  return t;
}

// One field of the reimbursed and non-reimbursed drug lists: its column in the layouts A to E (-1: not
// filled) and its cut in C, D and E (0: whole).
struct SloupecSUKL {
  const char *sloupec;
  TKonverze konverze;
  // Positions count from zero, as in the insurer layouts. The letters a to e correspond to the
  // layer numbers 0 to 4 that vrstvaSUKL returns.
  int a, b, c, d, e;
  int orezC, orezD, orezE;
};

constexpr TKonverze T = TKonverze::Text;
constexpr TKonverze A = TKonverze::Castka;
constexpr TKonverze N = TKonverze::Cislo;
constexpr TKonverze D = TKonverze::Datum;
constexpr TKonverze I = TKonverze::Cele;
// The two mixed conversions run in opposite directions: NA, used by ekv1 to ekv3, reads a floating
// number and stores an amount, while AN, used by poc_uhr, reads an amount and stores a floating
// number.
constexpr TKonverze NA = TKonverze::CisloNaCastku;
constexpr TKonverze AN = TKonverze::CastkaNaCislo;

// The rows are not in field order for every layout: naz, dop, cesta, forma, baleni and sila are
// fields 1, 6, 5, 3, 4 and 2 in C. The positions in C, D and E agree except for poc_uhr, which C
// lacks; D and E differ just in the cuts of dddm and dddj.
const SloupecSUKL kSloupceSLP[] = {
    {"kod", T, 0, 0, 0, 0, 0, 7, 7, 7},
    {"naz", T, 1, 1, 1, 1, 1, 70, 70, 70},
    {"dop", T, 2, 2, 6, 6, 6, 75, 75, 75},
    {"cesta", T, 3, 3, 5, 5, 5, 15, 15, 15},
    {"forma", T, 4, 4, 3, 3, 3, 27, 27, 27},
    {"baleni", T, 5, 5, 4, 4, 4, 22, 22, 22},
    {"sila", T, 6, 6, 2, 2, 2, 24, 24, 24},
    {"obal", T, 7, 7, 7, 7, 7, 3, 3, 3},
    {"drz", T, 8, 8, 8, 8, 8, 4, 4, 4},
    {"zemdrz", T, 9, 9, 9, 9, 9, 3, 3, 3},
    {"rc", T, 10, 10, 10, 10, 10, 16, 16, 16},
    {"soubdov", T, 11, 11, 11, 11, 11, 11, 11, 11},
    {"t_reg", T, 12, 12, 12, 12, 12, 3, 3, 3},
    {"s_reg", T, 13, 13, 13, 13, 13, 2, 2, 2},
    {"tcr", T, 14, 14, 14, 14, 14, 3, 3, 3},
    {"cp", A, 15, 15, 15, 15, 15, 0, 0, 0},
    {"leg_cp", T, 16, 16, 16, 16, 16, 1, 1, 1},
    {"odkaz_cp", T, -1, 17, 17, 17, 17, 20, 20, 20},
    {"uhr1", A, 17, 18, 18, 18, 18, 0, 0, 0},
    {"juhr1", A, -1, 19, 19, 19, 19, 0, 0, 0},
    {"leg_juhr1", T, 18, 20, 20, 20, 20, 1, 1, 1},
    {"odkaz_juhr1", T, -1, 21, 21, 21, 21, 20, 20, 20},
    {"lim1", T, 19, 22, 22, 22, 22, 2, 2, 2},
    {"ome1", T, 20, 23, 23, 23, 23, 40, 40, 40},
    {"ind1", T, 21, 24, 24, 24, 24, 1, 1, 1},
    {"det_ind1", T, 22, -1, -1, -1, -1, 0, 0, 0},
    {"puhr1", T, 23, 25, 25, 25, 25, 1, 1, 1},
    {"juhr1_platdo", D, -1, 26, 26, 26, 26, 0, 0, 0},
    {"uhrproc", N, 24, 27, 27, 27, 27, 0, 0, 0},
    {"dnc", T, 25, 28, 28, 28, 28, 1, 1, 1},
    {"uhr2", A, 26, 29, 29, 29, 29, 0, 0, 0},
    {"juhr2", A, -1, 30, 30, 30, 30, 0, 0, 0},
    {"leg_juhr2", T, -1, 31, 31, 31, 31, 1, 1, 1},
    {"odkaz_juhr2", T, -1, 32, 32, 32, 32, 20, 20, 20},
    {"lim2", T, 27, 33, 33, 33, 33, 2, 2, 2},
    {"ome2", T, 28, 34, 34, 34, 34, 40, 40, 40},
    {"ind2", T, 29, 35, 35, 35, 35, 1, 1, 1},
    {"puhr2", T, 30, 36, 36, 36, 36, 1, 1, 1},
    {"juhr2_platdo", D, -1, 37, 37, 37, 37, 0, 0, 0},
    {"uhr3", A, -1, 38, 38, 38, 38, 0, 0, 0},
    {"juhr3", A, -1, 39, 39, 39, 39, 0, 0, 0},
    {"leg_juhr3", T, -1, 40, 40, 40, 40, 1, 1, 1},
    {"odkaz_juhr3", T, -1, 41, 41, 41, 41, 20, 20, 20},
    {"lim3", T, -1, 42, 42, 42, 42, 2, 2, 2},
    {"ome3", T, -1, 43, 43, 43, 43, 40, 40, 40},
    {"ind3", T, -1, 44, 44, 44, 44, 1, 1, 1},
    {"puhr3", T, -1, 45, 45, 45, 45, 1, 1, 1},
    {"juhr3_platdo", D, -1, 46, 46, 46, 46, 0, 0, 0},
    {"rs", T, 31, 47, 47, 47, 47, 6, 6, 6},
    {"ts", T, 32, 48, 48, 48, 48, 3, 3, 3},
    {"ts_p", T, 33, 49, 49, 49, 49, 2, 2, 2},
    {"atc", T, 34, 50, 50, 50, 50, 7, 7, 7},
    {"v_platod", D, 35, 51, 51, 51, 51, 0, 0, 0},
    {"v_platdo", D, 36, 52, 52, 52, 52, 0, 0, 0},
    {"neomez", T, 37, 53, 53, 53, 53, 1, 1, 1},
    {"hl_uv_od", D, 38, 54, 54, 54, 54, 0, 0, 0},
    {"hl_uk_do", D, 39, 55, 55, 55, 55, 0, 0, 0},
    {"dddm", T, 40, 56, 56, 56, 56, 4, 4, 5},
    {"dddj", T, 41, 57, 57, 57, 57, 2, 2, 4},
    {"dddbal", N, 42, 58, 58, 58, 58, 0, 0, 0},
    {"odtd", T, 43, -1, -1, -1, -1, 0, 0, 0},
    {"odtdj", T, 44, -1, -1, -1, -1, 0, 0, 0},
    {"odtd1", N, -1, 59, 59, 59, 59, 0, 0, 0},
    {"odtdj1", T, -1, 60, 60, 60, 60, 5, 5, 5},
    {"odtdbal1", N, -1, 61, 61, 61, 61, 0, 0, 0},
    {"odtd2", N, -1, 62, 62, 62, 62, 0, 0, 0},
    {"odtdj2", T, -1, 63, 63, 63, 63, 5, 5, 5},
    {"odtdbal2", N, -1, 64, 64, 64, 64, 0, 0, 0},
    {"odtd3", N, -1, 65, 65, 65, 65, 0, 0, 0},
    {"odtdj3", T, -1, 66, 66, 66, 66, 5, 5, 5},
    {"odtdbal3", N, -1, 67, 67, 67, 67, 0, 0, 0},
    {"ekv1", NA, 45, 68, 68, 68, 68, 0, 0, 0},
    {"odkaz_ekv1", T, -1, 69, 69, 69, 69, 20, 20, 20},
    {"ekv2", NA, -1, 70, 70, 70, 70, 0, 0, 0},
    {"odkaz_ekv2", T, -1, 71, 71, 71, 71, 20, 20, 20},
    {"ekv3", NA, -1, 72, 72, 72, 72, 0, 0, 0},
    {"odkaz_ekv3", T, -1, 73, 73, 73, 73, 20, 20, 20},
    {"dat_cp", D, 46, 74, 74, 74, 74, 0, 0, 0},
    {"dat_uhr", D, 47, 75, 75, 75, 75, 0, 0, 0},
    {"zap1", A, 48, 76, 76, 76, 76, 0, 0, 0},
    {"nezap1", T, 50, 77, 77, 77, 77, 1, 1, 1},
    {"zakl_zap1", T, -1, 78, 78, 78, 78, 1, 1, 1},
    {"zap2", A, 49, 79, 79, 79, 79, 0, 0, 0},
    {"nezap2", T, -1, 80, 80, 80, 80, 1, 1, 1},
    {"zap3", A, -1, 81, 81, 81, 81, 0, 0, 0},
    {"nezap3", T, -1, 82, 82, 82, 82, 1, 1, 1},
    {"zpvyd", T, 51, 83, 83, 83, 83, 1, 1, 1},
    {"ennv", A, -1, 84, 84, 84, 84, 0, 0, 0},
    {"orc", A, 53, -1, -1, -1, -1, 0, 0, 0},
    {"mfc", A, 55, 85, 85, 85, 85, 0, 0, 0},
    {"pocdav", I, -1, 86, 86, 86, 86, 0, 0, 0},
    {"dph", I, -1, -1, 90, 90, 90, 0, 0, 0},
    {"ennv2", A, -1, -1, 91, 91, 91, 0, 0, 0},
    {"naz_reg", T, -1, -1, 95, 95, 95, 70, 70, 70},
    {"poc_uhr", AN, -1, -1, -1, 99, 99, 0, 0, 0},
};

// The layer indexes both arrays below directly, so it must be 0 to 4. One table serves the
// reimbursed and the non-reimbursed list; the two differ in the layout name and, through
// vrstvaSUKL, in the day layer 1 begins.
TRozlozeni rozlozeniSLP(const char *nazev, int vrstva) {
  TRozlozeni r;
  r.nazev = QString::fromLatin1(nazev);
  for (const SloupecSUKL &s : kSloupceSLP) {
    const int pole[] = {s.a, s.b, s.c, s.d, s.e};
    // The layers A and B have no cuts, hence the two zeros in front; their texts are kept whole.
    const int orez[] = {0, 0, s.orezC, s.orezD, s.orezE};
    // A column the layer does not fill gets no entry at all, so it counts neither in the
    // conversion nor in minimumPoli.
    if (pole[vrstva] < 0)
      continue;
    TPoleRozlozeni p;
    p.pole = pole[vrstva];
    p.sloupec = QString::fromLatin1(s.sloupec);
    p.konverze = s.konverze;
    p.orez = s.konverze == TKonverze::Text ? orez[vrstva] : 0;
    r.pole.append(p);
  }
  // A line is converted in column order.
  std::sort(r.pole.begin(), r.pole.end(), [](const TPoleRozlozeni &x, const TPoleRozlozeni &y) { return x.pole < y.pole; });
  return r;
}

// The position in the list is the field number, so a column inserted or removed shifts all those
// after it. The 34 columns take fields 0 to 33 without a gap, already in line order, and no text
// is cut.
TRozlozeni rozlozeniIPLP() {
  const std::pair<const char *, TKonverze> sloupce[] = {
      {"kod", T},   {"naz", T},    {"dop", T},   {"cesta", T}, {"forma", T},  {"baleni", T},  {"sila", T},
      {"obal", T},  {"typ", T},    {"mjd", T},   {"mno", T},   {"uhr1", A},   {"mfc", A},     {"lim1", T},
      {"ome1", T},  {"ind1", T},   {"puhr1", T}, {"uhrproc", N}, {"zvl", T},  {"txl", T},     {"tax", A},
      {"atc7", T},  {"atc3", T},   {"atc1", T},  {"zap1", A},  {"uhr2", A},   {"zap2", A},    {"nezap", T},
      {"zpvyd", T}, {"leg_uhr", T}, {"rp2", A},  {"tcr", T},   {"rp4", A},    {"dat_uhr", D},
  };
  TRozlozeni r;
  r.nazev = QStringLiteral("PrevedRadekIPLP");
  int i = 0;
  for (const auto &[sloupec, konverze] : sloupce) {
    TPoleRozlozeni p;
    p.pole = i++;
    p.sloupec = QString::fromLatin1(sloupec);
    p.konverze = konverze;
    r.pole.append(p);
  }
  return r;
}

int vrstvaSUKL(const QString &typ, qint32 verze) {
  // Layer 1 begins on a different day for each list: version 20111201 is layer 0 for NehrazeneLP
  // but layer 1 for HrazeneLP.
  const qint32 zacatekB = typ == QLatin1String("NehrazeneLP") ? 20111202 : 20111130;
  if (verze < zacatekB)
    return 0;
  if (verze <= 20161231)
    return 1;
  // Versions are dates written as yyyymmdd, so comparing the numbers compares the days. The tests
  // for -1 catch numbers that lie between two ranges and are no calendar day: 20161231 gives 1,
  // 20170100 gives -1 and 20170101 gives 2.
  if (verze < 20170101)
    return -1;
  if (verze <= 20190930)
    return 2;
  if (verze < 20191001)
    return -1;
  if (verze <= 20191231)
    return 3;
  if (verze < 20200101)
    return -1;
  return 4;
}

QString dekoduj(QByteArrayView bajty) {
  // An empty field becomes a null QString without going through the code page conversion.
  return bajty.isEmpty() ? QString() : hx::text::dekoduj(bajty, hx::text::KodovaStranka::Win1250);
}

// A field's quotes at its ends and then its blanks and control characters at both ends go, as the
// publisher's own reader trimmed its fields (a quote it turned into a blank was trimmed with the others).
// Windows-1250 keeps the characters up to the blank at their byte values, so the bytes can be trimmed.
QByteArrayView orizni(QByteArrayView pole) {
  // At most one quote goes from each end, and this comes before the blanks. A field with a blank
  // before its opening quote therefore keeps that quote: from blank, quote, ab, quote the result
  // is quote, ab.
  if (!pole.isEmpty() && pole.front() == '"')
    pole = pole.sliced(1);
  if (!pole.isEmpty() && pole.back() == '"')
    pole.chop(1);
  // The cast matters where char is signed: the bytes from 0x80 up, which hold the accented
  // letters, would be negative there and would be trimmed as if they were control characters.
  while (!pole.isEmpty() && static_cast<unsigned char>(pole.front()) <= 0x20)
    pole = pole.sliced(1);
  while (!pole.isEmpty() && static_cast<unsigned char>(pole.back()) <= 0x20)
    pole.chop(1);
  return pole;
}

// The usual plain numbers straight from their bytes: an optional minus, digits and at most four decimals
// after the family's separator. Every other text takes the general reading, which these agree with.
struct ProstyZapis {
  // The sign is kept apart because the whole part cannot carry it when it is zero: "-0.5" is
  // minus, 0 and 5000.
  bool minus = false;
  qint64 cele = 0;
  qint64 desetiny = 0; ///< in ten-thousandths
};

bool prostyZapis(QByteArrayView b, char oddelovac, ProstyZapis &z) {
  // The digits are added to what z already holds, so the caller must pass a fresh one. After false
  // z may be half filled and must not be used.
  qsizetype i = 0;
  z.minus = i < b.size() && b[i] == '-';
  if (z.minus)
    ++i;
  int cislic = 0;
  for (; i < b.size() && b[i] >= '0' && b[i] <= '9'; ++i) {
    // Fourteen digits, counting leading zeros, keep the whole part times ten thousand plus the
    // decimals below 10^18, which fits in qint64. Longer numbers go to the general reading.
    if (++cislic > 14)
      return false;
    z.cele = z.cele * 10 + (b[i] - '0');
  }
  // A text without a digit before the separator, such as ".5", a lone minus or an empty field, is
  // left to the general reading.
  if (cislic == 0)
    return false;
  if (i == b.size())
    return true;
  if (b[i] != oddelovac)
    return false;
  int desetinnych = 0;
  for (++i; i < b.size() && b[i] >= '0' && b[i] <= '9'; ++i) {
    // A fifth decimal, even a zero, would need a rounding decision, so the text is left to the
    // general reading.
    if (++desetinnych > 4)
      return false;
    z.desetiny = z.desetiny * 10 + (b[i] - '0');
  }
  // Refuses "12." with nothing after the separator, and a number followed by anything else,
  // including a blank.
  if (desetinnych == 0 || i != b.size())
    return false;
  // Brings the decimals to ten-thousandths: "12.5" has read 5 after one digit, and three more
  // rounds make it 5000.
  for (; desetinnych < 4; ++desetinnych)
    z.desetiny *= 10;
  return true;
}

bool celeCislo(const QString &text, qint64 &cislo) {
  bool ok = false;
  // Blanks around the number are accepted here. On failure the number is overwritten with 0, so
  // the caller must look at the result and not at the value.
  cislo = text.trimmed().toLongLong(&ok);
  return ok;
}

} // namespace

int TRozlozeni::minimumPoli() const {
  // Starting at -1 makes a layout without fields need 0. The maximum is taken over field numbers,
  // not over the count of entries: layout E of the drug lists reads poc_uhr from field 99 and so
  // needs 100 fields.
  int nejvyssi = -1;
  for (const TPoleRozlozeni &p : pole)
    nejvyssi = std::max(nejvyssi, p.pole);
  return nejvyssi + 1;
}

const TRozlozeni *RozlozeniVZP(const QString &typ, qint32 verze) {
  // The loop does not stop at the first match, so the last fitting row wins. For HVL version 700
  // the rows from 0, 590, 650 and 660 fit in turn and the one from 860 does not, which leaves the
  // 660 layout.
  const TRozlozeni *vybrane = nullptr;
  for (const RozlozeniVerze &r : tabulkaVZP())
    if (typ == QLatin1String(r.typ) && verze >= r.odVerze)
      vybrane = &r.rozlozeni;
  return vybrane;
}

const TRozlozeni *RozlozeniSUKL(const QString &typ, qint32 verze) {
  // The position in each list is the layer number from vrstvaSUKL, so the order of the entries
  // must not change. The lists are built once and never altered, so the pointers returned below
  // stay valid.
  static const QList<TRozlozeni> hrazene = {
      rozlozeniSLP("PrevedRadekHrazeneLP", 0), rozlozeniSLP("PrevedRadekHrazeneLP_20111130", 1),
      rozlozeniSLP("PrevedRadekHrazeneLP_20170101", 2), rozlozeniSLP("PrevedRadekHrazeneLP_20191001", 3),
      rozlozeniSLP("PrevedRadekHrazeneLP_20200101", 4)};
  static const QList<TRozlozeni> nehrazene = {
      rozlozeniSLP("PrevedRadekNehrazeneLP", 0), rozlozeniSLP("PrevedRadekNehrazeneLP_20111202", 1),
      rozlozeniSLP("PrevedRadekNehrazeneLP_20170101", 2), rozlozeniSLP("PrevedRadekNehrazeneLP_20191001", 3),
      rozlozeniSLP("PrevedRadekNehrazeneLP_20200101", 4)};
  static const TRozlozeni iplp = rozlozeniIPLP();
  // This kind has a single layout whatever the version, so it is answered before the version is
  // looked at.
  if (typ == QLatin1String("IPLP"))
    return &iplp;
  const bool jeHrazene = typ == QLatin1String("HrazeneLP");
  if (!jeHrazene && typ != QLatin1String("NehrazeneLP"))
    return nullptr;
  const int vrstva = vrstvaSUKL(typ, verze);
  if (vrstva < 0)
    return nullptr;
  return &(jeHrazene ? hrazene : nehrazene).at(vrstva);
}

const TRozlozeni *Rozlozeni(TRodina rodina, const QString &typ, qint32 verze) {
  return rodina == TRodina::VZP ? RozlozeniVZP(typ, verze) : RozlozeniSUKL(typ, verze);
}

void RozdelRadek(TSyntaxe syntaxe, QByteArrayView radek, QList<QByteArrayView> &pole) {
  // The list is cleared, not replaced, so a caller can pass the same one for line after line. The
  // fields are views into the bytes of radek, which must stay alive and unchanged while they are
  // used.
  pole.clear();
  if (syntaxe != TSyntaxe::Carky) {
    const char oddelovac = syntaxe == TSyntaxe::Stredniky ? ';' : '|';
    qsizetype zacatek = 0;
    for (qsizetype i = 0; i < radek.size(); ++i)
      if (radek.at(i) == oddelovac) {
        pole.append(radek.sliced(zacatek, i - zacatek));
        zacatek = i + 1;
      }
    // The rest after the last separator is a field too, even when empty: "a;;" gives three fields,
    // and an empty line gives one empty field.
    pole.append(radek.sliced(zacatek));
    return;
  }
  // A comma ends a field just when an even number of quotes has come before it in the line. A
  // doubled quote inside a quoted part switches twice and so changes nothing, and a quote that is
  // never closed makes the rest of the line one field.
  bool vUvozovkach = false;
  qsizetype zacatek = 0;
  for (qsizetype i = 0; i < radek.size(); ++i) {
    const char c = radek.at(i);
    if (c == '"')
      vUvozovkach = !vUvozovkach;
    else if (c == ',' && !vUvozovkach) {
      pole.append(orizni(radek.sliced(zacatek, i - zacatek)));
      zacatek = i + 1;
    }
  }
  pole.append(orizni(radek.sliced(zacatek)));
}

TSyntaxe SyntaxeSouboru(TRodina rodina, const QString &typ) {
  if (rodina == TRodina::SUKL)
    return TSyntaxe::Svislice;
  return typ == QLatin1String("AMBULEKY") ? TSyntaxe::Stredniky : TSyntaxe::Carky;
}

namespace {

QStringList jakoText(TSyntaxe syntaxe, QByteArrayView radek) {
  QList<QByteArrayView> pole;
  RozdelRadek(syntaxe, radek, pole);
  QStringList texty;
  // The split works on bytes and the decoding follows field by field. The resulting strings own
  // their text and no longer depend on the line.
  for (const QByteArrayView p : pole)
    texty << dekoduj(p);
  return texty;
}

} // namespace

QStringList RozdelRadekCSV(QByteArrayView radek) { return jakoText(TSyntaxe::Carky, radek); }
QStringList RozdelRadekStrednik(QByteArrayView radek) { return jakoText(TSyntaxe::Stredniky, radek); }
QStringList RozdelRadekSUKL(QByteArrayView radek) { return jakoText(TSyntaxe::Svislice, radek); }

bool THodnota::jePrazdna() const {
  // Just the member named by druh is examined; the others hold their defaults and say nothing
  // about the value.
  switch (druh) {
  case Text:
    return text.isEmpty();
  case Castka:
    return castka.isZero();
  case Cislo:
    return cislo == 0.0;
  case Cele:
    return cele == 0;
  case Logicka:
    return !logicka;
  case Datum:
    return datum.isNull();
  }
  return true;
}

QString THodnota::textUnicode() const { return dekoduj(text); }

bool PrevedPole(TRodina rodina, const TPoleRozlozeni &pole, QByteArrayView bajty, THodnota &h) {
  // Clears what an earlier field left in h, so a caller can reuse one value. It also sets druh to
  // Text, which is why the text conversions below do not set it.
  h = THodnota();
  const QChar oddelovac = rodina == TRodina::VZP ? QLatin1Char('.') : QLatin1Char(',');
  // Numbers, dates and flags are ASCII; a byte of another character leaves them unreadable in any code page.
  const auto text = [bajty] { return bajty.isEmpty() ? QString() : QString::fromLatin1(bajty); };
  switch (pole.konverze) {
  case TKonverze::Text: {
    // The cut counts bytes, which in Windows-1250 are the same as characters. With a cut of 7 a
    // field of nine characters keeps its first seven; a shorter field stays as it is.
    const QByteArrayView t = pole.orez > 0 && bajty.size() > pole.orez ? bajty.first(pole.orez) : bajty;
    // The bytes are not copied: h.text refers to the line's own buffer and is valid only as long
    // as that is. To keep the value longer, make a deep copy first.
    h.text = QByteArray::fromRawData(t.data(), t.size());
    return true;
  }
  case TKonverze::Tecka:
    // The replacement needs bytes of its own, so this value, unlike a plain text, does not depend
    // on the line's buffer.
    h.text = bajty.toByteArray();
    h.text.replace('\x07', '.');
    return true;
  case TKonverze::Kod7:
    // Cut or padded on the left to seven, and then every blank becomes a zero.
    h.text = bajty.size() >= 7 ? bajty.first(7).toByteArray() : QByteArray(7 - bajty.size(), ' ') + bajty.toByteArray();
    // Blanks inside the code turn into zeros along with the padding: "12 45" becomes "0012045". An
    // empty field gives seven zeros, so jePrazdna is never true for this conversion.
    h.text.replace(' ', '0');
    return true;
  case TKonverze::Castka:
  case TKonverze::CastkaNaCislo: {
    ProstyZapis z;
    Currency c;
    if (prostyZapis(bajty, char(oddelovac.unicode()), z)) {
      // The sign is applied to the finished sum, so that the decimals count in the same direction
      // as the whole part: "-12.5" is 12 and 5000, together 125000 ten-thousandths, then negated.
      const qint64 raw = z.cele * Currency::Scale + z.desetiny;
      c = Currency::fromRaw(z.minus ? -raw : raw);
    } else {
      c = PrevedTextNaCastku(text(), oddelovac);
    }
    if (pole.konverze == TKonverze::Castka) {
      h.druh = THodnota::Castka;
      h.castka = c;
    } else {
      // The value passes through the amount first, so the floating number carries no more than the
      // amount's four decimals.
      h.druh = THodnota::Cislo;
      h.cislo = c.toDouble();
    }
    return true;
  }
  case TKonverze::Cislo:
  case TKonverze::CisloNaCastku: {
    ProstyZapis z;
    double v = 0.0;
    if (prostyZapis(bajty, char(oddelovac.unicode()), z)) {
      // The longest text is a minus, 14 digits, a point and 4 decimals, 20 characters with the
      // terminator to follow, so it fits.
      char zapis[40];
      // The number is rewritten with a point because from_chars accepts no comma, and it ignores
      // the regional settings. Reading the whole decimal text at once gives the nearest double,
      // whereas adding a separately divided fraction could round twice.
      const int n = std::snprintf(zapis, sizeof zapis, "%s%lld.%04lld", z.minus ? "-" : "", z.cele, z.desetiny);
      std::from_chars(zapis, zapis + n, v);
    } else {
      v = PrevedTextNaCislo(text(), oddelovac);
    }
    if (pole.konverze == TKonverze::Cislo) {
      h.druh = THodnota::Cislo;
      h.cislo = v;
    } else {
      h.druh = THodnota::Castka;
      // A number that cannot be held as an amount becomes a zero amount, and the field is still
      // accepted.
      h.castka = Currency::fromDouble(v).value_or(Currency());
    }
    return true;
  }
  case TKonverze::CeleStriktni:
  case TKonverze::Cele: {
    h.druh = THodnota::Cele;
    bool ok = false;
    // The quick reading takes up to 18 characters, which cannot overflow qint64. A leading plus is
    // left to the second reading, since from_chars does not accept one.
    if (!bajty.isEmpty() && bajty.size() <= 18 && bajty.front() != '+') {
      const auto r = std::from_chars(bajty.data(), bajty.data() + bajty.size(), h.cele);
      // All bytes must have been used. For "12 " the quick reading stops at the blank, and
      // celeCislo then trims it and accepts 12.
      ok = r.ec == std::errc() && r.ptr == bajty.data() + bajty.size();
    }
    if (!ok)
      ok = celeCislo(text(), h.cele);
    if (!ok)
      h.cele = 0;
    // For an empty or unreadable field both conversions leave 0; the strict one reports false and
    // the other true. The limits in pole.minimum and pole.maximum play no part here.
    return ok || pole.konverze == TKonverze::Cele;
  }
  case TKonverze::Logicka:
    h.druh = THodnota::Logicka;
    h.logicka = PrevedTextNaLogickou(text()).value_or(false);
    return true;
  case TKonverze::Datum:
    h.druh = THodnota::Datum;
    // When the text is no date, whatever the reader may have left in h.datum is replaced by an
    // empty value.
    if (!PrevedDDMMRRRRNaDatum(text(), h.datum))
      h.datum = TDateTime();
    return true;
  }
  return true;
}

} // namespace hx::ciselniky
