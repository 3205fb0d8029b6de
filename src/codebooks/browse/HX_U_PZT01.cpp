// The health-care devices: the list over CisVZP_PZT and its selection settings.
#include "codebooks/browse/HX_U_PZT01.h"

// The list of devices is set up entirely from the description that popisPZT returns; no method of
// the list is overridden here. Its constructor gives the base class that description, the means to
// create and release the settings form, and a function that gets the SQL condition from a
// THX_F_PZT_Filtr. A new column or text therefore belongs in popisPZT, a new condition in the
// filter class.
HX_FORMULAR(THX_F_PZT01, HX_F_PZT01)
HX_FORMULAR(THX_F_PZT02, HX_F_PZT02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisPZT() {
  const QString D = QStringLiteral("dd/mm/yyyy");
  // Shared by the money columns uhr1, mfc and reu. The percentage uhp spells out the same pattern
  // itself, so a change here leaves it as it is.
  const QString M = QStringLiteral(",#0.00");
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_PZT01");
  p.slovo = QStringLiteral("CisPZT");
  p.titulek = QStringLiteral("Číselník prostředků zdravotnické techniky");
  p.menu = QStringLiteral("&PZT");
  p.prava = {QStringLiteral("CISPZT")};
  p.tabulka = QStringLiteral("CisVZP_PZT");
  p.vyber = QStringLiteral("Výběr PZT");
  p.typ = QStringLiteral("PZT");
  p.opis = TOpis::Zakazany;
  // The values are positional, and the last flag stands behind the format. A column that wants the
  // flag but no format must fill the gap with {}: pro gives width 0, false, an empty format and
  // then true. Leaving out the {} would put true in the place of the format.
  p.sloupce = {{"kod", "Kód", 50},
               {"datz", "Platnost od", 0, true, D},
               {"datu", "Platnost do", 0, true, D},
               {"naz", "Název", 350},
               {"dop", "Doplněk názvu", 350},
               {"pro", "Pre. om.", 0, false, {}, true},
               {"typ", "Podskupina"},
               {"mjd", "MJ"},
               {"vyr", "Výrobce"},
               {"zem", "Zem. výr."},
               {"uhr1", "Úhrada poj.", 75, false, M},
               {"mfc", "Konečná cena", 75, false, M},
               {"reu", "Úh. za rep.", 75, false, M},
               {"lim", "Limit", 0, false, {}, true},
               {"ome", "Specifikace"},
               {"upo", "Způsob úhrady", 0, false, {}, true},
               {"uhp", "Proc. úhrady", 0, false, QStringLiteral(",#0.00")},
               {"zvl", "Ozv. zvl. pol.", 0, false, {}, true},
               {"udo", "Užitná doba"},
               {"skp", "Skup. postižení", 0, false, {}, true},
               {"kat", "Kategorie"},
               {"rp1", "Indikace ZP"}};
  return p;
}

} // namespace

THX_F_PZT01::THX_F_PZT01(QWidget *parent)
    : TProhlizecZaznamu(popisPZT(), HX_F_PZT02, &Vytvor_HX_F_PZT02, &Uvolni_HX_F_PZT02,
                        [](const THX_F_PZT_Filtr &f) { return f.SestavFiltrSQL(); }, parent) {}

THX_F_PZT02::THX_F_PZT02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_PZT02"), QStringLiteral("Číselník prostředků zdravotnické techniky - nastavení výběru"),
                     QStringLiteral("Výběr platnosti prostředků zdravotnické techniky"), false, false},
                    parent) {}
