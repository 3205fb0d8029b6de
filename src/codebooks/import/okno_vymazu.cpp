// The engine window of wiping a codebook.
#include "codebooks/import/okno_vymazu.h"

#include "codebooks/import/okno_prubehu.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>

namespace hx::ciselniky {

// Runs the wipe of one codebook kind behind a progress window. VymazCiselnik stores the kind and
// the mode, then hands ProvedVymaz to Spust of the base class; that work reports back through
// VymazaniDokonceno.
OknoVymazu::OknoVymazu(TRodina rodina, const QString &nazev, QWidget *parent) : OknoUdrzby(rodina, nazev, parent) {}

bool OknoVymazu::VymazCiselnik(const QString &typ, bool pasivne) {
  VymazaniDokonceno = false;
  TypCis = typ;
  passiveMode = pasivne;
  setFormCaption(QStringLiteral("Výmaz obsahu číselníku ") + Oznaceni(typ));
  Spust([this] { ProvedVymaz(); });
  // Passive mode drops just this success message; the failures caught in ProvedVymaz are shown in
  // both modes.
  if (VymazaniDokonceno && !passiveMode)
    hx::ui::informace(nullptr, QStringLiteral("Výmaz obsahu číselníku"),
                      QStringLiteral("Výmaz obsahu číselníku byl úspěšně dokončen."));
  return VymazaniDokonceno;
}

void OknoVymazu::ProvedVymaz() {
  const QString titulek = QStringLiteral("Výmaz obsahu číselníku");
  L_Ruseni->setText(QStringLiteral("Výmaz obsahu číselníku ") + Oznaceni(TypCis) + QStringLiteral("..."));
  // Lets the new label text be painted before the database call blocks the thread, while clicks
  // and keys are held back.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  try {
    VymazCiselnikDB(Databaze(), m_rodina, TypCis);
    // An exception from the line above skips this, so the flag keeps the false set by
    // VymazCiselnik.
    VymazaniDokonceno = true;
  } catch (const EHX_NacteniCiselniku &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, e.zprava()});
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek,
                                QStringLiteral("Výmaz obsahu číselníku nebyl dokončen.\n\n%1\n\nČíselník zůstal beze "
                                               "změny.")
                                    .arg(e.zprava())});
  }
}

} // namespace hx::ciselniky
