// The rich-text editor frame: styles, tool bar, enabling, saving to a file and the content interface, driven
// through its controls under the offscreen platform.
#include "ui/richtext/tests/richview_fixture.h"

namespace {

using namespace richview_testy;

// Each text style is flattened to "name font size flags", plus the colour when it is not black, so
// one list comparison covers names, order and attributes at once.
TEST(RichView, TheSystemStyles) {
  const hx::ui::SadaStylu sada = hx::ui::vychoziSadaStylu();
  QStringList texty, odstavce;
  for (const TextovyStyl &s : sada.texty) {
    QString znaky;
    if (s.tucne)
      znaky += QLatin1Char('b');
    if (s.kurziva)
      znaky += QLatin1Char('i');
    if (s.podtrzene)
      znaky += QLatin1Char('u');
    // The space before the flags stays even when there are none, hence "Normální text Arial 10 "
    // with a trailing space in the expected list. A bold italic style in dark blue ends in "bi
    // #000080".
    texty.append(QStringLiteral("%1 %2 %3 %4").arg(s.nazev, s.pismo).arg(s.velikost).arg(znaky) +
                 (s.barva == QColor(Qt::black) ? QString() : QLatin1Char(' ') + s.barva.name()));
    EXPECT_TRUE(s.standardni);
  }
  for (const hx::ui::OdstavcovyStyl &s : sada.odstavce)
    odstavce.append(s.nazev);
  EXPECT_EQ(texty, (QStringList{QStringLiteral("Normální text Arial 10 "), QStringLiteral("Zvýrazněný text Arial 10 b"),
                                QStringLiteral("Podtržený text Arial 10 u"), QStringLiteral("Nadpis 1 Arial 16 "),
                                QStringLiteral("Nadpis 2 Arial 14 bi"), QStringLiteral("Nadpis 3 Arial 13 "),
                                QStringLiteral("Header Arial 12 bi #000080"), QStringLiteral("Nadpis kapitoly Arial 10 biu #000080"),
                                QStringLiteral("Footer Arial 10 bi #000080"), QStringLiteral("Footer error Arial 10 bi #ff0000"),
                                QStringLiteral("Prostý text Arial 9 ")}));
  EXPECT_EQ(odstavce, (QStringList{QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right"),
                                   QStringLiteral("Justify"), QStringLiteral("Header"), QStringLiteral("Nadpis kapitoly"),
                                   QStringLiteral("Footer")}));
  // Indexes 4 and 6 are Header and Footer in the order checked just above; other tests also pick
  // styles by index, so reordering the set breaks them as well.
  const hx::ui::OdstavcovyStyl &header = sada.odstavce.at(4);
  EXPECT_TRUE(header.ramecek);
  EXPECT_EQ(header.mezeraZa, 5);
  EXPECT_EQ(header.pozadi, QColor(0xF0, 0xF0, 0xF0));
  EXPECT_EQ(sada.odstavce.at(6).mezeraPred, 5);
  EXPECT_EQ(sada.odstavce.at(6).mezeraZa, 5);

  Hostitel h;
  QStringList seznam;
  // The comparison includes the order, so the list position of a name is also its index in the
  // set.
  for (int k = 0; k < h.ram->CB_FontStyle->count(); ++k)
    seznam.append(h.ram->CB_FontStyle->itemText(k));
  QStringList nazvy;
  for (const TextovyStyl &s : sada.texty)
    nazvy.append(s.nazev);
  EXPECT_EQ(seznam, nazvy) << "the style list holds the standard text styles";
}

// One paragraph is written per text style, stored as RTF by one frame and read by a second one, so
// nothing can survive in the document by staying in memory.
TEST(RichView, StylesAndParagraphStylesRoundTripThroughRtf) {
  Hostitel h;
  const hx::ui::SadaStylu sada = hx::ui::vychoziSadaStylu();
  QTextCursor c(h.dokument());
  // There are 11 text styles and 7 paragraph styles, so the paragraph styles repeat: text style 7
  // gets Left again and text style 10 gets Justify (10 % 7 = 3). An empty document already has one
  // block, which is why the first round formats it instead of inserting another.
  for (qsizetype k = 0; k < sada.texty.size(); ++k) {
    if (k > 0)
      c.insertBlock(sada.odstavce.at(k % sada.odstavce.size()).format());
    else
      c.setBlockFormat(sada.odstavce.at(0).format());
    c.insertText(sada.texty.at(k).nazev, sada.texty.at(k).format());
  }
  const QString rtf = h.ram->GetContent();
  Hostitel druhy;
  druhy.ram->SetContent(rtf);
  ASSERT_TRUE(druhy.ram->VysledekNacteni().ok()) << druhy.ram->VysledekNacteni().message().toStdString();
  int k = 0;
  for (QTextBlock b = druhy.dokument()->begin(); b.isValid(); b = b.next(), ++k) {
    // Stops the test before at(k) would run past the list if loading produced extra paragraphs;
    // too few are caught by the count after the loop.
    ASSERT_LT(k, sada.texty.size());
    EXPECT_EQ(b.text(), sada.texty.at(k).nazev);
    // Each paragraph was written as a single run, so its first fragment stands for the whole
    // paragraph.
    const TextovyStyl s = TextovyStyl::zFormatu(b.begin().fragment().charFormat(), druhy.dokument()->defaultFont());
    EXPECT_TRUE(s.stejnePismo(sada.texty.at(k))) << sada.texty.at(k).nazev.toStdString();
    EXPECT_TRUE(hx::ui::OdstavcovyStyl::zFormatu(b.blockFormat()).stejnyOdstavec(sada.odstavce.at(k % sada.odstavce.size())))
        << sada.odstavce.at(k % sada.odstavce.size()).nazev.toStdString();
    // The caret in each paragraph shows the style's name in the list.
    QTextCursor v(b);
    // One character in, the caret's format is that of the paragraph's own first character; setting
    // the cursor then has to refresh the style list with no event processing in between.
    v.movePosition(QTextCursor::NextCharacter);
    druhy.editor()->setTextCursor(v);
    EXPECT_EQ(druhy.ram->CB_FontStyle->currentText(), sada.texty.at(k).nazev);
  }
  EXPECT_EQ(k, sada.texty.size());
  // Comparing the RTF itself also catches a loss that the attribute checks above do not look at,
  // and writing must give the same string for the same content.
  EXPECT_EQ(druhy.ram->GetContent(), rtf) << "the text reloads to the same RTF";
}

TEST(RichView, NamedStyleToolBarAndCaret) {
  Hostitel h;
  h.pis(QStringLiteral("Nadpis zprávy"));
  EXPECT_EQ(h.ram->CB_FontStyle->currentText(), QStringLiteral("Normální text")) << "typing uses text style 0";
  h.vyberVse();
  h.zvolStyl(QStringLiteral("Nadpis 2"));
  // Position 3 lies inside the first word; since everything was selected, any position in the text
  // would show the style.
  const TextovyStyl s = h.stylNa(3);
  EXPECT_EQ(s.pismo, QStringLiteral("Arial"));
  EXPECT_EQ(s.velikost, 14);
  EXPECT_TRUE(s.tucne);
  EXPECT_TRUE(s.kurziva);
  EXPECT_EQ(h.ram->CB_FontStyle->currentText(), QStringLiteral("Nadpis 2"));
  EXPECT_TRUE(h.ram->TB_Bold->isChecked());
  EXPECT_TRUE(h.ram->TB_Italic->isChecked());
  EXPECT_FALSE(h.ram->TB_Underline->isChecked());
  EXPECT_EQ(h.ram->CB_FontSize->currentText(), QStringLiteral("14"));
  EXPECT_EQ(h.ram->CB_Font->currentText(), QStringLiteral("Arial"));
  EXPECT_TRUE(h.editor()->hasFocus()) << "after a choice the focus returns to the editor";

  // A style of the user's own formatting: no name in the list.
  h.vyberVse();
  // The text becomes Arial 14 bold, italic and underlined. No standard style has that combination
  // (Nadpis kapitoly has the three flags but size 10 and another colour), so the list has nothing
  // to show and its index is -1.
  h.ram->TB_Underline->click();
  EXPECT_TRUE(h.stylNa(3).podtrzene);
  EXPECT_EQ(h.ram->CB_FontStyle->currentIndex(), -1);
  bool pridan = false;
  // Both conditions must hold for the same entry: an added style that is not standard and whose
  // font equals the one now in the text.
  for (const TextovyStyl &t : h.ram->Styly().texty)
    pridan = pridan || (!t.standardni && t.stejnePismo(h.stylNa(3)));
  EXPECT_TRUE(pridan) << "the new formatting is appended to the frame's styles as not standard";
  // Choosing the named style again gives the named style, not the user's variant of it.
  h.vyberVse();
  h.zvolStyl(QStringLiteral("Nadpis 2"));
  EXPECT_FALSE(h.stylNa(3).podtrzene);
  EXPECT_EQ(h.ram->CB_FontStyle->currentText(), QStringLiteral("Nadpis 2"));

  // A new text drops the styles the old one made.
  h.ram->SetContent(QString());
  // Reading even an empty text has to bring the frame's set back to the standard styles, otherwise
  // variants would pile up from one text to the next.
  for (const TextovyStyl &t : h.ram->Styly().texty)
    EXPECT_TRUE(t.standardni);
}

TEST(RichView, OfTwoStylesWithOneNameTheLaterIsApplied) {
  // This is a reference to a set shared beyond this test, so the change below is visible to frames
  // created later. The copy on the next line is what the end of the test puts back.
  hx::ui::SadaStylu &hlavni = hx::ui::sadaStyluHlavnihoOkna();
  const hx::ui::SadaStylu puvodni = hlavni;
  TextovyStyl prvni = hlavni.texty.first();
  prvni.nazev = QStringLiteral("Dvojí");
  // The second style copies the first, name included, and gets size 20, so the size read from the
  // text tells which of the two was applied.
  TextovyStyl druhy = prvni;
  druhy.velikost = 20;
  hlavni.texty.append(prvni);
  hlavni.texty.append(druhy);
  {
    // The host is created after both styles are appended, so that its list can offer the new name,
    // and the inner block destroys it before the shared set is restored.
    Hostitel h;
    h.pis(QStringLiteral("text"));
    h.vyberVse();
    // findText returns the first entry with this name, yet the expected size 20 belongs to the
    // later one: the style is looked up by name, not by the chosen index.
    h.zvolStyl(QStringLiteral("Dvojí"));
    EXPECT_EQ(h.stylNa(2).velikost, 20);
  }
  // Without this the two extra styles would stay in the shared set for the tests that run
  // afterwards.
  hlavni = puvodni;
}

TEST(RichView, AttributeButtonsKeepWhatTheyDoNotChange) {
  Hostitel h;
  QTextCursor c(h.dokument());
  // Two runs that differ in colour and size: "red " takes positions 0 to 4 in red at size 10,
  // "big" takes 4 to 7 at size 16. Position 2 therefore reads the first run and position 6 the
  // second.
  QTextCharFormat cervena = hx::ui::vychoziSadaStylu().texty.first().format();
  cervena.setForeground(QColor(255, 0, 0));
  c.insertText(QStringLiteral("red "), cervena);
  c.insertText(QStringLiteral("big"), hx::ui::vychoziSadaStylu().texty.at(3).format());
  h.doEditoru();
  h.vyberVse();
  h.ram->TB_Bold->click();
  EXPECT_TRUE(h.stylNa(2).tucne);
  EXPECT_EQ(h.stylNa(2).barva, QColor(255, 0, 0)) << "bold leaves the colour of each run";
  EXPECT_TRUE(h.stylNa(6).tucne);
  EXPECT_EQ(h.stylNa(6).velikost, 16) << "and its size";
  // The selection is still in place, so a second click takes bold off again; the button works as a
  // toggle over the whole selection.
  h.ram->TB_Bold->click();
  EXPECT_FALSE(h.stylNa(2).tucne);
  h.ram->TB_Italic->click();
  EXPECT_TRUE(h.stylNa(6).kurziva);

  // The font list and the font dialog.
  h.vyberVse();
  // The name goes into the edit field and the signal is sent with index 0, so the font expected
  // below is the one in the field, whatever entry is first in the list.
  h.ram->CB_Font->setEditText(QStringLiteral("Courier New"));
  Q_EMIT h.ram->CB_Font->activated(0);
  EXPECT_EQ(h.stylNa(2).pismo, QStringLiteral("Courier New"));
  QFont otevreno;
  // dialogPisma() returns a reference to a hook shared by all frames. It is kept here and put back
  // at the end, because the lambda below refers to a local variable that is gone once the test
  // returns.
  const auto puvodniDialog = THX_F_RichView::dialogPisma();
  THX_F_RichView::dialogPisma() = [&](QWidget *, const QFont &f) -> std::optional<QFont> {
    otevreno = f;
    QFont pismo(QStringLiteral("Times New Roman"));
    pismo.setPointSize(22);
    // Strike-out has no button among those clicked here, so finding it in the text shows that more
    // than family and size is taken from the dialog.
    pismo.setStrikeOut(true);
    return pismo;
  };
  h.vyberVse();
  h.ram->TB_Font->click();
  EXPECT_EQ(otevreno.family(), QStringLiteral("Courier New")) << "the dialog opens with the caret's font";
  EXPECT_EQ(h.stylNa(2).pismo, QStringLiteral("Times New Roman"));
  EXPECT_EQ(h.stylNa(6).velikost, 22);
  EXPECT_TRUE(h.stylNa(6).preskrtnute);
  // An empty optional means the user cancelled; size 22 from the previous choice must stay.
  THX_F_RichView::dialogPisma() = [](QWidget *, const QFont &) { return std::optional<QFont>(); };
  h.ram->TB_Font->click();
  EXPECT_EQ(h.stylNa(6).velikost, 22) << "a cancelled dialog changes nothing";
  THX_F_RichView::dialogPisma() = puvodniDialog;
}

TEST(RichView, SizeBoxAppliesOnlyPositiveWholeNumbers) {
  Hostitel h;
  h.pis(QStringLiteral("velikost"));
  QLineEdit *pole = h.ram->CB_FontSize->lineEdit();
  // Size 10 is what the typed text has from text style 0. "12.5" is refused as a whole, not cut to
  // 12, and blanks alone count as no number.
  for (const char *spatne : {"0", "abc", "   ", "-4", "12.5"}) {
    h.vyberVse();
    // Moving the focus to the box keeps the editor's selection, and that selection is what Return
    // applies the size to.
    pole->setFocus();
    pole->setText(QString::fromLatin1(spatne));
    QTest::keyClick(pole, Qt::Key_Return);
    EXPECT_EQ(h.stylNa(3).velikost, 10) << spatne;
  }
  h.vyberVse();
  pole->setFocus();
  // The spaces around the number are ignored, so this gives 18, and Return hands the focus back to
  // the editor.
  pole->setText(QStringLiteral(" 18 "));
  QTest::keyClick(pole, Qt::Key_Return);
  EXPECT_EQ(h.stylNa(3).velikost, 18);
  EXPECT_TRUE(h.editor()->hasFocus());
  // Leaving the box applies what was typed.
  h.vyberVse();
  pole->setFocus();
  pole->setText(QStringLiteral("26"));
  // No Return is pressed here: losing the focus to the host's other edit is enough to apply 26.
  h.pryc();
  EXPECT_EQ(h.stylNa(3).velikost, 26);
  // A choice from the list.
  h.vyberVse();
  // setCurrentIndex alone does not count as a choice; the activated signal sent after it does, as
  // in the fixture's zvolStyl.
  const int k = h.ram->CB_FontSize->findText(QStringLiteral("72"));
  h.ram->CB_FontSize->setCurrentIndex(k);
  Q_EMIT h.ram->CB_FontSize->activated(k);
  EXPECT_EQ(h.stylNa(3).velikost, 72);
}

TEST(RichView, AlignmentButtons) {
  Hostitel h;
  h.pis(QStringLiteral("první"));
  QTest::keyClick(h.editor(), Qt::Key_Return);
  klavesy(h.editor(), QStringLiteral("druhý"));
  // The first paragraph carries the Header paragraph style (border, spacing, background).
  QTextCursor c(h.dokument());
  // A cursor built on a document stands at its start, so this formats the first paragraph while
  // the editor's own caret stays in the second.
  c.setBlockFormat(hx::ui::vychoziSadaStylu().odstavce.at(4).format());
  EXPECT_TRUE(h.ram->TB_Left->isChecked());
  h.vyberVse();
  h.ram->TB_Center->click();
  EXPECT_TRUE(h.ram->TB_Center->isChecked());
  EXPECT_FALSE(h.ram->TB_Left->isChecked());
  const QTextBlock prvni = h.dokument()->firstBlock();
  // alignment() may also hold vertical flags, so the horizontal part is masked out before
  // comparing.
  EXPECT_EQ(prvni.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(prvni.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // The border set through the Header style must outlive the click. Writing a whole new block
  // format for the selection would drop it, or give it to the second paragraph, which the next
  // check rules out.
  EXPECT_EQ(prvni.blockFormat().intProperty(hx::rtf::ParagraphBorderSides), hx::rtf::BorderBox)
      << "each paragraph keeps its own style apart from the alignment";
  EXPECT_FALSE(prvni.next().blockFormat().hasProperty(hx::rtf::ParagraphBorderSides));
  // The button follows the caret's paragraph.
  QTextCursor druhy(prvni.next());
  // The alignment is set through the document, not with a button, so the checked button can change
  // only by following the caret.
  QTextBlockFormat vpravo;
  vpravo.setAlignment(Qt::AlignRight);
  druhy.setBlockFormat(vpravo);
  h.editor()->setTextCursor(druhy);
  EXPECT_TRUE(h.ram->TB_Right->isChecked());
  h.editor()->setTextCursor(QTextCursor(prvni));
  EXPECT_TRUE(h.ram->TB_Center->isChecked());
}

// Walks one frame through its states in turn: focused without and with a selection, left, focused
// again, read-only and disabled. Each step starts from the state the previous one left, so the
// order matters.
TEST(RichView, EnablingFollowsFocusSelectionAndReadOnly) {
  Hostitel h;
  h.pis(QStringLiteral("abc"));
  h.ram->UmozniZakazFunkce(true);
  EXPECT_TRUE(h.ram->Act_VybratVse->isEnabled());
  EXPECT_FALSE(h.ram->Act_Kopirovat->isEnabled()) << "nothing selected";
  EXPECT_FALSE(h.ram->Act_Vyjmout->isEnabled());
  EXPECT_TRUE(h.ram->Act_Vlozit->isEnabled());
  EXPECT_TRUE(h.ram->Act_VlozitPouzeText->isEnabled());
  EXPECT_TRUE(h.ram->Act_UlozitDoSouboru->isEnabled());
  EXPECT_TRUE(h.ram->Act_Zpet->isEnabled()) << "typing can be undone";
  EXPECT_FALSE(h.ram->Act_Vpred->isEnabled());
  // Making a selection is enough to enable Copy and Cut; nobody calls UmozniZakazFunkce here.
  h.vyber(0, 2);
  EXPECT_TRUE(h.ram->Act_Kopirovat->isEnabled());
  EXPECT_TRUE(h.ram->Act_Vyjmout->isEnabled());

  // The selection of two characters is not cleared, so it is the loss of focus that turns Copy and
  // Cut off. Saving does not depend on the focus and stays enabled.
  h.pryc();
  EXPECT_FALSE(h.ram->Act_Kopirovat->isEnabled()) << "leaving the editor";
  EXPECT_FALSE(h.ram->Act_Vyjmout->isEnabled());
  EXPECT_FALSE(h.ram->Act_Vlozit->isEnabled());
  EXPECT_TRUE(h.ram->Act_UlozitDoSouboru->isEnabled());

  h.doEditoru();
  h.ram->Act_Zpet->trigger();
  // How much typing one undo step takes back is not fixed, so this checks for a difference and
  // leaves the exact text to the redo below.
  EXPECT_NE(h.dokument()->toPlainText(), QStringLiteral("abc"));
  EXPECT_TRUE(h.ram->Act_Vpred->isEnabled());
  h.ram->Act_Vpred->trigger();
  EXPECT_EQ(h.dokument()->toPlainText(), QStringLiteral("abc"));

  // Read-only: the text can be zoomed and copied, nothing else.
  h.editor()->setReadOnly(true);
  h.vyber(0, 2);
  // The enabling is evaluated again by hand after the switch to read-only, with text selected, so
  // that Copy has a reason to stay on.
  h.ram->UmozniZakazFunkce(true);
  for (QWidget *w : std::initializer_list<QWidget *>{h.ram->CB_FontStyle, h.ram->CB_Font, h.ram->CB_FontSize,
                                                     h.ram->TB_Left, h.ram->TB_Center, h.ram->TB_Right,
                                                     h.ram->TB_Justify, h.ram->TB_Bold, h.ram->TB_Italic,
                                                     h.ram->TB_Underline, h.ram->TB_Font})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(h.ram->B_Zoom->isEnabled());
  EXPECT_FALSE(h.ram->Act_Vyjmout->isEnabled());
  EXPECT_FALSE(h.ram->Act_Vlozit->isEnabled());
  EXPECT_FALSE(h.ram->Act_VlozitPouzeText->isEnabled());
  // Saving to a file is off in read-only mode although the text could be read; keep this in mind
  // when changing the conditions.
  EXPECT_FALSE(h.ram->Act_UlozitDoSouboru->isEnabled());
  EXPECT_FALSE(h.ram->Act_Zpet->isEnabled());
  EXPECT_TRUE(h.ram->Act_Kopirovat->isEnabled());
  EXPECT_TRUE(h.ram->Act_VybratVse->isEnabled());
  // The zoom changes how the text is shown, not the text, which is why one click may take it to
  // 125 here.
  h.ram->B_Zoom->click();
  EXPECT_EQ(h.ram->AktualniZoom(), 125) << "the zoom button works on read-only text";

  // Disabled: neither tools nor zoom.
  h.editor()->setReadOnly(false);
  h.editor()->setEnabled(false);
  // False stands for a frame without an active editor; with the editor disabled as well, even
  // Select All and the zoom go off.
  h.ram->UmozniZakazFunkce(false);
  EXPECT_FALSE(h.ram->B_Zoom->isEnabled());
  EXPECT_FALSE(h.ram->Act_VybratVse->isEnabled());
  EXPECT_FALSE(h.ram->Act_Kopirovat->isEnabled());
  EXPECT_FALSE(h.ram->Act_Vlozit->isEnabled());
  EXPECT_FALSE(h.ram->TB_Bold->isEnabled());
  EXPECT_FALSE(h.ram->Act_Zpet->isEnabled());

  int vzory = 0;
  // The callback is set late, so the earlier steps are not counted. The expected 2 is one call for
  // the activation and one for the deactivation.
  h.ram->SetProcedure_ParentObject_UmozniZakazFunkceVzory([&] { ++vzory; });
  h.ram->AktivaceRichView();
  h.ram->DeaktivaceRichView();
  EXPECT_EQ(vzory, 2) << "the host re-evaluates its template actions with every enabling";
}

TEST(RichView, TypedTextIsStoredAsRtfAndPlainTextAndReloadsIdentical) {
  Hostitel h;
  int zmeny = 0;
  h.ram->SetProcedure_ParentObject_RichViewEditOnChange([&] { ++zmeny; });
  h.pis(QStringLiteral("Pacient přichází s bolestí"));
  // Return starts a second paragraph; the plain text below writes that break as \r\n.
  QTest::keyClick(h.editor(), Qt::Key_Return);
  klavesy(h.editor(), QStringLiteral("TK 140/90, "));
  // Nothing is selected, so the click sets the format for what is typed next. "TK 140/90, " stays
  // regular and the rest of the paragraph is bold.
  h.ram->TB_Bold->click();
  klavesy(h.editor(), QStringLiteral("ŽÁDNÉ léky"));
  QTest::keyClick(h.editor(), Qt::Key_Tab);
  klavesy(h.editor(), QStringLiteral("konec"));
  EXPECT_GT(zmeny, 0) << "user edits reach the host's change callback";
  EXPECT_TRUE(h.dokument()->isModified());
  const QString rtf = h.ram->GetContent();
  const QString text = h.ram->GetContentPlainText();
  EXPECT_EQ(text, QStringLiteral("Pacient přichází s bolestí\r\nTK 140/90, ŽÁDNÉ léky\tkonec"));
  EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1250")));
  // An RTF control word ends with a space or runs straight into the next backslash, so both
  // spellings of the bold switch are accepted.
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\b ")) || rtf.contains(QStringLiteral("\\b\\")));

  Hostitel druhy;
  int zmenyDruhy = 0;
  // The counter is attached before SetContent, so a change reported during loading would show up
  // in it.
  druhy.ram->SetProcedure_ParentObject_RichViewEditOnChange([&] { ++zmenyDruhy; });
  druhy.ram->SetContent(rtf);
  EXPECT_EQ(zmenyDruhy, 0) << "loading is no edit";
  EXPECT_FALSE(druhy.dokument()->isModified());
  EXPECT_FALSE(druhy.ram->Act_Zpet->isEnabled()) << "a loaded text has nothing to undo";
  EXPECT_EQ(druhy.ram->GetContent(), rtf);
  EXPECT_EQ(druhy.ram->GetContentPlainText(), text);
  QTextCursor tucne(druhy.dokument());
  // toPlainText() counts a paragraph break as one character, as cursor positions do, whereas
  // GetContentPlainText gives two. The first paragraph has 26 characters, the break 1 and "TK
  // 140/90, " 11, so the word starts at 38 and the caret goes to 40, inside the bold run.
  tucne.setPosition(h.dokument()->toPlainText().indexOf(QStringLiteral("ŽÁDNÉ")) + 2);
  druhy.editor()->setTextCursor(tucne);
  EXPECT_TRUE(druhy.ram->TB_Bold->isChecked());

  druhy.ram->SetContentPlainText(text);
  EXPECT_EQ(druhy.ram->GetContentPlainText(), text);
  EXPECT_EQ(druhy.ram->CB_FontStyle->currentText(), QStringLiteral("Normální text")) << "plain text is text style 0";
  EXPECT_FALSE(druhy.dokument()->isModified());
  // The \r\n in the text counts as one paragraph break; taken as two, it would give three blocks.
  EXPECT_EQ(druhy.dokument()->blockCount(), 2);

  druhy.ram->SetContent(QString());
  EXPECT_TRUE(druhy.dokument()->isEmpty());
  EXPECT_FALSE(druhy.dokument()->isModified());
}

TEST(RichView, TablesAndPicturesRoundTripExactly) {
  Hostitel h;
  QTextCursor c(h.dokument());
  const QTextCharFormat normalni = hx::ui::vychoziSadaStylu().texty.first().format();
  c.insertText(QStringLiteral("Výsledky:"), normalni);
  QTextTableFormat tf;
  tf.setBorder(1);
  tf.setCellSpacing(0);
  tf.setCellPadding(3);
  // The unequal widths make a swapped or evened-out column visible after loading; the second one,
  // 250, is checked below.
  tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 150), QTextLength(QTextLength::FixedLength, 250)});
  QTextTable *t = c.insertTable(2, 2, tf);
  t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("CRP"), normalni);
  t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("12 mg/l"), normalni);
  // Joins the two cells of the second row into one, so the table has both plain cells and a
  // spanning one to carry through RTF.
  t->mergeCells(1, 0, 1, 2);
  QTextTableCellFormat stin;
  stin.setBackground(QColor(217, 217, 217));
  t->cellAt(1, 0).setFormat(stin);
  t->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("bez nálezu"), normalni);
  // insertTable leaves the cursor in the first cell, so it is moved one position past the table's
  // last; otherwise the picture would land among the cell texts.
  c.setPosition(t->lastPosition() + 1);
  // The picture has 6 by 4 pixels and is shown at 60 by 40, so the stored display size cannot be
  // mistaken for the pixel size.
  QImage obrazek(6, 4, QImage::Format_RGB32);
  obrazek.fill(QColor(10, 120, 200));
  QTextImageFormat f;
  // The image format refers to the picture by the name returned here, which is also how the
  // document finds its resource.
  f.setName(hx::rtf::addEncodedPicture(*h.dokument(), hx::rtf::encodeImage(obrazek), QStringLiteral("png")).toString());
  f.setWidth(60);
  f.setHeight(40);
  c.insertImage(f);

  const QString rtf = h.ram->GetContent();
  Hostitel druhy;
  druhy.ram->SetContent(rtf);
  ASSERT_TRUE(druhy.ram->VysledekNacteni().ok());
  EXPECT_EQ(druhy.ram->GetContent(), rtf);
  QTextTable *zpet = nullptr;
  // A frame iterator passes over both blocks and child frames. currentFrame() is null at a block,
  // and qobject_cast of null gives null, so zpet is set by the table alone.
  for (auto it = druhy.dokument()->rootFrame()->begin(); !it.atEnd(); ++it)
    if (auto *tt = qobject_cast<QTextTable *>(it.currentFrame()))
      zpet = tt;
  ASSERT_TRUE(zpet);
  EXPECT_EQ(zpet->cellAt(1, 0).columnSpan(), 2);
  EXPECT_EQ(zpet->cellAt(1, 0).format().background().color(), QColor(217, 217, 217));
  EXPECT_EQ(zpet->format().columnWidthConstraints().at(1), QTextLength(QTextLength::FixedLength, 250));
  const QTextBlock posledni = druhy.dokument()->lastBlock();
  const QTextImageFormat img = posledni.begin().fragment().charFormat().toImageFormat();
  EXPECT_EQ(img.width(), 60);
  // The reloaded picture is fetched by the name in its own format, since the second document need
  // not use the same name as the first.
  const QImage nacteny = druhy.dokument()->resource(QTextDocument::ImageResource, QUrl(img.name())).value<QImage>();
  // Pixel (3, 2) lies inside the 6 by 4 area and PNG is lossless, so the colour must match
  // exactly.
  EXPECT_EQ(nacteny.pixelColor(3, 2), QColor(10, 120, 200));
  const QString text = druhy.ram->GetContentPlainText();
  EXPECT_EQ(text, h.ram->GetContentPlainText());
  // In plain text each cell goes on a line of its own, row by row, and the merged cell appears
  // once.
  EXPECT_TRUE(text.startsWith(QStringLiteral("Výsledky:\r\nCRP\r\n12 mg/l\r\nbez nálezu"))) << text.toStdString();
  // Qt keeps an inline picture in the text as the object replacement character, so the plain text
  // has to leave it out.
  EXPECT_FALSE(text.contains(QChar::ObjectReplacementCharacter)) << "pictures are no text";
}

TEST(RichView, SelectedContentAndInsertion) {
  Hostitel h;
  h.pis(QStringLiteral("jedna dvě tři"));
  // In "jedna dvě tři" the middle word takes positions 6 to 9, so just that word turns bold and is
  // taken over as RTF.
  h.vyber(6, 9);
  h.ram->TB_Bold->click();
  const QString vyber = h.ram->GetSelectedContent();
  Hostitel druhy;
  druhy.pis(QStringLiteral("[]"));
  // An empty selection between the brackets: the caret is where the insertion must go.
  druhy.vyber(1, 1);
  // With false the RTF goes in at the caret, giving "[dvě]"; with true, further down, it goes to
  // the end of the text and gives "[]dvě".
  VlozRTFDoEditoru(vyber, druhy.editor(), false);
  EXPECT_EQ(druhy.dokument()->toPlainText(), QStringLiteral("[dvě]"));
  EXPECT_TRUE(druhy.stylNa(2).tucne);
  // A single undo must remove the inserted text with its formatting, so the insertion has to be
  // one edit block.
  druhy.ram->Act_Zpet->trigger();
  EXPECT_EQ(druhy.dokument()->toPlainText(), QStringLiteral("[]")) << "one editing step";
  VlozRTFDoEditoru(vyber, druhy.editor(), true);
  EXPECT_EQ(druhy.dokument()->toPlainText(), QStringLiteral("[]dvě"));
}

TEST(RichView, ClipboardCarriesRtf) {
  Hostitel h;
  h.pis(QStringLiteral("kopie"));
  h.vyberVse();
  h.ram->TB_Italic->click();
  h.ram->Act_Kopirovat->trigger();
  const QMimeData *data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  // The second frame could also get the word from a plain-text entry; the RTF entry is what
  // carries the italics checked below.
  EXPECT_TRUE(data->hasFormat(QStringLiteral("text/rtf")));
  Hostitel druhy;
  druhy.doEditoru();
  // trigger() does nothing on a disabled action, so the enabling is brought up to date before
  // pasting.
  druhy.ram->UmozniZakazFunkce(true);
  druhy.ram->Act_Vlozit->trigger();
  EXPECT_EQ(druhy.dokument()->toPlainText(), QStringLiteral("kopie"));
  EXPECT_TRUE(druhy.stylNa(2).kurziva);
  druhy.ram->Act_VlozitPouzeText->trigger();
  EXPECT_EQ(druhy.dokument()->toPlainText(), QStringLiteral("kopiekopie"));
  // After two pastes the text is "kopiekopie", and position 7 reads the second letter of the
  // second copy, the one pasted as plain text.
  EXPECT_TRUE(druhy.stylNa(7).kurziva) << "plain text takes the caret's format";
}

// Replaces the frame's save dialog with a prepared list of choices and puts the real one back when
// it goes out of scope. Each instance has its own temporary directory, so files of one block do
// not meet those of the next.
struct Ulozeni {
  QTemporaryDir adresar;
  std::vector<THX_F_RichView::VolbaSouboru> volby;
  // Index of the next choice and also the number of choices handed out. A test that triggers
  // saving again resets it to 0 to start the list over.
  int otevreno = 0;
  // Initialised before the constructor body runs, so it holds the hook as it was and not the
  // replacement.
  std::function<std::optional<THX_F_RichView::VolbaSouboru>(QWidget *, const QString &)> puvodni = THX_F_RichView::dialogUlozeni();
  Ulozeni() {
    THX_F_RichView::dialogUlozeni() = [this](QWidget *, const QString &nazev) -> std::optional<THX_F_RichView::VolbaSouboru> {
      EXPECT_EQ(nazev, QStringLiteral("Text"));
      // With the choices used up the dialog counts as cancelled. This also ends a save that keeps
      // reopening the dialog, and such a cancelled opening does not raise otevreno.
      if (size_t(otevreno) >= volby.size())
        return std::nullopt;
      return volby.at(size_t(otevreno++));
    };
  }
  ~Ulozeni() { THX_F_RichView::dialogUlozeni() = puvodni; }
  QString cesta(const QString &jmeno) const { return adresar.filePath(jmeno); }
  // A file that cannot be opened gives the same empty array as an empty file, so the tests compare
  // with expected content or check that the file exists.
  static QByteArray obsah(const QString &soubor) {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST(RichView, SavingToAFile) {
  Hostitel h;
  // The text is chosen for the encoding: the Czech letters exist in Windows-1250, while the
  // superscript two does not.
  h.pis(QStringLiteral("Účet č. 1"));
  QTest::keyClick(h.editor(), Qt::Key_Return);
  klavesy(h.editor(), QStringLiteral("m² ok"));
  Odpovedi odpovedi;
  {
    Ulozeni u;
    // A choice is a path and the index of the file filter: 0 is RTF, 1 is text and 2 is all files.
    u.volby = {{u.cesta(QStringLiteral("zprava")), 0}};
    h.ram->Act_UlozitDoSouboru->trigger();
    const QByteArray rtf = Ulozeni::obsah(u.cesta(QStringLiteral("zprava.rtf")));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << "no extension with the RTF filter: name.rtf, as RTF";
    EXPECT_EQ(hx::rtf::rtfText(rtf), h.ram->GetContent());
    EXPECT_TRUE(odpovedi.zpravy.empty());

    // A name ending .txt is plain text in Windows-1250, whatever the filter.
    u.otevreno = 0;
    u.volby = {{u.cesta(QStringLiteral("zprava.TXT")), 0}};
    h.ram->Act_UlozitDoSouboru->trigger();
    // DA and E8 are Ú and č in Windows-1250, and the superscript two becomes a question mark. The
    // plain letter e is written as \x65 because a bare e after \xe8 would be read as one more
    // hexadecimal digit. The upper-case extension is recognised too, and the name is kept as
    // typed.
    EXPECT_EQ(Ulozeni::obsah(u.cesta(QStringLiteral("zprava.TXT"))), QByteArray("\xDA\xe8\x65t \xe8. 1\r\nm? ok"));

    // The text filter without an extension.
    u.otevreno = 0;
    u.volby = {{u.cesta(QStringLiteral("poznamka")), 1}};
    h.ram->Act_UlozitDoSouboru->trigger();
    EXPECT_TRUE(QFile::exists(u.cesta(QStringLiteral("poznamka.txt"))));

    // All files: the name as given, as plain text.
    u.otevreno = 0;
    u.volby = {{u.cesta(QStringLiteral("holy")), 2}};
    h.ram->Act_UlozitDoSouboru->trigger();
    // The third filter adds no extension to the name; the first two bytes show the Windows-1250
    // text.
    EXPECT_TRUE(Ulozeni::obsah(u.cesta(QStringLiteral("holy"))).startsWith("\xDA\xe8"));
  }
  {
    // An existing file: No opens the dialog again, Yes overwrites.
    Ulozeni u;
    const QString soubor = u.cesta(QStringLiteral("stary.rtf"));
    {
      // The inner block closes the file, so its content is on disk before the frame looks at it.
      QFile f(soubor);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("stary obsah");
    }
    odpovedi.zpravy.clear();
    // Refusing is also the default button of the question, as checked below, so a stray Return
    // does not overwrite a file.
    odpovedi.odpovedi = {QMessageBox::No};
    u.volby = {{soubor, 0}};
    h.ram->Act_UlozitDoSouboru->trigger();
    ASSERT_EQ(odpovedi.zpravy.size(), 1u);
    EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Uložení textového dokumentu"));
    EXPECT_EQ(odpovedi.zpravy[0].text, QStringLiteral("Zadaný soubor existuje.\n\nPřejete si jej přepsat?"));
    EXPECT_EQ(odpovedi.zpravy[0].vychozi, QMessageBox::No);
    // The first opening took the one choice; the second found none left and was cancelled, which
    // leaves the count at 1 and the old content in place.
    EXPECT_EQ(u.otevreno, 1) << "the dialog opened again and was cancelled";
    EXPECT_EQ(Ulozeni::obsah(soubor), QByteArray("stary obsah"));
    odpovedi.zpravy.clear();
    odpovedi.odpovedi = {QMessageBox::Yes};
    // The same choice is offered again, this time with Yes as the prepared answer.
    u.otevreno = 0;
    h.ram->Act_UlozitDoSouboru->trigger();
    EXPECT_TRUE(Ulozeni::obsah(soubor).startsWith("{\\rtf1"));
  }
  {
    // A name that cannot be created: the error, then the dialog again.
    Ulozeni u;
    odpovedi.zpravy.clear();
    // The first path points into a directory that does not exist, so the file cannot be created;
    // the second choice is used when the dialog comes back.
    u.volby = {{u.cesta(QStringLiteral("neni/tu/soubor.rtf")), 0}, {u.cesta(QStringLiteral("spravne.rtf")), 0}};
    h.ram->Act_UlozitDoSouboru->trigger();
    // Exactly one message: the failed attempt reports once and the following good one says
    // nothing.
    ASSERT_EQ(odpovedi.zpravy.size(), 1u);
    EXPECT_EQ(odpovedi.zpravy[0].text, QStringLiteral("Chybně zadané jméno souboru!"));
    EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Uložení textového dokumentu"));
    EXPECT_TRUE(QFile::exists(u.cesta(QStringLiteral("spravne.rtf"))));
  }
}

TEST(RichView, EmphasisColourOnEnteringTheEditor) {
  // This host enters its editor before the colour options exist and shows the base colour staying
  // white.
  Hostitel bez;
  bez.doEditoru();
  EXPECT_EQ(bez.editor()->palette().color(QPalette::Base), QColor(Qt::white)) << "without colour options";
  // The options are set before the second host is created and hold until the end of the test, so
  // everything below runs with them.
  VolbyOvladani volby(true, false);
  Hostitel h;
  h.doEditoru();
  // The colour is computed from the palette after the focus came in, so it is compared with white
  // as well; otherwise a highlight equal to the plain background would pass.
  EXPECT_EQ(h.editor()->palette().color(QPalette::Base), hx::ui::Zvyrazneni::barvaZvyrazneni(h.editor()->palette()));
  EXPECT_NE(h.editor()->palette().color(QPalette::Base), QColor(Qt::white));
  h.pryc();
  EXPECT_EQ(h.editor()->palette().color(QPalette::Base), QColor(Qt::white));
  h.editor()->setReadOnly(true);
  h.doEditoru();
  EXPECT_NE(h.editor()->palette().color(QPalette::Base), QColor(Qt::white)) << "read-only does not matter here";
}

TEST(RichView, InheritedMenuAndContextMenu) {
  Hostitel h;
  QMenu hostitelovo;
  QAction *tisk = hostitelovo.addAction(QStringLiteral("Tisk"));
  hostitelovo.addSeparator();
  QMenu *dalsi = hostitelovo.addMenu(QStringLiteral("Další"));
  dalsi->addAction(QStringLiteral("Uvnitř"));
  // The number of the frame's own entries before joining. What follows this index came from the
  // host's menu, what precedes it is checked separately below.
  const qsizetype pred = h.ram->PM_RichView->actions().size();
  h.ram->PripojZdedeneMenu(&hostitelovo);
  const QList<QAction *> polozky = h.ram->PM_RichView->actions().mid(pred);
  // Four entries come from a host menu of three: a separator is put in front to divide them from
  // the frame's own.
  ASSERT_EQ(polozky.size(), 4);
  EXPECT_TRUE(polozky[0]->isSeparator());
  // Compared by pointer: the host's own action is added, so its enabling and its handler keep
  // working from this menu too.
  EXPECT_EQ(polozky[1], tisk) << "the same action";
  EXPECT_TRUE(polozky[2]->isSeparator());
  EXPECT_EQ(polozky[3]->text(), QStringLiteral("Další"));
  // The entry for the submenu carries the text but no menu, so the action inside it cannot be
  // reached from here.
  EXPECT_FALSE(polozky[3]->menu()) << "a submenu comes as its caption only";
  QStringList texty;
  for (QAction *a : h.ram->PM_RichView->actions().mid(0, pred))
    if (!a->isSeparator())
      texty.append(a->text());
  EXPECT_EQ(texty, (QStringList{QStringLiteral("Velikost"), QStringLiteral("Zpět"), QStringLiteral("Obnovit \"Zpět\""),
                                QStringLiteral("Vybrat vše"), QStringLiteral("Kopírovat"), QStringLiteral("Vyjmout"),
                                QStringLiteral("Vložit"), QStringLiteral("Vložit (pouze text)"),
                                QStringLiteral("Uložit do souboru")}));
  EXPECT_FALSE(h.ram->Act_ZoomVlastni->isEnabled());
}

TEST(RichView, LinksOpenWithCtrlOnlyForWebAndMail) {
  Hostitel h;
  std::vector<QUrl> otevrene;
  auto puvodni = hx::ui::RichViewEditor::otevreniOdkazu();
  // The hook that would open a link is shared by all editors. It records the address instead,
  // refers to a local list, and is therefore put back at the end of the test.
  hx::ui::RichViewEditor::otevreniOdkazu() = [&](const QUrl &u) { otevrene.push_back(u); };
  QTextCursor c(h.dokument());
  // Two links in two paragraphs, a web address in block 0 and a local file in block 1, which are
  // the numbers klik takes.
  for (const char *href : {"https://www.example.cz/", "file:///etc/passwd"}) {
    QTextCharFormat odkaz = hx::ui::vychoziSadaStylu().texty.first().format();
    odkaz.setAnchor(true);
    odkaz.setAnchorHref(QString::fromLatin1(href));
    c.insertText(QStringLiteral("odkaz odkaz odkaz"), odkaz);
    c.insertBlock();
  }
  // Lets pending layout work finish, so that the cursor rectangles used for the clicks match what
  // is shown.
  QApplication::processEvents();
  auto klik = [&](int blok, Qt::KeyboardModifiers m) {
    const QTextBlock b = h.dokument()->findBlockByNumber(blok);
    QTextCursor k(b);
    // Three characters in, the point is well inside the link and not at its edge, where a click
    // could miss it.
    k.setPosition(b.position() + 3);
    const QPoint bod = h.editor()->cursorRect(k).center();
    // cursorRect is in viewport coordinates, so the click is sent to the viewport and not to the
    // editor.
    QTest::mouseClick(h.editor()->viewport(), Qt::LeftButton, m, bod);
  };
  klik(0, Qt::NoModifier);
  EXPECT_TRUE(otevrene.empty()) << "a click without Ctrl edits";
  klik(0, Qt::ControlModifier);
  ASSERT_EQ(otevrene.size(), 1u);
  EXPECT_EQ(otevrene[0], QUrl(QStringLiteral("https://www.example.cz/")));
  klik(1, Qt::ControlModifier);
  // The count stays at 1 from the web link, although this click also had Ctrl held down.
  EXPECT_EQ(otevrene.size(), 1u) << "a file link is never opened";
  hx::ui::RichViewEditor::otevreniOdkazu() = puvodni;
}

TEST(RichView, KeysTakenAheadOfTheEditor) {
  Hostitel h;
  // Returning true consumes the key before the editor sees it. The plain letters typed below
  // return false and go through as usual.
  h.ram->RichViewEdit->predKlavesou = [](QKeyEvent *e) {
    return e->key() == Qt::Key_Space && (e->modifiers() & Qt::ControlModifier);
  };
  h.pis(QStringLiteral("ab"));
  // Press and release are sent separately because the caught state holds between them: it is set
  // by the press and cleared by the release.
  QTest::keyPress(h.editor(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_TRUE(h.ram->RichViewEdit->jeZachycenaKlavesa());
  QTest::keyRelease(h.editor(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_FALSE(h.ram->RichViewEdit->jeZachycenaKlavesa());
  klavesy(h.editor(), QStringLiteral("c"));
  EXPECT_EQ(h.dokument()->toPlainText(), QStringLiteral("abc")) << "the consumed key types nothing";
}

TEST(RichView, DamagedRtfLoadsWhatItCan) {
  Hostitel h;
  // Neither the group nor the document is closed. The text read so far is kept, with \'e1 and \'fd
  // giving á and ý, while the result still reports the damage.
  h.ram->SetContent(QStringLiteral("{\\rtf1 {\\b zkr\\'e1cen\\'fd"));
  EXPECT_EQ(h.dokument()->toPlainText(), QStringLiteral("zkrácený"));
  EXPECT_FALSE(h.ram->VysledekNacteni().ok());
  // A stored text with characters beyond ASCII is read as the characters it holds.
  h.ram->SetContent(QStringLiteral("{\\rtf1 Žluťoučký}"));
  EXPECT_EQ(h.dokument()->toPlainText(), QStringLiteral("Žluťoučký"));
}

// A browsed text given to a frame that reads it in sight: read in by the step queued ahead of the drawing, not while
// the frame is out of sight, at once for what needs it, and a click or an edit made before the drawing finds it.
TEST(RichView, ABrowsedTextIsReadInAsTheEditorComesIntoSightAndAClickFirstFindsIt) {
  Hostitel h;
  int vzory = 0;
  // Attached before the text is given, so an update made by the delayed reading reaches the
  // counter.
  h.ram->SetProcedure_ParentObject_UmozniZakazFunkceVzory([&vzory] { ++vzory; });
  h.ram->OdkladatObsahDoPohledu();
  // Putting the reading off applies to a read-only editor; an editable one reads at once, as the
  // end of the test shows.
  h.editor()->setReadOnly(true);
  h.ram->SetContent(QStringLiteral("{\\rtf1 Prvni zprava}"));
  EXPECT_TRUE(h.ram->CekaObsah());
  // Cleared after SetContent, so the calls counted below come from the reading and not from giving
  // the text.
  vzory = 0;
  QApplication::processEvents();
  EXPECT_FALSE(h.ram->CekaObsah());
  EXPECT_EQ(h.dokument()->toPlainText(), "Prvni zprava");
  EXPECT_GT(vzory, 0) << "the host's template actions follow the text read in";

  // Out of sight nothing is read; shown again, the last text given is.
  h.ram->hide();
  h.ram->SetContent(QStringLiteral("{\\rtf1 Druha zprava}"));
  // Replaces the text that was still waiting, so the second message is never shown.
  h.ram->SetContent(QStringLiteral("{\\rtf1 Treti zprava}"));
  QApplication::processEvents();
  EXPECT_EQ(h.dokument()->toPlainText(), "Prvni zprava");
  h.ram->show();
  QApplication::processEvents();
  EXPECT_EQ(h.dokument()->toPlainText(), "Treti zprava");

  // What needs the text has it at once.
  h.ram->SetContent(QStringLiteral("{\\rtf1 Ctvrta zprava}"));
  // No events are processed in between: asking for the content has to read the waiting text first,
  // or the old one would be returned.
  EXPECT_EQ(h.ram->GetContentPlainText().trimmed(), "Ctvrta zprava");
  h.doEditoru();
  h.ram->SetContent(QStringLiteral("{\\rtf1 Pata zprava}"));
  // Taken while the new text is still waiting. The start of the document is the same place for
  // either text, so the rectangle serves for the click that follows.
  const QRect zacatek = h.ram->RichViewEdit->cursorRect(QTextCursor(h.dokument()));
  // Four pixels to the right puts the point inside the first word, which a double click selects;
  // the waiting text must be read before the click is placed.
  QTest::mouseDClick(h.editor()->viewport(), Qt::LeftButton, {}, zacatek.center() + QPoint(4, 0));
  EXPECT_EQ(h.editor()->textCursor().selectedText(), "Pata") << "the click lands in the text given";
  h.ram->SetContent(QStringLiteral("{\\rtf1 Sesta zprava}"));
  // Ending read-only mode is itself what triggers the reading, again with no events processed
  // before the check.
  h.editor()->setReadOnly(false);
  EXPECT_EQ(h.dokument()->toPlainText(), "Sesta zprava") << "an edit begun finds the text it edits";
  // An editable editor reads its text at once.
  h.ram->SetContent(QStringLiteral("{\\rtf1 Sedma zprava}"));
  EXPECT_FALSE(h.ram->CekaObsah());
  EXPECT_EQ(h.dokument()->toPlainText(), "Sedma zprava");
}

} // namespace
