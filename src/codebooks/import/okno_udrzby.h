// The engine window the drop and the wipe of a codebook share: its progress text, its work run once it is on the
// screen on its own connection, then closed.
#pragma once

#include "codebooks/import/ruseni.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

#include <functional>

class QLabel;
class QTimer;

namespace hx::ciselniky {

/// An engine window: it shows its progress text and runs its work once it is on the screen, on its own
/// connection, then closes itself.
class OknoUdrzby : public TVkForm {
  Q_OBJECT
public:
  OknoUdrzby(TRodina rodina, const QString &nazev, QWidget *parent);

  QLabel *L_Ruseni = nullptr;
  QTimer *T_Start = nullptr;

protected:
  /// Shows the window modally and runs the work when the timer fires.
  void Spust(std::function<void()> prace);
  QSqlDatabase Databaze() const;
  QString Oznaceni(const QString &typ) const;

  TRodina m_rodina;

private:
  THX_Spojeni m_spojeni;
  std::function<void()> m_prace;
};

} // namespace hx::ciselniky
