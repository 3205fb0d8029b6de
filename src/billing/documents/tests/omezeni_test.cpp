// Frequency limits: each window kind and calendar variant against stored lines, lines of the open document and
// invalidated ones, with the question's text and the user's answer.
#include "billing/documents/tests/kontroly_fixture.h"


#include <gtest/gtest.h>

using namespace hx::doklady;
using namespace hx::doklady::testing;

namespace {

// Checks the frequency limits of procedures and medicines against database rows and against the
// in-memory lines of the open document. A case empties the tables, writes one limit and some
// stored documents, then calls the check and compares its result and the texts of the questions
// asked. The fixture's prepared answer decides the result once a limit is broken, so it must be
// set before the call. Document numbers restart with each cleaning, which lets an expected text
// name a stored document.
struct Omezeni {
  // Each pair is an allowed count and the length of its period: {1, 30} allows one in 30 days.
  // Pairs left at zero set no limit, and neither does a count whose period is zero. The cases fill
  // these fields by position, so their order matters.
  qint16 pocDny = 0, dny = 0, pocMesice = 0, mesice = 0;
  // Turns the window into the calendar month of the line: for 15 March, 1 March counts and 28
  // February does not, even with a length of 3.
  bool kalMesice = false;
  qint16 pocRoky = 0, roky = 0;
  bool kalRoky = false, lekare = false;
};
// One stored document together with its single line, so the header and the line can be invalidated
// separately.
struct Ulozeny {
  TDateTime dat;
  double pocet = 1;
  bool neplatnyDoklad = false, neplatnyRadek = false;
  const char *icp = "22223333";
  qint32 pacId = 77;
  qint32 ldoklpo = 0; ///< 0: a group of its own
  // Written to both the quadrant and the tooth of a stored procedure.
  const char *kva = "";
  const char *narozen = "805512"; ///< the date digits of the document's insured number
};
// A line of the open document as its grid holds it, not yet looked up in the database.
struct VPameti {
  TDateTime dat;
  double pocet = 1;
  bool neplatny = false;
  bool tentyz = false; ///< the stored version of the line being corrected
};
// One row of the case table; an empty expected text also means that the check must return true.
struct Pripad {
  const char *popis;
  Omezeni o;
  QList<Ulozeny> ulozene;
  QList<VPameti> pamet;
  QString ocekavano; ///< empty: no question; else "<window text>|<occurrence>|<date>"
  // Passed to the check as its flag for a new document: when set, stored lines in group 9000
  // count, otherwise they are taken as the open document's own and left out.
  bool novy = false;
  const char *kva = "";
  qint32 pacId = 77;      ///< of the open document
  bool bezCisla = false;  ///< the open document has no insured number
};

const TDateTime D = den(15, 3, 2026);

} // namespace

class OmezeniSuite : public KontrolySuite {
protected:
  void SetUp() override {
    KontrolySuite::SetUp();
    // A fatal failure in the base set-up ends only that method, so it has to be tested here before
    // the data module is used.
    if (HasFatalFailure())
      return;
    dm->Rec_Param_DokPoj.KontrolaOmezeniFrekvence = true;
  }
  // Must run before each case, or limits and lines of the previous one would be counted too.
  // Resetting the counter makes the first stored document 5001 and the second 5002.
  void vycisti() {
    for (const char *t : {"CisOmezeniFrekvence", "PojDoklady", "PojVykony", "PojLeciva"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    dokl = 5000;
  }
  // The limit is found by kind and code together, so the same code under another kind is a
  // different limit.
  void omezeni(const QString &typKod, const QString &kod, const Omezeni &o) {
    sql(QStringLiteral("insert into CisOmezeniFrekvence (typKod, kod, pocDny, dny, pocMesice, mesice, kalendarniMesice, "
                       "pocRoky, roky, kalendarniRoky, rozlisovatLekare) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {typKod, kod, o.pocDny, o.dny, o.pocMesice, o.mesice, int(o.kalMesice), o.pocRoky, o.roky, int(o.kalRoky),
         int(o.lekare)});
  }
  /// A stored document with one line of the code; returns its number.
  qint32 ulozeny(const Ulozeny &u, const QString &kod, bool lecivo, const QString &cispojist) {
    const qint32 c = ++dokl;
    const int rok = u.dat.toDate().year();
    // A group number given by the case goes into the header only; the line below keeps its
    // document's own number.
    sql(QStringLiteral("insert into PojDoklady (id, pacId, rok, dokl, ldoklpo, typdok, icp, cispojist, neplatny) "
                       "values (?, ?, ?, ?, ?, '01', ?, ?, ?)"),
        {QUuid::createUuid().toString(QUuid::WithoutBraces), u.pacId, rok, c, u.ldoklpo ? u.ldoklpo : c,
         QString::fromLatin1(u.icp), cispojist, int(u.neplatnyDoklad)});
    // A medicine keeps its amount as a fraction, while the count of a procedure is cut to a whole
    // number.
    if (lecivo)
      sql(QStringLiteral("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno, neplatny) "
                         "values (?, ?, ?, ?, ?, '1', ?, ?, ?)"),
          {QUuid::createUuid().toString(QUuid::WithoutBraces), rok, c, c, u.dat.toDateTime(), kod, u.pocet,
           int(u.neplatnyRadek)});
    else
      sql(QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk, kod, kva, zub, pocet, neplatny) "
                         "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          {QUuid::createUuid().toString(QUuid::WithoutBraces), rok, c, u.dat.toDateTime(), kod,
           QString::fromLatin1(u.kva), QString::fromLatin1(u.kva), int(u.pocet), int(u.neplatnyRadek)});
    return c;
  }

  /// The open document: number 9000 of 2026 with the patient 77.
  static TRec_PojDoklady otevreny(const QString &typ = QStringLiteral("01")) {
    // The number 9000 lies well above the stored documents, which start at 5001, so the two meet
    // only when a case asks for group 9000.
    TRec_PojDoklady h = hlavicka(typ);
    h.pacId = 77;
    h.dokl = h.ldoklpo = 9000;
    return h;
  }

  qint32 dokl = 5000;
};

TEST_F(OmezeniSuite, OknaOmezeniPocitajiUlozeneOtevreneANeplatne) {
  const Omezeni den1{1, 1}, dny30{1, 30}, mesic1{0, 0, 1, 1}, kalMesic{0, 0, 1, 3, true}, rok1{0, 0, 0, 0, false, 1, 1},
      kalRok{0, 0, 0, 0, false, 1, 1, true}, jenPocRoku{0, 0, 0, 0, false, 1, 0}, lekar{1, 1, 0, 0, false, 0, 0, false, true};
  // Breaks both windows at once, to show which of them is reported.
  Omezeni denIMesic = den1;
  denIMesic.pocMesice = 1, denIMesic.mesice = 1;
  // The message writes its day in the Czech short form, whatever the workstation's locale.
  const QString dnes = D.toDate().toString(QStringLiteral("d.M.yyyy"));
  const auto dne = [](int d, int m, int r) { return QDate(r, m, d).toString(QStringLiteral("d.M.yyyy")); };
  const QString akt = QStringLiteral("Výskyt chyby - Aktuální doklad");
  // Windows end on the day of the line and include it. With 30 days and 15 March the window opens
  // on 14 February, so 13 February is outside; a month back opens on 16 February. In the case with
  // two stored lines, 1 March uses up the limit of one and 10 March exceeds it, so the question
  // names document 5002 and not the open one.
  const std::vector<Pripad> pripady = {
      {"day: same day stored", den1, {{D}}, {}, "dny 1/1|" + akt + "|" + dnes},
      {"day: the day before", den1, {{den(14, 3, 2026)}}, {}, ""},
      {"30 days: two stored break at the second", dny30, {{den(1, 3, 2026)}, {den(10, 3, 2026)}}, {},
       "dny 1/30|Výskyt chyby - Rok: 2026 Doklad: 5002|" + dne(10, 3, 2026)},
      {"30 days: the 31st day back is outside", dny30, {{den(13, 2, 2026)}}, {}, ""},
      {"month: from the day after a month back", mesic1, {{den(16, 2, 2026)}}, {}, "měsíce 1/1|" + akt + "|" + dnes},
      {"month: a month back to the day is outside", mesic1, {{den(15, 2, 2026)}}, {}, ""},
      {"calendar month with length 3", kalMesic, {{den(1, 3, 2026)}}, {}, "1x v kal. měsíci|" + akt + "|" + dnes},
      {"calendar month: the month before", kalMesic, {{den(28, 2, 2026)}}, {}, ""},
      {"year", rok1, {{den(16, 3, 2025)}}, {}, "roky 1/1|" + akt + "|" + dnes},
      {"year: a year back to the day is outside", rok1, {{den(15, 3, 2025)}}, {}, ""},
      {"calendar year", kalRok, {{den(2, 1, 2026)}}, {}, "1x v kal. roku|" + akt + "|" + dnes},
      {"calendar year: last year", kalRok, {{den(31, 12, 2025)}}, {}, ""},
      {"count without a period sets nothing", jenPocRoku, {{D}}, {}, ""},
      {"invalidated line", den1, {{D, 1, false, true}}, {}, ""},
      {"invalidated document", den1, {{D, 1, true, false}}, {}, ""},
      {"later line", den1, {{den(16, 3, 2026)}}, {}, ""},
      {"another patient", den1, {{.dat = D, .pacId = 78, .narozen = "905512"}}, {}, ""},
      {"same insured number, another patient id", den1, {{.dat = D, .pacId = 78}}, {}, "dny 1/1|" + akt + "|" + dnes},
      {"another doctor, doctors told apart", lekar, {{D, 1, false, false, "44445555"}}, {}, ""},
      {"same doctor, doctors told apart", lekar, {{D}}, {}, "dny 1/1|" + akt + "|" + dnes},
      {"the open document's stored group", den1, {{D, 1, false, false, "22223333", 77, 9000}}, {}, ""},
      {"the open group counts for a new document", den1, {{D, 1, false, false, "22223333", 77, 9000}}, {},
       "dny 1/1|" + akt + "|" + dnes, true},
      {"open document's line", den1, {}, {{D}}, "dny 1/1|" + akt + "|" + dnes},
      {"open document's invalidated line", den1, {}, {{D, 1, true}}, ""},
      {"open document's line outside", den1, {}, {{den(14, 3, 2026)}}, ""},
      {"days reported before months", denIMesic, {{D}}, {}, "dny 1/1|" + akt + "|" + dnes},
      {"quadrant and tooth on 01s: other tooth", den1, {{D, 1, false, false, "22223333", 77, 0, "2"}}, {}, "", false, "1"},
      {"quadrant and tooth on 01s: same tooth", den1, {{D, 1, false, false, "22223333", 77, 0, "1"}}, {},
       "dny 1/1|" + akt + "|" + dnes, false, "1"},
      // Without an insured number in the open header, another patient's lines without a 05 or 36 row of their own
      // do not count.
      {"no insured number: another patient", den1, {{.dat = D, .pacId = 78, .narozen = "905512"}}, {}, "", false, "", 77, true},
      {"no insured number: the patient's own line", den1, {{D}}, {}, "dny 1/1|" + akt + "|" + dnes, false, "", 77, true},
      {"no patient and no insured number", den1, {{.dat = D, .pacId = 78, .narozen = "905512"}}, {}, "", false, "", 0, true},
  };
  // With No as the answer a broken limit returns false, so the result alone tells whether the
  // question was raised.
  odpoved = QMessageBox::No;
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.popis);
    vycisti();
    omezeni(QStringLiteral("VYK"), QStringLiteral("01021"), p.o);
    // Stored in the order listed, which fixes the numbers that the expected texts refer to.
    for (const Ulozeny &u : p.ulozene)
      ulozeny(u, QStringLiteral("01021"), false, hx::registr::testing::rc(u.narozen));
    // A case with a tooth runs on type 01s, the others on 01, and the in-memory table has to be of
    // the same type as the header.
    const QString typ = QString::fromLatin1(p.kva).isEmpty() ? QStringLiteral("01") : QStringLiteral("01s");
    TPametovaTabulka tabulka(typ == "01s" ? QStringLiteral("MD_Vykony01s") : QStringLiteral("MD_Vykony01"));
    TRec_PojVykony v = vykon();
    v.datVyk = D;
    v.kva = v.zub = QString::fromLatin1(p.kva);
    for (const VPameti &m : p.pamet) {
      QSqlRecord r = tabulka.prazdnyRadek();
      // A fresh id makes the row a different line from the one being saved; the same id marks it
      // as that line's earlier version.
      r.setValue(QStringLiteral("id"), QVariant::fromValue(m.tentyz ? v.id : QUuid::createUuid()));
      r.setValue(QStringLiteral("kod"), QStringLiteral("01021"));
      r.setValue(QStringLiteral("datVyk"), m.dat.toDateTime());
      r.setValue(QStringLiteral("pocet"), m.pocet);
      r.setValue(QStringLiteral("neplatny"), m.neplatny ? 1 : 0);
      tabulka.pridej(r);
    }
    TTabulkaOFR pom;
    // Emptied for each case, since the texts are later compared as a complete list: one question,
    // no more.
    texty.clear();
    TRec_PojDoklady h = otevreny(typ);
    h.pacId = p.pacId;
    // Clears only the insured number; the patient id of the case stays, and the lines may still be
    // matched by it.
    if (p.bezCisla)
      h.cispojist.clear();
    const bool vysledek = KontrolaOmezeniFrekvenceVykonu(h, v, p.novy, pom, &tabulka, OperaceNovy);
    EXPECT_EQ(vysledek, p.ocekavano.isEmpty());
    if (p.ocekavano.isEmpty()) {
      EXPECT_TRUE(texty.isEmpty()) << texty.join(QLatin1String(" | ")).toStdString();
      continue;
    }
    // The three parts are the window, the place of the occurrence and the day, for example "dny
    // 1/30", the line naming document 5002, and 10.3.2026.
    const QStringList c = p.ocekavano.split(QLatin1Char('|'));
    EXPECT_EQ(texty, QStringList{QStringLiteral("Chyba omezení frekvence výkonu!\n\nKontrola omezení: ") + c.at(0) +
                                 QLatin1Char('\n') + c.at(1) + QStringLiteral("\nDne: ") + c.at(2) +
                                 QStringLiteral("\n\nPřejete si ignorovat toto omezení frekvence?")});
  }
}

TEST_F(OmezeniSuite, OpravaRadkuOdpovedAVypnutaKontrola) {
  vycisti();
  omezeni(QStringLiteral("VYK"), QStringLiteral("01021"), {1, 1});
  TPametovaTabulka tabulka(QStringLiteral("MD_Vykony01"));
  TRec_PojVykony v = vykon();
  v.datVyk = D;
  QSqlRecord r = tabulka.prazdnyRadek();
  // The row carries the id of the line passed to the check, as the grid does while that line is
  // being corrected.
  r.setValue(QStringLiteral("id"), QVariant::fromValue(v.id));
  r.setValue(QStringLiteral("kod"), QStringLiteral("01021"));
  r.setValue(QStringLiteral("datVyk"), D.toDateTime());
  r.setValue(QStringLiteral("pocet"), 1);
  tabulka.pridej(r);
  TTabulkaOFR pom;
  odpoved = QMessageBox::No;
  // The line being corrected is counted once, as corrected.
  EXPECT_TRUE(KontrolaOmezeniFrekvenceVykonu(otevreny(), v, false, pom, &tabulka, OperaceOprava));
  // Treated as a new line, the same row counts beside it: 1 + 1 exceeds the limit of one, and the
  // answer No refuses it.
  EXPECT_FALSE(KontrolaOmezeniFrekvenceVykonu(otevreny(), v, false, pom, &tabulka, OperaceNovy));
  // Yes keeps the line, and the next save asks again.
  odpoved = QMessageBox::Yes;
  texty.clear();
  EXPECT_TRUE(KontrolaOmezeniFrekvenceVykonu(otevreny(), v, false, pom, &tabulka, OperaceNovy));
  EXPECT_TRUE(KontrolaOmezeniFrekvenceVykonu(otevreny(), v, false, pom, &tabulka, OperaceNovy));
  // Two calls gave two questions, so a Yes is not remembered.
  EXPECT_EQ(texty.size(), 2);
  EXPECT_EQ(titulky.last(), QStringLiteral("Chyba zadaných údajů"));
  dm->Rec_Param_DokPoj.KontrolaOmezeniFrekvence = false;
  // With No prepared, true can only mean that the switched-off check asked nothing.
  odpoved = QMessageBox::No;
  EXPECT_TRUE(KontrolaOmezeniFrekvenceVykonu(otevreny(), v, false, pom, &tabulka, OperaceNovy));
  // A transport line of 34 is looked up under its own kind.
  dm->Rec_Param_DokPoj.KontrolaOmezeniFrekvence = true;
  omezeni(QStringLiteral("DOP"), QStringLiteral("31"), {1, 1});
  TRec_PojVykony d = vykon(QStringLiteral("31"));
  d.datVyk = D;
  // The count of 2 exceeds the limit of one by itself, so neither stored lines nor an in-memory
  // table are needed.
  d.pocet = 2;
  EXPECT_FALSE(KontrolaOmezeniFrekvenceVykonu(otevreny(QStringLiteral("34")), d, false, pom, nullptr, OperaceNovy));
}

TEST_F(OmezeniSuite, LecivaSeScitajiPoMnozstvi) {
  odpoved = QMessageBox::No;
  struct L {
    double ulozeno, ukladano;
    const char *typUlozeneho;
    bool projde;
  };
  // Amounts are summed, not lines: 0.5 + 0.5 = 1 just meets the limit of one and passes, 0.6 + 0.5
  // = 1.1 exceeds it. In the last case the stored line is of another kind and is not added.
  const L pripady[] = {{0.5, 0.5, "1", true}, {0.6, 0.5, "1", false}, {0.6, 0.5, "2", true}};
  for (const L &p : pripady) {
    SCOPED_TRACE(p.ulozeno);
    vycisti();
    omezeni(QStringLiteral("HVL"), QStringLiteral("0000001"), {1, 1});
    const qint32 c = ulozeny({D, p.ulozeno}, QStringLiteral("0000001"), true, hx::registr::testing::rc("805512"));
    // The helper stores kind 1, so the case's own kind is set afterwards; the document number is
    // enough to find the row in the emptied table.
    sql(QStringLiteral("update PojLeciva set typKod = ? where dokl = ?"), {QString::fromLatin1(p.typUlozeneho), c});
    TRec_PojLeciva l = lecivo();
    l.datLec = D;
    l.mno = p.ukladano;
    TTabulkaOFR pom;
    texty.clear();
    EXPECT_EQ(KontrolaOmezeniFrekvenceLeciva(otevreny(), l, false, pom, nullptr, OperaceNovy), p.projde);
    if (!p.projde) {
      // Reading the first text through value gives an empty string when no question came, so the
      // test fails there without an index out of range.
      EXPECT_TRUE(texty.value(0).startsWith(QStringLiteral("Chyba omezení frekvence léčiva!\n\nKontrola omezení: dny 1/1\n"
                                                           "Výskyt chyby - Aktuální doklad")));
    }
  }
  // A patient without an id and without an insured number shares the lines of documents without a number.
  vycisti();
  omezeni(QStringLiteral("VYK"), QStringLiteral("01021"), {1, 1});
  Ulozeny u{D};
  // The stored patient id 12 differs from the header's 0, so the two can match only through the
  // insured number that both lack. The stored line then counts and the limit is broken.
  u.pacId = 12;
  ulozeny(u, QStringLiteral("01021"), false, QString());
  TRec_PojDoklady h = otevreny();
  h.pacId = 0;
  h.cispojist.clear();
  TRec_PojVykony v = vykon();
  v.datVyk = D;
  TTabulkaOFR pom;
  EXPECT_FALSE(KontrolaOmezeniFrekvenceVykonu(h, v, false, pom, nullptr, OperaceNovy));
}
