// The specialties codebook: the list over CisVZP_Odbornosti with its two search edits, and its selection settings.
#include "codebooks/browse/HX_U_ODB01.h"

// popisODB holds what is particular to this list, its table, texts, right and columns, and the
// constructors pass such data to the shared templates TProhlizecZaznamu and TDialogFiltru. The
// filter chosen in the dialog comes back to the list through the small function given to the base,
// which asks it for its SQL.
HX_FORMULAR(THX_F_ODB01, HX_F_ODB01)
HX_FORMULAR(THX_F_ODB02, HX_F_ODB02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisODB() {
  const QString D = QStringLiteral("dd/mm/yyyy");
  const QString M = QStringLiteral(",#0.00");
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_ODB01");
  p.slovo = QStringLiteral("CisODB");
  p.titulek = QStringLiteral("Číselník smluvních odborností pracovišť");
  p.menu = QStringLiteral("&Odbornosti");
  p.prava = {QStringLiteral("CISODB")};
  p.tabulka = QStringLiteral("CisVZP_Odbornosti");
  p.vyber = QStringLiteral("Výběr odbornosti");
  p.typ = QStringLiteral("ODB");
  p.nazevVerze = QStringLiteral("Vezre");
  p.vymaz = false;
  p.dvePole = true;
  p.trideniNaGrid = false;
  // Entries are read by position: field, heading, width, flag, format. An entry may stop early, as
  // kod does after its width, and the rest keeps its defaults; ph1 has to write out false, since M
  // can only be reached past the flag.
  p.sloupce = {{"kod", "Kód", 30},
               {"datz", "Platnost od", 0, true, D},
               {"datu", "Platnost do", 0, true, D},
               {"naz", "Název", 350},
               {"ph1", "PH1", 70, false, M},
               {"ph2", "PH2", 70, false, M},
               {"ph3", "PH3", 70, false, M},
               {"ph4", "PH4", 70, false, M},
               {"ph5", "PH5", 70, false, M},
               {"pa1", "PA1", 70, false, M},
               {"pa2", "PA2", 70, false, M},
               {"sodb", "Obor", 30}};
  return p;
}

} // namespace

// popisODB() runs before the base class is constructed, so it must not need anything from the form
// itself.
THX_F_ODB01::THX_F_ODB01(QWidget *parent)
    : TProhlizecZaznamu(popisODB(), HX_F_ODB02, &Vytvor_HX_F_ODB02, &Uvolni_HX_F_ODB02,
                        [](const THX_F_ODB_Filtr &f) { return f.SestavFiltrSQL(); }, parent) {}

THX_F_ODB02::THX_F_ODB02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_ODB02"), QStringLiteral("Číselník smluvních odborností pracovišť - nastavení výběru"),
                     QStringLiteral("Výběr platnosti odborností"), false, false},
                    parent) {}
