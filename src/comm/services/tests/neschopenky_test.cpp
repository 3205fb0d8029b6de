// The decision number, the drawing of day numbers under its lock and the checks of a certificate with their messages.
#include "comm/services/tests/neschopenky_fixture.h"

#include "comm/services/nova_neschopenka.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>

#include <functional>
#include <thread>

using namespace hx::neschopenky;
using hx::neschopenky::testing::NeschopenkySuite;
using hx::registr::testing::den;

// The expected number has 18 digits: the ICPE padded to eight, the date as two digits each of
// year, month and day, and the day number padded to four. For ICPE 12345 on 5 March 2024 with day
// number 7 that is 00012345, 240305 and 0007 joined.
TEST(CisloRozhodnuti, SestaveniDoplniNulami) {
  struct Pripad {
    const char *icpe;
    qint32 cisloDne;
    TDateTime datum;
    const char *cislo;
  };
  // The second row fills each part to its full width and shows that 2099 goes in as 99, without
  // the century. In the third, " 12 " gets four zeros in front and a zero for each of its two
  // blanks, so the ICPE part reads 00000120.
  for (const Pripad &p : {Pripad{"12345", 7, den(5, 3, 2024), "000123452403050007"},
                          Pripad{"12345678", 9999, den(31, 12, 2099), "123456789912319999"},
                          // Blanks inside the ICPE become zeros as well as the padding.
                          Pripad{" 12 ", 1, den(1, 1, 2030), "000001203001010001"}})
    EXPECT_EQ(SestavCisloRozhodnuti(QString::fromLatin1(p.icpe), p.cisloDne, p.datum), QLatin1String(p.cislo))
        << p.cislo;
}

// Splitting returns the ICPE with its padding, 00012345 and not 12345, so a split number does not
// compare equal to the ICPE it was built from.
TEST(CisloRozhodnuti, RozlozeniJenOsmnactiZnakuSeSkutecnymDnem) {
  QString icpe;
  // Starts at a value that no valid number can give, so an output left untouched would fail the
  // comparison with 7.
  qint32 cisloDne = -1;
  TDateTime datum;
  ASSERT_TRUE(RozlozCisloRozhodnuti(QStringLiteral("000123452403050007"), icpe, cisloDne, datum));
  EXPECT_EQ(icpe, QStringLiteral("00012345"));
  EXPECT_EQ(cisloDne, 7);
  EXPECT_EQ(datum, den(5, 3, 2024));
  // The wrong numbers have 17 and 19 characters, a date of 30 February, letters in the date and in
  // the day number, and the day part "-007", which a plain conversion to a number would accept as
  // minus seven.
  for (const char *spatne : {"00012345240305007", "0001234524030500071", "000123452402300007", "00012345ab03050007",
                             "000123452403050a07", "00012345240305-007", ""}) {
    // The outputs are refilled before each call because a refused number must clear them. Without
    // this, values cleared by the previous row would hide a call that leaves them alone.
    icpe = QStringLiteral("x");
    cisloDne = 5;
    datum = den(1, 1, 2020);
    EXPECT_FALSE(RozlozCisloRozhodnuti(QString::fromLatin1(spatne), icpe, cisloDne, datum)) << spatne;
    EXPECT_EQ(cisloDne, 0) << spatne;
    EXPECT_TRUE(icpe.isEmpty() && datum.isNull()) << spatne;
  }
}

// The mobile number wins over the landline, which is taken when there is no mobile. The employer's
// name joins the company and the department with one space, and with just one of them present no
// space is left at either end.
TEST(NovaNeschopenka, ZKartotekyTrvaleBydlisteMobilPredPevnouLinkouAFirmaSeStrediskem) {
  struct Pripad {
    const char *mobil, *pevna, *firma, *stredisko, *telefon, *zamestnavatel;
  };
  for (const Pripad &p : {Pripad{"603 111 222", "222 333 444", "Stavby", "Brno", "603 111 222", "Stavby Brno"},
                          Pripad{"", "222 333 444", "", "Sklad", "222 333 444", "Sklad"},
                          Pripad{"", "", "Stavby", "", "", "Stavby"}}) {
    TRec_Kartoteka k;
    // The slash separates the two house numbers: "Na Výsluní 12/5" is expected as the street "Na
    // Výsluní", 12 as the descriptive number and the text 5 as the orientation number.
    k.tUlice = QStringLiteral("Na Výsluní 12/5");
    k.tObec = QStringLiteral("Praha");
    k.tPSC = QStringLiteral("11000");
    k.tMobTelefon = QString::fromUtf8(p.mobil);
    k.tTelefon = QString::fromUtf8(p.pevna);
    k.firma = QString::fromUtf8(p.firma);
    k.stredisko = QString::fromUtf8(p.stredisko);
    k.povolani = QStringLiteral("Účetní");
    // The second address belongs to the employer. It differs from the first in street, number and
    // town, so mixing the two up would show in the expectations.
    k.zUlice = QStringLiteral("Dlouhá 3");
    k.zObec = QStringLiteral("Brno");
    // The record starts empty, so the values checked below can come only from the card.
    TRec_Neschopenky r;
    DoplnNeschopenkuZKartoteky(r, k);
    EXPECT_EQ(r.pojistenecTelefon, QString::fromUtf8(p.telefon)) << p.telefon;
    EXPECT_EQ(r.zamestnaniNazevZamestnavatele, QString::fromUtf8(p.zamestnavatel)) << p.zamestnavatel;
    EXPECT_EQ(r.pobytUlice, QStringLiteral("Na Výsluní"));
    EXPECT_EQ(r.pobytCisloPopisne, 12);
    EXPECT_EQ(r.pobytCisloOrientacni, QStringLiteral("5"));
    EXPECT_EQ(r.pobytObec, QStringLiteral("Praha"));
    EXPECT_EQ(r.zamestnaniProfese, QStringLiteral("Účetní"));
    EXPECT_EQ(r.zamestnaniAdresaUlice, QStringLiteral("Dlouhá"));
    EXPECT_EQ(r.zamestnaniAdresaCisloPopisne, 3);
  }
}

// Each check runs alone on a certificate that is complete but for the row's change. The message
// and the field therefore belong to that change and not to some other missing value.
TEST_F(NeschopenkySuite, KontrolyHlasiSvouZpravuAPole) {
  using Kontrola = std::function<ChybaZadani(const TRec_Neschopenky &)>;
  struct Pripad {
    const char *zprava;
    // The name of the input the message belongs to. It is null together with the message in rows
    // where the check must pass.
    const char *pole;
    // A std::function lets the plain check functions share this column with the duplicate check,
    // which also needs a connection and the take-over flag.
    Kontrola kontrola;
    std::function<void(TRec_Neschopenky &)> zmena;
  };
  // The stored number ends in 0042 while a filled certificate ends in 0001, so a row collides with
  // it only when its change copies the stored number.
  const TRec_Neschopenky ulozena = [] {
    TRec_Neschopenky r = vyplnena();
    r.cisloRozhodnuti = QStringLiteral("000123452403050042");
    return r;
  }();
  uloz(db(), ulozena);
  // Binds the connection and the take-over flag so that the duplicate check takes just a
  // certificate, as the others do.
  const auto duplicita = [](bool prevzeti) {
    return Kontrola([prevzeti](const TRec_Neschopenky &r) { return KontrolaDuplicityCislaRozhodnuti(db(), r, prevzeti); });
  };
  // The diagnosis rows rest on A09 ending on 31 December 2019. It is refused for the filled start
  // date of 4 March 2024 and accepted for a start on its very last day. The final diagnosis is
  // judged by the end date instead: 1 January 2020 is refused and 1 December 2019 passes, although
  // the start date in both rows is still in 2024. An end on the same day as the start passes, one
  // a day earlier does not.
  const Pripad pripady[] = {
      {"Evidenční číslo pracovní neschopnosti musí být vyplněné!", "E_CisloRozhodnuti", duplicita(false),
       [](auto &r) { r.cisloRozhodnuti.clear(); }},
      {"Evidenční číslo pracovní neschopnosti musí být vyplněné!", "E_CisloRozhodnuti", duplicita(true),
       [](auto &r) { r.cisloRozhodnuti.clear(); }},
      {"Duplicitní evidenční číslo pracovní neschopnosti!", "E_CisloRozhodnuti", duplicita(false),
       [&](auto &r) { r.cisloRozhodnuti = ulozena.cisloRozhodnuti; }},
      // A take-over may bring a number that is already stored.
      {nullptr, nullptr, duplicita(true), [&](auto &r) { r.cisloRozhodnuti = ulozena.cisloRozhodnuti; }},
      {"Lékař musí být vyplněný!", "E_ICP", KontrolaLekare, [](auto &r) { r.icp.clear(); }},
      {"Zadaný lékař neexistuje!", "E_ICP", KontrolaLekare, [](auto &r) { r.icp = QStringLiteral("99999999"); }},
      {"Adresa (Ulice, Číslo popisné, Název obce, PSČ, Kód státu) v době pracovní neschopnosti musí být vyplněná!",
       "E_PobytUlice", KontrolaAdresyPobytu, [](auto &r) { r.pobytCisloPopisne = 0; }},
      {"Adresa (Ulice, Číslo popisné, Název obce, PSČ, Kód státu) v době pracovní neschopnosti musí být vyplněná!",
       "E_PobytUlice", KontrolaAdresyPobytu, [](auto &r) { r.pobytKodStatu.clear(); }},
      {nullptr, nullptr, KontrolaAdresyPobytu, [](auto &r) { r.pobytDodatek.clear(); }},
      {"Zaměstnavatel musí být vyplněný!", "E_ZamestnaniNazevZamestnavatele", KontrolaZamestnavatele,
       [](auto &r) { r.zamestnaniNazevZamestnavatele.clear(); }},
      {"Profese musí být vyplněná!", "E_ZamestnaniProfese", KontrolaProfese, [](auto &r) { r.zamestnaniProfese.clear(); }},
      {"Datum začátku pracovní neschopnosti musí být vyplněný!", "E_DpnDatumNeschopenOd", KontrolaDatumuNeschopenOd,
       [](auto &r) { r.dpnDatumNeschopenOd = {}; }},
      {"Diagnóza musí být vyplněná!", "E_DpnKodDiagnozy", KontrolaKoduDiagnozy, [](auto &r) { r.dpnKodDiagnozy.clear(); }},
      // Valid only before the start date, and before today when there is no start date.
      {"Zadaná diagnóza neexistuje!", "E_DpnKodDiagnozy", KontrolaKoduDiagnozy,
       [](auto &r) { r.dpnKodDiagnozy = QStringLiteral("A09"); }},
      {"Zadaná diagnóza neexistuje!", "E_DpnKodDiagnozy", KontrolaKoduDiagnozy,
       [](auto &r) { r.dpnKodDiagnozy = QStringLiteral("A09"), r.dpnDatumNeschopenOd = {}; }},
      {nullptr, nullptr, KontrolaKoduDiagnozy,
       [](auto &r) { r.dpnKodDiagnozy = QStringLiteral("A09"), r.dpnDatumNeschopenOd = den(31, 12, 2019); }},
      {"Datum vystavení musí být vyplněný!", "E_DpnDatumVystaveni", KontrolaDatumuVystaveni,
       [](auto &r) { r.dpnDatumVystaveni = {}; }},
      {"Datum konce pracovní neschopnosti musí být vyplněný!", "E_DpnDatumNeschopenDo", KontrolaDatumuNeschopenDo,
       [](auto &) {}},
      {"Chybně zadaný datum konce pracovní neschopnosti!", "E_DpnDatumNeschopenDo", KontrolaDatumuNeschopenDo,
       [](auto &r) { r.dpnDatumNeschopenDo = r.dpnDatumNeschopenOd.addDays(-1); }},
      {nullptr, nullptr, KontrolaDatumuNeschopenDo, [](auto &r) { r.dpnDatumNeschopenDo = r.dpnDatumNeschopenOd; }},
      {"Konečná diagnóza musí být vyplněná!", "E_DpnKodKonecneDiagnozy", KontrolaKonecneDiagnozy, [](auto &) {}},
      {"Zadaná diagnóza neexistuje!", "E_DpnKodKonecneDiagnozy", KontrolaKonecneDiagnozy,
       [](auto &r) { r.dpnKodKonecneDiagnozy = QStringLiteral("A09"), r.dpnDatumNeschopenDo = den(1, 1, 2020); }},
      {nullptr, nullptr, KontrolaKonecneDiagnozy,
       [](auto &r) { r.dpnKodKonecneDiagnozy = QStringLiteral("A09"), r.dpnDatumNeschopenDo = den(1, 12, 2019); }},
      {"Datum vystavení ukončení musí být vyplněný!", "E_DpnDatumVystaveniUkonceni", KontrolaDatumuVystaveniUkonceni,
       [](auto &) {}},
  };
  for (const Pripad &p : pripady) {
    // A new certificate for each row keeps one row's change from reaching the next.
    TRec_Neschopenky r = vyplnena();
    p.zmena(r);
    const ChybaZadani c = p.kontrola(r);
    // A passing check must return an empty text and field. Qt compares a null string as equal to
    // an empty one, so either form is accepted.
    const QString ocekavana = p.zprava ? QString::fromUtf8(p.zprava) : QString();
    EXPECT_EQ(c.text, ocekavana) << (p.zprava ? p.zprava : "(prochází)");
    EXPECT_EQ(c.pole, p.pole ? QString::fromLatin1(p.pole) : QString()) << (p.zprava ? p.zprava : "(prochází)");
  }
}

// Runs the whole set of checks for a step and compares the field of the first one that fails,
// which pins down both which checks a step makes and their order.
TEST_F(NeschopenkySuite, PoradiKontrolPodleKroku) {
  TRec_Neschopenky ulozena = vyplnena();
  // With the certificate already stored, an unchanged copy fails as a new one for its number but
  // passes as a take-over or a correction.
  uloz(db(), ulozena);
  using K = TKrokNeschopenky;
  struct Pripad {
    K krok;
    std::function<void(TRec_Neschopenky &)> zmena;
    const char *pole;
  };
  // Rows that add a 9 to the number do so to get past the duplicate check and reach the later
  // ones. With the doctor and the town both missing the doctor is reported, and with the town and
  // the profession missing the address is, which gives the order doctor, address, profession. In
  // the ending rows the reported field moves from the end date to the issue date of the ending
  // once the end date and the final diagnosis are filled.
  const Pripad pripady[] = {
      {K::Nova, [](auto &) {}, "E_CisloRozhodnuti"},
      {K::Prevzeti, [](auto &) {}, nullptr},
      // A take-over needs no address, employer, start date or diagnosis; a new one stops at the first missing.
      {K::Prevzeti, [](auto &r) { r = TRec_Neschopenky{}, r.icp = QStringLiteral("12345678"), r.cisloRozhodnuti = QStringLiteral("1"), r.dpnDatumVystaveni = den(1, 2, 2024); }, nullptr},
      {K::Prevzeti, [](auto &r) { r.dpnDatumVystaveni = {}; }, "E_DpnDatumVystaveni"},
      {K::Nova, [](auto &r) { r.cisloRozhodnuti += QLatin1Char('9'), r.zamestnaniProfese.clear(), r.pobytObec.clear(); }, "E_PobytUlice"},
      {K::Nova, [](auto &r) { r.cisloRozhodnuti += QLatin1Char('9'), r.icp.clear(), r.pobytObec.clear(); }, "E_ICP"},
      // A correction keeps its own stored number.
      {K::Zmena, [](auto &) {}, nullptr},
      {K::Zmena, [](auto &r) { r.dpnKodDiagnozy = QStringLiteral("X99"); }, "E_DpnKodDiagnozy"},
      // An ending checks only its own three fields, a hand-over nothing.
      {K::Ukonceni, [](auto &r) { r.icp.clear(); }, "E_DpnDatumNeschopenDo"},
      {K::Ukonceni, [](auto &r) { r.icp.clear(), r.dpnDatumNeschopenDo = den(10, 3, 2024), r.dpnKodKonecneDiagnozy = QStringLiteral("J06"); }, "E_DpnDatumVystaveniUkonceni"},
      {K::Ukonceni, [](auto &r) { r.dpnDatumNeschopenDo = den(10, 3, 2024), r.dpnKodKonecneDiagnozy = QStringLiteral("J06"), r.dpnDatumVystaveniUkonceni = den(10, 3, 2024); }, nullptr},
      {K::Predani, [](auto &r) { r = TRec_Neschopenky{}; }, nullptr},
  };
  int i = 0;
  for (const Pripad &p : pripady) {
    // The copy keeps the id of the stored row, which a correction needs. A fresh certificate from
    // vyplnena() would carry an id of its own.
    TRec_Neschopenky r = ulozena;
    p.zmena(r);
    // The row's index goes into the failure text because several rows expect the same field or
    // none.
    EXPECT_EQ(KontrolaNeschopenky(db(), r, p.krok).pole, p.pole ? QString::fromLatin1(p.pole) : QString()) << "případ " << i;
    ++i;
  }
}

// Certificates a practice user without the sick-leave right wrote with a client of his own, at the top of the day's
// series and at its next number: the day's next decision number is the series' next free one.
TEST_F(NeschopenkySuite, CisloDneZapsaneMimoProgramRaduNebereANeposouva) {
  const TDateTime den64 = den(6, 4, 2024);
  // This row comes from the program's own connection and takes number 1. The client's connection
  // below adds 9999 and 2 for the same ICPE and day.
  sql("insert into Neschopenky (id, dpnIcpe, dpnDatumVystaveni, cisloRozhodnutiIcpeDen) values (gen_random_uuid(), "
      "'55555', '2024-04-06 08:00', 1)");
  {
    const hx::testing::KlientPraxe jeho(database(), QStringLiteral("neschopenky"));
    hx::data::spust(jeho.db(), QStringLiteral("insert into Neschopenky (id, dpnIcpe, dpnDatumVystaveni, "
                                              "cisloRozhodnutiIcpeDen) values (gen_random_uuid(), '55555', '2024-04-06 09:00', "
                                              "9999), (gen_random_uuid(), '55555', '2024-04-06 10:00', 2)"));
  }
  // The draw runs in a transaction because its lock on the series lasts until the transaction
  // ends.
  hx::data::Transakce t(db());
  qint32 cislo = 0;
  ASSERT_TRUE(DalsiCisloRozhodnutiIcpeDen(db(), QStringLiteral("55555"), den64, cislo));
  // Were the client's 9999 taken as the highest number, the day would have none left. Were its 2
  // overlooked, the draw would hand out 2, which the unique index would then refuse. With 1 and 2
  // taken the answer is 3.
  EXPECT_EQ(cislo, 3);
}

// The next number is one above the highest that counts for the same ICPE and day, up to 9999, the
// largest that fits the four digits of the decision number.
TEST_F(NeschopenkySuite, DalsiCisloDneZIcpeADne) {
  const TDateTime den53 = den(5, 3, 2024);
  qint32 cislo = -1;
  {
    // With nothing stored for the ICPE and the day the series starts at 1.
    hx::data::Transakce t(db());
    ASSERT_TRUE(DalsiCisloRozhodnutiIcpeDen(db(), QStringLiteral("12345"), den53, cislo));
    EXPECT_EQ(cislo, 1);
  }
  // Builds a bare certificate with just the numbering values. The cast to 16 bits loses nothing
  // here, as the largest number passed is 12000.
  const auto certifikat = [](const char *icpe, TDateTime datum, qint32 cisloDne) {
    TRec_Neschopenky r;
    r.id = QUuid::createUuid();
    r.dpnIcpe = QString::fromLatin1(icpe);
    r.dpnDatumVystaveni = datum;
    r.cisloRozhodnutiIcpeDen = qint16(cisloDne);
    r.cisloRozhodnuti = SestavCisloRozhodnuti(r.dpnIcpe, cisloDne, datum);
    return r;
  };
  // Another ICPE, another day and numbers outside the range do not count; a time of day does not move the day.
  uloz(db(), certifikat("12345", den53.addMsecs(15 * 3600 * 1000), 3));
  uloz(db(), certifikat("54321", den53, 20));
  uloz(db(), certifikat("12345", den(6, 3, 2024), 30));
  uloz(db(), certifikat("12345", den53, 12000));
  hx::data::Transakce t(db());
  ASSERT_TRUE(DalsiCisloRozhodnutiIcpeDen(db(), QStringLiteral("12345"), den53, cislo));
  // Only the 3 counts, so the next is 4. Had one of the other rows counted, the result would be
  // 21, 31 or 12001.
  EXPECT_EQ(cislo, 4);
  // The certificate shown on the page raises the number, except in the save's re-check.
  ASSERT_TRUE(DalsiCisloRozhodnutiIcpeDen(db(), QStringLiteral("12345"), den53, cislo, 7, false));
  // The page shows 7 and the highest stored number is 3, so the draw goes on from 7. With 2 on the
  // page the stored 3 is higher and gives 4, and with the last argument true the 7 is ignored and
  // gives 4 again.
  EXPECT_EQ(cislo, 8);
  ASSERT_TRUE(DalsiCisloRozhodnutiIcpeDen(db(), QStringLiteral("12345"), den53, cislo, 2, false));
  EXPECT_EQ(cislo, 4);
  ASSERT_TRUE(DalsiCisloRozhodnutiIcpeDen(db(), QStringLiteral("12345"), den53, cislo, 7, true));
  EXPECT_EQ(cislo, 4);
  // A 9999 on the page leaves no following number, so the draw returns false and sets the output
  // to 0 instead of keeping the earlier 4.
  EXPECT_FALSE(DalsiCisloRozhodnutiIcpeDen(db(), QStringLiteral("12345"), den53, cislo, 9999, false));
  EXPECT_EQ(cislo, 0);
  // Ends the first transaction before t2 is begun on the same connection.
  t.commit();
  // Written by the program's own connection, 9999 closes the series of the day, unlike the 9999
  // from a practice user's client in the test above.
  uloz(db(), certifikat("12345", den53, 9999));
  // Its day number is taken, and none is left to move it to.
  TRec_Neschopenky nova = certifikat("12345", den53, 3);
  // Kept for comparison: when no number can be assigned, both the day number and the decision
  // number must stay as they were.
  const TRec_Neschopenky puvodni = nova;
  hx::data::Transakce t2(db());
  EXPECT_FALSE(DalsiCisloRozhodnutiIcpeDen(db(), QStringLiteral("12345"), den53, cislo));
  EXPECT_EQ(cislo, 0);
  EXPECT_FALSE(PridelCisloRozhodnuti(db(), nova));
  EXPECT_EQ(nova.cisloRozhodnuti, puvodni.cisloRozhodnuti);
  EXPECT_EQ(nova.cisloRozhodnutiIcpeDen, puvodni.cisloRozhodnutiIcpeDen);
}

// Assigning keeps a day number that is still free, moves a taken one to the next and rebuilds the
// decision number from the result, so the two cannot disagree.
TEST_F(NeschopenkySuite, PrideleniPrestaviCisloDneICisloRozhodnuti) {
  TRec_Neschopenky prvni = vyplnena();
  uloz(db(), prvni);
  // Drawn as 1 while the page showed it, stored meanwhile by another workstation as 1.
  TRec_Neschopenky druha = vyplnena();
  {
    hx::data::Transakce t(db());
    ASSERT_TRUE(PridelCisloRozhodnuti(db(), druha));
  }
  // Number 1 is stored under the first certificate, so the second moves to 2 and the end of its
  // decision number changes from 0001 to 0002.
  EXPECT_EQ(druha.cisloRozhodnutiIcpeDen, 2);
  EXPECT_EQ(druha.cisloRozhodnuti, QStringLiteral("000123452403050002"));
  // A free number stays; a missing one is drawn.
  TRec_Neschopenky volna = vyplnena();
  // 5 is free and stays, although 2 to 4 are free as well. The old text is replaced by one built
  // from the ICPE, the date and 5.
  volna.cisloRozhodnutiIcpeDen = 5;
  volna.cisloRozhodnuti = QStringLiteral("stare");
  ASSERT_TRUE(PridelCisloRozhodnuti(db(), volna));
  EXPECT_EQ(volna.cisloRozhodnuti, QStringLiteral("000123452403050005"));
  TRec_Neschopenky bez = vyplnena();
  // Zero stands for a number not drawn yet. The draw gives 2 because the first certificate is the
  // only one stored; the other two were assigned numbers but not written.
  bez.cisloRozhodnutiIcpeDen = 0;
  ASSERT_TRUE(PridelCisloRozhodnuti(db(), bez));
  EXPECT_EQ(bez.cisloRozhodnutiIcpeDen, 2);
  // The stored row keeps its own number under the unique index of the ICPE, the day and the number.
  TRec_Neschopenky kopie = prvni;
  // The new id makes sure that the insert fails on the repeated numbering and not on the id.
  kopie.id = QUuid::createUuid();
  EXPECT_THROW(uloz(db(), kopie), EHX_Databaze);
}

TEST_F(NeschopenkySuite, DveStaniceDostanouPoSobeJdouciCisla) {
  // Workstation A draws and writes in its save's transaction; B, drawing meanwhile, waits for A's commit.
  TRec_Neschopenky a = vyplnena(), b = vyplnena();
  // With zero both certificates have to draw, so neither can simply keep the 1 it was filled with.
  a.cisloRozhodnutiIcpeDen = b.cisloRozhodnutiIcpeDen = 0;
  // Stays open until B is seen waiting. Committing earlier would let B draw without the two ever
  // meeting.
  hx::data::Transakce ta(db());
  ASSERT_TRUE(PridelCisloRozhodnuti(db(), a));
  uloz(db(), a);
  bool bOk = false;
  QString chybaB;
  // The second station needs its own thread, as its draw blocks, and opens its connection there
  // because Qt allows a connection to be used only in the thread that created it.
  std::thread stanice([&] {
    try {
      QSqlDatabase spojeni = database().open(QStringLiteral("stanice_b"));
      {
        // The inner block ends the transaction object before the connection is closed. The draw,
        // the write and the commit belong to one transaction, so the series stays locked until the
        // new row can be seen by others.
        hx::data::Transakce tb(spojeni);
        bOk = PridelCisloRozhodnuti(spojeni, b);
        uloz(spojeni, b);
        tb.commit();
      }
      spojeni.close();
    } catch (const std::exception &e) {
      // An exception leaving the thread's function would end the whole process, so its text is
      // handed over and checked after the join.
      chybaB = QString::fromUtf8(e.what());
    }
    // Called outside the try block, where the connection object no longer exists; Qt warns when a
    // connection is removed while an object still uses it.
    QSqlDatabase::removeDatabase(QStringLiteral("stanice_b"));
  });
  // B is held by the lock of the ICPE and the day until A commits.
  const QDeadlineTimer limit(30000);
  QSqlRecord r;
  // Polls until the server reports one waiting lock in this database, which is B's. The limit of
  // 30 seconds turns a missing wait into a failed expectation instead of an endless loop.
  while (!limit.hasExpired()) {
    hx::data::prvniRadek(db(), QStringLiteral("select count(*) from pg_locks where not granted and pid in "
                                                "(select pid from pg_stat_activity where datname = current_database())"),
                         {}, r);
    if (r.value(0).toInt() == 1)
      break;
    QThread::yieldCurrentThread();
  }
  // An EXPECT, not an ASSERT: leaving the test here would destroy a thread that has not been
  // joined, which terminates the process.
  EXPECT_EQ(r.value(0).toInt(), 1);
  // The commit has to come before the join. The other way round the test would wait for B while B
  // waits for A.
  ta.commit();
  // After the join the thread's results can be read here without a race.
  stanice.join();
  ASSERT_TRUE(chybaB.isEmpty()) << chybaB.toStdString();
  ASSERT_TRUE(bOk);
  EXPECT_EQ(a.cisloRozhodnutiIcpeDen, 1);
  // Once A has committed, its stored 1 is visible to B, which therefore draws 2.
  EXPECT_EQ(b.cisloRozhodnutiIcpeDen, 2);
  EXPECT_NE(a.cisloRozhodnuti, b.cisloRozhodnuti);
  EXPECT_EQ(b.cisloRozhodnuti, QStringLiteral("000123452403050002"));
}

TEST_F(NeschopenkySuite, CiziKlicNedrziCislovaniADrzenaRadaJmenujeDrzitele) {
  // A session of its own is needed, since a session does not block itself on locks it already
  // holds.
  QSqlDatabase jine = database().open(QStringLiteral("neschopenky_jine"));
  // The key the day's numbering once waited on, held by any login, holds no draw.
  hx::data::spust(jine, QStringLiteral("select pg_advisory_lock(?, hashtext(?))"),
                  {qint32(0x4E455343), QStringLiteral("12345|2024-03-05")});
  TRec_Neschopenky a = vyplnena();
  a.cisloRozhodnutiIcpeDen = 0;
  {
    hx::data::Transakce t(db());
    // The timeout holds for this transaction only. If the draw still waited on the foreign key, it
    // would fail after a second instead of hanging.
    hx::data::spust(db(), QStringLiteral("set local lock_timeout = '1s'"));
    EXPECT_TRUE(PridelCisloRozhodnuti(db(), a));
    t.commit();
  }
  // Advisory locks taken for a session outlast the statement and its transaction, so they are
  // released explicitly.
  hx::data::spust(jine, QStringLiteral("select pg_advisory_unlock_all()"));
  // The series of the ICPE and the day held by another transaction: the draw that waited too long says whose.
  hx::data::spust(jine, QStringLiteral("begin"));
  // The key joins the ICPE and the day in ISO form with a bar. Such a select locks just rows that
  // exist; the draw above for the same pair has already been committed.
  hx::data::spust(jine, QStringLiteral("select from ZamkyRad where rada = 'Neschopenky' and klic = '12345|2024-03-05' "
                                       "for update"));
  {
    hx::data::Transakce t(db());
    hx::data::spust(db(), QStringLiteral("set local lock_timeout = '100ms'"));
    try {
      // The draw is expected to throw after 100 ms, so reaching the next line is itself the
      // failure.
      PridelCisloRozhodnuti(db(), a);
      ADD_FAILURE() << "drawn from a series another transaction holds";
    } catch (const EHX_Databaze &e) {
      EXPECT_TRUE(hx::data::jeDrzenaRada(e)) << e.sqlState().toStdString();
      // Only the start and the end of the message are compared, because the text in the brackets
      // describes the holder and depends on the session.
      EXPECT_TRUE(e.zprava().startsWith(QStringLiteral("Číselnou řadu rozhodnutí ICPE 12345 dne 5.3.2024 právě používá "
                                                       "jiná stanice (")))
          << e.zprava().toStdString();
      EXPECT_TRUE(e.zprava().endsWith(QStringLiteral("), číslo rozhodnutí nelze přidělit. Zkuste to prosím znovu.")));
    }
  }
  // Releases the series; the transaction was begun by a plain statement on this connection, so it
  // is ended by one too.
  hx::data::spust(jine, QStringLiteral("rollback"));
  jine.close();
}

// Both house numbers lie above 32767, the limit of a signed 16-bit integer, and must survive the
// way to the table and back. 70000 does not fit an unsigned one either.
TEST_F(NeschopenkySuite, CisloPopisneNad32767) {
  TRec_Neschopenky r = vyplnena();
  r.pobytCisloPopisne = 70000;
  uloz(db(), r);
  // The employer's house number is set by an update because uloz() does not write that column.
  hx::data::spust(db(), QStringLiteral("update Neschopenky set zamestnaniAdresaCisloPopisne = 65000 where id = ?"),
                  {r.id.toString(QUuid::WithoutBraces)});
  QSqlRecord radek;
  // Reads the whole row, from which the record is then filled.
  ASSERT_TRUE(hx::data::prvniRadek(db(), QStringLiteral("select * from Neschopenky where id = ?"),
                                   {r.id.toString(QUuid::WithoutBraces)}, radek));
  TRec_Neschopenky nactena;
  ASSERT_TRUE(NaplnRec_Neschopenky(radek, nactena));
  EXPECT_EQ(nactena.pobytCisloPopisne, 70000);
  EXPECT_EQ(nactena.zamestnaniAdresaCisloPopisne, 65000);
}
