// The import dialog of a codebook difference file: the right on the kind and the file, checked.
#pragma once

#include "codebooks/import/okno_prubehu.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

class QAction;
class QPushButton;
class TVkFilenameEdit;

namespace hx::ciselniky {

class OknoZadaniImportu : public TVkForm {
  Q_OBJECT
public:
  OknoZadaniImportu(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Checks the update right on the kind, then the dialog; true with the checked file.
  bool ZadaniImportRozdilu(const QString &typ, QString &souborOut);
  /// The dialog's file check; its failure is shown with the caption "Chyba zadaného souboru".
  bool KontrolaImportRozdilu();

  QString TypCis;
  QString soubor;
  bool importovatRozdily = false;

  TVkFilenameEdit *E_Soubor = nullptr;
  QAction *Act_Import = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_Import = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  TRodina m_rodina;
};

} // namespace hx::ciselniky
