// The login dialog "Přihlášení uživatele": user name and password, the stored and the integrated login,
// and the names of the last users who signed in on this computer.
#pragma once

#include "core/session/prihlaseni.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QPushButton;
class TVkComboBox;
class TVkEdit;

class THX_F_Prihlaseni : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_Prihlaseni(QWidget *parent = nullptr);
  ~THX_F_Prihlaseni() override;

  /// Signs a user in by the data module's `LoginType`: the dialog for 0, the stored credentials already
  /// in `Rec_Akt_Uzivatel` for 1, the operating-system account for 2.
  bool Prihlaseni();
  /// Signs in with the given credentials without the dialog; when that fails, runs `Prihlaseni`.
  bool AutomatickePrihlaseni(const QString &userName, const QString &password);

  TVkComboBox *CB_UserName = nullptr;
  TVkEdit *E_Password = nullptr;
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

protected:
  void showEvent(QShowEvent *e) override;
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  bool PrihlasUzivatele(const QString &userName, const QString &password, bool zDialogu);
  void stiskOk();
  void chyba(const QString &titulek, const QString &text);

  bool VysledekPrihlaseni = false;
};

/// The one login dialog, created at start-up.
extern THX_F_Prihlaseni *HX_F_Prihlaseni;
