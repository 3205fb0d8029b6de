// The database archive dialog "Vytvoření archivu databáze".
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/session/archiv.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/infra/okno_prubehu.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QPushButton;
class TVkComboBox;
class TVkDirectoryEdit;
class TVkSpinEdit;

class THX_F_SYS03 : public hx::ui::TOknoPrubehu {
  Q_OBJECT
public:
  explicit THX_F_SYS03(QWidget *parent = nullptr);
  ~THX_F_SYS03() override;

  /// Checks where and by whom it runs, then shows the dialog modally; true when the last run while it
  /// was shown wrote an archive.
  bool ArchivaceDatabaze();

  bool VysledekArchivaceDatabaze = false;
  TRec_Archivace Rec_Archivace;
  TTypOperaceArchivace TypOperaceArchivace = ZadaniArchivace;
  /// The run itself; tests set its working folder and clock.
  hx::session::Archivace &archivace() { return m_archivace; }

  QGroupBox *GB_Zadani = nullptr;
  QCheckBox *CB_KontrolaDatabaze = nullptr;
  QCheckBox *CB_KomprimaceDatabaze = nullptr;
  QGroupBox *GB_Zadani1 = nullptr;
  TVkDirectoryEdit *E_CilArchivu = nullptr;
  QCheckBox *CB_OdstranitStareSoubory = nullptr;
  TVkSpinEdit *E_DobaPocet = nullptr;
  TVkComboBox *CB_DobaTyp = nullptr;
  QAction *Act_Archivace = nullptr;
  QPushButton *B_Archivace = nullptr;

protected:
  bool FormCloseQuery() override;

private:
  void Act_ArchivaceExecute();
  void ZobrazZadaniArchivace();
  void NactiZadaniArchivace();
  bool KontrolaZadaniArchivace();
  void ProvedArchivaci();
  void NastavPoleStariSouboru();
  void NastavStavArchivace(TTypOperaceArchivace stav);
  void NastavKrokyAdministratora();

  THX_Spojeni ADO_Spojeni{QStringLiteral("archivace")};
  hx::session::Archivace m_archivace;
  bool plneniPoli = false;
  bool m_administrator = false;
};

HX_FORMULAR_DEKLARACE(THX_F_SYS03, HX_F_SYS03)
