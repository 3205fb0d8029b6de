// Waiting rooms: putting a patient in now and at a term, the overview's filter, search, row limit, removal and purge,
// the pick and the card from the overview, and the waiting rooms codebook.
#include "desk/flow/tests/flow_fixture.h"

#include "desk/flow/HX_U_CEK01.h"
#include "desk/flow/HX_U_CEK11.h"
#include "desk/flow/HX_U_CEK13.h"
#include "desk/flow/cekarna.h"
#include "desk/flow/okna_objednavek.h"
#include "desk/sluzby_desky.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace hx::objednavky;
using namespace hx::objednavky::testing;
using hx::desk::testing::rc;

namespace {

// Runs the waiting-room windows against the test database and checks both what they show and which
// rows they leave in Cekarna and CisCekarny. Each test begins with room C1 and one patient, held
// in pac and rec. Calls that open a dialog do not return until it closes, so the step that
// operates it is registered with poOtevreniOkna beforehand, and answers to message boxes are put
// into odpovedi before the action that asks. The windows are reached through global pointers,
// which is why tests create and release them in pairs or close them.
class Cekarny : public FlowSuite {
protected:
  void SetUp() override {
    // The base class empties the rooms and their records, so the room added below is the only one.
    // A fatal failure there only leaves that function, hence the check before going on.
    FlowSuite::SetUp();
    if (HasFatalFailure())
      return;
    RegistrujOknaObjednavek();
    cekarna(QStringLiteral("C1"), QStringLiteral("Čekárna praktika"));
    pac = pacientSKartou(QStringLiteral("Novotná"), QStringLiteral("Marie"), "650412");
    // Only the id and the names are filled; the other card fields keep their defaults.
    rec.id = pac;
    rec.prijmeni = QStringLiteral("Novotná");
    rec.jmeno = QStringLiteral("Marie");
  }
  void TearDown() override {
    // The overview is reached through a global pointer and may still be open when a test stops
    // early at an ASSERT, so it is closed before the base class takes the session down.
    if (HX_F_CEK11)
      HX_F_CEK11->Zavri();
    zpracuj();
    FlowSuite::TearDown();
  }
  /// Closes the arrival notice with its button once it shows, and keeps its labels.
  void zavriOznameni() {
    // The labels are copied into a member because the window is gone by the time the test looks at
    // them.
    poOtevreniOkna<THX_F_CEK14>([this](THX_F_CEK14 *o) {
      snimek(o, QStringLiteral("CEK14"));
      oznameni = {o->L_Pacient->text(), o->L_Cekarna->text(), o->L_Prichod->text()};
      o->findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
    });
  }
  // One full round of the window: created, used, released. It also gives false if the window could
  // not be created, so a plain false does not tell a refusal from that.
  static bool pridej(const TRec_Kartoteka &p) {
    Vytvor_HX_F_CEK13();
    const bool ok = HX_F_CEK13 && HX_F_CEK13->PridejPacienta(p);
    Uvolni_HX_F_CEK13();
    return ok;
  }
  // Inserts the row directly, which allows arrivals in the past that the term dialog refuses.
  // Without a departure a typed null is bound, so the patient counts as still waiting.
  static void zaznam(const QString &kod, qint32 pacId, const QDateTime &prichod, const QVariant &odchod = {}) {
    sql(QStringLiteral("insert into Cekarna (id, cekarna, pacId, prichod, odchod) values (?, ?, ?, ?, ?)"),
        {QUuid::createUuid().toString(QUuid::WithoutBraces), kod, pacId, prichod,
         odchod.isValid() ? odchod : QVariant(QMetaType(QMetaType::QDateTime))});
  }
  qint32 pac = 0;
  TRec_Kartoteka rec;
  QStringList oznameni;
};

// Three adds of the same patient: the first writes a row, the second is answered No, the third
// comes after a departure and is answered Yes.
TEST_F(Cekarny, JednaCekarnaZapiseHnedAOpakovaneSePta) {
  zavriOznameni();
  ASSERT_TRUE(pridej(rec));
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Cekarna where pacId = ? and cekarna = 'C1' and odchod is null"), {pac}), 1);
  // Fatal on purpose, since the lines below index into the list.
  ASSERT_EQ(oznameni.size(), 3);
  EXPECT_EQ(oznameni[1], QStringLiteral("Čekárna praktika"));
  EXPECT_TRUE(oznameni[2].startsWith(QStringLiteral("Příchod: ")));
  const QDateTime prvni = hodnota(QStringLiteral("select prichod from Cekarna")).toDateTime();

  // No notice is awaited here: after No nothing is written and the add reports false.
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(pridej(rec)) << "Ne nechá první příchod";
  EXPECT_TRUE(texty().back().endsWith(QStringLiteral("je již zařazen do čekárny!\n\nPřejete si zaktualizovat datum a čas příchodu?")));
  EXPECT_EQ(hodnota(QStringLiteral("select prichod from Cekarna")).toDateTime(), prvni);

  // The departure is set by SQL so that the next add meets a treated patient and asks the other
  // question.
  sql(QStringLiteral("update Cekarna set odchod = localtimestamp"));
  zavriOznameni();
  odpovedi.odpovedi = {QMessageBox::Yes};
  EXPECT_TRUE(pridej(rec));
  EXPECT_TRUE(texty().back().contains(QStringLiteral("byl již ošetřen!")));
  // Together the two counts show that the existing row was reopened: one row without departure and
  // one row in total, so none was added.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Cekarna where odchod is null")), 1) << "zpět mezi příchozí";
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Cekarna")), 1);
}

TEST_F(Cekarny, TerminMusiBytVBudoucnostiAPresuneZaznamDne) {
  cekarna(QStringLiteral("C2"), QStringLiteral("Sesterna"));
  const QDate zitra = QDate::currentDate().addDays(1);
  // The patient already has a treated record for tomorrow, 07:00 to 07:30; the term chosen later
  // falls on the same day.
  zaznam(QStringLiteral("C2"), pac, QDateTime(zitra, QTime(7, 0)), QDateTime(zitra, QTime(7, 30)));
  poOtevreniOkna<THX_F_CEK13>([this](THX_F_CEK13 *d) {
    snimek(d, QStringLiteral("CEK13-termin"));
    EXPECT_TRUE(d->P_Cekarny->isVisible()) << "dvě čekárny: seznam";
    // The time starts at midnight, so confirming it unchanged gives a term that has already passed
    // and is refused, with the dialog staying open for a second try.
    EXPECT_EQ(d->E_Cas->time(), QTime(0, 0));
    d->LV_Cekarny->setCurrentItem(d->LV_Cekarny->topLevelItem(0));
    d->Act_OK->trigger();
    EXPECT_EQ(texty().back(), QStringLiteral("Termín pro zaznamenání pacienta do čekárny musí být v budoucnosti!"));
    d->LV_Cekarny->setCurrentItem(d->LV_Cekarny->topLevelItem(1));
    d->E_Datum->setDatum(TDateTime::fromDate(QDate::currentDate().addDays(1)));
    d->E_Cas->setTime(QTime(9, 15));
    // Registered only now, because the refused attempt above shows a message and no arrival
    // notice.
    zavriOznameni();
    d->Act_OK->trigger();
  });
  Vytvor_HX_F_CEK13();
  EXPECT_TRUE(HX_F_CEK13->PridejPacientaNaTermin(rec));
  Uvolni_HX_F_CEK13();
  // One row with arrival 09:15 means the 07:00 record was moved. Its departure survives, unlike in
  // an immediate add, which clears it.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Cekarna")), 1) << "záznam dne se přesune";
  EXPECT_EQ(hodnota(QStringLiteral("select prichod from Cekarna")).toDateTime(), QDateTime(zitra, QTime(9, 15)));
  EXPECT_FALSE(hodnota(QStringLiteral("select odchod from Cekarna")).isNull()) << "odchod zůstává";
  // value() gives an empty text if the notice did not show, so the check fails instead of reading
  // past the end.
  EXPECT_TRUE(oznameni.value(2).contains(zitra.toString(QStringLiteral("dd.MM.yyyy"))));
}

TEST_F(Cekarny, PrehledFiltrHledaniOmezeniAMazani) {
  // This room exists but is not among the user's, so its records must stay out of both the list
  // and the purge.
  cekarna(QStringLiteral("C9"), QStringLiteral("Cizí"), false);
  const qint32 b = pacient(QStringLiteral("Nosek"), QStringLiteral("Jan"), rc("700101"));
  const qint32 c = pacient(QStringLiteral("Adam"), QStringLiteral("Noemi"), rc("800101"));
  const QDate dnes = QDate::currentDate();
  // Five records: three today in C1, the last of them already departed, and one from yesterday in
  // each room.
  zaznam(QStringLiteral("C1"), pac, QDateTime(dnes, QTime(7, 0)));
  zaznam(QStringLiteral("C1"), b, QDateTime(dnes, QTime(7, 10)));
  zaznam(QStringLiteral("C1"), c, QDateTime(dnes, QTime(7, 20)), QDateTime(dnes, QTime(7, 40)));
  zaznam(QStringLiteral("C1"), c, QDateTime(dnes.addDays(-1), QTime(8, 0)));
  zaznam(QStringLiteral("C9"), b, QDateTime(dnes.addDays(-1), QTime(8, 0)));

  Vytvor_HX_F_CEK11();
  THX_F_CEK11 *o = HX_F_CEK11;
  o->ZobrazCekarnu();
  snimek(o, QStringLiteral("CEK11"), QSize(1366, 680));
  // Only 07:00 and 07:10 qualify, as the 07:20 patient has left; the cursor stands on the later of
  // the two.
  EXPECT_EQ(o->Radky().size(), 2) << "dnešní bez odchodu";
  EXPECT_EQ(o->AktualniZaznam().pacId, b) << "poslední příchod";
  EXPECT_EQ(o->windowTitle(), QStringLiteral("Přehled pacientů v čekárně (výběr)"));

  // With departed patients let in and a limit of 3, today's three arrivals remain in ascending
  // order. Yesterday's 08:00 has the latest clock time but the oldest date, and the day number in
  // the compared texts tells the two apart.
  o->HX_F_CEK11_Filtr.TypPlatnosti = 1;
  o->HX_F_CEK11_Filtr.PouzeNeosetreni = false;
  o->HX_F_CEK11_Filtr.PocetVet = 3;
  o->CekarnaShow({});
  QStringList casy;
  for (const TRec_CekarnaKartoteka &r : o->Radky())
    casy << r.prichod.toDateTime().toString(QStringLiteral("d hh:mm"));
  EXPECT_EQ(casy, (QStringList{QString::number(dnes.day()) + QStringLiteral(" 07:00"), QString::number(dnes.day()) + QStringLiteral(" 07:10"),
                               QString::number(dnes.day()) + QStringLiteral(" 07:20")}))
      << "omezení nechá poslední příchody, jen vlastní čekárny";

  o->E_Vyber->setText(QStringLiteral("No"));
  EXPECT_EQ(o->Radky().size(), 3) << "Novotná, Nosek a Noemi Adam v obou pořadích jmen";
  // Four digits, 7001, are matched against the start of the birth number and leave one patient.
  o->E_Vyber->setText(rc("700101").left(4));
  ASSERT_EQ(o->Radky().size(), 1);
  EXPECT_EQ(o->Radky()[0].pacId, b);
  // The slash turns the text into a name search, and no name here contains it.
  o->E_Vyber->setText(QStringLiteral("70/01"));
  EXPECT_TRUE(o->Radky().isEmpty()) << "s lomítkem hledá jméno";
  o->E_Vyber->clear();

  odpovedi.odpovedi = {QMessageBox::Yes};
  // C1 held four records and loses only yesterday's.
  o->Act_Cekarna_VymazatPredchozi->trigger();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Cekarna where cekarna = 'C1'")), 3) << "dnešní zůstávají i s odchodem";
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Cekarna where cekarna = 'C9'")), 1) << "cizí čekárna zůstává";
  // An empty room list must not mean all rooms: with tomorrow as the limit that would remove all
  // four remaining records.
  EXPECT_FALSE(OdstranStareZaznamy(db(), {}, dnes.addDays(1))) << "bez čekáren nic";
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Cekarna")), 4);

  o->NastavTrideni(TrideniPriJm);
  odpovedi.odpovedi = {QMessageBox::Yes};
  // Removes the record under the cursor, leaving two of three; which patient it was is not
  // checked.
  o->Act_Cekarna_VyrazeniPacienta->trigger();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Cekarna where cekarna = 'C1'")), 2);
}

TEST_F(Cekarny, PacientZDeskyDoCekarnyAZPrehleduNaDesku) {
  desk();
  zavriOznameni();
  // The entry is filled in by registration, so it is tested before the call.
  ASSERT_TRUE(bool(hx::session::vstupyOken().pridejDoCekarny));
  hx::session::vstupyOken().pridejDoCekarny(pac);
  ASSERT_EQ(pocet(QStringLiteral("select count(*) from Cekarna where pacId = ?"), {pac}), 1);
  Vytvor_HX_F_CEK11();
  HX_F_CEK11->ZobrazCekarnu();
  ASSERT_EQ(HX_F_CEK11->Radky().size(), 1);
  {
    // The birth number in the form of the patient lists.
    const QString cislo = HX_F_CEK11->Radky()[0].rodCis;
    // The cut after six digits below relies on a ten-digit number, shown as six digits, a dash and
    // four.
    ASSERT_EQ(cislo.size(), 10);
    // Looked up by field name, so reordering the columns does not break the test; a negative
    // result means the column is missing.
    const int sloupec = NajdiSloupecGridu(HX_F_CEK11->G_Cekarna, QStringLiteral("rodCis"));
    ASSERT_GE(sloupec, 0);
    EXPECT_EQ(HX_F_CEK11->G_Cekarna->model()->index(0, sloupec).data().toString(), cislo.left(6) + "-" + cislo.mid(6));
  }
  HX_F_CEK11->Act_Cekarna_Karta->trigger();
  // The card opens with a delay, so the test waits for a loaded record before comparing ids.
  EXPECT_TRUE(pockej([] { return HX_F_DESK01 && HX_F_DESK01->PacientOtevren && HX_F_DESK01->Akt_Rec_Kartoteka.id > 0; }));
  EXPECT_EQ(HX_F_DESK01->Akt_Rec_Kartoteka.id, pac);

  // The desk's pick: a patient gone from the card file picks nobody.
  HX_F_CEK11->Zavri();
  // The plain overview has to be gone first, so that the step below gets the window opened for
  // picking.
  zpracuj();
  ASSERT_TRUE(bool(hx::desk::sluzbyDesky().vyberCekarna));
  poOtevreniOkna<THX_F_CEK11>([](THX_F_CEK11 *v) {
    // The rows may arrive after the window shows; the pick needs a current one.
    if (pockej([v] { return !v->Radky().isEmpty(); }))
      v->Act_Cekarna_Vyber->trigger();
  });
  TRec_Kartoteka vybrany;
  EXPECT_TRUE(hx::desk::sluzbyDesky().vyberCekarna(vybrany));
  EXPECT_EQ(vybrany.id, pac);
}

TEST_F(Cekarny, CiselnikCekarenKodyAZruseniPouzite) {
  struct Pripad {
    const char *kod, *naz;
    const char *zprava;
  };
  // Each case breaks one rule. The lower-case "c1" clashes with the existing C1, so letter case
  // does not make a code different.
  const QList<Pripad> pripady = {{"", "Bez kódu", "Kód čekárny musí být vyplněn!"},
                                 {"c1", "Duplicitní", "Zadaný kód čekárny již existuje!"},
                                 {"c5", "", "Název čekárny musí být vyplněn!"}};
  for (const Pripad &p : pripady) {
    poOtevreniOkna<THX_F_CEK03>([&](THX_F_CEK03 *d) {
      // The dialog begins its write transaction just after it shows.
      ASSERT_TRUE(pockej([d] { return !d->TimerOnShow->isActive(); }));
      snimek(d, QStringLiteral("CEK03"));
      d->E_Kod->setText(QString::fromLatin1(p.kod));
      // The names hold Czech letters and need UTF-8, while the codes are plain ASCII.
      d->E_Naz->setText(QString::fromUtf8(p.naz));
      d->Act_Ulozit->trigger();
      ASSERT_FALSE(texty().isEmpty());
      EXPECT_EQ(texty().back(), QString::fromUtf8(p.zprava)) << p.kod;
      EXPECT_EQ(d->E_Naz->text(), QString::fromUtf8(p.naz)) << "zadání zůstává";
      // The close asks about the typed values: they are let go.
      odpovedi.odpovedi = {QMessageBox::No};
      d->Act_Zavrit->trigger();
    });
    TRec_CisCek r;
    Vytvor_HX_F_CEK03();
    EXPECT_FALSE(HX_F_CEK03->NovaCekarna(r));
    Uvolni_HX_F_CEK03();
  }
  poOtevreniOkna<THX_F_CEK03>([](THX_F_CEK03 *d) {
    ASSERT_TRUE(pockej([d] { return !d->TimerOnShow->isActive(); }));
    // The tick comes from r.hlidatOdchod, set below but before the dialog opens.
    EXPECT_TRUE(d->CB_HlidatOdchod->isChecked()) << "předvolba z aktuální čekárny";
    // Blanks and lower case are typed on purpose; the query afterwards looks for "C5". Saving this
    // code also shows that the refused "c5" above left no row behind.
    d->E_Kod->setText(QStringLiteral(" c5 "));
    d->E_Naz->setText(QStringLiteral("Dětská"));
    d->Act_Ulozit->trigger();
  });
  TRec_CisCek r;
  r.hlidatOdchod = true;
  Vytvor_HX_F_CEK03();
  EXPECT_TRUE(HX_F_CEK03->NovaCekarna(r));
  Uvolni_HX_F_CEK03();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from CisCekarny where kod = 'C5' and hlidatOdchod = 1")), 1);

  Vytvor_HX_F_CEK01();
  THX_F_CEK01 *l = HX_F_CEK01;
  l->ZobrazCiselnik();
  snimek(l, QStringLiteral("CEK01"), QSize(900, 500));
  l->NastavTrideni(THX_F_CEK01::TrideniKod);
  // Obnov() with an id puts the cursor on that room, and the removal acts on the cursor.
  l->Obnov(hodnota(QStringLiteral("select id from CisCekarny where kod = 'C1'")));
  odpovedi.odpovedi = {QMessageBox::Yes};
  l->Act_Zrus->trigger();
  // This test puts nobody into C1; what refers to it is the user's own setting written by the
  // fixture.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from CisCekarny where kod = 'C1'")), 1) << "používaná zůstává";
  l->Obnov(hodnota(QStringLiteral("select id from CisCekarny where kod = 'C5'")));
  odpovedi.odpovedi = {QMessageBox::Yes};
  l->Act_Zrus->trigger();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from CisCekarny where kod = 'C5'")), 0);
  l->Zavri();
}

} // namespace
