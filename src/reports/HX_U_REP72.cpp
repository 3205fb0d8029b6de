// The diagnosis statistics' generation window.
#include "reports/HX_U_REP72.h"

#include <QtWidgets/QProgressBar>

HX_FORMULAR(THX_F_REP72, HX_F_REP72)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Statistika diagnóz");
} // namespace

THX_F_REP72::THX_F_REP72(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP72"), kTitulek, parent) {
  MD_Skupiny.nastavPole({QStringLiteral("kod"), QStringLiteral("nazev"), QStringLiteral("pocDia")});
  MD_TiskDiagnozy.nastavPole({QStringLiteral("dia"), QStringLiteral("nazDia"), QStringLiteral("pocMuzi"), QStringLiteral("pocZeny"), QStringLiteral("pocOstatni"), QStringLiteral("pocCelkem")});
  MD_Skupiny.poPresunu = [this](int r) { DS_REP72_SkupinyValidateRow(r); };
}

THX_F_REP72::~THX_F_REP72() = default;

void THX_F_REP72::VytvorSestavu(const THX_F_REP72_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP72::DS_REP72_SkupinyValidateRow(int r) {
  if (m_pripravaSestavy || m_konecSestavy || r < 0 || r >= Skupiny.size())
    return;
  MD_TiskDiagnozy.vyprazdni();
  for (const auto &d : DiagnozySkupiny(spojeni(), Nastaveni, Skupiny[r]))
    MD_TiskDiagnozy.pridej({d.dia, d.nazDia, d.pocMuzi, d.pocZeny, d.pocOstatni, d.pocCelkem});
  posun(PB_Strpeni->value() + 1);
}

void THX_F_REP72::kroky() {
  m_pripravaSestavy = true;
  m_konecSestavy = false;
  MD_Skupiny.vyprazdni();
  MD_TiskDiagnozy.vyprazdni();
  const THX_F_REP72_Nastaveni &n = Nastaveni;
  krok(n.trideni != 0 ? QStringLiteral("Probíhá načítání skupin...") : QString(), 1);
  Skupiny = SkupinyStatistiky(spojeni(), TStatistika::Diagnozy, n);
  krok(n.trideni != 0 ? QStringLiteral("Probíhá načítání diagnóz jednotlivých skupin...") : QStringLiteral("Probíhá načítání diagnóz..."), int(Skupiny.size()));
  for (int i = 0; i < Skupiny.size(); ++i) {
    Skupiny[i].osetreni = SpocitejDiagnozy(spojeni(), n, Skupiny[i]);
    posun(i + 1);
  }
  Skupiny.removeIf([](const TSkupinaStatistiky &s) { return s.osetreni == 0; });
  for (const TSkupinaStatistiky &s : Skupiny)
    MD_Skupiny.pridej({s.kod, s.nazev, s.osetreni});
  m_pripravaSestavy = false;
  krok(n.trideni != 0 ? QStringLiteral("Probíhá načítání diagnóz jednotlivých skupin...") : QStringLiteral("Probíhá načítání diagnóz..."), int(Skupiny.size()));
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("DS_REP72_Skupiny"), &MD_Skupiny);
  zdroj.pridej(QStringLiteral("DS_REP72_TiskDiagnozy"), &MD_TiskDiagnozy);
  QMap<QString, QVariant> par;
  par.insert(QStringLiteral("KodTrideni"), QString::number(n.trideni));
  par.insert(QStringLiteral("Trideni"), TextTrideniStatistiky(n.trideni));
  par.insert(QStringLiteral("TextTrideni"), TextNazvuTrideniStatistiky(n.trideni));
  par.insert(QStringLiteral("TextVybery"), TextVyberuStatistiky(n));
  par.insert(QStringLiteral("TiskVyberu"), n.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  par.insert(QStringLiteral("NadpisSestavy"), kTitulek);
  tiskSestavy()(this, kTitulek, QStringLiteral("REP72_StatistikaDiagnoz"), par, zdroj);
  m_konecSestavy = true;
}
