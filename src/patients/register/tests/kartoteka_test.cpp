// The register's list without its window: what the search finds, what a user without the address right sees and
// may search, and how the filter, the order and the row limit shape the rows.
#include "patients/register/kartoteka.h"

#include "registr_fixture.h"

#include "ui/filtry/HX_F_REG_Filtr.h"

namespace {

using hx::registr::TRec_RadekKartoteky;
using hx::registr::TTrideni;
using hx::registr::TrideniPriJm;
using hx::registr::TrideniRC;
using hx::registr::TypFiltrPriJm;
using hx::registr::TypFiltrRC;
using hx::registr::VyberKartoteky;
using hx::registr::testing::rc;

// Three patients chosen so that one text finds them through different fields: "nov" is in two
// surnames and in the first name Novomír, and 7501 begins one birth number but sits inside two
// phone numbers.
class Kartoteka : public hx::registr::testing::RegistrSuite {
protected:
  void SetUp() override {
    RegistrSuite::SetUp();
    novak = pacient("Novák", "Jan", "7501011234");
    novakova = pacient("Nováková", "Eva", rc("755101"));
    // The phone holds 7501 in the middle, 603-7501-00, and the patient is archived, so she also
    // serves the filter on validity.
    sql("update Kartoteka set tTelefon = '603750100', archiv = 1 where id = ?", {novakova});
    dvorak = pacient("Dvořák", "Novomír", rc("800101"));
    sql("update Kartoteka set tMobTelefon = '777750101', tUlice = 'Dlouhá 5' where id = ?", {dvorak});
    // The same doctor stands on the cards of two patients, but only this card belongs to PRAK, the
    // workplace that hledani() searches from.
    sql("insert into KartotekaEvidence (pacId, pracoviste, osLekar) values (?, 'PRAK', 'MUDr. Novotný')", {dvorak});
    sql("insert into KartotekaEvidence (pacId, pracoviste, osLekar, poznamka) values (?, 'JINE', 'MUDr. Novotný', "
        "'jinde')",
        {novak});
  }
  // Runs the real query and keeps the order of its rows, so the expected lists check the order
  // too.
  QStringList prijmeni(const VyberKartoteky &v) {
    QStringList out;
    for (const TRec_RadekKartoteky &r : hx::registr::NactiKartoteku(db(), v))
      out << r.prijmeni;
    return out;
  }
  // Sets the kind of search, its text and the workplace; everything else stays at the defaults of
  // VyberKartoteky, and a test changes what it needs on the returned copy.
  static VyberKartoteky hledani(hx::registr::TTypFiltr typ, const QString &text) {
    VyberKartoteky v;
    v.typFiltr = typ;
    v.text = text;
    v.pracoviste = QStringLiteral("PRAK");
    return v;
  }
  qint32 novak = 0, novakova = 0, dvorak = 0;
};

TEST_F(Kartoteka, TheSearchFindsNamesAnywhereInEitherOrderAndBirthNumbersByTheirBeginning) {
  struct Pripad {
    VyberKartoteky v;
    QStringList prijmeni;
    const char *proc;
  };
  VyberKartoteky lekar = hledani(TypFiltrPriJm, "novot");
  lekar.hledatDleOsLekare = true;
  VyberKartoteky telefon = hledani(TypFiltrRC, "7501");
  telefon.hledatDleTelefonu = true;
  // Each case is one search with the rows it must give. "ák j" runs over the gap between surname
  // and first name in "Novák Jan". "nov_k" leaves out Novomír, whose fifth letter is m. "7_" needs
  // a number beginning with 7, so Dvořák with 80 is out. A backslash is searched for as itself,
  // and since no name has one, nothing is found.
  const Pripad pripady[] = {
      {hledani(TypFiltrPriJm, "nov"), {"Dvořák", "Novák", "Nováková"}, "surname or first name, any letter case"},
      {hledani(TypFiltrPriJm, "jan no"), {"Novák"}, "first name and surname"},
      {hledani(TypFiltrPriJm, "ák j"), {"Novák"}, "surname and first name"},
      {hledani(TypFiltrPriJm, "nov_k"), {"Novák", "Nováková"}, "a typed underscore stands for one letter"},
      {hledani(TypFiltrPriJm, "%"), {"Dvořák", "Novák", "Nováková"}, "a typed percent sign for any text"},
      {hledani(TypFiltrPriJm, "n\\%"), {}, "a backslash is no escape, only itself"},
      {hledani(TypFiltrPriJm, "n\\"), {}, "not even at the end of the text"},
      {hledani(TypFiltrRC, "7_"), {"Novák", "Nováková"}, "wildcards in a birth number too"},
      {hledani(TypFiltrPriJm, "novot"), {}, "the doctor only when asked"},
      {lekar, {"Dvořák"}, "the doctor of this workplace's card, not another's"},
      {hledani(TypFiltrRC, "7501"), {"Novák"}, "a birth number by its beginning"},
      {telefon, {"Dvořák", "Novák", "Nováková"}, "the phone and the mobile contain it"},
      {hledani(TypFiltrRC, ""), {"Dvořák", "Novák", "Nováková"}, "no text, no search"},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.proc);
    EXPECT_EQ(prijmeni(p.v), p.prijmeni);
  }
}

// The phone search is asked for here and still must not happen: even without showing a number, a
// hit would reveal its owner.
TEST_F(Kartoteka, WithoutTheAddressRightTheContactsStayEmptyAndThePhonesAreNotSearched) {
  VyberKartoteky v = hledani(TypFiltrRC, "7501");
  v.hledatDleTelefonu = true;
  v.adresy = false;
  EXPECT_EQ(prijmeni(v), QStringList{"Novák"}) << "a phone number would tell whose it is";
  // With the text cleared every patient is listed, including those two who have contacts stored.
  v.text.clear();
  for (const TRec_RadekKartoteky &r : hx::registr::NactiKartoteku(db(), v)) {
    EXPECT_TRUE(r.tUlice.isEmpty());
    EXPECT_TRUE(r.tTelefon.isEmpty());
    EXPECT_TRUE(r.tMobTelefon.isEmpty());
  }
  // The confidential fields never leave the detail.
  QVariantList hodnoty;
  // Looks at the text of the statement itself, so the two fields are proved never to be read, not
  // merely left out of the rows.
  const QString prikaz = hx::registr::SestavDotazKartoteky(hledani(TypFiltrRC, {}), hodnoty);
  EXPECT_FALSE(prikaz.contains("komHeslo", Qt::CaseInsensitive));
  EXPECT_FALSE(prikaz.contains("interniPoznamka", Qt::CaseInsensitive));
}

TEST_F(Kartoteka, FilterOrderAndLimitShapeTheRows) {
  THX_F_REG_Filtr filtr;
  // Validity "1" drops the archived Nováková.
  filtr.Platnost = "1";
  VyberKartoteky v = hledani(TypFiltrRC, {});
  v.podminkaFiltru = filtr.SestavFiltrSQL();
  v.trideni = TrideniPriJm;
  EXPECT_EQ(prijmeni(v), QStringList({"Dvořák", "Novák"})) << "current patients only";
  v.trideni = TrideniRC;
  // By number 7501 comes before 8001, the reverse of the order by name.
  EXPECT_EQ(prijmeni(v), QStringList({"Novák", "Dvořák"}));
  v.podminkaFiltru = {};
  // The count applies only together with this switch, which the loop below turns off again.
  v.omezenyPocetVet = true;
  v.pocetVet = 2;
  EXPECT_EQ(prijmeni(v).size(), 2);
  // Insurers typed as commas, blanks or dashes alone select by nothing, and never break the statement.
  for (const char *pojistovny : {",", ",,,", " , ", "-", "-,-", ",111-,", "1-2-3"}) {
    SCOPED_TRACE(pojistovny);
    filtr.Platnost.clear();
    filtr.Pojistovny = QString::fromLatin1(pojistovny);
    v.podminkaFiltru = filtr.SestavFiltrSQL();
    v.omezenyPocetVet = false;
    // Only the absence of an error is checked, since such a list is about the statement staying
    // well formed.
    EXPECT_NO_THROW(hx::registr::NactiKartoteku(db(), v));
  }
  const QList<TRec_RadekKartoteky> radky = hx::registr::NactiKartoteku(db(), hledani(TypFiltrRC, "8001"));
  ASSERT_EQ(radky.size(), 1);
  EXPECT_EQ(radky.first().osLekar, "MUDr. Novotný") << "the card of the current workplace";
  EXPECT_EQ(radky.first().tMobTelefon, "777750101");
}

// The insurers' list of the filter reaches the list bound: codes and ranges find their patients, and a hostile
// list finds only what it names as codes, breaks nothing and never enters the statement.
TEST_F(Kartoteka, TheInsurersListFindsTheSameRowsBoundAndHostileTextOnlyAsCodes) {
  sql("update Kartoteka set kodPoj = '111' where id = ?", {novak});
  // A code with a quote and a backslash, both of which would upset a statement that had the text
  // pasted into it. It is stored through a bound value and has to be found by the same characters.
  sql("update Kartoteka set kodPoj = ? where id = ?", {QStringLiteral("O'\\"), novakova});
  sql("update Kartoteka set kodPoj = '207' where id = ?", {dvorak});
  struct Pripad {
    const char *pojistovny;
    // In "111,207-211" the code finds Novák and the range takes in Dvořák's 207. The entries
    // written like SQL or like placeholders match no stored code, so their lists are empty.
    QStringList prijmeni;
  } const pripady[] = {
      {"111", {"Novák"}},
      {"111,207-211", {"Dvořák", "Novák"}},
      {"200-300", {"Dvořák"}},
      {"O'\\", {"Nováková"}},
      {"111' or '1'='1", {}},
      {"111); delete from Kartoteka; --", {}},
      {"$1,$2-$3", {}},
      {"\\', 1-", {}},
      {"Žluť-Žz", {}},
      {"1-2-3,-5", {}},
  };
  THX_F_REG_Filtr filtr;
  VyberKartoteky v = hledani(TypFiltrPriJm, {});
  for (const Pripad &p : pripady) {
    const QString pojistovny = QString::fromUtf8(p.pojistovny);
    SCOPED_TRACE(p.pojistovny);
    filtr.Pojistovny = pojistovny;
    v.podminkaFiltru = filtr.SestavFiltrSQL();
    QVariantList hodnoty;
    const QString prikaz = hx::registr::SestavDotazKartoteky(v, hodnoty);
    // The typed list must not appear in the statement, not even a harmless 111; it travels among
    // the bound values only.
    EXPECT_FALSE(prikaz.contains(pojistovny)) << prikaz.toStdString();
    EXPECT_EQ(prijmeni(v), p.prijmeni);
  }
  v.podminkaFiltru = {};
  // One of the texts above spelled out a delete, so the whole register is counted once more.
  EXPECT_EQ(prijmeni(v).size(), 3) << "every patient is still there";
}

TEST_F(Kartoteka, AFragmentOfNamesKeepsTheFilterTheCardTheOrderAndTheLimit) {
  // A fragment of three letters is found by its trigrams before it is ordered and limited; the rows must be those
  // of the whole register ordered and limited, the card's filter and columns included.
  const qint32 adamec = pacient("Adamec", "Novomil", rc("900101"));
  // Only these two get a sex, so the filter on it has rows to leave out.
  sql("update Kartoteka set pohlavi = 'M' where id in (?, ?)", {adamec, novak});
  THX_F_REG_Filtr aktualni, vEvidenci, muzi;
  aktualni.Platnost = "1";
  vEvidenci.Evidence = true;
  muzi.Pohlavi = "M";
  struct Pripad {
    TPodminka filtr;
    TTrideni trideni;
    qint32 pocet;
    QStringList prijmeni;
    const char *proc;
  };
  // The limited cases depend on filtering first. By number the order is Novák, Nováková, Dvořák,
  // Adamec: cutting to two before dropping the archived Nováková would leave Novák alone, while
  // filtering first gives Novák and Dvořák. Likewise the first by name is Adamec, who has no card,
  // so a limit of one taken too early would find nobody.
  const Pripad pripady[] = {
      {{}, TrideniPriJm, 0, {"Adamec", "Dvořák", "Novák", "Nováková"}, "every one found, by name"},
      {{}, TrideniRC, 0, {"Novák", "Nováková", "Dvořák", "Adamec"}, "by birth number"},
      {{}, TrideniPriJm, 2, {"Adamec", "Dvořák"}, "the first ones by name within the limit"},
      {{}, TrideniRC, 2, {"Novák", "Nováková"}, "the first ones by birth number within the limit"},
      {aktualni.SestavFiltrSQL(), TrideniPriJm, 3, {"Adamec", "Dvořák", "Novák"}, "the archived one filtered out"},
      {aktualni.SestavFiltrSQL(), TrideniRC, 2, {"Novák", "Dvořák"}, "filtered before the limit"},
      {vEvidenci.SestavFiltrSQL(), TrideniPriJm, 1, {"Dvořák"}, "the card of this workplace, before the limit"},
      {muzi.SestavFiltrSQL(), TrideniRC, 0, {"Novák", "Adamec"}, "a column the list does not show still filters"},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.proc);
    VyberKartoteky v = hledani(TypFiltrPriJm, "NOV");
    v.podminkaFiltru = p.filtr;
    v.trideni = p.trideni;
    // A count of 0 in the table means no limit.
    v.omezenyPocetVet = p.pocet > 0;
    v.pocetVet = p.pocet;
    EXPECT_EQ(prijmeni(v), p.prijmeni);
  }
  const QList<TRec_RadekKartoteky> radky = hx::registr::NactiKartoteku(db(), hledani(TypFiltrPriJm, "dvoř"));
  ASSERT_EQ(radky.size(), 1);
  EXPECT_EQ(radky.first().osLekar, "MUDr. Novotný") << "the card joined after the limit is still this workplace's";
  EXPECT_EQ(radky.first().tUlice, "Dlouhá 5");
  VyberKartoteky bezAdres = hledani(TypFiltrPriJm, "dvoř");
  bezAdres.adresy = false;
  const QList<TRec_RadekKartoteky> skryte = hx::registr::NactiKartoteku(db(), bezAdres);
  ASSERT_EQ(skryte.size(), 1);
  // The contacts are blanked, but the birth number still comes through without the address right.
  EXPECT_TRUE(skryte.first().tUlice.isEmpty() && skryte.first().tMobTelefon.isEmpty());
  EXPECT_EQ(skryte.first().rodCis, rc("800101"));
}

} // namespace
