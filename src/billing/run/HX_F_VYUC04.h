// The batch and invoice file export windows: the progress, the target folder picked when none is given, the
// diskette and free-space prompts, the cover sheet of the batch files written; and the dialog of a file that exists.
#pragma once

#include "billing/run/zapis_davek.h"
#include "billing/run/zapis_faktur.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <functional>

class QAction;
class QLabel;
class QProgressBar;

/// What to do with a batch or invoice file of the name that exists already.
class THX_F_VYUC08 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_VYUC08(QWidget *parent = nullptr);
  /// Shows the dialog; `Soubor` takes the new name for "save elsewhere".
  void UpozorneniExistenceSouboru(const QString &KodPoj, QString &Soubor, hx::billing::THX_F_VYUC08_Akce &Akce);

  /// The save dialog of "Uložit jinam": the chosen name, empty when cancelled.
  std::function<QString(const QString &soubor, const QString &kodPoj)> vyberSouboru;

  QLabel *L_Upozorneni = nullptr;
  QAction *Act_Prepsat = nullptr;
  QAction *Act_UlozitJinam = nullptr;
  QAction *Act_Prerusit = nullptr;

private:
  QString m_soubor;
  QString m_kodPoj;
  hx::billing::THX_F_VYUC08_Akce m_akce = hx::billing::AkcePrerusit;
};

/// The dialog of an existing file, created and released around the question.
hx::billing::THX_F_VYUC08_Akce ZeptejSeNaExistujiciSoubor(const QString &kodPoj, QString &soubor);

class THX_F_VYUC04 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_VYUC04(QWidget *parent = nullptr);
  /// Writes the batches as the settings say and hands the settings back; true when every file was written.
  bool ExportDavek(hx::billing::THX_F_VYUC04_Nastaveni &Nastaveni, QIODevice *stream);

  /// The folder picker for a target not given; empty when cancelled.
  std::function<QString()> vyberSlozky;
  /// The files written by the last export, for the cover sheet.
  QList<QUuid> PoleVyexportovanychSouboru;
  /// Prints the data-carrier cover sheet of the files; the printout's window unless replaced.
  static std::function<void(const QList<QUuid> &soubory)> &TiskPruvodnihoListu();

  QLabel *L_Prubeh = nullptr;
  QProgressBar *PB_Prubeh = nullptr;

private:
  /// The diskette in the drive and empty, or the user's choice to go on with it.
  bool pripravDisketu(const QString &cil);
};

/// The invoice file export window: one pass, no space or emptiness check and no cover sheet.
class THX_F_VYUC07 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_VYUC07(QWidget *parent = nullptr);
  /// Writes the invoices as the settings say and hands the settings back; true when every file was written.
  bool ExportFaktur(hx::billing::THX_F_VYUC07_Nastaveni &Nastaveni, QIODevice *stream);

  /// The folder picker for a target not given; empty when cancelled.
  std::function<QString()> vyberSlozky;
  /// The files written by the last export.
  QList<QUuid> PoleVyexportovanychSouboru;

  QLabel *L_Prubeh = nullptr;
  QProgressBar *PB_Prubeh = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_VYUC04, HX_F_VYUC04)
HX_FORMULAR_DEKLARACE(THX_F_VYUC07, HX_F_VYUC07)
HX_FORMULAR_DEKLARACE(THX_F_VYUC08, HX_F_VYUC08)
