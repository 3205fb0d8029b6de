// The common frame of the windows of scoped texts: list, search, scope, modes and the edit actions.
#include "desk/okno_textu.h"

#include "desk/texty.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/session/HX_U_DMOPR.h"
#include "core/session/uzivatele.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QAbstractTableModel>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace hx::desk {

/// The window's rows under the grid's columns, as the window gave them at the last listing: the view never asks
/// the window itself, which may be half built or half destroyed when it asks.
class ModelTextu : public QAbstractTableModel {
public:
  ModelTextu(const QList<TPopisOknaTextu::Sloupec> &sloupce, QObject *parent)
      : QAbstractTableModel(parent), m_sloupce(sloupce) {}
  // Copies each cell at once through the callback, so 3 rows under 4 columns make 12 calls and
  // later painting makes none. The reset also drops the view's current index, so the caller has to
  // select a row again.
  void obnov(int pocet, const std::function<QVariant(int, const QString &)> &bunka) {
    beginResetModel();
    m_bunky.clear();
    for (int r = 0; r < pocet; ++r) {
      QVariantList radek;
      for (const TPopisOknaTextu::Sloupec &s : m_sloupce)
        radek << bunka(r, s.pole);
      m_bunky << radek;
    }
    endResetModel();
  }
  // A valid parent has no children, which is how Qt expects a flat table to answer.
  int rowCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : int(m_bunky.size()); }
  int columnCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : int(m_sloupce.size()); }
  QVariant data(const QModelIndex &i, int role) const override {
    if (!i.isValid() || i.row() >= m_bunky.size())
      return {};
    const QVariant v = m_bunky.at(i.row()).at(i.column());
    // The type of the value decides the look: a bool becomes a centred check mark without text,
    // while a number 1 would be shown as the text 1.
    if (v.typeId() == QMetaType::Bool) {
      if (role == Qt::CheckStateRole)
        return v.toBool() ? Qt::Checked : Qt::Unchecked;
      return role == Qt::TextAlignmentRole ? QVariant(int(Qt::AlignCenter)) : QVariant();
    }
    return role == Qt::DisplayRole ? v : QVariant();
  }
  QVariant headerData(int sekce, Qt::Orientation o, int role) const override {
    if (o != Qt::Horizontal || sekce < 0 || sekce >= columnCount())
      return {};
    if (role == Qt::DisplayRole)
      return m_sloupce.at(sekce).titulek;
    if (role == hx::ui::RoleNazevPole)
      return m_sloupce.at(sekce).pole;
    return {};
  }

private:
  QList<TPopisOknaTextu::Sloupec> m_sloupce;
  QList<QVariantList> m_bunky;
};

// The object name is put together from the window's own part and the action's: with Popis.akce "X"
// and nazev "Oprava" it is Act_X_Oprava. Popis must therefore be set before the first call, which
// the constructor's initialiser list ensures.
QAction *TOknoTextu::akce(const QString &nazev, const QString &text, const QString &napoveda, const QKeySequence &klavesa) {
  return hx::ui::akceOkna(this, QStringLiteral("Act_") + Popis.akce + QLatin1Char('_') + nazev, text, napoveda, klavesa,
                          hx::ui::VolbaAkce::TipZTitulku | hx::ui::VolbaAkce::StavovyTip);
}

// Builds the controls, then sets up two connections, one for listing and one for edits, so that an
// open edit does not share a transaction with the list's reads. No rows are read here; the grid
// stays empty until ZobrazSeznam runs.
TOknoTextu::TOknoTextu(const TPopisOknaTextu &popis, QWidget *parent)
    : TVkForm(parent), Popis(popis), ADO_Spojeni(popis.formular), ADO_SpojeniUpdate(popis.formular + QStringLiteral("_zmeny")) {
  setObjectName(popis.formular);
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(popis.titulek);
  setFormStyle(fsMDIChild);
  EnterAsTab = false;

  const QString s = popis.slovo;
  Act_Oprava = akce(QStringLiteral("Oprava"), QStringLiteral("Úprava ") + s, {}, QKeySequence(Qt::Key_F3));
  // The word itself picks the caption: exactly "léku" gives the medicine text and any other word
  // the phrase and template text, so a changed spelling in the description changes the caption.
  Act_Novy = akce(QStringLiteral("Novy"), s == QLatin1String("léku") ? QStringLiteral("Nový lék") : QStringLiteral("Nová fráze/vzor"),
                  {}, QKeySequence(Qt::Key_F4));
  Act_Zrus = akce(QStringLiteral("Zrus"), QStringLiteral("Zrušení ") + s, {}, QKeySequence(Qt::Key_F5));
  Act_Nastaveni = akce(QStringLiteral("Nastaveni"), QStringLiteral("Nastavení přehledu"), {});
  Act_Filtr = akce(QStringLiteral("Filtr"), QStringLiteral("Nastavení výběru"), {});
  Act_Ulozeni = akce(QStringLiteral("Ulozeni"), QStringLiteral("Uložení ") + s, {}, QKeySequence(Qt::Key_F2));
  Act_Zpet = akce(QStringLiteral("Zpet"), QStringLiteral("Zpět"), QStringLiteral("Zpět bez uložení ") + s);

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  MM_Hlavni = new QMenuBar(this);
  MM_Hlavni->setObjectName(QStringLiteral("MM_Hlavni"));
  QMenu *menu = MM_Hlavni->addMenu(popis.menu);
  menu->addActions({Act_Oprava, Act_Novy, Act_Zrus});
  menu->addSeparator();
  menu->addActions({Act_Nastaveni, Act_Filtr});
  hlavni->setMenuBar(MM_Hlavni);
  PM_Prehled = new QMenu(this);
  PM_Prehled->setObjectName(QStringLiteral("PM_Prehled"));
  PM_Prehled->addActions({Act_Oprava, Act_Novy, Act_Zrus});
  PM_Prehled->addSeparator();
  PM_Prehled->addAction(Act_Filtr);
  PM_Prehled->addSeparator();
  PM_Prehled->addAction(Act_Nastaveni);

  auto *split = new QSplitter(this);
  split->setObjectName(QStringLiteral("SP_Hlavni"));
  hlavni->addWidget(split, 1);
  auto *levy = new QWidget(split);
  levy->setObjectName(QStringLiteral("P_Prehled"));
  auto *l = new QVBoxLayout(levy);
  L_Prehled = new QLabel(popis.prehled, levy);
  L_Prehled->setObjectName(QStringLiteral("L_Prehled"));
  l->addWidget(L_Prehled);
  G_Prehled = new TVkDBGrid(levy);
  G_Prehled->setObjectName(QStringLiteral("G_Prehled"));
  // The model has to be set before the column visibility, the header settings and the connection
  // to selectionModel() below, because setModel gives the view a new selection model.
  m_model = new ModelTextu(popis.sloupce, this);
  G_Prehled->setModel(m_model);
  for (int i = 0; i < popis.sloupce.size(); ++i)
    G_Prehled->NastavViditelnostSloupce(i, popis.sloupce.at(i).viditelny);
  G_Prehled->horizontalHeader()->setStretchLastSection(true);
  G_Prehled->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(G_Prehled, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PM_Prehled->popup(G_Prehled->viewport()->mapToGlobal(p)); });
  G_Prehled->installEventFilter(this);
  l->addWidget(G_Prehled, 1);
  auto *radekHledani = new QHBoxLayout;
  radekHledani->addWidget(new QLabel(QStringLiteral("Vyhledávání:"), levy));
  E_Vyhledavani = new TVkEdit(levy);
  E_Vyhledavani->setObjectName(QStringLiteral("E_Vyhledavani"));
  E_Vyhledavani->installEventFilter(this);
  radekHledani->addWidget(E_Vyhledavani, 1);
  l->addLayout(radekHledani);

  auto *pravy = new QWidget(split);
  pravy->setObjectName(QStringLiteral("P_Detail"));
  // No rows are added to this layout here; the name, scope and combos below are so far only
  // children of the right panel.
  Detail = new QFormLayout(pravy);
  Detail->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  E_Nazev = new TVkEdit(pravy);
  E_Nazev->setObjectName(QStringLiteral("E_Nazev"));
  RG_Platnost = new hx::ui::RadioGroup(pravy);
  RG_Platnost->setObjectName(QStringLiteral("RG_Platnost"));
  RG_Platnost->setTitle(popis.platnostTitulek);
  // The item's index is used as the scope value itself, compared with PlatnostPracoviste and
  // PlatnostUzivatel, so the order of these captions must not change on its own.
  RG_Platnost->setItems({QStringLiteral("Globální platnost"), QStringLiteral("Platnost pro pracoviště"),
                         QStringLiteral("Platnost pro uživatele")});
  RG_Platnost->setColumns(3);
  CB_Pracoviste = new QComboBox(pravy);
  CB_Pracoviste->setObjectName(QStringLiteral("CB_Pracoviste"));
  CB_Uzivatel = new QComboBox(pravy);
  CB_Uzivatel->setObjectName(QStringLiteral("CB_Uzivatel"));
  for (QComboBox *c : {CB_Pracoviste, CB_Uzivatel})
    c->setMinimumWidth(260);
  split->setStretchFactor(0, 2);
  split->setStretchFactor(1, 3);
  split->setSizes({380, 620});

  TB_Uprava = new QToolBar(this);
  TB_Uprava->setObjectName(QStringLiteral("TB_Uprava"));
  TB_Uprava->setToolButtonStyle(Qt::ToolButtonTextOnly);
  TB_Uprava->addActions({Act_Ulozeni, Act_Zpet});
  hlavni->addWidget(TB_Uprava);
  resize(1000, 600);

  connect(Act_Oprava, &QAction::triggered, this, &TOknoTextu::Oprava);
  connect(Act_Novy, &QAction::triggered, this, &TOknoTextu::Novy);
  connect(Act_Zrus, &QAction::triggered, this, &TOknoTextu::Zrus);
  connect(Act_Ulozeni, &QAction::triggered, this, &TOknoTextu::Ulozeni);
  connect(Act_Zpet, &QAction::triggered, this, &TOknoTextu::Zpet);
  connect(Act_Nastaveni, &QAction::triggered, this, &TOknoTextu::Nastaveni);
  connect(Act_Filtr, &QAction::triggered, this, &TOknoTextu::Filtr);
  connect(G_Prehled, &QAbstractItemView::doubleClicked, this, [this] { vyber(); });
  // The detail follows the current row only while browsing; in an edit a row change must not
  // overwrite what was typed.
  connect(G_Prehled->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
    if (AktRezim == RezimProhlizeni)
      zobrazRadek(i.isValid() ? i.row() : -1);
  });
  // hledani writes the completed name back into this field; the flag keeps that write from
  // starting another search.
  connect(E_Vyhledavani, &QLineEdit::textChanged, this, [this] {
    if (!RefreshProgress)
      hledani();
  });
  // The scope decides the workplace and the user; the two combos only show them.
  connect(RG_Platnost, &hx::ui::RadioGroup::itemIndexChanged, this, [this](int i) {
    // Outside an edit the group only displays a stored scope. In an edit, choosing the workplace
    // scope fills in the current workplace and clears the user, and the user scope does the
    // reverse.
    if (AktRezim != RezimUprava)
      return;
    const QString prac = HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString();
    const QString uziv = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
    zobrazPlatnost(i, i == PlatnostPracoviste ? prac : QString(), i == PlatnostUzivatel ? uziv : QString());
  });

  NastavVzhledMenu(this);
  // Without the data module no connection is set up and both lookups stay empty. A database error
  // is reported and construction goes on with the entries read so far.
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
      CisPracoviste.NactiCiselnik(QStringLiteral("CisPracoviste"), QStringLiteral("kod"), QStringLiteral("naz"));
      QSqlQuery q = hx::data::spust(ADO_Spojeni.db(), hx::session::DotazUsers() + QStringLiteral(" order by u.UserName"));
      while (q.next())
        CisUzivatele.Add(q.value(QStringLiteral("UserName")).toString(),
                         SpojTexty({q.value(QStringLiteral("titul")).toString(), q.value(QStringLiteral("jmeno")).toString(),
                                    q.value(QStringLiteral("prijmeni")).toString()},
                                   QStringLiteral(" ")));
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, Popis.titulek, e.zprava()});
    }
  }
  Napln_ComboBox(CisPracoviste, CB_Pracoviste);
  Napln_ComboBox(CisUzivatele, CB_Uzivatel);
  // The lock works on the editing database, so it is made only after the connections have been set
  // up.
  m_zamek = new hx::data::ZamekRadku(dbUpravy());
  NactiPoziciOkna(this, false);
  NactiNastaveniGridu(this, G_Prehled);
}

TOknoTextu::~TOknoTextu() {
  // The window's own part is gone: its controls must not call it any more.
  for (QObject *o : {static_cast<QObject *>(G_Prehled), static_cast<QObject *>(G_Prehled->selectionModel()),
                     static_cast<QObject *>(E_Vyhledavani), static_cast<QObject *>(RG_Platnost)})
    o->disconnect(this);
  pujcTlacitka(false);
  UlozPoziciOkna(this, modalForm);
  UlozNastaveniGridu(this, G_Prehled);
  // An edit left open ends without its writes.
  delete m_zamek;
  // The connections end only after the lock has been deleted, since the lock still needs the
  // editing one to finish its work.
  THX_F_DM::UkonciSpojeniForm(ADO_SpojeniUpdate);
  THX_F_DM::UkonciSpojeniForm(ADO_Spojeni);
}

// Can be called again for a window already shown: the conversion to an MDI child and the
// connection to the area are each made only when still lacking.
void TOknoTextu::zobrazMDI() {
  if (!JeMDIChild())
    PrepniNaMDI(this, modalForm);
  ZobrazMDI();
  QMdiArea *area = MdiArea();
  if (!area)
    return;
  if (!m_aktivaceOkna)
    m_aktivaceOkna = connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *okno) {
      // A dialog over the window is no switch of windows.
      if (okno)
        pujcTlacitka(okno == mdiSubWindow());
    });
  // The window may have become active before the connection was made, so the present state is
  // applied once by hand.
  pujcTlacitka(area->activeSubWindow() && area->activeSubWindow() == mdiSubWindow());
}

// Registers the window's five actions with the shared buttons or withdraws them. The remembered
// state makes repeated calls harmless, so activation, closing and the destructor can all call it
// and each registration is withdrawn once.
void TOknoTextu::pujcTlacitka(bool ano) {
  if (ano == m_pujceno)
    return;
  m_pujceno = ano;
  if (ano) {
    NastavButton_NastaveniPrehledu(Act_Nastaveni);
    NastavButton_NastaveniFiltru(Act_Filtr);
    NastavButton_ChangeItem(Act_Oprava);
    NastavButton_NewItem(Act_Novy);
    NastavButton_DeleteItem(Act_Zrus);
  } else {
    ZrusButton_NastaveniPrehledu(Act_Nastaveni);
    ZrusButton_NastaveniFiltru(Act_Filtr);
    ZrusButton_ChangeItem(Act_Oprava);
    ZrusButton_NewItem(Act_Novy);
    ZrusButton_DeleteItem(Act_Zrus);
  }
}

void TOknoTextu::FormClose() {
  pujcTlacitka(false);
  TVkForm::FormClose();
}

// Ends in browsing mode whatever the mode was, and does not touch m_zamek, so callers finish or
// release an edit first. After a failed read the message is shown and the rows still held are
// listed.
void TOknoTextu::ZobrazSeznam(qint32 id) {
  AktRezim = RezimProhlizeni;
  try {
    // A fresh read each time: the list shows what others saved meanwhile.
    nactiRadky(ADO_Spojeni.db(), FiltrNazev);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, Popis.titulek,
                                QStringLiteral("Při pokusu o výběr dat došlo k chybě!\n") + e.zprava()});
  }
  m_model->obnov(pocetRadku(), [this](int r, const QString &p) { return bunka(r, p); });
  int radek = pocetRadku() > 0 ? 0 : -1;
  // Looks for the wanted id; zero or an id no longer listed leaves the first row chosen. With ids
  // 11, 12 and 13, asking for 12 gives row 1, asking for 99 gives row 0, and an empty list gives
  // -1.
  for (int i = 0; id != 0 && i < pocetRadku(); ++i)
    if (idRadku(i) == id) {
      radek = i;
      break;
    }
  // The current cell is put in the column shown first, which need not be column 0 once the user
  // has reordered the columns.
  if (radek >= 0)
    G_Prehled->setCurrentIndex(m_model->index(radek, G_Prehled->SloupecNaPozici(0)));
  // Called directly because the selection signal does not come when the list is empty, and the
  // detail would keep showing the previous row.
  zobrazRadek(radek);
  const bool vyber = !FiltrNazev.isEmpty() || !podminkaFiltru().isEmpty();
  L_Prehled->setText(vyber ? Popis.prehled + QStringLiteral(" (výběr)") : Popis.prehled);
  nastavRezim();
}

int TOknoTextu::PocetRadku() const { return pocetRadku(); }

// Zero stands for no usable row. The index is also checked against the present row count, because
// the rows may have been read again since the grid was filled.
qint32 TOknoTextu::AktualniId() const {
  const QModelIndex i = G_Prehled->currentIndex();
  return i.isValid() && i.row() < pocetRadku() ? idRadku(i.row()) : 0;
}

// Derives the caption and what is enabled from AktRezim, TypOperace and the row count, so it has
// to be called after those are set.
void TOknoTextu::nastavRezim() {
  const bool uprava = AktRezim == RezimUprava;
  QString titulek = Popis.titulek;
  if (uprava)
    titulek += TypOperace == OperaceNovy ? Popis.novyTitulek : Popis.upravaTitulek;
  setFormCaption(titulek);
  NastavRezimEditace(uprava);
  G_Prehled->setEnabled(!uprava);
  // Typing a search lists again; during an edit that would leave the edited row held, so the search waits.
  E_Vyhledavani->setEnabled(!uprava);
  E_Nazev->setReadOnly(!uprava);
  RG_Platnost->setEnabled(uprava);
  // The combos stay disabled even in an edit, since their content follows from the chosen scope.
  CB_Pracoviste->setEnabled(false);
  CB_Uzivatel->setEnabled(false);
  const bool radky = pocetRadku() > 0;
  Act_Oprava->setEnabled(!uprava && radky);
  Act_Zrus->setEnabled(!uprava && radky);
  for (QAction *a : {Act_Novy, Act_Nastaveni, Act_Filtr})
    a->setEnabled(!uprava);
  Act_Ulozeni->setEnabled(uprava);
  Act_Zpet->setEnabled(uprava);
  nastavOvladani(uprava);
}

// An empty right in the description means that no right is asked for; the operation argument plays
// no part here.
bool TOknoTextu::pravo(TTypOperace, TTypOpravneni typ) {
  return Popis.pravo.isEmpty() || hx::session::MaPravo(Popis.pravo, typ, Popis.titulek);
}

// Starts an edit only once the row is held. The lock runs zamkniAZobraz, so the form is filled as
// part of taking the row, and a failure or a refusal leaves the window browsing.
void TOknoTextu::Oprava() {
  if (AktRezim != RezimProhlizeni || !pravo(OperaceOprava, OpravneniAktualizace))
    return;
  const qint32 id = AktualniId();
  if (id == 0)
    return;
  bool drzeno = false;
  try {
    drzeno = m_zamek->zamkni([&] { return zamkniAZobraz(dbUpravy(), id); });
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, Popis.titulek, e.zprava()});
    return;
  }
  // The row could not be held, so the list is read again at the same id to show its present state.
  if (!drzeno) {
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    ZobrazSeznam(id);
    G_Prehled->setFocus();
    return;
  }
  m_aktualni = id;
  AktRezim = RezimUprava;
  TypOperace = OperaceOprava;
  nastavRezim();
  prvniPoleUpravy()->setFocus();
}

void TOknoTextu::Novy() {
  if (AktRezim != RezimProhlizeni || !pravo(OperaceNovy, OpravneniNovy))
    return;
  // There is no row to hold yet, so only the transaction is started. m_aktualni is left as it was,
  // and Zpet returns to that id.
  m_zamek->zahaj();
  AktRezim = RezimUprava;
  TypOperace = OperaceNovy;
  zobrazNovy();
  nastavRezim();
  E_Nazev->setFocus();
}

void TOknoTextu::ulozeniAutomat() {
  RezimAutomat = true;
  // The listing must come before the edit is set up, because ZobrazSeznam switches back to
  // browsing. RezimAutomat later makes Ulozeni and Zpet close the window instead of listing again.
  ZobrazSeznam(0);
  m_zamek->zahaj();
  AktRezim = RezimUprava;
  TypOperace = OperaceNovy;
  zobrazNovy();
  nastavRezim();
}

void TOknoTextu::Zrus() {
  if (AktRezim != RezimProhlizeni || !pravo(OperaceOprava, OpravneniZruseni))
    return;
  const qint32 id = AktualniId();
  if (id == 0)
    return;
  try {
    // The row is held before the question is asked, so what the user confirms is the row as it was
    // just read. Each way out below either commits or releases it.
    if (!m_zamek->zamkni([&] { return zamkniAZobraz(dbUpravy(), id); })) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      ZobrazSeznam(id);
      return;
    }
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, Popis.zruseniTitulek, Popis.zruseniOtazka,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes) {
      m_zamek->uvolni();
      ZobrazSeznam(id);
      return;
    }
    const int radek = G_Prehled->currentIndex().row();
    // The neighbour is picked while the deleted row is still listed. With ids 11, 12 and 13,
    // deleting 12 moves to 13, deleting 13 moves to 12, and deleting the only row gives 0.
    const qint32 dalsi = radek + 1 < pocetRadku() ? idRadku(radek + 1) : radek > 0 ? idRadku(radek - 1) : 0;
    zrusRadek(dbUpravy(), id);
    m_zamek->potvrd();
    ZobrazSeznam(dalsi);
  } catch (const EHX_Databaze &e) {
    m_zamek->uvolni();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, Popis.zruseniTitulek, e.zprava()});
    ZobrazSeznam(id);
  }
  G_Prehled->setFocus();
}

void TOknoTextu::Ulozeni() {
  if (AktRezim != RezimUprava)
    return;
  // Works on a local copy: m_aktualni changes only after the commit, so the error branch can still
  // take hold of the original row.
  qint32 id = m_aktualni;
  try {
    m_zamek->obnov();
    // A refusal by the form is no error: the edit, its lock and the typed text stay as they are.
    if (!ulozFormular(dbUpravy(), id))
      return;
    m_zamek->potvrd();
  } catch (const EHX_Databaze &e) {
    // The edit stays open with what was typed; the save can be tried again or left.
    // The failed transaction is over; the typed text stays for another try in a fresh one, which holds the
    // corrected row again.
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, Act_Ulozeni->text(), e.zprava()});
    m_zamek->uvolni();
    // For a new record the locking is skipped and a transaction is simply started; a corrected row
    // is locked again first, and a plain transaction is started if it cannot be held.
    if (TypOperace != OperaceOprava || !m_zamek->zamkni([&] { return drzRadek(dbUpravy(), m_aktualni); }))
      m_zamek->zahaj();
    return;
  }
  m_aktualni = id;
  // The mode is reset here and not left to ZobrazSeznam, because the automatic mode closes the
  // window without listing again.
  AktRezim = RezimProhlizeni;
  NastavRezimEditace(false);
  if (RezimAutomat) {
    Zavri();
    return;
  }
  ZobrazSeznam(id);
  G_Prehled->setFocus();
}

void TOknoTextu::Zpet() {
  if (AktRezim != RezimUprava)
    return;
  // Released without a commit, so nothing of the edit is kept; the listing below then puts the
  // stored values back into the detail.
  m_zamek->uvolni();
  AktRezim = RezimProhlizeni;
  NastavRezimEditace(false);
  if (RezimAutomat) {
    Zavri();
    return;
  }
  ZobrazSeznam(m_aktualni);
  G_Prehled->setFocus();
}

// Filters the list by the typed text, then completes the text from the first row, but only if the
// last key was a search character. Backspace therefore widens the list without having the deleted
// letters put back.
void TOknoTextu::hledani() {
  if (AktRezim != RezimProhlizeni)
    return;
  FiltrNazev = E_Vyhledavani->text();
  ZobrazSeznam(0);
  if (!RefreshSeznam)
    return;
  RefreshSeznam = false;
  if (pocetRadku() == 0) {
    QApplication::beep();
    return;
  }
  const QString nazev = nazevRadku(0);
  const QString text = E_Vyhledavani->text();
  if (text.isEmpty() || !nazev.toUpper().startsWith(text.toUpper()))
    return;
  RefreshProgress = true;
  E_Vyhledavani->setText(nazev);
  // Only the added tail is selected, so the next typed letter replaces it. Typing "ko" with
  // "Kontrola" first gives the whole word with 6 characters selected from position 2, while
  // FiltrNazev stays "ko".
  E_Vyhledavani->setSelection(int(text.size()), int(nazev.size() - text.size()));
  RefreshProgress = false;
}

void TOknoTextu::Nastaveni() {
  Vytvor_HX_F_SYS01();
  if (HX_F_SYS01)
    HX_F_SYS01->ZmenaNastaveniPrehledu(G_Prehled, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  Uvolni_HX_F_SYS01();
}

void TOknoTextu::Filtr() {
  if (AktRezim != RezimProhlizeni || !dialogFiltru())
    return;
  // The current row is kept if it still passes the new filter; otherwise the first one is chosen.
  // A cancelled dialog leaves the list as it was.
  ZobrazSeznam(AktualniId());
  G_Prehled->setFocus();
}

// No chosen item gives -1, which is taken as 0, the global scope.
qint32 TOknoTextu::platnost() const { return qMax(0, RG_Platnost->itemIndex()); }
QString TOknoTextu::pracoviste() const { return ZjistiKod_ComboBox(CisPracoviste, CB_Pracoviste); }
QString TOknoTextu::uzivatel() const { return ZjistiKod_ComboBox(CisUzivatele, CB_Uzivatel); }

// Only the code belonging to the scope is handed out: the workplace scope gives the workplace with
// an empty user, and the global scope leaves both empty.
void TOknoTextu::ctiRozsah(qint32 &p, QString &kodPrac, QString &userName) const {
  p = platnost();
  kodPrac = p == PlatnostPracoviste ? pracoviste() : QString();
  userName = p == PlatnostUzivatel ? uzivatel() : QString();
}

// The focus goes to the scope group and not to the empty combo, because the combos are disabled
// and the scope is what fills them.
bool TOknoTextu::kontrolaRozsahu(qint32 p, const QString &kodPrac, const QString &userName) {
  if (p == PlatnostPracoviste && kodPrac.isEmpty()) {
    chybaUdaju(RG_Platnost, QStringLiteral("Pracoviště musí být zadané!"));
    return false;
  }
  if (p == PlatnostUzivatel && userName.isEmpty()) {
    chybaUdaju(RG_Platnost, QStringLiteral("Uživatel musí být zadaný!"));
    return false;
  }
  return true;
}

QString TOknoTextu::TextDatumu(TDateTime d) { return d.isNull() ? QString() : d.toDateTime().toString(QStringLiteral("dd.MM.yyyy")); }

void TOknoTextu::zobrazPlatnost(qint32 p, const QString &prac, const QString &uziv) {
  // Without the blocker, setting the index during an edit would run the handler that fills in the
  // current workplace or user over the stored one.
  const QSignalBlocker b(RG_Platnost);
  RG_Platnost->setItemIndex(p);
  CB_Pracoviste->setCurrentIndex(-1);
  CB_Uzivatel->setCurrentIndex(-1);
  if (!prac.isEmpty())
    NastavKod_ComboBox(CisPracoviste, CB_Pracoviste, prac);
  if (!uziv.isEmpty())
    NastavKod_ComboBox(CisUzivatele, CB_Uzivatel, uziv);
}

void TOknoTextu::chybaUdaju(QWidget *pole, const QString &text) {
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), text});
  if (pole)
    pole->setFocus();
}

void TOknoTextu::keyPressEvent(QKeyEvent *event) {
  // Esc leaves an edit, and ends the window while browsing.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // While editing, Esc takes the same way as Zpet, so the lock is released and the window stays
    // open; a second Esc then closes it.
    if (AktRezim == RezimUprava)
      Zpet();
    else
      Zavri();
    return;
  }
  TVkForm::keyPressEvent(event);
}

bool TOknoTextu::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    // Delete in a combo of choices clears the choice.
    if (auto *combo = qobject_cast<QComboBox *>(watched); combo && k->key() == Qt::Key_Delete && combo->isEnabled()) {
      combo->setCurrentIndex(-1);
      return true;
    }
    if (watched == E_Vyhledavani) {
      // Consumed here, since otherwise Esc could travel on to the window and close it while the
      // user only wants to leave the search.
      if (k->key() == Qt::Key_Escape) {
        G_Prehled->setFocus();
        return true;
      }
      // The filter sees the key before the edit does, so the flag is already right when the text
      // change starts hledani.
      RefreshSeznam = !k->text().isEmpty() && JeZnakVyhledavani(k->text().at(0));
    } else if (watched == G_Prehled) {
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        vyber();
        return true;
      }
      // Typing over the grid starts a search. The character is passed on by hand because moving
      // the focus alone would lose it, and keys with Ctrl or Alt are left to the shortcuts.
      if (!k->text().isEmpty() && JeZnakVyhledavani(k->text().at(0)) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
          E_Vyhledavani->isEnabled()) {
        E_Vyhledavani->setFocus();
        PredejZnak(E_Vyhledavani, k->text().at(0));
        return true;
      }
    }
  }
  return TVkForm::eventFilter(watched, event);
}

} // namespace hx::desk
