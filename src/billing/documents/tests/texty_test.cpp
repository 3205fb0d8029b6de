// The editor's box texts without the window: a header's fields, other diagnoses, compensations and number as box
// texts and read back, and a line row's dates, times, quantities, prices and tooth location.
#include "billing/documents/texty_dokladu.h"

#include <QtCore/QHash>
#include <QtCore/QObject>

#include <gtest/gtest.h>

using namespace hx::doklady;

namespace {

// Turns the list of box texts into a lookup by box name. If a name came twice the later text would
// win, and a missing name reads as an empty string, so absence has to be tested with contains().
QHash<QString, QString> mapa(const QList<TTextPole> &texty) {
  QHash<QString, QString> m;
  for (const auto &[nazev, text] : texty)
    m.insert(nazev, text);
  return m;
}

TEST(TextyDokladu, ZahlaviTamAZpet) {
  TDokladEditoru d;
  d.hlavicka.dokl = 1234567;
  d.hlavicka.icp = QStringLiteral("12345678");
  d.hlavicka.dia = QStringLiteral("J06");
  d.hlavicka34.spz = QStringLiteral("1AB2345");
  d.hlavicka34.odjezd = TDateTime::fromTime(QTime(7, 30));
  d.hlavicka34.datTrans = TDateTime::fromDate(2026, 3, 2);
  d.ostatniDiagnozy = {QStringLiteral("A01")};
  d.nahrady = {QStringLiteral("H1"), QStringLiteral("H2")};
  // Box names end in the document type, so with type "34" the first other diagnosis is E_ODia1
  // plus 34, giving E_ODia134.
  QHash<QString, QString> m = mapa(textyZahlavi(d, QStringLiteral("34")));
  EXPECT_EQ(m.value(QStringLiteral("E_Dokl34")), QStringLiteral("1234567"));
  EXPECT_EQ(m.value(QStringLiteral("E_ICP34")), QStringLiteral("12345678"));
  EXPECT_EQ(m.value(QStringLiteral("E_Spz34")), QStringLiteral("1AB2345"));
  EXPECT_EQ(m.value(QStringLiteral("E_Odjezd34")), QStringLiteral("07:30"));
  EXPECT_EQ(m.value(QStringLiteral("E_DatTrans34")), QStringLiteral("02.03.2026"));
  EXPECT_EQ(m.value(QStringLiteral("E_ODia134")), QStringLiteral("A01"));
  // One other diagnosis was set, so the second box has no text. value() would give the same for a
  // box that is missing.
  EXPECT_EQ(m.value(QStringLiteral("E_ODia234")), QString());
  EXPECT_EQ(m.value(QStringLiteral("E_Nahrady34")), QStringLiteral("H1,H2"));
  // A box of another type is none of the type's.
  EXPECT_FALSE(m.contains(QStringLiteral("E_IndSkupina34")));

  // The typed other diagnoses are trimmed and in capitals; the number is never read from its box.
  m.insert(QStringLiteral("E_ODia134"), QStringLiteral(" b02 "));
  m.insert(QStringLiteral("E_Dokl34"), QStringLiteral("7"));
  // Reading starts from an untouched document, so the number 0 checked below shows that the 7
  // typed into E_Dokl34 was passed over.
  TDokladEditoru precteny;
  prectiZahlavi(precteny, QStringLiteral("34"), [&](const QString &nazev) { return m.value(nazev); });
  EXPECT_EQ(precteny.hlavicka.dokl, 0);
  EXPECT_EQ(precteny.hlavicka.icp, d.hlavicka.icp);
  EXPECT_EQ(precteny.hlavicka.dia, d.hlavicka.dia);
  EXPECT_EQ(precteny.hlavicka34.spz, d.hlavicka34.spz);
  EXPECT_EQ(precteny.hlavicka34.odjezd, d.hlavicka34.odjezd);
  EXPECT_EQ(precteny.hlavicka34.datTrans, d.hlavicka34.datTrans);
  // A list of exactly one entry also shows that empty diagnosis boxes are skipped and add no empty
  // strings.
  EXPECT_EQ(precteny.ostatniDiagnozy, QStringList{QStringLiteral("B02")});
}

TEST(TextyDokladu, RadekTamAZpet) {
  QObject vlastnik;
  TTabulkyEditoru tabulky(&vlastnik);
  struct Pripad {
    const char *tabulka, *typ, *box, *text, *pole;
    QVariant hodnota;
  };
  // Each case names one box and one field. The text must be in the exact form the editor writes,
  // such as three decimals for the quantity "1.500" and two for the price "12.30", because it is
  // compared again after the way back.
  const Pripad pripady[] = {
      {"MD_Leciva03s", "03s", "E_RMno", "1.500", "mno", 1.5},
      {"MD_Leciva03s", "03s", "E_RCena", "12.30", "cena", 12.3},
      {"MD_Leciva03s", "03s", "E_RDat", "02.03.2026", "datLec", QDateTime(QDate(2026, 3, 2), QTime())},
      {"MD_Leciva03s", "03s", "E_RLok", "25", "lok", QStringLiteral("25")},
      {"MD_Vykony36", "36", "E_ROdjezd", "08:15", "odjezd", TDateTime::fromTime(QTime(8, 15)).toDateTime()},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.box);
    const QString typ = QString::fromLatin1(p.typ), box = QString::fromLatin1(p.box) + typ;
    QSqlRecord r = tabulky.tabulka(QString::fromLatin1(p.tabulka))->prazdnyRadek();
    // The reader asks for the row's boxes by name. Only the box under test answers with text, the
    // others are empty, so a failure points to one conversion.
    r = prectiRadek(r, typ, [&](const QString &nazev) { return nazev == box ? QString::fromLatin1(p.text) : QString(); });
    EXPECT_EQ(r.value(QString::fromLatin1(p.pole)), p.hodnota);
    EXPECT_EQ(mapa(textyRadku(r, typ)).value(box), QString::fromLatin1(p.text));
    // For "25" the reader also splits the location into its own fields, kva "2" and zub "5".
    if (qstrcmp(p.pole, "lok") == 0) {
      // The location is the tooth's quadrant and number.
      EXPECT_EQ(r.value(QStringLiteral("kva")).toString(), QStringLiteral("2"));
      EXPECT_EQ(r.value(QStringLiteral("zub")).toString(), QStringLiteral("5"));
    }
  }
}

} // namespace
