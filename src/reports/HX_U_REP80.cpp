// The billed dental material's generation window.
#include "reports/HX_U_REP80.h"

#include "core/data/HX_U_DM.h"

#include <QtWidgets/QProgressBar>

// Loads the billed dental material into memory and prints it through a report template.
// VytvorSestavu keeps a copy of the conditions and opens the window modally; kroky sets a time
// limit, reads the rows into Q_Sestava, prepares the parameters and hands both to the print step.
// The poPresunu handler of Q_Sestava moves the progress as the report goes from row to row.
HX_FORMULAR(THX_F_REP80, HX_F_REP80)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Přehled účtovaného stom. ZÚM");
} // namespace

THX_F_REP80::THX_F_REP80(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP80"), kTitulek, parent) {
  // The names pair by position with the values added in kroky; here cena comes before prijmeni, so
  // both lists must be edited together.
  Q_Sestava.nastavPole({QStringLiteral("kodTri"), QStringLiteral("nazTri"), QStringLiteral("datLec"), QStringLiteral("typKod"), QStringLiteral("kod"), QStringLiteral("kva"), QStringLiteral("zub"), QStringLiteral("naz"), QStringLiteral("mno"), QStringLiteral("cena"), QStringLiteral("prijmeni"), QStringLiteral("jmeno"), QStringLiteral("titul"), QStringLiteral("titulZa"), QStringLiteral("rodCis"), QStringLiteral("cisPojist"), QStringLiteral("kodPoj"), QStringLiteral("cisPojistTxt"), QStringLiteral("rodCisTxt"), QStringLiteral("pacient"), QStringLiteral("lok")});
  Q_Sestava.poPresunu = [this](int r) { posun(r + 1); };
}

THX_F_REP80::~THX_F_REP80() = default;

void THX_F_REP80::VytvorSestavu(const THX_F_REP80_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP80::kroky() {
  // One minute in PostgreSQL's milliseconds, valid for the rest of the current transaction, so it
  // has to precede RadkyStomZUM.
  hx::data::spust(spojeni(), QStringLiteral("set local statement_timeout = 60000"));
  krok(QStringLiteral("Vytvářím sestavu..."), 1);
  Q_Sestava.vyprazdni();
  const QList<TRadekUctovanehoKodu> radky = RadkyStomZUM(spojeni(), Nastaveni);
  for (const TRadekUctovanehoKodu &r : radky)
    Q_Sestava.pridej({r.kodTri, r.nazTri, r.dat, r.typKod, r.kod, r.kva, r.zub, r.naz, r.mno, r.cena.toDouble(), r.prijmeni, r.jmeno, r.titul, r.titulZa, r.rodCis, r.cisPojist, r.kodPoj, r.cisPojistTxt, r.rodCisTxt, r.pacient, r.lok});
  // The row count is known only after loading, so the maximum is set here; an empty result still
  // gives 1.
  PB_Strpeni->setMaximum(qMax(int(radky.size()), 1));
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("DS_REP80_Sestava"), &Q_Sestava);
  QMap<QString, QVariant> par;
  par.insert(QStringLiteral("Trideni"), TextTrideniUctovanychKodu(Nastaveni.trideni));
  // Only grouping 2 gets the caption for a person's or other name; all other groupings get the
  // plain one.
  par.insert(QStringLiteral("TextTrideni"), QString(Nastaveni.trideni == 2 ? QStringLiteral("Jméno/Název") : QStringLiteral("Název")));
  par.insert(QStringLiteral("TextVybery"), TextVyberuStomZUM(Nastaveni));
  par.insert(QStringLiteral("TiskVyberu"), Nastaveni.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  par.insert(QStringLiteral("NadpisSestavy"), kTitulek);
  tiskSestavy()(this, kTitulek, QStringLiteral("REP80_UctovaneStomZUM"), par, zdroj);
  // Emptied only after printing, because zdroj refers to Q_Sestava by its address.
  Q_Sestava.vyprazdni();
}
