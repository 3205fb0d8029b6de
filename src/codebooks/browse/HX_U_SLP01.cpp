// The combined drug list: the view V_SuklLP with both ratings and no maintenance, and its selection settings.
#include "codebooks/browse/HX_U_SLP01.h"

#include "codebooks/browse/sloupce_leku.h"

// The combined list reads a view but is otherwise put together like the single lists:
// NastavLekySUKL and SloupceLekuSUKL supply the common part, popisSLP the rest. The constructor
// joins it to its settings form and to the filter type that the reimbursed and non-reimbursed
// lists use too.
HX_FORMULAR(THX_F_SLP01, HX_F_SLP01)
HX_FORMULAR(THX_F_SLP02, HX_F_SLP02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisSLP() {
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_SLP01");
  p.slovo = QStringLiteral("CisSLP");
  p.titulek = QStringLiteral("Číselník hrazených i nehrazených léčivých přípravků a potravin pro zvláštní lékařské účely");
  p.menu = QStringLiteral("Hrazené i nehrazené léčivé přípravky");
  // These are the rights of the two separate lists; the combined list has no right of its own.
  p.prava = {QStringLiteral("CISSHLP"), QStringLiteral("CISSNLP")};
  p.tabulka = QStringLiteral("V_SuklLP");
  NastavLekySUKL(p, "slp");
  p.hodnoceniPZL = THodnoceniPZL::Sloupec;
  p.hodnoceniVZP = true;
  // Both flags are true only here: the reimbursed list passes true and false, the non-reimbursed
  // list false twice.
  p.sloupce = SloupceLekuSUKL(true, true);
  return p;
}

} // namespace

// The alias "slp" must agree with the one given to NastavLekySUKL above.
THX_F_SLP01::THX_F_SLP01(QWidget *parent)
    : TProhlizecZaznamu(popisSLP(), HX_F_SLP02, &Vytvor_HX_F_SLP02, &Uvolni_HX_F_SLP02,
                        [](const THX_F_SLP_Filtr &f) { return f.SestavFiltrSQL(QStringLiteral("slp")); }, parent) {}

THX_F_SLP02::THX_F_SLP02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_SLP02"), QStringLiteral("Číselník hrazených i nehrazených l. p. - nastavení výběru"),
                     QStringLiteral("Výběr platnosti hrazených i nehrazených léčivých přípravků"), false, true},
                    parent) {}
