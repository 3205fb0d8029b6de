// The report host: the actions and what reaches the printer, label jobs, the practice's variables, the
// PDF/A attachment, designer runs with Save and Save as, and the signature window.
#include "print/HX_U_FastRep02.h"
#include "print/HX_U_FastRep03.h"
#include "print/HX_U_FastRep04.h"
#include "print/pdf.h"
#include "print/sablony_data.h"
#include "tisk_fixture.h"

#include "core/data/Parametry.h"
#include "core/data/parametry_formularu.h"
#include "testing/plny_disk.h"
#include "ui/infra/rozmery.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace hx::tisk;
using namespace hx::tisk::testing;

namespace {

// Builds the smallest template that still prints something and returns it in stored form, as
// ulozSablonu writes it. Each page has one title band with a single text that names both
// variables, so a test can tell from the printed line whether they were filled. poPripraveni is
// script text that the template runs once the report is prepared.
QByteArray sablona(int stran = 1, const QString &poPripraveni = {}) {
  TSablona t;
  t.nazev = QStringLiteral("Zkouška");
  // Two, because the tests ask for 0, 1 or 3 copies: an expected 2 can then only come from the
  // template.
  t.kopie = 2;
  t.poPripraveni = poPripraveni;
  t.promenne << QStringLiteral("Organizace_Nazev") << QStringLiteral("Organizace_IC");
  for (int i = 0; i < stran; ++i) {
    TStranka s;
    TPas p;
    p.typ = TypPasu::ReportTitle;
    p.vyska = 20;
    TObjekt o;
    o.sirka = 100;
    o.vyska = 6;
    o.obsah = QStringLiteral("[Organizace_Nazev], IČ [Organizace_IC]");
    p.objekty << o;
    s.pasy << p;
    t.stranky << s;
  }
  return ulozSablonu(t);
}

} // namespace

// Adds nothing to the fixture; it only gives these tests a suite name of their own. What they
// share, such as host and prilohy, comes from TiskSuite.
class HostSuite : public TiskSuite {};

TEST_F(HostSuite, ActionsReachThePrinterAsTheCallerAsked) {
  // One request and what must come of it: the action, copies and printer passed to VytvorReport,
  // then the expected number of previews and the expected print jobs in order.
  struct Pripad {
    TAkceReport akce;
    int kopie;
    const char *tiskarna;
    int nahledu;
    std::vector<Tisk> tisky;
  };
  const Pripad pripady[] = {
      // No copies and no printer: the template's own copy count on the default printer, no dialog.
      {AkceReportPrintNoAsk, 0, "", 0, {{"Kancelář", 2, false, 1}}},
      {AkceReportPrintNoAsk, 3, "Zebra", 0, {{"Zebra", 3, false, 1}}},
      // With the dialog the copies are the dialog's: not forced.
      {AkceReportPrintAsk, 3, "Zebra", 0, {{"Zebra", 2, true, 1}}},
      {AkceReportShow, 0, "", 1, {}},
      // The preview, and a tenth of a second later the printer dialog over it.
      {AkceReportShowPrintAsk, 0, "", 1, {{"Kancelář", 2, true, 1}}},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(int(p.akce));
    // The recorders belong to the fixture and outlive one round of the loop, so jobs of the
    // previous case would be counted into this one without the reset.
    tisky.clear();
    nahledu = 0;
    host->NastavTiskovouSablonu(sablona());
    host->VytvorReport(p.akce, p.kopie, QString::fromUtf8(p.tiskarna));
    // The timer is part of the condition because of the cases that expect no print: there the size
    // check holds at once, and a late job would slip past. Waiting for at least the expected
    // number and then asserting equality also catches a job too many.
    ASSERT_TRUE(pockej([&] { return tisky.size() >= p.tisky.size() && !host->TimerShowReport->isActive(); }));
    EXPECT_EQ(nahledu, p.nahledu);
    ASSERT_EQ(tisky.size(), p.tisky.size());
    for (size_t i = 0; i < tisky.size(); ++i) {
      EXPECT_EQ(tisky[i].tiskarna, p.tisky[i].tiskarna);
      EXPECT_EQ(tisky[i].kopie, p.tisky[i].kopie);
      EXPECT_EQ(tisky[i].dialog, p.tisky[i].dialog);
    }
  }
  // sablona() sets no author, so the name must have been put into the report outside the template.
  EXPECT_EQ(host->FR_Report.Author, QStringLiteral("Nováková Jana"));
}

TEST_F(HostSuite, PracticeVariablesAndTheBindingBelongToTheLoadedTemplate) {
  TParametry par;
  par.Rec_Parametry.nazev = QStringLiteral("Ordinace praktického lékaře");
  par.Rec_Parametry.ic = QStringLiteral("12345678");
  // dm only borrows the address of a local variable, so the pointer has to be cleared before the
  // test returns. The checks in between are EXPECTs, which do not leave the test on failure, so
  // the last line is reached.
  dm.Akt_Parametry = &par;
  host->NastavTiskovouSablonu(sablona());
  // Must come after the template is loaded, since loading clears the binding; the second load
  // below relies on just that.
  host->NastavVazbuReportu(QStringLiteral("PRAK"), 42, QUuid::createUuid(), 7, QStringLiteral("DEK"));
  host->DoplnUdajeOrganizace();
  // The template itself declares only two variables; the other names are there for templates that
  // use them.
  EXPECT_EQ(host->FR_Report.Variables.size(), 9);
  host->VytvorReport(AkceReportPrintNoAsk, 1, QString());
  // The text object "[Organizace_Nazev], IČ [Organizace_IC]" with both brackets replaced by the
  // values in par; everything outside the brackets is printed as it stands.
  EXPECT_EQ(host->FR_Report.Pripravena.strany[0].polozky[0].radky[0], QStringLiteral("Ordinace praktického lékaře, IČ 12345678"));
  // Any load clears the binding.
  host->NastavTiskovouSablonu(sablona());
  EXPECT_EQ(host->Vazba_pacId, 0);
  EXPECT_TRUE(host->Vazba_pracoviste.isEmpty());
  EXPECT_TRUE(host->Vazba_idVazbyGuid.isNull());
  dm.Akt_Parametry = nullptr;
}

TEST_F(HostSuite, LabelsGoAsOneRawJobOfZpl) {
  TSablona t;
  TStranka s;
  s.sirka = 58;
  s.vyska = 25;
  // No margins, so the whole 58 mm of the label is the print width. That is where ^PW464 below
  // comes from: 58 mm at 8 dots per mm is 464 dots.
  s.levy = s.horni = s.pravy = s.dolni = 0;
  TPas m;
  // The band finds its data by the name shown to users, not by the component name DESK04_MD_Stitky
  // used below to fill it.
  m.dataset = QStringLiteral("Štítky");
  m.vyska = 25;
  // Each row starts a new page and a page is one label, so the two rows appended below must give
  // two ^XA ... ^XZ blocks.
  m.novaStrana = true;
  TObjekt o;
  o.sirka = 50;
  o.vyska = 5;
  o.obsah = QStringLiteral("[<Štítky.\"priJmTit\">]");
  m.objekty << o;
  s.pasy << m;
  t.stranky << s;
  TDatasetSestavy *stitky = HX_F_DM_REP->Komponenta(QStringLiteral("DESK04_MD_Stitky"));
  // The table belongs to the shared data module and keeps its rows when closed, so rows left from
  // earlier use would print as extra labels.
  stitky->EmptyTable();
  stitky->Append({{QStringLiteral("priJmTit"), QStringLiteral("Nováková Jana")}});
  stitky->Append({{QStringLiteral("priJmTit"), QStringLiteral("Novák Petr")}});
  stitky->Open();
  host->NastavTiskovouSablonu(ulozSablonu(t));
  host->VytvorReportZPL(QStringLiteral("Zebra"));
  // Closed only after the report has been made, because the band reads its rows while the report
  // is being prepared.
  stitky->Close();
  ASSERT_EQ(raw.size(), 1u);
  EXPECT_EQ(std::get<0>(raw[0]), QStringLiteral("Zebra"));
  EXPECT_EQ(std::get<1>(raw[0]), QStringLiteral("Spooler Document Name"));
  const QByteArray &zpl = std::get<2>(raw[0]);
  EXPECT_EQ(zpl.count("^XA^PW464^LS0"), 2);
  EXPECT_EQ(zpl.count("^XZ"), 2);
  EXPECT_TRUE(zpl.startsWith("^XA^PW464^LS0"));
  // The job is byte for byte the export of the prepared report: nothing is put before, between or
  // after the labels. Together with the single entry in raw this shows that both labels travel in
  // one job.
  EXPECT_EQ(zpl, exportujZpl(host->FR_Report.Pripravena));
}

TEST_F(HostSuite, SavePdfFromTheTemplateOffersOneAttachmentOfTheBoundPatient) {
  host->NastavTiskovouSablonu(sablona(2, QStringLiteral("UlozPDF(); UlozPDF()")));
  host->FR_Report.Name = QStringLiteral("Dekurs");
  // Set after the template, whose loading would clear it. The null id and empty type stand for a
  // document bound to the patient but to no particular record, and both must reach the attachment
  // unchanged.
  host->NastavVazbuReportu(QStringLiteral("PRAK"), 42, QUuid(), 0, QString());
  host->VytvorReport(AkceReportShow, 0, QString());
  // The save runs from a timer, not inside VytvorReport. Waiting until the timer has stopped as
  // well, and not just for the first attachment, gives a second save the chance to show up in the
  // count below.
  ASSERT_TRUE(pockej([this] { return !prilohy.empty() && !host->Timer_UlozReport_MultimDok->isActive(); }));
  ASSERT_EQ(prilohy.size(), 1u) << "two calls within the delay save once";
  const TRec_MultimDok &p = prilohy[0];
  EXPECT_EQ(p.pacId, 42);
  EXPECT_EQ(p.pracoviste, QStringLiteral("PRAK"));
  EXPECT_TRUE(p.typVazby.isEmpty());
  EXPECT_TRUE(p.idVazbyGuid.isNull());
  EXPECT_EQ(p.typObjektu, QStringLiteral("PDF"));
  EXPECT_EQ(p.poznamka, QStringLiteral("Dekurs"));
  EXPECT_TRUE(p.objekt.startsWith("%PDF-1.7"));
  // The XMP metadata entry by which a PDF declares itself PDF/A-3.
  EXPECT_TRUE(p.objekt.contains("pdfaid:part>3<"));
  EXPECT_EQ(p.datum.toDate(), QDate::currentDate());

  // A full disk does not cut the document that goes to the patient.
  ASSERT_GT(p.objekt.size(), 4096);
  // The template and its binding stay loaded, so the same report can be shown again; only the
  // recorded attachment has to go, or the wait below would end at once on the old one.
  prilohy.clear();
  {
    // The limit lasts as long as this object, so the wait has to stay inside the block: the
    // delayed save would otherwise run with the disk already back to normal. 4096 bytes is below
    // the size asserted above, so a document written through the disk would be cut.
    const hx::testing::PlnyDisk disk(4096);
    host->VytvorReport(AkceReportShow, 0, QString());
    ASSERT_TRUE(pockej([this] { return !prilohy.empty() && !host->Timer_UlozReport_MultimDok->isActive(); }));
  }
  ASSERT_EQ(prilohy.size(), 1u);
  EXPECT_GT(prilohy[0].objekt.size(), 4096);
  // %%EOF closes a PDF, so finding it last shows that the end of the document is there, not just
  // more than 4096 bytes of it.
  EXPECT_TRUE(prilohy[0].objekt.trimmed().endsWith("%%EOF"));
}

TEST_F(HostSuite, DesignerSaveOverwritesInPlaceAndSaveAsMakesANewTemplate) {
  // Goes in null with OperaceNovy and comes back as the key of the stored row; the runs below edit
  // that row through it.
  QUuid puvodni;
  ASSERT_TRUE(UlozTiskovouSablonu(db(), OperaceNovy, puvodni, QStringLiteral("DESK12_TiskDekursu"), QStringLiteral("Můj dekurs"),
                                  QStringLiteral("novakova"), QDate(2026, 1, 1), sablona()));
  NactiTiskoveSablony();
  // One designer run per command: the designer's save opens the save dialog, which stores on "Uložit".
  const auto beh = [this](TTypOperace typ, QUuid id, bool jako, const QString &jmeno) {
    // Done before every DesignReport in these tests, so that the run opens the designer kept in
    // vystup.
    vystupSestavy().navrhar = vystup.navrhar;
    poOtevreni<THX_F_FastRep03>(HX_F_FastRep03, [jako, jmeno](THX_F_FastRep03 *n) {
      n->Zmena([](TSablona &t) { t.nazev = QStringLiteral("změněno"); });
      poOtevreni<THX_F_FastRep02>(HX_F_FastRep02, [jmeno](THX_F_FastRep02 *d) {
        // An empty name leaves the field as the dialog filled it; the plain save below thus also
        // checks that the template keeps its name "Můj dekurs".
        if (!jmeno.isEmpty())
          d->E_Jmeno->setText(jmeno);
        d->B_Ulozit->click();
      });
      n->FR_DesignerSaveReport(jako);
    });
    const bool ok = host->DesignReport(typ, false, id);
    return std::make_pair(ok, id);
  };
  const auto [ok1, id1] = beh(OperaceOprava, puvodni, false, QString());
  EXPECT_TRUE(ok1);
  // Plain Save: same key, still one row, new content. The Save as that follows starts from the
  // same template but must end with another key and a second row.
  EXPECT_EQ(id1, puvodni);
  EXPECT_EQ(pocet("select count(*) from TiskoveSablony"), 1);
  EXPECT_EQ(nactiSablonu(hodnota("select tiskovaSablona from TiskoveSablony").toByteArray()).nazev, QStringLiteral("změněno"));
  EXPECT_EQ(hodnota("select jmeno from TiskoveSablony").toString(), QStringLiteral("Můj dekurs"));

  const auto [ok2, id2] = beh(OperaceOprava, puvodni, true, QStringLiteral("Kopie dekursu"));
  EXPECT_TRUE(ok2);
  EXPECT_NE(id2, puvodni);
  EXPECT_EQ(pocet("select count(*) from TiskoveSablony"), 2);
  EXPECT_EQ(hodnota("select formular from TiskoveSablony where id = ?", {id2.toString(QUuid::WithoutBraces)}).toString(),
            QStringLiteral("DESK12_TiskDekursu")) << "the key of the template the design started from";
  EXPECT_FALSE(host->OmezeniNavrhare) << "the restrictions end with the run";

  // "Zavřít" in the save dialog returns to the designer; closing it then stores nothing.
  vystupSestavy().navrhar = vystup.navrhar;
  // The inner reaction is registered first because FR_DesignerSaveReport returns only once the
  // save dialog is closed. Its false means nothing was stored, and the designer is still open, so
  // it has to be closed here for DesignReport to return.
  poOtevreni<THX_F_FastRep03>(HX_F_FastRep03, [](THX_F_FastRep03 *n) {
    poOtevreni<THX_F_FastRep02>(HX_F_FastRep02, [](THX_F_FastRep02 *d) { d->B_Zavrit->click(); });
    EXPECT_FALSE(n->FR_DesignerSaveReport(false));
    n->Zavri();
  });
  QUuid nic;
  EXPECT_FALSE(host->DesignReport(OperaceNovy, true, nic));
  EXPECT_EQ(pocet("select count(*) from TiskoveSablony"), 2);
}

TEST_F(HostSuite, DesignerSelectsAllGroupsFindsReplacesAndStylesAndTheSavedTemplateKeepsThem) {
  TSablona vzor = nactiSablonu(sablona());
  TObjekt lekar = vzor.stranky[0].pasy[0].objekty[0];
  lekar.y = 8;
  lekar.obsah = QStringLiteral("Lékař: [Lekar]");
  vzor.stranky[0].pasy[0].objekty << lekar;
  QUuid id;
  ASSERT_TRUE(UlozTiskovouSablonu(db(), OperaceNovy, id, QStringLiteral("DESK12_TiskDekursu"), QStringLiteral("Můj dekurs"),
                                  QStringLiteral("novakova"), QDate(2026, 1, 1), ulozSablonu(vzor)));
  NactiTiskoveSablony();
  vystupSestavy().navrhar = vystup.navrhar;
  poOtevreni<THX_F_FastRep03>(HX_F_FastRep03, [this](THX_F_FastRep03 *n) {
    // Actions are looked up by object name. A missing one is recorded as a failure and replaced by
    // an empty action, so that the trigger() that follows does not go through a null pointer; the
    // designer owns the replacement and deletes it.
    const auto akce = [n](const char *nazev) {
      QAction *a = n->findChild<QAction *>(QLatin1String(nazev));
      EXPECT_NE(a, nullptr) << nazev;
      return a ? a : new QAction(n);
    };
    QStringList menu;
    for (QAction *a : n->MainMenu->actions()[1]->menu()->actions())
      if (!a->isSeparator())
        menu << a->text();
    EXPECT_EQ(menu, QStringList({"Zpět", "Znovu", "Vyjmout", "Kopírovat", "Vložit", "Smazat", "Smazat stránku", "Vybrat vše",
                                 "Seskupit", "Zrušit seskupení", "Upravit...", "Najít...", "Nahradit...", "Najít další",
                                 "Do popředí", "Do pozadí"}));
    // Read afresh each time: every change makes a new design.
    const auto ob = [n](int i) { return n->Navrh.stranky[0].pasy[0].objekty[i]; };
    akce("Act_VybratVse")->trigger();
    EXPECT_EQ(n->Vybrane.size(), 2);
    snimek(n);
    // Objects form a group by carrying the same non-empty skupina; ungrouping empties it again.
    // Selecting either member must then select both, or just the one.
    akce("Act_Seskupit")->trigger();
    EXPECT_FALSE(ob(0).skupina.isEmpty());
    EXPECT_EQ(ob(0).skupina, ob(1).skupina);
    n->Vyber(0, 0, 1);
    EXPECT_EQ(n->Vybrane.size(), 2) << "a member brings its group";
    akce("Act_Rozdelit")->trigger();
    EXPECT_TRUE(ob(1).skupina.isEmpty());
    n->Vyber(0, 0, 1);
    EXPECT_EQ(n->Vybrane.size(), 1);
    // Grouped once more because the rest of the test needs it: the style is applied through the
    // group, and the end of the test looks for the group in the saved template.
    akce("Act_VybratVse")->trigger();
    akce("Act_Seskupit")->trigger();

    // Stands in for the input dialog; returning true means the user confirmed. The text is in
    // lower case while the object holds "Lékař: [Lekar]", so a case-sensitive search would miss
    // it.
    n->zadejText = [](const QString &, QString &text, bool) {
      text = QStringLiteral("lékař");
      return true;
    };
    // Selects the page and nothing on it, so the search does not start from an object selected
    // earlier.
    n->Vyber(0, -1, -1);
    akce("Act_Najit")->trigger();
    EXPECT_EQ(n->VybranyObjekt, 1) << "found regardless of case";
    // The only match is already selected, so the next search must end with the message and not
    // wrap round to the same object.
    akce("Act_NajitDalsi")->trigger();
    EXPECT_EQ(texty(QStringLiteral("Hledání textu")), QStringList{QStringLiteral("Text „lékař“ nebyl nalezen.")});
    n->zadejNahrazeni = [](QString &co, QString &cim) {
      co = QStringLiteral("IČ");
      cim = QStringLiteral("IČO");
      return true;
    };
    // Only the label changes: the variable is spelt Organizace_IC with a plain C and does not
    // match "IČ". The replacement contains the searched text itself, so going over the result
    // again would give "IČOO".
    akce("Act_Nahradit")->trigger();
    EXPECT_EQ(ob(0).obsah, QStringLiteral("[Organizace_Nazev], IČO [Organizace_IC]"));

    // A style made in the styles dialog and applied to the selected group.
    n->Vyber(0, 0, 0);
    // trigger() below does not return until the styles dialog closes, so the dialog is worked from
    // a timer that runs inside its event loop. Each tick looks for the modal window by its object
    // name and does nothing until it is there.
    auto *t = new QTimer(n);
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t] {
      QWidget *d = QApplication::activeModalWidget();
      if (!d || d->objectName() != QLatin1String("HX_F_FastRep03_Styly"))
        return;
      // Stopped before the clicks, so that a later tick cannot start the same steps again while
      // the dialog is still open.
      t->stop();
      d->findChild<QPushButton *>(QStringLiteral("B_Pridat"))->click();
      auto *tw = d->findChild<QTableWidget *>(QStringLiteral("TW_Styly"));
      // Column 0 is the name, 2 the font size and 3 bold, written as "ano"; the checks after the
      // dialog read them back as styl, velikost and tucne.
      tw->item(0, 0)->setText(QStringLiteral("Nadpis"));
      tw->item(0, 2)->setText(QStringLiteral("14"));
      tw->item(0, 3)->setText(QStringLiteral("ano"));
      tw->setCurrentCell(0, 0);
      snimek(d, false);
      // Applies the style to the selection and leaves the dialog open, so OK still has to follow
      // to let trigger() return.
      d->findChild<QPushButton *>(QStringLiteral("B_Pouzit"))->click();
      d->findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
    });
    t->start();
    akce("Act_Styly")->trigger();
    // Object 0 was the one selected; object 1 has the style because it is in the same group.
    EXPECT_EQ(ob(1).styl, QStringLiteral("Nadpis"));
    EXPECT_TRUE(ob(1).tucne);
    EXPECT_EQ(ob(1).velikost, 14);
    poOtevreni<THX_F_FastRep02>(HX_F_FastRep02, [](THX_F_FastRep02 *d) { d->B_Ulozit->click(); });
    n->Act_Ulozit->trigger();
  });
  ASSERT_TRUE(host->DesignReport(OperaceOprava, false, id));
  // Read back from the database and not from the designer, so that styles, groups and the replaced
  // text are shown to survive storing and loading.
  const TSablona t = nactiSablonu(hodnota("select tiskovaSablona from TiskoveSablony").toByteArray());
  ASSERT_EQ(t.styly.size(), 1);
  EXPECT_EQ(t.styly[0].nazev, QStringLiteral("Nadpis"));
  EXPECT_TRUE(t.styly[0].tucne);
  ASSERT_EQ(t.stranky[0].pasy[0].objekty.size(), 2);
  for (const TObjekt &o : t.stranky[0].pasy[0].objekty) {
    EXPECT_EQ(o.styl, QStringLiteral("Nadpis"));
    EXPECT_EQ(o.velikost, 14);
    EXPECT_FALSE(o.skupina.isEmpty());
  }
  EXPECT_EQ(t.stranky[0].pasy[0].objekty[0].obsah, QStringLiteral("[Organizace_Nazev], IČO [Organizace_IC]"));
}

TEST_F(HostSuite, DesignerSaveTakesThePropertyStillBeingTyped) {
  QUuid id;
  ASSERT_TRUE(UlozTiskovouSablonu(db(), OperaceNovy, id, QStringLiteral("DESK12_TiskDekursu"), QStringLiteral("Můj dekurs"),
                                  QStringLiteral("novakova"), QDate(2026, 1, 1), sablona()));
  NactiTiskoveSablony();
  vystupSestavy().navrhar = vystup.navrhar;
  poOtevreni<THX_F_FastRep03>(HX_F_FastRep03, [this](THX_F_FastRep03 *n) {
    n->Vyber(0, 0, 0);
    QTableWidget *v = n->TW_Vlastnosti;
    // Opens the editor on the "Obsah" row and fills it without Enter or a change of focus, so the
    // value exists only in the QLineEdit and not yet in the table or the design. Returns false if
    // no editor opened.
    const auto pis = [n, v](const QString &hodnota) {
      for (int r = 0; r < v->rowCount(); ++r)
        if (v->item(r, 0)->text() == QStringLiteral("Obsah")) {
          v->setCurrentCell(r, 1);
          v->editItem(v->item(r, 1));
        }
      auto *e = qobject_cast<QLineEdit *>(v->indexWidget(v->currentIndex()));
      if (!e) {
        // ADD_FAILURE because the ASSERT macros need a function returning void. The designer is
        // closed as well, otherwise DesignReport would go on waiting for it.
        ADD_FAILURE() << "no editor for the property";
        n->Zavri();
        return false;
      }
      e->setText(hodnota);
      return true;
    };
    // Closing while the value is still in its editor asks first.
    if (!pis(QStringLiteral("[Jmeno]")))
      return;
    // The prepared answer to the question that closing brings up. No keeps the designer open, so
    // the window still being visible shows both that it asked and that it obeyed.
    odpovedi = {QMessageBox::No};
    n->Zavri();
    if (!n->isVisible()) {
      ADD_FAILURE() << "the designer closed without asking";
      return;
    }
    // Ctrl+S while the value is still in its editor.
    if (!pis(QStringLiteral("[Pacient]")))
      return;
    poOtevreni<THX_F_FastRep02>(HX_F_FastRep02, [](THX_F_FastRep02 *d) { d->B_Ulozit->click(); });
    n->Act_Ulozit->trigger();
  });
  ASSERT_TRUE(host->DesignReport(OperaceOprava, false, id));
  const TSablona t = nactiSablonu(hodnota("select tiskovaSablona from TiskoveSablony").toByteArray());
  // The second value typed, so the save took over what was in the editor at that moment.
  EXPECT_EQ(t.stranky[0].pasy[0].objekty[0].obsah, QStringLiteral("[Pacient]"));
}

TEST_F(HostSuite, DesignerViewMenuToolBarsGuidesAndDataTreeWorkOnTheDesign) {
  Vytvor_HX_F_FastRep03();
  THX_F_FastRep03 *n = HX_F_FastRep03;
  ASSERT_NE(n, nullptr);
  // The designer opens within the room the screen leaves a window beside the window manager's frame.
  const QSize mistoOkna = hx::ui::DostupnaPlocha(n);
  EXPECT_LE(n->width(), mistoOkna.width());
  EXPECT_LE(n->height(), mistoOkna.height());
  // Replaces the whole design with the test template and adds a second text, narrower and shifted
  // to the right, so that each alignment below has something to change.
  n->Zmena([](TSablona &t) {
    t = nactiSablonu(sablona());
    TObjekt o = t.stranky[0].pasy[0].objekty[0];
    o.x = 30;
    o.y = 9;
    o.sirka = 50;
    t.stranky[0].pasy[0].objekty << o;
  });
  n->show();
  const auto akce = [n](const char *nazev) {
    QAction *a = n->findChild<QAction *>(QLatin1String(nazev));
    EXPECT_NE(a, nullptr) << nazev;
    return a ? a : new QAction(n);
  };
  const auto ob = [n](int i) { return n->Navrh.stranky[0].pasy[0].objekty[i]; };
  const auto texty = [](QMenu *m) {
    QStringList t;
    for (QAction *a : m->actions())
      if (!a->isSeparator())
        t << a->text();
    return t;
  };
  QMenu *zobrazit = n->MainMenu->actions().last()->menu();
  ASSERT_NE(zobrazit, nullptr);
  EXPECT_EQ(texty(zobrazit), QStringList({"Panely nástrojů", "Pravítka", "Vodítka", "Automatická vodítka", "Smazat vodorovná vodítka",
                                          "Smazat svislá vodítka", "Volby..."}));
  EXPECT_EQ(texty(zobrazit->actions().first()->menu()),
            QStringList({"Standardní", "Text", "Rámeček", "Paleta zarovnání", "Inspektor objektů", "Strom dat", "Strom reportu"}));
  akce("Act_PanelVlastnosti")->setChecked(false);
  // isHidden tells whether the panel itself was hidden, whatever its parent windows do. Each panel
  // is switched on again afterwards, as later steps work with them.
  EXPECT_TRUE(n->TW_Vlastnosti->isHidden());
  akce("Act_PanelVlastnosti")->setChecked(true);
  akce("Act_PanelZarovnani")->setChecked(false);
  EXPECT_TRUE(n->TB_Zarovnani->isHidden());
  akce("Act_PanelZarovnani")->setChecked(true);
  akce("Act_Pravitka")->setChecked(false);
  EXPECT_TRUE(n->PR_Vodorovne->isHidden());
  akce("Act_Pravitka")->setChecked(true);

  // The alignment palette lines the others up with the object picked first.
  n->Vyber(0, 0, 0);
  // Object 0 was selected first and stays the reference when the rest joins the selection. Object
  // 1 starts with its right edge at 30 + 50 = 80 and has to move to the right edge of the
  // reference, which is 100 wide.
  akce("Act_VybratVse")->trigger();
  akce("Act_ZarovnatVpravo")->trigger();
  EXPECT_DOUBLE_EQ(ob(1).x + ob(1).sirka, ob(0).x + ob(0).sirka);
  akce("Act_StejnaSirka")->trigger();
  EXPECT_DOUBLE_EQ(ob(1).sirka, ob(0).sirka);
  akce("Act_ZarovnatNahoru")->trigger();
  EXPECT_DOUBLE_EQ(ob(1).y, ob(0).y);

  // Frame and text bars change the selected object and show its state.
  n->Vyber(0, 0, 1);
  akce("Act_RamecekVlevo")->setChecked(true);
  // The frame is kept as letters for its sides, and all four give "LTRB". Setting them through one
  // action must also press the buttons of the single sides, which the check on Act_RamecekDole
  // covers.
  EXPECT_EQ(ob(1).ramecek, QStringLiteral("L"));
  akce("Act_RamecekVse")->trigger();
  EXPECT_EQ(ob(1).ramecek, QStringLiteral("LTRB"));
  EXPECT_TRUE(akce("Act_RamecekDole")->isChecked());
  n->SE_TloustkaRamecku->setValue(0.5);
  EXPECT_DOUBLE_EQ(ob(1).tloustkaRamecku, 0.5);
  akce("Act_Tucne")->setChecked(true);
  EXPECT_TRUE(ob(1).tucne);
  EXPECT_FALSE(ob(0).tucne);
  n->Vyber(0, 0, 0);
  EXPECT_FALSE(akce("Act_Tucne")->isChecked()) << "the bar shows the object selected";

  // A click on the ruler puts a guide there; a moved object's edge lands on it, else on the grid.
  const TStranka &st = n->Navrh.stranky[0];
  // Guides are measured from the edge of the page, objects from the margin. That is why st.levy is
  // added here, while the object dropped at this guide below ends with x equal to 20.
  n->PR_Vodorovne->klik(st.levy + 20);
  EXPECT_TRUE(n->Act_Voditka->isChecked());
  EXPECT_EQ(n->SvislaVoditka, QList<double>{st.levy + 20});
  // 0.8 mm from the guide is near enough to land on it; 12.3 is too far away and goes to the
  // nearest grid position, 12.5.
  EXPECT_DOUBLE_EQ(n->PrichytX(st.levy + 19.2), st.levy + 20);
  EXPECT_DOUBLE_EQ(n->PrichytX(st.levy + 12.3), st.levy + 12.5);
  n->Vyber(0, 0, 1);
  const TObjekt pred = ob(1);
  const double px = 3.0; // the canvas's pixels per mm
  // Canvas position of a point 2 mm inside the object, so that the press picks up the object
  // itself.
  const QPoint start(int((st.levy + pred.x + 2) * px), int((st.horni + 5 + pred.y + 2) * px));
  auto *platno = n->findChild<QWidget *>(QStringLiteral("Platno"));
  ASSERT_NE(platno, nullptr);
  QTest::mousePress(platno, Qt::LeftButton, {}, start);
  // Moves the object to about 19.2, sideways only, so y must not change. Whole pixels are a third
  // of a millimetre, so the drop is not exact; the exact 20 can only come from the snap.
  QTest::mouseRelease(platno, Qt::LeftButton, {}, start + QPoint(int((20 - pred.x - 0.8) * px), 0));
  EXPECT_DOUBLE_EQ(ob(1).x, 20) << "dropped 0.8 mm short of the guide";
  EXPECT_DOUBLE_EQ(ob(1).y, pred.y);
  akce("Act_SmazatSvisla")->trigger();
  EXPECT_TRUE(n->SvislaVoditka.isEmpty());

  // The options dialog sets the grid the objects land on.
  QTimer t;
  // Same way of working a modal dialog as for the styles. A local timer is enough, because
  // trigger() returns only after the dialog has closed.
  t.setInterval(5);
  QObject::connect(&t, &QTimer::timeout, [&t] {
    QWidget *d = QApplication::activeModalWidget();
    if (!d || d->objectName() != QLatin1String("HX_F_FastRep03_Volby"))
      return;
    t.stop();
    d->findChild<QDoubleSpinBox *>(QStringLiteral("SE_Mrizka"))->setValue(2);
    d->findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
  });
  t.start();
  akce("Act_Volby")->trigger();
  EXPECT_DOUBLE_EQ(n->Volby.mrizka, 2);
  // With a grid of 2, 31.2 lies between 30 and 32 and goes to the nearer 32. The guides were
  // deleted above, so none can pull the value elsewhere.
  EXPECT_DOUBLE_EQ(n->PrichytX(31.2), 32);

  // The data tree offers the template's data, variables and the system's own; a pick goes into the
  // selected text, or into a new text of the selected band.
  QStringList vetve;
  for (int i = 0; i < n->TV_Data->topLevelItemCount(); ++i)
    vetve << n->TV_Data->topLevelItem(i)->text(0);
  EXPECT_EQ(vetve, QStringList({"Data", "Proměnné", "Systémové proměnné"}));
  EXPECT_EQ(n->TV_Data->topLevelItem(1)->child(0)->text(0), QStringLiteral("Organizace_Nazev"));
  // The system's variables stand in Czech; a double click puts the name the expressions know into the text.
  QTreeWidgetItem *systemove = n->TV_Data->topLevelItem(2);
  QStringList nazvy;
  for (int i = 0; i < systemove->childCount(); ++i)
    nazvy << systemove->child(i)->text(0);
  EXPECT_EQ(nazvy, QStringList({"Datum tisku", "Čas tisku", "Číslo stránky", "Počet stránek", "Číslo řádku"}));
  n->Vyber(0, 0, 0);
  // The third child is shown as "Číslo stránky" but inserts [Page]: the caption is for the user
  // only, and a translated name in the text would not be evaluated.
  Q_EMIT n->TV_Data->itemDoubleClicked(n->TV_Data->topLevelItem(2)->child(2), 0);
  EXPECT_TRUE(ob(0).obsah.endsWith(QStringLiteral("[Page]")));
  // Selects the band without an object, so the field cannot go into an existing text and becomes
  // the third object.
  n->Vyber(0, 0, -1);
  n->VlozPole(QStringLiteral("Organizace_IC"));
  ASSERT_EQ(n->Navrh.stranky[0].pasy[0].objekty.size(), 3);
  EXPECT_EQ(ob(2).obsah, QStringLiteral("[Organizace_IC]"));
  snimek(n);
  Uvolni_HX_F_FastRep03();
}

TEST_F(HostSuite, DesignerOpensATemplateFileWithoutPagesAndStillTakesObjects) {
  QTemporaryDir adresar;
  const QString soubor = adresar.filePath(QStringLiteral("prazdna.hxs"));
  {
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A default TSablona has no pages. The block around it closes the file, so its content is on
    // disk before the dialog opens it.
    f.write(ulozSablonu(TSablona()));
  }
  Vytvor_HX_F_FastRep03();
  THX_F_FastRep03 *n = HX_F_FastRep03;
  ASSERT_NE(n, nullptr);
  auto *otevrit = n->findChild<QAction *>(QStringLiteral("Act_Otevrit"));
  ASSERT_NE(otevrit, nullptr);
  QTimer t;
  t.setInterval(5);
  QObject::connect(&t, &QTimer::timeout, [&t, &soubor] {
    if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
      t.stop();
      d->selectFile(soubor);
      // Called through QDialog because accept() is protected in QFileDialog; the call is virtual,
      // so the file dialog's own version still runs.
      static_cast<QDialog *>(d)->accept();
    }
  });
  t.start();
  otevrit->trigger();
  ASSERT_FALSE(n->Navrh.stranky.isEmpty()) << "a design always has a page to draw on";
  // The file brought neither a page nor a band, yet the new text has to end up in the first band
  // of the first page.
  n->PridejObjekt(TypObjektu::Text);
  EXPECT_EQ(n->Navrh.stranky[0].pasy[0].objekty.size(), 1);
  Uvolni_HX_F_FastRep03();
}

TEST_F(HostSuite, SignatureAreaHasTheObjectsSizeAndThePenItsStoredWidth) {
  // 0 and 9 are outside the allowed widths and fall back to 3, while 5 is kept. The width is read
  // when the window is created, so it is stored first and the window is made anew in each round.
  for (const char *ulozena : {"0", "9", "5"}) {
    UlozParametr({QStringLiteral("HX_F_FastRep04"), QStringLiteral("silaTuzky"), QString::fromLatin1(ulozena)});
    Vytvor_HX_F_FastRep04();
    ASSERT_NE(HX_F_FastRep04, nullptr);
    EXPECT_EQ(HX_F_FastRep04->silaTuzky, QByteArray(ulozena) == "5" ? 5 : 3) << ulozena;
    Uvolni_HX_F_FastRep04();
  }
  // A template asks for a signature into its picture of 200 × 80 report pixels.
  TSablona t;
  TStranka s;
  TPas p;
  p.typ = TypPasu::ReportTitle;
  p.vyska = 30;
  TObjekt obr;
  obr.typ = TypObjektu::Obrazek;
  obr.nazev = QStringLiteral("Podpis");
  // Pixels converted to millimetres at 96 per inch: 200 px is about 52.917 mm and 80 px about
  // 21.167 mm. The added 0.001 keeps the way back from ending at 199 or 79 when the fraction is
  // cut off.
  obr.sirka = 200 * 25.4 / 96 + 0.001;
  obr.vyska = 80 * 25.4 / 96 + 0.001;
  p.objekty << obr;
  s.pasy << p;
  t.stranky << s;
  // Runs before the report is prepared, so the signature is already in the picture when the page
  // is made. The argument is the name of the picture object set above.
  t.predPripravou = QStringLiteral("ZachyceniMalovanehoPodpisu('Podpis')");
  poOtevreni<THX_F_FastRep04>(HX_F_FastRep04, [](THX_F_FastRep04 *w) {
    EXPECT_EQ(w->SignCapture->size(), QSize(200, 80));
    // The third line of the picker: width 3.
    QTest::mouseClick(w->PB_SilaTuzky, Qt::LeftButton, {}, QPoint(50, 27));
    // The loop left 5 stored, so the window opened with 5 and the 3 can only come from the click.
    // The same goes for the stored parameter checked at the end.
    EXPECT_EQ(w->silaTuzky, 3);
    QTest::mousePress(w->SignCapture, Qt::LeftButton, {}, QPoint(20, 40));
    QTest::mouseMove(w->SignCapture, QPoint(150, 45));
    QTest::mouseRelease(w->SignCapture, Qt::LeftButton, {}, QPoint(150, 45));
    w->B_Ok->click();
  });
  host->NastavTiskovouSablonu(ulozSablonu(t));
  host->VytvorReport(AkceReportPrintNoAsk, 1, QString());
  const QImage img = host->FR_Report.Pripravena.strany[0].polozky[0].obrazek;
  ASSERT_EQ(img.size(), QSize(200, 80));
  // The stroke runs from (20, 40) to (150, 45); halfway, at x = 85, it is at y = 42.5, so this
  // pixel lies on it. The one at (5, 75) is far from the stroke and must stay white.
  EXPECT_NE(img.pixelColor(85, 42), QColor(Qt::white)) << "the stroke is in the picture";
  EXPECT_EQ(img.pixelColor(5, 75), QColor(Qt::white));
  TRec_Params par{QStringLiteral("HX_F_FastRep04"), QStringLiteral("silaTuzky"), {}};
  ASSERT_TRUE(NactiParametr(par));
  EXPECT_EQ(par.paramValue, QStringLiteral("3"));
}

TEST_F(HostSuite, DatasetsGiveTheirRowsAndCalculatedFieldsToTheTemplatesByName) {
  TDatasetSestavy *q = HX_F_DM_REP->Komponenta(QStringLiteral("REP102_Q_Objednavky"));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(HX_F_DM_REP->UzivatelskeJmeno(QStringLiteral("REP102_Q_Objednavky")), QStringLiteral("Rozpis objednávek"));
  q->Connection = db().connectionName();
  // Sorted by surname, so Novák comes first although he is listed second; the printed order below
  // shows that the rows keep the order of the query.
  q->SQL = QStringLiteral("select * from (values ('Nováková', 'Jana'), ('Novák', 'Petr')) as t(prijmeni, jmeno) order by 1");
  int vypoctu = 0;
  // Has to be set before Open, which calls it once for each row, hence the count of 2. pacientTxt
  // is not a column of the query; it exists only because NastavPole adds it here.
  q->OnCalcFields = [&vypoctu](TDatasetSestavy &d) {
    ++vypoctu;
    d.NastavPole(QStringLiteral("pacientTxt"), d.FieldByName(QStringLiteral("prijmeni")).toString() + QLatin1Char(' ') +
                                                    d.FieldByName(QStringLiteral("jmeno")).toString());
  };
  q->Open();
  EXPECT_EQ(vypoctu, 2);
  TSablona t;
  TStranka s;
  TPas p;
  // The name for users again, the one UzivatelskeJmeno gave above, both in the band and in the
  // expression.
  p.dataset = QStringLiteral("Rozpis objednávek");
  TObjekt o;
  o.sirka = 100;
  o.obsah = QStringLiteral("[<Rozpis objednávek.\"pacientTxt\">]");
  p.objekty << o;
  s.pasy << p;
  t.stranky << s;
  host->NastavTiskovouSablonu(ulozSablonu(t));
  host->VytvorReport(AkceReportPrintNoAsk, 1, QString());
  // The texts are read from the prepared pages after this, so they must not depend on the query
  // still being open.
  q->Close();
  QStringList texty;
  for (const TPolozka &x : host->FR_Report.Pripravena.strany[0].polozky)
    texty << x.radky;
  EXPECT_EQ(texty, (QStringList{"Novák Petr", "Nováková Jana"}));
  EXPECT_EQ(q->pocetRadku(), 0) << "a closed query holds no rows";
  // A memory table keeps its rows until the printout empties it.
  TDatasetSestavy *m = HX_F_DM_REP->Komponenta(QStringLiteral("DESK12_MD_Vykony"));
  m->Append({{QStringLiteral("Kod"), QStringLiteral("01021")}, {QStringLiteral("nic"), 1}});
  m->Open();
  m->Close();
  EXPECT_EQ(m->pocetRadku(), 1);
  // Moves to the first row so that FieldByName has a row to read. The field was stored as "Kod"
  // and is asked for as "kod": names are matched regardless of case.
  m->presun(0);
  EXPECT_EQ(m->FieldByName(QStringLiteral("kod")).toString(), QStringLiteral("01021"));
}

TEST_F(HostSuite, DesignerEditsBandsObjectsAndPropertiesWithUndo) {
  Vytvor_HX_F_FastRep03();
  THX_F_FastRep03 *n = HX_F_FastRep03;
  ASSERT_NE(n, nullptr);
  n->Navrh = TSablona();
  n->Navrh.stranky << TStranka();
  n->Vyber(0, -1, -1);
  // The object added next goes into this new band without a further selection.
  n->PridejPas(TypPasu::ReportTitle);
  n->PridejObjekt(TypObjektu::Text);
  ASSERT_EQ(n->Navrh.stranky[0].pasy[0].objekty.size(), 1);
  // A property typed in the table reaches the design.
  QTableWidget *v = n->TW_Vlastnosti;
  for (int r = 0; r < v->rowCount(); ++r)
    if (v->item(r, 0)->text() == QStringLiteral("Obsah"))
      v->item(r, 1)->setText(QStringLiteral("[Pacient]"));
  EXPECT_EQ(n->Navrh.stranky[0].pasy[0].objekty[0].obsah, QStringLiteral("[Pacient]"));
  // Takes back one step, the typed property, and the object is left with "Text", the content it
  // was created with.
  n->Zpet();
  EXPECT_EQ(n->Navrh.stranky[0].pasy[0].objekty[0].obsah, QStringLiteral("Text"));
  n->Znovu();
  EXPECT_EQ(n->Navrh.stranky[0].pasy[0].objekty[0].obsah, QStringLiteral("[Pacient]"));
  // The tree shows the page, its band and its object; deleting the band takes its objects.
  EXPECT_EQ(n->TV_Struktura->topLevelItem(0)->child(0)->childCount(), 1);
  n->Vyber(0, 0, -1);
  n->Smaz();
  EXPECT_TRUE(n->Navrh.stranky[0].pasy.isEmpty());
  EXPECT_FALSE(n->Act_Nahled->isEnabled()) << "no preview from the designer";
  Uvolni_HX_F_FastRep03();
}
