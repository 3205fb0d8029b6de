// The page of one sick-leave certificate: its modes, edits, events and submissions over the certificate's form.
#include "comm/services/HX_U_NESCHOP01.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "comm/services/HX_U_ENeschopKom.h"
#include "comm/services/HX_U_LOGENESCHOP01.h"
#include "comm/services/HX_U_eNeschop.h"
#include "comm/services/formular_neschopenky.h"
#include "comm/services/nova_neschopenka.h"
#include "comm/services/podani_neschopenek.h"
#include "comm/services/ulozeni_neschopenek.h"
#include "core/common/HX_U_FCE_Slova.h"
#include "core/data/Parametry.h"
#include "core/data/records_patients.h"
#include "core/session/HX_U_DMOPR.h"
#include "desk/rozhrani_desky.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"
#include "print/HX_U_REP81.h"
#include "print/HX_U_REP94.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace hx::neschopenky;

namespace {

// Runs the page on which one sick-leave certificate is created, taken over, corrected, ended,
// cancelled, printed and sent to ČSSZ, together with the list of its events. Starting an edit
// checks the user's right, obtains m_zamek, raises ZmenaNeschopenky_InProgress plus a flag for a
// special kind of edit, and switches AktRezim. Saving reads the form, validates, writes and
// commits on the update connection, and only then contacts ČSSZ over the workflow connection. The
// ways out of an edit meet in ukonciEditaci, which returns the page to browsing. The owning window
// is reached through ParentObject callbacks, which may be empty.
const QString kNovaTitulek = QStringLiteral("Nové potvrzení pracovní neschopnosti");
const QString kUlozeniTitulek = QStringLiteral("Uložení potvrzení pracovní neschopnosti");
const QString kZruseniTitulek = QStringLiteral("Zrušení potvrzení pracovní neschopnosti");
const QString kUkonceniTitulek = QStringLiteral("Ukončení potvrzení pracovní neschopnosti");

} // namespace

THX_F_NESCHOP01::THX_F_NESCHOP01(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HX_FR_NESCHOP01"));
  // The actions have to exist before the controls, because vytvorOvladace passes their pointers to
  // the form and to the buttons.
  vytvorAkce();
  vytvorOvladace();
}

THX_F_NESCHOP01::~THX_F_NESCHOP01() = default;

// Creates the page's actions and connects them. Handlers that need a stored record check its id
// themselves, so they do not depend on the enabled state alone.
void THX_F_NESCHOP01::vytvorAkce() {
  const auto a = [this](const char *jmeno, const QString &text, const QString &napoveda, QKeySequence klavesa = {}) {
    QAction *akce = hx::ui::akceOkna(this, jmeno, text, napoveda, klavesa);
    // Limits a shortcut to the time when the focus is on this page or one of its children. F2,
    // Escape and F9 therefore do not fire from other parts of the window, where the same keys may
    // have another use.
    akce->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The list gathers each action made by this helper, including the event actions;
    // AktivaceNESCHOP walks it to make them visible.
    ACL_Neschopenky << akce;
    return akce;
  };
  Act_Neschopenky_UlozeniNeschopenky = a("Act_Neschopenky_UlozeniNeschopenky", QStringLiteral("Uložení"),
                                         QStringLiteral("Uložení"), QKeySequence(Qt::Key_F2));
  Act_Neschopenky_ZpetNeschopenka = a("Act_Neschopenky_ZpetNeschopenka", QStringLiteral("Zpět"), QStringLiteral("Zpět"),
                                      QKeySequence(Qt::Key_Escape));
  Act_Neschopenky_TiskNeschopenky = a("Act_Neschopenky_TiskNeschopenky", QStringLiteral("Tisk"), QStringLiteral("Tisk"),
                                      QKeySequence(Qt::Key_F9));
  Act_Neschopenky_UkonceniNeschopenky = a("Act_Neschopenky_UkonceniNeschopenky", QStringLiteral("Ukončení"),
                                          QStringLiteral("Ukončení potvrzení pracovní neschopnosti"));
  Act_Neschopenky_PredaniNeschopenky = a("Act_Neschopenky_PredaniNeschopenky", QStringLiteral("Předání"),
                                         QStringLiteral("Předání potvrzení pracovní neschopnosti"));
  Act_Neschopenky_TBydliste = a("Act_Neschopenky_TBydliste", QStringLiteral("Načíst z t.bydliště"),
                                QStringLiteral("Načíst z kartotéky (trvalé bydliště)"));
  Act_Neschopenky_PBydliste = a("Act_Neschopenky_PBydliste", QStringLiteral("Načíst z p.bydliště"),
                                QStringLiteral("Načíst z kartotéky (přechodně bydliště)"));
  Act_Neschopenky_eNeschopGetBydliste = a("Act_Neschopenky_eNeschopGetBydliste", QStringLiteral("Načíst z ČSSZ"),
                                          QStringLiteral("Načíst z ČSSZ (již evidovaná místa pobytu)"));
  Act_Neschopenky_eNeschopGetZamest = a("Act_Neschopenky_eNeschopGetZamest", QStringLiteral("Načíst z ČSSZ"),
                                        QStringLiteral("Načíst z ČSSZ (evidovaní zaměstnavatelé)"));
  Act_Neschopenky_eNeschopGetPripady =
      a("Act_Neschopenky_eNeschopGetPripady", QStringLiteral("ČSSZ - načíst případy dle RČ"), QString());
  Act_Neschopenky_eNeschopAktualizace = a("Act_Neschopenky_eNeschopAktualizace", QStringLiteral("Akt. z ČSSZ"),
                                          QStringLiteral("Aktualizace neschopenky z ČSSZ"));
  Act_Neschopenky_eNeschopOdeslani = a("Act_Neschopenky_eNeschopOdeslani", QStringLiteral("Odeslání na ČSSZ"),
                                       QStringLiteral("Odeslání na ČSSZ"));
  Act_Neschopenky_LogENeschop = a("Act_Neschopenky_LogENeschop", QStringLiteral("Přehled komunikace s ČSSZ"),
                                  QStringLiteral("Zobrazení přehledu komunikace s ČSSZ"));
  Act_NeschopenkyUdalosti_PotvrzeniOTrvani = a("Act_NeschopenkyUdalosti_PotvrzeniOTrvani", QStringLiteral("Potvrzení o trvání"),
                                                QStringLiteral("Nové potvrzení o trvání"));
  Act_NeschopenkyUdalosti_HlaseniOsLekare = a("Act_NeschopenkyUdalosti_HlaseniOsLekare", QStringLiteral("Hlášení oš. lékaře"),
                                              QStringLiteral("Nové hlášení ošetřujícícho lékaře"));
  Act_NeschopenkyUdalosti_Ulozeni = a("Act_NeschopenkyUdalosti_Ulozeni", QStringLiteral("Uložení"), QStringLiteral("Uložení události"));
  Act_NeschopenkyUdalosti_Zpet = a("Act_NeschopenkyUdalosti_Zpet", QStringLiteral("Zpět"), QStringLiteral("Zpět událost"));
  Act_NeschopenkyUdalosti_eNeschopOdeslani = a("Act_NeschopenkyUdalosti_eNeschopOdeslani", QStringLiteral("Odeslání na ČSSZ"),
                                               QStringLiteral("Odeslání na ČSSZ"));
  Act_NeschopenkyUdalosti_Tisk = a("Act_NeschopenkyUdalosti_Tisk", QStringLiteral("Tisk"), QStringLiteral("Tisk"));
  Act_NeschopenkyUdalosti_Aktualizace = a("Act_NeschopenkyUdalosti_Aktualizace", QStringLiteral("Aktualizace"), QString());
  Act_Neschopenky_PredaniNeschopenky->setEnabled(false);
  connect(Act_NeschopenkyUdalosti_PotvrzeniOTrvani, &QAction::triggered, this, &THX_F_NESCHOP01::NovePotvrzeniOTrvani);
  connect(Act_NeschopenkyUdalosti_Ulozeni, &QAction::triggered, this, [this] { UlozeniNeschopenkyUdalosti(); });
  connect(Act_NeschopenkyUdalosti_Zpet, &QAction::triggered, this, &THX_F_NESCHOP01::ZpetUdalost);
  connect(Act_NeschopenkyUdalosti_eNeschopOdeslani, &QAction::triggered, this, [this] {
    // Sending works from the two ids, so both the certificate and the event must already be
    // stored, and no event may be half typed.
    if (Akt_Rec_Neschopenky.id.isNull() || Akt_Rec_NeschopenkyUdalosti.id.isNull() || NovaUdalost_InProgress)
      return;
    // Marks that a call to ČSSZ is running. It is lowered after the catch block, so a reported
    // database error does not leave it raised.
    KomunikaceNeschopenky_InProgress = true;
    try {
      hx::neschopenky::OdeslaniUdalosti(ADO_SpojeniWorkflow.db(), Akt_Rec_Neschopenky.id, Akt_Rec_NeschopenkyUdalosti.id);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Odeslání na ČSSZ"), e.zprava()});
    }
    KomunikaceNeschopenky_InProgress = false;
    // Reads the events again so that the eNeschop check box shows the state after the submission.
    nactiUdalosti();
  });
  connect(Act_NeschopenkyUdalosti_Tisk, &QAction::triggered, this,
          [this] { VytiskniUdalost(Akt_Rec_Neschopenky, Akt_Rec_NeschopenkyUdalosti); });
  connect(Act_NeschopenkyUdalosti_Aktualizace, &QAction::triggered, this, [this] { nactiUdalosti(); });
  connect(Act_Neschopenky_TiskNeschopenky, &QAction::triggered, this, [this] { VytiskniNeschopenku(Akt_Rec_Neschopenky); });

  connect(Act_Neschopenky_UlozeniNeschopenky, &QAction::triggered, this, [this] { UlozeniNeschopenky(); });
  connect(Act_Neschopenky_ZpetNeschopenka, &QAction::triggered, this, &THX_F_NESCHOP01::ZpetNeschopenka);
  connect(Act_Neschopenky_UkonceniNeschopenky, &QAction::triggered, this, &THX_F_NESCHOP01::UkonceniNeschopenky);
  connect(Act_Neschopenky_TBydliste, &QAction::triggered, this, &THX_F_NESCHOP01::NactiTrvaleBydliste);
  connect(Act_Neschopenky_PBydliste, &QAction::triggered, this, &THX_F_NESCHOP01::NactiPrechodneBydliste);
  connect(Act_Neschopenky_eNeschopGetBydliste, &QAction::triggered, this, &THX_F_NESCHOP01::NactiBydlisteZCSSZ);
  connect(Act_Neschopenky_eNeschopGetZamest, &QAction::triggered, this, &THX_F_NESCHOP01::NactiZamestnaniZCSSZ);
  connect(Act_Neschopenky_eNeschopGetPripady, &QAction::triggered, this, &THX_F_NESCHOP01::NactiPripadyZCSSZ);
  connect(Act_Neschopenky_eNeschopAktualizace, &QAction::triggered, this, [this] {
    if (!Akt_Rec_Neschopenky.id.isNull())
      AktualizaceZCSSZ(Akt_Rec_Neschopenky);
  });
  connect(Act_Neschopenky_eNeschopOdeslani, &QAction::triggered, this, [this] {
    // Submission reads the certificate by its id, so values still being typed would not be sent;
    // an open edit therefore blocks it.
    if (!Akt_Rec_Neschopenky.id.isNull() && !ZmenaNeschopenky_InProgress) {
      OdeslaniNeschopenky(Akt_Rec_Neschopenky);
      // Has the owner show the certificate again, since the submission may have changed the stored
      // record.
      OznamZobrazeniNeschopenky(Akt_Rec_Neschopenky);
    }
  });
  connect(Act_Neschopenky_LogENeschop, &QAction::triggered, this, &THX_F_NESCHOP01::ZobrazLogENeschop);
}

// Builds the page: the certificate's form in a scroll area on the left, and on the right the event
// list, its buttons and the panels for event details.
void THX_F_NESCHOP01::vytvorOvladace() {
  auto *hlavni = new QHBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  auto *svitek = new QScrollArea(this);
  svitek->setObjectName(QStringLiteral("SB_Neschopenka"));
  svitek->setWidgetResizable(true);
  // The form receives the four load actions, so its buttons for addresses and employers trigger
  // this page's handlers and follow their enabled state.
  Formular = new TFormularNeschopenky(svitek, {Act_Neschopenky_TBydliste, Act_Neschopenky_PBydliste,
                                                Act_Neschopenky_eNeschopGetBydliste, Act_Neschopenky_eNeschopGetZamest});
  svitek->setWidget(Formular);
  hlavni->addWidget(svitek, 4);

  auto *pravyPanel = new QWidget(this);
  pravyPanel->setObjectName(QStringLiteral("P_Udalosti"));
  // The stretch factors share the width 4 to 1, but this limit caps the event panel at 280 pixels;
  // on a wide window the rest goes to the form.
  pravyPanel->setMaximumWidth(280);
  auto *prava = new QVBoxLayout(pravyPanel);
  prava->setContentsMargins(0, 0, 0, 0);
  auto *lu = new QLabel(QStringLiteral("Události neschopenky"), this);
  lu->setObjectName(QStringLiteral("L_Udalosti"));
  prava->addWidget(lu);
  G_NeschopenkyUdalosti = new QTableWidget(0, 5, this);
  G_NeschopenkyUdalosti->setObjectName(QStringLiteral("G_NeschopenkyUdalosti"));
  G_NeschopenkyUdalosti->setHorizontalHeaderLabels({QStringLiteral("eNeschop"), QStringLiteral("Typ události"),
                                                    QStringLiteral("Datum vystavení"), QStringLiteral("Datum trvá ke dni"),
                                                    QStringLiteral("Vystavil lékař")});
  // The signal also fires while the list is being filled and emptied. Without the first test each
  // inserted row could load an event; without the second, a change of the current cell would
  // overwrite the event being typed.
  connect(G_NeschopenkyUdalosti, &QTableWidget::currentCellChanged, this, [this] {
    if (!NacitaniPrehleduUdalosti && !NovaUdalost_InProgress)
      NactiAktUdalost();
  });
  G_NeschopenkyUdalosti->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_NeschopenkyUdalosti->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_NeschopenkyUdalosti->horizontalHeader()->setStretchLastSection(true);
  G_NeschopenkyUdalosti->verticalHeader()->hide();
  // Widths in the order of the header labels. The first four already add up to 368 pixels, more
  // than the panel's limit of 280, so the table scrolls sideways.
  const int sirkyUdalosti[] = {64, 84, 104, 116, 110};
  for (int i = 0; i < 5; ++i)
    G_NeschopenkyUdalosti->horizontalHeader()->resizeSection(i, sirkyUdalosti[i]);
  prava->addWidget(G_NeschopenkyUdalosti, 1);
  auto *tu = new QGridLayout;
  int poradi = 0;
  for (QAction *akce : {Act_NeschopenkyUdalosti_PotvrzeniOTrvani, Act_NeschopenkyUdalosti_Tisk,
                        Act_NeschopenkyUdalosti_eNeschopOdeslani}) {
    auto *b = new QToolButton(this);
    // Drops the four characters of "Act_" and puts "B_" in front: Act_NeschopenkyUdalosti_Tisk
    // gives B_NeschopenkyUdalosti_Tisk. An action without that prefix would get a mangled button
    // name.
    b->setObjectName(QStringLiteral("B_") + akce->objectName().mid(4));
    // The button takes text, tooltip and enabled state from the action, so nastavAkceUdalosti only
    // has to change the action.
    b->setDefaultAction(akce);
    // Fills two columns row by row: positions 0, 1 and 2 land in cells (0,0), (0,1) and (1,0).
    tu->addWidget(b, poradi / 2, poradi % 2);
    ++poradi;
  }
  prava->addLayout(tu);
  P_PotvrzeniOTrvani = new QGroupBox(QStringLiteral("Potvrzení o trvání"), this);
  P_PotvrzeniOTrvani->setObjectName(QStringLiteral("P_PotvrzeniOTrvani"));
  {
    auto *f = new QFormLayout(P_PotvrzeniOTrvani);
    E_UdalostVystavilJmenoLekare = PoleFormulare(P_PotvrzeniOTrvani, "E_UdalostVystavilJmenoLekare", 100);
    E_UdalostDatumVystaveni = DatumFormulare(P_PotvrzeniOTrvani, "E_UdalostDatumVystaveni");
    E_UdalostDatumTrvaKeDni = DatumFormulare(P_PotvrzeniOTrvani, "E_UdalostDatumTrvaKeDni");
    f->addRow(QStringLiteral("Vystavil lékař:"), E_UdalostVystavilJmenoLekare);
    f->addRow(QStringLiteral("Datum vystavení:"), E_UdalostDatumVystaveni);
    auto *trva = new QLabel(QStringLiteral("Pracovní neschopnost trvá ke dni:"), P_PotvrzeniOTrvani);
    trva->setWordWrap(true);
    f->addRow(trva, E_UdalostDatumTrvaKeDni);
    auto *t = new QHBoxLayout;
    t->addStretch();
    t->addWidget(TlacitkoFormulare(P_PotvrzeniOTrvani, Act_NeschopenkyUdalosti_Ulozeni, "B_UdalostUlozeni"));
    t->addWidget(TlacitkoFormulare(P_PotvrzeniOTrvani, Act_NeschopenkyUdalosti_Zpet, "B_UdalostZpet"));
    f->addRow(t);
  }
  // Both detail panels start hidden; Nastav_Akt_TypUdalosti shows the one that fits the current
  // event.
  P_PotvrzeniOTrvani->hide();
  prava->addWidget(P_PotvrzeniOTrvani);
  P_HlaseniOsLekare = new QGroupBox(QStringLiteral("Hlášení ošetřujícího lékaře"), this);
  P_HlaseniOsLekare->setObjectName(QStringLiteral("P_HlaseniOsLekare"));
  P_HlaseniOsLekare->hide();
  prava->addWidget(P_HlaseniOsLekare);
  hlavni->addWidget(pravyPanel, 1);
}

// Attaches the page to an owner. It empties the listed callbacks, the patient card and
// AktFunkcnost, so the owner has to set them after this call; setting them earlier has no effect.
void THX_F_NESCHOP01::FrameCreate(QWidget *Form) {
  ParentForm = Form;
  ParentObject_GetPacientOtevren = {};
  Akt_Rec_Kartoteka = {};
  ParentObject_NastavAktRezim = {};
  ParentObject_UmozniZakazFunkce = {};
  ParentObject_ZobrazNeschopenky = {};
  ParentObject_ZpetNeschopenka = {};
  ParentObject_UlozeniNeschopenky = {};
  AktFunkcnost = TAktFunkcnost::FunkcnostNone;
  // The page keeps four connections apart: lists and checks, loading a record, locked updates, and
  // ČSSZ work. An open lock on the update connection thus does not share its transaction with the
  // reads or the submissions.
  if (HX_F_DM)
    for (THX_Spojeni *s : {&ADO_SpojeniList, &ADO_SpojeniLoad, &ADO_SpojeniUpdate, &ADO_SpojeniWorkflow})
      HX_F_DM->NastavSpojeniForm(*s, true);
  ZobrazNeschopenku(Akt_Rec_Neschopenky);
  NastavRezimOvladacu();
  show();
}

// Drops the lock object without confirming it, so closing the page does not leave a certificate's
// row held.
void THX_F_NESCHOP01::FrameDestroy() { m_zamek.reset(); }

// Answers false when no callback is set and also when the callback throws, so in doubt the actions
// that depend on a patient stay disabled.
bool THX_F_NESCHOP01::JePacientOtevren() const {
  try {
    return ParentObject_GetPacientOtevren && ParentObject_GetPacientOtevren();
  } catch (...) {
    return false;
  }
}

// Asks the owner to show a certificate. Exceptions from the callback are swallowed, so trouble in
// the owner cannot break off the save or cancel that called this.
void THX_F_NESCHOP01::OznamZobrazeniNeschopenky(const TRec_Neschopenky &rec) {
  // The argument is often Akt_Rec_Neschopenky itself. Handing over a copy keeps the identity
  // intact even if the callback makes this page load or clear its current record.
  TRec_Neschopenky r = rec;
  try {
    if (ParentObject_ZobrazNeschopenky)
      ParentObject_ZobrazNeschopenky(r);
  } catch (...) {
  }
}

void THX_F_NESCHOP01::AktivujPrehledNeschopenek() {
  if (ParentObject_PrehledNeschopenek)
    ParentObject_PrehledNeschopenek->setFocus();
}

// Called when the page comes to the front. An edit in progress is left as it is, with its mode and
// input; otherwise the current certificate is shown again and the page returns to browsing.
void THX_F_NESCHOP01::AktivaceNESCHOP() {
  for (QAction *a : ACL_Neschopenky)
    a->setVisible(true);
  if (!ZmenaNeschopenky_InProgress) {
    OznamZobrazeniNeschopenky(Akt_Rec_Neschopenky);
    AktRezim = RezimProhlizeniNeschopenky;
  }
  NastavRezimOvladacu();
  NastavAkce();
}

// Leaving the page is never refused, not even during an edit: the flags stay raised and
// AktivaceNESCHOP respects them on return.
bool THX_F_NESCHOP01::DeaktivaceNESCHOP() { return true; }

void THX_F_NESCHOP01::ZobrazNeschopenku(const TRec_Neschopenky &rec) {
  NaplnOvladaceNeschopenky(rec);
  // The section about ending appears for a certificate with an end date, or while one is being
  // ended. UkonceniNeschopenky therefore raises its flag before it calls this method.
  Formular->ZobrazUkonceni(!rec.dpnDatumNeschopenDo.isNull() || UkonceniNeschopenky_InProgress);
}

void THX_F_NESCHOP01::NaplnOvladaceNeschopenky(const TRec_Neschopenky &r) { Formular->Napln(r); }

// Builds the record to be saved from the form. The current record goes in as the starting point,
// and the day's sequence number, which has no field of its own here, is settled afterwards.
TRec_Neschopenky THX_F_NESCHOP01::NactiOvladaceNeschopenky() const {
  TRec_Neschopenky r = Formular->Nacti(Akt_Rec_Neschopenky);
  const TRec_Neschopenky &a = Akt_Rec_Neschopenky;
  if (NovaNeschopenka_InProgress || PrevzetiNeschopenky_InProgress) {
    QString icpe;
    TDateTime den;
    qint32 cisloDne = 0;
    // For a new or taken-over certificate the sequence number is read out of the decision number,
    // which the user may have typed. If the text cannot be split, 0 is stored.
    r.cisloRozhodnutiIcpeDen = RozlozCisloRozhodnuti(r.cisloRozhodnuti, icpe, cisloDne, den) ? qint16(cisloDne) : qint16(0);
  } else {
    r.cisloRozhodnutiIcpeDen = a.cisloRozhodnutiIcpeDen;
  }
  return r;
}

// Translates the page's mode into what the user may write. The event mode matches neither branch,
// so the form keeps the access it had, which is read-only because an event can be started only
// outside a certificate edit.
void THX_F_NESCHOP01::NastavRezimOvladacu() {
  using TZapis = TFormularNeschopenky::TZapis;
  if (AktRezim == RezimProhlizeniNeschopenky)
    Formular->NastavZapis(TZapis::Zadny);
  else if (AktRezim == RezimUpravaNeschopenky)
    Formular->NastavZapis(UkonceniNeschopenky_InProgress   ? TZapis::Ukonceni
                          : PredaniNeschopenky_InProgress ? TZapis::Zadny
                                                          : TZapis::Cely);
  if (ParentObject_NastavAktRezim)
    try {
      ParentObject_NastavAktRezim();
    } catch (...) {
    }
}

// Works only on the patient card; in another setting the actions keep their state. The four
// switches of the helper are save with back, print, end, and the loading actions.
void THX_F_NESCHOP01::NastavAkce() {
  if (AktFunkcnost != TAktFunkcnost::FunkcnostKartaPacienta)
    return;
  const QList<QAction *> nacitani{Act_Neschopenky_TBydliste, Act_Neschopenky_PBydliste, Act_Neschopenky_eNeschopGetBydliste,
                                  Act_Neschopenky_eNeschopGetZamest, Act_Neschopenky_eNeschopGetPripady};
  const auto nastav = [&](bool ulozeni, bool tisk, bool ukonceni, bool nacteni) {
    Act_Neschopenky_UlozeniNeschopenky->setEnabled(ulozeni);
    Act_Neschopenky_ZpetNeschopenka->setEnabled(ulozeni);
    Act_Neschopenky_TiskNeschopenky->setEnabled(tisk);
    Act_Neschopenky_UkonceniNeschopenky->setEnabled(ukonceni);
    for (QAction *a : nacitani)
      a->setEnabled(nacteni);
  };
  // Printing and ending need a certificate to pick, so in browsing mode they depend on the owner's
  // list having a row: an empty list turns both off, one row turns both on.
  const bool radky = ParentObject_DataPrehledNeschopenek && ParentObject_DataPrehledNeschopenek->rowCount() > 0;
  // An absent patient outranks the mode. While a certificate is edited, ending is off and printing
  // stays on, since VytiskniNeschopenku saves first. The event mode has no branch, so the switches
  // stay as they were.
  if (!JePacientOtevren())
    nastav(false, false, false, false);
  else if (AktRezim == RezimProhlizeniNeschopenky)
    nastav(false, radky, radky, false);
  else if (AktRezim == RezimUpravaNeschopenky)
    nastav(true, true, false, true);
  Act_Neschopenky_PredaniNeschopenky->setEnabled(false);
  if (ParentObject_UmozniZakazFunkce)
    try {
      ParentObject_UmozniZakazFunkce();
    } catch (...) {
    }
}

// Makes a certificate current. The database is read only when the id differs from the one held, so
// a caller who wants the same certificate read afresh has to empty Akt_Rec_Neschopenky first, as
// PoUlozeni does on the patient card.
void THX_F_NESCHOP01::NactiAktNeschopenku(const TRec_Neschopenky &rec) {
  if (rec.id != Akt_Rec_Neschopenky.id) {
    // A null id skips the load and leaves this record empty, which clears the page.
    TRec_Neschopenky r;
    if (!rec.id.isNull())
      NactiNeschopenku(ADO_SpojeniLoad.db(), rec.id, r);
    Akt_Rec_Neschopenky = r;
    ZobrazNeschopenku(r);
    // Remembers the last certificate loaded this way. An abandoned or cancelled edit returns to it
    // after Akt_Rec_Neschopenky has been emptied or overwritten.
    Pre_Rec_Neschopenky = r;
    // An event of another certificate must not stay current, otherwise printing or sending it
    // would pair it with the wrong certificate.
    if (Akt_Rec_NeschopenkyUdalosti.neschopenkaId != r.id)
      Akt_Rec_NeschopenkyUdalosti = {};
    nactiUdalosti();
  }
  NastavRezimOvladacu();
  NastavAkce();
}

// Empties the page and lets go of the lock. Pre_Rec_Neschopenky is left alone on purpose of the
// callers: ZpetNeschopenka still needs it right after this call.
void THX_F_NESCHOP01::UvolniAktNeschopenku() {
  m_zamek.reset();
  Akt_Rec_Neschopenky = {};
  ZobrazNeschopenku(Akt_Rec_Neschopenky);
  Akt_Rec_NeschopenkyUdalosti = {};
  nactiUdalosti();
  NastavAkce();
}

// Lowers all five edit flags together, so that no kind of edit survives into the next one. It
// touches neither m_zamek nor the record; callers deal with those themselves.
void THX_F_NESCHOP01::ukonciEditaci() {
  ZmenaNeschopenky_InProgress = NovaNeschopenka_InProgress = PrevzetiNeschopenky_InProgress =
      UkonceniNeschopenky_InProgress = PredaniNeschopenky_InProgress = false;
  AktRezim = RezimProhlizeniNeschopenky;
  // Runs after the flags and the mode are changed, because both calls derive their settings from
  // them.
  NastavRezimOvladacu();
  NastavAkce();
}

void THX_F_NESCHOP01::UzavreniNeschopenky() {
  // The copy is needed because the current record is emptied before the owner is told which
  // certificate to show.
  const TRec_Neschopenky editovana = Akt_Rec_Neschopenky;
  m_zamek.reset();
  ukonciEditaci();
  Akt_Rec_Neschopenky = {};
  OznamZobrazeniNeschopenky(editovana);
  AktivujPrehledNeschopenek();
}

// Checks one right of the user: 'n', 'a' and 'z' select the fields of those names, and any other
// letter selects p. A refusal shows its own message, so callers simply return. Without the session
// modules the answer is true.
bool THX_F_NESCHOP01::maPravo(const char *kod, char druh, const QString &titulek) const {
  if (!HX_F_DMOPR || !HX_F_DM)
    return true;
  const TRec_PANZ p = HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QString::fromLatin1(kod));
  const bool ma = druh == 'n' ? p.n : druh == 'a' ? p.a : druh == 'z' ? p.z : p.p;
  if (!ma)
    HX_F_DMOPR->ZobrazChybuOpravneni(titulek);
  return ma;
}

QString THX_F_NESCHOP01::podpisUzivatele() const { return HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.podpis : QString(); }

// The identifier sent to ČSSZ: csszEcp when the card has one, otherwise rodCis. With both filled
// in, csszEcp wins.
QString THX_F_NESCHOP01::identifikatorPacienta() const {
  const TRec_Kartoteka k = Akt_Rec_Kartoteka;
  return k.csszEcp.isEmpty() ? k.rodCis : k.csszEcp;
}

void THX_F_NESCHOP01::predvyplneni(TRec_Neschopenky &r) const {
  const TRec_Kartoteka k = Akt_Rec_Kartoteka;
  // The card is passed only when the page works on a patient card; in the standalone setting a
  // null pointer tells the prefill that there is no patient to draw on.
  PredvyplnNeschopenku(r, AktFunkcnost == TAktFunkcnost::FunkcnostKartaPacienta ? &k : nullptr);
}

// Starts a new certificate: draws a decision number, opens the transaction for the save, prefills
// a record from several sources and opens the form. Nothing is stored until UlozeniNeschopenky.
void THX_F_NESCHOP01::ZalozNeschopenku() {
  if (ZmenaNeschopenky_InProgress || !maPravo("NESCHOP", 'n', kNovaTitulek))
    return;
  const QString icpe = HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry.eNeschop.eNeschopICPE : QString();
  qint32 cisloDne = 0;
  bool volne = false;
  try {
    // Drawn in a short transaction of its own: the save draws again under the lock, so that an open form never
    // holds back another workstation.
    hx::data::Transakce t(ADO_SpojeniList.db());
    volne = DalsiCisloRozhodnutiIcpeDen(ADO_SpojeniList.db(), icpe, TDateTime::today(), cisloDne,
                                        Akt_Rec_Neschopenky.cisloRozhodnutiIcpeDen, false);
    t.commit();
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    // There is no row to lock yet, so the lock object is only started; ZamkniNeschopenku uses
    // zamkni with an existing row instead.
    m_zamek->zahaj();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kNovaTitulek, e.zprava()});
    return;
  }
  // False means that no further number can be drawn for today. The edit is called off, and a
  // standalone page also asks its owner to go back, since it would have nothing to show.
  if (!volne) {
    m_zamek.reset();
    Chyba_RozsahNeschopenek(this);
    ukonciEditaci();
    if (AktFunkcnost == TAktFunkcnost::FunkcnostSamostatnaNeschopenka && ParentObject_ZpetNeschopenka)
      ParentObject_ZpetNeschopenka();
    return;
  }
  TRec_Neschopenky r;
  // Raised before the form is filled, because NactiOvladaceNeschopenky and UlozeniNeschopenky
  // recognise a new certificate by these flags.
  NovaNeschopenka_InProgress = ZmenaNeschopenky_InProgress = true;
  // The sources are applied from general to specific: general prefill, number, patient card, the
  // day's diagnosis, then workplace, dates and signature. A later step overwrites an earlier one,
  // so changing the order can change the values offered.
  predvyplneni(r);
  r.cisloRozhodnutiIcpeDen = qint16(cisloDne);
  r.cisloRozhodnuti = SestavCisloRozhodnuti(icpe, cisloDne, TDateTime::today());
  if (AktFunkcnost == TAktFunkcnost::FunkcnostKartaPacienta)
    DoplnNeschopenkuZKartoteky(r, Akt_Rec_Kartoteka);
  if (hx::desk::TRozhraniDesky *deska = hx::desk::RozhraniDesky(ParentForm.data())) {
    // The diagnosis of today's daily note, when there is one.
    QString dia;
    if (deska->NactiDiaDekursu(TDateTime::today(), dia))
      r.dpnKodDiagnozy = dia.trimmed();
  }
  r.dpnIcpe = icpe;
  r.dpnDatumNeschopenOd = r.dpnDatumVystaveni = TDateTime::today();
  r.dpnVystavilJmenoLekare = podpisUzivatele();
  Akt_Rec_Neschopenky = r;
  AktRezim = RezimUpravaNeschopenky;
  NastavRezimOvladacu();
  NastavAkce();
  ZobrazNeschopenku(r);
  (r.icp.isEmpty() ? static_cast<QWidget *>(Formular->E_ICP) : Formular->E_PobytUlice)->setFocus();
}

// Takes over a certificate issued by another doctor. A case found at ČSSZ supplies the number,
// workplace, issue date and doctor's name; if none is found, the form still opens so that the user
// can enter the data by hand.
void THX_F_NESCHOP01::PrevzetiNeschopenky() {
  if (ZmenaNeschopenky_InProgress || !maPravo("NESCHOP", 'n', kNovaTitulek))
    return;
  hx::eneschop::TRec_eNeschop_PripadDpn pripad;
  bool nalezen = false;
  {
    KomunikaceNeschopenky_InProgress = true;
    hx::eneschop::TeNeschop klient;
    // Asked before the lock is started, so no database transaction stays open while the page waits
    // for the network.
    nalezen = klient.VratCiziPripadyDleRc(identifikatorPacienta(), pripad);
    KomunikaceNeschopenky_InProgress = false;
  }
  try {
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    m_zamek->zahaj();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kNovaTitulek, e.zprava()});
    return;
  }
  TRec_Neschopenky r;
  // A takeover has a flag of its own instead of NovaNeschopenka_InProgress, because the save then
  // stores a different set of data and submits an event rather than the certificate.
  PrevzetiNeschopenky_InProgress = ZmenaNeschopenky_InProgress = true;
  predvyplneni(r);
  if (nalezen) {
    r.cisloRozhodnuti = pripad.CisloRozhodnuti;
    r.dpnIcpe = pripad.Icpe;
    r.dpnDatumVystaveni = TDateTime::fromDate(pripad.DatumVystaveni);
    r.dpnVystavilJmenoLekare = pripad.JmenoLekare;
  } else {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Převzetí neschopenky"),
                                QStringLiteral("V evidenci ČSSZ nebyla nalezena žádná neukončená eNeschopenka "
                                               "pacienta.\n\nÚdaje neschopenky nelze převzít, zadejte údaje manuálně.")});
  }
  Akt_Rec_Neschopenky = r;
  AktRezim = RezimUpravaNeschopenky;
  NastavRezimOvladacu();
  NastavAkce();
  ZobrazNeschopenku(r);
  (r.icp.isEmpty() ? static_cast<QWidget *>(Formular->E_ICP) : Formular->E_PobytUlice)->setFocus();
}

// Locks the current certificate's row for editing and returns whether the edit may go on. If an
// edit is already running it returns true at once and keeps the existing lock. Each failure leaves
// the page in browsing mode with no lock held.
bool THX_F_NESCHOP01::ZamkniNeschopenku() {
  if (ZmenaNeschopenky_InProgress)
    return true;
  // A record without an id has no row in the table that could be locked.
  if (Akt_Rec_Neschopenky.id.isNull())
    return false;
  QSqlRecord radek;
  try {
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    const QUuid id = Akt_Rec_Neschopenky.id;
    // False means that the row could not be locked, and the user is told that it is in use. A
    // database error comes as an exception and is reported separately.
    if (!m_zamek->zamkni([&] {
          return hx::data::zamkniRadek(ADO_SpojeniUpdate.db(), QStringLiteral("Neschopenky"), QStringLiteral("id"), id, radek);
        })) {
      m_zamek.reset();
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      return false;
    }
  } catch (const EHX_Databaze &e) {
    m_zamek.reset();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Potvrzení pracovní neschopnosti"), e.zprava()});
    return false;
  }
  // The record on screen may be older than the row, so the edit starts from the values read under
  // the lock. Without this, saving could write back outdated data.
  NaplnRec_Neschopenky(radek, Akt_Rec_Neschopenky);
  // Raised only after the lock has succeeded; every refusal above leaves the page free for another
  // attempt.
  ZmenaNeschopenky_InProgress = true;
  return true;
}

// Opens the whole stored certificate for correction. The form is filled again after locking,
// because ZamkniNeschopenku may have read newer values than those displayed.
void THX_F_NESCHOP01::OpravaNeschopenky() {
  if (ZmenaNeschopenky_InProgress || !maPravo("NESCHOP", 'a', QStringLiteral("Oprava potvrzení pracovní neschopnosti")))
    return;
  if (!ZamkniNeschopenku())
    return;
  AktRezim = RezimUpravaNeschopenky;
  ZobrazNeschopenku(Akt_Rec_Neschopenky);
  NastavRezimOvladacu();
  NastavAkce();
  Formular->E_PobytUlice->setFocus();
}

void THX_F_NESCHOP01::UkonceniNeschopenky() {
  if (ZmenaNeschopenky_InProgress || !maPravo("NESCHOP_Ukonceni", 'a', kUkonceniTitulek))
    return;
  // Either date is enough to count the certificate as ended. The test comes before the lock, so a
  // refused request never holds the row.
  if (!Akt_Rec_Neschopenky.dpnDatumNeschopenDo.isNull() || !Akt_Rec_Neschopenky.dpnDatumVystaveniUkonceni.isNull()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, kUkonceniTitulek,
                                QStringLiteral("Vybrané potvrzení pracovní neschopnosti je již ukončené, nelze ukončit!")});
    return;
  }
  if (!ZamkniNeschopenku())
    return;
  // Set before the form is filled and the mode applied: ZobrazNeschopenku shows the ending section
  // because of it, and NastavRezimOvladacu opens only that section.
  UkonceniNeschopenky_InProgress = true;
  AktRezim = RezimUpravaNeschopenky;
  TRec_Neschopenky &r = Akt_Rec_Neschopenky;
  // Today, the original diagnosis and the signed-in user are just suggestions in memory. They
  // reach the database when the user saves, and abandoning the edit discards them.
  r.dpnDatumNeschopenDo = r.dpnDatumVystaveniUkonceni = TDateTime::today();
  r.dpnKodKonecneDiagnozy = r.dpnKodDiagnozy;
  r.dpnRozhodlJmenoLekare = podpisUzivatele();
  ZobrazNeschopenku(r);
  NastavRezimOvladacu();
  NastavAkce();
  Formular->E_DpnDatumNeschopenDo->setFocus();
}

// Deletes a certificate after a confirmation. The row is locked before the question, so it cannot
// change while the user decides, and the lock is dropped whatever the answer.
void THX_F_NESCHOP01::ZruseniNeschopenky() {
  if (ZmenaNeschopenky_InProgress || !maPravo("NESCHOP", 'z', kZruseniTitulek))
    return;
  if (!ZamkniNeschopenku())
    return;
  if (hx::neschopenky::dotazVarovani(this, kZruseniTitulek,
                                    QStringLiteral("Opravdu si přejete zrušit vybrané potvrzení pracovní neschopnosti?"))) {
    try {
      // A false result means that ČSSZ already has the certificate: the user gets a warning, and
      // without potvrd nothing is committed.
      if (ZrusNeschopenku(ADO_SpojeniUpdate.db(), Akt_Rec_Neschopenky)) {
        m_zamek->potvrd();
      } else {
        // The administration keeps a submitted certificate; deleting it here would only part the two records.
        hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kZruseniTitulek,
                                    QStringLiteral("Vybrané potvrzení pracovní neschopnosti je již zaevidováno v evidenci "
                                                   "ČSSZ a nelze je zrušit.\n\nPotvrzení pracovní neschopnosti nebylo "
                                                   "zrušeno!")});
      }
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kZruseniTitulek,
                                  QStringLiteral("Při pokusu o zrušení potvrzení pracovní neschopnosti došlo k chybě!\n%1\n\n"
                                                 "Potvrzení pracovní neschopnosti nebylo zrušeno!")
                                      .arg(e.zprava())});
    }
  }
  // The shared end for a deletion, a refusal, an error and a "no": the lock goes, the page returns
  // to browsing and the owner shows the last loaded certificate.
  m_zamek.reset();
  ukonciEditaci();
  OznamZobrazeniNeschopenky(Pre_Rec_Neschopenky);
  AktivujPrehledNeschopenek();
}

// Abandons an edit after a confirmation. A "no" returns before anything is touched, so lock, flags
// and input remain.
void THX_F_NESCHOP01::ZpetNeschopenka() {
  if (!ZmenaNeschopenky_InProgress)
    return;
  if (!hx::neschopenky::dotazVarovani(this, QStringLiteral("Uzavření rozepsané neschopenky"),
                                      QStringLiteral("Opravdu si přejete uzavřít neschopenku bez uložení?")))
    return;
  m_zamek.reset();
  // The flags are lowered before the page is emptied, so the form is cleared as in browsing,
  // without the ending section of an abandoned ending.
  ukonciEditaci();
  UvolniAktNeschopenku();
  OznamZobrazeniNeschopenky(Pre_Rec_Neschopenky);
  AktivujPrehledNeschopenek();
}

// Saves the edit in progress and then submits it. It returns true once the data is committed, even
// if ČSSZ does not accept the submission; false means that nothing was saved and the user can go
// on editing.
bool THX_F_NESCHOP01::UlozeniNeschopenky() {
  // The writes run inside the transaction that m_zamek holds, so without that object there is
  // nothing to save under.
  if (!ZmenaNeschopenky_InProgress || !m_zamek)
    return false;
  TRec_Neschopenky r = NactiOvladaceNeschopenky();
  // The kind of save follows from the edit flags, the first raised one winning; with none of the
  // special flags set it is a plain correction.
  const TKrokNeschopenky krok = NovaNeschopenka_InProgress      ? TKrokNeschopenky::Nova
                                : PrevzetiNeschopenky_InProgress ? TKrokNeschopenky::Prevzeti
                                : UkonceniNeschopenky_InProgress ? TKrokNeschopenky::Ukonceni
                                                                 : TKrokNeschopenky::Zmena;
  const ChybaZadani ch = KontrolaNeschopenky(ADO_SpojeniList.db(), r, krok);
  // A failed check leaves lock, flags and form as they are, so the user can correct the field and
  // save again.
  if (!ch.ok()) {
    hx::session::ZobrazChybuZadani(this, ch);
    return false;
  }
  const QSqlDatabase db = ADO_SpojeniUpdate.db();
  TRec_NeschopenkyUdalosti hol;
  try {
    m_zamek->obnov();
    if (krok == TKrokNeschopenky::Nova) {
      // The number is drawn anew here, under the lock. If the range has run out meanwhile, the
      // method returns before potvrd and the edit stays open.
      if (!UlozNovouNeschopenku(db, r)) {
        Chyba_RozsahNeschopenek(this);
        return false;
      }
    } else if (krok == TKrokNeschopenky::Prevzeti) {
      // Besides the certificate, a takeover stores an event and returns it in hol; it is sent
      // below by its id.
      UlozPrevzetiNeschopenky(db, r, podpisUzivatele(), hol);
    } else if (krok == TKrokNeschopenky::Ukonceni) {
      UlozUkonceniNeschopenky(db, r);
      // Read back on the same connection before the commit, so r holds the row as stored,
      // including anything the save itself changed.
      NactiNeschopenku(db, r.id, r);
    } else {
      UlozOpravuNeschopenky(db, r);
      NactiNeschopenku(db, r.id, r);
    }
    m_zamek->potvrd();
  } catch (const EHX_Databaze &e) {
    // The transaction rolled back whole; the edit goes on under a fresh lock, with the user's input on screen.
    const QUuid id = Akt_Rec_Neschopenky.id;
    // The failed lock object has to go before a new one is started on the same connection.
    m_zamek.reset();
    try {
      m_zamek = std::make_unique<hx::data::ZamekRadku>(db);
      // A new or taken-over certificate has no row yet, so a bare transaction is enough; for a
      // stored one the same row is locked again by its id.
      if (krok == TKrokNeschopenky::Nova || krok == TKrokNeschopenky::Prevzeti) {
        m_zamek->zahaj();
      } else {
        QSqlRecord radek;
        m_zamek->zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("Neschopenky"), QStringLiteral("id"), id, radek); });
      }
    } catch (const EHX_Databaze &) {
    }
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kUlozeniTitulek,
                                QStringLiteral("Při pokusu o uložení potvrzení pracovní neschopnosti došlo k chybě!\n%1\n\n"
                                               "Neschopenka nebyla uložena!")
                                    .arg(e.zprava())});
    return false;
  }
  // Released before ČSSZ is contacted. The submission runs on another connection, which a lock
  // still held here could block, and the row would stay held for the whole network call.
  m_zamek.reset();
  Akt_Rec_Neschopenky = r;
  // With a takeover the event goes to ČSSZ, not the certificate. The refresh that follows fetches
  // what ČSSZ holds on the case before the page is closed.
  if (krok == TKrokNeschopenky::Prevzeti) {
    Akt_Rec_NeschopenkyUdalosti = hol;
    KomunikaceNeschopenky_InProgress = true;
    hx::neschopenky::OdeslaniUdalosti(ADO_SpojeniWorkflow.db(), r.id, hol.id);
    KomunikaceNeschopenky_InProgress = false;
    AktualizaceZCSSZ(r);
    PoUlozeni(r);
    return true;
  }
  // The certificate is already committed at this point: a failed submission only makes prijato
  // false and does not undo the save.
  const bool prijato = OdeslaniNeschopenky(r);
  PoUlozeni(r);
  // A certificate the administration accepted goes to the patient on paper as well.
  if (prijato && hx::neschopenky::DruhPodani(r) == hx::neschopenky::TDruhPodani::Rdpn1)
    VytiskniNeschopenku(r);
  return true;
}

// Closes the edit after a commit. On the patient card the record is emptied and the owner shows
// the saved one again; a standalone page notifies its owner through a callback instead.
void THX_F_NESCHOP01::PoUlozeni(const TRec_Neschopenky &ulozena) {
  ukonciEditaci();
  if (AktFunkcnost == TAktFunkcnost::FunkcnostKartaPacienta) {
    // With the record emptied, a later NactiAktNeschopenku with the same id reads the row again
    // instead of keeping the values from before the save.
    Akt_Rec_Neschopenky = {};
    OznamZobrazeniNeschopenky(ulozena);
    AktivujPrehledNeschopenek();
  } else if (ParentObject_UlozeniNeschopenky) {
    // The callback runs from the event loop, not from inside this method, and works on its own
    // copy of the record. Because the page is the timer's context, the call is dropped if the page
    // is destroyed first.
    QTimer::singleShot(1, this, [this, ulozena] {
      TRec_Neschopenky r = ulozena;
      ParentObject_UlozeniNeschopenky(r);
    });
  }
  QCoreApplication::processEvents();
}

// Submits a stored certificate by its id and returns whether it was accepted. A database error is
// shown here and counts as not accepted, so callers need no handler of their own.
bool THX_F_NESCHOP01::OdeslaniNeschopenky(const TRec_Neschopenky &rec) {
  KomunikaceNeschopenky_InProgress = true;
  bool prijato = false;
  try {
    // The question is passed in as a function so that the submission can ask it only when it
    // applies: the certificate is already registered and the user has to decide on a corrective
    // submission.
    prijato = hx::neschopenky::OdeslaniNeschopenky(ADO_SpojeniWorkflow.db(), rec.id, [this] {
      return hx::ui::dotaz(this, QStringLiteral("eNeschopenka"),
                           QStringLiteral("Vybraná neschopenka je již zaevidována v evidenci ČSSZ!\n\nOdeslat opravné podání?"));
    });
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Odeslání na ČSSZ"), e.zprava()});
  }
  KomunikaceNeschopenky_InProgress = false;
  return prijato;
}

// Updates the stored certificate from ČSSZ and has the owner show it again.
void THX_F_NESCHOP01::AktualizaceZCSSZ(const TRec_Neschopenky &rec) {
  const bool zmena = ZmenaNeschopenky_InProgress;
  // The edit flag is raised for the duration even when nothing is edited, which keeps the other
  // commands of the page from starting an edit or a submission meanwhile.
  ZmenaNeschopenky_InProgress = KomunikaceNeschopenky_InProgress = true;
  try {
    hx::neschopenky::AktualizaceZCSSZ(ADO_SpojeniWorkflow.db(), rec.id);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Aktualizace neschopenky z ČSSZ"), e.zprava()});
  }
  KomunikaceNeschopenky_InProgress = false;
  // The earlier state returns only if its lock still exists. During an open edit both hold and the
  // flag stays up; after a takeover's save the flag was up but m_zamek is already gone, so it goes
  // down.
  ZmenaNeschopenky_InProgress = zmena && m_zamek;
  OznamZobrazeniNeschopenky(rec);
}

// The flag selects the address on the card: true takes the permanent one, false in the next method
// the temporary one. Only the form changes; storing is left to the save.
void THX_F_NESCHOP01::NactiTrvaleBydliste() { Formular->NaplnPobytZKartoteky(Akt_Rec_Kartoteka, true); }

void THX_F_NESCHOP01::NactiPrechodneBydliste() { Formular->NaplnPobytZKartoteky(Akt_Rec_Kartoteka, false); }

void THX_F_NESCHOP01::NactiBydlisteZCSSZ() {
  hx::eneschop::TRec_eNeschop_AdresaUplna a;
  KomunikaceNeschopenky_InProgress = true;
  hx::eneschop::TeNeschop klient;
  const bool ok = klient.VratAdresuPojistence(identifikatorPacienta(), a);
  KomunikaceNeschopenky_InProgress = false;
  // The fields are filled only after a successful answer, so a failed query leaves what the user
  // has typed. The focus returns to the street either way.
  if (ok)
    Formular->NaplnPobyt(a);
  Formular->E_PobytUlice->setFocus();
}

void THX_F_NESCHOP01::NactiZamestnaniZCSSZ() {
  hx::eneschop::TRec_eNeschop_ZamestnaniZamestnavatelem z;
  KomunikaceNeschopenky_InProgress = true;
  hx::eneschop::TeNeschop klient;
  const bool ok = klient.VratZamestnavatelePojistence(identifikatorPacienta(), z);
  KomunikaceNeschopenky_InProgress = false;
  // As with the address, an unsuccessful query leaves the employer fields untouched.
  if (ok)
    Formular->NaplnZamestnani(z);
  Formular->E_ZamestnaniNazevZamestnavatele->setFocus();
}

void THX_F_NESCHOP01::NactiPripadyZCSSZ() {
  hx::eneschop::TRec_eNeschop_PripadDpn p;
  KomunikaceNeschopenky_InProgress = true;
  hx::eneschop::TeNeschop klient;
  klient.VratCiziPripadyDleRc(identifikatorPacienta(), p);
  KomunikaceNeschopenky_InProgress = false;
}

// Shows the messages exchanged about the current certificate. The viewer is created for this one
// use and released after the modal window closes; an unstored certificate is skipped because
// messages are looked up by its id.
void THX_F_NESCHOP01::ZobrazLogENeschop() {
  if (Akt_Rec_Neschopenky.id.isNull())
    return;
  Vytvor_HX_F_LOGENESCHOP01();
  if (HX_F_LOGENESCHOP01)
    HX_F_LOGENESCHOP01->ZobrazLogENeschop(Akt_Rec_Neschopenky);
  Uvolni_HX_F_LOGENESCHOP01();
}

namespace hx::neschopenky {

// Returns a reference to the stored function, so a caller can replace the printing by assigning
// another one, or switch it off with an empty one. By default a dialog asks for the settings
// first, and cancelling it prints nothing.
std::function<void(QWidget *, const QUuid &)> &tiskNeschopenky() {
  static std::function<void(QWidget *, const QUuid &)> tisk = [](QWidget *, const QUuid &id) {
    THX_F_REP94_Nastaveni nastaveni;
    Vytvor_HX_F_REP93();
    const bool ok = HX_F_REP93 && HX_F_REP93->ZadejParametry(nastaveni);
    // The settings were written to the local structure, so the dialog can be released before
    // printing starts.
    Uvolni_HX_F_REP93();
    if (ok)
      hx::tisk::TiskNeschopenky(id, nastaveni);
  };
  return tisk;
}

// The same replaceable hook for an event: it prints the confirmation of continued incapacity,
// after its own settings dialog.
std::function<void(QWidget *, const QUuid &)> &tiskUdalostiNeschopenky() {
  static std::function<void(QWidget *, const QUuid &)> tisk = [](QWidget *, const QUuid &id) {
    THX_F_REP122_Nastaveni nastaveni;
    Vytvor_HX_F_REP121();
    const bool ok = HX_F_REP121 && HX_F_REP121->ZadejParametry(nastaveni);
    Uvolni_HX_F_REP121();
    if (ok)
      hx::tisk::TiskPotvrzeniTrvaniNeschopenky(id, nastaveni);
  };
  return tisk;
}

} // namespace hx::neschopenky

// Fills the event list of a certificate and selects one event: the requested one if it is in the
// list, otherwise the last. Row numbers equal indexes in m_udalosti, so both must be filled
// together and in the same order.
void THX_F_NESCHOP01::ZobrazNeschopenkyUdalosti(const TRec_Neschopenky &rec, const TRec_NeschopenkyUdalosti &udalost) {
  // Holds back the currentCellChanged handler while rows are removed, added and selected; the
  // event is then loaded once, explicitly, at the end.
  NacitaniPrehleduUdalosti = true;
  G_NeschopenkyUdalosti->setRowCount(0);
  m_udalosti.clear();
  if (!rec.id.isNull())
    try {
      m_udalosti = NactiUdalostiNeschopenky(ADO_SpojeniList.db(), rec.id);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Události neschopenky"), e.zprava()});
    }
  const auto den = [](TDateTime d) { return d.isNull() ? QString() : d.toDate().toString(QStringLiteral("dd.MM.yyyy")); };
  // Starts from the last row: three events give row 2. An empty list gives -1, and then no cell is
  // selected.
  int radek = int(m_udalosti.size()) - 1;
  for (int r = 0; r < m_udalosti.size(); ++r) {
    const TRec_NeschopenkyUdalosti &u = m_udalosti[r];
    G_NeschopenkyUdalosti->insertRow(r);
    auto *podana = new QTableWidgetItem;
    podana->setCheckState(u.stavElPodani ? Qt::Checked : Qt::Unchecked);
    // Leaves out the flag for user changes, so the box only displays whether the event was
    // submitted and cannot be clicked.
    podana->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    G_NeschopenkyUdalosti->setItem(r, 0, podana);
    const QStringList texty{u.typUdalosti, den(u.datumVystaveni), den(u.datumTrvaKeDni), u.vystavilJmenoLekare};
    // The texts start in column 1, because column 0 belongs to the check box.
    for (int s = 0; s < texty.size(); ++s)
      G_NeschopenkyUdalosti->setItem(r, s + 1, new QTableWidgetItem(texty[s]));
    if (!udalost.id.isNull() && u.id == udalost.id)
      radek = r;
  }
  if (radek >= 0)
    G_NeschopenkyUdalosti->setCurrentCell(radek, 1);
  NacitaniPrehleduUdalosti = false;
  // With no events the previous one has to be released, otherwise its details and its print and
  // send actions would stay available.
  if (m_udalosti.isEmpty())
    UvolniAktUdalost();
  else
    NactiAktUdalost();
}

void THX_F_NESCHOP01::NactiAktUdalost() {
  const int r = G_NeschopenkyUdalosti->currentRow();
  // The row is -1 when nothing is selected, so the index is checked before m_udalosti is read.
  if (r >= 0 && r < m_udalosti.size() && m_udalosti[r].id != Akt_Rec_NeschopenkyUdalosti.id)
    Akt_Rec_NeschopenkyUdalosti = m_udalosti[r];
  ZobrazUdalost(Akt_Rec_NeschopenkyUdalosti);
  nastavAkceUdalosti();
}

void THX_F_NESCHOP01::UvolniAktUdalost() {
  Akt_Rec_NeschopenkyUdalosti = {};
  ZobrazUdalost(Akt_Rec_NeschopenkyUdalosti);
  Uvolni_Akt_TypUdalosti();
  nastavAkceUdalosti();
}

// Shows the panel that belongs to an event type. A change of type hides both panels first, so two
// are never open together; an empty or unknown type leaves both hidden and Akt_TypUdalosti empty.
void THX_F_NESCHOP01::Nastav_Akt_TypUdalosti(const QString &typ) {
  if (typ != Akt_TypUdalosti)
    Uvolni_Akt_TypUdalosti();
  if (typ == kUdalostHlaseniOsLekare) {
    P_HlaseniOsLekare->show();
    Akt_TypUdalosti = typ;
  } else if (typ == kUdalostPotvrzeniTrvani) {
    P_PotvrzeniOTrvani->show();
    Akt_TypUdalosti = typ;
  }
}

void THX_F_NESCHOP01::Uvolni_Akt_TypUdalosti() {
  P_HlaseniOsLekare->hide();
  P_PotvrzeniOTrvani->hide();
  Akt_TypUdalosti.clear();
}

// Fills the event fields and decides whether they can be written. They are writable only while a
// new event is being entered, so NovaUdalost_InProgress must be set before this call; stored
// events are read-only.
void THX_F_NESCHOP01::ZobrazUdalost(const TRec_NeschopenkyUdalosti &u) {
  Nastav_Akt_TypUdalosti(u.typUdalosti);
  E_UdalostVystavilJmenoLekare->setText(u.vystavilJmenoLekare);
  E_UdalostDatumVystaveni->setDatum(u.datumVystaveni);
  E_UdalostDatumTrvaKeDni->setDatum(u.datumTrvaKeDni);
  const bool zapis = NovaUdalost_InProgress;
  E_UdalostVystavilJmenoLekare->setCteni(!zapis);
  E_UdalostDatumVystaveni->setCteni(!zapis);
  E_UdalostDatumTrvaKeDni->setCteni(!zapis);
}

// Collects a new event from the fields. The type is fixed, because this is the only kind entered
// here, and the id stays null until UlozeniNeschopenkyUdalosti assigns one.
TRec_NeschopenkyUdalosti THX_F_NESCHOP01::NactiOvladaceUdalosti() const {
  TRec_NeschopenkyUdalosti u;
  u.neschopenkaId = Akt_Rec_Neschopenky.id;
  u.typUdalosti = kUdalostPotvrzeniTrvani;
  // Keeps only the day, so no time part from the control gets into the stored dates.
  u.datumTrvaKeDni = E_UdalostDatumTrvaKeDni->Datum().datePart();
  u.datumVystaveni = E_UdalostDatumVystaveni->Datum().datePart();
  u.vystavilJmenoLekare = E_UdalostVystavilJmenoLekare->text();
  return u;
}

// Sets the event actions from the state: adding needs a displayed stored certificate, no edit in
// progress and an open patient; save and back are on only during entry; sending needs a stored
// event, and printing a confirmation of continued incapacity.
void THX_F_NESCHOP01::nastavAkceUdalosti() {
  const bool zobrazena = !Akt_Rec_Neschopenky.id.isNull() && !ZmenaNeschopenky_InProgress;
  Act_NeschopenkyUdalosti_PotvrzeniOTrvani->setEnabled(zobrazena && !NovaUdalost_InProgress && JePacientOtevren());
  Act_NeschopenkyUdalosti_HlaseniOsLekare->setEnabled(false);
  Act_NeschopenkyUdalosti_Ulozeni->setEnabled(NovaUdalost_InProgress);
  Act_NeschopenkyUdalosti_Zpet->setEnabled(NovaUdalost_InProgress);
  Act_NeschopenkyUdalosti_eNeschopOdeslani->setEnabled(!NovaUdalost_InProgress && !Akt_Rec_NeschopenkyUdalosti.id.isNull());
  Act_NeschopenkyUdalosti_Tisk->setEnabled(!NovaUdalost_InProgress &&
                                          Akt_Rec_NeschopenkyUdalosti.typUdalosti == kUdalostPotvrzeniTrvani);
}

// Opens the entry of a confirmation that the incapacity continues, with today's date and the
// user's name filled in. The record exists only in the fields until it is saved.
void THX_F_NESCHOP01::NovePotvrzeniOTrvani() {
  // A confirmation belongs to a stored certificate: without one it would be stored with no certificate at all.
  if (Akt_Rec_Neschopenky.id.isNull() || ZmenaNeschopenky_InProgress || NovaUdalost_InProgress) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Potvrzení o trvání"),
                                QStringLiteral("Potvrzení o trvání lze zadat jen k zobrazenému uloženému potvrzení "
                                               "pracovní neschopnosti.")});
    return;
  }
  TRec_NeschopenkyUdalosti u;
  u.neschopenkaId = Akt_Rec_Neschopenky.id;
  u.typUdalosti = kUdalostPotvrzeniTrvani;
  u.datumTrvaKeDni = u.datumVystaveni = TDateTime::today();
  u.vystavilJmenoLekare = podpisUzivatele();
  // Set before ZobrazUdalost and nastavAkceUdalosti, which read the flag to make the fields
  // writable and to turn on save and back.
  NovaUdalost_InProgress = ZmenaUdalosti_InProgress = true;
  AktRezim = RezimUpravaNeschopenkyUdalosti;
  NastavRezimOvladacu();
  NastavAkce();
  // With the list disabled, the user cannot pick another event while a new one is being typed.
  G_NeschopenkyUdalosti->setEnabled(false);
  ZobrazUdalost(u);
  nastavAkceUdalosti();
  E_UdalostDatumTrvaKeDni->setFocus();
}

// Drops the event being entered without asking and goes back to browsing.
void THX_F_NESCHOP01::ZpetUdalost() {
  if (!NovaUdalost_InProgress)
    return;
  // Lowered before the list is read again: while the flag is up, the selection handler ignores the
  // list and the fields stay writable.
  NovaUdalost_InProgress = ZmenaUdalosti_InProgress = false;
  AktRezim = RezimProhlizeniNeschopenky;
  G_NeschopenkyUdalosti->setEnabled(true);
  NastavRezimOvladacu();
  NastavAkce();
  Akt_Rec_NeschopenkyUdalosti = {};
  nactiUdalosti();
}

// Stores the new event in a short transaction of its own, then offers to send it. It returns true
// once the event is stored, whatever happens to the submission.
bool THX_F_NESCHOP01::UlozeniNeschopenkyUdalosti() {
  if (!NovaUdalost_InProgress)
    return false;
  TRec_NeschopenkyUdalosti u = NactiOvladaceUdalosti();
  if (u.neschopenkaId.isNull())
    return false;
  // The id is made here and not by the database, so the list and the submission below can refer to
  // the event without reading it back.
  u.id = QUuid::createUuid();
  try {
    hx::data::Transakce t(ADO_SpojeniUpdate.db());
    UlozUdalostNeschopenky(ADO_SpojeniUpdate.db(), u);
    t.commit();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení události pracovní neschopnosti"),
                                QStringLiteral("Při pokusu o uložení události pracovní neschopnosti došlo k chybě!\n%1\n\n"
                                               "Událost nebyla uložena!")
                                    .arg(e.zprava())});
    // The entry stays open after an error, with the typed values still in the fields, so the user
    // can try again.
    return false;
  }
  // Asked after the commit: a "no" or a failed submission leaves the event stored, and it can be
  // sent later from the list.
  const bool odeslat =
      hx::ui::dotaz(this, QStringLiteral("Odeslání na ČSSZ"), QStringLiteral("Odeslat událost neschopenky na ČSSZ?"));
  NovaUdalost_InProgress = ZmenaUdalosti_InProgress = false;
  AktRezim = RezimProhlizeniNeschopenky;
  G_NeschopenkyUdalosti->setEnabled(true);
  NastavRezimOvladacu();
  NastavAkce();
  // Makes the saved event the current one before the list is read again.
  Akt_Rec_NeschopenkyUdalosti = u;
  nactiUdalosti();
  G_NeschopenkyUdalosti->setFocus();
  // Lets the page repaint in its browsing state before the submission, which may block for a
  // while.
  QCoreApplication::processEvents();
  if (odeslat) {
    KomunikaceNeschopenky_InProgress = true;
    try {
      hx::neschopenky::OdeslaniUdalosti(ADO_SpojeniWorkflow.db(), Akt_Rec_Neschopenky.id, u.id);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Odeslání na ČSSZ"), e.zprava()});
    }
    KomunikaceNeschopenky_InProgress = false;
    // The second read picks up the submission state, which the first one, made before sending,
    // could not contain.
    nactiUdalosti();
  }
  return true;
}

// Prints a certificate. An open edit is saved first, since printing works from the stored row by
// its id; if the save fails, nothing is printed.
void THX_F_NESCHOP01::VytiskniNeschopenku(const TRec_Neschopenky &rec) {
  QUuid id = rec.id;
  if (ZmenaNeschopenky_InProgress) {
    if (!UlozeniNeschopenky())
      return;
    // On the patient card PoUlozeni empties Akt_Rec_Neschopenky, so the id of the last loaded
    // certificate is preferred; the current record serves when none has been loaded.
    id = Pre_Rec_Neschopenky.id.isNull() ? Akt_Rec_Neschopenky.id : Pre_Rec_Neschopenky.id;
  }
  // The hook is tested because an empty std::function would throw when called.
  if (!id.isNull() && hx::neschopenky::tiskNeschopenky())
    hx::neschopenky::tiskNeschopenky()(this, id);
}

// Prints a stored event by its id alone, so the certificate argument is left unnamed. An event
// still being entered has no id and is skipped.
void THX_F_NESCHOP01::VytiskniUdalost(const TRec_Neschopenky &, const TRec_NeschopenkyUdalosti &udalost) {
  if (NovaUdalost_InProgress || udalost.id.isNull())
    return;
  if (hx::neschopenky::tiskUdalostiNeschopenky())
    hx::neschopenky::tiskUdalostiNeschopenky()(this, udalost.id);
}
