// The individually prepared products of the drug agency: the list over CisSUKL_IPLP and its selection settings.
#include "codebooks/browse/HX_U_SIPLP01.h"

// popisSIPLP describes the whole list, and the base class receives it together with the settings
// form's variable, its create and release functions and the source of the SQL condition. Unlike
// the other lists of the drug agency, this one has its own filter type and writes out its columns
// here instead of taking them from a shared function. The dialog class only supplies texts and
// flags.
HX_FORMULAR(THX_F_SIPLP01, HX_F_SIPLP01)
HX_FORMULAR(THX_F_SIPLP02, HX_F_SIPLP02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisSIPLP() {
  // Used for the validity dates and also for dat_uhr, which leaves the fourth value false where
  // datz and datu set it to true.
  const QString D = QStringLiteral("dd/mm/yyyy");
  // For amounts only; uhrproc is a percentage and carries its own copy of the pattern, so the two
  // can be changed separately.
  const QString M = QStringLiteral(",#0.00");
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_SIPLP01");
  p.slovo = QStringLiteral("CisSIPLP");
  p.titulek = QStringLiteral("Číselník hrazených individuálně připravovaných léčivých přípravků");
  p.menu = QStringLiteral("Hrazené indiv. přip. léčivé přípravky");
  p.prava = {QStringLiteral("CISSIPLP")};
  p.tabulka = QStringLiteral("CisSUKL_IPLP");
  p.vyber = QStringLiteral("Výběr léčivého přípravku");
  p.typ = QStringLiteral("IPLP");
  // The family, the search delay and the layout are set one by one, without NastavLekySUKL. A
  // change made in that helper does not reach this list and has to be repeated here if it should
  // apply.
  p.rodina = hx::ciselniky::TRodina::SUKL;
  p.zpozdeniHledani = 400;
  p.trideniNaGrid = false;
  p.rozvrzeni = TRozvrzeni::SUKL;
  p.sloupce = {{"kod", "Kód", 60},
               {"datz", "Platnost od", 0, true, D},
               {"datu", "Platnost do", 0, true, D},
               {"naz", "Název", 300},
               {"dop", "Doplněk názvu", 250},
               {"cesta", "Cesta"},
               {"forma", "Forma"},
               {"baleni", "Balení"},
               {"sila", "Síla"},
               {"obal", "Obal"},
               {"typ", "Typ"},
               {"mjd", "Měr. jed."},
               {"mno", "Množství"},
               {"uhr1", "Úhrada", 0, false, M},
               {"mfc", "Cena výrobce", 0, false, M},
               {"lim1", "Limit"},
               {"ome1", "Specializace předepisujícího lékaře"},
               {"ind1", "Příznak ind. ome."},
               {"puhr1", "Příznak plné úhrady"},
               {"uhrproc", "Procentní úhrada", 0, false, QStringLiteral(",#0.00")},
               {"zvl", "Zvláštní položka"},
               {"txl", "Taxa laborum"},
               {"tax", "Úhrada taxy laborum", 0, false, M},
               {"atc7", "A-T-Ch skupina"},
               {"atc3", "A-T skupina"},
               {"atc1", "Anatomická skupina"},
               {"zap1", "Započ. doplatek", 0, false, M},
               {"uhr2", "Zvýšená úhrada", 0, false, M},
               {"zap2", "Zap. doplatek zvýš. úhrady", 0, false, M},
               {"nezap", "Příznak kat."},
               {"zpvyd", "Způsob výdeje"},
               {"leg_uhr", "Leg.zákl.úhrady"},
               {"tcr", "Typ cen.reg."},
               {"dat_uhr", "Datum změny podmínek úhrady", 0, false, D}};
  return p;
}

} // namespace

// SestavFiltrSQL takes no alias here, in line with the description, which sets none.
THX_F_SIPLP01::THX_F_SIPLP01(QWidget *parent)
    : TProhlizecZaznamu(popisSIPLP(), HX_F_SIPLP02, &Vytvor_HX_F_SIPLP02, &Uvolni_HX_F_SIPLP02,
                        [](const THX_F_SIPLP_Filtr &f) { return f.SestavFiltrSQL(); }, parent) {}

// The last flag is true in the dialogs of the drug lists and false in those of specialties,
// devices, dental products and procedures.
THX_F_SIPLP02::THX_F_SIPLP02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_SIPLP02"), QStringLiteral("Číselník hrazených ind. přip. l. p. - nastavení výběru"),
                     QStringLiteral("Výběr platnosti hrazených léčivých přípravků"), false, true},
                    parent) {}
