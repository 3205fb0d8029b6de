// Insurer codebooks: records against their tables, the loaders in point and interval mode, the newest
// diagnosis period, the diagnosis leaf test and the version register.
#include "core/data/records_vzp.h"

#include "codebook_fixture.h"

#include <functional>

namespace {

using hx::testing::den;
using hx::testing::kOtevreno;

class Vzp : public hx::testing::CodebookSuite {};

/// A loader that reads code K1 at 1.3.2024 and hands back one text member of the row found.
template <class Rec> std::function<bool(QString &)> nactiK1(bool (*nacti)(Rec &), QString Rec::*pole) {
  return [=](QString &hodnota) {
    Rec rec;
    rec.kod = "K1";
    rec.datz = den(1, 3, 2024);
    const bool ok = nacti(rec);
    hodnota = rec.*pole;
    return ok;
  };
}

TEST_F(Vzp, RecordsAgreeWithTheirTables) {
  roundTrip<TRec_CisVYK>(&NaplnRec_CisVYK);
  roundTrip<TRec_CisSVY>(&NaplnRec_CisSVY);
  roundTrip<TRec_CisDOP>(&NaplnRec_CisDOP);
  roundTrip<TRec_CisODB>(&NaplnRec_CisODB);
  roundTrip<TRec_CisMKN>(&NaplnRec_CisMKN);
  roundTrip<TRec_CisHVL>(&NaplnRec_CisHVL);
  roundTrip<TRec_CisNLEKY>(&NaplnRec_CisNLEKY);
  roundTrip<TRec_CisIVL>(&NaplnRec_CisIVL);
  roundTrip<TRec_CisPZT>(&NaplnRec_CisPZT);
  roundTrip<TRec_CisSTO>(&NaplnRec_CisSTO);
  roundTrip<TRec_CisFON>(&NaplnRec_CisFON);
  roundTrip<TRec_CisDPECE>(&NaplnRec_CisDPECE);
  roundTrip<TRec_CisAMBULEKY>(&NaplnRec_CisAMBULEKY);
  EXPECT_EQ(hx::data::recordsVzp().size(), 13);
}

TEST_F(Vzp, EveryLoaderReadsTheRowValidAtTheDate) {
  const struct {
    const char *tabulka;
    const char *sloupec;
    std::function<bool(QString &)> nacti;
  } pripady[] = {
      {"CisVZP_Vykony", "naz", nactiK1(&NactiRec_CisVYK, &TRec_CisVYK::naz)},
      {"CisVZP_Stomagvy", "naz", nactiK1(&NactiRec_CisSVY, &TRec_CisSVY::naz)},
      {"CisVZP_Doprava", "naz", nactiK1(&NactiRec_CisDOP, &TRec_CisDOP::naz)},
      {"CisVZP_Odbornosti", "naz", nactiK1(&NactiRec_CisODB, &TRec_CisODB::naz)},
      {"CisVZP_Diagnozy", "naz", nactiK1(&NactiRec_CisMKN, &TRec_CisMKN::naz)},
      {"CisVZP_HVLP", "naz", nactiK1(&NactiRec_CisHVL, &TRec_CisHVL::naz)},
      {"CisVZP_IVLP", "naz", nactiK1(&NactiRec_CisIVL, &TRec_CisIVL::naz)},
      {"CisVZP_PZT", "naz", nactiK1(&NactiRec_CisPZT, &TRec_CisPZT::naz)},
      {"CisVZP_STO", "naz", nactiK1(&NactiRec_CisSTO, &TRec_CisSTO::naz)},
      {"CisVZP_VydFondy", "naz", nactiK1(&NactiRec_CisFON, &TRec_CisFON::naz)},
      {"CisVZP_DruhyPece", "vyznam", nactiK1(&NactiRec_CisDPECE, &TRec_CisDPECE::vyznam)},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.tabulka);
    sql(QStringLiteral("delete from %1").arg(p.tabulka));
    sql(QStringLiteral("insert into %1 (kod, datz, datu, %2) values ('K1', ?, ?, 'starý'), ('K1', ?, ?, 'nový'), "
                       "('K2', ?, ?, 'jiný')")
            .arg(p.tabulka, p.sloupec),
        {d(1, 1, 2023), d(29, 2, 2024), d(1, 3, 2024), kOtevreno.toDateTime(), d(1, 1, 2000), kOtevreno.toDateTime()});
    QString hodnota;
    ASSERT_TRUE(p.nacti(hodnota));
    EXPECT_EQ(hodnota, "nový");
  }
}

TEST_F(Vzp, PointAndIntervalModes) {
  sql("delete from CisVZP_Vykony");
  sql("insert into CisVZP_Vykony (kod, datz, datu, naz, bod) values "
      "('A', ?, ?, 'první', 10), ('A', ?, ?, 'druhý', 20), "
      "('MEZ', ?, ?, 'x', 1), ('MEZ', ?, ?, 'y', 1), "
      "('PREK', ?, ?, 'x', 1), ('PREK', ?, ?, 'y', 1), "
      "('JED', ?, ?, 'x', 1)",
      {d(1, 1, 2024), d(30, 6, 2024), d(1, 7, 2024), d(31, 12, 2024), d(1, 1, 2024), d(30, 6, 2024), d(2, 7, 2024),
       d(31, 12, 2024), d(1, 1, 2024), d(30, 6, 2024), d(30, 6, 2024), d(31, 12, 2024), d(1, 1, 2024),
       d(31, 12, 2024)});
  const struct {
    const char *kod;
    TDateTime datz, datu;
    bool vysledek;
    const char *naz; // the name read in point mode; nullptr: the record stays as it was
  } pripady[] = {
      {"A", den(1, 7, 2024), {}, true, "druhý"},
      {"A", den(30, 6, 2024), {}, true, "první"},
      {"A", den(15, 8, 2024), den(1, 8, 2024), true, "druhý"}, // datu before datz: point mode
      {"A", den(1, 1, 2025), {}, false, nullptr},
      {"A", den(1, 1, 2024), den(31, 12, 2024), true, nullptr},
      {"A", den(1, 3, 2024), den(31, 10, 2024), true, nullptr},
      {"A", den(1, 1, 2023), den(31, 12, 2024), false, nullptr},
      {"MEZ", den(1, 1, 2024), den(31, 12, 2024), false, nullptr},
      {"PREK", den(1, 1, 2024), den(31, 12, 2024), false, nullptr},
      {"JED", den(1, 2, 2024), den(1, 3, 2024), true, nullptr},
      {"JED", den(1, 2, 2024), kOtevreno, false, nullptr},
      {"A'B", den(1, 7, 2024), {}, false, nullptr},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(std::string(p.kod) + " " + p.datz.toString().toStdString() + "-" + p.datu.toString().toStdString());
    TRec_CisVYK rec;
    rec.kod = p.kod;
    rec.datz = p.datz;
    rec.datu = p.datu;
    rec.naz = "volající";
    rec.ome = "Z";
    EXPECT_EQ(NactiRec_CisVYK(rec), p.vysledek);
    if (p.naz) {
      EXPECT_EQ(rec.naz, p.naz);
      EXPECT_TRUE(rec.ome.isEmpty()); // the whole row replaced the record
      EXPECT_GT(rec.id, 0);
      continue;
    }
    EXPECT_EQ(rec.naz, "volající");
    EXPECT_EQ(rec.ome, "Z");
    EXPECT_EQ(rec.datz, p.datz);
    EXPECT_EQ(rec.datu, p.datu);
  }
}

TEST_F(Vzp, DiagnosisWithoutDateIsItsNewestPeriod) {
  sql("delete from CisVZP_Diagnozy");
  sql("insert into CisVZP_Diagnozy (kod, datz, datu, naz) values ('X01', ?, ?, 'starší'), ('X01', ?, ?, 'novější')",
      {d(1, 1, 2015), d(31, 12, 2019), d(1, 1, 2020), d(31, 12, 2022)});
  TRec_CisMKN rec;
  rec.kod = "X01";
  ASSERT_TRUE(NactiRec_CisMKN(rec)); // ended, yet the newest period
  EXPECT_EQ(rec.naz, "novější");
  EXPECT_EQ(rec.datz, den(1, 1, 2020));
  TRec_CisMKN dnes;
  dnes.kod = "X01";
  dnes.datz = den(1, 3, 2024);
  EXPECT_FALSE(NactiRec_CisMKN(dnes));
}

TEST_F(Vzp, DiagnosisLeafTest) {
  sql("delete from CisVZP_Diagnozy");
  const QVariant od = d(1, 1, 2020), po = kOtevreno.toDateTime(), davno = d(1, 1, 2000), konec = d(31, 12, 2010);
  sql("insert into CisVZP_Diagnozy (kod, datz, datu, naz) values "
      "('A01', ?, ?, 'tři znaky s podkódem'), ('A011', ?, ?, 'podkód jen v minulosti'), "
      "('A012', ?, ?, 'čtyři znaky s podkódem'), ('A0121', ?, ?, 'pět znaků'), "
      "('B02', ?, ?, 'tři znaky s platným podkódem'), ('B021', ?, ?, 'čtyři znaky bez podkódu'), "
      "('B03', ?, ?, 'tři znaky, jen pětiznakový podkód'), ('B0312', ?, ?, 'pět znaků')",
      {od, po, davno, konec, od, po, od, po, od, po, od, po, od, po, od, po});
  const struct {
    const char *kod;
    bool kontrolaDia5;
    bool vysledek;
  } pripady[] = {
      {"A01", false, false}, // a four-character sub-code of any period
      {"A01", true, false},
      {"B02", false, false}, // its sub-code B021 is valid now
      {"B03", false, true}, // only a sub-code of exactly four characters counts
      {"A012", false, true}, // five-character sub-codes count only with the flag
      {"A012", true, false},
      {"B021", true, true},
      {"A0121", true, true},
      {"C99", false, false}, // unknown code
      {"A0%", false, false},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(std::string(p.kod) + (p.kontrolaDia5 ? " s kontrolou" : ""));
    TRec_CisMKN rec;
    rec.kod = p.kod;
    rec.datz = den(1, 3, 2024);
    EXPECT_EQ(KontrolaDiagnozy(rec, p.kontrolaDia5), p.vysledek);
  }
  TRec_CisMKN pred;
  pred.kod = "B03";
  pred.datz = den(1, 3, 2019); // before the code's validity
  EXPECT_FALSE(KontrolaDiagnozy(pred, false));
}

TEST_F(Vzp, NewestVersionOfAKind) {
  sql("delete from CisVZP");
  sql("insert into CisVZP (typ, verze, datz, datu) values ('MKN', 1100, ?, ?), ('MKN', 1200, ?, ?), ('VYK', 900, ?, ?)",
      {d(1, 1, 2024), d(30, 6, 2024), d(1, 7, 2024), kOtevreno.toDateTime(), d(1, 1, 2024), kOtevreno.toDateTime()});
  qint32 verze = -1;
  TDateTime datz = den(1, 1, 1990);
  ASSERT_TRUE(ZjistiVerziCisVZP(nullptr, "MKN", verze, datz));
  EXPECT_EQ(verze, 1200);
  EXPECT_EQ(datz, den(1, 7, 2024));
  EXPECT_FALSE(ZjistiVerziCisVZP(nullptr, "DOP", verze, datz));
  EXPECT_EQ(verze, 0);
  EXPECT_TRUE(datz.isNull());
}

} // namespace
