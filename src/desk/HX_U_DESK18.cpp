// The desk's dispensary care page and its filter dialog.
#include "desk/HX_U_DESK18.h"

#include "ui/infra/dialogy.h"

#include "desk/dispenzarizace.h"
#include "desk/strany.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/parametry_formularu.h"
#include "core/data/records_practice.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QIntValidator>
#include <QtGui/QRegularExpressionValidator>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace {

// Keeps a patient's dispensary care records at the current workplace: a list on the left and the
// detail of the current row on the right. ZobrazDispenzarizace loads the list into m_radky and the
// model, and radekZmenen copies the current row into Akt_Rec_Dispenzarizace and the detail. A new
// record or a correction opens the update connection, creates m_zamek and switches AktRezim to
// editing; saving or going back ends in ukonciUpravu, which undoes all three and reloads the list.
// PlneniPoli and datoveZmeny mark changes made by code, so that the signal handlers ignore them.
// The filter dialog at the end changes which records the list loads.
const QStringList KodyTypu{QStringLiteral("1"), QStringLiteral("2")};

QString pracoviste() { return HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(); }

// A null date becomes an empty cell in the list.
QString datumTextem(TDateTime d) { return d.isNull() ? QString() : d.toDate().toString(QStringLiteral("dd.MM.yyyy")); }

// Compares just what the user can edit in the detail; id, patient and workplace are left out
// because cteniDetailu does not fill them. Dates are compared by day, without any time of day.
bool stejne(const TRec_Dispenzarizace &a, const TRec_Dispenzarizace &b) {
  return a.disSkup == b.disSkup && a.dia == b.dia && a.naz == b.naz && a.typDispenzarizace == b.typDispenzarizace &&
         a.perioda == b.perioda && a.datz.datePart() == b.datz.datePart() && a.datu.datePart() == b.datu.datePart() &&
         a.poznamka == b.poznamka;
}

} // namespace

THX_F_DESK18::THX_F_DESK18(QWidget *parent) : TStranaDesky(parent) {
  setObjectName(QStringLiteral("HX_FR_DESK18"));
  NastavTitulek(QStringLiteral("Dispenzarizace"));
  const auto akce = [this](const char *nazev, const QString &text, const QKeySequence &klavesa = {},
                           const QString &napoveda = {}) {
    return hx::ui::akceOkna(this, nazev, text, napoveda, klavesa, hx::ui::VolbaAkce::TipZTitulku);
  };
  Act_Dispenzarizace_Oprava = akce("Act_Dispenzarizace_Oprava", QStringLiteral("Oprava dispenzarizace"), Qt::Key_F3);
  Act_Dispenzarizace_Novy = akce("Act_Dispenzarizace_Novy", QStringLiteral("Nová dispenzarizace"), Qt::Key_F4);
  Act_Dispenzarizace_Zrus = akce("Act_Dispenzarizace_Zrus", QStringLiteral("Zrušení dispenzarizace"), Qt::Key_F5);
  Act_Dispenzarizace_Ulozeni = akce("Act_Dispenzarizace_Ulozeni", QStringLiteral("Uložení dispenzarizace"), Qt::Key_F2);
  Act_Dispenzarizace_Zpet = akce("Act_Dispenzarizace_Zpet", QStringLiteral("Zpět"), Qt::Key_Escape,
                                 QStringLiteral("Zpět bez uložení dispenzarizace"));
  Act_Dispenzarizace_Aktualizace = akce("Act_Dispenzarizace_Aktualizace", QStringLiteral("Aktualizace"), {},
                                        QStringLiteral("Aktualizace přehledu"));
  Act_Dispenzarizace_Nastaveni = akce("Act_Dispenzarizace_Nastaveni", QStringLiteral("Nastavení přehledu"));
  Act_Dispenzarizace_Filtr = akce("Act_Dispenzarizace_Filtr", QStringLiteral("Nastavení výběru"));
  connect(Act_Dispenzarizace_Oprava, &QAction::triggered, this, &THX_F_DESK18::OpravaDispenzarizace);
  connect(Act_Dispenzarizace_Novy, &QAction::triggered, this, &THX_F_DESK18::NovaDispenzarizace);
  connect(Act_Dispenzarizace_Zrus, &QAction::triggered, this, &THX_F_DESK18::ZruseniDispenzarizace);
  connect(Act_Dispenzarizace_Ulozeni, &QAction::triggered, this, &THX_F_DESK18::UlozeniDispenzarizace);
  connect(Act_Dispenzarizace_Zpet, &QAction::triggered, this, &THX_F_DESK18::ZpetDispenzarizace);
  connect(Act_Dispenzarizace_Aktualizace, &QAction::triggered, this,
          &THX_F_DESK18::AktualizacePrehleduDispenzarizace);
  connect(Act_Dispenzarizace_Nastaveni, &QAction::triggered, this, &THX_F_DESK18::NastaveniPrehledu);
  connect(Act_Dispenzarizace_Filtr, &QAction::triggered, this, &THX_F_DESK18::NastaveniVyberu);

  PABar_Dispenzarizace =
      hx::desk::NabidkaStrany(this, QStringLiteral("Dispenzarizace"), QStringLiteral("PABar_Dispenzarizace"),
                              {{Act_Dispenzarizace_Oprava, Act_Dispenzarizace_Novy, Act_Dispenzarizace_Zrus},
                               {Act_Dispenzarizace_Ulozeni, Act_Dispenzarizace_Zpet},
                               {Act_Dispenzarizace_Aktualizace},
                               {Act_Dispenzarizace_Nastaveni, Act_Dispenzarizace_Filtr}});

  auto *hlavni = new QVBoxLayout(this);
  auto *horni = new QToolBar(this);
  horni->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  horni->addActions({Act_Dispenzarizace_Oprava, Act_Dispenzarizace_Novy, Act_Dispenzarizace_Zrus});
  hlavni->addWidget(horni);
  auto *delic = new QSplitter(this);
  // The list never takes the whole page: the detail keeps at least its own minimum.
  delic->setChildrenCollapsible(false);
  hlavni->addWidget(delic, 1);

  P_Left = new QWidget(delic);
  P_Left->setObjectName(QStringLiteral("P_Left"));
  P_Left->setMinimumWidth(100);
  auto *levy = new QVBoxLayout(P_Left);
  levy->setContentsMargins(0, 0, 0, 0);
  L_PrehledDispenzarizaci = new QLabel(QStringLiteral("Přehled dispenzarizací"), P_Left);
  L_PrehledDispenzarizaci->setObjectName(QStringLiteral("L_PrehledDispenzarizaci"));
  L_PrehledDispenzarizaciCaption = L_PrehledDispenzarizaci->text();
  G_Dispenzarizace = new TVkDBGrid(P_Left);
  G_Dispenzarizace->setObjectName(QStringLiteral("G_Dispenzarizace"));
  // The order of the columns here is relied on by the hidden column, the widths below and the
  // cells built in ZobrazDispenzarizace.
  m_model = hx::desk::ModelPrehledu(this,
                                    {QStringLiteral("Dis. skup."), QStringLiteral("Dia."), QStringLiteral("Perioda"),
                                     QStringLiteral("DS od"), QStringLiteral("DS do"), QStringLiteral("Název")},
                                    {"disSkup", "dia", "perioda", "datz", "datu", "naz"});
  G_Dispenzarizace->setModel(m_model);
  // Column 4 is the end date, "DS do". It starts hidden; the user's stored look of the list is
  // loaded later, in FrameCreate.
  G_Dispenzarizace->NastavViditelnostSloupce(4, false);
  // Short codes and dates leave the name its room beside the detail.
  for (int i = 0; const int sirka : {70, 50, 55, 80, 80})
    G_Dispenzarizace->NastavSirkuSloupce(i++, sirka);
  G_Dispenzarizace->horizontalHeader()->setStretchLastSection(true);
  levy->addWidget(L_PrehledDispenzarizaci);
  levy->addWidget(G_Dispenzarizace, 1);
  // Setting a model gives the view a new selection model, so this connection has to come after
  // setModel or it would listen to the wrong object.
  connect(G_Dispenzarizace->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { radekZmenen(); });

  auto *detail = new QGroupBox(QStringLiteral("DISPENZARIZACE PACIENTA"), delic);
  detail->setObjectName(QStringLiteral("P_Detail"));
  auto *pravy = new QVBoxLayout(detail);
  auto *form = new QFormLayout;
  pravy->addLayout(form);
  E_DisSkup = new TVkComboEdit(detail);
  E_DisSkup->setObjectName(QStringLiteral("E_DisSkup"));
  E_DisSkup->setMaxLength(10);
  // Codes are limited to plain letters and digits; lower case is accepted and turned to capitals
  // while typing.
  E_DisSkup->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,10}")), E_DisSkup));
  E_Dia = new TVkComboEdit(detail);
  E_Dia->setObjectName(QStringLiteral("E_Dia"));
  E_Dia->setMaxLength(5);
  E_Dia->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,5}")), E_Dia));
  E_Naz = new TVkEdit(detail);
  E_Naz->setObjectName(QStringLiteral("E_Naz"));
  E_Naz->setMaxLength(50);
  RG_TypDispenzarizace = new hx::ui::RadioGroup(detail);
  RG_TypDispenzarizace->setObjectName(QStringLiteral("RG_TypDispenzarizace"));
  RG_TypDispenzarizace->setTitle(QStringLiteral("Typ dispenzarizace"));
  RG_TypDispenzarizace->setColumns(2);
  RG_TypDispenzarizace->setItems({QStringLiteral("Léčený pacient"), QStringLiteral("Pouze evidovaný pacient")});
  E_Perioda = new TVkEdit(detail);
  E_Perioda->setObjectName(QStringLiteral("E_Perioda"));
  // The upper limit is the largest value of the 16-bit field that cteniDetailu converts the period
  // into.
  E_Perioda->setValidator(new QIntValidator(0, 32767, E_Perioda));
  E_Perioda->setMaxLength(5);
  E_Perioda->setMaximumWidth(hx::desk::SirkaPoleCislic(E_Perioda, 5));
  E_Datz = new TVkDateEdit(detail);
  E_Datz->setObjectName(QStringLiteral("E_Datz"));
  E_Datu = new TVkDateEdit(detail);
  E_Datu->setObjectName(QStringLiteral("E_Datu"));
  E_Poznamka = new QPlainTextEdit(detail);
  E_Poznamka->setObjectName(QStringLiteral("E_Poznamka"));
  for (QWidget *w : std::initializer_list<QWidget *>{E_DisSkup, E_Dia, E_Datz, E_Datu})
    w->setMaximumWidth(150);
  form->addRow(QStringLiteral("Dis. skup.:"), E_DisSkup);
  form->addRow(QStringLiteral("Diagnóza:"), E_Dia);
  form->addRow(QStringLiteral("Název dis.:"), E_Naz);
  form->addRow(RG_TypDispenzarizace);
  auto *perioda = new QHBoxLayout;
  perioda->addWidget(E_Perioda);
  perioda->addWidget(new QLabel(QStringLiteral("(měsíce)"), detail));
  perioda->addStretch();
  form->addRow(QStringLiteral("Perioda:"), perioda);
  form->addRow(QStringLiteral("Dispen. od:"), E_Datz);
  form->addRow(QStringLiteral("Dispen. do:"), E_Datu);
  form->addRow(QStringLiteral("Poznámka:"), E_Poznamka);
  auto *dolni = new QToolBar(detail);
  dolni->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  dolni->addActions({Act_Dispenzarizace_Ulozeni, Act_Dispenzarizace_Zpet});
  pravy->addWidget(dolni);
  delic->setStretchFactor(0, 3);
  delic->setStretchFactor(1, 2);

  // Closing the code book without a choice changes nothing. Whether the field may be written is
  // checked in PouzijDispenzarniSkupinu.
  connect(E_DisSkup, &TVkComboEdit::ButtonClick, this, [this] {
    TRec_CisDispSkup s;
    if (hx::ciselniky::VyberCisDispSkup(s))
      PouzijDispenzarniSkupinu(s);
  });
  connect(E_DisSkup, &QLineEdit::textEdited, this, [this](const QString &t) {
    // setText does not emit textEdited, so writing the capitals back does not call this handler
    // again.
    E_DisSkup->setText(t.toUpper());
    // The group's values fill the empty fields of a new record.
    if (PlneniPoli || AktRezim != RezimUpravaDispenzarizace || TypOperace != OperaceNovy || t.isEmpty())
      return;
    // The code typed so far is looked up at each keystroke, and nothing happens until it matches a
    // group. Fields already filled are left alone: a diagnosis entered first stays, while an empty
    // name is taken from the group.
    TRec_CisDispSkup s;
    s.kod = t.toUpper();
    if (!NactiRec_CisDispSkup(s))
      return;
    if (E_Dia->text().isEmpty() && !s.dia.isEmpty())
      E_Dia->setText(s.dia);
    if (E_Naz->text().isEmpty() && !s.naz.isEmpty())
      E_Naz->setText(s.naz);
    if (E_Poznamka->toPlainText().isEmpty() && !s.poznamka.isEmpty())
      E_Poznamka->setPlainText(s.poznamka);
    if (E_Perioda->text().toInt() == 0 && s.perioda != 0)
      E_Perioda->setText(QString::number(s.perioda));
  });
  connect(E_Dia, &QLineEdit::textEdited, this, [this](const QString &t) { E_Dia->setText(t.toUpper()); });
  connect(E_Dia, &TVkComboEdit::ButtonClick, this, [this] {
    if (E_Dia->isEnabled() && !E_Dia->Cteni())
      hx::ciselniky::VyberKodCisMKN_ComboEdit(E_Dia);
  });
}

THX_F_DESK18::~THX_F_DESK18() = default;

void THX_F_DESK18::FrameCreate(QWidget *Form) {
  TStranaDesky::FrameCreate(Form);
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
  // The stored look replaces the widths and the hidden column set in the constructor, so it has to
  // be loaded after the model is in place.
  NactiNastaveniGridu(this, G_Dispenzarizace);
  // The width is only remembered here, because the splitter has no real size before the page is
  // shown; showEvent applies it.
  m_sirkaPrehledu = hx::desk::NactiVelikostPanelu(objectName(), QStringLiteral("Prehled_Width"), P_Left->minimumWidth());
  HX_F_DESK18_Filtr.NactiParametry(objectName());
  NastavStavPoliDispenzarizace();
}

void THX_F_DESK18::showEvent(QShowEvent *e) {
  TStranaDesky::showEvent(e);
  // The stored width is applied once the splitter has its own.
  if (m_sirkaPrehledu > 0) {
    hx::desk::RozdelSirku(qobject_cast<QSplitter *>(P_Left->parentWidget()), m_sirkaPrehledu);
    // Zero marks the width as used, so a later showing does not undo the user's own move of the
    // splitter.
    m_sirkaPrehledu = 0;
  }
}

void THX_F_DESK18::FrameDestroy() {
  UlozNastaveniGridu(this, G_Dispenzarizace);
  HX_F_DESK18_Filtr.UlozParametry(objectName());
  // A page never shown has no width of its own, and saving it would overwrite the stored one with
  // a meaningless number.
  if (BylaZobrazena())
    UlozParametr(TRec_Params{objectName(), QStringLiteral("Prehled_Width"), QString::number(P_Left->width())});
  // The lock uses the update connection and has to be dropped before that connection ends.
  m_zamek.reset();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
  TStranaDesky::FrameDestroy();
}

// Finds a detail control by its object name. UlozeniDispenzarizace uses it to reach the field
// named by a failed check, so the object names set in the constructor have to match the names the
// check returns.
QWidget *THX_F_DESK18::pole(const QString &nazev) const { return findChild<QWidget *>(nazev); }

// Aktivace and Deaktivace both take the set from here, so what is handed over on entering the page
// is the same as what is handed back on leaving.
hx::desk::TPujcenaTlacitka THX_F_DESK18::pujcenaTlacitka() const {
  return {Act_Dispenzarizace_Oprava, Act_Dispenzarizace_Novy, Act_Dispenzarizace_Zrus, Act_Dispenzarizace_Nastaveni,
          Act_Dispenzarizace_Filtr};
}

void THX_F_DESK18::Aktivace() {
  m_aktivni = true;
  hx::desk::PujcTlacitka(ParentForm, pujcenaTlacitka());
  // During an edit the list is not reloaded, so that an unfinished record is still in the detail
  // when the user returns to the page.
  if (AktRezim != RezimUpravaDispenzarizace) {
    AktRezim = RezimProhlizeniDispenzarizace;
    ZobrazDispenzarizace(Akt_Rec_Dispenzarizace);
  }
  NastavStavPoliDispenzarizace();
  ObnovAktivniPrvek();
  NastavStavAkciDispenzarizace();
}

// Leaving the page neither ends an edit nor asks about it; the lock and the typed values wait for
// the return. The question comes in UzavreniPacienta.
bool THX_F_DESK18::Deaktivace() {
  ZapamatujAktivniPrvek();
  hx::desk::VratTlacitka(ParentForm, pujcenaTlacitka());
  m_aktivni = false;
  return true;
}

bool THX_F_DESK18::UzavreniPacienta() {
  if (AktRezim != RezimUpravaDispenzarizace)
    return true;
  PrenesDopredu();
  // False means the user wants to keep the unfinished record, and nothing has been cleared yet.
  if (!ZpetDispenzarizace())
    return false;
  Rec_Dispenzarizace = {};
  zobrazDetail(Rec_Dispenzarizace);
  return true;
}

void THX_F_DESK18::AktualizaceKarty() {
  NastavStavPoliDispenzarizace();
  if (!PacientOtevren()) {
    Rec_Dispenzarizace = {};
    Akt_Rec_Dispenzarizace = {};
  }
  ZobrazDispenzarizace(Akt_Rec_Dispenzarizace);
}

// Reloads the list and puts the cursor on the record with the id of rec, or on the first row when
// it is not there, for instance because it was deleted or the filter hides it. Without an open
// patient, list and detail end up empty.
void THX_F_DESK18::ZobrazDispenzarizace(const TRec_Dispenzarizace &rec) {
  // Emptying and filling the model moves the current row, which would call radekZmenen in the
  // middle of the load. It matters doubly because rec is often Akt_Rec_Dispenzarizace itself,
  // whose id has to survive until the row is found.
  datoveZmeny = true;
  m_radky.clear();
  m_model->removeRows(0, m_model->rowCount());
  int radek = 0;
  if (PacientOtevren()) {
    const QString filtr = HX_F_DESK18_Filtr.SestavFiltrSQL();
    m_radky = hx::desk::NactiSeznamDispenzarizace(ADO_Spojeni.db(), Pacient().id, pracoviste(), filtr);
    for (int i = 0; i < m_radky.size(); ++i) {
      const TRec_Dispenzarizace &r = m_radky.at(i);
      QList<QStandardItem *> bunky;
      for (const QString &t : {r.disSkup, r.dia, r.perioda ? QString::number(r.perioda) : QString(),
                               datumTextem(r.datz), datumTextem(r.datu), r.naz})
        bunky << new QStandardItem(t);
      // Model row i and m_radky element i are the same record; aktualniRadek depends on that, so
      // both are filled in the same loop.
      m_model->appendRow(bunky);
      if (!rec.id.isNull() && r.id == rec.id)
        radek = i;
    }
    L_PrehledDispenzarizaci->setText(L_PrehledDispenzarizaciCaption +
                                     (filtr.isEmpty() ? QString() : QStringLiteral(" (výběr)")));
  }
  datoveZmeny = false;
  if (!m_radky.isEmpty()) {
    G_Dispenzarizace->setCurrentIndex(m_model->index(radek, 0));
    // Called directly as well, so the detail is filled even if setting the index brings no change
    // signal.
    radekZmenen();
    // A page in the background must not pull the focus to its list.
    if (G_Dispenzarizace->isVisible())
      G_Dispenzarizace->setFocus();
  } else {
    Akt_Rec_Dispenzarizace = {};
    Rec_Dispenzarizace = {};
    zobrazDetail(Rec_Dispenzarizace);
  }
  NastavStavAkciDispenzarizace();
}

// With no current row the index is -1 and an empty record comes back. Its null id is what
// correction and deletion test before they go on.
TRec_Dispenzarizace THX_F_DESK18::aktualniRadek() const {
  const int r = G_Dispenzarizace->currentIndex().row();
  return r >= 0 && r < m_radky.size() ? m_radky.at(r) : TRec_Dispenzarizace{};
}

// During an edit the detail holds the user's values, so a change of row must not overwrite them.
void THX_F_DESK18::radekZmenen() {
  if (datoveZmeny || !PacientOtevren() || AktRezim != RezimProhlizeniDispenzarizace)
    return;
  Akt_Rec_Dispenzarizace = aktualniRadek();
  zobrazDetail(Akt_Rec_Dispenzarizace);
  NastavStavAkciDispenzarizace();
}

void THX_F_DESK18::zobrazDetail(const TRec_Dispenzarizace &rec) {
  PlneniPoli = true;
  E_DisSkup->setText(rec.disSkup);
  E_Naz->setText(rec.naz);
  E_Dia->setText(rec.dia);
  // The position in KodyTypu is the position of the radio button: "1" selects the treated patient,
  // "2" the one only kept on record. An unknown code gives -1, so no button is selected, and
  // cteniDetailu reads that back as an empty type.
  RG_TypDispenzarizace->setItemIndex(KodyTypu.indexOf(rec.typDispenzarizace));
  E_Perioda->setText(rec.perioda ? QString::number(rec.perioda) : QString());
  E_Datz->setDatum(rec.datz);
  E_Datu->setDatum(rec.datu);
  E_Poznamka->setPlainText(rec.poznamka);
  PlneniPoli = false;
}

// Reads the detail in one fixed form, trimmed and with codes in capitals. The snapshot in
// m_puvodni is taken through it too, so a stored value with trailing blanks does not count as a
// change by the user.
TRec_Dispenzarizace THX_F_DESK18::cteniDetailu() const {
  TRec_Dispenzarizace r;
  r.disSkup = E_DisSkup->text().trimmed().toUpper();
  r.naz = E_Naz->text().trimmed();
  r.dia = E_Dia->text().trimmed().toUpper();
  const int i = RG_TypDispenzarizace->itemIndex();
  r.typDispenzarizace = i >= 0 && i < KodyTypu.size() ? KodyTypu.at(i) : QString();
  // An empty field reads as 0, and zobrazDetail shows 0 as an empty field, so a record without a
  // period passes through unchanged.
  r.perioda = qint16(E_Perioda->text().toInt());
  r.datz = E_Datz->Datum();
  r.datu = E_Datu->Datum();
  r.poznamka = E_Poznamka->toPlainText();
  return r;
}

void THX_F_DESK18::NastavStavPoliDispenzarizace() {
  const bool pacient = PacientOtevren();
  const bool uprava = AktRezim == RezimUpravaDispenzarizace;
  for (QWidget *w : std::initializer_list<QWidget *>{E_DisSkup, E_Naz, E_Dia, E_Perioda, E_Datz, E_Datu, E_Poznamka})
    w->setEnabled(pacient);
  RG_TypDispenzarizace->setEnabled(pacient && uprava);
  // The list is locked during an edit, so the current row stays the one being edited.
  G_Dispenzarizace->setEnabled(!uprava);
  for (TVkEdit *e : {E_Naz, E_Perioda})
    e->setCteni(!uprava);
  E_DisSkup->setCteni(!uprava);
  E_Dia->setCteni(!uprava);
  E_Datz->setCteni(!uprava);
  E_Datu->setCteni(!uprava);
  E_Poznamka->setReadOnly(!uprava);
}

// Depends on the current row of the list, so it has to run after the list has been filled and its
// row set.
void THX_F_DESK18::NastavStavAkciDispenzarizace() {
  const bool pacient = PacientOtevren();
  const bool uprava = AktRezim == RezimUpravaDispenzarizace;
  const bool radek = !m_radky.isEmpty() && G_Dispenzarizace->currentIndex().isValid();
  Act_Dispenzarizace_Novy->setEnabled(pacient && !uprava);
  Act_Dispenzarizace_Oprava->setEnabled(pacient && !uprava && radek);
  Act_Dispenzarizace_Zrus->setEnabled(pacient && !uprava && radek);
  Act_Dispenzarizace_Ulozeni->setEnabled(pacient && uprava);
  Act_Dispenzarizace_Zpet->setEnabled(pacient && uprava);
  Act_Dispenzarizace_Nastaveni->setEnabled(!uprava || !pacient);
  Act_Dispenzarizace_Filtr->setEnabled(!uprava || !pacient);
  Act_Dispenzarizace_Aktualizace->setEnabled(true);
}

// Akt_Rec_Dispenzarizace is left as it was, so going back from a new record returns the list to
// the row the user came from.
void THX_F_DESK18::NovaDispenzarizace() {
  if (!PacientOtevren() || AktRezim == RezimUpravaDispenzarizace || !HX_F_DM)
    return;
  HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
  m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
  // A new record has no row to lock yet, so only zahaj is called.
  m_zamek->zahaj();
  AktRezim = RezimUpravaDispenzarizace;
  TypOperace = OperaceNovy;
  NastavStavPoliDispenzarizace();
  NastavStavAkciDispenzarizace();
  Rec_Dispenzarizace = {};
  Rec_Dispenzarizace.typDispenzarizace = QStringLiteral("1");
  Rec_Dispenzarizace.datz = TDateTime::today();
  // The defaults are the treated patient, from today, with an open end.
  Rec_Dispenzarizace.datu = TDateTime::openEnd();
  zobrazDetail(Rec_Dispenzarizace);
  // The snapshot is taken after the defaults are shown, so a new record left untouched can be
  // closed without a question.
  m_puvodni = cteniDetailu();
  E_DisSkup->setFocus();
}

void THX_F_DESK18::OpravaDispenzarizace() {
  if (AktRezim == RezimUpravaDispenzarizace || !HX_F_DM)
    return;
  Akt_Rec_Dispenzarizace = aktualniRadek();
  if (Akt_Rec_Dispenzarizace.id.isNull())
    return;
  HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
  m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
  TRec_Dispenzarizace zamceny;
  const QUuid id = Akt_Rec_Dispenzarizace.id;
  // The row is locked and read in one step. The values in the list may be old by now, so the edit
  // starts from the freshly read zamceny.
  if (!m_zamek->zamkni([&] { return hx::desk::ZamkniDispenzarizaci(ADO_SpojeniUpdate.db(), id, zamceny); })) {
    m_zamek.reset();
    HX_F_DM->ZobrazInfZamceno();
    return;
  }
  AktRezim = RezimUpravaDispenzarizace;
  TypOperace = OperaceOprava;
  NastavStavPoliDispenzarizace();
  NastavStavAkciDispenzarizace();
  Akt_Rec_Dispenzarizace = zamceny;
  zobrazDetail(zamceny);
  m_puvodni = cteniDetailu();
  E_DisSkup->setFocus();
}

// Checks the detail, writes it under the lock and returns to browsing. After a failed check or a
// failed write it returns false with the edit still open and the typed values in place.
bool THX_F_DESK18::UlozeniDispenzarizace() {
  if (AktRezim != RezimUpravaDispenzarizace || !m_zamek)
    return false;
  Rec_Dispenzarizace = cteniDetailu();
  const bool novy = TypOperace == OperaceNovy;
  // The detail has no field for patient or id. A new record belongs to the open patient and gets a
  // null id; a correction keeps both from the locked row.
  Rec_Dispenzarizace.pacId = novy ? Pacient().id : Akt_Rec_Dispenzarizace.pacId;
  Rec_Dispenzarizace.pracoviste = pracoviste();
  Rec_Dispenzarizace.id = novy ? QUuid() : Akt_Rec_Dispenzarizace.id;
  const hx::desk::ChybaUdaju chyba =
      hx::desk::KontrolaDispenzarizace(ADO_Spojeni.db(), Rec_Dispenzarizace, Rec_Dispenzarizace.id);
  if (!chyba.ok()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), chyba.text});
    // The check may name no existing control, so the result is tested before it gets the focus.
    if (QWidget *w = pole(chyba.pole))
      w->setFocus();
    return false;
  }
  try {
    m_zamek->obnov();
    hx::desk::ZapisDispenzarizace(ADO_SpojeniUpdate.db(), Rec_Dispenzarizace, novy);
    m_zamek->potvrd();
  } catch (const std::exception &e) {
    // The edit goes on under a new transaction of its own, so that it can be saved again.
    m_zamek->uvolni();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení dispenzarizace"),
                                QStringLiteral("Při pokusu o uložení dispenzarizace došlo k chybě!\n") +
                                    QString::fromUtf8(e.what()) + QStringLiteral("\n\nDispenzarizace nebyla uložena!")});
    if (novy)
      m_zamek->zahaj();
    else {
      const QUuid id = Rec_Dispenzarizace.id;
      TRec_Dispenzarizace zamceny;
      if (!m_zamek->zamkni([&] { return hx::desk::ZamkniDispenzarizaci(ADO_SpojeniUpdate.db(), id, zamceny); }))
        m_zamek->zahaj();
    }
    return false;
  }
  Akt_Rec_Dispenzarizace = Rec_Dispenzarizace;
  ukonciUpravu();
  return true;
}

// The common end of saving and going back. The lock goes before its connection, and the mode
// changes before the list is reloaded, because radekZmenen does nothing while the mode is still
// editing.
void THX_F_DESK18::ukonciUpravu() {
  m_zamek.reset();
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
  AktRezim = RezimProhlizeniDispenzarizace;
  // Also enables the list again; a disabled widget could not take the focus set at the end.
  NastavStavPoliDispenzarizace();
  ZobrazDispenzarizace(Akt_Rec_Dispenzarizace);
  G_Dispenzarizace->setFocus();
}

// Only a real difference counts: text typed and then taken back leaves the record unchanged.
bool THX_F_DESK18::rozepsano() const { return !stejne(cteniDetailu(), m_puvodni); }

// True means that no edit is open any more, also when there was none. The user is asked only when
// something would be lost.
bool THX_F_DESK18::ZpetDispenzarizace() {
  if (AktRezim != RezimUpravaDispenzarizace)
    return true;
  if (rozepsano() &&
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Uzavření rozepsané dispenzarizace"),
                                  QStringLiteral("Opravdu si přejete uzavřít rozepsanou dispenzarizaci bez uložení?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return false;
  ukonciUpravu();
  return true;
}

void THX_F_DESK18::ZruseniDispenzarizace() {
  if (AktRezim == RezimUpravaDispenzarizace || !HX_F_DM)
    return;
  Akt_Rec_Dispenzarizace = aktualniRadek();
  if (Akt_Rec_Dispenzarizace.id.isNull())
    return;
  const int radek = G_Dispenzarizace->currentIndex().row();
  // Chooses the row to stand on after a deletion: the next one, else the previous one, else an
  // empty record. With rows 0 to 4, deleting row 2 goes to row 3 and deleting row 4 goes to row 3;
  // deleting the only row leaves nothing. It reads m_radky, so it has to be called before the list
  // is reloaded.
  const auto soused = [this, radek] {
    if (radek + 1 < m_radky.size())
      return m_radky.at(radek + 1);
    return radek > 0 ? m_radky.at(radek - 1) : TRec_Dispenzarizace{};
  };
  HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
  {
    // A local lock is enough, since deletion does not enter the edit mode. The block ends its life
    // before the connection is closed below.
    hx::data::ZamekRadku zamek(ADO_SpojeniUpdate.db());
    TRec_Dispenzarizace zamceny;
    const QUuid id = Akt_Rec_Dispenzarizace.id;
    if (!zamek.zamkni([&] { return hx::desk::ZamkniDispenzarizaci(ADO_SpojeniUpdate.db(), id, zamceny); })) {
      HX_F_DM->ZobrazInfZamceno();
      // When the row cannot be locked, nothing is deleted and the cursor moves to the neighbour.
      Akt_Rec_Dispenzarizace = soused();
    } else if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Zrušení dispenzarizace"),
                                           QStringLiteral("Opravdu si přejete zrušit vybranou dispenzarizaci?"),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
      // The question above is answered while the row is locked, so the record deleted is the one
      // the user was asked about. After "No" Akt_Rec_Dispenzarizace is unchanged and the reload
      // returns to the same row.
      hx::data::spust(ADO_SpojeniUpdate.db(), QStringLiteral("delete from Dispenzarizace where id = ?"),
                      {id.toString(QUuid::WithoutBraces)});
      zamek.potvrd();
      Akt_Rec_Dispenzarizace = soused();
    }
  }
  HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
  ZobrazDispenzarizace(Akt_Rec_Dispenzarizace);
  G_Dispenzarizace->setFocus();
}

// The action is enabled at all times, so the conditions are tested here: without a patient, with
// an empty list or during an edit it does nothing.
void THX_F_DESK18::AktualizacePrehleduDispenzarizace() {
  if (!PacientOtevren() || m_radky.isEmpty() || AktRezim == RezimUpravaDispenzarizace)
    return;
  ZobrazDispenzarizace(aktualniRadek());
}

void THX_F_DESK18::NastaveniPrehledu() {
  Vytvor_HX_F_SYS01();
  if (HX_F_SYS01)
    HX_F_SYS01->ZmenaNastaveniPrehledu(G_Dispenzarizace, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  Uvolni_HX_F_SYS01();
}

void THX_F_DESK18::NastaveniVyberu() {
  auto *dialog = new THX_F_DESK181(this);
  const bool ok = dialog->FiltrVysledky(HX_F_DESK18_Filtr);
  // Deleting the dialog also stores its window position, which its destructor does.
  delete dialog;
  // The reload tries to keep the current record; if the new filter leaves it out, the first row is
  // taken.
  if (ok)
    ZobrazDispenzarizace(aktualniRadek());
}

// Takes over a group picked from the code book. Unlike typing the code, it also works when an
// existing record is being corrected, and the group's name replaces one already entered.
// Diagnosis, period and note are filled only where empty.
void THX_F_DESK18::PouzijDispenzarniSkupinu(const TRec_CisDispSkup &s) {
  if (!E_DisSkup->isEnabled() || E_DisSkup->Cteni())
    return;
  E_DisSkup->setText(s.kod);
  // setText does not emit textEdited, so it is sent by hand and the pick passes through the same
  // handler as typed text.
  Q_EMIT E_DisSkup->textEdited(s.kod);
  if (E_Dia->text().isEmpty() && !s.dia.isEmpty())
    E_Dia->setText(s.dia);
  if (!s.naz.isEmpty())
    E_Naz->setText(s.naz);
  if (E_Perioda->text().toInt() == 0 && s.perioda != 0)
    E_Perioda->setText(QString::number(s.perioda));
  if (E_Poznamka->toPlainText().isEmpty() && !s.poznamka.isEmpty())
    E_Poznamka->setPlainText(s.poznamka);
  E_DisSkup->selectAll();
  E_DisSkup->setFocus();
}

// --- the filter dialog

THX_F_DESK181::THX_F_DESK181(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK181"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Přehled dispenzarizací - výběr"));
  auto *l = new QVBoxLayout(this);
  auto *skupina = new QGroupBox(QStringLiteral("Výběr dispenzarizací dle platnosti"), this);
  auto *g = new QVBoxLayout(skupina);
  RB_Platnosti1 = new QRadioButton(QStringLiteral("Všechny dispenzarizace"), skupina);
  RB_Platnosti1->setObjectName(QStringLiteral("RB_Platnosti1"));
  RB_Platnosti2 = new QRadioButton(QStringLiteral("Platné k zadanému dni"), skupina);
  RB_Platnosti2->setObjectName(QStringLiteral("RB_Platnosti2"));
  CB_Dnes = new QCheckBox(QStringLiteral("Dnes"), skupina);
  CB_Dnes->setObjectName(QStringLiteral("CB_Dnes"));
  E_Platnost = new TVkDateEdit(skupina);
  E_Platnost->setObjectName(QStringLiteral("E_Platnost"));
  auto *den = new QHBoxLayout;
  den->addWidget(new QLabel(QStringLiteral("Platnost ke dni:"), skupina));
  den->addWidget(E_Platnost);
  den->addWidget(CB_Dnes);
  g->addWidget(RB_Platnosti1);
  g->addWidget(RB_Platnosti2);
  g->addLayout(den);
  l->addWidget(skupina);
  hx::ui::PridejTlacitkaOkZavrit(this, l);
  // The dependent controls follow the choice while the dialog is open.
  const auto stav = [this] {
    CB_Dnes->setEnabled(RB_Platnosti2->isChecked());
    E_Platnost->setEnabled(RB_Platnosti2->isChecked() && !CB_Dnes->isChecked());
  };
  // Both controls call the same function, because the date field depends on both: it is open only
  // for validity on a given day with "Dnes" unticked.
  connect(RB_Platnosti2, &QRadioButton::toggled, this, stav);
  connect(CB_Dnes, &QCheckBox::toggled, this, stav);
  // Read here and written by the destructor, so each opening of the dialog starts where the last
  // one was closed.
  NactiPoziciOkna(this, true);
}

THX_F_DESK181::~THX_F_DESK181() { UlozPoziciOkna(this, true); }

// The caller's filter changes only after "OK". The new values then apply at the next load of the
// list, which NastaveniVyberu starts.
bool THX_F_DESK181::FiltrVysledky(THX_F_DESK18_Filtr &filtr) {
  (filtr.TypPlatnosti == 2 ? RB_Platnosti2 : RB_Platnosti1)->setChecked(true);
  CB_Dnes->setChecked(filtr.PlatnostDnes);
  // Set by hand, because toggled is not sent when a button or box already has the wanted value.
  CB_Dnes->setEnabled(filtr.TypPlatnosti == 2);
  E_Platnost->setEnabled(filtr.TypPlatnosti == 2 && !filtr.PlatnostDnes);
  // A filter that follows today, or one with no day stored yet, offers today's date; otherwise the
  // stored day comes back.
  E_Platnost->setDatum(filtr.PlatnostDnes || filtr.PlatnostDne.days() <= 0 ? TDateTime::today() : filtr.PlatnostDne);
  if (ShowModal() != mrOk)
    return false;
  filtr.TypPlatnosti = RB_Platnosti2->isChecked() ? 2 : 1;
  filtr.PlatnostDnes = CB_Dnes->isChecked();
  filtr.PlatnostDne = E_Platnost->Datum();
  return true;
}

namespace hx::desk {

void RegistrujStranuDispenzarizace() {
  // The page is created by its class name, so this string has to stay the same as the one the page
  // is requested by.
  tovarnyStran().insert(QStringLiteral("THX_F_DESK18"), [](QWidget *p) { return new THX_F_DESK18(p); });
}

} // namespace hx::desk
