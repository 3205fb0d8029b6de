// The waiting room overview: the list and its search, sorts, selection, removal and purge, the card and the pick.
#include "desk/flow/HX_U_CEK11.h"

#include "ui/katalog/katalog_oken.h"

#include "core/data/HX_U_FCE_Platnost.h"
#include "ui/filtry/filtry.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/HX_U_SYS01.h"
#include "desk/flow/akce_oken.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include "core/common/HX_U_FCE_RC.h"
#include "core/common/HX_U_FCE_System.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Shows the patients in the user's waiting rooms, either as an MDI window or as a modal pick.
// Searching, sorting, filtering, removal and refresh all end in CekarnaShow, which reads the rows
// again, hands them to ModelCekarny and restores the current row; the sort, the search text and
// the filter are kept in the window between reads. AktualniZaznam then supplies the record the
// actions work on. THX_F_CEK12 edits the filter's values, and eventFilter joins the search field
// with the grid, so the keyboard can move between them.
HX_FORMULAR(THX_F_CEK11, HX_F_CEK11)
HX_FORMULAR(THX_F_CEK12, HX_F_CEK12)

using namespace hx::objednavky;

namespace hx::objednavky {

namespace {
struct SloupecCekarny {
  const char *pole;
  const char *titulek;
  int znaku;
  bool skryty;
};
// The position in this table is the column number: ModelCekarny::data answers by the same numbers,
// and the constructor takes widths and visibility from here. Adding or moving an entry means
// changing the switch too.
const SloupecCekarny kSloupce[] = {
    {"poradi", "Poř.", 5, false},       {"cekarnaNaz", "Čekárna", 30, true}, {"prichod", "Příchod", 18, false},
    {"odchod", "Odchod", 18, true},     {"titul", "Titul před", 10, false},  {"prijmeni", "Příjmení", 30, false},
    {"jmeno", "Jméno", 24, false},      {"titulZa", "Titul za", 10, false},  {"pacient", "Pacient", 40, true},
    {"rodCis", "Rodné číslo", 10, false}, {"kodPoj", "Pojišťovna", 3, false}, {"tUlice", "Bydliště - ulice", 25, true},
    {"tObec", "Bydliště - obec", 25, true}, {"tPSC", "PSČ", 5, true},      {"tTelefon", "Telefon", 30, true}};

// The quoted letter is literal text, so a time shows as "05.03.2024 v 14:07"; a missing time, such
// as a departure not yet recorded, shows as nothing.
QString datumCas(TDateTime d) { return d.isNull() ? QString() : d.toDateTime().toString(QStringLiteral("dd.MM.yyyy 'v' hh:mm")); }
} // namespace

// The reset makes the view forget its current row, which is why CekarnaShow selects one again
// afterwards.
void ModelCekarny::nastav(QList<TRec_CekarnaKartoteka> radky) {
  beginResetModel();
  m_radky = std::move(radky);
  endResetModel();
}
// A valid parent has no children, as a flat table model must answer.
int ModelCekarny::rowCount(const QModelIndex &r) const { return r.isValid() ? 0 : int(m_radky.size()); }
int ModelCekarny::columnCount(const QModelIndex &r) const { return r.isValid() ? 0 : int(std::size(kSloupce)); }

QVariant ModelCekarny::data(const QModelIndex &i, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  const TRec_CekarnaKartoteka &r = m_radky[i.row()];
  switch (i.column()) {
  // The number is the place in the list as shown, so it changes with sort and filter and
  // identifies no record.
  case 0: return i.row() + 1;
  case 1: return r.cekarnaNaz;
  case 2: return datumCas(r.prichod);
  case 3: return datumCas(r.odchod);
  case 4: return r.titul;
  case 5: return r.prijmeni;
  case 6: return r.jmeno;
  case 7: return r.titulZa;
  case 8: return QString();
  // The birth number is formatted for display here; the search completion in VyhledaniPacienta
  // uses the unformatted value.
  case 9: return RodneCisloSeznamu(r.rodCis);
  case 10: return r.kodPoj;
  case 11: return r.tUlice;
  case 12: return r.tObec;
  case 13: return r.tPSC;
  default: return r.tTelefon;
  }
}

QVariant ModelCekarny::headerData(int s, Qt::Orientation o, int role) const {
  return o == Qt::Horizontal ? HlavickaSloupce(kSloupce[s].pole, kSloupce[s].titulek, role) : QVariant();
}

} // namespace hx::objednavky

namespace {
const QString kTitulek = QStringLiteral("Přehled pacientů v čekárně");
} // namespace

THX_F_CEK11::THX_F_CEK11(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_CEK11"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormStyle(fsMDIChild);
  setFormCaption(kTitulek);
  setWindowTitle(kTitulek);
  // Enter has its own meaning here: eventFilter opens the card or picks the patient with it.
  EnterAsTab = false;
  const auto akce = [this](const char *nazev, const QString &text, const QKeySequence &k = {}) {
    return VytvorAkci(this, nazev, text, k);
  };
  Act_Cekarna_Karta = akce("Act_Cekarna_Karta", QStringLiteral("Karta pacienta"));
  Act_Cekarna_Vyber = akce("Act_Cekarna_Vyber", QStringLiteral("Výběr pacienta"));
  Act_Cekarna_Enter = akce("Act_Cekarna_Enter", QStringLiteral("Karta pacienta"));
  Act_Cekarna_VyrazeniPacienta = akce("Act_Cekarna_VyrazeniPacienta", QStringLiteral("Vyřazení pacienta z čekárny"), Qt::Key_F5);
  Act_Cekarna_VymazatPredchozi = akce("Act_Cekarna_VymazatPredchozi", QStringLiteral("Vymazat předchozí"));
  Act_Cekarna_TriCasPrichod = akce("Act_Cekarna_TriCasPrichod", QStringLiteral("Čas příchodu"));
  Act_Cekarna_TriPriJm = akce("Act_Cekarna_TriPriJm", QStringLiteral("Příjmení, jméno"));
  Act_Cekarna_TriRC = akce("Act_Cekarna_TriRC", QStringLiteral("Rodné číslo"));
  Act_Cekarna_OdeslatSMS = akce("Act_Cekarna_OdeslatSMS", QStringLiteral("Odeslat SMS"));
  Act_Cekarna_Aktualizovat = akce("Act_Cekarna_Aktualizovat", QStringLiteral("Aktualizovat"));
  Act_Cekarna_Nastaveni = akce("Act_Cekarna_Nastaveni", QStringLiteral("Nastavení přehledu"));
  Act_Cekarna_Filtr = akce("Act_Cekarna_Filtr", QStringLiteral("Nastavení výběru"));
  // Esc is a shortcut of the whole window, so eventFilter switches this action off while the
  // search field has the focus.
  Act_Cekarna_Zavrit = akce("Act_Cekarna_Zavrit", QStringLiteral("Konec"), Qt::Key_Escape);
  for (QAction *a : {Act_Cekarna_TriCasPrichod, Act_Cekarna_TriPriJm, Act_Cekarna_TriRC})
    a->setCheckable(true);
  connect(Act_Cekarna_Karta, &QAction::triggered, this, &THX_F_CEK11::KartaPacienta);
  connect(Act_Cekarna_Vyber, &QAction::triggered, this, &THX_F_CEK11::VyberPacienta);
  connect(Act_Cekarna_Enter, &QAction::triggered, this, &THX_F_CEK11::enter);
  connect(Act_Cekarna_VyrazeniPacienta, &QAction::triggered, this, &THX_F_CEK11::VyrazeniPacienta);
  connect(Act_Cekarna_VymazatPredchozi, &QAction::triggered, this, &THX_F_CEK11::VymazatPredchozi);
  connect(Act_Cekarna_TriCasPrichod, &QAction::triggered, this, [this] { NastavTrideni(TrideniPrichod); });
  connect(Act_Cekarna_TriPriJm, &QAction::triggered, this, [this] { NastavTrideni(TrideniPriJm); });
  connect(Act_Cekarna_TriRC, &QAction::triggered, this, [this] { NastavTrideni(TrideniRC); });
  // The entry point for messages may be unset, so it is tested before the call, as is the presence
  // of a current row.
  connect(Act_Cekarna_OdeslatSMS, &QAction::triggered, this, [this] {
    const TRec_CekarnaKartoteka r = AktualniZaznam();
    if (!r.id.isNull() && hx::session::vstupyOken().novaSMS)
      hx::session::vstupyOken().novaSMS(r.pacId);
  });
  // The current record is passed so that the refresh stays on the same patient, even if the row
  // has moved.
  connect(Act_Cekarna_Aktualizovat, &QAction::triggered, this, [this] { CekarnaShow(AktualniZaznam()); });
  connect(Act_Cekarna_Nastaveni, &QAction::triggered, this, [this] {
    Vytvor_HX_F_SYS01();
    if (HX_F_SYS01)
      HX_F_SYS01->ZmenaNastaveniPrehledu(G_Cekarna, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    Uvolni_HX_F_SYS01();
  });
  connect(Act_Cekarna_Filtr, &QAction::triggered, this, &THX_F_CEK11::NastaveniVyberu);
  // In the pick the window has to end with a result, so that ShowModal returns; as an MDI child it
  // is simply closed.
  connect(Act_Cekarna_Zavrit, &QAction::triggered, this, [this] {
    if (JeModalni())
      setModalResult(mrCancel);
    else
      Zavri();
  });

  auto *l = new QVBoxLayout(this);
  auto *mm = new QMenuBar(this);
  mm->setObjectName(QStringLiteral("MM_Cekarna"));
  QMenu *menu = mm->addMenu(QStringLiteral("&Přehled pacientů"));
  menu->addActions({Act_Cekarna_Karta, Act_Cekarna_Vyber, Act_Cekarna_VyrazeniPacienta, Act_Cekarna_VymazatPredchozi});
  menu->addSeparator();
  QMenu *tri = menu->addMenu(QStringLiteral("Volba třídění"));
  tri->addActions({Act_Cekarna_TriCasPrichod, Act_Cekarna_TriPriJm, Act_Cekarna_TriRC});
  menu->addActions({Act_Cekarna_OdeslatSMS, Act_Cekarna_Aktualizovat, Act_Cekarna_Nastaveni, Act_Cekarna_Filtr});
  menu->addSeparator();
  menu->addAction(Act_Cekarna_Zavrit);
  l->setMenuBar(mm);

  m_model = new ModelCekarny(this);
  G_Cekarna = new TVkDBGrid(this);
  G_Cekarna->setObjectName(QStringLiteral("G_Cekarna"));
  G_Cekarna->setModel(m_model);
  G_Cekarna->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Cekarna->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Cekarna->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Cekarna->verticalHeader()->hide();
  for (int s = 0; s < int(std::size(kSloupce)); ++s) {
    // Widths in characters, measured in digits: the dates and birth numbers show whole.
    const int sirka = G_Cekarna->fontMetrics().horizontalAdvance(QString(kSloupce[s].znaku, QLatin1Char('0'))) + 16;
    // At least 40 pixels are kept for narrow columns. With digits 7 pixels wide, three characters
    // give 3 * 7 + 16 = 37 and are raised to 40, while 18 characters give 142.
    G_Cekarna->NastavSirkuSloupce(s, std::max(40, sirka));
    G_Cekarna->NastavViditelnostSloupce(s, !kSloupce[s].skryty);
  }
  // Sends the grid's keys through eventFilter first, before the grid handles them.
  G_Cekarna->installEventFilter(this);
  G_Cekarna->setContextMenuPolicy(Qt::CustomContextMenu);
  PM_Cekarna = new QMenu(this);
  PM_Cekarna->setObjectName(QStringLiteral("PM_Cekarna"));
  PM_Cekarna->addActions({Act_Cekarna_Enter, Act_Cekarna_VyrazeniPacienta, Act_Cekarna_VymazatPredchozi});
  PM_Cekarna->addSeparator();
  PM_Cekarna->addActions({Act_Cekarna_OdeslatSMS, Act_Cekarna_Aktualizovat, Act_Cekarna_Nastaveni, Act_Cekarna_Filtr});
  connect(G_Cekarna, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PM_Cekarna->popup(G_Cekarna->viewport()->mapToGlobal(p)); });
  connect(G_Cekarna, &QAbstractItemView::doubleClicked, this, &THX_F_CEK11::enter);
  l->addWidget(G_Cekarna, 1);
  l->addWidget(new QLabel(QStringLiteral("Zadejte příjmení a jméno nebo rodné číslo:"), this));
  E_Vyber = new TVkEdit(this);
  E_Vyber->setObjectName(QStringLiteral("E_Vyber"));
  E_Vyber->installEventFilter(this);
  // The line edit emits textEdited before textChanged, so the flag is ready when the search below
  // runs. It asks for completion when the text ends in a search character. A setText from code
  // does not emit textEdited.
  connect(E_Vyber, &QLineEdit::textEdited, this, [this](const QString &t) {
    RefreshCekarna = !t.isEmpty() && JeZnakVyhledavani(t.back());
  });
  // VyhledaniPacienta itself changes the text when it completes a name; the flag stops that change
  // from starting another search.
  connect(E_Vyber, &QLineEdit::textChanged, this, [this] {
    if (!CekarnaRefreshProgress)
      VyhledaniPacienta();
  });
  l->addWidget(E_Vyber);
  resize(1000, 560);

  // The connection must exist before the rooms are read through it. A database error is reported
  // and the window still opens.
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      NactiCekarnyUzivatele(ADO_Spojeni.db(), HX_F_DM->Rec_Akt_Uzivatel.UserName, CisCekarny);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek, e.zprava()});
    }
  }
  // Comes after the default widths and visibility, so that the user's stored layout can replace
  // them.
  NactiNastaveniGridu(this, G_Cekarna);
  // Stored numbers: 1 is the birth number, 2 the name, and anything else means arrival time, which
  // is also the starting value.
  qint32 t = 3;
  hx::ui::filtr::Cteni(objectName()).ctiCislo(QStringLiteral("trideni"), t, 3, 3);
  Trideni = t == 1 ? TrideniRC : t == 2 ? TrideniPriJm : TrideniPrichod;
  Act_Cekarna_TriCasPrichod->setChecked(Trideni == TrideniPrichod);
  Act_Cekarna_TriPriJm->setChecked(Trideni == TrideniPriJm);
  Act_Cekarna_TriRC->setChecked(Trideni == TrideniRC);
  HX_F_CEK11_Filtr.NactiParametry(objectName());
  // Picking makes sense just in the modal mode, where VyberCekarna shows the action again.
  Act_Cekarna_Vyber->setVisible(false);
}

// The layout, sort and filter are saved while the grid still exists, as child widgets are
// destroyed after this body. They are stored under the object name, the same key the constructor
// reads.
THX_F_CEK11::~THX_F_CEK11() {
  UlozNastaveniGridu(this, G_Cekarna);
  hx::ui::filtr::Zapis(objectName()).ulozCislo(QStringLiteral("trideni"), int(Trideni) + 1);
  HX_F_CEK11_Filtr.UlozParametry(objectName());
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

// Takes back the shared buttons that ZobrazCekarnu attached to this window's actions, before the
// base class closes it.
void THX_F_CEK11::FormClose() {
  ZrusButton_DeleteItem(Act_Cekarna_VyrazeniPacienta);
  ZrusButton_NastaveniPrehledu(Act_Cekarna_Nastaveni);
  ZrusButton_NastaveniFiltru(Act_Cekarna_Filtr);
  TVkForm::FormClose();
}

void THX_F_CEK11::ZobrazCekarnu() {
  RezimVyberu = false;
  Act_Cekarna_Vyber->setVisible(false);
  Act_Cekarna_Karta->setVisible(true);
  ZobrazMDI();
  NastavButton_DeleteItem(Act_Cekarna_VyrazeniPacienta);
  NastavButton_NastaveniPrehledu(Act_Cekarna_Nastaveni);
  NastavButton_NastaveniFiltru(Act_Cekarna_Filtr);
  // Goes to the record held in Rec_CekarnaKartoteka; while its id is null, CekarnaShow chooses the
  // row itself.
  CekarnaShow(Rec_CekarnaKartoteka);
  G_Cekarna->setFocus();
}

bool THX_F_CEK11::VyberCekarna(TRec_Kartoteka &pacient) {
  RezimVyberu = true;
  // Cleared before each pick, so that an earlier choice cannot count after a cancel.
  Vybrano = false;
  Act_Cekarna_Vyber->setVisible(true);
  Act_Cekarna_Karta->setVisible(false);
  // ShowModal does not return until the window ends, so the first search is queued and runs inside
  // its event loop.
  QTimer::singleShot(1, this, [this] {
    VyhledaniPacienta();
    G_Cekarna->setFocus();
  });
  ShowModal();
  if (!Vybrano)
    return false;
  TRec_Kartoteka p;
  try {
    // The pick returns a whole patient card, read by the id from the chosen entry. It is read into
    // a local record, so the caller's one changes just on success.
    if (hx::data::nactiRec(ADO_Spojeni.db(), p, {hx::data::Podminka::rovno(QStringLiteral("id"), Rec_CekarnaKartoteka.pacId)}) &&
        p.id > 0) {
      pacient = p;
      return true;
    }
  } catch (const EHX_Databaze &) {
  }
  // An entry whose patient is gone picks nobody.
  hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Výběr pacienta"),
                              QStringLiteral("Pacient vybraného záznamu čekárny již není v kartotéce pacientů.")});
  return false;
}

// Without a valid current row the result is an empty record with a null id; callers test that id
// before they act.
TRec_CekarnaKartoteka THX_F_CEK11::AktualniZaznam() const {
  const QModelIndex i = G_Cekarna->currentIndex();
  return i.isValid() && i.row() < Radky().size() ? Radky()[i.row()] : TRec_CekarnaKartoteka{};
}

// Reads the list again and puts the cursor back. The argument is the record to stand on, found by
// id because its row number may have changed; an empty record leaves the choice to the method. The
// read also reports through `vyber` whether the list is narrowed, which the caption then shows.
void THX_F_CEK11::CekarnaShow(const TRec_CekarnaKartoteka &naRadek) {
  bool vyber = false;
  QList<TRec_CekarnaKartoteka> radky;
  try {
    // The last name text and the last birth number text are kept apart, and the type of search
    // decides which one applies.
    const QString text = TypFiltr == HledaniPriJm ? FiltrPriJm : FiltrRC;
    radky = NactiCekarnu(ADO_Spojeni.db(), CisCekarny.Kody, HX_F_CEK11_Filtr, TypFiltr, text, Trideni, &vyber);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek, e.zprava()});
  }
  // After a failed read this list is empty, so the window shows no rows rather than outdated ones.
  m_model->nastav(radky);
  int r = -1;
  if (!naRadek.id.isNull())
    for (int i = 0; i < radky.size(); ++i)
      if (radky[i].id == naRadek.id)
        r = i;
  // When the record is missing, the arrival sort takes the last row and the other sorts the first:
  // with 12 rows that is row 11 or row 0. An empty list keeps -1 and selects nothing.
  if (r < 0 && !radky.isEmpty())
    r = Trideni == TrideniPrichod ? int(radky.size()) - 1 : 0;
  // Column 2, the arrival, is visible by default, while column 1 starts hidden.
  if (r >= 0)
    G_Cekarna->setCurrentIndex(m_model->index(r, 2));
  setFormCaption(vyber ? kTitulek + QStringLiteral(" (výběr)") : kTitulek);
  setWindowTitle(FormCaption());
  // Must follow the model's change, because the actions are enabled by the rows now shown.
  umozniAkce();
}

// For a change of the rooms assigned to the user: the room codes are read again first, since
// CekarnaShow takes its rooms from them.
void THX_F_CEK11::ZmenaPrirazeni() {
  if (!HX_F_DM)
    return;
  try {
    NactiCekarnyUzivatele(ADO_Spojeni.db(), HX_F_DM->Rec_Akt_Uzivatel.UserName, CisCekarny);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek, e.zprava()});
  }
  CekarnaShow(AktualniZaznam());
}

void THX_F_CEK11::umozniAkce() {
  const bool radky = !Radky().isEmpty();
  Act_Cekarna_VyrazeniPacienta->setEnabled(radky);
  // The purge depends on the rooms and not on the rows, as old entries may be outside the list
  // shown by the current filter.
  Act_Cekarna_VymazatPredchozi->setEnabled(!CisCekarny.IsEmpty());
  // The shared action takes the caption of what enter() will do in the current mode.
  Act_Cekarna_Enter->setText(RezimVyberu ? Act_Cekarna_Vyber->text() : Act_Cekarna_Karta->text());
  Act_Cekarna_Enter->setVisible(radky);
  Act_Cekarna_Enter->setEnabled(radky);
  Act_Cekarna_OdeslatSMS->setEnabled(radky && bool(hx::session::vstupyOken().novaSMS));
}

// Searches by the typed text and then offers the rest of the found value. TypHledani decides
// whether the text is a birth number or a name, and the text goes to the matching filter. The
// empty record given to CekarnaShow means that the cursor does not hold on to the previous
// patient.
void THX_F_CEK11::VyhledaniPacienta() {
  const QString text = E_Vyber->text();
  TypFiltr = TypHledani(text);
  (TypFiltr == HledaniRC ? FiltrRC : FiltrPriJm) = text;
  CekarnaShow(TRec_CekarnaKartoteka{});
  if (!RefreshCekarna)
    return;
  // The request is used up here, so one edit leads to one completion at most.
  RefreshCekarna = false;
  CekarnaRefreshProgress = true;
  if (Radky().isEmpty()) {
    QApplication::beep();
  } else {
    const TRec_CekarnaKartoteka r = AktualniZaznam();
    const QString hodnota = TypFiltr == HledaniRC ? r.rodCis : r.prijmeni.trimmed() + QLatin1Char(' ') + r.jmeno.trimmed();
    // The list may hold a match whose shown value does not start with the typed text; then the
    // text stays as it is.
    if (hodnota.toUpper().startsWith(text.toUpper())) {
      E_Vyber->setText(hodnota);
      // Selects just the part that was added, so the next key replaces it. For "nov" and "Novák
      // Jan", the selection starts at 3 and has 9 - 3 = 6 characters.
      E_Vyber->setSelection(int(text.size()), int(hodnota.size() - text.size()));
    }
  }
  CekarnaRefreshProgress = false;
}

void THX_F_CEK11::NastavTrideni(TTrideniCekarny trideni) {
  Trideni = trideni;
  // The three actions are checkable but not in a group, so a click toggles only the clicked one.
  // Setting them all here keeps exactly one checked, even when the current sort is chosen again.
  // setChecked does not emit triggered, so this does not call itself.
  Act_Cekarna_TriCasPrichod->setChecked(trideni == TrideniPrichod);
  Act_Cekarna_TriPriJm->setChecked(trideni == TrideniPriJm);
  Act_Cekarna_TriRC->setChecked(trideni == TrideniRC);
  CekarnaShow(AktualniZaznam());
}

void THX_F_CEK11::enter() {
  if (RezimVyberu)
    VyberPacienta();
  else
    KartaPacienta();
}

void THX_F_CEK11::KartaPacienta() {
  const TRec_CekarnaKartoteka r = AktualniZaznam();
  if (r.id.isNull())
    return;
  const auto &karta = hx::session::vstupyOken().kartaPacienta;
  // An entry without a patient, or a program part without the card's entry point, ends quietly.
  if (r.pacId <= 0 || !karta)
    return;
  // The action is off while the card's call runs, so it cannot be started a second time from
  // within it.
  Act_Cekarna_Karta->setEnabled(false);
  karta(r.pacId);
  Act_Cekarna_Karta->setEnabled(true);
}

void THX_F_CEK11::VyberPacienta() {
  const TRec_CekarnaKartoteka r = AktualniZaznam();
  if (r.id.isNull())
    return;
  // The record and the flag have to be set before the modal result, because VyberCekarna reads
  // both as soon as ShowModal returns.
  Rec_CekarnaKartoteka = r;
  Vybrano = true;
  setModalResult(mrOk);
}

void THX_F_CEK11::VyrazeniPacienta() {
  const QString titulek = QStringLiteral("Vyřazení pacienta z čekárny");
  const TRec_CekarnaKartoteka r = AktualniZaznam();
  // The right to delete is checked before the question, so a user without it is not asked to
  // confirm.
  if (r.id.isNull() || !hx::session::MaPravo(QStringLiteral("CEKARNA"), OpravneniZruseni, FormCaption()))
    return;
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                  QStringLiteral("Vyřadit pacienta z čekárny?\n\n") +
                                      SestavJmeno(r.titul, r.prijmeni, r.jmeno, r.titulZa),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
    try {
      // Removes the waiting room entry by its own id; the patient's card is not touched by this
      // statement.
      hx::data::spust(ADO_Spojeni.db(), QStringLiteral("delete from Cekarna where id = ?"), {r.id.toString(QUuid::WithoutBraces)});
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, e.zprava()});
    }
  }
  // Runs after any answer. If the entry was deleted, its id is no longer found and the default row
  // is chosen; after "No" the cursor stays on it.
  CekarnaShow(r);
}

void THX_F_CEK11::VymazatPredchozi() {
  const QString titulek = QStringLiteral("Odstranění starých záznamů z čekárny");
  if (CisCekarny.IsEmpty() || !hx::session::MaPravo(QStringLiteral("CEKARNA"), OpravneniZruseni, FormCaption()))
    return;
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                  QStringLiteral("Opravdu si přejete odstranit staré záznamy z čekárny?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
    try {
      // Limited to the rooms assigned to the user, with today as the dividing date.
      OdstranStareZaznamy(ADO_Spojeni.db(), CisCekarny.Kody, QDate::currentDate());
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, e.zprava()});
    }
  }
  CekarnaShow(AktualniZaznam());
}

void THX_F_CEK11::NastaveniVyberu() {
  Vytvor_HX_F_CEK12();
  // The result is taken before the window is released, as the pointer must not be used after that.
  // Without "OK" the filter is unchanged and the list is not read again.
  const bool ok = HX_F_CEK12 && HX_F_CEK12->FiltrCekarna(HX_F_CEK11_Filtr);
  Uvolni_HX_F_CEK12();
  if (ok)
    CekarnaShow(AktualniZaznam());
}

bool THX_F_CEK11::eventFilter(QObject *o, QEvent *e) {
  // An enabled Esc shortcut would take the key before the field sees it and close the window. With
  // the action off, Esc in the field just returns to the grid; losing the focus turns the action
  // on again.
  if (e->type() == QEvent::FocusIn && o == E_Vyber)
    Act_Cekarna_Zavrit->setEnabled(false);
  if (e->type() == QEvent::FocusOut && o == E_Vyber)
    Act_Cekarna_Zavrit->setEnabled(true);
  if (e->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(e);
    if (o == E_Vyber) {
      if (k->key() == Qt::Key_Escape) {
        G_Cekarna->setFocus();
        return true;
      }
      // With an empty list these keys are left to the field's usual handling, as there is no row
      // to open or move to.
      if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) &&
          !Radky().isEmpty()) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
          enter();
        } else {
          // The arrows move the grid's cursor while the focus stays in the field. The copy passes
          // through this filter again as a grid key, but it has no text and is no Enter, so it
          // reaches the grid. sendEvent delivers at once and does not take ownership, so a local
          // event is enough.
          QKeyEvent kopie(QEvent::KeyPress, k->key(), k->modifiers());
          QApplication::sendEvent(G_Cekarna, &kopie);
        }
        return true;
      }
    }
    if (o == G_Cekarna) {
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        enter();
        return true;
      }
      // Typing in the grid starts a search: the focus moves to the field and the character is
      // inserted there, which triggers the search through textChanged. Returning true keeps the
      // grid from using the same key for its own keyboard search.
      if (!k->text().isEmpty() && JeZnakVyhledavani(k->text().front())) {
        E_Vyber->setFocus();
        RefreshCekarna = true;
        E_Vyber->insert(k->text());
        return true;
      }
    }
  }
  return TVkForm::eventFilter(o, e);
}

THX_F_CEK12::THX_F_CEK12(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_CEK12"));
  setAttribute(Qt::WA_DeleteOnClose);
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Přehled pacientů v čekárně - nastavení výběru"));
  auto *l = new QVBoxLayout(this);
  // Radio buttons exclude each other within one parent, so the separate group boxes keep this
  // choice independent of the choice of days below.
  auto *gOs = new QGroupBox(QStringLiteral("Výběr pacientů dle ošetření"), this);
  gOs->setObjectName(QStringLiteral("RG_Osetreni"));
  auto *lOs = new QVBoxLayout(gOs);
  RG_Osetreni_Vsichni = new QRadioButton(QStringLiteral("Všichni"), gOs);
  RG_Osetreni_Vsichni->setObjectName(QStringLiteral("RG_Osetreni_Vsichni"));
  RG_Osetreni_Neosetreni = new QRadioButton(QStringLiteral("Pouze neošetření"), gOs);
  RG_Osetreni_Neosetreni->setObjectName(QStringLiteral("RG_Osetreni_Neosetreni"));
  lOs->addWidget(RG_Osetreni_Vsichni);
  lOs->addWidget(RG_Osetreni_Neosetreni);
  l->addWidget(gOs);
  auto *gPo = new QGroupBox(QStringLiteral("Počet současně zobrazených záznamů"), this);
  auto *lPo = new QHBoxLayout(gPo);
  CB_OmezenyPocetVet = new QCheckBox(QStringLiteral("Omezit počet záznamů"), gPo);
  CB_OmezenyPocetVet->setObjectName(QStringLiteral("CB_OmezenyPocetVet"));
  E_PocetVet = new QSpinBox(gPo);
  E_PocetVet->setObjectName(QStringLiteral("E_PocetVet"));
  // The lower limit of 1 means that a limited list lets through at least one record; a smaller
  // stored value is raised to 1 when it is loaded.
  E_PocetVet->setRange(1, 999999);
  lPo->addWidget(CB_OmezenyPocetVet);
  lPo->addWidget(new QLabel(QStringLiteral("Počet:"), gPo));
  lPo->addWidget(E_PocetVet);
  l->addWidget(gPo);
  auto *gVy = new QGroupBox(QStringLiteral("Výběr"), this);
  auto *lVy = new QVBoxLayout(gVy);
  RB_Platnosti1 = new QRadioButton(QStringLiteral("Všechny dny"), gVy);
  RB_Platnosti1->setObjectName(QStringLiteral("RB_Platnosti1"));
  RB_Platnosti2 = new QRadioButton(QStringLiteral("Pouze jeden den"), gVy);
  RB_Platnosti2->setObjectName(QStringLiteral("RB_Platnosti2"));
  auto *den = new QHBoxLayout;
  den->addWidget(new QLabel(QStringLiteral("Vybraný den"), gVy));
  E_Platnost = new TVkDateEdit(gVy);
  E_Platnost->setObjectName(QStringLiteral("E_Platnost"));
  den->addWidget(E_Platnost);
  CB_Dnes = new QCheckBox(QStringLiteral("Dnes"), gVy);
  CB_Dnes->setObjectName(QStringLiteral("CB_Dnes"));
  den->addWidget(CB_Dnes);
  den->addStretch();
  lVy->addWidget(RB_Platnosti1);
  lVy->addWidget(RB_Platnosti2);
  lVy->addLayout(den);
  l->addWidget(gVy);
  hx::ui::PridejTlacitkaOkZavrit(this, l);
  // The element type is spelled out because radio buttons and check boxes have no common type that
  // the compiler would deduce. "All days" is connected as well as "one day", so both directions of
  // the switch update the fields.
  for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{RB_Platnosti1, RB_Platnosti2, CB_Dnes, CB_OmezenyPocetVet})
    connect(b, &QAbstractButton::toggled, this, &THX_F_CEK12::stavy);
}

// Derives which fields can be edited from the current choices. The date needs "one day" without
// "today": with both checked, "today" stays available and the date is closed.
void THX_F_CEK12::stavy() {
  if (m_plneni)
    return;
  CB_Dnes->setEnabled(RB_Platnosti2->isChecked());
  E_Platnost->setEnabled(RB_Platnosti2->isChecked() && !CB_Dnes->isChecked());
  E_PocetVet->setEnabled(CB_OmezenyPocetVet->isChecked());
}

bool THX_F_CEK12::FiltrCekarna(THX_F_CEK11_Filtr &filtr) {
  // Loading the controls fires their toggled signals while some still hold old values; the flag
  // silences stavy until all are filled, and it is then called once.
  m_plneni = true;
  (filtr.TypPlatnosti == 2 ? RB_Platnosti2 : RB_Platnosti1)->setChecked(true);
  CB_Dnes->setChecked(filtr.PlatnostDnes);
  // Today is offered when the filter follows the current day or has no date stored; otherwise the
  // stored day is shown.
  E_Platnost->setDatum(filtr.PlatnostDnes || filtr.PlatnostDne.days() <= 0 ? TDateTime::today() : filtr.PlatnostDne);
  (filtr.PouzeNeosetreni ? RG_Osetreni_Neosetreni : RG_Osetreni_Vsichni)->setChecked(true);
  CB_OmezenyPocetVet->setChecked(filtr.OmezenyPocetVet);
  E_PocetVet->setValue(filtr.PocetVet);
  m_plneni = false;
  stavy();
  adjustSize();
  // Cancelling returns before the first write, so the caller's filter stays whole.
  if (ShowModal() != mrOk)
    return false;
  // 1 means all days and 2 one day. On loading, any value other than 2 selects all days.
  filtr.TypPlatnosti = RB_Platnosti1->isChecked() ? 1 : 2;
  filtr.PlatnostDnes = CB_Dnes->isChecked();
  // The date is saved even when "today" is checked, but the loading above then prefers the current
  // day, so an old date does not return while that choice lasts.
  filtr.PlatnostDne = E_Platnost->Datum();
  filtr.PouzeNeosetreni = RG_Osetreni_Neosetreni->isChecked();
  filtr.OmezenyPocetVet = CB_OmezenyPocetVet->isChecked();
  filtr.PocetVet = E_PocetVet->value();
  return true;
}
