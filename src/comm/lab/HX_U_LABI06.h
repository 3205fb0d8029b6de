// The question "Import výsledků vyšetření - neznámý pacient": assign the result to a register patient, skip
// it, throw it away or abort the import.
#pragma once

#include "comm/lab/import_spolecne.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class THX_F_LABI06 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_LABI06(QWidget *parent = nullptr);

  /// Shows the dialog for the patient as the file describes him; on an assignment `rec` becomes the
  /// chosen register patient.
  bool PriradVysetreni(THX_F_LABI06_VysledekPrirazeniVysetreni &odpoved, TRec_Kartoteka &rec);

  /// The register search the dialog opens; tests replace it. True with the chosen patient.
  static std::function<bool(QWidget *rodic, TRec_Kartoteka &rec)> &hledaniPacienta();

  TRec_Kartoteka Akt_Rec_Kartoteka;
  THX_F_LABI06_VysledekPrirazeniVysetreni VysledekPrirazeniVysetreni = VysledekPrirazeniVysetreni_VynechaniVysetreni;

  QLabel *L_Pozor = nullptr;
  QLineEdit *E_Pacient = nullptr;
  QLineEdit *E_RodCis = nullptr;
  QPushButton *B_VyhledatPacienta = nullptr;
  QPushButton *B_VynechatVysledek = nullptr;
  QPushButton *B_ZahoditVysledek = nullptr;
  QPushButton *B_PrerusitImport = nullptr;

protected:
  void showEvent(QShowEvent *event) override;
  bool FormCloseQuery() override;

private:
  void VyhledatPacienta();
  void ZahoditVysledek();
  void zavri(THX_F_LABI06_VysledekPrirazeniVysetreni odpoved);
  bool m_odpovezeno = false;
};

/// "Rod. čís.: " and the birth number, then ", " and the name when there is one.
QString PopisPacientaLABI06(const TRec_Kartoteka &rec);

HX_FORMULAR_DEKLARACE(THX_F_LABI06, HX_F_LABI06)
