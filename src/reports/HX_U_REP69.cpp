// The conditions dialog of the procedure times overview.
#include "reports/HX_U_REP69.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "core/data/HX_U_DM.h"
#include "reports/seznamy_kodu.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/radiogroup.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

// Collects the conditions for the procedure times report and starts its generation. The
// constructor builds the controls, fills the document type list from the database and puts
// defaults into HX_F_REP69_Nastaveni, which zobrazNastaveni then copies to the controls.
// vytvorSestavu goes the other way: prectiNastaveni copies the controls back into the record, the
// record is checked, and only one that passes is handed to the HX_F_REP70 window, which is created
// and released around that single run.
HX_FORMULAR(THX_F_REP69, HX_F_REP69)

using namespace hx::sestavy;

namespace {
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}
} // namespace

THX_F_REP69::THX_F_REP69(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP69"), QStringLiteral("Přehled časů výkonů"), QStringLiteral("REP69"), parent) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);

  // The cast selects the TObdobiMesicu base part, so one assignment sets the pointers of the whole
  // period box. It has to come before those controls are used, which starts with GB_Obdobi right
  // below.
  static_cast<TObdobiMesicu &>(*this) =
      BoxObdobiMesicu(this, QStringLiteral("Období"), QStringLiteral("Výběr dle data provedení výkonu"));
  levy->addWidget(GB_Obdobi);

  auto *typy = new QGroupBox(QStringLiteral("Výběr typů dokladů"), this);
  (new QVBoxLayout(typy))->addWidget(LV_DokladyPoj = SeznamKodu(typy, "LV_DokladyPoj", QStringLiteral("Popis dokladu")));
  levy->addWidget(typy);
  RG_Trideni = pojmenuj(new hx::ui::RadioGroup(this), "RG_Trideni");
  RG_Trideni->setTitle(QStringLiteral("Výběr třídění"));
  RG_Trideni->setColumns(2);
  RG_Trideni->setItems({QStringLiteral("Celé zařízení"), QStringLiteral("Kód pojišťovny"), QStringLiteral("IČL/IČP"),
                        QStringLiteral("Středisko"), QStringLiteral("Kód odbornosti"), QStringLiteral("Období v roce")});
  levy->addWidget(RG_Trideni);

  PridejSeznamKodu(pravy, this, TSeznamKodu::Lekari, E_Lekari);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Strediska, E_Strediska);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Odbornosti, E_Odbornosti);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Pojistovny, E_Pojistovny);
  CB_SKody = pojmenuj(new QCheckBox(QStringLiteral("Sestava s kódy výkonů"), this), "CB_SKody");
  CB_TiskPoDnech = pojmenuj(new QCheckBox(QStringLiteral("Tisk jednotlivých dnů"), this), "CB_TiskPoDnech");
  CB_TiskVyberu = pojmenuj(new QCheckBox(QStringLiteral("Tisk výběrových informací"), this), "CB_TiskVyberu");
  for (QCheckBox *c : {CB_SKody, CB_TiskPoDnech, CB_TiskVyberu})
    pravy->addWidget(c);
  pravy->addStretch();

  // Without the data module the constructor carries on with a default, invalid connection, and the
  // period further down falls back to today's date.
  const QSqlDatabase db = HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase();
  NaplnSeznam(LV_DokladyPoj, db, QStringLiteral("select kod, hodnota from CisDokladyPoj where pocitatelny = 1 order by kod"));
  THX_F_REP70_Nastaveni &n = HX_F_REP69_Nastaveni;
  const TRec_Obdobi o = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  const QDate dnes = QDate::currentDate();
  // Year and month fall back to the current date separately, each when its stored value is not
  // above zero.
  n.rok = qint16(o.rok > 0 ? o.rok : dnes.year());
  n.mesicOd = n.mesicDo = o.mesic > 0 ? o.mesic : quint8(dnes.month());
  // First and last day of the month: for year 2024 and month 2, datumOd is 1 February, one month
  // on is 1 March, and one day back gives 29 February as datumDo.
  n.datumOd = QDate(n.rok, n.mesicOd, 1);
  n.datumDo = n.datumOd.addMonths(1).addDays(-1);
  // The default selects every listed type. The codes are taken from the list itself, so
  // NaplnSeznam must have run before, and zobrazNastaveni must follow to tick them.
  n.dokladyPoj = VsechnyKody(LV_DokladyPoj);
  zobrazNastaveni();
  dokonci();
}

THX_F_REP69::~THX_F_REP69() = default;

// The starting field follows the chosen kind of period: the month when RB_Obdobi is checked,
// otherwise the first date.
QWidget *THX_F_REP69::prvniOvladac() { return RB_Obdobi->isChecked() ? static_cast<QWidget *>(E_MesicOd) : E_DatumOd; }

void THX_F_REP69::zobrazNastaveni() {
  THX_F_REP70_Nastaveni &n = HX_F_REP69_Nastaveni;
  ZobrazObdobiMesicu(*this, PoleObdobi(n));
  ZaskrtniKody(LV_DokladyPoj, n.dokladyPoj);
  RG_Trideni->setItemIndex(n.trideni);
  E_Pojistovny->setText(n.pojistovny);
  E_Lekari->setText(n.lekari);
  E_Strediska->setText(n.strediska);
  E_Odbornosti->setText(n.odbornosti);
  CB_SKody->setChecked(n.sestavaSKody);
  CB_TiskPoDnech->setChecked(n.tiskPoDnech);
  CB_TiskVyberu->setChecked(n.tiskVyberu);
}

void THX_F_REP69::prectiNastaveni() {
  THX_F_REP70_Nastaveni &n = HX_F_REP69_Nastaveni;
  NactiObdobiMesicu(*this, PoleObdobi(n), true);
  n.dokladyPoj = ZaskrtnuteKody(LV_DokladyPoj);
  // A negative index, meaning that no item is chosen, is stored as 0, the first grouping in the
  // list.
  n.trideni = qMax(0, RG_Trideni->itemIndex());
  n.pojistovny = E_Pojistovny->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.odbornosti = E_Odbornosti->text();
  n.sestavaSKody = CB_SKody->isChecked();
  n.tiskPoDnech = CB_TiskPoDnech->isChecked();
  n.tiskVyberu = CB_TiskVyberu->isChecked();
}

void THX_F_REP69::vytvorSestavu() {
  prectiNastaveni();
  THX_F_REP70_Nastaveni &n = HX_F_REP69_Nastaveni;
  QString zprava;
  // A returned control is the one to correct; chyba receives it with the text and no generation
  // starts. The record was already overwritten by prectiNastaveni, so it keeps the rejected
  // values.
  if (QWidget *pole = ChybaObdobiMesicu(*this, PoleObdobi(n), zprava)) {
    chyba(zprava, pole);
    return;
  }
  if (n.dokladyPoj.isEmpty()) {
    chyba(QStringLiteral("Alespoň jeden typ dokladu musí být vybraný!"), LV_DokladyPoj);
    return;
  }
  Vytvor_HX_F_REP70();
  if (HX_F_REP70) {
    HX_F_REP70->Spojeni = Spojeni;
    // An unset tiskCasu must not be copied: the window's constructor has already put its own print
    // step into tisk, and kroky calls tisk unchecked, so an empty function would throw
    // std::bad_function_call.
    if (tiskCasu)
      HX_F_REP70->tisk = tiskCasu;
    HX_F_REP70->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP70();
  (RB_Obdobi->isChecked() ? RB_Obdobi : RB_Datum)->setFocus();
}
