// The common part of the grid-columns and page-tabs dialogs.
#include "ui/infra/vkdialogporadi.h"

#include "ui/infra/VkCheckListBox.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::ui {

namespace {
QPushButton *tlacitko(QWidget *rodic, const char *nazev, const QString &text) {
  auto *b = new QPushButton(text, rodic);
  b->setObjectName(QLatin1String(nazev));
  return b;
}
} // namespace

VkDialogPoradi::VkDialogPoradi(const QString &nazev, const QString &titulek, const QString &nazevSeznamu, QWidget *parent)
    : TVkForm(parent) {
  NastavPevnyDialog(this, nazev, titulek);

  m_seznam = new TVkCheckListBox(this);
  m_seznam->setObjectName(nazevSeznamu);
  m_seznam->setDragEnabled(true);
  m_seznam->setAcceptDrops(true);
  m_seznam->setDragDropMode(QAbstractItemView::DragDrop);
  m_seznam->setDefaultDropAction(Qt::CopyAction);
  m_seznam->viewport()->installEventFilter(this);

  B_Nahoru = tlacitko(this, "B_Nahoru", QStringLiteral("Nahoru"));
  B_Dolu = tlacitko(this, "B_Dolu", QStringLiteral("Dolu"));
  B_ZobrazitVse = tlacitko(this, "B_ZobrazitVse", QStringLiteral("Zobrazit vše"));
  B_SkrytVse = tlacitko(this, "B_SkrytVse", QStringLiteral("Skrýt vše"));
  B_Puvodni = tlacitko(this, "B_Puvodni", QStringLiteral("Předchozí nastavení"));
  B_OK = tlacitko(this, "B_OK", QStringLiteral("OK"));
  B_Zavrit = tlacitko(this, "B_Zavrit", QStringLiteral("Zavřít"));
  B_OK->setDefault(true);
  TlacitkoZrusit = B_Zavrit;

  auto *vlevo = new QVBoxLayout;
  vlevo->addWidget(m_seznam, 1);
  m_podSeznamem = new QHBoxLayout;
  vlevo->addLayout(m_podSeznamem);
  auto *vpravo = new QVBoxLayout;
  vpravo->addWidget(B_Nahoru);
  vpravo->addWidget(B_Dolu);
  vpravo->addSpacing(12);
  vpravo->addWidget(B_ZobrazitVse);
  vpravo->addWidget(B_SkrytVse);
  vpravo->addSpacing(12);
  vpravo->addWidget(B_Puvodni);
  vpravo->addStretch(1);
  auto *stred = new QHBoxLayout;
  stred->addLayout(vlevo, 1);
  stred->addLayout(vpravo);
  auto *dole = new QHBoxLayout;
  dole->addStretch(1);
  dole->addWidget(B_OK);
  dole->addWidget(B_Zavrit);
  auto *hlavni = new QVBoxLayout(this);
  hlavni->addLayout(stred, 1);
  hlavni->addLayout(dole);
  resize(420, 380);

  connect(B_Nahoru, &QPushButton::clicked, this, [this] { posun(-1); });
  connect(B_Dolu, &QPushButton::clicked, this, [this] { posun(+1); });
  connect(B_ZobrazitVse, &QPushButton::clicked, this, [this] { nastavVse(true); });
  connect(B_SkrytVse, &QPushButton::clicked, this, [this] { nastavVse(false); });
  connect(B_Puvodni, &QPushButton::clicked, this, [this] {
    obnovPuvodni();
    naplnSeznam(0);
  });
  connect(B_OK, &QPushButton::clicked, this, [this] {
    pouzij();
    ZmenyUlozeny = true;
    setModalResult(mrOk);
  });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  connect(m_seznam, &TVkCheckListBox::zmenaZaskrtnuti, this,
          [this](int radek, bool zaskrtnuto) { nastavViditelnost(radek, zaskrtnuto); });
  connect(m_seznam, &QListWidget::currentRowChanged, this, [this](int radek) { priVyberuRadku(radek); });
}

void VkDialogPoradi::naplnSeznam(int vybrany) {
  {
    const QSignalBlocker ticho(m_seznam);
    m_seznam->clear();
    for (int i = 0; i < pocetPolozek(); ++i)
      m_seznam->PridejPolozku(textPolozky(i), jeViditelna(i));
  }
  if (pocetPolozek() == 0)
    return;
  m_seznam->setCurrentRow(std::clamp(vybrany, 0, pocetPolozek() - 1));
  priVyberuRadku(m_seznam->currentRow());
}

void VkDialogPoradi::otevri() {
  ZmenyUlozeny = false;
  StartDrag_Index = -1;
  naplnSeznam(0);
  m_seznam->setFocus();
  ShowModal();
}

void VkDialogPoradi::posun(int smer) {
  const int r = m_seznam->currentRow();
  const int na = r + smer;
  if (r < 0 || na < 0 || na >= pocetPolozek())
    return;
  presunPolozku(r, na);
  naplnSeznam(na);
}

void VkDialogPoradi::nastavVse(bool viditelne) {
  for (int i = 0; i < pocetPolozek(); ++i)
    nastavViditelnost(i, viditelne);
  naplnSeznam(m_seznam->currentRow());
}

bool VkDialogPoradi::PretahniNa(int radek) {
  const int z = StartDrag_Index;
  if (z < 0 || z >= pocetPolozek() || radek < 0 || radek >= pocetPolozek() || radek == z)
    return false;
  presunPolozku(z, radek);
  naplnSeznam(radek);
  return true;
}

bool VkDialogPoradi::eventFilter(QObject *watched, QEvent *event) {
  if (m_seznam && watched == m_seznam->viewport()) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
      StartDrag_Index = m_seznam->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()).row();
      break;
    case QEvent::DragMove: {
      auto *e = static_cast<QDragMoveEvent *>(event);
      const int r = m_seznam->indexAt(e->position().toPoint()).row();
      if (e->source() == m_seznam && r >= 0 && r != StartDrag_Index)
        e->acceptProposedAction();
      else
        e->ignore();
      return true;
    }
    case QEvent::Drop: {
      // The rows are moved here, in the working list; the list itself must not move or drop them.
      auto *e = static_cast<QDropEvent *>(event);
      if (e->source() == m_seznam)
        PretahniNa(m_seznam->indexAt(e->position().toPoint()).row());
      e->setDropAction(Qt::CopyAction);
      e->accept();
      return true;
    }
    default:
      break;
    }
  }
  return TVkForm::eventFilter(watched, event);
}

bool VkDialogPoradi::FormCloseQuery() {
  if (ZmenyUlozeny || !jeZmeneno())
    return true;
  return zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Změny v nastavení přehledu"),
                             QStringLiteral("Pozor, byly zjištěny změny v nastavení v přehledu.\n\n"
                                            "Opravdu si přejete ukončit nastavení přehledu bez uložení změn?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
}

void VkDialogPoradi::FormClose() {
  vyprazdni();
  const QSignalBlocker ticho(m_seznam);
  m_seznam->clear();
}

} // namespace hx::ui
