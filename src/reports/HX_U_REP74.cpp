// The code statistics' generation window.
#include "reports/HX_U_REP74.h"

// Supplies the code part of the shared group statistics window. nactiSkupiny reads the groups and
// their codes together into m_kody, and naplnDetail later serves a group's rows from that copy
// without another query, so it finds nothing until nactiSkupiny has run.
HX_FORMULAR(THX_F_REP74, HX_F_REP74)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Statistika kódů");
} // namespace

THX_F_REP74::THX_F_REP74(QWidget *parent)
    : TOknoStatistikySkupin(QStringLiteral("HX_F_REP74"), kTitulek,
                            {TStatistika::Kody, "pocKod", "Probíhá načítání kódů jednotlivých skupin...", "Probíhá načítání kódů...", "DS_REP74_Skupiny", "DS_REP74_TiskKody", "REP74_StatistikaKodu"},
                            MD_TiskKody, parent) {
  MD_TiskKody.nastavPole({QStringLiteral("typKod"), QStringLiteral("kod"), QStringLiteral("nazKod"), QStringLiteral("pocMuzi"), QStringLiteral("pocZeny"), QStringLiteral("pocOstatni"), QStringLiteral("pocCelkem")});
}

THX_F_REP74::~THX_F_REP74() = default;

QList<TSkupinaStatistiky> THX_F_REP74::nactiSkupiny() {
  m_kody = KodyStatistiky(spojeni(), Nastaveni);
  return m_kody.skupiny;
}

// The count already came with the group, so nothing is queried here.
qint32 THX_F_REP74::spocitej(const TSkupinaStatistiky &s) { return s.osetreni; }

void THX_F_REP74::naplnDetail(const TSkupinaStatistiky &s) {
  for (int i = 0; i < m_kody.skupiny.size(); ++i) {
    const TSkupinaStatistiky &k = m_kody.skupiny[i];
    // kod alone does not identify a group: two groups with equal kod but different prazdnyKod stay
    // apart. The position found also indexes kody, so both lists must keep the same order.
    if (k.kod != s.kod || k.prazdnyKod != s.prazdnyKod)
      continue;
    for (const auto &d : m_kody.kody[i])
      MD_TiskKody.pridej({d.typKod, d.kod, d.nazKod, d.pocMuzi, d.pocZeny, d.pocOstatni, d.pocCelkem});
    return;
  }
}
