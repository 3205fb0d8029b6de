// The prepared report as a file: its pages and outline written to and read from a data stream.
#include "print/sestava.h"

#include <QtCore/QDataStream>

#include <algorithm>

namespace hx::tisk {

// Converts a prepared report to and from one flat binary sequence: a marker, the header values,
// counted pages with their counted items, then a counted outline. The two operators mirror each
// other field by field, so a change of order or width in one must be made in the other as well. A
// failed read is reported through the stream's status, not by an exception.
bool TPripravenaSestava::duplex() const {
  return std::any_of(strany.cbegin(), strany.cend(), [](const TPripravenaStrana &s) { return s.duplex; });
}

namespace {
// The first form had no outline.
constexpr quint32 kZnackaBezOsnovy = 0x48585031;
constexpr quint32 kZnacka = 0x48585032;
} // namespace

QDataStream &operator<<(QDataStream &s, const TPripravenaSestava &r) {
  // The casts fix the width of every number in the data, whatever size int or the list's size type
  // has on the platform.
  s << kZnacka << r.nazev << qint32(r.kopie) << qint32(r.strany.size());
  for (const TPripravenaStrana &st : r.strany) {
    s << st.sirka << st.vyska << st.duplex << qint32(st.polozky.size());
    for (const TPolozka &p : st.polozky)
      s << quint8(p.druh) << p.r << p.radky << p.poziceRadku << p.rodinaPisma << p.velikost << p.tucne << p.kurziva
        << p.podtrzene << p.barva << p.pozadi << p.ramecek << p.tloustkaRamecku << p.obrazek << p.zachovatPomer
        << p.tvar << p.tloustka << p.vyplnit << p.pruhy << p.moduly << qint32(p.stranaQR) << p.textKodu << p.html
        << p.posun;
  }
  s << qint32(r.osnova.size());
  for (const TPolozkaOsnovy &o : r.osnova)
    s << o.text << qint32(o.uroven) << qint32(o.strana) << o.y;
  return s;
}

QDataStream &operator>>(QDataStream &s, TPripravenaSestava &r) {
  quint32 znacka = 0;
  qint32 kopie = 0, n = 0;
  s >> znacka;
  // Either marker is accepted; with another one the report is left untouched.
  if (znacka != kZnacka && znacka != kZnackaBezOsnovy) {
    s.setStatus(QDataStream::ReadCorruptData);
    return s;
  }
  s >> r.nazev >> kopie >> n;
  r.kopie = kopie;
  r.strany.clear();
  // The status is tested before every round, so a large count over truncated data stops at the
  // first failed read instead of running to n.
  for (qint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
    TPripravenaStrana st;
    qint32 m = 0;
    s >> st.sirka >> st.vyska >> st.duplex >> m;
    for (qint32 j = 0; j < m && s.status() == QDataStream::Ok; ++j) {
      TPolozka p;
      quint8 druh = 0;
      qint32 strana = 0;
      s >> druh >> p.r >> p.radky >> p.poziceRadku >> p.rodinaPisma >> p.velikost >> p.tucne >> p.kurziva >>
          p.podtrzene >> p.barva >> p.pozadi >> p.ramecek >> p.tloustkaRamecku >> p.obrazek >> p.zachovatPomer >>
          p.tvar >> p.tloustka >> p.vyplnit >> p.pruhy >> p.moduly >> strana >> p.textKodu >> p.html >> p.posun;
      p.druh = TPolozka::Druh(druh);
      p.stranaQR = strana;
      st.polozky << p;
    }
    r.strany << st;
  }
  // Cleared before the marker test, so that data of the older form gives an empty outline and not
  // the entries r held before.
  r.osnova.clear();
  if (znacka == kZnackaBezOsnovy)
    return s;
  qint32 polozek = 0;
  s >> polozek;
  for (qint32 i = 0; i < polozek && s.status() == QDataStream::Ok; ++i) {
    TPolozkaOsnovy o;
    qint32 uroven = 0, strana = 0;
    s >> o.text >> uroven >> strana >> o.y;
    o.uroven = uroven;
    o.strana = strana;
    r.osnova << o;
  }
  return s;
}

} // namespace hx::tisk
