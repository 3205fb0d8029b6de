// The browsers' selection-settings dialog: validity, specialties or ATC groups, row limit, OK and Zavřít.
#include "codebooks/browse/dialog_vyberu.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/browse/prohlizec_data.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/pocet_zaznamu.h"
#include "ui/session/okna_spravy.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::prohlizece {

namespace {

// Builds one modal settings dialog whose optional groups depend on the description, and moves
// values between its controls and the caller's settings object. filtrCiselnik remembers where the
// settings live, fills the controls and blocks in ShowModal; OK runs potvrd, which checks the
// input, writes it back through the remembered pointers and closes. Zavřít closes without writing,
// so the settings change on a confirmed dialog alone.
const QString kNapovedaKodu = QStringLiteral("Zadejte kódy nebo rozsah kódů oddělené čárkou.");

QGroupBox *skupinaSeznamu(QWidget *rodic, const char *nazev, const QString &titulek, const QString &priklad,
                          QWidget *pole) {
  auto *g = new QGroupBox(titulek, rodic);
  g->setObjectName(QString::fromLatin1(nazev));
  auto *l = new QVBoxLayout(g);
  l->addWidget(new QLabel(kNapovedaKodu, g));
  l->addWidget(new QLabel(priklad, g));
  // The edit is created without a parent, so the group takes it over here and deletes it with
  // itself.
  pole->setParent(g);
  l->addWidget(pole);
  return g;
}

} // namespace

TDialogVyberu::TDialogVyberu(const TPopisDialogu &popis, QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, popis.nazev, popis.titulek);
  auto *obsah = new QWidget(this);
  auto *sloupec = new QVBoxLayout(obsah);
  sloupec->setContentsMargins(0, 0, 0, 0);

  m_platnost = hx::ciselniky::SkupinaPlatnosti(obsah, popis.skupinaPlatnosti, false);
  GB_Platnost = m_platnost.skupina;
  RB_Platnosti1 = m_platnost.vsechny;
  RB_Platnosti2 = m_platnost.kDni;
  CB_Dnes = m_platnost.dnes;
  E_Platnost = m_platnost.den;
  sloupec->addWidget(GB_Platnost);

  // A group that the description does not ask for is not created, and its control pointers stay
  // null. potvrd and filtrCiselnik rely on that null to tell which fields exist.
  if (popis.odbornosti) {
    E_Odbornosti = new TVkComboEdit;
    E_Odbornosti->setObjectName(QStringLiteral("E_Odbornosti"));
    GB_Odbornosti = skupinaSeznamu(obsah, "GB_Odbornosti", QStringLiteral("Výběr odborností výkonů"),
                                   QStringLiteral("Například 001,002-101,501"), E_Odbornosti);
    sloupec->addWidget(GB_Odbornosti);
    connect(E_Odbornosti, &TVkComboEdit::ButtonClick, this, [this] { vyberOdbornost(); });
  }
  if (popis.atc) {
    E_ATC = new TVkEdit;
    E_ATC->setObjectName(QStringLiteral("E_ATC"));
    GB_ATC = skupinaSeznamu(obsah, "GB_ATC", QStringLiteral("Výběr anatomicko-terapeuticko-chemických skupin (ATC)"),
                            QStringLiteral("Například A01AA01,A01AD-A01AF,A02AF"), E_ATC);
    sloupec->addWidget(GB_ATC);
    E_ATC3 = new TVkEdit;
    E_ATC3->setObjectName(QStringLiteral("E_ATC3"));
    GB_ATC3 = skupinaSeznamu(obsah, "GB_ATC3", QStringLiteral("Výběr anatomicko-terapeutických skupin (ATC3)"),
                             QStringLiteral("Například A01,B01-B05,C01"), E_ATC3);
    sloupec->addWidget(GB_ATC3);
  }

  const hx::ui::PocetZaznamu pocet =
      hx::ui::SkupinaPoctuZaznamu(obsah, {.nazevSkupiny = QStringLiteral("GB_PocetVet"), .mezera = 16, .vlevo = true});
  GB_PocetVet = pocet.skupina;
  CB_OmezenyPocetVet = pocet.omezit;
  E_PocetVet = pocet.pocet;
  sloupec->addWidget(GB_PocetVet);
  // The dialogs with code lists get a wider body than those with just the validity and the row
  // limit.
  if (E_Odbornosti || E_ATC)
    obsah->setMinimumWidth(440);

  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_OK, B_Zavrit);
  connect(B_OK, &QPushButton::clicked, this, [this] { potvrd(); });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
}

// The focus returns to the edit only when the picker reports success, so the user can go on typing
// after the added code.
void TDialogVyberu::vyberOdbornost() {
  if (hx::ciselniky::PridejKodCisODB_ComboEdit(E_Odbornosti))
    E_Odbornosti->setFocus();
}

// The check comes before the first write. A wrong specialty list therefore leaves the whole
// settings object as it was and the dialog open.
void TDialogVyberu::potvrd() {
  if (E_Odbornosti) {
    const QString text = E_Odbornosti->text();
    const TChybaOdbornosti c = ZkontrolujOdbornosti(text);
    if (c.chyba) {
      hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"),
                          QStringLiteral("Chyba v zadaném výběru odborností!"));
      E_Odbornosti->setFocus();
      // A negative position means the error has no single place in the text; otherwise the one
      // offending character is selected.
      if (c.pozice >= 0)
        E_Odbornosti->setSelection(c.pozice, 1);
      return;
    }
  }
  m_platnost.uloz(*m_filtr);
  // A non-null target implies that its edit exists, because filtrCiselnik drops the target of a
  // missing control.
  if (m_odbornosti)
    *m_odbornosti = E_Odbornosti->text();
  if (m_atc)
    *m_atc = E_ATC->text();
  if (m_atc3)
    *m_atc3 = E_ATC3->text();
  hx::ui::UlozPocetZaznamu(CB_OmezenyPocetVet, E_PocetVet, *m_filtr);
  // Set after all the values are stored and before closing, since filtrCiselnik returns this flag
  // once the modal loop ends.
  vysledekNastaveniFiltru = true;
  Zavri();
}

bool TDialogVyberu::filtrCiselnik(hx::ui::filtr::FiltrCiselnikuSPoctem &filtr, QString *odbornosti, QString *atc,
                                  QString *atc3) {
  m_filtr = &filtr;
  // A field takes part only when both sides have it: the dialog its control and the settings class
  // its text.
  m_odbornosti = E_Odbornosti ? odbornosti : nullptr;
  m_atc = E_ATC ? atc : nullptr;
  m_atc3 = E_ATC3 ? atc3 : nullptr;
  // Cleared on each opening, so that an earlier OK does not count for a dialog now closed with
  // Zavřít.
  vysledekNastaveniFiltru = false;
  m_platnost.nacti(filtr);
  if (m_odbornosti)
    E_Odbornosti->setText(*m_odbornosti);
  if (m_atc)
    E_ATC->setText(*m_atc);
  if (m_atc3)
    E_ATC3->setText(*m_atc3);
  hx::ui::NactiPocetZaznamu(CB_OmezenyPocetVet, E_PocetVet, filtr);
  ShowModal();
  // The settings belong to the caller, so the pointer is not kept beyond this call.
  m_filtr = nullptr;
  return vysledekNastaveniFiltru;
}

} // namespace hx::prohlizece
