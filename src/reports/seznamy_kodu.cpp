// The code lists the report dialogs select by.
#include "reports/seznamy_kodu.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "reports/ramec_sestav.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGroupBox>

#include <iterator>

namespace hx::sestavy {

namespace {

// Builds the code selection boxes of the report dialogs from one table, so that a list has the
// same caption, control name, example and picker wherever it is used. PridejSeznamKodu takes the
// row at the position of the enum value, creates the box and then connects the picker to its edit.
struct TPopisSeznamu {
  const char *titulek;
  const char *nazev;
  const char *priklad;
  bool (*vyber)(QLineEdit *);
};

// In the order of TSeznamKodu.
const TPopisSeznamu kSeznamy[] = {
    {"Výběr pracovišť", "E_Pracoviste", "Například 140010,140015-140020,140030", hx::ciselniky::PridejKodCisPrac_ComboEdit},
    {"Výběr ordinací", "E_Ordinace", "Například 001,002-101,501", hx::ciselniky::PridejKodCisOrd_ComboEdit},
    {"Výběr lékařů", "E_Lekari", "Například 32000001,32100001-32100999,32102002", hx::ciselniky::PridejKodCisLek_ComboEdit},
    {"Výběr středisek", "E_Strediska", "Například 140010,140015-140020,140030", hx::ciselniky::PridejKodCisVar_ComboEdit},
    {"Výběr pojišťoven", "E_Pojistovny", "Například 111,207-217,222", hx::ciselniky::PridejKodCisPoj_ComboEdit},
    {"Výběr odborností", "E_Odbornosti", "Například 001,002-101,501", hx::ciselniky::PridejKodCisODB_ComboEdit},
    {"Výběr pomocných symbolů", "E_PSymboly", "Například 140010,140015-140020,140030",
     hx::ciselniky::PridejKodCisPSym_ComboEdit},
};
// Catches a missing or surplus row as long as PSymboly stays last in the enum; two swapped rows
// would pass unnoticed.
static_assert(std::size(kSeznamy) == static_cast<std::size_t>(TSeznamKodu::PSymboly) + 1);

} // namespace

void PridejSeznamKodu(QBoxLayout *sloupec, QWidget *rodic, TSeznamKodu seznam, TVkComboEdit *&edit) {
  const TPopisSeznamu &p = kSeznamy[static_cast<int>(seznam)];
  sloupec->addWidget(BoxKodu(rodic, p.titulek, edit, p.nazev, p.priklad));
  // Comes after BoxKodu, because the picker needs the edit that the box step supplies.
  PripojVyber(rodic, edit, p.vyber);
}

} // namespace hx::sestavy
