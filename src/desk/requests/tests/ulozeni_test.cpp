// A request's head, row and write without the editor: the requester of the workplace from the doctors' codebook,
// the requester columns only for the types that name one, a new row, a correction under the row's lock, and a
// correction refused once the lock is gone, and the lock taken again when the server refuses the write.
#include "desk/requests/ulozeni_zadanky.h"

#include "desk/requests/obsah_typu.h"
#include "desk/requests/obsah_zadanky.h"
#include "desk/requests/radky_zadanek.h"
#include "desk/requests/tests/editory_fixture.h"

#include <gtest/gtest.h>

namespace hx::desk::zadanky::testing {
namespace {

class UlozeniSuite : public EditorySuite {
protected:
  static std::unique_ptr<TObsahZadanky> obsah(const QString &typ, const QString &icp) {
    auto o = TObsahZadanky::Vytvor(typ);
    DoplnZadateleZadanky(*o, icp);
    *o->Pole<TDateTime>(u"datZad") = TDateTime::fromDate(2026, 3, 2);
    return o;
  }
};

TEST_F(UlozeniSuite, RadekNeseZadateleJenTypuKteryHoMa) {
  struct Pripad {
    const char *typ, *icp, *odb, *stred;
  };
  // A provider the codebook does not know keeps his number alone.
  for (const Pripad &p : {Pripad{"DESK16_OB", "12345678", "001", "123456"}, Pripad{"DESK16_OB", "99999999", "", ""},
                          Pripad{"DESK16_VYM", "12345678", "", ""}}) {
    SCOPED_TRACE(std::string(p.typ) + " " + p.icp);
    const QString typ = QString::fromLatin1(p.typ);
    const TRec_Zadanky r = SestavRadekZadanky(*obsah(typ, QString::fromLatin1(p.icp)), typ, 7, QStringLiteral("01"));
    EXPECT_EQ(r.typ, typ);
    EXPECT_EQ(r.nazev, NazevTypuZadanky(typ));
    EXPECT_EQ(r.pacId, 7);
    EXPECT_EQ(r.pracoviste, QStringLiteral("01"));
    EXPECT_EQ(r.icpZad, typ == u"DESK16_OB" ? QString::fromLatin1(p.icp) : QString());
    EXPECT_EQ(r.odbZad, QString::fromLatin1(p.odb));
    EXPECT_EQ(r.stredZad, QString::fromLatin1(p.stred));
    EXPECT_EQ(r.datZad, TDateTime::fromDate(2026, 3, 2));
  }
}

TEST_F(UlozeniSuite, NovaAOpravaPodZamkem) {
  const QString typ = QStringLiteral("DESK16_OB");
  TRec_Zadanky nova = SestavRadekZadanky(*obsah(typ, QStringLiteral("12345678")), typ, 7, QStringLiteral("01"));
  std::unique_ptr<hx::data::ZamekRadku> zamek;
  ZapisZadanky(db(), nova, OperaceNovy, {}, zamek, true);
  ASSERT_FALSE(nova.id.isNull());

  // The correction names another patient and workplace: the row keeps its own.
  TRec_Zadanky oprava = SestavRadekZadanky(*obsah(typ, QStringLiteral("87654321")), typ, 8, QStringLiteral("02"));
  EXPECT_THROW(
      {
        try {
          ZapisZadanky(db(), oprava, OperaceOprava, nova, zamek, true);
        } catch (const std::exception &e) {
          EXPECT_STREQ(e.what(), "Žádanka již není uzamčena pro opravu.");
          throw;
        }
      },
      std::exception);
  TRec_Zadanky ulozena;
  ASSERT_TRUE(NactiZadanku(db(), nova.id, ulozena));
  EXPECT_EQ(ulozena.icpZad, QStringLiteral("12345678"));

  zamek = std::make_unique<hx::data::ZamekRadku>(db());
  ASSERT_TRUE(zamek->zamkni([&] { return ZamkniZadanku(db(), nova.id, ulozena); }));
  // A write the server refuses leaves the correction under the row's lock again, to be saved once more.
  TRec_Zadanky chybna = oprava;
  chybna.icpZad = QString(40, QLatin1Char('9'));
  EXPECT_THROW(ZapisZadanky(db(), chybna, OperaceOprava, nova, zamek, true), std::exception);
  ASSERT_TRUE(zamek);
  EXPECT_TRUE(zamek->aktivni());
  ZapisZadanky(db(), oprava, OperaceOprava, nova, zamek, true);
  EXPECT_FALSE(zamek);
  ASSERT_TRUE(NactiZadanku(db(), nova.id, ulozena));
  EXPECT_EQ(ulozena.icpZad, QStringLiteral("87654321"));
  EXPECT_EQ(ulozena.pacId, 7);
  EXPECT_EQ(ulozena.pracoviste, QStringLiteral("01"));
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Zadanky")), 1);
}

} // namespace
} // namespace hx::desk::zadanky::testing
