// The consult report frame of the patient card's laboratory page.
#include "comm/lab/HX_U_KONZVYS01.h"

#include "comm/lab/HX_U_KONZVYS02.h"
#include "comm/lab/konzultace.h"
#include "comm/lab/tisk_vysledku.h"
#include "core/data/records_requestforms.h"
#include "desk/rozhrani_desky.h"
#include "print/HX_U_REP01.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

// Shows one consult report read-only and lets the user print it or copy its text, whole or
// selected, to the clipboard or into the patient's note. FrameCreate has to run before a report is
// loaded, because it sets up the connection that db() falls back on. NactiAktVysledky then rereads
// the report by its id into Akt_Rec_KonzZpravy, from which zobraz fills the fields and TiskZpravy
// prints. NastavAkce derives the state of the copying actions from that record, m_aktivni,
// AktFunkcnost, the selection and the desk, so the methods that change the report or activate the
// frame end by calling it.
THX_F_KONZVYS01::THX_F_KONZVYS01(QWidget *parent) : TRamecLaboratore(parent) {
  setObjectName(QStringLiteral("HX_F_KONZVYS01"));
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  Act_Tisk = akce("Act_Tisk", QStringLiteral("Tisk výsledku"), QStringLiteral("Tisk výsledku"));
  Act_Tisk->setShortcut(Qt::Key_F9);
  Act_PrepisDoDekursu = akce("Act_PrepisDoDekursu", QStringLiteral("Přepis do dekursu"),
                             QStringLiteral("Přepis textu výsledku vyšetření do dekursu"));
  Act_PrepisDoSchranky = akce("Act_PrepisDoSchranky", QStringLiteral("Přepis do schránky"),
                              QStringLiteral("Přepis textu výsledku vyšetření do schránky"));
  Act_PrepisVyberuDoDekursu = akce("Act_PrepisVyberuDoDekursu", QStringLiteral("Přepis výběru do dekursu"),
                                   QStringLiteral("Přepis výběru textu výsledku vyšetření do dekursu"));
  Act_PrepisVyberuDoSchranky = akce("Act_PrepisVyberuDoSchranky", QStringLiteral("Přepis výběru do schránky"),
                                    QStringLiteral("Přepis výběru textu výsledku vyšetření do schránky"));
  ToolBar = new QToolBar(this);
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ToolBar->addAction(Act_Tisk);
  ToolBar->addSeparator();
  ToolBar->addAction(Act_PrepisDoDekursu);
  ToolBar->addAction(Act_PrepisDoSchranky);
  ToolBar->addSeparator();
  ToolBar->addAction(Act_PrepisVyberuDoDekursu);
  ToolBar->addAction(Act_PrepisVyberuDoSchranky);
  l->addWidget(ToolBar);

  auto *g = new QGridLayout;
  g->setContentsMargins(4, 2, 4, 4);
  auto pole = [this](const char *jmeno) {
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setReadOnly(true);
    return e;
  };
  E_NazevZpravy = pole("E_NazevZpravy");
  E_DatZpravy = pole("E_DatZpravy");
  // The width is measured in the field's own font from a sample one digit longer than the ten
  // characters of a date, plus 16 pixels for the frame and margins.
  E_DatZpravy->setFixedWidth(E_DatZpravy->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
  E_CasZpravy = pole("E_CasZpravy");
  E_CasZpravy->setFixedWidth(E_CasZpravy->fontMetrics().horizontalAdvance(QStringLiteral("00:000")) + 16);
  E_AutorZpravy = pole("E_AutorZpravy");
  g->addWidget(new QLabel(QStringLiteral("Předmět zprávy, konziliárního vyšetření:"), this), 0, 0, 1, 5);
  g->addWidget(E_NazevZpravy, 1, 0);
  g->addWidget(new QLabel(QStringLiteral("Dne:"), this), 1, 1);
  g->addWidget(E_DatZpravy, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Čas:"), this), 1, 3);
  g->addWidget(E_CasZpravy, 1, 4);
  g->addWidget(new QLabel(QStringLiteral("Autor zprávy, konziliárního vyšetření:"), this), 2, 0, 1, 5);
  g->addWidget(E_AutorZpravy, 3, 0, 1, 5);
  g->addWidget(new QLabel(QStringLiteral("Obsah zprávy, popisu konziliárního vyšetření:"), this), 4, 0, 1, 5);
  E_TextZpravy = new QTextEdit(this);
  E_TextZpravy->setObjectName(QStringLiteral("E_TextZpravy"));
  E_TextZpravy->setReadOnly(true);
  E_TextZpravy->setAcceptRichText(false);
  // Set after setReadOnly, which changes the interaction flags itself; in the other order the
  // keyboard selection would depend on what it leaves.
  E_TextZpravy->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The selection stays visible when the text loses the focus.
  QPalette p = E_TextZpravy->palette();
  p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
  E_TextZpravy->setPalette(p);
  g->addWidget(E_TextZpravy, 5, 0, 1, 5);
  g->setRowStretch(5, 1);
  g->setColumnStretch(0, 1);
  l->addLayout(g, 1);
  E_TextZpravy->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(E_TextZpravy, &QWidget::customContextMenuRequested, this, [this](const QPoint &bod) {
    // The menu lives on the stack while exec blocks. It holds the same action objects as the
    // toolbar, so both show the same enabled state.
    QMenu m(E_TextZpravy);
    m.addAction(Act_Tisk);
    m.addSeparator();
    m.addAction(Act_PrepisDoDekursu);
    m.addAction(Act_PrepisDoSchranky);
    m.addSeparator();
    m.addAction(Act_PrepisVyberuDoDekursu);
    m.addAction(Act_PrepisVyberuDoSchranky);
    // A scroll area reports this position in viewport coordinates, so the viewport does the
    // mapping, not the text edit.
    m.exec(E_TextZpravy->viewport()->mapToGlobal(bod));
  });
  connect(E_TextZpravy, &QTextEdit::selectionChanged, this, &THX_F_KONZVYS01::NastavAkce);
  connect(Act_Tisk, &QAction::triggered, this, &THX_F_KONZVYS01::TiskZpravy);
  connect(Act_PrepisDoDekursu, &QAction::triggered, this, [this] {
    const QString text = E_TextZpravy->toPlainText();
    // An empty text never reaches the note, and without a desk the action does nothing. The flag
    // is false for the whole text and true for a selection.
    if (!text.isEmpty())
      if (hx::desk::TRozhraniDesky *d = desk())
        d->VlozPlainTextDoDekursu(text, false);
  });
  connect(Act_PrepisDoSchranky, &QAction::triggered, this, [this] { doSchranky(E_TextZpravy->toPlainText()); });
  connect(Act_PrepisVyberuDoDekursu, &QAction::triggered, this, [this] {
    const QString text = vyber();
    if (!text.isEmpty())
      if (hx::desk::TRozhraniDesky *d = desk())
        d->VlozPlainTextDoDekursu(text, true);
  });
  connect(Act_PrepisVyberuDoSchranky, &QAction::triggered, this, [this] { doSchranky(vyber()); });
  // Everything starts disabled. AktivaceKONZVYS turns printing on; the copying actions wait for
  // NastavAkce to find its conditions met.
  for (QAction *a : actions())
    a->setEnabled(false);
}

THX_F_KONZVYS01::~THX_F_KONZVYS01() = default;

// A valid connection supplied in Spojeni wins over the frame's own ADO_Spojeni.
QSqlDatabase THX_F_KONZVYS01::db() const { return Spojeni.isValid() ? Spojeni : ADO_Spojeni.db(); }

void THX_F_KONZVYS01::FrameCreate(QWidget *owner) {
  prevezmiHostitele(owner);
  Akt_Rec_Kartoteka = {};
  // The frame's own connection is set up only when none was supplied. A failure is reported and
  // the frame is still shown.
  if (HX_F_DM && HX_F_DM->jePripojeno() && !Spojeni.isValid()) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Konziliární zprávy"), e.zprava()});
    }
  }
  NastavPismoTextu(E_TextZpravy);
  show();
}

// Ends ADO_Spojeni only; a connection supplied in Spojeni is not touched here.
void THX_F_KONZVYS01::FrameDestroy() {
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

void THX_F_KONZVYS01::AktivaceKONZVYS() {
  // Must precede NastavAkce, which keeps the copying actions disabled while this is false.
  m_aktivni = true;
  Act_Tisk->setEnabled(true);
  AktRezim = RezimProhlizeniVysledku;
  povedHostiteli();
  NastavAkce();
}

bool THX_F_KONZVYS01::DeaktivaceKONZVYS() {
  // The focus is taken from the whole application, so this can be null or a widget outside the
  // frame.
  AktivniPrvek = QApplication::focusWidget();
  m_aktivni = false;
  // Covers Act_Tisk too, which NastavAkce does not handle. As m_aktivni is already false, a later
  // selection change cannot enable the copying actions again.
  for (QAction *a : actions())
    a->setEnabled(false);
  return true;
}

void THX_F_KONZVYS01::NactiAktVysledky(TRec_KonzZpravy Rec_KonzZpravy) {
  Akt_Rec_KonzZpravy = Rec_KonzZpravy;
  try {
    // The row is read into a record of its own, so a read that throws cannot leave the current one
    // partly overwritten.
    TRec_KonzZpravy radek;
    if (hx::lab::NactiKonzZpravu(db(), Rec_KonzZpravy.id, radek)) {
      Akt_Rec_KonzZpravy = radek;
      zobraz();
    }
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Konziliární zprávy"), e.zprava()});
  }
  povedHostiteli();
  NastavAkce();
}

void THX_F_KONZVYS01::UvolniAktVysledky() {
  // A null id is how NastavAkce and TiskZpravy recognise that no report is loaded.
  Akt_Rec_KonzZpravy = {};
  // Nothing of the released report stays on view.
  for (QLineEdit *e : {E_NazevZpravy, E_DatZpravy, E_CasZpravy, E_AutorZpravy})
    e->clear();
  E_TextZpravy->clear();
  povedHostiteli();
  NastavAkce();
}

void THX_F_KONZVYS01::zobraz() {
  const TRec_KonzZpravy &z = Akt_Rec_KonzZpravy;
  E_NazevZpravy->setText(z.nazevZpravy);
  // Brings the start of a title longer than the field into view.
  E_NazevZpravy->setCursorPosition(0);
  E_TextZpravy->setPlainText(z.textZpravy);
  // textCursor returns a copy, so the move takes effect only through setTextCursor.
  QTextCursor c = E_TextZpravy->textCursor();
  c.movePosition(QTextCursor::Start);
  E_TextZpravy->setTextCursor(c);
  // A null or invalid date leaves both fields blank. 5 March 2024 at 8:07:30 gives "05.03.2024"
  // and "08:07"; the seconds are dropped.
  const QDateTime dat = z.datZpravy.isNull() ? QDateTime() : z.datZpravy.toDateTime();
  E_DatZpravy->setText(dat.isValid() ? dat.date().toString(QStringLiteral("dd.MM.yyyy")) : QString());
  E_CasZpravy->setText(dat.isValid() ? dat.time().toString(QStringLiteral("HH:mm")) : QString());
  E_AutorZpravy->setText(z.autorZpravy);
}

// Without a selection the result is empty, which the action writing to the note checks for.
QString THX_F_KONZVYS01::vyber() const {
  // A selection over line ends comes with paragraph separators; the note takes plain line ends.
  return E_TextZpravy->textCursor().selection().toPlainText();
}

// The state is worked out at the moment of the call. For example, an active patient card with a
// loaded report and a selection, but no note in progress, enables both clipboard actions and
// neither note action.
void THX_F_KONZVYS01::NastavAkce() {
  const bool lze = m_aktivni && AktFunkcnost == FunkcnostKartaPacienta && !Akt_Rec_KonzZpravy.id.isNull();
  const bool vyber = E_TextZpravy->textCursor().hasSelection();
  hx::desk::TRozhraniDesky *d = desk();
  const bool dekurs = lze && d && d->JeRozepsanyDekurs();
  Act_PrepisDoSchranky->setEnabled(lze);
  Act_PrepisVyberuDoSchranky->setEnabled(lze && vyber);
  Act_PrepisDoDekursu->setEnabled(dekurs);
  Act_PrepisVyberuDoDekursu->setEnabled(dekurs && vyber);
}

// Checks the id itself, because Act_Tisk is enabled on activation whether or not a report is
// loaded.
void THX_F_KONZVYS01::TiskZpravy() {
  if (Akt_Rec_KonzZpravy.id.isNull())
    return;
  TRec_KONZVYS02 nastaveni =
      HX_F_DM ? hx::lab::VychoziTiskKonzultace(HX_F_DM->Rec_Param_TiskDokum) : TRec_KONZVYS02{2, false, true, {}};
  // The dialog through the shell's window helpers, which keep its placement when it is released.
  Vytvor_HX_F_KONZVYS02();
  // The answer is kept in a variable so that the dialog is released before the early return, also
  // after a cancel.
  const bool nastaveno = HX_F_KONZVYS02 && HX_F_KONZVYS02->ZadejNastaveni(nastaveni);
  Uvolni_HX_F_KONZVYS02();
  if (!nastaveno)
    return;
  THX_F_REP01 sestava(this);
  if (!sestava.VyberSestavu(hx::lab::NazevSestavyKonzultace(nastaveni.Format)))
    return;
  const auto parametry =
      hx::lab::ParametryTiskuKonzultace(Akt_Rec_Kartoteka, Akt_Rec_KonzZpravy.nazevZpravy, Akt_Rec_KonzZpravy.textZpravy);
  for (auto i = parametry.begin(); i != parametry.end(); ++i)
    sestava.Parametry.insert(i.key(), i.value());
  // A preview passes no printer name. Direct printing passes the chosen printer, or an empty name
  // when the default one is wanted.
  if (nastaveni.ZobrazeniNahledu)
    sestava.VytvorSestavu(AkceSestavaProhlizeni, true, QString(), 1, false);
  else
    sestava.VytvorSestavu(AkceSestavaTisk, false, nastaveni.TiskNaVychoziTiskarnu ? QString() : nastaveni.ZvolenaTiskarna,
                          1, true);
  sestava.Parametry.clear();
}
