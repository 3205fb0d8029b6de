// The desk's page "MUDr.".
#include "desk/HX_U_DESK17.h"

#include "desk/HX_U_DESK172.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/data/records_patients.h"
#include "print/HX_U_REP01.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/zprava.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

// Lets the doctor type a plain-text report for the open patient and the user's circle, save it,
// drop the change or print it. NactiNalez fills the editor, and the first change the user makes
// reaches zmenaTextu, which opens the update connection, locks the stored row and sets AktRezim to
// 1. From then on m_zamek, AktRezim and NalezZmenen belong together until ukonciZmenu clears them
// after a save, a confirmed discard or the closing of the patient. PlneniNalezu has to be true
// while code changes the text, otherwise zmenaTextu takes it for typing. Setting JeNalez to false
// makes the next NactiNalez read the database again.
THX_F_DESK17::THX_F_DESK17(QWidget *parent) : TStranaDesky(parent) {
  setObjectName(QStringLiteral("HX_FR_DESK17"));
  NastavTitulek(QStringLiteral("MUDr."));
  const auto akce = [this](const char *nazev, const QString &text, const QString &napoveda, const QKeySequence &k) {
    return hx::ui::akceOkna(this, nazev, text, napoveda, k);
  };
  Act_Nalez_Ulozeni = akce("Act_Nalez_Ulozeni", QStringLiteral("Uložení"), QStringLiteral("Uložení nálezu"), Qt::Key_F2);
  Act_Nalez_Zpet = akce("Act_Nalez_Zpet", QStringLiteral("Zpět"), QStringLiteral("Zpět bez uložení nálezu"), Qt::Key_Escape);
  Act_Nalez_Kopirovat = akce("Act_Nalez_Kopirovat", QStringLiteral("Kopírovat"), QStringLiteral("Kopírovat do schránky"),
                             QKeySequence(Qt::CTRL | Qt::Key_C));
  Act_Nalez_Vyjmout = akce("Act_Nalez_Vyjmout", QStringLiteral("Vyjmout"),
                           QStringLiteral("Vyjmout a kopírovat do schránky"), QKeySequence(Qt::CTRL | Qt::Key_X));
  Act_Nalez_Vlozit = akce("Act_Nalez_Vlozit", QStringLiteral("Vložit"), QStringLiteral("Vložit ze schránky"),
                          QKeySequence(Qt::CTRL | Qt::Key_V));
  Act_Nalez_TextZpet = akce("Act_Nalez_TextZpet", QStringLiteral("Zpět"), QStringLiteral("Zpět úpravy textu"),
                            QKeySequence(Qt::CTRL | Qt::Key_Z));
  Act_Nalez_TextVpred = akce("Act_Nalez_TextVpred", QStringLiteral("Obnovit \"Zpět\""),
                             QStringLiteral("Obnovit úpravy textu (zrušit \"Zpět\")"), QKeySequence(Qt::CTRL | Qt::Key_Y));
  Act_Nalez_Tisk_Header = akce("Act_Nalez_Tisk_Header", QStringLiteral("Tisk s hlavičkou"),
                               QStringLiteral("Tisk nálezu s hlavičkou"), QKeySequence(Qt::ALT | Qt::Key_F9));
  Act_Nalez_Tisk_NoHeader = akce("Act_Nalez_Tisk_NoHeader", QStringLiteral("Tisk"), QStringLiteral("Tisk nálezu"),
                                 Qt::Key_F9);
  connect(Act_Nalez_Tisk_Header, &QAction::triggered, this, [this] { TiskNalezu(true); });
  connect(Act_Nalez_Tisk_NoHeader, &QAction::triggered, this, [this] { TiskNalezu(false); });
  connect(Act_Nalez_Ulozeni, &QAction::triggered, this, &THX_F_DESK17::UlozeniNalezu);
  connect(Act_Nalez_Zpet, &QAction::triggered, this, &THX_F_DESK17::ZpetNalez);
  PABar_MUDR = hx::desk::NabidkaStrany(this, QStringLiteral("MUDr."), QStringLiteral("PABar_MUDR"),
                                       {{Act_Nalez_Ulozeni, Act_Nalez_Zpet},
                                        {Act_Nalez_Kopirovat, Act_Nalez_Vyjmout, Act_Nalez_Vlozit},
                                        {Act_Nalez_TextZpet, Act_Nalez_TextVpred},
                                        {Act_Nalez_Tisk_Header, Act_Nalez_Tisk_NoHeader}});

  auto *l = new QVBoxLayout(this);
  auto *lista = new QToolBar(this);
  lista->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  lista->addActions({Act_Nalez_Ulozeni, Act_Nalez_Zpet, Act_Nalez_Tisk_Header, Act_Nalez_Tisk_NoHeader,
                     Act_Nalez_Kopirovat, Act_Nalez_Vyjmout, Act_Nalez_Vlozit, Act_Nalez_TextZpet, Act_Nalez_TextVpred});
  l->addWidget(lista);
  E_TextNalez = new QPlainTextEdit(this);
  E_TextNalez->setObjectName(QStringLiteral("E_TextNalez"));
  // Tab belongs to the report here: it inserts a tab character and does not move the focus to the
  // next control.
  E_TextNalez->setTabChangesFocus(false);
  l->addWidget(E_TextNalez, 1);
  // The editor's built-in menu is replaced by the page's own, so right-click offers the same
  // actions, with the same enabled states, as the toolbar.
  E_TextNalez->setContextMenuPolicy(Qt::CustomContextMenu);
  E_TextNalez->installEventFilter(this);
  connect(E_TextNalez, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PABar_MUDR->exec(E_TextNalez->mapToGlobal(p)); });
  connect(E_TextNalez, &QPlainTextEdit::textChanged, this, &THX_F_DESK17::zmenaTextu);
  connect(Act_Nalez_Kopirovat, &QAction::triggered, E_TextNalez, &QPlainTextEdit::copy);
  connect(Act_Nalez_Vyjmout, &QAction::triggered, E_TextNalez, &QPlainTextEdit::cut);
  connect(Act_Nalez_Vlozit, &QAction::triggered, E_TextNalez, &QPlainTextEdit::paste);
  connect(Act_Nalez_TextZpet, &QAction::triggered, E_TextNalez, &QPlainTextEdit::undo);
  connect(Act_Nalez_TextVpred, &QAction::triggered, E_TextNalez, &QPlainTextEdit::redo);
  // The document reports undo and redo only when their availability changes, so the last value is
  // kept for NastavStavSchranky, which also runs for other reasons.
  connect(E_TextNalez, &QPlainTextEdit::undoAvailable, this, [this](bool b) {
    m_zpetMozne = b;
    NastavStavSchranky();
  });
  connect(E_TextNalez, &QPlainTextEdit::redoAvailable, this, [this](bool b) {
    m_vpredMozne = b;
    NastavStavSchranky();
  });
  connect(E_TextNalez, &QPlainTextEdit::selectionChanged, this, &THX_F_DESK17::NastavStavSchranky);
  // The clipboard also changes through other programs, and Paste has to follow that without any
  // event in the editor.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &THX_F_DESK17::NastavStavSchranky);
  NastavStavSchranky();
}

// Focus, enabled and read-only changes have no signal on the editor, so they are caught here to
// refresh the clipboard actions. Nothing is consumed: events go on to the base class.
bool THX_F_DESK17::eventFilter(QObject *o, QEvent *e) {
  if (o == E_TextNalez) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut || e->type() == QEvent::EnabledChange ||
        e->type() == QEvent::ReadOnlyChange)
      // After the editor's own handling, so that its focus is what the states read.
      QMetaObject::invokeMethod(this, &THX_F_DESK17::NastavStavSchranky, Qt::QueuedConnection);
    if (e->type() == QEvent::KeyPress) {
      const auto *k = static_cast<QKeyEvent *>(e);
      const QString t = k->text();
      const QChar znak = t.size() == 1 ? t.at(0) : QChar();
      const bool zacatekSlova = !znak.isNull() && (znak.isLetterOrNumber() || JeZnakVyhledavani(znak)) &&
                                znak != QLatin1Char(' ');
      // A word after a line break or a blank starts a new undo step: one undo takes back about a word or a line.
      if (zacatekSlova && (LastKey == Qt::Key_Return || LastKey == Qt::Key_Enter || LastKey == Qt::Key_Space))
        E_TextNalez->document()->setModified(false);
      LastKey = static_cast<quint16>(k->key());
    }
  }
  return TStranaDesky::eventFilter(o, e);
}

// Works out the states afresh from the editor and the clipboard, so it may be called at any time
// and in any order. A disabled action does not answer its shortcut, so the focus test also keeps
// Ctrl+C pressed in another field from copying out of the report.
void THX_F_DESK17::NastavStavSchranky() {
  const bool pacient = PacientOtevren();
  const bool fokus = E_TextNalez->hasFocus();
  const bool zapis = E_TextNalez->isEnabled() && !E_TextNalez->isReadOnly();
  const bool vyber = E_TextNalez->textCursor().hasSelection();
  // The clipboard may hand back no data object at all, hence the null test before hasText below.
  const QMimeData *schranka = QGuiApplication::clipboard()->mimeData();
  Act_Nalez_Kopirovat->setEnabled(fokus && pacient && vyber);
  Act_Nalez_Vyjmout->setEnabled(fokus && pacient && vyber && zapis);
  Act_Nalez_Vlozit->setEnabled(fokus && zapis && schranka && schranka->hasText());
  Act_Nalez_TextZpet->setEnabled(zapis && m_zpetMozne);
  Act_Nalez_TextVpred->setEnabled(zapis && m_vpredMozne);
}

THX_F_DESK17::~THX_F_DESK17() = default;

void THX_F_DESK17::FrameCreate(QWidget *Form) {
  TStranaDesky::FrameCreate(Form);
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
  // The editor stays closed until NactiNalez finds a patient open.
  E_TextNalez->setEnabled(false);
  NastavStavAkci();
}

void THX_F_DESK17::FrameDestroy() {
  // The lock works on the database of ADO_SpojeniUpdate, so it has to go before that connection is
  // ended. ukonciZmenu keeps the same order.
  m_zamek.reset();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
  TStranaDesky::FrameDestroy();
}

// The circle is part of the key under which the report is both read and written, so NactiNalez and
// UlozeniNalezu have to take it from here. Without the data module it is empty.
QString THX_F_DESK17::okruh() const { return HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.okruh_MUDR.trimmed() : QString(); }

// Reads the report only while JeNalez is false; otherwise it just refreshes the editor's state. A
// patient with no report leaves JeNalez false and the editor empty, so the next call asks the
// database again.
void THX_F_DESK17::NactiNalez() {
  if (!JeNalez) {
    PlneniNalezu = true;
    if (PacientOtevren() && ADO_Spojeni.jePripojeno()) {
      // A fresh read of a patient's report asks for the caret at its end. The request is met once,
      // further down, when the editor is enabled.
      NastavitPozici = true;
      const TRec_Kartoteka p = Pacient();
      JeNalez = hx::desk::NactiZpravuLekare(ADO_Spojeni.db(), p.id, p.rodCis, okruh(), m_zprava);
    } else {
      m_zprava = {};
      JeNalez = false;
    }
    E_TextNalez->setPlainText(m_zprava.ttt);
    PlneniNalezu = false;
  }
  E_TextNalez->setEnabled(PacientOtevren());
  if (E_TextNalez->isEnabled() && NastavitPozici) {
    E_TextNalez->moveCursor(QTextCursor::End);
    E_TextNalez->ensureCursorVisible();
    E_TextNalez->setFocus();
    AktivniPrvek = E_TextNalez;
    NastavitPozici = false;
  }
  NastavStavAkci();
}

// Turns the first change by the user into an edit. Later changes return at once because AktRezim
// is already 1, so one lock covers the whole edit.
void THX_F_DESK17::zmenaTextu() {
  if (PlneniNalezu || !PacientOtevren() || !JeAktivniStrana || AktRezim == 1 || !HX_F_DM)
    return;
  HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
  m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
  bool zamceno = true;
  // A report already stored has a nonzero id and its row is locked. A new one has no row to lock,
  // so zahaj is called alone.
  if (m_zprava.id) {
    const qint32 id = m_zprava.id;
    zamceno = m_zamek->zamkni([&] { return hx::desk::ZamkniZpravuLekare(ADO_SpojeniUpdate.db(), id); });
  } else {
    m_zamek->zahaj();
  }
  if (!zamceno) {
    m_zamek.reset();
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->ZobrazInfZamceno();
    // The character that started the edit is taken back, so the editor again shows the text as
    // loaded. The undo itself fires textChanged, and without PlneniNalezu it would try for the
    // lock a second time.
    PlneniNalezu = true;
    E_TextNalez->undo();
    PlneniNalezu = false;
    return;
  }
  AktRezim = 1;
  NalezZmenen = true;
  NastavStavAkci();
}

// Save and Back wait for a change, while printing needs just an open patient, because it takes the
// text from the editor whether saved or not.
void THX_F_DESK17::NastavStavAkci() {
  const bool pacient = PacientOtevren();
  Act_Nalez_Ulozeni->setEnabled(pacient && NalezZmenen);
  Act_Nalez_Zpet->setEnabled(pacient && NalezZmenen);
  Act_Nalez_Tisk_Header->setEnabled(pacient);
  Act_Nalez_Tisk_NoHeader->setEnabled(pacient);
  NastavStavSchranky();
}

// With the text "ABCDEF" and no selection, a caret after "C" gives "DEF", and a caret at the very
// end gives an empty string.
QString THX_F_DESK17::TextKTisku() const {
  const QTextCursor c = E_TextNalez->textCursor();
  // Going through the fragment turns paragraph breaks into ordinary line feeds;
  // QTextCursor::selectedText would return Unicode paragraph separators.
  if (c.hasSelection())
    return c.selection().toPlainText();
  return E_TextNalez->toPlainText().mid(c.position());
}

void THX_F_DESK17::TiskNalezu(bool hlavicka) {
  if (!PacientOtevren() || !HX_F_DM)
    return;
  const TRec_Param_TiskDokum &v = HX_F_DM->Rec_Param_TiskDokum;
  TRec_DESK172 nastaveni;
  // The stored format is text and the record's is a number: "A5" becomes 2, and anything else,
  // even an empty value, becomes 1 for A4.
  nastaveni.Format = v.MUDrTiskFormatA4A5 == QStringLiteral("A5") ? 2 : 1;
  nastaveni.Hlavicka = hlavicka;
  nastaveni.ZobrazeniNahledu = v.MUDrTiskZobrazeniNahledu;
  nastaveni.TiskNaVychoziTiskarnu = v.MUDrTiskNaVychoziTiskarnu;
  nastaveni.ZvolenaTiskarna = v.MUDrTiskZvolenaTiskarna;
  {
    // The dialog lives in its own block, so it is gone before the report opens. Cancelling it ends
    // the printing here.
    THX_F_DESK172 dialog(this);
    if (!dialog.ZadejPozici(nastaveni))
      return;
  }
  THX_F_REP01 sestava(this);
  if (!sestava.VyberSestavu(hx::desk::NazevSestavyZpravy(nastaveni.Format, nastaveni.Hlavicka)))
    return;
  const TRec_Kartoteka p = Pacient();
  TRec_KartotekaPojisteni pojisteni;
  pojisteni.pacId = p.id;
  pojisteni.datz = TDateTime::today();
  // The insurance valid today is looked up; when none is found the report is still printed, with
  // an empty insurer code.
  const QString kodPoj = NactiRec_KartotekaPojisteni(pojisteni) ? pojisteni.kodPoj : QString();
  const auto parametry = hx::desk::ParametryTiskuZpravy(p, nastaveni.Pozice, kodPoj, TextKTisku());
  for (auto i = parametry.begin(); i != parametry.end(); ++i)
    sestava.Parametry.insert(i.key(), i.value());
  if (nastaveni.ZobrazeniNahledu)
    sestava.VytvorSestavu(AkceSestavaProhlizeni, true, QString(), 1, false);
  else
    sestava.VytvorSestavu(AkceSestavaTisk, false, nastaveni.TiskNaVychoziTiskarnu ? QString() : nastaveni.ZvolenaTiskarna,
                          1, true);
}

// The one way out of an edit, whether saved or dropped. It leaves the text and JeNalez alone, so
// the caller decides whether to reload or clear.
void THX_F_DESK17::ukonciZmenu() {
  m_zamek.reset();
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
  AktRezim = 0;
  NalezZmenen = false;
}

bool THX_F_DESK17::UlozeniNalezu() {
  if (AktRezim != 1 || !m_zamek)
    return false;
  const TRec_Kartoteka p = Pacient();
  // The write works on a copy. If it throws, m_zprava still describes the report as loaded, and
  // its id decides below how the edit goes on.
  hx::desk::TZpravaLekare z = m_zprava;
  try {
    m_zamek->obnov();
    hx::desk::ZapisZpravuLekare(ADO_SpojeniUpdate.db(), z, p.id, p.rodCis, okruh(), E_TextNalez->toPlainText());
    m_zamek->potvrd();
  } catch (const std::exception &e) {
    // The lock is let go before the message appears, so it is not held while the user reads.
    // AktRezim stays 1 and the typed text stays in the editor, ready for another save.
    m_zamek->uvolni();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení nálezu"),
                                QStringLiteral("Při pokusu o uložení nálezu došlo k chybě!\n") +
                                    QString::fromUtf8(e.what()) + QStringLiteral("\n\nNález nebyl uložen!")});
    // The change goes on under the lock taken again.
    if (m_zprava.id) {
      const qint32 id = m_zprava.id;
      if (!m_zamek->zamkni([&] { return hx::desk::ZamkniZpravuLekare(ADO_SpojeniUpdate.db(), id); }))
        m_zamek->zahaj();
    } else {
      m_zamek->zahaj();
    }
    return false;
  }
  m_zprava = z;
  ukonciZmenu();
  // The report is read back from the database, so the editor and m_zprava show what was really
  // stored.
  JeNalez = false;
  NactiNalez();
  return true;
}

// True means that no change is open any more, which also holds when there was none. The stored
// text then comes back through NactiNalez.
bool THX_F_DESK17::ZpetNalez() {
  if (AktRezim != 1)
    return true;
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Uzavření změněného nálezu"),
                                  QStringLiteral("Opravdu si přejete uzavřít změněný nález bez uložení?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return false;
  ukonciZmenu();
  JeNalez = false;
  NactiNalez();
  return true;
}

// An edit left open on an earlier visit is kept: the report is loaded only when no change is in
// progress.
void THX_F_DESK17::Aktivace() {
  JeAktivniStrana = true;
  if (AktRezim != 1)
    NactiNalez();
  E_TextNalez->setEnabled(PacientOtevren());
  ObnovAktivniPrvek();
  NastavStavAkci();
}

bool THX_F_DESK17::Deaktivace() {
  ZapamatujAktivniPrvek();
  JeAktivniStrana = false;
  return true;
}

// False means the user chose to keep the unsaved change. With no edit open, dropping JeNalez is
// enough, because the next NactiNalez then loads the report of whichever patient is open.
bool THX_F_DESK17::UzavreniPacienta() {
  if (AktRezim != 1) {
    JeNalez = false;
    return true;
  }
  PrenesDopredu();
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Uzavření změněného nálezu"),
                                  QStringLiteral("Opravdu si přejete uzavřít změněný nález bez uložení?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return false;
  ukonciZmenu();
  // Clearing the editor also fires textChanged, and the flag keeps that from starting a new edit.
  PlneniNalezu = true;
  E_TextNalez->clear();
  PlneniNalezu = false;
  m_zprava = {};
  JeNalez = false;
  NastavitPozici = true;
  return true;
}

void THX_F_DESK17::AktualizaceKarty() {
  NactiNalez();
  E_TextNalez->setEnabled(PacientOtevren());
  NastavStavAkci();
}

namespace hx::desk {

void RegistrujStranuZpravyLekare() {
  tovarnyStran().insert(QStringLiteral("THX_F_DESK17"), [](QWidget *p) { return new THX_F_DESK17(p); });
  for (const QString &format : {QStringLiteral("A4"), QStringLiteral("A5")})
    for (const bool hlavicka : {true, false}) {
      // Format and header give four names, built by the same function and the same numbers (1 for
      // A4, 2 for A5) that TiskNalezu uses when it selects the report, so the two places have to
      // change together.
      const QString nazev = NazevSestavyZpravy(format == QStringLiteral("A5") ? 2 : 1, hlavicka);
      hx::tisk::ZapisSestavuZeSouboru(nazev, QStringLiteral(":/desk/") + nazev + QStringLiteral(".hxs"));
    }
}

} // namespace hx::desk
