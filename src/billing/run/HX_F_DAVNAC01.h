// The batch import windows: the settings with the folder's batch files, and the modal progress of the import.
#pragma once

#include "billing/run/nacteni_davek.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class TVkDirectoryEdit;

class THX_F_DAVNAC02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DAVNAC02(QWidget *parent = nullptr);
  /// Runs the import modally from its showing; the completion, a stop or the failure is said in a message.
  void NactiDavky(const hx::billing::THX_F_DAVNAC02_Nastaveni &nastaveni);

  QLabel *L_Stav = nullptr;
  QLabel *L_Soubor = nullptr;
  QProgressBar *PB_Prubeh = nullptr;
  QPushButton *B_Konec = nullptr;

  bool NacteniDokonceno = false;
  bool NacteniPozastaveno = false;
  qint32 UlozenoDokladu = 0;
  QStringList Vynechane; ///< what the files held and the import passed over

protected:
  bool FormCloseQuery() override;

private:
  void nacteni();
  /// Asks whether to stop; true when the user said yes.
  bool dotazUkonceni();
  hx::billing::THX_F_DAVNAC02_Nastaveni m_n;
  bool m_bezi = false;
  bool m_zastavit = false;
};

class THX_F_DAVNAC01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DAVNAC01(QWidget *parent = nullptr);
  ~THX_F_DAVNAC01() override;
  /// Opens the window when the user may update batch imports.
  void ZadaniNacteniDavek();
  /// The settings from the controls (the checked files' names among them).
  hx::billing::THX_F_DAVNAC02_Nastaveni Nastaveni() const;
  /// The folder's batch files into the list.
  void NactiSoubory();
  void NacistOznaceneSoubory();

  TVkDirectoryEdit *E_Slozka = nullptr;
  QComboBox *E_Kodovani = nullptr;
  QTreeWidget *LV_Files = nullptr;
  QPushButton *B_VybratVse = nullptr;
  QPushButton *B_ZrusitVyber = nullptr;
  QPushButton *B_Nacist = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QCheckBox *CB_Pracoviste = nullptr;
  QLineEdit *E_Pracoviste = nullptr;
  QCheckBox *CB_Stredisko = nullptr;
  QLineEdit *E_Stredisko = nullptr;
  QCheckBox *CB_PSymbol = nullptr;
  QLineEdit *E_PSymbol = nullptr;
  QPushButton *B_Pracoviste = nullptr;
  QPushButton *B_Stredisko = nullptr;
  QPushButton *B_PSymbol = nullptr;
  QCheckBox *CB_Pacienti = nullptr;
  QCheckBox *CB_Ecdz = nullptr;
  QCheckBox *CB_Aktualizovat = nullptr;
  QCheckBox *CB_Precislovat = nullptr;
  QSpinBox *E_PrecislovatOd = nullptr;
  QSpinBox *E_PrecislovatDo = nullptr;
  QSpinBox *E_DuplicityOd = nullptr;
  QSpinBox *E_DuplicityDo = nullptr;

private:
  void nastavPovoleni();
  QString m_vzor;
  bool m_plneni = false;
};

HX_FORMULAR_DEKLARACE(THX_F_DAVNAC01, HX_F_DAVNAC01)
HX_FORMULAR_DEKLARACE(THX_F_DAVNAC02, HX_F_DAVNAC02)
