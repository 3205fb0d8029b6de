// Reading and writing the lab-import node of the settings document.
#include "core/data/ParametryImpXML.h"

#include "core/common/HX_U_FCE_Cisla.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

namespace {

const QString kUzel = QStringLiteral("ImpDastaXML_Parameters");

// A folder ends with the delimiter of its own kind of path: a path written with backslashes gets one,
// any other a slash.
QString sOddelovacem(const QString &slozka) {
  if (slozka.isEmpty() || slozka.endsWith(QLatin1Char('/')) || slozka.endsWith(QLatin1Char('\\')))
    return slozka;
  const bool windows = slozka.contains(QLatin1Char('\\')) && !slozka.contains(QLatin1Char('/'));
  return slozka + (windows ? QLatin1Char('\\') : QLatin1Char('/'));
}

void pridejText(QDomDocument &doc, QDomElement &rodic, const QString &nazev, const QString &text) {
  QDomElement e = doc.createElement(nazev);
  e.appendChild(doc.createTextNode(text));
  rodic.appendChild(e);
}

QString logicka(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

TParametryImpXML::TParametryImpXML(QObject *owner) : QObject(owner) {}

bool TParametryImpXML::NactiParametry(const QDomElement &nastaveni) {
  const QDomElement uzel = nastaveni.isNull() ? QDomElement() : nastaveni.firstChildElement(kUzel);
  if (uzel.isNull())
    return false;
  struct Logicka {
    const char *nazev;
    bool *pole;
  } const logicke[] = {{"VzdyVybiratSlozku", &VzdyVybiratSlozku},
                       {"PredImportemZobrazitSoubory", &PredImportemZobrazitSoubory},
                       {"VynechatDuplicitniSoubory", &VynechatDuplicitniSoubory},
                       {"ArchivovatZdrojoveSoubory", &ArchivovatZdrojoveSoubory},
                       {"MazatZdrojoveSoubory", &MazatZdrojoveSoubory},
                       {"VynechatNeznamePacienty", &VynechatNeznamePacienty}};
  for (const Logicka &l : logicke) {
    const QDomElement e = uzel.firstChildElement(QString::fromLatin1(l.nazev));
    // An element that is missing or has no text leaves its field alone.
    if (e.isNull() || e.text().isEmpty())
      continue;
    const std::optional<bool> b = PrevedTextNaLogickou(e.text());
    if (!b)
      return false;
    *l.pole = *b;
  }
  struct Text {
    const char *nazev;
    QString *pole;
  } const texty[] = {{"SlozkaProArchivaci", &SlozkaProArchivaci},
                     {"PosledniVybranyTypSouboru", &PosledniVybranyTypSouboru},
                     {"PosledniVybranaSlozka", &PosledniVybranaSlozka}};
  for (const Text &t : texty) {
    const QDomElement e = uzel.firstChildElement(QString::fromLatin1(t.nazev));
    if (!e.isNull() && !e.text().isEmpty())
      *t.pole = e.text();
  }
  ImpSlozky.clear();
  const QDomElement slozky = uzel.firstChildElement(QStringLiteral("Folders"));
  for (QDomElement f = slozky.firstChildElement(QStringLiteral("Folder")); !f.isNull();
       f = f.nextSiblingElement(QStringLiteral("Folder"))) {
    const QDomElement typ = f.firstChildElement(QStringLiteral("FilesType"));
    ImpSlozky << QStringList{sOddelovacem(f.firstChildElement(QStringLiteral("ImpFolder")).text()),
                             sOddelovacem(f.firstChildElement(QStringLiteral("BakFolder")).text()),
                             typ.isNull() ? QStringLiteral("1") : typ.text()}
                     .join(QLatin1Char(';'));
  }
  return true;
}

bool TParametryImpXML::UlozParametry(QDomElement &nastaveni) const {
  if (nastaveni.isNull())
    return false;
  QDomDocument doc = nastaveni.ownerDocument();
  QDomElement uzel = doc.createElement(kUzel);
  pridejText(doc, uzel, QStringLiteral("VzdyVybiratSlozku"), logicka(VzdyVybiratSlozku));
  pridejText(doc, uzel, QStringLiteral("PredImportemZobrazitSoubory"), logicka(PredImportemZobrazitSoubory));
  pridejText(doc, uzel, QStringLiteral("VynechatDuplicitniSoubory"), logicka(VynechatDuplicitniSoubory));
  pridejText(doc, uzel, QStringLiteral("ArchivovatZdrojoveSoubory"), logicka(ArchivovatZdrojoveSoubory));
  pridejText(doc, uzel, QStringLiteral("MazatZdrojoveSoubory"), logicka(MazatZdrojoveSoubory));
  pridejText(doc, uzel, QStringLiteral("VynechatNeznamePacienty"), logicka(VynechatNeznamePacienty));
  pridejText(doc, uzel, QStringLiteral("SlozkaProArchivaci"), SlozkaProArchivaci);
  pridejText(doc, uzel, QStringLiteral("PosledniVybranyTypSouboru"), PosledniVybranyTypSouboru);
  pridejText(doc, uzel, QStringLiteral("PosledniVybranaSlozka"), PosledniVybranaSlozka);
  QDomElement slozky = doc.createElement(QStringLiteral("Folders"));
  for (const QString &radek : ImpSlozky) {
    const QStringList casti = radek.split(QLatin1Char(';'));
    QDomElement f = doc.createElement(QStringLiteral("Folder"));
    if (!casti.value(0).isEmpty())
      pridejText(doc, f, QStringLiteral("ImpFolder"), casti.value(0));
    if (!casti.value(1).isEmpty())
      pridejText(doc, f, QStringLiteral("BakFolder"), casti.value(1));
    pridejText(doc, f, QStringLiteral("FilesType"), casti.value(2));
    slozky.appendChild(f);
  }
  uzel.appendChild(slozky);
  const QDomElement stary = nastaveni.firstChildElement(kUzel);
  if (stary.isNull())
    nastaveni.appendChild(uzel);
  else
    nastaveni.replaceChild(uzel, stary);
  return true;
}
