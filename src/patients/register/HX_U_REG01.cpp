// The patient register: the list over its model, the type-ahead search with completion, the menus, and the
// operations on the chosen patient (detail, correction, archive, restore, deletion, histories, checks).
#include "patients/register/HX_U_REG01.h"

#include "patients/register/HX_F_HISPOJ01.h"
#include "patients/register/HX_F_HISREG01.h"
#include "patients/register/HX_U_REG02.h"
#include "patients/register/HX_U_REG03.h"
#include "patients/register/model_kartoteky.h"
#include "patients/register/sluzby_registru.h"
#include "patients/register/zmeny_pacienta.h"

#include "core/common/HX_U_FCE_RC.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/sluzby.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_REG01, HX_F_REG01)

using namespace hx::registr;


namespace {

const QString kFormular = QStringLiteral("HX_F_REG01");
const QString kTitulek = QStringLiteral("Kartotéka pacientů");

} // namespace

QAction *THX_F_REG01::akce(const char *nazev, const QString &text, const QKeySequence &klavesa) {
  auto *a = new QAction(text, this);
  a->setObjectName(QString::fromLatin1(nazev));
  a->setToolTip(text);
  a->setStatusTip(text);
  if (!klavesa.isEmpty()) {
    a->setShortcut(klavesa);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  }
  addAction(a);
  return a;
}

THX_F_REG01::THX_F_REG01(QWidget *parent) : TVkForm(parent) {
  setObjectName(kFormular);
  setAttribute(Qt::WA_DeleteOnClose);
  FormCaptionNavrh = kTitulek;
  setFormCaption(FormCaptionNavrh);
  setFormStyle(fsMDIChild);

  Act_Kartoteka_Karta = akce("Act_Kartoteka_Karta", QStringLiteral("Karta pacienta"));
  Act_Kartoteka_Detail = akce("Act_Kartoteka_Detail", QStringLiteral("Detail pacienta"));
  Act_Kartoteka_Oprava = akce("Act_Kartoteka_Oprava", QStringLiteral("Oprava pacienta"), QKeySequence(Qt::Key_F3));
  Act_Kartoteka_Novy = akce("Act_Kartoteka_Novy", QStringLiteral("Nový pacient"), QKeySequence(Qt::Key_F4));
  Act_Kartoteka_Zrus = akce("Act_Kartoteka_Zrus", QStringLiteral("Zrušení pacienta"), QKeySequence(Qt::Key_F5));
  Act_Kartoteka_Odstran = akce("Act_Kartoteka_Odstran", QStringLiteral("Odstranění pacienta"));
  Act_Kartoteka_Obnova = akce("Act_Kartoteka_Obnova", QStringLiteral("Obnova pacienta z archivu"));
  Act_Kartoteka_TiskRegistracnihoListu = akce("Act_Kartoteka_TiskRegistracnihoListu", QStringLiteral("Tisk registračního listu"));
  Act_Kartoteka_PoslatSMS = akce("Act_Kartoteka_PoslatSMS", QStringLiteral("Odeslat SMS"));
  Act_Kartoteka_PridatDoCekarny = akce("Act_Kartoteka_PridatDoCekarny", QStringLiteral("Zařadit do čekárny"), QKeySequence(Qt::Key_F8));
  Act_Kartoteka_HisPoj = akce("Act_Kartoteka_HisPoj", QStringLiteral("Historie pojištění"), QKeySequence(Qt::ALT | Qt::Key_P));
  Act_Kartoteka_HisReg = akce("Act_Kartoteka_HisReg", QStringLiteral("Historie registrací"), QKeySequence(Qt::ALT | Qt::Key_R));
  Act_Kartoteka_KontrolaPojisteni = akce("Act_Kartoteka_KontrolaPojisteni", QStringLiteral("Kontrola pojištění pacienta"));
  Act_Kartoteka_KontrolaRegistrace = akce("Act_Kartoteka_KontrolaRegistrace", QStringLiteral("Kontrola registrace pacienta"));
  Act_Kartoteka_TriPriJm = akce("Act_Kartoteka_TriPriJm", QStringLiteral("Příjmení, jméno"));
  Act_Kartoteka_TriRC = akce("Act_Kartoteka_TriRC", QStringLiteral("Rodné číslo"));
  Act_Kartoteka_Filtr = akce("Act_Kartoteka_Filtr", QStringLiteral("Nastavení výběru"));
  Act_Kartoteka_Nastaveni = akce("Act_Kartoteka_Nastaveni", QStringLiteral("Nastavení přehledu"));
  Act_Kartoteka_HledatDleOsLekare = akce("Act_Kartoteka_HledatDleOsLekare", QStringLiteral("Prohledávat dle oš.lékaře"));
  Act_Kartoteka_HledatDleTelefonu = akce("Act_Kartoteka_HledatDleTelefonu", QStringLiteral("Prohledávat dle telefonu"));
  Act_Kartoteka_ExportRC = akce("Act_Kartoteka_ExportRC", QStringLiteral("Export rodných čísel"));
  Act_Kartoteka_ImportRC = akce("Act_Kartoteka_ImportRC", QStringLiteral("Import rodných čísel"));
  for (QAction *a : {Act_Kartoteka_TriPriJm, Act_Kartoteka_TriRC, Act_Kartoteka_HledatDleOsLekare, Act_Kartoteka_HledatDleTelefonu})
    a->setCheckable(true);

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  MM_Kartoteka = new QMenuBar(this);
  MM_Kartoteka->setObjectName(QStringLiteral("MM_Kartoteka"));
  naplnMenu(MM_Kartoteka->addMenu(QStringLiteral("&Kartotéka pacientů")), false);
  hlavni->setMenuBar(MM_Kartoteka);
  TB_Kartoteka = new QToolBar(this);
  TB_Kartoteka->setObjectName(QStringLiteral("TB_Kartoteka"));
  TB_Kartoteka->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (QAction *a : {Act_Kartoteka_Oprava, Act_Kartoteka_Novy, Act_Kartoteka_Zrus, Act_Kartoteka_Filtr,
                     Act_Kartoteka_PridatDoCekarny})
    TB_Kartoteka->addAction(a);
  hlavni->addWidget(TB_Kartoteka);

  PM_Kartoteka = new QMenu(this);
  PM_Kartoteka->setObjectName(QStringLiteral("PM_Kartoteka"));
  naplnMenu(PM_Kartoteka, true);
  {
    m_seznam = VytvorSeznamKartoteky(this, hlavni, PM_Kartoteka);
    E_Vyber = m_seznam.E_Vyber;
    L_PocetZaznamu = m_seznam.L_PocetZaznamu;
    G_Kartoteka = m_seznam.G_Kartoteka;
    m_model = m_seznam.model;
  }
  connect(G_Kartoteka, &QAbstractItemView::doubleClicked, Act_Kartoteka_Karta, &QAction::trigger);
  connect(G_Kartoteka->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    Rec_Kartoteka = AktualniPacient();
    NastavAkce();
  });
  resize(1000, 560);

  T_Hledani = new QTimer(this);
  T_Hledani->setObjectName(QStringLiteral("T_Hledani"));
  T_Hledani->setSingleShot(true);
  T_Hledani->setInterval(400);
  connect(T_Hledani, &QTimer::timeout, this, [this] {
    T_Hledani->stop();
    if (!KartotekaRefreshProgress)
      Hledej();
  });
  connect(E_Vyber, &QLineEdit::textChanged, this, [this] {
    if (!KartotekaRefreshProgress)
      T_Hledani->start();
  });

  connect(Act_Kartoteka_Detail, &QAction::triggered, this, &THX_F_REG01::Detail);
  connect(Act_Kartoteka_Oprava, &QAction::triggered, this, &THX_F_REG01::Oprava);
  connect(Act_Kartoteka_Novy, &QAction::triggered, this, &THX_F_REG01::Novy);
  connect(Act_Kartoteka_Zrus, &QAction::triggered, this, &THX_F_REG01::Zrus);
  connect(Act_Kartoteka_Odstran, &QAction::triggered, this, &THX_F_REG01::Odstran);
  connect(Act_Kartoteka_Obnova, &QAction::triggered, this, &THX_F_REG01::Obnova);
  const auto proPacienta = [this](QAction *a, std::function<void(qint32)> hx::session::TVstupyOken::*slot) {
    connect(a, &QAction::triggered, this, [this, slot] {
      const TRec_Kartoteka p = AktualniPacient();
      const auto &vstup = hx::session::vstupyOken().*slot;
      if (p.id != 0 && vstup)
        vstup(p.id);
    });
  };
  proPacienta(Act_Kartoteka_Karta, &hx::session::TVstupyOken::kartaPacienta);
  proPacienta(Act_Kartoteka_TiskRegistracnihoListu, &hx::session::TVstupyOken::tiskRegistracnihoListu);
  proPacienta(Act_Kartoteka_PoslatSMS, &hx::session::TVstupyOken::novaSMS);
  proPacienta(Act_Kartoteka_PridatDoCekarny, &hx::session::TVstupyOken::pridejDoCekarny);
  connect(Act_Kartoteka_HisPoj, &QAction::triggered, this, &THX_F_REG01::HistoriePojisteni);
  connect(Act_Kartoteka_HisReg, &QAction::triggered, this, &THX_F_REG01::HistorieRegistraci);
  connect(Act_Kartoteka_KontrolaPojisteni, &QAction::triggered, this, &THX_F_REG01::KontrolaPojisteni);
  connect(Act_Kartoteka_KontrolaRegistrace, &QAction::triggered, this, [this] {
    const TRec_Kartoteka p = AktualniPacient();
    if (p.id != 0 && sluzbyRegistru().kontrolaRegistraci)
      sluzbyRegistru().kontrolaRegistraci(p);
  });
  connect(Act_Kartoteka_TriPriJm, &QAction::triggered, this, [this] { NastavTrideni(TrideniPriJm); });
  connect(Act_Kartoteka_TriRC, &QAction::triggered, this, [this] { NastavTrideni(TrideniRC); });
  connect(Act_Kartoteka_Filtr, &QAction::triggered, this, &THX_F_REG01::Filtr);
  connect(Act_Kartoteka_Nastaveni, &QAction::triggered, this, &THX_F_REG01::NastaveniPrehledu);
  connect(Act_Kartoteka_HledatDleOsLekare, &QAction::toggled, this, [this](bool z) { HledatDleOsLekare = z; });
  connect(Act_Kartoteka_HledatDleTelefonu, &QAction::toggled, this, [this](bool z) { HledatDleTelefonu = z; });
  connect(Act_Kartoteka_ExportRC, &QAction::triggered, this, [this] { Navazujici("HX_F_REG04"); });
  connect(Act_Kartoteka_ImportRC, &QAction::triggered, this, [this] { Navazujici("HX_F_REG06"); });

  NastavVzhledMenu(this);
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
      Ciselniky.nacti();
    } catch (const EHX_Databaze &) {
      // The list then stays empty; the reload tells why.
    }
  }
  NactiPoziciOkna(this, false);
  NactiNastaveniGridu(this, G_Kartoteka);
  opravPoradiSloupcu();
  NactiParametryKartoteky(kFormular, Trideni, HledatDleOsLekare, HledatDleTelefonu);
  Act_Kartoteka_HledatDleOsLekare->setChecked(HledatDleOsLekare);
  Act_Kartoteka_HledatDleTelefonu->setChecked(HledatDleTelefonu);
  ZobrazTrideni();
  HX_F_REG01_Filtr.NactiParametry(kFormular);
}

THX_F_REG01::~THX_F_REG01() {
  UlozPoziciOkna(this, false);
  UlozNastaveniGridu(this, G_Kartoteka);
  UlozParametryKartoteky(kFormular, Trideni, HledatDleOsLekare, HledatDleTelefonu);
  HX_F_REG01_Filtr.UlozParametry(kFormular);
  pujcTlacitka(false);
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
}

void THX_F_REG01::naplnMenu(QMenu *menu, bool kontextove) {
  if (kontextove) {
    menu->addAction(Act_Kartoteka_Karta);
    menu->addAction(Act_Kartoteka_PridatDoCekarny);
    menu->addSeparator();
    for (QAction *a : {Act_Kartoteka_Detail, Act_Kartoteka_Oprava, Act_Kartoteka_Novy, Act_Kartoteka_Zrus,
                       Act_Kartoteka_Odstran, Act_Kartoteka_Obnova})
      menu->addAction(a);
  } else {
    menu->addAction(Act_Kartoteka_Karta);
    menu->addSeparator();
    for (QAction *a : {Act_Kartoteka_Detail, Act_Kartoteka_Oprava, Act_Kartoteka_Novy, Act_Kartoteka_Zrus})
      menu->addAction(a);
  }
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_TiskRegistracnihoListu);
  menu->addAction(Act_Kartoteka_PoslatSMS);
  QMenu *trideni = menu->addMenu(kontextove ? QStringLiteral("Výběr třídění") : QStringLiteral("&Volba třídění"));
  trideni->addAction(Act_Kartoteka_TriPriJm);
  trideni->addAction(Act_Kartoteka_TriRC);
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_HisPoj);
  menu->addAction(Act_Kartoteka_HisReg);
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_KontrolaPojisteni);
  menu->addAction(Act_Kartoteka_KontrolaRegistrace);
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_Nastaveni);
  menu->addAction(Act_Kartoteka_Filtr);
  if (kontextove)
    return;
  QMenu *hledani = menu->addMenu(QStringLiteral("Prohledávání k&artotéky pacientů"));
  hledani->addAction(Act_Kartoteka_HledatDleTelefonu);
  hledani->addAction(Act_Kartoteka_HledatDleOsLekare);
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_ExportRC);
  menu->addAction(Act_Kartoteka_ImportRC);
}

void THX_F_REG01::opravPoradiSloupcu() {
  // Layouts stored before the mobile and e-mail columns existed end with them: they go behind the telephone.
  const int posledni = G_Kartoteka->SloupecNaPozici(G_Kartoteka->PocetSloupcu() - 1);
  const QString pole = G_Kartoteka->FieldName(posledni);
  if (pole != QLatin1String("tMobTelefon") && pole != QLatin1String("tEmail"))
    return;
  const int tel = NajdiSloupecGridu(G_Kartoteka, QStringLiteral("tTelefon"));
  const int mob = NajdiSloupecGridu(G_Kartoteka, QStringLiteral("tMobTelefon"));
  const int mail = NajdiSloupecGridu(G_Kartoteka, QStringLiteral("tEmail"));
  if (tel < 0 || mob < 0 || mail < 0)
    return;
  G_Kartoteka->PresunSloupec(mob, G_Kartoteka->PoziceSloupce(tel) + 1);
  G_Kartoteka->PresunSloupec(mail, G_Kartoteka->PoziceSloupce(mob) + 1);
}

void THX_F_REG01::ZobrazKartoteku() {
  if (!hx::session::MaPravo(QStringLiteral("REG"), OpravneniProhlizeni, FormCaption())) {
    Zavri();
    return;
  }
  // The telephone search would tell a user without the address right whose number it is.
  m_adresy = HX_F_DMOPR && HX_F_DM && HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("REG_Bydliste")).p;
  Act_Kartoteka_HledatDleTelefonu->setEnabled(m_adresy);
  ZobrazMDI();
  if (QMdiArea *area = MdiArea()) {
    if (!m_aktivaceOkna)
      m_aktivaceOkna = connect(area, &QMdiArea::subWindowActivated, this,
                               [this](QMdiSubWindow *okno) { pujcTlacitka(okno && okno == mdiSubWindow()); });
    pujcTlacitka(area->activeSubWindow() && area->activeSubWindow() == mdiSubWindow());
  }
  KartotekaShow(Rec_Kartoteka.id);
}

bool THX_F_REG01::ZmenaPracoviste() {
  ZobrazMDI();
  Rec_Kartoteka = AktualniPacient();
  KartotekaShow(Rec_Kartoteka.id);
  return false;
}

void THX_F_REG01::pujcTlacitka(bool pujcit) {
  if (pujcit == m_tlacitkaPujcena)
    return;
  m_tlacitkaPujcena = pujcit;
  if (pujcit) {
    NastavButton_NastaveniPrehledu(Act_Kartoteka_Nastaveni);
    NastavButton_ChangeItem(Act_Kartoteka_Oprava);
    NastavButton_NewItem(Act_Kartoteka_Novy);
    NastavButton_DeleteItem(Act_Kartoteka_Zrus);
  } else {
    ZrusButton_NastaveniPrehledu();
    ZrusButton_ChangeItem();
    ZrusButton_NewItem();
    ZrusButton_DeleteItem();
  }
}

void THX_F_REG01::KartotekaShow(qint32 pacId) {
  VyberKartoteky v;
  v.podminkaFiltru = HX_F_REG01_Filtr.SestavFiltrSQL();
  v.omezenyPocetVet = HX_F_REG01_Filtr.OmezenyPocetVet;
  v.pocetVet = HX_F_REG01_Filtr.PocetVet;
  v.typFiltr = TypFiltr;
  v.text = TypFiltr == TypFiltrRC ? FiltrRC : FiltrPriJm;
  v.hledatDleOsLekare = HledatDleOsLekare;
  v.hledatDleTelefonu = HledatDleTelefonu;
  v.trideni = Trideni;
  v.adresy = m_adresy;
  v.pracoviste = HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString();
  const bool jenVyber = m_seznam.nacti(this, kTitulek, ADO_Spojeni.db(), v, pacId);
  Rec_Kartoteka = AktualniPacient();
  setFormCaption(jenVyber ? FormCaptionNavrh + QStringLiteral(" (výběr)") : FormCaptionNavrh);
  NastavAkce();
}

void THX_F_REG01::NastavAkce() {
  const bool radek = AktualniPacient().id != 0;
  for (QAction *a : {Act_Kartoteka_Oprava, Act_Kartoteka_Zrus, Act_Kartoteka_Detail, Act_Kartoteka_HisPoj,
                     Act_Kartoteka_HisReg, Act_Kartoteka_Karta})
    a->setEnabled(radek);
  Act_Kartoteka_PridatDoCekarny->setEnabled(radek && !Ciselniky.CisAktCekarny.IsEmpty());
}

TRec_Kartoteka THX_F_REG01::AktualniPacient() const { return m_seznam.aktualni(); }

int THX_F_REG01::PocetRadku() const { return m_model->rowCount(); }

qint32 THX_F_REG01::DalsiPacient() const { return m_seznam.dalsi(); }

void THX_F_REG01::ZobrazTrideni() {
  Act_Kartoteka_TriRC->setChecked(Trideni == TrideniRC);
  Act_Kartoteka_TriPriJm->setChecked(Trideni == TrideniPriJm);
}

void THX_F_REG01::NastavTrideni(TTrideni trideni) {
  Trideni = trideni;
  ZobrazTrideni();
  KartotekaShow(AktualniPacient().id);
}

void THX_F_REG01::Hledej() {
  UrciHledani(E_Vyber->text(), TypFiltr, FiltrRC, FiltrPriJm);
  KartotekaShow(0);
  doplneni();
}

void THX_F_REG01::doplneni() {
  if (!RefreshKartoteka)
    return;
  RefreshKartoteka = false;
  KartotekaRefreshProgress = true;
  m_seznam.dopln(TypFiltr == TypFiltrRC);
  KartotekaRefreshProgress = false;
}

bool THX_F_REG01::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && m_seznam.klavesa(watched, static_cast<QKeyEvent *>(event), Act_Kartoteka_Karta, RefreshKartoteka))
    return true;
  return TVkForm::eventFilter(watched, event);
}

bool THX_F_REG01::pravo(TTypOpravneni typ) { return hx::session::MaPravo(QStringLiteral("REG"), typ, FormCaption()); }

void THX_F_REG01::Detail() {
  TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Detail identifikačních údajů pacienta"),
                        QStringLiteral("Není vybrán pacient."));
    return;
  }
  if (!pravo(OpravneniProhlizeni))
    return;
  Vytvor_HX_F_REG03();
  if (HX_F_REG03)
    HX_F_REG03->DetailPacienta(p);
  Uvolni_HX_F_REG03();
  KartotekaShow(p.id);
  G_Kartoteka->setFocus();
}

void THX_F_REG01::Oprava() {
  TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Oprava identifikačních údajů pacienta"),
                        QStringLiteral("Není vybrán pacient."));
    return;
  }
  if (!pravo(OpravneniAktualizace))
    return;
  Vytvor_HX_F_REG03();
  const bool ulozeno = HX_F_REG03 && HX_F_REG03->OpravaPacienta(p);
  Uvolni_HX_F_REG03();
  if (ulozeno)
    KartotekaShow(p.id);
  G_Kartoteka->setFocus();
}

void THX_F_REG01::Novy() {
  if (!pravo(OpravneniNovy))
    return;
  TRec_Kartoteka p;
  Vytvor_HX_F_REG03();
  const bool ulozeno = HX_F_REG03 && HX_F_REG03->NovyPacient(p);
  Uvolni_HX_F_REG03();
  if (ulozeno)
    KartotekaShow(p.id);
  G_Kartoteka->setFocus();
}

void THX_F_REG01::Zrus() {
  const TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0)
    return;
  if (p.archiv)
    Smaz(p);
  else
    Archivuj(p);
  G_Kartoteka->setFocus();
}

void THX_F_REG01::Odstran() {
  const TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0)
    return;
  Smaz(p);
  G_Kartoteka->setFocus();
}

void THX_F_REG01::Archivuj(const TRec_Kartoteka &pacient) {
  const VysledekZmeny v = ArchivujPacienta(this, FormCaption(), db(), pacient);
  KartotekaShow(v == VysledekZmeny::Zamceno ? DalsiPacient() : pacient.id);
}

void THX_F_REG01::Obnova() {
  const TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0 || !p.archiv)
    return;
  if (ObnovPacienta(this, FormCaption(), db(), p) == VysledekZmeny::Nic)
    return;
  KartotekaShow(p.id);
  G_Kartoteka->setFocus();
}

void THX_F_REG01::Smaz(const TRec_Kartoteka &pacient) {
  const qint32 dalsi = DalsiPacient() == pacient.id ? 0 : DalsiPacient();
  switch (OdstranPacienta(this, FormCaption(), db(), pacient)) {
  case VysledekZmeny::Zamceno:
    KartotekaShow(DalsiPacient());
    break;
  case VysledekZmeny::Provedeno:
    KartotekaShow(dalsi);
    break;
  default:
    KartotekaShow(pacient.id);
  }
}

namespace {

// A history window of the current patient, not locked by the register; the list then stands on him again.
template <class Okno>
bool otevriHistorii(const TRec_Kartoteka &p, QWidget *rodic, Okno *&okno, void (*vytvor)(), void (*uvolni)(),
                    void (Okno::*vstup)(const TRec_Kartoteka &, bool), const QString &titulek) {
  if (p.id == 0) {
    hx::session::Zprava(rodic, QMessageBox::Information, titulek, QStringLiteral("Kartotéka pacientů je prázdná."));
    return false;
  }
  vytvor();
  if (okno)
    (okno->*vstup)(p, false);
  uvolni();
  return true;
}

} // namespace

void THX_F_REG01::HistoriePojisteni() {
  const TRec_Kartoteka p = AktualniPacient();
  if (!otevriHistorii(p, this, HX_F_HISPOJ01, &Vytvor_HX_F_HISPOJ01, &Uvolni_HX_F_HISPOJ01,
                      &THX_F_HISPOJ01::HistoriePojisteni, QStringLiteral("Historie pojištění pacienta")))
    return;
  KartotekaShow(p.id);
  G_Kartoteka->setFocus();
}

void THX_F_REG01::HistorieRegistraci() {
  const TRec_Kartoteka p = AktualniPacient();
  if (!otevriHistorii(p, this, HX_F_HISREG01, &Vytvor_HX_F_HISREG01, &Uvolni_HX_F_HISREG01,
                      &THX_F_HISREG01::HistorieRegistraci, QStringLiteral("Historie registrací pacienta")))
    return;
  KartotekaShow(p.id);
  G_Kartoteka->setFocus();
}

void THX_F_REG01::KontrolaPojisteni() {
  const TRec_Kartoteka p = AktualniPacient();
  if (p.id != 0)
    KontrolaPojisteniPacienta(this, p);
}

void THX_F_REG01::Filtr() {
  Vytvor_HX_F_REG02();
  if (HX_F_REG02)
    HX_F_REG02->FiltrKartoteka(HX_F_REG01_Filtr);
  Uvolni_HX_F_REG02();
  if (QMdiSubWindow *sub = mdiSubWindow(); sub && sub->mdiArea())
    sub->mdiArea()->setActiveSubWindow(sub);
  KartotekaShow(AktualniPacient().id);
}

void THX_F_REG01::NastaveniPrehledu() {
  Vytvor_HX_F_SYS01();
  if (HX_F_SYS01)
    HX_F_SYS01->ZmenaNastaveniPrehledu(G_Kartoteka, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  Uvolni_HX_F_SYS01();
}

void THX_F_REG01::Navazujici(const char *okno) {
  // The birth-number files: the same dialog and worker the main menu runs.
  if (const hx::session::TOknoKatalogu *r = hx::session::KatalogOken::instance().najdi(QString::fromLatin1(okno));
      r && r->otevri)
    r->otevri({});
  ZobrazKartoteku();
}

void THX_F_REG01::FormClose() {
  pujcTlacitka(false);
  m_model->nastav({});
  Uvolni_HX_F_REG03();
  Uvolni_HX_F_HISPOJ01();
  Uvolni_HX_F_HISREG01();
}
