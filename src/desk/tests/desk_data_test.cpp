// The desk's database work without windows: the checks before closing by their date windows, the bookings' captions,
// the record moves (atomic, refused for billed documents, cards merged) and the code-representative expander.
#include "desk_fixture.h"

#include "desk/HX_U_DESK07.h"
#include "desk/presun_zaznamu.h"
#include "desk/zastupci_kodu.h"

namespace {

using namespace hx::desk::testing;

// Tests the desk's data rules at two levels. The `DataDesky` tests run against a real PostgreSQL
// database: they write rows for a patient, call a check or a move and then count what is where.
// Those counts are exact only because `SetUp` empties the moved tables and `zaznamy` puts one row
// into each of them per call. The `ZastupciKodu` tests need no database; they pass items to the
// expander and read what `ZkusebniEditor` recorded, and that editor changes its state between
// calls as the expander expects of an open document.
class DataDesky : public DeskSuite {
protected:
  void SetUp() override {
    DeskSuite::SetUp();
    // The names come from the production list, so a table added to the moves is emptied, filled
    // and counted here without a change to this loop.
    for (const QString &t : hx::desk::tabulkyPresunu())
      sql(QStringLiteral("delete from %1").arg(t));
    sql(QStringLiteral("delete from UctyPolozky"));
  }

  /// One row of every moved table for the patient at the workplace.
  static void zaznamy(qint32 pacId, const QString &pracoviste) {
    for (const QString &t : hx::desk::tabulkyPresunu()) {
      // These three tables are left to number their rows themselves; the others are given a
      // generated uuid.
      const bool celeCislo = t == QLatin1String("Anamnezy") || t == QLatin1String("Dekursy") || t == QLatin1String("Nalezy");
      // The next free number lets `zaznamy` run more than once in a test, as the workplace test
      // does, without repeating a document number.
      if (t == QLatin1String("PojDoklady"))
        sql(QStringLiteral("insert into PojDoklady (id, pacId, pracoviste, rok, dokl) values (gen_random_uuid(), ?, ?, 2026, "
                           "(select coalesce(max(dokl), 0) + 1 from PojDoklady))"),
            {pacId, pracoviste});
      else if (t == QLatin1String("ProtetickeStitky"))
        // A label is numbered within its year, one number per label.
        sql(QStringLiteral("insert into ProtetickeStitky (id, pacId, pracoviste, rok, cisloStitku) values (gen_random_uuid(), ?, "
                           "?, 2026, (select coalesce(max(cisloStitku), 0) + 1 from ProtetickeStitky))"),
            {pacId, pracoviste});
      else if (celeCislo)
        sql(QStringLiteral("insert into %1 (pacId, pracoviste) values (?, ?)").arg(t), {pacId, pracoviste});
      else
        sql(QStringLiteral("insert into %1 (id, pacId, pracoviste) values (gen_random_uuid(), ?, ?)").arg(t), {pacId, pracoviste});
    }
  }
  // After one `zaznamy` call this equals the number of moved tables, 16, as long as no row was
  // lost or left behind.
  static int radkyPacienta(qint32 pacId) {
    int n = 0;
    for (const QString &t : hx::desk::tabulkyPresunu())
      n += pocet(QStringLiteral("select count(*) from %1 where pacId = ?").arg(t), {pacId});
    return n;
  }
};

TEST_F(DataDesky, TheClosingChecksRunInTheirDateWindowsAndOnlyForTheWorkplace) {
  const qint32 id = pacientSKartou(QStringLiteral("Nový"), QStringLiteral("Adam"), "700101");
  sql(QStringLiteral("insert into PojDoklady (id, pacId, pracoviste, rok, dokl) values (gen_random_uuid(), ?, 'JINE', 2014, 7)"),
      {id});
  // The line names neither patient nor workplace: year 2014 and number 7 tie it to the document
  // above, and so to JINE.
  sql(QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk, kod) values (gen_random_uuid(), 2014, 7, '2014-12-31 10:00', "
                     "'09544')"));
  const QString regVykon = QStringLiteral("K dnešnímu dni nebyl nalezen žádný regulační výkon vykázaný pojišťovně.");
  const QString poplatek = QStringLiteral("K dnešnímu dni nebyl nalezen žádný účet za ošetření s regulačními poplatky.");
  const QString vykon = QStringLiteral("K dnešnímu dni nebyl nalezen žádný výkon vykázaný pojišťovně.");
  // Each case switches on its own checks for one day. The fee check reports on 31 December 2014
  // and is silent a day later; the regulatory procedure check is silent on 31 December 2007. The
  // last case also fixes the order of the messages.
  struct Pripad {
    TDateTime den;
    bool regVykony, poplatky, vykony;
    QStringList zpravy;
  } pripady[] = {
      {den(31, 12, 2014), false, true, false, {poplatek}},
      {den(1, 1, 2015), false, true, false, {}},
      {den(31, 12, 2007), true, false, false, {}},
      // The regulatory procedure was billed today at another workplace: nothing found here.
      {den(31, 12, 2014), true, true, true, {regVykon, poplatek, vykon}},
  };
  for (const Pripad &p : pripady) {
    hx::desk::KontrolyUzavreni k;
    k.pacId = id;
    k.pracoviste = QStringLiteral("PRAK");
    k.dnes = p.den;
    k.kontrolovatRegulacniVykony = p.regVykony;
    k.kontrolovatRegulacniPoplatky = p.poplatky;
    k.kontrolovatVykony = p.vykony;
    EXPECT_EQ(hx::desk::KontrolaRegulacnihoPoplatku(db(), k), p.zpravy) << p.den.toString().toStdString();
  }
  // At the workplace of the document the same single line satisfies both procedure checks. The fee
  // check is not switched on, since the test creates no account and it would report that.
  hx::desk::KontrolyUzavreni jinde;
  jinde.pacId = id;
  jinde.pracoviste = QStringLiteral("JINE");
  jinde.dnes = den(31, 12, 2014);
  jinde.kontrolovatRegulacniVykony = jinde.kontrolovatVykony = true;
  EXPECT_TRUE(hx::desk::KontrolaRegulacnihoPoplatku(db(), jinde).isEmpty());
}

TEST_F(DataDesky, ABookingReadsAsDayTimeAndLength) {
  hx::desk::ObjednavkaPacienta o;
  o.zacatekOsetreni = TDateTime::fromDateTime(QDate(2026, 3, 5), QTime(8, 5));
  o.dobaOsetreni = 15;
  // The day's abbreviation follows the default locale, so Czech is set for the comparison and the
  // former default put back. EXPECT, unlike ASSERT, lets the restoring line run after a mismatch
  // too.
  const QLocale puvodni;
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  EXPECT_EQ(hx::desk::TextObjednavky(o), "05.03.2026 čt 08:05 (15 min)");
  QLocale::setDefault(puvodni);
}

TEST_F(DataDesky, AMoveToAnotherPatientIsAtomicAFailureHalfwayChangesNothing) {
  const qint32 a = pacientSKartou(QStringLiteral("Zdroj"), QStringLiteral("Jan"), "700101");
  // Both patients share a birth date, so the second takes the order 200 in place of the default
  // 100 to get a different number from `rc`.
  const qint32 b = pacientSKartou(QStringLiteral("Cíl"), QStringLiteral("Jan"), "700101", 200);
  zaznamy(a, QStringLiteral("PRAK"));
  ddl(QStringLiteral("create function odmitni_presun() returns trigger language plpgsql as $$ begin raise exception "
                     "'tabulka zamčena'; end $$"));
  // A row trigger fires only when there is a row to update, so the source must already have its
  // `LabHlav` row.
  ddl(QStringLiteral("create trigger odmitni_presun before update on LabHlav for each row execute function odmitni_presun()"));
  QStringList prubeh;
  const hx::desk::VysledekPresunu v =
      hx::desk::PresunJinemuPacientovi(db(), a, b, [&prubeh](const QString &t) { prubeh << t; });
  // Dropped before the checks, so that a failed one cannot leave the trigger behind, and before
  // the function, which the trigger depends on.
  ddl(QStringLiteral("drop trigger odmitni_presun on LabHlav"));
  ddl(QStringLiteral("drop function odmitni_presun()"));
  EXPECT_FALSE(v.provedeno);
  EXPECT_EQ(v.tabulka, "LabHlav");
  EXPECT_TRUE(v.zprava.contains("tabulka zamčena"));
  // Seven names for six moved tables: `LabHlav` is announced too, although its update fails.
  EXPECT_EQ(prubeh.size(), 7);
  EXPECT_EQ(radkyPacienta(a), 16) << "the six tables before the failure are back at the source";
  EXPECT_EQ(radkyPacienta(b), 0);

  // The same move now succeeds with the trigger gone, so the failed attempt left nothing behind
  // that would block a repeat.
  ASSERT_TRUE(hx::desk::PresunJinemuPacientovi(db(), a, b).provedeno);
  EXPECT_EQ(radkyPacienta(a), 0);
  EXPECT_EQ(radkyPacienta(b), 16);
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from KartotekaEvidence where pacId = ?"), {a}), 1) << "cards stay";
}

TEST_F(DataDesky, AMoveToAnotherWorkplaceMergesTheCardIntoAnExistingOneOrMovesIt) {
  const qint32 id = pacientSKartou(QStringLiteral("Karta"), QStringLiteral("Jan"), "700101");
  // The source card gives up its contact and gets a doctor and an early date; the target card
  // below has a contact, no doctor and a later date. Each column thus shows a different side of
  // the merge.
  sql(QStringLiteral("update KartotekaEvidence set kontakt = null, osLekar = 'MUDr. Zdroj', zalKar = '2001-01-01' where pacId = ?"),
      {id});
  sql(QStringLiteral("insert into KartotekaEvidence (pacId, pracoviste, kontakt, zalKar) values (?, 'DRUHE', 'cíl', '2010-01-01')"),
      {id});
  zaznamy(id, QStringLiteral("PRAK"));
  // Rows at a third workplace are there to prove that the move takes only those of the workplace
  // it is given.
  zaznamy(id, QStringLiteral("TRETI"));
  const hx::desk::VysledekPresunu v = hx::desk::PresunNaJinePracoviste(db(), id, QStringLiteral("PRAK"), QStringLiteral("DRUHE"));
  ASSERT_TRUE(v.provedeno) << v.tabulka.toStdString() << ": " << v.zprava.toStdString();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Anamnezy where pacId = ? and pracoviste = 'DRUHE'"), {id}), 1);
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Anamnezy where pacId = ? and pracoviste = 'TRETI'"), {id}), 1);
  // Two cards went in and one is left: the source card is gone once its values are merged.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from KartotekaEvidence where pacId = ?"), {id}), 1);
  // In SQL a null operand makes the whole joined text null, so a column left empty by the merge
  // would fail the comparison. The date is 2001 although the target had 2010, so here the earlier
  // one wins.
  EXPECT_EQ(hodnota(QStringLiteral("select kontakt || '|' || osLekar || '|' || to_char(zalKar, 'yyyy') from KartotekaEvidence "
                                   "where pacId = ?"),
                    {id})
                .toString(),
            "cíl|MUDr. Zdroj|2001") << "the target keeps its values and takes what it lacks";

  // There is no card at CTVRTE to merge into, so the one card itself changes its workplace.
  ASSERT_TRUE(hx::desk::PresunNaJinePracoviste(db(), id, QStringLiteral("DRUHE"), QStringLiteral("CTVRTE")).provedeno);
  EXPECT_EQ(hodnota(QStringLiteral("select pracoviste from KartotekaEvidence where pacId = ?"), {id}).toString(), "CTVRTE");
}

TEST_F(DataDesky, TheMoveWindowRefusesBilledDocumentsAndANonePatient) {
  dm->Rec_Akt_Uzivatel.kontrolaOpravneni = false;
  const qint32 id = pacientSKartou(QStringLiteral("Vyúčtovaný"), QStringLiteral("Jan"), "700101");
  // The filled `davka` is what makes the document billed, and the expected refusal speaks of it.
  sql(QStringLiteral("insert into PojDoklady (id, pacId, pracoviste, rok, dokl, davka) values (gen_random_uuid(), ?, 'PRAK', "
                     "2026, 1, 12)"),
      {id});
  TRec_Kartoteka p;
  p.id = id;
  Vytvor_HX_F_DESK07();
  ASSERT_NE(HX_F_DESK07, nullptr);
  EXPECT_FALSE(HX_F_DESK07->PresunZaznamuJinemuPacientovi(p));
  // Stops the test when no message came, since `back()` on an empty list is undefined.
  ASSERT_FALSE(odpovedi.zpravy.empty());
  EXPECT_TRUE(odpovedi.zpravy.back().text.contains("vyúčtovány v dávce"));
  // The default record stands for no open patient; the refusal must name that reason, and `back()`
  // reads the newest message.
  EXPECT_FALSE(HX_F_DESK07->PresunZaznamuNaJinePracoviste(TRec_Kartoteka{}, TRec_CisPrac{}));
  EXPECT_EQ(odpovedi.zpravy.back().text, "Není otevřena karta žádného pacienta.");
  Uvolni_HX_F_DESK07();
}

/// The document editor as the expander sees it, recording what it is told.
struct ZkusebniEditor : hx::desk::IEditorDokladu {
  bool zmena = false;
  qint32 rezim = hx::desk::RezimProhlizeniDokladu;
  TTypOperace operace = OperaceDetail;
  bool ulozitZahlavi = true;
  QList<TRec_PojDoklady> doklady;
  QList<TRec_PojVykony> radky;
  bool ZmenaDokladu_InProgress() const override { return zmena; }
  qint32 AktRezim() const override { return rezim; }
  TTypOperace TypOperace() const override { return operace; }
  void ZalozDoklad(qint32 funkce, const TRec_PojDoklady &d) override {
    EXPECT_EQ(funkce, hx::desk::ZalozDokladZeZastupceKodu);
    doklady << d;
    // From now on the editor reports a document in progress, which lets the next item join it and
    // not start another.
    zmena = true;
  }
  bool UlozeniZahlavi() override {
    // One switch sets both the answer and the state: after a successful save the document stays
    // open for its lines.
    zmena = ulozitZahlavi;
    return ulozitZahlavi;
  }
  void NovyVykon(bool AutRad, const TRec_PojVykony &v) override {
    EXPECT_FALSE(AutRad);
    radky << v;
    // Adding a line moves the editor into line editing with a new-record operation, and
    // `UlozeniVykonu` brings it back to the header, ready for the next item.
    rezim = hx::desk::RezimUpravaRadkyVykonu;
    operace = OperaceNovy;
  }
  void UlozeniVykonu(bool RezimAutomat) override {
    EXPECT_TRUE(RezimAutomat);
    rezim = hx::desk::RezimUpravaZahlaviDokladu;
    operace = OperaceOprava;
  }
};

TEST(ZastupciKodu, TwoProcedureItemsMakeOneDocumentWithTwoLinesAndAReferralTakesTheRequester) {
  TRec_CisZastupciKodu z;
  z.typDok = QStringLiteral("06");
  z.icp = QStringLiteral("12345678");
  z.icpZad = QStringLiteral("87654321");
  z.psymbol = QStringLiteral("X");
  TRec_CisZastupciKoduPolozky p1;
  p1.typ = QStringLiteral("POJ");
  p1.kodVykZum = QStringLiteral("01021");
  p1.mnozstvi = 2.5;
  TRec_CisZastupciKoduPolozky p2 = p1;
  p2.kodVykZum = QStringLiteral("09543");
  p2.mnozstvi = 3.5;
  TRec_CisZastupciKoduPolozky ucet = p1;
  // Only the type differs from the first item, so the refusal below can come from nothing else.
  ucet.typ = QStringLiteral("UCT");
  ZkusebniEditor e;
  const TDateTime dnes = den(5, 3, 2026);
  EXPECT_TRUE(hx::desk::ZpracujPolozkuZastupce(e, z, p1, dnes));
  EXPECT_TRUE(hx::desk::ZpracujPolozkuZastupce(e, z, p2, dnes));
  EXPECT_FALSE(hx::desk::ZpracujPolozkuZastupce(e, z, ucet, dnes));
  // Three calls, one document, two lines: the second procedure item joined the open document and
  // the refused account item added nothing.
  ASSERT_EQ(e.doklady.size(), 1);
  EXPECT_EQ(e.doklady[0].typdok, "06");
  EXPECT_EQ(e.doklady[0].icpZad, "87654321");
  EXPECT_EQ(e.doklady[0].datZad, dnes);
  // The representative carries the symbol X, yet it must not reach the document.
  EXPECT_TRUE(e.doklady[0].psymbol.isEmpty());
  ASSERT_EQ(e.radky.size(), 2);
  EXPECT_EQ(e.radky[0].kod, "01021");
  EXPECT_EQ(e.radky[0].pocet, 2);
  // Halves go to the even neighbour: 2.5 gives 2 above, 3.5 gives 4 here.
  EXPECT_EQ(e.radky[1].pocet, 4);

  // A fresh editor is needed, because the first still has its document open and would take the
  // item as another line. With type 01 the requester and the request date stay empty, though the
  // representative has a requester.
  ZkusebniEditor jiny;
  z.typDok = QStringLiteral("01");
  hx::desk::ZpracujPolozkuZastupce(jiny, z, p1, dnes);
  ASSERT_EQ(jiny.doklady.size(), 1);
  EXPECT_TRUE(jiny.doklady[0].icpZad.isEmpty());
  EXPECT_TRUE(jiny.doklady[0].datZad.isNull());

  ZkusebniEditor odmitnuty;
  odmitnuty.ulozitZahlavi = false;
  EXPECT_FALSE(hx::desk::ZpracujPolozkuZastupce(odmitnuty, z, p1, dnes));
  EXPECT_TRUE(odmitnuty.radky.isEmpty()) << "an unsaved header stops the item";
}

TEST(ZastupciKodu, AQuantityRoundsToTheNearestCountAHalfToTheEvenOneAndNoneCountsOne) {
  // 1.5 goes up to 2 while 2.5 goes down to 2. 0.5 would round to 0, and like 0.0 it is raised to
  // 1, the smallest count.
  for (const auto &[mnozstvi, pocet] : {std::pair{2.5, 2}, {3.5, 4}, {1.2, 1}, {0.5, 1}, {0.0, 1}, {1.5, 2}})
    EXPECT_EQ(hx::desk::PocetZMnozstvi(mnozstvi), pocet) << mnozstvi;
}

} // namespace
