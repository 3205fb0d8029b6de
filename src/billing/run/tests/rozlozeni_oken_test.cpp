// The billing windows on a nurse's 1366 × 768 screen: every label and box whole, none drawn over another, every
// edit as wide as its field, in the wizard's steps, the invoice editor, the overviews, their filters and the
// export windows.
#include "billing/run/HX_F_DAV01.h"
#include "billing/run/HX_F_FAK01.h"
#include "billing/run/HX_F_FAK03.h"
#include "billing/run/HX_F_VYUC04.h"
#include "billing/run/HX_F_VYUC01.h"
#include "billing/run/okna_vyuctovani.h"
#include "billing/run/tests/doklad_k_vyuctovani.h"

#include "vymena_fixture.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkSpinEdit.h"
#include "ui/infra/tests/rozlozeni.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <functional>

namespace {

// Opens billing windows on a 1366 screen object and requires its layout check to return no
// findings. The helpers pruvodce and okno create a window, show it, fill it and hand back the
// form, or null when it could not be brought to that state. The forms live in global HX_F_
// pointers, made by the Vytvor_ functions and released by the Uvolni_ ones, so a test has to
// release one window before it opens the same one again. The tear-down releases whatever a failed
// test left open.
class RozlozeniOken : public hx::billing::testing::OknaVymenySuite {
protected:
  static void SetUpTestSuite() {
    OknaVymenySuite::SetUpTestSuite();
    hx::billing::RegistrujOknaVyuctovani();
  }
  void SetUp() override {
    OknaVymenySuite::SetUp();
    // A document and its rate, so that the wizard's later steps have rows to show.
    for (const char *s : {"delete from PodaniPolozky", "delete from Podani", "delete from FakturyPolozky",
                          "delete from Faktury", "delete from PojDavky", "delete from PojVykony",
                          "delete from PojDoklady", "delete from CisSazby", "delete from CisDokladyPoj",
                          "delete from CisDruhPojisteni"})
      sql(QString::fromUtf8(s));
    // Runs only after the deletes above, which empty item tables before their heads. With no
    // leftover rows the second test can count on exactly one rate.
    for (const char *s : hx::billing::testing::kDokladKVyuctovani)
      sql(QString::fromUtf8(s));
    // March 2024 is also the month of the document the second test adds, and 2024 is the year
    // pruvodce enters.
    HX_F_DM->Rec_Akt_Obdobi = {2024, 3};
  }
  void TearDown() override {
    // An ASSERT leaves the test body before its own release, so the windows are released here
    // again. After a passing test they are already gone, so these functions have to accept that.
    for (void (*uvolni)() : {&Uvolni_HX_F_VYUC01, &Uvolni_HX_F_FAK03, &Uvolni_HX_F_FAK01, &Uvolni_HX_F_FAK02,
                             &Uvolni_HX_F_DAV01, &Uvolni_HX_F_DAV02, &Uvolni_HX_F_VYUC04, &Uvolni_HX_F_VYUC07,
                             &Uvolni_HX_F_VYUC08})
      uvolni();
    OknaVymenySuite::TearDown();
  }
  // Outlives the windows it holds, which the tear-down releases.
  hx::ui::testing::Obrazovka1366 obrazovka;
  // Taken by the table rows whose dialog flag is set: HX_F_FAK02, HX_F_DAV02 and HX_F_VYUC08.
  hx::ui::testing::Obrazovka1366 obrazovkaDialogu{true};
};

/// The wizard at its step: the conditions read, then "Další" pressed until the step is reached.
TVkForm *pruvodce(hx::ui::testing::Obrazovka1366 &o, int krok) {
  // Has to come before the global pointer is read, since this call is what sets it.
  Vytvor_HX_F_VYUC01();
  THX_F_VYUC01 *f = HX_F_VYUC01;
  if (!o.zobraz(f))
    return nullptr;
  // The checkbox and the year are set after this call, so they are the last values entered before
  // the steps are walked.
  f->PodminkyVyuctovani();
  f->CB_ZpracRegDok->setChecked(false);
  f->E_Rok->setValue(2024);
  // Step 1 needs no click and step 3 needs two, because the wizard opens at step 1.
  for (int i = 1; i < krok; ++i)
    f->B_Dalsi->click();
  // If the wizard refuses a click it stays on an earlier step. The null then fails the caller's
  // ASSERT, and the wrong page is not measured under this step's name.
  return f->AktZadani == krok ? f : nullptr;
}

/// The window shown, then filled as its caller fills it.
template <class T>
TVkForm *okno(T *&f, void (*vytvor)(), hx::ui::testing::Obrazovka1366 &o, void (*naplni)(T *) = nullptr) {
  // The parameter f is a reference to the global pointer, so the line below sees the window just
  // created; a copy would still hold the old value.
  vytvor();
  if (!f || !o.zobraz(f))
    return nullptr;
  // Optional: windows opened without a filling function are measured as they stand after being
  // shown.
  if (naplni)
    naplni(f);
  return f;
}

TEST_F(RozlozeniOken, BillingWindowsFitTheScreenWithEveryControlWhole) {
  using hx::ui::testing::Obrazovka1366;
  const struct {
    const char *nazev;
    std::function<TVkForm *(Obrazovka1366 &)> otevri;
    void (*uvolni)();
    // Rows that leave this out are measured on the ordinary screen.
    bool dialog = false;
  } okna[] = {
      {"HX_F_VYUC01-1", [](Obrazovka1366 &o) { return pruvodce(o, 1); }, &Uvolni_HX_F_VYUC01},
      {"HX_F_VYUC01-2", [](Obrazovka1366 &o) { return pruvodce(o, 2); }, &Uvolni_HX_F_VYUC01},
      {"HX_F_VYUC01-3", [](Obrazovka1366 &o) { return pruvodce(o, 3); }, &Uvolni_HX_F_VYUC01},
      {"HX_F_FAK03",
       [](Obrazovka1366 &o) {
         // The plus turns the lambda into a plain function pointer. Without it the compiler could
         // not match the lambda to the template's parameter and the call would not compile.
         return okno(HX_F_FAK03, &Vytvor_HX_F_FAK03, o, +[](THX_F_FAK03 *f) { f->NovaFaktura({}, {}); });
       },
       &Uvolni_HX_F_FAK03},
      {"HX_F_FAK01",
       [](Obrazovka1366 &o) {
         return okno(HX_F_FAK01, &Vytvor_HX_F_FAK01, o, +[](THX_F_FAK01 *f) { f->ZobrazPrehled(); });
       },
       &Uvolni_HX_F_FAK01},
      {"HX_F_FAK02", [](Obrazovka1366 &o) { return okno(HX_F_FAK02, &Vytvor_HX_F_FAK02, o); }, &Uvolni_HX_F_FAK02, true},
      {"HX_F_DAV01",
       [](Obrazovka1366 &o) {
         return okno(HX_F_DAV01, &Vytvor_HX_F_DAV01, o, +[](THX_F_DAV01 *f) { f->ZobrazPrehled(); });
       },
       &Uvolni_HX_F_DAV01},
      {"HX_F_DAV02", [](Obrazovka1366 &o) { return okno(HX_F_DAV02, &Vytvor_HX_F_DAV02, o); }, &Uvolni_HX_F_DAV02, true},
      {"HX_F_VYUC04", [](Obrazovka1366 &o) { return okno(HX_F_VYUC04, &Vytvor_HX_F_VYUC04, o); }, &Uvolni_HX_F_VYUC04},
      {"HX_F_VYUC07", [](Obrazovka1366 &o) { return okno(HX_F_VYUC07, &Vytvor_HX_F_VYUC07, o); }, &Uvolni_HX_F_VYUC07},
      {"HX_F_VYUC08",
       [](Obrazovka1366 &o) {
         // The question names the file as the export would.
         return okno(HX_F_VYUC08, &Vytvor_HX_F_VYUC08, o, +[](THX_F_VYUC08 *f) {
           // Set once the window is already shown, so the label has to take a whole file path
           // within the finished layout.
           f->L_Upozorneni->setText(
               QString::fromUtf8("Pozor, exportní soubor dávek/faktur \"/home/sestra/davky/KDAVKA.111\" již existuje."));
         });
       }, &Uvolni_HX_F_VYUC08, true},
  };
  for (const auto &r : okna) {
    SCOPED_TRACE(r.nazev);
    hx::ui::testing::Obrazovka1366 &o = r.dialog ? obrazovkaDialogu : obrazovka;
    TVkForm *f = r.otevri(o);
    // Null means the window was not shown or the wizard missed its step. The loop ends here, so
    // later rows go unmeasured in that run.
    ASSERT_NE(f, nullptr);
    // The findings are joined one per line and compared with an empty text, so a failure prints
    // the whole list of them.
    EXPECT_EQ(o.nalezy(f, QString::fromLatin1(r.nazev)).join(QLatin1Char('\n')).toStdString(), std::string());
    // The next row may use the same global pointer, as the three wizard rows do, so the window
    // goes before the loop turns.
    r.uvolni();
  }
}

TEST_F(RozlozeniOken, TheRateStepSayingWhatIsLackingAndAFilledInvoiceShowEveryNameAndAmountWhole) {
  // The doctor's rate from the 17th serves the document of the 20th, not the one of the 12th.
  sql(QStringLiteral("delete from CisSazby"));
  // Valid from 17 March, so a document of 20 March finds its rate and one of 12 March does not.
  // This is what makes the wizard report a missing rate.
  sql(QStringLiteral("insert into CisSazby (kod_poj, kod_icl, datz, datu, sazBod, sazBodDoprava, typSaz, icz, pozn) values "
                     "('111', '12345678', '2024-03-17', '9999-12-31', 1.2, 2, 1, '12345000', 'Sazba lékaře')"));
  sql(QStringLiteral("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, kodpoj, cispojist, maxDat, "
                     "druhPojisteni) values (gen_random_uuid(), 2024, 3, 52, 52, '01', '12345678', '001', '111', "
                     "'7103150005', '2024-03-20', '1')"));
  TVkForm *w = pruvodce(obrazovka, 2);
  ASSERT_NE(w, nullptr);
  // The rates were emptied above, so the only row to list is the one just inserted.
  EXPECT_EQ(HX_F_VYUC01->LV_Sazby->topLevelItemCount(), 1);
  // Checked before the layout, because a hidden label would leave the measurement below without
  // its subject.
  EXPECT_TRUE(HX_F_VYUC01->L_ChybejiciSazby->isVisible());
  EXPECT_EQ(obrazovka.nalezy(w, QStringLiteral("HX_F_VYUC01-2-chybejici")).join(QLatin1Char('\n')).toStdString(),
            std::string());
  Uvolni_HX_F_VYUC01();

  // A reference into the shared data module, so the long name and address are in place before the
  // invoice window is created.
  TRec_Parametry &p = HX_F_DM->Akt_Parametry->Rec_Parametry;
  p.nazev = QString::fromUtf8("MUDr. Jana Nováková, praktický lékař pro dospělé");
  p.doplnujiciNazev = QString::fromUtf8("Poliklinika Brno-Sever");
  p.ulice = QString::fromUtf8("Bratislavská 1234/56");
  p.obec = QStringLiteral("Brno");
  TVkForm *f = okno(HX_F_FAK03, &Vytvor_HX_F_FAK03, obrazovka, +[](THX_F_FAK03 *o) {
    o->NovaFaktura({}, {});
    o->E_PlatceKodPoj->setText(QStringLiteral("111"));
    o->E_Celkem->setText(QStringLiteral("1 234,50"));
  });
  ASSERT_NE(f, nullptr);
  // An empty box fits any layout, so the payer's name must really be filled for the measurement to
  // prove something.
  EXPECT_FALSE(HX_F_FAK03->E_PlatceNaz1->text().isEmpty());
  EXPECT_EQ(obrazovka.nalezy(f, QStringLiteral("HX_F_FAK03-vyplnena")).join(QLatin1Char('\n')).toStdString(),
            std::string());
  Uvolni_HX_F_FAK03();
}

} // namespace
