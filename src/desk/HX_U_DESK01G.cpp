// The notes window: the note of the desk's patient at the current workplace, read, edited and saved.
#include "desk/HX_U_DESK01G.h"

#include "desk/poznamky.h"

#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

// Keeps the note of one patient at the current workplace in an editor, tied together by the
// patient id in `m_pacId`, where 0 stands for no patient. The id comes from the desk, either
// handed to `OtevriPacienta` or through the subscription made in `sledujDesku`. `PoleZmenena`
// records typing since the last load or save; it enables the save action, keeps a typed text when
// the window is shown again and decides whether closing asks. Reading uses a connection requested
// at construction, while each save opens and ends its own.
HX_FORMULAR(THX_F_DESK01G, HX_F_DESK01G)

namespace {
const QString kUlozeni = QStringLiteral("Uložení poznámky");
}

THX_F_DESK01G::THX_F_DESK01G(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK01G"));
  // An accepted close deletes the object, so the position is stored and the connections are ended
  // in the destructor.
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(QStringLiteral("Poznámky"));
  setWindowFlag(Qt::Tool);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  TB_Poznamky = new QToolBar(this);
  TB_Poznamky->setObjectName(QStringLiteral("TB_Poznamky"));
  TB_Poznamky->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Act_Poznamky_Ulozeni =
      hx::ui::akceOkna(this, "Act_Poznamky_Ulozeni", QStringLiteral("Uložení"), QStringLiteral("Uložení poznámek"), Qt::Key_F2);
  Act_Poznamky_Ulozeni->setEnabled(false);
  TB_Poznamky->addAction(Act_Poznamky_Ulozeni);
  l->addWidget(TB_Poznamky);
  E_Poznamka = new QPlainTextEdit(this);
  E_Poznamka->setObjectName(QStringLiteral("E_Poznamka"));
  E_Poznamka->setEnabled(false);
  l->addWidget(E_Poznamka, 1);
  resize(360, 260);
  // `textChanged` fires for `setPlainText` as well as for typing. Without the `PlneniPoli` test,
  // loading a note would mark it as changed and enable saving.
  connect(E_Poznamka, &QPlainTextEdit::textChanged, this, [this] {
    if (PlneniPoli)
      return;
    PoleZmenena = true;
    UmozniZakazFunkce();
  });
  // The states are set again whatever the save answered: after a success the action goes grey,
  // after a failure `PoleZmenena` is still set and the user can try again.
  connect(Act_Poznamky_Ulozeni, &QAction::triggered, this, [this] {
    UlozPoznamkyPacienta();
    UmozniZakazFunkce();
  });
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    } catch (const EHX_Databaze &) {
      // The note is read on demand; a lost connection shows then.
    }
  }
  NactiPoziciOkna(this, false);
  // A window made while the desk holds a patient starts with him.
  m_pacId = hx::desk::PacientDesky().id;
  sledujDesku();
}

THX_F_DESK01G::~THX_F_DESK01G() {
  UlozPoziciOkna(this, false);
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
}

// The callback takes over the id only. It leaves the text and `PoleZmenena` alone, as loading
// belongs to `OtevriPacienta`.
void THX_F_DESK01G::sledujDesku() {
  m_sledovani.sleduj(this, [this](const TRec_Kartoteka &pacient, const TRec_KartotekaEvidence &) { m_pacId = pacient.id; });
}

void THX_F_DESK01G::AutoCreateForm() {
  show();
  NastavAktRezim();
  UmozniZakazFunkce();
}

// An unchanged note is read anew at each call, so the window shows what is stored now.
void THX_F_DESK01G::ZobrazPoznamky() {
  show();
  if (isMinimized())
    showNormal();
  raise();
  // A change typed into the shown note belongs to the desk's patient still: showing the window again keeps it.
  if (!PoleZmenena)
    OtevriPacienta(hx::desk::PacientDesky());
}

// The id must be set before the load, which reads it through `pacientDesky`. The editor is
// refilled without looking at `PoleZmenena`, so a caller has to settle typed work first, through
// `UzavreniPacienta` or a test of the flag.
void THX_F_DESK01G::OtevriPacienta(const TRec_Kartoteka &Rec_Kartoteka) {
  // The desk opens him before it tells the change; the window follows each later change of him itself.
  m_pacId = Rec_Kartoteka.id;
  sledujDesku();
  ZobrazPoznamkyPacienta();
  NastavAktRezim();
  UmozniZakazFunkce();
}

// An unchanged note never touches the database here. False means that the save failed and the
// typed text is still in the editor.
bool THX_F_DESK01G::UzavreniPacienta() { return !PoleZmenena || UlozPoznamkyPacienta(); }

// Drops the text without saving. The id goes to 0 first because both state methods at the end
// derive from it.
void THX_F_DESK01G::ZavriPacienta() {
  m_pacId = 0;
  NaplnPolePoznamky(TRec_Poznamky{});
  PoleZmenena = false;
  NastavAktRezim();
  UmozniZakazFunkce();
}

void THX_F_DESK01G::ZobrazPoznamkyPacienta() {
  // Starting from a fresh record means that without a patient the editor is emptied and no text of
  // the previous one stays.
  TRec_Poznamky p;
  if (const qint32 pacId = pacientDesky(); pacId != 0 && HX_F_DM) {
    try {
      // The workplace code is taken at the moment of reading, so the same patient has a separate
      // note at each workplace.
      hx::desk::NactiPoznamku(ADO_Spojeni.db(), pacId, HX_F_DM->Rec_Akt_Pracoviste.kod, p);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Načtení poznámky"),
                                  QStringLiteral("Při pokusu o načtení poznámky došlo k chybě!\n") + e.zprava()});
    }
  }
  NaplnPolePoznamky(p);
  PoleZmenena = false;
}

// True also when there is no patient to save for. On false the user has already seen the message,
// and `PoleZmenena` stays set so that the change still counts as unsaved.
bool THX_F_DESK01G::UlozPoznamkyPacienta() {
  const qint32 pacId = pacientDesky();
  if (pacId == 0 || !HX_F_DM)
    return true;
  TRec_Poznamky p;
  NaplnVetuPoznamky(p);
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    hx::desk::UlozPoznamku(ADO_SpojeniUpdate.db(), pacId, HX_F_DM->Rec_Akt_Pracoviste.kod, p.poznamka);
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
  } catch (const EHX_Databaze &e) {
    // The failure path has to end the update connection too, as the exception skips the call after
    // the save.
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    const QString duvod = e.jeZamceno()
                              ? QStringLiteral("Zvolený záznam má pravděpodobně uzamčen jiný uživatel.")
                              : e.zprava();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kUlozeni,
                                QStringLiteral("Při pokusu o uložení poznámky došlo k chybě!\n") + duvod +
                                    QStringLiteral("\n\nPoznámka nebyla uložena!")});
    return false;
  }
  PoleZmenena = false;
  return true;
}

void THX_F_DESK01G::NaplnPolePoznamky(const TRec_Poznamky &Rec_Poznamky) {
  // The signal arrives inside `setPlainText`, so raising the flag just around the call is enough.
  PlneniPoli = true;
  E_Poznamka->setPlainText(Rec_Poznamky.poznamka);
  PlneniPoli = false;
}

void THX_F_DESK01G::NaplnVetuPoznamky(TRec_Poznamky &Rec_Poznamky) const { Rec_Poznamky.poznamka = E_Poznamka->toPlainText(); }

void THX_F_DESK01G::NastavAktRezim() { E_Poznamka->setEnabled(pacientDesky() != 0); }

// With patient 12 just loaded the editor is enabled and saving is not; the first keystroke enables
// both. With id 0 both are off.
void THX_F_DESK01G::UmozniZakazFunkce() { Act_Poznamky_Ulozeni->setEnabled(pacientDesky() != 0 && PoleZmenena); }

bool THX_F_DESK01G::FormCloseQuery() {
  // Closing the window must not throw typed work away unasked.
  if (!PoleZmenena || pacientDesky() == 0)
    return true;
  const QMessageBox::StandardButton o = hx::ui::zobrazZpravu(
      this, {QMessageBox::Warning, QStringLiteral("Uzavření poznámek"),
             QStringLiteral("Poznámka pacienta byla změněna.\n\nPřejete si ji uložit?"),
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes});
  // A failed save answers false and keeps the window open with the text. No closes and gives the
  // change up, Cancel stays.
  if (o == QMessageBox::Yes)
    return UlozPoznamkyPacienta();
  return o == QMessageBox::No;
}
