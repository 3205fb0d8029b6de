// The engine window of the recomputation of code values: it runs the groups and reports how the run ended.
#pragma once

#include "codebooks/import/hodnoty_kodu.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

class QLabel;
class QTimer;

namespace hx::ciselniky {

class OknoHodnotKodu : public TVkForm {
  Q_OBJECT
public:
  explicit OknoHodnotKodu(const QString &nazev, QWidget *parent);

  /// Runs the recomputation while the window is shown, then reports how it ended.
  void AktualizujKody(const THX_F_AKTKODY02_Nastaveni &nastaveni);

  THX_F_AKTKODY02_Nastaveni Nastaveni;
  QLabel *L_Strpeni = nullptr;
  QTimer *T_Aktualizace = nullptr;
  /// What the last run did; empty after a failure.
  TVysledekAktualizaceKodu Vysledek;
  bool Dokonceno = false;

protected:
  bool FormCloseQuery() override { return !m_bezi; }

private:
  void AktualizujHodnotyVykonu();

  THX_Spojeni ADO_SpojeniUpdate;
  bool m_bezi = false;
};

/// The closing text of a finished recomputation: the success and, when lines kept their values for want
/// of a valid codebook row, how many and the first of them.
QString TextVysledkuAktualizaceKodu(const TVysledekAktualizaceKodu &vysledek);

} // namespace hx::ciselniky
