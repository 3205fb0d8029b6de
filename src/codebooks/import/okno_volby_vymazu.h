// The confirmation dialog of wiping a codebook, shared by the insurer and the drug-agency codebooks.
#pragma once

#include "codebooks/import/ruseni.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

#include <functional>

class QLabel;
class QPushButton;

namespace hx::ciselniky {

class OknoVolbyVymazu : public TVkForm {
  Q_OBJECT
public:
  OknoVolbyVymazu(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Needs the delete right on the kind; true when the user confirmed the wipe.
  bool VymazCiselniku(const QString &typ);

  QString TypCis;
  bool PrazdnyCiselnik = false;
  bool ZrusitCiselnik = false;

  QLabel *L_Text = nullptr;
  QPushButton *B_Zrusit = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  TRodina m_rodina;
  THX_Spojeni m_spojeni;
};

} // namespace hx::ciselniky
