// The patient search windows' shared list, search, orders, filter, kept settings and operations on a patient.
#include "patients/register/okno_kartoteky.h"

#include "patients/register/HX_F_HISPOJ01.h"
#include "patients/register/HX_F_HISREG01.h"
#include "patients/register/HX_U_REG02.h"
#include "patients/register/HX_U_REG03.h"
#include "patients/register/sluzby_registru.h"
#include "patients/register/zmeny_pacienta.h"

#include "core/common/HX_U_FCE_System.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

using namespace hx::registr;

// Gives the patient search windows one list with its search, orders, filter and kept settings, and
// runs the operations on the chosen patient. Typing starts T_Hledani, whose timeout runs Hledej;
// that settles the search mode, reloads through ObnovSeznam and lets doplneni complete the text.
// ObnovSeznam gathers the filter and the search state into one VyberKartoteky for the list. An
// operation that may change a row reloads by the patient's id afterwards. The list reads on
// ADO_Spojeni, while changes go through ADO_SpojeniUpdate. The subclass has to call sestav first,
// since it creates the widgets that the rest uses.
TOknoKartoteky::TOknoKartoteky(QWidget *parent, const QString &formular, const QString &titulek,
                               const QString &prazdny, const QString &spojeni)
    : TVkForm(parent), m_formular(formular), m_titulek(titulek), ADO_Spojeni(spojeni),
      ADO_SpojeniUpdate(spojeni + QStringLiteral("_zmeny")), m_prazdny(prazdny) {
  setObjectName(formular);
  // A closed window is deleted, so the destructors run then: the subclass stores the state and
  // this base ends the connections.
  setAttribute(Qt::WA_DeleteOnClose);
  // The plain caption is kept apart, because ObnovSeznam builds the shown one from it and so does
  // not append the mark of a selection twice.
  FormCaptionNavrh = titulek;
  setFormCaption(titulek);
}

// Runs after the subclass destructor, when filtr() can no longer be reached; storing the settings
// therefore belongs to ulozStav, which is called earlier.
TOknoKartoteky::~TOknoKartoteky() {
  THX_F_DM::UkonciSpojeniForm(ADO_SpojeniUpdate);
  THX_F_DM::UkonciSpojeniForm(ADO_Spojeni);
}

QAction *TOknoKartoteky::akce(const char *nazev, const QString &text, const QKeySequence &klavesa) {
  return hx::ui::akceOkna(this, nazev, text, text, klavesa, hx::ui::VolbaAkce::StavovyTip);
}

// Has to run from the subclass constructor, as it calls the pure virtual naplnMenu, naplnNastroje
// and filtr. The order inside matters too: the actions come before the menus that show them, the
// pop-up menu before the list that takes it, and the handlers before the kept settings.
void TOknoKartoteky::sestav(const QString &titulekMenu, QAction *hlavni, bool modalni) {
  m_hlavni = hlavni;
  m_modalni = modalni;
  Act_Kartoteka_Detail = akce("Act_Kartoteka_Detail", QStringLiteral("Detail pacienta"));
  Act_Kartoteka_Oprava = akce("Act_Kartoteka_Oprava", QStringLiteral("Oprava pacienta"), QKeySequence(Qt::Key_F3));
  Act_Kartoteka_Novy = akce("Act_Kartoteka_Novy", QStringLiteral("Nový pacient"), QKeySequence(Qt::Key_F4));
  Act_Kartoteka_Zrus = akce("Act_Kartoteka_Zrus", QStringLiteral("Zrušení pacienta"), QKeySequence(Qt::Key_F5));
  Act_Kartoteka_Odstran = akce("Act_Kartoteka_Odstran", QStringLiteral("Odstranění pacienta"));
  Act_Kartoteka_Obnova = akce("Act_Kartoteka_Obnova", QStringLiteral("Obnova pacienta z archivu"));
  Act_Kartoteka_TiskRegistracnihoListu =
      akce("Act_Kartoteka_TiskRegistracnihoListu", QStringLiteral("Tisk registračního listu"));
  Act_Kartoteka_PridatDoCekarny =
      akce("Act_Kartoteka_PridatDoCekarny", QStringLiteral("Zařadit do čekárny"), QKeySequence(Qt::Key_F8));
  Act_Kartoteka_HisPoj = akce("Act_Kartoteka_HisPoj", QStringLiteral("Historie pojištění"), QKeySequence(Qt::ALT | Qt::Key_P));
  Act_Kartoteka_HisReg = akce("Act_Kartoteka_HisReg", QStringLiteral("Historie registrací"), QKeySequence(Qt::ALT | Qt::Key_R));
  Act_Kartoteka_KontrolaPojisteni = akce("Act_Kartoteka_KontrolaPojisteni", QStringLiteral("Kontrola pojištění pacienta"));
  Act_Kartoteka_KontrolaRegistrace =
      akce("Act_Kartoteka_KontrolaRegistrace", QStringLiteral("Kontrola registrace pacienta"));
  Act_Kartoteka_TriPriJm = akce("Act_Kartoteka_TriPriJm", QStringLiteral("Příjmení, jméno"));
  Act_Kartoteka_TriRC = akce("Act_Kartoteka_TriRC", QStringLiteral("Rodné číslo"));
  Act_Kartoteka_Filtr = akce("Act_Kartoteka_Filtr", QStringLiteral("Nastavení výběru"));
  Act_Kartoteka_Nastaveni = akce("Act_Kartoteka_Nastaveni", QStringLiteral("Nastavení přehledu"));
  Act_Kartoteka_HledatDleOsLekare = akce("Act_Kartoteka_HledatDleOsLekare", QStringLiteral("Prohledávat dle oš.lékaře"));
  Act_Kartoteka_HledatDleTelefonu = akce("Act_Kartoteka_HledatDleTelefonu", QStringLiteral("Prohledávat dle telefonu"));
  // A click on an order that is already checked would uncheck it; NastavTrideni therefore sets
  // both marks again through ZobrazTrideni.
  for (QAction *a : {Act_Kartoteka_TriPriJm, Act_Kartoteka_TriRC, Act_Kartoteka_HledatDleOsLekare, Act_Kartoteka_HledatDleTelefonu})
    a->setCheckable(true);

  auto *rozvrzeni = new QVBoxLayout(this);
  rozvrzeni->setContentsMargins(0, 0, 0, 0);
  MM_Kartoteka = new QMenuBar(this);
  MM_Kartoteka->setObjectName(QStringLiteral("MM_Kartoteka"));
  // The subclass fills two menus with one method: the flag is false for the menu bar and true for
  // the pop-up menu.
  naplnMenu(MM_Kartoteka->addMenu(titulekMenu), false);
  rozvrzeni->setMenuBar(MM_Kartoteka);
  TB_Kartoteka = new QToolBar(this);
  TB_Kartoteka->setObjectName(QStringLiteral("TB_Kartoteka"));
  TB_Kartoteka->setToolButtonStyle(Qt::ToolButtonTextOnly);
  naplnNastroje(TB_Kartoteka);
  rozvrzeni->addWidget(TB_Kartoteka);

  PM_Kartoteka = new QMenu(this);
  PM_Kartoteka->setObjectName(QStringLiteral("PM_Kartoteka"));
  naplnMenu(PM_Kartoteka, true);
  m_seznam = VytvorSeznamKartoteky(this, rozvrzeni, PM_Kartoteka);
  E_Vyber = m_seznam.E_Vyber;
  L_PocetZaznamu = m_seznam.L_PocetZaznamu;
  G_Kartoteka = m_seznam.G_Kartoteka;
  m_model = m_seznam.model;
  connect(G_Kartoteka, &QAbstractItemView::doubleClicked, hlavni, &QAction::trigger);
  // The signal belongs to the selection model the grid has now. Setting another model on the grid
  // would bring a new selection model, and the actions would stop following the row.
  connect(G_Kartoteka->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { zmenaRadku(); });
  resize(1000, 560);

  T_Hledani = new QTimer(this);
  T_Hledani->setObjectName(QStringLiteral("T_Hledani"));
  // Each start() begins the 400 ms anew, so letters typed at 0, 300 and 600 ms lead to one search,
  // at 1000 ms.
  T_Hledani->setSingleShot(true);
  T_Hledani->setInterval(400);
  // The flag is tested here as well, so that a timer running out in the middle of a completion
  // does not reload the list under it.
  connect(T_Hledani, &QTimer::timeout, this, [this] {
    if (!KartotekaRefreshProgress)
      Hledej();
  });
  // A text changed during a completion does not count as typing and starts no further search.
  connect(E_Vyber, &QLineEdit::textChanged, this, [this] {
    if (!KartotekaRefreshProgress)
      T_Hledani->start();
  });

  connect(Act_Kartoteka_Detail, &QAction::triggered, this, &TOknoKartoteky::Detail);
  connect(Act_Kartoteka_Oprava, &QAction::triggered, this, &TOknoKartoteky::Oprava);
  connect(Act_Kartoteka_Novy, &QAction::triggered, this, &TOknoKartoteky::Novy);
  connect(Act_Kartoteka_Zrus, &QAction::triggered, this, &TOknoKartoteky::Zrus);
  connect(Act_Kartoteka_Odstran, &QAction::triggered, this, &TOknoKartoteky::Odstran);
  connect(Act_Kartoteka_Obnova, &QAction::triggered, this, &TOknoKartoteky::Obnova);
  connect(Act_Kartoteka_HisPoj, &QAction::triggered, this, [this] { Historie(false); });
  connect(Act_Kartoteka_HisReg, &QAction::triggered, this, [this] { Historie(true); });
  connect(Act_Kartoteka_KontrolaPojisteni, &QAction::triggered, this, &TOknoKartoteky::KontrolaPojisteni);
  // The check is a service that has to be set from elsewhere; without it, or without a current
  // patient, the click does nothing.
  connect(Act_Kartoteka_KontrolaRegistrace, &QAction::triggered, this, [this] {
    const TRec_Kartoteka p = AktualniPacient();
    if (p.id != 0 && sluzbyRegistru().kontrolaRegistraci)
      sluzbyRegistru().kontrolaRegistraci(p);
  });
  proPacienta(Act_Kartoteka_PridatDoCekarny, &hx::session::TVstupyOken::pridejDoCekarny);
  proPacienta(Act_Kartoteka_TiskRegistracnihoListu, &hx::session::TVstupyOken::tiskRegistracnihoListu);
  // The orders listen to triggered, which setChecked does not emit, so ZobrazTrideni can set the
  // marks without a reload. The two search options listen to toggled and follow setChecked too.
  connect(Act_Kartoteka_TriPriJm, &QAction::triggered, this, [this] { NastavTrideni(TrideniPriJm); });
  connect(Act_Kartoteka_TriRC, &QAction::triggered, this, [this] { NastavTrideni(TrideniRC); });
  connect(Act_Kartoteka_Filtr, &QAction::triggered, this, &TOknoKartoteky::Filtr);
  connect(Act_Kartoteka_Nastaveni, &QAction::triggered, this, &TOknoKartoteky::NastaveniPrehledu);
  connect(Act_Kartoteka_HledatDleOsLekare, &QAction::toggled, this, [this](bool z) { HledatDleOsLekare = z; });
  connect(Act_Kartoteka_HledatDleTelefonu, &QAction::toggled, this, [this](bool z) { HledatDleTelefonu = z; });

  NastavVzhledMenu(this);
  // A database error must not leave this block, or the constructor that called sestav would end
  // without a window.
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
      Ciselniky.nacti(HX_F_DM->ADO_Spojeni());
    } catch (const EHX_Databaze &) {
      // The list then stays empty; the reload tells why.
    }
  }
  NactiPoziciOkna(this, modalni);
  NactiNastaveniGridu(this, G_Kartoteka);
  // Corrects the layout just read, so it has to follow NactiNastaveniGridu.
  opravPoradiSloupcu();
  // The order and the two options are read first and the actions brought into line after them.
  // Nothing in sestav reloads the list; that is left to the window.
  NactiParametryKartoteky(m_formular, Trideni, HledatDleOsLekare, HledatDleTelefonu);
  Act_Kartoteka_HledatDleOsLekare->setChecked(HledatDleOsLekare);
  Act_Kartoteka_HledatDleTelefonu->setChecked(HledatDleTelefonu);
  ZobrazTrideni();
  filtr().NactiParametry(m_formular);
}

// The counterpart of the reads at the end of sestav, with the same keys: m_modalni for the
// position, m_formular for the parameters and the filter. A setting added on one side needs its
// pair on the other.
void TOknoKartoteky::ulozStav() {
  UlozPoziciOkna(this, m_modalni);
  UlozNastaveniGridu(this, G_Kartoteka);
  UlozParametryKartoteky(m_formular, Trideni, HledatDleOsLekare, HledatDleTelefonu);
  filtr().UlozParametry(m_formular);
}

// The entry is looked up at each click and not when the action is connected, so one assigned after
// the window was built still works, and an unset one is skipped.
void TOknoKartoteky::proPacienta(QAction *a, std::function<void(qint32)> hx::session::TVstupyOken::*vstup) {
  connect(a, &QAction::triggered, this, [this, vstup] {
    const TRec_Kartoteka p = AktualniPacient();
    const auto &otevri = hx::session::vstupyOken().*vstup;
    if (p.id != 0 && otevri)
      otevri(p.id);
  });
}

void TOknoKartoteky::nactiPravoAdres() {
  // The telephone search would tell a user without the address right whose number it is.
  m_adresy = HX_F_DMOPR && HX_F_DM &&
             HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("REG_Bydliste")).p;
  // Disabling the action leaves its mark and HledatDleTelefonu as they are, so ObnovSeznam passes
  // m_adresy along with them.
  Act_Kartoteka_HledatDleTelefonu->setEnabled(m_adresy);
}

void TOknoKartoteky::uvolniSeznam() {
  // The timer stops first, or a pending search could fill the list again after it was cleared.
  T_Hledani->stop();
  m_model->nastav({});
  Uvolni_HX_F_REG02();
  Uvolni_HX_F_REG03();
  Uvolni_HX_F_HISPOJ01();
  Uvolni_HX_F_HISREG01();
}

void TOknoKartoteky::opravPoradiSloupcu() {
  // Layouts stored before the mobile and e-mail columns existed end with them: they go behind the telephone.
  const int posledni = G_Kartoteka->SloupecNaPozici(G_Kartoteka->PocetSloupcu() - 1);
  const QString pole = G_Kartoteka->FieldName(posledni);
  // A layout that ends with another column is left as the user arranged it.
  if (pole != QLatin1String("tMobTelefon") && pole != QLatin1String("tEmail"))
    return;
  const int tel = NajdiSloupecGridu(G_Kartoteka, QStringLiteral("tTelefon"));
  const int mob = NajdiSloupecGridu(G_Kartoteka, QStringLiteral("tMobTelefon"));
  const int mail = NajdiSloupecGridu(G_Kartoteka, QStringLiteral("tEmail"));
  if (tel < 0 || mob < 0 || mail < 0)
    return;
  G_Kartoteka->PresunSloupec(mob, G_Kartoteka->PoziceSloupce(tel) + 1);
  // The mobile column's position is read after its move: with the telephone at position 5, the
  // mobile goes to 6 and the e-mail to 7.
  G_Kartoteka->PresunSloupec(mail, G_Kartoteka->PoziceSloupce(mob) + 1);
}

// --- the list --------------------------------------------------------------------------------------

void TOknoKartoteky::ObnovSeznam(qint32 pacId) {
  THX_F_REG_Filtr &f = filtr();
  VyberKartoteky v;
  v.podminkaFiltru = f.SestavFiltrSQL();
  v.omezenyPocetVet = f.OmezenyPocetVet;
  v.pocetVet = f.PocetVet;
  v.typFiltr = TypFiltr;
  // Just the text of the current mode goes to the list; the other one is ignored.
  v.text = TypFiltr == TypFiltrRC ? FiltrRC : FiltrPriJm;
  v.hledatDleOsLekare = HledatDleOsLekare;
  v.hledatDleTelefonu = HledatDleTelefonu;
  v.trideni = Trideni;
  v.adresy = m_adresy;
  v.pracoviste = HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString();
  const bool jenVyber = m_seznam.nacti(this, m_titulek, ADO_Spojeni.db(), v, pacId);
  // The mark comes and goes with each reload, so the caption is plain again once nacti no longer
  // reports a selection.
  setFormCaption(jenVyber ? FormCaptionNavrh + QStringLiteral(" (výběr)") : FormCaptionNavrh);
  // Called directly, so that the actions fit the new rows even when the reload gives no signal of
  // a changed row.
  zmenaRadku();
}

void TOknoKartoteky::NastavAkce() {
  // The actions below need a row. Others that need one, such as the insurance check, stay enabled
  // and test the id themselves.
  const bool radek = AktualniPacient().id != 0;
  for (QAction *a : {Act_Kartoteka_Oprava, Act_Kartoteka_Zrus, Act_Kartoteka_Detail, Act_Kartoteka_HisPoj,
                     Act_Kartoteka_HisReg, m_hlavni})
    a->setEnabled(radek);
  // Besides a patient this needs a waiting room to put him in.
  Act_Kartoteka_PridatDoCekarny->setEnabled(radek && !Ciselniky.CisAktCekarny.IsEmpty());
}

void TOknoKartoteky::ZmenaPrirazeni() {
  try {
    Ciselniky.nacti(HX_F_DM->ADO_Spojeni());
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
  }
  // Runs after a failed read too, so the actions match whatever codebooks the window then holds.
  NastavAkce();
}

TRec_Kartoteka TOknoKartoteky::AktualniPacient() const { return m_seznam.aktualni(); }

int TOknoKartoteky::PocetRadku() const { return m_model->rowCount(); }

qint32 TOknoKartoteky::DalsiPacient() const { return m_seznam.dalsi(); }

void TOknoKartoteky::ZobrazTrideni() {
  Act_Kartoteka_TriRC->setChecked(Trideni == TrideniRC);
  Act_Kartoteka_TriPriJm->setChecked(Trideni == TrideniPriJm);
}

void TOknoKartoteky::NastavTrideni(TTrideni trideni) {
  Trideni = trideni;
  ZobrazTrideni();
  // The id is taken before the reload, so the same patient stays current in the new order.
  ObnovSeznam(AktualniPacient().id);
}

void TOknoKartoteky::Hledej() {
  // The typed text decides the mode and the text to search by. The reload then asks for id 0,
  // which means the first row, and the completion comes last because it works on the rows just
  // read.
  UrciHledani(E_Vyber->text(), TypFiltr, FiltrRC, FiltrPriJm);
  ObnovSeznam(0);
  doplneni();
}

void TOknoKartoteky::doplneni() {
  if (!RefreshKartoteka)
    return;
  // Cleared before the completion, so one request gives one completion.
  RefreshKartoteka = false;
  KartotekaRefreshProgress = true;
  m_seznam.dopln(TypFiltr == TypFiltrRC);
  KartotekaRefreshProgress = false;
}

bool TOknoKartoteky::eventFilter(QObject *watched, QEvent *event) {
  // A key the list has handled stops here; the rest goes on to the form.
  if (event->type() == QEvent::KeyPress &&
      m_seznam.klavesa(watched, static_cast<QKeyEvent *>(event), m_hlavni, RefreshKartoteka))
    return true;
  return TVkForm::eventFilter(watched, event);
}

// --- the operations on a patient -------------------------------------------------------------------

bool TOknoKartoteky::pravo(TTypOpravneni typ) { return hx::session::MaPravo(QStringLiteral("REG"), typ, FormCaption()); }

bool TOknoKartoteky::jeVybran(const TRec_Kartoteka &p, const QString &titulek) {
  if (p.id != 0)
    return true;
  hx::session::Zprava(this, QMessageBox::Information, titulek, QStringLiteral("Není vybrán pacient."));
  return false;
}

void TOknoKartoteky::Detail() {
  TRec_Kartoteka p = AktualniPacient();
  // The row is tested before the right, so on an empty list the user is told about the missing
  // patient first.
  if (!jeVybran(p, QStringLiteral("Detail identifikačních údajů pacienta")))
    return;
  if (!pravo(OpravneniProhlizeni))
    return;
  Vytvor_HX_F_REG03();
  if (HX_F_REG03)
    HX_F_REG03->DetailPacienta(p);
  Uvolni_HX_F_REG03();
  // The list is found again by id and not by row number, which a reload may shift.
  ObnovSeznam(p.id);
  G_Kartoteka->setFocus();
}

void TOknoKartoteky::Oprava() {
  TRec_Kartoteka p = AktualniPacient();
  if (!jeVybran(p, QStringLiteral("Oprava identifikačních údajů pacienta")))
    return;
  if (!pravo(OpravneniAktualizace))
    return;
  Vytvor_HX_F_REG03();
  // Also false when the detail window could not be made. poUpravePacienta runs in either case and
  // learns the outcome from the flag.
  const bool ulozeno = HX_F_REG03 && HX_F_REG03->OpravaPacienta(p);
  Uvolni_HX_F_REG03();
  poUpravePacienta(p, ulozeno);
}

void TOknoKartoteky::Novy() {
  if (!pravo(OpravneniNovy))
    return;
  TRec_Kartoteka p;
  Vytvor_HX_F_REG03();
  const bool ulozeno = HX_F_REG03 && HX_F_REG03->NovyPacient(p);
  Uvolni_HX_F_REG03();
  poUpravePacienta(p, ulozeno);
}

void TOknoKartoteky::Zrus() {
  const TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0)
    return;
  // Deletion takes two steps here: an active patient is archived, and an archived one is deleted.
  // Odstran goes straight to the deletion.
  if (p.archiv)
    Smaz(p);
  else
    Archivuj(p);
  G_Kartoteka->setFocus();
}

void TOknoKartoteky::Odstran() {
  const TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0)
    return;
  Smaz(p);
  G_Kartoteka->setFocus();
}

void TOknoKartoteky::Archivuj(const TRec_Kartoteka &pacient) {
  const VysledekZmeny v = ArchivujPacienta(this, FormCaption(), db(), pacient);
  // With the result Zamceno the list moves on to the next patient; otherwise it stays on this one,
  // if he is still listed.
  ObnovSeznam(v == VysledekZmeny::Zamceno ? DalsiPacient() : pacient.id);
}

void TOknoKartoteky::Smaz(const TRec_Kartoteka &pacient) {
  // Taken before the deletion, while the row still exists. With patients 11, 12 and 13, deleting
  // 12 leads to 13; on the last one DalsiPacient gives 13 itself, so 0 is used and the list goes
  // to its first row.
  const qint32 dalsi = DalsiPacient() == pacient.id ? 0 : DalsiPacient();
  switch (OdstranPacienta(this, FormCaption(), db(), pacient)) {
  case VysledekZmeny::Zamceno:
    // Nothing was deleted here, so on the last row the list may stay on the patient himself.
    ObnovSeznam(DalsiPacient());
    break;
  case VysledekZmeny::Provedeno:
    ObnovSeznam(dalsi);
    break;
  default:
    ObnovSeznam(pacient.id);
  }
}

void TOknoKartoteky::Obnova() {
  const TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0 || !p.archiv)
    return;
  // Each result except Nic reloads, so Zamceno does as well.
  if (ObnovPacienta(this, FormCaption(), db(), p) != VysledekZmeny::Nic)
    ObnovSeznam(p.id);
  G_Kartoteka->setFocus();
}

void TOknoKartoteky::Historie(bool registrace) {
  const TRec_Kartoteka p = AktualniPacient();
  if (p.id == 0) {
    hx::session::Zprava(this, QMessageBox::Information,
                        registrace ? QStringLiteral("Historie registrací pacienta") : QStringLiteral("Historie pojištění pacienta"),
                        m_prazdny);
    return;
  }
  // A history window of the current patient, not locked by the list; the list then stands on him again.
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
  ObnovSeznam(p.id);
  G_Kartoteka->setFocus();
}

void TOknoKartoteky::KontrolaPojisteni() {
  const TRec_Kartoteka p = AktualniPacient();
  if (p.id != 0)
    KontrolaPojisteniPacienta(this, p);
}

void TOknoKartoteky::Filtr() {
  Vytvor_HX_F_REG02();
  if (HX_F_REG02)
    HX_F_REG02->FiltrKartoteka(filtr());
  Uvolni_HX_F_REG02();
  // An MDI list comes back to the front after the dialog.
  if (QMdiSubWindow *sub = mdiSubWindow(); sub && sub->mdiArea())
    sub->mdiArea()->setActiveSubWindow(sub);
  // The reload does not depend on how the dialog ended. The patient stays current if the filter
  // still lets him through, else the first row is.
  ObnovSeznam(AktualniPacient().id);
}

// Changes the order and the widths of the columns, so the rows need no reload.
void TOknoKartoteky::NastaveniPrehledu() {
  Vytvor_HX_F_SYS01();
  if (HX_F_SYS01)
    HX_F_SYS01->ZmenaNastaveniPrehledu(G_Kartoteka, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  Uvolni_HX_F_SYS01();
}
