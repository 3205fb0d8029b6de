// The ordered list of import folders of the import settings.
#include "comm/lab/seznam_slozek.h"

#include "core/data/HX_F_Ciselnik.h"

#include <QtCore/QDir>

#include <algorithm>

namespace hx::lab {

// Keeps the import folders as rows in memory between the settings' text entries and their editing.
// Nacti splits the entries into rows, Pridej, Uprav, Odstran and Posun change them, and Zaznamy
// joins them back in list order. Kontrola only reports; Pridej and Uprav do not call it, so the
// caller asks first. Methods that change the order or number of rows end with precisluj, whose
// spacing Posun depends on.
const THX_F_Ciselnik &TypyImportovanychSouboru() {
  // Built on the first call and never deleted, so the returned reference stays valid until the
  // program ends.
  static THX_F_Ciselnik *c = [] {
    auto *cis = new THX_F_Ciselnik;
    cis->Add(QStringLiteral("1"), QStringLiteral("*.XML - DASTA MZCR"), true);
    cis->Add(QStringLiteral("2"), QStringLiteral("*.TXT - RTG Medipont s.r.o."));
    return cis;
  }();
  return *c;
}

QString NormalizujSlozku(const QString &slozka) {
  QString s = slozka.trimmed();
  if (s.isEmpty())
    return s;
  if (!s.endsWith(QLatin1Char('/')) && !s.endsWith(QDir::separator()))
    s += QLatin1Char('/');
  return s;
}

void TSeznamSlozek::Nacti(const QStringList &impSlozky) {
  m_radky.clear();
  for (const QString &z : impSlozky) {
    const QStringList c = z.split(QLatin1Char(';'));
    TRadekSlozky r;
    // The id lives only in memory: Zaznamy does not write it, so each load gives new ones.
    r.id = QUuid::createUuid();
    r.impSlozka = c.value(0);
    r.bakSlozka = c.value(1);
    // "in/;bak/;2" gives type "2", while "in/;bak/" (two parts) and "in/;bak/;2;" (four) both give
    // "1".
    r.impTypSouboru = c.size() == 3 && !c.at(2).isEmpty() ? c.at(2) : QStringLiteral("1");
    m_radky << r;
  }
  precisluj();
}

QStringList TSeznamSlozek::Zaznamy() const {
  QStringList z;
  for (const TRadekSlozky &r : m_radky)
    z << r.impSlozka + QLatin1Char(';') + r.bakSlozka + QLatin1Char(';') + r.impTypSouboru;
  return z;
}

QString TSeznamSlozek::Kontrola(const QString &impSlozka, int radek) const {
  if (impSlozka.trimmed().isEmpty())
    return QStringLiteral("Složka pro import musí být vyplněná!");
  const QString s = NormalizujSlozku(impSlozka);
  // An edited row must not count as its own duplicate; -1 matches no index, so adding compares
  // with every row.
  for (int i = 0; i < m_radky.size(); ++i)
    if (i != radek && m_radky.at(i).impSlozka.compare(s, Qt::CaseInsensitive) == 0)
      return QStringLiteral("Duplicitně zadaná složka pro import!");
  return {};
}

int TSeznamSlozek::Pridej(const QString &impSlozka, const QString &bakSlozka, const QString &typ) {
  TRadekSlozky r;
  r.id = QUuid::createUuid();
  r.impSlozka = NormalizujSlozku(impSlozka);
  r.bakSlozka = NormalizujSlozku(bakSlozka);
  r.impTypSouboru = typ;
  m_radky << r;
  precisluj();
  return int(m_radky.size()) - 1;
}

void TSeznamSlozek::Uprav(int radek, const QString &impSlozka, const QString &bakSlozka, const QString &typ) {
  if (radek < 0 || radek >= m_radky.size())
    return;
  TRadekSlozky &r = m_radky[radek];
  r.impSlozka = NormalizujSlozku(impSlozka);
  r.bakSlozka = NormalizujSlozku(bakSlozka);
  r.impTypSouboru = typ;
}

void TSeznamSlozek::Odstran(int radek) {
  if (radek < 0 || radek >= m_radky.size())
    return;
  m_radky.removeAt(radek);
  precisluj();
}

int TSeznamSlozek::Posun(int radek, bool nahoru) {
  if (radek < 0 || radek >= m_radky.size())
    return radek;
  // Lowered or raised by 11 the row passes exactly one neighbour; the order is then renumbered.
  const QUuid id = m_radky.at(radek).id;
  // With 10, 20, 30, raising the third row makes it 19, between the first two. A step of 10 would
  // only tie with the neighbour, and the stable sort would leave the row in place. The first row
  // raised gets -1 and stays first.
  m_radky[radek].poradi += nahoru ? -11 : 11;
  std::stable_sort(m_radky.begin(), m_radky.end(),
                   [](const TRadekSlozky &a, const TRadekSlozky &b) { return a.poradi < b.poradi; });
  precisluj();
  // Sorting moved the rows, so the old index may point at another one; the id finds the row again.
  for (int i = 0; i < m_radky.size(); ++i)
    if (m_radky.at(i).id == id)
      return i;
  return radek;
}

void TSeznamSlozek::precisluj() {
  for (int i = 0; i < m_radky.size(); ++i)
    m_radky[i].poradi = (i + 1) * 10;
}

} // namespace hx::lab
