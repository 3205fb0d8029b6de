// The desk's requests page.
#include "desk/requests/HX_U_DESK16.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/session/HX_U_DMOPR.h"
#include "desk/requests/HX_U_DESK163.h"
#include "desk/requests/editory_zadanek.h"
#include "desk/requests/radky_zadanek.h"
#include "desk/requests/tisk_zadanek.h"
#include "print/katalog_sablon.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>
#include <QtCore/QAbstractListModel>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace hx::desk::zadanky;

namespace {

// Shows the open patient's requests as an icon list and passes the work on them to the type
// editors, the printing or the database. ZobrazZadanky loads the rows into m_seznam, copies them
// to the view's model and restores the selection; a selection change then refreshes
// Akt_Rec_Zadanky and the enabled actions. The settings node read by NastavNoveZadanky decides
// which new types are offered and goes along to the editors and the print. FrameCreate has to set
// up the connections before the list is loaded, and FrameDestroy empties the list before it ends
// them.
struct TNovaAkce {
  const char *typ;
  const char *text;
  const char *tip;
};

// The captions of the menu and their hints, as the form sheets' publishers name them.
const TNovaAkce kNoveAkce[] = {
    {"DESK16_OB", "Poukaz na vyš./oš.", "Nová žádanka - poukaz na vyš./oš. (obecná žádanka)"},
    {"DESK16_K", "Poukaz na vyš./oš. K", "Nová žádanka - poukaz na vyš./oš K"},
    {"DESK16_Z", "Poukaz na vyš./oš. Z", "Nová žádanka - poukaz na vyš./oš."},
    {"DESK16_FT", "Poukaz na vyš./oš. FT", "Nová žádanka - poukaz na vyš./oš FT"},
    {"DESK16_RTG", "RTG (Medipont)", "Nová žádanka - RTG (Medipont)"},
    {"DESK16_OKB", "OKB (Medipont)", "Nová žádanka - OKB (Medipont)"},
    {"DESK16_OKBEUC", "OKB (Euroclinicum)", "Nová žádanka - OKB (Euroclinicum)"},
    {"DESK16_TRANS", "Příkaz ke zdravotnímu transportu", "Nová žádanka - příkaz ke zdravotnímu transportu"},
    {"DESK16_SCHV", "Žádanka o schválení (povolení)", "Nová žádanka - žádanka o schválení (povolení)"},
    {"DESK16_ORT", "Poukaz na léčebnou a ortopedickou pomůcku", "Nová žádanka - poukaz na léčebnou a ortopedickou pomůcku"},
    {"DESK16_VYM", "Výměnný list - poukaz", "Nová žádanka - výměnný list - poukaz"},
    {"DESK16_BAK", "Žádanka o bak. vyšetření", "Nová žádanka - žádanka o bakteriologické vyšetření"},
    {"DESK16_BAK1", "Žádanka o bak. vyšetření (Nem. ČB)", "Nová žádanka - žádanka o bakteriologické vyšetření (Nem. ČB)"},
    {"DESK16_LAZ", "Návrh na lázeňskou péči", "Nové doporučení - návrh na lázeňskou péči"},
    {"DESK16_OPT", "Poukaz na brýle a optické pomůcky", "Nová žádanka - poukaz na brýle a optické pomůcky"},
    {"DESK16_OP", "Poukaz na vyš./oš. OP", "Nová žádanka - poukaz na vyš./oš. OP"},
    {"DESK16_DP", "Poukaz na vyš./oš. DP", "Nová žádanka - poukaz na vyš./oš. DP"},
    {"DESK16_HIS", "Průvodní list k zásilce histologického materiálu",
     "Nová žádanka - Průvodní list k zásilce histologického materiálu"},
};

QString pracoviste() { return HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(); }

/// The user's right at that level, asked without a message.
bool maPravo(char uroven) {
  if (!HX_F_DMOPR || !HX_F_DM)
    return true;
  const TRec_PANZ p = HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QString::fromLatin1(kPravoZadanek));
  // The letters p, a and n pick the field of the same name; any other letter is answered with z.
  return uroven == 'p' ? p.p : uroven == 'a' ? p.a : uroven == 'n' ? p.n : p.z;
}

} // namespace

namespace hx::desk::zadanky {

// The position in the result is the icon number: family i gives 2i for the valid and 2i + 1 for
// the invalid sheet. RTG, the third family, has 4 and 5. TModelZadanek looks icons up by the
// number from IkonaZadanky, so reordering the families here changes the pictures of existing
// types.
QList<QIcon> IkonyZadanek() {
  // A sheet in the family's colour with its mark; the invalid one crossed out in red.
  struct Rodina {
    QColor barva;
    const char *znacka;
  };
  const Rodina rodiny[] = {{QColor(70, 110, 180), "OB"}, {QColor(40, 140, 90), "K"},   {QColor(120, 120, 120), "RTG"},
                           {QColor(170, 90, 40), "OKB"},  {QColor(40, 150, 160), "FT"}, {QColor(150, 60, 140), "DP"},
                           {QColor(200, 60, 60), "TR"},   {QColor(110, 90, 170), "SCH"}, {QColor(90, 130, 40), "ORT"},
                           {QColor(60, 90, 120), "VYM"},  {QColor(150, 130, 30), "BAK"}, {QColor(30, 120, 130), "LAZ"},
                           {QColor(80, 80, 160), "OPT"},  {QColor(160, 80, 100), "OP"}, {QColor(60, 130, 170), "Z"},
                           {QColor(120, 70, 50), "HIS"}};
  QList<QIcon> out;
  for (const Rodina &r : rodiny)
    for (bool neplatna : {false, true}) {
      QPixmap pm(32, 32);
      pm.fill(Qt::transparent);
      QPainter p(&pm);
      p.setRenderHint(QPainter::Antialiasing);
      QPainterPath list;
      // The outline of a sheet with its upper right corner cut off, from (21, 2) to (27, 8).
      list.moveTo(5, 2);
      list.lineTo(21, 2);
      list.lineTo(27, 8);
      list.lineTo(27, 30);
      list.lineTo(5, 30);
      list.closeSubpath();
      p.fillPath(list, neplatna ? QColor(235, 235, 235) : QColor(Qt::white));
      p.setPen(QPen(r.barva, 1.5));
      p.drawPath(list);
      // The band across the lower part carries the mark, in grey for an invalid sheet.
      p.fillRect(QRect(5, 18, 23, 11), neplatna ? QColor(170, 170, 170) : r.barva);
      QFont f = p.font();
      f.setPixelSize(8);
      f.setBold(true);
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(QRect(5, 18, 23, 11), Qt::AlignCenter, QString::fromLatin1(r.znacka));
      p.setPen(QPen(r.barva.darker(), 1));
      for (int y : {7, 11, 15})
        p.drawLine(9, y, 22, y);
      // The cross is drawn last so that it lies over the band, the mark and the lines.
      if (neplatna) {
        p.setPen(QPen(QColor(210, 0, 0), 3));
        p.drawLine(4, 4, 28, 28);
        p.drawLine(28, 4, 4, 28);
      }
      out << QIcon(pm);
    }
  return out;
}

} // namespace hx::desk::zadanky

/// The requests of the list: the date and the title under the type's icon, read as the view asks.
class TModelZadanek : public QAbstractListModel {
public:
  using QAbstractListModel::QAbstractListModel;
  // The reset makes the view drop its selection without a selectionChanged signal. Whoever calls
  // this must therefore set the selection, or clear Akt_Rec_Zadanky, afterwards, as ZobrazZadanky
  // does.
  void nastav(const QList<TRec_Zadanky> &radky) {
    beginResetModel();
    m_radky = radky;
    endResetModel();
  }
  // A flat list: a valid parent is one of its rows, and rows have no children.
  int rowCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : int(m_radky.size()); }
  QVariant data(const QModelIndex &i, int role) const override {
    if (!i.isValid() || i.row() >= m_radky.size())
      return {};
    // Painted once, on the first request for data, and then shared by all rows and later reloads.
    static const QList<QIcon> ikony = IkonyZadanek();
    const TRec_Zadanky &r = m_radky.at(i.row());
    switch (role) {
    case Qt::DisplayRole:
      return DatumZadanky(r.datZad) + u'\n' + r.nazev;
    case Qt::ToolTipRole:
      return r.nazev;
    case Qt::DecorationRole:
      // value() gives an empty icon for a number outside the list, where at() would not tolerate
      // it.
      return ikony.value(IkonaZadanky(r.typ, r.neplatna));
    default:
      return {};
    }
  }

private:
  QList<TRec_Zadanky> m_radky;
};

// Builds the actions first, because the toolbar, the context menu and the page menu all take them
// over, then the widgets. The menu of new types stays empty until FrameCreate has read the
// settings.
THX_F_DESK16::THX_F_DESK16(QWidget *parent) : TStranaDesky(parent) {
  setObjectName(QStringLiteral("HX_FR_DESK16"));
  NastavTitulek(QStringLiteral("Žádanky"));
  const auto akce = [this](const char *nazev, const QString &text, const QKeySequence &k = {}) {
    return hx::ui::akceOkna(this, nazev, text, text, k);
  };
  Act_Zadanky_Detail = akce("Act_Zadanky_Detail", QStringLiteral("Detail žádanky"));
  Act_Zadanky_Oprava = akce("Act_Zadanky_Oprava", QStringLiteral("Oprava žádanky"), Qt::Key_F3);
  Act_Zadanky_Novy = akce("Act_Zadanky_Novy", QStringLiteral("Nová žádanka"), Qt::Key_F4);
  Act_Zadanky_NovyKopie =
      akce("Act_Zadanky_NovyKopie", QStringLiteral("Nová žádanka - kopie"), QKeySequence(Qt::SHIFT | Qt::Key_F4));
  Act_Zadanky_Zrus = akce("Act_Zadanky_Zrus", QStringLiteral("Zrušení žádanky"), Qt::Key_F5);
  Act_Zadanky_Tisk = akce("Act_Zadanky_Tisk", QStringLiteral("Tisk žádanky"), Qt::Key_F9);
  Act_Zadanky_NastaveniTiskuZadanek = akce("Act_Zadanky_NastaveniTiskuZadanek", QStringLiteral("Nastavení tisku žádanek"));
  for (const TNovaAkce &a : kNoveAkce) {
    // The object name ends with the type code, and SestavMenuNoveZadanky cuts the code out of it
    // again. The prefix has to stay the same in both places.
    QAction *n = hx::ui::akceOkna(this, qPrintable(QStringLiteral("Act_Zadanky_Novy_") + QString::fromLatin1(a.typ)),
                                  QString::fromUtf8(a.text), QString::fromUtf8(a.tip));
    // The lambda keeps its own copy of the code for as long as the connection lives.
    const QString typ = QString::fromLatin1(a.typ);
    connect(n, &QAction::triggered, this, [this, typ] { NovaZadanka(typ); });
    Act_Zadanky_Novy_Typu << n;
  }
  connect(Act_Zadanky_Detail, &QAction::triggered, this, &THX_F_DESK16::DetailZadanky);
  connect(Act_Zadanky_Oprava, &QAction::triggered, this, &THX_F_DESK16::OpravaZadanky);
  connect(Act_Zadanky_NovyKopie, &QAction::triggered, this, &THX_F_DESK16::NovaZadankaKopie);
  connect(Act_Zadanky_Zrus, &QAction::triggered, this, &THX_F_DESK16::ZruseniZadanky);
  connect(Act_Zadanky_Tisk, &QAction::triggered, this, &THX_F_DESK16::TiskZadanky);
  connect(Act_Zadanky_NastaveniTiskuZadanek, &QAction::triggered, this, &THX_F_DESK16::NastaveniTiskuZadanek);
  auto *hlavni = new QVBoxLayout(this);
  L_PrehledZadanekCaption = QStringLiteral("Přehled vystavených žádanek");
  L_PrehledZadanek = new QLabel(L_PrehledZadanekCaption, this);
  L_PrehledZadanek->setObjectName(QStringLiteral("L_PrehledZadanek"));
  QFont tucne = L_PrehledZadanek->font();
  tucne.setBold(true);
  L_PrehledZadanek->setFont(tucne);
  hlavni->addWidget(L_PrehledZadanek);
  auto *lista = new QToolBar(this);
  lista->setObjectName(QStringLiteral("TB_Zadanky"));
  lista->setToolButtonStyle(Qt::ToolButtonTextOnly);
  lista->addAction(Act_Zadanky_Oprava);
  TB_NovaZadanka = new QToolButton(lista);
  TB_NovaZadanka->setObjectName(QStringLiteral("TB_NovaZadanka"));
  TB_NovaZadanka->setText(QStringLiteral("Nová žádanka"));
  TB_NovaZadanka->setToolButtonStyle(Qt::ToolButtonTextOnly);
  lista->addWidget(TB_NovaZadanka);
  lista->addAction(Act_Zadanky_NovyKopie);
  lista->addAction(Act_Zadanky_Zrus);
  lista->addSeparator();
  lista->addAction(Act_Zadanky_Tisk);
  lista->addAction(Act_Zadanky_NastaveniTiskuZadanek);
  hlavni->addWidget(lista);
  PM_NoveZadanky = new QMenu(this);
  PM_NoveZadanky->setObjectName(QStringLiteral("PM_NoveZadanky"));

  LV_Zadanky = new QListView(this);
  // The view is the model's parent and deletes it; m_model only refers to it.
  m_model = new TModelZadanek(LV_Zadanky);
  LV_Zadanky->setModel(m_model);
  LV_Zadanky->setObjectName(QStringLiteral("LV_Zadanky"));
  LV_Zadanky->setViewMode(QListView::IconMode);
  LV_Zadanky->setIconSize(QSize(32, 32));
  LV_Zadanky->setGridSize(QSize(170, 86));
  LV_Zadanky->setWordWrap(true);
  LV_Zadanky->setResizeMode(QListView::Adjust);
  LV_Zadanky->setMovement(QListView::Static);
  // A long list is laid out in parts while it shows, not all at once as it is filled.
  LV_Zadanky->setSelectionMode(QAbstractItemView::SingleSelection);
  LV_Zadanky->setContextMenuPolicy(Qt::CustomContextMenu);
  hlavni->addWidget(LV_Zadanky, 1);
  LV_Zadanky->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The activated index is not used: DetailZadanky reads the selection itself, as the menu action
  // does.
  connect(LV_Zadanky, &QListView::activated, this, [this] { DetailZadanky(); });
  // This has to follow setModel, which gives the view a new selection model; a connection made
  // earlier would stay with the old one.
  connect(LV_Zadanky->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    Akt_Rec_Zadanky = NactiVybranouZadanku();
    NastavAkce();
  });

  PM_Zadanky = new QMenu(this);
  PM_Zadanky->setObjectName(QStringLiteral("PM_Zadanky"));
  PM_Zadanky->addAction(Act_Zadanky_Detail);
  PM_Zadanky->addAction(Act_Zadanky_Oprava);
  // An item of the context menu's own, not Act_Zadanky_Novy, since SestavMenuNoveZadanky gives it
  // either a submenu or a direct link to the single type.
  m_polozkaNova = PM_Zadanky->addAction(QStringLiteral("Nová žádanka"));
  m_polozkaNova->setObjectName(QStringLiteral("PM_Zadanky_Novy"));
  PM_Zadanky->addAction(Act_Zadanky_NovyKopie);
  PM_Zadanky->addAction(Act_Zadanky_Zrus);
  PM_Zadanky->addSeparator();
  PM_Zadanky->addAction(Act_Zadanky_Tisk);
  PM_Zadanky->addAction(Act_Zadanky_NastaveniTiskuZadanek);
  connect(LV_Zadanky, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PM_Zadanky->popup(LV_Zadanky->viewport()->mapToGlobal(p)); });
  PABar_Zadanky = hx::desk::NabidkaStrany(this, QStringLiteral("Žádanky"), QStringLiteral("PABar_Zadanky"),
                                          {{Act_Zadanky_Detail, Act_Zadanky_Oprava, Act_Zadanky_Novy,
                                            Act_Zadanky_NovyKopie, Act_Zadanky_Zrus},
                                           {Act_Zadanky_NastaveniTiskuZadanek, Act_Zadanky_Tisk}});
  // Needs the list view and its selection model, so it comes after they are built.
  NastavAkce();
}

THX_F_DESK16::~THX_F_DESK16() = default;

// Sets up one connection for reading the list and a second one for locking and changing requests.
// A failure is shown and the rest still runs, so the filter and the menu of new types are there in
// any case.
void THX_F_DESK16::FrameCreate(QWidget *Form) {
  TStranaDesky::FrameCreate(Form);
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    } catch (const std::exception &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Žádanky"), QString::fromUtf8(e.what())});
    }
  }
  // The filter is stored under the object name; FrameDestroy saves it with the same key, so the
  // name must not change in between.
  HX_F_DESK16_Filtr.NactiParametry(objectName());
  NastavNoveZadanky();
}

// Closes in dependency order: the editors first, then the filter settings are saved, and the
// connections end last.
void THX_F_DESK16::FrameDestroy() {
  UvolniEditoryZadanek(true);
  HX_F_DESK16_Filtr.UlozParametry(objectName());
  // The list's result belongs to ADO_Spojeni and has to go before that connection ends.
  m_seznam.Vyprazdni();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
  TStranaDesky::FrameDestroy();
}

// Activation lends this set and deactivation returns it, so both must get the same three actions.
hx::desk::TPujcenaTlacitka THX_F_DESK16::pujcenaTlacitka() const {
  hx::desk::TPujcenaTlacitka t;
  t.zmena = Act_Zadanky_Oprava;
  t.nova = Act_Zadanky_Novy;
  t.zruseni = Act_Zadanky_Zrus;
  return t;
}

void THX_F_DESK16::NactiParametryZadanek() { ZadankyNode = NactiNastaveniZadanek(hx::tisk::zdrojKatalogu().pocitac()); }

// The order matters: the types in use are read from the node, and the menu is built from those
// types.
void THX_F_DESK16::NastavNoveZadanky() {
  NactiParametryZadanek();
  CisAktZadanky = AktivniTypyZadanek(ZadankyNode);
  SestavMenuNoveZadanky();
}

// Rebuilds the ways to a new request each time the settings are read. With no type in use the
// button and the menu item are disabled, with one they start it directly, and with two or more
// they open a menu.
void THX_F_DESK16::SestavMenuNoveZadanky() {
  PM_NoveZadanky->clear();
  TB_NovaZadanka->setMenu(nullptr);
  TB_NovaZadanka->setDefaultAction(nullptr);
  TB_NovaZadanka->setText(QStringLiteral("Nová žádanka"));
  TB_NovaZadanka->setToolTip(Act_Zadanky_Novy->toolTip());
  m_polozkaNova->setMenu(nullptr);
  // Without this each rebuild would add another connection, and one click on the item would start
  // several requests.
  disconnect(m_polozkaNova, &QAction::triggered, nullptr, nullptr);
  QList<QAction *> typy;
  for (QAction *a : Act_Zadanky_Novy_Typu)
    if (CisAktZadanky.contains(a->objectName().mid(int(qstrlen("Act_Zadanky_Novy_")))))
      typy << a;
  TB_NovaZadanka->setEnabled(!typy.isEmpty());
  if (typy.size() == 1) {
    QAction *jedina = typy.first();
    connect(TB_NovaZadanka, &QToolButton::clicked, jedina, &QAction::trigger, Qt::UniqueConnection);
    TB_NovaZadanka->setDefaultAction(nullptr);
    // The handler of Act_Zadanky_Novy reads this property when it runs. It is stored as QObject *
    // because it is read back as that type; an empty property gives a null pointer there, and the
    // handler turns to the menu.
    TB_NovaZadanka->setProperty("hx_akce", QVariant::fromValue(static_cast<QObject *>(jedina)));
    connect(m_polozkaNova, &QAction::triggered, jedina, &QAction::trigger);
  } else {
    disconnect(TB_NovaZadanka, &QToolButton::clicked, nullptr, nullptr);
    TB_NovaZadanka->setProperty("hx_akce", QVariant());
  }
  if (typy.size() >= 2) {
    PM_NoveZadanky->addActions(typy);
    TB_NovaZadanka->setMenu(PM_NoveZadanky);
    TB_NovaZadanka->setPopupMode(QToolButton::InstantPopup);
    TB_NovaZadanka->setToolTip(Act_Zadanky_Novy->toolTip() + QStringLiteral(" (") +
                               Act_Zadanky_Novy->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(")"));
    // addActions does not take the actions over, so the button's menu and this submenu show the
    // same objects, and enabling or disabling a type in NastavAkce reaches both.
    auto *podmenu = new QMenu(PM_Zadanky);
    podmenu->addActions(typy);
    m_polozkaNova->setMenu(podmenu);
  }
  // This depends only on the types in use. Whether a patient is open is checked by NovaZadanka,
  // which the type actions lead to.
  m_polozkaNova->setEnabled(!typy.isEmpty());
  // F4 runs the one type in use, or drops the menu of several.
  disconnect(Act_Zadanky_Novy, &QAction::triggered, nullptr, nullptr);
  connect(Act_Zadanky_Novy, &QAction::triggered, this, [this] {
    if (auto *a = qobject_cast<QAction *>(TB_NovaZadanka->property("hx_akce").value<QObject *>()))
      a->trigger();
    else if (TB_NovaZadanka->isEnabled() && TB_NovaZadanka->menu())
      TB_NovaZadanka->showMenu();
  });
}

// Has to run after anything that changes the patient or the selection; the list's selection
// signal, ZobrazZadanky and the page's activation call it.
void THX_F_DESK16::NastavAkce() {
  const bool pacient = PacientOtevren();
  // A selection counts only with an open patient, so rows left in the view do not keep the
  // correction, copy, cancel or print enabled.
  const bool vybrana = pacient && LV_Zadanky->selectionModel()->hasSelection();
  Act_Zadanky_Novy->setEnabled(pacient);
  for (QAction *a : Act_Zadanky_Novy_Typu)
    a->setEnabled(pacient);
  Act_Zadanky_Oprava->setEnabled(vybrana);
  Act_Zadanky_NovyKopie->setEnabled(vybrana);
  Act_Zadanky_Zrus->setEnabled(vybrana);
  Act_Zadanky_Tisk->setEnabled(vybrana);
  // Available even without a selection; DetailZadanky returns by itself when nothing is selected.
  Act_Zadanky_Detail->setEnabled(true);
  Act_Zadanky_NastaveniTiskuZadanek->setEnabled(true);
  LV_Zadanky->setEnabled(pacient);
}

void THX_F_DESK16::ZobrazZadanky(const TRec_Zadanky &zadanka) {
  // Emptied before the tests, so without an open patient or without the right to read nothing of
  // the previous patient stays listed.
  m_seznam.Vyprazdni();
  // The right is asked silently here because this runs on each refresh; AktivaceZadanky shows the
  // message.
  if (PacientOtevren() && maPravo('p')) {
    try {
      m_seznam.Nacti(ADO_Spojeni.db(), Pacient().id, pracoviste());
    } catch (const std::exception &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přehled vystavených žádanek"),
                                  QStringLiteral("Žádanky pacienta nelze načíst.\n") + QString::fromUtf8(e.what())});
    }
  }
  const QString filtr = HX_F_DESK16_Filtr.SestavFiltrSQL();
  L_PrehledZadanek->setText(L_PrehledZadanekCaption + (filtr.isEmpty() ? QString() : QStringLiteral(" (výběr)")));
  const QList<TRec_Zadanky> &radky = m_seznam.Radky();
  m_model->nastav(radky);
  // The search must be finished before the selection changes: AktivaceZadanky passes
  // Akt_Rec_Zadanky itself by reference, and both branches below overwrite it. A request without
  // an id is not searched for and leaves -1.
  int vybrat = -1;
  for (int i = 0; i < radky.size() && !zadanka.id.isNull(); ++i)
    if (radky.at(i).id == zadanka.id)
      vybrat = i;
  // Making the row current also selects it, and the selection handler then loads Akt_Rec_Zadanky.
  // When the request is no longer listed no signal comes, so the other branch clears the record by
  // hand.
  if (vybrat >= 0)
    LV_Zadanky->setCurrentIndex(m_model->index(vybrat));
  else
    Akt_Rec_Zadanky = {};
  NastavAkce();
  // A hidden page must not pull the focus away from the one in use.
  if (LV_Zadanky->isVisible() && LV_Zadanky->isEnabled())
    LV_Zadanky->setFocus();
}

// The view's row number is used directly as the index in m_seznam. That holds because
// ZobrazZadanky fills the model from the same rows, in the same order. With no selection the index
// is -1.
TRec_Zadanky THX_F_DESK16::NactiVybranouZadanku() const {
  const QModelIndexList vybrane = LV_Zadanky->selectionModel()->selectedIndexes();
  const int r = vybrane.isEmpty() ? -1 : vybrane.first().row();
  return m_seznam.Zadanka(r);
}

// The type of the request picks the editor; a type without one ends here quietly. The callers have
// already checked the rights.
void THX_F_DESK16::otevri(const TRec_Zadanky &zadanka, TTypOperace operace) {
  THX_F_DESK16_Zadanka *editor = VytvorEditorZadanky(zadanka.typ);
  if (!editor)
    return;
  switch (operace) {
  case OperaceDetail:
    editor->DetailZadanky(zadanka, ZadankyNode);
    break;
  case OperaceOprava:
    editor->OpravaZadanky(zadanka, ZadankyNode);
    break;
  case OperaceKopie:
    editor->NovaZadankaKopie(zadanka, ZadankyNode);
    break;
  // A new request passes on only the settings, as its record holds nothing but the type that
  // picked the editor.
  default:
    editor->NovaZadanka(ZadankyNode);
  }
}

// The actions can run without a selection, so the id is tested first; the right is asked with a
// message only when there is a request to show.
void THX_F_DESK16::DetailZadanky() {
  const TRec_Zadanky z = NactiVybranouZadanku();
  if (z.id.isNull() || !MaPravoZadanek('p', QStringLiteral("Detail žádanky"), this))
    return;
  otevri(z, OperaceDetail);
}

void THX_F_DESK16::OpravaZadanky() {
  const TRec_Zadanky z = NactiVybranouZadanku();
  if (z.id.isNull() || !MaPravoZadanek('a', QStringLiteral("Oprava žádanky"), this))
    return;
  // The limit depends on the type as well as on the date, and it is tested before an editor is
  // created.
  if (!LzeOpravitZadanku(z.typ, z.datZad)) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Oprava žádanky"),
                                QStringLiteral("Žádanka z jiných dnů nelze opravovat!")});
    return;
  }
  otevri(z, OperaceOprava);
}

void THX_F_DESK16::NovaZadanka(const QString &typ) {
  if (!PacientOtevren() || !MaPravoZadanek('n', QStringLiteral("Nová žádanka"), this))
    return;
  // A record with only the type filled, enough for otevri to find the editor.
  TRec_Zadanky z;
  z.typ = typ;
  otevri(z, OperaceNovy);
}

void THX_F_DESK16::NovaZadankaKopie() {
  const TRec_Zadanky z = NactiVybranouZadanku();
  // A copy becomes a new request, so it takes the right 'n' and not the right 'a', and the date
  // limit of a correction does not apply.
  if (z.id.isNull() || !MaPravoZadanek('n', QStringLiteral("Nová žádanka - kopie"), this))
    return;
  otevri(z, OperaceKopie);
}

// Deletes a recent request, or offers to mark an older one as invalid. The variable dalsi carries
// the request the list will stand on afterwards: a neighbour after a deletion, the same one in the
// other cases.
void THX_F_DESK16::ZruseniZadanky() {
  const TRec_Zadanky z = NactiVybranouZadanku();
  if (z.id.isNull() || !HX_F_DM || !MaPravoZadanek('z', QStringLiteral("Zrušení žádanky"), this))
    return;
  const int radek = LV_Zadanky->currentIndex().row();
  const qsizetype radku = m_seznam.Radky().size();
  // Chosen before the deletion, while the row numbers still hold. Of five rows, cancelling row 1
  // moves to row 2, cancelling the last row 4 moves back to row 3, and a single row leaves an
  // empty record.
  TRec_Zadanky dalsi = radek + 1 < radku ? m_seznam.Zadanka(radek + 1) : radek > 0 ? m_seznam.Zadanka(radek - 1) : TRec_Zadanky{};
  try {
    // The lock object lives to the end of the try block, so also while the questions below are
    // open. potvrd is called only after a change was made.
    hx::data::ZamekRadku zamek(ADO_SpojeniUpdate.db());
    TRec_Zadanky zamcena;
    // The row is locked and read again into zamcena. The decisions below use that copy, since the
    // listed one may have been changed by someone else in the meantime.
    if (!zamek.zamkni([&] { return ZamkniZadanku(ADO_SpojeniUpdate.db(), z.id, zamcena); })) {
      HX_F_DM->ZobrazInfZamceno();
      // The list is read again because the request is in use elsewhere and may look different by
      // now.
      ZobrazZadanky(z);
      return;
    }
    const QString titulek = QStringLiteral("Zrušení žádanky");
    const QString starsi = QStringLiteral("Žádanka z předcházejícího období nelze zrušit!");
    // Three cases by the date and state just read: within the back tolerance the request may be
    // deleted, an older one already invalid only gets a message, and an older valid one may be
    // marked invalid.
    if (JeVTolerenciVzad(zamcena.datZad)) {
      if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                      QStringLiteral("Opravdu si přejete zrušit vybranou žádanku?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
        SmazZadanku(ADO_SpojeniUpdate.db(), z.id);
        zamek.potvrd();
      } else {
        dalsi = z;
      }
    } else if (zamcena.neplatna) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, starsi});
      dalsi = z;
    } else {
      // Set before the question, because the request stays in the list whatever the answer is.
      dalsi = z;
      if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                      starsi + QStringLiteral("\n\nPřejete si vybranou žádanku označit za neplatnou?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
        OznacZadankuNeplatnou(ADO_SpojeniUpdate.db(), z.id);
        zamek.potvrd();
      }
    }
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Zrušení žádanky"),
                                QStringLiteral("Při pokusu o zrušení žádanky došlo k chybě!\n") +
                                    QString::fromUtf8(e.what()) + QStringLiteral("\n\nŽádanka nebyla zrušena!")});
    dalsi = z;
  }
  // Runs after the try block, when the lock object is gone, and reads over the other connection,
  // ADO_Spojeni.
  ZobrazZadanky(dalsi);
}

void THX_F_DESK16::TiskZadanky() {
  const TRec_Zadanky z = NactiVybranouZadanku();
  if (z.id.isNull() || !MaPravoZadanek('p', QStringLiteral("Tisk žádanky"), this))
    return;
  VytiskniZadanku(z);
}

bool THX_F_DESK16::VytiskniZadanku(const TRec_Zadanky &zadanka) {
  // The full qualification is needed: the plain name would find this method again and not the free
  // function.
  return hx::desk::zadanky::VytiskniZadanku(zadanka, Pacient(), ZadankyNode, this);
}

// The settings window is created for this one use and released again. The node, the types in use
// and the print templates are then read anew, since the window may have changed them.
void THX_F_DESK16::NastaveniTiskuZadanek() {
  Vytvor_HX_F_DESK163();
  if (HX_F_DESK163)
    HX_F_DESK163->NastavTiskZadanek();
  Uvolni_HX_F_DESK163();
  NastavNoveZadanky();
  NactiTiskoveSablony();
}

void THX_F_DESK16::AktivaceZadanky() {
  m_aktivni = true;
  hx::desk::PujcTlacitka(ParentForm, pujcenaTlacitka());
  LV_Zadanky->setEnabled(PacientOtevren());
  // Asks silently first and repeats the question with its message only when the right is missing,
  // so the user is told once per activation and not on each refresh.
  if (PacientOtevren() && !maPravo('p'))
    MaPravoZadanek('p', QStringLiteral("Přehled vystavených žádanek"), this);
  ZobrazZadanky(Akt_Rec_Zadanky);
  // Comes after ZobrazZadanky, which moves the focus to the list; the control remembered at the
  // last deactivation would otherwise lose it.
  ObnovAktivniPrvek();
  NastavAkce();
}

// The focused control is remembered before the buttons are returned. Leaving the page is never
// refused; unsaved editors are asked about only in UzavreniPacienta.
bool THX_F_DESK16::DeaktivaceZadanky() {
  ZapamatujAktivniPrvek();
  hx::desk::VratTlacitka(ParentForm, pujcenaTlacitka());
  m_aktivni = false;
  return true;
}

// Goes through the types and asks about each editor that exists and has unsaved changes. False
// tells the caller that the patient has to stay open.
bool THX_F_DESK16::UzavreniPacienta() {
  // Typed work in an editor is not dropped without the user's word; "Ne" keeps the patient and the editor.
  for (const TTypZadanky &t : TypyZadanek()) {
    THX_F_DESK16_Zadanka *e = EditorZadanky(QString::fromLatin1(t.kod));
    if (!e || !e->NeulozeneZmeny())
      continue;
    // Brought to the front so that the user sees which request the question is about.
    if (QWidget *o = e->Okno()) {
      o->raise();
      o->activateWindow();
    }
    if (hx::ui::zobrazZpravu(e, {QMessageBox::Warning, QStringLiteral("Uzavření rozepsané žádanky"),
                                 QStringLiteral("Opravdu si přejete uzavřít rozepsanou žádanku bez uložení?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
      return false;
    e->ZapomenZmeny();
  }
  // Reached only when no editor was refused, so a "Ne" to any question leaves all editors
  // standing.
  UvolniEditoryZadanek();
  NastavAkce();
  return true;
}

void THX_F_DESK16::AktualizaceKarty() {
  LV_Zadanky->setEnabled(PacientOtevren());
  // Without an open patient an empty record is passed, so the list ends up empty and
  // Akt_Rec_Zadanky is cleared with it.
  ZobrazZadanky(PacientOtevren() ? Akt_Rec_Zadanky : TRec_Zadanky{});
}
