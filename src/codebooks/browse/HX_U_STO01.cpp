// The dental products: the list over CisVZP_STO and its selection settings.
#include "codebooks/browse/HX_U_STO01.h"

// The dental list consists of a description and two constructors. popisSTO names the table, the
// right, the texts and the columns, and the base class builds the list from them. The settings
// form is reached through the variable and the two functions passed beside it, and its
// THX_F_STO_Filtr is turned into SQL by the function passed last.
HX_FORMULAR(THX_F_STO01, HX_F_STO01)
HX_FORMULAR(THX_F_STO02, HX_F_STO02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisSTO() {
  const QString D = QStringLiteral("dd/mm/yyyy");
  // Covers the four amounts maxi, orc, kal and kao. The quantity mam has its own pattern without
  // decimals, and uhp has no format at all, unlike the column of that name in the device list.
  const QString M = QStringLiteral(",#0.00");
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_STO01");
  p.slovo = QStringLiteral("CisSTO");
  p.titulek = QStringLiteral("Číselník stomatologických výrobků");
  p.menu = QStringLiteral("&Stom. výrobky");
  p.prava = {QStringLiteral("CISSTO")};
  p.tabulka = QStringLiteral("CisVZP_STO");
  p.vyber = QStringLiteral("Výběr STO");
  p.typ = QStringLiteral("STO");
  p.opis = TOpis::Zakazany;
  p.vymaz = false;
  // The first value of an entry is the field name and the second its heading, so a heading can be
  // reworded freely while the field has to match the table. The {} before a closing true holds the
  // place of the format.
  p.sloupce = {{"kod", "Kód", 50},
               {"datz", "Platnost od", 0, true, D},
               {"datu", "Platnost do", 0, true, D},
               {"naz", "Název výrobku", 350},
               {"pro", "Pre. o.", 0, false, {}, true},
               {"typ", "Typ"},
               {"mjd", "M. jed."},
               {"vyr", "Výrobce"},
               {"zem", "Země výrobce"},
               {"maxi", "Úhrada ZP", 60, false, M},
               {"orc", "Or. cena", 60, false, M},
               {"kal", "Kal. lab.", 60, false, M},
               {"kao", "Kal. or.", 60, false, M},
               {"upo", "Zp. úh."},
               {"uhp", "Proc. úh."},
               {"zvl", "ZVL", 0, false, {}, true},
               {"ziv", "Ziv."},
               {"sli", "Skup. sli."},
               {"ort", "Kat. ort."},
               {"mam", "Max. mno.", 0, false, QStringLiteral(",#0")},
               {"szi", "Sle. živ.", 0, false, {}, true},
               {"pvk", "Kód k.", 0, false, {}, true},
               {"pvz", "Kód z.", 0, false, {}, true},
               {"lok", "Lokal.", 0, false, {}, true}};
  return p;
}

} // namespace

THX_F_STO01::THX_F_STO01(QWidget *parent)
    : TProhlizecZaznamu(popisSTO(), HX_F_STO02, &Vytvor_HX_F_STO02, &Uvolni_HX_F_STO02,
                        [](const THX_F_STO_Filtr &f) { return f.SestavFiltrSQL(); }, parent) {}

// The second flag is false here, as in the device dialog; the drug dialogs pass true.
THX_F_STO02::THX_F_STO02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_STO02"), QStringLiteral("Číselník stomatologických výrobků - nastavení výběru"),
                     QStringLiteral("Výběr platnosti stomatologických výrobků"), false, false},
                    parent) {}
