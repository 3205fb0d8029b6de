// The conditions dialog of the issued treatment accounts.
#include "reports/HX_U_REP107.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "reports/obdobi_sestav.h"
#include "reports/seznamy_kodu.h"
#include "reports/volby_trideni.h"
#include "ui/infra/VkComboEdit.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Collects the conditions of the issued accounts report and runs it through the separate
// HX_F_REP108 form. The constructor builds the controls and fills them from HX_F_REP107_Nastaveni;
// vytvorSestavu copies them back, checks them and passes the settings on. The settings type is
// THX_F_REP108_Nastaveni, shared with that form, so a condition added here must exist there as
// well.
HX_FORMULAR(THX_F_REP107, HX_F_REP107)

using namespace hx::sestavy;

namespace {
// Returns the widget with its own type, so it can be created, named and assigned in one
// expression.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}
} // namespace

THX_F_REP107::THX_F_REP107(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP107"), QStringLiteral("Přehled vystavených účtů za ošetření"), QStringLiteral("REP107"), parent) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);
  // Fills the inherited TObdobiMesicu part of this dialog with the controls just built. It has to
  // come before GB_Obdobi and the other period controls are used.
  static_cast<TObdobiMesicu &>(*this) = BoxObdobiMesicu(this, QStringLiteral("Platby v období"), QStringLiteral("Výběr dle data vystavení účtu"));
  levy->addWidget(GB_Obdobi);
  m_volby = new TVolbyTrideni(
      levy, this,
      {.trideni = {QStringLiteral("Celé zařízení"), QStringLiteral("IČL/IČP"), QStringLiteral("Středisko"),
                   QStringLiteral("Pracoviště"), QStringLiteral("Ordinace"), QStringLiteral("Období v roce")},
       .nazevPolozek = "CB_SestavaSPolozkami",
       .textPolozek = QStringLiteral("Sestava s položkami účtů"),
       .nestrankovat = true});
  m_volby->predej(RG_Trideni, CB_SestavaSPolozkami, CB_TiskVyberu, CB_ZaSkupinamiNestrankovat);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Pracoviste, E_Pracoviste);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Ordinace, E_Ordinace);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Lekari, E_Lekari);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Strediska, E_Strediska);
  auto *typy = new QGroupBox(QStringLiteral("Typy dokladů"), this);
  auto *lt = new QVBoxLayout(typy);
  CB_HotovostniDoklady = pojmenuj(new QCheckBox(QStringLiteral("Příjmové pokladní doklady"), typy), "CB_HotovostniDoklady");
  CB_BezhotovostniDoklady = pojmenuj(new QCheckBox(QStringLiteral("Bezhotovostní daňové doklady"), typy), "CB_BezhotovostniDoklady");
  lt->addWidget(CB_HotovostniDoklady);
  lt->addWidget(CB_BezhotovostniDoklady);
  levy->addWidget(typy);
  levy->addStretch();
  pravy->addStretch();

  // A reference, so the default period is written into the stored settings themselves, and the
  // controls are then filled from them.
  THX_F_REP108_Nastaveni &n = HX_F_REP107_Nastaveni;
  VychoziObdobiMesicu(PoleObdobi(n));
  ZobrazObdobiMesicu(*this, PoleObdobi(n));
  m_volby->zobraz({.trideni = n.trideni,
                   .polozky = n.sestavaSPolozkami,
                   .tiskVyberu = n.tiskVyberu,
                   .nestrankovat = n.zaSkupinamiNestrankovat});
  CB_HotovostniDoklady->setChecked(n.hotovostniDoklady);
  CB_BezhotovostniDoklady->setChecked(n.bezhotovostniDoklady);
  nastavObdobi();
  dokonci();
}

THX_F_REP107::~THX_F_REP107() = default;

// The month field comes first when the period option is chosen, otherwise the date of issue. The
// cast gives both branches the common type QWidget.
QWidget *THX_F_REP107::prvniOvladac() { return RB_Obdobi->isChecked() ? static_cast<QWidget *>(E_MesicOd) : E_DatumOd; }

void THX_F_REP107::nastavObdobi() {
  NastavObdobiMesicu(*this);
}

void THX_F_REP107::vytvorSestavu() {
  THX_F_REP108_Nastaveni &n = HX_F_REP107_Nastaveni;
  // The controls are stored before any check, so a refused entry remains in the settings as the
  // user left it.
  NactiObdobiMesicu(*this, PoleObdobi(n), false);
  const TVolbyTrideni::Volby volby = m_volby->volby();
  n.trideni = volby.trideni;
  n.pracoviste = E_Pracoviste->text();
  n.ordinace = E_Ordinace->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.hotovostniDoklady = CB_HotovostniDoklady->isChecked();
  n.bezhotovostniDoklady = CB_BezhotovostniDoklady->isChecked();
  n.sestavaSPolozkami = volby.polozky;
  n.zaSkupinamiNestrankovat = volby.nestrankovat;
  n.tiskVyberu = volby.tiskVyberu;
  QString zprava;
  // A returned widget is the one at fault and goes to chyba with the message; null means the
  // period is acceptable.
  if (QWidget *w = ChybaObdobiMesicu(*this, PoleObdobi(n), zprava)) {
    chyba(zprava, w);
    return;
  }
  // With both document types off there would be nothing to select, so one at least is required.
  if (!n.hotovostniDoklady && !n.bezhotovostniDoklady) {
    chyba(QStringLiteral("Alespoň jeden typ dokladů hotovostní/bezhotovostní musí být vybraný!"), CB_HotovostniDoklady);
    return;
  }
  Vytvor_HX_F_REP108();
  if (HX_F_REP108) {
    // The form is created for this one run and released after it. It gets this dialog's connection
    // before VytvorSestavu starts.
    HX_F_REP108->Spojeni = Spojeni;
    HX_F_REP108->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP108();
  GB_Obdobi->setFocus();
}
