// The designer's changes of a template over the template alone.
#include "print/upravy_navrhu.h"

#include <algorithm>
#include <tuple>

namespace hx::tisk {

// Searches and edits a report template in memory, walking its pages, bands and objects in nested
// order. NajdiObjekt returns a position that can be passed back in to find the next match, and
// PocetNahrazeni counts the objects that NahradText would touch. Positions are plain indexes, so
// they go stale once PresunVybrane reorders a band.
QString NovaSkupina(const TSablona &t) {
  int cislo = 1;
  // The number after the seven letters of the prefix is read, and a suffix that is not a number
  // counts as 0. Gaps are not refilled: with Skupina1 and Skupina3 the result is Skupina4.
  for (const TStranka &st : t.stranky)
    for (const TPas &p : st.pasy)
      for (const TObjekt &o : p.objekty)
        if (o.skupina.startsWith(u"Skupina"))
          cislo = std::max(cislo, o.skupina.mid(7).toInt() + 1);
  return QStringLiteral("Skupina%1").arg(cislo);
}

std::optional<TMistoObjektu> NajdiObjekt(const TSablona &t, const QString &text, std::optional<TMistoObjektu> po) {
  // Pages, bands and objects in their order, starting after the given object when searching on.
  QList<std::tuple<int, int, int>> poradi;
  for (int s = 0; s < t.stranky.size(); ++s)
    for (int p = 0; p < t.stranky[s].pasy.size(); ++p)
      for (int o = 0; o < t.stranky[s].pasy[p].objekty.size(); ++o)
        poradi << std::make_tuple(s, p, o);
  qsizetype od = 0;
  // An object that is no longer in the template gives indexOf -1, so the search starts again from
  // 0.
  if (po)
    od = poradi.indexOf(std::make_tuple(po->strana, po->pas, po->objekt)) + 1;
  for (qsizetype i = od; i < poradi.size(); ++i) {
    const auto [s, p, o] = poradi[i];
    const TObjekt &ob = t.stranky[s].pasy[p].objekty[o];
    if (ob.obsah.contains(text, Qt::CaseInsensitive) || ob.nazev.contains(text, Qt::CaseInsensitive))
      return TMistoObjektu{s, p, o};
  }
  return std::nullopt;
}

// Counts objects, not occurrences: a text containing the term twice adds one.
int PocetNahrazeni(const TSablona &t, const QString &co) {
  int pocet = 0;
  for (const TStranka &st : t.stranky)
    for (const TPas &p : st.pasy)
      for (const TObjekt &o : p.objekty)
        if (o.typ != TypObjektu::Obrazek && o.obsah.contains(co, Qt::CaseInsensitive))
          ++pocet;
  return pocet;
}

void NahradText(TSablona &t, const QString &co, const QString &cim) {
  for (TStranka &st : t.stranky)
    for (TPas &p : st.pasy)
      for (TObjekt &o : p.objekty)
        if (o.typ != TypObjektu::Obrazek)
          o.obsah.replace(co, cim, Qt::CaseInsensitive);
}

void PresunVybrane(TStranka &stranka, const QList<QPair<int, int>> &vybrane, bool dopredu) {
  for (int p = 0; p < stranka.pasy.size(); ++p) {
    QList<TObjekt> &ob = stranka.pasy[p].objekty;
    QList<TObjekt> zbytek, presunute;
    for (int o = 0; o < ob.size(); ++o)
      (vybrane.contains(qMakePair(p, o)) ? presunute : zbytek) << ob[o];
    // Both parts keep their inner order: from A, B, C, D with B and D selected, forward gives A,
    // C, B, D and backward B, D, A, C.
    ob = dopredu ? zbytek + presunute : presunute + zbytek;
  }
}

} // namespace hx::tisk
