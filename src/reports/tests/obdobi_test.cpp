// The reports' period box with the issue dates' kind between the months and the dates: each kind enables its
// own edits, is read from them and has its check point at its own end date.
#include "reports/obdobi_sestav.h"

#include <QtWidgets/QDateEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace {

using namespace hx::sestavy;

// Puts the period box on a bare widget, shows a settings struct in it, changes the edits as a user
// would, then reads them back and asks for the first faulty edit. PoleObdobi ties the box to any
// struct with these field names, and NactiObdobiMesicu writes through it into the struct. The
// tests read before each check, so the struct and the edits agree when the check runs.
struct Podminky {
  qint32 typ_vyberObdobi = 2;
  quint16 rok = 2026;
  quint8 mesicOd = 3;
  quint8 mesicDo = 3;
  QDate datumOd{2026, 3, 1};
  QDate datumDo{2026, 3, 31};
};

TEST(ObdobiSestav, TheIssueDatesKindHasItsOwnEditsReadingAndCheck) {
  QWidget okno;
  const TObdobiMesicu o = BoxObdobiMesicu(&okno, QStringLiteral("Platby v období"),
                                          QStringLiteral("Výběr dle data provedení výkonu"),
                                          QStringLiteral("Výběr dle data vystavení účtu"));
  ASSERT_TRUE(o.RB_DatumVystaveni && o.E_DatumVystaveniOd && o.E_DatumVystaveniDo);
  EXPECT_EQ(o.RB_DatumVystaveni->objectName(), QStringLiteral("RB_DatumVystaveni"));
  Podminky n;
  ZobrazObdobiMesicu(o, PoleObdobi(n));
  EXPECT_TRUE(o.RB_Datum->isChecked());
  EXPECT_EQ(o.E_DatumVystaveniDo->date(), QDate(2026, 3, 31)) << "both ranges show the same dates";

  struct Druh {
    QRadioButton *volba;
    qint32 typ;
    // The month kind has no date edits, and its null pointers send the loop to the branch that
    // expects no error.
    QDateEdit *od, *do_;
  } const druhy[] = {{o.RB_Obdobi, 0, nullptr, nullptr},
                     {o.RB_DatumVystaveni, 1, o.E_DatumVystaveniOd, o.E_DatumVystaveniDo},
                     {o.RB_Datum, 2, o.E_DatumOd, o.E_DatumDo}};
  for (const Druh &d : druhy) {
    d.volba->setChecked(true);
    EXPECT_EQ(o.E_Rok->isEnabled(), d.typ == 0) << d.typ;
    EXPECT_EQ(o.E_DatumVystaveniOd->isEnabled(), d.typ == 1) << d.typ;
    EXPECT_EQ(o.E_DatumOd->isEnabled(), d.typ == 2) << d.typ;
    if (d.od) {
      // Both starts first go back to dates before the common end of 31 March, then the chosen one
      // alone moves to 10 April. A read from the wrong pair would give 1 January or 1 February and
      // no error.
      o.E_DatumVystaveniOd->setDate(QDate(2026, 1, 1));
      o.E_DatumOd->setDate(QDate(2026, 2, 1));
      d.od->setDate(QDate(2026, 4, 10));
    }
    NactiObdobiMesicu(o, PoleObdobi(n), false);
    EXPECT_EQ(n.typ_vyberObdobi, d.typ);
    QString zprava;
    if (!d.od) {
      EXPECT_EQ(ChybaObdobiMesicu(o, PoleObdobi(n), zprava), nullptr);
      continue;
    }
    EXPECT_EQ(n.datumOd, QDate(2026, 4, 10)) << "read from the chosen kind's edits, " << d.typ;
    EXPECT_EQ(ChybaObdobiMesicu(o, PoleObdobi(n), zprava), d.do_) << d.typ;
    EXPECT_EQ(zprava, QStringLiteral("Datum do musí být větší nebo roven datumu od!"));
  }
}

TEST(ObdobiSestav, ABoxOfTwoKindsHasNoIssueDatesAndTakesASignedYear) {
  QWidget okno;
  const TObdobiMesicu o = BoxObdobiMesicu(&okno, QStringLiteral("Období"), QStringLiteral("Výběr dle data provedení výkonu"));
  EXPECT_EQ(o.RB_DatumVystaveni, nullptr);
  EXPECT_EQ(okno.findChild<QDateEdit *>(QStringLiteral("E_DatumVystaveniOd")), nullptr);
  // Without the issue dates the kinds are numbered differently: 1 now means the date range, which
  // is 2 in the box of three kinds.
  struct {
    qint32 typ_vyberObdobi = 1;
    qint16 rok = 2025;
    quint8 mesicOd = 5, mesicDo = 4;
    QDate datumOd{2025, 5, 2}, datumDo{2025, 5, 1};
  } n;
  ZobrazObdobiMesicu(o, PoleObdobi(n));
  EXPECT_TRUE(o.RB_Datum->isChecked());
  EXPECT_FALSE(o.E_MesicOd->isEnabled());
  QString zprava;
  NactiObdobiMesicu(o, PoleObdobi(n), true);
  EXPECT_EQ(ChybaObdobiMesicu(o, PoleObdobi(n), zprava), o.E_DatumDo);
  // The dates are still reversed, but with months chosen it is month 5 after month 4 that is
  // reported.
  o.RB_Obdobi->setChecked(true);
  NactiObdobiMesicu(o, PoleObdobi(n), true);
  EXPECT_EQ(n.rok, 2025);
  EXPECT_EQ(ChybaObdobiMesicu(o, PoleObdobi(n), zprava), o.E_MesicDo);
  EXPECT_EQ(zprava, QStringLiteral("Měsíc do musí být větší nebo roven měsíci od!"));
}

} // namespace
