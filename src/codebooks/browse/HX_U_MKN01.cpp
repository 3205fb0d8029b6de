// The diagnoses codebook: the list over CisVZP_Diagnozy with its two search edits and the picker's initial text.
#include "codebooks/browse/HX_U_MKN01.h"

#include "ui/infra/VkEdit.h"

HX_FORMULAR(THX_F_MKN01, HX_F_MKN01)
HX_FORMULAR(THX_F_MKN02, HX_F_MKN02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisMKN() {
  const QString D = QStringLiteral("dd/mm/yyyy");
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_MKN01");
  p.slovo = QStringLiteral("CisMKN");
  p.titulek = QStringLiteral("Číselník diagnóz");
  p.menu = QStringLiteral("&Diagnózy");
  p.prava = {QStringLiteral("CISMKN")};
  p.tabulka = QStringLiteral("CisVZP_Diagnozy");
  p.vyber = QStringLiteral("Výběr diagnózy");
  p.typ = QStringLiteral("MKN");
  p.vymaz = false;
  p.dvePole = true;
  p.sloupce = {{"kod", "Kód", 40},
               {"datz", "Platnost od", 0, true, D},
               {"datu", "Platnost do", 0, true, D},
               {"naz", "Název diagnózy", 300},
               {"zna", "Znak", 0, false, {}, true},
               {"poh", "Pohl.", 0, false, {}, true},
               {"vod", "Věk od"},
               {"vdo", "Věk do"}};
  return p;
}

} // namespace

THX_F_MKN01::THX_F_MKN01(QWidget *parent)
    : TProhlizecZaznamu(popisMKN(), HX_F_MKN02, &Vytvor_HX_F_MKN02, &Uvolni_HX_F_MKN02,
                        [](const THX_F_MKN_Filtr &f) { return f.SestavFiltrSQL(); }, parent) {}

bool THX_F_MKN01::VyberCiselnikModal(TRec_CisMKN &Rec, const QString &text) {
  TextVyber = text;
  return VyberCiselnikModal(Rec);
}

void THX_F_MKN01::prvniNaplneni(bool modalni) {
  TProhlizecCiselniku::prvniNaplneni(modalni);
  if (!modalni || TextVyber.isEmpty())
    return;
  // The text is a diagnosis code typed so far: the list turns to the code order for good and searches it,
  // completing it as if it had been typed.
  if (Trideni() != TrideniKod)
    NastavTrideni(TrideniKod);
  E_VyberKod->setFocus();
  RefreshCiselnik = true;
  E_VyberKod->setText(TextVyber);
}

THX_F_MKN02::THX_F_MKN02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_MKN02"), QStringLiteral("Číselník diagnóz - nastavení výběru"),
                     QStringLiteral("Výběr platnosti diagnóz"), false, false},
                    parent) {}
