// The document editor's boxes and keys: header and line boxes filled on save, lists and masks, replacements, panel
// buttons and Enter and Esc, the separate window, and the lines that follow a saved line.
#include "billing/documents/tests/editor_fixture.h"

using namespace hx::doklady;
using namespace editor_testy;

using hx::doklady::testing::azSeUkaze;

TEST_F(EditorSuite, VstupNaUlozeniZahlavi14UrciNeuctovani) {
  editor->NovyDoklad(QStringLiteral("14"));
  vyplnZahlavi(QStringLiteral("14"));
  auto *cb = editor->findChild<QCheckBox *>(QStringLiteral("CB_IndSkupinaNeuctovat14"));
  auto *b = editor->findChild<QPushButton *>(QStringLiteral("B_UlozZahlavi14"));
  ASSERT_TRUE(cb && b);
  // Unchecked beforehand so that the later check can be explained just by the focus reaching the
  // button.
  cb->setChecked(false);
  hx::ui::testing::zobrazAktivni(editor.get());
  b->setFocus(Qt::TabFocusReason);
  // Fatal, because the box is filled by the focus arriving; in a window that is not active the
  // focus would not get there and the next expectation would mislead.
  ASSERT_TRUE(b->hasFocus());
  // No aid of group "S" yet: the group is not billed, and only the box says so, as the focus arrives.
  EXPECT_TRUE(cb->isChecked());
  // Focusing the button must not save: the header is still being edited.
  EXPECT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu);
}

TEST_F(EditorSuite, SeznamyMaskyAVelkaPismenaZahlavi) {
  editor->NovyDoklad(QStringLiteral("01"));
  ASSERT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu);
  vyplnZahlavi(QStringLiteral("01"));
  auto *charakter = editor->findChild<QComboBox *>(QStringLiteral("CB_CharDok01"));
  ASSERT_TRUE(charakter);
  EXPECT_EQ(charakter->currentText(), QStringLiteral("P - Původní")) << "a first issue is the item P";
  const QString rc = hx::registr::testing::rc("805512");
  // The box shows six digits, a dash and the rest, while the header record keeps the plain number.
  // The save has to strip what the display added.
  EXPECT_EQ(box("E_CisPojist01")->text(), rc.left(6) + QLatin1Char('-') + rc.mid(6)) << "the insured number with its dash";
  // Index 1 is the item O. The save translates the chosen item to the code "2" and does not store
  // the letter shown in the list.
  charakter->setCurrentIndex(1);
  QLineEdit *dia = box("E_Dia01");
  // vyplnZahlavi has already put J069 here, so without clearing the typed text would be added to
  // it. Real keystrokes are sent because setText would bypass the box's key handling.
  dia->clear();
  QTest::keyClicks(dia, QStringLiteral("j069"));
  EXPECT_EQ(dia->text(), QStringLiteral("J069")) << "typed in upper case";
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  EXPECT_EQ(editor->Doklad().hlavicka.charDok, QStringLiteral("2")) << "the item O is a corrective document";
  EXPECT_EQ(editor->Doklad().hlavicka.cispojist, rc) << "stored without the dash";
  EXPECT_EQ(editor->Doklad().hlavicka.dia, QStringLiteral("J069"));
  EXPECT_TRUE(editor->ZpetDoklad());
}

TEST_F(EditorSuite, NahradaRadkuJednouVolbouJenDoUpravovanehoPole) {
  THX_F_Ciselnik nahrady;
  nahrady.Add(QStringLiteral("K1"), QStringLiteral("Náhrada 1"));
  nahrady.Add(QStringLiteral("K2"), QStringLiteral("Náhrada 2"));
  // The service hands out a pointer to a codebook local to this test, which is why it is set back
  // to null at the end. Other codebook names get null.
  hx::ui::sluzbyShellu().ciselnik = [&nahrady](const QString &n) {
    return n == QLatin1String("CisAktNahrady") ? &nahrady : nullptr;
  };
  auto *nah = editor->findChild<TVkComboEdit *>(QStringLiteral("E_RNah05"));
  ASSERT_TRUE(nah);
  nah->StiskniTlacitko(); // read-only outside a line edit: no picker, nothing changes
  EXPECT_TRUE(nah->text().isEmpty());

  editor->NovyDoklad(QStringLiteral("05"));
  vyplnZahlavi(QStringLiteral("05"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyVykonu);
  ASSERT_FALSE(nah->isReadOnly());
  nah->setText(QStringLiteral("K1"));
  // The handler is set up before the button is pressed, because the press opens the picker and
  // comes back after the handler has confirmed it. The text is therefore checked straight after
  // the press.
  azSeUkaze<THX_F_DESK142>(editor.get(), [](THX_F_DESK142 *d) {
    ASSERT_EQ(d->LV_Nahrady->topLevelItem(0)->checkState(0), Qt::Checked) << "preselected with the box's code";
    // Checking K2 has to uncheck K1, so confirming replaces the code in the box with K2 and does
    // not join the two.
    d->LV_Nahrady->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(d->LV_Nahrady->topLevelItem(0)->checkState(0), Qt::Unchecked) << "a single choice";
    d->findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
  });
  nah->StiskniTlacitko();
  EXPECT_EQ(nah->text(), QStringLiteral("K2"));
  hx::ui::sluzbyShellu().ciselnik = nullptr;
  EXPECT_TRUE(editor->ZpetDoklad());
}

TEST_F(EditorSuite, CasyZaskrtnutiAOstatniDiagnozyZahlavi) {
  // The other diagnoses here are three-character codes.
  dm->Rec_Param_DokPoj.KontrolaDia5 = false;
  editor->NovyDoklad(QStringLiteral("34"));
  ASSERT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu);
  vyplnZahlavi(QStringLiteral("34"));
  // The header save below uses these codes as diagnoses, so they are put into the codebook first,
  // valid over the whole period the test touches.
  sql(QStringLiteral("insert into CisVZP_Diagnozy (kod, datz, datu, zna, naz) values ('I10', '2000-01-01', '9999-12-31', '', "
                     "'Hypertenze'), ('K29', '2000-01-01', '9999-12-31', '', 'Gastritida')"));
  napis("E_Odjezd34", QStringLiteral("08:15"));
  // This text cannot be read as a time. It is taken as 0 and the save refuses it, which the first
  // attempt below relies on.
  napis("E_Prijezd34", QStringLiteral("8x"));
  auto *doprovod = editor->findChild<QCheckBox *>(QStringLiteral("CB_Doprovod34"));
  ASSERT_TRUE(doprovod && doprovod->isEnabled());
  doprovod->setChecked(true);
  // The box name is built from the position and the document type: E_ODia134 is the first other
  // diagnosis of type 34 and E_ODia234 the second. The first is left empty on purpose to show how
  // the gap is handled.
  napis("E_ODia134", QString());
  napis("E_ODia234", QStringLiteral("i10"));
  // With the environment variable set, a picture of the editor is saved into that folder. No
  // expectation depends on it, and without the variable the block is skipped.
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty()) {
    editor->resize(1366, 700);
    if (auto *s = qobject_cast<QSplitter *>(editor->P_MainDoplnky->parentWidget()))
      s->setSizes({1066, 300});
    editor->grab().save(cil + QStringLiteral("/DOKPOJ01-34.png"));
  }
  // Messages from the earlier steps are dropped so that the refusal found below belongs to this
  // save.
  texty.clear();
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  EXPECT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu) << "a text that is no time is 0, which the header refuses";
  EXPECT_TRUE(texty.contains(QStringLiteral("Čas příjezdu musí být vyplněný!"))) << "a text that is no time is 0";
  // The refused save left the header open, so the box can still be typed into and the same action
  // is simply repeated.
  napis("E_Prijezd34", QStringLiteral("08:40"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  const TRec_PojDoklady34 &h = editor->Doklad().hlavicka34;
  EXPECT_EQ(h.odjezd.toTime(), QTime(8, 15));
  EXPECT_EQ(h.prijezd.toTime(), QTime(8, 40));
  EXPECT_TRUE(h.doprovod);
  EXPECT_EQ(editor->Doklad().ostatniDiagnozy, QStringList{"I10"}) << "an empty box between closes up";
  EXPECT_FALSE(doprovod->isEnabled()) << "held outside the header edit";
  EXPECT_TRUE(editor->ZpetDoklad());

  editor->NovyDoklad(QStringLiteral("01"));
  vyplnZahlavi(QStringLiteral("01"));
  napis("E_ODia101", QStringLiteral("J069"));
  // The second box is skipped. The saved list has two items, J069 and K29, and showing it again
  // moves K29 from the third box to the second.
  napis("E_ODia301", QStringLiteral("K29"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  EXPECT_EQ(editor->Doklad().ostatniDiagnozy, (QStringList{"J069", "K29"}));
  EXPECT_EQ(box("E_ODia201")->text(), QStringLiteral("K29")) << "shown again in list order";
  EXPECT_TRUE(box("E_ODia301")->text().isEmpty());
  EXPECT_TRUE(editor->ZpetDoklad());
}

TEST_F(EditorSuite, UrazovaDiagnozaPridaVazanouDiagnozuJednou) {
  // With this switch on, a main diagnosis beginning with S brings the linked code X59 into the
  // other diagnoses. The first box is filled with J06 so that the code has to look for the next
  // free one.
  dm->Rec_Param_DokPoj.VazbaDiaS = true;
  dm->Rec_Param_DokPoj.VazbaDiaSDia = QStringLiteral("X59");
  editor->NovyDoklad(QStringLiteral("01"));
  napis("E_ODia101", QStringLiteral("J06"));
  napis("E_Dia01", QStringLiteral("s52"));
  // Setting the text from code does not emit editingFinished, so the signal that starts the
  // linking is sent by hand.
  Q_EMIT box("E_Dia01")->editingFinished();
  EXPECT_EQ(box("E_ODia201")->text(), QStringLiteral("X59")) << "into the first empty box";
  // Written in lower case to show that x59 still counts as the linked code being present;
  // otherwise X59 would appear in the third box.
  napis("E_ODia201", QStringLiteral("x59"));
  Q_EMIT box("E_Dia01")->editingFinished();
  EXPECT_TRUE(box("E_ODia301")->text().isEmpty()) << "a diagnosis already there is not added again";
  napis("E_Dia01", QStringLiteral("J20"));
  // Empties the second box so there is room for the linked code. That it stays empty is then due
  // to J20 not being an injury.
  napis("E_ODia201", QString());
  Q_EMIT box("E_Dia01")->editingFinished();
  EXPECT_TRUE(box("E_ODia201")->text().isEmpty()) << "only an injury";
  EXPECT_TRUE(editor->ZpetDoklad());
  // Puts the whole parameter record back to its defaults, including the cost centre that SetUp
  // filled in.
  dm->Rec_Param_DokPoj = {};
}

namespace {

TEST_F(EditorSuite, VstupNaUlozeniRadkuDoplniCenuZCiselniku) {
  hx::ui::testing::zobrazAktivni(editor.get());
  struct Pripad {
    // typ is the type of the document, radky the suffix of the line's boxes. They differ for
    // drugs, whose lines are entered on a 01 or 01s document. konecna is compared for type 14
    // alone.
    const char *typ, *radky, *tlacitko, *kod, *cena, *konecna;
  };
  const Pripad pripady[] = {{"01", "03", "BitBtn9", "0000001", "160.00", ""},
                            {"01s", "03s", "BitBtn7", "0000005", "198.00", ""},
                            {"12", "12", "BitBtn28", "0000004", "10.00", ""},
                            {"14", "14", "BitBtn27", "0000004", "10.00", "12.00"}};
  for (const Pripad &p : pripady) {
    for (const bool vlastni : {false, true}) {
      SCOPED_TRACE(std::string(p.tlacitko) + (vlastni ? " own prices" : ""));
      dm->Rec_Param_DokPoj.VlastniCenyLeciv = vlastni;
      const QString l = QString::fromLatin1(p.radky);
      // A suffix other than the document type means a drug line, so novyRadek first saves one
      // procedure and then opens the drug line.
      novyRadek(QString::fromLatin1(p.typ), l != QLatin1String(p.typ));
      napis("E_RKod" + l, QString::fromLatin1(p.kod));
      if (l.startsWith(QLatin1String("03")))
        napis("E_RMno" + l, QStringLiteral("2"));
      QLineEdit *cena = box("E_RCena" + l);
      if (vlastni) {
        // The user's price typed after the price box proposed the codebook's stays when the save is entered.
        cena->setFocus(Qt::TabFocusReason);
        // The proposed price need not be there when setFocus returns, so the test waits for it.
        // Typing earlier could let the proposal overwrite the 777.
        ASSERT_TRUE(QTest::qWaitFor([&] { return cena->text() == QLatin1String(p.cena); })) << cena->text().toStdString();
        cena->setText(QStringLiteral("777"));
        QTest::keyClick(cena, Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget());
        // The save button has to receive the focus here, since entering it is what fills in
        // prices. Then 777 surviving shows that a typed price is respected.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(p.tlacitko));
        EXPECT_EQ(cena->text(), QStringLiteral("777"));
      } else {
        // The price box is the program's: the save button fills it as the focus reaches it.
        cena->clear();
        // Type 14 has a final price besides the price. Both are emptied so that the 10.00 and
        // 12.00 found later cannot be left over from typing the code.
        if (l == QLatin1String("14"))
          box("E_RKonecnaCena14")->clear();
        // Walks on by Tab from the code box to the first button met, at most 12 steps. That button
        // must be the line's save, or the price would not be filled on the way to it.
        QPushButton *b = tabemNaTlacitko(box("E_RKod" + l));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->objectName(), QString::fromLatin1(p.tlacitko));
        EXPECT_EQ(cena->text(), QString::fromLatin1(p.cena));
        if (l == QLatin1String("14")) {
          EXPECT_EQ(box("E_RKonecnaCena14")->text(), QString::fromLatin1(p.konecna));
        }
      }
      // Leaves the unsaved document so that the next round can open a new one; the fixture answers
      // the question with Yes.
      EXPECT_TRUE(editor->ZpetDoklad());
    }
  }
  dm->Rec_Param_DokPoj = {};
}

} // namespace

namespace {

TEST_F(EditorSuite, VstupNaUlozeniJizdyDoplniSmluvniCastku) {
  // A transport code priced per unit by the contracted rate: 3 units of 250.
  sql(QStringLiteral("insert into CisVZP_Doprava (kod, datz, datu, naz, bod, cen, vakm, smsaz, smpau, smpmn) values ('33', "
                     "'2000-01-01', '9999-12-31', 'Za jednotku', 0, 0, '1', 'A', 'N', 'N')"));
  // The insurer, IČP and cost centre repeat those of the patient and of the header from
  // vyplnZahlavi, so that the rate applies to this document. The code itself has zero points and
  // price, so the amount has to come from the 250 here.
  sql(QStringLiteral("insert into CisSazbyDop (id, datz, datu, kodPoj, icp, stred, kodDop, smBody, smCena) values (?, "
                     "'2000-01-01', '9999-12-31', '111', '22223333', 'S1', '33', 0, 250)"),
      {QUuid::createUuid().toString(QUuid::WithoutBraces)});
  hx::ui::testing::zobrazAktivni(editor.get());
  editor->NovyDoklad(QStringLiteral("36"));
  vyplnZahlavi(QStringLiteral("36"));
  // Overwrites the code 31 that vyplnZahlavi put in, before the header is saved, so the lines of
  // the document work with the contracted code.
  napis("E_KodDop36", QStringLiteral("33"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyVykonu);
  const char *const radek[][2] = {{"E_RDat36", "02.03.2026"},     {"E_RDia36", "J069"},       {"E_ROdkudUlice36", "Dlouhá 5"},
                                  {"E_ROdkudObec36", "Brno"},       {"E_ROdkudPsc36", "60200"}, {"E_RCilUlice36", "Krátká 1"},
                                  {"E_RCilObec36", "Brno"},         {"E_RCilPsc36", "60300"},   {"E_RPocet36", "3"}};
  // vypln passes over boxes that are missing or read-only, so the table may list E_RDia36 even
  // though some releases do not take it.
  for (const auto &p : radek)
    vypln(QString::fromLatin1(p[0]), QString::fromUtf8(p[1]));
  QLineEdit *pma = box("E_RPma36");
  ASSERT_FALSE(pma->isReadOnly()) << "the code has a contracted amount";
  auto *b = editor->findChild<QPushButton *>(QStringLiteral("BitBtn11"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->text(), QStringLiteral("Uložení"));

  // Tabbing on from an emptied amount.
  pma->setFocus(Qt::TabFocusReason);
  pma->clear();
  QTest::keyClick(pma, Qt::Key_Tab);
  // The amount is filled when the button is entered, so the focus is confirmed before the text is
  // compared: 3 units of 250 give 750.00.
  ASSERT_EQ(QApplication::focusWidget(), b);
  EXPECT_EQ(pma->text(), QStringLiteral("750.00"));
  // An amount the user typed stays.
  pma->setFocus(Qt::BacktabFocusReason);
  // With 100 in the box, entering the button again must not replace it with 750.00: just an
  // emptied amount is computed.
  pma->setText(QStringLiteral("100"));
  QTest::keyClick(pma, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), b);
  EXPECT_EQ(pma->text(), QStringLiteral("100"));
  // A click enters the button before it saves: the line is stored with the amount.
  box("E_RCilPsc36")->setFocus(Qt::MouseFocusReason);
  // The focus was moved to another box first. The button still held it from the last Tab, and
  // without leaving it the click would bring no new entry and so no amount.
  pma->clear();
  QTest::mouseClick(b, Qt::LeftButton);
  const TPametovaTabulka *t = editor->Doklad().vykony;
  ASSERT_EQ(t->pocet(), 1) << "saved by the button";
  EXPECT_DOUBLE_EQ(t->radek(0).value("pma").toDouble(), 750.0);
  EXPECT_EQ(editor->AktRezim(), RezimUpravaRadkyVykonu) << "and the next line started, as the action does";
  EXPECT_TRUE(editor->ZpetDoklad());
}

TEST_F(EditorSuite, TlacitkaPaneluRadkuJakoAkceStranky) {
  struct Pripad {
    const char *typ, *radky, *ulozit, *zpet;
    std::vector<std::pair<const char *, const char *>> pole;
  };
  const Pripad pripady[] = {
      {"01", "01", "B_UlozRadek01", "B_ZpetRadek01", {{"E_RDat01", "02.03.2026"}, {"E_RKod01", "01021"}}},
      {"01", "03", "BitBtn9", "B_ZpetRadek03", {{"E_RDat03", "02.03.2026"}, {"E_RKod03", "0000001"}, {"E_RMno03", "1"}}},
      {"12", "12", "BitBtn28", "B_ZpetRadek12", {{"E_RKod12", "0000004"}}},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.ulozit);
    const QString l = QString::fromLatin1(p.radky);
    novyRadek(QString::fromLatin1(p.typ), l != QLatin1String(p.typ));
    // The mode differs with the kind of line, so it is remembered here and compared after the save
    // instead of naming one mode for all three cases.
    const auto rezim = editor->AktRezim();
    auto *ulozit = editor->findChild<QPushButton *>(QString::fromLatin1(p.ulozit));
    auto *zpet = editor->findChild<QPushButton *>(QString::fromLatin1(p.zpet));
    ASSERT_TRUE(ulozit && zpet);
    EXPECT_EQ(ulozit->text(), QStringLiteral("Uložení"));
    EXPECT_EQ(zpet->text(), QStringLiteral("Zpět"));
    EXPECT_TRUE(ulozit->isVisibleTo(editor.get()) && ulozit->isEnabled() && zpet->isEnabled());
    // The line's suffix decides which table of the document receives it: drugs go to leciva, aids
    // to pomucky and the rest to vykony.
    const TPametovaTabulka *t = l.startsWith(QLatin1String("03")) ? editor->Doklad().leciva
                                : l == QLatin1String("12")       ? editor->Doklad().pomucky
                                                                 : editor->Doklad().vykony;
    const int pred = t->pocet();
    for (const auto &[nazev, text] : p.pole)
      napis(QString::fromLatin1(nazev), QString::fromLatin1(text));
    ulozit->click();
    // A further line is already open at this point, yet the count has grown by one. A line being
    // typed is not a row of the table until it is saved, which is why leaving it below changes
    // nothing.
    EXPECT_EQ(t->pocet(), pred + 1);
    EXPECT_EQ(editor->AktRezim(), rezim) << "the next line goes on";
    // Back drops the line just started and returns to browsing, where neither button answers.
    zpet->click();
    EXPECT_EQ(t->pocet(), pred + 1);
    EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu);
    EXPECT_FALSE(ulozit->isEnabled() || zpet->isEnabled());
    EXPECT_TRUE(editor->ZpetDoklad());
  }
}

// As a window of the program hosts the editor, shown and active, so that keys and focus are real.
void ukazVOkne(std::unique_ptr<THX_F_DOKPOJ01> &editor, TVkForm &okno) {
  // The window becomes the editor's Qt parent while the test's unique_ptr still owns it. Callers
  // must detach it with setParent(nullptr) before the window goes out of scope, otherwise both
  // would delete it.
  editor->setParent(&okno);
  auto *l = new QVBoxLayout(&okno);
  l->addWidget(editor.get());
  okno.resize(1300, 700);
  hx::ui::testing::zobrazAktivni(&okno);
}

TEST_F(EditorSuite, EnterUkladaJenPomuckuVychozimTlacitkem) {
  // As a window of the program hosts the editor: Enter in a box presses the window's default button.
  TVkForm okno;
  ukazVOkne(editor, okno);
  for (const char *t : {"01", "12"}) {
    SCOPED_TRACE(t);
    novyRadek(QString::fromLatin1(t));
    // vypln, because a type may have no date box in its line; the code box is required and
    // therefore uses napis.
    vypln(QStringLiteral("E_RDat") + t, QStringLiteral("02.03.2026"));
    napis(QStringLiteral("E_RKod") + t, kodProTyp(QString::fromLatin1(t)));
    QLineEdit *kod = box(QStringLiteral("E_RKod") + t);
    kod->setFocus();
    QTest::keyClick(kod, Qt::Key_Return);
    // The table is chosen by type, and the expected counts differ: the aid is saved by Enter, so
    // 1, and the procedure stays unsaved, so 0.
    const TPametovaTabulka *tab = qstrcmp(t, "12") == 0 ? editor->Doklad().pomucky : editor->Doklad().vykony;
    // The aid panel's save is its default button; a procedure line has none.
    EXPECT_EQ(tab->pocet(), qstrcmp(t, "12") == 0 ? 1 : 0);
    EXPECT_TRUE(editor->ZpetDoklad());
  }
  // Takes the editor back from the window, which is destroyed at the end of this test, before
  // TearDown closes the editor.
  editor->setParent(nullptr);
}

TEST_F(EditorSuite, OdjezdPrijezdADiagnozaCestyJenVeStarychVydanich) {
  // Before the trip addresses the release takes departure, arrival and diagnosis; from then on they are hidden,
  // their captions with them, and the boxes after them close up. Back and forth, as one editor shows documents of
  // both.
  auto *panel = editor->findChild<QWidget *>(QStringLiteral("P_VykonyPolozka36"));
  ASSERT_TRUE(panel);
  // Finds a caption through its buddy link to the box. The result is null when no label is linked,
  // so callers test it before use. The cast at the end keeps both return types of the lambda the
  // same.
  const auto popisek = [panel](const QLineEdit *e) {
    for (const QLabel *l : panel->findChildren<QLabel *>())
      if (l->buddy() == e)
        return l;
    return static_cast<const QLabel *>(nullptr);
  };
  // The order old, new, old matters: the second step shows the boxes being hidden and the third
  // that they come back in the same editor.
  for (const auto &[rozhrani, videt] : {std::pair{DatoveRozhrani_DR62_072009, true}, std::pair{DatoveRozhrani_DR62_012025, false},
                                        std::pair{DatoveRozhrani_DR62_072009, true}}) {
    SCOPED_TRACE(int(rozhrani));
    // Set before the new document is opened, because the panel is arranged for the release in
    // force at that time.
    parametry->Rec_Parametry.datoveRozhrani = rozhrani;
    novyRadek(QStringLiteral("36"));
    for (const char *n : {"E_ROdjezd36", "E_RPrijezd36", "E_RDia36"}) {
      SCOPED_TRACE(n);
      QLineEdit *e = box(QString::fromLatin1(n));
      // isVisibleTo asks whether the box would show if the editor did, so the answer does not
      // depend on the state of the window around it.
      EXPECT_EQ(e->isVisibleTo(editor.get()), videt);
      EXPECT_EQ(!e->isReadOnly(), videt);
      ASSERT_TRUE(popisek(e));
      EXPECT_EQ(popisek(e)->isVisibleTo(editor.get()), videt);
    }
    // Qt posts layout requests when widgets are shown or hidden. They are delivered here so that
    // the geometry examined below is the final one.
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(panel->isVisible());
    hx::ui::testing::snimekOkna(panel);
    // The findings are joined into one text and compared with an empty one, so a failure prints
    // what was found in the panel.
    EXPECT_EQ(hx::ui::testing::nalezyPanelu(panel).join(QLatin1Char('\n')).toStdString(), std::string());
    EXPECT_TRUE(editor->ZpetDoklad());
  }
  parametry->Rec_Parametry.datoveRozhrani = DatoveRozhrani_DR62_012025;
}

TEST_F(EditorSuite, EscVRadkuJeZpetRadku) {
  TVkForm okno;
  ukazVOkne(editor, okno);
  // A procedure, a drug and an aid line: Esc in the line's box drops the line as its "Zpět" does.
  for (const auto &[typ, radky] : {std::pair{"01", "01"}, std::pair{"01", "03"}, std::pair{"12", "12"}}) {
    SCOPED_TRACE(radky);
    novyRadek(QString::fromLatin1(typ), qstrcmp(typ, radky) != 0);
    // Makes sure a line is really open; otherwise the browsing mode expected after Esc would hold
    // without the key doing anything.
    ASSERT_NE(editor->AktRezim(), RezimProhlizeniDokladu);
    QLineEdit *kod = box(QStringLiteral("E_RKod") + QString::fromLatin1(radky));
    kod->setFocus();
    QTest::keyClick(kod, Qt::Key_Escape);
    EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu);
    EXPECT_TRUE(editor->ZpetDoklad());
  }
  editor->setParent(nullptr);
}

} // namespace

namespace {

TEST_F(EditorSuite, SamostatneOknoSeOUlozeniAZpetDoziviPozdeji) {
  // A stored document with a line, then shown in the standalone window.
  novyRadek(QStringLiteral("01"));
  napis("E_RDat01", QStringLiteral("02.03.2026"));
  napis("E_RKod01", QStringLiteral("01021"));
  ASSERT_TRUE(editor->UlozeniDokladu());
  const qint32 dokl = editor->Doklad().hlavicka.dokl;
  // The switch to standalone comes after the document has been stored, so what follows are changes
  // of an existing document whose number is known.
  editor->SetFunkcnostSamostatnyDoklad();
  auto *poZpet = editor->findChild<QTimer *>(QStringLiteral("T_AfterZpetDoklad"));
  auto *poUlozeni = editor->findChild<QTimer *>(QStringLiteral("T_AfterUlozeniDokladu"));
  ASSERT_TRUE(poZpet && poUlozeni);
  // Switching the mode alone must not schedule a call to the host.
  EXPECT_FALSE(poZpet->isActive() || poUlozeni->isActive());
  QStringList hostitel;
  editor->ParentObject_ZpetDoklad = [&] { hostitel << QStringLiteral("zpět"); };
  // Keeps the document number from the header it receives, so the test can check that the host
  // gets the saved document.
  editor->ParentObject_UlozeniDokladu = [&](const TRec_PojDoklady &h) { hostitel << QString::number(h.dokl); };
  // A change of the stored document, its header saved: the document may be saved or left.
  const auto zmena = [this] { return akce("Act_Pojistovna_OpravaZahlavi") && akce("Act_Pojistovna_UlozeniZahlavi"); };

  // The host hears of the save once the save has returned, with the stored header.
  ASSERT_TRUE(zmena());
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniDok"));
  // The host is called from a timer, so nothing may have arrived when the action returns. The wait
  // that follows runs the event loop and lets the timer fire.
  EXPECT_TRUE(hostitel.isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !hostitel.isEmpty(); }));
  EXPECT_EQ(hostitel, QStringList{QString::number(dokl)});
  // The timer has to stop after firing, or the host would be told of the same save again.
  EXPECT_FALSE(poUlozeni->isActive());
  // And of "Zpět doklad" likewise.
  ASSERT_TRUE(zmena());
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetDok"));
  // Still one entry: leaving the document has returned, but the host's callback is yet to run.
  EXPECT_EQ(hostitel.size(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostitel.size() == 2; }));
  EXPECT_EQ(hostitel.last(), QStringLiteral("zpět"));

  // A host that fails is written to the log; the user sees nothing of it and the editor goes on.
  QTemporaryDir slozka;
  // The log is directed to a file that does not exist yet, so its appearance is the sign that the
  // failure was written.
  HX_SouborLogu = slozka.filePath(QStringLiteral("HXLog.txt"));
  // The exception is thrown from a call made inside the event loop, through which Qt does not
  // support exceptions passing, so the editor has to catch it itself.
  editor->ParentObject_ZpetDoklad = [] { throw std::runtime_error("hostitel selhal"); };
  ASSERT_TRUE(zmena());
  zpravy.clear();
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetDok"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(HX_SouborLogu); }));
  QFile log(HX_SouborLogu);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("hostitel selhal")));
  // The path is emptied while the temporary folder still exists, so later messages are not written
  // to a place about to be removed.
  HX_SouborLogu.clear();
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Uzavření rozepsaného dokladu pacienta")}) << "only the question";
  EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu);
  EXPECT_FALSE(editor->ZmenaDokladu_InProgress());

  // A host that closes the window, and the editor with it, in its callback.
  QPointer<THX_F_DOKPOJ01> hlidany = editor.get();
  // The callback deletes the very object that calls it. After it returns, the calling code must
  // not touch the editor; the QPointer turns null once the deletion has happened.
  editor->ParentObject_ZpetDoklad = [this] {
    editor->FrameDestroy();
    editor.reset();
  };
  ASSERT_TRUE(zmena());
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetDok"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return hlidany.isNull(); }));
  // The owner is empty too, and TearDown checks for that before it closes the editor.
  EXPECT_FALSE(editor);
}

} // namespace

namespace {

/// A line of each kind on a new document of the type: the actions that save, leave and delete it, the boxes typed.
struct UlozenyRadek {
  // The test reads the code of a procedure or a drug from the second entry of pole, so the code
  // box must stay second there. The aid has a single entry and gets its code from kodProTyp.
  const char *typ, *radky, *ulozit, *zpet, *zrusit;
  std::vector<std::pair<const char *, const char *>> pole;
};
const UlozenyRadek ulozeneRadky[] = {
    {"01", "01", "Act_Pojistovna_UlozeniRadkuV", "Act_Pojistovna_ZpetRadekV", "Act_Pojistovna_ZruseniRadkuV",
     {{"E_RDat01", "02.03.2026"}, {"E_RKod01", "01021"}}},
    {"01", "03", "Act_Pojistovna_UlozeniRadkuL", "Act_Pojistovna_ZpetRadekL", "Act_Pojistovna_ZruseniRadkuL",
     {{"E_RDat03", "02.03.2026"}, {"E_RKod03", "0000001"}, {"E_RMno03", "1"}}},
    {"12", "12", "Act_Pojistovna_UlozeniRadkuV", "Act_Pojistovna_ZpetRadekV", "Act_Pojistovna_ZruseniRadkuV",
     {{"E_RKod12", "0000004"}}},
};

TEST_F(EditorSuite, ZrusenyPosledniRadekNezustaneVPolich) {
  // Whichever kind the last line is, once it is deleted its boxes show it no more.
  for (const UlozenyRadek &p : ulozeneRadky) {
    SCOPED_TRACE(p.radky);
    const QString l = QString::fromLatin1(p.radky);
    novyRadek(QString::fromLatin1(p.typ), l != QLatin1String(p.typ));
    for (const auto &[nazev, text] : p.pole)
      napis(QString::fromLatin1(nazev), QString::fromLatin1(text));
    ASSERT_TRUE(akce(p.ulozit));
    // The save has opened a further line. Leaving it returns to browsing with the saved line
    // current, which the deletion below needs.
    ASSERT_TRUE(akce(p.zpet));
    const TPametovaTabulka *t = l == QLatin1String("03") ? editor->Doklad().leciva
                                : l == QLatin1String("12") ? editor->Doklad().pomucky
                                                           : editor->Doklad().vykony;
    ASSERT_EQ(t->pocet(), 1);
    // "Zpět" shows the line just saved, as the one to delete.
    EXPECT_EQ(box("E_RKod" + l)->text(), l == QLatin1String("12") ? kodProTyp(l) : QString::fromLatin1(p.pole[1].second));
    // Yes is returned for whatever message the deletion raises, so it goes through.
    odpoved = QMessageBox::Yes;
    ASSERT_TRUE(akce(p.zrusit));
    EXPECT_TRUE(t->prazdna());
    EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu);
    // The document remains open with an empty table, so the box has no row left to show and must
    // not keep the deleted code.
    EXPECT_EQ(box("E_RKod" + l)->text(), QString());
    EXPECT_TRUE(editor->ZpetDoklad());
  }
}

TEST_F(EditorSuite, OpravaPomuckyPrepiseJejiRadek) {
  // F3 on an aid opens the current aid for correction; its save rewrites that row and goes back to browsing.
  sql("insert into CisVZP_PZT (kod, datz, datu, naz, uhr1, mfc) values ('0000007', '2000-01-01', '9999-12-31', "
      "'Jiná pomůcka', 20, 24)");
  for (const char *typ : {"12", "14"}) {
    SCOPED_TRACE(typ);
    const QString t = QString::fromLatin1(typ);
    novyRadek(t);
    napis("E_RKod" + t, kodProTyp(t));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
    ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekV"));
    const TPametovaTabulka *tab = editor->Doklad().pomucky;
    ASSERT_EQ(tab->pocet(), 1);
    // The row's id is remembered because the count alone cannot tell a rewritten row from one
    // deleted and replaced.
    const QVariant id = tab->radek(0).value("id");
    ASSERT_TRUE(akce("Act_Pojistovna_OpravaRadkuV"));
    ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyPomucky);
    EXPECT_EQ(box("E_RKod" + t)->text(), kodProTyp(t));
    napis("E_RKod" + t, QStringLiteral("0000007"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
    EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu) << "a correction starts no next line";
    ASSERT_EQ(tab->pocet(), 1);
    EXPECT_EQ(tab->radek(0).value("id"), id);
    EXPECT_EQ(tab->radek(0).value("kod").toString(), QStringLiteral("0000007"));
    // The test types just the code, so the new name shows that the save looked the aid up again.
    EXPECT_EQ(tab->radek(0).value("naz").toString(), QStringLiteral("Jiná pomůcka"));
    EXPECT_TRUE(editor->ZpetDoklad());
  }
}

} // namespace

namespace {

TEST_F(EditorSuite, DalsiLecivoPokracujeNaDokladuUlozenehoRadku) {
  // Two drug documents; a line added to the first one: the next line that its save starts goes on that document,
  // and "Zpět" shows the line just saved.
  dm->Rec_Param_DokPoj.ViceDokladuLeciv = true;
  novyRadek(QStringLiteral("01"), true);
  // Enters one drug and saves it, then requires that the next line is open. A fatal assertion in a
  // lambda leaves the lambda and not the test.
  const auto lecivo = [&](const char *kod) {
    napis("E_RDat03", QStringLiteral("02.03.2026"));
    napis("E_RKod03", QString::fromLatin1(kod));
    napis("E_RMno03", QStringLiteral("1"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuL"));
    ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyLeciva);
  };
  lecivo("0000001");
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekL"));
  // The answer decides where the new drug line goes: Yes puts it on another document, which is why
  // the two numbers below differ.
  odpoved = QMessageBox::Yes;
  ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekL"));
  lecivo("0000001");
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekL"));
  const TPametovaTabulka *t = editor->Doklad().leciva;
  ASSERT_EQ(t->pocet(), 2);
  const qint32 prvni = t->radek(0).value("dokl").toInt(), druhy = t->radek(1).value("dokl").toInt();
  ASSERT_NE(prvni, druhy);

  // With No, the line goes on the document of the current row, so the first row is selected before
  // the action.
  odpoved = QMessageBox::No;
  editor->G_Leciva->setCurrentIndex(t->index(0, 0));
  ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekL"));
  lecivo("0000002");
  // Typed into the line that the previous save opened, without starting one by hand. It is the
  // line whose document is in question.
  lecivo("0000001");
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekL"));
  QList<qint32> cisla;
  for (int i = 0; i < t->pocet(); ++i)
    cisla << t->radek(i).value("dokl").toInt();
  // The first document had one drug and receives two more, so 3; the second keeps its 1.
  EXPECT_EQ(cisla.count(prvni), 3);
  EXPECT_EQ(cisla.count(druhy), 1);
  // The current row is asked for and not assumed, since the new lines need not stand at the end of
  // the table.
  const int radek = editor->G_Leciva->currentIndex().row();
  ASSERT_GE(radek, 0);
  EXPECT_EQ(t->radek(radek).value("dokl").toInt(), prvni);
  EXPECT_EQ(box("E_RKod03")->text(), t->radek(radek).value("kod").toString());
  dm->Rec_Param_DokPoj.ViceDokladuLeciv = false;
  odpoved = QMessageBox::Yes;
  EXPECT_TRUE(editor->ZpetDoklad());
}

} // namespace

namespace {

TEST_F(EditorSuite, DalsiVykonZaUlozenymRadkemIKdyzSeZaradiDrive) {
  // A procedure dated before the lines already typed sorts in front of them: the next line still starts with its
  // values, and "Zpět" shows it. A trip (written directly, a new one standing first) the same.
  for (const auto &[typ, kod] : {std::pair{"01", "09543"}, std::pair{"36", "31"}}) {
    SCOPED_TRACE(typ);
    const QString t = QString::fromLatin1(typ);
    novyRadek(t);
    // The trip needs both addresses, while its code 31 comes from the header. The texts have
    // diacritics, hence fromUtf8.
    if (t == QLatin1String("36"))
      for (const auto &[n, h] : {std::pair{"E_RCilUlice36", "Krátká 1"}, {"E_RCilObec36", "Brno"}, {"E_RCilPsc36", "60300"},
                                 {"E_ROdkudUlice36", "Dlouhá 5"}, {"E_ROdkudObec36", "Brno"}, {"E_ROdkudPsc36", "60200"}})
        vypln(QString::fromLatin1(n), QString::fromUtf8(h));
    else
      napis("E_RKod01", QStringLiteral("01021"));
    napis("E_RDat" + t, QStringLiteral("03.03.2026"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
    if (t == QLatin1String("01"))
      napis("E_RKod01", QString::fromLatin1(kod));
    // A day earlier than the line already saved, 2 March against 3 March, so the new row sorts in
    // front. For the trip just the date is retyped; the rest is carried over from the previous
    // line.
    napis("E_RDat" + t, QStringLiteral("02.03.2026"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
    const TPametovaTabulka *tab = editor->Doklad().vykony;
    ASSERT_EQ(tab->pocet(), 2);
    ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyVykonu);
    // Taking the values from the last row of the sorted table would give 3 March here. The next
    // line has to follow the row just saved, wherever it stands.
    EXPECT_EQ(box("E_RDat" + t)->text(), QStringLiteral("02.03.2026"));
    EXPECT_EQ(box("E_RKod" + t)->text(), QString::fromLatin1(kod));
    ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekV"));
    // Leaving the line selects the saved row, and its position is read from the grid because
    // sorting decides it.
    const int radek = editor->G_Vykony->currentIndex().row();
    ASSERT_GE(radek, 0);
    EXPECT_EQ(tab->radek(radek).value("datVyk").toDate(), QDate(2026, 3, 2));
    EXPECT_EQ(box("E_RDat" + t)->text(), QStringLiteral("02.03.2026"));
    EXPECT_TRUE(editor->ZpetDoklad());
  }
}

TEST_F(EditorSuite, ANewLinesPrefilledDateTakesTheDateTypedAfterAClickIntoAnyOfItsParts) {
  // "03.12.2026" typed after a click into a new line's date once became "09.12.20203.12.20266", and the line's save
  // said "Zadaný kód výkonu neexistuje!" for a code that exists.
  editor->activateWindow();
  // Clicks and typed keys have to reach the box with real focus, so the window must be active
  // first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
  novyRadek(QStringLiteral("01"));
  // The dates share month and year, so sorting them as text also puts them in order of days. The
  // final comparison relies on that.
  const QStringList dny = {QStringLiteral("03.03.2026"), QStringLiteral("14.03.2026"), QStringLiteral("25.03.2026")};
  for (int cast = 0; cast < 3; ++cast) {
    SCOPED_TRACE(cast);
    ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyVykonu);
    QLineEdit *datum = box(QStringLiteral("E_RDat01"));
    ASSERT_FALSE(datum->text().trimmed().isEmpty()) << "a new line's date is prefilled";
    // Moves the focus away so that the click below enters the date box anew in every round.
    box(QStringLiteral("E_RKod01"))->setFocus();
    hx::ui::testing::klikniNaCastData(datum, cast);
    ASSERT_TRUE(datum->hasFocus());
    QTest::keyClicks(datum, dny.at(cast));
    QTest::keyClick(datum, Qt::Key_Tab);
    // The typed date must replace the prefilled one whole, whichever part was clicked; digits
    // merged with the old text would show here before the save.
    EXPECT_EQ(datum->text().toStdString(), dny.at(cast).toStdString());
    napis(QStringLiteral("E_RKod01"), QStringLiteral("01021"));
    texty.clear();
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
    EXPECT_TRUE(texty.isEmpty()) << texty.join(QStringLiteral(" | ")).toStdString();
    // Opens a line for the next round when the save has not left one open.
    if (editor->AktRezim() != RezimUpravaRadkyVykonu)
      ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekV"));
  }
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekV"));
  const TPametovaTabulka *tab = editor->Doklad().vykony;
  QStringList ulozene;
  for (int r = 0; r < tab->pocet(); ++r)
    ulozene << tab->radek(r).value("datVyk").toDate().toString(QStringLiteral("dd.MM.yyyy"));
  // The rows may stand in an order other than that of typing, so both sides are compared sorted.
  ulozene.sort();
  EXPECT_EQ(ulozene, dny);
  EXPECT_TRUE(editor->ZpetDoklad());
}

} // namespace
