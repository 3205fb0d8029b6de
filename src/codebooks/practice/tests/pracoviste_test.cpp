// The workplaces codebook: a new workplace's settings, the read rules of stored settings, the default
// registrator, the series and IČP checks, and the guarded deletion with everything that goes with it.
#include "codebooks/practice/HX_U_LEK01.h"
#include "codebooks/practice/HX_U_PRC01.h"
#include "codebooks/practice/pracoviste.h"
#include "codebooks/practice/vybery_ciselniku.h"

#include "ciselnik_fixture.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkListView.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkSpinEdit.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabWidget>

namespace {

using namespace hx::ciselniky;
using hx::ciselniky::testing::poOtevreni;

class Pracoviste : public hx::ciselniky::testing::CiselnikSuite {
protected:
  // Three known registrators replace whatever was there. The tests pick them by code and compare
  // their names in the combo box.
  void SetUp() override {
    CiselnikSuite::SetUp();
    sql("delete from CisPracoviste");
    sql("delete from CisParametry");
    sql("delete from CisNastaveni");
    sql("delete from CisRegistratori");
    sql("insert into CisRegistratori (kod, hodnota) values ('1', 'Praktik'), ('2', 'Pediatr'), ('3', 'Gynekolog')");
  }
  THX_F_PRC01 *seznam() {
    Vytvor_HX_F_PRC01();
    HX_F_PRC01->ZobrazCiselnik();
    return HX_F_PRC01;
  }
  // Finds a row by the code in column 1; the check box sits in column 0. The result is null for an
  // unknown code, so callers pass codes that the fixture has inserted.
  static QTreeWidgetItem *polozka(TVkListView *v, const QString &kod) {
    for (int i = 0; i < v->topLevelItemCount(); ++i)
      if (v->topLevelItem(i)->text(1) == kod)
        return v->topLevelItem(i);
    return nullptr;
  }
  // h holds the values bound to the question marks of the statement, in their order.
  static int pocet(const QString &s, const QVariantList &h = {}) { return hodnota(s, h).toInt(); }
};

TEST_F(Pracoviste, NewWorkplaceStartsWithItsDefaultsAndStoresEverySetting) {
  THX_F_PRC01 *s = seznam();
  poOtevreni<THX_F_PRC03>(HX_F_PRC03, [](THX_F_PRC03 *d) {
    QStringList zaskrtnute;
    // Collects the names of all checked switches instead of testing chosen ones, so a switch that
    // is on by mistake fails the comparison too.
    for (auto it = d->Prepinace.cbegin(); it != d->Prepinace.cend(); ++it)
      if (it.value()->isChecked())
        zaskrtnute << it.key();
    // Makes the comparison independent of the order in which the container yields its keys.
    zaskrtnute.sort();
    EXPECT_EQ(zaskrtnute, QStringList({"AUTDOP_VYK09543", "EDITOVAT_STREDISKO", "KONTROLA_DIA5"}));
    EXPECT_FALSE(d->E_VazbaDiaSDia->isEnabled());
    EXPECT_EQ(d->E_DokPoj_Od->value(), 1);
    EXPECT_EQ(d->E_DokPoj_Do->value(), 9999999);
    EXPECT_EQ(d->E_DavPoj_Do->value(), 999999);
    EXPECT_EQ(d->E_Ucty_Do->value(), 9999999);
    EXPECT_EQ(d->PC_Nastaveni->currentIndex(), 0);
    // Typed in lower case through the keyboard; the workplace is stored as AMB1.
    QTest::keyClicks(d->E_Kod, "amb1");
    d->E_Naz->setText("Ambulance");
    polozka(d->LV_Registratori, "2")->setCheckState(0, Qt::Checked);
    d->Act_Ulozit->trigger();
  });
  s->Act_Novy->trigger();
  EXPECT_EQ(s->AktualniRadek().value("kod").toString(), "AMB1") << "the list stands on the new workplace";
  // The number of rows equals the number of defined settings, so values left at their defaults are
  // written as well.
  EXPECT_EQ(pocet("select count(*) from CisParametry where ciselnik = 'CisPracoviste' and kod = 'AMB1'"),
            int(ParametryPracoviste().size()));
  EXPECT_EQ(hodnota("select parValue from CisParametry where kod = 'AMB1' and parName = 'KONTROLA_DIA5'").toString(), "True");
  EXPECT_EQ(hodnota("select parValue from CisParametry where kod = 'AMB1' and parName = 'UCETDO'").toString(), "9999999");
  // Nothing was chosen in the combo box of the default registrator.
  EXPECT_EQ(hodnota("select vychozi from CisNastaveni where kod = 'AMB1' and typPar = 'REG' and par = '2'").toInt(), 1)
      << "the one checked registrator became the default";
}

TEST_F(Pracoviste, StoredSettingsReadByTheirRules) {
  sql("insert into CisPracoviste (kod, naz) values ('P1', 'Poradna')");
  // Inside this function the parameter hodnota hides the fixture's function of the same name.
  const auto uloz = [](const char *skupina, const char *nazev, const char *hodnota) {
    sql("insert into CisParametry (ciselnik, kod, typPar, parName, parValue) values ('CisPracoviste', 'P1', ?, ?, ?)",
        {skupina, nazev, hodnota});
  };
  // The same unreadable text is stored for two switches that fall back to opposite states, which
  // shows that the fallback belongs to the setting and not to the reader as a whole.
  uloz("PORIZENI_DOKPOJ", "IOVK_VYK", "neco");
  uloz("PORIZENI_DOKPOJ", "VLASTNI_CENY_LECIV", "neco");
  // Booleans are read from "-1" as well as from "True".
  uloz("PORIZENI_DOKPOJ", "LIM", "-1");
  uloz("VYKAZY_KONTROLY", "ERP_KON_UDAJU_PAC", "True");
  uloz("CISRAD_UCTY", "UCETDO", "abc");
  uloz("CISRAD_DOKPOJ", "DOKOD", "50");
  const TNastaveniPracoviste n = NactiNastaveniPracoviste(db(), "P1");
  EXPECT_TRUE(n.hodnoty["IOVK_VYK"].toBool()) << "unreadable: checked";
  EXPECT_FALSE(n.hodnoty["VLASTNI_CENY_LECIV"].toBool()) << "unreadable: unchecked";
  EXPECT_TRUE(n.hodnoty["LIM"].toBool());
  // ERP_KON_TELEFON_PAC has no row of its own and takes over the True stored for
  // ERP_KON_UDAJU_PAC.
  EXPECT_TRUE(n.hodnoty["ERP_KON_TELEFON_PAC"].toBool()) << "no row: the completeness check's state";
  // A new workplace starts with this switch checked, but a stored one without the row reads it
  // unchecked. The defaults for new records must not be used when reading.
  EXPECT_FALSE(n.hodnoty["EDITOVAT_STREDISKO"].toBool()) << "no row: unchecked";
  // "abc" is no number and gives way to the series' upper limit, while DOKOD keeps its stored 50.
  // DAVDO, which has no row, reads as 999999.
  EXPECT_EQ(n.hodnoty["UCETDO"].toLongLong(), 9999999);
  EXPECT_EQ(n.hodnoty["DOKOD"].toLongLong(), 50);
  EXPECT_EQ(n.hodnoty["DAVDO"].toLongLong(), 999999);
}

TEST_F(Pracoviste, DefaultRegistratorFollowsTheCheckedOnes) {
  sql("insert into CisPracoviste (kod, naz) values ('P1', 'Poradna')");
  // Registrators 1 and 3 are bound to the workplace, with 3 as the default; 2 is free.
  sql("insert into CisNastaveni (ciselnik, kod, typPar, par, vychozi) values ('CisPracoviste', 'P1', 'REG', '1', 0), "
      "('CisPracoviste', 'P1', 'REG', '3', 1)");
  THX_F_PRC01 *s = seznam();
  poOtevreni<THX_F_PRC03>(HX_F_PRC03, [](THX_F_PRC03 *d) {
    // The combo box offers the checked registrators, not all three.
    EXPECT_EQ(d->CB_VychoziRegistrator->count(), 2);
    EXPECT_EQ(d->CB_VychoziRegistrator->currentText(), "3 - Gynekolog");
    polozka(d->LV_Registratori, "3")->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(d->CB_VychoziRegistrator->currentText(), "1 - Praktik") << "the one left becomes the default";
    polozka(d->LV_Registratori, "2")->setCheckState(0, Qt::Checked);
    EXPECT_EQ(d->CB_VychoziRegistrator->currentText(), "1 - Praktik") << "the chosen one is kept";
    d->Act_Ulozit->trigger();
  });
  s->Act_Oprava->trigger();
  // The saved rows follow the check boxes: 3 is gone, 1 became the default and 2 was added without
  // being one.
  EXPECT_EQ(hodnota("select string_agg(par || ':' || vychozi, ',' order by par) from CisNastaveni where typPar = 'REG'")
                .toString(),
            "1:1,2:0");
}

TEST_F(Pracoviste, SeriesAndIcpAreChecked) {
  TRec_CisPrac r;
  r.kod = "P1";
  r.naz = "Poradna";
  TNastaveniPracoviste n = NoveNastaveniPracoviste();
  n.hodnoty["DOKOD"] = qint64(100);
  n.hodnoty["DOKDO"] = qint64(100);
  EXPECT_TRUE(KontrolaPracoviste(db(), r, n).ok()) << "equal bounds pass";
  // 101 to 100 is the first pair that fails. The check answers with the name of the field to
  // correct, here the upper bound.
  n.hodnoty["DOKOD"] = qint64(101);
  EXPECT_EQ(KontrolaPracoviste(db(), r, n).pole, "E_DokPoj_Do");
  // Starts again from valid settings, so that the reversed series does not hide the result for the
  // IČP.
  n = NoveNastaveniPracoviste();
  n.hodnoty["ICP"] = QStringLiteral("1234567");
  EXPECT_EQ(KontrolaPracoviste(db(), r, n).text, "IČL/IČP musí být zadané v celém rozsahu");

  THX_F_PRC01 *s = seznam();
  poOtevreni<THX_F_PRC03>(HX_F_PRC03, [](THX_F_PRC03 *d) {
    d->E_Kod->setText("P2");
    d->E_Naz->setText("Druhé");
    d->E_DavPoj_Od->setValue(500);
    d->E_DavPoj_Do->setValue(400);
    d->Act_Ulozit->trigger();
    // After the refusal the dialog turns to the page with the wrong series and puts the focus on
    // its upper bound, even though another page was in front.
    EXPECT_EQ(d->PC_Nastaveni->tabText(d->PC_Nastaveni->currentIndex()), "Číselné řady");
    EXPECT_TRUE(d->E_DavPoj_Do->hasFocus());
    d->Act_Zavrit->trigger();
  });
  s->Act_Novy->trigger();
  EXPECT_EQ(texty("Chyba zadaných údajů"),
            QStringList({"Horní hranice číselné řady dávek musí být větší než dolní hranice!"}));
  EXPECT_EQ(pocet("select count(*) from CisPracoviste"), 0);
}

TEST_F(Pracoviste, DeletionIsGuardedAndTakesTheSettingsAndBindingsAlong) {
  sql("insert into CisPracoviste (kod, naz) values ('P1', 'Poradna'), ('P2', 'Ambulance')");
  // The doctor belongs to P2 and is what blocks its deletion; P1 has no doctor.
  sql("insert into CisLekari (kod_icl, kod_icz, datz, datu, naz, pracoviste) values "
      "('11111111', '11111111', '2020-01-01', '9999-12-31', 'Lékař', 'P2')");
  // Both workplaces get the same settings and user bindings. The rows of P2 later prove that
  // deleting P1 touches nothing else.
  for (const char *kod : {"P1", "P2"}) {
    sql("insert into CisNastaveni (ciselnik, kod, typPar, par) values ('CisPracoviste', ?, 'REG', '1')", {kod});
    sql("insert into CisParametry (ciselnik, kod, typPar, parName, parValue) values ('CisPracoviste', ?, 'DEKURSY', "
        "'EDITOVAT_CASDO', 'True')",
        {kod});
    sql("insert into UsersNastaveni (UserName, typPar, par) values ('sestra', 'PRC', ?)", {kod});
    // In these two groups parName holds the workplace's code, so they have to be found by that
    // column and not by a code of their own.
    sql("insert into UsersParametry (UserName, typPar, parName, parValue) values ('sestra', 'strediska_ICP', ?, '1'), "
        "('sestra', 'strediska_stredisko', ?, '2')",
        {kod, kod});
  }
  THX_F_PRC01 *s = seznam();
  // Without an id the list goes to its first row. In name order that is Ambulance, P2, ahead of
  // Poradna, P1.
  s->Obnov({});
  ASSERT_EQ(s->AktualniRadek().value("kod").toString(), "P2");
  s->Act_Zrus->trigger();
  EXPECT_EQ(texty("Zrušení pracoviště"),
            QStringList({"Vybrané pracoviště nelze zrušit z důvodu závislosti dalších záznamů!\n\nČíselník lékařů"}));

  zpravy.clear();
  s->Obnov(hodnota("select id from CisPracoviste where kod = 'P1'"));
  ASSERT_EQ(s->AktualniRadek().value("kod").toString(), "P1");
  // The answers are used up in order: Yes to the ordinary question, No to the warning that
  // follows.
  odpovedi = {QMessageBox::Yes, QMessageBox::No};
  s->Act_Zrus->trigger();
  ASSERT_EQ(texty("Zrušení pracoviště").size(), 2) << "bound to a user, the deletion asks twice";
  EXPECT_TRUE(texty("Zrušení pracoviště").at(1).startsWith("!!! DŮLEŽITÉ UPOZORNĚNÍ !!!"));
  // The No to the second question leaves everything as it was.
  EXPECT_EQ(pocet("select count(*) from CisPracoviste"), 2);

  odpovedi = {QMessageBox::Yes, QMessageBox::Yes};
  s->Act_Zrus->trigger();
  EXPECT_EQ(pocet("select count(*) from CisPracoviste where kod = 'P1'"), 0);
  // Each text completes the select below with a table and the column that holds the workplace's
  // code there.
  for (const char *t : {"CisNastaveni where kod = ?", "CisParametry where kod = ?", "UsersNastaveni where par = ?",
                        "UsersParametry where parName = ?"}) {
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ") + t, {"P1"}), 0) << t;
    EXPECT_GT(pocet(QStringLiteral("select count(*) from ") + t, {"P2"}), 0) << t;
  }
}

TEST_F(Pracoviste, SearchFollowsTheFieldLastEdited) {
  sql("insert into CisPracoviste (kod, naz) values ('A1', 'Zubní'), ('B1', 'Ambulance'), ('B2', 'Poradna')");
  THX_F_PRC01 *s = seznam();
  EXPECT_TRUE(s->P_FiltrNazev->isVisibleTo(s));
  EXPECT_FALSE(s->P_FiltrKod->isVisibleTo(s));
  s->NastavTrideni(THX_F_PRC01::TrideniKod);
  QTest::keyClicks(s->E_VyberKod, "b");
  // The lower-case "b" finds B1 and B2, so the search ignores case.
  EXPECT_EQ(s->Radky().pocet(), 2);
  EXPECT_EQ(s->E_VyberKod->text(), "b") << "no completion";
  s->NastavTrideni(THX_F_PRC01::TrideniNazev);
  EXPECT_EQ(s->Radky().pocet(), 2) << "the code search still holds in the name order";
  QTest::keyClicks(s->E_VyberNazev, "Z");
  // Typing into the name field replaces the code search. Zubní has the code A1, so it could not
  // appear if "b" were still applied.
  EXPECT_EQ(s->Radky().pocet(), 1);
}

// The append pickers write a code list: a comma only between codes, none after a comma or a range's dash; a
// read-only edit takes the code but not the focus.
TEST_F(Pracoviste, AppendPickersExtendTheCodeList) {
  sql("insert into CisPracoviste (kod, naz) values ('P7', 'Poradna')");
  // pred is the text before the pick and po the text after it. In "P1," and "P1-" the separator is
  // already there, so P7 follows directly.
  const struct {
    const char *pred;
    const char *po;
  } pripady[] = {{"", "P7"}, {"P1", "P1,P7"}, {"P1,", "P1,P7"}, {"P1-", "P1-P7"}};
  for (const auto &p : pripady) {
    TVkComboEdit edit;
    edit.setText(QString::fromUtf8(p.pred));
    // The step serves one opening, so it is registered again in each round. Enter takes the only
    // workplace, P7.
    poOtevreni<THX_F_PRC01>(HX_F_PRC01, [](THX_F_PRC01 *v) { QTest::keyClick(v->G_Ciselnik, Qt::Key_Return); });
    EXPECT_TRUE(PridejKodCisPrac_ComboEdit(&edit)) << p.pred;
    EXPECT_EQ(edit.text(), QString::fromUtf8(p.po)) << p.pred;
    EXPECT_EQ(edit.cursorPosition(), edit.text().size()) << p.pred;
  }
  TVkComboEdit pevne;
  pevne.setText("P1");
  pevne.setReadOnly(true);
  // Called directly, without the list, to test the writing of the code alone.
  PridejKod_ComboEdit(&pevne, "P7");
  EXPECT_EQ(pevne.text(), "P1,P7");
  EXPECT_FALSE(pevne.hasFocus());
}

// Each typed key searches thousands of rows: the statements both large lists read with are served by an index.
TEST_F(Pracoviste, QuickSearchesAreServedByAnIndex) {
  // Returns the plan of the list's statement as text, in which the name of the index used can be
  // looked for.
  const auto plan = [](const DotazSeznamu &d) {
    QString text = d.sql;
    // Puts the values into the statement as quoted literals, in order: each pass replaces the
    // first question mark left.
    for (const QVariant &v : d.hodnoty)
      text.replace(text.indexOf(QLatin1Char('?')), 1, QLatin1Char('\'') + v.toString() + QLatin1Char('\''));
    // On a table this small the planner would prefer to read all rows. With that discouraged, the
    // index appears in the plan if the statement is able to use it.
    sql("set enable_seqscan = off");
    QSqlQuery q(db());
    q.exec(QStringLiteral("explain ") + text);
    QString out;
    while (q.next())
      out += q.value(0).toString() + QLatin1Char('\n');
    // Restored before returning, so that later statements on the connection are planned as usual.
    sql("reset enable_seqscan");
    return out;
  };
  THX_F_PRC01 *s = seznam();
  s->NastavTrideni(THX_F_PRC01::TrideniKod);
  QTest::keyClicks(s->E_VyberKod, "b");
  EXPECT_TRUE(plan(s->Dotaz()).contains("cispracoviste_kod_hledani")) << plan(s->Dotaz()).toStdString();
  s->NastavTrideni(THX_F_PRC01::TrideniNazev);
  // Removes the code search first, so that the plan below belongs to the name search.
  s->E_VyberKod->clear();
  QTest::keyClicks(s->E_VyberNazev, "Z");
  EXPECT_TRUE(plan(s->Dotaz()).contains("cispracoviste_naz_hledani")) << plan(s->Dotaz()).toStdString();

  Vytvor_HX_F_LEK01();
  THX_F_LEK01 *l = HX_F_LEK01;
  l->ZobrazCiselnik();
  // A single search field serves both columns: digits are looked up in the doctor's kod_icl,
  // letters in the name, each with its own index.
  for (const auto &[text, index] : {std::pair{"12", "cislekari_kod_icl_hledani"}, std::pair{"No", "cislekari_naz_hledani"}}) {
    l->E_Vyber->clear();
    QTest::keyClicks(l->E_Vyber, text);
    EXPECT_TRUE(plan(l->Dotaz()).contains(index)) << plan(l->Dotaz()).toStdString();
  }
}

} // namespace
