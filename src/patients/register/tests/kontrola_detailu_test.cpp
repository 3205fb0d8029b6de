// The patient detail's checks before the save without the window: which check refuses first, with which message
// and control, and the questions it asks.
#include "patients/register/kontrola_detailu.h"

#include "registr_fixture.h"

#include <functional>

namespace {

using hx::registr::FormularDetailu;
using hx::registr::KontrolaDetailu;
using hx::registr::OtazkaKontroly;
using hx::registr::PoleKontroly;
using hx::registr::StavDetailu;
using hx::registr::VysledekKontroly;
using hx::registr::testing::den;
using hx::registr::testing::rc;

// Runs KontrolaUdaju over a table of forms, each made from one acceptable base form by a small
// change, and compares the verdict it returns: passed or refused, the message, the control to go
// to and the repeat flag. The questions go to a callback that notes each title and returns a
// preset answer, so no window is opened. The postcode rule PlatnePSC has a plain test of its own
// that needs no database.
class KontrolaDetailuTest : public hx::registr::testing::RegistrSuite {};

// All that one case may alter: the state of the detail, the form, the values handed over by the
// controls, and the reply to the questions.
struct Vstup {
  StavDetailu stav;
  FormularDetailu form;
  PoleKontroly pole;
  // The reply to every question asked in the case. The base form has no birth number, so it passes
  // only with true here.
  bool odpoved = true;
};

TEST_F(KontrolaDetailuTest, TheFirstCheckThatRefusesNamesItsMessageAndControl) {
  const QString cislo = rc("800101");
  // A null text means the form passes. An empty text is something else: the check refuses without
  // a message but still names a control.
  struct Pripad {
    const char *nazev;
    std::function<void(Vstup &)> zmena;
    const char *text;
    const char *pole;
  };
  const Pripad pripady[] = {
      {"whole form", [](Vstup &) {}, nullptr, nullptr},
      {"no first name", [](Vstup &v) { v.form.pacient.jmeno.clear(); }, "Jméno pacienta musí být vyplněné!", "E_Jmeno"},
      {"no surname", [](Vstup &v) { v.form.pacient.prijmeni.clear(); }, "Příjmení pacienta musí být vyplněné!", "E_Prijmeni"},
      {"born tomorrow", [](Vstup &v) { v.form.pacient.datNar = TDateTime::today().addDays(1); },
       "Chybně zadané datum narození!", "E_DatNar"},
      {"short birth number", [](Vstup &v) { v.form.pacient.rodCis = QStringLiteral("12345"); },
       "Chybně vyplněné rodné číslo!", "E_RodCis"},
      {"insurer without number", [](Vstup &v) { v.form.pojisteni.kodPoj = QStringLiteral("111"); },
       "Neúplně vyplněné údaje o pojištění!", "E_CisPojist"},
      {"stored insurance without its start", [](Vstup &v) { v.stav.StavPojisteni = true; },
       "Neúplně vyplněné údaje o pojištění!", "E_CisPojist"},
      {"unknown insurer",
       [&](Vstup &v) {
         // Number, code and start are all filled in so that the completeness check passes and the
         // unknown code 999 is what refuses.
         v.form.pojisteni.cisPojist = cislo;
         v.form.pojisteni.kodPoj = QStringLiteral("999");
         v.form.pojisteni.datz = den(1, 1, 2020);
       },
       "Chybně vyplněný kód zdravotní pojišťovny!", "E_KodPoj"},
      {"unknown kind of insurance",
       [&](Vstup &v) {
         v.form.pojisteni.cisPojist = cislo;
         v.form.pojisteni.kodPoj = QStringLiteral("111");
         // The insurer 111 is known here, so the check gets past the code and stops at the kind.
         v.form.pojisteni.druhPojisteni = QStringLiteral("9");
         v.form.pojisteni.datz = den(1, 1, 2020);
       },
       "Chybně vyplněný kód druhu pojištění!", "CB_DruhPojisteni"},
      {"registration ticked alone",
       [](Vstup &v) {
         v.form.NovyStavRegistrace = true;
         // The control named for an incomplete registration is taken from this value, which is why
         // the case expects the same name back.
         v.pole.poleRegistrace = QStringLiteral("E_RegDat");
       },
       "Neúplně vyplněné údaje o registraci!", "E_RegDat"},
      {"registering doctor of another registrator",
       [&](Vstup &v) {
         // Insurance and registration are both complete, so only the doctor's registrator is left
         // to refuse: 87654321 belongs to 014 and the form says 001.
         v.form.pojisteni = {};
         v.form.pojisteni.cisPojist = cislo;
         v.form.pojisteni.kodPoj = QStringLiteral("111");
         v.form.pojisteni.datz = den(1, 1, 2020);
         v.form.NovyStavRegistrace = true;
         v.form.registrace.kodReg = QStringLiteral("001");
         v.form.registrace.datz = den(1, 1, 2020);
         v.form.registrace.kodICL = QStringLiteral("87654321");
         v.form.registrace.cisPojist = cislo;
         v.form.registrace.kodPoj = QStringLiteral("111");
         v.form.registrace.stavReg = QStringLiteral("1");
       },
       "Zadaný lékař nemůže registrovat pacienty jako zvolený registrátor!\n\nLékař „MDDr. Zubař“ (IČL 87654321) má v "
       "číselníku lékařů registrátora „014 - Zubní lékař“, v detailu pacienta je zvolen registrátor „001 - Praktický "
       "lékař“.\n\nRegistrátora lékaře nastavíte v Číselníky → Lékaři (Oprava lékaře, pole „Registrátor:“), nebo zde "
       "zvolte jiného registrátora či IČL jiného lékaře.",
       "E_RegICL"},
      {"bad permanent postcode", [](Vstup &v) { v.pole.tPSC = QStringLiteral("12 3__"); },
       "Chybně zadané PSČ trvalého bydliště!", "E_TPSC"},
      {"addresses not shown keep what is stored",
       [](Vstup &v) {
         // The same postcode is refused in the case above; with this flag off neither the
         // permanent nor the postal one is looked at.
         v.stav.zmenaAdres = false;
         v.pole.tPSC = v.pole.pPSC = QStringLiteral("12 3__");
       },
       nullptr, nullptr},
      {"the employer's postcode is checked always",
       [](Vstup &v) {
         // The flag that spares the patient's addresses does not spare this one: four digits are
         // still refused.
         v.stav.zmenaAdres = false;
         v.pole.zPSC = QStringLiteral("1234");
       },
       "Chybně zadané PSČ zaměstnavatele!", "E_ZPSC"},
      {"in care without the care",
       [](Vstup &v) {
         // Replaces the correction set in the base, so the case runs as a new patient with no care
         // chosen.
         v.stav.TypOperace = OperaceNovy;
         v.pole.pacientVPeci = true;
       },
       "Pacient v péči musí mít zvolenou péči!", "RG_Pece"},
      {"unknown patient group", [](Vstup &v) { v.form.karta.skupina = QStringLiteral("NIC"); },
       "Zadaná skupina pacientů neexistuje!", "E_Skupina"},
      {"known patient group", [](Vstup &v) { v.form.karta.skupina = QStringLiteral("DIAB"); }, nullptr, nullptr},
      {"no birth number kept against the question", [](Vstup &v) { v.odpoved = false; }, "", "E_RodCis"},
  };
  for (const Pripad &p : pripady) {
    Vstup v;
    // The base passes every check but leaves the birth number empty on purpose, so an accepted
    // form always ends in the question about it.
    v.stav.TypOperace = OperaceOprava;
    v.stav.pracoviste = QStringLiteral("PRAK");
    v.form.pacient.jmeno = QStringLiteral("Jan");
    v.form.pacient.prijmeni = QStringLiteral("Novák");
    v.form.pacient.datNar = den(1, 1, 1980);
    v.pole.prvniJmeno = QStringLiteral("E_Prijmeni");
    // Applied after the base is filled, because several cases clear or replace what the base has
    // set.
    p.zmena(v);
    QStringList otazky;
    KontrolaDetailu k(db(), v.stav, v.form);
    k.pole = v.pole;
    // The callback refers to the locals of this turn of the loop, so it must not be called after
    // the turn ends.
    k.zeptej = [&](const OtazkaKontroly &o) {
      otazky << o.titulek;
      return v.odpoved;
    };
    const VysledekKontroly vysledek = hx::registr::KontrolaUdaju(k);
    EXPECT_EQ(vysledek.ok, p.text == nullptr) << p.nazev;
    // The refused question has an empty, non-null text: ok is expected false, the message empty
    // and the control E_RodCis.
    EXPECT_EQ(vysledek.text, QString::fromUtf8(p.text ? p.text : "")) << p.nazev;
    EXPECT_EQ(vysledek.pole, QString::fromLatin1(p.pole ? p.pole : "")) << p.nazev;
    EXPECT_FALSE(vysledek.znovu) << p.nazev;
    // A form without a birth number reaches the last question only when every check before it passed.
    if (vysledek.ok || QString::fromUtf8(p.text ? p.text : "").isEmpty()) {
      // Comparing the whole list also proves that no other question was asked on the way.
      EXPECT_EQ(otazky, QStringList{QStringLiteral("Pacient bez rodného čísla")}) << p.nazev;
    }
  }
}

// The blanks of the input mask count as empty, so "___ __" passes, and the space is optional. A
// partly filled "120 0_", a letter or a sixth digit is refused.
TEST(KontrolaDetailuPsc, EmptyOrFiveDigits) {
  const struct {
    const char *psc;
    bool platne;
  } pripady[] = {{"", true}, {"___ __", true}, {"120 00", true}, {"12000", true},
                 {"120 0_", false}, {"1200a", false}, {"120 001", false}};
  for (const auto &p : pripady)
    EXPECT_EQ(hx::registr::PlatnePSC(QString::fromLatin1(p.psc)), p.platne) << p.psc;
}

} // namespace
