// The invoices overview "Přehled faktur" with its filter dialog: new invoice, cancel, copy print, invoice file and
// e-submission of the chosen invoice.
#pragma once

#include "billing/run/prehled_fakturace.h"
#include "core/data/records_invoices.h"
#include "ui/filtry/HX_F_FAK_Filtr.h"
#include "ui/katalog/katalog_oken.h"

#include <functional>

class THX_F_FAK02 : public hx::billing::TDialogVyberu {
  Q_OBJECT
public:
  explicit THX_F_FAK02(QWidget *parent = nullptr);
  bool FiltrFaktury(THX_F_FAK_Filtr &filtr);
};

class THX_F_FAK01 : public hx::billing::TPrehledFakturace {
  Q_OBJECT
public:
  explicit THX_F_FAK01(QWidget *parent = nullptr);
  ~THX_F_FAK01() override;

  void ZobrazPrehled();
  void FakturyShow(const QUuid &pozice = {});
  void NovaFakturaPrehledu();
  void ZruseniFaktury();
  void TiskKopieFaktury();
  void ExportFaktury();
  void ElPodaniFaktury();
  /// The editor's report of a saved invoice.
  void HX_F_FAK03_UkonceniCallBack(const TRec_Faktury &f);

  THX_F_FAK_Filtr Filtr;
  QAction *Act_NovaFaktura = nullptr;
  QAction *Act_ZruseniFaktury = nullptr;
  QAction *Act_TiskKopie = nullptr;
  QAction *Act_Export = nullptr;
  QAction *Act_ElPodani = nullptr;

private:
  /// The invoice of the current row; a null `id` when the list is empty.
  TRec_Faktury aktualni() const;
};

HX_FORMULAR_DEKLARACE(THX_F_FAK01, HX_F_FAK01)
HX_FORMULAR_DEKLARACE(THX_F_FAK02, HX_F_FAK02)
