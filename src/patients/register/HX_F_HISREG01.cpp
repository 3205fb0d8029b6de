// The registration history: its registrar choice, list and detail, and the checks and writes of a registration.
#include "patients/register/HX_F_HISREG01.h"

#include "patients/register/historie.h"
#include "patients/register/sluzby_registru.h"

#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/radiogroup.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

// Fills the shared history window with a patient's registrations, seen through one registrar at a
// time. The codebooks are read once in the constructor, and without a registrar in them Pripravit
// refuses to go on. The chosen registrar, `AktualniRegistrator`, both filters the list and is
// stamped on every saved registration, so it must not change during an edit. Rows go from `Radky`
// to the shown record, while edits and deletions pass through the buffer
// `Rec_KartotekaRegistrace`.
HX_FORMULAR(THX_F_HISREG01, HX_F_HISREG01)

using hx::registr::CiselnikyRegistru;
using hx::registr::ModelHistorie;
using hx::registr::textData;

THX_F_HISREG01::THX_F_HISREG01(QWidget *parent)
    : OknoHistorie(QStringLiteral("HX_F_HISREG01"), QStringLiteral("Historie registrací pacienta"),
                   QStringLiteral("HisReg"), parent) {
  auto *volba = new QHBoxLayout;
  CB_Registratori = new TVkComboBox(this);
  CB_Registratori->setObjectName(QStringLiteral("CB_Registratori"));
  volba->addWidget(new QLabel(QStringLiteral("Registrátor:"), this));
  volba->addWidget(CB_Registratori, 1);
  RozlozeniNadSeznamem->addLayout(volba);

  VytvorPoleDetailu(QStringLiteral("Datum registrace:"), QStringLiteral("Datum ukončení registrace:"));
  E_RegICL = new TVkComboEdit(GB_Detail);
  E_RegICL->setObjectName(QStringLiteral("E_RegICL"));
  E_RegICL->setMaxLength(8);
  // Limits typing to at most eight digits and lets the field be empty; a code set by the picker
  // below through setText does not pass the validator.
  E_RegICL->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), E_RegICL));
  RG_StavReg = new hx::ui::RadioGroup(GB_Detail);
  RG_StavReg->setObjectName(QStringLiteral("RG_StavReg"));
  RG_StavReg->setTitle(QStringLiteral("Stav registrace"));
  PoleDetailu->addRow(QStringLiteral("Lékař:"), E_RegICL);
  RozlozeniDetailu->addWidget(RG_StavReg);
  RozlozeniDetailu->addStretch();
  connect(E_RegICL, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [this] {
    QString kod = E_RegICL->text().trimmed();
    // The field is rewritten only when the picker returns true, so otherwise the doctor's code
    // already there stays.
    if (hx::registr::VyberKodCisLek(kod))
      E_RegICL->setText(kod);
  });

  // A failed read is reported but the window is still built, since an exception must not leave the
  // constructor here; if no registrar was loaded, Pripravit stops the work later.
  if (HX_F_DM) {
    try {
      Ciselniky.nactiRegistrace(HX_F_DM->ADO_Spojeni());
    } catch (const EHX_Databaze &e) {
      hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    }
  }
  Napln_ComboBox(Ciselniky.CisAktRegistratori, CB_Registratori);
  Napln_RadioGroup(Ciselniky.CisStavReg, RG_StavReg);
  // Connected after the combo box is filled, so the filling itself does not start a list reload.
  connect(CB_Registratori, &QComboBox::currentIndexChanged, this, [this] {
    // PoNacteniPacienta sets the choice from code under this flag; only a change outside it
    // reloads the list from here.
    if (m_plneni)
      return;
    // The code must be stored before the reload, because NactiSeznam filters by it.
    AktualniRegistrator = ZjistiKod_ComboBox(Ciselniky.CisAktRegistratori, CB_Registratori);
    try {
      ObnovSeznam();
    } catch (const EHX_Databaze &e) {
      hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    }
  });

  // The functions read the member `Radky`, so each reload shows through the same columns. Year and
  // document number use an empty QVariant for 0, which leaves the cell blank: `rokDok` 0 shows
  // nothing, 2020 shows 2020.
  const auto &r = Radky;
  NastavModel(new ModelHistorie(this, {
      {QStringLiteral("datz"), QStringLiteral("Platnost od"), [&r](int i) { return textData(r.at(i).datz); }},
      {QStringLiteral("datu"), QStringLiteral("Platnost do"), [&r](int i) { return textData(r.at(i).datu); }},
      {QStringLiteral("kodICL"), QStringLiteral("Lékař"), [&r](int i) { return r.at(i).kodICL; }},
      {QStringLiteral("cisPojist"), QStringLiteral("Číslo pojištěnce"), [&r](int i) { return r.at(i).cisPojist; }},
      {QStringLiteral("kodPoj"), QStringLiteral("Pojišťovna"), [&r](int i) { return r.at(i).kodPoj; }},
      {QStringLiteral("datGen"), QStringLiteral("Dat.zpracování"), [&r](int i) { return textData(r.at(i).datGen); }},
      {QStringLiteral("rokDok"), QStringLiteral("Rok"),
       [&r](int i) { return r.at(i).rokDok ? QVariant(r.at(i).rokDok) : QVariant(); }},
      {QStringLiteral("cisDok"), QStringLiteral("Doklad"),
       [&r](int i) { return r.at(i).cisDok ? QVariant(r.at(i).cisDok) : QVariant(); }},
  }));
  // Eight columns of the list beside the detail, which takes no more than its fields ask: in the width of the
  // insurance history the last columns were out of sight behind a scroll bar.
  GB_Detail->setSizePolicy(QSizePolicy::Maximum, GB_Detail->sizePolicy().verticalPolicy());
  GB_Detail->setMinimumWidth(380);
  resize(1260, 440);
  NastavEditaciDetailu(false);
}

void THX_F_HISREG01::HistorieRegistraci(const TRec_Kartoteka &pacient, bool pacientUzamcen) {
  Zobraz(pacient, pacientUzamcen);
}

// Registrations are kept per registrar, so with an empty registrar codebook there is nothing to
// list or save under; the user is told and false is returned.
bool THX_F_HISREG01::Pripravit() {
  if (!Ciselniky.CisAktRegistratori.IsEmpty())
    return true;
  hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Historie registrací pacienta"),
                      QStringLiteral("K údržbě registrací je nezbytné nastavit funkce registrátora."));
  return false;
}

// Returns to the default registrar, or the first one, for each patient loaded. The code is
// assigned directly because the flag silences the combo box handler that would otherwise set it
// and reload the list in the middle of the preparation.
void THX_F_HISREG01::PoNacteniPacienta() {
  m_plneni = true;
  AktualniRegistrator = CiselnikyRegistru::vychoziNeboPrvni(Ciselniky.CisAktRegistratori);
  NastavKod_ComboBox(Ciselniky.CisAktRegistratori, CB_Registratori, AktualniRegistrator);
  m_plneni = false;
}

// Loads only the registrations under the chosen registrar; those under another one appear after
// switching the combo box.
void THX_F_HISREG01::NactiSeznam() {
  Radky = hx::registr::NactiRegistrace(db(), Akt_Rec_Kartoteka.id, AktualniRegistrator);
}

void THX_F_HISREG01::zobraz(const TRec_KartotekaRegistrace &rec) {
  ZobrazSpolecnaPole(rec);
  E_RegICL->setText(rec.kodICL);
  NastavKod_RadioGroup(Ciselniky.CisStavReg, RG_StavReg, rec.stavReg);
}

void THX_F_HISREG01::ZobrazRadek(int radek) {
  // Keeps a copy of the shown row, whose id CtiAKontroluj needs when the row is corrected.
  Akt_Rec_KartotekaRegistrace = Radky.at(radek);
  zobraz(Akt_Rec_KartotekaRegistrace);
}

void THX_F_HISREG01::ZobrazBuffer() { zobraz(Rec_KartotekaRegistrace); }

void THX_F_HISREG01::NovyBuffer() {
  ZacniNovyRadek(Rec_KartotekaRegistrace);
  // Set after the new row is begun, so a new registration proposes the default state, or the first
  // one, and not the state left in the buffer by an earlier row.
  Rec_KartotekaRegistrace.stavReg = CiselnikyRegistru::vychoziNeboPrvni(Ciselniky.CisStavReg);
}

void THX_F_HISREG01::RadekDoBufferu(int radek) { Rec_KartotekaRegistrace = Radky.at(radek); }

hx::session::ChybaZadani THX_F_HISREG01::CtiAKontroluj() {
  TRec_KartotekaRegistrace &b = Rec_KartotekaRegistrace;
  // Only a correction keeps the shown row's id; otherwise 0 replaces an id left in the buffer from
  // a row loaded before.
  b.id = TypOperace == OperaceOprava ? Akt_Rec_KartotekaRegistrace.id : 0;
  b.pacId = Akt_Rec_Kartoteka.id;
  // The registrar is not a field of the detail: it comes from the choice above the list, so a
  // saved registration belongs to the list being shown.
  b.kodReg = AktualniRegistrator;
  CtiSpolecnaPole(b);
  b.kodICL = E_RegICL->text().trimmed();
  b.stavReg = ZjistiKod_RadioGroup(Ciselniky.CisStavReg, RG_StavReg);
  return hx::registr::KontrolaRegistrace(db(), b);
}

void THX_F_HISREG01::ZapisBuffer() { hx::registr::UlozRegistraci(db(), Rec_KartotekaRegistrace); }

QString THX_F_HISREG01::OtazkaZruseni() const {
  return QStringLiteral("Opravdu si přejete zrušit registraci v rozmezí od %1 do %2?")
      .arg(Rec_KartotekaRegistrace.datz.toString(), Rec_KartotekaRegistrace.datu.toString());
}

// Relies on RadekDoBufferu having put the row into the buffer, as does the question with its
// dates.
void THX_F_HISREG01::ZrusBuffer() { hx::registr::ZrusRegistraci(db(), Rec_KartotekaRegistrace.id); }

void THX_F_HISREG01::NastavEditaciDetailu(bool upravy) {
  NastavEditaciSpolecnych(upravy);
  E_RegICL->setReadOnly(!upravy);
  RG_StavReg->setEnabled(upravy);
  // Opposite to the fields: the registrar is locked while editing. A switch then would reload the
  // list and save the open registration under a different registrar.
  CB_Registratori->setEnabled(!upravy);
}
