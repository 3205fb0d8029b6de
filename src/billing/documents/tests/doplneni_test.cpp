// The codebook defaults of the editor's boxes without the window: the doctor's specialty, cost centre and symbol
// into empty boxes or always as the practice says, the requester from the requesters' codebook before the doctors'.
#include "billing/documents/doplneni_poli.h"

#include "billing/documents/tests/kontroly_fixture.h"

#include <gtest/gtest.h>

namespace hx::doklady::testing {
namespace {

// Reuses the codebooks that KontrolySuite prepares and adds one requester, so a test can tell from
// the returned values which codebook answered.
class DoplneniSuite : public KontrolySuite {
protected:
  void SetUp() override {
    KontrolySuite::SetUp();
    // A fatal assertion in the base SetUp returns just from that function, so without this check
    // the statements below would run on a half-prepared suite.
    if (HasFatalFailure())
      return;
    hx::data::spust(db(), QStringLiteral("delete from CisZadatele"));
    hx::data::spust(db(), QStringLiteral("insert into CisZadatele (kod_icl, datz, datu, naz, kod_odb, kod_var) values "
                                         "('87654321', '2000-01-01', '9999-12-31', 'MUDr. Žadatel', '925', 'Z1')"));
    // The requester's row is valid from 2000 to 9999, so the period March 2026 falls inside it.
    hlavicka.rok = 2026;
    hlavicka.mesic = 3;
  }
  TRec_PojDoklady hlavicka{};
};

TEST_F(DoplneniSuite, UdajeLekareAZadatele) {
  struct Pripad {
    const char *popis;
    bool zadatel;
    const char *typ;
    QHash<QString, QString> boxy;
    bool vzdy;
    QList<TTextPole> cekane;
  };
  const auto p = [](const char *n, const char *t) { return TTextPole{QString::fromLatin1(n), QString::fromLatin1(t)}; };
  // The result is compared as an ordered list. An empty symbol is still expected as an entry,
  // whereas a box to be left alone is missing: with E_Odb01 holding 925 the list starts at
  // E_Stred01, and with the flag set it starts with E_Odb01 = 001.
  const Pripad pripady[] = {
      {"prázdné boxy", false, "01", {{"E_ICP01", "22223333"}}, false, {p("E_Odb01", "001"), p("E_Stred01", "S1"), p("E_PSym01", "")}},
      {"vyplněná odbornost zůstává", false, "01", {{"E_ICP01", "22223333"}, {"E_Odb01", "925"}}, false,
       {p("E_Stred01", "S1"), p("E_PSym01", "")}},
      {"odbornost vždy", false, "01", {{"E_ICP01", "22223333"}, {"E_Odb01", "925"}}, true,
       {p("E_Odb01", "001"), p("E_Stred01", "S1"), p("E_PSym01", "")}},
      {"poukaz bez odbornosti", false, "14", {{"E_ICP14", "22223333"}}, false, {p("E_Stred14", "S1"), p("E_PSym14", "")}},
      {"neznámý lékař", false, "01", {{"E_ICP01", "99999999"}}, false, {}},
      {"žadatel z číselníku žadatelů, odbornost vždy", true, "06", {{"E_ICPZad06", "87654321"}, {"E_OdbZad06", "001"}}, true,
       {p("E_OdbZad06", "925"), p("E_StredZad06", "Z1")}},
      {"žadatel z číselníku lékařů, vyplněná odbornost zůstává", true, "34",
       {{"E_ICPZad34", "22223333"}, {"E_OdbZad34", "903"}}, true, {p("E_StredZad34", "S1")}},
      {"typ bez žadatele", true, "01", {{"E_ICPZad01", "87654321"}}, false, {}},
  };
  for (const Pripad &c : pripady) {
    SCOPED_TRACE(c.popis);
    // A box not listed in the case reads as an empty string, which is how the cases express an
    // empty box.
    const THodnotaPole hodnota = [&c](const QString &n) { return c.boxy.value(n); };
    const QString typ = QString::fromLatin1(c.typ);
    TRec_Param_DokPoj par{};
    // The doctor's function reads the flag from this record; the requester's takes it as an
    // argument.
    par.OdbornostLekareNastavovatVzdy = c.vzdy;
    EXPECT_EQ(c.zadatel ? udajeZadatele(typ, hlavicka, hodnota, c.vzdy) : udajeLekare(typ, hlavicka, hodnota, par), c.cekane);
  }
}

} // namespace
} // namespace hx::doklady::testing
