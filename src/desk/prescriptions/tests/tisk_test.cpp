// Printing prescriptions: the variables of a line, the common data and the e-prescription's QR payload and grouped
// id, the printer of this computer over the user's, and each of the sixteen templates printing a paper and an
// electronic prescription (the QR code read back from the drawn page when the reader is installed).
#include "desk/prescriptions/tisk_receptu.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/data/parametry_formularu.h"
#include "print/kresleni.h"
#include "print/tests/doklady_fixture.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace hx::recepty;

namespace {

// Fixture of the printing tests. The prints are caught in memory and not sent to a printer, and
// recept, leky and pacient give fixed data, so the expected texts can be written out in full.
class TiskReceptuSuite : public hx::tisk::testing::DokladySuite {
protected:
  void SetUp() override {
    DokladySuite::SetUp();
    // One doctor is left, with the same number as icp in recept; his name is what the print
    // variable Lekar is expected to hold.
    sql("delete from CisLekari");
    sql("insert into CisLekari (kod_icl, datz, datu, naz, kod_odb, kod_var) values ('11111000', '2000-01-01', '9999-12-31', "
        "'MUDr. Jana Předepisující', '001', '123456')");
    // Takes the place of the printer. Every print is recorded with its number of pages, and the
    // laid-out pages themselves are kept, so the tests can look at the drawn items.
    vystupSestavy().tiskni = [this](const hx::tisk::TPripravenaSestava &r, const QString &t, int k, bool d) {
      tisky.push_back({t, k, d, int(r.strany.size())});
      stranyTisku << r.strany;
    };
  }

  // The dates are fixed and not today's, because they appear in the expected texts: 10.3.2025 as
  // the day of issue and 20250324 in the QR payload. A paper prescription differs only by having
  // no erpIdDokladu.
  static TRec_Recepty recept(bool elektronicky) {
    TRec_Recepty r{};
    r.id = QUuid::createUuid();
    r.datRecept = TDateTime::fromDate(2025, 3, 10);
    r.platnostDo = TDateTime::fromDate(2025, 3, 24);
    r.kodPoj = QStringLiteral("111");
    r.cisPojist = QStringLiteral("7154031234");
    r.icp = QStringLiteral("11111000");
    r.pocetVydani = 1;
    if (elektronicky)
      r.erpIdDokladu = QStringLiteral("ABCD1234EFGH");
    return r;
  }
  // Two lines of different kinds: a drug with a code and three packages, and a preparation without
  // code or quantity. The remaining lines stay value-initialised, that is empty.
  static TLekyReceptu leky() {
    TLekyReceptu l{};
    l[0].typKod = QStringLiteral("1");
    l[0].kod = QStringLiteral("0000011");
    l[0].naz = QStringLiteral("ACIDUM J");
    l[0].dop = QStringLiteral("TBL 20");
    l[0].poc = 3;
    l[0].ds = QStringLiteral("1-0-1");
    l[0].uhrada = QStringLiteral("I");
    l[0].dia = QStringLiteral("J019");
    l[1].typKod = QStringLiteral("0");
    l[1].naz = QStringLiteral("Rp. Acidi salicylici 2,0");
    l[1].ds = QStringLiteral("zevně");
    l[1].uhrada = QStringLiteral("P");
    return l;
  }
  static TRec_Kartoteka pacient() {
    TRec_Kartoteka p{};
    p.titul = QStringLiteral("Ing.");
    p.prijmeni = QStringLiteral("Horáková");
    p.jmeno = QStringLiteral("Eva");
    p.tUlice = QStringLiteral("Na Výsluní 12/5");
    p.tObec = QStringLiteral("Praha");
    p.tPSC = QStringLiteral("11000");
    return p;
  }

  /// Stores the user's settings as the print settings dialog does: a row for every template of the key, `id` the
  /// only one used (none for a null id); the catalogue is read again.
  void vyber(const QUuid &id) {
    sql("delete from TiskoveSablonyNastaveni");
    // Iterates over a copy of the catalogue. A null id equals no template's id, so then every row
    // is stored with pouziti 0, which is a different state from having no rows at all.
    for (const TRadekKatalogu &r : QList<TRadekKatalogu>(MD_TiskoveSablony()))
      if (r.formular == QLatin1String(kFormularReceptu))
        sql("insert into TiskoveSablonyNastaveni (sablonaId, formular, UserName, pouziti, vychoziSablona, levyOkraj, horniOkraj) "
            "values (?, 'DESK13_TiskReceptu', ?, ?, ?, 0, 0)",
            {r.id, dm.Rec_Akt_Uzivatel.UserName, int(r.id == id), int(r.id == id)});
    // The catalogue holds the settings as they were last read; without this the next print would
    // still follow the previous choice.
    NactiTiskoveSablony();
  }

  // Pages of all prints since the last clear. A test that looks at the first page has to empty the
  // list before it prints.
  QList<hx::tisk::TPripravenaStrana> stranyTisku;
};

TEST_F(TiskReceptuSuite, PromenneReceptuALeku) {
  TRec_ReceptyCisla cislo{QUuid(), 2025000001, QStringLiteral("RP2025000001")};
  const QMap<QString, QVariant> v = PromenneTiskuReceptu(recept(true), cislo, leky(), pacient(), QStringLiteral("portal.example"));
  EXPECT_EQ(v.value("CisPojist").toString(), QStringLiteral("7154031234"));
  // The date in the payload is the end of validity, 24 March, written as yyyymmdd, and not the day
  // of issue.
  EXPECT_EQ(v.value("erpIdDokladuQR").toString(), QStringLiteral("https://portal.example/erp?i=ABCD1234EFGH&d=20250324"));
  // The id is split into groups of four for reading; the QR payload keeps it whole.
  EXPECT_EQ(v.value("erpIdDokladuTXT").toString(), QStringLiteral("ABCD 1234 EFGH"));
  EXPECT_EQ(v.value("Lekar").toString(), QStringLiteral("MUDr. Jana Předepisující"));
  // Name and supplement are joined by a comma, the quantity 3 is written in Roman numerals and in
  // Latin, and the dosage follows D.S. The lines are separated by CR LF.
  EXPECT_EQ(v.value("Lek1_Text").toString(),
            QStringLiteral("ACIDUM J, TBL 20\r\nExp. orig. No. III (tres)\r\nD.S. 1-0-1"));
  EXPECT_EQ(v.value("Lek1_Kod").toString(), QStringLiteral("0000011"));
  EXPECT_EQ(v.value("Lek1_Mnozstvi").toString(), QStringLiteral("3"));
  // A magistraliter prints no kind and seven spaces as its code.
  EXPECT_EQ(v.value("Lek2_TypKod").toString(), QString());
  EXPECT_EQ(v.value("Lek2_Kod").toString(), QStringLiteral("       "));
  // The quantity is zero in the record and prints as nothing, not as 0.
  EXPECT_EQ(v.value("Lek2_Mnozstvi").toString(), QString());
  EXPECT_EQ(v.value("Bydliste").toString(), QStringLiteral("Na Výsluní 12/5, Praha, 11000"));
  // One dispensing and no flag give no common data.
  EXPECT_TRUE(v.value("SpolecneUdajeReceptu").toString().isEmpty());

  // Without an erpIdDokladu there must be no QR payload even though a host is given, and the empty
  // number record gives 0.
  const QMap<QString, QVariant> papir = PromenneTiskuReceptu(recept(false), {}, leky(), pacient(), QStringLiteral("x"));
  EXPECT_TRUE(papir.value("erpIdDokladuQR").toString().isEmpty());
  EXPECT_EQ(papir.value("cisloReceptu").toLongLong(), 0);

  TRec_Recepty r = recept(false);
  r.pohotovost = r.neodkladnaPece = true;
  EXPECT_EQ(SpolecneUdajeReceptu(r), QStringLiteral("Pohotovost; Nutná a neodkladná péče"));
  r.pocetVydani = 3;
  // The repeat is put on its own line before the flags, which are joined by a semicolon; with one
  // dispensing that line was missing.
  EXPECT_EQ(SpolecneUdajeReceptu(r), QStringLiteral("Repetatur III (ter)\r\nPohotovost; Nutná a neodkladná péče"));
  // A default QSqlDatabase is an invalid connection, from which nothing can be read, so the
  // built-in host has to come back.
  EXPECT_EQ(HostPortaluReceptu(QSqlDatabase()), QStringLiteral("epreskripce.cz"));
}

TEST_F(TiskReceptuSuite, TiskarnaPocitacePredUzivatelem) {
  const QString f = QStringLiteral("HX_FR_DESK13");
  bool vychozi = false;
  QString t;
  // With nothing stored the default printer is used. The variable starts as false, so the true
  // below shows that the function wrote it.
  NactiTiskarnuReceptu(f, vychozi, t);
  EXPECT_TRUE(vychozi);
  UlozParametr({f, QStringLiteral("tiskNaVychoziTiskarnu"), QStringLiteral("True")});
  UlozParametr({f, QStringLiteral("zvolenaTiskarna"), QStringLiteral("Kancelář")});
  // The keys with _PC_ and the computer's name hold the opposite choice to the user's keys above.
  // Both values must come from the same level: the result is False with Zebra, not False with
  // Kancelář.
  UlozParametr({f, QStringLiteral("tiskNaVychoziTiskarnu_PC_") + QStringLiteral("AMBULANCE1"), QStringLiteral("False")});
  UlozParametr({f, QStringLiteral("zvolenaTiskarna_PC_") + QStringLiteral("AMBULANCE1"), QStringLiteral("Zebra")});
  NactiTiskarnuReceptu(f, vychozi, t);
  EXPECT_FALSE(vychozi);
  EXPECT_EQ(t, QStringLiteral("Zebra"));
}

/// The modules the engine draws for a QR code of the text, laid out on a template of its own.
QList<bool> modulyQR(const QString &text) {
  hx::tisk::TSablona s;
  s.stranky << hx::tisk::TStranka{};
  hx::tisk::TPas pas;
  // A title band prints without a data source, and none is passed to the layout below.
  pas.typ = hx::tisk::TypPasu::ReportTitle;
  hx::tisk::TObjekt o;
  o.typ = hx::tisk::TypObjektu::CarovyKod;
  o.kod = QStringLiteral("qr");
  o.sirka = o.vyska = 30;
  // The text goes in through the variable T and not directly, so characters in it are not read as
  // part of the template.
  o.obsah = QStringLiteral("[T]");
  pas.objekty << o;
  s.stranky[0].pasy << pas;
  const hx::tisk::TPripravenaSestava r = hx::tisk::TSestavovac(s, nullptr, {{QStringLiteral("T"), text}}).priprav();
  // value(0) gives an empty page if nothing was laid out, so the loop ends and an empty list is
  // returned. Only the modules are returned, without position or size, so they can be compared
  // with a code placed elsewhere on another template.
  for (const hx::tisk::TPolozka &p : r.strany.value(0).polozky)
    if (p.druh == hx::tisk::TPolozka::KodQR)
      return p.moduly;
  return {};
}

/// The QR codes zbarimg reads on the page drawn at 300 dpi; empty when the reader is not installed.
QStringList prectiQR(const hx::tisk::TPripravenaStrana &s) {
  const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
  if (zbar.isEmpty())
    return {};
  // The folder is deleted when the function ends, so the picture exists as long as the reader
  // needs it.
  QTemporaryDir dir;
  const QString soubor = dir.filePath(QStringLiteral("strana.png"));
  hx::tisk::obrazStrany(s, 300, false).save(soubor);
  QProcess p;
  // All symbologies are switched off before QR is switched on, so another barcode on the form
  // cannot enter the result. With raw output a code is just its text, one to a line.
  p.start(zbar, {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"), QStringLiteral("-Sqrcode.enable"), soubor});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Every template is printed twice, on paper and electronically, from the same data. The modules of
// the QR code are compared in any case; reading it back from the picture is an addition for
// computers that have the reader.
TEST_F(TiskReceptuSuite, SestnactSablonPapirovyAElektronicky) {
  const QStringList soubory = {"VZP_10_1999", "VZP_10_2006", "VZP_10_2006_Podtisk", "VcetneTiskopisu_I", "VcetneTiskopisu_II",
                               "VcetneTiskopisu_II_A4", "SEVT_142820", "SEVT_142820_A4", "SEVT_142822", "SEVT_142822_A4",
                               "SEVT_142831", "SEVT_142831_A4", "DITIS_1150100", "M150100", "SUKL_2LP_201704A_upd4",
                               "SUKL_2LP_201704B_upd"};
  const bool ctecka = !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
  for (const QString &soubor : soubory) {
    SCOPED_TRACE(soubor.toStdString());
    const QUuid id = sablona(QStringLiteral("DESK13_TiskReceptu_") + soubor + QStringLiteral(".hxs"));
    // A null id would make vyber switch all templates off, and the test would then print the
    // fallback in place of the template named.
    ASSERT_FALSE(id.isNull());
    // The template chosen for the key is the one printed.
    vyber(id);
    // The SUKL templates carry other texts than the prescription forms, so they get their own
    // expectations below.
    const bool pruvodka = soubor.startsWith(QLatin1String("SUKL"));
    for (const bool elektronicky : {false, true}) {
      stranyTisku.clear();
      TRec_ReceptyCisla cislo{QUuid(), 2025000007, QStringLiteral("RP2025000007")};
      QMap<QString, QVariant> v = PromenneTiskuReceptu(recept(elektronicky), cislo, leky(), pacient(), QStringLiteral("portal.example"));
      QString chyba;
      ASSERT_TRUE(VytiskniRecept(v, QStringLiteral("HX_FR_DESK13"), false, nullptr, chyba)) << chyba.toStdString();
      // Exactly one page for each print, so first() below is surely the page of this round.
      ASSERT_EQ(stranyTisku.size(), 1);
      ulozPdf(soubor + (elektronicky ? QStringLiteral("_eRecept") : QStringLiteral("_papir")));
      const QString text = vse();
      EXPECT_TRUE(text.contains(QStringLiteral("Horáková"))) << text.toStdString();
      int qr = 0;
      for (const hx::tisk::TPolozka &p : stranyTisku.first().polozky)
        if (p.druh == hx::tisk::TPolozka::KodQR && !p.moduly.isEmpty()) {
          ++qr;
          // The modules must equal those the engine makes from the whole payload; a payload cut
          // short or altered by the template would give a different grid.
          EXPECT_EQ(p.moduly, modulyQR(v.value("erpIdDokladuQR").toString()));
        }
      EXPECT_EQ(qr, elektronicky ? 1 : 0);
      EXPECT_EQ(text.contains(QStringLiteral("ABCD 1234 EFGH")), elektronicky);
      if (!pruvodka) {
        // The day of issue is expected on every paper print, but on an electronic one only with
        // the Vcetne templates. SEVT_142820, for example, shows it on paper and must not show it
        // electronically.
        EXPECT_EQ(text.contains(QStringLiteral("10.3.2025")), !elektronicky || soubor.startsWith(QLatin1String("Vcetne")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Exp. orig. No. III (tres)")));
        EXPECT_TRUE(text.contains(QStringLiteral("Hradí nemocný")));
      } else {
        // Here the quantity 3 is written as 3x and not in Latin.
        EXPECT_TRUE(text.contains(QStringLiteral("3x")));
        EXPECT_TRUE(text.contains(QStringLiteral("MUDr. Jana Předepisující")));
      }
      if (elektronicky && ctecka) {
        EXPECT_EQ(prectiQR(stranyTisku.first()), QStringList{v.value("erpIdDokladuQR").toString()});
      }
    }
  }
}

TEST_F(TiskReceptuSuite, DruhaStranaPoDotazuAHlavicka) {
  vyber(sablona(QStringLiteral("DESK13_TiskReceptu_SEVT_142831.hxs")));
  QString chyba;
  // The second print waits for a question about inserting the form; Ok lets it go on, which gives
  // the two prints counted below.
  odpovedi = {QMessageBox::Ok};
  ASSERT_TRUE(VytiskniRecept(PromenneTiskuReceptu(recept(false), {}, leky(), pacient(), {}), {}, true, nullptr, chyba));
  EXPECT_EQ(tisky.size(), 2u);
  EXPECT_EQ(zpravy.back().second, QStringLiteral("Vložte prosím formulář..."));
  // No settings stored: the index's default prints the header.
  sql("delete from TiskoveSablonyNastaveni");
  // Deleting the rows changes only the table, so the catalogue has to be read again before the
  // default can apply.
  NactiTiskoveSablony();
  stranyTisku.clear();
  ASSERT_TRUE(VytiskniRecept(PromenneHlavickyReceptu(pacient(), QStringLiteral("111"), QStringLiteral("7154031234")), {}, false,
                             nullptr, chyba));
  EXPECT_TRUE(vse().contains(QStringLiteral("Ing. Eva Horáková")));
  EXPECT_EQ(HX_F_FastRep->FR_Report.Sablona.nazev, QStringLiteral("Recept (Tiskopis VZP-10/2006)"));
  // The user chose none: the built-in fallback.
  vyber({});
  ASSERT_TRUE(VytiskniRecept(PromenneHlavickyReceptu(pacient(), {}, {}), {}, false, nullptr, chyba));
  EXPECT_EQ(HX_F_FastRep->FR_Report.Sablona.nazev, QStringLiteral("Recept (Tiskopis VZP-10/1999)"));
}

} // namespace
