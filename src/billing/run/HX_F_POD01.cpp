// The e-submissions overview with its two sub-grids and actions, and its filter dialog.
#include "billing/run/HX_F_POD01.h"

#include "billing/run/okna_akce.h"
#include "billing/run/HX_F_ZPKOM01.h"
#include "billing/run/prehled_podani.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "patients/register/sluzby_registru.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/pocet_zaznamu.h"
#include "ui/filtry/filtry.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"
#include "ui/session/vybery.h"

#include <QtGui/QAction>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlQueryModel>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_POD01, HX_F_POD01)
HX_FORMULAR(THX_F_POD02, HX_F_POD02)

using namespace hx::billing;

namespace {

const QString kZruseni = QStringLiteral("Zrušení elektronického podání ZP");

QSqlDatabase db() { return HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase(); }


struct TSloupec {
  const char *pole;
  const char *titulek;
};
const TSloupec SloupcePodani[] = {{"kodPoj", "Pojišťovna"}, {"typ", "Typ pod."}, {"vytvoreni", "Vytvoření"},
                                  {"podani", "Podání"}};
const TSloupec SloupceFaktur[] = {
    {"rok", "Rok"}, {"cisFak", "Číslo faktury"}, {"typFakText", "Typ fak."}, {"mesic", "Měsíc"}, {"poskytIcz", "IČZ"},
    {"poskytNaz1", "Poskytovatel"}, {"poskytPoznamka", "Poznámka"}, {"poskytBNazev", "Banka"}, {"poskytBUcet", "Účet"},
    {"poskytBKod", "Kód banky"}, {"platceKodPoj", "Pojišťovna"}, {"platceNaz1", "Plátce"}, {"datVys", "Vystavení"},
    {"datSpl", "Splatnost"}, {"celkemKUhrade", "Celkem k úhradě"}};
const TSloupec SloupceDavek[] = {
    {"rok", "Rok"}, {"mesic", "Měsíc"}, {"davka", "Dávka"}, {"kodpoj", "Pojišťovna"}, {"druhpoj", "Druh poj."},
    {"charakter", "Charakter"}, {"typ", "Typ"}, {"icz", "IČZ"}, {"vydFond", "Výd. fond"}, {"druhPece", "Druh péče"},
    {"pocet", "Počet"}, {"body", "Body"}, {"katb", "Kat. body"}, {"pma", "Materiál"}, {"zum", "ZUM"}, {"pau", "Paušál"},
    {"sazbod", "Sazba"}, {"datvyt", "Vytvoření"}, {"pozn", "Poznámka"}, {"fakCisFak", "Faktura"}};

/// Shows the listed columns with their captions, in the list's order; the statement's other columns stay hidden.
template <std::size_t N> void nastavSloupce(TVkDBGrid *grid, QSqlQueryModel *m, const TSloupec (&sloupce)[N]) {
  const QSqlRecord r = m->record();
  for (int i = 0; i < r.count(); ++i)
    grid->setColumnHidden(i, true);
  int poradi = 0;
  for (const TSloupec &s : sloupce) {
    const int i = r.indexOf(QString::fromLatin1(s.pole));
    if (i < 0)
      continue;
    m->setHeaderData(i, Qt::Horizontal, QString::fromUtf8(s.titulek));
    grid->setColumnHidden(i, false);
    grid->horizontalHeader()->moveSection(grid->horizontalHeader()->visualIndex(i), poradi++);
  }
}

/// A grid of a statement with the submission's id; emptied when the statement fails or finds nothing.
void nactiDotaz(QSqlQueryModel *m, const QString &sql, const QUuid &id) {
  if (id.isNull()) {
    m->clear();
    return;
  }
  m->setQuery(hx::data::spust(db(), sql, {id.toString(QUuid::WithoutBraces)}));
}

} // namespace

THX_F_POD02::THX_F_POD02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_POD02"));
  setFormCaption(QStringLiteral("Přehled elektronických podání - výběr"));
  auto *hlavni = new QVBoxLayout(this);
  GB_Vznik = new QGroupBox(QStringLiteral("Podání vzniklá určitý den/období"), this);
  GB_Vznik->setObjectName(QStringLiteral("GB_Vznik"));
  GB_Vznik->setCheckable(true);
  auto *v = new QGridLayout(GB_Vznik);
  RB_Den = new QRadioButton(QStringLiteral("Podání vzniklé dne:"), GB_Vznik);
  RB_Den->setObjectName(QStringLiteral("RB_Den"));
  E_Den = new TVkDateEdit(GB_Vznik);
  E_Den->setObjectName(QStringLiteral("E_Den"));
  CB_Dnes = new QCheckBox(QStringLiteral("Dnes"), GB_Vznik);
  CB_Dnes->setObjectName(QStringLiteral("CB_Dnes"));
  RB_Obdobi = new QRadioButton(QStringLiteral("Podání vzniklé v období:"), GB_Vznik);
  RB_Obdobi->setObjectName(QStringLiteral("RB_Obdobi"));
  E_ObdobiOd = new TVkDateEdit(GB_Vznik);
  E_ObdobiOd->setObjectName(QStringLiteral("E_ObdobiOd"));
  E_ObdobiDo = new TVkDateEdit(GB_Vznik);
  E_ObdobiDo->setObjectName(QStringLiteral("E_ObdobiDo"));
  v->addWidget(RB_Den, 0, 0);
  v->addWidget(E_Den, 0, 1);
  v->addWidget(CB_Dnes, 0, 2);
  v->addWidget(RB_Obdobi, 1, 0);
  v->addWidget(E_ObdobiOd, 1, 1);
  v->addWidget(new QLabel(QStringLiteral("–"), GB_Vznik), 1, 2, Qt::AlignCenter);
  v->addWidget(E_ObdobiDo, 1, 3);
  hlavni->addWidget(GB_Vznik);

  // Each list's button appends a code picked from its codebook.
  const auto seznam = [&](const QString &titulek, const char *nazev, const QString &napoveda,
                          std::function<QString()> vyber) {
    auto *g = new QGroupBox(titulek, this);
    auto *l = new QVBoxLayout(g);
    auto *e = new TVkComboEdit(g);
    e->setObjectName(QString::fromLatin1(nazev));
    e->setToolTip(napoveda);
    e->setPlaceholderText(napoveda);
    e->setMinimumWidth(380);
    connect(e, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [e, vyber] {
      const QString kod = vyber();
      if (!kod.isEmpty())
        hx::ciselniky::PridejKod_ComboEdit(e, kod);
    });
    l->addWidget(e);
    hlavni->addWidget(g);
    return e;
  };
  E_Pojistovny = seznam(QStringLiteral("Výběr pojišťoven"), "E_Pojistovny",
                        QStringLiteral("Zadejte kódy nebo rozsahy kódů oddělené čárkou. Například 111,207-217,222"), [] {
                          QString kod;
                          return hx::registr::VyberKodCisPoj(kod) ? kod : QString();
                        });
  // The facility of a submission is that of the batches and invoices it carries, so the list can select. A doctor
  // of the codebook brings the facility it works in.
  E_Zarizeni = seznam(QStringLiteral("Výběr zařízení (IČZ)"), "E_Zarizeni",
                      QStringLiteral("Například 32000001,32100001-32100999,32102002"), [] {
                        TRec_CisLek lekar;
                        const auto &vyber = hx::session::sluzbyVyberu().VyberCisLek;
                        return vyber && vyber(lekar) ? lekar.kod_icz.trimmed() : QString();
                      });

  auto *gs = new QGroupBox(QStringLiteral("Stav podání"), this);
  auto *s = new QHBoxLayout(gs);
  RB_Neodeslana = new QRadioButton(QStringLiteral("Neodeslaná"), gs);
  RB_Neodeslana->setObjectName(QStringLiteral("RB_Neodeslana"));
  RB_Odeslana = new QRadioButton(QStringLiteral("Odeslaná"), gs);
  RB_Odeslana->setObjectName(QStringLiteral("RB_Odeslana"));
  RB_Vsechny = new QRadioButton(QStringLiteral("Všechny"), gs);
  RB_Vsechny->setObjectName(QStringLiteral("RB_Vsechny"));
  for (QRadioButton *r : {RB_Neodeslana, RB_Odeslana, RB_Vsechny})
    s->addWidget(r);
  hlavni->addWidget(gs);

  const hx::ui::PocetZaznamu pocet = hx::ui::SkupinaPoctuZaznamu(
      this, {.nazevZaskrtnuti = QStringLiteral("CB_OmezitPocet"), .popisek = false, .vlevo = true});
  CB_OmezitPocet = pocet.omezit;
  E_PocetVet = pocet.pocet;
  hlavni->addWidget(pocet.skupina);

  Act_OK = hx::billing::akceOkna(this, "Act_OK", QStringLiteral("OK"));
  Act_Zavrit = hx::billing::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"), {}, Qt::Key_Escape);
  auto *t = new QHBoxLayout;
  t->addStretch();
  for (QAction *a : {Act_OK, Act_Zavrit}) {
    auto *b = new QPushButton(a->text(), this);
    b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    t->addWidget(b);
  }
  hlavni->addLayout(t);
  for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{RB_Den, RB_Obdobi, CB_Dnes})
    connect(b, &QAbstractButton::toggled, this, [this] { nastavPovoleni(); });
  connect(GB_Vznik, &QGroupBox::toggled, this, [this] { nastavPovoleni(); });
  connect(Act_OK, &QAction::triggered, this, [this] { potvrd(); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
}

void THX_F_POD02::nastavPovoleni() {
  const bool vznik = GB_Vznik->isChecked();
  RB_Den->setEnabled(vznik);
  RB_Obdobi->setEnabled(vznik);
  CB_Dnes->setEnabled(vznik && RB_Den->isChecked());
  E_Den->setEnabled(vznik && RB_Den->isChecked() && !CB_Dnes->isChecked());
  E_ObdobiOd->setEnabled(vznik && RB_Obdobi->isChecked());
  E_ObdobiDo->setEnabled(vznik && RB_Obdobi->isChecked());
}

void THX_F_POD02::potvrd() {
  const auto chyba = [this](QWidget *pole, const char *text) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), QString::fromUtf8(text)});
    pole->setFocus();
  };
  if (GB_Vznik->isChecked()) {
    if (RB_Den->isChecked() && !CB_Dnes->isChecked() && E_Den->JePrazdne())
      return chyba(E_Den, "Chybně zadaný datum podání!");
    if (RB_Obdobi->isChecked()) {
      if (E_ObdobiOd->JePrazdne())
        return chyba(E_ObdobiOd, "Chybně zadané období podání!");
      if (E_ObdobiDo->JePrazdne())
        return chyba(E_ObdobiDo, "Chybně zadané období podání!");
      if (E_ObdobiDo->Datum() < E_ObdobiOd->Datum())
        return chyba(E_ObdobiOd, "Chybně zadané období podání!");
    }
  }
  THX_F_POD_Filtr &f = *m_filtr;
  f.PodaniDleVzniku = GB_Vznik->isChecked();
  f.PodaniDleVznikuDen = RB_Den->isChecked();
  f.PodaniDleVznikuDnes = CB_Dnes->isChecked();
  f.PodaniDleVznikuDne = E_Den->Datum();
  f.PodaniDleVznikuObdobi = RB_Obdobi->isChecked();
  f.PodaniDleVznikuObdobiOd = E_ObdobiOd->Datum();
  f.PodaniDleVznikuObdobiDo = E_ObdobiDo->Datum();
  f.Pojistovny = E_Pojistovny->text().trimmed();
  f.Zarizeni = E_Zarizeni->text().trimmed();
  f.Stav = RB_Neodeslana->isChecked() ? QStringLiteral("0") : RB_Odeslana->isChecked() ? QStringLiteral("1") : QString();
  hx::ui::UlozPocetZaznamu(CB_OmezitPocet, E_PocetVet, f);
  m_potvrzeno = true;
  Zavri();
}

bool THX_F_POD02::FiltrPodani(THX_F_POD_Filtr &filtr) {
  m_filtr = &filtr;
  m_potvrzeno = false;
  const TDateTime dnes = TDateTime::today();
  GB_Vznik->setChecked(filtr.PodaniDleVzniku);
  RB_Den->setChecked(filtr.PodaniDleVznikuDen || !filtr.PodaniDleVznikuObdobi);
  RB_Obdobi->setChecked(filtr.PodaniDleVznikuObdobi);
  CB_Dnes->setChecked(filtr.PodaniDleVznikuDnes);
  E_Den->setDatum(filtr.PodaniDleVznikuDne.isNull() ? dnes : filtr.PodaniDleVznikuDne);
  E_ObdobiOd->setDatum(filtr.PodaniDleVznikuObdobiOd.isNull() ? dnes : filtr.PodaniDleVznikuObdobiOd);
  E_ObdobiDo->setDatum(filtr.PodaniDleVznikuObdobiDo.isNull() ? dnes : filtr.PodaniDleVznikuObdobiDo);
  E_Pojistovny->setText(filtr.Pojistovny);
  E_Zarizeni->setText(filtr.Zarizeni);
  (filtr.Stav == QLatin1String("0") ? RB_Neodeslana : filtr.Stav == QLatin1String("1") ? RB_Odeslana : RB_Vsechny)
      ->setChecked(true);
  hx::ui::NactiPocetZaznamu(CB_OmezitPocet, E_PocetVet, filtr);
  nastavPovoleni();
  ShowModal();
  return m_potvrzeno;
}

THX_F_POD01::THX_F_POD01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_POD01"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(QStringLiteral("Přehled elektronických podání"));
  setFormStyle(fsMDIChild);
  Act_Podani_Zrus = hx::billing::akceOkna(this, "Act_Podani_Zrus", QStringLiteral("Zrušení elektronického podání"), {}, Qt::Key_F5);
  Act_Podani_ProvedeniPodani = hx::billing::akceOkna(this, "Act_Podani_ProvedeniPodani", QStringLiteral("Odeslání el.podání"));
  Act_Podani_ZobrazeniProtokolu = hx::billing::akceOkna(this, "Act_Podani_ZobrazeniProtokolu", QStringLiteral("Zobrazení protokolu el.podání"));
  Act_Podani_Aktualizovat = hx::billing::akceOkna(this, "Act_Podani_Aktualizovat", QStringLiteral("Aktualizovat"));
  Act_Podani_Nastaveni = hx::billing::akceOkna(this, "Act_Podani_Nastaveni", QStringLiteral("Nastavení přehledu"));
  Act_Podani_Filtr = hx::billing::akceOkna(this, "Act_Podani_Filtr", QStringLiteral("Nastavení výběru"));
  Act_Podani_Exit = hx::billing::akceOkna(this, "Act_Podani_Exit", QStringLiteral("Konec"), {}, Qt::Key_Escape);
  const QList<QAction *> vse{Act_Podani_Zrus,         Act_Podani_ProvedeniPodani, Act_Podani_ZobrazeniProtokolu,
                             Act_Podani_Aktualizovat, Act_Podani_Nastaveni,       Act_Podani_Filtr,
                             Act_Podani_Exit};
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  auto *menu = new QMenuBar(this);
  menu->setObjectName(QStringLiteral("MM_Menu"));
  menu->addMenu(QStringLiteral("&Elektronická podání"))->addActions(vse);
  hlavni->setMenuBar(menu);
  auto *lista = new QToolBar(this);
  lista->setObjectName(QStringLiteral("TB_Podani"));
  lista->addActions(vse);
  hlavni->addWidget(lista);

  const auto grid = [this](const char *nazev) {
    auto *g = new TVkDBGrid(this);
    g->setObjectName(QString::fromLatin1(nazev));
    return g;
  };
  G_Podani = grid("G_Podani");
  G_Podani->setContextMenuPolicy(Qt::ActionsContextMenu);
  G_Podani->addActions(vse);
  G_Faktury = grid("G_Faktury");
  G_Davky = grid("G_Davky");
  m_podani = new QSqlQueryModel(this);
  m_faktury = new QSqlQueryModel(this);
  m_davky = new QSqlQueryModel(this);
  G_Podani->setModel(m_podani);
  G_Faktury->setModel(m_faktury);
  G_Davky->setModel(m_davky);
  const auto panel = [this](const QString &titulek, QWidget *obsah) {
    auto *w = new QWidget(this);
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(titulek, w));
    l->addWidget(obsah);
    return w;
  };
  m_vodorovne = new QSplitter(Qt::Horizontal, this);
  m_svisle = new QSplitter(Qt::Vertical, m_vodorovne);
  m_vodorovne->insertWidget(0, G_Podani);
  m_svisle->addWidget(panel(QStringLiteral("Faktury zahrnuté v elektronickém podání"), G_Faktury));
  m_svisle->addWidget(panel(QStringLiteral("Dávky zahrnuté v elektronickém podání"), G_Davky));
  G_Podani->setMinimumWidth(440);
  m_vodorovne->setStretchFactor(1, 2);
  hlavni->addWidget(m_vodorovne);

  connect(Act_Podani_Zrus, &QAction::triggered, this, [this] { ZrusPodani(); });
  connect(Act_Podani_ProvedeniPodani, &QAction::triggered, this, [this] { ProvedeniPodani(); });
  connect(Act_Podani_ZobrazeniProtokolu, &QAction::triggered, this, [this] { ZobrazeniProtokolu(); });
  connect(Act_Podani_Aktualizovat, &QAction::triggered, this, [this] { NactiPodani(AktualniPodani().id); });
  connect(Act_Podani_Nastaveni, &QAction::triggered, this, [this] {
    Vytvor_HX_F_SYS01();
    if (HX_F_SYS01)
      HX_F_SYS01->ZmenaNastaveniPrehledu(G_Podani, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    Uvolni_HX_F_SYS01();
  });
  connect(Act_Podani_Filtr, &QAction::triggered, this, [this] {
    Vytvor_HX_F_POD02();
    const bool ok = HX_F_POD02 && HX_F_POD02->FiltrPodani(HX_F_POD01_Filtr);
    Uvolni_HX_F_POD02();
    if (ok)
      NactiPodani(AktualniPodani().id);
  });
  connect(Act_Podani_Exit, &QAction::triggered, this, [this] { Zavri(); });
  HX_F_POD01_Filtr.NactiParametry(objectName());
  // The panels' sizes as the user left them, never below their least.
  const hx::ui::filtr::Cteni c(objectName());
  qint32 sirka = 0, vyska = 0;
  c.ctiCislo(QStringLiteral("PrehledPodani_Width"), sirka);
  c.ctiCislo(QStringLiteral("PrehledFaktur_Height"), vyska);
  if (sirka > 0)
    m_vodorovne->setSizes({std::max(sirka, G_Podani->minimumWidth()), 800});
  if (vyska > 0)
    m_svisle->setSizes({std::max(vyska, 120), 300});
  NactiPoziciOkna(this, false);
}

THX_F_POD01::~THX_F_POD01() {
  pujcTlacitka(false);
  HX_F_POD01_Filtr.UlozParametry(objectName());
  const hx::ui::filtr::Zapis z(objectName());
  z.ulozCislo(QStringLiteral("PrehledPodani_Width"), m_vodorovne->sizes().value(0));
  z.ulozCislo(QStringLiteral("PrehledFaktur_Height"), m_svisle->sizes().value(0));
  for (TVkDBGrid *g : {G_Podani, G_Faktury, G_Davky})
    UlozNastaveniGridu(this, g);
  UlozPoziciOkna(this, false);
}

void THX_F_POD01::ZobrazPrehled() {
  if (!hx::session::MaPravo(QStringLiteral("POD"), OpravneniProhlizeni, FormCaption())) {
    Zavri();
    return;
  }
  ZobrazMDI();
  if (QMdiSubWindow *sub = mdiSubWindow())
    if (QMdiArea *area = sub->mdiArea()) {
      connect(area, &QMdiArea::subWindowActivated, this,
              [this](QMdiSubWindow *okno) { pujcTlacitka(okno && okno == mdiSubWindow()); });
      pujcTlacitka(area->activeSubWindow() == sub);
    }
  NactiPodani();
  for (TVkDBGrid *g : {G_Podani, G_Faktury, G_Davky})
    NactiNastaveniGridu(this, g);
}

void THX_F_POD01::pujcTlacitka(bool pujcit) {
  if (pujcit == m_tlacitkaPujcena)
    return;
  m_tlacitkaPujcena = pujcit;
  if (pujcit) {
    NastavButton_AktualizacePrehledu(Act_Podani_Aktualizovat);
    NastavButton_DeleteItem(Act_Podani_Zrus);
    NastavButton_NastaveniFiltru(Act_Podani_Filtr);
  } else {
    ZrusButton_AktualizacePrehledu(Act_Podani_Aktualizovat);
    ZrusButton_DeleteItem(Act_Podani_Zrus);
    ZrusButton_NastaveniFiltru(Act_Podani_Filtr);
  }
}

TRec_Podani THX_F_POD01::AktualniPodani() const {
  TRec_Podani p;
  const QModelIndex i = G_Podani->currentIndex();
  if (!i.isValid())
    return p;
  const QSqlRecord r = m_podani->record(i.row());
  p.id = r.value(QStringLiteral("id")).toUuid();
  p.kodPoj = r.value(QStringLiteral("kodPoj")).toString();
  p.typ = r.value(QStringLiteral("typ")).toString();
  p.datCasVytvoreni = TDateTime::fromDateTime(r.value(QStringLiteral("datCasVytvoreni")).toDateTime());
  if (!r.value(QStringLiteral("datCasPodani")).isNull())
    p.datCasPodani = TDateTime::fromDateTime(r.value(QStringLiteral("datCasPodani")).toDateTime());
  return p;
}

void THX_F_POD01::NactiPodani(const QUuid &aktualni) {
  bool vyber = false;
  try {
    const TPodminka dotaz = DotazPodani(HX_F_POD01_Filtr, vyber);
    m_podani->setQuery(hx::data::spust(db(), dotaz.sql, dotaz.hodnoty));
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), e.zprava()});
    return;
  }
  nastavSloupce(G_Podani, m_podani, SloupcePodani);
  G_Podani->resizeColumnsToContents();
  setFormCaption(QStringLiteral("Přehled elektronických podání") + (vyber ? QStringLiteral(" (výběr)") : QString()));
  int radek = m_podani->rowCount() > 0 ? 0 : -1;
  for (int r = 0; r < m_podani->rowCount() && !aktualni.isNull(); ++r)
    if (m_podani->record(r).value(QStringLiteral("id")).toUuid() == aktualni)
      radek = r;
  disconnect(G_Podani->selectionModel(), nullptr, this, nullptr);
  if (radek >= 0)
    G_Podani->setCurrentIndex(m_podani->index(radek, m_podani->record().indexOf(QStringLiteral("kodPoj"))));
  connect(G_Podani->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { nactiObsah(); });
  nactiObsah();
}

void THX_F_POD01::nactiObsah() {
  const QUuid id = AktualniPodani().id;
  try {
    nactiDotaz(m_faktury, DotazFakturPodani(), id);
    nactiDotaz(m_davky, DotazDavekPodani(), id);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), e.zprava()});
  }
  nastavSloupce(G_Faktury, m_faktury, SloupceFaktur);
  nastavSloupce(G_Davky, m_davky, SloupceDavek);
}

void THX_F_POD01::ZrusPodani() {
  const TRec_Podani p = AktualniPodani();
  if (p.id.isNull()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Zrušení elektronického podání"),
                                QStringLiteral("Přehled elektronických podání je prázdný.")});
    NactiPodani();
    return;
  }
  const QString odeslano = QStringLiteral("Vybrané elektronické podání bylo již odesláno do ZP, nelze zrušit!");
  if (!p.datCasPodani.isNull()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kZruseni, odeslano});
    return;
  }
  // The submission current afterwards: the next one, or the previous one at the end.
  const int radek = G_Podani->currentIndex().row();
  const int dalsi = radek + 1 < m_podani->rowCount() ? radek + 1 : radek - 1;
  const QUuid zustane = dalsi >= 0 ? m_podani->record(dalsi).value(QStringLiteral("id")).toUuid() : QUuid();
  TZruseniPodani v = TZruseniPodani::Ponechano;
  try {
    v = hx::billing::ZrusPodani(db(), p.id, [this] {
      return hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kZruseni,
                                         QStringLiteral("Opravdu si přejete zrušit vybrané elektronické podání ZP?"),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
    });
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kZruseni, ZpravaZruseniPodani(e.zprava())});
  }
  switch (v) {
  case TZruseniPodani::DrziJiny:
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    break;
  case TZruseniPodani::Odeslano: hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kZruseni, odeslano}); break;
  default: break;
  }
  NactiPodani(v == TZruseniPodani::Zruseno ? zustane : p.id);
  G_Podani->setFocus();
}

void THX_F_POD01::ProvedeniPodani() {
  const TRec_Podani p = AktualniPodani();
  if (p.id.isNull())
    return;
  Vytvor_HX_F_ZPKOM01();
  if (HX_F_ZPKOM01)
    HX_F_ZPKOM01->ElPodani(p);
  Uvolni_HX_F_ZPKOM01();
  NactiPodani(p.id);
}

void THX_F_POD01::ZobrazeniProtokolu() {
  const TRec_Podani p = AktualniPodani();
  if (p.id.isNull())
    return;
  Vytvor_HX_F_ZPKOM03();
  if (HX_F_ZPKOM03)
    HX_F_ZPKOM03->ZobrazVysledekElPodani(p);
  Uvolni_HX_F_ZPKOM03();
  NactiPodani(p.id);
}
