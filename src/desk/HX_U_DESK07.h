// The record moves of the desk's patient, "Přesun záznamů pacienta": the choice of the target patient or
// workplace, then a borderless modal panel that names the table being moved.
#pragma once

#include "desk/presun_zaznamu.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"
#include "core/data/records_practice.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QLabel;
class QTimer;

enum TTypAkce { TypAkcePresunJinemuPacientovi, TypAkcePresunNaJinePracoviste };

class THX_F_DESK07 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK07(QWidget *parent = nullptr);
  ~THX_F_DESK07() override;

  /// Every record of the patient to a patient the user chooses; true when moved.
  bool PresunZaznamuJinemuPacientovi(const TRec_Kartoteka &Rec_Kartoteka);
  /// The patient's records of the workplace (only its code is read) to a workplace the user chooses.
  bool PresunZaznamuNaJinePracoviste(const TRec_Kartoteka &Rec_Kartoteka, const TRec_CisPrac &Rec_CisPrac);

  TTypAkce TypAkce = TypAkcePresunJinemuPacientovi;
  bool vysledekProvedeniPresunu = false;
  qint32 Puvodni_pacId = 0;
  QString Puvodni_pracoviste;
  TRec_Kartoteka Vyber_Rec_Kartoteka;
  TRec_CisPrac Vyber_Rec_CisPrac;
  QLabel *L_Presun = nullptr;
  QTimer *T_Presun = nullptr;

protected:
  void showEvent(QShowEvent *event) override;

private:
  bool pripravPresun(const TRec_Kartoteka &pacient, const QString &titulekPrava, const QString &titulek,
                     const QString &pracoviste);
  void provedPresun();
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("presun_zaznamu")};
};

HX_FORMULAR_DEKLARACE(THX_F_DESK07, HX_F_DESK07)
