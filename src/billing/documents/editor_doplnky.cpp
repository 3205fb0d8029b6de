// The editor's side panel (billed history and code representatives), its line menus, the stored layouts of its
// line grids, and choosing a row of the chain already shown.
#include "billing/documents/HX_U_DOKPOJ01.h"
#include "billing/documents/HX_U_HISDOKPOJ01.h"
#include "billing/documents/HX_U_ZASTUPCIDOKPOJ01.h"

#include "desk/rozhrani_desky.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"

#include <QtCore/QItemSelectionModel>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

using namespace hx::doklady;

namespace {

// Builds the side panel and the line menus, stores and restores the panel's width and the grids'
// layouts, and picks a document row without a new read where it can. The patient and list calls go
// through bezChyb to the two side frames and skip a frame that does not exist. NactiAktDoklad and
// the row handler connected in nastavGridyTypu share m_dokladLeciv, the drug document now chosen.
// The order matters: vytvorNabidky needs the grids and line actions to exist, and ulozGridy must
// run before nastavGridyTypu renames the grids for another document type.
const QString kSirkaDoplnku = QStringLiteral("Doplnky_Width");

/// Runs a side frame's operation; its failure never stops the editor.
template <class F> void bezChyb(F &&f) {
  try {
    f();
  } catch (...) {
  }
}

} // namespace

QWidget *THX_F_DOKPOJ01::vytvorDoplnky(QSplitter *rodic) {
  P_MainDoplnky = new QWidget(rodic);
  P_MainDoplnky->setObjectName(QStringLiteral("P_MainDoplnky"));
  auto *l = new QVBoxLayout(P_MainDoplnky);
  l->setContentsMargins(0, 0, 0, 0);
  PC_Doplnky = new QTabWidget(P_MainDoplnky);
  PC_Doplnky->setObjectName(QStringLiteral("PC_Doplnky"));
  PC_Doplnky->setTabPosition(QTabWidget::East);
  PC_Doplnky->setUsesScrollButtons(false);
  l->addWidget(PC_Doplnky);
  // Makes one tab page. The page itself goes out through ts, while the returned inner panel, which
  // already has a layout, is where the side frame is put; his->layout() and zas->layout() below
  // rely on that layout.
  const auto zalozka = [this](QWidget *&ts, const char *nazev, const char *panel, const QString &titulek) {
    ts = new QWidget(PC_Doplnky);
    ts->setObjectName(QString::fromLatin1(nazev));
    auto *v = new QVBoxLayout(ts);
    v->setContentsMargins(0, 0, 0, 0);
    auto *p = new QWidget(ts);
    p->setObjectName(QString::fromLatin1(panel));
    auto *pv = new QVBoxLayout(p);
    pv->setContentsMargins(0, 0, 0, 0);
    v->addWidget(p);
    PC_Doplnky->addTab(ts, titulek);
    return p;
  };
  QWidget *his = zalozka(TS_HisDokPoj, "TS_HisDokPoj", "P_MainHisDokPoj", QStringLiteral("Historie výkonů, ZÚM"));
  QWidget *zas = zalozka(TS_ZastupciDokPoj, "TS_ZastupciDokPoj", "P_MainZastupciDokPoj", QStringLiteral("Zástupci výkonů, ZÚM"));
  HX_FR_HISDOKPOJ01 = new THX_F_HISDOKPOJ01(his);
  his->layout()->addWidget(HX_FR_HISDOKPOJ01);
  HX_FR_HISDOKPOJ01->FrameCreate(m_parentForm);
  HX_FR_ZASTUPCIDOKPOJ01 = new THX_F_ZASTUPCIDOKPOJ01(zas);
  zas->layout()->addWidget(HX_FR_ZASTUPCIDOKPOJ01);
  // The representatives are applied through the one desk, which hosts the editor that gets their lines.
  HX_FR_ZASTUPCIDOKPOJ01->FrameCreate(m_parentForm, [deska = QPointer<QWidget>(m_parentForm)](TRec_CisZastupciKodu &z,
                                                                                            qint32 uroven) {
    // The desk is looked up at each use through a QPointer, so a window destroyed in the meantime
    // gives null and not a dangling pointer. Without a desk interface the result is false and
    // nothing is applied.
    hx::desk::TRozhraniDesky *d = hx::desk::RozhraniDesky(deska.data());
    return d && d->ProvedZastupceKodu(z, uroven);
  });

  // The collapsed panel shows its tab strip; a stored width below that is raised to it.
  int nejmensi = PC_Doplnky->tabBar()->sizeHint().width();
  // The tabs stand on the right edge, so the strip's width is all that has to stay visible. It is
  // measured after both tabs are added, because the hint depends on them; a hint of zero or less
  // is replaced by 30 pixels.
  if (nejmensi <= 0)
    nejmensi = 30;
  P_MainDoplnky->setMinimumWidth(nejmensi);
  TRec_Params p{objectName(), kSirkaDoplnku, {}};
  bool cislo = false;
  // A parameter that is not found, or whose text is not a whole number, leaves cislo false, and
  // the panel then opens at its smallest width.
  int sirka = NactiParametr(p) ? p.paramValue.trimmed().toInt(&cislo) : 0;
  if (!cislo)
    sirka = nejmensi;
  // With a smallest width of 40, a stored 25 becomes 40 and a stored 300 stays 300. The upper
  // bound is raised to the lower one because std::clamp is undefined when the bounds are crossed.
  sirka = std::clamp(sirka, nejmensi, std::max(nejmensi, P_MainDoplnky->maximumWidth()));
  P_MainDoplnky->resize(sirka, P_MainDoplnky->height());
  m_sirkaDoplnku = sirka;
  return P_MainDoplnky;
}

// Stores the panel's present width under the same objectName() and key that vytvorDoplnky reads,
// then closes the side frames. Does nothing if the panel was never built.
void THX_F_DOKPOJ01::ulozDoplnky() {
  if (!P_MainDoplnky)
    return;
  UlozParametr({objectName(), kSirkaDoplnku, QString::number(P_MainDoplnky->width())});
  // Each frame has a guard of its own, so a failure in closing the history does not keep the
  // representatives from being closed.
  bezChyb([this] { HX_FR_HISDOKPOJ01->FrameDestroy(); });
  bezChyb([this] { HX_FR_ZASTUPCIDOKPOJ01->FrameDestroy(); });
}

// Builds one menu for each line grid from actions that are already direct children of the editor.
// The settings action has to be created before the first call of nabidka, which appends it to each
// menu.
void THX_F_DOKPOJ01::vytvorNabidky() {
  const auto nabidka = [this](QMenu *&m, const char *nazev, const QString &titulek, const QChar druh) {
    m = new QMenu(titulek, this);
    m->setObjectName(QString::fromLatin1(nazev));
    const QStringList poradi = {"OpravaRadku", "NovyRadek", "ZruseniRadku", "|", "OznaceniRadku", "OznaceniVsechRadek",
                                "ZruseniOznaceniVsechRadek", "ZneplatneniRadku", "|", "UlozeniRadku", "ZpetRadek", "|"};
    for (const QString &a : poradi) {
      // The action is found by name: OpravaRadku with druh V gives Act_Pojistovna_OpravaRadkuV. A
      // name with no action is left out, so a line kind may support fewer operations; an action
      // renamed elsewhere would silently drop out of the menu.
      if (a == QLatin1String("|"))
        m->addSeparator();
      else if (QAction *akce = findChild<QAction *>(QStringLiteral("Act_Pojistovna_") + a + druh, Qt::FindDirectChildrenOnly))
        m->addAction(akce);
    }
    m->addAction(Act_Pojistovna_NastaveniPrehledu);
  };
  Act_Pojistovna_NastaveniPrehledu = new QAction(QStringLiteral("Nastavení přehledu"), this);
  Act_Pojistovna_NastaveniPrehledu->setObjectName(QStringLiteral("Act_Pojistovna_NastaveniPrehledu"));
  Act_Pojistovna_NastaveniPrehledu->setToolTip(QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  m_akce.pridej(Act_Pojistovna_NastaveniPrehledu);
  connect(Act_Pojistovna_NastaveniPrehledu, &QAction::triggered, this, [this] {
    QWidget *z = PC_Radky->currentWidget();
    // The action is shared by the three menus, so the grid is chosen by the current tab; any tab
    // other than drugs and aids means the performances grid.
    TVkDBGrid *g = z == TS_Leciva ? G_Leciva : z == TS_Pomucky ? G_Pomucky : G_Vykony;
    if (!g->model())
      return;
    THX_F_SYS01 okno(this);
    okno.ZmenaNastaveniPrehledu(g, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    // The layout is stored at once under the grid's current name, without waiting for ulozGridy.
    UlozNastaveniGridu(m_parentForm ? m_parentForm : this, g);
  });
  nabidka(PABar_Vykony, "PABar_Vykony", QStringLiteral("Výkony"), QLatin1Char('V'));
  nabidka(PABar_Leciva, "PABar_Leciva", QStringLiteral("Léčiva"), QLatin1Char('L'));
  nabidka(PABar_Pomucky, "PABar_Pomucky", QStringLiteral("Pomůcky"), QLatin1Char('P'));
  PABar_VykonyLeciva = new QMenu(this);
  PABar_VykonyLeciva->setObjectName(QStringLiteral("PABar_VykonyLeciva"));
  PABar_VykonyLeciva->addAction(Act_Pojistovna_Prepnout_VykonyLeciva);
  for (auto [g, m] : {std::pair{G_Vykony, PABar_Vykony}, std::pair{G_Leciva, PABar_Leciva}, std::pair{G_Pomucky, PABar_Pomucky}}) {
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the viewport's coordinates, as for any scroll area, so it is mapped
    // through the viewport; mapping through the grid itself would shift the menu by the header and
    // frame.
    connect(g, &QWidget::customContextMenuRequested, this, [g, m](const QPoint &p) { m->popup(g->viewport()->mapToGlobal(p)); });
  }
}

// Grids without a model show no table and are skipped. The layout belongs to the grid's present
// name, so this has to run while the grids still carry the names of the tables they show.
void THX_F_DOKPOJ01::ulozGridy() {
  QWidget *form = m_parentForm ? m_parentForm : this;
  for (TVkDBGrid *g : {G_Vykony, G_Leciva, G_Pomucky})
    if (g && g->model())
      UlozNastaveniGridu(form, g);
}

void THX_F_DOKPOJ01::nastavGridyTypu() {
  // Each in-memory table keeps its layout under the name of its grid (G_Vykony01, G_Leciva03s, G_Pomucky14).
  QWidget *form = m_parentForm ? m_parentForm : this;
  const auto nastav = [form](TVkDBGrid *g, const QString &zaklad, TPametovaTabulka *t) {
    // The table's name has a prefix one character longer than the grid's base name. For G_Vykony,
    // eight characters long, the first nine characters of the table's name are dropped and the
    // rest, such as 01, gives G_Vykony01. Without a table the grid returns to its base name and no
    // layout is read.
    g->setObjectName(t ? zaklad + t->nazev().mid(zaklad.size() + 1) : zaklad);
    if (t)
      NactiNastaveniGridu(form, g);
  };
  nastav(G_Vykony, QStringLiteral("G_Vykony"), m_doklad.vykony);
  nastav(G_Leciva, QStringLiteral("G_Leciva"), m_doklad.leciva);
  nastav(G_Pomucky, QStringLiteral("G_Pomucky"), m_doklad.pomucky);
  // A drug line makes its drug document the current one.
  if (m_doklad.leciva && G_Leciva->selectionModel() && G_Leciva->selectionModel() != m_vyberLeciv) {
    // Remembering the followed selection keeps a repeated call from connecting the handler twice.
    // A new selection model differs from the remembered one and is connected in its turn.
    m_vyberLeciv = G_Leciva->selectionModel();
    connect(G_Leciva->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
      // Rows are followed only while browsing, and the row is checked against the table as it is
      // now, since the signal also comes with an invalid index when the current row is lost.
      if (m_rezim != RezimProhlizeniDokladu || !m_doklad.leciva || i.row() < 0 || i.row() >= m_doklad.leciva->pocet())
        return;
      const qint32 dokl = m_doklad.leciva->radek(i.row()).value(QStringLiteral("dokl")).toInt();
      if (dokl > 0 && dokl != m_dokladLeciv.dokl) {
        m_dokladLeciv = m_doklad.hlavicka;
        // Only the document number is known from the line, so the rest is copied from the header
        // and the id is emptied; otherwise the drug document would carry the id of the main one.
        m_dokladLeciv.id = {};
        m_dokladLeciv.dokl = dokl;
      }
    });
  }
}

void THX_F_DOKPOJ01::SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec) {
  Akt_Rec_Kartoteka = rec;
  // Surname first; trimming removes the joining space when one of the names is empty.
  if (L_Pacient)
    L_Pacient->setText(QStringList{rec.prijmeni, rec.jmeno}.join(QLatin1Char(' ')).trimmed());
  bezChyb([this, rec] {
    if (HX_FR_HISDOKPOJ01)
      HX_FR_HISDOKPOJ01->SetAkt_Rec_Kartoteka(rec);
    if (HX_FR_ZASTUPCIDOKPOJ01)
      HX_FR_ZASTUPCIDOKPOJ01->SetAkt_Rec_Kartoteka(rec);
  });
}

void THX_F_DOKPOJ01::ClearAkt_Rec_Kartoteka() {
  Akt_Rec_Kartoteka = {};
  if (L_Pacient)
    L_Pacient->clear();
  bezChyb([this] {
    if (HX_FR_HISDOKPOJ01)
      HX_FR_HISDOKPOJ01->ClearAkt_Rec_Kartoteka();
    if (HX_FR_ZASTUPCIDOKPOJ01)
      HX_FR_ZASTUPCIDOKPOJ01->ClearAkt_Rec_Kartoteka();
  });
}

void THX_F_DOKPOJ01::NactiHisDokPoj() {
  bezChyb([this] {
    if (HX_FR_HISDOKPOJ01)
      HX_FR_HISDOKPOJ01->NactiHisDokPoj();
  });
}
void THX_F_DOKPOJ01::UvolniHisDokPoj() {
  bezChyb([this] {
    if (HX_FR_HISDOKPOJ01)
      HX_FR_HISDOKPOJ01->UvolniHisDokPoj();
  });
}
void THX_F_DOKPOJ01::NactiZastupciDokPoj() {
  bezChyb([this] {
    if (HX_FR_ZASTUPCIDOKPOJ01)
      HX_FR_ZASTUPCIDOKPOJ01->NactiZastupciDokPoj();
  });
}
void THX_F_DOKPOJ01::UvolniZastupciDokPoj() {
  bezChyb([this] {
    if (HX_FR_ZASTUPCIDOKPOJ01)
      HX_FR_ZASTUPCIDOKPOJ01->UvolniZastupciDokPoj();
  });
}

// Refuses while a change is under way. Otherwise it reads the chain if needed, then sets the
// chosen drug document, the grid row and the controls; false means the row was not taken over.
bool THX_F_DOKPOJ01::NactiAktDoklad(const TRec_PojDoklady &Rec_PojDoklady, bool RefreshDoklad) {
  if (m_zmena)
    return false;
  // A chain is known by its main document. A row with dokl 120 and ldoklpo 118 is a drug document
  // of chain 118; a row with dokl 118 and ldoklpo 0 is the main document itself.
  const qint32 ldoklpo = Rec_PojDoklady.ldoklpo ? Rec_PojDoklady.ldoklpo : Rec_PojDoklady.dokl;
  const bool lecivo = Rec_PojDoklady.dokl != ldoklpo;
  const TRec_PojDoklady &h = m_doklad.hlavicka;
  // A header without an id never counts as the same document, even if its year and number agree,
  // so it is read again.
  const bool stejny = !m_typ.isEmpty() && !h.id.isNull() && h.rok == Rec_PojDoklady.rok && h.dokl == ldoklpo;
  if (!stejny || RefreshDoklad) {
    if (!DetailDoklad(Rec_PojDoklady)) {
      m_dokladLeciv = {};
      return false;
    }
  }
  // Set before the grid's row is moved below: the row handler then finds the same number and keeps
  // this full record, id included, in place of a copy of the header with an empty id.
  m_dokladLeciv = lecivo ? Rec_PojDoklady : TRec_PojDoklady{};
  Pre_Rec_PojDoklady = Rec_PojDoklady;
  if (lecivo && m_doklad.leciva) {
    // The chosen drug document's first line becomes current.
    for (int i = 0; i < m_doklad.leciva->pocet(); ++i)
      if (m_doklad.leciva->radek(i).value(QStringLiteral("dokl")).toInt() == Rec_PojDoklady.dokl) {
        PC_Radky->setCurrentWidget(TS_Leciva);
        G_Leciva->setCurrentIndex(m_doklad.leciva->index(i, 0));
        break;
      }
  }
  NastavOvladaniRezimu();
  NastavDostupnostFunkci();
  return true;
}
