// The rich-text editor frame.
#include "ui/richtext/HX_U_RichView.h"

#include "platform/system.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/VkNastaveni.h"
#include "ui/richtext/VkTextoveVzory.h"
#include "ui/richtext/richviewpravitko.h"
#include "ui/richtext/richviewtext.h"
#include "ui/richtext/rtfformat.h"
#include "ui/richtext/rtfwriter.h"
#include "ui/infra/vkovladani.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QtMath>
#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

using hx::ui::OdstavcovyStyl;
using hx::ui::TextovyStyl;

// Inserts at the caret, or at the end of the text with `naKonec`. A null editor is ignored.
void VlozRTFDoEditoru(const QString &rtf, QTextEdit *editor, bool naKonec) {
  if (!editor)
    return;
  QTextCursor kurzor = editor->textCursor();
  if (naKonec) {
    // The selection is dropped first, so that appending does not depend on what the user has
    // marked.
    kurzor.clearSelection();
    kurzor.movePosition(QTextCursor::End);
  }
  hx::rtf::insertRtf(hx::rtf::rtfBytes(rtf), kurzor);
  // `textCursor()` returns a copy, so the editor's own caret moves only once the cursor is handed
  // back.
  editor->setTextCursor(kurzor);
}

namespace {

// Icons of the tool bar where the desktop's icon theme has none: drawn, so the bar keeps its width.
QIcon kreslenaIkona(const std::function<void(QPainter &)> &kresli) {
  // A fresh pixmap has undefined content, so it is cleared to transparent before the drawing.
  QPixmap obraz(16, 16);
  obraz.fill(Qt::transparent);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  kresli(p);
  return QIcon(obraz);
}

// Draws four text lines at y = 3.5, 6.5, 9.5 and 12.5, alternately 14 and 9 pixels long; justified
// text has all four long. A short line runs from x = 6 to 15 on the right, from 3 to 12 in the
// centre and from 1 to 10 on the left.
QIcon ikonaZarovnani(Qt::Alignment zarovnani) {
  return kreslenaIkona([zarovnani](QPainter &p) {
    p.setPen(QPen(Qt::black, 1.5));
    for (int k = 0; k < 4; ++k) {
      const int delka = (zarovnani == Qt::AlignJustify || k % 2 == 0) ? 14 : 9;
      const int x = zarovnani == Qt::AlignRight ? 15 - delka : zarovnani == Qt::AlignHCenter ? (16 - delka) / 2 : 1;
      p.drawLine(QPointF(x, 3.5 + 3 * k), QPointF(x + delka, 3.5 + 3 * k));
    }
  });
}

// One letter in the style its button stands for. The size is in pixels, so the letter fits the
// 16-pixel square whatever the screen's resolution.
QIcon ikonaPisma(const QString &znak, bool tucne, bool kurziva, bool podtrzene) {
  return kreslenaIkona([=](QPainter &p) {
    QFont f(QStringLiteral("Serif"));
    f.setPixelSize(13);
    f.setBold(tucne);
    f.setItalic(kurziva);
    f.setUnderline(podtrzene);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, znak);
  });
}

// Rounding of the stored platform: to the nearest integer, halves to the even one.
qint64 zaokrouhli(double x) { return qint64(std::nearbyint(x)); }

// Goes in step with the `pevne` arrays in `vytvorAkce` and `nastavZoom`: the same seven values in
// the same order. A new fixed zoom has to be added in all three places and in the loop bounds.
const int kPevneZoomy[] = {50, 75, 100, 125, 150, 200, 400};

} // namespace

// The step of the zoom button: 100, 125, 150 and back to 100. Other values join the cycle at the
// next higher step, so 80 gives 100 and 110 gives 125, while 150 or more returns to 100.
qint32 THX_F_RichView::ZoomCyklus(double zoom) {
  const qint64 z = zaokrouhli(zoom);
  if (z < 100)
    return 100;
  if (z < 125)
    return 125;
  if (z < 150)
    return 150;
  return 100;
}

// Goes to the nearest multiple of 25 and then one step up: 110 is nearest to 4 x 25 and gives 125,
// while 113 is nearest to 5 x 25 and gives 150. The result stops at 1000.
qint32 THX_F_RichView::ZoomZvetsit(double zoom) {
  const qint64 z = std::clamp<qint64>(zaokrouhli(zoom), 25, 1000);
  return qint32(std::min<qint64>((zaokrouhli(z / 25.0) + 1) * 25, 1000));
}

// The mirror of `ZoomZvetsit`: 110 gives 75 and 113 gives 100. At 25 the step would lead to 0, so
// the lower limit holds it at 25.
qint32 THX_F_RichView::ZoomZmensit(double zoom) {
  const qint64 z = std::clamp<qint64>(zaokrouhli(zoom), 25, 1000);
  return qint32(std::max<qint64>((zaokrouhli(z / 25.0) - 1) * 25, 25));
}

// Returns a reference to the function kept here, so a caller can replace the dialog by assigning
// to it. An empty result means that the user cancelled; otherwise it carries the file and the
// index of the chosen filter.
std::function<std::optional<THX_F_RichView::VolbaSouboru>(QWidget *, const QString &)> &THX_F_RichView::dialogUlozeni() {
  static std::function<std::optional<VolbaSouboru>(QWidget *, const QString &)> dialog =
      [](QWidget *rodic, const QString &nazev) -> std::optional<VolbaSouboru> {
    const QStringList filtry{QStringLiteral("Formát RTF (*.rtf)"), QStringLiteral("Textové dokumenty (*.txt)"),
                             QStringLiteral("Všechny soubory (*.*)")};
    QString zvoleny = filtry.first();
    // The dialog does not ask about overwriting, because `UlozitDoSouboru` may still add an
    // extension and asks about the final name.
    const QString soubor = QFileDialog::getSaveFileName(rodic, QStringLiteral("Uložit do souboru"), nazev,
                                                        filtry.join(QLatin1String(";;")), &zvoleny,
                                                        QFileDialog::DontConfirmOverwrite);
    if (soubor.isEmpty())
      return std::nullopt;
    // A filter text that is not in the list gives -1, which is raised to 0 and so counts as RTF.
    return VolbaSouboru{soubor, int(std::max<qsizetype>(0, filtry.indexOf(zvoleny)))};
  };
  return dialog;
}

// Replaceable in the same way as `dialogUlozeni`. A cancelled dialog gives an empty result, so the
// caller can tell it from a font confirmed unchanged.
std::function<std::optional<QFont>(QWidget *, const QFont &)> &THX_F_RichView::dialogPisma() {
  static std::function<std::optional<QFont>(QWidget *, const QFont &)> dialog =
      [](QWidget *rodic, const QFont &pocatecni) -> std::optional<QFont> {
    bool ok = false;
    const QFont pismo = QFontDialog::getFont(&ok, pocatecni, rodic);
    return ok ? std::optional<QFont>(pismo) : std::nullopt;
  };
  return dialog;
}

// Builds the controls and their connections only. The styles, the first empty text and the link to
// the window come with `FrameCreate`.
THX_F_RichView::THX_F_RichView(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HX_F_RichView"));
  vytvorOvladani();
}

THX_F_RichView::~THX_F_RichView() = default;

namespace {

// The editing strip: the font boxes and the formatting buttons stand in one row where the editor is wide
// enough for both and in two rows where it is not, so that no button folds behind the toolbar's "»".
class PasOvladani : public QWidget {
public:
  explicit PasOvladani(QWidget *rodic) : QWidget(rodic) {
    m_mrizka = new QGridLayout(this);
    m_mrizka->setContentsMargins(0, 0, 0, 0);
    m_mrizka->setSpacing(0);
    m_pisma = new QToolBar(this);
    m_pisma->setObjectName(QStringLiteral("TB_Ovladani"));
    m_formaty = new QToolBar(this);
    m_formaty->setObjectName(QStringLiteral("TB_Formatovani"));
    m_mrizka->addWidget(m_pisma, 0, 0);
    m_mrizka->addWidget(m_formaty, 0, 1);
    // The empty third column takes the spare width, so both bars stay together at the left.
    m_mrizka->setColumnStretch(2, 1);
  }
  QToolBar *pisma() const { return m_pisma; }
  QToolBar *formaty() const { return m_formaty; }

protected:
  // Chooses one row or two from the widths the bars would like to have: hints of 400 and 350 need
  // a strip at least 750 wide to share a row.
  void resizeEvent(QResizeEvent *e) override {
    QWidget::resizeEvent(e);
    const bool jedenRadek = m_pisma->sizeHint().width() + m_formaty->sizeHint().width() <= width();
    // The grid is rebuilt only when the answer changes, not at each pixel of a resize.
    if (jedenRadek == m_jedenRadek)
      return;
    m_jedenRadek = jedenRadek;
    // The bar leaves its old cell before it is added to the new one. In the second row it spans
    // all three columns, so it can use the whole width.
    m_mrizka->removeWidget(m_formaty);
    if (jedenRadek)
      m_mrizka->addWidget(m_formaty, 0, 1);
    else
      m_mrizka->addWidget(m_formaty, 1, 0, 1, 3);
  }

private:
  QGridLayout *m_mrizka = nullptr;
  QToolBar *m_pisma = nullptr;
  QToolBar *m_formaty = nullptr;
  // Starts as true to match the constructor, which puts both bars in row 0; with another start
  // value the first resize could skip a move that is needed.
  bool m_jedenRadek = true;
};

} // namespace

// The order matters: the strip and the menus use the actions, the ruler takes the editor in its
// constructor, and the context menu copies the action list of the zoom menu. The connections come
// last because they reach for all of these.
void THX_F_RichView::vytvorOvladani() {
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->setSpacing(0);

  auto *pas = new PasOvladani(this);
  CB_Ovladani = pas;
  CB_Ovladani->setObjectName(QStringLiteral("CB_Ovladani"));
  vytvorAkce();
  vytvorPas(pas->pisma(), pas->formaty());
  hlavni->addWidget(CB_Ovladani);

  RichViewEdit = new hx::ui::RichViewEditor(this);
  RichViewEdit->setObjectName(QStringLiteral("RichViewEdit"));
  // The editor starts hidden; `FrameResize` is one place that shows it.
  RichViewEdit->hide();
  Ruler = new hx::ui::RichViewPravitko(RichViewEdit, this);
  Ruler->setObjectName(QStringLiteral("Ruler"));
  // The ruler is created after the editor but stands above it in the layout; the editor alone gets
  // the stretch and so takes the remaining height.
  hlavni->addWidget(Ruler);
  hlavni->addWidget(RichViewEdit, 1);

  vytvorNabidku();
  pripojAkce();
  pripojEditor();
}

// The actions are made here with their names and shortcuts, while most of their effects are
// connected in `pripojAkce`.
void THX_F_RichView::vytvorAkce() {
  auto akce = [this](const char *jmeno, const QString &text, const QKeySequence &klavesa = {}) {
    return hx::ui::akceOkna(this, jmeno, text, {}, klavesa);
  };
  Act_Zpet = akce("Act_Zpet", QStringLiteral("Zpět"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  Act_Vpred = akce("Act_Vpred", QStringLiteral("Obnovit \"Zpět\""), QKeySequence(Qt::CTRL | Qt::Key_Y));
  Act_VybratVse = akce("Act_VybratVse", QStringLiteral("Vybrat vše"), QKeySequence(Qt::CTRL | Qt::Key_A));
  Act_Kopirovat = akce("Act_Kopirovat", QStringLiteral("Kopírovat"), QKeySequence(Qt::CTRL | Qt::Key_C));
  Act_Vyjmout = akce("Act_Vyjmout", QStringLiteral("Vyjmout"), QKeySequence(Qt::CTRL | Qt::Key_X));
  Act_Vlozit = akce("Act_Vlozit", QStringLiteral("Vložit"), QKeySequence(Qt::CTRL | Qt::Key_V));
  Act_VlozitPouzeText = akce("Act_VlozitPouzeText", QStringLiteral("Vložit (pouze text)"));
  Act_UlozitDoSouboru = akce("Act_UlozitDoSouboru", QStringLiteral("Uložit do souboru"));
  Act_ZoomZmena = akce("Act_ZoomZmena", QStringLiteral("100%"));
  Act_ZoomZvetsit = akce("Act_ZoomZvetsit", QStringLiteral("Zvětšit"), QKeySequence(Qt::CTRL | Qt::Key_Up));
  Act_ZoomZmensit = akce("Act_ZoomZmensit", QStringLiteral("Zmenšit"), QKeySequence(Qt::CTRL | Qt::Key_Down));
  Act_Zoom50 = akce("Act_Zoom50", QStringLiteral("50%"));
  Act_Zoom75 = akce("Act_Zoom75", QStringLiteral("75%"));
  Act_Zoom100 = akce("Act_Zoom100", QStringLiteral("100%"), QKeySequence(Qt::CTRL | Qt::Key_0));
  Act_Zoom125 = akce("Act_Zoom125", QStringLiteral("125%"));
  Act_Zoom150 = akce("Act_Zoom150", QStringLiteral("150%"));
  Act_Zoom200 = akce("Act_Zoom200", QStringLiteral("200%"));
  Act_Zoom400 = akce("Act_Zoom400", QStringLiteral("400%"));
  Act_ZoomVlastni = akce("Act_ZoomVlastni", QStringLiteral("Vlastní..."));
  Act_ZoomVlastni->setEnabled(false);
  QAction *pevne[] = {Act_Zoom50, Act_Zoom75, Act_Zoom100, Act_Zoom125, Act_Zoom150, Act_Zoom200, Act_Zoom400};
  // Each action captures its own copy of the zoom. A click on a checked item would uncheck it, but
  // `nastavZoom` sets the marks of all seven again, so the current zoom stays marked.
  for (int k = 0; k < 7; ++k) {
    pevne[k]->setCheckable(true);
    const int zoom = kPevneZoomy[k];
    connect(pevne[k], &QAction::triggered, this, [this, zoom] { nastavZoom(zoom, true); });
  }
}

// `lista` takes the style, font and size boxes, `formaty` the buttons and the zoom; `PasOvladani`
// can then move the second group below the first.
void THX_F_RichView::vytvorPas(QToolBar *lista, QToolBar *formaty) {
  CB_FontStyle = new QComboBox(CB_Ovladani);
  CB_FontStyle->setObjectName(QStringLiteral("CB_FontStyle"));
  CB_FontStyle->setMinimumContentsLength(14);
  lista->addWidget(CB_FontStyle);
  CB_Font = new QFontComboBox(CB_Ovladani);
  CB_Font->setObjectName(QStringLiteral("CB_Font"));
  lista->addWidget(CB_Font);
  CB_FontSize = new QComboBox(CB_Ovladani);
  CB_FontSize->setObjectName(QStringLiteral("CB_FontSize"));
  CB_FontSize->setEditable(true);
  // A size typed by hand is applied but not added to the offered list.
  CB_FontSize->setInsertPolicy(QComboBox::NoInsert);
  for (const int velikost : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
    CB_FontSize->addItem(QString::number(velikost));
  lista->addWidget(CB_FontSize);

  auto tlacitko = [&](const char *jmeno, const QString &text, const QString &ikona, const QIcon &nahradni, bool prepinac) {
    auto *b = new QToolButton(CB_Ovladani);
    b->setObjectName(QLatin1String(jmeno));
    b->setText(text);
    b->setToolTip(text);
    // The theme's icon is preferred; the drawn one stands in when the theme has none.
    b->setIcon(QIcon::fromTheme(ikona, nahradni));
    b->setCheckable(prepinac);
    formaty->addWidget(b);
    return b;
  };
  TB_Left = tlacitko("TB_Left", QStringLiteral("Zarovnat vlevo"), QStringLiteral("format-justify-left"), ikonaZarovnani(Qt::AlignLeft), true);
  TB_Center = tlacitko("TB_Center", QStringLiteral("Zarovnat na střed"), QStringLiteral("format-justify-center"), ikonaZarovnani(Qt::AlignHCenter), true);
  TB_Right = tlacitko("TB_Right", QStringLiteral("Zarovnat vpravo"), QStringLiteral("format-justify-right"), ikonaZarovnani(Qt::AlignRight), true);
  TB_Justify = tlacitko("TB_Justify", QStringLiteral("Zarovnat do bloku"), QStringLiteral("format-justify-fill"), ikonaZarovnani(Qt::AlignJustify), true);
  // The group keeps exactly one of the four pressed once one has been chosen, which is why
  // `nastavZarovnaniZOdstavce` only has to press the right one.
  auto *zarovnani = new QButtonGroup(this);
  zarovnani->setExclusive(true);
  for (QToolButton *b : {TB_Left, TB_Center, TB_Right, TB_Justify})
    zarovnani->addButton(b);
  TB_Bold = tlacitko("TB_Bold", QStringLiteral("Tučně"), QStringLiteral("format-text-bold"), ikonaPisma(QStringLiteral("B"), true, false, false), true);
  TB_Italic = tlacitko("TB_Italic", QStringLiteral("Kurzíva"), QStringLiteral("format-text-italic"), ikonaPisma(QStringLiteral("I"), false, true, false), true);
  TB_Underline = tlacitko("TB_Underline", QStringLiteral("Podtržení"), QStringLiteral("format-text-underline"), ikonaPisma(QStringLiteral("U"), false, false, true), true);
  TB_Font = tlacitko("TB_Font", QStringLiteral("Písmo"), QStringLiteral("preferences-desktop-font"), ikonaPisma(QStringLiteral("A"), false, false, false), false);

  PM_Zoom = new QMenu(this);
  PM_Zoom->setObjectName(QStringLiteral("PM_Zoom"));
  PM_Zoom->addAction(Act_ZoomZvetsit);
  PM_Zoom->addAction(Act_ZoomZmensit);
  PM_Zoom->addSeparator();
  for (QAction *a : {Act_Zoom50, Act_Zoom75, Act_Zoom100, Act_Zoom125, Act_Zoom150, Act_Zoom200, Act_Zoom400})
    PM_Zoom->addAction(a);
  PM_Zoom->addAction(Act_ZoomVlastni);
  B_Zoom = new QToolButton(CB_Ovladani);
  B_Zoom->setObjectName(QStringLiteral("B_Zoom"));
  // The default action gives the button its text and enabled state, so changing `Act_ZoomZmena` is
  // enough to update the button. A click runs the zoom cycle and the arrow opens the menu.
  B_Zoom->setDefaultAction(Act_ZoomZmena);
  B_Zoom->setMenu(PM_Zoom);
  B_Zoom->setPopupMode(QToolButton::MenuButtonPopup);
  formaty->addWidget(B_Zoom);
}

void THX_F_RichView::vytvorNabidku() {
  PM_RichView = new QMenu(this);
  PM_RichView->setObjectName(QStringLiteral("PM_RichView"));
  QMenu *velikost = PM_RichView->addMenu(QStringLiteral("Velikost"));
  velikost->setObjectName(QStringLiteral("PM_Velikost"));
  // The submenu shows the same action objects as the zoom button's menu, so check marks and
  // enabled states agree in both. `vytvorPas` must have filled `PM_Zoom` by now.
  velikost->addActions(PM_Zoom->actions());
  PM_RichView->addSeparator();
  PM_RichView->addAction(Act_Zpet);
  PM_RichView->addAction(Act_Vpred);
  PM_RichView->addSeparator();
  PM_RichView->addAction(Act_VybratVse);
  PM_RichView->addAction(Act_Kopirovat);
  PM_RichView->addAction(Act_Vyjmout);
  PM_RichView->addAction(Act_Vlozit);
  PM_RichView->addAction(Act_VlozitPouzeText);
  PM_RichView->addSeparator();
  PM_RichView->addAction(Act_UlozitDoSouboru);
}

// User input arrives here. Formatting commands go through `pouzijZmenu`, `pouzijVelikost` or
// `pouzijZarovnani`, which test once more that the text may be edited.
void THX_F_RichView::pripojAkce() {
  hx::ui::RichViewEditor *ed = RichViewEdit;
  connect(Act_Zpet, &QAction::triggered, this, [this, ed] {
    ed->undo();
    UmozniZakazFunkceUndoRedo();
  });
  connect(Act_Vpred, &QAction::triggered, this, [this, ed] {
    ed->redo();
    UmozniZakazFunkceUndoRedo();
  });
  connect(Act_VybratVse, &QAction::triggered, this, [this, ed] {
    // A text still waiting is loaded before selecting; otherwise the selection would cover the
    // previous document and vanish with the load.
    ed->doplnCelyText();
    DoplnObsah();
    ed->selectAll();
    ed->setFocus();
  });
  connect(Act_Kopirovat, &QAction::triggered, ed, &QTextEdit::copy);
  connect(Act_Vyjmout, &QAction::triggered, ed, &QTextEdit::cut);
  connect(Act_Vlozit, &QAction::triggered, ed, &QTextEdit::paste);
  connect(Act_VlozitPouzeText, &QAction::triggered, this, [ed] {
    // `insertPlainText` also writes into a read-only editor, so the test has to stand here.
    if (!ed->isReadOnly())
      ed->insertPlainText(QGuiApplication::clipboard()->text());
  });
  connect(Act_UlozitDoSouboru, &QAction::triggered, this, &THX_F_RichView::UlozitDoSouboru);
  connect(Act_ZoomZmena, &QAction::triggered, this, [this] { nastavZoom(ZoomCyklus(AktualniZoom()), true); });
  connect(Act_ZoomZvetsit, &QAction::triggered, this, [this] { nastavZoom(ZoomZvetsit(AktualniZoom()), true); });
  connect(Act_ZoomZmensit, &QAction::triggered, this, [this] { nastavZoom(ZoomZmensit(AktualniZoom()), true); });

  // `activated` comes from the user's choice, even of the item already shown, so the same style
  // can be applied again to another selection.
  connect(CB_FontStyle, &QComboBox::activated, this, [this](int) {
    if (IgnoreFontChanges)
      return;
    FontStyleName = CB_FontStyle->currentText();
    pouzijZmenu(Zmena::NazvanyStyl);
    vratFokus();
  });
  connect(CB_Font, &QComboBox::activated, this, [this](int) {
    if (IgnoreFontChanges)
      return;
    FontName = CB_Font->currentText();
    pouzijZmenu(Zmena::Pismo);
    vratFokus();
  });
  connect(CB_FontSize, &QComboBox::activated, this, [this](int) {
    pouzijVelikost(false);
    vratFokus();
  });
  // The filter catches Enter in the size box; see `eventFilter`.
  CB_FontSize->lineEdit()->installEventFilter(this);
  // This signal also comes when the box merely loses the focus. With `true` an unchanged size is
  // then left alone, so passing through the box does not give a mixed selection one size.
  connect(CB_FontSize->lineEdit(), &QLineEdit::editingFinished, this, [this] { pouzijVelikost(true); });
  connect(TB_Bold, &QToolButton::clicked, this, [this] {
    if (!IgnoreFontChanges)
      pouzijZmenu(Zmena::Tucne);
  });
  connect(TB_Italic, &QToolButton::clicked, this, [this] {
    if (!IgnoreFontChanges)
      pouzijZmenu(Zmena::Kurziva);
  });
  connect(TB_Underline, &QToolButton::clicked, this, [this] {
    if (!IgnoreFontChanges)
      pouzijZmenu(Zmena::Podtrzeni);
  });
  connect(TB_Font, &QToolButton::clicked, this, [this, ed] {
    // The dialog opens with the format at the caret, also when the selection holds several
    // formats.
    const TextovyStyl caret = TextovyStyl::zFormatu(ed->currentCharFormat(), ed->document()->defaultFont());
    QFont pocatecni(caret.pismo);
    pocatecni.setPointSizeF(caret.velikost);
    pocatecni.setBold(caret.tucne);
    pocatecni.setItalic(caret.kurziva);
    pocatecni.setUnderline(caret.podtrzene);
    pocatecni.setStrikeOut(caret.preskrtnute);
    const std::optional<QFont> pismo = dialogPisma()(ParentForm ? ParentForm.data() : this, pocatecni);
    if (!pismo)
      return;
    // Each property the dialog offers is set explicitly, including those switched off, so that
    // merging also removes bold or underline from the selected text.
    QTextCharFormat zmena;
    zmena.setFontFamilies({pismo->family()});
    // The size is held between 1 and 72 points; a chosen 96 becomes 72.
    zmena.setFontPointSize(std::clamp(pismo->pointSizeF(), 1.0, 72.0));
    zmena.setFontWeight(pismo->bold() ? QFont::Bold : QFont::Normal);
    zmena.setFontItalic(pismo->italic());
    zmena.setFontUnderline(pismo->underline());
    zmena.setFontStrikeOut(pismo->strikeOut());
    pouzijZmenu(Zmena::DialogPisma, zmena);
  });
  for (QToolButton *b : {TB_Left, TB_Center, TB_Right, TB_Justify})
    connect(b, &QToolButton::clicked, this, [this, b] { pouzijZarovnani(b); });
}

// Keeps the strip and the actions in step with the editor: the character format drives the font
// controls, the caret drives the alignment, and selection or focus drives what is enabled.
void THX_F_RichView::pripojEditor() {
  hx::ui::RichViewEditor *ed = RichViewEdit;
  connect(ed, &QTextEdit::currentCharFormatChanged, this, [this] { nastavOvladaniZeStylu(); });
  connect(ed, &QTextEdit::cursorPositionChanged, this, [this, ed] {
    nastavZarovnaniZOdstavce();
    UmozniZakazFunkce(ed->hasFocus());
  });
  connect(ed, &QTextEdit::selectionChanged, this, [this, ed] { UmozniZakazFunkce(ed->hasFocus()); });
  connect(ed, &hx::ui::RichViewEditor::mysUvolnena, this, [this, ed] { UmozniZakazFunkce(ed->hasFocus()); });
  connect(ed, &QTextEdit::undoAvailable, this, [this] { UmozniZakazFunkceUndoRedo(); });
  connect(ed, &QTextEdit::redoAvailable, this, [this] { UmozniZakazFunkceUndoRedo(); });
  // The controls are refreshed on focus as well, since the caret may stand where it stood before
  // and then no caret signal comes. The highlight goes into the editor's own palette.
  connect(ed, &hx::ui::RichViewEditor::fokusZiskan, this, [this, ed] {
    nastavOvladaniZeStylu();
    nastavZarovnaniZOdstavce();
    UmozniZakazFunkce(true);
    if (VkBarvyNastaveni && VkBarvyNastaveni->menitBarvy && ed->isEnabled()) {
      QPalette p = ed->palette();
      p.setColor(QPalette::Base, hx::ui::Zvyrazneni::barvaZvyrazneni(p));
      ed->setPalette(p);
    }
  });
  connect(ed, &hx::ui::RichViewEditor::fokusZtracen, this, [this, ed] {
    UmozniZakazFunkce(false);
    // The background goes back to the colour noted in `FrameCreate`; before that call
    // `PuvodniBarva` is invalid and the palette is left alone.
    if (VkBarvyNastaveni && VkBarvyNastaveni->menitBarvy && PuvodniBarva.isValid()) {
      QPalette p = ed->palette();
      p.setColor(QPalette::Base, PuvodniBarva);
      ed->setPalette(p);
    }
  });
  connect(ed, &QWidget::customContextMenuRequested, this, [this, ed](const QPoint &kde) {
    // The enabled states are refreshed just before the menu shows. The position is mapped from the
    // viewport, because a scroll area reports it in the viewport's coordinates.
    UmozniZakazFunkce(ed->hasFocus());
    PM_RichView->popup(ed->viewport()->mapToGlobal(kde));
  });
  connect(ed->document(), &QTextDocument::contentsChanged, this, [this] {
    // The host hears of edits only: filling the document and changing the zoom can alter the
    // contents too, and both raise a flag for that time.
    if (!m_nacitani && !RezimNastaveniZoom && ParentObject_RichViewEditOnChange)
      ParentObject_RichViewEditOnChange();
  });
}

// Has to run before texts are set, because a new text takes its first paragraph and character
// format from the styles loaded here. It also remembers the parent window for dialogs and ends
// with an empty text at 100 %.
void THX_F_RichView::FrameCreate(QWidget *Form) {
  ParentForm = Form;
  // Every clinical text expands its keywords and template hot keys as the user types.
  hx::ui::PripojTextoveVzory(RichViewEdit);
  RV_Style = hx::ui::sadaStyluHlavnihoOkna();
  // The styles of the set are marked as its own. `pripravDokument` later removes the unmarked
  // ones, and the style box lists the marked ones.
  for (TextovyStyl &s : RV_Style.texty)
    s.standardni = true;
  for (OdstavcovyStyl &s : RV_Style.odstavce)
    s.standardni = true;
  IgnoreFontChanges = true;
  CB_FontStyle->clear();
  // Each item carries the index of its style in `RV_Style.texty`, by which `nastavOvladaniZeStylu`
  // finds it again. The removal in `pripravDokument` keeps these indexes valid because added
  // styles stand behind the set's own.
  for (qsizetype k = 0; k < RV_Style.texty.size(); ++k)
    if (RV_Style.texty.at(k).standardni)
      CB_FontStyle->addItem(RV_Style.texty.at(k).nazev, int(k));
  // Adding the first item makes it current; -1 leaves the box empty until a format is matched.
  CB_FontStyle->setCurrentIndex(-1);
  IgnoreFontChanges = false;
  m_nacitani = true;
  nastavPrazdnyText();
  m_nacitani = false;
  // Read here, before the focus highlight can change the palette, so that losing the focus
  // restores the true background.
  PuvodniBarva = RichViewEdit->palette().color(QPalette::Base);
  nastavZoom(100, true);
}

// Empties the style set and forgets the parent window; dialogs opened afterwards take this frame
// as their parent.
void THX_F_RichView::FrameDestroy() {
  RV_Style = hx::ui::SadaStylu();
  ParentForm = nullptr;
}

// Hiding and showing makes Qt lay the editor out again. `processEvents` then runs other waiting
// events as well, among them a load queued by `naplanujObsah`, so the document may be different on
// return.
void THX_F_RichView::FrameResize() {
  RichViewEdit->hide();
  RichViewEdit->show();
  QCoreApplication::processEvents();
}

// The host's functions are optional: an empty one is tested for before each call, so passing an
// empty function disconnects the host.
void THX_F_RichView::SetProcedure_ParentObject_UmozniZakazFunkceVzory(TParentObject_UmozniZakazFunkceVzory procProm) {
  ParentObject_UmozniZakazFunkceVzory = std::move(procProm);
}

void THX_F_RichView::SetProcedure_ParentObject_RichViewEditOnChange(TParentObject_RichViewEditOnChange procProm) {
  ParentObject_RichViewEditOnChange = std::move(procProm);
}

void THX_F_RichView::SetProcedure_ParentObject_RichViewEditZoomChange(TParentObject_RichViewEditZoomChange procProm) {
  ParentObject_RichViewEditZoomChange = std::move(procProm);
}

// Appends the host's items behind a separator. Plain actions are shared, not copied, so the host's
// later changes to them show here too. Each call appends again, so calling twice with one menu
// doubles its items.
void THX_F_RichView::PripojZdedeneMenu(QMenu *PopupMenu) {
  if (!PopupMenu)
    return;
  PM_RichView->addSeparator();
  for (QAction *a : PopupMenu->actions()) {
    if (a->isSeparator()) {
      PM_RichView->addSeparator();
    } else if (a->menu()) {
      // An item that opens a submenu is taken by its caption only.
      auto *kopie = new QAction(a->text(), PM_RichView);
      PM_RichView->addAction(kopie);
    } else {
      PM_RichView->addAction(a);
    }
  }
}

void THX_F_RichView::AktivaceRichView() { UmozniZakazFunkce(RichViewEdit->hasFocus()); }

void THX_F_RichView::DeaktivaceRichView() { UmozniZakazFunkce(RichViewEdit->hasFocus()); }

// The zoom comes from the host here, so the host is not called back; otherwise two linked editors
// could keep setting each other.
void THX_F_RichView::ParentObjectNastavZoom(qint32 Zoom) { nastavZoom(Zoom, false); }

qint32 THX_F_RichView::AktualniZoom() const { return RichViewEdit->zoom(); }

// The one way to change the zoom: it sets the editor, the button's caption and the check marks,
// and with `volatHostitele` tells the host. A zoom of 110 leaves all seven fixed items unchecked.
void THX_F_RichView::nastavZoom(qint32 zoom, bool volatHostitele) {
  // Raised until the host's callback has returned, so changes in the document meanwhile are not
  // reported as the user's edits. Since exceptions from the callback are swallowed below, the flag
  // is lowered after them as well.
  RezimNastaveniZoom = true;
  RichViewEdit->setZoom(zoom);
  Act_ZoomZmena->setText(QString::number(zoom) + QLatin1Char('%'));
  QAction *pevne[] = {Act_Zoom50, Act_Zoom75, Act_Zoom100, Act_Zoom125, Act_Zoom150, Act_Zoom200, Act_Zoom400};
  for (int k = 0; k < 7; ++k)
    pevne[k]->setChecked(kPevneZoomy[k] == zoom);
  if (volatHostitele && ParentObject_RichViewEditZoomChange) {
    try {
      ParentObject_RichViewEditZoomChange(zoom);
    } catch (...) {
      // The host's trouble with a zoom is not the editor's: the zoom stays as set.
    }
  }
  RezimNastaveniZoom = false;
}

// Sets the enabled states from three facts: whether the editor is enabled, read-only and focused.
// `Focused` comes from the caller and decides about copying, while cutting and pasting ask the
// editor itself.
void THX_F_RichView::UmozniZakazFunkce(bool Focused) {
  const bool povoleno = RichViewEdit->isEnabled();
  const bool cteni = RichViewEdit->isReadOnly();
  const bool nastroje = povoleno && !cteni;
  for (QWidget *w : std::initializer_list<QWidget *>{CB_FontStyle, CB_Font, CB_FontSize, TB_Left, TB_Center, TB_Right,
                                                     TB_Justify, TB_Bold, TB_Italic, TB_Underline, TB_Font})
    w->setEnabled(nastroje);
  // Read-only text can still be zoomed; the zoom button follows its action.
  for (QAction *a : {Act_ZoomZmena, Act_ZoomZvetsit, Act_ZoomZmensit, Act_Zoom50, Act_Zoom75, Act_Zoom100, Act_Zoom125,
                     Act_Zoom150, Act_Zoom200, Act_Zoom400})
    a->setEnabled(povoleno);
  const bool vyber = RichViewEdit->textCursor().hasSelection();
  const bool fokus = RichViewEdit->hasFocus();
  if (povoleno) {
    Act_VybratVse->setEnabled(true);
    // Copying needs a selection but not an editable text, so it works in read-only documents too.
    Act_Kopirovat->setEnabled(vyber && Focused);
    if (cteni) {
      Act_Vyjmout->setEnabled(false);
      Act_Vlozit->setEnabled(false);
      Act_UlozitDoSouboru->setEnabled(false);
    } else {
      Act_Vyjmout->setEnabled(vyber && fokus);
      Act_Vlozit->setEnabled(fokus);
      Act_UlozitDoSouboru->setEnabled(true);
    }
  } else {
    Act_VybratVse->setEnabled(false);
    Act_Kopirovat->setEnabled(false);
    Act_Vyjmout->setEnabled(false);
    Act_Vlozit->setEnabled(false);
  }
  // Pasting as plain text follows ordinary pasting and must therefore be set after it.
  Act_VlozitPouzeText->setEnabled(Act_Vlozit->isEnabled());
  UmozniZakazFunkceUndoRedo();
  UmozniZakazFunkceVzory();
}

// Separate from `UmozniZakazFunkce` because the undo signals need just these two actions. A
// read-only text offers neither, even when its document still has steps to undo.
void THX_F_RichView::UmozniZakazFunkceUndoRedo() {
  const bool upravy = RichViewEdit->isEnabled() && !RichViewEdit->isReadOnly();
  Act_Zpet->setEnabled(upravy && RichViewEdit->document()->isUndoAvailable());
  Act_Vpred->setEnabled(upravy && RichViewEdit->document()->isRedoAvailable());
}

void THX_F_RichView::UmozniZakazFunkceVzory() {
  if (ParentObject_UmozniZakazFunkceVzory)
    ParentObject_UmozniZakazFunkceVzory();
}

// Shows the format at the caret in the strip. `IgnoreFontChanges` is raised meanwhile, so that the
// handlers do not take these settings for the user's choices and write them back into the text.
void THX_F_RichView::nastavOvladaniZeStylu() {
  IgnoreFontChanges = true;
  const TextovyStyl s =
      TextovyStyl::zFormatu(RichViewEdit->currentCharFormat(), RichViewEdit->document()->defaultFont());
  CB_Font->setEditText(s.pismo);
  // At most four significant digits: 12 shows as "12" and 10.5 as "10.5". The text is remembered,
  // so leaving the size box untouched is recognised as no change.
  m_velikostPouzita = QString::number(s.velikost, 'g', 4);
  CB_FontSize->setEditText(m_velikostPouzita);
  TB_Bold->setChecked(s.tucne);
  TB_Italic->setChecked(s.kurziva);
  TB_Underline->setChecked(s.podtrzene);
  int polozka = -1;
  // The first style with the same font decides. If formatting by hand added it, the box stays
  // empty instead of naming a style the text does not have.
  for (qsizetype k = 0; k < RV_Style.texty.size(); ++k)
    if (RV_Style.texty.at(k).stejnePismo(s)) {
      if (RV_Style.texty.at(k).standardni)
        polozka = CB_FontStyle->findData(int(k));
      break;
    }
  CB_FontStyle->setCurrentIndex(polozka);
  IgnoreFontChanges = false;
}

void THX_F_RichView::nastavZarovnaniZOdstavce() {
  // The mask drops the vertical flags. A paragraph without any of the three tested flags counts as
  // aligned to the left.
  const Qt::Alignment a = RichViewEdit->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
  QToolButton *stisknute = TB_Left;
  if (a & Qt::AlignHCenter)
    stisknute = TB_Center;
  else if (a & Qt::AlignJustify)
    stisknute = TB_Justify;
  else if (a & Qt::AlignRight)
    stisknute = TB_Right;
  stisknute->setChecked(true);
}

// Builds a format holding just the changed properties and merges it, so a selection with several
// fonts keeps them when it is made bold. If the caret's format is bold, the bold button turns the
// whole selection to normal weight. Disabled or read-only text is left alone.
void THX_F_RichView::pouzijZmenu(Zmena kod, const QTextCharFormat &zmena) {
  if (!RichViewEdit->isEnabled() || RichViewEdit->isReadOnly())
    return;
  const TextovyStyl caret =
      TextovyStyl::zFormatu(RichViewEdit->currentCharFormat(), RichViewEdit->document()->defaultFont());
  // Each run keeps what the change does not touch; the caret decides the direction of a toggle.
  QTextCharFormat f;
  switch (kod) {
  case Zmena::Tucne:
    f.setFontWeight(caret.tucne ? QFont::Normal : QFont::Bold);
    break;
  case Zmena::Kurziva:
    f.setFontItalic(!caret.kurziva);
    break;
  case Zmena::Podtrzeni:
    f.setFontUnderline(!caret.podtrzene);
    break;
  case Zmena::Pismo:
    // An empty box names no font, so nothing is applied.
    if (FontName.trimmed().isEmpty())
      return;
    f.setFontFamilies({FontName});
    break;
  case Zmena::Velikost:
    f.setFontPointSize(FontSize);
    break;
  case Zmena::DialogPisma:
    f = zmena;
    break;
  case Zmena::NazvanyStyl: {
    if (FontStyleName.isEmpty())
      return;
    // Of the styles bearing the name, the last one in the list; only the set's own styles count,
    // so a variant the user's formatting made never stands in for the named style.
    const TextovyStyl *styl = nullptr;
    for (const TextovyStyl &s : std::as_const(RV_Style.texty))
      if (s.standardni && s.nazev == FontStyleName)
        styl = &s;
    if (!styl)
      return;
    f = styl->format();
    break;
  }
  }
  // With a selection the change applies to it; without one it applies to what is typed next. The
  // result is then registered as a style, and the strip is refreshed from it.
  RichViewEdit->mergeCurrentCharFormat(f);
  zaradTextovyStyl(RichViewEdit->currentCharFormat());
  nastavOvladaniZeStylu();
}

// `jenZmena` skips a size equal to the one last shown or applied. A choice from the list or Enter
// passes false and applies even the same size, which unifies a selection of mixed sizes.
void THX_F_RichView::pouzijVelikost(bool jenZmena) {
  if (IgnoreFontChanges)
    return;
  bool ok = false;
  const QString text = CB_FontSize->currentText().trimmed();
  if (jenZmena && text == m_velikostPouzita)
    return;
  // Only whole numbers pass: "14" is applied, while "10.5" or "abc" is ignored and the text keeps
  // its size.
  const int velikost = text.toInt(&ok);
  // The sizes RTF can keep (half points in 16 bits).
  if (text.isEmpty() || !ok || velikost <= 0 || velikost > 1638)
    return;
  FontSize = velikost;
  pouzijZmenu(Zmena::Velikost);
  m_velikostPouzita = text;
}

// Does two jobs: it brings in a waiting text just before the editor or its viewport handles an
// event that needs it, and it handles Enter in the size box. In the first case the event goes on,
// so a click already meets the new text.
bool THX_F_RichView::eventFilter(QObject *watched, QEvent *event) {
  if (m_cekaObsah && (watched == RichViewEdit || watched == RichViewEdit->viewport())) {
    if (event->type() == QEvent::Show)
      naplanujObsah();
    // Qt tells of every read-only setting, also of the same one: only an edit begun needs the text.
    else if (hx::ui::UdalostPotrebujeText(event->type()) ||
             (event->type() == QEvent::ReadOnlyChange && !RichViewEdit->isReadOnly()))
      DoplnObsah();
  }
  // Returning true swallows the key. Other keys reach the box as usual.
  if (watched == CB_FontSize->lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter applies the size and goes no further (never to a default button of the window).
      pouzijVelikost(false);
      vratFokus();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The four buttons are set by hand first, so the pressed one matches the click, and the alignment
// is then applied to the text.
void THX_F_RichView::pouzijZarovnani(QToolButton *tlacitko) {
  for (QToolButton *b : {TB_Left, TB_Center, TB_Right, TB_Justify})
    b->setChecked(b == tlacitko);
  if (!RichViewEdit->isEnabled() || RichViewEdit->isReadOnly())
    return;
  Qt::Alignment a = Qt::AlignLeft;
  if (tlacitko == TB_Center)
    a = Qt::AlignHCenter;
  else if (tlacitko == TB_Right)
    a = Qt::AlignRight;
  else if (tlacitko == TB_Justify)
    a = Qt::AlignJustify;
  QTextBlockFormat f;
  f.setAlignment(a);
  QTextCursor c = RichViewEdit->textCursor();
  // Changes each paragraph the selection touches, or the caret's own without a selection. Merging
  // a format that holds only the alignment keeps indents and spacing.
  c.mergeBlockFormat(f);
  RichViewEdit->setTextCursor(c);
  zaradOdstavcovyStyl(c.blockFormat());
  vratFokus();
}

// Keeps each combination once: a format whose font equals a listed style adds nothing. A new one
// is marked as not belonging to the set, so it stays out of the style box and goes away with the
// next text.
void THX_F_RichView::zaradTextovyStyl(const QTextCharFormat &format) {
  TextovyStyl s = TextovyStyl::zFormatu(format, RichViewEdit->document()->defaultFont());
  for (const TextovyStyl &t : std::as_const(RV_Style.texty))
    if (t.stejnePismo(s))
      return;
  s.standardni = false;
  RV_Style.texty.append(s);
}

// Does for paragraphs what `zaradTextovyStyl` does for characters, by the same rules.
void THX_F_RichView::zaradOdstavcovyStyl(const QTextBlockFormat &format) {
  OdstavcovyStyl s = OdstavcovyStyl::zFormatu(format);
  for (const OdstavcovyStyl &o : std::as_const(RV_Style.odstavce))
    if (o.stejnyOdstavec(s))
      return;
  s.standardni = false;
  RV_Style.odstavce.append(s);
}

void THX_F_RichView::vratFokus() { RichViewEdit->setFocus(); }

void THX_F_RichView::pripravDokument() {
  // Styles the formatting made belong to the text just left; a new text starts from the set's own.
  RV_Style.texty.removeIf([](const TextovyStyl &s) { return !s.standardni; });
  RV_Style.odstavce.removeIf([](const OdstavcovyStyl &s) { return !s.standardni; });
}

// Leaves one empty paragraph in the first paragraph and character style of the set, or in Qt's
// defaults while the set is empty. The callers raise `m_nacitani` around it, so the host does not
// hear of an edit.
void THX_F_RichView::nastavPrazdnyText() {
  QTextDocument *doc = RichViewEdit->document();
  // Switching undo off also empties its history, so the user cannot step back into the previous
  // text, possibly of another document.
  doc->setUndoRedoEnabled(false);
  doc->clear();
  QTextCursor c(doc);
  if (!RV_Style.odstavce.isEmpty())
    c.setBlockFormat(RV_Style.odstavce.first().format());
  if (!RV_Style.texty.isEmpty())
    c.setBlockCharFormat(RV_Style.texty.first().format());
  // The page's margins are set again because clearing the document drops the format of its root
  // frame.
  RichViewEdit->nastavStranku();
  doc->setUndoRedoEnabled(true);
  doc->setModified(false);
  RichViewEdit->setTextCursor(c);
  // Set after the cursor, so that the first typed character takes the style.
  if (!RV_Style.texty.isEmpty())
    RichViewEdit->setCurrentCharFormat(RV_Style.texty.first().format());
}

// Switches this frame to loading read-only texts late, when they come into view or are asked for.
// There is no way back here, and a second call does nothing, so the filters are installed once.
void THX_F_RichView::OdkladatObsahDoPohledu() {
  if (m_odkladat)
    return;
  m_odkladat = true;
  RichViewEdit->installEventFilter(this);
  // The mouse and the wheel come to the viewport.
  RichViewEdit->viewport()->installEventFilter(this);
}

// In the late mode a read-only text is only stored. A further call replaces it, so paging quickly
// through records parses just the text on which the user stops. Editable text is loaded at once.
void THX_F_RichView::SetContent(const QString &Content) {
  if (m_odkladat && RichViewEdit->isReadOnly()) {
    m_cekajiciObsah = Content;
    m_cekaObsah = true;
    naplanujObsah();
    return;
  }
  // An older waiting text is dropped; otherwise its queued step would overwrite the content set
  // now.
  m_cekaObsah = false;
  m_cekajiciObsah.clear();
  nactiObsah(Content);
}

// Queues at most one step at a time: three calls of `SetContent` in a row leave one step, which
// loads the third text.
void THX_F_RichView::naplanujObsah() {
  if (!m_cekaObsah || m_obsahNaplanovan)
    return;
  m_obsahNaplanovan = true;
  // A queued step runs ahead of the editor's drawing, which waits behind it at a lower priority; an editor left out
  // of sight by then reads its text when it is shown again.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Lowered before the visibility test, so that an editor hidden now can queue a new step
        // from its next Show event.
        m_obsahNaplanovan = false;
        if (RichViewEdit->isVisible())
          DoplnObsah();
      },
      Qt::QueuedConnection);
}

// Loads the waiting text, if any. It is const because the getters call it: to a reader the content
// counts as set since `SetContent`, and the load just catches up.
void THX_F_RichView::DoplnObsah() const {
  if (!m_cekaObsah)
    return;
  auto *ram = const_cast<THX_F_RichView *>(this);
  // Lowered before loading, because the load changes the editor and can send events through
  // `eventFilter`, which would otherwise start the same load again.
  ram->m_cekaObsah = false;
  const QString obsah = std::move(ram->m_cekajiciObsah);
  // A moved-from string has no specified value, so it is cleared explicitly.
  ram->m_cekajiciObsah.clear();
  ram->nactiObsah(obsah);
}

// Replaces the document. `m_nacitani` keeps the host from hearing of it, and the strip and the
// actions are refreshed at the end for the new caret.
void THX_F_RichView::nactiObsah(const QString &Content) {
  m_nacitani = true;
  pripravDokument();
  // Reset first, so an empty text does not keep the reading result of the one before.
  m_vysledekNacteni = hx::rtf::ReadResult();
  if (Content.isEmpty()) {
    nastavPrazdnyText();
  } else {
    QTextDocument *doc = RichViewEdit->document();
    // The page's margins go on the emptied document, so that the text is laid out once, within them.
    m_vysledekNacteni = hx::rtf::readRtf(hx::rtf::rtfBytes(Content), *doc, [this] { RichViewEdit->nastavStranku(); });
    doc->setUndoRedoEnabled(true);
    // From here on the flag speaks of the user's edits, not of the load.
    doc->setModified(false);
    // A new cursor stands at the start of the document, so a loaded text shows from its beginning
    // and nothing is selected.
    RichViewEdit->setTextCursor(QTextCursor(doc));
  }
  m_nacitani = false;
  nastavOvladaniZeStylu();
  nastavZarovnaniZOdstavce();
  UmozniZakazFunkce(RichViewEdit->hasFocus());
}

// The plain-text counterpart of `SetContent`. It loads at once even in the late mode, and drops a
// waiting RTF text so that it cannot replace this one.
void THX_F_RichView::SetContentPlainText(const QString &Content) {
  m_cekaObsah = false;
  m_cekajiciObsah.clear();
  m_nacitani = true;
  pripravDokument();
  m_vysledekNacteni = hx::rtf::ReadResult();
  nastavPrazdnyText();
  if (!Content.isEmpty()) {
    QTextDocument *doc = RichViewEdit->document();
    // `nastavPrazdnyText` has switched undo back on, so it is switched off again for the
    // insertion; otherwise the first undo would empty the loaded text.
    doc->setUndoRedoEnabled(false);
    const QTextBlockFormat odstavec = RV_Style.odstavce.isEmpty() ? QTextBlockFormat() : RV_Style.odstavce.first().format();
    const QTextCharFormat text = RV_Style.texty.isEmpty() ? QTextCharFormat() : RV_Style.texty.first().format();
    hx::ui::VlozProstyText(*doc, Content, odstavec, text);
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    RichViewEdit->setTextCursor(QTextCursor(doc));
  }
  m_nacitani = false;
  nastavOvladaniZeStylu();
  nastavZarovnaniZOdstavce();
  UmozniZakazFunkce(RichViewEdit->hasFocus());
}

// Completes the text first, so a content still waiting is returned and not the document before it.
// The RTF is written anew from the document and need not equal the string that was set.
QString THX_F_RichView::GetContent() const {
  RichViewEdit->doplnCelyText();
  DoplnObsah();
  return hx::rtf::rtfText(hx::rtf::writeRtf(*RichViewEdit->document()));
}

// Completes the text in the same way as `GetContent` and leaves the document as it is, formatting
// included.
QString THX_F_RichView::GetContentPlainText() const {
  RichViewEdit->doplnCelyText();
  DoplnObsah();
  return hx::ui::ProstyText(*RichViewEdit->document());
}

QString THX_F_RichView::GetSelectedContent() const {
  // If a text was still waiting, loading it puts the caret at its start, so the result is then an
  // empty selection and not a part of the old text.
  DoplnObsah();
  return hx::rtf::rtfText(hx::rtf::writeRtfSelection(RichViewEdit->textCursor()));
}

// Asks until the user cancels or a usable name is given. A refused overwrite or a bad name opens
// the dialog again; after an attempt to write, the method ends whether it succeeded or not.
void THX_F_RichView::UlozitDoSouboru() {
  const QString titulek = QStringLiteral("Uložení textového dokumentu");
  QWidget *rodic = ParentForm ? ParentForm.data() : this;
  for (;;) {
    const std::optional<VolbaSouboru> volba = dialogUlozeni()(rodic, QStringLiteral("Text"));
    if (!volba)
      return;
    QString soubor = volba->soubor;
    // "zprava" becomes "zprava.txt" with the second filter, while "zprava.v2" already has a suffix
    // and stays as it is.
    if (QFileInfo(soubor).suffix().isEmpty()) {
      // The chosen filter's extension; "all files" adds none.
      if (volba->filtr == 0)
        soubor += QLatin1String(".rtf");
      else if (volba->filtr == 1)
        soubor += QLatin1String(".txt");
    }
    // Tested after the extension is added, so the question concerns the file that will really be
    // written.
    if (QFileInfo::exists(soubor)) {
      if (hx::ui::zobrazZpravu(rodic, {QMessageBox::Question, titulek,
                                       QStringLiteral("Zadaný soubor existuje.\n\nPřejete si jej přepsat?"),
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
        continue;
    } else {
      // A new name is tried by creating the file, which finds forbidden characters or a missing
      // folder before the text is written. The empty file is closed and deleted again, so a later
      // failure does not leave it behind.
      QFile zkouska(soubor);
      if (!zkouska.open(QIODevice::WriteOnly)) {
        hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, titulek, QStringLiteral("Chybně zadané jméno souboru!"),
                                     QMessageBox::Ok, QMessageBox::Ok});
        continue;
      }
      zkouska.close();
      SmazSoubor(soubor);
    }
    if (!ulozDoSouboru(soubor))
      hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, titulek,
                                   QStringLiteral("Text se nepodařilo uložit do souboru %1.").arg(soubor), QMessageBox::Ok,
                                   QMessageBox::Ok});
    return;
  }
}

// Completes the text before writing, so the file gets the waiting content. The result is false
// when the writing fails; the message is up to the caller.
bool THX_F_RichView::ulozDoSouboru(const QString &soubor) {
  RichViewEdit->doplnCelyText();
  DoplnObsah();
  return hx::ui::UlozDoSouboru(*RichViewEdit->document(), soubor);
}
