// The billing wizard: the settings into the controls and back, the steps' checks, the rate rows, the start of the run.
#include "billing/run/HX_F_VYUC01.h"

#include "billing/run/HX_F_VYUC02.h"
#include "billing/run/doklady_cest.h"

#include "core/common/HX_U_FCE_SQL.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/data/HX_U_DM.h"
#include "core/data/UzivatelParametry.h"
#include "core/session/HX_U_DMOPR.h"
#include "patients/register/HX_F_KAP03.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkSpinEdit.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

// Leads the user through three pages: choosing documents, choosing rates, and setting up the
// output of a billing run. The constructor builds the pages and derives defaults into Nastaveni,
// zobrazNastaveni copies them into the controls, and PodminkyVyuctovani checks the user's right
// before showing page 1. DalsiZadani reads a page back into Nastaveni, checks it and moves on;
// SpustVyuctovani reads the last page and hands the whole record to HX_F_VYUC02. Rates travel
// through TabSazby, whose order must match the rows of LV_Sazby. PlneniPoli silences the change
// handlers while the controls are being filled by code.
HX_FORMULAR(THX_F_VYUC01, HX_F_VYUC01)

using namespace hx::billing;

namespace {

const QString kTitulek = QStringLiteral("Vyúčtování péče zdravotním pojišťovnám");
const QString kChybaZadani = QStringLiteral("Chyba zadaných údajů");

// Returns the same pointer in its own type, so a control can be created, named and stored in a
// member within one expression.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QString::fromLatin1(nazev));
  return w;
}

QGroupBox *skupina(QWidget *rodic, const QString &titulek) { return new QGroupBox(titulek, rodic); }

// The button id is the position in texty, and callers rely on it: they select by button(id) and
// cast checkedId() back to a setting. Reordering the texts therefore changes the meaning of the
// stored choice.
QButtonGroup *volby(QWidget *rodic, QBoxLayout *l, const QStringList &texty, const char *nazev) {
  auto *g = new QButtonGroup(rodic);
  g->setObjectName(QString::fromLatin1(nazev));
  for (int i = 0; i < texty.size(); ++i) {
    auto *r = new QRadioButton(texty[i], rodic);
    // The buttons are named after the group plus their id, for example RG_CharDok0 to RG_CharDok2.
    r->setObjectName(QString::fromLatin1(nazev) + QString::number(i));
    g->addButton(r, i);
    l->addWidget(r);
  }
  return g;
}

// Sorting is not switched on, so rows stay in insertion order; DalsiZadani depends on this when it
// pairs rate rows with TabSazby by index.
QTreeWidget *seznam(QWidget *rodic, const QStringList &sloupce, const char *nazev) {
  auto *t = pojmenuj(new QTreeWidget(rodic), nazev);
  t->setHeaderLabels(sloupce);
  t->setRootIsDecorated(false);
  t->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return t;
}

// The query must return the code first and the description second. Each row starts ticked, which
// the constructor uses to pass the full set of codes as the default selection.
void naplnSeznam(QTreeWidget *t, const QString &sql, const QSqlDatabase &db) {
  t->clear();
  QSqlQuery q = hx::data::spust(db, sql);
  while (q.next()) {
    auto *i = new QTreeWidgetItem(t, {q.value(0).toString(), q.value(1).toString()});
    i->setCheckState(0, Qt::Checked);
  }
}

// Returns the codes from column 0 in list order; an empty result means nothing is ticked, which
// DalsiZadani rejects for both code lists.
QStringList zaskrtnute(QTreeWidget *t) {
  QStringList k;
  for (int i = 0; i < t->topLevelItemCount(); ++i)
    if (t->topLevelItem(i)->checkState(0) == Qt::Checked)
      k << t->topLevelItem(i)->text(0);
  return k;
}

// Sets every row one way or the other, so codes absent from kody lose their tick. A code in kody
// that has no row is ignored and will not come back from zaskrtnute.
void zaskrtni(QTreeWidget *t, const QStringList &kody) {
  for (int i = 0; i < t->topLevelItemCount(); ++i)
    t->topLevelItem(i)->setCheckState(0, kody.contains(t->topLevelItem(i)->text(0)) ? Qt::Checked : Qt::Unchecked);
}

// A rate serves the documents whose last day falls into its validity: the list shows it beside the rate.
QString platnostSazby(const TRec_CisSaz &c) {
  // A missing start is shown as an ellipsis, and a missing end as the text of
  // TDateTime::openEnd(), so an unlimited rate still shows both ends of its range.
  return (c.datz.isNull() ? QStringLiteral("…") : c.datz.toString()) + QStringLiteral(" – ") +
         (c.datu.isNull() ? TDateTime::openEnd().toString() : c.datu.toString());
}

// Shows the error, then moves the focus to the field to correct; pole may be null when there is
// none. The result is false in each case, so a check can return it directly.
bool chyba(QWidget *okno, const QString &text, QWidget *pole) {
  hx::ui::zobrazZpravu(okno, {QMessageBox::Critical, kChybaZadani, text});
  if (pole)
    pole->setFocus();
  return false;
}

} // namespace

THX_F_VYUC01::THX_F_VYUC01(QWidget *parent) : TVkForm(parent), ADO_Spojeni(QStringLiteral("HX_F_VYUC01")) {
  setObjectName(QStringLiteral("HX_F_VYUC01"));
  // Closing the window also destroys it, so the destructor is where the window position is saved
  // and the connection is given up.
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(kTitulek);
  setFormStyle(fsMDIChild);
  // The form's own connection is set up before anything calls db(), because the code lists further
  // down are already read in this constructor.
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
  auto *hlavni = new QVBoxLayout(this);
  L_Nadpis = pojmenuj(new QLabel(this), "L_Nadpis");
  QFont f = L_Nadpis->font();
  f.setBold(true);
  L_Nadpis->setFont(f);
  hlavni->addWidget(L_Nadpis);
  // The pages are added in step order, so the page index is the step number minus one;
  // ZobrazZadani relies on that.
  P_Zadani = pojmenuj(new QStackedWidget(this), "P_Zadani");
  hlavni->addWidget(P_Zadani);

  // Step 1: which documents.
  auto *p1 = pojmenuj(new QWidget(P_Zadani), "P_Zadani1");
  auto *g1 = new QGridLayout(p1);
  // The ranges also protect the later casts: a year up to 9999 fits qint16 and a month from 1 to
  // 12 fits qint8, so nactiZadani1 can narrow them without loss.
  auto spin = [](QWidget *r, int od, int doo, const char *n) {
    auto *s = pojmenuj(new TVkSpinEdit(r), n);
    s->setRange(od, doo);
    return s;
  };
  QGroupBox *obdZ = skupina(p1, QStringLiteral("Období zpracování"));
  auto *lo = new QHBoxLayout(obdZ);
  lo->addWidget(new QLabel(QStringLiteral("Rok:"), obdZ));
  lo->addWidget(E_ObdZpracRok = spin(obdZ, 1900, 9999, "E_ObdZpracRok"));
  lo->addWidget(new QLabel(QStringLiteral("Měsíc:"), obdZ));
  lo->addWidget(E_ObdZpracMesic = spin(obdZ, 1, 12, "E_ObdZpracMesic"));
  g1->addWidget(obdZ, 0, 0);
  QGroupBox *obdV = skupina(p1, QStringLiteral("Výběr období"));
  auto *lv = new QHBoxLayout(obdV);
  lv->addWidget(new QLabel(QStringLiteral("Rok:"), obdV));
  lv->addWidget(E_Rok = spin(obdV, 1900, 9999, "E_Rok"));
  lv->addWidget(new QLabel(QStringLiteral("Měsíc od:"), obdV));
  lv->addWidget(E_MesicOd = spin(obdV, 1, 12, "E_MesicOd"));
  lv->addWidget(new QLabel(QStringLiteral("do:"), obdV));
  lv->addWidget(E_MesicDo = spin(obdV, 1, 12, "E_MesicDo"));
  g1->addWidget(obdV, 0, 1);
  // Builds one group for a code selection, laid across both grid columns. The hint and the example
  // describe the accepted text, and the text itself is only trimmed here before it goes into the
  // settings.
  auto kody = [&](const QString &titulek, const QString &priklad, const char *n, int radek) {
    QGroupBox *g = skupina(p1, titulek);
    auto *l = new QVBoxLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Zadejte kódy nebo rozsahy kódů oddělené čárkou."), g));
    l->addWidget(new QLabel(priklad, g));
    auto *e = pojmenuj(new TVkComboEdit(g), n);
    l->addWidget(e);
    g1->addWidget(g, radek, 0, 1, 2);
    return e;
  };
  TVkComboEdit *pojistovny =
      kody(QStringLiteral("Výběr pojišťoven"), QStringLiteral("Například 111,207-217,222"), "E_Pojistovny", 1);
  TVkComboEdit *lekari = kody(QStringLiteral("Výběr lékařů"),
                              QStringLiteral("Například 32000001,32100001-32100999,32102002"), "E_Lekari", 2);
  E_Pojistovny = pojistovny;
  E_Lekari = lekari;
  // The pointer is captured by value because the local variable is gone once the constructor ends,
  // while the button can be clicked for as long as the form lives.
  connect(pojistovny, &TVkComboEdit::ButtonClick, this, [pojistovny] { hx::ciselniky::PridejKodCisPoj_ComboEdit(pojistovny); });
  connect(lekari, &TVkComboEdit::ButtonClick, this, [lekari] { hx::ciselniky::PridejKodCisLek_ComboEdit(lekari); });
  QGroupBox *gd = skupina(p1, QStringLiteral("Výběr typů dokladů"));
  (new QVBoxLayout(gd))->addWidget(LV_DokladyPoj = seznam(gd, {QStringLiteral("Kód"), QStringLiteral("Popis dokladu")},
                                                          "LV_DokladyPoj"));
  g1->addWidget(gd, 3, 0);
  QGroupBox *gp = skupina(p1, QStringLiteral("Výběr druhů pojištění"));
  (new QVBoxLayout(gp))
      ->addWidget(LV_DruhyPojisteni = seznam(gp, {QStringLiteral("Kód"), QStringLiteral("Popis druhu pojištění")},
                                             "LV_DruhyPojisteni"));
  g1->addWidget(gp, 3, 1);
  QGroupBox *gc = skupina(p1, QStringLiteral("Charakter dokladů"));
  // The order gives the ids 0 for original, 1 for corrective and 2 for all; zobrazNastaveni and
  // nactiZadani1 translate them to and from two flags.
  RG_CharDok = volby(gc, new QHBoxLayout(gc), {QStringLiteral("Původní"), QStringLiteral("Opravné"), QStringLiteral("Všechny")},
                     "RG_CharDok");
  g1->addWidget(gc, 4, 0);
  QGroupBox *gr = skupina(p1, QStringLiteral("Zpracování registrací"));
  (new QVBoxLayout(gr))
      ->addWidget(CB_ZpracRegDok = pojmenuj(new QCheckBox(QStringLiteral("Automaticky vytvořit doklady registrací pacientů"), gr),
                                            "CB_ZpracRegDok"));
  g1->addWidget(gr, 4, 1);
  QGroupBox *gj = skupina(p1, QStringLiteral("Zpracování výkazů jízd"));
  (new QVBoxLayout(gj))
      ->addWidget(CB_ZpracCestDok = pojmenuj(new QCheckBox(QStringLiteral("Automaticky vytvořit doklady vyúčtování cest"), gj),
                                             "CB_ZpracCestDok"));
  g1->addWidget(gj, 5, 1);
  P_Zadani->addWidget(p1);

  // Step 2: the rate rows.
  auto *p2 = pojmenuj(new QWidget(P_Zadani), "P_Zadani2");
  (new QVBoxLayout(p2))
      ->addWidget(LV_Sazby = seznam(p2,
                                    {QString(), QStringLiteral("Poj."), QStringLiteral("Druh poj."), QStringLiteral("Poznámka"),
                                     QStringLiteral("Odb."), QStringLiteral("IČL/IČP"), QStringLiteral("Sazba"),
                                     QStringLiteral("Sazba (dop.)"), QStringLiteral("IČZ"), QStringLiteral("Platnost")},
                                    "LV_Sazby"));
  // What the month's rates lack, in sight of the list that lacks it.
  L_ChybejiciSazby = pojmenuj(new QLabel(p2), "L_ChybejiciSazby");
  L_ChybejiciSazby->setWordWrap(true);
  // Hidden until DalsiZadani finds rates missing for the chosen documents.
  L_ChybejiciSazby->hide();
  p2->layout()->addWidget(L_ChybejiciSazby);
  P_Zadani->addWidget(p2);

  // Step 3: the run.
  auto *p3 = pojmenuj(new QWidget(P_Zadani), "P_Zadani3");
  auto *l3 = new QVBoxLayout(p3);
  auto *ld = new QHBoxLayout;
  ld->addWidget(new QLabel(QStringLiteral("Datum zpracování:"), p3));
  ld->addWidget(E_DatVyuct = pojmenuj(new TVkDateEdit(p3), "E_DatVyuct"));
  ld->addStretch();
  l3->addLayout(ld);
  // Both period groups share these texts, so ids 0 to 3 stand for month, quarter, half-year and
  // year. SpustVyuctovani casts the ids straight to TTypDeleniDavek and TTypDeleniSouboru, so the
  // order has to agree with those types.
  const QStringList obdobi{QStringLiteral("Měsíc"), QStringLiteral("Čtvrtletí"), QStringLiteral("Pololetí"), QStringLiteral("Rok")};
  QGroupBox *gdd = skupina(p3, QStringLiteral("Do jedné dávky zařazovat doklady z období"));
  RG_TypDeleniDavek = volby(gdd, new QHBoxLayout(gdd), obdobi, "RG_TypDeleniDavek");
  l3->addWidget(gdd);
  QGroupBox *ge = skupina(p3, QStringLiteral("Export dávek, faktur"));
  auto *le = new QVBoxLayout(ge);
  le->addWidget(CB_AutomatickyExportovat =
                    pojmenuj(new QCheckBox(QStringLiteral("Automaticky vytvářet exportní soubory dávek"), ge),
                             "CB_AutomatickyExportovat"));
  auto *lc = new QHBoxLayout;
  lc->addWidget(L_CilDavek = pojmenuj(new QLabel(QStringLiteral("Cíl:"), ge), "L_CilDavek"));
  auto *cil = pojmenuj(new TVkComboEdit(ge), "E_CilDavek");
  E_CilDavek = cil;
  lc->addWidget(cil);
  connect(cil, &TVkComboEdit::ButtonClick, this, [this, cil] {
    const QString s = QFileDialog::getExistingDirectory(this, QStringLiteral("Vyberte disk/adresář pro export souboru dávek"),
                                                        cil->text());
    // A cancelled dialog returns an empty string, and the target typed earlier is then kept. A
    // chosen folder fires textChanged, which refreshes the enabled state of the controls.
    if (!s.isEmpty())
      cil->setText(QDir::toNativeSeparators(s));
  });
  le->addLayout(lc);
  QGroupBox *gs = skupina(ge, QStringLiteral("Do jednoho souboru zařazovat dávky z období"));
  RG_TypDeleniSouboru = volby(gs, new QHBoxLayout(gs), obdobi, "RG_TypDeleniSouboru");
  le->addWidget(gs);
  le->addWidget(CB_AutomatickyCislovat = pojmenuj(new QCheckBox(QStringLiteral("Exportované soubory automaticky číslovat"), ge),
                                                  "CB_AutomatickyCislovat"));
  le->addWidget(CB_AutomatickyFakturovat =
                    pojmenuj(new QCheckBox(QStringLiteral("Automaticky vytvářet faktury"), ge), "CB_AutomatickyFakturovat"));
  le->addWidget(CB_AutomatickyExportovatFaktury =
                    pojmenuj(new QCheckBox(QStringLiteral("Vytvořené faktury automaticky exportovat"), ge),
                             "CB_AutomatickyExportovatFaktury"));
  QGroupBox *gk = skupina(ge, QStringLiteral("Fakturace kapitační platby"));
  auto *lk = new QHBoxLayout(gk);
  lk->addWidget(CB_AutomatickyFakturovatKapitaci =
                    pojmenuj(new QCheckBox(QStringLiteral("Automaticky fakturovat kapitační platbu"), gk),
                             "CB_AutomatickyFakturovatKapitaci"));
  lk->addWidget(CB_PripocitavatKapitaci =
                    pojmenuj(new QCheckBox(QStringLiteral("Kapitační platbu připočítávat v běžné fak."), gk),
                             "CB_PripocitavatKapitaci"));
  le->addWidget(gk);
  QGroupBox *gpo = skupina(ge, QStringLiteral("Elektronické odesílání souborů dávek a faktur"));
  auto *lpo = new QVBoxLayout(gpo);
  lpo->addWidget(CB_AutomatickyVytvaretPodani = pojmenuj(
                     new QCheckBox(QStringLiteral("Automaticky vytvářet elektronická podání pro ZP (u zdravotních "
                                                  "pojišťoven s nastavenou komunikací)"),
                                   gpo),
                     "CB_AutomatickyVytvaretPodani"));
  lpo->addWidget(CB_PodaniAutomatickyOdesilat = pojmenuj(
                     new QCheckBox(QStringLiteral("Vytvořená elektronická podání automaticky odesílat na příslušné "
                                                  "portály ZP"),
                                   gpo),
                     "CB_PodaniAutomatickyOdesilat"));
  le->addWidget(gpo);
  l3->addWidget(ge);
  l3->addStretch();
  P_Zadani->addWidget(p3);

  auto *tl = new QHBoxLayout;
  auto tlacitko = [&](const QString &t, const char *n) {
    auto *b = pojmenuj(new QPushButton(t, this), n);
    tl->addWidget(b);
    return b;
  };
  B_UlozitVychozi = tlacitko(QStringLiteral("Uložení výchozích nastavení"), "B_UlozitVychozi");
  B_UlozitVychozi->setEnabled(false);
  tl->addStretch();
  B_Predchozi = tlacitko(QStringLiteral("<< Předchozí"), "B_Predchozi");
  B_Dalsi = tlacitko(QStringLiteral("Další >>"), "B_Dalsi");
  B_Vyuctovani = tlacitko(QStringLiteral("Vyúčtování"), "B_Vyuctovani");
  B_Zavrit = tlacitko(QStringLiteral("Zavřít"), "B_Zavrit");
  hlavni->addLayout(tl);
  TlacitkoZrusit = B_Zavrit;
  connect(B_Dalsi, &QPushButton::clicked, this, [this] { DalsiZadani(); });
  connect(B_Predchozi, &QPushButton::clicked, this, [this] { PredchoziZadani(); });
  connect(B_Vyuctovani, &QPushButton::clicked, this, [this] { SpustVyuctovani(); });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  // These are the boxes on which the enabled state of other controls depends, so toggling one
  // recomputes the whole set in NastavPovoleni.
  for (QCheckBox *c : {CB_AutomatickyExportovat, CB_AutomatickyFakturovat, CB_AutomatickyFakturovatKapitaci,
                       CB_AutomatickyVytvaretPodani})
    connect(c, &QCheckBox::toggled, this, [this] { NastavPovoleni(); });
  // This handler is connected before the ones that align the months. When one of those changes
  // another month, that change fires this handler again, so the last evaluation sees the final
  // months.
  for (TVkSpinEdit *e : {E_Rok, E_MesicOd, E_MesicDo, E_ObdZpracRok, E_ObdZpracMesic})
    connect(e, &QSpinBox::valueChanged, this, [this] {
      if (!PlneniPoli)
        NastavTvorbuDokladu();
    });
  // The target text decides whether automatic numbering is offered, so each edit of it
  // re-evaluates the controls.
  connect(E_CilDavek, &QLineEdit::textChanged, this, [this] { NastavPovoleni(); });
  // Lowering the processing month pulls the end month down, which can pull the start month too.
  // With documents from 7 to 8, setting the processing month to 5 moves the end to 5 and then the
  // start to 5.
  connect(E_ObdZpracMesic, &QSpinBox::valueChanged, this, [this](int m) {
    if (!PlneniPoli && E_MesicDo->value() > m)
      E_MesicDo->setValue(m);
  });
  // An end month below the start drags the start down with it: with 4 to 6, an end of 3 gives 3 to
  // 3.
  connect(E_MesicDo, &QSpinBox::valueChanged, this, [this](int m) {
    if (!PlneniPoli && m < E_MesicOd->value())
      E_MesicOd->setValue(m);
  });
  // The mirror case: with 4 to 6, a start of 8 gives 8 to 8. The two handlers cannot loop, since
  // once the months are equal neither condition holds.
  connect(E_MesicOd, &QSpinBox::valueChanged, this, [this](int m) {
    if (!PlneniPoli && m > E_MesicDo->value())
      E_MesicDo->setValue(m);
  });

  NactiPoziciOkna(this, false);
  // Both lists must be filled before the defaults are made, because the defaults take their
  // document and insurance types from the ticked rows.
  naplnSeznam(LV_DokladyPoj, QStringLiteral("select kod, hodnota from CisDokladyPoj order by kod"), db());
  naplnSeznam(LV_DruhyPojisteni, QStringLiteral("select druhPojisteni, nazDruhPojisteni from CisDruhPojisteni order by 1"),
              db());
  const bool zData = HX_F_DM && HX_F_DM->Rec_ProvozniParam.ObdZpracSystem;
  // Without HX_F_DM the defaults are built from an empty current period and with zData false.
  Nastaveni = VychoziNastaveniVyuctovani(TDateTime::today(), HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{}, zData,
                                         zaskrtnute(LV_DokladyPoj), zaskrtnute(LV_DruhyPojisteni), SlozkaVymeny());
  zobrazNastaveni();
}

THX_F_VYUC01::~THX_F_VYUC01() {
  // The second argument must match the one given to NactiPoziciOkna in the constructor, so that
  // the position is stored and loaded the same way.
  UlozPoziciOkna(this, false);
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

// Copies Nastaveni into the controls of all three pages. The enabled states are worked out once at
// the end, when every control holds its final value.
void THX_F_VYUC01::zobrazNastaveni() {
  // Without this flag the month handlers would react to half-filled fields: setting the start
  // month while the end still held its old value could overwrite one of them.
  PlneniPoli = true;
  E_ObdZpracRok->setValue(Nastaveni.obdZprac.rok);
  E_ObdZpracMesic->setValue(Nastaveni.obdZprac.mesic);
  E_Rok->setValue(Nastaveni.rok);
  E_MesicOd->setValue(Nastaveni.mesicOd);
  E_MesicDo->setValue(Nastaveni.mesicDo);
  E_Pojistovny->setText(Nastaveni.pojistovny);
  E_Lekari->setText(Nastaveni.lekari);
  zaskrtni(LV_DokladyPoj, Nastaveni.dokladyPoj);
  zaskrtni(LV_DruhyPojisteni, Nastaveni.druhyPojisteni);
  // Both flags give button 2 (all), the corrective flag alone gives 1, and anything else, even
  // neither flag, gives 0 (original). One button is thus checked in each case.
  RG_CharDok->button(Nastaveni.charDokPuvodni && Nastaveni.charDokOpravne ? 2 : Nastaveni.charDokOpravne ? 1 : 0)
      ->setChecked(true);
  CB_ZpracRegDok->setChecked(Nastaveni.zpracRegDok);
  CB_ZpracCestDok->setChecked(Nastaveni.zpracCestDok);
  E_DatVyuct->setDatum(Nastaveni.datVyuct);
  RG_TypDeleniDavek->button(Nastaveni.typDeleniDavek)->setChecked(true);
  CB_AutomatickyExportovat->setChecked(Nastaveni.automatickyExportovat);
  E_CilDavek->setText(Nastaveni.cilDavek);
  RG_TypDeleniSouboru->button(Nastaveni.typDeleniSouboru)->setChecked(true);
  CB_AutomatickyCislovat->setChecked(Nastaveni.automatickyCislovat);
  CB_AutomatickyFakturovat->setChecked(Nastaveni.automatickyFakturovat);
  CB_AutomatickyExportovatFaktury->setChecked(Nastaveni.automatickyExportovatFaktury);
  CB_AutomatickyFakturovatKapitaci->setChecked(Nastaveni.automatickyFakturovatKapitaci);
  CB_PripocitavatKapitaci->setChecked(Nastaveni.pripocitavatKapitaci);
  CB_AutomatickyVytvaretPodani->setChecked(Nastaveni.automatickyVytvaretPodani);
  CB_PodaniAutomatickyOdesilat->setChecked(Nastaveni.podaniAutomatickyOdesilat);
  // The flag has to be cleared before the two calls below, because NastavPovoleni returns at once
  // while it is set.
  PlneniPoli = false;
  NastavPovoleni();
  NastavTvorbuDokladu();
}

// Offers the automatic creation of registration and trip documents only where it is possible for
// the chosen periods. It queries the database, so it runs on each change of a year or month spin
// box. Ticks are left alone; nactiZadani1 ignores a tick on a disabled box.
void THX_F_VYUC01::NastavTvorbuDokladu() {
  const int rok = E_Rok->value(), od = E_MesicOd->value(), po = E_MesicDo->value();
  const TRec_Obdobi obd{qint16(E_ObdZpracRok->value()), qint8(E_ObdZpracMesic->value())};
  try {
    CB_ZpracRegDok->setEnabled(LzeZpracovatRegistrace(db(), rok, od, po));
    // ZpracujVykazyJizd() yields a callable that may be empty. The box is then disabled without
    // asking the database.
    CB_ZpracCestDok->setEnabled(static_cast<bool>(ZpracujVykazyJizd()) && LzeZpracovatVykazyJizd(db(), obd, rok, od, po));
  } catch (const EHX_Databaze &) {
    // A database error in either query turns both options off, even if the first query had
    // succeeded, and the wizard stays usable.
    CB_ZpracRegDok->setEnabled(false);
    CB_ZpracCestDok->setEnabled(false);
  }
}

// Recomputes which output options are available, from the top down: export allows invoicing, and
// invoicing allows capitation and invoice export. The order matters because later lines read
// isEnabled() of controls set earlier. With export off, the dependent boxes are greyed but keep
// their ticks.
void THX_F_VYUC01::NastavPovoleni() {
  if (PlneniPoli)
    return;
  const bool exp = CB_AutomatickyExportovat->isChecked();
  E_CilDavek->setEnabled(exp);
  // A button group is not a widget and cannot be disabled itself. The parent of its first button
  // is the group box, so this switches the frame and all four choices together.
  RG_TypDeleniSouboru->button(0)->parentWidget()->setEnabled(exp);
  // Numbering is offered only for media type 1, which is also the value passed in before the
  // target text is examined.
  qint32 typ = 1;
  ZjistiTypMedia(E_CilDavek->text(), typ);
  CB_AutomatickyCislovat->setEnabled(exp && typ == 1);
  CB_AutomatickyFakturovat->setEnabled(exp);
  CB_AutomatickyVytvaretPodani->setEnabled(exp);
  // Ticking the invoicing box below would fire toggled and enter this method again, so its signals
  // are held back until the method ends.
  const QSignalBlocker b1(CB_AutomatickyFakturovat), b2(CB_AutomatickyExportovatFaktury);
  const bool podani = CB_AutomatickyVytvaretPodani->isChecked();
  // While submissions are ticked, invoicing cannot be turned off by itself: unticking it calls
  // this method, which ticks it again.
  if (podani) {
    // Submissions carry the invoice with the batch file.
    CB_AutomatickyFakturovat->setChecked(true);
    CB_AutomatickyExportovatFaktury->setChecked(true);
  }
  L_CilDavek->setText(podani ? QStringLiteral("Cíl (alternativní cesta pro soubory mimo el.podání):")
                             : QStringLiteral("Cíl:"));
  // A ticked but disabled invoicing box counts as off, so the options below it follow the export
  // switch as well.
  const bool fakt = CB_AutomatickyFakturovat->isEnabled() && CB_AutomatickyFakturovat->isChecked();
  CB_AutomatickyFakturovatKapitaci->setEnabled(fakt);
  CB_AutomatickyExportovatFaktury->setEnabled(fakt);
  CB_PripocitavatKapitaci->setEnabled(CB_AutomatickyFakturovatKapitaci->isEnabled() &&
                                      CB_AutomatickyFakturovatKapitaci->isChecked());
  CB_PodaniAutomatickyOdesilat->setEnabled(CB_AutomatickyVytvaretPodani->isEnabled() && podani);
}

// The entry point after construction: without the update right for VYUC the form closes itself
// instead of being shown.
void THX_F_VYUC01::PodminkyVyuctovani() {
  if (!hx::session::MaPravo(QStringLiteral("VYUC"), OpravneniAktualizace, FormCaption())) {
    Zavri();
    return;
  }
  ZobrazZadani(1);
  ZobrazMDI();
}

// krok must be 1 to 3, as it indexes both the pages and the headings. Checks belong in
// DalsiZadani; this only switches the page, the heading and the buttons.
void THX_F_VYUC01::ZobrazZadani(int krok) {
  AktZadani = krok;
  P_Zadani->setCurrentIndex(krok - 1);
  static const char *nadpisy[] = {"Výběr dokladů pro vyúčtování", "Výběr sazeb pro vyúčtování", "Spuštění vyúčtování..."};
  L_Nadpis->setText(QString::fromUtf8(nadpisy[krok - 1]));
  B_Predchozi->setEnabled(krok > 1);
  B_Dalsi->setEnabled(krok < 3);
  B_Vyuctovani->setEnabled(krok == 3);
  // The default button moves along with the step: Next on steps 1 and 2, the start of billing on
  // step 3.
  B_Dalsi->setDefault(krok < 3);
  B_Vyuctovani->setDefault(krok == 3);
}

void THX_F_VYUC01::nactiZadani1() {
  Nastaveni.obdZprac = {qint16(E_ObdZpracRok->value()), qint8(E_ObdZpracMesic->value())};
  Nastaveni.rok = qint16(E_Rok->value());
  Nastaveni.mesicOd = qint8(E_MesicOd->value());
  Nastaveni.mesicDo = qint8(E_MesicDo->value());
  Nastaveni.dokladyPoj = zaskrtnute(LV_DokladyPoj);
  Nastaveni.druhyPojisteni = zaskrtnute(LV_DruhyPojisteni);
  const int c = RG_CharDok->checkedId();
  // Id 0 gives original only, id 1 corrective only, and id 2 sets both flags, the reverse of the
  // mapping in zobrazNastaveni.
  Nastaveni.charDokPuvodni = c != 1;
  Nastaveni.charDokOpravne = c != 0;
  Nastaveni.pojistovny = E_Pojistovny->text().trimmed();
  Nastaveni.lekari = E_Lekari->text().trimmed();
  // A box disabled by NastavTvorbuDokladu may still show its tick, so both states are tested here
  // and for the trip documents.
  Nastaveni.zpracRegDok = CB_ZpracRegDok->isEnabled() && CB_ZpracRegDok->isChecked();
  Nastaveni.zpracCestDok = CB_ZpracCestDok->isEnabled() && CB_ZpracCestDok->isChecked();
}

// On step 1 the requested documents are created first, then the selection is checked and the rates
// are loaded. On step 2 the ticked rates are taken over. A failed check leaves the user on the
// same step with the focus on the field concerned.
void THX_F_VYUC01::DalsiZadani() {
  if (AktZadani == 1) {
    nactiZadani1();
    if (Nastaveni.zpracRegDok) {
      hx::registr::THX_F_KAP04_Nastaveni r;
      // Year and month come from the processing period, while the end date below comes from the
      // selected document period; the two can differ.
      r.rok = Nastaveni.obdZprac.rok;
      r.mesic = Nastaveni.obdZprac.mesic;
      r.datumOd = TDateTime::fromDate(1992, 1, 1);
      r.datumDo = ZjistiPosledniDenMesice(Nastaveni.rok, Nastaveni.mesicDo);
      r.pojistovny = Nastaveni.pojistovny;
      r.lekari = Nastaveni.lekari;
      r.stavNevyzadane = true;
      r.datGen = TDateTime::today();
      r.tichyRezim = true;
      Vytvor_HX_F_KAP04();
      if (HX_F_KAP04)
        HX_F_KAP04->VytvorDokladyRegistraci(r);
      Uvolni_HX_F_KAP04();
    }
    if (Nastaveni.zpracCestDok && ZpracujVykazyJizd()) {
      THX_F_JIZDY04_Nastaveni j;
      j.rok = Nastaveni.rok;
      j.mesicOd = Nastaveni.mesicOd;
      j.mesicDo = Nastaveni.mesicDo;
      j.lekari = Nastaveni.lekari;
      j.datCasGen = TDateTime::now();
      j.tichyRezim = true;
      // The trip documents are billed with the batches of this run: without them the run stops here.
      if (!ZpracujVykazyJizd()(j).ok)
        return;
    }
    // The month handlers keep this order during editing, but they are silent while the defaults
    // are filled in, so the pair is tested again here.
    if (Nastaveni.mesicDo < Nastaveni.mesicOd) {
      chyba(this, QStringLiteral("Měsíc do musí být větší nebo roven měsíci od!"), E_MesicDo);
      return;
    }
    if (Nastaveni.dokladyPoj.isEmpty()) {
      chyba(this, QStringLiteral("Alespoň jeden typ dokladu musí být vybraný!"), LV_DokladyPoj);
      return;
    }
    if (Nastaveni.druhyPojisteni.isEmpty()) {
      chyba(this, QStringLiteral("Alespoň jeden druh pojištění musí být vybraný!"), LV_DruhyPojisteni);
      return;
    }
    // Loaded anew on each pass through step 1, because the rates depend on the periods, insurers
    // and doctors just read. This must follow nactiZadani1.
    TabSazby = NactiSazby(db(), Nastaveni);
    // The text is kept in a member because step 2 appends it to its error message when no rate is
    // ticked.
    m_chybejiciSazby = TextChybejicichSazeb(ChybejiciSazby(db(), Nastaveni));
    L_ChybejiciSazby->setText(m_chybejiciSazby);
    L_ChybejiciSazby->setVisible(!m_chybejiciSazby.isEmpty());
    // A wrapped text in a stacked page gets no height for its lines of its own: the list leaves it room for all.
    L_ChybejiciSazby->setMinimumHeight(
        m_chybejiciSazby.isEmpty() ? 0 : L_ChybejiciSazby->heightForWidth(qMax(LV_Sazby->width(), 400)));
    // Rows are added in the order of TabSazby, one per rate, so that row i belongs to TabSazby[i].
    // Skipping or sorting rows here would attach ticks to the wrong rates.
    LV_Sazby->clear();
    for (const TRec_Sazby &s : TabSazby) {
      const TRec_CisSaz &c = s.Rec_CisSazby;
      // The first column has no text and only carries the check box.
      auto *i = new QTreeWidgetItem(LV_Sazby, {QString(), c.kod_poj, QStringLiteral("DP ") + s.druhPoj, c.pozn, c.kod_odb,
                                               c.kod_icl, c.sazBod.toString(2) + QStringLiteral(" Kč"),
                                               c.sazBodDoprava.toString(2) + QStringLiteral(" Kč"), c.icz,
                                               platnostSazby(c)});
      i->setCheckState(0, s.stav ? Qt::Checked : Qt::Unchecked);
    }
    ZobrazZadani(2);
  } else if (AktZadani == 2) {
    bool nejaka = false;
    for (int i = 0; i < TabSazby.size(); ++i) {
      // The ticks are copied back by position. Rates left unticked stay in the table with stav
      // false and are passed on to the run that way.
      TabSazby[i].stav = LV_Sazby->topLevelItem(i)->checkState(0) == Qt::Checked;
      nejaka = nejaka || TabSazby[i].stav;
    }
    Nastaveni.TabSazby = TabSazby;
    if (!nejaka) {
      chyba(this,
            QStringLiteral("Alespoň jedna sazba pro vyúčtování musí být vybrána!") +
                (m_chybejiciSazby.isEmpty() ? QString() : QStringLiteral("\n\n") + m_chybejiciSazby),
            LV_Sazby);
      return;
    }
    ZobrazZadani(3);
  }
}

// Goes back without reading or checking anything; the controls keep their values, and the next
// forward step reads them again.
void THX_F_VYUC01::PredchoziZadani() {
  if (AktZadani > 1)
    ZobrazZadani(AktZadani - 1);
}

// Reads page 3 into Nastaveni, checks the export folder and runs the billing. The earlier pages
// are already in the record, since step 3 is reached only through DalsiZadani.
void THX_F_VYUC01::SpustVyuctovani() {
  Nastaveni.typDeleniDavek = TTypDeleniDavek(RG_TypDeleniDavek->checkedId());
  Nastaveni.automatickyExportovat = CB_AutomatickyExportovat->isChecked();
  if (Nastaveni.automatickyExportovat) {
    Nastaveni.cilDavek = E_CilDavek->text().trimmed();
    Nastaveni.typDeleniSouboru = TTypDeleniSouboru(RG_TypDeleniSouboru->checkedId());
    Nastaveni.automatickyCislovat = CB_AutomatickyCislovat->isEnabled() && CB_AutomatickyCislovat->isChecked();
    // An option counts only if it is both ticked and available. For example, a capitation tick
    // left over after invoicing was switched off does not reach the run.
    const auto zapnuto = [](const QCheckBox *c) { return c->isEnabled() && c->isChecked(); };
    Nastaveni.automatickyFakturovat = zapnuto(CB_AutomatickyFakturovat);
    Nastaveni.automatickyFakturovatKapitaci = zapnuto(CB_AutomatickyFakturovatKapitaci);
    Nastaveni.pripocitavatKapitaci = zapnuto(CB_PripocitavatKapitaci);
    Nastaveni.automatickyExportovatFaktury = zapnuto(CB_AutomatickyExportovatFaktury);
    Nastaveni.automatickyVytvaretPodani = zapnuto(CB_AutomatickyVytvaretPodani);
    Nastaveni.podaniAutomatickyOdesilat = zapnuto(CB_PodaniAutomatickyOdesilat);
  } else {
    // Without export the run gets no target and no invoice, capitation or submission, whatever the boxes show.
    Nastaveni.cilDavek.clear();
    Nastaveni.automatickyCislovat = false;
    Nastaveni.automatickyFakturovat = Nastaveni.automatickyExportovatFaktury = false;
    Nastaveni.automatickyFakturovatKapitaci = Nastaveni.pripocitavatKapitaci = false;
    Nastaveni.automatickyVytvaretPodani = Nastaveni.podaniAutomatickyOdesilat = false;
  }
  Nastaveni.datVyuct = E_DatVyuct->Datum();
  // A drive root passes untested: the diskette may not be in the drive yet.
  const bool korenDisku = QRegularExpression(QStringLiteral("^[A-Za-z]:\\\\?$")).match(Nastaveni.cilDavek).hasMatch() ||
                          QDir(Nastaveni.cilDavek).isRoot();
  // The pattern accepts a drive letter with a colon and an optional backslash, such as A: or A:\,
  // while A:\davky must exist. With export off the cleared target is not tested at all.
  if (Nastaveni.automatickyExportovat && !korenDisku && !QDir(Nastaveni.cilDavek).exists()) {
    chyba(this, QStringLiteral("Cílový adresář pro export neexistuje!"), E_CilDavek);
    return;
  }
  // The processing window exists only for this run: it is created, used if the creation succeeded,
  // and released before the wizard returns to step 1 for another round.
  Vytvor_HX_F_VYUC02();
  if (HX_F_VYUC02)
    HX_F_VYUC02->ZpracujVyuctovani(Nastaveni);
  Uvolni_HX_F_VYUC02();
  ZobrazZadani(1);
}
