// Fixtures of the accounts' tests: the register's signed-in session at workplace PRAK with surgery ORD1, a doctor
// with his specialty and cost centre, a small price list in crowns and one item in euros, a patient, and stored
// accounts built by small helpers.
#pragma once

#include "economics/ucty.h"

#include "core/data/Parametry.h"
#include "patients/register/tests/registr_fixture.h"

#include <QtCore/QUuid>

namespace hx::ucty::testing {

using hx::registr::testing::den;

// The price list and codebooks are loaded once per suite, while the account tables and the
// session's settings are reset before each test. A test therefore starts with no receipt stored
// and may change dm freely. The usual path is polozka and zahlavi to build the records,
// ulozenyUcet to store them, vydani to describe the issuing, and radky to read back what reached
// the database.
class UctySuite : public hx::registr::testing::RegistrSuite {
protected:
  static void SetUpTestSuite() {
    RegistrSuite::SetUpTestSuite();
    // The rows are chosen for the checks: doctor 22222000 has no specialty, cost centre or
    // surgery, K4 exists just as variants A and B, and E1 is priced in euros. K1 and K2 add up to
    // 150.70, so a receipt of both has to be rounded.
    for (const char *s : {
             "insert into CisPracoviste (kod, naz) values ('PRAK', 'Praktik'), ('ZUB', 'Zubní') on conflict do nothing",
             "insert into CisOrdinace (id, kod, nazev) values (gen_random_uuid(), 'ORD1', 'Ordinace 1'), "
             "(gen_random_uuid(), 'ORD2', 'Ordinace 2') on conflict do nothing",
             "insert into CisLekari (kod_icl, datz, datu, naz, kod_odb, kod_var, ordinace) values ('11111000', "
             "'2000-01-01', '9999-12-31', 'MUDr. Jana Účtující', '001', '123456', 'ORD1'), ('22222000', '2000-01-01', "
             "'9999-12-31', 'MUDr. Bez Odbornosti', null, null, null)",
             "insert into CisVZP_Odbornosti (kod, datz, datu, naz) values ('001', '2000-01-01', '9999-12-31', "
             "'Všeobecné praktické lékařství')",
             "insert into CisStrediska (kod, datz, datu, naz) values ('123456', '2000-01-01', '9999-12-31', 'Ordinace')",
             "insert into CisMeny (kodMeny, nazMeny, symbol, vychozi) values ('EUR', 'Euro', '€', 0)",
             "insert into Cenik (id, typ, kod, regPopl, datz, datu, naz, kodVar, nazVar, trvani, cena, dph, kodMeny, zaloha) "
             "values (gen_random_uuid(), 'V', 'K1', 0, '2000-01-01', '9999-12-31', 'Ošetření', null, null, 10, 100.40, 0, "
             "'CZK', 0), (gen_random_uuid(), 'V', 'K2', 0, '2000-01-01', '9999-12-31', 'Konzultace', null, null, 5, 50.30, 0, "
             "'CZK', 0), (gen_random_uuid(), 'V', 'K3', 0, '2000-01-01', '9999-12-31', 'Náplast', null, null, 0, 1.25, 10, "
             "'CZK', 0), (gen_random_uuid(), 'V', 'K4', 0, '2000-01-01', '9999-12-31', 'Výplň', 'A', 'bílá', 30, 500, 21, "
             "'CZK', 0), (gen_random_uuid(), 'V', 'K4', 0, '2000-01-01', '9999-12-31', 'Výplň', 'B', 'amalgám', 30, 300, 21, "
             "'CZK', 0), (gen_random_uuid(), 'V', 'E1', 0, '2000-01-01', '9999-12-31', 'Turista', null, null, 0, 20.35, 0, "
             "'EUR', 0), (gen_random_uuid(), 'R', 'RP30', 1, '2000-01-01', '9999-12-31', 'Regulační poplatek', null, null, "
             "0, 30, 0, 'CZK', 0), (gen_random_uuid(), 'Z', 'ZAL', 0, '2000-01-01', '9999-12-31', 'Záloha', null, null, 0, "
             "1000, 0, 'CZK', 1)",
         })
      hx::data::spust(db(), QString::fromUtf8(s));
  }

  void SetUp() override {
    RegistrSuite::SetUp();
    // A fatal assertion in the base leaves just the base's function, so without this test the
    // lines below would go on with a session that may not be set up.
    if (HasFatalFailure())
      return;
    // Rows that belong to an account go before the account itself. Receipts left by an earlier
    // test would also shift the number series, which continues from the highest number stored.
    for (const char *t : {"UctyDokladyPolozky", "UctyDoklady", "UctyPolozky", "Ucty"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    dm->Rec_Param_DokPoj.ICP = QStringLiteral("11111000");
    dm->Rec_Param_DokPoj.Stredisko = QStringLiteral("123456");
    dm->Rec_Param_DokPoj.Ordinace = QStringLiteral("ORD1");
    // The bounds of the receipt series, lower and upper; with no receipt stored, the first number
    // is 1.
    dm->Rec_CisRada_Ucty = {1, 99999999};
    // Default settings keep one common series; a test that wants a series per surgery or workplace
    // turns the flag on itself.
    dm->Rec_Param_Ucty = TRec_Param_Ucty{};
    dm->Rec_Akt_Obdobi = {qint16(QDate::currentDate().year()), qint8(QDate::currentDate().month())};
    dm->Rec_CasoveTolerance = {0, 2};
    dm->Rec_Akt_Uzivatel.podpis = QStringLiteral("J. Účetní");
    parametry = std::make_unique<TParametry>();
    parametry->Rec_Parametry.ic = QStringLiteral("12345678");
    parametry->Rec_Parametry.nazev = QStringLiteral("Ordinace Zdravá");
    parametry->Rec_Parametry.obec = QStringLiteral("Brno");
    // dm gets a plain pointer, and the fixture stays the owner.
    dm->Akt_Parametry = parametry.get();
  }

  void TearDown() override {
    // The pointer is cleared before the object behind it is destroyed, so dm never points at freed
    // memory. dm itself may be null when the base's set-up failed.
    if (dm)
      dm->Akt_Parametry = nullptr;
    parametry.reset();
    RegistrSuite::TearDown();
  }

  /// An item of the price list's code at the date with its price and rate, as the frame writes it.
  static TRec_UctyPolozky polozka(const char *kod, double mno = 1, TDateTime datum = TDateTime::today(),
                                  const char *typ = "V") {
    // A code that is not found, such as K4 asked for without a variant, gives an item with its
    // code and quantity but no text and a zero price. The checks of invalid codes can thus use the
    // same record type.
    TRec_UctyPolozky p{};
    p.id = QUuid::createUuid();
    p.datPol = datum;
    p.typPol = QString::fromLatin1(typ);
    p.kodPol = QString::fromLatin1(kod);
    p.mnoPol = mno;
    TRec_Cenik c;
    if (NajdiCenikovouPolozku(db(), p.typPol, p.kodPol, {}, datum, c)) {
      p.textPol = c.naz;
      p.dphPol = c.dph;
      // The item's price is for the whole quantity, not per unit: 2 pieces of K1 at 100.40 give
      // 200.80. A result that cannot be expressed as Currency becomes zero.
      p.cenaPol = Currency::fromDouble(c.cena.toDouble() * mno).value_or(Currency());
      p.regPopl = c.regPopl;
      p.zaloha = c.zaloha;
    }
    return p;
  }

  /// A header of the current period at PRAK by the fixture's doctor.
  static TRec_Ucty zahlavi(const char *typ = "U", const char *mena = "CZK") {
    TRec_Ucty z{};
    z.typUcet = QString::fromLatin1(typ);
    z.rok = qint16(QDate::currentDate().year());
    z.mesic = qint8(QDate::currentDate().month());
    z.pracoviste = QStringLiteral("PRAK");
    z.ordinace = QStringLiteral("ORD1");
    z.icp = QStringLiteral("11111000");
    z.odb = QStringLiteral("001");
    z.stred = QStringLiteral("123456");
    z.kodMeny = QString::fromLatin1(mena);
    return z;
  }

  /// Stores a new account of the items without a number; returns its header.
  TRec_Ucty ulozenyUcet(const QList<TRec_UctyPolozky> &polozky, const char *typ = "U") {
    // The returned header is read from the account after saving, because zahlavi leaves the id
    // unset and tests look up the rows by it.
    TUcet_Ucet u;
    u.SetZahlavi(zahlavi(typ));
    for (const auto &p : polozky) {
      TRec_UctyDokladyPolozky d{};
      // The prices with VAT are computed from the item before both records are added as a pair.
      SpocitejCenyPolozky(p, d);
      u.AddPolozka(p, d);
    }
    hx::data::Transakce t(db());
    TRec_UctyDoklady dokl;
    if (QLatin1String(typ) == QLatin1String("P")) {
      TUcet_Plan pl;
      pl.Zahlavi = u.Zahlavi;
      pl.Polozky = u.Polozky;
      UlozPlan(db(), pl, true, AktualniVystavitel());
      t.commit();
      return pl.Zahlavi;
    }
    UlozUcet(db(), u, true, TUlozeniUctu{}, dokl);
    // The commit is what makes the account visible to other connections, which the test with eight
    // stations depends on.
    t.commit();
    return u.Zahlavi;
  }

  /// The rows of a statement, each as its values joined by "|".
  static QStringList radky(const QString &prikaz) {
    // A null comes out as an empty text, the same as an empty value, so queries that must tell
    // them apart use coalesce.
    QStringList r;
    QSqlQuery q = sql(prikaz);
    while (q.next()) {
      QStringList h;
      for (int i = 0; i < q.record().count(); ++i)
        h << q.value(i).toString();
      r << h.join(u'|');
    }
    return r;
  }
  static QStringList radky(const char *prikaz) { return radky(QString::fromUtf8(prikaz)); }

  // The series and the issuer are read from the session at the moment of the call, so settings
  // have to be changed before it.
  static TUlozeniUctu vydani() {
    TUlozeniUctu u;
    u.rada = AktualniRadaUctu();
    u.vystavitel = AktualniVystavitel();
    u.pokladna = QStringLiteral("PC-SESTRA");
    return u;
  }

  std::unique_ptr<TParametry> parametry;
};

} // namespace hx::ucty::testing
