// The code statistics' generation window.
#include "reports/HX_U_REP74.h"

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

qint32 THX_F_REP74::spocitej(const TSkupinaStatistiky &s) { return SpocitejKody(spojeni(), Nastaveni, s); }

void THX_F_REP74::naplnDetail(const TSkupinaStatistiky &s) {
  for (const auto &d : KodySkupiny(spojeni(), Nastaveni, s))
    MD_TiskKody.pridej({d.typKod, d.kod, d.nazKod, d.pocMuzi, d.pocZeny, d.pocOstatni, d.pocCelkem});
}
