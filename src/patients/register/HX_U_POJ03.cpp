// The rates list of one insurer: the insurer held locked while shown, the list, its actions and lent buttons.
#include "patients/register/HX_U_POJ03.h"

#include "codebooks/practice/seznam_ciselniku.h"
#include "patients/register/HX_U_POJ01.h"
#include "patients/register/HX_U_POJ04.h"
#include "patients/register/sazby.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/sluzby.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

// Shows the rates of one insurer in an MDI list. SazbyPoj() checks the view right, locks the
// insurer's row over ADO_Spojeni and calls CisSazShow(), which reads CisSazby into the grid model
// and, row for row, into m_radky. The actions take their row from m_radky: correction, new and
// change go through otevriDetail() to the rate detail, deletion runs here over ADO_SpojeniUpdate,
// and success rebuilds the list. Buttons are lent while this is the active MDI child; FormClose()
// returns them and frees the lock.
HX_FORMULAR(THX_F_POJ03, HX_F_POJ03)

using hx::ciselniky::TSloupecSeznamu;

namespace {

// The right code for viewing in SazbyPoj() and for deleting in Zrus(). The detail THX_F_POJ04
// passes the same code in its own description, so the two have to change together.
const QString kPravo = QStringLiteral("CISSAZPOJ");

} // namespace

// Two connections are kept because the insurer's lock stays on ADO_Spojeni as long as the window
// shows him; a deletion locks and commits its row on ADO_SpojeniUpdate without touching that lock.
THX_F_POJ03::THX_F_POJ03(QWidget *parent)
    : TVkForm(parent), ADO_Spojeni(QStringLiteral("HX_F_POJ03")), ADO_SpojeniUpdate(QStringLiteral("HX_F_POJ03_zruseni")) {
  setObjectName(QStringLiteral("HX_F_POJ03"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(QStringLiteral("Nastavení zpracování (způsob fakturace), bodové a kapitační hodnoty"));
  setFormStyle(fsMDIChild);
  const auto akce = [this](const char *nazev, const QString &text, const QString &napoveda, const QKeySequence &klavesa = {}) {
    return hx::ui::akceOkna(this, nazev, text, napoveda, klavesa, hx::ui::VolbaAkce::StavovyTip);
  };
  Act_CisSaz_Oprava = akce("Act_CisSaz_Oprava", QStringLiteral("Oprava sazby"), QStringLiteral("Oprava sazby"), Qt::Key_F3);
  Act_CisSaz_Novy = akce("Act_CisSaz_Novy", QStringLiteral("Nová sazba"), QStringLiteral("Nová sazba"), Qt::Key_F4);
  Act_CisSaz_Zmena = akce("Act_CisSaz_Zmena", QStringLiteral("Změna sazby"), QStringLiteral("Změna sazby"),
                          QKeySequence(Qt::SHIFT | Qt::Key_F4));
  Act_CisSaz_Zrus = akce("Act_CisSaz_Zrus", QStringLiteral("Zrušení sazby"), QStringLiteral("Zrušení sazby"), Qt::Key_F5);
  Act_CisSaz_Nastaveni = akce("Act_CisSaz_Nastaveni", QStringLiteral("Nastavení přehledu"),
                              QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  Act_CisSaz_Exit = akce("Act_CisSaz_Exit", QStringLiteral("Konec"), QStringLiteral("Konec"), Qt::Key_Escape);
  connect(Act_CisSaz_Oprava, &QAction::triggered, this, [this] { Oprava(); });
  connect(Act_CisSaz_Novy, &QAction::triggered, this, [this] { Novy(); });
  connect(Act_CisSaz_Zmena, &QAction::triggered, this, [this] { Zmena(); });
  connect(Act_CisSaz_Zrus, &QAction::triggered, this, [this] { Zrus(); });
  connect(Act_CisSaz_Nastaveni, &QAction::triggered, this, [this] {
    // The settings window lives for this one call: it is created, used if the creation succeeded,
    // and released again.
    Vytvor_HX_F_SYS01();
    if (HX_F_SYS01)
      HX_F_SYS01->ZmenaNastaveniPrehledu(G_CisSaz, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    Uvolni_HX_F_SYS01();
  });
  connect(Act_CisSaz_Exit, &QAction::triggered, this, [this] { Zavri(); });

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->setSpacing(0);
  MM_Menu = new QMenuBar(this);
  MM_Menu->setObjectName(QStringLiteral("MM_Menu"));
  QMenu *menu = MM_Menu->addMenu(QStringLiteral("&Bodové a kapitační hodnoty"));
  for (QAction *a : {Act_CisSaz_Oprava, Act_CisSaz_Novy, Act_CisSaz_Zrus})
    menu->addAction(a);
  menu->addSeparator();
  menu->addAction(Act_CisSaz_Nastaveni);
  menu->addSeparator();
  menu->addAction(Act_CisSaz_Exit);
  hlavni->setMenuBar(MM_Menu);
  TB_CisSaz = new QToolBar(this);
  TB_CisSaz->setObjectName(QStringLiteral("TB_CisSaz"));
  for (QAction *a : {Act_CisSaz_Oprava, Act_CisSaz_Novy, Act_CisSaz_Zrus})
    TB_CisSaz->addAction(a);
  hlavni->addWidget(TB_CisSaz);
  L_Pojistovna = new QLabel(this);
  L_Pojistovna->setObjectName(QStringLiteral("L_Pojistovna"));
  L_Pojistovna->setContentsMargins(6, 4, 6, 4);
  QFont f = L_Pojistovna->font();
  f.setBold(true);
  L_Pojistovna->setFont(f);
  hlavni->addWidget(L_Pojistovna);

  G_CisSaz = new TVkDBGrid(this);
  G_CisSaz->setObjectName(QStringLiteral("G_CisSaz"));
  m_model = new hx::ciselniky::ModelSeznamu(this);
  // The first text of each entry is the column name in the result of CisSazShow()'s query, so it
  // must match a column of CisSazby. The number is the initial width, applied in the loop below.
  m_model->nastavSloupce({{QStringLiteral("kod_icl"), QStringLiteral("IČL/IČP"), 70},
                          {QStringLiteral("kod_odb"), QStringLiteral("Odbornost"), 65},
                          {QStringLiteral("pozn"), QStringLiteral("Poznámka"), 140},
                          {QStringLiteral("icz"), QStringLiteral("IČZ"), 70},
                          {QStringLiteral("pobocka"), QStringLiteral("Pobočka"), 55},
                          {QStringLiteral("datz"), QStringLiteral("Platnost od"), 80, false, TSloupecSeznamu::Datum},
                          {QStringLiteral("datu"), QStringLiteral("Platnost do"), 80, false, TSloupecSeznamu::Datum},
                          {QStringLiteral("vydFond"), QStringLiteral("Výd. fond"), 65},
                          {QStringLiteral("druhPece"), QStringLiteral("Druh péče"), 65},
                          {QStringLiteral("druhUhrady"), QStringLiteral("Druh úhrady"), 75},
                          {QStringLiteral("typSaz"), QStringLiteral("Typ saz."), 55},
                          {QStringLiteral("sazBod"), QStringLiteral("Sazba - bod"), 80, false, TSloupecSeznamu::Castka},
                          {QStringLiteral("sazBodDoprava"), QStringLiteral("Doprava - sazba - bod"), 130, false,
                           TSloupecSeznamu::Castka},
                          {QStringLiteral("sazBodProvize"), QStringLiteral("Provize - sazba - bod"), 125, false,
                           TSloupecSeznamu::Castka},
                          {QStringLiteral("kodReg"), QStringLiteral("Regist."), 55},
                          {QStringLiteral("sazKap"), QStringLiteral("Sazba - kap."), 85, false, TSloupecSeznamu::Castka}});
  G_CisSaz->setModel(m_model);
  G_CisSaz->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_CisSaz->setSelectionMode(QAbstractItemView::SingleSelection);
  G_CisSaz->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int i = 0; i < m_model->sloupce().size(); ++i)
    G_CisSaz->NastavSirkuSloupce(i, m_model->sloupce().at(i).sirka);
  G_CisSaz->horizontalHeader()->setStretchLastSection(true);
  G_CisSaz->setContextMenuPolicy(Qt::CustomContextMenu);
  PM_CisSaz = new QMenu(this);
  PM_CisSaz->setObjectName(QStringLiteral("PM_CisSaz"));
  // Unlike the menu bar and the toolbar, the context menu also offers Act_CisSaz_Zmena.
  for (QAction *a : {Act_CisSaz_Oprava, Act_CisSaz_Novy, Act_CisSaz_Zmena, Act_CisSaz_Zrus})
    PM_CisSaz->addAction(a);
  PM_CisSaz->addSeparator();
  PM_CisSaz->addAction(Act_CisSaz_Nastaveni);
  PM_CisSaz->addSeparator();
  PM_CisSaz->addAction(Act_CisSaz_Exit);
  connect(G_CisSaz, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PM_CisSaz->popup(G_CisSaz->viewport()->mapToGlobal(p)); });
  connect(G_CisSaz, &QAbstractItemView::doubleClicked, this, [this] { Oprava(); });
  hlavni->addWidget(G_CisSaz, 1);
  resize(900, 420);

  NastavVzhledMenu(this);
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    } catch (const EHX_Databaze &) {
      // The insurer then cannot be read and locked; the window closes with the locked-row message.
    }
  }
  // The lock is built on the connection's database, so it comes after the connections are set up.
  m_zamekPojistovny = std::make_unique<hx::data::ZamekRadku>(ADO_Spojeni.db());
  NactiPoziciOkna(this, false);
  // Runs after the default widths are set, so that the stored grid settings have the last word.
  NactiNastaveniGridu(this, G_CisSaz);
}

THX_F_POJ03::~THX_F_POJ03() {
  UlozPoziciOkna(this, false);
  UlozNastaveniGridu(this, G_CisSaz);
  // Does nothing when FormClose() has already returned the buttons; it covers a window destroyed
  // without being closed.
  pujcTlacitka(false);
  // The lock must go before UkonciSpojeniForm() ends the connection it was taken on. Left to the
  // member destructors, it would be released only after this body, with the connection already
  // ended.
  m_zamekPojistovny.reset();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
  }
}

// Finds the record by the grid's row number, which works because CisSazShow() fills m_radky in the
// model's order. With no current row, or one beyond the list, it returns an empty record, and
// callers test its id for 0.
TRec_CisSaz THX_F_POJ03::AktualniSazba() const {
  const QModelIndex i = G_CisSaz->currentIndex();
  return i.isValid() && i.row() < m_radky.size() ? m_radky.at(i.row()) : TRec_CisSaz{};
}

void THX_F_POJ03::SazbyPoj(const TRec_CisPoj &Rec) {
  if (!hx::session::MaPravo(kPravo, OpravneniProhlizeni, FormCaption())) {
    Zavri();
    return;
  }
  // Remembered before ZobrazMDI(), because a window already on screen needs neither the activation
  // hook nor the focus again: it only changes to another insurer.
  const bool skryte = !isVisible();
  if (skryte) {
    ZobrazMDI();
    // The check of m_aktivace keeps the signal connected once; a second connection would run the
    // handler twice for each activation.
    if (QMdiArea *area = MdiArea(); area && !m_aktivace)
      m_aktivace = connect(area, &QMdiArea::subWindowActivated, this,
                           [this](QMdiSubWindow *okno) { pujcTlacitka(okno && okno == mdiSubWindow()); });
    // The hook above reports only later activations, and ZobrazMDI() has already run, so the
    // present state is asked for directly.
    if (QMdiArea *area = MdiArea())
      pujcTlacitka(area->activeSubWindow() && area->activeSubWindow() == mdiSubWindow());
  }
  // The insurer is read and locked anew: the list shows his rates as long as nobody else changes him.
  setEnabled(false);
  QSqlRecord radek;
  // Stays false without a connection too, so that case ends like a row held elsewhere: with the
  // locked-row message and a closed window.
  bool zamceno = false;
  if (ADO_Spojeni.jePripojeno())
    zamceno = m_zamekPojistovny->zamkni([&] {
      return hx::data::zamkniRadek(ADO_Spojeni.db(), QStringLiteral("CisPojistovny"), QStringLiteral("id"), Rec.id, radek);
    });
  setEnabled(true);
  if (!zamceno) {
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    Zavri();
    return;
  }
  // Has to precede CisSazShow(), which takes the insurer's code from Akt_Rec_CisPoj. The values
  // come from the locked row, not from the caller's record, which may be older.
  hx::data::NaplnRec(radek, Akt_Rec_CisPoj);
  L_Pojistovna->setText(Akt_Rec_CisPoj.nazev);
  CisSazShow(TRec_CisSaz{});
  if (skryte)
    G_CisSaz->setFocus();
}

// Fills the model's own row store in place through a reference, copies it into m_radky, and only
// then tells the model with obnoveno(). A new reading step has to keep m_radky and the model equal
// in length and order.
void THX_F_POJ03::CisSazShow(const TRec_CisSaz &Rec) {
  hx::ciselniky::RadkySeznamu &r = m_model->radky();
  try {
    if (ADO_Spojeni.jePripojeno())
      hx::ciselniky::nactiSeznam(ADO_Spojeni.db(),
                                 {QStringLiteral("select * from CisSazby where kod_poj = ? order by kod_icl, kod_odb, datz, id"),
                                  {Akt_Rec_CisPoj.kodpoj}},
                                 r);
    else
      r.vyprazdni();
  } catch (const EHX_Databaze &e) {
    // A failed read leaves an empty list rather than a partial one, so that no action can pick a
    // row from it.
    r.vyprazdni();
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
  }
  m_radky.clear();
  // Row 0 is the fallback when no row is asked for or the wanted one is gone. With ids 7, 9 and
  // 12, Rec.id 9 gives row 1, while Rec.id 0 or 30 gives row 0.
  int radek = 0;
  for (int i = 0; i < r.pocet(); ++i) {
    TRec_CisSaz s;
    hx::data::NaplnRec(r.zaznam(i), s);
    if (Rec.id != 0 && s.id == Rec.id)
      radek = i;
    m_radky << s;
  }
  m_model->obnoveno();
  // The selection is set after obnoveno(), since the index must refer to the rows as they are now.
  if (!m_radky.isEmpty())
    G_CisSaz->setCurrentIndex(m_model->index(radek, 0));
  // A snapshot of the row the list stands on after a rebuild; the actions ask AktualniSazba()
  // afresh instead.
  Rec_CisSaz = AktualniSazba();
}

// The record r travels both ways: it goes in as the current row and comes back as the row stored.
// A new rate may start from an empty list, so id 0 is refused only for correction and change.
void THX_F_POJ03::otevriDetail(TTypOperace typ) {
  TRec_CisSaz r = AktualniSazba();
  if (typ != OperaceNovy && r.id == 0) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Oprava položky přehledu sazeb za body a kapitaci"),
                        QStringLiteral("Přehled sazeb za body a kapitaci je prázdný."));
    return;
  }
  Vytvor_HX_F_POJ04();
  bool ok = false;
  if (HX_F_POJ04) {
    if (typ == OperaceOprava)
      ok = HX_F_POJ04->OpravaSazby(r, Akt_Rec_CisPoj);
    else if (typ == OperaceZmena)
      ok = HX_F_POJ04->ZmenaSazby(r, Akt_Rec_CisPoj);
    else
      ok = HX_F_POJ04->NovaSazba(r, Akt_Rec_CisPoj);
  }
  Uvolni_HX_F_POJ04();
  if (ok) {
    // The insurers list is refreshed first, if it is open. It gets a local copy, because
    // SazbyPoj() overwrites Akt_Rec_CisPoj whenever it is called.
    const TRec_CisPoj pojistovna = Akt_Rec_CisPoj;
    if (HX_F_POJ01 && JeOtevrenyFormular(QStringLiteral("HX_F_POJ01")))
      HX_F_POJ01->CisPojShow(pojistovna);
    // After a new rate or a change, r carries the id of the stored row, so the list ends up
    // standing on it.
    CisSazShow(r);
  }
  G_CisSaz->setFocus();
}

void THX_F_POJ03::Oprava() { otevriDetail(OperaceOprava); }
void THX_F_POJ03::Novy() { otevriDetail(OperaceNovy); }
void THX_F_POJ03::Zmena() { otevriDetail(OperaceZmena); }

void THX_F_POJ03::Zrus() {
  if (!hx::session::MaPravo(kPravo, OpravneniZruseni, FormCaption()))
    return;
  const TRec_CisSaz r = AktualniSazba();
  if (r.id == 0)
    return;
  try {
    // Local to the try block, so the lock lasts no longer than this one deletion and its question.
    hx::data::ZamekRadku zamek(ADO_SpojeniUpdate.db());
    // The order of the conditions below matters: the connection is tested, then the row is locked,
    // and only then is the user asked. The question thus appears only for a row that is already
    // held.
    QSqlRecord radek;
    // A row another workstation holds is left alone without a word.
    if (ADO_SpojeniUpdate.jePripojeno() && zamek.zamkni([&] {
          return hx::data::zamkniRadek(ADO_SpojeniUpdate.db(), QStringLiteral("CisSazby"), QStringLiteral("id"), r.id, radek);
        }) &&
        hx::session::Zprava(this, QMessageBox::Warning, QStringLiteral("Zrušení sazby za bod/kapitaci"),
                            QStringLiteral("Opravdu si přejete zrušit vybranou sazbu za bod/kapitaci?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
      hx::registr::SmazSazbu(ADO_SpojeniUpdate.db(), r.id);
      // Confirmed before the list is rebuilt, because CisSazShow() reads over the other
      // connection, ADO_Spojeni.
      zamek.potvrd();
      CisSazShow(TRec_CisSaz{});
    }
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Zrušení sazby za bod/kapitaci"), e.zprava());
  }
  G_CisSaz->setFocus();
}

// The flag pairs each lending with one return. Activation signals, FormClose() and the destructor
// may all call this with the same value, and the repeated calls end here.
void THX_F_POJ03::pujcTlacitka(bool pujcit) {
  if (pujcit == m_tlacitkaPujcena)
    return;
  m_tlacitkaPujcena = pujcit;
  if (pujcit) {
    NastavButton_NastaveniPrehledu(Act_CisSaz_Nastaveni);
    NastavButton_ChangeItem(Act_CisSaz_Oprava);
    NastavButton_NewItem(Act_CisSaz_Novy);
    NastavButton_DeleteItem(Act_CisSaz_Zrus);
  } else {
    ZrusButton_NastaveniPrehledu(Act_CisSaz_Nastaveni);
    ZrusButton_ChangeItem(Act_CisSaz_Oprava);
    ZrusButton_NewItem(Act_CisSaz_Novy);
    ZrusButton_DeleteItem(Act_CisSaz_Zrus);
  }
}

// The detail is released along with the list, since it works on this list's insurer. uvolni()
// frees the row but keeps the lock object, which the destructor drops later.
void THX_F_POJ03::FormClose() {
  pujcTlacitka(false);
  Uvolni_HX_F_POJ04();
  m_zamekPojistovny->uvolni();
}
