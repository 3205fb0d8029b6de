// The SMS detail "SMS Komunikace - detail": one outgoing SMS queued (new, a correction of a queued one, or an
// appointment's reminder), with the window-free rules it keeps: the phone of a patient, the length labels and
// the checks of the input.
#pragma once

#include "core/data/records_messages.h"
#include "core/data/records_patients.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtSql/QSqlDatabase>

#include <memory>
#include <optional>

class EHX_Databaze;
class QLabel;
class QPushButton;
class QTimer;
class THX_Spojeni;
class TVkComboEdit;
class TVkEdit;
class TVkMemo;
namespace hx::data {
class ZamekRadku;
}

namespace hx::sms {

/// The longest message the dialog takes, and the length of one SMS part.
inline constexpr int kMaxDelkaSMS = 459;
inline constexpr int kDelkaCastiSMS = 160;

/// `tTelefon`, else `pTelefon`, else `zTelefon`, else empty.
QString VratTelefonPacienta(const TRec_Kartoteka &p);
/// "Délka SMS: n/459" and "Počet SMS: n".
QString TextDelkySMS(int znaku);
QString TextPoctuSMS(int znaku);

/// The first failed check of a record to queue: its message and which field it concerns (0 patient, 1 phone,
/// 2 text); nothing when the record may be stored.
struct TChybaSMS {
  QString zprava;
  int pole = 0;
};
std::optional<TChybaSMS> KontrolaZadani(const TRec_SMSKomunikace &r);

/// Writes a new queued row with a new id (returned in the record). Throws EHX_Databaze.
void UlozNovouSMS(const QSqlDatabase &db, TRec_SMSKomunikace &r);
/// Writes the correction of a queued row: it is queued again as a fresh message. Throws EHX_Databaze.
void UlozOpravuSMS(const QSqlDatabase &db, const TRec_SMSKomunikace &r);
/// The row by its id; false when it is gone.
bool NactiSMS(const QSqlDatabase &db, const QUuid &id, TRec_SMSKomunikace &r);

} // namespace hx::sms

class THX_F_SMS03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_SMS03(QWidget *parent = nullptr);
  ~THX_F_SMS03() override;

  /// A new SMS prefilled from the record (`pacId` or `kontakt`, `telCislo`, `zprava`); true when it was queued,
  /// the record then holds the stored row.
  bool NovaSMS(TRec_SMSKomunikace &rec);
  /// The correction of a queued row named by the record's id.
  bool OpravaSMS(TRec_SMSKomunikace &rec);
  /// An appointment's reminder: its queued SMS corrected, or a new one prefilled from the old one.
  bool SMSPripomenuti(TRec_SMSKomunikace &rec, TTypOperace &typ);

  // Null until the constructor makes them: the form's own event filter already runs while it is being built.
  TVkComboEdit *E_Pacient = nullptr;
  TVkEdit *E_Telefon = nullptr;
  TVkMemo *E_Zprava = nullptr;
  QLabel *L_TypAktPacient = nullptr;
  QLabel *L_DelkaSMS = nullptr;
  QLabel *L_PocetSMS = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_Zavrit = nullptr;

  TTypOperace TypOperace = OperaceNovy;
  bool VysledekFormular = false;
  qint32 AktPacientId = 0;
  TRec_SMSKomunikace Akt_Rec_SMSKomunikace;
  /// The opening step has run (the row read and, for a correction, locked).
  bool Nacteno = false;

protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  bool FormCloseQuery() override;

private:
  bool otevri(TRec_SMSKomunikace &rec, TTypOperace typ);
  void priZobrazeni();
  void NaplnFormular(const TRec_SMSKomunikace &rec);
  void VyberPacienta();
  void ZobrazTypPacienta();
  void ZobrazDelkuSMS();
  TRec_SMSKomunikace NaplnRecZFormulare() const;
  void UlozSMS();
  void nastavPacienta(const TRec_Kartoteka &p, bool sTelefonem);
  /// Locks the row of the SMS corrected under the dialog's lock; false when it is gone or another workstation holds
  /// it, that workstation's refusal then in `drzena` when asked for.
  bool zamkniSMS(std::optional<EHX_Databaze> *drzena = nullptr);
  std::unique_ptr<THX_Spojeni> ADO_Spojeni;
  std::unique_ptr<THX_Spojeni> ADO_SpojeniUpdate;
  /// The corrected row held for as long as the dialog is open; a new SMS is written in its transaction alone.
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
  QTimer *TimerShow = nullptr;
  bool m_plneni = false;
};

HX_FORMULAR_DEKLARACE(THX_F_SMS03, HX_F_SMS03)
