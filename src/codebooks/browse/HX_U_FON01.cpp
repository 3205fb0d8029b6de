// The expenditure funds codebook: the list over CisVZP_VydFondy, its print and its selection settings.
#include "codebooks/browse/HX_U_FON01.h"

// Describes the list of expenditure funds for the generic browser, including its printed report,
// and connects it to the settings dialog that narrows the rows.
HX_FORMULAR(THX_F_FON01, HX_F_FON01)
HX_FORMULAR(THX_F_FON02, HX_F_FON02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisFON() {
  const QString D = QStringLiteral("dd/mm/yyyy");
  const QString M = QStringLiteral(",#0.00");
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_FON01");
  p.slovo = QStringLiteral("CisFON");
  p.titulek = QStringLiteral("Číselník výdajových fondů");
  p.menu = QStringLiteral("&Výdajové fondy");
  p.prava = {QStringLiteral("CISFON")};
  p.tabulka = QStringLiteral("CisVZP_VydFondy");
  p.vyber = QStringLiteral("Výběr výdajového fondu");
  p.typ = QStringLiteral("FON");
  p.nazevVerze = QStringLiteral("Vezre");
  p.vymaz = false;
  p.dvePole = true;
  p.trideniNaGrid = false;
  p.opis = TOpis::Tisk;
  p.reportOpisu = QStringLiteral("R_CisFON");
  p.datasetOpisu = QStringLiteral("Q_CisFON_Rep");
  p.nadpisOpisu = QStringLiteral("Číselník výdajových fondů");
  // The point value hod is the one column here with a number format; cin and typVF give just a
  // field and a heading and take the defaults for everything else.
  p.sloupce = {{"kod", "Kód VF"},
               {"datz", "Platnost od", 0, true, D},
               {"datu", "Platnost do", 0, true, D},
               {"naz", "Název VF", 250},
               {"hod", "Hodnota bodu", 0, false, M},
               {"cin", "Činnost"},
               {"typVF", "Typ VF"}};
  return p;
}

} // namespace

// The description is a temporary built for this call. The lambda captures nothing and works only
// on the filter frame it is given, so it does not depend on the lifetime of any object here.
THX_F_FON01::THX_F_FON01(QWidget *parent)
    : TProhlizecZaznamu(popisFON(), HX_F_FON02, &Vytvor_HX_F_FON02, &Uvolni_HX_F_FON02,
                        [](const THX_F_FON_Filtr &f) { return f.SestavFiltrSQL(); }, parent) {}

THX_F_FON02::THX_F_FON02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_FON02"), QStringLiteral("Číselník výdajových fondů - nastavení výběru"),
                     QStringLiteral("Výběr platnosti výdajových fondů"), false, false},
                    parent) {}
