// The register's filter dialog: the controls filled from the filter, their enabled states, the checks of "OK"
// and the values stored back.
#include "patients/register/HX_U_REG02.h"

#include "patients/register/sluzby_registru.h"

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "ui/filtry/HX_F_REG_Filtr.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/pocet_zaznamu.h"
#include "ui/infra/radiogroup.h"
#include "ui/session/okna_spravy.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

// Edits a caller's patient filter in a modal dialog. FiltrKartoteka keeps a pointer to that filter
// only while the dialog runs, NaplnOvladace copies it into the controls, and OK checks the dates
// and copies everything back in one go. Until OK passes its checks the filter is not touched, so
// closing the dialog leaves it as it was. ProcesNastaveni silences the handlers while the controls
// are being filled, and NastavOsetreni then sets the enabled states of the treatment group once
// from the finished values.
HX_FORMULAR(THX_F_REG02, HX_F_REG02)

namespace {

hx::ui::RadioGroup *skupina(QWidget *rodic, const char *nazev, const QString &titulek, const QStringList &polozky) {
  auto *g = new hx::ui::RadioGroup(rodic);
  g->setObjectName(QString::fromLatin1(nazev));
  g->setTitle(titulek);
  g->setItems(polozky);
  return g;
}

// "1" and "0" are the second and third item, anything else the first.
int polozka(const QString &hodnota) { return hodnota == QLatin1String("1") ? 1 : hodnota == QLatin1String("0") ? 2 : 0; }
// The reverse of polozka: \"1\" becomes item 1 and is stored as \"1\" again, \"0\" goes through
// item 2. Any other text, for example \"x\", becomes item 0 and is stored as an empty string,
// which means no restriction.
QString hodnota(int polozka) { return polozka == 1 ? QStringLiteral("1") : polozka == 2 ? QStringLiteral("0") : QString(); }

} // namespace

THX_F_REG02::THX_F_REG02(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_REG02"), QStringLiteral("Přehled pacientů - nastavení výběru"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *obsah = new QWidget(this);
  auto *sloupce = new QHBoxLayout(obsah);
  auto *vlevo = new QVBoxLayout;
  auto *vpravo = new QVBoxLayout;
  sloupce->addLayout(vlevo);
  sloupce->addLayout(vpravo);

  GB_Osetreni = new QGroupBox(QStringLiteral("Výběr pacientů dle dne ošetření/návštěvy"), obsah);
  GB_Osetreni->setObjectName(QStringLiteral("GB_Osetreni"));
  auto *g = new QGridLayout(GB_Osetreni);
  CB_OsetreniPac = new QCheckBox(QStringLiteral("Pacienti ošetření určitý den/období"), GB_Osetreni);
  CB_OsetreniPac->setObjectName(QStringLiteral("CB_OsetreniPac"));
  // Both radio buttons have GB_Osetreni as their parent, so Qt makes them exclusive: choosing the
  // day clears the period and the other way round.
  RB_OsetreniPacDen = new QRadioButton(QStringLiteral("Ošetření/návštěva dne:"), GB_Osetreni);
  RB_OsetreniPacDen->setObjectName(QStringLiteral("RB_OsetreniPacDen"));
  CB_OsetreniPacDnes = new QCheckBox(QStringLiteral("Dnes"), GB_Osetreni);
  CB_OsetreniPacDnes->setObjectName(QStringLiteral("CB_OsetreniPacDnes"));
  E_OsetreniPacDne = new TVkDateEdit(GB_Osetreni);
  E_OsetreniPacDne->setObjectName(QStringLiteral("E_OsetreniPacDne"));
  RB_OsetreniPacObdobi = new QRadioButton(QStringLiteral("Ošetření/návštěva v období:"), GB_Osetreni);
  RB_OsetreniPacObdobi->setObjectName(QStringLiteral("RB_OsetreniPacObdobi"));
  E_OsetreniPacObdobiOd = new TVkDateEdit(GB_Osetreni);
  E_OsetreniPacObdobiOd->setObjectName(QStringLiteral("E_OsetreniPacObdobiOd"));
  E_OsetreniPacObdobiDo = new TVkDateEdit(GB_Osetreni);
  E_OsetreniPacObdobiDo->setObjectName(QStringLiteral("E_OsetreniPacObdobiDo"));
  CB_OsetreniNevykazaniPac = new QCheckBox(QStringLiteral("Pacienti bez výkonů/léčiv vykázaných ZP"), GB_Osetreni);
  CB_OsetreniNevykazaniPac->setObjectName(QStringLiteral("CB_OsetreniNevykazaniPac"));
  g->addWidget(CB_OsetreniPac, 0, 0, 1, 4);
  g->addWidget(RB_OsetreniPacDen, 1, 0);
  g->addWidget(CB_OsetreniPacDnes, 1, 1);
  g->addWidget(E_OsetreniPacDne, 1, 2);
  g->addWidget(RB_OsetreniPacObdobi, 2, 0);
  g->addWidget(E_OsetreniPacObdobiOd, 2, 1, 1, 1);
  auto *pomlcka = new QHBoxLayout;
  pomlcka->addWidget(new QLabel(QStringLiteral("-"), GB_Osetreni));
  pomlcka->addWidget(E_OsetreniPacObdobiDo);
  g->addLayout(pomlcka, 2, 2);
  g->addWidget(CB_OsetreniNevykazaniPac, 3, 0, 1, 4);
  vlevo->addWidget(GB_Osetreni);

  RG_Registrace = skupina(obsah, "RG_Registrace", QStringLiteral("Výběr pacientů dle registrace"),
                          {QStringLiteral("Všichni"), QStringLiteral("Registrovaní"), QStringLiteral("Neregistrovaní")});
  // This group has just two items because the filter keeps the choice as a bool, while the groups
  // with three items are stored as \"1\", \"0\" or empty text.
  RG_Evidence = skupina(obsah, "RG_Evidence", QStringLiteral("Výběr pacientů dle evidence pracoviště"),
                        {QStringLiteral("Všichni"), QStringLiteral("V evidenci pracoviště")});
  RG_Platnost = skupina(obsah, "RG_Platnost", QStringLiteral("Výběr pacientů dle platnosti"),
                        {QStringLiteral("Všichni"), QStringLiteral("Aktuální"), QStringLiteral("Archiv")});
  RG_PlatnostPojisteni =
      skupina(obsah, "RG_PlatnostPojisteni", QStringLiteral("Výběr pacientů dle platnosti pojištění"),
              {QStringLiteral("Všichni"), QStringLiteral("S platným pojištěním"), QStringLiteral("Bez platného pojištění")});
  for (hx::ui::RadioGroup *r : {RG_Registrace, RG_Evidence, RG_Platnost})
    vlevo->addWidget(r);
  vpravo->addWidget(RG_PlatnostPojisteni);

  auto *gbPoj = new QGroupBox(QStringLiteral("Výběr pacientů dle pojištění"), obsah);
  gbPoj->setObjectName(QStringLiteral("GB_Pojistovny"));
  auto *vp = new QVBoxLayout(gbPoj);
  vp->addWidget(new QLabel(QStringLiteral("Zadejte kódy nebo rozsah kódů oddělené čárkou."), gbPoj));
  E_Pojistovny = new TVkComboEdit(gbPoj);
  E_Pojistovny->setObjectName(QStringLiteral("E_Pojistovny"));
  vp->addWidget(E_Pojistovny);
  vp->addWidget(new QLabel(QStringLiteral("Například 111,207-211,222"), gbPoj));
  vpravo->addWidget(gbPoj);

  RG_Pohlavi = skupina(obsah, "RG_Pohlavi", QStringLiteral("Výběr pacientů dle pohlaví"),
                       {QStringLiteral("Všichni"), QStringLiteral("Muži"), QStringLiteral("Ženy")});
  vpravo->addWidget(RG_Pohlavi);

  const hx::ui::PocetZaznamu pocet = hx::ui::SkupinaPoctuZaznamu(obsah, {.nazevSkupiny = QStringLiteral("GB_PocetVet")});
  CB_OmezenyPocetVet = pocet.omezit;
  E_PocetVet = pocet.pocet;
  vpravo->addWidget(pocet.skupina);
  vpravo->addStretch();
  vlevo->addStretch();
  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_OK, B_Zavrit);
  for (TVkDateEdit *d : {E_OsetreniPacDne, E_OsetreniPacObdobiOd, E_OsetreniPacObdobiDo})
    d->setMinimumWidth(115);
  // The fixed dialog takes the size its contents ask for, so that no caption is cut.
  adjustSize();

  // The clicked signal comes from the user and not from setChecked, so filling the controls does
  // not run this handler; NaplnOvladace calls NastavOsetreni itself. The list names its element
  // type because check boxes and radio buttons share only a base class.
  for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{CB_OsetreniPac, CB_OsetreniNevykazaniPac,
                                                                       RB_OsetreniPacDen, RB_OsetreniPacObdobi,
                                                                       CB_OsetreniPacDnes})
    connect(b, &QAbstractButton::clicked, this, [this] {
      if (!ProcesNastaveni)
        NastavOsetreni();
    });
  // A choice of registered or unregistered patients locks the evidence and validity groups. Index
  // 0, or no item at all, opens them again. Only the enabled state changes here, the chosen items
  // stay as they are.
  connect(RG_Registrace, &hx::ui::RadioGroup::itemIndexChanged, this, [this](int i) {
    if (ProcesNastaveni)
      return;
    RG_Evidence->setEnabled(i <= 0);
    RG_Platnost->setEnabled(i <= 0);
  });
  // The codes already typed are handed to the picker as its starting text, and the field is
  // rewritten only when the picker reports success.
  connect(E_Pojistovny, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [this] {
    QString kody = E_Pojistovny->text();
    if (hx::registr::PridejKodCisPoj(kody))
      E_Pojistovny->setText(kody);
  });
  connect(B_OK, &QPushButton::clicked, this, &THX_F_REG02::OK);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });

  // The codebook is asked once, when the dialog is built, whether it holds \"Z\". Without the data
  // module, or after a database error, m_pohlaviZ stays false and women are stored as \"F\".
  if (HX_F_DM) {
    try {
      THX_F_Ciselnik pohlavi;
      pohlavi.NactiCiselnik(QStringLiteral("CisPohlavi"), QStringLiteral("kod"), QStringLiteral("hodnota"));
      m_pohlaviZ = pohlavi.KontrolaKod(QStringLiteral("Z"));
    } catch (const EHX_Databaze &) {
    }
  }
}

bool THX_F_REG02::FiltrKartoteka(THX_F_REG_Filtr &filtr) {
  // The result is cleared first, because only OK sets it; every other way of closing the dialog
  // therefore returns false.
  vysledekNastaveniFiltru = false;
  HX_F_REG02_Filtr = &filtr;
  NaplnOvladace();
  ShowModal();
  // The filter belongs to the caller, so the pointer must not outlive this call.
  HX_F_REG02_Filtr = nullptr;
  return vysledekNastaveniFiltru;
}

// Needs HX_F_REG02_Filtr to be set, which FiltrKartoteka does just before the call.
void THX_F_REG02::NaplnOvladace() {
  const THX_F_REG_Filtr &f = *HX_F_REG02_Filtr;
  ProcesNastaveni = true;
  const bool registrace = f.Registrace == QLatin1String("1") || f.Registrace == QLatin1String("0");
  // With a registration choice the evidence and validity groups are not read from the filter but
  // shown at item 1 and locked. OK reads them like the other groups, so Registrace \"1\" is stored
  // together with Evidence true and Platnost \"1\".
  if (registrace) {
    RG_Registrace->setItemIndex(f.Registrace == QLatin1String("1") ? 1 : 2);
    RG_Evidence->setItemIndex(1);
    RG_Platnost->setItemIndex(1);
  } else {
    RG_Registrace->setItemIndex(0);
    RG_Evidence->setItemIndex(f.Evidence ? 1 : 0);
    RG_Platnost->setItemIndex(polozka(f.Platnost));
  }
  RG_Evidence->setEnabled(!registrace);
  RG_Platnost->setEnabled(!registrace);
  RG_PlatnostPojisteni->setItemIndex(polozka(f.PlatnostPojisteni));
  E_Pojistovny->setText(f.Pojistovny);
  // Both \"Z\" and \"F\" select the women, so a filter stored under either code is shown correctly
  // whatever the codebook holds now.
  RG_Pohlavi->setItemIndex(f.Pohlavi == QLatin1String("M")   ? 1
                           : f.Pohlavi == QLatin1String("Z") || f.Pohlavi == QLatin1String("F") ? 2
                                                                                                 : 0);
  CB_OsetreniPac->setChecked(f.OsetreniPac);
  RB_OsetreniPacDen->setChecked(f.OsetreniPacDen);
  RB_OsetreniPacObdobi->setChecked(f.OsetreniPacObdobi);
  CB_OsetreniPacDnes->setChecked(f.OsetreniPacDnes);
  const TDateTime dnes = TDateTime::today();
  // An unset date is offered as today, so switching a date field on gives a usable value at once.
  E_OsetreniPacDne->setDatum(f.OsetreniPacDne.isNull() ? dnes : f.OsetreniPacDne);
  E_OsetreniPacObdobiOd->setDatum(f.OsetreniPacObdobiOd.isNull() ? dnes : f.OsetreniPacObdobiOd);
  E_OsetreniPacObdobiDo->setDatum(f.OsetreniPacObdobiDo.isNull() ? dnes : f.OsetreniPacObdobiDo);
  CB_OsetreniNevykazaniPac->setChecked(f.OsetreniNevykazaniPac);
  hx::ui::NactiPocetZaznamu(CB_OmezenyPocetVet, E_PocetVet, f);
  ProcesNastaveni = false;
  // Called after ProcesNastaveni is cleared, when all the treatment controls hold their final
  // values.
  NastavOsetreni();
}

// The states form a chain: the main check box opens the radio buttons, the chosen radio button
// opens its own fields, and \"Dnes\" closes the date next to it. With the main box on, the day
// chosen and \"Dnes\" ticked, the check box \"Dnes\" is open but E_OsetreniPacDne is locked.
void THX_F_REG02::NastavOsetreni() {
  const bool zapnuto = CB_OsetreniPac->isChecked();
  RB_OsetreniPacDen->setEnabled(zapnuto);
  RB_OsetreniPacObdobi->setEnabled(zapnuto);
  CB_OsetreniNevykazaniPac->setEnabled(zapnuto);
  const bool den = RB_OsetreniPacDen->isEnabled() && RB_OsetreniPacDen->isChecked();
  CB_OsetreniPacDnes->setEnabled(den);
  E_OsetreniPacDne->setEnabled(den && !(CB_OsetreniPacDnes->isEnabled() && CB_OsetreniPacDnes->isChecked()));
  const bool obdobi = RB_OsetreniPacObdobi->isEnabled() && RB_OsetreniPacObdobi->isChecked();
  E_OsetreniPacObdobiOd->setEnabled(obdobi);
  E_OsetreniPacObdobiDo->setEnabled(obdobi);
}

void THX_F_REG02::OK() {
  // Shows the message and puts the cursor in the field at fault. Each caller returns straight
  // after it, so the dialog stays open and the filter unchanged.
  const auto chyba = [this](const QString &text, QWidget *pole) {
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), text);
    pole->setFocus();
  };
  // The date is required only when it will be used: the group is on, the day is chosen and
  // \"Dnes\" is not ticked.
  if (CB_OsetreniPac->isChecked() && RB_OsetreniPacDen->isChecked() && !CB_OsetreniPacDnes->isChecked() &&
      E_OsetreniPacDne->JePrazdne())
    return chyba(QStringLiteral("Chybně zadaný datum ošetření!"), E_OsetreniPacDne);
  if (CB_OsetreniPac->isChecked() && RB_OsetreniPacObdobi->isChecked()) {
    const QString text = QStringLiteral("Chybně zadané období ošetření!");
    if (E_OsetreniPacObdobiOd->JePrazdne())
      return chyba(text, E_OsetreniPacObdobiOd);
    if (E_OsetreniPacObdobiDo->JePrazdne())
      return chyba(text, E_OsetreniPacObdobiDo);
    // A period of one day is valid: from 5 March to 5 March passes, from 5 March to 4 March is
    // refused.
    if (E_OsetreniPacObdobiDo->Datum() < E_OsetreniPacObdobiOd->Datum())
      return chyba(text, E_OsetreniPacObdobiOd);
  }
  // All checks are done, so from here on the filter is written without a way out in between and
  // cannot be left half changed.
  THX_F_REG_Filtr &f = *HX_F_REG02_Filtr;
  f.Registrace = hodnota(RG_Registrace->itemIndex());
  f.Evidence = RG_Evidence->itemIndex() > 0;
  f.Platnost = hodnota(RG_Platnost->itemIndex());
  f.PlatnostPojisteni = hodnota(RG_PlatnostPojisteni->itemIndex());
  f.Pojistovny = E_Pojistovny->text();
  f.Pohlavi = RG_Pohlavi->itemIndex() == 1   ? QStringLiteral("M")
              : RG_Pohlavi->itemIndex() == 2 ? (m_pohlaviZ ? QStringLiteral("Z") : QStringLiteral("F"))
                                             : QString();
  // Values of switched-off parts are stored too, so the next opening of the dialog shows them
  // again.
  f.OsetreniPac = CB_OsetreniPac->isChecked();
  f.OsetreniPacDen = RB_OsetreniPacDen->isChecked();
  f.OsetreniPacDnes = CB_OsetreniPacDnes->isChecked();
  f.OsetreniPacDne = E_OsetreniPacDne->Datum();
  f.OsetreniPacObdobi = RB_OsetreniPacObdobi->isChecked();
  f.OsetreniPacObdobiOd = E_OsetreniPacObdobiOd->Datum();
  f.OsetreniPacObdobiDo = E_OsetreniPacObdobiDo->Datum();
  f.OsetreniNevykazaniPac = CB_OsetreniNevykazaniPac->isChecked();
  hx::ui::UlozPocetZaznamu(CB_OmezenyPocetVet, E_PocetVet, f);
  // Must be set before the dialog ends, because FiltrKartoteka returns it as soon as ShowModal
  // comes back.
  vysledekNastaveniFiltru = true;
  setModalResult(mrOk);
}
