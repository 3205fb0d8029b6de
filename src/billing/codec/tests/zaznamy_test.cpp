// Every record kind and layout: the written line against a line composed by hand from the interface
// positions, the line read back into the same record, and the layout tables against the text records.
#include "billing/codec/kdav_01.h"
#include "billing/codec/kdav_03.h"
#include "billing/codec/kdav_05_06.h"
#include "billing/codec/kdav_12_14.h"
#include "billing/codec/kdav_34_36.h"
#include "billing/codec/kdav_80.h"
#include "billing/codec/kdav_davka.h"
#include "billing/codec/rozlozeni.h"
#include "billing/codec/tests/zaznamy_vzory.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace hx::billing::kdav::test;

class KdavZaznam : public ::testing::TestWithParam<Vzor> {};

TEST_P(KdavZaznam, WritesTheLineOfTheLayoutByteForByte) {
  const Vzor &v = GetParam();
  const QByteArray radek = v.zapis();
  EXPECT_EQ(radek.size(), v.delka);
  EXPECT_EQ(radek, v.ocekavano) << "written:  [" << radek.constData() << "]\nexpected: [" << v.ocekavano.constData()
                                << "]";
}

INSTANTIATE_TEST_SUITE_P(Layouts, KdavZaznam, ::testing::ValuesIn(vzory()),
                         [](const ::testing::TestParamInfo<Vzor> &i) { return std::string(i.param.rozlozeni); });

// The layouts that have a text-to-internal conversion.
class KdavZaznamZpet : public ::testing::TestWithParam<Vzor> {};

TEST_P(KdavZaznamZpet, ReadsTheLineBackIntoTheSameRecord) { GetParam().zpet(GetParam().ocekavano); }

std::vector<Vzor> ctene() {
  std::vector<Vzor> v;
  std::copy_if(vzory().begin(), vzory().end(), std::back_inserter(v), [](const Vzor &x) { return bool(x.zpet); });
  return v;
}

INSTANTIATE_TEST_SUITE_P(Layouts, KdavZaznamZpet, ::testing::ValuesIn(ctene()),
                         [](const ::testing::TestParamInfo<Vzor> &i) { return std::string(i.param.rozlozeni); });

TEST(KdavRozlozeni, TablesCoverTheirTextRecordsInDeclaredOrder) {
  std::set<std::string> nazvy;
  for (const hx::billing::kdav::Rozlozeni *r : hx::billing::kdav::vsechnaRozlozeni()) {
    SCOPED_TRACE(r->nazev);
    EXPECT_TRUE(nazvy.insert(r->nazev).second) << "layout listed twice";
    std::size_t posun = 0;
    for (const hx::billing::kdav::Pole &p : r->pole) {
      EXPECT_EQ(p.posun, posun) << p.nazev;
      posun += std::size_t(p.sirka) + 1;
    }
    EXPECT_EQ(posun, r->velikostTextu);
  }
  // Every layout has its sample in the table of written lines, and the lengths agree.
  for (const Vzor &v : vzory()) {
    EXPECT_TRUE(nazvy.count(v.rozlozeni)) << v.rozlozeni;
    nazvy.erase(v.rozlozeni);
  }
  EXPECT_TRUE(nazvy.empty()) << "layout without a sample: " << *nazvy.begin();
  for (const hx::billing::kdav::Rozlozeni *r : hx::billing::kdav::vsechnaRozlozeni()) {
    for (const Vzor &v : vzory()) {
      if (v.rozlozeni == std::string(r->nazev)) {
        EXPECT_EQ(r->delka, v.delka) << r->nazev;
      }
    }
  }
}

const hx::billing::kdav::Rozlozeni &rozlozeniVzoru(const Vzor &v) {
  const hx::billing::kdav::Rozlozeni *r = nullptr;
  for (const auto *x : hx::billing::kdav::vsechnaRozlozeni())
    r = std::string(x->nazev) == v.rozlozeni ? x : r;
  if (!r)
    throw std::logic_error(v.rozlozeni);
  return *r;
}

// Reads a spoiled line of the sample and expects it refused, naming the layout, the field and its
// position, with a message that shows no control character.
void odmitne(const Vzor &v, const QByteArray &radek, const char *pole, int pozice, const char *jak) {
  try {
    v.cti(radek);
    ADD_FAILURE() << v.rozlozeni << "." << pole << " " << jak << " was read: [" << radek.toPercentEncoding().constData()
                  << "]";
  } catch (const EKDAV_Chyba &e) {
    EXPECT_EQ(e.pole(), QLatin1String(pole)) << v.rozlozeni << " " << jak;
    EXPECT_EQ(e.pozice(), pozice) << v.rozlozeni << " " << jak;
    EXPECT_EQ(e.zaznam(), QLatin1String(v.rozlozeni));
    const QString zprava = e.zprava();
    EXPECT_FALSE(std::any_of(zprava.begin(), zprava.end(), [](QChar z) { return z.category() == QChar::Other_Control; }))
        << v.rozlozeni << "." << pole << " " << jak << ": " << zprava.toStdString();
  }
}

// The run-time engine over a bare table (the fuzz harness's) splits and joins as each layout's own
// conversions do: the sample line comes back whole, and a line cut short loses only what it lacks.
TEST(KdavRozlozeni, TheTableAloneSplitsAndJoinsEveryLayoutsLine) {
  for (const Vzor &v : vzory()) {
    const hx::billing::kdav::Rozlozeni &r = rozlozeniVzoru(v);
    std::vector<char> txt(r.velikostTextu);
    hx::billing::kdav::rozloz(r, v.ocekavano, txt.data());
    EXPECT_EQ(hx::billing::kdav::sestav(r, txt.data()), v.ocekavano) << v.rozlozeni;
    const hx::billing::kdav::Pole &posledni = r.pole.back();
    if (posledni.cteni == hx::billing::kdav::Cteni::JakJe && posledni.sirka > 1) {
      const QByteArray kratsi = v.ocekavano.left(v.ocekavano.size() - 1);
      hx::billing::kdav::rozloz(r, kratsi, txt.data());
      EXPECT_EQ(hx::billing::kdav::sestav(r, txt.data()), kratsi) << v.rozlozeni;
    }
  }
}

// Every reader of the import, over its own valid line spoiled in each number, date, time and flag
// field: letters there, a line cut inside the field, an impossible day. Each is refused naming the field.
TEST(KdavCteni, MalformedLinesAreRefusedNamingTheField) {
  using hx::billing::kdav::Cteni;
  int pripadu = 0;
  for (const Vzor &v : vzory()) {
    if (!v.cti)
      continue;
    int pozice = 1;
    for (const hx::billing::kdav::Pole &p : rozlozeniVzoru(v).pole) {
      const bool hodnota = p.cteni == Cteni::Cislo || p.cteni == Cteni::Desetinne || p.cteni == Cteni::Datum ||
                           p.cteni == Cteni::Cas;
      if (hodnota) {
        QByteArray pismena = v.ocekavano;
        pismena.replace(pozice - 1, p.sirka, QByteArray(p.sirka, 'x'));
        odmitne(v, pismena, p.nazev, pozice, "with letters");
        odmitne(v, v.ocekavano.left(pozice - 1 + p.sirka - 1), p.nazev, pozice, "cut short");
        pripadu += 2;
      }
      if (p.cteni == Cteni::Datum) {
        QByteArray den = v.ocekavano;
        den.replace(pozice - 1, 8, "31022024");
        odmitne(v, den, p.nazev, pozice, "on 31 February");
        ++pripadu;
      }
      pozice += p.sirka;
    }
  }
  EXPECT_GT(pripadu, 100);
}

// Every text field of every reader, with a control character at its end: a code takes none, free
// text (names, addresses, destinations) keeps a tab but no NUL. Numbers with a NUL are refused
// without the NUL in the message.
TEST(KdavCteni, ControlCharactersInCodesAndNulEverywhereAreRefused) {
  using hx::billing::kdav::Cteni;
  using hx::billing::kdav::Zapis;
  const struct {
    char bajt;
    const char *nazev;
    bool vTextu; ///< refused in free text too
  } znaky[] = {{'\0', "NUL", true}, {'\t', "TAB", false}, {'\x1b', "ESC", false}, {'\x7f', "DEL", false},
               {'\x81', "a byte the code page leaves undefined", false}};
  int pripadu = 0;
  for (const Vzor &v : vzory()) {
    if (!v.cti)
      continue;
    int pozice = 1;
    for (const hx::billing::kdav::Pole &p : rozlozeniVzoru(v).pole) {
      const bool text = p.cteni == Cteni::JakJe || p.cteni == Cteni::Orizni || p.cteni == Cteni::TypAdresy;
      const bool volny = p.zapis == Zapis::VlevoZkratit;
      for (const auto &z : znaky) {
        QByteArray radek = v.ocekavano;
        radek[pozice - 1 + p.sirka - 1] = z.bajt;
        if (text && (z.vTextu || !volny)) {
          odmitne(v, radek, p.nazev, pozice, z.nazev);
          ++pripadu;
        } else if (text) {
          EXPECT_NO_THROW(v.cti(radek)) << v.rozlozeni << "." << p.nazev << " " << z.nazev;
        } else if (p.cteni == Cteni::Cislo && z.bajt == '\0') {
          odmitne(v, radek, p.nazev, pozice, z.nazev);
        }
      }
      pozice += p.sirka;
    }
  }
  EXPECT_GT(pripadu, 500);
}

// A few characters beyond the layout are a later release's fields and are not read; a line of more
// than twice the layout is not a line of that kind.
TEST(KdavCteni, LinesFarLongerThanTheirLayoutAreRefused) {
  for (const Vzor &v : vzory()) {
    if (!v.cti)
      continue;
    const hx::billing::kdav::Rozlozeni &r = rozlozeniVzoru(v);
    EXPECT_NO_THROW(v.cti(v.ocekavano + QByteArray(v.delka, 'x'))) << v.rozlozeni;
    const int posledni = r.delka - r.pole.back().sirka + 1;
    odmitne(v, v.ocekavano + QByteArray(v.delka + 1, 'x'), r.pole.back().nazev, posledni, "far too long");
    odmitne(v, v.ocekavano + QByteArray(100000, '\0'), r.pole.back().nazev, posledni, "with a megabyte of NULs");
  }
}

TEST(KdavZaznamy, BatchHeaderInTheCommonShape) {
  const auto kratka = PrevedKDAVNaCommDavka_Davka(
      PrevedKDAVTXTNaKDAV_Davka(RozlozVetuKDAVTXT_Davka(najdi("Davka").ocekavano)));
  EXPECT_EQ(kratka.dtyp, QStringLiteral("98"));
  EXPECT_EQ(kratka.dcid, 42);
  EXPECT_TRUE(kratka.dvdr1.isEmpty());
  EXPECT_TRUE(kratka.dvdr2.isEmpty());
  const auto dlouha = PrevedKDAVNaCommDavka_Davka_DR62_012012(
      PrevedKDAVTXTNaKDAV_Davka_DR62_012012(RozlozVetuKDAVTXT_Davka_DR62_012012(najdi("Davka_DR62_012012").ocekavano)));
  EXPECT_EQ(dlouha.dvdr1, QStringLiteral("01s:6.2.46   "));
  EXPECT_EQ(dlouha.ddtyp, QStringLiteral("Z")); // from position 88, not from the first character of dvdr1
  EXPECT_EQ(dlouha.dfin, Currency::fromUnits(1234567, 8000));
}

TEST(KdavZaznamy, DatesNotSetAreBlankWhereTheFieldIsOptional) {
  TRec_KDAV_Doklad_06 e = PrevedKDAVTXTNaKDAV_Doklad_06(RozlozVetuKDAVTXT_Doklad_06(najdi("Doklad_06").ocekavano));
  e.edat = TDateTime();
  const QByteArray radek = SestavVetuKDAVTXT_Doklad_06(PrevedKDAVNaKDAVTXT_Doklad_06(e)).veta;
  EXPECT_EQ(radek.mid(65, 8), QByteArray(8, ' '));
  EXPECT_EQ(PrevedKDAVTXTNaKDAV_Doklad_06(RozlozVetuKDAVTXT_Doklad_06(radek)).edat, TDateTime());

  TRec_KDAV_Doklad_12 b;
  b.bdat = TDateTime::fromDate(2024, 3, 1);
  EXPECT_EQ(SestavVetuKDAVTXT_Doklad_12(PrevedKDAVNaKDAVTXT_Doklad_12(b)).veta.mid(39), QByteArray(8, ' '));
  TRec_KDAV_Doklad_14_DR62_092021 f;
  f.fdat = f.fvyd = TDateTime::fromDate(2024, 3, 1);
  EXPECT_EQ(SestavVetuKDAVTXT_Doklad_14_DR62_092021(PrevedKDAVNaKDAVTXT_Doklad_14_DR62_092021(f)).veta.mid(45, 8),
            QByteArray(8, ' '));
  // Where the date is the substance of the line, a missing one is refused.
  f.fvyd = TDateTime();
  try {
    PrevedKDAVNaKDAVTXT_Doklad_14_DR62_092021(f);
    FAIL();
  } catch (const EKDAV_Chyba &ch) {
    EXPECT_EQ(ch.pole(), QStringLiteral("fvyd"));
  }
}

// Days written one after another, among them days the writer keeps in one place of its store of day
// texts (512 days apart) and a day beyond the years a field can hold.
TEST(KdavZaznamy, EachDayIsWrittenAsItselfInAnyOrder) {
  const auto datum = [](TDateTime d) {
    TRec_KDAV_Vykon_01 v;
    v.typ = QStringLiteral("V");
    v.vdat = d;
    v.vkod = QStringLiteral("09513");
    return SestavVetuKDAVTXT_Vykon_01(PrevedKDAVNaKDAVTXT_Vykon_01(v)).veta.mid(1, 8);
  };
  const TDateTime prvni = TDateTime::fromDate(2024, 3, 1);
  const TDateTime dalsi = TDateTime::fromDate(2025, 7, 26); // 512 days later
  ASSERT_EQ(dalsi.days() - prvni.days(), 512);
  const std::pair<TDateTime, const char *> dny[] = {
      {prvni, "01032024"}, {dalsi, "26072025"}, {prvni, "01032024"}, {TDateTime::fromDate(1900, 1, 1), "01011900"},
      {TDateTime::fromDate(9999, 12, 31), "31129999"}, {dalsi, "26072025"}, {TDateTime::fromDate(2024, 2, 29), "29022024"}};
  for (const auto &[den, text] : dny)
    EXPECT_EQ(datum(den), QByteArray(text)) << text;
  // The day after the last one a field holds is refused, and the day in its place is still written right.
  const TDateTime mimo(TDateTime::OpenEndDays + 1);
  EXPECT_THROW(datum(mimo), EKDAV_Chyba);
  EXPECT_EQ(datum(TDateTime::fromDate(9999, 12, 31)), QByteArray("31129999"));
}

TEST(KdavZaznamy, ReferralHeaderLinesAsTheImportMeetsThem) {
  QByteArray radek = najdi("Doklad_06").ocekavano;
  // The final blank lost: read without error, `dtyp` empty.
  const auto bezKonce = PrevedKDAVTXTNaKDAV_Doklad_06(RozlozVetuKDAVTXT_Doklad_06(radek.left(99)));
  EXPECT_EQ(bezKonce.dtyp, QString());
  EXPECT_EQ(bezKonce.ecid, 1234570);
  // Blanks around the centre: trimmed in `evarz`, kept in `evar`.
  radek.replace(25, 6, " 1234 ");
  radek.replace(93, 6, " 4321 ");
  const auto e = PrevedKDAVTXTNaKDAV_Doklad_06(RozlozVetuKDAVTXT_Doklad_06(radek));
  EXPECT_EQ(e.evar, QStringLiteral(" 1234 "));
  EXPECT_EQ(e.evarz, QStringLiteral("4321"));
}

TEST(KdavZaznamy, AidPricesThatDoNotFitAreRefused) {
  TRec_KDAV_Pomucka_14 m;
  m.mfi1 = Currency::fromUnits(123456, 7800);
  EXPECT_THROW(PrevedKDAVNaKDAVTXT_Pomucka_14(m), EKDAV_Chyba);
  EXPECT_EQ(PrevedKDAVNaKDAVTXT_Pomucka_14_DR62_012015(m).mfi1.view(), " 123456.78");
  m.mfi1 = Currency::fromUnits(99999, 9900);
  EXPECT_EQ(PrevedKDAVNaKDAVTXT_Pomucka_14(m).mfi1.view(), "99999.99");
  TRec_KDAV_Pomucka_12 b;
  b.mfi1 = Currency::fromUnits(12345, 6700);
  try {
    PrevedKDAVNaKDAVTXT_Pomucka_12(b);
    FAIL();
  } catch (const EKDAV_Chyba &e) {
    EXPECT_EQ(e.pole(), QStringLiteral("mfi1"));
    EXPECT_EQ(e.pozice(), 9);
  }
  b.mfi1 = Currency::fromUnits(9999, 9900);
  EXPECT_EQ(PrevedKDAVNaKDAVTXT_Pomucka_12(b).mfi1.view(), "9999.99");
}

TEST(KdavZaznamy, DrugCodesByLayout) {
  TRec_KDAV_Lecivo_03 l;
  l.ldat = TDateTime::fromDate(2024, 3, 1);
  auto kod5 = [&](const char *kod) {
    l.lkod = QString::fromLatin1(kod);
    return PrevedKDAVNaKDAVTXT_Lecivo_03_DR6(l).lkod.toByteArray();
  };
  auto kod7 = [&](const char *kod) {
    l.lkod = QString::fromLatin1(kod);
    return PrevedKDAVNaKDAVTXT_Lecivo_03_DR6_072006(l).lkod.toByteArray();
  };
  EXPECT_EQ(kod5("0012345"), "12345");
  EXPECT_EQ(kod5("12345"), "12345");
  EXPECT_EQ(kod5("123"), "00123");
  EXPECT_EQ(kod5("000012345"), "12345");
  EXPECT_EQ(kod7("12345"), "0012345");
  EXPECT_EQ(kod7("0012345"), "0012345");
  EXPECT_EQ(kod7("12345  "), "0012345");
  EXPECT_THROW(kod7("001234567"), EKDAV_Chyba);
  EXPECT_THROW(kod5("1234567"), EKDAV_Chyba);
}

TEST(KdavZaznamy, AddressTypesOfTheTransportHeader) {
  TRec_KDAV_Doklad_34_DR62_072009 t;
  t.tdut = TDateTime::fromDate(2024, 3, 1);
  t.otypadr = QStringLiteral(" 3");
  const QByteArray radek = SestavVetuKDAVTXT_Doklad_34_DR62_072009(PrevedKDAVNaKDAVTXT_Doklad_34_DR62_072009(t)).veta;
  EXPECT_EQ(radek.at(113), '3');
  EXPECT_EQ(radek.at(187), '0');
  const auto zpet = PrevedKDAVTXTNaKDAV_Doklad_34_DR62_072009(PrevedKDAVNaKDAVTXT_Doklad_34_DR62_072009(t));
  EXPECT_EQ(zpet.otypadr, QStringLiteral("3"));
  EXPECT_EQ(zpet.ttypadr, QString());
}

} // namespace
