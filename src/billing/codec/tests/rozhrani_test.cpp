// The release table: validity and switch windows, version texts, and the layout each release writes.
#include "billing/codec/datove_rozhrani.h"
#include "billing/codec/kdav_01.h"
#include "billing/codec/kdav_03.h"
#include "billing/codec/kdav_12_14.h"
#include "billing/codec/kdav_34_36.h"
#include "billing/codec/kdav_davka.h"

#include <gtest/gtest.h>

namespace {

using namespace hx::billing::kdav;

TDateTime den(int y, int m, int d) { return TDateTime::fromDate(y, m, d); }

TEST(DatoveRozhrani, ValidityWindowsIncludeBothEnds) {
  EXPECT_TRUE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR62_012015, den(2015, 12, 31)));
  EXPECT_TRUE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR62_012015, den(2015, 1, 1)));
  EXPECT_FALSE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR62_012015, den(2016, 1, 1)));
  EXPECT_TRUE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR62_072024, den(2025, 1, 15)));
  EXPECT_TRUE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR62_012025, den(2025, 1, 15)));
  EXPECT_FALSE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR62_072024, den(2025, 1, 16)));
  EXPECT_FALSE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR6, den(2006, 7, 1)));
  EXPECT_TRUE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR6, den(1999, 1, 1)));
  EXPECT_TRUE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR62_012025, den(2099, 12, 31)));
  // The release published without a validity fills the gap between its neighbours.
  EXPECT_FALSE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR62_032022, den(2022, 2, 28)));
  EXPECT_TRUE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR62_032022, den(2022, 3, 1)));
  EXPECT_TRUE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR62_032022, den(2023, 12, 31)));
  EXPECT_FALSE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR62_032022, den(2024, 1, 1)));
  // A time of day does not move the day.
  EXPECT_TRUE(JeDatoveRozhraniPlatne(DatoveRozhrani_DR62_012015,
                                     TDateTime::fromDateTime(QDate(2015, 12, 31), QTime(23, 59))));
  // Every day since the first release has a valid release.
  for (QDate d(2005, 1, 1); d <= QDate(2026, 12, 31); d = d.addDays(1)) {
    bool nektere = false;
    for (int i = 0; i < TDatoveRozhrani_Count && !nektere; ++i)
      nektere = JeDatoveRozhraniPlatne(TDatoveRozhrani(i), TDateTime::fromDate(d));
    ASSERT_TRUE(nektere) << d.toString(Qt::ISODate).toStdString();
  }
}

TEST(DatoveRozhrani, SwitchWindowsEarlierRowWins) {
  EXPECT_EQ(NajdiPrechodDatovehoRozhrani(den(2018, 4, 12)), DatoveRozhrani_DR62_032018);
  EXPECT_EQ(NajdiPrechodDatovehoRozhrani(den(2018, 4, 16)), DatoveRozhrani_DR62_042018);
  EXPECT_EQ(NajdiPrechodDatovehoRozhrani(den(2018, 7, 12)), DatoveRozhrani_DR62_042018);
  EXPECT_EQ(NajdiPrechodDatovehoRozhrani(den(2018, 7, 16)), DatoveRozhrani_DR62_072018);
  EXPECT_EQ(NajdiPrechodDatovehoRozhrani(den(2013, 6, 1)), DatoveRozhrani_DR62_062013);
  EXPECT_EQ(NajdiPrechodDatovehoRozhrani(den(2014, 12, 31)), DatoveRozhrani_DR62_102014);
  EXPECT_EQ(NajdiPrechodDatovehoRozhrani(den(2025, 1, 31)), DatoveRozhrani_DR62_012025);
  EXPECT_EQ(NajdiPrechodDatovehoRozhrani(den(2022, 4, 30)), DatoveRozhrani_DR62_032022);
  EXPECT_FALSE(NajdiPrechodDatovehoRozhrani(den(2023, 6, 1)).has_value());
  EXPECT_FALSE(NajdiPrechodDatovehoRozhrani(den(2012, 6, 1)).has_value());
  EXPECT_FALSE(NajdiPrechodDatovehoRozhrani(den(2025, 2, 1)).has_value());
}

TEST(DatoveRozhrani, VersionTexts) {
  for (int i = 0; i <= 4; ++i)
    EXPECT_TRUE(TextVerzeDatovehoRozhrani(TDatoveRozhrani(i)).isEmpty()) << i;
  EXPECT_EQ(TextVerzeDatovehoRozhrani(DatoveRozhrani_DR62_012012), QStringLiteral("6.2.19"));
  EXPECT_EQ(TextVerzeDatovehoRozhrani(DatoveRozhrani_DR62_012014), QStringLiteral("6.2.24"));
  EXPECT_EQ(TextVerzeDatovehoRozhrani(DatoveRozhrani_DR62_102014), QStringLiteral("6.2.28"));
  EXPECT_EQ(TextVerzeDatovehoRozhrani(DatoveRozhrani_DR62_012025), QStringLiteral("6.2.46"));

  using P = std::pair<QString, QString>;
  EXPECT_EQ(verzeDavky(QStringLiteral("81"), DatoveRozhrani_DR62_012025),
            P(QStringLiteral("01s:6.2.46"), QStringLiteral("03s:6.2.46")));
  EXPECT_EQ(verzeDavky(QStringLiteral("98"), DatoveRozhrani_DR62_012012),
            P(QStringLiteral("01:6.2.19"), QStringLiteral("03:6.2.19")));
  EXPECT_EQ(verzeDavky(QStringLiteral("90"), DatoveRozhrani_DR62_012025),
            P(QStringLiteral("06:6.2.46"), QStringLiteral("03:6.2.46")));
  EXPECT_EQ(verzeDavky(QStringLiteral("36"), DatoveRozhrani_DR62_012025), P(QStringLiteral("36:6.2.46"), QString()));
  EXPECT_EQ(verzeDavky(QStringLiteral("98"), DatoveRozhrani_DR62_012010), P());
  EXPECT_EQ(verzeDavky(QStringLiteral("99"), DatoveRozhrani_DR62_012025), P());
}

// The line each release writes for the kinds with more than one layout, from minimal records.
struct Delky {
  int davka, vykon01, vykon01s, lecivo03, lecivo03s, doklad14, pomucka14, doklad34, doklad36, vykon36;
  char uhrada14;  ///< position 32 of the 14 header
  char konec34;   ///< the last character of the 34 header
};

Delky zapisPro(TDatoveRozhrani dr) {
  const TDateTime d = den(2024, 3, 1);
  Delky z{};

  TRec_KDAV_Davka_DR62_012012 h;
  std::tie(h.dvdr1, h.dvdr2) = verzeDavky(QStringLiteral("98"), dr);
  z.davka = int(hlavickaSVerzemi(h.dvdr1, h.dvdr2)
                    ? SestavVetuKDAVTXT_Davka_DR62_012012(PrevedKDAVNaKDAVTXT_Davka_DR62_012012(h)).veta.size()
                    : SestavVetuKDAVTXT_Davka(PrevedKDAVNaKDAVTXT_Davka(h)).veta.size());

  TRec_KDAV_Vykon_01s v;
  v.vdat = d;
  const bool novy = verzeVykonu01(dr) == VerzeVykonu01::DR62_072018;
  z.vykon01 = int((novy ? SestavVetuKDAVTXT_Vykon_01_DR62_072018(
                              PrevedKDAVNaKDAVTXT_Vykon_01_DR62_072018(TRec_KDAV_Vykon_01_DR62_072018{v}))
                        : SestavVetuKDAVTXT_Vykon_01(PrevedKDAVNaKDAVTXT_Vykon_01(v)))
                      .veta.size());
  z.vykon01s = int((novy ? SestavVetuKDAVTXT_Vykon_01s_DR62_072018(
                               PrevedKDAVNaKDAVTXT_Vykon_01s_DR62_072018(TRec_KDAV_Vykon_01s_DR62_072018{v}))
                         : SestavVetuKDAVTXT_Vykon_01s(PrevedKDAVNaKDAVTXT_Vykon_01s(v)))
                       .veta.size());

  TRec_KDAV_Lecivo_03_DR62_042012 l;
  l.ldat = d;
  switch (verzeLeciva03(dr)) {
  case VerzeLeciva03::DR6: z.lecivo03 = SestavVetuKDAVTXT_Lecivo_03_DR6(PrevedKDAVNaKDAVTXT_Lecivo_03_DR6(l)).veta.size(); break;
  case VerzeLeciva03::DR6_072006:
    z.lecivo03 = SestavVetuKDAVTXT_Lecivo_03_DR6_072006(PrevedKDAVNaKDAVTXT_Lecivo_03_DR6_072006(l)).veta.size();
    break;
  case VerzeLeciva03::DR62_072009:
    z.lecivo03 = SestavVetuKDAVTXT_Lecivo_03_DR62_072009(PrevedKDAVNaKDAVTXT_Lecivo_03_DR6_072006(l)).veta.size();
    break;
  case VerzeLeciva03::DR62_042012:
    z.lecivo03 = SestavVetuKDAVTXT_Lecivo_03_DR62_042012(PrevedKDAVNaKDAVTXT_Lecivo_03_DR62_042012(l)).veta.size();
    break;
  }
  TRec_KDAV_Lecivo_03s ls;
  ls.ldat = d;
  z.lecivo03s = int(verzeLeciva03s(dr) == VerzeLeciva03s::DR6
                        ? SestavVetuKDAVTXT_Lecivo_03s_DR6(PrevedKDAVNaKDAVTXT_Lecivo_03s_DR6(ls)).veta.size()
                        : SestavVetuKDAVTXT_Lecivo_03s_DR6_072006(PrevedKDAVNaKDAVTXT_Lecivo_03s_DR6_072006(ls)).veta.size());

  TRec_KDAV_Doklad_14_DR62_092021 f;
  f.fdat = f.fvyd = d;
  f.fhra = QStringLiteral("2");
  QByteArray f14;
  switch (verzeDokladu14(dr)) {
  case VerzeDokladu14::Zakladni: f14 = SestavVetuKDAVTXT_Doklad_14(PrevedKDAVNaKDAVTXT_Doklad_14(f)).veta; break;
  case VerzeDokladu14::DR62_062013:
    f14 = SestavVetuKDAVTXT_Doklad_14_DR62_062013(PrevedKDAVNaKDAVTXT_Doklad_14_DR62_062013(f)).veta;
    break;
  case VerzeDokladu14::DR62_012017:
    f14 = SestavVetuKDAVTXT_Doklad_14_DR62_012017(
              PrevedKDAVNaKDAVTXT_Doklad_14_DR62_012017(TRec_KDAV_Doklad_14_DR62_012017{f}))
              .veta;
    break;
  case VerzeDokladu14::DR62_092021:
    f14 = SestavVetuKDAVTXT_Doklad_14_DR62_092021(PrevedKDAVNaKDAVTXT_Doklad_14_DR62_092021(f)).veta;
    break;
  }
  z.doklad14 = int(f14.size());
  z.uhrada14 = f14.at(31);

  TRec_KDAV_Pomucka_14 m;
  switch (verzePomucky14(dr)) {
  case VerzePomucky14::Zakladni: z.pomucka14 = SestavVetuKDAVTXT_Pomucka_14(PrevedKDAVNaKDAVTXT_Pomucka_14(m)).veta.size(); break;
  case VerzePomucky14::DR62_012015:
    z.pomucka14 = SestavVetuKDAVTXT_Pomucka_14_DR62_012015(PrevedKDAVNaKDAVTXT_Pomucka_14_DR62_012015(m)).veta.size();
    break;
  case VerzePomucky14::DR62_102019:
    z.pomucka14 = SestavVetuKDAVTXT_Pomucka_14_DR62_102019(PrevedKDAVNaKDAVTXT_Pomucka_14_DR62_102019(m)).veta.size();
    break;
  }

  QByteArray t34;
  switch (verzeDokladu34(dr)) {
  case VerzeDokladu34::DR6: {
    TRec_KDAV_Doklad_34_DR6 t;
    t.tdut = d;
    t34 = SestavVetuKDAVTXT_Doklad_34_DR6(PrevedKDAVNaKDAVTXT_Doklad_34_DR6(t)).veta;
    break;
  }
  case VerzeDokladu34::DR62_072009: {
    TRec_KDAV_Doklad_34_DR62_072009 t;
    t.tdut = d;
    t34 = SestavVetuKDAVTXT_Doklad_34_DR62_072009(PrevedKDAVNaKDAVTXT_Doklad_34_DR62_072009(t)).veta;
    break;
  }
  case VerzeDokladu34::DR62_042018: {
    TRec_KDAV_Doklad_34_DR62_042018 t;
    t.tdut = d;
    t.ipac = true;
    t34 = SestavVetuKDAVTXT_Doklad_34_DR62_042018(PrevedKDAVNaKDAVTXT_Doklad_34_DR62_042018(t)).veta;
    break;
  }
  }
  z.doklad34 = int(t34.size());
  z.konec34 = t34.back();

  TRec_KDAV_Doklad_36_DR62_012010 j;
  switch (verzeDokladu36(dr)) {
  case VerzeDokladu36::DR6: z.doklad36 = SestavVetuKDAVTXT_Doklad_36_DR6(PrevedKDAVNaKDAVTXT_Doklad_36_DR6(j)).veta.size(); break;
  case VerzeDokladu36::DR62: z.doklad36 = SestavVetuKDAVTXT_Doklad_36_DR62(PrevedKDAVNaKDAVTXT_Doklad_36_DR62(j)).veta.size(); break;
  case VerzeDokladu36::DR62_012010:
    z.doklad36 = SestavVetuKDAVTXT_Doklad_36_DR62_012010(PrevedKDAVNaKDAVTXT_Doklad_36_DR62_012010(j)).veta.size();
    break;
  }

  switch (verzeVykonu36(dr)) {
  case VerzeVykonu36::DR6: {
    TRec_KDAV_Vykon_36_DR6 r;
    r.vdat = d;
    z.vykon36 = SestavVetuKDAVTXT_Vykon_36_DR6(PrevedKDAVNaKDAVTXT_Vykon_36_DR6(r)).veta.size();
    break;
  }
  case VerzeVykonu36::DR62_072009: {
    TRec_KDAV_Vykon_36_DR62_072009 r;
    r.vdat = d;
    z.vykon36 = SestavVetuKDAVTXT_Vykon_36_DR62_072009(PrevedKDAVNaKDAVTXT_Vykon_36_DR62_072009(r)).veta.size();
    break;
  }
  case VerzeVykonu36::DR62_012010: {
    TRec_KDAV_Vykon_36_DR62_012010 r;
    r.vdat = d;
    z.vykon36 = SestavVetuKDAVTXT_Vykon_36_DR62_012010(PrevedKDAVNaKDAVTXT_Vykon_36_DR62_012010(r)).veta.size();
    break;
  }
  case VerzeVykonu36::DR62_072024: {
    TRec_KDAV_Vykon_36_DR62_072024 r;
    r.vdat = d;
    z.vykon36 = SestavVetuKDAVTXT_Vykon_36_DR62_072024(PrevedKDAVNaKDAVTXT_Vykon_36_DR62_072024(r)).veta.size();
    break;
  }
  }
  return z;
}

// Expected from the release ranges of the interface description, range by range.
Delky ocekavane(int i) {
  Delky o{};
  o.davka = i <= 4 ? 62 : 88;
  o.vykon01 = i <= 18 ? 29 : 31;
  o.vykon01s = i <= 18 ? 33 : 35;
  o.lecivo03 = i == 0 ? 38 : i <= 5 ? 40 : 45;
  o.lecivo03s = i == 0 ? 42 : 44;
  o.doklad14 = i <= 7 ? 46 : i <= 24 ? 54 : 134;
  o.uhrada14 = i <= 14 ? '2' : ' ';
  o.pomucka14 = i <= 11 ? 17 : i <= 20 ? 19 : 20;
  o.doklad34 = i <= 2 ? 149 : 255;
  o.konec34 = i <= 17 ? ' ' : 'X';
  o.doklad36 = i <= 1 ? 51 : i <= 3 ? 59 : 68;
  o.vykon36 = i <= 2 ? 68 : i == 3 ? 122 : i <= 27 ? 177 : 176;
  return o;
}

TEST(DatoveRozhrani, EveryReleaseWritesItsLayouts) {
  for (int i = 0; i < TDatoveRozhrani_Count; ++i) {
    SCOPED_TRACE(NazevDatovehoRozhrani(TDatoveRozhrani(i)).toStdString());
    const Delky z = zapisPro(TDatoveRozhrani(i));
    const Delky o = ocekavane(i);
    EXPECT_EQ(z.davka, o.davka);
    EXPECT_EQ(z.vykon01, o.vykon01);
    EXPECT_EQ(z.vykon01s, o.vykon01s);
    EXPECT_EQ(z.lecivo03, o.lecivo03);
    EXPECT_EQ(z.lecivo03s, o.lecivo03s);
    EXPECT_EQ(z.doklad14, o.doklad14);
    EXPECT_EQ(z.uhrada14, o.uhrada14);
    EXPECT_EQ(z.pomucka14, o.pomucka14);
    EXPECT_EQ(z.doklad34, o.doklad34);
    EXPECT_EQ(z.konec34, o.konec34);
    EXPECT_EQ(z.doklad36, o.doklad36);
    EXPECT_EQ(z.vykon36, o.vykon36);
  }
  EXPECT_EQ(verzeLeciva03(DatoveRozhrani_DR62_072009), VerzeLeciva03::DR62_072009);
  EXPECT_EQ(verzeLeciva03(DatoveRozhrani_DR62_012012), VerzeLeciva03::DR62_072009);
  EXPECT_EQ(verzeLeciva03(DatoveRozhrani_DR62), VerzeLeciva03::DR6_072006);
}

TEST(DatoveRozhrani, ReaderChoosesTheLayoutByLength) {
  EXPECT_TRUE(jeHlavickaSVerzemi(88));
  EXPECT_FALSE(jeHlavickaSVerzemi(62));
  EXPECT_FALSE(jeHlavickaSVerzemi(87));
  EXPECT_EQ(verzeLeciva03ZDelky(38), VerzeLeciva03::DR6);
  EXPECT_EQ(verzeLeciva03ZDelky(40), VerzeLeciva03::DR6_072006);
  EXPECT_EQ(verzeLeciva03ZDelky(45), VerzeLeciva03::DR62_042012);
  EXPECT_FALSE(verzeLeciva03ZDelky(41).has_value());
  EXPECT_EQ(verzeLeciva03sZDelky(42), VerzeLeciva03s::DR6);
  EXPECT_EQ(verzeLeciva03sZDelky(44), VerzeLeciva03s::DR6_072006);
  EXPECT_FALSE(verzeLeciva03sZDelky(40).has_value());
}

} // namespace
