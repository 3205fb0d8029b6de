// The desk's insurer documents page: the list of the patient's document chains and the hosted editor.
#include "billing/documents/HX_U_DESK14.h"

#include "billing/documents/HX_U_HISDOKPOJ01.h"
#include "billing/documents/HX_U_ZASTUPCIDOKPOJ01.h"
#include "billing/documents/presun_dokladu.h"

#include "codebooks/browse/obrazky.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/session/HX_U_DMOPR.h"
#include "desk/rozhrani_desky.h"
#include "desk/HX_U_DESK02.h"
#include "desk/records/ovladani_zaznamu.h"
#include "billing/documents/HX_U_DESK141.h"
#include "print/HX_U_REP78.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"

#include "core/data/HX_F_Ciselnik.h"

#include <QtGui/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::doklady {

namespace {

const char *kDokladySql = "select Doklady.*, (select dia from PojDiagnozy g where g.rok = Doklady.rok and g.dokl = Doklady.dokl "
                          "and g.typ = 'H' and g.idVyk is null limit 1) as dia from PojDoklady as Doklady";

struct Sloupec {
  const char *pole;
  const char *titulek;
  bool viditelny;
  QVariant (*hodnota)(const TRec_PojDoklady &);
};

QVariant datum(const TDateTime &d) { return d.isNull() ? QVariant() : QVariant(d.toDate().toString(QStringLiteral("dd.MM.yyyy"))); }

QVariant cisloPojistence(const QString &c) {
  return c.size() == 10 ? QVariant(c.left(6) + QLatin1Char('-') + c.mid(6)) : QVariant(c);
}

const QList<Sloupec> &sloupce() {
  static const QList<Sloupec> s = {
      {"neplatny", "Nepl.", true, [](const TRec_PojDoklady &d) { return QVariant(d.neplatny ? Qt::Checked : Qt::Unchecked); }},
      {"rok", "Rok", true, [](const TRec_PojDoklady &d) { return QVariant(d.rok); }},
      {"dokVyk", "Dok. výk.", true, [](const TRec_PojDoklady &d) { return d.dokl == d.ldoklpo ? QVariant(d.dokl) : QVariant(); }},
      {"dokLec", "Dok. léč.", true, [](const TRec_PojDoklady &d) { return d.dokl != d.ldoklpo ? QVariant(d.dokl) : QVariant(); }},
      {"mesic", "Měs.", true, [](const TRec_PojDoklady &d) { return QVariant(d.mesic); }},
      {"typdok", "Typ", true, [](const TRec_PojDoklady &d) { return QVariant(d.typdok); }},
      {"icp", "IČL/IČP", true, [](const TRec_PojDoklady &d) { return QVariant(d.icp); }},
      {"odb", "Odb.", true, [](const TRec_PojDoklady &d) { return QVariant(d.odb); }},
      {"stred", "Středisko", true, [](const TRec_PojDoklady &d) { return QVariant(d.stred); }},
      {"kodpoj", "Kód poj.", false, [](const TRec_PojDoklady &d) { return QVariant(d.kodpoj); }},
      {"cispojist", "Čís. pojist.", false, [](const TRec_PojDoklady &d) { return cisloPojistence(d.cispojist); }},
      {"icpZad", "Žadatel", false, [](const TRec_PojDoklady &d) { return QVariant(d.icpZad); }},
      {"odbZad", "Odb. žad.", false, [](const TRec_PojDoklady &d) { return QVariant(d.odbZad); }},
      {"stredZad", "Střed. žad.", false, [](const TRec_PojDoklady &d) { return QVariant(d.stredZad); }},
      {"datZad", "Dat. žad.", false, [](const TRec_PojDoklady &d) { return datum(d.datZad); }},
      {"davka", "Dávka", true, [](const TRec_PojDoklady &d) { return QVariant(d.davka); }},
      {"porDav", "Poř. v dáv.", true, [](const TRec_PojDoklady &d) { return d.porDav ? QVariant(d.porDav) : QVariant(); }},
  };
  return s;
}

} // namespace

const char *sqlPrehleduDokladu() { return kDokladySql; }

QString SqlDokladuPacienta(const QStringList &podminky) {
  QStringList p = podminky;
  p << QStringLiteral("Doklady.pacId = ?");
  return QString::fromLatin1(kDokladySql) + QStringLiteral(" where ") + p.join(QStringLiteral(" and ")) +
         QStringLiteral(" order by Doklady.rok, Doklady.mesic, Doklady.ldoklpo, Doklady.dokl");
}

QList<TRec_PojDoklady> NactiDokladyPacienta(const QSqlDatabase &db, qint32 pacId, const QStringList &podminky,
                                            const QVariantList &hodnoty, hx::data::OdpovedPredem *predem) {
  const QString sql = SqlDokladuPacienta(podminky);
  const QVariantList h = hodnoty + QVariantList{pacId};
  QSqlQuery q = hx::data::spustPredem(db, sql, h, predem);
  QList<TRec_PojDoklady> r;
  const hx::data::MapaSloupcu mapa(TRec_PojDoklady::recordInfo(), q);
  const int dia = q.record().indexOf(QStringLiteral("dia"));
  while (q.next()) {
    TRec_PojDoklady d{};
    mapa.napln(q, &d);
    d.dia = q.value(dia).toString();
    r << d;
  }
  return r;
}

ChybaZneplatneni ZneplatniDoklad(const QSqlDatabase &db, const TRec_PojDoklady &doklad) {
  hx::data::Transakce tx(db);
  QSqlRecord r;
  if (!hx::data::prvniRadek(db,
                            QStringLiteral("select davka, neplatny from PojDoklady where rok = ? and dokl = ? and ldoklpo = ? "
                                           "for update"),
                            {doklad.rok, doklad.ldoklpo, doklad.ldoklpo}, r))
    return ChybaZneplatneni::Nenalezen;
  if (r.value(0).toInt() == 0)
    return ChybaZneplatneni::Nevyuctovan;
  if (!jePlatny(r.value(1)))
    return ChybaZneplatneni::Neplatny;
  hx::data::spust(db, QStringLiteral("update PojDoklady set neplatny = 1 where rok = ? and ldoklpo = ?"), {doklad.rok, doklad.ldoklpo});
  tx.commit();
  return ChybaZneplatneni::Zadna;
}

void TModelDokladu::nastav(const QList<TRec_PojDoklady> &radky) {
  beginResetModel();
  m_radky = radky;
  endResetModel();
}
int TModelDokladu::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_radky.size()); }
int TModelDokladu::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(sloupce().size()); }
QVariant TModelDokladu::data(const QModelIndex &index, int role) const {
  if (!index.isValid())
    return {};
  // The invalid flag has no text: the list draws it as the check image.
  const bool priznak = index.column() == SloupecNeplatny;
  if (role != (priznak ? Qt::CheckStateRole : Qt::DisplayRole))
    return {};
  return sloupce().at(index.column()).hodnota(m_radky.at(index.row()));
}
QVariant TModelDokladu::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= sloupce().size())
    return {};
  if (role == hx::ui::RoleNazevPole)
    return QString::fromLatin1(sloupce().at(section).pole);
  return role == Qt::DisplayRole ? QVariant(QString::fromUtf8(sloupce().at(section).titulek)) : QVariant();
}

bool TModelDokladu::vychoziViditelnost(int sloupec) { return sloupec >= 0 && sloupec < sloupce().size() && sloupce().at(sloupec).viditelny; }

} // namespace hx::doklady

using namespace hx::doklady;

THX_F_DESK14::THX_F_DESK14(QWidget *parent) : TStranaDesky(parent) { setObjectName(QStringLiteral("HX_FR_DESK14")); }

THX_F_DESK14::~THX_F_DESK14() = default;

void THX_F_DESK14::FrameCreate(QWidget *Form) {
  TStranaDesky::FrameCreate(Form);
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni, true);
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  auto *lista = new QToolBar(this);
  lista->setObjectName(QStringLiteral("TB_Pojistovna"));
  hlavni->addWidget(lista);
  PABar_Pojistovna = new QMenu(QStringLiteral("Pojišťovna"), this);
  PABar_Pojistovna->setObjectName(QStringLiteral("PABar_Pojistovna"));

  auto *splitter = new QSplitter(this);
  splitter->setObjectName(QStringLiteral("Splitter_Main"));
  splitter->setChildrenCollapsible(false);
  vytvorPrehled(splitter);
  QWidget *pravy = vytvorEditor(splitter, Form);
  splitter->addWidget(P_Left);
  splitter->addWidget(pravy);
  splitter->setStretchFactor(1, 1);
  hlavni->addWidget(splitter, 1);
  connect(G_Doklady->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!NacitaniPrehleduDokladu && !HX_FR_DOKPOJ01->ZmenaDokladu_InProgress())
      ZobrazAktDoklad(false);
  });

  vytvorAkce();
  vytvorNabidky(lista);
  m_rozlozeniGridu = NactiNastaveniGridu(this, G_Doklady);
  TRec_Params sirka{objectName(), QStringLiteral("Prehled_Width"), {}};
  bool cislo = false;
  const int w = NactiParametr(sirka) ? sirka.paramValue.trimmed().toInt(&cislo) : 0;
  splitter->setSizes({cislo ? std::max(w, P_Left->minimumWidth()) : 380, 900});
  const THX_F_Ciselnik *druhy =
      hx::ui::sluzbyShellu().ciselnik ? hx::ui::sluzbyShellu().ciselnik(QStringLiteral("CisAktDokladyPoj")) : nullptr;
  NastavNovyDoklad(druhy ? druhy->Kody : typyEditoru());
  HX_F_DESK14_Filtr.NactiParametry(objectName());
}

void THX_F_DESK14::vytvorPrehled(QSplitter *splitter) {
  P_Left = new QWidget(splitter);
  P_Left->setObjectName(QStringLiteral("P_Left"));
  P_Left->setMinimumWidth(30);
  auto *ll = new QVBoxLayout(P_Left);
  ll->setContentsMargins(0, 0, 0, 0);
  L_PrehledDokladu = new QLabel(QStringLiteral("Přehled dokladů"), P_Left);
  L_PrehledDokladu->setObjectName(QStringLiteral("L_PrehledDokladu"));
  G_Doklady = new TVkDBGrid(P_Left);
  G_Doklady->setObjectName(QStringLiteral("G_Doklady"));
  G_Doklady->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Doklady->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Doklady->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Ten years of documents: the columns are fitted by their texts, each measured once.
  G_Doklady->setSirkaPodleTextu(true);
  m_model = new TModelDokladu(this);
  G_Doklady->setModel(m_model);
  G_Doklady->setItemDelegateForColumn(TModelDokladu::SloupecNeplatny, new hx::prohlizece::TKresbaZaskrtnuti(1, G_Doklady));
  for (int i = 0; i < m_model->columnCount(); ++i)
    G_Doklady->NastavViditelnostSloupce(i, TModelDokladu::vychoziViditelnost(i));
  ll->addWidget(L_PrehledDokladu);
  ll->addWidget(G_Doklady, 1);
}

QWidget *THX_F_DESK14::vytvorEditor(QSplitter *splitter, QWidget *Form) {
  auto *pravy = new QWidget(splitter);
  pravy->setObjectName(QStringLiteral("P_Main"));
  // The list never takes the editor's room: the editor keeps at least the width its boxes and their labels
  // need (its layout's least width, never below 20 pixels), so that no label is drawn over its box.
  auto *pl = new QVBoxLayout(pravy);
  pl->setContentsMargins(0, 0, 0, 0);
  HX_FR_DOKPOJ01 = new THX_F_DOKPOJ01(pravy);
  HX_FR_DOKPOJ01->FrameCreate(Form);
  HX_FR_DOKPOJ01->SetFunkcnostKarta();
  HX_FR_DOKPOJ01->ParentObject_NastavAktRezim = [this] { NastavAktRezim(); };
  HX_FR_DOKPOJ01->ParentObject_UmozniZakazFunkce = [this] { UmozniZakazFunkce(); };
  HX_FR_DOKPOJ01->ParentObject_ZobrazDoklady = [this](const TRec_PojDoklady &d) { ZobrazDoklady(d); };
  HX_FR_DOKPOJ01->ParentObject_MaRadekPrehledu = [this] { return G_Doklady->currentIndex().isValid(); };
  // The regulatory fee of a written line goes into the patient's account on the desk.
  HX_FR_DOKPOJ01->ParentObject_ZaznamenejRegulacniPoplatek = [Form](const TRec_PojDoklady &d, const TRec_PojVykony &v,
                                                                    const TRec_Cenik &c) {
    hx::desk::TRozhraniDesky *deska = hx::desk::RozhraniDesky(Form);
    return deska && deska->ZaznamenejRegulacniPoplatek(d, v, c);
  };
  HX_FR_DOKPOJ01->ParentObject_PrehledDokladu = G_Doklady;
  pl->addWidget(HX_FR_DOKPOJ01);
  return pravy;
}

void THX_F_DESK14::vytvorAkce() {
  const auto akce = [this](const QString &nazev, const QString &text, std::function<void()> f, const QKeySequence &klavesa = {},
                           const QString &napoveda = {}) {
    QAction *a = hx::ui::akceOkna(this, nazev, text, napoveda, klavesa);
    ACL_Pojistovna.pridej(a);
    connect(a, &QAction::triggered, this, [f] { f(); });
    return a;
  };
  for (const QString &t : typyEditoru())
    Act_Pojistovna_NovyDokTypu.insert(t, akce(QStringLiteral("Act_Pojistovna_NovyDok") + t, nazevTypuDokladu(t), [this, t] { NovyDoklad(t); },
                                               {}, QStringLiteral("Nový doklad - ") + nazevTypuDokladu(t)));
  Act_Pojistovna_NovyDok = akce(QStringLiteral("Act_Pojistovna_NovyDok"), QStringLiteral("Nový doklad"), [this] {
    if (TB_NovyDoklad->defaultAction())
      TB_NovyDoklad->defaultAction()->trigger();
    else if (TB_NovyDoklad->menu())
      TB_NovyDoklad->showMenu();
  }, QKeySequence(Qt::SHIFT | Qt::Key_F4));
  Act_Pojistovna_NovyDokKopie = akce(QStringLiteral("Act_Pojistovna_NovyDokKopie"), QStringLiteral("Nový doklad - kopie"),
                                     [this] { NovyDokladKopie(); }, {}, QStringLiteral("Nový doklad - kopie záhlaví"));
  Act_Pojistovna_ZrusDok = akce(QStringLiteral("Act_Pojistovna_ZrusDok"), QStringLiteral("Zrušení dokladu"),
                                [this] { HX_FR_DOKPOJ01->ZruseniDokladu(); }, QKeySequence(Qt::SHIFT | Qt::Key_F5));
  Act_Pojistovna_ZneplatneniDok =
      akce(QStringLiteral("Act_Pojistovna_ZneplatneniDok"), QStringLiteral("Zneplatnění dokladu"), [this] { ZneplatneniDokladu(); });
  Act_Pojistovna_PreuctovaniDok =
      akce(QStringLiteral("Act_Pojistovna_PreuctovaniDok"), QStringLiteral("Přeúčtování dokladu"), [this] { PreuctovaniDokladu(); }, {},
           QStringLiteral("Přeúčtování dokladu (uložení nového, upraveného dokladu)"));
  Act_Pojistovna_OpisDokladu =
      akce(QStringLiteral("Act_Pojistovna_OpisDokladu"), QStringLiteral("Opis dokladu"), [this] { OpisDokladu(); }, QKeySequence(Qt::Key_F9));
  Act_Pojistovna_PresunDok_Pac = akce(QStringLiteral("Act_Pojistovna_PresunDok_Pac"), QStringLiteral("Jinému pacientovi"), [this] {
    TRec_Kartoteka cil{};
    bool dotaz = true;
    hx::ui::informace(this, QStringLiteral("Výběr pacienta"),
                      QStringLiteral("V přehledu pacientů vyhledejte pacienta kterému má být doklad přesunut."));
    Vytvor_HX_F_DESK02();
    const bool vybrano = HX_F_DESK02 && HX_F_DESK02->VyhledaniKartotekaModal(cil, dotaz);
    Uvolni_HX_F_DESK02();
    if (vybrano)
      PresunDokladPac(cil);
  }, {}, QStringLiteral("Přesun dokladu jinému pacientovi"));
  Act_Pojistovna_PresunDok_Prac = akce(QStringLiteral("Act_Pojistovna_PresunDok_Prac"), QStringLiteral("Na jiné pracoviště"), [this] {
    hx::ui::informace(this, QStringLiteral("Výběr pracoviště"),
                      QStringLiteral("V přehledu pracovišť vyhledejte pracoviště na které má být doklad přesunut."));
    TRec_CisPrac prac{};
    if (hx::ciselniky::VyberCisPrac(prac))
      PresunDokladPrac(prac);
  }, {}, QStringLiteral("Přesun dokladu na jiné pracoviště"));
  Act_Pojistovna_AktualizacePoj = akce(QStringLiteral("Act_Pojistovna_AktualizacePoj"), QStringLiteral("Aktualizace pojištění"),
                                       [this] { AktualizacePojisteniDokladu(); }, {}, QStringLiteral("Aktualizace údajů o pojištění"));
  Act_Pojistovna_Nastaveni = akce(QStringLiteral("Act_Pojistovna_Nastaveni"), QStringLiteral("Nastavení přehledu"), [this] { NastaveniPrehledu(); },
                                  {}, QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  Act_Pojistovna_Filtr = akce(QStringLiteral("Act_Pojistovna_Filtr"), QStringLiteral("Nastavení výběru"), [this] { NastaveniVyberu(); });
  // Until the desk shows the page nothing of it answers a key, a button or a menu.
  ACL_Pojistovna.pozastav();

}

void THX_F_DESK14::vytvorNabidky(QToolBar *lista) {
  TB_NovyDoklad = new QToolButton(lista);
  TB_NovyDoklad->setObjectName(QStringLiteral("TB_NovyDoklad"));
  TB_NovyDoklad->setText(QStringLiteral("Nový doklad"));
  TB_NovyDoklad->setToolButtonStyle(Qt::ToolButtonTextOnly);
  lista->addWidget(TB_NovyDoklad);
  lista->addAction(Act_Pojistovna_NovyDokKopie);
  lista->addAction(Act_Pojistovna_ZrusDok);
  lista->addSeparator();
  lista->addAction(Act_Pojistovna_OpisDokladu);
  lista->addSeparator();
  lista->addAction(Act_Pojistovna_ZneplatneniDok);
  PM_NoveDokladyPoj = new QMenu(this);
  PM_NoveDokladyPoj->setObjectName(QStringLiteral("PM_NoveDokladyPoj"));

  const auto presun = [this](QMenu *m) {
    QMenu *p = m->addMenu(QStringLiteral("Přesun dokladu"));
    p->addAction(Act_Pojistovna_PresunDok_Pac);
    p->addAction(Act_Pojistovna_PresunDok_Prac);
  };
  PM_Doklady = new QMenu(this);
  PM_Doklady->setObjectName(QStringLiteral("PM_Doklady"));
  PM_Doklady->addAction(Act_Pojistovna_Filtr);
  PM_Doklady->addAction(Act_Pojistovna_Nastaveni);
  PM_Doklady->addSeparator();
  PM_Doklady->addAction(Act_Pojistovna_PreuctovaniDok);
  PM_Doklady->addAction(Act_Pojistovna_AktualizacePoj);
  presun(PM_Doklady);
  G_Doklady->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(G_Doklady, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PM_Doklady->popup(G_Doklady->viewport()->mapToGlobal(p)); });

  PABar_Pojistovna->addAction(HX_FR_DOKPOJ01->Act_Pojistovna_OpravaZahlavi);
  PABar_Pojistovna->addAction(Act_Pojistovna_NovyDok);
  PABar_Pojistovna->addAction(Act_Pojistovna_NovyDokKopie);
  PABar_Pojistovna->addAction(Act_Pojistovna_ZrusDok);
  PABar_Pojistovna->addAction(Act_Pojistovna_OpisDokladu);
  PABar_Pojistovna->addSeparator();
  PABar_Pojistovna->addAction(Act_Pojistovna_PreuctovaniDok);
  PABar_Pojistovna->addAction(Act_Pojistovna_AktualizacePoj);
  presun(PABar_Pojistovna);
  PABar_Pojistovna->addSeparator();
  PABar_Pojistovna->addAction(HX_FR_DOKPOJ01->Act_Pojistovna_UlozeniDok);
  PABar_Pojistovna->addAction(HX_FR_DOKPOJ01->Act_Pojistovna_ZpetDok);
  PABar_Pojistovna->addSeparator();
  PABar_Pojistovna->addAction(HX_FR_DOKPOJ01->Act_Pojistovna_Prepnout_VykonyLeciva);
  PABar_Pojistovna->addMenu(QStringLiteral("Výkony"));
  PABar_Pojistovna->addMenu(QStringLiteral("Léčiva"));
  PABar_Pojistovna->addSeparator();
  PABar_Pojistovna->addAction(Act_Pojistovna_Nastaveni);
  PABar_Pojistovna->addAction(Act_Pojistovna_Filtr);
  KopirujNabidkuEditoru(QStringLiteral("Výkony"), HX_FR_DOKPOJ01->PABar_Vykony);
  KopirujNabidkuEditoru(QStringLiteral("Léčiva"), HX_FR_DOKPOJ01->PABar_Leciva);
  KopirujNabidkuEditoru(QStringLiteral("Pomůcky"), HX_FR_DOKPOJ01->PABar_Pomucky);

}

void THX_F_DESK14::KopirujNabidkuEditoru(const QString &titulek, const QMenu *nabidka) {
  if (!nabidka)
    return;
  for (QAction *a : PABar_Pojistovna->actions()) {
    if (!a->menu() || QString(a->text()).remove(QLatin1Char('&')) != titulek)
      continue;
    a->menu()->clear();
    a->menu()->addActions(nabidka->actions());
  }
}

void THX_F_DESK14::FrameDestroy() {
  if (HX_FR_DOKPOJ01) {
    HX_FR_DOKPOJ01->ParentObject_PrehledDokladu = nullptr;
    HX_FR_DOKPOJ01->FrameDestroy();
    delete HX_FR_DOKPOJ01;
    HX_FR_DOKPOJ01 = nullptr;
  }
  if (G_Doklady) {
    UlozNastaveniGridu(this, G_Doklady);
    HX_F_DESK14_Filtr.UlozParametry(objectName());
    if (BylaZobrazena())
      UlozParametr({objectName(), QStringLiteral("Prehled_Width"), QString::number(P_Left->width())});
  }
  TStranaDesky::FrameDestroy();
}

void THX_F_DESK14::NastavNovyDoklad(const QStringList &druhy) {
  PM_NoveDokladyPoj->clear();
  TB_NovyDoklad->setMenu(nullptr);
  if (TB_NovyDoklad->defaultAction())
    TB_NovyDoklad->removeAction(TB_NovyDoklad->defaultAction());
  for (QAction *a : std::as_const(Act_Pojistovna_NovyDokTypu))
    a->setShortcut({});
  TB_NovyDoklad->setEnabled(!druhy.isEmpty());
  if (druhy.size() == 1) {
    if (QAction *a = Act_Pojistovna_NovyDokTypu.value(druhy.first())) {
      TB_NovyDoklad->setDefaultAction(a);
      a->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));
      Act_Pojistovna_NovyDok->setShortcut({});
    }
    TB_NovyDoklad->setText(QStringLiteral("Nový doklad"));
    return;
  }
  Act_Pojistovna_NovyDok->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));
  for (const QString &k : druhy) {
    if (QAction *a = Act_Pojistovna_NovyDokTypu.value(k))
      PM_NoveDokladyPoj->addAction(a);
    else
      PM_NoveDokladyPoj->addAction(QString());
  }
  if (!druhy.isEmpty()) {
    TB_NovyDoklad->setMenu(PM_NoveDokladyPoj);
    TB_NovyDoklad->setPopupMode(QToolButton::InstantPopup);
    TB_NovyDoklad->setToolTip(QStringLiteral("Nový doklad (Shift+F4)"));
  }
}

void THX_F_DESK14::Aktivace() {
  // The refresh at the end sets the rest.
  ACL_Pojistovna.obnov({Act_Pojistovna_NovyDok, Act_Pojistovna_Nastaveni, Act_Pojistovna_Filtr});
  predejPacienta();
  HX_FR_DOKPOJ01->AktivaceDOKPOJ();
  // The main window's delete, overview and filter buttons serve the page while it is in front.
  hx::desk::zaznamy::PujcTlacitka(ParentForm, {nullptr, nullptr, Act_Pojistovna_ZrusDok, Act_Pojistovna_Nastaveni, Act_Pojistovna_Filtr});
  ObnovAktivniPrvek();
  UmozniZakazFunkce();
}

bool THX_F_DESK14::Deaktivace() {
  ZapamatujAktivniPrvek();
  hx::desk::zaznamy::VratTlacitka(ParentForm, {nullptr, nullptr, Act_Pojistovna_ZrusDok, Act_Pojistovna_Nastaveni, Act_Pojistovna_Filtr});
  ACL_Pojistovna.pozastav();
  return HX_FR_DOKPOJ01->DeaktivaceDOKPOJ();
}

bool THX_F_DESK14::UzavreniPacienta() {
  if (!HX_FR_DOKPOJ01->ZmenaDokladu_InProgress())
    return true;
  PrenesDopredu();
  return HX_FR_DOKPOJ01->UzavreniRozepsanehoDokladu();
}

void THX_F_DESK14::prevezmiPacienta(const TRec_Kartoteka &pacient) {
  if (pacient.id == 0)
    HX_FR_DOKPOJ01->ClearAkt_Rec_Kartoteka();
  else
    HX_FR_DOKPOJ01->SetAkt_Rec_Kartoteka(pacient);
}

void THX_F_DESK14::predejPacienta() { HX_FR_DOKPOJ01->PacientOtevren = PacientOtevren(); }

void THX_F_DESK14::PacientPredan() {
  // The editor and its side frames keep what they are handed here, once for each change.
  if (!HX_FR_DOKPOJ01)
    return;
  predejPacienta();
  prevezmiPacienta(Pacient());
  HX_FR_DOKPOJ01->SetAkt_Rec_KartotekaEvidence(KartaPacienta());
}

void THX_F_DESK14::AktualizaceKarty() {
  predejPacienta();
  ZobrazDoklady(PacientOtevren() ? Akt_Rec_PojDokladyVyk : TRec_PojDoklady{});
  NastavAktRezim();
}

void THX_F_DESK14::PredctiPacienta(qint32 pacId) {
  HX_FR_DOKPOJ01->HX_FR_HISDOKPOJ01->OdesliHisDokPoj(pacId);
  if (HX_FR_DOKPOJ01->HX_FR_ZASTUPCIDOKPOJ01)
    HX_FR_DOKPOJ01->HX_FR_ZASTUPCIDOKPOJ01->OdesliZastupciDokPoj(pacId);
  QStringList podminky;
  QVariantList hodnoty;
  podminkyPrehledu(podminky, hodnoty);
  m_predem.odesli(ADO_Spojeni.db(), SqlDokladuPacienta(podminky), hodnoty + QVariantList{pacId});
}

void THX_F_DESK14::podminkyPrehledu(QStringList &podminky, QVariantList &hodnoty) {
  const TPodminka filtr = HX_F_DESK14_Filtr.SestavFiltrSQL();
  hodnoty = filtr.hodnoty;
  if (!filtr.prazdna())
    podminky << filtr.sql;
  if (!HX_F_DMOPR || !HX_F_DM)
    return;
  const QString u = HX_F_DM->Rec_Akt_Uzivatel.UserName;
  const QList<QPair<const char *, const char *>> prava = {{"OPRICP", "Doklady.icp"}, {"OPRSTRED", "Doklady.stred"},
                                                          {"OPRPSYM", "Doklady.psymbol"}, {"OPRODB", "Doklady.odb"},
                                                          {"OPRPRAC", "Doklady.pracoviste"}, {"OPRORD", "Doklady.ordinace"}};
  for (const auto &[kod, sloupec] : prava)
    if (!HX_F_DMOPR->OpravneniDataVse(u, QLatin1String(kod), OpravneniProhlizeni)) {
      const TPodminka pravo =
          HX_F_DMOPR->OpravneniDataListSQLPodminka(u, QLatin1String(kod), OpravneniProhlizeni, QLatin1String(sloupec));
      podminky << pravo.sql;
      hodnoty << pravo.hodnoty;
    }
}

void THX_F_DESK14::ZobrazDoklady(const TRec_PojDoklady &doklad) {
  NacitaniPrehleduDokladu = true;
  // The lines history goes to the server first, unless it went at the open: the server reads it on the history's
  // own connection while this list is read and laid out.
  if (PacientOtevren())
    HX_FR_DOKPOJ01->HX_FR_HISDOKPOJ01->OdesliHisDokPoj(Pacient().id);
  QList<TRec_PojDoklady> radky;
  const TPodminka filtr = HX_F_DESK14_Filtr.SestavFiltrSQL();
  if (PacientOtevren()) {
    QStringList podminky;
    QVariantList hodnoty;
    podminkyPrehledu(podminky, hodnoty);
    try {
      radky = NactiDokladyPacienta(ADO_Spojeni.db(), Pacient().id, podminky, hodnoty, &m_predem);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přehled dokladů"), e.zprava()});
    }
  }
  int radek = -1;
  for (int i = 0; i < radky.size() && !doklad.id.isNull(); ++i)
    if (radky.at(i).id == doklad.id)
      radek = i;
  if (radek < 0 && !radky.isEmpty()) {
    // The last main document; a patient with drug documents only stands on the first row.
    radek = int(radky.size()) - 1;
    while (radek > 0 && !typyEditoru().contains(radky.at(radek).typdok))
      --radek;
  }
  // The document the list stands on goes to the server now, while the list and the side frames are laid out.
  if (radek >= 0)
    predctiAktDoklad(radky.at(radek));
  m_model->nastav(radky);
  if (radek >= 0)
    G_Doklady->setCurrentIndex(m_model->index(radek, 0));
  // Without a stored layout every column is as wide as its caption or its widest value among the rows in view,
  // those around the row the list stands on.
  if (!m_rozlozeniGridu)
    G_Doklady->PrizpusobSloupceRadkumVPohledu();
  L_PrehledDokladu->setText(filtr.prazdna() ? QStringLiteral("Přehled dokladů") : QStringLiteral("Přehled dokladů (výběr)"));
  if (PacientOtevren()) {
    HX_FR_DOKPOJ01->NactiHisDokPoj();
    HX_FR_DOKPOJ01->NactiZastupciDokPoj();
  } else {
    HX_FR_DOKPOJ01->UvolniHisDokPoj();
    HX_FR_DOKPOJ01->UvolniZastupciDokPoj();
  }
  NacitaniPrehleduDokladu = false;
  if (radek >= 0) {
    ZobrazAktDoklad(false);
  } else {
    Akt_Rec_PojDokladyVyk = {};
    HX_FR_DOKPOJ01->UzavreniDokladu();
  }
  UmozniZakazFunkce();
}

TRec_PojDoklady THX_F_DESK14::aktualniRadek() const {
  const int i = G_Doklady->currentIndex().row();
  return i >= 0 && i < m_model->radky().size() ? m_model->radky().at(i) : TRec_PojDoklady{};
}

TRec_PojDoklady THX_F_DESK14::sousedniRadek() const {
  const int i = G_Doklady->currentIndex().row();
  const QList<TRec_PojDoklady> &r = m_model->radky();
  if (i + 1 < r.size())
    return r.at(i + 1);
  return i > 0 ? r.at(i - 1) : TRec_PojDoklady{};
}

namespace {

QString sqlHlavnihoDokladu() {
  return QString::fromLatin1(sqlPrehleduDokladu()) +
         QStringLiteral(" where Doklady.rok = ? and Doklady.dokl = ? and Doklady.ldoklpo = ? limit 1");
}

} // namespace

void THX_F_DESK14::predctiAktDoklad(const TRec_PojDoklady &r) {
  if (r.id.isNull())
    return;
  m_hlavniPredem.odesli(ADO_Spojeni.db(), sqlHlavnihoDokladu(), {r.rok, r.ldoklpo, r.ldoklpo});
  HX_FR_DOKPOJ01->PredctiAktDoklad(r);
}

TRec_PojDoklady THX_F_DESK14::hlavniDokladRadku() {
  const TRec_PojDoklady r = aktualniRadek();
  if (r.id.isNull())
    return {};
  QSqlQuery q = m_hlavniPredem.spust(ADO_Spojeni.db(), sqlHlavnihoDokladu(), {r.rok, r.ldoklpo, r.ldoklpo});
  TRec_PojDoklady d{};
  if (q.next()) {
    const hx::data::MapaSloupcu mapa(TRec_PojDoklady::recordInfo(), q);
    mapa.napln(q, &d);
    d.dia = q.value(q.record().indexOf(QStringLiteral("dia"))).toString();
  }
  return d;
}

void THX_F_DESK14::ZobrazAktDoklad(bool RefreshDoklad) {
  const TRec_PojDoklady r = aktualniRadek();
  Akt_Rec_PojDokladyVyk = {};
  try {
    Akt_Rec_PojDokladyVyk = hlavniDokladRadku();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přehled dokladů"), e.zprava()});
  }
  HX_FR_DOKPOJ01->NactiAktDoklad(r, RefreshDoklad);
}

void THX_F_DESK14::NastavAktRezim() {
  if (!PacientOtevren())
    return;
  G_Doklady->setEnabled(HX_FR_DOKPOJ01->AktRezim() == RezimProhlizeniDokladu && !HX_FR_DOKPOJ01->ZmenaDokladu_InProgress());
}

void THX_F_DESK14::UmozniZakazFunkce() {
  const bool pacient = PacientOtevren();
  const bool radek = G_Doklady->currentIndex().isValid();
  const bool zmena = HX_FR_DOKPOJ01->ZmenaDokladu_InProgress();
  const bool druhy = pacient && !zmena && (radek || !HX_FR_DOKPOJ01->NovyDoklad_InProgress());
  for (QAction *a : std::as_const(Act_Pojistovna_NovyDokTypu))
    ACL_Pojistovna.povol(a, druhy);
  for (QAction *a : {Act_Pojistovna_ZneplatneniDok, Act_Pojistovna_ZrusDok, Act_Pojistovna_PreuctovaniDok, Act_Pojistovna_PresunDok_Pac,
                     Act_Pojistovna_PresunDok_Prac, Act_Pojistovna_AktualizacePoj, Act_Pojistovna_NovyDokKopie, Act_Pojistovna_OpisDokladu})
    ACL_Pojistovna.povol(a, pacient && radek && !zmena);
  NastavAktRezim();
}

void THX_F_DESK14::NovyDoklad(const QString &typdok) {
  predejPacienta();
  HX_FR_DOKPOJ01->NovyDoklad(typdok);
}

void THX_F_DESK14::NovyDokladKopie() {
  const QString typ = Akt_Rec_PojDokladyVyk.typdok;
  if (!typyEditoru().contains(typ))
    return;
  predejPacienta();
  TRec_PojDoklady h{};
  h.typdok = typ;
  // The editor copies the header of the document it shows.
  HX_FR_DOKPOJ01->ZalozDoklad(hx::desk::ZalozDokladKopieDokladu, h);
}

void THX_F_DESK14::PreuctovaniDokladu() {
  // The right is checked by the editor, which every re-billing passes through.
  TRec_PojDoklady d{};
  try {
    d = hlavniDokladRadku();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přeúčtování individuálního dokladu"), e.zprava()});
    return;
  }
  if (d.id.isNull())
    return;
  HX_FR_DOKPOJ01->PreuctovaniDoklad(d);
}

void THX_F_DESK14::OpisDokladu() {
  TRec_PojDoklady d{};
  try {
    d = hlavniDokladRadku();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Opis dokladu"), e.zprava()});
    return;
  }
  if (d.id.isNull())
    return;
  hx::tisk::OpisDokladu(d);
  ZobrazDoklady(d);
}

void THX_F_DESK14::NastaveniPrehledu() {
  THX_F_SYS01 okno(this);
  okno.ZmenaNastaveniPrehledu(G_Doklady, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  m_rozlozeniGridu = true;
}

void THX_F_DESK14::NastaveniVyberu() {
  bool ok = false;
  {
    THX_F_DESK141 okno(this);
    ok = okno.FiltrDoklady(HX_F_DESK14_Filtr);
  }
  if (!ok)
    return;
  const TRec_PojDoklady r = aktualniRadek();
  ZobrazDoklady(r);
}

void THX_F_DESK14::ZneplatneniDokladu() {
  if (HX_F_DMOPR && HX_F_DM && !HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("DOK_Zneplatneni")).a) {
    HX_F_DMOPR->ZobrazChybuOpravneni(QStringLiteral("Zneplatnění dokladu"));
    return;
  }
  const QString titulek = QStringLiteral("Zneplatnění individuálního dokladu");
  const QString nevyuctovan = QStringLiteral("Doklad ještě nebyl vyúčtován, nelze zneplatnit!");
  const QString neplatny = QStringLiteral("Doklad je neplatný!");
  // As stored now: another workstation may have billed, unbilled or invalidated the chain since the list was read.
  TRec_PojDoklady d{};
  try {
    d = hlavniDokladRadku();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, e.zprava()});
    return;
  }
  if (d.id.isNull())
    return;
  if (d.davka == 0) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, nevyuctovan});
  } else if (d.neplatny) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, neplatny});
  } else if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                         QStringLiteral("Opravdu si přejete zneplatnit individuální doklad číslo %1?").arg(d.dokl),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
    try {
      // The chain may have changed while the question was open; the locked row decides.
      const ChybaZneplatneni c = ZneplatniDoklad(ADO_Spojeni.db(), d);
      if (c == ChybaZneplatneni::Nevyuctovan || c == ChybaZneplatneni::Neplatny)
        hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, c == ChybaZneplatneni::Nevyuctovan ? nevyuctovan : neplatny});
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, e.zprava()});
    }
  }
  ZobrazDoklady(d);
}

namespace {

/// A refused or failed move: the operation's box; true when the chain was changed.
bool provedPresun(QWidget *okno, const QString &titulek, const QString &textChyby, const QString &neprovedeno,
                  const std::function<ChybaPresunu()> &presun) {
  try {
    const ChybaPresunu c = presun();
    if (c == ChybaPresunu::Zadna)
      return true;
    hx::ui::zobrazZpravu(okno, {QMessageBox::Warning, titulek, textChybyPresunu(c)});
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(okno, {QMessageBox::Critical, titulek, textChyby + e.zprava() + QStringLiteral("\n\n") + neprovedeno});
  }
  return false;
}

} // namespace

void THX_F_DESK14::PresunDokladPac(const TRec_Kartoteka &cil) {
  const TRec_PojDoklady d = Akt_Rec_PojDokladyVyk;
  if (d.id.isNull())
    return;
  QString pacient = QStringList{cil.jmeno, cil.prijmeni}.join(QLatin1Char(' ')).trimmed();
  if (!cil.rodCis.isEmpty())
    pacient += QStringLiteral(" (Rod. čís.: ") + cil.rodCis + QLatin1Char(')');
  const QString titulek = QStringLiteral("Přesun dokladu jinému pacientovi");
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                  QStringLiteral("Opravdu si přejete přesunout vybraný doklad vybranému pacientovi?") +
                                      (pacient.isEmpty() ? QString() : QStringLiteral("\n\nPacient: ") + pacient),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return;
  if (provedPresun(this, titulek, QStringLiteral("Při pokusu o přesun dokladu jinému pacientovi došlo k chybě!\n"),
                   QStringLiteral("Doklad nebyl přesunut!"),
                   [&] { return PresunDokladuPacientovi(ADO_Spojeni.db(), d, cil.id); }))
    ZobrazDoklady(sousedniRadek());
}

void THX_F_DESK14::PresunDokladPrac(const TRec_CisPrac &prac) {
  const TRec_PojDoklady d = Akt_Rec_PojDokladyVyk;
  if (d.id.isNull())
    return;
  const QString titulek = QStringLiteral("Přesun dokladu na jiné pracoviště");
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                  QStringLiteral("Opravdu si přejete přesunout vybraný doklad na vybrané pracoviště?\n\nPracoviště: ") +
                                      prac.naz,
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return;
  const bool presunut =
      provedPresun(this, titulek, QStringLiteral("Při pokusu o přesun dokladu na jiné pracoviště došlo k chybě!\n"),
                   QStringLiteral("Doklad nebyl přesunut!"), [&] { return PresunDokladuNaPracoviste(ADO_Spojeni.db(), d, prac.kod); });
  ZobrazDoklady(presunut ? sousedniRadek() : d);
}

void THX_F_DESK14::AktualizacePojisteniDokladu() {
  const TRec_PojDoklady d = Akt_Rec_PojDokladyVyk;
  if (d.id.isNull())
    return;
  provedPresun(this, QStringLiteral("Aktualizace údajů o pojištění v dokladu"),
               QStringLiteral("Při pokusu o aktualizaci údajů o pojištění v dokladu došlo k chybě!\n"),
               QStringLiteral("Údaje o pojištění nebyly aktualizovány!"), [&] { return AktualizujPojisteniDokladu(ADO_Spojeni.db(), d); });
  ZobrazDoklady(aktualniRadek());
  if (G_Doklady->currentIndex().isValid() && !HX_FR_DOKPOJ01->ZmenaDokladu_InProgress())
    ZobrazAktDoklad(true);
}
