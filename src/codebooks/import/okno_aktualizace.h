// The automatic codebook update window "Aktualizace číselníků" and the two dialogs of its per-kind
// switches.
#pragma once

#include "codebooks/import/aktualizace.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QMap>

class QAction;
class QCheckBox;
class QPushButton;
class QStandardItemModel;
class QTimer;
class TVkDBGrid;
class TVkDirectoryEdit;

namespace hx::ciselniky {

/// The settings of one run.
struct TNastaveniAktualizace {
  bool rezimAutomat = false;   ///< start at once and delete the applied files
  QString cestaAktSouboru;     ///< the folder to fill in (automatic mode)
};

class OknoAktualizace : public TVkForm {
  Q_OBJECT
public:
  explicit OknoAktualizace(const QString &nazev, QWidget *parent);

  /// Needs the update right on AKTCISVZP; copies the settings and shows the window modally.
  void AktualizujCiselniky(const TNastaveniAktualizace &nastaveni);

  /// Searches the folder of `E_Slozka` and lists the files newer than the registers.
  void NactiAktSoubory();
  /// Applies the listed files one after another through the difference importers.
  void ProvedAktualizaciSouboru();

  /// The import of one file: the kind, the file's full path, and the two values the importer reports.
  /// The window's own entry creates the importer window of the family; tests may replace it.
  std::function<bool(TRodina, const QString &typ, const QString &soubor, bool &opozdena, TDateTime &od)> importuj;

  TNastaveniAktualizace NastaveniAktualizace;
  bool AktualizaceDokoncena = false;
  bool plneniPoli = false;
  QList<TAktSoubor> MD_AktSoubory;

  TVkDirectoryEdit *E_Slozka = nullptr;
  TVkDBGrid *G_AktSoubory = nullptr;
  QAction *Act_SpustitAktualizaci = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_SpustitAktualizaci = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QTimer *Timer_Automat = nullptr;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void ZobrazSeznam();
  void NastavOvladani(bool povolit);

  THX_Spojeni m_spojeni;
  QStandardItemModel *m_model;
};

/// The dialog of one family's switches: one check box per kind under its caption, saved into the
/// practice parameters.
class OknoNastaveniAktualizace : public TVkForm {
  Q_OBJECT
public:
  OknoNastaveniAktualizace(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Needs the update right on AKTCISVZP; true when the user saved.
  bool NastavAktualizaciCiselniku();

  bool VysledekFormular = false;
  /// The check boxes by kind code.
  QMap<QString, QCheckBox *> CheckBoxy;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  void Uloz();

  TRodina m_rodina;
  QStringList m_typy;
};

} // namespace hx::ciselniky
