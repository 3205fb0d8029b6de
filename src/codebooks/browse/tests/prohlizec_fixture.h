// The codebook browsers' suite: a signed-in session with the rights service, the register of open windows,
// an MDI area, every message box recorded and answered, and rows of the insurer's and the drug agency's
// codebooks built by the tests.
#pragma once

#include "codebooks/browse/okna_prohlizecu.h"
#include "codebooks/browse/prohlizec.h"
#include "codebooks/practice/tests/ciselnik_fixture.h"
#include "core/session/HX_U_DB01.h"
#include "ui/filtry/filtry.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"

namespace hx::prohlizece::testing {

using hx::ciselniky::testing::pockej;
using hx::ciselniky::testing::pis;
using hx::ciselniky::testing::poOtevreni;

inline TDateTime den(int d, int m, int r) { return TDateTime::fromDate(r, m, d); }

class ProhlizecSuite : public hx::ciselniky::testing::CiselnikSuite {
protected:
  static void SetUpTestSuite() {
    CiselnikSuite::SetUpTestSuite();
    static bool zapsano = false;
    if (!zapsano) {
      hx::prohlizece::RegistrujOknaProhlizecu();
      zapsano = true;
    }
  }
  void SetUp() override {
    CiselnikSuite::SetUp();
    // A fixed today, so that validities read the same on every day the tests run.
    hx::ui::filtr::kontextFiltru().dnes = [] { return den(15, 6, 2024); };
    dm.DatabaseVersionInt = VerzeNaCislo(QStringLiteral("1.92.2.1226"));
  }
  void TearDown() override {
    hx::ui::filtr::kontextFiltru().dnes = nullptr;
    CiselnikSuite::TearDown();
  }

  /// The signed-in user becomes one checked for rights, with the view right of these codes only.
  void jenPrava(const QStringList &kody) {
    dm.Rec_Akt_Uzivatel.kontrolaOpravneni = true;
    const QString ja = dm.Rec_Akt_Uzivatel.UserName;
    sql("delete from UsersOpravneni where username = ?", {ja});
    sql("insert into CisSkupinyOpravneni (kod, nazev) values ('CTENI', 'Čtení') on conflict do nothing");
    sql("delete from CisOpravneniSkupin where skupina = 'CTENI'");
    for (const QString &kod : kody)
      sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP) values ('CTENI', ?, '', 1)", {kod});
    sql("insert into UsersOpravneni (username, skupina) values (?, 'CTENI')", {ja});
    dmopr = std::make_unique<THX_F_DMOPR>();
    HX_F_DMOPR = dmopr.get();
    dmopr->zobrazChybu = [this](const QString &t, const QString &x) { zpravy.push_back({t, x}); };
  }

  /// A procedure valid from `od` to `do_` (ISO days).
  static qint32 vykon(const QString &kod, const QString &naz, const QString &od = "2020-01-01",
                      const QString &do_ = "9999-12-31", const QString &odb = "001") {
    QSqlRecord r;
    hx::data::prvniRadek(db(), "insert into CisVZP_Vykony (kod, datz, datu, naz, odb) values (?, ?, ?, ?, ?) returning id",
                         {kod, od, do_, naz, odb}, r);
    return r.value(0).toInt();
  }
  /// A row of any codebook table: the columns and their values.
  static QVariant radek(const QString &tabulka, const QStringList &sloupce, const QVariantList &hodnoty) {
    QStringList otazniky;
    for (int i = 0; i < sloupce.size(); ++i)
      otazniky << "?";
    QSqlRecord r;
    hx::data::prvniRadek(db(), QString("insert into %1 (%2) values (%3) returning id").arg(tabulka, sloupce.join(", "), otazniky.join(", ")),
                         hodnoty, r);
    return r.value(0);
  }
  /// The values of a column in the rows the window has read.
  static QStringList hodnoty(const TProhlizecCiselniku *okno, const QString &sloupec = "naz") {
    QStringList out;
    for (int i = 0; i < okno->Radky().pocet(); ++i)
      out << okno->Radky().hodnota(i, sloupec).toString();
    return out;
  }
};

} // namespace hx::prohlizece::testing
