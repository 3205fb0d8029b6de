// The mass-produced drugs: the list over CisVZP_HVLP with both ratings, and its selection settings.
#include "codebooks/browse/HX_U_HVL01.h"

#include "codebooks/browse/sloupce_leku.h"

// Describes the list of mass-produced drugs for the generic browser, with both ratings switched on
// and the columns taken from the shared SloupceLekuVZP, so a change to that function reaches this
// list too.
HX_FORMULAR(THX_F_HVL01, HX_F_HVL01)
HX_FORMULAR(THX_F_HVL02, HX_F_HVL02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisHVL() {
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_HVL01");
  p.slovo = QStringLiteral("CisHVL");
  p.titulek = QStringLiteral("Číselník hromadně vyráběných léčivých přípravků");
  p.menu = QStringLiteral("&HVLP");
  p.prava = {QStringLiteral("CISHVL")};
  p.tabulka = QStringLiteral("CisVZP_HVLP");
  p.vyber = QStringLiteral("Výběr HVLP");
  p.typ = QStringLiteral("HVL");
  // The same alias is passed to SestavFiltrSQL in the THX_F_HVL01 constructor. The two are
  // separate literals, so they have to be changed together, or the filter would be built for a
  // name other than the one the list declares.
  p.alias = QStringLiteral("CisHVL");
  p.zpozdeniHledani = 400;
  p.minimalniVerze = QStringLiteral("1.43.1.845");
  p.hodnoceniVZP = true;
  p.hodnoceniPZL = THodnoceniPZL::Sloupec;
  p.sloupce = SloupceLekuVZP(true);
  return p;
}

} // namespace

THX_F_HVL01::THX_F_HVL01(QWidget *parent)
    : TProhlizecZaznamu(popisHVL(), HX_F_HVL02, &Vytvor_HX_F_HVL02, &Uvolni_HX_F_HVL02,
                        [](const THX_F_HVL_Filtr &f) { return f.SestavFiltrSQL(QStringLiteral("CisHVL")); }, parent) {}

THX_F_HVL02::THX_F_HVL02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_HVL02"), QStringLiteral("Číselník hromadně vyráběných l. p. - nastavení výběru"),
                     QStringLiteral("Výběr platnosti hromadně vyráběných l. p."), false, true},
                    parent) {}
