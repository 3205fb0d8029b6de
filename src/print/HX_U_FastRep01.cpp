// The template manager dialog.
#include "print/HX_U_FastRep01.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

// Edits the templates offered for one printout key on an in-memory list, where each entry carries
// two sets of values, one general and one for this computer. Nacti fills the list, the handlers
// change the set that RozsahPC selects, and zobraz redraws the visible page from the list, so the
// widgets merely mirror it. Aktualni is the selected index, or -1 for none, and m_plneni silences
// the widgets' signals while code fills them. Changes to settings reach the database through
// UlozNastaveni, which runs on closing and before a template is created, edited or deleted,
// because those paths may reload the list.
HX_FORMULAR(THX_F_FastRep01, HX_F_FastRep01)

using hx::tisk::TNastaveniSablony;

namespace {

const char *const kTitulek = "Tiskové šablony";

// The column numbers are shared knowledge: 0 is the name, 1 the use mark, 2 the default mark.
// zobraz, the cellClicked handler and eventFilter address them by number, so a new or moved column
// must be changed there too. Cells cannot be edited in place; the marks change through the
// toggling methods.
QTableWidget *mrizka(QWidget *rodic, const char *nazev) {
  auto *g = new QTableWidget(0, 3, rodic);
  g->setObjectName(QLatin1String(nazev));
  g->setHorizontalHeaderLabels({QStringLiteral("Název šablony"), QStringLiteral("Použ."), QStringLiteral("Vých.")});
  g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  g->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  g->verticalHeader()->hide();
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setMinimumWidth(420);
  return g;
}

} // namespace

THX_F_FastRep01::THX_F_FastRep01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_FastRep01"));
  setFormCaption(QString::fromUtf8(kTitulek));
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *hlavni = new QVBoxLayout(this);
  auto *info = new QHBoxLayout;
  info->addWidget(new QLabel(QStringLiteral("Přehled šablon"), this));
  info->addStretch();
  info->addWidget(new QLabel(QStringLiteral("Počítač:"), this));
  L_Pocitac = new QLabel(this);
  L_Pocitac->setObjectName(QStringLiteral("L_Pocitac"));
  info->addWidget(L_Pocitac);
  info->addSpacing(20);
  info->addWidget(new QLabel(QStringLiteral("Uživatel:"), this));
  L_Uzivatel = new QLabel(this);
  L_Uzivatel->setObjectName(QStringLiteral("L_Uzivatel"));
  info->addWidget(L_Uzivatel);
  hlavni->addLayout(info);

  P_Panely = new QStackedWidget(this);
  // Builds one page of the stack and stores its widgets in the members of the chosen scope. Both
  // pages get the same handlers, which work on Aktualni and the shared list, so nothing has to be
  // copied when the scope changes.
  const auto panel = [this](bool pc) {
    auto *w = new QWidget(P_Panely);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    QTableWidget *g = mrizka(w, pc ? "G_SablonyPC" : "G_Sablony");
    l->addWidget(g, 1);
    auto *box = new QGroupBox(pc ? QStringLiteral("Nastavení tiskové šablony pro tento počítač") : QStringLiteral("Nastavení tiskové šablony"), w);
    auto *f = new QFormLayout(box);
    auto *jmeno = new QLabel(box);
    jmeno->setObjectName(pc ? QStringLiteral("L_JmenoPC") : QStringLiteral("L_Jmeno"));
    jmeno->setWordWrap(true);
    f->addRow(jmeno);
    auto *horni = new QSpinBox(box);
    horni->setObjectName(pc ? QStringLiteral("SE_HorniOkrajPC") : QStringLiteral("SE_HorniOkraj"));
    horni->setRange(-100, 100);
    auto *levy = new QSpinBox(box);
    levy->setObjectName(pc ? QStringLiteral("SE_LevyOkrajPC") : QStringLiteral("SE_LevyOkraj"));
    levy->setRange(-100, 100);
    f->addRow(QStringLiteral("Horní okraj (mm):"), horni);
    f->addRow(QStringLiteral("Levý okraj (mm):"), levy);
    auto *vych = new QCheckBox(QStringLiteral("Výchozí tisková šablona"), box);
    vych->setObjectName(pc ? QStringLiteral("CB_VychoziPC") : QStringLiteral("CB_Vychozi"));
    auto *pouz = new QCheckBox(QStringLiteral("Použití tiskové šablony"), box);
    pouz->setObjectName(pc ? QStringLiteral("CB_PouzitiPC") : QStringLiteral("CB_Pouziti"));
    f->addRow(vych);
    f->addRow(pouz);
    l->addWidget(box);
    P_Panely->addWidget(w);
    (pc ? G_SablonyPC : G_Sablony) = g;
    (pc ? L_JmenoPC : L_Jmeno) = jmeno;
    (pc ? SE_HorniOkrajPC : SE_HorniOkraj) = horni;
    (pc ? SE_LevyOkrajPC : SE_LevyOkraj) = levy;
    (pc ? CB_VychoziPC : CB_Vychozi) = vych;
    (pc ? CB_PouzitiPC : CB_Pouziti) = pouz;
    // Lets eventFilter take the Space key before the table handles it.
    g->installEventFilter(this);
    // A row of -1 arrives when the table loses its current cell, and zobraz itself moves the
    // current cell; both are ignored, otherwise filling the table would re-enter zobraz.
    connect(g, &QTableWidget::currentCellChanged, this, [this](int r) {
      if (!m_plneni && r >= 0) {
        Aktualni = r;
        zobraz();
      }
    });
    connect(g, &QTableWidget::cellClicked, this, [this](int r, int c) {
      if (c == 1)
        PrepniPouziti(r);
      else if (c == 2)
        PrepniVychozi(r);
    });
    // The clicked signal comes from the user and not from setChecked, so zobraz can set the box
    // without toggling the template. The click has already flipped the box; PrepniPouziti flips
    // the list entry and zobraz then sets the box from it.
    connect(pouz, &QCheckBox::clicked, this, [this] {
      if (!m_plneni && Aktualni >= 0)
        PrepniPouziti(Aktualni);
    });
    connect(vych, &QCheckBox::clicked, this, [this] {
      if (!m_plneni && Aktualni >= 0)
        PrepniVychozi(Aktualni);
    });
    // Writes an offset straight into the selected entry. No redraw follows, because the grid does
    // not show offsets. The m_plneni test matters here: valueChanged also fires for setValue, so
    // it would otherwise run while zobraz loads another template's numbers.
    const auto okraj = [this, pc](QSpinBox *s, bool horniOkraj) {
      connect(s, &QSpinBox::valueChanged, this, [this, pc, horniOkraj](int v) {
        if (m_plneni || Aktualni < 0)
          return;
        TNastaveniSablony &t = MD_TiskoveSablony[Aktualni];
        (pc ? (horniOkraj ? t.hOkrajPC : t.lOkrajPC) : (horniOkraj ? t.hOkraj : t.lOkraj)) = v;
      });
    };
    okraj(horni, true);
    okraj(levy, false);
  };
  // The order of these two calls fixes the page indexes: 0 is the general page, 1 the computer
  // page, as zmenaRozsahu expects.
  panel(false);
  panel(true);
  hlavni->addWidget(P_Panely, 1);

  auto *rozsah = new QHBoxLayout;
  CB_NastaveniPC = new QCheckBox(QStringLiteral("Umožnit nastavení pro  tento počítač"), this);
  CB_NastaveniPC->setObjectName(QStringLiteral("CB_NastaveniPC"));
  rozsah->addWidget(CB_NastaveniPC);
  RG_Rozsah = new QGroupBox(QStringLiteral("Rozsah platnosti"), this);
  RG_Rozsah->setObjectName(QStringLiteral("RG_Rozsah"));
  auto *rl = new QHBoxLayout(RG_Rozsah);
  RB_Obecna = new QRadioButton(QStringLiteral("Obecná platnost"), RG_Rozsah);
  RB_Obecna->setObjectName(QStringLiteral("RB_Obecna"));
  RB_PouzePC = new QRadioButton(QStringLiteral("Pouze pro tento počítač"), RG_Rozsah);
  RB_PouzePC->setObjectName(QStringLiteral("RB_PouzePC"));
  RB_Obecna->setChecked(true);
  rl->addWidget(RB_Obecna);
  rl->addWidget(RB_PouzePC);
  rozsah->addWidget(RG_Rozsah);
  rozsah->addStretch();
  hlavni->addLayout(rozsah);
  connect(CB_NastaveniPC, &QCheckBox::toggled, this, [this] { zmenaRozsahu(); });
  // One radio button is enough to watch: the two exclude each other, so choosing the general one
  // also toggles this one.
  connect(RB_PouzePC, &QRadioButton::toggled, this, [this] { zmenaRozsahu(); });

  auto *tlacitka = new QHBoxLayout;
  const auto tlacitko = [this, tlacitka](const QString &text, const char *nazev) {
    auto *b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(nazev));
    b->setAutoDefault(false);
    tlacitka->addWidget(b);
    return b;
  };
  B_Nahoru = tlacitko(QStringLiteral("Šablona nahoru"), "B_Nahoru");
  B_Dolu = tlacitko(QStringLiteral("Šablona dolu"), "B_Dolu");
  tlacitka->addStretch();
  B_Uprava = tlacitko(QStringLiteral("Úprava šablony"), "B_Uprava");
  B_Nova = tlacitko(QStringLiteral("Nová šablona"), "B_Nova");
  B_Zruseni = tlacitko(QStringLiteral("Zrušení šablony"), "B_Zruseni");
  B_Zavrit = tlacitko(QStringLiteral("Zavřít"), "B_Zavrit");
  TlacitkoZrusit = B_Zavrit;
  hlavni->addLayout(tlacitka);
  // The steps are 11 because Preciskuj numbers the entries 10 apart; one more than the gap carries
  // an entry just past its neighbour. See Posun.
  connect(B_Nahoru, &QPushButton::clicked, this, [this] { Posun(-11); });
  connect(B_Dolu, &QPushButton::clicked, this, [this] { Posun(11); });
  connect(B_Uprava, &QPushButton::clicked, this, &THX_F_FastRep01::UpravaSablony);
  connect(B_Nova, &QPushButton::clicked, this, &THX_F_FastRep01::NovaSablona);
  connect(B_Zruseni, &QPushButton::clicked, this, &THX_F_FastRep01::ZruseniSablony);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  resize(820, 420);
  NactiPoziciOkna(this, true);
}

// The window position read at the end of the constructor is stored when the object is destroyed,
// not at each closing of the dialog.
THX_F_FastRep01::~THX_F_FastRep01() { UlozPoziciOkna(this, true); }

// Opens the connection at first use and keeps it for the life of the dialog. Failure to get one is
// thrown as EHX_Databaze, so callers handle it like any other database error.
QSqlDatabase THX_F_FastRep01::db() {
  if (!m_spojeni)
    m_spojeni = HX_F_DM->VytvorADOConnectionUpdate();
  if (!m_spojeni)
    throw EHX_Databaze(QStringLiteral("Spojení s databází nelze otevřít."));
  return m_spojeni->db();
}

bool THX_F_FastRep01::RozsahPC() const { return CB_NastaveniPC->isChecked() && RB_PouzePC->isChecked(); }

// The key and the offset permission must be set before Nacti, which passes both to the loading
// functions. Without the permission the offset boxes of both scopes stay visible but disabled.
void THX_F_FastRep01::NastavTiskoveSablonyFormulare(const QString &formular, bool moznost) {
  Formular = formular;
  MoznostNastavitPozici = moznost;
  L_Pocitac->setText(hx::tisk::zdrojKatalogu().pocitac());
  L_Uzivatel->setText(hx::tisk::zdrojKatalogu().uzivatel());
  for (QSpinBox *s : {SE_HorniOkraj, SE_LevyOkraj, SE_HorniOkrajPC, SE_LevyOkrajPC})
    s->setEnabled(moznost);
  Nacti();
  ShowModal();
}

void THX_F_FastRep01::Nacti() {
  // The selection is remembered by id, because the list is replaced below and an old index could
  // then point to another template or past the end.
  const QUuid predtim = Aktualni >= 0 && Aktualni < MD_TiskoveSablony.size() ? MD_TiskoveSablony[Aktualni].id : QUuid();
  MD_TiskoveSablony = hx::tisk::NactiSablonyFormulare(db(), Formular);
  const bool pc = hx::tisk::NactiNastaveniSablon(db(), hx::tisk::zdrojKatalogu().uzivatel(), hx::tisk::zdrojKatalogu().pocitac(),
                                                 Formular, MoznostNastavitPozici, MD_TiskoveSablony);
  // Ticking the boxes emits toggled; the flag keeps zmenaRozsahu from running on a half-restored
  // scope. It is called once at the end instead.
  m_plneni = true;
  if (pc) {
    CB_NastaveniPC->setChecked(true);
    RB_PouzePC->setChecked(true);
  }
  m_plneni = false;
  // The old index means nothing in the new list, so it is dropped before Preciskuj, which would
  // otherwise follow whichever template now stands there.
  Aktualni = -1;
  Preciskuj();
  for (int i = 0; i < MD_TiskoveSablony.size() && Aktualni < 0; ++i)
    if (MD_TiskoveSablony[i].vychoziSablona)
      Aktualni = i;
  if (!predtim.isNull())
    for (int i = 0; i < MD_TiskoveSablony.size(); ++i)
      if (MD_TiskoveSablony[i].id == predtim)
        Aktualni = i;
  // With no default and no remembered template the first row is taken; an empty list leaves -1.
  if (Aktualni < 0 && !MD_TiskoveSablony.isEmpty())
    Aktualni = 0;
  zmenaRozsahu();
}

// Sorts by the active scope's order and renumbers that scope as 10, 20, 30 and so on, leaving the
// other scope's numbers alone. The selection follows its template by id, since the sort moves
// entries between indexes.
void THX_F_FastRep01::Preciskuj() {
  const bool pc = RozsahPC();
  const QUuid aktualni = Aktualni >= 0 && Aktualni < MD_TiskoveSablony.size() ? MD_TiskoveSablony[Aktualni].id : QUuid();
  // Equal order numbers fall back to the name, compared case-sensitively; entries equal in both
  // keep their previous sequence.
  std::stable_sort(MD_TiskoveSablony.begin(), MD_TiskoveSablony.end(), [pc](const TNastaveniSablony &a, const TNastaveniSablony &b) {
    const int pa = pc ? a.poradiPC : a.poradi, pb = pc ? b.poradiPC : b.poradi;
    if (pa != pb)
      return pa < pb;
    return QString::compare(a.jmeno, b.jmeno, Qt::CaseSensitive) < 0;
  });
  // Even gaps are restored after each sort, which is what lets Posun work with a fixed step.
  for (int i = 0; i < MD_TiskoveSablony.size(); ++i) {
    (pc ? MD_TiskoveSablony[i].poradiPC : MD_TiskoveSablony[i].poradi) = (i + 1) * 10;
    if (MD_TiskoveSablony[i].id == aktualni)
      Aktualni = i;
  }
}

// Switches the dialog to the scope given by the check box and radio buttons. The entries are
// sorted again because each scope has its own order, and this must happen before the search for
// the default, whose index depends on it.
void THX_F_FastRep01::zmenaRozsahu() {
  if (m_plneni)
    return;
  RG_Rozsah->setEnabled(CB_NastaveniPC->isChecked());
  P_Panely->setCurrentIndex(RozsahPC() ? 1 : 0);
  Preciskuj();
  const bool pc = RozsahPC();
  for (int i = 0; i < MD_TiskoveSablony.size(); ++i)
    if (pc ? MD_TiskoveSablony[i].vychoziSablonaPC : MD_TiskoveSablony[i].vychoziSablona) {
      // The scope's default becomes the selection; without one, the template selected before stays
      // selected.
      Aktualni = i;
      break;
    }
  zobraz();
}

// Redraws the active page and the button states from the list. It clears m_plneni at the end
// unconditionally, so it must not be called inside another section that relies on the flag.
void THX_F_FastRep01::zobraz() {
  m_plneni = true;
  const bool pc = RozsahPC();
  QTableWidget *g = pc ? G_SablonyPC : G_Sablony;
  g->setRowCount(int(MD_TiskoveSablony.size()));
  const auto znacka = [](bool b) {
    auto *i = new QTableWidgetItem(b ? QStringLiteral("✔") : QString());
    i->setTextAlignment(Qt::AlignCenter);
    return i;
  };
  for (int i = 0; i < MD_TiskoveSablony.size(); ++i) {
    const TNastaveniSablony &s = MD_TiskoveSablony[i];
    g->setItem(i, 0, new QTableWidgetItem(s.jmeno));
    g->setItem(i, 1, znacka(pc ? s.pouzitiPC : s.pouziti));
    g->setItem(i, 2, znacka(pc ? s.vychoziSablonaPC : s.vychoziSablona));
  }
  // The current column is kept, so repeated presses of Space go on toggling the same mark; a table
  // without a current cell starts in column 0.
  if (Aktualni >= 0)
    g->setCurrentCell(Aktualni, g->currentColumn() < 0 ? 0 : g->currentColumn());
  const bool ma = Aktualni >= 0 && Aktualni < MD_TiskoveSablony.size();
  // With nothing selected a default-constructed entry fills the offset boxes, while the name and
  // both check boxes are emptied explicitly.
  const TNastaveniSablony s = ma ? MD_TiskoveSablony[Aktualni] : TNastaveniSablony();
  (pc ? L_JmenoPC : L_Jmeno)->setText(ma ? s.jmeno : QString());
  (pc ? SE_HorniOkrajPC : SE_HorniOkraj)->setValue(pc ? s.hOkrajPC : s.hOkraj);
  (pc ? SE_LevyOkrajPC : SE_LevyOkraj)->setValue(pc ? s.lOkrajPC : s.lOkraj);
  (pc ? CB_VychoziPC : CB_Vychozi)->setChecked(ma && (pc ? s.vychoziSablonaPC : s.vychoziSablona));
  (pc ? CB_PouzitiPC : CB_Pouziti)->setChecked(ma && (pc ? s.pouzitiPC : s.pouziti));
  B_Nahoru->setEnabled(ma && Aktualni > 0);
  B_Dolu->setEnabled(ma && Aktualni + 1 < MD_TiskoveSablony.size());
  B_Uprava->setEnabled(ma);
  B_Zruseni->setEnabled(ma);
  m_plneni = false;
}

// Moves the selected template by one place through its order number. With 10, 20, 30 and the third
// selected, -11 gives 19, which sorts between 10 and 20, and Preciskuj renumbers to 10, 20, 30.
// Downwards, the first becomes 21 and lands behind 20.
void THX_F_FastRep01::Posun(int oKolik) {
  if (Aktualni < 0)
    return;
  TNastaveniSablony &s = MD_TiskoveSablony[Aktualni];
  (RozsahPC() ? s.poradiPC : s.poradi) += oKolik;
  Preciskuj();
  zobraz();
}

void THX_F_FastRep01::PrepniPouziti(int radek) {
  if (radek < 0 || radek >= MD_TiskoveSablony.size())
    return;
  Aktualni = radek;
  TNastaveniSablony &s = MD_TiskoveSablony[radek];
  bool &pouziti = RozsahPC() ? s.pouzitiPC : s.pouziti;
  bool &vychozi = RozsahPC() ? s.vychoziSablonaPC : s.vychoziSablona;
  pouziti = !pouziti;
  // Withdrawing a template from use also takes away its default mark in the same scope. Switching
  // it on again does not bring the mark back.
  if (!pouziti)
    vychozi = false;
  zobraz();
}

// Leaves at most one default in the active scope. If row 0 is the default and row 1 is toggled,
// the loop clears row 0 and sets row 1; toggling row 1 again clears all rows, leaving no default.
void THX_F_FastRep01::PrepniVychozi(int radek) {
  if (radek < 0 || radek >= MD_TiskoveSablony.size())
    return;
  Aktualni = radek;
  const bool pc = RozsahPC();
  // Read before the loop, which overwrites the very mark it depends on.
  const bool bylo = pc ? MD_TiskoveSablony[radek].vychoziSablonaPC : MD_TiskoveSablony[radek].vychoziSablona;
  for (int i = 0; i < MD_TiskoveSablony.size(); ++i)
    (pc ? MD_TiskoveSablony[i].vychoziSablonaPC : MD_TiskoveSablony[i].vychoziSablona) = !bylo && i == radek;
  zobraz();
}

// Hands over the whole list with both scopes. The flag passed is the tick of the check box, not
// RozsahPC, so it stays true while the general page is being shown.
void THX_F_FastRep01::UlozNastaveni() {
  hx::tisk::UlozNastaveniSablon(db(), hx::tisk::zdrojKatalogu().uzivatel(), hx::tisk::zdrojKatalogu().pocitac(), Formular,
                                MoznostNastavitPozici, CB_NastaveniPC->isChecked(), MD_TiskoveSablony);
}

// Saves first and asks afterwards, so the settings are already stored even when the user chooses
// to stay. The question appears when a non-empty list has no template in use, either in general
// or, with computer settings enabled, on this computer.
bool THX_F_FastRep01::FormCloseQuery() {
  try {
    UlozNastaveni();
  } catch (const EHX_Databaze &e) {
    // A failed save is told; the dialog can still be closed.
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Nastavení tiskových šablon"),
                                QStringLiteral("Nastavení tiskových šablon se nepodařilo uložit.\n%1").arg(e.zprava())});
    return true;
  }
  const auto nabizeno = [this](bool pc) {
    return std::any_of(MD_TiskoveSablony.cbegin(), MD_TiskoveSablony.cend(),
                       [pc](const TNastaveniSablony &s) { return pc ? s.pouzitiPC : s.pouziti; });
  };
  const bool obecne = nabizeno(false);
  // True when the computer scope alone is at fault: general templates are in use but none is for
  // this computer. If the general scope has none either, this is false and the page is not
  // switched.
  const bool naPc = CB_NastaveniPC->isChecked() && !nabizeno(true) && obecne;
  if (!MD_TiskoveSablony.isEmpty() && (!obecne || naPc)) {
    const QMessageBox::StandardButton o = hx::ui::zobrazZpravu(
        this, {QMessageBox::Warning, QStringLiteral("Nastavení tiskových šablon"),
               QStringLiteral("Alespoň jedna tisková šablona by měla být vybraná pro použití.\n\nOpravdu ukončit nastavení tiskových šablon?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
    if (o != QMessageBox::Yes) {
      // Selecting the radio button runs zmenaRozsahu and so brings up the page where a choice is
      // needed.
      if (naPc)
        RB_PouzePC->setChecked(true);
      return false;
    }
  }
  return true;
}

// Maps 'n' to the right to create and 'a' to the right to update; any other character is checked
// as the right to delete.
bool THX_F_FastRep01::pravo(char druh, const QString &titulek) {
  return hx::session::MaPravo(QStringLiteral("TiskoveSablony"),
                              druh == 'n' ? OpravneniNovy : druh == 'a' ? OpravneniAktualizace : OpravneniZruseni, titulek);
}

void THX_F_FastRep01::poNavrhu(bool ulozeno, const QUuid &id) {
  if (!ulozeno)
    return;
  // Ran only after a stored design. The new template is looked up after Nacti, because Nacti ends
  // by choosing a selection of its own.
  NactiTiskoveSablony();
  Aktualni = -1;
  Nacti();
  for (int i = 0; i < MD_TiskoveSablony.size(); ++i)
    if (MD_TiskoveSablony[i].id == id)
      Aktualni = i;
  zobraz();
}

void THX_F_FastRep01::NovaSablona() {
  // Saved before the design run, since poNavrhu reloads the list from the database and would drop
  // unsaved changes.
  UlozNastaveni();
  if (!pravo('n', FormCaption()) || !HX_F_FastRep)
    return;
  // Goes in as the selected template to start from, or null when none is selected, and is passed
  // by reference so that poNavrhu can select the id it holds after the run.
  QUuid id = Aktualni >= 0 ? MD_TiskoveSablony[Aktualni].id : QUuid();
  // A blank design, with no template to take the key from, is stored under this dialog's key.
  HX_F_FastRep->DR_Formular = Formular;
  const bool ok = HX_F_FastRep->DesignReport(OperaceNovy, false, id);
  // The report host is one shared object, so the key is taken back before other code uses it.
  HX_F_FastRep->DR_Formular.clear();
  poNavrhu(ok, id);
}

void THX_F_FastRep01::UpravaSablony() {
  UlozNastaveni();
  if (Aktualni < 0 || !HX_F_FastRep)
    return;
  const TNastaveniSablony s = MD_TiskoveSablony[Aktualni];
  QUuid id = s.id;
  bool ok = false;
  HX_F_FastRep->DR_Formular = Formular;
  // A built-in template cannot be overwritten: it is opened as the basis of a new one, which calls
  // for the right to create rather than to update.
  if (s.vestavena) {
    if (!pravo('n', FormCaption()))
      return;
    hx::ui::informace(this, QStringLiteral("Úprava tiskové šablony integrované v aplikaci"),
                      QStringLiteral("Vybraná tisková šablona je integrovaná do aplikace a tudíž nelze upravit.\n\n"
                                     "Upravenou šablonu bude nezbytné uložit jako novou uživatelskou tiskovou šablonu."));
    ok = HX_F_FastRep->DesignReport(OperaceNovy, false, id);
  } else {
    if (!pravo('a', FormCaption()))
      return;
    ok = HX_F_FastRep->DesignReport(OperaceOprava, false, id);
  }
  HX_F_FastRep->DR_Formular.clear();
  poNavrhu(ok, id);
}

void THX_F_FastRep01::ZruseniSablony() {
  if (Aktualni < 0 || !pravo('z', FormCaption()))
    return;
  // The reload at the end of this method discards whatever is not stored by now. It runs on every
  // outcome below, including a refusal and a failed deletion.
  UlozNastaveni();
  const TNastaveniSablony s = MD_TiskoveSablony[Aktualni];
  if (s.vestavena) {
    hx::ui::informace(this, QStringLiteral("Zrušení tiskové šablony integrované v aplikaci"),
                      QStringLiteral("Vybraná tisková šablona je integrovaná do aplikace a tudíž nelze zrušit!"));
  } else if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Zrušení tiskové šablony"),
                                         QStringLiteral("Opravdu si přejete zrušit vybranou tiskovou šablonu?"),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
    try {
      hx::tisk::ZrusTiskovouSablonu(db(), s.id);
    } catch (const EHX_Databaze &e) {
      // A lock held elsewhere gets its own message; other database errors show their text.
      if (e.jeZamceno() && HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      else
        hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Zrušení tiskové šablony"), e.zprava()});
    }
  }
  Nacti();
}

bool THX_F_FastRep01::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == G_Sablony || watched == G_SablonyPC) && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
    // Space toggles the mark in the current column. It is consumed in the name column too, where
    // it does nothing; a missing current row is turned away by the range checks of the toggling
    // methods.
    auto *g = static_cast<QTableWidget *>(watched);
    if (g->currentColumn() == 1)
      PrepniPouziti(g->currentRow());
    else if (g->currentColumn() == 2)
      PrepniVychozi(g->currentRow());
    return true;
  }
  return TVkForm::eventFilter(watched, event);
}
