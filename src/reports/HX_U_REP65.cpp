// The conditions dialog of the selected prescribed medicines.
#include "reports/HX_U_REP65.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "reports/seznamy_kodu.h"
#include "reports/volby_trideni.h"
#include "ui/infra/VkComboEdit.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

// Collects the conditions of the selected prescribed medicines and starts their generation. The
// constructor builds the controls, sets the current period and shows the default settings. On a
// run, vytvorSestavu copies the controls back into HX_F_REP65_Nastaveni, checks the period and the
// medicine kinds, and hands the settings to the HX_F_REP66 window. The order and the printing of
// the selection go through the shared TVolbyTrideni object, and nastavKody keeps each code list in
// step with its check box.
HX_FORMULAR(THX_F_REP65, HX_F_REP65)

using namespace hx::sestavy;

namespace {
/// A product kind's box: its check box above its code list.
QGroupBox *BoxDruhu(QWidget *rodic, const char *nazev, const char *titulek, QCheckBox *&box, const char *nazevBoxu,
                    const char *textBoxu, TVkComboEdit *&edit, const char *nazevEditu) {
  // BoxKodu creates the group box and the code edit; its layout must be a QVBoxLayout, as the cast
  // below relies on it to put the check box at the top. Both the check box and the edit are
  // returned through the reference parameters.
  QGroupBox *g = BoxKodu(rodic, titulek, edit, nazevEditu, "");
  g->setObjectName(QLatin1String(nazev));
  box = new QCheckBox(QString::fromUtf8(textBoxu), g);
  box->setObjectName(QLatin1String(nazevBoxu));
  static_cast<QVBoxLayout *>(g->layout())->insertWidget(0, box);
  return g;
}
} // namespace

THX_F_REP65::THX_F_REP65(QWidget *parent)
    : TDialogSestavy(QStringLiteral("HX_F_REP65"), QStringLiteral("Přehled vybraných předepsaných léčivých přípravků"),
                     QStringLiteral("REP65"), parent) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);

  levy->addWidget(BoxObdobi(this, QStringLiteral("Léky předepsané v období"), E_DatumOd, E_DatumDo));
  m_volby = new TVolbyTrideni(levy, this, {.trideni = TVolbyTrideni::TrideniPojistoven()});
  // Passes the controls made by the helper to the public fields; the values are still read and
  // written through m_volby.
  m_volby->predej(RG_Trideni, CB_TiskVyberu);
  levy->addWidget(GB_HVLP = BoxDruhu(this, "GB_HVLP", "Výběr HVLP", CB_HVLP, "CB_HVLP",
                                     "Do přehledu zahrnout HVLP (popř. vybrané)", E_KodyHVLP, "E_KodyHVLP"));
  levy->addWidget(GB_IVLP = BoxDruhu(this, "GB_IVLP", "Výběr IVLP", CB_IVLP, "CB_IVLP",
                                     "Do přehledu zahrnout IVLP (popř. vybrané)", E_KodyIVLP, "E_KodyIVLP"));
  levy->addStretch();

  PridejSeznamKodu(pravy, this, TSeznamKodu::Pojistovny, E_Pojistovny);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Pracoviste, E_Pracoviste);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Strediska, E_Strediska);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Lekari, E_Lekari);
  pravy->addStretch();
  PripojVyber(this, E_KodyHVLP, hx::ciselniky::PridejKodCisHVL_ComboEdit);
  PripojVyber(this, E_KodyIVLP, hx::ciselniky::PridejKodCisIVL_ComboEdit);
  // `clicked` comes only from the user, not from setChecked, which is why the constructor calls
  // nastavKody itself after loading the values.
  for (QCheckBox *b : {CB_HVLP, CB_IVLP})
    connect(b, &QCheckBox::clicked, this, [this] { nastavKody(); });

  THX_F_REP66_Nastaveni &n = HX_F_REP65_Nastaveni;
  // Writes the period into the settings first, so the date fields and the settings start out the
  // same.
  DnyAktualnihoObdobi(n.datumOd, n.datumDo);
  E_DatumOd->setDate(n.datumOd);
  E_DatumDo->setDate(n.datumDo);
  m_volby->zobraz({.trideni = n.trideni, .tiskVyberu = n.tiskVyberu});
  CB_HVLP->setChecked(n.hvlp);
  E_KodyHVLP->setText(n.kodyHvlp);
  CB_IVLP->setChecked(n.ivlp);
  E_KodyIVLP->setText(n.kodyIvlp);
  // The dialog offers mass-produced medicines only, all or those listed.
  CB_HVLP->setEnabled(false);
  // The controls in the hidden box still exist and are read on a run, so the IVLP choice stays as
  // the settings had it.
  GB_IVLP->hide();
  nastavKody();
  dokonci();
}

THX_F_REP65::~THX_F_REP65() = default;

QWidget *THX_F_REP65::prvniOvladac() { return E_DatumOd; }

void THX_F_REP65::nastavKody() {
  E_KodyHVLP->setEnabled(CB_HVLP->isChecked());
  E_KodyIVLP->setEnabled(CB_IVLP->isChecked());
}

void THX_F_REP65::vytvorSestavu() {
  THX_F_REP66_Nastaveni &n = HX_F_REP65_Nastaveni;
  n.datumOd = E_DatumOd->date();
  n.datumDo = E_DatumDo->date();
  const TVolbyTrideni::Volby volby = m_volby->volby();
  n.trideni = volby.trideni;
  n.pojistovny = E_Pojistovny->text();
  n.pracoviste = E_Pracoviste->text();
  n.strediska = E_Strediska->text();
  n.lekari = E_Lekari->text();
  n.hvlp = CB_HVLP->isChecked();
  // The codes of a kind that is switched off are stored as empty, while the text stays in the edit
  // for when the kind is switched on again.
  n.kodyHvlp = n.hvlp ? E_KodyHVLP->text() : QString();
  n.ivlp = CB_IVLP->isChecked();
  n.kodyIvlp = n.ivlp ? E_KodyIVLP->text() : QString();
  n.tiskVyberu = volby.tiskVyberu;
  // Equal dates pass and give a period of one day; only a start later than the end is refused.
  if (n.datumOd > n.datumDo) {
    chyba(QStringLiteral("Datum do musí být větší nebo roven datumu od!"), E_DatumDo);
    return;
  }
  if (!n.hvlp && !n.ivlp) {
    chyba(QStringLiteral("Pro sestavu musí být vybrán alespoň jeden typ léčiv!"), CB_HVLP);
    return;
  }
  Vytvor_HX_F_REP66();
  // The window must have its connection before the modal call, and is released once that call has
  // returned.
  if (HX_F_REP66) {
    HX_F_REP66->Spojeni = Spojeni;
    HX_F_REP66->VytvorSestavu(n);
  }
  Uvolni_HX_F_REP66();
  E_DatumOd->setFocus();
}
