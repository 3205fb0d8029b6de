// Capitation, registration documents, the insurance repair and the online registration check driven through their
// windows: defaults and refusals of the conditions, the result table and the invoicing walk, the documents built from
// the dialog, the repair's messages, and the service's states as the check window shows them.
#include "patients/register/HX_F_KAP03.h"
#include "patients/register/HX_U_KAP01.h"
#include "patients/register/HX_U_KAP02.h"
#include "patients/register/HX_U_NAPPOJ01.h"
#include "patients/register/HX_U_REG_KONB2B.h"
#include "patients/register/sluzby_registru.h"

#include "registr_fixture.h"

#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkSpinEdit.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>

namespace {

using hx::registr::testing::den;
using hx::registr::testing::edit;
using hx::registr::testing::pole;
using hx::registr::testing::spust;
using hx::registr::testing::rc;
using hx::registr::testing::vModalnimOkne;

const TDateTime Konec = TDateTime::openEnd();

// Prepares the tables and the processing period that the windows start from, and afterwards
// removes the replaced services and the windows, so that no test inherits them from another.
class OknaKapitace : public hx::registr::testing::OknaRegistruSuite {
protected:
  // The base has to run first, as it provides the database and `dm`. Rates and documents are
  // emptied because the tests count exact rows, and the doctor's `kod_icz` is set because it
  // reappears on the invoices as `poskytIcz`.
  void SetUp() override {
    OknaRegistruSuite::SetUp();
    for (const char *s : {"delete from CisSazby", "delete from PojVykony80", "delete from PojVykony", "delete from PojDoklady",
                          "update CisLekari set uvazek = 1, kod_icz = '12345000' where kod_icl = '12345678'"})
      sql(QString::fromLatin1(s));
    // The windows take their defaults from this period: year 2024 and month 5 in the capitation,
    // 1.5. to 31.5.2024 in the documents dialog.
    dm->Rec_Akt_Obdobi = {2024, 5};
    dm->Rec_CisRada_Doklady = {1000, 9999999};
  }
  // The service functions hold references to local variables of the test that set them, so they
  // must be dropped before anything can call them again. Both windows are released after each
  // test, whether or not it created them, and before the base takes down what they use.
  void TearDown() override {
    hx::registr::sluzbyRegistru().novaAutomatickaFakturaObdobi = nullptr;
    hx::registr::sluzbyRegistru().registracePojistenceB2B = nullptr;
    Uvolni_HX_F_KAP01();
    Uvolni_HX_F_KAP03();
    OknaRegistruSuite::TearDown();
  }
  /// Two patients of 111 and one of 207, registered with the doctor from 1.1.2024, born 1980.
  void registrovani() {
    for (const auto &[cislo, poj] : {std::pair{rc("800101"), "111"}, std::pair{rc("800202"), "111"}, std::pair{rc("800303"), "207"}}) {
      const qint32 p = pacient("Pacient", cislo, cislo);
      registrace(p, "001", den(1, 1, 2024), Konec, cislo, QString::fromLatin1(poj), "12345678", "0");
    }
  }
};

TEST_F(OknaKapitace, CapitationWindowComputesEachRowAndWalksTheInvoices) {
  registrovani();
  // Capitation pays accepted registrations, which have state 2, while `registrovani` stores them
  // with state 0.
  sql("update KartotekaRegistrace set stavReg = '2'");
  // The note of a rate ends up in the invoice text: 111 with its note gives "Praktik - Kapitační
  // platba", 207 without one only "Kapitační platba".
  sql("insert into CisSazby (kod_poj, datz, datu, kodReg, sazKap, pozn, typSaz) values ('111', '2020-01-01', "
      "'9999-12-31', '001', 100, 'Praktik', 2), ('207', '2020-01-01', '9999-12-31', '001', 90, null, 2)");
  Vytvor_HX_F_KAP01();
  THX_F_KAP01 *k = HX_F_KAP01;
  k->PodminkyVypoctuKapitace();
  EXPECT_EQ(k->E_Rok->value(), 2024);
  EXPECT_EQ(k->E_Mesic->value(), 5);
  EXPECT_EQ(k->E_ICP->text(), "12345678");
  EXPECT_EQ(k->CB_Registrator->currentText().left(3), "001") << "the registrator of the document IČP's doctor";
  EXPECT_FALSE(k->E_CilDavek->isEnabled()) << "no automatic export";

  k->Act_Vyfakturovat->trigger();
  EXPECT_EQ(texty("Fakturace kapitace"), QStringList{"Před fakturací kapitace je nutné provést výpočet."});
  // The month edit has to let 13 through, because the refusal is expected from the processing
  // action and not from the edit.
  k->E_Mesic->setValue(13);
  k->Act_Zpracovat->trigger();
  EXPECT_EQ(odpovedi.zpravy.back().text, "Chybně zadaný měsíc zpracování!");

  k->E_Mesic->setValue(5);
  k->Act_Zpracovat->trigger();
  // A reference into the model, not a copy: the marks checked after the invoicing are those the
  // walk left, and the amount cleared at the end reaches the model through it.
  QList<hx::registr::TRadekKapitace> &radky = k->MD_Pojistovny->radky();
  ASSERT_EQ(radky.size(), 2);
  EXPECT_EQ(radky.at(0).kodPoj, "111");
  EXPECT_EQ(radky.at(0).vysledek.pacientuPojistovna, 2);
  EXPECT_TRUE(radky.at(0).vyfakturovat);
  // The cell shows the amount in Czech format with two decimals, so the expected text is built
  // with the same locale and not with the system's.
  const QModelIndex celkem = k->MD_Pojistovny->index(0, hx::registr::ModelKapitace::Celkem);
  EXPECT_EQ(celkem.data().toString(), QLocale(QLocale::Czech).toString(radky.at(0).vysledek.vyseKapitace.toDouble(), 'f', 2));

  // The first invoice fails: before the second the walk asks whether to stop.
  QList<TRec_Faktury> faktury;
  int pokus = 0;
  // Stands in for the creation of an invoice. `pokus` grows only in the return, so the export
  // numbers expected are 1 and 2; the first call returns false as a failure, the second true.
  hx::registr::sluzbyRegistru().novaAutomatickaFakturaObdobi =
      [&](TRec_Faktury &f, const TRec_FakturyPolozky &kap, const hx::registr::THX_F_FAK03_Nastaveni &n,
          const TRec_FakturyPolozky &) {
        EXPECT_EQ(kap.kcBDph, f.celkem);
        EXPECT_EQ(kap.druhUhrady, "2");
        EXPECT_EQ(n.CisloExportu, pokus + 1);
        faktury << f;
        return ++pokus > 1;
      };
  // A single answer is queued because a single question is expected: it comes after the failed 111
  // and before 207. No means that the walk goes on, hence two invoices.
  odpovedi.odpovedi = {QMessageBox::No};
  k->Act_Vyfakturovat->trigger();
  EXPECT_EQ(texty("Přerušení fakturace"), QStringList{"Přerušit fakturaci kapitace?"});
  ASSERT_EQ(faktury.size(), 2);
  EXPECT_EQ(faktury.at(0).typFak, 2);
  EXPECT_EQ(faktury.at(0).platceKodPoj, "111");
  EXPECT_EQ(faktury.at(0).poskytPoznamka, "Praktik - Kapitační platba");
  EXPECT_EQ(faktury.at(0).poskytIcz, "12345000");
  EXPECT_EQ(faktury.at(1).poskytPoznamka, "Kapitační platba");
  EXPECT_TRUE(radky.at(0).vyfakturovat) << "the failed one stays marked";
  // A successful invoice clears its mark, so the marks left show what still has to be invoiced.
  EXPECT_FALSE(radky.at(1).vyfakturovat);

  // A row without an amount cannot be marked.
  radky[1].vysledek.vyseKapitace = Currency();
  // The row is unmarked here, so the switch would mark it if the zero amount did not prevent that.
  k->MD_Pojistovny->prepni(1);
  EXPECT_FALSE(radky.at(1).vyfakturovat);
}

TEST_F(OknaKapitace, RegistrationDocumentsFromTheDialogAndTheDateOrderIsChecked) {
  registrovani();
  Vytvor_HX_F_KAP03();
  THX_F_KAP03 *d = HX_F_KAP03;
  d->PodminkySestaveniDokladu();
  EXPECT_EQ(d->E_DatumOd->Datum(), den(1, 5, 2024));
  EXPECT_EQ(d->E_DatumDo->Datum(), den(31, 5, 2024));
  EXPECT_TRUE(d->CB_Nevyzadane->isChecked());
  EXPECT_FALSE(d->CB_Prijate->isChecked() || d->CB_Vyzadane->isChecked() || d->CB_Zamitnute->isChecked());
  // The start is one day after the end. The same day in both edits is allowed, as the next run
  // with 1.1.2024 twice shows.
  d->E_DatumOd->setDatum(den(2, 1, 2024));
  d->E_DatumDo->setDatum(den(1, 1, 2024));
  d->Act_Vytvorit->trigger();
  EXPECT_EQ(odpovedi.zpravy.back().text, "Datum do musí být větší nebo roven datumu od!");
  // The single day chosen is the one on which all three registrations begin, so the run finds each
  // of them.
  d->E_DatumOd->setDatum(den(1, 1, 2024));
  // The refusal from the run before must go, or the check for silence would find it.
  odpovedi.zpravy.clear();
  d->Act_Vytvorit->trigger();
  EXPECT_TRUE(odpovedi.zpravy.empty()) << "the dialog builds silently";
  // Documents are made per insurer: the two patients of 111 share one and the patient of 207 gets
  // another. All three registrations move to state 1 and carry a document number.
  EXPECT_EQ(pocet("select count(*) from PojDoklady where typdok = '80'"), 2);
  EXPECT_EQ(pocet("select count(*) from KartotekaRegistrace where stavReg = '1' and cisDok is not null"), 3);
  EXPECT_TRUE(d->isVisible()) << "the dialog stays for another run";
}

TEST_F(OknaKapitace, InsuranceRepairRefusesMonthsInReverseAndTellsWhatItDid) {
  const QString A = rc("800101");
  const qint32 a = pacient("Dvořák", "Jan", A);
  pojisteni(a, den(1, 1, 2020), Konec, A, "207");
  // The document of May 2024 names insurer 111, while the patient has been with 207 since 2020.
  // This is the one error the repair has to find.
  sql("insert into PojDoklady (id, pacId, rok, mesic, dokl, maxDat, cispojist, kodpoj, druhPojisteni) values "
      "(gen_random_uuid(), ?, 2024, 5, 1, '2024-05-10', ?, '111', '1')",
      {a, A});
  Vytvor_HX_F_NAPPOJ01();
  THX_F_NAPPOJ01 *n = HX_F_NAPPOJ01;
  const QString titulek = QStringLiteral("Náprava informací o pojištění individuálních dokladů");
  // The steps are handed over before `NapravaPojisteni` is called, because they must run while its
  // modal window is open. The last one closes the window and lets the call return.
  vModalnimOkne<THX_F_NAPPOJ01>(casovace.get(), HX_F_NAPPOJ01, [](THX_F_NAPPOJ01 *) { return true; }, [&](THX_F_NAPPOJ01 *o) {
    EXPECT_EQ(o->E_Rok->value(), 2024);
    o->E_MesicOd->setValue(5);
    o->E_MesicDo->setValue(4);
    o->Act_ZpracovaniChyb->trigger();
    EXPECT_EQ(odpovedi.zpravy.back().text, "Měsíc do musí být větší nebo roven měsíci od!");
    // After the refusal the window is still in its entry mode, so the months can be corrected and
    // the action started again.
    EXPECT_EQ(o->AktRezim, THX_F_NAPPOJ01::RezimZadani);
    o->E_MesicDo->setValue(5);
    o->Act_ZpracovaniChyb->trigger();
    // The second run finds nothing, because the first has already changed the document to 207.
    // This gives the second of the two messages compared below.
    o->Act_ZpracovaniChyb->trigger();
    o->Act_Konec->trigger();
  });
  n->NapravaPojisteni();
  // `TearDown` does not release this window, so the test does it itself.
  Uvolni_HX_F_NAPPOJ01();
  EXPECT_EQ(texty(titulek),
            (QStringList{"Náprava informací o pojištění u jednotlivých individuálních dokladů bylo provedeno.\n\nCelkem byl "
                         "upraven 1 individuální doklad.",
                         "Mezi individuálními doklady nebyl nalezen žádný s chybnými informacemi o pojištění."}));
  EXPECT_EQ(hodnota("select kodpoj from PojDoklady").toString(), "207");
}

TEST_F(OknaKapitace, OnlineRegistrationCheckShowsTheRegistrationsOfTheFunctionAndTheStatesMessages) {
  TRec_Kartoteka p;
  p.rodCis = rc("800101");
  QStringList dotazy;
  QList<hx::registr::TOdpovedRegistraceB2B> odpovediSluzby;
  // Stands in for the online service: it notes each question as number/function/day and hands out
  // the queued answers in order. With an empty queue it answers -1, the technical error, however
  // often it is asked.
  hx::registr::sluzbyRegistru().registracePojistenceB2B = [&](const QString &cislo, const QString &odb, const QDate &den,
                                                             hx::ciselniky::TChybaB2B &) {
    dotazy << cislo + "/" + odb + "/" + den.toString("d.M.yyyy");
    const hx::registr::TOdpovedRegistraceB2B o = odpovediSluzby.isEmpty() ? hx::registr::TOdpovedRegistraceB2B{"-1", {}}
                                                                          : odpovediSluzby.takeFirst();
    return std::optional<hx::registr::TOdpovedRegistraceB2B>(o);
  };
  hx::registr::TRegistraceB2B prakticky{"12345000", "12345678", "Ordinace", "Zdravotní středisko", "111", "VZP", "001",
                                        "Všeobecné praktické lékařství", QDate(2020, 1, 5), QDate(2020, 1, 1), QDate(9999, 12, 31)};
  hx::registr::TRegistraceB2B zubni = prakticky;
  zubni.kodOdb = "014";
  // The dentist's registration comes first on purpose: a window that simply showed the first item
  // would fail the check for 001.
  odpovediSluzby << hx::registr::TOdpovedRegistraceB2B{"1", {zubni, prakticky}};
  // The window makes its first check by itself, started by `TimerShow`. The steps wait until the
  // timer has stopped, so that the list already holds the first answer.
  vModalnimOkne<THX_F_REG_KONB2B>(casovace.get(), HX_F_REG_KONB2B, [](THX_F_REG_KONB2B *o) { return !o->TimerShow->isActive(); },
                                  [&](THX_F_REG_KONB2B *o) {
                                    EXPECT_EQ(o->G_Registrace->count(), 1) << "only the chosen function's registration";
                                    EXPECT_TRUE(o->G_Registrace->item(0)->text().startsWith("Odbornost: 001"));
                                    // Without a function every registration of the patient.
                                    o->CB_Registratori->setCurrentIndex(-1);
                                    // State 9 brings registrations just as state 1 does, and the
                                    // window has to list them too.
                                    odpovediSluzby << hx::registr::TOdpovedRegistraceB2B{"9", {zubni, prakticky}};
                                    o->Act_KontrolaReg->trigger();
                                    EXPECT_EQ(o->G_Registrace->count(), 2);
                                    // The technical error is asked again, six calls in all, then told.
                                    odpovedi.zpravy.clear();
                                    // The queue is empty by now, so each of the repeated calls
                                    // gets -1. The list must end up empty and not keep the two
                                    // registrations of the previous answer.
                                    o->Act_KontrolaReg->trigger();
                                    EXPECT_EQ(o->G_Registrace->count(), 0);
                                    o->Act_Konec->trigger();
                                  });
  hx::registr::sluzbyRegistru().kontrolaRegistraci(p);
  const QString dnes = QDate::currentDate().toString("d.M.yyyy");
  // One call on opening, one without a function and six for the technical error make 8. The test
  // stops here if the count differs, as the next lines read the questions by index.
  ASSERT_EQ(dotazy.size(), 8);
  EXPECT_EQ(dotazy.at(0), p.rodCis + "/001/" + dnes);
  // Without a function the middle part is empty: the service is asked for all functions, not for
  // the one chosen before.
  EXPECT_EQ(dotazy.at(1), p.rodCis + "//" + dnes);
  EXPECT_EQ(odpovedi.zpravy.back().text,
            "Během kontroly registrace došlo na straně portálu VZP B2B k technické chybě (stavVyrizeniPozadavku = -1).");

  // Not found: the message names the number and the day; a function the service does not know is not asked.
  odpovediSluzby = {hx::registr::TOdpovedRegistraceB2B{"0", {}}};
  QList<hx::registr::TRegistraceB2B> tabulka;
  EXPECT_FALSE(hx::registr::KontrolaRegistracePojistenceB2B(p, "001", tabulka, QDate(2024, 3, 5)));
  EXPECT_EQ(odpovedi.zpravy.back().text, "Registrace pojištěnce nebyla nalezena.\n\nRČ: " + p.rodCis + "\nDatum: 05.03.2024");
  // The list is emptied so that the check below sees only questions asked for function 999, and
  // there must be none.
  dotazy.clear();
  EXPECT_FALSE(hx::registr::KontrolaRegistracePojistenceB2B(p, "999", tabulka, QDate(2024, 3, 5)));
  EXPECT_TRUE(dotazy.isEmpty());
}

} // namespace
