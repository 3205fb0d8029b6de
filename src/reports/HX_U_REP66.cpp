// The selected prescribed medicines' generation window.
#include "reports/HX_U_REP66.h"

#include "core/data/HX_U_DM.h"

#include <QtWidgets/QProgressBar>

// Loads the selected prescribed medicines into the in-memory dataset Q_Sestava and passes it with
// the report's parameters to the print step. VytvorSestavu stores the conditions and shows the
// window; kroky does the work. The dataset reports its moves back to the window, so the progress
// follows the printing, not the loading.
HX_FORMULAR(THX_F_REP66, HX_F_REP66)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Přehled vybraných předepsaných léčivých přípravků");
} // namespace

THX_F_REP66::THX_F_REP66(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP66"), kTitulek, parent) {
  // The order of these names is the order of the values in `pridej` in kroky; a field added or
  // moved here has to be changed there too.
  Q_Sestava.nastavPole({QStringLiteral("kodTri"), QStringLiteral("nazTri"), QStringLiteral("datRecept"), QStringLiteral("typKod"),
                        QStringLiteral("kod"), QStringLiteral("naz"), QStringLiteral("poc"), QStringLiteral("maxi"),
                        QStringLiteral("mfc"), QStringLiteral("prijmeni"), QStringLiteral("jmeno"), QStringLiteral("titul"),
                        QStringLiteral("titulZa"), QStringLiteral("rodCis"), QStringLiteral("rodCisTxt"),
                        QStringLiteral("pacient")});
  // Rows count from 0 and the progress from 1: with 40 rows, the last one, 39, moves the bar to
  // 40.
  Q_Sestava.poPresunu = [this](int r) { posun(r + 1); };
}

THX_F_REP66::~THX_F_REP66() = default;

void THX_F_REP66::VytvorSestavu(const THX_F_REP66_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP66::kroky() {
  // The query of this report gives up after two minutes.
  hx::data::spust(spojeni(), QStringLiteral("set local statement_timeout = 120000"));
  krok(QStringLiteral("Vytvářím sestavu..."), 1);
  Q_Sestava.vyprazdni();
  const QList<TRadekVybranehoLeku> radky = RadkyVybranychLeku(spojeni(), Nastaveni);
  for (const TRadekVybranehoLeku &r : radky)
    Q_Sestava.pridej({r.kodTri, r.nazTri, r.datRecept, r.typKod, r.kod, r.naz, r.poc, r.maxi.toDouble(), r.mfc.toDouble(),
                      r.prijmeni, r.jmeno, r.titul, r.titulZa, r.rodCis, r.rodCisTxt, r.pacient});
  // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
  // indicator.
  PB_Strpeni->setMaximum(qMax(int(radky.size()), 1));
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("REP66_Sestava"), &Q_Sestava);
  QMap<QString, QVariant> par;
  par.insert(QStringLiteral("Trideni"), TextTrideniVybranychLeku(Nastaveni.trideni));
  par.insert(QStringLiteral("TextTrideni"), QString(Nastaveni.trideni == 2 ? QStringLiteral("Jméno/Název") : QStringLiteral("Název")));
  par.insert(QStringLiteral("TextVybery"), TextVyberuVybranychLeku(Nastaveni));
  par.insert(QStringLiteral("TiskVyberu"), Nastaveni.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  par.insert(QStringLiteral("NadpisSestavy"), kTitulek);
  tiskSestavy()(this, kTitulek, QStringLiteral("REP66_VybraneLeky"), par, zdroj);
  // Emptied only after the print step returns, since `zdroj` holds a pointer to this dataset.
  Q_Sestava.vyprazdni();
}
