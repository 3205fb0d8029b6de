// The patient of a standalone document: the lookup by insured number (never by a 9-digit prefix while typing),
// the missing insurance, the birth dates (of a document: the card, the collective line or the header) and the
// insured-person check queue.
#include "billing/documents/pacient_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "testing/pacienti.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

using namespace hx::doklady;

namespace {

class PacientSuite : public hx::testing::DatabaseSuite {
protected:
  static qint32 pacient(const QString &rodCis, const QString &prijmeni, QVariant kontrola = {}) {
    hx::testing::FiktivniPacient p{.prijmeni = prijmeni, .jmeno = QStringLiteral("Jana"), .rodCis = rodCis};
    if (kontrola.isValid())
      p.kontrolaPoj = kontrola.toInt();
    return hx::testing::VlozPacienta(db(), p);
  }
  static void pojisteni(qint32 pacId, const QString &cislo, QDate od, QDate ddo) {
    hx::data::spust(db(),
                    QStringLiteral("insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, pojisteni, druhPojisteni) "
                                   "values (?, ?, ?, ?, '111', '1', '1')"),
                    {pacId, QDateTime(od, QTime()), QDateTime(ddo, QTime()), cislo});
  }
  static QVariant kontrola(qint32 id) {
    QSqlQuery q = hx::data::spust(db(), QStringLiteral("select kontrolaPoj from Kartoteka where id = ?"), {id});
    q.next();
    return q.value(0);
  }
  const TDateTime konecBrezna = TDateTime::fromDate(2026, 3, 31);
};

TEST_F(PacientSuite, DohledaniPodleCislaPojistence) {
  // A 9-digit number of one person is the prefix of another's 10-digit number.
  const qint32 stary = pacient("505101000", "Starý");
  const qint32 novy = pacient("5051010008", "Nový");
  pojisteni(stary, "505101000", QDate(2000, 1, 1), QDate(2099, 1, 1));
  pojisteni(novy, "5051010008", QDate(2000, 1, 1), QDate(2026, 1, 31));

  // While typing, the ninth digit looks nothing up.
  NalezenyPojistenec n = DohledejPojistence(db(), "505101000", konecBrezna, true);
  EXPECT_FALSE(n.hledano);
  EXPECT_EQ(n.pacient.id, 0);
  // The whole 9-digit number is looked up once the field is left.
  n = DohledejPojistence(db(), "505101000", konecBrezna, false);
  EXPECT_EQ(n.pacient.id, stary);
  EXPECT_EQ(n.pojisteni.kodPoj, QStringLiteral("111"));
  EXPECT_FALSE(n.bezPojisteni);
  // The tenth digit finds the other person, whose insurance ended before the month's end.
  n = DohledejPojistence(db(), "5051010008", konecBrezna, true);
  EXPECT_EQ(n.pacient.id, novy);
  EXPECT_TRUE(n.bezPojisteni);
  EXPECT_EQ(n.pojisteni.pacId, 0);
  // An unknown number: no patient, no message.
  n = DohledejPojistence(db(), "9999999999", konecBrezna, true);
  EXPECT_TRUE(n.hledano);
  EXPECT_EQ(n.pacient.id, 0);
  EXPECT_FALSE(n.bezPojisteni);
  EXPECT_FALSE(DohledejPojistence(db(), "50510", konecBrezna, false).hledano);
}

TEST_F(PacientSuite, DatumNarozeniAKontrolaPojisteni) {
  TRec_Kartoteka k{};
  k.rodCis = QStringLiteral("8551010006");
  EXPECT_EQ(datumNarozeni(k).toDate(), QDate(1985, 1, 1));
  k.datNar = TDateTime::fromDate(1951, 2, 3);
  EXPECT_EQ(datumNarozeni(k).toDate(), QDate(1951, 2, 3));
  k = {};
  EXPECT_TRUE(datumNarozeni(k).isNull());
  EXPECT_TRUE(datumNarozeniZCisla(QStringLiteral("abc")).isNull());

  const qint32 fronta = pacient("8551010006", "Fronta");
  const qint32 bezRc = pacient("", "Bez čísla");
  const qint32 uz = pacient("8551020005", "Už", 1);
  for (qint32 id : {fronta, bezRc, uz, 0})
    NastavKontroluPojisteni(db(), id);
  EXPECT_EQ(kontrola(fronta).toInt(), 1);
  EXPECT_TRUE(kontrola(bezRc).isNull());
  EXPECT_EQ(kontrola(uz).toInt(), 1);
}

TEST(DatumNarozeniDokladu, PodleKartyRadkuNeboZahlavi) {
  TPametovaTabulka vykony(QStringLiteral("MD_Vykony05"));
  QSqlRecord r = vykony.prazdnyRadek();
  r.setValue(QStringLiteral("cisPojist"), QStringLiteral("8551020005"));
  vykony.pridej(r);
  TDokladEditoru d;
  d.hlavicka.cispojist = QStringLiteral("8551010006");
  d.vykony = &vykony;
  TRec_Kartoteka karta{};
  karta.datNar = TDateTime::fromDate(1951, 2, 3);
  struct Pripad {
    const char *popis, *typ;
    bool naKarte;
    const char *radek;
    int aktualni;
    QDate cekane;
  };
  const Pripad pripady[] = {
      {"pacient karty", "05", true, "8551020005", 0, QDate(1951, 2, 3)},
      {"psaný řádek hromadného dokladu", "05", false, "8551010006", 0, QDate(1985, 1, 1)},
      {"aktuální řádek hromadného dokladu", "05", false, "", 0, QDate(1985, 1, 2)},
      {"hromadný doklad bez řádku", "05", false, "", -1, QDate()},
      {"číslo záhlaví", "01", false, "8551020005", 0, QDate(1985, 1, 1)},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.popis);
    const TDateTime dn = datumNarozeniDokladu(d, QString::fromLatin1(p.typ), p.naKarte ? &karta : nullptr,
                                              QString::fromLatin1(p.radek), p.aktualni);
    EXPECT_EQ(dn.isNull() ? QDate() : dn.toDate(), p.cekane);
  }
}

} // namespace
