// The daily notes page of the desk.
#include "desk/records/HX_U_DESK12.h"
#include "desk/records/HX_U_DESK121.h"
#include "desk/records/nastaveni_tisku.h"
#include "desk/records/ovladani_zaznamu.h"
#include "desk/records/tisk_dekursu.h"

#include "codebooks/browse/obrazky.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "desk/rozhrani_desky.h"
#include "desk/HX_U_DESK21.h"
#include "core/data/Obj_Anamneza.h"
#include "core/data/records_flow.h"
#include "core/data/records_practice.h"
#include "platform/crypto/HX_U_FCE_CAPICOM.h"
#include "ui/infra/ikona.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/zprava.h"
#include "ui/infra/maska.h"
#include "ui/richtext/HX_U_RichView.h"
#include "ui/richtext/richviewpravitko.h"
#include "ui/richtext/rtfformat.h"
#include "ui/richtext/rtfreader.h"

#include <QtCore/QPointer>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QAction>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace hx::desk;
using hx::desk::zaznamy::TChybaZaznamu;

namespace {

using TModelDekursu = zaznamy::TModelZaznamu<dekursy::TRadekDekursu>;

/// The list's columns: the signature's mark (its state, -1, 0 or 1, under Qt::UserRole), the invalid flag, the day and
/// the two diagnoses.
QList<TModelDekursu::Sloupec> sloupceDekursu() {
  // Other code addresses these columns by position: vytvorOvladani puts the checkbox delegate on
  // column 1 and sets the widths of 0 to 4, and ZobrazDekursy makes column 2, the day, current. A
  // column inserted or moved here has to be followed there.
  return {{"signVerified", "DP",
           [](const dekursy::TRadekDekursu &r, int role) -> QVariant {
             if (role == Qt::UserRole)
               return r.signVerified;
             if (role == Qt::DecorationRole)
               return zaznamy::ObrazekPodpisu(r.signVerified);
             if (role == Qt::ToolTipRole)
               return r.signVerified == 1   ? QStringLiteral("Podpis ověřen")
                      : r.signVerified == 0 ? QStringLiteral("Podpis nelze ověřit")
                                            : QStringLiteral("Nepodepsáno");
             // The remaining roles get an empty value, Qt::DisplayRole among them, so the state
             // supplies no text beside its picture.
             return {};
           }},
          {"neplatny", "Z.", [](const dekursy::TRadekDekursu &r, int role) { return zaznamy::priznakSloupce(r.rec.neplatny, role); }},
          {"datDekurs", "Datum",
           [](const dekursy::TRadekDekursu &r, int role) {
             return zaznamy::textSloupce(dekursy::textDne(r.rec.datDekurs.toDate(), true), role);
           }},
          {"dia1", "Dia. 1", [](const dekursy::TRadekDekursu &r, int role) { return zaznamy::textSloupce(r.rec.dia1, role); }},
          {"dia2", "Dia. 2", [](const dekursy::TRadekDekursu &r, int role) { return zaznamy::textSloupce(r.rec.dia2, role); }}};
}

// The error texts come in halves, the first ending in a line break and the second starting with
// two, so that the reason can stand between them, the shape ZruseniDekursu and TiskDekursu build
// by hand around their own reason.
TPopisStranyZaznamu popisDekursu() {
  TPopisStranyZaznamu p;
  p.spojeni = QStringLiteral("dekursy");
  p.druhVzoru = QStringLiteral("dekurs");
  p.nazevVychozihoVzoru = QStringLiteral("Výchozí dekurs");
  p.zpetTitulek = QStringLiteral("Uzavření rozepsaného dekursu pacienta");
  p.zpetOtazka = QStringLiteral("Opravdu si přejete uzavřít rozepsaný dekurs bez uložení?");
  p.ulozeniTitulek = QStringLiteral("Uložení dekursu nálezu");
  p.ulozeniChyba = QStringLiteral("Při pokusu o uložení dekursu došlo k chybě!\n");
  p.ulozeniNeulozeno = QStringLiteral("\n\nDekurs nebyl uložen!");
  p.podpisTitulek = QStringLiteral("Digitální podpis záznamu dekursu");
  p.podpisOtazka = QStringLiteral("Obsah záznamu dekursu bude podepsán následujícím digitálním podpisem...\n\n\n");
  p.podpisVyberu = QStringLiteral("Digitální podpis dekurzu");
  p.podpisStaryFormat = QStringLiteral("Zvolený záznam dekursu je uložen ve starém formátu (prostý text). "
                                       "Takto uložené záznamy dekursu není možné digitálně podepsat!");
  p.podpisZnovu = QStringLiteral("Pozor, zvolený záznam dekursu je již digitálně podepsán.\n\nSkutečně si "
                                 "přejete vytvořit nový digitální podpis?");
  p.podpisChyba = QStringLiteral("Při pokusu o digitální podpis záznamu dekursu došlo k chybě!\n");
  p.podpisNepodepsano = QStringLiteral("\n\nZáznam dekursu nebyl digitálně podepsán!");
  return p;
}

// Text that is no valid hh:mm, such as 25:00 or a half-filled mask, gives a default TDateTime
// instead of an error, so PrevezmiEditor can add the result to the day without testing it.
TDateTime casZPole(const QString &text) {
  const QTime t = QTime::fromString(text, QStringLiteral("hh:mm"));
  return t.isValid() ? TDateTime::fromTime(t) : TDateTime();
}

// Writes the form that casZPole reads back. Seconds are dropped on the way, so a note started at
// 08:30:45 shows 08:30 and is saved from the editor as 08:30.
QString textCasu(TDateTime d) { return d.toTime().toString(QStringLiteral("hh:mm")); }

/// Runs its step after every resize of the widget it watches, once the widget has its new size.
class PoZmeneVelikosti : public QObject {
public:
  // The parent given here only owns the filter; the caller still has to install it on the widget
  // to be watched.
  PoZmeneVelikosti(QObject *rodic, std::function<void()> krok) : QObject(rodic), m_krok(std::move(krok)) {}
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Resize)
      m_krok();
    // The event goes on to the base, which does not consume it, so the watched widget still
    // handles its own resize afterwards.
    return QObject::eventFilter(o, e);
  }

private:
  std::function<void()> m_krok;
};

// Puts a valid time back when the user leaves the field: 27:10 becomes 00:00. A save by its
// shortcut may come while the field still has the focus, before this has run, and casZPole then
// deals with the raw text. The field is the connection's context, so the lambda cannot outlive it.
void nastavCasPriOdchodu(TVkMaskEdit *e) {
  QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
    if (!QTime::fromString(hx::ui::HodnotaMasky(e), QStringLiteral("hh:mm")).isValid())
      e->setText(QStringLiteral("00:00"));
  });
}

} // namespace

// The object name is also the key under which nactiNastaveni and ulozNastaveni keep the share of
// the editor and the filter, so a changed name would no longer find the stored values.
THX_F_DESK12::THX_F_DESK12(QWidget *parent) : TStranaZaznamu(parent, popisDekursu()) {
  setObjectName(QStringLiteral("HX_F_DESK12"));
  vytvorOvladani();
}

THX_F_DESK12::~THX_F_DESK12() = default;

// The actions are created first, because the tool bars, the grid's menu, the page's menu and
// nastavAkceStrany all take their pointers further down. Stored settings are not read here but in
// nactiNastaveni, which needs the finished controls.
void THX_F_DESK12::vytvorOvladani() {
  using zaznamy::vytvorAkci;
  vytvorAkci(this, Act_Dekursy_Oprava, "Act_Dekursy_Oprava", QStringLiteral("Oprava záznamu"),
             QStringLiteral("Oprava denního záznamu"), Qt::Key_F3);
  vytvorAkci(this, Act_Dekursy_Novy, "Act_Dekursy_Novy", QStringLiteral("Nový záznam"), QStringLiteral("Nový denní záznam"),
             Qt::Key_F4);
  vytvorAkci(this, Act_Dekursy_Zrus, "Act_Dekursy_Zrus", QStringLiteral("Zrušení záznamu"),
             QStringLiteral("Zrušení denního záznamu"), Qt::Key_F5);
  vytvorAkci(this, Act_Dekursy_Ulozeni, "Act_Dekursy_Ulozeni", QStringLiteral("Uložení záznamu"),
             QStringLiteral("Uložení denního záznamu"), Qt::Key_F2);
  vytvorAkci(this, Act_Dekursy_Zpet, "Act_Dekursy_Zpet", QStringLiteral("Zpět"), QStringLiteral("Zpět bez uložení záznamu"),
             Qt::Key_Escape);
  vytvorAkci(this, Act_Dekursy_DigitalnePodepsat, "Act_Dekursy_DigitalnePodepsat", QStringLiteral("Digitální podpis"),
             QStringLiteral("Digitální podpis dekursu"));
  vytvorAkci(this, Act_Dekursy_Tisk_NoHeader, "Act_Dekursy_Tisk_NoHeader", QStringLiteral("Tisk"),
             QStringLiteral("Tisk denního záznamu"), Qt::Key_F9);
  vytvorAkci(this, Act_Dekursy_Tisk_Header, "Act_Dekursy_Tisk_Header", QStringLiteral("Tisk s hlavičkou"),
             QStringLiteral("Tisk denního záznamu s hlavičkou"), QKeySequence(Qt::ALT | Qt::Key_F9));
  vytvorAkceVzoru(QStringLiteral("Dekursy"), Act_Dekursy_NacistFrazi, Act_Dekursy_UlozitFrazi, Act_Dekursy_NacistVzor,
                  Act_Dekursy_UlozitVzor, Act_Dekursy_UlozitVychozi);
  vytvorAkci(this, Act_Dekursy_Nastaveni, "Act_Dekursy_Nastaveni", QStringLiteral("Nastavení přehledu"),
             QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  vytvorAkci(this, Act_Dekursy_Filtr, "Act_Dekursy_Filtr", QStringLiteral("Nastavení výběru"),
             QStringLiteral("Nastavení výběru"));

  connect(Act_Dekursy_Oprava, &QAction::triggered, this, &THX_F_DESK12::OpravaDekursu);
  connect(Act_Dekursy_Novy, &QAction::triggered, this, &THX_F_DESK12::NovyDekurs);
  connect(Act_Dekursy_Zrus, &QAction::triggered, this, &THX_F_DESK12::ZruseniDekursu);
  connect(Act_Dekursy_Ulozeni, &QAction::triggered, this, [this] { UlozeniDekursu(); });
  connect(Act_Dekursy_Zpet, &QAction::triggered, this, [this] { ZpetDekurs(); });
  connect(Act_Dekursy_DigitalnePodepsat, &QAction::triggered, this, [this] { PodpisDekursu(); });
  connect(Act_Dekursy_Filtr, &QAction::triggered, this, &THX_F_DESK12::NastaveniVyberu);
  connect(Act_Dekursy_Nastaveni, &QAction::triggered, this, &TStranaZaznamu::NastaveniPrehledu);
  // The lambdas fix the argument: connected directly, triggered would pass its checked flag as
  // hlavicka, and both actions would print without the header.
  connect(Act_Dekursy_Tisk_NoHeader, &QAction::triggered, this, [this] { TiskDekursu(false); });
  connect(Act_Dekursy_Tisk_Header, &QAction::triggered, this, [this] { TiskDekursu(true); });

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  auto *horni = new QToolBar(this);
  horni->setObjectName(QStringLiteral("TB_Dekursy"));
  horni->setToolButtonStyle(Qt::ToolButtonTextOnly);
  horni->addActions({Act_Dekursy_Oprava, Act_Dekursy_Novy, Act_Dekursy_Zrus});
  horni->addSeparator();
  horni->addActions({Act_Dekursy_NacistFrazi, Act_Dekursy_NacistVzor});
  hlavni->addWidget(horni);

  auto *deleni = new QSplitter(Qt::Horizontal, this);
  S_Prehled = deleni;
  hlavni->addWidget(deleni, 1);
  auto *levy = new QWidget(deleni);
  levy->setObjectName(QStringLiteral("P_Prehled"));
  auto *ll = new QVBoxLayout(levy);
  ll->setContentsMargins(2, 2, 2, 2);
  L_PrehledDekursu = new QLabel(QStringLiteral("Přehled vyšetření"), levy);
  L_PrehledDekursu->setObjectName(QStringLiteral("L_PrehledDekursu"));
  // The plain caption is kept so that ZobrazDekursy can add the mark of a filtered list and take
  // it away again without adding it twice.
  L_PrehledDekursuCaption = L_PrehledDekursu->text();
  ll->addWidget(L_PrehledDekursu);
  G_Dekursy = new TVkDBGrid(levy);
  G_Dekursy->setObjectName(QStringLiteral("G_Dekursy"));
  M_Dekursy = new TModelDekursu(sloupceDekursu(), this);
  // The model is set before the connection to selectionModel() below, because a view gets a new
  // selection model with each setModel and a connection to the earlier one would hear nothing.
  G_Dekursy->setModel(M_Dekursy);
  G_Dekursy->setItemDelegateForColumn(1, new hx::prohlizece::TKresbaZaskrtnuti(1, G_Dekursy));
  G_Dekursy->setColumnWidth(0, 30);
  G_Dekursy->setColumnWidth(1, 30);
  G_Dekursy->setColumnWidth(2, 80);
  G_Dekursy->setColumnWidth(3, 55);
  G_Dekursy->setColumnWidth(4, 55);
  // With this policy the right-click menu is made of the actions added to the grid itself, so an
  // action belongs in that menu only if it is added here.
  G_Dekursy->setContextMenuPolicy(Qt::ActionsContextMenu);
  G_Dekursy->addActions({Act_Dekursy_Filtr, Act_Dekursy_Nastaveni});
  // The new row may be -1 when the list loses its current row, and the signal also comes while the
  // list is being refilled; zobrazRadek turns both away.
  connect(G_Dekursy->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &i) { zobrazRadek(i.row()); });
  ll->addWidget(G_Dekursy, 1);
  // An explicit minimum replaces the one derived from the layout, so the splitter can squeeze the
  // list further than the grid's own hint would allow.
  levy->setMinimumWidth(1);

  auto *pravy = new QWidget(deleni);
  auto *pravyLayout = new QVBoxLayout(pravy);
  pravyLayout->setContentsMargins(0, 0, 0, 0);
  S_Main = new QSplitter(Qt::Vertical, pravy);
  pravyLayout->addWidget(S_Main, 1);
  S_Main->setObjectName(QStringLiteral("P_Main"));
  auto *predchozi = new QWidget(S_Main);
  auto *pl = new QVBoxLayout(predchozi);
  pl->setContentsMargins(2, 2, 2, 2);
  L_PredchoziVysetreni = new QLabel(QStringLiteral("Předchozí vyšetření"), predchozi);
  pl->addWidget(L_PredchoziVysetreni);
  HX_FR_RichViewPredchozi = new THX_F_RichView(predchozi);
  HX_FR_RichViewPredchozi->setObjectName(QStringLiteral("HX_F_DESK12_HX_FR_RichViewPredchozi"));
  // m_predchozi works on this text view from now on. It has to be given before ZobrazDekursy,
  // nactiNastaveni's scroll bar handlers or VycistiDekurs call on it.
  m_predchozi.nastavPohled(HX_FR_RichViewPredchozi->RichViewEdit);
  pl->addWidget(HX_FR_RichViewPredchozi, 1);

  // This panel is the editor with its header fields. NastavRezimPrvku shows it only during an
  // edit; otherwise the earlier notes have the whole height.
  P_MainBottom = new QWidget(S_Main);
  P_MainBottom->setObjectName(QStringLiteral("P_MainBottom"));
  auto *bl = new QVBoxLayout(P_MainBottom);
  bl->setContentsMargins(2, 2, 2, 2);
  auto *hlava = new QGridLayout;
  // Puts a label into the single header row and returns it. Only the label of the end time is
  // kept, because NastavCasDo has to hide it together with its field.
  auto popisek = [&](const QString &t, int sloupec) {
    auto *l = new QLabel(t, P_MainBottom);
    hlava->addWidget(l, 0, sloupec);
    return l;
  };
  popisek(QStringLiteral("IČL/IČP:"), 0);
  E_ICP = new TVkComboEdit(P_MainBottom);
  E_ICP->setObjectName(QStringLiteral("E_ICP"));
  hx::ui::NastavMasku(E_ICP, u"99999999;0;_");
  E_ICP->setMinimumWidth(125);
  hlava->addWidget(E_ICP, 0, 1);
  popisek(QStringLiteral("Vyšetření dne:"), 2);
  E_DatDekurs = new TVkDateEdit(P_MainBottom);
  E_DatDekurs->setObjectName(QStringLiteral("E_DatDekurs"));
  hlava->addWidget(E_DatDekurs, 0, 3);
  popisek(QStringLiteral("Čas:"), 4);
  E_CasDekurs = new TVkMaskEdit(P_MainBottom);
  E_CasDekurs->setObjectName(QStringLiteral("E_CasDekurs"));
  // The value HodnotaMasky returns for the two time fields must contain the colon, since casZPole
  // and nastavCasPriOdchodu parse it as hh:mm. A changed mask needs a matching change in both.
  hx::ui::NastavMasku(E_CasDekurs, u"99:99;1;_");
  E_CasDekurs->setMaximumWidth(60);
  hlava->addWidget(E_CasDekurs, 0, 5);
  L_CasDekursDo = popisek(QStringLiteral("Čas do:"), 6);
  E_CasDekursDo = new TVkMaskEdit(P_MainBottom);
  E_CasDekursDo->setObjectName(QStringLiteral("E_CasDekursDo"));
  hx::ui::NastavMasku(E_CasDekursDo, u"99:99;1;_");
  E_CasDekursDo->setMaximumWidth(60);
  hlava->addWidget(E_CasDekursDo, 0, 7);
  popisek(QStringLiteral("Diagnózy:"), 8);
  E_Dia1 = new TVkComboEdit(P_MainBottom);
  E_Dia1->setObjectName(QStringLiteral("E_Dia1"));
  E_Dia2 = new TVkComboEdit(P_MainBottom);
  E_Dia2->setObjectName(QStringLiteral("E_Dia2"));
  for (TVkComboEdit *e : {E_Dia1, E_Dia2}) {
    hx::desk::zaznamy::NastavPoleDiagnozy(e);
    e->setMinimumWidth(80);
  }
  hlava->addWidget(E_Dia1, 0, 9);
  hlava->addWidget(E_Dia2, 0, 10);
  hlava->setColumnStretch(11, 1);
  bl->addLayout(hlava);
  HX_FR_RichView = new THX_F_RichView(P_MainBottom);
  HX_FR_RichView->setObjectName(QStringLiteral("HX_F_DESK12_HX_FR_RichView"));
  bl->addWidget(HX_FR_RichView, 1);
  auto *dolni = new QToolBar(pravy);
  dolni->setObjectName(QStringLiteral("TB_DekursyDole"));
  dolni->setToolButtonStyle(Qt::ToolButtonTextOnly);
  dolni->addActions({Act_Dekursy_Zpet, Act_Dekursy_Ulozeni});
  dolni->addSeparator();
  dolni->addAction(Act_Dekursy_DigitalnePodepsat);
  dolni->addSeparator();
  dolni->addActions({Act_Dekursy_Tisk_NoHeader, Act_Dekursy_Tisk_Header});
  pravyLayout->addWidget(dolni);
  deleni->setStretchFactor(1, 1);
  // The numbers are shares which QSplitter scales to the width it really has. As only the right
  // pane has a stretch factor here, it takes the extra width when the window grows, and the list
  // keeps its own.
  deleni->setSizes({260, 900});
  S_Main->setStretchFactor(0, 3);
  S_Main->setStretchFactor(1, 2);
  // Only the user's moves are remembered: the program's own sizes do not signal a move.
  connect(S_Main, &QSplitter::splitterMoved, this, [this] {
    // Stores the editor's share in percent: panes of 300 and 200 give 100 * 200 / 500 = 40. A
    // hidden or collapsed panel is left out, or the next edit would start from a share close to
    // zero.
    const QList<int> v = S_Main->sizes();
    const int celkem = v.value(0) + v.value(1);
    if (P_MainBottom->isVisible() && v.value(1) > 1 && celkem > 0)
      Dekurs_HeightProc = 100.0 * v.value(1) / celkem;
  });

  connect(E_ICP, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [this] { hx::ciselniky::VyberKodCisLek_ComboEdit(E_ICP); });
  hx::desk::zaznamy::PriVstupu(E_ICP, hx::desk::zaznamy::VyberNulyICP);
  nastavCasPriOdchodu(E_CasDekurs);
  nastavCasPriOdchodu(E_CasDekursDo);
  // QAbstractSpinBox emits this also when the focus merely leaves the field, so during an edit the
  // times are looked up again even if the day stayed the same.
  connect(E_DatDekurs, &QAbstractSpinBox::editingFinished, this, [this] {
    if (m_uprava)
      NastavCasyDleVykazuJizd();
  });

  PABar_Dekursy = hx::desk::NabidkaStrany(
      this, QStringLiteral("Dekurs"), QStringLiteral("PABar_Dekursy"),
      {{Act_Dekursy_Oprava, Act_Dekursy_Novy, Act_Dekursy_Zrus, Act_Dekursy_Tisk_NoHeader, Act_Dekursy_Tisk_Header},
       {Act_Dekursy_Ulozeni, Act_Dekursy_Zpet},
       {Act_Dekursy_UlozitFrazi, Act_Dekursy_NacistFrazi, Act_Dekursy_UlozitVzor, Act_Dekursy_NacistVzor,
        Act_Dekursy_UlozitVychozi},
       {Act_Dekursy_Nastaveni, Act_Dekursy_Filtr}});
  // The third inner group holds the actions whose handlers start from aktualniRadek and give up
  // without a current note. Novy needs only an open patient, and the last pair belongs to a
  // running edit. A new action should go to the group whose condition its handler shares.
  nastavAkceStrany({Act_Dekursy_Oprava, Act_Dekursy_Novy, Act_Dekursy_Zrus, Act_Dekursy_Nastaveni, Act_Dekursy_Filtr},
                   {Act_Dekursy_Ulozeni, Act_Dekursy_Zpet, Act_Dekursy_Tisk_NoHeader, Act_Dekursy_Tisk_Header},
                   G_Dekursy,
                   {{Act_Dekursy_Nastaveni, Act_Dekursy_Filtr},
                    {Act_Dekursy_Novy},
                    {Act_Dekursy_Oprava, Act_Dekursy_Zrus, Act_Dekursy_Tisk_NoHeader, Act_Dekursy_Tisk_Header,
                     Act_Dekursy_DigitalnePodepsat},
                    {Act_Dekursy_Ulozeni, Act_Dekursy_Zpet}});
}

// Reads the stored settings and ties the two text views together. It connects signals and installs
// a filter without removing earlier ones, so it is meant to run once, after the controls exist.
void THX_F_DESK12::nactiNastaveni() {
  HX_FR_RichViewPredchozi->CB_Ovladani->hide();
  // The zoom is passed in both directions, so that the note being written and the earlier ones
  // above it are read at the same size whichever view the user changes.
  HX_FR_RichView->SetProcedure_ParentObject_RichViewEditZoomChange(
      [this](qint32 z) { HX_FR_RichViewPredchozi->ParentObjectNastavZoom(z); });
  HX_FR_RichViewPredchozi->SetProcedure_ParentObject_RichViewEditZoomChange(
      [this](qint32 z) { HX_FR_RichView->ParentObjectNastavZoom(z); });
  // The view shows no ruler: it follows the editor's visibility by itself, so it is given no height.
  HX_FR_RichViewPredchozi->Ruler->setFixedHeight(0);
  {
    TRec_Params p{objectName(), QStringLiteral("Dekurs_HeightProc"), {}};
    bool ok = false;
    const double proc = NactiParametr(p) ? p.paramValue.trimmed().toDouble(&ok) : 0;
    if (ok && proc > 0 && proc < 100)
      Dekurs_HeightProc = proc;
  }
  // The two callbacks report changes only, so the starting zoom is copied across once by hand.
  HX_FR_RichViewPredchozi->ParentObjectNastavZoom(HX_FR_RichView->AktualniZoom());
  // The hidden earlier notes come in as the view nears them: by scrolling, a larger window or zoom, or the way to
  // its top (the Home key, the scroll bar's top), which shows them all.
  QScrollBar *posuvnik = HX_FR_RichViewPredchozi->RichViewEdit->verticalScrollBar();
  connect(posuvnik, &QScrollBar::valueChanged, this, [this] { m_predchozi.doplnPredchozi(); });
  connect(posuvnik, &QScrollBar::rangeChanged, this, [this] { m_predchozi.doplnPredchozi(); });
  // A view grown taller than its notes changes no scroll range: its resize asks for the notes that now fit.
  QWidget *plocha = HX_FR_RichViewPredchozi->RichViewEdit->viewport();
  // Qt runs the filter installed last first, so this step comes before the scroll area has dealt
  // with the viewport's new size. The scroll bars are therefore adjusted first, and only then are
  // more notes asked for. The viewport owns the filter, which goes away with it.
  plocha->installEventFilter(new PoZmeneVelikosti(plocha, [this] {
    HX_FR_RichViewPredchozi->RichViewEdit->prizpusobPosuvniky();
    m_predchozi.doplnPredchozi();
  }));
  // The signal arrives before the scroll bar takes its new value, which leaves time to uncover the
  // notes first. Done later, the view would stop at the top of the notes already shown.
  connect(posuvnik, &QScrollBar::actionTriggered, this, [this, posuvnik](int akce) {
    if (akce != QAbstractSlider::SliderToMinimum)
      return;
    m_predchozi.odkryjPredchozi(0);
    // The action goes on to the position of the slider, which the notes above moved.
    posuvnik->setSliderPosition(posuvnik->minimum());
  });
  // Selecting, copying or saving the whole view takes every note, also those not yet read in.
  HX_FR_RichViewPredchozi->RichViewEdit->predCelymTextem = [this] { m_predchozi.vlozPredchozi(0); };
  // Outside an edit the editor may still hold the text of an earlier row while m_editorCeka is
  // set; this brings in the right note before the whole text is taken.
  HX_FR_RichView->RichViewEdit->predCelymTextem = [this] { doplnEditor(); };
  HX_F_DESK12_Filtr.NactiParametry(objectName());
  NastavCasDo();
}

void THX_F_DESK12::ulozNastaveni() {
  // The program's fixed number format: a point, whatever the locale.
  zaznamy::UlozHodnotu(objectName(), QStringLiteral("Dekurs_HeightProc"), QString::number(Dekurs_HeightProc, 'f', 2));
  HX_F_DESK12_Filtr.UlozParametry(objectName());
}

// Called with 0, ZobrazDekursy is asked for no particular note, and radekZaznamu decides which row
// becomes current.
void THX_F_DESK12::AktualizaceKarty() {
  NastavRezimPrvku();
  ZobrazDekursy(0);
}

void THX_F_DESK12::ZmenaPracoviste() { NastavCasDo(); }

// The same switch governs NaplnEditor and PrevezmiEditor: while the field is hidden, a save takes
// the end time from the start and not from the field. Without HX_F_DM the field stays hidden.
void THX_F_DESK12::NastavCasDo() {
  const bool zobrazit = HX_F_DM && HX_F_DM->Rec_Param_Dekursy.EditovatCasDo;
  L_CasDekursDo->setVisible(zobrazit);
  E_CasDekursDo->setVisible(zobrazit);
}

// Returns -1 when the list has no current row, and also when the grid's row lies beyond m_radky,
// so a result of 0 or more can be used as an index without another test.
int THX_F_DESK12::aktualniRadek() const {
  const int r = G_Dekursy->currentIndex().row();
  return r >= 0 && r < m_radky.size() ? r : -1;
}

// Shared by PredctiPacienta and ZobrazDekursy, so that the query sent ahead and the later read ask
// for the same rows. The values are made from the joined condition, not from its parts, so the
// filter has to be in place before HodnotyPacienta is called. filtrovano tells the caller whether
// a filter took part.
QString THX_F_DESK12::podminkySeznamu(qint32 pacId, QVariantList &hodnoty, bool &filtrovano) {
  const QString pac = dekursy::PodminkaPacienta();
  const QString filtr = HX_F_DESK12_Filtr.SestavFiltrSQL(pac);
  filtrovano = !filtr.isEmpty();
  QStringList podminky;
  if (filtrovano)
    podminky << filtr;
  podminky << pac;
  const QString spojene = SpojPodminky(podminky);
  hodnoty = dekursy::HodnotyPacienta(pacId, pracoviste(), spojene);
  return spojene;
}

// Sends the list's query before the patient's notes are shown; ZobrazDekursy later hands m_predem
// to NactiDekursy, which can use the answer. The patient's number comes as an argument because
// this patient need not be the open one yet.
void THX_F_DESK12::PredctiPacienta(qint32 pacId) {
  if (!HX_F_DM)
    return;
  QVariantList hodnoty;
  bool filtrovano = false;
  const QString podminky = podminkySeznamu(pacId, hodnoty, filtrovano);
  m_predem.odesli(ADO_Spojeni.db(), dekursy::SqlDekursu(podminky), hodnoty);
}

// Rebuilds the page from the database: the rows are read, given to the grid, one is made current
// and its note shown. Without an open patient, or when the query finds nothing, the list stays
// empty and the page is cleared.
void THX_F_DESK12::ZobrazDekursy(qint32 idNaKterem) {
  m_radky.clear();
  // The view holds the list it was built from no longer: it is built anew from the rows read below.
  m_predchozi.sestavPredchozi();
  bool filtrovano = false;
  if (PacientOtevren() && HX_F_DM) {
    QVariantList hodnoty;
    const QString podminky = podminkySeznamu(pacId(), hodnoty, filtrovano);
    m_radky = dekursy::NactiDekursy(ADO_Spojeni.db(), podminky, hodnoty, &m_predem);
  }
  // While this flag is up, zobrazRadek ignores the row changes caused by refilling the model and
  // by setCurrentIndex. It must come down before the direct call to zobrazRadek, which would be
  // ignored as well.
  ProcesNacteniDekursu = true;
  M_Dekursy->nastav(m_radky);
  if (!m_radky.isEmpty()) {
    const int radek = radekZaznamu(m_radky, idNaKterem, [](const dekursy::TRadekDekursu &r) { return r.rec.id; });
    // The row is shown once, below, whether the list's current row changes or not.
    G_Dekursy->setCurrentIndex(M_Dekursy->index(radek, 2));
    ProcesNacteniDekursu = false;
    zobrazRadek(radek);
  } else {
    ProcesNacteniDekursu = false;
    VycistiDekurs();
  }
  L_PrehledDekursu->setText(filtrovano ? L_PrehledDekursuCaption + QStringLiteral(" (výběr)") : L_PrehledDekursuCaption);
  NastavAkce();
}

// Refused during an edit, because Akt_Rec_Dekursy is then the note being changed: PrevezmiEditor
// starts from it and the save uses its id. A row change let through would direct the edited text
// at another note.
void THX_F_DESK12::zobrazRadek(int radek) {
  if (ProcesNacteniDekursu || !PacientOtevren() || m_uprava || radek < 0 ||
      radek >= m_radky.size())
    return;
  Akt_Rec_Dekursy = m_radky.at(radek).rec;
  // The editor's panel stands hidden outside an edit: the note goes into it when it is shown or its text is asked
  // for, not at every row the list passes.
  m_editorCeka = true;
  m_predchozi.ukazPoznamku(radek);
}

// Fills the editor at most once for each row shown, since NaplnEditor clears the flag. A second
// call during an edit therefore leaves the typed text alone.
void THX_F_DESK12::doplnEditor() {
  if (m_editorCeka)
    NaplnEditor(Akt_Rec_Dekursy);
}

// Clearing the flag first marks the editor as up to date, whoever called. NovyDekurs and
// OpravaDekursu rely on this, as a later doplnEditor must not overwrite what they put in.
void THX_F_DESK12::NaplnEditor(const TRec_Dekursy &rec) {
  m_editorCeka = false;
  E_ICP->setText(rec.icp);
  E_DatDekurs->setDatum(rec.datDekurs.datePart());
  E_CasDekurs->setText(textCasu(rec.datDekurs));
  const bool casDo = HX_F_DM && HX_F_DM->Rec_Param_Dekursy.EditovatCasDo;
  // With the end time switched off, a stored end is still shown: a note from 08:30 to 09:00 gives
  // 09:00, and one without an end gives 08:30. With the setting on, a missing end is passed on as
  // it is and not replaced by the start.
  if (casDo || !rec.casDekursDo.isNull())
    E_CasDekursDo->setText(textCasu(rec.casDekursDo));
  else
    E_CasDekursDo->setText(textCasu(rec.datDekurs));
  E_Dia1->setText(rec.dia1);
  E_Dia2->setText(rec.dia2);
  // The formatted text has priority; the plain text serves notes stored in the old format, which
  // have no RTF.
  if (!rec.textDekursRTF.isEmpty())
    HX_FR_RichView->SetContent(rec.textDekursRTF);
  else
    HX_FR_RichView->SetContentPlainText(rec.textDekurs);
}

// Starts from Akt_Rec_Dekursy so that what the editor does not show, such as the id, is carried
// over. A new note starts from an empty record instead, or it would inherit the id of the note
// last shown in the list. Nothing is changed here, so the method can also be used to look at an
// unfinished edit.
TRec_Dekursy THX_F_DESK12::PrevezmiEditor() const {
  TRec_Dekursy r = Akt_Rec_Dekursy;
  if (m_novy)
    r = TRec_Dekursy{};
  r.icp = hx::ui::HodnotaMasky(E_ICP);
  const TDateTime den = E_DatDekurs->Datum().datePart();
  // Day and time are joined by adding day counts: 08:30 adds 8.5 / 24, about 0.354, to the day's
  // number. Without a day the whole value stays null and the time is ignored.
  r.datDekurs = den.isNull() ? TDateTime() : TDateTime(den.days() + casZPole(hx::ui::HodnotaMasky(E_CasDekurs)).days());
  const bool casDo = HX_F_DM && HX_F_DM->Rec_Param_Dekursy.EditovatCasDo;
  // The end time is put on the same day as the start. With the setting off, or without a day, the
  // end is stored equal to the start.
  r.casDekursDo = casDo && !den.isNull() ? TDateTime(den.days() + casZPole(hx::ui::HodnotaMasky(E_CasDekursDo)).days()) : r.datDekurs;
  r.dia1 = E_Dia1->text().trimmed();
  r.dia2 = E_Dia2->text().trimmed();
  // An edited note is kept as RTF only. An old plain note thus changes its format when it is
  // edited, and NaplnEditor takes the RTF branch for it from then on.
  r.textDekurs.clear();
  r.textDekursRTF = HX_FR_RichView->GetContent();
  return r;
}

void THX_F_DESK12::NastavAkceVzory() {
  const bool pacient = PacientOtevren();
  const bool uprava = pacient && m_uprava;
  for (QAction *a : {Act_Dekursy_NacistFrazi, Act_Dekursy_NacistVzor})
    a->setEnabled(uprava);
  const QTextEdit *editor = HX_FR_RichView->RichViewEdit, *predchozi = HX_FR_RichViewPredchozi->RichViewEdit;
  // The view with the focus is the source. A phrase can be saved from either view, given a
  // selection, while a template comes only from the editor. Without a focused view ram is null,
  // text is then false, and its short circuit keeps ram from being used below.
  const QTextEdit *ram = editor->hasFocus() ? editor : predchozi->hasFocus() ? predchozi : nullptr;
  const bool text = pacient && ram && !ram->toPlainText().trimmed().isEmpty();
  Act_Dekursy_UlozitFrazi->setEnabled(text && ram->textCursor().hasSelection());
  Act_Dekursy_UlozitVzor->setEnabled(text && ram == editor);
  Act_Dekursy_UlozitVychozi->setEnabled(text && ram == editor);
}

// Follows the same focus as NastavAkceVzory, so an action works on the view that enabled it. When
// neither view has the focus, the editor is taken.
THX_F_RichView *THX_F_DESK12::editorVzoru() const {
  return HX_FR_RichViewPredchozi->RichViewEdit->hasFocus() ? HX_FR_RichViewPredchozi : HX_FR_RichView;
}

void THX_F_DESK12::NastavRezimPrvku() {
  const bool pacient = PacientOtevren();
  const bool uprava = pacient && m_uprava;
  // The list is locked during an edit so that the user cannot leave the edited note for another
  // row.
  G_Dekursy->setEnabled(!uprava);
  // Each control's enabled state is set once: a change goes down to every child of the control, and the date and
  // times, editable only in an edit, would be enabled with the patient only to be disabled again.
  for (QWidget *w : std::initializer_list<QWidget *>{HX_FR_RichView, HX_FR_RichViewPredchozi, E_ICP, E_Dia1, E_Dia2})
    w->setEnabled(pacient);
  // These fields stay enabled with the patient and are only read-only outside an edit, unlike the
  // date and times, which are disabled.
  E_ICP->setCteni(!uprava);
  E_Dia1->setCteni(!uprava);
  E_Dia2->setCteni(!uprava);
  E_DatDekurs->setEnabled(uprava);
  E_CasDekurs->setEnabled(uprava);
  E_CasDekursDo->setEnabled(uprava);
  HX_FR_RichView->RichViewEdit->setReadOnly(!uprava);
  // A waiting note goes in before the panel is shown, so the text of an earlier row does not
  // appear first.
  if (uprava)
    doplnEditor();
  P_MainBottom->setVisible(uprava);
  if (uprava) {
    // The editor takes its share of the main panel, never less than a paragraph of a note under its header
    // and tool bars; the previous records keep a few lines above it.
    const int celkem = S_Main->height();
    const QTextEdit *text = HX_FR_RichView->RichViewEdit;
    // Height of the panel without its text: the header fields, the tool bars and the margins. The
    // clamp to 0 covers a text whose hint is larger than the panel's.
    const int okoli = qMax(0, P_MainBottom->sizeHint().height() - text->sizeHint().height());
    const int odstavec = okoli + text->fontMetrics().lineSpacing() * 13 + 2 * text->frameWidth();
    const int predchozi =
        4 * HX_FR_RichViewPredchozi->fontMetrics().lineSpacing() + L_PredchoziVysetreni->sizeHint().height();
    // With a height of 800, a share of 40, 257 needed for a paragraph and 75 for the earlier
    // notes, the editor gets max(257, 320) = 320, under the limit of 725. At 250 the limit is 175,
    // so it gets 175 and the notes above keep 75. At 100 the floor of 130 wins and the upper pane
    // gets 0.
    const int dole = qMin(qMax(odstavec, int(celkem * Dekurs_HeightProc / 100.0)), qMax(130, celkem - predchozi));
    S_Main->setSizes({qMax(0, celkem - dole), dole});
  }
}

// Emptying the record as well as the editor matters: NastaveniVyberu later asks for the note by
// Akt_Rec_Dekursy.id, and a waiting editor would otherwise bring the old note back.
void THX_F_DESK12::VycistiDekurs() {
  Akt_Rec_Dekursy = TRec_Dekursy{};
  NaplnEditor(Akt_Rec_Dekursy);
  m_predchozi.vycisti();
}

// Prepares the new note in a local record and puts it only into the editor. Akt_Rec_Dekursy is not
// touched, and nothing is written to the database until UlozeniDekursu.
void THX_F_DESK12::NovyDekurs() {
  if (!PacientOtevren() || m_uprava || !HX_F_DM)
    return;
  zahajNovy();
  // The new note's own text goes in below, not the one the list left waiting.
  m_editorCeka = false;
  zacniUpravu();
  TRec_Dekursy r;
  r.icp = HX_F_DM->Rec_Param_DokPoj.ICP;
  r.datDekurs = TDateTime::now();
  vychoziText(r.textDekursRTF, r.textDekurs, dekursy::KostraDekursu());
  TObj_Anamneza anamneza;
  bool dia = false;
  // The first two diagnoses of the last anamnesis are offered; with just one, the second field
  // stays empty. The single diagnosis from the patient's card is used only if there is no desk, no
  // anamnesis or no diagnosis in it.
  if (hx::desk::TRozhraniDesky *desk = Deska();
      desk && desk->NactiPosledniAnamnezu(&anamneza) && !anamneza.Rec_AnamnezyDiagnozy.isEmpty()) {
    r.dia1 = anamneza.Rec_AnamnezyDiagnozy.at(0).dia;
    if (anamneza.Rec_AnamnezyDiagnozy.size() > 1)
      r.dia2 = anamneza.Rec_AnamnezyDiagnozy.at(1).dia;
    dia = true;
  }
  if (!dia)
    r.dia1 = KartaPacienta().dia;
  NaplnEditor(r);
  zaostriNovy(r.icp, r.datDekurs, E_DatDekurs, E_ICP);
}

// Opens the current note for an edit in two passes: the list's copy is tested first, then the row
// is locked, read again and tested once more. The editor is filled from the locked row.
void THX_F_DESK12::OpravaDekursu() {
  const int radek = aktualniRadek();
  if (radek < 0 || m_uprava || !HX_F_DM)
    return;
  Akt_Rec_Dekursy = m_radky.at(radek).rec;
  if (Akt_Rec_Dekursy.id == 0)
    return;
  // Drops a lock this page may still hold before another row is locked.
  m_zamek.reset();
  const auto lzeOpravit = [this](const TRec_Dekursy &r) {
    if (!r.sign.trimmed().isEmpty()) {
      hx::ui::informace(this, QStringLiteral("Oprava záznamu dekursu"),
                        QStringLiteral("Obsah dekursu je opatřen digitálním podpisem, nelze již opravovat!"));
      return false;
    }
    if (zaznamy::JePredToleranciVzad(r.datDekurs, HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad)) {
      hx::ui::informace(this, QStringLiteral("Oprava dekursu"), QStringLiteral("Dekurs z jiných dnů nelze opravovat!"));
      return false;
    }
    return true;
  };
  // Refusing on the list's copy spares the lock for a note that plainly cannot be changed.
  if (!lzeOpravit(Akt_Rec_Dekursy))
    return;
  TRec_Dekursy zamceny;
  if (!zamkniKOprave([&](hx::data::ZamekRadku &z, const QSqlDatabase &db) {
        return dekursy::ZamkniDekurs(z, db, Akt_Rec_Dekursy.id, zamceny);
      }))
    return;
  // The list may be older than the row: a note signed elsewhere meanwhile is refused as it stands now, or the save
  // would drop its signature.
  if (!lzeOpravit(zamceny)) {
    // Ends the attempt and reads the list again at this note, so the user sees the state that led
    // to the refusal.
    ukonciUpravu();
    zobrazAZaostri(zamceny.id);
    return;
  }
  // The locked row replaces the list's older copy, so PrevezmiEditor carries over its present
  // values. The flag is cleared before the page changes its mode, or the editor would be filled
  // once there and again below.
  Akt_Rec_Dekursy = zamceny;
  m_editorCeka = false;
  zacniUpravu();
  NaplnEditor(Akt_Rec_Dekursy);
  HX_FR_RichView->RichViewEdit->setFocus();
}

// Deletes a note or marks it invalid, as ZpusobZruseni decides from the locked row and not from
// the list's copy. The row stays locked while the user is asked, so the answer applies to the note
// as it was judged.
void THX_F_DESK12::ZruseniDekursu() {
  const int radek = aktualniRadek();
  if (radek < 0 || m_uprava || !HX_F_DM)
    return;
  const qint32 id = m_radky.at(radek).rec.id;
  if (id == 0)
    return;
  qint32 naKterem = id;
  const QSqlDatabase db = otevriSpojeniZmen();
  hx::data::ZamekRadku zamek(db);
  TRec_Dekursy zamceny;
  if (!dekursy::ZamkniDekurs(zamek, db, id, zamceny)) {
    HX_F_DM->ZobrazInfZamceno();
    // Without the lock nothing is changed. The page moves on to the next note in the list, or
    // stays on this one if it is the last.
    poZmene(radek + 1 < m_radky.size() ? m_radky.at(radek + 1).rec.id : id);
    return;
  }
  Akt_Rec_Dekursy = zamceny;
  const QString titulek = QStringLiteral("Zrušení dekursu");
  const QString oznacit = QStringLiteral("\r\rPřejete si vybraný dekurs označit za neplatný?");
  try {
    switch (dekursy::ZpusobZruseni(zamceny, HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad)) {
    case dekursy::TZruseni::NeplatnyStary:
    case dekursy::TZruseni::NeplatnyPodepsany: {
      // The two cases share one question and one result and differ only in the reason given; the
      // decision is asked for again just to pick that sentence. The preselected answer is No.
      const bool stary = dekursy::ZpusobZruseni(zamceny, HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad) ==
                         dekursy::TZruseni::NeplatnyStary;
      const QString text = (stary ? QStringLiteral("Dekurs z předcházejícího období nelze zrušit!")
                                  : QStringLiteral("Obsah dekursu je opatřen digitálním podpisem, nelze zrušit!")) +
                           oznacit;
      if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, text, QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::No}) == QMessageBox::Yes)
        dekursy::OznacNeplatny(db, id);
      break;
    }
    case dekursy::TZruseni::Smazat:
      if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                      QStringLiteral("Opravdu si přejete zrušit vybraný dekurs?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
        // The neighbour is picked while the deleted row is still in m_radky. With ids 7, 8 and 9,
        // deleting 8 leads to 9, deleting 9 leads back to 8, and deleting the only note gives 0.
        naKterem = radek + 1 < m_radky.size() ? m_radky.at(radek + 1).rec.id
                   : radek > 0                ? m_radky.at(radek - 1).rec.id
                                              : 0;
        dekursy::SmazDekurs(db, id);
      }
      break;
    }
    // Reached after a No as well; nothing has been written then, and the call only finishes the
    // work with the lock.
    zamek.potvrd();
  } catch (const EHX_Databaze &e) {
    // The lock is released before the message opens, so the row is not held while the message
    // waits for the user.
    zamek.uvolni();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek,
                                QStringLiteral("Při pokusu o zrušení dekursu došlo k chybě!\n") + e.zprava() +
                                    QStringLiteral("\n\nDekurs nebyl zrušen!")});
  }
  poZmene(naKterem);
}

// zapisUpravu gets the result of the check, the text to sign and two steps, one writing the note
// and one locking the row again. When it reports failure, the edit goes on with the text still in
// the editor and false is returned, so a caller must not leave the page.
bool THX_F_DESK12::UlozeniDekursu() {
  if (!lzeUlozit())
    return false;
  TRec_Dekursy rec = PrevezmiEditor();
  if (!zapisUpravu(
          dekursy::KontrolaDekursu(rec, HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVpred), rec.textDekursRTF,
          [&](const QSqlDatabase &db, const QString &podpis) {
            // rec is captured by reference, since a new note starts with a default id and the id
            // used below to find its row is read from rec after the write.
            dekursy::ZapisDekurs(db, rec, pacId(), pracoviste(), HX_F_DM->Rec_Akt_Uzivatel.UserName, podpis);
          },
          [this](hx::data::ZamekRadku &z, const QSqlDatabase &db) {
            TRec_Dekursy zamceny;
            dekursy::ZamkniDekurs(z, db, Akt_Rec_Dekursy.id, zamceny);
          }))
    return false;
  // The saved record becomes the current one before the edit is closed, and only after a
  // successful write, so a failed save leaves Akt_Rec_Dekursy as it was.
  Akt_Rec_Dekursy = rec;
  ukonciUpravu();
  zobrazAZaostri(Akt_Rec_Dekursy.id);
  return true;
}

// Signs the current saved note; one with id 0 has no row to sign and is refused. The availability
// of CAPICOM is tested first, before the list or the database is touched.
bool THX_F_DESK12::PodpisDekursu() {
  if (!hx::crypto::ZjistiDostupnostCAPICOM(true) || !HX_F_DM)
    return false;
  const int radek = aktualniRadek();
  if (radek < 0 || m_radky.at(radek).rec.id == 0)
    return false;
  Akt_Rec_Dekursy = m_radky.at(radek).rec;
  return podepisUlozeny(
      Akt_Rec_Dekursy.id, Akt_Rec_Dekursy.UserName,
      [this](hx::data::ZamekRadku &z, const QSqlDatabase &db, TPodepisovany &p) {
        // The text to be signed is read from the row under its lock, because the list may hold an
        // older copy, and the signature has to belong to what is stored. If the row cannot be
        // locked, false is returned and p is not filled.
        TRec_Dekursy zamceny;
        if (!dekursy::ZamkniDekurs(z, db, Akt_Rec_Dekursy.id, zamceny))
          return false;
        Akt_Rec_Dekursy = zamceny;
        p = {zamceny.textDekursRTF, zamceny.textDekurs, zamceny.sign};
        return true;
      },
      [this](const QSqlDatabase &db, const QString &podpis) { dekursy::UlozPodpis(db, Akt_Rec_Dekursy.id, podpis); });
}

void THX_F_DESK12::NastaveniVyberu() {
  auto *dialog = new THX_F_DESK121(this);
  const bool ok = dialog->NastaveniFiltru(HX_F_DESK12_Filtr);
  dialog->deleteLater();
  // During an edit the new filter is only remembered and takes effect at the next reading of the
  // list. Otherwise the list is read at once and the same note is looked for in it.
  if (ok && !m_uprava)
    ZobrazDekursy(Akt_Rec_Dekursy.id);
}

bool THX_F_DESK12::TiskDekursu(bool hlavicka) {
  const int radek = aktualniRadek();
  if (radek < 0 || !HX_F_DM)
    return false;
  // A copy and not a reference: the dialog below runs its own event loop, in which the list could
  // be read again and m_radky replaced.
  const TRec_Dekursy akt = m_radky.at(radek).rec;
  QString chyba;
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniNacteni);
    const QSqlDatabase db = ADO_SpojeniNacteni.db();
    // n refers to the page's member, but it is reset to the defaults for every print, so choices
    // from the last print are not carried over. The proposed range and the header flag are set
    // after that reset, which would wipe them out.
    THX_F_DESK122_Nastaveni &n = Rec_NastaveniTiskuDekursu;
    n = hx::desk::tisk::VychoziNastaveniDekursu();
    if (!hx::desk::dekursy::NavrhRozsahuTisku(db, Pacient().id, pracoviste(), akt.datDekurs, n.DatOd,
                                              n.DatDo))
      return false;
    n.Hlavicka = hlavicka;
    auto *dialog = new THX_F_DESK122(this);
    const bool potvrzeno = dialog->ZadejParametry(n);
    dialog->deleteLater();
    if (!potvrzeno)
      return false;
    // Type 2 prints the notes found between DatOd and DatDo; other types print just the current
    // note, whatever the range says.
    const QList<qint32> ids = n.TypTisk == 2 ? hx::desk::dekursy::DekursyKTisku(db, Pacient().id,
                                                                                 pracoviste(), n.DatOd, n.DatDo)
                                             : QList<qint32>{akt.id};
    if (ids.isEmpty())
      return false;
    // A print that fails and a database error meet at the message below: one leaves its reason in
    // chyba itself, the other through e.zprava(). A cancelled dialog or an empty range returns
    // false earlier, without a message.
    if (hx::desk::tisk::TiskniDekursy(db, Pacient(), ids, n, chyba))
      return true;
  } catch (const EHX_Databaze &e) {
    chyba = e.zprava();
  }
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Tisk dekursu"),
                              QStringLiteral("Při pokusu o tisk dekursu došlo k chybě!\n") + chyba +
                                  QStringLiteral("\n\nDekurs nebyl vytištěn!")});
  return false;
}

// Offers the times of a recorded trip for the chosen day. A trip from 08:10 to 08:40 fills both
// fields, the second only if the end time is editable. If either time is missing, or the reading
// fails, the fields keep what they hold and no message is shown.
void THX_F_DESK12::NastavCasyDleVykazuJizd() {
  if (!PacientOtevren() || !HX_F_DM)
    return;
  TDateTime od, doKdy;
  bool nalezeno = false;
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniNacteni);
    nalezeno = dekursy::NactiJizdu(ADO_SpojeniNacteni.db(), pacId(), pracoviste(), E_DatDekurs->Datum(), od, doKdy);
  } catch (const EHX_Databaze &) {
    nalezeno = false;
  }
  if (nalezeno && !od.timePart().isNull() && !doKdy.timePart().isNull()) {
    E_CasDekurs->setText(textCasu(od));
    if (HX_F_DM->Rec_Param_Dekursy.EditovatCasDo)
      E_CasDekursDo->setText(textCasu(doKdy));
  }
}

// Adds an underlined heading and a plain line at the end of the note, wherever the user's cursor
// stands. A new paragraph is opened only if the last one has text, so an empty note does not begin
// with a blank line.
void THX_F_DESK12::prepisDoDekursu(const QString &nadpis, const QString &radek) {
  QTextEdit *e = HX_FR_RichView->RichViewEdit;
  QTextCursor c(e->document());
  c.movePosition(QTextCursor::End);
  if (!c.block().text().isEmpty())
    c.insertBlock();
  QTextCharFormat podtrzeny;
  podtrzeny.setFontUnderline(true);
  c.insertText(nadpis, podtrzeny);
  c.insertBlock();
  // The empty format is needed: without it the line would take over the underline of the heading.
  // Setting the cursor afterwards moves the user to the end of the added text.
  c.insertText(radek, QTextCharFormat());
  e->setTextCursor(c);
}

// Works only during an edit and returns false otherwise, so the caller learns that nothing was
// added. Empty items are left out: a name with dose 0.5 and batch A1 but no code gives "name,
// dávka: 0.5, šarže: A1".
bool THX_F_DESK12::PrepisOckovaniDoDekursu(const TRec_Ockovani &o) {
  if (!m_uprava)
    return false;
  QString radek = o.nazev;
  // Only this type has a term to look up. If the codebook has no such term, or its name is empty,
  // the line goes on without it.
  if (o.typ == QLatin1String("T")) {
    TRec_CisOckoTerm term;
    term.id = o.cisTermId;
    if (NactiRec_CisOckoTerm_Id(term) && !term.nazev.isEmpty())
      radek += QStringLiteral(", ") + term.nazev;
  }
  if (!o.davka.isEmpty())
    radek += QStringLiteral(", dávka: ") + o.davka;
  if (!o.kodOL.isEmpty())
    radek += QStringLiteral(", ") + o.kodOL + QStringLiteral(" - ") + o.nazOL;
  if (!o.sarze.isEmpty())
    radek += QStringLiteral(", šarže: ") + o.sarze;
  prepisDoDekursu(QStringLiteral("Očkování:"), radek);
  return true;
}

bool THX_F_DESK12::PrepisProhlidkyDoDekursu(const TRec_Prohlidky &p) {
  if (!m_uprava)
    return false;
  prepisDoDekursu(QStringLiteral("Periodická (preventivní) prohlídka:"), p.nazev);
  return true;
}

// An edit should be running. Outside one the editor may still be waiting for its note, and
// doplnEditor would then replace the inserted text.
void THX_F_DESK12::VlozTextDoDekursu(const QString &Text, bool VlozitNaKonec) {
  VlozRTFDoEditoru(Text, HX_FR_RichView->RichViewEdit, VlozitNaKonec);
}

void THX_F_DESK12::VlozPlainTextDoDekursu(const QString &Text, bool VlozitNaKonec) {
  QTextEdit *e = HX_FR_RichView->RichViewEdit;
  QTextCursor c = e->textCursor();
  // Moving to the end also drops the selection, so the text is added and nothing is lost. Without
  // the move, insertText replaces whatever the user has selected. The same condition of a running
  // edit applies as for VlozTextDoDekursu.
  if (VlozitNaKonec)
    c.movePosition(QTextCursor::End);
  c.insertText(Text);
  e->setTextCursor(c);
}

// An unsaved edit of the same day goes before the database, so the caller gets what the user sees.
// If the edit is for another day or its text is blank, the stored note is looked up. Only the days
// are compared, not the times. A database error gives false, the same as no note.
bool THX_F_DESK12::NactiTextDekursu(TDateTime DenDekursu, QString &TextDekursu, bool &PlainText) {
  if (m_uprava) {
    const TRec_Dekursy r = PrevezmiEditor();
    if (r.datDekurs.datePart() == DenDekursu.datePart() && !HX_FR_RichView->GetContentPlainText().trimmed().isEmpty()) {
      TextDekursu = r.textDekursRTF;
      PlainText = false;
      return true;
    }
  }
  if (!PacientOtevren() || !HX_F_DM)
    return false;
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniNacteni);
    hx::data::Transakce t(ADO_SpojeniNacteni.db());
    return dekursy::NactiTextDekursuDne(ADO_SpojeniNacteni.db(), pacId(), pracoviste(), DenDekursu, TextDekursu,
                                        PlainText);
  } catch (const EHX_Databaze &) {
    return false;
  }
}

// Takes the first diagnosis, or the second if the first is empty: an empty dia1 with J06 in dia2
// gives J06. If the edited note has neither, the search goes on in the database, where a saved
// note of that day may still supply one.
bool THX_F_DESK12::NactiDiaDekursu(TDateTime DenDekursu, QString &DiaDekursu) {
  if (m_uprava) {
    const TRec_Dekursy r = PrevezmiEditor();
    const QString d = (r.dia1.isEmpty() ? r.dia2 : r.dia1).trimmed();
    if (r.datDekurs.datePart() == DenDekursu.datePart() && !d.isEmpty()) {
      DiaDekursu = d;
      return true;
    }
  }
  if (!PacientOtevren() || !HX_F_DM)
    return false;
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniNacteni);
    return dekursy::NactiDiaDekursuDne(ADO_SpojeniNacteni.db(), pacId(), pracoviste(), DenDekursu, DiaDekursu);
  } catch (const EHX_Databaze &) {
    return false;
  }
}
