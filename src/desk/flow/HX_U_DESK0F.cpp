// The periodic checks frame and its selection dialog.
#include "desk/flow/HX_U_DESK0F.h"

#include "desk/flow/ockovani.h"
#include "desk/flow/plan_prevence.h"
#include "desk/flow/pole_toku.h"
#include "desk/flow/ramy_prohlidek.h"
#include "desk/flow/rust.h"
#include "desk/flow/tisk_toku.h"
#include "desk/sluzby_desky.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/parametry_formularu.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/barvy.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_VychoziHodnoty.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// Runs the page of a patient's periodic checks: a list of recorded and planned checks on the left,
// the header of the selected check and a form frame for its type on the right. Rebuilding the list
// picks a row, the row's record becomes Akt_Rec_Prohlidky, and then the form type is switched and
// the fields are filled. Entry and correction raise ZmenaProhlidky_InProgress and set AktRezim;
// saving and going back both end in ukonciUpravu, which resets them and rebuilds the list. The
// form frame has to be in place before the fields are filled, since filling also goes through it.
const QString kPravo = QStringLiteral("PROHLIDKY");

// Binds the shared row operations zamkniRadek, zapisRadek and zrusRadek to the functions and
// message texts for checks. The values are matched to the fields of TDruhRadku by position, so two
// swapped texts would still compile and show up in the wrong dialog.
const hx::desk::TDruhRadku<TRec_Prohlidky> kProhlidka{
    hx::objednavky::ZamkniProhlidku, hx::objednavky::ZapisProhlidku, hx::objednavky::ZrusProhlidku,
    hx::objednavky::ZneplatniProhlidku, "Oprava periodické prohlídky", "Uložení periodické prohlídky",
    "Při pokusu o uložení periodické prohlídky došlo k chybě!\n", "\n\nPeriodická prohlídka nebyla uložena!",
    "Zrušení preventivní prohlídky", "Opravdu si přejete zrušit vybranou preventivní prohlídku?",
    "Zrušení periodické prohlídky",
    "Periodická prohlídka z předcházejícího období nelze zrušit!\n\n"
    "Přejete si vybranou periodickou prohlídku označit za neplatnou?",
    "Zrušení periodické prohlídky", "Při pokusu o zrušení periodické prohlídky došlo k chybě!\n"};

QString datumTextem(TDateTime d) { return d.isNull() ? QString() : d.toDate().toString(QStringLiteral("dd.MM.yyyy")); }
// Zero is shown as an empty field, and NactiUdaje turns an empty field back into 0 because toInt()
// returns 0 for it. So 6 gives "6", 0 gives no text, and both survive the round trip.
QString cislo(qint32 c) { return c ? QString::number(c) : QString(); }

} // namespace

THX_F_DESK0F::THX_F_DESK0F(QWidget *parent)
    : TRamecPrehledu(QStringLiteral("HX_F_DESK0F"), QStringLiteral("desk0f"), parent) {
  setObjectName(QStringLiteral("HX_FR_DESK0F"));
  NastavTitulek(QStringLiteral("Periodické prohlídky"));
  const auto akce = [this](const char *nazev, const QString &text, const QString &napoveda, const QKeySequence &klavesa = {}) {
    return hx::ui::akceOkna(this, nazev, text, napoveda, klavesa);
  };
  Act_Prohlidky_OpravaProhlidky =
      akce("Act_Prohlidky_OpravaProhlidky", QStringLiteral("Oprava prohlídky"), QStringLiteral("Oprava periodické prohlídky"), Qt::Key_F3);
  Act_Prohlidky_NovaProhlidka =
      akce("Act_Prohlidky_NovaProhlidka", QStringLiteral("Nová prohlídka"), QStringLiteral("Nová periodická prohlídka"), Qt::Key_F4);
  Act_Prohlidky_ZruseniProhlidky = akce("Act_Prohlidky_ZruseniProhlidky", QStringLiteral("Zrušení prohlídky"),
                                        QStringLiteral("Zrušení periodické prohlídky"), Qt::Key_F5);
  Act_Prohlidky_UlozeniProhlidky = akce("Act_Prohlidky_UlozeniProhlidky", QStringLiteral("Uložení prohlídky"),
                                        QStringLiteral("Uložení periodické prohlídky"), Qt::Key_F2);
  Act_Prohlidky_ZpetProhlidka = akce("Act_Prohlidky_ZpetProhlidka", QStringLiteral("Zpět"),
                                     QStringLiteral("Zpět bez uložení periodické prohlídky"), Qt::Key_Escape);
  Act_Prohlidky_Nastaveni = akce("Act_Prohlidky_Nastaveni", QStringLiteral("Nastavení přehledu"),
                                 QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  Act_Prohlidky_Filtr = akce("Act_Prohlidky_Filtr", QStringLiteral("Nastavení výběru"), QStringLiteral("Nastavení výběru"));
  Act_Prohlidky_Aktualizace =
      akce("Act_Prohlidky_Aktualizace", QStringLiteral("Aktualizace"), QStringLiteral("Aktualizace přehledu"));
  Act_Prohlidky_TiskProhlidky =
      akce("Act_Prohlidky_TiskProhlidky", QStringLiteral("Tisk prohlídky"), QStringLiteral("Tisk periodické prohlídky"), Qt::Key_F9);
  Act_Prohlidky_RustovaDiagnostika = akce("Act_Prohlidky_RustovaDiagnostika", QStringLiteral("Růstová diagnostika"),
                                          QStringLiteral("Růstová diagnostika"));
  Act_Prohlidky_PrepisDoDekursu = akce("Act_Prohlidky_PrepisDoDekursu", QStringLiteral("Přepiš do dekursu"),
                                       QStringLiteral("Přepiš prohlídku do dekursu"));
  Act_Prohlidky_UlozVychoziHodnoty = akce("Act_Prohlidky_UlozVychoziHodnoty", QStringLiteral("Ulož výchozí hodnoty"),
                                          QStringLiteral("Uložení výchozích hodnot"));
  Act_Prohlidky_NactiVychoziHodnoty = akce("Act_Prohlidky_NactiVychoziHodnoty", QStringLiteral("Načti výchozí hodnoty"),
                                           QStringLiteral("Načtení výchozích hodnot"));
  Act_Prohlidky_ZrusVychoziHodnoty = akce("Act_Prohlidky_ZrusVychoziHodnoty", QStringLiteral("Zruš výchozí hodnoty"),
                                          QStringLiteral("Zrušení výchozích hodnot"));

  connect(Act_Prohlidky_OpravaProhlidky, &QAction::triggered, this, &THX_F_DESK0F::OpravaProhlidky);
  connect(Act_Prohlidky_NovaProhlidka, &QAction::triggered, this, &THX_F_DESK0F::NovaProhlidkaZVyberu);
  connect(Act_Prohlidky_ZruseniProhlidky, &QAction::triggered, this, &THX_F_DESK0F::ZruseniProhlidky);
  connect(Act_Prohlidky_UlozeniProhlidky, &QAction::triggered, this, [this] { UlozeniProhlidky(); });
  connect(Act_Prohlidky_ZpetProhlidka, &QAction::triggered, this, [this] { ZpetProhlidka(); });
  connect(Act_Prohlidky_Nastaveni, &QAction::triggered, this, [this] {
    // The dialog lives in the global HX_F_SYS01 for the time of this call; the pointer is tested
    // before use and the dialog is released right after.
    Vytvor_HX_F_SYS01();
    if (HX_F_SYS01)
      HX_F_SYS01->ZmenaNastaveniPrehledu(G_Prohlidky, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    Uvolni_HX_F_SYS01();
  });
  connect(Act_Prohlidky_Filtr, &QAction::triggered, this, &THX_F_DESK0F::NastaveniVyberu);
  connect(Act_Prohlidky_Aktualizace, &QAction::triggered, this, [this] {
    // A rebuild would move the selection and reload the record, so a refresh is ignored while a
    // check is being written.
    if (!ZmenaProhlidky_InProgress)
      ZobrazProhlidky(Akt_Rec_Prohlidky);
  });
  connect(Act_Prohlidky_TiskProhlidky, &QAction::triggered, this, &THX_F_DESK0F::TiskProhlidky);
  connect(Act_Prohlidky_RustovaDiagnostika, &QAction::triggered, this, &THX_F_DESK0F::RustovaDiagnostika);
  connect(Act_Prohlidky_PrepisDoDekursu, &QAction::triggered, this, &THX_F_DESK0F::PrepisDoDekursu);
  connect(Act_Prohlidky_UlozVychoziHodnoty, &QAction::triggered, this, &THX_F_DESK0F::UlozVychoziHodnoty);
  // The lambda is needed for the argument: connected directly, triggered(bool) would pass its
  // checked state as zprava, which is false for a plain action.
  connect(Act_Prohlidky_NactiVychoziHodnoty, &QAction::triggered, this, [this] { NactiVychoziHodnoty(true); });
  connect(Act_Prohlidky_ZrusVychoziHodnoty, &QAction::triggered, this, &THX_F_DESK0F::ZrusVychoziHodnoty);

  PABar_Prohlidky = hx::desk::NabidkaStrany(
      this, QStringLiteral("Periodické prohlídky"), QStringLiteral("PABar_Prohlidky"),
      {{Act_Prohlidky_OpravaProhlidky, Act_Prohlidky_NovaProhlidka, Act_Prohlidky_ZruseniProhlidky},
       {Act_Prohlidky_UlozeniProhlidky, Act_Prohlidky_ZpetProhlidka},
       {Act_Prohlidky_Aktualizace},
       {Act_Prohlidky_Nastaveni, Act_Prohlidky_Filtr}});

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(2, 2, 2, 2);
  auto *delic = new QSplitter(this);
  delic->setChildrenCollapsible(false);
  hlavni->addWidget(delic, 1);
  P_Prehled = new QWidget(delic);
  P_Prehled->setObjectName(QStringLiteral("P_Prehled"));
  auto *levy = new QVBoxLayout(P_Prehled);
  levy->setContentsMargins(0, 0, 0, 0);
  L_PrehledProhlidek = new QLabel(QStringLiteral("Přehled periodických prohlídek"), P_Prehled);
  L_PrehledProhlidek->setObjectName(QStringLiteral("L_PrehledProhlidek"));
  L_PrehledProhlidekCaption = L_PrehledProhlidek->text();
  G_Prohlidky = new TVkDBGrid(P_Prehled);
  G_Prohlidky->setObjectName(QStringLiteral("G_Prohlidky"));
  // The column order here is also the order of the cells built in ZobrazProhlidky: date first,
  // name second.
  m_model = hx::desk::ModelPrehledu(this, {QStringLiteral("Datum"), QStringLiteral("Název prohlídky")}, {"datum", "nazev"});
  G_Prohlidky->setModel(m_model);
  G_Prohlidky->NastavSirkuSloupce(0, 80);
  G_Prohlidky->horizontalHeader()->setStretchLastSection(true);
  G_Prohlidky->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(G_Prohlidky, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PABar_Prohlidky->popup(G_Prohlidky->viewport()->mapToGlobal(p)); });
  // The selection model is created by setModel(), so this connection has to come after it. A later
  // setModel() call would bring a new selection model and leave this connection on the old one.
  connect(G_Prohlidky->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { radekZmenen(); });
  connect(G_Prohlidky, &QAbstractItemView::doubleClicked, this, &THX_F_DESK0F::VyberRadku);
  levy->addWidget(L_PrehledProhlidek);
  levy->addWidget(G_Prohlidky, 1);

  auto *pravy = new QWidget(delic);
  auto *pv = new QVBoxLayout(pravy);
  pv->setContentsMargins(0, 0, 0, 0);
  auto *hlavicka = new QGroupBox(QStringLiteral("Periodická prohlídka"), pravy);
  hlavicka->setObjectName(QStringLiteral("P_Hlavicka"));
  auto *g = new QGridLayout(hlavicka);
  E_Pracoviste = hx::objednavky::KodovePole(hlavicka, "E_Pracoviste", 10, QStringLiteral("[A-Za-z0-9]{0,10}"));
  E_Ordinace = hx::objednavky::KodovePole(hlavicka, "E_Ordinace", 10, QStringLiteral(".{0,10}"));
  E_Icp = hx::objednavky::KodovePole(hlavicka, "E_Icp", 8, QStringLiteral("[0-9]{0,8}"));
  E_Odb = hx::objednavky::KodovePole(hlavicka, "E_Odb", 3, QStringLiteral("[0-9A-Za-z]{0,3}"));
  E_Stred = hx::objednavky::KodovePole(hlavicka, "E_Stred", 6, QStringLiteral("[0-9]{0,6}"));
  E_Datum = new TVkDateEdit(hlavicka);
  E_Datum->setObjectName(QStringLiteral("E_Datum"));
  CB_Nazev = new QComboBox(hlavicka);
  CB_Nazev->setObjectName(QStringLiteral("CB_Nazev"));
  CB_Typ = new QComboBox(hlavicka);
  CB_Typ->setObjectName(QStringLiteral("CB_Typ"));
  // The order matters: NastavDefinici and ZobrazUdaje select by position, 0 for "T" and 1 for "P",
  // while NactiUdaje reads the letter back from the item data.
  CB_Typ->addItem(QStringLiteral("Termín"), QStringLiteral("T"));
  CB_Typ->addItem(QStringLiteral("Perioda"), QStringLiteral("P"));
  // The type follows from the chosen definition, so the box only displays it; NastavAktRezim does
  // not enable it either.
  CB_Typ->setEnabled(false);
  E_Roky = hx::objednavky::TextovePole(hlavicka, "E_Roky", 3);
  E_Mesice = hx::objednavky::TextovePole(hlavicka, "E_Mesice", 3);
  E_Tydny = hx::objednavky::TextovePole(hlavicka, "E_Tydny", 3);
  // Puts a label in column s and its field in column s + 1, spanning sirka columns. The name box
  // at row 2, column 0 with width 3 takes columns 1 to 3, which leaves column 4 free for the label
  // of the type.
  const auto radek = [&](int r, int s, const QString &popisek, QWidget *w, int sirka = 1) {
    g->addWidget(new QLabel(popisek, hlavicka), r, s);
    g->addWidget(w, r, s + 1, 1, sirka);
  };
  radek(0, 0, QStringLiteral("Pracoviště:"), E_Pracoviste);
  radek(0, 2, QStringLiteral("Ordinace:"), E_Ordinace);
  radek(0, 4, QStringLiteral("IČP/IČL:"), E_Icp);
  radek(1, 0, QStringLiteral("Odb.:"), E_Odb);
  radek(1, 2, QStringLiteral("V. symbol:"), E_Stred);
  radek(1, 4, QStringLiteral("Datum:"), E_Datum);
  radek(2, 0, QStringLiteral("Prohlídka:"), CB_Nazev, 3);
  radek(2, 4, QStringLiteral("Typ:"), CB_Typ);
  auto *cisla = new QHBoxLayout;
  for (const auto &[popisek, e] : {std::pair{QStringLiteral("Roky:"), E_Roky}, std::pair{QStringLiteral("Měsíce:"), E_Mesice},
                                   std::pair{QStringLiteral("Týdny:"), E_Tydny}}) {
    cisla->addWidget(new QLabel(popisek, hlavicka));
    e->setMaximumWidth(hx::desk::SirkaPoleCislic(e, 3));
    cisla->addWidget(e);
  }
  cisla->addStretch();
  g->addLayout(cisla, 3, 1, 1, 5);
  // Columns 1, 3 and 5 hold the fields, so these share the spare width and the label columns stay
  // narrow.
  for (const int s : {1, 3, 5})
    g->setColumnStretch(s, 1);
  pv->addWidget(hlavicka);
  // An empty host for the form frames; ZobrazTypFormulare adds them to its layout on demand and
  // shows the one that belongs to the current type.
  P_Prohlidka = new QWidget(pravy);
  P_Prohlidka->setObjectName(QStringLiteral("P_Prohlidka"));
  auto *pp = new QVBoxLayout(P_Prohlidka);
  pp->setContentsMargins(0, 0, 0, 0);
  pv->addWidget(P_Prohlidka, 1);
  auto *tb = new QToolBar(pravy);
  tb->setObjectName(QStringLiteral("TB_Prohlidka"));
  tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tb->addActions({Act_Prohlidky_UlozeniProhlidky, Act_Prohlidky_ZpetProhlidka});
  tb->addSeparator();
  tb->addAction(Act_Prohlidky_TiskProhlidky);
  tb->addSeparator();
  tb->addAction(Act_Prohlidky_PrepisDoDekursu);
  tb->addSeparator();
  TB_VychoziHodnoty = new QToolButton(tb);
  TB_VychoziHodnoty->setObjectName(QStringLiteral("TB_VychoziHodnoty"));
  TB_VychoziHodnoty->setText(QStringLiteral("Výchozí hodnoty..."));
  TB_VychoziHodnoty->setPopupMode(QToolButton::InstantPopup);
  auto *mv = new QMenu(TB_VychoziHodnoty);
  mv->addActions({Act_Prohlidky_UlozVychoziHodnoty, Act_Prohlidky_NactiVychoziHodnoty, Act_Prohlidky_ZrusVychoziHodnoty});
  TB_VychoziHodnoty->setMenu(mv);
  tb->addWidget(TB_VychoziHodnoty);
  pv->addWidget(tb);
  // Spare width is split 1 : 3 between the list and the detail, so of 400 extra pixels about 100
  // go to the list.
  delic->setStretchFactor(0, 1);
  delic->setStretchFactor(1, 3);

  connect(E_Pracoviste, &TVkComboEdit::ButtonClick, this, [this] {
    if (!E_Pracoviste->Cteni())
      hx::ciselniky::VyberKodCisPrac_ComboEdit(E_Pracoviste);
  });
  connect(E_Ordinace, &TVkComboEdit::ButtonClick, this, [this] {
    if (!E_Ordinace->Cteni())
      hx::ciselniky::VyberKodCisOrd_ComboEdit(E_Ordinace);
  });
  connect(E_Icp, &TVkComboEdit::ButtonClick, this, [this] {
    if (!E_Icp->Cteni())
      hx::ciselniky::VyberKodCisLek_ComboEdit(E_Icp);
  });
  // This picker hands back a whole record instead of filling the edit, so the code is copied here,
  // and only after a confirmed choice.
  connect(E_Odb, &TVkComboEdit::ButtonClick, this, [this] {
    TRec_CisODB o;
    if (!E_Odb->Cteni() && hx::ciselniky::VyberCisODB(o))
      E_Odb->setText(o.kod);
  });
  connect(E_Stred, &TVkComboEdit::ButtonClick, this, [this] {
    if (!E_Stred->Cteni())
      hx::ciselniky::VyberKodCisVar_ComboEdit(E_Stred);
  });
  // These three fields report their focus to eventFilter, which passes the entered one on to the
  // header helper.
  for (QWidget *w : std::initializer_list<QWidget *>{E_Icp, E_Odb, E_Stred})
    w->installEventFilter(this);
  // activated is emitted for the user's choice only, so setCurrentIndex() calls made while filling
  // do not land here. The position i indexes m_definice directly, which holds as long as
  // NaplnCiselnikProhlidek fills the box and the list in the same order.
  connect(CB_Nazev, &QComboBox::activated, this, [this](int i) {
    if (PlneniPoli || !CB_Nazev->isEnabled() || i < 0 || i >= m_definice.size())
      return;
    TRec_CisProhlidky d = m_definice.at(i);
    // The user's values stay for the fields the new form type has too.
    TRec_Prohlidky r = NactiUdaje();
    r.typFormulareProhlidky = d.typFormulareProhlidky;
    r.typ = d.typ;
    r.roky = d.roky;
    r.mesice = d.mesice;
    r.tydny = d.tydny;
    r.zaznam = d.sablona;
    r.cisProhId = d.id;
    r.nazev = d.nazev;
    NastavDefinici(d);
    ZobrazTypFormulare(d.typFormulareProhlidky);
    ZobrazUdaje(r);
    // The switch may have brought up another form frame, which has not been told the current mode
    // yet.
    NastavAktRezim();
    UmozniZakazFunkce();
  });
}

THX_F_DESK0F::~THX_F_DESK0F() = default;

// Without the data module the code is empty, so callers need no test of their own.
QString THX_F_DESK0F::pracoviste() const { return HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(); }

// A true result also proves that HX_F_DM exists; FrameCreate and RustovaDiagnostika dereference it
// on the strength of that.
bool THX_F_DESK0F::rustZapnuta() const { return HX_F_DM && HX_F_DM->Rec_Akt_Implementace.ImplementaceRust; }

// Frames are kept in m_ramy under the number of their form type. A type with number 0 has no frame
// and is never inserted, so the lookup gives null, and callers have to test the result.
TRamTypuProhlidky *THX_F_DESK0F::AktRam() const {
  return m_ramy.value(hx::objednavky::CisloTypuFormulare(AktTypFormulareProhlidky));
}

void THX_F_DESK0F::FrameCreate(QWidget *Form) {
  TRamecPrehledu::FrameCreate(Form);
  // Without a stored width the list keeps its design width of 257.
  otevriPrehled(G_Prohlidky, P_Prehled, 0, 257);
  // The stored limits have to be in the filter before the first list is built, since
  // ZobrazProhlidky takes the horizon and the missed checks setting from it.
  HX_F_DESK0F_Filtr.NactiParametry(QStringLiteral("HX_F_DESK0F"));
  NaplnCiselnikProhlidek();
  // The growth program's action carries its name once the integration is on.
  Act_Prohlidky_RustovaDiagnostika->setEnabled(rustZapnuta());
  if (rustZapnuta() && HX_F_DM->Rec_Akt_Implementace.TypImplementaceRust == ImplementaceRust_KPA2005) {
    Act_Prohlidky_RustovaDiagnostika->setText(QStringLiteral("KPA 2005"));
    Act_Prohlidky_RustovaDiagnostika->setToolTip(QStringLiteral("Kompendium pediatrické auxologie 2005"));
  }
  NastavAktRezim();
  UmozniZakazFunkce();
}

// Saves the list layout, closes the form frames created so far and stores the filter, then closes
// the connection and leaves the base class for last. The form frames go first, while the
// connection is still open.
void THX_F_DESK0F::FrameDestroy() {
  ulozPrehled();
  for (TRamTypuProhlidky *r : std::as_const(m_ramy)) {
    r->hide();
    r->FrameDestroy();
  }
  HX_F_DESK0F_Filtr.UlozParametry(QStringLiteral("HX_F_DESK0F"));
  zavriSpojeni();
  TRamecPrehledu::FrameDestroy();
}

// In edit mode, entering one of the watched fields lets the header helper react to it with the
// values of the neighbouring fields. The event is not consumed: it goes on to the base class, so
// normal focus handling is kept.
bool THX_F_DESK0F::eventFilter(QObject *o, QEvent *e) {
  if (e->type() == QEvent::FocusIn && AktRezim == RezimUpravaProhlidky)
    hx::objednavky::TPoleHlavicky{E_Ordinace, E_Icp, E_Odb, E_Stred, E_Datum}.vstup(o);
  return TRamecPrehledu::eventFilter(o, e);
}


// Reloads the definitions of the current workplace into m_definice and the name box, entry for
// entry. After a database error both are empty, so positions still agree. The selection is lost,
// so callers that show a record have to fill the fields again afterwards.
void THX_F_DESK0F::NaplnCiselnikProhlidek() {
  // The previous value is restored at the end instead of false, so a call made during another
  // filling does not end that one's protection.
  const bool prev = PlneniPoli;
  PlneniPoli = true;
  try {
    m_definice = hx::objednavky::NactiDefiniceProhlidek(ADO_Spojeni.db(), pracoviste(), false);
  } catch (const EHX_Databaze &) {
    m_definice.clear();
  }
  CB_Nazev->clear();
  for (const TRec_CisProhlidky &d : m_definice)
    CB_Nazev->addItem(d.nazev, d.id);
  // Adding the first item to an empty box selects it by itself; without this line the first
  // definition would look chosen.
  CB_Nazev->setCurrentIndex(-1);
  PlneniPoli = prev;
}

void THX_F_DESK0F::NastavDefinici(const TRec_CisProhlidky &def) {
  Akt_Rec_CisProhlidky = def;
  CB_Typ->setCurrentIndex(def.typ == QLatin1String("P") ? 1 : def.typ == QLatin1String("T") ? 0 : -1);
}


// --- the list

void THX_F_DESK0F::ZobrazProhlidky(const TRec_Prohlidky &cil) {
  // cil is often Akt_Rec_Prohlidky itself, which is cleared two lines below. The copy keeps the id
  // and definition needed later to find the row.
  const TRec_Prohlidky Rec_Prohlidky = cil;
  if (!ZmenaProhlidky_InProgress)
    Akt_Rec_Prohlidky = {};
  const TDateTime horizont =
      hx::objednavky::HorizontPlanu(HX_F_DESK0F_Filtr.TypHraniceProhlidek, HX_F_DESK0F_Filtr.HraniceProhlidek);
  // Removing and adding rows can move the current row. While this flag is set radekZmenen ignores
  // that, so no record is loaded from a half-built list.
  NacitaniPrehleduProhlidek = true;
  MD_Prohlidky.clear();
  m_model->removeRows(0, m_model->rowCount());
  if (PacientOtevren() && HX_F_DM) {
    const TRec_Kartoteka pacient = Pacient();
    const TPodminka podminka = podminkaPrav({{"OPRPRAC", "Prohlidky.pracoviste"}});
    try {
      for (const TRec_Prohlidky &p : hx::objednavky::NactiProhlidkyPacienta(ADO_Spojeni.db(), pacient.id, podminka))
        MD_Prohlidky << TRadekProhlidky{p.id, p.cisProhId, p.typFormulareProhlidky, p.datum, p.nazev, false, p.neplatna};
      const TRec_KartotekaEvidence karta = KartaPacienta();
      // The plan is added only when the chart record belongs to this patient and its pece is "1";
      // other patients see just their recorded checks.
      if (karta.pacId == pacient.id && karta.pece == QLatin1String("1")) {
        const QList<TRec_Prohlidky> zaznamy =
            hx::objednavky::NactiProhlidkyPacienta(ADO_Spojeni.db(), pacient.id, podminka, pracoviste());
        const QList<TRec_CisProhlidky> definice = hx::objednavky::NactiDefiniceProhlidek(ADO_Spojeni.db(), pracoviste(), true);
        // A plan row carries the id of its definition but not the form type, so the type is looked
        // up here. A definition missing from the map gives a null type.
        QHash<QUuid, QUuid> typy;
        for (const TRec_CisProhlidky &d : definice)
          typy.insert(d.id, d.typFormulareProhlidky);
        for (const hx::objednavky::TRadekPlanu &p :
             hx::objednavky::SestavPlanProhlidek(pacient, karta.zalKar, horizont, definice, zaznamy, false)) {
          bool zmeskana = false;
          // Decides whether the planned row is shown at all and sets zmeskana on the way, which
          // later chooses the colour of the row.
          if (hx::objednavky::JeRadekPlanuZobrazen(p.datum, TDateTime::today(), HX_F_DESK0F_Filtr.ZobrazovatZmeskaneProhlidky,
                                                   HX_F_DESK0F_Filtr.DobaZmeskanychProhlidek, zmeskana))
            MD_Prohlidky << TRadekProhlidky{{}, p.defId, typy.value(p.defId), p.datum, p.nazev, zmeskana, false};
        }
      }
    } catch (const EHX_Databaze &e) {
      // Rows read before the error stay in the list: if the plan fails, the recorded checks are
      // still displayed.
      chybaNacteni(QStringLiteral("Přehled periodických prohlídek"), QStringLiteral("periodických prohlídek"), e);
    }
    // Sorting has to be done before the model is filled, because row n of the grid is afterwards
    // taken as element n of MD_Prohlidky.
    hx::desk::SeradPrehled(MD_Prohlidky);
  }
  const TRec_Param_HodnoceniProhlidek h = HX_F_DM ? HX_F_DM->Rec_Param_HodnoceniProhlidek : TRec_Param_HodnoceniProhlidek{};
  const hx::desk::TBarvyPrehledu barvy{h.BarevneHodnoceniProhlidek, h.BarevneHodnoceniProhlidek_Ok,
                                       h.BarevneHodnoceniProhlidek_Zmeskane, h.BarevneHodnoceniProhlidek_Planovane};
  for (const TRadekProhlidky &r : std::as_const(MD_Prohlidky)) {
    QList<QStandardItem *> bunky{new QStandardItem(datumTextem(r.datum)), new QStandardItem(r.nazev)};
    hx::desk::ObarviRadek(bunky, barvy, !r.id.isNull(), r.zmeskanaProhlidka);
    m_model->appendRow(bunky);
  }
  // The definition is passed along with the id because a planned row has no id to be found by.
  const int radek = hx::desk::RadekPrehledu(MD_Prohlidky, Rec_Prohlidky.id, Rec_Prohlidky.cisProhId,
                                            [](const TRadekProhlidky &r) { return r.cisProhId; });
  L_PrehledProhlidek->setText(L_PrehledProhlidekCaption);
  // Cleared before the row is set, so that the selection change below is handled like a user's
  // move.
  NacitaniPrehleduProhlidek = false;
  if (!MD_Prohlidky.isEmpty()) {
    G_Prohlidky->setCurrentIndex(m_model->index(radek, 0));
    // Covers the case where setting the row raises no change. If radekZmenen has already loaded a
    // recorded check, the call ends at the equal id without a second read.
    nactiRadek();
  } else if (!ZmenaProhlidky_InProgress) {
    Akt_Rec_Prohlidky = {};
    ZobrazTypFormulare({});
    ZobrazUdaje({});
  }
  NastavAktRezim();
  UmozniZakazFunkce();
}

// Reacts to a move in the list. It stays silent during a rebuild and while a check is being
// written, when loading another row would overwrite the fields in progress.
void THX_F_DESK0F::radekZmenen() {
  if (NacitaniPrehleduProhlidek || ZmenaProhlidky_InProgress)
    return;
  nactiRadek();
  NastavAktRezim();
  UmozniZakazFunkce();
}

// Makes the current row the current record. A planned row needs no database read: a record with
// just definition, form type and date is built, and its null id keeps correction and cancelling
// away from it.
void THX_F_DESK0F::nactiRadek() {
  const int r = G_Prohlidky->currentIndex().row();
  if (r < 0 || r >= MD_Prohlidky.size())
    return;
  const TRadekProhlidky &radek = MD_Prohlidky.at(r);
  if (radek.id.isNull()) {
    TRec_Prohlidky p;
    p.cisProhId = radek.cisProhId;
    p.typFormulareProhlidky = radek.typFormulareProhlidky;
    p.datum = radek.datum;
    Akt_Rec_Prohlidky = p;
    ZobrazTypFormulare(p.typFormulareProhlidky);
    ZobrazUdaje(p);
    return;
  }
  if (radek.id == Akt_Rec_Prohlidky.id)
    return;
  TRec_Prohlidky p;
  try {
    if (!hx::objednavky::NactiProhlidku(ADO_Spojeni.db(), radek.id, p))
      return;
  } catch (const EHX_Databaze &) {
    return;
  }
  Akt_Rec_Prohlidky = p;
  // Remembers the last recorded check that was displayed; ZpetProhlidka returns to it. Planned
  // rows leave it unchanged, so giving up a check started from the plan leads back to that earlier
  // record.
  Pre_Rec_Prohlidky = p;
  ZobrazTypFormulare(p.typFormulareProhlidky);
  ZobrazUdaje(p);
}

// Swaps the visible form frame. The old one is found through AktTypFormulareProhlidky, so it has
// to be deactivated and hidden before that field gets the new type. If the type stays the same
// nothing happens and the fields keep their content.
void THX_F_DESK0F::ZobrazTypFormulare(const QUuid &typ) {
  if (typ == AktTypFormulareProhlidky)
    return;
  if (TRamTypuProhlidky *r = AktRam()) {
    r->DeaktivaceProhlidky_TypFormulareProhlidky();
    r->hide();
  }
  AktTypFormulareProhlidky = typ;
  const int c = hx::objednavky::CisloTypuFormulare(typ);
  if (!c)
    return;
  TRamTypuProhlidky *r = m_ramy.value(c);
  // A frame is created on the first use of its type and then reused, so going through checks of
  // the same type builds no new widgets.
  if (!r) {
    r = hx::objednavky::VytvorRamProhlidky(typ, P_Prohlidka);
    P_Prohlidka->layout()->addWidget(r);
    r->FrameCreate(ParentForm ? ParentForm.data() : this);
    m_ramy.insert(c, r);
  }
  r->show();
  r->AktivaceProhlidky_TypFormulareProhlidky();
}

// Writes a record into the header fields and then into the current form frame. The frame is taken
// from AktTypFormulareProhlidky, not from rec, so ZobrazTypFormulare has to be called with the
// matching type beforehand.
void THX_F_DESK0F::ZobrazUdaje(const TRec_Prohlidky &rec) {
  PlneniPoli = true;
  E_Pracoviste->setText(rec.pracoviste);
  E_Ordinace->setText(rec.ordinace);
  E_Icp->setText(rec.icp);
  E_Odb->setText(rec.odb);
  E_Stred->setText(rec.stred);
  E_Datum->setDatum(rec.datum);
  const int i = rec.cisProhId.isNull() ? -1 : CB_Nazev->findData(rec.cisProhId);
  // A check can refer to a definition that the box does not offer at this workplace. The box is
  // then made editable so the stored name can be displayed as free text; setEditText() has no
  // effect on a box that is not editable.
  CB_Nazev->setEditable(i < 0 && !rec.nazev.isEmpty());
  CB_Nazev->setCurrentIndex(i);
  if (i < 0 && CB_Nazev->isEditable())
    CB_Nazev->setEditText(rec.nazev);
  CB_Typ->setCurrentIndex(rec.typ == QLatin1String("P") ? 1 : rec.typ == QLatin1String("T") ? 0 : -1);
  E_Roky->setText(cislo(rec.roky));
  E_Mesice->setText(cislo(rec.mesice));
  E_Tydny->setText(cislo(rec.tydny));
  if (TRamTypuProhlidky *r = AktRam())
    r->NaplnPole_Prohlidky_TypFormulareProhlidky(rec);
  PlneniPoli = false;
}

// Collects a record from the screen. It starts from a copy of Akt_Rec_Prohlidky, so the id and
// values without a field of their own are carried over, and the form frame adds its part last.
TRec_Prohlidky THX_F_DESK0F::NactiUdaje() const {
  TRec_Prohlidky r = Akt_Rec_Prohlidky;
  r.typFormulareProhlidky = AktTypFormulareProhlidky;
  r.pacId = Pacient().id;
  r.pracoviste = E_Pracoviste->text().trimmed();
  r.ordinace = E_Ordinace->text().trimmed();
  r.icp = E_Icp->text().trimmed();
  r.odb = E_Odb->text().trimmed();
  r.stred = E_Stred->text().trimmed();
  r.datum = E_Datum->Datum();
  const int i = CB_Nazev->currentIndex();
  // The item data is trusted unless the box is editable and its text differs from the selected
  // item. In that other case cisProhId stays as it was in the current record, so a definition
  // missing from the box is not lost on saving.
  if (!CB_Nazev->isEditable() || (i >= 0 && CB_Nazev->itemText(i) == CB_Nazev->currentText())) {
    r.cisProhId = i >= 0 ? CB_Nazev->itemData(i).toUuid() : QUuid();
    r.nazev = i >= 0 ? CB_Nazev->itemText(i) : QString();
  } else {
    // A definition the box does not offer stays with the name as shown.
    r.nazev = CB_Nazev->currentText().trimmed();
  }
  // With nothing selected the item data is invalid and turns into an empty string.
  r.typ = CB_Typ->currentData().toString();
  r.roky = E_Roky->text().toInt();
  r.mesice = E_Mesice->text().toInt();
  r.tydny = E_Tydny->text().toInt();
  if (TRamTypuProhlidky *f = AktRam())
    f->NaplnVetu_Prohlidky_TypFormulareProhlidky(r);
  return r;
}

// --- modes

void THX_F_DESK0F::NastavAktRezim() {
  const bool uprava = PacientOtevren() && AktRezim == RezimUpravaProhlidky;
  for (TVkComboEdit *e : {E_Ordinace, E_Icp, E_Odb, E_Stred})
    e->setCteni(!uprava);
  E_Pracoviste->setCteni(true);
  E_Datum->setCteni(!uprava);
  for (TVkEdit *e : {E_Roky, E_Mesice, E_Tydny})
    e->setCteni(true);
  CB_Nazev->setEnabled(uprava);
  // The list is locked during editing so the selected row cannot move away from the check being
  // written.
  G_Prohlidky->setEnabled(!uprava);
  if (TRamTypuProhlidky *r = AktRam())
    r->NastavAktRezim_TypFormulareProhlidky(uprava ? RezimUpravaProhlidky : RezimProhlizeniProhlidek);
}

// Enables the actions by patient, mode and kind of row. A planned row counts as no record, so it
// offers neither correction nor cancelling.
void THX_F_DESK0F::UmozniZakazFunkce() {
  const bool pacient = PacientOtevren();
  const bool uprava = AktRezim == RezimUpravaProhlidky;
  const int r = G_Prohlidky->currentIndex().row();
  const bool zaznam = r >= 0 && r < MD_Prohlidky.size() && !MD_Prohlidky.at(r).id.isNull();
  Act_Prohlidky_OpravaProhlidky->setEnabled(pacient && !uprava && zaznam);
  Act_Prohlidky_ZruseniProhlidky->setEnabled(pacient && !uprava && zaznam);
  Act_Prohlidky_NovaProhlidka->setEnabled(pacient && !uprava);
  // Printing is allowed during editing too, since TiskProhlidky saves the check first.
  Act_Prohlidky_TiskProhlidky->setEnabled(pacient && (uprava || zaznam));
  Act_Prohlidky_UlozeniProhlidky->setEnabled(pacient && uprava);
  Act_Prohlidky_ZpetProhlidka->setEnabled(pacient && uprava);
  for (QAction *a : {Act_Prohlidky_UlozVychoziHodnoty, Act_Prohlidky_NactiVychoziHodnoty, Act_Prohlidky_ZrusVychoziHodnoty})
    a->setEnabled(pacient && uprava);
  Act_Prohlidky_RustovaDiagnostika->setEnabled(pacient && !uprava && rustZapnuta());
  if (TRamTypuProhlidky *f = AktRam())
    f->UmozniZakazFunkce_TypFormulareProhlidky();
}

// A check being written survives a switch to another page and back: the list is rebuilt and the
// mode reset only when nothing is in progress.
void THX_F_DESK0F::Aktivace() {
  if (!ZmenaProhlidky_InProgress) {
    AktRezim = RezimProhlizeniProhlidek;
    ZobrazProhlidky(Akt_Rec_Prohlidky);
  }
  NastavAktRezim();
  if (TRamTypuProhlidky *r = AktRam())
    r->AktivaceProhlidky_TypFormulareProhlidky();
  UmozniZakazFunkce();
}

// Tells the form frame that the page is being left. Leaving is never refused, because unsaved work
// stays in the fields.
bool THX_F_DESK0F::Deaktivace() {
  if (TRamTypuProhlidky *r = AktRam())
    r->DeaktivaceProhlidky_TypFormulareProhlidky();
  return true;
}

// Definitions depend on the workplace, so the name box is reloaded first; the list follows unless
// a check is being written.
void THX_F_DESK0F::ZmenaPracoviste() {
  NaplnCiselnikProhlidek();
  if (!ZmenaProhlidky_InProgress) {
    AktRezim = RezimProhlizeniProhlidek;
    ZobrazProhlidky(Akt_Rec_Prohlidky);
  }
  NastavAktRezim();
  UmozniZakazFunkce();
}

bool THX_F_DESK0F::UzavreniPacienta() {
  return uzavriUpravu(ZmenaProhlidky_InProgress, false, [this] { return ZpetProhlidka(); }, [this] { ZobrazUdaje({}); });
}

// --- entry and editing

void THX_F_DESK0F::NovaProhlidkaZVyberu() {
  if (!PacientOtevren() || ZmenaProhlidky_InProgress)
    return;
  TRec_CisProhlidky def;
  if (!Akt_Rec_Prohlidky.id.isNull()) {
    try {
      if (Akt_Rec_Prohlidky.typ == QLatin1String("P")) {
        def.id = Akt_Rec_Prohlidky.cisProhId;
        if (!NactiRec_CisProhlidky_Id(def))
          def = {};
      } else if (Akt_Rec_Prohlidky.typ == QLatin1String("T")) {
        if (!hx::objednavky::DalsiDefiniceT(ADO_Spojeni.db(), pracoviste(), Akt_Rec_Prohlidky, def))
          def = {};
      }
    } catch (const EHX_Databaze &) {
      def = {};
    }
  }
  NovaProhlidka(def);
}

// Opens a new check dated today. Only the id of definice matters, since the rest is read again
// from the database; a definition that cannot be read is treated as none, and the check starts
// blank.
void THX_F_DESK0F::NovaProhlidka(const TRec_CisProhlidky &definice) {
  if (!PacientOtevren() || ZmenaProhlidky_InProgress || !HX_F_DM)
    return;
  NaplnCiselnikProhlidek();
  if (!hx::objednavky::MaPravo(kPravo, 'n', QStringLiteral("Nová periodická prohlídka")))
    return;
  TRec_CisProhlidky def = definice;
  try {
    if (!def.id.isNull() && !NactiRec_CisProhlidky_Id(def))
      def = {};
  } catch (const EHX_Databaze &) {
    def = {};
  }
  Akt_Rec_Prohlidky = {};
  NovaProhlidka_InProgress = true;
  ZmenaProhlidky_InProgress = true;
  TRec_Prohlidky p;
  p.pacId = Pacient().id;
  p.pracoviste = pracoviste();
  p.datum = TDateTime::today();
  if (!def.id.isNull()) {
    p.cisProhId = def.id;
    p.typFormulareProhlidky = def.typFormulareProhlidky;
    const hx::objednavky::THlavickaZaznamu lekar = hlavickaLekare(false);
    p.ordinace = lekar.ordinace;
    p.icp = lekar.icp;
    p.odb = lekar.odb;
    p.stred = lekar.stred;
    p.nazev = def.nazev;
    p.typ = def.typ;
    p.roky = def.roky;
    p.mesice = def.mesice;
    p.tydny = def.tydny;
    p.zaznam = def.sablona;
  }
  // Has to be set before the default values are loaded: NactiVychoziHodnoty takes the definition's
  // template from here, and NactiUdaje later starts from this record.
  Akt_Rec_Prohlidky = p;
  NastavDefinici(def);
  ZobrazTypFormulare(p.typFormulareProhlidky);
  TypOperace = OperaceNovy;
  AktRezim = RezimUpravaProhlidky;
  // The previous check's findings are offered again; without one the user's default values, the template kept.
  TRec_Prohlidky predchozi;
  bool maPredchozi = false;
  try {
    maPredchozi = !def.id.isNull() && hx::objednavky::PredchoziProhlidka(ADO_Spojeni.db(), p, predchozi);
  } catch (const EHX_Databaze &) {
    maPredchozi = false;
  }
  // The new check's own values go in first. The earlier findings or the defaults then replace just
  // the form frame's part, so today's date and the current doctor in the header are kept.
  ZobrazUdaje(p);
  if (maPredchozi) {
    // The earlier record is displayed in the frame of the new check, so it takes over that frame's
    // type.
    predchozi.typFormulareProhlidky = p.typFormulareProhlidky;
    if (TRamTypuProhlidky *r = AktRam())
      r->NaplnPole_Prohlidky_TypFormulareProhlidky(predchozi);
  } else {
    NactiVychoziHodnoty(false);
  }
  NastavAktRezim();
  UmozniZakazFunkce();
  E_Datum->setFocus();
}

// Opens the displayed check for correction, after the permission, the date and the row lock have
// been passed. Editing works on the record returned with the lock, not on the one loaded when the
// row was selected.
void THX_F_DESK0F::OpravaProhlidky() {
  if (!PacientOtevren() || ZmenaProhlidky_InProgress || !HX_F_DM)
    return;
  NaplnCiselnikProhlidek();
  if (!hx::objednavky::MaPravo(kPravo, 'a', QStringLiteral("Oprava periodické prohlídky")) || Akt_Rec_Prohlidky.id.isNull())
    return;
  if (hx::objednavky::ZJinychDni(Akt_Rec_Prohlidky.datum)) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Oprava periodické prohlídky"),
                                QStringLiteral("Periodická prohlídka z jiných dnů nelze opravovat!")});
    return;
  }
  TRec_Prohlidky zamceny;
  // When the lock is not obtained, the callback can rebuild the list. The in-progress flag is
  // therefore raised only after this step, otherwise the rebuild would not reload the row.
  if (!zamkniRadek(kProhlidka, Akt_Rec_Prohlidky.id, zamceny, [this] {
        ZobrazProhlidky(Akt_Rec_Prohlidky);
        G_Prohlidky->setFocus();
      }))
    return;
  ZmenaProhlidky_InProgress = true;
  TypOperace = OperaceOprava;
  AktRezim = RezimUpravaProhlidky;
  Akt_Rec_Prohlidky = zamceny;
  ZobrazTypFormulare(zamceny.typFormulareProhlidky);
  ZobrazUdaje(zamceny);
  NastavAktRezim();
  UmozniZakazFunkce();
  if (TRamTypuProhlidky *r = AktRam())
    r->OpravaProhlidky_TypFormulareProhlidky();
}

// Saves the check being written. If the header is not valid or the write fails, the result is
// false and editing stays open with the fields untouched, so callers such as TiskProhlidky must
// stop there.
bool THX_F_DESK0F::UlozeniProhlidky() {
  if (!ZmenaProhlidky_InProgress || !HX_F_DM)
    return false;
  TRec_Prohlidky r = NactiUdaje();
  if (!platnaHlavicka({r.pracoviste, r.ordinace, r.icp, r.odb, r.stred, r.datum}, QStringLiteral("prohlídky")))
    return false;
  if (!zapisRadek(kProhlidka, r, NovaProhlidka_InProgress))
    return false;
  ukonciUpravu(r);
  return true;
}

// The common end of an edit, after saving and after going back. The flags are lowered before the
// rebuild, because ZobrazProhlidky and radekZmenen hold back while a change is in progress.
// naRadek must not be Akt_Rec_Prohlidky, which is emptied before naRadek is used.
void THX_F_DESK0F::ukonciUpravu(const TRec_Prohlidky &naRadek) {
  uvolniUpravu();
  ZmenaProhlidky_InProgress = false;
  NovaProhlidka_InProgress = false;
  AktRezim = RezimProhlizeniProhlidek;
  Akt_Rec_Prohlidky = {};
  ZobrazProhlidky(naRadek);
  G_Prohlidky->setFocus();
}

bool THX_F_DESK0F::ZpetProhlidka() {
  return zpetUpravy(ZmenaProhlidky_InProgress, QStringLiteral("Uzavření rozepsané periodické prohlídky"),
                    QStringLiteral("Opravdu si přejete uzavřít rozepsanou periodickou prohlídku bez uložení?"),
                    [this] { ukonciUpravu(Pre_Rec_Prohlidky); });
}

// Cancels the displayed check, or marks it invalid, through the shared zrusRadek. Clearing the
// current record afterwards forces a fresh read, so the detail shows the state now in the
// database.
void THX_F_DESK0F::ZruseniProhlidky() {
  if (!PacientOtevren() || ZmenaProhlidky_InProgress || !HX_F_DM)
    return;
  if (!hx::objednavky::MaPravo(kPravo, 'z', QStringLiteral("Zrušení periodické prohlídky")) || Akt_Rec_Prohlidky.id.isNull())
    return;
  TRec_Prohlidky p;
  zrusRadek(kProhlidka, Akt_Rec_Prohlidky.id, p);
  Akt_Rec_Prohlidky = {};
  ZobrazProhlidky(p);
  G_Prohlidky->setFocus();
}

// --- default values, print, transcript, growth export

void THX_F_DESK0F::UlozVychoziHodnoty() {
  if (AktRezim != RezimUpravaProhlidky || !AktRam() || !HX_F_DM)
    return;
  const TRec_Prohlidky r = NactiUdaje();
  TRec_UsersVychoziNastaveniFormularu v;
  v.UserId = HX_F_DM->Rec_Akt_Uzivatel.UserIDGuid;
  v.formular = hx::objednavky::NazevRamuProhlidky(r.typFormulareProhlidky);
  v.dataFormulare = hx::objednavky::VytvorProhlidkuXML(r);
  try {
    UlozVychoziHodnotyFormulare(v, this);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení výchozích hodnot"), e.zprava()});
  }
}

// Fills the form frame with the user's stored defaults. The menu calls it with zprava true,
// NovaProhlidka with false. If no defaults are found, a record made from an empty text is used
// instead, and after a database error the fields stay as they are.
void THX_F_DESK0F::NactiVychoziHodnoty(bool zprava) {
  TRamTypuProhlidky *f = AktRam();
  if (!f || !HX_F_DM)
    return;
  TRec_UsersVychoziNastaveniFormularu v;
  v.UserId = HX_F_DM->Rec_Akt_Uzivatel.UserIDGuid;
  v.formular = hx::objednavky::NazevRamuProhlidky(AktTypFormulareProhlidky);
  TRec_Prohlidky r;
  try {
    r = NactiVychoziHodnotyFormulare(v, zprava, this) ? hx::objednavky::NactiProhlidkuXML(AktTypFormulareProhlidky, v.dataFormulare)
                                                      : hx::objednavky::NactiProhlidkuXML(AktTypFormulareProhlidky, QString());
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Načtení výchozích hodnot"), e.zprava()});
    return;
  }
  // At a new check the definition's template stays when the stored values bring no record text of their own.
  if (!zprava && r.zaznam.isEmpty())
    r.zaznam = Akt_Rec_Prohlidky.zaznam;
  f->NaplnPole_Prohlidky_TypFormulareProhlidky(r);
}

void THX_F_DESK0F::ZrusVychoziHodnoty() {
  if (!AktRam() || !HX_F_DM)
    return;
  TRec_UsersVychoziNastaveniFormularu v;
  v.UserId = HX_F_DM->Rec_Akt_Uzivatel.UserIDGuid;
  v.formular = hx::objednavky::NazevRamuProhlidky(AktTypFormulareProhlidky);
  try {
    ZrusVychoziHodnotyFormulare(v, this);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Zrušení výchozích hodnot"), e.zprava()});
  }
}

// Prints a recorded check. One being written is saved first, and a failed save ends the printing.
void THX_F_DESK0F::TiskProhlidky() {
  if (!PacientOtevren())
    return;
  TRec_Prohlidky p = Akt_Rec_Prohlidky;
  if (ZmenaProhlidky_InProgress) {
    if (!UlozeniProhlidky())
      return;
    // Saving rebuilt the list and loaded the saved row, so the current record has to be taken
    // again; the copy made above still holds the state before saving.
    p = Akt_Rec_Prohlidky;
  }
  if (p.id.isNull())
    return;
  hx::objednavky::tiskProhlidky()(this, p);
}

void THX_F_DESK0F::PrepisDoDekursu() {
  hx::desk::PrepisProhlidkyDoDekursuDesky(Akt_Rec_Prohlidky);
}

void THX_F_DESK0F::RustovaDiagnostika() {
  if (!PacientOtevren() || !rustZapnuta())
    return;
  hx::objednavky::RustovaDiagnostika(this, ADO_Spojeni.db(), Pacient(), pracoviste(),
                                     HX_F_DM->Rec_Akt_Implementace.ProgramRust);
}

// Double click on a planned row starts its check. Recorded rows, and rows without a definition,
// are left alone.
void THX_F_DESK0F::VyberRadku() {
  const int r = G_Prohlidky->currentIndex().row();
  if (r < 0 || r >= MD_Prohlidky.size() || ZmenaProhlidky_InProgress)
    return;
  const TRadekProhlidky &radek = MD_Prohlidky.at(r);
  if (!radek.id.isNull() || radek.cisProhId.isNull())
    return;
  TRec_CisProhlidky d;
  // The id is enough, because NovaProhlidka reads the rest of the definition itself.
  d.id = radek.cisProhId;
  NovaProhlidka(d);
}

// The dialog works on the frame's own filter. If it is confirmed while a check is being written,
// the new limits show at the next rebuild of the list, and FrameDestroy stores them.
void THX_F_DESK0F::NastaveniVyberu() {
  auto *dialog = new THX_F_DESK0F1(this);
  const bool ok = dialog->FiltrProhlidky(HX_F_DESK0F_Filtr);
  delete dialog;
  if (ok && !ZmenaProhlidky_InProgress)
    ZobrazProhlidky(Akt_Rec_Prohlidky);
}

// --- the selection dialog

THX_F_DESK0F1::THX_F_DESK0F1(QWidget *parent)
    : TDialogHranice(parent,
                     {QStringLiteral("HX_F_DESK0F1"), QStringLiteral("Přehled periodických prohlídek - výběr"),
                      QStringLiteral("Hranice pro plánování periodických prohlídek"),
                      QStringLiteral("Prohlídky v budoucím roce"), QStringLiteral("Prohlídky k zadanému dni"),
                      QStringLiteral("Prohlídky ke dni:"), QStringLiteral("Zobrazovat zmeškané prohlídky"),
                      QStringLiteral("Počet dní zmeškání prohlídek:")},
                     "RB_TypHraniceProhlidek1", "RB_TypHraniceProhlidek9", "E_HraniceProhlidek",
                     "CB_ZobrazovatZmeskaneProhlidky", "E_DobaZmeskanychProhlidek") {}

// Hands the limits of the checks to the shared dialog. The result tells NastaveniVyberu whether
// the list has to be rebuilt.
bool THX_F_DESK0F1::FiltrProhlidky(THX_F_DESK0F_Filtr &Filtr) {
  return Zadej(Filtr.TypHraniceProhlidek, Filtr.HraniceProhlidek, Filtr.ZobrazovatZmeskaneProhlidky,
               Filtr.DobaZmeskanychProhlidek);
}
