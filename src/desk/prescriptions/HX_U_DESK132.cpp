// The picker of the drugs prescribed earlier.
#include "desk/prescriptions/HX_U_DESK132.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/parametry_formularu.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace hx::recepty;

namespace {
// Offers the patient's earlier drugs in a grid with a search field above it and hands the chosen
// line back to the caller. The caller sets pacId and pracoviste before ZobrazLeky, because the
// query reads them. Key presses in the field and the grid pass through eventFilter, which notes in
// m_doplnovat whether the text may be completed. The change of text then runs ZmenaHledani, which
// picks the order, reloads through NactiLeky and may complete the text from the first line. Vyber
// copies the current line and closes the dialog.
const char *const kSloupce[] = {"Datum", "Typ", "Kód", "Poč.", "Název", "D.S."};
// Runs parallel to kSloupce and to the column numbers in the switch of data(), so a column added
// or moved has to change in all three places.
const char *const kPole[] = {"datRecept", "typKod", "kod", "poc", "naz", "ds"};
const QString kTitulek = QStringLiteral("Přehled dříve předepsaných léků");
} // namespace

void TModelDrivePredepsanych::nastav(const QList<TDrivePredepsanyLek> &radky) {
  // The reset makes the view forget its current line, which is why NactiLeky notes the line first
  // and sets it again afterwards.
  beginResetModel();
  m_radky = radky;
  endResetModel();
}
int TModelDrivePredepsanych::rowCount(const QModelIndex &p) const { return p.isValid() ? 0 : int(m_radky.size()); }
int TModelDrivePredepsanych::columnCount(const QModelIndex &p) const { return p.isValid() ? 0 : int(std::size(kSloupce)); }
QVariant TModelDrivePredepsanych::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole || index.row() >= m_radky.size())
    return {};
  const TDrivePredepsanyLek &r = m_radky.at(index.row());
  switch (index.column()) {
  case 0:
    // A null date gives an empty cell.
    return r.datRecept.isNull() ? QVariant() : QVariant(r.datRecept.toDate().toString(QStringLiteral("dd.MM.yyyy")));
  case 1:
    // Codes other than "0", "1" and "2" show an empty type.
    return r.lek.typKod == QLatin1String("0")   ? QStringLiteral("Mag.")
           : r.lek.typKod == QLatin1String("1") ? QStringLiteral("HVLP")
           : r.lek.typKod == QLatin1String("2") ? QStringLiteral("IVLP")
                                                : QString();
  case 2:
    return r.lek.kod;
  case 3:
    return r.lek.poc;
  case 4:
    return r.lek.naz;
  case 5:
    return r.lek.ds;
  }
  return {};
}
QVariant TModelDrivePredepsanych::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(std::size(kSloupce)))
    return {};
  if (role == hx::ui::RoleNazevPole)
    return QString::fromLatin1(kPole[section]);
  return role == Qt::DisplayRole ? QVariant(QString::fromUtf8(kSloupce[section])) : QVariant();
}

THX_F_DESK132::THX_F_DESK132(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK132"));
  setFormCaption(kTitulek);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  auto *menu = new QMenuBar(this);
  menu->setObjectName(QStringLiteral("MM_Leky"));
  QMenu *leky = menu->addMenu(QStringLiteral("Léky"));
  QMenu *trideni = leky->addMenu(QStringLiteral("Volba třídění"));
  Act_TrideniKod = hx::ui::akceOkna(this, "Act_TrideniKod", QStringLiteral("Kód"));
  Act_TrideniNazev = hx::ui::akceOkna(this, "Act_TrideniNazev", QStringLiteral("Název"));
  // The two actions are checkable but not in an exclusive group, so NactiLeky sets both marks
  // after each load.
  for (QAction *a : {Act_TrideniKod, Act_TrideniNazev}) {
    a->setCheckable(true);
    trideni->addAction(a);
  }
  Act_NastaveniPrehledu = hx::ui::akceOkna(this, "Act_NastaveniPrehledu", QStringLiteral("Nastavení přehledu"));
  leky->addAction(Act_NastaveniPrehledu);
  Act_VyberLeku = hx::ui::akceOkna(this, "Act_VyberLeku", QStringLiteral("Výběr léku"));
  l->setMenuBar(menu);
  auto *hledani = new QHBoxLayout;
  hledani->addWidget(new QLabel(QStringLiteral("Hledat:"), this));
  E_Hledani = new QLineEdit(this);
  E_Hledani->setObjectName(QStringLiteral("E_Hledani"));
  hledani->addWidget(E_Hledani, 1);
  l->addLayout(hledani);
  G_Leky = new TVkDBGrid(this);
  G_Leky->setObjectName(QStringLiteral("G_Leky"));
  G_Leky->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Leky->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Leky->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_model = new TModelDrivePredepsanych(this);
  G_Leky->setModel(m_model);
  l->addWidget(G_Leky, 1);
  auto *tlacitka = new QHBoxLayout;
  auto *vyber = new QPushButton(QStringLiteral("Výběr léku"), this);
  vyber->setObjectName(QStringLiteral("B_Vyber"));
  auto *zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  TlacitkoZrusit = zavrit;
  tlacitka->addStretch();
  tlacitka->addWidget(vyber);
  tlacitka->addWidget(zavrit);
  l->addLayout(tlacitka);
  resize(760, 420);

  connect(Act_TrideniKod, &QAction::triggered, this, [this] { NastavTrideni(true); });
  connect(Act_TrideniNazev, &QAction::triggered, this, [this] { NastavTrideni(false); });
  connect(Act_NastaveniPrehledu, &QAction::triggered, this, [this] {
    THX_F_SYS01 okno(this);
    okno.ZmenaNastaveniPrehledu(G_Leky, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  });
  connect(Act_VyberLeku, &QAction::triggered, this, [this] { Vyber(); });
  connect(vyber, &QPushButton::clicked, this, [this] { Vyber(); });
  connect(zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  connect(G_Leky, &QAbstractItemView::doubleClicked, this, [this] { Vyber(); });
  // m_meniText is set while ZmenaHledani itself writes the completed text, which must not start
  // another search.
  connect(E_Hledani, &QLineEdit::textChanged, this, [this] {
    if (!m_meniText)
      ZmenaHledani();
  });
  E_Hledani->installEventFilter(this);
  G_Leky->installEventFilter(this);

  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni, true);
  NactiPoziciOkna(this, true);
  NactiNastaveniGridu(this, G_Leky);
  TRec_Params t{objectName(), QStringLiteral("trideni"), {}};
  // Anything but "1", a missing parameter included, means order by name; the destructor writes "1"
  // or "2".
  PodleKodu = NactiParametr(t) && t.paramValue.trimmed() == QLatin1String("1");
}

THX_F_DESK132::~THX_F_DESK132() {
  UlozPoziciOkna(this, true);
  UlozNastaveniGridu(this, G_Leky);
  UlozParametr({objectName(), QStringLiteral("trideni"), PodleKodu ? QStringLiteral("1") : QStringLiteral("2")});
}

// The caller's lek is overwritten only when a line was chosen; after a cancel it keeps its
// content.
bool THX_F_DESK132::ZobrazLeky(TRec_ReceptyLeky &lek) {
  PrepniNaModalni(this, m_modalni);
  m_vybrano = false;
  // The first load runs as typing into the empty field does: code order.
  ZmenaHledani();
  // With the focus in the grid, arrows and Enter work at once, and typed search characters are
  // passed on to the field by eventFilter.
  G_Leky->setFocus();
  ShowModal();
  if (m_vybrano)
    lek = m_vybrany;
  return m_vybrano;
}

void THX_F_DESK132::NactiLeky() {
  const int i = G_Leky->currentIndex().row();
  // The drug's id is remembered rather than its row, since a new search or order moves the rows.
  // It stays null when there is no current line.
  const QUuid pred = i >= 0 && i < m_model->radky().size() ? m_model->radky().at(i).lek.id : QUuid();
  QList<TDrivePredepsanyLek> radky;
  try {
    radky = NactiDrivePredepsane(ADO_Spojeni.db(), pacId, pracoviste, E_Hledani->text(), PodleKodu);
  } catch (const EHX_Databaze &e) {
    // After a failed query radky is still empty, so the list is cleared below and the previous
    // result does not stay under a new search text.
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek, e.zprava()});
  }
  m_model->nastav(radky);
  // The first line is the fallback when the remembered drug is no longer listed; -1 means an empty
  // list with nothing to select.
  int radek = radky.isEmpty() ? -1 : 0;
  for (int r = 0; r < radky.size() && !pred.isNull(); ++r)
    if (radky.at(r).lek.id == pred)
      radek = r;
  if (radek >= 0)
    G_Leky->setCurrentIndex(m_model->index(radek, 0));
  // setChecked emits toggled and not triggered, so setting the marks does not call NastavTrideni
  // and load again.
  Act_TrideniKod->setChecked(PodleKodu);
  Act_TrideniNazev->setChecked(!PodleKodu);
  setFormCaption(E_Hledani->text().isEmpty() ? kTitulek : kTitulek + QStringLiteral(" (výběr)"));
}

void THX_F_DESK132::NastavTrideni(bool podleKodu) {
  // Loads directly and not through ZmenaHledani, which would derive the order from the text again
  // and undo the user's choice.
  PodleKodu = podleKodu;
  NactiLeky();
}

void THX_F_DESK132::ZmenaHledani() {
  const QString text = E_Hledani->text();
  // Text made of digits alone searches by code, anything else by name: "123" gives code order,
  // "12a" name order. all_of is true for an empty text, so that gives code order too.
  PodleKodu = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
  NactiLeky();
  // Completion follows only a key listed in ZnakyVyhledavani. Completing after a deletion would
  // put the deleted tail straight back.
  if (!m_doplnovat)
    return;
  m_doplnovat = false;
  if (m_model->radky().isEmpty()) {
    QApplication::beep();
    return;
  }
  const TRec_ReceptyLeky &prvni = m_model->radky().first().lek;
  const QString cely = PodleKodu ? prvni.kod : prvni.naz;
  // Completion needs a first line that begins with the typed text and is longer than it. Case is
  // ignored, and the field then takes the spelling of the list.
  if (text.isEmpty() || !cely.startsWith(text, Qt::CaseInsensitive) || cely.size() == text.size())
    return;
  m_meniText = true;
  E_Hledani->setText(cely);
  E_Hledani->setCursorPosition(int(cely.size()));
  // Selects the added tail so that the next key replaces it: "ab" completed to "abcde" leaves the
  // last three characters selected.
  E_Hledani->cursorBackward(true, int(cely.size() - text.size()));
  m_meniText = false;
}

void THX_F_DESK132::Vyber() {
  const int i = G_Leky->currentIndex().row();
  if (i < 0 || i >= m_model->radky().size())
    return;
  const TRec_ReceptyLeky &l = m_model->radky().at(i).lek;
  if (l.id.isNull())
    return;
  // A copy is kept because ZobrazLeky reads it after the dialog has closed, independent of the
  // model.
  m_vybrany = l;
  m_vybrano = true;
  setModalResult(mrOk);
}

bool THX_F_DESK132::eventFilter(QObject *o, QEvent *e) {
  if (e->type() != QEvent::KeyPress)
    return TVkForm::eventFilter(o, e);
  auto *k = static_cast<QKeyEvent *>(e);
  // Keys without text, such as the arrows, must be ruled out first, since at(0) needs a non-empty
  // string.
  const bool znak = !k->text().isEmpty() && ZnakyVyhledavani.contains(k->text().at(0));
  if (o == E_Hledani) {
    m_doplnovat = znak;
    // Escape in the field only returns to the grid; consuming the key here keeps it from closing
    // the dialog.
    if (k->key() == Qt::Key_Escape) {
      G_Leky->setFocus();
      return true;
    }
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) &&
        m_model->rowCount() > 0) {
      G_Leky->setFocus();
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        Vyber();
      else
        QApplication::sendEvent(G_Leky, e);
      return true;
    }
    // Lets the field handle the key itself; the text change that follows reads the m_doplnovat set
    // above.
    return false;
  }
  if (o == G_Leky) {
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      Vyber();
      return true;
    }
    if (znak) {
      E_Hledani->setFocus();
      // insert() changes the text without a key event in the field, so the permission to complete
      // is given here, before the text changes.
      m_doplnovat = true;
      E_Hledani->insert(k->text());
      return true;
    }
  }
  return TVkForm::eventFilter(o, e);
}
