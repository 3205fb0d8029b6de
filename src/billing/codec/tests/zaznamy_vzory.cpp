// The samples: a record of each layout with every field set, and its line written out position by position.
#include "billing/codec/tests/zaznamy_vzory.h"

#include "billing/codec/kdav_01.h"
#include "billing/codec/kdav_03.h"
#include "billing/codec/kdav_05_06.h"
#include "billing/codec/kdav_12_14.h"
#include "billing/codec/kdav_34_36.h"
#include "billing/codec/kdav_80.h"
#include "billing/codec/kdav_davka.h"
#include "billing/codec/tests/radek.h"
#include "core/common/HX_U_FCE_Text.h"

#include <gtest/gtest.h>

namespace hx::billing::kdav::test {

namespace {

// Dates are built from year, month, day, while the sample lines carry them as day, month, year
// without separators: d(2024, 3, 15) stands opposite "15032024". Mind the reversed order when
// adding a record and its line.
TDateTime d(int y, int m, int day) { return TDateTime::fromDate(y, m, day); }
// A time with no date part, for departure and arrival fields. The lines show it as four digits
// with leading zeros, so cas(7, 30) is matched by "0730".
TDateTime cas(int h, int m) { return TDateTime::fromTime(QTime(h, m)); }
// The second argument counts ten-thousandths of a unit, not hundredths: kc(1234, 5000) is the
// amount written as "1234.50", and kc(98765, 4300) the one written as "98765.43". Passing 50 for
// fifty hundredths would give 0.005.
Currency kc(qint64 cele, qint64 desetitisiciny = 0) { return Currency::fromUnits(cele, desetitisiciny); }
// The literals are decoded as UTF-8, so this source file has to stay saved in UTF-8 or the
// accented samples change.
QString u(const char *t) { return QString::fromUtf8(t); }
/// A text as the import reads it back from a field of n characters: padded with blanks.
QString pln(const char *t, int n) { return QString::fromUtf8(t).leftJustified(n, QLatin1Char(' ')); }
// Expected bytes of an accented text. Lines are compared in Windows-1250, where a Czech letter
// takes one byte, so "Nemocniční 12" is 13 bytes here but 15 in UTF-8. A plain literal would
// therefore not match, and would shift the count within its field. Unaccented texts are the same
// in both encodings and are passed as they are.
QByteArray cp(const char *t) { return hx::text::zakoduj(QString::fromUtf8(t), hx::text::KodovaStranka::Win1250); }

template <class I, class T>
Vzor pise(const char *nazev, int delka, I rec, T (*format)(const I &), TRec_KDAVTXT (*sestav)(const T &),
          QByteArray ocekavano) {
  // Captures by value, because the samples outlive this call: the record and both function
  // pointers are copied into the closure. Capturing by reference would leave it pointing at dead
  // parameters. Nothing is converted until the closure is called.
  return Vzor{nazev, delka, [=] { return sestav(format(rec)).veta; }, ocekavano, {}, {}};
}

// A record the writer makes and whose text-to-internal conversion completes the codec.
template <class I, class T>
Vzor prevadi(const char *nazev, int delka, I rec, T (*format)(const I &), TRec_KDAVTXT (*sestav)(const T &),
             I (*parse)(const T &), QByteArray ocekavano, I zpet) {
  // The writing half is the same as for a write-only sample, so this kind is checked for its line
  // as well as for its way back.
  Vzor v = pise(nazev, delka, rec, format, sestav, ocekavano);
  // The line passed in is ignored: the record goes to its text form and straight back, without
  // being joined into a line or split again. `zpet` is separate from `rec` because some layouts
  // drop or normalise fields, and the result is then not the record that went in.
  v.zpet = [=](const QByteArray &) { EXPECT_TRUE(parse(format(rec)) == zpet); };
  return v;
}

// A record the batch import reads: the hand-made line itself is split and parsed.
template <class I, class T>
Vzor cte(const char *nazev, int delka, I rec, T (*format)(const I &), TRec_KDAVTXT (*sestav)(const T &),
         I (*parse)(const T &), T (*rozloz)(QByteArrayView), QByteArray ocekavano, I zpet) {
  Vzor v = pise(nazev, delka, rec, format, sestav, ocekavano);
  // Parses the line handed in by the caller rather than the writer's output, so an error made the
  // same way in writing and reading cannot cancel itself out. The expectation is non-fatal, and
  // the test goes on after a mismatch.
  v.zpet = [=](const QByteArray &radek) { EXPECT_TRUE(parse(rozloz(radek)) == zpet); };
  // Runs the same split and parse but discards the result and expects nothing about it, so it can
  // be given lines other than the sample's own. It takes a view, so the caller's bytes must live
  // until the call returns.
  v.cti = [=](QByteArrayView radek) { parse(rozloz(radek)); };
  return v;
}

// X is both turned into the sample's name and pasted into the function names, so a layout is added
// by its exact suffix, and najdi must be asked for that same text. `radek` is expanded twice, once
// for the length and once for the expected bytes, so its expression must have no side effects. It
// is also not parenthesised: `.hotovo()` attaches to the last call of the chain.
#define HX_PISE(X, rec, radek) pise(#X, radek.hotovo().size(), rec, PrevedKDAVNaKDAVTXT_##X, SestavVetuKDAVTXT_##X, radek)
// For layouts that have a PrevedKDAVTXTNaKDAV_ function but are not split from a line here. `zpet`
// must have the same type as `rec`, since both are deduced as I.
#define HX_PREVADI(X, rec, radek, zpet)                                                                 \
  prevadi(#X, radek.hotovo().size(), rec, PrevedKDAVNaKDAVTXT_##X, SestavVetuKDAVTXT_##X, PrevedKDAVTXTNaKDAV_##X, \
          radek, zpet)
// Needs a RozlozVetuKDAVTXT_ function for the layout in addition to the three others; without it
// the pasted name does not compile. Commas inside round brackets are fine in the arguments, but a
// template with two arguments would be cut in two by the preprocessor.
#define HX_CTE(X, rec, radek, zpet)                                                                     \
  cte(#X, radek.hotovo().size(), rec, PrevedKDAVNaKDAVTXT_##X, SestavVetuKDAVTXT_##X, PrevedKDAVTXTNaKDAV_##X,     \
      RozlozVetuKDAVTXT_##X, radek, zpet)

// ---- batch header and invoice (the lengths checked against the layouts are those of these lines)

TRec_KDAV_Davka davka() {
  // The record is also the expected result of reading its line, so a blank one-character field is
  // set to " " and not left empty. The amount 1234567 and 8000 ten-thousandths is the "1234567.80"
  // of the line.
  TRec_KDAV_Davka r;
  r.typ = u("D");
  r.char_ = u("P");
  r.dtyp = u("98");
  r.dico = u("12345678");
  r.dpob = u("1200");
  r.drok = 2025;
  r.dmes = 3;
  r.dcid = 42;
  r.dpoc = 7;
  r.dbody = 123457;
  r.dfin = kc(1234567, 8000);
  r.ddpp = u("1");
  r.ddtyp = u(" ");
  return r;
}

// Holds the fields shared by both batch headers, positions 1 to 61. The caller appends the rest
// from position 62 and passes the full length: 62 for the plain header, 88 for the one with two
// 13-character versions and a closing flag (62 + 13 + 13 = 88).
Radek radekDavky(int delka, const char *dtyp) {
  return std::move(Radek(delka)
                       .L(1, 1, "D")
                       .L(2, 1, "P")
                       .L(3, 2, dtyp)
                       .L(5, 8, "12345678")
                       .L(13, 4, "1200")
                       .R(17, 4, "2025")
                       .R(21, 2, "03")
                       .R(23, 6, "42")
                       .R(29, 3, "7")
                       .R(32, 11, "123457")
                       .R(43, 18, "1234567.80")
                       .L(61, 1, "1"));
}

TRec_KDAV_Davka_DR62_012012 davkaSVerzemi() {
  TRec_KDAV_Davka_DR62_012012 r;
  // Assigns just the base part of the derived record, then the lines below replace the type and
  // the flag and add the versions. The assignment has to come first, or it would overwrite them
  // with the plain header's values.
  static_cast<TRec_KDAV_Davka &>(r) = davka();
  r.dtyp = u("81");
  // The version text has 10 characters, and its field 13, so three blanks belong to the value read
  // back.
  r.dvdr1 = pln("01s:6.2.46", 13);
  r.dvdr2 = pln("03s:6.2.46", 13);
  r.ddtyp = u("Z");
  return r;
}

// Used for writing only, so its texts need no padding to match a read-back. The bank code and
// account keep leading zeros because they are texts. Position 49 belongs to a number that is not
// set here, and the line expects "0" there.
TRec_KDAV_Faktura_Zahlavi fakturaZahlavi() {
  TRec_KDAV_Faktura_Zahlavi r;
  r.typ = u("F");
  r.fverze = 1.0;
  r.ficz = u("12345678");
  r.fico = u("87654321");
  r.ficox = u("01");
  r.fplatce = u("111");
  r.fpob = u("0100");
  r.fpocv = 2;
  r.fpocz = 1;
  r.fbnkod = u("0800");
  r.fbnucet = u("123456789");
  return r;
}

// The request number has ten digits and fills its field at positions 2 to 11 completely. The note
// has two accented letters, so its place in the line is given through cp().
TRec_KDAV_Faktura_ZadostOVyuctovani zadostOVyuctovani() {
  TRec_KDAV_Faktura_ZadostOVyuctovani r;
  r.typ = u("V");
  r.vcis = 2024000123;
  r.vvyst = d(2025, 1, 10);
  r.vsplat = d(2025, 1, 24);
  r.vmes = 12;
  r.vrok = 2024;
  r.vfinc = kc(123456, 5000);
  r.vfinbod = 1234567;
  r.vfinkc = kc(98765, 4300);
  r.vpdav = 3;
  r.vdpoj = u("1");
  r.vdpece = u("A");
  r.vpoz = u("Poznámka k faktuře");
  return r;
}

// The month is set as the number 3 but expected as "03" in the line, whereas the batch number 42
// has no leading zero.
TRec_KDAV_Faktura_Davka fakturaDavka() {
  TRec_KDAV_Faktura_Davka r;
  r.typ = u("D");
  r.dcis = 42;
  r.dmes = 3;
  r.drok = 2025;
  r.duhr = u("1");
  r.dbody = 123457;
  r.dkc = kc(1500, 2500);
  return r;
}

// Issue and due dates differ on purpose of position: they lie side by side in the line, at 12 and
// 20, and equal values would not show a swap.
TRec_KDAV_Faktura_ZadostOPredbeznouUhradu zadostOZalohu() {
  TRec_KDAV_Faktura_ZadostOPredbeznouUhradu r;
  r.typ = u("Z");
  r.zcis = 2024000124;
  r.zvyst = d(2025, 3, 1);
  r.zsplat = d(2025, 3, 15);
  r.zmes = 3;
  r.zrok = 2025;
  r.zfinc = kc(1250, 7500);
  r.zpoj = u("1");
  r.zuhr = u("2");
  r.ztpece = u("M");
  r.zpece = u("A");
  return r;
}

// ---- documents 01 and 01s

template <class D> D doklad01(const char *pojistovna) {
  D r;
  r.typ = u("A");
  r.hcid = 1234567;
  r.hpor = 12;
  r.hcpo = u(pojistovna);
  r.htpp = u("1");
  r.hico = u("12345678");
  r.hvar = u("123456");
  r.hodb = u("001");
  r.hrod = u("8001011234");
  r.hzdg = u("J069 ");
  r.hkon = u(" ");
  r.hicz = pln("", 8);
  r.hrez = pln("", 10);
  r.hccel = kc(1234, 5000);
  r.hcbod = 123;
  r.dtyp = u(" ");
  return r;
}

// Fields follow without gaps, so a position is the previous position plus its width: 76 + 10 = 86,
// 86 + 7 = 93. The zeros at 9, 10 and 59 belong to numbers the record leaves unset, which are
// written as "0" and not as blanks.
Radek radekDokladu01(const char *pojistovna) {
  return std::move(Radek(93)
                       .L(1, 1, "A")
                       .R(2, 7, "1234567")
                       .R(9, 1, "0")
                       .R(10, 1, "0")
                       .R(11, 3, "12")
                       .L(14, 3, pojistovna)
                       .L(17, 1, "1")
                       .L(18, 8, "12345678")
                       .L(26, 6, "123456")
                       .L(32, 3, "001")
                       .L(35, 10, "8001011234")
                       .L(45, 5, "J069")
                       .M(50, 1)
                       .M(51, 8)
                       .R(59, 7, "0")
                       .M(66, 10)
                       .R(76, 10, "1234.50")
                       .R(86, 7, "123")
                       .M(93, 1));
}

// The points are a parameter because their field is 5 characters wide in the older layout and 7 in
// the later one. Here vdia is "J069" without the trailing blank, unlike the diagnosis in doklad01:
// the sample expects this layout's five-character field to be read back without padding.
template <class V> V vykon01(qint32 body) {
  V r;
  r.typ = u("V");
  r.vdat = d(2024, 3, 15);
  r.vkod = u("09513");
  r.vpoc = 2;
  r.vodb = u("001");
  r.vdia = u("J069");
  r.vbod = body;
  r.vtyp = u(" ");
  return r;
}

// Covers the line up to the points, which start at 24; the caller continues at 24 + sirkaBodu.
// With 5 that is position 29, with 7 it is 31, which is why the tails of the later layouts sit two
// places further on.
Radek radekVykonu01(int delka, int sirkaBodu, const char *body) {
  return std::move(Radek(delka)
                       .L(1, 1, "V")
                       .L(2, 8, "15032024")
                       .L(10, 5, "09513")
                       .R(15, 1, "2")
                       .L(16, 3, "001")
                       .L(19, 5, "J069")
                       .R(24, sirkaBodu, body));
}

template <class V> V vykon01s(qint32 body) {
  V r;
  // V has to derive from TRec_KDAV_Vykon_01: its common part is copied in through the base, and
  // the two fields particular to 01s are set afterwards.
  static_cast<TRec_KDAV_Vykon_01 &>(r) = vykon01<TRec_KDAV_Vykon_01>(body);
  r.vkva = u("1");
  r.vzub = u("5");
  return r;
}

// ---- documents 03 and 03s

template <class D> D doklad03() {
  D r;
  r.typ = u("Z");
  r.hcid = 1234568;
  r.hpor = 13;
  r.hico = u("12345678");
  r.hvar = u("123456");
  r.hodb = u("001");
  r.hrod = u("8001011234");
  r.hzdg = pln("", 5);
  r.hrez = pln("", 10);
  r.hccel = kc(523, 4000);
  r.htyp = u(" ");
  return r;
}

Radek radekDokladu03() {
  return std::move(Radek(67)
                       .L(1, 1, "Z")
                       .R(2, 7, "1234568")
                       .R(9, 1, "0")
                       .R(10, 1, "0")
                       .R(11, 3, "13")
                       .L(14, 8, "12345678")
                       .L(22, 6, "123456")
                       .L(28, 3, "001")
                       .L(31, 10, "8001011234")
                       .M(41, 5)
                       .M(46, 10)
                       .R(56, 11, "523.40")
                       .M(67, 1));
}

// Code and zvl are parameters since the layouts differ in the width of the code and the expected
// read-back can differ from the record written. The quantity 1.5 is written with three decimals,
// "1.500", and the amount with two, "123.40".
template <class L> L lecivo(const char *kod, const char *zvl) {
  L r;
  r.typ = u("L");
  r.ldat = d(2024, 3, 15);
  r.ltpr = u("1");
  r.lzvl = u(zvl);
  r.lkod = u(kod);
  r.lmno = 1.5;
  r.lfin = kc(123, 4000);
  r.ltyp = u(" ");
  return r;
}

Radek radekLeciva(int delka, int sirkaKodu, const char *kod, const char *zvl) {
  // Start of the quantity, just behind the code. A 5-character code gives 17, the amount then
  // starts at 28 and the caller's tail at 38; a 7-character code gives 19, 30 and 40.
  const int mno = 12 + sirkaKodu;
  return std::move(Radek(delka)
                       .L(1, 1, "L")
                       .L(2, 8, "15032024")
                       .L(10, 1, "1")
                       .L(11, 1, zvl)
                       .L(12, sirkaKodu, kod)
                       .R(mno, 11, "1.500")
                       .R(mno + 11, 10, "123.40"));
}

// An empty `zub` stands for a blank field: the sample expects lzub to come back empty, while the
// neighbouring lr1 and lr2 come back as one blank. Keep that difference when adding records.
template <class L> L lecivo03s(const char *kod, const char *kva, const char *zub) {
  L r = lecivo<L>(kod, " ");
  r.lkva = u(kva);
  r.lzub = u(zub);
  r.lr1 = u(" ");
  r.lr2 = u(" ");
  return r;
}

// ---- documents 05 and 06

TRec_KDAV_Doklad_05 doklad05() {
  TRec_KDAV_Doklad_05 r;
  r.typ = u("P");
  r.pcid = 1234569;
  r.pcpo = u("111");
  r.pico = u("12345678");
  r.pvar = u("123456");
  r.podb = u("001");
  r.ppor = 14;
  r.dtyp = u(" ");
  return r;
}

TRec_KDAV_Vykon_05 vykon05() {
  TRec_KDAV_Vykon_05 r;
  r.typ = u("V");
  r.vdat = d(2024, 3, 15);
  r.vrod = u("8001011234");
  r.vkod = u("09513");
  r.vdia = u("J069 ");
  r.vtyp = u(" ");
  return r;
}

TRec_KDAV_Nahrada_05 nahrada05() {
  TRec_KDAV_Nahrada_05 r;
  r.typ = u("N");
  // A nine-character number in a ten-character field: the value read back keeps one trailing
  // blank. The ten-character case is covered by vykon05.
  r.nrod = pln("800101123", 10);
  r.ntyp = u("A");
  // `ntyp` and `typn` are two fields. The first holds the letter at position 12 of the line, the
  // second the blank at position 13.
  r.typn = u(" ");
  return r;
}

// Has two department and specialty pairs, eodb with evar and eodz with evarz. They are given
// different values so that a mix-up between positions 26 to 34 and 91 to 99 shows.
TRec_KDAV_Doklad_06 doklad06() {
  TRec_KDAV_Doklad_06 r;
  r.typ = u("E");
  r.ecid = 1234570;
  r.epor = 15;
  r.ecpo = u("111");
  r.etpp = u("1");
  r.eico = u("12345678");
  r.evar = u("123456");
  r.eodb = u("001");
  r.erod = pln("800101123", 10);
  r.ezdg = u("J069 ");
  r.ekon = u(" ");
  r.eicz = u("87654321");
  r.edat = d(2024, 3, 1);
  r.eccel = kc(123);
  r.ecbod = 45;
  r.eodz = u("002");
  r.evarz = u("654321");
  r.dtyp = u(" ");
  return r;
}

TRec_KDAV_Vykon_06 vykon06() {
  TRec_KDAV_Vykon_06 r;
  r.typ = u("V");
  r.vdat = d(2024, 3, 15);
  r.vkod = u("09513");
  r.vpoc = 3;
  r.vtyp = u(" ");
  return r;
}

// ---- documents 12 and 14

TRec_KDAV_Doklad_12 doklad12() {
  TRec_KDAV_Doklad_12 r;
  r.typ = u("B");
  r.bpor = 16;
  r.brod = u("8001011234");
  r.bdat = d(2024, 3, 1);
  r.blek = u("87654321");
  r.bpri = u("1");
  r.bhra = u("2");
  r.bzvl = u(" ");
  r.bdg1 = u("H52  ");
  r.dtyp = u(" ");
  // The second date lies behind the document type, at position 40, not next to the first one at
  // 15. The two dates differ, so swapping them fails the sample.
  r.bdne = d(2024, 2, 20);
  return r;
}

TRec_KDAV_Pomucka_12 pomucka12() {
  TRec_KDAV_Pomucka_12 r;
  r.typ = u("M");
  r.mko1 = u("0012345");
  // "1234.50" takes all seven characters of its field at positions 9 to 15; a larger amount would
  // not fit this layout's sample.
  r.mfi1 = kc(1234, 5000);
  r.mtyp = u(" ");
  return r;
}

// Fields common to the document 14 layouts. The later types also have fdatvy, which doklad14SDatem
// adds, because the oldest one is not expected to have it here.
template <class D> D doklad14() {
  D r;
  r.typ = u("F");
  r.fpor = 17;
  r.frod = u("8001011234");
  r.fdat = d(2024, 3, 1);
  r.flek = u("87654321");
  r.fpri = u("1");
  r.fhra = u("2");
  r.fzvl = u(" ");
  r.mko2 = u("0123456");
  r.fdg1 = u("H90  ");
  r.dtyp = u(" ");
  return r;
}

// `uhrada` is the text expected at position 32, passed separately from the record. The record
// holds "2" in fhra in all cases, yet the two latest layouts expect a blank there, so the line
// cannot simply be derived from the record. The common part ends at 45.
Radek radekDokladu14(int delka, const char *uhrada) {
  return std::move(Radek(delka)
                       .L(1, 1, "F")
                       .R(2, 3, "17")
                       .L(5, 10, "8001011234")
                       .L(15, 8, "01032024")
                       .L(23, 8, "87654321")
                       .L(31, 1, "1")
                       .L(32, 1, uhrada)
                       .M(33, 1)
                       .L(34, 7, "0123456")
                       .L(41, 5, "H90"));
}

template <class D> D doklad14SDatem() {
  D r = doklad14<D>();
  r.fdatvy = d(2024, 2, 20);
  return r;
}

// The price is a parameter because the field grew: 12345.67 fills the 8 characters of the
// 17-character line, whereas 123456.78 needs 9 and is used with the layouts whose field has 10.
TRec_KDAV_Pomucka_14 pomucka14(Currency cena) {
  TRec_KDAV_Pomucka_14 r;
  r.typ = u("M");
  r.mko1 = u("0012345");
  r.mfi1 = cena;
  r.mtyp = u(" ");
  r.rpzu1 = u("A");
  return r;
}

// ---- documents 34 and 36

template <class D> D doklad34() {
  D r;
  r.typ = u("T");
  r.tcid = 1234571;
  r.tpor = 18;
  r.tcpo = u("111");
  r.ttpp = u("1");
  r.tico = u("12345678");
  r.tvar = u("123456");
  r.todb = u("002");
  r.trod = u("8001011234");
  r.tzdg = u("S72  ");
  r.tkon = u(" ");
  r.ticz = u("87654321");
  r.tspz = u("1AB2345");
  r.tdut = d(2024, 3, 1);
  return r;
}

// Common start of the document 34 lines, up to position 97; the callers go on at 98. The record
// sets no amounts or points, hence "0", "0.00" and "0" at 59, 66 and 76.
Radek radekDokladu34(int delka) {
  return std::move(Radek(delka)
                       .L(1, 1, "T")
                       .R(2, 7, "1234571")
                       .R(9, 1, "0")
                       .R(10, 1, "0")
                       .R(11, 3, "18")
                       .L(14, 3, "111")
                       .L(17, 1, "1")
                       .L(18, 8, "12345678")
                       .L(26, 6, "123456")
                       .L(32, 3, "002")
                       .L(35, 10, "8001011234")
                       .L(45, 5, "S72")
                       .M(50, 1)
                       .L(51, 8, "87654321")
                       .R(59, 7, "0")
                       .R(66, 10, "0.00")
                       .R(76, 7, "0")
                       .L(83, 7, "1AB2345")
                       .L(90, 8, "01032024"));
}

// Both address identifiers are real values here and appear in the line and in the read-back. That
// differs from the transport records of document 36, where the sample expects identifiers to be
// dropped.
template <class D> D doklad34SAdresami() {
  D r = doklad34<D>();
  r.todj = cas(7, 30);
  r.tpri = cas(8, 15);
  r.oidadr = u("12345678");
  r.odk1 = pln("Brno", 30);
  r.odk2 = pln("Nemocniční 12", 30);
  r.opsc = u("60200");
  r.tidadr = u("87654321");
  r.ttypadr = u("2");
  r.tadr1 = pln("Praha", 30);
  r.tadr2 = pln("Hlavní 1", 30);
  r.tpsc = u("11000");
  return r;
}

// Covers positions up to 254 of 255. The last one differs between the two layouts that use this
// line: one leaves it to the document type, the other puts "X" there for ipac. The "0" at 114
// belongs to the origin's address type, which the record leaves unset.
Radek radekDokladu34SAdresami() {
  return std::move(radekDokladu34(255)
                       .L(98, 4, "0730")
                       .L(102, 4, "0815")
                       .L(106, 8, "12345678")
                       .L(114, 1, "0")
                       .L(115, 30, "Brno")
                       .L(145, 30, cp("Nemocniční 12"))
                       .L(175, 5, "60200")
                       .L(180, 8, "87654321")
                       .R(188, 1, "2")
                       .L(189, 30, "Praha")
                       .L(219, 30, cp("Hlavní 1"))
                       .L(249, 5, "11000")
                       .M(254, 1));
}

// Shared by three layouts that extend one another: 51 characters, then 59 with an added
// 8-character identifier, then 68 with an added 9-character amount. The additions are made by the
// caller.
template <class D> D doklad36() {
  D r;
  r.typ = u("J");
  r.hcid = 1234572;
  r.hcpo = u("111");
  r.hico = u("12345678");
  r.hvar = u("123456");
  r.hodb = u("001");
  r.hcel = kc(250);
  r.hpor = 19;
  r.hkod = u("01");
  r.dtyp = u(" ");
  return r;
}

Radek radekDokladu36(int delka) {
  return std::move(Radek(delka)
                       .L(1, 1, "J")
                       .R(2, 7, "1234572")
                       .L(9, 3, "111")
                       .L(12, 8, "12345678")
                       .L(20, 6, "123456")
                       .L(26, 3, "001")
                       .R(29, 10, "250.00")
                       .R(39, 7, "0")
                       .R(46, 3, "19")
                       .L(49, 2, "01")
                       .M(51, 1));
}

// The destination has to be padded to the width of the layout's own field, 20 or 30, as the padded
// text is also the expected result. The same holds for the two-character vkn, given as "A ".
template <class V> V vykon36(int sirkaCile) {
  V r;
  r.typ = u("V");
  r.vdat = d(2024, 3, 15);
  r.vrod = u("8001011234");
  r.vkm = 12;
  r.vkc = kc(84, 5000);
  r.vdia = u("J069 ");
  r.vkn = u("A ");
  r.vodj = cas(7, 30);
  r.vpri = cas(8, 0);
  r.vcil = pln("Brno", sirkaCile);
  r.vtyp = u(" ");
  return r;
}

// Common part up to position 47; the destination or its address starts at 48, where the layouts
// part.
Radek radekVykonu36(int delka) {
  return std::move(Radek(delka)
                       .L(1, 1, "V")
                       .L(2, 8, "15032024")
                       .L(10, 10, "8001011234")
                       .R(20, 4, "12")
                       .R(24, 9, "84.50")
                       .L(33, 5, "J069")
                       .L(38, 2, "A")
                       .L(40, 4, "0730")
                       .L(44, 4, "0800"));
}

// `nahrada` must be as long as the layout's field, "A " for two characters and "A" for one,
// because the record is also the base of the expected read-back. Identifiers and address types are
// filled in although the lines do not carry them, so the sample proves that they are left out.
template <class V> V vykon36SAdresami(const char *nahrada) {
  V r;
  r.typ = u("V");
  r.vdat = d(2024, 3, 15);
  r.vrod = u("8001011234");
  r.vkm = 12;
  r.vkn = u(nahrada);
  r.oidadr = u("1");
  r.otypadr = u("1");
  r.odkud1 = pln("Brno", 30);
  r.odkud2 = pln("Nemocniční 12", 30);
  r.opsc = u("60200");
  r.kidadr = u("2");
  r.ktypadr = u("2");
  r.kam1 = pln("Praha", 30);
  r.kam2 = pln("Hlavní 1", 30);
  r.kpsc = u("11000");
  r.vtyp = u(" ");
  r.vcpo = u("111");
  return r;
}

// What the import reads back: identifiers blank, types "0", and no amount or diagnosis.
template <class V> V vykon36SAdresamiZpet(const char *nahrada) {
  V r = vykon36SAdresami<V>(nahrada);
  r.oidadr = r.kidadr = pln("", 8);
  r.otypadr = r.ktypadr = u("0");
  return r;
}

// The shift is counted from a width of 2. That gives o = 0, positions as written and a length of
// 177; a width of 1 gives o = -1, so the first address starts at 34 instead of 35, the insurer at
// 174 instead of 175, and the length is 176. The caller's length and width must agree.
Radek radekVykonu36SAdresami(int delka, int sirkaNahrady) {
  const int o = sirkaNahrady - 2; // every field after `vkn` moves with its width
  return std::move(Radek(delka)
                       .L(1, 1, "V")
                       .L(2, 8, "15032024")
                       .L(10, 10, "8001011234")
                       .R(20, 4, "12")
                       .L(24, sirkaNahrady, "A")
                       .M(26 + o, 8)
                       .L(34 + o, 1, "0")
                       .L(35 + o, 30, "Brno")
                       .L(65 + o, 30, cp("Nemocniční 12"))
                       .L(95 + o, 5, "60200")
                       .M(100 + o, 8)
                       .L(108 + o, 1, "0")
                       .L(109 + o, 30, "Praha")
                       .L(139 + o, 30, cp("Hlavní 1"))
                       .L(169 + o, 5, "11000")
                       .M(174 + o, 1)
                       .L(175 + o, 3, "111"));
}

// ---- document 80, other diagnoses, compensations

TRec_KDAV_Doklad_80 doklad80() {
  TRec_KDAV_Doklad_80 r;
  r.typ = u("H");
  r.hcpo = u("111");
  r.hicp = u("12345678");
  r.hcid = 1234573;
  r.hrok = 2024;
  r.hmes = 3;
  r.hodb = u("001");
  r.dtyp = u(" ");
  return r;
}

// The names are padded to their own widths, 30 and 24, as the expected read-back. The accented one
// goes through cp() in the line, the other has the same bytes in both encodings.
TRec_KDAV_Vykon_80 vykon80() {
  TRec_KDAV_Vykon_80 r;
  r.typ = u("I");
  r.ipor = 3;
  r.ipri = pln("Nováková", 30);
  r.ijme = pln("Jana", 24);
  r.icip = u("8055121234");
  r.idat = d(2024, 3, 1);
  r.ityp = u(" ");
  return r;
}

// Changes a copy and returns it, so one extra field can be set inside a macro argument without a
// named variable. T must be written out by the caller: a lambda is not a std::function, so the
// compiler cannot deduce T from it.
template <class T> T s(T rec, std::function<void(T &)> zmen) {
  zmen(rec);
  return rec;
}

// Builds the samples in one place, grouped by document. The macro picked for a layout decides how
// much is checked: writing, writing plus conversion back, or also splitting the line. Nothing is
// checked here, as the closures run later. When a layout is added, its name must be new, since
// najdi stops at the first match.
std::vector<Vzor> sestavVzory() {
  std::vector<Vzor> v;
  v.push_back(HX_CTE(Davka, davka(), radekDavky(62, "98").M(62, 1), davka()));
  v.push_back(HX_CTE(Davka_DR62_012012, davkaSVerzemi(),
                     radekDavky(88, "81").L(62, 13, "01s:6.2.46").L(75, 13, "03s:6.2.46").L(88, 1, "Z"),
                     davkaSVerzemi()));
  v.push_back(HX_PISE(Faktura_Zahlavi, fakturaZahlavi(),
                      Radek(69)
                          .L(1, 1, "F")
                          .R(2, 4, "1.00")
                          .L(6, 8, "12345678")
                          .L(14, 8, "87654321")
                          .L(22, 2, "01")
                          .L(24, 3, "111")
                          .L(27, 4, "0100")
                          .R(31, 2, "2")
                          .R(33, 2, "1")
                          .L(35, 4, "0800")
                          .M(39, 10)
                          .R(49, 6, "0")
                          .R(55, 10, "123456789")
                          .M(65, 1)
                          .M(66, 4)));
  v.push_back(HX_PISE(Faktura_ZadostOVyuctovani, zadostOVyuctovani(),
                      Radek(168)
                          .L(1, 1, "V")
                          .R(2, 10, "2024000123")
                          .L(12, 8, "10012025")
                          .L(20, 8, "24012025")
                          .R(28, 2, "12")
                          .R(30, 4, "2024")
                          .R(34, 18, "123456.50")
                          .R(52, 16, "1234567")
                          .R(68, 18, "98765.43")
                          .R(86, 6, "3")
                          .R(92, 2, "1")
                          .L(94, 2, "A")
                          .L(96, 73, cp("Poznámka k faktuře"))));
  v.push_back(HX_PISE(Faktura_Davka, fakturaDavka(),
                      Radek(48)
                          .L(1, 1, "D")
                          .R(2, 6, "42")
                          .R(8, 2, "03")
                          .R(10, 4, "2025")
                          .L(14, 1, "1")
                          .R(15, 16, "123457")
                          .R(31, 18, "1500.25")));
  v.push_back(HX_PISE(Faktura_ZadostOPredbeznouUhradu, zadostOZalohu(),
                      Radek(128)
                          .L(1, 1, "Z")
                          .R(2, 10, "2024000124")
                          .L(12, 8, "01032025")
                          .L(20, 8, "15032025")
                          .R(28, 2, "03")
                          .R(30, 4, "2025")
                          .R(34, 18, "1250.75")
                          .R(52, 2, "1")
                          .L(54, 1, "2")
                          .L(55, 1, "M")
                          .L(56, 2, "A")
                          .M(58, 71)));

  v.push_back(HX_CTE(Doklad_01, doklad01<TRec_KDAV_Doklad_01>("111"), radekDokladu01("111"),
                     doklad01<TRec_KDAV_Doklad_01>("111")));
  v.push_back(HX_CTE(Doklad_01s, doklad01<TRec_KDAV_Doklad_01s>("211"), radekDokladu01("211"),
                     doklad01<TRec_KDAV_Doklad_01s>("211")));
  v.push_back(HX_CTE(Vykon_01, vykon01<TRec_KDAV_Vykon_01>(123), radekVykonu01(29, 5, "123").M(29, 1),
                     vykon01<TRec_KDAV_Vykon_01>(123)));
  // 1234567 points use all 7 characters of the widened field, a value the 5-character layout could
  // not hold.
  v.push_back(HX_PREVADI(Vykon_01_DR62_072018, vykon01<TRec_KDAV_Vykon_01_DR62_072018>(1234567),
                         radekVykonu01(31, 7, "1234567").M(31, 1), vykon01<TRec_KDAV_Vykon_01_DR62_072018>(1234567)));
  v.push_back(HX_CTE(Vykon_01s, vykon01s<TRec_KDAV_Vykon_01s>(123),
                     radekVykonu01(33, 5, "123").L(29, 1, "1").L(30, 1, "5").M(31, 1).M(32, 1).M(33, 1),
                     vykon01s<TRec_KDAV_Vykon_01s>(123)));
  v.push_back(HX_PREVADI(Vykon_01s_DR62_072018, vykon01s<TRec_KDAV_Vykon_01s_DR62_072018>(65432),
                         radekVykonu01(35, 7, "65432").L(31, 1, "1").L(32, 1, "5").M(33, 1).M(34, 1).M(35, 1),
                         vykon01s<TRec_KDAV_Vykon_01s_DR62_072018>(65432)));

  v.push_back(HX_CTE(Doklad_03, doklad03<TRec_KDAV_Doklad_03>(), radekDokladu03(), doklad03<TRec_KDAV_Doklad_03>()));
  v.push_back(
      HX_CTE(Doklad_03s, doklad03<TRec_KDAV_Doklad_03s>(), radekDokladu03(), doklad03<TRec_KDAV_Doklad_03s>()));
  // The code loses its leading zeros on the way out: "0012345" is written to five characters as
  // "12345", and that short form is what is read back. The expected record therefore differs from
  // the one written.
  v.push_back(HX_CTE(Lecivo_03_DR6, lecivo<TRec_KDAV_Lecivo_03>("0012345", " "),
                     radekLeciva(38, 5, "12345", " ").M(38, 1), lecivo<TRec_KDAV_Lecivo_03>("12345", " ")));
  // The opposite case: the record has the short code "12345", the 7-character field gets it filled
  // with zeros as "0012345", and the reading keeps the zeros.
  v.push_back(HX_CTE(Lecivo_03_DR6_072006, lecivo<TRec_KDAV_Lecivo_03>("12345", "Z"),
                     radekLeciva(40, 7, "0012345", "Z").M(40, 1), lecivo<TRec_KDAV_Lecivo_03>("0012345", "Z")));
  v.push_back(HX_CTE(Lecivo_03_DR62_042012,
                     s<TRec_KDAV_Lecivo_03_DR62_042012>(lecivo<TRec_KDAV_Lecivo_03_DR62_042012>("0012345", "Z"),
                                                        [](auto &r) { r.lvdg = u("J069 "); }),
                     radekLeciva(45, 7, "0012345", "Z").L(40, 5, "J069").M(45, 1),
                     s<TRec_KDAV_Lecivo_03_DR62_042012>(lecivo<TRec_KDAV_Lecivo_03_DR62_042012>("0012345", "Z"),
                                                        [](auto &r) { r.lvdg = u("J069 "); })));
  v.push_back(HX_CTE(Lecivo_03s_DR6, lecivo03s<TRec_KDAV_Lecivo_03s>("12345", "1", ""),
                     radekLeciva(42, 5, "12345", " ").L(38, 1, "1").M(39, 1).M(40, 1).M(41, 1).M(42, 1),
                     lecivo03s<TRec_KDAV_Lecivo_03s>("12345", "1", "")));
  v.push_back(HX_CTE(Lecivo_03s_DR6_072006, lecivo03s<TRec_KDAV_Lecivo_03s>("0012345", "2", "8"),
                     radekLeciva(44, 7, "0012345", " ").L(40, 1, "2").L(41, 1, "8").M(42, 1).M(43, 1).M(44, 1),
                     lecivo03s<TRec_KDAV_Lecivo_03s>("0012345", "2", "8")));

  v.push_back(HX_CTE(Doklad_05, doklad05(),
                     Radek(49)
                         .L(1, 1, "P")
                         .R(2, 7, "1234569")
                         .L(9, 3, "111")
                         .L(12, 8, "12345678")
                         .L(20, 6, "123456")
                         .L(26, 3, "001")
                         .R(29, 10, "0.00")
                         .R(39, 7, "0")
                         .R(46, 3, "14")
                         .M(49, 1),
                     doklad05()));
  v.push_back(HX_CTE(Vykon_05, vykon05(),
                     Radek(30)
                         .L(1, 1, "V")
                         .L(2, 8, "15032024")
                         .L(10, 10, "8001011234")
                         .L(20, 5, "09513")
                         .L(25, 5, "J069")
                         .M(30, 1),
                     vykon05()));
  v.push_back(HX_CTE(Nahrada_05, nahrada05(), Radek(13).L(1, 1, "N").L(2, 10, "800101123").L(12, 1, "A").M(13, 1),
                     nahrada05()));
  v.push_back(HX_CTE(Doklad_06, doklad06(),
                     Radek(100)
                         .L(1, 1, "E")
                         .R(2, 7, "1234570")
                         .R(9, 1, "0")
                         .R(10, 1, "0")
                         .R(11, 3, "15")
                         .L(14, 3, "111")
                         .L(17, 1, "1")
                         .L(18, 8, "12345678")
                         .L(26, 6, "123456")
                         .L(32, 3, "001")
                         .L(35, 10, "800101123")
                         .L(45, 5, "J069")
                         .M(50, 1)
                         .L(51, 8, "87654321")
                         .R(59, 7, "0")
                         .L(66, 8, "01032024")
                         .R(74, 10, "123.00")
                         .R(84, 7, "45")
                         .L(91, 3, "002")
                         .L(94, 6, "654321")
                         .M(100, 1),
                     doklad06()));
  v.push_back(HX_CTE(Vykon_06, vykon06(),
                     Radek(16).L(1, 1, "V").L(2, 8, "15032024").L(10, 5, "09513").R(15, 1, "3").M(16, 1), vykon06()));

  v.push_back(HX_PREVADI(Doklad_12, doklad12(),
                         Radek(47)
                             .L(1, 1, "B")
                             .R(2, 3, "16")
                             .L(5, 10, "8001011234")
                             .L(15, 8, "01032024")
                             .L(23, 8, "87654321")
                             .L(31, 1, "1")
                             .L(32, 1, "2")
                             .M(33, 1)
                             .L(34, 5, "H52")
                             .M(39, 1)
                             .L(40, 8, "20022024"),
                         doklad12()));
  v.push_back(HX_PREVADI(Pomucka_12, pomucka12(),
                         Radek(16).L(1, 1, "M").L(2, 7, "0012345").R(9, 7, "1234.50").M(16, 1), pomucka12()));
  v.push_back(HX_PREVADI(Doklad_14, doklad14<TRec_KDAV_Doklad_14>(), radekDokladu14(46, "2").M(46, 1),
                         doklad14<TRec_KDAV_Doklad_14>()));
  v.push_back(HX_PREVADI(Doklad_14_DR62_062013, doklad14SDatem<TRec_KDAV_Doklad_14_DR62_062013>(),
                         radekDokladu14(54, "2").L(46, 8, "20022024").M(54, 1),
                         doklad14SDatem<TRec_KDAV_Doklad_14_DR62_062013>()));
  v.push_back(HX_PISE(Doklad_14_DR62_012017, doklad14SDatem<TRec_KDAV_Doklad_14_DR62_012017>(),
                      radekDokladu14(54, " ").L(46, 8, "20022024").M(54, 1)));
  // The issue date is copied from fdat, so the line repeats "01032024" at position 55. The two
  // last fields are 36 characters wide each: 63 + 36 = 99, 99 + 36 = 135, one past the length of
  // 134.
  v.push_back(HX_PISE(Doklad_14_DR62_092021,
                      s<TRec_KDAV_Doklad_14_DR62_092021>(doklad14SDatem<TRec_KDAV_Doklad_14_DR62_092021>(),
                                                         [](auto &r) { r.fvyd = r.fdat; }),
                      radekDokladu14(134, " ").L(46, 8, "20022024").M(54, 1).L(55, 8, "01032024").M(63, 36).M(99, 36)));
  TRec_KDAV_Pomucka_14 pomuckaZpet = pomucka14(kc(12345, 6700));
  // The 17-character line has no place for rpzu1, so it is expected empty after the way back. The
  // 20-character layout further down is the one that writes it, as "A" at position 20.
  pomuckaZpet.rpzu1.clear();
  v.push_back(HX_PREVADI(Pomucka_14, pomucka14(kc(12345, 6700)),
                         Radek(17).L(1, 1, "M").L(2, 7, "0012345").R(9, 8, "12345.67").M(17, 1), pomuckaZpet));
  v.push_back(HX_PISE(Pomucka_14_DR62_012015, pomucka14(kc(123456, 7800)),
                      Radek(19).L(1, 1, "M").L(2, 7, "0012345").R(9, 10, "123456.78").M(19, 1)));
  v.push_back(HX_PISE(Pomucka_14_DR62_102019, pomucka14(kc(123456, 7800)),
                      Radek(20).L(1, 1, "M").L(2, 7, "0012345").R(9, 10, "123456.78").M(19, 1).L(20, 1, "A")));

  auto d34 = doklad34<TRec_KDAV_Doklad_34_DR6>();
  d34.todk = pln("Nemocniční 12 Brno", 20);
  d34.tkam = pln("Hlavní 1", 20);
  d34.tdopr = true;
  d34.tpsco = u("60200");
  d34.tpsck = u("11000");
  d34.dtyp = u(" ");
  auto d34Zpet = d34;
  // Both postcodes are set in the record, but the sample does not expect them in the line, so they
  // come back as five blanks each. The copy is taken after the other fields are set, leaving these
  // two as the sole difference.
  d34Zpet.tpsco = d34Zpet.tpsck = pln("", 5);
  v.push_back(HX_PREVADI(Doklad_34_DR6, d34,
                         radekDokladu34(149)
                             .L(98, 20, cp("Nemocniční 12 Brno"))
                             .L(118, 20, cp("Hlavní 1"))
                             .L(138, 1, "X")
                             .M(139, 5)
                             .M(144, 5)
                             .M(149, 1),
                         d34Zpet));
  auto d34a = doklad34SAdresami<TRec_KDAV_Doklad_34_DR62_072009>();
  d34a.dtyp = u(" ");
  v.push_back(HX_PREVADI(Doklad_34_DR62_072009, d34a, radekDokladu34SAdresami().M(255, 1), d34a));
  // This layout uses its last position for ipac, written as "X" when true, and dtyp is not set for
  // it.
  auto d34b = doklad34SAdresami<TRec_KDAV_Doklad_34_DR62_042018>();
  d34b.ipac = true;
  v.push_back(HX_PREVADI(Doklad_34_DR62_042018, d34b, radekDokladu34SAdresami().L(255, 1, "X"), d34b));
  TRec_KDAV_Vykon_34 v34;
  v34.typ = u("V");
  v34.vkod = u("09513");
  v34.vpoc = 25;
  v34.vtyp = u(" ");
  v.push_back(HX_PREVADI(Vykon_34, v34, Radek(16).L(1, 1, "V").L(2, 5, "09513").R(7, 4, "25").R(11, 5, "0").M(16, 1),
                         v34));

  v.push_back(HX_PREVADI(Doklad_36_DR6, doklad36<TRec_KDAV_Doklad_36_DR6>(), radekDokladu36(51),
                         doklad36<TRec_KDAV_Doklad_36_DR6>()));
  auto d36 = doklad36<TRec_KDAV_Doklad_36_DR62_012010>();
  d36.hicp = u("87654321");
  v.push_back(HX_PREVADI(Doklad_36_DR62, static_cast<TRec_KDAV_Doklad_36_DR62>(d36),
                         radekDokladu36(59).L(52, 8, "87654321"), static_cast<TRec_KDAV_Doklad_36_DR62>(d36)));
  v.push_back(HX_PREVADI(Doklad_36_DR62_012010, d36, radekDokladu36(68).L(52, 8, "87654321").R(60, 9, "0.00"), d36));
  v.push_back(HX_PREVADI(Vykon_36_DR6, vykon36<TRec_KDAV_Vykon_36_DR6>(20),
                         radekVykonu36(68).L(48, 20, "Brno").M(68, 1), vykon36<TRec_KDAV_Vykon_36_DR6>(20)));
  auto v36 = vykon36<TRec_KDAV_Vykon_36_DR62_072009>(30);
  v36.idadr = u("12345678");
  v36.typadr = u("3");
  v36.vadr = pln("Hlavní 1", 30);
  v36.vpsc = u("60200");
  auto v36Zpet = v36;
  v36Zpet.idadr = pln("", 8);
  // Here the dropped address type is expected back as an empty text although the line has "0" at
  // 56. The later layouts expect the text "0" instead, see vykon36SAdresamiZpet, so the two
  // expectations are not interchangeable.
  v36Zpet.typadr.clear();
  v.push_back(HX_PREVADI(Vykon_36_DR62_072009, v36,
                         radekVykonu36(122)
                             .M(48, 8)
                             .L(56, 1, "0")
                             .L(57, 30, "Brno")
                             .L(87, 30, cp("Hlavní 1"))
                             .L(117, 5, "60200")
                             .M(122, 1),
                         v36Zpet));
  // The amount and the diagnosis of the internal record do not reach these lines.
  auto v36a = vykon36SAdresami<TRec_KDAV_Vykon_36_DR62_012010>("A ");
  v36a.vkc = kc(84, 5000);
  v36a.vdia = u("J069");
  v.push_back(HX_PREVADI(Vykon_36_DR62_012010, v36a, radekVykonu36SAdresami(177, 2),
                         vykon36SAdresamiZpet<TRec_KDAV_Vykon_36_DR62_012010>("A ")));
  v.push_back(HX_PREVADI(Vykon_36_DR62_072024, vykon36SAdresami<TRec_KDAV_Vykon_36_DR62_072024>("A"),
                         radekVykonu36SAdresami(176, 1), vykon36SAdresamiZpet<TRec_KDAV_Vykon_36_DR62_072024>("A")));

  v.push_back(HX_PREVADI(Doklad_80, doklad80(),
                         Radek(29)
                             .L(1, 1, "H")
                             .L(2, 3, "111")
                             .L(5, 8, "12345678")
                             .R(13, 7, "1234573")
                             .R(20, 4, "2024")
                             .R(24, 2, "03")
                             .L(26, 3, "001")
                             .M(29, 1),
                         doklad80()));
  v.push_back(HX_PREVADI(Vykon_80, vykon80(),
                         Radek(78)
                             .L(1, 1, "I")
                             .R(2, 4, "3")
                             .L(6, 30, cp("Nováková"))
                             .L(36, 24, "Jana")
                             .L(60, 10, "8055121234")
                             .L(70, 8, "01032024")
                             .M(78, 1),
                         vykon80()));
  TRec_KDAV_ODiagnoza g;
  g.typ = u("G");
  g.gcis = u("J450 ");
  g.gtyp = u(" ");
  v.push_back(HX_CTE(ODiagnoza, g, Radek(7).L(1, 1, "G").L(2, 5, "J450").M(7, 1), g));
  TRec_KDAV_Nahrada n;
  n.typ = u("N");
  n.ntyp = u("A");
  n.typn = u(" ");
  v.push_back(HX_CTE(Nahrada, n, Radek(3).L(1, 1, "N").L(2, 1, "A").M(3, 1), n));
  return v;
}

} // namespace

// Built on the first call and kept for the whole run; C++ guarantees that concurrent first calls
// build it once. The vector is const and not resized afterwards, so references to its samples,
// such as those from najdi, stay valid.
const std::vector<Vzor> &vzory() {
  static const std::vector<Vzor> v = sestavVzory();
  return v;
}

// Searches linearly for an exact, case-sensitive match with the layout suffix used in the macros,
// for example "Lecivo_03_DR6". `rozlozeni` must not be null, as strcmp reads it.
const Vzor &najdi(const char *rozlozeni) {
  for (const Vzor &v : vzory()) {
    if (std::strcmp(v.rozlozeni, rozlozeni) == 0)
      return v;
  }
  // An unknown name marks the running test as failed but does not stop it. The first sample is
  // returned so that the caller still gets a valid reference, and later failures in that test may
  // come from this substitute.
  ADD_FAILURE() << "no sample " << rozlozeni;
  return vzory().front();
}

} // namespace hx::billing::kdav::test
