// The kinds of care codebook: the list over CisVZP_DruhyPece, searched and sorted by its meaning, and its selection
// settings.
#include "codebooks/browse/HX_U_DPECE01.h"

// Describes the list of kinds of care for the generic browser and ties it to its settings dialog,
// whose filter frame supplies the SQL condition for the rows.
HX_FORMULAR(THX_F_DPECE01, HX_F_DPECE01)
HX_FORMULAR(THX_F_DPECE02, HX_F_DPECE02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisDPECE() {
  const QString D = QStringLiteral("dd/mm/yyyy");
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_DPECE01");
  p.slovo = QStringLiteral("CisDPECE");
  p.titulek = QStringLiteral("Číselník druhů péče");
  p.menu = QStringLiteral("&Druhy péče");
  p.prava = {QStringLiteral("CISDPECE")};
  p.tabulka = QStringLiteral("CisVZP_DruhyPece");
  p.vyber = QStringLiteral("Výběr druhu péče");
  p.typ = QStringLiteral("DPECE");
  p.vymaz = false;
  p.dvePole = true;
  p.trideniNaGrid = false;
  // The descriptive text of a row is in vyznam here, while the transport and fund lists have naz,
  // so the description names the field explicitly. The same name keys the last entry of sloupce,
  // so a renamed field has to be changed in both places; triNazev likewise repeats that column's
  // heading.
  p.sloupecNazvu = QStringLiteral("vyznam");
  p.triNazev = QStringLiteral("Význam");
  p.sloupce = {{"kod", "Kód"},
               {"datz", "Platnost od", 0, true, D},
               {"datu", "Platnost do", 0, true, D},
               {"vyznam", "Význam", 500}};
  return p;
}

} // namespace

THX_F_DPECE01::THX_F_DPECE01(QWidget *parent)
    : TProhlizecZaznamu(popisDPECE(), HX_F_DPECE02, &Vytvor_HX_F_DPECE02, &Uvolni_HX_F_DPECE02,
                        [](const THX_F_DPECE_Filtr &f) { return f.SestavFiltrSQL(); }, parent) {}

THX_F_DPECE02::THX_F_DPECE02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_DPECE02"), QStringLiteral("Číselník druhů péče - nastavení výběru"),
                     QStringLiteral("Výběr platnosti druhů péče"), false, false},
                    parent) {}
