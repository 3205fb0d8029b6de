// The printout of a daily note on the report host: the note's own template, the note and its day summary on the
// prepared page, and the header variable of the two actions.
#include "zaznamy_fixture.h"

#include "desk/records/HX_U_DESK10.h"
#include "desk/records/HX_U_DESK11.h"
#include "desk/records/HX_U_DESK12.h"
#include "desk/records/nastaveni_tisku.h"
#include "desk/records/tisk_dekursu.h"
#include "print/HX_U_DM_REP.h"
#include "print/exporty.h"
#include "print/HX_U_FastRep.h"
#include "print/HX_U_FastRep01.h"
#include "print/katalog_sablon.h"
#include "print/okna_tisku.h"
#include "desk/records/dekursy.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkDBGrid.h"

#include <QtCore/QScopeGuard>

#include <cmath>

#include <QtGui/QAction>
#include <QtGui/QTextDocument>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

namespace {

using namespace hx::desk::records::testing;
using hx::tisk::ZdrojKatalogu;
using hx::tisk::zdrojKatalogu;

// Runs the printouts of notes, anamneses and findings, partly through the real pages and dialogs
// and partly by direct calls, and checks the prepared pages instead of paper. SetUp creates the
// data module and the report host and replaces the global callbacks of the template catalogue and
// of the output, so that a print only adds its report to vytisteno. The static text() flattens
// such a report into one string, in which the tests look for texts and compare their positions. A
// test that goes through a dialog hands naDialog its handler first and triggers the action
// afterwards. The replaced callbacks are shared state, so TearDown puts the saved copies back.
class TiskDekursu : public ZaznamySuite {
protected:
  void SetUp() override {
    ZaznamySuite::SetUp();
    if (HasFatalFailure())
      return;
    // The data module is created before the host, and TearDown releases them in the opposite
    // order.
    datovyModul = hx::tisk::VytvorDatovyModulSestav();
    hostitel = hx::tisk::VytvorHostitelSestav();
    // zdrojKatalogu() gives a reference to shared state, so the copy has to be taken before the
    // callbacks below are replaced.
    puvodniKatalog = zdrojKatalogu();
    zdrojKatalogu().uzivatel = [] { return QStringLiteral("lekar"); };
    zdrojKatalogu().pocitac = [] { return QStringLiteral("AMBULANCE1"); };
    zdrojKatalogu().ladeni = [] { return false; };
    // A test may change the template choices; each starts from the built-in ones.
    sql(QStringLiteral("delete from TiskoveSablonyNastaveni"));
    // Has to follow the delete, since template choices loaded earlier could otherwise stay in
    // force.
    hx::tisk::ObnovKatalogSablon();
    puvodniVystup = vystupSestavy();
    // The callback keeps a pointer to this fixture, so it must not outlive the test: a later print
    // would write into a destroyed list.
    vystupSestavy().tiskni = [this](const hx::tisk::TPripravenaSestava &r, const QString &, int, bool) {
      vytisteno << r;
    };
    // Medicine rows go before their prescriptions. One test inserts a prescription under a fixed
    // id, so rows of an earlier test must not remain.
    for (const char *t : {"ReceptyLeky", "Recepty", "Anamnezy"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
  }
  void TearDown() override {
    // The callbacks go back first, while the host and the data module still exist; the base suite
    // is torn down last.
    vystupSestavy() = puvodniVystup;
    zdrojKatalogu() = puvodniKatalog;
    hostitel.reset();
    datovyModul.reset();
    ZaznamySuite::TearDown();
  }
  // Items are read page by page in the order in which the report holds them, not by their
  // coordinates. A comparison of two indexOf results therefore tells the order of the report's
  // items.
  static QString text(const hx::tisk::TPripravenaSestava &r) {
    QStringList t;
    for (const auto &s : r.strany)
      for (const auto &p : s.polozky) {
        t << p.radky;
        if (p.druh == hx::tisk::TPolozka::RichText) {
          QTextDocument d;
          // Going through QTextDocument drops the tags and resolves the entities, so a searched
          // phrase is not broken by markup.
          d.setHtml(p.html);
          t << d.toPlainText();
        }
      }
    return t.join(QLatin1Char('\n'));
  }

  /// The daily notes of a patient at the workplace, days back from today, with their texts and invalid marks.
  /// A finding of the patient at the workplace, examined at `kdy`.
  static qint32 vlozNalez(qint32 pac, const char *typ, const char *kdy, const char *textNalez) {
    // The time is bound as text and cast in SQL. The new id comes back through the returning
    // clause, so the query is stepped once before the value is read.
    QSqlQuery q = sql(QStringLiteral("insert into Nalezy (typNalez, pacId, pracoviste, icp, datVysetreni, vysetreni, "
                                     "textNalez) values (?, ?, 'PRAK', '11223344', ?::timestamp, 'Kontrola', ?) "
                                     "returning id"),
                      {QString::fromLatin1(typ), pac, QString::fromLatin1(kdy), QString::fromUtf8(textNalez)});
    q.next();
    return q.value(0).toInt();
  }
  static qint32 vlozDekurs(qint32 pac, int dniZpet, const char *text, bool neplatny = false) {
    // The note stands at 09:30, dniZpet days before the current date: 0 is today, 3 is three days
    // ago. Two notes of one day therefore share the same time and differ only in their id and
    // text.
    QSqlQuery q = sql(
        QStringLiteral("insert into Dekursy (pacId, pracoviste, icp, datDekurs, textDekurs, neplatny) values (?, 'PRAK', "
                       "'11223344', (current_date - ?::integer) + time '09:30', ?, ?) returning id"),
        {pac, dniZpet, QString::fromUtf8(text), neplatny ? 1 : 0});
    q.next();
    return q.value(0).toInt();
  }

  /// A patient with today's note, a prescription of PARALEN and the day's anamnesis, and the user's print
  /// defaults that show the prescriptions and the anamnesis.
  qint32 pacientSDnem(const QString &prijmeni, const QString &jmeno, const char *rc) {
    const qint32 pac = pacientSKartou(prijmeni, jmeno, rc);
    sql(QStringLiteral("insert into Dekursy (pacId, pracoviste, icp, datDekurs, dia1, textDekurs, UserName) values "
                       "(?, 'PRAK', '11223344', now(), 'J06', 'Kašel tři dny, bez teplot.', 'x')"),
        {pac});
    // The id is made here and not by the database because the medicine row below has to name the
    // same prescription.
    const QUuid recept = QUuid::createUuid();
    sql(QStringLiteral("insert into Recepty (id, pacId, pracoviste, icp, datRecept, neplatny) values "
                       "(?, ?, 'PRAK', '11223344', current_date, 0)"),
        {recept, pac});
    sql(QStringLiteral("insert into ReceptyLeky (id, recId, poradi, poc, naz, dop, ds) values (gen_random_uuid(), ?, 1, 1, "
                       "'PARALEN', '500MG', '1-1-1')"),
        {recept});
    sql(QStringLiteral("insert into Anamnezy (pacId, pracoviste, icp, datAnamneza, textAnamneza) values "
                       "(?, 'PRAK', '11223344', now(), 'Alergie na penicilin.')"),
        {pac});
    // The dialog takes its ticks from these session parameters when it opens, so they are set
    // before any action is triggered. A test that only presses OK then prints both sections.
    dm->Rec_Param_TiskDokum.DekTiskReceptu = true;
    dm->Rec_Param_TiskDokum.DekTiskAnamnez = true;
    return pac;
  }

  std::unique_ptr<QObject> datovyModul, hostitel;
  ZdrojKatalogu puvodniKatalog;
  TVystupSestavy puvodniVystup;
  // One entry for each finished run, in the order of printing, so the size also tells whether a
  // run printed at all.
  QList<hx::tisk::TPripravenaSestava> vytisteno;
};

TEST_F(TiskDekursu, TheCurrentNotePrintsWithItsDaySummaryAndTheHeaderOnlyWhenAsked) {
  const qint32 pac = pacientSDnem(QStringLiteral("Tisková"), QStringLiteral("Dana"), "605101");
  THX_F_DESK01 *d = deskSPacientem(pac, "Dekurs");
  auto *s = dynamic_cast<THX_F_DESK12 *>(d->Strana("Dekurs"));
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->Act_Dekursy_Tisk_NoHeader->isEnabled());

  const auto potvrd = [](TNastaveniTiskuZaznamu *f) { f->B_OK->click(); };
  // The handler has to be registered before trigger(), because the dialog is confirmed and the
  // report printed by the time that call returns.
  naDialog<THX_F_DESK122>(potvrd);
  s->Act_Dekursy_Tisk_NoHeader->trigger();
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
  ASSERT_EQ(vytisteno.size(), 1);
  const QString bezHlavicky = text(vytisteno.first());
  EXPECT_TRUE(bezHlavicky.contains("Kašel tři dny")) << bezHlavicky.toStdString();
  EXPECT_TRUE(bezHlavicky.contains("PARALEN")) << "the day's prescription is in the summary";
  EXPECT_TRUE(bezHlavicky.contains("Rp:"));
  EXPECT_FALSE(bezHlavicky.contains("Rp. Rp:")) << "the prescription's mark stands once";
  EXPECT_TRUE(bezHlavicky.contains("Alergie na penicilin.")) << "and the day's anamnesis";
  // The plain print must not name the patient; the header joins the first name before the surname.
  EXPECT_FALSE(bezHlavicky.contains("Dana Tisková"));

  naDialog<THX_F_DESK122>(potvrd);
  s->Act_Dekursy_Tisk_Header->trigger();
  ASSERT_EQ(vytisteno.size(), 2);
  EXPECT_TRUE(text(vytisteno.last()).contains("Dana Tisková")) << "the header names the patient";
  // HX_SNIMEK_OKEN=<folder>: the pictures of both printouts, to look at the sheet.
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty()) {
    hx::tisk::Exportuj(vytisteno.first(), hx::tisk::FormatExportu::PNG, cil + QStringLiteral("/dekurs-tisk.png"), {});
    hx::tisk::Exportuj(vytisteno.last(), hx::tisk::FormatExportu::PNG, cil + QStringLiteral("/dekurs-tisk-hlavicka.png"),
                       {});
  }
  EXPECT_EQ(HX_F_DM_REP->Komponenta(QStringLiteral("DESK12_MD_RecLeky"))->pocetRadku(), 0)
      << "the summary tables are emptied after the run";
}

TEST_F(TiskDekursu, TheDaysAnamnesisStandsAboveTheNoteAndEachSummarySectionUnderItsHeading) {
  const qint32 pac = pacientSDnem(QStringLiteral("Souhrnná"), QStringLiteral("Eva"), "615101");
  THX_F_DESK01 *d = deskSPacientem(pac, "Dekurs");
  auto *s = dynamic_cast<THX_F_DESK12 *>(d->Strana("Dekurs"));
  ASSERT_NE(s, nullptr);
  naDialog<THX_F_DESK122>([](TNastaveniTiskuZaznamu *f) { f->B_OK->click(); });
  s->Act_Dekursy_Tisk_NoHeader->trigger();
  ASSERT_EQ(vytisteno.size(), 1);
  const QString t = text(vytisteno.first());
  // In the order of the sheet: the day's anamnesis, the note, then the prescriptions under their heading.
  qsizetype od = 0;
  for (const char *dalsi : {"Anamnéza", "Alergie na penicilin.", "Zdravotní záznam", "Kašel tři dny", "Předepsané léky", "PARALEN"}) {
    // The search starts where the previous text was found, so a text that stands too early on the
    // sheet gives -1 and fails.
    const qsizetype i = t.indexOf(QString::fromUtf8(dalsi), od);
    EXPECT_GE(i, od) << dalsi << " in order\n" << t.toStdString();
    // After a failed search the start stays at the last place found, so the remaining texts are
    // still checked against it and not against -1.
    od = std::max(od, i);
  }
  // A section without rows has no heading; the plain print keeps the sheet without the patient header.
  for (const char *chybi : {"Žádanky", "Aplikovaná léčiva", "Pojišťovna", "Eva Souhrnná"})
    EXPECT_FALSE(t.contains(QString::fromUtf8(chybi))) << chybi;
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
    hx::tisk::Exportuj(vytisteno.first(), hx::tisk::FormatExportu::PNG, cil + QStringLiteral("/dekurs-souhrn-dne.png"), {});
}

TEST_F(TiskDekursu, TheShownAnamnesisPrintsItsTextAndTheSignatureLineWhenAsked) {
  const qint32 pac = pacientSKartou(QStringLiteral("Anamnézová"), QStringLiteral("Iva"), "655101");
  // The signature text goes to the account named current_user, and the anamnesis below is stamped
  // with the same name, so its author has a signature to print.
  sql(QStringLiteral("update Users set podpis = 'MUDr. Petr Lékař' where UserName = current_user"));
  sql(QStringLiteral("insert into Anamnezy (pacId, pracoviste, icp, datAnamneza, textAnamneza, UserName) values "
                     "(?, 'PRAK', '11223344', now(), 'OA: hypertenze od 2010.', current_user)"),
      {pac});
  dm->Rec_Param_TiskDokum.AnamTiskPodpisu = true;
  THX_F_DESK01 *d = deskSPacientem(pac, "Anamnéza");
  auto *s = dynamic_cast<THX_F_DESK11 *>(d->Strana("Anamnéza"));
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->Act_Anamneza_Tisk_Header->isEnabled());
  naDialog<THX_F_DESK112>([](THX_F_DESK112 *f) { f->B_OK->click(); });
  s->Act_Anamneza_Tisk_Header->trigger();
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
  ASSERT_EQ(vytisteno.size(), 1);
  const QString t = text(vytisteno.first());
  EXPECT_TRUE(t.contains("OA: hypertenze od 2010.")) << t.toStdString();
  EXPECT_TRUE(t.contains("Iva Anamnézová"));
}

TEST_F(TiskDekursu, FindingsPrintTheCurrentOneOrTheDaysOfTheBatchInExaminationOrder) {
  const qint32 pac = pacientSKartou(QStringLiteral("Nálezová"), QStringLiteral("Olga"), "655102");
  sql(QStringLiteral("insert into Recepty (id, pacId, pracoviste, icp, datRecept, neplatny) values "
                     "('00000000-0000-0000-0000-0000000000c2', ?, 'PRAK', '11223344', '2026-05-11', 0)"),
      {pac});
  sql(QStringLiteral("insert into ReceptyLeky (id, recId, poradi, poc, naz, dop, ds) values (gen_random_uuid(), "
                     "'00000000-0000-0000-0000-0000000000c2', 1, 0, 'IBALGIN', '400MG', '1-0-1')"));
  // Binds the patient, so that the lines below show only type, time and text.
  const auto vloz = [pac](const char *typ, const char *kdy, const char *text) { return vlozNalez(pac, typ, kdy, text); };
  // The findings are inserted from the newest to the oldest. The expected order can therefore come
  // only from the examination time and not from the ids or the order of insertion.
  vloz("001", "2026-05-13 08:00", "Mimo rozsah.");
  // One minute before midnight on the last day of the range: DatDo is given as a bare day, and the
  // whole of that day has to count.
  vloz("001", "2026-05-12 23:59", "Třetí zpráva.");
  vloz("002", "2026-05-11 10:00", "Druhá zpráva.");
  const qint32 prvni = vloz("001", "2026-05-10 08:00", "První zpráva.");
  TRec_Kartoteka pacient;
  pacient.id = pac;
  pacient.prijmeni = QStringLiteral("Nálezová");
  pacient.jmeno = QStringLiteral("Olga");

  hx::desk::tisk::THX_F_DESK102_Nastaveni n;
  n.IdSablony = QUuid(QStringLiteral("{EBC68766-22B3-4DD6-AF0A-307FD4386F28}"));
  // With 2 the run takes the findings from DatOd to DatDo; with 1, further down, it takes only the
  // finding whose id is passed.
  n.TypTisk = 2;
  n.TiskReceptu = n.TiskLeku = n.TiskZadanek = true;
  n.DatOd = den(10, 5, 2026);
  n.DatDo = den(12, 5, 2026);
  QString chyba;
  ASSERT_TRUE(hx::desk::tisk::TiskniNalezy(db(), pacient, QStringLiteral("PRAK"), prvni, n, chyba))
      << chyba.toStdString();
  ASSERT_EQ(vytisteno.size(), 1);
  const QString davka = text(vytisteno.last());
  const qsizetype a = davka.indexOf("První zpráva."), b = davka.indexOf("Druhá zpráva."), c = davka.indexOf("Třetí zpráva.");
  EXPECT_TRUE(a >= 0 && a < b && b < c) << davka.toStdString();
  EXPECT_FALSE(davka.contains("Mimo rozsah."));
  // The prescription is dated 11 May, the day of the second finding, so its medicine has to stand
  // between the second and the third text.
  const qsizetype lek = davka.indexOf("IBALGIN, 400MG");
  EXPECT_TRUE(lek > b && lek < c) << "the prescription under the document of its day: " << davka.toStdString();

  // The same settings are used again with only these two changed. The dates stay filled in, and
  // the second finding must still not print, so they have no say in this mode.
  n.TypTisk = 1;
  n.TiskReceptu = false;
  ASSERT_TRUE(hx::desk::tisk::TiskniNalezy(db(), pacient, QStringLiteral("PRAK"), prvni, n, chyba));
  ASSERT_EQ(vytisteno.size(), 2);
  EXPECT_TRUE(text(vytisteno.last()).contains("První zpráva."));
  EXPECT_FALSE(text(vytisteno.last()).contains("Druhá zpráva."));
  // The batch above printed a medicine from this table. It must be empty even after a run with
  // prescriptions switched off, or old rows would wait for the next printout.
  EXPECT_EQ(HX_F_DM_REP->Komponenta(QStringLiteral("DESK10_MD_RecLeky"))->pocetRadku(), 0);

  // An unknown id must make the call return false without falling back to another template, so the
  // number of printouts stays at 2.
  n.IdSablony = QUuid(QStringLiteral("{00000000-0000-0000-0000-0000000000aa}"));
  EXPECT_FALSE(hx::desk::tisk::TiskniNalezy(db(), pacient, QStringLiteral("PRAK"), prvni, n, chyba));
  EXPECT_EQ(vytisteno.size(), 2) << "a template the catalogue no longer holds prints nothing";
}

TEST_F(TiskDekursu, ThePageActionsPrintTheShownDocumentOnTheTemplateOfItsKind) {
  const qint32 pac = pacientSKartou(QStringLiteral("Stránková"), QStringLiteral("Ema"), "655103");
  sql(QStringLiteral("insert into Nalezy (typNalez, pacId, pracoviste, icp, datVysetreni, textNalez) values "
                     "('002', ?, 'PRAK', '11223344', now(), 'Péče o ránu.')"),
      {pac});
  THX_F_DESK01 *d = deskSPacientem(pac, "Zprávy, nálezy");
  auto *s = dynamic_cast<THX_F_DESK10 *>(d->Strana("Zprávy, nálezy"));
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->Act_Nalezy_TiskHeader->isEnabled());
  naDialog<THX_F_DESK102>([](THX_F_DESK102 *f) { f->B_OK->click(); });
  s->Act_Nalezy_TiskHeader->trigger();
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
  ASSERT_EQ(vytisteno.size(), 1);
  const QString t = text(vytisteno.first());
  // The two headings tell the templates apart: a finding of type 002 has to come out under the
  // first and never under the second.
  EXPECT_TRUE(t.contains("Zpráva ošetřujícímu lékaři") && !t.contains("Lékařská zpráva, nález")) << t.toStdString();
  EXPECT_TRUE(t.contains("Péče o ránu."));
}


TEST_F(TiskDekursu, TheProposedRangeRunsOverTheValidNotesFromTheCurrentDay) {
  const qint32 pac = pacientSKartou(QStringLiteral("Rozsahová"), QStringLiteral("Lada"), "655104");
  vlozDekurs(pac, 9, "Starší platný.");
  vlozDekurs(pac, 7, "Platný.");
  vlozDekurs(pac, 5, "Neplatný po něm.", true);
  vlozDekurs(pac, 2, "Jen neplatný.", true);
  struct Pripad {
    int odDne;
    bool nalezeno;
    int prvni, posledni;
  };
  // From day 9 the range runs to day 7, the last valid note; the invalid notes of days 5 and 2 do
  // not lengthen it. From day 7 it is that single day. From day 5 or day 2 only invalid notes
  // follow, so no range is found.
  for (const Pripad &p : {Pripad{9, true, 9, 7}, Pripad{7, true, 7, 7}, Pripad{5, false, 0, 0}, Pripad{2, false, 0, 0}}) {
    TDateTime od, do_;
    const bool n = hx::desk::dekursy::NavrhRozsahuTisku(db(), pac, QStringLiteral("PRAK"),
                                                         TDateTime::today().addDays(-p.odDne), od, do_);
    EXPECT_EQ(n, p.nalezeno) << "from " << p.odDne << " days back";
    // The two dates are compared only where a range was both expected and found; otherwise nothing
    // is claimed about their values.
    if (n && p.nalezeno) {
      EXPECT_EQ(od.datePart(), TDateTime::today().addDays(-p.prvni));
      EXPECT_EQ(do_.datePart(), TDateTime::today().addDays(-p.posledni));
    }
  }
}

TEST_F(TiskDekursu, TheBatchOfTheDialogPrintsTheDaysOfTheRangeInvalidNotesIncluded) {
  const qint32 pac = pacientSKartou(QStringLiteral("Dávková"), QStringLiteral("Jana"), "655105");
  vlozDekurs(pac, 9, "Před rozsahem.");
  const qint32 aktualni = vlozDekurs(pac, 6, "První v dávce.");
  vlozDekurs(pac, 4, "Zneplatněný v dávce.", true);
  vlozDekurs(pac, 1, "Poslední v dávce.");
  THX_F_DESK01 *d = deskSPacientem(pac, "Dekurs");
  auto *s = dynamic_cast<THX_F_DESK12 *>(d->Strana("Dekurs"));
  ASSERT_NE(s, nullptr);
  int radek = -1;
  // The row is looked up by the record's id, so the test does not depend on how the page sorts its
  // notes.
  for (int i = 0; i < s->Radky().size(); ++i)
    if (s->Radky().at(i).rec.id == aktualni)
      radek = i;
  ASSERT_GE(radek, 0);
  // Moving the grid's current cell makes this note the current one, and the dialog proposes its
  // range from that note's day.
  s->G_Dekursy->setCurrentIndex(s->G_Dekursy->model()->index(radek, 2));

  TDateTime od, do_;
  bool datumyZakazany = false, datumyPovoleny = false;
  int mezeraRozsahu = -1;
  // The handler only copies what it sees into local variables, because the widgets belong to the
  // open dialog; the comparisons follow after trigger() has returned.
  naDialog<THX_F_DESK122>([&](THX_F_DESK122 *f) {
    mezeraRozsahu = f->E_DatDo->geometry().left() - f->E_DatOd->geometry().right();
    od = f->E_DatOd->Datum();
    do_ = f->E_DatDo->Datum();
    // Read before the batch is chosen, since the click on the next line is what enables the two
    // dates.
    datumyZakazany = !f->E_DatOd->isEnabled() && !f->E_DatDo->isEnabled() && f->RB_AktZaznam->isChecked();
    f->RB_HromadnyTisk->click();
    datumyPovoleny = f->E_DatOd->isEnabled() && f->E_DatDo->isEnabled();
    f->B_OK->click();
  });
  s->Act_Dekursy_Tisk_NoHeader->trigger();
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
  EXPECT_EQ(od.datePart(), TDateTime::today().addDays(-6)) << "the range starts on the current note's day";
  EXPECT_EQ(do_.datePart(), TDateTime::today().addDays(-1)) << "and ends on the last valid note";
  EXPECT_TRUE(datumyZakazany) << "the current note alone is the starting choice";
  EXPECT_TRUE(datumyPovoleny);
  EXPECT_GT(mezeraRozsahu, 0);
  EXPECT_LT(mezeraRozsahu, 60) << "only the caption \"do:\" stands between the dates of the range";
  ASSERT_EQ(vytisteno.size(), 1);
  const QString t = text(vytisteno.first());
  // The note invalidated four days ago prints between the two valid ones. Validity decides where
  // the proposed range ends, not which notes inside the range are printed.
  const qsizetype a = t.indexOf("První v dávce."), b = t.indexOf("Zneplatněný v dávce."),
                  c = t.indexOf("Poslední v dávce.");
  EXPECT_TRUE(a >= 0 && a < b && b < c) << t.toStdString();
  EXPECT_FALSE(t.contains("Před rozsahem."));
}

TEST_F(TiskDekursu, TheDaysAnamnesisPrintsOnceOnATemplateThatCountsItsPages) {
  // The built-in template shows the page count, so the report host runs over the notes twice.
  const qint32 pac = pacientSKartou(QStringLiteral("Denní"), QStringLiteral("Alena"), "655106");
  // Two notes of one day with the same time, and below them an anamnesis of that day: the case in
  // which it could appear under both.
  const qint32 prvni = vlozDekurs(pac, 3, "Ráno.");
  vlozDekurs(pac, 3, "Odpoledne.");
  sql(QStringLiteral("insert into Anamnezy (pacId, pracoviste, icp, datAnamneza, textAnamneza) values "
                     "(?, 'PRAK', '11223344', (current_date - 3) + time '08:00', 'Anamnéza toho dne.')"),
      {pac});
  dm->Rec_Param_TiskDokum.DekTiskAnamnez = true;
  THX_F_DESK01 *d = deskSPacientem(pac, "Dekurs");
  auto *s = dynamic_cast<THX_F_DESK12 *>(d->Strana("Dekurs"));
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < s->Radky().size(); ++i)
    if (s->Radky().at(i).rec.id == prvni)
      s->G_Dekursy->setCurrentIndex(s->G_Dekursy->model()->index(i, 2));
  naDialog<THX_F_DESK122>([](THX_F_DESK122 *f) {
    // The proposed range is kept. The patient has notes on one day only, so it begins and ends
    // there and holds both of them.
    f->RB_HromadnyTisk->click();
    f->B_OK->click();
  });
  s->Act_Dekursy_Tisk_NoHeader->trigger();
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
  ASSERT_EQ(vytisteno.size(), 1);
  const QString t = text(vytisteno.first());
  EXPECT_TRUE(t.contains("Ráno.") && t.contains("Odpoledne.")) << t.toStdString();
  // The text could be doubled by the second note or by the second pass over the notes. A marker of
  // the last printed day that survived from the first pass could also suppress it altogether, so
  // the count must be exactly 1.
  EXPECT_EQ(t.count("Anamnéza toho dne."), 1) << t.toStdString();
}

TEST_F(TiskDekursu, AStartPositionBetweenTheEdgesMovesTheFirstNoteDownTheSheet) {
  const qint32 pac = pacientSKartou(QStringLiteral("Poziční"), QStringLiteral("Eva"), "655106");
  const qint32 id = vlozDekurs(pac, 0, "Záznam na pozici.");
  TRec_Kartoteka pacient;
  pacient.id = pac;
  QStringList ids, jmena;
  QUuid vychozi;
  // The template list is read only for the id of the default template, which comes back in vychozi
  // and is used in each of the runs below.
  SeznamTiskovychSablon(QStringLiteral("DESK12_TiskDekursu"), ids, jmena, vychozi);
  ASSERT_FALSE(vychozi.isNull());
  // Each pair is a start position and the expected top of the note in millimetres. Position 10
  // moves the note to 100 mm, while 1, 29 and 30 all leave it at the ordinary top of 10 mm.
  for (const auto &[pozice, odShora] : {std::pair{1, 10.0}, {10, 100.0}, {29, 10.0}, {30, 10.0}}) {
    THX_F_DESK122_Nastaveni n;
    n.IdSablony = vychozi;
    n.PoziceTisku = pozice;
    QString chyba;
    ASSERT_TRUE(hx::desk::tisk::TiskniDekursy(db(), pacient, {id}, n, chyba)) << chyba.toStdString();
    // Stays at -1 when the heading is not on the page, which then fails the comparison instead of
    // passing unnoticed.
    double y = -1;
    for (const auto &p : vytisteno.last().strany.first().polozky)
      if (p.radky.join(' ').contains("Zdravotní záznam"))
        y = p.r.top();
    EXPECT_NEAR(y, odShora, 3.0) << "position " << pozice;
    // The end mark: whole centimetres from the sheet's top edge down to the end of the short note, rounded up.
    int konec = -1;
    double dolni = 0;
    for (const auto &p : vytisteno.last().strany.first().polozky) {
      bool cislo = false;
      const int c = p.radky.join(QString()).trimmed().toInt(&cislo);
      // An item is taken for the end mark when its whole text is a number and it lies to the right
      // of 150 mm and above 250 mm. The other items above 250 mm set the printed bottom; what
      // begins lower is left out of both.
      if (cislo && p.r.left() > 150 && p.r.top() < 250)
        konec = c;
      else if (p.r.top() < 250)
        dolni = std::max(dolni, p.r.bottom());
    }
    // The bottom is in millimetres and the mark in centimetres: a note that ends at 43.2 mm needs
    // a mark of 5, one that ends at exactly 40 mm a mark of 4.
    EXPECT_EQ(konec, int(std::ceil(dolni / 10.0))) << "position " << pozice << ", printed down to " << dolni << " mm";
  }
}

TEST(OboustrannyTisk, EmptyPagesMakeTheRunBeginOnTheBackAndEndOnAWholeSheet) {
  struct Pripad {
    int stran;
    bool duplex, druhaStrana;
    int vysledek;
    bool prvniPrazdna;
  };
  // Without duplex nothing is added. With it, 1 page becomes 2 to fill the sheet, and 2 stay 2.
  // Beginning on the back puts an empty page in front: 2 pages make 3 and need one more at the
  // end, so 4, while 3 pages make 4 at once. A report without pages stays empty.
  for (const Pripad &p : {Pripad{1, false, true, 1, false}, Pripad{1, true, false, 2, false},
                          Pripad{2, true, false, 2, false}, Pripad{2, true, true, 4, true},
                          Pripad{3, true, true, 4, true}, Pripad{0, true, true, 0, false}}) {
    hx::tisk::TPripravenaSestava r;
    for (int i = 0; i < p.stran; ++i) {
      hx::tisk::TPripravenaStrana st;
      // A page counts as empty when it has no items, so each page of the input gets one to be told
      // apart from the added pages.
      st.polozky << hx::tisk::TPolozka{};
      r.strany << st;
    }
    hx::desk::tisk::UpravOboustrannyTisk(r, p.duplex, p.druhaStrana);
    EXPECT_EQ(r.strany.size(), p.vysledek) << p.stran << " pages";
    // An empty report must not be marked two-sided even when duplex was asked for.
    EXPECT_EQ(r.duplex(), p.duplex && p.stran > 0);
    if (!r.strany.isEmpty()) {
      EXPECT_EQ(r.strany.first().polozky.isEmpty(), p.prvniPrazdna);
    }
  }
}

TEST_F(TiskDekursu, DuplexIsOfferedForATwoSidedPrinterAndNeverReachesThePreview) {
  const hx::ui::ZdrojTiskaren puvodni = hx::ui::zdrojTiskaren();
  // The printer source is global and TearDown of this fixture does not restore it. The guard does
  // so on each way out, also when an ASSERT leaves the test early.
  const auto obnov = qScopeGuard([&] { hx::ui::zdrojTiskaren() = puvodni; });
  hx::ui::zdrojTiskaren().nazvy = [] { return QStringList{"Kancelář", "Sesterna Duplex"}; };
  hx::ui::zdrojTiskaren().vychozi = [] { return QStringLiteral("Kancelář"); };
  hx::ui::zdrojTiskaren().duplex = [](const QString &n) { return n.contains("Duplex"); };
  QStringList tiskarny;
  // Replaces the callback of SetUp to note the printer's name as well. It refers to a local list,
  // which is why it must not be called after the test; TearDown puts the original output back.
  vystupSestavy().tiskni = [&](const hx::tisk::TPripravenaSestava &r, const QString &t, int, bool) {
    vytisteno << r;
    tiskarny << t;
  };
  // The preview gets the report window itself; its prepared report is added to the same list, so
  // that printed and previewed runs can be compared alike.
  vystupSestavy().nahled = [&](THX_F_FastRep &h) { vytisteno << h.FR_Report.Pripravena; };
  const qint32 pac = pacientSKartou(QStringLiteral("Oboustranná"), QStringLiteral("Olga"), "655107");
  vlozDekurs(pac, 0, "Dnešní záznam.");
  dm->Rec_Param_TiskDokum.DekTiskNaVychoziTiskarnu = true;
  THX_F_DESK01 *d = deskSPacientem(pac, "Dekurs");
  auto *s = dynamic_cast<THX_F_DESK12 *>(d->Strana("Dekurs"));
  ASSERT_NE(s, nullptr);

  QStringList stavy;
  // Writes the enabled state of the four controls as one line for each step, 1 for enabled and 0
  // for disabled, so a single comparison below covers the whole sequence.
  const auto stav = [&stavy](TNastaveniTiskuZaznamu *f, const char *krok) {
    stavy << QStringLiteral("%1: vychozi %2, seznam %3, duplex %4, druha %5")
                 .arg(QLatin1String(krok))
                 .arg(f->CB_TiskNaVychoziTiskarnu->isEnabled())
                 .arg(f->CB_ZvolenaTiskarna->isEnabled())
                 .arg(f->CB_Duplex->isEnabled())
                 .arg(f->CB_DruhaStrana->isEnabled());
  };
  naDialog<THX_F_DESK122>([&](THX_F_DESK122 *f) {
    stav(f, "default printer");
    // The order of the clicks matters: the printer list opens only when the default printer is
    // switched off, duplex only for a two-sided printer, and the second side only once duplex is
    // on.
    f->CB_TiskNaVychoziTiskarnu->click();
    f->CB_ZvolenaTiskarna->setCurrentText(QStringLiteral("Sesterna Duplex"));
    stav(f, "two-sided printer");
    f->CB_Duplex->click();
    stav(f, "duplex on");
    f->CB_DruhaStrana->click();
    f->CB_Nahled->click();
    stav(f, "preview");
    // The preview is switched off again, so this first run goes to the chosen printer with duplex
    // and the second side still ticked.
    f->CB_Nahled->click();
    f->B_OK->click();
  });
  s->Act_Dekursy_Tisk_NoHeader->trigger();
  // The preview disables both printer choices but leaves duplex and the second side enabled, so
  // the one-sided preview has to be ensured during the run and not by the dialog's controls.
  EXPECT_EQ(stavy, (QStringList{"default printer: vychozi 1, seznam 0, duplex 0, druha 0",
                                "two-sided printer: vychozi 1, seznam 1, duplex 1, druha 0",
                                "duplex on: vychozi 1, seznam 1, duplex 1, druha 1",
                                "preview: vychozi 0, seznam 0, duplex 1, druha 1"}));
  ASSERT_EQ(vytisteno.size(), 1);
  EXPECT_EQ(tiskarny, QStringList{"Sesterna Duplex"});
  const auto &r = vytisteno.last();
  EXPECT_TRUE(r.duplex());
  ASSERT_EQ(r.strany.size() % 2, 0) << "the next printout starts on a new sheet";
  EXPECT_TRUE(r.strany.first().polozky.isEmpty()) << "the run begins on the back of the sheet";

  naDialog<THX_F_DESK122>([](THX_F_DESK122 *f) {
    // setChecked gives a known state whatever the dialog opened with, where a click would only
    // reverse it.
    f->CB_TiskNaVychoziTiskarnu->setChecked(false);
    f->CB_ZvolenaTiskarna->setCurrentText(QStringLiteral("Sesterna Duplex"));
    f->CB_Duplex->setChecked(true);
    f->CB_Nahled->setChecked(true);
    f->B_OK->click();
  });
  s->Act_Dekursy_Tisk_NoHeader->trigger();
  ASSERT_EQ(vytisteno.size(), 2);
  EXPECT_FALSE(vytisteno.last().duplex()) << "the preview is one-sided";
  // Neither is an empty front page added: the preview begins with the note itself.
  EXPECT_FALSE(vytisteno.last().strany.first().polozky.isEmpty());

  dm->Rec_Param_TiskDokum.DekTiskNaVychoziTiskarnu = false;
  // The name contains Duplex, so the duplex callback above would answer yes for it. Only its
  // absence from the printer list can turn two-sided printing off.
  dm->Rec_Param_TiskDokum.DekTiskZvolenaTiskarna = QStringLiteral("Zrušená Duplex");
  dm->Rec_Param_TiskDokum.DekTiskDuplexniTisk = true;
  naDialog<THX_F_DESK122>([](THX_F_DESK122 *f) { f->B_OK->click(); });
  s->Act_Dekursy_Tisk_NoHeader->trigger();
  ASSERT_EQ(vytisteno.size(), 3);
  EXPECT_FALSE(vytisteno.last().duplex()) << "a printer that is gone prints one-sided on the host's choice";
}

TEST_F(TiskDekursu, SavingTheDefaultsTwiceLeavesOneRowOfEachName) {
  const qint32 pac = pacientSKartou(QStringLiteral("Výchozí"), QStringLiteral("Věra"), "655108");
  vlozDekurs(pac, 0, "Záznam.");
  // Two sections start switched on: one is left alone and the other is unticked in the dialog, so
  // the stored rows show both a kept and a changed value.
  dm->Rec_Param_TiskDokum.DekTiskAnamnez = true;
  dm->Rec_Param_TiskDokum.DekTiskVykonu = true;
  THX_F_DESK01 *d = deskSPacientem(pac, "Dekurs");
  auto *s = dynamic_cast<THX_F_DESK12 *>(d->Strana("Dekurs"));
  ASSERT_NE(s, nullptr);
  // The two passes store different preview values, so the second has to replace the first; a mere
  // insert would leave two rows for DekTiskZobNah.
  for (bool nahled : {true, false}) {
    naDialog<THX_F_DESK122>([nahled](THX_F_DESK122 *f) {
      f->findChild<QCheckBox *>("CB_TiskVykonu")->setChecked(false);
      f->CB_Nahled->setChecked(nahled);
      // This tick makes the dialog store its choices as the user's defaults when OK is pressed.
      f->CB_VychoziVolby->setChecked(true);
      f->B_OK->click();
    });
    // The first pass ends in a preview, which is answered by doing nothing.
    vystupSestavy().nahled = [](THX_F_FastRep &) {};
    s->Act_Dekursy_Tisk_NoHeader->trigger();
  }
  // Grouping by name gives one line for each parameter, and a count above 1 is marked with the
  // word twice, so a duplicate row shows up in the compared text.
  QSqlQuery q = sql(QStringLiteral("select typPar, count(*), min(par) from UsersNastaveni where UserName = ? and "
                                   "typPar like 'DekTisk%' group by typPar order by typPar"),
                    {dm->Rec_Akt_Uzivatel.UserName});
  QStringList radky;
  while (q.next())
    radky << q.value(0).toString() + "=" + q.value(2).toString() + (q.value(1).toInt() > 1 ? " twice" : "");
  // DekTiskAnamnez keeps its True, DekTiskVykonu was unticked, and DekTiskZobNah has the False of
  // the second pass.
  EXPECT_EQ(radky, (QStringList{"DekTiskAnamnez=True", "DekTiskDuplex=False", "DekTiskLeku=False",
                                "DekTiskPodpisu=False", "DekTiskReceptu=False", "DekTiskVychTis=False",
                                "DekTiskVykonu=False", "DekTiskZadanek=False", "DekTiskZobNah=False",
                                "DekTiskZvolTis="}));
  EXPECT_FALSE(dm->Rec_Param_TiskDokum.DekTiskVykonu) << "the session's defaults follow";
}

TEST_F(TiskDekursu, TheFindingsBatchOfTheWindowTakesBothKindsOfTheChosenDays) {
  const qint32 pac = pacientSKartou(QStringLiteral("Okenní"), QStringLiteral("Hana"), "655109");
  const auto vloz = [pac](const char *typ, const char *kdy, const char *text) { return vlozNalez(pac, typ, kdy, text); };
  vloz("001", "2026-05-09 12:00", "Předchozí den.");
  const qint32 prvni = vloz("001", "2026-05-10 08:00", "Desátého.");
  vloz("002", "2026-05-11 10:00", "Jedenáctého ošetřovatelská.");
  vloz("001", "2026-05-12 23:59", "Dvanáctého.");
  vloz("001", "2026-05-13 07:00", "Třináctého.");
  THX_F_DESK01 *d = deskSPacientem(pac, "Zprávy, nálezy");
  auto *s = dynamic_cast<THX_F_DESK10 *>(d->Strana("Zprávy, nálezy"));
  ASSERT_NE(s, nullptr);
  // Makes the finding of 10 May the current one, so the proposed range is counted from it and not
  // from the newest finding.
  for (int i = 0; i < s->Radky().size(); ++i)
    if (s->Radky().at(i).rec.id == prvni)
      s->G_Nalezy->setCurrentIndex(s->G_Nalezy->model()->index(i, 2));
  TDateTime navrzenoDo;
  naDialog<THX_F_DESK102>([&](THX_F_DESK102 *f) {
    // The proposed end is read before the test overwrites it two lines below.
    navrzenoDo = f->E_DatDo->Datum();
    f->RB_HromadnyTisk->click();
    // Shortening the range to 12 May has to drop the finding of the 13th and still keep the one
    // from 23:59 on the 12th. The one of type 002 lies between them and is printed too.
    f->E_DatDo->setDatum(den(12, 5, 2026));
    f->B_OK->click();
  });
  s->Act_Nalezy_Tisk->trigger();
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
  EXPECT_EQ(navrzenoDo.datePart(), den(13, 5, 2026)) << "the proposal ends on the last finding of the type";
  ASSERT_EQ(vytisteno.size(), 1);
  const QString t = text(vytisteno.first());
  const qsizetype a = t.indexOf("Desátého."), b = t.indexOf("Jedenáctého ošetřovatelská."), c = t.indexOf("Dvanáctého.");
  EXPECT_TRUE(a >= 0 && a < b && b < c) << t.toStdString();
  EXPECT_FALSE(t.contains("Předchozí den.") || t.contains("Třináctého."));
}

TEST_F(TiskDekursu, ThePatientsVariablesTakeTheContactAddressTheFirstPhoneAndTheInsurerOfTheDay) {
  const qint32 pac = pacientSKartou(QStringLiteral("Proměnná"), QStringLiteral("Ilona"), "655110");
  // The two periods meet without a gap at the turn of June and July, so the insurer depends on the
  // day passed in and not on the newest row.
  sql(QStringLiteral("insert into KartotekaPojisteni (pacId, datz, datu, kodPoj) values (?, '2026-01-01', "
                     "'2026-06-30', '111'), (?, '2026-07-01', '9999-12-31', '205')"),
      {pac, pac});
  // The record is filled by hand and only its id leads to the database, where the insurance
  // periods are found.
  TRec_Kartoteka k;
  k.id = pac;
  k.prijmeni = QStringLiteral("Proměnná");
  k.jmeno = QStringLiteral("Ilona");
  k.rodCis = QStringLiteral("6551101234");
  k.tUlice = QStringLiteral("Trvalá 1");
  k.tObec = QStringLiteral("Brno");
  // A contact municipality without a street: this alone must not replace the permanent address.
  k.pObec = QStringLiteral("Kontaktní obec");
  k.tMobTelefon = QStringLiteral("603111222");
  k.zTelefon = QStringLiteral("541000000");
  auto v = hx::desk::tisk::PromennePacienta(k, den(15, 3, 2026));
  EXPECT_TRUE(v.value("Bydliste").toString().contains("Trvalá 1")) << "a blank contact street keeps the permanent one";
  // Two numbers are filled in, and tMobTelefon comes before zTelefon.
  EXPECT_EQ(v.value("Tel").toString(), "603111222");
  EXPECT_EQ(v.value("KodPoj").toString(), "111");
  // The ten digits 6551101234 are split into pairs, with a slash before the last four.
  EXPECT_EQ(v.value("RodCisTxt").toString(), "65 51 10/1234");
  // With the contact street filled in as well, the address changes over to the contact one.
  k.pUlice = QStringLiteral("Kontaktní 7");
  v = hx::desk::tisk::PromennePacienta(k, den(2, 7, 2026));
  EXPECT_TRUE(v.value("Bydliste").toString().contains("Kontaktní 7"));
  EXPECT_EQ(v.value("KodPoj").toString(), "205");
  // A day before the first period gives an empty insurer code, not the nearest one.
  EXPECT_EQ(hx::desk::tisk::PromennePacienta(k, den(1, 1, 2025)).value("KodPoj").toString(), QString())
      << "no insurance period on the day";
}

TEST_F(TiskDekursu, WhenTheTemplateManagerLeavesNoTemplateTheDialogSaysSoAndRefusesOK) {
  const qint32 pac = pacientSKartou(QStringLiteral("Šablonová"), QStringLiteral("Sára"), "655111");
  sql(QStringLiteral("insert into Anamnezy (pacId, pracoviste, icp, datAnamneza, textAnamneza) values "
                     "(?, 'PRAK', '11223344', now(), 'OA: bez pozoruhodností.')"),
      {pac});
  THX_F_DESK01 *d = deskSPacientem(pac, "Anamnéza");
  auto *s = dynamic_cast<THX_F_DESK11 *>(d->Strana("Anamnéza"));
  ASSERT_NE(s, nullptr);
  // The starting values are the opposite of what is expected, so a handler that never ran would
  // fail the checks below.
  bool okPredtim = false, okPotom = true;
  int sablonPotom = -1;
  naDialog<THX_F_DESK112>([&](THX_F_DESK112 *f) {
    okPredtim = f->B_OK->isEnabled() && f->CB_Sestava->count() > 0;
    // Registered from inside the outer handler, because the template manager is opened by the
    // button of the dialog that is being handled.
    naDialog<THX_F_FastRep01>([this](THX_F_FastRep01 *m) {
      for (int i = 0; i < m->MD_TiskoveSablony.size(); ++i)
        if (m->MD_TiskoveSablony[i].pouziti)
          m->PrepniPouziti(i);
      // The answer is prepared before closing, for the question that the manager asks then.
      odpovedi = {QMessageBox::Yes};
      m->B_Zavrit->click();
    });
    f->B_Sablony->click();
    // Read after the manager has closed, when the dialog has filled its template list again and
    // found it empty.
    okPotom = f->B_OK->isEnabled();
    sablonPotom = f->CB_Sestava->count();
    // With OK refused the dialog is closed by its other button, and the run must end without a
    // printout.
    f->B_Zavrit->click();
  });
  s->Act_Anamneza_Tisk_NoHeader->trigger();
  EXPECT_TRUE(okPredtim);
  EXPECT_EQ(sablonPotom, 0);
  EXPECT_FALSE(okPotom);
  EXPECT_TRUE(zpravy.join('\n').contains("Nebylo nalezeno žádné nastavení tiskových šablon.")) << zpravy.join('\n').toStdString();
  EXPECT_TRUE(vytisteno.isEmpty());
}

TEST_F(TiskDekursu, AFindingShowsTheSpecialtyOfItsDoctorValidOnItsDay) {
  // One doctor's code with two periods of validity: specialty 101 until the end of 2015 and 202
  // from 2016. The finding of 2 March 2026 falls into the second.
  sql(QStringLiteral("insert into CisLekari (kod_icl, datz, datu, naz, kod_odb) values ('44556677', '2000-01-01', "
                     "'2015-12-31', 'MUDr. Přeškolený', '101'), ('44556677', '2016-01-01', '9999-12-31', "
                     "'MUDr. Přeškolený', '202')"));
  const qint32 pac = pacientSKartou(QStringLiteral("Odborná"), QStringLiteral("Olga"), "655112");
  const qint32 id = vlozNalez(pac, "001", "2026-03-02 09:00", "Kontrola po léčbě.");
  // The helper writes a fixed doctor's code into each finding, so it is changed afterwards to the
  // one with two periods.
  sql(QStringLiteral("update Nalezy set icp = '44556677' where id = ?"), {id});
  TRec_Kartoteka pacient;
  pacient.id = pac;
  hx::desk::tisk::THX_F_DESK102_Nastaveni n;
  n.TypTisk = 1;
  n.IdSablony = QUuid(QStringLiteral("{EBC68766-22B3-4DD6-AF0A-307FD4386F28}"));
  QString chyba;
  ASSERT_TRUE(hx::desk::tisk::TiskniNalezy(db(), pacient, QStringLiteral("PRAK"), id, n, chyba)) << chyba.toStdString();
  const QString t = text(vytisteno.last());
  // Both codes are searched for in the whole printed text, so the data of this test must not bring
  // the digits 101 onto the sheet in any other way.
  EXPECT_TRUE(t.contains("202") && !t.contains("101")) << t.toStdString();
}

} // namespace
