// Tests of the invitations: who is listed with which items, the horizon, the missed-days threshold, the order, and
// the window's tree with its booking through the appointments window.
#include "desk/flow/HX_U_OBJ03.h"
#include "desk/flow/HX_U_POZVANKY01.h"
#include "desk/flow/HX_U_FCE_PROHLIDKY.h"
#include "desk/flow/okna_objednavek.h"
#include "desk/flow/pozvanky.h"

#include "desk/tests/desk_fixture.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkSpinEdit.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace hx::objednavky::testing {
namespace {

using hx::desk::testing::DeskSuite;
using hx::ui::testing::Odpovedi;

// Checks the invitation list on two levels: the rows SestavPozvanky returns, and the window that
// shows them in a tree. The fixture leaves one check definition and one vaccination term in the
// emptied tables, and dite() adds patients whose birth dates decide what is due. sestav() then
// reads definitions and terms again and builds the rows from the options given. Dates are counted
// from today, so expected results hold without a fixed calendar day. The window test triggers the
// actions a user would and answers the modal editor from a callback registered beforehand.
QDate dnes() { return QDate::currentDate(); }

class PozvankySuite : public DeskSuite {
protected:
  void SetUp() override {
    DeskSuite::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this test the
    // statements below would run on a fixture that was not prepared.
    if (HasFatalFailure())
      return;
    for (const char *t : {"Prohlidky", "CisProhlidky", "Ockovani", "CisOckoTerm", "CisOckoDef"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    RegistrujOknaObjednavek();
    // A check every year, the first at the patient's age of 1; a vaccination term at 2 years.
    kontrola = QUuid::createUuid();
    // With roky and odRoku both 1 the check falls on the first birthday and then yearly. The 20 is
    // the duration expected later in the row and in the editor.
    sql("insert into CisProhlidky (id, typFormulareProhlidky, nazev, typ, roky, odRoku, dobaOsetreni, aktivni, neplatna) "
        "values (?, ?, 'Roční prohlídka', 'P', 1, 1, 20, 1, 0)",
        {kontrola.toString(QUuid::WithoutBraces), TypFormulareProhlidky_001.toString(QUuid::WithoutBraces)});
    const QUuid def = QUuid::createUuid(), term = QUuid::createUuid();
    sql("insert into CisOckoDef (id, nazev, typ, aktivni, dobrovolne, neplatne) values (?, 'MMR', 'T', 1, 0, 0)",
        {def.toString(QUuid::WithoutBraces)});
    sql("insert into CisOckoTerm (id, defId, nazev, roky, dobaOsetreni) values (?, ?, 'MMR 1', 2, 10)",
        {term.toString(QUuid::WithoutBraces), def.toString(QUuid::WithoutBraces)});
  }

  // Creates a patient with a card and then overwrites what decides an invitation: birth date,
  // archive flag and pece. The first test passes a different poradi for each patient.
  qint32 dite(const QString &prijmeni, QDate narozeni, const char *pece = "1", int archiv = 0, int poradi = 100) {
    const qint32 id = pacientSKartou(prijmeni, QStringLiteral("Dítě"), "200101", poradi);
    // An invalid date is bound as a typed null, so the patient without a birth date really has
    // NULL in datNar.
    sql("update Kartoteka set datNar = ?, archiv = ? where id = ?",
        {narozeni.isValid() ? QVariant(narozeni) : QVariant(QMetaType::fromType<QDate>()), archiv, id});
    sql("update KartotekaEvidence set pece = ? where pacId = ?", {QString::fromLatin1(pece), id});
    return id;
  }

  // Definitions and terms are loaded on each call, so a change of the tables or of the options
  // shows in the next result.
  QList<TRadekPozvanky> sestav(const TVolbyPozvanek &v) const {
    return SestavPozvanky(db(), QStringLiteral("PRAK"), NactiDefiniceProhlidek(db(), QStringLiteral("PRAK"), true),
                          NactiTerminyPlanu(db(), QStringLiteral("PRAK")), v);
  }

  QUuid kontrola;
};

TEST_F(PozvankySuite, PatientsInCareGetTheirDueAndMissedItemsCheckFirst) {
  const QDate konec(dnes().year(), dnes().month(), dnes().daysInMonth());
  // Due today (a year of age today) and the vaccination exactly on the horizon day.
  const qint32 a = dite(QStringLiteral("Adamová"), dnes().addYears(-1), "1", 0, 101);
  // Born two years before the horizon, he has both the yearly check and the vaccination on that
  // very day; his check at the age of one is a year old and past the 30-day limit.
  const qint32 b = dite(QStringLiteral("Bartoš"), konec.addYears(-2), "1", 0, 102);
  dite(QStringLiteral("Archivní"), dnes().addYears(-1), "1", 1, 103);
  dite(QStringLiteral("Cizí péče"), dnes().addYears(-1), "A", 0, 104);
  dite(QStringLiteral("Bez data"), QDate(), "1", 0, 105);
  // The check 30 days ago is missed and listed; 31 days ago it is not.
  const qint32 c = dite(QStringLiteral("Cibulka"), dnes().addDays(-30).addYears(-1), "1", 0, 106);
  const qint32 d = dite(QStringLiteral("Dvořák"), dnes().addDays(-31).addYears(-1), "1", 0, 107);
  TVolbyPozvanek v;
  v.horizont = TDateTime::fromDate(konec);
  const QList<TRadekPozvanky> r = sestav(v);
  QStringList popis;
  for (const TRadekPozvanky &x : r)
    popis << QStringLiteral("%1 %2 %3").arg(x.pacId).arg(x.nazev).arg(x.zmeskanaProhlidka || x.zmeskaneOckovani);
  // The rows are compared with their order: a patient's check precedes the vaccination, and
  // Cibulka's row stands last although its date is the oldest.
  const QStringList ocekavano{QStringLiteral("%1 Roční prohlídka 0").arg(a), QStringLiteral("%1 Roční prohlídka 0").arg(b),
                              QStringLiteral("%1 MMR 1 0").arg(b), QStringLiteral("%1 Roční prohlídka 1").arg(c)};
  EXPECT_EQ(popis, ocekavano);
  // Dvořák is covered by the comparison of the whole list, which has no row with his id.
  Q_UNUSED(d);
  ASSERT_GE(r.size(), 3);
  EXPECT_EQ(r[2].datum.toDate(), konec) << "a term due on the chosen day is listed";
  EXPECT_EQ(r[2].dobaOsetreni, 10);
  EXPECT_EQ(r[0].dobaOsetreni, 20);

  v.zmeskaneProhlidky = false;
  EXPECT_EQ(sestav(v).size(), 3) << "without missed checks the passed one is not listed however recent";
  v.zmeskaneProhlidky = true;
  v.dobaZmeskanychProhlidek = 31;
  EXPECT_EQ(sestav(v).size(), 5);
  // A recorded check of the workplace moves the series on; an invalid one does not.
  sql("insert into Prohlidky (id, pacId, pracoviste, cisProhId, datum, neplatna) values (gen_random_uuid(), ?, 'PRAK', ?, ?, 1)",
      {a, kontrola.toString(QUuid::WithoutBraces), dnes()});
  EXPECT_EQ(sestav(v).size(), 5);
  // Once valid, today's check moves Adamová's next one a year on, past the horizon, so five rows
  // become four.
  sql("update Prohlidky set neplatna = 0");
  EXPECT_EQ(sestav(v).size(), 4);
}

TEST_F(PozvankySuite, TheWindowBuildsTheTreeAndBooksAnItemThroughTheAppointmentsEditor) {
  dite(QStringLiteral("Adamová"), dnes().addYears(-1));
  Odpovedi odpovedi;
  Vytvor_HX_F_POZVANKY01();
  ASSERT_NE(HX_F_POZVANKY01, nullptr);
  THX_F_POZVANKY01 *o = HX_F_POZVANKY01;
  o->Pozvanky();
  ASSERT_EQ(o->LV_Prohlidky->topLevelItemCount(), 1);
  ASSERT_EQ(o->LV_Ockovani->topLevelItemCount(), 1);
  EXPECT_EQ(o->LV_Ockovani->topLevelItem(0)->text(1), "T - Termín");
  o->Act_ZrusitVyberVsechProhlidek->trigger();
  o->Act_ZrusitVyberVsechOckovani->trigger();
  o->Act_ZpracovatSeznam->trigger();
  EXPECT_EQ(odpovedi.zpravy.back().text, "Není vybrána žádná definice periodických prohlídek, očkování!");
  // Selecting the checks alone is enough to build the list; the vaccinations stay unselected.
  o->Act_VybratVsechnyProhlidky->trigger();
  o->Act_ZpracovatSeznam->trigger();
  ASSERT_EQ(o->TV_Plan->topLevelItemCount(), 1);
  QTreeWidgetItem *koren = o->TV_Plan->topLevelItem(0);
  ASSERT_EQ(koren->childCount(), 1);
  o->resize(1100, 620);
  hx::ui::testing::snimekOkna(o);
  o->TV_Plan->setCurrentItem(koren);
  EXPECT_TRUE(o->Act_KartaPacienta->isEnabled());
  EXPECT_FALSE(o->Act_ObjednaniPacienta->isEnabled()) << "a patient's node books nothing";
  o->TV_Plan->setCurrentItem(koren->child(0));
  ASSERT_TRUE(o->Act_ObjednaniPacienta->isEnabled());
  EXPECT_TRUE(koren->child(0)->text(0).endsWith(QStringLiteral(" Roční prohlídka")));
  QString text;
  int doba = 0;
  // Must be registered before the trigger, which does not return until the modal editor closes.
  // The callback copies the two proposed values and cancels, so nothing is booked.
  hx::desk::testing::poOtevreniOkna<THX_F_OBJ03>([&](THX_F_OBJ03 *editor) {
    text = editor->E_TextOsetreni->text();
    doba = editor->E_DobaOsetreni->value();
    editor->setModalResult(TVkForm::mrCancel);
  });
  o->Act_ObjednaniPacienta->trigger();
  EXPECT_EQ(text, "Roční prohlídka");
  EXPECT_EQ(doba, 20);
  Uvolni_HX_F_POZVANKY01();
}

} // namespace
} // namespace hx::objednavky::testing
