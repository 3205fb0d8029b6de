// The dialog of one capitation group's validity, shared by the two capitation codebooks.
#pragma once

#include "codebooks/prices/dialog_kapitace.h"

class TVkDateEdit;
class QWidget;

namespace hx::ceny {

/// The validity of one group of the list window's table.
class TDialogSkupinyKapitace : public TDialogKapitace {
  Q_OBJECT
public:
  /// Edits the group's days; true when the table changed.
  bool OpravaSkupiny(const QUuid &skupinaId);
  /// A new group of the doctor, held by a placeholder row until it gets an item; true and its id when made.
  bool NovaSkupina(const QString &registrator, QUuid &skupinaId);

  TVkDateEdit *E_PlatnostOd = nullptr;
  TVkDateEdit *E_PlatnostDo = nullptr;

protected:
  TDialogSkupinyKapitace(const QString &nazev, const QString &titulek, const QString &hintZavrit, QWidget *parent);
  ~TDialogSkupinyKapitace() override;

private:
  void Ulozit() override;
};

} // namespace hx::ceny
