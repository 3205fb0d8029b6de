// The prosthetic labels frame: its controls and actions, the list, the label's header and items edited in
// the frame, storing, deleting and printing.
#include "desk/flow/HX_U_DESK0B.h"

#include "desk/flow/HX_U_DESK0B1.h"
#include "desk/flow/uprava_protstitku.h"
#include "desk/flow/pole_toku.h"
#include "desk/flow/tisk_toku.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/parametry_formularu.h"
#include "core/data/records_practice.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QDoubleValidator>
#include <QtGui/QRegularExpressionValidator>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// Lists the open patient's prosthetic labels and edits one label in memory until it is stored as a
// whole. A selected row goes through radekSeznamuZmenen to nactiStitek, which fills
// Akt_Rec_ProtetickeStitky and MD_Protetika; the header and item operations change these two, and
// UlozeniProtStitku hands them to storage. AktRezim tells whether the header, an item or neither
// is being edited, while ZmenaProtStitku_InProgress tells that the label has an open change, which
// outlasts the single edits. Code that changes this state must let NastavAktRezim and
// UmozniZakazFunkce run afterwards, because fields and actions take their availability from it.
const QString kPravo = QStringLiteral("PROTSTITKY");
const QString kNovy = QStringLiteral("Nový protetický štítek");
const QString kUprava = QStringLiteral("Úprava protetického štítku");
const QString kZruseni = QStringLiteral("Zrušení protetického štítku");

} // namespace

THX_F_DESK0B::THX_F_DESK0B(QWidget *parent)
    : TRamecPrehledu(QStringLiteral("HX_F_DESK0B"), QStringLiteral("desk0b"), parent) {
  setObjectName(QStringLiteral("HX_FR_DESK0B"));
  NastavTitulek(QStringLiteral("Protetické štítky"));
  // Comes first, because the toolbars and panels built below take the action pointers that this
  // call fills.
  vytvorAkce();

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(2, 2, 2, 2);
  auto *horni = new QToolBar(this);
  horni->setObjectName(QStringLiteral("TB_ProtStitky"));
  horni->setToolButtonStyle(Qt::ToolButtonTextOnly);
  horni->addActions({Act_ProtStitky_UlozeniStitku, Act_ProtStitky_ZpetStitek});
  horni->addSeparator();
  horni->addAction(Act_ProtStitky_TiskStitku);
  auto *delic = new QSplitter(this);
  delic->setChildrenCollapsible(false);
  // The splitter is added before the toolbar, so the toolbar stands at the bottom of the frame in
  // spite of its variable's name.
  hlavni->addWidget(delic, 1);
  hlavni->addWidget(horni);

  vytvorSeznam(delic);
  auto *pravy = new QWidget(delic);
  auto *pv = new QVBoxLayout(pravy);
  pv->setContentsMargins(0, 0, 0, 0);
  pv->addWidget(vytvorZahlavi(pravy));
  pv->addWidget(vytvorPolozky(pravy), 1);

  delic->setStretchFactor(0, 1);
  delic->setStretchFactor(1, 3);
  // Comes last, as it connects fields that vytvorZahlavi and vytvorPolozky have created.
  propojVyberyKodu();
}

// The frame's actions with their keys, and the page menu over them.
void THX_F_DESK0B::vytvorAkce() {
  // Takes the member pointer by reference and fills it, so one call creates the action, stores it
  // and connects its step. Storing the label and storing the header share F2, and the two item and
  // header returns share Escape. Qt does not trigger an action when its key is ambiguous among
  // enabled ones, so UmozniZakazFunkce has to keep the right one of each pair enabled.
  const auto akce = [this](QAction *&pole, const char *nazev, const QString &text, const QKeySequence &klavesa,
                           const std::function<void()> &krok, const QString &napoveda = {}) {
    pole = hx::ui::akceOkna(this, nazev, text, napoveda, klavesa, hx::ui::VolbaAkce::TipZTitulku);
    connect(pole, &QAction::triggered, this, krok);
  };
  akce(Act_ProtStitky_NovyStitek, "Act_ProtStitky_NovyStitek", QStringLiteral("Nový prot. štítek"),
       QKeySequence(Qt::SHIFT | Qt::Key_F4), [this] { NovyProtStitek(); });
  akce(Act_ProtStitky_OpravaZahlavi, "Act_ProtStitky_OpravaZahlavi", QStringLiteral("Oprava záhlaví prot. štítku"),
       QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { OpravaZahlavi(); });
  akce(Act_ProtStitky_ZruseniStitku, "Act_ProtStitky_ZruseniStitku", QStringLiteral("Zrušení prot. štítku"),
       QKeySequence(Qt::SHIFT | Qt::Key_F5), [this] { ZruseniProtStitku(); });
  akce(Act_ProtStitky_UlozeniStitku, "Act_ProtStitky_UlozeniStitku", QStringLiteral("Uložení prot. štítku"), Qt::Key_F2,
       [this] { UlozeniProtStitku(); });
  akce(Act_ProtStitky_ZpetStitek, "Act_ProtStitky_ZpetStitek", QStringLiteral("Zpět"), QKeySequence(Qt::CTRL | Qt::Key_Z),
       [this] { ZpetProtStitek(); });
  akce(Act_ProtStitky_TiskStitku, "Act_ProtStitky_TiskStitku", QStringLiteral("Tisk prot. štítku"), Qt::Key_F9,
       [this] { TiskProtStitku(); });
  // The list is read again on demand, so that labels another workstation stored come in.
  akce(Act_ProtStitky_Aktualizace, "Act_ProtStitky_Aktualizace", QStringLiteral("Aktualizace"), {}, [this] {
    if (!ZmenaProtStitku_InProgress)
      ZobrazProtStitky(Akt_Rec_ProtetickeStitky);
  }, QStringLiteral("Aktualizace přehledu"));
  akce(Act_ProtStitky_Nastaveni, "Act_ProtStitky_Nastaveni", QStringLiteral("Nastavení přehledu"), {},
       [this] { NastaveniPrehledu(); });
  akce(Act_ProtStitky_Filtr, "Act_ProtStitky_Filtr", QStringLiteral("Nastavení výběru"), {}, [this] { NastaveniVyberu(); });
  akce(Act_ProtStitky_UlozeniZahlavi, "Act_ProtStitky_UlozeniZahlavi", QStringLiteral("Uložení"), Qt::Key_F2,
       [this] { UlozeniZahlavi(); });
  akce(Act_ProtStitky_ZpetZahlavi, "Act_ProtStitky_ZpetZahlavi", QStringLiteral("Zpět"), Qt::Key_Escape,
       [this] { ZpetZahlavi(); });
  akce(Act_ProtStitky_OpravaRadku, "Act_ProtStitky_OpravaRadku", QStringLiteral("Oprava"), Qt::Key_F3,
       [this] { OpravaRadku(); });
  akce(Act_ProtStitky_NovyRadek, "Act_ProtStitky_NovyRadek", QStringLiteral("Nový"), Qt::Key_F4, [this] { NovyRadek(false); });
  akce(Act_ProtStitky_ZruseniRadku, "Act_ProtStitky_ZruseniRadku", QStringLiteral("Zruš"), Qt::Key_F5,
       [this] { ZruseniRadku(); });
  akce(Act_ProtStitky_UlozeniRadku, "Act_ProtStitky_UlozeniRadku", QStringLiteral("Uložení"), {}, [this] { UlozeniRadku(); });
  akce(Act_ProtStitky_ZpetRadek, "Act_ProtStitky_ZpetRadek", QStringLiteral("Zpět"), Qt::Key_Escape, [this] { ZpetRadek(); });

  PABar_ProtStitky = hx::desk::NabidkaStrany(
      this, QStringLiteral("Protetické štítky"), QStringLiteral("PABar_ProtStitky"),
      {{Act_ProtStitky_NovyStitek, Act_ProtStitky_OpravaZahlavi, Act_ProtStitky_ZruseniStitku},
       {Act_ProtStitky_UlozeniStitku, Act_ProtStitky_ZpetStitek},
       {Act_ProtStitky_TiskStitku},
       {Act_ProtStitky_Aktualizace},
       {Act_ProtStitky_Nastaveni, Act_ProtStitky_Filtr}});
}

// The labels list on the left of the frame.
void THX_F_DESK0B::vytvorSeznam(QSplitter *delic) {
  P_Prehled = new QWidget(delic);
  P_Prehled->setObjectName(QStringLiteral("P_Prehled"));
  P_Prehled->setMinimumWidth(250);
  auto *levy = new QVBoxLayout(P_Prehled);
  levy->setContentsMargins(0, 0, 0, 0);
  L_PrehledProtStitku = new QLabel(QStringLiteral("Přehled protetických štítků"), P_Prehled);
  L_PrehledProtStitku->setObjectName(QStringLiteral("L_PrehledProtStitku"));
  // Kept so that ZobrazProtStitky can put the plain title back after each reading.
  L_PrehledProtStitkuCaption = L_PrehledProtStitku->text();
  G_ProtStitky = new TVkDBGrid(P_Prehled);
  G_ProtStitky->setObjectName(QStringLiteral("G_ProtStitky"));
  // The headings and the column keys go in pairs, and BunkySeznamuProtStitku has to return its
  // cells in the same order, since the rows are appended by position.
  m_modelStitku = hx::desk::ModelPrehledu(
      this,
      {QStringLiteral("Rok"), QStringLiteral("Č.štítku"), QStringLiteral("Ordinace"), QStringLiteral("Pracoviště"),
       QStringLiteral("IČL/IČP"), QStringLiteral("Laboratoř"), QStringLiteral("Dat. obj."), QStringLiteral("Dat. nas.")},
      {"rok", "cisloStitku", "ordinace", "pracoviste", "icp", "laborator", "datObj", "datNas"});
  G_ProtStitky->setModel(m_modelStitku);
  // Hides the workplace, the doctor, the laboratory and the hand-over date, counted from zero. The
  // year, number, surgery and order date stay, with widths of 40 + 60 + 62 + 78 = 240.
  for (const int s : {3, 4, 5, 7})
    G_ProtStitky->NastavViditelnostSloupce(s, false);
  // Hidden columns get a width too, so they have a sensible one should they be shown later.
  for (int i = 0; const int sirka : {40, 60, 62, 70, 70, 70, 78, 78})
    G_ProtStitky->NastavSirkuSloupce(i++, sirka);
  levy->addWidget(L_PrehledProtStitku);
  levy->addWidget(G_ProtStitky, 1);
  G_ProtStitky->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(G_ProtStitky, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PABar_ProtStitky->popup(G_ProtStitky->viewport()->mapToGlobal(p)); });
  // Connected only after setModel, because setting a model gives the view a new selection model
  // and a connection to the former one would no longer report anything.
  connect(G_ProtStitky->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { radekSeznamuZmenen(); });
}

// The label's header with its own toolbar.
QWidget *THX_F_DESK0B::vytvorZahlavi(QWidget *pravy) {
  auto *zahlavi = new QGroupBox(QStringLiteral("Protetický štítek"), pravy);
  P_Zahlavi = zahlavi;
  P_Zahlavi->setObjectName(QStringLiteral("P_Zahlavi"));
  auto *zl = new QVBoxLayout(zahlavi);
  auto *g = new QGridLayout;
  zl->addLayout(g);
  E_CisloStitku = hx::objednavky::TextovePole(zahlavi, "E_CisloStitku", 7);
  E_ICP = hx::objednavky::KodovePole(zahlavi, "E_ICP", 8, QStringLiteral("[0-9]{0,8}"));
  E_Pracoviste = hx::objednavky::KodovePole(zahlavi, "E_Pracoviste", 10, QStringLiteral("[A-Za-z0-9]{0,10}"));
  E_Ordinace = hx::objednavky::KodovePole(zahlavi, "E_Ordinace", 10, QStringLiteral(".{0,10}"));
  E_Laborator = hx::objednavky::KodovePole(zahlavi, "E_Laborator", 10, QStringLiteral(".{0,10}"));
  E_DatObj = new TVkDateEdit(zahlavi);
  E_DatObj->setObjectName(QStringLiteral("E_DatObj"));
  E_DatNas = new TVkDateEdit(zahlavi);
  E_DatNas->setObjectName(QStringLiteral("E_DatNas"));
  for (int i = 0; i < 5; ++i) {
    E_DatZk[i] = new TVkDateEdit(zahlavi);
    // The names run from E_DatZk1 to E_DatZk5 while the array runs from 0 to 4. A failed check
    // refers to its field by such a name, as UlozeniZahlavi does with E_ICP.
    E_DatZk[i]->setObjectName(QStringLiteral("E_DatZk%1").arg(i + 1));
  }
  E_Barva = hx::objednavky::TextovePole(zahlavi, "E_Barva", 20);
  E_Slitina = hx::objednavky::TextovePole(zahlavi, "E_Slitina", 20);
  E_Popis = hx::objednavky::TextovePole(zahlavi, "E_Popis", 1000);
  // The column s counts pairs of label and field: s = 1 puts the label into grid column 2 and the
  // field into column 3. The description with a width of 3 therefore covers columns 1 to 3, under
  // both pairs.
  const auto radek = [&](int r, int s, const QString &popisek, QWidget *w, int sirka = 1) {
    g->addWidget(new QLabel(popisek, zahlavi), r, s * 2);
    g->addWidget(w, r, s * 2 + 1, 1, sirka);
  };
  radek(0, 0, QStringLiteral("Č. prot. štítku:"), E_CisloStitku);
  radek(1, 0, QStringLiteral("Lékař:"), E_ICP);
  radek(2, 0, QStringLiteral("Pracoviště:"), E_Pracoviste);
  radek(3, 0, QStringLiteral("Ordinace:"), E_Ordinace);
  radek(4, 0, QStringLiteral("Laboratoř:"), E_Laborator);
  radek(5, 0, QStringLiteral("Barva:"), E_Barva);
  radek(6, 0, QStringLiteral("Slitina:"), E_Slitina);
  radek(0, 1, QStringLiteral("Dat. obj.:"), E_DatObj);
  radek(1, 1, QStringLiteral("Dat. nas.:"), E_DatNas);
  for (int i = 0; i < 5; ++i)
    radek(2 + i, 1, QStringLiteral("Dat. %1. zk.:").arg(i + 1), E_DatZk[i]);
  radek(7, 0, QStringLiteral("Popis:"), E_Popis, 3);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  auto *tz = new QToolBar(zahlavi);
  tz->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tz->addAction(Act_ProtStitky_OpravaZahlavi);
  tz->addSeparator();
  tz->addActions({Act_ProtStitky_UlozeniZahlavi, Act_ProtStitky_ZpetZahlavi});
  zl->addWidget(tz);
  return zahlavi;
}

// The item table and the item's fields below it, with their toolbar.
QWidget *THX_F_DESK0B::vytvorPolozky(QWidget *pravy) {
  auto *polozky = new QGroupBox(QStringLiteral("Položky protetiky"), pravy);
  auto *pl = new QVBoxLayout(polozky);
  G_Protetika = new TVkDBGrid(polozky);
  G_Protetika->setObjectName(QStringLiteral("G_Protetika"));
  m_modelPolozek = hx::desk::ModelPrehledu(this,
                                           {QStringLiteral("Kód"), QStringLiteral("Var."), QStringLiteral("Zuby"),
                                            QStringLiteral("Mjd"), QStringLiteral("Množství"), QStringLiteral("Popis")},
                                           {"kod", "varianta", "zuby", "mjd", "mnoz", "popis"});
  G_Protetika->setModel(m_modelPolozek);
  // Five widths for six columns; the last one, the description, takes the remaining room.
  for (int i = 0; const int sirka : {70, 40, 90, 45, 75})
    G_Protetika->NastavSirkuSloupce(i++, sirka);
  G_Protetika->horizontalHeader()->setStretchLastSection(true);
  pl->addWidget(G_Protetika, 1);
  // While an item is being edited, its fields hold typed values that are not in MD_Protetika yet.
  // A row change caused by rebuilding the table must not overwrite them, so it is ignored in that
  // mode.
  connect(G_Protetika->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (AktRezim != RezimUpravaPolozky) {
      zobrazAktualniPolozku();
      UmozniZakazFunkce();
    }
  });

  P_Polozka = new QWidget(polozky);
  P_Polozka->setObjectName(QStringLiteral("P_Polozka"));
  auto *gp = new QGridLayout(P_Polozka);
  gp->setContentsMargins(0, 0, 0, 0);
  CB_RTyp = new QComboBox(P_Polozka);
  CB_RTyp->setObjectName(QStringLiteral("CB_RTyp"));
  // The order of the two entries is relied on: index 0 is the empty type and index 1 is type 4.
  // zobrazPolozku, hledejCenik and the picker set the index, while cteniPolozky reads the attached
  // data.
  CB_RTyp->addItem(QStringLiteral("Vlastní ceníková položka"), QString());
  CB_RTyp->addItem(QStringLiteral("Stomatologický výrobek"), QStringLiteral("4"));
  E_RKod = hx::objednavky::KodovePole(P_Polozka, "E_RKod", 7, QStringLiteral("[0-9]{0,7}"));
  E_RVarianta = hx::objednavky::TextovePole(P_Polozka, "E_RVarianta", 1);
  E_RVarianta->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]?")), E_RVarianta));
  E_RZuby = hx::objednavky::TextovePole(P_Polozka, "E_RZuby", 50);
  E_RMnoz = hx::objednavky::TextovePole(P_Polozka, "E_RMnoz", 12);
  // Allows up to eight digits and, after a comma or a point, up to three more, so both 12,5 and
  // 0.125 can be typed. An empty text passes as well; what a missing amount means is left to the
  // item's check.
  E_RMnoz->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}([.,][0-9]{0,3})?")), E_RMnoz));
  E_RMjd = hx::objednavky::TextovePole(P_Polozka, "E_RMjd", 5);
  E_RPopis = hx::objednavky::TextovePole(P_Polozka, "E_RPopis", 50);
  // Unlike the header's helper, s is here the grid column itself: the label goes to s and the
  // field to s + 1.
  const auto prvek = [&](int r, int s, const QString &popisek, QWidget *w, int sirka = 1) {
    gp->addWidget(new QLabel(popisek, P_Polozka), r, s);
    gp->addWidget(w, r, s + 1, 1, sirka);
  };
  prvek(0, 0, QStringLiteral("Typ:"), CB_RTyp, 3);
  prvek(1, 0, QStringLiteral("Kód:"), E_RKod);
  prvek(1, 2, QStringLiteral("Var:"), E_RVarianta);
  prvek(1, 4, QStringLiteral("Množství:"), E_RMnoz);
  prvek(2, 0, QStringLiteral("Zuby"), E_RZuby, 3);
  prvek(2, 4, QStringLiteral("Mjd:"), E_RMjd);
  prvek(3, 0, QStringLiteral("Popis:"), E_RPopis, 5);
  gp->setColumnStretch(1, 1);
  pl->addWidget(P_Polozka);
  auto *tp = new QToolBar(polozky);
  tp->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tp->addActions({Act_ProtStitky_OpravaRadku, Act_ProtStitky_NovyRadek, Act_ProtStitky_ZruseniRadku});
  tp->addSeparator();
  tp->addActions({Act_ProtStitky_UlozeniRadku, Act_ProtStitky_ZpetRadek});
  pl->addWidget(tp);
  return polozky;
}

// The pickers behind the code fields and the price-list look-up of a typed item.
void THX_F_DESK0B::propojVyberyKodu() {
  // The button of a code field can be pressed even when the field is read-only, so each handler
  // asks Cteni first; otherwise a pick would change a label that nobody has opened for editing.
  connect(E_ICP, &TVkComboEdit::ButtonClick, this, [this] {
    if (!E_ICP->Cteni())
      hx::ciselniky::VyberKodCisLek_ComboEdit(E_ICP);
  });
  connect(E_Pracoviste, &TVkComboEdit::ButtonClick, this, [this] {
    if (!E_Pracoviste->Cteni())
      hx::ciselniky::VyberKodCisPrac_ComboEdit(E_Pracoviste);
  });
  connect(E_Ordinace, &TVkComboEdit::ButtonClick, this, [this] {
    if (!E_Ordinace->Cteni())
      hx::ciselniky::VyberKodCisOrd_ComboEdit(E_Ordinace);
  });
  connect(E_Laborator, &TVkComboEdit::ButtonClick, this, [this] {
    if (!E_Laborator->Cteni())
      hx::ciselniky::VyberKodCisLab_ComboEdit(E_Laborator);
  });
  // Lets eventFilter see the moment the surgery field gets the focus.
  E_Ordinace->installEventFilter(this);
  connect(E_RKod, &TVkComboEdit::ButtonClick, this, [this] {
    // The picker is offered again until an item that may go on a label is taken or the pick is given up.
    while (AktRezim == RezimUpravaPolozky && !E_RKod->Cteni()) {
      TRec_Cenik c;
      if (!hx::ciselniky::VyberCenik(c))
        return;
      const QString typ = c.typ.trimmed();
      if (typ != QLatin1String("") && typ != QLatin1String("4")) {
        hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Výběr ceníkové položky"),
                                    QStringLiteral("Vybraná ceníková položka nemůže být položkou na protetickém štítku.")});
        continue;
      }
      // Setting the combo box emits currentIndexChanged even from code, which would start a
      // look-up with the old code still in the field. The flag holds it back until type, code and
      // variant are all in place, and then hledejCenik runs once for the complete item.
      PlneniPoliPolozka = true;
      CB_RTyp->setCurrentIndex(typ.isEmpty() ? 0 : 1);
      E_RKod->setText(c.kod.trimmed());
      E_RVarianta->setText(c.kodVar.trimmed());
      PlneniPoliPolozka = false;
      hledejCenik();
      E_RKod->selectAll();
      E_RKod->setFocus();
      return;
    }
  });
  connect(CB_RTyp, &QComboBox::currentIndexChanged, this, [this] { hledejCenik(); });
  // textEdited is emitted for the user's typing but not for setText, so filling the fields from a
  // record starts no look-up. For the same reason the upper-casing of the variant below does not
  // call itself again.
  connect(E_RKod, &QLineEdit::textEdited, this, [this] { hledejCenik(); });
  connect(E_RVarianta, &QLineEdit::textEdited, this, [this](const QString &t) {
    E_RVarianta->setText(t.toUpper());
    hledejCenik();
  });
}

THX_F_DESK0B::~THX_F_DESK0B() = default;

void THX_F_DESK0B::FrameCreate(QWidget *Form) {
  TRamecPrehledu::FrameCreate(Form);
  // Without a stored width, the list's room for its four shown columns.
  otevriPrehled(G_ProtStitky, P_Prehled, P_Prehled->minimumWidth(), 290);
  // No patient may be open yet; both calls cope with that and leave the fields read-only.
  NastavAktRezim();
  UmozniZakazFunkce();
}

// The list's layout is stored first, while the frame is still whole; then the connections are
// closed and the base class finishes.
void THX_F_DESK0B::FrameDestroy() {
  ulozPrehled();
  zavriSpojeni();
  TRamecPrehledu::FrameDestroy();
}

// Only fills the field and passes the event on to the base class, so the focus change itself goes
// through as usual. A surgery that is already filled in is never replaced, and without an order
// date today's date decides.
bool THX_F_DESK0B::eventFilter(QObject *o, QEvent *e) {
  // Entering an empty surgery proposes the doctor's surgery valid on the order date.
  if (o == E_Ordinace && e->type() == QEvent::FocusIn && AktRezim == RezimUpravaZahlavi && E_Ordinace->text().isEmpty()) {
    const QString ordinace = hx::objednavky::OrdinaceLekareProtStitku(
        E_ICP->text().trimmed(), E_DatObj->Datum().isNull() ? TDateTime::today() : E_DatObj->Datum());
    if (!ordinace.isEmpty()) {
      E_Ordinace->setText(ordinace);
      E_Ordinace->selectAll();
    }
  }
  return TRamecPrehledu::eventFilter(o, e);
}

// An open change survives leaving the page and coming back: neither the mode nor the list is
// touched then. Otherwise the list is read again and the label shown before is looked up in it.
void THX_F_DESK0B::AktivaceProtStitky() {
  if (!ZmenaProtStitku_InProgress) {
    AktRezim = RezimProhlizeniProtStitku;
    ZobrazProtStitky(Akt_Rec_ProtetickeStitky);
  }
  NastavAktRezim();
  UmozniZakazFunkce();
}

// Leaving the page is never refused; a label being edited stays as it is until AktivaceProtStitky
// shows it again.
bool THX_F_DESK0B::DeaktivaceProtStitky() { return true; }

// Gives the base class two steps: ZpetProtStitek, which asks about an open change and returns
// false when the user wants to keep it, and vycistiStitek, which empties the label's fields.
bool THX_F_DESK0B::UzavreniPacienta() {
  return uzavriUpravu(ZmenaProtStitku_InProgress, true, [this] { return ZpetProtStitek(); }, [this] { vycistiStitek(); });
}

// --- the list

void THX_F_DESK0B::ZobrazProtStitky(const TRec_ProtetickeStitky &Rec_ProtetickeStitky) {
  // Clearing and filling the model can move the current row. Until the flag falls,
  // radekSeznamuZmenen ignores this, since m_stitky and the table do not match yet.
  NacitaniPrehleduProtStitku = true;
  m_stitky.clear();
  m_modelStitku->removeRows(0, m_modelStitku->rowCount());
  int radek = -1;
  if (PacientOtevren() && HX_F_DM) {
    const TPodminka podminka = podminkaPrav({{"OPRICP", "ProtStitky.icp"}, {"OPRPRAC", "ProtStitky.pracoviste"},
                                            {"OPRORD", "ProtStitky.ordinace"}});
    try {
      m_stitky = hx::objednavky::NactiSeznamProtStitku(ADO_Spojeni.db(), Pacient().id, podminka);
    } catch (const EHX_Databaze &e) {
      chybaNacteni(QStringLiteral("Přehled protetických štítků"), QStringLiteral("protetických štítků"), e);
    }
    for (int i = 0; i < m_stitky.size(); ++i) {
      const TRec_ProtetickeStitky &s = m_stitky.at(i);
      QList<QStandardItem *> bunky;
      for (const QString &t : hx::objednavky::BunkySeznamuProtStitku(s))
        bunky << new QStandardItem(t);
      m_modelStitku->appendRow(bunky);
      if (!Rec_ProtetickeStitky.id.isNull() && s.id == Rec_ProtetickeStitky.id)
        radek = i;
    }
    // For an empty list this gives -1, which the test for emptiness below keeps away from the
    // grid.
    if (radek < 0)
      radek = int(m_stitky.size()) - 1;
  }
  // The filter offers no condition, so the title never says " (výběr)".
  L_PrehledProtStitku->setText(L_PrehledProtStitkuCaption);
  NacitaniPrehleduProtStitku = false;
  if (!m_stitky.isEmpty()) {
    G_ProtStitky->setCurrentIndex(m_modelStitku->index(radek, 0));
    // setCurrentIndex reports nothing when the row is already current, so the change is handled
    // here directly. If the signal did come, the label is already loaded and the comparison of ids
    // prevents a second reading.
    radekSeznamuZmenen();
  } else if (!ZmenaProtStitku_InProgress) {
    // With no label to show, neither a lock nor old field contents may stay behind. An open change
    // is left alone, because its label exists in memory only or differs from the stored one.
    m_zamek.reset();
    vycistiStitek();
  }
  NastavAktRezim();
  UmozniZakazFunkce();
}

// Does nothing while the list is being filled, a label is being edited or one is being deleted,
// for in these states the selected row does not decide what the frame shows.
void THX_F_DESK0B::radekSeznamuZmenen() {
  if (NacitaniPrehleduProtStitku || ZmenaProtStitku_InProgress || RuseniProtStitku_InProgress)
    return;
  const int r = G_ProtStitky->currentIndex().row();
  if (r < 0 || r >= m_stitky.size())
    return;
  // A label that is already loaded is not read again. Operations that need fresh data from the
  // database therefore empty Akt_Rec_ProtetickeStitky before they call ZobrazProtStitky.
  if (m_stitky.at(r).id != Akt_Rec_ProtetickeStitky.id)
    nactiStitek(m_stitky.at(r).id);
  UmozniZakazFunkce();
}

// Reads the header and the items into local variables first and changes the frame only when both
// have arrived. A failed reading thus leaves the previous label complete, instead of a new header
// over old items.
void THX_F_DESK0B::nactiStitek(const QUuid &id) {
  TRec_ProtetickeStitky s;
  QList<TRec_ProtetickeStitkyProtetika> polozky;
  try {
    if (!hx::objednavky::NactiProtStitek(ADO_Spojeni.db(), id, s))
      return;
    polozky = hx::objednavky::NactiProtetiku(ADO_Spojeni.db(), id);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přehled protetických štítků"),
                                QStringLiteral("Při pokusu o načtení protetického štítku došlo k chybě!\n") + e.zprava()});
    return;
  }
  Akt_Rec_ProtetickeStitky = s;
  MD_Protetika.clear();
  for (const TRec_ProtetickeStitkyProtetika &p : polozky)
    MD_Protetika << TRadekProtetiky{p, false, 0};
  obnovPolozky(0);
  zobrazZahlavi(s);
  // The label to return to when a change is given up or a new label is abandoned.
  Pre_Rec_ProtetickeStitky = s;
}

// Sorts MD_Protetika and rebuilds the table from it, so that row i of the table is item i of the
// list; aktualniPolozka depends on this match. Anyone who changes the list has to call this method
// before using the current row again.
void THX_F_DESK0B::obnovPolozky(int aktualni) {
  hx::objednavky::SeradPolozkyProtStitku(MD_Protetika);
  m_modelPolozek->removeRows(0, m_modelPolozek->rowCount());
  for (const TRadekProtetiky &r : std::as_const(MD_Protetika)) {
    QList<QStandardItem *> bunky;
    for (const QString &t : hx::objednavky::BunkyPolozkyProtStitku(r.rec))
      bunky << new QStandardItem(t);
    m_modelPolozek->appendRow(bunky);
  }
  // The wanted row is pulled into the valid range: after the last of three items is removed, row 2
  // becomes clamp(2, 0, 1) = 1. An empty list is left out because the upper bound would be -1,
  // below the lower one, which std::clamp does not allow.
  if (!MD_Protetika.isEmpty())
    G_Protetika->setCurrentIndex(m_modelPolozek->index(std::clamp(aktualni, 0, int(MD_Protetika.size()) - 1), 0));
  zobrazAktualniPolozku();
}

// Without a current item an empty record is shown, which clears the fields.
void THX_F_DESK0B::zobrazAktualniPolozku() {
  const int r = aktualniPolozka();
  zobrazPolozku(r >= 0 ? MD_Protetika.at(r).rec : TRec_ProtetickeStitkyProtetika{});
}

// The common gate of header and item edits. The right is asked before the lock is taken, and
// callers return on false before they touch the mode. During an open change
// Nastav_ZmenaProtStitku_InProgress answers true at once, so no second lock is requested.
bool THX_F_DESK0B::otevriZmenu() {
  // A new label is not stored yet: it needs no lock, and the right to add it was asked when it was started.
  return NovyProtStitek_InProgress ||
         (hx::objednavky::MaPravo(kPravo, 'a', kUprava) && Nastav_ZmenaProtStitku_InProgress());
}

// Returns -1 when there is no current row or when the row lies outside MD_Protetika, which can
// happen while the table is being rebuilt from an already changed list.
int THX_F_DESK0B::aktualniPolozka() const {
  const int r = G_Protetika->currentIndex().row();
  return r >= 0 && r < MD_Protetika.size() ? r : -1;
}

// Emptying the record also makes its id null, so the next selected label is read again even if it
// is the same one.
void THX_F_DESK0B::vycistiStitek() {
  Akt_Rec_ProtetickeStitky = {};
  MD_Protetika.clear();
  obnovPolozky(0);
  zobrazZahlavi({});
}

// --- fields

void THX_F_DESK0B::zobrazZahlavi(const TRec_ProtetickeStitky &rec) {
  // Number 0 means that no number has been assigned and is shown as an empty field.
  E_CisloStitku->setText(rec.cisloStitku ? QString::number(rec.cisloStitku) : QString());
  E_ICP->setText(rec.icp);
  E_Pracoviste->setText(rec.pracoviste);
  E_Ordinace->setText(rec.ordinace);
  E_Laborator->setText(rec.laborator);
  E_DatObj->setDatum(rec.datObj);
  E_DatNas->setDatum(rec.datNas);
  const TDateTime zk[5] = {rec.datZk1, rec.datZk2, rec.datZk3, rec.datZk4, rec.datZk5};
  for (int i = 0; i < 5; ++i)
    E_DatZk[i]->setDatum(zk[i]);
  E_Barva->setText(rec.barva);
  E_Slitina->setText(rec.slitina);
  E_Popis->setText(rec.popis);
}

// Starts from a copy of the current record, so values without an editable field, such as the id
// and the number, are kept. The workplace is turned to upper case, and the description alone keeps
// its leading and trailing spaces.
TRec_ProtetickeStitky THX_F_DESK0B::cteniZahlavi() const {
  TRec_ProtetickeStitky r = Akt_Rec_ProtetickeStitky;
  r.icp = E_ICP->text().trimmed();
  r.pracoviste = E_Pracoviste->text().trimmed().toUpper();
  r.ordinace = E_Ordinace->text().trimmed();
  r.laborator = E_Laborator->text().trimmed();
  r.datObj = E_DatObj->Datum();
  r.datNas = E_DatNas->Datum();
  TDateTime *zk[5] = {&r.datZk1, &r.datZk2, &r.datZk3, &r.datZk4, &r.datZk5};
  for (int i = 0; i < 5; ++i)
    *zk[i] = E_DatZk[i]->Datum();
  r.barva = E_Barva->text().trimmed();
  r.slitina = E_Slitina->text().trimmed();
  r.popis = E_Popis->text();
  return r;
}

void THX_F_DESK0B::zobrazPolozku(const TRec_ProtetickeStitkyProtetika &rec) {
  // Changing the combo box would otherwise start hledejCenik, which could overwrite the stored
  // unit and description with those of the price list.
  PlneniPoliPolozka = true;
  CB_RTyp->setCurrentIndex(rec.typ.trimmed() == QLatin1String("4") ? 1 : 0);
  E_RKod->setText(rec.kod);
  E_RVarianta->setText(rec.varianta);
  E_RZuby->setText(rec.zuby);
  // The amount stays empty for a blank item only. An item with a code shows its amount even when
  // it is zero.
  E_RMnoz->setText(rec.kod.isEmpty() && rec.mnoz == 0 ? QString() : hx::objednavky::MnozstviTextem(rec.mnoz));
  E_RMjd->setText(rec.mjd);
  E_RPopis->setText(rec.popis);
  PlneniPoliPolozka = false;
}

// The result starts from an empty record and has no id of its own; UlozPolozkuProtStitku is told
// separately which item is being corrected.
TRec_ProtetickeStitkyProtetika THX_F_DESK0B::cteniPolozky() const {
  TRec_ProtetickeStitkyProtetika r;
  r.typ = CB_RTyp->currentData().toString();
  r.kod = E_RKod->text().trimmed();
  r.varianta = E_RVarianta->text().trimmed().toUpper();
  r.zuby = E_RZuby->text().trimmed();
  r.mnoz = hx::objednavky::MnozstviZTextu(E_RMnoz->text());
  r.mjd = E_RMjd->text().trimmed();
  r.popis = E_RPopis->text().trimmed();
  return r;
}

// Completes type, unit and description from the price list as the code or variant is typed. It
// works in item mode only and not while code is filling the fields. If nothing is found, the
// fields are left as they are.
void THX_F_DESK0B::hledejCenik() {
  if (PlneniPoliPolozka || AktRezim != RezimUpravaPolozky)
    return;
  // The item is looked up as of the order date, or as of today when there is none. In item mode
  // the header fields are read-only and UlozeniZahlavi has already taken the date over into the
  // record.
  const TDateTime den = E_DatObj->Datum().isNull() ? TDateTime::today() : Akt_Rec_ProtetickeStitky.datObj;
  try {
    if (!hx::objednavky::DohledejCenikovouPolozku(ADO_Spojeni.db(), E_RKod->text(), E_RVarianta->text(),
                                                  den.isNull() ? TDateTime::today() : den, Akt_Rec_Cenik))
      return;
  } catch (const EHX_Databaze &) {
    // No message is shown, as the look-up runs with every edited character and would interrupt
    // typing; the price-list record is emptied so that no former item stays in it.
    Akt_Rec_Cenik = {};
    return;
  }
  PlneniPoliPolozka = true;
  CB_RTyp->setCurrentIndex(Akt_Rec_Cenik.typ.trimmed() == QLatin1String("4") ? 1 : 0);
  E_RMjd->setText(Akt_Rec_Cenik.mjd);
  E_RPopis->setText(hx::objednavky::PopisCenikovePolozky(Akt_Rec_Cenik));
  PlneniPoliPolozka = false;
}

// --- modes

void THX_F_DESK0B::NastavAktRezim() {
  const bool pacient = PacientOtevren();
  const bool zahlavi = pacient && AktRezim == RezimUpravaZahlavi;
  const bool polozka = pacient && AktRezim == RezimUpravaPolozky;
  E_CisloStitku->setCteni(true);
  for (TVkComboEdit *e : {E_ICP, E_Pracoviste, E_Ordinace, E_Laborator})
    e->setCteni(!zahlavi);
  for (TVkDateEdit *e : {E_DatObj, E_DatNas, E_DatZk[0], E_DatZk[1], E_DatZk[2], E_DatZk[3], E_DatZk[4]})
    e->setCteni(!zahlavi);
  for (TVkEdit *e : {E_Barva, E_Slitina, E_Popis})
    e->setCteni(!zahlavi);
  // While an item is edited the whole header group is off, including its toolbar, and the other
  // way round the item fields are off while the header is edited.
  P_Zahlavi->setEnabled(!polozka);
  P_Polozka->setEnabled(!zahlavi);
  // The item table is locked during any edit, so the current row keeps pointing to the item being
  // corrected until UlozeniRadku asks for it.
  G_Protetika->setEnabled(AktRezim == RezimProhlizeniProtStitku);
  CB_RTyp->setEnabled(polozka);
  E_RKod->setCteni(!polozka);
  for (TVkEdit *e : {E_RVarianta, E_RZuby, E_RMnoz})
    e->setCteni(!polozka);
  // The unit and the description of an item come from the price list or the stored item and are
  // never typed.
  E_RMjd->setCteni(true);
  E_RPopis->setCteni(true);
  // Another label cannot be chosen during an open change, since loading it would replace the
  // edited data.
  G_ProtStitky->setEnabled(!ZmenaProtStitku_InProgress);
}

// Collects the frame's state and lets DostupneAkceProtStitku decide; only the result is applied
// here, so a rule about an action belongs in that function. Refreshing, settings and filter are
// not in the table and stay enabled, which is why the refresh action tests for an open change by
// itself.
void THX_F_DESK0B::UmozniZakazFunkce() {
  const hx::objednavky::TAkceProtStitku a = hx::objednavky::DostupneAkceProtStitku(
      {PacientOtevren(), AktRezim, TypOperace, !m_stitky.isEmpty(), ZmenaProtStitku_InProgress, NovyProtStitek_InProgress,
       !MD_Protetika.isEmpty()});
  const std::pair<QAction *, bool> akce[] = {
      {Act_ProtStitky_NovyStitek, a.novyStitek},       {Act_ProtStitky_OpravaZahlavi, a.opravaZahlavi},
      {Act_ProtStitky_ZruseniStitku, a.zruseniStitku}, {Act_ProtStitky_UlozeniStitku, a.ulozeniStitku},
      {Act_ProtStitky_ZpetStitek, a.zpetStitek},       {Act_ProtStitky_TiskStitku, a.tiskStitku},
      {Act_ProtStitky_UlozeniZahlavi, a.ulozeniZahlavi}, {Act_ProtStitky_ZpetZahlavi, a.zpetZahlavi},
      {Act_ProtStitky_OpravaRadku, a.opravaRadku},     {Act_ProtStitky_NovyRadek, a.novyRadek},
      {Act_ProtStitky_ZruseniRadku, a.zruseniRadku},   {Act_ProtStitky_UlozeniRadku, a.ulozeniRadku},
      {Act_ProtStitky_ZpetRadek, a.zpetRadek}};
  for (const auto &[akce, zapnuta] : akce)
    akce->setEnabled(zapnuta);
}

// Opens a change to the stored label and may be called repeatedly: an open change gives true
// without another lock. The flag is set only once the lock has been obtained, and a label without
// an id is refused.
bool THX_F_DESK0B::Nastav_ZmenaProtStitku_InProgress() {
  if (ZmenaProtStitku_InProgress)
    return true;
  if (!HX_F_DM || Akt_Rec_ProtetickeStitky.id.isNull())
    return false;
  TRec_ProtetickeStitky zamceny;
  const QUuid id = Akt_Rec_ProtetickeStitky.id;
  if (!zamkniUpravu([&](const QSqlDatabase &db) { return hx::objednavky::ZamkniProtStitek(db, id, zamceny); }, kUprava,
                    QStringLiteral("Při pokusu o úpravu protetického štítku došlo k chybě!\n")))
    return false;
  ZmenaProtStitku_InProgress = true;
  return true;
}

// --- the header

void THX_F_DESK0B::NovyProtStitek() {
  if (!PacientOtevren() || ZmenaProtStitku_InProgress || !HX_F_DM || !hx::objednavky::MaPravo(kPravo, 'n', kNovy))
    return;
  // A working period without a year falls back to the current year; the month is handled the same
  // way below.
  const qint16 rok = HX_F_DM->Rec_Akt_Obdobi.rok ? HX_F_DM->Rec_Akt_Obdobi.rok : qint16(QDate::currentDate().year());
  qint32 cislo = 0;
  bool volne = false;
  try {
    // The number is obtained before anything in the frame changes, so with an exhausted series or
    // a database error the label shown so far stays loaded.
    volne = hx::objednavky::CisloNovehoProtStitku(ADO_Spojeni.db(), rok, Akt_Rec_ProtetickeStitky, cislo);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přidělení čísla protetického štítku"), e.zprava()});
    return;
  }
  if (!volne) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přidělení čísla protetického štítku"),
                                hx::objednavky::TextVycerpaneRadyProtStitku()});
    AktRezim = RezimProhlizeniProtStitku;
    NastavAktRezim();
    UmozniZakazFunkce();
    return;
  }
  // Has to precede vycistiStitek, which empties Akt_Rec_ProtetickeStitky. opustNovyStitek and
  // ZpetProtStitek return to the label remembered here.
  Pre_Rec_ProtetickeStitky = Akt_Rec_ProtetickeStitky;
  vycistiStitek();
  // Both flags are set: the first marks a label that is not in the database, the second an open
  // change. Together they keep radekSeznamuZmenen from replacing the new header with the label
  // still selected in the list.
  NovyProtStitek_InProgress = true;
  ZmenaProtStitku_InProgress = true;
  const TRec_ProtetickeStitky z = hx::objednavky::NoveZahlaviProtStitku(
      Pacient().id, rok, HX_F_DM->Rec_Akt_Obdobi.mesic ? HX_F_DM->Rec_Akt_Obdobi.mesic : QDate::currentDate().month(),
      cislo, HX_F_DM->Rec_Param_DokPoj.ICP, HX_F_DM->Rec_Akt_Pracoviste.kod);
  Akt_Rec_ProtetickeStitky = z;
  TypOperace = OperaceNovy;
  AktRezim = RezimUpravaZahlavi;
  zobrazZahlavi(z);
  NastavAktRezim();
  UmozniZakazFunkce();
  E_ICP->setFocus();
}

// Starts from browsing only, so an item being edited has to be stored or given up first. The
// fields already show the record and merely become writable.
void THX_F_DESK0B::OpravaZahlavi() {
  if (!PacientOtevren() || AktRezim != RezimProhlizeniProtStitku)
    return;
  if (!otevriZmenu())
    return;
  TypOperace = OperaceOprava;
  AktRezim = RezimUpravaZahlavi;
  NastavAktRezim();
  UmozniZakazFunkce();
  E_ICP->setFocus();
}

// Takes the checked header over into the record in memory; the database is not written until the
// whole label is stored. If the check fails, the mode stays and the user goes on with the typed
// values.
void THX_F_DESK0B::UlozeniZahlavi() {
  if (AktRezim != RezimUpravaZahlavi)
    return;
  TRec_ProtetickeStitky z = cteniZahlavi();
  const TRec_CasoveTolerance tol = HX_F_DM ? HX_F_DM->Rec_CasoveTolerance : TRec_CasoveTolerance{};
  hx::desk::ChybaUdaju ch;
  try {
    ch = hx::objednavky::KontrolaZahlaviProtStitku(z, tol);
  } catch (const EHX_Databaze &e) {
    // A database error during the check is treated like a wrong entry, so it leads to the same
    // message and keeps the header open.
    ch = {e.zprava(), QStringLiteral("E_ICP")};
  }
  if (!ch.ok()) {
    chybaUdaju(ch);
    return;
  }
  Akt_Rec_ProtetickeStitky = z;
  AktRezim = RezimProhlizeniProtStitku;
  NastavAktRezim();
  UmozniZakazFunkce();
  // A new label continues straight to its first item. A corrected header, including a later
  // correction on a label not stored yet, returns to the item table.
  if (TypOperace == OperaceNovy)
    NovyRadek(false);
  else
    G_Protetika->setFocus();
}

// Throws away a new label that has no items and shows the remembered one again. The flags must
// fall before ZobrazProtStitky, because radekSeznamuZmenen loads nothing during an open change.
void THX_F_DESK0B::opustNovyStitek() {
  NovyProtStitek_InProgress = false;
  ZmenaProtStitku_InProgress = false;
  m_zamek.reset();
  AktRezim = RezimProhlizeniProtStitku;
  vycistiStitek();
  ZobrazProtStitky(Pre_Rec_ProtetickeStitky);
  G_ProtStitky->setFocus();
}

void THX_F_DESK0B::ZpetZahlavi() {
  if (AktRezim != RezimUpravaZahlavi)
    return;
  // A new label without items holds nothing worth keeping, so returning from its header ends the
  // whole label without a question. With at least one item, only the header's fields go back to
  // the last accepted values and the change stays open.
  if (NovyProtStitek_InProgress && MD_Protetika.isEmpty()) {
    opustNovyStitek();
    return;
  }
  zobrazZahlavi(Akt_Rec_ProtetickeStitky);
  AktRezim = RezimProhlizeniProtStitku;
  NastavAktRezim();
  UmozniZakazFunkce();
  G_Protetika->setFocus();
}

// --- the items

void THX_F_DESK0B::NovyRadek(bool poUlozeni) {
  if (!PacientOtevren())
    return;
  if (!otevriZmenu())
    return;
  TypOperace = OperaceNovy;
  AktRezim = RezimUpravaPolozky;
  const TRec_ProtetickeStitkyProtetika p = hx::objednavky::NovaPolozkaProtStitku(MD_Protetika, aktualniPolozka(), poUlozeni);
  Akt_Rec_Cenik = {};
  zobrazPolozku(p);
  NastavAktRezim();
  UmozniZakazFunkce();
  // At the limit the item mode just entered is left again and the current item is shown. The test
  // also runs after each added item, so the message appears as soon as the last permitted item has
  // been stored.
  if (MD_Protetika.size() >= hx::objednavky::MaxPolozekProtStitku) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Nová položka protetiky"),
                                QStringLiteral("Při založení nové položky protetiky byl překročen maximální počet "
                                               "položek protetiky (%1) na protetickém štítku.\n\n"
                                               "Nová položka protetiky nelze založit.")
                                    .arg(hx::objednavky::MaxPolozekProtStitku)});
    AktRezim = RezimProhlizeniProtStitku;
    zobrazAktualniPolozku();
    NastavAktRezim();
    UmozniZakazFunkce();
    return;
  }
  E_RKod->setFocus();
}

// The fields already show the current item, so only the mode changes. The later UlozeniRadku
// recognises the correction by TypOperace and replaces this item instead of adding another.
void THX_F_DESK0B::OpravaRadku() {
  if (!PacientOtevren() || aktualniPolozka() < 0)
    return;
  if (!otevriZmenu())
    return;
  TypOperace = OperaceOprava;
  AktRezim = RezimUpravaPolozky;
  NastavAktRezim();
  UmozniZakazFunkce();
  E_RKod->setFocus();
}

// Takes the typed item into MD_Protetika, in memory only. A failed check leaves the item open with
// its values. After a correction the frame returns to browsing, while after a new item the next
// one is offered.
void THX_F_DESK0B::UlozeniRadku() {
  if (AktRezim != RezimUpravaPolozky)
    return;
  const TRec_ProtetickeStitkyProtetika p = cteniPolozky();
  hx::desk::ChybaUdaju ch;
  try {
    ch = hx::objednavky::KontrolaPolozkyProtStitku(Akt_Rec_ProtetickeStitky, p);
  } catch (const EHX_Databaze &e) {
    ch = {e.zprava(), QStringLiteral("E_RKod")};
  }
  if (!ch.ok()) {
    chybaUdaju(ch);
    return;
  }
  const QUuid id = hx::objednavky::UlozPolozkuProtStitku(MD_Protetika, aktualniPolozka(), TypOperace == OperaceOprava, p);
  obnovPolozky(0);
  // Sorting may have moved the item, so its row is found by the id that UlozPolozkuProtStitku
  // returned; the position from before cannot be used.
  for (int i = 0; i < MD_Protetika.size(); ++i)
    if (MD_Protetika.at(i).rec.id == id)
      G_Protetika->setCurrentIndex(m_modelPolozek->index(i, 0));
  if (TypOperace == OperaceOprava) {
    AktRezim = RezimProhlizeniProtStitku;
    zobrazAktualniPolozku();
    NastavAktRezim();
    UmozniZakazFunkce();
    G_Protetika->setFocus();
    return;
  }
  NovyRadek(true);
}

void THX_F_DESK0B::ZpetRadek() {
  if (AktRezim != RezimUpravaPolozky)
    return;
  // When even the first item of a new label is given up, the label would be empty, so the whole
  // label is abandoned and not just the item.
  if (NovyProtStitek_InProgress && MD_Protetika.isEmpty()) {
    opustNovyStitek();
    return;
  }
  AktRezim = RezimProhlizeniProtStitku;
  zobrazAktualniPolozku();
  NastavAktRezim();
  UmozniZakazFunkce();
  G_Protetika->setFocus();
}

void THX_F_DESK0B::ZruseniRadku() {
  if (!PacientOtevren() || aktualniPolozka() < 0)
    return;
  if (!otevriZmenu())
    return;
  // The lock was obtained before the question, so answering no leaves the label open for changes,
  // to be closed by storing or returning.
  if (varovaniAno(QStringLiteral("Zrušení položky protetiky"),
                  QStringLiteral("Opravdu si přejete zrušit vybranou položku protetiky?"))) {
    const int r = aktualniPolozka();
    MD_Protetika.removeAt(r);
    // The same index now belongs to the item that followed the removed one, so that one becomes
    // current; after the last item it is the one before it.
    obnovPolozky(r);
  }
  AktRezim = RezimProhlizeniProtStitku;
  NastavAktRezim();
  UmozniZakazFunkce();
}

// --- the label

void THX_F_DESK0B::ukonciZmenu() {
  ZmenaProtStitku_InProgress = false;
  NovyProtStitek_InProgress = false;
  uvolniUpravu();
  AktRezim = RezimProhlizeniProtStitku;
}

// Deletes the current stored label under the lock that the change holds; without a lock nothing is
// deleted. Both the explicit deletion and the storing of a label left without items end here.
bool THX_F_DESK0B::smazUlozeny() {
  if (!m_zamek)
    return false;
  const int radek = G_ProtStitky->currentIndex().row();
  TRec_ProtetickeStitky dalsi;
  // The neighbour is chosen before the list is read again: the following label, or the previous
  // one when the last was deleted. Of three labels, deleting row 1 leads to row 2 and deleting row
  // 2 to row 1. For a single label the record stays empty.
  if (radek + 1 < m_stitky.size())
    dalsi = m_stitky.at(radek + 1);
  else if (radek > 0)
    dalsi = m_stitky.at(radek - 1);
  RuseniProtStitku_InProgress = true;
  try {
    hx::objednavky::ZrusProtStitek(ADO_SpojeniUpdate.db(), Akt_Rec_ProtetickeStitky.id);
    // Confirmed only after the deletion has passed without an exception; otherwise the lock is
    // released in the handler below.
    m_zamek->potvrd();
  } catch (const std::exception &e) {
    RuseniProtStitku_InProgress = false;
    m_zamek->uvolni();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kZruseni,
                                QStringLiteral("Při pokusu o zrušení protetického štítku došlo k chybě!\n") +
                                    QString::fromUtf8(e.what()) + QStringLiteral("\n\nProtetický štítek nebyl zrušen!")});
    ukonciZmenu();
    ZobrazProtStitky(Pre_Rec_ProtetickeStitky);
    return false;
  }
  RuseniProtStitku_InProgress = false;
  ukonciZmenu();
  // The deleted label must not count as loaded, or a later comparison of ids would refer to a
  // record that no longer exists.
  Akt_Rec_ProtetickeStitky = {};
  ZobrazProtStitky(dalsi);
  G_ProtStitky->setFocus();
  return true;
}

// Keeps the typed label open after a failed storing, when the caller has already dropped the lock.
// The result is false in each case, so the caller can return it directly as its own.
bool THX_F_DESK0B::ponechZmenu(bool novy) {
  // A stored label is locked again, so that it can be stored once more.
  if (!novy) {
    // The flag has to fall first, for Nastav_ZmenaProtStitku_InProgress would otherwise answer
    // true without locking. It is set again even if the lock cannot be obtained, so the edited
    // data stay in the frame.
    ZmenaProtStitku_InProgress = false;
    if (!Nastav_ZmenaProtStitku_InProgress())
      ZmenaProtStitku_InProgress = true;
  }
  UmozniZakazFunkce();
  return false;
}

// Stores the header and items together and returns true when no open change is left.
// TiskProtStitku relies on the result and prints only then.
bool THX_F_DESK0B::UlozeniProtStitku() {
  if (!ZmenaProtStitku_InProgress || !HX_F_DM)
    return false;
  // Adding an item opens the next one by itself, so storing usually finds a blank item open.
  // Leaving the mode adds nothing to the list: only items taken over by UlozeniRadku are stored.
  if (AktRezim == RezimUpravaPolozky) {
    AktRezim = RezimProhlizeniProtStitku;
    NastavAktRezim();
  }
  // An open header has to be confirmed or given up first, because its fields have not passed the
  // check and are not in the record.
  if (AktRezim == RezimUpravaZahlavi)
    return false;
  // A label without items is not stored. A new one is simply abandoned, which counts as success,
  // while a stored one is deleted if the user agrees.
  if (MD_Protetika.isEmpty()) {
    if (NovyProtStitek_InProgress) {
      opustNovyStitek();
      return true;
    }
    if (!varovaniAno(QStringLiteral("Prázdný protetický štítek"),
                     QStringLiteral("Protetický štítek neobsahuje žádné položky.\n\nPřejete si jej smazat?"))) {
      UmozniZakazFunkce();
      return false;
    }
    return smazUlozeny();
  }
  TProtStitek stitek = hx::objednavky::ProtStitekKUlozeni(Akt_Rec_ProtetickeStitky, MD_Protetika);
  // Remembered before storing, as ponechZmenu needs to know whether there is a stored label to
  // lock again.
  const bool novy = NovyProtStitek_InProgress;
  bool ulozeno = false;
  try {
    ulozeno = hx::objednavky::UlozProtStitekPodZamkem(ADO_SpojeniUpdate, m_zamek, stitek, novy);
  } catch (const std::exception &e) {
    // The change stays open.
    m_zamek.reset();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení protetického štítku"),
                                QStringLiteral("Při pokusu o uložení protetického štítku došlo k chybě!\n") +
                                    QString::fromUtf8(e.what()) + QStringLiteral("\n\nProtetický štítek nebyl uložen!")});
    return ponechZmenu(novy);
  }
  // A false result without an exception means that no number was left for the label, so the same
  // text is shown as in NovyProtStitek.
  if (!ulozeno) {
    m_zamek.reset();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přidělení čísla protetického štítku"),
                                hx::objednavky::TextVycerpaneRadyProtStitku()});
    return ponechZmenu(novy);
  }
  ukonciZmenu();
  // Forces the stored label to be read back from the database instead of trusting the copy edited
  // in memory.
  Akt_Rec_ProtetickeStitky = {};
  ZobrazProtStitky(stitek.Zahlavi);
  G_ProtStitky->setFocus();
  return true;
}

// Returns true when no change remains open, also when there was none. The question is skipped on
// request and for a new label without items, where nothing would be lost.
bool THX_F_DESK0B::ZpetProtStitek(bool bezDotazu) {
  if (!ZmenaProtStitku_InProgress)
    return true;
  if (!bezDotazu && !(NovyProtStitek_InProgress && MD_Protetika.isEmpty()) &&
      !varovaniAno(QStringLiteral("Uzavření rozepsaného protetického štítku"),
                   QStringLiteral("Opravdu si přejete uzavřít rozepsaný protetický štítek bez uložení?")))
    return false;
  ukonciZmenu();
  // Drops the edited values; with the id emptied, the label selected next is loaded in its stored
  // form.
  vycistiStitek();
  ZobrazProtStitky(Pre_Rec_ProtetickeStitky);
  G_ProtStitky->setFocus();
  return true;
}

void THX_F_DESK0B::ZruseniProtStitku() {
  // The conditions run from plain state through the right to the lock, which comes last because it
  // is the only one with a lasting effect. The user is then asked with the label already locked,
  // so no other workstation can change it before the answer.
  if (!PacientOtevren() || ZmenaProtStitku_InProgress || Akt_Rec_ProtetickeStitky.id.isNull() ||
      !hx::objednavky::MaPravo(kPravo, 'z', kZruseni) || !Nastav_ZmenaProtStitku_InProgress())
    return;
  if (varovaniAno(kZruseni, QStringLiteral("Opravdu si přejete zrušit vybraný protetický štítek?"))) {
    smazUlozeny();
    return;
  }
  // A refused deletion has to end the change as well, otherwise the label would stay locked and
  // the list disabled.
  ukonciZmenu();
  ZobrazProtStitky(Pre_Rec_ProtetickeStitky);
  G_ProtStitky->setFocus();
}

void THX_F_DESK0B::TiskProtStitku() {
  if (!PacientOtevren())
    return;
  // What is printed comes from the database by id, so open changes are stored first. If storing
  // fails or the header is still being edited, nothing is printed.
  if (ZmenaProtStitku_InProgress && !MD_Protetika.isEmpty() && !UlozeniProtStitku())
    return;
  // A change without items prints the label as it is stored.
  const QUuid id = ZmenaProtStitku_InProgress ? Pre_Rec_ProtetickeStitky.id : Akt_Rec_ProtetickeStitky.id;
  if (id.isNull())
    return;
  hx::objednavky::tiskProtStitku()(this, id);
}

void THX_F_DESK0B::NastaveniPrehledu() {
  Vytvor_HX_F_SYS01();
  // The user may change the order and the width of the list's columns here; the window is made for
  // this one use and released right after it.
  if (HX_F_SYS01)
    HX_F_SYS01->ZmenaNastaveniPrehledu(G_ProtStitky, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  Uvolni_HX_F_SYS01();
}

void THX_F_DESK0B::NastaveniVyberu() {
  auto *dialog = new THX_F_DESK0B1(this);
  // The dialog works directly on the frame's filter object, so there is no result to take over
  // before it is deleted.
  dialog->FiltrVysledky(HX_F_DESK0B_Filtr);
  delete dialog;
}
