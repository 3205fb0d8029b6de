// The take-over from MUDr DOS over Paradox tables that pxlib writes for the test, with mapping scripts run by the
// interpreter of our own.
#include "takeover/prevod_mudr.h"

#include "core/data/HX_U_DM.h"
#include "takeover/skript_pascal.h"
#include "takeover/soubory_dos.h"
#include "takeover/tabulka_paradox.h"
#include "takeover/tests/prevod_fixture.h"
#include "testing/pacienti.h"
#include "testing/pgtest.h"

#include <gtest/gtest.h>

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

// pxlib's header declares its C functions without C linkage of its own.
extern "C" {
#include <paradox.h>
}

#include <cstring>
#include <variant>
#include <vector>

namespace hx::prevzeti {
namespace {

/// A value of a fixture row: text (in code page 852), a date, a whole number or a number; empty for NULL.
using Hodnota = std::variant<std::monostate, QByteArray, QDate, int, double>;

// A column of a fixture table. tabulka() turns the letter into the pxlib type and the width of the
// column.
struct Pole {
  const char *nazev;
  char typ; ///< 'A' text, 'a' short text, 'D' date, 'S' short, 'N' number
};

// Writes one Paradox table through pxlib: the fields first, then the file with its header, then
// row after row. It returns void because the ASSERT macros need that; a failed one leaves this
// function only, and the caller goes on. A row may be shorter than the list of columns, and the
// rest is then NULL.
void tabulka(const QString &cesta, const std::vector<Pole> &pole, const std::vector<std::vector<Hodnota>> &radky) {
  PX_boot();
  pxdoc_t *px = PX_new();
  // The fields and their names come from the allocator of the document, px->malloc. The array is
  // used again below, where each value takes its type from it.
  auto *f = static_cast<pxfield_t *>(px->malloc(px, sizeof(pxfield_t) * pole.size(), "pole"));
  for (size_t i = 0; i < pole.size(); ++i) {
    f[i].px_fname = static_cast<char *>(px->malloc(px, std::strlen(pole[i].nazev) + 1, "nazev"));
    std::strcpy(f[i].px_fname, pole[i].nazev);
    f[i].px_fdc = 0;
    // Dates, shorts and numbers have the fixed sizes 4, 2 and 8; only the width of a text is free
    // to choose. The narrow one keeps the rows of PREVENT.DB small: its 48 short columns take 960
    // bytes instead of 2880.
    switch (pole[i].typ) {
    case 'A': f[i].px_ftype = pxfAlpha; f[i].px_flen = 60; break;
    case 'a': f[i].px_ftype = pxfAlpha; f[i].px_flen = 20; break;
    case 'D': f[i].px_ftype = pxfDate; f[i].px_flen = 4; break;
    case 'S': f[i].px_ftype = pxfShort; f[i].px_flen = 2; break;
    default: f[i].px_ftype = pxfNumber; f[i].px_flen = 8; break;
    }
  }
  ASSERT_GE(PX_create_file(px, f, int(pole.size()), QFile::encodeName(cesta).constData(), pxfFileTypNonIndexDB), 0);
  // Marks the table as code page 852, the one in which the fixture texts are written.
  PX_set_value(px, "codepage", 852);
  for (const auto &radek : radky) {
    std::vector<pxval_t *> hodnoty(pole.size());
    for (size_t i = 0; i < pole.size(); ++i) {
      MAKE_PXVAL(px, hodnoty[i]);
      hodnoty[i]->type = f[i].px_ftype;
      // The conditional gives a temporary copy, which the reference keeps alive to the end of this
      // pass. The pointers taken from it below are not valid any longer than that.
      const Hodnota &h = i < radek.size() ? radek[i] : Hodnota{};
      if (std::holds_alternative<std::monostate>(h)) {
        hodnoty[i]->isnull = 1;
      } else if (const auto *t = std::get_if<QByteArray>(&h)) {
        // One byte more than the text, for the terminating zero that QByteArray keeps behind its
        // data; the length set below leaves it out.
        hodnoty[i]->value.str.val = static_cast<char *>(px->malloc(px, size_t(t->size()) + 1, "text"));
        std::memcpy(hodnoty[i]->value.str.val, t->constData(), size_t(t->size()) + 1);
        hodnoty[i]->value.str.len = int(t->size());
      } else if (const auto *d = std::get_if<QDate>(&h)) {
        // Paradox counts days with 1 January of year 1 as day 1. The serial day number of that
        // date is 1721426, hence the 1721425 taken off.
        hodnoty[i]->value.lval = PX_GregorianToSdn(d->year(), d->month(), d->day()) - 1721425;
      } else if (const auto *n = std::get_if<int>(&h)) {
        // The kind of the value must suit its column, because pxlib keeps the values in a union. A
        // whole number given for an 'N' column would be read as the bytes of a double, so such
        // columns need 110.0 and not 110.
        hodnoty[i]->value.lval = *n;
      } else {
        hodnoty[i]->value.dval = std::get<double>(h);
      }
    }
    ASSERT_GE(PX_insert_record(px, hodnoty.data()), 0);
  }
  // Closing finishes the file and has to come before the document is freed.
  PX_close(px);
  PX_delete(px);
}

// The function answers through its Boolean and through the two global variables, which it resets
// on each call so that nothing stays from the row before. The identifiers are those SetUp() puts
// into CisOckoDef and CisOckoTerm. For Tetanus with note 9 it returns True but sets no term, and
// the test expects such a row in the protocol instead of in Ockovani.
const char *const kSkriptOckovani = R"(
var ockoDefId, ockoTermId: string;
function PriradOckovani(Serum, Pozn, Sarze: string): Boolean;
begin
  ockoDefId := ''; ockoTermId := '';
  if UpperCase(Serum) = 'TETANUS' then
  begin
    ockoDefId := '{11111111-1111-1111-1111-111111111111}';
    if Pozn = '1' then ockoTermId := '{22222222-2222-2222-2222-222222222222}';
    Result := True;
  end;
end;
begin end.)";

// prohId is set in each call, so it is the Boolean alone that turns down "Neznama".
const char *const kSkriptProhlidky = R"(
var prohId: string;
function PriradProhlidku(Nazev: string): Boolean;
begin
  prohId := '{33333333-3333-3333-3333-333333333333}';
  Result := Nazev <> 'Neznama';
end;
begin end.)";

// Fixture for the take-over from Paradox tables. SetUp() puts the catalogues and one patient into
// the database, compiles the two mapping scripts and writes the four source tables into a
// temporary folder. A test then runs ProvedPrevodMudr over them, having changed a table, a script
// or a constraint where it needs to, and reads the rows and the protocol.
class PrevodMudr : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    // Rows that point to others go first: notes, vaccinations and the rest before Kartoteka, and
    // CisOckoTerm before CisOckoDef, to which it refers through defId.
    for (const char *t : {"Dekursy", "Ockovani", "Prohlidky", "KartotekaRegistrace", "KartotekaPojisteni", "KartotekaEvidence",
                          "Kartoteka", "CisPojistovny", "CisOckoTerm", "CisOckoDef", "CisProhlidky"})
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // The identifiers must stay the same as in the scripts, which return them. The two months of
    // the vaccination term and the form of the examination come back in the expected rows.
    for (const char *s : {
             "insert into CisPojistovny (kodpoj, nazev) values ('111', 'VZP')",
             "insert into CisOckoDef (id, nazev, typ) values ('11111111-1111-1111-1111-111111111111', 'Tetanus', 'T')",
             "insert into CisOckoTerm (id, defId, nazev, roky, mesice, tydny) values ('22222222-2222-2222-2222-222222222222', "
             "'11111111-1111-1111-1111-111111111111', '1. dávka', 0, 2, 0)",
             "insert into CisProhlidky (id, typFormulareProhlidky, nazev, typ, roky, mesice, tydny) values "
             "('33333333-3333-3333-3333-333333333333', '292ec19f-9e17-4dd3-8266-47fabe73aa92', 'Preventivní', 'P', 5, 0, 0)",
         })
      hx::data::spust(db(), QString::fromUtf8(s));
    // Sex and town are filled in here and missing in his source row, so the tests can see whether
    // a run overwrote them or took its changes back.
    hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Puvodni"), .rodCis = QStringLiteral("6606066666"),
                                     .pohlavi = QStringLiteral("M"), .tObec = QStringLiteral("Brno")});
    ASSERT_TRUE(m_ocko.Kompiluj(QString::fromUtf8(kSkriptOckovani))) << m_ocko.ChybaKompilace().toStdString();
    ASSERT_TRUE(m_proh.Kompiluj(QString::fromUtf8(kSkriptProhlidky))) << m_proh.ChybaKompilace().toStdString();
    slozka();
  }
  // Writes the four source tables. The take-over finds the columns by these names, so their
  // spelling matters, dots and spaces included.
  void slozka() {
    const QString a = m_adr.path();
    // The first patient comes twice, and the third row has just a new first name. The second has
    // an insurer not in the catalogue, "X" for sex, and "abc" and "0" for the years of the
    // parents, all of which must become NULL. The last row belongs to the patient already present.
    tabulka(QDir(a).filePath(QStringLiteral("PACIENT.DB")),
            {{"RC", 'A'}, {"Typ poj", 'A'}, {"Prijmeni", 'A'}, {"Jmeno", 'A'}, {"Pohlavi", 'A'}, {"Narodnost", 'A'}, {"Prisl", 'A'},
             {"Adr.ulice", 'A'}, {"Adr.mesto", 'A'}, {"Adr.PSC", 'A'}, {"Telef.priv", 'A'}, {"Matka", 'A'}, {"Matka rocnik", 'A'},
             {"Matka zam", 'A'}, {"Otec", 'A'}, {"Otec rocnik", 'A'}, {"Otec zam", 'A'}, {"Povolani", 'A'}, {"Zamestnavatel", 'A'},
             {"Zamestn.ulice", 'A'}, {"Zamestn.mesto", 'A'}, {"Zamestn.PSC", 'A'}, {"Evidovan od", 'D'}, {"Zakl.diag", 'A'}},
            {
                // 852: "Novák" (á 0xA0), "česká" (č 0x9F, á 0xA0), "ČR" (Č 0xAC).
                {QByteArray("800101/1234"), QByteArray("111"), QByteArray("Nov\xa0k"), QByteArray("Jan"), QByteArray("M"),
                 QByteArray("\x9f\x65sk\xa0"), QByteArray("\xacR"), QByteArray("Dlouh\xa0 1"), QByteArray("Praha"), QByteArray("110 00"),
                 {}, QByteArray("Matka"), QByteArray("2012"), {}, QByteArray("Otec"), QByteArray("2013"), {}, {}, {}, {}, {}, {},
                 QDate(2010, 5, 1), QByteArray("J06")},
                {QByteArray("7001011234"), QByteArray("999"), QByteArray("Neznama"), QByteArray("Pojistovna"), QByteArray("X"), {}, {},
                 {}, {}, {}, {}, {}, QByteArray("abc"), {}, {}, QByteArray("0")},
                {QByteArray("800101/1234"), QByteArray("111"), QByteArray("Nov\xa0k"), QByteArray("Janek")},
                {QByteArray("6606066666"), QByteArray("111"), QByteArray("Puvodni"), QByteArray("Pan")},
            });
    // The rows of one patient and day form one note. The heading in the first row gives its time
    // and does not enter the text, and the empty row is skipped. The last row has a birth number
    // that no patient has.
    tabulka(QDir(a).filePath(QStringLiteral("ZPRAVA.DB")), {{"RC", 'A'}, {"Dne", 'D'}, {"Text", 'A'}},
            {
                // 852 "Vyšetření": š 0xE7, ř 0xFD, í 0xA1.
                {QByteArray("800101/1234"), QDate(2013, 3, 5), QByteArray("Vy\xe7\x65t\xfd\x65n\xa1 dne: 5.3.2013, 10:30 hod.")},
                {QByteArray("800101/1234"), QDate(2013, 3, 5), QByteArray("prvni radek")},
                {QByteArray("800101/1234"), QDate(2013, 3, 5), {}},
                {QByteArray("800101/1234"), QDate(2013, 3, 5), QByteArray("druhy radek")},
                {QByteArray("800101/1234"), QDate(2013, 3, 6), QByteArray("dalsi den")},
                {QByteArray("1111111111"), QDate(2013, 3, 6), QByteArray("nikoho")},
            });
    // The first row is matched in full, the second has a note for which the script knows no term,
    // and the third belongs to nobody in Kartoteka.
    tabulka(QDir(a).filePath(QStringLiteral("OCKOVANI.DB")), {{"RC", 'A'}, {"Dne", 'D'}, {"Serum", 'A'}, {"Pozn", 'A'}, {"Sarze", 'A'}},
            {
                {QByteArray("800101/1234"), QDate(2012, 1, 1), QByteArray("Tetanus"), QByteArray("1"), QByteArray("AB12")},
                {QByteArray("800101/1234"), QDate(2012, 2, 1), QByteArray("Tetanus"), QByteArray("9"), {}},
                {QByteArray("1111111111"), QDate(2012, 2, 1), QByteArray("Tetanus"), QByteArray("1"), {}},
            });
    // The order of the columns matters: prohlidka() below fills them by position. "Kuze" is at
    // index 8 and "Puls" at index 25.
    std::vector<Pole> prevent = {{"RC", 'A'},         {"Datum", 'D'}, {"Nazev prohl", 'A'}, {"Typ prohl", 'A'},
                                 {"Vyska", 'S'},      {"Vaha", 'N'},  {"Hlava obv", 'S'},   {"Nalez", 'A'}};
    for (const char *n : {"Kuze", "Zrak ostr", "Zrak strab", "Sluch", "Rec", "Chrup", "Nosohltan", "Vrozene", "Koncetiny", "Pater",
                          "Drzeni", "Srdce", "Plice", "Bricho", "Lymfa", "Stitna", "Ledviny", "Puls", "Neurolog v", "PM vyvoj",
                          "Pupecnik", "Cistota", "Lateralita", "Skolni zral", "Moc", "Tlak", "Nemoci", "Jatra", "Slezina", "Infekcni",
                          "Choroby", "Urazy", "Lazne", "Rodina", "Pohlavni", "Posudkove", "Celkovy", "Vyziva", "Doporuceni", "Skola",
                          "Trida", "Sliznice", "Svalstvo", "Kostra", "Ortoped", "Prospech", "Dodatek", "TV"})
      prevent.push_back({n, 'a'});
    // Builds one examination: the nine values up to "Kuze" are the same in each row except for the
    // patient, date, name and type.
    auto prohlidka = [](const char *rc, QDate d, const char *nazev, const char *typ, const char *puls) {
      std::vector<Hodnota> r = {QByteArray(rc), d, QByteArray(nazev), QByteArray(typ), 110, 20.5, 50, QByteArray("v poradku"),
                                QByteArray("\x9fist\xa0")};
      // Fills indexes 9 to 24 with NULL, so that the next value lands at 25, in "Puls". A column
      // added or removed before that one needs this number changed too.
      r.resize(25, Hodnota{});
      r.push_back(QByteArray(puls));
      return r;
    };
    // One row for each outcome: written with type P, written with another type, turned down by the
    // script, and without a patient.
    tabulka(QDir(a).filePath(QStringLiteral("PREVENT.DB")), prevent,
            {prohlidka("800101/1234", QDate(2013, 1, 1), "Predskolni", "P", "VF ok"),
             prohlidka("800101/1234", QDate(2013, 1, 2), "Obecna", "X", "80"),
             prohlidka("800101/1234", QDate(2013, 1, 3), "Neznama", "X", "80"),
             prohlidka("1111111111", QDate(2013, 1, 4), "Obecna", "X", "80")});
  }
  // The settings hold plain pointers to the scripts of the fixture, so they must not be used after
  // it is gone. smazatDekursy is left at its default.
  NastaveniPrevoduMudr nastaveni() {
    NastaveniPrevoduMudr n;
    n.adresar = m_adr.path();
    n.pracoviste = QStringLiteral("PRAK");
    n.lekar = QStringLiteral("12345678");
    n.ordinace = QStringLiteral("ORD1");
    n.registrator = QStringLiteral("001");
    n.odbLekare = QStringLiteral("001");
    n.uzivatel = QStringLiteral("hx_test");
    n.skriptOckovani = &m_ocko;
    n.skriptProhlidky = &m_proh;
    return n;
  }
  QStringList radky(const char *sql) { return testing::RadkyDotazu(db(), sql); }
  // GoogleTest makes a new fixture object for each test, so each has its own folder with freshly
  // written tables and may damage them freely.
  QTemporaryDir m_adr;
  SkriptPascal m_ocko, m_proh;
};

TEST_F(PrevodMudr, CtyriSekceZParadoxuADruhyBehNicNepiseZnovu) {
  ProtokolPrevodu protokol;
  const VysledekPrevodu v = ProvedPrevodMudr(db(), nastaveni(), protokol);
  ASSERT_TRUE(v.ok) << v.chyba.toStdString();
  // An update overwrites all these columns, also with nothing: the third source row takes away the
  // sex, nationality and address that the first one gave, and the patient present before loses "M"
  // and "Brno".
  EXPECT_EQ(radky("select rodCis, prijmeni, jmeno, coalesce(kodPoj, '-'), coalesce(pohlavi, '-'), coalesce(narodnost, '-'), "
                  "coalesce(stPrislusnost, '-'), coalesce(tPSC, '-'), coalesce(matkaRokNar::text, '-'), coalesce(otecRokNar::text, '-'), "
                  "coalesce(to_char(datNar, 'YYYY-MM-DD'), '-'), coalesce(tObec, '-') from Kartoteka order by rodCis"),
            (QStringList{QStringLiteral("6606066666|Puvodni|Pan|111|-|-|-|-|-|-|1966-06-06|-"),
                         QStringLiteral("7001011234|Neznama|Pojistovna|-|-|-|-|-|-|-|1970-01-01|-"),
                         QStringLiteral("8001011234|Novák|Janek|111|-|-|-|-|-|-|1980-01-01|-")}))
      << "the second row of a patient updates the first; an existing patient is updated";
  // The card behaves otherwise: the later row without a date and diagnosis leaves 2010-05-01 and
  // J06 as they were. The patient present before gets no card.
  EXPECT_EQ(radky("select k.rodCis, coalesce(to_char(e.zalKar, 'YYYY-MM-DD'), '-'), coalesce(e.pece, '-'), coalesce(e.dia, '-') from "
                  "KartotekaEvidence e join Kartoteka k on k.id = e.pacId order by 1"),
            (QStringList{QStringLiteral("7001011234|-|-|-"), QStringLiteral("8001011234|2010-05-01|1|J06")}));
  // Only a patient with "Evidovan od" filled in is registered, from that day.
  EXPECT_EQ(radky("select to_char(datz, 'YYYY-MM-DD'), kodReg, kodICL, kodPoj from KartotekaRegistrace"),
            QStringList{QStringLiteral("2010-05-01|001|12345678|111")});
  // One row of insurance: the second patient has no known insurer, and the one present before gets
  // none although his source row names 111.
  EXPECT_EQ(radky("select to_char(datz, 'YYYY-MM-DD') from KartotekaPojisteni"), QStringList{QStringLiteral("2010-05-01")});

  // The heading "5.3.2013, 10:30" gives the first note its time, and its two texts are joined by a
  // space. The note of the next day has no heading and starts at midnight.
  EXPECT_EQ(radky("select to_char(datDekurs, 'YYYY-MM-DD HH24:MI'), textDekurs, UserName from Dekursy order by datDekurs"),
            (QStringList{QStringLiteral("2013-03-05 10:30|prvni radek druhy radek|hx_test"),
                         QStringLiteral("2013-03-06 00:00|dalsi den|hx_test")}));
  // The name is put together from the definition and the term, the note from Serum and Pozn, and
  // the two months come from the term in the catalogue.
  EXPECT_EQ(radky("select nazev, sarze, poznamka, mesice, to_char(datum, 'YYYY-MM-DD') from Ockovani"),
            QStringList{QStringLiteral("Tetanus(1. dávka)|AB12|Tetanus - 1|2|2012-01-01")});
  EXPECT_TRUE(protokol.radky().contains(QStringLiteral("Chyba přiřazení očkování (RČ: 800101/1234; Dne: 1.2.2012; Serum: Tetanus; "
                                                        "Pozn: 9; Šarže: )")))
      << protokol.radky().join(QLatin1Char('\n')).toStdString();
  // Type P moves the row to another form than the one in the catalogue, and "VF ok" from "Puls"
  // goes to velkaFontanela. The second row keeps the form of the catalogue, and these three
  // columns stay NULL although its source has both "Kuze" and "Puls".
  EXPECT_EQ(radky("select nazev, coalesce(velkaFontanela, '-'), coalesce(puls, '-'), coalesce(kuze, '-'), vyska, vaha, "
                  "typFormulareProhlidky from Prohlidky order by datum"),
            (QStringList{QStringLiteral("Preventivní|VF ok|-|čistá|110|20.5|89237b42-8dd1-48c0-95e4-8cacc952543a"),
                         QStringLiteral("Preventivní|-|-|-|110|20.5|292ec19f-9e17-4dd3-8266-47fabe73aa92")}));
  EXPECT_TRUE(protokol.radky().contains(QStringLiteral("Chyba při zápisu záznamu prohlídky (RČ: 800101/1234; Datum: 3.1.2013; "
                                                        "Prohlídka: Neznama)")));
  EXPECT_TRUE(protokol.radky().contains(QStringLiteral("Chyba při zápisu záznamu prohlídky - pacient nenalezen (RČ: 1111111111; "
                                                        "Datum: 4.1.2013; Prohlídka: Obecna)")));
  // So are a note and a vaccination of a patient the register does not have, not dropped in silence.
  EXPECT_TRUE(protokol.radky().contains(QStringLiteral("Chyba při zápisu dekurzu - pacient nenalezen (RČ: 1111111111; "
                                                        "Dne: 6.3.2013)")))
      << protokol.radky().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(protokol.radky().contains(QStringLiteral("Chyba při zápisu očkování - pacient nenalezen (RČ: 1111111111; Dne: "
                                                        "1.2.2012; Serum: Tetanus; Pozn: 1; Šarže: )")));

  // Five counts joined into one text such as 3/2/2/1/2, so that the state before and after
  // compares as a single row.
  const char *pocty = "select (select count(*) from Kartoteka) || '/' || (select count(*) from KartotekaEvidence) || '/' || "
                      "(select count(*) from Dekursy) || '/' || (select count(*) from Ockovani) || '/' || (select count(*) from Prohlidky)";
  const QStringList pred = radky(pocty);
  NastaveniPrevoduMudr znovu = nastaveni();
  // Without deleting first, equal counts mean that the second run recognised the notes already
  // there, and not that it removed them and wrote them again.
  znovu.smazatDekursy = false;
  ASSERT_TRUE(ProvedPrevodMudr(db(), znovu, protokol).ok);
  EXPECT_EQ(radky(pocty), pred) << "notes, vaccinations and examinations are not written twice";
}

// Rows are written a few hundred at a time: a refused one still stops the run naming its own row of the source
// table (a note its first row), and the run leaves nothing behind, the change of a patient present included.
TEST_F(PrevodMudr, OdmitnutyRadekZastaviCelyPrevod) {
  // The check podminka is added to tabulka and is broken by a single fixture row; zprava is the
  // start of the message naming that row.
  struct Pripad {
    const char *tabulka, *podminka, *zprava;
  };
  // "Janek" is in the third row of PACIENT.DB, so there it is the update of a patient that fails.
  // The note "dalsi den" begins at row 5 of ZPRAVA.DB. IS DISTINCT FROM is true for NULL, so rows
  // without a value pass.
  const Pripad pripady[] = {
      {"Kartoteka", "jmeno is distinct from 'Janek'", "Tabulka PACIENT.DB, řádek 3: databáze odmítla zápis do tabulky Kartoteka"},
      {"Dekursy", "textDekurs <> 'dalsi den'", "Tabulka ZPRAVA.DB, řádek 5: databáze odmítla zápis do tabulky Dekursy"},
      {"Prohlidky", "velkaFontanela is distinct from 'VF ok'", "Tabulka PREVENT.DB, řádek 1: databáze odmítla zápis do tabulky Prohlidky"},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.tabulka);
    // PostgreSQL tests a new check on the rows already present as well; the patient from SetUp()
    // has no first name and passes it.
    hx::data::spust(db(), QStringLiteral("alter table %1 add constraint test_odmitnuti check (%2)")
                              .arg(QLatin1String(p.tabulka), QLatin1String(p.podminka)));
    ProtokolPrevodu protokol;
    const VysledekPrevodu v = ProvedPrevodMudr(db(), nastaveni(), protokol);
    // Dropped before the results are checked, so the next case starts without it.
    hx::data::spust(db(), QStringLiteral("alter table %1 drop constraint test_odmitnuti").arg(QLatin1String(p.tabulka)));
    EXPECT_FALSE(v.ok);
    EXPECT_TRUE(v.chyba.startsWith(QString::fromUtf8(p.zprava))) << v.chyba.toStdString();
    // A single row means that no new patient stayed. The missing first name and the "M" show that
    // the change made to this patient earlier in the run was undone. pohlavi has no coalesce, so a
    // lost value would turn the whole text into NULL and fail too.
    EXPECT_EQ(radky("select rodCis || '|' || prijmeni || '|' || coalesce(jmeno, '-') || '|' || pohlavi || '|' || "
                    "(select count(*) from Dekursy) || '|' || (select count(*) from Prohlidky) from Kartoteka"),
              QStringList{QStringLiteral("6606066666|Puvodni|-|M|0|0")});
  }
}

TEST_F(PrevodMudr, ChybaSkriptuZaBehuNechavaDatabaziBezeZmeny) {
  SkriptPascal deleni;
  // Compiles, and fails only when called: the names in PREVENT.DB are shorter than 20 characters,
  // so Copy gives an empty text, its length is 0 and the division is by zero.
  ASSERT_TRUE(deleni.Kompiluj(QStringLiteral("var prohId: string; function PriradProhlidku(N: string): Boolean; "
                                             "begin Result := 1 div Length(Copy(N, 20, 1)) = 1; end;")));
  NastaveniPrevoduMudr n = nastaveni();
  n.skriptProhlidky = &deleni;
  ProtokolPrevodu protokol;
  const VysledekPrevodu v = ProvedPrevodMudr(db(), n, protokol);
  EXPECT_FALSE(v.ok);
  EXPECT_TRUE(v.chyba.contains(QStringLiteral("PREVENT.DB, řádek 1"))) << v.chyba.toStdString();
  // Only the patient from SetUp(): those taken over from PACIENT.DB before the script failed are
  // gone again.
  EXPECT_EQ(radky("select count(*) from Kartoteka"), QStringList{QStringLiteral("1")});
  EXPECT_EQ(radky("select count(*) from Dekursy"), QStringList{QStringLiteral("0")});
}

// A damaged or crafted Paradox table in place of the notes stops the run before pxlib reads it: the two tables
// found by fuzzing (one made PX_open_file walk for ever, the other let pxlib read past a row) and two made here
// by pxlib and then damaged. The patients already taken over in the same run are rolled back with it.
TEST_F(PrevodMudr, PoskozenaTabulkaParadoxuZastaviBehSeZpravou) {
  const QString zprava = QDir(m_adr.path()).filePath(QStringLiteral("ZPRAVA.DB"));
  // The good table is read before anything is damaged, because two of the cases are made from its
  // bytes. A file that cannot be opened gives an empty array, which the assertion below catches.
  const QByteArray puvodni = [&] {
    QFile f(zprava);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  ASSERT_FALSE(puvodni.isEmpty());
  auto u16 = [](const QByteArray &b, int i) { return int(quint8(b[i])) | int(quint8(b[i + 1])) << 8; };
  // Reads a stored table from the fixtures folder. A missing file gives an empty array and is
  // caught in the loop, not here.
  auto soubor = [](const char *nazev) {
    QFile f(QStringLiteral(HX_TAKEOVER_FIXTURES "/") + QLatin1String(nazev));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  struct Pripad {
    const char *nazev;
    QByteArray obsah;
    const char *zprava;
  };
  QByteArray kruh = puvodni;
  // The first data block's next block is itself.
  kruh[u16(kruh, 2)] = 1;
  kruh[u16(kruh, 2) + 1] = 0;
  QByteArray slibuje = puvodni;
  // The number of rows is in four bytes from offset 6, the lowest first. The file keeps its six
  // rows, the number the message gives.
  const quint32 n = 200000;
  for (int i = 0; i < 4; ++i)
    slibuje[6 + i] = char((n >> (8 * i)) & 0xff);
  // Each message belongs to a different check, so a case also shows which check stopped the table.
  // The last two name the very thing that was changed above.
  const std::vector<Pripad> pripady = {
      {"the table that hung PX_open_file", soubor("zacykleny.db"), "je zašifrovaná heslem; takovou převzít nelze."},
      {"the table whose rows overflowed", soubor("preteceni.db"), "je poškozená: šířky polí neodpovídají délce řádku."},
      {"a chain of blocks that runs in a circle", kruh, "je poškozená: řetěz datových bloků je přerušený."},
      {"a header promising 200 000 rows", slibuje, "je poškozená: hlavička uvádí 200000 řádků, soubor jich obsahuje 6."},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    ASSERT_FALSE(p.obsah.isEmpty());
    // Truncating puts the damaged table fully in place of the one before, so no case needs the
    // good table back. The file is closed before the run so that all its bytes are written.
    QFile f(zprava);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(p.obsah);
    f.close();
    ProtokolPrevodu protokol;
    const VysledekPrevodu v = ProvedPrevodMudr(db(), nastaveni(), protokol);
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.chyba, QStringLiteral("Tabulka %1 %2").arg(QDir::toNativeSeparators(zprava), QString::fromUtf8(p.zprava)));
    // The patient table itself is good, yet none of its patients stay.
    EXPECT_EQ(radky("select prijmeni from Kartoteka"), QStringList{QStringLiteral("Puvodni")});
    EXPECT_EQ(radky("select count(*) from Dekursy"), QStringList{QStringLiteral("0")});
  }
}

TEST_F(PrevodMudr, CisloMimoRozsahCelehoCislaJeChybaSRadkemAPolem) {
  const QString cesta = QDir(m_adr.path()).filePath(QStringLiteral("CISLA.DB"));
  // 12.7 is accepted and loses its fraction, unlike in a dBase table, where 12.5 is refused. The
  // last two lie outside a 64-bit whole number, which ends at about 9.22e18 on either side.
  tabulka(cesta, {{"N", 'N'}}, {{12.7}, {-3.0}, {1e30}, {-1e19}});
  TabulkaParadox t(cesta);
  ASSERT_EQ(t.pocet(), 4);
  // cislo() reads from the row that Nacti() loaded last, so each reading needs its row loaded
  // first.
  t.Nacti(0);
  EXPECT_EQ(t.cislo("N"), 12);
  t.Nacti(1);
  EXPECT_EQ(t.cislo("N"), -3);
  for (int i = 2; i < 4; ++i) {
    t.Nacti(i);
    try {
      // Must throw; coming back with a number is the failure.
      t.cislo("N");
      ADD_FAILURE() << "row " << i + 1 << ": a number past the range of a whole number was taken";
    } catch (const ChybaSouboruDos &e) {
      EXPECT_TRUE(e.zprava().startsWith(QStringLiteral("Tabulka CISLA.DB, řádek %1: pole „N“").arg(i + 1))) << e.zprava().toStdString();
    }
  }
}

TEST(PrevodMudrText, HlavickaVysetreni) {
  // Filled in by a successful call; the refused headings below are checked by the return value
  // alone.
  TDateTime kdy;
  ASSERT_TRUE(RozeberHlavickuVysetreni(QStringLiteral("Vyšetření dne: 5.3.2013, 10:30 hod."), kdy));
  EXPECT_EQ(kdy.toDateTime(), QDateTime(QDate(2013, 3, 5), QTime(10, 30)));
  // The comma between the date and the time is required, and so, in the next case, is the opening
  // word.
  EXPECT_FALSE(RozeberHlavickuVysetreni(QStringLiteral("Vyšetření dne: 5.3.2013 10:30 hod."), kdy));
  EXPECT_FALSE(RozeberHlavickuVysetreni(QStringLiteral("Kontrola dne: 5.3.2013, 10:30 hod."), kdy));
}

} // namespace
} // namespace hx::prevzeti
