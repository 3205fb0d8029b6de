// The report host's preview with its load, save, export, find, outline, page set-up, tools and editing.
#include "print/nahled_reportu.h"

#include "platform/system.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/kresleni.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

using namespace hx::tisk;

namespace {

// Adds the report commands to the inherited page preview and keeps them working on one prepared
// report, sestava(). Nacti and NastavStranku both finish in NastavSestavu, which drops the last
// search hit, shows the new pages and rebuilds the outline and thumbnails. Text edits change the
// prepared pages directly, so saving, exporting and searching afterwards see them. Changing the
// page needs host(), because the report is prepared again from its template. Several questions to
// the user go through function members filled at the end of the constructor, and most failures end
// as a message and a false result.
const QString kFiltrPripravene = QStringLiteral("Připravené sestavy HX (*.hxp);;Všechny soubory (*.*)");
const QString kTitulekHledani = QStringLiteral("Hledání textu");

/// The text of an item as it prints, its lines joined.
QString textPolozky(const TPolozka &p) { return p.radky.join(u' '); }

/// The dialog of the page set-up: paper, orientation and margins.
bool dialogStranky(QWidget *rodic, TNastaveniStranky &n) {
  // Every widget is a child of this local dialog and goes away with it. The caller's values are
  // written only after OK, so closing the dialog leaves them as they were.
  QDialog d(rodic);
  d.setObjectName(QStringLiteral("HX_NastaveniStranky"));
  d.setWindowTitle(QStringLiteral("Nastavení stránky"));
  auto *f = new QFormLayout(&d);
  auto *papir = new QComboBox(&d);
  papir->setObjectName(QStringLiteral("CB_Papir"));
  // Sizes are in millimetres and upright, the shorter side first; both the preselection and the
  // result rely on that. The combo box is filled in the same order, so its index is also the index
  // here.
  const struct {
    const char *nazev;
    double sirka, vyska;
  } papiry[] = {{"A4 (210 × 297 mm)", 210, 297}, {"A5 (148 × 210 mm)", 148, 210}, {"Letter (216 × 279 mm)", 215.9, 279.4}};
  for (const auto &p : papiry)
    papir->addItem(QString::fromUtf8(p.nazev));
  // Comparing the shorter and longer side finds the paper whichever way the page is turned: 297 ×
  // 210 gives 210 and 297, which is A4. The tolerance of 1 mm lets a Letter page given as 216 ×
  // 279 match 215.9 × 279.4.
  const double kratsi = std::min(n.sirka, n.vyska), delsi = std::max(n.sirka, n.vyska);
  for (int i = 0; i < 3; ++i)
    if (std::fabs(papiry[i].sirka - kratsi) < 1 && std::fabs(papiry[i].vyska - delsi) < 1)
      papir->setCurrentIndex(i);
  auto *vysku = new QRadioButton(QStringLiteral("Na výšku"), &d);
  vysku->setObjectName(QStringLiteral("RB_NaVysku"));
  auto *sirku = new QRadioButton(QStringLiteral("Na šířku"), &d);
  sirku->setObjectName(QStringLiteral("RB_NaSirku"));
  (n.sirka > n.vyska ? sirku : vysku)->setChecked(true);
  auto *orientace = new QHBoxLayout;
  orientace->addWidget(vysku);
  orientace->addWidget(sirku);
  f->addRow(QStringLiteral("Papír:"), papir);
  f->addRow(QStringLiteral("Orientace:"), orientace);
  // The range is set before the value, because a spin box clamps to the range it has at that
  // moment and its default maximum lies below 100. One decimal is kept, so 12.34 becomes 12.3.
  const auto okraj = [&d, f](const char *nazev, const QString &text, double hodnota) {
    auto *e = new QDoubleSpinBox(&d);
    e->setObjectName(QLatin1String(nazev));
    e->setRange(0, 100);
    e->setDecimals(1);
    e->setSuffix(QStringLiteral(" mm"));
    e->setValue(hodnota);
    f->addRow(text, e);
    return e;
  };
  QDoubleSpinBox *levy = okraj("E_Levy", QStringLiteral("Levý okraj:"), n.levy);
  QDoubleSpinBox *horni = okraj("E_Horni", QStringLiteral("Horní okraj:"), n.horni);
  QDoubleSpinBox *pravy = okraj("E_Pravy", QStringLiteral("Pravý okraj:"), n.pravy);
  QDoubleSpinBox *dolni = okraj("E_Dolni", QStringLiteral("Dolní okraj:"), n.dolni);
  auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zavřít"));
  QObject::connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  f->addRow(b);
  if (d.exec() != QDialog::Accepted)
    return false;
  const auto &p = papiry[papir->currentIndex()];
  // Landscape swaps the sides of the upright size: A5 gives a width of 210 and a height of 148.
  n.sirka = sirku->isChecked() ? p.vyska : p.sirka;
  n.vyska = sirku->isChecked() ? p.sirka : p.vyska;
  n.levy = levy->value();
  n.horni = horni->value();
  n.pravy = pravy->value();
  n.dolni = dolni->value();
  return true;
}

} // namespace

// The base constructor has already made the tool bar, the scroll area and the basic actions that
// this one extends and rearranges. The panels are created after the actions that show them, which
// works because the handlers read the members only when triggered.
TNahledReportu::TNahledReportu(QWidget *parent) : TNahledSestavy(parent) {
  setObjectName(QStringLiteral("TNahledReportu"));
  // The report's own commands on a row of their own above the paging, so that both rows stand whole.
  auto *prikazy = new QToolBar(this);
  prikazy->setObjectName(QStringLiteral("TB_Sestava"));
  if (auto *lay = qobject_cast<QVBoxLayout *>(layout()))
    lay->insertWidget(0, prikazy);
  // Creates an action owned by the preview and inserts it before pred; a null pred appends it. The
  // triggered signal carries the checked state, which only handlers with a bool parameter receive.
  const auto akce = [this](QToolBar *kam, QAction *pred, const char *nazev, const QString &text, auto &&f,
                           QKeySequence klavesa = {}) {
    auto *a = new QAction(text, this);
    a->setObjectName(QLatin1String(nazev));
    a->setToolTip(text);
    if (!klavesa.isEmpty())
      a->setShortcut(klavesa);
    connect(a, &QAction::triggered, this, std::forward<decltype(f)>(f));
    if (kam)
      kam->insertAction(pred, a);
    return a;
  };
  Act_Otevrit = akce(prikazy, nullptr, "Act_OtevritSestavu", QStringLiteral("Otevřít"), [this] {
    const QString soubor = zvolSouborOtevreni();
    // An empty path means that the choice was cancelled.
    if (!soubor.isEmpty())
      Nacti(soubor);
  }, QKeySequence::Open);
  Act_Ulozit = akce(prikazy, nullptr, "Act_UlozitSestavu", QStringLiteral("Uložit"), [this] {
    const QString soubor = zvolSoubor(kFiltrPripravene, QStringLiteral("hxp"));
    if (soubor.isEmpty())
      return;
    // Uloz lets exceptions through to its caller, so they are turned into a message here and do
    // not escape into the event loop.
    try {
      Uloz(soubor);
    } catch (const std::exception &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení sestavy"), QString::fromUtf8(e.what())});
    }
  }, QKeySequence::Save);
  prikazy->addSeparator();
  PM_Export = new QMenu(this);
  PM_Export->setObjectName(QStringLiteral("PM_Export"));
  for (const PopisFormatu &f : FormatyExportu()) {
    // The format is captured by value, so the action keeps its own copy after the loop has ended.
    QAction *a = PM_Export->addAction(f.text, this, [this, f] { exportujDoFormatu(f); });
    a->setObjectName(QStringLiteral("Act_Export_") + QLatin1String(f.nazev));
  }
  // The handler is empty because the button only opens its menu, at the first click thanks to
  // InstantPopup.
  Act_Export = akce(prikazy, nullptr, "Act_Export", QStringLiteral("Export"), [] {});
  Act_Export->setMenu(PM_Export);
  if (auto *b = qobject_cast<QToolButton *>(prikazy->widgetForAction(Act_Export)))
    b->setPopupMode(QToolButton::InstantPopup);
  Act_RychlyExport = akce(prikazy, nullptr, "Act_RychlyExport", QStringLiteral("Rychlý export PDF"), [this] { rychlyExport(); });
  prikazy->addSeparator();
  Act_Hledat = akce(prikazy, nullptr, "Act_Hledat", QStringLiteral("Hledat"), [this] {
    // The question starts with the last searched text. A fresh search begins on the current page,
    // while the next one continues behind the last hit.
    QString text = m_hledany;
    if (zadejHledani(text) && !text.isEmpty())
      Najdi(text, false);
  }, QKeySequence::Find);
  Act_HledatDalsi = akce(prikazy, nullptr, "Act_HledatDalsi", QStringLiteral("Hledat další"), [this] {
    if (!m_hledany.isEmpty())
      Najdi(m_hledany, true);
  }, QKeySequence::FindNext);
  prikazy->addSeparator();
  Act_Osnova = akce(prikazy, nullptr, "Act_Osnova", QStringLiteral("Osnova"), [this](bool ano) {
    TV_Osnova->setVisible(ano);
  });
  Act_Osnova->setCheckable(true);
  Act_NastaveniStranky = akce(prikazy, nullptr, "Act_NastaveniStranky", QStringLiteral("Nastavení stránky"), [this] {
    // The first prepared page supplies the paper size, then the first template page, if there is a
    // host with one, replaces all six values. A report without a host therefore shows the default
    // margins.
    TNastaveniStranky n;
    if (!sestava().strany.isEmpty()) {
      n.sirka = sestava().strany.first().sirka;
      n.vyska = sestava().strany.first().vyska;
    }
    if (host() && host()->FR_Report.PrvniStrana()) {
      const TStranka &s = *host()->FR_Report.PrvniStrana();
      n = {s.sirka, s.vyska, s.levy, s.horni, s.pravy, s.dolni};
    }
    if (zadejNastaveniStranky(n))
      NastavStranku(n);
  });
  auto *nastroje = new QMenu(this);
  nastroje->setObjectName(QStringLiteral("PM_Nastroje"));
  Act_Miniatury = nastroje->addAction(QStringLiteral("Miniatury stran"), this, [this](bool ano) {
    LW_Miniatury->setVisible(ano);
    obnovPomocnePanely();
  });
  Act_Miniatury->setObjectName(QStringLiteral("Act_Miniatury"));
  Act_Miniatury->setCheckable(true);
  Act_CelaObrazovka = nastroje->addAction(QStringLiteral("Na celou obrazovku"), this, [this](bool ano) {
    QWidget *w = Okno();
    // Only the full screen bit changes, so a maximized window is still maximized after leaving
    // full screen.
    w->setWindowState(ano ? (w->windowState() | Qt::WindowFullScreen) : (w->windowState() & ~Qt::WindowFullScreen));
  });
  Act_CelaObrazovka->setObjectName(QStringLiteral("Act_CelaObrazovka"));
  Act_CelaObrazovka->setCheckable(true);
  nastroje->addSeparator();
  nastroje->addAction(QStringLiteral("Rozbalit osnovu"), this, [this] { TV_Osnova->expandAll(); });
  nastroje->addAction(QStringLiteral("Sbalit osnovu"), this, [this] { TV_Osnova->collapseAll(); });
  Act_Nastroje = akce(prikazy, nullptr, "Act_Nastroje", QStringLiteral("Nástroje"), [] {});
  Act_Nastroje->setMenu(nastroje);
  if (auto *b = qobject_cast<QToolButton *>(prikazy->widgetForAction(Act_Nastroje)))
    b->setPopupMode(QToolButton::InstantPopup);
  // The action does nothing itself; dvojklikNaStrane reads its checked state on each double click.
  Act_Upravit = akce(prikazy, nullptr, "Act_Upravit", QStringLiteral("Úprava textů"), [](bool) {});
  Act_Upravit->setCheckable(true);
  Act_Upravit->setToolTip(QStringLiteral("Úprava textů stránky: dvojklik na text jej otevře k úpravě"));

  // Zoom to the whole page or its width beside the zoom steps, and the navigator around the page number.
  const QList<QAction *> zakladni = lista()->actions();
  const auto za = [&zakladni](QAction *a) { return zakladni.value(zakladni.indexOf(a) + 1); };
  Act_CelaStrana = akce(lista(), za(Act_LupaPlus), "Act_CelaStrana", QStringLiteral("Celá strana"), [this] {
    if (PocetStran() == 0)
      return;
    const TPripravenaStrana &s = sestava().strany[AktualniStrana()];
    const double px = 96.0 / 25.4;
    const QSize okno = oblast()->viewport()->size();
    // At 100 % a millimetre is 96 / 25.4, about 3.78 pixels, so A4 takes roughly 794 × 1123. In a
    // viewport of 808 × 610 the ratios are 800 / 794 and 602 / 1123; the smaller gives 53 %.
    // Rounding down keeps the page within the window.
    NastavZoom(int(std::floor(100 * std::min((okno.width() - 8) / (s.sirka * px), (okno.height() - 8) / (s.vyska * px)))));
  });
  Act_SirkaStrany = akce(lista(), za(Act_LupaPlus), "Act_SirkaStrany", QStringLiteral("Šířka strany"), [this] {
    if (PocetStran() == 0)
      return;
    const double px = 96.0 / 25.4;
    // Only the width counts here, with 24 pixels left free: a viewport 1000 wide gives 976 / 794,
    // so 122 % for A4.
    NastavZoom(int(std::floor(100 * (oblast()->viewport()->width() - 24) / (sestava().strany[AktualniStrana()].sirka * px))));
  });
  QAction *popisek = zakladni.value(zakladni.indexOf(za(Act_LupaPlus)) + 1);
  Act_PrvniStrana = akce(lista(), popisek, "Act_PrvniStrana", QStringLiteral("|<"), [this] { PrejdiNaStranu(0); });
  Act_PrvniStrana->setToolTip(QStringLiteral("První strana"));
  Act_PredchoziStrana = akce(lista(), popisek, "Act_PredchoziStrana", QStringLiteral("<"),
                             [this] { PrejdiNaStranu(AktualniStrana() - 1); });
  Act_PredchoziStrana->setToolTip(QStringLiteral("Předchozí strana"));
  // The forward buttons go right behind the page number field. If its action is not found, the
  // null pointer puts them at the end of the bar.
  QAction *zaStranou = nullptr;
  for (QAction *a : zakladni)
    if (lista()->widgetForAction(a) == JvSE_Strana)
      zaStranou = za(a);
  Act_DalsiStrana = akce(lista(), zaStranou, "Act_DalsiStrana", QStringLiteral(">"), [this] { PrejdiNaStranu(AktualniStrana() + 1); });
  Act_DalsiStrana->setToolTip(QStringLiteral("Další strana"));
  Act_PosledniStrana = akce(lista(), zaStranou, "Act_PosledniStrana", QStringLiteral(">|"),
                            [this] { PrejdiNaStranu(PocetStran() - 1); });
  Act_PosledniStrana->setToolTip(QStringLiteral("Poslední strana"));
  // The export menu offers these two among the others.
  Act_ExportPDF->setVisible(false);
  Act_ExportRTF->setVisible(false);

  TV_Osnova = new QTreeWidget(this);
  TV_Osnova->setObjectName(QStringLiteral("TV_Osnova"));
  TV_Osnova->setHeaderLabel(QStringLiteral("Osnova"));
  TV_Osnova->hide();
  connect(TV_Osnova, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *i) {
    // Each tree item carries its index into the outline list. The range check covers a missing
    // item and an index that the current report does not have.
    const int index = i ? i->data(0, Qt::UserRole).toInt() : -1;
    if (index < 0 || index >= sestava().osnova.size())
      return;
    const TPolozkaOsnovy &o = sestava().osnova[index];
    // The page is changed first, since the height to scroll to belongs to that page.
    PrejdiNaStranu(o.strana);
    ukaz(o.y);
  });
  // A plain click is passed on as an activation, so both ways run the same jump.
  connect(TV_Osnova, &QTreeWidget::itemClicked, TV_Osnova, &QTreeWidget::itemActivated);
  LW_Miniatury = new QListWidget(this);
  LW_Miniatury->setObjectName(QStringLiteral("LW_Miniatury"));
  LW_Miniatury->setViewMode(QListView::IconMode);
  LW_Miniatury->setFlow(QListView::TopToBottom);
  LW_Miniatury->setIconSize(QSize(96, 136));
  LW_Miniatury->setMovement(QListView::Static);
  LW_Miniatury->hide();
  connect(LW_Miniatury, &QListWidget::currentRowChanged, this, [this](int r) {
    // Row -1 means that no thumbnail is current, and the page already shown needs no jump.
    if (r >= 0 && r != AktualniStrana())
      PrejdiNaStranu(r);
  });
  if (auto *lay = qobject_cast<QVBoxLayout *>(layout())) {
    m_delic = new QSplitter(this);
    m_delic->setObjectName(QStringLiteral("SP_Nahled"));
    // The scroll area leaves the layout before the splitter takes it over. The order of adding
    // matters below: stretch index 2 and the third size both mean the pages, which take the extra
    // room when the window grows.
    lay->removeWidget(oblast());
    m_delic->addWidget(TV_Osnova);
    m_delic->addWidget(LW_Miniatury);
    m_delic->addWidget(oblast());
    m_delic->setStretchFactor(2, 1);
    m_delic->setSizes({240, 140, 900});
    lay->addWidget(m_delic, 1);
  }

  zvolSouborOtevreni = [this] {
    return QFileDialog::getOpenFileName(this, QStringLiteral("Otevřít připravenou sestavu"), hx::tisk::SlozkaDokumentu(), kFiltrPripravene);
  };
  // The text is changed only on OK, and the result tells a cancelled question from an empty
  // answer. The same holds for zadejText.
  zadejHledani = [this](QString &text) {
    bool ok = false;
    const QString t = QInputDialog::getText(this, kTitulekHledani, QStringLiteral("Hledaný text:"), QLineEdit::Normal, text, &ok);
    if (ok)
      text = t;
    return ok;
  };
  zadejText = [this](QString &text) {
    bool ok = false;
    const QString t = QInputDialog::getMultiLineText(this, QStringLiteral("Úprava textu"), QStringLiteral("Text:"), text, &ok);
    if (ok)
      text = t;
    return ok;
  };
  zadejNastaveniStranky = [this](TNastaveniStranky &n) { return dialogStranky(this, n); };
  // The folder is asked for at each quick export, not once at construction.
  slozkaRychlehoExportu = [] { return hx::tisk::SlozkaDokumentu(); };
  resize(1200, 720);
}

TNahledReportu::~TNahledReportu() = default;

void TNahledReportu::NastavSestavu(const TPripravenaSestava &r) {
  // The hit is a pair of indexes into the old report, so it is forgotten before the pages change.
  // The panels come last because they read the new report.
  m_nalezStrana = m_nalezPolozka = -1;
  zvyrazni(-1, {});
  TNahledSestavy::NastavSestavu(r);
  obnovPomocnePanely();
}

MetadataPdf TNahledReportu::metadata() const {
  // Without a host only the name HX and the report's own title are known; the other fields stay
  // empty.
  return host() ? host()->MetadataExportu() : MetadataPdf{QStringLiteral("HX"), sestava().nazev, {}, {}, {}, {}};
}

void TNahledReportu::obnovPomocnePanely() {
  TV_Osnova->clear();
  QList<QTreeWidgetItem *> rodice;
  for (qsizetype i = 0; i < sestava().osnova.size(); ++i) {
    const TPolozkaOsnovy &o = sestava().osnova[i];
    // The list holds the chain of open parents, one for each depth. For levels 0, 1, 1, 0 the
    // second and third items hang under the first, as the third drops its sibling from the chain,
    // and the fourth empties it and becomes a root. A skipped level, 0 then 2, simply hangs under
    // the last item.
    while (rodice.size() > o.uroven)
      rodice.removeLast();
    auto *polozka = rodice.isEmpty() ? new QTreeWidgetItem(TV_Osnova) : new QTreeWidgetItem(rodice.last());
    polozka->setText(0, o.text.isEmpty() ? QStringLiteral("(prázdné)") : o.text);
    polozka->setData(0, Qt::UserRole, int(i));
    rodice << polozka;
  }
  TV_Osnova->expandAll();
  // setChecked does not emit triggered, so the tree's visibility is set here as well. Each new
  // report with an outline opens the panel again, even if the user had closed it.
  const bool osnova = !sestava().osnova.isEmpty();
  Act_Osnova->setEnabled(osnova);
  Act_Osnova->setChecked(osnova);
  TV_Osnova->setVisible(osnova);
  LW_Miniatury->clear();
  // Old thumbnails are dropped in any case, but new ones are drawn only when wanted, since every
  // page has to be painted. The checked action counts too, because isVisible is false while the
  // window itself is not shown.
  if (!LW_Miniatury->isVisible() && !Act_Miniatury->isChecked())
    return;
  for (qsizetype i = 0; i < sestava().strany.size(); ++i) {
    const QImage obraz = obrazStrany(sestava().strany[i], 24);
    new QListWidgetItem(QIcon(QPixmap::fromImage(obraz)), QString::number(i + 1), LW_Miniatury);
  }
}

void TNahledReportu::Uloz(const QString &soubor) const {
  QByteArray data;
  {
    // The report is first written into memory, and the stream is closed by its block before the
    // bytes are handed on. The stream version must stay the same as in Nacti, or saved files could
    // be read differently.
    QDataStream s(&data, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_4);
    s << sestava();
  }
  ulozExport(soubor, data);
}

bool TNahledReportu::Nacti(const QString &soubor) {
  QFile f(soubor);
  const QString titulek = QStringLiteral("Otevření sestavy");
  if (!f.open(QIODevice::ReadOnly)) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek,
                                QStringLiteral("Soubor „%1“ nelze otevřít: %2").arg(soubor, f.errorString())});
    return false;
  }
  // Reading goes into a local report, so a file that fails leaves the preview as it was.
  TPripravenaSestava r;
  QDataStream s(&f);
  s.setVersion(QDataStream::Qt_6_4);
  s >> r;
  // The file must be used up exactly: one cut short sets an error status, and one with bytes left
  // over is refused too.
  if (s.status() != QDataStream::Ok || !s.atEnd()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek,
                                QStringLiteral("Soubor „%1“ není připravená sestava.").arg(soubor)});
    return false;
  }
  NastavSestavu(r);
  setFormCaption(QStringLiteral("Náhled tisku - ") + QFileInfo(soubor).fileName());
  return true;
}

bool TNahledReportu::Exportuj(FormatExportu format, const QString &soubor) {
  try {
    // The qualified name is needed, as plain Exportuj would mean this method here.
    hx::tisk::Exportuj(sestava(), format, soubor, metadata());
    return true;
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Export sestavy"), QString::fromUtf8(e.what())});
    return false;
  }
}

void TNahledReportu::exportujDoFormatu(const PopisFormatu &f) {
  const QString soubor = zvolSoubor(f.filtr, f.pripona);
  // Exportuj has already shown its own error, so a failure ends here without a second message.
  if (soubor.isEmpty() || !Exportuj(f.format, soubor))
    return;
  hx::ui::informace(this, QStringLiteral("Export sestavy"), QStringLiteral("Export sestavy byl úspěšně dokončen."));
}

void TNahledReportu::rychlyExport() {
  // A PDF of the report's name in the Documents folder, beside any earlier one rather than over it.
  const QString slozka = slozkaRychlehoExportu();
  // The folder is prepared before the search for a free name and before the export writes into it.
  try {
    hx::tisk::PripravSlozkuExportu(slozka);
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Export sestavy"), QString::fromUtf8(e.what())});
    return;
  }
  const QString zaklad = hx::tisk::NazevSouboruExportu(sestava().nazev, QString());
  QString soubor = QDir(slozka).filePath(zaklad + QStringLiteral(".pdf"));
  // If Faktura.pdf exists, Faktura (2).pdf is tried, then Faktura (3).pdf, until a name is free.
  for (int n = 2; QFile::exists(soubor); ++n)
    soubor = QDir(slozka).filePath(QStringLiteral("%1 (%2).pdf").arg(zaklad).arg(n));
  if (!Exportuj(FormatExportu::PDF, soubor))
    return;
  hx::ui::informace(this, QStringLiteral("Export sestavy"),
                    QStringLiteral("Sestava byla uložena do souboru „%1“.").arg(QDir::toNativeSeparators(soubor)));
}

bool TNahledReportu::Najdi(const QString &text, bool dalsi) {
  m_hledany = text;
  // Continuing after a hit on item 5 starts at item 6 of the same page; otherwise the search
  // starts at the first item of the current page. Later pages start from item 0, and the search
  // does not wrap to the beginning.
  int strana = dalsi && m_nalezStrana >= 0 ? m_nalezStrana : AktualniStrana();
  int polozka = dalsi && m_nalezStrana >= 0 ? m_nalezPolozka + 1 : 0;
  for (; strana < PocetStran(); ++strana, polozka = 0) {
    const QList<TPolozka> &p = sestava().strany[strana].polozky;
    // Only plain text items are searched, each by itself and without regard to case. Lines are
    // joined by a space, so a phrase broken over two lines of one item is found, but one split
    // between two items is not.
    for (; polozka < p.size(); ++polozka)
      if (p[polozka].druh == TPolozka::Text && textPolozky(p[polozka]).contains(text, Qt::CaseInsensitive)) {
        m_nalezStrana = strana;
        m_nalezPolozka = polozka;
        PrejdiNaStranu(strana);
        zvyrazni(strana, p[polozka].r);
        ukaz(p[polozka].r.top());
        return true;
      }
  }
  // A failed search keeps the previous hit, so searching on with another text still starts behind
  // it.
  hx::ui::informace(this, kTitulekHledani, QStringLiteral("Text „%1“ nebyl nalezen.").arg(text));
  return false;
}

bool TNahledReportu::NastavStranku(const TNastaveniStranky &n) {
  THX_F_FastRep *h = host();
  if (!h) {
    hx::ui::informace(this, QStringLiteral("Nastavení stránky"),
                      QStringLiteral("Uloženou sestavu nelze znovu připravit: stránku lze nastavit jen u právě tištěné sestavy."));
    return false;
  }
  // The template is changed in place, so a copy is kept to put back when the preparation throws.
  // After success the new page stays in the host's template.
  const TSablona puvodni = h->FR_Report.Sablona;
  for (TStranka &s : h->FR_Report.Sablona.stranky) {
    s.sirka = n.sirka;
    s.vyska = n.vyska;
    s.levy = n.levy;
    s.horni = n.horni;
    s.pravy = n.pravy;
    s.dolni = n.dolni;
  }
  try {
    // The host's own data source has precedence; the shared data module serves when none is set.
    h->FR_Report.PrepareReport(h->ZdrojDat ? h->ZdrojDat : HX_F_DM_REP);
  } catch (const std::exception &e) {
    h->FR_Report.Sablona = puvodni;
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Nastavení stránky"),
                                QStringLiteral("Sestavu se s novým nastavením stránky nepodařilo připravit.\n%1")
                                    .arg(QString::fromUtf8(e.what()))});
    return false;
  }
  NastavSestavu(h->FR_Report.Pripravena);
  return true;
}

void TNahledReportu::dvojklikNaStrane(const QPointF &mm) {
  // The second condition also covers a report with no pages, where there is nothing to index.
  if (!Act_Upravit->isChecked() || AktualniStrana() >= PocetStran())
    return;
  QList<TPolozka> &p = sestava().strany[AktualniStrana()].polozky;
  // Items are drawn in list order, so going backwards finds the topmost text under the pointer
  // first. Items of other kinds are passed over even if they lie above it.
  for (qsizetype i = p.size() - 1; i >= 0; --i) {
    TPolozka &x = p[i];
    if (x.druh != TPolozka::Text || !x.r.contains(mm))
      continue;
    QString text = x.radky.join(u'\n');
    if (!zadejText(text))
      return;
    // The lines keep the first line's place and the spacing the text was laid out with.
    const QPointF prvni = x.poziceRadku.value(0, QPointF(0, x.velikost * 25.4 / 72.0));
    // A single line has no spacing to measure, so 1.2 times the font size is used: 10 points give
    // about 4.23 mm.
    const double krok = x.poziceRadku.size() > 1 ? x.poziceRadku[1].y() - x.poziceRadku[0].y() : x.velikost * 25.4 / 72.0 * 1.2;
    // Splitting yields at least one line, even for an empty text. The positions are rebuilt to the
    // same count, because drawing looks one up for each line that is not empty.
    x.radky = text.split(u'\n');
    x.poziceRadku.clear();
    for (qsizetype r = 0; r < x.radky.size(); ++r)
      x.poziceRadku << QPointF(prvni.x(), prvni.y() + r * krok);
    // Only the lines and their positions have changed; the box keeps its size however many lines
    // were entered.
    obnov();
    return;
  }
}
