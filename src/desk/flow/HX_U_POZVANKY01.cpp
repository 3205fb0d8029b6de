// The invitations window.
#include "desk/flow/HX_U_POZVANKY01.h"

#include "desk/flow/HX_U_DESK01D.h"
#include "desk/flow/HX_U_FCE_PROHLIDKY.h"
#include "desk/flow/pole_toku.h"

#include "ui/katalog/katalog_oken.h"

#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/zprava.h"

#include <QtCore/QLocale>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

// Lets the user tick check definitions and vaccination terms and builds from them a tree of
// patients with their planned items. NaplnVyber loads both lists for the current workplace,
// KontrolaVyberu demands at least one tick, and VytvorSeznam then queries and fills the tree. Each
// tree node carries a TRec_plan, whose typRec decides whether the patient's card or the booking
// action is enabled. The rows of both tick lists must stay in the order of AktCisProhlidky and
// AktCisOckovani, since ticks are matched to definitions by index.
HX_FORMULAR(THX_F_POZVANKY01, HX_F_POZVANKY01)

Q_DECLARE_METATYPE(TRec_plan)

namespace {

const QString kTitulek = QStringLiteral("Pacienti k periodické prohlídce, očkování - zadání podmínek výběru");

// Builds an empty seven-column list, used alike for checks and vaccinations; the order of the
// headers must match the order of the texts in NaplnVyber.
QTreeWidget *seznamVyberu(QWidget *rodic, const char *nazev) {
  auto *l = new QTreeWidget(rodic);
  l->setObjectName(QString::fromLatin1(nazev));
  l->setRootIsDecorated(false);
  l->setHeaderLabels({QStringLiteral("Název"), QStringLiteral("Typ"), QStringLiteral("Roky"), QStringLiteral("Měsíce"),
                      QStringLiteral("Týdny"), QStringLiteral("Věk od"), QStringLiteral("Věk do")});
  l->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  // The name column takes the spare width; with the last section stretching as well, "Věk do"
  // would be widened instead of fitting its contents.
  l->header()->setStretchLastSection(false);
  for (int i = 1; i < 7; ++i)
    l->header()->setSectionResizeMode(i, QHeaderView::ResizeToContents);
  return l;
}

// Zero means the value is not set and is shown as an empty cell.
QString cislo(qint32 c) { return c ? QString::number(c) : QString(); }
// Ages may be fractions and are written with a decimal comma: 1.5 gives "1,5", 15 gives "15", and
// 0 an empty cell.
QString vek(double v) { return v ? QLocale(QLocale::Czech).toString(v, 'g', 6) : QString(); }
// "T" becomes "T - Termín" and "P" becomes "P - Perioda"; another code keeps the dash with nothing
// after it.
QString typ(const QString &t) {
  return t + QStringLiteral(" - ") +
         (t == QLatin1String("T") ? QStringLiteral("Termín") : t == QLatin1String("P") ? QStringLiteral("Perioda") : QString());
}

// Goes through top-level rows only, which is enough because both lists are flat.
void zaskrtni(QTreeWidget *l, bool ano) {
  for (int i = 0; i < l->topLevelItemCount(); ++i)
    l->topLevelItem(i)->setCheckState(0, ano ? Qt::Checked : Qt::Unchecked);
}

} // namespace

// The actions come first because the tool buttons, the menu and the bottom buttons are built from
// them. The data is loaded last, once the connection is set and the widgets that NaplnVyber and
// nastavDen write to exist.
THX_F_POZVANKY01::THX_F_POZVANKY01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_POZVANKY01"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormStyle(fsMDIChild);
  setFormCaption(kTitulek);
  const auto akce = [this](const char *nazev, const QString &text, const QString &napoveda, const QKeySequence &k = {}) {
    return hx::ui::akceOkna(this, nazev, text, napoveda, k);
  };
  Act_ZpracovatSeznam = akce("Act_ZpracovatSeznam", QStringLiteral("Vytvoření seznamu"),
                             QStringLiteral("Vytvoření seznamu plánovaných preventivních prohlídek"));
  Act_Zavrit = akce("Act_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Zavřít"), Qt::Key_Escape);
  Act_VybratVsechnyProhlidky =
      akce("Act_VybratVsechnyProhlidky", QStringLiteral("Označení vše"), QStringLiteral("Označit všechny prohlídky"));
  Act_ZrusitVyberVsechProhlidek = akce("Act_ZrusitVyberVsechProhlidek", QStringLiteral("Zrušení vše"),
                                       QStringLiteral("Zrušit označení všech prohlídek"));
  Act_VybratVsechnaOckovani =
      akce("Act_VybratVsechnaOckovani", QStringLiteral("Označení vše"), QStringLiteral("Označit všechna očkování"));
  Act_ZrusitVyberVsechOckovani = akce("Act_ZrusitVyberVsechOckovani", QStringLiteral("Zrušení vše"),
                                      QStringLiteral("Zrušit označení všech očkování"));
  Act_KartaPacienta = akce("Act_KartaPacienta", QStringLiteral("Karta pacienta"), QStringLiteral("Karta pacienta"));
  Act_ObjednaniPacienta =
      akce("Act_ObjednaniPacienta", QStringLiteral("Objednání pacienta"), QStringLiteral("Objednání pacienta"));
  // Both stay disabled until a node is selected; from then on vyberZmenen switches them by the
  // node's type.
  Act_KartaPacienta->setEnabled(false);
  Act_ObjednaniPacienta->setEnabled(false);

  auto *hlavni = new QVBoxLayout(this);
  auto *den = new QHBoxLayout;
  E_DatumDo = new TVkDateEdit(this);
  E_DatumDo->setObjectName(QStringLiteral("E_DatumDo"));
  den->addWidget(new QLabel(QStringLiteral("Periodické prohlídky a očkování ke dni:"), this));
  den->addWidget(E_DatumDo);
  den->addStretch();
  hlavni->addLayout(den);
  auto *delic = new QSplitter(this);
  delic->setChildrenCollapsible(false);
  hlavni->addWidget(delic, 1);
  auto *levy = new QWidget(delic);
  auto *lv = new QVBoxLayout(levy);
  lv->setContentsMargins(0, 0, 0, 0);
  // Builds one half of the left side and is called twice, for checks and for vaccinations. The
  // widget pointers are taken by reference, so the call itself sets the members CB_…, E_Doba… and
  // LV_…; they are null before it.
  const auto cast = [&](const QString &nadpis, const QString &zmeskane, const QString &dny, QCheckBox *&cb, QSpinBox *&doba,
                        QTreeWidget *&seznam, const char *nazevCb, const char *nazevDoba, const char *nazevSeznamu,
                        QAction *vse, QAction *nic) {
    auto *p = new QWidget(levy);
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);
    auto *r = new QHBoxLayout;
    cb = new QCheckBox(zmeskane, p);
    cb->setObjectName(QString::fromLatin1(nazevCb));
    cb->setChecked(true);
    doba = new QSpinBox(p);
    doba->setObjectName(QString::fromLatin1(nazevDoba));
    // The range keeps the number of missed days from going negative; 30 is the starting value.
    doba->setRange(0, 9999);
    doba->setValue(30);
    r->addWidget(cb);
    r->addSpacing(12);
    r->addWidget(new QLabel(dny, p));
    r->addWidget(doba);
    r->addStretch();
    v->addLayout(r);
    auto *t = new QHBoxLayout;
    t->addWidget(new QLabel(nadpis, p));
    t->addStretch();
    for (QAction *a : {vse, nic}) {
      auto *b = new QToolButton(p);
      b->setDefaultAction(a);
      t->addWidget(b);
    }
    v->addLayout(t);
    seznam = seznamVyberu(p, nazevSeznamu);
    v->addWidget(seznam, 1);
    lv->addWidget(p, 1);
  };
  cast(QStringLiteral("Výběr prohlídek"), QStringLiteral("Vybírat zmeškané prohlídky"),
       QStringLiteral("Počet dní zmeškání prohlídek:"), CB_VybiratZmeskaneProhlidky, E_DobaZmeskanychProhlidek,
       LV_Prohlidky, "CB_VybiratZmeskaneProhlidky", "E_DobaZmeskanychProhlidek", "LV_Prohlidky",
       Act_VybratVsechnyProhlidky, Act_ZrusitVyberVsechProhlidek);
  cast(QStringLiteral("Výběr očkování"), QStringLiteral("Vybírat zmeškaná očkování"),
       QStringLiteral("Počet dní zmeškání očkování:"), CB_VybiratZmeskanaOckovani, E_DobaZmeskanychOckovani, LV_Ockovani,
       "CB_VybiratZmeskanaOckovani", "E_DobaZmeskanychOckovani", "LV_Ockovani", Act_VybratVsechnaOckovani,
       Act_ZrusitVyberVsechOckovani);
  auto *pravy = new QWidget(delic);
  auto *pv = new QVBoxLayout(pravy);
  pv->setContentsMargins(0, 0, 0, 0);
  pv->addWidget(new QLabel(QStringLiteral("Plán periodických prohlídek, očkování:"), pravy));
  TV_Plan = new QTreeWidget(pravy);
  TV_Plan->setObjectName(QStringLiteral("TV_Plan"));
  TV_Plan->setHeaderHidden(true);
  // Long patient lines scroll sideways rather than being cut off.
  TV_Plan->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  TV_Plan->header()->setStretchLastSection(false);
  TV_Plan->setContextMenuPolicy(Qt::CustomContextMenu);
  auto *PM_Plan = new QMenu(TV_Plan);
  PM_Plan->setObjectName(QStringLiteral("PM_Plan"));
  PM_Plan->addActions({Act_KartaPacienta, Act_ObjednaniPacienta});
  // For a scroll area the reported position is in viewport coordinates, so it is mapped from the
  // viewport; mapping from the tree itself could shift the menu by the frame.
  connect(TV_Plan, &QWidget::customContextMenuRequested, this,
          [this, PM_Plan](const QPoint &p) { PM_Plan->popup(TV_Plan->viewport()->mapToGlobal(p)); });
  pv->addWidget(TV_Plan, 1);
  delic->setStretchFactor(0, 1);
  delic->setStretchFactor(1, 1);
  auto *tl = new QHBoxLayout;
  tl->addStretch();
  auto *bVytvor = new QPushButton(this);
  bVytvor->setObjectName(QStringLiteral("B_ZpracovatSeznam"));
  bVytvor->setDefault(true);
  bVytvor->setText(Act_ZpracovatSeznam->text());
  // The button goes through the action, so a click passes the same KontrolaVyberu check as any
  // other trigger of it.
  connect(bVytvor, &QPushButton::clicked, Act_ZpracovatSeznam, &QAction::trigger);
  auto *bZavrit = new QPushButton(Act_Zavrit->text(), this);
  bZavrit->setObjectName(QStringLiteral("B_Zavrit"));
  connect(bZavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  tl->addWidget(bVytvor);
  tl->addWidget(bZavrit);
  hlavni->addLayout(tl);
  resize(1100, 620);

  connect(Act_ZpracovatSeznam, &QAction::triggered, this, [this] {
    if (KontrolaVyberu())
      VytvorSeznam();
  });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  connect(Act_VybratVsechnyProhlidky, &QAction::triggered, this, [this] { zaskrtni(LV_Prohlidky, true); });
  connect(Act_ZrusitVyberVsechProhlidek, &QAction::triggered, this, [this] { zaskrtni(LV_Prohlidky, false); });
  connect(Act_VybratVsechnaOckovani, &QAction::triggered, this, [this] { zaskrtni(LV_Ockovani, true); });
  connect(Act_ZrusitVyberVsechOckovani, &QAction::triggered, this, [this] { zaskrtni(LV_Ockovani, false); });
  connect(Act_KartaPacienta, &QAction::triggered, this, &THX_F_POZVANKY01::KartaPacienta);
  connect(Act_ObjednaniPacienta, &QAction::triggered, this, &THX_F_POZVANKY01::ObjednaniPacienta);
  connect(TV_Plan, &QTreeWidget::currentItemChanged, this, [this] { vyberZmenen(); });
  // The day count can be edited only while its box is ticked. No first call is needed, as the box
  // starts ticked and the field enabled.
  connect(CB_VybiratZmeskaneProhlidky, &QCheckBox::toggled, E_DobaZmeskanychProhlidek, &QWidget::setEnabled);
  connect(CB_VybiratZmeskanaOckovani, &QCheckBox::toggled, E_DobaZmeskanychOckovani, &QWidget::setEnabled);

  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    } catch (const EHX_Databaze &) {
      // The lists stay empty; building them says why.
    }
  }
  NactiPoziciOkna(this, false);
  NaplnVyber();
  nastavDen();
}

// The connection is ended only while HX_F_DM still exists, as the window may outlive it.
THX_F_POZVANKY01::~THX_F_POZVANKY01() {
  UlozPoziciOkna(this, false);
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

// Presets the last day of the current month, so on 10 February 2024 the field shows 29 February
// 2024 and the whole month is covered.
void THX_F_POZVANKY01::nastavDen() {
  const QDate d = QDate::currentDate();
  E_DatumDo->setDatum(TDateTime::fromDate(d.year(), d.month(), d.daysInMonth()));
}

void THX_F_POZVANKY01::Pozvanky() {
  if (!hx::objednavky::MaPravo(QStringLiteral("REG"), 'p', kTitulek)) {
    // The window has WA_DeleteOnClose, so nothing of it may be used after closing; hence the
    // immediate return.
    Zavri();
    return;
  }
  ZobrazMDI();
  LV_Prohlidky->setFocus();
}

// The old result belongs to the previous workplace, so MD_Seznam and the tree are emptied together
// before the lists are reloaded. The missed-days boxes and counts keep what the user set.
bool THX_F_POZVANKY01::ZmenaPracoviste() {
  ZobrazMDI();
  MD_Seznam.clear();
  TV_Plan->clear();
  NaplnVyber();
  nastavDen();
  return false;
}

// Empties the definitions and their rows together, so that index i means the same item in both.
// Without HX_F_DM everything stays empty.
void THX_F_POZVANKY01::NaplnVyber() {
  AktCisProhlidky.clear();
  AktCisOckovani.clear();
  LV_Prohlidky->clear();
  LV_Ockovani->clear();
  if (!HX_F_DM)
    return;
  const QString prac = HX_F_DM->Rec_Akt_Pracoviste.kod;
  // The two loads share one handler: if the second fails, the checks already loaded are still
  // listed below the message and the vaccinations stay empty.
  try {
    AktCisProhlidky = hx::objednavky::NactiDefiniceProhlidek(ADO_Spojeni.db(), prac, true);
    AktCisOckovani = hx::objednavky::NactiTerminyPlanu(ADO_Spojeni.db(), prac);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek, e.zprava()});
  }
  for (const TRec_CisProhlidky &d : std::as_const(AktCisProhlidky)) {
    auto *it = new QTreeWidgetItem(LV_Prohlidky, {d.nazev, typ(d.typ), cislo(d.roky), cislo(d.mesice), cislo(d.tydny),
                                                  vek(d.odRoku), vek(d.doRoku)});
    it->setCheckState(0, Qt::Checked);
  }
  // Each vaccination row joins a definition with one of its terms. The type comes from the
  // definition, the intervals and ages from the term; the name is the definition's for type "P"
  // and the term's otherwise.
  for (const auto &[def, term] : std::as_const(AktCisOckovani)) {
    auto *it = new QTreeWidgetItem(LV_Ockovani, {def.typ == QLatin1String("P") ? def.nazev : term.nazev, typ(def.typ),
                                                 cislo(term.roky), cislo(term.mesice), cislo(term.tydny),
                                                 vek(term.odRoku), vek(term.doRoku)});
    it->setCheckState(0, Qt::Checked);
  }
}

// One tick in either list is enough. With both lists empty there is nothing ticked either, so the
// user gets the same message and no query is run.
bool THX_F_POZVANKY01::KontrolaVyberu() {
  const auto zaskrtnuto = [](const QTreeWidget *l) {
    for (int i = 0; i < l->topLevelItemCount(); ++i)
      if (l->topLevelItem(i)->checkState(0) == Qt::Checked)
        return true;
    return false;
  };
  if (zaskrtnuto(LV_Prohlidky) || zaskrtnuto(LV_Ockovani))
    return true;
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"),
                              QStringLiteral("Není vybrána žádná definice periodických prohlídek, očkování!")});
  LV_Prohlidky->setFocus();
  return false;
}

// Empties the old result before anything can fail, so after an error the tree is blank and does
// not show a list for other conditions.
void THX_F_POZVANKY01::VytvorSeznam() {
  MD_Seznam.clear();
  TV_Plan->clear();
  if (!HX_F_DM)
    return;
  QList<TRec_CisProhlidky> prohlidky;
  // Row i stands for AktCisProhlidky[i]; sorting or filtering the widget alone would pick wrong
  // definitions. The second bound keeps the index inside the list should the two differ in length.
  for (int i = 0; i < LV_Prohlidky->topLevelItemCount() && i < AktCisProhlidky.size(); ++i)
    if (LV_Prohlidky->topLevelItem(i)->checkState(0) == Qt::Checked)
      prohlidky << AktCisProhlidky.at(i);
  QList<hx::objednavky::TTerminOckovani> ockovani;
  for (int i = 0; i < LV_Ockovani->topLevelItemCount() && i < AktCisOckovani.size(); ++i)
    if (LV_Ockovani->topLevelItem(i)->checkState(0) == Qt::Checked)
      ockovani << AktCisOckovani.at(i);
  hx::objednavky::TVolbyPozvanek v;
  // The day counts are passed even when their box is not ticked; the two flags travel beside them.
  v.horizont = E_DatumDo->Datum();
  v.zmeskaneProhlidky = CB_VybiratZmeskaneProhlidky->isChecked();
  v.dobaZmeskanychProhlidek = E_DobaZmeskanychProhlidek->value();
  v.zmeskanaOckovani = CB_VybiratZmeskanaOckovani->isChecked();
  v.dobaZmeskanychOckovani = E_DobaZmeskanychOckovani->value();
  try {
    MD_Seznam = hx::objednavky::SestavPozvanky(ADO_Spojeni.db(), HX_F_DM->Rec_Akt_Pracoviste.kod, prohlidky, ockovani, v);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek,
                                QStringLiteral("Při pokusu o vytvoření seznamu došlo k chybě!\n") + e.zprava()});
    return;
  }
  QTreeWidgetItem *koren = nullptr;
  qint32 pacId = 0;
  // Groups by comparing neighbours only, so the rows must arrive with each patient's items
  // together: ids 5, 5, 7 give two patient nodes, whereas 5, 7, 5 would give three.
  for (const hx::objednavky::TRadekPozvanky &r : std::as_const(MD_Seznam)) {
    // The test for a null root covers the first row, which would otherwise get no parent if its
    // pacId were 0, the starting value.
    if (!koren || r.pacId != pacId) {
      pacId = r.pacId;
      koren = new QTreeWidgetItem(TV_Plan, {r.pacient});
      koren->setData(0, Qt::UserRole, QVariant::fromValue(TRec_plan{1, r.pacId, TDateTime::today(), 0, {}}));
    }
    // A row without a check definition id is a vaccination (3), one with it a check (2). Only the
    // day of the date is kept, so a booking made from the node starts with no time of day chosen.
    const TRec_plan z{r.cisProhId.isNull() ? 3 : 2, r.pacId, r.datum.datePart(), r.dobaOsetreni, r.nazev};
    auto *dite = new QTreeWidgetItem(koren, {r.datum.toDate().toString(QStringLiteral("dd.MM.yyyy")) +
                                             QLatin1Char(' ') + r.nazev});
    dite->setData(0, Qt::UserRole, QVariant::fromValue(z));
  }
  TV_Plan->expandAll();
  if (TV_Plan->topLevelItemCount() > 0)
    TV_Plan->scrollToItem(TV_Plan->topLevelItem(0));
}

// Returns a copy, so the record remains usable even if the tree is rebuilt later. With no current
// node its typRec is 0, which matches none of the actions.
TRec_plan THX_F_POZVANKY01::VybranyZaznam() const {
  const QTreeWidgetItem *it = TV_Plan->currentItem();
  return it ? it->data(0, Qt::UserRole).value<TRec_plan>() : TRec_plan{};
}

void THX_F_POZVANKY01::vyberZmenen() {
  SelectedTypRec = VybranyZaznam().typRec;
  // A vaccination's node books like a check's: it carries the same appointment data.
  Act_KartaPacienta->setEnabled(SelectedTypRec == 1);
  Act_ObjednaniPacienta->setEnabled(SelectedTypRec == 2 || SelectedTypRec == 3);
}

// Checks the type again although the action is enabled for patient nodes only, because the method
// is public and can be called directly.
void THX_F_POZVANKY01::KartaPacienta() {
  const TRec_plan z = VybranyZaznam();
  if (z.typRec != 1)
    return;
  // The window is blocked for the length of the call. The action is disabled separately, since it
  // does not follow the enabled state of the widget that owns it.
  setEnabled(false);
  Act_KartaPacienta->setEnabled(false);
  // If no card opener is registered, nothing opens and the window is simply enabled again.
  if (const auto &karta = hx::session::vstupyOken().kartaPacienta)
    karta(z.pacId);
  setEnabled(true);
  Act_KartaPacienta->setEnabled(true);
}

// Turns a check or vaccination node into a new booking request for HX_F_DESK01D. Patient nodes are
// refused, as they carry neither a duration nor a text.
void THX_F_POZVANKY01::ObjednaniPacienta() {
  const TRec_plan z = VybranyZaznam();
  if (z.typRec != 2 && z.typRec != 3)
    return;
  // Only the patient, day, duration and text are set; the booking's id and book keep their
  // defaults.
  TRec_Objednavky o;
  o.pacId = z.pacId;
  o.zacatekOsetreni = z.datumObjednani;
  o.dobaOsetreni = z.dobaOsetreni;
  o.textOsetreni = z.text;
  // The desk window must be created before its pointer is read; if it is still null afterwards,
  // the request is dropped without a message.
  Vytvor_HX_F_DESK01D();
  if (HX_F_DESK01D)
    HX_F_DESK01D->ObjednaniPacienta(o);
}
