// The prescription print settings.
#include "desk/prescriptions/HX_U_DESK133.h"

#include "desk/prescriptions/tisk_receptu.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/parametry_formularu.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace {
// Edits which template prints prescriptions, its offsets and the printer, for two scopes: general
// and this computer. Each entry of Sablony carries the values of both scopes, and row i of the
// grid shows Sablony[i]. Zobraz writes the state into the controls, and PrevezmiOvladace reads
// them back before a scope switch, a template choice or a save. Uloz runs on closing and before
// each template action, so there is no way to leave without saving. While m_plneni is set, the
// scope and row handlers do nothing, because the code itself is filling the controls.
const QString kTitulek = QStringLiteral("Nastavení tisku receptů");
// The template calls use this constant, while the printer parameters are stored under m_formular,
// the name given to NastavTiskReceptu.
const QString kFormular = QString::fromLatin1(hx::recepty::kFormularReceptu);
} // namespace

// The controls are set up before their signals are connected, so nothing set here runs a handler
// that expects loaded templates.
THX_F_DESK133::THX_F_DESK133(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK133"));
  setFormCaption(kTitulek);
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  auto *kdo = new QGridLayout;
  L_Pocitac = new QLabel(this);
  L_Pocitac->setObjectName(QStringLiteral("L_Pocitac"));
  L_Uzivatel = new QLabel(this);
  L_Uzivatel->setObjectName(QStringLiteral("L_Uzivatel"));
  kdo->addWidget(new QLabel(QStringLiteral("Počítač:"), this), 0, 0);
  kdo->addWidget(L_Pocitac, 0, 1);
  kdo->addWidget(new QLabel(QStringLiteral("Uživatel:"), this), 1, 0);
  kdo->addWidget(L_Uzivatel, 1, 1);
  kdo->setColumnStretch(1, 1);
  CB_NastaveniPC = new QCheckBox(QStringLiteral("Umožnit nastavení pro tento počítač"), this);
  CB_NastaveniPC->setObjectName(QStringLiteral("CB_NastaveniPC"));
  RG_Rozsah = new hx::ui::RadioGroup(this);
  RG_Rozsah->setObjectName(QStringLiteral("RG_Rozsah"));
  RG_Rozsah->setTitle(QStringLiteral("Rozsah platnosti"));
  RG_Rozsah->setItems({QStringLiteral("Obecná platnost"), QStringLiteral("Pouze pro tento počítač")});
  auto *horni = new QHBoxLayout;
  auto *vlevo = new QVBoxLayout;
  vlevo->addLayout(kdo);
  vlevo->addWidget(CB_NastaveniPC);
  horni->addLayout(vlevo, 1);
  horni->addWidget(RG_Rozsah);
  l->addLayout(horni);

  G_Sablony = new QTableWidget(0, 2, this);
  G_Sablony->setObjectName(QStringLiteral("G_Sablony"));
  G_Sablony->setHorizontalHeaderLabels({QStringLiteral("Použ."), QStringLiteral("Název šablony")});
  G_Sablony->horizontalHeader()->setStretchLastSection(true);
  G_Sablony->setColumnWidth(0, 50);
  G_Sablony->verticalHeader()->hide();
  G_Sablony->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Sablony->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Sablony->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Sablony->setMinimumSize(520, 220);
  G_Sablony->installEventFilter(this);
  l->addWidget(G_Sablony, 1);

  L_Sablona = new QLabel(this);
  L_Sablona->setObjectName(QStringLiteral("L_Sablona"));
  l->addWidget(L_Sablona);
  auto *dole = new QHBoxLayout;
  GB_Sablona = new QGroupBox(QStringLiteral("Nastavení tiskové šablony"), this);
  GB_Sablona->setObjectName(QStringLiteral("GB_Sablona"));
  auto *ls = new QGridLayout(GB_Sablona);
  SE_HorniOkraj = new QSpinBox(GB_Sablona);
  SE_HorniOkraj->setObjectName(QStringLiteral("SE_HorniOkraj"));
  SE_LevyOkraj = new QSpinBox(GB_Sablona);
  SE_LevyOkraj->setObjectName(QStringLiteral("SE_LevyOkraj"));
  // Negative values are allowed, so an offset can go either way, by up to 100 mm.
  for (QSpinBox *s : {SE_HorniOkraj, SE_LevyOkraj})
    s->setRange(-100, 100);
  ls->addWidget(new QLabel(QStringLiteral("Horní okraj (mm):"), GB_Sablona), 0, 0);
  ls->addWidget(SE_HorniOkraj, 0, 1);
  ls->addWidget(new QLabel(QStringLiteral("Levý okraj (mm):"), GB_Sablona), 1, 0);
  ls->addWidget(SE_LevyOkraj, 1, 1);
  dole->addWidget(GB_Sablona);
  GB_Tiskarna = new QGroupBox(QStringLiteral("Tiskárna"), this);
  GB_Tiskarna->setObjectName(QStringLiteral("GB_Tiskarna"));
  auto *lt = new QVBoxLayout(GB_Tiskarna);
  CB_TiskNaVychoziTiskarnu = new QCheckBox(QStringLiteral("Tisknout na výchozí tiskárnu"), GB_Tiskarna);
  CB_TiskNaVychoziTiskarnu->setObjectName(QStringLiteral("CB_TiskNaVychoziTiskarnu"));
  CB_ZvolenaTiskarna = new QComboBox(GB_Tiskarna);
  CB_ZvolenaTiskarna->setObjectName(QStringLiteral("CB_ZvolenaTiskarna"));
  CB_ZvolenaTiskarna->setMinimumWidth(260);
  CB_ZvolenaTiskarna->installEventFilter(this);
  lt->addWidget(CB_TiskNaVychoziTiskarnu);
  lt->addWidget(new QLabel(QStringLiteral("Tisknout na zvolenou tiskárnu:"), GB_Tiskarna));
  lt->addWidget(CB_ZvolenaTiskarna);
  dole->addWidget(GB_Tiskarna, 1);
  l->addLayout(dole);

  auto *tlacitka = new QHBoxLayout;
  const auto tlacitko = [this, tlacitka](QPushButton *&b, const char *nazev, const char *text) {
    b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromLatin1(nazev));
    tlacitka->addWidget(b);
  };
  tlacitko(B_Nova, "B_Nova", "Nová šablona");
  tlacitko(B_Uprava, "B_Uprava", "Úprava šablony");
  tlacitko(B_Zruseni, "B_Zruseni", "Zrušení šablony");
  tlacitka->addStretch();
  tlacitko(B_Zavrit, "B_Zavrit", "Zavřít");
  TlacitkoZrusit = B_Zavrit;
  l->addLayout(tlacitka);

  connect(B_Nova, &QPushButton::clicked, this, [this] { NovaSablona(); });
  connect(B_Uprava, &QPushButton::clicked, this, [this] { UpravaSablony(); });
  connect(B_Zruseni, &QPushButton::clicked, this, [this] { ZruseniSablony(); });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  // A switch of the scope shows that scope's list sorted by name from its default template.
  const auto prepniRozsah = [this] {
    if (m_plneni)
      return;
    // The order matters: the values are taken while the rows still match the controls, then the
    // list is sorted and the default row found, and only then are the controls rewritten. Sorting
    // first could give the typed offsets to another template.
    PrevezmiOvladace();
    NaVychoziRadek();
    Zobraz();
  };
  connect(CB_NastaveniPC, &QCheckBox::toggled, this, prepniRozsah);
  connect(RG_Rozsah, &hx::ui::RadioGroup::itemIndexChanged, this, prepniRozsah);
  connect(G_Sablony, &QTableWidget::cellClicked, this, [this](int r, int c) {
    if (c == 0)
      ZvolSablonu(r);
  });
  connect(G_Sablony, &QTableWidget::currentCellChanged, this, [this](int, int, int predRadek, int) {
    // Row changes made by the code must not store the spin box values into the row that was left.
    if (m_plneni)
      return;
    // The offsets typed belong to the row that was current.
    if (predRadek >= 0 && predRadek < Sablony.size()) {
      hx::tisk::TNastaveniSablony &s = Sablony[predRadek];
      (RozsahPC() ? s.hOkrajPC : s.hOkraj) = SE_HorniOkraj->value();
      (RozsahPC() ? s.lOkrajPC : s.lOkraj) = SE_LevyOkraj->value();
    }
    Zobraz();
  });
  // The combo box counts only when the default printer is not used, so the two are never active
  // together.
  connect(CB_TiskNaVychoziTiskarnu, &QCheckBox::toggled, this, [this](bool ano) { CB_ZvolenaTiskarna->setEnabled(!ano); });
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni, true);
}

THX_F_DESK133::~THX_F_DESK133() = default;

// Both conditions are needed: with the box unticked the general scope applies, even if the
// disabled radio group still stands on this computer.
bool THX_F_DESK133::RozsahPC() const { return CB_NastaveniPC->isChecked() && RG_Rozsah->itemIndex() == 1; }

// Gives -1 when no row is current or the row lies outside Sablony, so callers test for r >= 0
// before indexing.
int THX_F_DESK133::aktualni() const {
  const int r = G_Sablony->currentRow();
  return r >= 0 && r < Sablony.size() ? r : -1;
}

bool THX_F_DESK133::pravo(TTypOpravneni typ) { return hx::session::MaPravo(QStringLiteral("TiskoveSablony"), typ, kTitulek); }

void THX_F_DESK133::NastavTiskReceptu(const QString &formular) {
  m_formular = formular;
  // The sources are optional callbacks; an unset one gives an empty name.
  m_pc = hx::tisk::zdrojKatalogu().pocitac ? hx::tisk::zdrojKatalogu().pocitac() : QString();
  m_uzivatel = hx::tisk::zdrojKatalogu().uzivatel ? hx::tisk::zdrojKatalogu().uzivatel() : QString();
  L_Pocitac->setText(m_pc);
  L_Uzivatel->setText(m_uzivatel);
  // Has to follow the names of the user and the computer, since the stored settings are looked up
  // by both.
  Nacti();
  // The printers: the two Boolean parameters (true when absent) and the printers they name.
  const auto cti = [this](const QString &nazev, const QString &vychozi) {
    TRec_Params p{m_formular, nazev, {}};
    return NactiParametr(p) ? p.paramValue : vychozi;
  };
  // Text that cannot be read as a logical value counts as true, the same as a missing parameter.
  m_vychozi = PrevedTextNaLogickou(cti(QStringLiteral("tiskNaVychoziTiskarnu"), QStringLiteral("True"))).value_or(true);
  m_tiskarna = cti(QStringLiteral("zvolenaTiskarna"), {});
  // The computer's name is part of the parameter name: for a computer ABC it is
  // "tiskNaVychoziTiskarnu_PC_ABC".
  m_vychoziPC = PrevedTextNaLogickou(cti(QStringLiteral("tiskNaVychoziTiskarnu_PC_") + m_pc, QStringLiteral("True"))).value_or(true);
  m_tiskarnaPC = cti(QStringLiteral("zvolenaTiskarna_PC_") + m_pc, {});
  CB_ZvolenaTiskarna->clear();
  if (hx::ui::zdrojTiskaren().nazvy)
    CB_ZvolenaTiskarna->addItems(hx::ui::zdrojTiskaren().nazvy());
  // Nacti has already run Zobraz once, but before the printers were known; the stored printer can
  // be found in the combo box only now that its items are there.
  Zobraz();
  ShowModal();
}

// Reloads the templates and their settings from the database and replaces Sablony, so unsaved
// changes are lost; the template actions therefore call Uloz first. A null aktualniId selects the
// default template, any other id the template that carries it.
void THX_F_DESK133::Nacti(const QUuid &aktualniId) {
  m_plneni = true;
  bool proPocitac = false;
  try {
    Sablony = hx::tisk::NactiSablonyFormulare(ADO_Spojeni.db(), kFormular);
    // Nothing is used until the user chooses.
    for (hx::tisk::TNastaveniSablony &s : Sablony) {
      s.pouziti = s.vychoziSablona = s.pouzitiPC = s.vychoziSablonaPC = false;
      s.hOkraj = s.lOkraj = s.hOkrajPC = s.lOkrajPC = 0;
    }
    proPocitac = hx::tisk::NactiNastaveniSablon(ADO_Spojeni.db(), m_uzivatel, m_pc, kFormular, true, Sablony);
  } catch (const EHX_Databaze &e) {
    // After a failure the dialog goes on with whatever Sablony holds, possibly nothing; the code
    // below copes with an empty list.
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek, e.zprava()});
  }
  seradSablony();
  // Stored settings for this computer open that scope at once. Otherwise the radio group is set
  // only when nothing is selected yet, so a reload keeps the scope the user was in.
  if (proPocitac) {
    CB_NastaveniPC->setChecked(true);
    RG_Rozsah->setItemIndex(1);
  } else if (RG_Rozsah->itemIndex() < 0) {
    RG_Rozsah->setItemIndex(0);
  }
  G_Sablony->setRowCount(int(Sablony.size()));
  // Row 0 is the fallback when neither the default nor the wanted id is found; -1 leaves an empty
  // list without a current row.
  int radek = Sablony.isEmpty() ? -1 : 0;
  for (int i = 0; i < Sablony.size(); ++i) {
    if ((aktualniId.isNull() && (RozsahPC() ? Sablony[i].vychoziSablonaPC : Sablony[i].vychoziSablona)) || Sablony[i].id == aktualniId)
      radek = i;
  }
  if (radek >= 0)
    G_Sablony->setCurrentCell(radek, 1);
  m_plneni = false;
  Zobraz();
}

void THX_F_DESK133::seradSablony() {
  // Compares by the rules of the locale, so accented names sort where a reader expects them.
  // Sorting moves the entries, so row numbers taken earlier no longer hold and the grid has to be
  // filled again.
  std::sort(Sablony.begin(), Sablony.end(), [](const auto &a, const auto &b) { return a.jmeno.localeAwareCompare(b.jmeno) < 0; });
}

// Looks for the default in the scope now selected and falls back to the first row when that scope
// has none.
void THX_F_DESK133::NaVychoziRadek() {
  seradSablony();
  const bool pc = RozsahPC();
  int radek = Sablony.isEmpty() ? -1 : 0;
  for (int i = 0; i < Sablony.size(); ++i)
    if (pc ? Sablony[i].vychoziSablonaPC : Sablony[i].vychoziSablona) {
      radek = i;
      break;
    }
  // RozsahPC already answers for the new scope here, while the spin boxes still show the old one.
  // Without the flag the row handler would store, say, a general offset of 5 as the offset of this
  // computer.
  m_plneni = true;
  G_Sablony->setRowCount(int(Sablony.size()));
  if (radek >= 0)
    G_Sablony->setCurrentCell(radek, 1);
  m_plneni = false;
}

// Rewrites the controls from Sablony and the printer fields; a typed value that has not been taken
// over is replaced, so a caller that wants to keep it takes it over first.
void THX_F_DESK133::Zobraz() {
  m_plneni = true;
  const bool pc = RozsahPC();
  RG_Rozsah->setEnabled(CB_NastaveniPC->isChecked());
  // The title also records which scope is shown: PrevezmiOvladace recognises this computer by the
  // ending "počítač", so a change of wording has to be made in both places.
  GB_Sablona->setTitle(pc ? QStringLiteral("Nastavení tiskové šablony pro tento počítač") : QStringLiteral("Nastavení tiskové šablony"));
  for (int i = 0; i < Sablony.size(); ++i) {
    const hx::tisk::TNastaveniSablony &s = Sablony[i];
    // The table owns its items and deletes the old one when setItem puts a new one in its place.
    auto *pouziti = new QTableWidgetItem;
    // Without the user-checkable flag a click does not flip the mark by itself; it changes through
    // ZvolSablonu, which keeps one template chosen at most.
    pouziti->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    pouziti->setCheckState((pc ? s.pouzitiPC : s.pouziti) ? Qt::Checked : Qt::Unchecked);
    G_Sablony->setItem(i, 0, pouziti);
    auto *jmeno = new QTableWidgetItem(s.jmeno);
    jmeno->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    G_Sablony->setItem(i, 1, jmeno);
  }
  const int r = aktualni();
  L_Sablona->setText(r >= 0 ? Sablony[r].jmeno : QString());
  SE_HorniOkraj->setValue(r >= 0 ? (pc ? Sablony[r].hOkrajPC : Sablony[r].hOkraj) : 0);
  SE_LevyOkraj->setValue(r >= 0 ? (pc ? Sablony[r].lOkrajPC : Sablony[r].lOkraj) : 0);
  GB_Sablona->setEnabled(r >= 0);
  GB_Tiskarna->setTitle(pc ? QStringLiteral("Tiskárna pro tento počítač") : QStringLiteral("Tiskárna"));
  CB_TiskNaVychoziTiskarnu->setChecked(pc ? m_vychoziPC : m_vychozi);
  // A printer that is not in the list gives -1, which shows the combo box empty.
  CB_ZvolenaTiskarna->setCurrentIndex(CB_ZvolenaTiskarna->findText(pc ? m_tiskarnaPC : m_tiskarna));
  // Set explicitly because setChecked above emits no signal when the state stays the same.
  CB_ZvolenaTiskarna->setEnabled(!CB_TiskNaVychoziTiskarnu->isChecked());
  B_Uprava->setEnabled(!Sablony.isEmpty());
  B_Zruseni->setEnabled(!Sablony.isEmpty());
  m_plneni = false;
}

// Stores the controls into the scope named by the group title and not by RozsahPC, which after a
// switch already answers for the new scope. The title changes only in Zobraz, so it still matches
// the values on screen.
void THX_F_DESK133::PrevezmiOvladace() {
  // The controls still show the scope that was shown before the switch.
  const bool pc = GB_Sablona->title().endsWith(QStringLiteral("počítač"));
  if (const int r = aktualni(); r >= 0) {
    (pc ? Sablony[r].hOkrajPC : Sablony[r].hOkraj) = SE_HorniOkraj->value();
    (pc ? Sablony[r].lOkrajPC : Sablony[r].lOkraj) = SE_LevyOkraj->value();
  }
  (pc ? m_vychoziPC : m_vychozi) = CB_TiskNaVychoziTiskarnu->isChecked();
  (pc ? m_tiskarnaPC : m_tiskarna) = CB_ZvolenaTiskarna->currentText();
}

// Makes the row the one used and default template of the current scope, or clears the choice when
// it was the default already. With row 1 as default, choosing row 2 leaves only row 2 marked;
// choosing row 2 again leaves none. The other scope is not touched.
void THX_F_DESK133::ZvolSablonu(int radek) {
  if (radek < 0 || radek >= Sablony.size())
    return;
  // Keeps the typed offsets and the printer before Zobraz rewrites the controls.
  PrevezmiOvladace();
  const bool pc = RozsahPC();
  // Read before the loop, which overwrites this very flag.
  const bool bylVychozi = pc ? Sablony[radek].vychoziSablonaPC : Sablony[radek].vychoziSablona;
  for (int i = 0; i < Sablony.size(); ++i) {
    hx::tisk::TNastaveniSablony &s = Sablony[i];
    const bool ano = i == radek && !bylVychozi;
    (pc ? s.pouzitiPC : s.pouziti) = ano;
    (pc ? s.vychoziSablonaPC : s.vychoziSablona) = ano;
  }
  // Column 0 stays current because the space key toggles a template only there.
  G_Sablony->setCurrentCell(radek, 0);
  Zobraz();
}

// Stores the general scope in any case. The printer of this computer is stored only with the box
// ticked; unticking it deletes both parameters, so the next opening starts from their defaults.
void THX_F_DESK133::Uloz() {
  PrevezmiOvladace();
  const bool proPocitac = CB_NastaveniPC->isChecked();
  try {
    hx::tisk::UlozNastaveniSablon(ADO_Spojeni.db(), m_uzivatel, m_pc, kFormular, true, proPocitac, Sablony);
  } catch (const EHX_Databaze &e) {
    // The failure is told, and the printer parameters below are still written.
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek, e.zprava()});
  }
  const auto logicka = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
  UlozParametr({m_formular, QStringLiteral("tiskNaVychoziTiskarnu"), logicka(m_vychozi)});
  UlozParametr({m_formular, QStringLiteral("zvolenaTiskarna"), m_tiskarna});
  if (proPocitac) {
    UlozParametr({m_formular, QStringLiteral("tiskNaVychoziTiskarnu_PC_") + m_pc, logicka(m_vychoziPC)});
    UlozParametr({m_formular, QStringLiteral("zvolenaTiskarna_PC_") + m_pc, m_tiskarnaPC});
  } else {
    SmazParametr({m_formular, QStringLiteral("tiskNaVychoziTiskarnu_PC_") + m_pc, {}});
    SmazParametr({m_formular, QStringLiteral("zvolenaTiskarna_PC_") + m_pc, {}});
  }
}

// Saves before asking, so answering No keeps the window open but does not take the saved settings
// back.
bool THX_F_DESK133::FormCloseQuery() {
  Uloz();
  const auto pouzita = [this](bool pc) {
    return std::any_of(Sablony.begin(), Sablony.end(), [pc](const auto &s) { return pc ? s.pouzitiPC : s.pouziti; });
  };
  // The general scope needs a used template even when this computer has its own; the computer's
  // scope is checked only while its box is ticked.
  const bool chybiObecna = !pouzita(false);
  const bool chybiPC = CB_NastaveniPC->isChecked() && !pouzita(true);
  if (!chybiObecna && !chybiPC)
    return true;
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Nastavení tiskových šablon"),
                                  QStringLiteral("Alespoň jedna tisková šablona by měla být vybraná pro použití.\n\nOpravdu "
                                                 "ukončit nastavení tiskových šablon?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes)
    return true;
  // When only the computer's scope lacks a template, the dialog switches to it, so the user sees
  // the list where the choice is missing.
  if (!chybiObecna && chybiPC)
    RG_Rozsah->setItemIndex(1);
  return false;
}

bool THX_F_DESK133::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent *>(event)->key();
    // The space key does what a click into the first column does; in the other column it keeps its
    // usual meaning.
    if (watched == G_Sablony && k == Qt::Key_Space && G_Sablony->currentColumn() == 0) {
      ZvolSablonu(G_Sablony->currentRow());
      return true;
    }
    if (watched == CB_ZvolenaTiskarna && k == Qt::Key_Delete) {
      // Clearing the index empties the current text, so the next takeover stores no chosen
      // printer.
      CB_ZvolenaTiskarna->setCurrentIndex(-1);
      return true;
    }
  }
  return TVkForm::eventFilter(watched, event);
}

void THX_F_DESK133::NovaSablona() {
  // Comes before the check of the right, so the settings are kept even when the user may not
  // create a template.
  Uloz();
  if (!pravo(OpravneniNovy) || !HX_F_FastRep)
    return;
  const int r = aktualni();
  QByteArray vzor;
  // The current template serves as the pattern for the new one; without a current row the pattern
  // stays empty.
  if (r >= 0)
    NactiTiskovouSablonu(Sablony[r].id, vzor);
  QUuid id;
  HX_F_FastRep->DR_Formular = kFormular;
  if (HX_F_FastRep->DesignReport(OperaceNovy, false, vzor, id)) {
    // The template catalogue is refreshed first, then the list is reloaded and stands on the
    // template with this id.
    NactiTiskoveSablony();
    Nacti(id);
  }
}

void THX_F_DESK133::UpravaSablony() {
  Uloz();
  const int r = aktualni();
  if (r < 0 || !HX_F_FastRep)
    return;
  // A copy, because the designer is given the id to work with and Nacti replaces Sablony, which
  // would leave a reference dangling.
  QUuid id = Sablony[r].id;
  bool ulozeno = false;
  HX_F_FastRep->DR_Formular = kFormular;
  // A built-in template cannot be changed in place: its content becomes the pattern of a new
  // template, which is why the right to create is asked for, not the right to update.
  if (Sablony[r].vestavena) {
    if (!pravo(OpravneniNovy))
      return;
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Úprava tiskové šablony integrované v aplikaci"),
                                QStringLiteral("Vybraná tisková šablona je integrovaná do aplikace a tudíž nelze upravit.\n\n"
                                               "Upravenou šablonu bude nezbytné uložit jako novou uživatelskou tiskovou "
                                               "šablonu.")});
    QByteArray vzor;
    NactiTiskovouSablonu(id, vzor);
    // The id of the built-in template was needed just to load the pattern; the new template starts
    // without one.
    id = {};
    ulozeno = HX_F_FastRep->DesignReport(OperaceNovy, false, vzor, id);
  } else {
    if (!pravo(OpravneniAktualizace))
      return;
    ulozeno = HX_F_FastRep->DesignReport(OperaceOprava, false, id);
  }
  if (ulozeno) {
    NactiTiskoveSablony();
    Nacti(id);
  }
}

void THX_F_DESK133::ZruseniSablony() {
  Uloz();
  const int r = aktualni();
  if (r < 0 || !pravo(OpravneniZruseni))
    return;
  // Built-in templates are refused before the user is asked to confirm.
  if (Sablony[r].vestavena) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Zrušení tiskové šablony integrované v aplikaci"),
                                QStringLiteral("Vybraná tisková šablona je integrovaná do aplikace a tudíž nelze zrušit!")});
    return;
  }
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kTitulek, QStringLiteral("Opravdu si přejete zrušit vybranou tiskovou šablonu?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
    try {
      hx::tisk::ZrusTiskovouSablonu(ADO_Spojeni.db(), Sablony[r].id);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek, e.zprava()});
    }
    NactiTiskoveSablony();
  }
  // Runs after a refusal or a failed deletion as well; without an id the list goes back to the
  // default template.
  Nacti();
}
