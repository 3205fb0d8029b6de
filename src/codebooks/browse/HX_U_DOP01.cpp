// The transport codes codebook: the list over CisVZP_Doprava, its print and its selection settings.
#include "codebooks/browse/HX_U_DOP01.h"

// Sets up the list of transport codes mostly as data: popisDOP fills one description with the
// table, titles, right, print settings and columns, and the THX_F_DOP01 constructor hands it to
// the generic browser. With it go the names through which the browser reaches the settings dialog
// THX_F_DOP02, and a lambda that turns that dialog's filter frame into SQL. Each window builds its
// own description, so a list the user has open and one opened for a pick share none of it.
HX_FORMULAR(THX_F_DOP01, HX_F_DOP01)
HX_FORMULAR(THX_F_DOP02, HX_F_DOP02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisDOP() {
  const QString D = QStringLiteral("dd/mm/yyyy");
  const QString M = QStringLiteral(",#0.00");
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_DOP01");
  p.slovo = QStringLiteral("CisDOP");
  p.titulek = QStringLiteral("Číselník kódů dopravy");
  p.menu = QStringLiteral("&Kódy dopravy");
  p.prava = {QStringLiteral("CISDOP")};
  p.tabulka = QStringLiteral("CisVZP_Doprava");
  p.vyber = QStringLiteral("Výběr kódu dopravy");
  p.typ = QStringLiteral("DOP");
  p.nazevVerze = QStringLiteral("Vezre");
  p.vymaz = false;
  p.trideniNaGrid = false;
  // The print mode goes with the three settings below it: the report, its dataset and the heading.
  // A list with TOpis::Zakazany, such as the individually prepared drugs, names none of them.
  p.opis = TOpis::Tisk;
  p.reportOpisu = QStringLiteral("R_CisDOP");
  p.datasetOpisu = QStringLiteral("Q_CisDOP_Rep");
  p.nadpisOpisu = QStringLiteral("Číselník kódů dopravy");
  // The entries are positional, with the format in fifth place and one more flag after it. An
  // entry that sets that last flag but has no format still needs {} in between, as pvkm does.
  // Times are given one decimal, costs and points two.
  p.sloupce = {{"kod", "Kód", 40},
               {"datz", "Platnost od", 0, true, D},
               {"datu", "Platnost do", 0, true, D},
               {"naz", "Název dle sazebníku dopravy", 350},
               {"txt", "Text - vysvětlení dle sazebníku", 350},
               {"tle", "Čas lékaře", 60, false, QStringLiteral(",#0.0")},
               {"tos", "Čas ostatní", 60, false, QStringLiteral(",#0.0")},
               {"pmn", "Mat. nák.", 60, false, M},
               {"pzn", "Mzd. nák.", 60, false, M},
               {"ren", "Rež. nák.", 60, false, M},
               {"cen", "Celk. nák.", 60, false, M},
               {"bod", "Body", 60, false, QStringLiteral(",#0.00")},
               {"dokl", "Kód. dokl.", 0, true},
               {"pvkm", "PVKM", 0, true, {}, true},
               {"pvkc", "PVKC", 0, true, {}, true},
               {"vakm", "VAKM", 0, true, {}, true},
               {"vakc", "VAKC", 0, true, {}, true},
               {"smsaz", "SMSAZ", 0, true, {}, true},
               {"smbod", "SMBOD", 0, true, {}, true},
               {"smpau", "SMPAU", 0, true, {}, true},
               {"smpmn", "SMPMN", 0, true, {}, true},
               {"minuh", "MINUH", 0, true, QStringLiteral("B"), true},
               {"drun", "DRUN", 0, true, QStringLiteral("#")},
               {"druk", "DRUK", 0, true, QStringLiteral("#")},
               {"maxkm", "Max. km", 0, true, QStringLiteral("#")}};
  return p;
}

} // namespace

THX_F_DOP01::THX_F_DOP01(QWidget *parent)
    : TProhlizecZaznamu(popisDOP(), HX_F_DOP02, &Vytvor_HX_F_DOP02, &Uvolni_HX_F_DOP02,
                        [](const THX_F_DOP_Filtr &f) { return f.SestavFiltrSQL(); }, parent) {}

THX_F_DOP02::THX_F_DOP02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_DOP02"), QStringLiteral("Číselník kódů dopravy - nastavení výběru"),
                     QStringLiteral("Výběr platnosti kódů dopravy"), false, false},
                    parent) {}
