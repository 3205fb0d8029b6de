// The label dialog: the label rows, both pages of the dialog, the roll's raw ZPL job, the template manager and the
// insurer and diagnosis pickers.
#include "desk/HX_U_DESK04.h"
#include "desk/sluzby_desky.h"
#include "desk_fixture.h"

#include "codebooks/browse/prohlizec.h"
#include "codebooks/browse/sluzby_prohlizecu.h"
#include "core/data/parametry_formularu.h"
#include "print/HX_U_FastRep01.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <memory>

namespace hx::desk::testing {
namespace {

// The label tests run without a printer or a preview window: raw jobs go to a file, previews are
// only counted and the list of printers is made up. The fixture owns the report objects behind the
// global pointers.
class StitkySuite : public DeskSuite {
protected:
  void SetUp() override {
    DeskSuite::SetUp();
    if (HasFatalFailure())
      return;
    // The globals are plain pointers into objects owned by the suite, so they are valid only
    // between SetUp and TearDown.
    dmRep = std::make_unique<THX_F_DM_REP>();
    HX_F_DM_REP = dmRep.get();
    host = std::make_unique<THX_F_FastRep>();
    HX_F_FastRep = host.get();
    // The output hooks and, below, the printer source are global, so their former state is copied
    // before they are replaced and put back in TearDown.
    vystup = vystupSestavy();
    // The label printer's raw job lands in a file, as the spooler would hand it on.
    vystupSestavy().rawTisk = [this](const QString &t, const QString &, const QByteArray &d) {
      tiskarna = t;
      QFile f(adresar.filePath(QStringLiteral("zpl.txt")));
      ASSERT_TRUE(f.open(QIODevice::Append));
      f.write(d);
      ++uloh;
    };
    // A preview only raises the counter, so no report window opens and blocks the test.
    vystupSestavy().nahled = [this](THX_F_FastRep &) { ++nahledu; };
    tiskarny = hx::ui::zdrojTiskaren();
    // Two invented names make the tests independent of the printers installed on the machine. The
    // default is the office one, so a roll job on "Zebra" shows that the stored choice was used.
    hx::ui::zdrojTiskaren().nazvy = [] { return QStringList{QStringLiteral("Kancelář"), QStringLiteral("Zebra")}; };
    hx::ui::zdrojTiskaren().vychozi = [] { return QStringLiteral("Kancelář"); };
    // The template table is emptied and loaded again, so the dialog's choices and their order do
    // not depend on what an earlier test moved.
    sql("delete from TiskoveSablony");
    NactiTiskoveSablony();
  }
  void TearDown() override {
    // The replaced hooks hold a pointer to this fixture, so they have to go before it is
    // destroyed; a later call would reach a dead object.
    vystupSestavy() = vystup;
    hx::ui::zdrojTiskaren() = tiskarny;
    // The objects are released in the reverse order of their creation, and the globals are cleared
    // afterwards so that they do not point to freed memory.
    host.reset();
    dmRep.reset();
    HX_F_FastRep = nullptr;
    HX_F_DM_REP = nullptr;
    DeskSuite::TearDown();
  }

  // The dataset has one current row, so reading moves it through all of them and leaves it on the
  // last one. Each row is copied into a map by field name, which keeps the values after the next
  // fill.
  static QList<QVariantMap> radky() {
    TDatasetSestavy *t = HX_F_DM_REP->Komponenta(QStringLiteral("DESK04_MD_Stitky"));
    QList<QVariantMap> out;
    for (int i = 0; i < t->pocetRadku(); ++i) {
      t->presun(i);
      QVariantMap r;
      for (const QString &p : t->Pole())
        r.insert(p, t->FieldByName(p));
      out << r;
    }
    return out;
  }
  static void parametr(const char *nazev, const char *hodnota) {
    ASSERT_TRUE(UlozParametr(TRec_Params{QStringLiteral("HX_F_DESK04"), QString::fromUtf8(nazev), QString::fromUtf8(hodnota)}));
  }
  // The result is empty when nothing was printed, because the file is created by the first raw
  // job.
  QByteArray zpl() const {
    QFile f(adresar.filePath(QStringLiteral("zpl.txt")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  std::unique_ptr<THX_F_DM_REP> dmRep;
  std::unique_ptr<THX_F_FastRep> host;
  TVystupSestavy vystup;
  hx::ui::ZdrojTiskaren tiskarny;
  QTemporaryDir adresar;
  QString tiskarna;
  int uloh = 0;
  int nahledu = 0;
};

// One fill is checked for the formatting of the birth number, the prefixes of insurer and
// diagnosis, and the cut to the length of each field. A null workplace in a case means that the
// cut input itself is expected.
TEST_F(StitkySuite, LabelRowsCarryTheDatasetsFormsAndLengths) {
  struct Pripad {
    TUdajeStitku u;
    const char *rodCis, *kodPoj, *diagnoza, *pracoviste;
  } pripady[] = {
      {{QStringLiteral("Ing. Nováková Jana"), QStringLiteral("7856151234"), QStringLiteral("111"), QStringLiteral("Dlouhá 5, Brno"),
        QStringLiteral("J06"), QStringLiteral("Praktik")},
       "78 56 15/1234", "Poj.: 111", "Dg.: J06", "Praktik"},
      // Nine digits (born before 1954) keep three after the slash; empty texts leave the fields empty.
      {{QStringLiteral("Novák Petr"), QStringLiteral("480312123"), {}, {}, {}, {}}, "48 03 12/123", "Poj.: ", "", ""},
      {{QString(60, u'x'), {}, QStringLiteral("1234567"), QString(70, u'y'), QStringLiteral("J06.9X"), QString(40, u'p')},
       "", "Poj.: 1234", "Dg.: J06.9", nullptr},
  };
  for (const Pripad &p : pripady) {
    // For 7856151234 the first six digits are split into pairs and the remaining four follow the
    // slash. The long case is cut from 60 and 70 characters to 50 and from 40 to 30, and its
    // insurer 1234567 to 1234.
    NaplnStitky(p.u, 3);
    const auto r = radky();
    ASSERT_EQ(r.size(), 3);
    // A count of 3 gives three equal rows, one for each label.
    EXPECT_EQ(r[2], r[0]);
    EXPECT_EQ(r[0].value("priJmTit").toString(), p.u.priJmTit.left(50));
    EXPECT_EQ(r[0].value("rodCis").toString(), QString::fromUtf8(p.rodCis));
    // An empty insurer still leaves the prefix "Poj.: " in the field, whereas an empty diagnosis
    // leaves no prefix at all.
    EXPECT_EQ(r[0].value("kodPoj").toString(), QString::fromUtf8(p.kodPoj));
    EXPECT_EQ(r[0].value("bydliste").toString(), p.u.bydliste.left(50));
    EXPECT_EQ(r[0].value("diagnoza").toString(), QString::fromUtf8(p.diagnoza));
    EXPECT_EQ(r[0].value("pracoviste").toString(), p.pracoviste ? QString::fromUtf8(p.pracoviste) : p.u.pracoviste.left(30));
  }
}

// The third argument says whether a patient is open. Without one the patient's name, number,
// insurer and address stay empty, but the diagnosis and the workplace are still filled in.
TEST_F(StitkySuite, DefaultTextsFillThePatientOnlyWhileOneIsOpen) {
  TRec_Kartoteka p;
  p.titul = QStringLiteral("Ing.");
  p.prijmeni = QStringLiteral("Nováková");
  p.jmeno = QStringLiteral("Jana");
  p.rodCis = QStringLiteral("7856151234");
  p.kodPoj = QStringLiteral("111");
  p.tUlice = QStringLiteral("Dlouhá 5");
  p.tObec = QStringLiteral("Brno");
  // The street holds spaces only while the contact town is filled, so the first result shows that
  // the town alone does not bring in the contact address.
  p.pUlice = QStringLiteral("  ");
  p.pObec = QStringLiteral("Tišnov");
  TRec_KartotekaEvidence k;
  k.dia = QStringLiteral("J06");
  const TUdajeStitku o = VychoziUdajeStitku(p, k, true, QStringLiteral("Praktik"));
  EXPECT_EQ(o.rodCis, p.rodCis);
  EXPECT_EQ(o.kodPoj, QStringLiteral("111"));
  EXPECT_TRUE(o.priJmTit.contains(QStringLiteral("Nováková")));
  EXPECT_TRUE(o.bydliste.contains(QStringLiteral("Brno"))) << "a blank contact street leaves the permanent address";
  // With a real street the contact address takes over, so the town changes from Brno to Tišnov.
  p.pUlice = QStringLiteral("Krátká 1");
  EXPECT_TRUE(VychoziUdajeStitku(p, k, true, {}).bydliste.contains(QStringLiteral("Tišnov")));
  const TUdajeStitku z = VychoziUdajeStitku(p, k, false, QStringLiteral("Praktik"));
  EXPECT_TRUE(z.priJmTit.isEmpty() && z.rodCis.isEmpty() && z.kodPoj.isEmpty() && z.bydliste.isEmpty());
  EXPECT_EQ(z.diagnoza, QStringLiteral("J06"));
  EXPECT_EQ(z.pracoviste, QStringLiteral("Praktik"));
}

// The settings are stored beforehand and must come up in the dialog; what is printed must come
// from the roll's fields, not from those of the sheet.
TEST_F(StitkySuite, RollPageSendsItsOwnTextsAsOneZplJobAndKeepsTheSettings) {
  parametr("tiskarnaKotouc", "Zebra");
  parametr("typStitku", "1");
  parametr("pocetStitkuKotouc", "20");
  // The callback is registered before the dialog is opened, because tiskStitku runs it and returns
  // only after the callback has closed it.
  vModalnimOkne<THX_F_DESK04>(
      qApp, HX_F_DESK04, [](THX_F_DESK04 *) { return true; },
      [](THX_F_DESK04 *o) {
        EXPECT_EQ(o->PC_TypStitku->currentIndex(), 1);
        EXPECT_EQ(o->E_PocetStitku_Kotouc->value(), 20);
        EXPECT_EQ(o->CB_Tiskarny_Kotouc->currentText(), QStringLiteral("Zebra"));
        EXPECT_EQ(o->E_Dia_Kotouc->text(), QStringLiteral("J06"));
        EXPECT_TRUE(o->E_PriJmTit_Kotouc->text().isEmpty()) << "no patient is open on the desk";
        EXPECT_TRUE(o->CB_Sestava_Kotouc->currentText().contains(QStringLiteral("50 x 25")));
        o->E_PriJmTit_Kotouc->setText(QStringLiteral("Kotouč Karel"));
        // The other page gets a different name, so a job that took its texts from the wrong page
        // would be noticed.
        o->E_PriJmTit_Arch->setText(QStringLiteral("Arch Adam"));
        o->E_RodCis_Kotouc->setText(QStringLiteral("480312123"));
        // The roll allows 20 labels at most, so the spin box turns 25 into 20 and the job below
        // has 20 labels.
        o->E_PocetStitku_Kotouc->setValue(25);
        EXPECT_EQ(o->E_PocetStitku_Kotouc->value(), 20);
        o->Act_Tisk->trigger();
        // The count changes after the print, so the stored 7 can come only from closing the
        // dialog, while the job still has 20.
        o->E_PocetStitku_Kotouc->setValue(7);
        o->Act_Zavrit->trigger();
      });
  TRec_KartotekaEvidence k;
  k.dia = QStringLiteral("J06");
  ASSERT_TRUE(bool(sluzbyDesky().tiskStitku));
  sluzbyDesky().tiskStitku(TRec_Kartoteka{}, k);
  EXPECT_FALSE(HX_F_DESK04) << "the window is released after the dialog";
  ASSERT_EQ(uloh, 1);
  EXPECT_EQ(tiskarna, QStringLiteral("Zebra"));
  EXPECT_EQ(nahledu, 0);
  const QByteArray z = zpl();
  // Each label is a ZPL format of its own between ^XA and ^XZ, so 20 pairs in one job mean 20
  // labels sent together.
  EXPECT_EQ(z.count("^XA"), 20);
  EXPECT_EQ(z.count("^XZ"), 20);
  const auto r = radky();
  ASSERT_EQ(r.size(), 20);
  EXPECT_EQ(r[0].value("priJmTit").toString(), QStringLiteral("Kotouč Karel"));
  EXPECT_EQ(r[0].value("rodCis").toString(), QStringLiteral("48 03 12/123")) << "the mask's dash is no part of the number";
  EXPECT_EQ(r[0].value("diagnoza").toString(), QStringLiteral("Dg.: J06"));
  TRec_Params p{QStringLiteral("HX_F_DESK04"), QStringLiteral("pocetStitkuKotouc"), {}};
  ASSERT_TRUE(NactiParametr(p));
  EXPECT_EQ(p.paramValue, QStringLiteral("7"));
}

// 1000 rows fill sheets of four columns. With 14 lines a sheet holds 56 labels, and 1000 / 56
// gives 18 pages after rounding up. With a top margin of 12 there are 13 lines, 52 labels and 20
// pages.
TEST_F(StitkySuite, SheetTemplatesPlaceFourColumnsOfLabelsFromThePageTop) {
  struct Pripad {
    const char *soubor;
    int stran, naStrane;
    double horni;
  } pripady[] = {{"DESK04_TiskStitku_53x21_A4.hxs", 18, 56, 0}, {"DESK04_TiskStitku_53x21_n12_A4.hxs", 20, 52, 12}};
  // The rows are filled once for both templates, as preparing a report reads them without changing
  // them.
  NaplnStitky({QStringLiteral("Nováková Jana"), QStringLiteral("7856151234"), QStringLiteral("111"), {}, {}, {}}, 1000);
  for (const Pripad &p : pripady) {
    // The template is found by its file name, because its id is not known to the test. Without a
    // match the id stays null and the ASSERT on loading stops the test.
    QUuid id;
    for (const TRadekKatalogu &r : MD_TiskoveSablony())
      if (r.soubor == QLatin1String(p.soubor))
        id = r.id;
    QByteArray sablona;
    ASSERT_TRUE(NactiTiskovouSablonu(id, sablona)) << p.soubor;
    HX_F_FastRep->NastavTiskovouSablonu(sablona);
    HX_F_FastRep->FR_Report.PrepareReport(HX_F_DM_REP);
    const auto &strany = HX_F_FastRep->FR_Report.Pripravena.strany;
    ASSERT_EQ(strany.size(), p.stran) << p.soubor;
    // The name occurs once on each label, so its positions stand for the labels. They are expected
    // in printing order, from left to right and then down.
    QList<QPointF> jmena;
    for (const auto &x : strany[0].polozky)
      if (x.radky.join(QString()).contains(QStringLiteral("Nováková")))
        jmena << x.r.topLeft();
    ASSERT_EQ(jmena.size(), p.naStrane) << p.soubor;
    EXPECT_NEAR(jmena[0].x(), 4, 0.01);
    EXPECT_NEAR(jmena[0].y(), p.horni + 2, 0.01);
    // Columns are 52.5 apart and the text starts 4 from the label's edge, so the fourth name lies
    // at 3 * 52.5 + 4 = 161.5.
    EXPECT_NEAR(jmena[3].x(), 3 * 52.5 + 4, 0.01) << "the fourth label ends the first line";
    EXPECT_NEAR(jmena[4].y(), p.horni + 21 + 2, 0.01);
    // The last line follows from the count: 56 / 4 - 1 = 13 lines of 21 plus 2 gives 275, and with
    // the margin 12 + 12 * 21 + 2 = 266.
    EXPECT_NEAR(jmena.last().y(), p.horni + (p.naStrane / 4 - 1) * 21 + 2, 0.01);
  }
}

// The stored settings are unusable on purpose: the printer is not in the list and page 7 does not
// exist. The dialog must still open, on the sheet page and with no roll printer chosen.
TEST_F(StitkySuite, SheetPageFillsAThousandRowsOfItsOwnTextsIntoThePreview) {
  parametr("tiskarnaKotouc", "Odpojená");
  parametr("typStitku", "7");
  vModalnimOkne<THX_F_DESK04>(
      qApp, HX_F_DESK04, [](THX_F_DESK04 *) { return true; },
      [](THX_F_DESK04 *o) {
        EXPECT_EQ(o->PC_TypStitku->currentIndex(), 0) << "an invalid page index is ignored";
        EXPECT_EQ(o->CB_Tiskarny_Kotouc->currentIndex(), -1) << "a printer no longer installed";
        EXPECT_TRUE(o->CB_Sestava_Arch->currentText().contains(QStringLiteral("53 x 21")));
        // A picture of the page is saved only when the environment variable holds a path, so an
        // ordinary run writes no file.
        if (const QString cil = qEnvironmentVariable("HX_SNIMEK_STITKU"); !cil.isEmpty())
          o->grab().save(cil);
        o->E_PriJmTit_Arch->setText(QStringLiteral("Arch Adam"));
        o->E_PriJmTit_Kotouc->setText(QStringLiteral("Kotouč Karel"));
        o->E_Pracoviste_Arch->clear();
        o->PC_TypStitku->setCurrentIndex(1);
        if (const QString cil = qEnvironmentVariable("HX_SNIMEK_STITKU"); !cil.isEmpty())
          o->grab().save(cil + QStringLiteral(".kotouc.png"));
        // Printing follows the page shown, so the sheet has to be in front again before the print;
        // otherwise the roll would be printed.
        o->PC_TypStitku->setCurrentIndex(0);
        o->Act_Tisk->trigger();
        o->Act_Zavrit->trigger();
      });
  sluzbyDesky().tiskStitku(TRec_Kartoteka{}, TRec_KartotekaEvidence{});
  // The sheet goes to the preview and sends no raw job, the opposite of the roll.
  EXPECT_EQ(nahledu, 1);
  EXPECT_EQ(uloh, 0);
  EXPECT_EQ(HX_F_FastRep->FR_Report.Name, QStringLiteral("Tisk štítků"));
  const auto r = radky();
  ASSERT_EQ(r.size(), 1000);
  EXPECT_EQ(r[999].value("priJmTit").toString(), QStringLiteral("Arch Adam"));
  // The workplace was cleared by hand in the dialog, so the printed row must follow the field and
  // not the default text.
  EXPECT_TRUE(r[0].value("pracoviste").toString().isEmpty());
  EXPECT_TRUE(r[0].value("diagnoza").toString().isEmpty());
}

} // namespace
} // namespace hx::desk::testing

namespace hx::desk::testing {
namespace {

// The whole way from the desk's action to the dialog is tested: the patient's record is read from
// the database and the fields are expected to hold its values.
TEST_F(StitkySuite, TheDesksActionOpensTheLabelsOfTheOpenPatient) {
  THX_F_DESK01 *d = desk();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->Act_DeskTiskStitku->isEnabled());
  d->Akt_Rec_Kartoteka.id = pacientSKartou(QStringLiteral("Nováková"), QStringLiteral("Jana"), "785615");
  ASSERT_TRUE(NactiRec_Kartoteka_Id(d->Akt_Rec_Kartoteka.id, d->Akt_Rec_Kartoteka));
  d->Akt_Rec_KartotekaEvidence.dia = QStringLiteral("J06");
  // The flag has to be set by hand, because the record is put into the desk directly; without it
  // the patient's fields would stay empty.
  d->PacientOtevren = true;
  QStringList videno;
  vModalnimOkne<THX_F_DESK04>(
      qApp, HX_F_DESK04, [](THX_F_DESK04 *) { return true; },
      [&videno](THX_F_DESK04 *o) {
        // Fields of both pages are read, so the defaults are shown to reach each of them. The
        // texts are kept in a list because the dialog is gone when they are checked.
        for (QLineEdit *e : {o->E_PriJmTit_Kotouc, o->E_RodCis_Arch, o->E_KodPoj_Arch, o->E_Dia_Kotouc})
          videno << e->text();
        o->Act_Zavrit->trigger();
      });
  d->Act_DeskTiskStitku->trigger();
  ASSERT_EQ(videno.size(), 4);
  EXPECT_TRUE(videno[0].contains(QStringLiteral("Nováková")) && videno[0].contains(QStringLiteral("Jana"))) << videno[0].toStdString();
  // The field's text contains the dash of its input mask, which the stored number does not have.
  EXPECT_EQ(videno[1].remove(u'-'), d->Akt_Rec_Kartoteka.rodCis);
  EXPECT_EQ(videno[2], QStringLiteral("111"));
  EXPECT_EQ(videno[3], QStringLiteral("J06"));
}

} // namespace
} // namespace hx::desk::testing

namespace hx::desk::testing {
namespace {

// Moving a template in the manager changes the order in the sheet's list, but the chosen template
// must stay chosen. The selection therefore has to be found again by its name and not by its
// index.
TEST_F(StitkySuite, TemplateManagerOpensForThePagesKeyAndTheChoiceSurvivesItsNewOrder) {
  QStringList pred, po;
  vModalnimOkne<THX_F_DESK04>(
      qApp, HX_F_DESK04, [](THX_F_DESK04 *) { return true; },
      [&pred, &po](THX_F_DESK04 *o) {
        ASSERT_EQ(o->CB_Sestava_Arch->count(), 2);
        o->CB_Sestava_Arch->setCurrentIndex(1);
        const QString zvolena = o->CB_Sestava_Arch->currentText();
        for (int i = 0; i < o->CB_Sestava_Arch->count(); ++i)
          pred << o->CB_Sestava_Arch->itemText(i);
        // The manager opens inside the trigger below, so its callback is registered first. The
        // chosen name is captured by value and found again in the manager's own list.
        poOtevreniOkna<THX_F_FastRep01>([zvolena](THX_F_FastRep01 *m) {
          EXPECT_EQ(m->G_Sablony->rowCount(), 2) << "the sheet's templates only";
          EXPECT_FALSE(m->SE_HorniOkraj->isEnabled()) << "margins are not adjustable for labels";
          // The template chosen on the page goes first.
          for (int i = 0; i < m->MD_TiskoveSablony.size(); ++i)
            if (m->MD_TiskoveSablony[i].jmeno == zvolena)
              m->Aktualni = i;
          // The move applies to the template set as current just above and brings it to the first
          // place.
          m->Posun(-11);
          m->B_Zavrit->click();
        });
        o->Act_Sablony_Arch->trigger();
        for (int i = 0; i < o->CB_Sestava_Arch->count(); ++i)
          po << o->CB_Sestava_Arch->itemText(i);
        // The chosen template has gone from index 1 to 0, so keeping the old index would select
        // the other one.
        EXPECT_EQ(o->CB_Sestava_Arch->currentText(), zvolena) << "chosen again after the refill";
        EXPECT_EQ(o->CB_Sestava_Kotouc->count(), 1) << "the roll's choice is not touched";
        o->Act_Zavrit->trigger();
      });
  sluzbyDesky().tiskStitku(TRec_Kartoteka{}, TRec_KartotekaEvidence{});
  ASSERT_EQ(pred.size(), 2);
  EXPECT_EQ(po, (QStringList{pred[1], pred[0]}));
}

// A code picked on one page must not reach the other. The insurer is picked for the roll and the
// diagnosis for the sheet, and the matching fields of both pages are then compared.
TEST_F(StitkySuite, PickersPutTheirCodeIntoTheFieldOfTheSamePage) {
  sql("delete from CisVZP_Diagnozy");
  // The codebook has a single diagnosis, so Return in the browser can pick nothing but J069.
  sql("insert into CisVZP_Diagnozy (kod, datz, datu, naz) values ('J069', '2000-01-01', '9999-12-31', 'Akutní infekce')");
  const std::shared_ptr<void> obnova(nullptr, [puvodni = hx::prohlizece::sluzbyProhlizecu().vyberCisPoj](void *) {
    });
  // The insurer's picker is replaced by a function that returns 207 at once. No window opens for
  // it, and its button can be clicked without a callback.
  hx::prohlizece::sluzbyProhlizecu().vyberCisPoj = [](TRec_CisPoj &r) {
    r.kodpoj = QStringLiteral("207");
    return true;
  };
  QStringList videno;
  vModalnimOkne<THX_F_DESK04>(
      qApp, HX_F_DESK04, [](THX_F_DESK04 *) { return true; },
      [&videno](THX_F_DESK04 *o) {
        o->findChild<QToolButton *>(QStringLiteral("B_KodPoj_Kotouc"))->click();
        poOtevreniOkna<hx::prohlizece::TProhlizecCiselniku>([](hx::prohlizece::TProhlizecCiselniku *c) {
          // The rows may arrive after the window is shown, so Return has to wait for them; on an
          // empty list it would pick nothing.
          ASSERT_TRUE(pockej([c] { return c->Radky().pocet() > 0; }));
          QTest::keyClick(c->G_Ciselnik, Qt::Key_Return);
        });
        // The unfinished code J0 is the start of J069, and the picked code must replace it as a
        // whole.
        o->E_Dia_Arch->setText(QStringLiteral("J0"));
        o->findChild<QToolButton *>(QStringLiteral("B_Dia_Arch"))->click();
        videno << o->E_KodPoj_Kotouc->text() << o->E_KodPoj_Arch->text() << o->E_Dia_Arch->text()
               << o->E_Dia_Kotouc->text();
        o->Act_Zavrit->trigger();
      });
  TRec_KartotekaEvidence k;
  // Both pages start with I10, so the roll's unchanged value shows that the diagnosis picked for
  // the sheet stayed there.
  k.dia = QStringLiteral("I10");
  sluzbyDesky().tiskStitku(TRec_Kartoteka{}, k);
  EXPECT_EQ(videno, (QStringList{QStringLiteral("207"), QString(), QStringLiteral("J069"), QStringLiteral("I10")}));
}

} // namespace
} // namespace hx::desk::testing
