// The export dialog of a codebook difference file, shared by the insurer and the drug-agency codebooks: the
// version to start from, the file and what the file holds.
#pragma once

#include "codebooks/import/okno_prubehu.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

class QCheckBox;
class QPushButton;
class QStandardItemModel;
class TVkDBGrid;
class TVkFilenameEdit;

namespace hx::ui {
class RadioGroup;
}

namespace hx::ciselniky {

class OknoZadaniExportu : public TVkForm {
  Q_OBJECT
public:
  OknoZadaniExportu(TRodina rodina, const QString &nazev, QWidget *parent);
  ~OknoZadaniExportu() override;

  /// "Číselník je prázdný." for a kind without versions; otherwise the dialog, true with the confirmed
  /// choice.
  bool ZadaniExportRozdilu(const QString &typ, qint32 &verzeOut, QString &souborOut, bool &prepsatSouborOut,
                           int &typExportOut, bool &prvniVerzePlnaOut);

  QString TypCis;
  qint32 verze = 0;
  bool prvniVerzePlna = false;
  bool Default_CB_PrvniVerzePlna = false;
  bool ExternalSetting_CB_PrvniVerzePlna = false;
  int typExport = 0;
  bool prepsatSoubor = true;
  QString soubor;
  bool exportovatRozdily = false;

  TVkFilenameEdit *E_Soubor = nullptr;
  TVkDBGrid *G_CisVZP = nullptr;
  hx::ui::RadioGroup *RG_TypExport = nullptr;
  QCheckBox *CB_PrvniVerzePlna = nullptr;
  QPushButton *B_Export = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  void FormShow();
  void ZmenaVyberu();
  void NastavPrvniVerzePlnaProgramem(bool zaskrtnout, bool povolit);
  bool KontrolaSouboru();
  void B_ExportClick();

  TRodina m_rodina;
  THX_Spojeni m_spojeni;
  QStandardItemModel *m_model;
  QList<TVerzeRegistru> m_verze; ///< the grid's rows, newest first
};

} // namespace hx::ciselniky
