// The template codebook window.
#include "print/HX_U_SABLONY01.h"

#include "core/data/HX_U_DM.h"
#include "core/data/parametry_formularu.h"
#include "platform/system.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

// Shows the print templates in a table with a search field and runs the work on the selected row.
// Each reload goes through NactiSeznam, which fills Seznam and the table in the same order, so the
// current row number leads to the template id that correction, deletion and export use.
// Correction, creation and import pass through the report designer and reload the list when it
// reports success. Database work shares one connection, opened on first need and ended in the
// destructor. While a non-modal window is active, it also lends its actions to the main window's
// buttons.
HX_FORMULAR(THX_F_SABLONY01, HX_F_SABLONY01)

namespace {
const char *const kFiltr = "Tiskové šablony HX (*.hxs);;Všechny soubory (*.*)";
QString dokumenty() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
} // namespace

THX_F_SABLONY01::THX_F_SABLONY01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_SABLONY01"));
  setFormCaption(QStringLiteral("Číselník tiskových šablon"));
  setFormStyle(fsMDIChild);
  auto *lay = new QVBoxLayout(this);
  auto *menu = new QMenuBar(this);
  menu->setObjectName(QStringLiteral("MainMenu"));
  lay->setMenuBar(menu);
  MI_TiskoveSablony = menu->addMenu(QStringLiteral("Tiskové šablony"));
  // Creates an action, puts it in the menu and connects it to a method of this window. The action
  // is returned because the members are needed later for enabling, for the context menu and for
  // lending to buttons; an empty key leaves it without a shortcut.
  const auto akce = [this](const QString &text, const char *nazev, QKeySequence klavesa, void (THX_F_SABLONY01::*f)()) {
    QAction *a = hx::ui::akceOkna(this, nazev, text, {}, klavesa);
    MI_TiskoveSablony->addAction(a);
    connect(a, &QAction::triggered, this, f);
    return a;
  };
  Act_Oprava = akce(QStringLiteral("Oprava šablony"), "Act_Oprava", Qt::Key_F3, &THX_F_SABLONY01::Oprava);
  Act_Nova = akce(QStringLiteral("Nová šablona"), "Act_Nova", Qt::Key_F4, &THX_F_SABLONY01::Nova);
  Act_Zruseni = akce(QStringLiteral("Zrušení šablony"), "Act_Zruseni", Qt::Key_F5, &THX_F_SABLONY01::Zruseni);
  MI_TiskoveSablony->addSeparator();
  Act_Import = akce(QStringLiteral("Import šablony"), "Act_Import", {}, &THX_F_SABLONY01::Import);
  Act_Export = akce(QStringLiteral("Export šablony"), "Act_Export", {}, &THX_F_SABLONY01::Export);
  MI_TiskoveSablony->addSeparator();
  Act_NastaveniPrehledu = MI_TiskoveSablony->addAction(QStringLiteral("Nastavení přehledu"), this, [this] {
    G_Sablony->horizontalHeader()->setSectionsMovable(true);
  });
  Act_NastaveniPrehledu->setObjectName(QStringLiteral("Act_NastaveniPrehledu"));
  MI_TiskoveSablony->addSeparator();
  // Escape closes the window through this action; eventFilter disables it while the search field
  // has the focus.
  Act_Konec = hx::ui::akceOkna(this, "Act_Konec", QStringLiteral("Konec"), {}, Qt::Key_Escape);
  MI_TiskoveSablony->addAction(Act_Konec);
  connect(Act_Konec, &QAction::triggered, this, [this] { Zavri(); });

  G_Sablony = new QTableWidget(0, 4, this);
  G_Sablony->setObjectName(QStringLiteral("G_Sablony"));
  G_Sablony->setHorizontalHeaderLabels({QStringLiteral("Formulář"), QStringLiteral("Název šablony"), QStringLiteral("Autor"),
                                        QStringLiteral("Datum změny")});
  const QFontMetrics fm(font());
  // With an average character of 7 pixels the last column would get 10 * 7 + 8 = 78; if its title
  // measures 75, then 75 + 24 = 99 wins.
  const int sirky[] = {30, 40, 20, 10};
  // Column widths in characters, never narrower than their titles.
  for (int i = 0; i < 4; ++i)
    G_Sablony->setColumnWidth(i, std::max(fm.averageCharWidth() * sirky[i] + 8,
                                          fm.horizontalAdvance(G_Sablony->horizontalHeaderItem(i)->text()) + 24));
  G_Sablony->verticalHeader()->hide();
  G_Sablony->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Sablony->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Sablony->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Sablony->setContextMenuPolicy(Qt::CustomContextMenu);
  G_Sablony->installEventFilter(this);
  connect(G_Sablony, &QTableWidget::customContextMenuRequested, this, [this](const QPoint &p) {
    QMenu m(this);
    QMenu *t = m.addMenu(QStringLiteral("Volba třídění"));
    t->addAction(QStringLiteral("Kód"))->setEnabled(false);
    t->addAction(QStringLiteral("Název"))->setEnabled(false);
    m.addAction(QStringLiteral("Nastavení výběru"));
    m.addSeparator();
    // These are the same action objects as in the main menu, so the enabled state set by
    // NactiSeznam holds here too.
    m.addActions({Act_Oprava, Act_Nova, Act_Zruseni});
    m.exec(G_Sablony->viewport()->mapToGlobal(p));
  });
  connect(G_Sablony, &QTableWidget::cellDoubleClicked, this, [this] { Oprava(); });
  lay->addWidget(G_Sablony, 1);
  auto *hledani = new QHBoxLayout;
  hledani->addWidget(new QLabel(QStringLiteral("Zadejte název nebo kód:"), this));
  E_Hledani = new QLineEdit(this);
  E_Hledani->setObjectName(QStringLiteral("E_Hledani"));
  E_Hledani->installEventFilter(this);
  hledani->addWidget(E_Hledani, 1);
  lay->addLayout(hledani);
  connect(E_Hledani, &QLineEdit::textEdited, this, [this] { NactiSeznam({}, true); });
  // Setting the text from code clears the modified flag and does not emit textEdited, so this
  // handler reloads the list, without the beep. Typed text is left to the handler above; without
  // the test it would load the list twice.
  connect(E_Hledani, &QLineEdit::textChanged, this, [this] {
    if (!E_Hledani->isModified())
      NactiSeznam();
  });

  // Stored "1" means by key and "2" by name; the window writes it back the same way.
  TRec_Params p{objectName(), QStringLiteral("trideni"), {}};
  // Only a stored "1" gives 0, sorting by key; a missing parameter or another value gives 1, by
  // name.
  Trideni = NactiParametr(p) && p.paramValue == u"1" ? 0 : 1;
  // The dialogs and the beep are replaceable members. An empty path means the user cancelled, and
  // Export and Import then stop.
  zvolSouborExportu = [this](const QString &navrh) {
    return QFileDialog::getSaveFileName(this, QString(), dokumenty() + QLatin1Char('/') + navrh, QString::fromUtf8(kFiltr));
  };
  zvolSouborImportu = [this] { return QFileDialog::getOpenFileName(this, QString(), dokumenty(), QString::fromUtf8(kFiltr)); };
  pipni = [] { QApplication::beep(); };
  resize(900, 500);
  NactiPoziciOkna(this, false);
}

THX_F_SABLONY01::~THX_F_SABLONY01() {
  UlozPoziciOkna(this, false);
  UlozParametr({objectName(), QStringLiteral("trideni"), Trideni == 0 ? QStringLiteral("1") : QStringLiteral("2")});
  // The connection exists only if something asked for it, and the data module may already be gone
  // when the window is destroyed.
  if (m_spojeni && HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(*m_spojeni);
}

// Opens the connection on the first call and returns the same one afterwards. After a failed
// attempt m_spojeni stays null, so the next call tries again. HX_F_DM must exist at the first
// call.
QSqlDatabase THX_F_SABLONY01::db() {
  if (!m_spojeni)
    m_spojeni = HX_F_DM->VytvorADOConnectionUpdate();
  if (!m_spojeni)
    throw EHX_Databaze(QStringLiteral("Spojení s databází nelze otevřít."));
  return m_spojeni->db();
}

bool THX_F_SABLONY01::pravo(TTypOpravneni typ) { return hx::session::MaPravo(QStringLiteral("TiskoveSablony"), typ, FormCaption()); }

void THX_F_SABLONY01::ZobrazCiselnik() {
  VycentrujFormular(this);
  // The right is checked before the window is shown, so a refusal closes it without reading the
  // list.
  if (!pravo(OpravneniProhlizeni)) {
    Zavri();
    return;
  }
  ZobrazMDI();
  NactiSeznam();
  G_Sablony->setFocus();
}

int THX_F_SABLONY01::ZobrazCiselnikModalne() {
  VycentrujFormular(this);
  // Set before ShowModal, because showEvent picks the flag up while the dialog is opening and does
  // the loading from there.
  m_modalniNacteni = true;
  return ShowModal();
}

void THX_F_SABLONY01::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (!m_modalniNacteni || !JeModalni())
    return;
  // Cleared at once, so that a later show event of the same dialog does not load the list again.
  m_modalniNacteni = false;
  // The dialog is on screen before the rights are asked and the list is read, so that a refusal closes a shown
  // window and a long list does not hold the opening.
  QTimer::singleShot(1, this, [this] {
    if (!pravo(OpravneniProhlizeni)) {
      Zavri();
      return;
    }
    NactiSeznam();
    G_Sablony->setFocus();
  });
}

// Returns a null id when no row is selected. The check against Seznam also covers the moments when
// the table and the list differ in length during a reload.
QUuid THX_F_SABLONY01::AktualniId() const {
  const int r = G_Sablony->currentRow();
  return r >= 0 && r < Seznam.size() ? Seznam[r].id : QUuid();
}

void THX_F_SABLONY01::NactiSeznam(const QUuid &id, bool zeZnaku) {
  const QString hledani = E_Hledani->text();
  // The selected id has to be read before Seznam is replaced, because AktualniId looks it up by
  // row number in the old list.
  const QUuid na = id.isNull() ? AktualniId() : id;
  Seznam = hx::tisk::NactiSeznamSablon(db(), hledani, Trideni);
  G_Sablony->setRowCount(int(Seznam.size()));
  // The first row is the fallback when the wanted id is not in the result; -1 marks an empty list,
  // which disables correction, deletion and export below.
  int radek = Seznam.isEmpty() ? -1 : 0;
  for (int i = 0; i < Seznam.size(); ++i) {
    const hx::tisk::TRadekSeznamuSablon &s = Seznam[i];
    G_Sablony->setItem(i, 0, new QTableWidgetItem(s.formular));
    G_Sablony->setItem(i, 1, new QTableWidgetItem(s.jmeno));
    G_Sablony->setItem(i, 2, new QTableWidgetItem(s.autor));
    G_Sablony->setItem(i, 3, new QTableWidgetItem(s.datum.toString(QStringLiteral("dd.MM.yyyy"))));
    if (s.id == na)
      radek = i;
  }
  if (radek >= 0)
    G_Sablony->setCurrentCell(radek, 0);
  setFormCaption(hledani.isEmpty() ? QStringLiteral("Číselník tiskových šablon") : QStringLiteral("Číselník tiskových šablon (výběr)"));
  Act_Oprava->setEnabled(radek >= 0);
  Act_Zruseni->setEnabled(radek >= 0);
  Act_Export->setEnabled(radek >= 0);
  // The beep belongs to typing only; a reload after an edit or on opening stays silent even when
  // it finds nothing.
  if (zeZnaku && Seznam.isEmpty() && pipni)
    pipni();
}

void THX_F_SABLONY01::Oprava() {
  const QUuid id0 = AktualniId();
  if (id0.isNull() || !pravo(OpravneniAktualizace) || !HX_F_FastRep)
    return;
  QUuid id = id0;
  if (HX_F_FastRep->DesignReport(OperaceOprava, true, id)) {
    NactiTiskoveSablony();
    NactiSeznam(id);
  }
}

void THX_F_SABLONY01::Nova() {
  if (!pravo(OpravneniNovy) || !HX_F_FastRep)
    return;
  // Starts null and is passed as a variable; the reload selects the id it holds after the
  // designer. If it is still null, NactiSeznam keeps the current selection.
  QUuid id;
  if (HX_F_FastRep->DesignReport(OperaceNovy, true, id)) {
    NactiTiskoveSablony();
    NactiSeznam(id);
  }
}

void THX_F_SABLONY01::Zruseni() {
  const QUuid id = AktualniId();
  if (id.isNull() || !pravo(OpravneniZruseni))
    return;
  const int r = G_Sablony->currentRow();
  // The neighbour is picked while the row still exists: the next one, else the previous one, else
  // null. With three rows and the last selected, r = 2 gives row 1; a single row gives a null id.
  const QUuid dalsi = r + 1 < Seznam.size() ? Seznam[r + 1].id : (r > 0 ? Seznam[r - 1].id : QUuid());
  QUuid na = id;
  try {
    // The transaction spans the question, so the lock is held until the user answers. Answering No
    // commits without a change and leaves the same template selected.
    hx::data::Transakce t(db());
    if (hx::tisk::ZamkniTiskovouSablonu(db(), id)) {
      if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Zrušení tiskové šablony"),
                                      QStringLiteral("Opravdu si přejete zrušit vybranou tiskovou šablonu?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
        hx::tisk::SmazTiskovouSablonu(db(), id);
        na = dalsi;
      }
    } else {
      na = dalsi;
    }
    t.commit();
  } catch (const EHX_Databaze &e) {
    // Only a lock conflict is handled here; other database errors go on to the caller. The
    // transaction object is already destroyed when the message appears, since leaving the try
    // block unwinds it.
    if (!e.jeZamceno())
      throw;
    HX_F_DM->ZobrazInfZamceno();
    na = dalsi;
  }
  NactiSeznam(na);
}

void THX_F_SABLONY01::Export() {
  const QUuid id = AktualniId();
  if (id.isNull())
    return;
  QByteArray data;
  {
    // The inner block ends the transaction before the file dialog opens, so none stays open while
    // the user chooses a name.
    hx::data::Transakce t(db());
    if (!hx::tisk::NactiDataSablony(db(), id, data))
      return;
    t.commit();
  }
  QString soubor = zvolSouborExportu(Seznam[G_Sablony->currentRow()].jmeno + QStringLiteral(".hxs"));
  if (soubor.isEmpty())
    return;
  // An existing file is replaced only by the whole template.
  QSaveFile f(soubor);
  // The steps run in order and stop at the first failure. Unless potvrdSoubor completes the save,
  // QSaveFile drops its temporary file and an existing target stays as it was.
  if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !hx::platform::potvrdSoubor(f))
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Export šablony"),
                                QStringLiteral("Soubor „%1“ nelze zapsat: %2").arg(soubor, f.errorString())});
}

void THX_F_SABLONY01::Import() {
  if (!pravo(OpravneniNovy) || !HX_F_FastRep)
    return;
  QString soubor = zvolSouborImportu();
  // A path may come wrapped in quotation marks; one is taken from each end. A lone quotation mark
  // leaves an empty text, which counts as cancelled.
  if (soubor.startsWith(u'"'))
    soubor.remove(0, 1);
  if (soubor.endsWith(u'"'))
    soubor.chop(1);
  if (soubor.isEmpty())
    return;
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly)) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Import šablony"),
                                QStringLiteral("Soubor „%1“ nelze otevřít: %2").arg(soubor, f.errorString())});
    return;
  }
  const QByteArray data = f.readAll();
  QUuid id;
  try {
    // The file's bytes go to the designer as a new template, so import needs the right to create.
    // ChybaSablony is turned into a message naming the file; other exceptions pass through.
    if (HX_F_FastRep->DesignReport(OperaceNovy, true, data, id)) {
      NactiTiskoveSablony();
      NactiSeznam(id);
    }
  } catch (const hx::tisk::ChybaSablony &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Import šablony"),
                                QStringLiteral("Soubor „%1“ není tisková šablona.\n%2").arg(soubor, e.zprava())});
  }
}

// Each button lent in the first branch has its counterpart in the second; an action added to one
// must be added to the other.
void THX_F_SABLONY01::pujcTlacitka(bool pujcit) {
  if (pujcit) {
    NastavButton_NastaveniPrehledu(Act_NastaveniPrehledu);
    NastavButton_ChangeItem(Act_Oprava);
    NastavButton_NewItem(Act_Nova);
    NastavButton_DeleteItem(Act_Zruseni);
  } else {
    ZrusButton_NastaveniPrehledu(Act_NastaveniPrehledu);
    ZrusButton_ChangeItem(Act_Oprava);
    ZrusButton_NewItem(Act_Nova);
    ZrusButton_DeleteItem(Act_Zruseni);
  }
}

void THX_F_SABLONY01::changeEvent(QEvent *event) {
  TVkForm::changeEvent(event);
  // A modal list keeps the main window's buttons: the main window cannot be reached while it is shown.
  if (event->type() == QEvent::ActivationChange && !JeModalni())
    pujcTlacitka(isActiveWindow());
}

void THX_F_SABLONY01::FormClose() {
  // The buttons are given back before the window closes, so that none stays tied to its actions.
  pujcTlacitka(false);
  TVkForm::FormClose();
}

bool THX_F_SABLONY01::eventFilter(QObject *watched, QEvent *event) {
  // As a shortcut, Escape would close the window before the search field saw the key. With the
  // action disabled, the first Escape returns to the list and the next one closes the window.
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
    Act_Konec->setEnabled(!E_Hledani->hasFocus());
  if (event->type() != QEvent::KeyPress)
    return TVkForm::eventFilter(watched, event);
  auto *k = static_cast<QKeyEvent *>(event);
  if (watched == E_Hledani) {
    if (k->key() == Qt::Key_Escape) {
      G_Sablony->setFocus();
      return true;
    }
    // Enter and the vertical arrows leave the search for the list, if it has rows. An arrow is
    // also passed on to the table, so the same key press already moves the selection.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) &&
        G_Sablony->rowCount() > 0) {
      G_Sablony->setFocus();
      if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)
        QApplication::sendEvent(G_Sablony, k);
      return true;
    }
  } else if (watched == G_Sablony && !k->text().isEmpty()) {
    // A search character typed in the list goes on in the search field.
    const QChar c = k->text().at(0);
    // Keys without text never get here, and control characters such as Enter fail this test, so
    // both keep their usual effect in the table. An accepted character is consumed, which keeps
    // the table's own keyboard search from using it as well.
    if (c.isLetterOrNumber() || QStringLiteral("+-*\\/").contains(c)) {
      E_Hledani->setFocus();
      E_Hledani->insert(k->text());
      E_Hledani->setModified(true);
      NactiSeznam({}, true);
      return true;
    }
  }
  return TVkForm::eventFilter(watched, event);
}
