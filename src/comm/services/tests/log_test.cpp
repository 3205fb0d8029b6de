// The e-sick-leave message log: rows of requests and answers with their certificate, event and milliseconds, a lost
// connection opened again, and a missing writer reported as a gap.
#include "comm/services/HX_U_FCE_LOGENESCHOP.h"
#include "comm/services/tests/neschopenky_fixture.h"

#include "platform/system.h"

using namespace hx::neschopenky;
using hx::neschopenky::testing::NeschopenkySuite;

namespace {

class LogENeschopSuite : public NeschopenkySuite {
protected:
  void SetUp() override {
    NeschopenkySuite::SetUp();
    if (HasFatalFailure())
      return;
    sql(QStringLiteral("delete from LogENeschop"));
    // The writer is created only once the table is empty, and TearDown releases it before the base
    // class takes its turn.
    VytvorLogENeschop();
  }
  void TearDown() override {
    UvolniLogENeschop();
    NeschopenkySuite::TearDown();
  }

  // The direction is left unset, because ZaznamLogENeschopOut and ZaznamLogENeschopIn supply it.
  // The content holds a non-ASCII letter and a CRLF, so any recoding or change of line ends on the
  // way to the table would show.
  static TRec_LogENeschop zprava(const char *metoda, QUuid neschopenka = {}, QUuid pohyb = {}) {
    TRec_LogENeschop r;
    r.neschopenkaId = neschopenka;
    r.neschopenkaPohybId = pohyb;
    r.metoda = QString::fromLatin1(metoda);
    r.datumCasPodani = TDateTime::fromDateTime(QDate(2024, 3, 5), QTime(10, 11, 12, 345));
    r.obsah = QByteArray("<soap:Envelope>ž\r\n</soap:Envelope>");
    return r;
  }
};

} // namespace

TEST_F(LogENeschopSuite, DotazAOdpovedSeZapisiSMilisekundami) {
  ASSERT_TRUE(ZaznamLogENeschopOut(zprava("IkreDpnVratIcpe")));
  const QUuid n = QUuid::createUuid(), p = QUuid::createUuid();
  ASSERT_TRUE(ZaznamLogENeschopIn(zprava("IkreDpnPripravPodaniPtdpn", n, p)));
  // Descending order of direction puts "out" before "in", so the request is read first whatever
  // the times are.
  QSqlQuery q = sql(QStringLiteral("select neschopenkaId, neschopenkaPohybId, metoda, smer, stanice, obsah, "
                                   "UplnyDatumCas(datumCasPodani), extract(milliseconds from datumCasKomunikace) "
                                   "from LogENeschop order by smer desc"));
  // A call that concerns no certificate stores NULL for both references.
  ASSERT_TRUE(q.next());
  EXPECT_TRUE(q.value(0).isNull() && q.value(1).isNull());
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("IkreDpnVratIcpe"));
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("out"));
  // The station name is stored cut to 50 characters, so the expected value is cut the same way.
  EXPECT_EQ(q.value(4).toString(), hx::platform::computerName().left(50));
  EXPECT_EQ(q.value(5).toByteArray(), QByteArray("<soap:Envelope>ž\r\n</soap:Envelope>"));
  EXPECT_EQ(q.value(6).toString(), QStringLiteral("05.03.2024 10:11:12:345"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(QUuid(q.value(0).toString()), n);
  EXPECT_EQ(QUuid(q.value(1).toString()), p);
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("in"));
  EXPECT_EQ(MezeryLogENeschop().pocet, 0);
}

TEST_F(LogENeschopSuite, ZtraceneSpojeniSeObnoviBezMezery) {
  ASSERT_TRUE(ZaznamLogENeschopOut(zprava("IkreDpnTestService")));
  ASSERT_TRUE(HX_LOGENESCHOP->jePripojeno());
  // The process number is asked for on the writer's own connection, so it is the writer's session
  // that gets ended. The suite's connection does the ending and stays usable for the count below.
  QSqlQuery q = hx::data::spust(HX_LOGENESCHOP->spojeni(), QStringLiteral("select pg_backend_pid()"));
  ASSERT_TRUE(q.next());
  sql(QStringLiteral("select pg_terminate_backend(?)"), {q.value(0)});
  // The writer learns of the loss only when it writes. It has to reconnect and store this same
  // message: two rows in all mean it was neither lost nor written twice.
  EXPECT_TRUE(ZaznamLogENeschopIn(zprava("IkreDpnTestService")));
  EXPECT_EQ(hodnota(QStringLiteral("select count(*) from LogENeschop")).toInt(), 2);
  EXPECT_EQ(MezeryLogENeschop().pocet, 0);
}

TEST_F(LogENeschopSuite, BezZapisovaceSeMezeraOhlasi) {
  // TearDown releases the writer again, so a second release must do no harm.
  UvolniLogENeschop();
  EXPECT_FALSE(ZaznamLogENeschopOut(zprava("IkreDpnVratIcpe")));
  EXPECT_EQ(MezeryLogENeschop().pocet, 1);
  // The gap's text begins with the operation and the kind of message, "dotaz" for a request, so it
  // tells which record is missing.
  EXPECT_TRUE(MezeryLogENeschop().posledni.startsWith(QStringLiteral("IkreDpnVratIcpe (dotaz")))
      << MezeryLogENeschop().posledni.toStdString();
  EXPECT_EQ(hodnota(QStringLiteral("select count(*) from LogENeschop")).toInt(), 0);
}
