// The record pages' shared protocol, edit, save, signing, layouts and text templates.
#include "desk/records/strana_zaznamu.h"

#include "core/data/records_practice.h"
#include "desk/HX_U_DESK21.h"
#include "desk/records/model_zaznamu.h"
#include "platform/crypto/HX_U_FCE_CAPICOM.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/ikona.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/zprava.h"
#include "ui/richtext/HX_U_RichView.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyle>

// State 1 gives the tick, 0 the error icon. Any other state gives an invalid variant, that is, no
// picture at all.
QVariant hx::desk::zaznamy::ObrazekPodpisu(qint32 stav) {
  if (stav != 0 && stav != 1)
    return {};
  return hx::ui::IkonaStylu(stav == 1 ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxCritical);
}

using namespace hx::desk;

// One name gives three connections: "x", "x_zmeny" and "x_nacteni". Members are initialised in the
// order the class declares them, so `m_popis` must be declared after the connections: it moves
// `popis` away, and `popis.spojeni` must be read before that.
TStranaZaznamu::TStranaZaznamu(QWidget *parent, TPopisStranyZaznamu popis)
    : TStranaDesky(parent), ADO_Spojeni(popis.spojeni), ADO_SpojeniUpdate(popis.spojeni + QStringLiteral("_zmeny")),
      ADO_SpojeniNacteni(popis.spojeni + QStringLiteral("_nacteni")), m_popis(std::move(popis)) {}

TStranaZaznamu::~TStranaZaznamu() = default;

// Only stores what it is given, so it has to run before `FrameCreate`, which puts `m_ulozeniATisk`
// into the editors' menus, loads the grid's settings for `m_prehled` and sets the actions in
// `m_stavy`.
void TStranaZaznamu::nastavAkceStrany(const zaznamy::TPujcenaTlacitka &pujcena, QList<QAction *> ulozeniATisk,
                                      TVkDBGrid *prehled, TStavyAkci stavy) {
  m_pujcena = pujcena;
  m_ulozeniATisk = std::move(ulozeniATisk);
  m_prehled = prehled;
  m_stavy = std::move(stavy);
}

// Each group has its own condition and the loops run one after another, so for an action placed in
// two groups the later loop decides. During an edit with a patient open, only the `vUprave` group
// is enabled of the four; `mimoUpravu` does not ask for a patient.
void TStranaZaznamu::NastavAkce() {
  const bool pacient = PacientOtevren();
  const bool zaznam = maZaznam();
  for (QAction *a : std::as_const(m_stavy.mimoUpravu))
    a->setEnabled(!m_uprava);
  for (QAction *a : std::as_const(m_stavy.nove))
    a->setEnabled(pacient && !m_uprava);
  for (QAction *a : std::as_const(m_stavy.naZaznamu))
    a->setEnabled(pacient && !m_uprava && zaznam);
  for (QAction *a : std::as_const(m_stavy.vUprave))
    a->setEnabled(pacient && m_uprava);
  NastavAkceVzory();
}

// Each action is kept twice, in the page's own pointer and in the member used here. This must run
// before `FrameCreate` and before the first `NastavAkceVzory`, which use the members without
// asking whether they exist.
void TStranaZaznamu::vytvorAkceVzoru(const QString &predpona, QAction *&nacistFrazi, QAction *&ulozitFrazi,
                                     QAction *&nacistVzor, QAction *&ulozitVzor, QAction *&ulozitVychozi) {
  const auto akce = [&](QAction *&a, const char *jmeno, const QString &titulek, const QString &napoveda,
                        void (TStranaZaznamu::*operace)()) {
    // The object name is put together from the prefix and the operation: prefix "X" and
    // "NacistVzor" give "Act_X_NacistVzor".
    zaznamy::vytvorAkci(this, a, (QStringLiteral("Act_") + predpona + QLatin1Char('_') + QLatin1String(jmeno)).toLatin1().constData(),
                        titulek, napoveda);
    connect(a, &QAction::triggered, this, operace);
    return a;
  };
  m_nacistFrazi = akce(nacistFrazi, "NacistFrazi", QStringLiteral("Načíst frázi"), QStringLiteral("Načíst textovou frázi"),
                       &TStranaZaznamu::NactiFrazi);
  m_ulozitFrazi = akce(ulozitFrazi, "UlozitFrazi", QStringLiteral("Uložit frázi"), QStringLiteral("Uložit textovou frázi"),
                       &TStranaZaznamu::UlozFrazi);
  m_nacistVzor = akce(nacistVzor, "NacistVzor", QStringLiteral("Načíst vzor"), QStringLiteral("Načíst textový vzor"),
                      &TStranaZaznamu::NactiVzor);
  m_ulozitVzor = akce(ulozitVzor, "UlozitVzor", QStringLiteral("Uložit vzor"), QStringLiteral("Uložit text jako vzor"),
                      &TStranaZaznamu::UlozVzor);
  m_ulozitVychozi = akce(ulozitVychozi, "UlozitVychozi", QStringLiteral("Uložit jako výchozí vzor"),
                         QStringLiteral("Uložit jako výchozí vzor zprávy"), &TStranaZaznamu::UlozVychoziVzor);
}

// --- the page protocol -----------------------------------------------------------------------------

void TStranaZaznamu::FrameCreate(QWidget *Form) {
  TStranaDesky::FrameCreate(Form);
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
  const QList<THX_F_RichView *> ramy = editory();
  for (THX_F_RichView *r : ramy)
    r->FrameCreate(Form);
  for (THX_F_RichView *r : ramy) {
    // Three things can change what the template actions allow: the editor's own switching of its
    // functions, the text and the selection. Saving a template depends on the text, saving a
    // phrase on the selection as well.
    r->SetProcedure_ParentObject_UmozniZakazFunkceVzory([this] { NastavAkceVzory(); });
    connect(r->RichViewEdit, &QTextEdit::textChanged, this, &TStranaZaznamu::NastavAkceVzory);
    connect(r->RichViewEdit, &QTextEdit::selectionChanged, this, &TStranaZaznamu::NastavAkceVzory);
    // The menu takes the action pointers as they are now, so the actions must already exist; ones
    // created later would not appear in it.
    zaznamy::PripojMenuEditoru(r, {{m_nacistFrazi, m_ulozitFrazi}, {m_nacistVzor, m_ulozitVzor}, m_ulozeniATisk,
                                   {m_ulozitVychozi}});
  }
  for (THX_F_RichView *r : ramy)
    r->FrameResize();
  // A browsed record's text is read as its editor comes into sight: a patient opened and left for another page
  // before it is drawn reads none.
  HX_FR_RichView->OdkladatObsahDoPohledu();
  if (m_prehled)
    NactiNastaveniGridu(Form, m_prehled);
  if (S_Prehled) {
    // The list panel's own minimum bounds the kept width on both sides.
    const int sirka = zaznamy::NactiCeleCislo(objectName(), QStringLiteral("Prehled_Width"), 0);
    const int minimum = qMax(1, S_Prehled->widget(0)->minimumWidth());
    // With a minimum of 200, a stored width of 150 and a splitter 1000 wide, the sizes asked for
    // are 200 and 850; the splitter then fits them to its real width. Nothing stored reads as 0
    // and leaves the splitter's own division.
    if (sirka > 0)
      S_Prehled->setSizes({qMax(minimum, sirka), qMax(minimum, S_Prehled->width() - sirka)});
  }
  zaznamy::NactiZoom(objectName(), HX_FR_RichView);
  nactiNastaveni();
  // The mode of the controls and the actions come last, once the editors, the list and the page's
  // settings they may depend on are in place.
  NastavRezimPrvku();
  NastavAkce();
}

void TStranaZaznamu::FrameDestroy() {
  if (ParentForm && m_prehled)
    UlozNastaveniGridu(ParentForm, m_prehled);
  // A page that was never shown has no splitter widths of its own to keep, and saving them would
  // overwrite the width stored earlier.
  if (S_Prehled && BylaZobrazena())
    zaznamy::UlozHodnotu(objectName(), QStringLiteral("Prehled_Width"), QString::number(S_Prehled->sizes().value(0)));
  zaznamy::UlozZoom(objectName(), HX_FR_RichView);
  ulozNastaveni();
  // The lock works on the change connection, so it is let go before that connection is ended.
  m_zamek.reset();
  THX_F_DM::UkonciSpojeniForm(ADO_SpojeniUpdate);
  THX_F_DM::UkonciSpojeniForm(ADO_SpojeniNacteni);
  THX_F_DM::UkonciSpojeniForm(ADO_Spojeni);
  for (THX_F_RichView *r : editory())
    r->FrameDestroy();
  TStranaDesky::FrameDestroy();
}

// The record is refreshed before `NastavAkce`, which asks whether there is one. The borrowed
// buttons are given back in `Deaktivace`, so the two calls must stay paired.
void TStranaZaznamu::Aktivace() {
  HX_FR_RichView->AktivaceRichView();
  zaznamy::PujcTlacitka(ParentForm, m_pujcena);
  obnovPoAktivaci();
  ObnovAktivniPrvek();
  NastavAkce();
}

void TStranaZaznamu::obnovPoAktivaci() {
  NastavRezimPrvku();
  // During an edit the list is not read again, so returning to the page leaves the record being
  // typed alone. Otherwise the list is shown anew on the same record.
  if (!m_uprava)
    zobrazSeznam(idZaznamu());
}

// The focused control is noted first, while the page still has the focus. An unfinished edit does
// not hold the user on the page: the result is always true, and the edit and its lock live on.
bool TStranaZaznamu::Deaktivace() {
  ZapamatujAktivniPrvek();
  HX_FR_RichView->DeaktivaceRichView();
  zaznamy::VratTlacitka(ParentForm, m_pujcena);
  return true;
}

bool TStranaZaznamu::UzavreniPacienta() {
  if (!m_uprava)
    return true;
  // The page comes forward before the question, so that the user sees the edit being asked about.
  // Answering No stops the close of the patient, and nothing is cleared.
  PrenesDopredu();
  if (!zpetBezUlozeni())
    return false;
  vycisti();
  return true;
}

QString TStranaZaznamu::pracoviste() const { return HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(); }

// --- the edit --------------------------------------------------------------------------------------

QSqlDatabase TStranaZaznamu::otevriSpojeniZmen() {
  // The change connection is ended and set up again, so each edit or signing begins on a fresh
  // one. A lock held on the old connection has to be released first, which is why both edit starts
  // reset `m_zamek` before coming here.
  THX_F_DM::UkonciSpojeniForm(ADO_SpojeniUpdate);
  HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
  return ADO_SpojeniUpdate.db();
}

// A new record has no row to lock yet, so the lock object is only started with `zahaj`. The flags
// alone are set here; the controls follow in `zacniUpravu`.
void TStranaZaznamu::zahajNovy() {
  m_zamek.reset();
  m_zamek = std::make_unique<hx::data::ZamekRadku>(otevriSpojeniZmen());
  m_zamek->zahaj();
  m_uprava = true;
  m_novy = true;
}

// The page's own function locks the row on the change connection and says whether it succeeded.
// When it did not, the lock object is dropped, the user is told and the edit flags stay as they
// were, so the caller must not go on to `zacniUpravu`.
bool TStranaZaznamu::zamkniKOprave(const std::function<bool(hx::data::ZamekRadku &, const QSqlDatabase &)> &zamkni) {
  m_zamek.reset();
  const QSqlDatabase db = otevriSpojeniZmen();
  m_zamek = std::make_unique<hx::data::ZamekRadku>(db);
  if (!zamkni(*m_zamek, db)) {
    m_zamek.reset();
    HX_F_DM->ZobrazInfZamceno();
    return false;
  }
  m_uprava = true;
  m_novy = false;
  return true;
}

// Both calls read the edit flags, so this comes after `zahajNovy` or a successful `zamkniKOprave`.
void TStranaZaznamu::zacniUpravu() {
  NastavRezimPrvku();
  NastavAkce();
}

// The lock goes before its connection, and the flags are cleared before the controls are set,
// since their mode follows from them.
void TStranaZaznamu::ukonciUpravu() {
  m_zamek.reset();
  if (HX_F_DM)
    THX_F_DM::UkonciSpojeniForm(ADO_SpojeniUpdate);
  m_uprava = false;
  m_novy = false;
  NastavRezimPrvku();
}

// Only one of the two texts is written: the formatted one when the template has it, else the plain
// one, or `kostra` when there is no default template. The other keeps its content, so the caller
// passes both empty. `nazev` is set only from a template found.
void TStranaZaznamu::vychoziText(QString &textRTF, QString &text, const QString &kostra, QString *nazev) const {
  TRec_Vzory vzor;
  if (!NactiRec_Vzory_Vychozi(m_popis.druhVzoru, vzor)) {
    text = kostra;
    return;
  }
  if (nazev)
    *nazev = vzor.nazev;
  if (!vzor.textVzorRTF.isEmpty())
    textRTF = vzor.textVzorRTF;
  else
    text = vzor.textVzor;
}

void TStranaZaznamu::zaostriNovy(const QString &icp, TDateTime den, QWidget *poleData, QWidget *poleICP) {
  TRec_CisLek lekar;
  lekar.kod_icl = icp;
  lekar.datz = den.datePart();
  // The date gets the focus only when the doctor is filled in, known on that day with a `kod_var`,
  // and the settings do not ask to stop at the ICP each time. In every other case the user starts
  // at the ICP field. An empty `icp` costs no lookup.
  if (!icp.isEmpty() && NactiRec_CisLek(lekar) && !lekar.kod_var.isEmpty() && !HX_F_DM->Rec_Param_DokPoj.VzdyZastavitNaICP)
    poleData->setFocus();
  else
    poleICP->setFocus();
}

// Checks, signs, then writes; false means nothing was saved and the edit goes on. After true the
// edit flags are still set, and ending the edit is left to the caller.
bool TStranaZaznamu::zapisUpravu(const zaznamy::TChybaZaznamu &chyba, const QString &textRTF,
                                 const std::function<void(const QSqlDatabase &, const QString &)> &zapis,
                                 const std::function<void(hx::data::ZamekRadku &, const QSqlDatabase &)> &znovuZamkni) {
  if (!chyba.ok()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), chyba.zprava});
    // `chyba.pole` is the object name of the faulty field; when the page has no such child, the
    // message alone is shown.
    if (auto *w = findChild<QWidget *>(chyba.pole))
      w->setFocus();
    return false;
  }
  QString podpis;
  if (HX_F_DM->Rec_Param_DigitalniPodpis.AutomatickyPodepisovat) {
    const zaznamy::TPodpisTextu p = zaznamy::PodepisText(this, textRTF, m_popis.podpisTitulek, m_popis.podpisOtazka,
                                                         m_popis.podpisVyberu, zaznamy::TDotazPodpisu::AnoNeZrusit);
    // An empty signature has two meanings: cancelled, which stops the save, and declined, which
    // saves the record unsigned. The question is settled before the write begins.
    if (p.podpis.isEmpty() && p.zruseno)
      return false;
    podpis = p.podpis;
  }
  const QSqlDatabase db = ADO_SpojeniUpdate.db();
  try {
    // All three steps stand in one `try`, so a failure in the renewal of the lock, in the write or
    // in the confirmation leads to the same recovery.
    m_zamek->obnov();
    zapis(db, podpis);
    m_zamek->potvrd();
  } catch (const EHX_Databaze &e) {
    // The typed record stays; the edit keeps its lock, taken again after the rollback.
    m_zamek->uvolni();
    if (m_novy) {
      // A new record still has no row, so it is started again as in `zahajNovy`; an existing one
      // has its row locked again by the page's function.
      m_zamek->zahaj();
    } else {
      try {
        // An error here is swallowed so that the message below still reports the first one, the
        // reason the save failed.
        znovuZamkni(*m_zamek, db);
      } catch (const EHX_Databaze &) {
      }
    }
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, m_popis.ulozeniTitulek,
                                m_popis.ulozeniChyba + e.zprava() + m_popis.ulozeniNeulozeno});
    return false;
  }
  return true;
}

// True means no edit is left, either because none was running or because the user gave it up. No
// is the default button, so a stray Enter keeps the typed text. After a Yes the list is shown
// again on the current record.
bool TStranaZaznamu::zpetBezUlozeni() {
  if (!m_uprava)
    return true;
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, m_popis.zpetTitulek, m_popis.zpetOtazka,
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return false;
  ukonciUpravu();
  zobrazAZaostri(idZaznamu());
  return true;
}

// Signs a record already stored, outside any edit: `zamkni` locks it and fills in its text, and
// `uloz` writes the signature on the same connection. True is returned only when the signature was
// written and confirmed.
bool TStranaZaznamu::podepisUlozeny(
    qint32 id, const QString &autor,
    const std::function<bool(hx::data::ZamekRadku &, const QSqlDatabase &, TPodepisovany &)> &zamkni,
    const std::function<void(const QSqlDatabase &, const QString &)> &uloz) {
  const QString &titulek = m_popis.podpisTitulek;
  if (!zaznamy::SmiPodepsat(autor)) {
    zaznamy::ZobrazZakazPodpisu(this, titulek);
    return false;
  }
  const QSqlDatabase db = otevriSpojeniZmen();
  bool podepsano = false;
  try {
    // This lock is local to the `try` block, so it is gone before `poZmene` ends the connection it
    // works on, after an exception too.
    hx::data::ZamekRadku zamek(db);
    TPodepisovany rec;
    if (!zamkni(zamek, db, rec)) {
      HX_F_DM->ZobrazInfZamceno();
    } else if (rec.textRTF.isEmpty() && !rec.text.isEmpty()) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, m_popis.podpisStaryFormat});
    } else if (rec.sign.trimmed().isEmpty() ||
               hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, m_popis.podpisZnovu,
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
      const zaznamy::TPodpisTextu p = zaznamy::PodepisText(this, rec.textRTF, titulek, m_popis.podpisOtazka,
                                                           m_popis.podpisVyberu, zaznamy::TDotazPodpisu::OkZrusit);
      if (!p.podpis.isEmpty()) {
        uloz(db, p.podpis);
        zamek.potvrd();
        // Set after the confirmation, so a failure in `uloz` or `potvrd` leaves it false. A
        // cancelled signature writes nothing.
        podepsano = true;
      }
    }
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, m_popis.podpisChyba + e.zprava() + m_popis.podpisNepodepsano});
  }
  // Runs after success, refusal and error alike: the connection was opened above and has to be
  // ended each time.
  poZmene(id);
  return podepsano;
}

void TStranaZaznamu::poZmene(qint32 id) {
  THX_F_DM::UkonciSpojeniForm(ADO_SpojeniUpdate);
  zobrazAZaostri(id);
}

void TStranaZaznamu::zobrazAZaostri(qint32 id) {
  zobrazSeznam(id);
  if (m_prehled)
    m_prehled->setFocus();
}

// --- the list and the text templates ----------------------------------------------------------------

void TStranaZaznamu::NastaveniPrehledu() {
  Vytvor_HX_F_SYS01();
  if (HX_F_SYS01)
    HX_F_SYS01->ZmenaNastaveniPrehledu(m_prehled, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  Uvolni_HX_F_SYS01();
}

void TStranaZaznamu::NastavAkceVzory() {
  const bool pacient = PacientOtevren();
  const bool uprava = pacient && m_uprava;
  // These three depend only on the patient and the edit, so they are set before the early return
  // below; the other two need the text itself.
  m_nacistFrazi->setEnabled(uprava);
  m_nacistVzor->setEnabled(uprava);
  m_ulozitVychozi->setEnabled(pacient);
  // A text still waiting for the editor's sight sets the actions that follow it once it is read in.
  if (pacient && HX_FR_RichView->CekaObsah())
    return;
  const QTextEdit *e = HX_FR_RichView->RichViewEdit;
  // A text of blanks alone counts as empty, and a phrase can then not be saved either, even with
  // the blanks selected.
  const bool text = pacient && !e->toPlainText().trimmed().isEmpty();
  m_ulozitVzor->setEnabled(text);
  m_ulozitFrazi->setEnabled(text && e->textCursor().hasSelection());
}

QString TStranaZaznamu::nazevVzoru(bool vychozi) const { return vychozi ? m_popis.nazevVychozihoVzoru : QString(); }

void TStranaZaznamu::vlozVzor(const TRec_Vzory &v) { zaznamy::VlozVzor(HX_FR_RichView, v); }

void TStranaZaznamu::NactiVzor() {
  // The chosen text arrives through a callback, and the page may be gone by then. The guarded
  // pointer turns null in that case and the choice is dropped, where a plain `this` would dangle.
  const QPointer<TStranaZaznamu> strana(this);
  zaznamy::VyberTextu(false, [strana](const TRec_Vzory &v) {
    if (strana)
      strana->vlozVzor(v);
  });
}

void TStranaZaznamu::NactiFrazi() {
  const QPointer<TStranaZaznamu> strana(this);
  zaznamy::VyberTextu(true, [strana](const TRec_Vzory &v) {
    if (strana)
      zaznamy::VlozFrazi(strana->HX_FR_RichView, v);
  });
}

void TStranaZaznamu::UlozVzor() {
  Vytvor_HX_F_DESK21();
  if (HX_F_DESK21)
    HX_F_DESK21->UlozVzor(nazevVzoru(false), editorVzoru()->GetContent());
}

void TStranaZaznamu::UlozFrazi() {
  Vytvor_HX_F_DESK21();
  // Passes on only the selected part, where `UlozVzor` takes the whole content of the same editor.
  if (HX_F_DESK21)
    HX_F_DESK21->UlozFrazi(editorVzoru()->GetSelectedContent());
}

void TStranaZaznamu::UlozVychoziVzor() {
  Vytvor_HX_F_DESK21();
  // Saved under `druhVzoru`, the kind by which `vychoziText` later finds the template for a new
  // record. The text comes from the main editor, not from `editorVzoru()` as in the two methods
  // above.
  if (HX_F_DESK21)
    HX_F_DESK21->UlozVychoziVzor(m_popis.druhVzoru, nazevVzoru(true), HX_FR_RichView->GetContent());
}
