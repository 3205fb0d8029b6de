// The documents overview window: actions and menus, the list with its refresh, the new-document button and series,
// the row actions on a group's main document, the sort orders and the quick-find panels.
#include "billing/documents/HX_U_DOK01.h"

#include "billing/documents/HX_U_DESK14.h"
#include "billing/documents/HX_U_DOK02.h"
#include "billing/documents/HX_U_DOK03.h"
#include "billing/documents/model_dokladu.h"
#include "billing/documents/zruseni_dokladu.h"

#include "codebooks/browse/obrazky.h"
#include "codebooks/practice/sluzby_ciselniku.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/parametry_formularu.h"
#include "core/session/HX_U_DMOPR.h"
#include "print/HX_U_REP78.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/panel_hledani.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/maska.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

// Shows the insurer documents in an MDI window and starts the row actions on them. ZobrazDoklady
// is the hub: it builds the query from the filter and the sort order, loads m_model and stands on
// the document it is given, so actions that change documents end by calling it. Actions that need
// the stored main document read it through hlavniDoklad, while cancelling reads it under a lock.
// Trideni decides the order of the query, the visible search panel and the key that Nastav looks
// for. A record with rok 0 stands for "no row" throughout.
HX_FORMULAR(THX_F_DOK01, HX_F_DOK01)

using namespace hx::doklady;

namespace {

const QString kFormular = QStringLiteral("HX_F_DOK01");
const QString kTitulek = QStringLiteral("Přehled individuálních dokladů pro zdravotní pojišťovny");

// The typ text serves both as the suffix of the action's object name and as the key of
// Act_DokPoj_NovyDokTypu: "01s" gives Act_DokPoj_NovyDok01s. It has to match the codes of the
// CisAktDokladyPoj list, or the type is never offered.
struct TypNovehoDokladu {
  const char *typ;
  const char *titulek;
};
const TypNovehoDokladu kTypy[] = {
    {"01", "Ambulantní péče"},
    {"01s", "Ambulantní stomatologická péče"},
    {"05", "Nepravidelná péče"},
    {"06", "Poukaz na vyšetření/ošetření"},
    {"12", "Poukaz na brýle a optické pomůcky"},
    {"14", "Poukaz na foniatrickou pomůcku"},
    {"34", "Příkaz ke zdravotnímu transp."},
    {"36", "Vyúčtování cest lékaře"},
    {"80", "Přihláška reg. pojištěnců"},
};

QMessageBox::StandardButton zprava(QWidget *okno, QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                   QMessageBox::StandardButtons tlacitka = QMessageBox::Ok,
                                   QMessageBox::StandardButton vychozi = QMessageBox::NoButton) {
  return hx::session::Zprava(okno, ikona, titulek, text, tlacitka, vychozi);
}

// The record is value-initialised first, so a field of TRec_PojDoklady that is not copied here
// stays at its default. A caller that needs such a field has to read the document from the
// database, as hlavniDoklad does.
TRec_PojDoklady zRadku(const RadekPrehledu &r) {
  TRec_PojDoklady h{};
  h.id = r.id;
  h.pacId = r.pacId;
  h.pracoviste = r.pracoviste;
  h.rok = r.rok;
  h.mesic = qint8(r.mesic);
  h.dokl = r.dokl;
  h.ldoklpo = r.ldoklpo;
  h.typdok = r.typdok;
  h.charDok = r.charDok;
  h.icp = r.icp;
  h.odb = r.odb;
  h.stred = r.stred;
  h.kodpoj = r.kodpoj;
  h.cispojist = r.cispojist;
  h.kodPojisteni = r.kodPojisteni;
  h.dia = r.dia;
  h.icpZad = r.icpZad;
  h.odbZad = r.odbZad;
  h.stredZad = r.stredZad;
  h.datZad = r.datZad;
  h.minDat = r.minDat;
  h.maxDat = r.maxDat;
  h.davka = r.davka;
  h.porDav = r.porDav;
  h.neplatny = r.neplatny;
  h.druhPojisteni = r.druhPojisteni;
  return h;
}

} // namespace

QAction *THX_F_DOK01::akce(const char *nazev, const QString &text, const QKeySequence &klavesa) {
  return hx::ui::akceOkna(this, nazev, text, text, klavesa, hx::ui::VolbaAkce::StavovyTip);
}

// The order of the steps matters: the actions come first because the menus and the toolbar take
// them, and the panels have to exist before NastavTrideni shows one of them. The list itself is
// loaded later, by ZobrazPrehled.
THX_F_DOK01::THX_F_DOK01(QWidget *parent) : TVkForm(parent) {
  setObjectName(kFormular);
  // Closing deletes the window, which is why the settings can be saved in the destructor.
  setAttribute(Qt::WA_DeleteOnClose);
  L_PrehledDokladuCaption = kTitulek;
  setFormCaption(kTitulek);
  setFormStyle(fsMDIChild);

  Act_DokPoj_DetailDok = akce("Act_DokPoj_DetailDok", QStringLiteral("Detail dokladu"), QKeySequence(Qt::Key_Return));
  Act_DokPoj_NovyDok = akce("Act_DokPoj_NovyDok", QStringLiteral("Nový doklad"), QKeySequence(Qt::Key_F4));
  for (const TypNovehoDokladu &t : kTypy) {
    const QString nazev = QStringLiteral("Act_DokPoj_NovyDok") + QLatin1String(t.typ);
    QAction *a = akce(nazev.toLatin1().constData(), QString::fromUtf8(t.titulek));
    a->setToolTip(QStringLiteral("Nový doklad - ") + QString::fromUtf8(t.titulek));
    // The handler outlives the loop, so it captures its own copy of the type code.
    const QString typ = QString::fromLatin1(t.typ);
    connect(a, &QAction::triggered, this, [this, typ] { NovyDoklad(typ); });
    Act_DokPoj_NovyDokTypu.insert(typ, a);
  }
  Act_DokPoj_NovyDokKopie = akce("Act_DokPoj_NovyDokKopie", QStringLiteral("Nový doklad - kopie"));
  Act_DokPoj_NovyDokKopie->setToolTip(QStringLiteral("Nový doklad - kopie záhlaví"));
  Act_DokPoj_ZrusDok = akce("Act_DokPoj_ZrusDok", QStringLiteral("Zrušení dokladu"), QKeySequence(Qt::Key_F5));
  Act_DokPoj_Opis = akce("Act_DokPoj_Opis", QStringLiteral("Opis dokladu"), QKeySequence(Qt::Key_F9));
  Act_DokPoj_PreuctovaniDok = akce("Act_DokPoj_PreuctovaniDok", QStringLiteral("Přeúčtování dokladu"));
  Act_DokPoj_ZneplatneniDok = akce("Act_DokPoj_ZneplatneniDok", QStringLiteral("Zneplatnění dokladu"));
  Act_DokPoj_KartaPacienta = akce("Act_DokPoj_KartaPacienta", QStringLiteral("Karta pacienta"));
  Act_DokPoj_TriDokl = akce("Act_DokPoj_TriDokl", QStringLiteral("Číslo dokladu"));
  Act_DokPoj_TriCispojist = akce("Act_DokPoj_TriCispojist", QStringLiteral("Číslo pojištěnce"));
  Act_DokPoj_TriRodCis = akce("Act_DokPoj_TriRodCis", QStringLiteral("Rodné číslo"));
  // The three actions are checkable but not in an exclusive group; NastavTrideni keeps exactly one
  // of them checked.
  for (QAction *a : {Act_DokPoj_TriDokl, Act_DokPoj_TriCispojist, Act_DokPoj_TriRodCis})
    a->setCheckable(true);
  Act_DokPoj_Aktualizovat = akce("Act_DokPoj_Aktualizovat", QStringLiteral("Aktualizovat"));
  Act_DokPoj_Nastaveni = akce("Act_DokPoj_Nastaveni", QStringLiteral("Nastavení přehledu"));
  Act_DokPoj_Filtr = akce("Act_DokPoj_Filtr", QStringLiteral("Nastavení výběru"));
  Act_DokPoj_Konec = akce("Act_DokPoj_Konec", QStringLiteral("Konec"), QKeySequence(Qt::Key_Escape));

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  MM_Doklady = new QMenuBar(this);
  MM_Doklady->setObjectName(QStringLiteral("MM_Doklady"));
  naplnMenu(MM_Doklady->addMenu(QStringLiteral("&Doklady pro poj.")), true);
  hlavni->setMenuBar(MM_Doklady);
  TB_Doklady = new QToolBar(this);
  TB_Doklady->setObjectName(QStringLiteral("TB_Doklady"));
  TB_Doklady->setToolButtonStyle(Qt::ToolButtonTextOnly);
  TB_NovyDoklad = new QToolButton(TB_Doklady);
  TB_NovyDoklad->setObjectName(QStringLiteral("TB_NovyDoklad"));
  TB_NovyDoklad->setText(QStringLiteral("Nový doklad"));
  TB_NovyDokladCaption = TB_NovyDoklad->text();
  TB_Doklady->addWidget(TB_NovyDoklad);
  TB_Doklady->addAction(Act_DokPoj_ZrusDok);
  hlavni->addWidget(TB_Doklady);
  PM_NoveDokladyPoj = new QMenu(this);
  PM_NoveDokladyPoj->setObjectName(QStringLiteral("PM_NoveDokladyPoj"));

  m_model = new ModelPrehleduDokladu(this);
  G_Doklady = new TVkDBGrid(this);
  G_Doklady->setObjectName(QStringLiteral("G_Doklady"));
  G_Doklady->setModel(m_model);
  // The tick column is looked up by its name, so the delegate follows it when the order of
  // sloupce() changes. The name has to stay in that list, otherwise indexOf gives -1 and no column
  // gets the delegate.
  G_Doklady->setItemDelegateForColumn(int(ModelPrehleduDokladu::sloupce().indexOf(QStringLiteral("neplatny"))),
                                      new hx::prohlizece::TKresbaZaskrtnuti(1, G_Doklady));
  G_Doklady->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Doklady->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Doklady->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Doklady->verticalHeader()->setDefaultSectionSize(17);
  G_Doklady->verticalHeader()->hide();
  G_Doklady->setContextMenuPolicy(Qt::CustomContextMenu);
  // The widths go by column index, so column 3 gets 180. They are defaults: the user's stored grid
  // settings are read after them, near the end of the constructor.
  const QList<int> sirky = {30, 60, 60, 180, 90, 90, 35, 40, 45, 35, 75, 75, 40, 70, 85, 65, 75, 55, 70};
  for (int i = 0; i < sirky.size(); ++i)
    G_Doklady->NastavSirkuSloupce(i, sirky.at(i));
  hlavni->addWidget(G_Doklady, 1);
  PM_Doklady = new QMenu(this);
  PM_Doklady->setObjectName(QStringLiteral("PM_Doklady"));
  naplnMenu(PM_Doklady, false);
  connect(G_Doklady, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PM_Doklady->popup(G_Doklady->viewport()->mapToGlobal(p)); });
  vytvorPanelyHledani();
  hlavni->addWidget(P_Nastav);
  G_Doklady->installEventFilter(this);

  connect(G_Doklady, &QAbstractItemView::doubleClicked, Act_DokPoj_DetailDok, &QAction::trigger);
  // This has to come after setModel, which gives the view a new selection model; a connection made
  // earlier would hang on the old one. The year of the visible panel follows the current row, so a
  // quick search starts in the year of the document the user stands on.
  connect(G_Doklady->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    const int i = aktualniIndex();
    if (i >= 0 && rokTrideni())
      rokTrideni()->setValue(m_model->radek(i).rok);
  });
  connect(Act_DokPoj_DetailDok, &QAction::triggered, this, &THX_F_DOK01::DetailDokladu);
  // With one permitted type the action creates it at once. With more types it opens the button's
  // menu, and with none the disabled button makes it do nothing.
  connect(Act_DokPoj_NovyDok, &QAction::triggered, this, [this] {
    if (m_akceTlacitka)
      m_akceTlacitka->trigger();
    else if (TB_NovyDoklad->isEnabled() && TB_NovyDoklad->menu())
      TB_NovyDoklad->showMenu();
  });
  // With several types m_akceTlacitka is null and this handler stays idle, because the button's
  // menu opens by itself.
  connect(TB_NovyDoklad, &QToolButton::clicked, this, [this] {
    if (m_akceTlacitka)
      m_akceTlacitka->trigger();
  });
  connect(Act_DokPoj_NovyDokKopie, &QAction::triggered, this, &THX_F_DOK01::NovyDokladKopie);
  connect(Act_DokPoj_ZrusDok, &QAction::triggered, this, &THX_F_DOK01::ZruseniDokladu);
  connect(Act_DokPoj_Opis, &QAction::triggered, this, &THX_F_DOK01::OpisDokladu);
  connect(Act_DokPoj_PreuctovaniDok, &QAction::triggered, this, &THX_F_DOK01::PreuctovaniDokladu);
  connect(Act_DokPoj_ZneplatneniDok, &QAction::triggered, this, &THX_F_DOK01::ZneplatneniDokladu);
  connect(Act_DokPoj_KartaPacienta, &QAction::triggered, this, &THX_F_DOK01::KartaPacienta);
  connect(Act_DokPoj_TriDokl, &QAction::triggered, this, [this] { ZmenaTrideni(TrideniDokl); });
  connect(Act_DokPoj_TriCispojist, &QAction::triggered, this, [this] { ZmenaTrideni(TrideniCispojist); });
  connect(Act_DokPoj_TriRodCis, &QAction::triggered, this, [this] { ZmenaTrideni(TrideniRodCis); });
  connect(Act_DokPoj_Aktualizovat, &QAction::triggered, this, &THX_F_DOK01::AktualizacePrehledu);
  connect(Act_DokPoj_Nastaveni, &QAction::triggered, this, [this] {
    Vytvor_HX_F_SYS01();
    if (HX_F_SYS01)
      HX_F_SYS01->ZmenaNastaveniPrehledu(G_Doklady, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    Uvolni_HX_F_SYS01();
  });
  connect(Act_DokPoj_Filtr, &QAction::triggered, this, &THX_F_DOK01::Filtr);
  connect(Act_DokPoj_Konec, &QAction::triggered, this, [this] { Zavri(); });

  NastavVzhledMenu(this);
  // A failed connection does not stop the window from being built.
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni_Update);
    } catch (const EHX_Databaze &) {
      // The list's refresh tells why it stays empty.
    }
  }
  resize(1100, 600);
  NactiPoziciOkna(this, false);
  NactiNastaveniGridu(this, G_Doklady);
  NastavNoveDoklady();
  // The stored number is the enum value written by the destructor. Only "2" and "3" are recognised
  // here and anything else keeps the order by document number, so renumbering TTrideni would
  // change the meaning of values already stored.
  TRec_Params p{kFormular, QStringLiteral("trideni"), {}};
  Trideni = TrideniDokl;
  if (HX_F_DM && NactiParametr(p)) {
    if (p.paramValue == QLatin1String("2"))
      Trideni = TrideniCispojist;
    else if (p.paramValue == QLatin1String("3"))
      Trideni = TrideniRodCis;
  }
  NastavTrideni();
  HX_F_DOK01_Filtr.NactiParametry(kFormular);
}

// The child widgets still exist in the destructor body, so the grid can hand over its column
// settings. The parameters are saved before the connections end, and the connections end in the
// reverse order of their opening.
THX_F_DOK01::~THX_F_DOK01() {
  UlozPoziciOkna(this, false);
  UlozNastaveniGridu(this, G_Doklady);
  if (HX_F_DM) {
    UlozParametr(TRec_Params{kFormular, QStringLiteral("trideni"), QString::number(int(Trideni))});
    HX_F_DOK01_Filtr.UlozParametry(kFormular);
  }
  // This does nothing when FormClose has already returned the buttons, because the flag in
  // pujcTlacitka is then false.
  pujcTlacitka(false);
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni_Update);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
}

// Both menus share the same QAction objects, so a check mark or a disabled state shows in both at
// once. Only the menu bar passes konec as true and gets the closing item.
void THX_F_DOK01::naplnMenu(QMenu *menu, bool konec) {
  menu->addAction(Act_DokPoj_NovyDok);
  menu->addAction(Act_DokPoj_NovyDokKopie);
  menu->addAction(Act_DokPoj_ZrusDok);
  menu->addAction(Act_DokPoj_Opis);
  menu->addSeparator();
  menu->addAction(Act_DokPoj_PreuctovaniDok);
  menu->addAction(Act_DokPoj_ZneplatneniDok);
  menu->addSeparator();
  menu->addAction(Act_DokPoj_KartaPacienta);
  menu->addSeparator();
  QMenu *trideni = menu->addMenu(QStringLiteral("&Volba třídění"));
  for (QAction *a : {Act_DokPoj_TriDokl, Act_DokPoj_TriCispojist, Act_DokPoj_TriRodCis})
    trideni->addAction(a);
  menu->addSeparator();
  menu->addAction(Act_DokPoj_Aktualizovat);
  menu->addSeparator();
  menu->addAction(Act_DokPoj_Nastaveni);
  menu->addAction(Act_DokPoj_Filtr);
  if (!konec)
    return;
  menu->addSeparator();
  menu->addAction(Act_DokPoj_Konec);
}

void THX_F_DOK01::vytvorPanelyHledani() {
  P_Nastav = new QWidget(this);
  P_Nastav->setObjectName(QStringLiteral("P_Nastav"));
  auto *pruh = new QHBoxLayout(P_Nastav);
  pruh->setContentsMargins(4, 2, 4, 2);
  // The lambda builds one panel and stores its year field, value field and button through the
  // reference parameters, so the members passed in are set once it returns. The three panels
  // differ just in names, label and the members they fill.
  const auto panel = [&](const char *nazev, const char *popis, const char *rok, const char *hodnota, const char *tlacitko,
                         QSpinBox *&eRok, TVkEdit *&eHodnota, QPushButton *&b) {
    auto *p = new QWidget(P_Nastav);
    p->setObjectName(QString::fromLatin1(nazev));
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Rok:"), p));
    eRok = new QSpinBox(p);
    eRok->setObjectName(QString::fromLatin1(rok));
    eRok->setRange(1900, 9999);
    eRok->setValue(QDate::currentDate().year());
    eRok->setMinimumWidth(65);
    l->addWidget(eRok);
    l->addWidget(new QLabel(QString::fromUtf8(popis), p));
    eHodnota = new TVkEdit(p);
    eHodnota->setObjectName(QString::fromLatin1(hodnota));
    eHodnota->setMinimumWidth(110);
    eHodnota->installEventFilter(this);
    l->addWidget(eHodnota);
    b = new QPushButton(QStringLiteral("Nastav"), p);
    b->setObjectName(QString::fromLatin1(tlacitko));
    connect(b, &QPushButton::clicked, this, [this] { Nastav(); });
    l->addWidget(b);
    l->addStretch();
    pruh->addWidget(p);
    // The year field and the button need the filter as well, so that Enter, Escape and the arrow
    // keys work from the whole panel and not only from the value field.
    for (QWidget *w : {static_cast<QWidget *>(eRok), static_cast<QWidget *>(eHodnota), static_cast<QWidget *>(b)})
      w->installEventFilter(this);
    return p;
  };
  P_NastavDokl = panel("P_NastavDokl", "Číslo dokladu:", "E_Rok_NastavDokl", "E_NastavDokl", "B_NastavDokl",
                       E_Rok_NastavDokl, E_NastavDokl, B_NastavDokl);
  // Up to seven digits are accepted, so an eighth digit or a letter is refused while typing; an
  // empty field is valid too.
  E_NastavDokl->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,7}")), E_NastavDokl));
  P_NastavCispojist = panel("P_NastavCispojist", "Číslo pojištěnce:", "E_Rok_NastavCisPojist", "E_NastavCisPojist",
                            "B_NastavCisPojist", E_Rok_NastavCisPojist, E_NastavCisPojist, B_NastavCisPojist);
  P_NastavRodCis = panel("P_NastavRodCis", "Rodné číslo:", "E_Rok_NastavRodCis", "E_NastavRodCis", "B_NastavRodCis",
                         E_Rok_NastavRodCis, E_NastavRodCis, B_NastavRodCis);
  // Both numbers share one mask. Nastav therefore reads the value through HodnotaMasky and not as
  // the plain text of the field.
  for (TVkEdit *e : {E_NastavCisPojist, E_NastavRodCis})
    hx::ui::NastavMasku(e, u"999999-9999;0; ");
}

// Offers the types that are both in the code list and in Act_DokPoj_NovyDokTypu. No match disables
// the button, one match binds the button directly to that type, and more matches give it a menu.
// The menu and m_akceTlacitka are reset first, so that nothing stays from an earlier setup.
void THX_F_DOK01::NastavNoveDoklady() {
  PM_NoveDokladyPoj->clear();
  m_akceTlacitka = nullptr;
  TB_NovyDoklad->setMenu(nullptr);
  QStringList povolene;
  const THX_F_Ciselnik &cis = hx::ciselniky::ciselnikShellu(QStringLiteral("CisAktDokladyPoj"));
  // Codes are compared without surrounding spaces, so "06 " in the list still finds the action of
  // type "06". Codes without an action are skipped.
  for (const QString &kod : cis.Kody)
    if (Act_DokPoj_NovyDokTypu.contains(kod.trimmed()))
      povolene << kod.trimmed();
  for (QAction *a : std::as_const(Act_DokPoj_NovyDokTypu))
    a->setShortcut({});
  if (povolene.isEmpty()) {
    TB_NovyDoklad->setEnabled(false);
    return;
  }
  TB_NovyDoklad->setEnabled(true);
  if (povolene.size() == 1) {
    m_akceTlacitka = Act_DokPoj_NovyDokTypu.value(povolene.first());
    // The one type takes F4; the button keeps its designed caption.
    Act_DokPoj_NovyDok->setShortcut({});
    // Act_DokPoj_NovyDok gave up F4 just before this. Qt treats a key shared by two active actions
    // in the same scope as ambiguous and triggers neither of them.
    m_akceTlacitka->setShortcut(QKeySequence(Qt::Key_F4));
    m_akceTlacitka->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    TB_NovyDoklad->setText(TB_NovyDokladCaption);
    return;
  }
  for (const QString &t : std::as_const(povolene))
    PM_NoveDokladyPoj->addAction(Act_DokPoj_NovyDokTypu.value(t));
  TB_NovyDoklad->setMenu(PM_NoveDokladyPoj);
  // InstantPopup opens the menu on a plain press of the button, without the delay or the separate
  // arrow of the other modes.
  TB_NovyDoklad->setPopupMode(QToolButton::InstantPopup);
  TB_NovyDoklad->setToolTip(Act_DokPoj_NovyDok->toolTip() + QStringLiteral(" (") +
                            Act_DokPoj_NovyDok->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
}

// Brings the check marks and the panels into line with Trideni. Choosing the order that is already
// checked makes Qt toggle its mark off, and this call puts it back. setChecked does not emit
// triggered, so ZmenaTrideni is not entered again.
void THX_F_DOK01::NastavTrideni() {
  const std::tuple<TTrideni, QAction *, QWidget *, QWidget *, QWidget *> panely[] = {
      {TrideniDokl, Act_DokPoj_TriDokl, P_NastavDokl, E_NastavDokl, B_NastavDokl},
      {TrideniCispojist, Act_DokPoj_TriCispojist, P_NastavCispojist, E_NastavCisPojist, B_NastavCisPojist},
      {TrideniRodCis, Act_DokPoj_TriRodCis, P_NastavRodCis, E_NastavRodCis, B_NastavRodCis}};
  for (const auto &[t, a, p, e, b] : panely) {
    const bool aktivni = t == Trideni;
    a->setChecked(aktivni);
    p->setVisible(aktivni);
    e->setEnabled(aktivni);
    b->setEnabled(aktivni);
  }
}

void THX_F_DOK01::ZmenaTrideni(TTrideni trideni) {
  Trideni = trideni;
  NastavTrideni();
  // AktualniRadek is evaluated before the reload, while the old rows are still loaded, so the same
  // document is found by its id in the new order.
  ZobrazDoklady(AktualniRadek());
}

// An order other than the two named ones falls back to the document number; rokTrideni follows the
// same rule, so the year and the value come from the same panel.
TVkEdit *THX_F_DOK01::editTrideni() const {
  return Trideni == TrideniCispojist ? E_NastavCisPojist : Trideni == TrideniRodCis ? E_NastavRodCis : E_NastavDokl;
}
QSpinBox *THX_F_DOK01::rokTrideni() const {
  return Trideni == TrideniCispojist ? E_Rok_NastavCisPojist : Trideni == TrideniRodCis ? E_Rok_NastavRodCis : E_Rok_NastavDokl;
}

// Without the right to view, the window closes before any query runs. Otherwise it is shown first
// and the list is loaded last, with an empty record, so the starting row is chosen by
// ZobrazDoklady.
void THX_F_DOK01::ZobrazPrehled() {
  if (!hx::session::MaPravo(QStringLiteral("DOK"), OpravneniProhlizeni, FormCaption())) {
    Zavri();
    return;
  }
  ZobrazMDI();
  if (QMdiArea *area = MdiArea()) {
    // The stored connection keeps a repeated call from connecting the handler twice.
    if (!m_aktivaceOkna)
      m_aktivaceOkna = connect(area, &QMdiArea::subWindowActivated, this,
                               [this](QMdiSubWindow *okno) { pujcTlacitka(okno && okno == mdiSubWindow()); });
    // The window may already have become active before the handler was connected, so the present
    // state is applied once by hand.
    pujcTlacitka(area->activeSubWindow() && area->activeSubWindow() == mdiSubWindow());
  }
  ZobrazDoklady(TRec_PojDoklady{});
}

// Connects the shared buttons to this window's actions while it is the active one, and releases
// them when it is not. The flag makes repeated calls harmless: two activations in a row set the
// buttons once, and a release without a previous loan does nothing.
void THX_F_DOK01::pujcTlacitka(bool pujcit) {
  if (pujcit == m_tlacitkaPujcena)
    return;
  m_tlacitkaPujcena = pujcit;
  if (pujcit) {
    NastavButton_AktualizacePrehledu(Act_DokPoj_Aktualizovat);
    NastavButton_NastaveniPrehledu(Act_DokPoj_Nastaveni);
    NastavButton_NastaveniFiltru(Act_DokPoj_Filtr);
    NastavButton_NewItem(Act_DokPoj_NovyDok);
    NastavButton_DeleteItem(Act_DokPoj_ZrusDok);
  } else {
    ZrusButton_AktualizacePrehledu(Act_DokPoj_Aktualizovat);
    ZrusButton_NastaveniPrehledu(Act_DokPoj_Nastaveni);
    ZrusButton_NastaveniFiltru(Act_DokPoj_Filtr);
    ZrusButton_NewItem(Act_DokPoj_NovyDok);
    ZrusButton_DeleteItem(Act_DokPoj_ZrusDok);
  }
}

// Loads the list and stands on the document with the id of rec. An empty id, or one the filter no
// longer lets through, leads to the default row chosen below.
void THX_F_DOK01::ZobrazDoklady(const TRec_PojDoklady &rec) {
  const QString uzivatel = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  DotazPrehledu d;
  try {
    d = SestavDotazPrehledu(HX_F_DOK01_Filtr, Trideni, uzivatel);
    m_model->nacti(ADO_Spojeni.db(), d.sql, d.hodnoty);
  } catch (const EHX_Databaze &e) {
    // The list is emptied after an error, so that rows of the previous query are not taken for the
    // result of the new criteria. The window caption stays as it was.
    m_model->vyprazdni();
    zprava(this, QMessageBox::Critical, kTitulek,
           QStringLiteral("Při pokusu o výběr dat došlo k chybě!\n") + e.zprava() +
               QStringLiteral("\n\nZkontrolujte výběrová kritéria a pokuste se o nový výběr!"));
    return;
  }
  int radek = rec.id.isNull() ? -1 : m_model->najdi(rec.id);
  // With five rows whose last editor type sits at index 3, the list starts at 3; when no row has
  // such a type, it starts at 0. An empty list keeps -1, which postavNa turns into no current row.
  if (radek < 0 && m_model->pocet() > 0) {
    // Without a document to stand on the list starts at the last document of the nine types.
    for (int i = m_model->pocet() - 1; i >= 0 && radek < 0; --i)
      if (typyEditoru().contains(m_model->radek(i).typdok))
        radek = i;
    if (radek < 0)
      radek = 0;
  }
  postavNa(radek);
  setFormCaption(d.vyber ? L_PrehledDokladuCaption + QStringLiteral(" (výběr)") : L_PrehledDokladuCaption);
}

// An index outside the list clears the current row instead of failing, so callers may pass -1.
// Setting the current index also fires currentRowChanged, which updates the year in the search
// panel.
void THX_F_DOK01::postavNa(int radek) {
  if (radek < 0 || radek >= m_model->pocet()) {
    G_Doklady->setCurrentIndex({});
    return;
  }
  const QModelIndex i = m_model->index(radek, 0);
  G_Doklady->setCurrentIndex(i);
  G_Doklady->selectRow(radek);
  G_Doklady->scrollTo(i);
}

int THX_F_DOK01::aktualniIndex() const {
  const QModelIndex i = G_Doklady->currentIndex();
  // The row is compared with the model's count as well, so a caller can use the result to index
  // m_model directly; -1 means there is no row.
  return i.isValid() && i.row() < m_model->pocet() ? i.row() : -1;
}

// Returns a copy that stays usable after the model is reloaded. Without a current row all fields
// are at their defaults, and callers recognise that by rok being 0.
TRec_PojDoklady THX_F_DOK01::AktualniRadek() const {
  const int i = aktualniIndex();
  return i < 0 ? TRec_PojDoklady{} : zRadku(m_model->radek(i));
}

TRec_PojDoklady THX_F_DOK01::dalsiRadek() const {
  const int i = aktualniIndex();
  if (i < 0)
    return {};
  // In a list of ten rows, index 4 gives row 5, while the last index 9 gives row 9 itself because
  // there is nothing after it.
  return zRadku(m_model->radek(i + 1 < m_model->pocet() ? i + 1 : i));
}

// Reads the main document from the database by the year and ldoklpo of the current row, so rec
// does not depend on how old the list is. On failure the list has already been reloaded, and the
// caller only has to return.
bool THX_F_DOK01::hlavniDoklad(TRec_PojDoklady &rec) {
  const TRec_PojDoklady r = AktualniRadek();
  bool nalezen = false;
  try {
    nalezen = r.rok != 0 && NactiHlavniDoklad(ADO_Spojeni.db(), r.rok, r.ldoklpo, rec);
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
  }
  if (!nalezen)
    ZobrazDoklady(TRec_PojDoklady{});
  return nalezen;
}

// Each document gets a freshly created dialog, and rec carries the data of the last one into the
// next. A true answer counts as a save and opens another dialog, a false one ends the series. If
// the first dialog answers false, the list is reloaded at its default row.
void THX_F_DOK01::NovyDoklad(const QString &typdok) {
  TRec_PojDoklady rec{};
  bool ulozeno = false;
  Vytvor_HX_F_DOK03();
  bool dalsi = HX_F_DOK03 && HX_F_DOK03->NovyDoklad(typdok, rec);
  Uvolni_HX_F_DOK03();
  while (dalsi) {
    ulozeno = true;
    // Pending events are processed between two dialogs, so the windows can repaint before the next
    // one opens.
    QApplication::processEvents();
    Vytvor_HX_F_DOK03();
    dalsi = HX_F_DOK03 && HX_F_DOK03->DalsiDoklad(typdok, rec);
    Uvolni_HX_F_DOK03();
  }
  ZobrazDoklady(ulozeno ? rec : TRec_PojDoklady{});
}

void THX_F_DOK01::NovyDokladKopie() {
  TRec_PojDoklady rec{};
  if (!hlavniDoklad(rec))
    return;
  // Only the types the workplace may create are copied.
  QAction *typ = Act_DokPoj_NovyDokTypu.value(rec.typdok);
  // The map holds actions for all the types in kTypy, so finding one there does not mean that it
  // is permitted. The type also has to be the single one bound to the button or an item of its
  // menu.
  if (!typ || !TB_NovyDoklad->isEnabled() || (typ != m_akceTlacitka && !PM_NoveDokladyPoj->actions().contains(typ))) {
    ZobrazDoklady(rec);
    return;
  }
  Vytvor_HX_F_DOK03();
  const bool ulozeno = HX_F_DOK03 && HX_F_DOK03->KopieDokladu(rec);
  Uvolni_HX_F_DOK03();
  // If nothing was saved, the list returns to the row it stood on, not to the main document read
  // into rec.
  ZobrazDoklady(ulozeno ? rec : AktualniRadek());
}

// The detail opens the main document even when the grid stands on another row of its group, and
// the reload then stands on that main document.
void THX_F_DOK01::DetailDokladu() {
  TRec_PojDoklady rec{};
  if (!hlavniDoklad(rec))
    return;
  Vytvor_HX_F_DOK03();
  if (HX_F_DOK03)
    HX_F_DOK03->DetailDokladu(rec);
  Uvolni_HX_F_DOK03();
  ZobrazDoklady(rec);
}

void THX_F_DOK01::OpisDokladu() {
  TRec_PojDoklady rec{};
  if (!hlavniDoklad(rec))
    return;
  hx::tisk::OpisDokladu(rec);
  ZobrazDoklady(rec);
}

void THX_F_DOK01::PreuctovaniDokladu() {
  if (!hx::session::MaPravo(QStringLiteral("DOK_Preuctovani"), OpravneniAktualizace,
                            FormCaption() + QStringLiteral(" - přeúčtování dokladu")))
    return;
  TRec_PojDoklady rec{};
  if (!hlavniDoklad(rec))
    return;
  const QString titulek = QStringLiteral("Přeúčtování individuálního dokladu");
  // Rebilling needs a valid document that is already in a batch. Validity is tested first, so an
  // invalid document with davka 0 gets the message about invalidity.
  if (rec.neplatny)
    zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Doklad je neplatný, nelze jej přeúčtovat!"));
  else if (rec.davka == 0)
    zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Doklad nebyl ještě vyúčtován, nelze jej přeúčtovat!"));
  else {
    Vytvor_HX_F_DOK03();
    if (HX_F_DOK03)
      HX_F_DOK03->PreuctovaniDokladu(rec);
    Uvolni_HX_F_DOK03();
  }
  ZobrazDoklady(rec);
}

// Cancels a document under a row lock: the right, the lock, the batch check, the question and the
// deletion follow in this order. The lock is held while the question is open, so the state that
// was checked is the state that gets deleted.
void THX_F_DOK01::ZruseniDokladu() {
  if (!hx::session::MaPravo(QStringLiteral("DOK"), OpravneniZruseni, FormCaption() + QStringLiteral(" - zrušení dokladu")))
    return;
  const TRec_PojDoklady radek = AktualniRadek();
  if (radek.rok == 0) {
    ZobrazDoklady(TRec_PojDoklady{});
    return;
  }
  const QSqlDatabase db = ADO_Spojeni_Update.db();
  // Declared before the try block because the same lock is handed to the deletion further down.
  hx::data::ZamekRadku zamek(db);
  TRec_PojDoklady rec{};
  ZamekZruseni stav = ZamekZruseni::Nenalezen;
  try {
    stav = ZamkniKZruseni(db, radek.rok, radek.ldoklpo, zamek, rec);
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, QStringLiteral("Zrušení dokladu"),
           QStringLiteral("Při pokusu o zrušení dokladu došlo k chybě!\n") + e.zprava() + QStringLiteral("\n\nDoklad nebyl zrušen!"));
    ZobrazDoklady(radek);
    return;
  }
  if (stav == ZamekZruseni::Nenalezen) {
    ZobrazDoklady(TRec_PojDoklady{});
    return;
  }
  // When the document is locked elsewhere, the user is told so and the list moves on to the next
  // row.
  if (stav == ZamekZruseni::Zamcen) {
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    ZobrazDoklady(dalsiRadek());
    G_Doklady->setFocus();
    return;
  }
  const QString titulek = QStringLiteral("Zrušení individuálního dokladu");
  // The batch number comes from the record read with the lock, not from the list, which may be
  // older. The lock is released before the message, so it is not held while the box waits for an
  // answer.
  if (rec.davka != 0) {
    zamek.uvolni();
    zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Doklad byl již vyúčtován, nelze zrušit!"));
    ZobrazDoklady(TRec_PojDoklady{});
    return;
  }
  // No is the default button, so pressing Enter by reflex does not cancel the document.
  if (zprava(this, QMessageBox::Warning, titulek,
             QStringLiteral("Opravdu si přejete zrušit individuální doklad číslo ") + QString::number(rec.dokl),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
    zamek.uvolni();
    ZobrazDoklady(TRec_PojDoklady{});
    return;
  }
  // The neighbour has to be taken before the deletion and the reload, while the cancelled document
  // still has its place in the list.
  const TRec_PojDoklady dalsi = dalsiRadek();
  try {
    // The qualified name is needed: inside the class, the plain name would find the member method
    // of the same name.
    hx::doklady::ZruseniDokladu(db, rec, zamek);
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, QStringLiteral("Zrušení dokladu"),
           QStringLiteral("Při pokusu o zrušení dokladu došlo k chybě!\n") + e.zprava() + QStringLiteral("\n\nDoklad nebyl zrušen!"));
    ZobrazDoklady(rec);
    return;
  }
  // If the last row was cancelled, dalsi is that very row; its id is no longer found and the list
  // falls back to its default row.
  ZobrazDoklady(dalsi);
}

// Works on documents already in a batch, the opposite of cancelling, which requires davka 0. The
// first two checks use the record just read and spare the user a pointless question.
void THX_F_DOK01::ZneplatneniDokladu() {
  if (!hx::session::MaPravo(QStringLiteral("DOK_Zneplatneni"), OpravneniAktualizace,
                            FormCaption() + QStringLiteral(" - zneplatnění dokladu")))
    return;
  TRec_PojDoklady rec{};
  if (!hlavniDoklad(rec))
    return;
  const QString titulek = QStringLiteral("Zneplatnění individuálního dokladu");
  if (rec.davka == 0)
    zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Doklad ještě nebyl vyúčtován, nelze zneplatnit!"));
  else if (rec.neplatny)
    zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Doklad je neplatný!"));
  else if (zprava(this, QMessageBox::Warning, titulek,
                  QStringLiteral("Opravdu si přejete zneplatnit individuální doklad číslo ") + QString::number(rec.dokl),
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
    // The group is checked again on its locked main row: its batch may have been cancelled meanwhile.
    try {
      // The result is needed because no lock is held while the question is open. A batch cancelled
      // in that time comes back as Nevyuctovan, and a document invalidated meanwhile as Neplatny.
      const ChybaZneplatneni c = ZneplatniDoklad(ADO_Spojeni_Update.db(), rec);
      if (c == ChybaZneplatneni::Nevyuctovan)
        zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Doklad ještě nebyl vyúčtován, nelze zneplatnit!"));
      else if (c == ChybaZneplatneni::Neplatny)
        zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Doklad je neplatný!"));
    } catch (const EHX_Databaze &e) {
      zprava(this, QMessageBox::Critical, titulek, e.zprava());
    }
  }
  ZobrazDoklady(rec);
}

void THX_F_DOK01::KartaPacienta() {
  const TRec_PojDoklady r = AktualniRadek();
  if (r.rok == 0)
    return;
  // A document may exist without a patient; pacId 0 then leaves nothing to open a card for.
  if (r.pacId == 0) {
    zprava(this, QMessageBox::Warning, QStringLiteral("Zobrazení karty pacienta"),
           QStringLiteral("Vybraný doklad není přiřazen k žádnému konkrétnímu pacientovi.\n\nKarta pacienta nelze zobrazit!"));
    return;
  }
  // The card is opened through a function registered elsewhere; when none is set, the action
  // quietly does nothing.
  const auto &karta = hx::session::vstupyOken().kartaPacienta;
  if (!karta)
    return;
  // The window and the action are disabled for the duration of the call, so the card cannot be
  // requested again from here until it returns.
  Act_DokPoj_KartaPacienta->setEnabled(false);
  setEnabled(false);
  karta(r.pacId);
  setEnabled(true);
  Act_DokPoj_KartaPacienta->setEnabled(true);
}

void THX_F_DOK01::AktualizacePrehledu() { ZobrazDoklady(AktualniRadek()); }

void THX_F_DOK01::Filtr() {
  Vytvor_HX_F_DOK02();
  const bool ok = HX_F_DOK02 && HX_F_DOK02->FiltrDoklady(HX_F_DOK01_Filtr);
  Uvolni_HX_F_DOK02();
  // The list is reloaded only after confirmation; a dismissed dialog leaves the rows and the
  // current position alone.
  if (ok)
    ZobrazDoklady(AktualniRadek());
}

// Searches the loaded rows only and runs no query, so a document hidden by the filter is not
// found. On a miss it beeps and selects the text, ready to be overwritten; on a hit the focus
// moves to the grid.
bool THX_F_DOK01::Nastav() {
  TVkEdit *e = editTrideni();
  const int i = m_model->najdiKlic(Trideni, rokTrideni()->value(), hx::ui::HodnotaMasky(e));
  if (i < 0) {
    QApplication::beep();
    e->selectAll();
    return false;
  }
  postavNa(i);
  G_Doklady->setFocus();
  return true;
}

// Handles the keys of the grid and of the search panels. Returning true consumes the event, so the
// widget itself does not process that key as well.
bool THX_F_DOK01::eventFilter(QObject *watched, QEvent *event) {
  const bool vPanelu = watched != G_Doklady && qobject_cast<QWidget *>(watched) &&
                       P_Nastav->isAncestorOf(static_cast<QWidget *>(watched));
  if (UdalostPaneluHledani(vPanelu, event, Act_DokPoj_DetailDok))
    return true;
  if (event->type() != QEvent::KeyPress)
    return TVkForm::eventFilter(watched, event);
  auto *k = static_cast<QKeyEvent *>(event);
  if (watched == G_Doklady) {
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      Act_DokPoj_DetailDok->trigger();
      return true;
    }
    const QString znak = k->text();
    // Typing in the grid starts a search: a 7 clears the field of the current order, moves the
    // focus there and is passed on as its first character. Clearing has to come before passing, or
    // the character would be lost. Keys with Ctrl or Alt are left alone because they belong to
    // shortcuts.
    if (znak.size() == 1 && JeZnakVyhledavani(znak.at(0)) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      TVkEdit *e = editTrideni();
      e->clear();
      e->setFocus();
      PredejZnak(e, znak.at(0));
      return true;
    }
    return TVkForm::eventFilter(watched, event);
  }
  if (vPanelu) {
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      Nastav();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      G_Doklady->setFocus();
      return true;
    }
    // The arrows leave the panel only when there is a current row to move from. The key is passed
    // on to the grid, so a single press both changes the focus and moves the row.
    if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && aktualniIndex() >= 0) {
      G_Doklady->setFocus();
      PredejKlavesu(G_Doklady, k->key());
      return true;
    }
  }
  return TVkForm::eventFilter(watched, event);
}

// Returns the shared buttons at closing time, without waiting for the destructor, and drops the
// loaded rows.
void THX_F_DOK01::FormClose() {
  pujcTlacitka(false);
  m_model->vyprazdni();
}
