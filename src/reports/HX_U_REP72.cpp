// The diagnosis statistics' generation window.
#include "reports/HX_U_REP72.h"

// Supplies the diagnosis part of the shared group statistics window: its texts and dataset names,
// the count of one group and the detail rows of one group. spocitej and naplnDetail use the same
// connection and Nastaveni, so both rest on the same conditions.
HX_FORMULAR(THX_F_REP72, HX_F_REP72)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Statistika diagnóz");
} // namespace

THX_F_REP72::THX_F_REP72(QWidget *parent)
    : TOknoStatistikySkupin(QStringLiteral("HX_F_REP72"), kTitulek,
                            {TStatistika::Diagnozy, "pocDia", "Probíhá načítání diagnóz jednotlivých skupin...", "Probíhá načítání diagnóz...", "DS_REP72_Skupiny", "DS_REP72_TiskDiagnozy", "REP72_StatistikaDiagnoz"},
                            MD_TiskDiagnozy, parent) {
  // naplnDetail adds its values by position, so a field added or moved here must change there too.
  MD_TiskDiagnozy.nastavPole({QStringLiteral("dia"), QStringLiteral("nazDia"), QStringLiteral("pocMuzi"), QStringLiteral("pocZeny"), QStringLiteral("pocOstatni"), QStringLiteral("pocCelkem")});
}

THX_F_REP72::~THX_F_REP72() = default;

qint32 THX_F_REP72::spocitej(const TSkupinaStatistiky &s) { return SpocitejDiagnozy(spojeni(), Nastaveni, s); }

void THX_F_REP72::naplnDetail(const TSkupinaStatistiky &s) {
  for (const auto &d : DiagnozySkupiny(spojeni(), Nastaveni, s))
    MD_TiskDiagnozy.pridej({d.dia, d.nazDia, d.pocMuzi, d.pocZeny, d.pocOstatni, d.pocCelkem});
}
