// Fixtures of the sick-leave tests: the register's signed-in session with a doctor, diagnoses of two periods and a
// certificate filled as a new one would be.
#pragma once

#include "comm/services/HX_U_FCE_NESCHOPENKY.h"

#include "patients/register/tests/registr_fixture.h"

namespace hx::neschopenky::testing {

using hx::registr::testing::den;

class NeschopenkySuite : public hx::registr::testing::RegistrSuite {
protected:
  static void SetUpTestSuite() {
    RegistrSuite::SetUpTestSuite();
    // J06 is valid throughout; A09 only until the end of 2019.
    hx::data::spust(db(), QStringLiteral("insert into CisVZP_Diagnozy (kod, datz, datu, naz) values "
                                         "('J06', '2000-01-01', '9999-12-31', 'Akutní infekce horních cest'), "
                                         "('A09', '2000-01-01', '2019-12-31', 'Průjem')"));
  }

  void SetUp() override {
    RegistrSuite::SetUp();
    if (HasFatalFailure())
      return;
    for (const char *t : {"NeschopenkyUdalosti", "Neschopenky"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
  }

  /// A certificate that passes the checks of a new one.
  static TRec_Neschopenky vyplnena() {
    TRec_Neschopenky r;
    r.id = QUuid::createUuid();
    r.icp = QStringLiteral("12345678");
    r.dpnIcpe = QStringLiteral("12345");
    r.dpnDatumVystaveni = den(5, 3, 2024);
    r.cisloRozhodnutiIcpeDen = 1;
    r.cisloRozhodnuti = SestavCisloRozhodnuti(r.dpnIcpe, 1, r.dpnDatumVystaveni);
    r.pobytUlice = QStringLiteral("Dlouhá");
    r.pobytCisloPopisne = 40123;
    r.pobytObec = QStringLiteral("Praha");
    r.pobytPSC = QStringLiteral("11000");
    r.pobytKodStatu = QStringLiteral("CZ");
    r.zamestnaniNazevZamestnavatele = QStringLiteral("Stavby, s. r. o.");
    r.zamestnaniProfese = QStringLiteral("Zedník");
    r.dpnDatumNeschopenOd = den(4, 3, 2024);
    r.dpnKodDiagnozy = QStringLiteral("J06");
    return r;
  }

  /// Stores the certificate's numbering columns (what the drawing and the checks read).
  static void uloz(const QSqlDatabase &spojeni, const TRec_Neschopenky &r) {
    hx::data::spust(spojeni,
                    QStringLiteral("insert into Neschopenky (id, dpnIcpe, dpnDatumVystaveni, cisloRozhodnutiIcpeDen, "
                                   "cisloRozhodnuti, pobytCisloPopisne) values (?, ?, ?, ?, ?, ?)"),
                    {r.id.toString(QUuid::WithoutBraces), r.dpnIcpe, r.dpnDatumVystaveni.toDateTime(),
                     r.cisloRozhodnutiIcpeDen, r.cisloRozhodnuti, r.pobytCisloPopisne});
  }
};

} // namespace hx::neschopenky::testing
