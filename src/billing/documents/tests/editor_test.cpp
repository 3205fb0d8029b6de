// The document editor driven by its control names: every type created, saved, reloaded, corrected, re-billed and
// cancelled; the line being typed kept by the document's save; the refusals of a billed document.
#include "billing/documents/HX_U_DESK142.h"
#include "billing/documents/HX_U_DOKPOJ01.h"

#include "patients/register/tests/registr_fixture.h"
#include "ui/infra/VkDBGrid.h"
#include "core/data/HX_F_Ciselnik.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/sluzby.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeWidget>

#include "billing/documents/tests/modalni.h"

#include <gtest/gtest.h>

#include <functional>

using namespace hx::doklady;

namespace {

class EditorSuite : public hx::registr::testing::RegistrSuite {
protected:
  void SetUp() override {
    RegistrSuite::SetUp();
    if (HasFatalFailure())
      return;
    for (const char *t : {"PojDoklady", "PojDoklady12", "PojDoklady14", "PojDoklady34", "PojDoklady36", "PojVykony",
                          "PojVykony05", "PojVykony36", "PojVykony80", "PojLeciva", "PojDiagnozy", "PojNahrady"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    dm->Rec_CisRada_Doklady = {1000, 9999999};
    pacId = pacient(QStringLiteral("Dvořáková"), QStringLiteral("Jana"), hx::registr::testing::rc("805512"), QStringLiteral("111"));
    sql(QStringLiteral("insert into KartotekaPojisteni (pacId, datz, cisPojist, kodPoj, pojisteni, druhPojisteni) values "
                       "(?, '2000-01-01', ?, '111', '1', '1')"),
        {pacId, hx::registr::testing::rc("805512")});
    zpravy.clear();
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.titulek;
      return odpoved;
    };
    editor = std::make_unique<THX_F_DOKPOJ01>();
    editor->FrameCreate(nullptr);
    editor->SetFunkcnostKarta();
    TRec_Kartoteka k{};
    k.id = pacId;
    k.kodPoj = QStringLiteral("111");
    k.rodCis = hx::registr::testing::rc("805512");
    editor->SetAkt_Rec_Kartoteka(k);
    editor->PacientOtevren = true;
    editor->resize(1300, 700);
    editor->show();
    // As its host shows it: until then no action of it answers.
    editor->AktivaceDOKPOJ();
  }
  void TearDown() override {
    hx::ui::odpovedZpravy() = nullptr;
    if (editor)
      editor->FrameDestroy();
    editor.reset();
    RegistrSuite::TearDown();
  }

  QLineEdit *box(const QString &nazev) {
    auto *e = editor->findChild<QLineEdit *>(nazev);
    EXPECT_TRUE(e) << nazev.toStdString();
    return e;
  }
  /// Types into a box that the mode must have made editable.
  void napis(const QString &nazev, const QString &text) {
    QLineEdit *e = box(nazev);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->isReadOnly()) << nazev.toStdString() << " is read-only";
    e->setText(text);
  }
  bool akce(const char *nazev) {
    auto *a = editor->findChild<QAction *>(QString::fromLatin1(nazev));
    EXPECT_TRUE(a) << nazev;
    if (!a || !a->isEnabled())
      return false;
    a->trigger();
    return true;
  }

  std::unique_ptr<THX_F_DOKPOJ01> editor;
  qint32 pacId = 0;
  QStringList zpravy;
  QMessageBox::StandardButton odpoved = QMessageBox::Yes;
};

QString kodProTyp(const QString &t) {
  if (t == "34" || t == "36")
    return QStringLiteral("31");
  if (t == "12" || t == "14")
    return QStringLiteral("0012345");
  return QStringLiteral("01021");
}

} // namespace

TEST_F(EditorSuite, KazdyTypSeZalozUloziNacteOpraviPreuctujeAZrusi) {
  for (const QString &t : typyEditoru()) {
    SCOPED_TRACE(t.toStdString());
    editor->NovyDoklad(t);
    ASSERT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu);
    EXPECT_TRUE(box("E_Dokl" + t)->isReadOnly());
    napis("E_ICP" + t, QStringLiteral("12345678"));
    if (typDokladu(t)->hlavniDiagnoza)
      napis("E_Dia" + t, QStringLiteral("J06"));
    // The lines of a transport order take the transport date, the aid lines the date of issue.
    const bool datumZeZahlavi = t == "34" || t == "12" || t == "14";
    if (t == "34")
      napis("E_DatTrans34", QStringLiteral("02.03.2026"));
    if (t == "36") // the trips take the header's transport code
      napis("E_KodDop36", QStringLiteral("31"));
    if (t == "12" || t == "14")
      napis("E_DatVyd" + t, QStringLiteral("02.03.2026"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
    // The saved header of a new document goes straight on to its first line.
    ASSERT_GE(editor->AktRezim(), RezimUpravaRadkyVykonu);
    EXPECT_FALSE(editor->Dostupnost().ulozeniDokladu) << "the first line of a new document";
    if (t == "36")
      EXPECT_EQ(box("E_RKod36")->text(), QStringLiteral("31"));
    else if (t != "80")
      napis("E_RKod" + t, kodProTyp(t));
    if (datumZeZahlavi)
      EXPECT_EQ(box("E_RDat" + t)->text(), QStringLiteral("02.03.2026"));
    else
      napis("E_RDat" + t, QStringLiteral("02.03.2026"));
    // Saving the document keeps the line being typed.
    editor->UlozeniDokladu();
    ASSERT_EQ(editor->AktRezim(), RezimProhlizeniDokladu);
    ASSERT_FALSE(editor->ZmenaDokladu_InProgress());
    const TRec_PojDoklady h = editor->Doklad().hlavicka;
    EXPECT_GE(h.dokl, 1000);
    EXPECT_EQ(pocet("select count(*) from PojDoklady where rok = 2026 and dokl = ? and typdok = ?", {h.dokl, t}), 1);
    EXPECT_EQ(h.mesic, 3);
    const QString radky = t == "12" || t == "14" ? QStringLiteral("select count(*) from PojLeciva where rok = 2026 and dokl = ? "
                                                                  "and datLec = '2026-03-02' and id not in (select "
                                                                  "indSkupinaLecId from PojDoklady14)")
                                                 : QStringLiteral("select count(*) from PojVykony where rok = 2026 and dokl = ? "
                                                                  "and datVyk = '2026-03-02'");
    EXPECT_EQ(pocet(radky, {h.dokl}), 1);

    // Reloaded, it shows what was typed.
    ASSERT_TRUE(editor->DetailDoklad(h));
    EXPECT_EQ(box("E_ICP" + t)->text(), QStringLiteral("12345678"));
    EXPECT_EQ(box("E_Dokl" + t)->text(), QString::number(h.dokl));
    if (typDokladu(t)->hlavniDiagnoza)
      EXPECT_EQ(box("E_Dia" + t)->text(), QStringLiteral("J06"));
    if (t != "80")
      EXPECT_EQ(box("E_RKod" + t)->text(), kodProTyp(t));

    // Corrected: header edit, another doctor, saved.
    ASSERT_TRUE(akce("Act_Pojistovna_OpravaZahlavi"));
    napis("E_ICP" + t, QStringLiteral("87654321"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniDok"));
    EXPECT_EQ(hodnota("select icp from PojDoklady where id = ?", {h.id.toString(QUuid::WithoutBraces)}).toString(),
              QStringLiteral("87654321"));

    // Billed: changes are refused, re-billing makes a new document that invalidates the billed one.
    sql("update PojDoklady set davka = 1 where id = ?", {h.id.toString(QUuid::WithoutBraces)});
    ASSERT_TRUE(editor->DetailDoklad(h));
    zpravy.clear();
    akce("Act_Pojistovna_OpravaZahlavi");
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Změna uzavřeného dokladu")});
    EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu);
    ASSERT_TRUE(akce("Act_Pojistovna_PreuctovaniDok"));
    ASSERT_TRUE(editor->NovyDoklad_InProgress());
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniDok"));
    const TRec_PojDoklady kopie = editor->Doklad().hlavicka;
    EXPECT_NE(kopie.dokl, h.dokl);
    EXPECT_EQ(pocet("select count(*) from PojDoklady where id = ? and neplatny = 1", {h.id.toString(QUuid::WithoutBraces)}), 1);

    // Cancelled: the copy loses its lines and is deleted.
    ASSERT_TRUE(editor->DetailDoklad(kopie));
    for (int k = 0; k < 3 && (editor->Dostupnost().vykony.zruseni || editor->Dostupnost().pomucky.zruseni); ++k)
      ASSERT_TRUE(akce("Act_Pojistovna_ZruseniRadkuV"));
    ASSERT_FALSE(editor->Dostupnost().vykony.zruseni || editor->Dostupnost().pomucky.zruseni);
    zpravy.clear();
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniDok"));
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Prázdný doklad")});
    EXPECT_EQ(pocet("select count(*) from PojDoklady where id = ?", {kopie.id.toString(QUuid::WithoutBraces)}), 0);
    EXPECT_FALSE(editor->ZmenaDokladu_InProgress());
  }
}

TEST_F(EditorSuite, DokladLecivBezVykonuSeNeulozi) {
  editor->NovyDoklad(QStringLiteral("01"));
  napis("E_ICP01", QStringLiteral("12345678"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekV"));
  ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekL"));
  napis("E_RKod03", QStringLiteral("0000123"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuL"));
  zpravy.clear();
  EXPECT_FALSE(editor->UlozeniDokladu());
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Prázdný doklad výkonů")});
  EXPECT_EQ(pocet("select count(*) from PojDoklady"), 0);
  EXPECT_TRUE(editor->ZmenaDokladu_InProgress()) << "the document stays open with its drug line";

  // Going back asks; No keeps the document, Yes drops it.
  odpoved = QMessageBox::No;
  EXPECT_FALSE(editor->ZpetDoklad());
  EXPECT_TRUE(editor->ZmenaDokladu_InProgress());
  odpoved = QMessageBox::Yes;
  EXPECT_TRUE(editor->ZpetDoklad());
  EXPECT_FALSE(editor->ZmenaDokladu_InProgress());
}

TEST_F(EditorSuite, ZmenuUlozenehoDokladuDrziZamekHlavicky) {
  editor->NovyDoklad(QStringLiteral("06"));
  napis("E_ICP06", QStringLiteral("12345678"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  napis("E_RKod06", QStringLiteral("01021"));
  ASSERT_TRUE(editor->UlozeniDokladu());
  const TRec_PojDoklady h = editor->Doklad().hlavicka;
  ASSERT_TRUE(akce("Act_Pojistovna_OpravaZahlavi"));
  // Another workstation cannot take the header while it is changed here.
  QSqlDatabase jina = database().open(QStringLiteral("jina-stanice"));
  {
    hx::data::Transakce tx(jina);
    QSqlRecord r;
    EXPECT_THROW(hx::data::zamkniRadek(jina, "PojDoklady", "id", h.id.toString(QUuid::WithoutBraces), r), EHX_Databaze);
  }
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetZahlavi"));
  ASSERT_TRUE(editor->ZpetDoklad());
  {
    hx::data::Transakce tx(jina);
    QSqlRecord r;
    EXPECT_TRUE(hx::data::zamkniRadek(jina, "PojDoklady", "id", h.id.toString(QUuid::WithoutBraces), r));
  }
  jina.close();
  jina = {};
  QSqlDatabase::removeDatabase(QStringLiteral("jina-stanice"));
}

namespace {

TEST_F(EditorSuite, ZruseniZEditoruChcePravoOtazkuAZamek) {
  editor->NovyDoklad(QStringLiteral("01"));
  napis("E_ICP01", QStringLiteral("12345678"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  napis("E_RKod01", QStringLiteral("01021"));
  ASSERT_TRUE(editor->UlozeniDokladu());
  const auto pocet = [](const char *tabulka) {
    QSqlQuery q = sql(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka)));
    q.next();
    return q.value(0).toInt();
  };
  const auto dokladu = [&] { return pocet("PojDoklady"); };
  ASSERT_EQ(dokladu(), 1);
  QStringList chyby;
  dmopr->zobrazChybu = [&](const QString &titulek, const QString &) { chyby << titulek; };

  dmopr->nekontrolovat = false; // the test user holds no rights
  zpravy.clear();
  EXPECT_FALSE(editor->ZruseniDokladu());
  EXPECT_EQ(chyby, QStringList{QStringLiteral("Zrušení dokladu pro pojišťovnu")});
  EXPECT_TRUE(zpravy.isEmpty()); // refused before the question
  EXPECT_EQ(dokladu(), 1);

  dmopr->nekontrolovat = true;
  odpoved = QMessageBox::No;
  EXPECT_FALSE(editor->ZruseniDokladu());
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Zrušení dokladu pro pojišťovnu")});
  EXPECT_FALSE(editor->ZmenaDokladu_InProgress());
  EXPECT_EQ(dokladu(), 1);

  TRec_PojDoklady zobrazeny{};
  editor->ParentObject_ZobrazDoklady = [&](const TRec_PojDoklady &h) { zobrazeny = h; };
  odpoved = QMessageBox::Yes;
  const QUuid id = editor->Doklad().hlavicka.id;
  EXPECT_TRUE(editor->ZruseniDokladu());
  EXPECT_EQ(zobrazeny.id, id);
  EXPECT_EQ(dokladu(), 0);
  EXPECT_EQ(pocet("PojVykony"), 0);
  EXPECT_EQ(editor->AktRezim(), hx::doklady::RezimProhlizeniDokladu);
}

} // namespace

namespace {

TEST_F(EditorSuite, ZalozeniBezPojisteniNeboCislaZustaneVProhlizeni) {
  sql(QStringLiteral("update KartotekaPojisteni set datu = '2001-01-01'"));
  editor->NovyDoklad(QStringLiteral("01"));
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Pojištění pacienta")});
  EXPECT_FALSE(editor->NovyDoklad_InProgress());
  EXPECT_EQ(editor->AktRezim(), hx::doklady::RezimProhlizeniDokladu);

  sql(QStringLiteral("update KartotekaPojisteni set datu = null"));
  dm->Rec_CisRada_Doklady = {10, 9};
  zpravy.clear();
  editor->NovyDoklad(QStringLiteral("01"));
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Přidělení čísla dokladu")});
  EXPECT_FALSE(editor->ZmenaDokladu_InProgress());

  // With both, the header carries the insurance and the first number of the series.
  dm->Rec_CisRada_Doklady = {1000, 9999999};
  editor->NovyDoklad(QStringLiteral("01"));
  ASSERT_TRUE(editor->NovyDoklad_InProgress());
  EXPECT_EQ(editor->Doklad().hlavicka.dokl, 1000);
  EXPECT_EQ(editor->Doklad().hlavicka.kodpoj, "111");
  EXPECT_EQ(editor->Doklad().hlavicka.druhPojisteni, "1");
}

} // namespace

using hx::doklady::testing::azSeUkaze;

TEST_F(EditorSuite, SeznamyMaskyAVelkaPismenaZahlavi) {
  editor->NovyDoklad(QStringLiteral("01"));
  ASSERT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu);
  auto *charakter = editor->findChild<QComboBox *>(QStringLiteral("CB_CharDok01"));
  ASSERT_TRUE(charakter);
  EXPECT_EQ(charakter->currentText(), QStringLiteral("P - Původní")) << "a first issue is the item P";
  const QString rc = hx::registr::testing::rc("805512");
  EXPECT_EQ(box("E_CisPojist01")->text(), rc.left(6) + QLatin1Char('-') + rc.mid(6)) << "the insured number with its dash";
  charakter->setCurrentIndex(1);
  napis("E_ICP01", QStringLiteral("12345678"));
  QLineEdit *dia = box("E_Dia01");
  QTest::keyClicks(dia, QStringLiteral("j06"));
  EXPECT_EQ(dia->text(), QStringLiteral("J06")) << "typed in upper case";
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  EXPECT_EQ(editor->Doklad().hlavicka.charDok, QStringLiteral("2")) << "the item O is a corrective document";
  EXPECT_EQ(editor->Doklad().hlavicka.cispojist, rc) << "stored without the dash";
  EXPECT_EQ(editor->Doklad().hlavicka.dia, QStringLiteral("J06"));
  EXPECT_TRUE(editor->ZpetDoklad());
}

TEST_F(EditorSuite, NahradaRadkuJednouVolbouJenDoUpravovanehoPole) {
  THX_F_Ciselnik nahrady;
  nahrady.Add(QStringLiteral("K1"), QStringLiteral("Náhrada 1"));
  nahrady.Add(QStringLiteral("K2"), QStringLiteral("Náhrada 2"));
  hx::ui::sluzbyShellu().ciselnik = [&nahrady](const QString &n) {
    return n == QLatin1String("CisAktNahrady") ? &nahrady : nullptr;
  };
  auto *nah = editor->findChild<TVkComboEdit *>(QStringLiteral("E_RNah05"));
  ASSERT_TRUE(nah);
  nah->StiskniTlacitko(); // read-only outside a line edit: no picker, nothing changes
  EXPECT_TRUE(nah->text().isEmpty());

  editor->NovyDoklad(QStringLiteral("05"));
  napis("E_ICP05", QStringLiteral("12345678"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyVykonu);
  ASSERT_FALSE(nah->isReadOnly());
  nah->setText(QStringLiteral("K1"));
  azSeUkaze<THX_F_DESK142>(editor.get(), [](THX_F_DESK142 *d) {
    ASSERT_EQ(d->LV_Nahrady->topLevelItem(0)->checkState(0), Qt::Checked) << "preselected with the box's code";
    d->LV_Nahrady->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(d->LV_Nahrady->topLevelItem(0)->checkState(0), Qt::Unchecked) << "a single choice";
    d->findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
  });
  nah->StiskniTlacitko();
  EXPECT_EQ(nah->text(), QStringLiteral("K2"));
  hx::ui::sluzbyShellu().ciselnik = nullptr;
  EXPECT_TRUE(editor->ZpetDoklad());
}

TEST_F(EditorSuite, CasyZaskrtnutiAOstatniDiagnozyZahlavi) {
  editor->NovyDoklad(QStringLiteral("34"));
  ASSERT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu);
  napis("E_Odjezd34", QStringLiteral("08:15"));
  napis("E_Prijezd34", QStringLiteral("8x"));
  auto *doprovod = editor->findChild<QCheckBox *>(QStringLiteral("CB_Doprovod34"));
  ASSERT_TRUE(doprovod && doprovod->isEnabled());
  doprovod->setChecked(true);
  napis("E_ODia134", QString());
  napis("E_ODia234", QStringLiteral("i10"));
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_DOKLADU"); !cil.isEmpty()) {
    editor->resize(1366, 700);
    if (auto *s = qobject_cast<QSplitter *>(editor->P_MainDoplnky->parentWidget()))
      s->setSizes({1066, 300});
    editor->grab().save(cil + QStringLiteral("-editor34.png"));
  }
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  const TRec_PojDoklady34 &h = editor->Doklad().hlavicka34;
  EXPECT_EQ(h.odjezd.toTime(), QTime(8, 15));
  EXPECT_TRUE(h.prijezd.isNull()) << "a text that is no time is 0";
  EXPECT_TRUE(h.doprovod);
  EXPECT_EQ(editor->Doklad().ostatniDiagnozy, QStringList{"I10"}) << "an empty box between closes up";
  EXPECT_FALSE(doprovod->isEnabled()) << "held outside the header edit";
  EXPECT_TRUE(editor->ZpetDoklad());

  editor->NovyDoklad(QStringLiteral("01"));
  napis("E_ODia101", QStringLiteral("J06"));
  napis("E_ODia301", QStringLiteral("K29"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  EXPECT_EQ(editor->Doklad().ostatniDiagnozy, (QStringList{"J06", "K29"}));
  EXPECT_EQ(box("E_ODia201")->text(), QStringLiteral("K29")) << "shown again in list order";
  EXPECT_TRUE(box("E_ODia301")->text().isEmpty());
  EXPECT_TRUE(editor->ZpetDoklad());
}

TEST_F(EditorSuite, UrazovaDiagnozaPridaVazanouDiagnozuJednou) {
  dm->Rec_Param_DokPoj.VazbaDiaS = true;
  dm->Rec_Param_DokPoj.VazbaDiaSDia = QStringLiteral("X59");
  editor->NovyDoklad(QStringLiteral("01"));
  napis("E_ODia101", QStringLiteral("J06"));
  napis("E_Dia01", QStringLiteral("s52"));
  Q_EMIT box("E_Dia01")->editingFinished();
  EXPECT_EQ(box("E_ODia201")->text(), QStringLiteral("X59")) << "into the first empty box";
  napis("E_ODia201", QStringLiteral("x59"));
  Q_EMIT box("E_Dia01")->editingFinished();
  EXPECT_TRUE(box("E_ODia301")->text().isEmpty()) << "a diagnosis already there is not added again";
  napis("E_Dia01", QStringLiteral("J20"));
  napis("E_ODia201", QString());
  Q_EMIT box("E_Dia01")->editingFinished();
  EXPECT_TRUE(box("E_ODia201")->text().isEmpty()) << "only an injury";
  EXPECT_TRUE(editor->ZpetDoklad());
  dm->Rec_Param_DokPoj = {};
}
