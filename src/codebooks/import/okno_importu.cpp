// The import window of the codebook difference files.
#include "codebooks/import/okno_importu.h"

#include "codebooks/import/import_rozdilu.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <algorithm>

namespace hx::ciselniky {

// Applies a codebook difference file through a job run by the base window and turns its ending
// into a return value, two output arguments and a message. NaimportujRozdily clears the state of
// the previous run, checks the right in automatic mode, runs the job, then sorts the endings into
// refused file, other failure, stop and success. Only success returns true.
OknoImportu::OknoImportu(TRodina rodina, const QString &nazev, QWidget *parent)
    : OknoPrubehu(rodina, nazev, "B_Konec", parent) {
  Act_Konec->setToolTip(QStringLiteral("Ukončení načítání rozdílové verze číselníku"));
  B_Konec->setToolTip(Act_Konec->toolTip());
}

bool OknoImportu::NaimportujRozdily(const QString &typ, const QString &souborImportu, bool automat,
                                    bool &opozdenaAktualizaceOut, TDateTime &minDatPlatnostiOut) {
  TypCis = typ;
  m_typ = typ;
  soubor = souborImportu;
  rezimAutomat = automat;
  importDokoncen = false;
  importKonec = false;
  opozdenaAktualizace = false;
  minDatPlatnosti = TDateTime();
  // Set before the first possible return, so a caller denied the right still gets false and an
  // empty date.
  opozdenaAktualizaceOut = false;
  minDatPlatnostiOut = TDateTime();
  setFormCaption(QStringLiteral("Import rozdílového souboru číselníku ") + Oznaceni());
  // The automatic update passes no dialog, so the kind's right is checked here.
  const QString pravo = PravoDruhu(m_rodina, typ);
  // A kind with no right assigned is refused just like a user without the right, and in both cases
  // no message is shown here.
  if (rezimAutomat && (pravo.isEmpty() || !hx::session::MaPravo(pravo, OpravneniAktualizace, FormCaption())))
    return false;

  const TZadaniImportu zadani{m_rodina, typ, soubor, HX_F_DM ? HX_F_DM->DatabaseVersionInt : 0};
  // The job fills this on its own thread. It is read only after SpustPraci has waited for that
  // thread, so no lock is needed; the shared pointer keeps it alive as long as the stored job
  // holds a copy.
  auto vysledek = std::make_shared<TVysledekImportu>();
  const TVysledekPrace konec = SpustPraci([zadani, vysledek](const QSqlDatabase &db, TPrubehNacteni &p) {
    return ImportujRozdily(db, zadani, p, *vysledek);
  });
  importDokoncen = konec == Hotovo;
  importKonec = konec == Chyba && ChybaKontroly;
  // Taken over only from a finished job, so that whatever a failed or stopped import had noted
  // does not reach the caller.
  if (importDokoncen) {
    opozdenaAktualizace = vysledek->opozdenaAktualizace;
    minDatPlatnosti = TDateTime::fromDate(vysledek->minDatPlatnosti);
  }
  opozdenaAktualizaceOut = opozdenaAktualizace;
  minDatPlatnostiOut = minDatPlatnosti;
  // A refused file gets a warning with the bare reason, any other failure a critical message. Both
  // appear in automatic mode as well.
  if (importKonec) {
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Warning, QStringLiteral("Načtení rozdílového souboru"), ChybaPrace});
    return false;
  }
  const QString titulek = QStringLiteral("Import rozdílového souboru číselníku");
  if (konec == Chyba) {
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, titulek,
                                   QStringLiteral("Import rozdílového souboru číselníku %1 nebyl dokončen.\n\n%2\n\n"
                                                  "Číselník zůstal beze změny.")
                                       .arg(Oznaceni(), ChybaPrace)});
    return false;
  }
  // Failures have returned by now, so an unfinished import here was stopped by the user: false
  // without a message. Automatic mode returns true just as silently.
  if (!importDokoncen || rezimAutomat)
    return importDokoncen;
  const QString hotovo = QStringLiteral("Import rozdílového souboru číselníku %1 byl úspěšně dokončen.").arg(Oznaceni());
  if (!opozdenaAktualizace)
    hx::ui::informace(nullptr, titulek, hotovo);
  else
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Warning, titulek,
                                   hotovo + QStringLiteral("\n\nJedna, nebo více verzí číselníku byla aktualizována se "
                                                           "zpětnou platností. Proveďte aktualizaci hodnot kódů od ") +
                                       TextPlatnosti(vysledek->minDatPlatnosti) + QStringLiteral("!")});
  return true;
}

} // namespace hx::ciselniky
