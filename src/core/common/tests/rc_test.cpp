// Tests of birth numbers, insured numbers, ages and age texts.
#include "core/common/HX_U_FCE_RC.h"

#include "tisk.h"

#include <gtest/gtest.h>

namespace {

TDateTime den(int r, int m, int d) { return TDateTime::fromDate(r, m, d); }

// A ten-digit number of the date pairs whose ten digits are a multiple of 11 (or, with `modulo`
// other than 0, leave that remainder).
QString rc10(const char *datum6, int modulo = 0) {
  for (int poradi = 123; poradi < 999; ++poradi) {
    const QString devet = QString::fromLatin1(datum6) + QString::number(poradi);
    for (int c = 0; c <= 9; ++c) {
      const QString cislo = devet + QString::number(c);
      if (cislo.toLongLong() % 11 == modulo)
        return cislo;
    }
  }
  return QString();
}

// A ten-digit number whose first nine digits leave 10 modulo 11 and whose check digit is 0.
QString rc10Vyjimka(const char *datum6) {
  for (int poradi = 100; poradi < 999; ++poradi) {
    const QString devet = QString::fromLatin1(datum6) + QString::number(poradi);
    if (devet.toLongLong() % 11 == 10)
      return devet + QLatin1Char('0');
  }
  return QString();
}

QStringList zpravyRC(const QString &rc, bool *ok = nullptr) {
  QStringList zpravy{QStringLiteral("stará zpráva")};
  const bool v = ZkontrolujRodneCislo(rc, zpravy);
  if (ok)
    *ok = v;
  return zpravy;
}

const QString Chybne = QStringLiteral("Chybné rodné číslo");
const QString Modulo = QStringLiteral("Chyba při kontrole modulo 11");

TEST(RodneCislo, Dekodovani) {
  struct Pripad {
    QString rc;
    QDate datum; // invalid: no date
    const char *pohlavi;
  };
  const Pripad pripady[] = {
      {rc10("850305"), QDate(1985, 3, 5), "M"},
      {rc10("855305"), QDate(1985, 3, 5), "F"},
      {rc10("852305"), QDate(1985, 3, 5), "M"},  // + 20 since 2004
      {rc10("857305"), QDate(1985, 3, 5), "F"},  // + 70 since 2004
      {rc10("043205"), QDate(2004, 12, 5), "M"},
      {QStringLiteral("500305123"), QDate(1950, 3, 5), "M"},
      {QStringLiteral("600305123"), QDate(1860, 3, 5), "M"},
      {QStringLiteral("502305123"), QDate(), ""}, // no + 20 in nine-digit numbers
      {rc10("250101"), QDate(2025, 1, 1), "M"},
      {QStringLiteral("  8503551234 "), QDate(1985, 3, 5), "M"}, // day + 50; blanks around
      {rc10("850230"), QDate(), "M"},
      {QStringLiteral("85a305"), QDate(), ""},
      {QStringLiteral("85030"), QDate(), ""},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.rc.toStdString());
    TDateTime d(7.0);
    EXPECT_EQ(ZjistiDatumNarozeni(p.rc, d), p.datum.isValid());
    if (p.datum.isValid())
      EXPECT_EQ(d.toDate(), p.datum);
    else
      EXPECT_TRUE(d.isNull());
    EXPECT_EQ(ZjistiPohlaviRC(p.rc.trimmed()), QString::fromLatin1(p.pohlavi));
  }
}

TEST(RodneCislo, Kontrola) {
  struct Pripad {
    QString rc;
    bool ok;
    QStringList zpravy;
  };
  const Pripad pripady[] = {
      {rc10("850305"), true, {}},
      {rc10("855305"), true, {}},
      {rc10("852305"), true, {}},
      {rc10("857305"), true, {}},
      {rc10("850305", 3), false, {Modulo}},
      {QStringLiteral("502305123"), false, {Chybne}},
      {QStringLiteral("859305123"), false, {Chybne}},
      {QStringLiteral("500305123"), true, {}},
      {rc10("850230"), false, {Chybne}},
      {rc10("850230", 5), false, {Chybne, Modulo}},
      {QStringLiteral("85030A1234"), false, {Chybne}},
      {QStringLiteral(" 8503051234"), false, {Chybne}},
      {rc10("850305") + QStringLiteral("   "), true, {}},
      // Before 1985 a remainder of 10 went with the check digit 0; from 1985 on it is an error.
      {rc10Vyjimka("800101"), true, {}},
      {rc10Vyjimka("845101"), true, {}},
      {rc10Vyjimka("850101"), false, {Modulo}},
      {rc10Vyjimka("900101"), false, {Modulo}},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.rc.toStdString());
    bool ok = false;
    EXPECT_EQ(zpravyRC(p.rc, &ok), p.zpravy);
    EXPECT_EQ(ok, p.ok);
  }
}

TEST(RodneCislo, VarovaniStari) {
  const int vek = SpocitejVek(den(1860, 3, 5), TDateTime::today());
  bool ok = true;
  EXPECT_EQ(zpravyRC(QStringLiteral("600305123"), &ok),
            QStringList{QStringLiteral("Pozor, vypočtené stáří pacienta k dnešnímu dni - %1 let! Rodné číslo je "
                                       "formálně správně.")
                            .arg(vek)});
  EXPECT_FALSE(ok);
}

TEST(RodneCislo, CisloPojistence) {
  QStringList z{QStringLiteral("x")};
  EXPECT_TRUE(ZkontrolujCisloPojistence(QStringLiteral("8590123456"), QString(), z));
  EXPECT_TRUE(z.isEmpty());
  const QString rc = rc10("850305");
  EXPECT_TRUE(ZkontrolujCisloPojistence(rc, rc, z));
  EXPECT_TRUE(z.isEmpty());
  EXPECT_FALSE(ZkontrolujCisloPojistence(rc, rc10("850306"), z));
  EXPECT_EQ(z, QStringList{QStringLiteral("Číslo pojištěnce je odlišné od rodného čísla")});
  EXPECT_FALSE(ZkontrolujCisloPojistence(QStringLiteral("85x"), QString(), z));
  EXPECT_EQ(z, QStringList{QStringLiteral("Chybné číslo pojištěnce")});
  EXPECT_FALSE(ZkontrolujCisloPojistence(rc10("850230", 5), QString(), z));
  EXPECT_EQ(z, (QStringList{QStringLiteral("Chybné číslo pojištěnce"), Modulo}));
  EXPECT_FALSE(ZkontrolujCisloPojistence(QStringLiteral("600305123"), QString(), z));
  ASSERT_EQ(z.size(), 1);
  EXPECT_TRUE(z[0].endsWith(QStringLiteral(" let! Číslo pojištěnce je formálně správně.")));
}

TEST(Vek, CeleRoky) {
  struct Pripad {
    TDateTime narozeni, kDatu;
    int vek;
  };
  const Pripad pripady[] = {
      {den(1985, 3, 5), den(2024, 3, 5), 39},  // the birthday counts
      {den(1985, 3, 5), den(2024, 3, 4), 38},
      {den(2000, 3, 1), den(2001, 3, 1), 1},   // after February of a leap year
      {den(2000, 3, 1), den(2001, 2, 28), 0},
      {den(2001, 3, 1), den(2004, 3, 1), 3},   // reference in a leap year
      {den(2001, 12, 31), den(2004, 12, 31), 3},
      {den(2000, 2, 29), den(2001, 2, 28), 0}, // 29 February is reached on 1 March
      {den(2000, 2, 29), den(2001, 3, 1), 1},
      {den(2000, 2, 29), den(2004, 2, 29), 4},
      {den(2024, 3, 5), den(2024, 3, 5), 0},
      {den(2025, 3, 5), den(2024, 3, 5), 0},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.narozeni.toString().toStdString() + " " + p.kDatu.toString().toStdString());
    EXPECT_EQ(SpocitejVek(p.narozeni, p.kDatu), p.vek);
  }
  const QString rc = rc10("850305");
  EXPECT_EQ(ZjistiVekRC(rc, den(2024, 3, 5)), SpocitejVek(den(1985, 3, 5), den(2024, 3, 5)));
  EXPECT_EQ(ZjistiVekRC(rc, den(2024, 3, 5)), 39);
  EXPECT_EQ(ZjistiVekRC(QStringLiteral("851305123"), den(2024, 3, 5)), 0);
  EXPECT_EQ(ZjistiVekRC(rc, den(1980, 1, 1)), 0);
}

TEST(Vek, Presne) {
  EXPECT_DOUBLE_EQ(SpocitejVekPresne(den(2020, 3, 5), den(2021, 3, 5)), 1.0);
  EXPECT_DOUBLE_EQ(SpocitejVekPresne(den(2020, 3, 5), den(2021, 3, 5).addDays(73)), 1.2);
  EXPECT_DOUBLE_EQ(SpocitejVekPresne(den(2024, 3, 5), den(2024, 3, 5)), 0.0);
}

TEST(Vek, Text) {
  struct Pripad {
    TDateTime narozeni, kDatu;
    const char *text;
  };
  const Pripad pripady[] = {
      {den(2024, 3, 10), den(2024, 3, 25), "15 dnů"},
      {den(2024, 1, 31), den(2024, 2, 29), "1 měsíc"},
      {den(2020, 3, 5), den(2024, 3, 4), "3 roky 11 měsíců"},
      {den(2020, 3, 5), den(2021, 3, 5), "1 rok"},
      {den(2020, 3, 5), den(2020, 3, 5), ""},
      {den(2024, 3, 10), den(2024, 3, 11), "1 den"},
      {den(2024, 3, 10), den(2024, 3, 14), "4 dny"},
      {den(2024, 1, 10), den(2024, 3, 11), "2 měsíce"},
      {den(2018, 1, 10), den(2024, 7, 11), "6 let 6 měsíců"},
      {den(2019, 1, 10), den(2024, 1, 10), "5 let"},
      {den(2024, 4, 30), den(2024, 5, 30), "1 měsíc"},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.text);
    EXPECT_EQ(SestavTextVeku(p.narozeni, p.kDatu), QString::fromUtf8(p.text));
  }
}

TEST(RodneCislo, ZobrazeniProTisk) {
  EXPECT_EQ(FormatujRodneCislo(QStringLiteral("8503051234")), QStringLiteral("85 03 05/1234"));
  EXPECT_EQ(FormatujRodneCislo(QStringLiteral(" 500305123 ")), QStringLiteral("50 03 05/123"));
  EXPECT_EQ(FormatujRodneCisloMezery(QStringLiteral("8503051234")), QStringLiteral("85 03 05 / 1234"));
  EXPECT_EQ(FormatujRodneCislo(QStringLiteral("8503051")), QStringLiteral("85 03 05"));
  EXPECT_EQ(FormatujRodneCislo(QStringLiteral("850")), QStringLiteral("85"));
  EXPECT_EQ(FormatujRodneCislo(QString()), QString());
}

} // namespace
