// The checks of a request by tables of cases: the date of issue against the practice's tolerances, the main and the
// other diagnoses against the ICD-10 codebook (final codes, the fifth character, asterisk codes, ended codes).
#include "desk/requests/kontroly_zadanek.h"

#include "core/session/tests/sezeni_fixture.h"
#include "ui/infra/zprava.h"

#include <gtest/gtest.h>

namespace hx::desk::zadanky {
namespace {

// Runs the request checks on a small, known codebook and compares both the verdict and the
// messages they raise. SetUp diverts message boxes into zpravy and fills the codebook. The
// table-driven tests set the practice's parameters in dm, clear zpravy, call a check and compare
// the outcome with the row. Messages pile up in zpravy, so it has to be cleared before each call
// whose messages are compared.
class KontrolySuite : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    // Answers Ok in the user's place and keeps title and text joined by a colon, the form the
    // expected strings take. The lambda holds this, so it must not outlive the fixture.
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.titulek + QStringLiteral(": ") + z.text;
      return QMessageBox::Ok;
    };
    sql(QStringLiteral("delete from CisVZP_Diagnozy"));
    const QDate vcera = QDate::currentDate().addDays(-1);
    const auto kod = [](const char *k, const char *zna, QDate datu = QDate(9999, 12, 31)) {
      sql(QStringLiteral("insert into CisVZP_Diagnozy (kod, datz, datu, zna, naz) values (?, '2000-01-01', ?, ?, ?)"),
          {QString::fromLatin1(k), datu, QString::fromLatin1(zna), QStringLiteral("diagnóza ") + QLatin1String(k)});
    };
    // J06 and M545 have longer codes beneath them, while I10 has none and is therefore final at
    // three characters.
    for (const char *k : {"J06", "J060", "J069", "I10", "M545", "M5450", "M5459"})
      kod(k, "");
    kod("G630", "*");
    // Ends yesterday, so the code fails for today but passes for a request dated yesterday: the
    // last day still counts.
    kod("A01", "", vcera);
  }
  void TearDown() override {
    hx::ui::odpovedZpravy() = nullptr;
    SezeniSuite::TearDown();
  }
  QStringList zpravy;
};

TEST_F(KontrolySuite, DateOfIssueWithinTheTolerancesBothEndsIncluded) {
  dm.Rec_CasoveTolerance.CasovaToleranceZaznamuVzad = 3;
  dm.Rec_CasoveTolerance.CasovaToleranceZaznamuVpred = 0;
  const TDateTime dnes = TDateTime::fromDate(2025, 3, 20);
  struct Pripad {
    TDateTime datum;
    const char *zprava;
  };
  const Pripad pripady[] = {
      {dnes, nullptr},
      {dnes.addDays(-3), nullptr},
      {TDateTime::fromDateTime(QDate(2025, 3, 17), QTime(23, 59)), nullptr},
      {dnes.addDays(-4), "Chyba zadaných údajů: Chybně zadaný datum vystavení žádanky!"},
      {dnes.addDays(1), "Chyba zadaných údajů: Chybně zadaný datum vystavení žádanky!"},
      {TDateTime(), "Chyba zadaných údajů: Datum vystavení žádanky musí být vyplněn!"},
  };
  for (const Pripad &p : pripady) {
    zpravy.clear();
    // The reference moment is 7:00, yet midnight of 17 March passes, 79 hours earlier: whole days
    // are compared, not hours.
    EXPECT_EQ(KontrolaDatumuZadanky(p.datum, TDateTime::fromDateTime(QDate(2025, 3, 20), QTime(7, 0))), p.zprava == nullptr)
        << p.datum.toString().toStdString();
    EXPECT_EQ(zpravy, p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList());
  }
  // With the tolerances reset, the day itself passes and the day before is refused.
  dm.Rec_CasoveTolerance = {};
  EXPECT_TRUE(KontrolaDatumuZadanky(dnes, dnes));
  EXPECT_FALSE(KontrolaDatumuZadanky(dnes.addDays(-1), dnes));
}

// Each row goes through both checks. An empty code and the asterisk code G630 fail only as the
// main diagnosis.
TEST_F(KontrolySuite, DiagnosesMainAndOptional) {
  const TDateTime dnes = TDateTime::today();
  struct Pripad {
    const char *kod;
    bool dia5;
    TDateTime datum;
    const char *hlavni;   ///< the main diagnosis's message, null when it passes
    const char *nepovinna; ///< the other diagnosis's
  };
  const char *neexistuje = "Zadaná diagnóza neexistuje!";
  const char *nelze = "Zadaná diagnóza nemůže být použita!";
  const Pripad pripady[] = {
      {"", true, dnes, "Diagnóza musí být vyplněná!", nullptr},
      {"I10", true, dnes, nullptr, nullptr},
      {"J069", true, dnes, nullptr, nullptr},
      {"J06", true, dnes, nelze, nelze},
      {"M545", true, dnes, nelze, nelze},
      {"M545", false, dnes, nullptr, nullptr},
      {"M5459", true, dnes, nullptr, nullptr},
      {"G630", true, dnes, "Nepřípustné použití zadané diagnózy (dvojí klasifikační schéma)!", nullptr},
      {"A01", true, dnes, neexistuje, neexistuje},
      {"A01", true, dnes.addDays(-1), nullptr, nullptr},
      {"X99", true, dnes, neexistuje, neexistuje},
  };
  for (const Pripad &p : pripady) {
    dm.Rec_Param_DokPoj.KontrolaDia5 = p.dia5;
    const QString kod = QString::fromLatin1(p.kod);
    zpravy.clear();
    EXPECT_EQ(KontrolaDiagnozyZadanky(kod, p.datum), p.hlavni == nullptr) << p.kod;
    EXPECT_EQ(zpravy, p.hlavni ? QStringList{QStringLiteral("Chyba zadaných údajů: ") + QString::fromUtf8(p.hlavni)} : QStringList())
        << p.kod;
    // Emptied again, or the main check's message would be counted against the second check.
    zpravy.clear();
    EXPECT_EQ(KontrolaNepovinneDiagnozyZadanky(kod, p.datum), p.nepovinna == nullptr) << p.kod;
    EXPECT_EQ(zpravy.size(), p.nepovinna ? 1 : 0) << p.kod;
  }
}

TEST_F(KontrolySuite, NoDefaultDiagnosisWithoutTheDesksDailyNote) {
  // A marker value shows that a false result leaves the caller's text untouched.
  QString dia = QStringLiteral("nezměněna");
  EXPECT_FALSE(ZjistiVychoziDiagnozuZadanky(dia));
  EXPECT_EQ(dia, QStringLiteral("nezměněna"));
}

} // namespace
} // namespace hx::desk::zadanky
