// The data-interface records of the documents in memory, built field by field from the document.
#include "billing/run/zaznamy_dokladu.h"

#include <cmath>

namespace hx::billing {

namespace {

// Fills data-interface records from a document in memory, one function for each kind of header or
// line. Some functions convert the typed record to its text form at once; others return it typed,
// leaving the conversion to the caller. Headers take the provider's number and the price switch
// from the context, and compensations take their batch codes from its codebook lists. No state is
// kept between calls, so the caller decides the order of the records and passes the document's
// place and the line's index, which counts from zero.
QString poskytovatel(const TRec_PojDoklady &h, bool icInsteadIcp, const TKontextZaznamu &k) {
  return icInsteadIcp ? k.ic : h.icp;
}
// Without price attributes the header total is a default Currency, whatever the document holds.
Currency castkaCelkem(Currency kc, const TKontextZaznamu &k) { return k.kdavkyVcetneCenovychAtributu ? kc : Currency(); }
// The total is cut once, as a sum, while procedure lines are rounded down one by one. With lines
// of 10.6 and 10.6 and a total of 21.2, the lines carry 10 and 10 but the header 21.
qint32 bodyCelkem(double body, const TKontextZaznamu &k) {
  return k.kdavkyVcetneCenovychAtributu ? qint32(std::trunc(body)) : 0;
}

// Shared by the 01 and 01s headers, so a field changed here changes in both.
TRec_KDAV_Doklad_01 zahlavi01(const TZahlaviPoj_Vyk &z, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k) {
  const TRec_PojDoklady &h = z.Rec_PojDoklady;
  TRec_KDAV_Doklad_01 r;
  r.typ = QStringLiteral("A");
  r.hcid = h.dokl;
  r.hpor = porDok;
  r.hcpo = h.kodpoj;
  r.htpp = QStringLiteral("1");
  r.hico = poskytovatel(h, icInsteadIcp, k);
  r.hvar = h.stred;
  r.hodb = h.odb;
  r.hrod = h.cispojist;
  r.hzdg = h.dia;
  r.hccel = castkaCelkem(z.KcCelkem, k);
  r.hcbod = bodyCelkem(z.BodyCelkem, k);
  return r;
}

// The medicine header, shared by 03 and 03s. Unlike zahlavi01 it sets neither the insurer, the
// diagnosis nor the points.
TRec_KDAV_Doklad_03 zahlavi03(const TZahlaviPoj_Lec &z, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k) {
  const TRec_PojDoklady &h = z.Rec_PojDoklady;
  TRec_KDAV_Doklad_03 r;
  r.typ = QStringLiteral("Z");
  r.hcid = h.dokl;
  r.hpor = porDok;
  r.hico = poskytovatel(h, icInsteadIcp, k);
  r.hvar = h.stred;
  r.hodb = h.odb;
  r.hrod = h.cispojist;
  r.hccel = castkaCelkem(z.KcCelkem, k);
  return r;
}

} // namespace

// The position in Kody selects the entry of KodyNah, so the two lists must keep the same order; of
// duplicate codes the first counts. With Kody A, B, C and KodyNah 1, 2, the code B gives 2, while
// C has the index 2, past the end, and gives an empty string.
QString TKontextZaznamu::kodNahradyDavky(const QString &nah) const {
  const qsizetype i = Kody.indexOf(nah);
  return i < 0 || i >= KodyNah.size() ? QString() : KodyNah[i];
}

TRec_KDAVTXT_Doklad_01 GetZahlavi_KDAVTXT(const TDokladPoj_01 &d, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k) {
  return PrevedKDAVNaKDAVTXT_Doklad_01(zahlavi01(d.Zahlavi, porDok, icInsteadIcp, k));
}
TRec_KDAVTXT_Doklad_01s GetZahlavi_KDAVTXT(const TDokladPoj_01s &d, qint16 porDok, bool icInsteadIcp,
                                           const TKontextZaznamu &k) {
  // The 01s record is initialised from the common header; what it has beyond that keeps its
  // defaults.
  return PrevedKDAVNaKDAVTXT_Doklad_01s(TRec_KDAV_Doklad_01s{zahlavi01(d.Zahlavi, porDok, icInsteadIcp, k)});
}

TRec_KDAVTXT_Doklad_06 GetZahlavi_KDAVTXT(const TDokladPoj_06 &d, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k) {
  const TRec_PojDoklady &h = d.Zahlavi.Rec_PojDoklady;
  TRec_KDAV_Doklad_06 r;
  r.typ = QStringLiteral("E");
  r.ecid = h.dokl;
  r.epor = porDok;
  r.ecpo = h.kodpoj;
  r.etpp = QStringLiteral("1");
  r.eico = poskytovatel(h, icInsteadIcp, k);
  r.evar = h.stred;
  r.eodb = h.odb;
  r.erod = h.cispojist;
  r.ezdg = h.dia;
  // The fields ending in Zad describe the requesting side and stand beside the document's own
  // provider, department and specialty.
  r.eicz = h.icpZad;
  r.edat = h.datZad;
  r.eccel = castkaCelkem(d.Zahlavi.KcCelkem, k);
  r.ecbod = bodyCelkem(d.Zahlavi.BodyCelkem, k);
  r.eodz = h.odbZad;
  r.evarz = h.stredZad;
  return PrevedKDAVNaKDAVTXT_Doklad_06(r);
}

TRec_KDAVTXT_Doklad_03 GetZahlavi_KDAVTXT(const TDokladPoj_03 &d, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k) {
  return PrevedKDAVNaKDAVTXT_Doklad_03(zahlavi03(d.Zahlavi, porDok, icInsteadIcp, k));
}
TRec_KDAVTXT_Doklad_03s GetZahlavi_KDAVTXT(const TDokladPoj_03s &d, qint16 porDok, bool icInsteadIcp,
                                           const TKontextZaznamu &k) {
  return PrevedKDAVNaKDAVTXT_Doklad_03s(TRec_KDAV_Doklad_03s{zahlavi03(d.Zahlavi, porDok, icInsteadIcp, k)});
}

TRec_KDAVTXT_Doklad_05 GetZahlavi_KDAVTXT(const TDokladPoj_05 &d, qint16 porDok, bool icInsteadIcp, const TKontextZaznamu &k) {
  // This header has no insured person's number and no diagnosis: lines of document 05 carry their
  // own, because they may belong to different people.
  const TRec_PojDoklady &h = d.Zahlavi.Rec_PojDoklady;
  TRec_KDAV_Doklad_05 r;
  r.typ = QStringLiteral("P");
  r.pcid = h.dokl;
  r.pcpo = h.kodpoj;
  r.pico = poskytovatel(h, icInsteadIcp, k);
  r.pvar = h.stred;
  r.podb = h.odb;
  r.phcel = castkaCelkem(d.Zahlavi.KcCelkem, k);
  r.pcbod = bodyCelkem(d.Zahlavi.BodyCelkem, k);
  r.ppor = porDok;
  return PrevedKDAVNaKDAVTXT_Doklad_05(r);
}

// Takes no context: neither the provider's number nor a total is written, so the price switch has
// no effect on this header.
TRec_KDAVTXT_Doklad_12 GetZahlavi_KDAVTXT(const TDokladPoj_12 &d, qint16 porDok) {
  const TRec_PojDoklady12 &h = d.Zahlavi.Rec_PojDoklady12;
  TRec_KDAV_Doklad_12 r;
  r.typ = QStringLiteral("B");
  r.bpor = porDok;
  r.brod = h.cispojist;
  r.bdat = h.datVyd;
  r.blek = h.icpZad;
  r.bpri = h.rodPris;
  r.bhra = h.uhrada;
  r.bzvl = h.zvlPol;
  r.bdg1 = h.dia;
  r.bdne = h.datZad;
  return PrevedKDAVNaKDAVTXT_Doklad_12(r);
}

// The field names are no guide to the dates: datVyd fills both fdat and fvyd, while datZad goes to
// fdatvy. The record is returned typed, so the caller converts it.
TRec_KDAV_Doklad_14_DR62_092021 ZahlaviDokladu14(const TDokladPoj_14 &d, qint16 porDok) {
  const TRec_PojDoklady14 &h = d.Zahlavi.Rec_PojDoklady14;
  TRec_KDAV_Doklad_14_DR62_092021 r;
  r.typ = QStringLiteral("F");
  r.fpor = porDok;
  r.frod = h.cispojist;
  r.fdat = h.datVyd;
  r.flek = h.icpZad;
  r.fpri = h.rodPris;
  r.fhra = h.uhrada;
  r.fzvl = h.zvlPol;
  r.mko2 = h.indSkupina;
  r.fdg1 = h.dia;
  r.fdatvy = h.datZad;
  r.fvyd = h.datVyd;
  return r;
}

TRec_KDAV_Doklad_34_DR62_042018 ZahlaviDokladu34(const TDokladPoj_34 &d, qint16 porDok, bool icInsteadIcp,
                                                 const TKontextZaznamu &k) {
  const TRec_PojDoklady34 &h = d.Zahlavi.Rec_PojDoklady34;
  TRec_KDAV_Doklad_34_DR62_042018 r;
  r.typ = QStringLiteral("T");
  r.tcid = h.dokl;
  r.tpor = porDok;
  r.tcpo = h.kodpoj;
  r.ttpp = QStringLiteral("1");
  // The same choice as in poskytovatel, written out here and in ZahlaviDokladu36 for their own
  // header types; a change of the rule has to be made in all three places.
  r.tico = icInsteadIcp ? k.ic : h.icp;
  r.tvar = h.stred;
  r.todb = h.odbZad;
  r.trod = h.cispojist;
  r.tzdg = h.dia;
  r.ticz = h.icpZad;
  r.tccel = castkaCelkem(d.Zahlavi.KcCelkem, k);
  r.tcbod = bodyCelkem(d.Zahlavi.BodyCelkem, k);
  r.tspz = h.spz;
  r.tdut = h.datTrans;
  r.tdopr = h.doprovod;
  r.todj = h.odjezd;
  r.tpri = h.prijezd;
  // The start of the journey fills the fields from oidadr to opsc and its destination those from
  // tidadr to tpsc, in the same order: address id, address type, town, street, postcode.
  r.oidadr = h.odkudIdAdr;
  r.otypadr = h.odkudTypAdr;
  r.odk1 = h.odkudObec;
  r.odk2 = h.odkudUlice;
  r.opsc = h.odkudPsc;
  r.tidadr = h.kamIdAdr;
  r.ttypadr = h.kamTypAdr;
  r.tadr1 = h.kamObec;
  r.tadr2 = h.kamUlice;
  r.tpsc = h.kamPsc;
  r.ipac = h.imobilniPacient;
  return r;
}

TRec_KDAV_Doklad_36_DR62_012010 ZahlaviDokladu36(const TDokladPoj_36 &d, qint16 porDok, bool icInsteadIcp,
                                                 const TKontextZaznamu &k) {
  const TRec_PojDoklady36 &h = d.Zahlavi.Rec_PojDoklady36;
  TRec_KDAV_Doklad_36_DR62_012010 r;
  r.typ = QStringLiteral("J");
  r.hcid = h.dokl;
  r.hcpo = h.kodpoj;
  r.hico = icInsteadIcp ? k.ic : h.icp;
  r.hvar = h.stred;
  r.hodb = h.odb;
  r.hcel = castkaCelkem(d.Zahlavi.KcCelkem, k);
  r.hbod = bodyCelkem(d.Zahlavi.BodyCelkem, k);
  r.hpor = porDok;
  r.hkod = h.kodDop;
  // The requesting side's number goes here and the document's own provider to hico. In the header
  // of document 80 a field of the same name holds the provider instead.
  r.hicp = h.icpZad;
  return r;
}

// The context serves only for the provider's number: this header has no place in the batch and no
// totals, but states the year and month.
TRec_KDAVTXT_Doklad_80 GetZahlavi_KDAVTXT(const TDokladPoj_80 &d, bool icInsteadIcp, const TKontextZaznamu &k) {
  const TRec_PojDoklady &h = d.Zahlavi.Rec_PojDoklady;
  TRec_KDAV_Doklad_80 r;
  r.typ = QStringLiteral("H");
  r.hcpo = h.kodpoj;
  r.hicp = poskytovatel(h, icInsteadIcp, k);
  r.hcid = h.dokl;
  r.hrok = h.rok;
  r.hmes = h.mesic;
  r.hodb = h.odb;
  return PrevedKDAVNaKDAVTXT_Doklad_80(r);
}

TRec_KDAV_Vykon_01s VykonDokladu01(const TDokladPoj_Vyk &d, qint32 vykId, bool zubni) {
  const TRec_PojVykony &v = d.Vykony.at(size_t(vykId));
  TRec_KDAV_Vykon_01s r;
  r.typ = QStringLiteral("V");
  r.vdat = v.datVyk;
  r.vkod = v.kod;
  r.vpoc = v.pocet;
  r.vodb = v.odb;
  r.vdia = v.dia;
  // Rounded down on each line and written whether or not batches carry price attributes, since the
  // switch reaches only the header totals.
  r.vbod = qint32(std::floor(v.body));
  // For other than dental lines both fields keep their defaults, so one record type serves both
  // kinds of document.
  if (zubni) {
    r.vkva = v.kva;
    r.vzub = v.zub;
  }
  return r;
}

// Neither the points nor the diagnosis of the line is passed on; the header of document 06 carries
// the diagnosis and the total points.
TRec_KDAVTXT_Vykon_06 GetVykon_KDAVTXT(const TDokladPoj_06 &d, qint32 vykId) {
  const TRec_PojVykony &v = d.Vykony.at(size_t(vykId));
  TRec_KDAV_Vykon_06 r;
  r.typ = QStringLiteral("V");
  r.vdat = v.datVyk;
  r.vkod = v.kod;
  r.vpoc = v.pocet;
  return PrevedKDAVNaKDAVTXT_Vykon_06(r);
}

TRec_KDAV_Lecivo_03_DR62_042012 LecivoDokladu03(const TDokladPoj_Lec &d, qint32 lecId, bool sZvlastnimPriznakem) {
  const TRec_PojLeciva &l = d.Leciva.at(size_t(lecId));
  TRec_KDAV_Lecivo_03_DR62_042012 r;
  r.typ = QStringLiteral("L");
  r.ldat = l.datLec;
  r.ltpr = l.typKod;
  // Set only on request, so that a caller whose layout has no such mark can leave the field at its
  // default.
  if (sZvlastnimPriznakem)
    r.lzvl = l.zvl;
  r.lkod = l.kod;
  r.lmno = l.mno;
  r.lfin = l.cena;
  r.lvdg = l.dia;
  return r;
}

// The dental form of the line: it carries kva and zub, where LecivoDokladu03 carries the diagnosis
// and the optional mark.
TRec_KDAV_Lecivo_03s LecivoDokladu03s(const TDokladPoj_Lec &d, qint32 lecId) {
  const TRec_PojLeciva &l = d.Leciva.at(size_t(lecId));
  TRec_KDAV_Lecivo_03s r;
  r.typ = QStringLiteral("L");
  r.ldat = l.datLec;
  r.ltpr = l.typKod;
  r.lkod = l.kod;
  r.lmno = l.mno;
  r.lfin = l.cena;
  r.lkva = l.kva;
  r.lzub = l.zub;
  return r;
}

TRec_KDAVTXT_Vykon_05 GetVykon_KDAVTXT(const TDokladPoj_05 &d, qint32 vykId) {
  const TRec_PojVykony05 &v = d.Vykony.at(size_t(vykId));
  TRec_KDAV_Vykon_05 r;
  r.typ = QStringLiteral("V");
  r.vdat = v.datVyk;
  // The insured person is named on the line, and GetNahrada_KDAVTXT repeats the same number for
  // the line's compensation, which ties the two records to one person.
  r.vrod = v.cisPojist;
  r.vkod = v.kod;
  r.vdia = v.dia;
  return PrevedKDAVNaKDAVTXT_Vykon_05(r);
}

bool GetNahrada_KDAVTXT(const TDokladPoj_05 &d, qint32 vykId, const TKontextZaznamu &k, TRec_KDAVTXT_Nahrada_05 &rec) {
  const TRec_PojVykony05 &v = d.Vykony.at(size_t(vykId));
  // Checked before the lookup, so that an empty entry in the codebook cannot match a line without
  // compensation.
  if (v.nah.isEmpty())
    return false;
  const QString kod = k.kodNahradyDavky(v.nah);
  if (kod.isEmpty())
    return false;
  TRec_KDAV_Nahrada_05 r;
  r.typ = QStringLiteral("N");
  r.nrod = v.cisPojist;
  r.ntyp = kod;
  // Assigned only after both checks, so a false result leaves the caller's record untouched.
  rec = PrevedKDAVNaKDAVTXT_Nahrada_05(r);
  return true;
}

TRec_KDAVTXT_Pomucka_12 GetPomucka_KDAVTXT(const TDokladPoj_12 &d, qint32 pomId) {
  const TRec_PojLeciva &l = d.Pomucky.at(size_t(pomId));
  TRec_KDAV_Pomucka_12 r;
  r.typ = QStringLiteral("M");
  r.mko1 = l.kod;
  r.mfi1 = l.cena;
  return PrevedKDAVNaKDAVTXT_Pomucka_12(r);
}

TRec_KDAV_Pomucka_14 PomuckaDokladu14(const TDokladPoj_14 &d, qint32 pomId) {
  const TRec_PojLeciva &l = d.Pomucky.at(size_t(pomId));
  TRec_KDAV_Pomucka_14 r;
  r.typ = QStringLiteral("M");
  r.mko1 = l.kod;
  // An item marked neuctovat takes the price of the indication group from the header, even if it
  // has its own. Otherwise its own price counts, and the final price stands in for a zero one:
  // with cena 0 and konecnaCena 250 the record gets 250.
  r.mfi1 = l.neuctovat ? d.Zahlavi.Rec_PojDoklady14.indSkupinaCena : !l.cena.isZero() ? l.cena : l.konecnaCena;
  r.rpzu1 = l.zvl;
  return r;
}

TRec_KDAVTXT_Vykon_34 GetVykon_KDAVTXT(const TDokladPoj_34 &d, qint32 vykId) {
  const TRec_PojVykony &v = d.Vykony.at(size_t(vykId));
  TRec_KDAV_Vykon_34 r;
  r.typ = QStringLiteral("V");
  // The line has no date of its own in the record; the date of transport is in the header.
  r.vkod = v.kod;
  r.vpoc = v.pocet;
  // The points of a transport line are written as for other procedure lines, rounded down.
  r.vbod = qint32(std::floor(v.body));
  return PrevedKDAVNaKDAVTXT_Vykon_34(r);
}

TRec_KDAV_Vykon_36_DR62_072009 VykonDokladu36(const TDokladPoj_36 &d, qint32 vykId) {
  const TRec_PojVykony36 &v = d.Vykony.at(size_t(vykId));
  TRec_KDAV_Vykon_36_DR62_072009 r;
  r.typ = QStringLiteral("V");
  r.vdat = v.datVyk;
  r.vrod = v.cisPojist;
  r.vkm = v.pocet;
  // The price is written as the line has it: without a context the price switch cannot be
  // consulted here.
  r.vkc = v.pma;
  r.vdia = v.dia;
  r.vkn = v.nah;
  r.vodj = v.odjezd;
  r.vpri = v.prijezd;
  r.vcil = v.cilUlice;
  r.idadr = v.cilIdAdr;
  r.typadr = v.cilTypAdr;
  r.vadr = v.cilUlice;
  r.vpsc = v.cilPsc;
  return r;
}

TRec_KDAV_Vykon_36_DR62_012010 VykonDokladu36_DR62_012010(const TDokladPoj_36 &d, qint32 vykId) {
  const TRec_PojVykony36 &v = d.Vykony.at(size_t(vykId));
  const QString &kodPoj = d.Zahlavi.Rec_PojDoklady36.kodpoj;
  // An empty insurer on the line means the one of the header, so it does not count as different.
  const bool jinaPojistovna = !v.kodPoj.isEmpty() && v.kodPoj != kodPoj;
  TRec_KDAV_Vykon_36_DR62_012010 r;
  r.typ = QStringLiteral("V");
  r.vdat = v.datVyk;
  // A passenger of another insurer is written without a number, and vcpo names that insurer. With
  // 111 in the header, a line of 201 gives an empty vrod and vcpo 201; a line of 111, or one
  // without an insurer, keeps its number and gives 111.
  r.vrod = jinaPojistovna ? QString() : v.cisPojist;
  r.vkm = v.pocet;
  r.vkn = v.nah;
  r.oidadr = v.odkudIdAdr;
  r.otypadr = v.odkudTypAdr;
  r.odkud1 = v.odkudObec;
  r.odkud2 = v.odkudUlice;
  r.opsc = v.odkudPsc;
  r.kidadr = v.cilIdAdr;
  r.ktypadr = v.cilTypAdr;
  r.kam1 = v.cilObec;
  r.kam2 = v.cilUlice;
  r.kpsc = v.cilPsc;
  r.vcpo = jinaPojistovna ? v.kodPoj : kodPoj;
  return r;
}

TRec_KDAVTXT_Vykon_80 GetVykon_KDAVTXT(const TDokladPoj_80 &d, qint32 vykId) {
  const TRec_PojVykony80 &v = d.Vykony.at(size_t(vykId));
  TRec_KDAV_Vykon_80 r;
  r.typ = QStringLiteral("I");
  r.ipor = vykId + 1;
  r.ipri = v.prijmeni;
  r.ijme = v.jmeno;
  r.icip = v.cisPojist;
  r.idat = v.datVyk;
  return PrevedKDAVNaKDAVTXT_Vykon_80(r);
}

TRec_KDAVTXT_ODiagnoza GetODiagnoza_KDAVTXT(const TDokladPoj_ODiagnozy &d, qint32 diaId) {
  TRec_KDAV_ODiagnoza r;
  r.typ = QStringLiteral("G");
  r.gcis = d.ODiagnozy.at(size_t(diaId)).dia;
  return PrevedKDAVNaKDAVTXT_ODiagnoza(r);
}

// The result of the lookup alone decides: an unknown code and one without a batch code both return
// false, and the caller must then write no record.
bool GetNahrada_KDAVTXT(const TDokladPoj_Nahrady &d, qint32 nahId, const TKontextZaznamu &k, TRec_KDAVTXT_Nahrada &rec) {
  const QString kod = k.kodNahradyDavky(d.Nahrady.at(size_t(nahId)).nah);
  if (kod.isEmpty())
    return false;
  TRec_KDAV_Nahrada r;
  r.typ = QStringLiteral("N");
  r.ntyp = kod;
  rec = PrevedKDAVNaKDAVTXT_Nahrada(r);
  return true;
}

} // namespace hx::billing
