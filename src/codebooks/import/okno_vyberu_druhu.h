// The pick of one codebook kind of a family, through which the main menu reaches the maintenance of a
// codebook until the codebook windows offer it for their own kind.
#pragma once

#include "codebooks/import/druhy.h"
#include "ui/infra/VkForm.h"

class QListWidget;
class QPushButton;

namespace hx::ciselniky {

class OknoVyberuDruhu : public TVkForm {
  Q_OBJECT
public:
  /// The kinds of the family that travel in difference files; only the wipe kinds when `jenVymaz`.
  OknoVyberuDruhu(TRodina rodina, const QString &titulek, bool jenVymaz, QWidget *parent = nullptr);

  /// Shows the pick modally; the chosen kind's code, empty when the user closed it.
  QString VyberDruhu();

  QListWidget *LB_Ciselniky = nullptr;
  QPushButton *B_OK = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  QString m_vybrany;
};

/// The pick in one call: the chosen kind's code or empty.
QString VyberDruhuCiselniku(TRodina rodina, const QString &titulek, bool jenVymaz = false);

} // namespace hx::ciselniky
