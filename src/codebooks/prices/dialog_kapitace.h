// What the group and item dialogs of the two capitation codebooks share: the list window they change, the
// buttons "Uložit" and "Zavřít", the modal run.
#pragma once

#include "codebooks/prices/kapitace.h"
#include "core/data/HX_U_DM.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QUuid>

class QAction;
class QLayout;
class QPushButton;
class QWidget;

namespace hx::ceny {

class TSeznamKapitace;

/// The button of the action `a`: its text, hint and name (`B_…` for `Act_…`), enabled with the action.
QPushButton *TlacitkoAkce(QWidget *rodic, QAction *a);

/// A dialog that changes the list window's table: a group's validity or one item of a group.
class TDialogKapitace : public TVkForm {
  Q_OBJECT
public:
  /// The list window whose table the dialog changes.
  TSeznamKapitace *Seznam = nullptr;
  TTypOperace TypOperace = OperaceNovy;
  bool vysledekZmen = false;
  QString registrator;
  QUuid skupinaId;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zavrit = nullptr;

protected:
  TDialogKapitace(const QString &nazev, const QString &titulek, QWidget *parent);
  ~TDialogKapitace() override;

  /// The fields of `obsah` above the buttons "Uložit" and "Zavřít" (with its hint); the dialog takes its size.
  void pridejTlacitka(QLayout *obsah, const QString &hintZavrit);
  /// Shows the dialog modally, the caption followed by the operation's `pripona` and `prvni` focused; true
  /// when the table changed.
  bool spust(const QString &pripona, QWidget *prvni);
  /// The table changed: the dialog closes without asking.
  void hotovo();
  /// Checks the fields and changes the table.
  virtual void Ulozit() = 0;

private:
  QString m_titulek;
};

} // namespace hx::ceny
