// The checks of the request editors.
#include "desk/requests/kontroly_zadanek.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_vzp.h"
#include "desk/rozhrani_desky.h"
#include "ui/infra/zprava.h"

namespace hx::desk::zadanky {

namespace {

/// Steps 2 and 3 of both diagnosis checks.
bool existujeAJeKoncova(const QString &dia, TDateTime datum, TRec_CisMKN &mkn) {
  // mkn is both search key and result: it goes in with the code and the day, and the loaded row
  // goes back to the caller, which reads zna from it.
  mkn.kod = dia;
  mkn.datz = datum.datePart();
  if (!NactiRec_CisMKN(mkn)) {
    ZobrazChybuZadanky(QStringLiteral("Zadaná diagnóza neexistuje!"));
    return false;
  }
  // The second check gets a record holding just the key, so the row loaded into mkn stays as it
  // was read.
  TRec_CisMKN k;
  k.kod = dia;
  k.datz = datum.datePart();
  // Without the data module the parameter counts as switched on.
  const bool dia5 = HX_F_DM ? HX_F_DM->Rec_Param_DokPoj.KontrolaDia5 : true;
  if (!KontrolaDiagnozy(k, dia5)) {
    ZobrazChybuZadanky(QStringLiteral("Zadaná diagnóza nemůže být použita!"));
    return false;
  }
  return true;
}

} // namespace

bool ZjistiVychoziDiagnozuZadanky(QString &dia) {
  QString d;
  hx::desk::TRozhraniDesky *deska = hx::desk::RozhraniOtevreneDesky();
  if (!deska || !deska->NactiDiaDekursu(TDateTime::today(), d))
    return false;
  // dia is written only after the note was read, so with no open desk the caller's value survives;
  // a blank note clears it and gives false.
  dia = d.trimmed();
  return !dia.isEmpty();
}

void ZobrazChybuZadanky(const QString &text) {
  hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), text});
}

bool KontrolaDatumuZadanky(TDateTime datum, TDateTime dnes) {
  if (datum.isNull()) {
    ZobrazChybuZadanky(QStringLiteral("Datum vystavení žádanky musí být vyplněn!"));
    return false;
  }
  const TRec_CasoveTolerance t = HX_F_DM ? HX_F_DM->Rec_CasoveTolerance : TRec_CasoveTolerance();
  // Both sides are cut to whole days, and a future date counts as positive. With tolerances of 3
  // days forward and 30 back, a date 3 days ahead passes, while one 31 days ago gives -31 and is
  // refused.
  const int dni = dnes.datePart().daysTo(datum.datePart());
  if (dni > t.CasovaToleranceZaznamuVpred || dni < -t.CasovaToleranceZaznamuVzad) {
    ZobrazChybuZadanky(QStringLiteral("Chybně zadaný datum vystavení žádanky!"));
    return false;
  }
  return true;
}

bool KontrolaDiagnozyZadanky(const QString &dia, TDateTime datum) {
  if (dia.isEmpty()) {
    ZobrazChybuZadanky(QStringLiteral("Diagnóza musí být vyplněná!"));
    return false;
  }
  TRec_CisMKN mkn;
  if (!existujeAJeKoncova(dia, datum, mkn))
    return false;
  if (mkn.zna == u"*") {
    ZobrazChybuZadanky(QStringLiteral("Nepřípustné použití zadané diagnózy (dvojí klasifikační schéma)!"));
    return false;
  }
  return true;
}

bool KontrolaNepovinneDiagnozyZadanky(const QString &dia, TDateTime datum) {
  if (dia.isEmpty())
    return true;
  TRec_CisMKN mkn;
  return existujeAJeKoncova(dia, datum, mkn);
}

} // namespace hx::desk::zadanky
