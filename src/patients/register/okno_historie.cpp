// What the insurance and the registration history windows share: the patient at the top, the list of rows, the
// detail group, browsing and editing, the lock on the patient's row, and the actions.
#include "patients/register/okno_historie.h"

#include "patients/register/kartoteka.h"
#include "patients/register/sluzby_registru.h"

#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/maska.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QFormLayout>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace hx::registr {

// The text comes from the column's own `hodnota` function, called with the row number. Rows at or
// beyond `m_pocet` are turned away first, so the function is not asked for a row the model does
// not count.
QVariant ModelHistorie::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= m_pocet || role != Qt::DisplayRole)
    return {};
  return m_sloupce.at(index.column()).hodnota(index.row());
}

// Besides the caption, a column gives its field name under `RoleNazevPole`, the same role the
// patient list's model answers.
QVariant ModelHistorie::headerData(int sekce, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || sekce < 0 || sekce >= m_sloupce.size())
    return {};
  if (role == Qt::DisplayRole)
    return m_sloupce.at(sekce).titulek;
  if (role == hx::ui::RoleNazevPole)
    return m_sloupce.at(sekce).pole;
  return {};
}

// A null date gives an empty text; 5 March 2024 gives "05.03.2024".
QString textData(TDateTime datum) {
  return datum.isNull() ? QString() : datum.toDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// Builds only the frame both windows share. The concrete window still has to add its detail fields
// with `VytvorPoleDetailu` and its list with `NastavModel` before `Zobraz` is called. The window's
// name in lower case serves as the name of its own connection, on which the lock and all changes
// run.
OknoHistorie::OknoHistorie(const QString &nazevOkna, const QString &titulek, const QString &predpona, QWidget *parent)
    : TVkForm(parent), ADO_SpojeniUpdate(nazevOkna.toLower()), m_titulek(titulek) {
  setObjectName(nazevOkna);
  setFormCaption(titulek);
  setBorderStyle(bsSingle);
  setMinMaxIkony(false);
  setAttribute(Qt::WA_DeleteOnClose);

  // The prefix becomes part of the object name: "HisPoj" with "Oprava" gives "Act_HisPoj_Oprava".
  const auto akce = [this, &predpona](QAction *&a, const char *nazev, const QString &text, Qt::Key klavesa) {
    a = hx::ui::akceOkna(this, QStringLiteral("Act_%1_%2").arg(predpona, QLatin1String(nazev)), text, {}, klavesa,
                         hx::ui::VolbaAkce::KlavesaCelehoOkna);
  };
  // The prefix also chooses the wording: exactly "HisPoj" gives the insurance texts, any other
  // prefix the registration ones.
  const bool pojisteni = predpona == QLatin1String("HisPoj");
  akce(Act_Oprava, "Oprava", pojisteni ? QStringLiteral("Oprava pojištění") : QStringLiteral("Oprava registrace"), Qt::Key_F3);
  akce(Act_Novy, "Novy", pojisteni ? QStringLiteral("Nové pojištění") : QStringLiteral("Nová registrace"), Qt::Key_F4);
  akce(Act_Zrus, "Zrus", pojisteni ? QStringLiteral("Zrušení pojištění") : QStringLiteral("Zrušení registrace"), Qt::Key_F5);
  akce(Act_Ulozit, "Ulozit", QStringLiteral("Uložit"), Qt::Key_F2);
  // Back and Close share Escape. This works because `NastavAkce` enables just one of them at a
  // time, and Qt does not trigger a disabled action.
  akce(Act_Zpet, "Zpet", QStringLiteral("Zpět"), Qt::Key_Escape);
  akce(Act_Zavrit, "Zavrit", QStringLiteral("Zavřít"), Qt::Key_Escape);

  auto *hlavni = new QVBoxLayout(this);
  TB_Historie = new QToolBar(this);
  TB_Historie->setObjectName(QStringLiteral("TB_Historie"));
  TB_Historie->setToolButtonStyle(Qt::ToolButtonTextOnly);
  TB_Historie->addAction(Act_Oprava);
  TB_Historie->addAction(Act_Novy);
  TB_Historie->addAction(Act_Zrus);
  hlavni->addWidget(TB_Historie);
  auto *hlavicka = new QHBoxLayout;
  L_Pacient = new QLabel(this);
  L_Pacient->setObjectName(QStringLiteral("L_Pacient"));
  QFont tucne = L_Pacient->font();
  tucne.setBold(true);
  L_Pacient->setFont(tucne);
  L_RodCis = new QLabel(this);
  L_RodCis->setObjectName(QStringLiteral("L_RodCis"));
  L_RodCis->setFont(tucne);
  hlavicka->addWidget(L_Pacient);
  hlavicka->addSpacing(20);
  hlavicka->addWidget(L_RodCis);
  hlavicka->addStretch();
  hlavni->addLayout(hlavicka);

  auto *obsah = new QHBoxLayout;
  auto *vlevo = new QVBoxLayout;
  // Stays empty here; it is the place above the list for a window that needs something more there.
  RozlozeniNadSeznamem = new QVBoxLayout;
  vlevo->addLayout(RozlozeniNadSeznamem);
  G_Historie = new TVkDBGrid(this);
  G_Historie->setObjectName(QStringLiteral("G_Historie"));
  G_Historie->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Historie->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Historie->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vlevo->addWidget(G_Historie, 1);
  obsah->addLayout(vlevo, 3);
  GB_Detail = new QGroupBox(this);
  GB_Detail->setObjectName(QStringLiteral("GB_Detail"));
  RozlozeniDetailu = new QVBoxLayout(GB_Detail);
  obsah->addWidget(GB_Detail, 2);
  hlavni->addLayout(obsah, 1);

  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  // A click goes through the action, so a disabled action stops the button too. The caption is
  // copied once and does not follow later changes of the action's text. Without auto-default,
  // Enter in a field does not press a button.
  const auto tlacitko = [this, tlacitka](QPushButton *&b, const char *nazev, QAction *a) {
    b = new QPushButton(a->text(), this);
    b->setObjectName(QString::fromLatin1(nazev));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    tlacitka->addWidget(b);
  };
  tlacitko(B_Ulozit, "B_Ulozit", Act_Ulozit);
  tlacitko(B_Zpet, "B_Zpet", Act_Zpet);
  tlacitko(B_Zavrit, "B_Zavrit", Act_Zavrit);
  hlavni->addLayout(tlacitka);

  connect(Act_Oprava, &QAction::triggered, this, &OknoHistorie::Oprava);
  connect(Act_Novy, &QAction::triggered, this, &OknoHistorie::Novy);
  connect(Act_Zrus, &QAction::triggered, this, &OknoHistorie::Zrus);
  connect(Act_Ulozit, &QAction::triggered, this, &OknoHistorie::Ulozit);
  connect(Act_Zpet, &QAction::triggered, this, &OknoHistorie::Zpet);
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  resize(900, 440);

  // A connection that fails is reported here and does not leave the constructor as an exception,
  // so the window object is still completed.
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    } catch (const EHX_Databaze &e) {
      hx::session::Zprava(this, QMessageBox::Critical, m_titulek, e.zprava());
    }
  }
  NactiPoziciOkna(this, true);
}

OknoHistorie::~OknoHistorie() {
  UlozPoziciOkna(this, true);
  THX_F_DM::UkonciSpojeniForm(ADO_SpojeniUpdate);
}

// Has to run before the methods that show, read or lock the shared fields, as they use the
// pointers created here without a test. `PoleDetailu` is kept so that further rows can be added
// under the shared ones.
void OknoHistorie::VytvorPoleDetailu(const QString &od, const QString &po) {
  PoleDetailu = new QFormLayout;
  RozlozeniDetailu->addLayout(PoleDetailu);
  E_Datz = new TVkDateEdit(GB_Detail);
  E_Datz->setObjectName(QStringLiteral("E_Datz"));
  E_Datu = new TVkDateEdit(GB_Detail);
  E_Datu->setObjectName(QStringLiteral("E_Datu"));
  E_CisPojist = new TVkMaskEdit(GB_Detail);
  E_CisPojist->setObjectName(QStringLiteral("E_CisPojist"));
  hx::ui::NastavMasku(E_CisPojist, u"000000-0000;0;_");
  // The insured number comes from the row or, for a new one, from the patient's birth number.
  E_CisPojist->setReadOnly(true);
  E_KodPoj = new TVkComboEdit(GB_Detail);
  E_KodPoj->setObjectName(QStringLiteral("E_KodPoj"));
  E_KodPoj->setMaxLength(3);
  // The validator admits digits only but also a shorter or empty code, such as "11", so a complete
  // code cannot be assumed when the field is read.
  E_KodPoj->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), E_KodPoj));
  PoleDetailu->addRow(od, E_Datz);
  PoleDetailu->addRow(po, E_Datu);
  PoleDetailu->addRow(QStringLiteral("Číslo pojištěnce:"), E_CisPojist);
  PoleDetailu->addRow(QStringLiteral("Zdravotní pojišťovna:"), E_KodPoj);
  // The pick starts from the typed code, and the field is rewritten only when a code was chosen.
  connect(E_KodPoj, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [this] {
    QString kod = E_KodPoj->text().trimmed();
    if (VyberKodCisPoj(kod))
      E_KodPoj->setText(kod);
  });
}

void OknoHistorie::zobrazSpolecna(TDateTime datz, TDateTime datu, const QString &cisPojist, const QString &kodPoj) {
  E_Datz->setDatum(datz);
  E_Datu->setDatum(datu);
  E_CisPojist->setText(cisPojist);
  E_KodPoj->setText(kodPoj);
}

// The counterpart of `zobrazSpolecna`. The insured number is read through `HodnotaMasky` because
// the field has an edit mask, and the insurer's code is trimmed.
void OknoHistorie::ctiSpolecna(TDateTime &datz, TDateTime &datu, QString &cisPojist, QString &kodPoj) const {
  datz = E_Datz->Datum();
  datu = E_Datu->Datum();
  cisPojist = hx::ui::HodnotaMasky(E_CisPojist);
  kodPoj = E_KodPoj->text().trimmed();
}

// `E_CisPojist` is left out on purpose: it is read-only in both modes.
void OknoHistorie::NastavEditaciSpolecnych(bool upravy) {
  E_Datz->setReadOnly(!upravy);
  E_Datu->setReadOnly(!upravy);
  E_KodPoj->setReadOnly(!upravy);
}

void OknoHistorie::NastavModel(ModelHistorie *model) {
  Model = model;
  G_Historie->setModel(model);
  G_Historie->horizontalHeader()->setStretchLastSection(true);
  // Connected after `setModel`, because Qt gives the view a new selection model there; a
  // connection made earlier would hang on the old one.
  connect(G_Historie->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    // During editing the fields hold the user's unsaved values, so a change of row must not
    // overwrite them.
    if (!RezimUpravy && AktualniRadek() >= 0)
      ZobrazRadek(AktualniRadek());
    NastavAkce();
  });
}

// The index is also compared with the row count, since the rows may have been read again before
// the grid knows. With four rows left, an index still on row 4 gives -1.
int OknoHistorie::AktualniRadek() const {
  const QModelIndex i = G_Historie->currentIndex();
  return i.isValid() && i.row() < PocetRadku() ? i.row() : -1;
}

// `pacientUzamcen` says that the caller already holds the patient's lock. The window then takes
// none and opens a transaction for each change; otherwise it holds its own lock while it is open.
// Any failure on the way returns before the window is shown.
void OknoHistorie::Zobraz(const TRec_Kartoteka &pacient, bool pacientUzamcen) {
  if (!hx::session::MaPravo(QStringLiteral("REG"), OpravneniProhlizeni, m_titulek))
    return;
  PacientUzamcen = pacientUzamcen;
  Akt_Rec_Kartoteka = pacient;
  try {
    if (!Pripravit())
      return;
    // The patient is read again by id, so the header and the later steps work with the stored row
    // and not with the caller's copy. A patient who is no longer found gets the same message as a
    // locked one.
    QSqlRecord r;
    if (!hx::data::prvniRadek(db(), QStringLiteral("select * from Kartoteka where id = ?"), {pacient.id}, r) ||
        !NaplnRec_Kartoteka(r, Akt_Rec_Kartoteka)) {
      HX_F_DM->ZobrazInfZamceno();
      return;
    }
    L_Pacient->setText(Akt_Rec_Kartoteka.jmeno + QLatin1Char(' ') + Akt_Rec_Kartoteka.prijmeni);
    L_RodCis->setText(Akt_Rec_Kartoteka.rodCis);
    PoNacteniPacienta();
    // Browsing mode is set before the list is read, because `ObnovSeznam` shows the current row in
    // the detail only outside editing.
    Prohlizeni();
    ObnovSeznam();
    B_Zavrit->setFocus();
    if (!PacientUzamcen && !zamkni()) {
      HX_F_DM->ZobrazInfZamceno();
      return;
    }
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, m_titulek, e.zprava());
    return;
  }
  G_Historie->setFocus();
  ShowModal();
}

// The lock lasts as long as the transaction opened here on the window's connection, so any commit
// or rollback there gives it up. False means either a patient locked elsewhere or a database
// error; the error is reported here, and the callers add the message about the lock.
bool OknoHistorie::zamkni() {
  m_zamceno = false;
  try {
    TRec_Kartoteka rec;
    m_zamceno = ZamkniPacientaVNoveTransakci(ADO_SpojeniUpdate, Akt_Rec_Kartoteka.id, rec);
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, m_titulek, e.zprava());
  }
  return m_zamceno;
}

void OknoHistorie::potvrd() {
  THX_F_DM::TransakceCommitForm(ADO_SpojeniUpdate);
  m_zamceno = false;
  PoPotvrzeni();
  // The commit ended the lock's transaction; it is taken again at once.
  if (!PacientUzamcen && !zamkni()) {
    // Someone else may lock the patient between the commit and the new lock. The window then
    // closes, since it must not edit without the lock; the change just committed stays.
    HX_F_DM->ZobrazInfZamceno();
    Zavri();
  }
}

void OknoHistorie::ObnovSeznam() {
  // Taken before the rows are read again, because `AktualniRadek` measures against the current row
  // count.
  const int radek = AktualniRadek();
  NactiSeznam();
  Model->obnov(PocetRadku());
  // Keeps the position where it can. After the last of five rows is deleted, 4 is limited to 3;
  // with no row before, -1 becomes 0.
  if (PocetRadku() > 0)
    G_Historie->setCurrentIndex(Model->index(qBound(0, radek, PocetRadku() - 1), 0));
  // Shown explicitly, since a row with the same number may carry new values without any signal of
  // a changed row.
  if (AktualniRadek() >= 0 && !RezimUpravy)
    ZobrazRadek(AktualniRadek());
  NastavAkce();
}

// The state of all actions and buttons follows from `RezimUpravy` and the presence of a current
// row, so this has to be called after either changes. A new record needs no row, which lets an
// empty history get its first one.
void OknoHistorie::NastavAkce() {
  const bool radek = AktualniRadek() >= 0;
  Act_Oprava->setEnabled(!RezimUpravy && radek);
  Act_Novy->setEnabled(!RezimUpravy);
  Act_Zrus->setEnabled(!RezimUpravy && radek);
  Act_Ulozit->setEnabled(RezimUpravy);
  Act_Zpet->setEnabled(RezimUpravy);
  Act_Zavrit->setEnabled(!RezimUpravy);
  B_Ulozit->setVisible(RezimUpravy);
  B_Zpet->setVisible(RezimUpravy);
  B_Zavrit->setVisible(!RezimUpravy);
  TlacitkoZrusit = RezimUpravy ? B_Zpet : B_Zavrit;
}

// Values left in the fields are not replaced here; callers follow with `ObnovSeznam`, which shows
// the stored row again.
void OknoHistorie::Prohlizeni() {
  RezimUpravy = false;
  NastavEditaciDetailu(false);
  G_Historie->setEnabled(true);
  GB_Detail->setTitle(CaptionDetailu());
  NastavAkce();
}

bool OknoHistorie::pravoUpravy() { return hx::session::MaPravo(QStringLiteral("REG"), OpravneniAktualizace, m_titulek); }

void OknoHistorie::Oprava() {
  if (RezimUpravy || AktualniRadek() < 0 || !pravoUpravy())
    return;
  TypOperace = OperaceOprava;
  RezimUpravy = true;
  // The detail is filled from the buffer, not straight from the list. The grid is disabled below
  // so that the user cannot leave the row being edited.
  RadekDoBufferu(AktualniRadek());
  ZobrazBuffer();
  NastavEditaciDetailu(true);
  G_Historie->setEnabled(false);
  GB_Detail->setTitle(CaptionUpravy(false));
  NastavAkce();
}

void OknoHistorie::Novy() {
  if (RezimUpravy || !pravoUpravy())
    return;
  // Set before the buffer is prepared, so the steps that follow can tell a new record from a
  // correction.
  TypOperace = OperaceNovy;
  RezimUpravy = true;
  NovyBuffer();
  ZobrazBuffer();
  NastavEditaciDetailu(true);
  G_Historie->setEnabled(false);
  GB_Detail->setTitle(CaptionUpravy(true));
  NastavAkce();
}

void OknoHistorie::Ulozit() {
  if (!RezimUpravy)
    return;
  try {
    // With the window's own lock a transaction is already open and the change joins it. Only when
    // the caller holds the lock does one have to be started here.
    if (PacientUzamcen)
      THX_F_DM::TransakceBeginForm(ADO_SpojeniUpdate);
    const hx::session::ChybaZadani chyba = CtiAKontroluj();
    if (!chyba.ok()) {
      // Only a transaction started above is rolled back. Rolling back the window's own would drop
      // the lock on the patient while editing goes on, as it does after rejected input.
      if (PacientUzamcen)
        THX_F_DM::TransakceRollbackForm(ADO_SpojeniUpdate);
      hx::session::ZobrazChybuZadani(this, chyba);
      return;
    }
    // The record and its follow-up in `PoZmene` share one transaction, so a failure of either
    // undoes both.
    ZapisBuffer();
    PoZmene();
  } catch (const EHX_Databaze &e) {
    THX_F_DM::TransakceRollbackForm(ADO_SpojeniUpdate);
    hx::session::Zprava(this, QMessageBox::Critical, m_titulek, e.zprava());
    // The rollback ended the lock's transaction as well, so the lock is taken again. When that
    // succeeds, the window stays in editing with the typed values and saving can be repeated.
    if (!PacientUzamcen && !zamkni()) {
      HX_F_DM->ZobrazInfZamceno();
      Zavri();
    }
    return;
  }
  // The commit comes first, so the list is read again only once the change is stored.
  potvrd();
  Prohlizeni();
  ObnovSeznam();
  G_Historie->setFocus();
}

// Nothing has to be undone in the database, because the edited values are written only by
// `Ulozit`; the lock stays held.
void OknoHistorie::Zpet() {
  if (!RezimUpravy)
    return;
  Prohlizeni();
  ObnovSeznam();
  G_Historie->setFocus();
}

void OknoHistorie::Zrus() {
  if (RezimUpravy || AktualniRadek() < 0 || !pravoUpravy())
    return;
  // The buffer is filled before the question, so that its title and text can refer to the row and
  // the deletion works on the same one.
  RadekDoBufferu(AktualniRadek());
  if (hx::session::Zprava(this, QMessageBox::Warning, TitulekZruseni(), OtazkaZruseni(), QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::No) != QMessageBox::Yes)
    return;
  try {
    // The same rule as in `Ulozit`: a transaction is started only when the caller holds the lock.
    if (PacientUzamcen)
      THX_F_DM::TransakceBeginForm(ADO_SpojeniUpdate);
    ZrusBuffer();
    PoZmene();
  } catch (const EHX_Databaze &e) {
    THX_F_DM::TransakceRollbackForm(ADO_SpojeniUpdate);
    hx::session::Zprava(this, QMessageBox::Critical, TitulekZruseni(), e.zprava());
    if (!PacientUzamcen && !zamkni()) {
      HX_F_DM->ZobrazInfZamceno();
      Zavri();
    }
    return;
  }
  potvrd();
  // Editing was never entered, so reloading the list is enough and the mode need not be reset.
  ObnovSeznam();
  G_Historie->setFocus();
}

bool OknoHistorie::FormCloseQuery() {
  // Outside editing there is nothing to lose and no question is asked. The default answer is No,
  // so a hasty Enter keeps the window open.
  if (!RezimUpravy)
    return true;
  return hx::session::Zprava(this, QMessageBox::Warning, m_titulek,
                             QStringLiteral("Rozpracovaný záznam nebyl uložen.\n\nPřejete si okno přesto zavřít?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void OknoHistorie::FormClose() {
  // Closing releases the lock on the patient's row.
  m_zamceno = false;
  // A commit is enough here: saved changes were already committed by `potvrd` and failed ones
  // rolled back, so a transaction still open carries just the lock.
  THX_F_DM::TransakceCommitForm(ADO_SpojeniUpdate);
}

} // namespace hx::registr
