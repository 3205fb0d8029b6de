// The lab-import settings dialog.
#include "comm/lab/HX_U_LABI03.h"

#include "core/data/ParametryImpXML.h"
#include "core/data/parametry_formularu.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>

// Edits a lab-import settings object in a modal dialog and writes it back only when the user
// saves. The folder list is edited in a working copy, m_slozky: Pridat, Upravit, Odstranit and
// Posun change that copy, and naplnMrizku then redraws the grid from it and reloads the edit
// fields. Two flags steer the events: PlneniPoli mutes the handlers while code fills the widgets,
// and SlozkaZmenena tells that the folder fields differ from what was loaded. Ulozit is the point
// where the widgets and the working copy are moved into the settings object.
HX_FORMULAR(THX_F_LABI03, HX_F_LABI03)

namespace {

QCheckBox *zaskrtavatko(QWidget *rodic, const char *nazev, const QString &text) {
  auto *c = new QCheckBox(text, rodic);
  c->setObjectName(QLatin1String(nazev));
  return c;
}

TVkDirectoryEdit *slozka(QWidget *rodic, const char *nazev, const QString &titulek) {
  auto *e = new TVkDirectoryEdit(rodic);
  e->setObjectName(QLatin1String(nazev));
  e->DialogTitle = titulek;
  e->setMinimumWidth(420);
  return e;
}

} // namespace

THX_F_LABI03::THX_F_LABI03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_LABI03"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Nastavení parametrů importu výsledků vyšetření"));
  auto *l = new QVBoxLayout(this);
  auto *volby = new QGridLayout;
  CB_VzdyVybiratSlozku = zaskrtavatko(this, "CB_VzdyVybiratSlozku", QStringLiteral("Vždy vybírat složku"));
  CB_PredImportemZobrazitSoubory = zaskrtavatko(this, "CB_PredImportemZobrazitSoubory",
                                                QStringLiteral("Před importem zobrazit seznam souborů"));
  CB_VynechatDuplicitniSoubory =
      zaskrtavatko(this, "CB_VynechatDuplicitniSoubory", QStringLiteral("Vynechat duplicitní soubory"));
  CB_ArchivovatZdrojoveSoubory = zaskrtavatko(this, "CB_ArchivovatZdrojoveSoubory",
                                              QStringLiteral("Archivovat naimportované zdrojové soubory"));
  CB_MazatZdrojoveSoubory =
      zaskrtavatko(this, "CB_MazatZdrojoveSoubory", QStringLiteral("Mazat naimportované zdrojové soubory"));
  CB_VynechatNeznamePacienty =
      zaskrtavatko(this, "CB_VynechatNeznamePacienty", QStringLiteral("Vynechat neznámé pacienty"));
  volby->addWidget(CB_VzdyVybiratSlozku, 0, 0);
  volby->addWidget(CB_PredImportemZobrazitSoubory, 1, 0);
  volby->addWidget(CB_VynechatDuplicitniSoubory, 2, 0);
  volby->addWidget(CB_ArchivovatZdrojoveSoubory, 0, 1);
  volby->addWidget(CB_MazatZdrojoveSoubory, 1, 1);
  volby->addWidget(CB_VynechatNeznamePacienty, 2, 1);
  l->addLayout(volby);
  l->addWidget(new QLabel(QStringLiteral("Složka pro archivaci zdrojových souborů"), this));
  E_SlozkaProArchivaci =
      slozka(this, "E_SlozkaProArchivaci", QStringLiteral("Složka pro archivaci zdrojových souborů"));
  l->addWidget(E_SlozkaProArchivaci);

  auto *skupina = new QGroupBox(QStringLiteral("Přehled prohledávaných složek během importu"), this);
  auto *sl = new QGridLayout(skupina);
  G_Slozky = new QTableWidget(0, 2, skupina);
  G_Slozky->setObjectName(QStringLiteral("G_Slozky"));
  G_Slozky->setHorizontalHeaderLabels({QStringLiteral("Složka pro import"), QStringLiteral("Složka pro archivaci")});
  G_Slozky->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  G_Slozky->verticalHeader()->hide();
  G_Slozky->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Slozky->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Slozky->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Slozky->setMinimumHeight(140);
  sl->addWidget(G_Slozky, 0, 0, 1, 2);
  auto *posun = new QVBoxLayout;
  B_Nahoru = new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString(), skupina);
  B_Nahoru->setObjectName(QStringLiteral("B_Nahoru"));
  B_Nahoru->setToolTip(QStringLiteral("Posun nahoru"));
  B_Dolu = new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QString(), skupina);
  B_Dolu->setObjectName(QStringLiteral("B_Dolu"));
  B_Dolu->setToolTip(QStringLiteral("Posun dolů"));
  posun->addWidget(B_Nahoru);
  posun->addWidget(B_Dolu);
  posun->addStretch();
  sl->addLayout(posun, 0, 2);
  sl->addWidget(new QLabel(QStringLiteral("Složka pro import"), skupina), 1, 0);
  E_ImpSlozka = slozka(skupina, "E_ImpSlozka", QStringLiteral("Složka pro import"));
  sl->addWidget(E_ImpSlozka, 1, 1);
  sl->addWidget(new QLabel(QStringLiteral("Složka pro archivaci"), skupina), 2, 0);
  E_BakSlozka = slozka(skupina, "E_BakSlozka", QStringLiteral("Složka pro archivaci"));
  sl->addWidget(E_BakSlozka, 2, 1);
  sl->addWidget(new QLabel(QStringLiteral("Typ importovaných souborů:"), skupina), 3, 0);
  CB_TypSouboru = new QComboBox(skupina);
  CB_TypSouboru->setObjectName(QStringLiteral("CB_TypSouboru"));
  // The combo is filled before its change signal is connected, so loading the items does not count
  // as an edit.
  Napln_ComboBox(hx::lab::TypyImportovanychSouboru(), CB_TypSouboru);
  sl->addWidget(CB_TypSouboru, 3, 1, Qt::AlignLeft);
  auto *upravy = new QHBoxLayout;
  upravy->addStretch();
  auto tlacitko = [&](const char *nazev, const QString &text) {
    auto *b = new QPushButton(text, skupina);
    b->setObjectName(QLatin1String(nazev));
    // An auto-default button with the focus takes the Enter key in a Qt dialog; switching that off
    // leaves Enter to Uložit.
    b->setAutoDefault(false);
    upravy->addWidget(b);
    return b;
  };
  B_Upravit = tlacitko("B_Upravit", QStringLiteral("&Upravit"));
  B_Pridat = tlacitko("B_Pridat", QStringLiteral("&Přidat"));
  B_Odstranit = tlacitko("B_Odstranit", QStringLiteral("&Odstranit"));
  sl->addLayout(upravy, 4, 0, 1, 3);
  l->addWidget(skupina, 1);

  auto *dole = new QHBoxLayout;
  dole->addStretch();
  B_Ulozit = new QPushButton(QStringLiteral("Uložit"), this);
  B_Ulozit->setObjectName(QStringLiteral("B_Ulozit"));
  B_Ulozit->setShortcut(Qt::Key_F2);
  B_Ulozit->setDefault(true);
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  B_Zavrit->setAutoDefault(false);
  dole->addWidget(B_Ulozit);
  dole->addWidget(B_Zavrit);
  l->addLayout(dole);
  TlacitkoZrusit = B_Zavrit;
  AkceUlozeni = nullptr;

  // Shared by both folder fields and the type combo. Their signals fire for changes made by code
  // as well, so without the PlneniPoli test merely showing a row would mark it as edited and
  // enable Upravit and Přidat.
  const auto zmena = [this] {
    if (PlneniPoli)
      return;
    SlozkaZmenena = true;
    stavTlacitek();
  };
  connect(E_ImpSlozka, &TVkDirectoryEdit::textChanged, this, zmena);
  connect(E_BakSlozka, &TVkDirectoryEdit::textChanged, this, zmena);
  connect(CB_TypSouboru, &QComboBox::currentIndexChanged, this, zmena);
  // Moving in the grid reloads the fields from m_slozky, so text typed but not yet applied with
  // Upravit or Přidat is replaced by the stored values.
  connect(G_Slozky, &QTableWidget::currentCellChanged, this, [this] {
    if (!PlneniPoli)
      zobrazRadek();
  });
  connect(B_Pridat, &QPushButton::clicked, this, &THX_F_LABI03::Pridat);
  connect(B_Upravit, &QPushButton::clicked, this, &THX_F_LABI03::Upravit);
  connect(B_Odstranit, &QPushButton::clicked, this, &THX_F_LABI03::Odstranit);
  connect(B_Nahoru, &QPushButton::clicked, this, [this] { Posun(true); });
  connect(B_Dolu, &QPushButton::clicked, this, [this] { Posun(false); });
  connect(B_Ulozit, &QPushButton::clicked, this, &THX_F_LABI03::Ulozit);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  resize(720, 560);
}

// The caller keeps ownership of the object, and it must live until the dialog ends, because Ulozit
// writes through the stored pointer.
bool THX_F_LABI03::NastaveniParametruImportu(TParametryImpXML *parametry) {
  ParametryImpXML = parametry;
  // Reset on each call, since the form may be shown again and would otherwise report the previous
  // confirmation.
  vysledekNastaveni = false;
  PlneniPoli = true;
  CB_VzdyVybiratSlozku->setChecked(parametry->VzdyVybiratSlozku);
  CB_PredImportemZobrazitSoubory->setChecked(parametry->PredImportemZobrazitSoubory);
  CB_VynechatDuplicitniSoubory->setChecked(parametry->VynechatDuplicitniSoubory);
  CB_ArchivovatZdrojoveSoubory->setChecked(parametry->ArchivovatZdrojoveSoubory);
  CB_MazatZdrojoveSoubory->setChecked(parametry->MazatZdrojoveSoubory);
  CB_VynechatNeznamePacienty->setChecked(parametry->VynechatNeznamePacienty);
  E_SlozkaProArchivaci->setText(parametry->SlozkaProArchivaci);
  // The folders are loaded into the working copy, so adding or removing rows leaves the caller's
  // settings unchanged until Ulozit runs. This has to come before naplnMrizku, which draws from
  // that copy.
  m_slozky.Nacti(parametry->ImpSlozky);
  PlneniPoli = false;
  naplnMrizku(0);
  HlidejZmeny(true);
  ShowModal();
  // Ulozit alone sets this flag, so closing in another way returns false and the settings object
  // keeps its values.
  if (!vysledekNastaveni)
    return false;
  // Without a settings document the edited values stay in the caller's object and the result is
  // still true. With one, koren is a handle to the document's own root element, as QDom nodes are
  // shared, so writing through it changes the document and not a copy.
  if (hx::data::nastaveni::jeDokument()) {
    QDomElement koren = hx::data::nastaveni::dokument().documentElement();
    ParametryImpXML->UlozParametry(koren);
  }
  return true;
}

bool THX_F_LABI03::NastaveniParametruImportu() {
  TParametryImpXML parametry;
  // If there is no document to read, the dialog starts from the values of a newly constructed
  // settings object.
  if (hx::data::nastaveni::jeDokument())
    parametry.NactiParametry(hx::data::nastaveni::dokument().documentElement());
  return NastaveniParametruImportu(&parametry);
}

// Redraws the grid from m_slozky and selects the wanted row, clamped to the existing ones. After
// removing row 2 of three rows, two remain, and the wanted 2 becomes 1. To be called after each
// change of the list, as grid row i must match list index i.
void THX_F_LABI03::naplnMrizku(int aktualni) {
  // Changing the row count and the current cell can emit currentCellChanged; the flag keeps the
  // handler from showing rows while the grid is only partly filled.
  PlneniPoli = true;
  const auto &radky = m_slozky.Radky();
  G_Slozky->setRowCount(int(radky.size()));
  for (int i = 0; i < radky.size(); ++i) {
    G_Slozky->setItem(i, 0, new QTableWidgetItem(radky.at(i).impSlozka));
    G_Slozky->setItem(i, 1, new QTableWidgetItem(radky.at(i).bakSlozka));
  }
  if (!radky.isEmpty())
    G_Slozky->setCurrentCell(qBound(0, aktualni, int(radky.size()) - 1), 0);
  PlneniPoli = false;
  // Called directly and not left to the signal, which was muted above and also stays silent when
  // the row number is unchanged although its content is new. With an empty list this clears the
  // fields.
  zobrazRadek();
}

void THX_F_LABI03::zobrazRadek() {
  // The flag is set here and cleared at the end without restoring an earlier value, so a caller
  // that fills widgets itself has to finish doing so first, as naplnMrizku does.
  PlneniPoli = true;
  const int r = G_Slozky->currentRow();
  const auto &radky = m_slozky.Radky();
  // No current row gives -1 and takes the other branch: empty folders and the code list's default
  // type, ready for a new entry.
  if (r >= 0 && r < radky.size()) {
    E_ImpSlozka->setText(radky.at(r).impSlozka);
    E_BakSlozka->setText(radky.at(r).bakSlozka);
    NastavKod_ComboBox(hx::lab::TypyImportovanychSouboru(), CB_TypSouboru, radky.at(r).impTypSouboru);
  } else {
    E_ImpSlozka->clear();
    E_BakSlozka->clear();
    NastavKod_ComboBox(hx::lab::TypyImportovanychSouboru(), CB_TypSouboru,
                               hx::lab::TypyImportovanychSouboru().VychoziKod);
  }
  // The fields now equal the stored row, so nothing counts as edited. This must precede
  // stavTlacitek, which reads the flag to decide about Upravit and Přidat.
  SlozkaZmenena = false;
  PlneniPoli = false;
  stavTlacitek();
}

// Derives the buttons from the list size, the current row and the edit flag, so it has to run
// after each of them changes. With three rows, row 0 allows only the move down, row 1 both moves
// and row 2 only the move up, because 2 < 2 is false.
void THX_F_LABI03::stavTlacitek() {
  const int pocet = int(m_slozky.Radky().size());
  const int r = G_Slozky->currentRow();
  B_Odstranit->setEnabled(pocet > 0);
  B_Upravit->setEnabled(pocet > 0 && SlozkaZmenena);
  // A new folder needs an edited field and a path that is not just spaces. Right after an addition
  // the flag is cleared, so the same entry cannot be added again by a second click.
  B_Pridat->setEnabled(SlozkaZmenena && !E_ImpSlozka->text().trimmed().isEmpty());
  B_Nahoru->setEnabled(r > 0);
  B_Dolu->setEnabled(r >= 0 && r < pocet - 1);
}

bool THX_F_LABI03::kontrola(bool oprava) {
  // The current row is passed when an entry is being corrected and -1 when a new one is added, so
  // the check can tell the two apart. An empty text means the path was accepted.
  const QString chyba = m_slozky.Kontrola(E_ImpSlozka->text(), oprava ? G_Slozky->currentRow() : -1);
  if (chyba.isEmpty())
    return true;
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), chyba});
  E_ImpSlozka->setFocus();
  return false;
}

void THX_F_LABI03::Pridat() {
  if (!kontrola(false))
    return;
  // The returned index is the row to select, so the new entry is shown after the redraw.
  const int r = m_slozky.Pridej(E_ImpSlozka->text(), E_BakSlozka->text(),
                                ZjistiKod_ComboBox(hx::lab::TypyImportovanychSouboru(), CB_TypSouboru));
  naplnMrizku(r);
}

void THX_F_LABI03::Upravit() {
  const int r = G_Slozky->currentRow();
  // The row is tested first; otherwise kontrola(true) could pass -1, which stands for a new entry.
  if (r < 0 || !kontrola(true))
    return;
  m_slozky.Uprav(r, E_ImpSlozka->text(), E_BakSlozka->text(),
                 ZjistiKod_ComboBox(hx::lab::TypyImportovanychSouboru(), CB_TypSouboru));
  naplnMrizku(r);
}

void THX_F_LABI03::Odstranit() {
  const int r = G_Slozky->currentRow();
  if (r < 0)
    return;
  m_slozky.Odstran(r);
  // The same index now belongs to the row that followed the removed one; when the last row was
  // removed, naplnMrizku falls back to the new last one.
  naplnMrizku(r);
}

void THX_F_LABI03::Posun(bool nahoru) {
  // The list returns the row to select after the move, so the selection can follow the entry and
  // the user can press the button repeatedly.
  naplnMrizku(m_slozky.Posun(G_Slozky->currentRow(), nahoru));
}

void THX_F_LABI03::Ulozit() {
  TParametryImpXML &p = *ParametryImpXML;
  p.VzdyVybiratSlozku = CB_VzdyVybiratSlozku->isChecked();
  p.PredImportemZobrazitSoubory = CB_PredImportemZobrazitSoubory->isChecked();
  p.VynechatDuplicitniSoubory = CB_VynechatDuplicitniSoubory->isChecked();
  p.ArchivovatZdrojoveSoubory = CB_ArchivovatZdrojoveSoubory->isChecked();
  p.MazatZdrojoveSoubory = CB_MazatZdrojoveSoubory->isChecked();
  p.VynechatNeznamePacienty = CB_VynechatNeznamePacienty->isChecked();
  p.SlozkaProArchivaci = hx::lab::NormalizujSlozku(E_SlozkaProArchivaci->text());
  // The folders come from the working copy alone. What is typed in the folder fields becomes part
  // of the settings only once Přidat or Upravit has taken it over.
  p.ImpSlozky = m_slozky.Zaznamy();
  // Set before the dialog is ended, because NastaveniParametruImportu reads it as soon as
  // ShowModal returns.
  vysledekNastaveni = true;
  ZapomenZmeny();
  setModalResult(mrOk);
}
