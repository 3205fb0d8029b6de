// The travel logs overview.
#include "economics/HX_U_JIZDY01.h"

#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/parametry_formularu.h"
#include "core/session/HX_U_DMOPR.h"
#include "desk/strany.h"
#include "economics/HX_U_JIZDY02.h"
#include "economics/HX_U_VYKAZYJIZD01.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtGui/QStandardItemModel>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

// Shows the stored travel logs in a list beside a frame that displays and edits the log under the
// cursor. NactiPrehledVykazu builds the query from the user's data rights and the filter, fills
// the list and places the cursor; poPosunu then passes that log to the frame. The frame answers
// through callbacks that reload the list, lock it during editing and switch the actions. Vykazy
// and the grid's model hold the same logs row by row, and the cursor, the selection and the copy
// all depend on that match. Settings are loaded in the constructor and stored in the destructor.
HX_FORMULAR(THX_F_JIZDY01, HX_F_JIZDY01)

namespace {
const QString kTitulek = QStringLiteral("Evidence jízd");
const QString kPrehled = QStringLiteral("Přehled výkazů jízd");
// The code of the right asked for viewing in ZobrazVykazyJizd and for cancelling in ZrusVykaz.
const QString kPravo = QStringLiteral("JIZDY");
} // namespace

THX_F_JIZDY01::THX_F_JIZDY01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_JIZDY01"));
  // Closing the window deletes the object, so the destructor is the place where the settings are
  // stored.
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(kTitulek);
  setFormStyle(fsMDIChild);
  const auto akce = [this](const char *nazev, const QString &text, const QKeySequence &klavesa = {}) {
    return hx::ui::akceOkna(this, nazev, text, {}, klavesa, hx::ui::VolbaAkce::TipZTitulku);
  };
  Act_Vykazy_NovyVykaz = akce("Act_Vykazy_NovyVykaz", QStringLiteral("Nový výkaz jízd"), QKeySequence(Qt::SHIFT | Qt::Key_F4));
  Act_Vykazy_NovyVykaz_Kopie = akce("Act_Vykazy_NovyVykaz_Kopie", QStringLiteral("Nový výkaz jízd - kopie"));
  Act_Vykazy_ZrusVykaz = akce("Act_Vykazy_ZrusVykaz", QStringLiteral("Zrušení výkazu jízd"), QKeySequence(Qt::SHIFT | Qt::Key_F5));
  Act_Vykazy_Tri1 = akce("Act_Vykazy_Tri1", QStringLiteral("Třídění 1"));
  Act_Vykazy_Tri2 = akce("Act_Vykazy_Tri2", QStringLiteral("Třídění 2"));
  Act_Vykazy_Tri3 = akce("Act_Vykazy_Tri3", QStringLiteral("Třídění 3"));
  Act_Vykazy_Aktualizovat = akce("Act_Vykazy_Aktualizovat", QStringLiteral("Aktualizovat"));
  Act_Vykazy_Nastaveni = akce("Act_Vykazy_Nastaveni", QStringLiteral("Nastavení přehledu"));
  Act_Vykazy_Filtr = akce("Act_Vykazy_Filtr", QStringLiteral("Nastavení výběru"));
  // Escape closes the overview only while the frame is in its viewing mode; UmozniZakazFunkce
  // disables the action otherwise.
  Act_Vykazy_Konec = akce("Act_Vykazy_Konec", QStringLiteral("Konec"), Qt::Key_Escape);
  connect(Act_Vykazy_NovyVykaz, &QAction::triggered, this, &THX_F_JIZDY01::NovyVykaz);
  connect(Act_Vykazy_NovyVykaz_Kopie, &QAction::triggered, this, &THX_F_JIZDY01::NovyVykazKopie);
  connect(Act_Vykazy_ZrusVykaz, &QAction::triggered, this, &THX_F_JIZDY01::ZrusVykaz);
  // The list keeps its order by the first journey; the choice is only remembered.
  for (const auto &[a, t] : {std::pair{Act_Vykazy_Tri2, 0}, std::pair{Act_Vykazy_Tri3, 1}, std::pair{Act_Vykazy_Tri1, 2}})
    connect(a, &QAction::triggered, this, [this, t] {
      // The reload gets the current log so that the cursor can return to it.
      Trideni = t;
      NactiPrehledVykazu(Akt_Rec_VykazyJizd);
    });
  connect(Act_Vykazy_Aktualizovat, &QAction::triggered, this, [this] { NactiPrehledVykazu(Akt_Rec_VykazyJizd); });
  connect(Act_Vykazy_Nastaveni, &QAction::triggered, this, [this] {
    // The settings window exists only for this one call: it is created, used if it came into
    // being, and released again.
    Vytvor_HX_F_SYS01();
    if (HX_F_SYS01)
      HX_F_SYS01->ZmenaNastaveniPrehledu(G_VykazyJizd, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    Uvolni_HX_F_SYS01();
  });
  connect(Act_Vykazy_Filtr, &QAction::triggered, this, &THX_F_JIZDY01::NastaveniVyberu);
  connect(Act_Vykazy_Konec, &QAction::triggered, this, [this] { Zavri(); });

  auto *hlavni = new QVBoxLayout(this);
  auto *tb = new QToolBar(this);
  tb->setObjectName(QStringLiteral("TB_EvidenceJizd"));
  tb->addAction(Act_Vykazy_NovyVykaz);
  tb->addAction(Act_Vykazy_NovyVykaz_Kopie);
  tb->addAction(Act_Vykazy_ZrusVykaz);
  auto *menu = new QMenu(QStringLiteral("Evidence jízd"), this);
  menu->setObjectName(QStringLiteral("M_EvidenceJizd"));
  menu->addActions({Act_Vykazy_NovyVykaz, Act_Vykazy_NovyVykaz_Kopie, Act_Vykazy_ZrusVykaz});
  QMenu *trideni = menu->addMenu(QStringLiteral("Volba třídění"));
  trideni->addActions({Act_Vykazy_Tri1, Act_Vykazy_Tri2, Act_Vykazy_Tri3});
  menu->addActions({Act_Vykazy_Aktualizovat, Act_Vykazy_Nastaveni, Act_Vykazy_Filtr});
  menu->addSeparator();
  menu->addAction(Act_Vykazy_Konec);
  tb->addSeparator();
  // The toolbar gets the menu's own action, so the same menu opens from there without a second set
  // of entries.
  tb->addAction(menu->menuAction());
  hlavni->addWidget(tb);

  auto *delic = new QSplitter(Qt::Horizontal, this);
  auto *levy = new QWidget(delic);
  auto *lv = new QVBoxLayout(levy);
  lv->setContentsMargins(0, 0, 0, 0);
  L_PrehledVykazu = new QLabel(kPrehled, levy);
  L_PrehledVykazu->setObjectName(QStringLiteral("L_PrehledVykazu"));
  m_popisek = kPrehled;
  lv->addWidget(L_PrehledVykazu);
  G_VykazyJizd = new TVkDBGrid(levy);
  G_VykazyJizd->setObjectName(QStringLiteral("G_VykazyJizd"));
  // Labels and field names pair by position, and NactiPrehledVykazu appends its ten cells in this
  // order too. A new column has to be added in all three places, and in the widths below.
  m_model = hx::desk::ModelPrehledu(this,
                                    {QStringLiteral("Rok"), QStringLiteral("Měsíc"), QStringLiteral("Datum"), QStringLiteral("Pracoviště"),
                                     QStringLiteral("IČP"), QStringLiteral("Odb."), QStringLiteral("Střed."), QStringLiteral("Ordinace"),
                                     QStringLiteral("P.symbol"), QStringLiteral("Dat., čas zpracování dok.")},
                                    {"rok", "mesic", "minDat", "pracoviste", "icp", "odb", "stred", "ordinace", "psymbol",
                                     "datCasZpracovani"});
  G_VykazyJizd->setModel(m_model);
  G_VykazyJizd->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Several logs can be selected at once; vybrane passes them to the frame.
  G_VykazyJizd->setSelectionMode(QAbstractItemView::ExtendedSelection);
  G_VykazyJizd->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Year, month, ordinace and psymbol are hidden, which leaves column 2, the date, as the first
  // visible one.
  for (const int s : {0, 1, 7, 8})
    G_VykazyJizd->NastavViditelnostSloupce(s, false);
  for (int i = 0; const int sirka : {40, 40, 78, 70, 70, 40, 56, 64, 60, 130})
    G_VykazyJizd->NastavSirkuSloupce(i++, sirka);
  lv->addWidget(G_VykazyJizd);
  FR_VykazyJizd = new THX_F_VYKAZYJIZD01(delic);
  delic->addWidget(levy);
  delic->addWidget(FR_VykazyJizd);
  delic->setStretchFactor(1, 3);
  delic->setSizes({330, 1000});
  hlavni->addWidget(delic, 1);
  // The menu consists of the grid's own actions, some of them borrowed from the frame, so the
  // frame has to be created before this point.
  G_VykazyJizd->setContextMenuPolicy(Qt::ActionsContextMenu);
  G_VykazyJizd->addActions({Act_Vykazy_NovyVykaz, Act_Vykazy_NovyVykaz_Kopie, Act_Vykazy_ZrusVykaz,
                            FR_VykazyJizd->Act_Vykazy_OpravaZahlavi, FR_VykazyJizd->Act_Vykazy_UlozeniVykazu,
                            FR_VykazyJizd->Act_Vykazy_ZpetVykaz, FR_VykazyJizd->Act_Vykazy_TiskVykazu});

  FR_VykazyJizd->FrameCreate(this);
  // The callbacks capture this window, so the destructor has to empty them before the frame is
  // shut down.
  FR_VykazyJizd->SetProcedure_ParentObject_NastavAktRezim([this] { NastavAktRezim(); });
  FR_VykazyJizd->SetProcedure_ParentObject_UmozniZakazFunkce([this] { UmozniZakazFunkce(); });
  FR_VykazyJizd->SetProcedure_ParentObject_ZobrazVykazyJizd([this](const TRec_VykazyJizd &r) { ZobrazVykazyJizd(r); });
  FR_VykazyJizd->SetGrid_ParentObject_PrehledVykazuJizd(G_VykazyJizd);
  // The frame asks for the selection at the moment it needs it, so it never works with a stale
  // copy of the list.
  FR_VykazyJizd->SetData_ParentObject_DataPrehledVykazuJizd([this] { return vybrane(); });
  // setModel gives the view a new selection model, so this connection must come after it.
  connect(G_VykazyJizd->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { poPosunu(); });

  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
  NactiPoziciOkna(this, false);
  // The stored column settings are read after the default widths are set; in the opposite order
  // the defaults would overwrite them.
  NactiNastaveniGridu(this, G_VykazyJizd);
  TRec_Params p{objectName(), QStringLiteral("trideni"), {}};
  const QString t = NactiParametr(p) ? p.paramValue : QString();
  // The parameter holds Trideni plus one: Trideni 1 is stored as "2" and read back as 1. A missing
  // or unknown value gives 0.
  Trideni = t == QLatin1String("2") ? 1 : t == QLatin1String("3") ? 2 : 0;
  Filtr.NactiParametry(objectName());
  resize(1280, 640);
}

THX_F_JIZDY01::~THX_F_JIZDY01() {
  // The lent buttons are taken back first, while the actions they refer to still exist.
  pujcTlacitka(false);
  FR_VykazyJizd->SetProcedure_ParentObject_NastavAktRezim(nullptr);
  FR_VykazyJizd->SetProcedure_ParentObject_UmozniZakazFunkce(nullptr);
  FR_VykazyJizd->SetProcedure_ParentObject_ZobrazVykazyJizd(nullptr);
  FR_VykazyJizd->SetGrid_ParentObject_PrehledVykazuJizd(nullptr);
  FR_VykazyJizd->SetData_ParentObject_DataPrehledVykazuJizd(nullptr);
  // By now the callbacks are empty, so nothing the frame does while shutting down can run back
  // into this window.
  FR_VykazyJizd->FrameDestroy();
  UlozPoziciOkna(this, false);
  // The grid can still be read here, because Qt deletes the child widgets only after this body has
  // finished.
  UlozNastaveniGridu(this, G_VykazyJizd);
  UlozParametr(TRec_Params{objectName(), QStringLiteral("trideni"), QString::number(Trideni + 1)});
  Filtr.UlozParametry(objectName());
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

void THX_F_JIZDY01::ZobrazVykazyJizd(const TRec_VykazyJizd &rec) {
  // The right is checked before anything is shown or read, on repeated calls as well.
  if (!hx::session::MaPravo(kPravo, OpravneniProhlizeni, FormCaption())) {
    Zavri();
    return;
  }
  if (!isVisible()) {
    ZobrazMDI();
    if (QMdiArea *area = MdiArea()) {
      // The window may be hidden and shown again; a second connection would run the handler twice
      // for one activation.
      if (!m_aktivaceOkna)
        m_aktivaceOkna = connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *okno) {
          // okno is null when no window in the area is active, and the buttons are given back then
          // too.
          const bool aktivni = okno && okno == mdiSubWindow();
          pujcTlacitka(aktivni);
          if (aktivni)
            FR_VykazyJizd->AktivaceVYKAZY();
          else
            FR_VykazyJizd->DeaktivaceVYKAZY();
        });
      // The window may already have become active before the signal was connected, so the starting
      // state is set by hand.
      pujcTlacitka(area->activeSubWindow() && area->activeSubWindow() == mdiSubWindow());
    }
  }
  NactiPrehledVykazu(rec);
}

// Reloads the list and places the cursor on rec. Callers pass Akt_Rec_VykazyJizd itself by
// reference, so that member must not change until the search for the row is done.
void THX_F_JIZDY01::NactiPrehledVykazu(const TRec_VykazyJizd &rec) {
  QStringList podminky;
  QVariantList hodnoty;
  const QString uzivatel = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  // For each of the five codes where the user may not see all data, a condition on the matching
  // column is added, for example OPRICP on icp. The values are collected in the same order as the
  // conditions they belong to.
  if (HX_F_DMOPR)
    for (const auto &[kod, sloupec] : {std::pair{"OPRICP", "VykazyJizd.icp"}, std::pair{"OPRSTRED", "VykazyJizd.stred"},
                                       std::pair{"OPRPSYM", "VykazyJizd.psymbol"}, std::pair{"OPRPRAC", "VykazyJizd.pracoviste"},
                                       std::pair{"OPRORD", "VykazyJizd.ordinace"}})
      if (!HX_F_DMOPR->OpravneniDataVse(uzivatel, QString::fromLatin1(kod), OpravneniProhlizeni)) {
        const TPodminka pravo = HX_F_DMOPR->OpravneniDataListSQLPodminka(uzivatel, QString::fromLatin1(kod),
                                                                         OpravneniProhlizeni, QString::fromLatin1(sloupec));
        podminky << pravo.sql;
        hodnoty << pravo.hodnoty;
      }
  const TPodminka filtr = Filtr.SestavFiltrSQL();
  if (!filtr.prazdna()) {
    podminky << filtr.sql;
    hodnoty << filtr.hodnoty;
  }
  // Empty conditions are dropped so that the joined where clause has no blank member, and no where
  // is written if none remain.
  podminky.removeAll(QString());
  // Removing and adding rows moves the cursor. The flag makes poPosunu ignore those moves, which
  // would otherwise load logs needlessly and overwrite the record that rec may refer to.
  m_nacitani = true;
  Vykazy.clear();
  m_model->removeRows(0, m_model->rowCount());
  try {
    QSqlQuery q = hx::data::spust(ADO_Spojeni.db(),
                                  QStringLiteral("select * from VykazyJizd as VykazyJizd") +
                                      (podminky.isEmpty() ? QString() : QStringLiteral(" where ") + SpojPodminky(podminky)) +
                                      QStringLiteral(" order by VykazyJizd.minDat"),
                                  hodnoty);
    while (q.next()) {
      TRec_VykazyJizd v{};
      NaplnRec_VykazyJizd(q.record(), v);
      // The record and its grid row are added together, so the row number serves as the index into
      // Vykazy. Sorting the model alone would make the cursor point to another log.
      Vykazy << v;
      const auto bunka = [](const QString &t) {
        auto *i = new QStandardItem(t);
        i->setEditable(false);
        return i;
      };
      m_model->appendRow({bunka(QString::number(v.rok)), bunka(QString::number(v.mesic)),
                          bunka(v.minDat.isNull() ? QString() : v.minDat.toDate().toString(QStringLiteral("dd.MM.yyyy"))),
                          bunka(v.pracoviste), bunka(v.icp), bunka(v.odb), bunka(v.stred), bunka(v.ordinace), bunka(v.psymbol),
                          bunka(v.datCasZpracovani.isNull()
                                    ? QString()
                                    : v.datCasZpracovani.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")))});
    }
  } catch (const EHX_Databaze &e) {
    // The method goes on after the message, with the rows read before the failure or none, so that
    // the cursor and the frame still match the list.
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek,
                                QStringLiteral("Při pokusu o výběr dat došlo k chybě!\n") + e.zprava() +
                                    QStringLiteral("\n\nZkontrolujte výběrová kritéria a pokuste se o nový výběr!")});
  }
  L_PrehledVykazu->setText(filtr.prazdna() ? m_popisek : m_popisek + QStringLiteral(" (výběr)"));
  // The first row is the fallback when rec has a null id or is not in the list, say because the
  // filter left it out. With three logs and rec being the last, radek ends as 2; an empty list
  // keeps -1.
  int radek = Vykazy.isEmpty() ? -1 : 0;
  for (int i = 0; i < Vykazy.size(); ++i)
    if (!rec.id.isNull() && Vykazy[i].id == rec.id)
      radek = i;
  // The hidden columns 0 and 1 are passed over; the cursor goes to the date.
  if (radek >= 0)
    G_VykazyJizd->setCurrentIndex(m_model->index(radek, 2));
  // The cursor moves during the load were ignored, so the frame is brought up to date once here.
  // This also covers an empty list.
  m_nacitani = false;
  poPosunu();
}

// Brings the frame in line with the cursor. While a log is being changed, the move is ignored so
// that the unsaved data are not replaced.
void THX_F_JIZDY01::poPosunu() {
  if (m_nacitani || FR_VykazyJizd->ZmenaVykazuJizd_InProgress)
    return;
  const int r = G_VykazyJizd->currentIndex().row();
  if (r >= 0 && r < Vykazy.size()) {
    Akt_Rec_VykazyJizd = Vykazy[r];
    FR_VykazyJizd->NactiAktVykazJizd(Akt_Rec_VykazyJizd);
  } else {
    // The empty record has a null id, by which ZrusVykaz recognises that there is nothing to
    // cancel.
    Akt_Rec_VykazyJizd = TRec_VykazyJizd{};
    FR_VykazyJizd->UvolniAktVykazJizd();
  }
  UmozniZakazFunkce();
}

// Returns the records of the selected rows, or the record under the cursor when no row is
// selected. The row checks matter during a reload, when Vykazy is emptied before the model.
QList<TRec_VykazyJizd> THX_F_JIZDY01::vybrane() const {
  QList<TRec_VykazyJizd> v;
  const QModelIndexList radky = G_VykazyJizd->selectionModel()->selectedRows();
  for (const QModelIndex &i : radky)
    if (i.row() < Vykazy.size())
      v << Vykazy[i.row()];
  if (v.isEmpty() && G_VykazyJizd->currentIndex().isValid() && G_VykazyJizd->currentIndex().row() < Vykazy.size())
    v << Vykazy[G_VykazyJizd->currentIndex().row()];
  return v;
}

void THX_F_JIZDY01::NastavAktRezim() {
  // The list is locked during editing so that the cursor cannot leave the log being changed.
  G_VykazyJizd->setEnabled(FR_VykazyJizd->AktRezim == RezimProhlizeniVykazuJizd && !FR_VykazyJizd->ZmenaVykazuJizd_InProgress);
}

void THX_F_JIZDY01::UmozniZakazFunkce() {
  const bool prohlizeni = FR_VykazyJizd->AktRezim == RezimProhlizeniVykazuJizd;
  for (QAction *a : {Act_Vykazy_NovyVykaz, Act_Vykazy_NovyVykaz_Kopie, Act_Vykazy_ZrusVykaz, Act_Vykazy_Tri1, Act_Vykazy_Tri2,
                     Act_Vykazy_Tri3, Act_Vykazy_Aktualizovat, Act_Vykazy_Nastaveni, Act_Vykazy_Filtr, Act_Vykazy_Konec})
    a->setEnabled(prohlizeni);
}

void THX_F_JIZDY01::ZmenaPracoviste() { FR_VykazyJizd->ZmenaPracoviste(); }

void THX_F_JIZDY01::NovyVykaz() { FR_VykazyJizd->ZalozVykaz(0, TRec_VykazyJizd{}); }

// With an empty list there is nothing to copy, so a blank log is started, the same as in
// NovyVykaz.
void THX_F_JIZDY01::NovyVykazKopie() {
  if (Vykazy.isEmpty())
    FR_VykazyJizd->ZalozVykaz(0, TRec_VykazyJizd{});
  else
    FR_VykazyJizd->ZalozVykaz(ZalozVykazJizdKopieVykazuJizd, Akt_Rec_VykazyJizd);
}

void THX_F_JIZDY01::ZrusVykaz() {
  if (Akt_Rec_VykazyJizd.id.isNull())
    return;
  if (!hx::session::MaPravo(kPravo, OpravneniZruseni, FormCaption() + QStringLiteral(" - zrušení výkazu jízd")))
    return;
  // No log is passed, because poPosunu has already given the frame the one under the cursor.
  FR_VykazyJizd->ZruseniVykazu();
}

void THX_F_JIZDY01::NastaveniVyberu() {
  Vytvor_HX_F_JIZDY02();
  // The dialog writes into Filtr directly, and only when confirmed. The result is kept before the
  // dialog is released, and a cancelled dialog causes no reload.
  const bool ok = HX_F_JIZDY02 && HX_F_JIZDY02->FiltrVykazyJizd(Filtr);
  Uvolni_HX_F_JIZDY02();
  if (ok)
    NactiPrehledVykazu(Akt_Rec_VykazyJizd);
}

bool THX_F_JIZDY01::FormCloseQuery() {
  // Without a change in progress the window closes at once; otherwise the result of ZpetVykazJizd
  // decides.
  return !FR_VykazyJizd->ZmenaVykazuJizd_InProgress || FR_VykazyJizd->ZpetVykazJizd();
}

// Lends this window's actions to the shared buttons or takes them back. The flag makes repeated
// calls harmless, since window activation, showing and the destructor may ask for the same state
// twice. An action added to one branch needs its counterpart in the other.
void THX_F_JIZDY01::pujcTlacitka(bool pujcit) {
  if (pujcit == m_tlacitkaPujcena)
    return;
  m_tlacitkaPujcena = pujcit;
  if (pujcit) {
    NastavButton_AktualizacePrehledu(Act_Vykazy_Aktualizovat);
    NastavButton_NastaveniPrehledu(Act_Vykazy_Nastaveni);
    NastavButton_NastaveniFiltru(Act_Vykazy_Filtr);
    NastavButton_NewItem(Act_Vykazy_NovyVykaz);
    NastavButton_DeleteItem(Act_Vykazy_ZrusVykaz);
  } else {
    ZrusButton_AktualizacePrehledu(Act_Vykazy_Aktualizovat);
    ZrusButton_NastaveniPrehledu(Act_Vykazy_Nastaveni);
    ZrusButton_NastaveniFiltru(Act_Vykazy_Filtr);
    ZrusButton_NewItem(Act_Vykazy_NovyVykaz);
    ZrusButton_DeleteItem(Act_Vykazy_ZrusVykaz);
  }
}
