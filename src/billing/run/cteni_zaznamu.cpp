// The readers of the data-interface records: header fields by kind, lines with their re-pricing from the
// codebooks valid on the line's date, drug-code normalisation and the compensation translation.
#include "billing/run/cteni_zaznamu.h"

#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/records_vzp.h"

#include <cmath>

namespace hx::billing {

using hx::data::Podminka;

namespace {

/// The fields every header reader sets from the batch header.
template <class H> void zDavky(H &h, const TRec_KDAV_CommDavka &davka, const char *typdok) {
  // `rok` is also what novyRadek copies into the lines, so the header has to be read before the
  // first line.
  h.rok = qint16(davka.drok);
  h.mesic = qint8(davka.dmes);
  h.typdok = QString::fromLatin1(typdok);
  // Any other value in the batch leaves `charDok` as the document had it.
  if (davka.char_ == QLatin1String("P"))
    h.charDok = QStringLiteral("1");
  else if (davka.char_ == QLatin1String("O"))
    h.charDok = QStringLiteral("2");
  h.druhPojisteni = davka.ddpp;
}

/// A new line with the document's year and number, appended without touching the totals.
template <class T, class H> T &novyRadek(std::vector<T> &pole, qint32 &pocet, qint32 &ind, const H &h) {
  // The year and number are taken from the header at this moment; a header changed later does not
  // reach lines already added. The returned reference points into the vector and holds just until
  // the next row is appended, so the callers finish one line before starting another.
  T r;
  r.rok = h.rok;
  r.dokl = h.dokl;
  pripojRadek(pole, pocet, ind, r);
  return pole[size_t(ind)];
}

/// The row of a code valid on a date, read on the import's connection.
template <class Rec> bool radekCiselniku(const TKontextCteni &k, const QString &kod, TDateTime datum, Rec &rec) {
  // The record is emptied first, then given the code and date that the validity lookup works with.
  // The callers use its other fields just when the result is true.
  rec = Rec{};
  rec.kod = kod;
  rec.datz = datum;
  return hx::data::nactiRecPlatnost(k.Ciselniky, rec, {Podminka::rovno(QStringLiteral("kod"), kod)});
}

// The quantity may be a fraction, so the product goes through double and is rounded back to 4
// decimals: 12.50 × 1.5 gives 18.75. A product that cannot be converted back to Currency counts as
// 0.
Currency krat(Currency cena, double mnozstvi) {
  return Currency::fromDouble(cena.toDouble() * mnozstvi).value_or(Currency()).rounded(4);
}

/// Points, clean points and the amount of a procedure from the procedure codebook; all 0 for an unknown code.
template <class T> void ocenVykon(T &v, const TKontextCteni &k) {
  // Needs `kod`, `datVyk` and `pocet` filled in beforehand, as the lookup and the products below
  // use them.
  TRec_CisVYK c;
  if (!radekCiselniku(k, v.kod, v.datVyk, c)) {
    v.body = 0;
    v.bodyCiste = 0;
    v.pma = {};
    return;
  }
  v.body = double(v.pocet) * double(c.bod);
  // The count is multiplied in before the rounding, so the rounding happens once per line. With
  // `ubo` 0.125 and `pocet` 2 the result is 25; rounding one piece first would give 12 and then
  // 24.
  v.bodyCiste = (c.ubo * qint64(100) * qint64(v.pocet)).rounded(0, Currency::Rounding::HalfEven).toDouble();
  v.pma = c.pma * qint64(v.pocet);
}

/// Without re-pricing the procedure keeps the points of the record, with no clean points or amount.
void vykon01(TDokladPoj_Vyk &d, const TRec_KDAV_Vykon_01 &r, const TRec_KDAV_Vykon_01s *zubni, const TKontextCteni &k) {
  // Shared by the 01 and 01s kinds. `zubni` is null for 01; for 01s the caller passes the same
  // record a second time so that its two extra fields can be read.
  TRec_PojVykony &v = novyRadek(d.Vykony, d.VykonyPocet, d.VykonyInd, d.Zahlavi.Rec_PojDoklady);
  v.datVyk = r.vdat;
  v.kod = r.vkod.trimmed();
  v.pocet = qint16(r.vpoc);
  v.odb = r.vodb.trimmed();
  v.dia = r.vdia.trimmed();
  if (zubni) {
    v.kva = zubni->vkva.trimmed();
    v.zub = zubni->vzub.trimmed();
  }
  // Has to come after the code, date and count are set, because ocenVykon reads them from the
  // line.
  if (k.Aktualizovat) {
    ocenVykon(v, k);
  } else {
    v.body = r.vbod;
    v.bodyCiste = 0;
    v.pma = {};
  }
}

// Serves 01 and 01s, which differ here just in the `typdok` text passed in.
void zahlavi01(TDokladPoj_Vyk &d, const TRec_KDAV_Doklad_01 &r, const TRec_KDAV_CommDavka &davka, const char *typdok) {
  TRec_PojDoklady &h = d.Zahlavi.Rec_PojDoklady;
  zDavky(h, davka, typdok);
  h.dokl = r.hcid;
  // The document refers to its own number. A document of kind 03 gets the number of another
  // document here, see zahlavi03.
  h.ldoklpo = r.hcid;
  h.icp = r.hico.trimmed();
  h.odb = r.hodb.trimmed();
  h.stred = r.hvar.trimmed();
  h.kodpoj = r.hcpo.trimmed();
  h.cispojist = r.hrod.trimmed();
  h.dia = r.hzdg.trimmed();
  h.icpZad = r.hicz.trimmed();
}

// `hlava` is the header of the document this one belongs to. It must be filled already, since its
// number and its insurer code are copied from there; the record supplies the rest.
void zahlavi03(TDokladPoj_Lec &d, const TRec_KDAV_Doklad_03 &r, const TRec_KDAV_CommDavka &davka,
               const TRec_PojDoklady &hlava, const char *typdok) {
  TRec_PojDoklady &h = d.Zahlavi.Rec_PojDoklady;
  zDavky(h, davka, typdok);
  h.dokl = r.hcid;
  h.ldoklpo = hlava.dokl;
  h.icp = r.hico.trimmed();
  h.odb = r.hodb.trimmed();
  h.stred = r.hvar.trimmed();
  h.kodpoj = hlava.kodpoj;
  h.cispojist = r.hrod.trimmed();
}

// Adds one item and returns it, so that the callers can set the fields their layout has in
// addition. The file's price is set first and replaced just when re-pricing is on and the kind has
// a codebook.
TRec_PojLeciva &lecivo(TDokladPoj_Lec &d, const TRec_KDAV_Lecivo_03 &r, const TKontextCteni &k) {
  TRec_PojLeciva &l = novyRadek(d.Leciva, d.LecivaPocet, d.LecivaInd, d.Zahlavi.Rec_PojDoklady);
  l.ldoklpo = d.Zahlavi.Rec_PojDoklady.ldoklpo;
  l.datLec = r.ldat;
  l.typKod = r.ltpr.trimmed();
  // The writers fill an unset flag with a space; every layout reads it as none.
  if (!r.lzvl.trimmed().isEmpty())
    l.zvl = r.lzvl.trimmed();
  // Trimming comes first because the normalisation goes by the code's length, and normalising
  // comes before the lookup because the codebook is searched with `l.kod`.
  l.kod = NormalizujKodLeciva(r.lkod.trimmed(), r.ldat);
  l.mno = r.lmno;
  l.cena = r.lfin;
  if (!k.Aktualizovat)
    return l;
  Currency cena;
  bool nalezeno = false;
  // The kind selects both the codebook and its price column: 1 and 3 take `uhr1`, 2 and 4 take
  // `maxi`. A new kind needs a branch here, else it keeps the file's price.
  if (l.typKod == QLatin1String("1")) {
    TRec_CisHVL c;
    if ((nalezeno = radekCiselniku(k, l.kod, l.datLec, c)))
      cena = c.uhr1;
  } else if (l.typKod == QLatin1String("2")) {
    TRec_CisIVL c;
    if ((nalezeno = radekCiselniku(k, l.kod, l.datLec, c)))
      cena = c.maxi;
  } else if (l.typKod == QLatin1String("3")) {
    TRec_CisPZT c;
    if ((nalezeno = radekCiselniku(k, l.kod, l.datLec, c)))
      cena = c.uhr1;
  } else if (l.typKod == QLatin1String("4")) {
    TRec_CisSTO c;
    if ((nalezeno = radekCiselniku(k, l.kod, l.datLec, c)))
      cena = c.maxi;
  } else {
    return l; // a kind of item no codebook prices keeps the file's price
  }
  // A known kind whose code has no row valid on the date gets 0, not the file's price. With 2
  // pieces at 45.10 the line costs 90.20. The quantity is used as it stands, so 0 pieces cost 0.
  l.cena = nalezeno ? krat(cena, l.mno) : Currency();
  return l;
}

template <class R> void zahlavi34(TRec_PojDoklady34 &h, const R &r, const TRec_KDAV_CommDavka &davka) {
  // The layouts of kind 34 share these field names, which is why one template reads them. The
  // addresses differ between the layouts and are left to the callers.
  zDavky(h, davka, "34");
  h.dokl = r.tcid;
  h.ldoklpo = r.tcid;
  h.kodpoj = r.tcpo.trimmed();
  h.icp = r.tico.trimmed();
  h.stred = r.tvar.trimmed();
  h.cispojist = r.trod.trimmed();
  h.dia = r.tzdg.trimmed();
  h.icpZad = r.ticz.trimmed();
  h.odbZad = r.todb.trimmed();
  h.spz = r.tspz.trimmed();
  // The lines of this kind take their date from here, and with it the tariff used for re-pricing.
  h.datTrans = r.tdut;
}

// For the layouts that carry the addresses in parts. The record is passed as the part that both
// layouts have in common.
void adresy34(TRec_PojDoklady34 &h, const hx::billing::kdav::AdresyDokladu34 &r) {
  h.doprovod = r.tdopr;
  h.odjezd = r.todj;
  h.prijezd = r.tpri;
  h.odkudIdAdr = r.oidadr.trimmed();
  h.odkudTypAdr = r.otypadr.trimmed();
  h.odkudObec = r.odk1.trimmed();
  h.odkudUlice = r.odk2.trimmed();
  h.odkudPsc = r.opsc.trimmed();
  h.kamIdAdr = r.tidadr.trimmed();
  h.kamTypAdr = r.ttypadr.trimmed();
  h.kamObec = r.tadr1.trimmed();
  h.kamUlice = r.tadr2.trimmed();
  h.kamPsc = r.tpsc.trimmed();
}

// Takes the record in the form common to the three layouts; the callers add `icpZad` where theirs
// has it. `kodDop` is what body36 later prices the trips with, and `kodpoj` is what cesta36Nova
// compares the trip's insurer with.
void zahlavi36(TRec_PojDoklady36 &h, const TRec_KDAV_Doklad_36_DR6 &r, const TRec_KDAV_CommDavka &davka) {
  zDavky(h, davka, "36");
  h.dokl = r.hcid;
  h.ldoklpo = r.hcid;
  h.icp = r.hico.trimmed();
  h.odb = r.hodb.trimmed();
  h.stred = r.hvar.trimmed();
  h.kodpoj = r.hcpo.trimmed();
  h.kodDop = r.hkod.trimmed();
}

/// Points and amount of a transport code from the tariff valid on the line's date; all 0 for an unknown code.
template <class T> void ocenDopravu(T &v, const QString &kod, const TKontextCteni &k) {
  // The code is a parameter, but the date and count come from the line and must be set before the
  // call.
  TRec_CisDOP c;
  if (!radekCiselniku(k, kod, v.datVyk, c)) {
    v.body = 0;
    v.bodyCiste = 0;
    v.pma = {};
    return;
  }
  // With `pocet` 12 and 3.5 points in the tariff the line gets 42 points. The amount is multiplied
  // the same way, then rounded by krat. Clean points are not known for transport and stay 0.
  v.body = double(v.pocet) * c.bod;
  v.bodyCiste = 0;
  v.pma = krat(c.cen, v.pocet);
}

/// The beginning every trip line shares; `pma` and the diagnosis only where the layout carries them.
TRec_PojVykony36 &cesta36(TDokladPoj_36 &d, const hx::billing::kdav::ZacatekVykonu36 &r, bool sCastkou) {
  // `pocet` is set here because body36 multiplies by it afterwards. Without `sCastkou` the amount
  // and the diagnosis keep the defaults of a new row.
  TRec_PojVykony36 &v = novyRadek(d.Vykony, d.VykonyPocet, d.VykonyInd, d.Zahlavi.Rec_PojDoklady36);
  v.datVyk = r.vdat;
  v.cisPojist = r.vrod.trimmed();
  v.pocet = qint16(r.vkm);
  v.nah = r.vkn.trimmed();
  if (sCastkou) {
    v.pma = r.vkc;
    v.dia = r.vdia.trimmed();
  }
  return v;
}

/// The trip's points: with re-pricing `pocet` × the tariff's points of the document's transport code, the amount
/// of the line kept; else none.
void body36(TDokladPoj_36 &d, TRec_PojVykony36 &v, const TKontextCteni &k) {
  // Zeroing first covers both ways out without a tariff: re-pricing off and a code not found.
  // Unlike ocenDopravu, this leaves `pma` alone, so an unknown code does not wipe the amount read
  // from the file.
  v.body = 0;
  v.bodyCiste = 0;
  if (!k.Aktualizovat)
    return;
  // The transport code stands in the header, but the tariff is chosen by the trip's own date, so
  // trips of one document can be priced from different tariff rows.
  TRec_CisDOP c;
  if (radekCiselniku(k, d.Zahlavi.Rec_PojDoklady36.kodDop, v.datVyk, c))
    v.body = double(v.pocet) * c.bod;
}

template <class H> TRec_PojLeciva &pomucka(std::vector<TRec_PojLeciva> &pole, qint32 &pocet, qint32 &ind, const H &h,
                                           const QString &kod, Currency cena, const TKontextCteni &k) {
  // Shared by kinds 12 and 14.
  TRec_PojLeciva &l = novyRadek(pole, pocet, ind, h);
  // The record of an aid supplies no date to this reader; the header's issue date is used, also
  // for the codebook lookup, so the header must be read first.
  l.datLec = h.datVyd;
  // The same kind value that lecivo prices from the TRec_CisPZT codebook, which is the one used
  // below.
  l.typKod = QStringLiteral("3");
  l.kod = kod.trimmed();
  l.cena = cena;
  if (k.Aktualizovat) {
    TRec_CisPZT c;
    // The quantity is not set in this function, so a value that is not positive counts as one
    // piece; otherwise the price would come out as 0. A code without a valid row gets the price 0,
    // as in lecivo.
    l.cena = radekCiselniku(k, l.kod, l.datLec, c) ? krat(c.uhr1, l.mno > 0 ? l.mno : 1) : Currency();
  }
  return l;
}

} // namespace

// `KodyNah` and `Kody` are parallel lists: the position found in the first picks the entry of the
// second. With `KodyNah` A, B and `Kody` 1, 2 the code B gives 2. For a repeated code the first
// position counts. An unknown code, or a second list that is too short, gives an empty text, which
// both callers take as a sign to drop the compensation.
QString TKontextCteni::kodNahradyPraxe(const QString &kodNah) const {
  const qsizetype i = Zaznamy.KodyNah.indexOf(kodNah);
  return i < 0 || i >= Zaznamy.Kody.size() ? QString() : Zaznamy.Kody[i];
}

// The item's date decides the form. After 30 June 2006 the code `12345` becomes `0012345` and one
// of seven characters stays. Up to that date `0012345` is cut to its last five, `12345`, and a
// shorter code stays. The caller trims the code first, as blanks would count towards the length.
QString NormalizujKodLeciva(const QString &kod, TDateTime datLec) {
  if (datLec > TDateTime::fromDate(2006, 6, 30))
    return kod.size() == 7 ? kod : QStringLiteral("00") + kod;
  return kod.size() > 5 ? kod.right(5) : kod;
}

// The public readers work in the same two steps: convert the text record to the typed one, then
// copy it into the document. The overload is chosen by the document and record types, so the
// caller must pair them by the batch's layout.
void SetZahlavi_KDAVTXT(TDokladPoj_01 &d, const TRec_KDAVTXT_Doklad_01 &txt, const TRec_KDAV_CommDavka &davka) {
  zahlavi01(d, PrevedKDAVTXTNaKDAV_Doklad_01(txt), davka, "01");
}
void SetZahlavi_KDAVTXT(TDokladPoj_01s &d, const TRec_KDAVTXT_Doklad_01s &txt, const TRec_KDAV_CommDavka &davka) {
  zahlavi01(d, PrevedKDAVTXTNaKDAV_Doklad_01s(txt), davka, "01s");
}

// Kind 06 has its own field names, so it cannot go through zahlavi01. It also fills the requesting
// side, down to the date of the request.
void SetZahlavi_KDAVTXT(TDokladPoj_06 &d, const TRec_KDAVTXT_Doklad_06 &txt, const TRec_KDAV_CommDavka &davka) {
  const TRec_KDAV_Doklad_06 r = PrevedKDAVTXTNaKDAV_Doklad_06(txt);
  TRec_PojDoklady &h = d.Zahlavi.Rec_PojDoklady;
  zDavky(h, davka, "06");
  h.dokl = r.ecid;
  h.ldoklpo = r.ecid;
  h.icp = r.eico.trimmed();
  h.odb = r.eodb.trimmed();
  h.stred = r.evar.trimmed();
  h.kodpoj = r.ecpo.trimmed();
  h.cispojist = r.erod.trimmed();
  h.dia = r.ezdg.trimmed();
  h.icpZad = r.eicz.trimmed();
  h.odbZad = r.eodz.trimmed();
  h.stredZad = r.evarz.trimmed();
  h.datZad = r.edat;
}

// This header sets no insured person. In kind 05 the person stands in each line and is set by
// AddVykon_KDAVTXT.
void SetZahlavi_KDAVTXT(TDokladPoj_05 &d, const TRec_KDAVTXT_Doklad_05 &txt, const TRec_KDAV_CommDavka &davka) {
  const TRec_KDAV_Doklad_05 r = PrevedKDAVTXTNaKDAV_Doklad_05(txt);
  TRec_PojDoklady &h = d.Zahlavi.Rec_PojDoklady;
  zDavky(h, davka, "05");
  h.dokl = r.pcid;
  h.ldoklpo = r.pcid;
  h.icp = r.pico.trimmed();
  h.odb = r.podb.trimmed();
  h.stred = r.pvar.trimmed();
  h.kodpoj = r.pcpo.trimmed();
}

// `DoklPo_Zahlavi` has to be read before this call; see zahlavi03 for what is taken from it.
void SetZahlavi_KDAVTXT(TDokladPoj_03 &d, const TRec_KDAVTXT_Doklad_03 &txt, const TRec_KDAV_CommDavka &davka,
                        const TRec_PojDoklady &DoklPo_Zahlavi) {
  zahlavi03(d, PrevedKDAVTXTNaKDAV_Doklad_03(txt), davka, DoklPo_Zahlavi, "03");
}
void SetZahlavi_KDAVTXT(TDokladPoj_03s &d, const TRec_KDAVTXT_Doklad_03s &txt, const TRec_KDAV_CommDavka &davka,
                        const TRec_PojDoklady &DoklPo_Zahlavi) {
  zahlavi03(d, PrevedKDAVTXTNaKDAV_Doklad_03s(txt), davka, DoklPo_Zahlavi, "03s");
}

// No extra fields exist for this kind, hence the null pointer. The variant below differs just in
// the conversion of its text record.
void AddVykon_KDAVTXT(TDokladPoj_01 &d, const TRec_KDAVTXT_Vykon_01 &txt, const TKontextCteni &k) {
  vykon01(d, PrevedKDAVTXTNaKDAV_Vykon_01(txt), nullptr, k);
}
void AddVykon_KDAVTXT_DR62_072018(TDokladPoj_01 &d, const TRec_KDAVTXT_Vykon_01_DR62_072018 &txt, const TKontextCteni &k) {
  vykon01(d, PrevedKDAVTXTNaKDAV_Vykon_01_DR62_072018(txt), nullptr, k);
}
// The record is passed twice: once for the fields shared with 01 and once for the qualification
// and tooth fields.
void AddVykon_KDAVTXT(TDokladPoj_01s &d, const TRec_KDAVTXT_Vykon_01s &txt, const TKontextCteni &k) {
  const TRec_KDAV_Vykon_01s r = PrevedKDAVTXTNaKDAV_Vykon_01s(txt);
  vykon01(d, r, &r, k);
}
void AddVykon_KDAVTXT_DR62_072018(TDokladPoj_01s &d, const TRec_KDAVTXT_Vykon_01s_DR62_072018 &txt,
                                  const TKontextCteni &k) {
  const TRec_KDAV_Vykon_01s r = PrevedKDAVTXTNaKDAV_Vykon_01s_DR62_072018(txt);
  vykon01(d, r, &r, k);
}

// Takes just the date, code and count from the record. Without re-pricing the points are not
// touched and keep the defaults of a new row, unlike in vykon01, which copies them from the file.
void AddVykon_KDAVTXT(TDokladPoj_06 &d, const TRec_KDAVTXT_Vykon_06 &txt, const TKontextCteni &k) {
  const TRec_KDAV_Vykon_06 r = PrevedKDAVTXTNaKDAV_Vykon_06(txt);
  TRec_PojVykony &v = novyRadek(d.Vykony, d.VykonyPocet, d.VykonyInd, d.Zahlavi.Rec_PojDoklady);
  v.datVyk = r.vdat;
  v.kod = r.vkod.trimmed();
  v.pocet = qint16(r.vpoc);
  if (k.Aktualizovat)
    ocenVykon(v, k);
}

void AddVykon_KDAVTXT(TDokladPoj_05 &d, const TRec_KDAVTXT_Vykon_05 &txt, const TKontextCteni &k) {
  const TRec_KDAV_Vykon_05 r = PrevedKDAVTXTNaKDAV_Vykon_05(txt);
  TRec_PojVykony05 &v = novyRadek(d.Vykony, d.VykonyPocet, d.VykonyInd, d.Zahlavi.Rec_PojDoklady);
  v.datVyk = r.vdat;
  v.cisPojist = r.vrod.trimmed();
  v.kod = r.vkod.trimmed();
  // The count is fixed at one procedure per line, and it has to be set before ocenVykon multiplies
  // by it.
  v.pocet = 1;
  v.dia = r.vdia.trimmed();
  if (k.Aktualizovat)
    ocenVykon(v, k);
}

// The layouts of this kind differ in how the text is cut into fields; after the conversion the
// same reader, lecivo, handles them.
void AddLecivo_KDAVTXT_DR6(TDokladPoj_03 &d, const TRec_KDAVTXT_Lecivo_03_DR6 &txt, const TKontextCteni &k) {
  lecivo(d, PrevedKDAVTXTNaKDAV_Lecivo_03_DR6(txt), k);
}
void AddLecivo_KDAVTXT_DR6_072006(TDokladPoj_03 &d, const TRec_KDAVTXT_Lecivo_03_DR6_072006 &txt, const TKontextCteni &k) {
  lecivo(d, PrevedKDAVTXTNaKDAV_Lecivo_03_DR6_072006(txt), k);
}
void AddLecivo_KDAVTXT_DR62_042012(TDokladPoj_03 &d, const TRec_KDAVTXT_Lecivo_03_DR62_042012 &txt,
                                   const TKontextCteni &k) {
  const TRec_KDAV_Lecivo_03_DR62_042012 r = PrevedKDAVTXTNaKDAV_Lecivo_03_DR62_042012(txt);
  TRec_PojLeciva &l = lecivo(d, r, k);
  // Just this layout brings a diagnosis with the item. The field is left untouched when the record
  // has none.
  if (!r.lvdg.isEmpty())
    l.dia = r.lvdg.trimmed();
}
// The 03s layouts add the qualification and tooth fields. They are set on the returned line before
// another one is appended, while the reference still holds.
void AddLecivo_KDAVTXT_DR6(TDokladPoj_03s &d, const TRec_KDAVTXT_Lecivo_03s_DR6 &txt, const TKontextCteni &k) {
  const TRec_KDAV_Lecivo_03s r = PrevedKDAVTXTNaKDAV_Lecivo_03s_DR6(txt);
  TRec_PojLeciva &l = lecivo(d, r, k);
  l.kva = r.lkva.trimmed();
  l.zub = r.lzub.trimmed();
}
void AddLecivo_KDAVTXT_DR6_072006(TDokladPoj_03s &d, const TRec_KDAVTXT_Lecivo_03s_DR6_072006 &txt,
                                  const TKontextCteni &k) {
  const TRec_KDAV_Lecivo_03s r = PrevedKDAVTXTNaKDAV_Lecivo_03s_DR6_072006(txt);
  TRec_PojLeciva &l = lecivo(d, r, k);
  l.kva = r.lkva.trimmed();
  l.zub = r.lzub.trimmed();
}

// `datVyd` set here becomes the date of the aids added later, and with it the date their price is
// looked up for.
void SetZahlavi_KDAVTXT(TDokladPoj_12 &d, const TRec_KDAVTXT_Doklad_12 &txt, const TRec_KDAV_CommDavka &davka) {
  const TRec_KDAV_Doklad_12 r = PrevedKDAVTXTNaKDAV_Doklad_12(txt);
  TRec_PojDoklady12 &h = d.Zahlavi.Rec_PojDoklady12;
  zDavky(h, davka, "12");
  // No document number is taken from the record. The zero also passes into the lines, as novyRadek
  // copies it from the header.
  h.dokl = 0;
  h.ldoklpo = 0;
  h.cispojist = r.brod.trimmed();
  h.dia = r.bdg1.trimmed();
  h.icpZad = r.blek.trimmed();
  h.datZad = r.bdne;
  h.datVyd = r.bdat;
  h.rodPris = r.bpri.trimmed();
  h.uhrada = r.bhra.trimmed();
  h.zvlPol = r.bzvl.trimmed();
}

namespace {
// Like kind 12, it sets no document number and provides `datVyd` for the aids. `datZad` is left to
// the caller, since just one of the two layouts supplies it.
void zahlavi14(TRec_PojDoklady14 &h, const TRec_KDAV_Doklad_14 &r, const TRec_KDAV_CommDavka &davka) {
  zDavky(h, davka, "14");
  h.dokl = 0;
  h.ldoklpo = 0;
  h.cispojist = r.frod.trimmed();
  h.dia = r.fdg1.trimmed();
  h.icpZad = r.flek.trimmed();
  h.datVyd = r.fdat;
  h.rodPris = r.fpri.trimmed();
  h.uhrada = r.fhra.trimmed();
  h.zvlPol = r.fzvl.trimmed();
  h.indSkupina = r.mko2.trimmed();
}
} // namespace

void SetZahlavi_KDAVTXT(TDokladPoj_14 &d, const TRec_KDAVTXT_Doklad_14 &txt, const TRec_KDAV_CommDavka &davka) {
  zahlavi14(d.Zahlavi.Rec_PojDoklady14, PrevedKDAVTXTNaKDAV_Doklad_14(txt), davka);
}
void SetZahlavi_KDAVTXT_DR62_062013(TDokladPoj_14 &d, const TRec_KDAVTXT_Doklad_14_DR62_062013 &txt,
                                    const TRec_KDAV_CommDavka &davka) {
  const TRec_KDAV_Doklad_14_DR62_062013 r = PrevedKDAVTXTNaKDAV_Doklad_14_DR62_062013(txt);
  zahlavi14(d.Zahlavi.Rec_PojDoklady14, r, davka);
  // Set after the shared reader, which does not write this field.
  d.Zahlavi.Rec_PojDoklady14.datZad = r.fdatvy;
}

// This layout has one text for each end of the journey. It goes whole into the street field; town,
// postcode and address identifiers stay at their defaults.
void SetZahlavi_KDAVTXT_DR6(TDokladPoj_34 &d, const TRec_KDAVTXT_Doklad_34_DR6 &txt, const TRec_KDAV_CommDavka &davka) {
  const TRec_KDAV_Doklad_34_DR6 r = PrevedKDAVTXTNaKDAV_Doklad_34_DR6(txt);
  TRec_PojDoklady34 &h = d.Zahlavi.Rec_PojDoklady34;
  zahlavi34(h, r, davka);
  h.doprovod = r.tdopr;
  h.odkudUlice = r.todk.trimmed();
  h.kamUlice = r.tkam.trimmed();
}
// Here the addresses come in parts, together with the departure and arrival times, and adresy34
// places them.
void SetZahlavi_KDAVTXT_DR62_072009(TDokladPoj_34 &d, const TRec_KDAVTXT_Doklad_34_DR62_072009 &txt,
                                    const TRec_KDAV_CommDavka &davka) {
  const TRec_KDAV_Doklad_34_DR62_072009 r = PrevedKDAVTXTNaKDAV_Doklad_34_DR62_072009(txt);
  zahlavi34(d.Zahlavi.Rec_PojDoklady34, r, davka);
  adresy34(d.Zahlavi.Rec_PojDoklady34, r);
}
void SetZahlavi_KDAVTXT_DR62_042018(TDokladPoj_34 &d, const TRec_KDAVTXT_Doklad_34_DR62_042018 &txt,
                                    const TRec_KDAV_CommDavka &davka) {
  const TRec_KDAV_Doklad_34_DR62_042018 r = PrevedKDAVTXTNaKDAV_Doklad_34_DR62_042018(txt);
  zahlavi34(d.Zahlavi.Rec_PojDoklady34, r, davka);
  adresy34(d.Zahlavi.Rec_PojDoklady34, r);
  // The one field this layout adds to those shared with the layout above.
  d.Zahlavi.Rec_PojDoklady34.imobilniPacient = r.ipac;
}

// Leaves `icpZad` at its default; the two variants below fill it from `hicp`.
void SetZahlavi_KDAVTXT_DR6(TDokladPoj_36 &d, const TRec_KDAVTXT_Doklad_36_DR6 &txt, const TRec_KDAV_CommDavka &davka) {
  zahlavi36(d.Zahlavi.Rec_PojDoklady36, PrevedKDAVTXTNaKDAV_Doklad_36_DR6(txt), davka);
}
void SetZahlavi_KDAVTXT_DR62(TDokladPoj_36 &d, const TRec_KDAVTXT_Doklad_36_DR62 &txt, const TRec_KDAV_CommDavka &davka) {
  const TRec_KDAV_Doklad_36_DR62 r = PrevedKDAVTXTNaKDAV_Doklad_36_DR62(txt);
  zahlavi36(d.Zahlavi.Rec_PojDoklady36, r, davka);
  d.Zahlavi.Rec_PojDoklady36.icpZad = r.hicp.trimmed();
}
void SetZahlavi_KDAVTXT_DR62_012010(TDokladPoj_36 &d, const TRec_KDAVTXT_Doklad_36_DR62_012010 &txt,
                                    const TRec_KDAV_CommDavka &davka) {
  const TRec_KDAV_Doklad_36_DR62_012010 r = PrevedKDAVTXTNaKDAV_Doklad_36_DR62_012010(txt);
  zahlavi36(d.Zahlavi.Rec_PojDoklady36, r, davka);
  d.Zahlavi.Rec_PojDoklady36.icpZad = r.hicp.trimmed();
}

// As with kind 05, no insured person is set here; each line names its own.
void SetZahlavi_KDAVTXT(TDokladPoj_80 &d, const TRec_KDAVTXT_Doklad_80 &txt, const TRec_KDAV_CommDavka &davka) {
  const TRec_KDAV_Doklad_80 r = PrevedKDAVTXTNaKDAV_Doklad_80(txt);
  TRec_PojDoklady &h = d.Zahlavi.Rec_PojDoklady;
  zDavky(h, davka, "80");
  h.dokl = r.hcid;
  h.ldoklpo = r.hcid;
  h.icp = r.hicp.trimmed();
  h.odb = r.hodb.trimmed();
  h.kodpoj = r.hcpo.trimmed();
}

// The price from the record is passed on as it stands and remains when re-pricing is off.
void AddPomucka_KDAVTXT(TDokladPoj_12 &d, const TRec_KDAVTXT_Pomucka_12 &txt, const TKontextCteni &k) {
  const TRec_KDAV_Pomucka_12 r = PrevedKDAVTXTNaKDAV_Pomucka_12(txt);
  pomucka(d.Pomucky, d.PomuckyPocet, d.PomuckyInd, d.Zahlavi.Rec_PojDoklady12, r.mko1, r.mfi1, k);
}
void AddPomucka_KDAVTXT(TDokladPoj_14 &d, const TRec_KDAVTXT_Pomucka_14 &txt, const TKontextCteni &k) {
  const TRec_KDAV_Pomucka_14 r = PrevedKDAVTXTNaKDAV_Pomucka_14(txt);
  // The flag is written straight into the line that pomucka has just appended and returned.
  pomucka(d.Pomucky, d.PomuckyPocet, d.PomuckyInd, d.Zahlavi.Rec_PojDoklady14, r.mko1, r.mfi1, k).zvl = r.rpzu1.trimmed();
}

// The header must be read before the lines: `datTrans` stands in for the date the line's record
// does not supply, and the tariff lookup depends on it.
void AddVykon_KDAVTXT(TDokladPoj_34 &d, const TRec_KDAVTXT_Vykon_34 &txt, const TKontextCteni &k) {
  const TRec_KDAV_Vykon_34 r = PrevedKDAVTXTNaKDAV_Vykon_34(txt);
  TRec_PojVykony &v = novyRadek(d.Vykony, d.VykonyPocet, d.VykonyInd, d.Zahlavi.Rec_PojDoklady34);
  v.datVyk = d.Zahlavi.Rec_PojDoklady34.datTrans;
  v.kod = r.vkod.trimmed();
  // Without re-pricing the points and the amount keep the defaults of a new row.
  v.pocet = qint16(r.vpoc);
  if (k.Aktualizovat)
    ocenDopravu(v, v.kod, k);
}

// In this layout `vcil` is the whole destination and goes into the street field.
void AddVykon_KDAVTXT_DR6(TDokladPoj_36 &d, const TRec_KDAVTXT_Vykon_36_DR6 &txt, const TKontextCteni &k) {
  const TRec_KDAV_Vykon_36_DR6 r = PrevedKDAVTXTNaKDAV_Vykon_36_DR6(txt);
  TRec_PojVykony36 &v = cesta36(d, r, true);
  v.odjezd = r.vodj;
  v.prijezd = r.vpri;
  v.cilUlice = r.vcil.trimmed();
  body36(d, v, k);
}
// Here `vcil` is just the town, as the street has its own field `vadr`. The same field name
// therefore fills a different column than in the layout above.
void AddVykon_KDAVTXT_DR62_072009(TDokladPoj_36 &d, const TRec_KDAVTXT_Vykon_36_DR62_072009 &txt, const TKontextCteni &k) {
  const TRec_KDAV_Vykon_36_DR62_072009 r = PrevedKDAVTXTNaKDAV_Vykon_36_DR62_072009(txt);
  TRec_PojVykony36 &v = cesta36(d, r, true);
  v.odjezd = r.vodj;
  v.prijezd = r.vpri;
  v.cilIdAdr = r.idadr.trimmed();
  v.cilTypAdr = r.typadr.trimmed();
  v.cilObec = r.vcil.trimmed();
  v.cilUlice = r.vadr.trimmed();
  v.cilPsc = r.vpsc.trimmed();
  body36(d, v, k);
}

namespace {
// Shared by the two layouts that give both ends of the trip in parts. They bring no amount, so
// cesta36 is told to leave `pma` and the diagnosis alone.
void cesta36Nova(TDokladPoj_36 &d, const TRec_KDAV_Vykon_36_DR62_012010 &r, const TKontextCteni &k) {
  TRec_PojVykony36 &v = cesta36(d, r, false);
  v.odkudIdAdr = r.oidadr.trimmed();
  v.odkudTypAdr = r.otypadr.trimmed();
  v.odkudObec = r.odkud1.trimmed();
  v.odkudUlice = r.odkud2.trimmed();
  v.odkudPsc = r.opsc.trimmed();
  v.cilIdAdr = r.kidadr.trimmed();
  v.cilTypAdr = r.ktypadr.trimmed();
  v.cilObec = r.kam1.trimmed();
  v.cilUlice = r.kam2.trimmed();
  v.cilPsc = r.kpsc.trimmed();
  // The writer names the insurer of a patient of another insurer in `vcpo` and leaves the number out.
  const QString vcpo = r.vcpo.trimmed();
  // The trip gets an insurer of its own just when it differs from the document's: with the
  // document at 111, `vcpo` 205 sets `kodPoj` to 205, while 111 or blanks leave it at its default.
  // The comparison needs the header read first.
  if (!vcpo.isEmpty() && vcpo != d.Zahlavi.Rec_PojDoklady36.kodpoj)
    v.kodPoj = vcpo;
  body36(d, v, k);
}
} // namespace

void AddVykon_KDAVTXT_DR62_012010(TDokladPoj_36 &d, const TRec_KDAVTXT_Vykon_36_DR62_012010 &txt, const TKontextCteni &k) {
  cesta36Nova(d, PrevedKDAVTXTNaKDAV_Vykon_36_DR62_012010(txt), k);
}
void AddVykon_KDAVTXT_DR62_072024(TDokladPoj_36 &d, const TRec_KDAVTXT_Vykon_36_DR62_072024 &txt, const TKontextCteni &k) {
  cesta36Nova(d, PrevedKDAVTXTNaKDAV_Vykon_36_DR62_072024(txt), k);
}

// The lines of kind 80 carry persons and no prices, so no reading context is passed in.
void AddVykon_KDAVTXT(TDokladPoj_80 &d, const TRec_KDAVTXT_Vykon_80 &txt) {
  const TRec_KDAV_Vykon_80 r = PrevedKDAVTXTNaKDAV_Vykon_80(txt);
  TRec_PojVykony80 &v = novyRadek(d.Vykony, d.VykonyPocet, d.VykonyInd, d.Zahlavi.Rec_PojDoklady);
  v.datVyk = r.idat;
  v.cisPojist = r.icip.trimmed();
  v.prijmeni = r.ipri.trimmed();
  v.jmeno = r.ijme.trimmed();
}

// The number is not checked against a codebook. The type O is set here because the record itself
// does not supply one.
void AddODiagnoza_KDAVTXT(TDokladPoj_ODiagnozy &d, const TRec_KDAVTXT_ODiagnoza &txt) {
  const TRec_KDAV_ODiagnoza r = PrevedKDAVTXTNaKDAV_ODiagnoza(txt);
  TRec_PojDiagnozy g;
  g.typ = QStringLiteral("O");
  g.dia = r.gcis.trimmed();
  d.AddODiagnoza(g);
}

// Translates the code before building the row, so a compensation without a counterpart leaves no
// trace in the document. This happens without an error, and the caller gets no signal.
void AddNahrada_KDAVTXT(TDokladPoj_Nahrady &d, const TRec_KDAVTXT_Nahrada &txt, const TKontextCteni &k) {
  const QString kod = k.kodNahradyPraxe(PrevedKDAVTXTNaKDAV_Nahrada(txt).ntyp.trimmed());
  if (kod.isEmpty())
    return;
  TRec_PojNahrady n;
  n.nah = kod;
  d.AddNahrada(n);
}

// In kind 05 a compensation belongs to a person's line, not to the document, so the lines must be
// read before their compensations.
void AddNahrada_KDAVTXT(TDokladPoj_05 &d, const TRec_KDAVTXT_Nahrada_05 &txt, const TKontextCteni &k) {
  const TRec_KDAV_Nahrada_05 r = PrevedKDAVTXTNaKDAV_Nahrada_05(txt);
  const QString kod = k.kodNahradyPraxe(r.ntyp.trimmed());
  if (kod.isEmpty())
    return;
  // The first line of the person that has no compensation yet takes the code. With two lines for
  // one person, the first compensation goes to the first line and the second to the next; a third
  // finds no free line and is dropped.
  for (qint32 i = 0; i < d.VykonyPocet; ++i) {
    TRec_PojVykony05 &v = d.Vykony[size_t(i)];
    // `cisPojist` was trimmed when the line was read, so the number here is trimmed too; padding
    // would otherwise prevent the match.
    if (v.cisPojist == r.nrod.trimmed() && v.nah.isEmpty()) {
      v.nah = kod;
      return;
    }
  }
}

} // namespace hx::billing
