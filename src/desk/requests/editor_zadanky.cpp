// The request editor shared by the eighteen types.
#include "desk/requests/editor_zadanky.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/records_practice.h"
#include "desk/requests/kontroly_zadanek.h"
#include "desk/requests/ovladace_zadanek.h"
#include "desk/requests/vychozi_zadanek.h"
#include "desk/requests/radky_zadanek.h"
#include "desk/requests/tisk_zadanek.h"
#include "desk/requests/ulozeni_zadanky.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkRichEdit.h"
#include "ui/infra/VkValidateEdit.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/maska.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace hx::desk::zadanky {

namespace {

/// A button that shows and runs its action.
QPushButton *tlacitkoAkce(QWidget *rodic, const char *nazev, QAction *akce) {
  auto *b = new QPushButton(akce->text(), rodic);
  b->setObjectName(QString::fromLatin1(nazev));
  b->setToolTip(akce->toolTip());
  // The button is reached with Tab, while a click leaves the focus in the box the user was in.
  b->setFocusPolicy(Qt::TabFocus);
  QObject::connect(b, &QPushButton::clicked, akce, &QAction::trigger);
  const auto stav = [b, akce] { b->setEnabled(akce->isEnabled()); };
  QObject::connect(akce, &QAction::changed, b, stav);
  // The signal changed reports only later changes, so the starting state is copied once. Act_Zpet,
  // for one, is disabled before its button exists.
  stav();
  return b;
}

} // namespace

// Prepares the empty frame: heading, first column, actions and two database connections named
// after the type. The boxes are added afterwards through the building methods, and Dokonci must
// come last, as it makes the buttons and sets the mode over the boxes registered by then.
// ADO_SpojeniUpdate carries the row lock and the save, while ADO_Spojeni serves reading.
THX_F_DESK16_Zadanka::THX_F_DESK16_Zadanka(const QString &typ, const QString &titulek, QWidget *parent)
    : TVkForm(parent), ADO_Spojeni(QStringLiteral("desk16_") + typ), ADO_SpojeniUpdate(QStringLiteral("desk16u_") + typ),
      m_typ(typ), m_titulek(titulek) {
  setObjectName(QStringLiteral("HX_F_") + typ);
  setFormStyle(fsMDIChild);
  setBorderStyle(bsSingle);
  setMinMaxIkony(false);
  setFormCaption(titulek);
  // Enter moves on, as everywhere; the rich-text boxes keep Enter for their lines.
  m_hlavni = new QVBoxLayout(this);
  auto *hlavicka = new QHBoxLayout;
  L_Nadpis = new QLabel(this);
  L_Nadpis->setObjectName(QStringLiteral("L_Nadpis"));
  QFont tucne = L_Nadpis->font();
  tucne.setBold(true);
  L_Nadpis->setFont(tucne);
  L_Neplatna = new QLabel(QStringLiteral("neplatný"), this);
  L_Neplatna->setObjectName(QStringLiteral("L_Neplatna"));
  L_Neplatna->setFont(tucne);
  L_Neplatna->setStyleSheet(QStringLiteral("color: red"));
  L_Neplatna->hide();
  hlavicka->addWidget(L_Nadpis);
  hlavicka->addStretch();
  hlavicka->addWidget(L_Neplatna);
  m_hlavni->addLayout(hlavicka);
  m_sloupce = new QHBoxLayout;
  m_hlavni->addLayout(m_sloupce);
  // Gives m_form its first value, so that boxes can be added at once; it needs m_sloupce to exist.
  Sloupec();

  const auto akce = [this](const char *nazev, const QString &text, const QString &tip, const QKeySequence &k) {
    return hx::ui::akceOkna(this, nazev, text, tip, k);
  };
  Act_Oprava = akce("Act_Oprava", QStringLiteral("Oprava"), QStringLiteral("Oprava žádanky"), Qt::Key_F3);
  Act_NovyKopie = akce("Act_NovyKopie", QStringLiteral("Nová - kopie"), QStringLiteral("Nová žádanka - kopie"),
                       QKeySequence(Qt::SHIFT | Qt::Key_F4));
  Act_Uloz = akce("Act_Uloz", QStringLiteral("Uložit"), QStringLiteral("Uložení žádanky"), Qt::Key_F2);
  Act_UlozeniTisk = akce("Act_UlozeniTisk", QStringLiteral("Uložit + tisk"), QStringLiteral("Uložení a tisk žádanky"),
                         QKeySequence(Qt::CTRL | Qt::Key_F9));
  Act_Tisk = akce("Act_Tisk", QStringLiteral("Tisk"), QStringLiteral("Tisk žádanky"), Qt::Key_F9);
  Act_Zavrit = akce("Act_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Uzavření žádanky"), Qt::Key_Escape);
  Act_Zpet = akce("Act_Zpet", QStringLiteral("Zpět"), QStringLiteral("Zpět žádanka"), Qt::Key_Escape);
  // Close and Back share the Escape key. Qt runs neither of two enabled actions with the same
  // shortcut, so one of them must be off; NastavRezim keeps it that way later.
  Act_Zpet->setEnabled(false);
  // The window goes over to the correction itself. The callback passed along brings Back to the
  // detail of the request in the same window.
  connect(Act_Oprava, &QAction::triggered, this, [this] {
    if (MaPravoZadanek('a', QStringLiteral("Oprava žádanky"), this))
      OpravaZadanky(Akt_Rec_Zadanky, NastaveniZadanek, [this](const TRec_Zadanky &r) { ZpetNaDetail(r); });
  });
  connect(Act_NovyKopie, &QAction::triggered, this, [this] {
    if (MaPravoZadanek('n', QStringLiteral("Nová žádanka - kopie"), this))
      NovaZadankaKopie(Akt_Rec_Zadanky, NastaveniZadanek, [this](const TRec_Zadanky &r) { ZpetNaDetail(r); });
  });
  // The window closes only after a successful save; a failed check or write leaves it open with
  // the user's text.
  connect(Act_Uloz, &QAction::triggered, this, [this] {
    if (UlozZadanku())
      zavri();
  });
  connect(Act_UlozeniTisk, &QAction::triggered, this, &THX_F_DESK16_Zadanka::UlozATiskni);
  connect(Act_Tisk, &QAction::triggered, this, &THX_F_DESK16_Zadanka::TiskniZadanku);
  // The user's own way out asks PredZavrenim first, unlike the method zavri, which the program
  // uses when nothing is left to keep.
  connect(Act_Zavrit, &QAction::triggered, this, [this] {
    if (PredZavrenim())
      Zavri();
  });
  connect(Act_Zpet, &QAction::triggered, this, &THX_F_DESK16_Zadanka::zpet);

  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    } catch (const std::exception &e) {
      // A failed connection is reported but the window is still built; reading and saving deal
      // with their own errors later.
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, QString::fromUtf8(e.what())});
    }
  }
}

THX_F_DESK16_Zadanka::~THX_F_DESK16_Zadanka() {
  UlozPoziciOkna(this, false);
  // The lock works over ADO_SpojeniUpdate, so it must be released before that connection is
  // closed.
  m_zamek.reset();
  THX_F_DM::UkonciSpojeniForm(ADO_SpojeniUpdate);
  THX_F_DM::UkonciSpojeniForm(ADO_Spojeni);
}

// ----- building the boxes -----

void THX_F_DESK16_Zadanka::Nadpis(const QString &text, const QString &pismeno, const QString &neplatna) {
  // With a letter given the label holds HTML, which QLabel recognises by itself. The characters <
  // and & in the text would then be read as markup.
  L_Nadpis->setText(pismeno.isEmpty() ? text
                                      : text + QStringLiteral("   <span style=\"font-size:16pt\">") + pismeno +
                                            QStringLiteral("</span>"));
  L_Neplatna->setText(neplatna);
}

// Starts a new tab and sends the following boxes to it. The first call swaps the plain columns for
// the tab widget and deletes their layouts, so tabs must be started before any box is added.
void THX_F_DESK16_Zadanka::Zalozka(const QString &titulek, const char *nazev) {
  if (!PC_Zadanka) {
    // The columns made so far stay empty; the tabs hold everything.
    while (QLayoutItem *i = m_sloupce->takeAt(0))
      delete i;
    m_hlavni->removeItem(m_sloupce);
    delete m_sloupce;
    PC_Zadanka = new QTabWidget(this);
    PC_Zadanka->setObjectName(QStringLiteral("PC_Zadanka"));
    m_hlavni->addWidget(PC_Zadanka);
  }
  auto *strana = new QWidget(PC_Zadanka);
  strana->setObjectName(QString::fromLatin1(nazev));
  // Boxes are created with the form as their parent, but adding them to a layout of this page
  // moves them under it. ZobrazPole relies on that when it looks for the tab that holds a box.
  m_sloupce = new QHBoxLayout(strana);
  PC_Zadanka->addTab(strana, titulek);
  // m_form still points to a column just deleted or to the previous tab. A new column turns it to
  // this page.
  Sloupec();
}

// Starts a column to the right of the earlier ones; later rows go into it. The stretch below the
// form keeps the rows at the top when the columns differ in height.
void THX_F_DESK16_Zadanka::Sloupec() {
  m_form = new QFormLayout;
  m_form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  auto *obal = new QVBoxLayout;
  obal->addLayout(m_form);
  obal->addStretch();
  m_sloupce->addLayout(obal);
  // A group left open in the previous column is forgotten, so a late KonecSkupiny does not send
  // rows back there.
  m_formMimoSkupinu = nullptr;
}

// Puts a titled box into the column and directs the following rows inside it until KonecSkupiny.
// Only one outer form is remembered, so groups do not nest: after a second call without closing
// the first, KonecSkupiny returns just to the first group.
void THX_F_DESK16_Zadanka::Skupina(const QString &titulek, const char *nazev) {
  auto *gb = new QGroupBox(titulek, this);
  if (nazev)
    gb->setObjectName(QString::fromLatin1(nazev));
  auto *f = new QFormLayout(gb);
  f->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  m_form->addRow(gb);
  m_formMimoSkupinu = m_form;
  m_form = f;
}

// Does nothing but clear the pointer when no group is open, so an extra call does no harm.
void THX_F_DESK16_Zadanka::KonecSkupiny() {
  if (m_formMimoSkupinu)
    m_form = m_formMimoSkupinu;
  m_formMimoSkupinu = nullptr;
}

// From here to KonecRadku captions and boxes are placed side by side in one line. The row joins
// the form at once, before it has any content.
void THX_F_DESK16_Zadanka::Radek(const QString &popisek) {
  m_radek = new QHBoxLayout;
  if (popisek.isEmpty())
    m_form->addRow(m_radek);
  else
    m_form->addRow(popisek, m_radek);
}

void THX_F_DESK16_Zadanka::KonecRadku() {
  // The stretch at the end keeps the boxes of the row together on the left.
  if (m_radek)
    m_radek->addStretch();
  m_radek = nullptr;
}

QLabel *THX_F_DESK16_Zadanka::Popisek(const QString &text) {
  auto *l = new QLabel(text, this);
  // In a row the label takes the width of its text; on a line of its own it may wrap.
  l->setWordWrap(!m_radek);
  if (m_radek)
    m_radek->addWidget(l);
  else
    m_form->addRow(l);
  return l;
}

// The common end of all the box builders: names the box, applies its options, places it and
// registers it in m_vazby. Filling, reading and the switch to read-only go through m_vazby, so a
// box placed in some other way would be left out of them. The element name may be null, as it is
// for E_Nahrady.
QWidget *THX_F_DESK16_Zadanka::pridej(QWidget *w, const char *nazev, const QString &popisek, DruhPole druh,
                                       const char *prvek, quint16 volby) {
  w->setObjectName(QString::fromLatin1(nazev));
  if (volby & BezTabu)
    w->setFocusPolicy(Qt::ClickFocus);
  if (volby & Zakazane)
    w->setEnabled(false);
  if (volby & JenCteni)
    nastavCteniPole(w, true);
  // Check boxes and radio buttons carry their own text, so they take the whole line with no
  // caption column.
  const bool zaskrt = druh == DruhPole::Zaskrt || druh == DruhPole::Prepinac;
  if (m_radek) {
    if (!popisek.isEmpty())
      m_radek->addWidget(new QLabel(popisek, this));
    m_radek->addWidget(w);
  } else if (zaskrt || popisek.isEmpty()) {
    // The caption decides the layout outside a row: up to 36 characters it stands beside the box,
    // from 37 on it stands above it.
    m_form->addRow(w);
  } else if (popisek.size() > 36) {
    // A long caption stands over its box, so that the column of captions stays narrow.
    auto *l = new QLabel(popisek, this);
    l->setBuddy(w);
    l->setWordWrap(true);
    m_form->addRow(l);
    m_form->addRow(w);
  } else {
    auto *l = new QLabel(popisek, this);
    l->setBuddy(w);
    m_form->addRow(l, w);
  }
  if (auto *e = qobject_cast<QLineEdit *>(w))
    sirkaPole(e);
  // The options are kept with the box as well, not just applied once above, so that m_vazby has
  // them at hand when the mode changes.
  m_vazby.pridej({w, druh, prvek ? QString::fromLatin1(prvek) : QString(), volby});
  return w;
}

// With a length the text is limited to it. With zero the text is not limited here and the box gets
// room for about 36 characters.
TVkEdit *THX_F_DESK16_Zadanka::Text(const char *nazev, const QString &popisek, const char *prvek, int delka,
                                    quint16 volby) {
  auto *e = new TVkEdit(this);
  if (delka > 0)
    e->setMaxLength(delka);
  else
    e->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
  pridej(e, nazev, popisek, DruhPole::Text, prvek, volby);
  return e;
}

// A box for a code with a button for choosing it. Capitals are left to the mask when there is one;
// without a mask the handler below changes the text as it is typed.
TVkComboEdit *THX_F_DESK16_Zadanka::Kod(const char *nazev, const QString &popisek, const char *prvek,
                                        const char *maska, quint16 volby) {
  auto *e = new TVkComboEdit(this);
  if (maska)
    hx::ui::NastavMasku(e, QString::fromLatin1(maska), volby & Velka);
  else if (volby & Velka)
    connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
      // Setting the text moves the cursor to its end, so the place is put back. Typing b between A
      // and C gives ABC with the cursor at 2 again, not at 3. The signal textEdited does not come
      // from setText, so the handler does not call itself.
      const int k = e->cursorPosition();
      e->setText(t.toUpper());
      e->setCursorPosition(k);
    });
  pridej(e, nazev, popisek, DruhPole::Kod, prvek, volby);
  return e;
}

TVkComboEdit *THX_F_DESK16_Zadanka::Diagnoza(const char *nazev, const QString &popisek, const char *prvek, int delka) {
  // One letter a for each character of the code, so the length 5 gives "aaaaa;0; ".
  const QByteArray maska = QByteArray(delka, 'a') + ";0; ";
  auto *e = Kod(nazev, popisek, prvek, maska.constData(), Velka);
  e->setMaxLength(delka);
  // The box was already sized inside Kod, before its maximum length was set, so the width is
  // worked out again.
  sirkaPole(e);
  connect(e, &TVkComboEdit::ButtonClick, this, [e] {
    // The button of the box stays connected in the detail mode too, so the test keeps a read-only
    // code from being changed through the list.
    if (e->isEnabled() && !e->isReadOnly())
      hx::ciselniky::VyberKodCisMKN_ComboEdit(e);
  });
  return e;
}

TVkRichEdit *THX_F_DESK16_Zadanka::Memo(const char *nazev, const QString &popisek, const char *prvek, quint16 volby,
                                        int radku) {
  auto *e = new TVkRichEdit(this);
  e->setAcceptRichText(false);
  // The free texts in the user's text font, when the user chose one.
  NastavPismoTextu(e);
  // The height follows the font, so the font must be set before it. Three lines with a spacing of
  // 16 make 58 pixels.
  e->setFixedHeight(e->fontMetrics().lineSpacing() * radku + 10);
  e->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
  // Only boxes with this option are watched by eventFilter, where Enter moves on; in the others it
  // starts a new line.
  if (volby & BezEnteru)
    e->installEventFilter(this);
  pridej(e, nazev, popisek, DruhPole::Memo, prvek, volby);
  return e;
}

TVkDateEdit *THX_F_DESK16_Zadanka::Datum(const char *nazev, const QString &popisek, const char *prvek, quint16 volby) {
  auto *e = new TVkDateEdit(this);
  pridej(e, nazev, popisek, DruhPole::Datum, prvek, volby);
  return e;
}

TVkMaskEdit *THX_F_DESK16_Zadanka::Cas(const char *nazev, const QString &popisek, const char *prvek) {
  auto *e = new TVkMaskEdit(this);
  hx::ui::NastavMasku(e, u"!99:99;1; ");
  pridej(e, nazev, popisek, DruhPole::Cas, prvek, 0);
  return e;
}

QCheckBox *THX_F_DESK16_Zadanka::Zaskrt(const char *nazev, const QString &text, const char *prvek, quint16 volby) {
  auto *c = new QCheckBox(text, this);
  pridej(c, nazev, QString(), DruhPole::Zaskrt, prvek, volby);
  return c;
}

// Qt's own exclusion is off, so a second click can also clear the button. Buttons that should
// exclude each other are passed to Vylucne.
QRadioButton *THX_F_DESK16_Zadanka::Prepinac(const char *nazev, const QString &text, const char *prvek) {
  auto *r = new QRadioButton(text, this);
  // At most one of a pair, and none when the stored content says so.
  r->setAutoExclusive(false);
  pridej(r, nazev, QString(), DruhPole::Prepinac, prvek, 0);
  return r;
}

TVkValidateEdit *THX_F_DESK16_Zadanka::Cislo(const char *nazev, const QString &popisek, const char *prvek,
                                             quint16 volby, int delka) {
  auto *e = new TVkValidateEdit(this);
  e->setDisplayFormat(TVkValidateEdit::dfInteger);
  // Zero stands for the usual length of six characters.
  e->setMaxLength(delka > 0 ? delka : 6);
  pridej(e, nazev, popisek, DruhPole::Cislo, prvek, volby);
  return e;
}

TVkValidateEdit *THX_F_DESK16_Zadanka::Desetinne(const char *nazev, const QString &popisek, const char *prvek,
                                                 int mist, quint16 volby, int delka) {
  auto *e = new TVkValidateEdit(this);
  e->setDisplayFormat(TVkValidateEdit::dfFloat);
  e->setDecimalPlaces(mist);
  e->setMaxLength(delka);
  pridej(e, nazev, popisek, DruhPole::Desetinne, prvek, volby);
  return e;
}

TVkValidateEdit *THX_F_DESK16_Zadanka::Castka(const char *nazev, const QString &popisek, const char *prvek,
                                              quint16 volby) {
  auto *e = new TVkValidateEdit(this);
  e->setDisplayFormat(TVkValidateEdit::dfCurrency);
  e->setMaxLength(12);
  pridej(e, nazev, popisek, DruhPole::Castka, prvek, volby);
  return e;
}

TVkMaskEdit *THX_F_DESK16_Zadanka::Maska(const char *nazev, const QString &popisek, const char *prvek,
                                         const char *maska, quint16 volby) {
  auto *e = new TVkMaskEdit(this);
  hx::ui::NastavMasku(e, QString::fromLatin1(maska), volby & Velka);
  pridej(e, nazev, popisek, DruhPole::Maska, prvek, volby);
  return e;
}

// Each item shows the code with its value and carries the bare code as its data. For the pair A
// and Akutní the item reads "A - Akutní" and holds A.
TVkComboBox *THX_F_DESK16_Zadanka::Vyber(const char *nazev, const QString &popisek, const char *prvek,
                                         const QList<std::pair<QString, QString>> &polozky) {
  auto *c = new TVkComboBox(this);
  for (const auto &[kod, hodnota] : polozky)
    c->addItem(kod + QStringLiteral(" - ") + hodnota, kod);
  // The first item added to an empty combo box becomes current by itself. Clearing it makes an
  // unanswered choice look unanswered.
  c->setCurrentIndex(-1);
  c->installEventFilter(this);
  pridej(c, nazev, popisek, DruhPole::Vyber, prvek, 0);
  return c;
}

QPushButton *THX_F_DESK16_Zadanka::Tlacitko(QAction *akce) {
  auto *b = tlacitkoAkce(this, qPrintable(QStringLiteral("B_") + akce->objectName().mid(4)), akce);
  // Replaces the Tab focus set by tlacitkoAkce, so that Tab goes through the boxes without
  // stopping at buttons placed among them.
  b->setFocusPolicy(Qt::NoFocus);
  if (m_radek)
    m_radek->addWidget(b);
  else
    m_form->addRow(b);
  return b;
}

void THX_F_DESK16_Zadanka::Pojistovna() { E_KodPoj = Kod("E_KodPoj", QStringLiteral("Pojišťovna:"), "kodPoj", "999;0;_", BezTabu); }

void THX_F_DESK16_Zadanka::Zadatel(const QString &titulek) {
  Skupina(titulek, "GB_Pazaduje");
  // After Skupina the current form belongs to the new group box, so its parent widget is that
  // group.
  GB_Pazaduje = qobject_cast<QGroupBox *>(m_form->parentWidget());
  E_ICPZad = Kod("E_ICPZad", QStringLiteral("IČP:"), "icpZad", "99999999;0;_");
  E_OdbZad = Kod("E_OdbZad", QStringLiteral("Odb.:"), "odbZad", "aaa;0;_", Velka);
  E_StredZad = Kod("E_StredZad", QStringLiteral("V. symbol:"), "stredZad", "999999;0;_");
  E_DatZad = Datum("E_DatZad", QStringLiteral("Datum:"), "datZad");
  KonecSkupiny();
  connect(E_ICPZad, &TVkComboEdit::ButtonClick, this, &THX_F_DESK16_Zadanka::VyberICPZad);
  connect(E_OdbZad, &TVkComboEdit::ButtonClick, this, &THX_F_DESK16_Zadanka::VyberOdbZad);
  connect(E_StredZad, &TVkComboEdit::ButtonClick, this, &THX_F_DESK16_Zadanka::VyberStredZad);
  // The filter notices when the focus enters these three boxes, which starts the filling in of the
  // department and the symbol or the selecting of zeros.
  for (QWidget *w : {static_cast<QWidget *>(E_ICPZad), static_cast<QWidget *>(E_OdbZad), static_cast<QWidget *>(E_StredZad)})
    w->installEventFilter(this);
}

void THX_F_DESK16_Zadanka::Pacient(quint16 volby, const QString &popisek) {
  E_Pacient = Text("E_Pacient", popisek, "pacient", 0, volby);
  E_Pacient->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
}

void THX_F_DESK16_Zadanka::CisloPojistence(quint16 volby) {
  E_CisPojist = Maska("E_CisPojist", QStringLiteral("Č. pojištěnce:"), "cisPojist", "999999-9999;0; ", volby);
}

void THX_F_DESK16_Zadanka::Nahrady() { E_Nahrady = Text("E_Nahrady", QStringLiteral("Náhrady:"), nullptr, 20, Zakazane); }

// Adds the main diagnosis and a row of optional ones. For a count of 2 the boxes are E_ODia1 and
// E_ODia2 with the elements oDia1 and oDia2, and the element names are kept for KontrolaZadanky.
// Zero or less makes no row and leaves the list empty.
void THX_F_DESK16_Zadanka::Diagnozy(int pocet, int delka, const QString &popisek) {
  E_Dia = Diagnoza("E_Dia", popisek, "dia", delka);
  m_nepovinneDiagnozy.clear();
  if (pocet <= 0)
    return;
  Radek(QStringLiteral("O. dia.:"));
  for (int i = 1; i <= pocet; ++i) {
    const QByteArray nazev = "E_ODia" + QByteArray::number(i);
    const QByteArray prvek = "oDia" + QByteArray::number(i);
    Diagnoza(nazev.constData(), QString(), prvek.constData(), delka);
    m_nepovinneDiagnozy << QString::fromLatin1(prvek);
  }
  KonecRadku();
}

void THX_F_DESK16_Zadanka::Dokonci() {
  auto *radek = new QHBoxLayout;
  B_NovaKopie = tlacitkoAkce(this, "B_NovaKopie", Act_NovyKopie);
  B_UlozeniTisk = tlacitkoAkce(this, "B_UlozeniTisk", Act_UlozeniTisk);
  B_Tisk = tlacitkoAkce(this, "B_Tisk", Act_Tisk);
  B_Ulozit = tlacitkoAkce(this, "B_Ulozit", Act_Uloz);
  B_Oprava = tlacitkoAkce(this, "B_Oprava", Act_Oprava);
  B_Zavrit = tlacitkoAkce(this, "B_Zavrit", Act_Zavrit);
  B_Zpet = tlacitkoAkce(this, "B_Zpet", Act_Zpet);
  B_UlozeniTisk->setDefault(true);
  for (QPushButton *b : {B_NovaKopie, B_UlozeniTisk, B_Tisk, B_Ulozit, B_Oprava, B_Zavrit, B_Zpet})
    radek->addWidget(b);
  // The stretch goes behind the first button, so the copy button stands on the left and the rest
  // on the right.
  radek->insertStretch(1);
  m_hlavni->addLayout(radek);
  if (PC_Zadanka)
    PC_Zadanka->setCurrentIndex(0);
  // Every box is registered and every button exists by now, so the mode can be applied to all of
  // them.
  NastavRezim();
  // The window opens where the user left it.
  NactiPoziciOkna(this, false);
}

QWidget *THX_F_DESK16_Zadanka::pole(const QString &nazev) const { return findChild<QWidget *>(nazev); }

QWidget *THX_F_DESK16_Zadanka::PoleDia() const { return E_Dia; }

// Lets at most one of the given buttons be on, and none if the user clears the one that is. With A
// on, a click on B clears A; another click on B leaves both off. The signal clicked comes only
// from the user, so filling the form does not clear anything.
void THX_F_DESK16_Zadanka::Vylucne(const QList<QAbstractButton *> &boxy, std::function<void()> poZmene) {
  for (QAbstractButton *b : boxy)
    connect(b, &QAbstractButton::clicked, this, [this, b, boxy, poZmene](bool zaskrtnuto) {
      if (PlneniPoli)
        return;
      PlneniPoli = true;
      if (zaskrtnuto)
        for (QAbstractButton *o : boxy)
          if (o != b)
            o->setChecked(false);
      // The flag is lowered before poZmene runs, so the follow-up works with the final state and
      // its own changes are not taken for filling. It may be left empty.
      PlneniPoli = false;
      if (poZmene)
        poZmene();
    });
}

bool THX_F_DESK16_Zadanka::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QTextEdit *>(watched)) {
      // The box keeps to its one paragraph; Enter moves on.
      focusNextChild();
      return true;
    }
    if (k->key() == Qt::Key_Delete && qobject_cast<QComboBox *>(watched)) {
      auto *c = static_cast<QComboBox *>(watched);
      // A disabled box keeps its choice, but the key is used up either way.
      if (c->isEnabled())
        c->setCurrentIndex(-1);
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn) {
    // The call is queued to run after the box has handled the focus itself. Entering a box with
    // Tab selects its whole text, which would undo a selection made here straight away.
    if (watched == E_ICPZad)
      QMetaObject::invokeMethod(this, &THX_F_DESK16_Zadanka::vstupICP, Qt::QueuedConnection);
    else if ((watched == E_OdbZad || watched == E_StredZad) &&
             hx::ui::HodnotaMasky(static_cast<QLineEdit *>(watched)).isEmpty() && !static_cast<QLineEdit *>(watched)->isReadOnly()) {
      // Entering an empty department or symbol offers the values that belong to the requester's
      // number. They are selected, so typing replaces them at once.
      DoplnOdbStredZad();
      static_cast<QLineEdit *>(watched)->selectAll();
    }
  }
  return TVkForm::eventFilter(watched, event);
}

void THX_F_DESK16_Zadanka::vstupICP() {
  // A provider number typed with zeros for its unknown part: the zeros are selected to be overtyped.
  const QString icp = hx::ui::HodnotaMasky(E_ICPZad);
  if (icp.size() != 8)
    return;
  // The longer run of zeros is tested first, as it also ends with three zeros. 12000000 selects
  // the last six digits, 12345000 the last three.
  if (icp.mid(2) == u"000000")
    E_ICPZad->setSelection(2, 6);
  else if (icp.mid(5) == u"000")
    E_ICPZad->setSelection(5, 3);
}

// ----- modes -----

void THX_F_DESK16_Zadanka::NastavRezim() {
  const bool detail = TypOperace == OperaceDetail;
  setFormCaption(m_titulek + (detail                       ? QStringLiteral(" - detail žádanky")
                              : TypOperace == OperaceOprava ? QStringLiteral(" - oprava")
                                                            : QStringLiteral(" - nová žádanka")));
  m_vazby.nastavRezim(detail);
  Act_Oprava->setEnabled(detail);
  Act_NovyKopie->setEnabled(detail);
  Act_Uloz->setEnabled(!detail);
  Act_UlozeniTisk->setEnabled(!detail);
  // Back stands in for Close when a correction or a copy is made in a window that has shown a
  // detail. Exactly one of the two is enabled, since they share the Escape key.
  const bool zpet = !detail && RezimDetailZadanky;
  Act_Zpet->setEnabled(zpet);
  Act_Zavrit->setEnabled(!zpet);
  // The buttons are made as late as Dokonci; before that only the actions and boxes are set.
  if (B_Oprava) {
    B_Oprava->setVisible(detail);
    B_NovaKopie->setVisible(detail);
    B_Ulozit->setVisible(!detail);
    B_UlozeniTisk->setVisible(!detail);
    B_Zpet->setVisible(zpet);
    B_Zavrit->setVisible(!zpet);
  }
  // The hook comes last, so what it changes on the boxes is not overwritten by the general rules
  // above.
  PoNastaveniRezimu();
}

void THX_F_DESK16_Zadanka::ZobrazNeplatnost(bool neplatna) { L_Neplatna->setVisible(neplatna); }

// Shows the window if it is hidden, brings it to the front and turns to the first tab. Each
// operation calls it before placing the focus.
void THX_F_DESK16_Zadanka::zobraz() {
  if (!isVisible())
    ZobrazMDI();
  if (QWidget *o = Okno()) {
    o->raise();
    o->activateWindow();
  }
  if (PC_Zadanka)
    PC_Zadanka->setCurrentIndex(0);
}

// Brings the tab with the box forward before giving it the focus, as a box on a hidden page could
// not be seen. Null is accepted, so callers may pass a box that the type does not have. The checks
// ask for the whole text to be selected, so that a wrong code can be overtyped.
void THX_F_DESK16_Zadanka::ZobrazPole(QWidget *w, bool vybrat) {
  if (!w)
    return;
  if (PC_Zadanka)
    for (int i = 0; i < PC_Zadanka->count(); ++i)
      if (PC_Zadanka->widget(i)->isAncestorOf(w))
        PC_Zadanka->setCurrentIndex(i);
  w->setFocus();
  auto *e = qobject_cast<QLineEdit *>(w);
  if (!e)
    return;
  if (vybrat)
    e->selectAll();
  else if (!e->inputMask().isEmpty())
    // A masked box filled by the program keeps its cursor behind the blanks: typing starts where the text ends.
    e->setCursorPosition(hx::ui::KonecZadaneCastiMasky(e));
}

// ----- filling and reading the boxes -----

void THX_F_DESK16_Zadanka::NaplnFormular(const TObsahZadanky &obsah) {
  // Filling raises the same signals as typing. The flag covers the hook PoNaplneni too, so
  // handlers that test it do not react to the program's own values.
  PlneniPoli = true;
  m_vazby.napln(obsah);
  PoNaplneni(obsah);
  PlneniPoli = false;
}

// Reads the boxes into a new content object and leaves m_obsah alone, so a failed check or save
// does not disturb the content last loaded or saved. The type and its name are set here
// separately, before the boxes are read, and PoNacteni may adjust the result at the end.
std::unique_ptr<TObsahZadanky> THX_F_DESK16_Zadanka::NactiFormular() const {
  std::unique_ptr<TObsahZadanky> obsah = TObsahZadanky::Vytvor(m_typ);
  obsah->NastavText(u"typ", m_typ);
  obsah->NastavText(u"nazev", NazevTypuZadanky(m_typ));
  m_vazby.nacti(*obsah);
  PoNacteni(*obsah);
  return obsah;
}

TRec_Zadanky THX_F_DESK16_Zadanka::SestavRec_Zadanky(const TObsahZadanky &obsah) const {
  return SestavRadekZadanky(obsah, m_typ, PacientKarty().id, HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString());
}

// ----- defaults -----

TRec_Kartoteka THX_F_DESK16_Zadanka::PacientKarty() const {
  // The patient comes from a replaceable source that is asked at each call. When none is set, an
  // empty record is returned and the editor works on without a patient.
  const TZdrojPacienta &z = zdrojPacientaZadanek();
  return z.pacient ? z.pacient() : TRec_Kartoteka{};
}

TRec_KartotekaEvidence THX_F_DESK16_Zadanka::KartaPacienta() const {
  const TZdrojPacienta &z = zdrojPacientaZadanek();
  return z.karta ? z.karta() : TRec_KartotekaEvidence{};
}

// The namespace is needed: the method has the same name as the free function and would otherwise
// hide it.
QString THX_F_DESK16_Zadanka::JmenoPacienta() const { return zadanky::JmenoPacienta(PacientKarty()); }

QString THX_F_DESK16_Zadanka::AdresaPrechodna() const { return zadanky::AdresaPrechodna(PacientKarty()); }

QString THX_F_DESK16_Zadanka::AdresaTrvala() const { return zadanky::AdresaTrvala(PacientKarty()); }

QStringList THX_F_DESK16_Zadanka::VychoziDiagnozy(int pocet) const { return VychoziDiagnozyZadanky(pocet); }

void THX_F_DESK16_Zadanka::DoplnDiagnozy(TObsahZadanky &obsah, const QStringList &prvky) const {
  const QStringList dia = VychoziDiagnozy(int(prvky.size()));
  // Elements beyond the diagnoses found are set to empty text, not left as they were. One
  // diagnosis for three elements fills the first and clears the other two.
  for (qsizetype i = 0; i < prvky.size(); ++i)
    obsah.NastavText(prvky.at(i), dia.value(i));
}

bool THX_F_DESK16_Zadanka::DoplnPojisteni(TObsahZadanky &obsah) const {
  return DoplnPojisteniZadanky(obsah, PacientKarty().id);
}

void THX_F_DESK16_Zadanka::DoplnZadatele(TObsahZadanky &obsah) const {
  DoplnZadateleZadanky(obsah, HX_F_DM ? HX_F_DM->Rec_Param_DokPoj.ICP : QString());
}

void THX_F_DESK16_Zadanka::DoplnIdentitu(TObsahZadanky &obsah) const {
  DoplnIdentituZadanky(obsah, PacientKarty());
}

qint32 THX_F_DESK16_Zadanka::StariPacienta() const {
  return zadanky::StariPacienta(PacientKarty().datNar, TDateTime::today());
}

void THX_F_DESK16_Zadanka::VychoziZadatel(TObsahZadanky &obsah, bool) const { DoplnZadatele(obsah); }

// Sets what must be current in both a new request and a copy: today's date, the insurance, the
// requester and the patient. For a copy it overwrites what was read from the original. Elements
// that the type does not have are passed over, except that the insurance is left to its own
// method.
void THX_F_DESK16_Zadanka::doplnHlavicku(TObsahZadanky &obsah, bool kopie) const {
  if (TDateTime *d = obsah.Pole<TDateTime>(u"datZad"))
    *d = TDateTime::today();
  DoplnPojisteni(obsah);
  if (obsah.Typ().maZadatele)
    VychoziZadatel(obsah, kopie);
  if (obsah.Ma(u"pacient"))
    obsah.NastavText(u"pacient", m_pacientSAdresou ? SpojTexty({JmenoPacienta(), AdresaPrechodna()}, QStringLiteral("; "))
                                                   : JmenoPacienta());
}

void THX_F_DESK16_Zadanka::VychoziNove(TObsahZadanky &obsah) { DoplnDiagnozy(obsah, m_diagnozyNove); }

// By default a copy adds nothing more; the rest of its content, diagnoses included, stays as in
// the original.
void THX_F_DESK16_Zadanka::VychoziKopie(TObsahZadanky &) {}

// May be null when the type has neither a first box set nor a main diagnosis; ZobrazPole allows
// for that.
QWidget *THX_F_DESK16_Zadanka::PrvniPole() const { return m_prvniPole ? m_prvniPole : E_Dia; }

// An empty main diagnosis comes first, since it was not filled from the defaults; otherwise work
// starts at the usual first box.
QWidget *THX_F_DESK16_Zadanka::FokusNove(const TObsahZadanky &obsah) const {
  if (E_Dia && obsah.Text(u"dia").isEmpty())
    return E_Dia;
  return PrvniPole();
}

// ----- the entry operations -----

bool THX_F_DESK16_Zadanka::prectiObsah(const TRec_Zadanky &zadanka, TObsahZadanky &obsah, const QString &titulek) {
  try {
    obsah.Cti(zadanka.dataZadanky);
    return true;
  } catch (EHX_Zadanka &e) {
    // The date of the request is added to the error, so the user can tell which one could not be
    // read.
    e.doplnDatum(zadanka.datZad);
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, e.zprava()});
    return false;
  }
}

// Lets go of the row lock, if there is one. The window is used again for other requests, so the
// operations that load one call this before they fill the boxes.
void THX_F_DESK16_Zadanka::ukonciOpravu() { m_zamek.reset(); }

// Shows a stored request read-only. The row is read again from the database, and if that fails the
// one passed in is used. Content that cannot be read closes the window after a message.
void THX_F_DESK16_Zadanka::DetailZadanky(const TRec_Zadanky &zadanka, const QDomElement &uzel,
                                         TUkonceniCallBack callBack) {
  ukonciOpravu();
  NastaveniZadanek = uzel;
  UkonceniCallBack = std::move(callBack);
  zobraz();
  // From now on a correction or a copy in this window offers Back, and printing takes the stored
  // row.
  RezimDetailZadanky = true;
  TypOperace = OperaceDetail;
  NastavRezim();
  TRec_Zadanky radek = zadanka;
  try {
    NactiZadanku(ADO_Spojeni.db(), zadanka.id, radek);
  } catch (const std::exception &) {
    // The row as the page read it serves.
  }
  auto obsah = TObsahZadanky::Vytvor(m_typ);
  if (!prectiObsah(radek, *obsah, QStringLiteral("Detail žádanky"))) {
    zavri();
    return;
  }
  NaplnFormular(*obsah);
  m_obsah = std::move(obsah);
  ZobrazNeplatnost(radek.neplatna);
  // This is the row that correction, copy, print and Back work with, so it is replaced only when
  // the content was read well.
  Akt_Rec_Zadanky = radek;
  // Filling the boxes is not the user's change, so the changes are forgotten after it and not
  // before.
  ZapomenZmeny();
  B_Zavrit->setFocus();
}

// Opens a stored request for changes under a row lock. The age of the request is checked first,
// then its content is read, and only then is the row locked, so a request that cannot be edited
// anyway does not hold a lock.
void THX_F_DESK16_Zadanka::OpravaZadanky(const TRec_Zadanky &zadanka, const QDomElement &uzel,
                                         TUkonceniCallBack callBack) {
  NastaveniZadanek = uzel;
  UkonceniCallBack = std::move(callBack);
  if (!LzeOpravitZadanku(m_typ, zadanka.datZad)) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Oprava žádanky"),
                                QStringLiteral("Žádanka z jiných dnů nelze opravovat!")});
    // When the window already holds a request, the callback returns to it; a window with nothing
    // in it is closed.
    if (UkonceniCallBack && !Akt_Rec_Zadanky.id.isNull())
      UkonceniCallBack(Akt_Rec_Zadanky);
    else
      zavri();
    return;
  }
  ukonciOpravu();
  zobraz();
  TypOperace = OperaceOprava;
  NastavRezim();
  TRec_Zadanky radek = zadanka;
  auto obsah = TObsahZadanky::Vytvor(m_typ);
  if (!prectiObsah(radek, *obsah, QStringLiteral("Oprava žádanky"))) {
    zavri();
    return;
  }
  // The row is locked for the correction; the lock ends with the save or with the way back.
  bool zamceno = false;
  if (HX_F_DM) {
    try {
      m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
      // The form takes no input while the lock is being obtained. An exception is caught before
      // the line that enables it again, so the form cannot stay disabled.
      setEnabled(false);
      zamceno = m_zamek->zamkni([&] { return ZamkniZadanku(ADO_SpojeniUpdate.db(), zadanka.id, radek); });
    } catch (const std::exception &) {
      zamceno = false;
    }
    setEnabled(true);
  }
  // Without a database no lock can be had either; the window then closes without the message about
  // a locked row.
  if (!zamceno) {
    m_zamek.reset();
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    zavri();
    return;
  }
  // The content is read a second time because radek now comes from the locked row, which may have
  // changed since the caller read its copy. The boxes must show that newer state, or the save
  // would overwrite it.
  if (!prectiObsah(radek, *obsah, QStringLiteral("Oprava žádanky"))) {
    m_zamek.reset();
    zavri();
    return;
  }
  NaplnFormular(*obsah);
  m_obsah = std::move(obsah);
  ZobrazNeplatnost(radek.neplatna);
  Akt_Rec_Zadanky = radek;
  ZapomenZmeny();
  ZobrazPole(PrvniPole());
}

void THX_F_DESK16_Zadanka::NovaZadanka(const QDomElement &uzel, TUkonceniCallBack callBack) {
  ukonciOpravu();
  NastaveniZadanek = uzel;
  UkonceniCallBack = std::move(callBack);
  zobraz();
  TypOperace = OperaceNovy;
  NastavRezim();
  // No transaction waits while the user types: the save writes in one of its own.
  auto obsah = TObsahZadanky::Vytvor(m_typ);
  obsah->NastavText(u"typ", m_typ);
  obsah->NastavText(u"nazev", NazevTypuZadanky(m_typ));
  // The defaults are laid in layers: the header, then what new requests and copies share, then
  // what belongs to new ones alone. A later step can replace the value of an earlier one, so the
  // order matters.
  doplnHlavicku(*obsah, false);
  VychoziObou(*obsah);
  VychoziNove(*obsah);
  NaplnFormular(*obsah);
  m_obsah = std::move(obsah);
  ZobrazNeplatnost(false);
  ZapomenZmeny();
  // The requester counts as complete only with all three values: number, department and symbol.
  const bool zadatel = !m_obsah->Text(u"icpZad").isEmpty() && !m_obsah->Text(u"odbZad").isEmpty() &&
                       !m_obsah->Text(u"stredZad").isEmpty();
  const bool zastavit = HX_F_DM && HX_F_DM->Rec_Param_DokPoj.VzdyZastavitNaICP;
  // The focus goes to the requester's number when something is missing there or the setting always
  // asks for a stop. With all three filled, the setting off and the diagnosis empty, it goes to
  // the diagnosis.
  ZobrazPole(E_ICPZad && (!zadatel || zastavit) ? E_ICPZad : FokusNove(*m_obsah));
}

void THX_F_DESK16_Zadanka::NovaZadankaKopie(const TRec_Zadanky &zadanka, const QDomElement &uzel,
                                            TUkonceniCallBack callBack) {
  ukonciOpravu();
  NastaveniZadanek = uzel;
  UkonceniCallBack = std::move(callBack);
  auto obsah = TObsahZadanky::Vytvor(m_typ);
  // The original is read before the window changes its mode, so one that cannot be read leaves the
  // shown boxes as they were.
  if (!prectiObsah(zadanka, *obsah, QStringLiteral("Nová žádanka - kopie")))
    return;
  zobraz();
  TypOperace = OperaceNovy;
  NastavRezim();
  // Must follow the reading of the original, as it replaces the old date, insurance, requester and
  // patient with the current ones.
  doplnHlavicku(*obsah, true);
  VychoziObou(*obsah);
  VychoziKopie(*obsah);
  NaplnFormular(*obsah);
  m_obsah = std::move(obsah);
  ZobrazNeplatnost(false);
  ZapomenZmeny();
  ZobrazPole(PrvniPole());
}

// ----- checks, save, print -----

bool THX_F_DESK16_Zadanka::KontrolaSpolecna(const TObsahZadanky &obsah, const QString &hlavni,
                                            const QStringList &nepovinne) {
  // The date is checked first because the diagnoses are then judged as of that date. A type
  // without the element passes an empty date to the check.
  const TDateTime *datum = obsah.Pole<TDateTime>(u"datZad");
  const TDateTime datZad = datum ? *datum : TDateTime();
  if (!KontrolaDatumuZadanky(datZad)) {
    ZobrazPole(E_DatZad);
    return false;
  }
  const auto boxPrvku = [this](const QString &prvek) { return m_vazby.box(prvek); };
  if (!hlavni.isEmpty() && !KontrolaDiagnozyZadanky(obsah.Text(hlavni), datZad)) {
    // The element name is turned back into its box, and the whole code is selected for overtyping.
    // The checks stop at the first failure, so the user deals with one box at a time.
    ZobrazPole(boxPrvku(hlavni), true);
    return false;
  }
  for (const QString &p : nepovinne)
    if (!KontrolaNepovinneDiagnozyZadanky(obsah.Text(p), datZad)) {
      ZobrazPole(boxPrvku(p), true);
      return false;
    }
  return true;
}

// The usual check uses the main diagnosis set for the type and the optional ones gathered by
// Diagnozy.
bool THX_F_DESK16_Zadanka::KontrolaZadanky(const TObsahZadanky &obsah) {
  return KontrolaSpolecna(obsah, m_hlavniDiagnoza, m_nepovinneDiagnozy);
}

// Reads the boxes, checks them and writes the row. True means the row is stored; after false the
// boxes and the lock are left to the user for another try, unless the window shows a detail, where
// nothing is saved at all.
bool THX_F_DESK16_Zadanka::UlozZadanku() {
  if (TypOperace == OperaceDetail)
    return false;
  std::unique_ptr<TObsahZadanky> obsah = NactiFormular();
  TRec_Zadanky radek = SestavRec_Zadanky(*obsah);
  // Set before the check, so the row being saved is already there while KontrolaZadanky runs.
  Rec_Zadanky = radek;
  if (!KontrolaZadanky(*obsah))
    return false;
  radek.UserName = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  try {
    // Thrown inside the block on purpose of one path: a missing database ends in the same message
    // as a failed write.
    if (!HX_F_DM)
      throw std::runtime_error("Databáze není připojena.");
    ZapisZadanky(ADO_SpojeniUpdate.db(), radek, TypOperace, Akt_Rec_Zadanky, m_zamek, obsah->Typ().maZadatele);
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení žádanky"),
                                QStringLiteral("Při pokusu o uložení žádanky došlo k chybě!\n") +
                                    QString::fromUtf8(e.what()) + QStringLiteral("\n\nŽádanka nebyla uložena!")});
    return false;
  }
  // The window takes over the new state only after the write has succeeded. After an error
  // Akt_Rec_Zadanky and m_obsah still describe the request as it was before.
  Rec_Zadanky = radek;
  Akt_Rec_Zadanky = radek;
  m_obsah = std::move(obsah);
  ZapomenZmeny();
  return true;
}

void THX_F_DESK16_Zadanka::vytiskni(const TRec_Zadanky &zadanka) {
  VytiskniZadanku(zadanka, PacientKarty(), NastaveniZadanek, this);
}

// Prints only what has been stored, so a failed save means no print and the window stays open.
void THX_F_DESK16_Zadanka::UlozATiskni() {
  if (!UlozZadanku())
    return;
  vytiskni(Akt_Rec_Zadanky);
  zavri();
}

void THX_F_DESK16_Zadanka::TiskniZadanku() {
  if (RezimDetailZadanky && !Akt_Rec_Zadanky.id.isNull()) {
    vytiskni(Akt_Rec_Zadanky);
    return;
  }
  // A request that is not stored is put together from the boxes and printed after the same checks
  // as a save. Nothing is written to the database.
  std::unique_ptr<TObsahZadanky> obsah = NactiFormular();
  if (!KontrolaZadanky(*obsah))
    return;
  vytiskni(SestavRec_Zadanky(*obsah));
}

void THX_F_DESK16_Zadanka::ZpetNaDetail(const TRec_Zadanky &zadanka) {
  ukonciOpravu();
  DetailZadanky(zadanka, NastaveniZadanek, {});
}

void THX_F_DESK16_Zadanka::zpet() {
  if (!UkonceniCallBack) {
    zavri();
    return;
  }
  try {
    // A copy in progress has not touched Akt_Rec_Zadanky, so Back from it leads to the original
    // request.
    UkonceniCallBack(Akt_Rec_Zadanky);
  } catch (...) {
  }
}

// Closing by the program: the changes are forgotten and the lock released before the window
// closes, with no call of PredZavrenim.
void THX_F_DESK16_Zadanka::zavri() {
  ZapomenZmeny();
  ukonciOpravu();
  Zavri();
}

// ----- the requester -----

void THX_F_DESK16_Zadanka::VyberICPZad() {
  // A type may have no requester boxes, and in the detail they are read-only; the list is offered
  // in neither case.
  if (E_ICPZad && E_ICPZad->isEnabled() && !E_ICPZad->isReadOnly())
    hx::ciselniky::VyberKodCisLek_ComboEdit(E_ICPZad);
}

void THX_F_DESK16_Zadanka::VyberOdbZad() {
  if (E_OdbZad && E_OdbZad->isEnabled() && !E_OdbZad->isReadOnly())
    hx::ciselniky::VyberKodCisODB_ComboEdit(E_OdbZad);
}

void THX_F_DESK16_Zadanka::VyberStredZad() {
  if (E_StredZad && E_StredZad->isEnabled() && !E_StredZad->isReadOnly())
    hx::ciselniky::VyberKodCisVar_ComboEdit(E_StredZad);
}

// Looks up the requester by number as of the date of the request, or as of today when there is no
// date box. It is only a help with typing, so an empty or unknown number or a database error ends
// it without a message. Testing E_ICPZad is enough, since Zadatel creates the three boxes
// together.
void THX_F_DESK16_Zadanka::DoplnOdbStredZad() {
  if (!E_ICPZad)
    return;
  TRec_CisLek lek;
  lek.kod_icl = hx::ui::HodnotaMasky(E_ICPZad);
  lek.datz = E_DatZad ? E_DatZad->Datum().datePart() : TDateTime::today();
  try {
    if (lek.kod_icl.isEmpty() || !NactiRec_CisLek(lek))
      return;
  } catch (const std::exception &) {
    return;
  }
  // Each value is filled in only where its box is empty, so what the user typed stays. With a
  // department typed and no symbol, only the symbol is added.
  if (hx::ui::HodnotaMasky(E_OdbZad).isEmpty())
    E_OdbZad->setText(lek.kod_odb);
  if (hx::ui::HodnotaMasky(E_StredZad).isEmpty())
    E_StredZad->setText(lek.kod_var);
}

} // namespace hx::desk::zadanky
