// The codebook list windows' shared actions, grid, pick, MDI activation, search keys and completion.
#include "codebooks/practice/okno_seznamu.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

namespace hx::ciselniky {

// Shared steps of the list windows as free functions that keep no state of their own: flags,
// chosen row and connection belong to the window and come in by reference. In a pick, VyberModalne
// resets the flags and runs the window modally, ZvolRadek stores the row and closes it from inside
// that run, and VyberModalne then hands the row over. As an MDI child the window goes through
// ZobrazOknoSeznamu, which shows it, starts following activation and only then activates it. The
// remaining functions move keys and text between the search field and the grid.
QTimer *VytvorCasovacZobrazeni(TVkForm *okno, std::function<bool()> povoleno, std::function<void()> naplneni) {
  auto *t = new QTimer(okno);
  t->setObjectName(QStringLiteral("TimerFormShow"));
  t->setSingleShot(true);
  t->setInterval(1);
  // The window is both the timer's parent and the connection's context, so neither outlives it and
  // the captured pointers stay valid. The timer is returned unstarted; its timeout comes from an
  // event loop, not from within the call that starts it.
  QObject::connect(t, &QTimer::timeout, okno, [okno, t, povoleno = std::move(povoleno), naplneni = std::move(naplneni)] {
    t->stop();
    if (!povoleno()) {
      okno->Zavri();
      return;
    }
    naplneni();
  });
  return t;
}

void NastavGridSeznamu(TVkDBGrid *grid, QAbstractItemModel *model) {
  grid->setModel(model);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void PripojMenuGridu(TVkDBGrid *grid, QMenu *menu) {
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  // For a scroll area such as the grid Qt gives the position in viewport coordinates; mapping it
  // through the grid itself would shift the menu by the header's size.
  QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                   [grid, menu](const QPoint &p) { menu->popup(grid->viewport()->mapToGlobal(p)); });
}

void PripravOknoSeznamu(TVkForm *okno, TVkDBGrid *grid, THX_Spojeni &spojeni, bool modalni) {
  NastavVzhledMenu(okno);
  if (HX_F_DM) {
    // Caught here so that the kept position and the grid's layout are still loaded without a
    // connection.
    try {
      HX_F_DM->NastavSpojeniForm(spojeni);
    } catch (const EHX_Databaze &) {
    }
  }
  NactiPoziciOkna(okno, modalni);
  NactiNastaveniGridu(okno, grid);
}

int AktualniRadekSeznamu(const TVkDBGrid *grid, int pocet) {
  const QModelIndex i = grid ? grid->currentIndex() : QModelIndex();
  // The model may have a current row outside the rows the caller holds: with pocet 3, row 2 gives
  // 2 and row 3 gives -1, so the result can index the caller's list once -1 is excluded.
  return i.isValid() && i.row() < pocet ? i.row() : -1;
}

bool VyberModalne(TVkForm *okno, const TStavVyberu &stav, QSqlRecord &radek) {
  // TStavVyberu consists of references, so the window's own fields are written although stav is
  // const.
  stav.rezimVyberu = true;
  // Gets modalForm as it stood before this pick, so it has to come before the assignment below.
  PrepniNaModalni(okno, stav.modalForm);
  stav.modalForm = true;
  // Cleared before the modal run; otherwise closing the window without a choice would return the
  // row of the previous pick. In that case radek is left unchanged.
  stav.vybrano = false;
  stav.vybrany = QSqlRecord();
  okno->ShowModal();
  if (stav.vybrano)
    radek = stav.vybrany;
  return stav.vybrano;
}

void ZvolRadek(TVkForm *okno, const TStavVyberu &stav, const QSqlRecord &radek) {
  // The row is stored before the window closes, because VyberModalne reads it as soon as ShowModal
  // returns.
  stav.vybrany = radek;
  stav.vybrano = true;
  okno->Zavri();
}

void SledujAktivaci(TVkForm *okno, QMetaObject::Connection &spojeni, const std::function<void(bool)> &pujcit,
                    const std::function<void()> &aktivace) {
  QMdiArea *area = okno->MdiArea();
  if (!area)
    return;
  // A connection object tests true while it is connected, so showing the window again does not add
  // a second handler that would call both functions twice.
  if (!spojeni)
    spojeni = QObject::connect(area, &QMdiArea::subWindowActivated, okno, [okno, pujcit, aktivace](QMdiSubWindow *sub) {
      // Qt sends null when no child is active any more. Without the first test, null would equal
      // the missing subwindow of a window that has none and count as its own activation.
      const bool moje = sub && sub == okno->mdiSubWindow();
      pujcit(moje);
      if (moje)
        aktivace();
    });
  // The signal tells of later changes only, so the present state is passed on at once; aktivace is
  // not called here.
  pujcit(JeAktivniOkno(okno));
}

void ZobrazOknoSeznamu(TVkForm *okno, QMetaObject::Connection &spojeni, const std::function<void(bool)> &pujcit,
                       const std::function<void()> &aktivace) {
  okno->ZobrazMDI();
  QMdiSubWindow *sub = okno->mdiSubWindow();
  if (!sub)
    return;
  if (sub->isMinimized())
    sub->showNormal();
  if (sub->mdiArea()) {
    // Connected before the activation, so that the signal raised by AktivujOkno already reaches
    // the handler and runs aktivace.
    SledujAktivaci(okno, spojeni, pujcit, aktivace);
    AktivujOkno(okno);
  }
}

QWidget *PanelHledani(QWidget *rodic, const char *nazev, const QString &popis, TVkEdit *&pole, const QString &nazevPole,
                      int sirka, bool okraje) {
  auto *p = new QWidget(rodic);
  p->setObjectName(QString::fromLatin1(nazev));
  auto *l = new QHBoxLayout(p);
  if (okraje)
    l->setContentsMargins(6, 4, 6, 4);
  else
    l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(popis, p));
  // Hands the field back through the reference; the panel, as its parent, owns it.
  pole = new TVkEdit(p);
  pole->setObjectName(nazevPole);
  pole->setMinimumWidth(sirka);
  l->addWidget(pole);
  l->addStretch();
  return p;
}

bool JeAktivniOkno(const TVkForm *okno) {
  const QMdiArea *area = okno->MdiArea();
  return area && area->activeSubWindow() && area->activeSubWindow() == okno->mdiSubWindow();
}

void AktivujOkno(TVkForm *okno) {
  if (QMdiSubWindow *sub = okno->mdiSubWindow())
    if (QMdiArea *area = sub->mdiArea())
      area->setActiveSubWindow(sub);
}

void DoplnPole(QLineEdit *pole, bool zadnyRadek, const QString &hodnota) {
  if (zadnyRadek) {
    QApplication::beep();
    return;
  }
  const QString text = pole->text();
  // With "no" typed and the value "Novák", both sides compare as "NO": the field becomes "Novák"
  // with "vák" selected, so the next key typed replaces the added part. A value shorter than the
  // typed text cannot match.
  if (!text.isEmpty() && !hodnota.isEmpty() && text.toUpper() == hodnota.left(text.size()).toUpper()) {
    pole->setText(hodnota);
    pole->setSelection(int(text.size()), int(hodnota.size() - text.size()));
  }
}

bool PredejDoGridu(TVkDBGrid *grid, int klavesa) {
  if (!grid->model() || grid->model()->rowCount() == 0)
    return false;
  grid->setFocus();
  PredejKlavesu(grid, klavesa);
  return true;
}

bool JeZnakHledani(const QKeyEvent *k) {
  // Keys such as arrows give an empty text, so the length is tested before the character is read.
  const QString znak = k->text();
  return znak.size() == 1 && JeZnakVyhledavani(znak.at(0));
}

bool ZnakGriduDoPole(const QKeyEvent *k, QLineEdit *cil, bool viditelne) {
  // Shift is let through, so capitals can start a search; Ctrl and Alt combinations stay with the
  // grid as shortcuts.
  if (!JeZnakHledani(k) || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  if (!cil || !viditelne || !cil->isEnabled())
    return false;
  cil->setFocus();
  PredejZnak(cil, k->text().at(0));
  return true;
}

void NastaveniPrehleduGridu(TVkDBGrid *grid) {
  Vytvor_HX_F_SYS01();
  if (HX_F_SYS01)
    HX_F_SYS01->ZmenaNastaveniPrehledu(grid, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  Uvolni_HX_F_SYS01();
}

} // namespace hx::ciselniky
