// The colours of numeric lab results, "Nastavení hodnocení výsledků lab. vyšetření": colour evaluation on or off
// and the colour of each evaluation level, kept per user in `UsersNastaveni` as colour texts.
#pragma once

#include "core/data/records_lab.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtSql/QSqlDatabase>

class QAction;
class QCheckBox;
class TVkColorComboBox;

namespace hx::lab {

/// The values of a user without stored rows: on, "clBlack", "clRed", "clRed", "clFuchsia", "clFuchsia".
TRec_Param_HodnoceniLabVys VychoziHodnoceniLabVys();
/// The signed-in user's values held by the data module, the defaults without a session.
TRec_Param_HodnoceniLabVys HodnoceniLabVys();
/// The six `UsersNastaveni` rows of the values, in their order ("True"/"False", colour texts as they are).
QList<QPair<QString, QString>> RadkyHodnoceniLabVys(const TRec_Param_HodnoceniLabVys &h);
/// Replaces the user's rows of those keys by the given ones in one transaction; server errors are thrown and
/// leave the stored rows as they were.
void NahradNastaveniUzivatele(const QSqlDatabase &db, const QString &userName,
                              const QList<QPair<QString, QString>> &radky);

} // namespace hx::lab

class THX_F_LABVYS02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_LABVYS02(QWidget *parent = nullptr);
  ~THX_F_LABVYS02() override;

  /// Shows the current values modally; true when the user saved them (the data module and the table then
  /// hold the new values).
  bool NastaveniHodnoceni();

  /// The connection the save writes on; unset, one the data module lends.
  QSqlDatabase Spojeni;
  bool vysledekNastaveniHodnoceni = false;

  QCheckBox *CB_BarevneHodnoceni = nullptr;
  TVkColorComboBox *CB_NormHod = nullptr;
  TVkColorComboBox *CB_MimoHod1 = nullptr;
  TVkColorComboBox *CB_MimoHod2 = nullptr;
  TVkColorComboBox *CB_MimoHod3 = nullptr;
  TVkColorComboBox *CB_MimoHod4 = nullptr;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_Zavrit = nullptr;

private:
  void nastavStav();
  bool uloz();
  TRec_Param_HodnoceniLabVys m_puvodni;
};

HX_FORMULAR_DEKLARACE(THX_F_LABVYS02, HX_F_LABVYS02)
