// The insurance history: its list and detail, the checks and writes of a period, and the current insurer.
#include "patients/register/HX_F_HISPOJ01.h"

#include "patients/register/HX_U_REG03.h"
#include "patients/register/historie.h"

#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"

#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

// Fills the shared history window with insurance periods. Rows are loaded into `Radky`, the one
// selected is copied to `Akt_Rec_KartotekaPojisteni`, and `Rec_KartotekaPojisteni` is the buffer
// that new, corrected and deleted periods pass through. Saving reads the fields into the buffer
// and checks it before writing it; deleting copies the row there first, then asks and deletes by
// its id. After a change the current insurer goes either to the database or to the open patient
// form, depending on who holds the patient's lock.
HX_FORMULAR(THX_F_HISPOJ01, HX_F_HISPOJ01)

using hx::registr::ModelHistorie;
using hx::registr::textData;

THX_F_HISPOJ01::THX_F_HISPOJ01(QWidget *parent)
    : OknoHistorie(QStringLiteral("HX_F_HISPOJ01"), QStringLiteral("Historie pojištění pacienta"), QStringLiteral("HisPoj"),
                   parent) {
  VytvorPoleDetailu(QStringLiteral("Datum pojištění:"), QStringLiteral("Datum ukončení pojištění:"));
  RozlozeniDetailu->addStretch();
  E_Pojisteni = new TVkEdit(GB_Detail);
  E_Pojisteni->setObjectName(QStringLiteral("E_Pojisteni"));
  E_Pojisteni->setMaxLength(2);
  E_DruhPojisteni = new TVkEdit(GB_Detail);
  E_DruhPojisteni->setObjectName(QStringLiteral("E_DruhPojisteni"));
  E_DruhPojisteni->setMaxLength(1);
  PoleDetailu->addRow(QStringLiteral("Kód pojištění:"), E_Pojisteni);
  PoleDetailu->addRow(QStringLiteral("Druh pojištění:"), E_DruhPojisteni);

  // The column functions refer to the member `Radky` itself, so they read whatever NactiSeznam
  // loaded last and the model needs no new columns after a reload.
  const auto &r = Radky;
  NastavModel(new ModelHistorie(this, {
      {QStringLiteral("datz"), QStringLiteral("Platnost od"), [&r](int i) { return textData(r.at(i).datz); }},
      {QStringLiteral("datu"), QStringLiteral("Platnost do"), [&r](int i) { return textData(r.at(i).datu); }},
      {QStringLiteral("cisPojist"), QStringLiteral("Číslo pojištěnce"), [&r](int i) { return r.at(i).cisPojist; }},
      {QStringLiteral("kodPoj"), QStringLiteral("Pojišťovna"), [&r](int i) { return r.at(i).kodPoj; }},
  }));
  NastavEditaciDetailu(false);
}

void THX_F_HISPOJ01::HistoriePojisteni(const TRec_Kartoteka &pacient, bool pacientUzamcen) {
  Zobraz(pacient, pacientUzamcen);
}

void THX_F_HISPOJ01::NactiSeznam() { Radky = hx::registr::NactiPojisteni(db(), Akt_Rec_Kartoteka.id); }

void THX_F_HISPOJ01::zobraz(const TRec_KartotekaPojisteni &rec) {
  ZobrazSpolecnaPole(rec);
  E_Pojisteni->setText(rec.pojisteni);
  E_DruhPojisteni->setText(rec.druhPojisteni);
}

void THX_F_HISPOJ01::ZobrazRadek(int radek) {
  // A copy, so the id and values of the shown row outlast a reload that replaces `Radky`.
  Akt_Rec_KartotekaPojisteni = Radky.at(radek);
  zobraz(Akt_Rec_KartotekaPojisteni);
}

void THX_F_HISPOJ01::ZobrazBuffer() { zobraz(Rec_KartotekaPojisteni); }

void THX_F_HISPOJ01::NovyBuffer() {
  // The rest of the buffer stays, so that a second new row proposes the insurer of the last one.
  ZacniNovyRadek(Rec_KartotekaPojisteni);
}

void THX_F_HISPOJ01::RadekDoBufferu(int radek) { Rec_KartotekaPojisteni = Radky.at(radek); }

hx::session::ChybaZadani THX_F_HISPOJ01::CtiAKontroluj() {
  TRec_KartotekaPojisteni &b = Rec_KartotekaPojisteni;
  // The buffer may still carry the id of a row handled earlier, so it is set each time: correcting
  // row 57 keeps 57, any other operation gives 0.
  b.id = TypOperace == OperaceOprava ? Akt_Rec_KartotekaPojisteni.id : 0;
  b.pacId = Akt_Rec_Kartoteka.id;
  CtiSpolecnaPole(b);
  b.pojisteni = E_Pojisteni->text().trimmed();
  b.druhPojisteni = E_DruhPojisteni->text().trimmed();
  // The buffer is filled even when the check finds a fault, so it can show the user's rejected
  // entry again through ZobrazBuffer.
  return hx::registr::KontrolaPojisteni(db(), b);
}

void THX_F_HISPOJ01::ZapisBuffer() { hx::registr::UlozPojisteni(db(), Rec_KartotekaPojisteni); }

QString THX_F_HISPOJ01::OtazkaZruseni() const {
  return QStringLiteral("Opravdu si přejete zrušit pojištění v rozmezí od %1 do %2?")
      .arg(Rec_KartotekaPojisteni.datz.toString(), Rec_KartotekaPojisteni.datu.toString());
}

// Takes the id from the buffer, so RadekDoBufferu must have run for the row to be deleted; the
// question above reads its dates from the same place.
void THX_F_HISPOJ01::ZrusBuffer() { hx::registr::ZrusPojisteni(db(), Rec_KartotekaPojisteni.id); }

void THX_F_HISPOJ01::PoZmene() {
  // The patient's row is this window's to write only when it holds its lock.
  if (!PacientUzamcen)
    hx::registr::OdvodPojistovnuPacienta(db(), Akt_Rec_Kartoteka.id, true);
}

void THX_F_HISPOJ01::PoPotvrzeni() {
  // The counterpart of PoZmene: with the patient locked by the caller, the insurer of the open
  // period is handed to the patient form instead of being written here.
  if (PacientUzamcen && HX_F_REG03)
    HX_F_REG03->AktualizacePojisteni(hx::registr::PojistovnaOtevrenehoPojisteni(db(), Akt_Rec_Kartoteka.id));
}

void THX_F_HISPOJ01::NastavEditaciDetailu(bool upravy) {
  NastavEditaciSpolecnych(upravy);
  E_Pojisteni->setReadOnly(!upravy);
  E_DruhPojisteni->setReadOnly(!upravy);
}
