// The file list of a lab-import batch.
#include "comm/lab/HX_U_LABI02.h"

#include "core/data/ParametryImpXML.h"
#include "ui/infra/dialogy.h"

#include <QtCore/QDir>
#include <QtCore/QSignalBlocker>
#include <QtGui/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

// Picks the files of one lab-import batch and returns them as text records, optionally after the
// user has ticked them in a modal grid. ZjistiSoubory is the entry: it takes the candidates into
// m_soubory, fills the grid from them, runs the dialog and collects the marked ones. Grid row i
// stands for m_soubory index i, so the two must keep the same order and length. A tick travels one
// way, from the check box through itemChanged into the naimportovat mark, and stav then refreshes
// the buttons.
HX_FORMULAR(THX_F_LABI02, HX_F_LABI02)

THX_F_LABI02::THX_F_LABI02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_LABI02"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Výběr vstupních souborů pro import"));
  auto *l = new QVBoxLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Přehled vstupních souborů:"), this));
  G_Soubory = new QTableWidget(0, 5, this);
  G_Soubory->setObjectName(QStringLiteral("G_Soubory"));
  G_Soubory->setHorizontalHeaderLabels({QStringLiteral("Import."), QStringLiteral("Importovaný soubor"),
                                        QStringLiteral("Datum a čas"), QStringLiteral("Velikost"),
                                        QStringLiteral("Záložní soubor")});
  G_Soubory->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  G_Soubory->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  G_Soubory->verticalHeader()->hide();
  G_Soubory->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Soubory->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Soubory->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->addWidget(G_Soubory, 1);
  auto akce = [this](const char *nazev, const QString &text) {
    auto *a = new QAction(text, this);
    a->setObjectName(QLatin1String(nazev));
    addAction(a);
    return a;
  };
  Act_Oznaceni = akce("Act_Oznaceni", QStringLiteral("Označení"));
  Act_Oznaceni->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space));
  Act_OznaceniVse = akce("Act_OznaceniVse", QStringLiteral("Označení vše"));
  Act_ZruseniVse = akce("Act_ZruseniVse", QStringLiteral("Zrušení vše"));
  auto *b = new QHBoxLayout;
  for (QAction *a : {Act_Oznaceni, Act_OznaceniVse, Act_ZruseniVse}) {
    auto *t = new QToolButton(this);
    t->setDefaultAction(a);
    b->addWidget(t);
  }
  b->addStretch();
  B_Import = new QPushButton(QStringLiteral("Import"), this);
  B_Import->setObjectName(QStringLiteral("B_Import"));
  B_Import->setDefault(true);
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  B_Zavrit->setAutoDefault(false);
  b->addWidget(B_Import);
  b->addWidget(B_Zavrit);
  l->addLayout(b);
  TlacitkoZrusit = B_Zavrit;
  // Toggles from the stored mark, not from the box; the two agree because each box change is
  // written back at once. With no current row the index is -1 and nothing happens.
  connect(Act_Oznaceni, &QAction::triggered, this, [this] {
    const int r = G_Soubory->currentRow();
    if (r >= 0)
      oznac(r, !m_soubory.at(r).naimportovat);
  });
  connect(Act_OznaceniVse, &QAction::triggered, this, [this] {
    for (int i = 0; i < m_soubory.size(); ++i)
      oznac(i, true);
  });
  connect(Act_ZruseniVse, &QAction::triggered, this, [this] {
    for (int i = 0; i < m_soubory.size(); ++i)
      oznac(i, false);
  });
  // This is where a tick reaches m_soubory, whether it came from a mouse click or from oznac. The
  // signal also fires for other columns, hence the test for column 0.
  connect(G_Soubory, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *it) {
    if (it->column() == 0 && it->row() < m_soubory.size()) {
      m_soubory[it->row()].naimportovat = it->checkState() == Qt::Checked;
      stav();
    }
  });
  connect(B_Import, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  resize(900, 480);
}

bool THX_F_LABI02::ZjistiSoubory(const TParametryImpXML &parametry, bool automatickyImport, QStringList &soubory,
                                 bool zeZvoleneSlozky) {
  // The candidates are taken afresh on each call, so marks from an earlier batch do not carry
  // over.
  m_soubory = hx::lab::KandidatiDavky(parametry, zeZvoleneSlozky);
  QList<hx::lab::TSouborDavky> vybrane = m_soubory;
  // When the list is not shown, every candidate is passed on and the naimportovat marks are not
  // consulted.
  if (parametry.PredImportemZobrazitSoubory && !automatickyImport) {
    naplnMrizku();
    G_Soubory->setFocus();
    // The preset selection is dropped before the dialog opens, so closing it without Import
    // returns an empty list and false. With three candidates and the second unticked, Import
    // returns the first and the third.
    vybrane.clear();
    if (ShowModal() == mrOk)
      for (const auto &s : m_soubory)
        if (s.naimportovat)
          vybrane << s;
  }
  soubory = hx::lab::ZaznamySouboru(vybrane);
  return !soubory.isEmpty();
}

void THX_F_LABI02::naplnMrizku() {
  // Filling the cells would emit itemChanged for each item and write half-built rows back through
  // the handler. The blocker silences the widget until the end of the method, which is why stav is
  // called directly below.
  QSignalBlocker b(G_Soubory);
  G_Soubory->setRowCount(int(m_soubory.size()));
  for (int i = 0; i < m_soubory.size(); ++i) {
    const auto &s = m_soubory.at(i);
    auto *c = new QTableWidgetItem;
    // The item is checkable by itself; the grid's NoEditTriggers setting stops text editing but
    // not ticking.
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    c->setCheckState(s.naimportovat ? Qt::Checked : Qt::Unchecked);
    G_Soubory->setItem(i, 0, c);
    G_Soubory->setItem(i, 1, new QTableWidgetItem(QDir::toNativeSeparators(s.impSoubor)));
    G_Soubory->setItem(i, 2, new QTableWidgetItem(s.datCas.toDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss"))));
    auto *v = new QTableWidgetItem(QString::number(s.velikost));
    v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    G_Soubory->setItem(i, 3, v);
    G_Soubory->setItem(i, 4, new QTableWidgetItem(QDir::toNativeSeparators(s.bakSoubor)));
  }
  // Selecting the first row gives the Označení shortcut a row to work on as soon as the dialog
  // opens.
  if (!m_soubory.isEmpty())
    G_Soubory->setCurrentCell(0, 1);
  stav();
}

void THX_F_LABI02::oznac(int radek, bool ano) {
  // Changes just the box; the mark in m_soubory follows through itemChanged, so this relies on the
  // grid's signals not being blocked.
  if (QTableWidgetItem *c = G_Soubory->item(radek, 0))
    c->setCheckState(ano ? Qt::Checked : Qt::Unchecked);
}

void THX_F_LABI02::stav() {
  const bool jsou = !m_soubory.isEmpty();
  Act_Oznaceni->setEnabled(jsou);
  Act_OznaceniVse->setEnabled(jsou);
  Act_ZruseniVse->setEnabled(jsou);
  // Import needs at least one marked file. For an empty list any_of gives false, so the button is
  // disabled then too.
  B_Import->setEnabled(std::any_of(m_soubory.begin(), m_soubory.end(), [](const auto &s) { return s.naimportovat; }));
}
