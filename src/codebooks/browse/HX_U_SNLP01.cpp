// The non-reimbursed products: the list over CisSUKL_NehrazeneLP with the practice's marks, and its selection settings.
#include "codebooks/browse/HX_U_SNLP01.h"

#include "codebooks/browse/sloupce_leku.h"

// popisSNLP starts from the settings shared by the agency's drug lists and then sets what differs
// here. The constructor passes it to the base class with the settings form and the SQL source, and
// afterwards renames one command that the base has made.
HX_FORMULAR(THX_F_SNLP01, HX_F_SNLP01)
HX_FORMULAR(THX_F_SNLP02, HX_F_SNLP02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisSNLP() {
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_SNLP01");
  p.slovo = QStringLiteral("CisSNLP");
  p.titulek = QStringLiteral("Číselník nehrazených léčivých přípravků a potravin pro zvláštní lékařské účely");
  p.menu = QStringLiteral("Nehrazené léčivé přípravky");
  p.prava = {QStringLiteral("CISSNLP")};
  p.tabulka = QStringLiteral("CisSUKL_NehrazeneLP");
  NastavLekySUKL(p, "snlp");
  // The practice's rating uses Priznaky here, where the reimbursed and combined lists use Sloupec;
  // hodnoceniVZP is not set either.
  p.hodnoceniPZL = THodnoceniPZL::Priznaky;
  p.typ = QStringLiteral("NehrazeneLP");
  p.sloupce = SloupceLekuSUKL(false, false);
  return p;
}

} // namespace

// The renaming has to wait for the constructor's body, because Act_ZobrazovatHodnoceniPZL exists
// only once the base class is built. The alias "snlp" must match the one in popisSNLP.
THX_F_SNLP01::THX_F_SNLP01(QWidget *parent)
    : TProhlizecZaznamu(popisSNLP(), HX_F_SNLP02, &Vytvor_HX_F_SNLP02, &Uvolni_HX_F_SNLP02,
                        [](const THX_F_SLP_Filtr &f) { return f.SestavFiltrSQL(QStringLiteral("snlp")); }, parent) {
  // The list's practice rating command carries the combined list's name.
  Act_ZobrazovatHodnoceniPZL->setObjectName(QStringLiteral("Act_CisSLP_ZobrazovatHodnoceniPZL"));
}

THX_F_SNLP02::THX_F_SNLP02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_SNLP02"), QStringLiteral("Číselník nehrazených l. p. - nastavení výběru"),
                     QStringLiteral("Výběr platnosti nehrazených léčivých přípravků"), false, true},
                    parent) {}
