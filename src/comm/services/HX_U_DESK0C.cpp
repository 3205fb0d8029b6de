// The desk's sick-leave page: the patient's certificates and the page of the chosen one.
#include "comm/services/HX_U_DESK0C.h"

#include "comm/services/HX_U_DESK0C1.h"
#include "comm/services/HX_U_ENeschopKom.h"
#include "comm/services/ulozeni_neschopenek.h"
#include "core/data/parametry_formularu.h"
#include "core/data/records_patients.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

using namespace hx::neschopenky;

namespace {
// Lists one patient's sick-leave certificates in a grid and keeps the certificate frame beside it
// on the chosen row. A reload runs through ZobrazNeschopenky, which gathers the conditions, reads
// the rows, fills the model, picks a row and hands it to the frame. The frame calls back through
// functions given to it in FrameCreate, to reload the list, lock the grid and switch the actions.
// NacitaniPrehleduNeschopenek silences selection changes during a reload, and m_aktivni keeps the
// actions off while the page is inactive. FrameCreate prepares the connection the reload reads
// from, so it comes before Aktivace.
const char *const kSloupce[] = {"eNeschop",     "Správce poj.", "Číslo neschopenky", "Datum vystavení",
                                "Zaměstnavatel", "Profese",      "Neschopen od",      "Neschopen do"};
// Field names by column position. headerData checks the section against the size of kSloupce alone
// and then indexes this array too, so both need the same length and order, as do the cases in
// data() and the widths in the page's constructor.
const char *const kPole[] = {"eNeschopenka",      "spravcePojisteni", "cisloRozhodnuti", "dpnDatumVystaveni",
                             "zamestnaniNazevZamestnavatele", "zamestnaniProfese", "dpnDatumNeschopenOd",
                             "dpnDatumNeschopenDo"};
// Lower bound of the list's width, shared by the panel's minimum, the restored splitter size and
// the cap set in resizeEvent.
constexpr int kMinSirkaSeznamu = 100;
// A null date gives an empty cell; 5 March 2024 gives "5.3.2024", without leading zeros.
QString den(TDateTime d) { return d.isNull() ? QString() : d.toDate().toString(QStringLiteral("d.M.yyyy")); }
} // namespace

namespace hx::neschopenky {

// The reset drops the view's current row and selection, so the caller has to choose a row again
// afterwards, as ZobrazNeschopenky does.
void TModelNeschopenek::nastav(const QList<TRec_Neschopenky> &radky) {
  beginResetModel();
  m_radky = radky;
  endResetModel();
}
// A valid parent means a child level, which a flat table does not have, hence 0 there and in
// columnCount.
int TModelNeschopenek::rowCount(const QModelIndex &p) const { return p.isValid() ? 0 : int(m_radky.size()); }
int TModelNeschopenek::columnCount(const QModelIndex &p) const { return p.isValid() ? 0 : int(std::size(kSloupce)); }
// Column 0 answers the check-state role alone and shows a mark without text; the other columns
// answer the display role alone. An index past the last row gives an empty value.
QVariant TModelNeschopenek::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= m_radky.size())
    return {};
  const TRec_Neschopenky &r = m_radky.at(index.row());
  if (index.column() == 0)
    return role == Qt::CheckStateRole ? QVariant(r.stavElPodani ? Qt::Checked : Qt::Unchecked) : QVariant();
  if (role != Qt::DisplayRole)
    return {};
  switch (index.column()) {
  case 1: return r.spravcepojisteni;
  case 2: return r.cisloRozhodnuti;
  case 3: return den(r.dpnDatumVystaveni);
  case 4: return r.zamestnaniNazevZamestnavatele;
  case 5: return r.zamestnaniProfese;
  case 6: return den(r.dpnDatumNeschopenOd);
  case 7: return den(r.dpnDatumNeschopenDo);
  }
  return {};
}
// RoleNazevPole returns the field name of a column instead of its caption, so code working with
// the grid can identify a column independently of the displayed text.
QVariant TModelNeschopenek::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(std::size(kSloupce)))
    return {};
  if (role == hx::ui::RoleNazevPole)
    return QString::fromLatin1(kPole[section]);
  return role == Qt::DisplayRole ? QVariant(QString::fromUtf8(kSloupce[section])) : QVariant();
}

// Each right is tested on its own: a user with full view of OPRICP but not of the other two gets
// two conditions, on the workplace and the surgery. The values travel in the result beside the
// SQL, so the two have to be passed on together.
TPodminka PodminkyPravNeschopenek() {
  TPodminky podminky;
  if (!HX_F_DMOPR || !HX_F_DM)
    return {};
  const QString u = HX_F_DM->Rec_Akt_Uzivatel.UserName;
  const QList<QPair<const char *, const char *>> prava = {
      {"OPRICP", "Neschopenky.icp"}, {"OPRPRAC", "Neschopenky.pracoviste"}, {"OPRORD", "Neschopenky.ordinace"}};
  for (const auto &[kod, sloupec] : prava)
    if (!HX_F_DMOPR->OpravneniDataVse(u, QLatin1String(kod), OpravneniProhlizeni))
      podminky.pridej(
          HX_F_DMOPR->OpravneniDataListSQLPodminka(u, QLatin1String(kod), OpravneniProhlizeni, QLatin1String(sloupec)));
  return podminky.spoj();
}

// Only the factory is stored here; a page is built when the factory is called, with the given
// widget as its parent.
void RegistrujStranuNeschopenek() {
  desk::tovarnyStran().insert(QStringLiteral("THX_F_DESK0C"), [](QWidget *vlastnik) { return new THX_F_DESK0C(vlastnik); });
}

} // namespace hx::neschopenky

// The order of building matters: the certificate frame has to exist before the toolbar and the
// menu, because both take over some of its actions, and the model has to be set before the header
// widths and the selection signal.
THX_F_DESK0C::THX_F_DESK0C(QWidget *parent) : TStranaDesky(parent) {
  setObjectName(QStringLiteral("HX_FR_DESK0C"));
  const auto akce = [this](const char *jmeno, const QString &text, const QString &napoveda, QKeySequence k = {}) {
    QAction *a = hx::ui::akceOkna(this, jmeno, text, napoveda, k);
    // The shortcut works only while the focus is in this page or its children, so F3, F4 and F5 do
    // not collide with the same keys elsewhere in the window.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return a;
  };
  Act_Neschopenky_OpravaNeschopenky = akce("Act_Neschopenky_OpravaNeschopenky", QStringLiteral("Oprava neschopenky"),
                                           QStringLiteral("Oprava neschopenky"), QKeySequence(Qt::Key_F3));
  Act_Neschopenky_NovaNeschopenka = akce("Act_Neschopenky_NovaNeschopenka", QStringLiteral("Nová neschopenka"),
                                         QStringLiteral("Nová neschopenka"), QKeySequence(Qt::Key_F4));
  Act_Neschopenky_PrevzetiNeschopenky = akce("Act_Neschopenky_PrevzetiNeschopenky", QStringLiteral("Převzetí neschopenky"),
                                             QStringLiteral("Převzetí neschopenky"));
  Act_Neschopenky_ZruseniNeschopenky = akce("Act_Neschopenky_ZruseniNeschopenky", QStringLiteral("Zrušení neschopenky"),
                                            QStringLiteral("Zrušení neschopenky"), QKeySequence(Qt::Key_F5));
  Act_Neschopenky_Nastaveni = akce("Act_Neschopenky_Nastaveni", QStringLiteral("Nastavení přehledu"),
                                   QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  Act_Neschopenky_Filtr = akce("Act_Neschopenky_Filtr", QStringLiteral("Nastavení výběru"), QStringLiteral("Nastavení výběru"));
  Act_Neschopenky_Aktualizace = akce("Act_Neschopenky_Aktualizace", QStringLiteral("Aktualizace"),
                                     QStringLiteral("Aktualizace přehledu"));

  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  S_Panely = new QSplitter(Qt::Horizontal, this);
  S_Panely->setObjectName(QStringLiteral("S_Panely"));
  P_Left = new QWidget(S_Panely);
  P_Left->setObjectName(QStringLiteral("P_Left"));
  P_Left->setMinimumWidth(kMinSirkaSeznamu);
  auto *lv = new QVBoxLayout(P_Left);
  lv->setContentsMargins(0, 0, 0, 0);
  L_PrehledNeschopenek = new QLabel(QStringLiteral("Přehled potvrzení prac. neschopností"), P_Left);
  L_PrehledNeschopenek->setObjectName(QStringLiteral("L_PrehledNeschopenek"));
  // The plain caption is kept because ZobrazNeschopenky builds the label from it each time;
  // appending to the label's own text would repeat the suffix with every reload.
  L_PrehledNeschopenekCaption = L_PrehledNeschopenek->text();
  lv->addWidget(L_PrehledNeschopenek);
  G_Neschopenky = new TVkDBGrid(P_Left);
  G_Neschopenky->setObjectName(QStringLiteral("G_Neschopenky"));
  G_Neschopenky->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Neschopenky->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Neschopenky->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_model = new TModelNeschopenek(this);
  G_Neschopenky->setModel(m_model);
  // One width per column, in the order of kSloupce. The header has sections to resize only once
  // the model is set.
  const int sirky[] = {60, 80, 140, 95, 160, 110, 95, 95};
  for (int i = 0; i < int(std::size(sirky)); ++i)
    G_Neschopenky->horizontalHeader()->resizeSection(i, sirky[i]);
  lv->addWidget(G_Neschopenky, 1);
  P_Main = new QWidget(S_Panely);
  P_Main->setObjectName(QStringLiteral("P_Main"));
  auto *mv = new QVBoxLayout(P_Main);
  mv->setContentsMargins(0, 0, 0, 0);
  HX_FR_NESCHOP01 = new THX_F_NESCHOP01(P_Main);
  mv->addWidget(HX_FR_NESCHOP01);
  S_Panely->addWidget(P_Left);
  S_Panely->addWidget(P_Main);
  // Extra width goes to the certificate on the right when the window grows, while the list keeps
  // its size.
  S_Panely->setStretchFactor(1, 1);
  // The toolbar stands over the whole page, not over the narrow list, where it folded its actions away; the
  // certificate's own save and back follow the list actions, as on the other pages that edit a record.
  auto *lista = new QToolBar(this);
  lista->setObjectName(QStringLiteral("TB_Neschopenky"));
  lista->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (QAction *a : {Act_Neschopenky_NovaNeschopenka, Act_Neschopenky_PrevzetiNeschopenky, Act_Neschopenky_OpravaNeschopenky,
                     Act_Neschopenky_ZruseniNeschopenky})
    lista->addAction(a);
  lista->addSeparator();
  // Save and back belong to the frame, which also decides when they are enabled; they are missing
  // from akceStrany for that reason.
  lista->addAction(HX_FR_NESCHOP01->Act_Neschopenky_UlozeniNeschopenky);
  lista->addAction(HX_FR_NESCHOP01->Act_Neschopenky_ZpetNeschopenka);
  l->addWidget(lista);
  l->addWidget(S_Panely);

  PABar_Neschopenky = new QMenu(QStringLiteral("Neschopenky"), this);
  PABar_Neschopenky->setObjectName(QStringLiteral("PABar_Neschopenky"));
  THX_F_NESCHOP01 *f = HX_FR_NESCHOP01;
  for (QAction *a : {Act_Neschopenky_OpravaNeschopenky, Act_Neschopenky_NovaNeschopenka, Act_Neschopenky_PrevzetiNeschopenky,
                     Act_Neschopenky_ZruseniNeschopenky})
    PABar_Neschopenky->addAction(a);
  PABar_Neschopenky->addSeparator();
  PABar_Neschopenky->addAction(f->Act_Neschopenky_UlozeniNeschopenky);
  PABar_Neschopenky->addAction(f->Act_Neschopenky_ZpetNeschopenka);
  PABar_Neschopenky->addSeparator();
  for (QAction *a : {f->Act_Neschopenky_TiskNeschopenky, f->Act_Neschopenky_UkonceniNeschopenky,
                     f->Act_Neschopenky_PredaniNeschopenky, f->Act_Neschopenky_eNeschopAktualizace})
    PABar_Neschopenky->addAction(a);
  PABar_Neschopenky->addSeparator();
  PABar_Neschopenky->addAction(f->Act_Neschopenky_eNeschopOdeslani);
  PABar_Neschopenky->addSeparator();
  PABar_Neschopenky->addAction(f->Act_Neschopenky_LogENeschop);
  PABar_Neschopenky->addSeparator();
  PABar_Neschopenky->addAction(Act_Neschopenky_Aktualizace);
  PABar_Neschopenky->addSeparator();
  PABar_Neschopenky->addAction(Act_Neschopenky_Nastaveni);
  PABar_Neschopenky->addAction(Act_Neschopenky_Filtr);
  G_Neschopenky->setContextMenuPolicy(Qt::CustomContextMenu);
  // The grid is a scroll area, so the signal's position is relative to the viewport; mapping it
  // from the grid itself would shift the menu by the header.
  connect(G_Neschopenky, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PABar_Neschopenky->exec(G_Neschopenky->viewport()->mapToGlobal(p)); });

  // Edit, takeover and cancellation go straight to the frame, which owns the edited certificate;
  // the page learns of the result through the callbacks set in FrameCreate.
  connect(Act_Neschopenky_OpravaNeschopenky, &QAction::triggered, f, &THX_F_NESCHOP01::OpravaNeschopenky);
  connect(Act_Neschopenky_NovaNeschopenka, &QAction::triggered, this, &THX_F_DESK0C::NovaNeschopenka);
  connect(Act_Neschopenky_PrevzetiNeschopenky, &QAction::triggered, f, &THX_F_NESCHOP01::PrevzetiNeschopenky);
  connect(Act_Neschopenky_ZruseniNeschopenky, &QAction::triggered, f, &THX_F_NESCHOP01::ZruseniNeschopenky);
  connect(Act_Neschopenky_Nastaveni, &QAction::triggered, this, [this] {
    THX_F_SYS01 okno(this);
    okno.ZmenaNastaveniPrehledu(G_Neschopenky, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  });
  // The inner block destroys the dialog, which stores its window position, before the list is
  // reloaded. A cancelled dialog leaves the list as it was.
  connect(Act_Neschopenky_Filtr, &QAction::triggered, this, [this] {
    bool ok = false;
    {
      THX_F_DESK0C1 okno(this);
      ok = okno.FiltrVysledky(HX_F_DESK0C_Filtr);
    }
    if (!ok)
      return;
    const int i = G_Neschopenky->currentIndex().row();
    // The conditional expression yields a copy of the row. That matters because ZobrazNeschopenky
    // replaces the model's rows and would leave a reference into them dangling.
    ZobrazNeschopenky(i >= 0 && i < m_model->radky().size() ? m_model->radky().at(i) : TRec_Neschopenky{});
  });
  connect(Act_Neschopenky_Aktualizace, &QAction::triggered, this, [this] { ZobrazNeschopenky(Akt_Rec_Neschopenky); });
  // setModel gives the grid a new selection model, so this connection has to follow it, and
  // replacing the model later would need a new one. Row changes are ignored during a reload, which
  // hands over its row itself, and during an edit, whose certificate must not be swapped.
  connect(G_Neschopenky->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!NacitaniPrehleduNeschopenek && !HX_FR_NESCHOP01->ZmenaNeschopenky_InProgress)
      predejAktualniRadek();
  });
  // The page starts inactive; UmozniZakazFunkce enables the actions after Aktivace has set
  // m_aktivni.
  for (QAction *a : akceStrany())
    a->setEnabled(false);
}

THX_F_DESK0C::~THX_F_DESK0C() = default;

// The actions owned by the page, switched off together in the constructor and in Deaktivace. A new
// page action has to be added here, or it stays live on an inactive page.
QList<QAction *> THX_F_DESK0C::akceStrany() const {
  return {Act_Neschopenky_OpravaNeschopenky, Act_Neschopenky_NovaNeschopenka, Act_Neschopenky_PrevzetiNeschopenky,
          Act_Neschopenky_ZruseniNeschopenky, Act_Neschopenky_Nastaveni, Act_Neschopenky_Filtr,
          Act_Neschopenky_Aktualizace};
}

// The frame receives its callbacks, grid and model before SetFunkcnostKarta is called. The
// callbacks capture this page, so FrameDestroy has to clear them.
void THX_F_DESK0C::FrameCreate(QWidget *Form) {
  TStranaDesky::FrameCreate(Form);
  THX_F_NESCHOP01 *f = HX_FR_NESCHOP01;
  f->FrameCreate(Form);
  f->SetFunction_ParentObject_GetPacientOtevren([this] { return PacientOtevren(); });
  f->SetProcedure_ParentObject_NastavAktRezim([this] { NastavAktRezim(); });
  f->SetProcedure_ParentObject_UmozniZakazFunkce([this] { UmozniZakazFunkce(); });
  f->SetProcedure_ParentObject_ZobrazNeschopenky([this](TRec_Neschopenky &r) { ZobrazNeschopenky(r); });
  f->SetGrid_ParentObject_PrehledNeschopenek(G_Neschopenky);
  f->SetData_ParentObject_DataPrehledNeschopenek(m_model);
  f->SetFunkcnostKarta();
  // The list is read through ADO_Spojeni, so it is set up here, before any activation reloads the
  // list.
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni, true);
  NactiNastaveniGridu(this, G_Neschopenky);
  TRec_Params p{objectName(), QStringLiteral("Prehled_Width"), {}};
  // A missing or non-numeric width reads as 0 and falls back to 260; a stored 40 is raised to 100.
  // The 1100 is just a weight, as the splitter fits both sizes to its real width.
  const int sirka = NactiParametr(p) ? p.paramValue.toInt() : 0;
  S_Panely->setSizes({qMax(kMinSirkaSeznamu, sirka > 0 ? sirka : 260), 1100});
  HX_F_DESK0C_Filtr.NactiParametry(objectName());
}

void THX_F_DESK0C::PacientPredan() { HX_FR_NESCHOP01->SetAkt_Rec_Kartoteka(Pacient()); }

// Undoes FrameCreate. The callbacks, grid and model are taken from the frame before its own
// FrameDestroy, so it cannot call back into a page being closed. The settings are saved while the
// grid and panel still exist, and the base class comes last.
void THX_F_DESK0C::FrameDestroy() {
  THX_F_NESCHOP01 *f = HX_FR_NESCHOP01;
  f->SetFunction_ParentObject_GetPacientOtevren({});
  f->SetProcedure_ParentObject_NastavAktRezim({});
  f->SetProcedure_ParentObject_UmozniZakazFunkce({});
  f->SetProcedure_ParentObject_ZobrazNeschopenky({});
  f->SetGrid_ParentObject_PrehledNeschopenek(nullptr);
  f->SetData_ParentObject_DataPrehledNeschopenek(nullptr);
  f->FrameDestroy();
  UlozNastaveniGridu(this, G_Neschopenky);
  HX_F_DESK0C_Filtr.UlozParametry(objectName());
  UlozParametr(TRec_Params{objectName(), QStringLiteral("Prehled_Width"), QString::number(P_Left->width())});
  TStranaDesky::FrameDestroy();
}

// Without an open patient no query runs and the list becomes empty. The record serves only by its
// id, to find the row again after the reload; a null id selects the last row.
void THX_F_DESK0C::ZobrazNeschopenky(const TRec_Neschopenky &rec) {
  // Filling the model and setting the current row both move the selection; the flag keeps those
  // intermediate changes from reaching the frame.
  NacitaniPrehleduNeschopenek = true;
  QList<TRec_Neschopenky> radky;
  // The filter enters as plain SQL text, while the rights bring bound values. The text is also
  // used below to mark the caption, even when no patient is open.
  const QString filtr = HX_F_DESK0C_Filtr.SestavFiltrSQL();
  if (PacientOtevren()) {
    QStringList podminky;
    if (!filtr.isEmpty())
      podminky << filtr;
    const TPodminka prava = PodminkyPravNeschopenek();
    if (!prava.prazdna())
      podminky << prava.sql;
    // After a database error the message is shown and the rows stay empty, so the method still
    // runs to its end, clears the flag and releases the frame's certificate.
    try {
      radky = NactiNeschopenkyPacienta(ADO_Spojeni.db(), Pacient().id, podminky, prava.hodnoty);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přehled potvrzení prac. neschopností"), e.zprava()});
    }
  }
  m_model->nastav(radky);
  // With five rows the choice starts at index 4; if the wanted id stands at index 1, the loop
  // changes it to 1. An id no longer in the list leaves the last row chosen, and an empty list
  // gives -1.
  int radek = radky.isEmpty() ? -1 : int(radky.size()) - 1;
  if (!rec.id.isNull())
    for (int i = 0; i < radky.size(); ++i)
      if (radky[i].id == rec.id)
        radek = i;
  if (radek >= 0)
    G_Neschopenky->setCurrentIndex(m_model->index(radek, 1));
  L_PrehledNeschopenek->setText(filtr.isEmpty() ? L_PrehledNeschopenekCaption
                                                : L_PrehledNeschopenekCaption + QStringLiteral(" (výběr)"));
  // The row is handed over explicitly because its selection signal was suppressed. The actions
  // follow last, since their state depends on the new row count.
  NacitaniPrehleduNeschopenek = false;
  predejAktualniRadek();
  UmozniZakazFunkce();
}

// No current row gives -1, which makes the frame release its certificate instead of keeping one
// that is no longer listed.
void THX_F_DESK0C::predejAktualniRadek() {
  const int i = G_Neschopenky->currentIndex().row();
  if (i >= 0 && i < m_model->radky().size())
    HX_FR_NESCHOP01->NactiAktNeschopenku(m_model->radky().at(i));
  else
    HX_FR_NESCHOP01->UvolniAktNeschopenku();
}

// The grid can be used only in viewing mode with no change in progress, so the user cannot walk to
// another certificate during an edit. Without a patient its state is left alone.
void THX_F_DESK0C::NastavAktRezim() {
  if (!PacientOtevren())
    return;
  const THX_F_NESCHOP01 *f = HX_FR_NESCHOP01;
  G_Neschopenky->setEnabled(f->AktRezim == THX_F_NESCHOP01::RezimProhlizeniNeschopenky && !f->ZmenaNeschopenky_InProgress);
}

// The frame may call this through its callback at any time, so the check of m_aktivni keeps an
// inactive page from getting its actions back. Settings, filter and refresh need no patient; the
// four editing actions need a patient and viewing mode.
void THX_F_DESK0C::UmozniZakazFunkce() {
  if (!m_aktivni)
    return;
  const THX_F_NESCHOP01 *f = HX_FR_NESCHOP01;
  for (QAction *a : {Act_Neschopenky_Nastaveni, Act_Neschopenky_Filtr, Act_Neschopenky_Aktualizace})
    a->setEnabled(true);
  const QList<QAction *> ctyri{Act_Neschopenky_NovaNeschopenka, Act_Neschopenky_PrevzetiNeschopenky,
                               Act_Neschopenky_OpravaNeschopenky, Act_Neschopenky_ZruseniNeschopenky};
  if (!PacientOtevren() || f->AktRezim != THX_F_NESCHOP01::RezimProhlizeniNeschopenky) {
    for (QAction *a : ctyri)
      a->setEnabled(false);
    return;
  }
  Act_Neschopenky_NovaNeschopenka->setEnabled(true);
  Act_Neschopenky_PrevzetiNeschopenky->setEnabled(true);
  // Creating and taking over work on an empty list, but editing and cancelling need a row. During
  // a change over a non-empty list neither branch applies, and these two actions keep their state.
  if (m_model->rowCount() == 0) {
    Act_Neschopenky_OpravaNeschopenky->setEnabled(false);
    Act_Neschopenky_ZruseniNeschopenky->setEnabled(false);
  } else if (!f->ZmenaNeschopenky_InProgress) {
    Act_Neschopenky_OpravaNeschopenky->setEnabled(true);
    Act_Neschopenky_ZruseniNeschopenky->setEnabled(true);
  }
}

void THX_F_DESK0C::NovaNeschopenka() { HX_FR_NESCHOP01->ZalozNeschopenku(); }

// With no patient an empty record is passed, so the reload clears the list and looks for no
// certificate.
void THX_F_DESK0C::AktualizaceKarty() {
  NastavAktRezim();
  ZobrazNeschopenky(PacientOtevren() ? Akt_Rec_Neschopenky : TRec_Neschopenky{});
}

// m_aktivni has to be set first, because UmozniZakazFunkce does nothing without it.
void THX_F_DESK0C::Aktivace() {
  m_aktivni = true;
  THX_F_NESCHOP01 *f = HX_FR_NESCHOP01;
  // With a change in progress the list is not reloaded: a reload would hand a row to the frame
  // over the unsaved certificate. The viewing mode is left unset for the same reason.
  if (!f->MaRozpracovanouZmenu()) {
    ZobrazNeschopenky(Akt_Rec_Neschopenky);
    f->AktRezim = THX_F_NESCHOP01::RezimProhlizeniNeschopenky;
  }
  NastavAktRezim();
  f->AktivaceNESCHOP();
  UmozniZakazFunkce();
  // The page lends its settings and filter actions to the parent form; Deaktivace returns the same
  // pair, built by the same method.
  hx::desk::PujcTlacitka(ParentForm, pujcenaTlacitka());
}

hx::desk::TPujcenaTlacitka THX_F_DESK0C::pujcenaTlacitka() const {
  hx::desk::TPujcenaTlacitka t;
  t.prehled = Act_Neschopenky_Nastaveni;
  t.filtr = Act_Neschopenky_Filtr;
  return t;
}

void THX_F_DESK0C::resizeEvent(QResizeEvent *e) {
  TStranaDesky::resizeEvent(e);
  // The certificate beside the list always keeps a strip to be seen and dragged back.
  P_Left->setMaximumWidth(qMax(kMinSirkaSeznamu, width() - 20));
}

// Leaving the page is not refused, even with an unsaved certificate; that question is asked in
// UzavreniPacienta. The flag is cleared first, so a callback from the frame cannot enable the
// actions again.
bool THX_F_DESK0C::Deaktivace() {
  m_aktivni = false;
  for (QAction *a : akceStrany())
    a->setEnabled(false);
  HX_FR_NESCHOP01->DeaktivaceNESCHOP();
  hx::desk::VratTlacitka(ParentForm, pujcenaTlacitka());
  return true;
}

// False keeps the patient open. A running communication refuses outright, before the question
// about unsaved data, because discarding the certificate would not stop the call.
bool THX_F_DESK0C::UzavreniPacienta() {
  THX_F_NESCHOP01 *f = HX_FR_NESCHOP01;
  // A call to the administration waits for its answer: the answer belongs on the certificate it was sent for.
  if (f->KomunikaceNeschopenky_InProgress || hx::eneschop::KomunikaceProbiha()) {
    PrenesDopredu();
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Uzavření pacienta"),
                                QStringLiteral("Probíhá komunikace s ČSSZ.\n\nPacienta nelze uzavřít, dokud komunikace "
                                               "neskončí.")});
    return false;
  }
  if (!f->ZmenaNeschopenky_InProgress)
    return true;
  // The page comes to the front first, so the user sees the certificate the question is about.
  PrenesDopredu();
  if (!hx::neschopenky::dotazVarovani(
          this, QStringLiteral("Uzavření rozepsaného potvrzení pracovní neschopnosti"),
          QStringLiteral("Opravdu si přejete uzavřít rozepsané potvrzení pracovní neschopnosti bez uložení?")))
    return false;
  // Reached only after the user agreed to lose the changes: the edit is closed first and the
  // certificate released after it.
  f->UzavreniNeschopenky();
  f->UvolniAktNeschopenku();
  return true;
}
