// The print settings of the doctor's report.
#include "desk/HX_U_DESK172.h"

#include "ui/infra/dialogy.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Asks how the doctor's report is to be printed and hands the answers back in the caller's record.
// ZadejPozici fills the controls from the record, runs the dialog and writes the record only after
// "OK". nastavStav keeps the printer controls consistent with each other while the dialog is open.
// If the user asks for it, the choices also become defaults, both in the data module's memory and
// in the UsersNastaveni table.
THX_F_DESK172::THX_F_DESK172(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK172"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Nastavení tisku"));
  auto *l = new QVBoxLayout(this);
  auto *format = new QGroupBox(QStringLiteral("Formát"), this);
  auto *lf = new QHBoxLayout(format);
  RB_A4 = new QRadioButton(QStringLiteral("A4 (na výšku)"), format);
  RB_A4->setObjectName(QStringLiteral("RB_A4"));
  RB_A5 = new QRadioButton(QStringLiteral("A5 (na šířku)"), format);
  RB_A5->setObjectName(QStringLiteral("RB_A5"));
  lf->addWidget(RB_A4);
  lf->addWidget(RB_A5);
  l->addWidget(format);
  CB_Hlavicka = new QCheckBox(QStringLiteral("Tisk s hlavičkou"), this);
  CB_Hlavicka->setObjectName(QStringLiteral("CB_Hlavicka"));
  l->addWidget(CB_Hlavicka);
  auto *pozice = new QHBoxLayout;
  E_Pozice = new QSpinBox(this);
  E_Pozice->setObjectName(QStringLiteral("E_Pozice"));
  E_Pozice->setRange(1, 30);
  pozice->addWidget(new QLabel(QStringLiteral("Zadejte pozici od které se bude tisknout (cm):"), this));
  pozice->addWidget(E_Pozice);
  l->addLayout(pozice);
  CB_ZobrazeniNahledu = new QCheckBox(QStringLiteral("Zobrazení náhledu tisku"), this);
  CB_ZobrazeniNahledu->setObjectName(QStringLiteral("CB_ZobrazeniNahledu"));
  CB_TiskNaVychoziTiskarnu = new QCheckBox(QStringLiteral("Tisknout na výchozí tiskárnu"), this);
  CB_TiskNaVychoziTiskarnu->setObjectName(QStringLiteral("CB_TiskNaVychoziTiskarnu"));
  CB_Tiskarny = new QComboBox(this);
  CB_Tiskarny->setObjectName(QStringLiteral("CB_Tiskarny"));
  CB_Tiskarny->setMinimumWidth(280);
  // The filter adds the Delete key, by which the user can empty the printer choice.
  CB_Tiskarny->installEventFilter(this);
  CB_UlozitVychozi = new QCheckBox(QStringLiteral("Nastavené volby uložit jako výchozí"), this);
  CB_UlozitVychozi->setObjectName(QStringLiteral("CB_UlozitVychozi"));
  for (QWidget *w : std::initializer_list<QWidget *>{CB_ZobrazeniNahledu, CB_TiskNaVychoziTiskarnu, CB_Tiskarny,
                                                     CB_UlozitVychozi})
    l->addWidget(w);
  hx::ui::PridejTlacitkaOkZavrit(this, l);
  connect(CB_ZobrazeniNahledu, &QCheckBox::toggled, this, &THX_F_DESK172::nastavStav);
  connect(CB_TiskNaVychoziTiskarnu, &QCheckBox::toggled, this, &THX_F_DESK172::nastavStav);
  NaplnTiskarny(CB_Tiskarny);
}

// A preview needs no printer, so it disables both printer controls; without it, the list is open
// only when the default printer is not ticked. The second line reads the state set by the first,
// so their order matters.
void THX_F_DESK172::nastavStav() {
  CB_TiskNaVychoziTiskarnu->setEnabled(!CB_ZobrazeniNahledu->isChecked());
  CB_Tiskarny->setEnabled(CB_TiskNaVychoziTiskarnu->isEnabled() && !CB_TiskNaVychoziTiskarnu->isChecked());
}

bool THX_F_DESK172::eventFilter(QObject *objekt, QEvent *udalost) {
  if (objekt == CB_Tiskarny && udalost->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_Delete) {
    // Index -1 means no printer, and ZadejPozici then returns an empty name, just as TiskNalezu
    // passes for the default printer.
    CB_Tiskarny->setCurrentIndex(-1);
    return true;
  }
  return TVkForm::eventFilter(objekt, udalost);
}

// After a cancel the record is untouched. The start position is not taken from the record: it
// begins at 1 cm each time, since it depends on the sheet in hand.
bool THX_F_DESK172::ZadejPozici(TRec_DESK172 &rec) {
  (rec.Format == 2 ? RB_A5 : RB_A4)->setChecked(true);
  CB_Hlavicka->setChecked(rec.Hlavicka);
  E_Pozice->setValue(1);
  CB_ZobrazeniNahledu->setChecked(rec.ZobrazeniNahledu);
  CB_TiskNaVychoziTiskarnu->setChecked(rec.TiskNaVychoziTiskarnu);
  VyberTiskarnu(CB_Tiskarny, rec.ZvolenaTiskarna);
  CB_UlozitVychozi->setChecked(false);
  // A check box sends toggled only when its value really changes, so the states are set once by
  // hand for values that were already in place.
  nastavStav();
  E_Pozice->setFocus();
  if (ShowModal() != mrOk)
    return false;
  rec.Format = RB_A5->isChecked() ? 2 : 1;
  rec.Hlavicka = CB_Hlavicka->isChecked();
  rec.ZobrazeniNahledu = CB_ZobrazeniNahledu->isChecked();
  rec.Pozice = E_Pozice->value();
  rec.TiskNaVychoziTiskarnu = CB_TiskNaVychoziTiskarnu->isChecked();
  rec.ZvolenaTiskarna = CB_Tiskarny->currentText();
  if (CB_UlozitVychozi->isChecked() && HX_F_DM) {
    // The parameters in memory are updated along with the table, so the next print in this session
    // starts from the new defaults without reading them again. Header and start position are not
    // kept.
    TRec_Param_TiskDokum &p = HX_F_DM->Rec_Param_TiskDokum;
    p.MUDrTiskZobrazeniNahledu = rec.ZobrazeniNahledu;
    p.MUDrTiskNaVychoziTiskarnu = rec.TiskNaVychoziTiskarnu;
    p.MUDrTiskZvolenaTiskarna = rec.ZvolenaTiskarna;
    p.MUDrTiskFormatA4A5 = rec.Format == 2 ? QStringLiteral("A5") : QStringLiteral("A4");
    hx::data::VypujceneSpojeni spojeni;
    hx::desk::UlozVychoziTiskZpravy(spojeni.db(), HX_F_DM->Rec_Akt_Uzivatel.UserName, rec);
  }
  return true;
}

namespace hx::desk {

// Old rows are deleted and four new ones inserted inside one transaction, so a repeated save
// leaves no second set behind. The placeholders go by position: user name and value alternate,
// four times over.
void UlozVychoziTiskZpravy(const QSqlDatabase &db, const QString &userName, const TRec_DESK172 &rec) {
  const auto logicka = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
  hx::data::Transakce t(db);
  hx::data::spust(db,
                  QStringLiteral("delete from UsersNastaveni where UserName = ? and typPar in ('MUDrTiskZobNah', "
                                 "'MUDrTiskVychTis', 'MUDrTiskZvolTis', 'MUDrTiskFormA4/A5')"),
                  {userName});
  hx::data::spust(db,
                  QStringLiteral("insert into UsersNastaveni (UserName, typPar, par) values (?, 'MUDrTiskZobNah', ?), "
                                 "(?, 'MUDrTiskVychTis', ?), (?, 'MUDrTiskZvolTis', ?), (?, 'MUDrTiskFormA4/A5', ?)"),
                  {userName, logicka(rec.ZobrazeniNahledu), userName, logicka(rec.TiskNaVychoziTiskarnu), userName,
                   rec.ZvolenaTiskarna, userName, rec.Format == 2 ? QStringLiteral("A5") : QStringLiteral("A4")});
  t.commit();
}

} // namespace hx::desk
