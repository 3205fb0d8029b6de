// The conditions dialog of the commissions from requested care.
#include "reports/HX_U_REP53.h"

#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/zprava.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Takes the month, the doctors and the bank file name for the commissions report and runs its
// generation window. Ticking the bank file box is checked at once against the bank parameters and
// the user's right, and the file name field follows the box. On confirmation the target file is
// checked before HX_F_REP54 is created, so a wrong name stops the run before any calculation.
HX_FORMULAR(THX_F_REP53, HX_F_REP53)

using namespace hx::sestavy;

namespace {
// Null when the data module or its current parameters are not there; each caller handles that
// case.
const TRec_Parametry_Banka *banka() {
  return HX_F_DM && HX_F_DM->Akt_Parametry ? &HX_F_DM->Akt_Parametry->Rec_Parametry.banka : nullptr;
}
} // namespace

THX_F_REP53::THX_F_REP53(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP53"), QStringLiteral("Provize z vyžádané péče"), QStringLiteral("REP53"), parent) {
  PridejRokAMesic(this, obsah(), E_Rok, E_Mesic);
  obsah()->addWidget(
      BoxKodu(this, "Výběr provádějících lékařů/pracovišť", E_Lekari, "E_Lekari", "Například 32000001,32100001-32100999,32102002"));
  PripojVyber(this, E_Lekari, hx::ciselniky::PridejKodCisLek_ComboEdit);
  CB_SKody = new QCheckBox(QStringLiteral("Tisk s kódy"), this);
  CB_SKody->setObjectName(QStringLiteral("CB_SKody"));
  obsah()->addWidget(CB_SKody);
  CB_VygenerovatSouborProBanku = new QCheckBox(QStringLiteral("Vygenerovat  soubor hromadného příkazu k úhradě pro banku"), this);
  CB_VygenerovatSouborProBanku->setObjectName(QStringLiteral("CB_VygenerovatSouborProBanku"));
  obsah()->addWidget(CB_VygenerovatSouborProBanku);
  auto *s = new QHBoxLayout;
  s->addWidget(new QLabel(QStringLiteral("Soubor:"), this));
  E_SouborProBanku = new TVkFilenameEdit(this);
  E_SouborProBanku->setObjectName(QStringLiteral("E_SouborProBanku"));
  // One extension in the default name and the filter.
  E_SouborProBanku->Filter = QStringLiteral("Všechny soubory (*.*);;Soubory CDF (*.cdf *.CDF)");
  E_SouborProBanku->setMinimumWidth(360);
  // The file dialog does not ask about overwriting, because vytvorSestavu asks later, also for
  // names typed by hand. Otherwise the user would answer the same question twice.
  E_SouborProBanku->vyberSoubor = [this](const QString &aktualni) {
    return QFileDialog::getSaveFileName(this, QStringLiteral("Soubor pro banku"), aktualni, E_SouborProBanku->Filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
  };
  s->addWidget(E_SouborProBanku);
  obsah()->addLayout(s);
  connect(CB_VygenerovatSouborProBanku, &QCheckBox::toggled, this, &THX_F_REP53::zmenaSouboruProBanku);
  // The edits and check boxes must exist by now, since this call writes into them.
  predZobrazenim();
  dokonci();
}

THX_F_REP53::~THX_F_REP53() = default;

QWidget *THX_F_REP53::prvniOvladac() { return E_Rok; }

void THX_F_REP53::predZobrazenim() {
  NastavAktualniObdobi(E_Rok, E_Mesic);
  CB_VygenerovatSouborProBanku->setChecked(false);
  // Needed besides the line above: unticking a box that is already unticked emits no signal, so
  // zmenaSouboruProBanku would not run and the field would stay enabled.
  E_SouborProBanku->setEnabled(false);
  // Must follow the setting of the period, because the default name is built from the year and
  // month. Without bank parameters the bank code passed is empty.
  E_SouborProBanku->setText(VychoziSouborPrikazu(banka() ? banka()->b_kod.trimmed() : QString(), E_Rok->value(), E_Mesic->value()));
}

void THX_F_REP53::zmenaSouboruProBanku(bool zaskrtnuto) {
  if (zaskrtnuto) {
    const TRec_Parametry_Banka *b = banka();
    if (!b || b->b_ucet.trimmed().isEmpty() || b->b_kod.trimmed().isEmpty()) {
      // Unticking emits the signal again. The nested call gets false, skips the checks and
      // disables the file field; this outer call then just shows the message and returns.
      CB_VygenerovatSouborProBanku->setChecked(false);
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Soubor pro banku"),
                                  QStringLiteral("Vzhledem k chybějícím uživatelským parametrům nelze soubor pro banku vytvořit.\n\n"
                                                 "Vyplňte údaje o bance (číslo účtu, kód banky) v uživatelských parametrech.")});
      return;
    }
    // The payment order is written under a right of its own, not under the report's view right.
    if (HX_F_DMOPR && !HX_F_DMOPR->OpravneniFce(Uzivatel(), QStringLiteral("REP53_PrikazUhrady")).p) {
      CB_VygenerovatSouborProBanku->setChecked(false);
      HX_F_DMOPR->ZobrazChybuOpravneni(FormCaption());
      return;
    }
  }
  // Reads the box itself, so the field is enabled only when the tick has survived the checks
  // above.
  E_SouborProBanku->setEnabled(CB_VygenerovatSouborProBanku->isChecked());
}

void THX_F_REP53::vytvorSestavu() {
  const bool banku = CB_VygenerovatSouborProBanku->isChecked();
  const QString soubor = E_SouborProBanku->text().trimmed();
  if (banku) {
    if (QFileInfo::exists(soubor)) {
      // "No" is the default button, so a hasty Enter keeps the existing file. Any answer but "Yes"
      // returns to the file field.
      if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Existence zadaného souboru"),
                                      QStringLiteral("Pozor, zadaný soubor existuje. Přejete si jej přepsat?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes) {
        E_SouborProBanku->setFocus();
        return;
      }
    } else {
      // Tries the name by really opening it for writing, which catches a missing folder or a
      // lacking permission. This creates an empty file, which is removed again; as the branch runs
      // only for a name that did not exist, no earlier file is lost.
      QFile test(soubor);
      if (soubor.isEmpty() || !test.open(QIODevice::WriteOnly)) {
        chyba(QStringLiteral("Chybně zadaný výstupní soubor!"), E_SouborProBanku);
        return;
      }
      test.close();
      test.remove();
    }
  }
  Vytvor_HX_F_REP54();
  if (HX_F_REP54) {
    HX_F_REP54->Spojeni = Spojeni;
    HX_F_REP54->Dnes = Dnes;
    // An unset function is not passed on: it would replace the default print step, and calling an
    // empty std::function throws.
    if (tiskProvizi)
      HX_F_REP54->tisk = tiskProvizi;
    // The two neighbouring flags are the bank file first and the codes second; swapped, they would
    // still compile.
    HX_F_REP54->VytvorSestavu(quint16(E_Rok->value()), quint16(E_Mesic->value()), soubor, banku, CB_SKody->isChecked(),
                              E_Lekari->text());
  }
  Uvolni_HX_F_REP54();
  E_Rok->setFocus();
}
