// The doctor service's binding: an answer of the read operation with its whole catalogue read back, and
// the fault `Chyba`.
#include "desk/prescriptions/HX_U_ERP_Lekar_202501A.h"

#include <gtest/gtest.h>

namespace {

using namespace hx::erp::lekar;

// Hands SOAP envelopes written as text to hx::soap::CtiObalku, with the expected answer type as
// template argument and Rozhrani() as the interface description. A regular body comes back as a
// typed record whose optional and repeated parts the first test walks through. A fault does not
// come back at all: it is thrown as Chyba, which the second test catches. Both envelopes share
// this opening and kKonec, so they differ only in the body.
const QByteArray kZacatek = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>";
const QByteArray kKonec = "</s:Body></s:Envelope>";

TEST(VazbaLekar, ReadAnswerWithItsNestedTypesAndListsFillsTheStateAndTheLines) {
  const QByteArray xml = kZacatek +
                         "<NacteniPredpisuOdpoved xmlns=\"http://www.sukl.cz/erp/201704\"><Doklad>"
                         "<ID_Dokladu>AB12CD34EF56</ID_Dokladu><DatumVystaveni>2025-03-07</DatumVystaveni>"
                         "<PlatnostDo>2025-03-21</PlatnostDo><Pacient><Totoznost><Jmeno><Prijmeni>Dvořáková</Prijmeni>"
                         "<Jmena>Jana</Jmena></Jmeno></Totoznost><ZP><Kod>111</Kod><Nazev>VZP</Nazev></ZP></Pacient>"
                         "<Predepisujici><ICP>12345678</ICP></Predepisujici>"
                         "<PLP><Mnozstvi>1</Mnozstvi><Navod>1-0-1</Navod><Diagnoza><Kod>J06</Kod><Nazev>x</Nazev>"
                         "</Diagnoza><Uhrada>ZAKLADNI</Uhrada><ID_LP_Zdroj>0</ID_LP_Zdroj><ID_LP>a</ID_LP></PLP>"
                         "<PLP><Mnozstvi>2</Mnozstvi><Navod>1-0-0</Navod><Uhrada>PACIENT</Uhrada>"
                         "<ID_LP_Zdroj>0</ID_LP_Zdroj><ID_LP>b</ID_LP></PLP><Stav>CASTECNE_VYDANY</Stav>"
                         "<Vydej><ID_Dokladu>V1</ID_Dokladu><VLP><Mnozstvi>1.5</Mnozstvi><Nazev>Lék</Nazev>"
                         "<Navod>-</Navod><PoradoveCisloVydeje>1</PoradoveCisloVydeje></VLP></Vydej>"
                         "<Zmena>2025-03-07T10:00:00+01:00</Zmena></Doklad><Zprava><ID_Zpravy>x</ID_Zpravy>"
                         "<ID_Podani>p</ID_Podani></Zprava></NacteniPredpisuOdpoved>" +
                         kKonec;
  const auto o = hx::soap::CtiObalku<NacteniPredpisuOdpoved>(xml, Rozhrani());
  // ASSERT rather than EXPECT, as the lines below dereference Doklad.
  ASSERT_TRUE(o.Doklad);
  EXPECT_EQ(o.Doklad->Stav, stav_elektronickeho_receptu::CASTECNE_VYDANY);
  // The size has to be certain before PLP is indexed with 0 and 1.
  ASSERT_EQ(o.Doklad->PLP.size(), 2);
  EXPECT_EQ(o.Doklad->PLP[0].Diagnoza->Kod, QStringLiteral("J06"));
  // The second PLP has no Diagnoza element, and an absent element leaves the member unset instead
  // of giving an empty record.
  EXPECT_FALSE(o.Doklad->PLP[1].Diagnoza);
  EXPECT_EQ(o.Doklad->PLP[1].Uhrada, uhrada::PACIENT);
  EXPECT_EQ(o.Doklad->Pacient->ZP->Nazev, QStringLiteral("VZP"));
  EXPECT_EQ(o.Doklad->Vydej.at(0).VLP.at(0).PoradoveCisloVydeje, 1);
  // The quantity keeps the text of the message, so 1.5 is compared as written and not as a
  // floating-point number.
  EXPECT_EQ(o.Doklad->Vydej.at(0).VLP.at(0).Mnozstvi->text, QStringLiteral("1.5"));
  EXPECT_EQ(o.Zprava->ID_Podani, QStringLiteral("p"));
}

TEST(VazbaLekar, FaultWithChybaCarriesItsFourValues) {
  const QByteArray f = kZacatek +
                       "<s:Fault><faultcode>s:Client</faultcode><faultstring>Neplatný požadavek</faultstring><detail>"
                       "<Chyba xmlns=\"http://www.sukl.cz/erp/201704\"><Kod>ERP-0042</Kod><Skupina>VALIDACE</Skupina>"
                       "<Popis>Chybí ICP</Popis><Doporuceni>Doplňte ICP</Doporuceni></Chyba></detail></s:Fault>" +
                       kKonec;
  try {
    // The body holds a fault in place of the named answer, so the result is ignored and a normal
    // return is the failure.
    hx::soap::CtiObalku<ZruseniPredpisuOdpoved>(f, Rozhrani());
    FAIL();
  } catch (const Chyba &c) {
    // The message comes from faultstring; the text of Popis is kept apart and checked below.
    EXPECT_EQ(c.zprava(), QStringLiteral("Neplatný požadavek"));
    EXPECT_EQ(c.Kod, QStringLiteral("ERP-0042"));
    EXPECT_EQ(c.Skupina, QStringLiteral("VALIDACE"));
    EXPECT_EQ(c.Popis, QStringLiteral("Chybí ICP"));
    EXPECT_EQ(c.Doporuceni, QStringLiteral("Doplňte ICP"));
  }
}

} // namespace
