// The check sequences of headers and lines: a table of documents, each with one defect, reaches the message of
// the check in its place and names the field that gets the focus; the warnings question ends the header check.
#include "billing/documents/sekvence_kontrol.h"
#include "billing/documents/tests/kontroly_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace hx::doklady;
using namespace hx::doklady::testing;

namespace {

// Leaves exactly one requester in the codebook, 11112222 with expertise 001, so a test can use any
// other code as an unknown one. The base setup runs first and the table is emptied before the
// insert, so no other requesters remain.
class SekvenceSuite : public KontrolySuite {
protected:
  void SetUp() override {
    KontrolySuite::SetUp();
    sql(QStringLiteral("delete from CisZadatele"));
    sql(QStringLiteral("insert into CisZadatele (kod_icl, datz, datu, naz, kod_odb, kod_var) values ('11112222', "
                       "'2000-01-01', '9999-12-31', 'MUDr. Žádající', '001', 'S1')"));
  }
  /// Runs the sequence and gives its end with the one message it showed.
  std::pair<VysledekKontroly, QString> proved(const std::function<VysledekKontroly()> &f) {
    // Messages from an earlier call in the same test would otherwise end up in this result.
    texty.clear();
    const VysledekKontroly v = f();
    // Several messages are joined with " | ", so a caller expecting an exact text also proves that
    // no other message was shown. A caller that tolerates earlier questions has to compare the end
    // of the text.
    return {v, texty.join(QStringLiteral(" | "))};
  }
  // Shared starting contexts for the two hostings. Tests that need callbacks or switches change a
  // copy.
  KontextZahlavi karta, samostatny{FunkcnostSamostatnyDoklad};
};

TEST_F(SekvenceSuite, ZahlaviDoPrvniChyby) {
  // The defect is applied to a valid header. Empty text and field mean the check should pass, as
  // in the first row, which proves that the unmodified header has no defect of its own.
  struct Pripad {
    const char *typ;
    std::function<void(TRec_PojDoklady &)> vada;
    const char *text, *pole;
  } pripady[] = {
      {"01", [](TRec_PojDoklady &) {}, "", ""},
      {"01", [](TRec_PojDoklady &h) { h.icp.clear(); }, "IČL/IČP musí být vyplněné!", "E_ICP01"},
      {"01s", [](TRec_PojDoklady &h) { h.odb.clear(); }, "Odbornost musí být vyplněná!", "E_Odb01s"},
      {"01", [](TRec_PojDoklady &h) { h.stred.clear(); }, "Středisko musí být vyplněné!", "E_Stred01"},
      {"01", [](TRec_PojDoklady &h) { h.dia.clear(); }, "Hlavní diagnóza musí být vyplněná!", "E_Dia01"},
      // The doctor comes before the diagnosis: a header with both defects stops at the doctor.
      {"01", [](TRec_PojDoklady &h) { h.icp.clear(); h.dia.clear(); }, "IČL/IČP musí být vyplněné!", "E_ICP01"},
      {"06", [](TRec_PojDoklady &h) { h.icpZad.clear(); }, "IČL/IČP žadatele musí být vyplněné!", "E_ICPZad06"},
      {"06", [](TRec_PojDoklady &h) { h.odbZad.clear(); }, "Odbornost žadatele musí být vyplněná!", "E_OdbZad06"},
      {"06", [](TRec_PojDoklady &h) { h.datZad = {}; }, "Datum vyžádání péče/předepsání pomůcky musí být vyplněné!",
       "E_DatZad06"},
      {"05", [](TRec_PojDoklady &h) { h.icp.clear(); }, "IČL/IČP musí být vyplněné!", "E_ICP05"},
      {"80", [](TRec_PojDoklady &h) { h.stred.clear(); }, "Středisko musí být vyplněné!", "E_Stred80"},
  };
  for (const Pripad &p : pripady) {
    // Built anew for each row, so defects do not add up.
    TRec_PojDoklady h = hlavicka(QString::fromLatin1(p.typ));
    p.vada(h);
    const auto [v, text] = proved([&] { return KontrolaZahlavi(h.typdok, h, {}, karta); });
    // An empty field name stands for success: "" gives true here and "E_ICP01" gives false.
    EXPECT_EQ(v.ok, !*p.pole) << p.typ << " " << p.pole;
    EXPECT_EQ(v.pole, QString::fromLatin1(p.pole)) << p.typ;
    // The requester without a date of request is not found first: its question comes before the date's message.
    EXPECT_TRUE(*p.text ? text.endsWith(QString::fromUtf8(p.text)) : text.isEmpty()) << p.typ << " " << p.pole << ": " << text.toStdString();
  }

  // A failing other diagnosis focuses its own box.
  TRec_PojDoklady h = hlavicka();
  // The first diagnosis passes and the second fails, so the focus goes to box 2 of type 01:
  // E_ODia2 followed by 01. The wording of the message is left open.
  const auto [v, text] = proved([&] { return KontrolaZahlavi(h.typdok, h, {"J069", "QQQ9"}, karta); });
  EXPECT_FALSE(v.ok);
  EXPECT_EQ(v.pole, QStringLiteral("E_ODia201"));
  EXPECT_FALSE(text.isEmpty());
}

TEST_F(SekvenceSuite, CisloPojistenceJenVSamostatnemOkne) {
  TRec_PojDoklady h = hlavicka();
  // Stays empty for the whole test; the later steps vary just the type and the context, so each
  // result follows from those.
  h.cispojist.clear();
  EXPECT_TRUE(KontrolaZahlavi(h.typdok, h, {}, karta).ok);
  EXPECT_EQ(KontrolaZahlavi(h.typdok, h, {}, samostatny).pole, QStringLiteral("E_CisPojist01"));
  h.typdok = QStringLiteral("80");
  EXPECT_TRUE(KontrolaZahlavi(h.typdok, h, {}, samostatny).ok);
  // Type 05 needs it only when the stored header had one and the document has lines.
  h.typdok = QStringLiteral("05");
  EXPECT_TRUE(KontrolaZahlavi(h.typdok, h, {}, samostatny).ok);
  // Copied so that the switch does not affect the shared context. Without the switch the same type
  // 05 header passed just above.
  KontextZahlavi k = samostatny;
  k.cisPojistPovinne05 = true;
  EXPECT_EQ(KontrolaZahlavi(h.typdok, h, {}, k).pole, QStringLiteral("E_CisPojist05"));
}

TEST_F(SekvenceSuite, VarovaniZadateleNaKonci) {
  TRec_PojDoklady h = hlavicka(QStringLiteral("06"));
  h.icpZad = QStringLiteral("99998888"); // in no codebook
  QStringList otazky;
  // Replaces the answer to message boxes. The lambda refers to local variables, so it must not be
  // called after this test ends; the handler set further down captures nothing. It also records
  // the text in texty.
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    otazky << z.titulek;
    texty << z.text;
    return QMessageBox::No; // do not create it, do not go on
  };
  bool zalozeno = false;
  KontextZahlavi k = karta;
  // Records the call without creating anything, which lets the test tell a refused creation from
  // an accepted one.
  k.ZalozZadatele = [&](const TRec_CisZad &) { zalozeno = true; };
  QString varovani;
  // Returning false means not going on, which makes the check fail and focus the requester's box.
  k.pokracovat = [&](const QString &text) {
    varovani = text;
    return false;
  };
  const VysledekKontroly v = KontrolaZahlavi(h.typdok, h, {}, k);
  EXPECT_FALSE(v.ok);
  EXPECT_EQ(v.pole, QStringLiteral("E_ICPZad06"));
  EXPECT_FALSE(zalozeno);
  EXPECT_EQ(otazky, QStringList{QStringLiteral("Kontrola žadatele")});
  // Compared in full: introduction, warning and closing question, with a blank line between them.
  EXPECT_EQ(varovani, QStringLiteral("Při kontrole byly zjištěny následující varování.\r\n\r\nIČL/IČP žadatele nebylo nalezeno "
                                     "v číselníku žadatelů péče!\r\n\r\nPřejete si přesto pokračovat?"));
  // Going on despite the warning passes; wanting the requester created ends the check without a focus.
  k.pokracovat = [](const QString &) { return true; };
  // The handler still answers No to creating the requester, so the pass comes from the new
  // pokracovat alone.
  EXPECT_TRUE(KontrolaZahlavi(h.typdok, h, {}, k).ok);
  hx::ui::odpovedZpravy() = [](const hx::ui::Zprava &) { return QMessageBox::Yes; };
  const VysledekKontroly z = KontrolaZahlavi(h.typdok, h, {}, k);
  EXPECT_FALSE(z.ok);
  EXPECT_TRUE(z.pole.isEmpty());
  // Meaningful because the flag was still false after the first run, and just the answer Yes could
  // have set it since.
  EXPECT_TRUE(zalozeno);
}

TEST_F(SekvenceSuite, ZahlaviTypovychDokladu) {
  TRec_PojDoklady34 d34{};
  // Copies the common header into the typed record. The fields special to type 34 start out empty
  // and are filled below except for spz, which makes it the first defect the sequence meets.
  PrevedRec_PojDokladyNaPojDoklady34(hlavicka(QStringLiteral("34")), d34);
  d34.odkudUlice = d34.kamUlice = QStringLiteral("Dlouhá 5");
  d34.odkudObec = d34.kamObec = QStringLiteral("Brno");
  d34.odkudPsc = d34.kamPsc = QStringLiteral("60200");
  d34.odjezd = TDateTime::fromTime(QTime(8, 0));
  d34.prijezd = TDateTime::fromTime(QTime(9, 0));
  d34.datTrans = den(2, 3, 2026);
  EXPECT_EQ(proved([&] { return KontrolaZahlavi34(d34, karta); }).second, QStringLiteral("Státní poznávací značka musí být vyplněná!"));
  EXPECT_EQ(KontrolaZahlavi34(d34, karta).pole, QStringLiteral("E_Spz34"));
  // The defects are dealt with in the order of the sequence: once the plate is filled in, the
  // missing departure becomes the first one found.
  d34.spz = QStringLiteral("1B2 3456");
  d34.odjezd = {};
  EXPECT_EQ(KontrolaZahlavi34(d34, karta).pole, QStringLiteral("E_Odjezd34"));

  TRec_PojDoklady36 d36{};
  PrevedRec_PojDokladyNaPojDoklady36(hlavicka(QStringLiteral("36")), d36);
  // Nothing special to type 36 is filled in after the conversion, so this shows which missing
  // field is reported first.
  const auto [v36, t36] = proved([&] { return KontrolaZahlavi36(d36, karta); });
  EXPECT_EQ(v36.pole, QStringLiteral("E_KodDop36"));
  EXPECT_EQ(t36, QStringLiteral("Kód dopravy musí být vyplněný!"));

  // "Hradí" comes first: with the requester missing as well, no requester question is asked.
  TRec_PojDoklady12 d12{};
  PrevedRec_PojDokladyNaPojDoklady12(hlavicka(QStringLiteral("12")), d12);
  d12.uhrada = QStringLiteral("Q");
  d12.icpZad = QStringLiteral("99998888");
  const auto [v12, t12] = proved([&] { return KontrolaZahlavi12(d12, karta); });
  EXPECT_EQ(v12.pole, QStringLiteral("CB_Uhrada12"));
  // An exact match, so a requester question shown earlier would make it fail.
  EXPECT_EQ(t12, QStringLiteral("Chybně vyplněný údaj \"Hradí\"!"));

  TRec_PojDoklady14 d14{};
  PrevedRec_PojDokladyNaPojDoklady14(hlavicka(QStringLiteral("14")), d14);
  // An accepted payer, unlike Q for type 12 above, so the check gets as far as the missing
  // indication group.
  d14.uhrada = QStringLiteral("I");
  d14.datVyd = den(2, 3, 2026);
  EXPECT_EQ(proved([&] { return KontrolaZahlavi14(d14, karta); }).second, QStringLiteral("Indikační skupina musí být vyplněna!"));
  EXPECT_EQ(KontrolaZahlavi14(d14, karta).pole, QStringLiteral("E_IndSkupina14"));
}

TEST_F(SekvenceSuite, RadkyDoPrvniChyby) {
  const TRec_PojDoklady h = hlavicka();
  TDokladEditoru d;
  KontextRadku k;
  // The context holds a pointer to the local document, which must therefore outlive it. The
  // document stays empty, so the lines are checked without any others around them.
  k.doklad = &d;
  TRec_PojVykony v = vykon();
  EXPECT_TRUE(KontrolaRadkyVykonu(QStringLiteral("01"), h, v, k).ok);
  v.kod = QStringLiteral("99999");
  EXPECT_EQ(KontrolaRadkyVykonu(QStringLiteral("01"), h, v, k).pole, QStringLiteral("E_RKod01"));
  // Back to a valid line, so that the zero count is the one defect left.
  v = vykon();
  v.pocet = 0;
  // The field name follows the type passed as an argument and not the header, which is of type 01:
  // the focus is E_RPocet06.
  EXPECT_EQ(KontrolaRadkyVykonu(QStringLiteral("06"), h, v, k).pole, QStringLiteral("E_RPocet06"));

  // Filled in by hand with everything but the diagnosis, so that the check stops there.
  TRec_PojVykony05 v05{};
  v05.id = QUuid::createUuid();
  v05.datVyk = den(2, 3, 2026);
  v05.kod = QStringLiteral("01021");
  v05.pocet = 1;
  v05.cisPojist = h.cispojist;
  const TRec_PojDoklady h05 = hlavicka(QStringLiteral("05"));
  const auto [r05, t05] = proved([&] { return KontrolaRadkyVykonu05(h05, v05, k); });
  EXPECT_EQ(r05.pole, QStringLiteral("E_RDia05"));
  EXPECT_EQ(t05, QStringLiteral("Diagnóza musí být vyplněná!"));

  TRec_PojLeciva l = lecivo();
  l.mno = 0;
  EXPECT_EQ(KontrolaRadkyLeciva(QStringLiteral("03"), h, l, k).pole, QStringLiteral("E_RMno03"));
  // Replaces the line with zero quantity by one whose code is unknown. The aid check takes the
  // same record type as the drug check but needs no line context.
  l = lecivo(QStringLiteral("1"), QStringLiteral("9999999"));
  EXPECT_EQ(KontrolaRadkyPomucky(QStringLiteral("14"), h, l).pole, QStringLiteral("E_RKod14"));
}

} // namespace
