// The two small pickers of storing an account and issuing its receipt: in whose name the receipt is issued, and
// whether it is a cash receipt or a cashless tax document.
#pragma once

#include "economics/ucty.h"

#include "ui/infra/VkForm.h"

class QAction;
class QTreeWidget;
class QPushButton;
class THX_F_Ciselnik;

/// "Volba uživatele": the users who are not blocked.
class THX_F_UCTY02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_UCTY02(QWidget *parent = nullptr);
  ~THX_F_UCTY02() override;
  /// True and the chosen login in `userName` (preselected from it, else the first user); false and an empty
  /// name when closed.
  bool VyberUzivatele(QString &userName);

  QTreeWidget *LV_Uzivatele = nullptr;
  QAction *Act_OK = nullptr;
  QAction *Act_Zavrit = nullptr;
  THX_F_Ciselnik *CisUzivatele = nullptr;
  bool vysledekVyberu = false;
  QString oznacenyUzivatel;
};

/// "Volba typu dokladu".
class THX_F_UCTY03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_UCTY03(QWidget *parent = nullptr);
  ~THX_F_UCTY03() override;
  /// True with the kind chosen; false and the kind unchanged when closed.
  bool VyberTypuDokladu(hx::ucty::TTypUcetDoklad &typ);

  QPushButton *B_PrijmovyPokladniDoklad = nullptr;
  QPushButton *B_BezhotovostniDanovyDoklad = nullptr;
  QAction *Act_PrijmovyPokladniDoklad = nullptr;
  QAction *Act_BezhotovostniDanovyDoklad = nullptr;
  QAction *Act_Zavrit = nullptr;
  bool vysledekVyberu = false;
  hx::ucty::TTypUcetDoklad TypUcetDoklad = hx::ucty::UcetDoklad_Hotovostni;
};

namespace hx::ucty {
/// The users who are not blocked as (login, full name), by login.
QList<QPair<QString, QString>> NactiUzivateleVystaveni(const QSqlDatabase &db);
} // namespace hx::ucty
