// The shared print path: the template by the type's default or its fallback, the printer of the settings node,
// the offsets, the boxed characters, and the cases that print nothing and say why.
#include "desk/requests/tests/tisk_fixture.h"

#include "desk/requests/zadanky_xml.h"

#include <gtest/gtest.h>

namespace hx::desk::zadanky::testing {
namespace {

// Prints requests through VytiskniZadanku or the type's own print function and checks what the
// suite's recorders caught: tisky holds printer, copies and dialog, ulohy the prepared pages,
// zpravy the messages. ob() supplies a readable document and uzel() a settings node, so each test
// varies one input only. The recorders append, so a test that prints repeatedly clears the one it
// reads before the next print. Defaults and offsets are chosen by changing rows of the catalogue
// MD_TiskoveSablony() in place, and these changes stay in force for the following prints of the
// test.
class SpolecnyTiskSuite : public TiskZadanekSuite {
protected:
  // The insured number has nine digits while the birth number on the patient's card has ten, so a
  // sheet ending in 123 shows that the number came from this document and not from the card.
  static QString ob() {
    TRec_Zadanka_DESK16_OB r;
    r.typ = QStringLiteral("DESK16_OB");
    r.nazev = QStringLiteral("Poukaz na vyšetření/ošetření");
    r.kodPoj = QStringLiteral("111");
    r.pacient = QStringLiteral("Nováková Eva; Lesní 4, Tišnov");
    r.cisPojist = QStringLiteral("855101123");
    r.datZad = TDateTime::fromDate(2025, 1, 7);
    r.pozadovano = QStringLiteral("kontrola");
    return VytvorZadankuXML_DESK16_OB(r);
  }
  // Returns the outer element, not the type's child, because the reader has to find the child by
  // the type itself. The tree belongs to the caller's document. An empty text still creates its
  // element, so "" means present but empty.
  static QDomElement uzel(QDomDocument &d, const char *typ, const char *naVychozi, const char *tiskarna) {
    QDomElement n = d.createElement(QStringLiteral("NastaveniZadanek"));
    d.appendChild(n);
    QDomElement t = d.createElement(QString::fromLatin1(typ));
    n.appendChild(t);
    const auto dite = [&](const char *jmeno, const char *text) {
      QDomElement e = d.createElement(QString::fromLatin1(jmeno));
      e.appendChild(d.createTextNode(QString::fromUtf8(text)));
      t.appendChild(e);
    };
    dite("tiskNaVychoziTiskarnu", naVychozi);
    dite("zvolenaTiskarna", tiskarna);
    return n;
  }
};

TEST_F(SpolecnyTiskSuite, PrinterOfTheTypesSettings) {
  struct Pripad {
    const char *typ, *naVychozi, *zvolena, *tiskarna;
  };
  // Zebra is expected only when the flag reads exactly "false" and a printer is named under the
  // printed type. The flag "true", an empty flag, an empty name and a node of another type all
  // lead to Kancelář.
  const Pripad pripady[] = {{"DESK16_OB", "false", "Zebra", "Zebra"},     {"DESK16_OB", "true", "Zebra", "Kancelář"},
                            {"DESK16_OB", "false", "", "Kancelář"},       {"DESK16_OB", "", "Zebra", "Kancelář"},
                            {"DESK16_K", "false", "Zebra", "Kancelář"}};
  for (const Pripad &p : pripady) {
    // A fresh document for each case, since uzel() appends a root element and a document has one
    // root.
    QDomDocument d;
    tisky.clear();
    ASSERT_TRUE(VytiskniZadanku_DESK16_OB(radek(QStringLiteral("DESK16_OB"), ob()), pacientKarty(), uzel(d, p.typ, p.naVychozi, p.zvolena), nullptr));
    ASSERT_EQ(tisky.size(), 1u);
    EXPECT_EQ(tisky[0].tiskarna, QString::fromUtf8(p.tiskarna)) << p.typ << p.naVychozi << p.zvolena;
    EXPECT_EQ(tisky[0].kopie, 1);
    EXPECT_FALSE(tisky[0].dialog);
  }
  // Without a node at all.
  tisky.clear();
  ASSERT_TRUE(VytiskniZadanku_DESK16_OB(radek(QStringLiteral("DESK16_OB"), ob()), pacientKarty(), QDomElement(), nullptr));
  EXPECT_EQ(tisky.at(0).tiskarna, QStringLiteral("Kancelář"));
  bool naVychozi = false;
  // Both outputs start with the opposite of the expected result. The checks below therefore fail
  // if the reader leaves its arguments alone when it gets a null element.
  QString zvolena = QStringLiteral("x");
  NactiNastaveniTiskarnyZadanky(QStringLiteral("DESK16_OB"), QDomElement(), naVychozi, zvolena);
  EXPECT_TRUE(naVychozi);
  EXPECT_TRUE(zvolena.isEmpty());
}

TEST_F(SpolecnyTiskSuite, TheDefaultTemplateElseTheFallbackWithTheOffsets) {
  // The general referral's default is its blank-paper edition.
  const TRec_Zadanky z = radek(QStringLiteral("DESK16_OB"), ob());
  ASSERT_TRUE(VytiskniZadanku(z, pacientKarty(), {}, nullptr));
  EXPECT_EQ(ulohy.at(0).sestava.nazev, QStringLiteral("Poukaz na vyšetření/ošetření"));
  EXPECT_TRUE(textyUlohy(ulohy[0])[0].contains(QStringLiteral("POUKAZ NA VYŠETŘENÍ / OŠETŘENÍ")));
  // textyUlohy() puts a line break between items, so this pattern matches only when each digit is
  // an item of its own.
  EXPECT_TRUE(textyUlohy(ulohy[0])[0].contains(QStringLiteral("8\n5\n5\n1\n0\n1\n1\n2\n3"))) << "the insured number in boxes";
  // Without a default the type's fallback prints: the plain template.
  zadnaVychozi(QStringLiteral("DESK16_OB"));
  // Emptied so that index 0 is the job of the next print, not the one checked above.
  ulohy.clear();
  ASSERT_TRUE(VytiskniZadanku(z, pacientKarty(), {}, nullptr));
  EXPECT_TRUE(textyUlohy(ulohy.at(0))[0].contains(QStringLiteral("85 51 01 / 123")));
  // A copy, not a reference: the job it comes from is destroyed by the clear() below, and the
  // position is still needed for the comparison.
  const QRectF bez = ulohy[0].sestava.strany[0].polozky[0].r;
  // The offsets of the template move the page 5 mm right and 3 mm up.
  for (TRadekKatalogu &r : MD_TiskoveSablony())
    if (r.id == ZalozniSablonaZadanky(QStringLiteral("DESK16_OB"))) {
      // The row belongs to the fallback template that has just printed, so the same item of the
      // same page is compared and the difference is the offset alone.
      r.levyOkraj = 5;
      r.horniOkraj = -3;
    }
  ulohy.clear();
  ASSERT_TRUE(VytiskniZadanku(z, pacientKarty(), {}, nullptr));
  const QRectF s = ulohy.at(0).sestava.strany[0].polozky[0].r;
  EXPECT_NEAR(s.left() - bez.left(), 5, 0.01);
  EXPECT_NEAR(s.top() - bez.top(), -3, 0.01);
}

TEST_F(SpolecnyTiskSuite, BoxedCharactersPadAndCut) {
  QMap<QString, QVariant> p;
  NastavZnakovePromenneReportu(p, QStringLiteral("cisPojist"), QStringLiteral("855101123"));
  // Ten entries, so the function adds just the numbered names and not the plain cisPojist.
  EXPECT_EQ(p.size(), 10);
  EXPECT_EQ(p.value(QStringLiteral("cisPojist_01")).toString(), QStringLiteral("8"));
  EXPECT_EQ(p.value(QStringLiteral("cisPojist_09")).toString(), QStringLiteral("3"));
  // The ninth digit is the last one, and the tenth box gets a space, not an empty string.
  EXPECT_EQ(p.value(QStringLiteral("cisPojist_10")).toString(), QStringLiteral(" "));
  // The same map is filled again. Of twelve characters the first ten are kept, so box 10 changes
  // from the space to "0" and the final "1" and "2" are dropped.
  NastavZnakovePromenneReportu(p, QStringLiteral("cisPojist"), QStringLiteral("123456789012"));
  EXPECT_EQ(p.value(QStringLiteral("cisPojist_10")).toString(), QStringLiteral("0"));
}

TEST_F(SpolecnyTiskSuite, NothingPrintedIsToldAndReturned) {
  // The two types without a fallback and without a default template.
  for (const char *typ : {"DESK16_BAK1", "DESK16_OPT"}) {
    zadnaVychozi(QString::fromLatin1(typ));
    zpravy.clear();
    EXPECT_FALSE(VytiskniZadanku(radek(QString::fromLatin1(typ), QStringLiteral("<Zadanka/>")), pacientKarty(), {}, nullptr));
    EXPECT_EQ(texty(QStringLiteral("Tisk žádanky")).size(), 1) << typ;
    // Only the beginning is compared, so the text after this sentence may change freely.
    EXPECT_TRUE(texty(QStringLiteral("Tisk žádanky")).value(0).startsWith(
        QStringLiteral("Pro žádanku „%1“ není k dispozici tisková šablona.").arg(NazevTypuZadanky(QString::fromLatin1(typ)))));
  }
  EXPECT_TRUE(tisky.empty());
  // A content that cannot be read names the request and its date.
  zpravy.clear();
  EXPECT_FALSE(VytiskniZadanku(radek(QStringLiteral("DESK16_TRANS"), QStringLiteral("<Zadanka><dojde>x</dojde></Zadanka>"),
                                     TDateTime::fromDate(2025, 3, 20)),
                               pacientKarty(), {}, nullptr));
  // Comparing the whole list also proves that exactly one message was shown.
  EXPECT_EQ(texty(QStringLiteral("Tisk žádanky")),
            QStringList{QStringLiteral("Žádanku „Příkaz ke zdravotnímu transportu“ ze dne 20.3.2025 nelze přečíst: prvek „dojde“ "
                                       "nemá logickou hodnotu („x“).\n\nŽádanka nebyla vytištěna.")});
  // A user template marked default that is no template.
  const QUuid id = QUuid::createUuid();
  sql("insert into TiskoveSablony (id, formular, jmeno, tiskovaSablona) values (?, 'DESK16_OB', 'Rozbitá', ?)", {id, QByteArray("<x/>")});
  // The catalogue has to be reloaded before the loop below, which can mark the inserted row as
  // default only once it is among the loaded rows. The other rows of the type lose their flag at
  // the same time.
  NactiTiskoveSablony();
  for (TRadekKatalogu &r : MD_TiskoveSablony())
    if (r.formular == u"DESK16_OB")
      r.vychoziSablona = r.id == id;
  zpravy.clear();
  EXPECT_FALSE(VytiskniZadanku(radek(QStringLiteral("DESK16_OB"), ob()), pacientKarty(), {}, nullptr));
  EXPECT_TRUE(texty(QStringLiteral("Tisk žádanky")).value(0).startsWith(
      QStringLiteral("Tiskovou šablonu žádanky „Poukaz na vyšetření/ošetření“ nelze použít:")));
  EXPECT_TRUE(tisky.empty());
  // The report object is global. A refused print must leave no variables in it.
  EXPECT_TRUE(HX_F_FastRep->FR_Report.Variables.isEmpty());
  // An unknown type prints nothing.
  EXPECT_FALSE(VytiskniZadanku(radek(QStringLiteral("DESK16_NIC"), ob()), pacientKarty(), {}, nullptr));
}

} // namespace
} // namespace hx::desk::zadanky::testing
