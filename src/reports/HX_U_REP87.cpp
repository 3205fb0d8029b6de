// The conditions dialog of the invoice cost allocation.
#include "reports/HX_U_REP87.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/radiogroup.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Lets the user pick invoices either by issue date or by year and number, and runs the cost
// allocation for them. The two radio buttons decide which fields are enabled, which control gets
// the focus and which checks apply. vytvorSestavu copies the controls into HX_F_REP87_Nastaveni,
// checks the chosen way of selection and then runs an HX_F_REP88 window created for that one run.
HX_FORMULAR(THX_F_REP87, HX_F_REP87)

using namespace hx::sestavy;

namespace {
// Names a control and returns it with its own type, so creation and assignment fit in one
// expression.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}
} // namespace

THX_F_REP87::THX_F_REP87(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP87"), QStringLiteral("Rozúčtování faktur"), QStringLiteral("REP87"), parent) {
  GB_Faktury = pojmenuj(new QGroupBox(QStringLiteral("Výběr faktur"), this), "GB_Faktury");
  GB_Faktury->setFocusPolicy(Qt::TabFocus);
  auto *g = new QGridLayout(GB_Faktury);
  RB_DatumVystaveni =
      pojmenuj(new QRadioButton(QStringLiteral("Výběr faktur dle data vystavení faktury"), GB_Faktury), "RB_DatumVystaveni");
  RB_Faktury = pojmenuj(new QRadioButton(QStringLiteral("Výběr jednotlivých faktur"), GB_Faktury), "RB_Faktury");
  E_DatumOd = pojmenuj(new QDateEdit(GB_Faktury), "E_DatumOd");
  E_DatumDo = pojmenuj(new QDateEdit(GB_Faktury), "E_DatumDo");
  for (QDateEdit *d : {E_DatumOd, E_DatumDo}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  }
  E_Rok = pojmenuj(new QSpinBox(GB_Faktury), "E_Rok");
  // The lowest value stands for an empty year.
  E_Rok->setRange(1899, 9999);
  // Qt shows this text in place of the minimum, 1899. It is a space because an empty text would
  // switch the feature off and show the number.
  E_Rok->setSpecialValueText(QStringLiteral(" "));
  E_Faktury = pojmenuj(new QLineEdit(GB_Faktury), "E_Faktury");
  E_Faktury->setMinimumWidth(220);
  g->addWidget(RB_DatumVystaveni, 0, 0, 1, 4);
  g->addWidget(new QLabel(QStringLiteral("Datum od:"), GB_Faktury), 1, 0);
  g->addWidget(E_DatumOd, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("do:"), GB_Faktury), 1, 2);
  g->addWidget(E_DatumDo, 1, 3);
  g->addWidget(RB_Faktury, 2, 0, 1, 4);
  g->addWidget(new QLabel(QStringLiteral("Rok:"), GB_Faktury), 3, 0);
  g->addWidget(E_Rok, 3, 1);
  g->addWidget(E_Faktury, 4, 0, 1, 4);
  g->addWidget(new QLabel(QStringLiteral("Zadejte čísla nebo rozsahy čísel oddělené čárkou.\nNapříklad 1,2-10,50"), GB_Faktury),
               5, 0, 1, 4);
  obsah()->addWidget(GB_Faktury);
  // One connection is enough: the two buttons exclude each other, so choosing either one toggles
  // RB_DatumVystaveni.
  connect(RB_DatumVystaveni, &QRadioButton::toggled, this, [this] { nastavVyber(); });
  obsah()->addWidget(BoxKodu(this, "Výběr pojišťoven", E_Pojistovny, "E_Pojistovny", "Například 111,207-217,222"));
  PripojVyber(this, E_Pojistovny, hx::ciselniky::PridejKodCisPoj_ComboEdit);
  RG_Trideni = pojmenuj(new hx::ui::RadioGroup(this), "RG_Trideni");
  RG_Trideni->setTitle(QStringLiteral("Výběr třídění"));
  RG_Trideni->setColumns(2);
  // The positions 0 to 4 are the numbers stored in trideni, so the order of the items has to be
  // kept.
  RG_Trideni->setItems({QStringLiteral("IČL/IČP"), QStringLiteral("Středisko"), QStringLiteral("Pomocný symbol"),
                        QStringLiteral("Pracoviště"), QStringLiteral("Ordinace")});
  obsah()->addWidget(RG_Trideni);
  CB_TiskVyberu = pojmenuj(new QCheckBox(QStringLiteral("Tisk výběrových informací"), this), "CB_TiskVyberu");
  obsah()->addWidget(CB_TiskVyberu);

  THX_F_REP88_Nastaveni &n = HX_F_REP87_Nastaveni;
  DnyAktualnihoObdobi(n.datVysOd, n.datVysDo);
  // The year follows the start of the default period: a period from 1 December 2024 gives 2024.
  // This has to come after DnyAktualnihoObdobi has set the date.
  n.rok = qint16(n.datVysOd.year());
  RB_DatumVystaveni->setChecked(n.typ_vyber == 0);
  RB_Faktury->setChecked(n.typ_vyber == 1);
  E_DatumOd->setDate(n.datVysOd);
  E_DatumDo->setDate(n.datVysDo);
  E_Rok->setValue(n.rok);
  E_Faktury->setText(n.faktury);
  RG_Trideni->setItemIndex(n.trideni);
  CB_TiskVyberu->setChecked(n.tiskVyberu);
  // Called directly as well, because setChecked emits toggled only on a change. With typ_vyber 1
  // the date button stays unchecked, no signal comes and the fields would keep their initial
  // state.
  nastavVyber();
  dokonci();
}

THX_F_REP87::~THX_F_REP87() = default;

// The cast gives both branches a common type; QDateEdit and QLineEdit pointers do not convert to
// each other.
QWidget *THX_F_REP87::prvniOvladac() { return RB_DatumVystaveni->isChecked() ? static_cast<QWidget *>(E_DatumOd) : E_Faktury; }

// Enables the two dates or the year and invoice numbers, never both pairs. The values in the
// disabled fields are kept.
void THX_F_REP87::nastavVyber() {
  const bool data = RB_DatumVystaveni->isChecked();
  E_DatumOd->setEnabled(data);
  E_DatumDo->setEnabled(data);
  E_Rok->setEnabled(!data);
  E_Faktury->setEnabled(!data);
}

void THX_F_REP87::vytvorSestavu() {
  THX_F_REP88_Nastaveni &n = HX_F_REP87_Nastaveni;
  n.typ_vyber = RB_DatumVystaveni->isChecked() ? 0 : 1;
  n.datVysOd = E_DatumOd->date();
  n.datVysDo = E_DatumDo->date();
  // Turns the lowest value of the box back into an empty year: 1899 is stored as 0, while 1900
  // stays 1900. The upper limit of 9999 fits into qint16.
  n.rok = qint16(E_Rok->value() < 1900 ? 0 : E_Rok->value());
  // Trimming makes an entry of spaces alone count as empty in the check below.
  n.faktury = E_Faktury->text().trimmed();
  n.pojistovny = E_Pojistovny->text();
  n.trideni = qMax(0, RG_Trideni->itemIndex());
  n.tiskVyberu = CB_TiskVyberu->isChecked();
  // The checks cover the chosen way of selection: with invoice numbers, a reversed pair of dates
  // does not stop the report. The year is tested first, then that a number was entered, then the
  // form of the list.
  if (n.typ_vyber == 1) {
    if (n.rok == 0) {
      chyba(QStringLiteral("Zadejte rok!"), E_Rok);
      return;
    }
    if (n.faktury.isEmpty()) {
      chyba(QStringLiteral("Zadejte alespoň jednu fakturu!"), E_Faktury);
      return;
    }
    QString zprava;
    // An invoice number that is no whole number would fail on the server.
    if (!ZkontrolujRozsahCisel(n.faktury, zprava)) {
      chyba(zprava, E_Faktury);
      return;
    }
  } else if (n.datVysOd > n.datVysDo) {
    // Reached when the start is later than the end; two equal dates are accepted.
    chyba(QStringLiteral("Datum vystavení do musí být větší nebo roven datumu vystavení od!"), E_DatumDo);
    return;
  }
  Vytvor_HX_F_REP88();
  if (HX_F_REP88) {
    // The window works over this dialog's connection, so it is handed over before the run starts.
    HX_F_REP88->Spojeni = Spojeni;
    HX_F_REP88->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP88();
  GB_Faktury->setFocus();
}
