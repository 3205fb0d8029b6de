// The insurer document editor's side panel (billed history and code representatives), its line menus, the stored
// layouts of its line grids, and choosing a row of the chain already shown.
#include "billing/documents/doplnky_editoru.h"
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

namespace hx::doklady {

namespace {

// Builds the side panel with its two frames and the line menus, stores the panel's width and the
// layouts of the line grids, and moves the editor to a chosen document of a chain. vytvorDoplnky
// and vytvorNabidky publish their widgets through ovl(), where the later methods find them.
// nastavGridyTypu belongs after the document's tables have been set, since it names the grids
// after them and loads the layout kept under that name. Once the frames are created, this code
// calls them through bezChyb, so a failing frame does not stop the editor.
const QString kSirkaDoplnku = QStringLiteral("Doplnky_Width");

/// Runs a side frame's operation; its failure never stops the editor.
template <class F> void bezChyb(F &&f) {
  // Whatever `f` throws is dropped without a message, and the rest of `f` after the throw is
  // skipped, so work that must happen regardless belongs outside the call.
  try {
    f();
  } catch (...) {
  }
}

} // namespace

// Each widget gets a parent below `rodic`, so Qt deletes the whole panel together with the
// splitter.
QWidget *TDoplnkyEditoru::vytvorDoplnky(QSplitter *rodic) {
  ovl().P_MainDoplnky = new QWidget(rodic);
  ovl().P_MainDoplnky->setObjectName(QStringLiteral("P_MainDoplnky"));
  auto *l = new QVBoxLayout(ovl().P_MainDoplnky);
  l->setContentsMargins(0, 0, 0, 0);
  ovl().PC_Doplnky = new QTabWidget(ovl().P_MainDoplnky);
  ovl().PC_Doplnky->setObjectName(QStringLiteral("PC_Doplnky"));
  ovl().PC_Doplnky->setTabPosition(QTabWidget::East);
  ovl().PC_Doplnky->setUsesScrollButtons(false);
  l->addWidget(ovl().PC_Doplnky);
  // `ts` refers to the pointer in ovl(), so the page is published there as well as added to the
  // tabs. The inner panel is returned because the frame is laid into it.
  const auto zalozka = [this](QWidget *&ts, const char *nazev, const char *panel, const QString &titulek) {
    ts = new QWidget(ovl().PC_Doplnky);
    ts->setObjectName(QString::fromLatin1(nazev));
    auto *v = new QVBoxLayout(ts);
    v->setContentsMargins(0, 0, 0, 0);
    auto *p = new QWidget(ts);
    p->setObjectName(QString::fromLatin1(panel));
    auto *pv = new QVBoxLayout(p);
    pv->setContentsMargins(0, 0, 0, 0);
    v->addWidget(p);
    ovl().PC_Doplnky->addTab(ts, titulek);
    return p;
  };
  QWidget *his = zalozka(ovl().TS_HisDokPoj, "TS_HisDokPoj", "P_MainHisDokPoj", QStringLiteral("Historie výkonů, ZÚM"));
  QWidget *zas =
      zalozka(ovl().TS_ZastupciDokPoj, "TS_ZastupciDokPoj", "P_MainZastupciDokPoj", QStringLiteral("Zástupci výkonů, ZÚM"));
  ovl().HX_FR_HISDOKPOJ01 = new THX_F_HISDOKPOJ01(his);
  his->layout()->addWidget(ovl().HX_FR_HISDOKPOJ01);
  ovl().HX_FR_HISDOKPOJ01->FrameCreate(m_okno.formular());
  ovl().HX_FR_ZASTUPCIDOKPOJ01 = new THX_F_ZASTUPCIDOKPOJ01(zas);
  zas->layout()->addWidget(ovl().HX_FR_ZASTUPCIDOKPOJ01);
  // The representatives are applied through the one desk, which hosts the editor that gets their lines.
  ovl().HX_FR_ZASTUPCIDOKPOJ01->FrameCreate(
      m_okno.formular(), [deska = QPointer<QWidget>(m_okno.formular())](TRec_CisZastupciKodu &z, qint32 uroven) {
        // The callback can outlive the form: the QPointer turns null when the form is destroyed,
        // and without a desk the representative counts as not applied.
        hx::desk::TRozhraniDesky *d = hx::desk::RozhraniDesky(deska.data());
        return d && d->ProvedZastupceKodu(z, uroven);
      });

  // The collapsed panel shows its tab strip; a stored width below that is raised to it.
  int nejmensi = ovl().PC_Doplnky->tabBar()->sizeHint().width();
  // A tab bar that gives no usable width hint would let the panel shrink to nothing, so 30 pixels
  // stand in for it.
  if (nejmensi <= 0)
    nejmensi = 30;
  ovl().P_MainDoplnky->setMinimumWidth(nejmensi);
  TRec_Params p{m_okno.widget()->objectName(), kSirkaDoplnku, {}};
  bool cislo = false;
  int sirka = NactiParametr(p) ? p.paramValue.trimmed().toInt(&cislo) : 0;
  // `cislo` is false both when no width is stored and when the stored text is not a whole number;
  // either way the panel starts collapsed.
  if (!cislo)
    sirka = nejmensi;
  // The upper bound is raised to at least `nejmensi`, because std::clamp requires its lower bound
  // not to exceed the upper. With a strip of 28 and a maximum of 400, a stored 10 becomes 28 and a
  // stored 900 becomes 400.
  sirka = std::clamp(sirka, nejmensi, std::max(nejmensi, ovl().P_MainDoplnky->maximumWidth()));
  ovl().P_MainDoplnky->resize(sirka, ovl().P_MainDoplnky->height());
  m_sirka = sirka;
  return ovl().P_MainDoplnky;
}

void TDoplnkyEditoru::ulozDoplnky() {
  // The frames are created together with the panel, so this one test also covers the two frame
  // pointers used below.
  if (!ovl().P_MainDoplnky)
    return;
  UlozParametr({m_okno.widget()->objectName(), kSirkaDoplnku, QString::number(ovl().P_MainDoplnky->width())});
  // Each frame is closed in its own call, so a failure in the first still lets the second be
  // closed.
  bezChyb([this] { ovl().HX_FR_HISDOKPOJ01->FrameDestroy(); });
  bezChyb([this] { ovl().HX_FR_ZASTUPCIDOKPOJ01->FrameDestroy(); });
}

void TDoplnkyEditoru::vytvorNabidky() {
  // Finds the actions by name, the stem plus the letter of the kind: OpravaRadku with V gives
  // Act_Pojistovna_OpravaRadkuV. They must already be direct children of the window's widget; one
  // that does not exist is left out of the menu.
  const auto nabidka = [this](QMenu *&m, const char *nazev, const QString &titulek, const QChar druh) {
    m = new QMenu(titulek, m_okno.widget());
    m->setObjectName(QString::fromLatin1(nazev));
    const QStringList poradi = {"OpravaRadku",
                                "NovyRadek",
                                "ZruseniRadku",
                                "|",
                                "OznaceniRadku",
                                "OznaceniVsechRadek",
                                "ZruseniOznaceniVsechRadek",
                                "ZneplatneniRadku",
                                "|",
                                "UlozeniRadku",
                                "ZpetRadek",
                                "|"};
    for (const QString &a : poradi) {
      if (a == QLatin1String("|"))
        m->addSeparator();
      else if (QAction *akce = m_okno.widget()->findChild<QAction *>(QStringLiteral("Act_Pojistovna_") + a + druh,
                                                                      Qt::FindDirectChildrenOnly))
        m->addAction(akce);
    }
    m->addAction(ovl().Act_Pojistovna_NastaveniPrehledu);
  };
  // Created before the three menus, since each of them appends this same action at its end.
  ovl().Act_Pojistovna_NastaveniPrehledu = new QAction(QStringLiteral("Nastavení přehledu"), m_okno.widget());
  ovl().Act_Pojistovna_NastaveniPrehledu->setObjectName(QStringLiteral("Act_Pojistovna_NastaveniPrehledu"));
  ovl().Act_Pojistovna_NastaveniPrehledu->setToolTip(QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  m_okno.pridejAkci(ovl().Act_Pojistovna_NastaveniPrehledu);
  QObject::connect(ovl().Act_Pojistovna_NastaveniPrehledu, &QAction::triggered, m_okno.widget(), [this] {
    // The layout is set for the grid on the visible page; a page that is neither drugs nor aids
    // means the procedures.
    QWidget *z = ovl().PC_Radky->currentWidget();
    TVkDBGrid *g = z == ovl().TS_Leciva ? ovl().G_Leciva : z == ovl().TS_Pomucky ? ovl().G_Pomucky : ovl().G_Vykony;
    if (!g->model())
      return;
    THX_F_SYS01 nastaveni(m_okno.widget());
    nastaveni.ZmenaNastaveniPrehledu(g, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    // The layout is saved under the host form, or under the editor's own widget when there is
    // none. nastavGridyTypu chooses the same owner when loading, otherwise the layout would not be
    // found again.
    UlozNastaveniGridu(m_okno.formular() ? m_okno.formular() : m_okno.widget(), g);
  });
  nabidka(ovl().PABar_Vykony, "PABar_Vykony", QStringLiteral("Výkony"), QLatin1Char('V'));
  nabidka(ovl().PABar_Leciva, "PABar_Leciva", QStringLiteral("Léčiva"), QLatin1Char('L'));
  nabidka(ovl().PABar_Pomucky, "PABar_Pomucky", QStringLiteral("Pomůcky"), QLatin1Char('P'));
  ovl().PABar_VykonyLeciva = new QMenu(m_okno.widget());
  ovl().PABar_VykonyLeciva->setObjectName(QStringLiteral("PABar_VykonyLeciva"));
  ovl().PABar_VykonyLeciva->addAction(ovl().Act_Pojistovna_Prepnout_VykonyLeciva);
  for (auto [g, m] : {std::pair{ovl().G_Vykony, ovl().PABar_Vykony}, std::pair{ovl().G_Leciva, ovl().PABar_Leciva},
                      std::pair{ovl().G_Pomucky, ovl().PABar_Pomucky}}) {
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position a scroll area reports is relative to its viewport, so it is mapped from there;
    // mapped from the grid, the menu would be shifted by the grid's headers.
    QObject::connect(g, &QWidget::customContextMenuRequested, m_okno.widget(),
                     [g, m](const QPoint &p) { m->popup(g->viewport()->mapToGlobal(p)); });
  }
}

void TDoplnkyEditoru::ulozGridy() {
  QWidget *form = m_okno.formular() ? m_okno.formular() : m_okno.widget();
  // A grid without a model shows no table of a document, so it has no layout worth storing.
  for (TVkDBGrid *g : {ovl().G_Vykony, ovl().G_Leciva, ovl().G_Pomucky})
    if (g && g->model())
      UlozNastaveniGridu(form, g);
}

void TDoplnkyEditoru::nastavGridyTypu() {
  // Each in-memory table keeps its layout under the name of its grid (G_Vykony01, G_Leciva03s, G_Pomucky14).
  QWidget *form = m_okno.formular() ? m_okno.formular() : m_okno.widget();
  const auto nastavGrid = [form](TVkDBGrid *g, const QString &zaklad, TPametovaTabulka *t) {
    // The suffix is cut out of the table's name: for G_Vykony, 8 characters long, the first 9 are
    // dropped and the rest, such as 01, gives G_Vykony01. The stem of a table's name must
    // therefore be exactly one character longer than that of its grid.
    g->setObjectName(t ? zaklad + t->nazev().mid(zaklad.size() + 1) : zaklad);
    if (t)
      NactiNastaveniGridu(form, g);
  };
  nastavGrid(ovl().G_Vykony, QStringLiteral("G_Vykony"), m_stav.doklad.vykony);
  nastavGrid(ovl().G_Leciva, QStringLiteral("G_Leciva"), m_stav.doklad.leciva);
  nastavGrid(ovl().G_Pomucky, QStringLiteral("G_Pomucky"), m_stav.doklad.pomucky);
  // A drug line makes its drug document the current one.
  if (m_stav.doklad.leciva && ovl().G_Leciva->selectionModel() && ovl().G_Leciva->selectionModel() != m_vyberLeciv) {
    // A view gets a new selection model with each new model, which needs its own connection.
    // Remembering the connected one prevents a second connection when this method runs again over
    // the same table.
    m_vyberLeciv = ovl().G_Leciva->selectionModel();
    QObject::connect(ovl().G_Leciva->selectionModel(), &QItemSelectionModel::currentRowChanged, m_okno.widget(),
                     [this](const QModelIndex &i) {
                       // The current row also moves while lines are being edited or the table is
                       // being refilled; the drug document follows it only in browsing and only
                       // for a row the table has.
                       if (m_stav.rezim != RezimProhlizeniDokladu || !m_stav.doklad.leciva || i.row() < 0 ||
                           i.row() >= m_stav.doklad.leciva->pocet())
                         return;
                       const qint32 dokl = m_stav.doklad.leciva->radek(i.row()).value(QStringLiteral("dokl")).toInt();
                       if (dokl > 0 && dokl != m_stav.dokladLeciv.dokl) {
                         // The record is derived from the header, as the line carries only the
                         // number of its document. The id is cleared because the copied one
                         // belongs to the header's own document.
                         m_stav.dokladLeciv = m_stav.doklad.hlavicka;
                         m_stav.dokladLeciv.id = {};
                         m_stav.dokladLeciv.dokl = dokl;
                       }
                     });
  }
}

void TDoplnkyEditoru::SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec) {
  // The state and the label are set outside bezChyb, so they hold the new patient even when a
  // frame fails.
  m_stav.Akt_Rec_Kartoteka = rec;
  if (ovl().L_Pacient)
    ovl().L_Pacient->setText(QStringList{rec.prijmeni, rec.jmeno}.join(QLatin1Char(' ')).trimmed());
  bezChyb([this, rec] {
    if (ovl().HX_FR_HISDOKPOJ01)
      ovl().HX_FR_HISDOKPOJ01->SetAkt_Rec_Kartoteka(rec);
    if (ovl().HX_FR_ZASTUPCIDOKPOJ01)
      ovl().HX_FR_ZASTUPCIDOKPOJ01->SetAkt_Rec_Kartoteka(rec);
  });
}

void TDoplnkyEditoru::ClearAkt_Rec_Kartoteka() {
  m_stav.Akt_Rec_Kartoteka = {};
  if (ovl().L_Pacient)
    ovl().L_Pacient->clear();
  bezChyb([this] {
    if (ovl().HX_FR_HISDOKPOJ01)
      ovl().HX_FR_HISDOKPOJ01->ClearAkt_Rec_Kartoteka();
    if (ovl().HX_FR_ZASTUPCIDOKPOJ01)
      ovl().HX_FR_ZASTUPCIDOKPOJ01->ClearAkt_Rec_Kartoteka();
  });
}

void TDoplnkyEditoru::NactiHisDokPoj() {
  // The frame pointer is null until the panel is built; a call before that does nothing, and the
  // same holds for the three methods that follow.
  bezChyb([this] {
    if (ovl().HX_FR_HISDOKPOJ01)
      ovl().HX_FR_HISDOKPOJ01->NactiHisDokPoj();
  });
}
void TDoplnkyEditoru::UvolniHisDokPoj() {
  bezChyb([this] {
    if (ovl().HX_FR_HISDOKPOJ01)
      ovl().HX_FR_HISDOKPOJ01->UvolniHisDokPoj();
  });
}
void TDoplnkyEditoru::NactiZastupciDokPoj() {
  bezChyb([this] {
    if (ovl().HX_FR_ZASTUPCIDOKPOJ01)
      ovl().HX_FR_ZASTUPCIDOKPOJ01->NactiZastupciDokPoj();
  });
}
void TDoplnkyEditoru::UvolniZastupciDokPoj() {
  bezChyb([this] {
    if (ovl().HX_FR_ZASTUPCIDOKPOJ01)
      ovl().HX_FR_ZASTUPCIDOKPOJ01->UvolniZastupciDokPoj();
  });
}

// Shows the chosen document, loading it only when its chain is not the one on screen or
// `RefreshDoklad` asks for it. False while a change is in progress, which a load would overwrite,
// and when the load fails.
bool TDoplnkyEditoru::NactiAktDoklad(const TRec_PojDoklady &Rec_PojDoklady, bool RefreshDoklad) {
  if (m_stav.zmena)
    return false;
  // A document without `ldoklpo` leads its own chain. Number 10 with 0 gives chain 10 and is no
  // drug document; number 12 with 10 belongs to chain 10 and, as the numbers differ, is taken as a
  // drug document.
  const qint32 ldoklpo = Rec_PojDoklady.ldoklpo ? Rec_PojDoklady.ldoklpo : Rec_PojDoklady.dokl;
  const bool lecivo = Rec_PojDoklady.dokl != ldoklpo;
  const TRec_PojDoklady &h = m_stav.doklad.hlavicka;
  // The number is compared together with the year, and a header with a null id does not count as
  // shown, so the chosen document is loaded over it.
  const bool stejny = !m_stav.typ.isEmpty() && !h.id.isNull() && h.rok == Rec_PojDoklady.rok && h.dokl == ldoklpo;
  if (!stejny || RefreshDoklad) {
    if (!m_okno.DetailDoklad(Rec_PojDoklady)) {
      m_stav.dokladLeciv = {};
      return false;
    }
  }
  // Set before the grid's current row changes below: the row handler then finds the same number
  // and keeps this full record, instead of replacing it with one derived from the header.
  m_stav.dokladLeciv = lecivo ? Rec_PojDoklady : TRec_PojDoklady{};
  m_stav.Pre_Rec_PojDoklady = Rec_PojDoklady;
  if (lecivo && m_stav.doklad.leciva) {
    // The chosen drug document's first line becomes current.
    for (int i = 0; i < m_stav.doklad.leciva->pocet(); ++i)
      if (m_stav.doklad.leciva->radek(i).value(QStringLiteral("dokl")).toInt() == Rec_PojDoklady.dokl) {
        ovl().PC_Radky->setCurrentWidget(ovl().TS_Leciva);
        ovl().G_Leciva->setCurrentIndex(m_stav.doklad.leciva->index(i, 0));
        break;
      }
  }
  m_okno.NastavOvladaniRezimu();
  m_okno.NastavDostupnostFunkci();
  return true;
}

} // namespace hx::doklady
