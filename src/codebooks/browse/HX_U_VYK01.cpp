// The procedures codebook: the list over CisVZP_Vykony and its selection settings.
#include "codebooks/browse/HX_U_VYK01.h"

// Describes the health procedures list as data and leaves its behaviour to the shared browser and
// dialog templates. popisVYK supplies the names, table, columns and formats; the list's
// constructor passes them up with the handles of its selection dialog and a function that turns
// the settings into an SQL condition. The dialog's constructor picks which optional groups appear.
HX_FORMULAR(THX_F_VYK01, HX_F_VYK01)
HX_FORMULAR(THX_F_VYK02, HX_F_VYK02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisVYK() {
  const QString D = QStringLiteral("dd/mm/yyyy");
  const QString M = QStringLiteral(",#0.00");
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_VYK01");
  p.slovo = QStringLiteral("CisVYK");
  p.titulek = QStringLiteral("Číselník zdravotních výkonů");
  p.menu = QStringLiteral("&Výkony");
  p.prava = {QStringLiteral("CISVYK")};
  p.tabulka = QStringLiteral("CisVZP_Vykony");
  p.vyber = QStringLiteral("Výběr výkonu");
  // A non-empty typ makes the browser build its maintenance commands and the version labels.
  p.typ = QStringLiteral("VYK");
  // A width of 0 leaves the column at the minimum that sestav derives from its title.
  p.sloupce = {{"kod", "Kód", 40},
               {"datz", "Platnost od", 0, true, D},
               {"datu", "Platnost do", 0, true, D},
               {"naz", "Název výkonu", 350},
               {"vys", "Vysvětlivky", 350},
               {"odb", "Odbornost"},
               {"ome", "Omezení", 0, false, {}, true},
               {"omo", "Omezení na odbornost", 115},
               {"zum", "Indikace ZUM", 0, false, {}, true},
               {"tvy", "Čas výkonu", 0, false, QStringLiteral(",#0.0")},
               {"ctn", "Čas nositele", 0, false, QStringLiteral(",#0.0")},
               {"pmz", "Nav.os.nák.", 60, false, M},
               {"pma", "Mat. nák.", 60, false, M},
               {"pjp", "Příznak", 0, false, {}, true},
               {"bod", "Body", 60, false, QStringLiteral(",#0")},
               {"kat", "Kategorie", 0, false, {}, true},
               {"uma", "Úhrada mat.", 60, false, M},
               {"ubo", "Čás.úh.bod.", 60, false, M}};
  return p;
}

} // namespace

THX_F_VYK01::THX_F_VYK01(QWidget *parent)
    : TProhlizecZaznamu(popisVYK(), HX_F_VYK02, &Vytvor_HX_F_VYK02, &Uvolni_HX_F_VYK02,
                        [](const THX_F_VYK_Filtr &f) { return f.SestavFiltrSQL(); }, parent) {}

// The two flags are positional: odbornosti is true and atc is false, so E_Odbornosti is built
// while E_ATC and E_ATC3 stay null.
THX_F_VYK02::THX_F_VYK02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_VYK02"), QStringLiteral("Číselník zdravotních výkonů - nastavení výběru"),
                     QStringLiteral("Výběr platnosti výkonů"), true, false},
                    parent) {}
