// Putting a patient into a waiting room: "Volba zařazení pacienta do čekárny" for an arrival now or at a chosen
// term, one entry a room, patient and day, and the short notice "Zařazení pacienta do čekárny" that confirms it.
#pragma once

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QCalendarWidget;
class QLabel;
class QTimeEdit;
class QTimer;
class QTreeWidget;
class TVkDateEdit;

class THX_F_CEK13 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CEK13(QWidget *parent = nullptr);
  ~THX_F_CEK13() override;

  /// Into one of the user's rooms with arrival now; true when an entry was written.
  bool PridejPacienta(const TRec_Kartoteka &Rec_Kartoteka);
  /// The same with a planned arrival at a future term.
  bool PridejPacientaNaTermin(const TRec_Kartoteka &Rec_Kartoteka);

  bool vysledekPridaniPacienta = false;
  bool ZvolitCekarnu = false;
  bool ZvolitTermin = false;
  bool vysledekZiskaniZadani = false;
  THX_F_Ciselnik CisCekarny;

  QWidget *P_Cekarny = nullptr;
  QTreeWidget *LV_Cekarny = nullptr;
  QWidget *P_Termin = nullptr;
  TVkDateEdit *E_Datum = nullptr;
  QCalendarWidget *E_Kalendar = nullptr;
  QTimeEdit *E_Cas = nullptr;
  QAction *Act_OK = nullptr;
  QAction *Act_Zavrit = nullptr;

  bool KontrolaZadani();

private:
  bool ZiskejZadani(QString &kod, QDateTime &termin);
  bool ZapisPrichod(TRec_Cekarna &rec, const TRec_Kartoteka &pacient);
  bool ZapisPrichodNaTermin(TRec_Cekarna &rec, const TRec_Kartoteka &pacient);
  void ukazInfo(const TRec_Cekarna &rec, const TRec_Kartoteka &pacient, bool termin);
  THX_Spojeni ADO_Spojeni{QStringLiteral("zarazeni_do_cekarny")};
  QString m_zvolenyKod;
};

class THX_F_CEK14 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CEK14(QWidget *parent = nullptr);

  void ZobrazInfo(const TRec_Cekarna &Rec_Cekarna, const TRec_Kartoteka &Rec_Kartoteka);
  void ZobrazInfoTermin(const TRec_Cekarna &Rec_Cekarna, const TRec_Kartoteka &Rec_Kartoteka);
  /// The waiting rooms' names, from the caller.
  THX_F_Ciselnik CisCekarny;

  QLabel *L_Pacient = nullptr;
  QLabel *L_Cekarna = nullptr;
  QLabel *L_Prichod = nullptr;
  QTimer *T_Zavreni = nullptr;

private:
  void zobraz(const TRec_Cekarna &c, const TRec_Kartoteka &p, const QString &format);
};

HX_FORMULAR_DEKLARACE(THX_F_CEK13, HX_F_CEK13)
HX_FORMULAR_DEKLARACE(THX_F_CEK14, HX_F_CEK14)
