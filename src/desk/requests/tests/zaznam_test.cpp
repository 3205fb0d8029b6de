// The requests beside a printed daily note: once the library is entered, the day summary carries each valid
// request's summary, and a request whose content cannot be read by the message that names it.
#include "desk/requests/okna_zadanek.h"
#include "desk/requests/zadanky_xml.h"

#include "core/session/tests/sezeni_fixture.h"
#include "desk/records/souhrn_dne.h"

#include <gtest/gtest.h>

namespace hx::desk::zadanky {
namespace {

// Fixture around a process-wide hook: textZadanky() returns a reference that outlives a single
// test, so it is emptied both before and after the body, and a test that registers the requests
// leaves nothing to the next one.
class ZaznamSuite : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    sql(QStringLiteral("delete from Zadanky"));
    hx::desk::souhrn::textZadanky() = nullptr;
  }
  void TearDown() override {
    hx::desk::souhrn::textZadanky() = nullptr;
    SezeniSuite::TearDown();
  }
  // Patient 7, workplace PRAK, number 11223344 and 7 January 2025 are fixed here and repeated in
  // the daily note below; change them in both places, or the summary is asked about other rows.
  static void zadanka(const char *typ, const QString &dokument, int neplatna = 0) {
    sql(QStringLiteral("insert into Zadanky (id, pacId, pracoviste, typ, icpZad, datZad, dataZadanky, neplatna) values "
                       "(gen_random_uuid(), 7, 'PRAK', ?, '11223344', '2025-01-07', ?, ?)"),
        {QString::fromLatin1(typ), dokument, neplatna});
  }
};

TEST_F(ZaznamSuite, TheDaySummaryTakesTheRequestsSummaries) {
  TRec_Zadanka_DESK16_VYM v;
  v.pozadovano = QStringLiteral("ORL");
  zadanka("DESK16_VYM", VytvorZadankuXML_DESK16_VYM(v));
  // The empty document still gives a line, the type's own text, and that line appears even before
  // registration.
  zadanka("DESK16_OKB", QStringLiteral("<Zadanka/>"));
  // A readable request with nothing filled in adds no line to either expected list.
  zadanka("DESK16_OB", VytvorZadankuXML_DESK16_OB({}));
  // Same content as the first row but marked invalid: were it let through, "Požadováno: ORL" would
  // come out twice.
  zadanka("DESK16_VYM", VytvorZadankuXML_DESK16_VYM(v), 1);
  // The word "snad" is no logical value, so reading fails; the failure has to become a line of its
  // own and leave the other requests in the list.
  zadanka("DESK16_TRANS", QStringLiteral("<Zadanka><dojde>snad</dojde></Zadanka>"));
  TRec_Dekursy d;
  d.pacId = 7;
  d.pracoviste = QStringLiteral("PRAK");
  d.icp = QStringLiteral("11223344");
  d.datDekurs = TDateTime::fromDateTime(QDate(2025, 1, 7), QTime(10, 0));
  hx::desk::souhrn::TVolbySouhrnu volby;
  volby.TiskAnamnez = volby.TiskReceptu = volby.TiskVykonu = volby.TiskLeku = false;
  TDateTime posledni;
  EXPECT_EQ(hx::desk::souhrn::SestavSouhrnDne(db(), d, volby, posledni).zadanky, QStringList{QStringLiteral("OKB Medipont")});
  RegistrujZadanky();
  // The expected order is OKB, TRANS, VYM, although the VYM row was inserted first.
  EXPECT_EQ(hx::desk::souhrn::SestavSouhrnDne(db(), d, volby, posledni).zadanky,
            (QStringList{QStringLiteral("OKB Medipont"),
                         QStringLiteral("Žádanku „Příkaz ke zdravotnímu transportu“ ze dne 7.1.2025 nelze přečíst: prvek "
                                        "„dojde“ nemá logickou hodnotu („snad“)."),
                         QStringLiteral("Požadováno: ORL")}));
}

} // namespace
} // namespace hx::desk::zadanky
