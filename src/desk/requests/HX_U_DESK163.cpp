// The request print settings dialog.
#include "desk/requests/HX_U_DESK163.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/data/HX_U_DM.h"
#include "core/data/parametry_formularu.h"
#include "core/session/HX_U_DMOPR.h"
#include "print/HX_U_FastRep.h"
#include "desk/requests/zadanky_xml.h"
#include "print/katalog_sablon.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace hx::desk::zadanky;

// Lets a user set how requests are printed: which request types are in use, on which printer, and
// with which template and offsets, once in general and once for this computer. Nacti fills two
// in-memory lists, the control handlers write each change straight into them, and Uloz writes them
// out when the dialog closes or a template action starts. Two sets of controls are built and
// RezimPC decides which one is shown and edited. PlneniPoli is shared by the handlers and the
// filling methods: while it is up, signals caused by the program are ignored. The template actions
// save first and then reload the template list, because reloading drops choices that were not
// saved.
HX_FORMULAR(THX_F_DESK163, HX_F_DESK163)

namespace {

// The parameter nodes are stored under this name, which is not the dialog's own name HX_F_DESK163.
// Loading, saving and deleting must all use the same one, or stored settings would no longer be
// found.
const QString kFormular = QStringLiteral("HX_F_DESK16");
const QString kTitulek = QStringLiteral("Nastavení tisku žádanek");

// Makes a flat one-column list out of a tree widget. The check boxes are not set up here; the code
// that adds the rows makes each item checkable.
QTreeWidget *seznam(QWidget *rodic, const QString &nazev, const QString &sloupec) {
  auto *t = new QTreeWidget(rodic);
  t->setObjectName(nazev);
  t->setHeaderLabels({sloupec});
  t->setRootIsDecorated(false);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  // Turns off editing of the row's text only; the check boxes still answer to clicks.
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The names show whole; a long one scrolls the list sideways rather than being cut.
  t->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The only column is also the last one, and a stretched last section ignores the resize mode set
  // for it.
  t->header()->setStretchLastSection(false);
  return t;
}

} // namespace

THX_F_DESK163::THX_F_DESK163(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_DESK163"), kTitulek);
  // The computer and the user are read once, here, and then serve both loading and saving, so the
  // rows are written back under the same keys they were read with. Without HX_F_DM the user name
  // is empty.
  m_pocitac = hx::tisk::zdrojKatalogu().pocitac();
  m_uzivatel = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  Act_Zavrit = hx::ui::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Uložení nastavení, konec"));
  Act_OpravaSablony = hx::ui::akceOkna(this, "Act_OpravaSablony", QStringLiteral("Úprava šablony"), QStringLiteral("Úprava tiskové šablony"));
  Act_NovaSablona = hx::ui::akceOkna(this, "Act_NovaSablona", QStringLiteral("Nová šablona"), QStringLiteral("Nová tisková šablona"));
  Act_ZruseniSablony = hx::ui::akceOkna(this, "Act_ZruseniSablony", QStringLiteral("Zrušení šablony"), QStringLiteral("Zrušení tiskové šablony"));
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  connect(Act_NovaSablona, &QAction::triggered, this, &THX_F_DESK163::NovaSablona);
  connect(Act_OpravaSablony, &QAction::triggered, this, &THX_F_DESK163::OpravaSablony);
  connect(Act_ZruseniSablony, &QAction::triggered, this, &THX_F_DESK163::ZruseniSablony);

  auto *hlavni = new QVBoxLayout(this);
  auto *horni = new QHBoxLayout;
  auto *info = new QFormLayout;
  L_PC = new QLabel(m_pocitac, this);
  L_PC->setObjectName(QStringLiteral("L_PC"));
  L_Uzivatel = new QLabel(m_uzivatel, this);
  L_Uzivatel->setObjectName(QStringLiteral("L_Uzivatel"));
  info->addRow(QStringLiteral("Počítač:"), L_PC);
  info->addRow(QStringLiteral("Uživatel:"), L_Uzivatel);
  horni->addLayout(info);
  CB_NastaveniProPC = new QCheckBox(QStringLiteral("Umožnit nastavení pro  tento počítač"), this);
  CB_NastaveniProPC->setObjectName(QStringLiteral("CB_NastaveniProPC"));
  horni->addWidget(CB_NastaveniProPC);
  RG_Platnost = new QGroupBox(QStringLiteral("Rozsah platnosti"), this);
  RG_Platnost->setObjectName(QStringLiteral("RG_Platnost"));
  auto *rg = new QHBoxLayout(RG_Platnost);
  RB_Obecna = new QRadioButton(QStringLiteral("Obecná platnost"), RG_Platnost);
  RB_Obecna->setObjectName(QStringLiteral("RB_Obecna"));
  RB_ProPC = new QRadioButton(QStringLiteral("Pouze pro tento počítač"), RG_Platnost);
  RB_ProPC->setObjectName(QStringLiteral("RB_ProPC"));
  RB_Obecna->setChecked(true);
  rg->addWidget(RB_Obecna);
  rg->addWidget(RB_ProPC);
  horni->addWidget(RG_Platnost);
  horni->addStretch();
  hlavni->addLayout(horni);

  auto *stred = new QHBoxLayout;
  auto *zadanky = new QVBoxLayout;
  zadanky->addWidget(new QLabel(QStringLiteral("Přehled žádanek"), this));
  auto *sablony = new QVBoxLayout;
  sablony->addWidget(new QLabel(QStringLiteral("Přehled šablon"), this));
  auto *prave = new QVBoxLayout;
  // Both sets of controls go into the same three layouts one under the other. zobrazPanely hides
  // one set, so the other takes the whole place and the dialog seems to have just one. The object
  // names differ by the suffix, for example LV_Zadanky and LV_ZadankyPC.
  for (int i = 0; i < 2; ++i) {
    const QString pc = i ? QStringLiteral("PC") : QString();
    TPanel &p = Panel[i];
    p.P_Zadanky = new QWidget(this);
    p.P_Zadanky->setObjectName(QStringLiteral("P_Zadanky") + pc);
    auto *lz = new QVBoxLayout(p.P_Zadanky);
    lz->setContentsMargins(0, 0, 0, 0);
    p.LV_Zadanky = seznam(p.P_Zadanky, QStringLiteral("LV_Zadanky") + pc, QStringLiteral("Žádanka"));
    lz->addWidget(p.LV_Zadanky);
    zadanky->addWidget(p.P_Zadanky);
    p.P_Sablony = new QWidget(this);
    p.P_Sablony->setObjectName(QStringLiteral("P_Sablony") + pc);
    auto *ls = new QVBoxLayout(p.P_Sablony);
    ls->setContentsMargins(0, 0, 0, 0);
    p.LV_Sablony = seznam(p.P_Sablony, QStringLiteral("LV_Sablony") + pc, QStringLiteral("Šablona"));
    ls->addWidget(p.LV_Sablony);
    sablony->addWidget(p.P_Sablony);

    p.GB_Sablona = new QGroupBox(i ? QStringLiteral("Nastavení tiskové šablony pro tento počítač")
                                   : QStringLiteral("Nastavení tiskové šablony"),
                                 this);
    auto *fs = new QFormLayout(p.GB_Sablona);
    p.L_Sablona = new QLabel(p.GB_Sablona);
    p.L_Sablona->setObjectName(QStringLiteral("L_Sablona") + pc);
    p.L_Sablona->setWordWrap(true);
    fs->addRow(p.L_Sablona);
    p.E_LevyOkraj = new QSpinBox(p.GB_Sablona);
    p.E_LevyOkraj->setObjectName(QStringLiteral("E_LevyOkraj") + pc);
    p.E_HorniOkraj = new QSpinBox(p.GB_Sablona);
    p.E_HorniOkraj->setObjectName(QStringLiteral("E_HorniOkraj") + pc);
    // A spin box starts with the range 0 to 99, which would turn an offset of -5 into 0 and 150
    // into 99. Its own range lets the print move both ways.
    for (QSpinBox *s : {p.E_LevyOkraj, p.E_HorniOkraj})
      s->setRange(-1000, 1000);
    fs->addRow(QStringLiteral("Levý okraj (mm):"), p.E_LevyOkraj);
    fs->addRow(QStringLiteral("Horní okraj (mm):"), p.E_HorniOkraj);
    prave->addWidget(p.GB_Sablona);
    p.GB_Tiskarna = new QGroupBox(QStringLiteral("Volba tiskárny"), this);
    auto *ft = new QVBoxLayout(p.GB_Tiskarna);
    p.CB_TiskNaVychoziTiskarnu = new QCheckBox(QStringLiteral("Tisknout na výchozí tiskárnu"), p.GB_Tiskarna);
    p.CB_TiskNaVychoziTiskarnu->setObjectName(QStringLiteral("CB_TiskNaVychoziTiskarnu") + pc);
    ft->addWidget(p.CB_TiskNaVychoziTiskarnu);
    ft->addWidget(new QLabel(QStringLiteral("Tisknout na zvolenou tiskárnu:"), p.GB_Tiskarna));
    p.CB_ZvolenaTiskarna = new TVkComboBox(p.GB_Tiskarna);
    p.CB_ZvolenaTiskarna->setObjectName(QStringLiteral("CB_ZvolenaTiskarna") + pc);
    p.CB_ZvolenaTiskarna->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    NaplnTiskarny(p.CB_ZvolenaTiskarna);
    // A combo box selects its first item as soon as it is filled. Clearing the index keeps a
    // printer nobody chose from being shown as the choice.
    p.CB_ZvolenaTiskarna->setCurrentIndex(-1);
    p.CB_ZvolenaTiskarna->installEventFilter(this);
    ft->addWidget(p.CB_ZvolenaTiskarna);
    prave->addWidget(p.GB_Tiskarna);

    // Moving to another request type changes what the other controls are about, so the templates
    // and the printer are shown anew. Row changes made while the program fills the lists are left
    // out.
    connect(p.LV_Zadanky, &QTreeWidget::currentItemChanged, this, [this, i] {
      if (PlneniPoli)
        return;
      naplnSablony();
      zobrazTiskarnu();
    });
    // Fires when a row is ticked or unticked. The ticked row need not be the current one, so it is
    // made current first and the templates and printer follow it. The row number serves directly
    // as the index into MD_Zadanky, so the list must keep the order Nacti gave it and must not be
    // sorted.
    connect(p.LV_Zadanky, &QTreeWidget::itemChanged, this, [this, i](QTreeWidgetItem *it) {
      if (PlneniPoli)
        return;
      Panel[i].LV_Zadanky->setCurrentItem(it);
      TTyp &t = MD_Zadanky[Panel[i].LV_Zadanky->indexOfTopLevelItem(it)];
      (i ? t.pc : t.obecne).pouziti = it->checkState(0) == Qt::Checked;
    });
    connect(p.LV_Sablony, &QTreeWidget::currentItemChanged, this, [this] {
      if (PlneniPoli)
        return;
      TPanel &a = aktualni();
      // The selection is remembered by id and not by row, since the rows are thrown away and built
      // again at each refill. With no current row the id is null and vybranaSablona finds nothing.
      Id_AktSablona = a.LV_Sablony->currentItem() ? QUuid::fromString(a.LV_Sablony->currentItem()->data(0, Qt::UserRole).toString())
                                                   : QUuid();
      zobrazOkraje();
    });
    // Keeps at most one template ticked and copies the state of the whole list into
    // MD_TiskoveSablony. With A ticked, ticking B unticks A and stores false for A and true for B.
    // Unticking B leaves the type with no template ticked.
    connect(p.LV_Sablony, &QTreeWidget::itemChanged, this, [this, i](QTreeWidgetItem *it) {
      if (PlneniPoli)
        return;
      QTreeWidget *lv = Panel[i].LV_Sablony;
      // Unticking the other rows and moving the current row raise the same signals again. With the
      // flag up they are ignored, so the handler does not run inside itself.
      PlneniPoli = true;
      // One template per type.
      if (it->checkState(0) == Qt::Checked)
        for (int j = 0; j < lv->topLevelItemCount(); ++j)
          if (lv->topLevelItem(j) != it)
            lv->topLevelItem(j)->setCheckState(0, Qt::Unchecked);
      for (int j = 0; j < lv->topLevelItemCount(); ++j) {
        const QUuid id = QUuid::fromString(lv->topLevelItem(j)->data(0, Qt::UserRole).toString());
        for (TSablonaTypu &s : MD_TiskoveSablony)
          if (s.id == id)
            (i ? s.pouzitiPC : s.pouziti) = lv->topLevelItem(j)->checkState(0) == Qt::Checked;
      }
      lv->setCurrentItem(it);
      PlneniPoli = false;
      // The handler of the current row was held back by PlneniPoli, so its work, taking over the
      // id and showing the offsets, is done here by hand.
      Id_AktSablona = QUuid::fromString(it->data(0, Qt::UserRole).toString());
      zobrazOkraje();
    });
    // One handler serves both boxes of both sets, so it picks one of four fields by the box and
    // the set. The left box of set 1 changed to 5 gives lOkrajPC = 5, and the upper box of set 0
    // gives hOkraj. With no template selected the value goes nowhere.
    for (QSpinBox *s : {p.E_LevyOkraj, p.E_HorniOkraj})
      connect(s, &QSpinBox::valueChanged, this, [this, i, s](int v) {
        if (PlneniPoli)
          return;
        if (TSablonaTypu *t = vybranaSablona())
          (s == Panel[i].E_LevyOkraj ? (i ? t->lOkrajPC : t->lOkraj) : (i ? t->hOkrajPC : t->hOkraj)) = v;
      });
    // Ticking the default printer leaves the stored zvolenaTiskarna as it is, so unticking it
    // later brings the earlier choice back. The following zobrazTiskarnu enables or disables the
    // printer box to match.
    connect(p.CB_TiskNaVychoziTiskarnu, &QCheckBox::toggled, this, [this, i](bool ano) {
      if (PlneniPoli)
        return;
      if (TTyp *t = vybranyTyp())
        (i ? t->pc : t->obecne).tiskNaVychoziTiskarnu = ano;
      zobrazTiskarnu();
    });
    // The signal activated comes only from the user's own choice and not from setCurrentIndex.
    // That is why clearing the box with Delete does not reach the stored printer.
    connect(p.CB_ZvolenaTiskarna, &QComboBox::activated, this, [this, i] {
      if (PlneniPoli)
        return;
      if (TTyp *t = vybranyTyp())
        (i ? t->pc : t->obecne).zvolenaTiskarna = Panel[i].CB_ZvolenaTiskarna->currentText();
    });
  }
  stred->addLayout(zadanky, 3);
  stred->addLayout(sablony, 5);
  prave->addStretch();
  stred->addLayout(prave, 2);
  hlavni->addLayout(stred, 1);

  auto *tlacitka = new QHBoxLayout;
  for (QAction *a : {Act_OpravaSablony, Act_NovaSablona, Act_ZruseniSablony}) {
    auto *b = new QPushButton(a->text(), this);
    // Drops the four characters "Act_" from the action's name, so Act_NovaSablona gives
    // B_NovaSablona.
    b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
    b->setToolTip(a->toolTip());
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    // A button does not follow the enabled state of an action it merely triggers, so each change
    // is passed on. nactiSablony later switches the actions and the buttons go with them.
    connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    tlacitka->addWidget(b);
  }
  tlacitka->addStretch();
  auto *zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  zavrit->setToolTip(Act_Zavrit->toolTip());
  zavrit->setDefault(true);
  connect(zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  tlacitka->addWidget(zavrit);
  hlavni->addLayout(tlacitka);
  // Wider than the designed 822 × 478, so that the types' and templates' names stand whole.
  resize(1180, 560);

  // Connected after both sets are built, because zobrazPanely touches every control of both. The
  // first ticking of RB_Obecna above therefore causes no refresh.
  connect(CB_NastaveniProPC, &QCheckBox::toggled, this, [this] {
    if (!PlneniPoli)
      zobrazPanely();
  });
  connect(RB_ProPC, &QRadioButton::toggled, this, [this] {
    if (!PlneniPoli)
      zobrazPanely();
  });
}

THX_F_DESK163::~THX_F_DESK163() = default;

// Both conditions are needed: with CB_NastaveniProPC off the general set is in force even if
// RB_ProPC is still chosen. The method aktualni relies on this answer, so the shown set and the
// edited fields change together.
bool THX_F_DESK163::RezimPC() const { return CB_NastaveniProPC->isChecked() && RB_ProPC->isChecked(); }

// Null when no row is current, as the row number is then -1. The pointer leads into MD_Zadanky and
// holds until Nacti fills that list again.
THX_F_DESK163::TTyp *THX_F_DESK163::vybranyTyp() {
  const int r = aktualni().LV_Zadanky->currentIndex().row();
  return r >= 0 && r < MD_Zadanky.size() ? &MD_Zadanky[r] : nullptr;
}

// The null test keeps an empty selection from matching a template whose own id is null. The
// pointer leads into MD_TiskoveSablony and is invalid after the next nactiSablony.
THX_F_DESK163::TSablonaTypu *THX_F_DESK163::vybranaSablona() {
  for (TSablonaTypu &s : MD_TiskoveSablony)
    if (!Id_AktSablona.isNull() && s.id == Id_AktSablona)
      return &s;
  return nullptr;
}

// Rebuilds the state in a fixed order: the settings of the types, the switches, the type lists,
// the templates and last the view. No type is current afterwards, so the template list is empty
// and the printer controls are disabled until the user picks a row.
void THX_F_DESK163::Nacti() {
  PlneniPoli = true;
  MD_Zadanky.clear();
  QDomElement obecny, pc;
  NactiParametrUzel(kFormular, QStringLiteral("NastaveniZadanek"), obecny);
  // The presence of this computer's node is itself the record that separate settings are on; the
  // check box and the radio buttons below are set from it.
  const bool jePC = NactiParametrUzel(kFormular, UzelNastaveniPC(m_pocitac), pc);
  for (const TTypZadanky &t : TypyZadanek()) {
    const QString kod = QString::fromLatin1(t.kod);
    // The same rule as the page's: what is not stored is in use on the default printer.
    MD_Zadanky.push_back({kod, QString::fromUtf8(t.nazev), CtiNastaveniTypu(obecny, kod), CtiNastaveniTypu(pc, kod)});
  }
  CB_NastaveniProPC->setChecked(jePC);
  // Both calls are needed. An exclusive radio button that is on cannot be switched off directly,
  // so for a computer without its own settings it is the ticking of RB_Obecna on the next line
  // that clears RB_ProPC.
  RB_ProPC->setChecked(jePC);
  RB_Obecna->setChecked(!jePC);
  for (int i = 0; i < 2; ++i) {
    QTreeWidget *lv = Panel[i].LV_Zadanky;
    lv->clear();
    for (const TTyp &t : MD_Zadanky) {
      auto *it = new QTreeWidgetItem(lv, {t.nazev});
      it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
      it->setCheckState(0, (i ? t.pc : t.obecne).pouziti ? Qt::Checked : Qt::Unchecked);
      it->setData(0, Qt::UserRole, t.kod);
    }
  }
  PlneniPoli = false;
  // The templates must be loaded before zobrazPanely, which fills the list from them. The flag is
  // already down, as the methods called from there raise and lower it themselves.
  nactiSablony();
  zobrazPanely();
}

// Collects the built-in templates from the index and the user's own from the database, then adds
// the stored choices and offsets to both. The list is cleared first, so changes not yet written by
// Uloz are lost here.
void THX_F_DESK163::nactiSablony() {
  MD_TiskoveSablony.clear();
  // A built-in entry counts only if it belongs to a request form and has an id, a name and a file.
  // The last value marks it as built in, which the edit and delete actions check; rows from the
  // database keep the default false.
  for (const TSablonaIndexu &s : hx::tisk::NactiIndexSablon())
    if (s.formular.startsWith(QLatin1String("DESK16")) && !s.id.isNull() && !s.jmeno.isEmpty() && !s.soubor.isEmpty())
      MD_TiskoveSablony.push_back({s.formular, s.id, s.jmeno, true});
  if (HX_F_DM) {
    try {
      QSqlQuery q = hx::data::spust(HX_F_DM->ADO_Spojeni(),
                                    QStringLiteral("select id, formular, jmeno from TiskoveSablony where formular like 'DESK16%'"));
      while (q.next())
        MD_TiskoveSablony.push_back({q.value(1).toString(), QUuid::fromString(q.value(0).toString()), q.value(2).toString()});
      // Settings are matched to templates by id, and a row whose template is not in the list is
      // passed over. An empty computer name puts the row into the general fields, any other into
      // this computer's.
      for (const TNastaveniSablony &r : NactiNastaveniSablonZadanek(HX_F_DM->ADO_Spojeni(), m_uzivatel, m_pocitac))
        for (TSablonaTypu &s : MD_TiskoveSablony)
          if (s.id == r.sablonaId) {
            if (r.pc.isEmpty())
              s.pouziti = r.pouziti, s.lOkraj = r.levyOkraj, s.hOkraj = r.horniOkraj;
            else
              s.pouzitiPC = r.pouziti, s.lOkrajPC = r.levyOkraj, s.hOkrajPC = r.horniOkraj;
          }
    } catch (const std::exception &e) {
      // After a database error the dialog goes on with what was collected so far, which at least
      // holds the built-in templates.
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek, QString::fromUtf8(e.what())});
    }
  }
  // Orders by type and then by name in the order of the user's locale. The sort is stable, so for
  // the same type and name a built-in template stays ahead of the user's own, as it was added
  // first.
  std::stable_sort(MD_TiskoveSablony.begin(), MD_TiskoveSablony.end(), [](const TSablonaTypu &a, const TSablonaTypu &b) {
    return a.typSablony != b.typSablony ? a.typSablony < b.typSablony : a.jmeno.localeAwareCompare(b.jmeno) < 0;
  });
  // Looks at the templates of all types and not at the selection, so the actions may be enabled
  // with nothing selected. Their methods therefore test the selection again.
  const bool jsou = !MD_TiskoveSablony.isEmpty();
  Act_OpravaSablony->setEnabled(jsou);
  Act_ZruseniSablony->setEnabled(jsou);
  Act_NovaSablona->setEnabled(true);
}

void THX_F_DESK163::zobrazPanely() {
  const bool pc = RezimPC();
  RG_Platnost->setEnabled(CB_NastaveniProPC->isChecked());
  for (int i = 0; i < 2; ++i) {
    // Set 1 is shown in this computer's mode and set 0 otherwise. In the general mode pc is false,
    // so i = 0 gives false == false and is shown, while i = 1 gives true == false and is hidden.
    const bool tento = (i == 1) == pc;
    Panel[i].P_Zadanky->setVisible(tento);
    Panel[i].P_Sablony->setVisible(tento);
    Panel[i].GB_Sablona->setVisible(tento);
    Panel[i].GB_Tiskarna->setVisible(tento);
  }
  // The set that has just appeared keeps its own current type and may hold an older template list,
  // so its contents are filled anew.
  naplnSablony();
  zobrazTiskarnu();
}

// Lists the templates of the current type in the shown set. With no type selected the list stays
// empty.
void THX_F_DESK163::naplnSablony() {
  TPanel &p = aktualni();
  const bool pc = RezimPC();
  PlneniPoli = true;
  p.LV_Sablony->clear();
  const TTyp *t = vybranyTyp();
  QTreeWidgetItem *zvolena = nullptr;
  if (t)
    for (const TSablonaTypu &s : MD_TiskoveSablony)
      if (s.typSablony == t->kod) {
        auto *it = new QTreeWidgetItem(p.LV_Sablony, {s.jmeno});
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(0, Qt::Unchecked);
        it->setData(0, Qt::UserRole, s.id.toString());
        if (pc ? s.pouzitiPC : s.pouziti)
          zvolena = it;
      }
  // The tick is set once after the loop, so a single row gets it even if more templates of the
  // type are marked; the last one in the list order is taken.
  if (zvolena)
    zvolena->setCheckState(0, Qt::Checked);
  PlneniPoli = false;
  // Clearing the list took away its current row. With the id empty, zobrazOkraje blanks and
  // disables the offsets until a template is selected, even when one is ticked.
  Id_AktSablona = {};
  zobrazOkraje();
}

// Shows the offsets of the selected template, or zeros in disabled boxes when there is none. The
// flag keeps these values from being taken for the user's entry. It is lowered at the end whatever
// it was before, so a caller cannot count on its own raised flag lasting past this call.
void THX_F_DESK163::zobrazOkraje() {
  TPanel &p = aktualni();
  const bool pc = RezimPC();
  const TSablonaTypu *s = vybranaSablona();
  PlneniPoli = true;
  p.E_LevyOkraj->setEnabled(s);
  p.E_HorniOkraj->setEnabled(s);
  p.L_Sablona->setText(s ? s->jmeno : QString());
  p.E_LevyOkraj->setValue(s ? (pc ? s->lOkrajPC : s->lOkraj) : 0);
  p.E_HorniOkraj->setValue(s ? (pc ? s->hOkrajPC : s->hOkraj) : 0);
  PlneniPoli = false;
}

void THX_F_DESK163::zobrazTiskarnu() {
  TPanel &p = aktualni();
  const TTyp *t = vybranyTyp();
  PlneniPoli = true;
  if (!t) {
    p.CB_TiskNaVychoziTiskarnu->setEnabled(false);
    p.CB_TiskNaVychoziTiskarnu->setChecked(false);
    p.CB_ZvolenaTiskarna->setEnabled(false);
    p.CB_ZvolenaTiskarna->setCurrentIndex(-1);
  } else {
    const TNastaveniTypu &n = RezimPC() ? t->pc : t->obecne;
    p.CB_TiskNaVychoziTiskarnu->setEnabled(true);
    p.CB_TiskNaVychoziTiskarnu->setChecked(n.tiskNaVychoziTiskarnu);
    VyberTiskarnu(p.CB_ZvolenaTiskarna, n.zvolenaTiskarna);
    // The printer box is open only when the default printer is not used, though it still shows the
    // stored printer.
    p.CB_ZvolenaTiskarna->setEnabled(!n.tiskNaVychoziTiskarnu);
  }
  PlneniPoli = false;
}

void THX_F_DESK163::NastavTiskZadanek() {
  Nacti();
  ShowModal();
}

// Writes the type settings first and the template rows after them, so a failure of the rows leaves
// the type settings already saved.
bool THX_F_DESK163::Uloz() {
  QDomDocument dok = VytvorXMLDokument();
  QList<TNastaveniTypu> obecne, pc;
  for (const TTyp &t : MD_Zadanky)
    obecne << t.obecne, pc << t.pc;
  UlozParametrUzel(kFormular, QStringLiteral("NastaveniZadanek"), SestavUzelNastaveni(dok, QStringLiteral("NastaveniZadanek"), obecne));
  // With the box off this computer's node is deleted, not left with old values, since Nacti takes
  // its presence as the sign that the settings are on.
  if (CB_NastaveniProPC->isChecked())
    UlozParametrUzel(kFormular, UzelNastaveniPC(m_pocitac), SestavUzelNastaveni(dok, UzelNastaveniPC(m_pocitac), pc));
  else
    SmazParametrUzel(kFormular, UzelNastaveniPC(m_pocitac));
  // Each template gives one row with an empty computer name and, with the box on, a second row
  // with this computer's name. Three templates make three rows, or six with the box on.
  QList<TNastaveniSablony> radky;
  for (const TSablonaTypu &s : MD_TiskoveSablony)
    radky.push_back({s.id, s.typSablony, {}, s.pouziti, s.lOkraj, s.hOkraj});
  if (CB_NastaveniProPC->isChecked())
    for (const TSablonaTypu &s : MD_TiskoveSablony)
      radky.push_back({s.id, s.typSablony, m_pocitac, s.pouzitiPC, s.lOkrajPC, s.hOkrajPC});
  // The template rows need the database. Without it the save ends with the type settings and
  // counts as done.
  if (!HX_F_DM)
    return true;
  try {
    UlozNastaveniSablonZadanek(HX_F_DM->ADO_Spojeni(), m_uzivatel, m_pocitac, radky);
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek,
                                QStringLiteral("Při pokusu o uložení nastavení tiskových šablon došlo k chybě!\n") +
                                    QString::fromUtf8(e.what()) +
                                    QStringLiteral("\n\nNastavení tiskových šablon nebylo uloženo!")});
    return false;
  }
  return true;
}

void THX_F_DESK163::FormClose() {
  // Whatever closes the dialog saves it; the rows are written whole or not at all.
  if (!m_ulozeno)
    Uloz();
  m_ulozeno = true;
  TVkForm::FormClose();
}

bool THX_F_DESK163::eventFilter(QObject *watched, QEvent *event) {
  // Delete clears the printer box's choice; the stored printer changes only when another is chosen.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete)
    for (TPanel &p : Panel)
      if (watched == p.CB_ZvolenaTiskarna) {
        p.CB_ZvolenaTiskarna->setCurrentIndex(-1);
        // The key is used up here, so the combo box itself does not get it.
        return true;
      }
  return TVkForm::eventFilter(watched, event);
}

// Checks the right for one action: 'a' for editing, 'n' for a new template, any other letter for
// deleting. It shows the refusal itself, so callers just return. Without the rights or data module
// the question is not asked and the answer is true.
bool THX_F_DESK163::maPravoSablon(char uroven) {
  if (!HX_F_DMOPR || !HX_F_DM)
    return true;
  const TRec_PANZ p = HX_F_DMOPR->OpravneniFce(m_uzivatel, QStringLiteral("TiskoveSablony"));
  const bool ma = uroven == 'a' ? p.a : uroven == 'n' ? p.n : p.z;
  if (!ma)
    HX_F_DMOPR->ZobrazChybuOpravneni(kTitulek);
  return ma;
}

// Reloads the templates after the designer and leads the user to the given one: first its type,
// then its row.
void THX_F_DESK163::vyberSablonu(const QUuid &id) {
  NactiTiskoveSablony();
  nactiSablony();
  const QString typ = FormularTiskoveSablony(id);
  TPanel &p = aktualni();
  for (int r = 0; r < MD_Zadanky.size(); ++r)
    if (MD_Zadanky.at(r).kod == typ)
      p.LV_Zadanky->setCurrentItem(p.LV_Zadanky->topLevelItem(r));
  // When the type was already current, setCurrentItem above raised no signal and the list still
  // shows the old templates. This call brings the new ones in.
  naplnSablony();
  for (int j = 0; j < p.LV_Sablony->topLevelItemCount(); ++j)
    if (QUuid::fromString(p.LV_Sablony->topLevelItem(j)->data(0, Qt::UserRole).toString()) == id)
      p.LV_Sablony->setCurrentItem(p.LV_Sablony->topLevelItem(j));
}

void THX_F_DESK163::NovaSablona() {
  // The reload after the designer reads the choices back from the database, so the ones made in
  // the dialog must be there first.
  Uloz();
  if (!maPravoSablon('n') || !HX_F_FastRep)
    return;
  // A local copy goes to the designer, so a cancelled design leaves the selection in the dialog
  // untouched.
  QUuid id = Id_AktSablona;
  if (HX_F_FastRep->DesignReport(OperaceNovy, false, id))
    vyberSablonu(id);
}

void THX_F_DESK163::OpravaSablony() {
  Uloz();
  const TSablonaTypu *s = vybranaSablona();
  if (!s || !HX_F_FastRep)
    return;
  QUuid id = s->id;
  // A built-in template is not changed itself; the designer opens it as a new one. That is why the
  // right for new templates is asked for here and not the one for editing.
  if (s->vestavena) {
    if (!maPravoSablon('n'))
      return;
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Úprava tiskové šablony integrované v aplikaci"),
                                QStringLiteral("Vybraná tisková šablona je integrovaná do aplikace a tudíž nelze upravit.\n\n"
                                               "Upravenou šablonu bude nezbytné uložit jako novou uživatelskou tiskovou "
                                               "šablonu.")});
    if (HX_F_FastRep->DesignReport(OperaceNovy, false, id))
      vyberSablonu(id);
    return;
  }
  if (!maPravoSablon('a'))
    return;
  if (HX_F_FastRep->DesignReport(OperaceOprava, false, id))
    vyberSablonu(id);
}

void THX_F_DESK163::ZruseniSablony() {
  if (!maPravoSablon('z'))
    return;
  Uloz();
  const TSablonaTypu *s = vybranaSablona();
  if (!s)
    return;
  if (s->vestavena) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Zrušení tiskové šablony integrované v aplikaci"),
                                QStringLiteral("Vybraná tisková šablona je integrovaná do aplikace a tudíž nelze zrušit!")});
    return;
  }
  // The id is copied before the reload below, which empties the list that s points into.
  const QUuid id = s->id;
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Zrušení tiskové šablony"),
                                  QStringLiteral("Opravdu si přejete zrušit vybranou tiskovou šablonu?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes &&
      HX_F_DM) {
    try {
      SmazSablonuZadanky(HX_F_DM->ADO_Spojeni(), id);
    } catch (const std::exception &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Zrušení tiskové šablony"), QString::fromUtf8(e.what())});
    }
  }
  // The lists are read again whatever the answer or the result of the deletion, so the dialog
  // shows what is really stored. No template is selected afterwards.
  NactiTiskoveSablony();
  nactiSablony();
  naplnSablony();
}
