// The conditions dialog of the results of direct payments.
#include "reports/HX_U_REP85.h"

#include "core/data/HX_U_DM.h"
#include "reports/seznamy_kodu.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/radiogroup.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Gathers the period, sort order, code lists and price-list group for the results report, then
// runs it. The period controls come from the inherited TObdobiMesicu, and helper functions fill,
// show, read and check them through PoleObdobi, a view of the settings' period fields. The
// constructor goes from settings to controls and vytvorSestavu from controls to settings, after
// which the period check decides whether an HX_F_REP86 window is created.
HX_FORMULAR(THX_F_REP85, HX_F_REP85)

using namespace hx::sestavy;

namespace {
// Sets the object name and returns the same pointer with its own type, so a control can be
// created, named and assigned in one expression.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}
} // namespace

THX_F_REP85::THX_F_REP85(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP85"), QStringLiteral("Výsledky přímých úhrad pacientů"), QStringLiteral("REP85"),
                     parent) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);
  // Assigns the returned controls to the TObdobiMesicu part of this dialog. The inherited
  // pointers, such as GB_Obdobi on the next line, are usable from here on.
  static_cast<TObdobiMesicu &>(*this) =
      BoxObdobiMesicu(this, QStringLiteral("Platby v období"), QStringLiteral("Výběr dle data provedení výkonu"),
                      QStringLiteral("Výběr dle data vystavení účtu"));
  levy->addWidget(GB_Obdobi);
  RG_Trideni = pojmenuj(new hx::ui::RadioGroup(this), "RG_Trideni");
  RG_Trideni->setTitle(QStringLiteral("Výběr třídění"));
  RG_Trideni->setColumns(2);
  // The position of an item is the number stored in trideni, from 0 for "Celé zařízení" to 5 for
  // "Období v roce", so reordering the items changes the meaning of the setting.
  RG_Trideni->setItems({QStringLiteral("Celé zařízení"), QStringLiteral("IČL/IČP"), QStringLiteral("Středisko"),
                        QStringLiteral("Pracoviště"), QStringLiteral("Ordinace"), QStringLiteral("Období v roce")});
  levy->addWidget(RG_Trideni);
  CB_SestavaSPolozkami =
      pojmenuj(new QCheckBox(QStringLiteral("Sestava s kódy výkonů, dopravy a ZUM"), this), "CB_SestavaSPolozkami");
  CB_TiskVyberu = pojmenuj(new QCheckBox(QStringLiteral("Tisk výběrových informací"), this), "CB_TiskVyberu");
  levy->addWidget(CB_SestavaSPolozkami);
  levy->addWidget(CB_TiskVyberu);
  levy->addStretch();
  PridejSeznamKodu(pravy, this, TSeznamKodu::Pracoviste, E_Pracoviste);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Ordinace, E_Ordinace);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Lekari, E_Lekari);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Strediska, E_Strediska);
  auto *skupina = new QGroupBox(QStringLiteral("Výběr ceníkové skupiny"), this);
  auto *ls = new QVBoxLayout(skupina);
  ls->addWidget(new QLabel(QStringLiteral("Vyberte požadovanou ceníkovou skupinu."), skupina));
  CB_CenikovaSkupina = pojmenuj(new QComboBox(skupina), "CB_CenikovaSkupina");
  // The empty entry at index 0 carries no data, so its currentData().toUuid() gives a null id,
  // which stands for no chosen group.
  CB_CenikovaSkupina->addItem(QString());
  // Without the data module an invalid default connection is passed instead of dereferencing a
  // null pointer.
  for (const auto &[id, nazev] : CenikoveSkupinyUhrad(HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase()))
    CB_CenikovaSkupina->addItem(nazev, id);
  CB_CenikovaSkupina->installEventFilter(this);
  ls->addWidget(CB_CenikovaSkupina);
  pravy->addWidget(skupina);
  pravy->addStretch();

  THX_F_REP86_Nastaveni &n = HX_F_REP85_Nastaveni;
  // The defaults go into the settings first, because the next call shows what the settings hold.
  VychoziObdobiMesicu(PoleObdobi(n));
  ZobrazObdobiMesicu(*this, PoleObdobi(n));
  RG_Trideni->setItemIndex(n.trideni);
  CB_SestavaSPolozkami->setChecked(n.sestavaSPolozkami);
  CB_TiskVyberu->setChecked(n.tiskVyberu);
  dokonci();
}

THX_F_REP85::~THX_F_REP85() = default;

// Picks the field that belongs to the chosen kind of period: the month, the issue date or, when
// neither button is checked, E_DatumOd.
QWidget *THX_F_REP85::prvniOvladac() {
  if (RB_Obdobi->isChecked())
    return E_MesicOd;
  return RB_DatumVystaveni->isChecked() ? E_DatumVystaveniOd : E_DatumOd;
}

bool THX_F_REP85::eventFilter(QObject *o, QEvent *e) {
  // Delete clears the choice of a price-list group.
  if (o == CB_CenikovaSkupina && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
    // Index 0 is the empty entry. Returning true keeps the key press from reaching the combo box.
    CB_CenikovaSkupina->setCurrentIndex(0);
    return true;
  }
  return TDialogSestavy::eventFilter(o, e);
}

void THX_F_REP85::vytvorSestavu() {
  THX_F_REP86_Nastaveni &n = HX_F_REP85_Nastaveni;
  NactiObdobiMesicu(*this, PoleObdobi(n), false);
  // A negative index, with nothing selected, becomes 0, the whole facility.
  n.trideni = qMax(0, RG_Trideni->itemIndex());
  n.pracoviste = E_Pracoviste->text();
  n.ordinace = E_Ordinace->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.cenikovaSkupina = CB_CenikovaSkupina->currentData().toUuid();
  n.sestavaSPolozkami = CB_SestavaSPolozkami->isChecked();
  n.tiskVyberu = CB_TiskVyberu->isChecked();
  QString zprava;
  // A non-null result is the control at fault, with zprava holding the text to show; null lets the
  // report run.
  if (QWidget *pole = ChybaObdobiMesicu(*this, PoleObdobi(n), zprava)) {
    chyba(zprava, pole);
    return;
  }
  Vytvor_HX_F_REP86();
  if (HX_F_REP86) {
    HX_F_REP86->Spojeni = Spojeni;
    HX_F_REP86->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP86();
  GB_Obdobi->setFocus();
}
