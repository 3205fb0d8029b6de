// The batches overview "Přehled dávek dokladů" with its filter dialog: cancel a batch or its whole file, the cover
// sheet copy, the batch file copy and the e-submission of the chosen batch.
#pragma once

#include "billing/run/prehled_fakturace.h"
#include "core/data/records_lines.h"
#include "ui/filtry/HX_F_DAV_Filtr.h"
#include "ui/katalog/katalog_oken.h"

#include <functional>

class QRadioButton;

class THX_F_DAV02 : public hx::billing::TDialogVyberu {
  Q_OBJECT
public:
  explicit THX_F_DAV02(QWidget *parent = nullptr);
  bool FiltrDavky(THX_F_DAV_Filtr &filtr);

  QRadioButton *RB_Puvodni = nullptr;
  QRadioButton *RB_Opravne = nullptr;
  QRadioButton *RB_Vsechny = nullptr;
  TVkComboEdit *E_Zarizeni = nullptr;
};

class THX_F_DAV01 : public hx::billing::TPrehledFakturace {
  Q_OBJECT
public:
  explicit THX_F_DAV01(QWidget *parent = nullptr);
  ~THX_F_DAV01() override;

  void ZobrazPrehled();
  void PojDavkyShow(const TRec_PojDavky &pozice = {});
  void ZruseniDavky();
  void TiskPruvodnihoListu();
  void ExportKopieDavek();
  void ElPodaniDavky();

  THX_F_DAV_Filtr Filtr;
  QAction *Act_ZruseniDavky = nullptr;
  QAction *Act_TiskPruvodnihoListu = nullptr;
  QAction *Act_ExportKopie = nullptr;
  QAction *Act_ElPodani = nullptr;

private:
  TRec_PojDavky aktualni() const;
  /// The batch file of the batch's whole file again, into a folder the export window asks for.
  bool zapisSoubor(const TRec_PojDavky &b);
};

HX_FORMULAR_DEKLARACE(THX_F_DAV01, HX_F_DAV01)
HX_FORMULAR_DEKLARACE(THX_F_DAV02, HX_F_DAV02)
