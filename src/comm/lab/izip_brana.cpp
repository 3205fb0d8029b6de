// The client library of the health-record service's input gateway.
#include "comm/lab/izip_brana.h"

#include "comm/lab/HX_U_FCE_DASTA.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <dlfcn.h>
#include <libxml/tree.h>

namespace hx::lab {

// Loads the gateway's client library and judges the answers it sends. Nacti opens the file and
// fills the object's function pointers, and the object takes over the handle only when every entry
// point was found. Closing the handle makes those pointers unusable, so the object must outlive
// each call made through them. VyhodnotOdpovedIZip needs no loaded library; it works on the answer
// text alone.
TKnihovnaIZip::~TKnihovnaIZip() {
  if (m_handle)
    dlclose(m_handle);
}

bool TKnihovnaIZip::Nacti(const QString &cesta, QString &chyba) {
  // RTLD_NOW makes a library with unresolved functions fail here and not in the middle of a send;
  // RTLD_LOCAL keeps its symbols from serving libraries loaded later.
  void *h = dlopen(QFile::encodeName(cesta).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    chyba = QString::fromLocal8Bit(dlerror());
    return false;
  }
  // Each exported name is paired with the address of its member, so that one loop can fill the
  // pointers and another reset them.
  const struct {
    const char *nazev;
    void **cil;
  } body[] = {{"izipversion", reinterpret_cast<void **>(&fce_iZipVersion)},
              {"izipinit", reinterpret_cast<void **>(&fce_iZipInit)},
              {"izipadd", reinterpret_cast<void **>(&fce_iZipAdd)},
              {"izipaddfile", reinterpret_cast<void **>(&fce_iZipAddFile)},
              {"izipreghook", reinterpret_cast<void **>(&fce_iZipRegHook)},
              {"izipsend", reinterpret_cast<void **>(&fce_iZipSend)},
              {"izipgeterror", reinterpret_cast<void **>(&fce_iZipGetError)},
              {"izipgetlog", reinterpret_cast<void **>(&fce_iZipGetLog)},
              {"izipclean", reinterpret_cast<void **>(&fce_iZipClean)}};
  for (const auto &b : body) {
    *b.cil = dlsym(h, b.nazev);
    // One missing name undoes the whole load: pointers already found are cleared too, since they
    // would point into a library that is about to be closed.
    if (!*b.cil) {
      chyba = QStringLiteral("Knihovna %1 nemá funkci %2.").arg(cesta, QLatin1String(b.nazev));
      for (const auto &b2 : body)
        *b2.cil = nullptr;
      dlclose(h);
      return false;
    }
  }
  m_handle = h;
  return true;
}

bool VyhodnotOdpovedIZip(const QString &odpoved) {
  // The answer arrives as text: its own encoding declaration no longer applies to the UTF-8 handed on.
  QString text = odpoved;
  static const QRegularExpression deklarace(QStringLiteral("^\\s*<\\?xml[^?]*\\?>"));
  text.remove(deklarace);
  TDastaXml xml;
  QString chyba;
  if (!xml.Nacti(text.toUtf8(), chyba))
    return false;
  _xmlNode *koren = xml.Koren();
  // The document's top-level nodes: the root element and its siblings (comments, instructions).
  for (xmlNode *n = koren; n && n->prev; n = n->prev)
    koren = n->prev;
  for (xmlNode *n = koren; n; n = n->next) {
    // The first element carrying the attribute decides alone; later siblings are not looked at,
    // even when it has no `pd`.
    if (n->type != XML_ELEMENT_NODE || !xmlHasProp(n, BAD_CAST "id_soubor"))
      continue;
    for (xmlNode *d = n->children; d; d = d->next)
      if (d->type == XML_ELEMENT_NODE && xmlStrEqual(d->name, BAD_CAST "pd")) {
        // A missing `stav` counts as "N".
        QString stav;
        // Only the first `pd` is read, and its `stav` must be exactly "A".
        Dasta_NactiAtribut(d, "stav", stav);
        return stav == QLatin1String("A");
      }
    return false;
  }
  return false;
}

} // namespace hx::lab
