// The booking search: the typed filter after a pause of 400 ms, the books searched, the keys and the pick.
#include "desk/flow/HX_U_OBJ06.h"

#include "core/common/HX_U_FCE_System.h"
#include "desk/flow/akce_oken.h"
#include "desk/flow/knihy_oken.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

// Runs a modal search over bookings and hands the picked one back to the caller. Either form of
// VyhledejObjednavku fixes which books are searched and calls spust, which does a first search and
// blocks in ShowModal. Typing restarts T_Hledani; its timeout calls Hledej, which chooses the
// filter and lets SestavDotazHledani refill Nalezene and the grid. Grid row r shows Nalezene[r],
// and VyberObjednavky depends on that match. After closing, VysledekFormular tells a pick from a
// cancel.
HX_FORMULAR(THX_F_OBJ06, HX_F_OBJ06)

using namespace hx::objednavky;

THX_F_OBJ06::THX_F_OBJ06(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_OBJ06"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(QStringLiteral("Vyhledání objednávky"));
  setWindowTitle(FormCaption());
  EnterAsTab = false;
  Act_VyberObjednavky = new QAction(QStringLiteral("Výběr objednávky"), this);
  Act_VyberObjednavky->setObjectName(QStringLiteral("Act_VyberObjednavky"));
  Act_Zavrit = new QAction(QStringLiteral("Zavřít"), this);
  Act_Zavrit->setObjectName(QStringLiteral("Act_Zavrit"));
  connect(Act_VyberObjednavky, &QAction::triggered, this, &THX_F_OBJ06::VyberObjednavky);
  connect(Act_Zavrit, &QAction::triggered, this, [this] { setModalResult(mrCancel); });

  auto *l = new QVBoxLayout(this);
  P_ObjednaciKnihy = new QWidget(this);
  P_ObjednaciKnihy->setObjectName(QStringLiteral("P_ObjednaciKnihy"));
  auto *lk = new QHBoxLayout(P_ObjednaciKnihy);
  lk->setContentsMargins(0, 0, 0, 0);
  CB_ObjednaciKnihy = RadekKnihy(P_ObjednaciKnihy, lk);
  lk->addStretch();
  l->addWidget(P_ObjednaciKnihy);
  G_Objednavky = new QTableWidget(0, 4, this);
  G_Objednavky->setObjectName(QStringLiteral("G_Objednavky"));
  G_Objednavky->setHorizontalHeaderLabels({QStringLiteral("Pacient"), QStringLiteral("Rod. čís."),
                                           QStringLiteral("Objednán(a) na dobu"), QStringLiteral("Ošetření")});
  G_Objednavky->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Objednavky->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Objednavky->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Objednavky->verticalHeader()->hide();
  for (const auto &[s, w] : {std::pair{0, 220}, {1, 100}, {2, 180}, {3, 200}})
    G_Objednavky->setColumnWidth(s, w);
  G_Objednavky->installEventFilter(this);
  connect(G_Objednavky, &QTableWidget::cellDoubleClicked, this, &THX_F_OBJ06::VyberObjednavky);
  l->addWidget(G_Objednavky, 1);
  l->addWidget(new QLabel(QStringLiteral("Zadejte příjmení a jméno nebo rodné číslo:"), this));
  E_Vyber = new TVkEdit(this);
  E_Vyber->setObjectName(QStringLiteral("E_Vyber"));
  E_Vyber->installEventFilter(this);
  l->addWidget(E_Vyber);
  auto *tl = new QHBoxLayout;
  tl->addStretch();
  for (QAction *a : {Act_VyberObjednavky, Act_Zavrit}) {
    QPushButton *b = TlacitkoAkce(this, a);
    tl->addWidget(b);
    if (a == Act_Zavrit)
      TlacitkoZrusit = b;
  }
  l->addLayout(tl);
  resize(760, 520);

  T_Hledani = new QTimer(this);
  T_Hledani->setObjectName(QStringLiteral("T_Hledani"));
  T_Hledani->setSingleShot(true);
  T_Hledani->setInterval(400);
  connect(T_Hledani, &QTimer::timeout, this, &THX_F_OBJ06::Hledej);
  // Each change restarts the single-shot timer, so three keys typed 100 ms apart give one search,
  // 400 ms after the last. Changes made while ObjednavkyRefreshProgress is true, such as the
  // clear() on a change of book, start none.
  connect(E_Vyber, &QLineEdit::textChanged, this, [this] {
    if (!ObjednavkyRefreshProgress)
      T_Hledani->start();
  });
  // Remembers that the edited text ends in a searchable character, so that Hledej beeps when
  // nothing is found; an emptied field drops the mark.
  connect(E_Vyber, &QLineEdit::textEdited, this, [this](const QString &t) {
    RefreshObjednavky = !t.isEmpty() && JeZnakVyhledavani(t.back());
  });

  RezimPlanovace = PouzivatPlanovac();
  // Called in planner mode too, where the row is merely hidden: SestavDotazHledani takes its books
  // from CisKnihy.
  PripravKnihy(this, ADO_Spojeni, CisKnihy, CB_ObjednaciKnihy, FormCaption());
  P_ObjednaciKnihy->setVisible(!RezimPlanovace);
  // activated is emitted for the user's choice only, not when code sets the combo. Both filters
  // are emptied, so the new book is listed unfiltered whichever TypFiltr was last in force.
  connect(CB_ObjednaciKnihy, &QComboBox::activated, this, [this] {
    AktKnihaId = KnihaDleKodu(ADO_Spojeni.db(), ZjistiKod_ComboBox(CisKnihy, CB_ObjednaciKnihy)).id;
    ObjednavkyRefreshProgress = true;
    E_Vyber->clear();
    ObjednavkyRefreshProgress = false;
    FiltrPriJm.clear();
    FiltrRC.clear();
    SestavDotazHledani();
    G_Objednavky->setFocus();
  });
}

THX_F_OBJ06::~THX_F_OBJ06() {
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

// In planner mode the incoming book is ignored. Otherwise it is preset in the combo, and a null id
// falls back to the book the combo then shows. Both arguments are written only after a pick; a
// cancel leaves them untouched.
bool THX_F_OBJ06::VyhledejObjednavku(QUuid &kniha, TRec_Objednavky &rec) {
  AktKnihaId = RezimPlanovace ? QUuid() : kniha;
  if (!RezimPlanovace) {
    NastavKnihuCombo(ADO_Spojeni.db(), CisKnihy, CB_ObjednaciKnihy, kniha);
    if (AktKnihaId.isNull())
      AktKnihaId = KnihaDleKodu(ADO_Spojeni.db(), ZjistiKod_ComboBox(CisKnihy, CB_ObjednaciKnihy)).id;
  }
  if (!spust())
    return false;
  rec = Akt_Rec_Objednavky;
  kniha = rec.knihaId;
  return true;
}

bool THX_F_OBJ06::VyhledejObjednavku(TRec_Objednavky &rec) {
  RezimPlanovace = true;
  P_ObjednaciKnihy->hide();
  AktKnihaId = QUuid();
  if (!spust())
    return false;
  rec = Akt_Rec_Objednavky;
  return true;
}

// The result is reset first because only VyberObjednavky sets it to true; closing in any other way
// therefore counts as a cancel.
bool THX_F_OBJ06::spust() {
  VysledekFormular = false;
  SestavDotazHledani();
  E_Vyber->setFocus();
  ShowModal();
  return VysledekFormular;
}

void THX_F_OBJ06::SestavDotazHledani() {
  QList<QUuid> knihy;
  if (RezimPlanovace) {
    for (const QString &kod : CisKnihy.Kody)
      knihy << KnihaDleKodu(ADO_Spojeni.db(), kod).id;
  } else {
    knihy << AktKnihaId;
  }
  try {
    // Only the filter of the current type is passed, as the other may hold older text: after "Nov"
    // and then "80", FiltrPriJm is still "Nov" but an empty string goes in its place.
    Nalezene = HledejObjednavky(ADO_Spojeni.db(), knihy, QDate::currentDate(),
                                TypFiltr == TypFiltrPriJm ? FiltrPriJm : QString(), TypFiltr == TypFiltrRC ? FiltrRC : QString());
  } catch (const EHX_Databaze &e) {
    // A failed query empties the list, so rows of the previous search cannot be picked.
    Nalezene.clear();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), e.zprava()});
  }
  G_Objednavky->setRowCount(int(Nalezene.size()));
  for (int r = 0; r < Nalezene.size(); ++r) {
    const TNalezenaObjednavka &o = Nalezene[r];
    int s = 0;
    for (const QString &t : {o.pacient, o.rodCis, o.dobaTxt, o.textOsetreni})
      G_Objednavky->setItem(r, s++, new QTableWidgetItem(t));
  }
  if (!Nalezene.isEmpty())
    G_Objednavky->setCurrentCell(0, 0);
  const bool filtr = TypFiltr == TypFiltrPriJm ? !FiltrPriJm.isEmpty() : !FiltrRC.isEmpty();
  setFormCaption(filtr ? QStringLiteral("Vyhledání objednávky (výběr)") : QStringLiteral("Vyhledání objednávky"));
  setWindowTitle(FormCaption());
  Act_VyberObjednavky->setEnabled(!Nalezene.isEmpty());
}

void THX_F_OBJ06::Hledej() {
  T_Hledani->stop();
  if (ObjednavkyRefreshProgress)
    return;
  ObjednavkyRefreshProgress = true;
  const QString t = E_Vyber->text();
  // "80" is a birth number, "80a" a name. all_of is true for empty text, so an emptied field ends
  // as an empty FiltrRC and the caption loses its "(výběr)".
  const bool cislice = std::all_of(t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
  TypFiltr = cislice ? TypFiltrRC : TypFiltrPriJm;
  (cislice ? FiltrRC : FiltrPriJm) = t;
  SestavDotazHledani();
  if (RefreshObjednavky && Nalezene.isEmpty())
    QApplication::beep();
  RefreshObjednavky = false;
  ObjednavkyRefreshProgress = false;
}

void THX_F_OBJ06::VyberObjednavky() {
  const int r = G_Objednavky->currentRow();
  if (r < 0 || r >= Nalezene.size())
    return;
  // Only the two ids and the start are filled; the other fields keep their defaults, so a caller
  // needing more must get it through the id.
  Akt_Rec_Objednavky = TRec_Objednavky{};
  Akt_Rec_Objednavky.id = Nalezene[r].id;
  Akt_Rec_Objednavky.knihaId = Nalezene[r].knihaId;
  Akt_Rec_Objednavky.zacatekOsetreni = TDateTime::fromDateTime(Nalezene[r].zacatek);
  VysledekFormular = true;
  setModalResult(mrOk);
}

// Watches both the grid and the edit field, so Enter picks the current row from either.
bool THX_F_OBJ06::eventFilter(QObject *o, QEvent *e) {
  if (e->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      VyberObjednavky();
      return true;
    }
    if (o == E_Vyber && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && !Nalezene.isEmpty()) {
      G_Objednavky->setFocus();
      // The key was meant for the edit field, so a copy is sent on to move the grid's row. The
      // copy carries no text and cannot match the typing branch below when it passes through this
      // filter again.
      QKeyEvent kopie(QEvent::KeyPress, k->key(), k->modifiers());
      QApplication::sendEvent(G_Objednavky, &kopie);
      return true;
    }
    // Typing in the grid continues the search text. The insert starts the timer through
    // textChanged, and the search runs only after this handler has returned, with the beep mark
    // already set.
    if (o == G_Objednavky && !k->text().isEmpty() && JeZnakVyhledavani(k->text().front())) {
      E_Vyber->setFocus();
      E_Vyber->insert(k->text());
      RefreshObjednavky = true;
      return true;
    }
  }
  return TVkForm::eventFilter(o, e);
}
