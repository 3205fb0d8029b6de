// The SMS detail dialog and its rules.
#include "comm/services/HX_U_SMS03.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "desk/HX_U_DESK02.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Lets the user write a new SMS or correct a queued one, checks the entry and stores it in the
// `SMSKomunikace` table. The callers' methods all end in `otevri`, which checks the user's rights
// and shows the dialog modally. Once it is shown, a timer runs `priZobrazeni`, which fills the
// fields and, for a correction, locks the row. `UlozSMS` gathers the fields into a record,
// validates it, writes it under the lock and sets `VysledekFormular`, on which `otevri` hands the
// record back. Reading goes through `ADO_Spojeni`, while the lock and the writes share
// `ADO_SpojeniUpdate`.
HX_FORMULAR(THX_F_SMS03, HX_F_SMS03)

namespace hx::sms {

// The first number that is not blank wins, in the order `tTelefon`, `pTelefon`, `zTelefon`. With "
// " in `tTelefon` and " 123 " in `pTelefon` the result is "123"; with all three blank it is an
// empty string.
QString VratTelefonPacienta(const TRec_Kartoteka &p) {
  for (const QString *t : {&p.tTelefon, &p.pTelefon, &p.zTelefon})
    if (!t->trimmed().isEmpty())
      return t->trimmed();
  return {};
}

QString TextDelkySMS(int znaku) { return QStringLiteral("Délka SMS: %1/%2").arg(znaku).arg(kMaxDelkaSMS); }

// Integer division rounded up. With parts of 160 characters, 160 gives (160 + 159) / 160 = 1 and
// 161 gives 320 / 160 = 2; an empty text gives 0.
QString TextPoctuSMS(int znaku) {
  return QStringLiteral("Počet SMS: %1").arg((znaku + kDelkaCastiSMS - 1) / kDelkaCastiSMS);
}

// Reports just the first failure, in the order patient, phone, text. The second member is the
// index of the field to focus: `UlozSMS` maps 0 to `E_Pacient`, 1 to `E_Telefon` and the rest to
// `E_Zprava`, so the two must change together. A zero `pacId` is accepted as long as a contact
// name is given.
std::optional<TChybaSMS> KontrolaZadani(const TRec_SMSKomunikace &r) {
  if (r.pacId == 0 && r.kontakt.trimmed().isEmpty())
    return TChybaSMS{QStringLiteral("Pacient musí být zadaný!"), 0};
  if (r.telCislo.trimmed().isEmpty())
    return TChybaSMS{QStringLiteral("Telefonní číslo musí být zadané!"), 1};
  if (r.zprava.trimmed().isEmpty())
    return TChybaSMS{QStringLiteral("Text zprávy musí být zadaný!"), 2};
  return std::nullopt;
}

namespace {

// The null keeps the string type, so an empty contact is stored as NULL and not as an empty text.
QVariant textNeboNull(const QString &t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }

} // namespace

// The new id is written back into `r`, because `UlozSMS` reads the stored row by it after the
// commit. The values are bound by position, so their order must follow the column list.
void UlozNovouSMS(const QSqlDatabase &db, TRec_SMSKomunikace &r) {
  r.id = QUuid::createUuid();
  hx::data::spust(db,
                  QStringLiteral("insert into SMSKomunikace (id, smerZpravy, pacId, kontakt, zarazeni, telCislo, zprava, "
                                 "pozadovatDorucenku, UserId) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {r.id, r.smerZpravy, r.pacId, textNeboNull(r.kontakt), r.zarazeni.toDateTime(), r.telCislo, r.zprava,
                   r.pozadovatDorucenku ? 1 : 0, r.userId.isNull() ? QVariant(QMetaType(QMetaType::QUuid)) : QVariant(r.userId)});
}

// The id is bound last, for the where clause. `zarazeni` is overwritten too, and since
// `NaplnRecZFormulare` sets it to the current time, a correction also moves the message's time of
// queueing.
void UlozOpravuSMS(const QSqlDatabase &db, const TRec_SMSKomunikace &r) {
  // Queued again as a fresh message: the gateway's earlier answer no longer applies.
  hx::data::spust(db,
                  QStringLiteral("update SMSKomunikace set smerZpravy = ?, pacId = ?, kontakt = ?, zarazeni = ?, "
                                 "telCislo = ?, zprava = ?, pozadovatDorucenku = ?, sluzbaId = null, "
                                 "smsStatusOdeslani = null, UserId = ? where id = ?"),
                  {r.smerZpravy, r.pacId, textNeboNull(r.kontakt), r.zarazeni.toDateTime(), r.telCislo, r.zprava,
                   r.pozadovatDorucenku ? 1 : 0,
                   r.userId.isNull() ? QVariant(QMetaType(QMetaType::QUuid)) : QVariant(r.userId), r.id});
}

// Returns false with `r` untouched when no row has the id; a database error leaves as an
// exception.
bool NactiSMS(const QSqlDatabase &db, const QUuid &id, TRec_SMSKomunikace &r) {
  QSqlRecord radek;
  if (!hx::data::prvniRadek(db, QStringLiteral("select * from SMSKomunikace where id = ?"), {id}, radek))
    return false;
  // Emptied first, so that nothing of the record's earlier content can mix with the row read.
  r = {};
  NaplnRec_SMSKomunikace(radek, r);
  return true;
}

} // namespace hx::sms

using namespace hx::sms;

THX_F_SMS03::THX_F_SMS03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_SMS03"));
  setFormCaption(QStringLiteral("SMS Komunikace - detail"));
  setPosition(poScreenCenter);
  auto *hlavni = new QVBoxLayout(this);
  auto *mrizka = new QGridLayout;
  const auto popisek = [this](const QString &t) { return new QLabel(t, this); };
  E_Pacient = new TVkComboEdit(this);
  E_Pacient->setObjectName(QStringLiteral("E_Pacient"));
  E_Pacient->setMaxLength(100);
  L_TypAktPacient = new QLabel(this);
  L_TypAktPacient->setObjectName(QStringLiteral("L_TypAktPacient"));
  E_Telefon = new TVkEdit(this);
  E_Telefon->setObjectName(QStringLiteral("E_Telefon"));
  E_Telefon->setMaxLength(20);
  E_Telefon->setFixedWidth(E_Telefon->fontMetrics().horizontalAdvance(QStringLiteral("+420 999 999 999 99")) + 16);
  E_Zprava = new TVkMemo(this);
  E_Zprava->setObjectName(QStringLiteral("E_Zprava"));
  E_Zprava->setTabChangesFocus(true);
  // Lets `eventFilter` see the keys before the memo does, which is where the length limit and the
  // removal of accents are applied.
  E_Zprava->installEventFilter(this);
  L_DelkaSMS = new QLabel(this);
  L_DelkaSMS->setObjectName(QStringLiteral("L_DelkaSMS"));
  L_PocetSMS = new QLabel(this);
  L_PocetSMS->setObjectName(QStringLiteral("L_PocetSMS"));
  mrizka->addWidget(popisek(QStringLiteral("Pacient:")), 0, 0);
  mrizka->addWidget(E_Pacient, 0, 1);
  mrizka->addWidget(L_TypAktPacient, 1, 1);
  mrizka->addWidget(popisek(QStringLiteral("Telefon:")), 2, 0);
  mrizka->addWidget(E_Telefon, 2, 1, Qt::AlignLeft);
  mrizka->addWidget(popisek(QStringLiteral("Obsah SMS:")), 3, 0, Qt::AlignTop);
  mrizka->addWidget(E_Zprava, 3, 1);
  auto *delky = new QHBoxLayout;
  delky->addWidget(L_DelkaSMS);
  delky->addSpacing(24);
  delky->addWidget(L_PocetSMS);
  delky->addStretch();
  mrizka->addLayout(delky, 4, 1);
  mrizka->setColumnStretch(1, 1);
  mrizka->setRowStretch(3, 1);
  hlavni->addLayout(mrizka, 1);

  Act_Ulozit = hx::ui::akceOkna(this, "Act_Ulozit", QStringLiteral("Zařadit do fronty, odeslat"));
  Act_Ulozit->setShortcut(Qt::Key_F2);
  Act_Ulozit->setToolTip(QStringLiteral("Zařazení SMS do fronty SMS k odeslání"));
  Act_Zavrit = hx::ui::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"));
  Act_Zavrit->setToolTip(QStringLiteral("Zpět bez uložení"));
  B_Ulozit = new QPushButton(Act_Ulozit->text(), this);
  B_Ulozit->setObjectName(QStringLiteral("B_Ulozit"));
  B_Ulozit->setToolTip(Act_Ulozit->toolTip());
  B_Ulozit->setDefault(true);
  B_Zavrit = new QPushButton(Act_Zavrit->text(), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  B_Zavrit->setToolTip(Act_Zavrit->toolTip());
  TlacitkoZrusit = B_Zavrit;
  connect(B_Ulozit, &QPushButton::clicked, Act_Ulozit, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  connect(Act_Ulozit, &QAction::triggered, this, [this] { UlozSMS(); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(B_Ulozit);
  tlacitka->addWidget(B_Zavrit);
  hlavni->addLayout(tlacitka);

  // Changing even one letter of a register patient's name drops the link, and the text is then
  // saved as `kontakt` with `pacId` 0. `m_plneni` marks a text set by the program, which must not
  // count as typing.
  connect(E_Pacient, &QLineEdit::textChanged, this, [this] {
    // A typed name makes the recipient a contact outside the register.
    if (m_plneni)
      return;
    AktPacientId = 0;
    ZobrazTypPacienta();
  });
  connect(E_Pacient, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [this] { VyberPacienta(); });
  connect(E_Zprava, &QPlainTextEdit::textChanged, this, [this] { ZobrazDelkuSMS(); });
  // The filling waits for the event loop after the show event, so loading, locking and their
  // messages do not run inside the show handling itself.
  TimerShow = new QTimer(this);
  TimerShow->setSingleShot(true);
  TimerShow->setInterval(1);
  connect(TimerShow, &QTimer::timeout, this, [this] { priZobrazeni(); });
  resize(560, 360);
  AkceUlozeni = Act_Ulozit;
  HlidejZmeny(true);

  // Two connections, so that plain reads stay outside the transaction that holds the row's lock.
  ADO_Spojeni = std::make_unique<THX_Spojeni>(QStringLiteral("sms03"));
  ADO_SpojeniUpdate = std::make_unique<THX_Spojeni>(QStringLiteral("sms03u"));
  try {
    if (HX_F_DM && HX_F_DM->jePripojeno()) {
      HX_F_DM->NastavSpojeniForm(*ADO_Spojeni);
      HX_F_DM->NastavSpojeniForm(*ADO_SpojeniUpdate);
    }
  } catch (const EHX_Databaze &) {
    // The save tells what is wrong with the connection.
  }
  NactiPoziciOkna(this, true);
  ZobrazTypPacienta();
  ZobrazDelkuSMS();
}

THX_F_SMS03::~THX_F_SMS03() {
  UlozPoziciOkna(this, true);
  // The row's lock ends, rolled back, before its connection closes.
  m_zamek.reset();
  // The data module may already be gone when the dialog is destroyed.
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(*ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(*ADO_Spojeni);
  }
}

bool THX_F_SMS03::NovaSMS(TRec_SMSKomunikace &rec) { return otevri(rec, OperaceNovy); }

bool THX_F_SMS03::OpravaSMS(TRec_SMSKomunikace &rec) { return otevri(rec, OperaceOprava); }

// Decides by the stored row. If it exists and has no `odeslani`, that row is corrected and the
// caller's other values are not used. If `odeslani` is filled, its patient, contact, phone and
// text serve as the template of a new message. If the id is null or not found, the template comes
// from `rec` itself. `typ` tells the caller which way was taken, though a failed read returns
// before setting it.
bool THX_F_SMS03::SMSPripomenuti(TRec_SMSKomunikace &rec, TTypOperace &typ) {
  if (!rec.id.isNull()) {
    TRec_SMSKomunikace stara;
    try {
      if (!NactiSMS(ADO_Spojeni->db(), rec.id, stara))
        stara = {};
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), e.zprava()});
      return false;
    }
    if (!stara.id.isNull() && stara.odeslani.isNull()) {
      typ = OperaceOprava;
      // The comma expression copies the corrected record to the caller only after a successful
      // save; a cancelled dialog leaves `rec` as it was.
      return OpravaSMS(stara) && ((rec = stara), true);
    }
    if (!stara.id.isNull())
      rec = stara;
  }
  typ = OperaceNovy;
  // Only these four values are carried over, so the id and the sending state of the old message do
  // not get into the new one.
  TRec_SMSKomunikace predvyplneni;
  predvyplneni.pacId = rec.pacId;
  predvyplneni.kontakt = rec.kontakt;
  predvyplneni.telCislo = rec.telCislo;
  predvyplneni.zprava = rec.zprava;
  const bool ok = NovaSMS(predvyplneni);
  if (ok)
    rec = predvyplneni;
  return ok;
}

// Right `n` is needed for a new message and `a` for a correction; the check is made only when both
// data modules exist. `rec` changes only when the save succeeded.
bool THX_F_SMS03::otevri(TRec_SMSKomunikace &rec, TTypOperace typ) {
  if (HX_F_DMOPR && HX_F_DM) {
    const TRec_PANZ pravo = HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("SMS"));
    if (!(typ == OperaceNovy ? pravo.n : pravo.a)) {
      HX_F_DMOPR->ZobrazChybuOpravneni(FormCaption());
      return false;
    }
  }
  TypOperace = typ;
  Akt_Rec_SMSKomunikace = rec;
  VysledekFormular = false;
  ShowModal();
  // The corrected row is let go as the dialog closes.
  if (m_zamek)
    m_zamek->uvolni();
  if (VysledekFormular)
    rec = Akt_Rec_SMSKomunikace;
  return VysledekFormular;
}

void THX_F_SMS03::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  TimerShow->start();
}

// Runs after each start of `TimerShow`. A correction ignores the caller's copy except for its id
// and reads the row afresh. When the row is missing or cannot be locked, the dialog closes with
// `VysledekFormular` still false, so `otevri` reports no change.
void THX_F_SMS03::priZobrazeni() {
  VysledekFormular = false;
  if (TypOperace == OperaceOprava) {
    TRec_SMSKomunikace r;
    try {
      if (!NactiSMS(ADO_Spojeni->db(), Akt_Rec_SMSKomunikace.id, r)) {
        HX_F_DM->ZobrazInfZamceno();
        Zavri();
        return;
      }
      Akt_Rec_SMSKomunikace = r;
      NaplnFormular(r);
      B_Zavrit->setFocus();
      // Disabled while the lock is being obtained, so nothing can be typed into a message that may
      // turn out to be held elsewhere. Each way out of this branch after this point has to enable
      // the form again.
      setEnabled(false);
      // The row stays locked for this dialog until it ends.
      if (!zamkniSMS()) {
        setEnabled(true);
        HX_F_DM->ZobrazInfZamceno();
        Zavri();
        return;
      }
    } catch (const EHX_Databaze &e) {
      if (m_zamek)
        m_zamek->uvolni();
      setEnabled(true);
      if (e.jeZamceno())
        HX_F_DM->ZobrazInfZamceno();
      else
        hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), e.zprava()});
      Zavri();
      return;
    }
    setEnabled(true);
    E_Zprava->setFocus();
  } else {
    NaplnFormular(Akt_Rec_SMSKomunikace);
    if (AktPacientId > 0)
      E_Zprava->setFocus();
    else
      E_Pacient->setFocus();
  }
  // Filling the fields changes them as typing would, so the changes are forgotten here and only
  // the user's own edits count from now on.
  ZapomenZmeny();
  Nacteno = true;
}

// Locks the row of `Akt_Rec_SMSKomunikace` on the update connection, the same one that later
// writes it. When the row is held by someone else and `drzena` is given, a copy of that exception
// is kept there before it goes on, so the caller can still state the reason if `zamkni` returns
// just false.
bool THX_F_SMS03::zamkniSMS(std::optional<EHX_Databaze> *drzena) {
  const QSqlDatabase db = ADO_SpojeniUpdate->db();
  if (!m_zamek)
    m_zamek = std::make_unique<hx::data::ZamekRadku>(db);
  const QUuid id = Akt_Rec_SMSKomunikace.id;
  return m_zamek->zamkni([&] {
    QSqlRecord radek;
    try {
      return hx::data::zamkniRadek(db, QStringLiteral("SMSKomunikace"), QStringLiteral("id"), id, radek);
    } catch (const EHX_Databaze &e) {
      if (drzena && e.jeZamceno())
        *drzena = e;
      throw;
    }
  });
}

// `sTelefonem` is false when a stored message is shown, so its own number is not replaced by the
// one on the card. It is true when the user picks a patient, and the field then takes the card's
// number whatever was there before.
void THX_F_SMS03::nastavPacienta(const TRec_Kartoteka &p, bool sTelefonem) {
  m_plneni = true;
  E_Pacient->setText(::SestavJmenoPacienta(p));
  m_plneni = false;
  if (sTelefonem)
    E_Telefon->setText(VratTelefonPacienta(p));
  // Set after the name, since a change of the name's text is what normally clears the id.
  AktPacientId = p.id;
  ZobrazTypPacienta();
}

// The message's own number has priority and the card's number only fills in an empty one. A
// database error while reading the card is shown, but the phone and text are still filled.
void THX_F_SMS03::NaplnFormular(const TRec_SMSKomunikace &rec) {
  AktPacientId = 0;
  QString telefon = rec.telCislo;
  if (rec.pacId != 0) {
    TRec_Kartoteka p;
    QSqlRecord radek;
    try {
      if (hx::data::prvniRadek(ADO_Spojeni->db(), QStringLiteral("select * from Kartoteka where id = ?"), {rec.pacId}, radek)) {
        hx::data::NaplnRec(radek, p);
        if (p.id > 0) {
          nastavPacienta(p, false);
          if (telefon.isEmpty())
            telefon = VratTelefonPacienta(p);
        }
      }
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), e.zprava()});
    }
  } else {
    m_plneni = true;
    E_Pacient->setText(rec.kontakt);
    m_plneni = false;
  }
  ZobrazTypPacienta();
  E_Telefon->setText(telefon);
  E_Zprava->setPlainText(rec.zprava);
  ZobrazDelkuSMS();
}

// The search window is created for this one choice and released right after it. The chosen patient
// is in the local `p`, so he can be used after the release.
void THX_F_SMS03::VyberPacienta() {
  Vytvor_HX_F_DESK02();
  if (!HX_F_DESK02)
    return;
  TRec_Kartoteka p;
  bool upravaKarty = false;
  const bool vybran = HX_F_DESK02->VyhledaniKartotekaModal(p, upravaKarty);
  Uvolni_HX_F_DESK02();
  if (vybran && p.id > 0)
    nastavPacienta(p, true);
}

void THX_F_SMS03::ZobrazTypPacienta() {
  L_TypAktPacient->setText(AktPacientId > 0 ? QStringLiteral("Pacient v kartotéce pacientů")
                                            : QStringLiteral("Pacient mimo kartotéku pacientů"));
}

void THX_F_SMS03::ZobrazDelkuSMS() {
  // `QString::size` counts UTF-16 units, so a line break counts as 1 and an emoji outside the
  // basic plane as 2.
  const int n = int(E_Zprava->toPlainText().size());
  L_DelkaSMS->setText(TextDelkySMS(n));
  L_PocetSMS->setText(TextPoctuSMS(n));
}

bool THX_F_SMS03::eventFilter(QObject *watched, QEvent *event) {
  if (watched == E_Zprava && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    const QString t = k->text();
    // Enter, Backspace and the arrows give no printable text, and Ctrl or Alt combinations are
    // shortcuts, so these all go on to the memo unchanged.
    const bool pridava = !t.isEmpty() && t.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (pridava) {
      // A full memo still accepts a key when something is selected, because the typed character
      // replaces the selection.
      if (E_Zprava->toPlainText().size() >= kMaxDelkaSMS && !E_Zprava->textCursor().hasSelection())
        return true;
      const QChar z = t.at(0);
      if (JeZnakVyhledavani(z)) {
        // Czech letters go without their accents: one SMS part holds 160 of them only so.
        const QChar bez = ZnakBezDiakritiky(z);
        if (bez != z) {
          // The plain letter is inserted in place of the typed one, and the key is then consumed,
          // as otherwise the memo would add the accented letter as well.
          E_Zprava->insertPlainText(QString(bez));
          return true;
        }
      }
    }
  }
  return TVkForm::eventFilter(watched, event);
}

// The id stays null here: `UlozSMS` fills it for a correction and `UlozNovouSMS` creates it for a
// new message. `kontakt` is filled only for someone outside the register, so a register patient is
// kept by `pacId` alone.
TRec_SMSKomunikace THX_F_SMS03::NaplnRecZFormulare() const {
  TRec_SMSKomunikace r;
  r.smerZpravy = QStringLiteral("1");
  if (AktPacientId > 0) {
    r.pacId = AktPacientId;
  } else {
    r.pacId = 0;
    r.kontakt = E_Pacient->text().trimmed();
  }
  r.zarazeni = TDateTime::now();
  r.telCislo = E_Telefon->text().trimmed();
  // The key filter counts only typed characters, so pasted text can exceed the limit and is cut
  // here.
  r.zprava = E_Zprava->toPlainText().left(kMaxDelkaSMS);
  r.pozadovatDorucenku = true;
  if (HX_F_DM)
    r.userId = HX_F_DM->Rec_Akt_Uzivatel.UserIDGuid;
  return r;
}

// A correction normally continues under the lock taken in `priZobrazeni`, while a new message has
// no row to lock and only begins with `zahaj`. The dialog closes only after a successful save.
void THX_F_SMS03::UlozSMS() {
  TRec_SMSKomunikace r = NaplnRecZFormulare();
  if (const std::optional<TChybaSMS> ch = KontrolaZadani(r)) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), ch->zprava});
    (ch->pole == 0 ? static_cast<QWidget *>(E_Pacient) : ch->pole == 1 ? static_cast<QWidget *>(E_Telefon) : E_Zprava)
        ->setFocus();
    return;
  }
  const QSqlDatabase db = ADO_SpojeniUpdate->db();
  if (!m_zamek)
    m_zamek = std::make_unique<hx::data::ZamekRadku>(db);
  try {
    if (TypOperace == OperaceOprava) {
      if (!m_zamek->aktivni()) {
        // A failed save let the lock go: it is taken again, without waiting for another workstation.
        std::optional<EHX_Databaze> drzena;
        if (!zamkniSMS(&drzena))
          throw drzena ? *drzena : EHX_Databaze(QStringLiteral("SMS již neexistuje."));
      }
      // A lock that went with a cut connection is taken again while the row is as it was read; otherwise the save
      // is refused with the reason and the lock stays lost for the next one.
      m_zamek->obnov();
    } else {
      m_zamek->zahaj();
    }
    try {
      if (TypOperace == OperaceOprava) {
        r.id = Akt_Rec_SMSKomunikace.id;
        UlozOpravuSMS(db, r);
      } else {
        UlozNovouSMS(db, r);
      }
      m_zamek->potvrd();
    } catch (const EHX_Databaze &) {
      // Ends the failed attempt before the error is shown, so no lock is held while the message
      // waits for the user. The next save finds `aktivni()` false and locks the row again.
      m_zamek->uvolni();
      throw;
    }
    TRec_SMSKomunikace ulozena;
    // The caller gets the row as stored, including columns the form does not fill; if it is not
    // found, the record just written is used.
    Akt_Rec_SMSKomunikace = NactiSMS(ADO_Spojeni->db(), r.id, ulozena) ? ulozena : r;
  } catch (const EHX_Databaze &e) {
    // The dialog stays open with what was typed, so the user can try again or copy the text.
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení SMS"),
                                QStringLiteral("Při pokusu o uložení SMS!\n") + e.zprava() +
                                    QStringLiteral("\n\nSMS nebyla uložena!")});
    return;
  }
  VysledekFormular = true;
  // Must come before the close, so that the saved text is not taken for unsaved changes.
  ZapomenZmeny();
  Zavri();
}

bool THX_F_SMS03::FormCloseQuery() { return TVkForm::FormCloseQuery(); }
