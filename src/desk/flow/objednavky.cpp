// The appointment model: working hours, minute time, free time, evaluations, reminders, booking rows.
#include "desk/flow/objednavky.h"

#include "core/common/HX_U_FCE_Slova.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/bunky_vysledku.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/Parametry.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/barvy.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <vector>

namespace hx::objednavky {

namespace {

// Turns stored bookings and working hours into what the appointment windows show, and writes
// bookings back. A day list runs through SestavDen: the day's bookings are read, the gaps inside
// working hours become free rows, and then overlaps and bookings outside the hours are marked. The
// planner reads many books and days in one statement, while the month view and the free-slot
// search work from shorter reads of their own. Times of day are counted in minutes from midnight.
// Edits retire the old row and insert a new one; a move changes the row in place.
QVariant guid(const QUuid &u) {
  return u.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(u.toString(QUuid::WithoutBraces));
}

// The value may come as a QUuid or as text; text that does not parse gives a null id.
QUuid uuid(const QVariant &v) { return v.typeId() == QMetaType::QUuid ? v.toUuid() : QUuid::fromString(v.toString()); }


/// The note is held as UTF-8 bytes in its binary column.
QString poznamka(const QVariant &v) { return QString::fromUtf8(v.toByteArray()); }

// The minute must lie within the day: 615 gives 10:15, while a full 1440 would give an invalid
// time.
QDateTime casDne(QDate den, int minuta) { return QDateTime(den, QTime(minuta / 60, minuta % 60)); }

} // namespace

QHash<QUuid, TTabPracovniDoba> NactiPracovniDobuKnih(const QSqlDatabase &db, const QList<QUuid> &knihy) {
  // The planner reads without a transaction of its own: one statement sees one state of the table anyway.
  QHash<QUuid, TTabPracovniDoba> out;
  QStringList otazniky;
  QVariantList hodnoty;
  for (const QUuid &k : knihy)
    if (!k.isNull() && !out.contains(k)) {
      // The empty entry does two jobs: it makes a repeated id skip the statement, and it gives a
      // book without any hours an empty list in the result.
      out.insert(k, {});
      otazniky << QStringLiteral("?");
      hodnoty << guid(k);
    }
  // With no usable id the statement would end in an empty "in ()", which the server rejects.
  if (hodnoty.isEmpty())
    return out;
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select objednaciKnihaId, id, tyden, den, od, \"do\", datum from "
                                               "CisObjednaciKnihyPracovniDoba where objednaciKnihaId in (") +
                                    otazniky.join(QStringLiteral(", ")) + QStringLiteral(") order by tyden, den, od, \"do\""),
                                hodnoty);
  while (q.next()) {
    TPracovniDoba z;
    z.id = uuid(q.value(1));
    z.tyden = q.value(2).toInt();
    z.den = q.value(3).toInt();
    // Just the time of day is taken from the stored start and end; their date part plays no role.
    z.casOd = MinutovyCas(q.value(4).toDateTime());
    z.casDo = MinutovyCas(q.value(5).toDateTime());
    z.datum = q.value(6).toDate();
    out[uuid(q.value(0))] << z;
  }
  return out;
}

TTabPracovniDoba NactiPracovniDobu(const QSqlDatabase &db, const QUuid &knihaId) {
  // The day list, the month calendar and the free-slot search read a book's hours in a transaction.
  hx::data::Transakce t(db);
  // A null knihaId finds no entry and so gives empty hours.
  TTabPracovniDoba doba = NactiPracovniDobuKnih(db, {knihaId}).value(knihaId);
  t.commit();
  return doba;
}

// Gives 0 when no undated row belongs to week type 1 or 2, so the same hours hold each week.
// Otherwise the ISO week number decides: week 15 gives 1, week 16 gives 2. Dated rows do not
// influence the choice.
int TypTydne(const TTabPracovniDoba &tab, QDate den) {
  const bool stridave = std::any_of(tab.begin(), tab.end(), [](const TPracovniDoba &z) {
    return z.datum.isNull() && (z.tyden == 1 || z.tyden == 2);
  });
  if (!stridave)
    return 0;
  return den.weekNumber() % 2 == 1 ? 1 : 2;
}

// Rows must match the week type exactly: once a book alternates, its rows with tyden 0 no longer
// apply. Rows bound to a date are passed over here; PracovniDobaPlanovace is the one that reads
// them.
TTabPracovniDoba PlatnaPracovniDoba(const TTabPracovniDoba &tab, QDate den) {
  TTabPracovniDoba out;
  const int typ = TypTydne(tab, den);
  for (const TPracovniDoba &z : tab)
    if (z.datum.isNull() && z.tyden == typ && z.den == den.dayOfWeek())
      out << z;
  return out;
}

// Three steps, each tried when the one before found nothing: rows of the exact date, rows of the
// week type, and undated rows of the weekday whatever their week. A dated row thus replaces the
// whole usual day: with 08:00 - 10:00 set for the date, the weekly afternoon hours do not appear.
TTabPracovniDoba PracovniDobaPlanovace(const TTabPracovniDoba &tab, QDate den) {
  TTabPracovniDoba out;
  for (const TPracovniDoba &z : tab)
    if (z.datum == den)
      out << z;
  if (!out.isEmpty())
    return out;
  // The week rule of the other windows: odd ISO weeks are type 1 everywhere.
  const int typ = den.weekNumber() % 2 == 1 ? 1 : 2;
  for (const TPracovniDoba &z : tab)
    if (z.datum.isNull() && z.tyden == typ && z.den == den.dayOfWeek())
      out << z;
  if (!out.isEmpty())
    return out;
  for (const TPracovniDoba &z : tab)
    if (z.datum.isNull() && z.den == den.dayOfWeek())
      out << z;
  return out;
}

// An invalid time counts as midnight, so a missing value cannot be told from 00:00 afterwards.
int MinutovyCas(const QTime &cas) { return cas.isValid() ? cas.hour() * 60 + cas.minute() : 0; }
int MinutovyCas(const QDateTime &cas) { return MinutovyCas(cas.time()); }
// Wraps around midnight: a start of 1410 with 60 minutes ends at 30, that is 00:30. The second
// modulo is for negative sums, as % in C++ keeps the sign: -10 becomes 1430.
int KonecObjednavky(int zacatek, int doba) { return ((zacatek + doba) % MinutDne + MinutDne) % MinutDne; }

namespace {
/// "hh:mm" of a time under a hundred hours, put down at `z`.
bool napisCas(int minuta, char16_t *z) {
  // Two digits of hours reach up to 99:59. Outside that range nothing is written and the caller
  // formats the text another way.
  if (minuta < 0 || minuta >= 100 * 60)
    return false;
  const int h = minuta / 60, m = minuta % 60;
  z[0] = char16_t(u'0' + h / 10);
  z[1] = char16_t(u'0' + h % 10);
  z[2] = u':';
  z[3] = char16_t(u'0' + m / 10);
  z[4] = char16_t(u'0' + m % 10);
  return true;
}
} // namespace

// 615 gives "10:15"; 6000 is past the fast path and comes out of the formatted one as "100:00".
QString TextCasu(int minuta) {
  // A week of a planner writes thousands of times: the digits are put down directly, not formatted.
  char16_t znaky[5];
  if (napisCas(minuta, znaky))
    return QString(reinterpret_cast<const QChar *>(znaky), 5);
  return QStringLiteral("%1:%2").arg(minuta / 60, 2, 10, QLatin1Char('0')).arg(minuta % 60, 2, 10, QLatin1Char('0'));
}

// The buffer holds the start at positions 0 to 4, the ready separator at 5 to 7 and the end from 8
// on, hence znaky + 8 and 13 characters in all. 480 and 510 give "08:00 - 08:30".
QString TextDoby(int zacatek, int konec) {
  // One text a booking, made in one piece.
  char16_t znaky[13] = {0, 0, 0, 0, 0, u' ', u'-', u' '};
  if (napisCas(zacatek, znaky) && napisCas(konec, znaky + 8))
    return QString(reinterpret_cast<const QChar *>(znaky), 13);
  return TextCasu(zacatek) + QStringLiteral(" - ") + TextCasu(konec);
}

// Cuts each working interval down to the gap from od to doMinuty and appends what remains as a
// free row. A gap of 0 to 540 against hours of 480 to 720 leaves 480 to 540, a free hour.
void DoplnVolnyCas(TTabObjednavky &tab, const TTabPracovniDoba &doba, QDate den, int od, int doMinuty) {
  for (const TPracovniDoba &z : PlatnaPracovniDoba(doba, den)) {
    if (z.casDo < od || z.casOd > doMinuty)
      continue;
    const int zac = std::max(od, z.casOd);
    const int kon = std::min(doMinuty, z.casDo);
    // An interval that merely touches the gap passes the test above and would leave a free row of
    // no length.
    if (zac == kon)
      continue;
    TRadekObjednavky r;
    r.zacatek = casDne(den, zac);
    r.konec = kon;
    r.dobaOsetreni = std::max(0, kon - zac);
    tab << r;
  }
}

// Expects the bookings of one day sorted by start. With hours of 480 to 600 and bookings 480 to
// 510 and 540 to 570, it returns both bookings plus free rows 510 to 540 and 570 to 600: the first
// from the gap before the second booking, the other from the call after the loop.
TTabObjednavky ProjdiDen(const TTabObjednavky &objednavky, const TTabPracovniDoba &doba, QDate den) {
  TTabObjednavky out;
  int predchoziKonec = 0;
  for (const TRadekObjednavky &o : objednavky) {
    const int s = o.zacatekMinuta();
    // A gap of a single minute is not offered: after an end at 510, a start at 511 adds nothing, a
    // start at 512 does.
    if (s - 1 > predchoziKonec)
      DoplnVolnyCas(out, doba, den, predchoziKonec, s);
    out << o;
    // A booking running past midnight takes the rest of the day.
    const int konec = s + o.dobaOsetreni >= MinutDne ? PosledniMinuta : s + o.dobaOsetreni;
    // A short booking inside a longer one must not pull the end back: after 480 to 600, one of 500
    // to 520 leaves it at 600. Otherwise occupied time would be shown as free.
    predchoziKonec = std::max(predchoziKonec, konec);
  }
  if (predchoziKonec < PosledniMinuta)
    DoplnVolnyCas(out, doba, den, predchoziKonec, PosledniMinuta);
  return out;
}

namespace {
// Held against every other booking of a day: kept where the loop can take it in.
constexpr bool prekryva(int s, int e, int s2, int e2) {
  // The first two cases are one span inside the other, borders included; the last two are partial
  // overlaps. Neighbours do not collide: 480 to 510 and 510 to 540 fail all four. A span of no
  // length on the border of another counts as lying inside it.
  return (s <= s2 && e2 <= e) || (s2 <= s && e <= e2) || (s2 <= s && s < e2 && e2 < e) || (s <= s2 && s2 < e && e < e2);
}
} // namespace

bool PrekryvaSe(int s, int e, int s2, int e2) { return prekryva(s, e, s2, e2); }

void OznacPrekryvy(TTabObjednavky &tab) {
  // Every booking is held against every other: a day of hundreds of them works out each one's minutes once, not
  // once a pair, and the free times, which take part in no pair, are left out before.
  const qsizetype n = tab.size();
  // data() detaches a shared list, so the marks land in the caller's tab. The pointer stays valid
  // because no row is added or removed below.
  TRadekObjednavky *radky = tab.data();
  struct Useky {
    int zacatek, konec;
    qsizetype radek;
  };
  std::vector<Useky> useky;
  useky.reserve(std::size_t(n));
  for (qsizetype i = 0; i < n; ++i)
    if (!radky[i].jeVolnyCas()) {
      const int z = radky[i].zacatekMinuta();
      // The end is left unwrapped past midnight, so it does not fall before the start and the
      // comparison holds.
      useky.push_back({z, z + radky[i].dobaOsetreni, i});
    }
  for (const Useky &u : useky) {
    TRadekObjednavky &a = radky[u.radek];
    for (const Useky &v : useky) {
      // A span overlaps itself, so rows with the same id are left out. Each pair is met from both
      // sides, which marks both bookings although the inner loop stops at the first hit.
      if (!prekryva(u.zacatek, u.konec, v.zacatek, v.konec) || radky[v.radek].id == a.id)
        continue;
      a.prekryvObjednavek = true;
      a.chyba = QStringLiteral("!");
      break;
    }
  }
}

// Checks minute by minute, the end minute included, so several intervals may cover a booking
// together: 480 to 720 and 720 to 900 hold one from 700 to 740. With a break from 720 to 750 the
// same booking fails at 721. Without any working hours the first minute already answers true.
bool JeMimoPracovniDobu(const TRadekObjednavky &r, const TTabPracovniDoba &platna) {
  const int s = r.zacatekMinuta();
  const int e = KonecObjednavky(s, r.dobaOsetreni);
  for (int t = s; t <= e; ++t) {
    const bool v = std::any_of(platna.begin(), platna.end(),
                               [t](const TPracovniDoba &z) { return z.casOd <= t && t <= z.casDo; });
    if (!v)
      return true;
  }
  return false;
}

// Hours are chosen by the date of each row, so tab may span several days. Free rows are skipped,
// as they were cut from these hours.
void OznacMimoPracovniDobu(TTabObjednavky &tab, const TTabPracovniDoba &doba) {
  for (TRadekObjednavky &r : tab) {
    if (r.jeVolnyCas())
      continue;
    if (JeMimoPracovniDobu(r, PlatnaPracovniDoba(doba, r.zacatek.date()))) {
      r.objednavkaMimoPracDobu = true;
      r.chyba = QStringLiteral("!");
    }
  }
}

// The order of the tests is the priority: a booking both outside the hours and overlapping gets
// the colour for outside the hours. The flags have to be set beforehand by OznacPrekryvy and
// OznacMimoPracovniDobu.
QString TextBarvyRadku(const TRadekObjednavky &r, const TRec_Param_HodnoceniObjednavek &param) {
  if (!param.BarevneHodnoceniObjednavek)
    return {};
  if (r.jeVolnyCas())
    return param.BarevneHodnoceniObjednavek_VolnyCas;
  if (r.objednavkaMimoPracDobu)
    return param.BarevneHodnoceniObjednavek_MimoPracDobu;
  if (r.prekryvObjednavek)
    return param.BarevneHodnoceniObjednavek_Prekryte;
  return param.BarevneHodnoceniObjednavek_Ok;
}

// A text that is no colour gives an invalid QColor, which callers can test with isValid.
QColor BarvaZTextu(const QString &text) {
  const auto b = hx::ui::barvaZTextu(text);
  return b ? hx::ui::qtBarva(*b) : QColor();
}

// Fills the book's template; placeholders are found in any letter case and may repeat. "#cas#" for
// a booking at half past nine becomes "09:30". The treatment text goes in first, so a placeholder
// written inside it is replaced by the later steps too.
QString SestavTextSMSPripomenuti(const TRec_Objednavky &obj, const TRec_CisObjednaciKnihy &kniha) {
  QString t = kniha.vzorSms;
  const QDateTime z = obj.zacatekOsetreni.toDateTime();
  const auto nahrad = [&t](const char *co, const QString &cim) {
    t.replace(QString::fromLatin1(co), cim, Qt::CaseInsensitive);
  };
  nahrad("#OSETRENI#", obj.textOsetreni);
  nahrad("#DEN_V_TYDNU#", ZjistiNazevDne(obj.zacatekOsetreni));
  nahrad("#DATUM#", z.date().toString(QStringLiteral("dd.MM.yyyy")));
  nahrad("#CAS#", z.time().toString(QStringLiteral("hh:mm")));
  // The gateway takes single-byte text; the letters with diacritics lose them.
  const QByteArray bajty = TextBezDiakritiky(hx::text::zakoduj(t, hx::text::KodovaStranka::Win1250));
  return hx::text::dekoduj(bajty, hx::text::KodovaStranka::Win1250);
}

// The newest link decides, by vznikVazby. A link whose message is gone still yields a row because
// of the left join, but with an empty id, and counts as no reminder. On false, sms is left as it
// was.
bool NactiPripomenuti(const QSqlDatabase &db, const QUuid &objednavkaId, TRec_SMSKomunikace &sms) {
  QSqlRecord r;
  if (objednavkaId.isNull() ||
      !hx::data::prvniRadek(db,
                            QStringLiteral("select Sms.* from SMSKomunikaceVazba as VazbaSms left join SMSKomunikace as Sms on "
                                           "VazbaSms.smsId = Sms.id where VazbaSms.vazbaId = ? order by vznikVazby desc "
                                           "limit 1"),
                            {guid(objednavkaId)}, r))
    return false;
  TRec_SMSKomunikace s;
  if (!NaplnRec_SMSKomunikace(r, s) || s.id.isNull())
    return false;
  sms = s;
  return true;
}

// The send time is tested first, so a status text is shown just for a message not yet sent.
// Without either the message is reported as waiting in the queue.
QString StavPripomenuti(const TRec_SMSKomunikace &sms) {
  const auto f = [](TDateTime d) { return d.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")); };
  if (sms.odeslani.days() > 0)
    return sms.smsStavDoruceni ? QStringLiteral("Doručena ") + f(sms.smsDoruceni) : QStringLiteral("Odeslána ") + f(sms.odeslani);
  if (!sms.smsStatusOdeslani.isEmpty())
    return sms.smsStatusOdeslani;
  return QStringLiteral("Ve frontě");
}

void PrevezmiPripomenuti(TRadekObjednavky &r, const TRec_SMSKomunikace &sms) {
  r.telefon = sms.telCislo;
  r.smsId = sms.id;
  r.sms = StavPripomenuti(sms);
}

// One dialog function shared by the whole program and created on the first call. The reference
// lets the holder be filled from elsewhere; while it is empty, SMSPripomenutiObjednavky returns
// false.
TSMSPripomenuti &dialogPripomenuti() {
  static TSMSPripomenuti d;
  return d;
}

// Returns true once the dialog was confirmed, whether or not a link was written. The message
// itself is not stored here; this function adds the row that ties it to the booking.
bool SMSPripomenutiObjednavky(const QSqlDatabase &db, TRec_SMSKomunikace &sms, const TRec_Objednavky &obj,
                              const TRec_CisObjednaciKnihy &kniha, const TSMSPripomenuti &dialog) {
  if (!dialog)
    return false;
  // A message that already has an id keeps its number and text; a new one is prefilled from the
  // booking and the book's template.
  if (sms.id.isNull()) {
    if (obj.pacId != 0)
      sms.pacId = obj.pacId;
    else if (!obj.pacient.isEmpty())
      sms.kontakt = obj.pacient;
    sms.telCislo = obj.telefon;
    sms.zprava = SestavTextSMSPripomenuti(obj, kniha);
  }
  TTypOperace operace = OperaceNovy;
  if (!dialog(sms, operace))
    return false;
  // The dialog may change operace and fill in sms. A link is written for a new message that came
  // back with an id; an edited one already has its link, and a second would duplicate it.
  if (operace == OperaceNovy && !sms.id.isNull())
    hx::data::spust(db,
                    QStringLiteral("insert into SMSKomunikaceVazba (smsId, vazbaId, vznikVazby, typVazby) values (?, ?, ?, "
                                   "'Objednavky')"),
                    {guid(sms.id), guid(obj.id), sms.zarazeni.isNull() ? QVariant(QMetaType(QMetaType::QDateTime))
                                                                       : QVariant(sms.zarazeni.toDateTime())});
  return true;
}

// Answers false while the data module or its parameters do not exist yet.
bool PouzivatPlanovac() {
  return HX_F_DM && HX_F_DM->Akt_Parametry && HX_F_DM->Akt_Parametry->Rec_Parametry.ObjednavkyPouzivatNovyRozvrh;
}

// The inner join drops codes whose book no longer exists, so a listed code can be resolved to a
// book.
void NactiKnihyUzivatele(const QSqlDatabase &db, const QString &userName, THX_F_Ciselnik &cis) {
  cis.Clear();
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select u.par, k.nazev from UsersNastaveni u join CisObjednaciKnihy k on "
                                               "k.kod = u.par where u.typPar = 'OBJKNIHY' and u.UserName = ? order by u.par"),
                                {userName});
  while (q.next())
    cis.Add(q.value(0).toString(), q.value(1).toString());
}

// An empty or unknown code gives a record left at its defaults.
TRec_CisObjednaciKnihy KnihaDleKodu(const QSqlDatabase &db, const QString &kod) {
  TRec_CisObjednaciKnihy k;
  if (!kod.isEmpty())
    hx::data::nactiRec(db, k, {hx::data::Podminka::rovno(QStringLiteral("kod"), kod)});
  return k;
}

TRec_CisObjednaciKnihy KnihaDleId(const QSqlDatabase &db, const QUuid &id) {
  TRec_CisObjednaciKnihy k;
  if (!id.isNull())
    hx::data::nactiRec(db, k, {hx::data::Podminka::rovno(QStringLiteral("id"), guid(id))});
  return k;
}

namespace {

/// The columns of the booking reads below, found once a statement.
struct SloupceRadku {
  // Each pair ties a member to a column name, and indexOf fills in the position. The names must
  // agree with the aliases in SloupceObjednavek: a name not found gives -1. The positions hold for
  // the one statement whose record was passed in.
  explicit SloupceRadku(const QSqlRecord &r) {
    for (auto &[sloupec, nazev] : std::initializer_list<std::pair<int *, const char *>>{
             {&id, "id"}, {&kniha, "knihaId"}, {&kod, "kodObjednaciKnihy"}, {&pacId, "pacId"}, {&pacient, "pacient"},
             {&titul, "karTitul"}, {&prijmeni, "karPrijmeni"}, {&jmeno, "karJmeno"}, {&titulZa, "karTitulZa"},
             {&zacatek, "zacatekOsetreni"}, {&doba, "dobaOsetreni"}, {&text, "textOsetreni"}, {&lekar, "lekar"},
             {&zadatel, "zadatel"}, {&telefon, "telefon"}, {&poznamka, "poznamka"}, {&objednano, "datCasObjednani"},
             {&user, "UserName"}, {&podpis, "podpis"}, {&neplatna, "neplatna"}, {&mobil, "karTMobTelefon"},
             {&telKar, "karTTelefon"}, {&smsId, "smsRemId"}, {&smsTel, "smsTelCislo"}, {&smsOdeslani, "smsOdeslani"},
             {&smsStav, "smsStav"}, {&smsDoruceni, "smsDoruceniCas"}, {&smsStatus, "smsStatus"}})
      *sloupec = r.indexOf(QLatin1String(nazev));
  }
  int id, kniha, kod, pacId, pacient, titul, prijmeni, jmeno, titulZa, zacatek, doba, text, lekar, zadatel, telefon, poznamka,
      objednano, user, podpis, neplatna, mobil, telKar, smsId, smsTel, smsOdeslani, smsStav, smsDoruceni, smsStatus;
};

/// One booking row of the reads below, its reminder included. A planner week is a thousand rows or more: the cells
/// are read straight from the server's text, and the book codes, users and signatures that repeat are made once.
TRadekObjednavky radekZDotazu(const hx::data::BunkyVysledku &b, const SloupceRadku &c, QHash<qint64, QDateTime> &casy) {
  const auto t = [&b](int i) { return b.cti<QString>(i); };
  TRadekObjednavky r;
  r.id = b.cti<QUuid>(c.id);
  r.knihaId = b.cti<QUuid>(c.kniha);
  r.knihaKod = b.text(c.kod);
  r.pacId = b.cti<qint32>(c.pacId);
  // Without a patient card the name typed into the booking is used, otherwise it is put together
  // from the card. VlozObjednavku stores rows by the same split.
  r.pacient = r.pacId < 1 ? t(c.pacient) : SestavJmeno(b.text(c.titul), t(c.prijmeni), t(c.jmeno), b.text(c.titulZa));
  // The books of a week share their times: each start's local time is worked out once.
  if (const TDateTime zacatek = b.cti<TDateTime>(c.zacatek); !zacatek.isNull()) {
    // The key is the moment in milliseconds, so equal starts in different books share one
    // conversion.
    auto cas = casy.constFind(zacatek.toMsecs());
    if (cas == casy.constEnd())
      cas = casy.insert(zacatek.toMsecs(), zacatek.toDateTime());
    r.zacatek = *cas;
  }
  r.dobaOsetreni = b.cti<qint32>(c.doba);
  // The end and the text are derived from the start and the length, so both must be set before
  // this point.
  r.konec = KonecObjednavky(r.zacatekMinuta(), r.dobaOsetreni);
  r.dobaTxt = TextDoby(r.zacatekMinuta(), r.konec);
  r.textOsetreni = b.text(c.text);
  r.lekar = b.text(c.lekar);
  r.zadatel = b.text(c.zadatel);
  r.telefon = t(c.telefon);
  r.poznamka = QString::fromUtf8(b.cti<QByteArray>(c.poznamka));
  r.datCasObjednani = b.cti<TDateTime>(c.objednano);
  r.userName = b.text(c.user);
  r.podpis = b.text(c.podpis);
  r.neplatna = b.cti<qint32>(c.neplatna) != 0;
  const QString mobil = t(c.mobil);
  // The mobile number has priority; the other number of the card stands in when it is empty.
  r.karTelefon = mobil.isEmpty() ? t(c.telKar) : mobil;
  // The booking's latest reminder comes with the row: one statement for a whole planner week.
  const QUuid smsId = b.cti<QUuid>(c.smsId);
  if (!smsId.isNull()) {
    // A partial message: it carries the fields that PrevezmiPripomenuti and StavPripomenuti read,
    // and nothing else.
    TRec_SMSKomunikace sms;
    sms.id = smsId;
    sms.telCislo = t(c.smsTel);
    sms.odeslani = b.cti<TDateTime>(c.smsOdeslani);
    sms.smsStavDoruceni = b.cti<qint32>(c.smsStav) != 0;
    sms.smsDoruceni = b.cti<TDateTime>(c.smsDoruceni);
    sms.smsStatusOdeslani = b.text(c.smsStatus);
    PrevezmiPripomenuti(r, sms);
  }
  return r;
}

// The lateral join picks at most one message for each booking; a plain join over the links would
// repeat a booking with two reminders. The left joins keep bookings without a card, a user or a
// message. The text ends with "where", so the caller has to append a condition.
const char *const SloupceObjednavek =
    "select Objednavky.*, CisObjednaciKnihy.kod as kodObjednaciKnihy, Kartoteka.titul as karTitul, Kartoteka.prijmeni as "
    "karPrijmeni, Kartoteka.jmeno as karJmeno, Kartoteka.titulZa as karTitulZa, Kartoteka.rodCis as karRodCis, "
    "Kartoteka.tTelefon as karTTelefon, Kartoteka.tMobTelefon as karTMobTelefon, Users.podpis as podpis, Sms.id as smsRemId, "
    "Sms.telCislo as smsTelCislo, Sms.odeslani as smsOdeslani, Sms.smsStavDoruceni as smsStav, Sms.smsDoruceni as "
    "smsDoruceniCas, Sms.smsStatusOdeslani as smsStatus from Objednavky left join CisObjednaciKnihy on CisObjednaciKnihy.id "
    "= Objednavky.knihaId left join Kartoteka on Objednavky.pacId = Kartoteka.id left join Users on Objednavky.UserName = "
    "Users.UserName left join lateral (select S.* from SMSKomunikaceVazba V join SMSKomunikace S on S.id = V.smsId where "
    "V.vazbaId = Objednavky.id order by V.vznikVazby desc limit 1) Sms on true where ";

} // namespace

TTabObjednavky NactiObjednavkyDne(const QSqlDatabase &db, const QUuid &knihaId, QDate den) {
  // The day list reads its day in a transaction; the planner reads its week without one.
  hx::data::Transakce t(db);
  TTabObjednavky radky = NactiObjednavkyPlanovace(db, {knihaId}, {den});
  t.commit();
  return radky;
}

// The order of steps is fixed: ProjdiDen needs the bookings sorted, which the query grants within
// one book. The sort then restores the order by start after free rows were added, keeping rows
// with equal starts as they stood. The time text is made here for all rows, because free rows come
// without one.
TTabObjednavky SestavDen(const QSqlDatabase &db, const QUuid &knihaId, QDate den, const TTabPracovniDoba &doba) {
  TTabObjednavky tab = ProjdiDen(NactiObjednavkyDne(db, knihaId, den), doba, den);
  std::stable_sort(tab.begin(), tab.end(),
                   [](const TRadekObjednavky &a, const TRadekObjednavky &b) { return a.zacatek < b.zacatek; });
  for (TRadekObjednavky &r : tab)
    r.dobaTxt = TextDoby(r.zacatekMinuta(), r.konec);
  OznacPrekryvy(tab);
  OznacMimoPracovniDobu(tab, doba);
  return tab;
}

// Returns bookings alone, without free rows or marks, ordered by book code, then start and length.
// The day list uses it too, with one book and one day.
TTabObjednavky NactiObjednavkyPlanovace(const QSqlDatabase &db, const QList<QUuid> &knihy, const QList<QDate> &dny) {
  TTabObjednavky out;
  QStringList pk, pd;
  QVariantList hodnoty;
  for (const QUuid &k : knihy)
    if (!k.isNull()) {
      pk << QStringLiteral("Objednavky.knihaId = ?");
      hodnoty << guid(k);
    }
  for (const QDate &d : dny) {
    // The span is half-open, so a booking at midnight belongs to one day. A booking is found by
    // its start; one running over from the evening before is not repeated.
    pd << QStringLiteral("(Objednavky.zacatekOsetreni >= ? and Objednavky.zacatekOsetreni < ?)");
    hodnoty << QDateTime(d, QTime(0, 0)) << QDateTime(d.addDays(1), QTime(0, 0));
  }
  // Without a book or a day the statement would hold empty parentheses.
  if (pk.isEmpty() || pd.isEmpty())
    return out;
  // A week of several books is planned by the server with its books and days each time: the plan it keeps for
  // any of them guessed their bookings and took twice as long to read them. A day of one book, which the day
  // list asks for at every change, plans alike for any day and is kept.
  const bool pripravit = pk.size() == 1 && pd.size() == 1;
  QSqlQuery q = hx::data::spustPrikaz(db,
                                      QString::fromLatin1(SloupceObjednavek) + QLatin1Char('(') +
                                          pk.join(QStringLiteral(" or ")) + QStringLiteral(") and (") +
                                          pd.join(QStringLiteral(" or ")) +
                                          QStringLiteral(") and coalesce(Objednavky.neplatna, 0) = 0 order by "
                                                         "CisObjednaciKnihy.kod, zacatekOsetreni, dobaOsetreni"),
                                      hodnoty, pripravit);
  // Positions are looked up once before the loop, as a search by name in each cell would be
  // repeated for every row.
  const SloupceRadku sloupce(q.record());
  hx::data::BunkyVysledku b(q);
  out.reserve(b.pocet());
  QHash<qint64, QDateTime> casy;
  while (b.dalsi())
    out << radekZDotazu(b, sloupce, casy);
  return out;
}

// On false obj is unchanged. The note is set separately, because its bytes have to be read as
// UTF-8.
bool NactiObjednavku(const QSqlDatabase &db, const QUuid &id, TRec_Objednavky &obj) {
  QSqlRecord r;
  if (id.isNull() || !hx::data::prvniRadek(db, QStringLiteral("select * from Objednavky where id = ?"), {guid(id)}, r))
    return false;
  TRec_Objednavky o;
  NaplnRec_Objednavky(r, o);
  o.poznamka = poznamka(r.value(QStringLiteral("poznamka")));
  obj = o;
  return true;
}

// Goes back from a shown row to a record for editing. A free time has no booking behind it and
// gives an empty record.
TRec_Objednavky ZaznamRadku(const TRadekObjednavky &r) {
  TRec_Objednavky o;
  if (r.jeVolnyCas())
    return o;
  o.id = r.id;
  o.pacId = r.pacId;
  o.pacient = r.pacient;
  o.zacatekOsetreni = TDateTime::fromDateTime(r.zacatek);
  o.dobaOsetreni = r.dobaOsetreni;
  o.textOsetreni = r.textOsetreni;
  o.lekar = r.lekar;
  o.telefon = r.telefon;
  o.poznamka = r.poznamka;
  o.datCasObjednani = r.datCasObjednani;
  o.UserName = r.userName;
  o.neplatna = r.neplatna;
  return o;
}

// A fresh id replaces whatever obj carried, so a record read earlier can be passed in to make a
// new row. The returned record is read back from the table.
TRec_Objednavky VlozObjednavku(const QSqlDatabase &db, TRec_Objednavky obj) {
  obj.id = QUuid::createUuid();
  // Empty texts are stored as NULL, with the type named so that the driver binds a text null.
  const auto txt = [](const QString &s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); };
  // A row holds either the patient's id or the typed name: with pacId of 1 or more the name is
  // stored as NULL and later comes from the card. HledejObjednavky relies on this when it splits
  // rows by whether pacId is null.
  hx::data::spust(db,
                  QStringLiteral("insert into Objednavky (id, knihaId, pacId, pacient, zacatekOsetreni, dobaOsetreni, "
                                 "textOsetreni, lekar, zadatel, telefon, poznamka, datCasObjednani, UserName) values "
                                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {guid(obj.id), guid(obj.knihaId), obj.pacId < 1 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(obj.pacId),
                   obj.pacId < 1 ? txt(obj.pacient) : QVariant(QMetaType(QMetaType::QString)),
                   obj.zacatekOsetreni.toDateTime(), obj.dobaOsetreni, txt(obj.textOsetreni), txt(obj.lekar),
                   txt(obj.zadatel), txt(obj.telefon),
                   obj.poznamka.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(obj.poznamka.toUtf8()),
                   obj.datCasObjednani.isNull() ? QVariant(QMetaType(QMetaType::QDateTime))
                                                : QVariant(obj.datCasObjednani.toDateTime()),
                   txt(obj.UserName)});
  TRec_Objednavky ulozena;
  NactiObjednavku(db, obj.id, ulozena);
  return ulozena;
}

// The booking stays in the table, marked as not valid and signed by the user who cancelled it; the
// reads of bookings filter it out.
void ZneplatniObjednavku(const QSqlDatabase &db, const QUuid &id, const QString &userName) {
  hx::data::spust(db, QStringLiteral("update Objednavky set neplatna = 1, UserName = ? where id = ?"), {userName, guid(id)});
  // A reminder still in the queue would call the patient to a booking that no longer holds.
  hx::data::spust(db,
                  QStringLiteral("delete from SMSKomunikace where odeslani is null and id in (select smsId from "
                                 "SMSKomunikaceVazba where vazbaId = ?)"),
                  {guid(id)});
  // Must come after the delete above, which finds the messages through these links. Links of
  // messages already sent remain, since their messages still exist.
  hx::data::spust(db,
                  QStringLiteral("delete from SMSKomunikaceVazba where vazbaId = ? and smsId not in (select id from "
                                 "SMSKomunikace)"),
                  {guid(id)});
}

// The row is locked before odeslani is read, so that the answer still holds when the deletes
// follow. A message already sent stays and the result is false. If the message is not found,
// remaining links are cleared and the result is true.
bool ZrusPripomenuti(const QSqlDatabase &db, const QUuid &smsId) {
  QSqlRecord r;
  if (hx::data::zamkniRadek(db, QStringLiteral("SMSKomunikace"), QStringLiteral("id"), guid(smsId), r) &&
      !r.value(QStringLiteral("odeslani")).isNull())
    return false;
  hx::data::spust(db, QStringLiteral("delete from SMSKomunikaceVazba where smsId = ?"), {guid(smsId)});
  hx::data::spust(db, QStringLiteral("delete from SMSKomunikace where id = ?"), {guid(smsId)});
  return true;
}

// Reports the first failure together with the name of the control it concerns; an empty result
// means the booking may be stored. The validity of the time comes separately as casPlatny, because
// the finished start no longer shows that the typed time was wrong.
hx::session::ChybaZadani KontrolaObjednavky(const TRec_Objednavky &obj, bool casPlatny, QDate dnes) {
  const auto chyba = [](const QString &text, const char *pole) {
    return hx::session::ChybaZadani{text, QString::fromLatin1(pole)};
  };
  if (obj.knihaId.isNull())
    return chyba(QStringLiteral("Objednací kniha musí být zadaná!"), "CB_ObjednaciKnihy");
  if (obj.pacId < 1 && obj.pacient.trimmed().isEmpty())
    return chyba(QStringLiteral("Pacient musí být zadaný!"), "E_Pacient");
  // Whole days are compared: a booking for today passes, even at an hour already gone.
  if (obj.zacatekOsetreni.isNull() || obj.zacatekOsetreni.toDate() < dnes)
    return chyba(QStringLiteral("Chybně zadaný den ošetření.\nPacienty lze objednávat pouze v následujících dnech!"),
                 "E_DatOsetreni");
  if (!casPlatny)
    return chyba(QStringLiteral("Chybně zadaný čas ošetření!"), "E_CasOsetreniOd");
  if (obj.dobaOsetreni <= 0)
    return chyba(QStringLiteral("Doba ošetření musí být zadaná!"), "E_DobaOsetreni");
  return {};
}

// An edit does not overwrite: the row puvodniId is retired under the user's name and the new state
// is inserted under a new id. Callers must go on with the id of the returned record. A null
// puvodniId means a new booking.
TRec_Objednavky UlozObjednavku(const QSqlDatabase &db, const TRec_Objednavky &obj, const QUuid &puvodniId,
                               const QString &userName) {
  if (!puvodniId.isNull())
    hx::data::spust(db, QStringLiteral("update Objednavky set neplatna = 1, UserName = ? where id = ?"),
                    {userName, guid(puvodniId)});
  TRec_Objednavky nova = obj;
  nova.UserName = userName;
  nova.neplatna = false;
  return VlozObjednavku(db, nova);
}

// Gives one entry for each day of the month that den falls in, each with a byte per minute whose
// bits are combined. Working time is laid down first, then the bookings are added on top. Without
// a book just the working time is filled in.
QList<TMinutyDne> VypocitejMesic(const QSqlDatabase &db, const QUuid &knihaId, const TTabPracovniDoba &doba, QDate den) {
  QList<TMinutyDne> mesic;
  const QDate prvni(den.year(), den.month(), 1);
  for (int d = 0; d < den.daysInMonth(); ++d) {
    TMinutyDne m;
    m.den = prvni.addDays(d);
    for (const TPracovniDoba &z : PlatnaPracovniDoba(doba, m.den))
      for (int t = z.casOd; t < z.casDo; ++t)
        m.minuty[t] = char(m.minuty[t] | MinutaPracovni);
    mesic << m;
  }
  if (knihaId.isNull())
    return mesic;
  hx::data::Transakce t(db);
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select zacatekOsetreni, dobaOsetreni from Objednavky where knihaId = ? and "
                                               "zacatekOsetreni >= ? and zacatekOsetreni < ? and coalesce(neplatna, 0) = 0"),
                                {guid(knihaId), QDateTime(prvni, QTime(0, 0)), QDateTime(prvni.addMonths(1), QTime(0, 0))});
  while (q.next()) {
    const QDateTime z = q.value(0).toDateTime();
    const int s = MinutovyCas(z), e = s + q.value(1).toInt();
    // A booking running past midnight marks nothing.
    if (e >= MinutDne)
      continue;
    // The query is limited to this month and the list starts at its first day, so the day number
    // less one is a valid index.
    QByteArray &minuty = mesic[z.date().day() - 1].minuty;
    // The first booking of a minute sets MinutaObsazena, a further one adds MinutaPrekryta; the
    // working bit survives both. Bookings of 480 to 510 and 495 to 525 leave 495 to 509
    // overlapped. The end minute is left out, so neighbours do not collide.
    for (int m = s; m < e; ++m)
      minuty[m] = char(minuty[m] & MinutaObsazena ? minuty[m] | MinutaPrekryta : minuty[m] | MinutaObsazena);
  }
  t.commit();
  return mesic;
}

// Overlap comes first here, ahead of the hours, unlike in TextBarvyRadku. A minute with no bit set
// gives an invalid colour.
QColor BarvaMinuty(quint8 stav, const TRec_Param_HodnoceniObjednavek &param) {
  if (stav & MinutaPrekryta)
    return BarvaZTextu(param.BarevneHodnoceniObjednavek_Prekryte);
  if (stav & MinutaObsazena)
    return BarvaZTextu(stav & MinutaPracovni ? param.BarevneHodnoceniObjednavek_Ok
                                             : param.BarevneHodnoceniObjednavek_MimoPracDobu);
  if (stav & MinutaPracovni)
    return BarvaZTextu(param.BarevneHodnoceniObjednavek_VolnyCas);
  return {};
}

// Qt keeps the result in the target month: from 31 January one month on is the last day of
// February.
QDate PosunMesic(QDate den, int mesice) { return den.addMonths(mesice); }

// Weeks are added before months and the order changes the result: 25 January plus one week and one
// month is 1 March, whereas months first would give 4 March in a common year.
QDate KonecObdobi(QDate od, int tydny, int mesice) { return od.addDays(7 * tydny).addMonths(mesice); }

// Both od and doDne are included. The bookings of the whole period are read in one statement and
// grouped by day; the gaps are then found by ProjdiDen, as in the day list.
QList<TVolnyTermin> VypocitejVolneTerminy(const QSqlDatabase &db, const QUuid &knihaId, const TTabPracovniDoba &doba,
                                          QDate od, QDate doDne, const QList<bool> &dny, int dobaOsetreni) {
  QList<TVolnyTermin> out;
  if (knihaId.isNull())
    return out;
  QHash<QDate, TTabObjednavky> poDnech;
  {
    hx::data::Transakce t(db);
    QSqlQuery q = hx::data::spust(db,
                                  QStringLiteral("select id, zacatekOsetreni, dobaOsetreni from Objednavky where knihaId = ? "
                                                 "and zacatekOsetreni >= ? and zacatekOsetreni < ? and coalesce(neplatna, "
                                                 "0) = 0 order by zacatekOsetreni, dobaOsetreni"),
                                  {guid(knihaId), QDateTime(od, QTime(0, 0)), QDateTime(doDne.addDays(1), QTime(0, 0))});
    while (q.next()) {
      TRadekObjednavky r;
      r.id = uuid(q.value(0));
      r.zacatek = q.value(1).toDateTime();
      r.dobaOsetreni = q.value(2).toInt();
      r.konec = KonecObjednavky(r.zacatekMinuta(), r.dobaOsetreni);
      poDnech[r.zacatek.date()] << r;
    }
    t.commit();
  }
  for (QDate d = od; d <= doDne; d = d.addDays(1)) {
    // The list starts with Monday, while dayOfWeek counts from 1. A list shorter than seven leaves
    // the missing days out, because value gives false past the end.
    if (!dny.value(d.dayOfWeek() - 1))
      continue;
    // A day without bookings gets an empty list and so offers its full working hours.
    for (const TRadekObjednavky &r : ProjdiDen(poDnech.value(d), doba, d)) {
      // The gap is returned whole, not cut into slots: for a wanted 30 minutes, a gap of 510 to
      // 600 appears once as "08:30 - 10:00 (90min)".
      if (!r.jeVolnyCas() || r.dobaOsetreni < dobaOsetreni)
        continue;
      TVolnyTermin v;
      v.den = d;
      v.zacatek = r.zacatekMinuta();
      v.konec = r.konec;
      v.doba = r.dobaOsetreni;
      v.dobaTxt = TextDoby(v.zacatek, v.konec) + QStringLiteral(" (%1min)").arg(v.doba);
      out << v;
    }
  }
  return out;
}

// Searches valid bookings from the midnight of dnes on, so those earlier today are found too.
// Without a name or a birth number it returns all of them for the given books.
QList<TNalezenaObjednavka> HledejObjednavky(const QSqlDatabase &db, const QList<QUuid> &knihy, QDate dnes,
                                            const QString &priJm, const QString &rc) {
  QList<TNalezenaObjednavka> out;
  QStringList pk;
  QVariantList hodnoty;
  for (const QUuid &k : knihy)
    if (!k.isNull()) {
      pk << QStringLiteral("knihaId = ?");
      hodnoty << guid(k);
    }
  if (pk.isEmpty())
    return out;
  // The two halves give pacient one meaning: the typed name for rows without a card, surname and
  // given name for rows with one. The outer select can then filter and sort by it. Rows without a
  // card have no rodCis and drop out of a search by birth number.
  QString sql = QStringLiteral(
      "select * from (select obj.id, obj.knihaId, obj.zacatekOsetreni, obj.dobaOsetreni, obj.pacient, obj.textOsetreni, "
      "kar.rodCis from Objednavky as obj left join Kartoteka as kar on kar.id = obj.pacId where coalesce(obj.neplatna, 0) "
      "= 0 and obj.pacId is null union all select obj.id, obj.knihaId, obj.zacatekOsetreni, obj.dobaOsetreni, "
      "coalesce(kar.prijmeni, '') || ' ' || coalesce(kar.jmeno, '') as pacient, obj.textOsetreni, kar.rodCis from "
      "Objednavky as obj left join Kartoteka as kar on kar.id = obj.pacId where coalesce(obj.neplatna, 0) = 0 and "
      "obj.pacId is not null) Objednavky where (") +
                pk.join(QStringLiteral(" or ")) + QStringLiteral(") and (zacatekOsetreni >= ?)");
  hodnoty << QDateTime(dnes, QTime(0, 0));
  // The typed text is a value of the statement; its own "%" and "_" are taken literally.
  const auto vzor = [](QString t) {
    // The backslash goes first, so that the escapes added after it are not doubled. The "%" at the
    // end makes it a search from the beginning of the text, for a card patient from the surname.
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return t + QLatin1Char('%');
  };
  // The name takes precedence; rc is looked at when the name is empty.
  if (!priJm.isEmpty()) {
    sql += QStringLiteral(" and (lower(pacient) like lower(?))");
    hodnoty << vzor(priJm);
  } else if (!rc.isEmpty()) {
    sql += QStringLiteral(" and (rodCis like ?)");
    hodnoty << vzor(rc);
  }
  sql += QStringLiteral(" order by pacient, rodCis, zacatekOsetreni");
  hx::data::Transakce t(db);
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  while (q.next()) {
    TNalezenaObjednavka o;
    o.id = uuid(q.value(0));
    o.knihaId = uuid(q.value(1));
    o.zacatek = q.value(2).toDateTime();
    o.doba = q.value(3).toInt();
    o.pacient = q.value(4).toString();
    o.textOsetreni = q.value(5).toString();
    o.rodCis = q.value(6).toString();
    o.dobaTxt = o.zacatek.toString(QStringLiteral("dd.MM.yyyy hh:mm")) + QStringLiteral(" - ") +
                TextCasu(KonecObjednavky(MinutovyCas(o.zacatek), o.doba));
    out << o;
  }
  t.commit();
  return out;
}

// Changes the existing row, so its id and the reminder links that point to it stay valid, unlike
// in UlozObjednavku. The outcomes a user can meet come back as values, other database errors as
// exceptions.
TVysledekPresunu PresunObjednavku(const QSqlDatabase &db, const QUuid &id, const QUuid &knihaId, const QDateTime &zacatek,
                                  int doba, QDate dnes) {
  if (zacatek.date() < dnes)
    return TVysledekPresunu::Historie;
  hx::data::Transakce t(db);
  QSqlRecord r;
  try {
    // The row is locked before the update, so a booking being changed elsewhere is reported and
    // not overwritten. The early returns leave before the commit, with nothing written.
    if (!hx::data::zamkniRadek(db, QStringLiteral("Objednavky"), QStringLiteral("id"), guid(id), r))
      return TVysledekPresunu::Nenalezeno;
  } catch (const EHX_Databaze &e) {
    // A lock held by someone else is an expected outcome; other errors are passed on unchanged.
    if (e.jeZamceno())
      return TVysledekPresunu::Zamceno;
    throw;
  }
  hx::data::spust(db, QStringLiteral("update Objednavky set knihaId = ?, zacatekOsetreni = ?, dobaOsetreni = ? where id = ?"),
                  {guid(knihaId), zacatek, doba, guid(id)});
  t.commit();
  return TVysledekPresunu::Presunuto;
}

// Sets hours for a single date. Dated intervals that overlap the new one are removed whole, not
// trimmed: opening 09:00 to 12:00 over a dated 08:00 to 10:00 leaves just the new interval. One
// transaction covers both statements, so the old hours do not vanish without the new ones.
void OtevriOrdinacniDobu(const QSqlDatabase &db, const QUuid &knihaId, QDate den, int od, int doMinuty) {
  const auto cas = [](int m) { return QTime(m / 60 % 24, m % 60); };
  // An end at or past midnight becomes 23:59; the time column has no 24:00 here and a wrapped
  // 00:00 would lie before the start.
  const QTime t1 = cas(od), t2 = doMinuty >= MinutDne ? QTime(23, 59) : cas(doMinuty);
  hx::data::Transakce t(db);
  // The four cases are: the new start inside an old interval, the new end inside it, the new
  // within the old, the old within the new. The first two are strict, so an interval ending
  // exactly at the new start stays. The values repeat t1 and t2 in the order of the question
  // marks.
  hx::data::spust(db,
                  QStringLiteral("delete from CisObjednaciKnihyPracovniDoba where objednaciKnihaId = ? and datum = ? and "
                                 "((od::time < ? and ? < \"do\"::time) or (od::time < ? and ? < \"do\"::time) or (od::time <= ? "
                                 "and ? <= \"do\"::time) or (od::time >= ? and ? >= \"do\"::time))"),
                  {guid(knihaId), QDateTime(den, QTime(0, 0)), t1, t1, t2, t2, t1, t2, t1, t2});
  // No week type or weekday is given: a dated row is found by its date. The date stored with the
  // two times is a mere carrier, as reading takes the time of day alone.
  hx::data::spust(db,
                  QStringLiteral("insert into CisObjednaciKnihyPracovniDoba (id, objednaciKnihaId, datum, od, \"do\") values "
                                 "(?, ?, ?, ?, ?)"),
                  {guid(QUuid::createUuid()), guid(knihaId), QDateTime(den, QTime(0, 0)), QDateTime(QDate(1899, 12, 30), t1),
                   QDateTime(QDate(1899, 12, 30), t2)});
  t.commit();
}

// With the dated rows gone, PracovniDobaPlanovace finds nothing for the date and falls back to the
// weekly hours, which were left untouched.
void NavratStandardniOrdinacniDoby(const QSqlDatabase &db, const QUuid &knihaId, QDate den) {
  hx::data::spust(db, QStringLiteral("delete from CisObjednaciKnihyPracovniDoba where objednaciKnihaId = ? and datum = ?"),
                  {guid(knihaId), QDateTime(den, QTime(0, 0))});
}

} // namespace hx::objednavky
