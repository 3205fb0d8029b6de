// The engine window of dropping a codebook version.
#include "codebooks/import/okno_ruseni.h"

#include "codebooks/import/okno_prubehu.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>

namespace hx::ciselniky {

// Drops one version of a codebook, provided it lies at the start or end of the kind's versions or
// is the whole of it. ZrusCiselnik stores the request and hands ProvedRuseni to the base window's
// Spust, which returns once the work is over. The outcome comes back through RuseniDokonceno,
// cleared at the start and set only by a drop that took place.
OknoRuseni::OknoRuseni(TRodina rodina, const QString &nazev, QWidget *parent) : OknoUdrzby(rodina, nazev, parent) {}

bool OknoRuseni::ZrusCiselnik(const QString &typ, qint32 verze, bool pasivne) {
  Zacatek = Konec = RuseniDokonceno = false;
  TypCis = typ;
  Verze = verze;
  passiveMode = pasivne;
  setFormCaption(QStringLiteral("Rušení části číselníku ") + Oznaceni(typ));
  Spust([this] { ProvedRuseni(); });
  if (RuseniDokonceno && !passiveMode)
    hx::ui::informace(nullptr, QStringLiteral("Rušení číselníku"), QStringLiteral("Rušení číselníku bylo úspěšně dokončeno."));
  return RuseniDokonceno;
}

void OknoRuseni::ProvedRuseni() {
  const QString titulek = QStringLiteral("Rušení číselníku");
  try {
    TVerzeRegistru v;
    const TRozsahRuseni rozsah = RozsahRuseni(Databaze(), m_rodina, TypCis, Verze, &v);
    // A range of Cely counts as both ends, so it sets Zacatek and Konec together; Zadny leaves
    // both false.
    Zacatek = rozsah == TRozsahRuseni::Zacatek || rozsah == TRozsahRuseni::Cely;
    Konec = rozsah == TRozsahRuseni::Konec || rozsah == TRozsahRuseni::Cely;
    if (rozsah == TRozsahRuseni::Zadny) {
      // Passive mode silences this refusal and the success message, but not the errors caught
      // below; the caller then learns of a refusal only from the false result.
      if (!passiveMode)
        hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek,
                                    QStringLiteral("Chyba při rušení číselníku. Zadaná verze neodpovídá začátku ani "
                                                   "konci číselníku.")});
      return;
    }
    Datz = v.datz;
    Datu = v.datu;
    const QString co = rozsah == TRozsahRuseni::Cely      ? QStringLiteral("Ruším číselník ")
                       : rozsah == TRozsahRuseni::Zacatek ? QStringLiteral("Ruším začátek číselníku ")
                                                          : QStringLiteral("Ruším konec číselníku ");
    L_Ruseni->setText(co + Oznaceni(TypCis) + QStringLiteral(" v. %1...").arg(Verze));
    // The drop runs on the interface thread, so the text has to be painted before it begins; user
    // input stays queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The drop returns the range it handled, and that result decides the flag, not the range
    // looked up earlier for the text.
    RuseniDokonceno = ZrusVerziCiselniku(Databaze(), m_rodina, TypCis, Verze) != TRozsahRuseni::Zadny;
  } catch (const EHX_NacteniCiselniku &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, e.zprava()});
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek,
                                QStringLiteral("Rušení číselníku nebylo dokončeno.\n\n%1\n\nČíselník zůstal beze změny.")
                                    .arg(e.zprava())});
  }
}

} // namespace hx::ciselniky
