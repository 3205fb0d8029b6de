// The insurer's checks inside the windows that call them, under the offscreen platform by control names and
// against the local portal: the register's patient edit, the desk's patient open, the requesters' contract
// button and the registration dialog.
#include "codebooks/practice/HX_U_ZAD01.h"
#include "comm/services/tests/b2b_fixture.h"
#include "desk/HX_U_DESK01.h"
#include "desk/okna_desky.h"
#include "patients/register/HX_U_REG03.h"
#include "patients/register/HX_U_REG_KONB2B.h"
#include "patients/register/okna_registru.h"

#include <QtGui/QAction>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace hx::b2b::testing {
namespace {

using hx::registr::testing::den;
using hx::registr::testing::rc;
using hx::registr::testing::vModalnimOkne;

// Drives four real windows through their controls and checks the message boxes and the requests
// that reach the local portal. Setup stores one patient insured with 111, and each test queues the
// portal's answer before it triggers the check. Modal windows block their caller, so the steps
// inside them are handed over before the window is opened. Checks that finish later are awaited by
// polling. The box texts are compared by caption, so boxes with other captions do not disturb a
// test.
class B2BOkna : public B2BSuite {
protected:
  void SetUp() override {
    B2BSuite::SetUp();
    // A fatal failure in the base setup returns only from that function, so it has to be asked
    // about here before its session is used.
    if (HasFatalFailure())
      return;
    // Static, because the window registrations should run once per process while this setup runs
    // for every test.
    static bool zapsano = false;
    if (!zapsano) {
      hx::registr::RegistrujOknaRegistru();
      hx::desk::RegistrujOknaDesky();
      zapsano = true;
    }
    InstalujSlotyB2B();
    cislo = rc("800101", 300);
    id = pacient(QStringLiteral("Zkušební"), QStringLiteral("Adam"), cislo, QStringLiteral("111"));
    // The insurance with 111 has no end, so it covers the day of the test and an answer naming 201
    // is a mismatch.
    pojisteni(id, den(1, 1, 2010), TDateTime::openEnd(), cislo, QStringLiteral("111"));
    sql(QStringLiteral("insert into KartotekaEvidence (pacId, pracoviste, zalKar, pece, kontakt) values (?, 'PRAK', "
                       "'2010-01-01', 'A', 'x')"),
        {id});
  }
  void TearDown() override {
    // Each test switches on just the check it needs; clearing the switches keeps them from
    // carrying over to the next one.
    dm->Rec_Param_Kontroly = {};
    // Only one test creates the desk. It is released before the base teardown takes away the
    // portal and the session.
    if (HX_F_DESK01) {
      HX_F_DESK01->PacientOtevren = false;
      Uvolni_HX_F_DESK01();
    }
    B2BSuite::TearDown();
  }
  // Qualified by `RegistrSuite::` because `B2BSuite` has a method of the same name that hides the
  // recorded boxes.
  QStringList boxyTitulku(const QString &titulek) const {
    QStringList out;
    for (const hx::ui::Zprava &z : RegistrSuite::odpovedi.zpravy)
      if (z.titulek == titulek)
        out << z.text;
    return out;
  }
  QString cislo;
  qint32 id = 0;
};

TEST_F(B2BOkna, EditacePacientaSeZeptaAJehoNeZastaviUlozeni) {
  dm->Rec_Param_Kontroly.VZPB2BKontrolaPojisteniPriEditaciPacienta = true;
  odpoved("PrubehPojisteniDruhB2B", odpovedPojisteni("pojisten", "201", "1"));
  // The prepared reply to the question whether to continue; No must stop the save.
  RegistrSuite::odpovedi.odpovedi = {QMessageBox::No};
  bool videno = false;
  Vytvor_HX_F_REG03();
  // Set up before `OpravaPacienta`, which does not return until the window closes. The steps run
  // once the window reports that its data are loaded.
  vModalnimOkne<THX_F_REG03>(casovace.get(), HX_F_REG03, [](THX_F_REG03 *o) { return o->JeNacteno(); },
                             [&](THX_F_REG03 *o) {
                               o->findChild<QPushButton *>(QStringLiteral("B_Uloz"))->click();
                               // Read straight after the click: a save that went through would
                               // have closed the window by now.
                               videno = o->isVisible();
                               // Closed once the save's handling is over.
                               QTimer::singleShot(0, o, [o] { o->findChild<QPushButton *>(QStringLiteral("B_Zavrit"))->click(); });
                             });
  TRec_Kartoteka rec;
  rec.id = id;
  // False, as the window was closed without a save.
  EXPECT_FALSE(HX_F_REG03->OpravaPacienta(rec));
  Uvolni_HX_F_REG03();
  EXPECT_TRUE(videno) << "the No keeps the window with the user's input";
  const QStringList b = boxyTitulku(QStringLiteral("VZP B2B - Kontrola stavu pojištění"));
  ASSERT_EQ(b.size(), 1) << boxy().join(u'\n').toStdString();
  EXPECT_EQ(b.front(), QStringLiteral("Při kontrole stavu pojištění byla nalezena neshoda.\n\nRegistr pojištěnců VZP "
                                      "uvádí...\nKód pojišťovny 201\nDruh pojištění 1\n\nPokračovat?"));
  const auto p = pozadavky("PrubehPojisteniDruhB2B");
  // A single request shows that the save asked the portal once, and the number in its body that it
  // asked about this patient.
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NE(p[0].telo.find("<cisloPojistence>" + cislo.toStdString() + "</cisloPojistence>"), std::string::npos);
}

TEST_F(B2BOkna, OtevreniPacientaNaDesceUkazeNeshodu) {
  dm->Rec_Param_Kontroly.VZPB2BKontrolaPojisteniPriVyberuPacienta = true;
  // Two equal answers are queued, and the fixture keeps repeating the last one, so the outcome
  // does not depend on how many times the desk asks.
  odpovedi("PrubehPojisteniDruhB2B", {{200, odpovedPojisteni("nepojisten")}, {200, odpovedPojisteni("nepojisten")}});
  Vytvor_HX_F_DESK01();
  ASSERT_TRUE(HX_F_DESK01 && HX_F_DESK01->ShowDesk());
  TRec_Kartoteka rec;
  rec.id = id;
  HX_F_DESK01->NactiPacienta(rec, false);
  // The box may come only after `NactiPacienta` has returned, so the test keeps processing events
  // until it appears.
  QTRY_VERIFY(!boxyTitulku(QStringLiteral("VZP B2B - Kontrola stavu pojištění/registrace")).isEmpty());
  EXPECT_EQ(boxyTitulku(QStringLiteral("VZP B2B - Kontrola stavu pojištění/registrace")),
            QStringList{QStringLiteral("Při kontrole stavu pojištění byla nalezena neshoda.\n\nUvedené číslo pojištěnce ") +
                        cislo + QStringLiteral(" nebylo v registru nalezeno.")});
  // The mismatch is only reported; the patient stays open.
  EXPECT_TRUE(HX_F_DESK01->PacientOtevren);
}

TEST_F(B2BOkna, TlacitkoSmlouvyZadatele) {
  // Leaves the inserted requester as the only row, so the action has no other one to work on.
  sql(QStringLiteral("delete from CisZadatele"));
  sql(QStringLiteral("insert into CisZadatele (kod_icl, naz, kod_odb, datz, datu) values ('12345678', 'MUDr. Žadatel', "
                     "'001', '2020-01-01', '9999-12-31')"));
  // The portal says specialty 002 while the codebook row has 001, which gives the mismatch text.
  odpoved("stavSmlouvyICPICPPB2B", odpovedSmlouvy("1", "002"));
  Vytvor_HX_F_ZAD01();
  ASSERT_TRUE(HX_F_ZAD01);
  HX_F_ZAD01->ZobrazCiselnik();
  // The action is disabled until the codebook is ready, and triggering a disabled action does
  // nothing.
  QTRY_VERIFY(HX_F_ZAD01->Act_CisZad_KontrolaStavuSmlouvy->isEnabled());
  HX_F_ZAD01->Act_CisZad_KontrolaStavuSmlouvy->trigger();
  const QStringList b = boxyTitulku(QStringLiteral("VZP B2B - Kontrola stavu smlouvy IČP"));
  ASSERT_EQ(b.size(), 1) << boxy().join(u'\n').toStdString();
  // Only the start and the end are compared, since the date between them changes from day to day.
  EXPECT_TRUE(b.front().startsWith(QStringLiteral("IČP nalezeno v evidenci, neshoda odbornosti.\n\nIČP: 12345678\nDatum: ")));
  EXPECT_TRUE(b.front().endsWith(QStringLiteral("Registr smluv VZP uvádí odbornost: 002")));
  // Replaces the earlier answer. With 001 on both sides the result comes under another caption, so
  // the first box is not counted in the comparison below.
  odpoved("stavSmlouvyICPICPPB2B", odpovedSmlouvy("1", "001"));
  HX_F_ZAD01->Act_CisZad_KontrolaStavuSmlouvy->trigger();
  EXPECT_EQ(boxyTitulku(QStringLiteral("VZP B2B - Kontrola stavu smlouvy s VZP")),
            QStringList{QStringLiteral("Kontrola stavu smlouvy s VZP - OK.")});
  Uvolni_HX_F_ZAD01();
}

TEST_F(B2BOkna, DialogRegistraceUkazeOdpovedPortalu) {
  // The empty last argument leaves the end date out of the item, as for a registration still
  // running.
  odpoved("RegistracePojistencePZSB2B",
          odpovedRegistrace("1", polozkaRegistrace("87654321", "001", "2020-01-01", "")));
  TRec_Kartoteka p;
  p.id = id;
  p.rodCis = cislo;
  QStringList radky;
  Vytvor_HX_F_REG_KONB2B();
  vModalnimOkne<THX_F_REG_KONB2B>(casovace.get(), HX_F_REG_KONB2B,
                                  [](THX_F_REG_KONB2B *o) {
                                    // Waiting for a first row makes sure that the answer has been
                                    // shown before the texts are read.
                                    return o->findChild<QListWidget *>(QStringLiteral("G_Registrace"))->count() > 0;
                                  },
                                  [&](THX_F_REG_KONB2B *o) {
                                    auto *g = o->findChild<QListWidget *>(QStringLiteral("G_Registrace"));
                                    // The texts are copied out because the list goes away with the
                                    // dialog, before the checks below.
                                    for (int i = 0; i < g->count(); ++i)
                                      radky << g->item(i)->text();
                                    o->findChild<QPushButton *>(QStringLiteral("B_Konec"))->click();
                                  });
  // Blocks until the step above clicks `B_Konec`, so `radky` is complete on return.
  HX_F_REG_KONB2B->KontrolaRegistraci(p);
  Uvolni_HX_F_REG_KONB2B();
  ASSERT_EQ(radky.size(), 1);
  EXPECT_TRUE(radky.front().contains(QStringLiteral("87654321"))) << radky.front().toStdString();
  EXPECT_TRUE(radky.front().contains(QStringLiteral("MUDr. Jiný")));
  EXPECT_FALSE(pozadavky("RegistracePojistencePZSB2B").empty());
}

} // namespace
} // namespace hx::b2b::testing
