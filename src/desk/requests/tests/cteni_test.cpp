// The reader's rules over tables of element texts: Booleans strict and lenient, dates in both forms, missing,
// empty and unknown elements, the spectacles' lens values, older documents, and the documents it refuses.
#include "desk/requests/zadanky_xml.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace hx::desk::zadanky {
namespace {

QString obal(const QString &prvky, const QString &deklarace = QStringLiteral(
                                       "<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?>")) {
  return deklarace + QStringLiteral("<Zadanka>") + prvky + QStringLiteral("</Zadanka>");
}

TDateTime den(int d, int m, int r) { return TDateTime::fromDate(QDate(r, m, d)); }

TEST(CteniZadanky, BooleansAreStrictExceptWhereTheTypeReadsThemLeniently) {
  struct Pripad {
    const char *text;
    std::optional<bool> prisne; ///< nothing: the strict reader refuses the document
    bool volne;
  };
  const Pripad pripady[] = {{"true", true, true},   {"TRUE", true, true},  {"True", true, true},  {"false", false, false},
                            {"1", true, true},      {"0", false, false},   {"-1", true, true},    {" true ", true, true},
                            {"x", std::nullopt, false}, {"ano", std::nullopt, false}, {"", false, false}};
  for (const Pripad &p : pripady) {
    const QString t = QString::fromUtf8(p.text);
    const QString k = obal(QStringLiteral("<datZad>7.1.2025</datZad><konsVys>%1</konsVys>").arg(t));
    if (p.prisne) {
      EXPECT_EQ(NactiZadankuXML_DESK16_K(k).konsVys, *p.prisne) << p.text;
    } else {
      try {
        NactiZadankuXML_DESK16_K(k);
        ADD_FAILURE() << p.text << " read";
      } catch (const EHX_Zadanka &e) {
        EXPECT_EQ(e.zprava(), QStringLiteral("Žádanku „Poukaz na vyšetření/ošetření K“ ze dne 7.1.2025 nelze přečíst: prvek "
                                             "„konsVys“ nemá logickou hodnotu („%1“).")
                                  .arg(t));
      }
    }
    EXPECT_EQ(NactiZadankuXML_DESK16_SCHV(obal(QStringLiteral("<proPacienta>%1</proPacienta>").arg(t))).proPacienta, p.volne)
        << p.text;
    EXPECT_EQ(NactiZadankuXML_DESK16_ORT(obal(QStringLiteral("<trvala>%1</trvala>").arg(t))).trvala, p.volne) << p.text;
    EXPECT_EQ(NactiZadankuXML_DESK16_OP(obal(QStringLiteral("<mobilitaPlna>%1</mobilitaPlna>").arg(t))).mobilitaPlna, p.volne);
    EXPECT_EQ(NactiZadankuXML_DESK16_DP(obal(QStringLiteral("<vPeciOsSluzbyNe>%1</vPeciOsSluzbyNe>").arg(t))).vPeciOsSluzbyNe,
              p.volne);
  }
}

TEST(CteniZadanky, DatesTimesAndNumbersInTheirFixedForms) {
  struct Pripad {
    const char *text;
    TDateTime datum;
  };
  const Pripad data[] = {{"7.1.2025", den(7, 1, 2025)},  {"07.01.2025", den(7, 1, 2025)}, {" 7.1.2025 ", den(7, 1, 2025)},
                         {"31.12.9999", den(31, 12, 9999)}, {"2025-01-07", {}},            {"7/1/2025", {}},
                         {"32.1.2025", {}},                {"7.1.25", {}},                 {"7.1.2025 10:00:00", {}},
                         {"neděle", {}}};
  for (const Pripad &p : data)
    EXPECT_EQ(NactiZadankuXML_DESK16_OB(obal(QStringLiteral("<datZad>%1</datZad>").arg(QString::fromUtf8(p.text)))).datZad, p.datum)
        << p.text;

  const std::pair<const char *, const char *> hodiny[] = {{"7:05:00", "07:05"}, {"07:05", "07:05"}, {"23:59:59", "23:59"},
                                                          {"0:00:00", "00:00"}, {"24:00", ""},      {"7.05", ""},
                                                          {"", ""}};
  for (const auto &[text, hodina] : hodiny)
    EXPECT_EQ(HodinaZadanky(NactiZadankuXML_DESK16_TRANS(obal(QStringLiteral("<hodina>%1</hodina>").arg(QLatin1String(text)))).hodina),
              QLatin1String(hodina))
        << text;

  // Numbers read with a point; a text that is no number reads 0 outside the spectacles voucher.
  const auto z = NactiZadankuXML_DESK16_Z(obal(QStringLiteral("<hmotnost>75</hmotnost><vyska>vysoký</vyska>")));
  EXPECT_EQ(z.hmotnost, 75);
  EXPECT_EQ(z.vyska, 0);
  const auto o = NactiZadankuXML_DESK16_ORT(obal(QStringLiteral("<pocet>1.5</pocet><cena>150.25</cena><doplatek>1,5</doplatek>"
                                                                "<mesice>99999999999</mesice>")));
  EXPECT_EQ(o.pocet, 1.5);
  EXPECT_EQ(o.cena, Currency::fromUnits(150, 2500));
  EXPECT_EQ(o.doplatek, Currency()) << "a decimal comma is not the invariant form";
  EXPECT_EQ(o.mesice, 0) << "beyond the 32-bit range";
}

TEST(CteniZadanky, MissingEmptyAndUnknownElementsAndOlderDocuments) {
  // An older K request without the back side: the new fields are empty.
  const auto k = NactiZadankuXML_DESK16_K(obal(QStringLiteral("<typ>DESK16_K</typ><duvod>bolesti</duvod><dia/>"
                                                              "<oDia2></oDia2><cizi>x</cizi><hospitalizace/>")));
  EXPECT_EQ(k.typ, QStringLiteral("DESK16_K"));
  EXPECT_EQ(k.duvod, QStringLiteral("bolesti"));
  EXPECT_TRUE(k.dia.isEmpty());
  EXPECT_TRUE(k.oDia2.isEmpty());
  EXPECT_FALSE(k.hospitalizace);
  EXPECT_TRUE(k.anamneza.isEmpty());
  EXPECT_TRUE(k.datZad.isNull());
  // The first of two elements of one name counts; the order does not matter.
  const auto ob = NactiZadankuXML_DESK16_OB(obal(QStringLiteral("<poznamka>první</poznamka><typ>DESK16_OB</typ>"
                                                                "<poznamka>druhá</poznamka>")));
  EXPECT_EQ(ob.poznamka, QStringLiteral("první"));
  EXPECT_EQ(ob.typ, QStringLiteral("DESK16_OB"));
  // Line ends: CR LF comes back as LF (XML's own rule), a written CR stays.
  EXPECT_EQ(NactiZadankuXML_DESK16_OB(obal(QStringLiteral("<pozadovano>a\r\nb&#13;c</pozadovano>"))).pozadovano,
            QStringLiteral("a\nb\rc"));
}

TEST(CteniZadanky, SpectaclesReadLensValuesWithACommaOrAPointAndEverythingElseStrictly) {
  const std::pair<const char *, double> hodnoty[] = {{"-1,25", -1.25}, {"0,75", 0.75}, {"1.5", 1.5}, {"2", 2.0}, {"0", 0.0}};
  for (const auto &[text, h] : hodnoty) {
    const auto r = NactiZadankuXML_DESK16_OPT(obal(QStringLiteral("<dalkaPraveOko_sferaDioptrie>%1</dalkaPraveOko_sferaDioptrie>"
                                                                  "<blizkoLeveOko_cylindrDp>%1</blizkoLeveOko_cylindrDp>")
                                                       .arg(QLatin1String(text))));
    EXPECT_EQ(r.dalkaPraveOko.sferaDioptrie, h) << text;
    EXPECT_EQ(r.blizkoLeveOko.cylindrDp, h) << text;
  }
  for (const char *spatne : {"<dalkaLeveOko_prismaDp>abc</dalkaLeveOko_prismaDp>", "<dalkaLeveOko_cylindrOsa>1,5</dalkaLeveOko_cylindrOsa>",
                             "<absorpcniVrstva>40000</absorpcniVrstva>", "<obruba>ano</obruba>"}) {
    EXPECT_THROW(NactiZadankuXML_DESK16_OPT(obal(QString::fromUtf8(spatne))), EHX_Zadanka) << spatne;
  }
  // The date of issue is read as everywhere else.
  EXPECT_TRUE(NactiZadankuXML_DESK16_OPT(obal(QStringLiteral("<datZad>včera</datZad>"))).datZad.isNull());
}

TEST(CteniZadanky, DocumentsThatCannotBeReadAreRefusedWithTheirReason) {
  const std::pair<QString, const char *> spatne[] = {
      {QString(), "obsah je prázdný"},
      {QStringLiteral("   "), "obsah je prázdný"},
      {QStringLiteral("<Zadanka><typ>DESK16_OB</typ>"), "obsah není platný dokument XML (řádek 1, sloupec "},
      {QStringLiteral("<Zadanka><typ>a</typ></Zadanka><x/>"), "obsah není platný dokument XML"},
      {QStringLiteral("<Recept><typ>DESK16_OB</typ></Recept>"), "kořenem obsahu není prvek „Zadanka“, ale „Recept“"},
      {QStringLiteral("<Zadanka><pacient><jmeno>Jan</jmeno></pacient></Zadanka>"), "obsah není platný dokument XML"},
      {QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE Zadanka [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                      "<Zadanka><pacient>&b;</pacient></Zadanka>"),
       "obsah nesmí mít definici typu dokumentu"},
      {QStringLiteral("<Zadanka><pacient>&nejaka;</pacient></Zadanka>"), "obsah není platný dokument XML"},
      {QStringLiteral("<Zadanka><pacient>") + QString(MaxDelkaObsahu, QLatin1Char('a')) + QStringLiteral("</pacient></Zadanka>"),
       "obsah je delší než 1048576 znaků"},
  };
  for (const auto &[dokument, duvod] : spatne) {
    try {
      NactiZadankuXML_DESK16_OB(dokument);
      ADD_FAILURE() << duvod << ": read";
    } catch (const EHX_Zadanka &e) {
      EXPECT_TRUE(e.duvod().startsWith(QString::fromUtf8(duvod))) << e.duvod().toStdString();
      EXPECT_EQ(e.typ(), QStringLiteral("DESK16_OB"));
    }
  }
  // The date of a document that cannot be read comes from its row, and the message names it.
  try {
    NactiZadankuXML_DESK16_TRANS(QStringLiteral("<Zadanka><dojde>x"));
    ADD_FAILURE();
  } catch (EHX_Zadanka &e) {
    EXPECT_TRUE(e.datZad().isNull());
    e.doplnDatum(TDateTime::fromDateTime(QDate(2025, 3, 20), QTime(8, 0)));
    EXPECT_TRUE(e.zprava().startsWith(QStringLiteral("Žádanku „Příkaz ke zdravotnímu transportu“ ze dne 20.3.2025 nelze přečíst: ")));
  }
}

TEST(CteniZadanky, TheDeclaredEncodingIsIgnoredForTheTextOfTheColumn) {
  const QString d = QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?>\r\n<Zadanka>"
                                   "<pacient>Žluťoučký kůň Řehoř 😀</pacient></Zadanka>\r\n");
  EXPECT_EQ(NactiZadankuXML_DESK16_OB(d).pacient, QStringLiteral("Žluťoučký kůň Řehoř 😀"));
  EXPECT_EQ(NactiZadankuXML_DESK16_OB(obal(QStringLiteral("<pacient>Ř</pacient>"), QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")))
                .pacient,
            QStringLiteral("Ř"));
  // A text that XML cannot carry is left out by the writer, so that the document always reads.
  TRec_Zadanka_DESK16_OB r;
  r.poznamka = QStringLiteral("a\x01" "b\tc");
  EXPECT_EQ(NactiZadankuXML_DESK16_OB(VytvorZadankuXML_DESK16_OB(r)).poznamka, QStringLiteral("ab\tc"));
}

TEST(CteniZadanky, PhysiotherapyMergesTheNameOfAnEarlierEditionIntoTheDescription) {
  const auto r = NactiZadankuXML_DESK16_FT(obal(QStringLiteral("<kod1>21221</kod1><naz1>LTV</naz1><popis1>10x</popis1>"
                                                               "<naz2>Masáž</naz2><popis3>jen popis</popis3>")));
  EXPECT_EQ(r.popis1, QStringLiteral("LTV 10x"));
  EXPECT_EQ(r.naz1, QStringLiteral("LTV"));
  EXPECT_EQ(r.popis2, QStringLiteral("Masáž"));
  EXPECT_EQ(r.popis3, QStringLiteral("jen popis"));
  EXPECT_TRUE(r.popis4.isEmpty());
}

TEST(CteniZadanky, TheTypeOfARowDecidesItsReader) {
  EXPECT_NO_THROW(OverObsahZadanky(QStringLiteral("DESK16_SCHV"), obal(QStringLiteral("<proPacienta>x</proPacienta>"))));
  EXPECT_THROW(OverObsahZadanky(QStringLiteral("DESK16_K"), obal(QStringLiteral("<konsVys>x</konsVys>"))), EHX_Zadanka);
  EXPECT_THROW(OverObsahZadanky(QStringLiteral("DESK16_NIC"), obal({})), EHX_Zadanka);
}

} // namespace
} // namespace hx::desk::zadanky
