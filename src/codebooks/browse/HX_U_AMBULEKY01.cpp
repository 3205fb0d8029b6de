// The insurer's positive list: the list over CisVZP_AMBULEKY with its rating column, and its selection settings.
#include "codebooks/browse/HX_U_AMBULEKY01.h"

// Sets up the browse window of the insurer's positive list and its selection dialog. popisAMBULEKY
// gathers the table, rights, texts and columns into one description, which the window's
// constructor passes to the general browser together with the functions that create and release
// the dialog. The selection made there comes back as a filter, whose SetavFiltrSQL supplies the
// SQL condition. The behaviour itself lies in the base classes, so changes to the list are mostly
// changes to the description.
HX_FORMULAR(THX_F_AMBULEKY01, HX_F_AMBULEKY01)
HX_FORMULAR(THX_F_AMBULEKY02, HX_F_AMBULEKY02)

using namespace hx::prohlizece;

namespace {

// Built anew for each window, so a window may alter its copy without affecting another.
TPopisProhlizece popisAMBULEKY() {
  const QString D = QStringLiteral("dd/mm/yyyy");
  const QString M = QStringLiteral(",#0.00");
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_AMBULEKY01");
  p.slovo = QStringLiteral("CisAMBULEKY");
  p.titulek = QStringLiteral("Pozitivní list VZP");
  p.menu = QStringLiteral("&Pozitivní list VZP");
  p.prava = {QStringLiteral("CISAMBULEKY")};
  p.tabulka = QStringLiteral("CisVZP_AMBULEKY");
  p.vyber = QStringLiteral("Výběr HVLP");
  p.typ = QStringLiteral("AMBULEKY");
  p.nazevVerze = QStringLiteral("Vezre");
  p.zpozdeniHledani = 400;
  p.trideniNaGrid = false;
  // The insurer's positive list is a table of the later structure that also brings the rating functions: the list
  // cannot be read below it, so its gate is that structure rather than the older one the window once asked for.
  p.minimalniVerze = verzeHodnoceniLeku();
  // Belongs with the first column below, which shows the rating; the structure gate above has to
  // hold for both.
  p.hodnoceniVZP = true;
  p.hodnoceniVlastniDatum = true;
  // The entries are positional: field, heading, width, and then further settings, so a zero or an
  // empty brace keeps the place of a value that is not set. The order here is the order of the
  // description. Amounts share the format with two decimals, while the strength needs five and the
  // equivalent four, so that small values are not rounded away on display.
  p.sloupce = {{"hodnoceniPL_VZP", "PL VZP", 40, false, {}, true},
               {"kod", "Kód", 60},
               {"datz", "Platnost od", 0, true, D},
               {"datu", "Platnost do", 0, true, D},
               {"naz", "Název", 300},
               {"dop", "Doplněk názvu", 250},
               {"sila", "Síla", 0, false, QStringLiteral(",#0.00000")},
               {"jedn", "Jedn."},
               {"drz", "Držitel rozh. o reg."},
               {"zemdrz", "Země držitele"},
               {"orc", "Orientační cena", 0, false, M},
               {"lim1", "Limit (úhrada)"},
               {"ome", "Specifikace preskripčního omezení (úhrada)"},
               {"ind1", "Ind. omezení (úhrada)"},
               {"dnc", "Dohodnutá nejvyšší cena"},
               {"atc", "A-T-Ch skupina"},
               {"zap1", "Započitatelný doplatek (úhrada)", 0, false, M},
               {"uhr2", "Druhá úhrada", 0, false, M},
               {"zap2", "Započitatelný doplatek (druhá úhrada)", 0, false, M},
               {"lim2", "Limit (druhá úhrada)"},
               {"ome2", "Specifikace preskripčního omezení (druhá úhrada)"},
               {"ind2", "Ind. omezení (druhá úhrada)"},
               {"ekv_uhr2", "Základní úhrada za ODTD2", 0, false, M},
               {"lf", "Léková forma"},
               {"uhr_vzp", "Úhrada VZP", 0, false, M},
               {"ekvt", "Ekvivalent úhrady", 0, false, QStringLiteral(",#0.0000")},
               {"pl", "Pozitivní list VZP"},
               {"kat", "Kategorie LP"},
               {"kat_pocet", "Kategorie - třídění"}};
  return p;
}

} // namespace

// The lambda has no capture: the condition depends on the filter alone, not on the state of the
// window.
THX_F_AMBULEKY01::THX_F_AMBULEKY01(QWidget *parent)
    : TProhlizecZaznamu(popisAMBULEKY(), HX_F_AMBULEKY02, &Vytvor_HX_F_AMBULEKY02, &Uvolni_HX_F_AMBULEKY02,
                        [](const THX_F_AMBULEKY_Filtr &f) { return f.SestavFiltrSQL(); }, parent) {}

// Supplies only the name, the texts and two switches; the dialog's behaviour comes from
// TDialogFiltru.
THX_F_AMBULEKY02::THX_F_AMBULEKY02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_AMBULEKY02"), QStringLiteral("Pozitivní list VZP - nastavení výběru"),
                     QStringLiteral("Výběr platnosti hromadně vyráběných l. p."), false, false},
                    parent) {}
