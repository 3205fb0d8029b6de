// The conditions dialog of the volume of requested care.
#include "reports/HX_U_REP55.h"

#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/radiogroup.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Takes one month, the performing doctors, the kind of requesters and the code breakdown, and
// passes them to the generation window HX_F_REP56. The constructor builds the controls and presets
// the current period; vytvorSestavu creates the window, runs it and releases it again.
HX_FORMULAR(THX_F_REP55, HX_F_REP55)

using namespace hx::sestavy;

THX_F_REP55::THX_F_REP55(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP55"), QStringLiteral("Objem vyžádané péče"), QStringLiteral("REP55"), parent) {
  PridejRokAMesic(this, obsah(), E_Rok, E_Mesic);
  RG_TypZad = new hx::ui::RadioGroup(this);
  RG_TypZad->setObjectName(QStringLiteral("RG_TypZad"));
  RG_TypZad->setTitle(QStringLiteral("Žadatelé"));
  RG_TypZad->setItems({QStringLiteral("Pouze lékaři"), QStringLiteral("Lékaři i střediska")});
  RG_TypZad->setItemIndex(0);
  obsah()->addWidget(RG_TypZad);
  obsah()->addWidget(
      BoxKodu(this, "Výběr provádějících lékařů/pracovišť", E_Lekari, "E_Lekari", "Například 32000001,32100001-32100999,32102002"));
  PripojVyber(this, E_Lekari, hx::ciselniky::PridejKodCisLek_ComboEdit);
  CB_SKody = new QCheckBox(QStringLiteral("Tisk s kódy"), this);
  CB_SKody->setObjectName(QStringLiteral("CB_SKody"));
  obsah()->addWidget(CB_SKody);
  // Called from the constructor, so this class's own version runs. It needs E_Rok and E_Mesic,
  // which were created at the top.
  predZobrazenim();
  dokonci();
}

THX_F_REP55::~THX_F_REP55() = default;

void THX_F_REP55::predZobrazenim() {
  NastavAktualniObdobi(E_Rok, E_Mesic);
}

QWidget *THX_F_REP55::prvniOvladac() { return E_Rok; }

void THX_F_REP55::vytvorSestavu() {
  Vytvor_HX_F_REP56();
  if (HX_F_REP56) {
    // Set before the call below, so that the run uses the dialog's connection.
    HX_F_REP56->Spojeni = Spojeni;
    // A group with no chosen item reports -1; qMax turns that into 0, the choice "Pouze lékaři".
    // The second item is passed as 1.
    HX_F_REP56->VytvorSestavu(quint16(E_Rok->value()), quint16(E_Mesic->value()), CB_SKody->isChecked(),
                              qint8(qMax(0, RG_TypZad->itemIndex())), E_Lekari->text());
  }
  Uvolni_HX_F_REP56();
  // Returns the focus to the year, ready for entering another period.
  E_Rok->setFocus();
}
