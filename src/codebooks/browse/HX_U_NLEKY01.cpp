// The hospital drugs: the list over CisVZP_NLEKY with both ratings, and its selection settings.
#include "codebooks/browse/HX_U_NLEKY01.h"

#include "codebooks/browse/sloupce_leku.h"

// popisNLEKY fills a fresh TPopisProhlizece and THX_F_NLEKY01 hands it to its base class, which
// does the work of the list. The same constructor passes the settings form's variable, its Vytvor_
// and Uvolni_ functions and a function that turns the filter into SQL, so list and dialog are tied
// together only there. THX_F_NLEKY02 adds just its texts and flags to TDialogFiltru.
HX_FORMULAR(THX_F_NLEKY01, HX_F_NLEKY01)
HX_FORMULAR(THX_F_NLEKY02, HX_F_NLEKY02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisNLEKY() {
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_NLEKY01");
  p.slovo = QStringLiteral("CisNLEKY");
  p.titulek = QStringLiteral("Číselník nemocničních léčivých přípravků");
  p.menu = QStringLiteral("&Nemocniční léčivé přípravky");
  p.prava = {QStringLiteral("CISNLEKY")};
  p.tabulka = QStringLiteral("CisVZP_NLEKY");
  p.vyber = QStringLiteral("Výběr léčivého přípravku");
  p.typ = QStringLiteral("NLEKY");
  p.vymaz = false;
  p.zpozdeniHledani = 400;
  p.minimalniVerze = QStringLiteral("1.43.1.845");
  p.hodnoceniVZP = true;
  p.hodnoceniPZL = THodnoceniPZL::Sloupec;
  p.dvojklik = false;
  p.znakyZGridu = false;
  p.sloupce = SloupceLekuVZP(false);
  return p;
}

} // namespace

THX_F_NLEKY01::THX_F_NLEKY01(QWidget *parent)
    : TProhlizecZaznamu(popisNLEKY(), HX_F_NLEKY02, &Vytvor_HX_F_NLEKY02, &Uvolni_HX_F_NLEKY02,
                        [](const THX_F_NLEKY_Filtr &f) { return f.SestavFiltrSQL(); }, parent) {}

// The values in braces are taken by position: form name, window title, second text, then two flags
// that could be swapped without a compile error.
THX_F_NLEKY02::THX_F_NLEKY02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_NLEKY02"), QStringLiteral("Číselník nemocničních l. p. - nastavení výběru"),
                     QStringLiteral("Výběr platnosti nemocničních léčivých přípravků"), false, true},
                    parent) {}
