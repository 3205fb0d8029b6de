// Vaccination and periodic check definitions: the term and age checks, the sort key, the definition saved with
// its terms (ids kept, a type change replacing them), a referred definition kept whole, the lock of the dialogs,
// and the periodic checks' sort key, invalidation and search.
#include "codebooks/practice/HX_U_CISOCK01.h"
#include "codebooks/practice/HX_U_CISPROHL01.h"
#include "codebooks/practice/ciselnik_data.h"
#include "codebooks/practice/ockovani.h"

#include "ciselnik_fixture.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"

#include <QtCore/QUuid>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>

namespace {

using namespace hx::ciselniky;
using hx::ciselniky::testing::poOtevreni;

// Identifies the form type that the periodic check dialog shows as "Obecný formulář". A periodic
// check without a form type is refused, so the tests need one that exists.
const char *kObecny = "{292EC19F-9E17-4DD3-8266-47FABE73AA92}";

class Ockovani : public hx::ciselniky::testing::CiselnikSuite {
protected:
  void SetUp() override {
    CiselnikSuite::SetUp();
    // Rows that refer go before the rows they refer to: vaccinations, terms, then definitions, and
    // likewise checks given before their definitions. No delete then meets a row still in use.
    sql("delete from Ockovani");
    sql("delete from CisOckoTerm");
    sql("delete from CisOckoDef");
    sql("delete from Prohlidky");
    sql("delete from CisProhlidky");
  }
  // Builds a term without the dialog. An age limit of 0 means no limit, so a term may have just an
  // upper or a lower one.
  static TRec_CisOckoTerm term(const char *nazev, int roky, int mesice, int tydny, double od = 0, double po = 0) {
    TRec_CisOckoTerm t;
    t.nazev = QString::fromUtf8(nazev);
    t.roky = roky;
    t.mesice = mesice;
    t.tydny = tydny;
    t.odRoku = od;
    t.doRoku = po;
    // The sort key is worked out here from the same interval, because these records go straight to
    // the check or the save.
    t.posloupnost = posloupnostTerminu(roky, mesice, tydny);
    return t;
  }
  /// A stored "T" definition with its terms, in one transaction as the dialog saves it.
  TRec_CisOckoDef ulozT(const char *nazev, const QList<TRec_CisOckoTerm> &terminy) {
    TRec_CisOckoDef d;
    d.nazev = QString::fromUtf8(nazev);
    d.typ = "T";
    d.aktivni = true;
    // The save's result is read back into d, so the caller gets the stored record with its id,
    // which the tests need to load terms and place the cursor.
    NaplnRec_CisOckoDef(UlozDefiniciOckovani(db(), d, terminy, true), d);
    return d;
  }
};

TEST_F(Ockovani, TermChecksFollowTheVoluntaryFlagAndTheQuarterYears) {
  // Ages pass in quarters such as 1.25 and 2.75, while 1.3 and 2.1 fail. Equal limits, 2.5 and
  // 2.5, are refused as an empty range. The voluntary flag changes the outcome for the missing
  // interval.
  struct Pripad {
    TRec_CisOckoTerm t;
    bool dobrovolne;
    const char *chyba;
    const char *pole;
  } pripady[] = {
      {term("", 1, 0, 0), false, "Název termínu musí být vyplněn!", "E_Nazev"},
      {term("Bez intervalu", 0, 0, 0), false, "Alespoň jeden z časových údajů (roky, měsíce, týdny) musí být vyplněn!", "E_Roky"},
      {term("Bez intervalu", 0, 0, 0), true, "", ""},
      {term("Čtvrtiny", 1, 0, 0, 1.25, 2.75), false, "", ""},
      {term("Čtvrtiny", 1, 0, 0, 1.3, 0), false, "Za des.čárkou smí být jen čtvrtiny roku, tedy čísla 0, 25, 50, nebo 75!", "E_OdRoku"},
      {term("Čtvrtiny", 1, 0, 0, 0, 2.1), false, "Za des.čárkou smí být jen čtvrtiny roku, tedy čísla 0, 25, 50, nebo 75!", "E_DoRoku"},
      {term("Stejné", 1, 0, 0, 2.5, 2.5), false, "Věk - od  musí být nižší, než věk - do !", "E_DoRoku"},
      {term("Jen horní", 1, 0, 0, 0, 0.5), false, "", ""},
  };
  for (const Pripad &p : pripady) {
    const ChybaZadani c = KontrolaTerminu(p.t, p.dobrovolne);
    EXPECT_EQ(c.text, QString::fromUtf8(p.chyba)) << p.t.nazev.toStdString() << " " << p.t.odRoku << "-" << p.t.doRoku;
    EXPECT_EQ(c.pole, QString::fromLatin1(p.pole));
  }
  // The key is 1900-01-01 plus the interval: one year gives 1901-01-01, two months 1901-03-01, and
  // three weeks 1901-03-22.
  EXPECT_EQ(posloupnostTerminu(1, 2, 3).toDate(), QDate(1901, 3, 22));
  // Without an interval the key is the starting date itself, so such a term sorts ahead of those
  // with one.
  EXPECT_EQ(posloupnostTerminu(0, 0, 0).toDate(), QDate(1900, 1, 1));
}

TEST_F(Ockovani, DefinitionChecksRefuseAnEmptySeriesAndAPeriodWithoutInterval) {
  TRec_CisOckoDef d;
  d.nazev = "Tetanus";
  d.typ = "T";
  EXPECT_EQ(KontrolaDefiniceOckovani(db(), d, {}).text, "Alespoň jeden termín očkování musí být zadaný!");
  // The stored name contains an apostrophe. The check has to find the duplicate by that name, so
  // the character must reach the query as data.
  ulozT("Chřipka d'Or", {term("1. dávka", 0, 6, 0)});
  d.nazev = "Chřipka d'Or";
  EXPECT_EQ(KontrolaDefiniceOckovani(db(), d, {term("x", 1, 0, 0)}).pole, "E_Def_Nazev") << "a name with an apostrophe";
  d.nazev = "Tetanus";
  // A period has one term that needs no name. Its interval is required even when the definition is
  // voluntary, unlike in a series.
  d.typ = "P";
  d.dobrovolne = true;
  EXPECT_EQ(KontrolaDefiniceOckovani(db(), d, {term("", 0, 0, 0)}).pole, "E_Term_Roky") << "voluntary or not";
  EXPECT_EQ(KontrolaDefiniceOckovani(db(), d, {term("", 10, 0, 0, 15, 1.3)}).pole, "E_Term_DoRoku");
  EXPECT_TRUE(KontrolaDefiniceOckovani(db(), d, {term("", 10, 0, 0, 15, 65)}).ok());
  // The definition is otherwise the one accepted above, so the unknown workplace alone causes the
  // error.
  d.pracoviste = "NENI";
  EXPECT_EQ(KontrolaDefiniceOckovani(db(), d, {term("", 10, 0, 0)}).text, "Zadaný kód pracoviště neexistuje!");
}

TEST_F(Ockovani, TheDialogKeepsTermIdsOpensThemInScheduleOrderAndATypeChangeReplacesThem) {
  // The later term is passed first, so the order seen in the dialog can only come from the sort
  // key.
  TRec_CisOckoTerm druha = term("Druhá", 1, 2, 3);
  druha.davka = "B";
  const TRec_CisOckoDef d = ulozT("Hexa", {druha, term("První", 0, 2, 0)});
  // The ids as stored before the dialog opens, in the order NactiTerminy gives. The same read
  // after the save must return the same list.
  const QStringList idy = [&] {
    QStringList out;
    for (const TRec_CisOckoTerm &t : NactiTerminy(db(), d.id))
      out << t.id.toString();
    return out;
  }();
  ASSERT_EQ(idy.size(), 2);

  Vytvor_HX_F_CISOCK01();
  THX_F_CISOCK01 *s = HX_F_CISOCK01;
  s->ZobrazCiselnik();
  poOtevreni<THX_F_CISOCK02>(HX_F_CISOCK02, [](THX_F_CISOCK02 *o) {
    // A failed ASSERT here leaves the lambda, not the test, but it still keeps at(0) from reading
    // an empty list.
    ASSERT_EQ(o->MD_Terminy.size(), 2);
    // The keys are 1900-03-01 for two months and 1901-03-22 for the other term.
    EXPECT_EQ(o->MD_Terminy.at(0).nazev, "První") << "by the sort key, 2 months before 1 year 2 months 3 weeks";
    EXPECT_TRUE(o->P_Terminy->isVisible());
    EXPECT_FALSE(o->P_Perioda->isVisible());
    EXPECT_TRUE(o->Act_NovyTermin->isEnabled());
    // Marking the definition invalid locks the active and voluntary boxes. The mark is taken back
    // before the save so that the definition stays valid for the next steps.
    o->CB_Def_Neplatne->setChecked(true);
    EXPECT_FALSE(o->CB_Def_Aktivni->isEnabled());
    EXPECT_FALSE(o->CB_Def_Dobrovolne->isEnabled());
    o->CB_Def_Neplatne->setChecked(false);
    o->Act_Ulozit->trigger();
  });
  s->Act_Oprava->trigger();
  QStringList poUlozeni;
  for (const TRec_CisOckoTerm &t : NactiTerminy(db(), d.id))
    poUlozeni << t.id.toString();
  // The terms must be updated in place. Deleting and inserting them again would give new ids and
  // break the link from vaccinations already given.
  EXPECT_EQ(poUlozeni, idy) << "given vaccinations stay matched to their terms";
  // No step touched the dose, so it must come through the dialog unchanged.
  EXPECT_EQ(hodnota("select davka from CisOckoTerm where nazev = 'Druhá'").toString(), "B");

  poOtevreni<THX_F_CISOCK02>(HX_F_CISOCK02, [](THX_F_CISOCK02 *o) {
    // The type decides which panel is shown: the list of terms gives way to the fields of a single
    // period, and adding terms is switched off.
    o->CB_Def_Typ->setCurrentIndex(o->CB_Def_Typ->findText("P - Perioda"));
    EXPECT_TRUE(o->P_Perioda->isVisible());
    EXPECT_FALSE(o->Act_NovyTermin->isEnabled());
    o->Perioda.roky->setValue(10);
    o->Perioda.odRoku->setValue(15);
    o->Act_Ulozit->trigger();
  });
  s->Act_Oprava->trigger();
  EXPECT_EQ(hodnota("select typ from CisOckoDef").toString(), "P");
  // The two terms of the series are gone and one unnamed term holds the period. Ten years from
  // 1900-01-01 give its key, 1910-01-01.
  EXPECT_EQ(hodnota("select count(*) from CisOckoTerm").toInt(), 1);
  EXPECT_EQ(hodnota("select roky from CisOckoTerm where nazev is null").toInt(), 10);
  EXPECT_EQ(hodnota("select posloupnost from CisOckoTerm").toDate(), QDate(1910, 1, 1));

  poOtevreni<THX_F_CISOCK02>(HX_F_CISOCK02, [](THX_F_CISOCK02 *o) {
    o->CB_Def_Typ->setCurrentIndex(o->CB_Def_Typ->findText("T - Termín"));
    EXPECT_TRUE(o->MD_Terminy.isEmpty()) << "back to a series, the terms are entered again";
    // An empty series is refused and the dialog stays open, hence the separate close. The database
    // must still hold the period afterwards.
    o->Act_Ulozit->trigger();
    o->Act_Zavrit->trigger();
  });
  s->Act_Oprava->trigger();
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Alespoň jeden termín očkování musí být zadaný!"}));
  EXPECT_EQ(hodnota("select typ from CisOckoDef").toString(), "P");
}

TEST_F(Ockovani, ANewTermOfAVoluntaryDefinitionMayHaveNoInterval) {
  Vytvor_HX_F_CISOCK01();
  THX_F_CISOCK01 *s = HX_F_CISOCK01;
  s->ZobrazCiselnik();
  poOtevreni<THX_F_CISOCK02>(HX_F_CISOCK02, [](THX_F_CISOCK02 *o) {
    EXPECT_EQ(o->CB_Def_Typ->currentText(), "T - Termín");
    o->E_Def_Nazev->setText("Klíšťová encefalitida");
    o->CB_Def_Dobrovolne->setChecked(true);
    EXPECT_FALSE(o->CB_Def_Aktivni->isEnabled());
    // A second dialog is opened from the first, so its steps are registered here, before
    // Act_NovyTermin opens it.
    poOtevreni<THX_F_CISOCK03>(HX_F_CISOCK03, [](THX_F_CISOCK03 *t) {
      t->Pole.nazev->setText("Kdykoli");
      // Saved with a name and no interval, which passes because the definition is already ticked
      // as voluntary.
      t->Act_Ulozit->trigger();
    });
    o->Act_NovyTermin->trigger();
    ASSERT_EQ(o->MD_Terminy.size(), 1);
    // The new term first lives in the dialog's own list, with its sort key filled in. The trigger
    // below saves it together with the definition.
    EXPECT_EQ(o->MD_Terminy.at(0).posloupnost.toDate(), QDate(1900, 1, 1));
    o->Act_Ulozit->trigger();
  });
  s->Act_Novy->trigger();
  // The join finds the term through its defId, so it also shows that the term was tied to the
  // newly created definition.
  EXPECT_EQ(hodnota("select count(*) from CisOckoTerm t join CisOckoDef d on d.id = t.defId where d.dobrovolne = 1").toInt(), 1);
  EXPECT_EQ(s->Radky().pocet(), 1);
}

TEST_F(Ockovani, AReferredDefinitionStaysWithItsTermsAndALockedOneIsNotOpened) {
  // The alphabetical names set the order of the list: with Alfa deleted, Beta is the next row for
  // the cursor.
  const TRec_CisOckoDef a = ulozT("Alfa", {term("1", 1, 0, 0)});
  const TRec_CisOckoDef b = ulozT("Beta", {term("1", 1, 0, 0), term("2", 2, 0, 0)});
  ulozT("Gama", {term("1", 1, 0, 0)});
  // A vaccination given to a patient points at Beta, which is enough to block its deletion.
  sql("insert into Ockovani (id, pacId, cisDefId, nazev) values (?, 1, ?, 'Beta')",
      {hodnotaKlice(QUuid::createUuid()), hodnotaKlice(b.id)});
  Vytvor_HX_F_CISOCK01();
  THX_F_CISOCK01 *s = HX_F_CISOCK01;
  s->ZobrazCiselnik();
  s->Obnov(hodnotaKlice(b.id));
  s->Act_Zrus->trigger();
  // The refusal leaves the definition complete. Both terms are counted because losing them alone
  // would already damage it.
  EXPECT_EQ(hodnota("select count(*) from CisOckoTerm where defId = ?", {hodnotaKlice(b.id)}).toInt(), 2);
  ASSERT_EQ(texty("Zrušení očkování").size(), 1);
  EXPECT_TRUE(texty("Zrušení očkování").at(0).startsWith("Vybranou definici očkování nelze zrušit"));

  s->Obnov(hodnotaKlice(a.id));
  s->Act_Zrus->trigger();
  EXPECT_EQ(hodnota("select count(*) from CisOckoDef").toInt(), 2);
  EXPECT_EQ(s->AktualniRadek().value("nazev").toString(), "Beta") << "the row that followed";

  // Another workstation holds the row: the dialog answers at once instead of waiting.
  QSqlDatabase jina = database().open("jina_stanice");
  {
    // The lock belongs to a second connection, so it acts as another workstation would. The braces
    // end its life before that connection is closed.
    ZamekRadku drzi(jina);
    ASSERT_TRUE(drzi.zamkni("CisOckoDef", b.id));
    QElapsedTimer t;
    t.start();
    s->Act_Oprava->trigger();
    // The limit tells an immediate refusal from waiting for the lock, which here would not be
    // released until after the trigger returns.
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_EQ(texty("Uzamčený záznam").size(), 1);
    // The edit dialog was not left behind: the user gets the message and stays in the list.
    EXPECT_EQ(HX_F_CISOCK02, nullptr);
  }
  jina.close();
}

TEST_F(Ockovani, PeriodicChecksSortKeyFormKindAndInvalidFlag) {
  TRec_CisProhlidky r;
  r.nazev = "Preventivní";
  r.typ = "T";
  r.roky = 6;
  r.aktivni = true;
  // Name, kind and interval are filled in, so the form type is the first thing found missing.
  EXPECT_EQ(KontrolaProhlidky(db(), r).text, "Typ formuláře periodické prohlídky musí být vyplněn!");
  r.typFormulareProhlidky = QUuid::fromString(QLatin1String(kObecny));
  ASSERT_TRUE(KontrolaProhlidky(db(), r).ok());
  // The last argument is true for a new row and false for a stored one. Reading the result back
  // gives r its id, which the second save needs.
  NaplnRec_CisProhlidky(UlozProhlidku(db(), r, true), r);
  EXPECT_EQ(r.posloupnost.toDate(), QDate(1906, 1, 1));
  // Kind P does not sort by its interval: with six years still set, the key is 1899-12-30, before
  // the 1900-01-01 from which kind T is counted.
  r.typ = "P";
  // The record still says active, so it is the save that has to settle the conflict in favour of
  // invalid.
  r.neplatna = true;
  NaplnRec_CisProhlidky(UlozProhlidku(db(), r, false), r);
  EXPECT_EQ(hodnota("select posloupnost from CisProhlidky").toDate(), QDate(1899, 12, 30));
  EXPECT_EQ(hodnota("select coalesce(aktivni, 0) from CisProhlidky").toInt(), 0) << "an invalid check is never active";
  r.roky = 0;
  EXPECT_EQ(KontrolaProhlidky(db(), r).pole, "E_Roky");
  r.roky = 1;
  r.pracoviste = "NENI";
  EXPECT_EQ(KontrolaProhlidky(db(), r).text, "Zadané pracoviště neexistuje!");
  r.pracoviste.clear();
  // The name is unchanged, but with a fresh id the record counts as a different check and clashes
  // with the stored one.
  r.id = QUuid::createUuid();
  EXPECT_EQ(KontrolaProhlidky(db(), r).text, "Periodická prohlídka s tímto názvem již existuje!");
}

TEST_F(Ockovani, AUsedPeriodicCheckIsInvalidatedAndTheSearchFollowsTheSort) {
  // "Pre" fits just the first name: the search tells ř from r and so passes over Předškolní, and
  // Pracovní differs in its third letter.
  for (const char *n : {"Preventivní dětská", "Předškolní", "Pracovní"}) {
    TRec_CisProhlidky r;
    r.nazev = QString::fromUtf8(n);
    r.typ = "T";
    r.roky = 1;
    r.aktivni = true;
    r.typFormulareProhlidky = QUuid::fromString(QLatin1String(kObecny));
    UlozProhlidku(db(), r, true);
  }
  const QVariant pouzita = hodnota("select id from CisProhlidky where nazev = 'Pracovní'");
  // A check given to a patient makes Pracovní a used one, which decides what Act_Zrus does to it
  // below.
  sql("insert into Prohlidky (id, pacId, cisProhId) values (?, 1, ?)", {hodnotaKlice(QUuid::createUuid()), pouzita});

  Vytvor_HX_F_CISPROHL01();
  THX_F_CISPROHL01 *s = HX_F_CISPROHL01;
  s->NastavTrideni(THX_F_CISPROHL01::TrideniNazev);
  s->ZobrazCiselnik();
  QTest::keyClicks(s->E_VyberNazev, "Pre");
  EXPECT_EQ(s->Radky().pocet(), 1);
  EXPECT_EQ(s->E_VyberNazev->text(), "Preventivní dětská") << "completed from the first row";
  s->NastavTrideni(THX_F_CISPROHL01::TrideniKod);
  EXPECT_EQ(s->Radky().pocet(), 3) << "sorted by type the name filters nothing";
  s->E_VyberNazev->clear();

  s->Obnov(pouzita);
  // A used check cannot be deleted, so the first attempt marks it invalid and clears its active
  // flag.
  s->Act_Zrus->trigger();
  EXPECT_EQ(hodnota("select neplatna from CisProhlidky where id = ?", {pouzita}).toInt(), 1);
  EXPECT_TRUE(hodnota("select aktivni from CisProhlidky where id = ?", {pouzita}).isNull());
  // Already invalid, the check has nothing left to change, so the second attempt ends in the
  // message.
  s->Act_Zrus->trigger();
  EXPECT_EQ(texty("Zrušení periodické prohlídky"),
            QStringList({"Vybranou periodickou prohlídku nelze zrušit z důvodu návaznosti dalších záznamů!"}));
  s->Obnov(hodnota("select id from CisProhlidky where nazev = 'Předškolní'"));
  // Nothing refers to Předškolní, so the same action deletes the row and two remain.
  s->Act_Zrus->trigger();
  EXPECT_EQ(hodnota("select count(*) from CisProhlidky").toInt(), 2);

  // The detail holds the row while it is open: a second workstation's delete finds it locked.
  s->Obnov(hodnota("select id from CisProhlidky where nazev = 'Preventivní dětská'"));
  QSqlDatabase jina = database().open("jina_stanice");
  poOtevreni<THX_F_CISPROHL03>(HX_F_CISPROHL03, [&jina](THX_F_CISPROHL03 *d) {
    EXPECT_EQ(d->CB_TypFormulareProhlidky->currentText(), "Obecný formulář");
    // The attempt comes from the second connection while the dialog is open. Made from the
    // dialog's own connection it would not show whether another workstation is kept out.
    ZamekRadku zkus(jina);
    EXPECT_FALSE(zkus.zamkni("CisProhlidky", d->Akt_Rec_CisProhlidky.id));
    // Saved as invalid, the check must also lose its active flag, which was set when it was
    // created.
    d->CB_Neplatna->setChecked(true);
    EXPECT_FALSE(d->CB_Aktivni->isEnabled());
    d->Act_Ulozit->trigger();
  });
  s->Act_Oprava->trigger();
  // Closed after the dialog has returned, when the lock object made in its steps is gone.
  jina.close();
  EXPECT_EQ(hodnota("select coalesce(aktivni, 0) from CisProhlidky where nazev = 'Preventivní dětská'").toInt(), 0);
}

} // namespace
