// Per-window parameters and named nodes of the user's settings document.
#include "core/data/parametry_formularu.h"

#include "core/data/HX_U_DM.h"

namespace hx::data::nastaveni {

// A name that XML does not allow would make the whole document unreadable at the next login, so such
// names are never written.
bool jePlatnyNazev(const QString &nazev) {
  if (nazev.isEmpty())
    return false;
  const QChar prvni = nazev.at(0);
  if (!prvni.isLetter() && prvni != QLatin1Char('_'))
    return false;
  // XML reserves names that begin with these letters in any case, so "XmlGrid" is refused as well.
  if (nazev.startsWith(QLatin1String("xml"), Qt::CaseInsensitive))
    return false;
  // Letters and digits are those of Unicode, so accented names pass. "Col_1" is accepted, while
  // "Col 1" fails at its space and "a:b" at its colon.
  for (QChar c : nazev)
    if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-') && c != QLatin1Char('.'))
      return false;
  return true;
}

bool jeDokument() { return HX_F_DM && !HX_F_DM->FormsNode.isNull() && !HX_F_DM->SettingsNode.isNull(); }

// Dereferences the data module without a test: call it once jeDokument() has held or when a node
// of the document is already in hand.
QDomDocument &dokument() { return HX_F_DM->XML_Settings; }

// A QDomElement is a handle to a shared node, so a parent passed by value is still changed in the
// document. A null parent gives a null element, which lets lookups be chained without a test at
// each level.
QDomElement dite(QDomElement rodic, const QString &nazev, bool vytvorit) {
  if (rodic.isNull())
    return {};
  QDomElement e = rodic.firstChildElement(nazev);
  // The name is checked only for creating: an element already present is found whatever it is
  // called.
  if (e.isNull() && vytvorit && jePlatnyNazev(nazev)) {
    e = dokument().createElement(nazev);
    rodic.appendChild(e);
  }
  return e;
}

QDomElement uzelOkna(const QString &nazev, bool vytvorit) {
  if (!jeDokument())
    return {};
  return dite(HX_F_DM->FormsNode, nazev, vytvorit);
}

void odeberDeti(QDomElement e) {
  while (!e.firstChild().isNull())
    e.removeChild(e.firstChild());
}

void nastavText(QDomElement rodic, const QString &nazev, const QString &hodnota) {
  // For a refused name the element is null, and the two calls below then do nothing.
  QDomElement e = dite(rodic, nazev, true);
  // Without this the new text would join the old one: "7" stored over "5" would read back as "57".
  odeberDeti(e);
  e.appendChild(dokument().createTextNode(hodnota));
}

void pripojKopii(QDomElement rodic, const QDomElement &uzel, const QString &nazev) {
  if (uzel.isNull() || !uzel.hasChildNodes())
    return;
  // The caller's node may belong to another document, such as one from VytvorXMLDokument(). The
  // import makes a deep copy owned by the settings document, so the renaming below leaves the
  // caller's node as it was.
  QDomElement novy = dokument().importNode(uzel, true).toElement();
  novy.setTagName(nazev);
  rodic.appendChild(novy);
}

} // namespace hx::data::nastaveni

namespace {

const QString kParameters = QStringLiteral("Parameters");

using namespace hx::data::nastaveni;

/// The "Parameters" element of a window (or of the root for an empty window name).
QDomElement uzelParametru(const QString &formName, bool vytvorit) {
  if (!jeDokument())
    return {};
  // The root's node is returned as it stands; `vytvorit` has no effect on it.
  if (formName.isEmpty())
    return HX_F_DM->ParamsNode;
  return dite(uzelOkna(formName, vytvorit), kParameters, vytvorit);
}

} // namespace

bool NactiParametr(TRec_Params &param) {
  // A missing document, window or "Parameters" element each give a null element here, so one test
  // covers them all, and `paramValue` keeps its former content on false.
  const QDomElement e = uzelParametru(param.formName, false).firstChildElement(param.paramName);
  if (e.isNull())
    return false;
  param.paramValue = e.text();
  return true;
}

bool UlozParametr(const TRec_Params &param) {
  QDomElement rodic = uzelParametru(param.formName, true);
  if (rodic.isNull() || !jePlatnyNazev(param.paramName))
    return false;
  nastavText(rodic, param.paramName, param.paramValue);
  return true;
}

bool SmazParametr(const TRec_Params &param) {
  QDomElement rodic = uzelParametru(param.formName, true);
  const QDomElement e = rodic.firstChildElement(param.paramName);
  if (e.isNull())
    return false;
  rodic.removeChild(e);
  return true;
}

bool NactiParametrUzel(const QString &formName, const QString &paramName, QDomElement &uzel) {
  const QDomElement e = uzelParametru(formName, false).firstChildElement(paramName);
  if (e.isNull())
    return false;
  // The caller gets the stored node itself and not a copy: changes made through it change the
  // settings document.
  uzel = e;
  return true;
}

bool UlozParametrUzel(const QString &formName, const QString &paramName, const QDomElement &uzel) {
  QDomElement rodic = uzelParametru(formName, true);
  if (rodic.isNull() || !jePlatnyNazev(paramName))
    return false;
  // Removed before the new node is looked at, so storing a null or childless node deletes the
  // parameter and still returns true.
  const QDomElement stary = rodic.firstChildElement(paramName);
  if (!stary.isNull())
    rodic.removeChild(stary);
  pripojKopii(rodic, uzel, paramName);
  return true;
}

void SmazParametrUzel(const QString &formName, const QString &paramName) {
  QDomElement rodic = uzelParametru(formName, false);
  const QDomElement e = rodic.firstChildElement(paramName);
  if (!e.isNull())
    rodic.removeChild(e);
}

bool NactiUzelNastaveni(const QString &nazev, QDomElement &uzel) {
  if (!jeDokument())
    return false;
  const QDomElement e = HX_F_DM->SettingsNode.firstChildElement(nazev);
  if (e.isNull())
    return false;
  uzel = e;
  return true;
}

bool UlozUzelNastaveni(const QString &nazev, const QDomElement &uzel) {
  if (!jeDokument() || !jePlatnyNazev(nazev))
    return false;
  QDomElement koren = HX_F_DM->SettingsNode;
  // Searched from the root again each time, as a removed element no longer leads to its siblings.
  // Duplicates of the name all go, where UlozParametrUzel removes just the first.
  for (QDomElement e = koren.firstChildElement(nazev); !e.isNull(); e = koren.firstChildElement(nazev))
    koren.removeChild(e);
  pripojKopii(koren, uzel, nazev);
  return true;
}

QDomDocument VytvorXMLDokument() { return QDomDocument(); }

void UvolniXMLDokument(QDomDocument &dokument) { dokument = QDomDocument(); }

