// The code statistics' generation window.
#include "reports/HX_U_REP74.h"

#include <QtWidgets/QProgressBar>

HX_FORMULAR(THX_F_REP74, HX_F_REP74)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Statistika kódů");
} // namespace

THX_F_REP74::THX_F_REP74(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP74"), kTitulek, parent) {
  MD_Skupiny.nastavPole({QStringLiteral("kod"), QStringLiteral("nazev"), QStringLiteral("pocKod")});
  MD_TiskKody.nastavPole({QStringLiteral("typKod"), QStringLiteral("kod"), QStringLiteral("nazKod"), QStringLiteral("pocMuzi"), QStringLiteral("pocZeny"), QStringLiteral("pocOstatni"), QStringLiteral("pocCelkem")});
  MD_Skupiny.poPresunu = [this](int r) { DS_REP74_SkupinyValidateRow(r); };
}

THX_F_REP74::~THX_F_REP74() = default;

void THX_F_REP74::VytvorSestavu(const THX_F_REP72_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP74::DS_REP74_SkupinyValidateRow(int r) {
  if (m_pripravaSestavy || m_konecSestavy || r < 0 || r >= Skupiny.size())
    return;
  MD_TiskKody.vyprazdni();
  for (const auto &d : KodySkupiny(spojeni(), Nastaveni, Skupiny[r]))
    MD_TiskKody.pridej({d.typKod, d.kod, d.nazKod, d.pocMuzi, d.pocZeny, d.pocOstatni, d.pocCelkem});
  posun(PB_Strpeni->value() + 1);
}

void THX_F_REP74::kroky() {
  m_pripravaSestavy = true;
  m_konecSestavy = false;
  MD_Skupiny.vyprazdni();
  MD_TiskKody.vyprazdni();
  const THX_F_REP72_Nastaveni &n = Nastaveni;
  krok(n.trideni != 0 ? QStringLiteral("Probíhá načítání skupin...") : QString(), 1);
  Skupiny = SkupinyStatistiky(spojeni(), TStatistika::Kody, n);
  krok(n.trideni != 0 ? QStringLiteral("Probíhá načítání kódů jednotlivých skupin...") : QStringLiteral("Probíhá načítání kódů..."), int(Skupiny.size()));
  for (int i = 0; i < Skupiny.size(); ++i) {
    Skupiny[i].osetreni = SpocitejKody(spojeni(), n, Skupiny[i]);
    posun(i + 1);
  }
  Skupiny.removeIf([](const TSkupinaStatistiky &s) { return s.osetreni == 0; });
  for (const TSkupinaStatistiky &s : Skupiny)
    MD_Skupiny.pridej({s.kod, s.nazev, s.osetreni});
  m_pripravaSestavy = false;
  krok(n.trideni != 0 ? QStringLiteral("Probíhá načítání kódů jednotlivých skupin...") : QStringLiteral("Probíhá načítání kódů..."), int(Skupiny.size()));
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("DS_REP74_Skupiny"), &MD_Skupiny);
  zdroj.pridej(QStringLiteral("DS_REP74_TiskKody"), &MD_TiskKody);
  QMap<QString, QVariant> par;
  par.insert(QStringLiteral("KodTrideni"), QString::number(n.trideni));
  par.insert(QStringLiteral("Trideni"), TextTrideniStatistiky(n.trideni));
  par.insert(QStringLiteral("TextTrideni"), TextNazvuTrideniStatistiky(n.trideni));
  par.insert(QStringLiteral("TextVybery"), TextVyberuStatistiky(n));
  par.insert(QStringLiteral("TiskVyberu"), n.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  par.insert(QStringLiteral("NadpisSestavy"), kTitulek);
  tiskSestavy()(this, kTitulek, QStringLiteral("REP74_StatistikaKodu"), par, zdroj);
  m_konecSestavy = true;
}
