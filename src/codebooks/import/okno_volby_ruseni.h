// The choice dialog of dropping a codebook version, shared by the insurer and the drug-agency codebooks.
#pragma once

#include "codebooks/import/ruseni.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace hx::ciselniky {

class OknoVolbyRuseni : public TVkForm {
  Q_OBJECT
public:
  OknoVolbyRuseni(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Needs the delete right on the kind; true with the version the user chose to drop.
  bool RuseniCiselniku(const QString &typ, qint32 &verzeOut);

  QString TypCis;
  qint32 Verze = 0;
  bool PrazdnyCiselnik = false;
  bool ZrusitCiselnik = false;

  QLabel *L_Verze = nullptr;
  QRadioButton *RB_Zacatek = nullptr;
  QRadioButton *RB_Konec = nullptr;
  QPushButton *B_Zrusit = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  void NastavRuseni(bool odKonce);

  TRodina m_rodina;
  THX_Spojeni m_spojeni;
  QList<TVerzeRegistru> m_verze; ///< newest first
};

} // namespace hx::ciselniky
