// Putting a patient into a waiting room: the choice of room and term, its checks, the entry written, the notice.
#include "desk/flow/HX_U_CEK13.h"

#include "desk/flow/cekarna.h"

#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

// Puts a patient into one of the user's waiting rooms, either with the current time or for a
// chosen future term. The constructor of THX_F_CEK13 builds the dialog and loads the rooms into
// CisCekarny. PridejPacienta and PridejPacientaNaTermin then set ZvolitCekarnu and ZvolitTermin,
// let ZiskejZadani ask for what is still unknown and hand a TRec_Cekarna to the matching write
// method. That record is passed by reference, so the notice shown by THX_F_CEK14 displays the
// entry as it was written. Without a successful write there is no notice and the caller gets
// false.
HX_FORMULAR(THX_F_CEK13, HX_F_CEK13)
HX_FORMULAR(THX_F_CEK14, HX_F_CEK14)

using namespace hx::objednavky;

namespace {
const QString kTitulekZarazeni = QStringLiteral("Zařazení pacienta do čekárny");
const QString kTitulekTerminu = QStringLiteral("Požadovaný termín pro zaznamenání pacienta do čekárny");
} // namespace

// Builds both panels once; ZiskejZadani later shows just those the current call needs. The rooms
// are read last, when the widgets and actions already exist.
THX_F_CEK13::THX_F_CEK13(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_CEK13"));
  setAttribute(Qt::WA_DeleteOnClose);
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Volba zařazení pacienta do čekárny"));
  Act_OK = new QAction(QStringLiteral("OK"), this);
  Act_OK->setObjectName(QStringLiteral("Act_OK"));
  Act_OK->setToolTip(QStringLiteral("Výběr čekárny"));
  Act_Zavrit = new QAction(QStringLiteral("Zavřít"), this);
  Act_Zavrit->setObjectName(QStringLiteral("Act_Zavrit"));
  Act_Zavrit->setToolTip(QStringLiteral("Zpět bez výběru"));
  // A failed check returns before the modal result is set, so the dialog stays open for a
  // correction. ZiskejZadani accepts the input by vysledekZiskaniZadani, not by the modal result.
  connect(Act_OK, &QAction::triggered, this, [this] {
    if (!KontrolaZadani())
      return;
    // The choice is taken as confirmed, before anything else can move the list.
    m_zvolenyKod = LV_Cekarny->currentItem() ? LV_Cekarny->currentItem()->text(1) : QString();
    vysledekZiskaniZadani = true;
    setModalResult(mrOk);
  });
  // Leaves vysledekZiskaniZadani false, so ZiskejZadani reports that nothing was chosen.
  connect(Act_Zavrit, &QAction::triggered, this, [this] { setModalResult(mrCancel); });

  auto *l = new QVBoxLayout(this);
  P_Cekarny = new QWidget(this);
  P_Cekarny->setObjectName(QStringLiteral("P_Cekarny"));
  auto *lc = new QVBoxLayout(P_Cekarny);
  lc->setContentsMargins(0, 0, 0, 0);
  lc->addWidget(new QLabel(QStringLiteral("Ze seznamu vyberte čekárnu"), P_Cekarny));
  LV_Cekarny = new QTreeWidget(P_Cekarny);
  LV_Cekarny->setObjectName(QStringLiteral("LV_Cekarny"));
  LV_Cekarny->setHeaderLabels({QString(), QStringLiteral("Kód"), QStringLiteral("Název čekárny")});
  LV_Cekarny->setRootIsDecorated(false);
  // Column 0 is hidden, so the visible columns start at 1. The code sits in column 1, which is
  // where the OK action reads it.
  LV_Cekarny->setColumnHidden(0, true);
  LV_Cekarny->setColumnWidth(1, 90);
  LV_Cekarny->setMinimumSize(380, 150);
  connect(LV_Cekarny, &QTreeWidget::itemDoubleClicked, Act_OK, &QAction::trigger);
  lc->addWidget(LV_Cekarny);
  l->addWidget(P_Cekarny);

  P_Termin = new QWidget(this);
  P_Termin->setObjectName(QStringLiteral("P_Termin"));
  auto *lt = new QVBoxLayout(P_Termin);
  lt->setContentsMargins(0, 0, 0, 0);
  lt->addWidget(new QLabel(QStringLiteral("Zadejte požadovaný termín pro zaznamenání pacienta do čekárny"), P_Termin));
  auto *radek = new QHBoxLayout;
  radek->addWidget(new QLabel(QStringLiteral("Dne:"), P_Termin));
  E_Datum = new TVkDateEdit(P_Termin);
  E_Datum->setObjectName(QStringLiteral("E_Datum"));
  radek->addWidget(E_Datum);
  radek->addWidget(new QLabel(QStringLiteral("Čas:"), P_Termin));
  E_Cas = new QTimeEdit(P_Termin);
  E_Cas->setObjectName(QStringLiteral("E_Cas"));
  E_Cas->setDisplayFormat(QStringLiteral("HH:mm"));
  radek->addWidget(E_Cas);
  radek->addStretch();
  lt->addLayout(radek);
  E_Kalendar = new QCalendarWidget(P_Termin);
  E_Kalendar->setObjectName(QStringLiteral("E_Kalendar"));
  E_Kalendar->setLocale(QLocale(QLocale::Czech));
  E_Kalendar->setFirstDayOfWeek(Qt::Monday);
  E_Kalendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
  lt->addWidget(E_Kalendar);
  l->addWidget(P_Termin);
  // The calendar follows the date field just while that field has the focus, so dates set from
  // code or by a calendar click are not echoed back. An empty date leaves the calendar where it
  // is.
  connect(E_Datum, &QDateEdit::dateChanged, this, [this] {
    if (E_Datum->hasFocus() && !E_Datum->JePrazdne())
      E_Kalendar->setSelectedDate(E_Datum->Datum().toDate());
  });
  connect(E_Kalendar, &QCalendarWidget::clicked, this, [this](QDate d) { E_Datum->setDatum(TDateTime::fromDate(d)); });

  auto *tl = new QHBoxLayout;
  tl->addStretch();
  for (QAction *a : {Act_OK, Act_Zavrit}) {
    auto *b = new QPushButton(a->text(), this);
    // Cuts the four characters "Act_" and puts "B_" in front, so Act_Zavrit gives B_Zavrit. An
    // action added to this loop needs the same prefix.
    b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
    b->setToolTip(a->toolTip());
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    tl->addWidget(b);
    if (a == Act_OK)
      b->setDefault(true);
    else
      TlacitkoZrusit = b;
  }
  l->addLayout(tl);

  // The connection must be set up before the rooms are read through it. On a database error the
  // form still exists, and if CisCekarny stays empty, both PridejPacienta and
  // PridejPacientaNaTermin return false at once.
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      NactiCekarnyUzivatele(ADO_Spojeni.db(), HX_F_DM->Rec_Akt_Uzivatel.UserName, CisCekarny);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulekZarazeni, e.zprava()});
    }
  }
}

THX_F_CEK13::~THX_F_CEK13() {
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

// Returns false when the user has no waiting room. With one room the dialog is skipped and that
// room is used; with two or more the user picks one, and cancelling ends the call before anything
// is written.
bool THX_F_CEK13::PridejPacienta(const TRec_Kartoteka &pacient) {
  vysledekPridaniPacienta = false;
  if (CisCekarny.IsEmpty())
    return false;
  TRec_Cekarna rec;
  if (CisCekarny.PocetPolozek() == 1) {
    rec.cekarna = CisCekarny.ZjistiKod_Index(0);
  } else {
    ZvolitCekarnu = true;
    ZvolitTermin = false;
    // Stays invalid and unused, because ZiskejZadani touches the term only when ZvolitTermin is
    // set.
    QDateTime t;
    if (!ZiskejZadani(rec.cekarna, t))
      return false;
  }
  vysledekPridaniPacienta = ZapisPrichod(rec, pacient);
  if (vysledekPridaniPacienta)
    ukazInfo(rec, pacient, false);
  return vysledekPridaniPacienta;
}

// Shows the dialog even for a single room, since the term has to be asked for; the room list is
// then hidden.
bool THX_F_CEK13::PridejPacientaNaTermin(const TRec_Kartoteka &pacient) {
  vysledekPridaniPacienta = false;
  if (CisCekarny.IsEmpty())
    return false;
  TRec_Cekarna rec;
  ZvolitCekarnu = CisCekarny.PocetPolozek() > 1;
  ZvolitTermin = true;
  // The starting offer is today at 00:00. KontrolaZadani refuses it as already past, so the user
  // has to change the date or the time before confirming.
  QDateTime termin(QDate::currentDate(), QTime(0, 0));
  if (!ZvolitCekarnu)
    rec.cekarna = CisCekarny.ZjistiKod_Index(0);
  // Holds the code of the single room, or is empty when there are more. ZiskejZadani overwrites it
  // just when the room list was offered.
  QString kod = rec.cekarna;
  if (!ZiskejZadani(kod, termin))
    return false;
  rec.cekarna = kod;
  rec.prichod = TDateTime::fromDateTime(termin);
  vysledekPridaniPacienta = ZapisPrichodNaTermin(rec, pacient);
  if (vysledekPridaniPacienta)
    ukazInfo(rec, pacient, true);
  return vysledekPridaniPacienta;
}

// Both parameters are input and output: termin presets the fields, and on a false return neither
// is changed. Clearing the flag first matters because the form keeps its state between calls, and
// m_zvolenyKod is read only after a new confirmation.
bool THX_F_CEK13::ZiskejZadani(QString &kod, QDateTime &termin) {
  vysledekZiskaniZadani = false;
  P_Cekarny->setVisible(ZvolitCekarnu);
  P_Termin->setVisible(ZvolitTermin);
  LV_Cekarny->clear();
  Napln_ListView(CisCekarny, LV_Cekarny);
  if (ZvolitTermin && termin.isValid()) {
    E_Datum->setDatum(TDateTime::fromDate(termin.date()));
    E_Kalendar->setSelectedDate(termin.date());
    E_Cas->setTime(termin.time());
  }
  // Queued before ShowModal, because the code after that call waits for the dialog to end. The
  // first room is preselected only when no row is current, so an earlier choice by the user is
  // kept.
  QTimer::singleShot(1, this, [this] {
    if (LV_Cekarny->topLevelItemCount() > 0 && !LV_Cekarny->currentItem())
      LV_Cekarny->setCurrentItem(LV_Cekarny->topLevelItem(0));
    if (ZvolitCekarnu)
      LV_Cekarny->setFocus();
    else if (ZvolitTermin)
      E_Datum->setFocus();
  });
  adjustSize();
  ShowModal();
  if (!vysledekZiskaniZadani)
    return false;
  if (ZvolitCekarnu && !m_zvolenyKod.isEmpty())
    kod = m_zvolenyKod;
  // Rebuilds the time from hours and minutes, just as KontrolaZadani does, so the term returned is
  // the one that was checked, with zero seconds.
  if (ZvolitTermin)
    termin = QDateTime(E_Datum->Datum().toDate(), QTime(E_Cas->time().hour(), E_Cas->time().minute()));
  return true;
}

// Stops at the first problem, in the order room, empty date, past term. Only the panels in use are
// checked, and the empty date must be ruled out before a term is built from it.
bool THX_F_CEK13::KontrolaZadani() {
  if (ZvolitCekarnu && !LV_Cekarny->currentItem()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Výběr čekárny"), QStringLiteral("Vyberte jednu z čekáren!")});
    return false;
  }
  if (ZvolitTermin && E_Datum->JePrazdne()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kTitulekTerminu,
                                QStringLiteral("Zadejte požadovaný termín pro zaznamenání pacienta do čekárny!")});
    E_Datum->setFocus();
    return false;
  }
  if (ZvolitTermin) {
    const QDateTime t(E_Datum->Datum().toDate(), QTime(E_Cas->time().hour(), E_Cas->time().minute()));
    // The term has zero seconds and must be strictly later than now. At 14:30:20 a term of 14:30
    // is refused and 14:31 passes.
    if (t <= QDateTime::currentDateTime()) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kTitulekTerminu,
                                  QStringLiteral("Termín pro zaznamenání pacienta do čekárny musí být v budoucnosti!")});
      E_Datum->setFocus();
      return false;
    }
  }
  return true;
}

// On entry rec carries just the room code; on success it holds the entry as written. False means
// either that the user answered No or that the database failed, and only the failure shows an
// error message.
bool THX_F_CEK13::ZapisPrichod(TRec_Cekarna &rec, const TRec_Kartoteka &pacient) {
  const QString jmeno = SestavJmenoPacienta(pacient);
  try {
    const QSqlDatabase db = ADO_Spojeni.db();
    TRec_Cekarna stary;
    bool smazatOdchod = false;
    if (NajdiZaznamDne(db, rec.cekarna, pacient.id, QDate::currentDate(), stary)) {
      // An entry of today with odchod filled in means the patient was already treated, so the
      // question is about queuing again. Without it the question is about renewing the arrival
      // time.
      const QString otazka = !stary.odchod.isNull()
                                 ? QStringLiteral("Pacient ") + jmeno + QStringLiteral(" byl již ošetřen!\n\nPřejete si jej zařadit opět mezi nově příchozí pacienty?")
                                 : QStringLiteral("Pacient ") + jmeno + QStringLiteral(" je již zařazen do čekárny!\n\nPřejete si zaktualizovat datum a čas příchodu?");
      if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kTitulekZarazeni, otazka, QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::Yes}) != QMessageBox::Yes)
        return false;
      smazatOdchod = !stary.odchod.isNull();
      // The room code is copied over first because the next line replaces the whole of rec. Taking
      // over the found record keeps its other fields for the write.
      stary.cekarna = rec.cekarna;
      rec = stary;
    } else {
      rec.pacId = pacient.id;
    }
    // Set after the question and after rec was replaced, so the arrival is the moment of
    // confirmation and not the old value from the found entry.
    rec.prichod = TDateTime::now();
    rec = ZapisZaznamCekarny(db, rec, smazatOdchod);
    return true;
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulekZarazeni,
                                QStringLiteral("Při pokusu o zařazení pacienta do čekárny došlo k chybě!\n") + e.zprava()});
    return false;
  }
}

// Unlike ZapisPrichod, this asks nothing when the patient already has an entry in that room on the
// day of the term. With an entry at 09:00 and a new term of 11:30 that day, the found entry is
// written back with 11:30.
bool THX_F_CEK13::ZapisPrichodNaTermin(TRec_Cekarna &rec, const TRec_Kartoteka &pacient) {
  // A failure is told to the user: the entry of the term was not written.
  try {
    const QSqlDatabase db = ADO_Spojeni.db();
    TRec_Cekarna stary;
    // Kept aside because taking over the found entry replaces rec together with its prichod.
    const TDateTime termin = rec.prichod;
    if (NajdiZaznamDne(db, rec.cekarna, pacient.id, termin.toDate(), stary)) {
      stary.cekarna = rec.cekarna;
      rec = stary;
    } else {
      rec.pacId = pacient.id;
    }
    rec.prichod = termin;
    rec = ZapisZaznamCekarny(db, rec, false);
    return true;
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulekZarazeni,
                                QStringLiteral("Při pokusu o zařazení pacienta do čekárny na určitý termín došlo k chybě!\n") +
                                    e.zprava()});
    return false;
  }
}

// Runs after the entry is written, so a missing notice form does not change the result. The rooms
// are copied across because the notice looks up the room's name in its own CisCekarny.
void THX_F_CEK13::ukazInfo(const TRec_Cekarna &rec, const TRec_Kartoteka &pacient, bool termin) {
  Vytvor_HX_F_CEK14();
  if (HX_F_CEK14) {
    for (int i = 0; i < CisCekarny.PocetPolozek(); ++i)
      HX_F_CEK14->CisCekarny.Add(CisCekarny.ZjistiKod_Index(i), CisCekarny.ZjistiHodnotu_Kod(CisCekarny.ZjistiKod_Index(i)));
    if (termin)
      HX_F_CEK14->ZobrazInfoTermin(rec, pacient);
    else
      HX_F_CEK14->ZobrazInfo(rec, pacient);
  }
  Uvolni_HX_F_CEK14();
}

// A notice that closes by itself after one second or earlier by OK. The button's handler may use
// T_Zavreni, created further down, because it runs only on a click.
THX_F_CEK14::THX_F_CEK14(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_CEK14"));
  setAttribute(Qt::WA_DeleteOnClose);
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Zařazení pacienta do čekárny"));
  auto *l = new QVBoxLayout(this);
  QFont velke = font();
  velke.setPointSizeF(velke.pointSizeF() * 1.5);
  velke.setBold(true);
  // Goes through the addresses of the three label members, so each pass creates one label and
  // stores it in its member. The order here is the order on screen.
  for (auto [popisek, nazev] : {std::pair{&L_Pacient, "L_Pacient"}, {&L_Cekarna, "L_Cekarna"}, {&L_Prichod, "L_Prichod"}}) {
    *popisek = new QLabel(this);
    (*popisek)->setObjectName(QLatin1String(nazev));
    (*popisek)->setFont(velke);
    (*popisek)->setAlignment(Qt::AlignCenter);
    l->addWidget(*popisek);
  }
  auto *ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("B_OK"));
  ok->setDefault(true);
  TlacitkoZrusit = ok;
  connect(ok, &QPushButton::clicked, this, [this] {
    // Stops the countdown so that the timeout does not set the modal result a second time.
    T_Zavreni->stop();
    setModalResult(mrOk);
  });
  auto *tl = new QHBoxLayout;
  tl->addStretch();
  tl->addWidget(ok);
  tl->addStretch();
  l->addLayout(tl);
  setMinimumWidth(380);
  T_Zavreni = new QTimer(this);
  T_Zavreni->setObjectName(QStringLiteral("T_Zavreni"));
  T_Zavreni->setSingleShot(true);
  T_Zavreni->setInterval(1000);
  connect(T_Zavreni, &QTimer::timeout, this, [this] { setModalResult(mrOk); });
}

// The size is adjusted after the texts are set, since names vary in length. The timer has to start
// before ShowModal, which returns only when the notice is closed.
void THX_F_CEK14::zobraz(const TRec_Cekarna &c, const TRec_Kartoteka &p, const QString &format) {
  L_Pacient->setText(SestavJmenoPacienta(p));
  L_Cekarna->setText(CisCekarny.ZjistiHodnotu_Kod(c.cekarna));
  L_Prichod->setText(QStringLiteral("Příchod: ") + c.prichod.toDateTime().toString(format));
  adjustSize();
  T_Zavreni->start();
  ShowModal();
}

// The arrival is today, so the time alone is enough; a term may fall on another day and is shown
// with its date.
void THX_F_CEK14::ZobrazInfo(const TRec_Cekarna &c, const TRec_Kartoteka &p) { zobraz(c, p, QStringLiteral("hh:mm")); }

void THX_F_CEK14::ZobrazInfoTermin(const TRec_Cekarna &c, const TRec_Kartoteka &p) {
  zobraz(c, p, QStringLiteral("dd.MM.yyyy hh:mm"));
}
