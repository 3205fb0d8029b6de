// Tests of the code pages, diacritics, splitting, joining, padding, trimming and hex helpers.
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QBuffer>

#include "tisk.h"

#include <gtest/gtest.h>

namespace {

using hx::text::KodovaStranka;

// The bytes of the 40 letters (áÁäÄčČďĎéÉěĚëËíÍľĽňŇóÓöÖřŘšŠťŤúÚůŮüÜýÝžŽ) in the published code pages.
constexpr unsigned char Win1250[40] = {0xE1, 0xC1, 0xE4, 0xC4, 0xE8, 0xC8, 0xEF, 0xCF, 0xE9, 0xC9,
                                       0xEC, 0xCC, 0xEB, 0xCB, 0xED, 0xCD, 0xBE, 0xBC, 0xF2, 0xD2,
                                       0xF3, 0xD3, 0xF6, 0xD6, 0xF8, 0xD8, 0x9A, 0x8A, 0x9D, 0x8D,
                                       0xFA, 0xDA, 0xF9, 0xD9, 0xFC, 0xDC, 0xFD, 0xDD, 0x9E, 0x8E};
constexpr unsigned char Cp852[40] = {0xA0, 0xB5, 0x84, 0x8E, 0x9F, 0xAC, 0xD4, 0xD2, 0x82, 0x90,
                                     0xD8, 0xB7, 0x89, 0xD3, 0xA1, 0xD6, 0x96, 0x95, 0xE5, 0xD5,
                                     0xA2, 0xE0, 0x94, 0x99, 0xFD, 0xFC, 0xE7, 0xE6, 0x9C, 0x9B,
                                     0xA3, 0xE9, 0x85, 0xDE, 0x81, 0x9A, 0xEC, 0xED, 0xA7, 0xA6};
// ë and Ë are not in Kamenický: they keep their Windows-1250 bytes.
constexpr unsigned char Kamenicky[40] = {0xA0, 0x8F, 0x84, 0x8E, 0x87, 0x80, 0x83, 0x85, 0x82, 0x90,
                                         0x88, 0x89, 0xEB, 0xCB, 0xA1, 0x8B, 0x8C, 0x9C, 0xA4, 0xA5,
                                         0xA2, 0x95, 0x94, 0x99, 0xA9, 0x9E, 0xA8, 0x9B, 0x9F, 0x86,
                                         0xA3, 0x97, 0x96, 0xA6, 0x81, 0x9A, 0x98, 0x9D, 0x91, 0x92};

QByteArray bajt(unsigned char b) { return QByteArray(1, char(b)); }

QByteArray bajty(std::initializer_list<unsigned char> b) {
  QByteArray v;
  for (unsigned char c : b)
    v.append(char(c));
  return v;
}

TEST(KodoveStranky, KazdePismenoVKazdeStrance) {
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(QString(QChar(hx::text::CeskaPismena[i])).toStdString());
    EXPECT_EQ(TextLatin2NaWin1250(bajt(Cp852[i])), bajt(Win1250[i]));
    EXPECT_EQ(TextWin1250NaLatin2(bajt(Win1250[i])), bajt(Cp852[i]));
    EXPECT_EQ(TextKamenickyNaWin1250(bajt(Kamenicky[i])), bajt(Win1250[i]));
    EXPECT_EQ(TextWin1250NaKamenicky(bajt(Win1250[i])), bajt(Kamenicky[i]));
    const QString pismeno(QChar(hx::text::CeskaPismena[i]));
    EXPECT_EQ(hx::text::dekoduj(bajt(Win1250[i]), KodovaStranka::Win1250), pismeno);
    EXPECT_EQ(hx::text::dekoduj(bajt(Cp852[i]), KodovaStranka::Latin2), pismeno);
    EXPECT_EQ(hx::text::zakoduj(pismeno, KodovaStranka::Win1250), bajt(Win1250[i]));
    EXPECT_EQ(hx::text::zakoduj(pismeno, KodovaStranka::Latin2), bajt(Cp852[i]));
    if (i != 12 && i != 13) {
      EXPECT_EQ(hx::text::dekoduj(bajt(Kamenicky[i]), KodovaStranka::Kamenicky), pismeno);
      EXPECT_EQ(hx::text::zakoduj(pismeno, KodovaStranka::Kamenicky), bajt(Kamenicky[i]));
    }
    EXPECT_EQ(TextBezDiakritiky(bajt(Win1250[i])), bajt(uchar(hx::text::CeskaPismenaBezDiakritiky[i])));
    EXPECT_EQ(ZnakBezDiakritiky(QChar(hx::text::CeskaPismena[i])), QChar(hx::text::CeskaPismenaBezDiakritiky[i]));
  }
}

TEST(KodoveStranky, OstatniBajtyZustavaji) {
  EXPECT_EQ(TextLatin2NaWin1250(bajty({0xA0, 0x9F, 0x85})), bajty({0xE1, 0xE8, 0xF9})); // á č ů
  EXPECT_EQ(TextKamenickyNaWin1250(bajty({0x87, 0x80, 0xEB})), bajty({0xE8, 0xC8, 0xEB}));
  // ASCII and bytes that are no Czech letter in the source page pass unchanged.
  const QByteArray ostatni = bajty({'A', 'z', '0', 0x20, 0x7F, 0xB0, 0xFF});
  EXPECT_EQ(TextLatin2NaWin1250(ostatni), ostatni);
  EXPECT_EQ(TextKamenickyNaWin1250(ostatni), ostatni);
  QByteArray naMiste = bajty({'K', 0xA0, 0x9F});
  PrevedLatin2NaWin1250(naMiste);
  EXPECT_EQ(naMiste, bajty({'K', 0xE1, 0xE8}));
  EXPECT_EQ(TextLatin2NaWin1250(QByteArray()), QByteArray());
}

TEST(KodoveStranky, UnicodeTamAZpet) {
  const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy; ĽŠČŤŽÝÁÍÉ ÚÔ");
  for (auto stranka : {KodovaStranka::Win1250, KodovaStranka::Latin2}) {
    EXPECT_EQ(hx::text::dekoduj(hx::text::zakoduj(text, stranka), stranka), text);
  }
  // Every byte of Windows-1250 survives a reading and writing, the undefined ones included.
  QByteArray vse;
  for (int b = 0; b < 256; ++b)
    vse.append(char(b));
  EXPECT_EQ(hx::text::zakoduj(hx::text::dekoduj(vse, KodovaStranka::Win1250), KodovaStranka::Win1250), vse);
  EXPECT_EQ(hx::text::zakoduj(hx::text::dekoduj(vse, KodovaStranka::Latin2), KodovaStranka::Latin2), vse);
  EXPECT_EQ(hx::text::zakoduj(QStringLiteral("€ł→😀"), KodovaStranka::Win1250), bajty({0x80, 0xB3, '?', '?'}));
  // Appended to bytes already there, line after line, the same bytes as the whole text coded at once.
  QByteArray soubor("A\r\n");
  hx::text::pripojZakodovane(QStringLiteral("€ł→😀"), KodovaStranka::Win1250, soubor);
  hx::text::pripojZakodovane(QString(), KodovaStranka::Win1250, soubor);
  hx::text::pripojZakodovane(text, KodovaStranka::Win1250, soubor);
  EXPECT_EQ(soubor, "A\r\n" + hx::text::zakoduj(QStringLiteral("€ł→😀") + text, KodovaStranka::Win1250));
  // A letter past ASCII, a pair of surrogates split at any place among eight characters of ASCII, and ASCII after it.
  for (int pred = 0; pred <= 17; ++pred) {
    const QString a(pred, QLatin1Char('a'));
    EXPECT_EQ(hx::text::zakoduj(a + QStringLiteral("ž😀€") + QString(9, QLatin1Char('b')), KodovaStranka::Win1250),
              QByteArray(pred, 'a') + bajty({0x9E, '?', 0x80}) + QByteArray(9, 'b'))
        << pred;
    EXPECT_EQ(hx::text::zakoduj(a + QChar(0xD83D) + QStringLiteral("cdefghij"), KodovaStranka::Win1250),
              QByteArray(pred, 'a') + "?cdefghij")
        << pred;
  }
  // Kamenický draws boxes from 0xB0 on, as code page 437 does.
  EXPECT_EQ(hx::text::dekoduj(bajty({0xC4, 0xB3, 0xDB}), KodovaStranka::Kamenicky), QStringLiteral("─│█"));
}

TEST(Diakritika, Text) {
  EXPECT_EQ(TextBezDiakritiky(QStringLiteral("Žluťoučký kůň")), QStringLiteral("Zlutoucky kun"));
  EXPECT_EQ(TextBezDiakritiky(QStringLiteral("ĺôŕ")), QStringLiteral("ĺôŕ"));
  EXPECT_EQ(TextBezDiakritiky(hx::text::zakoduj(QStringLiteral("Žluťoučký kůň"), KodovaStranka::Win1250)),
            QByteArray("Zlutoucky kun"));
}

TEST(Rozdeleni, RozdelText) {
  struct Pripad {
    const char *text;
    const char *oddelovac;
    bool prazdne;
    QStringList ocekavane;
  };
  const Pripad pripady[] = {
      {"a,,b", ",", true, {"a", "", "b"}},
      {"a,,b", ",", false, {"a", "b"}},
      {"a,", ",", true, {"a", ""}},
      {"a,", ",", false, {"a"}},
      {",a", ",", true, {"", "a"}},
      {"", ",", true, {}},
      {"a; b;;c", ";", false, {"a", " b", "c"}},
      {"a<>b<>", "<>", true, {"a", "b", ""}},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.text);
    QStringList seznam{QStringLiteral("staré")};
    RozdelText(QString::fromUtf8(p.text), QString::fromUtf8(p.oddelovac), seznam, p.prazdne);
    EXPECT_EQ(seznam, p.ocekavane);
  }
  EXPECT_EQ(ZjistiTextPred(QStringLiteral("ab-cd-e"), QStringLiteral("-")), QStringLiteral("ab"));
  EXPECT_EQ(ZjistiTextZa(QStringLiteral("ab-cd-e"), QStringLiteral("-")), QStringLiteral("cd-e"));
  EXPECT_EQ(ZjistiTextZa(QStringLiteral("abc"), QStringLiteral("-")), QStringLiteral("abc"));
  EXPECT_EQ(ZjistiTextPred(QStringLiteral("abc"), QStringLiteral("-")), QStringLiteral("abc"));
}

TEST(Rozdeleni, Spojovani) {
  const QStringList texty{QStringLiteral("a"), QString(), QStringLiteral("b")};
  EXPECT_EQ(SpojTexty(texty, QStringLiteral(", ")), QStringLiteral("a, b"));
  EXPECT_EQ(SpojTexty(texty, QStringLiteral(", "), true), QStringLiteral("a, , b"));
  EXPECT_EQ(SpojRadkySeznamu(texty, QStringLiteral("\n")), QStringLiteral("a\nb"));
  EXPECT_EQ(SpojDvaTexty(QString(), QStringLiteral("b"), QStringLiteral(" ")), QStringLiteral("b"));
  EXPECT_EQ(SpojDvaTexty(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" ")), QStringLiteral("a b"));
  QStringList s;
  PridejNeprazdny(s, QString());
  PridejNeprazdny(s, QStringLiteral("x"));
  EXPECT_EQ(s, QStringList{QStringLiteral("x")});
}

TEST(Rozdeleni, PripojSeznamKeZprave) {
  QStringList radky;
  for (int i = 1; i <= 12; ++i)
    radky << QStringLiteral("ř%1").arg(i);
  QString ocekavane = QStringLiteral("Chyby:\n\nř1");
  for (int i = 2; i <= 10; ++i)
    ocekavane += QStringLiteral("\nř%1").arg(i);
  ocekavane += QStringLiteral("\n...");
  EXPECT_EQ(PripojSeznamKeZprave(QStringLiteral("Chyby:"), radky), ocekavane);
  EXPECT_EQ(PripojSeznamKeZprave(QStringLiteral("Chyby:"), radky.mid(0, 10)), ocekavane.chopped(4));
  EXPECT_EQ(PripojSeznamKeZprave(QStringLiteral("Z"), {}), QStringLiteral("Z"));
}

TEST(Upravy, DoplnMezeramiAOrezani) {
  EXPECT_EQ(DoplnMezerami(QStringLiteral("12"), 5, QStringLiteral("R")), QStringLiteral("   12"));
  EXPECT_EQ(DoplnMezerami(QStringLiteral("12"), 5), QStringLiteral("12   "));
  EXPECT_EQ(DoplnMezerami(QStringLiteral("123456"), 5, QStringLiteral("R")), QStringLiteral("12345"));
  EXPECT_EQ(DoplnMezerami(QByteArray("ab"), 3, QStringLiteral("R")), QByteArray(" ab"));
  EXPECT_EQ(DoplnMezerami(QString(), 2), QStringLiteral("  "));
  EXPECT_EQ(VelkePrvniPismeno(QStringLiteral("čtvrtek")), QStringLiteral("Čtvrtek"));
  EXPECT_EQ(OrizniZnakVlevo(QStringLiteral("00120"), QLatin1Char('0')), QStringLiteral("120"));
  EXPECT_EQ(OrizniZnakVpravo(QStringLiteral("00120"), QLatin1Char('0')), QStringLiteral("0012"));
  EXPECT_EQ(OrizniZnak(QStringLiteral("00120"), QLatin1Char('0')), QStringLiteral("12"));
  EXPECT_EQ(OrizniBileZnaky(QStringLiteral("\t \r\nab c\n ")), QStringLiteral("ab c"));
  EXPECT_EQ(OrizniBileZnakyVlevo(QStringLiteral(" \tab ")), QStringLiteral("ab "));
  EXPECT_EQ(OrizniBileZnakyVpravo(QStringLiteral(" ab\r\n")), QStringLiteral(" ab"));
  EXPECT_EQ(OdstranZnak(QStringLiteral("1 234 5"), QLatin1Char(' ')), QStringLiteral("12345"));
  EXPECT_EQ(OdstranText(QStringLiteral("aabbb"), QStringLiteral("ab")), QStringLiteral("b"));
}

TEST(Bajty, HexAStream) {
  QByteArray vse;
  for (int b = 0; b < 256; ++b)
    vse.append(char(b));
  const QString hex = PrevedRetezecNaHex(vse);
  EXPECT_EQ(hex.size(), 512);
  EXPECT_TRUE(hex.startsWith(QStringLiteral("000102")));
  EXPECT_TRUE(hex.endsWith(QStringLiteral("FDFEFF")));
  EXPECT_EQ(PrevedHexNaRetezec(hex), vse);
  EXPECT_EQ(PrevedHexNaRetezec(QStringLiteral("0aFf")), bajty({0x0A, 0xFF}));
  EXPECT_EQ(PrevedHexNaRetezec(QStringLiteral("41G242")), QByteArray("A"));

  auto stream = PrevedRetezecNaStream(QByteArray("obsah"));
  EXPECT_EQ(stream->pos(), 5);
  EXPECT_EQ(PrevedStreamNaRetezec(*stream), QByteArray("obsah"));
}

} // namespace
