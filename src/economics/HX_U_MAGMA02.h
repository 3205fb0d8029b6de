// The accounting export's progress window: it runs the export once shown, saves the file, prints the
// overview of the exported invoices and closes itself.
#pragma once

#include "economics/magma.h"
#include "print/sestava.h"
#include "ui/infra/okno_prubehu.h"
#include "ui/katalog/katalog_oken.h"

class QLabel;
class QProgressBar;
class QTimer;

class THX_F_MAGMA02 : public hx::ui::TOknoPrubehu {
  Q_OBJECT
public:
  explicit THX_F_MAGMA02(QWidget *parent = nullptr);
  ~THX_F_MAGMA02() override;

  /// Runs the export of the settings modally; true when the file was written.
  bool VytvorExport(const THX_F_MAGMA02_Nastaveni &nastaveni, const hx::ekonomika::TNastaveniMagma &soubor);

  /// Whether the overview is printed after a written file (tests switch it off).
  bool TiskRozuctovani = true;
  /// The exported invoices of the last run: the overview's data.
  hx::tisk::TPametovyDataset Faktury;

  QLabel *L_Info = nullptr;
  QProgressBar *ProgressBar1 = nullptr;
  QTimer *Timer1 = nullptr;

protected:
  void proved() override { ProvedExport(); }

private:
  void ProvedExport();
  void tiskRozuctovani();
  THX_F_MAGMA02_Nastaveni m_nastaveni;
  hx::ekonomika::TNastaveniMagma m_soubor;
  bool m_zapsano = false;
};

HX_FORMULAR_DEKLARACE(THX_F_MAGMA02, HX_F_MAGMA02)
