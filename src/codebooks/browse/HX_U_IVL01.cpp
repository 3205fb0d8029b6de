// The individually prepared drugs: the list over CisVZP_IVLP and its selection settings.
#include "codebooks/browse/HX_U_IVL01.h"

// Supplies what the generic browser needs to show the individually prepared drugs: popisIVL names
// the table, right, titles and columns, and the THX_F_IVL01 constructor passes that description
// on. The settings dialog THX_F_IVL02 is reached through its own variable and its create and
// release functions, and its filter frame yields the SQL condition. Unlike the mass-produced
// drugs, this list sets up no ratings.
HX_FORMULAR(THX_F_IVL01, HX_F_IVL01)
HX_FORMULAR(THX_F_IVL02, HX_F_IVL02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisIVL() {
  const QString D = QStringLiteral("dd/mm/yyyy");
  const QString M = QStringLiteral(",#0.00");
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_IVL01");
  p.slovo = QStringLiteral("CisIVL");
  p.titulek = QStringLiteral("Číselník individuálně připravovaných léčivých přípravků");
  p.menu = QStringLiteral("&IVLP");
  p.prava = {QStringLiteral("CISIVL")};
  p.tabulka = QStringLiteral("CisVZP_IVLP");
  p.vyber = QStringLiteral("Výběr IVLP");
  p.typ = QStringLiteral("IVL");
  // With this mode the description carries no report, dataset or print heading; switching to
  // TOpis::Tisk would mean adding them, as the transport and fund lists do.
  p.opis = TOpis::Zakazany;
  // Amounts share the format M, while the percentage uhp spells out the same two-decimal pattern
  // itself, so changing M leaves it as it is. The {} in entries such as lim keeps the format place
  // empty so that the flag after it lands in its own position.
  p.sloupce = {{"kod", "Kód", 50},
               {"datz", "Platnost od", 0, true, D},
               {"datu", "Platnost do", 0, true, D},
               {"naz", "Název", 350},
               {"dop", "Doplněk názvu", 350},
               {"cesta", "Cesta podání (EU)"},
               {"forma", "Forma podání (EU)"},
               {"baleni", "Balení (EU)"},
               {"sila", "Síla (EU)"},
               {"obal", "Obal (EU)"},
               {"typ", "Typ"},
               {"mjd", "M. jed."},
               {"mno", "Množství"},
               {"maxi", "Úhrada ZP", 90, false, M},
               {"maxi1", "Zvýš. úhrada ZP", 90, false, M},
               {"mfc", "Kon. cena", 60, false, M},
               {"lim", "Limit", 0, false, {}, true},
               {"ome", "Specifikace preskripčního omezení"},
               {"ind", "Ind. omezení"},
               {"zvl", "ZVL", 0, false, {}, true},
               {"upo", "Zp. úh.", 0, false, {}, true},
               {"uhp", "Proc. úh.", 0, false, QStringLiteral(",#0.00")},
               {"txl", "TXL", 0, false, {}, true},
               {"tax", "T. lab.", 60, false, M},
               {"ngn", "A-T-Ch skupina"},
               {"ng3", "A-T skupina"},
               {"ng1", "A skupina", 0, false, {}, true}};
  return p;
}

} // namespace

// SestavFiltrSQL is called without an alias because popisIVL sets none; the mass-produced drugs
// set one and pass it here.
THX_F_IVL01::THX_F_IVL01(QWidget *parent)
    : TProhlizecZaznamu(popisIVL(), HX_F_IVL02, &Vytvor_HX_F_IVL02, &Uvolni_HX_F_IVL02,
                        [](const THX_F_IVL_Filtr &f) { return f.SestavFiltrSQL(); }, parent) {}

THX_F_IVL02::THX_F_IVL02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_IVL02"), QStringLiteral("Číselník individuálně připravovaných l. p. - nastavení výběru"),
                     QStringLiteral("Výběr platnosti individuálně připravovaných l. p."), false, false},
                    parent) {}
