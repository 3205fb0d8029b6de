// The online registration check "Registrace pacienta": the question (registrar function and day) to the general
// insurer's registration service and the registrations it answers, one panel each.
#pragma once

#include "core/data/records_patients.h"
#include "patients/register/ciselniky_registru.h"
#include "patients/register/sluzby_registru.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QDate>
#include <QtCore/QList>

class QAction;
class QListWidget;
class QPushButton;
class QTimer;
class TVkComboBox;
class TVkDateEdit;

namespace hx::registr {

/// The registrar functions the service knows as specialties.
bool JeOdbornostRegistraceB2B(const QString &kod);

/// `KontrolaRegistracePojistenceB2B`: asks the service (at most six calls while a call fails or the service reports
/// its technical error) for the patient's birth number, the registrar function (empty for all) and the day (invalid
/// for none). States "1" and "9" fill the table with the registrations of the function (all without one) and answer
/// true; the other states, a missing certificate and a failed transport are told in their boxes and answer false.
bool KontrolaRegistracePojistenceB2B(const TRec_Kartoteka &pacient, const QString &kodRegistratora,
                                     QList<TRegistraceB2B> &MD_Registrace, const QDate &den);

} // namespace hx::registr

class THX_F_REG_KONB2B : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_REG_KONB2B(QWidget *parent = nullptr);
  ~THX_F_REG_KONB2B() override;

  /// Takes the patient, presets the registrar function and today, shows the window modally; the check runs at once.
  void KontrolaRegistraci(const TRec_Kartoteka &Rec_Kartoteka);
  /// The check of the question as it stands.
  void KontrolaReg();

  TRec_Kartoteka Akt_Rec_Kartoteka;
  /// The answer in the index order of specialty and start.
  QList<hx::registr::TRegistraceB2B> MD_Registrace;
  /// `CisAktRegistratori`: the registrar functions of the user's workplaces.
  hx::registr::CiselnikyRegistru Ciselniky;

  TVkComboBox *CB_Registratori = nullptr;
  TVkDateEdit *E_DatReg = nullptr;
  QPushButton *B_KontrolaReg = nullptr;
  QListWidget *G_Registrace = nullptr;
  QAction *Act_KontrolaReg = nullptr;
  QAction *Act_Konec = nullptr;
  QTimer *TimerShow = nullptr;

protected:
  void showEvent(QShowEvent *event) override;
  void FormClose() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void zobrazRegistrace();
};

HX_FORMULAR_DEKLARACE(THX_F_REG_KONB2B, HX_F_REG_KONB2B)
