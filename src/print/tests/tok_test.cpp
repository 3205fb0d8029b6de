// The sick-leave, schedule, check-up, label, price-list and driving-log printouts over rows written to
// the tables.
#include "doklady_fixture.h"
#include "core/data/Parametry.h"
#include "core/data/parametry_formularu.h"
#include "print/HX_U_REP102.h"
#include "print/HX_U_REP92.h"
#include "print/HX_U_REP94.h"

#include <QtCore/QDateTime>

#include <gtest/gtest.h>

using namespace hx::tisk;
using namespace hx::tisk::testing;

// Writes rows for each kind of printout, calls its print entry and compares the prepared text, and
// in places the position, with what those rows should give. The rows are chosen in pairs of match
// and near miss, so a lost filter or a wrong bound puts an unwanted text on the page. SetUp
// empties the tables the tests fill, because the printouts select by day, book or id from whatever
// is stored. vse and polozka read the report prepared last, so checks belong directly after the
// print they concern.
class TokSuite : public DokladySuite {
protected:
  void SetUp() override {
    DokladySuite::SetUp();
    // Dependent rows come before the rows they point to, such as events before sick leaves and
    // trips before logs.
    for (const char *t : {"NeschopenkyUdalosti", "Neschopenky", "Objednavky", "Prohlidky", "Anamnezy", "ProtetickeStitkyProtetika",
                          "ProtetickeStitky", "VykazyJizdJizdy", "VykazyJizd", "KartotekaEvidence", "Kartoteka"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // Only the codes that the price-list test inserts are removed; the rest of the price list
    // stays.
    sql("delete from Cenik where kod like 'T0%'");
  }
  /// The prepared report's first text item that reads `text`, or null.
  static const TPolozka *polozka(const QString &text) {
    // The lines of an item are joined by spaces and must equal the text as a whole. The pointer
    // leads into the prepared report, so it must not be kept past the next print.
    for (const TPripravenaStrana &s : HX_F_FastRep->FR_Report.Pripravena.strany)
      for (const TPolozka &p : s.polozky)
        if (p.radky.join(u' ') == text)
          return &p;
    return nullptr;
  }
};

TEST_F(TokSuite, SickLeaveMarksOnlyItsAccidentAndPrintsNoEmptyOutings) {
  const QUuid id = QUuid::createUuid();
  // Just one of the accident flags is 1, and no end date is given; the checks on the single X and
  // on the empty end date rest on this.
  sql("insert into Neschopenky (id, cisloRozhodnuti, pojistenecJmeno, pojistenecPrijmeni, pojistenecRodneCislo, dpnDatumNeschopenOd, "
      "dpnDatumVystaveni, dpnPracovniUraz, dpnUraz, dpnUrazJinaOsoba, dpnAlkoholOmamneLatky, dpnKodDiagnozy, zamestnaniProfese) "
      "values (?, 'EN123', 'Petr', 'Svoboda', '8001011007', '2026-03-01', '2026-03-02', 1, 0, 0, 0, 'S52', 'zedník')",
      {id});
  THX_F_REP94_Nastaveni n;
  n.IdSablony = sablona(QStringLiteral("REP94_RozhodnutiODocasnePracovniNeschopnostiDilII.hxs"));
  n.ZobrazeniNahledu = true;
  n.TiskNaVychoziTiskarnu = false;
  n.ZvolenaTiskarna = QStringLiteral("Zebra");
  ASSERT_TRUE(TiskNeschopenky(id, n));
  ulozPdf(QStringLiteral("REP94"));
  // The preview: the printer settings have no effect.
  EXPECT_EQ(nahledu, 1);
  EXPECT_TRUE(tisky.empty());
  const QString t = vse();
  // One X on a line of its own in the whole text means that the other boxes stayed empty; the next
  // check ties it to the right label.
  EXPECT_EQ(t.count(QStringLiteral("\nX\n")), 1);
  EXPECT_TRUE(t.contains(QStringLiteral("X\nPracovní úraz")));
  EXPECT_TRUE(t.contains(QStringLiteral("Neschopen práce od:\n01.03.2026")));
  // The missing end date has to print as an empty line, not as a zero date or a midnight time.
  EXPECT_TRUE(t.contains(QStringLiteral("Neschopen práce do:\n\n"))) << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("00:00")));

  // The plain-paper template gets the fields it was laid out for.
  n.IdSablony = sablona(QStringLiteral("REP94_TiskPotvrzeniPracNeschopnosti.hxs"));
  n.ZobrazeniNahledu = false;
  ASSERT_TRUE(TiskNeschopenky(id, n));
  ulozPdf(QStringLiteral("REP94_puvodni"));
  ASSERT_EQ(tisky.size(), 1u);
  EXPECT_EQ(tisky[0].tiskarna, QStringLiteral("Zebra"));
  EXPECT_EQ(tisky[0].kopie, 1);
  const QString p = vse();
  EXPECT_TRUE(p.contains(QStringLiteral("Petr Svoboda")));
  // This template prints the birth number one digit per item, so its ten digits stand on ten
  // lines.
  EXPECT_TRUE(p.contains(QStringLiteral("8\n0\n0\n1\n0\n1\n1\n0\n0\n7"))) << p.toStdString();
  EXPECT_TRUE(p.contains(QStringLiteral("S52")));
  EXPECT_TRUE(p.contains(QStringLiteral("zedník")));
  EXPECT_TRUE(p.contains(QStringLiteral("X\npracovní úraz")));
}

TEST_F(TokSuite, DurationConfirmationCarriesThePracticesCurrentNumbers) {
  const QUuid n = QUuid::createUuid(), u = QUuid::createUuid();
  sql("insert into Neschopenky (id, cisloRozhodnuti, pojistenecPrijmeni, icp) values (?, 'EN77', 'Svoboda', '12345678')", {n});
  sql("insert into NeschopenkyUdalosti (id, neschopenkaId, datumTrvaKeDni, datumVystaveni, vystavilJmenoLekare) values "
      "(?, ?, '2026-03-20', '2026-03-21', 'MUDr. Jana Nováková')",
      {u, n});
  TRec_Parametry &par = dm.Akt_Parametry->Rec_Parametry;
  // These numbers are set in the session's parameters and not in the sick-leave row, so finding
  // them on the sheet shows that they are taken at print time.
  par.ic = QStringLiteral("87654321");
  par.nazev = QStringLiteral("Ordinace Brno");
  par.eNeschop.eNeschopICPE = QStringLiteral("ICPE4711");
  THX_F_REP122_Nastaveni s;
  s.IdSablony = sablona(QStringLiteral("REP122_TiskPotvrzeniOTrvaniPracovniNeschopnosti.hxs"));
  s.TiskNaVychoziTiskarnu = true;
  // The entry takes the id of the event, not of the sick leave; the decision number and the icp
  // are reached through neschopenkaId.
  ASSERT_TRUE(TiskPotvrzeniTrvaniNeschopenky(u, s));
  ulozPdf(QStringLiteral("REP122"));
  ASSERT_EQ(tisky.size(), 1u);
  EXPECT_EQ(tisky[0].tiskarna, QStringLiteral("Kancelář"));
  for (const char *o : {"87654321", "ICPE4711", "Ordinace Brno", "12345678", "EN77", "20.03.2026", "MUDr. Jana Nováková"})
    EXPECT_TRUE(vse().contains(QString::fromUtf8(o))) << o;
}

TEST_F(TokSuite, ScheduleListsTheValidAppointmentsOfTheBookAndDay) {
  const QUuid kniha = QUuid::createUuid(), jina = QUuid::createUuid();
  sql("delete from CisObjednaciKnihy");
  sql("insert into CisObjednaciKnihy (id, kod, nazev) values (?, 'K1', 'Kniha ordinace'), (?, 'K2', 'Jiná kniha')", {kniha, jina});
  const qint32 pac = pacient(QStringLiteral("Malá"), QStringLiteral("Eva"), QStringLiteral("8512241001"));
  // Stores one appointment of 20 minutes. A pacId of 0 stands for a person without a card, whose
  // name is then taken from the jmeno text.
  const auto obj = [&](const QUuid &k, const char *zacatek, qint32 pacId, const char *jmeno, int neplatna, const char *text) {
    sql("insert into Objednavky (id, knihaId, pacId, pacient, zacatekOsetreni, dobaOsetreni, textOsetreni, neplatna) values "
        "(gen_random_uuid(), ?, ?, ?, ?, 20, ?, ?)",
        {k, pacId, QString::fromUtf8(jmeno), QString::fromLatin1(zacatek), QString::fromUtf8(text), neplatna});
  };
  // Stored before the 08:00 appointment although it is later, so the expected order proves sorting
  // by time. The name is left empty and must come from the patient's card.
  obj(kniha, "2026-03-10 09:30", pac, "", 0, "Kontrola");
  obj(kniha, "2026-03-10 08:00", 0, "Pan Neregistrovaný", 0, "Akutní");
  // This row and the next two each fail one condition: cancelled, another book, another day.
  obj(kniha, "2026-03-10 10:00", 0, "Zrušená", 1, "Zrušeno");
  obj(jina, "2026-03-10 11:00", 0, "Cizí kniha", 0, "Jinde");
  // Midnight belongs to the following day, so the upper bound of the day must be exclusive.
  obj(kniha, "2026-03-11 00:00", 0, "Půlnoc", 0, "Zítra");
  THX_F_REP102_Nastaveni n;
  n.ObjednaciKnihaId = kniha;
  n.DenObjednavek = TDateTime::fromDate(2026, 3, 10);
  n.IdSablony = sablona(QStringLiteral("REP102_TiskRozpisuObjednavek.hxs"));
  ASSERT_TRUE(TiskRozpisuObjednavek(n));
  ulozPdf(QStringLiteral("REP102"));
  EXPECT_EQ(nahledu, 1);
  const QString t = vse();
  // One string across both appointments checks the order and the columns of each row together.
  EXPECT_TRUE(t.contains(QStringLiteral("08:00\nPan Neregistrovaný\n20 min\nAkutní\n09:30\nIng. Eva Malá"))) << t.toStdString();
  for (const char *ne : {"Zrušená", "Cizí kniha", "Půlnoc"})
    EXPECT_FALSE(t.contains(QString::fromUtf8(ne))) << ne;
  EXPECT_TRUE(t.contains(QStringLiteral("Kniha ordinace")));
}

TEST_F(TokSuite, CheckUpStartsAtTheGivenPositionAndReportsWhereItEndedRoundedUp) {
  // The patient has two streets; the sheet is expected to show the second one, given last.
  const qint32 pac = pacient(QStringLiteral("Malý"), QStringLiteral("Tomáš"), QStringLiteral("1203051003"), QStringLiteral("Cejl 12"),
                             QStringLiteral("Lesní 4"));
  const QUuid id = QUuid::createUuid();
  sql("insert into Prohlidky (id, typFormulareProhlidky, pacId, pracoviste, icp, nazev, datum, vaha, vyska, kuze, zaznam) values "
      "(?, '89237b42-8dd1-48c0-95e4-8cacc952543a', ?, 'PED', '11111111', 'Preventivní prohlídka 5 let', '2026-03-10 10:00', 19, "
      "112, 'bez nálezu', '')",
      {id, pac});
  // Stores one history entry for the patient, with the three values it is selected by: workplace,
  // icp and time.
  const auto anamneza = [&](const char *prac, const char *icp, const char *kdy, const char *text) {
    sql("insert into Anamnezy (pacId, pracoviste, icp, datAnamneza, textAnamneza) values (?, ?, ?, ?, ?)",
        {pac, QString::fromLatin1(prac), QString::fromLatin1(icp), QString::fromLatin1(kdy), QString::fromUtf8(text)});
  };
  // Only this entry agrees with the check-up in workplace, icp and day. The hours differ, 08:00
  // against 10:00, so the match has to be by day. Each of the other three entries misses in one
  // value.
  anamneza("PED", "11111111", "2026-03-10 08:00", "Očkování v pořádku");
  anamneza("ZUB", "11111111", "2026-03-10 08:30", "Jiné pracoviště");
  anamneza("PED", "22222222", "2026-03-10 09:00", "Jiný lékař");
  anamneza("PED", "11111111", "2026-03-09 09:00", "Předchozí den");
  // The id is written here in capitals and braces, in the table in small letters; as a QUuid both
  // are the same value.
  EXPECT_EQ(FormularProhlidky(QUuid(QStringLiteral("{89237B42-8DD1-48C0-95E4-8CACC952543A}"))),
            QStringLiteral("REP106_TiskZaznamuPeriodickeProhlidky_002"));
  THX_F_REP106_Nastaveni n;
  n.IdSablony = sablona(QStringLiteral("REP106_TiskZaznamuPeriodickeProhlidky_002.hxs"));
  n.ZobrazeniNahledu = true;
  struct {
    // The position is given in centimetres and the expected top in millimetres: 15 gives 150.
    // Position 29 is expected at 10 and not at 290, so a start too low for the content goes back
    // to the top margin.
    int pozice;
    double od;
  } const pripady[] = {{1, 10}, {29, 10}, {15, 150}};
  for (const auto &p : pripady) {
    n.PoziceTisku = p.pozice;
    ASSERT_TRUE(TiskProhlidky(id, n));
    // Looked up anew in each round, since every print prepares another report.
    const TPolozka *nadpis = polozka(QStringLiteral("Preventivní prohlídka 5 let"));
    ASSERT_TRUE(nadpis);
    EXPECT_NEAR(nadpis->r.top(), p.od, 0.01) << p.pozice;
  }
  ulozPdf(QStringLiteral("REP106"));
  const QString t = vse();
  EXPECT_TRUE(t.contains(QStringLiteral("Lesní 4, Tišnov, 66601"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Očkování v pořádku")));
  for (const char *ne : {"Jiné pracoviště", "Jiný lékař", "Předchozí den"})
    EXPECT_FALSE(t.contains(QString::fromUtf8(ne))) << ne;
  // The end reads the next whole centimetre, so a continued print starts below what is printed.
  const qsizetype i = t.indexOf(QStringLiteral("Konec tisku: "));
  ASSERT_GE(i, 0);
  // The label with its colon and space is 13 characters long; the number is what follows up to the
  // next space.
  const int konec = t.mid(i + 13).section(u' ', 0, 0).toInt();
  double dolni = 0;
  // Finds the lowest edge on the last page. The line with the end position is left out, as it is
  // not part of the content it measures.
  for (const TPolozka &p : HX_F_FastRep->FR_Report.Pripravena.strany.last().polozky)
    if (!p.radky.join(u' ').startsWith(QStringLiteral("Konec tisku")))
      dolni = std::max(dolni, p.r.bottom());
  // Together the two checks mean rounding up to a whole centimetre. A lowest edge of 183.4 mm must
  // read 19: 190 is not less than 183.4, and the 6.6 mm between them is under 10.
  EXPECT_GE(konec * 10.0, dolni);
  EXPECT_LT(konec * 10.0 - dolni, 10.0);
}

TEST_F(TokSuite, LabelPriceListAndDrivingLogs) {
  // The label: a blank contact street leaves the permanent address.
  const qint32 pac = pacient(QStringLiteral("Černá"), QStringLiteral("Alena"), QStringLiteral("7856151006"), QStringLiteral("Cejl 12"),
                             QStringLiteral(" "));
  const QUuid stitek = QUuid::createUuid();
  sql("insert into ProtetickeStitky (id, pacId, cisloStitku, barva, slitina, datObj, datZk1, datNas) values "
      "(?, ?, 17, 'A2', 'CoCr', '2026-03-01', '2026-03-08', '2026-03-20')",
      {stitek, pac});
  sql("insert into ProtetickeStitkyProtetika (id, stitekId, kod, mnoz, zuby, popis, mjd) values (gen_random_uuid(), ?, '00941', 1, "
      "'11 12', 'Korunka', 'ks')",
      {stitek});
  THX_F_REP92_Nastaveni s;
  s.IdSablony = sablona(QStringLiteral("REP92_TiskProtStitku.hxs"));
  s.ZobrazeniNahledu = true;
  ASSERT_TRUE(TiskProtetickehoStitku(stitek, s));
  ulozPdf(QStringLiteral("REP92"));
  // The template prints the address and the item twice, so a count of 1 would mean that half of
  // the label is missing.
  EXPECT_EQ(vse().count(QStringLiteral("Cejl 12, Brno, 60200")), 2);
  EXPECT_EQ(vse().count(QStringLiteral("Korunka")), 2);
  EXPECT_TRUE(vse().contains(QStringLiteral("PODPIS A RAZÍTKO LABORATOŘE:")));

  // The price list: the items valid on the day, by code or by name.
  sql("insert into Cenik (id, typ, kod, naz, datz, datu, cena, kodMeny) values "
      "(gen_random_uuid(), 'V', 'T03', 'Anestezie', '2026-01-01', '2026-12-31', 300, 'CZK'), "
      "(gen_random_uuid(), 'V', 'T01', 'Bělení', '2026-01-01', '2026-03-10', 2500, 'CZK'), "
      "(gen_random_uuid(), 'V', 'T02', 'Starý výkon', '2025-01-01', '2026-03-09', 100, 'CZK'), "
      "(gen_random_uuid(), 'V', 'T04', 'Budoucí', '2026-03-11', '2026-12-31', 100, 'CZK')");
  THX_F_REP96_Nastaveni c;
  // On this day T01 is valid for the last time, T02 ended the day before and T04 starts the day
  // after. Only T01 and T03 may appear, which checks that the closing day itself still counts.
  c.PlatnostKeDni = TDateTime::fromDate(2026, 3, 10);
  c.IdSablony = sablona(QStringLiteral("REP96_TiskCeniku.hxs"));
  for (const int trideni : {0, 1}) {
    c.Trideni = trideni;
    ASSERT_TRUE(TiskCeniku(c));
    const QString t = vse();
    EXPECT_FALSE(t.contains(QStringLiteral("Starý výkon")) || t.contains(QStringLiteral("Budoucí")));
    // One comparison serves both orders. By code (0) T01 comes before T03, so the left side is
    // false; by name (1) the order turns round and it is true.
    EXPECT_EQ(t.indexOf(QStringLiteral("Anestezie")) < t.indexOf(QStringLiteral("Bělení")), trideni == 1) << trideni;
  }
  ulozPdf(QStringLiteral("REP96"));

  // Three logs in the order of their first trip, each with its own trips and total; the printer kept for
  // the driving log is proposed.
  const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), d = QUuid::createUuid();
  sql("insert into VykazyJizd (id, rok, mesic, icp, minDat) values (?, 2026, 3, '11111111', '2026-03-20'), "
      "(?, 2026, 1, '11111111', '2026-01-05'), (?, 2026, 2, '11111111', '2026-02-02')",
      {a, b, d});
  // Stores one trip. A null do_ becomes an invalid QVariant and so a database null, meaning a trip
  // without an end; zpet = 1 marks the last trip, printed with the way back.
  const auto jizda = [&](const QUuid &v, int por, const char *od, const char *do_, int km, int zpet) {
    sql("insert into VykazyJizdJizdy (id, vykazId, porPol, pacId, cispojist, datCasPol, datCasPolDo, cilUlice, cilObec, pocetKm, "
        "posledniJizda) values (gen_random_uuid(), ?, ?, ?, '7856151006', ?, ?, 'Cejl 12', 'Brno', ?, ?)",
        {v, por, pac, QString::fromLatin1(od), do_ ? QVariant(QString::fromLatin1(do_)) : QVariant(), km, zpet});
  };
  jizda(a, 1, "2026-03-20 08:15", "2026-03-20 09:05", 12, 0);
  jizda(a, 2, "2026-03-20 10:00", "2026-03-20 10:40", 7, 1);
  jizda(b, 1, "2026-01-05", nullptr, 30, 1);
  // The end has a date but no time, which reads as midnight; the last check of this test expects
  // no time span for such a trip.
  jizda(d, 1, "2026-02-02 14:00", "2026-02-02", 5, 0);
  // The same form and parameter names as the settings window uses, so the print must find the
  // user-wide choice made there.
  UlozParametr({QStringLiteral("HX_F_REP119"), QStringLiteral("tiskNaVychoziTiskarnu"), QStringLiteral("0")});
  UlozParametr({QStringLiteral("HX_F_REP119"), QStringLiteral("zvolenaTiskarna"), QStringLiteral("Zebra")});
  // The label and the price list were printed in this same test, so the records are emptied before
  // the logs are counted.
  tisky.clear();
  nahledu = 0;
  ASSERT_TRUE(TiskVykazuJizd({a, b, d}));
  // Keeps events running until the job is recorded, because tisky[0] is read below.
  ASSERT_TRUE(pockej([&] { return !tisky.empty(); }));
  ulozPdf(QStringLiteral("REP120"));
  EXPECT_EQ(nahledu, 1);
  EXPECT_EQ(tisky[0].tiskarna, QStringLiteral("Zebra"));
  // The dialog is still shown, so the stored printer is only a proposal to the user.
  EXPECT_TRUE(tisky[0].dialog);
  const QStringList st = strany();
  ASSERT_EQ(st.size(), 3);
  // The logs were passed as March, January, February, but the page order follows their first trip:
  // January with 30 km, February with 5, then March with 12 + 7 = 19.
  EXPECT_TRUE(st[0].contains(QStringLiteral("05.01.")) && st[0].contains(QStringLiteral("Celkem km:\n30")));
  EXPECT_TRUE(st[1].contains(QStringLiteral("Celkem km:\n5")));
  EXPECT_TRUE(st[2].contains(QStringLiteral("Celkem km:\n19")));
  EXPECT_TRUE(st[2].contains(QStringLiteral("08:15 - 09:05")));
  EXPECT_TRUE(st[2].contains(QStringLiteral("Cejl 12, Brno (a zpět)")));
  EXPECT_TRUE(st[0].contains(QStringLiteral("78 56 15 / 1006")));
  EXPECT_EQ(CasJizdy(QDateTime(QDate(2026, 2, 2), QTime(14, 0)), QDateTime(QDate(2026, 2, 2), QTime(0, 0))), QString());
}
