// The base form of every module window: Enter as Tab, the editing-mode caption and the hosts.
#include "ui/infra/VkForm.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkNastaveni.h"
#include "ui/infra/maska.h"
#include "ui/infra/rozmery.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QResizeEvent>
#include <QtGui/QScreen>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace hx::ui {

/// The dialog that holds a form while it is shown modally. Every way of closing it (Esc, the title
/// bar's close button, the form's own buttons) goes through the form's close query.
class ModalniOkno : public QDialog {
public:
  ModalniOkno(TVkForm *form, QWidget *rodic) : QDialog(rodic), m_form(form) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setObjectName(form->objectName() + QStringLiteral("_Dialog"));
    setWindowTitle(form->windowTitle());
    connect(form, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    if (form->BorderStyle() != TVkForm::bsSizeable || !form->MaMinMaxIkony())
      setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    else
      setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  }

  void reject() override { m_form->Zavri(); }
  void ukonci(int vysledek) { QDialog::done(vysledek); }

protected:
  void closeEvent(QCloseEvent *event) override {
    event->ignore();
    if (isVisible())
      m_form->Zavri();
  }
  // A form that grows as it is shown (its layout measured anew, its opening step filling lists and pages)
  // stays on the screen.
  void resizeEvent(QResizeEvent *event) override {
    QDialog::resizeEvent(event);
    naPlochu();
  }
  void showEvent(QShowEvent *event) override {
    QDialog::showEvent(event);
    // Only the shown window knows the frame the window manager gives it.
    naPlochu();
  }

private:
  void naPlochu() {
    if (const QScreen *obrazovka = screen(); obrazovka && windowState() == Qt::WindowNoState)
      VlozDoPlochy(this, obrazovka->availableGeometry());
  }

  TVkForm *m_form;
};

} // namespace hx::ui

namespace {

// The names the windows give their save: "Act_Ulozit", "Act_Ulozeni", "Act_Uloz", "B_Ulozit" and kin.
bool jeUlozeni(const QString &n) { return n.startsWith(QLatin1String("Act_Uloz")) || n.startsWith(QLatin1String("B_Uloz")); }

QObject *najdiUlozeni(const TVkForm *form) {
  if (form->AkceUlozeni)
    return form->AkceUlozeni->isEnabled() ? form->AkceUlozeni.data() : nullptr;
  for (QAction *a : form->findChildren<QAction *>())
    if (a->isEnabled() && a->objectName().startsWith(QLatin1String("Act_Uloz")))
      return a;
  for (QPushButton *b : form->findChildren<QPushButton *>())
    if (b->isEnabled() && b->isVisibleTo(form) && b->objectName().startsWith(QLatin1String("B_Uloz")))
      return b;
  return nullptr;
}

Qt::WindowState jedenStav(Qt::WindowStates stavy) {
  if (stavy & Qt::WindowMinimized)
    return Qt::WindowMinimized;
  if (stavy & (Qt::WindowMaximized | Qt::WindowFullScreen))
    return Qt::WindowMaximized;
  return Qt::WindowNoState;
}

} // namespace

TVkForm::TVkForm(QWidget *parent) : QWidget(parent) {
  installEventFilter(this);
  hx::ui::NastavPsaniDoPoli();
}

TVkForm::~TVkForm() {
  // Deleted directly while in the MDI area: the empty sub-window goes too. While the sub-window is
  // the one deleting its children it no longer casts to QMdiSubWindow, and nothing is done.
  if (auto *sub = mdiSubWindow())
    sub->deleteLater();
}

bool TVkForm::JeTlacitko(QWidget *control) const { return qobject_cast<QPushButton *>(control) != nullptr; }

void TVkForm::setFormStyle(TFormStyle styl) {
  m_formStyle = styl;
  QMdiSubWindow *sub = mdiSubWindow();
  if (styl != fsNormal || !sub)
    return;
  const QRect r = NormalniObdelnik();
  const Qt::WindowState stav = StavOkna();
  hide();
  sub->removeEventFilter(this);
  sub->setWidget(nullptr);
  if (parentWidget())
    setParent(nullptr);
  if (QMdiArea *area = sub->mdiArea())
    area->removeSubWindow(sub);
  sub->deleteLater();
  m_poloha = r.topLeft();
  m_velikost = r.size();
  m_polohaZnama = m_velikostZnama = true;
  m_stav = stav;
  move(r.topLeft());
  resize(r.size());
}

void TVkForm::setFormCaption(const QString &caption) {
  m_caption = caption;
  obnovTitulek();
}

void TVkForm::NastavRezimEditace(bool editace) {
  // Entering the mode starts from the values as loaded; leaving it (a save or a cancel) ends them.
  if (editace != m_editace)
    m_zmeneno = false;
  m_editace = editace;
  if (editace)
    sledujZmeny();
  obnovTitulek();
}

void TVkForm::HlidejZmeny(bool hlidat) {
  m_hlidat = hlidat;
  m_zmeneno = false;
  if (hlidat)
    sledujZmeny();
}

bool TVkForm::NeulozeneZmeny() const { return m_zmeneno && hlida(); }

// A window guards what is typed in its editing mode, when it asked to, and whenever it offers a save
// (a detail that is an editor without modes of its own).
bool TVkForm::hlida() const { return m_editace || m_hlidat || najdiUlozeni(this); }

void TVkForm::ZapomenZmeny() { m_zmeneno = false; }

// Only what the user does counts: the signals below come from the keyboard and the mouse, or, for the
// value signals that a program's own writes also send, while the control has the focus.
void TVkForm::sledujZmeny() {
  const auto zmena = [this] {
    if (hlida()) {
      m_zmeneno = true;
      m_odmitnutiPriZmene = hx::ui::PocetOdmitnuti();
    }
  };
  // Without a mode to leave, a save the user ran ends the changes; this runs after the window's own
  // handler of the save. A save refused with a message (a field to fix, a question answered no) keeps
  // them, so that closing afterwards still asks.
  const auto ulozeno = [this] {
    if (!m_editace && !m_hlidat && !m_ukladaniPriZavreni && hx::ui::PocetOdmitnuti() == m_odmitnutiPriZmene)
      m_zmeneno = false;
  };
  const auto priFokusu = [this, zmena](QWidget *w) {
    return [w, zmena] {
      QWidget *f = QApplication::focusWidget();
      if (f && (f == w || w->isAncestorOf(f)))
        zmena();
    };
  };
  const auto widgets = findChildren<QWidget *>();
  for (QWidget *w : widgets) {
    if (w->property("hx_sledovano").toBool())
      continue;
    w->setProperty("hx_sledovano", true);
    if (jeUlozeni(w->objectName()))
      if (auto *b = qobject_cast<QPushButton *>(w))
        connect(b, &QPushButton::clicked, this, ulozeno);
    if (auto *e = qobject_cast<QLineEdit *>(w))
      connect(e, &QLineEdit::textEdited, this, zmena);
    else if (auto *c = qobject_cast<QComboBox *>(w))
      connect(c, &QComboBox::activated, this, zmena);
    else if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
      connect(b, &QAbstractButton::clicked, this, zmena);
    else if (auto *sp = qobject_cast<QSpinBox *>(w))
      connect(sp, &QSpinBox::valueChanged, this, priFokusu(sp));
    else if (auto *ds = qobject_cast<QDoubleSpinBox *>(w))
      connect(ds, &QDoubleSpinBox::valueChanged, this, priFokusu(ds));
    else if (auto *dt = qobject_cast<QDateTimeEdit *>(w))
      connect(dt, &QDateTimeEdit::dateTimeChanged, this, priFokusu(dt));
    else if (auto *te = qobject_cast<QTextEdit *>(w))
      connect(te, &QTextEdit::textChanged, this, priFokusu(te));
    else if (auto *pe = qobject_cast<QPlainTextEdit *>(w))
      connect(pe, &QPlainTextEdit::textChanged, this, priFokusu(pe));
    else if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model())
      connect(v->model(), &QAbstractItemModel::dataChanged, this, priFokusu(v));
  }
  for (QAction *a : findChildren<QAction *>()) {
    if (a->property("hx_sledovano").toBool() || (a != AkceUlozeni && !jeUlozeni(a->objectName())))
      continue;
    a->setProperty("hx_sledovano", true);
    connect(a, &QAction::triggered, this, ulozeno);
  }
}


// The close question: "Ano" saves and closes when the save went through, "Ne" closes without saving,
// "Zrušit" keeps the window and what was typed in it.
bool TVkForm::smiZavritSeZmenami() {
  if (m_ukladaniPriZavreni || !NeulozeneZmeny())
    return true;
  // The window's own save closes it (the handler of its save action or button asks for the close): the
  // values are stored, nothing is asked.
  if (const QObject *odesilatel = sender();
      odesilatel && (odesilatel == AkceUlozeni.data() || jeUlozeni(odesilatel->objectName())))
    return true;
  QWidget *o = Okno();
  if (o->isMinimized())
    o->showNormal();
  o->raise();
  o->activateWindow();
  const QString nazev = m_caption.isEmpty() ? windowTitle() : m_caption;
  QObject *ulozeni = najdiUlozeni(this);
  if (!ulozeni) {
    return hx::ui::zobrazZpravu(this, {QMessageBox::Warning, nazev,
                                       QStringLiteral("Ve formuláři jsou neuložené změny.\n\nPřejete si formulář "
                                                      "přesto zavřít? Provedené změny nebudou uloženy."),
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
  }
  const QMessageBox::StandardButton odpoved = hx::ui::zobrazZpravu(
      this, {QMessageBox::Question, nazev,
             QStringLiteral("Ve formuláři jsou neuložené změny.\n\nPřejete si je před zavřením uložit?"),
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes});
  if (odpoved == QMessageBox::No)
    return true;
  // Staying is no refusal of a save: a save the user runs next still ends the changes.
  m_odmitnutiPriZmene = hx::ui::PocetOdmitnuti();
  if (odpoved != QMessageBox::Yes)
    return false;
  // The window's own save runs; a close it asks for meanwhile is the outcome of this close.
  const QPointer<TVkForm> zije(this);
  m_ukladaniPriZavreni = true;
  m_zavrenoUlozenim = false;
  if (auto *a = qobject_cast<QAction *>(ulozeni))
    a->trigger();
  else if (auto *b = qobject_cast<QPushButton *>(ulozeni))
    b->click();
  if (!zije)
    return false;
  m_ukladaniPriZavreni = false;
  return m_zavrenoUlozenim || !NeulozeneZmeny();
}

void TVkForm::obnovTitulek() { setWindowTitle(m_editace ? m_caption + QStringLiteral(" *") : m_caption); }

QMdiSubWindow *TVkForm::mdiSubWindow() const { return qobject_cast<QMdiSubWindow *>(parentWidget()); }

QWidget *TVkForm::Okno() const {
  if (auto *sub = mdiSubWindow())
    return sub;
  if (m_dialog)
    return m_dialog;
  return const_cast<TVkForm *>(this);
}

QMdiArea *TVkForm::MdiArea() const {
  if (auto *sub = mdiSubWindow())
    if (QMdiArea *area = sub->mdiArea())
      return area;
  const auto &slot = hx::ui::sluzbyShellu().mdiArea;
  return slot ? slot() : nullptr;
}

QRect TVkForm::NormalniObdelnik() const {
  const QWidget *o = Okno();
  const bool normalni = jedenStav(o->windowState()) == Qt::WindowNoState;
  const QPoint poloha = (normalni && o != this) || !m_polohaZnama ? o->pos() : m_poloha;
  const QSize velikost = (normalni && o != this) || !m_velikostZnama ? o->size() : m_velikost;
  return {poloha, velikost};
}

Qt::WindowState TVkForm::StavOkna() const {
  const QWidget *o = Okno();
  return o == this ? m_stav : jedenStav(o->windowState());
}

void TVkForm::NastavPozici(const QPoint &levyHorni) {
  m_poloha = levyHorni;
  m_polohaZnama = true;
  QWidget *o = Okno();
  // An MDI child that is not in the MDI area yet keeps its own geometry for the sub-window to come.
  if (o != this || (isWindow() && !JeMDIChild()))
    o->move(levyHorni);
}

void TVkForm::NastavVelikost(const QSize &velikost) {
  m_velikost = velikost;
  m_velikostZnama = true;
  QWidget *o = Okno();
  if (o != this || (isWindow() && !JeMDIChild())) {
    // A fixed dialog is fixed against the user's hand, not against the window's own sizing to what it shows.
    if (m_dialog && !JeSizeable())
      m_dialog->setFixedSize(velikost);
    o->resize(velikost);
  }
}

void TVkForm::NastavStavOkna(Qt::WindowState stav) {
  const QRect r = NormalniObdelnik();
  m_poloha = r.topLeft();
  m_velikost = r.size();
  m_stav = stav;
  QWidget *o = Okno();
  // The other flags (the active sub-window) stay; setting the state it already has would make an MDI
  // sub-window fall back to its smallest size.
  if ((o != this || (isWindow() && !JeMDIChild())) && jedenStav(o->windowState()) != stav)
    o->setWindowState((o->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) | stav);
}

void TVkForm::sledujOkno(QWidget *okno) {
  if (okno != this)
    okno->installEventFilter(this);
}

bool TVkForm::eventFilter(QObject *watched, QEvent *event) {
  QWidget *o = Okno();
  if (watched == o) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      if (jedenStav(o->windowState()) == Qt::WindowNoState) {
        m_poloha = o->pos();
        m_velikost = o->size();
        m_polohaZnama = m_velikostZnama = true;
      }
      break;
    case QEvent::WindowStateChange:
      m_stav = jedenStav(o->windowState());
      break;
    default:
      break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TVkForm::vycentrujPriZobrazeni() {
  if (m_position == poScreenCenter)
    VycentrujFormular(this);
}

void TVkForm::ZobrazMDI(QMdiArea *area) {
  m_formStyle = fsMDIChild;
  if (!area)
    area = MdiArea();
  if (!area) {
    show();
    return;
  }
  QMdiSubWindow *sub = mdiSubWindow();
  if (!sub) {
    upravRozmery(area);
    const QPoint poloha = m_poloha;
    const bool polohaZnama = m_polohaZnama;
    const QSize velikost = m_velikostZnama ? m_velikost : size();
    const bool velikostZnama = m_velikostZnama;
    const Qt::WindowState stav = m_stav;
    sub = area->addSubWindow(this);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(objectName() + QStringLiteral("_MDI"));
    sledujOkno(sub);
    sub->resize(velikost);
    if (polohaZnama)
      sub->move(poloha);
    show();
    sub->show();
    // Shown while the active window is maximised, the area maximises it as well; the size and place below
    // are those of its normal state, which a maximised window must not take now.
    const bool maximalizovano = sub->isMaximized();
    if (maximalizovano)
      sub->showNormal();
    // A stored size is the frame's; a designed one is the form's, and the frame adds its border.
    if (!velikostZnama)
      sub->resize(velikost + (sub->size() - size()));
    if (!polohaZnama)
      vycentrujPriZobrazeni();
    if (stav != Qt::WindowNoState)
      sub->setWindowState(stav);
    else
      hx::ui::VlozDoPlochy(sub, area->viewport()->rect());
    if (maximalizovano && stav == Qt::WindowNoState)
      sub->showMaximized();
  }
  sub->show();
  area->setActiveSubWindow(sub);
}

int TVkForm::ShowModal() {
  // An MDI child leaves the MDI area first (callers that keep two placements use PrepniNaModalni).
  if (mdiSubWindow())
    setFormStyle(fsNormal);
  QWidget *rodic = nullptr;
  if (QMdiArea *area = MdiArea())
    rodic = area->window();
  if (!rodic)
    rodic = QApplication::activeWindow();
  // A window that deletes itself on close (a progress window ending its call) would take the dialog, which
  // lives on this stack, down with its children: the dialog stands beside it instead.
  while (rodic && rodic->testAttribute(Qt::WA_DeleteOnClose))
    rodic = rodic->parentWidget() ? rodic->parentWidget()->window() : nullptr;
  upravRozmery(nullptr);
  const QRect r = NormalniObdelnik();
  const Qt::WindowState stav = StavOkna();

  hx::ui::ModalniOkno dialog(this, rodic);
  m_modalResult = mrNone;
  m_dialog = &dialog;
  sledujOkno(&dialog);
  dialog.layout()->addWidget(this);
  show();
  // A narrow form under a long caption would leave the window manager to cut the caption.
  const QSize velikost(std::max(r.width(), hx::ui::SirkaTitulku(&dialog, dialog.windowTitle())), r.height());
  dialog.resize(velikost);
  if (!JeSizeable())
    dialog.setFixedSize(velikost);
  dialog.move(r.topLeft());
  if (m_position == poScreenCenter)
    VycentrujFormular(this);
  if (stav != Qt::WindowNoState)
    dialog.setWindowState(stav);
  else if (const QScreen *obrazovka = dialog.screen())
    hx::ui::VlozDoPlochy(&dialog, obrazovka->availableGeometry());
  dialog.exec();

  // The form leaves the dialog as a hidden window that keeps the dialog's placement.
  const QRect konec = NormalniObdelnik();
  const Qt::WindowState konecStav = jedenStav(dialog.windowState());
  dialog.removeEventFilter(this);
  m_dialog = nullptr;
  hide();
  setParent(nullptr);
  m_poloha = konec.topLeft();
  m_velikost = konec.size();
  m_polohaZnama = m_velikostZnama = true;
  m_stav = konecStav;
  move(konec.topLeft());
  resize(konec.size());
  return m_modalResult;
}

void TVkForm::setModalResult(int vysledek) {
  m_modalResult = vysledek;
  if (vysledek != mrNone && m_dialog)
    Zavri();
}

bool TVkForm::Zavri() {
  if (m_ukladaniPriZavreni) {
    m_zavrenoUlozenim = true;
    return true;
  }
  if (QMdiSubWindow *sub = mdiSubWindow())
    return sub->close();
  if (m_dialog) {
    if (!smiZavritSeZmenami() || !FormCloseQuery())
      return false;
    FormClose();
    m_dialog->ukonci(m_modalResult == mrNone ? mrCancel : m_modalResult);
    return true;
  }
  return close();
}

bool TVkForm::FormCloseQuery() { return true; }

void TVkForm::FormClose() {}

// Reached from the form's own close(), and from the MDI sub-window, which closes its widget first.
void TVkForm::closeEvent(QCloseEvent *event) {
  if (m_dialog) {
    event->accept();
    return;
  }
  if (!smiZavritSeZmenami() || !FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

// The size a window gets before it shows: no smaller than its contents need, no larger than the room it
// has; a stored size (the user's) keeps to the same bounds.
void TVkForm::upravRozmery(const QWidget *mdiArea) {
  const QSize dostupna = hx::ui::DostupnaPlocha(this, mdiArea);
  resize(hx::ui::UpravRozmery(this, dostupna));
  if (m_velikostZnama && layout()) {
    // A stored size is the frame's; the frame adds little, and the stored size may exceed the room by it.
    const QSize ram = mdiArea ? QSize(12, 36) : QSize();
    m_velikost = m_velikost.expandedTo(layout()->totalMinimumSize().boundedTo(dostupna)).boundedTo(dostupna + ram);
  }
}

void TVkForm::showEvent(QShowEvent *event) {
  // An ordinary top-level window (not an MDI child, not inside the modal dialog) gets the sizing rules here.
  if (!m_rozmeryUpraveny && isWindow() && !m_dialog) {
    m_rozmeryUpraveny = true;
    upravRozmery(nullptr);
  }
  QWidget::showEvent(event);
  sledujZmeny();
}

bool TVkForm::stiskniVychoziTlacitko() {
  const auto tlacitka = findChildren<QPushButton *>();
  for (QPushButton *b : tlacitka)
    if (b->isDefault() && b->isEnabled() && b->isVisible()) {
      b->click();
      return true;
    }
  return false;
}

void TVkForm::keyPressEvent(QKeyEvent *event) {
  const int klavesa = event->key();
  const bool enter = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
  QWidget *fokus = QApplication::focusWidget();
  if (fokus && !isAncestorOf(fokus))
    fokus = nullptr;

  if (enter && (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier) {
    if (VkOvladaniNastaveni && EnterAsTab && VkOvladaniNastaveni->EnterAsTab && !JeTlacitko(fokus)) {
      focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
      event->accept();
      return;
    }
    // What the platform did with Enter: a focused push button is pressed; elsewhere the window's
    // default button. Inside the modal dialog the dialog does both itself.
    if (auto *tlacitko = qobject_cast<QPushButton *>(fokus)) {
      tlacitko->click();
      event->accept();
      return;
    }
    if (!m_dialog && stiskniVychoziTlacitko()) {
      event->accept();
      return;
    }
  }
  // An Escape that an open popup of the window leaves unhandled is still the popup's: it never closes the window.
  if (klavesa == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && TlacitkoZrusit && TlacitkoZrusit->isEnabled() &&
      !QApplication::activePopupWidget()) {
    TlacitkoZrusit->click();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}
