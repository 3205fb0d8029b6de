// The editor of a user's text keys for the health-record export.
#include "comm/lab/HX_U_DESK32.h"

#include "core/data/IZipKlice.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

// Edits a list of text keys on a working copy. NastaveniKlicuIZip loads the caller's keys into
// m_seznam; adding, correcting, deleting and moving change that list, and naplnMrizku redraws the
// grid from it. AktRezim separates browsing from editing one key, and nastavRezim sets the widgets
// to match. Ulozit depends on that mode: in editing it takes the key into the list, in browsing it
// hands the whole list back and stores it. ZmenaKlicu_InProgress and m_ulozeno tell FormCloseQuery
// whether to ask before closing.
HX_FORMULAR(THX_F_DESK32, HX_F_DESK32)

namespace {

QPushButton *tlacitko(QWidget *rodic, const char *nazev, const QString &text, const QString &napoveda,
                      const QKeySequence &klavesa) {
  auto *b = new QPushButton(text, rodic);
  b->setObjectName(QLatin1String(nazev));
  b->setToolTip(napoveda);
  b->setAutoDefault(false);
  if (!klavesa.isEmpty())
    b->setShortcut(klavesa);
  return b;
}

} // namespace

THX_F_DESK32::THX_F_DESK32(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_DESK32"),
                            QStringLiteral("Nastavení klíčů pro zpracování dekursu pro systém IZip"));
  CisHodnotyIZip = hx::lab::HodnotyKlicuIZip();
  auto *l = new QVBoxLayout(this);
  auto *prehled = new QGroupBox(QStringLiteral("Přehled klíčů pro zpracování textu pro systém IZip"), this);
  auto *pl = new QHBoxLayout(prehled);
  G_Klice = new QTableWidget(0, 3, prehled);
  G_Klice->setObjectName(QStringLiteral("G_Klice"));
  G_Klice->setHorizontalHeaderLabels({QStringLiteral("Text"), QStringLiteral("Klíč IZip"), QStringLiteral("Výchozí")});
  G_Klice->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  G_Klice->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  G_Klice->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  G_Klice->verticalHeader()->hide();
  G_Klice->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Klice->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Klice->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Klice->setMinimumHeight(180);
  pl->addWidget(G_Klice, 1);
  auto *posun = new QVBoxLayout;
  B_Nahoru = tlacitko(prehled, "B_Nahoru", QString(), QStringLiteral("Nahoru"), {});
  B_Nahoru->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  B_Dolu = tlacitko(prehled, "B_Dolu", QString(), QStringLiteral("Dolu"), {});
  B_Dolu->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  posun->addWidget(B_Nahoru);
  posun->addWidget(B_Dolu);
  posun->addStretch();
  pl->addLayout(posun);
  l->addWidget(prehled, 1);

  auto *detail = new QGroupBox(QStringLiteral("Detail klíče pro zpracování textu pro systém IZip"), this);
  auto *f = new QFormLayout(detail);
  E_Text = new QLineEdit(detail);
  E_Text->setObjectName(QStringLiteral("E_Text"));
  E_Text->setMaxLength(100);
  f->addRow(QStringLiteral("Odstavec zpracovávaného textu:"), E_Text);
  CB_Hodnota = new QComboBox(detail);
  CB_Hodnota->setObjectName(QStringLiteral("CB_Hodnota"));
  // The items have the same order as CisHodnotyIZip, so zobrazDetail can use an index in that list
  // as the index of the combo box.
  CB_Hodnota->addItems(CisHodnotyIZip);
  CB_Hodnota->installEventFilter(this);
  f->addRow(QStringLiteral("Klíč IZip:"), CB_Hodnota);
  CB_Vychozi = new QCheckBox(QStringLiteral("Výchozí klíč IZip"), detail);
  CB_Vychozi->setObjectName(QStringLiteral("CB_Vychozi"));
  f->addRow(QString(), CB_Vychozi);
  l->addWidget(detail);

  auto *dole = new QHBoxLayout;
  B_Oprava = tlacitko(this, "B_Oprava", QStringLiteral("Oprava"), QStringLiteral("Oprava klíče"), Qt::Key_F3);
  B_Novy = tlacitko(this, "B_Novy", QStringLiteral("Nový"), QStringLiteral("Nový klíč"), Qt::Key_F4);
  B_Zrus = tlacitko(this, "B_Zrus", QStringLiteral("Zruš"), QStringLiteral("Zrušení klíče"), Qt::Key_F5);
  B_Ulozit = tlacitko(this, "B_Ulozit", QStringLiteral("Uložit"), QStringLiteral("Uložení nastavení klíčů IZip"), Qt::Key_F2);
  B_Zpet = tlacitko(this, "B_Zpet", QStringLiteral("Zpět"), QStringLiteral("Zpět bez uložení"), {});
  B_Zavrit = tlacitko(this, "B_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Uzavření bez uložení"), {});
  for (QPushButton *b : {B_Oprava, B_Novy, B_Zrus})
    dole->addWidget(b);
  dole->addStretch();
  for (QPushButton *b : {B_Ulozit, B_Zpet, B_Zavrit})
    dole->addWidget(b);
  l->addLayout(dole);

  connect(G_Klice, &QTableWidget::currentCellChanged, this, [this] {
    // Filling the grid moves the current cell; the detail is then skipped and shown once at the
    // end of naplnMrizku.
    if (!ProgressTabulka)
      zobrazDetail();
  });
  connect(B_Oprava, &QPushButton::clicked, this, &THX_F_DESK32::Oprava);
  connect(B_Novy, &QPushButton::clicked, this, &THX_F_DESK32::Novy);
  connect(B_Zrus, &QPushButton::clicked, this, &THX_F_DESK32::Zrus);
  connect(B_Nahoru, &QPushButton::clicked, this, [this] { Posun(true); });
  connect(B_Dolu, &QPushButton::clicked, this, [this] { Posun(false); });
  connect(B_Ulozit, &QPushButton::clicked, this, &THX_F_DESK32::Ulozit);
  connect(B_Zpet, &QPushButton::clicked, this, &THX_F_DESK32::Zpet);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  resize(680, 480);
}

// The key set must not be null and has to outlive the modal call, since Ulozit writes through the
// stored pointer. Returns true only after a successful store.
bool THX_F_DESK32::NastaveniKlicuIZip(TIZipKlice *klice) {
  IZipKlice = klice;
  setFormCaption(klice->TypKlicuIZip == TypKlicuIZipNalez
                     ? QStringLiteral("Nastavení klíčů pro zpracování nálezu pro systém IZip")
                     : QStringLiteral("Nastavení klíčů pro zpracování dekursu pro systém IZip"));
  m_seznam.Nacti(klice->Tab_IZipKlice);
  ZmenaKlicu_InProgress = false;
  m_ulozeno = false;
  naplnMrizku(0);
  // Sets browsing whatever mode the last use ended in. It comes after the filling because the
  // buttons depend on the current row and the row count.
  nastavRezim(RezimProhlizeniKlicu);
  G_Klice->setFocus();
  ShowModal();
  return m_ulozeno;
}

// Grid row i shows item i of m_seznam, which the other methods rely on when they pass the current
// row to the list. The requested row is clamped: after deleting row 2 of three, two remain and row
// 1 is selected. An empty list leaves no current row and a blank detail.
void THX_F_DESK32::naplnMrizku(int aktualni) {
  ProgressTabulka = true;
  const auto &radky = m_seznam.Radky();
  G_Klice->setRowCount(int(radky.size()));
  for (int i = 0; i < radky.size(); ++i) {
    G_Klice->setItem(i, 0, new QTableWidgetItem(radky.at(i).klic.text));
    G_Klice->setItem(i, 1, new QTableWidgetItem(radky.at(i).klic.hodnota));
    G_Klice->setItem(i, 2, new QTableWidgetItem(radky.at(i).klic.vychozi ? QStringLiteral("Ano") : QString()));
  }
  if (!radky.isEmpty())
    G_Klice->setCurrentCell(qBound(0, aktualni, int(radky.size()) - 1), 0);
  ProgressTabulka = false;
  zobrazDetail();
}

void THX_F_DESK32::zobrazDetail() {
  const int r = G_Klice->currentRow();
  const auto &radky = m_seznam.Radky();
  const bool je = r >= 0 && r < radky.size();
  idAktVety = je ? radky.at(r).id : QUuid();
  const TRec_IZipKlice k = je ? radky.at(r).klic : TRec_IZipKlice{};
  E_Text->setText(k.text);
  // A code that is not in the list gives index -1, which leaves the combo box without a choice.
  CB_Hodnota->setCurrentIndex(int(CisHodnotyIZip.indexOf(k.hodnota)));
  CB_Vychozi->setChecked(k.vychozi);
  // Moving to another row changes which buttons make sense, so browsing mode is set again. In
  // editing mode the widgets are left alone.
  if (AktRezim == RezimProhlizeniKlicu)
    nastavRezim(RezimProhlizeniKlicu);
}

void THX_F_DESK32::nastavRezim(TAktRezimKlicu rezim) {
  AktRezim = rezim;
  const bool uprava = rezim == RezimUpravaKlice;
  const int r = G_Klice->currentRow();
  const int pocet = G_Klice->rowCount();
  // The grid is locked during editing, so the row being corrected is still the current one when
  // Ulozit reads it.
  G_Klice->setEnabled(!uprava);
  E_Text->setReadOnly(!uprava);
  CB_Hodnota->setEnabled(uprava);
  CB_Vychozi->setEnabled(uprava);
  B_Oprava->setEnabled(!uprava && r >= 0);
  B_Novy->setEnabled(!uprava);
  B_Zrus->setEnabled(!uprava && r >= 0);
  B_Nahoru->setEnabled(!uprava && r > 0);
  // In a list of three, row 0 can only go down and row 2 only up; a single row can do neither, and
  // without a current row both are off.
  B_Dolu->setEnabled(!uprava && r >= 0 && r < pocet - 1);
  B_Ulozit->setToolTip(uprava ? QStringLiteral("Uložení klíče") : QStringLiteral("Uložení nastavení klíčů IZip"));
  B_Zpet->setVisible(uprava);
  B_Zavrit->setVisible(!uprava);
  // Zpět and Zavřít take turns: the member points to the one that is visible in the given mode.
  TlacitkoZrusit = uprava ? B_Zpet : B_Zavrit;
  NastavRezimEditace(uprava);
}

void THX_F_DESK32::Oprava() {
  if (G_Klice->currentRow() < 0)
    return;
  TypOperace = OperaceOprava;
  nastavRezim(RezimUpravaKlice);
  E_Text->setFocus();
}

// Starts a key that is not in the list yet. The grid keeps its current row, so TypOperace is what
// tells Ulozit not to overwrite that row, and Zpet can return to it.
void THX_F_DESK32::Novy() {
  TypOperace = OperaceNovy;
  idAktVety = QUuid();
  E_Text->clear();
  CB_Hodnota->setCurrentIndex(-1);
  CB_Vychozi->setChecked(false);
  nastavRezim(RezimUpravaKlice);
  E_Text->setFocus();
}

void THX_F_DESK32::Zrus() {
  const int r = G_Klice->currentRow();
  if (r < 0)
    return;
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Zrušení klíče pro sestavení zprávy pro systém IZip"),
                                  QStringLiteral("Opravdu si přejete zrušit vybraný klíč pro sestavení zprávy pro systém IZip?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return;
  m_seznam.Zrus(r);
  ZmenaKlicu_InProgress = true;
  // Passing the deleted index selects the key that moved up into its place, or the new last one.
  naplnMrizku(r);
}

void THX_F_DESK32::Posun(bool nahoru) {
  const int r = G_Klice->currentRow();
  const int novy = m_seznam.Posun(r, nahoru);
  // An unchanged index means nothing was moved, so the list is not marked as changed.
  if (novy == r)
    return;
  ZmenaKlicu_InProgress = true;
  naplnMrizku(novy);
}

void THX_F_DESK32::Ulozit() {
  if (AktRezim == RezimProhlizeniKlicu) {
    // Browsing mode: the working list replaces the caller's keys and is stored. If storing fails,
    // m_ulozeno stays false and the window remains open for another attempt.
    IZipKlice->Tab_IZipKlice = m_seznam.Klice();
    if (!IZipKlice->UlozKlice()) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(),
                                  QStringLiteral("Klíče pro sestavení zprávy pro systém IZip se nepodařilo uložit.")});
      return;
    }
    // Set before Zavri, because FormCloseQuery lets the window close without a question once it is
    // true.
    m_ulozeno = true;
    ZmenaKlicu_InProgress = false;
    setModalResult(mrOk);
    Zavri();
    return;
  }
  const TRec_IZipKlice k{E_Text->text(), CB_Hodnota->currentIndex() >= 0 ? CB_Hodnota->currentText() : QString(),
                         CB_Vychozi->isChecked()};
  // A corrected key is identified by its row, a new one by -1; the check and the storing into the
  // list get the same value.
  const int radek = TypOperace == OperaceOprava ? G_Klice->currentRow() : -1;
  const QString chyba = m_seznam.Kontrola(k, radek);
  // A refused key leaves editing mode on with the input intact. The focus goes to the text when it
  // is empty, otherwise to the default box.
  if (!chyba.isEmpty()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), chyba});
    (k.text.isEmpty() ? static_cast<QWidget *>(E_Text) : CB_Vychozi)->setFocus();
    return;
  }
  const int novy = m_seznam.Uloz(k, radek);
  ZmenaKlicu_InProgress = true;
  // Has to precede naplnMrizku: its final zobrazDetail restores the browsing state of the widgets
  // only when this mode is already set.
  AktRezim = RezimProhlizeniKlicu;
  naplnMrizku(novy);
  G_Klice->setFocus();
}

// Drops the edit by reading the current row from the list again; with browsing mode set first,
// zobrazDetail switches the widgets back as well. Earlier changes to the list stay.
void THX_F_DESK32::Zpet() {
  AktRezim = RezimProhlizeniKlicu;
  zobrazDetail();
  G_Klice->setFocus();
}

// Closes silently after a successful store, or when browsing with no pending change. An open edit
// leads to the question even if nothing was typed.
bool THX_F_DESK32::FormCloseQuery() {
  if (m_ulozeno || (!ZmenaKlicu_InProgress && AktRezim == RezimProhlizeniKlicu))
    return true;
  return hx::ui::zobrazZpravu(
             this, {QMessageBox::Warning, QStringLiteral("Ukončení editace klíčů pro sestavení zprávy pro systém IZip"),
                    QStringLiteral("Klíče pro sestavení zprávy pro systém IZip byly měněny!\n\nOpravdu si přejete ukončit "
                                   "editaci klíčů pro sestavení zprávy pro systém IZip bez jejich uložení?"),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
}

bool THX_F_DESK32::eventFilter(QObject *watched, QEvent *event) {
  // Delete in the code list clears the chosen code: a key may have none.
  if (watched == CB_Hodnota && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && AktRezim == RezimUpravaKlice) {
    // Ulozit turns index -1 into an empty code. Returning true keeps the combo box from handling
    // the key itself; outside editing mode Delete is passed on.
    CB_Hodnota->setCurrentIndex(-1);
    return true;
  }
  return TVkForm::eventFilter(watched, event);
}
