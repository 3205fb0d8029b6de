// The electronic lab request's suite: a signed-in session with the report host, the practice's company number and
// yearly numbering, one doctor, cost centre, specialty and a few diagnoses, and a fictional patient with insurance.
#pragma once

#include "comm/lab/ezadanka.h"
#include "core/data/Parametry.h"
#include "print/tests/doklady_fixture.h"
#include "testing/pacienti.h"

namespace labtest {

// SetUp rebuilds the same small practice before each test, and platna(), polozka() and kontext()
// then derive their records from it. The codes in platna() must match the codebook rows inserted
// in SetUp; change one side alone and the valid request no longer passes the checks.
class EZadankaSuite : public hx::tisk::testing::DokladySuite {
protected:
  void SetUp() override {
    // The base goes first, because the lines below already write into dm and the database.
    DokladySuite::SetUp();
    parametry = new TParametry(&dm);
    parametry->Rec_Parametry.ic = QStringLiteral("12345678");
    // Prefix, four-digit year, two-digit year and the number of series digits: the first number of
    // 2025 is then 20250001.
    parametry->Rec_Parametry.zadanky = {QString(), true, false, 4};
    // dm only borrows the pointer; the suite owns the object and deletes it in TearDown.
    dm.Akt_Parametry = parametry;
    dm.Rec_Akt_Pracoviste.kod = QStringLiteral("01");
    dm.Rec_Param_DokPoj.ICP = QStringLiteral("12345678");
    dm.Rec_Param_DokPoj.Stredisko.clear();
    dm.Rec_Param_DokPoj.Ordinace.clear();
    dm.Rec_CasoveTolerance.CasovaToleranceZaznamuVpred = 2;
    dm.Rec_CasoveTolerance.CasovaToleranceZaznamuVzad = 3;
    // Items and numbers are deleted before the requests they belong to, and insurance before the
    // patients; a new dependent table belongs ahead of its parent.
    for (const char *t : {"ElZadankyPolozky", "ElZadankyCisla", "ElZadanky", "ElKomOut", "ElZadanky_Definice",
                          "LabHlav", "KonzZpravy", "ElKomIn", "KartotekaPojisteni", "Kartoteka", "CisLekari",
                          "CisStrediska", "CisVZP_Odbornosti", "CisVZP_Diagnozy", "CisPracoviste"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    sql("insert into CisPracoviste (kod, naz) values ('01', 'Ordinace')");
    // The second doctor exists but has neither specialty nor cost centre, which the third check of
    // the request needs.
    sql("insert into CisLekari (kod_icl, kod_icz, datz, datu, naz, kod_odb, kod_var, ordinace) values "
        "('12345678', '12345000', '2000-01-01', '9999-12-31', 'MUDr. Žadatel', '001', '123456', 'ORD1'), "
        "('87654321', '87654000', '2000-01-01', '9999-12-31', 'MUDr. Bez odbornosti', '', '', '')");
    sql("insert into CisStrediska (kod, datz, datu, naz) values ('123456', '2000-01-01', '9999-12-31', 'Středisko')");
    sql("insert into CisVZP_Odbornosti (kod, datz, datu, naz) values ('001', '2000-01-01', '9999-12-31', 'všeobecné')");
    // J06 is subdivided into J060 and J069, so it exists but cannot be used, while I10 has nothing
    // below it and can.
    for (const char *k : {"I10", "J06", "J060", "J069"})
      sql("insert into CisVZP_Diagnozy (kod, datz, datu, zna, naz) values (?, '2000-01-01', '9999-12-31', '', ?)",
          {QString::fromLatin1(k), QStringLiteral("diagnóza ") + QLatin1String(k)});
    pacient = {};
    // The birth number agrees with the fields below: year 85, month 51 as January plus 50 for a
    // woman, day 01.
    pacient.rodCis = QStringLiteral("8551011238");
    pacient.prijmeni = QStringLiteral("Nováková");
    pacient.jmeno = QStringLiteral("Eva");
    pacient.pohlavi = QStringLiteral("Z");
    pacient.datNar = TDateTime::fromDate(1985, 1, 1);
    pacient.tUlice = QStringLiteral("Nádražní 1");
    pacient.tObec = QStringLiteral("Brno");
    pacient.tPSC = QStringLiteral("60200");
    // The row is built from the record's own fields, so the database and the record passed to the
    // functions describe the same person.
    pacient.id = hx::testing::VlozPacienta(db(), {.prijmeni = pacient.prijmeni, .jmeno = pacient.jmeno,
                                                  .rodCis = pacient.rodCis, .pohlavi = pacient.pohlavi,
                                                  .datNar = QDate(1985, 1, 1), .tUlice = pacient.tUlice,
                                                  .tObec = pacient.tObec, .tPSC = pacient.tPSC});
    // The validity spans 2000 to 9999, so this insurance is found for the fixed dates of 2025 as
    // well as for today.
    sql("insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, pojisteni) values "
        "(?, '2000-01-01', '9999-12-31', '8551011238', '111', 'P')",
        {pacient.id});
  }
  void TearDown() override {
    // The borrowed pointer is cleared before the object is deleted, so dm does not hold a dangling
    // one while the base tears down.
    dm.Akt_Parametry = nullptr;
    delete parametry;
    parametry = nullptr;
    DokladySuite::TearDown();
  }

  /// A request that passes every check: the doctor's codes, today, a leaf diagnosis.
  TRec_ElZadanky platna() const {
    TRec_ElZadanky z;
    z.pacId = pacient.id;
    z.pracoviste = QStringLiteral("01");
    z.icp = QStringLiteral("12345678");
    z.odb = QStringLiteral("001");
    z.stred = QStringLiteral("123456");
    z.ordinace = QStringLiteral("ORD1");
    z.datCas = TDateTime::fromDateTime(QDate::currentDate(), QTime(9, 30));
    z.diag = QStringLiteral("I10");
    return z;
  }
  // One code fills both lclp and nclp, so a test cannot tell the two apart through this helper.
  // Only the name may hold Czech letters, since the other texts are read as Latin-1.
  static TRec_ElZadankyPolozky polozka(const char *nclp, const char *typ, const char *hodnota, const char *nazev) {
    TRec_ElZadankyPolozky p;
    p.lclp = QLatin1String(nclp);
    p.nclp = QLatin1String(nclp);
    p.typHodnoty = QLatin1String(typ);
    p.hodnota = QLatin1String(hodnota);
    p.lclpNazev = QString::fromUtf8(nazev);
    return p;
  }
  // poKroku stays unset; a test that wants to interrupt the save sets it on the returned copy.
  hx::lab::TKontextUlozeniEZadanky kontext() const {
    hx::lab::TKontextUlozeniEZadanky k;
    k.pacient = pacient;
    k.userName = dm.Rec_Akt_Uzivatel.UserName;
    return k;
  }
  // A table name cannot be a bound value, so it is pasted into the statement; pass literals only.
  static int pocetRadku(const char *tabulka) {
    return pocet(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka)));
  }

  TParametry *parametry = nullptr;
  TRec_Kartoteka pacient;
};

} // namespace labtest
