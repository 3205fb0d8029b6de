// The booking editor: the fields and their time coupling, the patient search, the checks, the lock of a corrected
// booking and its replacement by a new row in one transaction.
#include "desk/flow/HX_U_OBJ03.h"

#include "desk/HX_U_DESK02.h"
#include "desk/flow/HX_U_OBJ04.h"
#include "desk/flow/HX_U_OBJ05.h"
#include "desk/flow/akce_oken.h"
#include "desk/flow/knihy_oken.h"
#include "desk/flow/objednavky.h"

#include "core/data/HX_U_FCE_Platnost.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkRichEdit.h"
#include "ui/infra/VkSpinEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"
#include "ui/infra/maska.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Runs the modal dialog in which one booking is entered or corrected. NovaObjednavka and
// OpravaObjednavky prepare Akt_Rec_Objednavky, otevri fills the fields from it and shows the
// dialog, and Ulozit turns the fields back into a record, checks it and stores it.
// VysledekFormular carries the outcome back, and the caller's record changes only after a
// successful save. ADO_Spojeni serves for reading, while ADO_Spojeni_Update holds the row lock and
// does the writing. The flag PlneniPoli keeps a field set by code from setting off the
// recalculation of the others.
HX_FORMULAR(THX_F_OBJ03, HX_F_OBJ03)

using namespace hx::objednavky;

namespace {

const QString kTitulek = QStringLiteral("Objednávky - detail");

// A time of every place typed; one left unfinished is no time.
QTime casPole(const TVkMaskEdit *e) {
  const QString t = hx::ui::HodnotaMasky(e);
  // The length test rejects unfinished input, and fromString rejects impossible times: "25:10" has
  // five characters but gives an invalid QTime. Callers therefore have to test isValid() and not
  // just look for text.
  return t.size() == 5 ? QTime::fromString(t, QStringLiteral("hh:mm")) : QTime();
}

/// Whole minutes from start to end, as the editor has always counted them.
int minutyMezi(const QTime &od, const QTime &doCasu) { return od.secsTo(doCasu) / 60; }

QPushButton *tlacitko(QWidget *rodic, QAction *a, const char *) { return hx::objednavky::TlacitkoAkce(rodic, a); }

} // namespace

THX_F_OBJ03::THX_F_OBJ03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_OBJ03"));
  setAttribute(Qt::WA_DeleteOnClose);
  hx::ui::NastavPevnyDialog(this, kTitulek);

  const auto akce = [this](const char *nazev, const QString &text, const QKeySequence &k = {}) {
    return VytvorAkci(this, nazev, text, k);
  };
  Act_ObjednaciKalendar = akce("Act_ObjednaciKalendar", QStringLiteral("Objednací kalendář"));
  Act_VolneTerminy = akce("Act_VolneTerminy", QStringLiteral("Volné termíny"));
  Act_Ulozit = akce("Act_Ulozit", QStringLiteral("Uložit"), QKeySequence(Qt::Key_F2));
  Act_Ulozit->setToolTip(QStringLiteral("Uložení záznamu"));
  Act_Zavrit = akce("Act_Zavrit", QStringLiteral("Zavřít"));
  Act_Zavrit->setToolTip(QStringLiteral("Zpět bez uložení"));
  connect(Act_ObjednaciKalendar, &QAction::triggered, this, &THX_F_OBJ03::ObjednaciKalendar);
  connect(Act_VolneTerminy, &QAction::triggered, this, &THX_F_OBJ03::VolneTerminy);
  connect(Act_Ulozit, &QAction::triggered, this, &THX_F_OBJ03::Ulozit);
  connect(Act_Zavrit, &QAction::triggered, this, &THX_F_OBJ03::Zavrit);

  // The object names are more than labels: KontrolaObjednavky answers with the name of the field
  // at fault and Ulozit finds the widget by it. Renaming a field here without changing the check
  // would lose the jump to that field.
  const auto pojmenuj = [](QWidget *w, const char *nazev) {
    w->setObjectName(QLatin1String(nazev));
    return w;
  };
  auto *hlavni = new QVBoxLayout(this);
  auto *f = new QFormLayout;
  hlavni->addLayout(f);
  CB_ObjednaciKnihy = new TVkComboBox(this);
  pojmenuj(CB_ObjednaciKnihy, "CB_ObjednaciKnihy");
  f->addRow(QStringLiteral("Objednací kniha:"), CB_ObjednaciKnihy);
  E_Pacient = new TVkComboEdit(this);
  pojmenuj(E_Pacient, "E_Pacient");
  E_Pacient->setMaxLength(100);
  E_Pacient->setMinimumWidth(360);
  f->addRow(QStringLiteral("Pacient:"), E_Pacient);
  L_TypAktPacient = new QLabel(this);
  pojmenuj(L_TypAktPacient, "L_TypAktPacient");
  f->addRow(QString(), L_TypAktPacient);
  E_Telefon = new TVkEdit(this);
  pojmenuj(E_Telefon, "E_Telefon");
  E_Telefon->setMaxLength(20);
  f->addRow(QStringLiteral("Telefon:"), E_Telefon);

  auto *den = new QHBoxLayout;
  E_DatOsetreni = new TVkDateEdit(this);
  pojmenuj(E_DatOsetreni, "E_DatOsetreni");
  den->addWidget(E_DatOsetreni);
  B_ObjednaciKalendar = tlacitko(this, Act_ObjednaciKalendar, "B_ObjednaciKalendar");
  // Kept out of the tab order, so Tab leads from the day straight to the start time.
  B_ObjednaciKalendar->setFocusPolicy(Qt::NoFocus);
  den->addWidget(B_ObjednaciKalendar);
  den->addStretch();
  f->addRow(QStringLiteral("Objednán(a) na den:"), den);

  auto *casy = new QHBoxLayout;
  const auto casovePole = [this, &pojmenuj](const char *nazev) {
    auto *e = new TVkMaskEdit(this);
    pojmenuj(e, nazev);
    // The value keeps its colon, so a complete time has five characters, which casPole counts on.
    hx::ui::NastavMasku(e, u"!99:99;1;");
    e->setMaximumWidth(70);
    return e;
  };
  E_CasOsetreniOd = casovePole("E_CasOsetreniOd");
  E_CasOsetreniDo = casovePole("E_CasOsetreniDo");
  casy->addWidget(E_CasOsetreniOd);
  casy->addWidget(new QLabel(QStringLiteral("až:"), this));
  casy->addWidget(E_CasOsetreniDo);
  casy->addStretch();
  f->addRow(QStringLiteral("Objednán(a) na čas:"), casy);

  auto *doba = new QHBoxLayout;
  E_DobaOsetreni = new TVkSpinEdit(this);
  pojmenuj(E_DobaOsetreni, "E_DobaOsetreni");
  // Zero means that no duration is known yet; the upper limit is one whole day, 1440 minutes.
  E_DobaOsetreni->setRange(0, 24 * 60);
  doba->addWidget(E_DobaOsetreni);
  B_VolneTerminy = tlacitko(this, Act_VolneTerminy, "B_VolneTerminy");
  doba->addWidget(B_VolneTerminy);
  doba->addStretch();
  f->addRow(QStringLiteral("Doba ošetření (min):"), doba);

  const auto textove = [this, &pojmenuj, f](const char *nazev, const QString &popis, int delka) {
    auto *e = new TVkEdit(this);
    pojmenuj(e, nazev);
    e->setMaxLength(delka);
    f->addRow(popis, e);
    return e;
  };
  E_TextOsetreni = textove("E_TextOsetreni", QStringLiteral("Ošetření:"), 100);
  E_Lekar = textove("E_Lekar", QStringLiteral("Lékař:"), 100);
  E_Zadatel = textove("E_Zadatel", QStringLiteral("Žádající lékař:"), 30);
  E_Poznamka = new TVkRichEdit(this);
  pojmenuj(E_Poznamka, "E_Poznamka");
  // Pasted formatting is dropped on entry, in line with Ulozit, which stores the note as plain
  // text.
  E_Poznamka->setAcceptRichText(false);
  E_Poznamka->setFixedHeight(80);
  f->addRow(QStringLiteral("Poznámka:"), E_Poznamka);
  E_DatObjednani = textove("E_DatObjednani", QStringLiteral("Objednán(a) dne:"), 10);
  // The ordering day and the signature below it are for display. Ulozit does not read them back
  // but sets today and the signed-in user itself.
  E_DatObjednani->setReadOnly(true);
  E_DatObjednani->setFocusPolicy(Qt::NoFocus);
  E_Podpis = textove("E_Podpis", QStringLiteral("Objednal(a):"), 100);
  E_Podpis->setReadOnly(true);
  E_Podpis->setFocusPolicy(Qt::NoFocus);

  auto *tl = new QHBoxLayout;
  tl->addStretch();
  B_Ulozit = tlacitko(this, Act_Ulozit, "B_Ulozit");
  B_Ulozit->setDefault(true);
  B_Zavrit = tlacitko(this, Act_Zavrit, "B_Zavrit");
  tl->addWidget(B_Ulozit);
  tl->addWidget(B_Zavrit);
  hlavni->addLayout(tl);
  TlacitkoZrusit = B_Zavrit;
  AkceUlozeni = Act_Ulozit;

  // textEdited fires for typing but not for setText, so a name put in by naplnPole or
  // vyberPacienta does not break the link to the patient's card.
  connect(E_Pacient, &QLineEdit::textEdited, this, &THX_F_OBJ03::zmenaPacienta);
  connect(E_Pacient, &hx::ui::VkEditSTlacitkem::ButtonClick, this, &THX_F_OBJ03::vyberPacienta);
  // textChanged and valueChanged also fire when code sets the field. That is why the handlers test
  // PlneniPoli; without it the start, end and duration would keep recalculating one another.
  connect(E_CasOsetreniOd, &QLineEdit::textChanged, this, &THX_F_OBJ03::zmenaZacatku);
  connect(E_CasOsetreniDo, &QLineEdit::textChanged, this, &THX_F_OBJ03::zmenaKonce);
  connect(E_DobaOsetreni, &QSpinBox::valueChanged, this, &THX_F_OBJ03::zmenaDoby);

  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni_Update);
    } catch (const EHX_Databaze &) {
      // The save reports the lost connection.
    }
  }
  PripravKnihy(this, ADO_Spojeni, CisKnihy, CB_ObjednaciKnihy, kTitulek);
  adjustSize();
}

THX_F_OBJ03::~THX_F_OBJ03() {
  // The lock works over ADO_Spojeni_Update, so it has to go before that connection is ended.
  m_zamek.reset();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni_Update);
  }
}

// `rec` is both the template and the result: what the caller has filled in, such as the book, the
// patient or the start, appears in the fields, and the stored booking is returned in it.
bool THX_F_OBJ03::NovaObjednavka(TRec_Objednavky &rec) {
  if (!hx::session::MaPravo(QStringLiteral("OBJ"), OpravneniNovy, kTitulek))
    return false;
  TypOperace = OperaceNovy;
  Akt_Rec_Objednavky = rec;
  // A template may be an existing booking, so its id is dropped and the new booking cannot be
  // taken for it.
  Akt_Rec_Objednavky.id = QUuid();
  Akt_Rec_Objednavky.datCasObjednani = TDateTime::today();
  Akt_Rec_Objednavky.UserName = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  if (!otevri())
    return false;
  rec = Akt_Rec_Objednavky;
  return true;
}

// The booking is read over ADO_Spojeni and its row is then locked over ADO_Spojeni_Update, both
// before the dialog opens. A row that cannot be read and a row that cannot be locked end with the
// same message and false.
bool THX_F_OBJ03::OpravaObjednavky(TRec_Objednavky &rec) {
  if (!hx::session::MaPravo(QStringLiteral("OBJ"), OpravneniAktualizace, kTitulek))
    return false;
  TypOperace = OperaceOprava;
  try {
    if (!NactiObjednavku(ADO_Spojeni.db(), rec.id, Akt_Rec_Objednavky)) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      return false;
    }
    // The row stays locked from now until it is replaced or the dialog is left; another workstation is told at once.
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_Spojeni_Update.db());
    const QUuid id = rec.id;
    const QSqlDatabase db = ADO_Spojeni_Update.db();
    // Locking alone is not enough: between the reading above and the lock another workstation may
    // have invalidated the booking, so `neplatna` is read from the locked row and has to be 0. The
    // connection and the id are captured by value, so the function depends on no local variable of
    // this method.
    if (!m_zamek->zamkni([db, id] {
          QSqlRecord r;
          return hx::data::zamkniRadek(db, QStringLiteral("Objednavky"), QStringLiteral("id"),
                                       id.toString(QUuid::WithoutBraces), r) &&
                 r.value(QStringLiteral("neplatna")).toInt() == 0;
        })) {
      // After a failure the pointer is cleared, so a non-null m_zamek in Ulozit and FormClose
      // stands for a lock that was obtained.
      m_zamek.reset();
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      return false;
    }
  } catch (const EHX_Databaze &e) {
    m_zamek.reset();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek, e.zprava()});
    return false;
  }
  if (!otevri())
    return false;
  rec = Akt_Rec_Objednavky;
  return true;
}

bool THX_F_OBJ03::otevri() {
  // Reset before the dialog is shown, so leaving it in any way other than a successful save
  // returns false.
  VysledekFormular = false;
  naplnPole();
  HlidejZmeny(true);
  // ShowModal does not return until the dialog ends, so the focus is set by a zero timer, which
  // fires once the dialog's event loop is running.
  QTimer::singleShot(0, this, &THX_F_OBJ03::zamereni);
  ShowModal();
  return VysledekFormular;
}

// Puts the cursor on the first thing still to be entered: the start time when patient and day are
// known or a booking is corrected, the day when just the patient is known, otherwise the patient.
// It reads AktPacientId and the day field, so naplnPole has to run before it.
void THX_F_OBJ03::zamereni() {
  if (TypOperace == OperaceOprava || (AktPacientId > 0 && !E_DatOsetreni->JePrazdne()))
    E_CasOsetreniOd->setFocus();
  else if (AktPacientId > 0)
    E_DatOsetreni->setFocus();
  else
    E_Pacient->setFocus();
}

// The combo box holds codes, so the id is looked up from the chosen code at each call. Without the
// data module the result is a null id.
QUuid THX_F_OBJ03::IdKnihy() const {
  return HX_F_DM ? KnihaDleKodu(ADO_Spojeni.db(), ZjistiKod_ComboBox(CisKnihy, CB_ObjednaciKnihy)).id : QUuid();
}

void THX_F_OBJ03::NastavKnihu(const QUuid &id) {
  NastavKnihuCombo(ADO_Spojeni.db(), CisKnihy, CB_ObjednaciKnihy, id);
}

void THX_F_OBJ03::naplnPole() {
  // Set for the whole filling, since start, end and duration are written one after another and a
  // half-filled set would otherwise be recalculated.
  PlneniPoli = true;
  const TRec_Objednavky &o = Akt_Rec_Objednavky;
  NastavKnihu(o.knihaId);
  AktPacientId = 0;
  E_Pacient->setText(o.pacient);
  // For a patient with a card the name is composed from the card, because Ulozit leaves the
  // booking's own text empty in that case. If the card cannot be read, AktPacientId stays 0 and
  // the booking is treated as one for a patient outside the card index.
  if (o.pacId != 0) {
    TRec_Kartoteka p;
    if (hx::data::nactiRec(ADO_Spojeni.db(), p, {hx::data::Podminka::rovno(QStringLiteral("id"), o.pacId)}) && p.id > 0) {
      E_Pacient->setText(SestavJmeno(p.titul, p.prijmeni, p.jmeno, p.titulZa));
      AktPacientId = p.id;
    }
  }
  L_TypAktPacient->setText(AktPacientId > 0 ? QStringLiteral("Pacient v kartotéce pacientů")
                                            : QStringLiteral("Pacient mimo kartotéku pacientů"));
  const QDateTime z = o.zacatekOsetreni.toDateTime();
  if (o.zacatekOsetreni.isNull())
    E_DatOsetreni->Vyprazdni();
  else
    E_DatOsetreni->setDatum(o.zacatekOsetreni.datePart());
  E_CasOsetreniOd->setText(o.zacatekOsetreni.isNull() ? QString() : z.time().toString(QStringLiteral("hh:mm")));
  // The end is not a field of its own in the record; it is worked out from the start and the
  // duration.
  E_CasOsetreniDo->setText(o.zacatekOsetreni.isNull()
                               ? QString()
                               : TextCasu(KonecObjednavky(MinutovyCas(z), o.dobaOsetreni)));
  E_DobaOsetreni->setValue(o.dobaOsetreni);
  // Set here as well as in zmenaDoby, because a spin box sends no valueChanged when the new value
  // equals the old one, for example 0 on a newly opened dialog.
  Act_VolneTerminy->setEnabled(o.dobaOsetreni > 0);
  E_TextOsetreni->setText(o.textOsetreni);
  E_Lekar->setText(o.lekar);
  E_Zadatel->setText(o.zadatel);
  E_Telefon->setText(o.telefon);
  E_Poznamka->setPlainText(o.poznamka);
  E_DatObjednani->setText(o.datCasObjednani.isNull() ? QString()
                                                     : o.datCasObjednani.toDate().toString(QStringLiteral("dd.MM.yyyy")));
  QString podpis;
  if (!o.UserName.isEmpty()) {
    QSqlRecord r;
    if (hx::data::prvniRadek(ADO_Spojeni.db(), QStringLiteral("select podpis from Users where UserName = ?"), {o.UserName}, r))
      podpis = r.value(0).toString();
  }
  E_Podpis->setText(podpis);
  PlneniPoli = false;
}

// Typing in the name cuts the link to the card, even if just one letter is corrected. The booking
// is then saved with the typed text and `pacId` 0 until a patient is chosen again.
void THX_F_OBJ03::zmenaPacienta() {
  AktPacientId = 0;
  L_TypAktPacient->setText(QStringLiteral("Pacient mimo kartotéku pacientů"));
}

void THX_F_OBJ03::vyberPacienta() {
  TRec_Kartoteka p;
  bool dotaz = false;
  Vytvor_HX_F_DESK02();
  const bool vybrano = HX_F_DESK02 && HX_F_DESK02->VyhledaniKartotekaModal(p, dotaz);
  // The search window can be released at once, since the chosen patient has been written into the
  // local `p`.
  Uvolni_HX_F_DESK02();
  if (!vybrano)
    return;
  E_Pacient->setText(SestavJmeno(p.titul, p.prijmeni, p.jmeno, p.titulZa));
  // The first filled number in this order wins. A patient without any number leaves the phone
  // field as it was, so a number typed before is not lost.
  for (const QString &t : {p.tMobTelefon, p.tTelefon, p.pTelefon, p.zTelefon})
    if (!t.isEmpty()) {
      E_Telefon->setText(t);
      break;
    }
  AktPacientId = p.id;
  L_TypAktPacient->setText(QStringLiteral("Pacient v kartotéce pacientů"));
}

// A known duration is kept and the end moves along: with 30 minutes, changing the start from 09:00
// to 09:10 gives the end 09:40. Without a duration it is worked out from the end instead.
void THX_F_OBJ03::zmenaZacatku() {
  if (PlneniPoli)
    return;
  if (E_DobaOsetreni->value() > 0)
    prepocitejKonec();
  else
    prepocitejDobu();
}

// A changed end alters the duration and not the start: 09:00 to 09:45 gives 45 minutes.
void THX_F_OBJ03::zmenaKonce() {
  if (!PlneniPoli)
    prepocitejDobu();
}

void THX_F_OBJ03::zmenaDoby() {
  // Stands outside the guard, so the button matches the duration also when code sets it.
  Act_VolneTerminy->setEnabled(E_DobaOsetreni->value() > 0);
  if (!PlneniPoli)
    prepocitejKonec();
}

void THX_F_OBJ03::prepocitejDobu() {
  const QTime od = casPole(E_CasOsetreniOd), doCasu = casPole(E_CasOsetreniDo);
  // An unfinished time, or an end that is not later than the start, leaves the duration alone; so
  // the value does not jump while the user is still typing.
  if (!od.isValid() || !doCasu.isValid() || od >= doCasu)
    return;
  // Without the flag, setValue would reach prepocitejKonec through zmenaDoby and overwrite the end
  // time the user is just typing.
  PlneniPoli = true;
  E_DobaOsetreni->setValue(minutyMezi(od, doCasu));
  Act_VolneTerminy->setEnabled(E_DobaOsetreni->value() > 0);
  PlneniPoli = false;
}

void THX_F_OBJ03::prepocitejKonec() {
  const QTime od = casPole(E_CasOsetreniOd);
  const int doba = E_DobaOsetreni->value();
  if (!od.isValid() || doba <= 0)
    return;
  // Counted in minutes from midnight: 09:50 is 590, 25 minutes more make 615, shown as 10:15. A
  // start at 23:40 with 30 minutes gives 1450, beyond the day's 1440, and stops at the test below.
  const int konec = MinutovyCas(od) + doba;
  // An end past midnight is not shown; the duration is what is stored.
  if (konec >= MinutDne)
    return;
  PlneniPoli = true;
  E_CasOsetreniDo->setText(TextCasu(konec));
  // Set to false and not back to an earlier value, which holds as long as this is called while no
  // filling is under way.
  PlneniPoli = false;
}

// Works on a copy, so a failed check leaves Akt_Rec_Objednavky as it was and the dialog open for
// correction.
void THX_F_OBJ03::Ulozit() {
  TRec_Objednavky o = Akt_Rec_Objednavky;
  o.knihaId = IdKnihy();
  // A booking carries either the card's id or a typed name, never both; naplnPole relies on this
  // when it decides where to take the name from.
  if (AktPacientId > 0) {
    o.pacId = AktPacientId;
    o.pacient.clear();
  } else {
    o.pacId = 0;
    o.pacient = E_Pacient->text().trimmed();
  }
  const QTime cas = casPole(E_CasOsetreniOd);
  // A missing or unfinished time becomes 00:00 in the record, which looks the same as a real
  // midnight. Whether a time was entered is therefore passed to the check separately, as
  // cas.isValid().
  o.zacatekOsetreni = E_DatOsetreni->JePrazdne() ? TDateTime()
                                                 : TDateTime::fromDateTime(E_DatOsetreni->Datum().toDate(),
                                                                           cas.isValid() ? cas : QTime(0, 0));
  o.dobaOsetreni = E_DobaOsetreni->value();
  o.textOsetreni = E_TextOsetreni->text();
  o.lekar = E_Lekar->text();
  o.zadatel = E_Zadatel->text();
  o.telefon = E_Telefon->text();
  o.poznamka = E_Poznamka->toPlainText();
  o.datCasObjednani = TDateTime::today();
  const QString uzivatel = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  o.UserName = uzivatel;
  const hx::session::ChybaZadani chyba = KontrolaObjednavky(o, cas.isValid(), QDate::currentDate());
  if (!chyba.ok()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), chyba.text});
    if (auto *w = findChild<QWidget *>(chyba.pole))
      w->setFocus();
    return;
  }
  try {
    const QSqlDatabase db = ADO_Spojeni_Update.db();
    // A correction is written over the connection that holds the lock and passes the old booking's
    // id for replacement; potvrd comes last, after the store has succeeded. The other branch
    // passes a null id and uses a transaction of its own.
    if (TypOperace == OperaceOprava && m_zamek && m_zamek->aktivni()) {
      m_zamek->obnov();
      Akt_Rec_Objednavky = UlozObjednavku(db, o, Akt_Rec_Objednavky.id, uzivatel);
      m_zamek->potvrd();
    } else {
      hx::data::Transakce t(db);
      Akt_Rec_Objednavky = UlozObjednavku(db, o, QUuid(), uzivatel);
      t.commit();
    }
    // Reached only when the store and its confirmation have both passed without an exception.
    VysledekFormular = true;
  } catch (const EHX_Databaze &e) {
    // Releases the lock before the message appears, so the row is not held from other workstations
    // while the user reads it.
    if (m_zamek)
      m_zamek->uvolni();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení objednávky"),
                                QStringLiteral("Při pokusu o uložení objednávky došlo k chybě!\n") + e.zprava() +
                                    QStringLiteral("\n\nObjednávka nebyla uložena!")});
  }
  ZapomenZmeny();
  // Both a stored and a failed write arrive here. After a failure otevri returns false, and the
  // caller's record stays as it was.
  setModalResult(VysledekFormular ? mrOk : mrCancel);
}

void THX_F_OBJ03::Zavrit() { Zavri(); }

void THX_F_OBJ03::FormClose() {
  // Leaving without a save releases the lock of a corrected booking.
  if (m_zamek)
    m_zamek->uvolni();
  TVkForm::FormClose();
}

void THX_F_OBJ03::ObjednaciKalendar() {
  // `kniha` and `den` go in as the calendar's starting point and come back as the choice. They are
  // copied into the fields only after a confirmed choice, so cancelling changes nothing.
  QUuid kniha = IdKnihy();
  TDateTime den = E_DatOsetreni->JePrazdne() ? TDateTime::today() : E_DatOsetreni->Datum();
  Vytvor_HX_F_OBJ04();
  const bool ok = HX_F_OBJ04 && HX_F_OBJ04->VyberObjednaciProstor(kniha, den);
  Uvolni_HX_F_OBJ04();
  if (!ok)
    return;
  NastavKnihu(kniha);
  // Just the day is taken over; the start time and the duration stay as entered.
  E_DatOsetreni->setDatum(den.datePart());
}

void THX_F_OBJ03::VolneTerminy() {
  QUuid kniha = IdKnihy();
  // The search starts from today whatever day is entered. The duration is passed along, which is
  // why the action is enabled just for a duration above 0.
  TDateTime zacatek = TDateTime::today();
  Vytvor_HX_F_OBJ05();
  const bool ok = HX_F_OBJ05 && HX_F_OBJ05->VyberObjednaciProstor(kniha, zacatek, E_DobaOsetreni->value());
  Uvolni_HX_F_OBJ05();
  if (!ok)
    return;
  NastavKnihu(kniha);
  E_DatOsetreni->setDatum(zacatek.datePart());
  E_CasOsetreniOd->setText(zacatek.toDateTime().time().toString(QStringLiteral("hh:mm")));
  // Called directly because setText sends no textChanged when the new start equals the one already
  // shown, and the end would then not be recalculated.
  prepocitejKonec();
}
