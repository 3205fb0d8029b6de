// The accounts and price plans frame.
#include "economics/HX_U_UCTY01.h"

#include "economics/HX_U_HISUCTY01.h"
#include "economics/akce_uctu.h"
#include "economics/eet_uctu.h"
#include "economics/sestaveni_uctu.h"
#include "economics/vydani_uctu.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "core/data/parametry_formularu.h"
#include "desk/strany.h"
#include "core/data/Parametry.h"
#include "core/data/records_practice.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/zprava.h"

#include <QtCore/QSysInfo>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

using namespace hx::ucty;

namespace {

// A question gets Yes and No with No as the default, so a stray Enter never confirms a deletion or
// the closing of an unsaved account. Without otazka the buttons stay as Zprava sets them.
QMessageBox::StandardButton zprava(QWidget *w, QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                   bool otazka = false) {
  hx::ui::Zprava z{ikona, titulek, text};
  if (otazka) {
    z.tlacitka = QMessageBox::Yes | QMessageBox::No;
    z.vychozi = QMessageBox::No;
  }
  return hx::ui::zobrazZpravu(w, z);
}

} // namespace

// vytvorAkce has to come first: the connections need the action pointers, and vytvorRozvrzeni
// hands the action lists to the two layouts. The frame is not usable until the host calls
// FrameCreate and then AktivaceUCTY, because the actions stay disabled until then.
THX_F_UCTY01::THX_F_UCTY01(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HX_FR_UCTY01"));
  vytvorAkce(this);
  connect(Act_Ucty_OpravaZahlavi, &QAction::triggered, this, &THX_F_UCTY01::OpravaZahlavi);
  connect(Act_Ucty_UlozeniUctu, &QAction::triggered, this, [this] { UlozeniUctu(); });
  connect(Act_Ucty_ZpetUcet, &QAction::triggered, this, &THX_F_UCTY01::ZpetUcet);
  connect(Act_Ucty_TiskUctu, &QAction::triggered, this, &THX_F_UCTY01::TiskUctu);
  connect(Act_Ucty_PridelCisloUctu, &QAction::triggered, this, &THX_F_UCTY01::PridelCisloUctu);
  connect(Act_Ucty_RegistraceTrzby, &QAction::triggered, this, &THX_F_UCTY01::EetRegistraceTrzby);
  connect(Act_Ucty_UlozeniZahlavi, &QAction::triggered, this, &THX_F_UCTY01::UlozeniZahlavi);
  connect(Act_Ucty_ZpetZahlavi, &QAction::triggered, this, &THX_F_UCTY01::ZpetZahlavi);
  connect(Act_Ucty_OpravaRadku, &QAction::triggered, this, &THX_F_UCTY01::OpravaPolozky);
  // The lambda is needed because triggered carries a bool (checked), which a direct connection
  // would pass on as predvyplnit.
  connect(Act_Ucty_NovyRadek, &QAction::triggered, this, [this] { NovaPolozka(false); });
  connect(Act_Ucty_ZruseniRadku, &QAction::triggered, this, &THX_F_UCTY01::ZruseniPolozky);
  connect(Act_Ucty_UlozeniRadku, &QAction::triggered, this, &THX_F_UCTY01::UlozeniPolozky);
  connect(Act_Ucty_ZpetRadek, &QAction::triggered, this, &THX_F_UCTY01::ZpetPolozka);

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  L_Pacient = new QLabel(this);
  L_Pacient->setObjectName(QStringLiteral("L_Pacient"));
  L_Pacient->setVisible(false);
  hlavni->addWidget(L_Pacient);
  auto *delic = m_delic = new QSplitter(this);
  delic->setChildrenCollapsible(false);
  hlavni->addWidget(delic, 1);
  m_zasobnik = new QStackedWidget(delic);
  // The order of the pages matters: zobrazRozvrzeni switches by index, 0 for this empty page, 1
  // for the account and 2 for the plan.
  m_zasobnik->addWidget(new QWidget(m_zasobnik)); // nothing shown
  vytvorRozvrzeni(Ucet, QStringLiteral("Ucet"), m_zasobnik);
  vytvorRozvrzeni(Plan, QStringLiteral("Plan"), m_zasobnik);
  G_PolozkyUcet = Ucet.G_Polozky;
  G_PolozkyPlan = Plan.G_Polozky;
  TB_Doplnky = new QTabWidget(delic);
  TB_Doplnky->setObjectName(QStringLiteral("TB_Doplnky"));
  HX_FR_HISUCTY01 = new THX_F_HISUCTY01(TB_Doplnky);
  TB_Doplnky->addTab(HX_FR_HISUCTY01, QStringLiteral("Historie účtovaných položek"));
  delic->setStretchFactor(0, 3);
  delic->setStretchFactor(1, 1);
  // The side tab shows its caption whole.
  TB_Doplnky->setMinimumWidth(TB_Doplnky->tabBar()->sizeHint().width() + 12);
  // findChildren goes through the whole tree below the frame. UmozniZakazFunkce and DeaktivaceUCTY
  // use the same sweep, so an action created as a child of the frame is covered by all three.
  for (QAction *a : findChildren<QAction *>())
    a->setEnabled(false);
}

THX_F_UCTY01::~THX_F_UCTY01() = default;

// Called once for each layout. The lambdas keep a reference to r, so r has to live as long as the
// frame does; the members Ucet and Plan meet that. The grid must already have its model when the
// selection model is connected, since Qt creates a new selection model in setModel.
void THX_F_UCTY01::vytvorRozvrzeni(TRozvrzeniUctu &r, const QString &typ, QStackedWidget *zasobnik) {
  r.postav(typ, zasobnik, akceZahlavi(), akcePolozek(), akceUlozeniRadku(), akceUctu());
  connect(r.G_Polozky, &QWidget::customContextMenuRequested, this,
          [this, g = r.G_Polozky](const QPoint &p) { PABar_Polozky->popup(g->viewport()->mapToGlobal(p)); });
  // While the grid is being filled, or an item or header is being edited, a row change must not
  // rewrite the item fields. The actions are evaluated again in either case, as they depend on the
  // state of the frame.
  connect(r.G_Polozky->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!m_plneni && AktRezim == RezimProhlizeniUctu)
      zobrazRadek();
    UmozniZakazFunkce();
  });
  connect(r.G_Polozky, &QAbstractItemView::doubleClicked, this, [this] {
    if (Act_Ucty_OpravaRadku->isEnabled())
      OpravaPolozky();
  });
  // Typing type, code or variant looks the price list up; quantity recomputes the price.
  connect(r.CB_RTypPol, &QComboBox::currentIndexChanged, this, [this] { cenikZmenen(); });
  for (QLineEdit *e : std::initializer_list<QLineEdit *>{r.E_RKodPol, r.E_RVarPol})
    connect(e, &QLineEdit::textEdited, this, [this, e](const QString &t) {
      // setText does not emit textEdited, so the change to upper case does not call this handler
      // again.
      e->setText(t.toUpper());
      cenikZmenen();
    });
  connect(r.E_RTextPol, &QLineEdit::textEdited, this, [this] { m_textRucne = true; });
  // Recomputes only when a price-list item is known. For an item without one the typed price stays
  // as it is when the quantity changes.
  connect(r.E_RMnoPol, &QLineEdit::textEdited, this, [this] {
    if (m_plneni || Akt_Rec_Cenik.kod.isEmpty())
      return;
    cenaZCeniku();
  });
  connect(r.E_RKodPol, &TVkComboEdit::ButtonClick, this, [this] {
    if (AktRezim != RezimUpravaRadkyUctu)
      return;
    TRec_Cenik c;
    if (!hx::ciselniky::VyberCenik(c))
      return;
    // The flag keeps the signals of the fields being filled from starting a lookup for each of
    // them; one lookup with the complete code follows below.
    m_plneni = true;
    akt().zobrazKodCeniku(c);
    m_plneni = false;
    cenikZmenen();
  });
  r.pripojVybery(this);
  // focusChanged reports every focus move in the application, and both layouts listen to it.
  // Comparing the newly focused widget with this layout's own fields makes sure that only the
  // layout the user is in reacts. Passing this as the context ends the connection together with
  // the frame.
  connect(qApp, &QApplication::focusChanged, this,
          [this, &r, icp = r.E_ICP, odb = r.E_Odb, stred = r.E_Stred, cena = r.E_RCenaPol](QWidget *, QWidget *nove) {
            // An item price of 0 is offered the price list's: quantity times the unit price.
            if (AktRezim == RezimUpravaRadkyUctu && nove == cena && !Akt_Rec_Cenik.id.isNull() &&
                CtiPenizeUctu(cena->text()).isZero())
              cenaZCeniku();
            if (AktRezim != RezimUpravaZahlaviUctu)
              return;
            if (nove == odb || nove == stred)
              vychoziLekare(static_cast<TVkComboEdit *>(nove));
            if (nove == icp)
              r.oznacMenitelnouCastICP();
          });
}

// Prepares the frame for a host. Five of the host's callbacks and pointers are cleared here, so
// the host has to set them after this call, not before. The frame starts with no account and
// without a role until one of the SetFunkcnost methods is called.
void THX_F_UCTY01::FrameCreate(QWidget *hostForm) {
  m_host = hostForm;
  ParentObject_NastavAktRezim = nullptr;
  ParentObject_UmozniZakazFunkce = nullptr;
  ParentObject_PrehledUctu = nullptr;
  ParentObject_MaRadek = nullptr;
  ParentObject_DalsiRadek = nullptr;
  AktFunkcnost = FunkcnostNone;
  ClearAkt_Rec_Kartoteka();
  ClearAkt_Rec_KartotekaEvidence();
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
  HX_FR_HISUCTY01->FrameCreate(hostForm);
  NactiNastaveniGridu(this, G_PolozkyUcet);
  NactiNastaveniGridu(this, G_PolozkyPlan);
  // Never narrower than the side tab's caption.
  m_sirkaDoplnku = hx::desk::NactiVelikostPanelu(objectName(), QStringLiteral("Doplnky_Width"), TB_Doplnky->minimumWidth());
  zobrazRozvrzeni({});
}

// The saved width of the side tab is applied at the first show, when the splitter has real sizes.
// With parts of 700 and 300 and a saved width of 250, the call gets 1000 - 250 = 750. Setting
// m_sirkaDoplnku to 0 then keeps later shows from undoing what the user has dragged.
void THX_F_UCTY01::showEvent(QShowEvent *e) {
  QWidget::showEvent(e);
  m_zobrazen = true;
  if (m_sirkaDoplnku > 0) {
    const QList<int> s = m_delic->sizes();
    hx::desk::RozdelSirku(m_delic, std::max(1, s.value(0) + s.value(1) - m_sirkaDoplnku));
    m_sirkaDoplnku = 0;
  }
}

void THX_F_UCTY01::FrameDestroy() {
  UlozNastaveniGridu(this, G_PolozkyUcet);
  UlozNastaveniGridu(this, G_PolozkyPlan);
  // A frame that was never shown has no real layout, and storing its width would overwrite the one
  // the user had set.
  if (m_zobrazen)
    UlozParametr(TRec_Params{objectName(), QStringLiteral("Doplnky_Width"), QString::number(TB_Doplnky->width())});
  HX_FR_HISUCTY01->FrameDestroy();
  // The lock works on the database of ADO_SpojeniUpdate, so it has to go before that connection is
  // ended.
  m_zamek.reset();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
}

void THX_F_UCTY01::SetFunkcnostKarta() {
  AktFunkcnost = FunkcnostKartaPacienta;
  L_Pacient->setVisible(false);
}

// In this role the patient is not known from a card: NactiAktUcet looks the name up from the
// insurance number and writes it after this label.
void THX_F_UCTY01::SetFunkcnostSamostatnyUcet() {
  AktFunkcnost = FunkcnostSamostatnyUcet;
  L_Pacient->setVisible(true);
  L_Pacient->setText(QStringLiteral("PACIENT:"));
}

// The history tab keeps its own copy of the patient, so both are set together; otherwise the tab
// would list another patient than the accounts.
void THX_F_UCTY01::SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec) {
  Akt_Rec_Kartoteka = rec;
  HX_FR_HISUCTY01->SetAkt_Rec_Kartoteka(rec);
}

void THX_F_UCTY01::ClearAkt_Rec_Kartoteka() {
  Akt_Rec_Kartoteka = {};
  HX_FR_HISUCTY01->ClearAkt_Rec_Kartoteka();
}

void THX_F_UCTY01::NactiHisUcty() { HX_FR_HISUCTY01->NactiHisUcty(); }
void THX_F_UCTY01::UvolniHisUcty() { HX_FR_HISUCTY01->UvolniHisUcty(); }

// UctyAktivni has to be set before NastavAktRezim, because UmozniZakazFunkce does nothing while it
// is false. An edit in progress is not reloaded: it keeps its data and its mode, and only the
// fields and actions are set again. Otherwise the host is asked to show the current account.
void THX_F_UCTY01::AktivaceUCTY() {
  UctyAktivni = true;
  if (!ZmenaUctu_InProgress) {
    zavolejZobrazUcty(Akt_Rec_Ucty);
    AktRezim = RezimProhlizeniUctu;
  }
  NastavAktRezim(AktRezim);
}

// The actions are disabled directly, since UmozniZakazFunkce returns at once when UctyAktivni is
// false. An edit in progress and its lock are kept, and AktivaceUCTY picks the edit up again.
bool THX_F_UCTY01::DeaktivaceUCTY() {
  UctyAktivni = false;
  for (QAction *a : findChildren<QAction *>())
    a->setEnabled(false);
  return true;
}

// Asks the host to show the account; an empty record means none. Exceptions from the host end
// here, so the steps that callers make after this call, such as setting the mode or the focus,
// still run.
void THX_F_UCTY01::zavolejZobrazUcty(const TRec_Ucty &z) {
  if (!ParentObject_ZobrazUcty)
    return;
  try {
    ParentObject_ZobrazUcty(z);
  } catch (...) {
  }
}

void THX_F_UCTY01::zaostriPrehled() {
  if (ParentObject_PrehledUctu && ParentObject_PrehledUctu->isVisible() && ParentObject_PrehledUctu->isEnabled())
    ParentObject_PrehledUctu->setFocus();
}

// Akt_TypUcet is also the mark of whether an account is shown: when it is empty, the methods that
// fill fields or start an edit return without doing anything.
void THX_F_UCTY01::zobrazRozvrzeni(const QString &typ) {
  Akt_TypUcet = typ;
  m_zasobnik->setCurrentIndex(typ == QLatin1String("U") ? 1 : typ == QLatin1String("P") ? 2 : 0);
}

// Everything is read into local variables first, so after a database error the frame still shows
// the account it had. An account that is no longer found empties the frame instead. On success the
// account also becomes Pre_Rec_Ucty, the one to return to when a later edit is dropped.
void THX_F_UCTY01::NactiAktUcet(const TRec_Ucty &zahlavi) {
  TRec_Ucty z;
  TRec_UctyDoklady d;
  QList<TRadekUctu> radky;
  try {
    if (!NactiUcetSRadky(ADO_Spojeni.db(), zahlavi.id, z, d, radky)) {
      UvolniAktUcet();
      return;
    }
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, QStringLiteral("Načtení účtu"), e.zprava());
    return;
  }
  Akt_Rec_Ucty = z;
  Akt_Rec_UctyDoklady = d;
  // Any type other than "P" is shown as an account, so a loaded record always gets one of the two
  // real pages. The page is chosen before the header and the items are written, because they go
  // into the layout of the current type.
  zobrazRozvrzeni(z.typUcet == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("U"));
  Polozky = radky;
  Pre_Rec_Ucty = z;
  zobrazZahlavi();
  seradPolozky({});
  if (AktFunkcnost == FunkcnostSamostatnyUcet)
    nactiPacientaSamostatne();
  NastavAktRezim(RezimProhlizeniUctu);
}

void THX_F_UCTY01::nactiPacientaSamostatne() {
  L_Pacient->setText(QStringLiteral("PACIENT:"));
  const QString c = Akt_Rec_Ucty.cispojist.trimmed();
  // A number shorter than 9 characters is not looked up and the label stays without a name. The
  // same happens when no patient matches or the query fails: the account is still shown.
  if (c.size() < 9)
    return;
  try {
    TRec_Kartoteka p;
    if (PacientDleCislaPojistence(ADO_Spojeni.db(), c, p)) {
      // The patient's id is filled in only in memory; nothing is written to the account here.
      Akt_Rec_Ucty.pacId = p.id;
      L_Pacient->setText(QStringLiteral("PACIENT: ") + SestavJmeno(p.titul, p.prijmeni, p.jmeno, p.titulZa));
    }
  } catch (const EHX_Databaze &) {
  }
}

// The lock is released only outside an edit. A caller that is dropping an edit calls ukonciZmenu
// first, which releases the lock and clears the flags; this method leaves those flags alone.
void THX_F_UCTY01::UvolniAktUcet() {
  if (!Akt_TypUcet.isEmpty() && !ZmenaUctu_InProgress)
    m_zamek.reset();
  Akt_Rec_Ucty = {};
  Akt_Rec_UctyDoklady = {};
  Polozky.clear();
  zobrazRozvrzeni({});
  UmozniZakazFunkce();
}

void THX_F_UCTY01::zobrazZahlavi() {
  TRozvrzeniUctu &a = akt();
  m_plneni = true;
  // The number shown is the assigned one, else the expected one, else blank. With cisDok 0 and
  // m_ocekavaneCislo 125 the field shows 125, although the account has no number yet.
  a.zobrazZahlavi(Akt_Rec_Ucty, Akt_Rec_UctyDoklady.cisDok ? QString::number(Akt_Rec_UctyDoklady.cisDok)
                                : m_ocekavaneCislo       ? QString::number(m_ocekavaneCislo)
                                                         : QString(),
                  Akt_Rec_UctyDoklady);
  m_plneni = false;
}

TRec_Ucty THX_F_UCTY01::cteniZahlavi() const {
  const TRozvrzeniUctu &a = Akt_TypUcet == QLatin1String("P") ? Plan : Ucet;
  TRec_Ucty z = a.cteniZahlavi(Akt_Rec_Ucty);
  // Outside a correction the currency is taken from the record and not from the layout.
  if (TypOperace != OperaceOprava)
    z.kodMeny = Akt_Rec_Ucty.kodMeny;
  return z;
}

// Sorts the items and selects by id, because an index from before the sort may point to another
// item. A null id, or one that is not found, selects the first row; an empty list gives -1, which
// means no selection.
void THX_F_UCTY01::seradPolozky(const QUuid &vybrat) {
  SeradRadky(Polozky);
  int i = Polozky.isEmpty() ? -1 : 0;
  for (int j = 0; j < Polozky.size(); ++j)
    if (!vybrat.isNull() && Polozky.at(j).p.id == vybrat)
      i = j;
  zobrazPolozky(i);
}

void THX_F_UCTY01::zobrazPolozky(int vybrany) {
  TRozvrzeniUctu &a = akt();
  if (Akt_TypUcet.isEmpty())
    return;
  // With the flag set, the row changes caused by refilling do not redraw the item fields one by
  // one. They are drawn once below, together with the totals.
  m_plneni = true;
  a.zobrazRadky(Polozky, jePlan());
  if (vybrany >= 0 && vybrany < Polozky.size())
    a.G_Polozky->setCurrentIndex(a.Model->index(vybrany, 0));
  m_plneni = false;
  zobrazRadek();
  zobrazSoucty();
}

// The grid row is used directly as an index into Polozky. This holds only while both have the same
// order, so a change to the list must be followed by seradPolozky or zobrazPolozky. The result is
// -1 when nothing is selected.
int THX_F_UCTY01::aktualniRadek() const {
  const TRozvrzeniUctu &a = Akt_TypUcet == QLatin1String("P") ? Plan : Ucet;
  const int r = a.G_Polozky->currentIndex().row();
  return r >= 0 && r < Polozky.size() ? r : -1;
}

void THX_F_UCTY01::zobrazRadek() {
  if (Akt_TypUcet.isEmpty())
    return;
  TRozvrzeniUctu &a = akt();
  const int i = aktualniRadek();
  // Without a selected row an empty item is shown, so the fields do not keep the values of the
  // previous one.
  const TRadekUctu r = i >= 0 ? Polozky.at(i) : TRadekUctu{};
  m_plneni = true;
  a.zobrazRadek(r, i >= 0);
  m_plneni = false;
}

TRadekUctu THX_F_UCTY01::cteniRadku() const {
  return (Akt_TypUcet == QLatin1String("P") ? Plan : Ucet).cteniRadku();
}

void THX_F_UCTY01::zobrazSoucty() {
  if (Akt_TypUcet.isEmpty())
    return;
  akt().zobrazSoucty(Polozky, Akt_Rec_Ucty.kodMeny, jePlan());
}

void THX_F_UCTY01::prepocitejObdobi() { PrepocitejObdobi(Akt_Rec_Ucty, Polozky); }

// The one place where the mode changes. Both layouts are switched, even the hidden one, then the
// host is told, and the actions come last because they depend on the new mode. An exception from
// the host must not stop that last step.
void THX_F_UCTY01::NastavAktRezim(TAktRezim rezim) {
  AktRezim = rezim;
  const bool samostatny = AktFunkcnost == FunkcnostSamostatnyUcet;
  for (TRozvrzeniUctu *r : {&Ucet, &Plan})
    r->nastavRezim(rezim == RezimUpravaZahlaviUctu, rezim == RezimUpravaRadkyUctu, samostatny);
  if (ParentObject_NastavAktRezim) {
    try {
      ParentObject_NastavAktRezim();
    } catch (...) {
    }
  }
  UmozniZakazFunkce();
}

// Disables everything and then lets povolAkce enable what the collected state allows. It has to be
// called after any change of the mode, the items, the document number or the edit flags, or the
// actions would show the earlier state.
void THX_F_UCTY01::UmozniZakazFunkce() {
  if (!UctyAktivni)
    return;
  for (QAction *a : findChildren<QAction *>())
    a->setEnabled(false);
  TStav stav;
  stav.karta = AktFunkcnost == FunkcnostKartaPacienta;
  stav.pacientOtevren = PacientOtevren;
  stav.ucet = !Akt_TypUcet.isEmpty();
  stav.zahlavi = AktRezim == RezimUpravaZahlaviUctu;
  stav.radek = AktRezim == RezimUpravaRadkyUctu;
  stav.polozky = !Polozky.isEmpty();
  stav.oprava = TypOperace == OperaceOprava;
  stav.novy = NovyUcet_InProgress;
  stav.zmena = ZmenaUctu_InProgress;
  stav.plan = jePlan();
  stav.maCislo = Akt_Rec_UctyDoklady.cisDok != 0;
  // Passed as a function, so the host is asked only if povolAkce needs the answer. Without a host
  // callback a row is taken to exist.
  stav.maRadek = [this] { return ParentObject_MaRadek ? ParentObject_MaRadek() : true; };
  povolAkce(stav);
  if (ParentObject_UmozniZakazFunkce) {
    try {
      ParentObject_UmozniZakazFunkce();
    } catch (...) {
    }
  }
}

void THX_F_UCTY01::zpravaUzavrenehoUctu() {
  zprava(this, QMessageBox::Warning, QStringLiteral("Změna uzavřeného účtu za ošetření"),
         QStringLiteral("Účet za ošetření je již uzavřen a vytištěn, nelze provádět žádné jeho změny!"));
}

// Opens the edit, and every method that changes a stored account goes through it. It returns true
// at once when an edit is already running, which is also how a new account passes: zaloz has set
// the flag. Otherwise the right, the closed state, the validity and the row lock are checked in
// turn, and the flag is set only when all of them pass.
bool THX_F_UCTY01::ZahajZmenuUctu() {
  if (ZmenaUctu_InProgress)
    return true;
  if (!PravoUctu('a', QStringLiteral("Účty, cenové plány - Úprava účtu, plánu")))
    return false;
  if (Akt_Rec_UctyDoklady.cisDok != 0 && !jePlan()) {
    zpravaUzavrenehoUctu();
    return false;
  }
  if (Akt_Rec_Ucty.neplatny) {
    zprava(this, QMessageBox::Warning, QStringLiteral("Změna neplatného účtu za ošetření/cenového plánu ošetření"),
           QStringLiteral("Účet za ošetření/cenový plán ošetření je neplatný, nelze provádět žádné jeho změny!"));
    return false;
  }
  if (!HX_F_DM)
    return false;
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    TRec_UctyDoklady d;
    // The number checked above comes from the time of loading. Another workstation may have closed
    // the account since, so the state is read again together with the lock.
    const TZamekUctu zamek = ZamkniUcetKUprave(*m_zamek, ADO_SpojeniUpdate.db(), Akt_Rec_Ucty.id, d);
    if (zamek == TZamekUctu::Obsazen) {
      m_zamek.reset();
      HX_F_DM->ZobrazInfZamceno();
      return false;
    }
    if (zamek == TZamekUctu::Uzavren) {
      m_zamek.reset();
      // The freshly read document is kept, so the frame now knows the account has a number.
      Akt_Rec_UctyDoklady = d;
      zpravaUzavrenehoUctu();
      return false;
    }
  } catch (const EHX_Databaze &e) {
    m_zamek.reset();
    zprava(this, QMessageBox::Critical, QStringLiteral("Účty, cenové plány - Úprava účtu, plánu"), e.zprava());
    return false;
  }
  ZmenaUctu_InProgress = true;
  return true;
}

// Ends the edit without saving: releases the lock and clears the flags and the expected number.
// The mode, the items and the header are left to the caller.
void THX_F_UCTY01::ukonciZmenu() {
  m_zamek.reset();
  ZmenaUctu_InProgress = false;
  NovyUcet_InProgress = false;
  m_ocekavaneCislo = 0;
}

// Finds the number the next document would get, only for display; the final one is assigned when
// the account is saved. If numbers are not assigned on saving, it returns true and leaves cislo
// untouched, so the caller must set it beforehand. False means the user has already been told why.
// HX_F_DM must not be null.
bool THX_F_UCTY01::ocekavaneCislo(qint32 rok, qint64 &cislo) {
  if (!HX_F_DM->Rec_Param_Ucty.CisloDokladuPridelovatPriUlozeniUctu)
    return true;
  try {
    if (!ZjistiDalsiCisloDokladu(ADO_Spojeni.db(), AktualniRadaUctu(), rok, cislo)) {
      zprava(this, QMessageBox::Critical, TitulekChybyCiselneRadyUctu(), TextChybyCiselneRadyUctu());
      return false;
    }
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, TitulekChybyCiselneRadyUctu(), e.zprava());
    return false;
  }
  return true;
}

// Starts a new account or plan in memory; nothing is stored before UlozeniUctu. The number series
// is tested first, so an exhausted one leaves the shown account as it was. Plans have no document
// number and skip that test.
void THX_F_UCTY01::zaloz(const QString &typ, TFunkceZalozUcetPlan funkce, const TRec_Ucty &zdroj) {
  if (ZmenaUctu_InProgress || !HX_F_DM)
    return;
  const TRec_Ucty predchozi = Akt_Rec_Ucty;
  m_ocekavaneCislo = 0;
  if (typ == QLatin1String("U") && !ocekavaneCislo(HX_F_DM->Rec_Akt_Obdobi.rok, m_ocekavaneCislo))
    return;
  HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
  Pre_Rec_Ucty = predchozi;
  Akt_Rec_UctyDoklady = {};
  Polozky.clear();
  // funkce is a set of bits, and a copy also needs a stored source. With a copy bit set but a null
  // source id, an empty account is started.
  const bool kopie = ((funkce & ZalozUcetPlanKopieUctuPlanu) || (funkce & ZalozUcetKopieUctuZPlanu)) && !zdroj.id.isNull();
  QList<TPolozkaUctu> zdrojove;
  if (kopie) {
    try {
      zdrojove = NactiPolozkyUctu(ADO_Spojeni.db(), zdroj.id);
    } catch (const EHX_Databaze &e) {
      zprava(this, QMessageBox::Critical, QStringLiteral("Nový účet"), e.zprava());
      return;
    }
  }
  const TRec_Ucty z =
      NoveZahlaviUctu(typ, AktFunkcnost == FunkcnostKartaPacienta ? &Akt_Rec_Kartoteka : nullptr, kopie ? &zdroj : nullptr);
  Akt_Rec_Ucty = z;
  NovyUcet_InProgress = true;
  ZmenaUctu_InProgress = true;
  // A new account has no stored row to lock. The object is only made ready here, and zapisSeZamkem
  // starts its transaction if none is active.
  m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
  TypOperace = OperaceNovy;
  zobrazRozvrzeni(z.typUcet);
  for (const TPolozkaUctu &p : std::as_const(zdrojove))
    Polozky << KopieRadku(p, typ);
  zobrazZahlavi();
  seradPolozky({});
  // Without items the user begins with the header. A copy already has its header and items, so it
  // opens for viewing with the edit running and can be changed or saved straight away.
  if (Polozky.isEmpty()) {
    NastavAktRezim(RezimUpravaZahlaviUctu);
    akt().zaostriNoveZahlavi(z, AktFunkcnost == FunkcnostSamostatnyUcet);
  } else {
    prepocitejObdobi();
    NastavAktRezim(RezimProhlizeniUctu);
    akt().G_Polozky->setFocus();
  }
}

void THX_F_UCTY01::ZalozUcet(TFunkceZalozUcetPlan funkce, const TRec_Ucty &zdroj) { zaloz(QStringLiteral("U"), funkce, zdroj); }

void THX_F_UCTY01::ZalozPlan(TFunkceZalozUcetPlan funkce, const TRec_Ucty &zdroj) { zaloz(QStringLiteral("P"), funkce, zdroj); }

void THX_F_UCTY01::OpravaZahlavi() {
  if (Akt_TypUcet.isEmpty() || !ZahajZmenuUctu())
    return;
  TypOperace = OperaceOprava;
  NastavAktRezim(RezimUpravaZahlaviUctu);
  akt().E_Poznamka->setFocus();
}

QWidget *THX_F_UCTY01::poleChyby(const QString &pole) { return akt().poleRole(pole); }

// Three outcomes: no error is accepted, a question is accepted on Yes, and a plain error is never
// accepted. When it is refused, the focus goes to the field at fault, if the layout has one for
// that role.
void THX_F_UCTY01::zobrazChybu(const TChybaUctu &ch, bool &prijato) {
  prijato = ch.ok();
  if (prijato)
    return;
  if (!ch.otazka.isEmpty()) {
    hx::ui::Zprava z{QMessageBox::Warning, ch.titulekOtazky, ch.otazka, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    prijato = hx::ui::zobrazZpravu(this, z) == QMessageBox::Yes;
  } else {
    zprava(this, QMessageBox::Critical, TitulekChyby(), ch.zprava);
  }
  if (!prijato)
    if (QWidget *w = poleChyby(ch.pole))
      w->setFocus();
}

void THX_F_UCTY01::UlozeniZahlavi() {
  if (AktRezim != RezimUpravaZahlaviUctu)
    return;
  const TRec_Ucty z = cteniZahlavi();
  const bool samostatny = AktFunkcnost == FunkcnostSamostatnyUcet;
  // The checks are functions run one at a time, so a later one runs only after the earlier ones
  // have passed or their question was answered Yes. The user thus sees one problem at a time.
  for (const auto &k : KontrolyZahlaviUctu(z, samostatny)) {
    bool ok = false;
    zobrazChybu(k(), ok);
    if (!ok)
      return;
  }
  // The header is accepted into memory only after all the checks; the database is written by
  // UlozeniUctu.
  Akt_Rec_Ucty = z;
  const TTypOperace op = TypOperace;
  NastavAktRezim(RezimProhlizeniUctu);
  // After a correction the user returns to the items, while a new account goes straight on to
  // entering its first item.
  if (op == OperaceOprava)
    akt().G_Polozky->setFocus();
  else
    NovaPolozka(false);
}

void THX_F_UCTY01::ZpetZahlavi() {
  if (AktRezim != RezimUpravaZahlaviUctu)
    return;
  // A new account with no items has nothing to go back to, so the whole of it is dropped through
  // ZpetPolozka. Otherwise the fields are filled again from Akt_Rec_Ucty, which discards what was
  // typed.
  if (NovyUcet_InProgress && Polozky.isEmpty()) {
    ZpetPolozka();
    return;
  }
  zobrazZahlavi();
  NastavAktRezim(RezimProhlizeniUctu);
}

void THX_F_UCTY01::cenaZCeniku() {
  m_plneni = true;
  akt().cenaZCeniku(Akt_Rec_Cenik);
  m_plneni = false;
}

void THX_F_UCTY01::vychoziLekare(TVkComboEdit *pole) {
  TRozvrzeniUctu &a = akt();
  TRec_CisLek lek;
  // The physician is looked up as of the end of the account's month, not as of today, so an older
  // account is offered the data valid in its own period.
  if (!HX_F_DM || !LekarUctu(a.E_ICP->text(), KonecMesiceUctu(Akt_Rec_Ucty), lek))
    return;
  a.doplnLekare(pole, lek, HX_F_DM->Rec_Param_Ucty);
}

// Looks the item up by type, code, variant and date. An incomplete code usually finds nothing:
// Akt_Rec_Cenik is then cleared, so no price is computed from the previous item, and the fields
// stay as typed. A database error counts as not found, because this runs at each keystroke and a
// message would interrupt the typing.
void THX_F_UCTY01::cenikZmenen() {
  if (m_plneni || AktRezim != RezimUpravaRadkyUctu)
    return;
  TRozvrzeniUctu &a = akt();
  const TRadekUctu r = cteniRadku();
  TRec_Cenik c;
  bool nalezen = false;
  try {
    nalezen = NajdiCenikovouPolozku(ADO_Spojeni.db(), r.p.typPol, r.p.kodPol, r.p.varPol, r.p.datPol, c);
  } catch (const EHX_Databaze &) {
  }
  Akt_Rec_Cenik = nalezen ? c : TRec_Cenik{};
  if (!nalezen)
    return;
  m_plneni = true;
  a.zobrazCenik(c, r.p.mnoPol, m_textRucne);
  m_plneni = false;
}

// With predvyplnit the new item starts from the current row, which after UlozeniPolozky is the one
// just saved. An item dated the 12th is thus followed by one that also starts on the 12th. The
// parameter NeopisovatUdajeDoNovychRadek limits the repetition to the date. Without predvyplnit
// the date is today and the type is "V", or the first one offered.
void THX_F_UCTY01::NovaPolozka(bool predvyplnit) {
  if (Akt_TypUcet.isEmpty() || !ZahajZmenuUctu())
    return;
  TypOperace = OperaceNovy;
  NastavAktRezim(RezimUpravaRadkyUctu);
  TRozvrzeniUctu &a = akt();
  const int i = aktualniRadek();
  m_plneni = true;
  Akt_Rec_Cenik = {};
  m_textRucne = false;
  if (predvyplnit && i >= 0) {
    const TRadekUctu &r = Polozky.at(i);
    a.E_RDatPol->setDatum(r.p.datPol);
    if (!HX_F_DM->Rec_Param_Ucty.NeopisovatUdajeDoNovychRadek) {
      zobrazRadek();
      a.E_RDatPol->setDatum(r.p.datPol);
      // cenikZmenen returns while the flag is set, so it is lowered for this one call. The mode
      // must already be item editing for the same reason.
      m_plneni = false;
      cenikZmenen();
      m_plneni = true;
      a.opisRadek(r);
      // The repeated text was not typed into this item: another code brings its own text.
    } else {
      a.vycistiRadek();
    }
  } else {
    a.E_RDatPol->setDatum(TDateTime::today());
    a.CB_RTypPol->setCurrentIndex(std::max(0, a.CB_RTypPol->findData(QStringLiteral("V"))));
    a.vycistiRadek();
  }
  m_plneni = false;
  a.E_RDatPol->setFocus();
}

// Reads the item again from Polozky before editing and finds its price-list item, so that a change
// of quantity can recompute the price at once. If the lookup fails, the item can still be edited,
// only without a price-list item.
void THX_F_UCTY01::OpravaPolozky() {
  if (aktualniRadek() < 0 || !ZahajZmenuUctu())
    return;
  TypOperace = OperaceOprava;
  NastavAktRezim(RezimUpravaRadkyUctu);
  zobrazRadek();
  TRec_Cenik c;
  const TRadekUctu r = cteniRadku();
  try {
    Akt_Rec_Cenik = NajdiCenikovouPolozku(ADO_Spojeni.db(), r.p.typPol, r.p.kodPol, r.p.varPol, r.p.datPol, c) ? c : TRec_Cenik{};
  } catch (const EHX_Databaze &) {
    Akt_Rec_Cenik = {};
  }
  // A stored text other than its price-list item's was typed once and stays when the code changes.
  m_textRucne = Akt_Rec_Cenik.id.isNull() || r.p.textPol != TextCeniku(Akt_Rec_Cenik);
  akt().E_RDatPol->setFocus();
}

// Takes the edited item into the list in memory. The order matters: the fields are read and the
// current row is noted before the list or the mode changes, and the check also gets the other
// items of the account. A refused check leaves the editing open with the typed values.
void THX_F_UCTY01::UlozeniPolozky() {
  if (AktRezim != RezimUpravaRadkyUctu || !HX_F_DM)
    return;
  TRadekUctu r = cteniRadku();
  const bool nova = TypOperace == OperaceNovy;
  const int i = aktualniRadek();
  PrevezmiUlozenyRadek(r, Polozky, nova, i);
  const TOstatniPolozky o = OstatniPolozky(Polozky, nova, i);
  TRec_Cenik c;
  TChybaUctu ch;
  try {
    ch = KontrolaPolozkyUctu(ADO_Spojeni.db(), Akt_Rec_Ucty, r.p, o, HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVpred,
                             TDateTime::today(), c);
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, TitulekChyby(), e.zprava());
    return;
  }
  bool ok = false;
  zobrazChybu(ch, ok);
  if (!ok)
    return;
  ZaradRadek(Akt_Rec_Ucty, Polozky, r, c, nova, i);
  // The item may have moved, for example from the end to the front after a change of its date, so
  // it is selected by its id.
  seradPolozky(r.p.id);
  NastavAktRezim(RezimProhlizeniUctu);
  // After a new item the entry continues with another one prefilled from it, until the user goes
  // back. A correction ends at the grid.
  if (nova)
    NovaPolozka(true);
  else
    akt().G_Polozky->setFocus();
}

void THX_F_UCTY01::ZpetPolozka() {
  // Going back from the first item of a new account drops the account itself. The edit is ended
  // before UvolniAktUcet, and the host then shows the account seen before.
  if (NovyUcet_InProgress && Polozky.isEmpty()) {
    ukonciZmenu();
    NastavAktRezim(RezimProhlizeniUctu);
    UvolniAktUcet();
    zavolejZobrazUcty(Pre_Rec_Ucty);
    if (AktFunkcnost == FunkcnostSamostatnyUcet && ParentObject_ZpetUcet)
      ParentObject_ZpetUcet();
    return;
  }
  zobrazRadek();
  NastavAktRezim(RezimProhlizeniUctu);
}

void THX_F_UCTY01::ZruseniPolozky() {
  const int i = aktualniRadek();
  if (i < 0 || !ZahajZmenuUctu())
    return;
  if (zprava(this, QMessageBox::Warning, QStringLiteral("Zrušení položky"),
             QStringLiteral("Opravdu si přejete zrušit vybranou položku?"), true) == QMessageBox::Yes) {
    // The item leaves only the list in memory; the stored account changes when the edit is saved.
    // The period is computed again because it depends on the remaining items.
    OdeberRadek(Akt_Rec_Ucty, Polozky, i);
  }
  prepocitejObdobi();
  seradPolozky({});
  NastavAktRezim(RezimProhlizeniUctu);
}

// Runs a write under the edit's lock and transaction. The write is confirmed only after zapis
// returns, so an exception from it reaches the handler before anything is confirmed. On false,
// chyba holds the text made by textChyby, and the items and the header in memory are unchanged.
bool THX_F_UCTY01::zapisSeZamkem(const std::function<void(const QSqlDatabase &, bool)> &zapis,
                                 const std::function<QString(const std::exception &)> &textChyby, QString &chyba) {
  const bool novy = NovyUcet_InProgress;
  try {
    if (!m_zamek)
      m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    if (!m_zamek->aktivni())
      m_zamek->zahaj();
    m_zamek->obnov();
    zapis(ADO_SpojeniUpdate.db(), novy);
    m_zamek->potvrd();
    return true;
  } catch (const std::exception &e) {
    chyba = textChyby(e);
    // The edit goes on: a new account under a new transaction, a stored one locked again.
    m_zamek->uvolni();
    if (novy)
      m_zamek->zahaj();
    else
      ZmenaUctu_InProgress = false, ZahajZmenuUctu();
    return false;
  }
}

// Works on a copy built from the header and the items. Akt_Rec_Ucty takes over the stored header
// only after success, so a failed save leaves the edit as it was. The type, the issuer and the
// series go to UlozUcet with the account, so a number is assigned within the same write.
bool THX_F_UCTY01::ulozUcetDb(TTypUcetDoklad typ, const TVystavitel &v) {
  TUcet_Ucet u = SestavUcet(Akt_Rec_Ucty, Polozky);
  TUlozeniUctu ul;
  ul.pridelitCislo = HX_F_DM->Rec_Param_Ucty.CisloDokladuPridelovatPriUlozeniUctu;
  ul.typ = typ;
  ul.vystavitel = v;
  ul.rada = AktualniRadaUctu();
  ul.pokladna = QSysInfo::machineHostName();
  TRec_UctyDoklady d;
  QString text;
  const auto zapis = [&](const QSqlDatabase &db, bool novy) { UlozUcet(db, u, novy, ul, d); };
  const auto textChyby = [](const std::exception &e) {
    // An empty text is the signal for an exhausted number series, which has its own message below;
    // the other errors bring their text.
    return dynamic_cast<const EHX_RadaUctuVycerpana *>(&e) ? QString()
           : dynamic_cast<const EHX_Databaze *>(&e)      ? static_cast<const EHX_Databaze &>(e).zprava()
           : dynamic_cast<const EHX_RadaUctuZamcena *>(&e) ? static_cast<const EHX_RadaUctuZamcena &>(e).zprava()
                                                            : QString::fromUtf8(e.what());
  };
  if (!zapisSeZamkem(zapis, textChyby, text)) {
    if (text.isEmpty())
      zprava(this, QMessageBox::Critical, TitulekChybyCiselneRadyUctu(), TextChybyCiselneRadyUctu());
    else
      zprava(this, QMessageBox::Critical, QStringLiteral("Uložení účtu za ošetření"),
             QStringLiteral("Při pokusu o uložení účtu za ošetření došlo k chybě!\n") + text + QStringLiteral("\n\n") +
                 QStringLiteral("Účet za ošetření nebyl uložen!"));
    return false;
  }
  Akt_Rec_Ucty = u.Zahlavi;
  // Without numbering no document is returned and cisDok stays 0; the document held so far is then
  // kept.
  if (d.cisDok != 0)
    Akt_Rec_UctyDoklady = d;
  return true;
}

bool THX_F_UCTY01::ulozPlanDb(const TVystavitel &v) {
  TUcet_Plan u = SestavPlan(Akt_Rec_Ucty, Polozky);
  QString text;
  const auto zapis = [&](const QSqlDatabase &db, bool novy) { UlozPlan(db, u, novy, v); };
  const auto textChyby = [](const std::exception &e) {
    return dynamic_cast<const EHX_Databaze *>(&e) ? static_cast<const EHX_Databaze &>(e).zprava() : QString::fromUtf8(e.what());
  };
  if (!zapisSeZamkem(zapis, textChyby, text)) {
    zprava(this, QMessageBox::Critical, QStringLiteral("Uložení cenového plánu ošetření"),
           QStringLiteral("Při pokusu o uložení cenového plánu ošetření došlo k chybě!\n") + text + QStringLiteral("\n\n") +
               QStringLiteral("Cenový plán ošetření nebyl uložen!"));
    return false;
  }
  Akt_Rec_Ucty = u.Zahlavi;
  return true;
}

// Saves the whole edit and returns true when it has been finished. A new account without items is
// dropped through ZpetUcet and counts as not saved. Cancelling one of the selection dialogs, or a
// failed write, returns false with the edit still open.
bool THX_F_UCTY01::UlozeniUctu() {
  if (!ZmenaUctu_InProgress || !HX_F_DM)
    return false;
  if (AktRezim == RezimUpravaRadkyUctu)
    ZpetPolozka();
  if (AktRezim == RezimUpravaZahlaviUctu)
    NastavAktRezim(RezimProhlizeniUctu);
  if (Polozky.isEmpty()) {
    if (NovyUcet_InProgress) {
      ZpetUcet();
      return false;
    }
    if (zprava(this, QMessageBox::Warning, QStringLiteral("Prázdný účet za ošetření/cenový plán ošetření"),
               QStringLiteral("Účet za ošetření/cenový plán ošetření neobsahuje žádné položky.\n\nPřejete si jej smazat?"),
               true) != QMessageBox::Yes)
      return false;
    try {
      ZrusUcetPlan(ADO_SpojeniUpdate.db(), Akt_Rec_Ucty);
      m_zamek->potvrd();
    } catch (const std::exception &e) {
      m_zamek->uvolni();
      zprava(this, QMessageBox::Critical, QStringLiteral("Zrušení účtu/cenového plánu"),
             QStringLiteral("Při pokusu o zrušení účtu/cenového plánu došlo k chybě!\n") + QString::fromUtf8(e.what()) +
                 QStringLiteral("\n\nÚčet nebyl zrušen!"));
    }
    ukonciZmenu();
    UvolniAktUcet();
    NastavAktRezim(RezimProhlizeniUctu);
    zavolejZobrazUcty({});
    return true;
  }
  const bool plan = jePlan();
  TTypUcetDoklad typ = UcetDoklad_Hotovostni;
  // An account numbered on saving asks for the document type and then for the issuer. A plan asks
  // only for the issuer. An account saved without a number asks for neither and passes the
  // defaults on.
  const bool cislovat = !plan && HX_F_DM->Rec_Param_Ucty.CisloDokladuPridelovatPriUlozeniUctu;
  if (cislovat && !VyberTypuUcetDokladu(this, typ))
    return false;
  TVystavitel v = AktualniVystavitel();
  if ((cislovat || plan) && !VyberVystavitele(this, v))
    return false;
  if (!(plan ? ulozPlanDb(v) : ulozUcetDb(typ, v)))
    return false;
  ukonciZmenu();
  const TRec_Ucty ulozeny = Akt_Rec_Ucty;
  NastavAktRezim(RezimProhlizeniUctu);
  if (AktFunkcnost == FunkcnostKartaPacienta) {
    zavolejZobrazUcty(ulozeny);
    zaostriPrehled();
  } else if (ParentObject_UlozeniUctu) {
    // The host is told only after control returns to the event loop, so the method that started
    // the saving can finish first, for example TiskUctu. The header is captured by value, as
    // Akt_Rec_Ucty may change meanwhile. If the frame is destroyed before then, the call does not
    // happen.
    QTimer::singleShot(0, this, [this, ulozeny] {
      if (ParentObject_UlozeniUctu)
        ParentObject_UlozeniUctu(ulozeny);
    });
  }
  return true;
}

void THX_F_UCTY01::ZpetUcet() {
  if (!ZmenaUctu_InProgress) {
    if (AktFunkcnost == FunkcnostSamostatnyUcet && ParentObject_ZpetUcet)
      ParentObject_ZpetUcet();
    return;
  }
  // A new account without items is closed without asking, since no item would be lost.
  if (!(NovyUcet_InProgress && Polozky.isEmpty()) &&
      zprava(this, QMessageBox::Warning, QStringLiteral("Uzavření rozepsaného účtu/ cenového plánu"),
             QStringLiteral("Opravdu si přejete uzavřít rozepsaný účet/cenový plán bez uložení?"), true) != QMessageBox::Yes)
    return;
  ukonciZmenu();
  NastavAktRezim(RezimProhlizeniUctu);
  UvolniAktUcet();
  zavolejZobrazUcty(Pre_Rec_Ucty);
  zaostriPrehled();
  if (AktFunkcnost == FunkcnostSamostatnyUcet && ParentObject_ZpetUcet)
    ParentObject_ZpetUcet();
}

// Deletes a stored account or plan. The lock is taken before the question, so nobody else can
// change the account while the user decides. Whatever the answer or the result, the edit ends and
// the host is asked to show the list again.
void THX_F_UCTY01::ZruseniUctu() {
  if (Akt_TypUcet.isEmpty() || NovyUcet_InProgress)
    return;
  if (!PravoUctu('z', QStringLiteral("Účty, cenové plány - Zrušení účtu, plánu")) || !ZahajZmenuUctu())
    return;
  const TRec_Ucty z = Akt_Rec_Ucty;
  if (zprava(this, QMessageBox::Warning, QStringLiteral("Zrušení účtu/cenového plánu"),
             QStringLiteral("Opravdu si přejete zrušit vybraný účet/cenový plán?"), true) == QMessageBox::Yes) {
    RuseniUctu_InProgress = true;
    // The host moves on while the row still exists. RuseniUctu_InProgress is set around this and
    // the deletion, so the move can be told from an ordinary choice of a row.
    if (ParentObject_DalsiRadek)
      ParentObject_DalsiRadek();
    try {
      ZrusUcetPlan(ADO_SpojeniUpdate.db(), z);
      m_zamek->potvrd();
    } catch (const std::exception &e) {
      m_zamek->uvolni();
      const QString text =
          dynamic_cast<const EHX_Databaze *>(&e) ? static_cast<const EHX_Databaze &>(e).zprava() : QString::fromUtf8(e.what());
      zprava(this, QMessageBox::Critical, QStringLiteral("Zrušení účtu/cenového plánu"),
             QStringLiteral("Při pokusu o zrušení účtu/cenového plánu došlo k chybě!\n") + text +
                 QStringLiteral("\n\nÚčet nebyl zrušen!"));
    }
    RuseniUctu_InProgress = false;
  }
  ukonciZmenu();
  UvolniAktUcet();
  NastavAktRezim(RezimProhlizeniUctu);
  zavolejZobrazUcty(z);
  zaostriPrehled();
}

// Ends the edit without a question and without saving. The header is copied first, because the
// host still needs it after Akt_Rec_Ucty has been cleared.
void THX_F_UCTY01::UzavreniUctu() {
  const TRec_Ucty z = Akt_Rec_Ucty;
  ukonciZmenu();
  NastavAktRezim(RezimProhlizeniUctu);
  Akt_Rec_Ucty = {};
  zavolejZobrazUcty(z);
  zaostriPrehled();
}

// Gives a number to an account already stored. Plans, numbered accounts and accounts not yet saved
// are refused, each with its own message. Afterwards the host is asked to show the account again,
// so that the new number gets into the frame.
void THX_F_UCTY01::PridelCisloUctu() {
  const QString titulek = QStringLiteral("Přidělení čísla příjmového pokladního dokladu");
  if (jePlan()) {
    zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Číslo příjmového pokladního dokladu lze přidělit pouze účtům za ošetření!"));
    return;
  }
  if (Akt_Rec_UctyDoklady.cisDok != 0) {
    zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Číslo příjmového pokladního dokladu nelze přidělit, již bylo přiděleno!"));
    return;
  }
  if (NovyUcet_InProgress || Akt_Rec_Ucty.id.isNull()) {
    zprava(this, QMessageBox::Warning, titulek,
           QStringLiteral("Číslo příjmového pokladního dokladu lze přidělit, až po uložení účtu za ošetření pacienta!"));
    return;
  }
  TTypUcetDoklad typ;
  if (!VyberTypuUcetDokladu(this, typ))
    return;
  PridelCisloDokladuUctu(this, Akt_Rec_Ucty, typ);
  zavolejZobrazUcty(Akt_Rec_Ucty);
  UmozniZakazFunkce();
}

void THX_F_UCTY01::TiskUctu() {
  if (Akt_TypUcet.isEmpty())
    return;
  // Printing reads the stored account by its id, so a running edit has to be saved first. If it
  // has no items or the save does not finish, nothing is printed.
  if (ZmenaUctu_InProgress && (Polozky.isEmpty() || !UlozeniUctu()))
    return;
  TRec_Ucty z;
  const TTiskUctu tisk = VytiskniUlozenyUcet(this, ADO_Spojeni.db(), Akt_Rec_Ucty.id, QStringLiteral("Tisk účtu"), z);
  if (tisk == TTiskUctu::Nenacten)
    return;
  zavolejZobrazUcty(z);
  if (tisk == TTiskUctu::Vytisten)
    UmozniZakazFunkce();
}

void THX_F_UCTY01::EetRegistraceTrzby() {
  // The codes are stored on the session's connection, outside the window's edit.
  const QSqlDatabase sezeni = HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase();
  if (!TEetUctu::instance().ZaregistrujTrzbu(this, sezeni, Akt_Rec_UctyDoklady))
    return;
  zavolejZobrazUcty(Akt_Rec_Ucty);
}

// Adds the fee as an item to the open account, or starts a new account for it. True means the item
// is in memory with the edit running; it is stored by UlozeniUctu. False means that the fee was
// not added.
bool THX_F_UCTY01::ZaznamenejRegulacniPoplatek(const TRec_PojDoklady &doklad, const TRec_PojVykony &vykon,
                                               const TRec_Cenik &cenik) {
  if (!HX_F_DM)
    return false;
  // A new account still at its header and without items is dropped, so it does not block the fee,
  // which then gets an account of its own.
  if (AktRezim == RezimUpravaZahlaviUctu && Polozky.isEmpty())
    ZpetZahlavi();
  if (ZmenaUctu_InProgress) {
    // The fee may join a running edit only if it is an account, nothing in it is being typed, and
    // the workplace, icp, odb and stred all equal those of the document. If only stred differs,
    // the fee is refused and the edit stays untouched.
    if (Akt_TypUcet != QLatin1String("U") || AktRezim != RezimProhlizeniUctu || Akt_Rec_Ucty.pracoviste != doklad.pracoviste ||
        Akt_Rec_Ucty.icp != doklad.icp || Akt_Rec_Ucty.odb != doklad.odb || Akt_Rec_Ucty.stred != doklad.stred)
      return false;
  } else {
    // An exhausted series is said before anything changes, so that the fee is not lost unnoticed and the page
    // stays on the account it showed.
    qint64 ocekavane = 0;
    if (!ocekavaneCislo(doklad.rok, ocekavane))
      return false;
    zavolejZobrazUcty({});
    // The number waits in a local variable until the host has returned, as ending an edit sets the
    // member to 0. zobrazZahlavi below then shows it.
    m_ocekavaneCislo = ocekavane;
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    Pre_Rec_Ucty = Akt_Rec_Ucty;
    Akt_Rec_UctyDoklady = {};
    Polozky.clear();
    NovyUcet_InProgress = true;
    ZmenaUctu_InProgress = true;
    TypOperace = OperaceNovy;
    Akt_Rec_Ucty = ZahlaviRegulacnihoPoplatku(doklad, Akt_Rec_Kartoteka);
    zobrazRozvrzeni(QStringLiteral("U"));
    zobrazZahlavi();
  }
  const TRadekUctu r = RadekRegulacnihoPoplatku(vykon, cenik);
  // The first item decides the currency of the account, so this has to be tested before the item
  // is added.
  if (Polozky.isEmpty())
    Akt_Rec_Ucty.kodMeny = cenik.kodMeny;
  Polozky << r;
  prepocitejObdobi();
  seradPolozky(r.p.id);
  NastavAktRezim(RezimProhlizeniUctu);
  return true;
}
