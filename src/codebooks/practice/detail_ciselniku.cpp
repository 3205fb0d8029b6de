// The codebook detail dialog: opening under the row lock, control bindings, the checks' box, one write transaction.
#include "codebooks/practice/detail_ciselniku.h"

#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "core/data/HX_F_Ciselnik.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/maska.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegularExpressionValidator>
#include <QtGui/QShowEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace hx::ciselniky {

// Carries one codebook row from opening to saving in a modal dialog. `otevri` tests the right,
// keeps the operation and key and shows the window; `showEvent` starts a one-shot timer, and
// `timerOnShow` then reads the row, locks it or begins a new row's transaction. The derived class
// fills the controls, checks them and writes the row through the pure virtual methods, helped by
// the list of bindings that `vaz` collects. `Ulozit` runs check, write and commit in that order,
// and `FormClose` rolls back what was not committed. Plain reading uses one connection, while
// locks and writes share the other.
TDetailCiselniku::TDetailCiselniku(TPopisDetailu popis, QWidget *parent)
    : TVkForm(parent), ADO_Spojeni(popis.nazev), ADO_SpojeniUpdate(popis.nazev + QStringLiteral("_update")),
      m_popis(std::move(popis)) {
  // From here on only `m_popis` may be read, since `popis` has been moved from. The two
  // connections are declared before `m_popis`, so they took their names while `popis` was still
  // whole.
  setObjectName(m_popis.nazev);
  setFormCaption(m_popis.titulek);
  setBorderStyle(bsSingle);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);

  auto *hlavni = new QVBoxLayout(this);
  m_obsah = new QVBoxLayout;
  m_formular = new QFormLayout;
  // Fields keep the widths computed in `nastavKod`, `textovePole` and `datumovePole` instead of
  // stretching with the window.
  m_formular->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  m_obsah->addLayout(m_formular);
  hlavni->addLayout(m_obsah, 1);

  Act_Ulozit = hx::ui::akceOkna(this, "Act_Ulozit", QStringLiteral("Uložit"), QStringLiteral("Uložení"), Qt::Key_F2);
  Act_Zavrit = hx::ui::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Zpět bez uložení"));
  connect(Act_Ulozit, &QAction::triggered, this, [this] { Ulozit(); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });

  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  B_Ulozit = new QPushButton(QStringLiteral("Uložit"), this);
  B_Ulozit->setObjectName(QStringLiteral("B_Ulozit"));
  B_Ulozit->setDefault(true);
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  connect(B_Ulozit, &QPushButton::clicked, Act_Ulozit, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  // The buttons only trigger the actions, so disabling `Act_Ulozit` stops F2 and greys the button
  // through this connection.
  connect(Act_Ulozit, &QAction::enabledChanged, B_Ulozit, &QWidget::setEnabled);
  tlacitka->addWidget(B_Ulozit);
  tlacitka->addWidget(B_Zavrit);
  hlavni->addLayout(tlacitka);
  TlacitkoZrusit = B_Zavrit;

  TimerOnShow = new QTimer(this);
  TimerOnShow->setObjectName(QStringLiteral("TimerOnShow"));
  // One shot, fired from the event loop after the show event has returned: the locking and any
  // message then run with the window already shown.
  TimerOnShow->setSingleShot(true);
  TimerOnShow->setInterval(1);
  connect(TimerOnShow, &QTimer::timeout, this, [this] { timerOnShow(); });

  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    } catch (const EHX_Databaze &) {
      // The opening then finds no row and closes with the locked-row message.
    }
  }
  // The lock works on the write connection, so it is built only after the connections have been
  // set up. Row lock, checks and write therefore share one transaction.
  m_zamek = std::make_unique<ZamekRadku>(ADO_SpojeniUpdate.db());
  NactiPoziciOkna(this, false);
}

TDetailCiselniku::~TDetailCiselniku() {
  UlozPoziciOkna(this, false);
  // The lock goes before its connection is ended, because it works on that connection's database.
  m_zamek.reset();
  THX_F_DM::UkonciSpojeniForm(ADO_Spojeni);
  THX_F_DM::UkonciSpojeniForm(ADO_SpojeniUpdate);
}

void TDetailCiselniku::pojmenuj(QWidget *w, const char *nazev) { w->setObjectName(QString::fromLatin1(nazev)); }

void TDetailCiselniku::pridejRadek(QFormLayout *formular, const QString &popis, QWidget *ovladac) {
  // Without a label the control spans both columns of the form.
  if (popis.isEmpty())
    formular->addRow(ovladac);
  else
    formular->addRow(popis, ovladac);
}

namespace {

// Shared set-up of both kinds of code field. `navic` is extra width for a button inside the field.
void nastavKod(QLineEdit *e, int delka, ZnakyKodu znaky, bool velka, int navic) {
  e->setMaxLength(delka);
  QString vzor;
  // The validator matches the whole text, and `*` also admits an empty one, so a field can be
  // cleared. `Libovolne` leaves the pattern empty and gets no validator.
  switch (znaky) {
  case ZnakyKodu::Cislice: vzor = QStringLiteral("[0-9]*"); break;
  case ZnakyKodu::Alfanumericke: vzor = QStringLiteral("[0-9A-Za-z]*"); break;
  case ZnakyKodu::Libovolne: break;
  }
  if (!vzor.isEmpty())
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), e));
  // `textEdited` comes only from the user's typing, not from `setText`, so the correction below
  // doesn't call itself again.
  if (velka)
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
      if (t != t.toUpper()) {
        // `setText` moves the cursor to the end, so its place is kept. Typing "b" between A and C
        // gives "AbC" with the cursor at 2; the text becomes "ABC" and the cursor returns to 2.
        const int kurzor = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(kurzor);
      }
    });
  // Room for the widest letters, at least four of them: a length of 2 is sized as WWWW plus 16
  // pixels, and a field with a button gets 24 more.
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(qMax(delka, 4), QLatin1Char('W'))) + 16 + navic);
}

} // namespace

TVkMaskEdit *TDetailCiselniku::kodovePole(int delka, ZnakyKodu znaky, bool velka) {
  auto *e = new TVkMaskEdit(this);
  nastavKod(e, delka, znaky, velka, 0);
  return e;
}

TVkComboEdit *TDetailCiselniku::kodovePoleSTlacitkem(int delka, ZnakyKodu znaky, std::function<void(QLineEdit *)> vyber,
                                                     bool velka) {
  auto *e = new TVkComboEdit(this);
  nastavKod(e, delka, znaky, velka, 24);
  if (vyber)
    connect(e, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [e, vyber] { vyber(e); });
  return e;
}

TVkComboBox *TDetailCiselniku::seznamCiselniku(const THX_F_Ciselnik &ciselnik) {
  auto *c = new TVkComboBox(this);
  Napln_ComboBox(ciselnik, c);
  // Filling a combo box may select its first item; the list has to start with no choice made.
  c->setCurrentIndex(-1);
  // Delete in the list reaches `eventFilter` of this dialog only through this registration.
  c->installEventFilter(this);
  c->setMinimumWidth(260);
  return c;
}

// Returning true consumes the key, so the list doesn't handle Delete a second time. A read-only
// list keeps its choice, and its key goes on to the base class.
bool TDetailCiselniku::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete)
    if (auto *c = qobject_cast<TVkComboBox *>(watched); c && !c->isReadOnly()) {
      c->setCurrentIndex(-1);
      return true;
    }
  return TVkForm::eventFilter(watched, event);
}

TVkEdit *TDetailCiselniku::textovePole(int delka) {
  auto *e = new TVkEdit(this);
  if (delka > 0)
    e->setMaxLength(delka);
  // The width follows the length only between 20 and 60 average characters: 10 is shown as 20 and
  // 200 as 60. A length of 0 sets no limit and gets the minimum of 20.
  e->setMinimumWidth(qMin(qMax(delka, 20), 60) * e->fontMetrics().averageCharWidth() + 16);
  return e;
}

TVkDateEdit *TDetailCiselniku::datumovePole() {
  auto *e = new TVkDateEdit(this);
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("31.12.9999")) + 48);
  return e;
}

void TDetailCiselniku::vaz(QWidget *ovladac, const QString &pole, bool orizni) { m_vazby << Vazba{ovladac, pole, orizni}; }

void TDetailCiselniku::naplnOvladace(const void *zaznam, const hx::data::RecordInfo &info) {
  // The specific control classes are tried first and the general `QLineEdit` last. A control of
  // none of these kinds is left as it is. Dates travel as a number of days.
  for (const Vazba &v : std::as_const(m_vazby)) {
    const QVariant h = hodnotaPole(zaznam, info, v.pole);
    if (auto *d = qobject_cast<TVkDateEdit *>(v.ovladac))
      d->setDatum(TDateTime(h.toDouble()));
    else if (auto *c = qobject_cast<QCheckBox *>(v.ovladac))
      c->setChecked(h.toBool());
    else if (auto *s = qobject_cast<QSpinBox *>(v.ovladac))
      s->setValue(h.toInt());
    else if (auto *ds = qobject_cast<QDoubleSpinBox *>(v.ovladac))
      ds->setValue(h.toDouble());
    else if (auto *m = qobject_cast<QPlainTextEdit *>(v.ovladac))
      m->setPlainText(h.toString());
    else if (auto *l = qobject_cast<QLineEdit *>(v.ovladac))
      l->setText(h.toString());
  }
}

// The reverse of `naplnOvladace`, with the same order of casts; the two must stay in step. A
// masked field is read through `HodnotaMasky`, because `text()` would include the mask's literal
// characters; `orizni` has no effect on it.
void TDetailCiselniku::ctiOvladace(void *zaznam, const hx::data::RecordInfo &info) const {
  for (const Vazba &v : std::as_const(m_vazby)) {
    QVariant h;
    if (auto *d = qobject_cast<TVkDateEdit *>(v.ovladac))
      h = d->Datum().days();
    else if (auto *c = qobject_cast<QCheckBox *>(v.ovladac))
      h = c->isChecked();
    else if (auto *s = qobject_cast<QSpinBox *>(v.ovladac))
      h = s->value();
    else if (auto *ds = qobject_cast<QDoubleSpinBox *>(v.ovladac))
      h = ds->value();
    else if (auto *m = qobject_cast<QPlainTextEdit *>(v.ovladac))
      h = m->toPlainText();
    else if (auto *l = qobject_cast<QLineEdit *>(v.ovladac))
      h = !l->inputMask().isEmpty() ? hx::ui::HodnotaMasky(l) : v.orizni ? l->text().trimmed() : l->text();
    nastavPole(zaznam, info, v.pole, h);
  }
}

// The state is set both ways, so a dialog used again for a new row gets its code field back.
// `m_kodEditovatelny` and `m_poleKodu` must be set before `otevri`; a null `m_poleKodu` is
// skipped.
void TDetailCiselniku::nastavRezim() {
  if (auto *e = qobject_cast<QLineEdit *>(m_poleKodu))
    e->setReadOnly(jeOprava() && !m_kodEditovatelny);
}

void SirkaPodleSloupcu(QTableWidget *grid) {
  QHeaderView *h = grid->horizontalHeader();
  for (int i = 0; i < h->count(); ++i)
    if (!h->isSectionHidden(i) && h->sectionSize(i) < h->sectionSizeHint(i))
      h->resizeSection(i, h->sectionSizeHint(i));
  // `length()` is read after the widening above, so it counts the final widths: a column of 60
  // whose caption needs 85 enters as 85. The frame and a vertical scroll bar are added.
  grid->setMinimumWidth(h->length() + 2 * grid->frameWidth() +
                        grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid));
}

// `resize` itself sets `WA_Resized`, so only the first call on an unsized window has an effect.
void VelikostPodleObsahu(QWidget *okno) {
  if (!okno->testAttribute(Qt::WA_Resized))
    okno->resize(okno->sizeHint());
}

bool TDetailCiselniku::otevri(TTypOperace operace, const QVariant &klic) {
  // An operation other than edit, new or delete needs just the viewing right. An empty
  // `m_popis.pravo` skips the test.
  const TTypOpravneni pravo = operace == OperaceOprava    ? OpravneniAktualizace
                              : operace == OperaceNovy    ? OpravneniNovy
                              : operace == OperaceZruseni ? OpravneniZruseni
                                                          : OpravneniProhlizeni;
  if (!m_popis.pravo.isEmpty() && !hx::session::MaPravo(m_popis.pravo, pravo, FormCaption()))
    return false;
  // These must be set before `ShowModal`, since `timerOnShow` reads them while that call is still
  // running.
  TypOperace = operace;
  m_klic = klic;
  VysledekFormular = false;
  nastavRezim();
  VelikostPodleObsahu(this);
  ShowModal();
  return VysledekFormular;
}

void TDetailCiselniku::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (JeModalni())
    TimerOnShow->start();
}

void TDetailCiselniku::timerOnShow() {
  TimerOnShow->stop();
  VysledekFormular = false;
  if (TypOperace == OperaceDetail) {
    // Shown only: the row as stored, no lock and nothing to save.
    QSqlRecord radek;
    // A missing connection, a failed query and a missing row all end alike: the message, then
    // closing with a false result.
    bool nalezeno = false;
    try {
      nalezeno = ADO_Spojeni.jePripojeno() &&
                 hx::data::prvniRadek(dbCteni(), QStringLiteral("select * from %1 where id = ? limit 1").arg(m_popis.tabulka),
                                      {hodnotaKlice(m_klic)}, radek);
    } catch (const EHX_Databaze &) {
    }
    if (!nalezeno) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      Zavri();
      return;
    }
    naplnZeZaznamu(radek);
    Act_Ulozit->setEnabled(false);
    B_Zavrit->setFocus();
  } else if (jeOprava() || TypOperace == OperaceZruseni) {
    // The row is locked first and shown as the lock read it, so that the dialog never edits values
    // that another workstation changed after the list was read.
    B_Zavrit->setFocus();
    // The dialog takes no input while the lock is being obtained, so nothing can be typed or saved
    // before the row is shown.
    setEnabled(false);
    QSqlRecord radek;
    const bool zamceno = ADO_SpojeniUpdate.jePripojeno() && m_zamek->zamkni(m_popis.tabulka, m_klic, &radek);
    setEnabled(true);
    if (!zamceno) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      Zavri();
      return;
    }
    naplnZeZaznamu(radek);
    if (m_poleNazvu)
      m_poleNazvu->setFocus();
  } else {
    try {
      m_zamek->zahaj();
    } catch (const EHX_Databaze &e) {
      hx::session::Zprava(this, QMessageBox::Critical, m_popis.titulekUlozeni, e.zprava());
      Zavri();
      return;
    }
    naplnNovy();
    if (m_poleKodu) {
      m_poleKodu->setFocus();
      // A new row starts as a copy of the selected one: what is typed first replaces the copied code, which would
      // otherwise stand full in front of the cursor and drop every key.
      if (auto *e = qobject_cast<QLineEdit *>(m_poleKodu); e && !e->text().isEmpty())
        e->selectAll();
    }
  }
  // Reached only when the row was read or the transaction begun; the failed openings above have
  // returned.
  poOtevreni();
}

void TDetailCiselniku::Ulozit() {
  if (!m_zamek->aktivni() || TypOperace == OperaceDetail || TypOperace == OperaceZruseni)
    return;
  ChybaZadani ch;
  // Cleared on each attempt, because `kontroluj` may have set it during the previous one.
  odmitnoutBezZpravy = false;
  try {
    ch = kontroluj();
  } catch (const EHX_Databaze &e) {
    // A database error in the checks is shown like a failed check, and the dialog stays open.
    ch = {e.zprava(), QString()};
  }
  if (!hx::session::ZobrazChybuZadani(this, ch) || odmitnoutBezZpravy)
    return;
  try {
    const QSqlRecord radek = zapis(dbZapisu());
    m_zamek->potvrd();
    poUlozeni(radek);
    VysledekFormular = true;
  } catch (const EHX_Databaze &e) {
    // The rollback comes before the message, so the row isn't held while the box waits for an
    // answer.
    m_zamek->zrus();
    hx::session::Zprava(this, QMessageBox::Critical, m_popis.titulekUlozeni,
                        QStringLiteral("Při pokusu o uložení %1 došlo k chybě!\n").arg(m_popis.slovo) + e.zprava() +
                            QStringLiteral("\n\n") + m_popis.neulozeno);
  }
  // The dialog closes after a failed write too, with `VysledekFormular` still false; only a
  // refused check keeps it open.
  Zavri();
}

void TDetailCiselniku::FormClose() {
  // An open write transaction ends here: nothing of an unsaved edit or new row stays, and the row is free.
  if (m_zamek)
    m_zamek->zrus();
}

} // namespace hx::ciselniky
