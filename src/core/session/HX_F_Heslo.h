// The password change dialog: the old password proved by a fresh sign-in, the new one typed twice.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
struct TRec_CisUzi;

class THX_F_Heslo : public QDialog {
  Q_OBJECT
public:
  explicit THX_F_Heslo(QWidget *parent = nullptr);
  ~THX_F_Heslo() override;

  /// Shows the dialog for the user's record; true when a new password was entered, which the record
  /// then carries in `Password`. The old password is proved by signing in with it afresh.
  bool ZmenaHesla(TRec_CisUzi &rec);

  QLineEdit *E_OldPassword = nullptr;
  QLineEdit *E_NewPassword = nullptr;
  QLineEdit *E_NewPassword1 = nullptr;
  QPushButton *B_OK = nullptr;
  QPushButton *B_Zavrit = nullptr;

  /// Proves a password; the default signs in to the session's database with it.
  std::function<bool(const QString &userName, const QString &password)> overHeslo;
  std::function<void(const QString &titulek, const QString &text)> zobrazChybu;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void stiskOk();

  QString m_userName;
  QString m_noveHeslo;
  bool VysledekZmenaHesla = false;
};

/// The one password dialog, created at start-up.
extern THX_F_Heslo *HX_F_Heslo;
