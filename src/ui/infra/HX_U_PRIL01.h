// The attachment dialog: stores one attachment of a patient (a report as PDF) as a new row of the
// multimedia documentation, without asking the user anything.
#pragma once

#include "core/data/records_clinical.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/infra/VkForm.h"

#include <memory>

class QLabel;
class QTimer;
class THX_Spojeni;

class THX_F_PRIL01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_PRIL01(QWidget *parent = nullptr);
  ~THX_F_PRIL01() override;

  /// Shows the dialog modally, inserts the record as the caller filled it and closes. True when the
  /// row was stored; a failure was shown and the dialog stayed open until the user closed it.
  bool NovaPrilohaAutomat(const TRec_MultimDok &Rec_MultimDok);

  TTypOperace TypOperace = OperaceNovy;
  bool RezimAutomat = false;
  TRec_MultimDok Akt_Rec_MultimDok;

  QLabel *L_Info = nullptr;
  QTimer *TimerOnShow = nullptr;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void TimerOnShowTimer();

  std::unique_ptr<THX_Spojeni> FD_Spojeni;
  std::unique_ptr<THX_Spojeni> FD_SpojeniUpdate;
  bool m_ulozeno = false;
};

HX_FORMULAR_DEKLARACE(THX_F_PRIL01, HX_F_PRIL01)
