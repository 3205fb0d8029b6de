// The document editor driven by its control names: every type created, saved, reloaded, corrected, re-billed and
// cancelled; locks, refusals, bound codes, the requester, the extension taken over and the drug documents.
#include "billing/documents/tests/editor_fixture.h"

using namespace hx::doklady;
using namespace editor_testy;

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
    if (typDokladu(t)->hlavniDiagnoza) {
      EXPECT_EQ(box("E_Dia" + t)->text(), QStringLiteral("J069"));
    }
    if (t != "80") {
      EXPECT_EQ(box("E_RKod" + t)->text(), kodProTyp(t));
    }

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
  ASSERT_NO_FATAL_FAILURE(ulozenyDoklad06());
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

// The header's lock went with the editor's session while the user typed: the save takes it again and stores what was
// typed; when another workstation changed the header meanwhile, the save says so in Czech and the edit stays typed.
TEST_F(EditorSuite, ZmenaPoPreruseniSpojeniSeUloziNeboZustaneVEditoru) {
  ASSERT_NO_FATAL_FAILURE(ulozenyDoklad06());
  const QString id = editor->Doklad().hlavicka.id.toString(QUuid::WithoutBraces);
  // The editor's session is the one holding a lock on the headers. Only this database's: the test databases are
  // clones of one template, so the table has the same oid in every one of them on the shared server.
  const auto ukonciRelaciEditoru = [&] {
    EXPECT_EQ(pocet("select count(pg_terminate_backend(pid, 10000)) from pg_locks where locktype = 'relation' and "
                    "relation = 'pojdoklady'::regclass and pid <> pg_backend_pid() and "
                    "database = (select oid from pg_database where datname = current_database())"),
              1);
  };
  const auto datumZadosti = [&] {
    QSqlQuery q = sql(QStringLiteral("select to_char(datZad, 'DD.MM.YYYY') from PojDoklady where id = ?"), {id});
    return q.next() ? q.value(0).toString() : QString();
  };
  for (const bool zmenenJinde : {false, true}) {
    SCOPED_TRACE(zmenenJinde ? "changed meanwhile" : "cut only");
    ASSERT_TRUE(akce("Act_Pojistovna_OpravaZahlavi"));
    const QString napsane = zmenenJinde ? QStringLiteral("27.02.2026") : QStringLiteral("28.02.2026");
    napis("E_DatZad06", napsane);
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
    ukonciRelaciEditoru();
    if (zmenenJinde)
      sql(QStringLiteral("update PojDoklady set datZad = '2026-02-01' where id = ?"), {id});
    texty.clear();
    EXPECT_EQ(editor->UlozeniDokladu(), !zmenenJinde);
    if (!zmenenJinde) {
      EXPECT_FALSE(editor->ZmenaDokladu_InProgress());
      EXPECT_EQ(datumZadosti(), napsane);
      EXPECT_TRUE(texty.isEmpty()) << texty.join(" | ").toStdString();
      continue;
    }
    ASSERT_EQ(texty.size(), 1);
    EXPECT_TRUE(texty.first().contains(QStringLiteral("mezitím změnil jiný uživatel"))) << texty.first().toStdString();
    EXPECT_TRUE(editor->ZmenaDokladu_InProgress()) << "the typed edit stays on screen";
    EXPECT_EQ(box("E_DatZad06")->text(), napsane);
    EXPECT_EQ(datumZadosti(), QStringLiteral("01.02.2026"));
    odpoved = QMessageBox::Yes;
    EXPECT_TRUE(editor->ZpetDoklad());
  }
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

// Headers a practice user wrote with a client of his own, at the top of the series and far above its last number:
// a new document still takes the series' next number, and no box says the series is spent.
TEST_F(EditorSuite, HlavickaZapsanaMimoProgramNebereCisloAniNeposouvaRadu) {
  dm->Rec_CisRada_Doklady = {1000, 9999999};
  const qint32 dalsi =
      hodnota("select coalesce(max(dokl), 999) + 1 from PojDoklady where rok = 2026 and dokl between 1000 and 499999").toInt();
  {
    const hx::testing::KlientPraxe jeho(database(), QStringLiteral("rucne"));
    for (const int cislo : {9999999, 500000})
      hx::data::spust(jeho.db(), QStringLiteral("insert into PojDoklady (id, rok, dokl, ldoklpo, typdok) values "
                                                "(gen_random_uuid(), 2026, ?, ?, '01')"),
                      {cislo, cislo});
  }
  zpravy.clear();
  editor->NovyDoklad(QStringLiteral("01"));
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(QLatin1Char('\n')).toStdString();
  ASSERT_TRUE(editor->NovyDoklad_InProgress());
  EXPECT_EQ(editor->Doklad().hlavicka.dokl, dalsi);
  editor->ZpetDoklad();
  sql("delete from PojDoklady where dokl in (500000, 9999999)");
}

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

TEST_F(EditorSuite, KlikDoRadkuPriPorizovaniZahlaviUloziZahlaviAKlavesyJdouDoRadku) {
  editor->NovyDoklad(QStringLiteral("01"));
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
  ASSERT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu);
  vyplnZahlavi(QStringLiteral("01"));
  napis("E_Dia01", QString());
  // The header's check refuses: its message, the cursor in the box it names, and what is typed lands there.
  zpravy.clear();
  QTest::mouseClick(box("E_RKod01"), Qt::LeftButton);
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Chyba zadaných údajů")});
  EXPECT_EQ(texty.value(texty.size() - 1), QStringLiteral("Hlavní diagnóza musí být vyplněná!"));
  ASSERT_EQ(editor->AktRezim(), RezimUpravaZahlaviDokladu);
  ASSERT_EQ(QApplication::focusWidget(), box("E_Dia01"));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("J069"));
  EXPECT_EQ(box("E_Dia01")->text(), QStringLiteral("J069"));
  // A header that passes is saved by the click, and the line's code takes the keys typed at once.
  zpravy.clear();
  QTest::mouseClick(box("E_RKod01"), Qt::LeftButton);
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('|').toStdString();
  ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyVykonu);
  ASSERT_EQ(QApplication::focusWidget(), box("E_RKod01"));
  QTest::keyClicks(QApplication::focusWidget(), kodProTyp(QStringLiteral("01")));
  EXPECT_EQ(box("E_RKod01")->text(), kodProTyp(QStringLiteral("01")));
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
    editor->grab().save(cil + QStringLiteral("/DOKPOJ01-prvni-radek.png"));
  QTest::mouseClick(box("E_RDat01"), Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), box("E_RDat01"));
  box("E_RDat01")->selectAll();
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("02.03.2026"));
  EXPECT_EQ(box("E_RDat01")->text(), QStringLiteral("02.03.2026"));
  ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV")) << "the line's save";
  EXPECT_EQ(editor->Doklad().vykony->pocet(), 1);
  EXPECT_EQ(editor->Doklad().hlavicka.dia, QStringLiteral("J069"));
}
