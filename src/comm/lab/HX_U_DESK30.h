// The window "Odeslání záznamů": sends one row of the outgoing queue, or every unsent row of the user.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/records_messages.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QTimer;

class THX_F_DESK30 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK30(QWidget *parent = nullptr);
  ~THX_F_DESK30() override;

  /// Sends the row; true when it was sent (a gateway row: also accepted by the gateway).
  bool OdesliZpravu(const TRec_ElKomOut &rec);
  /// Sends every unsent row of the user; true when all were sent and the batch was not stopped.
  bool OdesliNeodeslane();

  bool vysledekOdeslani = false;
  TRec_ElKomOut Rec_ElKomOut;
  bool hromadneZpracovani = false;
  bool ukoncitHromadneZpracovani = false;

  QLabel *L_Odeslani = nullptr;
  QAction *Act_Konec = nullptr;
  QPushButton *B_Konec = nullptr;
  QTimer *Timer1 = nullptr;

protected:
  void showEvent(QShowEvent *event) override;
  bool FormCloseQuery() override;

private:
  void Timer1Timer();

  THX_Spojeni m_spojeni{QStringLiteral("odeslani")};
  bool m_probiha = false;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK30, HX_F_DESK30)

/// The writers' "send at once": the sender window created for the row and released after it.
bool OdesliZaznamIhned(const TRec_ElKomOut &rec);
