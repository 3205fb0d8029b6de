// The print settings of the doctor's report, "Nastavení tisku": paper format, header, the start position on a
// partly printed sheet, preview and printer, optionally kept as the user's defaults.
#pragma once

#include "core/data/records_requestforms.h"
#include "ui/infra/VkForm.h"

#include <QtSql/QSqlDatabase>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

class THX_F_DESK172 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK172(QWidget *parent = nullptr);
  /// Shows the record; true with the record filled back when confirmed with "OK".
  bool ZadejPozici(TRec_DESK172 &rec);

  QRadioButton *RB_A4 = nullptr;
  QRadioButton *RB_A5 = nullptr;
  QCheckBox *CB_Hlavicka = nullptr;
  QSpinBox *E_Pozice = nullptr;
  QCheckBox *CB_ZobrazeniNahledu = nullptr;
  QCheckBox *CB_TiskNaVychoziTiskarnu = nullptr;
  QComboBox *CB_Tiskarny = nullptr;
  QCheckBox *CB_UlozitVychozi = nullptr;

protected:
  bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
  void nastavStav();
};

namespace hx::desk {
/// Stores preview, default printer, chosen printer and format as the user's defaults, replacing the earlier ones.
void UlozVychoziTiskZpravy(const QSqlDatabase &db, const QString &userName, const TRec_DESK172 &rec);
} // namespace hx::desk
