// The appointment model: which working hours apply, the free time of a day, the two evaluations, colours, the
// reminder text, its state and link, and cancelling with the reminder.
#include "desk/flow/tests/flow_fixture.h"

#include "core/data/HX_F_Ciselnik.h"

#include <gtest/gtest.h>

using namespace hx::objednavky;
using namespace hx::objednavky::testing;

namespace {

// Checks the booking model in two layers. The ObjednavkyModel tests build working hours and
// bookings in memory with the small helpers here and compare the computed rows, flags, colours and
// texts. The ObjednavkyData tests put rows into the database through the fixture and read them
// back through the model's loading functions. Times of day are minutes from midnight throughout,
// so "08:00" is 480, while a booking also keeps its full start date and time.
int m(const char *cas) { return MinutovyCas(QTime::fromString(QLatin1String(cas), QStringLiteral("hh:mm"))); }

// Makes a weekly row: week type 0 is for every week, 1 for odd and 2 for even ones, and day 1 is
// Monday. The date stays unset; a caller that sets it turns the row into working hours for that
// single day.
TPracovniDoba z(int tyden, int den, const char *od, const char *doCasu) {
  TPracovniDoba p;
  p.tyden = tyden;
  p.den = den;
  p.casOd = m(od);
  p.casDo = m(doCasu);
  return p;
}

// Makes a booking whose end is derived, not given. The end wraps at midnight: 23:50 is minute
// 1430, and 20 minutes more give 10, not 1450, which is why such a row reads "23:50 - 00:10".
TRadekObjednavky b(QDate d, const char *cas, int doba) {
  TRadekObjednavky r;
  r.id = QUuid::createUuid();
  r.zacatek = QDateTime(d, QTime::fromString(QLatin1String(cas), QStringLiteral("hh:mm")));
  r.dobaOsetreni = doba;
  r.konec = KonecObjednavky(r.zacatekMinuta(), doba);
  return r;
}

/// The rows as "free 08:15 - 08:30 (15)" or "08:00 - 08:15".
QStringList popis(const TTabObjednavky &tab) {
  // The number in brackets is the row's own dobaOsetreni, not the difference of the printed times,
  // so a comparison checks the end and the length of free time separately.
  QStringList out;
  for (const TRadekObjednavky &r : tab)
    out << (r.jeVolnyCas() ? QStringLiteral("volno ") : QString()) + TextDoby(r.zacatekMinuta(), r.konec) +
               (r.jeVolnyCas() ? QStringLiteral(" (%1)").arg(r.dobaOsetreni) : QString());
  return out;
}

// A Monday of an odd and of an even ISO week (2025: 10 March is week 11, 17 March week 12).
const QDate Pondeli11(2025, 3, 10), Pondeli12(2025, 3, 17);

} // namespace

TEST(ObjednavkyModel, DenniPruchodNajdeVolnoMeziObjednavkami) {
  const TTabPracovniDoba doba{z(0, 1, "08:00", "12:00")};
  struct Pripad {
    const char *nazev;
    QList<std::pair<const char *, int>> objednavky;
    QStringList cekano;
  };
  // A gap has to be at least two minutes long to become a free row: 08:15 to 08:16 gives nothing,
  // 08:15 to 08:17 gives a row of 2. The booking over midnight lies outside working hours, so it
  // is listed but takes nothing from the free 240 minutes.
  const QList<Pripad> pripady = {
      {"prázdný den", {}, {QStringLiteral("volno 08:00 - 12:00 (240)")}},
      {"mezera 15 minut",
       {{"08:00", 15}, {"08:30", 30}},
       {QStringLiteral("08:00 - 08:15"), QStringLiteral("volno 08:15 - 08:30 (15)"), QStringLiteral("08:30 - 09:00"),
        QStringLiteral("volno 09:00 - 12:00 (180)")}},
      {"mezera jedné minuty nic nedá",
       {{"08:00", 15}, {"08:16", 14}},
       {QStringLiteral("08:00 - 08:15"), QStringLiteral("08:16 - 08:30"), QStringLiteral("volno 08:30 - 12:00 (210)")}},
      {"mezera dvou minut",
       {{"08:00", 15}, {"08:17", 13}},
       {QStringLiteral("08:00 - 08:15"), QStringLiteral("volno 08:15 - 08:17 (2)"), QStringLiteral("08:17 - 08:30"),
        QStringLiteral("volno 08:30 - 12:00 (210)")}},
      // The short booking inside the long one opens no false gap: free time starts at the latest end.
      {"krátká uvnitř dlouhé",
       {{"08:00", 120}, {"08:30", 15}},
       {QStringLiteral("08:00 - 10:00"), QStringLiteral("08:30 - 08:45"), QStringLiteral("volno 10:00 - 12:00 (120)")}},
      {"přes půlnoc", {{"23:50", 20}}, {QStringLiteral("volno 08:00 - 12:00 (240)"), QStringLiteral("23:50 - 00:10")}},
  };
  for (const Pripad &p : pripady) {
    TTabObjednavky obj;
    for (const auto &[cas, d] : p.objednavky)
      obj << b(Pondeli11, cas, d);
    EXPECT_EQ(popis(ProjdiDen(obj, doba, Pondeli11)), p.cekano) << p.nazev;
  }
}

// Times are written as hours and minutes of two digits each, the end of a day and longer spans included.
TEST(ObjednavkyModel, TextCasuMaDveCislice) {
  // The values sit on the edges: 1439 is 23 * 60 + 59, and 5999 is 99 * 60 + 59, the last that
  // fits two hour digits. TextCasu does not wrap at midnight, so a wrapped end must already be
  // wrapped in the minute passed to it.
  const std::pair<int, const char *> pripady[] = {{0, "00:00"},   {5, "00:05"},     {61, "01:01"},  {1439, "23:59"},
                                                  {1440, "24:00"}, {5999, "99:59"}, {6000, "100:00"}};
  for (const auto &[minuta, text] : pripady)
    EXPECT_EQ(TextCasu(minuta), QString::fromLatin1(text)) << minuta;
  // 450 is 7 * 60 + 30, so the hour needs its leading zero in both halves of the span.
  EXPECT_EQ(TextDoby(450, 456), "07:30 - 07:36");
}

TEST(ObjednavkyModel, StridaveTydnyPlatiLichyJakoJednicku) {
  // Once a table holds rows of type 1 or 2, its type 0 rows stop counting for the day list. This
  // applies to the whole table: Tuesday has no alternating row of its own and still ends up
  // without working hours.
  const TTabPracovniDoba doba{z(1, 1, "08:00", "12:00"), z(2, 1, "13:00", "17:00"), z(0, 2, "08:00", "12:00")};
  EXPECT_EQ(popis(ProjdiDen({}, doba, Pondeli11)), QStringList{QStringLiteral("volno 08:00 - 12:00 (240)")});
  EXPECT_EQ(popis(ProjdiDen({}, doba, Pondeli12)), QStringList{QStringLiteral("volno 13:00 - 17:00 (240)")});
  EXPECT_TRUE(ProjdiDen({}, doba, Pondeli11.addDays(1)).isEmpty()) << "úterý týdne 0 neplatí při střídání";
  // The planner takes the same parity; its day rows replace the weekly ones.
  EXPECT_EQ(PracovniDobaPlanovace(doba, Pondeli11).value(0).casOd, m("08:00"));
  EXPECT_EQ(PracovniDobaPlanovace(doba, Pondeli12).value(0).casOd, m("13:00"));
  TPracovniDoba denni = z(0, 0, "07:00", "09:00");
  denni.datum = Pondeli11;
  // The same Monday now has an odd-week row from 08:00 and a dated row from 07:00. The planner
  // must return the dated one alone, not both.
  const TTabPracovniDoba sDenni = doba + TTabPracovniDoba{denni};
  ASSERT_EQ(PracovniDobaPlanovace(sDenni, Pondeli11).size(), 1);
  EXPECT_EQ(PracovniDobaPlanovace(sDenni, Pondeli11).value(0).casOd, m("07:00"));
  // PlatnaPracovniDoba still finds one row for that Monday, so the dated row is not added to the
  // weekly one.
  EXPECT_TRUE(PlatnaPracovniDoba(sDenni, Pondeli11).size() == 1) << "den řádek jinde neplatí";
  // Without rows of the week type the planner takes every row of the weekday.
  EXPECT_EQ(PracovniDobaPlanovace({z(5, 1, "10:00", "11:00")}, Pondeli11).size(), 1);
}

TEST(ObjednavkyModel, MimoPracovniDobuAPrekryvy) {
  // Both ends of the working hours matter. A booking from 11:45 for 15 minutes ends exactly at
  // 12:00 and is inside, one from 11:50 for 20 minutes ends at 12:10 and is outside, and one that
  // starts at 12:00 is outside as well.
  const TTabPracovniDoba doba{z(0, 1, "08:00", "12:00")};
  struct Pripad {
    const char *cas;
    int doba;
    bool mimo;
  };
  for (const Pripad &p : {Pripad{"11:45", 15, false}, Pripad{"11:50", 20, true}, Pripad{"12:00", 10, true},
                          Pripad{"08:00", 0, false}, Pripad{"07:59", 5, true}, Pripad{"23:50", 20, false}})
    EXPECT_EQ(JeMimoPracovniDobu(b(Pondeli11, p.cas, p.doba), PlatnaPracovniDoba(doba, Pondeli11)), p.mimo) << p.cas;
  EXPECT_TRUE(JeMimoPracovniDobu(b(Pondeli11.addDays(1), "09:00", 10), {})) << "den bez pracovní doby";

  struct Prekryv {
    const char *a;
    int da;
    const char *b;
    int db;
    bool prekryv;
  };
  // Bookings that only touch do not overlap: 09:00 for 30 minutes and a start at 09:30 are fine,
  // while a start at 09:29 collides by one minute. A booking of zero length is treated differently
  // and does collide at the other's end, 09:30. The fourth pair also has the later start first, so
  // the result must not depend on that order.
  for (const Prekryv &p : {Prekryv{"09:00", 30, "09:15", 30, true}, Prekryv{"09:00", 30, "09:30", 30, false},
                           Prekryv{"09:00", 30, "09:29", 11, true}, Prekryv{"09:30", 0, "09:00", 30, true},
                           Prekryv{"09:00", 60, "09:10", 10, true}}) {
    TTabObjednavky tab{b(Pondeli11, p.a, p.da), b(Pondeli11, p.b, p.db)};
    // Works on the table in place and has to mark both partners, not just the later one.
    OznacPrekryvy(tab);
    EXPECT_EQ(tab[0].prekryvObjednavek, p.prekryv) << p.a << " " << p.b;
    EXPECT_EQ(tab[1].prekryvObjednavek, p.prekryv) << p.a << " " << p.b;
    // The mark is not reserved for overlaps; the database test below expects the same "!" on a
    // booking that is only outside working hours.
    EXPECT_EQ(tab[0].chyba, p.prekryv ? QStringLiteral("!") : QString());
  }
}

TEST(ObjednavkyModel, BarvaRadkuMaPoradiMimoPredPrekryvem) {
  // The fields are filled by position: colouring on, then the colours for outside working hours,
  // overlap, free time and an ordinary booking. Swapping two of them would still compile.
  const TRec_Param_HodnoceniObjednavek p{true, QStringLiteral("clPurple"), QStringLiteral("clRed"), QStringLiteral("clBlue"),
                                         QStringLiteral("$0000FF00")};
  TRadekObjednavky volno;
  // The copies are made while `ok` has no flags, so the rows differ only in what is set below.
  TRadekObjednavky ok = b(Pondeli11, "09:00", 10), prekryta = ok, mimo = ok, oboji = ok;
  prekryta.prekryvObjednavek = true;
  mimo.objednavkaMimoPracDobu = true;
  oboji.prekryvObjednavek = oboji.objednavkaMimoPracDobu = true;
  EXPECT_EQ(TextBarvyRadku(volno, p), QStringLiteral("clBlue"));
  EXPECT_EQ(TextBarvyRadku(ok, p), QStringLiteral("$0000FF00"));
  EXPECT_EQ(TextBarvyRadku(prekryta, p), QStringLiteral("clRed"));
  // With both flags set, the colour for outside working hours wins over the one for overlap.
  EXPECT_EQ(TextBarvyRadku(oboji, p), QStringLiteral("clPurple"));
  EXPECT_EQ(BarvaZTextu(QStringLiteral("clRed")), QColor(255, 0, 0));
  EXPECT_EQ(BarvaZTextu(QStringLiteral("clPurple")), QColor(128, 0, 128));
  EXPECT_EQ(BarvaZTextu(QStringLiteral("$0000FF00")), QColor(0, 255, 0)) << "hexadecimálně BGR";
  // An unknown name gives an invalid colour instead of some default, so callers can tell that
  // nothing usable was set.
  EXPECT_FALSE(BarvaZTextu(QStringLiteral("nesmysl")).isValid());
  TRec_Param_HodnoceniObjednavek vyp = p;
  // With colouring switched off the text is empty even for a row that has an overlap.
  vyp.BarevneHodnoceniObjednavek = false;
  EXPECT_TRUE(TextBarvyRadku(prekryta, vyp).isEmpty());
}

TEST(ObjednavkyModel, TextPripomenutiBezDiakritiky) {
  TRec_Objednavky o;
  o.textOsetreni = QStringLiteral("kontrola");
  o.zacatekOsetreni = TDateTime::fromDateTime(QDateTime(QDate(2025, 3, 5), QTime(8, 30)));
  struct Pripad {
    const char *vzor;
    const char *cekano;
  };
  // Placeholders match in upper, lower or mixed case. Accents are removed from the inserted values
  // as well as from the pattern: 5 March 2025 is a Wednesday, and "středa" arrives as "streda". A
  // pattern without placeholders is only stripped of its accents.
  for (const Pripad &p : {Pripad{"Připomínáme #OSETRENI# dne #DATUM# (#DEN_V_TYDNU#) v #CAS#.",
                                 "Pripominame kontrola dne 05.03.2025 (streda) v 08:30."},
                          Pripad{"#osetreni# #Datum# #cas# #den_v_tydnu#", "kontrola 05.03.2025 08:30 streda"},
                          Pripad{"Žluťoučký kůň bez zástupců", "Zlutoucky kun bez zastupcu"}}) {
    TRec_CisObjednaciKnihy k;
    k.vzorSms = QString::fromUtf8(p.vzor);
    EXPECT_EQ(SestavTextSMSPripomenuti(o, k), QString::fromUtf8(p.cekano)) << p.vzor;
  }
}

TEST(ObjednavkyModel, StavPripomenuti) {
  // One record is filled step by step without clearing what came before, so each step also tests
  // precedence. Delivery beats sending, sending beats the gateway's status text, and a record with
  // none of them is waiting in the queue. The old error text is still there when the sent time
  // takes over.
  TRec_SMSKomunikace s;
  EXPECT_EQ(StavPripomenuti(s), QStringLiteral("Ve frontě"));
  s.smsStatusOdeslani = QStringLiteral("Chyba brány");
  EXPECT_EQ(StavPripomenuti(s), QStringLiteral("Chyba brány"));
  s.odeslani = TDateTime::fromDateTime(QDateTime(QDate(2025, 3, 4), QTime(10, 5)));
  EXPECT_EQ(StavPripomenuti(s), QStringLiteral("Odeslána 04.03.2025 10:05"));
  s.smsStavDoruceni = true;
  s.smsDoruceni = TDateTime::fromDateTime(QDateTime(QDate(2025, 3, 4), QTime(10, 7)));
  EXPECT_EQ(StavPripomenuti(s), QStringLiteral("Doručena 04.03.2025 10:07"));
}

// Adds nothing to FlowSuite but a suite name of its own, which keeps the tests that need the
// database apart from the in-memory ones above.
class ObjednavkyData : public FlowSuite {};

TEST_F(ObjednavkyData, PracovniDobaDenAPripomenuti) {
  // pristi(1) has to fall on the weekday given to tydenni(), here 1 for Monday; otherwise the free
  // rows expected below would be missing.
  const QDate po = pristi(1);
  tydenni(knihaA, 0, 1, "08:00", "12:00");
  const TTabPracovniDoba doba = NactiPracovniDobu(db(), knihaA);
  ASSERT_EQ(doba.size(), 1);
  EXPECT_EQ(doba[0].casOd, 8 * 60);
  const qint32 pac = pacientSKartou(QStringLiteral("Nováková"), QStringLiteral("Jana"), "850312");
  const QUuid o1 = objednavka(knihaA, v(po, "09:00"), 30, pac);
  objednavka(knihaA, v(po, "09:15"), 30);
  objednavka(knihaA, v(po, "11:50"), 20);
  // Lies in the other book and inside a free stretch of the first, so it would split the row 09:45
  // - 11:50 if books were mixed up.
  objednavka(knihaB, v(po, "10:00"), 30);
  const QUuid sms = pripomenuti(o1, false);
  // The reminder is inserted before this call because the day is read once, with the reminder's
  // state already in its rows.
  const TTabObjednavky den = SestavDen(db(), knihaA, po, doba);
  QStringList radky;
  for (const TRadekObjednavky &r : den)
    radky << r.chyba + QLatin1Char('|') + r.dobaTxt + QLatin1Char('|') + r.pacient + QLatin1Char('|') + r.sms;
  // The parts are mark, time, patient and reminder state. The first two bookings overlap from
  // 09:15 to 09:30, so both carry the mark. Free time resumes at 09:45, the later of their ends.
  // The last booking runs to 12:10, past the end of work at 12:00, so no free row follows it.
  EXPECT_EQ(radky, (QStringList{QStringLiteral("|08:00 - 09:00||"), QStringLiteral("!|09:00 - 09:30|Jana Nováková|Ve frontě"),
                                QStringLiteral("!|09:15 - 09:45|Host Hostovský|"), QStringLiteral("|09:45 - 11:50||"),
                                QStringLiteral("!|11:50 - 12:10|Host Hostovský|")}));
  EXPECT_EQ(den[1].smsId, sms);
  EXPECT_EQ(den[1].telefon, QStringLiteral("777123456")) << "číslo SMS nahradí telefon";
  EXPECT_TRUE(den[4].objednavkaMimoPracDobu);
  EXPECT_FALSE(den[4].prekryvObjednavek);
  // Row 4 is the 11:50 booking, which is outside working hours without overlapping anything, so it
  // gets the colour for the former.
  EXPECT_EQ(TextBarvyRadku(den[4], dm->Rec_Param_HodnoceniObjednavek), QStringLiteral("clPurple"));

  THX_F_Ciselnik knihy;
  NactiKnihyUzivatele(db(), uzivatel(), knihy);
  EXPECT_EQ(knihy.Kody, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST_F(ObjednavkyData, TydenPlanovaceNeseKazdouHodnotuRadku) {
  const QDate po = pristi(1), ut = po.addDays(1);
  const qint32 pac = pacientSKartou(QStringLiteral("Nováková"), QStringLiteral("Jana"), "850312");
  const QUuid s = objednavka(knihaA, v(po, "09:00"), 30, pac);
  const QUuid h = objednavka(knihaB, v(ut, "07:45"), 20);
  const QUuid zrusena = objednavka(knihaA, v(po, "10:00"), 15);
  // Cancelled directly in the table, so that only the reading is tested here and not the
  // cancelling function.
  sql(QStringLiteral("update Objednavky set neplatna = 1 where id = ?"), {zrusena.toString(QUuid::WithoutBraces)});
  // The 250 milliseconds are there on purpose: a value cut to whole seconds on the way would fail
  // the comparison below.
  const QDateTime objednano(po.addDays(-3), QTime(14, 5, 7, 250));
  // The user may already be in the test database, so the row is added only when it is absent. The
  // signature checked below is found through this user name.
  sql(QStringLiteral("insert into Users (UserName, podpis) select 'sestra', 'Jan Sestřička' where not exists (select from "
                     "Users where UserName = 'sestra')"));
  // The note column holds bytes, hence convert_to; the planner has to decode them as UTF-8 to give
  // back the accented text.
  sql(QStringLiteral("update Objednavky set lekar = 'MUDr. Šťastný', zadatel = 'Žadatelka', poznamka = "
                     "convert_to('Přinést výsledky', 'UTF8'), datCasObjednani = ?, UserName = 'sestra' where id = ?"),
      {objednano, s.toString(QUuid::WithoutBraces)});
  const QUuid sms = pripomenuti(s, true);
  const QDateTime dorucena(po.addDays(-1), QTime(8, 30));
  // The reminder was created as sent; marking it delivered as well moves its expected state on to
  // "Doručena".
  sql(QStringLiteral("update SMSKomunikace set smsStavDoruceni = 1, smsDoruceni = ? where id = ?"),
      {dorucena, sms.toString(QUuid::WithoutBraces)});

  const TTabObjednavky t = NactiObjednavkyPlanovace(db(), {knihaA, knihaB}, {po, ut});
  // The checks below go by index, Monday's booking first and Tuesday's second, so the size is
  // asserted before any row is touched.
  ASSERT_EQ(t.size(), 2) << "the cancelled booking is left out";
  const TRadekObjednavky &a = t[0];
  EXPECT_EQ(a.id, s);
  EXPECT_EQ(a.knihaId, knihaA);
  EXPECT_EQ(a.knihaKod, QStringLiteral("A"));
  EXPECT_EQ(a.pacId, pac);
  EXPECT_EQ(a.pacient, QStringLiteral("Jana Nováková"));
  EXPECT_EQ(a.zacatek, v(po, "09:00"));
  // Comparing two QDateTime values compares moments, so the equality above would also hold for a
  // time in UTC; the time specification needs its own check.
  EXPECT_EQ(a.zacatek.timeSpec(), Qt::LocalTime);
  EXPECT_EQ(a.dobaOsetreni, 30);
  EXPECT_EQ(a.dobaTxt, QStringLiteral("09:00 - 09:30"));
  EXPECT_EQ(a.textOsetreni, QStringLiteral("kontrola"));
  EXPECT_EQ(a.lekar, QStringLiteral("MUDr. Šťastný"));
  EXPECT_EQ(a.zadatel, QStringLiteral("Žadatelka"));
  EXPECT_EQ(a.poznamka, QStringLiteral("Přinést výsledky"));
  EXPECT_EQ(a.datCasObjednani, TDateTime::fromDateTime(objednano)) << "to the millisecond";
  EXPECT_EQ(a.userName, QStringLiteral("sestra"));
  EXPECT_EQ(a.podpis, QStringLiteral("Jan Sestřička"));
  EXPECT_FALSE(a.neplatna);
  EXPECT_EQ(a.smsId, sms);
  EXPECT_EQ(a.sms, QStringLiteral("Doručena ") + dorucena.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
  // This name hides the helper b() for the rest of the test.
  const TRadekObjednavky &b = t[1];
  EXPECT_EQ(b.id, h);
  EXPECT_EQ(b.knihaKod, QStringLiteral("B"));
  // A booking without a patient card comes back with 0 as the card number.
  EXPECT_EQ(b.pacId, 0);
  EXPECT_EQ(b.pacient, QStringLiteral("Host Hostovský")) << "a booking without a card keeps its own name";
  EXPECT_EQ(b.zacatek, v(ut, "07:45"));
  EXPECT_EQ(b.dobaTxt, QStringLiteral("07:45 - 08:05"));
  EXPECT_TRUE(b.poznamka.isEmpty());
  EXPECT_TRUE(b.datCasObjednani.isNull());
  EXPECT_TRUE(b.smsId.isNull());
  EXPECT_TRUE(b.sms.isEmpty());
}

TEST_F(ObjednavkyData, ZruseniVezmeNeodeslanePripomenutiAOdeslaneNecha) {
  // The two bookings differ only in their reminders: the first one's is still queued, the second
  // one's has already been sent.
  const QUuid o1 = objednavka(knihaA, v(pristi(2), "09:00"), 30);
  const QUuid o2 = objednavka(knihaA, v(pristi(2), "10:00"), 30);
  const QUuid fronta = pripomenuti(o1, false);
  const QUuid odeslana = pripomenuti(o2, true);
  {
    // Both cancellations run in the caller's transaction, and it is committed before the tables
    // are counted.
    hx::data::Transakce t(db());
    ZneplatniObjednavku(db(), o1, QStringLiteral("sestra"));
    ZneplatniObjednavku(db(), o2, QStringLiteral("sestra"));
    t.commit();
  }
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Objednavky where neplatna = 1 and UserName = 'sestra'")), 2);
  // The queued message goes away together with its link, so no link is left pointing at a missing
  // message. The sent one keeps its link to the cancelled booking.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from SMSKomunikace where id = ?"), {fronta.toString(QUuid::WithoutBraces)}), 0);
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from SMSKomunikaceVazba where smsId = ?"), {fronta.toString(QUuid::WithoutBraces)}), 0);
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from SMSKomunikaceVazba where smsId = ?"), {odeslana.toString(QUuid::WithoutBraces)}), 1);
  // No working hours are passed, so there can be no free rows either, and an empty day really
  // means that no booking was read.
  EXPECT_TRUE(SestavDen(db(), knihaA, pristi(2), {}).isEmpty()) << "zrušené se nečtou";
  // A sent reminder cannot be cancelled; a queued one goes with its link.
  hx::data::Transakce t(db());
  // The result tells the caller whether anything was cancelled: false for the sent reminder, true
  // for the queued one below.
  EXPECT_FALSE(ZrusPripomenuti(db(), odeslana));
  const QUuid dalsi = pripomenuti(o1, false);
  EXPECT_TRUE(ZrusPripomenuti(db(), dalsi));
  t.commit();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from SMSKomunikaceVazba where smsId = ?"), {dalsi.toString(QUuid::WithoutBraces)}), 0);
}

TEST_F(ObjednavkyData, PripomenutiZapiseVazbuJenNoveSMS) {
  const QUuid id = objednavka(knihaA, v(pristi(3), "08:30"), 15, 0, QStringLiteral("Host"), QStringLiteral("603111222"));
  TRec_Objednavky o;
  ASSERT_TRUE(NactiObjednavku(db(), id, o));
  const TRec_CisObjednaciKnihy k = KnihaDleId(db(), knihaA);
  EXPECT_EQ(k.kod, QStringLiteral("A"));
  TRec_SMSKomunikace sms;
  TRec_SMSKomunikace predano;
  const QUuid nova = QUuid::createUuid();
  // Plays the part of the reminder dialog. A record without an id is new, so it receives one and
  // reports OperaceNovy; a record with an id reports OperaceOprava. Returning true stands for a
  // confirmed dialog.
  const TSMSPripomenuti dialog = [&](TRec_SMSKomunikace &s, TTypOperace &op) {
    // Copied before the dialog changes anything, so the checks below see exactly what the booking
    // code had filled in.
    predano = s;
    if (s.id.isNull()) {
      s.id = nova;
      s.zarazeni = TDateTime::now();
      op = OperaceNovy;
    } else {
      op = OperaceOprava;
    }
    return true;
  };
  // An empty function means that no dialog is available: the call returns false and `sms` still
  // has no id for the next one.
  EXPECT_FALSE(SMSPripomenutiObjednavky(db(), sms, o, k, {})) << "bez dialogu nic";
  ASSERT_TRUE(SMSPripomenutiObjednavky(db(), sms, o, k, dialog));
  EXPECT_EQ(predano.kontakt, QStringLiteral("Host"));
  EXPECT_EQ(predano.telCislo, QStringLiteral("603111222"));
  // Only the beginning is compared, because the date that follows depends on the day the test
  // runs.
  EXPECT_TRUE(predano.zprava.startsWith(QStringLiteral("Pripominame kontrola dne ")));
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from SMSKomunikaceVazba where smsId = ? and vazbaId = ? and typVazby = "
                                 "'Objednavky'"),
                  {nova.toString(QUuid::WithoutBraces), id.toString(QUuid::WithoutBraces)}),
            1);
  // `sms` now carries the id set in the first call, so the dialog reports a correction and no
  // second link may be written. The count covers the whole table, so a duplicate would show up as
  // 2.
  ASSERT_TRUE(SMSPripomenutiObjednavky(db(), sms, o, k, dialog)) << "oprava";
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from SMSKomunikaceVazba")), 1);
}
