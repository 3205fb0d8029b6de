// The login: the dialog of user name and password, the stored and the integrated login, the check of the
// application user and the names of the last users who signed in on this computer.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

/// Why the check of the application user refused a login.
enum class TDuvodOdmitnuti { Zadny, Neexistuje, Zablokovan, PrihlasenJinde, ChybaServeru, Zruseno };

class THX_F_Prihlaseni : public QDialog {
  Q_OBJECT
public:
  explicit THX_F_Prihlaseni(QWidget *parent = nullptr);
  ~THX_F_Prihlaseni() override;

  /// Signs a user in by the data module's `LoginType`: the dialog for 0, the stored credentials already
  /// in `Rec_Akt_Uzivatel` for 1, the operating-system account for 2.
  bool Prihlaseni();
  /// Signs in with the given credentials without the dialog; when that fails, runs `Prihlaseni`.
  bool AutomatickePrihlaseni(const QString &userName, const QString &password);

  QComboBox *CB_UserName = nullptr;
  QLineEdit *E_Password = nullptr;
  QPushButton *B_Ok = nullptr;
  QPushButton *B_Konec = nullptr;

  /// The key under which the names of the last users are kept (its subkey `LogedUsers`).
  QString KlicRegistruZakladni = QStringLiteral("SOFTWARE\\Tarvin\\HX");

  /// The last login was an administrator of the database server without a row in `Users`: the
  /// session serves only to set up users.
  bool BezZaznamuUzivatele = false;
  /// Why the last attempt was refused.
  TDuvodOdmitnuti DuvodOdmitnuti = TDuvodOdmitnuti::Zadny;

  /// The error box (caption, text); tests replace it.
  std::function<void(const QString &titulek, const QString &text)> zobrazChybu;

  /// The names kept under `LogedUsers`, most recent first.
  QStringList PosledniUzivatele() const;
  /// Moves the name to the front of the kept names (exact comparison) and keeps five.
  void UlozPoslednihoUzivatele(const QString &userName);

  /// Writes the event of an administrator signed in without a `Users` row, once the event log is
  /// connected.
  void ZapisPrihlaseniBezZaznamu() const;

  /// The refusal text of the user check.
  static QString TextOdmitnuti();

protected:
  void showEvent(QShowEvent *e) override;
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  bool PrihlasUzivatele(const QString &userName, const QString &password, bool zDialogu);
  bool OverUzivatele(const QString &userName);
  void stiskOk();
  void chyba(const QString &titulek, const QString &text);

  bool VysledekPrihlaseni = false;
};

/// The one login dialog, created at start-up.
extern THX_F_Prihlaseni *HX_F_Prihlaseni;

namespace hx::session {

/// Signs in to the data module's database with the given login on a connection of its own, closed
/// again at once: true when the server accepted the password.
bool OverPrihlaseni(const QString &userName, const QString &password);

} // namespace hx::session
