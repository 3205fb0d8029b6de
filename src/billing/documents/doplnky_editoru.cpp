// The insurer document editor's side panel (billed history and code representatives), its line menus, the stored
// layouts of its line grids, and choosing a row of the chain already shown.
#include "billing/documents/doplnky_editoru.h"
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

namespace hx::doklady {

namespace {

const QString kSirkaDoplnku = QStringLiteral("Doplnky_Width");

/// Runs a side frame's operation; its failure never stops the editor.
template <class F> void bezChyb(F &&f) {
  try {
    f();
  } catch (...) {
  }
}

} // namespace

QWidget *TDoplnkyEditoru::vytvorDoplnky(QSplitter *rodic) {
  m_okno.P_MainDoplnky = new QWidget(rodic);
  m_okno.P_MainDoplnky->setObjectName(QStringLiteral("P_MainDoplnky"));
  auto *l = new QVBoxLayout(m_okno.P_MainDoplnky);
  l->setContentsMargins(0, 0, 0, 0);
  m_okno.PC_Doplnky = new QTabWidget(m_okno.P_MainDoplnky);
  m_okno.PC_Doplnky->setObjectName(QStringLiteral("PC_Doplnky"));
  m_okno.PC_Doplnky->setTabPosition(QTabWidget::East);
  m_okno.PC_Doplnky->setUsesScrollButtons(false);
  l->addWidget(m_okno.PC_Doplnky);
  const auto zalozka = [this](QWidget *&ts, const char *nazev, const char *panel, const QString &titulek) {
    ts = new QWidget(m_okno.PC_Doplnky);
    ts->setObjectName(QString::fromLatin1(nazev));
    auto *v = new QVBoxLayout(ts);
    v->setContentsMargins(0, 0, 0, 0);
    auto *p = new QWidget(ts);
    p->setObjectName(QString::fromLatin1(panel));
    auto *pv = new QVBoxLayout(p);
    pv->setContentsMargins(0, 0, 0, 0);
    v->addWidget(p);
    m_okno.PC_Doplnky->addTab(ts, titulek);
    return p;
  };
  QWidget *his = zalozka(m_okno.TS_HisDokPoj, "TS_HisDokPoj", "P_MainHisDokPoj", QStringLiteral("Historie výkonů, ZÚM"));
  QWidget *zas =
      zalozka(m_okno.TS_ZastupciDokPoj, "TS_ZastupciDokPoj", "P_MainZastupciDokPoj", QStringLiteral("Zástupci výkonů, ZÚM"));
  m_okno.HX_FR_HISDOKPOJ01 = new THX_F_HISDOKPOJ01(his);
  his->layout()->addWidget(m_okno.HX_FR_HISDOKPOJ01);
  m_okno.HX_FR_HISDOKPOJ01->FrameCreate(m_okno.m_parentForm);
  m_okno.HX_FR_ZASTUPCIDOKPOJ01 = new THX_F_ZASTUPCIDOKPOJ01(zas);
  zas->layout()->addWidget(m_okno.HX_FR_ZASTUPCIDOKPOJ01);
  // The representatives are applied through the one desk, which hosts the editor that gets their lines.
  m_okno.HX_FR_ZASTUPCIDOKPOJ01->FrameCreate(
      m_okno.m_parentForm, [deska = QPointer<QWidget>(m_okno.m_parentForm)](TRec_CisZastupciKodu &z, qint32 uroven) {
        hx::desk::TRozhraniDesky *d = hx::desk::RozhraniDesky(deska.data());
        return d && d->ProvedZastupceKodu(z, uroven);
      });

  // The collapsed panel shows its tab strip; a stored width below that is raised to it.
  int nejmensi = m_okno.PC_Doplnky->tabBar()->sizeHint().width();
  if (nejmensi <= 0)
    nejmensi = 30;
  m_okno.P_MainDoplnky->setMinimumWidth(nejmensi);
  TRec_Params p{m_okno.objectName(), kSirkaDoplnku, {}};
  bool cislo = false;
  int sirka = NactiParametr(p) ? p.paramValue.trimmed().toInt(&cislo) : 0;
  if (!cislo)
    sirka = nejmensi;
  sirka = std::clamp(sirka, nejmensi, std::max(nejmensi, m_okno.P_MainDoplnky->maximumWidth()));
  m_okno.P_MainDoplnky->resize(sirka, m_okno.P_MainDoplnky->height());
  m_okno.m_sirkaDoplnku = sirka;
  return m_okno.P_MainDoplnky;
}

void TDoplnkyEditoru::ulozDoplnky() {
  if (!m_okno.P_MainDoplnky)
    return;
  UlozParametr({m_okno.objectName(), kSirkaDoplnku, QString::number(m_okno.P_MainDoplnky->width())});
  bezChyb([this] { m_okno.HX_FR_HISDOKPOJ01->FrameDestroy(); });
  bezChyb([this] { m_okno.HX_FR_ZASTUPCIDOKPOJ01->FrameDestroy(); });
}

void TDoplnkyEditoru::vytvorNabidky() {
  const auto nabidka = [this](QMenu *&m, const char *nazev, const QString &titulek, const QChar druh) {
    m = new QMenu(titulek, &m_okno);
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
      else if (QAction *akce =
                   m_okno.findChild<QAction *>(QStringLiteral("Act_Pojistovna_") + a + druh, Qt::FindDirectChildrenOnly))
        m->addAction(akce);
    }
    m->addAction(m_okno.Act_Pojistovna_NastaveniPrehledu);
  };
  m_okno.Act_Pojistovna_NastaveniPrehledu = new QAction(QStringLiteral("Nastavení přehledu"), &m_okno);
  m_okno.Act_Pojistovna_NastaveniPrehledu->setObjectName(QStringLiteral("Act_Pojistovna_NastaveniPrehledu"));
  m_okno.Act_Pojistovna_NastaveniPrehledu->setToolTip(QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  m_okno.m_akce.pridej(m_okno.Act_Pojistovna_NastaveniPrehledu);
  QObject::connect(m_okno.Act_Pojistovna_NastaveniPrehledu, &QAction::triggered, &m_okno, [this] {
    QWidget *z = m_okno.PC_Radky->currentWidget();
    TVkDBGrid *g = z == m_okno.TS_Leciva ? m_okno.G_Leciva : z == m_okno.TS_Pomucky ? m_okno.G_Pomucky : m_okno.G_Vykony;
    if (!g->model())
      return;
    THX_F_SYS01 nastaveni(&m_okno);
    nastaveni.ZmenaNastaveniPrehledu(g, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    UlozNastaveniGridu(m_okno.m_parentForm ? m_okno.m_parentForm : &m_okno, g);
  });
  nabidka(m_okno.PABar_Vykony, "PABar_Vykony", QStringLiteral("Výkony"), QLatin1Char('V'));
  nabidka(m_okno.PABar_Leciva, "PABar_Leciva", QStringLiteral("Léčiva"), QLatin1Char('L'));
  nabidka(m_okno.PABar_Pomucky, "PABar_Pomucky", QStringLiteral("Pomůcky"), QLatin1Char('P'));
  m_okno.PABar_VykonyLeciva = new QMenu(&m_okno);
  m_okno.PABar_VykonyLeciva->setObjectName(QStringLiteral("PABar_VykonyLeciva"));
  m_okno.PABar_VykonyLeciva->addAction(m_okno.Act_Pojistovna_Prepnout_VykonyLeciva);
  for (auto [g, m] : {std::pair{m_okno.G_Vykony, m_okno.PABar_Vykony}, std::pair{m_okno.G_Leciva, m_okno.PABar_Leciva},
                      std::pair{m_okno.G_Pomucky, m_okno.PABar_Pomucky}}) {
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(g, &QWidget::customContextMenuRequested, &m_okno,
                     [g, m](const QPoint &p) { m->popup(g->viewport()->mapToGlobal(p)); });
  }
}

void TDoplnkyEditoru::ulozGridy() {
  QWidget *form = m_okno.m_parentForm ? m_okno.m_parentForm : &m_okno;
  for (TVkDBGrid *g : {m_okno.G_Vykony, m_okno.G_Leciva, m_okno.G_Pomucky})
    if (g && g->model())
      UlozNastaveniGridu(form, g);
}

void TDoplnkyEditoru::nastavGridyTypu() {
  // Each in-memory table keeps its layout under the name of its grid (G_Vykony01, G_Leciva03s, G_Pomucky14).
  QWidget *form = m_okno.m_parentForm ? m_okno.m_parentForm : &m_okno;
  const auto nastavGrid = [form](TVkDBGrid *g, const QString &zaklad, TPametovaTabulka *t) {
    g->setObjectName(t ? zaklad + t->nazev().mid(zaklad.size() + 1) : zaklad);
    if (t)
      NactiNastaveniGridu(form, g);
  };
  nastavGrid(m_okno.G_Vykony, QStringLiteral("G_Vykony"), m_okno.m_doklad.vykony);
  nastavGrid(m_okno.G_Leciva, QStringLiteral("G_Leciva"), m_okno.m_doklad.leciva);
  nastavGrid(m_okno.G_Pomucky, QStringLiteral("G_Pomucky"), m_okno.m_doklad.pomucky);
  // A drug line makes its drug document the current one.
  if (m_okno.m_doklad.leciva && m_okno.G_Leciva->selectionModel() && m_okno.G_Leciva->selectionModel() != m_okno.m_vyberLeciv) {
    m_okno.m_vyberLeciv = m_okno.G_Leciva->selectionModel();
    QObject::connect(m_okno.G_Leciva->selectionModel(), &QItemSelectionModel::currentRowChanged, &m_okno,
                     [this](const QModelIndex &i) {
                       if (m_okno.m_rezim != RezimProhlizeniDokladu || !m_okno.m_doklad.leciva || i.row() < 0 ||
                           i.row() >= m_okno.m_doklad.leciva->pocet())
                         return;
                       const qint32 dokl = m_okno.m_doklad.leciva->radek(i.row()).value(QStringLiteral("dokl")).toInt();
                       if (dokl > 0 && dokl != m_okno.m_dokladLeciv.dokl) {
                         m_okno.m_dokladLeciv = m_okno.m_doklad.hlavicka;
                         m_okno.m_dokladLeciv.id = {};
                         m_okno.m_dokladLeciv.dokl = dokl;
                       }
                     });
  }
}

void TDoplnkyEditoru::SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec) {
  m_okno.Akt_Rec_Kartoteka = rec;
  if (m_okno.L_Pacient)
    m_okno.L_Pacient->setText(QStringList{rec.prijmeni, rec.jmeno}.join(QLatin1Char(' ')).trimmed());
  bezChyb([this, rec] {
    if (m_okno.HX_FR_HISDOKPOJ01)
      m_okno.HX_FR_HISDOKPOJ01->SetAkt_Rec_Kartoteka(rec);
    if (m_okno.HX_FR_ZASTUPCIDOKPOJ01)
      m_okno.HX_FR_ZASTUPCIDOKPOJ01->SetAkt_Rec_Kartoteka(rec);
  });
}

void TDoplnkyEditoru::ClearAkt_Rec_Kartoteka() {
  m_okno.Akt_Rec_Kartoteka = {};
  if (m_okno.L_Pacient)
    m_okno.L_Pacient->clear();
  bezChyb([this] {
    if (m_okno.HX_FR_HISDOKPOJ01)
      m_okno.HX_FR_HISDOKPOJ01->ClearAkt_Rec_Kartoteka();
    if (m_okno.HX_FR_ZASTUPCIDOKPOJ01)
      m_okno.HX_FR_ZASTUPCIDOKPOJ01->ClearAkt_Rec_Kartoteka();
  });
}

void TDoplnkyEditoru::NactiHisDokPoj() {
  bezChyb([this] {
    if (m_okno.HX_FR_HISDOKPOJ01)
      m_okno.HX_FR_HISDOKPOJ01->NactiHisDokPoj();
  });
}
void TDoplnkyEditoru::UvolniHisDokPoj() {
  bezChyb([this] {
    if (m_okno.HX_FR_HISDOKPOJ01)
      m_okno.HX_FR_HISDOKPOJ01->UvolniHisDokPoj();
  });
}
void TDoplnkyEditoru::NactiZastupciDokPoj() {
  bezChyb([this] {
    if (m_okno.HX_FR_ZASTUPCIDOKPOJ01)
      m_okno.HX_FR_ZASTUPCIDOKPOJ01->NactiZastupciDokPoj();
  });
}
void TDoplnkyEditoru::UvolniZastupciDokPoj() {
  bezChyb([this] {
    if (m_okno.HX_FR_ZASTUPCIDOKPOJ01)
      m_okno.HX_FR_ZASTUPCIDOKPOJ01->UvolniZastupciDokPoj();
  });
}

bool TDoplnkyEditoru::NactiAktDoklad(const TRec_PojDoklady &Rec_PojDoklady, bool RefreshDoklad) {
  if (m_okno.m_zmena)
    return false;
  const qint32 ldoklpo = Rec_PojDoklady.ldoklpo ? Rec_PojDoklady.ldoklpo : Rec_PojDoklady.dokl;
  const bool lecivo = Rec_PojDoklady.dokl != ldoklpo;
  const TRec_PojDoklady &h = m_okno.m_doklad.hlavicka;
  const bool stejny = !m_okno.m_typ.isEmpty() && !h.id.isNull() && h.rok == Rec_PojDoklady.rok && h.dokl == ldoklpo;
  if (!stejny || RefreshDoklad) {
    if (!m_okno.DetailDoklad(Rec_PojDoklady)) {
      m_okno.m_dokladLeciv = {};
      return false;
    }
  }
  m_okno.m_dokladLeciv = lecivo ? Rec_PojDoklady : TRec_PojDoklady{};
  m_okno.Pre_Rec_PojDoklady = Rec_PojDoklady;
  if (lecivo && m_okno.m_doklad.leciva) {
    // The chosen drug document's first line becomes current.
    for (int i = 0; i < m_okno.m_doklad.leciva->pocet(); ++i)
      if (m_okno.m_doklad.leciva->radek(i).value(QStringLiteral("dokl")).toInt() == Rec_PojDoklady.dokl) {
        m_okno.PC_Radky->setCurrentWidget(m_okno.TS_Leciva);
        m_okno.G_Leciva->setCurrentIndex(m_okno.m_doklad.leciva->index(i, 0));
        break;
      }
  }
  m_okno.NastavOvladaniRezimu();
  m_okno.NastavDostupnostFunkci();
  return true;
}

} // namespace hx::doklady
