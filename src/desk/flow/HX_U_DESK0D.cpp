// The day list of an appointment book: its rows and colours, the book and day choice, and its operations.
#include "desk/flow/HX_U_DESK0D.h"

#include "desk/sluzby_desky.h"
#include "desk/flow/HX_U_OBJ03.h"
#include "desk/flow/HX_U_OBJ04.h"
#include "desk/flow/HX_U_OBJ06.h"

#include "print/HX_U_REP102.h"
#include "print/HX_U_REP81.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboBox.h"
#include "desk/flow/akce_oken.h"
#include "desk/flow/knihy_oken.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace hx::objednavky;

namespace hx::objednavky {

namespace {
// One column of the day list: pole and titulek both go to HlavickaSloupce, which makes the header
// from them.
struct Sloupec {
  const char *pole;
  const char *titulek;
};
// The position in this array is the column number used elsewhere: by the switch in ModelDne::data,
// by the widths and the hidden column 6 in the frame's constructor, and by postavNa, which selects
// column 1. A column inserted or moved here must be moved in those places too.
const Sloupec kSloupce[] = {{"chyba", "!"},        {"dobaTxt", "Doba"},       {"pacient", "Pacient"},
                            {"textOsetreni", "Ošetření"}, {"lekar", "Lékař"}, {"poznamka", "Poznámka"},
                            {"telefon", "Telefon"}, {"sms", "SMS"}};
} // namespace

// The reset makes the view drop its current row, so a caller has to choose one again afterwards.
// NactiObjednavkyDne does that through postavNa.
void ModelDne::nastav(TTabObjednavky radky) {
  beginResetModel();
  m_radky = std::move(radky);
  endResetModel();
}

// A valid parent has no children, which keeps the model a flat table. The column count follows the
// size of kSloupce.
int ModelDne::rowCount(const QModelIndex &r) const { return r.isValid() ? 0 : int(m_radky.size()); }
int ModelDne::columnCount(const QModelIndex &r) const { return r.isValid() ? 0 : int(std::size(kSloupce)); }

QVariant ModelDne::data(const QModelIndex &i, int role) const {
  const TRadekObjednavky &r = m_radky[i.row()];
  if (role == Qt::ForegroundRole) {
    // The row's colour comes as text and depends on the evaluation parameters in HX_F_DM. Without
    // HX_F_DM, or when the text gives no valid colour, an empty value is returned and the view
    // paints its default colour.
    const QColor c = HX_F_DM ? BarvaZTextu(TextBarvyRadku(r, HX_F_DM->Rec_Param_HodnoceniObjednavek)) : QColor();
    return c.isValid() ? QVariant(c) : QVariant();
  }
  if (role == Qt::TextAlignmentRole && i.column() == 0)
    return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole)
    return {};
  switch (i.column()) {
  case 0: return r.chyba;
  case 1: return r.dobaTxt;
  case 2: return r.pacient;
  case 3: return r.textOsetreni;
  case 4: return r.lekar;
  // Only the displayed note is cut to 100 characters; the row keeps the whole text, and zmenaRadku
  // builds its record from the row.
  case 5: return r.poznamka.left(100);
  case 6: return r.telefon;
  default: return r.sms;
  }
}

QVariant ModelDne::headerData(int s, Qt::Orientation o, int role) const {
  return o == Qt::Horizontal ? HlavickaSloupce(kSloupce[s].pole, kSloupce[s].titulek, role) : QVariant();
}

} // namespace hx::objednavky

THX_F_DESK0D::THX_F_DESK0D(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HX_FR_DESK0D"));
  const auto akce = [this](const char *nazev, const QString &text, const QKeySequence &k = {}) {
    return VytvorAkci(this, nazev, text, k);
  };
  Act_NovaObjednavka = akce("Act_NovaObjednavka", QStringLiteral("Nová objednávka"), Qt::Key_F4);
  Act_OpravaObjednavky = akce("Act_OpravaObjednavky", QStringLiteral("Oprava objednávky"), Qt::Key_F3);
  Act_ZruseniObjednavky = akce("Act_ZruseniObjednavky", QStringLiteral("Zrušení objednávky"), Qt::Key_F5);
  Act_ObjednaciKalendar = akce("Act_ObjednaciKalendar", QStringLiteral("Objednací kalendář"));
  Act_Vyhledani = akce("Act_Vyhledani", QStringLiteral("Vyhledání objednávky"), QKeySequence(Qt::CTRL | Qt::Key_H));
  Act_TiskRozpisu = akce("Act_TiskRozpisu", QStringLiteral("Tisk rozpisu"));
  Act_ObjednavkaSMSPripomenuti = akce("Act_ObjednavkaSMSPripomenuti", QStringLiteral("SMS - Připomenutí"));
  Act_ObjednavkyHromadneSMSPripomenuti =
      akce("Act_ObjednavkyHromadneSMSPripomenuti", QStringLiteral("SMS - Připomenutí všem"));
  Act_ObjednavkyZruseniSMS = akce("Act_ObjednavkyZruseniSMS", QStringLiteral("Zrušení SMS připomenutí"));
  Act_ObjednavkyAktualizace = akce("Act_ObjednavkyAktualizace", QStringLiteral("Aktualizovat"));
  Act_NastaveniPrehledu = akce("Act_NastaveniPrehledu", QStringLiteral("Nastavení přehledu"));
  Act_NastaveniHodnoceni = akce("Act_NastaveniHodnoceni", QStringLiteral("Nastavení hodnocení"));
  Act_NastaveniHodnoceni->setEnabled(false);
  connect(Act_NovaObjednavka, &QAction::triggered, this, &THX_F_DESK0D::NovaObjednavka);
  connect(Act_OpravaObjednavky, &QAction::triggered, this, &THX_F_DESK0D::OpravaObjednavky);
  connect(Act_ZruseniObjednavky, &QAction::triggered, this, &THX_F_DESK0D::ZrusitObjednavku);
  connect(Act_ObjednaciKalendar, &QAction::triggered, this, &THX_F_DESK0D::ObjednaciKalendar);
  connect(Act_Vyhledani, &QAction::triggered, this, &THX_F_DESK0D::Vyhledani);
  connect(Act_TiskRozpisu, &QAction::triggered, this, &THX_F_DESK0D::TiskRozpisu);
  connect(Act_ObjednavkaSMSPripomenuti, &QAction::triggered, this, &THX_F_DESK0D::SMSPripomenuti);
  connect(Act_ObjednavkyHromadneSMSPripomenuti, &QAction::triggered, this, &THX_F_DESK0D::HromadneSMSPripomenuti);
  connect(Act_ObjednavkyZruseniSMS, &QAction::triggered, this, &THX_F_DESK0D::ZrusitSMSPripomenuti);
  // Passing the current id brings the refreshed list back to the same appointment, even if it has
  // moved to another row.
  connect(Act_ObjednavkyAktualizace, &QAction::triggered, this, [this] { NactiObjednavkyDne(Akt_Rec_Objednavky.id); });
  connect(Act_NastaveniPrehledu, &QAction::triggered, this, [this] {
    Vytvor_HX_F_SYS01();
    if (HX_F_SYS01)
      HX_F_SYS01->ZmenaNastaveniPrehledu(G_Objednavky, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    Uvolni_HX_F_SYS01();
  });

  auto *l = new QHBoxLayout(this);
  auto *levy = new QVBoxLayout;
  auto *f = new QFormLayout;
  CB_ObjednaciKnihy = new TVkComboBox(this);
  CB_ObjednaciKnihy->setObjectName(QStringLiteral("CB_ObjednaciKnihy"));
  f->addRow(QStringLiteral("Objednací kniha:"), CB_ObjednaciKnihy);
  E_DatObjednani = new TVkDateEdit(this);
  E_DatObjednani->setObjectName(QStringLiteral("E_DatObjednani"));
  f->addRow(QStringLiteral("Den objednání:"), E_DatObjednani);
  levy->addLayout(f);
  E_Kalendar = new QCalendarWidget(this);
  E_Kalendar->setObjectName(QStringLiteral("E_Kalendar"));
  E_Kalendar->setLocale(QLocale(QLocale::Czech));
  E_Kalendar->setFirstDayOfWeek(Qt::Monday);
  E_Kalendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
  levy->addWidget(E_Kalendar);
  levy->addStretch();
  l->addLayout(levy);

  auto *pravy = new QVBoxLayout;
  m_model = new ModelDne(this);
  G_Objednavky = new TVkDBGrid(this);
  G_Objednavky->setObjectName(QStringLiteral("G_Objednavky"));
  G_Objednavky->setModel(m_model);
  G_Objednavky->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Objednavky->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Objednavky->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Objednavky->verticalHeader()->hide();
  // Pairs of column number and width. They are set before FrameCreate calls NactiNastaveniGridu
  // for the same grid, so they serve as the starting layout.
  for (const auto &[s, w] : {std::pair{0, 24}, {1, 100}, {2, 200}, {3, 160}, {4, 120}, {5, 160}, {6, 100}, {7, 150}})
    G_Objednavky->NastavSirkuSloupce(s, w);
  G_Objednavky->NastavViditelnostSloupce(6, false);
  G_Objednavky->setContextMenuPolicy(Qt::CustomContextMenu);
  PM_Objednavky = new QMenu(this);
  PM_Objednavky->setObjectName(QStringLiteral("PM_Objednavky"));
  PM_Objednavky->addActions({Act_ObjednavkaSMSPripomenuti, Act_ObjednavkyHromadneSMSPripomenuti, Act_ObjednavkyZruseniSMS});
  PM_Objednavky->addSeparator();
  PM_Objednavky->addActions({Act_ObjednavkyAktualizace, Act_NastaveniPrehledu});
  PM_Objednavky->addSeparator();
  PM_Objednavky->addAction(Act_NastaveniHodnoceni);
  connect(G_Objednavky, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PM_Objednavky->popup(G_Objednavky->viewport()->mapToGlobal(p)); });
  // A double click books only into free time; on a row with an appointment it does nothing. The
  // slot is called directly, which would bypass a disabled action, so isEnabled is tested here to
  // keep past days closed to new bookings.
  connect(G_Objednavky, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
    if (i.isValid() && Radky()[i.row()].jeVolnyCas() && Act_NovaObjednavka->isEnabled())
      NovaObjednavka();
  });
  pravy->addWidget(G_Objednavky, 1);
  auto *tl = new QHBoxLayout;
  for (QAction *a : {Act_NovaObjednavka, Act_OpravaObjednavky, Act_ZruseniObjednavky, Act_ObjednaciKalendar, Act_Vyhledani,
                     Act_TiskRozpisu}) {
    tl->addWidget(TlacitkoAkce(this, a));
  }
  tl->addStretch();
  pravy->addLayout(tl);
  l->addLayout(pravy, 1);

  // The activated signal comes only from the user's choice, not from a selection set by code. Code
  // that changes the book must therefore call zmenaKnihy itself, as FrameCreate does, or refresh
  // the book's data as Zobraz does.
  connect(CB_ObjednaciKnihy, &QComboBox::activated, this, &THX_F_DESK0D::zmenaKnihy);
  // Reacts only to a date the user edits in the field: changes made by code (m_plneni), changes
  // without focus and an empty date are ignored. While the calendar is brought into line, m_plneni
  // silences its handler, so the day is loaded once and not twice.
  connect(E_DatObjednani, &QDateEdit::dateChanged, this, [this] {
    if (m_plneni || !E_DatObjednani->hasFocus() || E_DatObjednani->JePrazdne())
      return;
    AktDatumObjednani = E_DatObjednani->Datum().toDate();
    m_plneni = true;
    E_Kalendar->setSelectedDate(AktDatumObjednani);
    m_plneni = false;
    NactiObjednavkyDne();
  });
  // The mirror of the date field's handler: the calendar leads, the field follows under m_plneni,
  // and one load is made.
  connect(E_Kalendar, &QCalendarWidget::selectionChanged, this, [this] {
    if (m_plneni)
      return;
    AktDatumObjednani = E_Kalendar->selectedDate();
    m_plneni = true;
    E_DatObjednani->setDatum(TDateTime::fromDate(AktDatumObjednani));
    m_plneni = false;
    NactiObjednavkyDne();
  });
  // Must stay after setModel, because setting a model gives the view a new selection model and a
  // connection to the previous one would no longer report row changes.
  connect(G_Objednavky->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &THX_F_DESK0D::zmenaRadku);
}

THX_F_DESK0D::~THX_F_DESK0D() = default;

// Prepares the connections and the list of books first, then chooses the book and today's date,
// and loads the day once at the end through zmenaKnihy. The two date controls are filled under
// m_plneni, since otherwise the calendar's handler could load a day before the book is known.
void THX_F_DESK0D::FrameCreate(QWidget *host) {
  ParentForm = host;
  PripravKnihy(this, ADO_Spojeni, CisKnihy, nullptr, QStringLiteral("Objednávky"));
  OtevriSpojeniZapisu(ADO_Spojeni_Update);
  if (ParentForm)
    NactiNastaveniGridu(ParentForm, G_Objednavky);
  Napln_ComboBox(CisKnihy, CB_ObjednaciKnihy);
  // The default book is preferred; when none is set, the first book of the list is taken.
  const QString kod = CisKnihy.VychoziKod.isEmpty() ? CisKnihy.ZjistiKod_Index(0) : CisKnihy.VychoziKod;
  NastavKod_ComboBox(CisKnihy, CB_ObjednaciKnihy, kod);
  AktDatumObjednani = QDate::currentDate();
  m_plneni = true;
  E_DatObjednani->setDatum(TDateTime::fromDate(AktDatumObjednani));
  E_Kalendar->setSelectedDate(AktDatumObjednani);
  m_plneni = false;
  zmenaKnihy();
}

// The grid layout is stored under the same ParentForm that FrameCreate read it with. The
// connections are ended through HX_F_DM, so this is left out when that object no longer exists.
void THX_F_DESK0D::FrameDestroy() {
  if (ParentForm)
    UlozNastaveniGridu(ParentForm, G_Objednavky);
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni_Update);
  }
}

// Rebuilds the choice of books and tries to keep the current one. The code is remembered first
// because refilling the combo box loses the selection. The day is reloaded only if the selection
// ended on a different book; otherwise the list and its current row stay as they are.
void THX_F_DESK0D::ZmenaPrirazeni() {
  const QString kod = AktObjednaciKniha;
  ObnovKnihy(this, ADO_Spojeni, CisKnihy, QStringLiteral("Objednávky"));
  Napln_ComboBox(CisKnihy, CB_ObjednaciKnihy);
  NastavKod_ComboBox(CisKnihy, CB_ObjednaciKnihy, KodKnihyProCombo(CisKnihy, kod));
  if (ZjistiKod_ComboBox(CisKnihy, CB_ObjednaciKnihy) != kod)
    zmenaKnihy();
}

void THX_F_DESK0D::chyba(const QString &titulek, const QString &text) {
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, text});
}

// Keeps the book's id and working hours in members so that a mere change of day need not read them
// again. They must be read before NactiObjednavkyDne, because SestavDen builds the day from both.
void THX_F_DESK0D::zmenaKnihy() {
  AktObjednaciKniha = ZjistiKod_ComboBox(CisKnihy, CB_ObjednaciKnihy);
  try {
    AktObjednaciKnihaId = KnihaDleKodu(ADO_Spojeni.db(), AktObjednaciKniha).id;
    TabPracovniDoba = NactiPracovniDobu(ADO_Spojeni.db(), AktObjednaciKnihaId);
  } catch (const EHX_Databaze &e) {
    chyba(QStringLiteral("Objednávky"), e.zprava());
  }
  NactiObjednavkyDne();
}

int THX_F_DESK0D::AktualniRadek() const { return G_Objednavky->currentIndex().isValid() ? G_Objednavky->currentIndex().row() : -1; }

// Builds the day from the current book, date and working hours, then selects a row by naId or,
// failing that, by naRadek. After a database error the list is shown empty, so rows of the
// previous day are not left under the new date.
void THX_F_DESK0D::NactiObjednavkyDne(const QUuid &naId, int naRadek) {
  TTabObjednavky radky;
  try {
    radky = SestavDen(ADO_Spojeni.db(), AktObjednaciKnihaId, AktDatumObjednani, TabPracovniDoba);
  } catch (const EHX_Databaze &e) {
    chyba(QStringLiteral("Objednávky"), e.zprava());
  }
  // While the rows are being exchanged, m_plneni makes zmenaRadku return at once, so no record is
  // taken from a half-changed list.
  m_plneni = true;
  m_model->nastav(radky);
  m_plneni = false;
  postavNa(naId, naRadek);
}

// Chooses the current row in three steps: the row with the id, then the given row number, then the
// first row. With 5 rows and an id that is not found, radek 3 selects row 3, while radek 7 is out
// of range and selects row 0. A null id skips the search, so it cannot match a row that has no id
// itself.
void THX_F_DESK0D::postavNa(const QUuid &id, int radek) {
  int r = -1;
  if (!id.isNull())
    for (int i = 0; i < Radky().size(); ++i)
      if (Radky()[i].id == id)
        r = i;
  if (r < 0 && radek >= 0 && radek < Radky().size())
    r = radek;
  if (r < 0 && !Radky().isEmpty())
    r = 0;
  if (r >= 0)
    G_Objednavky->setCurrentIndex(m_model->index(r, 1));
  // Called directly because an empty day selects nothing and sends no signal; the current record
  // must still be cleared and the actions set.
  zmenaRadku();
}

// Makes Akt_Rec_Objednavky a copy of the current row, or an empty record with a null id when there
// is none. The other methods take that null id to mean that no appointment is selected.
void THX_F_DESK0D::zmenaRadku() {
  if (m_plneni)
    return;
  const int r = AktualniRadek();
  Akt_Rec_Objednavky = r >= 0 && r < Radky().size() ? ZaznamRadku(Radky()[r]) : TRec_Objednavky{};
  UmozniZakazFunkce();
}

void THX_F_DESK0D::UmozniZakazFunkce() {
  // Only dates are compared, so the whole of today still counts as open, including hours already
  // gone. For yesterday, new, change and cancel are all disabled; for today with no appointment
  // selected, only new is enabled.
  const bool minulost = AktDatumObjednani < QDate::currentDate();
  const bool objednavka = !Akt_Rec_Objednavky.id.isNull();
  Act_NovaObjednavka->setEnabled(!minulost);
  Act_OpravaObjednavky->setEnabled(!minulost && objednavka);
  Act_ZruseniObjednavky->setEnabled(!minulost && objednavka);
  // Both reminder actions depend on a dialog being supplied by dialogPripomenuti, as the sending
  // methods pass it on.
  const bool sms = bool(dialogPripomenuti());
  Act_ObjednavkaSMSPripomenuti->setEnabled(sms);
  Act_ObjednavkyHromadneSMSPripomenuti->setEnabled(sms);
}

// Moves the frame to a given book, day and appointment with a single load. It does not go through
// zmenaKnihy, which would load the day without naId, so the code, the id and the working hours of
// the book are all set here and must stay in step.
void THX_F_DESK0D::Zobraz(const QUuid &kniha, QDate den, const QUuid &naId) {
  const TRec_CisObjednaciKnihy k = KnihaDleId(ADO_Spojeni.db(), kniha);
  NastavKod_ComboBox(CisKnihy, CB_ObjednaciKnihy, k.kod);
  AktObjednaciKniha = k.kod;
  AktObjednaciKnihaId = k.id;
  AktDatumObjednani = den;
  m_plneni = true;
  E_DatObjednani->setDatum(TDateTime::fromDate(den));
  E_Kalendar->setSelectedDate(den);
  m_plneni = false;
  try {
    TabPracovniDoba = NactiPracovniDobu(ADO_Spojeni.db(), AktObjednaciKnihaId);
  } catch (const EHX_Databaze &e) {
    chyba(QStringLiteral("Objednávky"), e.zprava());
  }
  NactiObjednavkyDne(naId);
}

// Follows the stored record to its own book and day, which need not be the ones shown before, and
// selects it there.
void THX_F_DESK0D::poUlozeni(const TRec_Objednavky &rec) {
  Zobraz(rec.knihaId, rec.zacatekOsetreni.toDate(), rec.id);
}

// The dialog form exists only for this call and is released before the list is reloaded. If the
// user gives up, the list is left untouched.
void THX_F_DESK0D::novaSPredvyplnenim(TRec_Objednavky rec) {
  Vytvor_HX_F_OBJ03();
  const bool ok = HX_F_OBJ03 && HX_F_OBJ03->NovaObjednavka(rec);
  Uvolni_HX_F_OBJ03();
  if (ok)
    poUlozeni(rec);
}

void THX_F_DESK0D::NovaObjednavka() {
  TRec_Objednavky rec;
  rec.knihaId = AktObjednaciKnihaId;
  rec.pacId = hx::desk::PacientDesky().id;
  const int r = AktualniRadek();
  if (r >= 0 && r < Radky().size() && Radky()[r].jeVolnyCas()) {
    // The day comes from the frame and only the time from the row: free time starting at 09:30
    // gives 09:30 on the shown day, together with that row's length. On any other row just the day
    // is filled in.
    rec.zacatekOsetreni = TDateTime::fromDateTime(QDateTime(AktDatumObjednani, Radky()[r].zacatek.time()));
    rec.dobaOsetreni = Radky()[r].dobaOsetreni;
  } else {
    rec.zacatekOsetreni = TDateTime::fromDate(AktDatumObjednani);
  }
  novaSPredvyplnenim(rec);
}

void THX_F_DESK0D::ObjednaniPacienta() { NovaObjednavka(); }

void THX_F_DESK0D::ObjednaniPacienta(const TRec_Objednavky &rec) {
  TRec_Objednavky r = rec;
  // Only a missing book is filled in; the patient, day and time stay as the caller gave them.
  if (r.knihaId.isNull())
    r.knihaId = AktObjednaciKnihaId;
  novaSPredvyplnenim(r);
}

void THX_F_DESK0D::OpravaObjednavky() {
  if (Akt_Rec_Objednavky.id.isNull())
    return;
  // The dialog works on a copy, so Akt_Rec_Objednavky keeps matching the selected row when the
  // change is abandoned.
  TRec_Objednavky rec = Akt_Rec_Objednavky;
  Vytvor_HX_F_OBJ03();
  const bool ok = HX_F_OBJ03 && HX_F_OBJ03->OpravaObjednavky(rec);
  Uvolni_HX_F_OBJ03();
  if (ok)
    poUlozeni(rec);
}

// Locks the row first, asks afterwards and invalidates last, all in one transaction. Holding the
// lock during the question keeps another user from changing the appointment while this one
// decides. The answer No commits with nothing changed, and the list returns to the same row.
void THX_F_DESK0D::ZrusitObjednavku() {
  if (!hx::session::MaPravo(QStringLiteral("OBJ"), OpravneniZruseni, QStringLiteral("Objednávky")))
    return;
  if (Akt_Rec_Objednavky.id.isNull())
    return;
  const QUuid id = Akt_Rec_Objednavky.id;
  QUuid dalsi = id;
  const QSqlDatabase db = ADO_Spojeni_Update.db();
  try {
    hx::data::Transakce t(db);
    QSqlRecord r;
    bool zamceno = false;
    try {
      zamceno = hx::data::zamkniRadek(db, QStringLiteral("Objednavky"), QStringLiteral("id"), id.toString(QUuid::WithoutBraces), r);
    } catch (const EHX_Databaze &e) {
      if (!e.jeZamceno())
        throw;
    }
    if (!zamceno) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      // The lock was not obtained, so the list is read again to show the present state, and the
      // method leaves before the commit.
      NactiObjednavkyDne();
      G_Objednavky->setFocus();
      return;
    }
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Zrušení objednávky"),
                                    QStringLiteral("Opravdu si přejete zrušit vybranou objednávku?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
      // The next row's id is taken now, because the cancelled one may be gone after the reload.
      // With 5 rows, cancelling row 2 moves to the id of row 3; cancelling row 4 gives a null id,
      // and postavNa falls back from it.
      const int radek = AktualniRadek();
      dalsi = radek + 1 < Radky().size() ? Radky()[radek + 1].id : QUuid();
      ZneplatniObjednavku(db, id, HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString());
    }
    t.commit();
  } catch (const EHX_Databaze &e) {
    chyba(QStringLiteral("Zrušení objednávky"), e.zprava());
  }
  NactiObjednavkyDne(dalsi);
  G_Objednavky->setFocus();
}

void THX_F_DESK0D::ObjednaciKalendar() {
  // The shown book and day are passed as the starting point, and the same variables then bring
  // back the chosen ones.
  QUuid kniha = AktObjednaciKnihaId;
  TDateTime den = TDateTime::fromDate(AktDatumObjednani);
  Vytvor_HX_F_OBJ04();
  const bool ok = HX_F_OBJ04 && HX_F_OBJ04->VyberObjednaciProstor(kniha, den);
  Uvolni_HX_F_OBJ04();
  if (ok)
    Zobraz(kniha, den.toDate());
}

void THX_F_DESK0D::Vyhledani() {
  QUuid kniha = AktObjednaciKnihaId;
  TRec_Objednavky rec;
  Vytvor_HX_F_OBJ06();
  const bool ok = HX_F_OBJ06 && HX_F_OBJ06->VyhledejObjednavku(kniha, rec);
  Uvolni_HX_F_OBJ06();
  // A found record without a book is shown in the book the search was made with.
  if (ok)
    Zobraz(rec.knihaId.isNull() ? kniha : rec.knihaId, rec.zacatekOsetreni.toDate(), rec.id);
}

void THX_F_DESK0D::ZobrazObjednavku(const TRec_Objednavky &rec) { Zobraz(rec.knihaId, rec.zacatekOsetreni.toDate(), rec.id); }

void THX_F_DESK0D::TiskRozpisu() {
  // The shown book and day are preset, and printing starts only after the dialog is confirmed and
  // released.
  THX_F_REP102_Nastaveni n;
  n.ObjednaciKnihaId = AktObjednaciKnihaId;
  n.DenObjednavek = TDateTime::fromDate(AktDatumObjednani);
  Vytvor_HX_F_REP101();
  const bool ok = HX_F_REP101 && HX_F_REP101->ZadejParametry(n);
  Uvolni_HX_F_REP101();
  if (ok)
    hx::tisk::TiskRozpisuObjednavek(n);
}

void THX_F_DESK0D::SMSPripomenuti() {
  const int r = AktualniRadek();
  if (r < 0 || r >= Radky().size() || Radky()[r].jeVolnyCas())
    return;
  // A copy is taken because the reload below replaces the rows, while the id is still needed to
  // select the appointment again.
  const TRadekObjednavky radek = Radky()[r];
  TRec_SMSKomunikace sms;
  // Passes on the id of the reminder this appointment already has; it is null when there is none.
  sms.id = radek.smsId;
  TRec_Objednavky obj = ZaznamRadku(radek);
  try {
    SMSPripomenutiObjednavky(ADO_Spojeni_Update.db(), sms, obj, KnihaDleId(ADO_Spojeni.db(), AktObjednaciKnihaId),
                             dialogPripomenuti());
  } catch (const EHX_Databaze &e) {
    chyba(QStringLiteral("SMS - Připomenutí"), e.zprava());
  }
  NactiObjednavkyDne(radek.id);
  G_Objednavky->setFocus();
}

// Offers a reminder for each appointment that has a phone number and no reminder yet. Of four
// rows, one free, one with a reminder, one without a phone and one ordinary, only the last is
// processed. The current row number is remembered as well, since free time may have no id to
// return to.
void THX_F_DESK0D::HromadneSMSPripomenuti() {
  const QUuid puvodni = Akt_Rec_Objednavky.id;
  const int radek = AktualniRadek();
  const TRec_CisObjednaciKnihy kniha = KnihaDleId(ADO_Spojeni.db(), AktObjednaciKnihaId);
  // The loop runs over its own copy, so it does not depend on the model's rows staying unchanged
  // while the dialogs are open.
  const TTabObjednavky radky = Radky();
  try {
    for (const TRadekObjednavky &r : radky) {
      if (r.jeVolnyCas() || !r.smsId.isNull() || r.telefon.isEmpty())
        continue;
      TRec_SMSKomunikace sms;
      // A false result ends the whole run, not just this appointment; reminders already handled
      // stay as they are.
      if (!SMSPripomenutiObjednavky(ADO_Spojeni_Update.db(), sms, ZaznamRadku(r), kniha, dialogPripomenuti()))
        break;
    }
  } catch (const EHX_Databaze &e) {
    chyba(QStringLiteral("SMS - Připomenutí všem"), e.zprava());
  }
  NactiObjednavkyDne(puvodni, radek);
  G_Objednavky->setFocus();
}

void THX_F_DESK0D::ZrusitSMSPripomenuti() {
  const QString titulek = QStringLiteral("Zrušení SMS připomenutí objednání");
  if (!hx::session::MaPravo(QStringLiteral("SMS"), OpravneniZruseni, QStringLiteral("Objednávky")))
    return;
  const int r = AktualniRadek();
  if (r < 0 || r >= Radky().size() || Radky()[r].smsId.isNull())
    return;
  const QUuid puvodni = Radky()[r].id;
  const QSqlDatabase db = ADO_Spojeni_Update.db();
  try {
    hx::data::Transakce t(db);
    // A refusal is not an error: the user is told that the message has already been sent, and the
    // transaction is closed in the usual way.
    if (!ZrusPripomenuti(db, Radky()[r].smsId))
      hx::ui::zobrazZpravu(this, {QMessageBox::Information, titulek,
                                  QStringLiteral("Požadované SMS připomenutí nelze zrušit, SMS již byla odeslána")});
    t.commit();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek,
                                QStringLiteral("Při pokusu o zrušení SMS připomenutí objednání došlo k chybě!\n") +
                                    (e.jeZamceno() ? QStringLiteral("Zvolený záznam má pravděpodobně uzamčen jiný uživatel.")
                                                   : e.zprava()) +
                                    QStringLiteral("\n\nSMS nebyla zrušena!")});
  }
  NactiObjednavkyDne(puvodni, r);
  G_Objednavky->setFocus();
}

// Limits the shortcuts of the actions attached to this widget to the time when focus is inside the
// frame, so that keys such as F4 do not clash with the same keys elsewhere in the window.
void THX_F_DESK0D::AktivaceObjednavky() {
  for (QAction *a : actions())
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

// Leaving is never refused, because bookings are edited in separate dialogs and the frame itself
// holds no unfinished change.
bool THX_F_DESK0D::DeaktivaceObjednavky() { return true; }
