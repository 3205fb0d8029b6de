// The insurer's B2B checks against a local portal: the wire of each service, every state with its text, the
// repeats of the registration service, and the slots of the register, the desk and the codebooks.
#include "comm/services/tests/b2b_fixture.h"

#include "patients/register/HX_U_REG_KONB2B.h"

#include <gtest/gtest.h>

namespace hx::b2b::testing {
namespace {

using hx::registr::testing::den;

// Names are compared without regard to case, so "pc2" passes for the list "PC1;PC2". Entries are
// split at semicolons and not trimmed: in "PC1; PC2" the second entry begins with a space and does
// not admit "PC2". A doubled or trailing semicolon does not stop the real names from matching.
TEST(B2BStanice, SeznamPocitacu) {
  struct Pripad {
    const char *seznam, *pocitac;
    bool povoleno;
  };
  for (const Pripad &p : {Pripad{"", "PC9", true}, Pripad{"PC1;PC2", "pc2", true}, Pripad{"PC1;PC2", "PC3", false},
                          Pripad{"PC1; PC2", "PC2", false}, Pripad{"PC1;;PC2;", "PC1", true}})
    EXPECT_EQ(JeKontrolaB2BPovolenaNaPC(QString::fromUtf8(p.seznam), QString::fromUtf8(p.pocitac)), p.povoleno)
        << p.seznam << " / " << p.pocitac;
}

// The base address may be entered with or without a trailing slash. Both forms must give the same
// service address with one slash before the service name.
TEST(B2BAdresa, LomitkoNaKonci) {
  EXPECT_EQ(TVZP_B2B::AdresaSluzby(QStringLiteral("https://b2b.example/b2b"), QStringLiteral("stavSmlouvyICPICPPB2B")),
            QStringLiteral("https://b2b.example/b2b/stavSmlouvyICPICPPB2B"));
  EXPECT_EQ(TVZP_B2B::AdresaSluzby(QStringLiteral("https://b2b.example/b2b/"), QStringLiteral("stavSmlouvyICPICPPB2B")),
            QStringLiteral("https://b2b.example/b2b/stavSmlouvyICPICPPB2B"));
}

// Checks the request as the portal receives it. The insurer code 111 passed to the check does not
// appear in the expected element: it serves only for comparison with the answer.
TEST_F(B2BSuite, PojisteniPozadavekNaDratu) {
  odpoved("PrubehPojisteniDruhB2B", odpovedPojisteni("pojisten", "111", "1"));
  parametry.VZPB2BURL += QLatin1Char('/');
  // The clients are released after the address has changed, so the check below begins with the
  // address that ends in a slash.
  UvolniKlientyB2B();
  QString zprava;
  EXPECT_TRUE(OverPojisteniB2B(QStringLiteral("8001011234"), QStringLiteral("111"), QString(), zprava,
                               QDate(2025, 3, 7), QStringLiteral("Nováková")));
  const auto p = pozadavky("PrubehPojisteniDruhB2B");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].soapAction, "process");
  EXPECT_EQ(p[0].klientskyCertifikat, "Ordinace Test SSL");
  // The whole element is matched as one piece of text, which fixes the order number, surname, day
  // as well as the namespace. An element added between them or a differently written date fails
  // here.
  EXPECT_NE(p[0].telo.find(std::string("<prubehPojisteniDruhB2BPozadavek xmlns=\"") + kNsPrubehPojisteni +
                           "\"><cisloPojistence>8001011234</cisloPojistence><prijmeni>Nováková</prijmeni><kDatu>"
                           "2025-03-07</kDatu></prubehPojisteniDruhB2BPozadavek>"),
            std::string::npos)
      << p[0].telo;
  // The transport counts in milliseconds while the parameter is entered in seconds;
  // ParametryZadanePoPrihlaseniPlatiHned shows the conversion with 12 becoming 12000.
  EXPECT_EQ(KlientB2B(TKlientB2B::Pojisteni).prenos(0).SocketTimeout, 10000);
}

// Walks through the answers the portal can give to a completed check. A "nepojisten" answer is
// followed by a second question, and only that one tells an unknown number from a wrong surname.
// The verdict stays false even when the second answer is "pojisten" with the expected insurer 111
// and kind 1, because the surname did not fit.
TEST_F(B2BSuite, PojisteniVsechnyOdpovedi) {
  const QString neshoda = QStringLiteral("Při kontrole stavu pojištění byla nalezena neshoda.\n\n");
  const QString blok201 = QStringLiteral("Registr pojištěnců VZP uvádí...\nKód pojišťovny 201\nDruh pojištění 1");
  // One row: the first answer, an optional second one, the expected insurer and kind, and then the
  // result, the text and the number of requests the check may make.
  struct Pripad {
    std::string prvni, druha;
    const char *kod, *druh;
    bool vysledek;
    QString zprava;
    int volani;
  };
  // Kind 3 fails although insurer 111 matches. Insurer 201 against the expected 111 fails too, and
  // the text then quotes what the register holds. In the last row both findings meet: the surname
  // sentence comes first, then a blank line and the block with insurer 201.
  const std::vector<Pripad> pripady = {
      {odpovedPojisteni("pojisten", "111", "1"), {}, "111", "", true, {}, 1},
      {odpovedPojisteni("pojisten", "111", "1"), {}, "111", "1", true, {}, 1},
      {odpovedPojisteni("pojisten", "111", "3"), {}, "111", "", false,
       neshoda + QStringLiteral("Registr pojištěnců VZP uvádí...\nKód pojišťovny 111\nDruh pojištění 3"), 1},
      {odpovedPojisteni("pojisten", "201", "1"), {}, "111", "1", false, neshoda + blok201, 1},
      {odpovedPojisteni("nepojisten"), odpovedPojisteni("nepojisten"), "111", "1", false,
       neshoda + QStringLiteral("Uvedené číslo pojištěnce 8001011234 nebylo v registru nalezeno."), 2},
      {odpovedPojisteni("nepojisten"), odpovedPojisteni("pojisten", "111", "1"), "111", "1", false,
       neshoda + QStringLiteral("Podle registru pojištěnců VZP je pacient pojištěn, v registru je však uvedeno jiné "
                                "příjmení."),
       2},
      {odpovedPojisteni("nepojisten"), odpovedPojisteni("pojisten", "201", "1"), "111", "1", false,
       neshoda +
           QStringLiteral("Podle registru pojištěnců VZP je pacient pojištěn, v registru je však uvedeno jiné příjmení.") +
           QStringLiteral("\n\n") + blok201,
       2},
  };
  for (const Pripad &p : pripady) {
    std::vector<TOdpovedPeeru> o{{200, p.prvni}};
    // A second answer is queued only for rows that have one.
    if (!p.druha.empty())
      o.push_back({200, p.druha});
    odpovedi("PrubehPojisteniDruhB2B", o);
    // The peer keeps the requests of all rows, so the count before the call is subtracted to get
    // the requests of this row alone.
    const size_t pred = pozadavky("PrubehPojisteniDruhB2B").size();
    QString zprava;
    EXPECT_EQ(OverPojisteniB2B(QStringLiteral("8001011234"), QString::fromLatin1(p.kod), QString::fromLatin1(p.druh),
                               zprava, QDate(2025, 3, 7), QStringLiteral("Nováková")),
              p.vysledek)
        << p.zprava.toStdString();
    // The text starts empty in each row, so a passed check must also leave it empty.
    EXPECT_EQ(zprava, p.zprava);
    const auto dotazy = pozadavky("PrubehPojisteniDruhB2B");
    ASSERT_EQ(dotazy.size() - pred, size_t(p.volani));
    // The second question leaves the surname out.
    if (p.volani == 2) {
      EXPECT_EQ(dotazy.back().telo.find("<prijmeni>"), std::string::npos);
    }
  }
  // Completed checks report through the text argument alone. A box shown by any of the rows would
  // be caught here.
  EXPECT_TRUE(boxy().isEmpty()) << boxy().join(QLatin1Char('\n')).toStdString();
}

// Failures in which no verdict is reached. In each case the check returns false with an empty
// text, and what differs is the box: a SOAP fault shows none here, whereas the HTTP error 404 and
// the unreadable XML name the called function.
TEST_F(B2BSuite, PojisteniSelhani) {
  const QString neprovedena = QStringLiteral("VZP B2B - Kontrola stavu pojištění | Během kontroly stavu pojištění došlo k "
                                             "chybě, kontrola nebyla provedena.");
  struct Pripad {
    TOdpovedPeeru odpoved;
    QString box; ///< the start of the one box shown; empty: none
  };
  for (const Pripad &p :
       {Pripad{{200, odpovedPojisteni("")}, neprovedena},
        Pripad{{500, hx::soap::testing::fault("Interní chyba portálu")}, {}},
        Pripad{{404, "nenalezeno"}, QStringLiteral("Funkce PrubehPojisteniDruhB2B | Při pokusu o provedení funkce "
                                                   "PrubehPojisteniDruhB2B došlo k chybě!\n\n")},
        Pripad{{200, "<html>není XML"}, QStringLiteral("Funkce PrubehPojisteniDruhB2B | ")}}) {
    // The qualified name is the record of message boxes, while the plain odpovedi on the next line
    // queues answers of the portal. The record is cleared because boxy() would otherwise still
    // hold the box of the previous row.
    RegistrSuite::odpovedi.zpravy.clear();
    odpovedi("PrubehPojisteniDruhB2B", {p.odpoved});
    // Starts with a leftover value to prove that the check clears the text itself, and does not
    // merely leave it untouched.
    QString zprava = QStringLiteral("x");
    EXPECT_FALSE(OverPojisteniB2B(QStringLiteral("8001011234"), QStringLiteral("111"), {}, zprava, QDate(2025, 3, 7), {}));
    EXPECT_TRUE(zprava.isEmpty());
    if (p.box.isEmpty()) {
      EXPECT_TRUE(boxy().isEmpty()) << boxy().join(QLatin1Char('\n')).toStdString();
    } else {
      ASSERT_EQ(boxy().size(), 1) << p.box.toStdString();
      EXPECT_TRUE(boxy().front().startsWith(p.box)) << boxy().front().toStdString();
    }
  }
}

// With a serial number that leads to no certificate, all three services stop before anything is
// sent. The insurance and registration checks return the error in their text, while the contract
// check shows it in a box.
TEST_F(B2BSuite, BezCertifikatu) {
  parametry.VZPB2BSerioveCisloCertifikatu = QStringLiteral("0BADC0DE");
  UvolniKlientyB2B();
  QString zprava;
  EXPECT_FALSE(OverPojisteniB2B(QStringLiteral("8001011234"), QStringLiteral("111"), {}, zprava, QDate(2025, 3, 7), {}));
  EXPECT_EQ(zprava, QStringLiteral("Chyba SSL certifikátu!"));
  EXPECT_FALSE(OverRegistraciB2B({}, {}, zprava, QDate(2025, 3, 7)));
  EXPECT_EQ(zprava, QStringLiteral("Chyba SSL certifikátu!"));
  QMessageBox::StandardButton o{};
  EXPECT_FALSE(hx::ciselniky::KontrolaStavuSmlouvyB2B(QStringLiteral("12345678"), {}, QMessageBox::Ok, o, QDate(2025, 3, 7)));
  // The list is compared as a whole, so this also proves that the two checks before it showed no
  // box of their own.
  EXPECT_EQ(boxy(), QStringList{QStringLiteral("VZP B2B - Kontrola stavu smlouvy | Chyba SSL certifikátu!")});
  EXPECT_TRUE(peer->prijate().empty());
}

// The session's clients are made at login; the address, certificate and time-out a practice enters afterwards in
// the organisation parameters serve its next check, without a new login.
TEST_F(B2BSuite, ParametryZadanePoPrihlaseniPlatiHned) {
  // The order matters: the parameters are emptied before the clients are made and restored only
  // afterwards. Clients that kept the values from their creation would have no address or
  // certificate and would fail the first check.
  const TParametryB2B zadane = parametry;
  parametry = {};
  VytvorKlientyB2B();
  parametry = zadane;
  parametry.VZPB2BTimeout = 12;
  odpoved("PrubehPojisteniDruhB2B", odpovedPojisteni("pojisten", "111", "1"));
  QString zprava;
  EXPECT_TRUE(OverPojisteniB2B(QStringLiteral("8001011234"), QStringLiteral("111"), QString(), zprava, QDate(2025, 3, 7), {}))
      << zprava.toStdString() << boxy().join(u'\n').toStdString();
  const auto p = pozadavky("PrubehPojisteniDruhB2B");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].klientskyCertifikat, "Ordinace Test SSL");
  // The time-out set after the clients were made is in force as well: 12 seconds give 12000
  // milliseconds.
  EXPECT_EQ(KlientB2B(TKlientB2B::Pojisteni).prenos(0).SocketTimeout, 12000);
  // A certificate taken out of the parameters is no longer offered.
  parametry.VZPB2BSerioveCisloCertifikatu.clear();
  EXPECT_FALSE(OverPojisteniB2B(QStringLiteral("8001011234"), QStringLiteral("111"), QString(), zprava, QDate(2025, 3, 7), {}));
  EXPECT_EQ(zprava, QStringLiteral("Chyba SSL certifikátu!"));
  // Still the one request of the first check, so the second was stopped before it reached the
  // portal.
  EXPECT_EQ(pozadavky("PrubehPojisteniDruhB2B").size(), 1u);
}

// The variant for the register, which shows the mismatch itself and asks whether to go on. Insurer
// 201 against the expected 111 brings up the box, and the queued No must come back both as a false
// result and in odmitnuto.
TEST_F(B2BSuite, PojisteniBoxSOtazkou) {
  odpovedi("PrubehPojisteniDruhB2B", {{200, odpovedPojisteni("pojisten", "201", "1")}});
  // The reply to the box has to be queued before the call, because the box is answered during it.
  RegistrSuite::odpovedi.odpovedi = {QMessageBox::No};
  bool odmitnuto = false;
  // The helper den takes the day first and the year last, the reverse of QDate in the other tests.
  EXPECT_FALSE(hx::registr::sluzbyRegistru().kontrolaStavuPojisteniB2B(
      QStringLiteral("8001011234"), QStringLiteral("111"), QStringLiteral("1"), true, den(7, 3, 2025), {}, odmitnuto));
  EXPECT_TRUE(odmitnuto);
  ASSERT_EQ(RegistrSuite::odpovedi.zpravy.size(), 1u);
  const hx::ui::Zprava &z = RegistrSuite::odpovedi.zpravy.front();
  EXPECT_EQ(z.titulek, QStringLiteral("VZP B2B - Kontrola stavu pojištění"));
  EXPECT_TRUE(z.text.endsWith(QStringLiteral("Druh pojištění 1\n\nPokračovat?"))) << z.text.toStdString();
  EXPECT_EQ(z.tlacitka, QMessageBox::Yes | QMessageBox::No);
  // The insurance check preselects nothing.
  EXPECT_EQ(z.vychozi, QMessageBox::NoButton);
}

// Goes through the states of the contract service. State 1 is enough only if the specialty agrees:
// 002 in the answer against the expected 001 is refused, and the box names the registered one.
// States 0 and 2 add the provider number and day to their text, but the technical error -1 does
// not.
TEST_F(B2BSuite, SmlouvaVsechnyStavy) {
  const QString udaje = QStringLiteral("\n\nIČP: 12345678\nDatum: 07.03.2025");
  struct Pripad {
    std::string odpoved;
    const char *odbornost;
    bool vysledek;
    QString text;
  };
  const std::vector<Pripad> pripady = {
      {odpovedSmlouvy("1", "001"), "", true, {}},
      {odpovedSmlouvy("1", "001"), "001", true, {}},
      {odpovedSmlouvy("1", "002"), "001", false,
       QStringLiteral("IČP nalezeno v evidenci, neshoda odbornosti.") + udaje +
           QStringLiteral("\n\nRegistr smluv VZP uvádí odbornost: 002")},
      {odpovedSmlouvy("0"), "", false, QStringLiteral("IČP nenalezeno v evidenci.") + udaje},
      {odpovedSmlouvy("2"), "", false, QStringLiteral("Chybná vstupní data.") + udaje},
      {odpovedSmlouvy("-1"), "", false, QStringLiteral("Při kontrole stavu smlouvy došlo k technické chybě.")},
  };
  for (const Pripad &p : pripady) {
    // Each row is judged by its own boxes, so those of the row before must go first.
    RegistrSuite::odpovedi.zpravy.clear();
    odpoved("stavSmlouvyICPICPPB2B", p.odpoved);
    QMessageBox::StandardButton o{};
    EXPECT_EQ(hx::ciselniky::KontrolaStavuSmlouvyB2B(QStringLiteral("12345678"), QString::fromLatin1(p.odbornost),
                                                     QMessageBox::Ok, o, QDate(2025, 3, 7)),
              p.vysledek);
    if (p.text.isEmpty()) {
      EXPECT_TRUE(boxy().isEmpty());
    } else {
      // Exactly one box per refused row, with its title and text compared in full. The buttons
      // offered are just Ok, so the text does not end in a question.
      EXPECT_EQ(boxy(), QStringList{QStringLiteral("VZP B2B - Kontrola stavu smlouvy IČP | ") + p.text});
    }
  }
  const auto dotazy = pozadavky("stavSmlouvyICPICPPB2B");
  ASSERT_FALSE(dotazy.empty());
  // The request carries the day as 2025-03-07, while the boxes above write the same day as
  // 07.03.2025.
  EXPECT_NE(dotazy[0].telo.find("<ICP_ICPP>12345678</ICP_ICPP><kDatu>2025-03-07</kDatu>"), std::string::npos);
}

// Offering Yes and No instead of Ok turns the same finding into a question: the text gains its
// last line and No is preselected, so that confirming the box without reading it does not
// continue.
TEST_F(B2BSuite, SmlouvaSOtazkouPredvoliNe) {
  odpoved("stavSmlouvyICPICPPB2B", odpovedSmlouvy("0"));
  QMessageBox::StandardButton o{};
  EXPECT_FALSE(hx::ciselniky::KontrolaStavuSmlouvyB2B(QStringLiteral("12345678"), {}, QMessageBox::Yes | QMessageBox::No,
                                                      o, QDate(2025, 3, 7)));
  ASSERT_EQ(RegistrSuite::odpovedi.zpravy.size(), 1u);
  const hx::ui::Zprava &z = RegistrSuite::odpovedi.zpravy.front();
  EXPECT_TRUE(z.text.endsWith(QStringLiteral("\n\nPokračovat?")));
  EXPECT_EQ(z.vychozi, QMessageBox::No);
}

// Two ways to end without a verdict, a fault from the portal and a provider number refused
// beforehand. Both must show the same box, so the user learns that nothing was checked.
TEST_F(B2BSuite, SmlouvaChybyBezOdpovedi) {
  const QString neprovedena =
      QStringLiteral("VZP B2B - Kontrola stavu smlouvy | Během kontroly stavu smlouvy došlo k chybě, kontrola nebyla provedena.");
  // A fault shows no call box, only that the check was not made.
  odpovedi("stavSmlouvyICPICPPB2B", {{500, hx::soap::testing::fault("Chyba")}});
  QMessageBox::StandardButton o{};
  EXPECT_FALSE(hx::ciselniky::KontrolaStavuSmlouvyB2B(QStringLiteral("12345678"), {}, QMessageBox::Ok, o, QDate(2025, 3, 7)));
  EXPECT_EQ(boxy(), QStringList{neprovedena});
  // A provider number that is not a number is never sent.
  RegistrSuite::odpovedi.zpravy.clear();
  // The first half of the test has already sent a request, therefore the count is compared with
  // this value and not with zero.
  const size_t pred = pozadavky("stavSmlouvyICPICPPB2B").size();
  EXPECT_FALSE(hx::ciselniky::KontrolaStavuSmlouvyB2B(QStringLiteral("12AB5678"), {}, QMessageBox::Ok, o, QDate(2025, 3, 7)));
  EXPECT_EQ(pozadavky("stavSmlouvyICPICPPB2B").size(), pred);
  EXPECT_EQ(boxy(), QStringList{neprovedena});
}

// Supplies a patient and a registration that agree with the answers built for number 8001011234,
// provider 12345678 and specialty 001. A test then changes the one value it is about.
class B2BRegistrace : public B2BSuite {
protected:
  TRec_Kartoteka pacient() const {
    TRec_Kartoteka p;
    p.rodCis = QStringLiteral("8001011234");
    return p;
  }
  TRec_KartotekaRegistrace registrace(const char *kod = "001") const {
    TRec_KartotekaRegistrace r;
    r.kodReg = QString::fromLatin1(kod);
    r.kodICL = QStringLiteral("12345678");
    return r;
  }
};

// A registration is confirmed when provider, specialty and day all fit, with both end days
// included. Asked for 2025-03-07, an item ending that day passes and one ending on 2025-03-06 does
// not.
TEST_F(B2BRegistrace, OvereniVsechnyStavy) {
  const QString udaje = QStringLiteral("\n - RČ: 8001011234\n - Datum: 07.03.2025");
  const QString neovereno = QStringLiteral("Registrace pojištěnce nebyla ověřena.") + udaje +
                            QStringLiteral("\n\nAktuálně platná registrace:\n");
  struct Pripad {
    std::string odpoved;
    bool vysledek;
    QString zprava;
  };
  // State 9 with a fitting item confirms just as state 1 does. An expired item or one for
  // specialty 002 is reported as no registration found, whereas a valid one with provider 87654321
  // is described in the text. A state without its own text, such as -3, is quoted by its number.
  const std::vector<Pripad> pripady = {
      // Valid from the day asked about, and ending on it: both count.
      {odpovedRegistrace("1", polozkaRegistrace("12345678", "001", "2025-03-07", "")), true, {}},
      {odpovedRegistrace("9", polozkaRegistrace("12345678", "001", "2020-01-01", "2025-03-07")), true, {}},
      {odpovedRegistrace("1", polozkaRegistrace("12345678", "001", "2020-01-01", "2025-03-06")), false,
       neovereno + QStringLiteral(" - registrace nezjištěna")},
      {odpovedRegistrace("1", polozkaRegistrace("12345678", "002", "2020-01-01", "")), false,
       neovereno + QStringLiteral(" - registrace nezjištěna")},
      {odpovedRegistrace("1", polozkaRegistrace("87654321", "001", "2020-01-01", "2030-12-31")), false,
       neovereno + QStringLiteral(" - IČP 87654321 - MUDr. Jiný (Ordinace praktického lékaře)\n - Registrace od: "
                                  "01.01.2020 do: 31.12.2030\n - Registrace dne: 15.12.2019")},
      {odpovedRegistrace("2"), false, QStringLiteral("Chybná vstupní data.") + udaje},
      {odpovedRegistrace("0"), false,
       QStringLiteral("Registrace pojištěnce nebyla nalezena, RČ nebylo nalezeno v evidenci.") + udaje},
      {odpovedRegistrace("-3"), false,
       QStringLiteral("Registrace pojištěnce nebyla ověřena, portál VZP B2B odpověděl stavem -3.") + udaje},
  };
  for (const Pripad &p : pripady) {
    odpoved("RegistracePojistencePZSB2B", p.odpoved);
    QString zprava;
    EXPECT_EQ(OverRegistraciB2B(pacient(), registrace(), zprava, QDate(2025, 3, 7)), p.vysledek) << p.odpoved;
    EXPECT_EQ(zprava, p.zprava);
  }
  const auto dotazy = pozadavky("RegistracePojistencePZSB2B");
  ASSERT_FALSE(dotazy.empty());
  // The number element declares the namespace of the types by itself, so the expected text has to
  // include that declaration.
  EXPECT_NE(dotazy[0].telo.find(std::string("<cisloPojistence xmlns=\"") + kNsRegistraceTypy +
                                "\">8001011234</cisloPojistence>"),
            std::string::npos)
      << dotazy[0].telo;
  EXPECT_NE(dotazy[0].telo.find("<kodOdbornosti"), std::string::npos);
}

// Specialty 107 is turned down locally. The text names the code, and the peer must not have
// received any request.
TEST_F(B2BRegistrace, OdbornostMimoCtyri) {
  QString zprava;
  EXPECT_FALSE(OverRegistraciB2B(pacient(), registrace("107"), zprava, QDate(2025, 3, 7)));
  EXPECT_TRUE(zprava.startsWith(QStringLiteral("Registrace pojištěnce nebyla ověřena, služba VZP B2B nezná odbornost 107")));
  EXPECT_TRUE(peer->prijate().empty());
}

// State -1 is treated as passing and the question is repeated. Five such answers and then a good
// one make six requests, which is the last attempt that can still succeed.
TEST_F(B2BRegistrace, TechnickaChybaPetkratAPakOdpoved) {
  const std::string chyba = odpovedRegistrace("-1");
  odpovedi("RegistracePojistencePZSB2B",
           {{200, chyba}, {200, chyba}, {200, chyba}, {200, chyba}, {200, chyba},
            {200, odpovedRegistrace("1", polozkaRegistrace("12345678", "001", "2020-01-01", ""))}});
  QString zprava;
  EXPECT_TRUE(OverRegistraciB2B(pacient(), registrace(), zprava, QDate(2025, 3, 7))) << zprava.toStdString();
  EXPECT_EQ(pozadavky("RegistracePojistencePZSB2B").size(), 6u);
}

// The single queued answer serves every call here. After the sixth -1 the check gives up and
// reports the state in its text.
TEST_F(B2BRegistrace, TechnickaChybaSestkrat) {
  odpoved("RegistracePojistencePZSB2B", odpovedRegistrace("-1"));
  QString zprava;
  EXPECT_FALSE(OverRegistraciB2B(pacient(), registrace(), zprava, QDate(2025, 3, 7)));
  EXPECT_TRUE(zprava.contains(QStringLiteral("stavem -1"))) << zprava.toStdString();
  EXPECT_EQ(pozadavky("RegistracePojistencePZSB2B").size(), 6u);
  // The register's dialog variant ends with its technical-error box after six calls as well.
  QList<hx::registr::TRegistraceB2B> tabulka;
  EXPECT_FALSE(hx::registr::KontrolaRegistracePojistenceB2B(pacient(), QStringLiteral("001"), tabulka, QDate(2025, 3, 7)));
  // The total over both variants: six requests from the first and six more from the dialog
  // variant.
  EXPECT_EQ(pozadavky("RegistracePojistencePZSB2B").size(), 12u);
  EXPECT_EQ(boxy(), QStringList{QStringLiteral("VZP B2B - Kontrola registrace pojištěnce | Během kontroly registrace došlo "
                                               "na straně portálu VZP B2B k technické chybě (stavVyrizeniPozadavku = -1).")});
}

// The dialog receives the whole list, not a verdict. The second item ended on 2024-12-31 and is
// returned all the same, because no day was given to narrow the answer.
TEST_F(B2BRegistrace, SeznamProDialog) {
  odpoved("RegistracePojistencePZSB2B",
          odpovedRegistrace("1", polozkaRegistrace("12345678", "001", "2020-01-01", "") +
                                     polozkaRegistrace("22222222", "014", "2021-02-01", "2024-12-31")));
  QList<hx::registr::TRegistraceB2B> tabulka;
  ASSERT_TRUE(hx::registr::KontrolaRegistracePojistenceB2B(pacient(), QString(), tabulka, QDate()));
  // A fatal check, since the lines below index the second item and would read past the end of a
  // shorter list.
  ASSERT_EQ(tabulka.size(), 2);
  EXPECT_EQ(tabulka[1].icp, QStringLiteral("22222222"));
  EXPECT_EQ(tabulka[1].kodOdb, QStringLiteral("014"));
  EXPECT_EQ(tabulka[1].zkratkaZP, QStringLiteral("VZP"));
  EXPECT_EQ(tabulka[1].datumUkonceni, QDate(2024, 12, 31));
  // Without a day and a specialty neither is sent.
  const auto dotaz = pozadavky("RegistracePojistencePZSB2B").back().telo;
  EXPECT_EQ(dotaz.find("kDatu"), std::string::npos);
  EXPECT_EQ(dotaz.find("seznamOdbornosti"), std::string::npos);
}

} // namespace
} // namespace hx::b2b::testing
