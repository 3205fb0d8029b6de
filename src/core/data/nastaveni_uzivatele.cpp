// The per-user settings document: one XML document per user in table Settings, and the user's options
// in its "Parameters" node.
#include "core/data/nastaveni_uzivatele.h"

#include "core/data/HX_U_DM.h"
#include "core/data/UzivatelParametry.h"
#include "core/common/HX_U_FCE_Cisla.h"

#include <QtSql/QSqlRecord>

namespace {

// Loads and stores one XML settings document per user and maps the option elements to and from
// `TUzivatelParametry`. Loading completes the skeleton, so that a declaration, `Settings`, `Forms`
// and `Parameters` are there for later code. Reading options fills gaps with defaults and leaves
// the tree as it is. Writing options changes the tree in memory only; the table changes when
// `ulozDokumentNastaveni` is called with that document. Element and attribute names tie the reader
// to the writer, so a name has to change in both together.
QDomElement najdiNeboPridej(QDomDocument &doc, QDomNode rodic, const QString &nazev) {
  QDomElement e = rodic.firstChildElement(nazev);
  if (e.isNull()) {
    e = doc.createElement(nazev);
    rodic.appendChild(e);
  }
  return e;
}

} // namespace

namespace hx::data {

// Starts from an empty document, so nothing of an earlier load remains. A user without a row and a
// row with NULL or empty text both go on with that empty document and get a new skeleton. Text
// that does not parse throws instead, since a blank document in its place would overwrite the
// stored settings at the next save.
void nactiDokumentNastaveni(const QSqlDatabase &db, qint32 userId, TDokumentNastaveni d) {
  d.xml = QDomDocument();
  QSqlRecord r;
  if (hx::data::prvniRadek(db, QStringLiteral("select xmlSettings from Settings where UserID = ? limit 1"),
                           {userId}, r)) {
    QString zprava;
    int radek = 0, sloupec = 0;
    const QString text = r.value(0).toString();
    // The text column holds Unicode; a declaration that still names Windows-1250 is only a label.
    if (!text.isEmpty() && !d.xml.setContent(text, &zprava, &radek, &sloupec))
      throw EHX_Databaze(QStringLiteral("Nastavení uživatele nelze načíst: %1 (řádek %2, sloupec %3)")
                             .arg(zprava)
                             .arg(radek)
                             .arg(sloupec));
  }
  // The document is kept as Unicode text and declared so; the declaration of an older document that
  // names another encoding is replaced, since the document is written back as Unicode.
  const QDomProcessingInstruction deklarace = d.xml.createProcessingInstruction(
      QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\""));
  // A declaration is valid only as the first node. On an empty document `firstChild()` is null,
  // its target is empty and the test fails; `insertBefore` with a null reference then puts the new
  // node first.
  if (d.xml.firstChild().toProcessingInstruction().target() == QLatin1String("xml"))
    d.xml.replaceChild(deklarace, d.xml.firstChild());
  else
    d.xml.insertBefore(deklarace, d.xml.firstChild());
  d.settings = d.xml.documentElement();
  if (d.settings.isNull() || d.settings.tagName() != QLatin1String("Settings")) {
    d.settings = d.xml.firstChildElement(QStringLiteral("Settings"));
    if (d.settings.isNull()) {
      d.settings = d.xml.createElement(QStringLiteral("Settings"));
      d.xml.appendChild(d.settings);
    }
  }
  // Both elements are handles into the tree of `d.xml`, so what is written through them appears in
  // the document when it is saved.
  d.forms = najdiNeboPridej(d.xml, d.settings, QStringLiteral("Forms"));
  d.params = najdiNeboPridej(d.xml, d.settings, QStringLiteral("Parameters"));
}

// Replaces the user's whole document. The lookup locks an existing row until the transaction ends,
// so two sessions saving the same user write one after the other and the later text stands.
void ulozDokumentNastaveni(const QSqlDatabase &db, qint32 userId, const QDomDocument &xml) {
  // Made before the transaction opens, so the row is not held locked while the tree is turned into
  // text.
  const QString text = xml.toString(1);
  hx::data::Transakce t(db);
  QSqlRecord r;
  // The two statements name their columns in opposite order, and so do their value lists: text
  // first for the update, user first for the insert.
  if (hx::data::prvniRadek(db, QStringLiteral("select UserID from Settings where UserID = ? limit 1 for update"),
                           {userId}, r))
    hx::data::spust(db, QStringLiteral("update Settings set xmlSettings = ? where UserID = ?"), {text, userId});
  else
    hx::data::spust(db, QStringLiteral("insert into Settings (UserID, xmlSettings) values (?, ?)"),
                    {userId, text});
  t.commit();
}

} // namespace hx::data

namespace {

// The words written for logical values, in elements and attributes alike; `cteniBool` and
// `atributBool` have to read them back.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// The default serves both for a missing element and for a text that has no logical value.
bool cteniBool(const QDomElement &rodic, const QString &nazev, bool vychozi) {
  const QDomElement e = rodic.firstChildElement(nazev);
  return e.isNull() ? vychozi : PrevedTextNaLogickou(e.text()).value_or(vychozi);
}

// Takes no default: whatever cannot be read as a logical value counts as false, so an option or a
// font style has to be switched on expressly.
bool atributBool(const QDomElement &e, const QString &nazev) {
  return PrevedTextNaLogickou(e.attribute(nazev)).value_or(false);
}

// " 2 " gives 2; a missing element, "abc", "2,5" or a number beyond 32 bits gives the default.
qint32 cteniInt(const QDomElement &rodic, const QString &nazev, qint32 vychozi) {
  const QDomElement e = rodic.firstChildElement(nazev);
  bool ok = false;
  const qint32 n = e.isNull() ? vychozi : e.text().trimmed().toInt(&ok);
  return e.isNull() || !ok ? vychozi : n;
}

// Only a missing element gives the default. One that is present but empty gives an empty text,
// which the reading of the row colours relies on.
QString cteniText(const QDomElement &rodic, const QString &nazev, const QString &vychozi) {
  const QDomElement e = rodic.firstChildElement(nazev);
  return e.isNull() ? vychozi : e.text();
}

// A font block applies only when all four of its values are present.
void cteniPisma(const QDomElement &blok, TFontRecord &pismo) {
  if (blok.isNull())
    return;
  const QDomElement jmeno = blok.firstChildElement(QStringLiteral("FontName"));
  const QDomElement velikost = blok.firstChildElement(QStringLiteral("FontSize"));
  const QDomElement barva = blok.firstChildElement(QStringLiteral("FontColor"));
  const QDomElement sada = blok.firstChildElement(QStringLiteral("FontCharset"));
  // Nothing has been assigned yet, so an incomplete block leaves the caller's font whole instead
  // of mixing two fonts.
  if (jmeno.isNull() || velikost.isNull() || barva.isNull() || sada.isNull())
    return;
  pismo.Name = jmeno.text();
  pismo.Size = velikost.text().trimmed().toInt();
  pismo.Color = barva.text().trimmed().toInt();
  pismo.Charset = quint8(sada.text().trimmed().toInt());
  // Cleared before the optional styles are looked for, so a block without `FontStyles` gives a
  // plain font and does not inherit bold or italic from the default.
  pismo.Style = {};
  const QDomElement styly = blok.firstChildElement(QStringLiteral("FontStyles"));
  if (styly.isNull())
    return;
  if (atributBool(styly, QStringLiteral("Bold")))
    pismo.Style |= fsBold;
  if (atributBool(styly, QStringLiteral("Italic")))
    pismo.Style |= fsItalic;
  if (atributBool(styly, QStringLiteral("Underline")))
    pismo.Style |= fsUnderline;
  if (atributBool(styly, QStringLiteral("StrikeOut")))
    pismo.Style |= fsStrikeOut;
}

// An existing element keeps its place among its siblings; a new one goes to the end.
QDomElement prvek(QDomDocument &doc, QDomElement &rodic, const QString &nazev) {
  QDomElement e = rodic.firstChildElement(nazev);
  if (e.isNull()) {
    e = doc.createElement(nazev);
    rodic.appendChild(e);
  }
  return e;
}

// Removes the old content first, so repeated saves do not string values together. The value goes
// in as a text node, so characters such as < and & are escaped when the document is turned into
// text.
void nastavText(QDomDocument &doc, QDomElement &rodic, const QString &nazev, const QString &hodnota) {
  QDomElement e = prvek(doc, rodic, nazev);
  while (!e.firstChild().isNull())
    e.removeChild(e.firstChild());
  e.appendChild(doc.createTextNode(hodnota));
}

// Appends a new block without looking for an old one, so `rodic` must have been emptied, as
// `zapisBlokPisma` does. Otherwise a second block of the same name would follow the first, and the
// reader, which takes the first, would keep returning the old font.
void zapisPisma(QDomDocument &doc, QDomElement &rodic, const QString &nazev, const TFontRecord &f) {
  QDomElement b = doc.createElement(nazev);
  nastavText(doc, b, QStringLiteral("FontName"), f.Name);
  nastavText(doc, b, QStringLiteral("FontSize"), QString::number(f.Size));
  nastavText(doc, b, QStringLiteral("FontColor"), QString::number(f.Color));
  nastavText(doc, b, QStringLiteral("FontCharset"), QString::number(f.Charset));
  QDomElement styly = doc.createElement(QStringLiteral("FontStyles"));
  styly.setAttribute(QStringLiteral("Bold"), f.Style.testFlag(fsBold) ? kTrue : kFalse);
  styly.setAttribute(QStringLiteral("Italic"), f.Style.testFlag(fsItalic) ? kTrue : kFalse);
  styly.setAttribute(QStringLiteral("Underline"), f.Style.testFlag(fsUnderline) ? kTrue : kFalse);
  styly.setAttribute(QStringLiteral("StrikeOut"), f.Style.testFlag(fsStrikeOut) ? kTrue : kFalse);
  b.appendChild(styly);
  rodic.appendChild(b);
}

// Switching the option off also drops its stored fonts: only On="False" remains, and the next load
// gives the default fonts.
void zapisBlokPisma(QDomDocument &doc, QDomElement &params, const QString &nazev, bool zapnuto,
                    const QList<QPair<QString, const TFontRecord *>> &pisma) {
  QDomElement e = prvek(doc, params, nazev);
  while (!e.firstChild().isNull())
    e.removeChild(e.firstChild());
  e.setAttribute(QStringLiteral("On"), zapnuto ? kTrue : kFalse);
  if (zapnuto)
    for (const auto &[jmeno, pismo] : pisma)
      zapisPisma(doc, e, jmeno, *pismo);
}

} // namespace

namespace hx::data {

// A null `p` is allowed: lookups below it find nothing, and the options take their defaults. The
// default font is taken by value, so the changes made to it below do not reach the caller.
void nactiParametryUzivatele(const QDomElement &p, TFontRecord vychozi, TUzivatelParametry &u) {
  u.EnterAsTab = cteniBool(p, QStringLiteral("EnterAsTab"), true);
  u.StorageForms = cteniBool(p, QStringLiteral("StorageForms"), true);
  u.StorageGrids = cteniBool(p, QStringLiteral("StorageGrids"), true);
  u.StoragePageControls = cteniBool(p, QStringLiteral("StoragePageControls"), true);
  u.TransakcniZpracovani = cteniBool(p, QStringLiteral("Transakce"), true);
  // The element's name has the two words in the other order than the field;
  // `zapisParametryUzivatele` uses the same element name.
  u.PoradiJmenoPrijmeni = cteniInt(p, QStringLiteral("PoradiPrijmeniJmeno"), 1);
  u.PoradiAdresa = cteniInt(p, QStringLiteral("PoradiAdresa"), 1);

  // Colour and character set are fixed before the copies are made, so the three fonts share them
  // and differ from the caller's font in nothing else. The copies come before the switches are
  // read, which leaves the fonts defined even when an option is off.
  vychozi.Color = -16777208; // the system's window-text colour
  vychozi.Charset = 1;
  u.SpecialGridsFontHeader_Data = vychozi;
  u.SpecialGridsFontData_Data = vychozi;
  u.SpecialTextsFont_Data = vychozi;
  const QDomElement mrizky = p.firstChildElement(QStringLiteral("SpecialGridsFont"));
  u.SpecialGridsFont = !mrizky.isNull() && atributBool(mrizky, QStringLiteral("On"));
  if (u.SpecialGridsFont) {
    cteniPisma(mrizky.firstChildElement(QStringLiteral("SpecialGridsFontHeader")), u.SpecialGridsFontHeader_Data);
    cteniPisma(mrizky.firstChildElement(QStringLiteral("SpecialGridsFontData")), u.SpecialGridsFontData_Data);
  }
  // The outer element carries the switch and the font block inside it has the same name, hence two
  // lookups one level apart.
  const QDomElement texty = p.firstChildElement(QStringLiteral("SpecialTextsFont"));
  u.SpecialTextsFont = !texty.isNull() && atributBool(texty, QStringLiteral("On"));
  if (u.SpecialTextsFont)
    cteniPisma(texty.firstChildElement(QStringLiteral("SpecialTextsFont")), u.SpecialTextsFont_Data);

  // An element present but empty leaves the row colours as they were.
  const QString radky = cteniText(p, QStringLiteral("SpecialGridsRowsColor"), QStringLiteral("clNone"));
  // A missing element has already become "clNone" here, so only an empty one skips the assignment.
  if (!radky.isEmpty())
    u.SpecialGridsRowsColor = radky;
  const QString stridave = cteniText(p, QStringLiteral("SpecialGridsRowsAlternateColor"), QStringLiteral("clNone"));
  if (!stridave.isEmpty())
    u.SpecialGridsRowsAlternateColor = stridave;
  u.EmphasisingObjects = cteniBool(p, QStringLiteral("EmphasisingObjects"), true);
  // Unlike the row colours, an empty element here does empty the field; the same goes for
  // `IODisk`.
  u.EmphasisingObjectsColor = cteniText(p, QStringLiteral("EmphasisingObjectsColor"), QStringLiteral("clInfoBk"));
  u.IODisk = cteniText(p, QStringLiteral("IODisk"), QStringLiteral("A"));
}

// Elements already under `p` are updated in place and those not named here stay untouched. `p`
// must be an element of `d`, which creates the new nodes.
void zapisParametryUzivatele(QDomDocument &d, QDomElement &p, const TUzivatelParametry &u) {
  const auto b = [](bool v) { return v ? kTrue : kFalse; };
  nastavText(d, p, QStringLiteral("EnterAsTab"), b(u.EnterAsTab));
  nastavText(d, p, QStringLiteral("StorageForms"), b(u.StorageForms));
  nastavText(d, p, QStringLiteral("StorageGrids"), b(u.StorageGrids));
  nastavText(d, p, QStringLiteral("StoragePageControls"), b(u.StoragePageControls));
  nastavText(d, p, QStringLiteral("Transakce"), b(u.TransakcniZpracovani));
  // The list holds pointers to fonts inside `u`, used only during this call. Its names must be
  // those `nactiParametryUzivatele` looks for within the block.
  zapisBlokPisma(d, p, QStringLiteral("SpecialGridsFont"), u.SpecialGridsFont,
                 {{QStringLiteral("SpecialGridsFontHeader"), &u.SpecialGridsFontHeader_Data},
                  {QStringLiteral("SpecialGridsFontData"), &u.SpecialGridsFontData_Data}});
  nastavText(d, p, QStringLiteral("SpecialGridsRowsColor"), u.SpecialGridsRowsColor);
  nastavText(d, p, QStringLiteral("SpecialGridsRowsAlternateColor"), u.SpecialGridsRowsAlternateColor);
  zapisBlokPisma(d, p, QStringLiteral("SpecialTextsFont"), u.SpecialTextsFont,
                 {{QStringLiteral("SpecialTextsFont"), &u.SpecialTextsFont_Data}});
  nastavText(d, p, QStringLiteral("EmphasisingObjects"), b(u.EmphasisingObjects));
  nastavText(d, p, QStringLiteral("EmphasisingObjectsColor"), u.EmphasisingObjectsColor);
  nastavText(d, p, QStringLiteral("IODisk"), u.IODisk);
  // Plain decimal digits, the form `cteniInt` reads back.
  nastavText(d, p, QStringLiteral("PoradiPrijmeniJmeno"), QString::number(u.PoradiJmenoPrijmeni));
  nastavText(d, p, QStringLiteral("PoradiAdresa"), QString::number(u.PoradiAdresa));
}

} // namespace hx::data
