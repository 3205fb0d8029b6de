// The print settings of a consult report.
#include "comm/lab/HX_U_KONZVYS02.h"

#include "comm/lab/konzultace.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_requestforms.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

// Asks how a consult report is to be printed and hands the answer back in the caller's record.
// ZadejNastaveni fills the fields from that record, runs the dialog and writes the record only
// after OK. When the user also wants the choice kept, ulozVychozi must first store it; it then
// brings the data module's copy into line. nastavStav runs on each change of the two check boxes
// above the printer list and greys what no longer applies.
HX_FORMULAR(THX_F_KONZVYS02, HX_F_KONZVYS02)

THX_F_KONZVYS02::THX_F_KONZVYS02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_KONZVYS02"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Nastavení tisku"));
  auto *l = new QVBoxLayout(this);
  auto *format = new QGroupBox(QStringLiteral("Formát tisku"), this);
  auto *lf = new QHBoxLayout(format);
  RB_FormatA4 = new QRadioButton(QStringLiteral("A4 (na výšku)"), format);
  RB_FormatA4->setObjectName(QStringLiteral("RB_FormatA4"));
  RB_FormatA5 = new QRadioButton(QStringLiteral("A5 (na šířku)"), format);
  RB_FormatA5->setObjectName(QStringLiteral("RB_FormatA5"));
  lf->addWidget(RB_FormatA4);
  lf->addWidget(RB_FormatA5);
  l->addWidget(format);
  CB_Nahled = new QCheckBox(QStringLiteral("Zobrazení náhledu tisku"), this);
  CB_Nahled->setObjectName(QStringLiteral("CB_Nahled"));
  l->addWidget(CB_Nahled);
  auto *tiskarna = new QGroupBox(QStringLiteral("Volba tiskárny"), this);
  auto *lt = new QVBoxLayout(tiskarna);
  CB_TiskNaVychoziTiskarnu = new QCheckBox(QStringLiteral("Tisknout na výchozí tiskárnu"), tiskarna);
  CB_TiskNaVychoziTiskarnu->setObjectName(QStringLiteral("CB_TiskNaVychoziTiskarnu"));
  lt->addWidget(CB_TiskNaVychoziTiskarnu);
  lt->addWidget(new QLabel(QStringLiteral("Tisknout na zvolenou tiskárnu:"), tiskarna));
  CB_ZvolenaTiskarna = new QComboBox(tiskarna);
  CB_ZvolenaTiskarna->setObjectName(QStringLiteral("CB_ZvolenaTiskarna"));
  CB_ZvolenaTiskarna->setMinimumWidth(280);
  // Sends the list's key presses through eventFilter, where Delete clears the choice.
  CB_ZvolenaTiskarna->installEventFilter(this);
  lt->addWidget(CB_ZvolenaTiskarna);
  l->addWidget(tiskarna);
  CB_VychoziVolby = new QCheckBox(QStringLiteral("Nastavené volby uložit jako výchozí"), this);
  CB_VychoziVolby->setObjectName(QStringLiteral("CB_VychoziVolby"));
  // Takes the focus by a click only, so Tab passes over this box.
  CB_VychoziVolby->setFocusPolicy(Qt::ClickFocus);
  l->addWidget(CB_VychoziVolby);
  hx::ui::PridejTlacitkaOkZavrit(this, l);
  connect(CB_Nahled, &QCheckBox::toggled, this, &THX_F_KONZVYS02::nastavStav);
  connect(CB_TiskNaVychoziTiskarnu, &QCheckBox::toggled, this, &THX_F_KONZVYS02::nastavStav);
  NaplnTiskarny(CB_ZvolenaTiskarna);
}

THX_F_KONZVYS02::~THX_F_KONZVYS02() = default;

// The order matters, as the second line reads the enabled state set by the first. Preview on greys
// both fields; preview off with the default printer ticked greys only the list; both off leaves
// the list open. Greying changes no value, so ZadejNastaveni still reads what the fields hold.
void THX_F_KONZVYS02::nastavStav() {
  CB_TiskNaVychoziTiskarnu->setEnabled(!CB_Nahled->isChecked());
  CB_ZvolenaTiskarna->setEnabled(CB_TiskNaVychoziTiskarnu->isEnabled() && !CB_TiskNaVychoziTiskarnu->isChecked());
}

bool THX_F_KONZVYS02::eventFilter(QObject *objekt, QEvent *udalost) {
  if (objekt == CB_ZvolenaTiskarna && udalost->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_Delete) {
    // Index -1 means no printer chosen, and currentText then gives an empty name. Returning true
    // keeps the key from the list itself.
    CB_ZvolenaTiskarna->setCurrentIndex(-1);
    return true;
  }
  return TVkForm::eventFilter(objekt, udalost);
}

// Format 2 selects A5; every other value, an unset 0 included, falls to A4. On cancel the result
// is false and rec stays as it was passed in.
bool THX_F_KONZVYS02::ZadejNastaveni(TRec_KONZVYS02 &rec) {
  (rec.Format == 2 ? RB_FormatA5 : RB_FormatA4)->setChecked(true);
  CB_Nahled->setChecked(rec.ZobrazeniNahledu);
  CB_TiskNaVychoziTiskarnu->setChecked(rec.TiskNaVychoziTiskarnu);
  VyberTiskarnu(CB_ZvolenaTiskarna, rec.ZvolenaTiskarna);
  // Keeping the defaults has to be asked for anew at each showing, even if the same dialog object
  // is used again.
  CB_VychoziVolby->setChecked(false);
  // setChecked emits toggled only when the value really changes, so the enabled states are set
  // here and not left to the signals.
  nastavStav();
  if (auto *ok = findChild<QPushButton *>(QStringLiteral("B_OK")))
    ok->setFocus();
  TiskNastaven = false;
  while (ShowModal() == mrOk) {
    TRec_KONZVYS02 nove;
    nove.Format = RB_FormatA5->isChecked() ? 2 : 1;
    nove.ZobrazeniNahledu = CB_Nahled->isChecked();
    nove.TiskNaVychoziTiskarnu = CB_TiskNaVychoziTiskarnu->isChecked();
    nove.ZvolenaTiskarna = CB_ZvolenaTiskarna->currentText();
    // A failed save of the defaults keeps the dialog open with the user's choice.
    if (CB_VychoziVolby->isChecked() && !ulozVychozi(nove))
      continue;
    // Reached only once any requested save has succeeded, so the caller never gets settings whose
    // saving failed.
    rec = nove;
    TiskNastaven = true;
    break;
  }
  return TiskNastaven;
}

// Uses the connection set from outside if it is valid, otherwise one borrowed for the length of
// the call. Without a data module the user name is empty. A database error is shown to the user
// and answered with false, which makes ZadejNastaveni open the dialog again.
bool THX_F_KONZVYS02::ulozVychozi(const TRec_KONZVYS02 &rec) {
  const QString userName = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  try {
    if (Spojeni.isValid()) {
      hx::lab::UlozVychoziTiskKonzultace(Spojeni, userName, rec);
    } else {
      hx::data::VypujceneSpojeni spojeni;
      hx::lab::UlozVychoziTiskKonzultace(spojeni.db(), userName, rec);
    }
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení výchozího nastavení tisku"),
                                QStringLiteral("Výchozí nastavení tisku se nepodařilo uložit.\n") + e.zprava()});
    return false;
  }
  // Done after the save, so a failed one leaves the session's copy at the old values. The format
  // is kept here as text: 2 becomes "A5", anything else "A4".
  if (HX_F_DM) {
    TRec_Param_TiskDokum &p = HX_F_DM->Rec_Param_TiskDokum;
    p.KonzVysTiskZobrazeniNahledu = rec.ZobrazeniNahledu;
    p.KonzVysTiskNaVychoziTiskarnu = rec.TiskNaVychoziTiskarnu;
    p.KonzVysTiskZvolenaTiskarna = rec.ZvolenaTiskarna;
    p.KonzVysTiskFormatA4A5 = rec.Format == 2 ? QStringLiteral("A5") : QStringLiteral("A4");
  }
  return true;
}
