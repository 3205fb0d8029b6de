// The DASTA 3 file of an electronic lab request: element tree, file text and blocks.
#include "comm/lab/dasta_ezadanky.h"

#include "core/data/records_patients.h"
#include "core/data/records_practice.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

namespace hx::lab::ezad {

namespace {

// Builds a DASTA request as a tree of TUzel nodes in memory and turns it into XML text. The
// Dasta_Zapis functions append to the node they are given, so the order of calls is the order of
// elements in the file. TextSouboru then walks the finished tree through zapis, which passes
// attribute values and texts through this escaping; nodes must therefore hold raw text, or an
// ampersand would be escaped twice. Node and attribute names are written as they are.
QString escapuj(const QString &s, bool atribut) {
  QString r;
  r.reserve(s.size());
  for (const QChar c : s) {
    switch (c.unicode()) {
    case '&': r += QLatin1String("&amp;"); break;
    case '<': r += QLatin1String("&lt;"); break;
    case '>': r += QLatin1String("&gt;"); break;
    case '"': r += atribut ? QLatin1String("&quot;") : QLatin1String("\""); break;
    // An XML parser folds a raw carriage return into a line feed, so it goes out as a reference in
    // both places. Line feeds and tabs need that only in attributes, where a parser would turn
    // them into spaces.
    case '\r': r += atribut ? QLatin1String("&#13;") : QLatin1String("&#13;"); break;
    case '\n': r += atribut ? QLatin1String("&#10;") : QLatin1String("\n"); break;
    case '\t': r += atribut ? QLatin1String("&#9;") : QLatin1String("\t"); break;
    default: r += c;
    }
  }
  return r;
}

// Writes a node and its subtree, indented by one tab per level. A node has three forms:
// self-closed when it has neither children nor text, on one line when it has only text, and spread
// over lines when it has children. In the last form its own text is not written, so a node should
// carry one or the other.
void zapis(const TUzel &u, int uroven, QString &out) {
  out += QString(uroven, QLatin1Char('\t'));
  out += QLatin1Char('<') + u.nazev;
  for (const auto &[jmeno, hodnota] : u.atributy)
    out += QLatin1Char(' ') + jmeno + QLatin1String("=\"") + escapuj(hodnota, true) + QLatin1Char('"');
  if (u.deti.empty() && u.text.isEmpty()) {
    out += QLatin1String("/>\r\n");
    return;
  }
  out += QLatin1Char('>');
  if (u.deti.empty()) {
    out += escapuj(u.text, false) + QLatin1String("</") + u.nazev + QLatin1String(">\r\n");
    return;
  }
  out += QLatin1String("\r\n");
  for (const TUzel &d : u.deti)
    zapis(d, uroven + 1, out);
  out += QString(uroven, QLatin1Char('\t')) + QLatin1String("</") + u.nazev + QLatin1String(">\r\n");
}

void pokudNeprazdny(TUzel &u, const QString &jmeno, const QString &hodnota) {
  if (!hodnota.isEmpty())
    u.atribut(jmeno, hodnota);
}

// Leaves the element out when the text is empty; a direct pridej with an empty text would still
// write a self-closed element.
void textovy(TUzel &u, const QString &jmeno, const QString &text) {
  if (!text.isEmpty())
    u.pridej(jmeno).text = text;
}

void Dasta_ZapisAdresu(TUzel &uzel, const QString &typ, const QString &jmeno, const QString &adr, const QString &dop1,
                       const QString &psc, const QString &mesto) {
  TUzel &a = uzel.pridej(QStringLiteral("a"));
  a.atribut(QStringLiteral("typ"), typ);
  textovy(a, QStringLiteral("jmeno"), jmeno);
  textovy(a, QStringLiteral("adr"), adr);
  textovy(a, QStringLiteral("dop1"), dop1);
  textovy(a, QStringLiteral("psc"), psc);
  textovy(a, QStringLiteral("mesto"), mesto);
}

void Dasta_ZapisPojisteni(TUzel &uzel, const TRec_Kartoteka &pacient, TDateTime dnes) {
  TRec_KartotekaPojisteni p;
  p.pacId = pacient.id;
  p.datz = dnes;
  // An id of 0 skips the lookup. Without a record found for this patient and day no p element is
  // added at all.
  if (pacient.id == 0 || !NactiRec_KartotekaPojisteni(p))
    return;
  TUzel &e = uzel.pridej(QStringLiteral("p"));
  e.atribut(QStringLiteral("ind_oprav_sd"), QStringLiteral("N"));
  e.pridej(QStringLiteral("cispoj")).text = p.cisPojist;
  e.pridej(QStringLiteral("kodpoj")).text = p.kodPoj;
  textovy(e, QStringLiteral("typpoj"), p.pojisteni);
}

} // namespace

// The reference points into deti, so finish with one child before adding its sibling: growing the
// container may move the nodes.
TUzel &TUzel::pridej(const QString &jmeno) {
  deti.push_back(TUzel{});
  deti.back().nazev = jmeno;
  return deti.back();
}

// Keeps names unique within a node, as XML requires: a repeated name replaces the value and keeps
// its original position.
void TUzel::atribut(const QString &jmeno, const QString &hodnota) {
  for (auto &a : atributy)
    if (a.first == jmeno) {
      a.second = hodnota;
      return;
    }
  atributy.append({jmeno, hodnota});
}

// The result is still a QString. Whoever turns it into bytes must encode it as Windows-1250, or
// the declaration in the first line will be untrue.
QString TextSouboru(const TUzel &koren, const QString &doctype) {
  QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"no\"?>\r\n");
  out += doctype + QLatin1String("\r\n");
  zapis(koren, 0, out);
  return out;
}

// The code doubles as the value of the format attribute beside the text, so both must match. A
// time of 09:05:30 ends as T09:05 under DT and T09:05:30 under DTS; an unknown code gives an empty
// string.
QString Dasta_FormatDatCas(const QString &format, TDateTime hodnota) {
  const QDateTime t = hodnota.toDateTime();
  if (format == QLatin1String("D"))
    return t.toString(QStringLiteral("yyyy-MM-dd"));
  if (format == QLatin1String("DT"))
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm"));
  if (format == QLatin1String("DTS"))
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
  if (format == QLatin1String("MR"))
    return t.toString(QStringLiteral("yyyy-MM"));
  if (format == QLatin1String("R"))
    return t.toString(QStringLiteral("yyyy"));
  return {};
}

void Dasta_ZapisZahlavi(TUzel &koren, const QString &verze, const QString &cil, const TZdrojSouboru &zdroj) {
  const bool izip = cil == QLatin1String("IZIGATE");
  // Written empty to hold its place at the front; a later atribut call with the same name fills it
  // without changing the order.
  koren.atribut(QStringLiteral("id_soubor"), QString());
  koren.atribut(QStringLiteral("verze_ds"), verze);
  koren.atribut(QStringLiteral("verze_nclp"), QStringLiteral("02.01.01"));
  koren.atribut(QStringLiteral("bin_priloha"), QStringLiteral("T"));
  koren.atribut(QStringLiteral("ur"), izip ? QStringLiteral("T") : QStringLiteral("R"));
  koren.atribut(QStringLiteral("typ_odesm"), QStringLiteral("NN"));
  koren.atribut(QStringLiteral("ozn_soub"), QString());
  koren.atribut(QStringLiteral("potvrzeni"), izip ? QStringLiteral("P") : QStringLiteral("N"));
  koren.atribut(QStringLiteral("dat_vb"), Dasta_FormatDatCas(QStringLiteral("DTS"), zdroj.ted));
  TUzel &z = koren.pridej(QStringLiteral("zdroj_is"));
  z.atribut(QStringLiteral("kod_firmy"), QStringLiteral("TARVIN__"));
  z.atribut(QStringLiteral("kod_prog"), QStringLiteral("HX"));
  z.atribut(QStringLiteral("verze_prog"), zdroj.verzeProg);
}

void Dasta_ZapisAS(TUzel &uzel, const QString &cil) {
  TUzel &as = uzel.pridej(QStringLiteral("as"));
  const bool vnitrni = cil == QLatin1String("IZIGATE") || cil == QLatin1String("LAB");
  as.atribut(QStringLiteral("typ"), vnitrni ? QStringLiteral("I") : QStringLiteral("E"));
  if (cil == QLatin1String("IZIGATE"))
    as.pridej(QStringLiteral("vnitrni")).text = cil;
  else if (cil == QLatin1String("LAB"))
    as.pridej(QStringLiteral("vnitrni"));
  else
    as.pridej(QStringLiteral("obsah")).text = cil;
}

void Dasta_ZapisPM(TUzel &uzel, const QString &cil) { Dasta_ZapisAS(uzel, cil); }

void Dasta_ZapisIS(TUzel &uzel, const QString &cil, const QString &ico, const QString &icz, const QString &icp,
                   const QString &pcz) {
  // Written even when empty, unlike the three identifiers after it.
  uzel.atribut(QStringLiteral("ico"), ico);
  pokudNeprazdny(uzel, QStringLiteral("icz"), icz);
  pokudNeprazdny(uzel, QStringLiteral("icp"), icp);
  pokudNeprazdny(uzel, QStringLiteral("pcz"), pcz);
  Dasta_ZapisAS(uzel, cil);
}

// The name elements are always written, while birth date, sex and addresses appear only when
// filled.
void Dasta_ZapisIP(TUzel &uzel, const TRec_Kartoteka &pacient, TDateTime dnes) {
  uzel.atribut(QStringLiteral("id_pac"), pacient.rodCis);
  textovy(uzel, QStringLiteral("rodcis"), pacient.rodCis);
  uzel.pridej(QStringLiteral("jmeno")).text = pacient.jmeno;
  uzel.pridej(QStringLiteral("prijmeni")).text = pacient.prijmeni;
  if (!pacient.datNar.isNull()) {
    TUzel &d = uzel.pridej(QStringLiteral("dat_dn"));
    d.atribut(QStringLiteral("format"), QStringLiteral("D"));
    d.text = Dasta_FormatDatCas(QStringLiteral("D"), pacient.datNar);
  }
  textovy(uzel, QStringLiteral("sex"), pacient.pohlavi);
  const QString jmeno = SestavJmenoPacienta(pacient);
  // Street or town is enough for an address; a postcode alone does not produce one.
  if (!pacient.tUlice.isEmpty() || !pacient.tObec.isEmpty())
    Dasta_ZapisAdresu(uzel, QStringLiteral("1"), jmeno, pacient.tUlice, QString(), pacient.tPSC, pacient.tObec);
  if (!pacient.pUlice.isEmpty() || !pacient.pObec.isEmpty())
    Dasta_ZapisAdresu(uzel, QStringLiteral("2"), jmeno, pacient.pUlice, QString(), pacient.pPSC, pacient.pObec);
  Dasta_ZapisPojisteni(uzel, pacient, dnes);
}

void Dasta_ZapisGarantaDat(TUzel &uzel, const QString &id, const QString &jmeno, const QString &odbornost) {
  TUzel &g = uzel.pridej(QStringLiteral("garant_dat"));
  g.atribut(QStringLiteral("id_garant"), id);
  pokudNeprazdny(g, QStringLiteral("odbornost"), odbornost);
  // The cut counts raw characters, before escaping, so it cannot split an entity such as the one
  // for an ampersand.
  g.text = jmeno.left(35);
}

void Dasta_ZapisDatDU(TUzel &uzel, TDateTime hodnota) {
  TUzel &d = uzel.pridej(QStringLiteral("dat_du"));
  d.atribut(QStringLiteral("format"), QStringLiteral("DTS"));
  d.atribut(QStringLiteral("typ"), QStringLiteral("A"));
  d.text = Dasta_FormatDatCas(QStringLiteral("DTS"), hodnota);
}

void Dasta_ZapisZadatele(TUzel &uzel, const TRec_CisLek &lekar, TDateTime hodnota) {
  TUzel &z = uzel.pridej(QStringLiteral("zadatel"));
  z.atribut(QStringLiteral("icp"), lekar.kod_icl);
  z.atribut(QStringLiteral("icl"), lekar.kod_icl);
  z.atribut(QStringLiteral("odb"), lekar.kod_odb);
  z.pridej(QStringLiteral("jmeno")).text = lekar.naz;
  TUzel &d = z.pridej(QStringLiteral("dat_za"));
  d.atribut(QStringLiteral("format"), QStringLiteral("DT"));
  d.atribut(QStringLiteral("typ"), QStringLiteral("A"));
  d.text = Dasta_FormatDatCas(QStringLiteral("DT"), hodnota);
}

// Upper-case hexadecimal, padded with zeros to at least cislic digits: 255 with 4 gives 00FF. A
// larger number is not cut, so 70000 with 4 gives the five digits 11170.
QString OznSoub(qint64 citac, int cislic) {
  return QString::number(citac, 16).toUpper().rightJustified(cislic, QLatin1Char('0'));
}

} // namespace hx::lab::ezad
