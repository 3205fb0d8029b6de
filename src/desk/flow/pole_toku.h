// Helpers the flow module's frames share: their code and text fields, and the function right of an operation.
#pragma once

#include "core/types/datetime.h"

#include <QtCore/QString>

class QLineEdit;
class QObject;
class QWidget;
class TVkComboEdit;
class TVkEdit;

namespace hx::objednavky {

/// A code field with its picker button, of at most `delka` characters matching `vzor`.
TVkComboEdit *KodovePole(QWidget *rodic, const char *nazev, int delka, const QString &vzor);
TVkEdit *TextovePole(QWidget *rodic, const char *nazev, int delka);
/// The signed-in user's right of the kind (`p` view, `a` update, `n` new, `z` delete) on the right code; without it the
/// rights message under the operation's caption.
bool MaPravo(const QString &kod, char typ, const QString &titulek);

} // namespace hx::objednavky

class TVkDateEdit;

namespace hx::objednavky {

/// The header fields of a vaccination or a check with their input aids.
struct TPoleHlavicky {
  QLineEdit *ordinace = nullptr;
  QLineEdit *icp = nullptr;
  QLineEdit *odb = nullptr;
  QLineEdit *stred = nullptr;
  TVkDateEdit *datum = nullptr;

  /// Entering a field while editing: the provider code's placeholder zeros are selected, so that the user types
  /// over them; an empty specialty or centre is filled from the doctor first.
  void vstup(QObject *pole) const;
  /// The doctor of the code valid on the record's day fills an empty specialty, centre and surgery.
  void DoplnUdajeLekare() const;
};

/// A record of a day before today minus the practice's back tolerance.
bool ZJinychDni(TDateTime datum);

} // namespace hx::objednavky
