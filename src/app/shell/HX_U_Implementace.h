// Integration settings of this computer (ECG, imaging, growth diagnostics, PKCS#11), registry and dialog.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/infra/VkForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TVkDirectoryEdit;
class TVkFilenameEdit;

namespace hx::ui {
class RadioGroup;
}
namespace hx::platform {
class Registry;
}

/// `THX_F.NactiAktImplementace`: the values under the base key into the record, by the reading rules; a
/// value of an unexpected type throws hx::platform::RegistryValueError.
void NactiAktImplementace(const hx::platform::Registry &registr, TRec_Implementace &rec);
/// `THX_F.ZapisAktImplementace`: every value under the base key; false when anything was not written.
bool ZapisAktImplementace(hx::platform::Registry &registr, const TRec_Implementace &rec);
/// The same on the program's registry file and `HX_F_DM->Rec_Akt_Implementace`.
void NactiAktImplementace();

/// The program an imaging type starts by default ("" for the types without one).
QString VychoziProgramRVG(TTypImplementaceRVG typ);

class THX_F_Implementace : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_Implementace(QWidget *parent = nullptr);

  /// Edits `HX_F_DM->Rec_Akt_Implementace` modally; after a confirmed dialog with valid paths the values
  /// are written and, once written, take effect in the running program (true).
  bool NastaveniImplementace();

  void ZobrazImplementaci();
  TRec_Implementace PrevezmiImplementaci() const;
  bool KontrolaImplementace(const TRec_Implementace &rec);
  void NastavTypRVG();
  void PovolEKG();
  void PovolRVG();
  void PovolRust();
  void ZobrazChybuImplementace(const QString &text, QWidget *stranka, QWidget *pole);

  /// The registry file the dialog writes; the program's by default.
  QString SouborRegistru;
  TRec_Implementace Rec_Implementace;
  bool VysledekImplementace = false;

  QTabWidget *PC_Implementace = nullptr;
  QWidget *TS_EKG = nullptr, *TS_RVG = nullptr, *TS_Rust = nullptr, *TS_Certifikaty = nullptr;
  QCheckBox *ChB_ImplementaceEKG = nullptr;
  hx::ui::RadioGroup *RG_TypEKG = nullptr;
  TVkFilenameEdit *FE_ProgramEKG = nullptr;
  QCheckBox *ChB_ImplementaceRVG = nullptr;
  hx::ui::RadioGroup *RG_TypRVG = nullptr;
  QLabel *L_ProgramRVG = nullptr;
  TVkFilenameEdit *FE_ProgramRVG = nullptr;
  QLabel *L_MailslotRVG = nullptr;
  TVkFilenameEdit *FE_MailslotRVG = nullptr;
  QLabel *L_DataRVG = nullptr;
  TVkDirectoryEdit *DE_DataRVG = nullptr;
  QCheckBox *ChB_ImplementaceRust = nullptr;
  hx::ui::RadioGroup *RG_TypRust = nullptr;
  TVkFilenameEdit *FE_ProgramRust = nullptr;
  TVkDirectoryEdit *DE_PKCS11 = nullptr;
  QPushButton *B_OK = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  void potvrd();
  TTypImplementaceRVG typRVG() const;
  /// Which of the program, mailslot and data fields the type shows.
  void ukazPoleRVG(TTypImplementaceRVG typ);
};

HX_FORMULAR_DEKLARACE(THX_F_Implementace, HX_F_Implementace)

/// The action "Implementace aplikace": creates the dialog, runs it and releases it.
void NastaveniImplementaceAplikace();
