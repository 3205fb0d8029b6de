// The interface-version texts, the number masks and the offered service addresses of the organisation parameters.
#include "codebooks/practice/parametry_organizace.h"

#include "platform/registry.h"

namespace hx::ciselniky {

// Supplies the fixed texts of the organisation parameters and puts together the service addresses
// offered for them. The version list and the three mask builders depend on their arguments alone,
// while NabizeneAdresy reads the registry on each call, so its result follows the installation.
// The functions share no state and can be called in any order.
QStringList TextyDatovychRozhrani() {
  // The position is the ordinal, counted from 0: "DR 6" is 0 and "DR 6.2" is 2. A text put in the
  // middle would shift the meaning of those behind it, so a new version belongs at the end.
  return {QStringLiteral("DR 6"),
          QStringLiteral("DR 6 07/2006"),
          QStringLiteral("DR 6.2"),
          QStringLiteral("DR 6.2 07/2009"),
          QStringLiteral("DR 6.2 01/2010"),
          QStringLiteral("DR 6.2 01/2012 (DR 6.2.19) 1.1.2012 - 31.3.2012"),
          QStringLiteral("DR 6.2 04/2012 (DR 6.2.20) 1.4.2012 - 30.6.2012"),
          QStringLiteral("DR 6.2 07/2012 (DR 6.2.21) 1.7.2012 - 31.5.2013"),
          QStringLiteral("DR 6.2 06/2013 (DR 6.2.22) 1.6.2013 - 30.6.2013"),
          QStringLiteral("DR 6.2 07/2013 (DR 6.2.23) 1.7.2013 - 31.12.2013"),
          QStringLiteral("DR 6.2 01/2014 (DR 6.2.24) 1.1.2014 - 30.9.2014"),
          QStringLiteral("DR 6.2 10/2014 (DR 6.2.28) 1.10.2014 - 31.12.2014"),
          QStringLiteral("DR 6.2 01/2015 (DR 6.2.29) 1.1.2015 - 31.12.2015"),
          QStringLiteral("DR 6.2 01/2016 (DR 6.2.30) 1.1.2016 - 30.6.2016"),
          QStringLiteral("DR 6.2 06/2016 (DR 6.2.31) 1.7.2016 - 31.12.2016"),
          QStringLiteral("DR 6.2 01/2017 (DR 6.2.32) 1.1.2017 - 30.6.2017"),
          QStringLiteral("DR 6.2 07/2017 (DR 6.2.33) 1.7.2017 - 28.2.2018"),
          QStringLiteral("DR 6.2 03/2018 (DR 6.2.34) 1.3.2018 - 31.3.2018"),
          QStringLiteral("DR 6.2 04/2018 (DR 6.2.35) 1.4.2018 - 30.6.2018"),
          QStringLiteral("DR 6.2 07/2018 (DR 6.2.36) 1.7.2018 - 31.12.2018"),
          QStringLiteral("DR 6.2 01/2019 (DR 6.2.37) 1.1.2019 - 30.9.2019"),
          QStringLiteral("DR 6.2 10/2019 (DR 6.2.38) 1.10.2019 - 31.12.2019"),
          QStringLiteral("DR 6.2 01/2020 (DR 6.2.39) 1.1.2020 - 31.5.2020"),
          QStringLiteral("DR 6.2 06/2020 (DR 6.2.40) 1.6.2020 - 31.12.2020"),
          QStringLiteral("DR 6.2 01/2021 (DR 6.2.41) 1.1.2021 - 31.8.2021"),
          QStringLiteral("DR 6.2 09/2021 (DR 6.2.42) 1.9.2021 - 28.2.2022"),
          QStringLiteral("DR 6.2 03/2022 (DR 6.2.43) 1.3.2022 - 31.12.2023"),
          QStringLiteral("DR 6.2 01/2024 (DR 6.2.44) 1.1.2024 - 30.6.2024"),
          QStringLiteral("DR 6.2 07/2024 (DR 6.2.45) 1.7.2024 - 31.12.2024"),
          QStringLiteral("DR 6.2 01/2025 (DR 6.2.46) 1.1.2025")};
}

// The parts keep a fixed order and a part switched off leaves no gap: both flags with rozsah 4
// give "RRRRPOJXXXX", kodPoj alone with 2 gives "POJXX".
QString MaskaFaktury(bool rok, bool kodPoj, int rozsah) {
  // A negative count is raised to 0, which adds no digit places; with both flags off the mask is
  // then empty.
  return (rok ? QStringLiteral("RRRR") : QString()) + (kodPoj ? QStringLiteral("POJ") : QString()) +
         QString(qMax(rozsah, 0), QLatin1Char('X'));
}

// Spaces inside the prefix stay, only its ends are trimmed: " A " with the year and 3 gives
// "ARRRRXXX".
QString MaskaReceptu(const QString &prefix, bool rok, int rozsah) {
  return prefix.trimmed() + (rok ? QStringLiteral("RRRR") : QString()) + QString(qMax(rozsah, 0), QLatin1Char('X'));
}

// The four-digit year wins when both flags are set. Prefix "Z" with rokRR alone and rozsah 2 gives
// "ZRRXX".
QString MaskaZadanky(const QString &prefix, bool rokRRRR, bool rokRR, int rozsah) {
  return prefix.trimmed() + (rokRRRR ? QStringLiteral("RRRR") : rokRR ? QStringLiteral("RR") : QString()) +
         QString(qMax(rozsah, 0), QLatin1Char('X'));
}

// A kind without a host is left out, so a single result may be the production or the test address
// and its position does not tell which.
QStringList NabizeneAdresy(const QString &parametr) {
  QString cesta;
  // A prefix match, so numbered variants share one path; the other names must match exactly. A
  // parameter that matches none keeps an empty path and gets the bare host.
  if (parametr.startsWith(QLatin1String("eRpURL")))
    cesta = QStringLiteral("/cuer/");
  else if (parametr == QLatin1String("eNeschopURL"))
    cesta = QStringLiteral("/B2B/");
  else if (parametr == QLatin1String("eetURL"))
    cesta = QStringLiteral(":443/eet/services/EETServiceSOAP/v3");
  else if (parametr == QLatin1String("VZPB2BURL"))
    cesta = QStringLiteral("/B2BProxy/HttpProxy/");
  const hx::platform::Registry registr;
  const QString klic = QStringLiteral("SOFTWARE\\Tarvin\\HX\\AdresySluzeb");
  QStringList out;
  // The order here is the order of the offer, production before test. The value name is parametr
  // plus the suffix, as in "eetURL_Test".
  for (const char *druh : {"_Produkce", "_Test"}) {
    QString host = registr.readString(klic, parametr + QLatin1String(druh)).trimmed();
    // Each path brings its own leading slash or port, so slashes left on the host would be doubled
    // or stand before the port. A value of slashes alone ends up empty and is skipped below.
    while (host.endsWith(QLatin1Char('/')))
      host.chop(1);
    if (!host.isEmpty())
      out << host + cesta;
  }
  return out;
}

} // namespace hx::ciselniky
