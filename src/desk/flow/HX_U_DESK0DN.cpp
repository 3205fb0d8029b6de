// The appointment planner: books and days, the columns, working time, items, and what the user does with them.
#include "desk/flow/HX_U_DESK0DN.h"

#include "desk/sluzby_desky.h"
#include "desk/flow/HX_U_OBJ03.h"
#include "desk/flow/HX_U_OBJ06.h"
#include "desk/flow/akce_oken.h"
#include "desk/flow/knihy_oken.h"
#include "desk/flow/planovac.h"

#include "print/HX_U_REP102.h"
#include "print/HX_U_REP81.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace hx::objednavky;

namespace {

const QString kTitulek = QStringLiteral("Objednávky");
// The shade vykresliPracovniDobu gives the cells that fall in a book's working time.
const QColor kPracovniDoba(213, 225, 242);

/// The first day a month page of the calendar shows (a month starting on Monday shows the week before it).
QDate prvniZobrazenyDen(const QCalendarWidget *k) {
  const QDate prvni(k->yearShown(), k->monthShown(), 1);
  // Counts the days from the start of the week to the 1st; adding 7 keeps the remainder from going
  // negative when the week starts late. With Monday first, 1 October 2025 is a Wednesday: (3 - 1 +
  // 7) % 7 = 2, so the page begins on 29 September.
  int posun = (prvni.dayOfWeek() - int(k->firstDayOfWeek()) + 7) % 7;
  if (posun == 0)
    posun = 7;
  return prvni.addDays(-posun);
}

/// Clicks on the week numbers of a calendar select that week.
class VyberTydne : public QObject {
public:
  // The filter is a child of the calendar, so it lives and is deleted with it, and the caller may
  // drop the pointer that new returns.
  VyberTydne(QCalendarWidget *k, std::function<void(QDate)> vybrano) : QObject(k), m_k(k), m_vybrano(std::move(vybrano)) {
    // A Qt item view receives its mouse events on the viewport, so the filter has to sit there and
    // not on the view itself.
    if (auto *v = k->findChild<QTableView *>())
      v->viewport()->installEventFilter(this);
    m_view = k->findChild<QTableView *>();
  }
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() != QEvent::MouseButtonPress || !m_view)
      return false;
    // The event comes from the viewport, so its position is already in the coordinates indexAt
    // expects.
    const QModelIndex i = m_view->indexAt(static_cast<QMouseEvent *>(e)->position().toPoint());
    // Column 0 holds the week numbers and row 0 the day names, so weeks start at row 1. This holds
    // while both headers are switched on, as kalendar() does; hiding either would shift the
    // counting.
    if (!i.isValid() || i.column() != 0 || i.row() < 1)
      return false;
    // Row 1 is the first week shown and each further row adds seven days: row 3 gives the first
    // shown day plus 14.
    m_vybrano(prvniZobrazenyDen(m_k).addDays((i.row() - 1) * 7));
    // Taking the press here keeps the calendar from handling it as well.
    return true;
  }

private:
  QCalendarWidget *m_k;
  QTableView *m_view = nullptr;
  std::function<void(QDate)> m_vybrano;
};

// Indexed by month number minus one, so January is at 0 and the order must not change.
const QStringList kMesice = {QStringLiteral("led"), QStringLiteral("úno"), QStringLiteral("bře"), QStringLiteral("dub"),
                              QStringLiteral("kvě"), QStringLiteral("čvn"), QStringLiteral("čvc"), QStringLiteral("srp"),
                              QStringLiteral("zář"), QStringLiteral("říj"), QStringLiteral("lis"), QStringLiteral("pro")};

/// The calendars name their months short. The calendar writes the locale's long name into its month button whenever
/// it changes the page, so the short one is put back just before the button paints.
class KratkeMesice : public QObject {
public:
  explicit KratkeMesice(QCalendarWidget *k) : QObject(k), m_k(k) {
    // This is the object name Qt itself gives the month button. If it is not found, no filter is
    // installed and obnov() is not reached, so the calendar simply keeps its long names.
    m_tlacitko = k->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    if (!m_tlacitko)
      return;
    m_tlacitko->installEventFilter(this);
    // Each entry of the button's menu carries its month number as data; the range test keeps the
    // index into kMesice between 0 and 11.
    if (QMenu *m = m_tlacitko->menu())
      for (QAction *a : m->actions())
        if (const int i = a->data().toInt(); i >= 1 && i <= 12)
          a->setText(kMesice[i - 1]);
    obnov();
  }
  bool eventFilter(QObject *, QEvent *e) override {
    // The text is corrected before the button handles the event, and returning false afterwards
    // lets the painting go on with the short name.
    if (e->type() == QEvent::Paint || e->type() == QEvent::Show)
      obnov();
    return false;
  }

private:
  void obnov() {
    const QString text = kMesice.value(m_k->monthShown() - 1);
    // Setting a text asks the button to repaint, which leads back here. Writing it just when it
    // differs stops that from repeating endlessly.
    if (m_tlacitko->text() != text)
      m_tlacitko->setText(text);
  }
  QCalendarWidget *m_k;
  QToolButton *m_tlacitko = nullptr;
};

QCalendarWidget *kalendar(QWidget *rodic, const char *nazev) {
  auto *k = new QCalendarWidget(rodic);
  k->setObjectName(QLatin1String(nazev));
  k->setLocale(QLocale(QLocale::Czech));
  k->setFirstDayOfWeek(Qt::Monday);
  // VyberTydne depends on this column of week numbers and on the row of day names set below.
  k->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
  k->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
  // Owned by the calendar through its parent, so nothing has to delete it.
  new KratkeMesice(k);
  return k;
}

} // namespace

// Builds the actions, the two calendars, the planner and its menus and wires them together. No
// data is read here: the books and bookings come with FrameCreate, once the connections are
// prepared.
THX_F_DESK0DN::THX_F_DESK0DN(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HX_FR_DESK0DN"));
  Act_NovaObjednavka = VytvorAkci(this, "Act_NovaObjednavka", QStringLiteral("Nová objednávka"), Qt::Key_F4);
  Act_OpravaObjednavky = VytvorAkci(this, "Act_OpravaObjednavky", QStringLiteral("Oprava objednávky"), Qt::Key_F3);
  Act_ZruseniObjednavky = VytvorAkci(this, "Act_ZruseniObjednavky", QStringLiteral("Zrušení objednávky"), Qt::Key_F5);
  Act_OtevritOrdinacniDobu = VytvorAkci(this, "Act_OtevritOrdinacniDobu", QStringLiteral("Otevřít vybranou ordinační dobu"));
  Act_NavratStandardniOdrinacniDoby =
      VytvorAkci(this, "Act_NavratStandardniOdrinacniDoby", QStringLiteral("Návrat ke standardní ord. době"));
  Act_ObjednavkyAktualizace = VytvorAkci(this, "Act_ObjednavkyAktualizace", QStringLiteral("Aktualizovat"));
  Act_TiskRozpisu = VytvorAkci(this, "Act_TiskRozpisu", QStringLiteral("Tisk rozpisu"));
  Act_VyhledaniObjednavky = VytvorAkci(this, "Act_VyhledaniObjednavky", QStringLiteral("Vyhledání objednávky"));
  Act_ObjednavkaSMSPripomenuti = VytvorAkci(this, "Act_ObjednavkaSMSPripomenuti", QStringLiteral("SMS - Připomenutí"));
  Act_ObjednavkyHromadneSMSPripomenuti =
      VytvorAkci(this, "Act_ObjednavkyHromadneSMSPripomenuti", QStringLiteral("SMS - Připomenutí všem"));
  Act_NastaveniPrehledu = VytvorAkci(this, "Act_NastaveniPrehledu", QStringLiteral("Nastavení přehledu"));
  Act_NastaveniPrehledu->setEnabled(false);
  connect(Act_NovaObjednavka, &QAction::triggered, this, &THX_F_DESK0DN::NovaObjednavka);
  connect(Act_OpravaObjednavky, &QAction::triggered, this, &THX_F_DESK0DN::OpravaObjednavky);
  connect(Act_ZruseniObjednavky, &QAction::triggered, this, &THX_F_DESK0DN::ZrusitObjednavku);
  connect(Act_OtevritOrdinacniDobu, &QAction::triggered, this, &THX_F_DESK0DN::OtevritOrdinacniDobu);
  connect(Act_NavratStandardniOdrinacniDoby, &QAction::triggered, this, &THX_F_DESK0DN::NavratStandardniOrdinacniDoby);
  connect(Act_ObjednavkyAktualizace, &QAction::triggered, this, &THX_F_DESK0DN::Sestav);
  connect(Act_TiskRozpisu, &QAction::triggered, this, &THX_F_DESK0DN::TiskRozpisu);
  connect(Act_VyhledaniObjednavky, &QAction::triggered, this, &THX_F_DESK0DN::VyhledaniObjednavky);
  connect(Act_ObjednavkaSMSPripomenuti, &QAction::triggered, this, &THX_F_DESK0DN::SMSPripomenuti);
  connect(Act_ObjednavkyHromadneSMSPripomenuti, &QAction::triggered, this, &THX_F_DESK0DN::HromadneSMSPripomenuti);

  auto *l = new QHBoxLayout(this);
  auto *levy = new QVBoxLayout;
  LV_ObjednaciKnihy = new QTreeWidget(this);
  LV_ObjednaciKnihy->setObjectName(QStringLiteral("LV_ObjednaciKnihy"));
  LV_ObjednaciKnihy->setHeaderLabels({QString(), QStringLiteral("Kód"), QStringLiteral("Název objednací knihy")});
  LV_ObjednaciKnihy->setRootIsDecorated(false);
  LV_ObjednaciKnihy->setColumnWidth(0, 28);
  LV_ObjednaciKnihy->setColumnWidth(1, 60);
  LV_ObjednaciKnihy->setMaximumHeight(130);
  // itemChanged is also emitted when code sets a check mark. The flag
  // PlneniPrehleduObjednacichKnih is therefore raised around such loops, so that they end in one
  // rebuild and not one for each row.
  connect(LV_ObjednaciKnihy, &QTreeWidget::itemChanged, this, [this] {
    if (!PlneniPrehleduObjednacichKnih)
      Sestav();
  });
  levy->addWidget(LV_ObjednaciKnihy);
  PL_CalGroup1 = kalendar(this, "PL_CalGroup1");
  PL_CalGroup2 = kalendar(this, "PL_CalGroup2");
  for (QCalendarWidget *k : {PL_CalGroup1, PL_CalGroup2}) {
    connect(k, &QCalendarWidget::clicked, this, [this, k](QDate d) { kliknutiDne(k, d); });
    // The week filter goes on both calendars, and whichever is clicked, VyberTyden turns the first
    // one to the chosen week.
    new VyberTydne(k, [this](QDate d) { VyberTyden(d); });
    levy->addWidget(k);
  }
  // The second calendar follows the first one month ahead, over the year's end too: December 2025
  // brings January 2026. It works one way, so paging the second leaves the first where it is.
  connect(PL_CalGroup1, &QCalendarWidget::currentPageChanged, this, [this](int r, int m) {
    const QDate dalsi = QDate(r, m, 1).addMonths(1);
    PL_CalGroup2->setCurrentPage(dalsi.year(), dalsi.month());
  });
  levy->addStretch();
  auto *tl = new QVBoxLayout;
  for (QAction *a : {Act_TiskRozpisu, Act_VyhledaniObjednavky, Act_ObjednavkyHromadneSMSPripomenuti})
    tl->addWidget(TlacitkoAkce(this, a));
  levy->addLayout(tl);
  auto *panel = new QWidget(this);
  panel->setLayout(levy);
  panel->setMaximumWidth(330);
  l->addWidget(panel);

  PL_Planner = new TPlanovac(this);
  l->addWidget(PL_Planner, 1);
  PM_Planovac = new QMenu(this);
  PM_Planovac->setObjectName(QStringLiteral("PM_Planovac"));
  PM_Planovac->addAction(Act_NovaObjednavka);
  PM_Planovac->addSeparator();
  PM_Planovac->addActions({Act_OtevritOrdinacniDobu, Act_NavratStandardniOdrinacniDoby});
  PM_Planovac->addSeparator();
  PM_Planovac->addAction(Act_ObjednavkyAktualizace);
  PM_Polozka = new QMenu(this);
  PM_Polozka->setObjectName(QStringLiteral("PM_Polozka"));
  PM_Polozka->addActions({Act_OpravaObjednavky, Act_NovaObjednavka, Act_ZruseniObjednavky});
  PM_Polozka->addSeparator();
  PM_Polozka->addAction(Act_ObjednavkaSMSPripomenuti);
  PM_Polozka->addSeparator();
  PM_Polozka->addAction(Act_ObjednavkyAktualizace);
  // An empty key means the menu was asked for outside a booking and opens the menu of the grid;
  // otherwise the menu of the booking opens.
  connect(PL_Planner, &TPlanovac::MenuPozadovano, this, [this](const QString &klic, const QPoint &kde) {
    (klic.isEmpty() ? PM_Planovac : PM_Polozka)->popup(kde);
  });
  connect(PL_Planner, &TPlanovac::VyberZmenen, this, &THX_F_DESK0DN::zmenaVyberu);
  connect(PL_Planner, &TPlanovac::PolozkaZmenena, this, &THX_F_DESK0DN::ZmenaTerminuObjednavky);
  connect(PL_Planner, &TPlanovac::PolozkaDvojklik, this, [this](const QString &) { OpravaObjednavky(); });
  // The row is not needed, because NovaObjednavka reads the selected cells from the planner. A
  // double click in a column of a past day, or in one without a day, does nothing.
  connect(PL_Planner, &TPlanovac::BunkaDvojklik, this, [this](int sloupec, int) {
    if (DenSloupce(sloupec).isValid() && DenSloupce(sloupec) >= QDate::currentDate())
      NovaObjednavka();
  });
}

THX_F_DESK0DN::~THX_F_DESK0DN() = default;

// The order matters: napln() reads the list of books that PripravKnihy has prepared, and Sestav()
// needs both the ticked books and the days in m_dny.
void THX_F_DESK0DN::FrameCreate(QWidget *host) {
  ParentForm = host;
  PripravKnihy(this, ADO_Spojeni, CisKnihy, nullptr, QStringLiteral("Objednávky"));
  OtevriSpojeniZapisu(ADO_Spojeni_Update);
  napln();
  m_dny = {QDate::currentDate()};
  // The second page is set explicitly because the calendar reports a page change just when the
  // page differs. On the month it already shows, the first calendar would stay silent and the
  // second would not move on.
  const QDate dalsi = QDate::currentDate().addMonths(1);
  PL_CalGroup1->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
  PL_CalGroup2->setCurrentPage(dalsi.year(), dalsi.month());
  oznacDny();
  Sestav();
  // The morning is in view at first.
  PL_Planner->ZobrazBunku(7 * 4);
}

// Gives both connections back to the data module; the test covers a shutdown in which the module
// has already gone.
void THX_F_DESK0DN::FrameDestroy() {
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni_Update);
  }
}

// Remembers the unticked books rather than the ticked ones: napln() ticks every row, so a newly
// assigned book appears ticked while the ones the user had switched off go off again.
void THX_F_DESK0DN::ZmenaPrirazeni() {
  QStringList nezaskrtnute;
  for (int i = 0; i < LV_ObjednaciKnihy->topLevelItemCount(); ++i)
    if (LV_ObjednaciKnihy->topLevelItem(i)->checkState(0) != Qt::Checked)
      nezaskrtnute << LV_ObjednaciKnihy->topLevelItem(i)->text(1);
  ObnovKnihy(this, ADO_Spojeni, CisKnihy, QStringLiteral("Objednávky"));
  napln();
  // napln() lowers the flag at its end, so it has to be raised again for this second loop.
  PlneniPrehleduObjednacichKnih = true;
  for (int i = 0; i < LV_ObjednaciKnihy->topLevelItemCount(); ++i)
    if (nezaskrtnute.contains(LV_ObjednaciKnihy->topLevelItem(i)->text(1)))
      LV_ObjednaciKnihy->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
  PlneniPrehleduObjednacichKnih = false;
  Sestav();
}

// Fills the tree and m_idKnih in step: row i of the tree belongs to id i of the list. Sorting or
// removing rows in one of them alone would attach bookings to the wrong book.
void THX_F_DESK0DN::napln() {
  PlneniPrehleduObjednacichKnih = true;
  LV_ObjednaciKnihy->clear();
  m_idKnih.clear();
  for (int i = 0; i < CisKnihy.PocetPolozek(); ++i) {
    const QString kod = CisKnihy.ZjistiKod_Index(i);
    auto *it = new QTreeWidgetItem(LV_ObjednaciKnihy, {QString(), kod, CisKnihy.ZjistiHodnotu_Kod(kod)});
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(0, Qt::Checked);
    m_idKnih << KnihaDleKodu(ADO_Spojeni.db(), kod).id;
  }
  PlneniPrehleduObjednacichKnih = false;
}

// Returns the ids in the order of the rows, which becomes the order of the column groups in
// Sestav().
QList<QUuid> THX_F_DESK0DN::ZaskrtnuteKnihy() const {
  QList<QUuid> out;
  for (int i = 0; i < LV_ObjednaciKnihy->topLevelItemCount(); ++i)
    if (LV_ObjednaciKnihy->topLevelItem(i)->checkState(0) == Qt::Checked && i < m_idKnih.size())
      out << m_idKnih[i];
  return out;
}

// Ticks the books whose codes are given and unticks the rest; an empty list ticks them all. The
// planner is rebuilt once, after the loop.
void THX_F_DESK0DN::ZaskrtniKnihy(const QStringList &kody) {
  PlneniPrehleduObjednacichKnih = true;
  for (int i = 0; i < LV_ObjednaciKnihy->topLevelItemCount(); ++i) {
    QTreeWidgetItem *it = LV_ObjednaciKnihy->topLevelItem(i);
    it->setCheckState(0, kody.isEmpty() || kody.contains(it->text(1)) ? Qt::Checked : Qt::Unchecked);
  }
  PlneniPrehleduObjednacichKnih = false;
  Sestav();
}

void THX_F_DESK0DN::NastavDny(const QList<QDate> &dny) {
  m_dny = dny;
  // std::unique drops equal neighbours only, so the days must be sorted first: 5, 3, 5 becomes 3,
  // 5, 5 and then 3, 5. ObjednaniPacienta also relies on the earliest day being first.
  std::sort(m_dny.begin(), m_dny.end());
  m_dny.erase(std::unique(m_dny.begin(), m_dny.end()), m_dny.end());
  oznacDny();
  Sestav();
}

void THX_F_DESK0DN::VyberTyden(QDate den) {
  // dayOfWeek() is 1 on Monday, so a Thursday (4) goes back three days and a Monday stays.
  const QDate pondeli = den.addDays(1 - den.dayOfWeek());
  // The page follows the Monday, not the clicked page: the first week shown for October 2025
  // begins on 29 September, so the first calendar turns to September and the second to October.
  PL_CalGroup1->setCurrentPage(pondeli.year(), pondeli.month());
  QList<QDate> dny;
  // Monday to Friday; a weekend day can still be added with Ctrl.
  for (int i = 0; i < 5; ++i)
    dny << pondeli.addDays(i);
  NastavDny(dny);
}

void THX_F_DESK0DN::kliknutiDne(QCalendarWidget *, QDate den) {
  // Ctrl adds a day to the selection or takes it away; a plain click selects that day alone.
  if (QApplication::keyboardModifiers() & Qt::ControlModifier) {
    // Works on a copy and leaves sorting, marking and the rebuild to NastavDny. Taking away the
    // last day is allowed: Sestav() then shows an empty planner.
    QList<QDate> dny = m_dny;
    if (dny.contains(den))
      dny.removeAll(den);
    else
      dny << den;
    NastavDny(dny);
  } else {
    NastavDny({den});
  }
}

void THX_F_DESK0DN::oznacDny() {
  for (QCalendarWidget *k : {PL_CalGroup1, PL_CalGroup2}) {
    // A null date clears all the date formats of the calendar, so days of the previous selection
    // do not stay highlighted.
    k->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat f;
    f.setBackground(palette().highlight());
    f.setForeground(palette().highlightedText());
    for (const QDate &d : m_dny)
      k->setDateTextFormat(d, f);
  }
}

// Finds the column by book and day together, as the same day appears once for each ticked book.
// Returns -1 when that pair is not shown.
int THX_F_DESK0DN::ZjistiSloupec(const QUuid &kniha, QDate den) const {
  for (int i = 0; i < MD_MrizkaKalendar.size(); ++i)
    if (MD_MrizkaKalendar[i].kniha == kniha && MD_MrizkaKalendar[i].den == den)
      return i;
  return -1;
}

// A column out of range, including the -1 of no selection, yields a null id here and an invalid
// date in DenSloupce, so callers can pass the selected column without testing it first.
QUuid THX_F_DESK0DN::KnihaSloupce(int s) const { return s >= 0 && s < MD_MrizkaKalendar.size() ? MD_MrizkaKalendar[s].kniha : QUuid(); }
QDate THX_F_DESK0DN::DenSloupce(int s) const { return s >= 0 && s < MD_MrizkaKalendar.size() ? MD_MrizkaKalendar[s].den : QDate(); }

// Rebuilds the planner from the ticked books and m_dny: columns first, then working time and
// bookings, which are placed by column number. Nearly every change ends here, so the view shows
// what the database holds and not what the user last did on the screen.
void THX_F_DESK0DN::Sestav() {
  MD_MrizkaKalendar.clear();
  const QList<QUuid> knihy = ZaskrtnuteKnihy();
  if (knihy.isEmpty() || m_dny.isEmpty()) {
    // One untitled column stands in for the empty grid. MD_MrizkaKalendar stays empty, so that
    // column has no valid day and predHistorii() refuses a booking in it.
    PL_Planner->NastavSloupce({QString()}, {}, 1);
    MD_Objednavky.clear();
    zmenaVyberu();
    return;
  }
  QStringList titulky, skupiny;
  // Collects the group titles under the same condition as ZaskrtnuteKnihy(), so title n belongs to
  // book n of knihy.
  for (int i = 0; i < LV_ObjednaciKnihy->topLevelItemCount() && i < m_idKnih.size(); ++i)
    if (LV_ObjednaciKnihy->topLevelItem(i)->checkState(0) == Qt::Checked)
      skupiny << LV_ObjednaciKnihy->topLevelItem(i)->text(2);
  // Books are the outer loop and days the inner one. With two books and three days there are six
  // columns, and column 4 is the second book on the second day. The group width passed to the
  // planner, the number of days, depends on this order.
  for (const QUuid &k : knihy) {
    for (const QDate &d : m_dny) {
      titulky << d.toString(QStringLiteral("dd.MM.yyyy"));
      MD_MrizkaKalendar << Sloupec{k, d};
    }
  }
  PL_Planner->NastavSloupce(titulky, skupiny, int(m_dny.size()));
  try {
    vykresliPracovniDobu();
    nactiPolozky();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek, e.zprava()});
  }
  // The old selection refers to the former columns. A caller that wants a booking selected has to
  // pick it after the rebuild, as ZmenaTerminuObjednavky and ZobrazObjednavku do.
  PL_Planner->SkryjVyber();
  zmenaVyberu();
}

void THX_F_DESK0DN::vykresliPracovniDobu() {
  // The hours of all ticked books are read at once and then looked up for each column; a book
  // missing from the result gets an empty table.
  const QHash<QUuid, TTabPracovniDoba> doby = NactiPracovniDobuKnih(ADO_Spojeni.db(), ZaskrtnuteKnihy());
  for (int s = 0; s < MD_MrizkaKalendar.size(); ++s) {
    const Sloupec &c = MD_MrizkaKalendar[s];
    // Minutes turn into cells by whole division. The limit of PocetBunek - 1 keeps an interval
    // that reaches the end of the day inside the column.
    for (const TPracovniDoba &z : PracovniDobaPlanovace(doby.value(c.kniha), c.den))
      for (int b = z.casOd / TPlanovac::MinutBunky; b <= std::min(z.casDo / TPlanovac::MinutBunky, TPlanovac::PocetBunek - 1); ++b)
        PL_Planner->NastavBarvuBunky(s, b, kPracovniDoba);
  }
}

void THX_F_DESK0DN::nactiPolozky() {
  // The rows are kept beyond the drawing, because the bulk reminders go through them.
  MD_Objednavky = NactiObjednavkyPlanovace(ADO_Spojeni.db(), ZaskrtnuteKnihy(), m_dny);
  QList<TPlanovac::Polozka> polozky;
  polozky.reserve(MD_Objednavky.size());
  // The bookings come ordered by book and start, so a row mostly falls in the column of the row before it.
  int sloupec = -1;
  for (const TRadekObjednavky &r : MD_Objednavky) {
    TPlanovac::Polozka p;
    // The id without braces is the planner's key for the booking. ZobrazObjednavku builds the key
    // in the same form; a different one would not match any item.
    p.klic = r.id.toString(QUuid::WithoutBraces);
    const QDate den = r.zacatek.date();
    // The test for a negative column comes first, because it guards the indexing before the first
    // row and after a row whose column was not found.
    if (sloupec < 0 || MD_MrizkaKalendar[sloupec].kniha != r.knihaId || MD_MrizkaKalendar[sloupec].den != den)
      sloupec = ZjistiSloupec(r.knihaId, den);
    p.sloupec = sloupec;
    if (p.sloupec < 0)
      continue;
    p.od = r.zacatekMinuta();
    // A booking running past midnight is cut at the end of its day: one from 23:30 lasting 60
    // minutes is drawn until 24:00.
    p.doMinuty = std::min(MinutDne, p.od + r.dobaOsetreni);
    p.titulek = r.pacient;
    // The text is shown as HTML, so the treatment and the note are escaped; otherwise a "<" typed
    // in them would be read as markup.
    p.text = QStringLiteral("<p>") + r.textOsetreni.toHtmlEscaped() + QStringLiteral("</p>");
    if (!r.poznamka.isEmpty())
      p.text += QStringLiteral("<p><u>Poznámka:</u><br><i>") + r.poznamka.toHtmlEscaped() + QStringLiteral("</i></p>");
    polozky << std::move(p);
  }
  PL_Planner->NastavPolozky(polozky);
}

// True when the selected column's day is today or later. Without a selection the date is invalid
// and the answer is false.
bool THX_F_DESK0DN::predHistorii() const {
  const QDate d = DenSloupce(PL_Planner->VybranySloupec());
  return d.isValid() && d >= QDate::currentDate();
}

// Sets which actions can be used after a change of selection. Sestav() calls it directly too, so
// the state is right after each rebuild.
void THX_F_DESK0DN::zmenaVyberu() {
  Act_NovaObjednavka->setEnabled(predHistorii());
  const bool vyber = PL_Planner->VybranySloupec() >= 0;
  Act_OtevritOrdinacniDobu->setEnabled(vyber);
  Act_NavratStandardniOdrinacniDoby->setEnabled(vyber);
  // Both reminder actions depend on whether a reminder dialog is available, not on what is
  // selected.
  const bool sms = bool(dialogPripomenuti());
  Act_ObjednavkaSMSPripomenuti->setEnabled(sms);
  Act_ObjednavkyHromadneSMSPripomenuti->setEnabled(sms);
}

// Creates the shared editor, runs it and releases it again. The rebuild follows whatever the
// outcome, unlike in OpravaObjednavky.
void THX_F_DESK0DN::novaSPredvyplnenim(TRec_Objednavky rec) {
  Vytvor_HX_F_OBJ03();
  if (HX_F_OBJ03)
    HX_F_OBJ03->NovaObjednavka(rec);
  Uvolni_HX_F_OBJ03();
  Sestav();
}

void THX_F_DESK0DN::NovaObjednavka() {
  const int s = PL_Planner->VybranySloupec();
  // Tested here as well as in the action's enabled state, because a double click on a cell calls
  // this method directly.
  if (!predHistorii())
    return;
  TRec_Objednavky rec;
  rec.pacId = hx::desk::PacientDesky().id;
  rec.knihaId = KnihaSloupce(s);
  const int prvni = PL_Planner->PrvniBunka(), konec = PL_Planner->KoncovaBunka();
  const int od = prvni * TPlanovac::MinutBunky;
  // KoncovaBunka is the cell after the last selected one, and equal values mean a single cell.
  // With 15-minute cells, 32 and 34 give 480 to 510, a 30-minute booking at 8:00; 32 and 32 give
  // 15 minutes.
  const int doMinuty = (prvni == konec ? prvni + 1 : konec) * TPlanovac::MinutBunky;
  rec.zacatekOsetreni = TDateTime::fromDateTime(QDateTime(DenSloupce(s), QTime(od / 60, od % 60)));
  rec.dobaOsetreni = doMinuty - od;
  novaSPredvyplnenim(rec);
}

void THX_F_DESK0DN::ObjednaniPacienta() {
  // Booking the desk's patient starts a new booking: in the selected cells, else on the first shown day.
  if (predHistorii()) {
    NovaObjednavka();
    return;
  }
  TRec_Objednavky rec;
  rec.pacId = hx::desk::PacientDesky().id;
  rec.knihaId = ZaskrtnuteKnihy().value(0);
  // The days are sorted, so the first is the earliest. If it already lies in the past, today is
  // used: on a Wednesday with the week from Monday shown, the booking is offered for Wednesday.
  const QDate den = m_dny.isEmpty() || m_dny.first() < QDate::currentDate() ? QDate::currentDate() : m_dny.first();
  rec.zacatekOsetreni = TDateTime::fromDate(den);
  novaSPredvyplnenim(rec);
}

void THX_F_DESK0DN::ObjednaniPacienta(const TRec_Objednavky &rec) {
  TRec_Objednavky r = rec;
  // A book already set in the record is kept; otherwise the first ticked one is filled in, or a
  // null id when none is ticked.
  if (r.knihaId.isNull())
    r.knihaId = ZaskrtnuteKnihy().value(0);
  novaSPredvyplnenim(r);
}

void THX_F_DESK0DN::OpravaObjednavky() {
  const QString klic = PL_Planner->VybranaPolozka();
  if (klic.isEmpty())
    return;
  TRec_Objednavky rec;
  rec.id = QUuid::fromString(klic);
  Vytvor_HX_F_OBJ03();
  // False when the editor could not be created or reported no change; the planner is then left as
  // it is, with its selection.
  const bool ok = HX_F_OBJ03 && HX_F_OBJ03->OpravaObjednavky(rec);
  Uvolni_HX_F_OBJ03();
  if (ok)
    Sestav();
}

void THX_F_DESK0DN::ZrusitObjednavku() {
  const QString klic = PL_Planner->VybranaPolozka();
  // The selection is tested before the right, so without a selected booking the right is not even
  // asked for.
  if (klic.isEmpty() || !hx::session::MaPravo(QStringLiteral("OBJ"), OpravneniZruseni, kTitulek))
    return;
  const QSqlDatabase db = ADO_Spojeni_Update.db();
  try {
    // The question to the user is asked inside the transaction, so the row lock is held until the
    // answer and the booking cannot change between the question and the cancellation.
    hx::data::Transakce t(db);
    QSqlRecord r;
    // Stays false when the row is held by someone else, which skips both the question and the
    // write.
    bool zamceno = false;
    try {
      zamceno = hx::data::zamkniRadek(db, QStringLiteral("Objednavky"), QStringLiteral("id"), klic, r);
    } catch (const EHX_Databaze &e) {
      // Just the case of a locked row becomes the usual notice; other database errors go on to the
      // outer handler.
      if (!e.jeZamceno())
        throw;
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
    }
    // The cancelled booking stays as an invalid row, as in the day list.
    if (zamceno && hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Zrušení objednávky"),
                                               QStringLiteral("Opravdu si přejete zrušit vybranou objednávku?"),
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes)
      ZneplatniObjednavku(db, QUuid::fromString(klic), HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString());
    // Reached after a refusal too: nothing was written then, and the commit merely ends the
    // transaction.
    t.commit();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Zrušení objednávky"), e.zprava()});
  }
  Sestav();
}

void THX_F_DESK0DN::ZmenaTerminuObjednavky(const QString &klic, int sloupec, int prvniBunka, int koncovaBunka) {
  // Without the right nothing is stored, and the rebuild puts the booking back at its saved time.
  if (!hx::session::MaPravo(QStringLiteral("OBJ"), OpravneniAktualizace, kTitulek)) {
    Sestav();
    return;
  }
  const QDate den = DenSloupce(sloupec);
  const int od = prvniBunka * TPlanovac::MinutBunky;
  // The end cell is not part of the booking: with 15-minute cells, 36 to 38 means 9:00 and 30
  // minutes.
  const int doba = (koncovaBunka - prvniBunka) * TPlanovac::MinutBunky;
  try {
    switch (PresunObjednavku(ADO_Spojeni_Update.db(), QUuid::fromString(klic), KnihaSloupce(sloupec),
                             QDateTime(den, QTime(od / 60, od % 60)), doba, QDate::currentDate())) {
    case TVysledekPresunu::Historie:
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba při změně objednávky"),
                                  QStringLiteral("Pacienty nelze objednávat do historie!")});
      break;
    case TVysledekPresunu::Zamceno:
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      break;
    default:
      break;
    }
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba při změně objednávky"), e.zprava()});
  }
  // Runs after success, refusal and error alike, so a move that was not stored disappears from the
  // planner. The booking is selected again afterwards, since the rebuild hides the selection.
  Sestav();
  PL_Planner->VyberPolozku(klic);
}

void THX_F_DESK0DN::OtevritOrdinacniDobu() {
  const int s = PL_Planner->VybranySloupec();
  if (s < 0 || !hx::session::MaPravo(QStringLiteral("OBJ"), OpravneniAktualizace, kTitulek))
    return;
  const QDate den = DenSloupce(s);
  const int od = PL_Planner->PrvniBunka() * TPlanovac::MinutBunky;
  const int konec = PL_Planner->KoncovaBunka();
  // A single selected cell counts as one whole cell, as in NovaObjednavka. In the question below
  // the end is taken modulo MinutDne, so midnight reads as 0:00, while the stored value stays the
  // full minute count.
  const int doMinuty = (konec == PL_Planner->PrvniBunka() ? konec + 1 : konec) * TPlanovac::MinutBunky;
  // The standard hours of that day give way to this interval: the user is asked first.
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Otevřít vybranou ordinační dobu"),
                                  QStringLiteral("Opravdu si přejete otevřít ordinační dobu %1 dne %2?")
                                      .arg(TextDoby(od, doMinuty % MinutDne), den.toString(QStringLiteral("dd.MM.yyyy"))),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return;
  try {
    hx::objednavky::OtevriOrdinacniDobu(ADO_Spojeni_Update.db(), KnihaSloupce(s), den, od, doMinuty);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Otevřít vybranou ordinační dobu"), e.zprava()});
  }
  Sestav();
}

void THX_F_DESK0DN::NavratStandardniOrdinacniDoby() {
  const int s = PL_Planner->VybranySloupec();
  if (s < 0 || !hx::session::MaPravo(QStringLiteral("OBJ"), OpravneniAktualizace, kTitulek))
    return;
  const QDate den = DenSloupce(s);
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Návrat ke standardní ord. době"),
                                  QStringLiteral("Opravdu si přejete vrátit standardní ordinační dobu dne %1?")
                                      .arg(den.toString(QStringLiteral("dd.MM.yyyy"))),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return;
  try {
    // The namespace is spelled out because the method has the same name and would hide the
    // function that does the database work.
    hx::objednavky::NavratStandardniOrdinacniDoby(ADO_Spojeni_Update.db(), KnihaSloupce(s), den);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Návrat ke standardní ord. době"), e.zprava()});
  }
  Sestav();
}

void THX_F_DESK0DN::VyhledaniObjednavky() {
  TRec_Objednavky rec;
  Vytvor_HX_F_OBJ06();
  const bool ok = HX_F_OBJ06 && HX_F_OBJ06->VyhledejObjednavku(rec);
  Uvolni_HX_F_OBJ06();
  // A search closed without a result leaves the books, days and selection as they were.
  if (ok)
    ZobrazObjednavku(rec);
}

void THX_F_DESK0DN::ZobrazObjednavku(const TRec_Objednavky &rec) {
  const TRec_CisObjednaciKnihy k = KnihaDleId(ADO_Spojeni.db(), rec.knihaId);
  // When the book is found, it alone stays ticked; otherwise the ticks are left alone and just the
  // day changes.
  if (!k.id.isNull()) {
    PlneniPrehleduObjednacichKnih = true;
    for (int i = 0; i < LV_ObjednaciKnihy->topLevelItemCount(); ++i)
      LV_ObjednaciKnihy->topLevelItem(i)->setCheckState(0, LV_ObjednaciKnihy->topLevelItem(i)->text(1) == k.kod ? Qt::Checked
                                                                                                               : Qt::Unchecked);
    PlneniPrehleduObjednacichKnih = false;
  }
  const QDate den = rec.zacatekOsetreni.toDate();
  PL_CalGroup1->setCurrentPage(den.year(), den.month());
  // Rebuilds the planner with the new ticks and the new day in one go. It must come before
  // VyberPolozku, because the booking has to be among the items to be selected.
  NastavDny({den});
  const QString klic = rec.id.toString(QUuid::WithoutBraces);
  PL_Planner->VyberPolozku(klic);
  PL_Planner->ZobrazBunku(MinutovyCas(rec.zacatekOsetreni.toDateTime()) / TPlanovac::MinutBunky);
}

void THX_F_DESK0DN::TiskRozpisu() {
  // Without a selection (-1) the print offers the book and day of the first column.
  const int s = std::max(0, PL_Planner->VybranySloupec());
  THX_F_REP102_Nastaveni n;
  n.ObjednaciKnihaId = KnihaSloupce(s);
  n.DenObjednavek = TDateTime::fromDate(DenSloupce(s));
  Vytvor_HX_F_REP101();
  // The form works on n, and the print runs with it just when the form was confirmed.
  const bool ok = HX_F_REP101 && HX_F_REP101->ZadejParametry(n);
  Uvolni_HX_F_REP101();
  if (ok)
    hx::tisk::TiskRozpisuObjednavek(n);
}

void THX_F_DESK0DN::SMSPripomenuti() {
  const QString klic = PL_Planner->VybranaPolozka();
  if (klic.isEmpty())
    return;
  const QUuid id = QUuid::fromString(klic);
  try {
    TRec_Objednavky obj;
    if (!NactiObjednavku(ADO_Spojeni.db(), id, obj))
      return;
    TRec_SMSKomunikace sms;
    NactiPripomenuti(ADO_Spojeni.db(), id, sms);
    // A reminder already sent is not reopened: an empty record takes its place and a new message
    // is prepared. One not yet sent is passed on as it is.
    if (!sms.odeslani.isNull())
      sms = TRec_SMSKomunikace{};
    SMSPripomenutiObjednavky(ADO_Spojeni_Update.db(), sms, obj, KnihaDleId(ADO_Spojeni.db(), obj.knihaId), dialogPripomenuti());
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("SMS - Připomenutí"), e.zprava()});
  }
  Sestav();
}

void THX_F_DESK0DN::HromadneSMSPripomenuti() {
  try {
    // Reads the bookings anew, so that a reminder created since the last rebuild is seen and its
    // booking skipped.
    nactiPolozky();
    for (const TRadekObjednavky &r : MD_Objednavky) {
      // The phone given in the booking takes precedence over karTelefon. Rows with neither, and
      // rows that already have a reminder, are passed over.
      const QString telefon = r.telefon.isEmpty() ? r.karTelefon : r.telefon;
      if (!r.smsId.isNull() || telefon.isEmpty())
        continue;
      TRec_Objednavky obj = ZaznamRadku(r);
      obj.knihaId = r.knihaId;
      obj.telefon = telefon;
      TRec_SMSKomunikace sms;
      // A false result ends the whole series and not just this booking, so the user can stop
      // without going through the rest. Reminders made before that remain.
      if (!SMSPripomenutiObjednavky(ADO_Spojeni_Update.db(), sms, obj, KnihaDleId(ADO_Spojeni.db(), r.knihaId),
                                    dialogPripomenuti()))
        break;
    }
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("SMS - Připomenutí všem"), e.zprava()});
  }
  Sestav();
}
