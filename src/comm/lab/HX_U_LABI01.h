// The window "Import výsledků vyšetření": batches of lab files from the configured folders or from a folder
// chosen now, optionally repeated by a timer every N minutes, with a protocol line per patient and file.
#pragma once

#include "comm/lab/import_spolecne.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QByteArray>

class QAction;
class QCheckBox;
class QSpinBox;
class QTableWidget;
class QTimer;
class TParametryImpXML;

class THX_F_LABI01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_LABI01(QWidget *parent = nullptr);
  ~THX_F_LABI01() override;

  /// Shows the window when the user may update "LABIMP"; a window opened by the user, not re-opened at login,
  /// then checks that settings exist.
  void Import();
  void AutoCreateForm();

  /// The batch by the settings (`zeSlozky` false) or from a folder chosen now; the timer runs the first.
  void ImportDavky(bool zeSlozky);
  /// The timer set up anew from the automatic mode and its interval.
  void NastavCasovac();

  bool automatickyVytvorenyFormular = false;
  bool plneniPoli = false;
  bool RezimAutomat = false;
  qint32 AutomatCasovyInterval = 0;
  TParametryImpXML *ParametryImpXML = nullptr;
  QString AktSoubor;
  QString AktTypSoubor;
  QByteArray AktSouborStringStream;
  bool AutomatickyImport = false;
  hx::lab::TPocetZpracovanychVysledku PocetZpracovanychVysledku;
  QList<hx::lab::TRadekProtokolu> MD_Zpravy;
  /// The connection the imports write on; unset, each file borrows one of the data module.
  QSqlDatabase SpojeniImportu;

  QAction *Act_ImportDleNastaveni = nullptr;
  QAction *Act_ImportZeSlozky = nullptr;
  QAction *Act_ImportAutomaticky = nullptr;
  QAction *Act_NastaveniImportu = nullptr;
  QAction *Act_Konec = nullptr;
  QAction *Act_KartaPacienta = nullptr;
  QCheckBox *CB_Automat = nullptr;
  QSpinBox *SE_Interval = nullptr;
  QTableWidget *G_Zpravy = nullptr;
  QTimer *T_Automat = nullptr;

  /// Opens the patient card of the protocol's patient; tests replace it.
  static std::function<void(qint32 pacId)> &otevreniKarty();

protected:
  void FormClose() override;

private:
  bool NastaveniImportu();
  void ImportSouboru(const QStringList &soubory);
  void pridejRadek(const hx::lab::TRadekProtokolu &r);
  void stavKarty();
};

HX_FORMULAR_DEKLARACE(THX_F_LABI01, HX_F_LABI01)
