// The writer of outgoing DASTA 3 files.
#include "comm/lab/dasta_zapis.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <iconv.h>

namespace hx::lab {

namespace {

// One code page table is enough to tell which characters the declared encoding lacks.
bool vWin1250(QChar c) {
  // The early return matters for "?" itself: zakoduj gives "?" for it too, so the comparison below
  // would report it as missing. ASCII therefore never reaches the conversion.
  if (c.unicode() < 0x80)
    return true;
  // Half of a surrogate pair is no character by itself, so it goes to pripojEscape's numeric
  // branch, where the pair is put together.
  if (c.isSurrogate())
    return false;
  return hx::text::zakoduj(QStringView(&c, 1), hx::text::KodovaStranka::Win1250) != "?";
}

// Appends the text with markup characters replaced: `a<b & c` becomes `a&lt;b &amp; c`. The flag
// selects the stricter attribute form, in which quotes, line feeds and tabs are escaped as well.
void pripojEscape(QString &vystup, const QString &text, bool atribut) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    switch (c.unicode()) {
    case '&': vystup += QLatin1String("&amp;"); continue;
    case '<': vystup += QLatin1String("&lt;"); continue;
    case '>': vystup += QLatin1String("&gt;"); continue;
    case '"':
      vystup += atribut ? QLatin1String("&quot;") : QLatin1String("\"");
      continue;
    // An XML reader turns a raw CR LF into a single LF, so a CR survives only as a reference, in
    // element text as well as in attributes.
    case '\r': vystup += QLatin1String("&#13;"); continue;
    // A reader turns raw line feeds and tabs in an attribute value into spaces; in element text it
    // keeps them, so there they can stay as they are.
    case '\n':
      vystup += atribut ? QLatin1String("&#10;") : QLatin1String("\n");
      continue;
    case '\t':
      vystup += atribut ? QLatin1String("&#9;") : QLatin1String("\t");
      continue;
    default: break;
    }
    if (vWin1250(c)) {
      vystup += c;
      continue;
    }
    // A pair becomes one reference to its full code point: D83D DE00 gives `&#128512;`. The `++i`
    // consumes the low half, which would otherwise be written a second time by the next pass.
    char32_t kod = c.unicode();
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
      kod = QChar::surrogateToUcs4(c, text.at(++i));
    // The reference is decimal: Greek alpha, U+03B1, becomes `&#945;`.
    vystup += QStringLiteral("&#%1;").arg(quint32(kod));
  }
}

// A shorter text comes back whole. The cut is made on the raw text, before escaping, so it cannot
// split a character reference.
QString prvnich(const QString &text, qsizetype n) { return text.left(n); }

} // namespace

// Keeping the position lets Dasta_ZapisZahlavi reserve `id_soubor` and `ozn_soub` as empty
// attributes that Dasta_Cisluj fills later without changing the order in the file.
void TDastaUzel::NastavAtribut(const QString &nazev, const QString &hodnota) {
  for (auto &a : m_atributy)
    if (a.first == nazev) {
      a.second = hodnota;
      return;
    }
  m_atributy.append({nazev, hodnota});
}

// An attribute set to an empty text and one that is not set look the same here; MaAtribut tells
// them apart.
QString TDastaUzel::Atribut(const QString &nazev) const {
  for (const auto &a : m_atributy)
    if (a.first == nazev)
      return a.second;
  return {};
}

bool TDastaUzel::MaAtribut(const QString &nazev) const {
  for (const auto &a : m_atributy)
    if (a.first == nazev)
      return true;
  return false;
}

// The child lives behind a unique_ptr, so the returned pointer stays valid when the vector grows.
// The block procedures depend on this, as they hold on to an element while siblings are added. It
// ends with the parent.
TDastaUzel *TDastaUzel::PridejElement(const QString &nazev) {
  m_deti.push_back(std::make_unique<TDastaUzel>(nazev));
  return m_deti.back().get();
}

// The text is stored as given and escaped only in zapis, so a caller that escapes it beforehand
// gets it escaped twice.
TDastaUzel *TDastaUzel::PridejElement(const QString &nazev, const QString &text) {
  TDastaUzel *u = PridejElement(nazev);
  u->NastavText(text);
  return u;
}

// Looks at direct children only, not deeper; of several with the same name the one added first
// wins.
TDastaUzel *TDastaUzel::Dite(const QString &nazev) const {
  for (const auto &d : m_deti)
    if (d->Nazev() == nazev)
      return d.get();
  return nullptr;
}

// Writes the element and, by recursion, its children into one shared buffer. Element and attribute
// names go out unescaped, so they must already be valid XML names that fit the code page.
void TDastaUzel::zapis(QString &vystup) const {
  vystup += QLatin1Char('<') + m_nazev;
  for (const auto &a : m_atributy) {
    vystup += QLatin1Char(' ') + a.first + QLatin1String("=\"");
    pripojEscape(vystup, a.second, true);
    vystup += QLatin1Char('"');
  }
  // An element given an empty text is written the same as one given none: `<autor/>`.
  if (m_text.isEmpty() && m_deti.empty()) {
    vystup += QLatin1String("/>");
    return;
  }
  vystup += QLatin1Char('>');
  // The text goes before the children; if an element has both, both are written.
  pripojEscape(vystup, m_text, false);
  for (const auto &d : m_deti)
    d->zapis(vystup);
  vystup += QLatin1String("</") + m_nazev + QLatin1Char('>');
}

QString TDastaUzel::Xml() const {
  QString v;
  zapis(v);
  return v;
}

// Hands out the one function-local object by reference, so assigning to the result installs the
// source. Until then the function is empty, and calling it would throw; test it first.
std::function<QString()> &VerzeProgramuDasta() {
  static std::function<QString()> f;
  return f;
}

// Whatever the session cannot supply stays empty, and the result is still usable: without a
// company number Dasta_ZapisIS leaves out `ico`, and without a version Dasta_ZapisZahlavi leaves
// out `verze_prog`.
TDastaZdroj ZdrojDastaRelace() {
  TDastaZdroj z;
  if (HX_F_DM) {
    if (HX_F_DM->Akt_Parametry)
      z.ic = HX_F_DM->Akt_Parametry->Rec_Parametry.ic;
    z.podpis = HX_F_DM->Rec_Akt_Uzivatel.podpis;
  }
  // The first pair of parentheses fetches the holder, the second calls the function in it.
  if (VerzeProgramuDasta())
    z.verzeProgramu = VerzeProgramuDasta()();
  z.ted = TDateTime::now();
  // The record is reset before its key fields are set, so values the caller had in it from an
  // earlier search do not mix with this one.
  z.pojisteni = [](qint32 pacId, TDateTime den, TRec_KartotekaPojisteni &p) {
    p = TRec_KartotekaPojisteni{};
    p.pacId = pacId;
    p.datz = den;
    return NactiRec_KartotekaPojisteni(p);
  };
  return z;
}

// The `T` is quoted in the patterns so that Qt takes it literally. For 5 March 2024 14:07:09, "DT"
// gives 2024-03-05T14:07 and "MR" gives 2024-03.
QString Dasta_FormatDatCas(const QString &format, TDateTime hodnota) {
  const QDateTime dt = hodnota.toDateTime();
  const char *vzor = nullptr;
  if (format == QLatin1String("D"))
    vzor = "yyyy-MM-dd";
  else if (format == QLatin1String("DT"))
    vzor = "yyyy-MM-dd'T'HH:mm";
  else if (format == QLatin1String("DTS"))
    vzor = "yyyy-MM-dd'T'HH:mm:ss";
  else if (format == QLatin1String("MR"))
    vzor = "yyyy-MM";
  else if (format == QLatin1String("R"))
    vzor = "yyyy";
  if (!vzor)
    return {};
  return dt.toString(QLatin1String(vzor));
}

void Dasta_ZapisZahlavi(TDastaUzel *dasta, const QString &verzeDS, const QString &cil, const TDastaZdroj &zdroj) {
  const bool izip = cil == QLatin1String(DastaCilIZIP);
  // Left empty here, like `ozn_soub` below, because the file has no number yet. Dasta_Cisluj must
  // fill both before the tree is turned into text.
  dasta->NastavAtribut(QStringLiteral("id_soubor"), QString());
  dasta->NastavAtribut(QStringLiteral("verze_ds"), verzeDS);
  dasta->NastavAtribut(QStringLiteral("verze_nclp"), QStringLiteral("02.01.01"));
  dasta->NastavAtribut(QStringLiteral("bin_priloha"), QStringLiteral("T"));
  // Dasta_Cisluj reads `ur` and `typ_odesm` back as the start of the file name, so changing either
  // value also changes the names of the files.
  dasta->NastavAtribut(QStringLiteral("ur"), izip ? QStringLiteral("T") : QStringLiteral("R"));
  dasta->NastavAtribut(QStringLiteral("typ_odesm"), QStringLiteral("NN"));
  dasta->NastavAtribut(QStringLiteral("ozn_soub"), QString());
  dasta->NastavAtribut(QStringLiteral("potvrzeni"), izip ? QStringLiteral("P") : QStringLiteral("N"));
  dasta->NastavAtribut(QStringLiteral("dat_vb"), Dasta_FormatDatCas(QStringLiteral("DTS"), zdroj.ted));
  TDastaUzel *is = dasta->PridejElement(QStringLiteral("zdroj_is"));
  is->NastavAtribut(QStringLiteral("kod_firmy"), QLatin1String(DastaKodFirmy));
  is->NastavAtribut(QStringLiteral("kod_prog"), QLatin1String(DastaKodProgramu));
  // A name token of the definition cannot be empty: a program without its version says none.
  if (!zdroj.verzeProgramu.isEmpty())
    is->NastavAtribut(QStringLiteral("verze_prog"), zdroj.verzeProgramu);
}

void Dasta_ZapisPM(TDastaUzel *uzel, const QString &cil) { Dasta_ZapisAS(uzel, cil); }

// The target decides the form. "IZIGATE" gives type "I" with the target in `vnitrni`, "LAB" gives
// type "I" with an empty `vnitrni`, and anything else is taken as an address: type "E" with the
// target in `obsah`.
void Dasta_ZapisAS(TDastaUzel *uzel, const QString &cil) {
  TDastaUzel *as = uzel->PridejElement(QStringLiteral("as"));
  const bool izip = cil == QLatin1String(DastaCilIZIP);
  const bool lab = cil == QLatin1String(DastaCilLab);
  as->NastavAtribut(QStringLiteral("typ"), izip || lab ? QStringLiteral("I") : QStringLiteral("E"));
  if (izip)
    as->PridejElement(QStringLiteral("vnitrni"), cil);
  else if (lab)
    as->PridejElement(QStringLiteral("vnitrni"));
  else
    as->PridejElement(QStringLiteral("obsah"), cil);
}

// Identifiers that are empty are left out rather than written as empty attributes. The `as` child
// is appended here, so call this before adding the patient if `as` is to come first.
void Dasta_ZapisIS(TDastaUzel *uzel, const QString &cil, const QString &icz, const QString &icp, const QString &pcz,
                   const TDastaZdroj &zdroj) {
  if (!zdroj.ic.isEmpty())
    uzel->NastavAtribut(QStringLiteral("ico"), zdroj.ic);
  if (!icz.isEmpty())
    uzel->NastavAtribut(QStringLiteral("icz"), icz);
  if (!icp.isEmpty())
    uzel->NastavAtribut(QStringLiteral("icp"), icp);
  if (!pcz.isEmpty())
    uzel->NastavAtribut(QStringLiteral("pcz"), pcz);
  Dasta_ZapisAS(uzel, cil);
}

// Children appear in the file in the order of these calls, so moving a block changes the
// document's structure.
void Dasta_ZapisIP(TDastaUzel *uzel, const TRec_Kartoteka &pacient, const TDastaZdroj &zdroj) {
  // The definition requires the patient's identification in the sending system: the birth number, and for a
  // patient without one the program's own number of the patient.
  uzel->NastavAtribut(QStringLiteral("id_pac"), pacient.rodCis.isEmpty() ? QString::number(pacient.id) : pacient.rodCis);
  if (!pacient.rodCis.isEmpty())
    uzel->PridejElement(QStringLiteral("rodcis"), pacient.rodCis);
  uzel->PridejElement(QStringLiteral("jmeno"), pacient.jmeno);
  uzel->PridejElement(QStringLiteral("prijmeni"), pacient.prijmeni);
  // The element's `format` attribute must name the same code that formatted its text; the two are
  // set separately.
  if (!pacient.datNar.isNull()) {
    TDastaUzel *dn = uzel->PridejElement(QStringLiteral("dat_dn"), Dasta_FormatDatCas(QStringLiteral("D"), pacient.datNar));
    dn->NastavAtribut(QStringLiteral("format"), QStringLiteral("D"));
  }
  if (!pacient.pohlavi.isEmpty())
    uzel->PridejElement(QStringLiteral("sex"), pacient.pohlavi);
  // A street or a town is enough for an address block; a postcode alone is not. A patient may thus
  // get no `a`, one, or both types.
  const QString jmeno = SestavJmenoPacienta(pacient);
  if (!pacient.tUlice.isEmpty() || !pacient.tObec.isEmpty())
    Dasta_ZapisAdresu(uzel, QStringLiteral("1"), jmeno, pacient.tUlice, QString(), pacient.tPSC, pacient.tObec);
  if (!pacient.pUlice.isEmpty() || !pacient.pObec.isEmpty())
    Dasta_ZapisAdresu(uzel, QStringLiteral("2"), jmeno, pacient.pUlice, QString(), pacient.pPSC, pacient.pObec);
  Dasta_ZapisPojisteni(uzel, pacient, zdroj);
}

void Dasta_ZapisAdresu(TDastaUzel *uzel, const QString &typ, const QString &jmeno, const QString &adr,
                       const QString &dop1, const QString &psc, const QString &mesto) {
  TDastaUzel *a = uzel->PridejElement(QStringLiteral("a"));
  a->NastavAtribut(QStringLiteral("typ"), typ);
  // The name is the one part the definition requires.
  a->PridejElement(QStringLiteral("jmeno"), jmeno);
  // Pairs each element name with its value in output order; the loop skips the empty ones.
  // Dasta_ZapisIP passes an empty `dop1`, so its addresses have no such element.
  const std::pair<const char *, const QString *> deti[] = {{"adr", &adr}, {"dop1", &dop1}, {"psc", &psc}, {"mesto", &mesto}};
  for (const auto &[nazev, hodnota] : deti)
    if (!hodnota->isEmpty())
      a->PridejElement(QLatin1String(nazev), *hodnota);
}

// The period is looked up for the day of `zdroj.ted`, with the time cut off. With no lookup
// function or no period found, no `p` is written at all.
void Dasta_ZapisPojisteni(TDastaUzel *uzel, const TRec_Kartoteka &pacient, const TDastaZdroj &zdroj) {
  TRec_KartotekaPojisteni poj;
  if (!zdroj.pojisteni || !zdroj.pojisteni(pacient.id, TDateTime::fromDate(zdroj.ted.toDate()), poj))
    return;
  TDastaUzel *p = uzel->PridejElement(QStringLiteral("p"));
  p->NastavAtribut(QStringLiteral("ind_oprav_sd"), QStringLiteral("N"));
  p->PridejElement(QStringLiteral("cispoj"), poj.cisPojist);
  p->PridejElement(QStringLiteral("kodpoj"), poj.kodPoj);
  if (!poj.pojisteni.isEmpty())
    p->PridejElement(QStringLiteral("typpoj"), poj.pojisteni);
}

// The name is cut to 35 characters. `id_garant` is written even when empty, `odbornost` only when
// filled.
void Dasta_ZapisGarantaDat(TDastaUzel *uzel, const QString &idGarant, const QString &jmeno, const QString &odbornost) {
  TDastaUzel *g = uzel->PridejElement(QStringLiteral("garant_dat"), prvnich(jmeno, 35));
  g->NastavAtribut(QStringLiteral("id_garant"), idGarant);
  if (!odbornost.isEmpty())
    g->NastavAtribut(QStringLiteral("odbornost"), odbornost);
}

void Dasta_ZapisAutora(TDastaUzel *uzel, const TDastaZdroj &zdroj) {
  uzel->PridejElement(QStringLiteral("autor"), prvnich(zdroj.podpis, 35));
}

// `DTS` is given twice, once to format the text and once to declare it; change both together.
void Dasta_ZapisDatDU(TDastaUzel *uzel, TDateTime hodnota) {
  TDastaUzel *d = uzel->PridejElement(QStringLiteral("dat_du"), Dasta_FormatDatCas(QStringLiteral("DTS"), hodnota));
  d->NastavAtribut(QStringLiteral("format"), QStringLiteral("DTS"));
  d->NastavAtribut(QStringLiteral("typ"), QStringLiteral("A"));
}

void Dasta_ZapisDatZA(TDastaUzel *uzel, TDateTime hodnota) {
  // The definition gives `dat_za` its format alone (no `typ`).
  uzel->PridejElement(QStringLiteral("dat_za"), Dasta_FormatDatCas(QStringLiteral("DT"), hodnota))
      ->NastavAtribut(QStringLiteral("format"), QStringLiteral("DT"));
}

// `poradi` is written as passed in; numbering several diagnoses is up to the caller.
void Dasta_ZapisDiagnozu(TDastaUzel *uzel, const QString &kod, int poradi) {
  TDastaUzel *dgz = uzel->PridejElement(QStringLiteral("dgz"));
  dgz->NastavAtribut(QStringLiteral("typ_dg"), QStringLiteral("P"));
  // The definition requires the correction indicator: what the practice sends is new ("N").
  dgz->NastavAtribut(QStringLiteral("ind_oprav_sd"), QStringLiteral("N"));
  dgz->PridejElement(QStringLiteral("diag"), kod)->NastavAtribut(QStringLiteral("poradi"), QString::number(poradi));
}

// `dat_za` is nested inside `zadatel`, after the name, not added beside it.
void Dasta_ZapisZadatele(TDastaUzel *uzel, const TRec_CisLek &lekar, TDateTime hodnota) {
  TDastaUzel *z = uzel->PridejElement(QStringLiteral("zadatel"));
  z->NastavAtribut(QStringLiteral("icp"), lekar.kod_icl);
  z->NastavAtribut(QStringLiteral("icl"), lekar.kod_icl);
  z->NastavAtribut(QStringLiteral("odb"), lekar.kod_odb);
  z->PridejElement(QStringLiteral("jmeno"), lekar.naz);
  Dasta_ZapisDatZA(z, hodnota);
}

// The dots are dropped to form the name: "03.17.03" gives ds031703.dtd.
QString Dasta_RadekDoctype(const QString &verzeDS) {
  QString cislo = verzeDS;
  cislo.remove(QLatin1Char('.'));
  return QStringLiteral("<!DOCTYPE dasta SYSTEM \"ds%1.dtd\">").arg(cislo);
}

// The text is a snapshot, so the root must be numbered by Dasta_Cisluj first. Pass the version
// already written to `verze_ds`, or the document type and the root disagree. The encoding declared
// here becomes true only after Dasta_ObsahWin1250.
QString Dasta_SestavSoubor(const TDastaUzel &dasta, const QString &verzeDS) {
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"no\"?>\r\n") +
         Dasta_RadekDoctype(verzeDS) + QStringLiteral("\r\n") + dasta.Xml() + QStringLiteral("\r\n");
}

QByteArray Dasta_ObsahWin1250(const QString &text) {
  // The writer leaves in the text only what the code page holds, so iconv converts it whole; a character
  // it still refuses (a text not made by the writer) becomes "?" rather than cutting the file short.
  QByteArray vstup = text.toUtf8();
  QByteArray vystup;
  iconv_t cd = iconv_open("CP1250", "UTF-8");
  if (cd == iconv_t(-1))
    return hx::text::zakoduj(text, hx::text::KodovaStranka::Win1250);
  // The code page takes one byte a character and UTF-8 at least one, so the output is never longer
  // than the input; the 16 bytes are spare.
  vystup.resize(vstup.size() + 16);
  char *z = vstup.data();
  size_t zbyva = size_t(vstup.size());
  char *na = vystup.data();
  size_t misto = size_t(vystup.size());
  // iconv moves both pointers and both counts as it goes, so after a refused character the next
  // call continues from there. Success converts the rest and ends the loop.
  while (zbyva > 0) {
    if (iconv(cd, &z, &zbyva, &na, &misto) != size_t(-1))
      break;
    if (errno != EILSEQ && errno != EINVAL)
      break;
    // Skip the whole UTF-8 sequence of the refused character.
    do {
      // Continuation bytes have the form 10xxxxxx. For alpha, CE B1, the first step passes CE and
      // the condition then passes B1, so one character gives one "?", not two.
      ++z;
      --zbyva;
    } while (zbyva > 0 && (static_cast<unsigned char>(*z) & 0xC0) == 0x80);
    *na++ = '?';
    --misto;
  }
  iconv_close(cd);
  // `misto` is what was left unused: 10 ASCII bytes get a buffer of 26, 16 remain, and the result
  // is cut to 10.
  vystup.truncate(vystup.size() - qsizetype(misto));
  return vystup;
}

// The unsigned cast keeps a minus sign out of the digits: -1 gives FFFFFFFF. With `minCislic` 4,
// 255 gives 00FF; a longer number is not shortened.
QString Dasta_OznSoub(qint32 oznSoub, int minCislic) {
  return QString::number(quint32(oznSoub), 16).toUpper().rightJustified(minCislic, QLatin1Char('0'));
}

QString Dasta_IdSoubor(const QString &ic, const QString &oznSoubHex) {
  return QLatin1String(DastaKodFirmy) + QLatin1String(DastaKodProgramu) + ic + oznSoubHex;
}

// Needs the header from Dasta_ZapisZahlavi, whose `ur` and `typ_odesm` begin the name. For the
// "IZIGATE" target and counter 1A the name is TNN1A.
QString Dasta_Cisluj(TDastaUzel *dasta, const QString &ic, const QString &oznSoubHex, bool sIc) {
  dasta->NastavAtribut(QStringLiteral("ozn_soub"), oznSoubHex);
  dasta->NastavAtribut(QStringLiteral("id_soubor"), Dasta_IdSoubor(ic, oznSoubHex));
  return dasta->Atribut(QStringLiteral("ur")) + dasta->Atribut(QStringLiteral("typ_odesm")) + (sIc ? ic : QString()) +
         oznSoubHex;
}

} // namespace hx::lab
