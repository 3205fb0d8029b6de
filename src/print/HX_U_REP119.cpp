// The driving-log print settings window.
#include "print/HX_U_REP119.h"

#include "core/data/HX_U_DM.h"
#include "core/data/parametry_formularu.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

// Edits, for one form key, a list of templates carrying two sets of use marks and margin offsets:
// the user's own and the user's on this computer. Two grids, one per scope, show that list row for
// row and share the current row, so a grid row is also an index into the list. Opening loads the
// templates, then their settings, then the printers; settings attach only to templates already in
// the list, so that order matters. Edits change the list at once and reach the database through
// `uloz`, on closing and before a template is created, edited or deleted. `PlneniPoli` mutes the
// signal handlers while code fills the controls.
HX_FORMULAR(THX_F_REP119, HX_F_REP119)

namespace {

// The key selects the templates, from the index as well as from the table, and is stored with each
// settings row. The printer parameters are kept under `HX_F_REP119` instead, so changing one key
// does not move the other.
const QString kFormular = QStringLiteral("REP120_TiskVykazuJizd");
const QString kTitulekNastaveni = QStringLiteral("Nastavení tiskových šablon");

bool zCisla(const QVariant &v) { return !v.isNull() && v.toInt() != 0; }

// Text that parses as a whole number is true when it is not zero, so the "-1" written by
// `UlozNastaveniTiskaren` reads as true and "0" as false. Other text is true only as "True" in
// either case; empty text is false.
bool jePravda(const QString &s) {
  bool cislo = false;
  const int n = s.toInt(&cislo);
  return cislo ? n != 0 : s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// The button mirrors its action: a click triggers it, and each change of the action copies its
// enabled state over. `nastavAkce` therefore switches only the actions.
QPushButton *tlacitko(QAction *a, QWidget *rodic) {
  auto *b = new QPushButton(a->text(), rodic);
  // `mid(4)` drops the "Act_" prefix: `Act_Zavrit` gives the button name `B_Zavrit`. An action
  // named without a four-character prefix would lose part of its name.
  b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
  b->setToolTip(a->toolTip());
  QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
  QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
  return b;
}

} // namespace

// Builds and wires the controls and fills the printer lists; templates and settings are read
// later, by `NastavTiskVykazuJizd`.
THX_F_REP119::THX_F_REP119(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_REP119"));
  setFormCaption(QStringLiteral("Nastavení tisku výkazu jízd"));
  setBorderStyle(bsSingle);
  setPosition(poScreenCenter);
  auto *lay = new QVBoxLayout(this);
  auto *kdo = new QFormLayout;
  L_PC = new QLabel(this);
  L_PC->setObjectName(QStringLiteral("L_PC"));
  L_Uzivatel = new QLabel(this);
  L_Uzivatel->setObjectName(QStringLiteral("L_Uzivatel"));
  kdo->addRow(QStringLiteral("Počítač:"), L_PC);
  kdo->addRow(QStringLiteral("Uživatel:"), L_Uzivatel);
  lay->addLayout(kdo);
  CB_NastaveniProPC = new QCheckBox(QStringLiteral("Umožnit nastavení pro  tento počítač"), this);
  CB_NastaveniProPC->setObjectName(QStringLiteral("CB_NastaveniProPC"));
  lay->addWidget(CB_NastaveniProPC);
  RG_Platnost = new QGroupBox(QStringLiteral("Rozsah platnosti"), this);
  RG_Platnost->setObjectName(QStringLiteral("RG_Platnost"));
  auto *rg = new QHBoxLayout(RG_Platnost);
  RB_Obecna = new QRadioButton(QStringLiteral("Obecná platnost"), RG_Platnost);
  RB_Obecna->setObjectName(QStringLiteral("RB_Obecna"));
  RB_PC = new QRadioButton(QStringLiteral("Pouze pro tento počítač"), RG_Platnost);
  RB_PC->setObjectName(QStringLiteral("RB_PC"));
  RB_Obecna->setChecked(true);
  rg->addWidget(RB_Obecna);
  rg->addWidget(RB_PC);
  lay->addWidget(RG_Platnost);
  // Each call stores its widgets in the members of its scope. Both must have run before a row
  // becomes current, because `poPresunu` writes to the controls of both panels.
  P_Sablony = panel(false);
  P_SablonyPC = panel(true);
  lay->addWidget(P_Sablony);
  lay->addWidget(P_SablonyPC);

  const auto akce = [this](const char *nazev, const QString &text, const QString &napoveda) {
    return hx::ui::akceOkna(this, nazev, text, napoveda);
  };
  Act_OpravaSablony = akce("Act_OpravaSablony", QStringLiteral("Úprava šablony"), QStringLiteral("Úprava tiskové šablony"));
  Act_NovaSablona = akce("Act_NovaSablona", QStringLiteral("Nová šablona"), QStringLiteral("Nová tisková šablona"));
  Act_ZruseniSablony = akce("Act_ZruseniSablony", QStringLiteral("Zrušení šablony"), QStringLiteral("Zrušení tiskové šablony"));
  Act_Zavrit = akce("Act_Zavrit", QStringLiteral("Zavřít"), QString());
  auto *tl = new QHBoxLayout;
  for (QAction *a : {Act_OpravaSablony, Act_NovaSablona, Act_ZruseniSablony})
    tl->addWidget(tlacitko(a, this));
  tl->addStretch();
  QPushButton *zavrit = tlacitko(Act_Zavrit, this);
  zavrit->setDefault(true);
  TlacitkoZrusit = zavrit;
  tl->addWidget(zavrit);
  lay->addLayout(tl);

  connect(Act_OpravaSablony, &QAction::triggered, this, &THX_F_REP119::OpravaSablony);
  connect(Act_NovaSablona, &QAction::triggered, this, &THX_F_REP119::NovaSablona);
  connect(Act_ZruseniSablony, &QAction::triggered, this, &THX_F_REP119::ZruseniSablony);
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  // Ignored during loading: `NactiNastaveniSablon` sets this box and the radio buttons under
  // `PlneniPoli` and then calls `nastavPanely` once itself.
  connect(CB_NastaveniProPC, &QCheckBox::toggled, this, [this] {
    if (!PlneniPoli)
      nastavPanely();
  });
  // The two radio buttons exclude each other, so watching this one catches a switch in either
  // direction.
  connect(RB_PC, &QRadioButton::toggled, this, [this] {
    if (!PlneniPoli)
      nastavPanely();
  });
  // The lists must be filled before `NactiNastaveniTiskaren`, which finds the saved printer by its
  // name among their entries.
  NaplnTiskarny(CB_ZvolenaTiskarna);
  NaplnTiskarny(CB_ZvolenaTiskarnaPC);
  resize(620, 560);
  setFixedSize(620, 560);
}

THX_F_REP119::~THX_F_REP119() = default;

// Builds the grid, offsets and printer choice of one scope. The two panels differ in object names,
// one caption and the fields they write, so a control added here appears in both and needs a
// member for each scope.
QWidget *THX_F_REP119::panel(bool proPc) {
  auto *p = new QWidget(this);
  p->setObjectName(proPc ? QStringLiteral("P_SablonyPC") : QStringLiteral("P_Sablony"));
  auto *lay = new QHBoxLayout(p);
  lay->setContentsMargins(0, 0, 0, 0);
  auto *g = new QTableWidget(0, 2, p);
  g->setObjectName(proPc ? QStringLiteral("G_TiskoveSablonyPC") : QStringLiteral("G_TiskoveSablony"));
  g->setHorizontalHeaderLabels({QStringLiteral("Název šablony"), QStringLiteral("Použ.")});
  g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  g->verticalHeader()->hide();
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Needed for the Space key on the use column, which `eventFilter` handles for both grids.
  g->installEventFilter(this);
  lay->addWidget(g, 1);
  auto *vpravo = new QVBoxLayout;
  auto *gs = new QGroupBox(proPc ? QStringLiteral("Nastavení tiskové šablony pro tento počítač") : QStringLiteral("Nastavení tiskové šablony"), p);
  auto *f = new QFormLayout(gs);
  auto *jmeno = new QLabel(gs);
  jmeno->setObjectName(proPc ? QStringLiteral("L_SablonaPC") : QStringLiteral("L_Sablona"));
  jmeno->setWordWrap(true);
  f->addRow(jmeno);
  auto *horni = new QSpinBox(gs);
  horni->setObjectName(proPc ? QStringLiteral("E_HorniOkrajPC") : QStringLiteral("E_HorniOkraj"));
  auto *levy = new QSpinBox(gs);
  levy->setObjectName(proPc ? QStringLiteral("E_LevyOkrajPC") : QStringLiteral("E_LevyOkraj"));
  // The spin box limits what it shows, not what is stored: a loaded offset of 150 displays as 100,
  // yet the list keeps 150 until the user changes the value, because the handler is muted during
  // the fill.
  for (QSpinBox *s : {horni, levy})
    s->setRange(-100, 100);
  f->addRow(QStringLiteral("Horní okraj (mm):"), horni);
  f->addRow(QStringLiteral("Levý okraj (mm):"), levy);
  vpravo->addWidget(gs);
  auto *gt = new QGroupBox(QStringLiteral("Volba tiskárny"), p);
  auto *t = new QVBoxLayout(gt);
  auto *vychozi = new QCheckBox(QStringLiteral("Tisknout na výchozí tiskárnu"), gt);
  vychozi->setObjectName(proPc ? QStringLiteral("CB_TiskNaVychoziTiskarnuPC") : QStringLiteral("CB_TiskNaVychoziTiskarnu"));
  t->addWidget(vychozi);
  t->addWidget(new QLabel(QStringLiteral("Tisknout na zvolenou tiskárnu:"), gt));
  auto *tiskarna = new QComboBox(gt);
  tiskarna->setObjectName(proPc ? QStringLiteral("CB_ZvolenaTiskarnaPC") : QStringLiteral("CB_ZvolenaTiskarna"));
  t->addWidget(tiskarna);
  // `toggled` fires only on a change. The starting states already agree, the box being unchecked
  // and the list enabled, so nothing has to be set here.
  connect(vychozi, &QCheckBox::toggled, tiskarna, [tiskarna](bool v) { tiskarna->setEnabled(!v); });
  vpravo->addWidget(gt);
  vpravo->addStretch();
  lay->addLayout(vpravo);
  if (proPc) {
    G_TiskoveSablonyPC = g;
    L_SablonaPC = jmeno;
    E_HorniOkrajPC = horni;
    E_LevyOkrajPC = levy;
    CB_TiskNaVychoziTiskarnuPC = vychozi;
    CB_ZvolenaTiskarnaPC = tiskarna;
  } else {
    G_TiskoveSablony = g;
    L_Sablona = jmeno;
    E_HorniOkraj = horni;
    E_LevyOkraj = levy;
    CB_TiskNaVychoziTiskarnu = vychozi;
    CB_ZvolenaTiskarna = tiskarna;
  }
  // `poPresunu` moves the current cell of the other grid, which raises this signal again; the
  // guard stops that recursion.
  connect(g, &QTableWidget::currentCellChanged, this, [this] {
    if (!PlneniPoli)
      poPresunu();
  });
  // Only the use column changes the mark; a click on the name just makes the row current.
  connect(g, &QTableWidget::cellClicked, this, [this](int, int sloupec) {
    if (sloupec == 1)
      ZvolSablonu();
  });
  // Ties a spin box to its field in the list. The scope and the direction pick one of four fields:
  // in the computer's panel, setting the left offset to 5 on row 2 stores 5 in
  // `MD_TiskoveSablony[2].lOkrajPC`.
  const auto okraj = [this, proPc](QSpinBox *s, bool jeHorni) {
    connect(s, &QSpinBox::valueChanged, this, [this, proPc, jeHorni](int v) {
      // Without the `PlneniPoli` test the fill in `poPresunu` would be written back as a user's
      // edit, with the limited value of the spin box.
      const int i = Aktualni();
      if (PlneniPoli || i < 0)
        return;
      TSablonaVykazuJizd &r = MD_TiskoveSablony[i];
      (proPc ? (jeHorni ? r.hOkrajPC : r.lOkrajPC) : (jeHorni ? r.hOkraj : r.lOkraj)) = v;
    });
  };
  okraj(horni, true);
  okraj(levy, false);
  return p;
}

QString THX_F_REP119::pc() const { return hx::tisk::zdrojKatalogu().pocitac(); }
QString THX_F_REP119::uzivatel() const { return hx::tisk::zdrojKatalogu().uzivatel(); }
// Both conditions are needed: clearing the box only disables the radio group, so `RB_PC` can stay
// checked while the user-wide scope is in force.
bool THX_F_REP119::ProPC() const { return CB_NastaveniProPC->isChecked() && RB_PC->isChecked(); }
QTableWidget *THX_F_REP119::grid() const { return ProPC() ? G_TiskoveSablonyPC : G_TiskoveSablony; }
// The row serves as a list index because `zobrazSeznam` refills both grids in list order. Gives -1
// when no row is current, and callers must test for it before indexing.
int THX_F_REP119::Aktualni() const {
  const int r = grid()->currentRow();
  return r >= 0 && r < MD_TiskoveSablony.size() ? r : -1;
}

// Starts a new list from the index and then adds the rows of `TiskoveSablony`. Marks are false and
// offsets zero until `NactiNastaveniSablon` runs, so calling this alone discards the settings held
// in memory.
void THX_F_REP119::NactiSablony() {
  MD_TiskoveSablony.clear();
  for (const TSablonaIndexu &s : hx::tisk::NactiIndexSablon())
    if (s.formular == kFormular)
      MD_TiskoveSablony << TSablonaVykazuJizd{s.id, s.jmeno};
  const std::unique_ptr<THX_Spojeni> spojeni = HX_F_DM->VytvorADOConnection();
  if (!spojeni)
    throw EHX_Databaze(QStringLiteral("Spojení s databází nelze otevřít."));
  hx::data::Transakce t(spojeni->db());
  for (QSqlQuery q = hx::data::spust(spojeni->db(), QStringLiteral("select id, jmeno from TiskoveSablony where formular = ?"), {kFormular}); q.next();)
    MD_TiskoveSablony << TSablonaVykazuJizd{q.value(0).toUuid(), q.value(1).toString()};
  t.commit();
}

// Spreads the user's stored rows over the templates loaded before, sorts the list and shows the
// right panel. A row whose template is not in the list is skipped.
void THX_F_REP119::NactiNastaveniSablon() {
  const std::unique_ptr<THX_Spojeni> spojeni = HX_F_DM->VytvorADOConnection();
  if (!spojeni)
    throw EHX_Databaze(QStringLiteral("Spojení s databází nelze otevřít."));
  hx::data::Transakce t(spojeni->db());
  bool radkyPC = false;
  // A null and an empty `pc` both mean the user-wide scope. Rows of other computers are not read.
  QSqlQuery q = hx::data::spust(spojeni->db(),
                                QStringLiteral("select sablonaId, pc, pouziti, levyOkraj, horniOkraj from TiskoveSablonyNastaveni where formular = ? "
                                               "and UserName = ? and (pc is null or pc = '' or pc = ?)"),
                                {kFormular, uzivatel(), pc()});
  while (q.next()) {
    const auto it = std::find_if(MD_TiskoveSablony.begin(), MD_TiskoveSablony.end(), [&q](const auto &r) { return r.id == q.value(0).toUuid(); });
    if (it == MD_TiskoveSablony.end())
      continue;
    if (!q.value(1).toString().isEmpty()) {
      // Both marks take the value of `pouziti`, so they are equal after every load; the
      // `vychoziSablona` column is not read.
      it->pouzitiPC = it->vychoziSablonaPC = zCisla(q.value(2));
      it->lOkrajPC = q.value(3).toInt();
      it->hOkrajPC = q.value(4).toInt();
      // Any row of this computer switches its scope on, even one without a mark. This restores the
      // check box, since `UlozNastaveniSablon` writes such rows only while the box is checked.
      radkyPC = true;
    } else {
      it->pouziti = it->vychoziSablona = zCisla(q.value(2));
      it->lOkraj = q.value(3).toInt();
      it->hOkraj = q.value(4).toInt();
    }
  }
  t.commit();
  // Setting the box and the radio button would otherwise run `nastavPanely` up to twice, before
  // the list is sorted.
  PlneniPoli = true;
  CB_NastaveniProPC->setChecked(radkyPC);
  (radkyPC ? RB_PC : RB_Obecna)->setChecked(true);
  PlneniPoli = false;
  // Names compare by character code, not by Czech collation, so "Šablona" comes after "Zkouška".
  // Equal names keep their load order.
  std::stable_sort(MD_TiskoveSablony.begin(), MD_TiskoveSablony.end(), [](const auto &a, const auto &b) { return a.jmeno < b.jmeno; });
  const auto vychozi = std::find_if(MD_TiskoveSablony.cbegin(), MD_TiskoveSablony.cend(), [](const auto &r) { return r.vychoziSablona; });
  // Makes the user-wide template current, or the first row when none is marked. `nastavPanely`
  // then keeps that row if the shown scope has no mark of its own; in an empty list no row becomes
  // current.
  zobrazSeznam(vychozi == MD_TiskoveSablony.cend() ? 0 : int(vychozi - MD_TiskoveSablony.cbegin()));
  nastavPanely();
}

// Reads the printer choice of both scopes. With no stored parameter the default printer is
// checked; a saved printer missing from the list leaves the combo box without a selection.
void THX_F_REP119::NactiNastaveniTiskaren() {
  const auto nacti = [](const QString &nazev, QCheckBox *vychozi, QComboBox *tiskarna) {
    TRec_Params p{QStringLiteral("HX_F_REP119"), QStringLiteral("tiskNaVychoziTiskarnu") + nazev, {}};
    vychozi->setChecked(!NactiParametr(p) || jePravda(p.paramValue));
    TRec_Params t{QStringLiteral("HX_F_REP119"), QStringLiteral("zvolenaTiskarna") + nazev, {}};
    tiskarna->setCurrentIndex(NactiParametr(t) ? tiskarna->findText(t.paramValue, Qt::MatchExactly) : -1);
  };
  nacti(QString(), CB_TiskNaVychoziTiskarnu, CB_ZvolenaTiskarna);
  // The computer's name is part of the parameter name: on a computer called ORDINACE the printer
  // is read from `zvolenaTiskarna_PC_ORDINACE`. `UlozNastaveniTiskaren` must build the same
  // suffix.
  nacti(QStringLiteral("_PC_") + pc(), CB_TiskNaVychoziTiskarnuPC, CB_ZvolenaTiskarnaPC);
}

// Replaces the stored settings instead of updating them: the user's rows for the user-wide scope
// and this computer are deleted and written anew from the list, in one transaction committed after
// the last insert.
void THX_F_REP119::UlozNastaveniSablon() {
  const std::unique_ptr<THX_Spojeni> spojeni = HX_F_DM->VytvorADOConnectionUpdate();
  if (!spojeni)
    throw EHX_Databaze(QStringLiteral("Spojení s databází nelze otevřít."));
  const QSqlDatabase db = spojeni->db();
  hx::data::Transakce t(db);
  // The condition matches the rows `NactiNastaveniSablon` reads. The user's settings on other
  // computers stay as they are.
  hx::data::spust(db, QStringLiteral("delete from TiskoveSablonyNastaveni where UserName = ? and formular = ? and (pc is null or pc = '' or pc = ?)"),
                  {uzivatel(), kFormular, pc()});
  const QString vloz = QStringLiteral("insert into TiskoveSablonyNastaveni (sablonaId, formular, UserName, pc, pouziti, vychoziSablona, "
                                      "levyOkraj, horniOkraj) values (?, ?, ?, ?, ?, ?, ?, ?)");
  // Each template gets a row, marked or not, so that its offsets are kept. Three templates give
  // three rows, or six with the computer's scope on; with it off, the computer's rows stay
  // deleted. Both mark columns are written from the use mark.
  for (const TSablonaVykazuJizd &r : std::as_const(MD_TiskoveSablony)) {
    hx::data::spust(db, vloz, {r.id, kFormular, uzivatel(), QString(), int(r.pouziti), int(r.pouziti), r.lOkraj, r.hOkraj});
    if (CB_NastaveniProPC->isChecked())
      hx::data::spust(db, vloz, {r.id, kFormular, uzivatel(), pc(), int(r.pouzitiPC), int(r.pouzitiPC), r.lOkrajPC, r.hOkrajPC});
  }
  t.commit();
}

// Stores the printers of the user-wide scope and, while the box is checked, of this computer.
void THX_F_REP119::UlozNastaveniTiskaren() {
  const auto uloz = [](const QString &nazev, QCheckBox *vychozi, QComboBox *tiskarna) {
    UlozParametr({QStringLiteral("HX_F_REP119"), QStringLiteral("tiskNaVychoziTiskarnu") + nazev, vychozi->isChecked() ? QStringLiteral("-1") : QStringLiteral("0")});
    // The printer's name is saved even when the default printer is chosen, so the earlier
    // selection is back when the box is unchecked later.
    UlozParametr({QStringLiteral("HX_F_REP119"), QStringLiteral("zvolenaTiskarna") + nazev, tiskarna->currentText()});
  };
  uloz(QString(), CB_TiskNaVychoziTiskarnu, CB_ZvolenaTiskarna);
  const QString pcNazev = QStringLiteral("_PC_") + pc();
  if (CB_NastaveniProPC->isChecked()) {
    uloz(pcNazev, CB_TiskNaVychoziTiskarnuPC, CB_ZvolenaTiskarnaPC);
  } else {
    // Removing both parameters matches the deletion of this computer's template rows: the next
    // load finds none and falls back to the default printer.
    SmazParametr({QStringLiteral("HX_F_REP119"), QStringLiteral("tiskNaVychoziTiskarnu") + pcNazev, {}});
    SmazParametr({QStringLiteral("HX_F_REP119"), QStringLiteral("zvolenaTiskarna") + pcNazev, {}});
  }
}

// The two parts are saved separately. If the first throws, the printers are not written.
void THX_F_REP119::uloz() {
  UlozNastaveniSablon();
  UlozNastaveniTiskaren();
}

// Redraws both grids from the list and makes the given row current in both. An index outside the
// list, such as the default -1, leaves the current cell alone.
void THX_F_REP119::zobrazSeznam(int aktualni) {
  PlneniPoli = true;
  for (QTableWidget *g : {G_TiskoveSablony, G_TiskoveSablonyPC}) {
    const bool proPc = g == G_TiskoveSablonyPC;
    g->setRowCount(int(MD_TiskoveSablony.size()));
    for (int i = 0; i < MD_TiskoveSablony.size(); ++i) {
      const TSablonaVykazuJizd &r = MD_TiskoveSablony[i];
      g->setItem(i, 0, new QTableWidgetItem(r.jmeno));
      auto *pouziti = new QTableWidgetItem;
      // Without `ItemIsUserCheckable` Qt does not flip the box on a click by itself. The mark
      // changes in `ZvolSablonu`, which clears the other rows and redraws.
      pouziti->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      pouziti->setCheckState((proPc ? r.pouzitiPC : r.pouziti) ? Qt::Checked : Qt::Unchecked);
      g->setItem(i, 1, pouziti);
    }
    if (aktualni >= 0 && aktualni < g->rowCount())
      g->setCurrentCell(aktualni, 0);
  }
  // The flag is lowered first because `poPresunu` raises and lowers it itself. The call is needed
  // since the signals of the refill were ignored.
  PlneniPoli = false;
  poPresunu();
}

// Shows the panel of the scope in force and makes its marked template current, or keeps the row
// when the scope has none. The old row still means the same template after the sort, as the list
// was sorted on loading and a stable sort leaves it unchanged.
void THX_F_REP119::nastavPanely() {
  const int predtim = Aktualni();
  const bool proPc = ProPC();
  P_SablonyPC->setVisible(proPc);
  P_Sablony->setVisible(!proPc);
  std::stable_sort(MD_TiskoveSablony.begin(), MD_TiskoveSablony.end(), [](const auto &a, const auto &b) { return a.jmeno < b.jmeno; });
  const auto vychozi = std::find_if(MD_TiskoveSablony.cbegin(), MD_TiskoveSablony.cend(),
                                    [proPc](const auto &r) { return proPc ? r.vychoziSablonaPC : r.vychoziSablona; });
  zobrazSeznam(vychozi != MD_TiskoveSablony.cend() ? int(vychozi - MD_TiskoveSablony.cbegin()) : predtim);
}

// Editing and deleting need a current template; creating does not, so `Act_NovaSablona` stays as
// it is. The radio group is open only while this computer may have its own settings.
void THX_F_REP119::nastavAkce() {
  const bool radek = Aktualni() >= 0;
  Act_OpravaSablony->setEnabled(radek);
  Act_ZruseniSablony->setEnabled(radek);
  RG_Platnost->setEnabled(CB_NastaveniProPC->isChecked());
}

// Takes the row from the shown grid, brings the other grid to it and fills the fields of both
// panels. It leaves `PlneniPoli` false, so a caller cannot count on the flag staying raised across
// this call.
void THX_F_REP119::poPresunu() {
  const int i = Aktualni();
  PlneniPoli = true;
  // Both panels follow the one current template.
  for (QTableWidget *g : {G_TiskoveSablony, G_TiskoveSablonyPC})
    if (i >= 0 && g->currentRow() != i)
      g->setCurrentCell(i, 0);
  // With no current row a blank record empties the labels and sets the offsets to zero.
  const TSablonaVykazuJizd r = i >= 0 ? MD_TiskoveSablony[i] : TSablonaVykazuJizd{};
  L_Sablona->setText(r.jmeno);
  L_SablonaPC->setText(r.jmeno);
  E_HorniOkraj->setValue(r.hOkraj);
  E_LevyOkraj->setValue(r.lOkraj);
  E_HorniOkrajPC->setValue(r.hOkrajPC);
  E_LevyOkrajPC->setValue(r.lOkrajPC);
  PlneniPoli = false;
  nastavAkce();
}

// Keeps at most one template marked in the shown scope. With row 1 marked, choosing row 2 leaves
// only row 2 marked; choosing row 2 again leaves none. The other scope is not touched.
void THX_F_REP119::ZvolSablonu() {
  const int i = Aktualni();
  if (i < 0)
    return;
  const bool proPc = ProPC();
  // Returns references into the record, so assigning to the unpacked names below changes the list
  // itself.
  const auto znacka = [proPc](TSablonaVykazuJizd &r) -> std::pair<bool &, bool &> {
    return proPc ? std::pair<bool &, bool &>{r.pouzitiPC, r.vychoziSablonaPC} : std::pair<bool &, bool &>{r.pouziti, r.vychoziSablona};
  };
  // Read before the loop, which overwrites this mark.
  const bool bylaVychozi = znacka(MD_TiskoveSablony[i]).second;
  for (int j = 0; j < MD_TiskoveSablony.size(); ++j) {
    auto [pouziti, vychozi] = znacka(MD_TiskoveSablony[j]);
    pouziti = vychozi = (j == i && !bylaVychozi);
  }
  zobrazSeznam(i);
}

// Reloads everything from the database, so callers save with `uloz` first or lose their edits. An
// id that is not found, such as the null one passed after a deletion, leaves the row chosen by
// `NactiNastaveniSablon`.
void THX_F_REP119::znovuNacti(const QUuid &aktualni) {
  NactiSablony();
  NactiNastaveniSablon();
  for (int i = 0; i < MD_TiskoveSablony.size(); ++i)
    if (MD_TiskoveSablony[i].id == aktualni)
      zobrazSeznam(i);
}

// Saves first, even if the right is then refused, because the reload at the end replaces the list.
void THX_F_REP119::NovaSablona() {
  uloz();
  if (!hx::session::MaPravo(QStringLiteral("TiskoveSablony"), OpravneniNovy, FormCaption()) || !HX_F_FastRep)
    return;
  const int i = Aktualni();
  QUuid id = i >= 0 ? MD_TiskoveSablony[i].id : QUuid();
  // A design started from nothing is kept under the driving log's key.
  HX_F_FastRep->DR_Formular = kFormular;
  const bool ulozeno = HX_F_FastRep->DesignReport(OperaceNovy, false, id);
  // Cleared whatever the result, so that the key does not stay set for a later design started
  // elsewhere.
  HX_F_FastRep->DR_Formular.clear();
  if (!ulozeno)
    return;
  NactiTiskoveSablony();
  znovuNacti(id);
}

// A template for which `SouborTiskoveSablony` gives a file belongs to the application and is not
// overwritten: it needs the right to create and is designed as a new one. Any other needs the
// right to update and is edited in place.
void THX_F_REP119::OpravaSablony() {
  uloz();
  const int i = Aktualni();
  if (i < 0 || !HX_F_FastRep)
    return;
  QUuid id = MD_TiskoveSablony[i].id;
  bool ulozeno = false;
  HX_F_FastRep->DR_Formular = kFormular;
  if (!SouborTiskoveSablony(id).isEmpty()) {
    if (!hx::session::MaPravo(QStringLiteral("TiskoveSablony"), OpravneniNovy, FormCaption())) {
      // This early return skips the clearing below, so it has to clear the key itself.
      HX_F_FastRep->DR_Formular.clear();
      return;
    }
    hx::ui::informace(this, QStringLiteral("Úprava tiskové šablony integrované v aplikaci"),
                      QStringLiteral("Vybraná tisková šablona je integrovaná do aplikace a tudíž nelze upravit.\n\n"
                                     "Upravenou šablonu bude nezbytné uložit jako novou uživatelskou tiskovou šablonu."));
    ulozeno = HX_F_FastRep->DesignReport(OperaceNovy, false, id);
  } else if (hx::session::MaPravo(QStringLiteral("TiskoveSablony"), OpravneniAktualizace, FormCaption())) {
    ulozeno = HX_F_FastRep->DesignReport(OperaceOprava, false, id);
  }
  HX_F_FastRep->DR_Formular.clear();
  if (!ulozeno)
    return;
  NactiTiskoveSablony();
  znovuNacti(id);
}

// Checks the right before saving, then refuses templates integrated in the application. The list
// is reloaded even when the user answers no, which loses nothing because `uloz` has already stored
// the edits.
void THX_F_REP119::ZruseniSablony() {
  if (!hx::session::MaPravo(QStringLiteral("TiskoveSablony"), OpravneniZruseni, FormCaption()))
    return;
  uloz();
  const int i = Aktualni();
  if (i < 0)
    return;
  const QUuid id = MD_TiskoveSablony[i].id;
  const QString titulek = QStringLiteral("Zrušení tiskové šablony integrované v aplikaci");
  if (!SouborTiskoveSablony(id).isEmpty()) {
    hx::ui::informace(this, titulek, QStringLiteral("Vybraná tisková šablona je integrovaná do aplikace a tudíž nelze zrušit!"));
    return;
  }
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, QStringLiteral("Opravdu si přejete zrušit vybranou tiskovou šablonu?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
    const std::unique_ptr<THX_Spojeni> spojeni = HX_F_DM->VytvorADOConnectionUpdate();
    if (!spojeni)
      throw EHX_Databaze(QStringLiteral("Spojení s databází nelze otevřít."));
    hx::data::Transakce t(spojeni->db());
    // The settings of every user and computer go before the template they name.
    hx::data::spust(spojeni->db(), QStringLiteral("delete from TiskoveSablonyNastaveni where sablonaId = ?"), {id});
    hx::data::spust(spojeni->db(), QStringLiteral("delete from TiskoveSablony where id = ?"), {id});
    t.commit();
    NactiTiskoveSablony();
  }
  znovuNacti(QUuid());
}

// Saves before asking, so settings are stored even when the user decides to stay. The questions
// only warn about a scope with no template in use; answering yes closes the window.
bool THX_F_REP119::FormCloseQuery() {
  uloz();
  const auto vPouziti = [this](bool proPc) {
    return std::any_of(MD_TiskoveSablony.cbegin(), MD_TiskoveSablony.cend(), [proPc](const auto &r) { return proPc ? r.pouzitiPC : r.pouziti; });
  };
  const auto opravdu = [this] {
    return hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kTitulekNastaveni,
                                       QStringLiteral("Alespoň jedna tisková šablona by měla být vybraná pro použití.\n\n"
                                                      "Opravdu ukončit nastavení tiskových šablon?"),
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
  };
  // With no user-wide template this one answer decides, and the computer's scope is not asked
  // about as well.
  if (!vPouziti(false))
    return opravdu();
  // The question comes last in the condition, so it appears only when the computer's scope is on
  // and has no mark. On a no, its panel is brought up to show where the mark is lacking.
  if (CB_NastaveniProPC->isChecked() && !vPouziti(true) && !opravdu()) {
    RB_PC->setChecked(true);
    return false;
  }
  return true;
}

// Space on the use column does what a click there does. Returning true keeps the table from
// handling the key too; on the name column the key passes on.
bool THX_F_REP119::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && (watched == G_TiskoveSablony || watched == G_TiskoveSablonyPC) &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space && static_cast<QTableWidget *>(watched)->currentColumn() == 1) {
    ZvolSablonu();
    return true;
  }
  return TVkForm::eventFilter(watched, event);
}

// The settings need the loaded templates, so the first two loads cannot be swapped. An exception
// in a load leaves before the window is shown.
void THX_F_REP119::NastavTiskVykazuJizd() {
  L_PC->setText(pc());
  L_Uzivatel->setText(uzivatel());
  NactiSablony();
  NactiNastaveniSablon();
  NactiNastaveniTiskaren();
  ShowModal();
}

namespace hx::tisk {
void NastavTiskVykazuJizd() {
  Vytvor_HX_F_REP119();
  if (HX_F_REP119)
    HX_F_REP119->NastavTiskVykazuJizd();
  Uvolni_HX_F_REP119();
}
} // namespace hx::tisk
