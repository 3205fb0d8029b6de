// The capitation codebooks' list window with its in-memory table.
#include "codebooks/prices/seznam_kapitace.h"

#include "codebooks/prices/dialog_kapitace.h"
#include "codebooks/practice/sluzby_ciselniku.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace hx::ceny {

namespace {

// The row's id sits under this role in column 0 alone; idRadku and najdiRadek rely on that.
constexpr int RoleId = Qt::UserRole + 1;

// With `desetin` of 0 or more a valid value becomes right-aligned text with the suffix: 12.5 with
// two decimals and " %" gives "12.50 %". A negative count, or an invalid value, falls back to
// plain text without the suffix. The caller owns the item until it is appended to a model.
QStandardItem *bunka(const QVariant &v, int desetin = -1, const QString &pripona = {}) {
  auto *i = new QStandardItem;
  if (desetin >= 0 && v.isValid()) {
    i->setText(QString::number(v.toDouble(), 'f', desetin) + pripona);
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  } else {
    i->setText(v.toString());
  }
  i->setEditable(false);
  return i;
}

void hlavicka(QStandardItemModel *m, int sloupec, const QString &pole, const QString &titulek) {
  m->setHeaderData(sloupec, Qt::Horizontal, titulek);
  m->setHeaderData(sloupec, Qt::Horizontal, pole, hx::ui::RoleNazevPole);
}

// The current cell may be in any column, so the id is read from column 0 of its row. A null id
// means that no row is current.
QUuid idRadku(const TVkDBGrid *g) {
  const QModelIndex i = g->currentIndex();
  if (!i.isValid())
    return {};
  return g->model()->index(i.row(), 0).data(RoleId).toUuid();
}

// An id that is not found, a null one included, puts the grid on its first row; an empty grid is
// left alone.
void najdiRadek(TVkDBGrid *g, const QUuid &id) {
  const QAbstractItemModel *m = g->model();
  for (int r = 0; r < m->rowCount(); ++r)
    if (m->index(r, 0).data(RoleId).toUuid() == id) {
      g->setCurrentIndex(m->index(r, 0));
      return;
    }
  if (m->rowCount() > 0)
    g->setCurrentIndex(m->index(0, 0));
}

} // namespace

// No widget is made here. `vytvor` must run before ZobrazCiselnik, which uses the doctor box, the
// grids and their models. The table and the lock are built from the same `popis`. Closing the
// window also deletes it, so nothing may keep a pointer to it past that.
TSeznamKapitace::TSeznamKapitace(const TPopisKapitace &popis, const TTextyKapitace &texty, QWidget *parent)
    : TVkForm(parent), MD(popis), m_texty(texty), m_zamek(popis), ADO_Spojeni(texty.nazev) {
  setObjectName(texty.nazev);
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(texty.titulek);
  setFormStyle(fsMDIChild);
}

void TSeznamKapitace::vytvor(const QList<TSloupec> &sloupce) {
  // Kept because NaplnPolozky formats the cells by the same list that gives the model its
  // headings; the two must agree in count and order.
  m_sloupce = sloupce;
  const TTextyKapitace &t = m_texty;
  auto *hlavni = new QVBoxLayout(this);
  auto *horni = new QHBoxLayout;
  horni->addWidget(new QLabel(QStringLiteral("Registrující lékař:"), this));
  CB_Registratori = new TVkComboBox(this);
  CB_Registratori->setObjectName(QStringLiteral("CB_Registratori"));
  CB_Registratori->setMinimumWidth(320);
  horni->addWidget(CB_Registratori);
  horni->addStretch();
  hlavni->addLayout(horni);

  // The actions are created before the panels because the panel calls below copy their pointers to
  // build the buttons. A missing hint yields an empty text, as `value` does not fail on a short
  // list.
  Act_SkupOprava = hx::ui::akceOkna(this, QStringLiteral("Act_SkupOprava"), QStringLiteral("Oprava"), t.hintySkupin.value(0),
                                    QKeySequence(Qt::CTRL | Qt::Key_O));
  Act_SkupNovy = hx::ui::akceOkna(this, QStringLiteral("Act_SkupNovy"), QStringLiteral("Nová"), t.hintySkupin.value(1),
                                  QKeySequence(Qt::CTRL | Qt::Key_N));
  Act_SkupZrus = hx::ui::akceOkna(this, QStringLiteral("Act_SkupZrus"), QStringLiteral("Zruš"), t.hintySkupin.value(2),
                                  QKeySequence(Qt::CTRL | Qt::Key_Z));
  Act_PolOprava = hx::ui::akceOkna(this, QStringLiteral("Act_%1Oprava").arg(t.druhPolozek), QStringLiteral("Oprava"),
                                   t.hintyPolozek.value(0), QKeySequence(Qt::Key_F3));
  Act_PolNovy = hx::ui::akceOkna(this, QStringLiteral("Act_%1Novy").arg(t.druhPolozek), QStringLiteral("Nový"),
                                 t.hintyPolozek.value(1), QKeySequence(Qt::Key_F4));
  Act_PolZrus = hx::ui::akceOkna(this, QStringLiteral("Act_%1Zrus").arg(t.druhPolozek), QStringLiteral("Zruš"),
                                 t.hintyPolozek.value(2), QKeySequence(Qt::Key_F5));
  Act_Ulozit = hx::ui::akceOkna(this, QStringLiteral("Act_Ulozit"), QStringLiteral("Uložit"), t.hintUlozit, QKeySequence(Qt::Key_F2));
  Act_Zavrit = hx::ui::akceOkna(this, QStringLiteral("Act_Zavrit"), QStringLiteral("Zavřít"), QStringLiteral("Zavření bez uložení"),
                                QKeySequence(Qt::Key_Escape));

  // `grid` is a reference to the member, so the call itself fills G_Skupiny or G_Polozky.
  const auto panel = [this](const QString &titulek, TVkDBGrid *&grid, const QString &nazevGridu,
                            QList<QAction *> akceGridu) {
    auto *box = new QGroupBox(titulek, this);
    auto *l = new QVBoxLayout(box);
    grid = new TVkDBGrid(box);
    grid->setObjectName(nazevGridu);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    l->addWidget(grid);
    auto *b = new QHBoxLayout;
    for (QAction *a : akceGridu)
      b->addWidget(TlacitkoAkce(box, a));
    b->addStretch();
    l->addLayout(b);
    return box;
  };
  auto *stred = new QHBoxLayout;
  stred->addWidget(panel(QStringLiteral("Skupiny platnosti"), G_Skupiny, QStringLiteral("G_Skupiny"),
                         {Act_SkupOprava, Act_SkupNovy, Act_SkupZrus}));
  stred->addWidget(panel(QStringLiteral("Položky skupiny"), G_Polozky, t.gridPolozek,
                         {Act_PolOprava, Act_PolNovy, Act_PolZrus}),
                   1);
  hlavni->addLayout(stred, 1);
  auto *dole = new QHBoxLayout;
  dole->addStretch();
  dole->addWidget(TlacitkoAkce(this, Act_Ulozit));
  dole->addWidget(TlacitkoAkce(this, Act_Zavrit));
  hlavni->addLayout(dole);

  MD_Skupiny = new QStandardItemModel(0, 2, this);
  hlavicka(MD_Skupiny, 0, QStringLiteral("datz"), QStringLiteral("Platnost od"));
  hlavicka(MD_Skupiny, 1, QStringLiteral("datu"), QStringLiteral("Platnost do"));
  G_Skupiny->setModel(MD_Skupiny);
  G_Skupiny->setColumnWidth(0, 100);
  G_Skupiny->setColumnWidth(1, 100);
  G_Skupiny->setMinimumWidth(230);
  MD_Polozky = new QStandardItemModel(0, int(sloupce.size()), this);
  for (int i = 0; i < sloupce.size(); ++i)
    hlavicka(MD_Polozky, i, sloupce[i].pole, sloupce[i].titulek);
  G_Polozky->setModel(MD_Polozky);
  int sirka = 0;
  // The minimum width follows the number of columns: five columns give 5 * 80 + 40 = 440.
  for (int i = 0; i < sloupce.size(); ++i) {
    G_Polozky->setColumnWidth(i, 80);
    sirka += 80;
  }
  G_Polozky->setMinimumWidth(sirka + 40);
  resize(720, 560);

  // `activated` reports a choice made by the user, not one set from code. ZobrazCiselnik can
  // therefore set the doctor without starting a refill, and has to fill the grids itself.
  connect(CB_Registratori, &QComboBox::activated, this, [this](int) { zmenaRegistratora(); });
  // Connected after setModel, since setting a model gives the grid a new selection model and a
  // connection to the earlier one would be lost. While the group list is being rebuilt the flag
  // keeps the items from being reloaded at every passing change of row.
  connect(G_Skupiny->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (skupiny_udrzbaSeznamu)
      return;
    NaplnPolozky(AktualniSkupina());
    NastavAkce();
  });
  connect(G_Skupiny, &QAbstractItemView::doubleClicked, Act_SkupOprava, &QAction::trigger);
  connect(G_Polozky, &QAbstractItemView::doubleClicked, Act_PolOprava, &QAction::trigger);
  connect(Act_SkupOprava, &QAction::triggered, this, [this] { SkupOprava(); });
  connect(Act_SkupNovy, &QAction::triggered, this, [this] { SkupNovy(); });
  connect(Act_SkupZrus, &QAction::triggered, this, [this] { SkupZrus(); });
  connect(Act_PolOprava, &QAction::triggered, this, [this] { PolOprava(); });
  connect(Act_PolNovy, &QAction::triggered, this, [this] { PolNovy(); });
  connect(Act_PolZrus, &QAction::triggered, this, [this] { PolZrus(); });
  connect(Act_Ulozit, &QAction::triggered, this, [this] { UlozDoDatabaze(); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });

  // Loaded after the default size and column widths are set; the other way round the defaults
  // would overwrite what is restored.
  NactiPoziciOkna(this, false);
  NactiNastaveniGridu(this, G_Skupiny);
  NactiNastaveniGridu(this, G_Polozky);
  try {
    Napln_ComboBox(hx::ciselniky::ciselnikShellu(QStringLiteral("CisRegistratori")), CB_Registratori);
  } catch (const EHX_Databaze &) {
    // Without the codebook the window shows no doctors and offers no edits.
  }
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    } catch (const EHX_Databaze &) {
      // Reading then reports the lost connection.
    }
  }
}

TSeznamKapitace::~TSeznamKapitace() {
  UlozPoziciOkna(this, false);
  // The lock was taken over this window's connection, so it is let go before the connection ends.
  // FormClose releases it too, so a release without a held lock must stay harmless.
  m_zamek.Uvolni();
  THX_F_DM::UkonciSpojeniForm(ADO_Spojeni);
}

void TSeznamKapitace::ZobrazCiselnik() {
  // The menu chosen again over unsaved edits reads the table anew only when the user lets them go.
  if (MD.ciselnikZmenen &&
      hx::session::Zprava(this, QMessageBox::Warning, m_texty.titulekZmen,
                          m_texty.zmeny + QStringLiteral("\n\nPřejete si zahodit neuložené změny a načíst číselník znovu?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
    ZobrazMDI();
    return;
  }
  NactiZDatabaze();
  ZobrazMDI();
  if (CB_Registratori->count() > 0) {
    // The first opening starts with the first doctor; a later one returns to the doctor chosen
    // before.
    if (!AktRegistrator.isEmpty())
      NastavKod_ComboBox(hx::ciselniky::ciselnikShellu(QStringLiteral("CisRegistratori")), CB_Registratori,
                         AktRegistrator);
    else
      CB_Registratori->setCurrentIndex(0);
    // Read back from the box so that the groups shown belong to the doctor the box really
    // displays, even if the wanted code could not be set.
    AktRegistrator = ZjistiKod_ComboBox(hx::ciselniky::ciselnikShellu(QStringLiteral("CisRegistratori")), CB_Registratori);
  }
  NaplnSkupiny(AktRegistrator);
  NaplnPolozky(AktualniSkupina());
  NastavAkce();
  G_Skupiny->setFocus();
}

// A failed read is reported here and not passed on, so the caller goes on to fill the grids from
// whatever `MD` then holds.
void TSeznamKapitace::NactiZDatabaze() {
  try {
    MD.NactiZDatabaze(ADO_Spojeni.db());
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
  }
  // Nothing unsaved is left, so another workstation may edit again.
  m_zamek.Uvolni();
}

QUuid TSeznamKapitace::AktualniSkupina() const { return idRadku(G_Skupiny); }
QUuid TSeznamKapitace::AktualniPolozka() const { return idRadku(G_Polozky); }

// Rebuilds the groups of one doctor and stands on the first. The row-change handler is silenced
// meanwhile, so the items and actions still show the previous state afterwards; the caller must
// follow with NaplnPolozky and NastavAkce.
void TSeznamKapitace::NaplnSkupiny(const QString &reg) {
  skupiny_udrzbaSeznamu = true;
  MD_Skupiny->removeRows(0, MD_Skupiny->rowCount());
  for (const TSkupinaKapitace &s : MD.Skupiny(reg)) {
    QList<QStandardItem *> r{bunka(FormatujDatum(s.datz)), bunka(FormatujDatum(s.datu))};
    r[0]->setData(s.skupinaId, RoleId);
    MD_Skupiny->appendRow(r);
  }
  if (MD_Skupiny->rowCount() > 0)
    G_Skupiny->setCurrentIndex(MD_Skupiny->index(0, 0));
  skupiny_udrzbaSeznamu = false;
}

void TSeznamKapitace::NaplnPolozky(const QUuid &skupinaId) {
  MD_Polozky->removeRows(0, MD_Polozky->rowCount());
  // A null id comes from an empty group list; the item grid then stays empty.
  if (skupinaId.isNull())
    return;
  for (const TRadekKapitace &p : MD.Polozky(skupinaId)) {
    const QList<QVariant> h = hodnotyPolozky(p);
    QList<QStandardItem *> r;
    // The values must come in the order of the columns. If there are fewer of them, `value`
    // returns an invalid variant and the cell stays blank.
    for (int i = 0; i < m_sloupce.size(); ++i)
      r << bunka(h.value(i), m_sloupce[i].desetin, m_sloupce[i].pripona);
    // Needs at least one column, because the id is attached to the first cell.
    r[0]->setData(p.polozkaId, RoleId);
    MD_Polozky->appendRow(r);
  }
  if (MD_Polozky->rowCount() > 0)
    G_Polozky->setCurrentIndex(MD_Polozky->index(0, 0));
}

// Each level needs the one above it. A doctor whose single group has no items can have that group
// edited or deleted and an item added, but the item edit and deletion stay disabled. Call it after
// both grids are filled, as it counts their rows.
void TSeznamKapitace::NastavAkce() {
  const bool registratori = CB_Registratori->count() > 0;
  const bool skupiny = registratori && MD_Skupiny->rowCount() > 0;
  const bool polozky = skupiny && MD_Polozky->rowCount() > 0;
  Act_SkupNovy->setEnabled(registratori);
  Act_SkupOprava->setEnabled(skupiny);
  Act_SkupZrus->setEnabled(skupiny);
  Act_PolNovy->setEnabled(skupiny);
  Act_PolOprava->setEnabled(polozky);
  Act_PolZrus->setEnabled(polozky);
}

void TSeznamKapitace::zmenaRegistratora() {
  AktRegistrator = ZjistiKod_ComboBox(hx::ciselniky::ciselnikShellu(QStringLiteral("CisRegistratori")), CB_Registratori);
  NaplnSkupiny(AktRegistrator);
  NaplnPolozky(AktualniSkupina());
  NastavAkce();
  G_Skupiny->setFocus();
}

// Must succeed before any change to the in-memory table. The lock is taken at the first edit and
// kept over the following ones, also when a dialog is cancelled, until the table is saved or read
// again or the window closes. On false the user has already been told why, and the caller just
// returns.
bool TSeznamKapitace::zamkni() {
  // With the lock held the stored table is not compared again, so edits already made are not
  // replaced by a reload.
  if (m_zamek.Drzen())
    return true;
  QString drzitel;
  try {
    if (!m_zamek.Zamkni(ADO_Spojeni.db(), &drzitel)) {
      hx::session::Zprava(this, QMessageBox::Warning, FormCaption(),
                          QStringLiteral("%1 právě upravuje jiný uživatel%2.\n\nZměny nyní nelze provést, zkuste to "
                                         "prosím později.")
                              .arg(m_texty.obsazeno, drzitel.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(drzitel)));
      return false;
    }
    // Another workstation may have saved since this one read the table: edit what is stored now.
    if (!MD.ciselnikZmenen && OtiskTabulkyKapitace(ADO_Spojeni.db(), MD.Popis()) != MD.Otisk()) {
      // The comparison is made under the lock, so no other window that takes the lock can save
      // between it and the edit. When it finds a difference, the lock is given back and the result
      // is false although the reload succeeded: the ids and pointers the caller took belong to the
      // old content, and the user should see the new state before repeating the action.
      m_zamek.Uvolni();
      MD.NactiZDatabaze(ADO_Spojeni.db());
      NaplnSkupiny(AktRegistrator);
      NaplnPolozky(AktualniSkupina());
      NastavAkce();
      hx::session::Zprava(this, QMessageBox::Information, FormCaption(),
                          QStringLiteral("%1 mezitím uložil jiný uživatel; zobrazuje se jeho uložený stav.")
                              .arg(m_texty.obsazeno));
      return false;
    }
  } catch (const EHX_Databaze &e) {
    // The error may come after the lock was obtained, from the comparison or the reload, so it is
    // released here as well.
    m_zamek.Uvolni();
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    return false;
  }
  return true;
}

// Rebuilds both grids from memory after a change and returns to the given rows. The order matters:
// the group is selected first, because its items are loaded from the selection, and an item can be
// found only once they are loaded.
void TSeznamKapitace::poZmene(const QUuid &skupina, const QUuid &polozka, QWidget *grid) {
  NaplnSkupiny(AktRegistrator);
  // NaplnSkupiny has cleared the flag by now; without setting it again the jump to the wanted
  // group would load the items once through the handler and again below.
  skupiny_udrzbaSeznamu = true;
  najdiRadek(G_Skupiny, skupina);
  skupiny_udrzbaSeznamu = false;
  NaplnPolozky(AktualniSkupina());
  // A null item keeps the first row, which NaplnPolozky has already chosen.
  if (!polozka.isNull())
    najdiRadek(G_Polozky, polozka);
  NastavAkce();
  grid->setFocus();
}

void TSeznamKapitace::SkupOprava() {
  QUuid s = AktualniSkupina();
  if (s.isNull() || !zamkni())
    return;
  if (otevriSkupinu(OperaceOprava, s))
    poZmene(s, AktualniPolozka(), G_Skupiny);
}

void TSeznamKapitace::SkupNovy() {
  if (CB_Registratori->count() == 0 || !zamkni())
    return;
  QUuid s;
  // The dialog fills `s` with the new group's id, which the refill then looks for.
  if (otevriSkupinu(OperaceNovy, s))
    poZmene(s, {}, G_Skupiny);
}

void TSeznamKapitace::SkupZrus() {
  const QUuid s = AktualniSkupina();
  const TRadekKapitace *r = MD.Skupina(s);
  // `r` points into the in-memory table. It stays usable after zamkni because a reload there ends
  // with false, and this method then returns without touching it.
  if (!r || !zamkni())
    return;
  const QString otazka = m_texty.dotazZruseniSkupiny + FormatujDatum(r->datz) + QStringLiteral(" do ") +
                         FormatujDatum(r->datu) + QStringLiteral("?");
  if (hx::session::Zprava(this, QMessageBox::Warning, m_texty.titulekZruseniSkupiny, otazka,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  // The group list then stands on the row that followed, else on the one before.
  const int radek = G_Skupiny->currentIndex().row();
  // Looked up while the grid still holds the old rows. Of rows 0 to 2, deleting row 1 selects the
  // former row 2, and deleting row 2 selects row 1. With a single row the id stays null and the
  // list ends up empty.
  QUuid dalsi;
  if (radek + 1 < MD_Skupiny->rowCount())
    dalsi = MD_Skupiny->index(radek + 1, 0).data(RoleId).toUuid();
  else if (radek > 0)
    dalsi = MD_Skupiny->index(radek - 1, 0).data(RoleId).toUuid();
  // Removes the group in memory; the database is not changed until UlozDoDatabaze.
  MD.ZrusSkupinu(s);
  poZmene(dalsi, {}, G_Skupiny);
}

void TSeznamKapitace::PolOprava() {
  QUuid p = AktualniPolozka();
  if (p.isNull() || !zamkni())
    return;
  // Read after zamkni, and passed on so that the refill returns to the same group and item.
  const QUuid s = AktualniSkupina();
  if (otevriPolozku(OperaceOprava, s, p))
    poZmene(s, p, G_Polozky);
}

void TSeznamKapitace::PolNovy() {
  const QUuid s = AktualniSkupina();
  if (s.isNull() || !zamkni())
    return;
  QUuid p;
  if (otevriPolozku(OperaceNovy, s, p))
    poZmene(s, p, G_Polozky);
}

void TSeznamKapitace::PolZrus() {
  const QUuid p = AktualniPolozka();
  const TRadekKapitace *r = MD.Polozka(p);
  // As with groups, the pointer is used after zamkni only when no reload took place.
  if (!r || !zamkni())
    return;
  if (hx::session::Zprava(this, QMessageBox::Warning, m_texty.titulekZruseniPolozky, dotazZruseniPolozky(*r),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  // The group stays selected, so only the item needs a neighbour, chosen as in SkupZrus.
  const QUuid s = AktualniSkupina();
  const int radek = G_Polozky->currentIndex().row();
  QUuid dalsi;
  if (radek + 1 < MD_Polozky->rowCount())
    dalsi = MD_Polozky->index(radek + 1, 0).data(RoleId).toUuid();
  else if (radek > 0)
    dalsi = MD_Polozky->index(radek - 1, 0).data(RoleId).toUuid();
  MD.ZrusPolozku(p);
  poZmene(s, dalsi, G_Polozky);
}

// False means that the user declined or the write failed. Both leave the edits in memory and the
// lock held, so the user can correct the table and try again.
bool TSeznamKapitace::UlozDoDatabaze() {
  // A group without items is not stored: the user hears of it before it goes.
  const QList<TSkupinaKapitace> prazdne = MD.SkupinyBezPolozek();
  if (!prazdne.isEmpty()) {
    QStringList popis;
    for (const TSkupinaKapitace &s : prazdne)
      popis << QStringLiteral("%1: %2 - %3").arg(s.registrator, FormatujDatum(s.datz), FormatujDatum(s.datu));
    if (hx::session::Zprava(this, QMessageBox::Warning, FormCaption(),
                            QStringLiteral("Tyto skupiny nemají žádnou položku a nebudou uloženy:\n") +
                                popis.join(QLatin1Char('\n')) + QStringLiteral("\n\nPřejete si přesto číselník uložit?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
      return false;
  }
  try {
    MD.UlozDoDatabaze(ADO_Spojeni.db());
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba při zápisu číselníku"),
                        m_texty.chybaZapisu + QStringLiteral("\n") + e.zprava() +
                            QStringLiteral("\n\nČíselník nebyl uložen!"));
    return false;
  }
  // Released only after a successful write; letting go earlier would allow another workstation to
  // edit a table this one is still about to overwrite.
  m_zamek.Uvolni();
  // The selected rows are read before the refill. A group or item that is no longer in the table
  // gives way to the first row.
  poZmene(AktualniSkupina(), AktualniPolozka(), G_Skupiny);
  hx::session::Zprava(this, QMessageBox::Information, m_texty.titulekUspechu, m_texty.uspech);
  return true;
}

// Without unsaved changes the window closes with no question. Otherwise only Yes allows it, and
// the edits, which exist just in memory, are lost with the window.
bool TSeznamKapitace::FormCloseQuery() {
  if (!MD.ciselnikZmenen)
    return true;
  return hx::session::Zprava(this, QMessageBox::Warning, m_texty.titulekZmen,
                             m_texty.zmeny +
                                 QStringLiteral("\n\nOpravdu si přejete ukončit úpravy číselníku bez uložení změn?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Frees the table for other workstations at closing, without waiting for the window to be
// destroyed.
void TSeznamKapitace::FormClose() { m_zamek.Uvolni(); }

} // namespace hx::ceny
