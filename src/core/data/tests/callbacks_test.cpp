// The desk callbacks of a page: unset ones are skipped, failing ones end quietly, the bring-to-front order;
// the editor callbacks pass the records themselves.
#include "core/data/HX_U_FCE_CallBack.h"

#include "core/data/records_contract.h"
#include "core/data/records_documents.h"
#include "core/data/records_flow.h"
#include "core/data/records_lab.h"
#include "core/data/records_lines.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(StranaDesky, UnsetCallbacksDoNothing) {
  const hx::data::StranaDesky strana;
  EXPECT_FALSE(strana.pacientOtevren());
  EXPECT_TRUE(strana.deaktivaceAktualniStrany()) << "nothing refuses to be left";
  strana.prenesDopredu("Recepty");
  strana.skrytiAktualniStrany();
  strana.zobrazeniStrany("Recepty");
  strana.aktivaceStrany("Recepty");
}

TEST(StranaDesky, BringingToTheFrontCallsTheDeskInOrderAndIgnoresTheVeto) {
  QStringList volani;
  hx::data::StranaDesky strana;
  strana.DeaktivaceAktualniStrany = [&] {
    volani << "deaktivace";
    return false;
  };
  strana.SkrytiAktualniStrany = [&] { volani << "skryti"; };
  strana.ZobrazeniStrany = [&](const QString &s) { volani << "zobrazeni " + s; };
  strana.AktivaceStrany = [&](const QString &s) { volani << "aktivace " + s; };
  strana.prenesDopredu("Žádanky");
  EXPECT_EQ(volani, QStringList({"deaktivace", "skryti", "zobrazeni Žádanky", "aktivace Žádanky"}));

  volani.clear();
  strana.SkrytiAktualniStrany = nullptr;
  strana.prenesDopredu("Dekurs");
  EXPECT_EQ(volani, QStringList({"deaktivace", "zobrazeni Dekurs", "aktivace Dekurs"}));
}

TEST(StranaDesky, AFailingStepSkipsTheRestAndNothingEscapes) {
  QStringList volani;
  hx::data::StranaDesky strana;
  strana.GetPacientOtevren = []() -> bool { throw std::runtime_error("desk gone"); };
  strana.DeaktivaceAktualniStrany = [&]() -> bool { throw std::runtime_error("page gone"); };
  strana.SkrytiAktualniStrany = [&] { volani << "skryti"; };
  strana.AktivaceStrany = [&](const QString &) {
    volani << "aktivace";
    throw std::runtime_error("activation failed");
  };
  EXPECT_FALSE(strana.pacientOtevren());
  EXPECT_TRUE(strana.deaktivaceAktualniStrany());
  strana.prenesDopredu("Recepty");
  EXPECT_TRUE(volani.isEmpty());
  strana.DeaktivaceAktualniStrany = nullptr;
  strana.prenesDopredu("Recepty");
  EXPECT_EQ(volani, QStringList({"skryti", "aktivace"}));
}

TEST(ZpetnaVolani, EditorCallbacksHandTheHostTheRecordsThemselves) {
  TParentObject_DOKPOJ01_ZapisVykon zapis = [](TRec_PojDoklady &dok, TRec_PojVykony &vyk, const QString &nazPolCis,
                                               TRec_CisVykonyVazby &, qint32 uroven) {
    vyk.dokl = dok.dokl;
    vyk.kod = nazPolCis.left(5);
    vyk.porCis = qint16(uroven);
  };
  TRec_PojDoklady dok;
  dok.dokl = 42;
  TRec_PojVykony vyk;
  TRec_CisVykonyVazby vazba;
  zapis(dok, vyk, "01021 Komplexní vyšetření", vazba, 2);
  EXPECT_EQ(vyk.dokl, 42);
  EXPECT_EQ(vyk.kod, "01021");
  EXPECT_EQ(vyk.porCis, 2);

  QUuid ulozeny;
  TParentObject_UlozeniDokladu ulozeni = [&](TRec_PojDoklady &d) { ulozeny = d.id; };
  dok.id = QUuid::createUuid();
  ulozeni(dok);
  EXPECT_EQ(ulozeny, dok.id);

  TRec_Vysledky vysledky;
  TRec_Neschopenky neschopenka;
  TRec_CisZastupciKodu zastupce;
  TRec_CisZastupciKoduPolozky polozka;
  TParentObject_ZobrazVysledky zobrazVysledky = [](TRec_Vysledky &) {};
  TParentObject_ZobrazNeschopenky zobrazNeschopenky = [](TRec_Neschopenky &) {};
  TParentObject_DESK01_ZpracujPolozkuZastupceKodu polozkaZastupce = [](TRec_CisZastupciKodu &,
                                                                        TRec_CisZastupciKoduPolozky &) { return true; };
  zobrazVysledky(vysledky);
  zobrazNeschopenky(neschopenka);
  EXPECT_TRUE(polozkaZastupce(zastupce, polozka));
}

} // namespace
