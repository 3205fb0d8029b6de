// The document editor driven by its control names: every type created, saved, reloaded, corrected, re-billed and
// cancelled; the line being typed kept by the document's save; the refusals of a billed document.
#include "billing/documents/HX_U_DESK142.h"
#include "billing/documents/HX_U_DOKPOJ01.h"
#include "billing/documents/prehled_dokladu.h"

#include "ui/session/vybery.h"

#include "billing/documents/tests/kontroly_fixture.h"
#include "ui/infra/VkDBGrid.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/session/HX_LOGAPP.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkForm.h"
#include "ui/infra/sluzby.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "billing/documents/tests/modalni.h"
#include "ui/infra/tests/rozlozeni.h"
#include "ui/infra/tests/ui_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

using namespace hx::doklady;

namespace {

class EditorSuite : public hx::doklady::testing::KontrolySuite {
protected:
  void SetUp() override {
    KontrolySuite::SetUp();
    if (HasFatalFailure())
      return;
    for (const char *t : {"PojDoklady", "PojDoklady12", "PojDoklady14", "PojDoklady34", "PojDoklady36", "PojVykony",
                          "PojVykony05", "PojVykony36", "PojVykony80", "PojLeciva", "PojDiagnozy", "PojNahrady"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    dm->Rec_CisRada_Doklady = {1000, 9999999};
    // The doctor's cost centre of the workplace, which the header takes (the box is not typed into).
    dm->Rec_Param_DokPoj.Stredisko = QStringLiteral("S1");
    pacId = pacient(QStringLiteral("Dvořáková"), QStringLiteral("Jana"), hx::registr::testing::rc("805512"), QStringLiteral("111"));
    sql(QStringLiteral("insert into KartotekaPojisteni (pacId, datz, cisPojist, kodPoj, pojisteni, druhPojisteni) values "
                       "(?, '2000-01-01', ?, '111', '1', '1')"),
        {pacId, hx::registr::testing::rc("805512")});
    zpravy.clear();
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.titulek;
      texty << z.text;
      return odpoved;
    };
    editor = std::make_unique<THX_F_DOKPOJ01>();
    editor->FrameCreate(nullptr);
    editor->SetFunkcnostKarta();
    sql(QStringLiteral("delete from CisZadatele"));
    sql(QStringLiteral("insert into CisZadatele (kod_icl, datz, datu, naz, kod_odb, kod_var) values ('11112222', "
                       "'2000-01-01', '9999-12-31', 'MUDr. Žádající', '001', 'S1')"));
    TRec_Kartoteka k{};
    k.id = pacId;
    k.prijmeni = QStringLiteral("Dvořáková");
    k.jmeno = QStringLiteral("Jana");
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
    if (HasFailure())
      std::cerr << "texty: " << texty.join(QStringLiteral(" | ")).toStdString() << "\n";
    hx::ui::odpovedZpravy() = nullptr;
    if (editor)
      editor->FrameDestroy();
    editor.reset();
    KontrolySuite::TearDown();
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
  /// Types into a box when the type has it and the mode lets it be typed into.
  void vypln(const QString &nazev, const QString &text) {
    if (auto *e = editor->findChild<QLineEdit *>(nazev); e && !e->isReadOnly())
      e->setText(text);
    else if (auto *cb = editor->findChild<QComboBox *>(nazev); cb && cb->isEnabled())
      cb->setCurrentIndex(cb->findText(text + QStringLiteral(" - "), Qt::MatchStartsWith));
  }
  /// A header of the type that passes the header checks over the suite's codebooks.
  void vyplnZahlavi(const QString &t) {
    vypln("E_ICP" + t, QStringLiteral("22223333"));
    vypln("E_Odb" + t, QStringLiteral("001"));
    vypln("E_Stred" + t, QStringLiteral("S1"));
    vypln("E_Dia" + t, QStringLiteral("J069"));
    if (t == "06" || t == "12" || t == "14" || t == "34") {
      vypln("E_ICPZad" + t, QStringLiteral("11112222"));
      vypln("E_OdbZad" + t, QStringLiteral("001"));
      vypln("E_DatZad" + t, QStringLiteral("01.03.2026"));
    }
    vypln("CB_Uhrada" + t, QStringLiteral("I"));
    vypln("E_DatVyd" + t, QStringLiteral("02.03.2026"));
    vypln("E_IndSkupina14", QStringLiteral("0000004"));
    const char *const pole34[][2] = {{"E_OdkudUlice34", "Dlouhá 5"}, {"E_OdkudObec34", "Brno"}, {"E_OdkudPsc34", "60200"},
                                     {"E_KamUlice34", "Krátká 1"},  {"E_KamObec34", "Brno"},   {"E_KamPsc34", "60300"},
                                     {"E_Spz34", "1B2 3456"},       {"E_Odjezd34", "08:00"},  {"E_Prijezd34", "08:30"},
                                     {"E_DatTrans34", "02.03.2026"}};
    if (t == "34")
      for (const auto &p : pole34)
        vypln(QString::fromLatin1(p[0]), QString::fromUtf8(p[1]));
    vypln("E_KodDop36", QStringLiteral("31"));
  }
  bool akce(const char *nazev) {
    auto *a = editor->findChild<QAction *>(QString::fromLatin1(nazev));
    EXPECT_TRUE(a) << nazev;
    if (!a || !a->isEnabled())
      return false;
    a->trigger();
    return true;
  }

  /// A new ambulatory document whose header, typed as a user types its IČP, is saved; the first line is open.
  void ulozeneZahlavi01() {
    editor->NovyDoklad(QStringLiteral("01"));
    vyplnZahlavi(QStringLiteral("01"));
    napis("E_ICP01", QStringLiteral("22223333"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  }

  /// A new document of the type with its header saved, in the line the header's save starts; with `leky` the
  /// first drug line after one procedure.
  void novyRadek(const QString &t, bool leky = false) {
    editor->NovyDoklad(t);
    vyplnZahlavi(t);
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
    ASSERT_GE(editor->AktRezim(), RezimUpravaRadkyVykonu);
    if (!leky)
      return;
    napis("E_RDat" + t, QStringLiteral("02.03.2026"));
    napis("E_RKod" + t, QStringLiteral("01021"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
    ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekV"));
    ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekL"));
    ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyLeciva);
  }
  /// Tabs on from the box until a button has the focus.
  static QPushButton *tabemNaTlacitko(QWidget *od) {
    od->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 12 && QApplication::focusWidget(); ++i) {
      if (auto *b = qobject_cast<QPushButton *>(QApplication::focusWidget()))
        return b;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return nullptr;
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
    return QStringLiteral("0000004");
  return QStringLiteral("01021");
}

} // namespace

TEST_F(EditorSuite, KazdyTypSeZalozUloziNacteOpraviPreuctujeAZrusi) {
  for (const QString &t : typyEditoru()) {
    SCOPED_TRACE(t.toStdString());
    editor->NovyDoklad(t);
    ASSERT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu);
    EXPECT_TRUE(box("E_Dokl" + t)->isReadOnly());
    vyplnZahlavi(t);
    napis("E_ICP" + t, QStringLiteral("22223333"));
    if (typDokladu(t)->hlavniDiagnoza)
      napis("E_Dia" + t, QStringLiteral("J069"));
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
    vypln("E_RDia" + t, QStringLiteral("J069"));
    const char *const adresa36[][2] = {{"E_ROdkudUlice36", "Dlouhá 5"}, {"E_ROdkudObec36", "Brno"}, {"E_ROdkudPsc36", "60200"},
                                       {"E_RCilUlice36", "Krátká 1"},  {"E_RCilObec36", "Brno"},   {"E_RCilPsc36", "60300"}};
    if (t == "36")
      for (const auto &p : adresa36)
        vypln(QString::fromLatin1(p[0]), QString::fromUtf8(p[1]));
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
    EXPECT_EQ(box("E_ICP" + t)->text(), QStringLiteral("22223333"));
    EXPECT_EQ(box("E_Dokl" + t)->text(), QString::number(h.dokl));
    if (typDokladu(t)->hlavniDiagnoza)
      EXPECT_EQ(box("E_Dia" + t)->text(), QStringLiteral("J069"));
    if (t != "80")
      EXPECT_EQ(box("E_RKod" + t)->text(), kodProTyp(t));

    // Corrected: header edit, another doctor, saved.
    ASSERT_TRUE(akce("Act_Pojistovna_OpravaZahlavi"));
    napis("E_ICP" + t, QStringLiteral("44445555"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniDok"));
    EXPECT_EQ(hodnota("select icp from PojDoklady where id = ?", {h.id.toString(QUuid::WithoutBraces)}).toString(),
              QStringLiteral("44445555"));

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
  ASSERT_NO_FATAL_FAILURE(ulozeneZahlavi01());
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekV"));
  ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekL"));
  napis("E_RKod03", QStringLiteral("0000001"));
  napis("E_RMno03", QStringLiteral("1"));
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
  vyplnZahlavi(QStringLiteral("06"));
  napis("E_ICP06", QStringLiteral("22223333"));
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
  ASSERT_NO_FATAL_FAILURE(ulozeneZahlavi01());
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
  EXPECT_FALSE(editor->findChild<QPushButton *>(QStringLiteral("B_UlozZahlavi01"))->isEnabled())
      << "no header to save, no button that would do nothing";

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
  EXPECT_TRUE(editor->findChild<QPushButton *>(QStringLiteral("B_UlozZahlavi01"))->isEnabled());
  EXPECT_EQ(editor->Doklad().hlavicka.dokl, 1000);
  EXPECT_EQ(editor->Doklad().hlavicka.kodpoj, "111");
  EXPECT_EQ(editor->Doklad().hlavicka.druhPojisteni, "1");
}

} // namespace

namespace {

TEST_F(EditorSuite, SouvislePorizovaniRadkuAzKLimitu) {
  odpoved = QMessageBox::No;
  editor->NovyDoklad(QStringLiteral("34"));
  vyplnZahlavi(QStringLiteral("34"));
  // HX_SNIMEK_OKEN=<folder>: a picture of the transport order's header, to look at its boxes.
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
    editor->grab().save(cil + QStringLiteral("/DOKPOJ01-34-zahlavi.png"));
  napis("E_ICP34", QStringLiteral("22223333"));
  napis("E_DatTrans34", QStringLiteral("02.03.2026"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  napis("E_RKod34", QStringLiteral("31"));
  zpravy.clear();
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyVykonu) << i;
    // The next line starts with the saved line's values.
    EXPECT_EQ(box("E_RKod34")->text(), QStringLiteral("31")) << i;
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
  }
  // Saving the fifth line starts a sixth, which the limit of the transport order refuses.
  ASSERT_EQ(zpravy, QStringList{QStringLiteral("Nový výkon")});
  EXPECT_TRUE(texty.first().contains(QStringLiteral("maximální počet výkonů (5) na dokladu.")));
  EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu);
  EXPECT_EQ(editor->Doklad().vykony->pocet(), 5);
  EXPECT_TRUE(editor->ZmenaDokladu_InProgress());
  EXPECT_EQ(editor->Doklad().vykony->radek(0).value("datVyk").toDateTime().date(), QDate(2026, 3, 2));

  // Yes saves the order and goes on with a copy of it.
  odpoved = QMessageBox::Yes;
  const qint32 ulozeny = editor->Doklad().hlavicka.dokl;
  ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekV"));
  EXPECT_EQ(pocet("select count(*) from PojVykony where rok = 2026 and dokl = ?", {ulozeny}), 5);
  EXPECT_TRUE(editor->NovyDoklad_InProgress());
  EXPECT_EQ(editor->Akt_TypDok(), QStringLiteral("34"));
  EXPECT_NE(editor->Doklad().hlavicka.dokl, ulozeny);
  EXPECT_TRUE(editor->Doklad().vykony->prazdna());
}

TEST_F(EditorSuite, VazebneKodyPriUlozeniAOpraveRadku) {
  // The suite's other tests run in any order on the same database: the rule binds a code only this test writes.
  sql(QStringLiteral("delete from CisVykonyVazby"));
  sql(QStringLiteral("insert into CisVZP_Vykony (kod, datz, datu, naz, bod, ubo, pma) values ('09511', '2000-01-01', "
                     "'9999-12-31', 'Vázající výkon', 10, 0, 0) on conflict do nothing"));
  sql(QStringLiteral("insert into CisVykonyVazby (id, kodVykZum, vazebnyKodVykZum, mnozstvi) values (?, '09511', '09543', 1)"),
      {QUuid::createUuid().toString(QUuid::WithoutBraces)});
  ASSERT_NO_FATAL_FAILURE(ulozeneZahlavi01());
  napis("E_RDat01", QStringLiteral("02.03.2026"));
  napis("E_RKod01", QStringLiteral("09511"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekV"));
  const TPametovaTabulka *t = editor->Doklad().vykony;
  const auto kody = [t] {
    QStringList k;
    for (int i = 0; i < t->pocet(); ++i)
      k << t->radek(i).value("kod").toString() + ":" + t->radek(i).value("pocet").toString();
    return k;
  };
  ASSERT_EQ(kody(), (QStringList{"09511:1", "09543:1"}));
  // The corrected line keeps its code and day: its bound line is not added again.
  editor->G_Vykony->setCurrentIndex(t->index(0, 0));
  ASSERT_TRUE(akce("Act_Pojistovna_OpravaRadkuV"));
  napis("E_RPocet01", QStringLiteral("2"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
  EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu);
  EXPECT_EQ(kody(), (QStringList{"09511:2", "09543:1"}));
  ASSERT_TRUE(editor->UlozeniDokladu());
  EXPECT_EQ(pocet("select count(*) from PojVykony where kod = '09543'"), 1);
}

} // namespace

namespace {

TEST_F(EditorSuite, OznaceniAZneplatneniRadkuVyuctovanehoDokladu) {
  ASSERT_NO_FATAL_FAILURE(ulozeneZahlavi01());
  napis("E_RKod01", QStringLiteral("01021"));
  ASSERT_TRUE(editor->UlozeniDokladu());
  const TRec_PojDoklady h = editor->Doklad().hlavicka;
  ASSERT_TRUE(editor->DetailDoklad(h));
  editor->G_Vykony->setCurrentIndex(editor->Doklad().vykony->index(0, 0));

  // Not billed yet: the actions stay off, and the routines refuse with their boxes.
  EXPECT_FALSE(editor->findChild<QAction *>("Act_Pojistovna_OznaceniRadkuV")->isEnabled());
  zpravy.clear();
  editor->OznaceniRadku(DruhRadku::Vykony);
  editor->ZneplatneniRadku(DruhRadku::Vykony);
  editor->ZahajPreuctovaniDokladu();
  EXPECT_EQ(zpravy, (QStringList{"Označování řádků individuálního dokladu", "Zneplatnění řádek individuálního dokladu",
                                 "Přeúčtování individuálního dokladu"}));
  EXPECT_FALSE(editor->Doklad().vykony->radek(0).value("ozn").toBool());

  sql("update PojDoklady set davka = 7 where id = ?", {h.id.toString(QUuid::WithoutBraces)});
  ASSERT_TRUE(editor->DetailDoklad(h));
  editor->G_Vykony->setCurrentIndex(editor->Doklad().vykony->index(0, 0));
  EXPECT_FALSE(editor->findChild<QAction *>("Act_Pojistovna_PreuctovaniRad")->isEnabled());
  ASSERT_TRUE(akce("Act_Pojistovna_OznaceniRadkuV"));
  EXPECT_TRUE(editor->findChild<QAction *>("Act_Pojistovna_PreuctovaniRad")->isEnabled());
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
    editor->grab().save(cil + QStringLiteral("/DOKPOJ01-oznaceni.png"));
  ASSERT_TRUE(akce("Act_Pojistovna_ZruseniOznaceniVsechRadekV"));
  EXPECT_FALSE(editor->findChild<QAction *>("Act_Pojistovna_PreuctovaniRad")->isEnabled());

  // Invalidation is stored at once, and toggles back to NULL.
  const QString id = editor->Doklad().vykony->radek(0).value("id").toUuid().toString(QUuid::WithoutBraces);
  ASSERT_TRUE(akce("Act_Pojistovna_ZneplatneniRadkuV"));
  EXPECT_EQ(hodnota("select neplatny from PojVykony where id = ?", {id}).toInt(), 1);
  EXPECT_TRUE(editor->Doklad().vykony->radek(0).value("neplatny").toBool());
  ASSERT_TRUE(akce("Act_Pojistovna_ZneplatneniRadkuV"));
  EXPECT_TRUE(hodnota("select neplatny from PojVykony where id = ?", {id}).isNull());

  // Without the rights the refusals name them.
  QStringList chyby;
  dmopr->zobrazChybu = [&](const QString &titulek, const QString &) { chyby << titulek; };
  dmopr->nekontrolovat = false;
  editor->OznaceniRadku(DruhRadku::Vykony);
  editor->ZneplatneniRadku(DruhRadku::Vykony);
  EXPECT_EQ(chyby, (QStringList{"Přeúčtování dokladů, řádek dokladů", "Zneplatňování řádek dokladů"}));
  EXPECT_FALSE(editor->Doklad().vykony->radek(0).value("ozn").toBool());
}

} // namespace

namespace {

TEST_F(EditorSuite, ZadatelPodleJmenaEnterem) {
  sql(QStringLiteral("insert into CisZadatele (kod_icl, datz, datu, naz, kod_odb, kod_var) values ('33334444', '2000-01-01', "
                     "'9999-12-31', 'O''Brien Jan', '001', 'S1'), ('55556666', '2000-01-01', '9999-12-31', 'Novák Petr', "
                     "'001', 'S1'), ('55557777', '2000-01-01', '9999-12-31', 'Novák Pavel', '001', 'S1')"));
  QStringList hledano;
  hx::session::sluzbyVyberu().VyberCisZad = [&](TRec_CisZad &r) {
    hledano << r.kod_icl;
    r.kod_icl = QStringLiteral("55557777");
    return true;
  };
  editor->NovyDoklad(QStringLiteral("06"));
  QLineEdit *e = box("E_ICPZad06");
  // One name begins so, an apostrophe included: its IČP is written in.
  e->setText(QStringLiteral("O'Bri"));
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_EQ(e->text(), QStringLiteral("33334444"));
  // Two names: the picker opens with the typed name.
  e->setText(QStringLiteral("Novák"));
  QTest::keyClick(e, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return hledano == QStringList{QStringLiteral("Novák")}; }));
  EXPECT_EQ(e->text(), QStringLiteral("55557777"));
  // Digits are an IČP typed as a code: no search.
  e->setText(QStringLiteral("1111"));
  QTest::keyClick(e, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(hledano.size(), 1);
  EXPECT_EQ(e->text(), QStringLiteral("1111"));
  hx::session::sluzbyVyberu().VyberCisZad = nullptr;
}

} // namespace

namespace {

TEST_F(EditorSuite, DalsiDokladPrevezmeRozsireniPredchozihoDokladu) {
  // The standalone window's next document starts from the previous main document as stored, its extension row
  // included: the transport code of a 36, who pays on a 12 or 14.
  struct Pripad {
    const char *typ, *tabulka, *sloupec, *hodnota;
  };
  const Pripad pripady[] = {{"36", "PojDoklady36", "kodDop", "33"},
                            {"12", "PojDoklady12", "uhrada", "P"},
                            {"14", "PojDoklady14", "uhrada", "P"}};
  editor->SetFunkcnostSamostatnyDoklad();
  qint32 dokl = 4400;
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.typ);
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ++dokl;
    sql(QStringLiteral("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, kodpoj, stred) values "
                       "(?, 2026, 3, ?, ?, ?, '22223333', '111', 'S1')"),
        {id, dokl, dokl, QString::fromLatin1(p.typ)});
    // The indication group's line of a 14 is not needed here, only its key.
    sql(QStringLiteral("insert into %1 (id, dokId, %2%3) values (?, ?, ?%4)")
            .arg(QLatin1String(p.tabulka), QLatin1String(p.sloupec), QLatin1String(p.typ == QLatin1String("14") ? ", indSkupinaLecId" : ""),
                 QLatin1String(p.typ == QLatin1String("14") ? ", gen_random_uuid()" : "")),
        {QUuid::createUuid().toString(QUuid::WithoutBraces), id, QString::fromLatin1(p.hodnota)});
    TRec_PojDoklady h{};
    ASSERT_TRUE(NactiHlavniDoklad(db(), 2026, dokl, h));
    h.typdok = QString::fromLatin1(p.typ);
    editor->ZalozDoklad(hx::desk::ZalozDokladDalsiDoklad, h);
    ASSERT_TRUE(editor->ZmenaDokladu_InProgress());
    const TDokladEditoru &d = editor->Doklad();
    const QString prevzato = p.typ == QLatin1String("36")   ? d.hlavicka36.kodDop
                             : p.typ == QLatin1String("12") ? d.hlavicka12.uhrada
                                                            : d.hlavicka14.uhrada;
    EXPECT_EQ(prevzato, QString::fromLatin1(p.hodnota));
    odpoved = QMessageBox::Yes;
    ASSERT_TRUE(editor->ZpetDoklad());
  }
}

TEST_F(EditorSuite, DevitimistneCisloPoOpusteniPoleVyplniPojistovnu) {
  // In the standalone window a 9-digit insured number is looked up once the user leaves the box; the insurer of
  // the person found replaces the one that a 10-digit number typed before had filled in.
  const qint32 starsi = pacient(QStringLiteral("Nováková"), QStringLiteral("Marie"), QStringLiteral("505101000"), QStringLiteral("211"));
  sql(QStringLiteral("insert into KartotekaPojisteni (pacId, datz, cisPojist, kodPoj, pojisteni, druhPojisteni) values "
                     "(?, '2000-01-01', '505101000', '211', '7', '1')"),
      {starsi});
  editor->SetFunkcnostSamostatnyDoklad();
  TRec_PojDoklady h{};
  h.typdok = QStringLiteral("01");
  editor->ZalozDoklad(0, h);
  ASSERT_TRUE(editor->ZmenaDokladu_InProgress());
  QLineEdit *cislo = box(QStringLiteral("E_CisPojist01"));
  ASSERT_TRUE(cislo);
  QFocusEvent vstup(QEvent::FocusIn), odchod(QEvent::FocusOut);
  QApplication::sendEvent(cislo, &vstup);
  cislo->setText(hx::registr::testing::rc("805512"));
  EXPECT_EQ(box(QStringLiteral("E_KodPoj01"))->text(), QStringLiteral("111"));
  cislo->setText(QStringLiteral("505101000"));
  QApplication::sendEvent(cislo, &odchod);
  EXPECT_EQ(editor->Doklad().hlavicka.pacId, starsi);
  EXPECT_EQ(box(QStringLiteral("E_KodPoj01"))->text(), QStringLiteral("211"));
  EXPECT_EQ(editor->Doklad().hlavicka.kodPojisteni, QStringLiteral("7")) << "the insurance code of the period found";
}

TEST_F(EditorSuite, DatumNarozeniZDokladuVSamostatnemOkne) {
  // The document names a child; the desk's patient, an adult, is somebody else.
  const QString dite = hx::registr::testing::rc("160315");
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  sql(QStringLiteral("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, kodpoj, cispojist) values "
                     "(?, 2026, 3, 4321, 4321, '14', '22223333', '111', ?)"),
      {id, dite});
  TRec_PojDoklady h{};
  h.id = QUuid::fromString(id);
  h.rok = 2026;
  h.dokl = h.ldoklpo = 4321;
  h.typdok = QStringLiteral("14");
  ASSERT_TRUE(editor->DetailDoklad(h));
  EXPECT_EQ(editor->UrciDatNar().toDate(), QDate(1980, 5, 12)) << "on the desk, the desk's patient";
  editor->SetFunkcnostSamostatnyDoklad();
  EXPECT_EQ(editor->UrciDatNar().toDate(), QDate(2016, 3, 15)) << "in the standalone window, the document's";
}

} // namespace

namespace {

TEST_F(EditorSuite, PosunVMrizceUkazeRadek) {
  editor->NovyDoklad(QStringLiteral("01"));
  vyplnZahlavi(QStringLiteral("01"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  napis("E_RDat01", QStringLiteral("02.03.2026"));
  napis("E_RKod01", QStringLiteral("01021"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
  napis("E_RDat01", QStringLiteral("03.03.2026"));
  napis("E_RKod01", QStringLiteral("09543"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekV"));
  const TPametovaTabulka *t = editor->Doklad().vykony;
  ASSERT_EQ(t->pocet(), 2);
  editor->G_Vykony->setCurrentIndex(t->index(0, 0));
  EXPECT_EQ(box("E_RKod01")->text(), QStringLiteral("01021"));
  editor->G_Vykony->setCurrentIndex(t->index(1, 0));
  EXPECT_EQ(box("E_RKod01")->text(), QStringLiteral("09543"));
  EXPECT_EQ(box("E_RDat01")->text(), QStringLiteral("03.03.2026"));
}

} // namespace

namespace {

TEST_F(EditorSuite, RegulacniPoplatekVObdobiPoplatku) {
  // Items of codes of their own: the price list of the template database stays as it is.
  sql(QStringLiteral("insert into Cenik (id, typ, kod, regPopl, datz, datu, naz) values (?, 'V', 'R9001', 1, '2000-01-01', "
                     "'9999-12-31', 'Regulační poplatek'), (?, 'V', 'R9002', 0, '2000-01-01', '9999-12-31', 'Vyšetření')"),
      {QUuid::createUuid().toString(QUuid::WithoutBraces), QUuid::createUuid().toString(QUuid::WithoutBraces)});
  dm->Rec_Param_Ucty.AutomatickyZakladatRegulacniPoplatky = true;
  QStringList zaznamenane;
  editor->ParentObject_ZaznamenejRegulacniPoplatek = [&](const TRec_PojDoklady &, const TRec_PojVykony &v, const TRec_Cenik &c) {
    zaznamenane << v.datVyk.toDate().toString(Qt::ISODate) + " " + c.kod;
    return true;
  };
  const auto radek = [](const char *kod, int rok, int mesic, int den) {
    TRec_PojVykony v{};
    v.kod = QString::fromLatin1(kod);
    v.datVyk = TDateTime::fromDate(rok, mesic, den);
    return v;
  };
  zpravy.clear();
  for (const TRec_PojVykony &v : {radek("R9001", 2014, 12, 31), radek("R9001", 2015, 1, 1), radek("R9001", 2007, 12, 31),
                                  radek("R9001", 2008, 1, 1), radek("R9002", 2010, 6, 1)})
    editor->ZpracujRegulacniVykony(TRec_PojDoklady{}, v);
  EXPECT_EQ(zaznamenane, (QStringList{"2014-12-31 R9001", "2008-01-01 R9001"}));
  EXPECT_EQ(zpravy, (QStringList{"Regulační poplatek", "Regulační poplatek"}));
  // The standalone window records no fee.
  editor->SetFunkcnostSamostatnyDoklad();
  editor->ZpracujRegulacniVykony(TRec_PojDoklady{}, radek("R9001", 2014, 12, 31));
  EXPECT_EQ(zaznamenane.size(), 2);
  dm->Rec_Param_Ucty.AutomatickyZakladatRegulacniPoplatky = false;
}

} // namespace

namespace {

TEST_F(EditorSuite, DokladyLecivPodNovymCislem) {
  dm->Rec_Param_DokPoj.ViceDokladuLeciv = true;
  editor->NovyDoklad(QStringLiteral("01"));
  vyplnZahlavi(QStringLiteral("01"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  napis("E_RDat01", QStringLiteral("02.03.2026"));
  napis("E_RKod01", QStringLiteral("01021"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekV"));
  const auto lecivo = [&] {
    napis("E_RDat03", QStringLiteral("02.03.2026"));
    napis("E_RKod03", QStringLiteral("0000001"));
    napis("E_RMno03", QStringLiteral("1"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuL"));
    // The next line goes on without the question, on the same drug document.
    ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyLeciva);
    ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekL"));
  };
  // The first drug line takes a number above the document's own.
  zpravy.clear();
  ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekL"));
  EXPECT_TRUE(zpravy.isEmpty());
  lecivo();
  const TPametovaTabulka *t = editor->Doklad().leciva;
  ASSERT_EQ(t->pocet(), 1);
  const qint32 prvni = t->radek(0).value("dokl").toInt();
  EXPECT_GT(prvni, editor->Doklad().hlavicka.dokl);

  odpoved = QMessageBox::Cancel;
  ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekL"));
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Nový doklad léčiv")});
  EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu);
  odpoved = QMessageBox::Yes;
  ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekL"));
  lecivo();
  odpoved = QMessageBox::No;
  editor->G_Leciva->setCurrentIndex(t->index(0, 0));
  ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekL"));
  lecivo();
  ASSERT_EQ(t->pocet(), 3);
  QList<qint32> cisla;
  for (int i = 0; i < t->pocet(); ++i)
    cisla << t->radek(i).value("dokl").toInt();
  EXPECT_EQ(cisla.count(prvni), 2);
  EXPECT_EQ(cisla.last(), prvni + 1) << "the new drug document's lines follow the first one's";
  // Each drug document's number shows on its first line only.
  EXPECT_EQ(t->radek(0).value("dokLec").toInt(), prvni);
  EXPECT_TRUE(t->radek(1).value("dokLec").isNull());
  dm->Rec_Param_DokPoj.ViceDokladuLeciv = false;
}

} // namespace

using hx::doklady::testing::azSeUkaze;

TEST_F(EditorSuite, VstupNaUlozeniZahlavi14UrciNeuctovani) {
  editor->NovyDoklad(QStringLiteral("14"));
  vyplnZahlavi(QStringLiteral("14"));
  auto *cb = editor->findChild<QCheckBox *>(QStringLiteral("CB_IndSkupinaNeuctovat14"));
  auto *b = editor->findChild<QPushButton *>(QStringLiteral("B_UlozZahlavi14"));
  ASSERT_TRUE(cb && b);
  cb->setChecked(false);
  hx::ui::testing::zobrazAktivni(editor.get());
  b->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(b->hasFocus());
  // No aid of group "S" yet: the group is not billed, and only the box says so, as the focus arrives.
  EXPECT_TRUE(cb->isChecked());
  EXPECT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu);
}

TEST_F(EditorSuite, SeznamyMaskyAVelkaPismenaZahlavi) {
  editor->NovyDoklad(QStringLiteral("01"));
  ASSERT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu);
  vyplnZahlavi(QStringLiteral("01"));
  auto *charakter = editor->findChild<QComboBox *>(QStringLiteral("CB_CharDok01"));
  ASSERT_TRUE(charakter);
  EXPECT_EQ(charakter->currentText(), QStringLiteral("P - Původní")) << "a first issue is the item P";
  const QString rc = hx::registr::testing::rc("805512");
  EXPECT_EQ(box("E_CisPojist01")->text(), rc.left(6) + QLatin1Char('-') + rc.mid(6)) << "the insured number with its dash";
  charakter->setCurrentIndex(1);
  QLineEdit *dia = box("E_Dia01");
  dia->clear();
  QTest::keyClicks(dia, QStringLiteral("j069"));
  EXPECT_EQ(dia->text(), QStringLiteral("J069")) << "typed in upper case";
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  EXPECT_EQ(editor->Doklad().hlavicka.charDok, QStringLiteral("2")) << "the item O is a corrective document";
  EXPECT_EQ(editor->Doklad().hlavicka.cispojist, rc) << "stored without the dash";
  EXPECT_EQ(editor->Doklad().hlavicka.dia, QStringLiteral("J069"));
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
  vyplnZahlavi(QStringLiteral("05"));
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
  // The other diagnoses here are three-character codes.
  dm->Rec_Param_DokPoj.KontrolaDia5 = false;
  editor->NovyDoklad(QStringLiteral("34"));
  ASSERT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu);
  vyplnZahlavi(QStringLiteral("34"));
  sql(QStringLiteral("insert into CisVZP_Diagnozy (kod, datz, datu, zna, naz) values ('I10', '2000-01-01', '9999-12-31', '', "
                     "'Hypertenze'), ('K29', '2000-01-01', '9999-12-31', '', 'Gastritida')"));
  napis("E_Odjezd34", QStringLiteral("08:15"));
  napis("E_Prijezd34", QStringLiteral("8x"));
  auto *doprovod = editor->findChild<QCheckBox *>(QStringLiteral("CB_Doprovod34"));
  ASSERT_TRUE(doprovod && doprovod->isEnabled());
  doprovod->setChecked(true);
  napis("E_ODia134", QString());
  napis("E_ODia234", QStringLiteral("i10"));
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty()) {
    editor->resize(1366, 700);
    if (auto *s = qobject_cast<QSplitter *>(editor->P_MainDoplnky->parentWidget()))
      s->setSizes({1066, 300});
    editor->grab().save(cil + QStringLiteral("/DOKPOJ01-34.png"));
  }
  texty.clear();
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  EXPECT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu) << "a text that is no time is 0, which the header refuses";
  EXPECT_TRUE(texty.contains(QStringLiteral("Čas příjezdu musí být vyplněný!"))) << "a text that is no time is 0";
  napis("E_Prijezd34", QStringLiteral("08:40"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  const TRec_PojDoklady34 &h = editor->Doklad().hlavicka34;
  EXPECT_EQ(h.odjezd.toTime(), QTime(8, 15));
  EXPECT_EQ(h.prijezd.toTime(), QTime(8, 40));
  EXPECT_TRUE(h.doprovod);
  EXPECT_EQ(editor->Doklad().ostatniDiagnozy, QStringList{"I10"}) << "an empty box between closes up";
  EXPECT_FALSE(doprovod->isEnabled()) << "held outside the header edit";
  EXPECT_TRUE(editor->ZpetDoklad());

  editor->NovyDoklad(QStringLiteral("01"));
  vyplnZahlavi(QStringLiteral("01"));
  napis("E_ODia101", QStringLiteral("J069"));
  napis("E_ODia301", QStringLiteral("K29"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  EXPECT_EQ(editor->Doklad().ostatniDiagnozy, (QStringList{"J069", "K29"}));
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

namespace {

TEST_F(EditorSuite, VstupNaUlozeniRadkuDoplniCenuZCiselniku) {
  hx::ui::testing::zobrazAktivni(editor.get());
  struct Pripad {
    const char *typ, *radky, *tlacitko, *kod, *cena, *konecna;
  };
  const Pripad pripady[] = {{"01", "03", "BitBtn9", "0000001", "160.00", ""},
                            {"01s", "03s", "BitBtn7", "0000005", "198.00", ""},
                            {"12", "12", "BitBtn28", "0000004", "10.00", ""},
                            {"14", "14", "BitBtn27", "0000004", "10.00", "12.00"}};
  for (const Pripad &p : pripady) {
    for (const bool vlastni : {false, true}) {
      SCOPED_TRACE(std::string(p.tlacitko) + (vlastni ? " own prices" : ""));
      dm->Rec_Param_DokPoj.VlastniCenyLeciv = vlastni;
      const QString l = QString::fromLatin1(p.radky);
      novyRadek(QString::fromLatin1(p.typ), l != QLatin1String(p.typ));
      napis("E_RKod" + l, QString::fromLatin1(p.kod));
      if (l.startsWith(QLatin1String("03")))
        napis("E_RMno" + l, QStringLiteral("2"));
      QLineEdit *cena = box("E_RCena" + l);
      if (vlastni) {
        // The user's price typed after the price box proposed the codebook's stays when the save is entered.
        cena->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return cena->text() == QLatin1String(p.cena); })) << cena->text().toStdString();
        cena->setText(QStringLiteral("777"));
        QTest::keyClick(cena, Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(p.tlacitko));
        EXPECT_EQ(cena->text(), QStringLiteral("777"));
      } else {
        // The price box is the program's: the save button fills it as the focus reaches it.
        cena->clear();
        if (l == QLatin1String("14"))
          box("E_RKonecnaCena14")->clear();
        QPushButton *b = tabemNaTlacitko(box("E_RKod" + l));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->objectName(), QString::fromLatin1(p.tlacitko));
        EXPECT_EQ(cena->text(), QString::fromLatin1(p.cena));
        if (l == QLatin1String("14"))
          EXPECT_EQ(box("E_RKonecnaCena14")->text(), QString::fromLatin1(p.konecna));
      }
      EXPECT_TRUE(editor->ZpetDoklad());
    }
  }
  dm->Rec_Param_DokPoj = {};
}

} // namespace

namespace {

TEST_F(EditorSuite, VstupNaUlozeniJizdyDoplniSmluvniCastku) {
  // A transport code priced per unit by the contracted rate: 3 units of 250.
  sql(QStringLiteral("insert into CisVZP_Doprava (kod, datz, datu, naz, bod, cen, vakm, smsaz, smpau, smpmn) values ('33', "
                     "'2000-01-01', '9999-12-31', 'Za jednotku', 0, 0, '1', 'A', 'N', 'N')"));
  sql(QStringLiteral("insert into CisSazbyDop (id, datz, datu, kodPoj, icp, stred, kodDop, smBody, smCena) values (?, "
                     "'2000-01-01', '9999-12-31', '111', '22223333', 'S1', '33', 0, 250)"),
      {QUuid::createUuid().toString(QUuid::WithoutBraces)});
  hx::ui::testing::zobrazAktivni(editor.get());
  editor->NovyDoklad(QStringLiteral("36"));
  vyplnZahlavi(QStringLiteral("36"));
  napis("E_KodDop36", QStringLiteral("33"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyVykonu);
  const char *const radek[][2] = {{"E_RDat36", "02.03.2026"},     {"E_RDia36", "J069"},       {"E_ROdkudUlice36", "Dlouhá 5"},
                                  {"E_ROdkudObec36", "Brno"},       {"E_ROdkudPsc36", "60200"}, {"E_RCilUlice36", "Krátká 1"},
                                  {"E_RCilObec36", "Brno"},         {"E_RCilPsc36", "60300"},   {"E_RPocet36", "3"}};
  for (const auto &p : radek)
    vypln(QString::fromLatin1(p[0]), QString::fromUtf8(p[1]));
  QLineEdit *pma = box("E_RPma36");
  ASSERT_FALSE(pma->isReadOnly()) << "the code has a contracted amount";
  auto *b = editor->findChild<QPushButton *>(QStringLiteral("BitBtn11"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->text(), QStringLiteral("Uložení"));

  // Tabbing on from an emptied amount.
  pma->setFocus(Qt::TabFocusReason);
  pma->clear();
  QTest::keyClick(pma, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), b);
  EXPECT_EQ(pma->text(), QStringLiteral("750.00"));
  // An amount the user typed stays.
  pma->setFocus(Qt::BacktabFocusReason);
  pma->setText(QStringLiteral("100"));
  QTest::keyClick(pma, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), b);
  EXPECT_EQ(pma->text(), QStringLiteral("100"));
  // A click enters the button before it saves: the line is stored with the amount.
  box("E_RCilPsc36")->setFocus(Qt::MouseFocusReason);
  pma->clear();
  QTest::mouseClick(b, Qt::LeftButton);
  const TPametovaTabulka *t = editor->Doklad().vykony;
  ASSERT_EQ(t->pocet(), 1) << "saved by the button";
  EXPECT_DOUBLE_EQ(t->radek(0).value("pma").toDouble(), 750.0);
  EXPECT_EQ(editor->AktRezim(), RezimUpravaRadkyVykonu) << "and the next line started, as the action does";
  EXPECT_TRUE(editor->ZpetDoklad());
}

TEST_F(EditorSuite, TlacitkaPaneluRadkuJakoAkceStranky) {
  struct Pripad {
    const char *typ, *radky, *ulozit, *zpet;
    std::vector<std::pair<const char *, const char *>> pole;
  };
  const Pripad pripady[] = {
      {"01", "01", "B_UlozRadek01", "B_ZpetRadek01", {{"E_RDat01", "02.03.2026"}, {"E_RKod01", "01021"}}},
      {"01", "03", "BitBtn9", "B_ZpetRadek03", {{"E_RDat03", "02.03.2026"}, {"E_RKod03", "0000001"}, {"E_RMno03", "1"}}},
      {"12", "12", "BitBtn28", "B_ZpetRadek12", {{"E_RKod12", "0000004"}}},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.ulozit);
    const QString l = QString::fromLatin1(p.radky);
    novyRadek(QString::fromLatin1(p.typ), l != QLatin1String(p.typ));
    const auto rezim = editor->AktRezim();
    auto *ulozit = editor->findChild<QPushButton *>(QString::fromLatin1(p.ulozit));
    auto *zpet = editor->findChild<QPushButton *>(QString::fromLatin1(p.zpet));
    ASSERT_TRUE(ulozit && zpet);
    EXPECT_EQ(ulozit->text(), QStringLiteral("Uložení"));
    EXPECT_EQ(zpet->text(), QStringLiteral("Zpět"));
    EXPECT_TRUE(ulozit->isVisibleTo(editor.get()) && ulozit->isEnabled() && zpet->isEnabled());
    const TPametovaTabulka *t = l.startsWith(QLatin1String("03")) ? editor->Doklad().leciva
                                : l == QLatin1String("12")       ? editor->Doklad().pomucky
                                                                 : editor->Doklad().vykony;
    const int pred = t->pocet();
    for (const auto &[nazev, text] : p.pole)
      napis(QString::fromLatin1(nazev), QString::fromLatin1(text));
    ulozit->click();
    EXPECT_EQ(t->pocet(), pred + 1);
    EXPECT_EQ(editor->AktRezim(), rezim) << "the next line goes on";
    // Back drops the line just started and returns to browsing, where neither button answers.
    zpet->click();
    EXPECT_EQ(t->pocet(), pred + 1);
    EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu);
    EXPECT_FALSE(ulozit->isEnabled() || zpet->isEnabled());
    EXPECT_TRUE(editor->ZpetDoklad());
  }
}

// As a window of the program hosts the editor, shown and active, so that keys and focus are real.
void ukazVOkne(std::unique_ptr<THX_F_DOKPOJ01> &editor, TVkForm &okno) {
  editor->setParent(&okno);
  auto *l = new QVBoxLayout(&okno);
  l->addWidget(editor.get());
  okno.resize(1300, 700);
  hx::ui::testing::zobrazAktivni(&okno);
}

TEST_F(EditorSuite, EnterUkladaJenPomuckuVychozimTlacitkem) {
  // As a window of the program hosts the editor: Enter in a box presses the window's default button.
  TVkForm okno;
  ukazVOkne(editor, okno);
  for (const char *t : {"01", "12"}) {
    SCOPED_TRACE(t);
    novyRadek(QString::fromLatin1(t));
    vypln(QStringLiteral("E_RDat") + t, QStringLiteral("02.03.2026"));
    napis(QStringLiteral("E_RKod") + t, kodProTyp(QString::fromLatin1(t)));
    QLineEdit *kod = box(QStringLiteral("E_RKod") + t);
    kod->setFocus();
    QTest::keyClick(kod, Qt::Key_Return);
    const TPametovaTabulka *tab = qstrcmp(t, "12") == 0 ? editor->Doklad().pomucky : editor->Doklad().vykony;
    // The aid panel's save is its default button; a procedure line has none.
    EXPECT_EQ(tab->pocet(), qstrcmp(t, "12") == 0 ? 1 : 0);
    EXPECT_TRUE(editor->ZpetDoklad());
  }
  editor->setParent(nullptr);
}

TEST_F(EditorSuite, OdjezdPrijezdADiagnozaCestyJenVeStarychVydanich) {
  // Before the trip addresses the release takes departure, arrival and diagnosis; from then on they are hidden,
  // their captions with them, and the boxes after them close up. Back and forth, as one editor shows documents of
  // both.
  auto *panel = editor->findChild<QWidget *>(QStringLiteral("P_VykonyPolozka36"));
  ASSERT_TRUE(panel);
  const auto popisek = [panel](const QLineEdit *e) {
    for (const QLabel *l : panel->findChildren<QLabel *>())
      if (l->buddy() == e)
        return l;
    return static_cast<const QLabel *>(nullptr);
  };
  for (const auto &[rozhrani, videt] : {std::pair{DatoveRozhrani_DR62_072009, true}, std::pair{DatoveRozhrani_DR62_012025, false},
                                        std::pair{DatoveRozhrani_DR62_072009, true}}) {
    SCOPED_TRACE(int(rozhrani));
    parametry->Rec_Parametry.datoveRozhrani = rozhrani;
    novyRadek(QStringLiteral("36"));
    for (const char *n : {"E_ROdjezd36", "E_RPrijezd36", "E_RDia36"}) {
      SCOPED_TRACE(n);
      QLineEdit *e = box(QString::fromLatin1(n));
      EXPECT_EQ(e->isVisibleTo(editor.get()), videt);
      EXPECT_EQ(!e->isReadOnly(), videt);
      ASSERT_TRUE(popisek(e));
      EXPECT_EQ(popisek(e)->isVisibleTo(editor.get()), videt);
    }
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(panel->isVisible());
    hx::ui::testing::snimekOkna(panel);
    EXPECT_EQ(hx::ui::testing::nalezyPanelu(panel).join(QLatin1Char('\n')).toStdString(), std::string());
    EXPECT_TRUE(editor->ZpetDoklad());
  }
  parametry->Rec_Parametry.datoveRozhrani = DatoveRozhrani_DR62_012025;
}

TEST_F(EditorSuite, EscVRadkuJeZpetRadku) {
  TVkForm okno;
  ukazVOkne(editor, okno);
  // A procedure, a drug and an aid line: Esc in the line's box drops the line as its "Zpět" does.
  for (const auto &[typ, radky] : {std::pair{"01", "01"}, std::pair{"01", "03"}, std::pair{"12", "12"}}) {
    SCOPED_TRACE(radky);
    novyRadek(QString::fromLatin1(typ), qstrcmp(typ, radky) != 0);
    ASSERT_NE(editor->AktRezim(), RezimProhlizeniDokladu);
    QLineEdit *kod = box(QStringLiteral("E_RKod") + QString::fromLatin1(radky));
    kod->setFocus();
    QTest::keyClick(kod, Qt::Key_Escape);
    EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu);
    EXPECT_TRUE(editor->ZpetDoklad());
  }
  editor->setParent(nullptr);
}

} // namespace

namespace {

TEST_F(EditorSuite, SamostatneOknoSeOUlozeniAZpetDoziviPozdeji) {
  // A stored document with a line, then shown in the standalone window.
  novyRadek(QStringLiteral("01"));
  napis("E_RDat01", QStringLiteral("02.03.2026"));
  napis("E_RKod01", QStringLiteral("01021"));
  ASSERT_TRUE(editor->UlozeniDokladu());
  const qint32 dokl = editor->Doklad().hlavicka.dokl;
  editor->SetFunkcnostSamostatnyDoklad();
  auto *poZpet = editor->findChild<QTimer *>(QStringLiteral("T_AfterZpetDoklad"));
  auto *poUlozeni = editor->findChild<QTimer *>(QStringLiteral("T_AfterUlozeniDokladu"));
  ASSERT_TRUE(poZpet && poUlozeni);
  EXPECT_FALSE(poZpet->isActive() || poUlozeni->isActive());
  QStringList hostitel;
  editor->ParentObject_ZpetDoklad = [&] { hostitel << QStringLiteral("zpět"); };
  editor->ParentObject_UlozeniDokladu = [&](const TRec_PojDoklady &h) { hostitel << QString::number(h.dokl); };
  // A change of the stored document, its header saved: the document may be saved or left.
  const auto zmena = [this] { return akce("Act_Pojistovna_OpravaZahlavi") && akce("Act_Pojistovna_UlozeniZahlavi"); };

  // The host hears of the save once the save has returned, with the stored header.
  ASSERT_TRUE(zmena());
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniDok"));
  EXPECT_TRUE(hostitel.isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !hostitel.isEmpty(); }));
  EXPECT_EQ(hostitel, QStringList{QString::number(dokl)});
  EXPECT_FALSE(poUlozeni->isActive());
  // And of "Zpět doklad" likewise.
  ASSERT_TRUE(zmena());
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetDok"));
  EXPECT_EQ(hostitel.size(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostitel.size() == 2; }));
  EXPECT_EQ(hostitel.last(), QStringLiteral("zpět"));

  // A host that fails is written to the log; the user sees nothing of it and the editor goes on.
  QTemporaryDir slozka;
  HX_SouborLogu = slozka.filePath(QStringLiteral("HXLog.txt"));
  editor->ParentObject_ZpetDoklad = [] { throw std::runtime_error("hostitel selhal"); };
  ASSERT_TRUE(zmena());
  zpravy.clear();
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetDok"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(HX_SouborLogu); }));
  QFile log(HX_SouborLogu);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("hostitel selhal")));
  HX_SouborLogu.clear();
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Uzavření rozepsaného dokladu pacienta")}) << "only the question";
  EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu);
  EXPECT_FALSE(editor->ZmenaDokladu_InProgress());

  // A host that closes the window, and the editor with it, in its callback.
  QPointer<THX_F_DOKPOJ01> hlidany = editor.get();
  editor->ParentObject_ZpetDoklad = [this] {
    editor->FrameDestroy();
    editor.reset();
  };
  ASSERT_TRUE(zmena());
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetDok"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return hlidany.isNull(); }));
  EXPECT_FALSE(editor);
}

} // namespace

namespace {

/// A line of each kind on a new document of the type: the actions that save, leave and delete it, the boxes typed.
struct UlozenyRadek {
  const char *typ, *radky, *ulozit, *zpet, *zrusit;
  std::vector<std::pair<const char *, const char *>> pole;
};
const UlozenyRadek ulozeneRadky[] = {
    {"01", "01", "Act_Pojistovna_UlozeniRadkuV", "Act_Pojistovna_ZpetRadekV", "Act_Pojistovna_ZruseniRadkuV",
     {{"E_RDat01", "02.03.2026"}, {"E_RKod01", "01021"}}},
    {"01", "03", "Act_Pojistovna_UlozeniRadkuL", "Act_Pojistovna_ZpetRadekL", "Act_Pojistovna_ZruseniRadkuL",
     {{"E_RDat03", "02.03.2026"}, {"E_RKod03", "0000001"}, {"E_RMno03", "1"}}},
    {"12", "12", "Act_Pojistovna_UlozeniRadkuV", "Act_Pojistovna_ZpetRadekV", "Act_Pojistovna_ZruseniRadkuV",
     {{"E_RKod12", "0000004"}}},
};

TEST_F(EditorSuite, ZrusenyPosledniRadekNezustaneVPolich) {
  // Whichever kind the last line is, once it is deleted its boxes show it no more.
  for (const UlozenyRadek &p : ulozeneRadky) {
    SCOPED_TRACE(p.radky);
    const QString l = QString::fromLatin1(p.radky);
    novyRadek(QString::fromLatin1(p.typ), l != QLatin1String(p.typ));
    for (const auto &[nazev, text] : p.pole)
      napis(QString::fromLatin1(nazev), QString::fromLatin1(text));
    ASSERT_TRUE(akce(p.ulozit));
    ASSERT_TRUE(akce(p.zpet));
    const TPametovaTabulka *t = l == QLatin1String("03") ? editor->Doklad().leciva
                                : l == QLatin1String("12") ? editor->Doklad().pomucky
                                                           : editor->Doklad().vykony;
    ASSERT_EQ(t->pocet(), 1);
    // "Zpět" shows the line just saved, as the one to delete.
    EXPECT_EQ(box("E_RKod" + l)->text(), l == QLatin1String("12") ? kodProTyp(l) : QString::fromLatin1(p.pole[1].second));
    odpoved = QMessageBox::Yes;
    ASSERT_TRUE(akce(p.zrusit));
    EXPECT_TRUE(t->prazdna());
    EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu);
    EXPECT_EQ(box("E_RKod" + l)->text(), QString());
    EXPECT_TRUE(editor->ZpetDoklad());
  }
}

TEST_F(EditorSuite, OpravaPomuckyPrepiseJejiRadek) {
  // F3 on an aid opens the current aid for correction; its save rewrites that row and goes back to browsing.
  sql("insert into CisVZP_PZT (kod, datz, datu, naz, uhr1, mfc) values ('0000007', '2000-01-01', '9999-12-31', "
      "'Jiná pomůcka', 20, 24)");
  for (const char *typ : {"12", "14"}) {
    SCOPED_TRACE(typ);
    const QString t = QString::fromLatin1(typ);
    novyRadek(t);
    napis("E_RKod" + t, kodProTyp(t));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
    ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekV"));
    const TPametovaTabulka *tab = editor->Doklad().pomucky;
    ASSERT_EQ(tab->pocet(), 1);
    const QVariant id = tab->radek(0).value("id");
    ASSERT_TRUE(akce("Act_Pojistovna_OpravaRadkuV"));
    ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyPomucky);
    EXPECT_EQ(box("E_RKod" + t)->text(), kodProTyp(t));
    napis("E_RKod" + t, QStringLiteral("0000007"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
    EXPECT_EQ(editor->AktRezim(), RezimProhlizeniDokladu) << "a correction starts no next line";
    ASSERT_EQ(tab->pocet(), 1);
    EXPECT_EQ(tab->radek(0).value("id"), id);
    EXPECT_EQ(tab->radek(0).value("kod").toString(), QStringLiteral("0000007"));
    EXPECT_EQ(tab->radek(0).value("naz").toString(), QStringLiteral("Jiná pomůcka"));
    EXPECT_TRUE(editor->ZpetDoklad());
  }
}

} // namespace

namespace {

TEST_F(EditorSuite, DalsiLecivoPokracujeNaDokladuUlozenehoRadku) {
  // Two drug documents; a line added to the first one: the next line that its save starts goes on that document,
  // and "Zpět" shows the line just saved.
  dm->Rec_Param_DokPoj.ViceDokladuLeciv = true;
  novyRadek(QStringLiteral("01"), true);
  const auto lecivo = [&](const char *kod) {
    napis("E_RDat03", QStringLiteral("02.03.2026"));
    napis("E_RKod03", QString::fromLatin1(kod));
    napis("E_RMno03", QStringLiteral("1"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuL"));
    ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyLeciva);
  };
  lecivo("0000001");
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekL"));
  odpoved = QMessageBox::Yes;
  ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekL"));
  lecivo("0000001");
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekL"));
  const TPametovaTabulka *t = editor->Doklad().leciva;
  ASSERT_EQ(t->pocet(), 2);
  const qint32 prvni = t->radek(0).value("dokl").toInt(), druhy = t->radek(1).value("dokl").toInt();
  ASSERT_NE(prvni, druhy);

  odpoved = QMessageBox::No;
  editor->G_Leciva->setCurrentIndex(t->index(0, 0));
  ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekL"));
  lecivo("0000002");
  lecivo("0000001");
  ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekL"));
  QList<qint32> cisla;
  for (int i = 0; i < t->pocet(); ++i)
    cisla << t->radek(i).value("dokl").toInt();
  EXPECT_EQ(cisla.count(prvni), 3);
  EXPECT_EQ(cisla.count(druhy), 1);
  const int radek = editor->G_Leciva->currentIndex().row();
  ASSERT_GE(radek, 0);
  EXPECT_EQ(t->radek(radek).value("dokl").toInt(), prvni);
  EXPECT_EQ(box("E_RKod03")->text(), t->radek(radek).value("kod").toString());
  dm->Rec_Param_DokPoj.ViceDokladuLeciv = false;
  odpoved = QMessageBox::Yes;
  EXPECT_TRUE(editor->ZpetDoklad());
}

} // namespace

namespace {

TEST_F(EditorSuite, DalsiVykonZaUlozenymRadkemIKdyzSeZaradiDrive) {
  // A procedure dated before the lines already typed sorts in front of them: the next line still starts with its
  // values, and "Zpět" shows it. A trip (written directly, a new one standing first) the same.
  for (const auto &[typ, kod] : {std::pair{"01", "09543"}, std::pair{"36", "31"}}) {
    SCOPED_TRACE(typ);
    const QString t = QString::fromLatin1(typ);
    novyRadek(t);
    if (t == QLatin1String("36"))
      for (const auto &[n, h] : {std::pair{"E_RCilUlice36", "Krátká 1"}, {"E_RCilObec36", "Brno"}, {"E_RCilPsc36", "60300"},
                                 {"E_ROdkudUlice36", "Dlouhá 5"}, {"E_ROdkudObec36", "Brno"}, {"E_ROdkudPsc36", "60200"}})
        vypln(QString::fromLatin1(n), QString::fromUtf8(h));
    else
      napis("E_RKod01", QStringLiteral("01021"));
    napis("E_RDat" + t, QStringLiteral("03.03.2026"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
    if (t == QLatin1String("01"))
      napis("E_RKod01", QString::fromLatin1(kod));
    napis("E_RDat" + t, QStringLiteral("02.03.2026"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
    const TPametovaTabulka *tab = editor->Doklad().vykony;
    ASSERT_EQ(tab->pocet(), 2);
    ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyVykonu);
    EXPECT_EQ(box("E_RDat" + t)->text(), QStringLiteral("02.03.2026"));
    EXPECT_EQ(box("E_RKod" + t)->text(), QString::fromLatin1(kod));
    ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekV"));
    const int radek = editor->G_Vykony->currentIndex().row();
    ASSERT_GE(radek, 0);
    EXPECT_EQ(tab->radek(radek).value("datVyk").toDate(), QDate(2026, 3, 2));
    EXPECT_EQ(box("E_RDat" + t)->text(), QStringLiteral("02.03.2026"));
    EXPECT_TRUE(editor->ZpetDoklad());
  }
}

} // namespace
