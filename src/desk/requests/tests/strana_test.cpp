// The requests page by its control names: the new-request menu by the types in use, the list of the patient's
// requests at the workplace, cancel within and beyond the back tolerance, the correction refused for an old request,
// the patient's close held while an editor has typed work; the settings round trip of the print settings dialog.
#include "desk/requests/HX_U_DESK16.h"
#include "desk/requests/HX_U_DESK163.h"
#include "desk/requests/tests/editory_fixture.h"

#include "core/data/parametry_formularu.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/tests/rozlozeni.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <QtCore/QPointer>

#include <gtest/gtest.h>

namespace hx::desk::zadanky::testing {
namespace {

// Puts requests or settings into the database, has the page read them again and checks what the
// user would see: rows, actions, messages and open editors. The usual path is vloz,
// AktivaceZadanky, vyber for a row and then the trigger of an action; settings go in through
// pouzite or the print settings dialog and are picked up by NastavNoveZadanky. Messages gather in
// zpravy and are answered from odpovedi; with nothing queued there, the tests count on consent.
// Editors and the dialog are reached through global pointers, so one left open is seen by later
// steps. The plain TEST cases check calculations and need no page.
class StranaSuite : public EditorySuite {
protected:
  // The base fixture comes first because the patient handed to the page belongs to it. The
  // callback reads otevren at each call, so a test that changes the member changes what the page
  // is told. Activation is last, as it loads the list for the patient just taken over.
  void SetUp() override {
    EditorySuite::SetUp();
    strana = std::make_unique<THX_F_DESK16>();
    strana->FrameCreate(nullptr);
    strana->SetFunction_ParentObject_GetPacientOtevren([this] { return otevren; });
    strana->PrevezmiPacienta(pacient, {});
    strana->resize(900, 600);
    strana->show();
    strana->AktivaceZadanky();
  }
  // The page goes before the base fixture it works on. Both settings nodes are removed, the
  // general one and the one of computer AMBULANCE1, or the next test would start with types
  // switched off instead of with no settings.
  void TearDown() override {
    strana->FrameDestroy();
    strana.reset();
    SmazParametrUzel(QStringLiteral("HX_F_DESK16"), QStringLiteral("NastaveniZadanek"));
    SmazParametrUzel(QStringLiteral("HX_F_DESK16"), QStringLiteral("NastaveniZadanekPC_AMBULANCE1"));
    EditorySuite::TearDown();
  }
  /// Stores a request of the patient at the workplace.
  TRec_Zadanky vloz(const QString &typ, TDateTime datum, bool neplatna = false, const QString &prac = QStringLiteral("01")) {
    auto o = TObsahZadanky::Vytvor(typ);
    o->NastavText(u"typ", typ);
    o->NastavText(u"nazev", NazevTypuZadanky(typ));
    *o->Pole<TDateTime>(u"datZad") = datum;
    TRec_Zadanky z;
    z.pacId = 1;
    z.pracoviste = prac;
    z.typ = typ;
    z.nazev = NazevTypuZadanky(typ);
    z.datZad = datum;
    z.dataZadanky = o->Zapis();
    // Insertion has to come first, since the marking finds the stored row by z.id. Only the id is
    // passed to it, so the returned record does not show the invalid mark.
    VlozZadanku(db(), z);
    if (neplatna)
      OznacZadankuNeplatnou(db(), z.id);
    return z;
  }
  /// Stores the general settings node with `pouziti` for the listed types only; the rest without an element.
  static void pouzite(const QMap<QString, bool> &typy) {
    // A type that is not in the map counts as in use when the node is read, so switching
    // everything off takes an explicit false for each type.
    QDomDocument d = VytvorXMLDokument();
    QDomElement uzel = d.createElement(QStringLiteral("NastaveniZadanek"));
    for (auto it = typy.begin(); it != typy.end(); ++it) {
      QDomElement e = d.createElement(it.key());
      QDomElement p = d.createElement(QStringLiteral("pouziti"));
      p.appendChild(d.createTextNode(it.value() ? QStringLiteral("true") : QStringLiteral("false")));
      e.appendChild(p);
      uzel.appendChild(e);
    }
    UlozParametrUzel(QStringLiteral("HX_F_DESK16"), QStringLiteral("NastaveniZadanek"), uzel);
  }
  void vyber(int radek) { strana->LV_Zadanky->setCurrentIndex(strana->LV_Zadanky->model()->index(radek, 0)); }

  std::unique_ptr<THX_F_DESK16> strana;
  bool otevren = true;
};

TEST_F(StranaSuite, TheNewRequestMenuOffersTheTypesInUse) {
  QStringList vsechny;
  for (const TTypZadanky &t : TypyZadanek())
    vsechny << QString::fromLatin1(t.kod);
  QMap<QString, bool> nic, jeden, dva;
  for (const QString &t : vsechny)
    nic[t] = false, jeden[t] = t == u"DESK16_K", dva[t] = t == u"DESK16_K" || t == u"DESK16_HIS";
  struct Pripad {
    const char *nazev;
    // An empty optional leaves the node out altogether, which is not the same as nic: no node
    // offers all 18 types, a node full of false values offers none.
    std::optional<QMap<QString, bool>> uzel;
    int typu;
  };
  const Pripad pripady[] = {{"no settings", std::nullopt, 18}, {"none", nic, 0}, {"one", jeden, 1}, {"two", dva, 2}};
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    SmazParametrUzel(QStringLiteral("HX_F_DESK16"), QStringLiteral("NastaveniZadanek"));
    if (p.uzel)
      pouzite(*p.uzel);
    strana->NastavNoveZadanky();
    EXPECT_EQ(strana->CisAktZadanky.size(), p.typu);
    EXPECT_EQ(strana->TB_NovaZadanka->isEnabled(), p.typu > 0);
    EXPECT_EQ(strana->TB_NovaZadanka->text(), QStringLiteral("Nová žádanka"));
    // The menu exists only from two types up: with one type a click has to open its editor
    // directly, and with none the button is off.
    EXPECT_EQ(strana->TB_NovaZadanka->menu() != nullptr, p.typu >= 2);
    if (p.typu >= 2) {
      EXPECT_EQ(strana->PM_NoveZadanky->actions().size(), p.typu);
      EXPECT_EQ(strana->TB_NovaZadanka->toolTip(), QStringLiteral("Nová žádanka (F4)"));
    }
  }
  EXPECT_EQ(strana->PM_NoveZadanky->actions().first()->text(), QStringLiteral("Poukaz na vyš./oš. K"));
  // One type: the button and F4 open its editor at once.
  pouzite(jeden);
  strana->NastavNoveZadanky();
  strana->TB_NovaZadanka->click();
  ASSERT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_K")));
  EXPECT_EQ(HX_F_DESK16_K->TypOperace, OperaceNovy);
  // The editor opened by the click is released, so that the next check can only be met by the
  // action behind F4.
  UvolniEditoryZadanek();
  strana->Act_Zadanky_Novy->trigger();
  EXPECT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_K")));
  // The order of all types with no settings.
  SmazParametrUzel(QStringLiteral("HX_F_DESK16"), QStringLiteral("NastaveniZadanek"));
  strana->NastavNoveZadanky();
  EXPECT_EQ(strana->CisAktZadanky, vsechny);
}

TEST_F(StranaSuite, TheListShowsThePatientsRequestsAtTheWorkplaceWithTheirIcons) {
  const TRec_Zadanky k = vloz(QStringLiteral("DESK16_K"), TDateTime::today());
  const TRec_Zadanky ob = vloz(QStringLiteral("DESK16_OB"), TDateTime::today().addDays(-10), true);
  vloz(QStringLiteral("DESK16_OB"), TDateTime::today(), false, QStringLiteral("02"));
  strana->AktivaceZadanky();
  ASSERT_EQ(strana->LV_Zadanky->model()->rowCount(), 2) << "another workplace's request is not listed";
  // Row 0 is the request of ten days ago although it was stored second: the list runs from older
  // to newer.
  EXPECT_EQ(strana->LV_Zadanky->model()->index(0, 0).data().toString(),
            DatumZadanky(TDateTime::today().addDays(-10)) + QStringLiteral("\nPoukaz na vyšetření/ošetření"));
  EXPECT_EQ(IkonaZadanky(QStringLiteral("DESK16_OB"), true), 1);
  EXPECT_EQ(IkonaZadanky(QStringLiteral("DESK16_BAK1"), false), 20);
  EXPECT_EQ(IkonaZadanky(QStringLiteral("neznámý"), false), 0);
  EXPECT_EQ(IkonyZadanek().size(), 32);
  EXPECT_FALSE(strana->Act_Zadanky_Oprava->isEnabled()) << "nothing selected";
  // The content documents stay in the list's result: each request is taken with its own.
  for (const auto &[radek, zadanka] : {std::pair{1, k}, std::pair{0, ob}}) {
    // Both ways to the content are compared, the record returned by NactiVybranouZadanku and the
    // page's own Akt_Rec_Zadanky. The second turn moves from row 1 to row 0, so content left over
    // from the previous selection would fail there.
    vyber(radek);
    const TRec_Zadanky z = strana->NactiVybranouZadanku();
    EXPECT_EQ(z.id, zadanka.id);
    EXPECT_EQ(z.dataZadanky, zadanka.dataZadanky);
    EXPECT_EQ(strana->Akt_Rec_Zadanky.dataZadanky, zadanka.dataZadanky);
  }
  // The loop ended on row 0, so the steps from here on run on the invalid request of ten days ago.
  EXPECT_TRUE(strana->Act_Zadanky_Tisk->isEnabled());
  // An invalid request opens, copies and prints.
  strana->Act_Zadanky_Detail->trigger();
  ASSERT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OB")));
  EXPECT_TRUE(HX_F_DESK16_OB->findChild<QWidget *>(QStringLiteral("L_Neplatna"))->isVisible());
  ulohy.clear();
  strana->Act_Zadanky_Tisk->trigger();
  EXPECT_FALSE(ulohy.empty());
  // No patient: an empty, disabled list.
  otevren = false;
  // Changing the flag does nothing by itself; this call makes the page ask again. The stored
  // requests are still in the database, so the empty list comes from the missing patient.
  strana->AktualizaceKarty();
  EXPECT_EQ(strana->LV_Zadanky->model()->rowCount(), 0);
  EXPECT_FALSE(strana->LV_Zadanky->isEnabled());
  EXPECT_FALSE(strana->Act_Zadanky_Novy->isEnabled());
}

TEST_F(StranaSuite, CancelDeletesWithinTheToleranceAndMarksOlderOnesInvalid) {
  // With a tolerance of 0 days only today's request may be deleted; yesterday's, one day back, is
  // already outside.
  dm.Rec_CasoveTolerance.CasovaToleranceZaznamuVzad = 0;
  vloz(QStringLiteral("DESK16_OB"), TDateTime::today().addDays(-1));
  vloz(QStringLiteral("DESK16_K"), TDateTime::today());
  strana->AktivaceZadanky();
  // Today's: deleted after "Ano"; "Ne" keeps it.
  vyber(1);
  odpovedi = {QMessageBox::No};
  strana->Act_Zadanky_Zrus->trigger();
  EXPECT_EQ(radky().size(), 2);
  vyber(1);
  zpravy.clear();
  strana->Act_Zadanky_Zrus->trigger();
  EXPECT_EQ(texty(QStringLiteral("Zrušení žádanky")), QStringList{QStringLiteral("Opravdu si přejete zrušit vybranou žádanku?")});
  ASSERT_EQ(radky().size(), 1);
  // Yesterday's: marked invalid; a second cancel only says it cannot be.
  vyber(0);
  zpravy.clear();
  strana->Act_Zadanky_Zrus->trigger();
  EXPECT_EQ(texty(QStringLiteral("Zrušení žádanky")),
            QStringList{QStringLiteral("Žádanka z předcházejícího období nelze zrušit!\n\nPřejete si vybranou žádanku "
                                       "označit za neplatnou?")});
  ASSERT_EQ(radky().size(), 1);
  EXPECT_TRUE(radky().first().neplatna);
  vyber(0);
  zpravy.clear();
  strana->Act_Zadanky_Zrus->trigger();
  EXPECT_EQ(texty(QStringLiteral("Zrušení žádanky")), QStringList{QStringLiteral("Žádanka z předcházejícího období nelze zrušit!")});
  // The correction of yesterday's request is refused from the page, nothing opens.
  vyber(0);
  zpravy.clear();
  strana->Act_Zadanky_Oprava->trigger();
  EXPECT_EQ(texty(QStringLiteral("Oprava žádanky")), QStringList{QStringLiteral("Žádanka z jiných dnů nelze opravovat!")});
  EXPECT_FALSE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OB")));
  // ... and inside its detail it shows the refusal and stays in the detail.
  strana->Act_Zadanky_Detail->trigger();
  ASSERT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OB")));
  klik(HX_F_DESK16_OB, "B_Oprava");
  EXPECT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OB")));
  // The operation has to stay at detail: had the editor switched before the refusal, the old
  // request would be open for changes.
  EXPECT_EQ(HX_F_DESK16_OB->TypOperace, OperaceDetail);
}

TEST_F(StranaSuite, ASpectaclesVoucherIsCorrectedOnItsDayOnlyWhateverTheBackTolerance) {
  // Three days back would let yesterday's requests be corrected, as DESK16_OB is below, so the
  // refusal of yesterday's DESK16_OPT comes from its type and not from the tolerance.
  dm.Rec_CasoveTolerance.CasovaToleranceZaznamuVzad = 3;
  vloz(QStringLiteral("DESK16_OPT"), TDateTime::today().addDays(-1));
  vloz(QStringLiteral("DESK16_OB"), TDateTime::today().addDays(-1));
  vloz(QStringLiteral("DESK16_OPT"), TDateTime::today());
  strana->AktivaceZadanky();
  ASSERT_EQ(radky().size(), 3);
  // Two vouchers of the same type are stored, so the row is found by type and day together. The
  // index in radky() is then used as the row of the list, which holds as long as both keep the
  // same order; -1 means no such request.
  const auto radekTypu = [](const QString &typ, QDate den) {
    const QList<TRec_Zadanky> r = radky();
    for (int i = 0; i < r.size(); ++i)
      if (r[i].typ == typ && r[i].datZad.toDate() == den)
        return i;
    return -1;
  };
  const QDate vcera = QDate::currentDate().addDays(-1);
  // Yesterday's voucher: refused from the page, nothing opens ...
  vyber(radekTypu(QStringLiteral("DESK16_OPT"), vcera));
  zpravy.clear();
  strana->Act_Zadanky_Oprava->trigger();
  EXPECT_EQ(texty(QStringLiteral("Oprava žádanky")), QStringList{QStringLiteral("Žádanka z jiných dnů nelze opravovat!")});
  EXPECT_FALSE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OPT")));
  // ... and inside its detail the refusal leaves the detail as it was.
  strana->Act_Zadanky_Detail->trigger();
  ASSERT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OPT")));
  zpravy.clear();
  klik(HX_F_DESK16_OPT, "B_Oprava");
  EXPECT_EQ(texty(QStringLiteral("Oprava žádanky")), QStringList{QStringLiteral("Žádanka z jiných dnů nelze opravovat!")});
  ASSERT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OPT")));
  EXPECT_EQ(HX_F_DESK16_OPT->TypOperace, OperaceDetail);
  UvolniEditoryZadanek();
  // Another type of the same day is corrected within the tolerance; today's voucher is corrected.
  for (const auto &[typ, den] : {std::pair{QStringLiteral("DESK16_OB"), vcera},
                                 std::pair{QStringLiteral("DESK16_OPT"), QDate::currentDate()}}) {
    SCOPED_TRACE(typ.toStdString());
    vyber(radekTypu(typ, den));
    zpravy.clear();
    strana->Act_Zadanky_Oprava->trigger();
    EXPECT_TRUE(texty(QStringLiteral("Oprava žádanky")).isEmpty());
    const QString okno = QStringLiteral("HX_F_") + typ;
    ASSERT_TRUE(JeOtevrenyFormular(okno));
    EXPECT_EQ(typ == u"DESK16_OB" ? HX_F_DESK16_OB->TypOperace : HX_F_DESK16_OPT->TypOperace, OperaceOprava);
    UvolniEditoryZadanek();
  }
}

TEST_F(StranaSuite, ClosingThePatientAsksForAnEditorsTypedWork) {
  strana->NovaZadanka(QStringLiteral("DESK16_OB"));
  ASSERT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OB")));
  auto *e = HX_F_DESK16_OB->findChild<QLineEdit *>(QStringLiteral("E_OdeslanAd"));
  // Focus and key events stand for real typing: QLineEdit emits textEdited for them, while setText
  // raises only textChanged.
  e->setFocus();
  QTest::keyClicks(e, QStringLiteral("chirurgie"));
  odpovedi = {QMessageBox::No};
  EXPECT_FALSE(strana->UzavreniPacienta()) << "Ne keeps the patient and the editor";
  EXPECT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OB")));
  EXPECT_EQ(e->text(), QStringLiteral("chirurgie"));
  EXPECT_TRUE(strana->UzavreniPacienta());
  hx::session::zpracujUdalosti();
  EXPECT_FALSE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OB")));
  // An editor without typed work closes with the patient, asking nothing.
  strana->NovaZadanka(QStringLiteral("DESK16_K"));
  zpravy.clear();
  EXPECT_TRUE(strana->UzavreniPacienta());
  EXPECT_TRUE(zpravy.empty());
}

TEST_F(StranaSuite, ThePageGoingAwayTakesAnOpenEditorWithoutTurningTheEventLoop) {
  strana->NovaZadanka(QStringLiteral("DESK16_OB"));
  ASSERT_TRUE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OB")));
  QTest::keyClicks(HX_F_DESK16_OB->findChild<QLineEdit *>(QStringLiteral("E_OdeslanAd")), QStringLiteral("chirurgie"));
  // The page goes inside the desk's destruction (the user signs out): a turn of the event loop there would run
  // the desk's own pending deletion once more.
  QPointer<QObject> ceka = new QObject;
  // The object is a probe: deleteLater waits for the event loop, and the QPointer turns null at
  // the deletion. As long as it is still set after FrameDestroy, the loop has not run.
  ceka->deleteLater();
  zpravy.clear();
  strana->FrameDestroy();
  EXPECT_TRUE(ceka) << "the event loop turned";
  // The global pointer has to be null at once, with no event processed in between, and the typed
  // text is dropped without a question.
  EXPECT_EQ(HX_F_DESK16_OB, nullptr);
  EXPECT_FALSE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OB")));
  EXPECT_TRUE(zpravy.empty());
  // Now the loop does turn and the probe goes, which proves that it would have caught an earlier
  // turn.
  hx::session::zpracujUdalosti();
  EXPECT_FALSE(ceka);
  // TearDown calls FrameDestroy again, so the page needs a created frame to take down.
  strana->FrameCreate(nullptr);
}

TEST_F(StranaSuite, ThePrintSettingsRoundTrip) {
  // Nothing stored: all types shown in use; closing keeps all of them offered.
  Vytvor_HX_F_DESK163();
  ASSERT_NE(HX_F_DESK163, nullptr);
  HX_F_DESK163->Nacti();
  // Panel[0] holds the general settings, Panel[1] those of this computer.
  QTreeWidget *lv = HX_F_DESK163->Panel[0].LV_Zadanky;
  ASSERT_EQ(lv->topLevelItemCount(), 18);
  for (int i = 0; i < 18; ++i)
    EXPECT_EQ(lv->topLevelItem(i)->checkState(0), Qt::Checked);
  ASSERT_TRUE(HX_F_DESK163->Uloz());
  Uvolni_HX_F_DESK163();
  strana->NastavNoveZadanky();
  EXPECT_EQ(strana->CisAktZadanky.size(), 18);
  QDomElement uzel;
  ASSERT_TRUE(NactiParametrUzel(QStringLiteral("HX_F_DESK16"), QStringLiteral("NastaveniZadanek"), uzel));
  EXPECT_EQ(uzel.firstChildElement(QStringLiteral("DESK16_HIS")).firstChildElement(QStringLiteral("tiskNaVychoziTiskarnu")).text(),
            QStringLiteral("true"));
  // The count is kept for later: saving for this computer must write the same number of rows, a
  // full set and not just those of the changed type.
  const int sablon = pocet("select count(*) from TiskoveSablonyNastaveni where pc is null and formular like 'DESK16%'");
  EXPECT_GE(sablon, 59) << "one general row per request template";

  // This computer: the K type unchecked and printing on a chosen printer; its node and rows are written.
  Vytvor_HX_F_DESK163();
  HX_F_DESK163->Nacti();
  HX_F_DESK163->CB_NastaveniProPC->setChecked(true);
  HX_F_DESK163->RB_ProPC->setChecked(true);
  auto &pc = HX_F_DESK163->Panel[1];
  // The type has to be current before the printer and template fields are touched, as they edit
  // the selected type. Row 1 is DESK16_K, the type found missing after the save.
  pc.LV_Zadanky->setCurrentItem(pc.LV_Zadanky->topLevelItem(1));
  pc.LV_Zadanky->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  pc.CB_TiskNaVychoziTiskarnu->setChecked(false);
  pc.CB_ZvolenaTiskarna->setCurrentIndex(pc.CB_ZvolenaTiskarna->findText(QStringLiteral("Zebra")));
  // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so the
  // signal is sent by hand for the dialog to take the printer over.
  Q_EMIT pc.CB_ZvolenaTiskarna->activated(pc.CB_ZvolenaTiskarna->currentIndex());
  ASSERT_GT(pc.LV_Sablony->topLevelItemCount(), 0);
  pc.LV_Sablony->topLevelItem(0)->setCheckState(0, Qt::Checked);
  pc.E_LevyOkraj->setValue(5);
  pc.E_HorniOkraj->setValue(-3);
  ASSERT_TRUE(HX_F_DESK163->Uloz());
  Uvolni_HX_F_DESK163();
  strana->NastavNoveZadanky();
  // All 18 types less the one unchecked for this computer: its node now counts instead of the
  // general one, where all 18 are still on.
  EXPECT_EQ(strana->CisAktZadanky.size(), 17);
  EXPECT_FALSE(strana->CisAktZadanky.contains(QStringLiteral("DESK16_K")));
  const TNastaveniTypu k = CtiNastaveniTypu(strana->ZadankyNode, QStringLiteral("DESK16_K"));
  EXPECT_FALSE(k.tiskNaVychoziTiskarnu);
  EXPECT_EQ(k.zvolenaTiskarna, QStringLiteral("Zebra"));
  EXPECT_EQ(pocet("select count(*) from TiskoveSablonyNastaveni where pc = 'AMBULANCE1'"), sablon);
  EXPECT_EQ(pocet("select count(*) from TiskoveSablonyNastaveni where pc = 'AMBULANCE1' and pouziti = 1 and "
                  "vychoziSablona = 1 and levyOkraj = 5 and horniOkraj = -3 and formular = 'DESK16_K'"),
            1);
  // Another user's rows stay; turning this computer off removes its node and rows.
  sql("insert into TiskoveSablonyNastaveni (sablonaId, formular, UserName, pouziti) values (gen_random_uuid(), 'DESK16_OB', 'jiny', 1)");
  Vytvor_HX_F_DESK163();
  HX_F_DESK163->Nacti();
  EXPECT_TRUE(HX_F_DESK163->CB_NastaveniProPC->isChecked()) << "opens in this computer's mode";
  // Saving with this computer's mode off makes the page fall back to the general settings, hence
  // 18 types again at the end, DESK16_K included.
  HX_F_DESK163->CB_NastaveniProPC->setChecked(false);
  ASSERT_TRUE(HX_F_DESK163->Uloz());
  Uvolni_HX_F_DESK163();
  EXPECT_EQ(pocet("select count(*) from TiskoveSablonyNastaveni where pc = 'AMBULANCE1'"), 0);
  EXPECT_EQ(pocet("select count(*) from TiskoveSablonyNastaveni where UserName = 'jiny'"), 1);
  strana->NastavNoveZadanky();
  EXPECT_EQ(strana->CisAktZadanky.size(), 18);
}

TEST(RadkyZadanek, ValidityOfANursingVoucherAndTheTypesInUse) {
  struct Pripad {
    QDate datum;
    QDate platnost;
  };
  const int rok = 2025;
  // A date before the last day of its month runs to the end of that month: 15.3.2025 gives
  // 31.3.2025. The last day runs to the end of the next month: 31.3.2025 gives 30.4.2025, and
  // 31.12.2025 passes into January 2026. With no date, and for 15.3.2023, the result is 30.6.2025,
  // the end of month 6 in rok, while 29.2.2024 still follows its own date.
  const Pripad pripady[] = {{QDate(2025, 3, 15), QDate(2025, 3, 31)}, {QDate(2025, 3, 31), QDate(2025, 4, 30)},
                            {QDate(2025, 12, 31), QDate(2026, 1, 31)}, {QDate(2023, 3, 15), QDate(2025, 6, 30)},
                            {QDate(), QDate(2025, 6, 30)},            {QDate(2024, 2, 29), QDate(2024, 3, 31)}};
  for (const Pripad &p : pripady)
    EXPECT_EQ(VypocitejPlatnostDo(p.datum.isValid() ? TDateTime::fromDate(p.datum) : TDateTime(), rok, 6).toDate(), p.platnost)
        << p.datum.toString(Qt::ISODate).toStdString();
  // One rule for a missing value: in use, on the default printer.
  QDomDocument d;
  // DESK16_K is off, DESK16_Z is present but empty, and DESK16_OB has its value in capitals. With
  // 17 types left, only the explicit false takes one out.
  d.setContent(QStringLiteral("<N><DESK16_K><pouziti>false</pouziti></DESK16_K><DESK16_Z/>"
                              "<DESK16_OB><pouziti>TRUE</pouziti><tiskNaVychoziTiskarnu>false</tiskNaVychoziTiskarnu>"
                              "</DESK16_OB></N>"));
  const QStringList typy = AktivniTypyZadanek(d.documentElement());
  EXPECT_EQ(typy.size(), 17);
  EXPECT_FALSE(typy.contains(QStringLiteral("DESK16_K")));
  EXPECT_TRUE(CtiNastaveniTypu(d.documentElement(), QStringLiteral("DESK16_OB")).tiskNaVychoziTiskarnu)
      << "off without a printer reads as on";
  EXPECT_EQ(AktivniTypyZadanek({}).size(), 18);
}

} // namespace
} // namespace hx::desk::zadanky::testing

namespace hx::desk::zadanky::testing {
namespace {

TEST_F(StranaSuite, ABuiltInTemplateIsEditedIntoANewUserTemplateAndOnlyUserTemplatesAreDeleted) {
  // The designer as a user saves it: a new user template of the same printout key for a new design.
  TTypOperace operace = OperaceDetail;
  // The hook stands in for the designer window and notes the operation the dialog asked for. The
  // variable starts as OperaceDetail, so the later check for OperaceNovy cannot pass if the hook
  // was not called.
  vystupSestavy().navrhar = [&operace](THX_F_FastRep &h) {
    operace = h.DR_TypOperace;
    const QUuid nova = QUuid::createUuid();
    // The printout key is looked up by the id of the template being edited, so the insert has to
    // run before DR_SablonaId is overwritten with the new id.
    hx::data::spust(HX_F_DM->ADO_Spojeni(),
                    QStringLiteral("insert into TiskoveSablony (id, formular, jmeno, tiskovaSablona) values (?, ?, 'Upravená', '')"),
                    {nova.toString(QUuid::WithoutBraces), FormularTiskoveSablony(h.DR_SablonaId)});
    h.DR_SablonaId = nova;
    h.VysledekUlozeniTiskoveSablony = true;
    return true;
  };
  Vytvor_HX_F_DESK163();
  HX_F_DESK163->Nacti();
  auto &p = HX_F_DESK163->Panel[0];
  p.LV_Zadanky->setCurrentItem(p.LV_Zadanky->topLevelItem(0));
  ASSERT_GT(p.LV_Sablony->topLevelItemCount(), 0);
  p.LV_Sablony->setCurrentItem(p.LV_Sablony->topLevelItem(0));
  zpravy.clear();
  HX_F_DESK163->Act_OpravaSablony->trigger();
  EXPECT_EQ(texty(QStringLiteral("Úprava tiskové šablony integrované v aplikaci")).size(), 1);
  EXPECT_EQ(operace, OperaceNovy);
  EXPECT_EQ(pocet("select count(*) from TiskoveSablony where formular = 'DESK16_OB'"), 1);
  ASSERT_NE(p.LV_Sablony->currentItem(), nullptr);
  EXPECT_EQ(p.LV_Sablony->currentItem()->text(0), QStringLiteral("Upravená")) << "the list stands on the new template";
  // A user template is deleted with its stored choices of every user; a built-in one is kept.
  HX_F_DESK163->Uloz();
  // The insert selects from TiskoveSablony, so the other user's row points at the very template
  // that is deleted next.
  sql("insert into TiskoveSablonyNastaveni (sablonaId, formular, UserName, pouziti) select id, formular, 'jiny', 1 "
      "from TiskoveSablony");
  zpravy.clear();
  HX_F_DESK163->Act_ZruseniSablony->trigger();
  EXPECT_EQ(texty(QStringLiteral("Zrušení tiskové šablony")),
            QStringList{QStringLiteral("Opravdu si přejete zrušit vybranou tiskovou šablonu?")});
  EXPECT_EQ(pocet("select count(*) from TiskoveSablony"), 0);
  EXPECT_EQ(pocet("select count(*) from TiskoveSablonyNastaveni where UserName = 'jiny'"), 0);
  p.LV_Sablony->setCurrentItem(p.LV_Sablony->topLevelItem(0));
  zpravy.clear();
  HX_F_DESK163->Act_ZruseniSablony->trigger();
  EXPECT_EQ(texty(QStringLiteral("Zrušení tiskové šablony integrované v aplikaci")).size(), 1);
  Uvolni_HX_F_DESK163();
}

TEST_F(StranaSuite, ThePageAndThePrintSettingsFitTheNursesScreen) {
  // Thirty requests go round the 18 types, so each type appears at least once and the first 12
  // twice. Those with i = 0, 7, 14, 21 and 28 are marked invalid.
  for (int i = 0; i < 30; ++i)
    vloz(QString::fromLatin1(TypyZadanek()[size_t(i) % 18].kod), TDateTime::today().addDays(-i), i % 7 == 0);
  strana->AktivaceZadanky();
  // Of the screen's 1366 pixels 300 are left to the rest of the window, so the page gets a width
  // of 1066.
  strana->resize(1366 - 300, 620);
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
    strana->grab().save(cil + QStringLiteral("/HX_FR_DESK16.png"));
  EXPECT_EQ(hx::ui::testing::nalezyOkna(strana.get()).join(u'\n').toStdString(), std::string());
  hx::ui::testing::Obrazovka1366 obrazovka(true);
  Vytvor_HX_F_DESK163();
  ASSERT_TRUE(obrazovka.zobraz(HX_F_DESK163));
  HX_F_DESK163->Nacti();
  auto &p = HX_F_DESK163->Panel[0];
  p.LV_Zadanky->setCurrentItem(p.LV_Zadanky->topLevelItem(9));
  p.LV_Sablony->setCurrentItem(p.LV_Sablony->topLevelItem(0));
  EXPECT_EQ(obrazovka.nalezy(HX_F_DESK163, QStringLiteral("HX_F_DESK163")).join(u'\n').toStdString(), std::string());
  Uvolni_HX_F_DESK163();
}

} // namespace
} // namespace hx::desk::zadanky::testing

namespace hx::desk::zadanky::testing {
namespace {

TEST_F(StranaSuite, AUserWithoutTheRequestsRightSeesNoneAndIssuesNone) {
  vloz(QStringLiteral("DESK16_OB"), TDateTime::today());
  // Until here the fixture ran without the check of rights. The request was stored beforehand, so
  // the empty list comes from the missing right and not from missing data.
  HX_F_DMOPR->nekontrolovat = false;
  zpravy.clear();
  strana->AktivaceZadanky();
  EXPECT_EQ(strana->LV_Zadanky->model()->rowCount(), 0);
  EXPECT_EQ(texty(QStringLiteral("Přehled vystavených žádanek")), QStringList{QStringLiteral("K této operaci nemáte oprávnění.")});
  zpravy.clear();
  // The method is called directly, past the page's actions, so it has to refuse by itself before
  // an editor is made.
  strana->NovaZadanka(QStringLiteral("DESK16_OB"));
  EXPECT_EQ(texty(QStringLiteral("Nová žádanka")), QStringList{QStringLiteral("K této operaci nemáte oprávnění.")});
  EXPECT_FALSE(JeOtevrenyFormular(QStringLiteral("HX_F_DESK16_OB")));
}

} // namespace
} // namespace hx::desk::zadanky::testing

namespace hx::desk::zadanky::testing {
namespace {

TEST(VychoziZadanek, AgeAndTheAddressOfEachPreference) {
  // The reference day is passed in, so the ages do not depend on the day of the run. Born on
  // 16.3.1985, the patient is still 39 on 15.3.2025; born on 14.3.1985, already 40.
  const TDateTime dnes = TDateTime::fromDate(2025, 3, 15);
  EXPECT_EQ(StariPacienta(TDateTime(), dnes), 0) << "no date of birth";
  EXPECT_EQ(StariPacienta(dnes.addDays(-200), dnes), 1) << "under a year counts one";
  EXPECT_EQ(StariPacienta(TDateTime::fromDate(1985, 3, 16), dnes), 39);
  EXPECT_EQ(StariPacienta(TDateTime::fromDate(1985, 3, 14), dnes), 40);
  TRec_Kartoteka p;
  p.tUlice = QStringLiteral("Nádražní 1"), p.tObec = QStringLiteral("Brno"), p.tPSC = QStringLiteral("60200");
  p.pUlice = QStringLiteral("  "), p.pObec = QStringLiteral("Tišnov");
  EXPECT_EQ(AdresaPrechodna(p), QStringLiteral("Nádražní 1, Brno, 60200")) << "a blank temporary street is no address";
  p.pUlice = QStringLiteral("Lesní 4");
  // The temporary address has no postcode here: the empty part is left out together with its
  // comma.
  EXPECT_EQ(AdresaPrechodna(p), QStringLiteral("Lesní 4, Tišnov"));
  EXPECT_EQ(AdresaTrvala(p), QStringLiteral("Nádražní 1, Brno, 60200"));
  // The permanent town and postcode are still filled, but a missing street is enough for the whole
  // address to be taken from the temporary one; parts of the two are not mixed.
  p.tUlice.clear();
  EXPECT_EQ(AdresaTrvala(p), QStringLiteral("Lesní 4, Tišnov"));
}

} // namespace
} // namespace hx::desk::zadanky::testing
