// The modal patient search of the desk: the list over the register's model, the type-ahead search with
// completion, the menus, and the register's operations on the chosen patient.
#include "desk/HX_U_DESK02.h"

#include "desk/sluzby_desky.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/data/parametry_formularu.h"
#include "core/session/HX_U_DMOPR.h"
#include "patients/register/HX_F_HISPOJ01.h"
#include "patients/register/HX_F_HISREG01.h"
#include "patients/register/HX_U_REG02.h"
#include "patients/register/HX_U_REG03.h"
#include "patients/register/model_kartoteky.h"
#include "patients/register/sluzby_registru.h"
#include "patients/register/zmeny_pacienta.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/sluzby.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_DESK02, HX_F_DESK02)

using namespace hx::registr;

namespace {

const QString kFormular = QStringLiteral("HX_F_DESK02");
const QString kTitulek = QStringLiteral("Registr pacientů");

} // namespace

QAction *THX_F_DESK02::akce(const char *nazev, const QString &text, const QKeySequence &klavesa) {
  auto *a = new QAction(text, this);
  a->setObjectName(QString::fromLatin1(nazev));
  a->setToolTip(text);
  if (!klavesa.isEmpty()) {
    a->setShortcut(klavesa);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  }
  addAction(a);
  return a;
}

THX_F_DESK02::THX_F_DESK02(QWidget *parent) : TVkForm(parent) {
  setObjectName(kFormular);
  setAttribute(Qt::WA_DeleteOnClose);
  m_navrhTitulku = kTitulek;
  setFormCaption(kTitulek);
  EnterAsTab = false;

  Act_Kartoteka_Vyber = akce("Act_Kartoteka_Vyber", QStringLiteral("Výběr pacienta"));
  Act_Kartoteka_Zavrit = akce("Act_Kartoteka_Zavrit", QStringLiteral("Zavřít"));
  Act_Kartoteka_Detail = akce("Act_Kartoteka_Detail", QStringLiteral("Detail pacienta"));
  Act_Kartoteka_Oprava = akce("Act_Kartoteka_Oprava", QStringLiteral("Oprava pacienta"), QKeySequence(Qt::Key_F3));
  Act_Kartoteka_Novy = akce("Act_Kartoteka_Novy", QStringLiteral("Nový pacient"), QKeySequence(Qt::Key_F4));
  Act_Kartoteka_Zrus = akce("Act_Kartoteka_Zrus", QStringLiteral("Zrušení pacienta"), QKeySequence(Qt::Key_F5));
  Act_Kartoteka_Obnova = akce("Act_Kartoteka_Obnova", QStringLiteral("Obnova pacienta z archivu"));
  Act_Kartoteka_Odstran = akce("Act_Kartoteka_Odstran", QStringLiteral("Odstranění pacienta"));
  Act_Kartoteka_HisPoj = akce("Act_Kartoteka_HisPoj", QStringLiteral("Historie pojištění"), QKeySequence(Qt::ALT | Qt::Key_P));
  Act_Kartoteka_HisReg = akce("Act_Kartoteka_HisReg", QStringLiteral("Historie registrací"), QKeySequence(Qt::ALT | Qt::Key_R));
  Act_Kartoteka_KontrolaPojisteni = akce("Act_Kartoteka_KontrolaPojisteni", QStringLiteral("Kontrola pojištění pacienta"));
  Act_Kartoteka_KontrolaRegistrace = akce("Act_Kartoteka_KontrolaRegistrace", QStringLiteral("Kontrola registrace pacienta"));
  Act_Kartoteka_PridatDoCekarny = akce("Act_Kartoteka_PridatDoCekarny", QStringLiteral("Zařadit do čekárny"), QKeySequence(Qt::Key_F8));
  Act_Kartoteka_PridatDoCekarnyNaTermin = akce("Act_Kartoteka_PridatDoCekarnyNaTermin",
                                               QStringLiteral("Zařadit do čekárny na určitý termín"),
                                               QKeySequence(Qt::SHIFT | Qt::Key_F8));
  Act_Kartoteka_TiskRegistracnihoListu = akce("Act_Kartoteka_TiskRegistracnihoListu", QStringLiteral("Tisk registračního listu"));
  Act_Kartoteka_OdeslatSMS = akce("Act_Kartoteka_OdeslatSMS", QStringLiteral("Odeslat SMS"));
  Act_Kartoteka_VolbaPracoviste = akce("Act_Kartoteka_VolbaPracoviste", QStringLiteral("Volba pracoviště"),
                                       QKeySequence(Qt::CTRL | Qt::Key_P));
  Act_Kartoteka_Filtr = akce("Act_Kartoteka_Filtr", QStringLiteral("Nastavení výběru"));
  Act_Kartoteka_Nastaveni = akce("Act_Kartoteka_Nastaveni", QStringLiteral("Nastavení přehledu"));
  Act_Kartoteka_TriPriJm = akce("Act_Kartoteka_TriPriJm", QStringLiteral("Příjmení, jméno"));
  Act_Kartoteka_TriRC = akce("Act_Kartoteka_TriRC", QStringLiteral("Rodné číslo"));
  Act_Kartoteka_HledatDleOsLekare = akce("Act_Kartoteka_HledatDleOsLekare", QStringLiteral("Prohledávat dle oš.lékaře"));
  Act_Kartoteka_HledatDleTelefonu = akce("Act_Kartoteka_HledatDleTelefonu", QStringLiteral("Prohledávat dle telefonu"));
  for (QAction *a : {Act_Kartoteka_TriPriJm, Act_Kartoteka_TriRC, Act_Kartoteka_HledatDleOsLekare, Act_Kartoteka_HledatDleTelefonu})
    a->setCheckable(true);

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  MM_Kartoteka = new QMenuBar(this);
  MM_Kartoteka->setObjectName(QStringLiteral("MM_Kartoteka"));
  naplnMenu(MM_Kartoteka->addMenu(QStringLiteral("&Registr pacientů")), false);
  hlavni->setMenuBar(MM_Kartoteka);
  TB_Kartoteka = new QToolBar(this);
  TB_Kartoteka->setObjectName(QStringLiteral("TB_Kartoteka"));
  TB_Kartoteka->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (QAction *a : {Act_Kartoteka_Oprava, Act_Kartoteka_Novy, Act_Kartoteka_Zrus})
    TB_Kartoteka->addAction(a);
  TB_Kartoteka->addSeparator();
  TB_Kartoteka->addAction(Act_Kartoteka_Filtr);
  TB_Kartoteka->addSeparator();
  TB_Kartoteka->addAction(Act_Kartoteka_VolbaPracoviste);
  TB_Kartoteka->addSeparator();
  TB_Kartoteka->addAction(Act_Kartoteka_PridatDoCekarny);
  if (auto *b = qobject_cast<QToolButton *>(TB_Kartoteka->widgetForAction(Act_Kartoteka_PridatDoCekarny))) {
    auto *m = new QMenu(b);
    m->addAction(Act_Kartoteka_PridatDoCekarnyNaTermin);
    b->setMenu(m);
    b->setPopupMode(QToolButton::MenuButtonPopup);
  }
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
  connect(G_Kartoteka, &QAbstractItemView::doubleClicked, Act_Kartoteka_Vyber, &QAction::trigger);
  connect(G_Kartoteka->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { NastavAkce(); });
  resize(1000, 560);

  T_Hledani = new QTimer(this);
  T_Hledani->setObjectName(QStringLiteral("T_Hledani"));
  T_Hledani->setSingleShot(true);
  T_Hledani->setInterval(400);
  connect(T_Hledani, &QTimer::timeout, this, [this] {
    if (!KartotekaRefreshProgress)
      HledaniPacienta();
  });
  connect(E_Vyber, &QLineEdit::textChanged, this, [this] {
    if (!KartotekaRefreshProgress)
      T_Hledani->start();
  });

  connect(Act_Kartoteka_Vyber, &QAction::triggered, this, [this] {
    if (const TRec_Kartoteka p = AktualniPacient(); p.id != 0)
      vyber(p, true);
  });
  connect(Act_Kartoteka_Zavrit, &QAction::triggered, this, [this] {
    Vybrano = false;
    setModalResult(mrCancel);
  });
  connect(Act_Kartoteka_Detail, &QAction::triggered, this, &THX_F_DESK02::Detail);
  connect(Act_Kartoteka_Oprava, &QAction::triggered, this, &THX_F_DESK02::Oprava);
  connect(Act_Kartoteka_Novy, &QAction::triggered, this, &THX_F_DESK02::Novy);
  connect(Act_Kartoteka_Zrus, &QAction::triggered, this, &THX_F_DESK02::Zrus);
  connect(Act_Kartoteka_Obnova, &QAction::triggered, this, &THX_F_DESK02::Obnova);
  connect(Act_Kartoteka_Odstran, &QAction::triggered, this, &THX_F_DESK02::Odstran);
  connect(Act_Kartoteka_HisPoj, &QAction::triggered, this, [this] { Historie(false); });
  connect(Act_Kartoteka_HisReg, &QAction::triggered, this, [this] { Historie(true); });
  connect(Act_Kartoteka_KontrolaPojisteni, &QAction::triggered, this, [this] {
    if (const TRec_Kartoteka p = AktualniPacient(); p.id != 0)
      KontrolaPojisteniPacienta(this, p);
  });
  connect(Act_Kartoteka_KontrolaRegistrace, &QAction::triggered, this, [this] {
    const TRec_Kartoteka p = AktualniPacient();
    if (p.id != 0 && sluzbyRegistru().kontrolaRegistraci)
      sluzbyRegistru().kontrolaRegistraci(p);
  });
  const auto proPacienta = [this](QAction *a, std::function<void(qint32)> hx::session::TVstupyOken::*slot) {
    connect(a, &QAction::triggered, this, [this, slot] {
      const TRec_Kartoteka p = AktualniPacient();
      const auto &vstup = hx::session::vstupyOken().*slot;
      if (p.id != 0 && vstup)
        vstup(p.id);
    });
  };
  proPacienta(Act_Kartoteka_PridatDoCekarny, &hx::session::TVstupyOken::pridejDoCekarny);
  proPacienta(Act_Kartoteka_TiskRegistracnihoListu, &hx::session::TVstupyOken::tiskRegistracnihoListu);
  proPacienta(Act_Kartoteka_OdeslatSMS, &hx::session::TVstupyOken::novaSMS);
  connect(Act_Kartoteka_PridatDoCekarnyNaTermin, &QAction::triggered, this, [this] {
    const TRec_Kartoteka p = AktualniPacient();
    if (p.id != 0 && hx::desk::sluzbyDesky().pridejPacientaNaTermin)
      hx::desk::sluzbyDesky().pridejPacientaNaTermin(p);
  });
  connect(Act_Kartoteka_VolbaPracoviste, &QAction::triggered, this, &THX_F_DESK02::VolbaPracoviste);
  connect(Act_Kartoteka_Filtr, &QAction::triggered, this, &THX_F_DESK02::Filtr);
  connect(Act_Kartoteka_Nastaveni, &QAction::triggered, this, &THX_F_DESK02::NastaveniPrehledu);
  connect(Act_Kartoteka_TriPriJm, &QAction::triggered, this, [this] {
    Trideni = TrideniPriJm;
    ZobrazTrideni();
    ZobrazSeznamPacientu(AktualniPacient().id);
  });
  connect(Act_Kartoteka_TriRC, &QAction::triggered, this, [this] {
    Trideni = TrideniRC;
    ZobrazTrideni();
    ZobrazSeznamPacientu(AktualniPacient().id);
  });
  connect(Act_Kartoteka_HledatDleOsLekare, &QAction::toggled, this, [this](bool z) { HledatDleOsLekare = z; });
  connect(Act_Kartoteka_HledatDleTelefonu, &QAction::toggled, this, [this](bool z) { HledatDleTelefonu = z; });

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
  NactiPoziciOkna(this, true);
  NactiNastaveniGridu(this, G_Kartoteka);
  opravPoradiSloupcu();
  NactiParametryKartoteky(kFormular, Trideni, HledatDleOsLekare, HledatDleTelefonu);
  Act_Kartoteka_HledatDleOsLekare->setChecked(HledatDleOsLekare);
  Act_Kartoteka_HledatDleTelefonu->setChecked(HledatDleTelefonu);
  ZobrazTrideni();
  HX_F_DESK02_Filtr.NactiParametry(kFormular);
}

THX_F_DESK02::~THX_F_DESK02() {
  UlozPoziciOkna(this, true);
  UlozNastaveniGridu(this, G_Kartoteka);
  UlozParametryKartoteky(kFormular, Trideni, HledatDleOsLekare, HledatDleTelefonu);
  HX_F_DESK02_Filtr.UlozParametry(kFormular);
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
}

void THX_F_DESK02::naplnMenu(QMenu *menu, bool kontextove) {
  if (kontextove) {
    menu->addAction(Act_Kartoteka_PridatDoCekarny);
    menu->addSeparator();
  }
  for (QAction *a : {Act_Kartoteka_Detail, Act_Kartoteka_Oprava, Act_Kartoteka_Novy, Act_Kartoteka_Zrus,
                     Act_Kartoteka_Obnova, Act_Kartoteka_Odstran})
    menu->addAction(a);
  menu->addSeparator();
  if (!kontextove) {
    QMenu *trideni = menu->addMenu(QStringLiteral("&Volba třídění"));
    trideni->addAction(Act_Kartoteka_TriPriJm);
    trideni->addAction(Act_Kartoteka_TriRC);
    menu->addSeparator();
  }
  menu->addAction(Act_Kartoteka_HisPoj);
  menu->addAction(Act_Kartoteka_HisReg);
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_KontrolaPojisteni);
  menu->addAction(Act_Kartoteka_KontrolaRegistrace);
  menu->addSeparator();
  menu->addAction(Act_Kartoteka_TiskRegistracnihoListu);
  menu->addAction(Act_Kartoteka_OdeslatSMS);
  menu->addSeparator();
  if (kontextove) {
    menu->addAction(Act_Kartoteka_Filtr);
    menu->addAction(Act_Kartoteka_Nastaveni);
    return;
  }
  auto *filtr = menu->addAction(QStringLiteral("Na&stavení výběru"));
  connect(filtr, &QAction::triggered, Act_Kartoteka_Filtr, &QAction::trigger);
  auto *prehled = menu->addAction(QStringLiteral("N&astavení přehledu"));
  connect(prehled, &QAction::triggered, Act_Kartoteka_Nastaveni, &QAction::trigger);
  menu->addSeparator();
  QMenu *hledani = menu->addMenu(QStringLiteral("Proh&ledávání registru pacientů"));
  hledani->addAction(Act_Kartoteka_HledatDleTelefonu);
  hledani->addAction(Act_Kartoteka_HledatDleOsLekare);
}

void THX_F_DESK02::opravPoradiSloupcu() {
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

bool THX_F_DESK02::VyhledaniKartotekaModal(TRec_Kartoteka &Rec_Kartoteka, bool &DotazUpravaKarta_) {
  PrepniNaModalni(this, modalForm);
  hx::session::zpracujUdalosti();
  Vybrano = false;
  Akt_Rec_Kartoteka = Rec_Kartoteka;
  if (!hx::session::MaPravo(QStringLiteral("REG"), OpravneniProhlizeni, FormCaption())) {
    close();
    return false;
  }
  // The telephone search would tell a user without the address right whose number it is.
  m_adresy = HX_F_DMOPR && HX_F_DM &&
             HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("REG_Bydliste")).p;
  Act_Kartoteka_HledatDleTelefonu->setEnabled(m_adresy);
  ShowModal();
  if (!Vybrano)
    return false;
  Rec_Kartoteka = Akt_Rec_Kartoteka;
  DotazUpravaKarta_ = DotazUpravaKarta;
  return true;
}

void THX_F_DESK02::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  ZobrazSeznamPacientu(Akt_Rec_Kartoteka.id);
  G_Kartoteka->setFocus();
}

void THX_F_DESK02::ZobrazSeznamPacientu(qint32 pacId) {
  VyberKartoteky v;
  v.podminkaFiltru = HX_F_DESK02_Filtr.SestavFiltrSQL();
  v.omezenyPocetVet = HX_F_DESK02_Filtr.OmezenyPocetVet;
  v.pocetVet = HX_F_DESK02_Filtr.PocetVet;
  v.typFiltr = TypFiltr;
  v.text = TypFiltr == TypFiltrRC ? FiltrRC : FiltrPriJm;
  v.hledatDleOsLekare = HledatDleOsLekare;
  v.hledatDleTelefonu = HledatDleTelefonu;
  v.trideni = Trideni;
  v.adresy = m_adresy;
  v.pracoviste = HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString();
  const bool jenVyber = m_seznam.nacti(this, kTitulek, ADO_Spojeni.db(), v, pacId);
  setFormCaption(jenVyber ? m_navrhTitulku + QStringLiteral(" (výběr)") : m_navrhTitulku);
  NastavAkce();
}

void THX_F_DESK02::NastavAkce() {
  const bool radek = AktualniPacient().id != 0;
  for (QAction *a : {Act_Kartoteka_Oprava, Act_Kartoteka_Zrus, Act_Kartoteka_Detail, Act_Kartoteka_HisPoj,
                     Act_Kartoteka_HisReg, Act_Kartoteka_Vyber})
    a->setEnabled(radek);
  Act_Kartoteka_PridatDoCekarny->setEnabled(radek && !Ciselniky.CisAktCekarny.IsEmpty());
}

TRec_Kartoteka THX_F_DESK02::AktualniPacient() const { return m_seznam.aktualni(); }

int THX_F_DESK02::PocetRadku() const { return m_model->rowCount(); }

qint32 THX_F_DESK02::DalsiPacient() const { return m_seznam.dalsi(); }

void THX_F_DESK02::ZobrazTrideni() {
  Act_Kartoteka_TriRC->setChecked(Trideni == TrideniRC);
  Act_Kartoteka_TriPriJm->setChecked(Trideni == TrideniPriJm);
}

void THX_F_DESK02::HledaniPacienta() {
  UrciHledani(E_Vyber->text(), TypFiltr, FiltrRC, FiltrPriJm);
  ZobrazSeznamPacientu(0);
  doplneni();
}

void THX_F_DESK02::doplneni() {
  if (!RefreshKartoteka)
    return;
  RefreshKartoteka = false;
  KartotekaRefreshProgress = true;
  m_seznam.dopln(TypFiltr == TypFiltrRC);
  KartotekaRefreshProgress = false;
}

bool THX_F_DESK02::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn && watched == E_Vyber)
    Act_Kartoteka_Zavrit->setEnabled(false);
  else if (event->type() == QEvent::FocusOut && watched == E_Vyber)
    Act_Kartoteka_Zavrit->setEnabled(true);
  if (event->type() == QEvent::KeyPress && watched == G_Kartoteka &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    Act_Kartoteka_Zavrit->trigger();
    return true;
  }
  if (event->type() == QEvent::KeyPress && m_seznam.klavesa(watched, static_cast<QKeyEvent *>(event), Act_Kartoteka_Vyber, RefreshKartoteka))
    return true;
  return TVkForm::eventFilter(watched, event);
}

void THX_F_DESK02::vyber(const TRec_Kartoteka &p, bool dotaz) {
  Akt_Rec_Kartoteka = p;
  Vybrano = true;
  DotazUpravaKarta = dotaz;
  setModalResult(mrOk);
}

void THX_F_DESK02::Detail() {
  TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Detail identifikačních údajů pacienta"),
                        QStringLiteral("Není vybrán pacient."));
    return;
  }
  if (!hx::session::MaPravo(QStringLiteral("REG"), OpravneniProhlizeni, FormCaption()))
    return;
  Vytvor_HX_F_REG03();
  if (HX_F_REG03)
    HX_F_REG03->DetailPacienta(p);
  Uvolni_HX_F_REG03();
  ZobrazSeznamPacientu(p.id);
  G_Kartoteka->setFocus();
}

void THX_F_DESK02::Oprava() {
  TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Oprava identifikačních údajů pacienta"),
                        QStringLiteral("Není vybrán pacient."));
    return;
  }
  if (!hx::session::MaPravo(QStringLiteral("REG"), OpravneniAktualizace, FormCaption()))
    return;
  Vytvor_HX_F_REG03();
  const bool ulozeno = HX_F_REG03 && HX_F_REG03->OpravaPacienta(p);
  Uvolni_HX_F_REG03();
  if (ulozeno)
    vyber(p, false);
}

void THX_F_DESK02::Novy() {
  if (!hx::session::MaPravo(QStringLiteral("REG"), OpravneniNovy, FormCaption()))
    return;
  TRec_Kartoteka p;
  Vytvor_HX_F_REG03();
  const bool ulozeno = HX_F_REG03 && HX_F_REG03->NovyPacient(p);
  Uvolni_HX_F_REG03();
  if (ulozeno)
    vyber(p, false);
}

void THX_F_DESK02::Zrus() {
  const TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0)
    return;
  if (p.archiv) {
    Odstran();
    return;
  }
  const VysledekZmeny v = ArchivujPacienta(this, FormCaption(), db(), p);
  ZobrazSeznamPacientu(v == VysledekZmeny::Zamceno ? DalsiPacient() : p.id);
  G_Kartoteka->setFocus();
}

void THX_F_DESK02::Odstran() {
  const TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0)
    return;
  const qint32 dalsi = DalsiPacient() == p.id ? 0 : DalsiPacient();
  switch (OdstranPacienta(this, FormCaption(), db(), p)) {
  case VysledekZmeny::Zamceno:
    ZobrazSeznamPacientu(DalsiPacient());
    break;
  case VysledekZmeny::Provedeno:
    ZobrazSeznamPacientu(dalsi);
    break;
  default:
    ZobrazSeznamPacientu(p.id);
  }
  G_Kartoteka->setFocus();
}

void THX_F_DESK02::Obnova() {
  const TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0 || !p.archiv)
    return;
  if (ObnovPacienta(this, FormCaption(), db(), p) != VysledekZmeny::Nic)
    ZobrazSeznamPacientu(p.id);
  G_Kartoteka->setFocus();
}

void THX_F_DESK02::Historie(bool registrace) {
  const TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0) {
    hx::session::Zprava(this, QMessageBox::Information,
                        registrace ? QStringLiteral("Historie registrací pacienta") : QStringLiteral("Historie pojištění pacienta"),
                        QStringLiteral("Přehled pacientů je prázdný."));
    return;
  }
  if (registrace) {
    Vytvor_HX_F_HISREG01();
    if (HX_F_HISREG01)
      HX_F_HISREG01->HistorieRegistraci(p, false);
    Uvolni_HX_F_HISREG01();
  } else {
    Vytvor_HX_F_HISPOJ01();
    if (HX_F_HISPOJ01)
      HX_F_HISPOJ01->HistoriePojisteni(p, false);
    Uvolni_HX_F_HISPOJ01();
  }
  ZobrazSeznamPacientu(p.id);
  G_Kartoteka->setFocus();
}

void THX_F_DESK02::VolbaPracoviste() {
  const hx::ui::SluzbyShellu &s = hx::ui::sluzbyShellu();
  if (!s.volbaPracoviste || !HX_F_DM)
    return;
  const QString pred = HX_F_DM->Rec_Akt_Pracoviste.kod;
  s.volbaPracoviste();
  if (HX_F_DM->Rec_Akt_Pracoviste.kod == pred)
    return;
  // With the search box focused a completion offered in it is only cleared; the change searches again.
  if (E_Vyber->hasFocus()) {
    RefreshKartoteka = true;
    if (E_Vyber->hasSelectedText()) {
      E_Vyber->del();
      return;
    }
  }
  HledaniPacienta();
}

void THX_F_DESK02::Filtr() {
  Vytvor_HX_F_REG02();
  if (HX_F_REG02)
    HX_F_REG02->FiltrKartoteka(HX_F_DESK02_Filtr);
  Uvolni_HX_F_REG02();
  ZobrazSeznamPacientu(AktualniPacient().id);
}

void THX_F_DESK02::NastaveniPrehledu() {
  Vytvor_HX_F_SYS01();
  if (HX_F_SYS01)
    HX_F_SYS01->ZmenaNastaveniPrehledu(G_Kartoteka, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  Uvolni_HX_F_SYS01();
}

void THX_F_DESK02::FormClose() {
  T_Hledani->stop();
  Uvolni_HX_F_REG02();
  Uvolni_HX_F_REG03();
  Uvolni_HX_F_HISPOJ01();
  Uvolni_HX_F_HISREG01();
  m_model->nastav({});
}
