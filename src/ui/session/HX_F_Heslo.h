// The password change dialog "Změna hesla": the old password proved by a fresh sign-in, the new one typed twice.
#pragma once

#include "ui/infra/VkForm.h"

#include <QtCore/QString>

#include <functional>

class QPushButton;
class TVkEdit;
struct TRec_CisUzi;

class THX_F_Heslo : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_Heslo(QWidget *parent = nullptr);
  ~THX_F_Heslo() override;

  /// Shows the dialog for the user's record; true when a new password was entered, which the record
  /// then carries in `Password`. The old password is proved by signing in with it afresh.
  bool ZmenaHesla(TRec_CisUzi &rec);

  /// Built when the dialog is first asked for.
  TVkEdit *E_OldPassword = nullptr;
  TVkEdit *E_NewPassword = nullptr;
  TVkEdit *E_NewPassword1 = nullptr;
  QPushButton *B_OK = nullptr;
  QPushButton *B_Zavrit = nullptr;

  /// Proves a password; the default signs in to the session's database with it.
  std::function<bool(const QString &userName, const QString &password)> overHeslo;
  std::function<void(const QString &titulek, const QString &text)> zobrazChybu;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void sestav();
  void stiskOk();

  QString m_userName;
  QString m_noveHeslo;
  bool VysledekZmenaHesla = false;
};

/// The one password dialog, created at start-up.
extern THX_F_Heslo *HX_F_Heslo;
