// The selected billed procedures and material's generation window.
#include "reports/HX_U_REP76.h"

#include "core/data/HX_U_DM.h"

#include <QtWidgets/QProgressBar>

// Loads the selected billed codes into memory and prints them through a report template.
// VytvorSestavu stores the conditions and opens the window modally; kroky limits the query time,
// copies the rows to Q_Sestava, builds the template's parameters and calls the print step. While
// the report moves through Q_Sestava, its poPresunu handler advances the progress.
HX_FORMULAR(THX_F_REP76, HX_F_REP76)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Přehled vybraných účtovaných výkonů a ZÚM");
} // namespace

THX_F_REP76::THX_F_REP76(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP76"), kTitulek, parent) {
  // kroky adds each row by position, so the order of these names must match the order of its
  // values.
  Q_Sestava.nastavPole({QStringLiteral("kodTri"), QStringLiteral("nazTri"), QStringLiteral("cisPojist"), QStringLiteral("typKod"), QStringLiteral("typKodTri"), QStringLiteral("dat"), QStringLiteral("kod"), QStringLiteral("naz"), QStringLiteral("mno"), QStringLiteral("prijmeni"), QStringLiteral("jmeno"), QStringLiteral("titul"), QStringLiteral("titulZa"), QStringLiteral("rodCis"), QStringLiteral("body"), QStringLiteral("cena"), QStringLiteral("pacient"), QStringLiteral("rodCisTxt"), QStringLiteral("cisPojistTxt")});
  // With three rows, r of 2 gives 3, which is the maximum kroky sets for the bar.
  Q_Sestava.poPresunu = [this](int r) { posun(r + 1); };
}

THX_F_REP76::~THX_F_REP76() = default;

void THX_F_REP76::VytvorSestavu(const THX_F_REP76_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP76::kroky() {
  // In PostgreSQL this limit is in milliseconds, so two minutes, and set local holds only until
  // the current transaction ends. It must come before the query it is to limit.
  hx::data::spust(spojeni(), QStringLiteral("set local statement_timeout = 120000"));
  krok(QStringLiteral("Vytvářím sestavu..."), 1);
  Q_Sestava.vyprazdni();
  const QList<TRadekUctovanehoKodu> radky = RadkyVybranychKodu(spojeni(), Nastaveni);
  for (const TRadekUctovanehoKodu &r : radky)
    Q_Sestava.pridej({r.kodTri, r.nazTri, r.cisPojist, r.typKod, r.typKodTri, r.dat, r.kod, r.naz, r.mno, r.prijmeni, r.jmeno, r.titul, r.titulZa, r.rodCis, r.body, r.cena.toDouble(), r.pacient, r.rodCisTxt, r.cisPojistTxt});
  // Zero rows still give a maximum of 1, and the report is printed even then.
  PB_Strpeni->setMaximum(qMax(int(radky.size()), 1));
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("DS_REP76_Sestava"), &Q_Sestava);
  QMap<QString, QVariant> par;
  par.insert(QStringLiteral("Trideni"), TextTrideniUctovanychKodu(Nastaveni.trideni));
  par.insert(QStringLiteral("TextTrideni"), QString(Nastaveni.trideni == 2 ? QStringLiteral("Jméno/Název") : QStringLiteral("Název")));
  par.insert(QStringLiteral("TextVybery"), TextVyberuVybranychKodu(Nastaveni));
  // The template receives the flag as text, not as a boolean.
  par.insert(QStringLiteral("TiskVyberu"), Nastaveni.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  par.insert(QStringLiteral("NadpisSestavy"), kTitulek);
  tiskSestavy()(this, kTitulek, QStringLiteral("REP76_VybraneKody"), par, zdroj);
  // The data source was given the address of Q_Sestava, so the rows may be dropped only after the
  // print step has returned.
  Q_Sestava.vyprazdni();
}
