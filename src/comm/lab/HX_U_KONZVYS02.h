// The print settings of a consult report, "Nastavení tisku": A4 portrait or A5 landscape, preview, printer,
// optionally kept as the user's defaults.
#pragma once

#include "core/data/records_lab.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtSql/QSqlDatabase>

class QCheckBox;
class QComboBox;
class QRadioButton;

class THX_F_KONZVYS02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_KONZVYS02(QWidget *parent = nullptr);
  ~THX_F_KONZVYS02() override;

  /// Shows the settings; true with the record filled back when confirmed with "OK".
  bool ZadejNastaveni(TRec_KONZVYS02 &rec);

  bool TiskNastaven = false;
  /// The connection the defaults are stored on; unset, one the data module lends.
  QSqlDatabase Spojeni;

  QRadioButton *RB_FormatA4 = nullptr;
  QRadioButton *RB_FormatA5 = nullptr;
  QCheckBox *CB_Nahled = nullptr;
  QCheckBox *CB_TiskNaVychoziTiskarnu = nullptr;
  QComboBox *CB_ZvolenaTiskarna = nullptr;
  QCheckBox *CB_VychoziVolby = nullptr;

protected:
  bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
  void nastavStav();
  bool ulozVychozi(const TRec_KONZVYS02 &rec);
};

HX_FORMULAR_DEKLARACE(THX_F_KONZVYS02, HX_F_KONZVYS02)
