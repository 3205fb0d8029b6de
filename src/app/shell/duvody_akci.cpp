// What the main menu says of an action that is off for a reason of the session: why, and where it is set.
#include "app/shell/duvody_akci.h"

#include <QtCore/QDir>

namespace hx::shell {

QString duvodBezZmenyHesla(bool domena) {
  if (domena)
    return QStringLiteral("Změna hesla: heslo doménového účtu se mění v doméně, ne v programu.");
  // The server asks no password of such a login, so one set for it would never be used.
  return QStringLiteral("Změna hesla: při přihlášení účtem operačního systému ověřuje databázový server "
                        "uživatele podle účtu počítače, bez hesla programu; heslo se mění u účtu "
                        "operačního systému.");
}

QString duvodBezVolbyPracoviste(const QString &jedine) {
  if (jedine.isEmpty())
    return QStringLiteral("Volba pracoviště: uživatel nemá přiřazeno žádné pracoviště; přiřadíte "
                          "mu je v Číselníky → Uživatelé.");
  return QStringLiteral("Volba pracoviště: uživatel má přiřazeno jediné pracoviště (%1); další "
                        "pracoviště mu přiřadíte v Číselníky → Uživatelé.")
      .arg(jedine);
}

QString duvodBezVolbyPracovisteSpravy() {
  return QStringLiteral("Volba pracoviště: přihlášení jen ke správě uživatelů nemá pracoviště; pracoviště zvolíte "
                        "po novém přihlášení uživatelem, který je v Číselníky → Uživatelé.");
}

QString jakZapnoutMagma() {
  return QStringLiteral("Převod do účt. ev. MAGMA zapne soubor HX_MAGMA.xml v pracovní složce programu (%1) s "
                        "nastavením MAGMA: verze, mandant, klient, účet MD a účty středisek.")
      .arg(QDir::toNativeSeparators(QDir::currentPath()));
}

QString duvodBezCekarny() {
  return QStringLiteral("Čekárna: uživatel nemá přiřazenu žádnou čekárnu; čekárny se zakládají v Číselníky → Čekárny a "
                        "uživateli se přiřadí v Číselníky → Uživatelé → Oprava uživatele → stránka „Čekárny“.");
}

QString duvodBezPrehleduUctu() {
  return QStringLiteral("Účty, přímé úhrady: přehled účtů se otevírá jen v ladicím režimu programu (spuštěného s "
                        "přepínačem /ladeni); účty pacienta jsou na kartě pacienta, na stránce „Účty, cenové plány“.");
}

} // namespace hx::shell
