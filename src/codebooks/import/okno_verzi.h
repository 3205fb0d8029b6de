// The read-only list of a codebook kind's loaded versions, newest first, shared by the insurer and the
// drug-agency codebooks.
#pragma once

#include "codebooks/import/druhy.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

class QPushButton;
class QStandardItemModel;
class TVkDBGrid;

namespace hx::ciselniky {

class OknoVerzi : public TVkForm {
  Q_OBJECT
public:
  OknoVerzi(TRodina rodina, const QString &nazev, QWidget *parent);
  ~OknoVerzi() override;

  /// Reads the kind's register rows into the grid and shows the window modally.
  void ZobrazVerze(const QString &typ);

  QString TypCis;
  TVkDBGrid *G_Verze = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  TRodina m_rodina;
  QStandardItemModel *m_model;
  THX_Spojeni m_spojeni;
};

} // namespace hx::ciselniky
