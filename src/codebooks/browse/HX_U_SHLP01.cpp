// The reimbursed products: the list over CisSUKL_HrazeneLP with both ratings, and its selection settings.
#include "codebooks/browse/HX_U_SHLP01.h"

#include "codebooks/browse/sloupce_leku.h"

// popisSHLP combines settings common to the agency's drug lists, taken from NastavLekySUKL and
// SloupceLekuSUKL, with the table and texts of this one. The filter type is shared with the
// combined and the non-reimbursed list, which differ in the alias they pass, so a change to
// THX_F_SLP_Filtr reaches all three.
HX_FORMULAR(THX_F_SHLP01, HX_F_SHLP01)
HX_FORMULAR(THX_F_SHLP02, HX_F_SHLP02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisSHLP() {
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_SHLP01");
  p.slovo = QStringLiteral("CisSHLP");
  p.titulek = QStringLiteral("Číselník hrazených léčivých přípravků a potravin pro zvláštní lékařské účely");
  p.menu = QStringLiteral("Hrazené léčivé přípravky");
  p.prava = {QStringLiteral("CISSHLP")};
  p.tabulka = QStringLiteral("CisSUKL_HrazeneLP");
  // The fields below are set after this call, so their values stand whatever the helper wrote.
  NastavLekySUKL(p, "shlp");
  p.hodnoceniPZL = THodnoceniPZL::Sloupec;
  p.typ = QStringLiteral("HrazeneLP");
  p.hodnoceniVZP = true;
  p.sloupce = SloupceLekuSUKL(true, false);
  return p;
}

} // namespace

// The alias "shlp" must be the one given to NastavLekySUKL, because the condition is built for it.
THX_F_SHLP01::THX_F_SHLP01(QWidget *parent)
    : TProhlizecZaznamu(popisSHLP(), HX_F_SHLP02, &Vytvor_HX_F_SHLP02, &Uvolni_HX_F_SHLP02,
                        [](const THX_F_SLP_Filtr &f) { return f.SestavFiltrSQL(QStringLiteral("shlp")); }, parent) {}

THX_F_SHLP02::THX_F_SHLP02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_SHLP02"), QStringLiteral("Číselník hrazených l. p. - nastavení výběru"),
                     QStringLiteral("Výběr platnosti hrazených léčivých přípravků"), false, true},
                    parent) {}
