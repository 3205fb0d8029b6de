// The codebook list window: grid and model, quick search with completion, sorts, filter, pick, edit, new, delete.
#include "codebooks/practice/seznam_ciselniku.h"

#include "codebooks/practice/okno_seznamu.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/sluzby.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>
#include <QtCore/QTimer>

namespace hx::ciselniky {

// --- the model -------------------------------------------------------------------------------------

void ModelSeznamu::obnoveno() {
  // Call it after each change to the rows. The field positions are looked up again inside the
  // reset, because data() reads through them and a new query may order its fields differently. A
  // reset also drops the view's current cell, which is why Obnov selects a row afterwards.
  beginResetModel();
  m_indexy.clear();
  for (const TSloupecSeznamu &s : std::as_const(m_sloupce))
    m_indexy << m_radky.sloupec(s.pole);
  endResetModel();
}

// A valid parent means a cell, and cells of a flat table have no children.
int ModelSeznamu::rowCount(const QModelIndex &rodic) const { return rodic.isValid() ? 0 : m_radky.pocet(); }

int ModelSeznamu::columnCount(const QModelIndex &rodic) const { return rodic.isValid() ? 0 : int(m_sloupce.size()); }

QVariant ModelSeznamu::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.column() >= m_sloupce.size())
    return {};
  // The grid asks for many roles of each cell at each paint: the value is read only for the roles shown.
  if (role != Qt::DisplayRole && role != Qt::CheckStateRole && role != Qt::TextAlignmentRole)
    return {};
  const TSloupecSeznamu &s = m_sloupce.at(index.column());
  // Both kinds are shown as a box without text.
  const bool zaskrtnuti = s.druh == TSloupecSeznamu::Zaskrtnuti || s.druh == TSloupecSeznamu::Neplatnost;
  if (role == Qt::TextAlignmentRole) {
    if (zaskrtnuti)
      return int(Qt::AlignCenter);
    if (s.druh == TSloupecSeznamu::Cislo3 || s.druh == TSloupecSeznamu::Castka)
      return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  }
  // A box column answers only the check role and a text column only the display role. Otherwise a
  // box would have its number beside it and a text cell would get a box.
  if (zaskrtnuti != (role == Qt::CheckStateRole))
    return {};
  const QVariant v = m_radky.hodnota(index.row(), m_indexy.value(index.column(), -1));
  if (zaskrtnuti)
    return v.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
  // Asked before the null test, so a calculated column shows its text even when it has no filled
  // field of its own.
  if (s.vypocet)
    return s.vypocet(m_radky, index.row());
  if (v.isNull())
    return QString();
  // Fixed to Czech whatever the system locale is: 1.5 shows as "1,500" with three places and as
  // "1,50" as an amount.
  static const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
  switch (s.druh) {
  case TSloupecSeznamu::Datum: return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("d.M.yyyy")) : QString();
  case TSloupecSeznamu::Cislo3: return cz.toString(v.toDouble(), 'f', 3);
  case TSloupecSeznamu::Castka: return cz.toString(v.toDouble(), 'f', 2);
  case TSloupecSeznamu::Psc: {
    const QString t = v.toString();
    // "12345" becomes "123 45"; a text of up to three characters stays as it is.
    return t.size() > 3 ? t.left(3) + QLatin1Char(' ') + t.mid(3) : t;
  }
  default: return v.toString();
  }
}

QVariant ModelSeznamu::headerData(int sekce, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || sekce < 0 || sekce >= m_sloupce.size())
    return {};
  if (role == Qt::DisplayRole)
    return m_sloupce.at(sekce).titulek;
  // Hands out the field name behind a column, which stays the same when the title changes.
  if (role == hx::ui::RoleNazevPole)
    return m_sloupce.at(sekce).pole;
  return {};
}

// --- the window ------------------------------------------------------------------------------------

TSeznamCiselniku::TSeznamCiselniku(TPopisSeznamu popis, QWidget *parent)
    : TVkForm(parent), ADO_Spojeni(popis.nazev), m_popis(std::move(popis)) {
  // From here on only m_popis may be read, since popis has been moved from.
  setObjectName(m_popis.nazev);
  // Closing destroys the window, so the destructor is the place where its settings are saved.
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(m_popis.titulek);
  // An MDI child from the start, so that its first placement is centred in the main window's area.
  setFormStyle(fsMDIChild);
  const QString &g = m_popis.genitiv;
  const QString slovo = m_popis.slovo;
  const auto jmeno = [&slovo](const char *sloveso) { return QStringLiteral("Act_%1_%2").arg(slovo, QString::fromLatin1(sloveso)); };
  Act_Oprava = akce(jmeno("Oprava"), m_popis.oprava, QStringLiteral("Oprava položky číselníku ") + g, QKeySequence(Qt::Key_F3));
  Act_Novy = akce(jmeno("Novy"), m_popis.novy, QStringLiteral("Nová položka číselníku ") + g, QKeySequence(Qt::Key_F4));
  Act_Zrus = akce(jmeno("Zrus"), m_popis.zrus, QStringLiteral("Zrušení položky číselníku ") + g, QKeySequence(Qt::Key_F5));
  Act_TriKod = akce(jmeno("TriKod"), m_popis.triKod, QStringLiteral("Třídění číselníku %1 dle kódu").arg(g));
  Act_TriNazev = akce(jmeno("TriNazev"), m_popis.triNazev, QStringLiteral("Třídění číselníku %1 dle názvu").arg(g));
  Act_TriKod->setCheckable(true);
  Act_TriNazev->setCheckable(true);
  // The third sort, the filter and the pick are optional. Their actions exist only if the
  // description asks for them, so other code tests the pointer before use.
  if (!m_popis.triTreti.isEmpty()) {
    Act_TriTreti = akce(jmeno("TriTyp"), m_popis.triTreti, QStringLiteral("Třídění číselníku dle typu"));
    Act_TriTreti->setCheckable(true);
  }
  if (m_popis.filtr)
    Act_Filtr = akce(jmeno("Filtr"), QStringLiteral("Nastavení výběru"), QStringLiteral("Nastavení výběru"));
  Act_Nastaveni = akce(jmeno("Nastaveni"), QStringLiteral("Nastavení přehledu"),
                       QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  if (!m_popis.vyber.isEmpty())
    Act_Vyber = akce(jmeno("Vyber"), m_popis.vyber, m_popis.vyber);
  // Esc is this action's shortcut; eventFilter switches the action off while a search field needs
  // the key. The temporary behind constData() lives until the end of the statement, long enough
  // for jmeno to read it.
  Act_Exit = akce(jmeno(m_popis.nazevKonec.toLatin1().constData()), QStringLiteral("Konec"),
                  QStringLiteral("Ukončení práce s číselníkem ") + g, QKeySequence(Qt::Key_Escape));

  connect(Act_Oprava, &QAction::triggered, this, [this] { Oprava(); });
  connect(Act_Novy, &QAction::triggered, this, [this] { Novy(); });
  connect(Act_Zrus, &QAction::triggered, this, [this] { Zrus(); });
  connect(Act_TriKod, &QAction::triggered, this, [this] { NastavTrideni(TrideniKod); });
  connect(Act_TriNazev, &QAction::triggered, this, [this] { NastavTrideni(TrideniNazev); });
  if (Act_TriTreti)
    connect(Act_TriTreti, &QAction::triggered, this, [this] { NastavTrideni(TrideniTreti); });
  if (Act_Filtr)
    connect(Act_Filtr, &QAction::triggered, this, [this] { NastaveniVyberu(); });
  connect(Act_Nastaveni, &QAction::triggered, this, [this] { NastaveniPrehledu(); });
  if (Act_Vyber)
    connect(Act_Vyber, &QAction::triggered, this, [this] { Vyber(); });
  connect(Act_Exit, &QAction::triggered, this, [this] { Zavri(); });

  // Path of the modal window: check the right, then fill the list and focus the grid. The grid
  // comes from sestav, which therefore has to run before the window is shown.
  TimerFormShow = VytvorCasovacZobrazeni(this, [this] { return kontrolaPrava(); }, [this] {
    prvniNaplneni(true);
    G_Ciselnik->setFocus();
  });
}

TSeznamCiselniku::~TSeznamCiselniku() {
  UlozPoziciOkna(this, modalForm);
  // The grid is missing if sestav was not called.
  if (G_Ciselnik)
    UlozNastaveniGridu(this, G_Ciselnik);
  // Written as "1" for the order by code and "2" for any other, the two texts that nactiTrideni
  // understands.
  if (m_popis.ulozitTrideni)
    UlozParametr(TRec_Params{m_popis.nazev, QStringLiteral("trideni"),
                             m_trideni == TrideniKod ? QStringLiteral("1") : QStringLiteral("2")});
  // The window has owned the filter since sestav, so its values are saved first and then it is
  // deleted.
  if (m_filtr) {
    m_filtr->UlozParametry(m_popis.nazev);
    delete m_filtr;
  }
  // Needs the actions, so it runs here, before the base class destroys the window's children.
  // After FormClose it does nothing.
  pujcTlacitka(false);
  THX_F_DM::UkonciSpojeniForm(ADO_Spojeni);
}

QAction *TSeznamCiselniku::akce(const QString &nazev, const QString &text, const QString &napoveda,
                                const QKeySequence &klavesa) {
  return hx::ui::akceOkna(this, nazev, text, napoveda, klavesa, hx::ui::VolbaAkce::StavovyTip);
}

// Builds the window without reading the list; the first fill comes from the timer or from
// ZobrazCiselnik. A null filter is allowed, otherwise the window takes ownership of it.
void TSeznamCiselniku::sestav(hx::ui::filtr::FiltrCiselniku *filtr) {
  m_filtr = filtr;
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->setSpacing(0);
  MM_Menu = new QMenuBar(this);
  MM_Menu->setObjectName(QStringLiteral("MM_Menu"));
  naplnMenu(MM_Menu->addMenu(m_popis.menu), false);
  hlavni->setMenuBar(MM_Menu);
  TB_Nastroje = new QToolBar(this);
  TB_Nastroje->setObjectName(QStringLiteral("TB_") + m_popis.slovo);
  TB_Nastroje->addAction(Act_Oprava);
  TB_Nastroje->addAction(Act_Novy);
  TB_Nastroje->addAction(Act_Zrus);
  hlavni->addWidget(TB_Nastroje);
  // The search fields must exist before nactiTrideni below, which shows, hides or clears them
  // according to the sort order.
  vytvorHledani(hlavni);

  G_Ciselnik = new TVkDBGrid(this);
  G_Ciselnik->setObjectName(QStringLiteral("G_") + m_popis.slovo);
  m_model = new ModelSeznamu(this);
  // Widths and visibility are set by column index, so the model gets its columns and joins the
  // grid before the loop.
  m_model->nastavSloupce(m_popis.sloupce);
  NastavGridSeznamu(G_Ciselnik, m_model);
  for (int i = 0; i < m_popis.sloupce.size(); ++i) {
    const TSloupecSeznamu &s = m_popis.sloupce.at(i);
    if (s.sirka > 0)
      G_Ciselnik->NastavSirkuSloupce(i, s.sirka);
    if (s.skryty)
      G_Ciselnik->NastavViditelnostSloupce(i, false);
  }
  G_Ciselnik->horizontalHeader()->setStretchLastSection(true);
  // Lets characters typed in the grid reach the search field and lets Enter pick a row.
  G_Ciselnik->installEventFilter(this);
  PM_Menu = new QMenu(this);
  PM_Menu->setObjectName(QStringLiteral("PM_") + m_popis.slovo);
  naplnMenu(PM_Menu, true);
  PripojMenuGridu(G_Ciselnik, PM_Menu);
  connect(G_Ciselnik, &QAbstractItemView::doubleClicked, this, [this] { dvojklik(); });
  hlavni->addWidget(G_Ciselnik, 1);
  resize(720, 480);

  RezimVyberu = false;
  PripravOknoSeznamu(this, G_Ciselnik, ADO_Spojeni, modalForm);
  nactiTrideni();
  if (m_filtr)
    m_filtr->NactiParametry(m_popis.nazev);
}

// The menu bar and the grid's popup get the same content here, so the flag is not used.
void TSeznamCiselniku::naplnMenu(QMenu *menu, bool) {
  menu->addAction(Act_Oprava);
  menu->addAction(Act_Novy);
  menu->addAction(Act_Zrus);
  menu->addSeparator();
  QMenu *t = menu->addMenu(QStringLiteral("&Volba třídění"));
  t->addAction(Act_TriKod);
  t->addAction(Act_TriNazev);
  if (Act_TriTreti)
    t->addAction(Act_TriTreti);
  if (Act_Filtr)
    menu->addAction(Act_Filtr);
  menu->addSeparator();
  menu->addAction(Act_Nastaveni);
  menu->addSeparator();
  menu->addAction(Act_Exit);
}

// The two menus differ: the popup offers the overview settings, the menu bar the choice of sort
// order. A null detail is left out.
void TSeznamCiselniku::naplnMenuSDetailem(QMenu *menu, bool popup, QAction *detail) {
  if (detail)
    menu->addAction(detail);
  menu->addAction(Act_Oprava);
  menu->addAction(Act_Novy);
  menu->addAction(Act_Zrus);
  menu->addSeparator();
  if (popup) {
    menu->addAction(Act_Nastaveni);
  } else {
    QMenu *t = menu->addMenu(QStringLiteral("&Volba třídění"));
    t->addAction(Act_TriKod);
    t->addAction(Act_TriNazev);
  }
  menu->addSeparator();
  menu->addAction(Act_Exit);
}

// The extra action is optional and brings its own separator, so without it no two separators meet
// before the exit.
void TSeznamCiselniku::naplnMenuSNastavenim(QMenu *menu, QAction *dalsi) {
  menu->addAction(Act_Oprava);
  menu->addAction(Act_Novy);
  menu->addAction(Act_Zrus);
  menu->addSeparator();
  menu->addAction(Act_Nastaveni);
  QMenu *t = menu->addMenu(QStringLiteral("&Volba třídění"));
  t->addAction(Act_TriKod);
  t->addAction(Act_TriNazev);
  menu->addSeparator();
  if (dalsi) {
    menu->addAction(dalsi);
    menu->addSeparator();
  }
  menu->addAction(Act_Exit);
}

// PanelHledani fills pole through the reference, so the field can be registered only after that
// call.
QWidget *TSeznamCiselniku::panelHledani(QVBoxLayout *layout, const char *nazev, const QString &popis, TVkEdit *&pole,
                                        const QString &nazevPole) {
  QWidget *p = PanelHledani(this, nazev, popis, pole, nazevPole, 260, true);
  layout->addWidget(p);
  registrujPoleHledani(pole);
  return p;
}

// Gives one of four forms: two fields shown together, two that take turns by sort order, a single
// field, or none.
void TSeznamCiselniku::vytvorHledani(QVBoxLayout *layout) {
  if (m_popis.dvePole) {
    if (m_popis.dvePole->obeViditelna) {
      auto *radek = new QHBoxLayout;
      auto *sloupec = new QVBoxLayout;
      radek->addLayout(sloupec);
      P_FiltrKod = panelHledani(sloupec, "P_FiltrKod", m_popis.dvePole->popisKodu, E_VyberKod, QStringLiteral("E_VyberKod"));
      P_FiltrNazev = panelHledani(sloupec, "P_FiltrNazev", m_popis.dvePole->popisNazvu, E_VyberNazev,
                                  m_popis.dvePole->nazevPoleNazvu);
      layout->addLayout(radek);
    } else {
      P_FiltrKod = panelHledani(layout, "P_FiltrKod", m_popis.dvePole->popisKodu, E_VyberKod, QStringLiteral("E_VyberKod"));
      P_FiltrNazev = panelHledani(layout, "P_FiltrNazev", m_popis.dvePole->popisNazvu, E_VyberNazev,
                                  m_popis.dvePole->nazevPoleNazvu);
    }
    return;
  }
  // Without a label there is no search field. E_Vyber then stays unset, and KrokHledani does a
  // plain refresh.
  if (m_popis.popisHledani.isEmpty())
    return;
  panelHledani(layout, "P_Vyber", m_popis.popisHledani, E_Vyber, QStringLiteral("E_Vyber"));
}

// With two fields the sort order decides, and any order other than by code uses the name field.
// The result can be null, so callers have to test it.
QLineEdit *TSeznamCiselniku::poleHledaniGridu() const {
  if (m_popis.dvePole)
    return m_trideni == TrideniKod ? E_VyberKod : E_VyberNazev;
  return E_Vyber;
}

void TSeznamCiselniku::registrujPoleHledani(QLineEdit *pole) {
  m_poleHledani << pole;
  pole->installEventFilter(this);
  // RefreshProgress marks changes made by the program itself, by completion or clearing; without
  // the test each of them would start another search.
  connect(pole, &QLineEdit::textChanged, this, [this, pole] {
    if (!RefreshProgress)
      zmenaHledani(pole);
  });
}

void TSeznamCiselniku::nactiTrideni() {
  // The description's order holds unless a saved "1" or "2" replaces it; any other saved text
  // changes nothing.
  m_trideni = m_popis.vychoziTrideni;
  if (m_popis.ulozitTrideni) {
    TRec_Params p{m_popis.nazev, QStringLiteral("trideni"), {}};
    if (NactiParametr(p))
      m_trideni = p.paramValue == QLatin1String("1") ? int(TrideniKod) : p.paramValue == QLatin1String("2") ? int(TrideniNazev) : m_trideni;
  }
  zobrazTrideni();
}

// A click toggles a checkable action by itself, so choosing the current order again would remove
// its mark. Setting every mark from m_trideni keeps exactly the valid one, and setChecked does not
// emit triggered, so this starts no new sort.
void TSeznamCiselniku::zobrazTrideni() {
  Act_TriKod->setChecked(m_trideni == TrideniKod);
  Act_TriNazev->setChecked(m_trideni == TrideniNazev);
  if (Act_TriTreti)
    Act_TriTreti->setChecked(m_trideni == TrideniTreti);
  zmenaTrideni();
}

void TSeznamCiselniku::NastavTrideni(int trideni) {
  m_trideni = trideni;
  zobrazTrideni();
  // The key is read from the old rows before the reload, so the cursor stays on the same record in
  // the new order.
  Obnov(AktualniKlic());
  G_Ciselnik->setFocus();
}

// Changes the marks and the search fields but leaves the rows in their old order until the caller
// refreshes.
void TSeznamCiselniku::nastavTrideniBezObnovy(int trideni) {
  m_trideni = trideni;
  zobrazTrideni();
}

void TSeznamCiselniku::zmenaTrideni() {
  // Lists with one search field or none have nothing to switch.
  if (!m_popis.dvePole || !P_FiltrKod)
    return;
  if (!m_popis.dvePole->obeViditelna) {
    P_FiltrKod->setVisible(m_trideni == TrideniKod);
    P_FiltrNazev->setVisible(m_trideni != TrideniKod);
  }
  if (m_popis.dvePole->vyprazdnit) {
    // The flag stops the cleared field from starting its own search. zmenaHledani therefore does
    // not run, and the lines below must reset the condition by hand.
    RefreshProgress = true;
    poleHledaniGridu()->clear();
    RefreshProgress = false;
    if (m_trideni == TrideniKod) {
      TypFiltr = TypFiltrKod;
      FiltrKod.clear();
    } else {
      TypFiltr = TypFiltrNazev;
      FiltrNazev.clear();
    }
  } else if (m_popis.dvePole->obeViditelna) {
    // Both texts stay in their fields, but only the one that belongs to the sort order becomes the
    // condition.
    TypFiltr = m_trideni == TrideniKod ? TypFiltrKod : TypFiltrNazev;
    FiltrKod = E_VyberKod->text();
    FiltrNazev = E_VyberNazev->text();
  }
}

// An empty right name means that the list asks for none.
bool TSeznamCiselniku::kontrolaPrava() {
  if (m_popis.pravo.isEmpty())
    return true;
  return hx::session::MaPravo(m_popis.pravo, OpravneniProhlizeni, FormCaption());
}

// Way in for the non-modal window. The right is checked before anything is shown or read, and a
// refusal closes the window, so nothing may touch it after that.
void TSeznamCiselniku::ZobrazCiselnik() {
  if (!JeMDIChild())
    PrepniNaMDI(this, modalForm);
  RezimVyberu = false;
  if (!kontrolaPrava()) {
    Zavri();
    return;
  }
  ZobrazOknoSeznamu(this, m_aktivaceOkna, [this](bool pujcit) { pujcTlacitka(pujcit); }, [this] { aktivace(); });
  prvniNaplneni(false);
  G_Ciselnik->setFocus();
}

// Goes through the search step, so a text already in the field limits the first fill too.
void TSeznamCiselniku::prvniNaplneni(bool) { KrokHledani(); }

void TSeznamCiselniku::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  // Only the modal window fills itself through the timer; ZobrazCiselnik does the same work for
  // the MDI window.
  if (modalForm && JeModalni())
    TimerFormShow->start();
}

bool TSeznamCiselniku::vyberModal(QSqlRecord &radek) {
  // Vyber passes the same four members to ZvolRadek, which is how the chosen row gets back to this
  // call.
  return VyberModalne(this, {RezimVyberu, modalForm, Vybrano, m_vybrany}, radek);
}

void TSeznamCiselniku::Vyber() {
  // Outside the picking mode a pick does nothing unless the description allows it in the MDI
  // window.
  if (!RezimVyberu && !m_popis.vyberVMDI)
    return;
  // An empty list has no key and so nothing to pick.
  if (jePrazdnyKlic(AktualniKlic()))
    return;
  ZvolRadek(this, {RezimVyberu, modalForm, Vybrano, m_vybrany}, AktualniRadek());
}

void TSeznamCiselniku::pujcTlacitka(bool pujcit) {
  // Makes repeated calls harmless, since activation, closing and the destructor may ask for the
  // same state twice.
  if (pujcit == m_tlacitkaPujcena)
    return;
  m_tlacitkaPujcena = pujcit;
  if (pujcit) {
    NastavButton_NastaveniPrehledu(Act_Nastaveni);
    if (Act_Filtr)
      NastavButton_NastaveniFiltru(Act_Filtr);
    // The return below tests the same conditions as the lending, so each button lent is also given
    // back.
    if (m_popis.pujcitPolozky) {
      NastavButton_ChangeItem(Act_Oprava);
      NastavButton_NewItem(Act_Novy);
      NastavButton_DeleteItem(Act_Zrus);
    }
  } else {
    ZrusButton_NastaveniPrehledu(Act_Nastaveni);
    if (Act_Filtr)
      ZrusButton_NastaveniFiltru(Act_Filtr);
    if (m_popis.pujcitPolozky) {
      ZrusButton_ChangeItem(Act_Oprava);
      ZrusButton_NewItem(Act_Novy);
      ZrusButton_DeleteItem(Act_Zrus);
    }
  }
}

void TSeznamCiselniku::zobrazChybu(const QString &titulek, const QString &text) {
  hx::session::Zprava(this, QMessageBox::Critical, titulek, text);
}

// --- the list --------------------------------------------------------------------------------------

void TSeznamCiselniku::podminky(Podminky &p) const {
  // The filter's text and the search condition are added side by side, so the search works within
  // the filter's selection.
  if (m_filtr)
    p << textPodminky(m_filtr->SestavFiltrSQL());
  // One column at most is searched, by the beginning of its text. An empty text adds no condition
  // and leaves the whole list.
  if (TypFiltr == TypFiltrKod && !FiltrKod.isEmpty())
    p << zacinaNa(m_popis.sloupecKod, FiltrKod);
  else if (TypFiltr == TypFiltrNazev && !FiltrNazev.isEmpty())
    p << zacinaNa(m_popis.sloupecNazev, FiltrNazev);
}

QString TSeznamCiselniku::poradi() const {
  // The description's own orders are picked by the sort number, and a number past the end takes
  // the last: with two texts, 2 gives the second. The empty test comes first because constLast
  // needs an element.
  if (const QStringList &p = m_popis.poradiTrideni; !p.isEmpty())
    return p.value(m_trideni, p.constLast());
  const QString &k = m_popis.sloupecKod;
  // Names can repeat, so the code and then datz settle the order of equal ones.
  return m_trideni == TrideniKod ? k + QStringLiteral(", datz") : m_popis.sloupecNazev + QStringLiteral(", ") + k + QStringLiteral(", datz");
}

DotazSeznamu TSeznamCiselniku::dotazSeznamu(const Podminky &p) const {
  return sestavDotazSeznamu(m_popis.tabulka, p, poradi());
}

DotazSeznamu TSeznamCiselniku::Dotaz() const {
  Podminky p;
  podminky(p);
  DotazSeznamu d = dotazSeznamu(p);
  // Marks the list as a selection if the query, omezeno() or any non-empty condition limits it;
  // Obnov shows this in the title.
  d.vyber = d.vyber || omezeno();
  for (const Podminka &c : std::as_const(p))
    d.vyber = d.vyber || !c.sql.isEmpty();
  return d;
}

// Reloads the rows and puts the cursor on the row with the given key. An empty key, or one no
// longer in the list, leads to the first row.
void TSeznamCiselniku::Obnov(const QVariant &klic) {
  const DotazSeznamu dotaz = Dotaz();
  RadkySeznamu &r = m_model->radky();
  try {
    if (ADO_Spojeni.jePripojeno())
      nactiSeznam(db(), dotaz, r);
    else
      r.vyprazdni();
  } catch (const EHX_Databaze &e) {
    // After a failed read the list is emptied, so that no partly read rows remain.
    r.vyprazdni();
    zobrazChybu(FormCaption(), e.zprava());
  }
  // Needed after success and failure alike, since the rows have changed in both cases. The indexes
  // made below are valid only after it.
  m_model->obnoveno();
  int radek = r.najdi(QStringLiteral("id"), klic);
  if (radek < 0 && !r.jePrazdny())
    radek = 0;
  if (radek >= 0) {
    G_Ciselnik->setCurrentIndex(m_model->index(radek, 0));
    G_Ciselnik->scrollTo(m_model->index(radek, 0));
  }
  setFormCaption(dotaz.vyber ? m_popis.titulek + QStringLiteral(" (výběr)") : m_popis.titulek);
}

// Repeats the search with the text now in the field, for callers that have no edit to react to.
void TSeznamCiselniku::KrokHledani() {
  if (QLineEdit *pole = poleHledaniGridu())
    zmenaHledani(pole);
  else
    Obnov(QVariant());
}

void TSeznamCiselniku::zmenaHledani(QLineEdit *pole) {
  if (m_popis.dvePole) {
    // Two fields: the condition follows the field edited (or, with both shown, the sort order's field).
    QLineEdit *zdroj = m_popis.dvePole->obeViditelna ? poleHledaniGridu() : pole;
    // Both texts are kept, but podminky uses only the one that TypFiltr names.
    FiltrKod = E_VyberKod->text();
    FiltrNazev = E_VyberNazev->text();
    TypFiltr = zdroj == E_VyberKod ? TypFiltrKod : TypFiltrNazev;
    if (m_popis.dvePole->doplnovat)
      obnovADopln(zdroj, TypFiltr == TypFiltrKod ? m_popis.sloupecKod : m_popis.sloupecNazev);
    else
      Obnov(QVariant());
    return;
  }
  const QString text = pole->text();
  // Digits search by code, anything else by name: "12" goes to the code, "12a" to the name. An
  // empty text keeps the start value true, so it becomes an empty code condition and shows the
  // whole list.
  bool cislice = true;
  for (const QChar c : text)
    cislice = cislice && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  if (cislice) {
    TypFiltr = TypFiltrKod;
    FiltrKod = text;
  } else {
    TypFiltr = TypFiltrNazev;
    FiltrNazev = text;
  }
  obnovADopln(pole, TypFiltr == TypFiltrKod ? m_popis.sloupecKod : m_popis.sloupecNazev);
}

void TSeznamCiselniku::obnovADopln(QLineEdit *pole, const QString &sloupec) {
  // The refresh comes first, because the completion is taken from the first row found.
  Obnov(QVariant());
  // Set by eventFilter for a typed character only. It is used up below, so one key gives at most
  // one completion.
  if (!RefreshCiselnik)
    return;
  // Completion changes the field's text, which would otherwise start a new search with the
  // completed value.
  RefreshProgress = true;
  RefreshCiselnik = false;
  const RadkySeznamu &r = m_model->radky();
  DoplnPole(pole, r.jePrazdny(), r.jePrazdny() ? QString() : r.hodnota(0, sloupec).toString());
  RefreshProgress = false;
}

int TSeznamCiselniku::aktualniIndex() const { return AktualniRadekSeznamu(G_Ciselnik, m_model->radky().pocet()); }

QSqlRecord TSeznamCiselniku::AktualniRadek() const { return m_model->radky().zaznam(aktualniIndex()); }

// Returns an empty value when no row is current, and Obnov then goes to the first row.
QVariant TSeznamCiselniku::AktualniKlic() const {
  const int i = aktualniIndex();
  return i < 0 ? QVariant() : m_model->radky().hodnota(i, QStringLiteral("id"));
}

QVariant TSeznamCiselniku::KlicDalsihoRadku() const {
  const int i = aktualniIndex();
  if (i < 0)
    return {};
  // The last row has no successor and gives its own key: with three rows, index 1 leads to 2, and
  // 2 stays at 2.
  const int dalsi = i + 1 < m_model->radky().pocet() ? i + 1 : i;
  return m_model->radky().hodnota(dalsi, QStringLiteral("id"));
}

QVariant TSeznamCiselniku::KlicPoZruseni(const QVariant &klic) const {
  const QVariant dalsi = KlicDalsihoRadku();
  // The next key equals the deleted one only on the last row. That row is about to go, so the
  // empty key sends the cursor to the first row.
  return stejnyKlic(dalsi, klic) ? QVariant() : dalsi;
}

QString TSeznamCiselniku::kodANazev(const QSqlRecord &radek) const {
  return radek.value(m_popis.sloupecKod).toString() + QStringLiteral(" - ") + radek.value(m_popis.sloupecNazev).toString();
}

// --- the actions -----------------------------------------------------------------------------------

void TSeznamCiselniku::Oprava() {
  const QSqlRecord radek = AktualniRadek();
  // A row without an id means that there is nothing to edit, and the user is told so instead of
  // getting an empty dialog.
  if (jePrazdnyKlic(radek.value(QStringLiteral("id")))) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Oprava položky číselníku ") + m_popis.genitiv,
                        m_popis.titulek + QStringLiteral(" je prázdný."));
    return;
  }
  QVariant klic;
  // The dialog passes back the key of the saved row; without a confirmed change the list is not
  // read again.
  if (otevriOpravu(radek, klic))
    Obnov(klic);
  G_Ciselnik->setFocus();
}

void TSeznamCiselniku::Novy() {
  QVariant klic;
  // The current row goes along to the dialog, and the cursor then moves to the key that comes
  // back.
  if (otevriNovy(AktualniRadek(), klic))
    Obnov(klic);
  G_Ciselnik->setFocus();
}

// By default nothing blocks a deletion; a list whose rows are used elsewhere returns the titles of
// those tables, which stop it.
QStringList TSeznamCiselniku::zavislosti(const QSqlDatabase &, const QSqlRecord &) { return {}; }

QString TSeznamCiselniku::zpravaPouziti(const QStringList &tabulky) const {
  return PripojSeznamKeZprave(m_popis.pouzitoZruseni, tabulky);
}

bool TSeznamCiselniku::potvrdZruseni(const QSqlRecord &radek) {
  // No is the default button, so a hasty Enter deletes nothing.
  return hx::session::Zprava(this, QMessageBox::Warning, m_popis.titulekZruseni,
                             m_popis.otazkaZruseni + QLatin1Char('\n') + kodANazev(radek) + QLatin1Char('?'),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Place for rows that must go together with the item; it runs on the deleting connection before
// the item itself is removed.
void TSeznamCiselniku::smazDalsi(const QSqlDatabase &, const QSqlRecord &) {}

// Takes the steps from the right through the lock and the usage check to the question, and deletes
// only after all of them. The row stays locked while the user answers, so the check still holds at
// that moment.
void TSeznamCiselniku::Zrus() {
  if (!m_popis.pravo.isEmpty() && !hx::session::MaPravo(m_popis.pravo, OpravneniZruseni, FormCaption())) {
    if (m_popis.zavritBezPravaZruseni)
      Zavri();
    return;
  }
  const QSqlRecord radek = AktualniRadek();
  const QVariant klic = radek.value(QStringLiteral("id"));
  if (jePrazdnyKlic(klic))
    return;
  // Unless a branch below changes it, the cursor returns to the same row, for instance after the
  // user says No.
  QVariant poZruseni = klic;
  // The deletion has a connection of its own, apart from the one that reads the list.
  THX_Spojeni ADO_SpojeniUpdate(m_popis.nazev + QStringLiteral("_zruseni"));
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    ZamekRadku zamek(ADO_SpojeniUpdate.db());
    if (!zamek.zamkni(m_popis.tabulka, klic)) {
      HX_F_DM->ZobrazInfZamceno();
      // Someone else holds the row, so the cursor moves on to the next one.
      poZruseni = KlicDalsihoRadku();
    } else if (const QStringList z = zavislosti(zamek.db(), radek); !z.isEmpty()) {
      zobrazChybu(m_popis.titulekZruseni, zpravaPouziti(z));
    } else if (potvrdZruseni(radek)) {
      // Must be worked out now, while the list still shows the row and its neighbour.
      poZruseni = KlicPoZruseni(klic);
      smazDalsi(zamek.db(), radek);
      smazRadek(zamek.db(), m_popis.tabulka, klic);
      // Confirms the deletion of the dependent rows and the item together, so it must stay the
      // last step.
      zamek.potvrd();
    }
  } catch (const EHX_Databaze &e) {
    // The row was not deleted, so the cursor goes back to it and not to the neighbour chosen
    // above.
    poZruseni = klic;
    zobrazChybu(m_popis.titulekZruseni, e.zprava());
  }
  // The lock was destroyed at the end of the try block, so nothing uses the connection any more
  // when it is ended.
  THX_F_DM::UkonciSpojeniForm(ADO_SpojeniUpdate);
  Obnov(poZruseni);
  G_Ciselnik->setFocus();
}

void TSeznamCiselniku::NastaveniVyberu() {
  // Remembered before the dialog opens, for the refresh that keeps the row.
  const QVariant klic = AktualniKlic();
  const bool ok = otevriNastaveniVyberu();
  // The list comes back to the front with its lent buttons, and is refreshed after OK and Zavřít alike.
  AktivujOkno(this);
  // The usual way repeats the search and ends on the first row. With filtrObnovaJenPoOK the list
  // is read again only after OK, and the cursor keeps its row.
  if (!m_popis.filtrObnovaJenPoOK)
    KrokHledani();
  else if (ok)
    Obnov(klic);
}

void TSeznamCiselniku::NastaveniPrehledu() {
  NastaveniPrehleduGridu(G_Ciselnik);
  Obnov(AktualniKlic());
}

// Watches the search fields and the grid. Returning true uses up the key; the rest goes on to the
// base class.
bool TSeznamCiselniku::eventFilter(QObject *watched, QEvent *event) {
  auto *pole = qobject_cast<QLineEdit *>(watched);
  if (pole && m_poleHledani.contains(pole)) {
    switch (event->type()) {
    case QEvent::KeyPress: {
      auto *k = static_cast<QKeyEvent *>(event);
      const int klavesa = k->key();
      const bool enter = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
      // This test and the one for escZavira come before the general handling below, which would
      // otherwise send Enter and Esc to the grid.
      if (enter && m_popis.enterVybira) {
        Vyber();
        return true;
      }
      if (klavesa == Qt::Key_Escape && m_popis.escZavira) {
        Zavri();
        return true;
      }
      if (enter || klavesa == Qt::Key_Up || klavesa == Qt::Key_Down) {
        // The user can move from typing straight to the rows without the mouse.
        PredejDoGridu(G_Ciselnik, klavesa);
        return true;
      }
      if (klavesa == Qt::Key_Escape) {
        G_Ciselnik->setFocus();
        return true;
      }
      // Only a typed search character asks for completion; deleting never does.
      RefreshCiselnik = JeZnakHledani(k);
      // The key itself still goes to the field, whose textChanged then runs the search with the
      // flag just set.
      break;
    }
    case QEvent::FocusIn:
      // Esc belongs to the search field while it has the focus, not to closing the window.
      if (!m_popis.escZavira)
        Act_Exit->setEnabled(false);
      break;
    case QEvent::FocusOut:
      // Done without a condition, since enabling an action that is already enabled changes
      // nothing.
      Act_Exit->setEnabled(true);
      break;
    default:
      break;
    }
  } else if (watched == G_Ciselnik && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Enter in the grid is used up even when it does not pick.
      if (m_popis.vyberEnterem)
        Vyber();
      return true;
    }
    // A typed character goes to the field that belongs to the sort order. The pointer is tested
    // first because a list may have no search field.
    if (QLineEdit *cil = poleHledaniGridu(); ZnakGriduDoPole(k, cil, cil && cil->isVisible()))
      return true;
  }
  return TVkForm::eventFilter(watched, event);
}

// Gives the lent buttons back at closing, without waiting for the destructor.
void TSeznamCiselniku::FormClose() { pujcTlacitka(false); }

} // namespace hx::ciselniky
