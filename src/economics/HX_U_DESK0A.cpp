// The desk's accounts and price plans page and its filter dialog.
#include "economics/HX_U_DESK0A.h"

#include "economics/HX_U_UCTY01.h"

#include "core/data/parametry_formularu.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QBrush>
#include <QtGui/QStandardItemModel>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace hx::ucty {

// Builds one condition for each kind of data right under which the user may not view everything.
// The columns carry the prefix `Ucty`, so the query that takes the conditions must use that alias.
// `sPomocnymSymbolem` adds the check of `psymbol`. Without the two global objects the list stays
// empty and adds no condition.
QList<TPodminka> PodminkyDatovychPravUctu(bool sPomocnymSymbolem) {
  QList<TPodminka> p;
  if (!HX_F_DMOPR || !HX_F_DM)
    return p;
  const QString u = HX_F_DM->Rec_Akt_Uzivatel.UserName;
  QList<std::pair<const char *, const char *>> prava{{"OPRICP", "Ucty.icp"}, {"OPRSTRED", "Ucty.stred"}};
  if (sPomocnymSymbolem)
    prava << std::pair{"OPRPSYM", "Ucty.psymbol"};
  prava << std::pair{"OPRODB", "Ucty.odb"} << std::pair{"OPRPRAC", "Ucty.pracoviste"} << std::pair{"OPRORD", "Ucty.ordinace"};
  // A right that covers everything adds nothing, so a user limited just by OPRSTRED gets a single
  // condition, on `Ucty.stred`.
  for (const auto &[kod, sloupec] : prava)
    if (!HX_F_DMOPR->OpravneniDataVse(u, QString::fromLatin1(kod), OpravneniProhlizeni))
      p << HX_F_DMOPR->OpravneniDataListSQLPodminka(u, QString::fromLatin1(kod), OpravneniProhlizeni, QString::fromLatin1(sloupec));
  return p;
}

// Checks the fields in the order given and stops at the first bad one, which gets the message and
// then the focus. A disabled field is passed over, because its text is not in use. False tells the
// dialog to stay open.
bool ZkontrolujRozsahyVyberu(QWidget *dialog, std::initializer_list<std::pair<QLineEdit *, TKontrolaRozsahu>> pole) {
  for (const auto &[e, kontrola] : pole) {
    QString chyba;
    if (e->isEnabled() && !kontrola(e->text(), chyba)) {
      hx::ui::Zprava z;
      z.ikona = QMessageBox::Critical;
      z.titulek = QStringLiteral("Chyba zadaných údajů");
      z.text = chyba;
      hx::ui::zobrazZpravu(dialog, z);
      e->setFocus();
      return false;
    }
  }
  return true;
}

QList<TRadekUctuPacienta> NactiUctyPacienta(const QSqlDatabase &db, qint32 pacId, const TPodminka &podminka) {
  // The left join keeps accounts that have no receipt. The join yields a row for each receipt, so
  // an account with two of them would be listed twice.
  QString sql = QStringLiteral("select Ucty.*, UctyDoklady.cisDok from Ucty as Ucty left join UctyDoklady as UctyDoklady "
                               "on Ucty.id = UctyDoklady.ucetId where ");
  // The caller's condition stands before the patient's, and its values are therefore bound before
  // `pacId` as well. An empty condition leaves the patient alone in the `where`.
  if (!podminka.prazdna())
    sql += podminka.sql + QStringLiteral(" and ");
  // An account without receipt comes before the numbered ones of its month, as the server of old sorted it.
  sql += QStringLiteral("(pacId = ?) order by Ucty.rok, Ucty.mesic, UctyDoklady.cisDok nulls first");
  QSqlQuery q = hx::data::spust(db, sql, podminka.hodnoty + QVariantList{pacId});
  // Column positions are worked out once from the finished query and then used for each row, so
  // the loop does no lookups by name.
  const hx::data::MapaSloupcu m(TRec_Ucty::recordInfo(), q);
  const int c = q.record().indexOf(QStringLiteral("cisdok"));
  QList<TRadekUctuPacienta> r;
  // A driver that cannot tell the number of rows reports -1, so space is reserved only for a
  // positive size.
  if (q.size() > 0)
    r.reserve(q.size());
  while (q.next()) {
    TRadekUctuPacienta radek;
    m.napln(q, &radek.ucet);
    // A missing receipt arrives as NULL and becomes 0. ZobrazUcty shows 0 as a blank and
    // ZneplatneniUctu takes it as an account not yet printed.
    radek.cisDok = q.value(c).toLongLong();
    r << std::move(radek);
  }
  return r;
}

// Sets just the flag; the account and its receipt stay stored. Nothing is checked here:
// ZneplatneniUctu decides beforehand whether the account may be invalidated. The commit is reached
// only if the update did not throw, and the exception goes to the caller.
void ZneplatniUcet(const QSqlDatabase &db, const QUuid &id) {
  hx::data::Transakce t(db);
  hx::data::spust(db, QStringLiteral("update Ucty set neplatny = 1 where id = ?"), {id.toString(QUuid::WithoutBraces)});
  t.commit();
}

// Puts a maker of the page under its class name into the desk's table. The page itself is created
// when the maker is called, with the widget given then as its parent.
void RegistrujStranuUctu() {
  hx::desk::tovarnyStran().insert(QStringLiteral("THX_F_DESK0A"), [](QWidget *p) { return new THX_F_DESK0A(p); });
}

} // namespace hx::ucty

namespace {
// With `otazka` the box offers Yes and No, and No is preset so that a hasty Enter confirms
// nothing. Callers compare the answer with Yes and take anything else as a refusal.
QMessageBox::StandardButton zprava(QWidget *w, QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                   bool otazka = false) {
  hx::ui::Zprava z{ikona, titulek, text};
  if (otazka) {
    z.tlacitka = QMessageBox::Yes | QMessageBox::No;
    z.vychozi = QMessageBox::No;
  }
  return hx::ui::zobrazZpravu(w, z);
}
} // namespace

THX_F_DESK0A::THX_F_DESK0A(QWidget *parent) : TStranaDesky(parent) {
  // The filter and the list width are stored under this name, so changing it would cut the page
  // off from settings already saved.
  setObjectName(QStringLiteral("HX_FR_DESK0A"));
  NastavTitulek(QStringLiteral("Účty, cenové plány"));
  const auto akce = [this](const char *nazev, const char *text, const char *napoveda, const QKeySequence &k = {}) {
    return hx::ui::akceOkna(this, nazev, QString::fromUtf8(text), QString::fromUtf8(napoveda), k);
  };
  Act_Ucty_NovyUcet = akce("Act_Ucty_NovyUcet", "Nový účet", "Nový účet za ošetření pacienta", QKeySequence(Qt::SHIFT | Qt::Key_F4));
  Act_Ucty_NovyPlan = akce("Act_Ucty_NovyPlan", "Nový plán", "Nový cenový plán ošetření");
  Act_Ucty_NovyUcetPlan_Kopie =
      akce("Act_Ucty_NovyUcetPlan_Kopie", "Nový účet/plán - kopie", "Nový účet za ošetření/cenový plán ošetření - kopie");
  Act_Ucty_NovyUcetZPlanu =
      akce("Act_Ucty_NovyUcetZPlanu", "Nový účet - kopie plánu", "Nový účet za ošetření pacienta (dle předchozího plánu)");
  Act_Ucty_ZrusUcetPlan = akce("Act_Ucty_ZrusUcetPlan", "Zrušení účtu/plánu", "Zrušení účtu za ošetření/cenového plánu ošetření",
                               QKeySequence(Qt::SHIFT | Qt::Key_F5));
  Act_Ucty_ZneplatneniUcetPlan = akce("Act_Ucty_ZneplatneniUcetPlan", "Zneplatnění účtu", "Zneplatnění účtu za ošetření pacienta");
  Act_Ucty_Filtr = akce("Act_Ucty_Filtr", "Nastavení výběru", "Nastavení výběru");
  Act_Ucty_Nastaveni = akce("Act_Ucty_Nastaveni", "Nastavení přehledu", "Nastavení přehledu - pořadí a viditelnost sloupců");
  connect(Act_Ucty_NovyUcet, &QAction::triggered, this, &THX_F_DESK0A::NovyUcet);
  connect(Act_Ucty_NovyPlan, &QAction::triggered, this, &THX_F_DESK0A::NovyPlan);
  connect(Act_Ucty_NovyUcetPlan_Kopie, &QAction::triggered, this, &THX_F_DESK0A::NovyUcetPlanKopie);
  connect(Act_Ucty_NovyUcetZPlanu, &QAction::triggered, this, &THX_F_DESK0A::NovyUcetZPlanu);
  // The account frame is created further down; the lambda reads the pointer when the action is
  // triggered, not here.
  connect(Act_Ucty_ZrusUcetPlan, &QAction::triggered, this, [this] { HX_FR_UCTY01->ZruseniUctu(); });
  connect(Act_Ucty_ZneplatneniUcetPlan, &QAction::triggered, this, &THX_F_DESK0A::ZneplatneniUctu);
  connect(Act_Ucty_Filtr, &QAction::triggered, this, &THX_F_DESK0A::NastaveniVyberu);
  connect(Act_Ucty_Nastaveni, &QAction::triggered, this, &THX_F_DESK0A::NastaveniPrehledu);

  auto *hlavni = new QVBoxLayout(this);
  auto *horni = new QToolBar(this);
  horni->setToolButtonStyle(Qt::ToolButtonTextOnly);
  horni->addActions({Act_Ucty_NovyUcet, Act_Ucty_NovyPlan, Act_Ucty_NovyUcetZPlanu, Act_Ucty_ZrusUcetPlan});
  horni->addSeparator();
  horni->addAction(Act_Ucty_ZneplatneniUcetPlan);
  hlavni->addWidget(horni);
  auto *delic = new QSplitter(this);
  // Neither side can be dragged down to nothing, so the list keeps at least its minimum width of
  // 100.
  delic->setChildrenCollapsible(false);
  hlavni->addWidget(delic, 1);
  P_Left = new QWidget(delic);
  P_Left->setObjectName(QStringLiteral("P_Left"));
  P_Left->setMinimumWidth(100);
  // Until the user sets his own width, the list shows its columns and its caption whole.
  P_Left->resize(340, P_Left->height());
  auto *levy = new QVBoxLayout(P_Left);
  levy->setContentsMargins(0, 0, 0, 0);
  L_PrehledUctu = new QLabel(QStringLiteral("Přehled účtů/cenových plánů"), P_Left);
  L_PrehledUctu->setObjectName(QStringLiteral("L_PrehledUctu"));
  // The plain caption is kept aside because ZobrazUcty adds a note to it while a filter applies.
  // Starting from the original each time keeps the notes from piling up.
  L_PrehledUctuCaption = L_PrehledUctu->text();
  G_Ucty = new TVkDBGrid(P_Left);
  G_Ucty->setObjectName(QStringLiteral("G_Ucty"));
  // The order of the eight columns is shared by the labels, the widths below and the texts
  // ZobrazUcty puts into a row; a change must reach all of them. The row number is also the index
  // into `m_radky`, so the model must not be sorted or filtered on its own.
  m_model = new QStandardItemModel(0, 8, this);
  m_model->setHorizontalHeaderLabels({QStringLiteral("Nepl."), QStringLiteral("Rok"), QStringLiteral("Doklad"),
                                      QStringLiteral("Měs."), QStringLiteral("Ord."), QStringLiteral("IČP"),
                                      QStringLiteral("Odb."), QStringLiteral("Střed.")});
  G_Ucty->setModel(m_model);
  G_Ucty->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Ucty->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Column 4, "Ord.", starts hidden. This and the widths are only the starting layout, set before
  // FrameCreate calls NactiNastaveniGridu.
  G_Ucty->NastavViditelnostSloupce(4, false);
  for (int i = 0; const int s : {40, 45, 70, 40, 60, 70, 40, 60})
    G_Ucty->NastavSirkuSloupce(i++, s);
  G_Ucty->setContextMenuPolicy(Qt::CustomContextMenu);
  auto *popup = new QMenu(this);
  popup->addActions({Act_Ucty_NovyUcet, Act_Ucty_NovyPlan, Act_Ucty_NovyUcetPlan_Kopie, Act_Ucty_NovyUcetZPlanu,
                     Act_Ucty_ZrusUcetPlan, Act_Ucty_ZneplatneniUcetPlan});
  popup->addSeparator();
  popup->addActions({Act_Ucty_Filtr, Act_Ucty_Nastaveni});
  // A scroll area reports the point in the coordinates of its viewport, so the viewport has to
  // convert it. The grid's own conversion would be off by the height of the header.
  connect(G_Ucty, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint &p) { popup->popup(G_Ucty->viewport()->mapToGlobal(p)); });
  levy->addWidget(L_PrehledUctu);
  levy->addWidget(G_Ucty, 1);
  // The selection model belongs to the model set above, so this must follow setModel. While the
  // list is being filled the current row jumps about, and while an account is being changed the
  // frame must keep it; in both cases the row is not loaded. The actions are refreshed every time,
  // because they depend on the current row.
  connect(G_Ucty->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!NacitaniPrehleduUctu && !HX_FR_UCTY01->ZmenaUctu_InProgress)
      ZobrazAktUcet();
    UmozniZakazFunkce();
  });

  // The frame has to exist before the menu below is put together, since the menu borrows its
  // actions.
  HX_FR_UCTY01 = new THX_F_UCTY01(delic);
  delic->setStretchFactor(0, 1);
  // When the window grows, the account takes four parts of the extra width and the list one.
  delic->setStretchFactor(1, 4);
  delic->setSizes({340, 1000});

  // The toolbar, the context menu and this menu share the same action objects, so
  // UmozniZakazFunkce enables or disables an entry in all of them at once.
  PABar_Ucty = new QMenu(QStringLiteral("Účty, cenové plány"), this);
  PABar_Ucty->setObjectName(QStringLiteral("PABar_Ucty"));
  PABar_Ucty->addAction(HX_FR_UCTY01->Act_Ucty_OpravaZahlavi);
  PABar_Ucty->addSeparator();
  PABar_Ucty->addActions({Act_Ucty_NovyUcet, Act_Ucty_NovyPlan, Act_Ucty_NovyUcetPlan_Kopie, Act_Ucty_NovyUcetZPlanu});
  PABar_Ucty->addSeparator();
  PABar_Ucty->addActions({HX_FR_UCTY01->Act_Ucty_UlozeniUctu, HX_FR_UCTY01->Act_Ucty_ZpetUcet});
  QMenu *polozky = PABar_Ucty->addMenu(QStringLiteral("Položky"));
  polozky->setObjectName(QStringLiteral("PABar_Ucty_Polozky"));
  polozky->addActions(HX_FR_UCTY01->PABar_Polozky->actions());
  PABar_Ucty->addSeparator();
  PABar_Ucty->addActions({Act_Ucty_Nastaveni, Act_Ucty_Filtr});
}

THX_F_DESK0A::~THX_F_DESK0A() = default;

// The base class and the account frame are prepared first, then the frame receives its ways back
// to the page: refreshing the mode, the actions and the list. These functions hold `this`, so
// FrameDestroy has to take them away again.
void THX_F_DESK0A::FrameCreate(QWidget *Form) {
  TStranaDesky::FrameCreate(Form);
  HX_FR_UCTY01->FrameCreate(Form);
  HX_FR_UCTY01->SetProcedure_ParentObject_NastavAktRezim([this] { NastavAktRezim(); });
  HX_FR_UCTY01->SetProcedure_ParentObject_UmozniZakazFunkce([this] { UmozniZakazFunkce(); });
  HX_FR_UCTY01->SetProcedure_ParentObject_ZobrazUcty([this](const TRec_Ucty &r) { ZobrazUcty(r); });
  HX_FR_UCTY01->SetGrid_ParentObject_PrehledUctu(G_Ucty);
  // The first function tells whether the list has a current row. The second moves the list off
  // that row to a neighbour.
  HX_FR_UCTY01->SetData_ParentObject_DataPrehledUctu([this] { return G_Ucty->currentIndex().isValid(); },
                                                     [this] {
                                                       const int r = G_Ucty->currentIndex().row();
                                                       // The next row is preferred, the previous one is
                                                       // taken at the end of the list. With three rows, row
                                                       // 0 leads to 1, and row 2 leads back to 1; a single
                                                       // row stays current. The flag keeps the move from
                                                       // loading the neighbour into the frame.
                                                       NacitaniPrehleduUctu = true;
                                                       if (r + 1 < m_model->rowCount())
                                                         G_Ucty->setCurrentIndex(m_model->index(r + 1, 0));
                                                       else if (r > 0)
                                                         G_Ucty->setCurrentIndex(m_model->index(r - 1, 0));
                                                       NacitaniPrehleduUctu = false;
                                                       // The row change was silenced, so the remembered
                                                       // account has to be brought up to date here.
                                                       Akt_Rec_Ucty = aktualniRadek();
                                                     });
  HX_FR_UCTY01->SetFunkcnostKarta();
  if (HX_F_DM) {
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
  }
  NactiNastaveniGridu(this, G_Ucty);
  // The width is only remembered here, because the splitter has no final size before the page is
  // shown; showEvent applies it.
  m_sirkaPrehledu = hx::desk::NactiVelikostPanelu(objectName(), QStringLiteral("Prehled_Width"), P_Left->minimumWidth());
  HX_F_DESK0A_Filtr.NactiParametry(objectName());
}

// Spreads the stored width on the first showing only. Setting it to 0 afterwards keeps a later
// showing from undoing the width the user has dragged since.
void THX_F_DESK0A::showEvent(QShowEvent *e) {
  TStranaDesky::showEvent(e);
  if (m_sirkaPrehledu > 0) {
    hx::desk::RozdelSirku(qobject_cast<QSplitter *>(P_Left->parentWidget()), m_sirkaPrehledu);
    m_sirkaPrehledu = 0;
  }
}

// Goes back over FrameCreate. The callbacks are cleared before the frame's own FrameDestroy, so
// that the frame cannot call into a page being taken down. The column layout and the filter are
// stored while the widgets still exist.
void THX_F_DESK0A::FrameDestroy() {
  HX_FR_UCTY01->SetProcedure_ParentObject_NastavAktRezim(nullptr);
  HX_FR_UCTY01->SetProcedure_ParentObject_UmozniZakazFunkce(nullptr);
  HX_FR_UCTY01->SetProcedure_ParentObject_ZobrazUcty(nullptr);
  HX_FR_UCTY01->SetGrid_ParentObject_PrehledUctu(nullptr);
  HX_FR_UCTY01->SetData_ParentObject_DataPrehledUctu(nullptr, nullptr);
  HX_FR_UCTY01->FrameDestroy();
  UlozNastaveniGridu(this, G_Ucty);
  HX_F_DESK0A_Filtr.UlozParametry(objectName());
  // A page that was never shown has not had the stored width applied, and saving its present width
  // would overwrite the user's setting.
  if (BylaZobrazena())
    UlozParametr(TRec_Params{objectName(), QStringLiteral("Prehled_Width"), QString::number(P_Left->width())});
  // ADO_SpojeniUpdate is set up on demand by ZneplatneniUctu, while ADO_Spojeni exists from
  // FrameCreate on; both are closed here.
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
  TStranaDesky::FrameDestroy();
}

// Aktivace lends these actions and Deaktivace takes them back. Both ask this method, so they work
// with the same set. The page has nothing to offer for the first two places.
hx::desk::TPujcenaTlacitka THX_F_DESK0A::pujcenaTlacitka() const {
  return {nullptr, nullptr, Act_Ucty_ZrusUcetPlan, Act_Ucty_Nastaveni, Act_Ucty_Filtr};
}

// Hands the patient and the card to the frame before AktivaceUCTY, so the frame starts with the
// current ones. An id of 0 means none is open, and the frame's copy is cleared so that nothing of
// an earlier patient remains. The actions are refreshed last, when the frame's state is settled.
void THX_F_DESK0A::Aktivace() {
  m_aktivni = true;
  HX_FR_UCTY01->PacientOtevren = PacientOtevren();
  const TRec_Kartoteka k = Pacient();
  if (k.id != 0)
    HX_FR_UCTY01->SetAkt_Rec_Kartoteka(k);
  else
    HX_FR_UCTY01->ClearAkt_Rec_Kartoteka();
  const TRec_KartotekaEvidence ev = KartaPacienta();
  if (ev.id != 0)
    HX_FR_UCTY01->SetAkt_Rec_KartotekaEvidence(ev);
  else
    HX_FR_UCTY01->ClearAkt_Rec_KartotekaEvidence();
  HX_FR_UCTY01->AktivaceUCTY();
  hx::desk::PujcTlacitka(ParentForm, pujcenaTlacitka());
  ObnovAktivniPrvek();
  UmozniZakazFunkce();
}

// The active control is noted first, before the buttons are returned and the frame is deactivated.
// The page never refuses to be left, even with an account in progress; that question belongs to
// UzavreniPacienta.
bool THX_F_DESK0A::Deaktivace() {
  ZapamatujAktivniPrvek();
  hx::desk::VratTlacitka(ParentForm, pujcenaTlacitka());
  m_aktivni = false;
  HX_FR_UCTY01->DeaktivaceUCTY();
  UmozniZakazFunkce();
  return true;
}

// False keeps the patient open. Without a change in progress there is nothing to ask.
bool THX_F_DESK0A::UzavreniPacienta() {
  if (!HX_FR_UCTY01->ZmenaUctu_InProgress)
    return true;
  // The page comes to the front first, so the user sees the account the question is about.
  PrenesDopredu();
  if (zprava(this, QMessageBox::Warning, QStringLiteral("Uzavření rozepsaného účtu/cenového plánu"),
             QStringLiteral("Opravdu si přejete uzavřít rozepsaný účet/cenový plán bez uložení?"), true) != QMessageBox::Yes)
    return false;
  // The change is ended before the account is released. The list is not read again here.
  HX_FR_UCTY01->UzavreniUctu();
  HX_FR_UCTY01->UvolniAktUcet();
  return true;
}

// Called with a patient open or closed. The last shown account is passed on so that ZobrazUcty can
// select it again; for a closed patient an empty record goes instead, and the list is emptied.
void THX_F_DESK0A::AktualizaceKarty() {
  NastavAktRezim();
  HX_FR_UCTY01->PacientOtevren = PacientOtevren();
  const TRec_Kartoteka k = Pacient();
  if (k.id != 0)
    HX_FR_UCTY01->SetAkt_Rec_Kartoteka(k);
  else
    HX_FR_UCTY01->ClearAkt_Rec_Kartoteka();
  ZobrazUcty(PacientOtevren() ? Akt_Rec_Ucty : TRec_Ucty{});
}

// The refusal is announced here under `titulek`, so callers just return on false. Without the
// global objects for rights and data the answer is true.
bool THX_F_DESK0A::pravoNovy(const QString &titulek) const {
  if (!HX_F_DMOPR || !HX_F_DM)
    return true;
  if (HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("UCTY")).n)
    return true;
  HX_F_DMOPR->ZobrazChybuOpravneni(titulek);
  return false;
}

// Reads the list afresh, fills the table, selects a row and shows its account. `rec` is the
// account to select if it is still listed. The loading flag is up from the start until the
// selection is made, so the frame loads one account and not each row passed on the way.
void THX_F_DESK0A::ZobrazUcty(const TRec_Ucty &rec) {
  NacitaniPrehleduUctu = true;
  int radek = -1;
  if (PacientOtevren()) {
    if (HX_F_DMOPR && HX_F_DM && !HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("UCTY")).p) {
      HX_F_DMOPR->ZobrazChybuOpravneni(QStringLiteral("Účty, cenové plány - Zobrazení přehledu"));
      // The old list stays as it was. The flag must come down before this early return, or later
      // row changes would no longer show an account.
      NacitaniPrehleduUctu = false;
      return;
    }
    // The user's filter is kept apart from the limits of the data rights, because only the filter
    // adds the note "(výběr)" to the caption. The query gets both joined together.
    const TPodminka filtr = HX_F_DESK0A_Filtr.SestavFiltr();
    TPodminky podminky;
    podminky.pridej(filtr);
    for (const TPodminka &p : hx::ucty::PodminkyDatovychPravUctu(false))
      podminky.pridej(p);
    // A list stored before the dialog checked it is named instead of being sent to the server.
    if (const QString chyba = HX_F_DESK0A_Filtr.ChybaRozsahu(); !chyba.isEmpty()) {
      m_radky.clear();
      zprava(this, QMessageBox::Critical, QStringLiteral("Účty, cenové plány - Zobrazení přehledu"), chyba);
    } else
      try {
        hx::data::Transakce t(ADO_Spojeni.db());
        m_radky = hx::ucty::NactiUctyPacienta(ADO_Spojeni.db(), Pacient().id, podminky.spoj());
        t.commit();
      } catch (const EHX_Databaze &e) {
        // After a failed read the list is emptied, so rows of an earlier patient or filter are not
        // taken for the result.
        m_radky.clear();
        zprava(this, QMessageBox::Critical, QStringLiteral("Účty, cenové plány - Zobrazení přehledu"), e.zprava());
      }
    L_PrehledUctu->setText(L_PrehledUctuCaption + (filtr.prazdna() ? QString() : QStringLiteral(" (výběr)")));
    HX_FR_UCTY01->NactiHisUcty();
  } else {
    m_radky.clear();
    L_PrehledUctu->setText(L_PrehledUctuCaption);
    HX_FR_UCTY01->UvolniHisUcty();
  }
  // The table is rebuilt from `m_radky` one row for one, an agreement aktualniRadek relies on.
  // Until the loop ends the two may differ in length.
  m_model->removeRows(0, m_model->rowCount());
  for (int i = 0; i < m_radky.size(); ++i) {
    const auto &r = m_radky.at(i);
    QList<QStandardItem *> b;
    // The texts follow the column order set in the constructor. A receipt number of 0 shows as a
    // blank, and an invalid account carries a tick.
    for (const QString &t : {r.ucet.neplatny ? QStringLiteral("✓") : QString(), QString::number(r.ucet.rok),
                             r.cisDok ? QString::number(r.cisDok) : QString(), QString::number(r.ucet.mesic), r.ucet.ordinace,
                             r.ucet.icp, r.ucet.odb, r.ucet.stred})
      b << new QStandardItem(t);
    b.first()->setTextAlignment(Qt::AlignCenter);
    // The colour is set on each cell, as the items have no common setting for a row.
    if (r.ucet.zaloha)
      for (QStandardItem *it : b)
        it->setForeground(QBrush(Qt::red));
    m_model->appendRow(b);
    // A record with a null id asks for no particular account, so it must not match.
    if (r.ucet.id == rec.id && !rec.id.isNull())
      radek = i;
  }
  // When the wanted account is not listed, the last row is taken, which the query's order makes
  // the latest month. Five rows give index 4; an empty list gives -1 and no selection.
  if (radek < 0)
    radek = int(m_radky.size()) - 1;
  if (radek >= 0)
    G_Ucty->setCurrentIndex(m_model->index(radek, 0));
  // From here row changes count again. The account is loaded by one direct call, since the
  // selection above was silenced. An account in progress stays in the frame: ZobrazAktUcet checks
  // that itself, the branch for an empty list has to do it here.
  NacitaniPrehleduUctu = false;
  if (!m_radky.isEmpty())
    ZobrazAktUcet();
  else if (!HX_FR_UCTY01->ZmenaUctu_InProgress)
    HX_FR_UCTY01->UvolniAktUcet();
  UmozniZakazFunkce();
}

// Without a current row the index is -1 and an empty record comes back; callers recognise it by
// the null id or the empty kind. The upper bound covers the moments when the table still has more
// rows than `m_radky`.
TRec_Ucty THX_F_DESK0A::aktualniRadek() const {
  const int r = G_Ucty->currentIndex().row();
  return r >= 0 && r < m_radky.size() ? m_radky.at(r).ucet : TRec_Ucty{};
}

// An account being changed is never replaced by the one selected in the list.
void THX_F_DESK0A::ZobrazAktUcet() {
  if (HX_FR_UCTY01->ZmenaUctu_InProgress)
    return;
  Akt_Rec_Ucty = aktualniRadek();
  if (Akt_Rec_Ucty.id.isNull())
    HX_FR_UCTY01->UvolniAktUcet();
  else
    HX_FR_UCTY01->NactiAktUcet(Akt_Rec_Ucty);
}

// The list can be used only while the frame is browsing with no change in progress, so the user
// cannot move away from an unfinished account. Without a patient the grid is left as it is.
void THX_F_DESK0A::NastavAktRezim() {
  if (!PacientOtevren())
    return;
  G_Ucty->setEnabled(HX_FR_UCTY01->AktRezim == THX_F_UCTY01::RezimProhlizeniUctu && !HX_FR_UCTY01->ZmenaUctu_InProgress);
}

// Everything is switched off first and then only what the state allows is switched on, so each
// early return leaves a valid combination. With no patient nothing is on.
void THX_F_DESK0A::UmozniZakazFunkce() {
  const bool pacient = PacientOtevren();
  const bool zmena = HX_FR_UCTY01->ZmenaUctu_InProgress;
  const bool radky = !m_radky.isEmpty();
  const bool plan = aktualniRadek().typUcet == QLatin1String("P");
  for (QAction *a : {Act_Ucty_NovyUcet, Act_Ucty_NovyPlan, Act_Ucty_NovyUcetPlan_Kopie, Act_Ucty_NovyUcetZPlanu,
                     Act_Ucty_ZrusUcetPlan, Act_Ucty_ZneplatneniUcetPlan})
    a->setEnabled(false);
  if (!pacient)
    return;
  // With accounts listed, a change in progress leaves everything off. Otherwise all actions are on
  // except the copy of a plan into an account, which needs a plan ("P") as the current row.
  if (radky) {
    if (zmena)
      return;
    for (QAction *a : {Act_Ucty_NovyUcet, Act_Ucty_NovyPlan, Act_Ucty_NovyUcetPlan_Kopie, Act_Ucty_ZrusUcetPlan,
                       Act_Ucty_ZneplatneniUcetPlan})
      a->setEnabled(true);
    Act_Ucty_NovyUcetZPlanu->setEnabled(plan);
    return;
  }
  // An empty list offers just a new account and a new plan, as the other actions need an existing
  // row. While the first one is being written even these stay off.
  if (HX_FR_UCTY01->NovyUcet_InProgress)
    return;
  Act_Ucty_NovyUcet->setEnabled(true);
  Act_Ucty_NovyPlan->setEnabled(true);
}

// The zero and the empty record mean that the account starts without a pattern; the copying
// methods below pass a kind of copy and the source row.
void THX_F_DESK0A::NovyUcet() {
  if (pravoNovy(QStringLiteral("Účty, cenové plány - Nový účet")))
    HX_FR_UCTY01->ZalozUcet(0, {});
}

void THX_F_DESK0A::NovyPlan() {
  if (pravoNovy(QStringLiteral("Účty, cenové plány - Nový plán")))
    HX_FR_UCTY01->ZalozPlan(0, {});
}

void THX_F_DESK0A::NovyUcetPlanKopie() {
  if (!pravoNovy(QStringLiteral("Účty, cenové plány - Nový účet, plán kopie")))
    return;
  // The copy keeps the kind of its source: "U" makes an account, "P" a plan. An empty record, when
  // no row is current, makes neither.
  const TRec_Ucty r = aktualniRadek();
  if (r.typUcet == QLatin1String("U"))
    HX_FR_UCTY01->ZalozUcet(ZalozUcetPlanKopieUctuPlanu, r);
  else if (r.typUcet == QLatin1String("P"))
    HX_FR_UCTY01->ZalozPlan(ZalozUcetPlanKopieUctuPlanu, r);
}

void THX_F_DESK0A::NovyUcetZPlanu() {
  if (!pravoNovy(QStringLiteral("Účty, cenové plány - Nový účet z plánu")))
    return;
  // The kind is tested again here, so a row that is not a plan does nothing even if the action is
  // triggered.
  const TRec_Ucty r = aktualniRadek();
  if (r.typUcet == QLatin1String("P"))
    HX_FR_UCTY01->ZalozUcet(ZalozUcetKopieUctuZPlanu, r);
}

// Checks the right, reads the account again, tests its state, asks the user and only then writes.
// Refusals after the read, a No and a failed write all end in the reload at the bottom; a missing
// right or a failed read returns earlier.
void THX_F_DESK0A::ZneplatneniUctu() {
  if (HX_F_DMOPR && HX_F_DM &&
      !HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("UCTY_Zneplatneni")).a) {
    // The heading uses the title of the owning form, or of the window when there is no such form.
    // The marker " *" is dropped so that it does not appear in the middle of the heading.
    const QWidget *okno = ParentForm ? ParentForm.data() : window();
    HX_F_DMOPR->ZobrazChybuOpravneni(okno->windowTitle().remove(QStringLiteral(" *")) + QStringLiteral(" - zneplatnění účtu"));
    return;
  }
  // The listed row may be older than the database, so the account and its receipt are read again
  // and the tests below work with these fresh values.
  const TRec_Ucty radek = aktualniRadek();
  TRec_Ucty u;
  TRec_UctyDoklady d;
  try {
    hx::data::Transakce t(ADO_Spojeni.db());
    hx::ucty::NactiUcet(ADO_Spojeni.db(), radek.id, u, d);
    t.commit();
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, QStringLiteral("Zneplatnění účtu za ošetření pacienta"), e.zprava());
    return;
  }
  if (u.typUcet == QLatin1String("P")) {
    zprava(this, QMessageBox::Warning, QStringLiteral("Zneplatnění cenového plánu ošetření"),
           QStringLiteral("Cenový plán ošetření nelze zneplatnit!"));
  } else if (u.typUcet == QLatin1String("U") && !u.id.isNull()) {
    const QString titulek = QStringLiteral("Zneplatnění účtu za ošetření pacienta");
    // The order matters: an account without a receipt number is refused first, then one already
    // invalid, and only one that passes both leads to the question.
    if (d.cisDok == 0) {
      zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Účet za ošetření ještě nebyl vytištěn, nelze zneplatnit!"));
    } else if (u.neplatny) {
      zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Účet za ošetření pacienta je neplatný!"));
    } else if (zprava(this, QMessageBox::Warning, titulek,
                      QStringLiteral("Opravdu si přejete zneplatnit účet za ošetření číslo ") + QString::number(d.cisDok) +
                          QStringLiteral("?"),
                      true) == QMessageBox::Yes) {
      try {
        // The write has its own connection, prepared just before it is needed, apart from the one
        // that serves the reading.
        if (HX_F_DM)
          HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
        hx::ucty::ZneplatniUcet(ADO_SpojeniUpdate.db(), u.id);
      } catch (const EHX_Databaze &e) {
        // Said, not swallowed: the account stays valid and the user should know it.
        zprava(this, QMessageBox::Critical, titulek,
               QStringLiteral("Při pokusu o zneplatnění účtu došlo k chybě!\n") + e.zprava() +
                   QStringLiteral("\n\nÚčet nebyl zneplatněn!"));
      }
    }
  }
  // Runs after a refusal as well, so the list shows what the fresh read may have found changed.
  // The original row is passed on to stay selected.
  ZobrazUcty(radek);
}

// The dialog changes the filter only when confirmed, and just then is the list read again. If the
// current account does not meet the new filter, ZobrazUcty moves to the last row.
void THX_F_DESK0A::NastaveniVyberu() {
  THX_F_DESK0A1 dlg(this);
  if (dlg.FiltrUcty(HX_F_DESK0A_Filtr))
    ZobrazUcty(aktualniRadek());
}

// The dialog works on the grid itself; the layout is stored later, when FrameDestroy calls
// UlozNastaveniGridu.
void THX_F_DESK0A::NastaveniPrehledu() {
  THX_F_SYS01 dlg(this);
  dlg.ZmenaNastaveniPrehledu(G_Ucty, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
}

// May be called while another page is in front, so the patient and the card are handed to the
// frame here instead of relying on Aktivace. The frame does the recording, and its result is
// returned unchanged.
bool THX_F_DESK0A::ZaznamenejRegulacniPoplatek(const TRec_PojDoklady &doklad, const TRec_PojVykony &vykon,
                                               const TRec_Cenik &cenik) {
  HX_FR_UCTY01->PacientOtevren = PacientOtevren();
  const TRec_Kartoteka k = Pacient();
  if (k.id != 0)
    HX_FR_UCTY01->SetAkt_Rec_Kartoteka(k);
  const TRec_KartotekaEvidence ev = KartaPacienta();
  if (ev.id != 0)
    HX_FR_UCTY01->SetAkt_Rec_KartotekaEvidence(ev);
  const bool ok = HX_FR_UCTY01->ZaznamenejRegulacniPoplatek(doklad, vykon, cenik);
  // After a success the item grid becomes the control to return to, which Aktivace restores
  // through ObnovAktivniPrvek.
  if (ok)
    AktivniPrvek = HX_FR_UCTY01->G_PolozkyUcet;
  UmozniZakazFunkce();
  return ok;
}

// --- the filter dialog

THX_F_DESK0A1::THX_F_DESK0A1(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK0A1"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Přehled účtů za ošetření/cenových plánů ošetření - nastavení výběru"));
  auto *l = new QVBoxLayout(this);
  // Makes one group with a field for code ranges and two lines of help. It returns the layout
  // along with the field, because the workplace group gets a check box added later.
  const auto seznam = [&](const char *titulek, const char *nazev, const char *priklad) {
    auto *g = new QGroupBox(QString::fromUtf8(titulek), this);
    auto *v = new QVBoxLayout(g);
    auto *e = new QLineEdit(g);
    e->setObjectName(QString::fromLatin1(nazev));
    v->addWidget(e);
    v->addWidget(new QLabel(QStringLiteral("Zadejte kódy nebo rozsahy kódů oddělené čárkou."), g));
    v->addWidget(new QLabel(QString::fromUtf8(priklad), g));
    l->addWidget(g);
    return std::pair{e, v};
  };
  E_Strediska = seznam("Výběr středisek", "E_Strediska", "Například 140010,140015-140020,140030").first;
  E_Lekari = seznam("Výběr lékařů", "E_Lekari", "Například 32000001,32100001-32100999,32102002").first;
  // The group's name is derived from its first button: "RB_Platnost1" loses three characters in
  // front and one at the end, which gives "RG_Platnost". Buttons sharing a parent exclude each
  // other, so each pair needs its own group box to stay independent.
  const auto skupina = [&](const char *titulek, const char *n1, const char *t1, const char *n2, const char *t2) {
    auto *g = new QGroupBox(QString::fromUtf8(titulek), this);
    g->setObjectName(QStringLiteral("RG_") + QString::fromLatin1(n1).mid(3).chopped(1));
    auto *v = new QHBoxLayout(g);
    auto *a = new QRadioButton(QString::fromUtf8(t1), g);
    a->setObjectName(QString::fromLatin1(n1));
    auto *b = new QRadioButton(QString::fromUtf8(t2), g);
    b->setObjectName(QString::fromLatin1(n2));
    v->addWidget(a);
    v->addWidget(b);
    l->addWidget(g);
    return std::pair{a, b};
  };
  std::tie(RB_Platnost1, RB_Platnost2) =
      skupina("Platnost účtů", "RB_Platnost1", "Pouze platné doklady", "RB_Platnost2", "Všechny doklady");
  std::tie(RB_Stari1, RB_Stari2) = skupina("Stáří účtů", "RB_Stari1", "Pouze aktuální rok", "RB_Stari2", "Všechny doklady");
  auto [prac, v] = seznam("Výběr pracovišť", "E_Pracoviste", "Například 140010,140015-140020,140030");
  E_Pracoviste = prac;
  CB_PouzeAktualniPracoviste = new QCheckBox(QStringLiteral("Pouze aktuálně zvolené pracoviště"), this);
  CB_PouzeAktualniPracoviste->setObjectName(QStringLiteral("CB_PouzeAktualniPracoviste"));
  // Position 0 puts the box above the field it governs.
  v->insertWidget(0, CB_PouzeAktualniPracoviste);
  // A ticked box disables the field, and with that ZkontrolujRozsahyVyberu skips it, so a bad
  // range left there does not block OK.
  connect(CB_PouzeAktualniPracoviste, &QCheckBox::toggled, E_Pracoviste, &QWidget::setDisabled);
  for (QLineEdit *e : {E_Strediska, E_Lekari, E_Pracoviste})
    e->setMinimumWidth(380);
  hx::ui::PridejTlacitkaOkZavrit(this, l);
}

THX_F_DESK0A1::~THX_F_DESK0A1() = default;

// Only OK is checked; leaving the dialog any other way goes through even with bad ranges. After a
// failed check the result is reset to mrNone, so the refused OK does not remain as the dialog's
// answer, and false keeps the dialog open.
bool THX_F_DESK0A1::FormCloseQuery() {
  if (ModalResult() != mrOk)
    return true;
  if (hx::ucty::ZkontrolujRozsahyVyberu(this, {{E_Strediska, ZkontrolujRozsahKodu},
                                               {E_Lekari, ZkontrolujRozsahKodu},
                                               {E_Pracoviste, ZkontrolujRozsahKodu}}))
    return true;
  setModalResult(mrNone);
  return false;
}

// Fills the dialog from `f` and writes back only after OK, so a cancelled dialog leaves the filter
// untouched. The ranges have passed FormCloseQuery by then.
bool THX_F_DESK0A1::FiltrUcty(THX_F_DESK0A_Filtr &f) {
  E_Strediska->setText(f.Strediska);
  E_Lekari->setText(f.Lekari);
  E_Pracoviste->setText(f.Pracoviste);
  (f.Platnost == 2 ? RB_Platnost1 : RB_Platnost2)->setChecked(true);
  (f.TypStari == 2 ? RB_Stari1 : RB_Stari2)->setChecked(true);
  CB_PouzeAktualniPracoviste->setChecked(f.PouzeAktualniPracoviste);
  // The signal `toggled` comes only when the box changes, so the field's state is also set
  // directly to agree with the filter.
  E_Pracoviste->setDisabled(f.PouzeAktualniPracoviste);
  if (ShowModal() != mrOk)
    return false;
  f.Strediska = E_Strediska->text().trimmed();
  f.Lekari = E_Lekari->text().trimmed();
  // The text is kept even when the box disables the field, so the workplaces are there again once
  // the box is cleared.
  f.Pracoviste = E_Pracoviste->text().trimmed();
  // The first button of each pair, the narrower choice, is stored as 2 and the second as 1. On
  // loading, anything other than 2 selects the second button, so an unset value shows all the
  // accounts.
  f.Platnost = RB_Platnost1->isChecked() ? 2 : 1;
  f.TypStari = RB_Stari1->isChecked() ? 2 : 1;
  f.PouzeAktualniPracoviste = CB_PouzeAktualniPracoviste->isChecked();
  return true;
}
