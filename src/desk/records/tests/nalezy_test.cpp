// The findings: the five rules of both kinds, the last day of the accounting month, the nursing document's
// prefill and child rows, and cancelling that ends its transaction also when the database fails.
#include "zaznamy_fixture.h"

#include "desk/HX_U_DESK21.h"
#include "desk/records/HX_U_DESK10.h"
#include "desk/records/HX_U_DESK101.h"
#include "desk/records/ovladani_zaznamu.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/richtext/HX_U_RichView.h"

#include <QtGui/QAction>
#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>

#include <tuple>

#include <gtest/gtest.h>

namespace {

using namespace hx::desk::records::testing;
using namespace hx::desk::nalezy;

// Each test starts with no findings and with a known set of nursing activities, so counts over
// whole tables can be compared with exact numbers.
class Nalezy : public ZaznamySuite {
protected:
  void SetUp() override {
    ZaznamySuite::SetUp();
    // A fatal failure in the base SetUp leaves only that function, so it has to be checked here;
    // otherwise the statements below would run on a fixture that is not ready.
    if (HasFatalFailure())
      return;
    // The rows that belong to a finding go first, then the findings, and the activity list comes
    // last, after the rows that use it.
    for (const char *t : {"NalezyDiagnozy", "NalezyUkony", "Nalezy", "CisNalezyUkony"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // The activities are inserted out of order to show that the page sorts them by poradi. The
    // third is both withdrawn and a default, so it tests that being withdrawn wins.
    sql(QStringLiteral("insert into CisNalezyUkony (id, nazev, poradi, neaktivni, vychozi) values "
                       "('00000000-0000-0000-0000-00000000000b', 'Převaz', 2, 0, 1), "
                       "('00000000-0000-0000-0000-00000000000a', 'Aplikace inzulínu', 1, 0, 0), "
                       "('00000000-0000-0000-0000-00000000000c', 'Zrušená', 3, 1, 1)"));
  }
  // Returns the first column of the first row as a number. A NULL, or a query that gives no row,
  // reads as 0.
  static qint32 pocet(const QString &sqlText, const QVariantList &h = {}) {
    QSqlRecord r;
    hx::data::prvniRadek(db(), sqlText, h, r);
    return r.value(0).toInt();
  }
  // The cast gives null when the page is of another type, which is why the tests check the result
  // before using it.
  static THX_F_DESK10 *strana(THX_F_DESK01 *d) { return dynamic_cast<THX_F_DESK10 *>(d->Strana("Zprávy, nálezy")); }
};

// Both kinds share the rules and the messages, but the field to focus depends on typNalez: 001
// leads to the E_Nalez_ controls and 002 to the E_OsDokum_ ones. Naming a field of the other
// header would put the focus on a control the user cannot see.
TEST_F(Nalezy, TheFiveRulesOfBothKindsFocusTheFieldsOfTheShownHeader) {
  const TDateTime dnes = den(16, 12, 2026);
  struct Pripad {
    const char *typ;
    const char *icp;
    TDateTime datum;
    int pravidlo;
    const char *zprava;
    const char *pole;
  };
  // The limit of 10 days is tested from both sides: 11 days ahead is refused by rule 5, 10 days
  // ahead passes with rule 0 and empty texts.
  const Pripad pripady[] = {
      {"001", "", dnes, 1, "IČL/IČP provádějícího vyšetření musí být vyplněné!", "E_Nalez_ICP"},
      {"002", "", dnes, 1, "IČL/IČP provádějícího vyšetření musí být vyplněné!", "E_OsDokum_ICP"},
      {"001", "99999999", dnes, 2, "Zadané IČL/IČP provádějícího vyšetření neexistuje!", "E_Nalez_ICP"},
      {"002", "55667788", dnes, 3, "Chybně zadané IČL/IČP provádějícího vyšetření!", "E_OsDokum_ICP"},
      {"001", "22334455", TDateTime(), 4, "Datum provedení vyšetření musí být vyplněn!", "E_Nalez_DatVysetreni"},
      {"002", "11223344", dnes.addDays(11), 5, "Příliš vysoké datum provedení vyšetření!", "E_OsDokum_DatVysetreni"},
      {"001", "11223344", dnes.addDays(10), 0, "", ""},
  };
  for (const Pripad &p : pripady) {
    TRec_Nalezy r;
    r.typNalez = QString::fromLatin1(p.typ);
    r.icp = QString::fromLatin1(p.icp);
    r.datVysetreni = p.datum;
    const auto chyba = KontrolaNalezu(r, 10, dnes);
    EXPECT_EQ(chyba.pravidlo, p.pravidlo) << p.typ << " " << p.icp;
    EXPECT_EQ(chyba.zprava, QString::fromUtf8(p.zprava));
    EXPECT_EQ(chyba.pole, QString::fromLatin1(p.pole));
  }
}

// February is tried in a leap year and in a common one, and December for the step over the end of
// the year. The result has no time part, and month 0 gives a null date instead of a day in a
// neighbouring month.
TEST(PosledniDen, TheLastDayOfTheAccountingMonth) {
  EXPECT_EQ(PosledniDenObdobi(2024, 2).toDate(), QDate(2024, 2, 29));
  EXPECT_EQ(PosledniDenObdobi(2026, 2).toDate(), QDate(2026, 2, 28));
  EXPECT_EQ(PosledniDenObdobi(2026, 12).toDate(), QDate(2026, 12, 31));
  EXPECT_TRUE(PosledniDenObdobi(2026, 12).timePart().isNull());
  EXPECT_TRUE(PosledniDenObdobi(2026, 0).isNull());
}

// The test follows one document from the proposed values through saving to its child rows, then
// opens a second one to see what it takes over, and finally deletes the first.
TEST_F(Nalezy, ANursingDocumentStartsFromTheLatestOneAndIsStoredWithItsChildRows) {
  const qint32 pac = pacientSKartou(QStringLiteral("Pečovaná"), QStringLiteral("Anna"), "455101");
  // The proposed date comes from the current accounting period, not from the clock: November 2026
  // gives 30 November 2026 below.
  dm->Rec_Akt_Obdobi.rok = 2026;
  dm->Rec_Akt_Obdobi.mesic = 11;
  THX_F_DESK01 *d = deskSPacientem(pac, "Zprávy, nálezy");
  THX_F_DESK10 *s = strana(d);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->LV_OsDokum_Ukony->count(), 2) << "withdrawn activities are not offered";
  EXPECT_EQ(s->LV_OsDokum_Ukony->item(0)->text(), "Aplikace inzulínu");

  // The type is chosen before the new document is started, because it decides which of the two
  // headers is shown for editing.
  s->findChild<QAction *>("Act_Nalezy_Typ_OsDokum")->trigger();
  s->findChild<QAction *>("Act_Nalezy_Novy")->trigger();
  ASSERT_TRUE(s->JeRozepsano());
  // Visibility is asked relative to the page, so the answer does not depend on whether the windows
  // above it are shown.
  EXPECT_TRUE(s->OsDokum.panel->isVisibleTo(s));
  EXPECT_FALSE(s->Nalez.panel->isVisibleTo(s));
  EXPECT_EQ(s->OsDokum.DatVysetreni->Datum().toDate(), QDate(2026, 11, 30));
  EXPECT_EQ(s->LV_OsDokum_Ukony->item(1)->checkState(), Qt::Checked) << "the default activity";
  EXPECT_EQ(s->LV_OsDokum_Ukony->item(0)->checkState(), Qt::Unchecked);
  // Sizes and positions are valid only once the layout has been applied, so the pending events are
  // handled before they are measured.
  zpracuj();
  EXPECT_GE(s->OsDokum.CasVysetreni->width(), s->OsDokum.CasVysetreni->sizeHint().width()) << "a whole time is shown";
  EXPECT_LT(s->OsDokum.CasVysetreni->geometry().left() - s->OsDokum.DatVysetreni->geometry().right(), 60)
      << "the time stands beside its caption after the date";
  // The proposed day is fixed by the period set above and may be far from the real date, so
  // today's is entered before saving.
  s->OsDokum.DatVysetreni->setDatum(TDateTime::today());
  s->OsDokum.CasovyRozvrhPece->setText(QStringLiteral("denně ráno"));
  // The field between the two diagnoses is left empty on purpose. Saving closes the gap: two rows
  // are stored, the highest porDia is 2, and the next document shows J06 in its second field, not
  // in the third.
  s->OsDokum.Dia.at(0)->setText(QStringLiteral("I10"));
  s->OsDokum.Dia.at(2)->setText(QStringLiteral("J06"));
  // Added to the default activity that is already checked, which makes the two rows expected in
  // NalezyUkony.
  s->LV_OsDokum_Ukony->item(0)->setCheckState(Qt::Checked);
  ASSERT_TRUE(s->UlozeniNalezu()) << zpravy.join('\n').toStdString();
  ASSERT_EQ(s->Radky().size(), 1);
  // The id is kept because the row itself will be gone by the time its child rows are counted
  // again.
  const qint32 prvni = s->Radky().first().rec.id;
  EXPECT_EQ(s->Radky().first().rec.typNalez, "002");
  EXPECT_EQ(s->Radky().first().rec.prijmeni, "Pečovaná") << "the patient's identity is copied";
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from NalezyDiagnozy where nalezId = ?"), {prvni}), 2);
  EXPECT_EQ(pocet(QStringLiteral("select max(porDia) from NalezyDiagnozy where nalezId = ?"), {prvni}), 2);
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from NalezyUkony where nalezId = ?"), {prvni}), 2);

  // A second new document now has a predecessor. Its first activity is checked although it is not
  // a default, so the check marks come from the latest document and not from the activity list.
  s->findChild<QAction *>("Act_Nalezy_Novy")->trigger();
  EXPECT_EQ(s->OsDokum.CasovyRozvrhPece->text(), "denně ráno") << "prefilled from the latest";
  EXPECT_EQ(s->OsDokum.Dia.at(1)->text(), "J06");
  EXPECT_EQ(s->LV_OsDokum_Ukony->item(0)->checkState(), Qt::Checked);
  s->OsDokum.DatVysetreni->setDatum(TDateTime::today());
  ASSERT_TRUE(s->UlozeniNalezu());
  ASSERT_EQ(s->Radky().size(), 2);
  snimek(s);

  // Deleting the first takes its own child rows and leaves the other's.
  s->G_Nalezy->setCurrentIndex(s->G_Nalezy->model()->index(0, 2));
  // The answer is queued before the call, because the question is asked and answered inside it.
  odpovedi << QMessageBox::Yes;
  s->ZruseniNalezu();
  ASSERT_EQ(s->Radky().size(), 1);
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from NalezyDiagnozy where nalezId = ?"), {prvni}), 0);
  // Counted over the whole table: the two rows left belong to the second document, which took both
  // activities over from the first.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from NalezyUkony")), 2);
}

// The failure comes from the server: a trigger refuses the delete after the user has agreed to it.
// The test then checks that the error is reported, that the row is not left locked and that the
// list still shows it.
TEST_F(Nalezy, ADatabaseErrorWhileCancellingEndsTheTransactionAndReleasesTheRow) {
  const qint32 pac = pacientSKartou(QStringLiteral("Chybová"), QStringLiteral("Eva"), "555101");
  QSqlQuery q = hx::data::spust(db(), QStringLiteral("insert into Nalezy (typNalez, pacId, pracoviste, icp, datVysetreni, "
                                                     "textNalezRTF) values ('001', ?, 'PRAK', '11223344', now(), ?) "
                                                     "returning id"),
                                {pac, QByteArray("{\\rtf1 zprava}")});
  q.next();
  const qint32 id = q.value(0).toInt();
  // The raised text is the test's own, so finding it in the message shows that the server's reason
  // is passed on to the user.
  ddl(QStringLiteral("create function zakaz_mazani() returns trigger language plpgsql as $$ begin raise exception "
                     "'mazání odmítnuto'; end $$"));
  ddl(QStringLiteral("create trigger zakaz before delete on Nalezy for each row execute function zakaz_mazani()"));
  THX_F_DESK01 *d = deskSPacientem(pac, "Zprávy, nálezy");
  THX_F_DESK10 *s = strana(d);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Radky().size(), 1);
  odpovedi << QMessageBox::Yes;
  s->ZruseniNalezu();
  // The first message is the question answered with Yes, the second is the error.
  ASSERT_EQ(zpravy.size(), 2) << zpravy.join('\n').toStdString();
  EXPECT_TRUE(zpravy.at(1).startsWith("Zrušení lékařské zprávy, nálezu: Při pokusu o zrušení"));
  EXPECT_TRUE(zpravy.at(1).contains("mazání odmítnuto"));
  // The trigger goes before its function, as PostgreSQL refuses to drop a function that a trigger
  // still uses. It would also refuse statements on a connection whose failed transaction had not
  // been ended.
  ddl(QStringLiteral("drop trigger zakaz on Nalezy"));
  ddl(QStringLiteral("drop function zakaz_mazani()"));
  {
    // The lock needs a transaction of its own, and the block keeps both as short as this one
    // check. Had the cancelling left its transaction open on another connection, the row could not
    // be locked here.
    hx::data::Transakce t(db());
    QSqlRecord r;
    EXPECT_TRUE(hx::data::zamkniRadek(db(), QStringLiteral("Nalezy"), QStringLiteral("id"), id, r))
        << "the row is free for another workstation";
  }
  EXPECT_EQ(s->Radky().size(), 1) << zpravy.join('\n').toStdString();
}

// The page decides by the stored row, not by its own copy: the list was read before the signature
// was added and still holds the finding as unsigned.
TEST_F(Nalezy, AFindingSignedElsewhereAfterTheListWasReadIsNotOpenedForCorrection) {
  const qint32 pac = pacientSKartou(QStringLiteral("Podepsaná"), QStringLiteral("Ilona"), "555102");
  sql(QStringLiteral("insert into Nalezy (typNalez, pacId, pracoviste, icp, datVysetreni, textNalezRTF, UserName) values "
                     "('001', ?, 'PRAK', '11223344', now(), ?, 'lekar')"),
      {pac, QByteArray("{\\rtf1 zprava}")});
  THX_F_DESK10 *s = strana(deskSPacientem(pac, "Zprávy, nálezy"));
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Radky().size(), 1);
  // Another workstation signs the finding while this page still lists it unsigned.
  sql(QStringLiteral("update Nalezy set sign = ? where pacId = ?"), {QByteArray("podpis"), pac});
  // Expected to read the row again, report the signature, start no edit and bring the list up to
  // date.
  s->OpravaNalezu();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy.first(), "Oprava lékařské zprávy, nálezu: Lékařská zpráva, nález je opatřena digitálním podpisem, nelze "
                            "již opravovat!");
  EXPECT_FALSE(s->JeRozepsano());
  ASSERT_EQ(s->Radky().size(), 1);
  EXPECT_FALSE(s->Radky().first().rec.sign.isEmpty()) << "the list shows the finding as it is stored now";
}

// The first part checks which findings fall into a printed range and in what order; the second
// checks the range proposed for a finding the user stands on.
TEST_F(Nalezy, ThePrintRangeGoesByExaminationTimeThenIdWhateverTheStoredOrder) {
  const qint32 pac = pacientSKartou(QStringLiteral("Tisková"), QStringLiteral("Marie"), "556101");
  const qint32 jiny = pacientSKartou(QStringLiteral("Jiná"), QStringLiteral("Jana"), "556102");
  // Stored latest first, so that rows taken in the order the server keeps them come out backwards.
  const auto vloz = [&](qint32 p, const char *prac, const char *typ, const char *kdy) {
    // A null typ is stored as SQL NULL, through a variant that is null but still has the string
    // type. The time is sent as text and cast by the server, so the rows hold exactly the minutes
    // written here.
    QSqlQuery q = hx::data::spust(db(), QStringLiteral("insert into Nalezy (typNalez, pacId, pracoviste, icp, datVysetreni) "
                                                       "values (?, ?, ?, '11223344', ?::timestamp) returning id"),
                                  {typ ? QVariant(QString::fromLatin1(typ)) : QVariant(QMetaType::fromType<QString>()), p,
                                   QString::fromLatin1(prac), QString::fromLatin1(kdy)});
    q.next();
    return q.value(0).toInt();
  };
  // An index scan would hand the rows back sorted by chance; without it they come as stored.
  ddl(QStringLiteral("set enable_indexscan = off"));
  // Midnight at the start of the 13th is the first moment after the range; the next row, at 23:59
  // on the 12th, is the last one inside it.
  vloz(pac, "PRAK", "001", "2026-05-13 00:00");
  const qint32 konec = vloz(pac, "PRAK", "001", "2026-05-12 23:59");
  const qint32 osDokum = vloz(pac, "PRAK", "002", "2026-05-11 10:00");
  vloz(jiny, "PRAK", "001", "2026-05-11 09:00");
  vloz(pac, "JINE", "001", "2026-05-11 09:00");
  // Two findings with the same time: their order in the result can come only from the id.
  const qint32 rano1 = vloz(pac, "PRAK", "001", "2026-05-10 08:00");
  const qint32 rano2 = vloz(pac, "PRAK", "001", "2026-05-10 08:00");
  vloz(pac, "PRAK", "001", "2026-05-09 12:00");
  // A row without a type. It is newer than all the others, so it shows below whether it is mixed
  // up with the rows of type 001.
  vloz(pac, "PRAK", nullptr, "2026-05-20 07:30");

  // The start is given as 01:00 on the 10th and the end as midnight on the 12th. The times are not
  // taken as limits: the range runs from the start of the 10th to the end of the 12th, so the rows
  // from 08:00 on the 10th to 23:59 on the 12th belong to it.
  EXPECT_EQ(NalezyKTisku(db(), pac, QStringLiteral("PRAK"), den(10, 5, 2026).addMsecs(3600000), den(12, 5, 2026)),
            (QList<qint32>{rano1, rano2, osDokum, konec}))
      << "whole days, both types, only this patient at this workplace";

  // The last member has an underscore because do is a keyword in C++.
  struct Pripad {
    const char *typ;
    TDateTime akt;
    bool nalezen;
    const char *typNavrhu;
    TDateTime od, do_;
  };
  // The proposal looks at findings of the same type from the given day on and runs from the
  // earliest to the latest. For 001 at 15:00 on the 10th it starts at 08:00 that day and ends on
  // the 13th; the untyped row of the 20th does not stretch it. An empty type finds that untyped
  // row and is proposed as 001. For 002 on the 12th nothing is left, since the only such document
  // is from the 11th.
  const Pripad pripady[] = {
      {"001", den(10, 5, 2026).addMsecs(15 * 3600000), true, "001", TDateTime::fromDateTime(QDateTime(QDate(2026, 5, 10), QTime(8, 0))),
       den(13, 5, 2026)},
      {"002", den(11, 5, 2026), true, "002", TDateTime::fromDateTime(QDateTime(QDate(2026, 5, 11), QTime(10, 0))),
       TDateTime::fromDateTime(QDateTime(QDate(2026, 5, 11), QTime(10, 0)))},
      {"", den(20, 5, 2026), true, "001", TDateTime::fromDateTime(QDateTime(QDate(2026, 5, 20), QTime(7, 30))),
       TDateTime::fromDateTime(QDateTime(QDate(2026, 5, 20), QTime(7, 30)))},
      {"002", den(12, 5, 2026), false, "", TDateTime(), TDateTime()},
  };
  for (const Pripad &p : pripady) {
    // This record is not stored; the four fields filled in are all the proposal gets from it.
    TRec_Nalezy akt;
    akt.pacId = pac;
    akt.pracoviste = QStringLiteral("PRAK");
    akt.typNalez = QString::fromLatin1(p.typ);
    akt.datVysetreni = p.akt;
    TRozsahTiskuNalezu r;
    ASSERT_EQ(NavrhRozsahuTisku(db(), akt, r), p.nalezen) << p.typ << ' ' << p.akt.toString().toStdString();
    // Without a proposal the range has no expected content, so it is not compared.
    if (!p.nalezen)
      continue;
    EXPECT_EQ(r.typNalez, QString::fromLatin1(p.typNavrhu));
    EXPECT_EQ(r.datOd, p.od) << r.datOd.toString().toStdString();
    EXPECT_EQ(r.datDo, p.do_) << r.datDo.toString().toStdString();
  }
}

// The page opens the window with the templates, takes over the picked one and lets the window go.
// Along the way the test checks when each of the related actions is enabled.
TEST_F(Nalezy, ATemplatePickedFromTheTextWindowReplacesTheTextAndNamesAnEmptyExamination) {
  const qint32 pac = pacientSKartou(QStringLiteral("Vzorová"), QStringLiteral("Věra"), "556103");
  vzorTextu(QStringLiteral("Kontrola tlaku"), QStringLiteral("{\\rtf1\\ansi TK v normě\\par}"), true);
  THX_F_DESK01 *d = deskSPacientem(pac, "Zprávy, nálezy");
  THX_F_DESK10 *s = strana(d);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->Act_Nalezy_NacistVzor->isEnabled()) << "a pick only into an edit";
  s->Act_Nalezy_Typ_Nalez->trigger();
  s->Act_Nalezy_Novy->trigger();
  ASSERT_TRUE(s->JeRozepsano());
  ASSERT_TRUE(s->Act_Nalezy_NacistVzor->isEnabled());

  s->Act_Nalezy_NacistVzor->trigger();
  // The window is not modal: the action has returned and the window is still open, so it can be
  // driven directly from here.
  ASSERT_TRUE(HX_F_DESK21);
  HX_F_DESK21->G_Prehled->setFocus();
  QTest::keyClick(HX_F_DESK21->G_Prehled, Qt::Key_Return);
  zpracuj();
  EXPECT_EQ(s->HX_FR_RichView->RichViewEdit->toPlainText().trimmed(), "TK v normě");
  // The examination was empty, so it takes the name of the template, while the text comes from its
  // content.
  EXPECT_EQ(s->Nalez.Vysetreni->text(), "Kontrola tlaku");
  snimek(s);
  EXPECT_FALSE(HX_F_DESK21) << "the window the page opened is released after the pick";
  EXPECT_TRUE(s->Act_Nalezy_UlozitVzor->isEnabled());
  EXPECT_FALSE(s->Act_Nalezy_UlozitFrazi->isEnabled()) << "a phrase is the selection";
  // A selection is what the phrase action was missing; saving a template was possible without one.
  s->HX_FR_RichView->RichViewEdit->selectAll();
  EXPECT_TRUE(s->Act_Nalezy_UlozitFrazi->isEnabled());
}

// Two things are tested in turn: the dialog's effect on the list, with a confirmed and a dismissed
// change, and the page settings that survive its closing.
TEST_F(Nalezy, TheFilterOfTheWindowListsTodaysValidDocumentsAndThePageKeepsItsSettings) {
  const qint32 pac = pacientSKartou(QStringLiteral("Filtrová"), QStringLiteral("Marie"), "556104");
  // Of the four findings only the first is both from today and valid; each of the others fails one
  // of the conditions. Only the first element names its type, and the rest are converted to it.
  for (const auto &[dniZpet, neplatna, text] :
       {std::tuple{0, 0, "Dnešní."}, {0, 1, "Dnešní neplatná."}, {1, 0, "Včerejší."}, {40, 0, "Stará."}})
    sql(QStringLiteral("insert into Nalezy (typNalez, pacId, pracoviste, icp, datVysetreni, vysetreni, neplatna) "
                       "values ('001', ?, 'PRAK', '11223344', (current_date - ?::integer) + time '10:00', ?, ?)"),
        {pac, dniZpet, QString::fromUtf8(text), neplatna});
  THX_F_DESK01 *d = deskSPacientem(pac, "Zprávy, nálezy");
  THX_F_DESK10 *s = strana(d);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Radky().size(), 4);

  bool dnyZakazany = false;
  naDialog<THX_F_DESK101>([&](THX_F_DESK101 *f) {
    // Read before the choice is clicked, since the click is what enables the field.
    dnyZakazany = !f->E_StariDni->isEnabled();
    f->RB_StariVybrane->click();
    // Zero days back means today only, which is why yesterday's finding is left out.
    f->E_StariDni->setValue(0);
    f->RB_PlatnostPlatne->click();
    f->Button1->click();
  });
  s->Act_Nalezy_Filtr->trigger();
  EXPECT_TRUE(dnyZakazany) << "the day count only with its choice";
  ASSERT_EQ(s->Radky().size(), 1);
  EXPECT_EQ(s->Radky().first().rec.vysetreni, "Dnešní.");
  EXPECT_EQ(s->L_PrehledNalezu->text(), "Přehled zpráv, nálezů (výběr)");

  // The choice is changed to all findings, but the dialog is left through Button2 instead of
  // Button1, so the earlier filter has to stay in force.
  naDialog<THX_F_DESK101>([](THX_F_DESK101 *f) {
    f->RB_StariVsechny->click();
    f->Button2->click();
  });
  s->Act_Nalezy_Filtr->trigger();
  EXPECT_EQ(s->Radky().size(), 1) << "closing the dialog changes nothing";

  // Type, splitter and zoom are set to values that can be recognised again when the page comes
  // back.
  s->Act_Nalezy_Typ_OsDokum->trigger();
  s->S_Prehled->setSizes({240, 700});
  s->HX_FR_RichView->ParentObjectNastavZoom(150);
  s->FrameDestroy();
  // The type and the zoom are changed once more after the settings were stored. Without this the
  // values could simply have stayed in the controls, and the checks would pass even if nothing was
  // read.
  s->HX_FR_RichView->ParentObjectNastavZoom(100);
  s->Act_Nalezy_Typ_Nalez->trigger();
  s->FrameCreate(d);
  EXPECT_EQ(s->TypDokumentace(), "002");
  EXPECT_TRUE(s->Act_Nalezy_Typ_OsDokum->isChecked());
  EXPECT_EQ(s->HX_FR_RichView->AktualniZoom(), 150);
  EXPECT_EQ(s->S_Prehled->sizes().value(0), 240);
  // A separate filter object reads the stored values, so the check does not rely on what the page
  // remembers. Both values match the choices confirmed in the first dialog.
  THX_F_DESK10_Filtr filtr;
  filtr.NactiParametry(s->objectName());
  EXPECT_EQ(filtr.TypStari, 2);
  EXPECT_EQ(filtr.Platnost, 2);
}

// The offer needs three things at once: a user who communicates electronically, a requester who
// prefers it and an entry of that requester valid now. Each refused case takes away just one of
// them.
TEST_F(Nalezy, ASavedFindingIsOfferedForSendingOnlyToARequesterWhoPrefersIt) {
  sql(QStringLiteral("delete from CisZadatele"));
  // The third requester prefers electronic communication too, but the entry ended in 2010 and must
  // not count.
  sql(QStringLiteral("insert into CisZadatele (kod_icl, datz, datu, naz, elKom) values "
                     "('99887766', '2000-01-01', '9999-12-31', 'MUDr. Elektronický', 1), "
                     "('88776655', '2000-01-01', '9999-12-31', 'MUDr. Papírový', 0), "
                     "('77665544', '2000-01-01', '2010-12-31', 'MUDr. Bývalý', 1)"));
  const qint32 pac = pacientSKartou(QStringLiteral("Odesílaná"), QStringLiteral("Zora"), "556105");
  QList<qint32> odeslano;
  // A reference to functions shared by the whole program, so the change made below would outlive
  // this test if it were not undone.
  auto &o = hx::desk::nalezy::odeslaniNalezu();
  const auto puvodni = o;
  // Restores the original on every way out, including a failed ASSERT, which returns early. The
  // guard is declared after odeslano and so runs before that list is destroyed, which matters
  // because the replacement function refers to the list.
  const auto obnov = qScopeGuard([&] { o = puvodni; });
  o.odeslatZpravu = [&odeslano, pac](const TRec_Kartoteka &k, const TRec_Nalezy &n) {
    EXPECT_EQ(k.id, pac);
    odeslano << n.id;
  };
  THX_F_DESK01 *d = deskSPacientem(pac, "Zprávy, nálezy");
  THX_F_DESK10 *s = strana(d);
  ASSERT_NE(s, nullptr);
  struct Pripad {
    const char *icl;
    bool elKomUzivatele;
    QMessageBox::StandardButton odpoved;
    bool nabidnuto, odeslano;
  };
  for (const Pripad &p : {Pripad{"99887766", true, QMessageBox::Yes, true, true},
                          Pripad{"99887766", true, QMessageBox::No, true, false},
                          Pripad{"99887766", false, QMessageBox::Yes, false, false},
                          Pripad{"88776655", true, QMessageBox::Yes, false, false},
                          Pripad{"77665544", true, QMessageBox::Yes, false, false}}) {
    dm->Rec_Akt_Uzivatel.elKom = p.elKomUzivatele;
    zpravy.clear();
    odeslano.clear();
    // Assigned and not appended: where no offer is made the answer stays unused, and it must not
    // pile up for the next case.
    odpovedi = {p.odpoved};
    s->Act_Nalezy_Typ_Nalez->trigger();
    s->Act_Nalezy_Novy->trigger();
    ASSERT_TRUE(s->JeRozepsano());
    s->Nalez.OsLekarICL->setText(QString::fromLatin1(p.icl));
    // The offer is made within the saving, so both the question and a possible sending have
    // happened when this returns.
    ASSERT_TRUE(s->UlozeniNalezu()) << zpravy.join('\n').toStdString();
    const bool nabidnuto = zpravy.join('\n').contains("Uvedený žadatel upřednostňuje elektronickou komunikaci.");
    EXPECT_EQ(nabidnuto, p.nabidnuto) << p.icl << " user " << p.elKomUzivatele;
    EXPECT_EQ(odeslano.size(), p.odeslano ? 1 : 0) << p.icl;
    if (!odeslano.isEmpty()) {
      EXPECT_EQ(odeslano.first(), s->Radky().last().rec.id) << "the saved document is sent";
    }
    // Sending by hand depends on the user's setting alone; the action stays enabled even for a
    // requester who does not prefer electronic communication.
    EXPECT_EQ(s->Act_Nalezy_Odeslat->isEnabled(), p.elKomUzivatele) << "sending by hand for a user who sends";
  }
  // The last case makes no offer and leaves its Yes in the queue.
  odpovedi.clear();
}

// Only the zeros at the end of a complete code are selected, at most six of them, so the first two
// digits are never part of it: 00000000 selects six zeros, not eight. 11223000 gives the last
// three, and 1100000 gives none because it has seven digits.
TEST(PoleICP, TheZeroPlaceholderOfAnEightDigitCodeIsSelected) {
  QLineEdit e;
  for (const auto &[text, vybrano] : {std::pair{"11000000", "000000"}, {"11223000", "000"}, {"11223344", ""},
                                      {"1100000", ""}, {"00000000", "000000"}})
  {
    e.setText(QString::fromLatin1(text));
    e.deselect();
    hx::desk::zaznamy::VyberNulyICP(&e);
    EXPECT_EQ(e.selectedText(), QString::fromLatin1(vybrano)) << text;
    if (e.hasSelectedText()) {
      // The selected text alone could not tell which zeros were taken; the end position shows that
      // they are the last ones.
      EXPECT_EQ(e.selectionEnd(), 8) << "the placeholder is the code's end";
    }
  }
}

// The name is filled in when its field gets the focus, from the code entered beside it. The table
// of requesters is searched first and the doctors after it.
TEST_F(Nalezy, AnEmptyDoctorsNameIsTheRequestersOfTheCodeOnEntering) {
  sql(QStringLiteral("delete from CisZadatele"));
  sql(QStringLiteral("insert into CisZadatele (kod_icl, datz, datu, naz) values ('99887766', '2000-01-01', "
                     "'9999-12-31', 'MUDr. Žadatelka')"));
  const qint32 pac = pacientSKartou(QStringLiteral("Jmenná"), QStringLiteral("Ivana"), "556106");
  THX_F_DESK01 *d = deskSPacientem(pac, "Zprávy, nálezy");
  THX_F_DESK10 *s = strana(d);
  ASSERT_NE(s, nullptr);
  s->Act_Nalezy_Typ_Nalez->trigger();
  s->Act_Nalezy_Novy->trigger();
  ASSERT_TRUE(s->JeRozepsano());
  // Focus changes reach the fields only in the active window, so the desk is activated before the
  // focus is moved.
  d->activateWindow();
  QApplication::setActiveWindow(d);
  // The table of requesters now holds a single code, 99887766, so the name for 11223344 can come
  // only from the doctors.
  for (const auto &[icl, jmeno] : {std::pair{"99887766", "MUDr. Žadatelka"}, {"11223344", "MUDr. Anna Dvořáková"}}) {
    // Cleared in each round, because a name that is already there is not replaced.
    s->Nalez.OsLekar->clear();
    s->Nalez.OsLekarICL->setText(QString::fromLatin1(icl));
    // The focus goes to the code first. In the second round the name field already has it, and
    // setting it again without leaving would cause no entering.
    s->Nalez.OsLekarICL->setFocus();
    s->Nalez.OsLekar->setFocus();
    // The selection appears some time after the field is entered, so it is waited for and serves
    // as the sign that the name is in place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->Nalez.OsLekar->hasSelectedText(); })) << icl;
    EXPECT_EQ(s->Nalez.OsLekar->text(), QString::fromUtf8(jmeno)) << "a requester first, else the doctor";
  }
  s->Nalez.OsLekar->setText(QStringLiteral("Vlastní jméno"));
  s->Nalez.OsLekarICL->setFocus();
  s->Nalez.OsLekar->setFocus();
  // Gives a delayed fill the chance to run; without it the check could pass simply because nothing
  // had happened yet.
  zpracuj();
  EXPECT_EQ(s->Nalez.OsLekar->text(), "Vlastní jméno") << "a typed name stays";
}

} // namespace
