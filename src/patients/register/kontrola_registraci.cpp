// The check of an insurer's list of registered insured persons: reading the list and comparing it.
#include "patients/register/kontrola_registraci.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>

#include <algorithm>

namespace hx::registr {

namespace {

// Turns the raw bytes of an insurer's list into a header and items by fixed character positions,
// then compares the items with the registrations in the database. Lines pass one at a time through
// a reader that keeps the line number, the header's number and the list's day, so the header has
// to come before the items that copy them. The comparison takes the finished list, marks its items
// in place and returns the differences of both directions in one sorted list. Positions count from
// 1, and a line too short for a field gives a shorter or empty string.
QString pole(const QString &radka, int od, int delka) { return radka.mid(od - 1, delka); }

/// A number field: trimmed, "0" put in front (an empty field is 0).
bool cislo(const QString &text, qint32 &hodnota) {
  // The zero in front also makes a sign fail, since "-5" becomes "0-5". On failure `hodnota` is
  // set to 0.
  bool ok = false;
  hodnota = (QLatin1Char('0') + text.trimmed()).toInt(&ok);
  return ok;
}

QString dvemi(const QString &t) { return t.trimmed().rightJustified(2, QLatin1Char('0')); }

struct Registrace {
  qint32 pacId = 0;
  QString cispojist;
  TDateTime datz, datu;
  QString prijmeni, jmeno, rodCis;
};

} // namespace

// The positions count from the first byte that is not white space. The letters are converted in
// place and then decoded byte by byte, so an accented letter still takes one position.
QString PripravRadkuSeznamu(const QByteArray &radka) {
  QByteArray b = radka.trimmed();
  PrevedLatin2NaWin1250(b);
  return hx::text::dekoduj(b, hx::text::KodovaStranka::Win1250);
}

bool CteniSeznamu::pridejRadku(const QByteArray &bajty, QString &chyba) {
  ++m_cislo;
  const QString radka = PripravRadkuSeznamu(bajty);
  const QString druh = radka.left(1);
  const auto chybneCislo = [&](const char *nazev) {
    chyba = QStringLiteral("Řádek %1: pole %2 neobsahuje číslo.").arg(m_cislo).arg(QLatin1String(nazev));
    return false;
  };
  if (druh == QLatin1String("H")) {
    // A second header is skipped whole, even when its number is invalid.
    if (m_seznam.maZahlavi)
      return true;
    TZahlavi &z = m_seznam.zahlavi;
    z.Htyp = druh;
    z.Hicp = pole(radka, 2, 8).trimmed();
    z.Hpup = pole(radka, 10, 5);
    z.Hrok = pole(radka, 15, 2);
    z.Hmes = pole(radka, 17, 2);
    z.Hden = pole(radka, 19, 2);
    if (!cislo(z.Hicp, m_icp))
      return chybneCislo("Hicp");
    m_seznam.maZahlavi = true;
    // The century is fixed: day "5", month "3" and year "24" give "05032024". An invalid date does
    // not stop the reading; the day stays null, and the comparison then finds no registration
    // valid.
    if (!PrevedDDMMRRRRNaDatum(dvemi(z.Hden) + dvemi(z.Hmes) + QStringLiteral("20") + dvemi(z.Hrok), m_seznam.den))
      m_seznam.den = TDateTime();
    return true;
  }
  if (druh != QLatin1String("I"))
    return true;
  TpVeta v;
  v.Ityp = druh;
  v.Ipor = pole(radka, 2, 4);
  v.Ivs = pole(radka, 6, 2);
  v.Ipri = pole(radka, 8, 30).trimmed();
  v.Ijme = pole(radka, 38, 24).trimmed();
  v.Icip = pole(radka, 62, 10).trimmed();
  v.Iduod = pole(radka, 72, 8);
  v.Icpo = pole(radka, 80, 3);
  TPolozkaSeznamu p;
  // Both numbers are checked before the insurer, so a bad number stops the reading even in an item
  // that would be dropped below.
  if (!cislo(v.Ipor, p.por))
    return chybneCislo("Ipor");
  if (!cislo(v.Ivs, p.vs))
    return chybneCislo("Ivs");
  if (m_seznam.pojistovna.isEmpty())
    m_seznam.pojistovna = v.Icpo;
  // Items of another insurer are left out without an error.
  if (v.Icpo != m_seznam.pojistovna)
    return true;
  p.pri = v.Ipri;
  p.jme = v.Ijme;
  p.cip = v.Icip;
  if (!PrevedDDMMRRRRNaDatum(v.Iduod, p.duod))
    p.duod = TDateTime();
  p.cpo = v.Icpo;
  p.icp = m_icp;
  p.dats = m_seznam.den;
  m_seznam.polozky << p;
  return true;
}

bool NactiSeznamRegistrovanych(const QByteArray &obsah, TSeznamRegistrovanych &seznam, QString &chyba) {
  CteniSeznamu cteni;
  for (QByteArray radka : obsah.split('\n')) {
    if (radka.endsWith('\r'))
      radka.chop(1);
    if (!cteni.pridejRadku(radka, chyba))
      return false;
  }
  // The caller's list is replaced only after the last line is accepted; on failure it keeps its
  // old content.
  seznam = cteni.seznam();
  return true;
}

QList<TRozdilRegistrace> PorovnejSeznam(const QSqlDatabase &db, TSeznamRegistrovanych &seznam,
                                        const std::function<void(int, int)> &prubeh) {
  QList<TRozdilRegistrace> out;
  // This reorders the caller's own list; items with equal numbers keep their file order.
  std::stable_sort(seznam.polozky.begin(), seznam.polozky.end(), [](const TPolozkaSeznamu &a, const TPolozkaSeznamu &b) {
    return a.cip.compare(b.cip, Qt::CaseInsensitive) < 0;
  });
  QList<Registrace> registrace;
  QHash<QString, QList<int>> podleCisla;
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select r.pacId, r.cispojist, r.datz, r.datu, k.prijmeni, k.jmeno, k.rodCis from KartotekaRegistrace r "
                     "join Kartoteka k on k.id = r.pacId where r.kodpoj = ? and r.kodicl = ? and r.stavreg = '2' and "
                     "coalesce(k.archiv, 0) = 0 order by r.cispojist, r.datz"),
      {seznam.pojistovna, seznam.zahlavi.Hicp});
  while (q.next()) {
    Registrace r;
    r.pacId = q.value(0).toInt();
    // Times are cut off so that both end days count: a registration from 1 to 31 March covers a
    // list dated 31 March.
    r.cispojist = q.value(1).toString();
    r.datz = TDateTime::fromDateTime(q.value(2).toDateTime()).datePart();
    r.datu = TDateTime::fromDateTime(q.value(3).toDateTime()).datePart();
    r.prijmeni = q.value(4).toString();
    r.jmeno = q.value(5).toString();
    r.rodCis = q.value(6).toString();
    // One insured number may have several registrations, so the index keeps the positions of them
    // all.
    podleCisla[r.cispojist] << int(registrace.size());
    registrace << r;
  }
  // The list's own date of each item plays no part: the list's day decides.
  const TDateTime den = seznam.den;
  const auto platna = [den](const Registrace &r) { return !den.isNull() && r.datz <= den && r.datu >= den; };
  const int celkem = int(seznam.polozky.size());
  QSet<QString> cislaSeznamu;
  for (int i = 0; i < celkem; ++i) {
    TPolozkaSeznamu &p = seznam.polozky[i];
    cislaSeznamu.insert(p.cip);
    bool je = false;
    for (int k : podleCisla.value(p.cip))
      je = je || platna(registrace.at(k));
    p.chyba = je ? QString() : QStringLiteral("-");
    if (prubeh)
      prubeh(i + 1, celkem);
  }
  for (const TPolozkaSeznamu &p : std::as_const(seznam.polozky))
    if (p.chyba == QLatin1String("-"))
      out << TRozdilRegistrace{p.pri, p.jme, p.cip, p.duod, p.cpo, p.icp, p.dats, QStringLiteral("1")};
  qint32 icp = 0;
  cislo(seznam.zahlavi.Hicp, icp);
  // Matching goes by insured number, but the line printed shows the patient's `rodCis`, with the
  // start of the registration as its date.
  for (const Registrace &r : std::as_const(registrace))
    if (platna(r) && !cislaSeznamu.contains(r.cispojist))
      out << TRozdilRegistrace{r.prijmeni, r.jmeno, r.rodCis, r.datz, seznam.pojistovna, icp, den, QStringLiteral("2")};
  std::stable_sort(out.begin(), out.end(), [](const TRozdilRegistrace &a, const TRozdilRegistrace &b) {
    if (a.chyba != b.chyba)
      return a.chyba < b.chyba;
    if (const int c = QString::localeAwareCompare(a.prijmeni, b.prijmeni))
      return c < 0;
    return QString::localeAwareCompare(a.jmeno, b.jmeno) < 0;
  });
  return out;
}

} // namespace hx::registr
