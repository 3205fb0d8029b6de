// Application settings: the registry connection block, its reader and the dialog with the user options.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QList>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class THX_F_DM;
class TVkColorComboBox;
class TVkEdit;

namespace hx::ui {
class RadioGroup;
}
namespace hx::platform {
class Registry;
}

/// The values of the connection key.
struct TNastaveniPripojeni {
  QString DataProvider;
  QString DataSource;
  QString DatabaseName;
  qint32 LoginType = 0;
  QString UserName;
  QString Password;
  QString Domena;
  bool NezobrazovatSQLWait = true;
  bool AktualizaceAut = false;
  QString AktualizaceURL;
  bool MultiinstanceMode = false;
  /// Which of the values that keep the memory's copy when missing were present.
  bool maLoginType = false;
  bool maAktualizaceAut = false;
  bool maAktualizaceURL = false;
  bool maMultiinstanceMode = false;
};

/// The connection key of this start: the base key, or its subkey of the /session: name.
QString KlicPripojeni();
/// Reads the connection block. Without the key or without `LoginType` every value is its default, also
/// those present. A value stored with an unexpected type throws
/// hx::platform::RegistryValueError.
TNastaveniPripojeni NactiNastaveniPripojeni(const hx::platform::Registry &registr, const QString &klic);
/// Writes the block: empty texts are deleted, `LoginType` and the three booleans always written, the
/// credentials scrambled as binary values. False when anything could not be written.
bool UlozNastaveniPripojeni(hx::platform::Registry &registr, const QString &klic, const TNastaveniPripojeni &n);

/// Pairs of a retired update host and the current one; an installation setting, empty by default.
QList<std::pair<QString, QString>> &MigraceAdresyAktualizace();

/// `THX_F.NactiAktNastaveni`: the connection block into the data module, the credentials only while no
/// user is signed in; a missing update or multi-instance value leaves the module's copy unchanged. False
/// (with the defaults) when the key holds no `LoginType`.
bool NactiAktNastaveni(THX_F_DM &dm, bool uzivatelPrihlasen, hx::platform::Registry &registr, const QString &klic);
/// The same on the program's registry file, the connection key of this start and `HX_F_DM`.
bool NactiAktNastaveni(bool uzivatelPrihlasen);

class THX_F_Nastaveni : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_Nastaveni(QWidget *parent = nullptr);

  /// Shows the dialog modally; true after a confirmed "OK" whose values were written. `RestartAplikace`
  /// tells whether the open database session depends on a changed value.
  bool Nastaveni(bool UzivatelPrihlasen, bool &RestartAplikace);

  void NactiRegistr();
  void ZobrazNastaveni();
  void PrevezmiNastaveni();
  bool UlozRegistr();
  void NastavZvyrazneni();

  /// The registry file and key the dialog works on; the program's by default.
  QString SouborRegistru;
  QString KlicRegistru;
  /// The font dialog; tests replace it. Gets the current font, returns the chosen one or nothing.
  std::function<std::optional<TFontRecord>(const TFontRecord &)> vyberPisma;

  // The dialog's copies of the values.
  TNastaveniPripojeni Hodnoty;
  TNastaveniPripojeni Puvodni;
  bool UzivatelPrihlasen = false;
  bool VysledekNastaveni = false;
  bool RestartAplikace = false;
  TFontRecord SpecialGridsFontHeader;
  TFontRecord SpecialGridsFontData;
  TFontRecord SpecialTextsFont;
  QString SpecialGridsRowsColor;
  QString SpecialGridsRowsAlternateColor;
  QString EmphasisingObjectsColor;

  QTabWidget *PC_Nastaveni = nullptr;
  QWidget *TS_Data = nullptr, *TS_Aktualizace = nullptr, *TS_Instance = nullptr, *TS_Ovladani = nullptr,
          *TS_Transakce = nullptr, *TS_Zobrazeni = nullptr, *TS_ProvozniParametry = nullptr,
          *TS_DalsiParametry = nullptr;
  QComboBox *CB_DataProvider = nullptr;
  TVkEdit *E_DataSource = nullptr;
  /// The server's port, kept in `DataSource` as "server:port"; empty for the default port.
  TVkEdit *E_Port = nullptr;
  TVkEdit *E_DatabaseName = nullptr;
  /// Tells that no server is set and the program works with the private database of this computer.
  QLabel *L_VychoziDatabaze = nullptr;
  hx::ui::RadioGroup *RG_LoginType = nullptr;
  TVkEdit *E_UserName = nullptr;
  TVkEdit *E_Password = nullptr;
  TVkEdit *E_Domena = nullptr;
  QCheckBox *ChB_NezobrazovatSQLWait = nullptr;
  QCheckBox *ChB_AktualizaceAut = nullptr;
  TVkEdit *E_AktualizaceURL = nullptr;
  QCheckBox *ChB_MultiinstanceMode = nullptr;
  hx::ui::RadioGroup *RG_Ovladani = nullptr;
  QCheckBox *ChB_StorageForms = nullptr;
  QCheckBox *ChB_StorageGrids = nullptr;
  QCheckBox *ChB_StoragePageControls = nullptr;
  hx::ui::RadioGroup *RG_Transakce = nullptr;
  QRadioButton *RB_GridsFontVychozi = nullptr;
  QRadioButton *RB_GridsFontVlastni = nullptr;
  QPushButton *B_GridsFontHeader = nullptr;
  QPushButton *B_GridsFontData = nullptr;
  TVkColorComboBox *CB_GridsRowsColor = nullptr;
  TVkColorComboBox *CB_GridsRowsAlternateColor = nullptr;
  QRadioButton *RB_TextsFontVychozi = nullptr;
  QRadioButton *RB_TextsFontVlastni = nullptr;
  QPushButton *B_TextsFont = nullptr;
  QCheckBox *ChB_EmphasisingObjects = nullptr;
  TVkColorComboBox *CB_EmphasisingObjectsColor = nullptr;
  QComboBox *CB_IODisk = nullptr;
  hx::ui::RadioGroup *RG_PoradiJmenoPrijmeni = nullptr;
  hx::ui::RadioGroup *RG_PoradiAdresa = nullptr;
  QPushButton *B_OK = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  /// No server is named and the program works with the private database of this computer.
  bool m_vlastniDatabaze = false;
  void potvrd();
  bool vlastniDatabaze() const;
  void zobrazTypPrihlaseni();
  void zmenaServeru();
  void povolPrihlaseni();
  void povolPisma();
  void vyberPismo(TFontRecord &pismo);
};

HX_FORMULAR_DEKLARACE(THX_F_Nastaveni, HX_F_Nastaveni)
