// The recomputation of code values on a small set of documents, lines and prescriptions, and its dialog
// and engine window.
#include "codebooks/import/HX_U_AKTKODY01.h"
#include "codebooks/import/HX_U_AKTKODY02.h"
#include "codebooks/import/hodnoty_kodu.h"
#include "okna_fixture.h"
#include "codebooks/practice/HX_U_LEK01.h"
#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/prices/sluzby_cen.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace hx::ciselniky::testing {
namespace {

// Checks the recomputation of code values against a small seeded database, first by calling it
// directly, then through the dialog that collects its settings and the window that runs it. SetUp
// empties the tables involved and inserts the same documents, lines, prescriptions and codebook
// rows before each test, so the expected numbers can be worked out from its statements. Tests run
// the recomputation and read the result back through vykony and sloupec. Dialog tests hand their
// steps to kdyz before the call that shows the window.
class HodnotyKodu : public Okna {
protected:
  void SetUp() override {
    Okna::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // before the database is used.
    if (HasFatalFailure())
      return;
    // Lines and prescription numbers are emptied before the documents and prescriptions they
    // belong to.
    for (const char *t : {"PojVykony", "PojVykony36", "PojDoklady36", "PojLeciva", "PojDoklady", "ReceptyLeky",
                          "ReceptyCisla", "Recepty", "CisVZP_Vykony", "CisSmluvniVykony", "CisVZP_Doprava",
                          "CisVZP_HVLP", "CisSUKL_HrazeneLP"})
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // Document 3 has a nonzero `davka` and counts as billed; 1 and 4 have 0 and 2 has null, and
    // all three count as unbilled. Of the four prescriptions the second has an `erpIdDokladu`, the
    // third a row in ReceptyCisla and the fourth is invalid, which leaves the first as the one to
    // recompute. The contracted row with an empty insurer applies to insurers without a row of
    // their own.
    const char *const prikazy[] = {
        // Procedures: 09513 priced by the codebook, 09514 valid only before, 09515 with contracted values.
        "insert into CisVZP_Vykony (kod, datz, datu, bod, ubo, pma) values ('09513', '2024-01-01', '9999-12-31', "
        "100, 0.5, 10), ('09514', '2020-01-01', '2023-12-31', 1, 1, 1), ('09515', '2024-01-01', '9999-12-31', 50, 0, 0)",
        "insert into CisSmluvniVykony (kodPoj, kod, datz, datu, bod, ubo, pma) values ('111', '09515', '2024-01-01', "
        "'9999-12-31', 200, 1, 2), ('', '09515', '2024-01-01', '9999-12-31', 150, 1, 3)",
        "insert into CisVZP_Doprava (kod, datz, datu, bod, cen, smsaz, smbod, smpau, vakm) values ('01', '2024-01-01', "
        "'9999-12-31', 10, 20, 'N', 'N', 'N', '1'), ('02', '2024-01-01', '9999-12-31', 10, 20, 'N', 'A', 'N', '1')",
        "insert into CisVZP_HVLP (kod, datz, datu, uhr1, uhr2, orc, mfc) values ('0000011', '2024-01-01', "
        "'9999-12-31', 30, 40, 25, 60)",
        "insert into PojDoklady (id, rok, dokl, typdok, kodpoj, odb, davka) values "
        "(gen_random_uuid(), 2024, 1, '01', '111', '001', 0), (gen_random_uuid(), 2024, 2, '01', '211', '999', null), "
        "(gen_random_uuid(), 2024, 3, '01', '111', '001', 5), (gen_random_uuid(), 2024, 4, '34', '111', '001', 0)",
        "insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body, bodyCiste, pma) values "
        "(gen_random_uuid(), 2024, 1, '2024-03-05 10:30', '09513', 2, 1, 1, 1), "
        "(gen_random_uuid(), 2024, 1, '2024-03-05', '09514', 1, 77, 7, 7.7), "
        "(gen_random_uuid(), 2024, 1, '2024-03-31', '09515', 1, 1, 1, 1), "
        "(gen_random_uuid(), 2024, 2, '2024-03-01', '09515', 1, 1, 1, 1), "
        "(gen_random_uuid(), 2024, 3, '2024-03-05', '09513', 1, 5, 5, 5), "
        "(gen_random_uuid(), 2024, 1, '2024-04-01', '09513', 1, 6, 6, 6), "
        "(gen_random_uuid(), 2024, 4, '2024-03-05', '01', 3, 1, 1, 1), "
        "(gen_random_uuid(), 2024, 4, '2024-03-05', '02', 3, 8, 8, 8)",
        "insert into PojLeciva (id, rok, dokl, datLec, typKod, kod, mno, cena, vlastniCena) values "
        "(gen_random_uuid(), 2024, 1, '2024-03-05', '1', '0000011', 2, 1, 0), "
        "(gen_random_uuid(), 2024, 1, '2024-03-05', '1', '0000011', 2, 9, 1)",
        "insert into Recepty (id, datRecept, kodPoj, erpIdDokladu, neplatny) values "
        "('00000000-0000-0000-0000-000000000001', '2024-03-05', '111', null, 0), "
        "('00000000-0000-0000-0000-000000000002', '2024-03-05', '111', 'ABCD1234EFGH', 0), "
        "('00000000-0000-0000-0000-000000000003', '2024-03-05', '111', null, 0), "
        "('00000000-0000-0000-0000-000000000004', '2024-03-05', '111', null, 1)",
        "insert into ReceptyCisla (recId, cisloReceptu, idReceptu) values "
        "('00000000-0000-0000-0000-000000000003', 1, 'A1')",
        "insert into ReceptyLeky (id, recId, typCisLec, typKod, kod, poc, zvysenaUhrada, maxi, mfc) "
        "select gen_random_uuid(), id, 'VZP', '1', '0000011', 2, 0, 1, 1 from Recepty",
    };
    // The order matters: the last statement creates one medicine line for each row it finds in
    // Recepty, so the prescriptions must be in by then.
    for (const char *p : prikazy)
      hx::data::spust(db(), QString::fromUtf8(p));
  }

  // Sets only the period. The tests rely on the defaults of the other settings: procedures,
  // medicines and prescriptions are all switched on and billed documents are left out.
  static THX_F_AKTKODY02_Nastaveni brezen() {
    THX_F_AKTKODY02_Nastaveni n;
    n.datumOd = QDate(2024, 3, 1);
    n.datumDo = QDate(2024, 3, 31);
    return n;
  }
  // "body/bodyCiste/pma" of the procedure lines of the document, ordered by code and date.
  static QStringList vykony(int dokl) {
    // The cast to float8 drops the trailing zeros of a numeric, so 20.0000 reads as 20. The date
    // in the ordering fixes the sequence of document 1's two 09513 lines, 5 March before 1 April.
    QSqlQuery q = hx::data::spust(db(),
                                  QStringLiteral("select kod || ' ' || body || '/' || bodyCiste || '/' || pma::float8 from "
                                                 "PojVykony where dokl = ? order by kod, datVyk"),
                                  {dokl});
    QStringList r;
    while (q.next())
      r << q.value(0).toString();
    return r;
  }
  // Returns the first column only; the statement has to bring its own `order by` for the
  // comparison to be stable.
  static QStringList sloupec(const QString &sql) {
    QSqlQuery q = hx::data::spust(db(), sql);
    QStringList r;
    while (q.next())
      r << q.value(0).toString();
    return r;
  }
};

TEST_F(HodnotyKodu, LinesTakeTheRowValidOnTheirDate) {
  const TVysledekAktualizaceKodu v = AktualizujHodnotyKodu(db(), brezen());
  // The first line has count 2, `bod` 100, `ubo` 0.5 and `pma` 10: 2 × 100 = 200, 2 × 0.5 × 100 =
  // 100 and 2 × 10 = 20. The 09515 line falls on 31 March, so the last day of the period is
  // included; insurer 111 has its own contracted row with 200, 1 and 2, which goes before the
  // codebook's 50, 0 and 0.
  EXPECT_EQ(vykony(1), QStringList({"09513 200/100/20", "09513 6/6/6", "09514 77/7/7.7", "09515 200/100/2"}))
      << "codebook, outside the period, no valid row, the insurer's contracted value";
  // Insurer 211 has no contracted row, so the one with the empty insurer gives 150, 1 × 100 and 3.
  EXPECT_EQ(vykony(2), QStringList{"09515 150/100/3"}) << "the contracted value for every insurer";
  EXPECT_EQ(vykony(3), QStringList{"09513 5/5/5"}) << "a billed document keeps its values";
  // Code 01 with count 3 gives 3 × 10 = 30 points and 3 × 20 = 60 from `cen`. Code 02 differs only
  // in `smbod`, and that alone keeps its line as it was.
  EXPECT_EQ(vykony(4), QStringList({"01 30/0/60", "02 8/8/8"})) << "a transport code matching no rule keeps them";
  // 2 × 25 = 50, because `orc` 25 is below `uhr1` 30. The line with `vlastniCena` 1 keeps its 9.
  EXPECT_EQ(sloupec("select cena::float8 from PojLeciva order by vlastniCena"), QStringList({"50", "9"}))
      << "the lower price when set, and the user's own price kept";
  // Count 2 gives 2 × 30 = 60 from `uhr1` and 2 × 60 = 120 from `mfc`.
  EXPECT_EQ(sloupec("select l.maxi::float8 || '/' || l.mfc::float8 from ReceptyLeky l order by l.recId"),
            QStringList({"60/120", "1/1", "1/1", "1/1"}))
      << "only the paper prescription without a number is recomputed";
  // Only 09514 counts, as its codebook row ended on 31.12.2023. The transport code 02 has a valid
  // row, so it is not reported although its values stayed too.
  EXPECT_EQ(v.bezPolozky, 1);
  ASSERT_EQ(v.prikladyBezPolozky.size(), 1);
  EXPECT_EQ(v.prikladyBezPolozky[0].zdroj, "doklad 2024/1");
  EXPECT_EQ(v.prikladyBezPolozky[0].kod, "09514");
  EXPECT_EQ(TextVysledkuAktualizaceKodu(v),
            "Aktualizace hodnot kódů byla úspěšně dokončena.\n\nŘádků, pro jejichž kód není k datu řádku platná "
            "položka číselníku a jejichž hodnoty proto zůstaly beze změny: 1.\n\ndoklad 2024/1, kód 09514, 5.3.2024");
}

TEST_F(HodnotyKodu, SelectionsAndBilledDocuments) {
  THX_F_AKTKODY02_Nastaveni n = brezen();
  n.leciva = n.recepty = false;
  // A list may mix single codes and ranges. Documents 1, 3 and 4 have specialty 001 and are
  // selected; document 2 has 999, outside both parts.
  n.odbornosti = QStringLiteral("001,002-101");
  n.psymboly = QStringLiteral("");
  n.vyuctovaneDoklady = true;
  AktualizujHodnotyKodu(db(), n);
  EXPECT_EQ(vykony(2), QStringList{"09515 1/1/1"}) << "specialty 999 is not selected";
  // Count 1 of 09513 gives 100, 0.5 × 100 = 50 and 10.
  EXPECT_EQ(vykony(3), QStringList{"09513 100/50/10"}) << "billed documents too when asked";
  // With medicines switched off both prices stay as seeded.
  EXPECT_EQ(sloupec("select cena::float8 from PojLeciva order by vlastniCena"), QStringList({"1", "9"}));
  // The specialties set above add no condition for prescriptions, so the selection is empty and
  // not one that matches nothing.
  EXPECT_TRUE(SestavPodminkuVyberu(n, QStringLiteral("Recepty")).prazdna()) << "no specialty on prescriptions";
  // The quote shows that the value travels as a bound parameter: the SQL text holds only a
  // placeholder. The text ends in "and" so that further conditions can follow it directly.
  n.pojistovny = QStringLiteral("1'1");
  const TPodminka p = SestavPodminkuVyberu(n, QStringLiteral("Recepty"));
  EXPECT_EQ(p.sql, "(((Recepty.kodPoj = ?))) and ");
  EXPECT_EQ(p.hodnoty, QVariantList{QStringLiteral("1'1")});
}

TEST_F(HodnotyKodu, DialogChecksInOrder) {
  THX_F_AKTKODY01 d;
  // One refused confirmation: what to change first, the message expected and the object name of
  // the field that must get the focus.
  struct Krok {
    std::function<void()> nastav;
    const char *text;
    const char *pole;
  };
  // The steps build on each other. Each one puts right what the previous message complained about
  // and brings in the next error, so their order follows the order of the dialog's checks and
  // cannot be changed freely.
  const std::vector<Krok> kroky = {
      {[&] {
         d.CB_Vykony->setChecked(false);
         d.CB_Leciva->setChecked(false);
         d.CB_Recepty->setChecked(false);
       },
       "Vyberte alespoň jeden typ záznamů (výkony/léčiva/recepty) k aktualizaci!", "CB_Vykony"},
      {[&] {
         d.CB_Recepty->setChecked(true);
         d.E_DatumOd->Vyprazdni();
       },
       "Datum od musí být vyplněn!", "E_DatumOd"},
      {[&] {
         d.E_DatumOd->setDatum(den(10, 3, 2024));
         d.E_DatumDo->Vyprazdni();
       },
       "Datum do musí být vyplněn!", "E_DatumDo"},
      {[&] { d.E_DatumDo->setDatum(den(9, 3, 2024)); }, "Datum do musí být větší nebo roven datumu od!", "E_DatumDo"},
  };
  // Registered before ZadaniAktualizaceKodu is called below, because the dialog is not visible
  // until then. The last function closes the dialog.
  kdyz([&] { return d.isVisible(); },
       [&] {
         EXPECT_TRUE(d.CB_Vykony->isChecked());
         // The default period is checked without knowing the current month: it starts on a first
         // day, and the day after its end is a first day again.
         EXPECT_EQ(d.E_DatumOd->Datum().toDate().day(), 1);
         EXPECT_EQ(d.E_DatumDo->Datum().toDate().addDays(1).day(), 1) << "the last day of the month";
         // A real click, not setChecked, so that the warning label reacts as it does for a user.
         // The box stays checked and is read back as `vyuctovaneDoklady` at the end.
         d.CB_VyuctovaneDoklady->click();
         EXPECT_TRUE(d.L_Upozorneni->styleSheet().contains("red"));
         for (const Krok &k : kroky) {
           k.nastav();
           d.B_Aktualizovat->click();
           EXPECT_EQ(odpovedi.zpravy.back().titulek, "Chyba zadaných údajů");
           EXPECT_EQ(odpovedi.zpravy.back().text, k.text);
           // A date edit's own line edit takes the focus. The dialog's focus child, not the application's:
           // on a busy machine the dialog may not be the active window yet.
           QWidget *f = d.focusWidget();
           // Climbs from the focused widget and stops at the expected field, at the dialog or at
           // null; only the first of these is a pass.
           while (f && f->objectName() != QLatin1String(k.pole) && f != &d)
             f = f->parentWidget();
           EXPECT_TRUE(f && f != &d) << k.pole;
         }
         // From and to are now both 10 March, which is accepted: a period of one day is valid.
         d.E_DatumDo->setDatum(den(10, 3, 2024));
         d.E_Strediska->setText("140010-140020");
         d.B_Aktualizovat->click();
       },
       [&] { d.Zavri(); });
  THX_F_AKTKODY02_Nastaveni n;
  // ASSERT, since the settings are meaningful only after a confirmed dialog. Procedures are off
  // because the first step unchecked them and later ones turned on prescriptions only.
  ASSERT_TRUE(d.ZadaniAktualizaceKodu(n));
  EXPECT_EQ(n.datumOd, QDate(2024, 3, 10));
  EXPECT_EQ(n.strediska, "140010-140020");
  EXPECT_TRUE(n.vyuctovaneDoklady);
  EXPECT_FALSE(n.vykony);

  // With the rights check switched on the same call returns false and leaves one message, so no
  // dialog steps are registered for it.
  dmopr->nekontrolovat = false;
  EXPECT_FALSE(d.ZadaniAktualizaceKodu(n));
  EXPECT_EQ(chybyPrav, QStringList{"Aktualizace hodnot kódů: K této operaci nemáte oprávnění."});
}

// The buttons of the five code lists append what the codebooks' pickers return; the doctors' list is the real one.
TEST_F(HodnotyKodu, EachCodeListsButtonAppendsTheCodePickedFromItsCodebook) {
  // The table is cut down to one doctor, so the row the real list offers is known.
  hx::data::spust(db(), QStringLiteral("delete from CisLekari"));
  hx::data::spust(db(), QStringLiteral("insert into CisLekari (kod_icl, kod_icz, datz, datu, naz) values ('32000001', "
                                       "'32000001', '2000-01-01', '9999-12-31', 'MUDr. Vybraný')"));
  hx::ceny::SluzbyCen &ceny = hx::ceny::sluzbyCen();
  hx::ciselniky::SluzbyCiselniku &ciselniky = hx::ciselniky::sluzbyCiselniku();
  // The services are shared by the whole process. Copies are kept and the guard puts them back
  // however the test ends, including the early return of a failed ASSERT.
  const auto puvodniCeny = ceny;
  const auto puvodniCiselniky = ciselniky;
  const auto obnov = qScopeGuard([&] {
    ceny = puvodniCeny;
    ciselniky = puvodniCiselniky;
  });
  // Stands in for the picker window: filling the code and returning true means that the user chose
  // a row.
  ceny.vyberCisPoj = [](TRec_CisPoj &r) {
    r.kodpoj = QStringLiteral("211");
    return true;
  };
  ciselniky.vyberCisODB = [](TRec_CisODB &r) {
    r.kod = QStringLiteral("002");
    return true;
  };
  THX_F_AKTKODY01 d;
  kdyz([&] { return d.isVisible(); },
       [&] {
         for (TVkComboEdit *e : {d.E_Pojistovny, d.E_Lekari, d.E_Strediska, d.E_PSymboly, d.E_Odbornosti})
           EXPECT_TRUE(e->Tlacitko()->isVisible()) << e->objectName().toStdString();
         d.E_Pojistovny->setText(QStringLiteral("111"));
         // The picked code is appended after a comma to what the field already holds, which is not
         // replaced.
         d.E_Pojistovny->StiskniTlacitko();
         EXPECT_EQ(d.E_Pojistovny->text(), "111,211");
         d.E_Odbornosti->setText(QStringLiteral("001-"));
         d.E_Odbornosti->StiskniTlacitko();
         EXPECT_EQ(d.E_Odbornosti->text(), "001-002") << "no comma after a range's dash";
         // Registered before the button is pressed, because the field's text is checked right
         // after the press. The condition waits for a current row as well as for the window, so
         // that the choosing action has something to return.
         kdyz([] { return HX_F_LEK01 && HX_F_LEK01->isVisible() && HX_F_LEK01->AktualniRadek().count() > 0; },
              [] { HX_F_LEK01->findChild<QAction *>(QStringLiteral("Act_CisLek_Vyber"))->trigger(); },
              [] {
                if (HX_F_LEK01)
                  HX_F_LEK01->Zavri();
              });
         d.E_Lekari->StiskniTlacitko();
         EXPECT_EQ(d.E_Lekari->text(), "32000001");
         hx::ui::testing::snimekOkna(&d);
         d.B_Aktualizovat->click();
       },
       [&] { d.Zavri(); });
  THX_F_AKTKODY02_Nastaveni n;
  ASSERT_TRUE(d.ZadaniAktualizaceKodu(n));
  // The settings take the text of the lists as it stands, ranges included.
  EXPECT_EQ(n.pojistovny, "111,211");
  EXPECT_EQ(n.lekari, "32000001");
  EXPECT_EQ(n.odbornosti, "001-002");
}

TEST_F(HodnotyKodu, EngineWindowReportsTheKeptLines) {
  THX_F_AKTKODY02 okno;
  okno.AktualizujKody(brezen());
  EXPECT_TRUE(okno.Dokonceno);
  // ASSERT protects the indexing that follows.
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  // The run succeeded, yet the icon is a warning because the 09514 line kept its values for want
  // of a valid codebook row.
  EXPECT_EQ(odpovedi.zpravy[0].ikona, QMessageBox::Warning);
  EXPECT_TRUE(odpovedi.zpravy[0].text.startsWith("Aktualizace hodnot kódů byla úspěšně dokončena."));
  // The same numbers as from the direct call, so the window did run the recomputation.
  EXPECT_EQ(vykony(2), QStringList{"09515 150/100/3"});
}

} // namespace
} // namespace hx::ciselniky::testing
