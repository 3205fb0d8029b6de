// The designer window of print templates.
#include "print/HX_U_FastRep03.h"

#include "print/HX_U_FastRep.h"
#include "print/HX_U_FastRep02.h"
#include "print/katalog_sablon.h"
#include "print/nahled_sestavy.h"
#include "print/platno_navrhu.h"
#include "print/styly_navrhu.h"
#include "print/upravy_navrhu.h"
#include "print/vlastnosti_navrhu.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/rozmery.h"
#include "ui/infra/zprava.h"

#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

// Edits a print template held by value in `Navrh` and hands it back to the host form
// `HX_F_FastRep` only after a successful save. Menus, bars, trees and the property table turn user
// actions into functions passed to `Zmena`, which snapshots the design for undo, applies the
// function and calls `Vyber`. `Vyber` checks the selected page, band and object indices and
// refills the trees, table, bars and canvas from the design. During such refills `m_plneni` is
// set, so that signals from the filled widgets are not taken for edits. `DesignReport` loads the
// design and runs the window modally; `FR_DesignerSaveReport` serialises it and passes it to the
// save dialog.
HX_FORMULAR(THX_F_FastRep03, HX_F_FastRep03)

using namespace hx::tisk;

namespace {

/// The system's variables of a template: what the designer calls them, and their names in the expressions.
constexpr std::pair<const char *, const char *> kSystemovePromenne[] = {{"Datum tisku", "Date"},
                                                                       {"Čas tisku", "Time"},
                                                                       {"Číslo stránky", "Page"},
                                                                       {"Počet stránek", "TotalPages"},
                                                                       {"Číslo řádku", "Line"}};

/// A value still in the property editor belongs to the design before it is saved or left.
void dokonciUpravuVlastnosti(QTableWidget *t) {
  // `indexWidget` returns the open cell editor, or null when nothing is being edited. Committing
  // it raises `cellChanged`, so the typed value goes through `zapisVlastnost` and `Zmena` before
  // this function returns, and the caller then sees it in `Navrh`.
  if (t->indexWidget(t->currentIndex()))
    t->setCurrentIndex(QModelIndex()); // leaving the cell commits its editor
}

} // namespace

// The build order matters. The menus come first because `vytvorPanely` looks up their actions by
// object name, and `vytvorZobrazit` comes after the bars and trees because it stores their
// pointers in its show and hide switches. Handlers that use widgets made later, such as the ruler
// clicks with `Act_Voditka`, run only once the user acts.
THX_F_FastRep03::THX_F_FastRep03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_FastRep03"));
  setFormCaption(QStringLiteral("Tisková šablona"));
  EnterAsTab = false;
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  lay->setMenuBar(MainMenu);

  vytvorMenuSablona();
  vytvorMenuUprava();
  vytvorMenuVlozit();
  vytvorMenuReport();
  auto *delic = new QSplitter(this);
  vytvorStromy(delic);
  vytvorNavrh(delic);
  vytvorVlastnosti(delic);
  // Index 1 is the design pane, added between the trees and the property table. It takes the extra
  // width when the window grows, and the sizes on the next line follow the same left to right
  // order.
  delic->setStretchFactor(1, 1);
  delic->setSizes({220, 760, 340});
  vytvorPanely();
  // Two rows of bars, so that each stands whole on a nurse's screen of 1366 pixels: the text bar with its font
  // boxes is as wide as the three others together.
  for (const std::initializer_list<QToolBar *> rada : {std::initializer_list<QToolBar *>{TB_Standard, TB_Ramecek, TB_Zarovnani},
                                                       std::initializer_list<QToolBar *>{TB_Text}}) {
    auto *panely = new QHBoxLayout;
    panely->setContentsMargins(2, 0, 2, 0);
    panely->setSpacing(12);
    for (QToolBar *t : rada)
      panely->addWidget(t);
    // The stretch at the end takes the spare width, so the bars of a row stay together on the
    // left.
    panely->addStretch(1);
    lay->addLayout(panely);
  }
  lay->addWidget(delic, 1);
  vytvorZobrazit();
  connect(TV_Struktura, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *i) {
    if (m_plneni || !i)
      return;
    // The item's data is copied out before `Vyber` is called, because `Vyber` rebuilds the tree
    // and deletes the item `i`. The list holds page, band and object, with -1 for a level that is
    // not selected: {0, 2, -1} is the third band of the first page.
    const QList<QVariant> v = i->data(0, Qt::UserRole).toList();
    if (v.size() == 3)
      Vyber(v[0].toInt(), v[1].toInt(), v[2].toInt());
  });
  connect(TW_Vlastnosti, &QTableWidget::cellChanged, this, [this](int r, int c) {
    // Only column 1 holds values. Without the `m_plneni` test, filling the table in
    // `obnovVlastnosti` would come back here as edits and call `Zmena` again.
    if (!m_plneni && c == 1)
      zapisVlastnost(r);
  });
  vytvorDotazy();
  // On a nurse's screen of 1366 × 768 the window manager's title bar and the desktop's panel take their part of
  // the height: the designer keeps within the room a window has there.
  resize(QSize(1280, 720).boundedTo(hx::ui::DostupnaPlocha(this, nullptr)));
  // Comes after `resize`, so the default size set above cannot override a position or size loaded
  // here. The destructor makes the matching `UlozPoziciOkna` call with the same flag.
  NactiPoziciOkna(this, true);
}

void THX_F_FastRep03::vytvorMenuSablona() {
  QMenu *sablona = MainMenu->addMenu(QStringLiteral("Šablona"));
  Act_NovaSablona = sablona->addAction(QStringLiteral("Nová šablona"));
  Act_NovaSablona->setObjectName(QStringLiteral("Act_NovaSablona"));
  Act_NovaSablona->setEnabled(false); // the host's restriction: no new report
  QAction *novaStrana = sablona->addAction(QStringLiteral("Nová stránka"), this, [this] {
    // `Zmena` runs the function before it returns, so the size read on the next line already
    // counts the new page, and its last index is that page.
    Zmena([](TSablona &t) { t.stranky << TStranka(); });
    Vyber(int(Navrh.stranky.size()) - 1, -1, -1);
  });
  novaStrana->setObjectName(QStringLiteral("Act_NovaStranka"));
  // The file's design replaces the current one through `Zmena`, so opening a file can be undone.
  // The host's template id and operation stay as they were, which means that a later plain save
  // still goes to the template the designer was started with, not to the opened file.
  sablona->addAction(QStringLiteral("Otevřít..."), this, [this] {
    const QString soubor = QFileDialog::getOpenFileName(this, QString(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                        QStringLiteral("Tiskové šablony HX (*.hxs);;Všechny soubory (*.*)"));
    if (soubor.isEmpty())
      return;
    QFile f(soubor);
    // A file that cannot be opened is reported by the same exception type as a file that cannot be
    // parsed, so one handler shows both. `Zmena` is reached only after parsing has succeeded, and
    // a failure therefore leaves the design and the undo list untouched.
    try {
      if (!f.open(QIODevice::ReadOnly))
        throw ChybaSablony(QStringLiteral("Soubor „%1“ nelze otevřít: %2").arg(soubor, f.errorString()));
      TSablona t = nactiSablonu(f.readAll());
      if (t.stranky.isEmpty())
        t.stranky << TStranka(); // as a new design: objects need a page to go on
      Zmena([&t](TSablona &n) { n = t; });
      Vyber(0, -1, -1);
    } catch (const ChybaSablony &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Otevření tiskové šablony"), e.zprava()});
    }
  })->setObjectName(QStringLiteral("Act_Otevrit"));
  Act_Ulozit = sablona->addAction(QStringLiteral("Uložit"), this, [this] { FR_DesignerSaveReport(false); });
  Act_Ulozit->setObjectName(QStringLiteral("Act_Ulozit"));
  Act_Ulozit->setShortcut(QKeySequence::Save);
  Act_UlozitJako = sablona->addAction(QStringLiteral("Uložit jako..."), this, [this] { FR_DesignerSaveReport(true); });
  Act_UlozitJako->setObjectName(QStringLiteral("Act_UlozitJako"));
  Act_Nahled = sablona->addAction(QStringLiteral("Náhled"));
  Act_Nahled->setObjectName(QStringLiteral("Act_Nahled"));
  Act_Nahled->setEnabled(false); // the host's restriction: no preview from the designer
  // Selecting the page with no band and no object makes the property table list what
  // `VlastnostiNavrhu` gives for the page itself. No separate dialog is involved.
  sablona->addAction(QStringLiteral("Nastavení stránky..."), this, [this] { Vyber(VybranaStrana, -1, -1); });
}

void THX_F_FastRep03::vytvorMenuUprava() {
  QMenu *uprava = MainMenu->addMenu(QStringLiteral("Úprava"));
  Act_Zpet = uprava->addAction(QStringLiteral("Zpět"), this, &THX_F_FastRep03::Zpet);
  Act_Zpet->setObjectName(QStringLiteral("Act_Zpet"));
  Act_Zpet->setShortcut(QKeySequence::Undo);
  Act_Znovu = uprava->addAction(QStringLiteral("Znovu"), this, &THX_F_FastRep03::Znovu);
  Act_Znovu->setObjectName(QStringLiteral("Act_Znovu"));
  Act_Znovu->setShortcut(QKeySequence::Redo);
  uprava->addSeparator();
  // Copies the object by value, so later edits of the original do not reach the clipboard. It
  // returns false when no object is selected. Cut depends on that: with only a band selected,
  // `Smaz` would otherwise delete the whole band.
  const auto kopiruj = [this] {
    if (VybranyPas < 0 || VybranyObjekt < 0)
      return false;
    m_schranka = Navrh.stranky[VybranaStrana].pasy[VybranyPas].objekty[VybranyObjekt];
    m_veSchrance = true;
    return true;
  };
  QAction *vyjmout = uprava->addAction(QStringLiteral("Vyjmout"), this, [this, kopiruj] {
    if (kopiruj())
      Smaz();
  });
  vyjmout->setShortcut(QKeySequence::Cut);
  vyjmout->setObjectName(QStringLiteral("Act_Vyjmout"));
  QAction *kopirovat = uprava->addAction(QStringLiteral("Kopírovat"), this, [kopiruj] { kopiruj(); });
  kopirovat->setShortcut(QKeySequence::Copy);
  kopirovat->setObjectName(QStringLiteral("Act_Kopirovat"));
  // Pasting needs a selected band, which need not be the one the object was copied from. The local
  // copy is shifted by 2 in both directions so that it does not cover its original: x 10 becomes
  // 12. `m_schranka` itself keeps 10.
  QAction *vlozitZeSchranky = uprava->addAction(QStringLiteral("Vložit"), this, [this] {
    if (!m_veSchrance || VybranyPas < 0)
      return;
    const int s = VybranaStrana, p = VybranyPas;
    hx::tisk::TObjekt o = m_schranka;
    o.x += 2;
    o.y += 2;
    Zmena([=](TSablona &t) { t.stranky[s].pasy[p].objekty << o; });
    Vyber(s, p, int(Navrh.stranky[s].pasy[p].objekty.size()) - 1);
  });
  vlozitZeSchranky->setShortcut(QKeySequence::Paste);
  vlozitZeSchranky->setObjectName(QStringLiteral("Act_Vlozit"));
  uprava->addAction(QStringLiteral("Smazat"), this, &THX_F_FastRep03::Smaz)->setObjectName(QStringLiteral("Act_Smazat"));
  // The last page cannot be deleted. Other methods index `Navrh.stranky[VybranaStrana]` without a
  // check and rely on the design having at least one page, which `DesignReport` and the open
  // command also ensure.
  uprava->addAction(QStringLiteral("Smazat stránku"), this, [this] {
    if (Navrh.stranky.size() <= 1)
      return;
    const int s = VybranaStrana;
    Zmena([s](TSablona &t) { t.stranky.removeAt(s); });
    Vyber(0, -1, -1);
  })->setObjectName(QStringLiteral("Act_SmazatStranku"));
  // Local helper for the rest of this menu. The object name is what `findChild` would look an
  // action up by, and an omitted key leaves the action without a shortcut.
  const auto akce = [this](QMenu *menu, const char *nazev, const QString &text, auto &&f, QKeySequence klavesa = {}) {
    QAction *x = menu->addAction(text, this, std::forward<decltype(f)>(f));
    x->setObjectName(QLatin1String(nazev));
    if (!klavesa.isEmpty())
      x->setShortcut(klavesa);
    return x;
  };
  Act_VybratVse = akce(uprava, "Act_VybratVse", QStringLiteral("Vybrat vše"), [this] { VyberVse(); }, QKeySequence::SelectAll);
  uprava->addSeparator();
  Act_Seskupit = akce(uprava, "Act_Seskupit", QStringLiteral("Seskupit"), [this] { Seskupit(); }, QKeySequence(Qt::CTRL | Qt::Key_G));
  Act_Rozdelit = akce(uprava, "Act_Rozdelit", QStringLiteral("Zrušit seskupení"), [this] { Rozdelit(); },
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
  uprava->addSeparator();
  Act_Upravit = akce(uprava, "Act_Upravit", QStringLiteral("Upravit..."), [this] {
    if (VybranyPas < 0 || VybranyObjekt < 0)
      return;
    // The indices are taken before the dialog opens and `text` is a working copy. `Zmena` runs
    // only on confirmation, so a cancelled dialog adds no undo step.
    const int s = VybranaStrana, p = VybranyPas, o = VybranyObjekt;
    QString text = Navrh.stranky[s].pasy[p].objekty[o].obsah;
    if (zadejText(QStringLiteral("Obsah objektu"), text, true))
      Zmena([=](TSablona &t) { t.stranky[s].pasy[p].objekty[o].obsah = text; });
  });
  uprava->addSeparator();
  // Searches from the beginning of the design even when an object is selected; `Act_NajitDalsi`
  // below continues behind the selected object. The field starts with the last searched text, kept
  // in `m_hledany`.
  Act_Najit = akce(uprava, "Act_Najit", QStringLiteral("Najít..."), [this] {
    QString text = m_hledany;
    if (zadejText(QStringLiteral("Najít"), text, false) && !text.isEmpty())
      Najdi(text, false);
  }, QKeySequence::Find);
  Act_Nahradit = akce(uprava, "Act_Nahradit", QStringLiteral("Nahradit..."), [this] {
    QString co = m_hledany, cim;
    // An empty search text is refused as well as a cancelled dialog, so `Nahrad` is not called
    // with nothing to look for. An empty replacement is allowed and removes the found text.
    if (!zadejNahrazeni(co, cim) || co.isEmpty())
      return;
    const int n = Nahrad(co, cim);
    hx::ui::informace(this, QStringLiteral("Nahrazení textu"), QStringLiteral("Nahrazeno v objektech: %1").arg(n));
  }, QKeySequence::Replace);
  Act_NajitDalsi = akce(uprava, "Act_NajitDalsi", QStringLiteral("Najít další"), [this] {
    if (!m_hledany.isEmpty())
      Najdi(m_hledany, true);
  }, QKeySequence::FindNext);
  uprava->addSeparator();
  Act_DoPopredi = akce(uprava, "Act_DoPopredi", QStringLiteral("Do popředí"), [this] { DoPopredi(); });
  Act_DoPozadi = akce(uprava, "Act_DoPozadi", QStringLiteral("Do pozadí"), [this] { DoPozadi(); });
}

void THX_F_FastRep03::vytvorMenuVlozit() {
  QMenu *vlozit = MainMenu->addMenu(QStringLiteral("Vložit objekt"));
  const struct {
    const char *text;
    TypObjektu typ;
  } objekty[] = {{"Text", TypObjektu::Text},     {"Formátovaný text", TypObjektu::RichText}, {"Obrázek", TypObjektu::Obrazek},
                 {"Čára", TypObjektu::Cara},     {"Tvar", TypObjektu::Tvar},                 {"Čárový kód", TypObjektu::CarovyKod}};
  // The type is copied into `typ` and captured by value, because the table is local to this method
  // while the action's handler runs long after it has ended.
  for (const auto &o : objekty) {
    const TypObjektu typ = o.typ;
    vlozit->addAction(QString::fromUtf8(o.text), this, [this, typ] { PridejObjekt(typ); });
  }
  vlozit->addSeparator();
  QMenu *pasy = vlozit->addMenu(QStringLiteral("Pás"));
  for (const TypPasu typ : {TypPasu::ReportTitle, TypPasu::PageHeader, TypPasu::PageFooter, TypPasu::MasterData, TypPasu::DetailData,
                            TypPasu::GroupHeader, TypPasu::GroupFooter, TypPasu::Child, TypPasu::ReportSummary, TypPasu::Header})
    pasy->addAction(nazevTypuPasu(typ), this, [this, typ] { PridejPas(typ); });
}

void THX_F_FastRep03::vytvorMenuReport() {
  QMenu *report = MainMenu->addMenu(QStringLiteral("Report"));
  // The datasets and variables the template declares, one name a line.
  const auto seznam = [this](const QString &titulek, QStringList TSablona::*pole) {
    bool ok = false;
    const QString text = QInputDialog::getMultiLineText(this, titulek, QStringLiteral("Jeden název na řádek:"),
                                                        (Navrh.*pole).join(u'\n'), &ok);
    if (!ok)
      return;
    QStringList nazvy;
    for (const QString &n : text.split(u'\n'))
      if (!n.trimmed().isEmpty())
        nazvy << n.trimmed();
    Zmena([pole, nazvy](TSablona &t) { t.*pole = nazvy; });
  };
  // `seznam` is captured by value because it is a local of this method and the action outlives it.
  report->addAction(QStringLiteral("Data..."), this, [seznam] { seznam(QStringLiteral("Data šablony"), &TSablona::datasety); });
  report->addAction(QStringLiteral("Proměnné..."), this, [seznam] { seznam(QStringLiteral("Proměnné šablony"), &TSablona::promenne); });
  Act_Styly = report->addAction(QStringLiteral("Styly..."), this, [this] { Styly(); });
  Act_Styly->setObjectName(QStringLiteral("Act_Styly"));
  report->addAction(QStringLiteral("Volby..."), this, [this] { Vyber(VybranaStrana, -1, -1); });
}

void THX_F_FastRep03::vytvorStromy(QSplitter *delic) {
  auto *stromy = new QSplitter(Qt::Vertical, delic);
  TV_Struktura = new QTreeWidget(stromy);
  TV_Struktura->setObjectName(QStringLiteral("TV_Struktura"));
  TV_Struktura->setHeaderLabel(QStringLiteral("Šablona"));
  TV_Data = new QTreeWidget(stromy);
  TV_Data->setObjectName(QStringLiteral("TV_Data"));
  TV_Data->setHeaderLabel(QStringLiteral("Data"));
  // Top-level branches are only headings and have no parent, so they are skipped. A system
  // variable carries its expression name in `Qt::UserRole`, so a double click on "Číslo stránky"
  // inserts `Page`; datasets and declared variables have no such data and are inserted by their
  // shown text.
  connect(TV_Data, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *i) {
    if (!i || !i->parent())
      return;
    const QString klic = i->data(0, Qt::UserRole).toString();
    VlozPole(klic.isEmpty() ? i->text(0) : klic);
  });
}

// Builds the design tab at index 0 and the preview tab at index 1. `Vyber` and the handler at the
// end test for the number 1, so a tab put before the preview would need both places changed.
void THX_F_FastRep03::vytvorNavrh(QSplitter *delic) {
  PC_Navrh = new QTabWidget(delic);
  PC_Navrh->setObjectName(QStringLiteral("PC_Navrh"));
  auto *oblast = new QScrollArea(PC_Navrh);
  oblast->setWidgetResizable(true);
  // Rulers along the page's top and left edge, scrolled with it.
  auto *sPravitky = new QWidget(oblast);
  auto *mrizka = new QGridLayout(sPravitky);
  mrizka->setContentsMargins(0, 0, 0, 0);
  mrizka->setSpacing(0);
  // The canvas is created before the rulers whose click handlers repaint it, and it gets the form
  // itself rather than the scroll area as its constructor argument. Adding it to the grid below
  // places it inside `sPravitky`.
  Platno = new PlatnoNavrhu(this);
  PR_Vodorovne = new TPravitkoNavrhu(Qt::Horizontal, kPxNaMm, sPravitky);
  PR_Svisle = new TPravitkoNavrhu(Qt::Vertical, kPxNaMm, sPravitky);
  // A click on the horizontal ruler gives an x position, hence a vertical guide, and the other
  // ruler does the reverse. Guides live in the form and not in `Navrh`, so adding one makes no
  // undo step and does not count as a change of the template.
  PR_Vodorovne->klik = [this](double mm) {
    SvislaVoditka << mm;
    // Turns the guides on so that the new one is seen. When they are on already, `setChecked`
    // emits nothing, which is why the canvas is also repainted explicitly.
    Act_Voditka->setChecked(true);
    Platno->update();
  };
  PR_Svisle->klik = [this](double mm) {
    VodorovnaVoditka << mm;
    Act_Voditka->setChecked(true);
    Platno->update();
  };
  mrizka->addWidget(PR_Vodorovne, 0, 1);
  mrizka->addWidget(PR_Svisle, 1, 0);
  mrizka->addWidget(Platno, 1, 1);
  // The empty row 2 and column 2 take all spare space, so the rulers stay against the page's edges
  // when the scroll area is larger than the page.
  mrizka->setRowStretch(2, 1);
  mrizka->setColumnStretch(2, 1);
  oblast->setWidget(sPravitky);
  PC_Navrh->addTab(oblast, QStringLiteral("Návrh"));
  Nahled = new TNahledSestavy(PC_Navrh);
  // Plain widget flags make the preview a page inside the tab instead of a window of its own.
  Nahled->setWindowFlags(Qt::Widget);
  PC_Navrh->addTab(Nahled, QStringLiteral("Náhled"));
  // The preview is prepared when its tab is opened. While it stays open, `Vyber` refreshes it
  // after each selection or change, so editing on the design tab does not pay for it.
  connect(PC_Navrh, &QTabWidget::currentChanged, this, [this](int i) {
    if (i == 1)
      obnovNahled();
  });
}

void THX_F_FastRep03::vytvorVlastnosti(QSplitter *delic) {
  TW_Vlastnosti = new QTableWidget(0, 2, delic);
  TW_Vlastnosti->setObjectName(QStringLiteral("TW_Vlastnosti"));
  TW_Vlastnosti->setHorizontalHeaderLabels({QStringLiteral("Vlastnost"), QStringLiteral("Hodnota")});
  TW_Vlastnosti->horizontalHeader()->setStretchLastSection(true);
  TW_Vlastnosti->setColumnWidth(0, 150);
  TW_Vlastnosti->setWordWrap(false);
  TW_Vlastnosti->verticalHeader()->hide();
}

// Fills the two callable members through which the commands ask for text. Their contract is that
// the reference arguments hold the preset on entry, are changed only on confirmation, and the
// result says whether the user confirmed.
void THX_F_FastRep03::vytvorDotazy() {
  zadejText = [this](const QString &titulek, QString &text, bool viceRadku) {
    bool ok = false;
    const QString t = viceRadku ? QInputDialog::getMultiLineText(this, titulek, QString(), text, &ok)
                                : QInputDialog::getText(this, titulek, QStringLiteral("Text:"), QLineEdit::Normal, text, &ok);
    if (ok)
      text = t;
    return ok;
  };
  zadejNahrazeni = [this](QString &co, QString &cim) {
    // The dialog lives on the stack and owns its fields and buttons, so they are gone when the
    // function returns. The texts have to be read out before that, and this happens only after
    // acceptance.
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Nahradit"));
    auto *f = new QFormLayout(&d);
    auto *eCo = new QLineEdit(co, &d);
    eCo->setObjectName(QStringLiteral("E_Hledat"));
    auto *eCim = new QLineEdit(cim, &d);
    eCim->setObjectName(QStringLiteral("E_Nahradit"));
    f->addRow(QStringLiteral("Najít:"), eCo);
    f->addRow(QStringLiteral("Nahradit čím:"), eCim);
    auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    b->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Nahradit vše"));
    b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zavřít"));
    connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    f->addRow(b);
    d.resize(420, d.sizeHint().height());
    if (d.exec() != QDialog::Accepted)
      return false;
    co = eCo->text();
    cim = eCim->text();
    return true;
  };
}

THX_F_FastRep03::~THX_F_FastRep03() { UlozPoziciOkna(this, true); }

// Works on a copy of the host's template, so leaving without saving does not alter the host.
// Without a host, or with a template that has no pages, it starts from one empty page. Both
// history lists are cleared first, because steps of an earlier run would bring back another
// template.
void THX_F_FastRep03::DesignReport() {
  THX_F_FastRep *host = HX_F_FastRep;
  Navrh = host ? host->FR_Report.Sablona : TSablona();
  if (Navrh.stranky.isEmpty())
    Navrh.stranky << TStranka();
  const bool oprava = host && host->DR_TypOperace == OperaceOprava;
  setFormCaption(oprava ? QStringLiteral("Úprava tiskové šablony - ") + JmenoTiskoveSablony(host->DR_SablonaId) : QStringLiteral("Nová tisková šablona"));
  m_zpet.clear();
  m_znovu.clear();
  m_zmeneno = true; // Save is offered at once
  Vyber(0, -1, -1);
  ShowModal();
}

// Sole place in this code where the three selection indices are set. The page is clamped into
// range, while a band or object beyond the end becomes -1, and an object without a valid band
// becomes -1 too. With two bands on the page, a request for band 2, object 0 therefore selects the
// page alone. Callers may pass indices that a deletion or an undo has made stale.
void THX_F_FastRep03::Vyber(int strana, int pas, int objekt) {
  VybranaStrana = std::clamp(strana, 0, std::max(0, int(Navrh.stranky.size()) - 1));
  const int pasu = VybranaStrana < Navrh.stranky.size() ? int(Navrh.stranky[VybranaStrana].pasy.size()) : 0;
  VybranyPas = pas < pasu ? pas : -1;
  const int objektu = VybranyPas >= 0 ? int(Navrh.stranky[VybranaStrana].pasy[VybranyPas].objekty.size()) : 0;
  VybranyObjekt = objekt < objektu ? objekt : -1;
  Vybrane.clear();
  if (VybranyObjekt >= 0) {
    // The object asked for goes in first and its group follows. The group may span several bands,
    // so the whole page is searched, but not the other pages.
    Vybrane << qMakePair(VybranyPas, VybranyObjekt);
    // A member of a group brings the whole group.
    const QString skupina = Navrh.stranky[VybranaStrana].pasy[VybranyPas].objekty[VybranyObjekt].skupina;
    const QList<TPas> &pasy = Navrh.stranky[VybranaStrana].pasy;
    if (!skupina.isEmpty())
      for (int p = 0; p < pasy.size(); ++p)
        for (int o = 0; o < pasy[p].objekty.size(); ++o)
          if (pasy[p].objekty[o].skupina == skupina && !JeVybrany(p, o))
            Vybrane << qMakePair(p, o);
  }
  obnovStrom();
  obnovStromDat();
  obnovVlastnosti();
  obnovPaneluTextu();
  Platno->obnov();
  if (PC_Navrh->currentIndex() == 1)
    obnovNahled();
}

// Route for edits of the design: pass a function that changes the template it is given and do not
// write to `Navrh` directly, or the edit cannot be undone. The whole design before the change is
// stored, and the redo list is dropped because its states no longer follow from the new one. The
// function runs exactly once, before this method returns.
void THX_F_FastRep03::Zmena(const std::function<void(TSablona &)> &zmena) {
  m_zpet << Navrh;
  m_znovu.clear();
  zmena(Navrh);
  m_zmeneno = true;
  // A change keeps the whole selection, not only the object above it.
  const QList<QPair<int, int>> vybrane = Vybrane;
  Vyber(VybranaStrana, VybranyPas, VybranyObjekt);
  for (const auto &v : vybrane)
    if (v.first < Navrh.stranky[VybranaStrana].pasy.size() &&
        v.second < Navrh.stranky[VybranaStrana].pasy[v.first].objekty.size() && !JeVybrany(v.first, v.second))
      Vybrane << v;
  Platno->update();
}

void THX_F_FastRep03::VyberVse() {
  const QList<TPas> &pasy = Navrh.stranky[VybranaStrana].pasy;
  QList<QPair<int, int>> vse;
  for (int p = 0; p < pasy.size(); ++p)
    for (int o = 0; o < pasy[p].objekty.size(); ++o)
      vse << qMakePair(p, o);
  if (vse.isEmpty())
    return;
  // `Vyber` makes the first object the main one and refreshes the panels, but leaves only that
  // object and its group in `Vybrane`. The full list is therefore assigned afterwards, followed by
  // a repaint of the canvas.
  Vyber(VybranaStrana, vse.first().first, vse.first().second);
  Vybrane = vse;
  Platno->update();
}

// Applies one function to each selected object within a single `Zmena`, so one undo reverts them
// together. Because `zmena` touches just its own field, objects that differ elsewhere keep their
// differences.
void THX_F_FastRep03::zmenVybrane(const std::function<void(TObjekt &)> &zmena) {
  const int s = VybranaStrana;
  const QList<QPair<int, int>> vybrane = Vybrane;
  Zmena([=](TSablona &t) {
    for (const auto &[p, o] : vybrane)
      zmena(t.stranky[s].pasy[p].objekty[o]);
  });
}

// Grouping is only a shared name in `skupina`; there is no group object. The new name is made from
// the design before the change. Objects that belonged to another group are moved to the new one,
// and members of that old group outside the selection keep the old name.
bool THX_F_FastRep03::Seskupit() {
  if (Vybrane.size() < 2)
    return false;
  const QString skupina = NovaSkupina(Navrh);
  zmenVybrane([skupina](TObjekt &o) { o.skupina = skupina; });
  return true;
}

// Clearing the names dissolves the groups in the selection. The objects stay selected because
// `Zmena` restores the list, although `Vyber` alone would now pick just one of them.
void THX_F_FastRep03::Rozdelit() {
  if (Vybrane.isEmpty())
    return;
  zmenVybrane([](TObjekt &o) { o.skupina.clear(); });
}

bool THX_F_FastRep03::Najdi(const QString &text, bool dalsi) {
  m_hledany = text;
  // The starting place is given only for a continued search with an object selected; otherwise the
  // search begins at the start. After a hit `Vyber` selects the found object, and that selection
  // is what the next continued search goes on from.
  const std::optional<TMistoObjektu> po =
      dalsi && VybranyObjekt >= 0 ? std::optional(TMistoObjektu{VybranaStrana, VybranyPas, VybranyObjekt}) : std::nullopt;
  if (const std::optional<TMistoObjektu> m = NajdiObjekt(Navrh, text, po)) {
    Vyber(m->strana, m->pas, m->objekt);
    return true;
  }
  hx::ui::informace(this, QStringLiteral("Hledání textu"), QStringLiteral("Text „%1“ nebyl nalezen.").arg(text));
  return false;
}

int THX_F_FastRep03::Nahrad(const QString &co, const QString &cim) {
  m_hledany = co;
  // Counted before the change, since afterwards the old text is gone. A count of zero returns
  // early, which keeps an undo step that changes nothing out of the history.
  const int pocet = PocetNahrazeni(Navrh, co);
  if (pocet == 0)
    return 0;
  Zmena([co, cim](TSablona &t) { NahradText(t, co, cim); });
  return pocet;
}

void THX_F_FastRep03::DoPopredi() {
  if (Vybrane.isEmpty())
    return;
  const int s = VybranaStrana;
  const QList<QPair<int, int>> vybrane = Vybrane;
  Zmena([=](TSablona &t) { PresunVybrane(t.stranky[s], vybrane, true); });
  // Moving objects in the order can change their indices, and the pairs kept by `Zmena` may then
  // point at different objects. The selection is therefore dropped back to the page.
  Vyber(s, -1, -1);
}

void THX_F_FastRep03::DoPozadi() {
  if (Vybrane.isEmpty())
    return;
  const int s = VybranaStrana;
  const QList<QPair<int, int>> vybrane = Vybrane;
  Zmena([=](TSablona &t) { PresunVybrane(t.stranky[s], vybrane, false); });
  Vyber(s, -1, -1);
}

// Replaces the style list and applies it again to objects on all pages that refer to a style by
// name, in one undo step. An object whose style is missing from the new list keeps both the name
// and its present look.
void THX_F_FastRep03::NastavStyly(const QList<TStyl> &styly) {
  Zmena([styly](TSablona &t) {
    t.styly = styly;
    for (TStranka &st : t.stranky)
      for (TPas &p : st.pasy)
        for (TObjekt &o : p.objekty)
          for (const TStyl &s : styly)
            if (!o.styl.isEmpty() && o.styl == s.nazev)
              pouzijStyl(o, s);
  });
}

void THX_F_FastRep03::PouzijStyl(const QString &nazev) {
  for (const TStyl &s : std::as_const(Navrh.styly))
    if (s.nazev == nazev) {
      // The style is captured by value, and the search ends at the first match. An unknown name
      // changes nothing and adds no undo step.
      zmenVybrane([s](TObjekt &o) { pouzijStyl(o, s); });
      return;
    }
}

// Swaps the whole design for the last stored one and moves the current one to the redo list. After
// states A, B, C with C shown, one undo shows B and leaves A for undo and C for redo. The old
// indices are passed to `Vyber`, which drops those the restored design does not have.
void THX_F_FastRep03::Zpet() {
  if (m_zpet.isEmpty())
    return;
  m_znovu << Navrh;
  Navrh = m_zpet.takeLast();
  Vyber(VybranaStrana, VybranyPas, VybranyObjekt);
}

// Mirror of `Zpet`. It pushes to `m_zpet` directly instead of calling `Zmena`, which would clear
// the remaining redo states.
void THX_F_FastRep03::Znovu() {
  if (m_znovu.isEmpty())
    return;
  m_zpet << Navrh;
  Navrh = m_znovu.takeLast();
  Vyber(VybranaStrana, VybranyPas, VybranyObjekt);
}

void THX_F_FastRep03::PridejObjekt(TypObjektu typ) {
  const int s = VybranaStrana;
  int p = VybranyPas;
  // A page without bands first gets a report title band, recorded as an undo step of its own. `p`
  // was read before that and is still -1, so the next test turns it into 0, the index of the new
  // band. With bands present but none selected, the first band is used.
  if (Navrh.stranky[s].pasy.isEmpty())
    PridejPas(TypPasu::ReportTitle);
  if (p < 0)
    p = 0;
  TObjekt o;
  o.typ = typ;
  // A line starts 50 wide with zero height, which makes it horizontal; other objects start as 40
  // by 6.
  o.sirka = typ == TypObjektu::Cara ? 50 : 40;
  o.vyska = typ == TypObjektu::Cara ? 0 : 6;
  o.obsah = typ == TypObjektu::Text ? QStringLiteral("Text") : QString();
  // The number is one more than the count of objects in the target band, so the third object added
  // to a band gets 3.
  o.nazev = QStringLiteral("%1%2").arg(nazevTypuObjektu(typ)).arg(Navrh.stranky[s].pasy[p].objekty.size() + 1);
  Zmena([=](TSablona &t) { t.stranky[s].pasy[p].objekty << o; });
  Vyber(s, p, int(Navrh.stranky[s].pasy[p].objekty.size()) - 1);
}

void THX_F_FastRep03::PridejPas(TypPasu typ) {
  const int s = VybranaStrana;
  TPas p;
  p.typ = typ;
  p.nazev = nazevTypuPasu(typ) + QString::number(Navrh.stranky[s].pasy.size() + 1);
  // The new band goes right behind the selected one, or to the end when none is selected. With
  // three bands and the first selected, `kam` is 1; with no selection it is 3. The number in the
  // name comes from the band count and not from the position, so it is 4 in both cases.
  const int kam = VybranyPas < 0 ? int(Navrh.stranky[s].pasy.size()) : VybranyPas + 1;
  Zmena([=](TSablona &t) { t.stranky[s].pasy.insert(kam, p); });
  Vyber(s, kam, -1);
}

// Deletes the selected objects if there are any, otherwise the selected band with its objects.
// With only a page selected it does nothing, as pages have their own command. Afterwards the band
// stays selected when objects were deleted, and the page when a band was.
void THX_F_FastRep03::Smaz() {
  const int s = VybranaStrana, p = VybranyPas, o = VybranyObjekt;
  if (p < 0)
    return;
  if (o >= 0) {
    QList<QPair<int, int>> vybrane = Vybrane;
    // From the last, so that the indices of the others still hold.
    std::sort(vybrane.begin(), vybrane.end(), std::greater<>());
    // Emptied before `Zmena`, which would otherwise restore the old pairs and mark objects that
    // moved up into the freed places.
    Vybrane.clear();
    Zmena([=](TSablona &t) {
      for (const auto &[pa, ob] : vybrane)
        t.stranky[s].pasy[pa].objekty.removeAt(ob);
    });
  } else {
    Zmena([=](TSablona &t) { t.stranky[s].pasy.removeAt(p); });
  }
  Vyber(s, o >= 0 ? p : -1, -1);
}

// The dialog does not write to the design itself. Both callbacks end in `Zmena`, so style edits
// and applying a style to the selection can be undone like other changes.
void THX_F_FastRep03::Styly() {
  DialogStyluNavrhu(
      this, Navrh.styly, [this](const QList<TStyl> &styly) { NastavStyly(styly); },
      [this](const QString &nazev) { PouzijStyl(nazev); });
}

void THX_F_FastRep03::obnovStrom() {
  // Clearing the tree and setting the current item emit `currentItemChanged`; with the flag set
  // the handler ignores it, and `Vyber` is not entered again from inside itself.
  m_plneni = true;
  TV_Struktura->clear();
  QTreeWidgetItem *aktualni = nullptr;
  for (int s = 0; s < Navrh.stranky.size(); ++s) {
    auto *st = new QTreeWidgetItem(TV_Struktura, {QStringLiteral("Stránka %1").arg(s + 1)});
    // Each node stores its own place as page, band and object, the three values the selection
    // handler expects. The node that matches the current selection exactly, including -1 for the
    // lower levels, becomes the current item at the end.
    st->setData(0, Qt::UserRole, QVariantList{s, -1, -1});
    if (s == VybranaStrana && VybranyPas < 0)
      aktualni = st;
    for (int p = 0; p < Navrh.stranky[s].pasy.size(); ++p) {
      const TPas &pas = Navrh.stranky[s].pasy[p];
      auto *pi = new QTreeWidgetItem(st, {nazevTypuPasu(pas.typ) + (pas.nazev.isEmpty() ? QString() : QStringLiteral(" ") + pas.nazev)});
      pi->setData(0, Qt::UserRole, QVariantList{s, p, -1});
      if (s == VybranaStrana && p == VybranyPas && VybranyObjekt < 0)
        aktualni = pi;
      for (int o = 0; o < pas.objekty.size(); ++o) {
        const TObjekt &ob = pas.objekty[o];
        auto *oi = new QTreeWidgetItem(pi, {ob.nazev.isEmpty() ? nazevTypuObjektu(ob.typ) : ob.nazev});
        oi->setData(0, Qt::UserRole, QVariantList{s, p, o});
        if (s == VybranaStrana && p == VybranyPas && o == VybranyObjekt)
          aktualni = oi;
      }
    }
  }
  TV_Struktura->expandAll();
  if (aktualni)
    TV_Struktura->setCurrentItem(aktualni);
  m_plneni = false;
}

// The rows are those returned by `VlastnostiNavrhu` for the current selection, in its order.
// `zapisVlastnost` asks for the same list again and finds the property by row number, so the table
// must not be sorted or given extra rows.
void THX_F_FastRep03::obnovVlastnosti() {
  m_plneni = true;
  const QList<TVlastnostNavrhu> v = VlastnostiNavrhu(Navrh, VybranaStrana, VybranyPas, VybranyObjekt);
  TW_Vlastnosti->setRowCount(int(v.size()));
  for (int i = 0; i < v.size(); ++i) {
    auto *n = new QTableWidgetItem(v[i].nazev);
    n->setFlags(n->flags() & ~Qt::ItemIsEditable);
    TW_Vlastnosti->setItem(i, 0, n);
    TW_Vlastnosti->setItem(i, 1, new QTableWidgetItem(v[i].cti(Navrh)));
  }
  m_plneni = false;
}

void THX_F_FastRep03::zapisVlastnost(int radek) {
  const QList<TVlastnostNavrhu> v = VlastnostiNavrhu(Navrh, VybranaStrana, VybranyPas, VybranyObjekt);
  if (radek >= v.size())
    return;
  // Taken as a copy before `Zmena`, because the refresh that follows replaces the table's items.
  // The two locals may be captured by reference since `Zmena` runs the function at once and does
  // not keep it.
  const QString hodnota = TW_Vlastnosti->item(radek, 1)->text();
  const TVlastnostNavrhu vl = v[radek];
  Zmena([&vl, &hodnota](TSablona &t) { vl.pis(t, hodnota); });
}

void THX_F_FastRep03::obnovNahled() {
  // The design over empty data: the variables show their names.
  class Prazdny : public IZdrojDat, public IDatasetSestavy {
  public:
    // The same object stands for each dataset the design names, so the source needs no knowledge
    // of the real data. It has one row, which makes `presun` a no-op, and a field such as `Cena`
    // yields the text "Cena".
    IDatasetSestavy *dataset(const QString &) override { return this; }
    int pocetRadku() const override { return 1; }
    void presun(int) override {}
    bool hodnota(const QString &pole, QVariant &v) const override {
      v = pole;
      return true;
    }
  } prazdny;
  // Declared variables stand for themselves in the same way. The three names added below are
  // supplied even when the template does not declare them.
  QMap<QString, QVariant> promenne;
  for (const QString &p : Navrh.promenne)
    promenne.insert(p, p);
  for (const char *p : {"Organizace_Nazev", "Organizace_IC", "TextCopyright"})
    promenne.insert(QLatin1String(p), QLatin1String(p));
  try {
    // The two fields are cleared in a copy, so that they play no part in preparing the preview
    // while `Navrh` keeps them for saving.
    TSablona t = Navrh;
    t.predPripravou.clear();
    t.poPripraveni.clear();
    Nahled->NastavSestavu(TSestavovac(t, &prazdny, promenne).priprav());
  } catch (const std::exception &) {
    // A design with an unfinished expression shows no preview until it is finished.
    Nahled->NastavSestavu(TPripravenaSestava());
  }
}

// Runs the save dialog and returns whether the template was stored. A new template, or "save as",
// is appended; otherwise the template the host names is overwritten. On failure or cancellation
// the host and the change flag stay as they were and the designer remains open.
bool THX_F_FastRep03::FR_DesignerSaveReport(bool ulozitJako) {
  THX_F_FastRep *host = HX_F_FastRep;
  if (!host)
    return false;
  // Has to come before serialisation, or a value still being typed in the property table would be
  // absent from `sablona`.
  dokonciUpravuVlastnosti(TW_Vlastnosti);
  const QByteArray sablona = ulozSablonu(Navrh);
  Vytvor_HX_F_FastRep02();
  if (!HX_F_FastRep02)
    return false;
  // A local copy, which the dialog may replace with the id of the new template. The host receives
  // it only after success, so a cancelled "save as" leaves the host pointing at its original
  // template.
  QUuid id = host->DR_SablonaId;
  bool ulozeno = false;
  if (host->DR_TypOperace == OperaceNovy || ulozitJako)
    ulozeno = HX_F_FastRep02->UlozNovouTiskovouSablonu(id, sablona, host->DR_MoznostUrceniFormulare, host->DR_Formular);
  else
    ulozeno = HX_F_FastRep02->UlozZmenenouTiskovouSablonu(id, sablona, host->DR_MoznostUrceniFormulare);
  Uvolni_HX_F_FastRep02();
  if (ulozeno) {
    // The host gets the id and the design together, so both describe the same stored template. The
    // result `mrOk` then lets `FormCloseQuery` close the window without asking.
    host->DR_SablonaId = id;
    host->FR_Report.Sablona = Navrh;
    host->VysledekUlozeniTiskoveSablony = true;
    m_zmeneno = false;
    setModalResult(mrOk);
  }
  return ulozeno;
}

bool THX_F_FastRep03::FormCloseQuery() {
  // Closing without saving stores nothing; changes made in this run are not dropped unasked.
  dokonciUpravuVlastnosti(TW_Vlastnosti);
  // `m_zmeneno` is set from the start, so the undo list tells whether this run changed anything.
  // The pending cell is committed first because that may add the only step. When each change has
  // been undone the list is empty again and the window closes without a question.
  if (!m_zmeneno || m_zpet.isEmpty() || ModalResult() == mrOk)
    return true;
  return hx::ui::dotaz(this, QStringLiteral("Tisková šablona"),
                       QStringLiteral("Změny tiskové šablony nebyly uloženy.\n\nOpravdu ukončit úpravu tiskové šablony?"), true);
}

namespace {

QToolBar *panelNastroju(QWidget *okno, const char *jmeno, const QString &titulek) {
  auto *t = new QToolBar(titulek, okno);
  t->setObjectName(QLatin1String(jmeno));
  t->setIconSize(QSize(16, 16));
  t->setToolButtonStyle(Qt::ToolButtonIconOnly);
  return t;
}

/// An action of the bar `t`, run (or toggled where `prepinac`) in `okno`.
template <class F>
QAction *akcePanelu(QObject *okno, QToolBar *t, const char *jmeno, const QString &text, const char *ikona, F &&f,
                    bool prepinac = false) {
  // An empty icon name gives an action without a picture, which suits the bars that show text
  // only.
  QAction *a = t->addAction(QIcon::fromTheme(QLatin1String(ikona)), text);
  a->setObjectName(QLatin1String(jmeno));
  a->setToolTip(text);
  a->setCheckable(prepinac);
  // A switch reports through `toggled`, which also fires when code calls `setChecked`, so its
  // handlers have to test `m_plneni`. A plain command uses `triggered`, which `setChecked` does
  // not emit. Both signals carry a bool, and a handler without parameters simply does not receive
  // it.
  QObject::connect(a, prepinac ? &QAction::toggled : &QAction::triggered, okno, std::forward<F>(f));
  return a;
}

} // namespace

void THX_F_FastRep03::vytvorPanely() {
  TB_Standard = panelNastroju(this, "TB_Standard", QStringLiteral("Standardní"));
  // The standard bar offers the menu's own commands, so both stay one action each.
  for (const char *jmeno : {"Act_NovaStranka", "Act_Otevrit", "Act_Ulozit", "", "Act_Zpet", "Act_Znovu", "", "Act_Vyjmout",
                            "Act_Kopirovat", "Act_Vlozit", "Act_Smazat"}) {
    // An empty name in the list stands for a separator.
    if (!*jmeno) {
      TB_Standard->addSeparator();
      continue;
    }
    QAction *a = findChild<QAction *>(QLatin1String(jmeno));
    // The names must equal those set in the menu methods. The assertion stops a debug build on a
    // mismatch; a build without assertions would go on with a null action.
    Q_ASSERT_X(a, "vytvorPanely", jmeno);
    TB_Standard->addAction(a);
  }
  const struct {
    const char *jmeno, *ikona;
  } ikony[] = {{"Act_NovaStranka", "document-new"}, {"Act_Otevrit", "document-open"}, {"Act_Ulozit", "document-save"},
               {"Act_Zpet", "edit-undo"},         {"Act_Znovu", "edit-redo"},       {"Act_Vyjmout", "edit-cut"},
               {"Act_Kopirovat", "edit-copy"},    {"Act_Vlozit", "edit-paste"},     {"Act_Smazat", "edit-delete"}};
  for (const auto &i : ikony)
    if (QAction *a = findChild<QAction *>(QLatin1String(i.jmeno)))
      a->setIcon(QIcon::fromTheme(QLatin1String(i.ikona)));
  vytvorPanelTextu();
  vytvorPanelRamecku();
  vytvorPanelZarovnani();
}

void THX_F_FastRep03::vytvorPanelTextu() {
  TB_Text = panelNastroju(this, "TB_Text", QStringLiteral("Text"));
  CB_Pismo = new QFontComboBox(TB_Text);
  CB_Pismo->setObjectName(QStringLiteral("CB_Pismo"));
  CB_Pismo->setMaximumWidth(170);
  TB_Text->addWidget(CB_Pismo);
  connect(CB_Pismo, &QFontComboBox::currentFontChanged, this, [this](const QFont &f) {
    // The guard matters because `obnovPaneluTextu` sets this box to the font of each newly
    // selected object; without it, merely selecting an object would count as an edit.
    if (!m_plneni)
      zmenVybrane([rodina = f.family()](TObjekt &o) { o.pismo = rodina; });
  });
  CB_Velikost = new QComboBox(TB_Text);
  CB_Velikost->setObjectName(QStringLiteral("CB_Velikost"));
  CB_Velikost->setEditable(true);
  CB_Velikost->setInsertPolicy(QComboBox::NoInsert);
  CB_Velikost->setMinimumContentsLength(3);
  for (const int v : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48})
    CB_Velikost->addItem(QString::number(v));
  TB_Text->addWidget(CB_Velikost);
  connect(CB_Velikost, &QComboBox::currentTextChanged, this, [this](const QString &t) {
    bool ok = false;
    // A decimal comma is accepted, so "10,5" is read as 10.5. Text that is not a number, or is
    // zero or negative, is ignored and the objects keep their size.
    const double v = QString(t).replace(u',', u'.').toDouble(&ok);
    if (!m_plneni && ok && v > 0)
      zmenVybrane([v](TObjekt &o) { o.velikost = v; });
  });
  // One handler serves the three font switches; the pointer to member says which flag it writes.
  // The new state is applied to the whole selection, even if some objects had a different one.
  const auto pismo = [this](const char *jmeno, const QString &text, const char *ikona, bool TObjekt::*pole) {
    akcePanelu(this, TB_Text, jmeno, text, ikona, [this, pole](bool zap) {
      if (!m_plneni)
        zmenVybrane([pole, zap](TObjekt &o) { o.*pole = zap; });
    }, true);
  };
  pismo("Act_Tucne", QStringLiteral("Tučně"), "format-text-bold", &TObjekt::tucne);
  pismo("Act_Kurziva", QStringLiteral("Kurzíva"), "format-text-italic", &TObjekt::kurziva);
  pismo("Act_Podtrzene", QStringLiteral("Podtržené"), "format-text-underline", &TObjekt::podtrzene);
  TB_Text->addSeparator();
  const auto vodorovne = [this](const char *jmeno, const QString &text, const char *ikona, Qt::Alignment jak) {
    akcePanelu(this, TB_Text, jmeno, text, ikona, [this, jak] {
      // `zarovnani` holds the horizontal and the vertical alignment together. Masking keeps the
      // vertical bits and drops the old horizontal ones, so a vertically centred text stays
      // centred when it is moved to the right.
      zmenVybrane([jak](TObjekt &o) { o.zarovnani = (o.zarovnani & Qt::AlignVertical_Mask) | jak; });
    });
  };
  vodorovne("Act_TextVlevo", QStringLiteral("Text vlevo"), "format-justify-left", Qt::AlignLeft);
  vodorovne("Act_TextNaStred", QStringLiteral("Text na střed"), "format-justify-center", Qt::AlignHCenter);
  vodorovne("Act_TextVpravo", QStringLiteral("Text vpravo"), "format-justify-right", Qt::AlignRight);
}

void THX_F_FastRep03::vytvorPanelRamecku() {
  TB_Ramecek = panelNastroju(this, "TB_Ramecek", QStringLiteral("Rámeček"));
  TB_Ramecek->setToolButtonStyle(Qt::ToolButtonTextOnly);
  const auto strana = [this](const char *jmeno, const QString &text, const QString &popis, QChar znak) {
    akcePanelu(this, TB_Ramecek, jmeno, text, "", [this, znak](bool zap) {
      if (m_plneni)
        return;
      // `ramecek` is a set of edge letters kept as a string. Removing the letter before adding it
      // prevents duplicates: "LT" with the right edge switched on becomes "LTR", and switching the
      // left edge off then gives "TR". The order of the letters may vary, so test them with
      // `contains`.
      zmenVybrane([znak, zap](TObjekt &o) {
        o.ramecek.remove(znak);
        if (zap)
          o.ramecek += znak;
      });
    }, true)->setToolTip(popis);
  };
  strana("Act_RamecekVlevo", QStringLiteral("L"), QStringLiteral("Čára rámečku vlevo"), u'L');
  strana("Act_RamecekNahore", QStringLiteral("T"), QStringLiteral("Čára rámečku nahoře"), u'T');
  strana("Act_RamecekVpravo", QStringLiteral("R"), QStringLiteral("Čára rámečku vpravo"), u'R');
  strana("Act_RamecekDole", QStringLiteral("B"), QStringLiteral("Čára rámečku dole"), u'B');
  // Only the string is written here. The four edge switches follow by themselves, because `Zmena`
  // leads to `obnovPaneluTextu`, which sets them from the object.
  akcePanelu(this, TB_Ramecek, "Act_RamecekVse", QStringLiteral("Vše"), "", [this] { zmenVybrane([](TObjekt &o) { o.ramecek = QStringLiteral("LTRB"); }); });
  akcePanelu(this, TB_Ramecek, "Act_RamecekZadny", QStringLiteral("Žádný"), "", [this] { zmenVybrane([](TObjekt &o) { o.ramecek.clear(); }); });
  SE_TloustkaRamecku = new QDoubleSpinBox(TB_Ramecek);
  SE_TloustkaRamecku->setObjectName(QStringLiteral("SE_TloustkaRamecku"));
  // The box clamps what it is given: an object with thickness 0 is shown as 0.1. As the box is
  // filled under `m_plneni`, the clamped number is not written back, and the object keeps 0 until
  // the user changes the value.
  SE_TloustkaRamecku->setRange(0.1, 5);
  SE_TloustkaRamecku->setDecimals(1);
  SE_TloustkaRamecku->setSingleStep(0.1);
  SE_TloustkaRamecku->setSuffix(QStringLiteral(" mm"));
  SE_TloustkaRamecku->setToolTip(QStringLiteral("Tloušťka čáry rámečku"));
  TB_Ramecek->addWidget(SE_TloustkaRamecku);
  connect(SE_TloustkaRamecku, &QDoubleSpinBox::valueChanged, this, [this](double v) {
    if (!m_plneni)
      zmenVybrane([v](TObjekt &o) { o.tloustkaRamecku = v; });
  });
}

void THX_F_FastRep03::vytvorPanelZarovnani() {
  TB_Zarovnani = panelNastroju(this, "TB_Zarovnani", QStringLiteral("Paleta zarovnání"));
  TB_Zarovnani->setToolButtonStyle(Qt::ToolButtonTextOnly);
  const struct {
    const char *jmeno, *text, *popis;
    TZarovnaniObjektu jak;
  } zarovnani[] = {{"Act_ZarovnatVlevo", "⇤", "Zarovnat levé okraje", TZarovnaniObjektu::Vlevo},
                   {"Act_ZarovnatNaStred", "↔", "Zarovnat na střed vodorovně", TZarovnaniObjektu::NaStredVodorovne},
                   {"Act_ZarovnatVpravo", "⇥", "Zarovnat pravé okraje", TZarovnaniObjektu::Vpravo},
                   {"Act_ZarovnatNahoru", "⤒", "Zarovnat horní okraje", TZarovnaniObjektu::Nahoru},
                   {"Act_ZarovnatNaStredSvisle", "↕", "Zarovnat na střed svisle", TZarovnaniObjektu::NaStredSvisle},
                   {"Act_ZarovnatDolu", "⤓", "Zarovnat dolní okraje", TZarovnaniObjektu::Dolu},
                   {"Act_StejnaSirka", "▭", "Stejná šířka", TZarovnaniObjektu::StejnaSirka},
                   {"Act_StejnaVyska", "▯", "Stejná výška", TZarovnaniObjektu::StejnaVyska}};
  for (const auto &z : zarovnani) {
    // The alignment is captured by value because the table ends with this method. The bar is
    // enabled for one selected object too, and `Zarovnej` itself ignores a selection of fewer than
    // two.
    QAction *a = akcePanelu(this, TB_Zarovnani, z.jmeno, QString::fromUtf8(z.text), "", [this, jak = z.jak] { Zarovnej(jak); });
    a->setToolTip(QString::fromUtf8(z.popis));
  }
}

void THX_F_FastRep03::vytvorZobrazit() {
  QMenu *zobrazit = MainMenu->addMenu(QStringLiteral("Zobrazit"));
  QMenu *panely = zobrazit->addMenu(QStringLiteral("Panely nástrojů"));
  const auto prepinac = [this](QMenu *menu, const char *jmeno, const QString &text, bool zap, auto &&f) {
    QAction *a = menu->addAction(text);
    a->setObjectName(QLatin1String(jmeno));
    a->setCheckable(true);
    // The initial state is set before the signal is connected, so the handler does not run while
    // the window is still being built.
    a->setChecked(zap);
    connect(a, &QAction::toggled, this, std::forward<decltype(f)>(f));
    return a;
  };
  const struct {
    const char *jmeno, *text;
    QWidget *panel;
  } okna[] = {{"Act_PanelStandard", "Standardní", TB_Standard},          {"Act_PanelText", "Text", TB_Text},
              {"Act_PanelRamecek", "Rámeček", TB_Ramecek},               {"Act_PanelZarovnani", "Paleta zarovnání", TB_Zarovnani},
              {"Act_PanelVlastnosti", "Inspektor objektů", TW_Vlastnosti}, {"Act_PanelData", "Strom dat", TV_Data},
              {"Act_PanelStruktura", "Strom reportu", TV_Struktura}};
  for (const auto &o : okna)
    prepinac(panely, o.jmeno, QString::fromUtf8(o.text), true, [w = o.panel](bool zap) { w->setVisible(zap); });
  Act_Pravitka = prepinac(zobrazit, "Act_Pravitka", QStringLiteral("Pravítka"), true, [this](bool zap) {
    PR_Vodorovne->setVisible(zap);
    PR_Svisle->setVisible(zap);
  });
  // The action's state is also read by `PrichytX` and `PrichytY`, so switching the guides off
  // stops objects snapping to them while their positions are kept. The handler only has to
  // repaint.
  Act_Voditka = prepinac(zobrazit, "Act_Voditka", QStringLiteral("Vodítka"), false, [this](bool) { Platno->update(); });
  Act_AutoVoditka = prepinac(zobrazit, "Act_AutoVoditka", QStringLiteral("Automatická vodítka"), false, [this](bool) { Platno->update(); });
  Act_SmazatVodorovna = zobrazit->addAction(QStringLiteral("Smazat vodorovná vodítka"), this, [this] {
    VodorovnaVoditka.clear();
    Platno->update();
  });
  Act_SmazatVodorovna->setObjectName(QStringLiteral("Act_SmazatVodorovna"));
  Act_SmazatSvisla = zobrazit->addAction(QStringLiteral("Smazat svislá vodítka"), this, [this] {
    SvislaVoditka.clear();
    Platno->update();
  });
  Act_SmazatSvisla->setObjectName(QStringLiteral("Act_SmazatSvisla"));
  zobrazit->addSeparator();
  // `Volby` belongs to the form and not to the template, so changing it bypasses `Zmena` and
  // cannot be undone. The canvas is repainted only when the dialog reports a change.
  Act_Volby = zobrazit->addAction(QStringLiteral("Volby..."), this, [this] {
    if (UpravVolbyNavrhu(this, Volby))
      Platno->update();
  });
  Act_Volby->setObjectName(QStringLiteral("Act_Volby"));
}

void THX_F_FastRep03::Zarovnej(TZarovnaniObjektu jak) {
  if (Vybrane.size() < 2)
    return;
  const int s = VybranaStrana;
  // The object the user picked first is the one the others line up with.
  QList<QPair<int, int>> poradi = Vybrane;
  // Moves the main object to the front and keeps the order of the rest: pairs (0,1), (0,3), (1,0)
  // with (0,3) as the main one become (0,3), (0,1), (1,0).
  poradi.removeAll(qMakePair(VybranyPas, VybranyObjekt));
  poradi.prepend(qMakePair(VybranyPas, VybranyObjekt));
  Zmena([=](TSablona &t) {
    // The pointers reach straight into the lists of the template and hold only while nothing is
    // inserted, removed or copied there. Collect them and use them within this one function.
    QList<TObjekt *> objekty;
    for (const auto &[p, o] : poradi)
      objekty << &t.stranky[s].pasy[p].objekty[o];
    ZarovnejObjekty(objekty, jak);
  });
}

// Puts the name in square brackets and appends it to the selected text object, so "Strana "
// becomes "Strana [Page]". With another kind of object selected, or none, a new text object is
// created for it.
void THX_F_FastRep03::VlozPole(const QString &nazev) {
  const QString vyraz = QLatin1Char('[') + nazev + QLatin1Char(']');
  if (VybranyObjekt >= 0) {
    const TObjekt &o = Navrh.stranky[VybranaStrana].pasy[VybranyPas].objekty[VybranyObjekt];
    if (o.typ == TypObjektu::Text || o.typ == TypObjektu::RichText) {
      const int s = VybranaStrana, p = VybranyPas, ob = VybranyObjekt;
      Zmena([=](TSablona &t) { t.stranky[s].pasy[p].objekty[ob].obsah += vyraz; });
      return;
    }
  }
  PridejObjekt(TypObjektu::Text);
  // Read only now, because `PridejObjekt` has selected the object it created and may also have
  // added a band. The assignment below replaces the placeholder "Text" instead of appending to it.
  const int s = VybranaStrana, p = VybranyPas, ob = VybranyObjekt;
  Zmena([=](TSablona &t) { t.stranky[s].pasy[p].objekty[ob].obsah = vyraz; });
}

// An x position is compared with the vertical guides. With guides hidden, or before their action
// exists, an empty list is passed, so only what `Volby` asks for can affect the result.
double THX_F_FastRep03::PrichytX(double mm) const {
  return Prichyt(mm, Act_Voditka && Act_Voditka->isChecked() ? SvislaVoditka : QList<double>(), Volby);
}

// Counterpart of `PrichytX` for y positions, with the horizontal guides.
double THX_F_FastRep03::PrichytY(double mm) const {
  return Prichyt(mm, Act_Voditka && Act_Voditka->isChecked() ? VodorovnaVoditka : QList<double>(), Volby);
}

void THX_F_FastRep03::obnovStromDat() {
  // The branches are filled from `Navrh` on each `Vyber`, so edited lists and undone changes show
  // up here. Items do not survive the call, so keep no pointers to them.
  TV_Data->clear();
  const auto vetev = [this](const QString &nazev, const QStringList &polozky) {
    auto *v = new QTreeWidgetItem(TV_Data, {nazev});
    for (const QString &p : polozky)
      new QTreeWidgetItem(v, {p});
  };
  vetev(QStringLiteral("Data"), Navrh.datasety);
  vetev(QStringLiteral("Proměnné"), Navrh.promenne);
  // The templates write the system's variables by their names in the report language; the tree says in Czech what
  // each holds and puts the name into the text.
  auto *systemove = new QTreeWidgetItem(TV_Data, {QStringLiteral("Systémové proměnné")});
  for (const auto &[nazev, klic] : kSystemovePromenne) {
    auto *p = new QTreeWidgetItem(systemove, {QString::fromUtf8(nazev)});
    // The key is what a double click inserts. Items of the two branches above carry none, and that
    // is how the handler tells them apart.
    p->setData(0, Qt::UserRole, QLatin1String(klic));
    p->setToolTip(0, QLatin1Char('[') + QLatin1String(klic) + QLatin1Char(']'));
  }
  TV_Data->expandAll();
}

void THX_F_FastRep03::obnovPaneluTextu() {
  // The bars are built late in the constructor; until the font box exists there is nothing to
  // fill.
  if (!CB_Pismo)
    return;
  // The former value is kept and restored at the end, so a call made while another fill is running
  // does not lift that fill's guard.
  const bool predtim = m_plneni;
  m_plneni = true;
  const bool objekt = VybranyObjekt >= 0;
  // Without a selected object the bars are disabled and their last values remain shown; the
  // handlers cannot be reached from them then.
  for (QToolBar *t : {TB_Text, TB_Ramecek, TB_Zarovnani})
    t->setEnabled(objekt);
  if (objekt) {
    const TObjekt &o = Navrh.stranky[VybranaStrana].pasy[VybranyPas].objekty[VybranyObjekt];
    CB_Pismo->setCurrentFont(QFont(o.pismo));
    CB_Velikost->setCurrentText(QString::number(o.velikost));
    // With several objects selected the switches show the state of the main one. The names must
    // match those given in `vytvorPanelTextu` and `vytvorPanelRamecku`, because the result of
    // `findChild` is used without a null test.
    const struct {
      const char *jmeno;
      bool zap;
    } stavy[] = {{"Act_Tucne", o.tucne},
                 {"Act_Kurziva", o.kurziva},
                 {"Act_Podtrzene", o.podtrzene},
                 {"Act_RamecekVlevo", o.ramecek.contains(u'L')},
                 {"Act_RamecekNahore", o.ramecek.contains(u'T')},
                 {"Act_RamecekVpravo", o.ramecek.contains(u'R')},
                 {"Act_RamecekDole", o.ramecek.contains(u'B')}};
    for (const auto &st : stavy)
      findChild<QAction *>(QLatin1String(st.jmeno))->setChecked(st.zap);
    SE_TloustkaRamecku->setValue(o.tloustkaRamecku);
  }
  m_plneni = predtim;
}
