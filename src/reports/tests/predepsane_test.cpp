// The prescribed medicines overview over a hand-computed month: dispensings, the prescription count, the
// code types counted, invalid and empty-value prescriptions, the doctor's specialty on each prescription's
// own date with names on the last day, the breakdown by product code, the data rights and the dialog by its
// control names.
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "print/kresleni.h"
#include "print/sablona.h"
#include "reports/HX_U_REP61.h"
#include "reports/HX_U_REP62.h"
#include "reports/predepsane_leky.h"
#include "reports/vysledky_kodu.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

// Builds one month of prescriptions with mesic() and checks the overview from the sums up to the
// printed report. SkupinyLeku finds the groups for the chosen grouping, SectiSkupinuLeku adds up
// one group, and KodySkupinyLeku splits a group by product code. The codebook rows change in the
// middle of March, so a lookup on the wrong day gives a different name or group. The rights test
// narrows the same month to one doctor, and the dialog test reads the results inside the
// tiskSestavy hook.
QString kc(const Currency &c) { return c.toString(4, QLatin1Char('.')); }

class PredepsaneLeky : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    // The two tables of rights are emptied as well, so restrictions apply only where a test
    // inserts them.
    for (const char *t : {"ReceptyLeky", "Recepty", "CisLekari", "CisPojistovny", "CisVZP_HVLP", "CisVZP_IVLP",
                          "CisVZP_Odbornosti", "UsersOpravneni", "CisOpravneniSkupin"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    QSqlRecord r;
    hx::data::prvniRadek(db(), "select current_user", {}, r);
    // The session user takes the name of the database user, and the rights test later files its
    // group membership under that same name.
    dm.Rec_Akt_Uzivatel.UserName = r.value(0).toString();
    dmopr = std::make_unique<THX_F_DMOPR>();
    dmopr->nekontrolovat = true;
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    // Doctor 11111111 changes specialty and name in mid-March; so does specialty 001's name.
    sql("insert into CisLekari (kod_icl, kod_odb, naz, datz, datu) values "
        "('11111111', '001', 'MUDr. Stará', '2026-01-01', '2026-03-15'), ('11111111', '002', 'MUDr. Nová', '2026-03-16', '2099-12-31'), "
        "('22222222', '001', 'MUDr. Druhý', '2026-01-01', '2099-12-31')");
    sql("insert into CisVZP_Odbornosti (kod, naz, datz, datu) values ('001', 'Praktik staře', '2026-01-01', '2026-03-15'), "
        "('001', 'Praktické lékařství', '2026-03-16', '2099-12-31'), ('002', 'Interna', '2026-01-01', '2099-12-31')");
    // Only insurer 111 gets a name; the other insurer codes used below have no codebook row.
    sql("insert into CisPojistovny (kodpoj, nazev) values ('111', 'Všeobecná zdravotní pojišťovna')");
  }
  void TearDown() override {
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    hx::ui::odpovedZpravy() = nullptr;
    tiskSestavy() = TiskSestavy;
    // The global pointer is cleared before the module it points to is destroyed.
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }

  // Returns the new id, which lek needs to attach lines. By default the dispensing count is null
  // and the prescription is valid.
  static QString recept(const char *kodPoj, const char *icp, const char *datum, QVariant pocetVydani = QVariant(QMetaType(QMetaType::Int)),
                        QVariant neplatny = 0) {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A null pointer becomes a typed SQL null, which differs from an empty text: this is how a
    // prescription without an insurer is made.
    auto text = [](const char *s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(QMetaType(QMetaType::QString)); };
    sql("insert into Recepty (id, kodPoj, icp, datRecept, pocetVydani, neplatny) values (?, ?, ?, ?, ?, ?)",
        {id, text(kodPoj), text(icp), QString::fromLatin1(datum), pocetVydani, neplatny});
    return id;
  }
  // The two amounts are bound as text, so a value such as 0.0001 reaches the database without
  // passing through a binary double.
  static void lek(const QString &recId, const char *typKod, const char *kod, int poc, const char *maxi, const char *mfc) {
    sql("insert into ReceptyLeky (id, recId, typKod, kod, poc, maxi, mfc) values (?, ?, ?, ?, ?, ?, ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), recId, QString::fromLatin1(typKod), QString::fromLatin1(kod), poc,
         QString::fromLatin1(maxi), QString::fromLatin1(mfc)});
  }

  static THX_F_REP62_Nastaveni brezen(int trideni) {
    THX_F_REP62_Nastaveni n;
    n.datumOd = QDate(2026, 3, 1);
    n.datumDo = QDate(2026, 3, 31);
    n.trideni = trideni;
    return n;
  }

  // Groups arrive without sums and are completed in place, in the order SkupinyLeku returned them.
  QList<TSouctyLeku> secti(const THX_F_REP62_Nastaveni &n) {
    QList<TSouctyLeku> v = SkupinyLeku(db(), n);
    for (TSouctyLeku &s : v)
      SectiSkupinuLeku(db(), n, s);
    return v;
  }

  // A month of prescriptions of insurer 111, one without an insurer, and those that do not count.
  void mesic() {
    const QString a = recept("111", "11111111", "2026-03-10 09:30", 2); // two dispensings
    // The amounts belong to the whole line, so poc does not multiply them, while the two
    // dispensings double them. Types 1 and 2 count: (10.5 + 1) × 2 = 23 for this prescription.
    lek(a, "1", "0000001", 1, "10.5", "20.25");
    lek(a, "2", "0000009", 3, "1", "2");
    lek(a, "3", "5000001", 1, "100", "100"); // a device: not a medicine of this report
    // Both the dispensing count and the invalid flag are null here. The prescription must still
    // count, as valid and dispensed once, adding 0.0001 and 5.
    const QString b = recept("111", "11111111", "2026-03-20", QVariant(QMetaType(QMetaType::Int)), QVariant(QMetaType(QMetaType::Int)));
    lek(b, "1", "0000002", 2, "0.0001", "5");
    // The time is a minute before midnight on the last day, so an upper limit taken as 31 March
    // 0:00 would lose this prescription.
    lek(recept("111", "22222222", "2026-03-31 23:59"), "1", "0000001", 1, "1", "1");
    lek(recept(nullptr, "99999999", "2026-03-05"), "1", "0000001", 1, "7", "8"); // no insurer, a doctor without a row
    lek(recept("333", "11111111", "2026-03-05"), "3", "5000001", 1, "50", "50");    // devices only
    lek(recept("207", "11111111", "2026-03-05", 1, 1), "1", "0000001", 1, "50", "50"); // invalid
    lek(recept("111", "11111111", "2026-04-01"), "1", "0000001", 1, "50", "50");       // outside the month
  }

  std::unique_ptr<THX_F_DMOPR> dmopr;
};

// The whole facility is insurer 111 plus the prescription without an insurer: 24.0001 + 7 =
// 31.0001 and 50.5 + 8 = 58.5, from 3 + 1 = 4 prescriptions. By specialty, doctor 11111111 is
// split: the prescription of 10 March goes to 001 and that of 20 March to 002, so 001 holds 23 + 1
// = 24 with the one of doctor 22222222.
TEST_F(PredepsaneLeky, GroupSumsCountDispensingsAndPrescriptions) {
  mesic();
  struct Ocekavani {
    int trideni;
    const char *kod, *nazev, *maxi, *mfc;
    int pocRec;
  } const ocekavani[] = {
      // (10.5 + 1) × 2 + 0.0001 + 1 = 24.0001; (20.25 + 2) × 2 + 5 + 1 = 50.5; prescriptions, not lines.
      {0, "", "Celé zařízení", "31.0001", "58.5000", 4},
      {1, "", "(nevyplněno)", "7.0000", "8.0000", 1},
      {1, "111", "Všeobecná zdravotní pojišťovna", "24.0001", "50.5000", 3},
      // The doctor is named as on the last day of the period.
      {2, "11111111", "MUDr. Nová", "23.0001", "49.5000", 2},
      {2, "22222222", "MUDr. Druhý", "1.0000", "1.0000", 1},
      {2, "99999999", "", "7.0000", "8.0000", 1},
      // The specialty of the doctor's row on each prescription's own date; no row: no value.
      {4, "", "(nevyplněno)", "7.0000", "8.0000", 1},
      {4, "001", "Praktické lékařství", "24.0000", "45.5000", 2},
      {4, "002", "Interna", "0.0001", "5.0000", 1},
  };
  for (int trideni : {0, 1, 2, 4}) {
    const QList<TSouctyLeku> v = secti(brezen(trideni));
    // The expected rows are picked in table order, so the table also fixes the order of the
    // groups, with the one lacking a value first.
    QList<const Ocekavani *> o;
    for (const Ocekavani &x : ocekavani)
      if (x.trideni == trideni)
        o << &x;
    ASSERT_EQ(v.size(), o.size()) << trideni;
    for (int i = 0; i < v.size(); ++i) {
      SCOPED_TRACE(QStringLiteral("%1/%2").arg(trideni).arg(QLatin1String(o[i]->kod)).toStdString());
      EXPECT_EQ(v[i].kod, QString::fromLatin1(o[i]->kod));
      EXPECT_EQ(v[i].nazev, QString::fromUtf8(o[i]->nazev));
      EXPECT_EQ(kc(v[i].maxi), QLatin1String(o[i]->maxi));
      EXPECT_EQ(kc(v[i].mfc), QLatin1String(o[i]->mfc));
      EXPECT_EQ(v[i].pocRec, o[i]->pocRec);
    }
  }
}

TEST_F(PredepsaneLeky, ConditionsPeriodsAndNoMatch) {
  mesic();
  // These two codes tell a comparison of texts from one of numbers: as a number, 21 would fall
  // outside 207-217.
  lek(recept("210", "22222222", "2026-03-06"), "2", "0000009", 1, "3", "3");
  lek(recept("21", "22222222", "2026-03-06"), "2", "0000009", 1, "3", "3");
  auto kody = [&](const THX_F_REP62_Nastaveni &n) {
    QStringList k;
    for (const TSouctyLeku &s : secti(n))
      k << s.kod;
    return k;
  };
  THX_F_REP62_Nastaveni n = brezen(1);
  // Compared as texts: "21" lies between "207" and "217"; invalid 207 stays out.
  n.pojistovny = QStringLiteral("111,207-217");
  // Insurer 207 is in the range too, but its one prescription is invalid, so no group arises for
  // it.
  EXPECT_EQ(kody(n), (QStringList{QStringLiteral("111"), QStringLiteral("21"), QStringLiteral("210")}));
  n.pojistovny = QStringLiteral("111' or '1'='1");
  EXPECT_TRUE(kody(n).isEmpty()) << "a code list is bound, never pasted";
  // An item that is no range of two codes is one code as typed, as the lists have always read it.
  for (const char *kus : {"-21", "21-", "21-210-217", "21--"}) {
    n.pojistovny = QString::fromLatin1(kus);
    EXPECT_TRUE(kody(n).isEmpty()) << kus;
  }
  // Hostile text is a code like any other: it finds nothing and leaves the statement as it was.
  for (const char *kus : {"21\\'", "$1-$2", "21); delete from Kartoteka; --", "Žluť"}) {
    n.pojistovny = QString::fromUtf8(kus);
    EXPECT_TRUE(kody(n).isEmpty()) << kus;
  }
  // Empty items between or after commas are skipped. If they counted as an empty code, the group
  // without an insurer could slip in.
  n.pojistovny = QStringLiteral("21,,210,");
  EXPECT_EQ(kody(n), (QStringList{QStringLiteral("21"), QStringLiteral("210")}));
  // An empty list means no restriction on insurers, which leaves the specialty as the only
  // condition.
  n.pojistovny.clear();
  n.odbornosti = QStringLiteral("002");
  // Only the prescription of 20 March qualifies, because its doctor holds specialty 002 from 16
  // March; the group is that of its insurer, 111.
  EXPECT_EQ(kody(n), QStringList{QStringLiteral("111")});
  // One day: the prescription of 20 March only.
  n = brezen(0);
  n.datumOd = n.datumDo = QDate(2026, 3, 20);
  QList<TSouctyLeku> v = secti(n);
  ASSERT_EQ(v.size(), 1);
  EXPECT_EQ(v[0].pocRec, 1);
  // The value 5 identifies the prescription with the null dispensing count.
  EXPECT_EQ(kc(v[0].mfc), QStringLiteral("5.0000"));
  // Nothing matches: the whole facility keeps its one group with zeros, a grouping has none.
  n.datumOd = n.datumDo = QDate(2026, 2, 1);
  v = secti(n);
  ASSERT_EQ(v.size(), 1);
  EXPECT_EQ(v[0].pocRec, 0);
  EXPECT_TRUE(v[0].maxi.isZero());
  // The period is still the empty day in February, so this grouping finds no value to make a group
  // of.
  n.trideni = 3;
  EXPECT_TRUE(secti(n).isEmpty());
}

TEST_F(PredepsaneLeky, TheBreakdownMultipliesByDispensingsAndSortsByName) {
  mesic();
  // Names of type 1 come from this codebook and names of type 2 from the next one. Code 0000002 is
  // renamed on 16 March, and the breakdown must show the later name.
  sql("insert into CisVZP_HVLP (kod, naz, datz, datu) values ('0000001', 'Zyrtec', '2026-01-01', '2099-12-31'), "
      "('0000002', 'Aspirin staré', '2026-01-01', '2026-03-15'), ('0000002', 'Aspirin', '2026-03-16', '2099-12-31')");
  sql("insert into CisVZP_IVLP (kod, naz, datz, datu) values ('0000009', 'Mast', '2026-01-01', '2099-12-31')");
  const THX_F_REP62_Nastaveni n = brezen(1);
  const QList<TSouctyLeku> g = SkupinyLeku(db(), n);
  ASSERT_EQ(g.size(), 2);
  // The second group is insurer 111, since the one without a value comes first. The breakdown
  // needs no sums in the group it is given.
  const QList<TSouctyLeku> k = KodySkupinyLeku(db(), n, g[1]);
  struct Kod {
    const char *typKod, *kod, *nazev;
    double mno;
    // Type sorts before name, so Mast stands after Zyrtec, and name before code, so 0000002
    // precedes 0000001. Zyrtec comes from two prescriptions: 10.5 × 2 + 1 = 22 and 20.25 × 2 + 1 =
    // 41.5. The three rows add up to the group's totals, 24.0001 and 50.5.
    const char *maxi, *mfc;
  } const ocekavani[] = {
      {"1", "0000002", "Aspirin", 2, "0.0001", "5.0000"},
      {"1", "0000001", "Zyrtec", 1 * 2 + 1, "22.0000", "41.5000"},
      {"2", "0000009", "Mast", 3 * 2, "2.0000", "4.0000"},
  };
  ASSERT_EQ(k.size(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(ocekavani[i].kod);
    EXPECT_EQ(k[i].typKod, QLatin1String(ocekavani[i].typKod));
    EXPECT_EQ(k[i].kod, QLatin1String(ocekavani[i].kod));
    EXPECT_EQ(k[i].nazev, QString::fromUtf8(ocekavani[i].nazev));
    EXPECT_EQ(k[i].mno, ocekavani[i].mno);
    EXPECT_EQ(kc(k[i].maxi), QLatin1String(ocekavani[i].maxi));
    EXPECT_EQ(kc(k[i].mfc), QLatin1String(ocekavani[i].mfc));
  }
  // The group without a value has its own breakdown.
  const QList<TSouctyLeku> p = KodySkupinyLeku(db(), n, g[0]);
  ASSERT_EQ(p.size(), 1);
  EXPECT_EQ(kc(p[0].maxi), QStringLiteral("7.0000"));
}

// The doctor right lists one code while the other rights get an asterisk, so that a missing doctor
// can be put down to that one right.
TEST_F(PredepsaneLeky, ARestrictedUserSeesOnlyTheDoctorsAllowed) {
  mesic();
  sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values "
      "('SESTRA', 'OPRICP', '22222222', 1, 0, 0, 0)");
  for (const char *k : {"OPRSTRED", "OPRPSYM", "OPRODB", "OPRPRAC", "OPRORD"})
    sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values ('SESTRA', ?, '*', 1, 0, 0, 0)",
        {QString::fromLatin1(k)});
  sql("insert into UsersOpravneni (username, skupina) values (?, 'SESTRA')", {dm.Rec_Akt_Uzivatel.UserName});
  // SetUp turned the checks off for the other tests; here the module's switch and the user's own
  // are both set so that the rights apply.
  dmopr->nekontrolovat = false;
  dm.Rec_Akt_Uzivatel.kontrolaOpravneni = true;
  const QList<TSouctyLeku> v = secti(brezen(2));
  ASSERT_EQ(v.size(), 1);
  EXPECT_EQ(v[0].kod, QStringLiteral("22222222"));
  // The settings name no doctors, yet the text mentions the limit, so a reader of the report can
  // tell that the sums are partial.
  EXPECT_EQ(TextVyberuLeku(brezen(2)), QStringLiteral("Výběr období: Datum - od: 1.3.2026 do: 31.3.2026\n"
                                                      "Výběr lékařů dle oprávnění: 22222222"));
}

TEST_F(PredepsaneLeky, TheDialogChecksItsDatesAndGeneratesTheReport) {
  mesic();
  // PodminkySestavy derives both dates from this period, so March has to be set first and gives 1
  // to 31 March.
  dm.Rec_Akt_Obdobi = {2026, 3};
  QList<hx::ui::Zprava> zpravy;
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  // Keeps copies of what each run printed, as the data source is used only during the hook and the
  // assertions come later.
  struct Tisk {
    QString nazev;
    QMap<QString, QVariant> parametry;
    int skupin = 0, kodu = 0;
  };
  QList<Tisk> tisky;
  tiskSestavy() = [&](QWidget *, const QString &, const QString &nazev, const QMap<QString, QVariant> &par,
                      hx::tisk::IZdrojDat &zdroj) {
    Tisk t{nazev, par};
    auto *s = zdroj.dataset(QStringLiteral("DS_REP62_Skupiny"));
    auto *k = zdroj.dataset(QStringLiteral("DS_REP62_Kody"));
    t.skupin = s->pocetRadku();
    // The code rows follow the current group, so the groups are moved to the last row before the
    // codes are counted.
    s->presun(t.skupin - 1);
    t.kodu = k->pocetRadku();
    // The program's named report lays the data out.
    QFile f(QStringLiteral(":/sestavy/%1.hxs").arg(nazev));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nazev.toStdString();
    const hx::tisk::TSablona sablona = hx::tisk::nactiSablonu(f.readAll());
    const hx::tisk::TPripravenaSestava r = hx::tisk::TSestavovac(sablona, &zdroj, par).priprav();
    EXPECT_GE(r.strany.size(), 1);
    // The page is kept for a look beside the window pictures.
    if (!qEnvironmentVariable("HX_SNIMEK_OKEN").isEmpty() && !r.strany.isEmpty())
      hx::tisk::obrazStrany(r.strany[0], 100).save(
          QStringLiteral("%1/%2-%3.png").arg(qEnvironmentVariable("HX_SNIMEK_OKEN"), nazev).arg(tisky.size()));
    tisky << t;
    return true;
  };

  Vytvor_HX_F_REP61();
  QPointer<THX_F_REP61> okno = HX_F_REP61;
  ASSERT_TRUE(okno);
  okno->Spojeni = db();
  okno->PodminkySestavy();
  okno->resize(okno->sizeHint());
  hx::ui::testing::snimekOkna(okno);
  EXPECT_EQ(okno->E_DatumOd->date(), QDate(2026, 3, 1));
  EXPECT_EQ(okno->E_DatumDo->date(), QDate(2026, 3, 31));
  EXPECT_EQ(okno->RG_Trideni->itemIndex(), 0);
  EXPECT_FALSE(okno->CB_SestavaSKody->isChecked());
  EXPECT_TRUE(okno->CB_TiskVyberu->isChecked());

  // The start moves past the end of 31 March, so the click must stop at the message and print
  // nothing.
  okno->E_DatumOd->setDate(QDate(2026, 4, 1));
  okno->B_Vytvorit->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Datum do musí být větší nebo roven datumu od!"));
  EXPECT_EQ(zpravy[0].titulek, QStringLiteral("Chyba zadaných údajů"));
  EXPECT_EQ(zpravy[0].ikona, QMessageBox::Critical);
  EXPECT_EQ(okno->focusWidget(), okno->E_DatumDo);
  EXPECT_TRUE(tisky.isEmpty());
  EXPECT_EQ(okno->E_DatumOd->date(), QDate(2026, 4, 1)) << "the dialog keeps what was typed";

  // The earlier error is dropped so that the emptiness check after the run speaks of this run
  // alone.
  zpravy.clear();
  okno->E_DatumOd->setDate(QDate(2026, 3, 1));
  okno->B_Vytvorit->click();
  QTRY_COMPARE(tisky.size(), 1);
  EXPECT_TRUE(zpravy.isEmpty());
  EXPECT_EQ(tisky[0].nazev, QStringLiteral("REP62_VysledkyRec"));
  EXPECT_EQ(tisky[0].skupin, 1);
  // Without the box for codes ticked, the code dataset stays empty even though the group has
  // medicines.
  EXPECT_EQ(tisky[0].kodu, 0);
  EXPECT_EQ(tisky[0].parametry.value(QStringLiteral("KodTrideni")).toString(), QStringLiteral("0"));
  EXPECT_EQ(tisky[0].parametry.value(QStringLiteral("TiskVyberu")).toString(), QStringLiteral("true"));
  EXPECT_EQ(tisky[0].parametry.value(QStringLiteral("TextVybery")).toString(),
            QStringLiteral("Výběr období: Datum - od: 1.3.2026 do: 31.3.2026"));
  EXPECT_EQ(okno->focusWidget(), okno->E_DatumOd);

  okno->RG_Trideni->setItemIndex(1);
  okno->CB_SestavaSKody->setChecked(true);
  okno->CB_TiskVyberu->setChecked(false);
  // By insurer the month has two groups, 111 and the one without a value. The filter leaves 111,
  // whose breakdown has the three codes 0000001, 0000002 and 0000009.
  okno->E_Pojistovny->setText(QStringLiteral("111"));
  okno->B_Vytvorit->click();
  QTRY_COMPARE(tisky.size(), 2);
  EXPECT_EQ(tisky[1].nazev, QStringLiteral("REP62_VysledkyRecSKody"));
  EXPECT_EQ(tisky[1].skupin, 1);
  EXPECT_EQ(tisky[1].kodu, 3);
  EXPECT_EQ(tisky[1].parametry.value(QStringLiteral("Trideni")).toString(), QStringLiteral("Pojišťovna"));
  EXPECT_EQ(tisky[1].parametry.value(QStringLiteral("TextTrideni")).toString(), QStringLiteral("Název"));
  EXPECT_EQ(tisky[1].parametry.value(QStringLiteral("TiskVyberu")).toString(), QStringLiteral("false"));
  EXPECT_TRUE(tisky[1].parametry.value(QStringLiteral("TextVybery")).toString().endsWith(QStringLiteral("\nVýběr pojišťoven: 111")));
  EXPECT_FALSE(HX_F_REP62) << "the generation window is released after each run";
  okno->Zavri();
  // Closing may destroy the window later from the event loop, so the test waits for the QPointer
  // to become null.
  QTRY_VERIFY(okno.isNull());
}

} // namespace
