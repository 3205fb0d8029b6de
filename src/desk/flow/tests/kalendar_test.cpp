// The month calendar's minute map and colours, the free-slot search and the booking search with its typed filter.
#include "desk/flow/tests/flow_fixture.h"

#include "desk/flow/HX_U_OBJ04.h"
#include "desk/flow/HX_U_OBJ05.h"
#include "desk/flow/HX_U_OBJ06.h"
#include "desk/flow/okna_objednavek.h"
#include "ui/infra/VkEdit.h"

#include <QtCore/QTimer>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

using namespace hx::objednavky;
using namespace hx::objednavky::testing;

namespace {

// Checks the calendar's calculations directly and then the windows built on them: minute states
// and colours of a month, free intervals over a period, and the search for bookings. Working hours
// and bookings are inserted by SQL on days counted from today, so the results do not depend on the
// date of the run. In each test the calculation is compared first; then a window is opened with
// its handler registered beforehand, and the values it hands back through its reference arguments
// are compared.
class Kalendar : public FlowSuite {
protected:
  void SetUp() override {
    FlowSuite::SetUp();
    if (HasFatalFailure())
      return;
    RegistrujOknaObjednavek();
  }
  // The list starts with the first of the month, so day 1 is index 0; `d` must lie in the month
  // that `m` was computed for.
  static quint8 stav(const QList<TMinutyDne> &m, QDate d, const char *cas) {
    const int t = MinutovyCas(QTime::fromString(QLatin1String(cas), QStringLiteral("hh:mm")));
    return quint8(m[d.day() - 1].minuty[t]);
  }
};

TEST_F(Kalendar, MesicOznaciPracovniObsazeneAPrekryteMinuty) {
  // A Monday 8 to 14 days ahead: the search starts tomorrow and one more week is added.
  const QDate po = pristi(1, 1);
  tydenni(knihaA, 0, 1, "08:00", "12:00");
  objednavka(knihaA, v(po, "08:00"), 30);
  // These two overlap from 10:10 to 10:19; the 19:00 booking below lies outside the working hours.
  objednavka(knihaA, v(po, "10:00"), 20);
  objednavka(knihaA, v(po, "10:10"), 20);
  objednavka(knihaA, v(po, "19:00"), 15);
  const QList<TMinutyDne> m = VypocitejMesic(db(), knihaA, NactiPracovniDobu(db(), knihaA), po);
  ASSERT_EQ(m.size(), po.daysInMonth());
  const auto &p = dm->Rec_Param_HodnoceniObjednavek;
  struct Pripad {
    const char *cas;
    quint8 stav;
    const char *barva;
  };
  // The cases sit on the edges. An interval includes its first minute and excludes its end: 08:00
  // plus 30 minutes is busy at 08:29 and free at 08:30, and 12:00 no longer counts as working. An
  // overlap outranks plain busy in the colour, and a booking outside the working hours has a
  // colour of its own.
  for (const Pripad &c : {Pripad{"07:59", 0, ""}, Pripad{"08:00", MinutaPracovni | MinutaObsazena, "clGreen"},
                          Pripad{"08:29", MinutaPracovni | MinutaObsazena, "clGreen"}, Pripad{"08:30", MinutaPracovni, "clBlue"},
                          Pripad{"10:09", MinutaPracovni | MinutaObsazena, "clGreen"},
                          Pripad{"10:10", MinutaPracovni | MinutaObsazena | MinutaPrekryta, "clRed"},
                          Pripad{"10:20", MinutaPracovni | MinutaObsazena, "clGreen"}, Pripad{"12:00", 0, ""},
                          Pripad{"19:00", MinutaObsazena, "clPurple"}}) {
    EXPECT_EQ(stav(m, po, c.cas), c.stav) << c.cas;
    EXPECT_EQ(BarvaMinuty(stav(m, po, c.cas), p), BarvaZTextu(QString::fromLatin1(c.barva))) << c.cas;
  }
  // A day the target month lacks is cut to its last one: 31 January gives 28 February, and 29
  // February in a leap year.
  EXPECT_EQ(PosunMesic(QDate(2025, 1, 31), 1), QDate(2025, 2, 28));
  EXPECT_EQ(PosunMesic(QDate(2024, 3, 31), -1), QDate(2024, 2, 29));

  Vytvor_HX_F_OBJ04();
  poOtevreniOkna<THX_F_OBJ04>([po](THX_F_OBJ04 *k) {
    snimek(k, QStringLiteral("OBJ04"));
    EXPECT_EQ(k->AktDenObjednani, po);
    k->Act_DalsiMesic->trigger();
    // Only the month is compared, as the day may have been cut.
    EXPECT_EQ(k->AktDenObjednani.month(), po.addMonths(1).month());
    k->Act_VyberDne->trigger();
  });
  // Both variables go in as the starting choice and come back as the picked one, here the same
  // book and a day one month later.
  QUuid kniha = knihaB;
  TDateTime den = TDateTime::fromDate(po);
  ASSERT_TRUE(HX_F_OBJ04->VyberObjednaciProstor(kniha, den));
  Uvolni_HX_F_OBJ04();
  EXPECT_EQ(kniha, knihaB);
  EXPECT_EQ(den.toDate(), PosunMesic(po, 1));
}

TEST_F(Kalendar, VolneTerminyCeleIntervalyZaObdobi) {
  // The last two arguments are weeks and months: one week from 5 March is 12 March, six months is
  // 5 September.
  EXPECT_EQ(KonecObdobi(QDate(2025, 3, 5), 1, 0), QDate(2025, 3, 12));
  EXPECT_EQ(KonecObdobi(QDate(2025, 3, 5), 0, 6), QDate(2025, 9, 5));
  const QDate st = pristi(3, 1);
  // Weekends get working hours too, so only the weekday mask can leave them out.
  for (int d = 1; d <= 7; ++d)
    tydenni(knihaA, 0, d, "08:00", "09:00");
  // Wednesday keeps 08:15 to 09:00, 45 minutes; Thursday keeps 08:40 to 09:00, 20 minutes.
  objednavka(knihaA, v(st, "08:00"), 15);
  objednavka(knihaA, v(st.addDays(1), "08:00"), 40);
  const TTabPracovniDoba doba = NactiPracovniDobu(db(), knihaA);
  // The mask starts with Monday.
  const QList<bool> vsedni{true, true, true, true, true, false, false};
  const auto seznam = [&](int minut) {
    QStringList out;
    for (const TVolnyTermin &t : VypocitejVolneTerminy(db(), knihaA, doba, st, st.addDays(7), vsedni, minut))
      out << t.den.toString(QStringLiteral("ddd")) + QLatin1Char(' ') + t.dobaTxt;
    return out;
  };
  const QStringList s20 = seznam(20);
  // Both ends of the period count, giving eight days from Wednesday to Wednesday, less Saturday
  // and Sunday.
  EXPECT_EQ(s20.size(), 6) << s20.join(QLatin1Char(';')).toStdString() << " (osm dnů od středy bez soboty a neděle)";
  EXPECT_EQ(s20.value(0), QLocale().toString(st, QStringLiteral("ddd")) + QStringLiteral(" 08:15 - 09:00 (45min)"));
  EXPECT_TRUE(seznam(20).join(QLatin1Char(';')).contains(QStringLiteral("08:40 - 09:00 (20min)")));
  // Thursday's 20 minutes satisfy a request for 20 but not for 25.
  EXPECT_FALSE(seznam(25).join(QLatin1Char(';')).contains(QStringLiteral("08:40 - 09:00")));
  EXPECT_TRUE(VypocitejVolneTerminy(db(), knihaB, NactiPracovniDobu(db(), knihaB), st, st.addDays(7), vsedni, 5).isEmpty())
      << "kniha bez pracovní doby";

  Vytvor_HX_F_OBJ05();
  poOtevreniOkna<THX_F_OBJ05>([](THX_F_OBJ05 *f) {
    snimek(f, QStringLiteral("OBJ05"));
    ASSERT_FALSE(f->Terminy.isEmpty());
    f->Vyber(0);
  });
  // Only the day goes in; the chosen interval supplies the time, so `zacatek` returns as 08:15.
  QUuid kniha = knihaA;
  TDateTime zacatek = TDateTime::fromDate(st);
  ASSERT_TRUE(HX_F_OBJ05->VyberObjednaciProstor(kniha, zacatek, 30));
  Uvolni_HX_F_OBJ05();
  EXPECT_EQ(zacatek.toDateTime(), v(st, "08:15")) << "začátek volného intervalu";
}

TEST_F(Kalendar, VyhledaniObjednavkyPodleJmenaARodnehoCisla) {
  // The apostrophe would end an SQL text literal if the typed name were pasted into the query.
  const qint32 pac = pacientSKartou(QStringLiteral("O'Brien"), QStringLiteral("Petr"), "810505");
  const QString rcPac = hodnota(QStringLiteral("select rodCis from Kartoteka where id = ?"), {pac}).toString();
  const QDate d = pristi(2);
  // A booking with a patient id stores no name, so the name found must come from the card file.
  objednavka(knihaA, v(d, "08:00"), 15, pac);
  objednavka(knihaA, v(d, "09:00"), 15, 0, QStringLiteral("Obrová Eva"));
  objednavka(knihaB, v(d, "09:00"), 15, 0, QStringLiteral("Obr z knihy B"));
  // This one and the cancelled one below match the typed "obr" as well, so only the date and
  // validity conditions keep them out.
  objednavka(knihaA, v(QDate::currentDate().addDays(-1), "09:00"), 15, 0, QStringLiteral("Obr včerejší"));
  const QUuid zrusena = objednavka(knihaA, v(d, "10:00"), 15, 0, QStringLiteral("Obr zrušený"));
  sql(QStringLiteral("update Objednavky set neplatna = 1 where id = ?"), {zrusena.toString(QUuid::WithoutBraces)});
  const auto jmena = [&](const QList<QUuid> &knihy, const QString &priJm, const QString &rc) {
    QStringList out;
    for (const TNalezenaObjednavka &o : HledejObjednavky(db(), knihy, QDate::currentDate(), priJm, rc))
      out << o.pacient;
    return out;
  };
  EXPECT_EQ(jmena({knihaA}, QStringLiteral("o'b"), {}), QStringList{QStringLiteral("O'Brien Petr")}) << "apostrof";
  EXPECT_EQ(jmena({knihaA}, QStringLiteral("obr"), {}), QStringList{QStringLiteral("Obrová Eva")});
  EXPECT_EQ(jmena({knihaA, knihaB}, QStringLiteral("obr"), {}),
            (QStringList{QStringLiteral("Obr z knihy B"), QStringLiteral("Obrová Eva")}));
  EXPECT_EQ(jmena({knihaA}, {}, rcPac.left(4)), QStringList{QStringLiteral("O'Brien Petr")});
  // Taken as a wildcard, the percent sign would match every name.
  EXPECT_EQ(jmena({knihaA}, QStringLiteral("%"), {}), QStringList{}) << "procento se hledá doslova";

  Vytvor_HX_F_OBJ06();
  poOtevreniOkna<THX_F_OBJ06>([](THX_F_OBJ06 *h) {
    snimek(h, QStringLiteral("OBJ06"));
    EXPECT_EQ(h->Nalezene.size(), 2) << "bez filtru celá kniha od dneška";
    h->E_Vyber->setText(QStringLiteral("Obr"));
    EXPECT_TRUE(h->T_Hledani->isActive()) << "hledá až po pauze";
    // Typing only starts the timer, so the old two rows are still there; the wait below ends when
    // the search has left one.
    EXPECT_EQ(h->Nalezene.size(), 2);
    ASSERT_TRUE(pockej([h] { return h->Nalezene.size() == 1; }));
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Vyhledání objednávky (výběr)"));
    h->VyberObjednavky();
  });
  QUuid kniha = knihaA;
  TRec_Objednavky nalezena;
  ASSERT_TRUE(HX_F_OBJ06->VyhledejObjednavku(kniha, nalezena));
  Uvolni_HX_F_OBJ06();
  EXPECT_EQ(nalezena.zacatekOsetreni.toDateTime(), v(d, "09:00"));
  EXPECT_EQ(nalezena.knihaId, knihaA);
  // The window returns just enough to locate the booking; a caller needing other fields has to
  // load the record.
  EXPECT_TRUE(nalezena.textOsetreni.isEmpty()) << "jen id, kniha a začátek";
}

} // namespace
