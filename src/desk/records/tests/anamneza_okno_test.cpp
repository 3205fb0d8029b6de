// The anamnesis page driven by its controls: a first anamnesis with its BMI, the history rule of a change, the
// prefill of a new daily note from it, and cancelling an old one into an invalid mark the reads skip.
#include "zaznamy_fixture.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "desk/HX_U_DESK21.h"
#include "desk/rozhrani_desky.h"
#include "desk/records/HX_U_DESK11.h"
#include "desk/records/HX_U_DESK12.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/richtext/HX_U_RichView.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace {

using namespace hx::desk::records::testing;

// Drives the anamnesis page through its actions and fields, then checks the outcome both in the
// page's own list and in the tables. Each test makes a patient with a card, opens the desk on the
// anamnesis tab and works on the page found there. The texts of message boxes gather in `zpravy`,
// and an answer has to be put into `odpovedi` before the step that asks for it. The tables are
// emptied before each test, so exact row counts can be expected.
class AnamnezaOkno : public ZaznamySuite {
protected:
  void SetUp() override {
    ZaznamySuite::SetUp();
    // A fatal assertion in the base set-up leaves only that function, so without this check the
    // deletes would still run on a fixture that is not ready.
    if (HasFatalFailure())
      return;
    // The diagnoses go first because they point to their anamnesis by `anamnezaId`.
    sql(QStringLiteral("delete from AnamnezyDiagnozy"));
    sql(QStringLiteral("delete from Anamnezy"));
    sql(QStringLiteral("delete from CisKrevSkup"));
    // Exactly two blood groups, which the tests count in the combo; the code 'A+' is the item's
    // data, by which a group is looked up and stored.
    sql(QStringLiteral("insert into CisKrevSkup (kod, hodnota) values ('A+', 'A Rh+'), ('0-', '0 Rh-')"));
  }
  // A tab holding a page of another class gives null here, hence the check in each test before the
  // page is used.
  static THX_F_DESK11 *strana(THX_F_DESK01 *d) { return dynamic_cast<THX_F_DESK11 *>(d->Strana("Anamnéza")); }
  static qint32 pocet(const QString &s, const QVariantList &h = {}) { return hodnota(s, h).toInt(); }
};

TEST_F(AnamnezaOkno, AnAnamnesisIsWrittenWithItsBMIChangedInPlaceOnlyWhileUnsignedAndFeedsTheNextNote) {
  const qint32 pac = pacientSKartou(QStringLiteral("Vysoká"), QStringLiteral("Jana"), "755101");
  THX_F_DESK01 *d = deskSPacientem(pac, "Anamnéza");
  THX_F_DESK11 *s = strana(d);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->CB_KrevSkup->count(), 2);

  // The patient has no anamnesis yet, so the correcting action has to begin a first one.
  s->Act_Anamneza_Uprava->trigger();
  ASSERT_TRUE(s->JeRozepsano());
  EXPECT_TRUE(s->HX_FR_RichView->GetContentPlainText().startsWith("RA:")) << "the skeleton of a first anamnesis";
  EXPECT_EQ(s->E_ICP->text(), "11223344");
  struct Pripad {
    const char *vyska, *vaha, *bmi;
  };
  // The BMI is weight over height in metres squared: 81 / 1.80² = 25.0 and 70 / 1.75² = 22.86,
  // shown as 22,9. The third case is a tie, 81 / 2.00² = 20.25, expected as 20,2, so rounding
  // halves up would fail it.
  for (const Pripad &p : {Pripad{"180", "81", "25,0"}, Pripad{"175", "70", "22,9"}, Pripad{"200", "81", "20,2"}}) {
    s->E_Vyska->setText(QString::fromLatin1(p.vyska));
    s->E_Vaha->setText(QString::fromLatin1(p.vaha));
    EXPECT_EQ(s->E_BMI->text(), QString::fromLatin1(p.bmi)) << p.vyska << " cm " << p.vaha << " kg";
  }
  s->E_Vaha->setText(QString());
  EXPECT_EQ(s->E_BMI->text(), "20,2") << "with a value missing the BMI keeps what it shows";
  s->E_Vaha->setText(QStringLiteral("81"));
  s->CB_KrevSkup->setCurrentIndex(s->CB_KrevSkup->findData(QStringLiteral("A+")));
  // The list counts from 0 and the widgets' names from 1, so index 1 is the field E_Dia2 that must
  // receive the focus.
  s->E_Dia.at(1)->setText(QStringLiteral("X99"));
  s->Act_Anamneza_Ulozeni->trigger();
  ASSERT_EQ(zpravy.size(), 1);
  // The message is taken out, so that what `zpravy` holds later comes from later steps only.
  EXPECT_EQ(zpravy.takeFirst(), "Chyba zadaných údajů: Chybně zadaná diagnóza!");
  ASSERT_NE(s->window()->focusWidget(), nullptr);
  EXPECT_EQ(s->window()->focusWidget()->objectName(), "E_Dia2") << "the first wrong diagnosis gets the focus";
  // The second and the fourth field are filled and the others left empty. Storing closes the gaps,
  // so the next edit that reads them back shows I10 in the first field and J06 in the second.
  s->E_Dia.at(1)->setText(QStringLiteral("I10"));
  s->E_Dia.at(3)->setText(QStringLiteral("J06"));
  ASSERT_TRUE(s->UlozeniAnamnezy()) << zpravy.join('\n').toStdString();
  ASSERT_EQ(s->Radky().size(), 1);
  const qint32 prvni = s->Radky().first().id;
  EXPECT_EQ(s->Radky().first().krevSkup, "A+");
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from AnamnezyDiagnozy where anamnezaId = ?"), {prvni}), 2);

  // Today's unsigned one is corrected in place.
  s->Act_Anamneza_Uprava->trigger();
  // The weight goes from 81 to 79 while the id and the single row stay, which tells a correction
  // from a new row.
  s->E_Vaha->setText(QStringLiteral("79"));
  ASSERT_TRUE(s->UlozeniAnamnezy());
  ASSERT_EQ(s->Radky().size(), 1);
  EXPECT_EQ(s->Radky().first().id, prvni);
  EXPECT_EQ(s->Radky().first().vaha, 79);

  // Once signed, a change is a new row starting from it, diagnoses included.
  sql(QStringLiteral("update Anamnezy set sign = 'TUlJRA==' where id = ?"), {prvni});
  // The signature was written straight into the table, so the card is refreshed for the edit to
  // start from the signed row.
  s->AktualizaceKarty();
  s->Act_Anamneza_Uprava->trigger();
  EXPECT_EQ(s->E_Dia.at(0)->text(), "I10");
  EXPECT_EQ(s->E_Dia.at(1)->text(), "J06");
  EXPECT_EQ(s->E_Vaha->text(), "79");
  ASSERT_TRUE(s->UlozeniAnamnezy());
  ASSERT_EQ(s->Radky().size(), 2);
  // The list runs from the oldest to the newest, so the new row is the last one.
  EXPECT_NE(s->Radky().last().id, prvni);
  EXPECT_EQ(s->CB_Anamnezy->count(), 2);
  snimek(s);

  // A new daily note takes both diagnoses of the last anamnesis.
  d->TB_Karta->setCurrentIndex(zalozka(d, "Dekurs"));
  auto *dek = dynamic_cast<THX_F_DESK12 *>(d->Strana("Dekurs"));
  ASSERT_NE(dek, nullptr);
  dek->Act_Dekursy_Novy->trigger();
  snimek(dek);
  EXPECT_EQ(dek->E_Dia1->text(), "I10");
  EXPECT_EQ(dek->E_Dia2->text(), "J06");
  // Leaving a note being written asks first; without Yes queued beforehand the edit would not be
  // dropped.
  odpovedi << QMessageBox::Yes;
  EXPECT_TRUE(dek->ZpetDekurs());
}

TEST_F(AnamnezaOkno, AnAnamnesisSignedElsewhereAfterTheListWasReadIsChangedAsANewRow) {
  const qint32 pac = pacientSKartou(QStringLiteral("Podepsaná"), QStringLiteral("Olga"), "355102");
  // The row is of today and unsigned, the very kind that would otherwise be corrected in place.
  sql(QStringLiteral("insert into Anamnezy (pacId, pracoviste, datAnamneza, icp, textAnamnezaRTF, UserName) values "
                     "(?, 'PRAK', now(), '11223344', convert_to('{\\rtf1 dnešní}', 'UTF8'), 'x')"),
      {pac});
  THX_F_DESK11 *s = strana(deskSPacientem(pac, "Anamnéza"));
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Radky().size(), 1);
  const qint32 prvni = s->Radky().first().id;
  // Another workstation signs it while this page still lists it unsigned.
  sql(QStringLiteral("update Anamnezy set sign = 'TUlJRA==' where id = ?"), {prvni});
  // The edit starts from the listed copy, which still has no signature. Deciding by that copy
  // alone would overwrite the signed row, so the stored state must count: two rows are expected
  // and the first keeps its signature.
  s->Act_Anamneza_Uprava->trigger();
  ASSERT_TRUE(s->JeRozepsano());
  ASSERT_TRUE(s->UlozeniAnamnezy()) << zpravy.join('\n').toStdString();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Anamnezy where pacId = ?"), {pac}), 2);
  EXPECT_EQ(hodnota(QStringLiteral("select sign from Anamnezy where id = ?"), {prvni}).toString(), "TUlJRA==")
      << "the signed row keeps its signature";
}

TEST_F(AnamnezaOkno, CancellingAnOldAnamnesisOnlyMarksItAndTheReadsSkipIt) {
  const qint32 pac = pacientSKartou(QStringLiteral("Stará"), QStringLiteral("Olga"), "355101");
  sql(QStringLiteral("insert into Anamnezy (pacId, pracoviste, datAnamneza, textAnamnezaRTF, UserName) values "
                     "(?, 'PRAK', now() - interval '40 days', convert_to('{\\rtf1 stará}', 'UTF8'), 'x'), "
                     "(?, 'PRAK', now() - interval '20 days', convert_to('{\\rtf1 novější}', 'UTF8'), 'x')"),
      {pac, pac});
  THX_F_DESK01 *d = deskSPacientem(pac, "Anamnéza");
  THX_F_DESK11 *s = strana(d);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Radky().size(), 2);
  // Yes agrees to the mark offered in place of the deletion, which is refused for a row 20 days
  // old.
  odpovedi << QMessageBox::Yes;
  s->ZruseniAnamnezy();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy.first(), "Zrušení anamnézy: Anamnéza z předcházejícího období nelze zrušit!\r\rPřejete si "
                            "vybranou anamnézu označit za neplatnou?");
  ASSERT_EQ(s->Radky().size(), 2) << "an invalid anamnesis stays in the list";
  EXPECT_TRUE(s->Radky().last().neplatny);
  EXPECT_TRUE(s->L_Neplatna->isVisibleTo(s));
  QString text;
  bool plain = true;
  // Both rows precede today and the newer one is marked invalid, so the read has to fall back to
  // the one 40 days old; ignoring the mark would return the newer text.
  ASSERT_TRUE(d->Rozhrani()->NactiTextAnamnezy(TDateTime::today(), text, plain));
  EXPECT_EQ(text, "{\\rtf1 stará}") << "the reads skip the invalid one";
}

TEST_F(AnamnezaOkno, TemplatesAndDiagnosesArePickedIntoAnAnamnesisOnlyWhileItIsWritten) {
  const qint32 pac = pacientSKartou(QStringLiteral("Vzorová"), QStringLiteral("Alena"), "755103");
  vzorTextu(QStringLiteral("Kardiak"), QStringLiteral("OA: ICHS."), false);
  QString hledano;
  auto &vyber = hx::ciselniky::sluzbyCiselniku().vyberCisMKN;
  const auto puvodni = vyber;
  // The picker is shared by the whole program and its replacement refers to a local of this test.
  // The guard puts the original back even when an assertion leaves the test early, so no later
  // call can reach the dead local.
  const auto obnov = qScopeGuard([&] { vyber = puvodni; });
  vyber = [&hledano](TRec_CisMKN &r) {
    hledano = r.kod;
    r.kod = QStringLiteral("I10");
    return true;
  };
  THX_F_DESK01 *d = deskSPacientem(pac, "Anamnéza");
  THX_F_DESK11 *s = strana(d);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->Act_Anamneza_NacistVzor->isEnabled()) << "a pick only into an edit";
  // The replaced picker would answer I10 at once, so a field that stays empty shows that the press
  // had no effect outside an edit.
  s->E_Dia.at(2)->StiskniTlacitko();
  EXPECT_TRUE(s->E_Dia.at(2)->text().isEmpty()) << "a read-only field takes no pick";

  s->Act_Anamneza_Uprava->trigger();
  ASSERT_TRUE(s->JeRozepsano());
  ASSERT_TRUE(s->Act_Anamneza_NacistVzor->isEnabled());
  s->Act_Anamneza_NacistVzor->trigger();
  ASSERT_TRUE(HX_F_DESK21);
  // The template is picked as a user would do it, with Return in the list; the text and the
  // window's release are checked only after `zpracuj`.
  HX_F_DESK21->G_Prehled->setFocus();
  QTest::keyClick(HX_F_DESK21->G_Prehled, Qt::Key_Return);
  zpracuj();
  EXPECT_EQ(s->HX_FR_RichView->GetContentPlainText().trimmed(), "OA: ICHS.") << "the template replaces the text";
  EXPECT_FALSE(HX_F_DESK21) << "the window the page opened is released after the pick";
  EXPECT_TRUE(s->Act_Anamneza_UlozitVzor->isEnabled());
  EXPECT_FALSE(s->Act_Anamneza_UlozitFrazi->isEnabled()) << "a phrase is the selection";

  s->E_Dia.at(2)->setText(QStringLiteral(" i1 "));
  // The pick overwrites the field with I10, so the text the search began with can be seen only in
  // `hledano`.
  s->E_Dia.at(2)->StiskniTlacitko();
  EXPECT_EQ(hledano, "i1") << "the search starts from the trimmed text";
  EXPECT_EQ(s->E_Dia.at(2)->text(), "I10");
}

} // namespace
