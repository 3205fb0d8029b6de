// Saving and loading insurer documents of every type, numbers under concurrent and refused saves, and re-billing.
#include "billing/documents/ulozeni_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtCore/QScopeGuard>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>
#include <atomic>
#include <memory>
#include <mutex>

using namespace hx::doklady;

namespace {

// Fixture for the save tests. Each test begins with emptied document tables, editor tables of its
// own and a number series from 1000, so the checks can count whole tables and name exact numbers.
class UlozeniSuite : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    // Many checks count rows without any condition, so a row left by an earlier test would make
    // them fail.
    for (const char *t : {"PojDoklady", "PojDoklady12", "PojDoklady14", "PojDoklady34", "PojDoklady36", "PojVykony",
                          "PojVykony05", "PojVykony36", "PojVykony80", "PojLeciva", "PojDiagnozy", "PojNahrady",
                          "KartotekaPojisteni"})
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // Created without a QObject owner, so nothing else frees the tables and TearDown has to delete
    // them.
    tabulky = std::make_unique<TTabulkyEditoru>(nullptr);
    for (TPametovaTabulka *t : tabulky->vsechny())
      hx::ui::testing::hlidejModel(t);
    // The lower end is what the tests expect as the first number drawn: 1000 in an empty database,
    // then upwards without gaps.
    rada.hranice_od = 1000;
    rada.hranice_do = 9999999;
  }
  void TearDown() override {
    for (TPametovaTabulka *t : tabulky->vsechny())
      delete t;
  }

  // Gives the first column of the first row, or an invalid QVariant when the query finds none.
  // toInt() turns that into 0, so a check against 0 proves something only with a query that
  // returns a row in any case, such as count(*).
  static QVariant hodnota(const QString &sql, const QVariantList &h = {}) {
    QSqlQuery q = hx::data::spust(db(), sql, h);
    return q.next() ? q.value(0) : QVariant();
  }

  /// A new document of the type with one line of each kind it has.
  TDokladEditoru novy(const QString &typ, int radku = 1) {
    TDokladEditoru d;
    d.hlavicka.typdok = typ;
    d.hlavicka.pacId = 7;
    d.hlavicka.pracoviste = QStringLiteral("PRAK");
    d.hlavicka.rok = 2026;
    d.hlavicka.icp = QStringLiteral("12345678");
    d.hlavicka.kodpoj = QStringLiteral("111");
    d.hlavicka.cispojist = QStringLiteral("8001011234");
    d.hlavicka.odb = QStringLiteral("001");
    d.hlavicka.charDok = QStringLiteral("1");
    const TypDokladu *t = typDokladu(typ);
    // Diagnoses and compensations are filled only where the type has them. The tests compare the
    // loaded document with this one, and a value the type does not store would not come back.
    if (t->hlavniDiagnoza)
      d.hlavicka.dia = QStringLiteral("J06");
    if (t->ostatnichDiagnoz)
      d.ostatniDiagnozy = {QStringLiteral("I10"), QStringLiteral("E11")};
    if (t->nahradyDokladu)
      d.nahrady = {QStringLiteral("KN")};
    // The extension headers are filled for every type, whether or not it uses them. After a load,
    // only the extension belonging to the type is checked.
    d.hlavicka36.kodDop = QStringLiteral("31");
    d.hlavicka34.spz = QStringLiteral("1A23456");
    d.hlavicka34.doprovod = true;
    d.hlavicka14.indSkupina = QStringLiteral("0012345");
    d.hlavicka14.indSkupinaCena = *Currency::fromDouble(150.5);
    d.hlavicka14.datVyd = TDateTime::fromDate(2026, 3, 2);
    d.hlavicka12.uhrada = QStringLiteral("1");
    // Points the document at the editor tables of its type; a kind of line the type lacks stays a
    // null pointer. The tables belong to the fixture and outlive one document, so they are emptied
    // before new lines go in.
    tabulky->priradTypu(d, typ);
    for (TPametovaTabulka *tab : {d.vykony, d.leciva, d.pomucky})
      if (tab)
        tab->vyprazdni();
    for (int i = 0; i < radku; ++i) {
      if (d.vykony) {
        QSqlRecord r = d.vykony->prazdnyRadek();
        r.setValue("new", true);
        r.setValue("id", QUuid::createUuid());
        r.setValue("datVyk", QDateTime(QDate(2026, 3, 1 + i % 28), QTime()));
        // Gives consecutive five-character codes: 01021 for the first line, 01022 for the second.
        r.setValue("kod", QStringLiteral("0%1").arg(1021 + i));
        r.setValue("pocet", 1);
        r.setValue("body", 100.0);
        r.setValue("cisPojist", QStringLiteral("8001011234"));
        r.setValue("prijmeni", QStringLiteral("Nováková"));
        if (t->diagnozaRadku)
          r.setValue("dia", QStringLiteral("J20"));
        if (t->nahradaRadku)
          r.setValue("nah", QStringLiteral("K1"));
        d.vykony->pridej(r);
      }
      for (TPametovaTabulka *tab : {d.leciva, d.pomucky})
        if (tab) {
          QSqlRecord r = tab->prazdnyRadek();
          r.setValue("new", true);
          r.setValue("id", QUuid::createUuid());
          // All drug lines share the number 0, so they are saved as one drug document. A test that
          // needs several gives the lines different negative numbers.
          r.setValue("dokl", 0);
          // Unlike the procedures, every drug or aid line has the same day, which decides the
          // latest date of a type without procedures.
          r.setValue("datLec", QDateTime(QDate(2026, 3, 1), QTime()));
          r.setValue("typKod", QStringLiteral("1"));
          r.setValue("kod", QStringLiteral("00001%1").arg(23 + i));
          r.setValue("mno", 2.0);
          r.setValue("cena", 45.0);
          tab->pridej(r);
        }
    }
    return d;
  }

  std::unique_ptr<TTabulkyEditoru> tabulky;
  TRec_CisRada rada{};
};

// Keys in table order, so comparing two lists checks the order as well as the rows. A null table
// gives an empty list, which lets callers pass a kind of line the type does not have.
QList<QUuid> idRadku(const TPametovaTabulka *t) {
  QList<QUuid> ids;
  for (int i = 0; t && i < t->pocet(); ++i)
    ids << t->radek(i).value("id").toUuid();
  return ids;
}

// What a load gives: the headers, the diagnoses and compensations, every line as its table holds it.
QStringList obsahDokladu(const TDokladEditoru &d) {
  // Flattened to strings so that two loads of the same document can be compared at once, and a
  // difference shows up by its field name.
  QStringList o{d.hlavicka.id.toString(), d.hlavicka.typdok, d.hlavicka.dia, d.ostatniDiagnozy.join(','),
                d.nahrady.join(','), d.hlavicka12.zvlPol, d.hlavicka14.indSkupina, d.hlavicka34.spz, d.hlavicka36.kodDop};
  for (const TPametovaTabulka *t : {d.vykony, d.leciva, d.pomucky})
    for (int i = 0; t && i < t->pocet(); ++i) {
      const QSqlRecord r = t->radek(i);
      for (int j = 0; j < r.count(); ++j)
        o << r.fieldName(j) + QLatin1Char('=') + r.value(j).toString();
    }
  return o;
}

} // namespace

TEST_F(UlozeniSuite, KazdyTypSeUloziANactePodobe) {
  // Documents of earlier types stay in the database, so each further type is saved and loaded
  // among the others.
  for (const QString &typ : typyEditoru()) {
    SCOPED_TRACE(typ.toStdString());
    TDokladEditoru d = novy(typ, 2);
    // The first flag marks the document as new, so the save draws a number for it; the later save
    // of the loaded document passes false.
    ASSERT_TRUE(UlozDoklad(db(), d, {true}, rada).ok());
    EXPECT_GE(d.hlavicka.dokl, 1000);
    // A main document points to itself: ldoklpo, the number of the group's main document, equals
    // its own number.
    EXPECT_EQ(d.hlavicka.ldoklpo, d.hlavicka.dokl);
    EXPECT_FALSE(d.hlavicka.id.isNull());
    // Two procedure lines are dated 1 and 2 March, so the latest date is 2 March. A type without a
    // procedure table has only drug or aid lines, all of 1 March, hence one day less.
    EXPECT_EQ(d.hlavicka.maxDat.toDate(), QDate(2026, 3, 2).addDays(typDokladu(typ)->tabulkaVykonu.isEmpty() ? -1 : 0));
    // Taken before any load, because loading through the same set of tables replaces the lines
    // that d points to.
    const QList<QUuid> vykony = idRadku(d.vykony), leciva = idRadku(d.leciva ? d.leciva : d.pomucky);

    TDokladEditoru n;
    ASSERT_TRUE(NactiDoklad(db(), d.hlavicka.rok, d.hlavicka.dokl, *tabulky, n));
    // The same from the reads sent ahead: with the header as saved, with one of another type (whose extension and
    // lines are read anew), and without one (a drug document's row).
    const QStringList obsah = obsahDokladu(n);
    TRec_PojDoklady jinyTyp = d.hlavicka;
    // Type 14 swaps to 01 and every other type to 14, so the header given ahead has the wrong type
    // in each round.
    jinyTyp.typdok = typ == "14" ? QStringLiteral("01") : QStringLiteral("14");
    const TRec_PojDoklady *hlavicky[] = {&d.hlavicka, &jinyTyp, nullptr};
    for (const TRec_PojDoklady *hlavicka : hlavicky) {
      SCOPED_TRACE(hlavicka ? hlavicka->typdok.toStdString() : "none");
      DokladPredem predem;
      // The reads have to be sent before the load that takes them over, and for the same year and
      // number.
      predem.odesli(db(), d.hlavicka.rok, d.hlavicka.dokl, hlavicka, *tabulky);
      TDokladEditoru p;
      ASSERT_TRUE(NactiDoklad(db(), d.hlavicka.rok, d.hlavicka.dokl, *tabulky, p, false, &predem));
      EXPECT_EQ(obsahDokladu(p), obsah);
    }
    // Loaded once more the plain way, since the loads into p have refilled the tables that n
    // shares with it.
    ASSERT_TRUE(NactiDoklad(db(), d.hlavicka.rok, d.hlavicka.dokl, *tabulky, n));
    EXPECT_EQ(n.hlavicka.id, d.hlavicka.id);
    EXPECT_EQ(n.hlavicka.typdok, typ);
    EXPECT_EQ(n.hlavicka.dia, d.hlavicka.dia);
    EXPECT_EQ(n.ostatniDiagnozy, d.ostatniDiagnozy);
    EXPECT_EQ(n.nahrady, d.nahrady);
    EXPECT_EQ(idRadku(n.vykony), vykony);
    EXPECT_EQ(idRadku(n.leciva ? n.leciva : n.pomucky), leciva);
    if (n.vykony) {
      // Row 1 is the second line: its code is 01022 and its order number 2, as porCis counts from
      // 1.
      const QSqlRecord r = n.vykony->radek(1);
      if (typ != "80") { // the line of an insured person is only its date and the person
        EXPECT_EQ(r.value("kod").toString(), QStringLiteral("01022"));
      }
      EXPECT_EQ(r.value("porCis").toInt(), 2);
      if (typDokladu(typ)->diagnozaRadku) {
        EXPECT_EQ(r.value("dia").toString(), QStringLiteral("J20"));
      }
      if (typ == "05" || typ == "36" || typ == "80") {
        EXPECT_EQ(r.value("cisPojist").toString(), QStringLiteral("8001011234"));
      }
    }
    if (typ == "14") {
      EXPECT_EQ(n.hlavicka14.indSkupina, QStringLiteral("0012345")) << "indication group read back into the header";
      EXPECT_EQ(n.pomucky->pocet(), 2) << "and left out of the aid lines";
      // The indication group is stored as a row of PojLeciva with quantity 1, and the type 14
      // header refers to it by id. The load has to tell it from the aid lines, otherwise three
      // would come back here instead of two.
      EXPECT_EQ(hodnota("select l.mno from PojLeciva l join PojDoklady14 e on e.indSkupinaLecId = l.id").toDouble(), 1.0);
    }
    if (typ == "34") {
      EXPECT_EQ(n.hlavicka34.spz, QStringLiteral("1A23456"));
      EXPECT_TRUE(n.hlavicka34.doprovod);
    }
    if (typ == "36") {
      EXPECT_EQ(n.hlavicka36.kodDop, QStringLiteral("31"));
    }

    // Saved again as a stored document: header and lines keep their keys, nothing is doubled.
    const qint64 radkuPred = hodnota("select count(*) from PojVykony").toLongLong() + hodnota("select count(*) from PojLeciva").toLongLong();
    // The loaded document is saved, not the one first built, so this also proves that a load gives
    // everything a save needs.
    ASSERT_TRUE(UlozDoklad(db(), n, {false}, rada).ok());
    TDokladEditoru z;
    ASSERT_TRUE(NactiDoklad(db(), n.hlavicka.rok, n.hlavicka.dokl, *tabulky, z));
    EXPECT_EQ(z.hlavicka.id, d.hlavicka.id);
    EXPECT_EQ(idRadku(z.vykony), vykony);
    EXPECT_EQ(hodnota("select count(*) from PojVykony").toLongLong() + hodnota("select count(*) from PojLeciva").toLongLong(),
              radkuPred);
    // Other diagnoses have no keys to compare in the editor, so doubling is ruled out by their
    // count in the table.
    EXPECT_EQ(hodnota("select count(*) from PojDiagnozy where rok = ? and dokl = ? and typ = 'O'", {z.hlavicka.rok, z.hlavicka.dokl}).toInt(),
              d.ostatniDiagnozy.size());
  }
}

TEST_F(UlozeniSuite, DokladyLecivTvoriSkupinuPodHlavnimDokladem) {
  TDokladEditoru d = novy(QStringLiteral("01"));
  // Two drug documents: the lines carry two different (still unnumbered) documents.
  d.leciva->nastav(0, "dokl", -1);
  // A copy of the first drug line, so the other fields are filled alike. It needs its own id, or
  // two rows would share one key, and its own document number to form a second drug document.
  QSqlRecord r = d.leciva->radek(0);
  r.setValue("id", QUuid::createUuid());
  r.setValue("dokl", -2);
  // Later than the procedure and in another month, so the month 4 expected below can come only
  // from this drug line.
  r.setValue("datLec", QDateTime(QDate(2026, 4, 2), QTime()));
  // The first drug line has no diagnosis, which is why exactly one row of type 'L' is expected
  // after the save.
  r.setValue("dia", QStringLiteral("K29"));
  d.leciva->pridej(r);
  ASSERT_TRUE(UlozDoklad(db(), d, {true}, rada).ok());
  const qint32 hlavni = d.hlavicka.dokl;
  EXPECT_EQ(d.hlavicka.mesic, 4) << "drug lines take part in the latest date";
  // Three headers: the main document, which counts because it points to itself, and the two drug
  // documents below it.
  EXPECT_EQ(hodnota("select count(*) from PojDoklady where rok = 2026 and ldoklpo = ?", {hlavni}).toInt(), 3);
  EXPECT_EQ(hodnota("select count(distinct dokl) from PojDoklady where typdok = '03' and ldoklpo = ?", {hlavni}).toInt(), 2);
  EXPECT_EQ(hodnota("select count(*) from PojLeciva where ldoklpo = ?", {hlavni}).toInt(), 2);
  EXPECT_EQ(hodnota("select count(*) from PojDiagnozy where typ = 'L'").toInt(), 1);
  EXPECT_EQ(hodnota("select maxDat from PojDoklady where typdok = '03' and dokl = (select dokl from PojLeciva where "
                    "datLec = '2026-04-02')").toDate(),
            QDate(2026, 4, 2));

  // Saved again: the drug documents keep their numbers and are not doubled.
  const QVariant cisla = hodnota("select string_agg(dokl::text, ',' order by dokl) from PojDoklady where typdok = '03'");
  // The same object is saved again. It can keep the numbers only because the first save wrote the
  // real ones into its drug lines in place of -1 and -2.
  ASSERT_TRUE(UlozDoklad(db(), d, {false}, rada).ok());
  EXPECT_EQ(hodnota("select string_agg(dokl::text, ',' order by dokl) from PojDoklady where typdok = '03'"), cisla);
}

TEST_F(UlozeniSuite, VycerpanaRadaNicNezapise) {
  // A series of a single number: the first document takes 1000 and nothing is left for the second.
  rada.hranice_od = rada.hranice_do = 1000;
  TDokladEditoru a = novy(QStringLiteral("05"));
  ASSERT_TRUE(UlozDoklad(db(), a, {true}, rada).ok());
  TDokladEditoru b = novy(QStringLiteral("80"));
  EXPECT_EQ(UlozDoklad(db(), b, {true}, rada).chyba, ChybaUlozeni::CiselnaRada);
  EXPECT_EQ(b.vykony->pocet(), 1) << "the lines stay in the editor";
  // Only the first document and its line are stored, so the refused save left neither a header nor
  // a line behind.
  EXPECT_EQ(hodnota("select count(*) from PojDoklady").toInt(), 1);
  EXPECT_EQ(hodnota("select count(*) from PojVykony").toInt(), 1);
}

TEST_F(UlozeniSuite, CiziKlicNezdrziUlozeniADrzenaRadaJmenujeDrzitele) {
  TDokladEditoru a = novy(QStringLiteral("05"));
  const int rok = a.hlavicka.rok;
  // A second connection is needed because locks held by a session do not stop that same session.
  QSqlDatabase jine = database().open(QStringLiteral("doklady_jine"));
  // The key the year's numbering once waited on, held by any login, holds no save: one that waited would run out.
  hx::data::spust(jine, QStringLiteral("select pg_advisory_lock(1347373636, ?)"), {rok});
  // Limits the wait, so that a save blocked by the foreign key would fail within a second and not
  // hang the test.
  hx::data::spust(db(), QStringLiteral("set lock_timeout = '1s'"));
  // The connection is shared with the other tests, so the timeout is put back however this one
  // ends.
  const auto uklid = qScopeGuard([] { hx::data::spust(db(), QStringLiteral("reset lock_timeout")); });
  const VysledekUlozeni ok = UlozDoklad(db(), a, {true}, rada);
  EXPECT_TRUE(ok.ok()) << ok.zprava.toStdString();
  // Released here so that only the row lock taken next can hold up the second save.
  hx::data::spust(jine, QStringLiteral("select pg_advisory_unlock_all()"));
  // The year's series held by another transaction: the save says whose and keeps the document in the editor.
  hx::data::spust(db(), QStringLiteral("set lock_timeout = '100ms'"));
  // A row lock lasts until its transaction ends, so the begin has to come before it and the
  // rollback only after the save under test.
  hx::data::spust(jine, QStringLiteral("begin"));
  hx::data::spust(jine, QStringLiteral("select from ZamkyRad where rada = 'PojDoklady' and klic = ? for update"),
                  {QString::number(rok)});
  TDokladEditoru b = novy(QStringLiteral("80"));
  const VysledekUlozeni v = UlozDoklad(db(), b, {true}, rada);
  hx::data::spust(jine, QStringLiteral("rollback"));
  jine.close();
  EXPECT_EQ(v.chyba, ChybaUlozeni::Databaze);
  // Only the beginning is compared, because the part in brackets describes the holder and depends
  // on where the test runs.
  EXPECT_TRUE(v.zprava.startsWith(QStringLiteral("Číselnou řadu dokladů roku %1 právě používá jiná stanice (").arg(rok)))
      << v.zprava.toStdString();
  EXPECT_EQ(b.vykony->pocet(), 1) << "the lines stay in the editor";
  EXPECT_EQ(hodnota("select count(*) from PojDoklady").toInt(), 1);
}

// A delete that fails inside a row lock must undo its own work yet leave the lock in force, so
// that the same user can still save the document.
TEST_F(UlozeniSuite, NezdareneSmazaniPodZamkemNechaZamekProDalsiPokus) {
  TDokladEditoru d = novy(QStringLiteral("05"));
  ASSERT_TRUE(UlozDoklad(db(), d, {true}, rada).ok());
  // The main header cannot go: the delete of a document emptied of its lines fails halfway.
  hx::data::spust(db(), "create function zakaz_hlavicky() returns trigger language plpgsql as $$ begin raise exception "
                        "'hlavička odmítnuta'; end $$");
  // The condition picks the main header, whose number equals ldoklpo. The lines can therefore be
  // deleted first and the failure comes after part of the work is done.
  hx::data::spust(db(), "create trigger zakaz before delete on PojDoklady for each row when (old.dokl = old.ldoklpo) "
                        "execute function zakaz_hlavicky()");
  // The trigger goes first, since PostgreSQL refuses to drop a function that a trigger still uses.
  // Left in place, it would block header deletes in the tests that follow.
  const auto uklid = qScopeGuard([] {
    hx::data::spust(db(), "drop trigger zakaz on PojDoklady");
    hx::data::spust(db(), "drop function zakaz_hlavicky()");
  });
  {
    // The inner block ends the lock before the final count, so the count shows what remains once
    // the lock is gone.
    hx::data::ZamekRadku zamek(db());
    QSqlRecord r;
    const QString id = d.hlavicka.id.toString(QUuid::WithoutBraces);
    ASSERT_TRUE(zamek.zamkni([&] { return hx::data::zamkniRadek(db(), "PojDoklady", "id", id, r); }));
    // A failed delete is reported by an exception, while UlozDoklad returns its error in the
    // result; callers have to handle both ways.
    EXPECT_THROW(SmazDoklad(db(), d.hlavicka, &zamek), EHX_Databaze);
    ASSERT_TRUE(zamek.aktivni());
    // The user goes on with the document under the lock still held, and saves it.
    const VysledekUlozeni v = UlozDoklad(db(), d, {false}, rada, &zamek);
    EXPECT_TRUE(v.ok()) << v.zprava.toStdString();
  }
  // One line means that the rows removed by the failed delete came back and the later save did not
  // double them.
  EXPECT_EQ(hodnota("select count(*) from PojVykony where dokl = ?", {d.hlavicka.dokl}).toInt(), 1);
}

// Eight connections save five documents each at the same time. All 40 must succeed with different
// numbers, although every editor proposes 1000.
TEST_F(UlozeniSuite, OsmStanicDostaneRuznaCisla) {
  constexpr int kStanic = 8, kDokladu = 5;
  // The workstations run at the same time, so failures are counted atomically and checked once
  // after they have all finished.
  std::atomic<int> chyb{0};
  hx::testing::naStanicich(database(), kStanic, [this, &chyb](QSqlDatabase &spojeni, int) {
    // Each workstation has its own editor tables; the fixture's set would be changed by several
    // threads at once.
    TTabulkyEditoru vlastni(nullptr);
    for (int i = 0; i < kDokladu; ++i) {
      TDokladEditoru d;
      d.hlavicka.typdok = QStringLiteral("01");
      d.hlavicka.rok = 2026;
      d.hlavicka.dokl = 1000; // every workstation starts from the number it saw free
      vlastni.priradTypu(d, d.hlavicka.typdok);
      d.vykony->vyprazdni();
      QSqlRecord r = d.vykony->prazdnyRadek();
      r.setValue("id", QUuid::createUuid());
      r.setValue("datVyk", QDateTime(QDate(2026, 5, 1), QTime()));
      r.setValue("kod", QStringLiteral("01021"));
      d.vykony->pridej(r);
      if (!UlozDoklad(spojeni, d, {true}, rada).ok())
        ++chyb;
    }
    for (TPametovaTabulka *t : vlastni.vsechny())
      delete t;
  });
  EXPECT_EQ(chyb.load(), 0);
  // These documents have no drug lines, so each save makes exactly one header, 8 times 5 being 40.
  EXPECT_EQ(hodnota("select count(*) from PojDoklady").toInt(), kStanic * kDokladu);
  EXPECT_EQ(hodnota("select count(distinct dokl) from PojDoklady").toInt(), kStanic * kDokladu);
}

TEST_F(UlozeniSuite, SoubeznaUlozeniNechajiRaduBezMezerIPoOdmitnutych) {
  // The server refuses one line code: those saves fail after their numbers were drawn, at their last rows, and
  // must leave no hole in the series.
  hx::data::spust(db(), "create function odmitni_radek() returns trigger language plpgsql as $$ begin raise exception "
                        "'řádek odmítnut'; end $$");
  // The trigger acts on the code 99998 alone, so accepted and refused saves can run side by side
  // against the same table.
  hx::data::spust(db(), "create trigger odmitni before insert on PojVykony for each row when (new.kod = '99998') "
                        "execute function odmitni_radek()");
  const auto uklid = qScopeGuard([] {
    hx::data::spust(db(), "drop trigger odmitni on PojVykony");
    hx::data::spust(db(), "drop function odmitni_radek()");
  });
  constexpr int kStanic = 6, kDokladu = 6;
  std::atomic<int> odmitnuto{0}, chyb{0};
  // Guards the shared list of numbers, because QList does not allow several threads to append at
  // once.
  std::mutex zamek;
  QList<qint32> ohlasena; // the numbers the saves gave back to their editors, drug documents included
  hx::testing::naStanicich(database(), kStanic, [&](QSqlDatabase &spojeni, int s) {
    TTabulkyEditoru vlastni(nullptr);
    for (int i = 0; i < kDokladu; ++i) {
      // Refuses a third of the saves, spread over time: workstation 0 at its documents 0 and 3,
      // workstation 1 at 2 and 5. That is 2 of 6 for each workstation, 12 of 36 in all.
      const bool odmitnout = (s + i) % 3 == 0;
      TDokladEditoru d;
      d.hlavicka.typdok = QStringLiteral("01");
      d.hlavicka.rok = 2026;
      d.hlavicka.dokl = 1000; // every workstation starts from the number it saw free
      d.hlavicka.icp = QStringLiteral("12345678");
      d.hlavicka.dia = QStringLiteral("J06");
      vlastni.priradTypu(d, d.hlavicka.typdok);
      d.vykony->vyprazdni();
      d.leciva->vyprazdni();
      // The refused code comes second, so a valid line goes ahead of it and the failure has to
      // take that one back too.
      for (const QString &kod : {QStringLiteral("01021"), odmitnout ? QStringLiteral("99998") : QStringLiteral("09543")}) {
        QSqlRecord r = d.vykony->prazdnyRadek();
        r.setValue("id", QUuid::createUuid());
        r.setValue("datVyk", QDateTime(QDate(2026, 5, 1), QTime()));
        r.setValue("kod", kod);
        d.vykony->pridej(r);
      }
      // Every second document has two drug documents below it, each numbered within the same save.
      for (int lek = 0; i % 2 == 1 && lek < 2; ++lek) {
        QSqlRecord l = d.leciva->prazdnyRadek();
        l.setValue("id", QUuid::createUuid());
        // The numbers -1 and -2 keep the two lines apart, so each becomes a drug document with a
        // number of its own.
        l.setValue("dokl", -1 - lek);
        l.setValue("datLec", QDateTime(QDate(2026, 5, 1), QTime()));
        l.setValue("typKod", QStringLiteral("1"));
        l.setValue("kod", QStringLiteral("0000123"));
        l.setValue("mno", 1.0);
        d.leciva->pridej(l);
      }
      const VysledekUlozeni v = UlozDoklad(spojeni, d, {true}, rada);
      if (odmitnout) {
        // A refusal counts as correct only if the editor is as before: the server's message is
        // passed on, the number is back at the proposed 1000 and both lines are still there.
        if (v.chyba == ChybaUlozeni::Databaze && v.zprava.contains(QStringLiteral("řádek odmítnut")) &&
            d.hlavicka.dokl == 1000 && d.vykony->pocet() == 2)
          ++odmitnuto;
        else
          ++chyb;
        continue;
      }
      if (!v.ok()) {
        ++chyb;
        continue;
      }
      const std::lock_guard<std::mutex> z(zamek);
      ohlasena << d.hlavicka.dokl;
      // The save replaces the negative numbers in the drug lines, so the numbers of the drug
      // documents can be read from here.
      for (int k = 0; k < d.leciva->pocet(); ++k)
        ohlasena << d.leciva->radek(k).value("dokl").toInt();
    }
    for (TPametovaTabulka *t : vlastni.vsechny())
      delete t;
  });
  EXPECT_EQ(chyb.load(), 0);
  EXPECT_EQ(odmitnuto.load(), kStanic * kDokladu / 3);
  // With 36 saves and 12 refused, 24 main documents remain. Two accepted documents of each
  // workstation have drug lines, 12 in all with 2 drug documents each, so 24 more headers make 48.
  const int hlavicek = hodnota("select count(*) from PojDoklady").toInt();
  EXPECT_EQ(hlavicek, ohlasena.size());
  EXPECT_EQ(hodnota("select count(distinct dokl) from PojDoklady").toInt(), hlavicek) << "no number twice";
  EXPECT_EQ(hodnota("select min(dokl) from PojDoklady").toInt(), 1000);
  // With 48 different numbers starting at 1000, the highest must be 1047; a number lost to a
  // refused save would push it higher.
  EXPECT_EQ(hodnota("select max(dokl) from PojDoklady").toInt(), 1000 + hlavicek - 1) << "no hole in the series";
  // The workstations report in no fixed order, while the query lists the numbers in ascending
  // order.
  std::sort(ohlasena.begin(), ohlasena.end());
  QStringList cisla;
  for (const qint32 c : std::as_const(ohlasena))
    cisla << QString::number(c);
  EXPECT_EQ(hodnota("select string_agg(dokl::text, ',' order by dokl) from PojDoklady").toString(), cisla.join(','))
      << "the editors show the numbers stored";
  // Counts the headers that break a rule, so zero is the good result. It would catch lines or a
  // diagnosis stored under a number drawn by another save.
  EXPECT_EQ(hodnota("select count(*) from PojDoklady h where h.typdok = '01' and (h.ldoklpo <> h.dokl or (select "
                    "count(*) from PojVykony v where v.rok = h.rok and v.dokl = h.dokl) <> 2 or (select count(*) from "
                    "PojDiagnozy g where g.rok = h.rok and g.dokl = h.dokl and g.typ = 'H') <> 1)")
                .toInt(),
            0)
      << "every header under its own number with its two lines and its diagnosis";
  EXPECT_EQ(hodnota("select count(*) from PojDoklady h where h.typdok = '03' and ((select count(*) from PojLeciva l where "
                    "l.rok = h.rok and l.dokl = h.dokl and l.ldoklpo = h.ldoklpo) <> 1 or h.ldoklpo not in (select "
                    "dokl from PojDoklady where typdok = '01'))")
                .toInt(),
            0)
      << "every drug document with its line, under its main document";
  // The refused code must be absent, and the counts above show that the valid line saved with it
  // is gone as well.
  EXPECT_EQ(hodnota("select count(*) from PojVykony where kod = '99998'").toInt(), 0);
}

TEST_F(UlozeniSuite, PreuctovaniDokladuVynechaNeplatneRadkyAZneplatniSkupinu) {
  // Three lines of each kind: one procedure is made invalid below, so two procedures and all three
  // drug lines should be copied.
  TDokladEditoru d = novy(QStringLiteral("01"), 3);
  ASSERT_TRUE(UlozDoklad(db(), d, {true}, rada).ok());
  // The ids are read now, because preparing the copy refills the same editor tables.
  const QUuid neplatny = d.vykony->radek(1).value("id").toUuid();
  const QUuid platny = d.vykony->radek(0).value("id").toUuid();
  hx::data::spust(db(), "update PojVykony set neplatny = 1 where id = ?", {neplatny.toString(QUuid::WithoutBraces)});
  // Patient 7 is the one novy() uses. The insurance has no end date, so it covers March 2026, the
  // month of the document.
  hx::data::spust(db(), "insert into KartotekaPojisteni (pacId, datz, cisPojist, kodPoj, pojisteni) values (7, '2020-01-01', "
                        "'8001011234', '111', '1')");

  TDokladEditoru kopie;
  // Filled by the preparation and handed to the save, which needs it to mark the old document
  // invalid. The copy has to be saved with the flags from its own preparation.
  PriznakyUlozeni p;
  EXPECT_EQ(PripravPreuctovaniDokladu(db(), d.hlavicka, *tabulky, rada, kopie, p), ChybaPreuctovani::Nevyuctovan);
  // A batch number makes the document billed. It is written straight to the database while
  // d.hlavicka stays as it was, so the changed answer shows that the state is read from the stored
  // row.
  hx::data::spust(db(), "update PojDoklady set davka = 5");
  ASSERT_EQ(PripravPreuctovaniDokladu(db(), d.hlavicka, *tabulky, rada, kopie, p), ChybaPreuctovani::Zadna);
  EXPECT_EQ(kopie.hlavicka.charDok, QStringLiteral("2")) << "same insurer and insured number";
  EXPECT_EQ(kopie.hlavicka.druhPojisteni, QStringLiteral("1"));
  EXPECT_EQ(kopie.vykony->pocet(), 2) << "the invalid line is not billed again";
  EXPECT_EQ(kopie.leciva->pocet(), 3);
  EXPECT_FALSE(idRadku(kopie.vykony).contains(platny)) << "the copy's lines have ids of their own";
  ASSERT_TRUE(UlozDoklad(db(), kopie, p, rada).ok());
  // The old group becomes invalid when the copy is saved. Its three drug lines share one drug
  // document, so two headers are marked.
  EXPECT_EQ(hodnota("select count(*) from PojDoklady where neplatny = 1").toInt(), 2) << "main and drug header of the group";
  EXPECT_EQ(hodnota("select count(*) from PojVykony where neplatny = 1").toInt(), 1) << "billed lines keep their own flag";
  // The copy's own main and drug headers. An empty flag counts as valid, hence the coalesce.
  EXPECT_EQ(hodnota("select count(*) from PojDoklady where coalesce(neplatny, 0) <> 1").toInt(), 2);
  EXPECT_EQ(PripravPreuctovaniDokladu(db(), d.hlavicka, *tabulky, rada, kopie, p), ChybaPreuctovani::Neplatny);

  // A change of insurer gives the character "1"; a patient without insurance in the month is refused.
  hx::data::spust(db(), "update PojDoklady set davka = 6 where coalesce(neplatny, 0) <> 1");
  hx::data::spust(db(), "update KartotekaPojisteni set kodPoj = '201'");
  TDokladEditoru dalsi;
  // The copy is now the billed and valid document, so it is the one that can be billed again; the
  // first would be refused as invalid.
  ASSERT_EQ(PripravPreuctovaniDokladu(db(), kopie.hlavicka, *tabulky, rada, dalsi, p), ChybaPreuctovani::Zadna);
  EXPECT_EQ(dalsi.hlavicka.charDok, QStringLiteral("1"));
  EXPECT_EQ(dalsi.hlavicka.kodpoj, QStringLiteral("201"));
  // The insurance now ends before March 2026, so no insurer can be found for the document's month.
  hx::data::spust(db(), "update KartotekaPojisteni set datu = '2025-12-31'");
  EXPECT_EQ(PripravPreuctovaniDokladu(db(), kopie.hlavicka, *tabulky, rada, dalsi, p), ChybaPreuctovani::BezPojisteni);
}

TEST_F(UlozeniSuite, PreuctovaniRadkuZneplatniPraveOznaceneRadky) {
  TDokladEditoru d = novy(QStringLiteral("01"), 2);
  ASSERT_TRUE(UlozDoklad(db(), d, {true}, rada).ok());
  hx::data::spust(db(), "update PojDoklady set davka = 5");
  hx::data::spust(db(), "insert into KartotekaPojisteni (pacId, datz, cisPojist, kodPoj) values (7, '2020-01-01', '8001011234', '111')");
  TDokladEditoru b;
  // Re-billing of lines works on a loaded document and changes it in place, unlike re-billing of a
  // whole document, which fills a separate copy.
  ASSERT_TRUE(NactiDoklad(db(), 2026, d.hlavicka.dokl, *tabulky, b));
  // Only drug lines marked: a procedure line "99999" dated like the first drug line carries them.
  const QUuid oznacene = b.leciva->radek(1).value("id").toUuid();
  b.leciva->nastav(1, "ozn", true);
  PriznakyUlozeni p;
  ASSERT_EQ(PripravPreuctovaniRadku(db(), b, rada, p), ChybaPreuctovani::Zadna);
  // Neither of the two procedures was marked, so both are gone and the single line left is the
  // added one.
  ASSERT_EQ(b.vykony->pocet(), 1);
  EXPECT_EQ(b.vykony->radek(0).value("kod").toString(), QStringLiteral("99999"));
  EXPECT_EQ(b.vykony->radek(0).value("datVyk").toDateTime().date(), QDate(2026, 3, 1));
  ASSERT_EQ(b.leciva->pocet(), 1);
  // The new line remembers which line it replaces, and this is how the save can find the one to
  // make invalid.
  EXPECT_EQ(b.leciva->radek(0).value("puvId").toUuid(), oznacene);
  ASSERT_TRUE(UlozDoklad(db(), b, p, rada).ok());
  // All invalid ids are joined into one string, so equality also proves that no other drug line
  // was marked.
  EXPECT_EQ(hodnota("select string_agg(id::text, ',') from PojLeciva where neplatny = 1").toString(),
            oznacene.toString(QUuid::WithoutBraces));
  EXPECT_EQ(hodnota("select count(*) from PojDoklady where neplatny = 1").toInt(), 0) << "the billed document stays valid";
}

// A text longer than its column: the server names only the type's length, the user reads which field of which
// record of the document is too long and how long it may be; nothing of the document is written.
TEST_F(UlozeniSuite, PrilisDlouhyTextPojmenujePoleAJehoMez) {
  // Each case spoils one field of an otherwise valid document and gives the full message expected,
  // so a wrong field, line, length or column name is noticed.
  struct Pripad {
    const char *typ;
    std::function<void(TDokladEditoru &)> uprav;
    const char *zprava;
  };
  // Lengths count characters, not bytes: "1A2345678ŽŠ" has 11 characters but 13 bytes in UTF-8.
  // Lines are counted from 1 in the message, so row 0 of the table is called the first.
  const std::vector<Pripad> pripady = {
      {"01", [](TDokladEditoru &d) { d.hlavicka.icp = QStringLiteral("1234567890"); },
       "Doklad nelze uložit: pole „IČP/IČL“ hlavičky dokladu má 10 znaků, databáze pro ně dovoluje nejvýše 8 (sloupec icp "
       "tabulky PojDoklady)."},
      {"01", [](TDokladEditoru &d) { d.vykony->nastav(0, QStringLiteral("kod"), QStringLiteral("0102199")); },
       "Doklad nelze uložit: pole „Kód“ 1. řádku výkonů má 7 znaků, databáze pro ně dovoluje nejvýše 5 (sloupec kod tabulky "
       "PojVykony)."},
      {"01", [](TDokladEditoru &d) { d.ostatniDiagnozy[1] = QStringLiteral("E11.9999"); },
       "Doklad nelze uložit: pole „O. dia.“ hlavičky dokladu má 8 znaků, databáze pro ně dovoluje nejvýše 5 (sloupec dia "
       "tabulky PojDiagnozy)."},
      {"34", [](TDokladEditoru &d) { d.hlavicka34.spz = QStringLiteral("1A2345678ŽŠ"); },
       "Doklad nelze uložit: pole „SPZ“ hlavičky dokladu má 11 znaků, databáze pro ně dovoluje nejvýše 10 (sloupec spz "
       "tabulky PojDoklady34)."},
      {"12", [](TDokladEditoru &d) { (d.leciva ? d.leciva : d.pomucky)->nastav(0, QStringLiteral("kod"), QStringLiteral("001234567")); },
       "Doklad nelze uložit: pole „Kód“ 1. řádku pomůcek má 9 znaků, databáze pro ně dovoluje nejvýše 7 (sloupec kod tabulky "
       "PojLeciva)."},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.zprava);
    TDokladEditoru d = novy(QString::fromLatin1(p.typ));
    // Changed only after novy() has added the lines, since some cases overwrite a field of row 0.
    p.uprav(d);
    const VysledekUlozeni v = UlozDoklad(db(), d, {true}, rada);
    EXPECT_EQ(v.chyba, ChybaUlozeni::Databaze);
    EXPECT_EQ(v.zprava, QString::fromUtf8(p.zprava));
    EXPECT_FALSE(v.zprava.contains(QLatin1String("value too long")));
    // The cases share one database, so this also makes sure that each starts from empty tables.
    // With diagnoses and extension headers, the too long text may be met after the main header.
    EXPECT_EQ(hodnota("select count(*) from PojDoklady").toInt(), 0);
    EXPECT_EQ(hodnota("select count(*) from PojVykony").toInt() + hodnota("select count(*) from PojLeciva").toInt(), 0);
  }
}
