// The browser pattern through the procedures codebook: the list and its statement, search and completion,
// sorts, the selection settings and their dialog, the keys, the picker, rights, versions, remembered settings.
#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/browse/HX_U_VYK01.h"

#include "prohlizec_fixture.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkSpinEdit.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

using namespace hx::prohlizece;
using namespace hx::prohlizece::testing;

// Runs the shared browser behaviour on the procedures list, with today fixed at 15 June 2024 by
// the base suite.
class Vykony : public ProhlizecSuite {
protected:
  // The base set-up comes first, since the deletes need its connection. Emptying the procedures
  // and their versions lets the tests compare whole lists of rows and rely on a blank version
  // panel.
  void SetUp() override {
    ProhlizecSuite::SetUp();
    sql("delete from CisVZP_Vykony");
    sql("delete from CisVZP where typ = 'VYK'");
  }
  // Hands back the global pointer, which becomes null once the window closes itself, as it does
  // without the view right. After a `delete` of the window, another call gives a new one that
  // reads the stored settings again.
  THX_F_VYK01 *seznam() {
    Vytvor_HX_F_VYK01();
    HX_F_VYK01->ZobrazCiselnik();
    return HX_F_VYK01;
  }
  /// Sets the stored selection of the procedures before the window reads it.
  static void vyber(int typPlatnosti, bool omezit = false, int pocet = 1000) {
    // The settings are filed under the window's name. Type 1 lists every validity and type 2 the
    // rows valid on one day; with PlatnostDnes true that day is today.
    const hx::ui::filtr::Zapis z("HX_F_VYK01");
    z.ulozCislo("Vyber_TypPlatnosti", typPlatnosti);
    z.ulozBool("Vyber_PlatnostDnes", true);
    z.ulozBool("OmezenyPocetVet", omezit);
    z.ulozCislo("PocetVet", pocet);
  }
};

TEST_F(Vykony, ANewUserSeesTodaysRowsByNameWithTheSelectionCaption) {
  vykon("09513", "Telefonická konzultace");
  vykon("01021", "Komplexní vyšetření");
  vykon("01022", "Komplexní vyšetření");
  vykon("09999", "Zrušený výkon", "2000-01-01", "2010-12-31");
  THX_F_VYK01 *s = seznam();
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->mdiSubWindow(), nullptr);
  // 09999 ended in 2010 and drops out. The two equal names were entered in code order, and the
  // code settles their order in the list.
  EXPECT_EQ(hodnoty(s, "kod"), QStringList({"01021", "01022", "09513"})) << "equal names by code";
  EXPECT_EQ(s->windowTitle(), "Číselník zdravotních výkonů (výběr)") << "the validity counts as a selection";
  EXPECT_TRUE(s->Act_TriNazev->isChecked());
  EXPECT_FALSE(s->Act_TriKod->isChecked());
  EXPECT_FALSE(s->HledatUprostredRetezce);
  EXPECT_EQ(s->OmezeniPoctu()->PocetVet, 1000);
  EXPECT_FALSE(s->OmezeniPoctu()->OmezenyPocetVet);
  // Focus is only certain in an active window, which a test run may not get, so an inactive one
  // passes too.
  EXPECT_TRUE(s->G_Ciselnik->hasFocus() || !s->isActiveWindow());
  EXPECT_EQ(s->L_Verze->text(), "") << "no version registered";
  EXPECT_EQ(s->L_PlatnostOd->text(), "");
}

TEST_F(Vykony, TheMainToolbarsButtonsServeTheBrowserOnlyWhileItIsTheActiveWindow) {
  // Has to exist before the list opens, because the list hands over its actions while opening and
  // the first checks read them straight away.
  hx::ciselniky::testing::PujcenaTlacitka pujceno;
  THX_F_VYK01 *s = seznam();
  ASSERT_NE(s->mdiSubWindow(), nullptr);
  EXPECT_EQ(pujceno.akce.value("aktualizace"), s->Act_AktualizovatPrehled);
  EXPECT_EQ(pujceno.akce.value("filtr"), s->Act_Filtr);
  QMdiArea *plocha = s->mdiSubWindow()->mdiArea();
  pujceno.aktivujJine(plocha);
  EXPECT_EQ(pujceno.akce.value("aktualizace"), nullptr) << "another window took the browser's buttons back";
  EXPECT_EQ(pujceno.akce.value("filtr"), nullptr);
  // On an open window this call activates it again, and the activation lends the buttons once
  // more.
  s->ZobrazCiselnik();
  EXPECT_EQ(plocha->activeSubWindow(), s->mdiSubWindow()) << "the menu's entry brings the browser to the front";
  EXPECT_EQ(pujceno.akce.value("filtr"), s->Act_Filtr);
}

TEST_F(Vykony, AllValiditiesListEachPeriodInOrderAndOnlyTheLimitKeepsTheSelectionCaption) {
  // The later period is inserted first, so the expected order can come only from the sort and not
  // from the order of insertion.
  vykon("01021", "Vyšetření", "2024-01-01", "9999-12-31");
  vykon("01021", "Vyšetření", "2020-01-01", "2023-12-31");
  vykon("01030", "Kontrola");
  vyber(1);
  THX_F_VYK01 *s = seznam();
  s->NastavTrideni(THX_F_VYK01::TrideniKod);
  EXPECT_EQ(hodnoty(s, "kod"), QStringList({"01021", "01021", "01030"}));
  EXPECT_EQ(s->Radky().hodnota(0, "datz").toDate(), QDate(2020, 1, 1)) << "the periods of a code by valid-from day";
  EXPECT_EQ(s->windowTitle(), "Číselník zdravotních výkonů");
  // The selection is read when a window is created, so the old window has to go before the changed
  // limit can show.
  delete s;
  vyber(1, true, 2);
  s = seznam();
  EXPECT_EQ(s->Radky().pocet(), 2);
  EXPECT_EQ(s->windowTitle(), "Číselník zdravotních výkonů (výběr)");
  // The limit stands at the very end, behind the order, so the two rows kept are the first two of
  // the sorted list and not just any two.
  EXPECT_TRUE(s->PosledniDotaz().endsWith(" limit 2")) << s->PosledniDotaz().toStdString();
}

TEST_F(Vykony, DigitsSearchTheCodesAnyOtherTextTheNamesAndTheFirstRowCompletesIt) {
  vykon("01021", "Komplexní vyšetření");
  vykon("01230", "Cílené vyšetření");
  vykon("12000", "Ošetření");
  vykon("09543", "O'Brienův test");
  THX_F_VYK01 *s = seznam();
  // The keys arrive one at a time and each starts a search. What a search completes is left
  // selected, so the next key replaces it: after "012" the edit holds 01230 with "30" selected.
  QTest::keyClicks(s->E_Vyber, "012");
  EXPECT_EQ(hodnoty(s, "kod"), QStringList({"01230"}));
  EXPECT_EQ(s->E_Vyber->text(), "01230");
  EXPECT_EQ(s->E_Vyber->selectedText(), "30") << "the next keystroke overwrites the completion";
  EXPECT_EQ(s->TypFiltr, THX_F_VYK01::TypFiltrKod);

  // The completed text would otherwise stay in the edit and mix with the next search.
  s->E_Vyber->clear();
  // "0" and "01" still search the codes. The "a" then replaces the selected completion, the text
  // becomes "01a", and the search moves to the names, where nothing matches.
  QTest::keyClicks(s->E_Vyber, "01a");
  EXPECT_EQ(s->TypFiltr, THX_F_VYK01::TypFiltrNazev) << "a letter after digits searches names";
  EXPECT_TRUE(s->Radky().jePrazdny());
  EXPECT_EQ(s->E_Vyber->text(), "01a") << "nothing found keeps the text";

  s->E_Vyber->clear();
  QTest::keyClicks(s->E_Vyber, "kom");
  EXPECT_EQ(s->E_Vyber->text(), "Komplexní vyšetření") << "letter case does not matter";
  // The capital comes from the completion: "k" turns into "Komplexní vyšetření" with the row's own
  // letters, and "o" and "m" are typed over its selected rest.
  EXPECT_EQ(s->FiltrNazev, "Kom") << "each keystroke searches the edit's text, the completed part overwritten";

  s->E_Vyber->clear();
  pis(s->E_Vyber, "o'b");
  EXPECT_EQ(hodnoty(s, "kod"), QStringList({"09543"})) << "an apostrophe is text";
  // No message box under the window's caption means that the apostrophe did not break the
  // statement.
  EXPECT_TRUE(texty(s->FormCaption()).isEmpty());

  // Search anywhere: the first row found need not begin with the text, and then nothing is completed.
  s->E_Vyber->clear();
  s->Act_HledatUprostredRetezce->trigger();
  EXPECT_TRUE(s->HledatUprostredRetezce);
  pis(s->E_Vyber, "vyš");
  // Both names hold "vyš" in the middle, and the rows stay sorted by name, Cílené before
  // Komplexní. "Ošetření" does not contain it.
  EXPECT_EQ(hodnoty(s, "kod"), QStringList({"01230", "01021"}));
  EXPECT_EQ(s->E_Vyber->text(), "vyš");
  // Backspace never completes.
  QTest::keyClick(s->E_Vyber, Qt::Key_Backspace);
  EXPECT_EQ(s->E_Vyber->text(), "vy");
}

TEST_F(Vykony, KeysOfTheSearchEditReachTheGridAndEnterChoosesOnlyInThePicker) {
  vykon("01021", "A výkon");
  vykon("01030", "B výkon");
  vykon("01040", "C výkon");
  THX_F_VYK01 *s = seznam();
  s->E_Vyber->setFocus();
  // Focus may arrive late, so the test waits for it, or goes on if the window is not active.
  ASSERT_TRUE(pockej([&] { return s->E_Vyber->hasFocus() || !s->isActiveWindow(); }));
  EXPECT_FALSE(s->Act_Exit->isEnabled() && s->E_Vyber->hasFocus()) << "Esc does not close from the edit";
  QTest::keyClick(s->E_Vyber, Qt::Key_Down);
  // The first row was current after loading, so one Down sent to the edit makes it row 1.
  EXPECT_EQ(s->G_Ciselnik->currentIndex().row(), 1) << "Down passed to the grid";
  QTest::keyClick(s->G_Ciselnik, Qt::Key_Return);
  QTest::mouseDClick(s->G_Ciselnik->viewport(), Qt::LeftButton, {},
                     s->G_Ciselnik->visualRect(s->G_Ciselnik->currentIndex()).center());
  // The same keys end the picker with a choice; here the global pointer still holding the window
  // shows that it has not closed.
  EXPECT_EQ(HX_F_VYK01, s) << "Enter and a double click change nothing in the MDI list";
  EXPECT_TRUE(s->Act_Exit->isEnabled() || s->E_Vyber->hasFocus());

  // A letter typed in the grid goes on to the search edit.
  s->G_Ciselnik->setFocus();
  QTest::keyClicks(s->G_Ciselnik, "c");
  // The letter becomes the search text, and the only name beginning with it completes the edit as
  // if it had been typed there.
  EXPECT_EQ(s->E_Vyber->text(), "C výkon");
}

TEST_F(Vykony, ThePickerReturnsTheRowChosenOrNothingAndIsGoneAfterwards) {
  const qint32 id = vykon("01021", "Vyšetření");
  vykon("01030", "Kontrola");
  TRec_CisVYK rec;
  // A marker value, so that a record left untouched can be told from one that was filled.
  rec.kod = "původní";
  // The picker is a window of its own; find it through the modal dialog it runs in.
  QTimer::singleShot(0, [] {
    // The pick blocks in its own event loop until the dialog closes. This code is therefore queued
    // beforehand and runs inside that loop, once the modal dialog is there.
    pockej([] { return QApplication::activeModalWidget() != nullptr; });
    auto *okno = QApplication::activeModalWidget()->findChild<THX_F_VYK01 *>();
    ASSERT_NE(okno, nullptr);
    pockej([okno] { return !okno->Radky().jePrazdny(); });
    okno->E_Vyber->setText("vyš");
    // Enter takes the current row, so the list must first have narrowed to the one match;
    // otherwise the key could choose from the rows shown before the search.
    pockej([okno] { return okno->Radky().pocet() == 1; });
    QTest::keyClick(okno->E_Vyber, Qt::Key_Return);
  });
  ASSERT_TRUE(hx::ciselniky::VyberCisVYK(rec));
  EXPECT_EQ(rec.id, id);
  EXPECT_EQ(rec.kod, "01021");
  EXPECT_EQ(rec.datu.toDate(), QDate(9999, 12, 31)) << "the whole row with its validity";
  // Lets pending events run first, so that a window whose deletion was put off to the event loop
  // is gone before the search for it.
  hx::session::zpracujUdalosti();
  for (QWidget *w : QApplication::topLevelWidgets())
    EXPECT_EQ(w->findChild<THX_F_VYK01 *>(), nullptr) << "the picker's window is gone";

  QTimer::singleShot(0, [] {
    pockej([] { return QApplication::activeModalWidget() != nullptr; });
    auto *okno = QApplication::activeModalWidget()->findChild<THX_F_VYK01 *>();
    pockej([okno] { return okno && !okno->Radky().jePrazdny(); });
    QTest::keyClick(okno->G_Ciselnik, Qt::Key_Escape);
  });
  // The first pick filled the record, so the marker is set again before the cancelled one.
  rec.kod = "původní";
  EXPECT_FALSE(hx::ciselniky::VyberCisVYK(rec)) << "Esc returns nothing";
  EXPECT_EQ(rec.kod, "původní");
}

TEST_F(Vykony, WithoutTheViewRightTheListClosesAndThePickerReturnsNothing) {
  // The user keeps a right, but for another codebook, so the refusal comes from the missing code
  // and not from having no rights at all.
  jenPrava({"CISMKN"});
  seznam();
  // The window closes itself after the refusal, perhaps only once events run, so the test waits
  // for the global pointer to clear and does not use what `seznam` returned.
  EXPECT_TRUE(pockej([] { return HX_F_VYK01 == nullptr; }));
  EXPECT_EQ(texty("Číselník zdravotních výkonů"), QStringList({"K této operaci nemáte oprávnění."}));
  TRec_CisVYK rec;
  EXPECT_FALSE(hx::ciselniky::VyberCisVYK(rec));
  // The messages add up over the test: one from the list and one from the picker, so each attempt
  // complains exactly once.
  EXPECT_EQ(texty("Číselník zdravotních výkonů").size(), 2);
}

TEST_F(Vykony, TheVersionPanelShowsTheNewestVersionAndTheMaintenanceMenuOffersWhatTheImportHas) {
  // Two versions, of which the panel must take the higher: 12, padded to 00012, with the first day
  // of its own validity.
  sql("insert into CisVZP (typ, verze, datz, datu) values ('VYK', 11, '2023-01-01', '2023-12-31'), "
      "('VYK', 12, '2024-01-01', '9999-12-31')");
  THX_F_VYK01 *s = seznam();
  EXPECT_EQ(s->L_Verze->text(), "00012");
  EXPECT_EQ(s->L_PlatnostOd->text(), "01.01.2024");
  EXPECT_TRUE(s->Act_Verze->isEnabled());
  EXPECT_TRUE(s->Act_Nacteni->isEnabled());
  ASSERT_NE(s->Act_Vymaz, nullptr) << "the procedures end their maintenance with the erase";
  EXPECT_EQ(s->Act_Verze->objectName(), "Act_CisVYK_Verze");
  auto *menu = s->findChild<QMenu *>("MI_Udrzba");
  ASSERT_NE(menu, nullptr);
  QStringList polozky;
  // Separators are written as "-", so the comparison covers the grouping and order of the commands
  // too. The ampersands belong to the texts and mark the keyboard shortcuts.
  for (QAction *a : menu->actions())
    polozky << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(polozky, QStringList({"&Informace o verzích číselníku", "-", "&Načtení číselníku", "&Rušení číselníku", "-",
                                  "&Export rozdílů", "I&mport rozdílů", "-", "&Výmaz obsahu číselníku"}));
}

TEST_F(Vykony, TheSelectionDialogChecksTheSpecialtiesAndItsSettingsSelectAndPersist) {
  vykon("01021", "Praktik", "2020-01-01", "9999-12-31", "001");
  vykon("02100", "Interna", "2020-01-01", "9999-12-31", "101");
  vykon("03500", "Chirurgie", "2020-01-01", "9999-12-31", "501");
  vykon("04000", "Starý", "2018-01-01", "2019-12-31", "001");
  THX_F_VYK01 *s = seznam();
  struct Pripad {
    const char *text;
    bool chyba;
    int vybrano; ///< selected character, -1 none
  };
  // A range must rise, so 101-002 and 002-002 are both errors, and it has two ends only. An empty
  // item between commas is accepted. A wrong character is reported by its index counted from 0: in
  // "00 1" the space is at 2. Errors of a whole range give -1.
  const Pripad pripady[] = {{"002-101", false, -1}, {"101-002", true, -1}, {"002-002", true, -1},
                            {"001-002-003", true, -1}, {"001,,002", false, -1}, {"00 1", true, 2}};
  for (const Pripad &p : pripady) {
    const TChybaOdbornosti c = ZkontrolujOdbornosti(p.text);
    EXPECT_EQ(c.chyba, p.chyba) << p.text;
    EXPECT_EQ(c.pozice, p.vybrano) << p.text;
  }

  // Shows that the steps below really ran; if the dialog never opened, their checks would be
  // skipped without a failure.
  bool zkontrolovano = false;
  // Must be arranged before the filter action is triggered, because that call returns only after
  // the dialog has closed.
  poOtevreni<THX_F_VYK02>(HX_F_VYK02, [&](THX_F_VYK02 *d) {
    EXPECT_TRUE(d->RB_Platnosti2->isChecked());
    EXPECT_TRUE(d->CB_Dnes->isChecked());
    // While "today" is ticked the day cannot be edited, yet the edit shows the fixed today.
    EXPECT_FALSE(d->E_Platnost->isEnabled());
    EXPECT_EQ(d->E_Platnost->Datum(), den(15, 6, 2024));
    EXPECT_FALSE(d->E_PocetVet->isEnabled());
    EXPECT_EQ(d->E_PocetVet->value(), 1000);
    d->E_Odbornosti->setText("101-002");
    d->B_OK->click();
    EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Chyba v zadaném výběru odborností!"}));
    EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
    d->E_Odbornosti->setText("00 1");
    d->B_OK->click();
    // The reported position becomes a selection in the edit, so the user sees the wrong character,
    // here the space.
    EXPECT_EQ(d->E_Odbornosti->selectedText(), " ");
    // 501 falls within 500-599 and 001 matches by itself, but 101 fits neither, so "Interna" will
    // be missing from the list.
    d->E_Odbornosti->setText("001,500-599");
    d->RB_Platnosti1->click();
    // With all validities chosen there is no day to pick, so the "today" box is disabled.
    EXPECT_FALSE(d->CB_Dnes->isEnabled());
    d->CB_OmezenyPocetVet->click();
    EXPECT_TRUE(d->E_PocetVet->isEnabled());
    d->E_PocetVet->setValue(50);
    // Set before the click, since OK closes the dialog and ends this step.
    zkontrolovano = true;
    d->B_OK->click();
  });
  s->Act_Filtr->trigger();
  ASSERT_TRUE(zkontrolovano);
  // Sorted by name: Chirurgie, Praktik, Starý. The last one ended in 2019 and appears only because
  // all validities are listed.
  EXPECT_EQ(hodnoty(s, "kod"), QStringList({"03500", "01021", "04000"})) << "specialties 001 and 5xx of any validity";
  EXPECT_EQ(s->OmezeniPoctu()->PocetVet, 50);
  EXPECT_EQ(s->Filtr_Ciselnik->Odbornosti, "001,500-599");

  // Zavřít changes nothing; the list is loaded anew all the same.
  poOtevreni<THX_F_VYK02>(HX_F_VYK02, [](THX_F_VYK02 *d) {
    d->E_Odbornosti->setText("999");
    d->B_Zavrit->click();
  });
  s->Act_Filtr->trigger();
  EXPECT_EQ(s->Filtr_Ciselnik->Odbornosti, "001,500-599");

  // The settings, the order and the search mode come back with the next window; the search text does not.
  s->Act_TriKod->trigger();
  s->Act_HledatUprostredRetezce->trigger();
  // Put in only so that the empty edit of the next window proves that the search text is not
  // stored.
  s->E_Vyber->setText("01");
  delete s;
  s = seznam();
  EXPECT_TRUE(s->Act_TriKod->isChecked());
  EXPECT_TRUE(s->HledatUprostredRetezce);
  EXPECT_EQ(s->E_Vyber->text(), "");
  EXPECT_EQ(s->Filtr_Ciselnik->TypPlatnosti, 1);
  EXPECT_EQ(s->Filtr_Ciselnik->Odbornosti, "001,500-599");
  // The same three rows as before, now in code order because the chosen sort was remembered.
  EXPECT_EQ(hodnoty(s, "kod"), QStringList({"01021", "03500", "04000"}));
}

TEST_F(Vykony, TodayIsTakenAtEveryLoadAndTheMainMenuReopensTheSameWindowWithItsSearch) {
  // The two validities meet without overlapping: the first still counts on its last day, 15 June,
  // and the second starts on the 16th.
  vykon("01021", "Letní", "2024-06-01", "2024-06-15");
  vykon("01022", "Letní nový", "2024-06-16", "9999-12-31");
  THX_F_VYK01 *s = seznam();
  EXPECT_EQ(hodnoty(s, "kod"), QStringList({"01021"}));
  // The day changes while the window stays open. The base suite clears the hook after the test, so
  // nothing has to be restored here.
  hx::ui::filtr::kontextFiltru().dnes = [] { return den(16, 6, 2024); };
  // Both names begin with "Let", so the search keeps both rows and the change below can come only
  // from the new day.
  s->E_Vyber->setText("Let");
  const hx::session::TOknoKatalogu *radek = hx::session::KatalogOken::instance().najdi("HX_F_VYK01");
  ASSERT_TRUE(radek && radek->otevri);
  // Opens through the window catalogue, the way the main menu does. The existing window is used
  // again and its rows are loaded anew with the search text still in place.
  radek->otevri({});
  EXPECT_EQ(HX_F_VYK01, s);
  EXPECT_EQ(s->E_Vyber->text(), "Let");
  EXPECT_EQ(hodnoty(s, "kod"), QStringList({"01022"})) << "past midnight the next day's rows";
}

TEST_F(Vykony, AListOfThousandsOpensOnItsFirstBlockAndReadsOnAsTheGridScrolls) {
  // The numbers are padded to five digits, so sorting the names as text gives the numeric order
  // and a row's index is known beforehand: index 876 is code 00877.
  sql("insert into CisVZP_Vykony (kod, datz, datu, naz) select lpad(g::text, 5, '0'), '2020-01-01', '9999-12-31', "
      "'Výkon ' || lpad(g::text, 5, '0') from generate_series(1, 1000) g");
  THX_F_VYK01 *s = seznam();
  EXPECT_EQ(s->Radky().pocet(), TKurzor::kBlok);
  EXPECT_TRUE(s->maDalsiBlok());
  s->G_Ciselnik->scrollToBottom();
  // Scrolling to the end starts the reading of a further block, which may come only with later
  // events, hence the wait.
  EXPECT_TRUE(pockej([&] { return s->Radky().pocet() > TKurzor::kBlok; }));
  s->NactiVse();
  EXPECT_EQ(s->Radky().pocet(), 1000);
  EXPECT_FALSE(s->maDalsiBlok());
  // "Aktualizovat" finds the current row again, reading on to it.
  s->G_Ciselnik->setCurrentIndex(s->G_Ciselnik->model()->index(876, 0));
  // The key is kept and not only the row number, because a reload starts again with the first
  // block, and row 876 lies far beyond it.
  const QVariant id = s->AktualniKlic();
  s->Act_AktualizovatPrehled->trigger();
  EXPECT_EQ(s->AktualniKlic(), id);
  EXPECT_EQ(s->G_Ciselnik->currentIndex().row(), 876);
}

} // namespace
