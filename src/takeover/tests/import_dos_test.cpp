// The writing steps of the DOS take-over against the real database.
#include "takeover/import_dos.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "takeover/chyby_prevodu.h"
#include "testing/pacienti.h"
#include "testing/pgtest.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

namespace hx::prevzeti {
namespace {

// Each test opens a transaction, calls the steps within it and rolls it back at the end, so the
// rows it adds do not reach the next test and no clearing is needed.
class ImportDos : public hx::testing::DatabaseSuite {};

// Key in columns 1 to 10, name in 11 to 60, text from 61. leftJustified pads but does not cut, so
// a longer key or name would push the text to the right.
QByteArray vzor(const QByteArray &klavesa, const QByteArray &nazev, const QByteArray &text) {
  QByteArray r = klavesa.leftJustified(10, ' ') + nazev.leftJustified(50, ' ') + text;
  return r;
}

TEST_F(ImportDos, VzoryStejnehoNazvuSeNepisouZnovu) {
  QSqlDatabase spojeni = db();
  ASSERT_TRUE(spojeni.transaction());
  // The template already there belongs to another workplace, and its name still keeps F2 from
  // being written: names are compared across workplaces.
  hx::data::spust(spojeni, QStringLiteral("insert into TextoveVzory (platnost, kod_prac, nazev) values (1, 'JINE', 'Existujici')"));
  // Code page 852: "Řez" (0xFC 0x65 0x7A) and "čistý" decide it.
  const QList<QByteArray> radky = {vzor("F1", "\xfc\x65z", "\x9fist\xec text"), vzor("F2", "Existujici", "x"),
                                   vzor("F3", "\xfc\x65z", "podruhe")};
  // One of three is written: F2 has the name of an existing template and F3 the name of F1 from
  // the same file. The workplace is passed with trailing blanks and stored without them.
  EXPECT_EQ(ImportVzoru(spojeni, radky, QStringLiteral("PRAC1     "), TDateTime::fromDate(2026, 12, 17)), 1);
  QSqlQuery q = hx::data::spust(
      spojeni, QStringLiteral("select klavesa, kod_prac, textVzor, datUprava, platnost from TextoveVzory where nazev = ?"),
      {QStringLiteral("Řez")});
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("F1"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("PRAC1"));
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("čistý text"));
  EXPECT_EQ(q.value(3).toDateTime().date(), QDate(2026, 12, 17));
  EXPECT_EQ(q.value(4).toInt(), 1);
  EXPECT_FALSE(q.next()) << "the second template of the same name is skipped";
  spojeni.rollback();
}

/// A "medpac" line: birth number, insurer, name, date of birth, insurance number.
QByteArray pacient(const QByteArray &rc, const QByteArray &poj, const QByteArray &jmeno, const QByteArray &datNar,
                   const QByteArray &cisPojist = {}) {
  // The widths add up to the columns of the file: 6 + 10 + 30 puts the insurer at 47, the name
  // after one blank at 51, the date of birth at 81 and the insurance number at 89.
  QByteArray r = QByteArray(6, '0') + rc.leftJustified(10, ' ') + QByteArray(30, ' ') + poj.leftJustified(3, ' ') +
                 ' ' + jmeno.leftJustified(30, ' ') + datNar.leftJustified(8, ' ') + cisPojist.leftJustified(10, ' ');
  return r;
}

// Meant for count queries, which give a row in any case; the result of next() is not looked at.
int pocet(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty = {}) {
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  q.next();
  return q.value(0).toInt();
}

TEST_F(ImportDos, KartotekaNejnovejsiRokVyhravaAKartyPracoviste) {
  QSqlDatabase spojeni = db();
  ASSERT_TRUE(spojeni.transaction());
  QTemporaryDir adresar;
  ChybyPrevodu chyby(adresar.filePath(QStringLiteral("chyby.txt")));
  // Both years share this set, and that is what lets the newest year win: 2013 is read first and
  // marks its birth numbers, so 2012 finds them taken.
  RodnaCislaPrevodu videna;
  // A patient already here with a card at another workplace only, and one with a card at ours.
  const int jinde = hx::testing::VlozPacienta(spojeni, {.prijmeni = QStringLiteral("Puvodni"), .rodCis = QStringLiteral("7707070707")});
  hx::data::spust(spojeni, QStringLiteral("insert into KartotekaEvidence (pacId, pracoviste) values (?, 'JINE')"), {jinde});
  const int nasi = hx::testing::VlozPacienta(spojeni, {.prijmeni = QStringLiteral("Nas"), .rodCis = QStringLiteral("6606060606")});
  hx::data::spust(spojeni, QStringLiteral("insert into KartotekaEvidence (pacId, pracoviste) values (?, 'PRAC1')"), {nasi});

  // Eight lines, one for each way a line can go: a new patient, a blank name, the same number
  // again with a name, two without a birth number, one known with a card elsewhere, one known with
  // our card, and a date of birth too old.
  const QList<QByteArray> rok13 = {pacient("8001011234", "222", "Novak,Jan", "19800101", "8001011234"),
                                   pacient("9002022222", "111", "", "19900202"),
                                   pacient("9002022222", "111", "Pozdni Jmeno", "19900202"),
                                   pacient("", "111", "Bezrc Prvni", "19500505"),
                                   pacient("", "111", "Bezrc Druhy", "19500505"),
                                   pacient("7707070707", "111", "Jiny Nazev", "19770707"),
                                   pacient("6606060606", "111", "Nas Pacient", "19660606"),
                                   pacient("5505055555", "111", "Stary Pan", "18800101")};
  const QList<QByteArray> rok12 = {pacient("8001011234", "111", "Novak Starsi", "19800101", "1111111111")};
  const VysledekKartoteky v13 = ImportKartoteky(spojeni, rok13, QStringLiteral("PRAC1"), videna, chyby);
  const VysledekKartoteky v12 = ImportKartoteky(spojeni, rok12, QStringLiteral("PRAC1"), videna, chyby);
  // New are Novak, the first patient without a birth number and Stary Pan. The second one without
  // a number is skipped, since blanks count as a number already met.
  EXPECT_EQ(v13.novychPacientu, 3);
  // Counts just the card added for 7707070707, a patient known before. The cards made along with
  // the three new patients are not in it.
  EXPECT_EQ(v13.novychKaret, 1);
  EXPECT_TRUE(v13.chyby);
  EXPECT_EQ(v12.novychPacientu, 0) << "the 2012 line of a birth number met in 2013 is skipped whole";

  // Patient, insurance and card are joined, so the single row expected here also proves that there
  // is exactly one of each.
  QSqlQuery n = hx::data::spust(spojeni, QStringLiteral("select k.prijmeni, k.jmeno, k.kodPoj, k.import, p.kodPoj, "
                                                        "p.cisPojist, p.datz, e.pracoviste, e.pece from Kartoteka k "
                                                        "join KartotekaPojisteni p on p.pacId = k.id join "
                                                        "KartotekaEvidence e on e.pacId = k.id where k.rodCis = '8001011234'"));
  ASSERT_TRUE(n.next());
  EXPECT_EQ(n.value(0).toString(), QStringLiteral("Novak"));
  EXPECT_EQ(n.value(1).toString(), QStringLiteral("Jan"));
  // The line says 222; both the patient and the insurance get 205.
  EXPECT_EQ(n.value(2).toString(), QStringLiteral("205"));
  EXPECT_EQ(n.value(3).toInt(), 1);
  EXPECT_EQ(n.value(4).toString(), QStringLiteral("205"));
  EXPECT_EQ(n.value(5).toString(), QStringLiteral("8001011234"));
  // The line carries no beginning of the insurance, so this date is set by the import.
  EXPECT_EQ(n.value(6).toDateTime().date(), QDate(1992, 1, 1));
  EXPECT_EQ(n.value(7).toString(), QStringLiteral("PRAC1"));
  EXPECT_EQ(n.value(8).toString(), QStringLiteral("1"));
  EXPECT_FALSE(n.next());

  EXPECT_EQ(pocet(spojeni, QStringLiteral("select count(*) from Kartoteka where rodCis = '9002022222'")), 0)
      << "a blank name marks the birth number as met";
  EXPECT_EQ(pocet(spojeni, QStringLiteral("select count(*) from Kartoteka where prijmeni like 'Bezrc%'")), 1);
  // The card at JINE stays and one at PRAC1 is added.
  EXPECT_EQ(pocet(spojeni, QStringLiteral("select count(*) from KartotekaEvidence where pacId = ?"), {jinde}), 2);
  // A known patient gets the card but keeps the old surname; "Jiny Nazev" from the line is not
  // written.
  EXPECT_EQ(pocet(spojeni, QStringLiteral("select count(*) from Kartoteka where id = ? and prijmeni = 'Puvodni'"), {jinde}), 1);
  EXPECT_EQ(pocet(spojeni, QStringLiteral("select count(*) from KartotekaEvidence where pacId = ?"), {nasi}), 1);
  EXPECT_EQ(pocet(spojeni, QStringLiteral("select count(*) from Kartoteka where rodCis = '5505055555' and datNar is null")), 1);
  // The error file is outside the transaction, so its lines can be read after the rollback.
  spojeni.rollback();
  chyby.Zavri();
  QFile f(adresar.filePath(QStringLiteral("chyby.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The patients skipped because their number was met before leave no line, so there is one for
  // the blank name and one for the year 1880.
  EXPECT_EQ(f.readAll(), QByteArray("*Kartoteka* Rodn\xe9 \xe8\xedslo: 9002022222- chyb\xed jm\xe9no\r\n"
                                    "*Kartoteka* Rodn\xe9 \xe8\xedslo: 5505055555- chybn\xe9 dat. narozen\xed\r\n"));
}

TEST_F(ImportDos, RegistraceZnamychPacientuJednou) {
  QSqlDatabase spojeni = db();
  ASSERT_TRUE(spojeni.transaction());
  QTemporaryDir adresar;
  ChybyPrevodu chyby(adresar.filePath(QStringLiteral("chyby.txt")));
  const int pac = hx::testing::VlozPacienta(spojeni, {.prijmeni = QStringLiteral("Reg"), .rodCis = QStringLiteral("8001011234")});
  // The birth number is at column 7, the insurer at 17, the two dates at 20 and 28, the state at
  // 36, the document number at 37 and the last eight digits at 44.
  auto reg = [](const QByteArray &rc, const QByteArray &od, const QByteArray &do_, char stav) {
    return QByteArray(6, '0') + rc.leftJustified(10, ' ') + "111" + od + do_ + stav + "0000012" + "12345678";
  };
  // Just the first line can be written. The others are cancelled, of an unknown patient, with a
  // beginning in 1800, and with an end date cut off after the year.
  const QList<QByteArray> radky = {reg("8001011234", "20050101", "99999999", '+'),
                                   reg("8001011234", "20060101", "20061231", '-'),
                                   reg("9999999999", "20050101", "99999999", '>'),
                                   reg("8001011234", "18000101", "99999999", '>'),
                                   reg("8001011234", "20070101", "2007    ", '>')};
  bool zapsany = false;
  EXPECT_EQ(ImportRegistraci(spojeni, QStringLiteral("medrep.txt"), radky, chyby, zapsany), 1);
  EXPECT_TRUE(zapsany);
  // The registration is found in the table and not repeated. The bad lines are met a second time
  // as well, but the error file keeps each text once, so it still holds three lines below.
  EXPECT_EQ(ImportRegistraci(spojeni, QStringLiteral("medrep.txt"), radky, chyby, zapsany), 0) << "a second run writes nothing";
  QSqlQuery q = hx::data::spust(spojeni, QStringLiteral("select datu, stavReg, kodReg, cisDok, cisPojist from KartotekaRegistrace where pacId = ?"), {pac});
  ASSERT_TRUE(q.next());
  // 99999999 is no calendar date; it is stored as the last day of the year 9999.
  EXPECT_EQ(q.value(0).toDateTime().date(), QDate(9999, 12, 31));
  // The state "+" of the line is stored as 2.
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("2"));
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("001"));
  EXPECT_EQ(q.value(3).toInt(), 12);
  // The insurance number equals the patient's birth number; the digits 12345678 at the end of the
  // line do not go here.
  EXPECT_EQ(q.value(4).toString(), QStringLiteral("8001011234"));
  EXPECT_FALSE(q.next());
  spojeni.rollback();
  chyby.Zavri();
  QFile f(adresar.filePath(QStringLiteral("chyby.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // A registration of a patient not in the register is named beside those of the bad dates; the cancelled one is not.
  EXPECT_EQ(f.readAll(), QByteArray("*Registrace pacient\xf9* Rodn\xe9 \xe8\xedslo: 9999999999 nen\xed v kartot\xe9" "ce\r\n"
                                    "*Registrace pacient\xf9* Rodn\xe9 \xe8\xedslo: 8001011234- chybn\xe9 datum "
                                    "za\xe8.registrace\r\n"
                                    "*Registrace pacient\xf9* Rodn\xe9 \xe8\xedslo: 8001011234- chybn\xe9 datum konce "
                                    "registrace\r\n"));
}

TEST_F(ImportDos, NalezyNeboDekurzyZnamychPacientu) {
  QSqlDatabase spojeni = db();
  ASSERT_TRUE(spojeni.transaction());
  QTemporaryDir adresar;
  ChybyPrevodu chyby(adresar.filePath(QStringLiteral("chyby.txt")));
  // The town is given and the street is not, to show below that the finding takes its address from
  // the register.
  const int pac = hx::testing::VlozPacienta(spojeni, {.prijmeni = QStringLiteral("Nalez"), .jmeno = QStringLiteral("Jan"),
                                                      .rodCis = QStringLiteral("8001011234"), .tObec = QStringLiteral("Brno")});
  // Nine digits of key, then the line number, where 00 marks the head line, then the date, the
  // birth number at column 29 and the title of the examination from column 42.
  auto hlava = [](const QByteArray &klic, const QByteArray &rc) {
    return klic + "00" + "05.03.14" + ' ' + "11111111" + rc.leftJustified(10, ' ') + "111" + "Kontrola";
  };
  // Kamenický: "ř" is 0xA9.
  const QList<QByteArray> radky = {hlava("000000001", "8001011234"), "00000000101" + QByteArray("st\xa9\x65\x64ni"),
                                   "00000000102" + QByteArray("dalsi"), hlava("000000002", "5555555555"),
                                   "00000000301" + QByteArray("bez hlavy")};
  // The dates in the file have two-digit years; with this day given, 05.03.14 must come out as
  // 2014.
  const QDate dnes(2026, 12, 17);
  bool zapsany = false;
  const SouborKroku soubor{QStringLiteral("mednal14.txt"), {}};
  // One finding comes from five lines. Key 1 has a head and two pieces of text, joined with a
  // space; key 2 has a patient who is not in the register; key 3 has text but no head line, so
  // there is no birth number to look up.
  EXPECT_EQ(ImportNalezu(spojeni, radky, QStringLiteral("PRAC1"), CilNalezu::Nalezy, chyby, zapsany, dnes, soubor), 1);
  EXPECT_TRUE(zapsany);
  QSqlQuery q = hx::data::spust(spojeni, QStringLiteral("select prijmeni, obec, ulice, datVysetreni, textNalez, vysetreni "
                                                        "from Nalezy where pacId = ?"), {pac});
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("Nalez"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("Brno"));
  // The patient has no street, and that gives NULL rather than an empty text.
  EXPECT_TRUE(q.value(2).isNull());
  EXPECT_EQ(q.value(3).toDateTime().date(), QDate(2014, 3, 5));
  EXPECT_EQ(q.value(4).toString(), QStringLiteral("středni dalsi"));
  EXPECT_EQ(q.value(5).toString().trimmed(), QStringLiteral("Kontrola"));
  // The same lines can go to Dekursy instead. The finding written a moment ago does not stop them,
  // and the two errors met again add nothing to the error file.
  EXPECT_EQ(ImportNalezu(spojeni, radky, QStringLiteral("PRAC1"), CilNalezu::Dekursy, chyby, zapsany, dnes, soubor), 1);
  EXPECT_EQ(pocet(spojeni, QStringLiteral("select count(*) from Dekursy where pacId = ? and textDekurs = 'středni dalsi'"), {pac}), 1);
  spojeni.rollback();
  chyby.Zavri();
  QFile f(adresar.filePath(QStringLiteral("chyby.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The patient not in the register and the text of no head line are both named.
  EXPECT_EQ(hx::text::dekoduj(f.readAll(), hx::text::KodovaStranka::Win1250).toStdString(),
            std::string("*Nálezy* Rodné číslo: 5555555555 není v kartotéce\r\n"
                              "*Nálezy* Soubor mednal14.txt, řádek 5: nález bez rodného čísla pacienta nebyl převeden\r\n"));
}

} // namespace
} // namespace hx::prevzeti
