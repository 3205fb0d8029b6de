// The accounts overview, its selection dialog and the account detail window.
#include "economics/HX_U_UCT01.h"

#include "economics/HX_U_DESK0A.h"
#include "economics/HX_U_UCTY01.h"
#include "economics/vydani_uctu.h"

#include "codebooks/practice/vybery_ciselniku.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/session/HX_U_DMOPR.h"
#include "core/data/parametry_formularu.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/panel_hledani.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"
#include "ui/infra/maska.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

using namespace hx::ucty;

// Lists accounts in a grid and opens, creates, prints, deletes or invalidates the selected one.
// Commands that may change the list end in NactiPrehledUctu, which reads the rows anew under the
// data rights, the filter and the sort order and finds the cursor's account again by id, as row
// numbers do not survive a reload. The sort order also decides which search panel is visible and
// where characters typed in the grid go. The selection dialog edits the window's filter in place,
// and the detail window hands the account back through its reference parameter. Separate
// connections serve the list, the reading of one account and the changes.
HX_FORMULAR(THX_F_UCT01, HX_F_UCT01)

namespace {
// A question gets Yes and No with No preselected, so a hasty Enter does not confirm a deletion or
// invalidation; other messages keep the default buttons of Zprava.
QMessageBox::StandardButton zprava(QWidget *w, QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                   bool otazka = false) {
  hx::ui::Zprava z{ikona, titulek, text};
  if (otazka) {
    z.tlacitka = QMessageBox::Yes | QMessageBox::No;
    z.vychozi = QMessageBox::No;
  }
  return hx::ui::zobrazZpravu(w, z);
}

bool pravo(const char *kod, TTypOpravneni typ, const QString &titulek) {
  if (!HX_F_DMOPR || !HX_F_DM)
    return true;
  return hx::session::MaPravo(QString::fromLatin1(kod), typ, titulek);
}
} // namespace

THX_F_UCT01::THX_F_UCT01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_UCT01"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(QStringLiteral("Přehled účtů, přímých úhrad"));
  // Keeps the bare caption. NactiPrehledUctu appends " (výběr)" to this copy, so the suffix does
  // not pile up with repeated reloads.
  L_PrehledUctuCaption = FormCaption();
  setFormStyle(fsMDIChild);
  const auto akce = [this](const char *nazev, const char *text, const QKeySequence &k = {}, const char *napoveda = nullptr) {
    return hx::ui::akceOkna(this, nazev, QString::fromUtf8(text), napoveda ? QString::fromUtf8(napoveda) : QString(), k);
  };
  Act_Ucty_DetailUctu = akce("Act_Ucty_DetailUctu", "Detail účtu", Qt::Key_Return);
  Act_Ucty_NovyUcet = akce("Act_Ucty_NovyUcet", "Nový účet", Qt::Key_F4);
  Act_Ucty_ZruseniUctu = akce("Act_Ucty_ZruseniUctu", "Zrušení účtu", Qt::Key_F5);
  Act_Ucty_ZneplatneniUctu = akce("Act_Ucty_ZneplatneniUctu", "Zneplatnění účtu");
  Act_Ucty_TiskUctu = akce("Act_Ucty_TiskUctu", "Tisk účtu", Qt::Key_F9);
  Act_Ucty_TriUcet = akce("Act_Ucty_TriUcet", "Číslo účtu", {}, "Třídění přehledu účtů podle čísla účtu");
  Act_Ucty_TriCispojist = akce("Act_Ucty_TriCispojist", "Číslo pojištěnce", {}, "Třídění přehledu účtů podle čísla pojištěnce");
  Act_Ucty_TriPacient = akce("Act_Ucty_TriPacient", "Pacient", {}, "Třídění přehledu účtů podle jména pacienta");
  Act_Ucty_Aktualizovat = akce("Act_Ucty_Aktualizovat", "Aktualizovat");
  Act_Ucty_Nastaveni = akce("Act_Ucty_Nastaveni", "Nastavení přehledu");
  Act_Ucty_Filtr = akce("Act_Ucty_Filtr", "Nastavení výběru");
  Act_Ucty_Konec = akce("Act_Ucty_Konec", "Konec", Qt::Key_Escape);
  for (QAction *a : {Act_Ucty_TriUcet, Act_Ucty_TriCispojist, Act_Ucty_TriPacient})
    a->setCheckable(true);
  connect(Act_Ucty_DetailUctu, &QAction::triggered, this, &THX_F_UCT01::ZobrazDetailUctu);
  connect(Act_Ucty_NovyUcet, &QAction::triggered, this, &THX_F_UCT01::ZalozNovyUcet);
  connect(Act_Ucty_ZruseniUctu, &QAction::triggered, this, &THX_F_UCT01::ZrusVybranyUcet);
  connect(Act_Ucty_ZneplatneniUctu, &QAction::triggered, this, &THX_F_UCT01::ZneplatniVybranyUcet);
  connect(Act_Ucty_TiskUctu, &QAction::triggered, this, &THX_F_UCT01::VytiskniVybranyUcet);
  connect(Act_Ucty_TriUcet, &QAction::triggered, this, [this] { NastavTrideni(TrideniUcet); });
  connect(Act_Ucty_TriCispojist, &QAction::triggered, this, [this] { NastavTrideni(TrideniCispojist); });
  connect(Act_Ucty_TriPacient, &QAction::triggered, this, [this] { NastavTrideni(TrideniPacient); });
  // The id is read before the call, while the model still holds the old rows; the reload then uses
  // it to return to the same account.
  connect(Act_Ucty_Aktualizovat, &QAction::triggered, this, [this] { NactiPrehledUctu(aktualniUcet().id); });
  connect(Act_Ucty_Nastaveni, &QAction::triggered, this, [this] {
    THX_F_SYS01 dlg(this);
    dlg.ZmenaNastaveniPrehledu(G_Ucty, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  });
  connect(Act_Ucty_Filtr, &QAction::triggered, this, [this] {
    THX_F_UCT02 dlg(this);
    // False means the dialog was cancelled: the filter is unchanged and the list need not be read
    // again.
    if (dlg.FiltrUcty(HX_F_UCT01_Filtr))
      NactiPrehledUctu(aktualniUcet().id);
  });
  connect(Act_Ucty_Konec, &QAction::triggered, this, [this] { Zavri(); });

  auto *l = new QVBoxLayout(this);
  auto *menu = new QMenuBar(this);
  menu->setObjectName(QStringLiteral("MM_Ucty"));
  QMenu *ucty = menu->addMenu(QStringLiteral("Úč&ty, přímé úhrady"));
  ucty->addActions({Act_Ucty_DetailUctu, Act_Ucty_NovyUcet, Act_Ucty_ZruseniUctu, Act_Ucty_ZneplatneniUctu, Act_Ucty_TiskUctu});
  ucty->addSeparator();
  ucty->addActions({Act_Ucty_TriUcet, Act_Ucty_TriCispojist, Act_Ucty_TriPacient});
  ucty->addSeparator();
  ucty->addActions({Act_Ucty_Aktualizovat, Act_Ucty_Nastaveni, Act_Ucty_Filtr});
  ucty->addSeparator();
  ucty->addAction(Act_Ucty_Konec);
  l->setMenuBar(menu);
  auto *lista = new QToolBar(this);
  lista->setToolButtonStyle(Qt::ToolButtonTextOnly);
  lista->addActions({Act_Ucty_NovyUcet, Act_Ucty_ZruseniUctu});
  l->addWidget(lista);
  G_Ucty = new TVkDBGrid(this);
  G_Ucty->setObjectName(QStringLiteral("G_Ucty"));
  Q_Ucty = new TModelPrehleduUctu(this);
  Q_Ucty->setObjectName(QStringLiteral("Q_Ucty"));
  G_Ucty->setModel(Q_Ucty);
  G_Ucty->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Ucty->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // These columns are looked up by name, so they may move within the model without a change here.
  for (const char *skryty : {"cispojist", "titul", "prijmeni", "jmeno", "titulZa"})
    G_Ucty->NastavViditelnostSloupce(TModelPrehleduUctu::sloupec(skryty), false);
  // Widths go by position: 40 belongs to column 0, 45 to column 1 and so on. A column inserted
  // into the model needs its width inserted at the same place.
  for (int i = 0; const int s : {40, 45, 45, 80, 80, 70, 75, 70, 40, 70, 65, 90, 50, 90, 80, 50, 180, 90, 45, 200})
    G_Ucty->NastavSirkuSloupce(i++, s);
  G_Ucty->setContextMenuPolicy(Qt::ActionsContextMenu);
  G_Ucty->addActions({Act_Ucty_DetailUctu, Act_Ucty_NovyUcet, Act_Ucty_ZruseniUctu, Act_Ucty_ZneplatneniUctu, Act_Ucty_TiskUctu,
                      Act_Ucty_Aktualizovat, Act_Ucty_Nastaveni, Act_Ucty_Filtr});
  connect(G_Ucty, &QAbstractItemView::doubleClicked, this, &THX_F_UCT01::ZobrazDetailUctu);
  l->addWidget(G_Ucty, 1);

  // Builds one search panel and stores its edit through the reference to the member pointer, so
  // the member is usable only after this call. The button and Enter run the same search; both
  // handlers hold their own copy of hledej, because the parameter is gone once the constructor has
  // finished.
  const auto panel = [&](const char *nazev, const char *popis, QLineEdit *&edit, const char *nazevEditu,
                         const std::function<bool()> &hledej) {
    auto *p = new QWidget(this);
    p->setObjectName(QString::fromLatin1(nazev));
    auto *h = new QHBoxLayout(p);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QString::fromUtf8(popis), p));
    edit = new QLineEdit(p);
    edit->setObjectName(QString::fromLatin1(nazevEditu));
    edit->setFixedWidth(180);
    h->addWidget(edit);
    auto *b = new QPushButton(QStringLiteral("Nastav"), p);
    b->setObjectName(QString::fromLatin1(nazev) + QStringLiteral("_Nastav"));
    connect(b, &QPushButton::clicked, this, [hledej] { hledej(); });
    connect(edit, &QLineEdit::returnPressed, this, [hledej] { hledej(); });
    h->addWidget(b);
    h->addStretch();
    l->addWidget(p);
    return p;
  };
  P_NastavUcet = panel("P_NastavUcet", "Číslo účtu:", E_NastavUcet, "E_NastavUcet", [this] { return NastavUcet(); });
  E_NastavUcet->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), E_NastavUcet));
  E_Rok_NastavUcet = new QLineEdit(QStringLiteral("2000"), P_NastavUcet);
  E_Rok_NastavUcet->setObjectName(QStringLiteral("E_Rok_NastavUcet"));
  E_Rok_NastavUcet->setFixedWidth(60);
  E_Rok_NastavUcet->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), E_Rok_NastavUcet));
  // The cast holds because the panel lambda creates a QHBoxLayout. Label and edit take positions 0
  // and 1, so 2 and 3 put the year in front of the button.
  auto *hu = static_cast<QHBoxLayout *>(P_NastavUcet->layout());
  hu->insertWidget(2, new QLabel(QStringLiteral("Rok:"), P_NastavUcet));
  hu->insertWidget(3, E_Rok_NastavUcet);
  P_NastavCispojist = panel("P_NastavCispojist", "Číslo pojištěnce:", E_NastavCisPojist, "E_NastavCisPojist",
                            [this] { return NastavCispojist(); });
  hx::ui::NastavMasku(E_NastavCisPojist, u"999999-9999;0; ");
  P_NastavPacient = panel("P_NastavPacient", "Pacient:", E_NastavPacient, "E_NastavPacient", [this] { return NastavPacient(); });
  G_Ucty->installEventFilter(this);
  // Runs after the year field has been inserted, since findChildren sees only the widgets that
  // exist now; a field added later would miss the key handling of eventFilter.
  for (QWidget *panel : {P_NastavUcet, P_NastavCispojist, P_NastavPacient})
    for (QWidget *w : panel->findChildren<QWidget *>())
      w->installEventFilter(this);

  if (HX_F_DM) {
    for (THX_Spojeni *s : {&ADO_Spojeni, &ADO_Spojeni_Akt, &ADO_Spojeni_Update}) {
      // The try stands inside the loop, so a failure on one connection does not keep the others
      // from being set up.
      try {
        HX_F_DM->NastavSpojeniForm(*s);
      } catch (const EHX_Databaze &) {
      }
    }
  }
  NactiPoziciOkna(this, false);
  // Comes after the default widths above, so the user's stored layout has the last word.
  NactiNastaveniGridu(this, G_Ucty);
  TRec_Params p{objectName(), QStringLiteral("trideni"), {}};
  NactiParametr(p);
  // Reads back the number the destructor stores: "2" and "3" select their order, while anything
  // else, a missing value included, means sorting by account number. Renumbering the enum would
  // change the meaning of stored values.
  Trideni = p.paramValue == QLatin1String("2") ? TrideniCispojist : p.paramValue == QLatin1String("3") ? TrideniPacient : TrideniUcet;
  HX_F_UCT01_Filtr.NactiParametry(objectName());
  // Needs Trideni already loaded, as it shows the panel that belongs to it.
  nastavPanely();
}

THX_F_UCT01::~THX_F_UCT01() {
  // The shared buttons are given back first, while the actions they were tied to still exist.
  pujcTlacitka(false);
  UlozPoziciOkna(this, false);
  UlozNastaveniGridu(this, G_Ucty);
  UlozParametr(TRec_Params{objectName(), QStringLiteral("trideni"), QString::number(int(Trideni))});
  HX_F_UCT01_Filtr.UlozParametry(objectName());
  if (HX_F_DM)
    for (THX_Spojeni *s : {&ADO_Spojeni, &ADO_Spojeni_Akt, &ADO_Spojeni_Update})
      HX_F_DM->UkonciSpojeniForm(*s);
}

// Ties the shared buttons to this window's actions or releases them. The flag makes a repeated
// call with the same state do nothing, so each release follows a loan made by this window; the
// activation signal and the destructor may both ask for it.
void THX_F_UCT01::pujcTlacitka(bool pujcit) {
  if (pujcit == m_tlacitkaPujcena)
    return;
  m_tlacitkaPujcena = pujcit;
  if (pujcit) {
    NastavButton_AktualizacePrehledu(Act_Ucty_Aktualizovat);
    NastavButton_NastaveniPrehledu(Act_Ucty_Nastaveni);
    NastavButton_NastaveniFiltru(Act_Ucty_Filtr);
    NastavButton_NewItem(Act_Ucty_NovyUcet);
    NastavButton_DeleteItem(Act_Ucty_ZruseniUctu);
  } else {
    ZrusButton_AktualizacePrehledu(Act_Ucty_Aktualizovat);
    ZrusButton_NastaveniPrehledu(Act_Ucty_Nastaveni);
    ZrusButton_NastaveniFiltru(Act_Ucty_Filtr);
    ZrusButton_NewItem(Act_Ucty_NovyUcet);
    ZrusButton_DeleteItem(Act_Ucty_ZruseniUctu);
  }
}

void THX_F_UCT01::ZobrazPrehled() {
  if (!pravo("UCTY", OpravneniProhlizeni, FormCaption())) {
    Zavri();
    return;
  }
  ZobrazMDI();
  if (QMdiSubWindow *sub = mdiSubWindow())
    if (QMdiArea *area = sub->mdiArea()) {
      // The signal also arrives with a null window when no subwindow is active, and this counts as
      // giving the buttons back.
      connect(area, &QMdiArea::subWindowActivated, this,
              [this](QMdiSubWindow *okno) { pujcTlacitka(okno && okno == mdiSubWindow()); });
      // The window may have become active before the connection was made, so the present state is
      // taken over by hand.
      pujcTlacitka(area->activeSubWindow() == sub);
    }
  // A null id asks for no particular account and puts the cursor on the first row.
  NactiPrehledUctu({});
}

// Built anew for each reload: the data rights conditions are added first and the user's filter
// after them, so no choice in the dialog leaves the rights out.
TPodminka THX_F_UCT01::podminka() const {
  TPodminky p;
  for (const TPodminka &pravo : PodminkyDatovychPravUctu(true))
    p.pridej(pravo);
  p.pridej(HX_F_UCT01_Filtr.SestavFiltr());
  return p.spoj();
}

// Refills the grid and puts the cursor on the given account. A rejected range and a database error
// also run through to the end with an empty list, so the old rows do not stay under a filter they
// do not match.
void THX_F_UCT01::NactiPrehledUctu(const QUuid &ucet) {
  QList<TRadekPrehleduUctu> radky = Q_Ucty->vyjmiRadky();
  radky.clear();
  // A list stored before the selection dialog checked it is named instead of being sent to the server.
  if (const QString chyba = HX_F_UCT01_Filtr.ChybaRozsahu(); !chyba.isEmpty())
    zprava(this, QMessageBox::Critical, FormCaption(), chyba);
  else
    try {
      hx::data::Transakce t(ADO_Spojeni.db());
      // The count limit is passed only when it is switched on; otherwise 0 goes in its place,
      // whatever number the filter remembers.
      hx::ucty::NactiPrehledUctu(ADO_Spojeni.db(), podminka(),
                                 HX_F_UCT01_Filtr.OmezenyPocetVet ? HX_F_UCT01_Filtr.PocetVet : 0, Trideni, radky);
      t.commit();
    } catch (const EHX_Databaze &e) {
      // An error may come after some rows were added; a partial list is not shown.
      radky.clear();
      zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    }
  // The cursor goes to -1 for an empty list, to the first row by default, and to the wanted
  // account if it is found. With rows A, B, C the id of B gives 1, and the id of a deleted account
  // gives 0.
  int radek = radky.isEmpty() ? -1 : 0;
  for (int i = 0; i < radky.size() && !ucet.isNull(); ++i)
    if (radky.at(i).ucet.id == ucet) {
      radek = i;
      break;
    }
  Q_Ucty->nastav(std::move(radky));
  // Has to follow nastav, because the row is checked against the model's new row count.
  stanNaRadek(radek);
  const bool vyber = !HX_F_UCT01_Filtr.SestavFiltr().prazdna() || HX_F_UCT01_Filtr.OmezenyPocetVet;
  setFormCaption(L_PrehledUctuCaption + (vyber ? QStringLiteral(" (výběr)") : QString()));
}

// A row outside the model is ignored, which covers the -1 of an empty list.
void THX_F_UCT01::stanNaRadek(int radek) {
  if (radek >= 0 && radek < Q_Ucty->rowCount())
    G_Ucty->setCurrentIndex(Q_Ucty->index(radek, 1));
}

QLineEdit *THX_F_UCT01::editTrideni() const {
  return Trideni == TrideniCispojist ? E_NastavCisPojist : Trideni == TrideniPacient ? E_NastavPacient : E_NastavUcet;
}

// Links the grid with the search panels: a character typed in the grid starts a search, and Escape
// or an arrow leads from the panel back. UdalostPaneluHledani sees each event first; what is not
// handled goes on to TVkForm.
bool THX_F_UCT01::eventFilter(QObject *watched, QEvent *event) {
  auto *w = qobject_cast<QWidget *>(watched);
  const bool vPanelu = w && w != G_Ucty &&
                       (P_NastavUcet->isAncestorOf(w) || P_NastavCispojist->isAncestorOf(w) || P_NastavPacient->isAncestorOf(w));
  if (UdalostPaneluHledani(vPanelu, event, Act_Ucty_DetailUctu))
    return true;
  if (event->type() != QEvent::KeyPress)
    return TVkForm::eventFilter(watched, event);
  auto *k = static_cast<QKeyEvent *>(event);
  if (watched == G_Ucty) {
    const QString znak = k->text();
    // Characters with Ctrl or Alt are left alone, so shortcuts keep working. Otherwise the field
    // of the current order is emptied, focused and given the character: typing 1 in a list sorted
    // by account number leaves "1" in that field. Returning true keeps the grid from acting on the
    // same key.
    if (znak.size() == 1 && JeZnakVyhledavani(znak.at(0)) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      QLineEdit *e = editTrideni();
      e->clear();
      e->setFocus();
      PredejZnak(e, znak.at(0));
      return true;
    }
  } else if (vPanelu) {
    if (k->key() == Qt::Key_Escape) {
      G_Ucty->setFocus();
      return true;
    }
    // The key is passed on after the focus change, so one press both leaves the panel and reaches
    // the grid. With an empty list the focus stays where it is.
    if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && Q_Ucty->rowCount() > 0) {
      G_Ucty->setFocus();
      PredejKlavesu(G_Ucty, k->key());
      return true;
    }
  }
  return TVkForm::eventFilter(watched, event);
}

// Returns a copy, which stays valid when a reload replaces the rows. Without a current row the
// index is -1 and the result is an empty record; callers recognise it by its null id.
TRec_Ucty THX_F_UCT01::aktualniUcet() const {
  const int r = G_Ucty->currentIndex().row();
  return r >= 0 && r < Q_Ucty->radky().size() ? Q_Ucty->radky().at(r).ucet : TRec_Ucty{};
}

void THX_F_UCT01::nastavPanely() {
  // The order of the pairs must follow the values of the enum from 1 up: Trideni 2 matches index
  // 1, the insured person's number. The chosen panel is shown and enabled and the other two are
  // hidden, so the three checkable actions behave like a radio group.
  const QList<std::pair<QAction *, QWidget *>> p{
      {Act_Ucty_TriUcet, P_NastavUcet}, {Act_Ucty_TriCispojist, P_NastavCispojist}, {Act_Ucty_TriPacient, P_NastavPacient}};
  for (int i = 0; i < p.size(); ++i) {
    const bool je = int(Trideni) == i + 1;
    p.at(i).first->setChecked(je);
    p.at(i).second->setVisible(je);
    p.at(i).second->setEnabled(je);
  }
}

void THX_F_UCT01::NastavTrideni(TTrideniPrehledu t) {
  Trideni = t;
  nastavPanely();
  // The order is applied by reading the list again, not by sorting the loaded rows; with a count
  // limit, another order can bring other accounts.
  NactiPrehledUctu(aktualniUcet().id);
}

// Goes to the first matching row from the top, in the order shown. Only loaded rows are searched,
// so an account cut off by the filter or the count limit is not found. Without a match it beeps
// and selects the text, so the next key replaces it.
bool THX_F_UCT01::najdi(const std::function<bool(const TRadekPrehleduUctu &)> &shoda, QLineEdit *edit) {
  const auto &r = Q_Ucty->radky();
  for (int i = 0; i < r.size(); ++i)
    if (shoda(r.at(i))) {
      stanNaRadek(i);
      G_Ucty->setFocus();
      return true;
    }
  QApplication::beep();
  edit->selectAll();
  edit->setFocus();
  return false;
}

bool THX_F_UCT01::NastavUcet() {
  const QString t = E_NastavUcet->text().trimmed();
  // Compares the beginning of the number: "12" matches 12, 120 and 1234, whichever stands first.
  // Rows with number 0 are skipped, and an empty field matches the first row that has a number.
  return najdi([&](const TRadekPrehleduUctu &r) { return r.cisDok != 0 && QString::number(r.cisDok).startsWith(t); }, E_NastavUcet);
}

bool THX_F_UCT01::NastavCispojist() {
  const QString t = hx::ui::HodnotaMasky(E_NastavCisPojist);
  return najdi([&](const TRadekPrehleduUctu &r) { return r.ucet.cispojist.startsWith(t, Qt::CaseInsensitive); },
               E_NastavCisPojist);
}

bool THX_F_UCT01::NastavPacient() {
  const QStringList slova = E_NastavPacient->text().split(u' ', Qt::SkipEmptyParts);
  // An empty field ends here without a beep; the comparison below needs at least one word.
  if (slova.isEmpty())
    return false;
  return najdi(
      [&](const TRadekPrehleduUctu &r) {
        // The first word is the beginning of the surname and the second, if typed, that of the
        // first name: "nov ja" finds Novák Jan. Further words are ignored.
        return r.prijmeni.startsWith(slova.at(0), Qt::CaseInsensitive) &&
               (slova.size() < 2 || r.jmeno.startsWith(slova.at(1), Qt::CaseInsensitive));
      },
      E_NastavPacient);
}

void THX_F_UCT01::ZobrazDetailUctu() {
  TRec_Ucty z = aktualniUcet();
  TRec_UctyDoklady d;
  try {
    // The account is read anew, since the list row may be out of date. The transaction is finished
    // before the detail opens, so it is not held while the user works in a modal window.
    hx::data::Transakce t(ADO_Spojeni_Akt.db());
    const bool je = NactiUcet(ADO_Spojeni_Akt.db(), z.id, z, d);
    t.commit();
    if (!je)
      return;
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    return;
  }
  {
    // The block ends the detail window's life before the list is read again, so its destructor has
    // already released the frame and stored the position.
    THX_F_UCT03 detail(this);
    detail.DetailUctu(z);
  }
  // By now z is the record the detail handed back, and its id brings the cursor to the same
  // account.
  NactiPrehledUctu(z.id);
}

void THX_F_UCT01::ZalozNovyUcet() {
  if (!pravo("UCTY", OpravneniNovy, FormCaption()))
    return;
  TRec_Ucty z{};
  bool ulozen = false;
  {
    THX_F_UCT03 detail(this);
    ulozen = detail.NovyUcet(z);
  }
  // A cancelled entry has no account to return to, so the cursor goes to the first row.
  NactiPrehledUctu(ulozen ? z.id : QUuid());
}

void THX_F_UCT01::VytiskniVybranyUcet() {
  TRec_Ucty z = aktualniUcet();
  // When the account could not be loaded, the list stays as it is; after every other outcome it is
  // read again.
  if (VytiskniUlozenyUcet(this, ADO_Spojeni_Akt.db(), z.id, FormCaption(), z) != TTiskUctu::Nenacten)
    NactiPrehledUctu(z.id);
}

// Deletes the selected account after a confirmation. The row to stand on afterwards is picked
// beforehand from the loaded rows, because the deleted account cannot be found again after the
// reload.
void THX_F_UCT01::ZrusVybranyUcet() {
  if (!pravo("UCTY", OpravneniZruseni, FormCaption() + QStringLiteral(" - zrušení účtu")))
    return;
  const TRec_Ucty z = aktualniUcet();
  // With nothing selected there is nothing to delete, and the list is only refreshed.
  if (z.id.isNull()) {
    NactiPrehledUctu({});
    return;
  }
  const int radek = G_Ucty->currentIndex().row();
  const auto &r = Q_Ucty->radky();
  // The next different account below is preferred, then the nearest one above; rows of the same
  // account are skipped, as they would vanish with it. In A, B, B, C with the cursor on the first
  // B this gives C; in A, B, B it gives A. For a lone account the id stays its own, and the reload
  // falls back to its default row.
  QUuid dalsi = z.id;
  for (int i = radek + 1; i < r.size(); ++i)
    if (r.at(i).ucet.id != z.id) {
      dalsi = r.at(i).ucet.id;
      break;
    }
  if (dalsi == z.id)
    for (int i = radek - 1; i >= 0; --i)
      if (r.at(i).ucet.id != z.id) {
        dalsi = r.at(i).ucet.id;
        break;
      }
  try {
    // The question is passed in as a function, so ZrusUcetBezDokladu decides whether and when the
    // user is asked.
    const TZruseniUctu v = ZrusUcetBezDokladu(ADO_Spojeni_Update.db(), z.id, [this] {
      return zprava(this, QMessageBox::Warning, QStringLiteral("Zrušení účtu"),
                    QStringLiteral("Opravdu si přejete zrušit vybraný účet?"), true) == QMessageBox::Yes;
    });
    switch (v) {
    // An account that already has a document is refused and keeps the cursor; ZneplatniVybranyUcet
    // is the way for such accounts.
    case TZruseniUctu::MaDoklad:
      zprava(this, QMessageBox::Warning, QStringLiteral("Zrušení účtu"), QStringLiteral("Účet byl již uzavřen (vytištěn), nelze zrušit!"));
      NactiPrehledUctu(z.id);
      return;
    // An account locked elsewhere is not deleted; the cursor still moves to the neighbour.
    case TZruseniUctu::Zamceno:
      HX_F_DM->ZobrazInfZamceno();
      NactiPrehledUctu(dalsi);
      G_Ucty->setFocus();
      return;
    case TZruseniUctu::Zruseno: NactiPrehledUctu(dalsi); return;
    case TZruseniUctu::Neexistuje: NactiPrehledUctu(z.id); return;
    }
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, QStringLiteral("Uložení účtu"),
           QStringLiteral("Při pokusu o zrušení účtu došlo k chybě!\n") + e.zprava() + QStringLiteral("\n\nÚčet nebyl zrušen!"));
    NactiPrehledUctu(z.id);
  }
}

void THX_F_UCT01::ZneplatniVybranyUcet() {
  // Invalidation has a right of its own, separate from the "UCTY" right that covers viewing,
  // creating and deleting.
  if (!pravo("UCTY_Zneplatneni", OpravneniAktualizace, FormCaption() + QStringLiteral(" - zneplatnění účtu")))
    return;
  TRec_Ucty z = aktualniUcet();
  TRec_UctyDoklady d;
  try {
    // The checks below rest on the state read here and not on the list row, which may be older.
    // The transaction ends before any question is shown.
    hx::data::Transakce t(ADO_Spojeni_Akt.db());
    const bool je = NactiUcet(ADO_Spojeni_Akt.db(), z.id, z, d);
    t.commit();
    if (!je) {
      NactiPrehledUctu({});
      return;
    }
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, QStringLiteral("Zneplatnění účtu"), e.zprava());
    return;
  }
  const QString titulek = QStringLiteral("Zneplatnění účtu");
  // A null document id means the account has not been closed yet. Such an account can be deleted
  // but not invalidated, the reverse of the rule in ZrusVybranyUcet.
  if (d.id.isNull()) {
    zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Účet ještě nebyl uzavřen (vytištěn), nelze zneplatnit!"));
  } else if (z.neplatny) {
    zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Účet je neplatný!"));
  } else if (zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Opravdu si přejete zneplatnit vybraný účet?"), true) ==
             QMessageBox::Yes) {
    try {
      ZneplatniUcet(ADO_Spojeni_Update.db(), z.id);
    } catch (const EHX_Databaze &e) {
      // Said, not swallowed: the account stays valid and the user should know it.
      zprava(this, QMessageBox::Critical, titulek,
             QStringLiteral("Při pokusu o zneplatnění účtu došlo k chybě!\n") + e.zprava() +
                 QStringLiteral("\n\nÚčet nebyl zneplatněn!"));
    }
  }
  // Reached after a refusal, a "no" and an error as well, so the row shows the stored state in
  // each case.
  NactiPrehledUctu(z.id);
}

// --- the selection dialog

THX_F_UCT02::THX_F_UCT02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_UCT02"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Přehled účtů, přímých úhrad - výběr"));
  auto *l = new QVBoxLayout(this);
  // Two columns, so that the dialog stands whole on a small screen.
  auto *sloupce = new QHBoxLayout;
  auto *levy = new QVBoxLayout, *pravy = new QVBoxLayout;
  sloupce->addLayout(levy);
  sloupce->addLayout(pravy);
  l->addLayout(sloupce);
  // The skupina lambda holds this pointer by reference, so the column is chosen by where the
  // pointer stands at the call: groups made before it is switched to pravy go left, later ones go
  // right.
  QVBoxLayout *sloupec = levy;
  const auto skupina = [&](const char *titulek) {
    auto *g = new QGroupBox(QString::fromUtf8(titulek), this);
    sloupec->addWidget(g);
    return new QVBoxLayout(g);
  };
  // Adds a field with two lines of help to a group. Only a field given a vyber function gets a
  // pick button beside it.
  const auto edit = [&](QVBoxLayout *v, const char *nazev, const char *h1, const char *h2,
                        bool (*vyber)(QLineEdit *) = nullptr) {
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nazev));
    e->setMinimumWidth(300);
    if (vyber) {
      // The picked code joins the typed list.
      auto *h = new QHBoxLayout;
      h->addWidget(e, 1);
      auto *b = new QPushButton(QStringLiteral("..."), this);
      // The button takes the field's name without its first two characters: "E_Lekari" gives
      // "B_Lekari".
      b->setObjectName(QStringLiteral("B_") + QString::fromLatin1(nazev).mid(2));
      b->setFixedWidth(32);
      // The pointer and the function are captured by value, because the click comes long after
      // this lambda's parameters are gone.
      connect(b, &QPushButton::clicked, e, [e, vyber] { vyber(e); });
      h->addWidget(b);
      v->addLayout(h);
    } else {
      v->addWidget(e);
    }
    v->addWidget(new QLabel(QString::fromUtf8(h1), this));
    v->addWidget(new QLabel(QString::fromUtf8(h2), this));
    return e;
  };
  QVBoxLayout *roky = skupina("Výběr roků");
  CB_AktualniRok = new QCheckBox(QStringLiteral("Pouze aktuální rok dle období zpracování"), this);
  CB_AktualniRok->setObjectName(QStringLiteral("CB_AktualniRok"));
  roky->addWidget(CB_AktualniRok);
  E_Roky = edit(roky, "E_Roky", "Zadejte roky nebo rozsahy roků oddělené čárkou.", "Například 2000-2001,2003-2004,2006");
  E_Mesice = edit(skupina("Výběr měsíců"), "E_Mesice", "Zadejte měs. nebo rozsahy měs. oddělené čárkou.", "Například 1-2,4-5,8");
  QVBoxLayout *platnost = skupina("Platnost účtů");
  RB_Platnost1 = new QRadioButton(QStringLiteral("Pouze platné doklady"), this);
  RB_Platnost1->setObjectName(QStringLiteral("RB_Platnost1"));
  RB_Platnost2 = new QRadioButton(QStringLiteral("Všechny doklady"), this);
  RB_Platnost2->setObjectName(QStringLiteral("RB_Platnost2"));
  // Adding both buttons to the group's layout gives them the same parent, and Qt then lets only
  // one of them be checked.
  platnost->addWidget(RB_Platnost1);
  platnost->addWidget(RB_Platnost2);
  levy->addStretch();
  sloupec = pravy;
  const char *kody = "Zadejte kódy nebo rozsahy kódů oddělené čárkou.";
  E_Pracoviste = edit(skupina("Výběr pracovišť"), "E_Pracoviste", kody, "Například 140010,140015-140020,140030",
                      &hx::ciselniky::PridejKodCisPrac_ComboEdit);
  E_Lekari = edit(skupina("Výběr lékařů"), "E_Lekari", kody, "Například 32000001,32100001-32100999,32102002",
                  &hx::ciselniky::PridejKodCisLek_ComboEdit);
  E_Strediska = edit(skupina("Výběr středisek"), "E_Strediska", kody, "Například 140010,140015-140020,140030",
                     &hx::ciselniky::PridejKodCisVar_ComboEdit);
  QVBoxLayout *pocet = skupina("Počet současně zobrazených záznamů");
  auto *h = new QHBoxLayout;
  CB_OmezenyPocetVet = new QCheckBox(QStringLiteral("Omezit počet záznamů"), this);
  CB_OmezenyPocetVet->setObjectName(QStringLiteral("CB_OmezenyPocetVet"));
  E_PocetVet = new QSpinBox(this);
  E_PocetVet->setObjectName(QStringLiteral("E_PocetVet"));
  E_PocetVet->setRange(1, 999999);
  h->addWidget(CB_OmezenyPocetVet);
  h->addWidget(new QLabel(QStringLiteral("Počet:"), this));
  h->addWidget(E_PocetVet);
  h->addStretch();
  pocet->addLayout(h);
  pravy->addStretch();
  // The toggled signal comes only when a box changes its state, so FiltrUcty also sets both fields
  // by hand for the first display.
  connect(CB_AktualniRok, &QCheckBox::toggled, E_Roky, &QWidget::setDisabled);
  connect(CB_OmezenyPocetVet, &QCheckBox::toggled, E_PocetVet, &QWidget::setEnabled);
  hx::ui::PridejTlacitkaOkZavrit(this, l);
}

THX_F_UCT02::~THX_F_UCT02() = default;

// Only a closing with OK checks the ranges; leaving the dialog any other way is always possible,
// even with a faulty list typed in.
bool THX_F_UCT02::FormCloseQuery() {
  if (ModalResult() != mrOk)
    return true;
  if (hx::ucty::ZkontrolujRozsahyVyberu(this, {{E_Roky, ZkontrolujRozsahCisel},
                                               {E_Mesice, ZkontrolujRozsahCisel},
                                               {E_Pracoviste, ZkontrolujRozsahKodu},
                                               {E_Lekari, ZkontrolujRozsahKodu},
                                               {E_Strediska, ZkontrolujRozsahKodu}}))
    return true;
  // The result is taken back along with the refused closing, so the earlier OK does not remain set
  // while the user corrects the field.
  setModalResult(mrNone);
  return false;
}

// Fills the controls from f, waits for the user and writes back to f only after OK. After a cancel
// f is untouched, which lets the caller pass its live filter directly.
bool THX_F_UCT02::FiltrUcty(THX_F_UCT_Filtr &f) {
  vysledekNastaveniFiltru = false;
  CB_AktualniRok->setChecked(f.PouzeAktualniRok);
  E_Roky->setText(f.Roky);
  E_Roky->setDisabled(f.PouzeAktualniRok);
  E_Mesice->setText(f.Mesice);
  (f.Platnost == 2 ? RB_Platnost1 : RB_Platnost2)->setChecked(true);
  E_Pracoviste->setText(f.Pracoviste);
  E_Lekari->setText(f.Lekari);
  E_Strediska->setText(f.Strediska);
  CB_OmezenyPocetVet->setChecked(f.OmezenyPocetVet);
  // The spin box starts at 1, so a filter without a count is offered 1000. The number is stored on
  // OK even if the limit is off, and thus remembered for later.
  E_PocetVet->setValue(f.PocetVet > 0 ? f.PocetVet : 1000);
  E_PocetVet->setEnabled(f.OmezenyPocetVet);
  if (ShowModal() != mrOk)
    return false;
  f.PouzeAktualniRok = CB_AktualniRok->isChecked();
  // The text is taken even when the field is disabled by the current year box, so typed years come
  // back once the box is unticked.
  f.Roky = E_Roky->text().trimmed();
  f.Mesice = E_Mesice->text().trimmed();
  // Platnost 2 means valid documents only and 1 means all. Any other stored value is shown as all
  // and becomes 1 on OK.
  f.Platnost = RB_Platnost1->isChecked() ? 2 : 1;
  f.Pracoviste = E_Pracoviste->text().trimmed();
  f.Lekari = E_Lekari->text().trimmed();
  f.Strediska = E_Strediska->text().trimmed();
  f.OmezenyPocetVet = CB_OmezenyPocetVet->isChecked();
  f.PocetVet = E_PocetVet->value();
  vysledekNastaveniFiltru = true;
  return true;
}

// --- the account detail window

THX_F_UCT03::THX_F_UCT03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_UCT03"));
  setFormCaption(QStringLiteral("Individuální doklad pro zdravotní pojišťovnu"));
  EnterAsTab = false;
  auto *l = new QVBoxLayout(this);
  auto *p = new QWidget(this);
  p->setObjectName(QStringLiteral("P_Main"));
  (new QVBoxLayout(p))->setContentsMargins(0, 0, 0, 0);
  l->addWidget(p);
  HX_FR_UCTY01 = new THX_F_UCTY01(p);
  p->layout()->addWidget(HX_FR_UCTY01);
  HX_FR_UCTY01->FrameCreate(this);
  // Going back in the frame closes the window as cancelled, so FormCloseQuery still asks about
  // unsaved work.
  HX_FR_UCTY01->SetProcedure_ParentObject_ZpetUcet([this] { setModalResult(mrCancel); });
  // The saved record is kept before the modal result is set, because DetailUctu and NovyUcet read
  // it as soon as ShowModal returns. Only in the new account mode does saving also set the flag
  // that NovyUcet returns.
  HX_FR_UCTY01->SetProcedure_ParentObject_UlozeniUctu([this](const TRec_Ucty &z) {
    if (AktRezim == RezimNovyUcet)
      VysledekNovyUcet = true;
    Akt_Rec_Ucty = z;
    setModalResult(mrOk);
  });
  HX_FR_UCTY01->SetFunkcnostSamostatnyUcet();
  HX_FR_UCTY01->AktivaceUCTY();
  resize(1200, 700);
  NactiPoziciOkna(this, true);
}

THX_F_UCT03::~THX_F_UCT03() {
  // Both callbacks refer to this window, so they are removed before the frame is taken down and
  // cannot reach an object being destroyed.
  HX_FR_UCTY01->SetProcedure_ParentObject_ZpetUcet(nullptr);
  HX_FR_UCTY01->SetProcedure_ParentObject_UlozeniUctu(nullptr);
  HX_FR_UCTY01->FrameDestroy();
  UlozPoziciOkna(this, true);
}

bool THX_F_UCT03::FormCloseQuery() {
  // Typed work is not dropped by the window's close button.
  if (!HX_FR_UCTY01->ZmenaUctu_InProgress || ModalResult() == mrOk)
    return true;
  return zprava(this, QMessageBox::Warning, QStringLiteral("Uzavření rozepsaného účtu/cenového plánu"),
                QStringLiteral("Opravdu si přejete uzavřít rozepsaný účet/cenový plán bez uložení?"), true) == QMessageBox::Yes;
}

// Shows an existing account and returns its current record in zahlavi: the saved one after a save,
// otherwise the one passed in.
void THX_F_UCT03::DetailUctu(TRec_Ucty &zahlavi) {
  AktRezim = RezimDetailUctu;
  Akt_Rec_Ucty = zahlavi;
  // ShowModal does not return until the window closes, so the loading is queued first and runs
  // from the modal event loop, with the window as its parent for messages.
  QTimer::singleShot(1, this, [this] { HX_FR_UCTY01->DetailUcet(Akt_Rec_Ucty); });
  ShowModal();
  zahlavi = Akt_Rec_Ucty;
}

bool THX_F_UCT03::NovyUcet(TRec_Ucty &zahlavi) {
  AktRezim = RezimNovyUcet;
  // Reset on each call, so only a save made during this showing counts as a new account.
  VysledekNovyUcet = false;
  QTimer::singleShot(1, this, [this] { HX_FR_UCTY01->ZalozUcet(0, {}); });
  ShowModal();
  // If nothing was saved, the caller's record is left untouched and the result is false.
  if (VysledekNovyUcet)
    zahlavi = Akt_Rec_Ucty;
  return VysledekNovyUcet;
}
