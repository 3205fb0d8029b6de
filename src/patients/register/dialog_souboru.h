// The register's small dialog that asks for one file, and the file names it proposes.
#pragma once

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

class QAction;
class QPushButton;
class TVkFilenameEdit;

namespace hx::registr {

/// A dialog of one file field (label "Soubor:", a picker with "Všechny soubory (*.*)"), its action and "Zavřít".
class TDialogSouboru : public TVkForm {
  Q_OBJECT
public:
  /// The field's preset and its picker: save (the export) or open (the imports).
  enum Rezim { Ulozit, Otevrit };

  /// Shows the dialog modally with the file preset; true with the file when the action's check accepted it.
  bool Zadani(QString &soubor);

  TVkFilenameEdit *E_Soubor = nullptr;
  QAction *Act_Akce = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_Akce = nullptr;
  QPushButton *B_Zavrit = nullptr;
  bool Potvrzeno = false;

protected:
  TDialogSouboru(const QString &nazev, const QString &titulek, Rezim rezim, const QString &textAkce,
                 const char *nazevAkce, const QString &napovedaAkce, QWidget *parent);
  /// The check of the action: true accepts the name (`KontrolaSouboru`).
  virtual bool KontrolaSouboru(const QString &soubor) = 0;
  /// The entry of the dialogs: the update right on the code, then the dialog with the file preset.
  bool zadej(const QString &pravo, const QString &navrh, QString &soubor);
  /// The check of the imports: the file exists, else "Zadaný soubor neexistuje!".
  bool existujeSoubor(const QString &soubor);
  /// The check of the exports: an existing file after the overwrite question, else one that can be created.
  bool lzeZapsatSoubor(const QString &soubor);
  void showEvent(QShowEvent *event) override;

private:
  void potvrd();
  QString m_navrh;
};

/// The folder that stands for the user's exchange drive, with a trailing separator.
QString KorenIODisku();
/// The root, then the current workplace's IČP (or "*" without one) and the extension (".I01").
QString NavrhSouboruIcp(const QString &pripona);

} // namespace hx::registr
