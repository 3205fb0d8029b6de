// Names, addresses and one-line descriptions of patients, in the order of the user's options.
#include "ui/infra/HX_U_FCE_Pacient.h"

#include "core/data/UzivatelParametry.h"
#include "core/common/HX_U_FCE_RC.h"
#include "ui/infra/sluzby.h"

#include <QtCore/QStringList>

namespace hx::ui {

TPoradiUdaju poradiUdaju() {
  const TUzivatelParametry &p = UzivatelParametry();
  return TPoradiUdaju{p.PoradiJmenoPrijmeni, p.PoradiAdresa};
}

} // namespace hx::ui

QString SestavJmeno(const QString &titul, const QString &prijmeni, const QString &jmeno, const QString &titulZa) {
  return SestavJmeno(titul, prijmeni, jmeno, titulZa, hx::ui::poradiUdaju());
}

QString SestavAdresu(const QString &ulice, const QString &obec, const QString &psc) {
  return SestavAdresu(ulice, obec, psc, hx::ui::poradiUdaju());
}

QString SestavJmenoPacienta(const TRec_Kartoteka &pacient) {
  return SestavJmeno(pacient.titul, pacient.prijmeni, pacient.jmeno, pacient.titulZa);
}

QString PopisPacienta(const TRec_Kartoteka &pacient, TDateTime kDatu) {
  QStringList casti;
  casti << SestavJmenoPacienta(pacient);
  if (!pacient.datNar.isNull())
    casti << SestavTextVeku(pacient.datNar, kDatu);
  QString rc = FormatujRodneCislo(pacient.rodCis);
  if (!pacient.kodPoj.isEmpty())
    rc += QStringLiteral(" (poj. %1)").arg(pacient.kodPoj);
  casti << rc.trimmed();
  // The temporary stay is where the patient is found now.
  const bool prechodna = !pacient.pUlice.trimmed().isEmpty();
  const QString adresa = prechodna ? SestavAdresu(pacient.pUlice, pacient.pObec, pacient.pPSC)
                                   : SestavAdresu(pacient.tUlice, pacient.tObec, pacient.tPSC);
  if (!adresa.isEmpty())
    casti << QStringLiteral("(%1)").arg(adresa);
  if (!pacient.pTelefon.trimmed().isEmpty())
    casti << QStringLiteral("(tel. %1)").arg(pacient.pTelefon);
  else if (!pacient.tTelefon.trimmed().isEmpty())
    casti << QStringLiteral("(tel. %1)").arg(pacient.tTelefon);
  casti.removeAll(QString());
  return casti.join(QStringLiteral(", "));
}
